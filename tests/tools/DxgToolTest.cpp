// dxgtool as its users run it: pack a folder of BMP, GIF and PNG pictures, list and extract the
// result, pack the extracted folder again (any list, the generated ones too, comes back byte for
// byte); exit codes; hostile image names on extract.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/ForeignPng.h"
#include "../support/RunProgram.h"
#include "../support/TempFolder.h"
#include "platform/ImageList.h"

namespace vm {
namespace {

using test::TempFolder;
namespace fs = std::filesystem;

const std::string kPack = std::string(VESPERMOOR_FIXTURES) + "/dxg/pack";

using Result = test::ResultadoPrograma;

class DxgTool : public ::testing::Test {
 protected:
  // Runs dxgtool with these arguments; its output goes to files outside the folders under test.
  Result Ejecutar(const std::vector<std::string>& argumentos) {
    return test::EjecutarPrograma(DXGTOOL, argumentos, salidas_);
  }

  TempFolder salidas_;
  TempFolder t_;
};

TEST_F(DxgTool, PackExtractPackGivesTheSameFile) {
  ASSERT_EQ(Ejecutar({"pack", kPack, t_ / "a.dxg"}).codigo, 0);
  const Result extraido = Ejecutar({"extract", t_ / "a.dxg", t_ / "nuevo/carpeta"});
  ASSERT_EQ(extraido.codigo, 0) << extraido.errores;
  ASSERT_EQ(Ejecutar({"pack", t_ / "nuevo/carpeta", t_ / "b.dxg"}).codigo, 0);
  EXPECT_EQ(TempFolder::Read(t_ / "b.dxg"), TempFolder::Read(t_ / "a.dxg"));
  EXPECT_TRUE(fs::is_regular_file(t_ / "nuevo/carpeta/H\xC3\xA9roe.png"));  // UTF-8 on disk

  // The pictures came through their formats the right way up.
  ImageList lista;
  ASSERT_TRUE(lista.LoadFromFile(t_ / "b.dxg"));
  ASSERT_EQ(lista.Count(), 3);
  EXPECT_EQ(lista[0].GetPixel(3, 0), Rgb(0x20, 0x30, 0x80));  // BMP rows are stored bottom-up
  EXPECT_EQ(lista[0].GetPixel(8, 7), Rgb(0, 0, 0));
  EXPECT_EQ(lista[1].GetPixel(1, 0), Rgb(0xF8, 0xD0, 0x20));  // GIF, through its plugin
  EXPECT_EQ(lista[1].GetPixel(0, 7), Rgb(0x40, 0x28, 0x10));
  EXPECT_EQ(lista[2].GetPixel(4, 0), Rgb(0x50, 0xA0, 0xC0));
}

// A PNG no writer of ours would make: alpha, another resolution, a text chunk, no compression.
std::string PngAjeno() {
  QImage picture(5, 3, QImage::Format_ARGB32);
  picture.fill(qRgba(0x30, 0x60, 0x90, 0x40));
  picture.setPixel(4, 2, qRgba(0xF0, 0x10, 0x20, 0xFF));
  return test::ForeignPng(picture);
}

TEST_F(DxgTool, ExtractThenPackGivesBackAnyListByteForByte) {
  // Pictures encoded here, and one encoded by another program that the list keeps as it came.
  ImageList lista;
  Image& dibujada = lista.Add("dibujada");
  dibujada.SetPicture(3, 2, {Rgb(1, 2, 3), Rgb(4, 5, 6), Rgb(7, 8, 9), Rgb(9, 8, 7), 0, 0});
  dibujada.SetPatternWidth(1);
  ASSERT_TRUE(lista.Add("ajena").LoadPng(PngAjeno()));
  lista.Add("sin foto");
  ASSERT_TRUE(lista.SaveToFile(t_ / "a.dxg"));
  ASSERT_NE(TempFolder::Read(t_ / "a.dxg").find(PngAjeno()), std::string::npos);

  const Result extraido = Ejecutar({"extract", t_ / "a.dxg", t_ / "carpeta"});
  ASSERT_EQ(extraido.codigo, 0) << extraido.errores;
  EXPECT_EQ(TempFolder::Read(t_ / "carpeta/ajena.png"), PngAjeno());
  const Result empaquetado = Ejecutar({"pack", t_ / "carpeta", t_ / "b.dxg"});
  ASSERT_EQ(empaquetado.codigo, 0) << empaquetado.errores;
  EXPECT_EQ(TempFolder::Read(t_ / "b.dxg"), TempFolder::Read(t_ / "a.dxg"));
}

TEST_F(DxgTool, PackKeepsPngFilesAndEncodesOtherPicturesAsEveryProgramDoes) {
  ASSERT_EQ(Ejecutar({"pack", kPack, t_ / "a.dxg"}).codigo, 0);
  const std::string lista = TempFolder::Read(t_ / "a.dxg");
  // The PNG goes in as it is; the BMP and the GIF are encoded at 96 dots per inch, not at the
  // resolution Qt would give a program without a screen.
  EXPECT_NE(lista.find(TempFolder::Read(kPack + "/Fondo.png")), std::string::npos);
  EXPECT_EQ(test::PngResolutions(lista), (std::vector<std::string>{"3780/3780/1", "3780/3780/1"}));

  // This test program encodes the same picture to the same bytes.
  Image heroe;
  ASSERT_TRUE(heroe.LoadFromFile(kPack + "/Heroe.BMP"));
  EXPECT_NE(lista.find(heroe.ToPng()), std::string::npos);
}

// The lists the game ships, as the content generator wrote them into the built game folder.
TEST_F(DxgTool, TheGeneratedListsComeBackByteForByte) {
  const std::string listas[] = {std::string(GAME_DIR) + "/Graficos/graficos.dxg",
                                std::string(GAME_DIR) + "/Enemigos/enemigos.dxg"};
  for (const std::string& lista : listas) {
    if (!fs::is_regular_file(lista)) GTEST_SKIP() << "no generated game folder: " << lista;
    const std::string carpeta = t_ / fs::path(lista).stem().string();
    const Result extraido = Ejecutar({"extract", lista, carpeta});
    ASSERT_EQ(extraido.codigo, 0) << extraido.errores;
    ASSERT_EQ(Ejecutar({"pack", carpeta, carpeta + ".dxg"}).codigo, 0) << lista;
    EXPECT_TRUE(TempFolder::Read(carpeta + ".dxg") == TempFolder::Read(lista)) << lista;
  }
}

TEST_F(DxgTool, ListPrintsOneLinePerImage) {
  ASSERT_EQ(Ejecutar({"pack", kPack, t_ / "a.dxg"}).codigo, 0);
  const Result r = Ejecutar({"list", t_ / "a.dxg"});
  EXPECT_EQ(r.codigo, 0);
  // Moneda has no TransparentColor: the game takes the pixel at (0, frame height - 1), the
  // backdrop's teal, not the floor colour at the bottom of the picture.
  EXPECT_EQ(r.salida,
            "0 \"H\xC3\xA9roe\" 18x8 pattern 8x8 skip 1x0 frames 2 colour FF00FF transparent 1\n"
            "1 \"Moneda\" 8x8 pattern 4x4 skip 0x0 frames 4 colour 008080 transparent 1\n"
            "2 \"fondo\" 5x3 pattern 5x3 skip 0x0 frames 1 colour 306080 transparent 0\n");
}

TEST_F(DxgTool, KeysMayBeLeftOut) {
  t_.Write("suelta/FONDO.PNG", TempFolder::Read(kPack + "/Fondo.png"));
  t_.Write("suelta/index.ini",
           "[fondo]\r\n"
           "[Image1]\r\nName=\" sin foto \"\r\nFile=\r\nTransparent=0\r\n");
  ASSERT_EQ(Ejecutar({"pack", t_ / "suelta", t_ / "a.dxg"}).codigo, 0);
  EXPECT_EQ(Ejecutar({"list", t_ / "a.dxg"}).salida,
            "0 \"fondo\" 5x3 pattern 5x3 skip 0x0 frames 1 colour 306080 transparent 1\n"
            "1 \" sin foto \" 0x0 pattern 0x0 skip 0x0 frames 0 colour 000000 transparent 0\n");
}

TEST_F(DxgTool, ExitCodesAndMessages) {
  const std::string fondo = TempFolder::Read(kPack + "/Fondo.png");
  t_.Write("sinindice/Fondo.png", fondo);
  t_.Write("falta/index.ini", "[a]\r\nFile=nada.png\r\n");
  t_.Write("color/Fondo.png", fondo);
  t_.Write("color/index.ini", "[a]\r\nFile=Fondo.png\r\nTransparentColor=magenta\r\n");
  t_.Write("medida/Fondo.png", fondo);
  t_.Write("medida/index.ini", "[a]\r\nFile=Fondo.png\r\nPatternWidth=-1\r\n");
  t_.Write("Fondo.png", fondo);
  t_.Write("fuera/index.ini", "[a]\r\nFile=../Fondo.png\r\n");
  t_.Write("roto/Fondo.png", "not a picture");
  t_.Write("roto/index.ini", "[a]\r\nFile=Fondo.png\r\n");
  t_.Write("fichero", "x");
  ImageList controles;
  controles.Add("tab\there");
  ASSERT_TRUE(controles.SaveToFile(t_ / "controles.dxg"));
  ASSERT_EQ(Ejecutar({"pack", kPack, t_ / "bien.dxg"}).codigo, 0);

  struct Caso {
    std::vector<std::string> argumentos;
    int codigo;
    const char* mensaje;  // part of stderr
  };
  const Caso casos[] = {
      {{}, 2, "usage:"},
      {{"pack", kPack}, 2, "usage:"},
      {{"list"}, 2, "usage:"},
      {{"list", "a", "b"}, 2, "usage:"},
      {{"extract", "a"}, 2, "usage:"},
      {{"unpack", "a", "b"}, 2, "usage:"},
      {{"list", t_ / "no.dxg"}, 1, "not a readable image list"},
      {{"list", kPack + "/index.ini"}, 1, "not a readable image list"},
      {{"extract", t_ / "no.dxg", t_ / "x"}, 1, "not a readable image list"},
      {{"pack", t_ / "no", t_ / "x.dxg"}, 1, "no such folder"},
      {{"pack", t_ / "sinindice", t_ / "x.dxg"}, 1, "no index.ini"},
      {{"pack", t_ / "falta", t_ / "x.dxg"}, 1, "no picture file nada.png"},
      {{"pack", t_ / "color", t_ / "x.dxg"}, 1, "TransparentColor"},
      {{"pack", t_ / "medida", t_ / "x.dxg"}, 1, "PatternWidth"},
      {{"pack", t_ / "fuera", t_ / "x.dxg"}, 1, "no picture file ../Fondo.png"},
      {{"pack", t_ / "roto", t_ / "x.dxg"}, 1, "not a picture"},
      {{"pack", kPack, t_ / "no/x.dxg"}, 1, "could not be written"},
      {{"extract", t_ / "bien.dxg", t_ / "fichero/x"}, 1, "could not be created"},
      {{"extract", t_ / "controles.dxg", t_ / "x"}, 1, "control characters"},
  };
  for (const auto& c : casos) {
    const Result r = Ejecutar(c.argumentos);
    const std::string que = c.argumentos.empty() ? "(none)" : c.argumentos[0] + " " + c.mensaje;
    EXPECT_EQ(r.codigo, c.codigo) << que << "\n" << r.errores;
    EXPECT_NE(r.errores.find(c.mensaje), std::string::npos) << que << "\n" << r.errores;
  }
  EXPECT_FALSE(fs::exists(t_ / "x.dxg"));
  EXPECT_FALSE(fs::exists(t_ / "x"));

  const Result ayuda = Ejecutar({"--help"});
  EXPECT_EQ(ayuda.codigo, 0);
  EXPECT_NE(ayuda.salida.find("usage:"), std::string::npos);
}

TEST_F(DxgTool, HostileNamesStayInsideTheExtractFolder) {
  const char* const nombres[] = {
      "../../evil", "..",   ".",       "a/b",        "a\\b",      "",
      "Fire",       "FIRE", "con",     "x:y*?\"<>|", "[section]", " spaced ",
      ";comment",   "a=b",  "Ni\xF1o", "NI\xD1O",    "\x81",      "Image11",
  };
  ImageList lista;
  int n = 0;
  for (const char* nombre : nombres) {
    Image& imagen = lista.Add(nombre);
    imagen.SetPicture(2, 1, {Rgb(n, 0, 0), Rgb(0, n, 0)});
    imagen.SetTransparentColor(Rgb(0, n, 0));
    ++n;
  }
  lista.Add(std::string(300, 'L')).SetPicture(1, 1, {Rgb(1, 2, 3)});
  lista.Add("no picture");
  fs::create_directory(t_ / "base");
  ASSERT_TRUE(lista.SaveToFile(t_ / "hostil.dxg"));

  const Result r = Ejecutar({"extract", t_ / "hostil.dxg", t_ / "base/out"});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  // Only plain files directly inside the folder: one picture per image that has one, the index.
  std::vector<std::string> dentro;
  for (const auto& e : fs::recursive_directory_iterator(t_.Path())) {
    dentro.push_back(fs::relative(e.path(), t_.Path()).string());
    if (e.path().parent_path() == fs::path(t_ / "base/out")) {
      EXPECT_TRUE(e.is_regular_file()) << e.path();
    }
  }
  EXPECT_EQ(dentro.size(), 3u + lista.Count()) << ::testing::PrintToString(dentro);

  // Pack gives back the very same list, names and order included.
  const Result empaquetado = Ejecutar({"pack", t_ / "base/out", t_ / "otra.dxg"});
  ASSERT_EQ(empaquetado.codigo, 0) << empaquetado.errores;
  EXPECT_EQ(TempFolder::Read(t_ / "otra.dxg"), TempFolder::Read(t_ / "hostil.dxg"));
}

}  // namespace
}  // namespace vm
