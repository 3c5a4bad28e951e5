// The enemy pictures and the tables of ordinary enemies, bosses and bases: shared values first,
// then the stage's per-variant overrides.
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "stage/TMapa.h"

namespace vm {
namespace {

// The loop in FillTable stops below this bound, so the highest number read is 98.
constexpr int kMaxNumbers = 99;  // room for numbers 01..98; index 0 unused
const char* const kVariants[4] = {"A", "B", "C", "D"};

// Pads to two digits: 7 gives "07" and 123 stays "123". The 16-byte buffer holds any int.
std::string TwoDigits(int n) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d", n);
  return texto;
}

// A key read from the shared section with its default, then from the stage's variant section
// with the shared value as default.
class Lector {
 public:
  // Pairs a shared section such as "Enemy07" with a stage section such as "Enemy07B". Both files
  // stay owned by the caller and must outlive the reader.
  Lector(const IniFile& comun, const IniFile& fase, std::string seccionComun,
         std::string seccionFase)
      : comun_(comun), fase_(fase), sc_(std::move(seccionComun)), sf_(std::move(seccionFase)) {}
  // The stage wins, and the shared value is only its fallback. If the shared file sets NHits=3 and
  // the stage section lacks it, the result is 3. If the stage section says 5, the result is 5.
  int Entero(const std::string& clave, int defecto) const {
    return fase_.ReadInteger(sf_, clave, comun_.ReadInteger(sc_, clave, defecto));
  }
  bool Logico(const std::string& clave, bool defecto) const {
    return fase_.ReadBool(sf_, clave, comun_.ReadBool(sc_, clave, defecto));
  }
  // Missing in both files gives an empty string. Callers treat that as "no picture".
  std::string Texto(const std::string& clave) const {
    return fase_.ReadString(sf_, clave, comun_.ReadString(sc_, clave, ""));
  }
  // Stage sections only.
  std::string TextoDeFase(const std::string& clave) const {
    // The shared file is ignored here, so only the stage can name the body's picture file.
    return fase_.ReadString(sf_, clave, "");
  }

