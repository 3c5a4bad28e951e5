#include "common/PathResolver.h"

#include <gtest/gtest.h>

#include "../support/TempFolder.h"

namespace vm {
namespace {

class PathResolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t_.Write("Mapas/Castillo/Config.ini", "");
    t_.Write("Mapas/Castillo/GRAFICOS/Suelo.BMP", "");
    t_.Write("Lenguajes/Espa\xC3\xB1ol.lng", "");  // UTF-8 on disk
  }
  test::TempFolder t_;
};

TEST_F(PathResolverTest, FindsEntriesWhateverTheirCase) {
  struct Caso {
    const char* relativa;
    const char* esperado;
  };
  const Caso casos[] = {
      {"mapas/castillo/config.ini", "Mapas/Castillo/Config.ini"},
      {"MAPAS\\CASTILLO\\graficos\\suelo.bmp", "Mapas/Castillo/GRAFICOS/Suelo.BMP"},
      {"Mapas/Castillo/Graficos/", "Mapas/Castillo/GRAFICOS"},
      {"./mapas//castillo", "Mapas/Castillo"},
      {"lenguajes/ESPA\xC3\x91OL.LNG", "Lenguajes/Espa\xC3\xB1ol.lng"},  // accented letter too
      {"Mapas/Castillo/../Castillo/config.ini", "Mapas/Castillo/../Castillo/Config.ini"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(FindPath(t_.Path(), c.relativa), t_ / c.esperado) << c.relativa;
  }
  EXPECT_EQ(FindPath(t_.Path(), ""), t_.Path());
}

TEST_F(PathResolverTest, MissingEntriesAreNotFound) {
  EXPECT_EQ(FindPath(t_.Path(), "mapas/castillo/mapa.pmg"), std::nullopt);
  EXPECT_EQ(FindPath(t_.Path(), "mapas/bosque/config.ini"), std::nullopt);
  EXPECT_EQ(FindPath(t_ / "falta", ""), std::nullopt);
}

TEST_F(PathResolverTest, ExactNameWinsOverOtherCases) {
  t_.Write("Mapas/Castillo/config.ini", "lower");
  EXPECT_EQ(FindPath(t_.Path(), "Mapas/Castillo/config.ini"), t_ / "Mapas/Castillo/config.ini");
  EXPECT_EQ(FindPath(t_.Path(), "Mapas/Castillo/Config.ini"), t_ / "Mapas/Castillo/Config.ini");
  // Neither spelling exact: the same one every time.
  EXPECT_EQ(FindPath(t_.Path(), "Mapas/Castillo/CONFIG.INI"), t_ / "Mapas/Castillo/Config.ini");
}

TEST_F(PathResolverTest, ResolverRutaKeepsTheMissingTail) {
  EXPECT_EQ(ResolvePath(t_.Path(), "mapas/castillo/Nuevo/mapa.pmg"),
            t_ / "Mapas/Castillo/Nuevo/mapa.pmg");
  EXPECT_EQ(ResolvePath(t_.Path(), "MAPAS/CASTILLO/CONFIG.INI"), t_ / "Mapas/Castillo/Config.ini");
  EXPECT_EQ(ResolvePath(t_ / "mapas/castillo/config.ini"), t_ / "Mapas/Castillo/Config.ini");
}

}  // namespace
}  // namespace vm
