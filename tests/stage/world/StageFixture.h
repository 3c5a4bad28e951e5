// What the stage tests share beside the game folder they change: a listing that shows whether a
// folder was written, the sounds and error boxes a stage asked for, and the load as each program
// does it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../../support/GameFolderFixture.h"
#include "common/Md5.h"
#include "stage/StageLoad.h"
#include "stage/TMapa.h"

namespace vm::test {

// Every entry below a folder, one line each in name order: its path, kind, size, modification
// time and, for a file, the digest of its content. Two equal listings mean nothing was written.
inline std::vector<std::string> Listado(const std::string& carpeta) {
  namespace fs = std::filesystem;
  std::vector<std::string> lineas;
  for (const auto& entrada : fs::recursive_directory_iterator(carpeta)) {
    const fs::path& ruta = entrada.path();
    const bool fichero = entrada.is_regular_file();
    lineas.push_back(fs::relative(ruta, carpeta).string() + (fichero ? " file " : " folder ") +
                     (fichero ? std::to_string(entrada.file_size()) : "-") + " " +
                     std::to_string(fs::last_write_time(ruta).time_since_epoch().count()) + " " +
                     (fichero ? MD5Hex(MD5Fichero(ruta.string())) : "-"));
  }
  std::sort(lineas.begin(), lineas.end());
  return lineas;
}

// The lines of two listings that differ, "-" for the first only, "+" for the second only; empty
// when they are equal.
inline std::string Cambios(const std::vector<std::string>& antes,
                           const std::vector<std::string>& despues) {
  std::vector<std::string> quitadas, nuevas;
  std::set_difference(antes.begin(), antes.end(), despues.begin(), despues.end(),
                      std::back_inserter(quitadas));
  std::set_difference(despues.begin(), despues.end(), antes.begin(), antes.end(),
                      std::back_inserter(nuevas));
  std::string texto;
  for (const std::string& l : quitadas) texto += "-" + l + "\n";
  for (const std::string& l : nuevas) texto += "+" + l + "\n";
  return texto;
}

// Sounds and error boxes the stage asked for.
struct Registro : StageSounds, StageNotices {
  void ReproducirSonido(const std::string& nombre) override { sonidos.push_back(nombre); }
  void MostrarError(const std::string& texto) override { errores.push_back(texto); }
  std::vector<std::string> sonidos;
  std::vector<std::string> errores;
};

// Loads a stage as the game (events, then objects) or the editor does, with every effect on.
inline std::unique_ptr<TMapa> Cargar(SpriteEngine& motor, const std::string& carpeta,
                                     bool editor = false, bool sinComprobacion = false,
                                     StageServices servicios = {},
                                     const char* tipo = kVespermoorKind) {
  StageLoadOptions opciones;
  opciones.Kind = tipo;
  opciones.Mode = editor ? StageMode::Editor : StageMode::Game;
  opciones.SkipIntegrityCheck = sinComprobacion;
  opciones.Folder = carpeta;
  opciones.Services = std::move(servicios);
  return LoadStage(motor, opciones);
}

}  // namespace vm::test
