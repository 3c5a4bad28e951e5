// The stage catalogue over a fixture `Mapas` of eleven folders: two incomplete, one file that is
// no folder, mixed levels (0, negative, 10), letter cases and previews.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "../../support/TempFolder.h"
#include "game/StageCatalogue.h"
#include "stage/StageDigest.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kHoy = 46000;

// A private copy of the fixture, so a test may change its files.
class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueTest() {
    fs::copy(std::string(VESPERMOOR_FIXTURES) + "/catalogue/Mapas", carpeta / "Mapas",
             fs::copy_options::recursive);
    defecto.SetPicture(4, 4, std::vector<Pixel>(16, Rgb(0, 0, 200)));
    opciones.PreviewDefecto = &defecto;
    opciones.Hoy = kHoy;
  }
  void Listar() { catalogo.ListarFases(carpeta.Path(), opciones); }
  std::string Fase(const std::string& nombre) const { return carpeta / ("Mapas/" + nombre); }
  Pixel PrimerPixel(const std::string& carpetaFase) const {
    return catalogo.Preview(catalogo.Index(carpetaFase)).GetPixel(0, 0);
  }

  test::TempFolder carpeta;
  Image defecto;
  StageCatalogue::ScanOptions opciones;
  StageCatalogue catalogo;
};

TEST_F(CatalogueTest, ListsCompleteFoldersByLevelThenNameWithoutRegardToCase) {
  Listar();
  struct Caso {
    const char* carpeta;
    const char* nombre;
    int nivel;
  };
  const Caso esperados[] = {
      {"ALPHA", "Alpha", 1},           {"BETA", "beta", 1},           {"DELTA", "delta", 1},
      {"NEGATIVA", "Negativa", 1},     {"BRAVO", "Bravo", 2},         {"GAMMA", "Gamma", 2},
      {"MINUSCULAS", "Minusculas", 2}, {"ANONIMA", "Desconocido", 3}, {"DIEZ", "Zeta", 10},
  };
  ASSERT_EQ(catalogo.Entries.size(), std::size(esperados));
  for (std::size_t i = 0; i < std::size(esperados); ++i) {
    const TInfoMapa& entrada = catalogo.Entries[i];
    EXPECT_EQ(entrada.Carpeta, esperados[i].carpeta) << i;
    EXPECT_EQ(entrada.Nombre, esperados[i].nombre) << i;
    EXPECT_EQ(entrada.Nivel, esperados[i].nivel) << i;
  }
  // Loading goes by the name on disk.
  EXPECT_EQ(catalogo.FolderOnDisk(catalogo.Index("beta")), "beta");
  EXPECT_EQ(catalogo.Index("sininfo"), -1);
  EXPECT_EQ(catalogo.Index("SinEventos"), -1);
}

TEST_F(CatalogueTest, ReadsEveryFieldAndGivesTheDefaultsOfMissingKeys) {
  Listar();
  const TInfoMapa& alpha = catalogo.Entries[catalogo.Index("Alpha")];
  EXPECT_EQ(alpha.Autor, "Ana");
  EXPECT_EQ(alpha.Version, "2b");
  EXPECT_EQ(alpha.Observaciones, "Primera fase");
  EXPECT_EQ(alpha.Fecha, 45000);
  EXPECT_EQ(alpha.Digest, ComputeStageCRC(Fase("Alpha")));
  EXPECT_EQ(alpha.Digest.size(), 32u);

  const TInfoMapa& beta = catalogo.Entries[catalogo.Index("beta")];
  EXPECT_EQ(beta.Autor, "Desconocido");
  EXPECT_EQ(beta.Version, "1");
  EXPECT_EQ(beta.Observaciones, "");
  EXPECT_EQ(beta.Fecha, kHoy);
  EXPECT_FALSE(beta.Superada);
}

TEST_F(CatalogueTest, PreviewIsABareFileNameInsideTheStageElseTheDefault) {
  Listar();
  EXPECT_EQ(PrimerPixel("ALPHA"), Rgb(200, 40, 40));
  EXPECT_EQ(PrimerPixel("MINUSCULAS"), Rgb(40, 200, 40));  // named in another case
  EXPECT_EQ(PrimerPixel("ANONIMA"), Rgb(0, 0, 200));       // a path out of its folder
  EXPECT_EQ(PrimerPixel("BRAVO"), Rgb(0, 0, 200));         // a missing file
  EXPECT_EQ(PrimerPixel("BETA"), Rgb(0, 0, 200));          // no key
  const Image& vista = catalogo.Preview(catalogo.Index("ALPHA"));
  EXPECT_EQ(vista.PatternWidth(), StageCatalogue::kPreviewWidth);
  EXPECT_EQ(vista.PatternHeight(), StageCatalogue::kPreviewHeight);
  EXPECT_FALSE(vista.Transparent());
}

