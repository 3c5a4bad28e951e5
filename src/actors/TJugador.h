// The sprite of one player, local (steered on this machine) or remote (shown from the session).
// So far it holds what the game flow reads and resets (the counters and the start position) on
// top of what the world knows of it (number, slot, name, stage presence). Walking, jumping,
// fighting and dying come with the player's movement.
#pragma once

#include <cstdint>
#include <string>

#include "world/WorldPlayer.h"

namespace vm {

class TMapa;

class TJugador : public WorldPlayer {
 public:
  // Made through `World::Create`: it joins the world's player list and its slot.
  TJugador(SpriteEngine& motor, World& world, int numero, bool local, std::string nombre,
           int idSesion);

  // Resets what the four switches name; with a stage, the player goes to its start point.
  // `vidasIniciales` is the configuration's starting life.
  void Reiniciar(bool equipo, bool puntuaciones, bool invulnerable, bool faseNueva,
                 const TMapa* mapa, int vidasIniciales);

  std::int16_t IdSesion;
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

// Every player of the game's world is a TJugador.
inline TJugador& AsJugador(WorldPlayer& jugador) { return static_cast<TJugador&>(jugador); }
inline const TJugador& AsJugador(const WorldPlayer& jugador) {
  return static_cast<const TJugador&>(jugador);
}

}  // namespace vm
