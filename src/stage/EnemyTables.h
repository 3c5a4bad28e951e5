// The settings of every ordinary enemy, boss and base, per number and graphic variant, read from
// the shared enemy table and the stage's overrides.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "stage/PictureCut.h"

namespace vm {

struct TInfoEnemy {
  PictureCut Picture;
  std::int32_t NHits = 1;
  bool Cargado = false;  // images prepared
};

struct TInfoCore {
  bool Activo = false;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  PictureCut Picture;
};
using TPosCores = std::array<TInfoCore, 5>;

struct TInfoGfxAux {
  bool Activo = false;
  PictureCut Picture;
};
using TGfxAux = std::array<TInfoGfxAux, 5>;  // parts 2..6

struct TInfoLaser {
  bool Activo = false;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int16_t Tipo = 1;
};

struct TInfoBoss {
  std::int32_t Laser1Width = 162, Laser1Height = 59, Laser1Delay = 500, Laser1Speed = 50,
               Laser1Power = 10;
  std::int32_t Laser2Width = 75, Laser2Height = 12, Laser2Delay = 500, Laser2Speed = 35,
               Laser2Power = 5;
  std::int32_t Laser3Delay = 500, Laser3Speed = 35, Laser3Power = 5;
  bool NormalShoot = false;
  std::int32_t NormalShootX = 0;
  std::int32_t NormalShootY = 0;
  PictureCut Picture;
  TPosCores Cores;
  std::array<TInfoLaser, 10> Lasers;
  TGfxAux Partes;
  std::int32_t ColisionX1 = 0, ColisionX2 = 640, ColisionY1 = 0, ColisionY2 = 480;
  std::int32_t NHits = 1;
  bool Cargado = false;
};

struct TInfoBase {
  PictureCut Picture;
  TGfxAux Partes;
  std::int32_t ColisionX1 = 0, ColisionX2 = 640, ColisionY1 = 0, ColisionY2 = 480;
  bool NormalShoot = false;
  std::int32_t XDisparo = 25;
  std::int32_t YDisparo = 25;
  std::int32_t NHits = 1;
  bool Cargado = false;
};

// Indexed directly by the class number (index 0 unused); each element holds variants A..D.
using TInfoTodosEnemigos = std::vector<std::array<TInfoEnemy, 4>>;
using TInfoTodosMonstruos = std::vector<std::array<TInfoBoss, 4>>;
using TInfoTodasBases = std::vector<std::array<TInfoBase, 4>>;

// Index 0..3 of a variant letter A..D; -1 for anything else.
int VariantIndex(const std::string& variante);

// The name of a class's picture and table section ("Enemy07", "Boss_02", "Base_10") for class
// letter N, M or B; empty for any other letter.
std::string ClassPictureName(const std::string& clase, int numero);

}  // namespace vm
