// The stage catalogue: every folder under `Mapas` that holds a complete stage, sorted by level and
// name. So far an entry holds what the game flow reads (folder, name, level, cleared mark); the
// stage selection adds its pictures and details.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vm {

struct TInfoMapa {
  std::string Carpeta;  // the folder's name, upper case
  std::string Nombre = "Desconocido";
  std::int16_t Nivel = 1;
  bool Superada = false;
};

class StageCatalogue {
 public:
  // Lists the stage folders of `Mapas` below the program folder (folders holding Info.ini,
  // mapa.pmg and eventos.pme, found whatever their case).
  void ListarFases(const std::string& carpetaPrograma);
  // Position of a folder name (compared without regard to case); -1 when absent.
  int Indice(const std::string& carpeta) const;
  // The folder as it is on disk for entry `indice`.
  const std::string& CarpetaEnDisco(int indice) const { return enDisco_.at(indice); }
  void BorrarSuperadas();

  std::vector<TInfoMapa> Entradas;

 private:
  std::vector<std::string> enDisco_;  // parallel to Entradas
};

// Whether a stage folder holds the three files a stage needs.
bool IsStageFolder(const std::string& carpeta);

}  // namespace vm
