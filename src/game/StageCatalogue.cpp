#include "game/StageCatalogue.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>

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
constexpr std::size_t kInfo = 0;
constexpr std::size_t kConfig = 1;
constexpr std::size_t kMapa = 2;
constexpr std::size_t kEventos = 3;
constexpr std::size_t kPrimeroDelDigest = 1;
constexpr std::size_t kSelloPreview = kFicheros.size();

FileStamp Sello(const std::string& ruta) {
  FileStamp sello;
  struct stat info {};
  if (ruta.empty() || ::stat(ruta.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return sello;
  sello.Existe = true;
  sello.Tamanyo = static_cast<std::int64_t>(info.st_size);
  sello.Nanosegundos =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  return sello;
}

// The names of one folder, listed once: each file found as the game finds it (its exact name,
// else the first name in byte order that differs only in letter case).
class FolderNames {
 public:
  explicit FolderNames(const std::string& carpeta) : carpeta_(carpeta) {
    DIR* dir = ::opendir(carpeta.c_str());
    if (dir == nullptr) return;
    while (const dirent* entrada = ::readdir(dir)) {
      const std::string nombre = entrada->d_name;
      if (nombre == "." || nombre == "..") continue;
      nombres_.push_back(nombre);
      const std::string clave = UpperLatin1(Utf8ALatin1(nombre));
      auto& elegido = porClave_[clave];
      if (elegido.empty() || nombre < elegido) elegido = nombre;
    }
    ::closedir(dir);
  }
  // The path of `nombre` (ASCII) in the folder; empty when there is none.
  std::string Ruta(const std::string& nombre) const {
    if (std::find(nombres_.begin(), nombres_.end(), nombre) != nombres_.end())
      return carpeta_ + "/" + nombre;
    const auto hallado = porClave_.find(UpperLatin1(nombre));
    return hallado == porClave_.end() ? std::string() : carpeta_ + "/" + hallado->second;
  }

 private:
  std::string carpeta_;
  std::vector<std::string> nombres_;
  std::map<std::string, std::string> porClave_;
};

}  // namespace

std::optional<std::string> FindStageFolder(const std::vector<std::string>& raices,
                                           const std::string& nombre) {
  for (const std::string& raiz : raices) {
    const auto carpeta = FindPath(raiz, "Mapas/" + nombre);
    if (carpeta && IsStageFolder(*carpeta)) return carpeta;
  }
  return std::nullopt;
}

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
  ListarFases(std::vector<std::string>{carpetaPrograma}, opciones);
}

void StageCatalogue::ListarFases(const std::vector<std::string>& raices,
                                 const ScanOptions& opciones) {
  Entradas.clear();
  enDisco_.clear();
  previews_.clear();
  digestsComputed_ = 0;
  // The folders of every root's Mapas, but those a stage of an earlier root hides.
  std::vector<fs::directory_entry> carpetas;
  std::set<std::string> tomadas;  // upper case
  for (const std::string& raiz : raices) {
    const auto mapas = FindPath(raiz, "Mapas");
    if (!mapas) continue;
    std::vector<std::string> fases;
    std::error_code error;
    for (const auto& entrada : fs::directory_iterator(fs::path(*mapas), error)) {
      const std::string nombre = UpperLatin1(Utf8ALatin1(entrada.path().filename().string()));
      if (tomadas.count(nombre) != 0) continue;
      carpetas.push_back(entrada);
      if (IsStageFolder(entrada.path().string())) fases.push_back(nombre);
    }
    tomadas.insert(fases.begin(), fases.end());
  }
  struct Par {
    TInfoMapa info;
    std::string enDisco;
    std::shared_ptr<const PreviewSlot> preview;
  };
  std::vector<Par> pares;
  std::map<std::string, Known> vistos;
  std::error_code error;
  for (const auto& entrada : carpetas) {
    if (!entrada.is_directory(error)) continue;
    const std::string ruta = entrada.path().string();
    const FolderNames nombres(ruta);
    std::array<std::string, kFicheros.size()> rutas;
    Known nuevo;
    for (std::size_t i = 0; i < kFicheros.size(); ++i) {
      rutas[i] = nombres.Ruta(kFicheros[i]);
      nuevo.Sellos[i] = Sello(rutas[i]);
    }
    // A stage needs Info.ini, mapa.pmg and eventos.pme.
    if (!nuevo.Sellos[kInfo].Existe || !nuevo.Sellos[kMapa].Existe ||
        !nuevo.Sellos[kEventos].Existe) {
      continue;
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
      if (!rutas[kInfo].empty()) {
        const IniFile ini(rutas[kInfo]);
        info.Nombre = ini.ReadString("Datos", "Nombre", info.Nombre);
        info.Autor = ini.ReadString("Autor", "Nombre", info.Autor);
        info.Observaciones = ini.ReadString("Info", "Observaciones", info.Observaciones);
        nuevo.FechaDefecto = !ini.ValueExists("Datos", "FechaActualizacion");
        info.Fecha = ini.ReadInteger("Datos", "FechaActualizacion", 0);
        nuevo.PreviewPath = PreviewPath(ruta, ini.ReadString("Datos", "Preview", ""));
      }
      if (!rutas[kConfig].empty()) {
        const IniFile ini(rutas[kConfig]);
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
      nuevo.Preview =
          std::make_shared<const PreviewSlot>(nuevo.PreviewPath, opciones.PreviewDefecto);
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

const Image& StageCatalogue::PreviewSlot::Imagen() const {
  if (imagen_) return *imagen_;
  imagen_ = std::make_unique<vm::Image>();
  if (ruta_.empty() || !imagen_->LoadFromFile(ruta_)) {
    imagen_ = std::make_unique<vm::Image>();
    if (defecto_ != nullptr) imagen_->Assign(*defecto_);
  }
  imagen_->SetPatternWidth(kPreviewWidth);
  imagen_->SetPatternHeight(kPreviewHeight);
  imagen_->SetSkipWidth(0);
  imagen_->SetSkipHeight(0);
  imagen_->SetTransparent(false);
  return *imagen_;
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
