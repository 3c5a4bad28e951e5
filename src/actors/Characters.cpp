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
std::int16_t Read16(const IniFile& ini, const std::string& seccion, const std::string& clave,
                    int defecto) {
  return static_cast<std::int16_t>(ini.ReadInteger(seccion, clave, defecto));
}

// The file below the game folder whatever the case of its names, or an empty path (which reads
// as an empty INI file, so every key takes its default).
std::string FoundOrEmpty(const std::string& carpeta, const std::string& relativa) {
  return FindPath(carpeta, relativa).value_or(std::string());
}

// Loads a sheet of `columnas` x `filas` frames with `separador` pixels after each one into
// `destino`, keyed by the bottom-left pixel of its first frame. Nothing changes in `destino`
// unless the whole sheet fits; the answer is then empty, otherwise it says what is wrong.
std::string LoadSheet(const std::string& ruta, int columnas, int filas, int separador,
                      Image& destino) {
  Image hoja;
  if (!hoja.LoadFromFile(ruta)) return "the picture cannot be read";
  if (columnas < 1 || filas < 1) {
    return "a sheet of " + std::to_string(columnas) + " x " + std::to_string(filas) + " frames";
  }
  const int ancho = hoja.Width() / columnas - separador;
  const int alto = hoja.Height() / filas - separador;
  if (separador < 0 || ancho <= 0 || alto <= 0) {
    return "separator " + std::to_string(separador) + " leaves no frame in a picture of " +
           std::to_string(hoja.Width()) + " x " + std::to_string(hoja.Height());
  }
  hoja.SetPatternWidth(ancho);
  hoja.SetPatternHeight(alto);
  hoja.SetSkipWidth(separador);
  hoja.SetSkipHeight(separador);
  hoja.PickTransparentColor();
  hoja.SetTransparent(destino.Transparent());
  destino.Assign(hoja);
  destino.Restore();
  return std::string();
}

class Loader {
 public:
  Loader(Characters& personajes, const std::string& carpeta, ImageList& imagenes,
         const std::function<void(const std::string&)>& log)
      : personajes_(personajes), carpeta_(carpeta), imagenes_(imagenes), log_(log) {}

  bool LoadCharacter(int numero);

 private:
  bool LoadCharacterSheet(int numero, const IniFile& ini, const std::string& fichero);
  bool LoadWeapon(int tipo);
  bool Error(const std::string& texto) {
    if (log_) log_("ERROR: " + texto);
    return false;
  }

  Characters& personajes_;
  const std::string& carpeta_;
  ImageList& imagenes_;
  const std::function<void(const std::string&)>& log_;
};

bool Loader::LoadCharacter(int numero) {
  const std::string n = std::to_string(numero);
  const std::string fichero = "Personajes/Personaje" + n + ".ini";
  const IniFile ini(FoundOrEmpty(carpeta_, fichero));
  TDatosJugadores& jugador = personajes_.Jugadores[numero];
  bool correcto = true;

  jugador.Nombre = ini.ReadString("Datos", "Nombre", jugador.Nombre);
  jugador.Grafico = ini.ReadString("Datos", "Grafico", jugador.Grafico);
  correcto &= LoadCharacterSheet(numero, ini, fichero);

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
    const std::string seccion = "Arma" + std::to_string(k);
    const int tipo = ini.ReadInteger(seccion, "Tipo", arma.Tipo);
    if (tipo >= 1 && tipo <= Characters::kMaxTipoArma) {
      arma.Tipo = static_cast<std::int16_t>(tipo);
    } else {
      correcto = Error(fichero + " [" + seccion + "]: weapon type " + std::to_string(tipo) +
                       " is not one of 1.." + std::to_string(Characters::kMaxTipoArma));
    }
    arma.XDer = Read16(ini, seccion, "XDer", arma.XDer);
    arma.XIzq = Read16(ini, seccion, "XIzq", arma.XIzq);
    arma.YPie = Read16(ini, seccion, "YPie", arma.YPie);
    arma.YArr = Read16(ini, seccion, "YArr", arma.YArr);
    // A weapon held the same way crouching and standing needs only the standing offsets.
    arma.XDerArr = Read16(ini, seccion, "XDerArr", arma.XDer);
    arma.XIzqArr = Read16(ini, seccion, "XIzqArr", arma.XIzq);
    arma.Sonido = ini.ReadString(seccion, "Sonido", arma.Sonido);
    correcto &= LoadWeapon(arma.Tipo);
  }

  for (int s = 1; s <= 4; ++s) {
    TDatosJugadorSubArmas& subArma = jugador.SubArmas[s];
    const std::string seccion = "SubArma" + std::to_string(s);
    subArma.LanzarEnFrame = Read16(ini, seccion, "LanzarEnFrame", subArma.LanzarEnFrame);
    subArma.XDer = Read16(ini, seccion, "XDer", subArma.XDer);
    subArma.XIzq = Read16(ini, seccion, "XIzq", subArma.XIzq);
    subArma.YPie = Read16(ini, seccion, "YPie", subArma.YPie);
    subArma.YArr = Read16(ini, seccion, "YArr", subArma.YArr);
    subArma.Sonido = ini.ReadString(seccion, "Sonido", subArma.Sonido);
  }

  jugador.MarcoSuperiorPie = Read16(ini, col, "MarcoSuperiorPie", jugador.MarcoSuperiorPie);
  jugador.MarcoSuperiorArr = Read16(ini, col, "MarcoSuperiorArr", jugador.MarcoSuperiorArr);
  jugador.MarcoDerecha = Read16(ini, col, "MarcoDerecha", jugador.MarcoDerecha);
  jugador.MarcoInferior = Read16(ini, col, "MarcoInferior", jugador.MarcoInferior);
  jugador.MarcoIzquierda = Read16(ini, col, "MarcoIzquierda", jugador.MarcoIzquierda);
  return correcto;
}

