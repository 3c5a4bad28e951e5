/*
 * Implements the stage commands that need no window, over a game folder's Mapas directory and a
 * loaded TMapa. They list stage folders, make a new stage with its resource subfolders and ini
 * files, load pictures newly put in Graficos, and replace an enemy variant's picture. They also
 * find, list and delete resource files that nothing names. FilesWith and Named underlie the scans:
 * a folder's files of given extensions are listed sorted, then compared case-blind in Latin-1 with
 * the names the stage or its enemy table uses. FindUnusedResources produces the UnusedResources
 * that DescribeResources shows and DeleteResources removes.
 */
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

// Names of the files in `folder` with one of the extensions (lower case, with the dot).
std::vector<std::string> FilesWith(const std::string& folder,
                                   std::initializer_list<const char*> extensions) {
  std::vector<std::string> names;
  std::error_code error;
  // A missing or unreadable folder sets `error` instead of throwing, so the result is then empty.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    // The extension is lowered so "PIC.BMP" matches ".bmp"; a file with no extension gives an
    // empty string and matches nothing.
    const std::string ext = LowerLatin1(entry.path().extension().string());
    for (const char* e : extensions) {
      if (ext == e) names.push_back(entry.path().filename().string());
    }
  }
  // Sorted by byte value, so the order does not depend on the directory's own order.
  std::sort(names.begin(), names.end());
  return names;
}

bool Named(const std::vector<std::string>& used, const std::string& file) {
  // Names on disk come as UTF-8 while the names the stage holds are Latin-1, so the file name is
  // converted before the case-blind compare; an empty `used` never matches.
  const std::string name = Utf8ALatin1(file);
  return std::any_of(used.begin(), used.end(),
                     [&](const std::string& u) { return EqualIgnoringCase(u, name); });
}

// True for the keys of an enemy table that name a picture file of the stage.
bool IsPictureKey(const std::string& key) {
  // Matches "grafico", any key starting "gfxcore", and seven-letter keys such as "bos1gfx" or
  // "bas2gfx": the first three letters are "bos" or "bas", the fourth may be anything, and the
  // last three must be "gfx".
  const std::string k = LowerLatin1(key);
  return k == "grafico" || k.rfind("gfxcore", 0) == 0 ||
         (k.size() == 7 && (k.rfind("bos", 0) == 0 || k.rfind("bas", 0) == 0) &&
          k.substr(4) == "gfx");
}

}  // namespace

std::vector<std::string> ListStages(const std::string& gameFolder) {
  const std::string stagesFolder = ResolvePath(gameFolder, "Mapas");
  // A missing Mapas is created, so a fresh game folder yields an empty list rather than nothing to
  // browse.
  if (!ExisteCarpeta(stagesFolder)) CrearCarpetas(stagesFolder);
  std::vector<std::string> stages;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(stagesFolder, error)) {
    if (!entry.is_directory(error)) continue;
    const std::string folder = entry.path().string();
    // A folder counts as a stage only when both files are present; any other folder, such as a
    // half-made one, is skipped.
    if (FindPath(folder, "Info.ini") && FindPath(folder, "mapa.pmg"))
      stages.push_back(entry.path().filename().string());
  }
  std::sort(stages.begin(), stages.end());
  return stages;
}

std::string CreateStageFolder(const std::string& gameFolder, const std::string& id) {
  const std::string stagesFolder = ResolvePath(gameFolder, "Mapas");
  const std::string folder = IncluirBarra(stagesFolder) + id;
  std::error_code error;
  // The id is refused if the exact path exists or FindPath finds it in Mapas, so no existing stage
  // is written over.
  if (fs::exists(folder, error) || FindPath(stagesFolder, id))
    return "There is already a stage with the same name.";
  // The seven resource folders are made first; only the two ini writes below are checked for
  // failure.
  for (const char* sub :
       {"Enemigos", "Graficos", "Lasers", "Musicas", "Sonidos", "Explosiones", "Fondos"}) {
    CrearCarpetas(folder + "/" + sub);
  }
  IniFile config(folder + "/Config.ini");
  config.WriteInteger("Configuracion", "VersionEditor", kCurrentEditorVersion);
  IniFile info(folder + "/Info.ini");
  // The id arrives as UTF-8 and is stored in Latin-1.
  info.WriteString("Datos", "Nombre", Utf8ALatin1(id));
  info.WriteString("Datos", "Mapa", "mapa.pmg");
  // Nothing reaches disk before this line; because of the short-circuit, Info.ini is not written
  // when Config.ini fails.
  if (!config.UpdateFile() || !info.UpdateFile()) return "Cannot write the new stage's files.";
  return "";
}

