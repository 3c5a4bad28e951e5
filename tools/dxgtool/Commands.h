// The commands of dxgtool. Each returns the program's exit code (0 done, 1 failed) after saying
// on stderr what failed. Paths are UTF-8; image names are in the game's code page.
#pragma once

#include <iostream>
#include <string>

namespace vm::dxgtool {

// index.ini: one section per image in list order. The section name is the image name unless the
// section's `Name` key gives it (extract writes one when the name cannot serve as a section).
inline constexpr const char* kIndice = "index.ini";
inline constexpr const char* kNombre = "Name";
inline constexpr const char* kFichero = "File";
inline constexpr const char* kPatronAncho = "PatternWidth";
inline constexpr const char* kPatronAlto = "PatternHeight";
inline constexpr const char* kSaltoAncho = "SkipWidth";
inline constexpr const char* kSaltoAlto = "SkipHeight";
inline constexpr const char* kColorTransparente = "TransparentColor";
inline constexpr const char* kTransparente = "Transparent";

int Pack(const std::string& carpeta, const std::string& fichero);
int List(const std::string& fichero);
int Extract(const std::string& fichero, const std::string& carpeta);

inline int Fallo(const std::string& mensaje) {
  std::cerr << "dxgtool: " << mensaje << '\n';
  return 1;
}

}  // namespace vm::dxgtool
