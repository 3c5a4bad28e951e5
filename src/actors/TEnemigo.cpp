#include "actors/TEnemigo.h"

#include <algorithm>
#include <utility>

#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// NHits of the class letter, number and variant in the stage's tables; 1 when there is none.
std::int32_t EnergiaDeTabla(const TMapa* mapa, const std::string& clase, std::int32_t numero,
                            const std::string& variante) {
  const int v = VariantIndex(variante);
  if (mapa == nullptr || v < 0 || numero < 0) return 1;
  const auto n = static_cast<std::size_t>(numero);
  if (clase == "N" && n < mapa->InfoEnemigos.size()) return mapa->InfoEnemigos[n][v].NHits;
  if (clase == "M" && n < mapa->Bosses.size()) return mapa->Bosses[n][v].NHits;
  if (clase == "B" && n < mapa->Bases.size()) return mapa->Bases[n][v].NHits;
  return 1;
}

}  // namespace

TEnemigo::TEnemigo(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                   std::int32_t id, std::string variante, std::int32_t numero, std::string clase)
    : WorldEnemy(motor, world, evento, id),
      Variante(std::move(variante)),
      Clase(std::move(clase)),
      Numero(numero),
      host_(host) {
  const std::int32_t energia = EnergiaDeTabla(world_.MapaActual(), Clase, Numero, Variante);
  Energia = static_cast<std::int16_t>(std::clamp<std::int32_t>(energia, -32768, 32767));
  Golpeable = Energia != -1;
}

std::int16_t TEnemigo::RecibirGolpe(TJugador*, double, std::int16_t, double) { return 0; }

void TEnemigo::Morir() { WorldEnemy::Morir(); }

void TEnemigo::Mover(int ms) { ImageSpriteEx::Mover(ms); }

void TEnemigo::Dibujar() { ImageSpriteEx::Dibujar(); }

const Image* TEnemigo::ImagenEnemigo(const std::string& nombre) const {
  const TMapa* mapa = world_.MapaActual();
  if (mapa == nullptr) return nullptr;
  if (const Image* imagen = mapa->ImagenesEnemigos.Find(nombre + Variante)) return imagen;
  return mapa->ImagenesEnemigos.Find(nombre + "A");
}

std::string TEnemigo::MensajeEnemigo(std::int32_t, std::int32_t) { return {}; }

}  // namespace vm
