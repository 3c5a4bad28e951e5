// dxgtool pack: a folder of pictures and its index.ini into an image-list file.
#include <filesystem>
#include <optional>
#include <string_view>

#include "Commands.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/NumberText.h"
#include "common/PathResolver.h"
#include "platform/ImageList.h"

namespace vm::dxgtool {
namespace {

// The largest frame or separator size an image-list file holds.
constexpr int kMaxSize = 65535;

// RRGGBB in hexadecimal, optionally after `$`, `#` or `0x`.
std::optional<Pixel> LeerColor(std::string_view texto) {
  if (texto.starts_with('$') || texto.starts_with('#')) {
    texto.remove_prefix(1);
  } else if (texto.starts_with("0x") || texto.starts_with("0X")) {
    texto.remove_prefix(2);
  }
  if (texto.empty() || texto.size() > 6) return std::nullopt;
  Pixel color = 0;
  for (const char c : texto) {
    int digito = 0;
    if (c >= '0' && c <= '9') {
      digito = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digito = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digito = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    color = color << 4 | static_cast<Pixel>(digito);
  }
  return color | 0xFF000000u;
}

bool EsRegular(const std::string& ruta) {
  std::error_code error;
  return std::filesystem::is_regular_file(ruta, error);
}

// A picture named in the index: in the game's code page like every text of the file, or in UTF-8
// when the index was written that way by hand. Only a plain file name inside the folder counts.
std::optional<std::string> BuscarFoto(const std::string& carpeta, const std::string& nombre) {
  if (nombre.find_first_of("/\\") != std::string::npos || nombre == "." || nombre == "..") {
    return std::nullopt;
  }
  for (const std::string& candidato : {Latin1AUtf8(nombre), nombre}) {
    auto ruta = FindPath(carpeta, candidato);
    if (ruta && EsRegular(*ruta)) return ruta;
  }
  return std::nullopt;
}

class Packer {
 public:
  Packer(const IniFile& indice, std::string carpeta)
      : indice_(indice), carpeta_(std::move(carpeta)) {}

  // Fills the image from its section; on failure `error` says why.
  bool Imagen(const std::string& seccion, Image& imagen) {
    seccion_ = seccion;
    imagen.SetName(indice_.ReadString(seccion, kNombre, seccion));
    if (!Foto(imagen)) return false;
    int valor = 0;
    if (!Medida(kPatronAncho, valor)) return false;
    imagen.SetPatternWidth(valor);
    if (!Medida(kPatronAlto, valor)) return false;
    imagen.SetPatternHeight(valor);
    if (!Medida(kSaltoAncho, valor)) return false;
    imagen.SetSkipWidth(valor);
    if (!Medida(kSaltoAlto, valor)) return false;
    imagen.SetSkipHeight(valor);

    if (indice_.ValueExists(seccion, kColorTransparente)) {
      const auto color = LeerColor(indice_.ReadString(seccion, kColorTransparente, ""));
      if (!color) return Error(std::string(kColorTransparente) + " must be RRGGBB in hexadecimal");
      imagen.SetTransparentColor(*color);
    } else {
      // The game's rule: the key colour is the pixel at the bottom-left of the first frame.
      imagen.SetTransparentColor(imagen.GetPixel(0, imagen.PatternHeight() - 1));
    }
    const auto transparente = LeerEntero(indice_.ReadString(seccion, kTransparente, "1"));
    if (!transparente) return Error(std::string(kTransparente) + " must be 1 or 0");
    imagen.SetTransparent(*transparente != 0);
    return true;
  }

  const std::string& Mensaje() const { return mensaje_; }

 private:
  bool Error(const std::string& texto) {
    mensaje_ = "[" + Latin1AUtf8(seccion_) + "]: " + texto;
    return false;
  }

  // `File=` with no value stands for an image without a picture; with no `File` key at all the
  // picture is the image name with .png, .bmp or .gif.
  bool Foto(Image& imagen) {
    std::optional<std::string> ruta;
    if (indice_.ValueExists(seccion_, kFichero)) {
      const std::string nombre = indice_.ReadString(seccion_, kFichero, "");
      if (nombre.empty()) return true;
      ruta = BuscarFoto(carpeta_, nombre);
      if (!ruta) return Error("no picture file " + Latin1AUtf8(nombre) + " in the folder");
    } else {
      for (const char* extension : {".png", ".bmp", ".gif"}) {
        if (!ruta) ruta = BuscarFoto(carpeta_, imagen.Name() + extension);
      }
      if (!ruta) return Error("no File key and no picture named after the image");
    }
    if (!imagen.LoadFromFile(*ruta)) return Error(*ruta + " is not a picture that can be read");
    return true;
  }

  // A frame or separator size; absent is 0.
  bool Medida(const char* clave, int& valor) {
    valor = 0;
    if (!indice_.ValueExists(seccion_, clave)) return true;
    const auto leido = LeerEntero(indice_.ReadString(seccion_, clave, ""));
    if (!leido || *leido < 0 || *leido > kMaxSize) {
      return Error(std::string(clave) + " must be a whole number from 0 to 65535");
    }
    valor = *leido;
    return true;
  }

  const IniFile& indice_;
  std::string carpeta_;
  std::string seccion_;
  std::string mensaje_;
};

}  // namespace

int Pack(const std::string& carpeta, const std::string& fichero) {
  if (!ExisteCarpeta(carpeta)) return Fallo(carpeta + ": no such folder");
  const auto rutaIndice = FindPath(carpeta, kIndice);
  if (!rutaIndice || !EsRegular(*rutaIndice)) return Fallo(carpeta + ": no " + kIndice);
  const IniFile indice(*rutaIndice);
  Packer empaquetador(indice, carpeta);
  ImageList lista;
  for (const std::string& seccion : indice.ReadSections()) {
    if (!empaquetador.Imagen(seccion, lista.Add(seccion))) {
      return Fallo(*rutaIndice + " " + empaquetador.Mensaje());
    }
  }
  if (!lista.SaveToFile(fichero)) return Fallo(fichero + ": could not be written");
  return 0;
}

}  // namespace vm::dxgtool
