// The generator's only source of chance: a fixed-seed sequence, the same on every machine, so
// that two runs write byte-identical files.
#pragma once

#include <cstdint>

namespace vm::contenido {

class Azar {
 public:
  explicit Azar(std::uint64_t semilla) : estado_(semilla * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint32_t Siguiente() {
    // xorshift64*: fixed arithmetic, unlike the standard distributions.
    estado_ ^= estado_ >> 12;
    estado_ ^= estado_ << 25;
    estado_ ^= estado_ >> 27;
    return static_cast<std::uint32_t>((estado_ * 0x2545F4914F6CDD1Dull) >> 32);
  }
  // 0 .. n - 1.
  int Entero(int n) { return n <= 0 ? 0 : static_cast<int>(Siguiente() % static_cast<std::uint32_t>(n)); }
  // [0, 1).
  double Real() { return Siguiente() / 4294967296.0; }

 private:
  std::uint64_t estado_;
};

}  // namespace vm::contenido