 private:
  const IniFile& comun_;
  const IniFile& fase_;
  std::string sc_, sf_;
};

// Fills a table for every number NN from 01 while the shared file has the class section.
template <class Tabla, class Leer>
void FillTable(Tabla& tabla, const IniFile& comun, const IniFile& fase, const std::string& prefijo,
               Leer leer) {
  // Rows are added as their sections are found: most stages use a few of the 98 numbers, and
  // every stage load builds the three tables.
  tabla.assign(1, {});
  // Index 0 is a placeholder, so number n lands at index n. The walk ends at the first missing
  // shared section: with Boss_01, Boss_02 and Boss_04 present, Boss_04 is never read. A number
  // found only in the stage file gets no row.
  for (int n = 1; n < kMaxNumbers && comun.SectionExists(prefijo + TwoDigits(n)); ++n) {
    auto& fila = tabla.emplace_back();
    for (int v = 0; v < 4; ++v) {
      const Lector lector(comun, fase, prefijo + TwoDigits(n),
                          prefijo + TwoDigits(n) + kVariants[v]);
      leer(fila[v], lector);
      // Reset after every read, so a reloaded table prepares its images again on first use.
      fila[v].Cargado = false;
    }
  }
}

// The frame keys of a picture, named prefijo + key + sufijo ("FramesH", "Bos2FramesH",
// "FramesH3").
void LeerCuadros(PictureCut& corte, const Lector& l, const std::string& prefijo,
                 const std::string& sufijo) {
  // Defaults give one frame in each direction and no separator.
  corte.FramesH = l.Entero(prefijo + "FramesH" + sufijo, 1);
  corte.FramesV = l.Entero(prefijo + "FramesV" + sufijo, 1);
  corte.SeparadorSprite = l.Entero(prefijo + "SeparadorSprite" + sufijo, 0);
}

// The body's picture (its file named by the stage alone) with its animation, and its hits.
template <class Info>
void ReadShared(Info& info, const Lector& l) {
  PictureCut& cuerpo = info.Picture;
  // Empty when the stage names no file. PrepararGraficosEnemigo then copies an existing image
  // instead of loading one.
  cuerpo.Grafico = l.TextoDeFase("Grafico");
  LeerCuadros(cuerpo, l, "", "");
  cuerpo.FreeFrames = l.Logico("FreeFrames", true);
  cuerpo.AnimSpeed = l.Entero("AnimSpeed", 1);
  cuerpo.Animado = l.Logico("Animado", true);
  info.NHits = l.Entero("NHits", 1);
}

// The defaults make the collision rectangle the whole 640x480 picture area.
template <class Info>
void ReadCollision(Info& info, const Lector& l) {
  info.ColisionX1 = l.Entero("ColisionX1", 0);
  info.ColisionY1 = l.Entero("ColisionY1", 0);
  info.ColisionX2 = l.Entero("ColisionX2", 640);
  info.ColisionY2 = l.Entero("ColisionY2", 480);
}

// Part k goes to slot k-2. Keys read like "Bos2Enabled", "Bos2Gfx" and "Bos2FramesH". Unlike the
// body, a part's picture may be named by either file.
void ReadParts(TGfxAux& partes, const Lector& l, const std::string& prefijo) {
  for (int k = 2; k <= 6; ++k) {
    TInfoGfxAux& parte = partes[static_cast<std::size_t>(k - 2)];
    const std::string p = prefijo + std::to_string(k);
    parte.Activo = l.Logico(p + "Enabled", false);
    parte.Picture.Grafico = l.Texto(p + "Gfx");
    LeerCuadros(parte.Picture, l, p, "");
  }
}

// Every key falls back to the same number the TInfoBoss field starts with, so a boss missing from
// both files matches a fresh one.
void LeerBoss(TInfoBoss& b, const Lector& l) {
  ReadShared(b, l);
  b.Laser1Width = l.Entero("Laser1Width", 162);
  b.Laser1Height = l.Entero("Laser1Height", 59);
  b.Laser1Delay = l.Entero("Laser1Delay", 500);
  b.Laser1Speed = l.Entero("Laser1Speed", 50);
  b.Laser1Power = l.Entero("Laser1Power", 10);
  b.Laser2Width = l.Entero("Laser2Width", 75);
  b.Laser2Height = l.Entero("Laser2Height", 12);
  b.Laser2Delay = l.Entero("Laser2Delay", 500);
  b.Laser2Speed = l.Entero("Laser2Speed", 35);
  b.Laser2Power = l.Entero("Laser2Power", 5);
  b.Laser3Delay = l.Entero("Laser3Delay", 500);
  b.Laser3Speed = l.Entero("Laser3Speed", 35);
  b.Laser3Power = l.Entero("Laser3Power", 5);
  b.NormalShoot = l.Logico("NormalShoot", false);
  b.NormalShootX = l.Entero("NormalShootX", 0);
  b.NormalShootY = l.Entero("NormalShootY", 0);
  ReadCollision(b, l);
  // Core keys carry the core number as a suffix: "Core3", "XCore3", "GfxCore3", and frames
  // "FramesH3".
  for (int i = 1; i <= 5; ++i) {
    TInfoCore& core = b.Cores[static_cast<std::size_t>(i - 1)];
    const std::string k = std::to_string(i);
    core.Activo = l.Logico("Core" + k, false);
    core.X = l.Entero("XCore" + k, 0);
    core.Y = l.Entero("YCore" + k, 0);
    core.Picture.Grafico = l.Texto("GfxCore" + k);
    LeerCuadros(core.Picture, l, "", k);
  }
  // Laser keys use two digits: "Laser01", "XLaser01", "LaserType01".
  for (int j = 1; j <= 10; ++j) {
    TInfoLaser& laser = b.Lasers[static_cast<std::size_t>(j - 1)];
    const std::string jj = TwoDigits(j);
    laser.Activo = l.Logico("Laser" + jj, false);
    laser.X = l.Entero("XLaser" + jj, 0);
    laser.Y = l.Entero("YLaser" + jj, 0);
    // The laser type is narrowed to the 16-bit field.
    laser.Tipo = static_cast<std::int16_t>(l.Entero("LaserType" + jj, 1));
  }
  ReadParts(b.Partes, l, "Bos");
}

// Bases share the body, hits and collision reading with bosses. Their shooting point defaults to
// (25, 25).
void LeerBase(TInfoBase& b, const Lector& l) {
  ReadShared(b, l);
  ReadCollision(b, l);
  b.XDisparo = l.Entero("XDisparo", 25);
  b.YDisparo = l.Entero("YDisparo", 25);
  b.NormalShoot = l.Logico("NormalShoot", false);
  ReadParts(b.Partes, l, "Bas");
}

}  // namespace

