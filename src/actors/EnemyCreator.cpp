#include "actors/EnemyCreator.h"

#include <algorithm>
#include <string>

#include "actors/ApparitionEnemies.h"
#include "actors/CarrierBases.h"
#include "actors/FlyingEnemies.h"
#include "actors/HuntingEnemies.h"
#include "actors/PlatformBases.h"
#include "actors/RisingEnemies.h"
#include "actors/ShotEnemies.h"
#include "actors/StandInEnemy.h"
#include "actors/TBase1.h"
#include "actors/TBase10.h"
#include "actors/TBase3.h"
#include "actors/TBase9.h"
#include "actors/TEnemigo8.h"
#include "actors/TJugador.h"
#include "actors/TMonstruo1.h"
#include "actors/TMonstruo2.h"
#include "actors/TMonstruo3.h"
#include "actors/TMonstruo4.h"
#include "actors/WalkingEnemies.h"
#include "common/Random.h"
#include "stage/TEvento.h"
#include "world/World.h"

namespace vm {

namespace {

// The random capsule: hearts up to 900 of 1700, large hearts to 1100, then the rarer gifts.
constexpr int kGiftDraw = 1700;

// An ordinary enemy or a base of class T, for the request's entry.
template <class T>
TEnemigo* Make(World& world, ActorHost& host, const SpawnRequest& pedido, std::int16_t capsula) {
  return &world.Create<T>(host, pedido.Tracker, pedido.Id, pedido.Entry->Variante, capsula);
}

// The boss of a class "M" entry.
TEnemigo* MakeBoss(World& world, ActorHost& host, const SpawnRequest& pedido,
                   std::int16_t capsula) {
  switch (pedido.Entry->Numero) {
    case 1: return &world.Create<TMonstruo1>(host, pedido, capsula);
    case 2: return &world.Create<TMonstruo2>(host, pedido, capsula);
    case 3: return &world.Create<TMonstruo3>(host, pedido, capsula);
    default: return &world.Create<TMonstruo4>(host, pedido, capsula);
  }
}

// The base of a class "B" entry, not yet placed; null for a number without a class.
TEnemigo* MakeBase(World& world, ActorHost& host, const SpawnRequest& pedido,
                   std::int16_t capsula) {
  switch (pedido.Entry->Numero) {
    case 1: return Make<TBase1>(world, host, pedido, capsula);
    case 2: return Make<TBase2>(world, host, pedido, capsula);
    case 3: return Make<TBase3>(world, host, pedido, capsula);
    case 4: return Make<TBase4>(world, host, pedido, capsula);
    case 5: return Make<TBase5>(world, host, pedido, capsula);
    case 6: return Make<TBase6>(world, host, pedido, capsula);
    case 7: return Make<TBase7>(world, host, pedido, capsula);
    case 8: return Make<TBase8>(world, host, pedido, capsula);
    case 9: return Make<TBase9>(world, host, pedido, capsula);
    case 10:
      return &world.Create<TBase10>(host, pedido.Tracker, pedido.Id, pedido.Entry->Variante,
                                    capsula, pedido.Entry->Param1);
    default: return nullptr;
  }
}

}  // namespace

bool IsKnownClass(const std::string& clase, std::int32_t numero) {
  const std::int32_t ultimo = clase == "N" ? 18 : clase == "M" ? 4 : clase == "B" ? 10 : 0;
  return numero >= 1 && numero <= ultimo;
}

std::int16_t DrawnGift(int r) {
  static constexpr struct {
    int hasta;
    std::int16_t tipo;
  } kTabla[] = {{900, 2},  {1100, 3},  {1125, 4},  {1175, 5},  {1225, 6},  {1300, 7}, {1350, 8},
                {1425, 9}, {1475, 10}, {1500, 11}, {1550, 12}, {1600, 13}, {1650, 14}};
  for (const auto& fila : kTabla) {
    if (r < fila.hasta) return fila.tipo;
  }
  return 15;
}

std::int16_t GiftOfKey(char tecla) {
  static constexpr struct {
    char tecla;
    std::int16_t tipo;
  } kTeclas[] = {{'1', 9},  {'2', 10}, {'3', 11}, {'B', 6}, {'C', 12}, {'G', 15},
                 {'H', 13}, {'L', 4},  {'M', 7},  {'P', 5}, {'R', 14}};
  for (const auto& fila : kTeclas) {
    if (fila.tecla == tecla) return fila.tipo;
  }
  return 0;
}

std::int16_t EntryGift(std::int16_t capsula, char& ultimaTeclaCtrl, Random& azar) {
  if (capsula != 1) return capsula;
  std::int16_t tipo = GiftOfKey(ultimaTeclaCtrl);
  if (tipo == 0) tipo = DrawnGift(azar.Entero(kGiftDraw));
  ultimaTeclaCtrl = ' ';
  return tipo;
}

std::int16_t ShotDivisor(std::int32_t disparo) {
  const std::int32_t d = std::clamp(disparo, 0, 100);
  return static_cast<std::int16_t>(d == 0 ? 0 : 404 - 4 * d);
}

WorldEnemy* EnemyCreator::CrearEnemigo(World& world, const SpawnRequest& pedido) {
  const TEvento& entrada = *pedido.Entry;
  if (!IsKnownClass(entrada.Clase, entrada.Numero)) {
    // Not marked alive: the entry may fire again, and says so again.
    world.AnyadirLineaConsola("ERROR", "Unknown enemy class " + entrada.Clase +
                                           std::to_string(entrada.Numero) + " (entry " +
                                           std::to_string(pedido.Id) + ")");
    return nullptr;
  }
  const std::int16_t capsula = EntryGift(pedido.Capsula, host_.TeclaCtrl(), world.Chance);
  TEnemigo* enemigo = entrada.Clase == "N"   ? MakeOrdinary(world, pedido, capsula)
                      : entrada.Clase == "M" ? MakeBoss(world, host_, pedido, capsula)
                      : entrada.Clase == "B" ? MakeBase(world, host_, pedido, capsula)
                                             : &world.Create<StandInEnemy>(host_, pedido, capsula);
  enemigo->DivisorDisparo = ShotDivisor(entrada.Disparo);
  enemigo->Grupo = 0;
  enemigo->Objetivo = pedido.Objetivo;
  enemigo->SetUpSpawn(pedido);
  return enemigo;
}

TEnemigo* EnemyCreator::MakeOrdinary(World& world, const SpawnRequest& pedido,
                                     std::int16_t capsula) {
  switch (pedido.Entry->Numero) {
    case 1: return Make<TEnemigo1>(world, host_, pedido, capsula);
    case 2: return Make<TEnemigo2>(world, host_, pedido, capsula);
    case 3: return Make<TEnemigo3>(world, host_, pedido, capsula);
    case 4: return Make<TEnemigo4>(world, host_, pedido, capsula);
    case 5: return Make<TEnemigo5>(world, host_, pedido, capsula);
    case 6: return Make<TEnemigo6>(world, host_, pedido, capsula);
    case 7: return Make<TEnemigo7>(world, host_, pedido, capsula);
    case 8: return Make<TEnemigo8>(world, host_, pedido, capsula);
    case 9: return Make<TEnemigo9>(world, host_, pedido, capsula);
    case 10: return Make<TEnemigo10>(world, host_, pedido, capsula);
    case 11: return Make<TEnemigo11>(world, host_, pedido, capsula);
    case 12: return Make<TEnemigo12>(world, host_, pedido, capsula);
    case 13: return Make<TEnemigo13>(world, host_, pedido, capsula);
    case 14: return Make<TEnemigo14>(world, host_, pedido, capsula);
    case 15: return Make<TEnemigo15>(world, host_, pedido, capsula);
    case 16: return Make<TEnemigo16>(world, host_, pedido, capsula);
    case 17: return Make<TEnemigo17>(world, host_, pedido, capsula);
    case 18: return Make<TEnemigo18>(world, host_, pedido, capsula);
    default: return nullptr;
  }
}

}  // namespace vm
