/*
 * Pins the numeric helpers. Round breaks ties toward the even integer. Angulo gives degrees in [0,
 * 360) on screen coordinates. DiferenciaAngulo gives the rounded, shortest signed turn.
 * GrownExtent enlarges an int32 extent to a rounded edge and saturates.
 */
#include "common/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vm {
namespace {

TEST(Geometry, RedondearTiesGoToEven) {
  const std::pair<double, std::int64_t> casos[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {-0.5, 0},
                                                   {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
                                                   {-2.6, -3}, {7.0, 7}};
  for (const auto& [valor, esperado] : casos) EXPECT_EQ(Round(valor), esperado) << valor;
}

TEST(Geometry, Distancia) {
  EXPECT_DOUBLE_EQ(Distancia(0, 0, 3, 4), 5);
  EXPECT_DOUBLE_EQ(Distancia(-1, -1, -1, -1), 0);
}

TEST(Geometry, AnguloOnScreenCoordinates) {
  struct Caso {
    double x1, y1, x2, y2, grados;
  };
  // The angle is that of the first point seen from the second: (10,10) seen from (11,10) lies
  // toward -x, which is 180.
  const Caso casos[] = {
      {1, 0, 0, 0, 0},    {0, 1, 0, 0, 90},     {-1, 0, 0, 0, 180},
      {0, -1, 0, 0, 270}, {1, 1, 0, 0, 45},     {10, 10, 11, 10, 180},
      {0, 0, 0, 0, 0},    {1, -1e-300, 0, 0, 0}};  // a hair below 0 is 360, kept as 0
  for (const auto& c : casos) {
    const double a = Angulo(c.x1, c.y1, c.x2, c.y2);
    EXPECT_NEAR(a, c.grados, 1e-9) << c.x1 << "," << c.y1;
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
  }
}

TEST(Geometry, DiferenciaAnguloIsTheShortestTurn) {
  struct Caso {
    double a, b;
    int esperado;
  };
  // The result is a minus b, wrapped into -180..180 and rounded with the ties-to-even rule. For
  // 0.5 and 359 the difference is -358.5, wrapped to 1.5, rounded to 2. For 200.5 and 0 it is
  // 200.5, wrapped to -159.5, rounded to -160. A difference of +180 comes out as -180, while -180
  // stays 180.
  const Caso casos[] = {{10, 350, 20},  {350, 10, -20},    {90, 90, 0},   {100, 80, 20},
                        {80, 100, -20}, {180, 0, -180},    {0, 180, 180}, {270, 90, -180},
                        {359.6, 0, 0},  {0.25, 359.75, 0}, {0.5, 359, 2}, {200.5, 0, -160},
                        {10.5, 10, 0}};
  for (const auto& c : casos)
    EXPECT_EQ(DiferenciaAngulo(c.a, c.b), c.esperado) << c.a << " " << c.b;
}

TEST(Geometry, GrownExtentRoundsAndStopsAtTheLargestInt) {
  constexpr std::int32_t kTope = std::numeric_limits<std::int32_t>::max();
  struct Caso {
    std::int32_t extent;
    double borde;
    std::int32_t esperado;
  };
  // The result is the larger of the extent and the rounded edge, capped at the int32 maximum.
  // 100.5 rounds to 100, so 100 stays; NaN leaves the extent.
  const Caso casos[] = {{100, 50, 100},    {100, 100.4, 100},    {100, 100.5, 100},
                        {100, 101.5, 102}, {-5, -7.5, -5},       {0, 3e9, kTope},
                        {0, 1e300, kTope}, {7, std::nan(""), 7}, {kTope, 1e10, kTope},
                        {0, -1e300, 0}};
  for (const auto& c : casos) EXPECT_EQ(GrownExtent(c.extent, c.borde), c.esperado) << c.borde;
}

}  // namespace
}  // namespace vm
