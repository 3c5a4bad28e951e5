/*
 * Paso either sleeps out the rest of the interval or returns the elapsed time and counts a frame;
 * the count becomes a rate after each span over 999 ms.
 */
#include "platform/GameClock.h"

#include <algorithm>

#include "common/Geometry.h"

namespace vm {

GameClock::GameClock(Reloj reloj, Dormir dormir)
    : reloj_(std::move(reloj)), dormir_(std::move(dormir)) {
  ultimo_ = inicioCuenta_ = reloj_();
}

void GameClock::Reiniciar() { ultimo_ = reloj_(); }

std::uint32_t GameClock::Paso() {
  const std::uint32_t ahora = reloj_();
  const std::uint32_t e = ahora - ultimo_;  // unsigned: right across the clock's wrap
  if (e < intervalo_) {
    // With an interval of 16 and 10 ms gone it sleeps 6; at 0 ms gone it sleeps 15.
    dormir_(intervalo_ - std::max<std::uint32_t>(1, e));
    return 0;
  }
  ++cuadros_;
  const std::uint32_t transcurrido = ahora - inicioCuenta_;
  if (transcurrido > 999) {
    // For example, 60 frames over 1004 ms gives 60.
    fps_ = static_cast<int>(Round(cuadros_ * 1000.0 / transcurrido));
    cuadros_ = 0;
    inicioCuenta_ = ahora;
  }
  ultimo_ = ahora;
  return std::max<std::uint32_t>(1, e);
}

}  // namespace vm
