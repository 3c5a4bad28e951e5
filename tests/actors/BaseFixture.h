// The actor world with the ten bases defined on its stage, over a floor: each class's sheet has
// the frames its rules read (opaque), its hit box is its whole picture, and entries of class "B"
// are spawned by the game's own `EnemyCreator`, as the ordinary enemies of `EnemyFixture` are.
#pragma once

#include <memory>
#include <string>

#include "EnemyFixture.h"
#include "actors/TBase.h"

namespace vm::test {

class BaseFixture : public EnemyFixture {
 public:
  static constexpr int kSuelo = 400;

  BaseFixture() {
    Block(kObjetoColision, 0, kSuelo, kStageWidth, 80);
    struct Clase {
      int ancho, alto, columnas, filas, nhits;
    };
    // Door, moving, light, crumbling, conveyor, lift, wheel, falling, skeleton, arm.
    const Clase clases[] = {{0, 0, 0, 0, 0},     {32, 64, 6, 2, -1}, {64, 16, 4, 1, -1},
                            {16, 32, 4, 1, 1},   {48, 16, 4, 2, -1}, {64, 16, 4, 1, -1},
                            {32, 128, 4, 1, -1}, {96, 96, 1, 1, -1}, {48, 16, 2, 1, -1},
                            {24, 40, 6, 1, 3},   {32, 32, 2, 1, 2}};
    Stage().Bases.resize(11);
    for (int n = 1; n <= 10; ++n) {
      const Clase& c = clases[n];
      const std::string nombre = (n < 10 ? "Base_0" : "Base_") + std::to_string(n) + "A";
      Image& hoja = SolidImage(Stage().ImagenesEnemigos, nombre, c.ancho, c.alto, c.columnas);
      hoja.SetPicture(
          c.ancho * c.columnas, c.alto * c.filas,
          std::vector<Pixel>(static_cast<std::size_t>(c.ancho) * c.columnas * c.alto * c.filas,
                             Rgb(120, 90, 60)));
      TInfoBase& info = Stage().Bases[static_cast<std::size_t>(n)][0];
      info.Picture.FramesH = c.columnas;
      info.Picture.FramesV = c.filas;
      info.Picture.AnimSpeed = 82;  // 0.01 frames per ms
      info.Picture.Animado = true;
      info.NHits = c.nhits;
      info.ColisionX1 = 0;
      info.ColisionY1 = 0;
      info.ColisionX2 = c.ancho;
      info.ColisionY2 = c.alto;
      info.Cargado = true;
    }
    Stage().Bases[9][0].NormalShoot = true;
    Stage().Bases[9][0].XDisparo = 12;
    Stage().Bases[9][0].YDisparo = 10;
    ImageList& partes = Stage().ImagenesEnemigos;
    SolidImage(partes, "Bas2_03A", 64, 64, 2);
    SolidImage(partes, "Bas2_09A", 24, 40, 4);
    SolidImage(partes, "Bas2_10A", 16, 16);
    SolidImage(partes, "Bas3_10A", 16, 16);
    SolidImage(partes, "Bas4_10A", 24, 24, 2);
  }

  static constexpr int kStageWidth = ItemFixture::kStageWidth;

  // An entry of class "B" `numero` at (x, y) with the speed `velocidad` / 256 px per ms.
  TEvento& BaseEntry(int numero, int x, int y, int velocidad = 16, int param1 = 0, int param2 = 0) {
    TEvento& entrada = Entry(numero, x, y);
    entrada.Clase = "B";
    entrada.Velocidad = static_cast<std::int16_t>(velocidad);
    entrada.Param1 = param1;
    entrada.Param2 = param2;
    return entrada;
  }

  template <class T>
  T& SpawnBase(TEvento& entrada) {
    WorldEnemy* base = creator.CrearEnemigo(world, entrada);
    EXPECT_NE(dynamic_cast<T*>(base), nullptr) << entrada.Numero;
    return static_cast<T&>(*base);
  }
};

}  // namespace vm::test
