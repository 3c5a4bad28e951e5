/*
 * Turns a spawn request into a live enemy. CrearEnemigo rejects entries whose letter and number
 * name no class, then settles the capsule, where an entry value of 1 becomes the last Ctrl gift
 * key or a weighted draw. It then builds the class through World::Create with the helper for its
 * letter, and only afterwards sets the shot divisor, group and target before SetUpSpawn places it.
 * The capsule has to be settled first because every class constructor takes it.
 */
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
TEnemigo* Make(World& world, ActorHost& host, const SpawnRequest& request, std::int16_t capsule) {
  // Every ordinary class and bases 1 to 9 share this constructor shape (host, tracker, entry id,
  // variant, capsule). World::Create returns a reference, and its address is handed back.
  return &world.Create<T>(host, request.Tracker, request.Id, request.Entry->Variante, capsule);
}

// The boss of a class "M" entry.
TEnemigo* MakeBoss(World& world, ActorHost& host, const SpawnRequest& request,
                   std::int16_t capsule) {
  // Bosses take the whole request rather than its pieces. CrearEnemigo only calls this for numbers
  // 1..4, so the default branch builds the fourth boss.
  switch (request.Entry->Numero) {
    case 1: return &world.Create<TMonstruo1>(host, request, capsule);
    case 2: return &world.Create<TMonstruo2>(host, request, capsule);
    case 3: return &world.Create<TMonstruo3>(host, request, capsule);
    default: return &world.Create<TMonstruo4>(host, request, capsule);
  }
}

// The base of a class "B" entry, not yet placed; null for a number without a class.
TEnemigo* MakeBase(World& world, ActorHost& host, const SpawnRequest& request,
                   std::int16_t capsule) {
  switch (request.Entry->Numero) {
    case 1: return Make<TBase1>(world, host, request, capsule);
    case 2: return Make<TBase2>(world, host, request, capsule);
    case 3: return Make<TBase3>(world, host, request, capsule);
    case 4: return Make<TBase4>(world, host, request, capsule);
    case 5: return Make<TBase5>(world, host, request, capsule);
    case 6: return Make<TBase6>(world, host, request, capsule);
    case 7: return Make<TBase7>(world, host, request, capsule);
    case 8: return Make<TBase8>(world, host, request, capsule);
    case 9: return Make<TBase9>(world, host, request, capsule);
    // Base 10 is the one base that also receives the entry's Param1 at construction.
    case 10:
      return &world.Create<TBase10>(host, request.Tracker, request.Id, request.Entry->Variante,
                                    capsule, request.Entry->Param1);
    default: return nullptr;
  }
}

}  // namespace

// The letter picks the highest number of its kind. Any other string, including lower case or
// longer text, gets 0, so no number passes. Example: ("B", 10) is true; ("B", 11) and ("X", 1) are
// false.
bool IsKnownClass(const std::string& clase, std::int32_t numero) {
  const std::int32_t last = clase == "N" ? 18 : clase == "M" ? 4 : clase == "B" ? 10 : 0;
  return numero >= 1 && numero <= last;
}

// Rows are scanned in order and the first whose exclusive bound exceeds r wins. Example: r = 1110
// is not below 900 or 1100 but is below 1125, giving type 4. Any r from 1650 up falls through to
// 15, and any r below 900, negatives included, gives 2.
std::int16_t DrawnGift(int r) {
  static constexpr struct {
    int upTo;
    std::int16_t type;
  } kDrawTable[] = {{900, 2},  {1100, 3},  {1125, 4},  {1175, 5},  {1225, 6},  {1300, 7}, {1350, 8},
                    {1425, 9}, {1475, 10}, {1500, 11}, {1550, 12}, {1600, 13}, {1650, 14}};
  for (const auto& row : kDrawTable) {
    if (r < row.upTo) return row.type;
  }
  return 15;
}

// The scan is case-sensitive: 'b' finds no row and returns 0, which EntryGift treats as no key
// held.
std::int16_t GiftOfKey(char key) {
  static constexpr struct {
    char key;
    std::int16_t type;
  } kKeys[] = {{'1', 9},  {'2', 10}, {'3', 11}, {'B', 6}, {'C', 12}, {'G', 15},
               {'H', 13}, {'L', 4},  {'M', 7},  {'P', 5}, {'R', 14}};
  for (const auto& row : kKeys) {
    if (row.key == key) return row.type;
  }
  return 0;
}

