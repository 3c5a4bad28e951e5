#include "actors/Characters.h"

#include <optional>

#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "platform/ImageList.h"

namespace vm {
namespace {

// A character sheet: eight frames a row, the first six rows facing right, the last six left.
constexpr int kCharacterColumns = 8;
constexpr int kCharacterRows = 12;
// A weapon sheet unless its file says otherwise: the seven frames of a swing facing right, then
// the same seven facing left.
constexpr int kWeaponColumns = 7;
constexpr int kWeaponRows = 2;
// The game's own weapons, which a weapon without a sheet of its own borrows from.
constexpr int kBuiltInWeapons = 3;

// Integers are stored as 32-bit values and the records keep 16 of their bits.
std::int16_t Read16(const IniFile& ini, const std::string& section, const std::string& key,
                    int fallback) {
  return static_cast<std::int16_t>(ini.ReadInteger(section, key, fallback));
}

// The file below the game folder whatever the case of its names, or an empty path (which reads
// as an empty INI file, so every key takes its default).
std::string FoundOrEmpty(const std::string& carpeta, const std::string& relative) {
  return FindPath(carpeta, relative).value_or(std::string());
}

// Loads a sheet of `columns` x `rows` frames with `spacing` pixels after each one into
// `destino`, keyed by the bottom-left pixel of its first frame. Nothing changes in `destino`
// unless the whole sheet fits; the answer is then empty, otherwise it says what is wrong.
std::string LoadSheet(const std::string& path, int columns, int rows, int spacing, Image& destino) {
  Image sheet;
  if (!sheet.LoadFromFile(path)) return "the picture cannot be read";
  if (columns < 1 || rows < 1) {
    return "a sheet of " + std::to_string(columns) + " x " + std::to_string(rows) + " frames";
  }
  const int width = sheet.Width() / columns - spacing;
  const int height = sheet.Height() / rows - spacing;
  if (spacing < 0 || width <= 0 || height <= 0) {
    return "separator " + std::to_string(spacing) + " leaves no frame in a picture of " +
           std::to_string(sheet.Width()) + " x " + std::to_string(sheet.Height());
  }
  sheet.SetPatternWidth(width);
  sheet.SetPatternHeight(height);
  sheet.SetSkipWidth(spacing);
  sheet.SetSkipHeight(spacing);
  sheet.PickTransparentColor();
  sheet.SetTransparent(destino.Transparent());
  destino.Assign(sheet);
  destino.Restore();
  return std::string();
}

class Loader {
 public:
  Loader(Characters& characters, const std::string& carpeta, ImageList& images,
         const std::function<void(const std::string&)>& log)
      : characters_(characters), folder_(carpeta), images_(images), log_(log) {}

  bool LoadCharacter(int numero);

 private:
  bool LoadCharacterSheet(int numero, const IniFile& ini, const std::string& fichero);
  bool LoadWeapon(int type);
  bool Error(const std::string& texto) {
    if (log_) log_("ERROR: " + texto);
    return false;
  }

