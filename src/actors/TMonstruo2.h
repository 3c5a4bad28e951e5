// The second boss, the serpent: a head that steers towards the nearest player and spits aimed
// shots, trailed by a chain of body segments (`TMonstruo2Aux`) that follow the path the head
// took, one segment `Param1` + 1 path samples behind the one before.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "actors/TMonstruo.h"

namespace vm {

class TMonstruo2;

// One body segment: harmful to touch, never hurt, moved by its head along the path. It leaves
// with its head.
class TMonstruo2Aux : public TEnemigo {
 public:
  TMonstruo2Aux(SpriteEngine& motor, World& world, ActorHost& host, const TMonstruo2& head,
                bool tail);
  void Mover(int ms) override;
  // A segment is hurt like its head and left to its head to end.
  bool HurtOnlyInHitBox() const override { return true; }
  bool PlaysOwnDeath() const override { return true; }
  // Gone without a trace, or with its death blast when its head died.
  void Quitar(bool withExplosion);

  // The positions still to come, oldest first: X, Y and angle as three 7-character fields.
  std::deque<std::string> RutaSegmento;

 private:
  const TMonstruo2* head_;
  std::int32_t headId_;
};

class TMonstruo2 : public TMonstruo {
 public:
  // The segments are made first: `Param2` + 1 of them, each holding `Param1` + 1 samples of
  // the entry's place.
  TMonstruo2(SpriteEngine& motor, World& world, ActorHost& host, const SpawnRequest& request,
             std::int16_t capsule);
  void Morir() override;

  const std::vector<TMonstruo2Aux*>& Segmentos() const { return segments_; }

  double Rumbo = 270;  // degrees; it heads along Rumbo + 180
  std::int32_t TiempoRuta = 0;
  int GiroPrevio = 0;  // the side it turned last tick: -1, 0 or +1
  std::int32_t GiroSeguido = 0;
  // Spits at players (the definition's normal shot).
  bool Spits = false;

 protected:
  void MoveClass(int ms) override;
  // Its heading travels as a value 8..128 (a third of the degrees, plus 8).
  void TakeReportedValue(std::int32_t valor, std::int32_t hits) override;

 private:
  // One 30 ms sample of the path: every segment takes the place that reaches its end.
  void Sample();
  void Spit();

  std::vector<TMonstruo2Aux*> segments_;
};

// A path sample as its text: X, Y and angle, each truncated to 7 characters ("0000123",
// "-000045"), kept within what 7 characters hold.
std::string SerpentSample(double x, double y, double angle);
// Reads one 7-character field (1-based position 1, 8 or 15) into `valor`; a field that does not
// read leaves it as it was.
void ReadSerpentField(const std::string& texto, std::size_t desde, double& valor);

}  // namespace vm
