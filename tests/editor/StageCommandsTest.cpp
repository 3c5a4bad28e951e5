// The stage commands on real folders: the list, a new stage, the scan, unused resources, the
// enemy help texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "EditorFixture.h"
#include "common/IniFile.h"
#include "editor/EnemyHelp.h"
#include "editor/StageCommands.h"
#include "editor/StageDataFields.h"

namespace vm {
namespace {

using test::EditorStage;
namespace fs = std::filesystem;

// ListStages keeps only stage folders that hold both Info.ini and mapa.pmg, matching those file
// names whatever their case. NoMap has no map, so it is left out, and Upper comes before Whole in
// the result.
TEST(StageCommands, ListsOnlyFoldersWithInfoAndObjectMap) {
  test::TempFolder juego;
  const std::string carpeta = juego.Path() + "/";
  // A game folder without Mapas gives an empty list, and the call itself creates the Mapas folder,
  // as the next check shows.
  EXPECT_TRUE(ListStages(carpeta).empty());
  EXPECT_TRUE(fs::is_directory(juego / "Mapas"));  // made when missing
  juego.Write("Mapas/Whole/Info.ini", "");
  juego.Write("Mapas/Whole/mapa.pmg", "");
  juego.Write("Mapas/NoMap/Info.ini", "");
  juego.Write("Mapas/Upper/INFO.INI", "");
  juego.Write("Mapas/Upper/MAPA.PMG", "");
  EXPECT_EQ(ListStages(carpeta), (std::vector<std::string>{"Upper", "Whole"}));
}

TEST(StageCommands, ANewStageNeverTouchesAnExistingOne) {
  EditorStage stage;
  const std::string info = stage.Fase() + "Info.ini";
  const std::string antes = test::TempFolder::Read(info);
  // A clash with an existing id comes back as a message string. The unchanged Info.ini text shows
  // the existing stage's files are not rewritten.
  EXPECT_EQ(CreateStageFolder(stage.Carpeta(), stage.Id()),
            "There is already a stage with the same name.");
  EXPECT_EQ(test::TempFolder::Read(info), antes);

  // An empty string means success. The new stage gets all seven resource subfolders and an
  // Info.ini whose Nombre is the id and whose Mapa is mapa.pmg.
  EXPECT_EQ(CreateStageFolder(stage.Carpeta(), "Fresh"), "");
  for (const char* sub :
       {"Enemigos", "Graficos", "Lasers", "Musicas", "Sonidos", "Explosiones", "Fondos"})
    EXPECT_TRUE(fs::is_directory(stage.Carpeta() + "Mapas/Fresh/" + sub)) << sub;
  const IniFile nueva(stage.Carpeta() + "Mapas/Fresh/Info.ini");
  EXPECT_EQ(nueva.ReadString("Datos", "Nombre", ""), "Fresh");
  EXPECT_EQ(nueva.ReadString("Datos", "Mapa", ""), "mapa.pmg");
}

TEST(StageCommands, ScanAddsNewPicturesWithTheirWorkingCopyKeys) {
  EditorStage stage;
  EditorDocument doc(kVespermoorKind, stage.Carpeta(), EditorStage::Servicios());
  ASSERT_EQ(doc.Open(stage.Id(), false), kFaseCorrecta);
  const int antes = doc.Mapa()->ImagenesMapa.Count();
  // The picture is 64 by 16. With FramesH 4 in the working copy, the scan splits it into four
  // patterns of 64 / 4 = 16 pixels.
  test::WritePicture(stage.Fase() + "Graficos/tira.bmp", 64, 16, QColor(10, 200, 10));
  {
    // The block lets the IniFile write and flush through UpdateFile, and go away, before
    // ScanNewPictures reads the same working copy.
    IniFile copia(doc.WorkingCopy("Graficos_temp.ini"));
    copia.WriteInteger("tira.bmp", "FramesH", 4);
    copia.UpdateFile();
  }
  // Only pictures not yet in ImagenesMapa are returned and added. The scan also writes keys the
  // copy lacked, such as FramesV 1. A second scan finds nothing new.
  EXPECT_EQ(ScanNewPictures(*doc.Mapa(), doc.WorkingCopy("Graficos_temp.ini")),
            std::vector<std::string>{"tira.bmp"});
  EXPECT_EQ(doc.Mapa()->ImagenesMapa.Count(), antes + 1);
  EXPECT_EQ(doc.Mapa()->ImagenesMapa.Find("tira.bmp")->PatternWidth(), 16);
  const IniFile copia(doc.WorkingCopy("Graficos_temp.ini"));
  EXPECT_EQ(copia.ReadInteger("tira.bmp", "FramesV", 0), 1);
  EXPECT_TRUE(ScanNewPictures(*doc.Mapa(), doc.WorkingCopy("Graficos_temp.ini")).empty());
}

TEST(StageCommands, UnusedResourcesKeepWhatLayersAndBossPartsName) {
  EditorStage stage;
  const std::string fase = stage.Fase();
  test::WritePicture(fase + "Graficos/cielo.bmp", 8, 8, Qt::blue);
  test::WritePicture(fase + "Enemigos/parte3.bmp", 8, 8, Qt::red);
  test::WritePicture(fase + "Enemigos/suelto.bmp", 8, 8, Qt::red);
  test::WritePicture(fase + "Lasers/rayo.bmp", 8, 8, Qt::yellow);
  stage.Juego().Write("Mapas/" + stage.Id() + "/Musicas/tema.mid", "MThd");
  stage.Juego().Write("Mapas/" + stage.Id() + "/Musicas/otra.mp3", "ID3");
  // The boss entry goes into the stage's Enemigos.ini, but the search reads the working copy.
  // parte3.bmp is kept, which shows the entry reaches Enemigos_temp.ini when the document opens.
  stage.Juego().Write("Mapas/" + stage.Id() + "/Enemigos.ini",
                      "[Boss_01B]\r\nBos3Gfx=parte3.bmp\r\n");
  EditorDocument doc(kVespermoorKind, stage.Carpeta(), EditorStage::Servicios());
  ASSERT_EQ(doc.Open(stage.Id(), true), kFaseCorrecta);
  TMapa& m = *doc.Mapa();
  // Slot 1 is filled and the count set to 1, so the layer names cielo.bmp and the music slot names
  // tema.mid. Both must then survive the search.
  m.NumFondos = 1;
  m.Fondos[1].Picture.Grafico = "cielo.bmp";
  m.NumMusicas = 1;
  m.Musicas[1].Nombre = "tema.mid";

  const UnusedResources r = FindUnusedResources(m, doc.WorkingCopy("Enemigos_temp.ini"));
  // The results hold full paths, so only the file names are compared.
  const auto nombres = [](const std::vector<std::string>& rutas) {
    std::vector<std::string> n;
    for (const auto& ruta : rutas) n.push_back(fs::path(ruta).filename().string());
    return n;
  };
  // No object uses either picture of Graficos; only the layer's is kept.
  EXPECT_EQ(nombres(r.Graphics), (std::vector<std::string>{"bloque.bmp", "piedra.bmp"}));
  EXPECT_EQ(nombres(r.Enemies), std::vector<std::string>{"suelto.bmp"});
  EXPECT_EQ(nombres(r.Lasers), std::vector<std::string>{"rayo.bmp"});
  EXPECT_EQ(nombres(r.Musics), std::vector<std::string>{"otra.mp3"});
  // DescribeResources shows each path relative to the stage folder it is given.
  EXPECT_NE(DescribeResources(r, fase).find("Enemigos/suelto.bmp"), std::string::npos);

  // Each resource kind gives one line, starting with \r and counting the files removed: 2
  // graphics, 1 enemy, 1 laser and 1 music here. The kept files remain on disk.
  EXPECT_EQ(DeleteResources(r),
            "\rDeleted 2 graphics.\rDeleted 1 enemies.\rDeleted 1 lasers.\rDeleted 1 musics.");
  EXPECT_TRUE(fs::exists(fase + "Graficos/cielo.bmp"));
  EXPECT_TRUE(fs::exists(fase + "Enemigos/parte3.bmp"));
  EXPECT_FALSE(fs::exists(fase + "Enemigos/suelto.bmp"));
  EXPECT_TRUE(fs::exists(fase + "Musicas/tema.mid"));
}

// Each item keeps its own rule. Version 25 reads back as 20 and Nivel 0 as 1. A non-number
// precision gives 64 and an empty speed gives 8. For Time, 5 rises to 100, a non-number gives 900
// and 1234 falls to 999.
TEST(StageDataFields, ValuesAreStoredByTheirRules) {
  EditorStage stage;
  EditorDocument doc(kOrvantaKind, stage.Carpeta(), EditorStage::Servicios());
  TMapa m(doc.Motor(), kOrvantaKind, 100, 100);
  struct Caso {
    DataItem item;
    const char* valor;
    const char* leido;
  };
  const Caso casos[] = {
      {DataItem::Version, "25", "20"},
      {DataItem::Nivel, "0", "1"},
      {DataItem::PrecisionShoot, "abc", "64"},
      {DataItem::SpeedShoot, "", "8"},
      {DataItem::Time, "5", "100"},
      {DataItem::Time, "x", "900"},
      {DataItem::Time, "1234", "999"},
      {DataItem::Name, "Castle", "Castle"},
  };
  for (const Caso& c : casos) {
    EXPECT_TRUE(WriteDataItem(m, c.item, c.valor)) << c.valor;
    EXPECT_EQ(ReadDataItem(m, c.item), c.leido) << c.valor;
  }
  // Identifying refuses any write and reports false.
  EXPECT_FALSE(WriteDataItem(m, DataItem::Identifying, "other"));
  // The Orvanta kind has exactly one data item more than the Vespermoor kind.
  EXPECT_EQ(DataItems(kOrvantaKind).size(), DataItems(kVespermoorKind).size() + 1);
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST(StageCommands, AnEnemyPictureIsReplacedOnlyWhenItsFramesFit) {
  EditorStage stage;
  const std::string fase = stage.Fase();
  test::WritePicture(fase + "Enemigos/ancho.bmp", 90, 40, Qt::green);     // 90 / 2 frames fits
  test::WritePicture(fase + "Enemigos/impar.bmp", 91, 40, Qt::green);     // 91 does not
  test::WritePicture(fase + "Enemigos/grande.bmp", 1030, 40, Qt::green);  // too wide
  EditorDocument doc(kVespermoorKind, stage.Carpeta(), EditorStage::Servicios());
  ASSERT_EQ(doc.Open(stage.Id(), true), kFaseCorrecta);
  TMapa& m = *doc.Mapa();
  // The 1030-wide picture is left out of the choices, but the 91-wide one is offered. Frame fit is
  // checked only when a picture is chosen for an enemy.
  EXPECT_EQ(EnemyPictureChoices(m), (std::vector<std::string>{"ancho.bmp", "impar.bmp"}));
  {
    IniFile copia(doc.WorkingCopy("Enemigos_temp.ini"));
    copia.WriteInteger("Enemy01A", "FramesH", 2);
    copia.UpdateFile();
  }
  const std::string ini = doc.WorkingCopy("Enemigos_temp.ini");
  // With FramesH 2 in the working copy, 91 pixels cannot split into two frames, and the call
  // returns the message.
  EXPECT_EQ(
      ReplaceEnemyPicture(m, "Enemy01A", fase + "Enemigos/impar.bmp", "impar.bmp", false, ini),
      "Image width not divisible by 2 frames horizontal.");
  // Here the fifth argument is true and the result is a one-pixel separator. Each 45-pixel frame
  // loses one pixel, giving 44. SeparadorSprite 1 is stored next to the new Grafico name.
  EXPECT_EQ(ReplaceEnemyPicture(m, "Enemy01A", fase + "Enemigos/ancho.bmp", "ancho.bmp", true, ini),
            "");
  const Image* imagen = m.ImagenesEnemigos.Find("Enemy01A");
  ASSERT_NE(imagen, nullptr);
  EXPECT_EQ(imagen->PatternWidth(), 44);  // 90 / 2 less the separator
  const IniFile copia(ini);
  EXPECT_EQ(copia.ReadString("Enemy01A", "Grafico", ""), "ancho.bmp");
  EXPECT_EQ(copia.ReadInteger("Enemy01A", "SeparadorSprite", 0), 1);
}

TEST(EnemyHelp, TheLanguagesAreTheLowerCaseIniFilesBesideTheTable) {
  test::TempFolder juego;
  const std::string carpeta = juego.Path() + "/";
  // english.ini is listed even when there is no Enemigos folder at all.
  EXPECT_EQ(HelpLanguages(carpeta), std::vector<std::string>{"english.ini"});  // no folder yet
  juego.Write("Enemigos/Enemigos.ini", "");
  juego.Write("Enemigos/notes.txt", "");
  // The table Enemigos.ini and files that are not .ini are not languages.
  EXPECT_EQ(HelpLanguages(carpeta), std::vector<std::string>{"english.ini"});
  juego.Write("Enemigos/Espa\xc3\xb1ol.INI", "");
  juego.Write("Enemigos/english.ini", "");
  // Names come back lower-cased and converted from the UTF-8 name on disk to the single-byte code
  // page form, sorted after english.ini.
  EXPECT_EQ(HelpLanguages(carpeta), (std::vector<std::string>{"english.ini", "espa\xf1ol.ini"}));
  // A file named in the code page is found on disk by its UTF-8 name, whatever its case.
  EXPECT_EQ(HelpFilePath(carpeta, "espa\xf1ol.ini"), juego / "Enemigos/Espa\xc3\xb1ol.INI");
}

// WriteEnemyHelp puts a bar after each line and drops \r, so an empty middle line becomes two bars
// in a row. ReadEnemyHelp splits at the bars and drops the final one, and empty text stays empty.
TEST(EnemyHelp, LinesAreStoredEachFollowedByABar) {
  test::TempFolder juego;
  const std::string fichero = juego / "english.ini";
  struct Caso {
    const char* texto;
    const char* guardado;
    const char* leido;
  };
  const Caso casos[] = {
      {"Walks.\nShoots twice.", "Walks.|Shoots twice.|", "Walks.\nShoots twice."},
      {"One line\r\n", "One line|", "One line"},
      {"First\n\nThird", "First||Third|", "First\n\nThird"},
      {"", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    ASSERT_TRUE(WriteEnemyHelp(fichero, "Boss_02", c.texto));
    EXPECT_EQ(IniFile(fichero).ReadString("Boss_02", "Help", "?"), c.guardado);
    EXPECT_EQ(ReadEnemyHelp(fichero, "Boss_02"), c.leido);
  }
  // A file written by hand may leave the last bar out; a section without help is empty.
  juego.Write("english.ini", "[Enemy01]\r\nHelp=Walks.|Param1: steps.\r\n");
  // Without a closing bar, the last line is still read whole.
  EXPECT_EQ(ReadEnemyHelp(fichero, "Enemy01"), "Walks.\nParam1: steps.");
  EXPECT_EQ(ReadEnemyHelp(fichero, "Base_01"), "");
}

}  // namespace
}  // namespace vm
