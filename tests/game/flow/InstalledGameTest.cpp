// An installed game: the data is read from a folder it must not change, and everything it writes
// goes to the user's folders, where the user's own stages and profiles are found too.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "JuegoFixture.h"
#include "common/IniFile.h"

namespace vm::test {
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

class InstalledGameTest : public ::testing::Test {
 protected:
  InstalledGameTest()
      : rutas{.Mode = FolderMode::Installed,
              .Data = fixture.Ruta(""),
              .Config = usuario / "config/vespermoor/",
              .User = usuario / "data/vespermoor/"} {}

  // A copy of a shipped stage among the user's stages, under another folder name.
  void StageOfTheUser(const std::string& shipped, const std::string& own, const std::string& name) {
    fs::create_directories(rutas.User + "Mapas");
    fs::copy(fixture.Fase(shipped), rutas.User + "Mapas/" + own, fs::copy_options::recursive);
    IniFile info(rutas.User + "Mapas/" + own + "/Info.ini");
    info.WriteString("Datos", "Nombre", name);
    ASSERT_TRUE(info.UpdateFile());
  }

  JuegoFixture fixture;
  TempFolder usuario;
  GamePaths rutas;
};

TEST_F(InstalledGameTest, WritesOnlyIntoTheUsersFoldersAndReadsTheirProfiles) {
  fixture.Write("Jugadores/SHIPPED.ini", "[Perfil]\r\nNombre=Shipped\r\n");
  const auto before = Snapshot(fixture.Ruta(""));
  fs::create_directories(rutas.User + "Jugadores");
  std::ofstream(rutas.User + "Jugadores/ANA.ini") << "[Perfil]\r\nNombre=Ana\r\n";

  Juego& juego = fixture.Crear(rutas);
  // The built-in texts are written where the user's languages are, and found there.
  EXPECT_TRUE(fs::exists(rutas.User + "Lenguajes/Espa\xC3\xB1ol.lng"));
  EXPECT_EQ(juego.Lenguajes, std::vector<std::string>{"espa\xF1ol"});
  EXPECT_EQ(juego.Profiles, std::vector<std::string>{"ANA"});
  for (const char* folder : {"Jugadores", "SnapShots", "Mapas"})
    EXPECT_TRUE(fs::is_directory(rutas.User + folder)) << folder;

  juego.Shutdown();
  EXPECT_EQ(IniFile(rutas.Config + kMainIniName).ReadString("Version", "Version", ""), "0.14");
  EXPECT_EQ(Snapshot(fixture.Ruta("")), before);
}

TEST_F(InstalledGameTest, TheUsersStagesAreListedAndLoadedAndHideShippedOnesOfTheSameName) {
  StageOfTheUser("Basico", "Propia", "Propia");
  StageOfTheUser("Basico", "BASICO", "Mi basico");
  const auto before = Snapshot(fixture.Ruta(""));
  Juego& juego = fixture.Crear(rutas);
  juego.Catalogue.ListarFases(juego.Rutas.StageRoots(), {});

  ASSERT_GE(juego.Catalogue.Index("Propia"), 0);
  EXPECT_EQ(juego.Catalogue.Entries[juego.Catalogue.Index("Basico")].Nombre, "Mi basico");
  EXPECT_GE(juego.Catalogue.Index("CASTILLO"), 0);
  for (const char* stage : {"Propia", "basico"}) {
    juego.CargarFase(stage);
    ASSERT_EQ(juego.LastLoadState, kFaseCorrecta) << stage;
    EXPECT_EQ(juego.World().MapaActual()->Carpeta.rfind(rutas.User + "Mapas/", 0), 0u)
        << juego.World().MapaActual()->Carpeta;
  }
  juego.CargarFase("CASTILLO");
  ASSERT_EQ(juego.LastLoadState, kFaseCorrecta);
  EXPECT_EQ(juego.World().MapaActual()->Carpeta.rfind(fixture.Ruta("Mapas/"), 0), 0u);
  EXPECT_EQ(Snapshot(fixture.Ruta("")), before);
}

}  // namespace
}  // namespace vm::test
