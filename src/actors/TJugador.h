// The sprite of one player, local (steered on this machine) or remote (shown from the session).
// So far it holds what the game flow reads and resets: identity, stage presence, the counters
// and the start position. Walking, jumping, fighting and dying come with the player's movement.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Sprite.h"

namespace vm {

class TMapa;

class TJugador : public ImageSpriteEx {
 public:
  TJugador(SpriteEngine& motor, int numero, bool local, std::string nombre, int idSesion);

  // Resets what the four switches name; with a stage, the player goes to its start point.
  // `vidasIniciales` is the configuration's starting life.
  void Reiniciar(bool equipo, bool puntuaciones, bool invulnerable, bool faseNueva,
                 const TMapa* mapa, int vidasIniciales);

  double CentroX() const { return X + Width / 2.0; }
  double CentroY() const { return Y + Height / 2.0; }

  std::int16_t Numero;
  bool Local;
  std::int16_t IdSesion;
  std::string Nombre;
  bool EnFase = false;
  bool Seguido = false;
  bool MiraDerecha = true;

  // The counters: their integer part is the value (see the movement's rules on the fractions).
  double Puntos = 0.8;
  double PuntosFase = 0.6;
  double Vidas = 0;
  double Corazones = 0.4;
  double NivelArma = 1.7;
  double SubArma = 0.3;
  bool Llave = false;
  bool Pluma = false;
  bool Botas = false;
  double Velocidad = 0.08;
  std::int16_t Multiplicador = 1;
  std::int32_t TiempoGolpe = 0;
  double Fotograma = 0;
  // The swung weapon's sprite, owned by the engine; null when none.
  Sprite* ArmaSprite = nullptr;
};

}  // namespace vm