// The stage's event data must already be in Laser, because the laser pictures are swapped before
// the tables are built. Each table is then rebuilt from scratch with Cargado cleared.
// PrepararGraficosEnemigo fills images later, per class and variant.
void TMapa::CargarTablasEnemigos(const std::string& temp) {
  // The shared pictures live in the game folder.
  ImagenesEnemigos.Clear();
  const std::string juego = CarpetaJuego();
  // A missing or unreadable shared picture file aborts the whole load with an exception.
  if (!ImagenesEnemigos.LoadFromFile(ResolvePath(juego, "Enemigos/enemigos.dxg"))) {
    throw std::runtime_error("enemy pictures");
  }
  ImagenesEnemigos.Restore();
  // The stage's table is looked up by RutaEnFase, while the shared table comes from the game
  // folder.
  const IniFile fase(RutaEnFase("Enemigos.ini"));
  const IniFile comun(ResolvePath(juego, "Enemigos/Enemigos.ini"));

  // The editor draws enemies from files; a stage may replace the three laser pictures.
  for (int i = 0; i < ImagenesEnemigos.Count(); ++i) {
    Image& imagen = ImagenesEnemigos[i];
    // In editor mode with a temp folder, every shared image is written out as a BMP, named after
    // its Latin-1 name converted to UTF-8.
    if (ModoEditor && !temp.empty())
      imagen.SaveToFile(temp + "/" + Latin1AUtf8(imagen.Name()) + ".bmp");
    for (int l = 1; l <= 3; ++l) {
      const PictureCut& laser = Laser[l].Picture;
      // Only images named exactly "Laser1".."Laser3" are touched, and only when that laser names a
      // stage picture.
      if (imagen.Name() != "Laser" + std::to_string(l) || laser.Grafico.empty()) continue;
      const auto fichero = FindPath(Carpeta, "Lasers/" + Latin1AUtf8(laser.Grafico));
      // A file not found under the stage's Lasers folder, or one that fails to load, skips the cut
      // and restore for that laser.
      if (!fichero || !imagen.LoadFromFile(*fichero)) continue;
      CutImage(imagen, laser);
      imagen.PickTransparentColor();
      imagen.Restore();
    }
  }

  // Every class starts from the shared table; the stage's table overrides per variant.
  FillTable(Bosses, comun, fase, "Boss_", LeerBoss);
  FillTable(Bases, comun, fase, "Base_", LeerBase);
  FillTable(InfoEnemigos, comun, fase, "Enemy",
            [](TInfoEnemy& e, const Lector& l) { ReadShared(e, l); });
}

// Only the first letter counts, so "Nx" acts as "N". An empty class maps to a blank, which falls
// to the default. Example: ("M", 2) gives "Boss_02".
std::string ClassPictureName(const std::string& clase, int numero) {
  const char* prefijo = nullptr;
  switch (clase.empty() ? ' ' : clase[0]) {
    case 'N': prefijo = "Enemy"; break;
    case 'M': prefijo = "Boss_"; break;
    case 'B': prefijo = "Base_"; break;
    default: return std::string();
  }
  char nn[16];
  std::snprintf(nn, sizeof nn, "%02d", numero);
  return prefijo + std::string(nn);
}

// A failed load returns early. Otherwise the picture is cut into frames, its transparent colour is
// picked, and only then is it restored.
void TMapa::CargarImagenEnemigo(Image& imagen, const std::string& fichero,
                                const PictureCut& corte) {
  if (!imagen.LoadFromFile(fichero)) return;
  CutImage(imagen, corte);
  imagen.PickTransparentColor();
  imagen.Restore();
}

