// A game without a window on a private copy of the fixture game folder (shared enemy table,
// stages Basico and CASTILLO), with a scripted answerer for its messages and recording parts
// for enemies and the network. A test may change the folder at will before loading a stage.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../support/GameFolderFixture.h"
#include "../../world/WorldFixture.h"
#include "actors/TEnemigo.h"
#include "actors/TJugador.h"
#include "game/DefaultServices.h"
#include "game/Juego.h"
#include "game/Notifier.h"
#include "stage/TMapa.h"

namespace vm::test {

// An enemy of the flow's tests: the root with no class of its own.
class FlowEnemy : public TEnemigo {
 public:
  FlowEnemy(SpriteEngine& motor, World& world, TEvento* evento, std::int32_t id)
      : TEnemigo(motor, world, Host(), evento, id, "A", 1, "N") {}
  static ActorHost& Host() {
    static PlainActorHost host;
    return host;
  }
};

// Players of the flow's tests press nothing unless a test sets their state.
class QuietInputs : public PlayerInputs {
 public:
  std::unique_ptr<PlayerInput> Crear(const PlayerProfile&, int) override {
    return std::make_unique<NoPlayerInput>();
  }
};

// The folder helpers (Fase, Ruta, Write, Leer, Resellar) are the game folder fixture's.
class JuegoFixture : public GameFolderFixture {
 public:
  explicit JuegoFixture(GameServices servicios = {}) : servicios_(servicios) {
    if (servicios_.Notices == nullptr) servicios_.Notices = &avisador;
    if (servicios_.Enemigos == nullptr) servicios_.Enemigos = &enemigos;
    if (servicios_.Controls == nullptr) servicios_.Controls = &controles;
  }

  // Makes the game (after the test has prepared the folder) and runs its start-up.
  Juego& Crear() { return Crear(PortablePaths(Ruta(""))); }
  // The same with the data read from the copy and the game's writes going where `rutas` say.
  Juego& Crear(const GamePaths& rutas) {
    juego_ = std::make_unique<Juego>(rutas, servicios_, nullptr, 1234);
    juego_->Crear();
    return *juego_;
  }
  Juego& juego() { return *juego_; }

  // Puts a player of number `numero` into the game at (x, y), inside the stage.
  TJugador& Jugador(int numero, double x, double y, bool local = true, int ancho = 32,
                    int alto = 48) {
    auto& jugador = juego_->World().Create<TJugador>(juego_->Actors(), numero, local,
                                                     "P" + std::to_string(numero), 0);
    jugador.X = x;
    jugador.Y = y;
    jugador.Width = ancho;
    jugador.Height = alto;
    jugador.EnFase = true;
    return jugador;
  }

  ScriptedNotifier avisador;
  RecordingFactory<FlowEnemy> enemigos;
  QuietInputs controles;

 private:
  GameServices servicios_;
  std::unique_ptr<Juego> juego_;
};

}  // namespace vm::test
