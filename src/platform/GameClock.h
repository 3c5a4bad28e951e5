// The pace of the game's tick: on every idle pass the clock is read; before the interval has
// passed the pass sleeps and gives no tick, otherwise it gives a tick of the milliseconds since
// the last one (at least 1) and counts frames for the frame rate. The editor's view timer works
// the same way. The clock and the sleep come in from outside, so tests run on a fake clock.
#pragma once

#include <cstdint>
#include <functional>

namespace vm {

class GameClock {
 public:
  using Reloj = std::function<std::uint32_t()>;       // milliseconds, wrapping at 2^32
  using Dormir = std::function<void(std::uint32_t)>;  // milliseconds

  GameClock(Reloj reloj, Dormir dormir);

  void SetInterval(std::uint32_t ms) { intervalo_ = ms; }
  std::uint32_t Interval() const { return intervalo_; }
  // The next tick is measured from now (after a pause, a load).
  void Reiniciar();

  // One idle pass: the tick's milliseconds, or 0 when it slept instead.
  std::uint32_t Paso();
  // Frames per second over the last whole second counted.
  int FrameRate() const { return fps_; }

 private:
  Reloj reloj_;
  Dormir dormir_;
  std::uint32_t intervalo_ = 0;
  std::uint32_t ultimo_;
  std::uint32_t inicioCuenta_;
  int cuadros_ = 0;
  int fps_ = 0;
};

// The game's tick takes at most 200 ms, so that a stall is not one huge step of the world.
inline std::uint32_t LimitTick(std::uint32_t ms) { return ms > 200 ? 200 : ms; }

}  // namespace vm
