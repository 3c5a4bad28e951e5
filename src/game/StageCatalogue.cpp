#include "game/StageCatalogue.h"

#include <algorithm>

#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "common/SortComparisons.h"
#include "stage/StageDigest.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

// Every file an entry is read from; the digest covers all but the first. The preview's stamp
// follows them.
constexpr std::array<const char*, 6> kFicheros = {"Info.ini",    "Config.ini",   "mapa.pmg",
                                                  "eventos.pme", "Enemigos.ini", "Graficos.ini"};
constexpr std::size_t kPrimeroDelDigest = 1;
constexpr std::size_t kSelloPreview = kFicheros.size();

FileStamp Sello(const std::optional<std::string>& ruta) {
  FileStamp sello;
  if (!ruta) return sello;
  std::error_code error;
  const fs::path camino(*ruta);
  const auto tamanyo = fs::file_size(camino, error);
  if (error) return sello;
  const auto hora = fs::last_write_time(camino, error);
  if (error) return sello;
  sello.Existe = true;
  sello.Tamanyo = tamanyo;
  sello.Hora = hora;
  return sello;
}

// The preview shown for a stage: its own picture, else a copy of the default one.
std::shared_ptr<const Image> CargarPreview(const std::string& ruta, const Image* defecto) {
  auto imagen = std::make_shared<Image>();
  if (ruta.empty() || !imagen->LoadFromFile(ruta)) {
    imagen = std::make_shared<Image>();
    if (defecto != nullptr) imagen->Assign(*defecto);
  }
  imagen->SetPatternWidth(StageCatalogue::kPreviewWidth);
  imagen->SetPatternHeight(StageCatalogue::kPreviewHeight);
  imagen->SetSkipWidth(0);
  imagen->SetSkipHeight(0);
  imagen->SetTransparent(false);
  return imagen;
}

}  // namespace

bool IsStageFolder(const std::string& carpeta) {
  for (const char* fichero : {"Info.ini", "mapa.pmg", "eventos.pme"}) {
    const auto ruta = FindPath(carpeta, fichero);
    std::error_code error;
    if (!ruta || !fs::is_regular_file(fs::path(*ruta), error)) return false;
  }
  return true;
}

std::string PreviewPath(const std::string& carpeta, const std::string& preview) {
  // The key names a picture beside the stage's files; a path could point anywhere on the disk.
  if (preview.empty() || preview == "." || preview == ".." ||
      preview.find_first_of("/\\:") != std::string::npos) {
    return {};
  }
  const auto ruta = FindPath(carpeta, Latin1AUtf8(preview));
  std::error_code error;
  if (!ruta || !fs::is_regular_file(fs::path(*ruta), error)) return {};
  return *ruta;
}

void StageCatalogue::ListarFases(const std::string& carpetaPrograma, const ScanOptions& opciones) {
  Entradas.clear();
  enDisco_.clear();
  previews_.clear();
  digestsComputed_ = 0;
  const auto mapas = FindPath(carpetaPrograma, "Mapas");
  if (!mapas) {
    known_.clear();
    return;
  }
  struct Par {
    TInfoMapa info;
    std::string enDisco;
    std::shared_ptr<const Image> preview;
  };
  std::vector<Par> pares;
  std::map<std::string, Known> vistos;
  std::error_code error;
  for (const auto& entrada : fs::directory_iterator(fs::path(*mapas), error)) {
    if (!entrada.is_directory(error)) continue;
    const std::string ruta = entrada.path().string();
    if (!IsStageFolder(ruta)) continue;

    std::array<std::optional<std::string>, kFicheros.size()> rutas;
    Known nuevo;
    for (std::size_t i = 0; i < kFicheros.size(); ++i) {
      rutas[i] = FindPath(ruta, kFicheros[i]);
      nuevo.Sellos[i] = Sello(rutas[i]);
    }
    const auto anterior = known_.find(ruta);
    const bool ficherosIguales =
        anterior != known_.end() &&
        std::equal(nuevo.Sellos.begin(), nuevo.Sellos.begin() + kSelloPreview,
                   anterior->second.Sellos.begin());

    if (ficherosIguales) {
      nuevo.Info = anterior->second.Info;
      nuevo.FechaDefecto = anterior->second.FechaDefecto;
      nuevo.PreviewPath = anterior->second.PreviewPath;
    } else {
      TInfoMapa& info = nuevo.Info;
      if (rutas[0]) {
        const IniFile ini(*rutas[0]);
        info.Nombre = ini.ReadString("Datos", "Nombre", info.Nombre);
        info.Autor = ini.ReadString("Autor", "Nombre", info.Autor);
        info.Observaciones = ini.ReadString("Info", "Observaciones", info.Observaciones);
        nuevo.FechaDefecto = !ini.ValueExists("Datos", "FechaActualizacion");
        info.Fecha = ini.ReadInteger("Datos", "FechaActualizacion", 0);
        nuevo.PreviewPath = PreviewPath(ruta, ini.ReadString("Datos", "Preview", ""));
      }
      if (rutas[1]) {
        const IniFile ini(*rutas[1]);
        info.Version = ini.ReadString("Datos", "Version", info.Version);
        info.Nivel =
            static_cast<std::int16_t>(std::clamp(ini.ReadInteger("Datos", "Nivel", 1), 1, 32767));
      }
      // The digest is the costly part: only files that changed are read again.
      const bool digestoIgual =
          anterior != known_.end() &&
          std::equal(nuevo.Sellos.begin() + kPrimeroDelDigest, nuevo.Sellos.begin() + kSelloPreview,
                     anterior->second.Sellos.begin() + kPrimeroDelDigest);
      if (digestoIgual) {
        info.Digest = anterior->second.Info.Digest;
      } else {
        info.Digest = ComputeStageCRC(ruta);
        ++digestsComputed_;
      }
    }
    if (nuevo.FechaDefecto) nuevo.Info.Fecha = opciones.Hoy;
    nuevo.Info.Superada = false;

    nuevo.Sellos[kSelloPreview] =
        nuevo.PreviewPath.empty() ? FileStamp{} : Sello(nuevo.PreviewPath);
    if (anterior != known_.end() && anterior->second.PreviewPath == nuevo.PreviewPath &&
        anterior->second.Sellos[kSelloPreview] == nuevo.Sellos[kSelloPreview] &&
        anterior->second.Preview) {
      nuevo.Preview = anterior->second.Preview;
    } else {
      nuevo.Preview = CargarPreview(nuevo.PreviewPath, opciones.PreviewDefecto);
    }

    Par par;
    par.enDisco = Utf8ALatin1(entrada.path().filename().string());
    nuevo.Info.Carpeta = UpperLatin1(par.enDisco);
    par.info = nuevo.Info;
    par.preview = nuevo.Preview;
    pares.push_back(std::move(par));
    vistos[ruta] = std::move(nuevo);
  }
  // Folders gone since the last scan are forgotten.
  known_ = std::move(vistos);

  std::stable_sort(pares.begin(), pares.end(), [](const Par& a, const Par& b) {
    const int orden = CompararMapas(a.info, b.info);
    return orden != 0 ? orden < 0 : a.info.Carpeta < b.info.Carpeta;
  });
  for (Par& par : pares) {
    Entradas.push_back(std::move(par.info));
    enDisco_.push_back(std::move(par.enDisco));
    previews_.push_back(std::move(par.preview));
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