// Only capsule 1 spends the key; any other value, 0 included, passes through and leaves the key
// for a later random capsule. The key is blanked even when it matched no gift. Example: capsule 1
// with key 'L' gives type 4 and makes no draw.
std::int16_t EntryGift(std::int16_t capsule, char& lastCtrlKey, Random& chance) {
  if (capsule != 1) return capsule;
  std::int16_t type = GiftOfKey(lastCtrlKey);
  if (type == 0) type = DrawnGift(chance.Entero(kGiftDraw));
  lastCtrlKey = ' ';
  return type;
}

// Examples: 100 gives 4, 50 gives 204 and 1 gives 400. 150 is clamped to 100 and gives 4, and any
// value of 0 or below gives 0.
std::int16_t ShotDivisor(std::int32_t shot) {
  const std::int32_t d = std::clamp(shot, 0, 100);
  return static_cast<std::int16_t>(d == 0 ? 0 : 404 - 4 * d);
}

WorldEnemy* EnemyCreator::CrearEnemigo(World& world, const SpawnRequest& request) {
  const TEvento& entrada = *request.Entry;
  // The check comes before EntryGift, so a rejected entry neither spends the Ctrl key nor draws
  // from the world's random source.
  if (!IsKnownClass(entrada.Clase, entrada.Numero)) {
    // Not marked alive: the entry may fire again, and says so again.
    world.AnyadirLineaConsola("ERROR", "Unknown enemy class " + entrada.Clase +
                                           std::to_string(entrada.Numero) + " (entry " +
                                           std::to_string(request.Id) + ")");
    return nullptr;
  }
  const std::int16_t capsule = EntryGift(request.Capsula, host_.CtrlKey(), world.Chance);
  TEnemigo* enemy = entrada.Clase == "N"   ? MakeOrdinary(world, request, capsule)
                    : entrada.Clase == "M" ? MakeBoss(world, host_, request, capsule)
                    : entrada.Clase == "B" ? MakeBase(world, host_, request, capsule)
                                           : &world.Create<StandInEnemy>(host_, request, capsule);
  // These are set after construction and before SetUpSpawn, so placement runs with the final
  // divisor, group and target in place.
  enemy->DivisorDisparo = ShotDivisor(entrada.Disparo);
  enemy->Grupo = 0;
  enemy->Objetivo = request.Objetivo;
  enemy->SetUpSpawn(request);
  return enemy;
}

TEnemigo* EnemyCreator::MakeOrdinary(World& world, const SpawnRequest& request,
                                     std::int16_t capsule) {
  switch (request.Entry->Numero) {
    case 1: return Make<TEnemigo1>(world, host_, request, capsule);
    case 2: return Make<TEnemigo2>(world, host_, request, capsule);
    case 3: return Make<TEnemigo3>(world, host_, request, capsule);
    case 4: return Make<TEnemigo4>(world, host_, request, capsule);
    case 5: return Make<TEnemigo5>(world, host_, request, capsule);
    case 6: return Make<TEnemigo6>(world, host_, request, capsule);
    case 7: return Make<TEnemigo7>(world, host_, request, capsule);
    case 8: return Make<TEnemigo8>(world, host_, request, capsule);
    case 9: return Make<TEnemigo9>(world, host_, request, capsule);
    case 10: return Make<TEnemigo10>(world, host_, request, capsule);
    case 11: return Make<TEnemigo11>(world, host_, request, capsule);
    case 12: return Make<TEnemigo12>(world, host_, request, capsule);
    case 13: return Make<TEnemigo13>(world, host_, request, capsule);
    case 14: return Make<TEnemigo14>(world, host_, request, capsule);
    case 15: return Make<TEnemigo15>(world, host_, request, capsule);
    case 16: return Make<TEnemigo16>(world, host_, request, capsule);
    case 17: return Make<TEnemigo17>(world, host_, request, capsule);
    case 18: return Make<TEnemigo18>(world, host_, request, capsule);
    default: return nullptr;
  }
}

}  // namespace vm
