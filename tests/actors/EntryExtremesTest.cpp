// Entries come from stage files other people write: whatever number an entry's speed, shot,
// depth, extra or parameters hold, every ordinary enemy and every base it makes is placed, moves
// and draws without a fault, whatever its class table holds. The test build's sanitizers make
// any overflow a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "BaseFixture.h"
#include "actors/PlatformBases.h"
#include "actors/TJugador.h"

namespace vm {
namespace {

// Selects which field of an entry a case writes.
enum class Field { Speed, Shot, Depth, Extra, Param1, Param2 };

// One field and the 32-bit number written into it.
struct Case {
  Field field;
  std::int32_t value;
};

void Set(TEvento& entrada, const Case& c) {
  // Speed and Shot go through a 16-bit cast, so values are clamped first: kMax gives 32767, kMin
  // gives -32768, and 100000 also gives 32767, not a wrapped number.
  const auto corto = [](std::int32_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, INT16_MIN, INT16_MAX));
  };
  switch (c.field) {
    case Field::Speed: entrada.Velocidad = corto(c.value); break;
    case Field::Shot: entrada.Disparo = corto(c.value); break;
    // Depth, Extra and the two parameters take the 32-bit value as it is.
    case Field::Depth: entrada.Z = c.value; break;
    case Field::Extra: entrada.Extra = c.value; break;
    case Field::Param1: entrada.Param1 = c.value; break;
    case Field::Param2: entrada.Param2 = c.value; break;
  }
}

// Six fields times five values gives thirty fresh worlds, each with the eighteen enemy classes and
// ten bases.
TEST(EntryExtremes, EveryEnemyAndBaseLivesThroughAnyNumberItsEntryHolds) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  for (const Field field :
       {Field::Speed, Field::Shot, Field::Depth, Field::Extra, Field::Param1, Field::Param2}) {
    for (const std::int32_t value : {kMax, kMin, -1, 0, 100000}) {
      const Case c{field, value};
      SCOPED_TRACE("field " + std::to_string(static_cast<int>(field)) + " value " +
                   std::to_string(value));
      test::BaseFixture f;
      // Player 1 stands at x 300, just left of the enemies, which are placed 10 px apart from x
      // 350 to 520.
      TJugador& jugador = f.Player(1, 300, test::BaseFixture::kSuelo - 50);
      for (int numero = 1; numero <= 18; ++numero) {
        TEvento& entrada = f.Entry(numero, 340 + 10 * numero, test::BaseFixture::kSuelo - 60);
        Set(entrada, c);
        // The spawned pointer is not checked; the test asks only that placing, moving and drawing
        // run without a fault.
        f.creator.CrearEnemigo(f.world, entrada);
      }
      for (int numero = 1; numero <= 10; ++numero) {
        // Bases stand 40 px apart, from x 240 to 600.
        TEvento& entrada = f.BaseEntry(numero, 200 + 40 * numero, test::BaseFixture::kSuelo - 40);
        Set(entrada, c);
        f.creator.CrearEnemigo(f.world, entrada);
      }
      // The loop runs 60 ticks of 15 ms and then 60 of 50 ms, 3900 ms in all. It draws at ticks 0,
      // 30, 60 and 90, and removes dead actors every tick.
      for (int tick = 0; tick < 120; ++tick) {
        // The player steps through them, so each one meets it near and far.
        if (tick % 20 == 0) jugador.X = 260 + tick * 2;
        f.world.Motor.Mover(tick < 60 ? 15 : 50);
        if (tick % 30 == 0) f.world.Motor.Dibujar();
        f.world.RemoveDead();
      }
      for (WorldEnemy* enemigo : f.world.ListaEnemigos()) {
        // A NaN or infinite position fails the test and names the enemy's Id.
        EXPECT_TRUE(std::isfinite(enemigo->X) && std::isfinite(enemigo->Y)) << enemigo->Id;
      }
    }
  }
}

// The class tables come from the stage too: every key the actors read, set to any number.
enum class Key { NHits, FramesH, FramesV, AnimSpeed, X1, Y1, X2, Y2, XShot, YShot };

// Only the four keys shared by enemy and base tables are set here; any other key leaves the table
// as it was.
void SetKey(PictureCut& picture, std::int32_t& nhits, Key key, std::int32_t value) {
  switch (key) {
    case Key::NHits: nhits = value; break;
    case Key::FramesH: picture.FramesH = value; break;
    case Key::FramesV: picture.FramesV = value; break;
    case Key::AnimSpeed: picture.AnimSpeed = value; break;
    default: break;
  }
}

