// The command line of vespermoor-sim: what to load, how many ticks of what length, the seed,
// where to place the view, which frames to write and how to answer the game's messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vm::sim {

struct SimOptions {
  std::string CarpetaJuego;  // empty: the program's own folder
  std::string Fase;          // stage folder name under Mapas, any letter case
  long Ticks = 1;
  int Ms = 15;
  std::uint64_t Semilla = 1;
  bool ConVista = false;
  std::int32_t VistaX = 0, VistaY = 0;  // the view's top-left corner in stage coordinates
  std::string CarpetaCuadros;           // empty: no frames written
  long Cada = 1;
  std::vector<std::uint16_t> Respuestas;
  bool Ayuda = false;
};

// Null on a usage error: an unknown option, a missing or malformed value, a value out of range,
// no stage, or `--every` without `--render`.
std::optional<SimOptions> LeerOpciones(const std::vector<std::string>& argumentos);

extern const char* const kUso;

}  // namespace vm::sim
