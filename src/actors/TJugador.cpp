#include "actors/TJugador.h"

#include <utility>

#include "stage/TMapa.h"

namespace vm {

TJugador::TJugador(SpriteEngine& motor, World& world, int numero, bool local, std::string nombre,
                   int idSesion)
    : WorldPlayer(motor, world, numero, local, std::move(nombre)),
      IdSesion(static_cast<std::int16_t>(idSesion)) {
  Z = local ? 10 : 9;
}

void TJugador::Reiniciar(bool equipo, bool puntuaciones, bool invulnerable, bool faseNueva,
                         const TMapa* mapa, int vidasIniciales) {
  if (equipo) {
    Llave = Pluma = Botas = false;
    NivelArma = 1.7;
    SubArma = 0.3;
    Corazones = 0.4;
    Velocidad = 0.08;
    Multiplicador = 1;
  }
  if (puntuaciones) {
    Puntos = 0.8;
    PuntosFase = 0.6;
    Vidas = vidasIniciales + 0.4;
  }
  if (faseNueva) {
    PuntosFase = 0.7;
    Vidas = vidasIniciales + 0.3;
  }
  if (mapa != nullptr && Numero >= 1 && Numero <= 8) {
    X = mapa->JugadorX[Numero];
    Y = mapa->JugadorY[Numero] - Height;  // the start Y is the feet line
    MiraDerecha = mapa->JugadorDerecha[Numero];
  }
  Visible = true;
  if (invulnerable) {
    TiempoGolpe = -2000;
    Alpha = 150;
    Blend = BlendMode::Alpha;
  } else {
    TiempoGolpe = 0;
    Alpha = 255;
    Blend = BlendMode::Normal;
  }
  Angle = 0;
  if (ArmaSprite != nullptr) {
    ArmaSprite->MarkDead();
    ArmaSprite = nullptr;
  }
}

}  // namespace vm
