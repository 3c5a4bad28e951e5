// The actor world with the eighteen ordinary enemy classes defined on its stage: each class's
// sheet has the rows its class reads (frames of 20 x 20, four per row, opaque) and the energy
// the test gives it; entries are made here and spawned by the game's own `EnemyCreator`. A
// console that writes down its lines shows what the spawning reports.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ItemFixture.h"
#include "actors/EnemyCreator.h"
#include "actors/OrdinaryEnemy.h"
#include "stage/TEvento.h"

namespace vm::test {

class RecordingConsole : public WorldConsole {
 public:
  void AnyadirLineaConsola(const std::string& nombre, const std::string& texto) override {
    Lines.emplace_back(nombre, texto);
  }
  std::vector<std::pair<std::string, std::string>> Lines;
};

class EnemyFixture : public ItemFixture {
 public:
  static constexpr int kFrame = 20;
  static constexpr int kFramesPerRow = 4;

  EnemyFixture() : creator(host) {
    world.SetConsole(&console);
    // Rows of each class's sheet: one row, two (left, right), three or six.
    const int filas[] = {0, 1, 2, 2, 1, 2, 6, 3, 6, 2, 1, 1, 3, 2, 1, 1, 6, 1, 1};
    Stage().InfoEnemigos.resize(19);
    for (int n = 1; n <= 18; ++n) {
      const std::string nombre = (n < 10 ? "Enemy0" : "Enemy") + std::to_string(n) + "A";
      Image& hoja = SolidImage(Stage().ImagenesEnemigos, nombre, kFrame, kFrame, kFramesPerRow);
      hoja.SetPicture(
          kFrame * kFramesPerRow, kFrame * filas[n],
          std::vector<Pixel>(static_cast<std::size_t>(kFrame * kFramesPerRow) * kFrame * filas[n],
                             Rgb(30, 120, 30)));
      TInfoEnemy& info = Stage().InfoEnemigos[static_cast<std::size_t>(n)][0];
      info.Picture.FramesH = kFramesPerRow;
      info.Picture.FramesV = filas[n];
      info.Picture.AnimSpeed = 82;  // 0.01 frames per ms: a row of four in 400 ms
      info.Picture.Animado = true;
      info.NHits = 2;
      info.Cargado = true;
    }
  }

  // An entry of class "N" `numero` at (x, y) that aims at player `objetivo`.
  TEvento& Entry(int numero, int x, int y, int objetivo = 1) {
    auto entrada = std::make_unique<TEvento>();
    entrada->Numero = static_cast<std::int16_t>(numero);
    entrada->X = x;
    entrada->Y = y;
    entrada->Id = static_cast<std::int32_t>(Stage().Enemigos.size()) + 1;
    entrada->Velocidad = 32;  // 0.125 px per ms
    entrada->Objetivo = objetivo;
    // The stage keeps its entries: the world cuts its enemies' links to them before they go.
    Stage().Enemigos.push_back(std::move(entrada));
    return *Stage().Enemigos.back();
  }

  // The entry's enemy as the game spawns it.
  OrdinaryEnemy& Spawn(TEvento& entrada) {
    WorldEnemy* enemigo = creator.CrearEnemigo(world, entrada);
    EXPECT_NE(enemigo, nullptr) << entrada.Numero;
    return static_cast<OrdinaryEnemy&>(*enemigo);
  }

  EnemyCreator creator;
  RecordingConsole console;
};

}  // namespace vm::test
