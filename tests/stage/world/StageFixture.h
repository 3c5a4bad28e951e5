// A private copy of the fixture game folder (shared enemy table and pictures, stage Basico made
// by the editor, stage CASTILLO left by a Windows editor), which a test may change at will.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../common/TempFolder.h"
#include "stage/StageDigest.h"
#include "stage/TMapa.h"

namespace vm::test {

class JuegoDePrueba {
 public:
  JuegoDePrueba() {
    std::filesystem::copy(VESPERMOOR_FIXTURES "/game", carpeta_.Path(), std::filesystem::copy_options::recursive);
  }
  std::string Fase(const std::string& id) const { return carpeta_ / ("Mapas/" + id); }
  std::string Ruta(const std::string& relativa) const { return carpeta_ / relativa; }
  // Replaces a file of the game folder.
  void Escribir(const std::string& relativa, const std::string& bytes) const { carpeta_.Write(relativa, bytes); }
  std::string Leer(const std::string& relativa) const { return TempFolder::Read(carpeta_ / relativa); }
  // Stores the right digest after a change, so that only the rule under test can fail.
  void Resellar(const std::string& id) const {
    const std::string info = Fase(id) + "/Info.ini";
    std::string texto = TempFolder::Read(info);
    const auto pos = texto.find("CRC=");
    texto.replace(pos + 4, 32, CalcularCRCFase(Fase(id) + "/"));
    carpeta_.Write("Mapas/" + id + "/Info.ini", texto);
  }

 private:
  TempFolder carpeta_;
};

// Sounds and error boxes the stage asked for.
struct Registro : SonidosFase, AvisosFase {
  void ReproducirSonido(const std::string& nombre) override { sonidos.push_back(nombre); }
  void MostrarError(const std::string& texto) override { errores.push_back(texto); }
  std::vector<std::string> sonidos;
  std::vector<std::string> errores;
};

// Constructs a stage and loads it as the game (events, then objects) or the editor does.
inline std::unique_ptr<TMapa> Cargar(SpriteEngine& motor, const std::string& carpeta, bool editor = false,
                                     bool sinComprobacion = false, ServiciosFase servicios = {},
                                     const char* tipo = kTipoVespermoor) {
  auto mapa = std::make_unique<TMapa>(motor, tipo, editor, sinComprobacion, carpeta, servicios);
  mapa->AlphaActivo = true;
  mapa->DrawActivo = 1;
  if (mapa->Estado != kFaseCorrecta) return mapa;
  if (editor) {
    if (mapa->CargarObjetos()) mapa->CargarEventos();
  } else {
    if (mapa->CargarEventos()) mapa->CargarObjetos();
  }
  return mapa;
}

}  // namespace vm::test