// Bases take the shared keys and also their collision box and shot point.
void SetKey(TInfoBase& info, Key key, std::int32_t value) {
  SetKey(info.Picture, info.NHits, key, value);
  switch (key) {
    case Key::X1: info.ColisionX1 = value; break;
    case Key::Y1: info.ColisionY1 = value; break;
    case Key::X2: info.ColisionX2 = value; break;
    case Key::Y2: info.ColisionY2 = value; break;
    case Key::XShot: info.XDisparo = value; break;
    case Key::YShot: info.YDisparo = value; break;
    default: break;
  }
}

// Ten keys times four values gives forty worlds, and each time every class table is changed before
// anything spawns.
TEST(EntryExtremes, EveryEnemyAndBaseLivesThroughAnyNumberItsClassTableHolds) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  for (const Key key : {Key::NHits, Key::FramesH, Key::FramesV, Key::AnimSpeed, Key::X1, Key::Y1,
                        Key::X2, Key::Y2, Key::XShot, Key::YShot}) {
    for (const std::int32_t value : {kMax, kMin, -1, 0}) {
      SCOPED_TRACE("key " + std::to_string(static_cast<int>(key)) + " value " +
                   std::to_string(value));
      test::BaseFixture f;
      // The first entry of every enemy class row and every base row gets the same key and value.
      for (auto& fila : f.Stage().InfoEnemigos) SetKey(fila[0].Picture, fila[0].NHits, key, value);
      for (auto& fila : f.Stage().Bases) SetKey(fila[0], key, value);
      TJugador& jugador = f.Player(1, 300, test::BaseFixture::kSuelo - 50);
      for (int numero = 1; numero <= 18; ++numero) {
        f.creator.CrearEnemigo(f.world,
                               f.Entry(numero, 340 + 10 * numero, test::BaseFixture::kSuelo - 60));
      }
      for (int numero = 1; numero <= 10; ++numero) {
        f.creator.CrearEnemigo(
            f.world, f.BaseEntry(numero, 200 + 40 * numero, test::BaseFixture::kSuelo - 40));
      }
      for (int tick = 0; tick < 120; ++tick) {
        if (tick % 20 == 0) jugador.X = 260 + tick * 2;
        // At ticks 10, 30 … 110 every TEnemigo is struck once, so the hits meet whatever NHits and
        // box the tables hold.
        if (tick % 20 == 10) {
          // Each one is struck where its box would start, so the hits count too.
          const auto enemigos = f.world.ListaEnemigos();
          for (WorldEnemy* e : enemigos) {
            if (auto* enemigo = dynamic_cast<TEnemigo*>(e))
              enemigo->RecibirGolpe(&jugador, enemigo->X + 1, 1, enemigo->Y + 1);
          }
        }
        f.world.Motor.Mover(tick < 60 ? 15 : 50);
        if (tick % 30 == 0) f.world.Motor.Dibujar();
        f.world.RemoveDead();
      }
    }
  }
}

// Param1 and Param2 stretch the patrol box from the entry's point. In the first case Param1 = 3
// puts the right edge at 430, 30 past the left, and Param2 = -2 puts the bottom 20 above the top.
// At the int limits the edges stop at kMax or kMin.
TEST(EntryExtremes, AMovingPlatformsPatrolBoxEndsWhereAnIntEnds) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Caso {
    std::int32_t param1, param2, derecho, inferior;
  };
  const int y = test::BaseFixture::kSuelo - 40;
  const Caso casos[] = {{3, -2, 430, y - 20}, {kMax, kMax, kMax, kMax}, {kMin, kMin, kMin, kMin}};
  for (const Caso& c : casos) {
    test::BaseFixture f;
    auto& base = f.SpawnBase<TBase2>(f.BaseEntry(2, 400, y, 16, c.param1, c.param2));
    EXPECT_EQ(base.LimitesPatrulla.Left, 400) << c.param1;
    EXPECT_EQ(base.LimitesPatrulla.Right, c.derecho) << c.param1;
    EXPECT_EQ(base.LimitesPatrulla.Superior, y) << c.param2;
    EXPECT_EQ(base.LimitesPatrulla.Inferior, c.inferior) << c.param2;
  }
}

}  // namespace
}  // namespace vm
