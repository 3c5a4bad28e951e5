// The one source of chance of a run: a seeded sequence with fixed arithmetic, so that the same
// seed gives the same game on every machine (the simulator and replays rely on it).
#pragma once

#include <cstdint>

namespace vm {

class Random {
 public:
  explicit Random(std::uint64_t semilla = 1) { Sembrar(semilla); }
  void Sembrar(std::uint64_t semilla) { estado_ = semilla * 0x9E3779B97F4A7C15ull + 1; }

  std::uint32_t Siguiente() {
    // xorshift64*: fixed arithmetic, unlike the standard distributions.
    estado_ ^= estado_ >> 12;
    estado_ ^= estado_ << 25;
    estado_ ^= estado_ >> 27;
    return static_cast<std::uint32_t>((estado_ * 0x2545F4914F6CDD1Dull) >> 32);
  }
  // 0 .. n - 1; 0 when n is not positive.
  int Entero(int n) {
    return n <= 0 ? 0 : static_cast<int>(Siguiente() % static_cast<std::uint32_t>(n));
  }
  // [0, 1).
  double Real() { return Siguiente() / 4294967296.0; }

 private:
  std::uint64_t estado_ = 1;
};

}  // namespace vm
