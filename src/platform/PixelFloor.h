// Places on the surface as pixels: actors and backgrounds keep theirs as doubles, which a stage's
// files can push beyond what an int holds.
#pragma once

#include <algorithm>
#include <cmath>

namespace vm {

// The pixel column or row of a place: its floor, held within 2^30 either way, which is still far
// beyond any surface, so a sprite sent where no int reaches draws nothing.
inline int PixelFloor(double v) {
  constexpr double kFar = 1 << 30;
  return static_cast<int>(std::floor(v > -kFar ? std::min(v, kFar) : -kFar));
}

}  // namespace vm
