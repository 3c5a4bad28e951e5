// A game folder with a stage the editor made: two pictures in its Graficos folder (a 32 x 32
// block and a 16 x 16 stone), the game's program file, the shared enemies of the fixture game.
// The day the editor stamps is fixed, so saves can be compared byte for byte.
#pragma once

#include <QColor>
#include <QImage>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "../support/GameFolderFixture.h"
#include "editor/EditorDocument.h"
#include "editor/StageCommands.h"

namespace vm::test {

inline constexpr std::int32_t kFixedDay = 46000;

inline void WritePicture(const std::string& ruta, int ancho, int alto, QColor color) {
  QImage imagen(ancho, alto, QImage::Format_RGB32);
  imagen.fill(color);
  // The transparent colour is the bottom-left pixel of a frame.
  imagen.setPixelColor(0, alto - 1, QColor(255, 0, 255));
  imagen.save(QString::fromStdString(ruta), "BMP");
}

class EditorStage {
 public:
  explicit EditorStage(std::string id = "Prueba") : id_(std::move(id)) {
    juego_.Write("vespermoor", "#!/bin/sh\n");
    CreateStageFolder(Carpeta(), id_);
    WritePicture(juego_.Ruta("Mapas/" + id_ + "/Graficos/bloque.bmp"), 32, 32, QColor(90, 60, 30));
    WritePicture(juego_.Ruta("Mapas/" + id_ + "/Graficos/piedra.bmp"), 16, 16,
                 QColor(120, 120, 120));
    // Saved once, empty, as the editor leaves a new stage: now it is listed and opens checked.
    EditorDocument doc(kVespermoorKind, Carpeta(), Servicios());
    if (doc.Open(id_, true) != kFaseCorrecta || !doc.Save().Ok)
      throw std::runtime_error("the test stage could not be made");
  }

  // The game folder, ending in '/'.
  std::string Carpeta() const { return juego_.Ruta(""); }
  std::string Fase() const { return juego_.Fase(id_) + "/"; }
  const std::string& Id() const { return id_; }
  GameFolderFixture& Juego() { return juego_; }

  static StageServices Servicios() {
    StageServices s;
    s.Today = [] { return static_cast<TDateTime>(kFixedDay); };
    return s;
  }

  // The stage's files as they are on disk now.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> f;
    for (const char* n :
         {"mapa.pmg", "eventos.pme", "Config.ini", "Info.ini", "Enemigos.ini", "Graficos.ini"})
      f[n] =
          std::filesystem::is_directory(Fase() + n) ? "(a folder)" : TempFolder::Read(Fase() + n);
    return f;
  }

 private:
  GameFolderFixture juego_;
  std::string id_;
};

inline std::map<std::string, std::string> AsMap(const std::vector<TMapa::SavedFile>& ficheros) {
  std::map<std::string, std::string> f;
  for (const auto& x : ficheros) f[x.Nombre] = x.Bytes;
  return f;
}

}  // namespace vm::test
