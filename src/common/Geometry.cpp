/*
 * Numeric helpers for rounding, distances, angles in degrees and integer extents that must not
 * overflow.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vm {

std::int64_t Round(double valor) {
  const double entero = std::floor(valor);
  const double resto = valor - entero;
  auto resultado = static_cast<std::int64_t>(entero);
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -0.5 gives 0.
  if (resto > 0.5 || (resto == 0.5 && (resultado & 1) != 0)) ++resultado;
  return resultado;
}

double Distancia(double x1, double y1, double x2, double y2) {
  return std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
}

double Angulo(double x1, double y1, double x2, double y2) {
  double grados = std::atan2(y1 - y2, x1 - x2) * 57.295779513082320877;
  if (grados < 0) grados += 360;
  // Adding 360 to a tiny negative angle can round to exactly 360, which is folded back to 0.
  if (grados == 360) grados = 0;
  return grados;
}

int DiferenciaAngulo(double a, double b) {
  const double d = a - b;
  if (a == b) return 0;
  // The shorter way round wins: a=350, b=10 gives -20. At exactly 180 apart the wrapped value is
  // chosen.
  const double alternativa = a > b ? d - 360 : d + 360;
  const double elegida = std::fabs(d) < std::fabs(alternativa) ? d : alternativa;
  return static_cast<int>(Round(elegida));
}

int TiledLength(int cuantas, int lado) {
  const std::int64_t largo = static_cast<std::int64_t>(cuantas) * lado;
  return static_cast<int>(std::clamp<std::int64_t>(largo, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

std::int32_t GrownExtent(std::int32_t extent, double borde) {
  // Below the extent, or NaN: an integer extent already covers its rounding.
  if (!(borde > extent)) return extent;
  const double tope = std::numeric_limits<std::int32_t>::max();
  // Clamping before rounding keeps huge or infinite edges inside int32. The max keeps a
  // rounded-down edge from shrinking the extent: extent 10 with edge 10.4 stays 10, and with 10.6
  // it becomes 11.
  return static_cast<std::int32_t>(std::max<std::int64_t>(extent, Round(std::min(borde, tope))));
}

}  // namespace vm