  Characters& characters_;
  const std::string& folder_;
  ImageList& images_;
  const std::function<void(const std::string&)>& log_;
};

bool Loader::LoadCharacter(int numero) {
  const std::string n = std::to_string(numero);
  const std::string fichero = "Personajes/Personaje" + n + ".ini";
  const IniFile ini(FoundOrEmpty(folder_, fichero));
  TDatosJugadores& jugador = characters_.Jugadores[numero];
  bool ok = true;

  jugador.Nombre = ini.ReadString("Datos", "Nombre", jugador.Nombre);
  jugador.Grafico = ini.ReadString("Datos", "Grafico", jugador.Grafico);
  ok &= LoadCharacterSheet(numero, ini, fichero);

  const std::string col = "Colisiones";
  jugador.ColCI = Read16(ini, col, "ColCI", jugador.ColCI);
  jugador.ColI = Read16(ini, col, "ColI", jugador.ColI);
  jugador.ColSI = Read16(ini, col, "ColSI", jugador.ColSI);
  jugador.ColCD = Read16(ini, col, "ColCD", jugador.ColCD);
  jugador.ColD = Read16(ini, col, "ColD", jugador.ColD);
  jugador.ColSD = Read16(ini, col, "ColSD", jugador.ColSD);
  jugador.ColC = Read16(ini, col, "ColC", jugador.ColC);
  jugador.ColZ = Read16(ini, col, "ColZ", jugador.ColZ);
  jugador.ColP = Read16(ini, col, "ColP", jugador.ColP);
  // The middle row lies as far below the top as the centre column lies right of the left edge:
  // both come from the one key.
  jugador.ColMedio = Read16(ini, col, "ColC", jugador.ColMedio);
  jugador.ColR = Read16(ini, col, "ColR", jugador.ColR);
  jugador.ColA = Read16(ini, col, "ColA", jugador.ColA);
  jugador.ColB = Read16(ini, col, "ColB", jugador.ColB);

  for (int i = 1; i <= 3; ++i) {
    const std::string s = std::to_string(i);
    jugador.SonidosAtaque[i] = ini.ReadString("Sonidos", "Ataque" + s, jugador.SonidosAtaque[i]);
    jugador.SonidosDanyo[i] = ini.ReadString("Sonidos", "Danyo" + s, jugador.SonidosDanyo[i]);
  }

  for (int k = 1; k <= 3; ++k) {
    TDatosJugadorArmas& arma = jugador.Armas[k];
    const std::string section = "Arma" + std::to_string(k);
    const int type = ini.ReadInteger(section, "Tipo", arma.Tipo);
    if (type >= 1 && type <= Characters::kMaxWeaponType) {
      arma.Tipo = static_cast<std::int16_t>(type);
    } else {
      ok = Error(fichero + " [" + section + "]: weapon type " + std::to_string(type) +
                 " is not one of 1.." + std::to_string(Characters::kMaxWeaponType));
    }
    arma.XDer = Read16(ini, section, "XDer", arma.XDer);
    arma.XIzq = Read16(ini, section, "XIzq", arma.XIzq);
    arma.YPie = Read16(ini, section, "YPie", arma.YPie);
    arma.YArr = Read16(ini, section, "YArr", arma.YArr);
    // A weapon held the same way crouching and standing needs only the standing offsets.
    arma.XDerArr = Read16(ini, section, "XDerArr", arma.XDer);
    arma.XIzqArr = Read16(ini, section, "XIzqArr", arma.XIzq);
    arma.Sonido = ini.ReadString(section, "Sonido", arma.Sonido);
    ok &= LoadWeapon(arma.Tipo);
  }

  for (int s = 1; s <= 4; ++s) {
    TDatosJugadorSubArmas& subWeapon = jugador.SubArmas[s];
    const std::string section = "SubArma" + std::to_string(s);
    subWeapon.LanzarEnFrame = Read16(ini, section, "LanzarEnFrame", subWeapon.LanzarEnFrame);
    subWeapon.XDer = Read16(ini, section, "XDer", subWeapon.XDer);
    subWeapon.XIzq = Read16(ini, section, "XIzq", subWeapon.XIzq);
    subWeapon.YPie = Read16(ini, section, "YPie", subWeapon.YPie);
    subWeapon.YArr = Read16(ini, section, "YArr", subWeapon.YArr);
    subWeapon.Sonido = ini.ReadString(section, "Sonido", subWeapon.Sonido);
  }

  jugador.MarcoSuperiorPie = Read16(ini, col, "MarcoSuperiorPie", jugador.MarcoSuperiorPie);
  jugador.MarcoSuperiorArr = Read16(ini, col, "MarcoSuperiorArr", jugador.MarcoSuperiorArr);
  jugador.MarcoDerecha = Read16(ini, col, "MarcoDerecha", jugador.MarcoDerecha);
  jugador.MarcoInferior = Read16(ini, col, "MarcoInferior", jugador.MarcoInferior);
  jugador.MarcoIzquierda = Read16(ini, col, "MarcoIzquierda", jugador.MarcoIzquierda);
  return ok;
}

// A character without a sheet of its own, or whose sheet cannot be used, plays with the game's.
bool Loader::LoadCharacterSheet(int numero, const IniFile& ini, const std::string& fichero) {
  const std::string& graphic = characters_.Jugadores[numero].Grafico;
  if (graphic.empty()) return true;
  const auto path = FindPath(folder_, "Personajes/" + Latin1AUtf8(graphic));
  if (!path) return true;
  const std::string entrada = "Jugador" + std::to_string(numero);
  Image* image = images_.Find(entrada);
  if (!image) return Error(fichero + ": the image list has no " + entrada);
  const std::string error = LoadSheet(*path, kCharacterColumns, kCharacterRows,
                                      ini.ReadInteger("Datos", "SeparadorSprite", 0), *image);
  if (!error.empty()) return Error(fichero + ": Personajes/" + graphic + ": " + error);
  return true;
}

// Every character that names a type reads its file again; the last read wins.
bool Loader::LoadWeapon(int type) {
  const std::string t = std::to_string(type);
  const std::string fichero = "Armas/Arma" + t + ".ini";
  const IniFile ini(FoundOrEmpty(folder_, fichero));
  TDatosArmas& datos = characters_.Armas[type];
  for (int i = 0; i < static_cast<int>(datos.Frame.size()); ++i) {
    datos.Frame[i] = Read16(ini, "TiempoDisparo", "Frame" + std::to_string(i), 50 * (i + 1));
  }

  const std::string nombre = "Arma" + t;
  Image* image = images_.Find(nombre);
  if (!image) image = &images_.Add(nombre);

  bool ok = true;
  datos.Grafico = ini.ReadString("Datos", "Grafico", std::string());
  if (!datos.Grafico.empty()) {
    if (const auto path = FindPath(folder_, "Armas/" + Latin1AUtf8(datos.Grafico))) {
      const std::string error =
          LoadSheet(*path, ini.ReadInteger("Datos", "FramesH", kWeaponColumns),
                    ini.ReadInteger("Datos", "FramesV", kWeaponRows),
                    ini.ReadInteger("Datos", "SeparadorSprite", 0), *image);
      if (error.empty()) return true;
      ok = Error(fichero + ": Armas/" + datos.Grafico + ": " + error);
    }
  }

  // Without a sheet of its own the weapon looks like one of the game's three.
  const std::string ownName = "Arma" + std::to_string((type - 1) % kBuiltInWeapons + 1);
  const Image* base = images_.Find(ownName);
  if (!base) return Error(fichero + ": the image list has no " + ownName);
  if (base != image) image->Assign(*base);
  image->Restore();
  return ok;
}

}  // namespace

TDatosJugadores::TDatosJugadores() {
  for (int i = 1; i <= 3; ++i) {
    SonidosAtaque[i] = "J1Ataque" + std::to_string(i);
    SonidosDanyo[i] = "J1Danyo" + std::to_string(i);
    Armas[i].Tipo = static_cast<std::int16_t>(i);
    Armas[i].Sonido = "Arma" + std::to_string(i);
  }
  for (int s = 1; s <= 4; ++s) SubArmas[s].Sonido = "SubArma" + std::to_string(s);
}

bool Characters::Load(const std::string& programFolder, ImageList& images,
                      const std::function<void(const std::string&)>& log) {
  Jugadores.fill(TDatosJugadores());
  Armas.fill(TDatosArmas());
  Loader loader(*this, programFolder, images, log);
  bool ok = true;
  for (int numero = 1; numero <= 8; ++numero) ok &= loader.LoadCharacter(numero);
  return ok;
}

const TDatosJugadores& Characters::Jugador(int numero) const {
  return Jugadores[numero >= 1 && numero <= 8 ? numero : 1];
}

const TDatosArmas& Characters::Arma(int type) const {
  return Armas[type >= 1 && type <= kMaxWeaponType ? type : 1];
}

}  // namespace vm
