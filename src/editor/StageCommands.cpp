#include "editor/StageCommands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "stage/PictureCut.h"
#include "stage/TSpriteEvento.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// Enemy pictures larger than this in either side are refused.
constexpr int kMaxEnemyPicture = 1023;

// Names of the files in `carpeta` with one of the extensions (lower case, with the dot).
std::vector<std::string> FilesWith(const std::string& carpeta,
                                   std::initializer_list<const char*> extensiones) {
  std::vector<std::string> nombres;
  std::error_code error;
  for (const auto& entrada : fs::directory_iterator(carpeta, error)) {
    if (!entrada.is_regular_file(error)) continue;
    const std::string ext = LowerLatin1(entrada.path().extension().string());
    for (const char* e : extensiones) {
      if (ext == e) nombres.push_back(entrada.path().filename().string());
    }
  }
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

bool Named(const std::vector<std::string>& usados, const std::string& fichero) {
  const std::string nombre = Utf8ALatin1(fichero);
  return std::any_of(usados.begin(), usados.end(),
                     [&](const std::string& u) { return EqualIgnoringCase(u, nombre); });
}

// True for the keys of an enemy table that name a picture file of the stage.
bool IsPictureKey(const std::string& clave) {
  const std::string k = LowerLatin1(clave);
  return k == "grafico" || k.rfind("gfxcore", 0) == 0 ||
         (k.size() == 7 && (k.rfind("bos", 0) == 0 || k.rfind("bas", 0) == 0) &&
          k.substr(4) == "gfx");
}

}  // namespace

std::vector<std::string> ListStages(const std::string& carpetaJuego) {
  const std::string mapas = ResolvePath(carpetaJuego, "Mapas");
  if (!ExisteCarpeta(mapas)) CrearCarpetas(mapas);
  std::vector<std::string> fases;
  std::error_code error;
  for (const auto& entrada : fs::directory_iterator(mapas, error)) {
    if (!entrada.is_directory(error)) continue;
    const std::string carpeta = entrada.path().string();
    if (FindPath(carpeta, "Info.ini") && FindPath(carpeta, "mapa.pmg"))
      fases.push_back(entrada.path().filename().string());
  }
  std::sort(fases.begin(), fases.end());
  return fases;
}

std::string CreateStageFolder(const std::string& carpetaJuego, const std::string& id) {
  const std::string mapas = ResolvePath(carpetaJuego, "Mapas");
  const std::string carpeta = IncluirBarra(mapas) + id;
  std::error_code error;
  if (fs::exists(carpeta, error) || FindPath(mapas, id))
    return "There is already a stage with the same name.";
  for (const char* sub :
       {"Enemigos", "Graficos", "Lasers", "Musicas", "Sonidos", "Explosiones", "Fondos"}) {
    CrearCarpetas(carpeta + "/" + sub);
  }
  IniFile config(carpeta + "/Config.ini");
  config.WriteInteger("Configuracion", "VersionEditor", kCurrentEditorVersion);
  IniFile info(carpeta + "/Info.ini");
  info.WriteString("Datos", "Nombre", Utf8ALatin1(id));
  info.WriteString("Datos", "Mapa", "mapa.pmg");
  if (!config.UpdateFile() || !info.UpdateFile()) return "Cannot write the new stage's files.";
  return "";
}

std::vector<std::string> ScanNewPictures(TMapa& mapa, const std::string& graficosIni) {
  std::vector<std::string> nuevas;
  IniFile graficos(graficosIni);
  const std::string carpeta = mapa.RutaEnFase("Graficos");
  for (const std::string& fichero : FilesWith(carpeta, {".bmp"})) {
    const std::string nombre = Utf8ALatin1(fichero);
    if (mapa.ImagenesMapa.Find(nombre)) continue;
    Image& nueva = mapa.ImagenesMapa.Add(nombre);
    if (!nueva.LoadFromFile(carpeta + "/" + fichero)) {
      mapa.ImagenesMapa.Remove(mapa.ImagenesMapa.Count() - 1);
      continue;
    }
    PictureCut corte;
    corte.FramesH = std::max(1, graficos.ReadInteger(nombre, "FramesH", 1));
    corte.FramesV = std::max(1, graficos.ReadInteger(nombre, "FramesV", 1));
    corte.SeparadorSprite = graficos.ReadInteger(nombre, "SeparadorSprite", 0) != 0 ? 1 : 0;
    const bool transparente = graficos.ReadBool(nombre, "Transparent", true);
    CutImage(nueva, corte);
    nueva.PickTransparentColor();
    nueva.SetTransparent(transparente);
    nueva.Restore();
    graficos.WriteInteger(nombre, "FramesH", corte.FramesH);
    graficos.WriteInteger(nombre, "FramesV", corte.FramesV);
    graficos.WriteInteger(nombre, "SeparadorSprite", corte.SeparadorSprite);
    graficos.WriteBool(nombre, "Transparent", transparente);
    nuevas.push_back(nombre);
  }
  if (!nuevas.empty()) graficos.UpdateFile();
  return nuevas;
}