std::vector<std::string> ScanNewPictures(TMapa& stage, const std::string& picturesIni) {
  std::vector<std::string> added;
  IniFile pictures(picturesIni);
  const std::string folder = stage.RutaEnFase("Graficos");
  for (const std::string& file : FilesWith(folder, {".bmp"})) {
    const std::string name = Utf8ALatin1(file);
    // Pictures the stage already holds are skipped, so a repeated scan adds nothing.
    if (stage.ImagenesMapa.Find(name)) continue;
    // The entry is added before loading so LoadFromFile fills it in place; on failure the last
    // entry, the one just added, is removed again.
    Image& newImage = stage.ImagenesMapa.Add(name);
    if (!newImage.LoadFromFile(folder + "/" + file)) {
      stage.ImagenesMapa.Remove(stage.ImagenesMapa.Count() - 1);
      continue;
    }
    PictureCut cut;
    // Frame counts below 1 are raised to 1, e.g. FramesH=0 becomes 1; any non-zero SeparadorSprite
    // becomes 1, and Transparent defaults to true.
    cut.FramesH = std::max(1, pictures.ReadInteger(name, "FramesH", 1));
    cut.FramesV = std::max(1, pictures.ReadInteger(name, "FramesV", 1));
    cut.SeparadorSprite = pictures.ReadInteger(name, "SeparadorSprite", 0) != 0 ? 1 : 0;
    const bool transparent = pictures.ReadBool(name, "Transparent", true);
    CutImage(newImage, cut);
    newImage.PickTransparentColor();
    newImage.SetTransparent(transparent);
    newImage.Restore();
    // The values actually used, defaults and raised counts included, are written back, so the
    // working copy has an entry for every picture loaded here.
    pictures.WriteInteger(name, "FramesH", cut.FramesH);
    pictures.WriteInteger(name, "FramesV", cut.FramesV);
    pictures.WriteInteger(name, "SeparadorSprite", cut.SeparadorSprite);
    pictures.WriteBool(name, "Transparent", transparent);
    added.push_back(name);
  }
  // The working copy is rewritten only when something was added.
  if (!added.empty()) pictures.UpdateFile();
  return added;
}

UnusedResources FindUnusedResources(const TMapa& stage, const std::string& enemiesIni) {
  UnusedResources r;

  std::vector<std::string> used;
  // Object pictures and backgrounds 1..NumFondos count as used in Graficos; index 0 of Fondos is
  // not read.
  for (const TObjetoMapa* o : stage.Objetos) used.push_back(o->Imagen);
  for (int n = 1; n <= stage.NumFondos; ++n)
    used.push_back(stage.Fondos[static_cast<std::size_t>(n)].Picture.Grafico);
  const std::string pictures = stage.RutaEnFase("Graficos");
  for (const std::string& f : FilesWith(pictures, {".bmp"})) {
    if (!Named(used, f)) r.Graphics.push_back(pictures + "/" + f);
  }

  // Every picture key of every variant section counts, whatever the section's number: a file
  // named anywhere in the table stays.
  used.clear();
  const IniFile table(enemiesIni);
  for (const std::string& section : table.ReadSections()) {
    for (const std::string& key : table.ReadSection(section)) {
      if (IsPictureKey(key)) used.push_back(table.ReadString(section, key, ""));
    }
  }
  const std::string enemies = stage.RutaEnFase("Enemigos");
  for (const std::string& f : FilesWith(enemies, {".bmp"})) {
    if (!Named(used, f)) r.Enemies.push_back(enemies + "/" + f);
  }

  used.clear();
  // Laser slots 1..3 are the ones read.
  for (int l = 1; l <= 3; ++l)
    used.push_back(stage.Laser[static_cast<std::size_t>(l)].Picture.Grafico);
  const std::string lasers = stage.RutaEnFase("Lasers");
  for (const std::string& f : FilesWith(lasers, {".bmp"})) {
    if (!Named(used, f)) r.Lasers.push_back(lasers + "/" + f);
  }

  used.clear();
  // Music slots 1..99 are read.
  for (int n = 1; n <= 99; ++n) used.push_back(stage.Musicas[static_cast<std::size_t>(n)].Nombre);
  const std::string musics = stage.RutaEnFase("Musicas");
  // Only .mp3 and .mid files are checked, so other files in Musicas are never reported.
  for (const std::string& f : FilesWith(musics, {".mp3", ".mid"})) {
    if (!Named(used, f)) r.Musics.push_back(musics + "/" + f);
  }
  return r;
}