// A character without a sheet of its own, or whose sheet cannot be used, plays with the game's.
bool Loader::LoadCharacterSheet(int numero, const IniFile& ini, const std::string& fichero) {
  const std::string& grafico = personajes_.Jugadores[numero].Grafico;
  if (grafico.empty()) return true;
  const auto ruta = FindPath(carpeta_, "Personajes/" + Latin1AUtf8(grafico));
  if (!ruta) return true;
  const std::string entrada = "Jugador" + std::to_string(numero);
  Image* imagen = imagenes_.Find(entrada);
  if (!imagen) return Error(fichero + ": the image list has no " + entrada);
  const std::string fallo = LoadSheet(*ruta, kCharacterColumns, kCharacterRows,
                                      ini.ReadInteger("Datos", "SeparadorSprite", 0), *imagen);
  if (!fallo.empty()) return Error(fichero + ": Personajes/" + grafico + ": " + fallo);
  return true;
}

// Every character that names a type reads its file again; the last read wins.
bool Loader::LoadWeapon(int tipo) {
  const std::string t = std::to_string(tipo);
  const std::string fichero = "Armas/Arma" + t + ".ini";
  const IniFile ini(FoundOrEmpty(carpeta_, fichero));
  TDatosArmas& datos = personajes_.Armas[tipo];
  for (int i = 0; i < static_cast<int>(datos.Frame.size()); ++i) {
    datos.Frame[i] = Read16(ini, "TiempoDisparo", "Frame" + std::to_string(i), 50 * (i + 1));
  }

  const std::string nombre = "Arma" + t;
  Image* imagen = imagenes_.Find(nombre);
  if (!imagen) imagen = &imagenes_.Add(nombre);

  bool correcto = true;
  datos.Grafico = ini.ReadString("Datos", "Grafico", std::string());
  if (!datos.Grafico.empty()) {
    if (const auto ruta = FindPath(carpeta_, "Armas/" + Latin1AUtf8(datos.Grafico))) {
      const std::string fallo =
          LoadSheet(*ruta, ini.ReadInteger("Datos", "FramesH", kWeaponColumns),
                    ini.ReadInteger("Datos", "FramesV", kWeaponRows),
                    ini.ReadInteger("Datos", "SeparadorSprite", 0), *imagen);
      if (fallo.empty()) return true;
      correcto = Error(fichero + ": Armas/" + datos.Grafico + ": " + fallo);
    }
  }

  // Without a sheet of its own the weapon looks like one of the game's three.
  const std::string propia = "Arma" + std::to_string((tipo - 1) % kBuiltInWeapons + 1);
  const Image* base = imagenes_.Find(propia);
  if (!base) return Error(fichero + ": the image list has no " + propia);
  if (base != imagen) imagen->Assign(*base);
  imagen->Restore();
  return correcto;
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

bool Characters::Load(const std::string& carpetaPrograma, ImageList& imagenes,
                      const std::function<void(const std::string&)>& log) {
  Jugadores.fill(TDatosJugadores());
  Armas.fill(TDatosArmas());
  Loader loader(*this, carpetaPrograma, imagenes, log);
  bool correcto = true;
  for (int numero = 1; numero <= 8; ++numero) correcto &= loader.LoadCharacter(numero);
  return correcto;
}

const TDatosJugadores& Characters::Jugador(int numero) const {
  return Jugadores[numero >= 1 && numero <= 8 ? numero : 1];
}

const TDatosArmas& Characters::Arma(int tipo) const {
  return Armas[tipo >= 1 && tipo <= kMaxTipoArma ? tipo : 1];
}

}  // namespace vm
