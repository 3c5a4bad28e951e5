// The stage commands that need no window: the stage list of a game folder, a new stage folder,
// the scan for new pictures, and the resource files a stage does not use.
#pragma once

#include <string>
#include <vector>

#include "stage/TMapa.h"

namespace vm {

// The folders of Mapas holding both Info.ini and mapa.pmg, sorted; Mapas is made when missing.
std::vector<std::string> ListStages(const std::string& gameFolder);

// Makes Mapas/<id> with its seven resource folders, a Config.ini naming the editor version and
// an Info.ini naming the stage. `id` must already be a valid single folder name. Empty on
// success, else the message to show; an existing stage is never touched.
std::string CreateStageFolder(const std::string& gameFolder, const std::string& id);

// Pictures of the stage's Graficos folder the stage does not hold yet: loaded with the settings
// of the working copy `picturesIni`, whose keys for them are written back. Their names.
std::vector<std::string> ScanNewPictures(TMapa& stage, const std::string& picturesIni);

// The enemy pictures of the stage's Enemigos folder an enemy variant may take (no side above
// 1023 pixels), sorted.
std::vector<std::string> EnemyPictureChoices(const TMapa& stage);

// The picture of an enemy variant ("Enemy03B") replaced from the file `source`, cut into the
// frames the working copy `enemiesIni` (or the shared table) gives the variant, with a one-pixel
// separator or none; `picture` (the stage's file name, empty for the shared picture) and the
// separator are written into the variant's section of the working copy, and the sprites of the
// entries that show it take the new frame size. Empty on success, else the warning to show.
std::string ReplaceEnemyPicture(TMapa& stage, const std::string& variant, const std::string& source,
                                const std::string& picture, bool separator,
                                const std::string& enemiesIni);

// Files of the stage folder's Graficos, Enemigos, Lasers and Musicas that nothing names.
struct UnusedResources {
  std::vector<std::string> Graphics, Enemies, Lasers, Musics;  // full paths
  bool Empty() const {
    return Graphics.empty() && Enemies.empty() && Lasers.empty() && Musics.empty();
  }
};
// `enemiesIni`: the stage's enemy table as it will be saved (the working copy).
UnusedResources FindUnusedResources(const TMapa& stage, const std::string& enemiesIni);
// The list shown before anything is deleted: one line per file, relative to the stage folder.
std::string DescribeResources(const UnusedResources& r, const std::string& stageFolder);
// Deletes them; a file that will not go stays and is still counted, as the summary says.
std::string DeleteResources(const UnusedResources& r);

}  // namespace vm