// Images are named after class, number and variant, as in "Enemy07B". Repeated calls for the same
// class, number and variant do nothing once Cargado is set.
void TMapa::PrepararGraficosEnemigo(const std::string& clase, int numero,
                                    const std::string& variante) {
  const int v = VariantIndex(variante);
  // An unknown variant, a number below 1 or an empty class prepares nothing.
  if (v < 0 || numero < 1 || clase.empty()) return;
  const std::string nn = TwoDigits(numero);

  // One image: the stage's picture when it has one, else the shared variant's, else variant A's.
  const auto preparar = [&](const std::string& nombre, const std::string& reserva,
                            const PictureCut& corte) {
    Image* imagen = ImagenesEnemigos.Find(nombre);
    // A name not yet in the list gets a new image, so a later call finds it by name.
    if (!imagen) imagen = &ImagenesEnemigos.Add(nombre);
    // The file is searched under Carpeta's Enemigos folder, and only when a picture name was read.
    const auto fichero = corte.Grafico.empty()
                             ? std::nullopt
                             : FindPath(Carpeta, "Enemigos/" + Latin1AUtf8(corte.Grafico));
    if (fichero) {
      CargarImagenEnemigo(*imagen, *fichero, corte);
    } else if (imagen->Empty()) {
      // For variant A the fallback name equals the image's own name, so Find returns the same
      // image and nothing is copied.
      if (const Image* origen = ImagenesEnemigos.Find(reserva); origen && origen != imagen)
        imagen->Assign(*origen);
    }
  };
  const auto partes = [&](const TGfxAux& lista, const std::string& prefijo) {
    for (int k = 2; k <= 6; ++k) {
      const TInfoGfxAux& parte = lista[static_cast<std::size_t>(k - 2)];
      if (!parte.Activo) continue;
      // A part name reads like "Bos3_07B", and it falls back to "Bos3_07A".
      const std::string base = prefijo + std::to_string(k) + "_" + nn;
      preparar(base + variante, base + "A", parte.Picture);
    }
  };

  switch (clase[0]) {
    case 'N': {
      // A number beyond the rows FillTable found prepares nothing.
      if (numero >= static_cast<int>(InfoEnemigos.size())) return;
      TInfoEnemy& info =
          InfoEnemigos[static_cast<std::size_t>(numero)][static_cast<std::size_t>(v)];
      if (info.Cargado) return;
      preparar("Enemy" + nn + variante, "Enemy" + nn + "A", info.Picture);
      // Set even when no picture could be loaded or copied, so the next call does not retry.
      info.Cargado = true;
      break;
    }
    case 'M': {
      if (numero >= static_cast<int>(Bosses.size())) return;
      TInfoBoss& info = Bosses[static_cast<std::size_t>(numero)][static_cast<std::size_t>(v)];
      if (info.Cargado) return;
      preparar("Boss_" + nn + variante, "Boss_" + nn + "A", info.Picture);
      partes(info.Partes, "Bos");
      for (int i = 1; i <= 5; ++i) {
        const TInfoCore& core = info.Cores[static_cast<std::size_t>(i - 1)];
        if (!core.Activo) continue;
        // Every core falls back to core 1 of variant A ("BosCo07A1"), whatever its own number.
        preparar("BosCo" + nn + variante + std::to_string(i), "BosCo" + nn + "A1", core.Picture);
      }
      info.Cargado = true;
      break;
    }
    case 'B': {
      if (numero >= static_cast<int>(Bases.size())) return;
      TInfoBase& info = Bases[static_cast<std::size_t>(numero)][static_cast<std::size_t>(v)];
      if (info.Cargado) return;
      preparar("Base_" + nn + variante, "Base_" + nn + "A", info.Picture);
      partes(info.Partes, "Bas");
      info.Cargado = true;
      break;
    }
    // Any other class letter prepares nothing.
    default: break;
  }
}

}  // namespace vm
