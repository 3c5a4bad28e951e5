// The spawning of an entry's enemy (`CrearEnemigo`): its gift, shot chance and speed from the
// entry, the class of its letter and number, placed where the entry says and turned or aimed at
// its target. Ordinary enemies ("N"), bosses ("M") and bases ("B") are made by their classes. An
// entry of no known class makes nothing, is not marked alive and is reported on the console under
// "ERROR".
#pragma once

#include <cstdint>
#include <string>

#include "world/WorldServices.h"

namespace vm {

class ActorHost;
class Random;
class TEnemigo;

// Whether a class letter and number name a class: "N" 1..18, "M" 1..4, "B" 1..10.
bool IsKnownClass(const std::string& clase, std::int32_t numero);
// The gift of the random capsule for the draw r of random(1700): hearts most often, equipment
// seldom.
std::int16_t DrawnGift(int r);
// The capsule a held gift key gives ('1', '2', '3', 'B', 'C', 'G', 'H', 'L', 'M', 'P', 'R'); 0
// for any other key.
std::int16_t GiftOfKey(char key);
// The capsule an entry's enemy leaves: the entry's own, except that 1 is a random one: the gift
// key pressed last with Ctrl when there is one, otherwise a draw. Either way the key is spent
// (it becomes a blank).
std::int16_t EntryGift(std::int16_t capsule, char& lastCtrlKey, Random& chance);
// The shot chance divisor of an entry's `Disparo` (taken within 0..100): 404 - 4 x Disparo, 0
// when it is 0 (never shoots).
std::int16_t ShotDivisor(std::int32_t shot);

class EnemyCreator : public EnemyFactory {
 public:
  explicit EnemyCreator(ActorHost& host) : host_(host) {}
  using EnemyFactory::CrearEnemigo;
  WorldEnemy* CrearEnemigo(World& world, const SpawnRequest& request) override;

 private:
  // The ordinary enemy of the request's class number; null for a number without a class.
  TEnemigo* MakeOrdinary(World& world, const SpawnRequest& request, std::int16_t capsule);

  ActorHost& host_;
};

}  // namespace vm
