// The editor of an installed game: the shipped stages are read where they were installed and
// never written; new stages, saves, recovery copies and Mapwright.ini go to the user's folders.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "EditorFixture.h"
#include "ScriptedDialogs.h"
#include "editor/EditorSession.h"
#include "editor/EditorSettings.h"
#include "editor/GameKinds.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// Every entry below a folder with its size and time of change: any write shows.
std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> Snapshot(const std::string& folder) {
  std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> entries;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    struct stat info {};
    ::lstat(e.path().c_str(), &info);
    entries[e.path().string()] = {
        e.is_regular_file() ? e.file_size() : 0,
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
  }
  return entries;
}

TEST(InstalledEditor, ShippedStagesAreCopiedToTheUserBeforeTheyChangeAndNewOnesGoThere) {
  test::EditorStage shipped;
  // Installed data holds no program file: the folder is known as the installed game's.
  fs::remove(shipped.Juego().Ruta("vespermoor"));
  test::TempFolder user;
  const GamePaths paths{.Mode = FolderMode::Installed,
                        .Data = shipped.Carpeta(),
                        .Config = user / "config/",
                        .User = user / "data/"};
  const auto before = Snapshot(shipped.Carpeta());

  EditorSession session(paths, std::make_unique<test::ScriptedDialogs>());
  session.Start();
  EXPECT_EQ(ReadGameFolder(user / "config/Mapwright.ini", kVespermoorKind), shipped.Carpeta());
  session.ChooseKind(*FindGameKind(kVespermoorKind));
  ASSERT_TRUE(session.HasGameProgram());
  session.MakeDocument(PanelPage::LoadSave);

  EXPECT_NE(session.CreateStage(shipped.Id()), "");  // a shipped stage's name is taken
  ASSERT_EQ(session.CreateStage("Nueva"), "");
  ASSERT_TRUE(session.OpenStage("Nueva", true, [] { return std::nullopt; }));
  session.Document()->Mapa()->Autor = "Ana";
  session.Document()->MarkChanged();
  EXPECT_EQ(session.SaveStage(false).Verdict, SaveVerdict::Saved);
  EXPECT_TRUE(fs::exists(user / "data/Mapas/Nueva/mapa.pmg"));
  // The fixture game ships Basico and CASTILLO too.
  const std::vector<std::string> all = {"Basico", "CASTILLO", "Nueva", shipped.Id()};
  EXPECT_EQ(session.ListStages(), all);

  ASSERT_TRUE(session.OpenStage(shipped.Id(), false, [] { return std::nullopt; }));
  const std::string own = user / ("data/Mapas/" + shipped.Id() + "/");
  EXPECT_EQ(session.Document()->StageFolder(), own);
  session.Document()->Mapa()->Autor = "Ana";
  session.Document()->MarkChanged();
  EXPECT_EQ(session.SaveStage(false).Verdict, SaveVerdict::Saved);
  EXPECT_NE(test::TempFolder::Read(own + "Info.ini").find("Ana"), std::string::npos);
  // The copy keeps the stage's pictures, and the list shows the stage once.
  EXPECT_TRUE(fs::exists(own + "Graficos/bloque.bmp"));
  EXPECT_EQ(session.ListStages(), all);
  session.End();

  EXPECT_TRUE(fs::exists(user / "config/Mapwright.ini"));
  EXPECT_EQ(Snapshot(shipped.Carpeta()), before);
}

}  // namespace
}  // namespace vm
