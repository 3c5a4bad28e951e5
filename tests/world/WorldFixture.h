// A world on a small stage made in memory (no folder, nothing loaded), with players and enemies
// of its own kinds and a sound that writes down what it is asked: the world's rules are tried
// here without a game and without files.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "stage/EventKind.h"
#include "stage/TMapa.h"
#include "world/World.h"
#include "world/WorldEnemy.h"
#include "world/WorldPlayer.h"

namespace vm::test {

class TestPlayer : public WorldPlayer {
 public:
  TestPlayer(SpriteEngine& motor, World& world, int numero, bool local)
      : WorldPlayer(motor, world, numero, local, "P" + std::to_string(numero)) {}
};

class TestEnemy : public WorldEnemy {
 public:
  using WorldEnemy::WorldEnemy;
};

// Loads every music it is told of and writes down the calls.
class RecordingSound : public WorldSound {
 public:
  void ReproducirSonido(const std::string& nombre) override { Calls.push_back("sound " + nombre); }
  bool MusicaCargada(const std::string& nombre) const override {
    return std::find(Loaded.begin(), Loaded.end(), nombre) != Loaded.end();
  }
  void TocarMusica(const std::string& nombre, bool bucle, int volumen, int fundido) override {
    Calls.push_back("play " + nombre + (bucle ? " loop " : " once ") + std::to_string(volumen) +
                    " " + std::to_string(fundido));
  }
  void CambiarMusica(const std::string& nombre, bool bucle, int volumen, int fundido) override {
    Calls.push_back("change " + nombre + (bucle ? " loop " : " once ") + std::to_string(volumen) +
                    " " + std::to_string(fundido));
  }
  void PararMusica(int fundido) override { Calls.push_back("stop " + std::to_string(fundido)); }

  std::vector<std::string> Loaded;
  std::vector<std::string> Calls;
};

// Makes every entry's enemy (of class `Enemy`) where the request places it, and remembers what
// it was asked.
template <class Enemy>
class RecordingFactory : public EnemyFactory {
 public:
  struct Creation {
    TEvento* Entrada;
    std::int32_t X, Y, Id, Objetivo;
    // The entry's own place and Id while it was asked (it is never changed to pass them).
    std::int32_t EntryX, EntryY, EntryId;
  };
  using EnemyFactory::CrearEnemigo;
  WorldEnemy* CrearEnemigo(World& world, const SpawnRequest& pedido) override {
    Creations.push_back({pedido.Tracker, pedido.X, pedido.Y, pedido.Id, pedido.Objetivo,
                         pedido.Entry->X, pedido.Entry->Y, pedido.Entry->Id});
    auto& enemigo = world.Create<Enemy>(pedido.Tracker, pedido.Id);
    enemigo.X = pedido.X;
    enemigo.Y = pedido.Y;
    enemigo.FinNivel = pedido.Entry->FinNivel;
    return &enemigo;
  }
  std::vector<Creation> Creations;
};

class WorldFixture {
 public:
  static constexpr int kViewWidth = 640;

  explicit WorldFixture(std::int32_t width = 8000, std::int32_t height = 600)
      : surface(kViewWidth, 480), world(surface, 1234) {
    world.SetSound(&sound);
    world.SetEnemyFactory(&factory);
    world.SetStage(std::make_unique<TMapa>(world.Motor, kVespermoorKind, width, height));
  }

  TMapa& Stage() { return *world.MapaActual(); }

  // A player of number `numero` at (x, y), inside the stage.
  TestPlayer& Player(int numero, double x, double y, bool local = true, int width = 32,
                     int height = 48) {
    auto& player = world.Create<TestPlayer>(numero, local);
    player.X = x;
    player.Y = y;
    player.Width = width;
    player.Height = height;
    player.EnFase = true;
    return player;
  }

  // A stage event of `kind` with its value over [xIni, xFin] x [yIni, yFin].
  TEvento& Event(std::int16_t kind, int value, int xIni, int xFin, int yIni = 0, int yFin = 600) {
    auto event = std::make_unique<TEvento>();
    event->Tipo = kind;
    event->Id = value;
    event->PosXIni = xIni;
    event->PosXFin = xFin;
    event->PosYIni = yIni;
    event->PosYFin = yFin;
    Stage().Eventos.push_back(std::move(event));
    return *Stage().Eventos.back();
  }

  // The view's top-left corner at (x, y) of the stage.
  void View(double x, double y) {
    world.Motor.X = -x;
    world.Motor.Y = -y;
  }

  Surface surface;
  RecordingSound sound;
  RecordingFactory<TestEnemy> factory;
  World world;
};

}  // namespace vm::test