TEST(PreviewPathTest, RefusesEverythingButABareNameThatExists) {
  test::TempFolder carpeta;
  carpeta.Write("Fase/vista.bmp", "x");
  carpeta.Write("otra.bmp", "x");
  const std::string fase = carpeta / "Fase";
  for (const char* preview : {"", ".", "..", "../otra.bmp", "..\\otra.bmp", "C:otra.bmp",
                              "/etc/passwd", "falta.bmp", "Fase/vista.bmp"}) {
    EXPECT_EQ(PreviewPath(fase, preview), "") << preview;
  }
  EXPECT_EQ(PreviewPath(fase, "VISTA.bmp"), fase + "/vista.bmp");
}

TEST_F(CatalogueTest, ASecondScanDigestsOnlyTheStagesWhoseFilesChanged) {
  Listar();
  EXPECT_EQ(catalogo.DigestsComputed(), 9);
  catalogo.Entries[0].Superada = true;
  Listar();
  EXPECT_EQ(catalogo.DigestsComputed(), 0);
  EXPECT_FALSE(catalogo.Entries[0].Superada);

  const std::string antes = catalogo.Entries[catalogo.Index("GAMMA")].Digest;
  // A file of the same size written later: the time alone tells the change.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  carpeta.Write("Mapas/Gamma/mapa.pmg", "Gamma mapa.pmX\r\n");
  carpeta.Write("Mapas/Alpha/Info.ini", "[Datos]\r\nNombre=Alpha nueva\r\n");
  Listar();
  EXPECT_EQ(catalogo.DigestsComputed(), 1);
  const TInfoMapa& gamma = catalogo.Entries[catalogo.Index("GAMMA")];
  EXPECT_NE(gamma.Digest, antes);
  EXPECT_EQ(gamma.Digest, ComputeStageCRC(Fase("Gamma")));
  // Info.ini is read again, though the digest does not cover it.
  const TInfoMapa& alpha = catalogo.Entries[catalogo.Index("ALPHA")];
  EXPECT_EQ(alpha.Nombre, "Alpha nueva");
  EXPECT_EQ(alpha.Autor, "Desconocido");
  EXPECT_EQ(PrimerPixel("ALPHA"), Rgb(0, 0, 200));
}

TEST_F(CatalogueTest, FoldersThatLoseAFileOrAppearAreSeenAtTheNextScan) {
  Listar();
  fs::remove(Fase("Gamma") + "/eventos.pme");
  carpeta.Write("Mapas/SinInfo/Info.ini", "[Datos]\r\nNombre=Ahora si\r\n");
  Listar();
  EXPECT_EQ(catalogo.Index("GAMMA"), -1);
  ASSERT_GE(catalogo.Index("SININFO"), 0);
  EXPECT_EQ(catalogo.Entries[catalogo.Index("SININFO")].Nombre, "Ahora si");
}

// The user's own stages beside the shipped ones: the fixture is the shipped data, a second
// folder the user's.
TEST_F(CatalogueTest, AUsersStageHidesTheShippedOneOfTheSameNameAndTheLoadFindsTheSame) {
  test::TempFolder usuario;
  const std::string propio = "[Datos]\r\nNombre=Mia\r\n";
  // Same name in another case: wins. Incomplete: the shipped one stays. New: listed too.
  for (const char* fase : {"ALPHA", "Gamma", "Nueva"}) {
    usuario.Write(std::string("Mapas/") + fase + "/Info.ini", propio);
    usuario.Write(std::string("Mapas/") + fase + "/mapa.pmg", "");
    if (std::string(fase) != "Gamma")
      usuario.Write(std::string("Mapas/") + fase + "/eventos.pme", "");
  }
  const std::vector<std::string> raices = {usuario.Path(), carpeta.Path()};
  catalogo.ListarFases(raices, opciones);

  struct Caso {
    const char* fase;
    const char* nombre;  // what the catalogue lists
    const char* raiz;    // where the load finds it
  };
  const Caso casos[] = {{"Alpha", "Mia", "user"},
                        {"Gamma", "Gamma", "shipped"},
                        {"Nueva", "Mia", "user"},
                        {"Bravo", "Bravo", "shipped"}};
  for (const auto& c : casos) {
    const int i = catalogo.Index(c.fase);
    ASSERT_GE(i, 0) << c.fase;
    EXPECT_EQ(catalogo.Entries[i].Nombre, c.nombre) << c.fase;
    const auto hallada = FindStageFolder(raices, catalogo.FolderOnDisk(i));
    ASSERT_TRUE(hallada) << c.fase;
    const std::string raiz = std::string(c.raiz) == "user" ? usuario.Path() : carpeta.Path();
    EXPECT_EQ(hallada->rfind(raiz, 0), 0u) << c.fase << " " << *hallada;
  }
  EXPECT_EQ(catalogo.Entries.size(), 10u);  // the nine shipped and the new one, Alpha once
  EXPECT_FALSE(FindStageFolder(raices, "SinEventos"));
}

TEST(CatalogueEmptyTest, AProgramFolderWithoutMapasListsNothing) {
  test::TempFolder carpeta;
  StageCatalogue catalogo;
  catalogo.ListarFases(carpeta.Path());
  EXPECT_TRUE(catalogo.Entries.empty());
}

}  // namespace
}  // namespace vm
