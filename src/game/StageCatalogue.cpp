#include "game/StageCatalogue.h"

#include <algorithm>
#include <filesystem>

#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "common/SortComparisons.h"

namespace vm {

namespace fs = std::filesystem;

bool IsStageFolder(const std::string& carpeta) {
  for (const char* fichero : {"Info.ini", "mapa.pmg", "eventos.pme"}) {
    const auto ruta = FindPath(carpeta, fichero);
    std::error_code error;
    if (!ruta || !fs::is_regular_file(fs::path(*ruta), error)) return false;
  }
  return true;
}

void StageCatalogue::ListarFases(const std::string& carpetaPrograma) {
  Entradas.clear();
  enDisco_.clear();
  const auto mapas = FindPath(carpetaPrograma, "Mapas");
  if (!mapas) return;
  struct Par {
    TInfoMapa info;
    std::string enDisco;
  };
  std::vector<Par> pares;
  std::error_code error;
  for (const auto& entrada : fs::directory_iterator(fs::path(*mapas), error)) {
    if (!entrada.is_directory(error)) continue;
    const std::string ruta = entrada.path().string();
    if (!IsStageFolder(ruta)) continue;
    Par par;
    par.enDisco = Utf8ALatin1(entrada.path().filename().string());
    par.info.Carpeta = UpperLatin1(par.enDisco);
    if (const auto info = FindPath(ruta, "Info.ini")) {
      par.info.Nombre = IniFile(*info).ReadString("Datos", "Nombre", "Desconocido");
    }
    if (const auto config = FindPath(ruta, "Config.ini")) {
      par.info.Nivel =
          static_cast<std::int16_t>(std::max(1, IniFile(*config).ReadInteger("Datos", "Nivel", 1)));
    }
    pares.push_back(std::move(par));
  }
  std::stable_sort(pares.begin(), pares.end(), [](const Par& a, const Par& b) {
    const int orden = CompararMapas(a.info, b.info);
    return orden != 0 ? orden < 0 : a.info.Carpeta < b.info.Carpeta;
  });
  for (Par& par : pares) {
    Entradas.push_back(std::move(par.info));
    enDisco_.push_back(std::move(par.enDisco));
  }
}

int StageCatalogue::Indice(const std::string& carpeta) const {
  for (std::size_t i = 0; i < Entradas.size(); ++i) {
    if (EqualIgnoringCase(Entradas[i].Carpeta, carpeta)) return static_cast<int>(i);
  }
  return -1;
}

void StageCatalogue::BorrarSuperadas() {
  for (TInfoMapa& entrada : Entradas) entrada.Superada = false;
}

}  // namespace vm
