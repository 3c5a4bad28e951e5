// dxgtool extract: an image-list file into a folder of PNG pictures and an index.ini that pack
// turns back into the same list.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "Commands.h"
#include "SafeFileName.h"
#include "common/AtomicFile.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/Latin1.h"
#include "platform/ImageList.h"

namespace vm::dxgtool {
namespace {

bool TieneControles(const std::string& texto) {
  return std::any_of(texto.begin(), texto.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// A name the INI parser reads back unchanged as a section name.
bool SirveDeSeccion(const std::string& nombre) {
  return !nombre.empty() && !TieneControles(nombre) &&
         nombre.find_first_of("[]") == std::string::npos && nombre.front() != ' ' &&
         nombre.back() != ' ';
}

// Section names in list order: the image's own name where it can serve, first come first served
// when two names differ only in case; "Image<n>" otherwise, with the name in a `Name` key.
std::vector<std::string> NombresDeSeccion(const ImageList& lista) {
  std::vector<std::string> secciones(static_cast<std::size_t>(lista.Count()));
  std::vector<std::string> usadas;
  const auto usada = [&usadas](const std::string& nombre) {
    return std::any_of(usadas.begin(), usadas.end(),
                       [&nombre](const std::string& u) { return EqualIgnoringCase(u, nombre); });
  };
  for (int i = 0; i < lista.Count(); ++i) {
    const std::string& nombre = lista[i].Name();
    if (SirveDeSeccion(nombre) && !usada(nombre)) {
      secciones[static_cast<std::size_t>(i)] = nombre;
      usadas.push_back(nombre);
    }
  }
  for (int i = 0; i < lista.Count(); ++i) {
    std::string& seccion = secciones[static_cast<std::size_t>(i)];
    if (!seccion.empty()) continue;
    const std::string base = "Image" + std::to_string(i);
    seccion = base;
    for (int n = 2; usada(seccion); ++n) seccion = base + "_" + std::to_string(n);
    usadas.push_back(seccion);
  }
  return secciones;
}

char Hex(unsigned v) { return "0123456789ABCDEF"[v & 0xF]; }

std::string ColorHex(Pixel color) {
  std::string texto(6, '0');
  for (int i = 0; i < 6; ++i) texto[static_cast<std::size_t>(i)] = Hex(color >> (20 - 4 * i));
  return texto;
}

}  // namespace

int Extract(const std::string& fichero, const std::string& carpeta) {
  ImageList lista;
  if (!lista.LoadFromFile(fichero)) {
    return Fallo(fichero + ": not a readable image list (missing, truncated or damaged)");
  }
  for (int i = 0; i < lista.Count(); ++i) {
    if (TieneControles(lista[i].Name())) {
      return Fallo("image " + std::to_string(i) +
                   ": its name holds control characters, which index.ini cannot keep");
    }
  }
  CrearCarpetas(carpeta);
  if (!ExisteCarpeta(carpeta)) return Fallo(carpeta + ": the folder could not be created");

  const std::string rutaIndice = IncluirBarra(carpeta) + kIndice;
  std::error_code error;
  std::filesystem::remove(rutaIndice, error);  // a fresh index, not one merged with an old one
  IniFile indice(rutaIndice);
  const std::vector<std::string> secciones = NombresDeSeccion(lista);
  UniqueFileNames nombres;
  for (int i = 0; i < lista.Count(); ++i) {
    const Image& imagen = lista[i];
    const std::string& seccion = secciones[static_cast<std::size_t>(i)];
    if (seccion != imagen.Name()) indice.WriteString(seccion, kNombre, "\"" + imagen.Name() + "\"");
    std::string foto;
    if (!imagen.Empty()) {
      foto = nombres.Next(imagen.Name());
      const std::string ruta = IncluirBarra(carpeta) + Latin1AUtf8(foto);
      // The picture's own PNG, so that pack puts the very same bytes back in the list.
      const std::string png = imagen.ToPng();
      if (png.empty() || !WriteFileAtomically(ruta, png)) {
        return Fallo(ruta + ": could not be written");
      }
    }
    indice.WriteString(seccion, kFichero, foto);
    indice.WriteInteger(seccion, kPatronAncho, imagen.PatternWidth());
    indice.WriteInteger(seccion, kPatronAlto, imagen.PatternHeight());
    indice.WriteInteger(seccion, kSaltoAncho, imagen.SkipWidth());
    indice.WriteInteger(seccion, kSaltoAlto, imagen.SkipHeight());
    indice.WriteString(seccion, kColorTransparente, ColorHex(imagen.TransparentColor()));
    indice.WriteBool(seccion, kTransparente, imagen.Transparent());
  }
  if (!indice.UpdateFile()) return Fallo(rutaIndice + ": could not be written");
  return 0;
}

}  // namespace vm::dxgtool
