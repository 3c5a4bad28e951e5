// Rounding as the game's stored numbers expect it, and the distance and angle helpers of enemy
// steering. Angles are in degrees on screen coordinates (y grows downwards, so they turn
// clockwise from the positive x axis).
#pragma once

#include <cstdint>

namespace vm {

// Nearest integer, a tie going to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t Round(double valor);

double Distancia(double x1, double y1, double x2, double y2);

// Direction of (x1, y1) seen from (x2, y2), in [0, 360).
double Angulo(double x1, double y1, double x2, double y2);

// The signed shortest turn from b to a, rounded; an exact half turn gives -180 when a > b and
// +180 when a < b.
int DiferenciaAngulo(double a, double b);

// The length of `cuantas` tiles of `lado` pixels, held to the int range: a damaged stage line may
// ask for hundreds of millions of them.
int TiledLength(int cuantas, int lado);

// The larger of a map's extent and an edge, rounded and held to the int range, since an object
// may reach past it.
std::int32_t GrownExtent(std::int32_t extent, double borde);

}  // namespace vm
