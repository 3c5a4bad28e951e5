// A world with a stage made in memory for the actors: solid blocks of any map-object kind, a
// host with plain pictures for the players and items, and players steered by a script.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../world/WorldFixture.h"
#include "actors/ActorHost.h"
#include "actors/TJugador.h"
#include "platform/Image.h"
#include "stage/TMapa.h"
#include "stage/TObjetoMapa.h"
#include "world/StageEvents.h"

namespace vm::test {

// The input of a test player: whatever the test sets before the next tick.
class HeldInput : public PlayerInput {
 public:
  explicit HeldInput(PlayerControls& estado) : estado_(estado) {}
  PlayerControls Leer() override { return estado_; }

 private:
  PlayerControls& estado_;
};

class TestHost : public PlainActorHost {
 public:
  TestHost() {
    // A character sheet of 8 x 12 opaque frames of 50 x 50 pixels.
    Image& hoja = OwnImages.Add("Jugador1");
    hoja.SetPicture(8 * 50, 12 * 50, std::vector<Pixel>(8 * 50 * 12 * 50, Rgb(200, 50, 50)));
    hoja.SetPatternWidth(50);
    hoja.SetPatternHeight(50);
    hoja.SetTransparent(false);
    for (int n = 2; n <= 8; ++n) OwnImages.Add("Jugador" + std::to_string(n)).Assign(hoja);
    for (int t = 1; t <= 3; ++t) {
      Image& arma = OwnImages.Add("Arma" + std::to_string(t));
      arma.SetPicture(7 * 60, 2 * 20, std::vector<Pixel>(7 * 60 * 2 * 20, Rgb(250, 250, 250)));
      arma.SetPatternWidth(60);
      arma.SetPatternHeight(20);
      arma.SetTransparent(false);
    }
  }
  std::unique_ptr<PlayerInput> MakeInput(const PlayerProfile&, int numero) override {
    return std::make_unique<HeldInput>(Controls[numero]);
  }
  void PlayerDied(TJugador& jugador) override { Died.push_back(jugador.Numero); }

  PlayerControls Controls[9];
  std::vector<int> Died;
};

// The host and the block pictures go before the world and end after it: the world's last moves
// still use them.
struct ActorParts {
  TestHost host;
  std::vector<std::unique_ptr<Image>> images_;
};

class ActorFixture : public ActorParts, public WorldFixture {
 public:
  explicit ActorFixture(std::int32_t width = 2000, std::int32_t height = 480)
      : WorldFixture(width, height) {
    images_.reserve(64);
  }

  // A solid block of map-object kind `kind` covering [x, x + w) x [y, y + h).
  TObjetoMapa& Block(int kind, int x, int y, int w, int h) {
    auto imagen = std::make_unique<Image>("block");
    imagen->SetPicture(w, h, std::vector<Pixel>(static_cast<std::size_t>(w) * h, Rgb(90, 90, 90)));
    imagen->SetTransparent(false);
    TObjetoMapa& objeto = world.Motor.Crear<TObjetoMapa>(&Stage());
    objeto.SetImage(imagen.get());
    objeto.XMundo = x;
    objeto.YMundo = y;
    objeto.ActualizarPantalla();
    objeto.Tipo = static_cast<std::int16_t>(kind);
    objeto.Width = w;
    objeto.Height = h;
    Stage().ListaDeTipo(kind).push_back(&objeto);
    Stage().ObjetosCambiados();
    images_.push_back(std::move(imagen));
    return objeto;
  }

  // A stairs tile of 32 x 32: four steps of 8 pixels rising to the right (or to the left), the
  // rest of the picture in its key colour.
  TObjetoMapa& Stairs(int x, int y, bool subeDerecha) {
    const Pixel clave = Rgb(255, 0, 255);
    std::vector<Pixel> pixels(32 * 32, clave);
    for (int u = 0; u < 32; ++u) {
      const int paso = subeDerecha ? u / 8 : (31 - u) / 8;
      for (int v = 24 - paso * 8; v < 32; ++v)
        pixels[static_cast<std::size_t>(v) * 32 + u] = Rgb(90, 90, 90);
    }
    pixels[31 * 32] = clave;
    TObjetoMapa& objeto = Block(kObjetoEscalera, x, y, 32, 32);
    Image& imagen = *images_.back();
    imagen.SetPicture(32, 32, std::move(pixels));
    imagen.SetTransparent(true);
    imagen.PickTransparentColor();
    return objeto;
  }

  // A local player of number `numero` whose feet stand on the line `pies` at x.
  TJugador& Jugador(int numero, double x, double pies) {
    Stage().JugadorX[numero] = static_cast<std::int32_t>(x);
    Stage().JugadorY[numero] = static_cast<std::int32_t>(pies);
    Stage().JugadorDerecha[numero] = true;
    auto& jugador = world.Create<TJugador>(static_cast<ActorHost&>(host), numero, true,
                                           "P" + std::to_string(numero), 0);
    jugador.TiempoGolpe = 0;
    jugador.Alpha = 255;
    return jugador;
  }

  PlayerControls& Controls(int numero) { return host.Controls[numero]; }

  // Runs `ticks` ticks of `ms` as the game does: stage rules first, then every sprite.
  void Run(int ticks, int ms = 15) {
    for (int i = 0; i < ticks; ++i) {
      ApplyStageEvents(world, ms);
      world.Motor.Mover(ms);
      world.RemoveDead();
    }
  }
};

}  // namespace vm::test
