#include "actors/OrdinaryEnemy.h"

#include <array>
#include <cmath>
#include <numbers>

#include "actors/TCapsula.h"
#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "stage/EnemyTables.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

const std::array<double, 256>& TablaCosenos() {
  static const std::array<double, 256> tabla = [] {
    std::array<double, 256> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::cos(2 * std::numbers::pi * i / 256.0);
    return t;
  }();
  return tabla;
}

}  // namespace

double CosTabla(std::int64_t n) {
  return TablaCosenos()[static_cast<std::size_t>(((n % 256) + 256) % 256)];
}

int OrdinaryEnemy::AnguloSprite(double grados) {
  const std::int64_t a = Round(grados * 256.0 / 360.0);
  return static_cast<int>(((a % 256) + 256) % 256);
}

OrdinaryEnemy::OrdinaryEnemy(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                             std::int32_t id, const std::string& variante, std::int32_t numero,
                             std::int16_t capsula)
    : TEnemigo(motor, world, host, evento, id, variante, numero, "N") {
  Capsula = capsula;
  PuntosGolpe = 0;
  ExplosionGolpe = 1;
  ExplosionMuerte = 1;
  TMapa* mapa = world_.MapaActual();
  if (mapa != nullptr) mapa->PrepararGraficosEnemigo(Clase, Numero, Variante);
  SetImage(ImagenEnemigo(ClassPictureName(Clase, Numero)));
  const int v = VariantIndex(Variante);
  const PictureCut* corte = nullptr;
  if (mapa != nullptr && v >= 0 && Numero >= 1 &&
      static_cast<std::size_t>(Numero) < mapa->InfoEnemigos.size()) {
    corte = &mapa->InfoEnemigos[static_cast<std::size_t>(Numero)][v].Picture;
  }
  const int total = AnimCount;
  frames_ = total;
  if (corte != nullptr && corte->FramesV > 0 && total > 0)
    frames_ = std::max(1, total / corte->FramesV);
  if (corte != nullptr) velocidadAnim_ = corte->FramesPerMs();
  AnimCount = frames_;
  AnimSpeed = velocidadAnim_;
  AnimLooped = corte != nullptr && corte->Animado && frames_ > 1;
}

void OrdinaryEnemy::Colocar(const TJugador* objetivo) {
  (void)objetivo;
  XInicial = static_cast<std::int32_t>(X);
  YInicial = static_cast<std::int32_t>(Y);
}

void OrdinaryEnemy::Mover(int ms) {
  if (world_.MapaActual() == nullptr) {
    Quitar();
    return;
  }
  DatoMensaje = 0;
  DatoMensaje2 = 0;
  MoverClase(ms);
  if (IsDead()) return;
  TEnemigo::Mover(ms);
}

void OrdinaryEnemy::Fila(int fila, bool desdeInicio) {
  AnimStart = static_cast<double>(fila) * frames_;
  if (desdeInicio) {
    AnimPos = 0;
    PosicionAnterior = 0;
    AnimSpeed = velocidadAnim_;
  }
}

int OrdinaryEnemy::FilaActual() const {
  return frames_ > 0 ? static_cast<int>(AnimStart) / frames_ : 0;
}

bool OrdinaryEnemy::AnimacionTerminada() {
  const bool terminada = Round(AnimPos) >= AnimCount || AnimPos < PosicionAnterior ||
                         (!AnimLooped && AnimSpeed == 0 && AnimPos >= AnimCount - 1);
  PosicionAnterior = AnimPos;
  return terminada;
}

bool OrdinaryEnemy::MuroEn(double x, double y) const {
  const TMapa* mapa = world_.MapaActual();
  return mapa != nullptr &&
         mapa->SolidoEn(static_cast<double>(Round(x)), static_cast<double>(Round(y)), true, false);
}

bool OrdinaryEnemy::SueloEn(double x, double y) const {
  const TMapa* mapa = world_.MapaActual();
  return mapa != nullptr &&
         mapa->SolidoEn(static_cast<double>(Round(x)), static_cast<double>(Round(y)), true, true);
}

bool OrdinaryEnemy::CentroEnMuro(bool conPlataformas) const {
  return conPlataformas ? SueloEn(CentroX(), CentroY()) : MuroEn(CentroX(), CentroY());
}

bool OrdinaryEnemy::FueraDeAncho() const {
  const TMapa* mapa = world_.MapaActual();
  return mapa == nullptr || X < 0 || X > mapa->AnchoMapa;
}

bool OrdinaryEnemy::FueraDeFase(bool alto) const {
  const TMapa* mapa = world_.MapaActual();
  if (mapa == nullptr || X < -Width || X > mapa->AnchoMapa) return true;
  return alto && (Y < 0 || Y > mapa->AltoMapa);
}

TJugador* OrdinaryEnemy::JugadorObjetivo() const {
  if (WorldPlayer* jugador = world_.Jugador(Objetivo)) return &AsJugador(*jugador);
  const int numero = world_.JugadorMasCercano(X, Y);
  WorldPlayer* cercano = numero >= 0 ? world_.Jugador(numero) : nullptr;
  return cercano != nullptr ? &AsJugador(*cercano) : nullptr;
}

TJugador* OrdinaryEnemy::JugadorCercano() {
  const int numero = world_.JugadorMasCercano(X, Y);
  WorldPlayer* jugador = numero >= 0 ? world_.Jugador(numero) : nullptr;
  if (jugador == nullptr) return nullptr;
  Objetivo = numero;
  return &AsJugador(*jugador);
}

bool OrdinaryEnemy::JugadorADistancia(double distancia) const {
  for (const WorldPlayer* jugador : world_.ListaJugadores()) {
    if (Distancia(X, Y, jugador->X, jugador->Y) < distancia) return true;
  }
  return false;
}

bool OrdinaryEnemy::Decide() const { return !Sincronizado || !Host().Online() || Host().Hosting(); }

void OrdinaryEnemy::Quitar() { WorldEnemy::Morir(); }

void OrdinaryEnemy::SoltarYQuitar() {
  if (Capsula > 0) {
    auto& capsula = world_.Create<TCapsula>(Host(), Capsula);
    capsula.X = CentroX() - capsula.Width / 2.0;
    capsula.Y = CentroY() - capsula.Height / 2.0;
    Capsula = 0;
  }
  Quitar();
}

void OrdinaryEnemy::SetUpSpawn(const SpawnRequest& pedido) {
  TakeEntrySettings(pedido);
  WorldPlayer* objetivo = world_.Jugador(pedido.Objetivo);
  Colocar(objetivo != nullptr ? &AsJugador(*objetivo) : nullptr);
}

}  // namespace vm
