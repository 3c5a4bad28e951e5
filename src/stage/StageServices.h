// What the stage model asks of the program around it: sounds (the game) and error messages (the
// editor). The tools and tests leave them empty.
#pragma once

#include <string>

namespace vm {

class SonidosFase {
 public:
  virtual ~SonidosFase() = default;
  virtual void ReproducirSonido(const std::string& nombre) = 0;
};

class AvisosFase {
 public:
  virtual ~AvisosFase() = default;
  // An error box with one OK button.
  virtual void MostrarError(const std::string& texto) = 0;
};

struct ServiciosFase {
  SonidosFase* Sonidos = nullptr;
  AvisosFase* Avisos = nullptr;
  // The program's own folder: the editor keeps its Temp folder there.
  std::string CarpetaPrograma;
};

}  // namespace vm
