#include "actors/TMonstruo1.h"

#include "actors/TJugador.h"
#include "actors/WalkingEnemies.h"
#include "common/Geometry.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

TMonstruo1::TMonstruo1(SpriteEngine& motor, World& world, ActorHost& host,
                       const SpawnRequest& pedido, std::int16_t capsula)
    : TMonstruo(motor, world, host, pedido, capsula, 1) {
  PuntosGolpe = 0;
  PuntosMuerte = 10000;
  ExplosionGolpe = 1;
  ExplosionMuerte = 4;
  ExplosionNucleo = 4;
  IntervaloDisparo = 1000;
  AnimLooped = FramesPorFila() > 1;
  Fila(0);
}

void TMonstruo1::MoverClase(int ms) {
  TJugador* objetivo = NearestTarget();
  bool suelta = false;
  if (Decide()) {
    suelta = DecideDisparar(objetivo, IntervaloDisparo, true);
    const double delante = CentroX() + 10 * Sentido;
    const bool muro = MuroEn(delante, Y + Height - 10);
    const bool suelo = SueloEn(delante, Y + Height + 5);
    const double ancho = world_.MapaActual()->AnchoMapa;
    Random& azar = world_.Chance;
    if (Sentido != 0 && (X < 0 || X > ancho || (TiempoEstado > 200 && (muro || !suelo)))) {
      Sentido = -Sentido;
      TiempoEstado = 0;
    } else if (azar.Entero(300) == 1) {
      Sentido = -Sentido;
    } else if (azar.Entero(200) == 1) {
      Sentido = 0;
    } else if (azar.Entero(100) == 1) {
      Sentido = 1;
    } else if (azar.Entero(100) == 1) {
      Sentido = -1;
    }
    X += Sentido * Velocidad * ms;
    if (suelta) DisparoPendiente = true;
  } else if (DisparoRemoto) {
    DisparoRemoto = false;
    suelta = true;
  }
  // Left row while the target is to her left, right row otherwise.
  const int fila = objetivo != nullptr && CentroX() > objetivo->CentroX() ? 0 : 1;
  AnimStart = static_cast<double>(fila) * FramesPorFila();
  if (suelta) {
    TiempoSinDisparo = 0;
    Soltar(objetivo);
  }
}

void TMonstruo1::Soltar(const TJugador* objetivo) {
  auto& andador = world_.Create<TEnemigo3>(Host(), nullptr, 0, Variante, 0);
  andador.X = X + XInicial - andador.Width / 2.0;
  andador.Y = Y + YInicial;
  andador.Z = Z;
  andador.Velocidad = Param1 / 256.0;
  andador.Objetivo = Objetivo;
  andador.Colocar(objetivo);
  const std::int64_t sentido = Round(Sentido);
  if (sentido != 0) {
    andador.Sentido = static_cast<double>(sentido);
    andador.AnimStart = sentido > 0 ? andador.FramesPorFila() : 0;
  }
}

}  // namespace vm
