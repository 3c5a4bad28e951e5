/*
 * Assembles the whole WAV in memory, a 44-byte header followed by the samples, all little-endian,
 * then writes it in one call. A failed open or write shows up on the stream and is thrown.
 */
#include "audio/WavFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace vm::contenido {

namespace {

// Low byte first, as RIFF requires.
void Poner16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

void Poner32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

// Scales by 32767 and clamps symmetrically, so -32768 is never produced. For example, 0.5 gives
// 16383.5, which rounds to 16384.
short MuestraPcm(float v) {
  const long x = std::lround(static_cast<double>(v) * 32767.0);
  return static_cast<short>(x > 32767 ? 32767 : (x < -32767 ? -32767 : x));
}

void GuardarWav(const std::string& ruta, const Muestras& m) {
  const std::uint32_t datos = static_cast<std::uint32_t>(m.size() * 2);
  std::string s;
  s.reserve(44 + datos);
  s += "RIFF";
  // The RIFF size counts everything after its own 8-byte id and size field: 36 header bytes plus
  // the data.
  Poner32(s, 36 + datos);
  s += "WAVEfmt ";
  Poner32(s, 16);
  Poner16(s, 1);  // PCM
  Poner16(s, 1);  // mono
  Poner32(s, kMuestrasPorSegundo);
  // Byte rate and block align assume 2 bytes per mono 16-bit sample.
  Poner32(s, kMuestrasPorSegundo * 2);
  Poner16(s, 2);
  Poner16(s, 16);
  s += "data";
  Poner32(s, datos);
  // Casting the short to uint16 keeps its two's-complement bits.
  for (float v : m) Poner16(s, static_cast<std::uint16_t>(MuestraPcm(v)));
  std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
  salida.write(s.data(), static_cast<std::streamsize>(s.size()));
  if (!salida) throw std::runtime_error("cannot write " + ruta);
}

}  // namespace vm::contenido