std::vector<std::string> EnemyPictureChoices(const TMapa& stage) {
  std::vector<std::string> names;
  const std::string folder = stage.RutaEnFase("Enemigos");
  for (const std::string& f : FilesWith(folder, {".bmp"})) {
    // Each file is loaded in full just to measure it; unreadable files and those with a side above
    // 1023 are left out. For example, 1024x64 is dropped and 1023x1023 is kept.
    Image probe;
    if (probe.LoadFromFile(folder + "/" + f) && probe.Width() <= kMaxEnemyPicture &&
        probe.Height() <= kMaxEnemyPicture)
      names.push_back(Utf8ALatin1(f));
  }
  return names;
}

std::string ReplaceEnemyPicture(TMapa& stage, const std::string& variant, const std::string& source,
                                const std::string& picture, bool separator,
                                const std::string& enemiesIni) {
  // The last character is the variant letter. For example, "Enemy03B" gives the class section
  // "Enemy03" of the shared table.
  if (variant.size() < 2) return "First select an enemy.";
  IniFile copy(enemiesIni);
  // The shared table is read two folders above the stage folder.
  const IniFile shared(ResolvePath(stage.Carpeta + "../../", "Enemigos/Enemigos.ini"));
  const std::string classSection = variant.substr(0, variant.size() - 1);
  // The working copy's value wins, then the shared class value, then 1; anything below 1 becomes
  // 1.
  const int framesH = std::max(
      1, copy.ReadInteger(variant, "FramesH", shared.ReadInteger(classSection, "FramesH", 1)));
  const int framesV = std::max(
      1, copy.ReadInteger(variant, "FramesV", shared.ReadInteger(classSection, "FramesV", 1)));
  Image newImage;
  if (!newImage.LoadFromFile(source)) return "The picture cannot be read.";
  // For example, a 96-pixel-wide picture with FramesH 4 passes at 24 pixels per frame, while
  // FramesH 5 refuses it.
  if (newImage.Width() % framesH != 0)
    return "Image width not divisible by " + std::to_string(framesH) + " frames horizontal.";
  if (newImage.Height() % framesV != 0)
    return "Image height not divisible by " + std::to_string(framesV) + " frames vertical.";
  if (newImage.Width() > kMaxEnemyPicture || newImage.Height() > kMaxEnemyPicture)
    return "Image can be min of 1024 pixels.";

  // The stage is untouched until every check passes; an existing image is reloaded in place, so
  // sprites that point at it keep the same pointer.
  Image* image = stage.ImagenesEnemigos.Find(variant);
  if (!image) image = &stage.ImagenesEnemigos.Add(variant);
  if (!image->LoadFromFile(source)) return "The picture cannot be read.";
  const int s = separator ? 1 : 0;
  PictureCut cut;
  cut.FramesH = framesH;
  cut.FramesV = framesV;
  cut.SeparadorSprite = s;
  CutImage(*image, cut);
  image->PickTransparentColor();
  image->Restore();

  // The working copy records the stage's file name and the separator for the variant.
  copy.WriteString(variant, "Grafico", picture);
  copy.WriteInteger(variant, "SeparadorSprite", s);
  copy.UpdateFile();
  // Only sprites whose image is this one are touched; the image is set on them again so they
  // follow its new cut.
  for (const auto& e : stage.Enemigos) {
    if (e->Sprite && e->Sprite->GetImage() == image) e->Sprite->SetImage(image);
  }
  return "";
}

std::string DescribeResources(const UnusedResources& r, const std::string& stageFolder) {
  std::string text;
  for (const auto* list : {&r.Graphics, &r.Enemies, &r.Lasers, &r.Musics}) {
    for (const std::string& path : *list) {
      // Paths under stageFolder lose that prefix. For example, with "/g/Mapas/S/" the path
      // "/g/Mapas/S/Graficos/a.bmp" shows as "Graficos/a.bmp"; other paths stay full.
      text += path.rfind(stageFolder, 0) == 0 ? path.substr(stageFolder.size()) : path;
      text += "\n";
    }
  }
  return text;
}

std::string DeleteResources(const UnusedResources& r) {
  for (const auto* list : {&r.Graphics, &r.Enemies, &r.Lasers, &r.Musics}) {
    // Failures of std::remove are ignored, so the counts below are of files attempted.
    for (const std::string& path : *list) std::remove(path.c_str());
  }
  // Each count is preceded by a carriage return, the line separator of this message.
  return "\rDeleted " + std::to_string(r.Graphics.size()) + " graphics." + "\r" + "Deleted " +
         std::to_string(r.Enemies.size()) + " enemies." + "\r" + "Deleted " +
         std::to_string(r.Lasers.size()) + " lasers." + "\r" + "Deleted " +
         std::to_string(r.Musics.size()) + " musics.";
}

}  // namespace vm