UnusedResources FindUnusedResources(const TMapa& mapa, const std::string& enemigosIni) {
  UnusedResources r;

  std::vector<std::string> usados;
  for (const TObjetoMapa* o : mapa.Objetos) usados.push_back(o->Imagen);
  for (int n = 1; n <= mapa.NumFondos; ++n)
    usados.push_back(mapa.Fondos[static_cast<std::size_t>(n)].Picture.Grafico);
  const std::string graficos = mapa.RutaEnFase("Graficos");
  for (const std::string& f : FilesWith(graficos, {".bmp"})) {
    if (!Named(usados, f)) r.Graphics.push_back(graficos + "/" + f);
  }

  // Every picture key of every variant section counts, whatever the section's number: a file
  // named anywhere in the table stays.
  usados.clear();
  const IniFile tabla(enemigosIni);
  for (const std::string& seccion : tabla.ReadSections()) {
    for (const std::string& clave : tabla.ReadSection(seccion)) {
      if (IsPictureKey(clave)) usados.push_back(tabla.ReadString(seccion, clave, ""));
    }
  }
  const std::string enemigos = mapa.RutaEnFase("Enemigos");
  for (const std::string& f : FilesWith(enemigos, {".bmp"})) {
    if (!Named(usados, f)) r.Enemies.push_back(enemigos + "/" + f);
  }

  usados.clear();
  for (int l = 1; l <= 3; ++l)
    usados.push_back(mapa.Laser[static_cast<std::size_t>(l)].Picture.Grafico);
  const std::string lasers = mapa.RutaEnFase("Lasers");
  for (const std::string& f : FilesWith(lasers, {".bmp"})) {
    if (!Named(usados, f)) r.Lasers.push_back(lasers + "/" + f);
  }

  usados.clear();
  for (int n = 1; n <= 99; ++n) usados.push_back(mapa.Musicas[static_cast<std::size_t>(n)].Nombre);
  const std::string musicas = mapa.RutaEnFase("Musicas");
  for (const std::string& f : FilesWith(musicas, {".mp3", ".mid"})) {
    if (!Named(usados, f)) r.Musics.push_back(musicas + "/" + f);
  }
  return r;
}

std::vector<std::string> EnemyPictureChoices(const TMapa& mapa) {
  std::vector<std::string> nombres;
  const std::string carpeta = mapa.RutaEnFase("Enemigos");
  for (const std::string& f : FilesWith(carpeta, {".bmp"})) {
    Image prueba;
    if (prueba.LoadFromFile(carpeta + "/" + f) && prueba.Width() <= kMaxEnemyPicture &&
        prueba.Height() <= kMaxEnemyPicture)
      nombres.push_back(Utf8ALatin1(f));
  }
  return nombres;
}

std::string ReplaceEnemyPicture(TMapa& mapa, const std::string& variante, const std::string& fuente,
                                const std::string& grafico, bool separador,
                                const std::string& enemigosIni) {
  if (variante.size() < 2) return "First select an enemy.";
  IniFile copia(enemigosIni);
  const IniFile comun(ResolvePath(mapa.Carpeta + "../../", "Enemigos/Enemigos.ini"));
  const std::string clase = variante.substr(0, variante.size() - 1);
  const int framesH =
      std::max(1, copia.ReadInteger(variante, "FramesH", comun.ReadInteger(clase, "FramesH", 1)));
  const int framesV =
      std::max(1, copia.ReadInteger(variante, "FramesV", comun.ReadInteger(clase, "FramesV", 1)));
  Image nueva;
  if (!nueva.LoadFromFile(fuente)) return "The picture cannot be read.";
  if (nueva.Width() % framesH != 0)
    return "Image width not divisible by " + std::to_string(framesH) + " frames horizontal.";
  if (nueva.Height() % framesV != 0)
    return "Image height not divisible by " + std::to_string(framesV) + " frames vertical.";
  if (nueva.Width() > kMaxEnemyPicture || nueva.Height() > kMaxEnemyPicture)
    return "Image can be min of 1024 pixels.";

  Image* imagen = mapa.ImagenesEnemigos.Find(variante);
  if (!imagen) imagen = &mapa.ImagenesEnemigos.Add(variante);
  if (!imagen->LoadFromFile(fuente)) return "The picture cannot be read.";
  const int s = separador ? 1 : 0;
  PictureCut corte;
  corte.FramesH = framesH;
  corte.FramesV = framesV;
  corte.SeparadorSprite = s;
  CutImage(*imagen, corte);
  imagen->PickTransparentColor();
  imagen->Restore();

  copia.WriteString(variante, "Grafico", grafico);
  copia.WriteInteger(variante, "SeparadorSprite", s);
  copia.UpdateFile();
  for (const auto& e : mapa.Enemigos) {
    if (e->Sprite && e->Sprite->GetImage() == imagen) e->Sprite->SetImage(imagen);
  }
  return "";
}

std::string DescribeResources(const UnusedResources& r, const std::string& carpetaFase) {
  std::string texto;
  for (const auto* lista : {&r.Graphics, &r.Enemies, &r.Lasers, &r.Musics}) {
    for (const std::string& ruta : *lista) {
      texto += ruta.rfind(carpetaFase, 0) == 0 ? ruta.substr(carpetaFase.size()) : ruta;
      texto += "\n";
    }
  }
  return texto;
}

std::string DeleteResources(const UnusedResources& r) {
  for (const auto* lista : {&r.Graphics, &r.Enemies, &r.Lasers, &r.Musics}) {
    for (const std::string& ruta : *lista) std::remove(ruta.c_str());
  }
  return "\rDeleted " + std::to_string(r.Graphics.size()) + " graphics." + "\r" + "Deleted " +
         std::to_string(r.Enemies.size()) + " enemies." + "\r" + "Deleted " +
         std::to_string(r.Lasers.size()) + " lasers." + "\r" + "Deleted " +
         std::to_string(r.Musics.size()) + " musics.";
}

}  // namespace vm
