/*
 * Checks what saving a stage through TMapa::Guardar writes. An editor load that is saved and
 * loaded again gives the same objects, enemies, events and header values, and a second save of a
 * saved stage gives the same bytes. Dates come from StageServices::Today, supplied with ConFecha,
 * and the creation date is read by rules that depend on the editor version. Other tests cover the
 * enemy Id renumbering that the kill event follows, CRLF line ends and comma reals, a plain
 * password stored as its digest, and a game load, whose Guardar returns false and writes nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StageFixture.h"
#include "common/IniFile.h"
#include "stage/StageDigest.h"

namespace vm {
namespace {

// What a save must keep of an object.
std::string Describir(const TObjetoMapa& o) {
  // One comma-joined string per object, so whole object lists compare in order with one EXPECT_EQ
  // and a failure shows the differing object.
  return std::to_string(o.XMundo) + "," + std::to_string(o.YMundo) + "," +
         std::to_string(o.Columnas) + "," + std::to_string(o.Filas) + "," + std::to_string(o.Z) +
         "," + o.Imagen + "," + std::to_string(o.Tipo) + "," + std::to_string(o.VelocidadAnim) +
         "," + std::to_string(o.Plano) + "," + std::to_string(o.Alpha) + "," +
         std::to_string(o.TipoDraw);
}

TEST(StageSave, LoadSaveLoadKeepsTheModel) {
  test::GameFolderFixture juego;
  SpriteEngine motor;
  auto mapa = test::Cargar(motor, juego.Fase("Basico"), true);
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  // Saved before the lists are captured, so the comparison is between the model that was written
  // and the one read back.
  ASSERT_TRUE(mapa->Guardar());
  std::vector<std::string> objetos;
  for (const TObjetoMapa* o : mapa->Objetos) objetos.push_back(Describir(*o));
  // Enemies as class, Id and starting X, events as kind and Id, so their contents can be compared
  // across the reload.
  const auto ids = [](const TMapa& m) {
    std::vector<std::string> r;
    for (const auto& e : m.Enemigos)
      r.push_back(e->Clase + std::to_string(e->Id) + "@" + std::to_string(e->PosXIni));
    for (const auto& e : m.Eventos)
      r.push_back("ev" + std::to_string(e->Tipo) + ":" + std::to_string(e->Id));
    return r;
  };
  const auto antes = ids(*mapa);
  mapa.reset();

  // The saved stage loads with its new digest checked.
  SpriteEngine otroMotor;
  const auto otra = test::Cargar(otroMotor, juego.Fase("Basico"), true);
  ASSERT_EQ(otra->Estado, kFaseCorrecta);
  std::vector<std::string> objetosDespues;
  for (const TObjetoMapa* o : otra->Objetos) objetosDespues.push_back(Describir(*o));
  // Objects must come back in the same order, not only as the same set.
  EXPECT_EQ(objetosDespues, objetos);
  auto despues = ids(*otra);
  // Enemies and events are sorted first, so only their contents, not their order, must match.
  std::sort(despues.begin(), despues.end());
  auto antesOrdenado = antes;
  std::sort(antesOrdenado.begin(), antesOrdenado.end());
  EXPECT_EQ(despues, antesOrdenado);
  EXPECT_EQ(otra->Nivel, 3);
  EXPECT_EQ(otra->NumFondos, 1);
  EXPECT_EQ(otra->NumMusicas, 2);
  EXPECT_EQ(otra->Musicas[2].Nombre, "tema.mid");
  EXPECT_DOUBLE_EQ(otra->MultX[1], 0.25);
  EXPECT_DOUBLE_EQ(otra->MultY[1], 0.1);
  EXPECT_EQ(otra->MultZ[3], -30);
  EXPECT_EQ(otra->JugadorX[1], 40);
  EXPECT_FALSE(otra->JugadorDerecha[1]);
  EXPECT_EQ(otra->Autor, "Tester");
  EXPECT_EQ(otra->FechaCreacion, 46300);
  // The save stamps today as the update date, while the creation date stays as read.
  EXPECT_EQ(otra->FechaActualizacion, Hoy());
}

// A day of the owner's own, with a time of day that the stored day number drops.
StageServices ConFecha(TDateTime dia) {
  StageServices servicios;
  // The day is captured by value, so the lambda stays valid after this function returns.
  servicios.Today = [dia] { return dia; };
  return servicios;
}

TEST(StageSave, TheUpdateDateIsTheOwnersDay) {
  test::GameFolderFixture juego;
  SpriteEngine motor;
  // 45123.75 carries a time of day; the stored day number is 45123.
  auto mapa = test::Cargar(motor, juego.Fase("Basico"), true, false, ConFecha(45123.75));
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  ASSERT_TRUE(mapa->Guardar());
  const IniFile info(juego.Ruta("Mapas/Basico/Info.ini"));
  EXPECT_EQ(info.ReadInteger("Datos", "FechaActualizacion", 0), 45123);
  EXPECT_EQ(info.ReadInteger("Datos", "FechaCreacion", 0), 46300);  // kept as read
}

TEST(StageSave, AStageWithoutItsDatesTakesTheOwnersDay) {
  struct Caso {
    const char* versionEditor;
    const char* fecha;  // the FechaCreacion line of Info.ini; none when empty
    TDateTime esperada;
  };
  // Version 15 reads the date as a day number and version 11 as day/month/year text; a missing or
  // unreadable date falls back to the owner's day, 45123 here.
  const Caso casos[] = {{"15", "", 45123},
                        {"15", "FechaCreacion=40000", 40000},
                        {"11", "FechaCreacion=25/12/2004", EncodeDate(2004, 12, 25)},
                        {"11", "FechaCreacion=not a date", 45123},
                        {"11", "", 45123}};
  for (const Caso& c : casos) {
    test::GameFolderFixture juego;
    std::string config = juego.Leer("Mapas/Basico/Config.ini");
    // 16 is the length of "VersionEditor=15", so only the version number changes.
    config.replace(config.find("VersionEditor=15"), 16,
                   std::string("VersionEditor=") + c.versionEditor);
    juego.Write("Mapas/Basico/Config.ini", config);
    std::string objetos = juego.Leer("Mapas/Basico/mapa.pmg");
    // The first two characters of mapa.pmg are its version 15, replaced by the case's version.
    objetos.replace(0, 2, c.versionEditor);  // the object map is no newer than the stage
    juego.Write("Mapas/Basico/mapa.pmg", objetos);
    // Info.ini keeps only the [Datos] section and the case's line, so FechaActualizacion is absent
    // and also takes the owner's day.
    juego.Write("Mapas/Basico/Info.ini", std::string("[Datos]\r\n") + c.fecha + "\r\n");
    SpriteEngine motor;
    // The fourth argument skips the integrity check that the rewritten files would fail.
    const auto mapa = test::Cargar(motor, juego.Fase("Basico"), true, true, ConFecha(45123.75));
    ASSERT_EQ(mapa->Estado, kFaseCorrecta) << c.fecha;
    EXPECT_EQ(mapa->FechaCreacion, c.esperada) << c.versionEditor << " " << c.fecha;
    EXPECT_EQ(mapa->FechaActualizacion, 45123) << c.versionEditor << " " << c.fecha;
  }
}

// Saved, loaded and saved again, a stage gives the same bytes: every value the files hold,
// pictures of lasers and layers included, survives the model.
TEST(StageSave, ASavedStageSavesAgainToTheSameBytes) {
  test::GameFolderFixture juego;
  const char* ficheros[] = {"mapa.pmg", "eventos.pme",  "Config.ini",
                            "Info.ini", "Graficos.ini", "Enemigos.ini"};
  const auto leer = [&] {
    std::vector<std::string> contenido;
    for (const char* f : ficheros)
      contenido.push_back(juego.Leer(std::string("Mapas/Basico/") + f));
    return contenido;
  };
  std::vector<std::string> primera;
  {
    SpriteEngine motor;
    auto mapa = test::Cargar(motor, juego.Fase("Basico"), true, false, ConFecha(45123));
    ASSERT_EQ(mapa->Estado, kFaseCorrecta);
    PictureCut& laser = mapa->Laser[2].Picture;
    laser.Grafico = "rayo.bmp";
    // 70000 does not fit in 16 unsigned bits, 40000 not in 16 signed bits, and -5 in no unsigned
    // field: each value checks that it is written in full.
    laser.FramesH = 70000;  // wider than 16 bits
    laser.FramesV = 3;
    laser.AnimSpeed = -5;
    mapa->Fondos[1].Picture.FramesV = 40000;
    mapa->Fondos[1].Picture.AnimSpeed = 123456;
    ASSERT_TRUE(mapa->Guardar());
    primera = leer();
  }
  SpriteEngine motor;
  auto mapa = test::Cargar(motor, juego.Fase("Basico"), true, false, ConFecha(45123));
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  // The reload must return each edited value exactly before the second save.
  EXPECT_EQ(mapa->Laser[2].Picture.Grafico, "rayo.bmp");
  EXPECT_EQ(mapa->Laser[2].Picture.FramesH, 70000);
  EXPECT_EQ(mapa->Laser[2].Picture.AnimSpeed, -5);
  EXPECT_EQ(mapa->Fondos[1].Picture.FramesV, 40000);
  EXPECT_EQ(mapa->Fondos[1].Picture.AnimSpeed, 123456);
  ASSERT_TRUE(mapa->Guardar());
  const auto segunda = leer();
  // Compared file by file, so a failure names the file that differs.
  for (std::size_t i = 0; i < primera.size(); ++i) EXPECT_EQ(segunda[i], primera[i]) << ficheros[i];
}

TEST(StageSave, IdsAreRenumberedAndTheKillEventFollows) {
  test::GameFolderFixture juego;
  SpriteEngine motor;
  auto mapa = test::Cargar(motor, juego.Fase("Basico"), true);
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  ASSERT_TRUE(mapa->Guardar());
  // The boss (Id 9) first, then the ordinary enemies by their old Ids 2 and 4.
  const std::string eventos = juego.Leer("Mapas/Basico/eventos.pme");
  // Renumbering maps boss 9 to 1, old 2 to 2 and old 4 to 3; the kill event named Id 2, whose
  // enemy keeps 2, so it still points at the same enemy.
  EXPECT_NE(eventos.find("500,0,520,200,1,0,0,0,1,1,"), std::string::npos);
  EXPECT_NE(eventos.find("300,0,330,280,2,-20,0,0,0,2,1,"), std::string::npos);
  EXPECT_NE(eventos.find("100,0,150,250,1,20,25,2,0,3,0,"), std::string::npos);
  EXPECT_NE(eventos.find("400,3,0,0,0,0,0,0,0,2,"),
            std::string::npos);  // still names the Id-2 enemy
}

TEST(StageSave, FilesAreWrittenAsTheFormatsSay) {
  test::GameFolderFixture juego;
  SpriteEngine motor;
  auto mapa = test::Cargar(motor, juego.Fase("Basico"), true);
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  // An empty name, and a password of blanks marked as plain text, to check how each is written.
  mapa->Nombre.clear();
  mapa->Password = "  ";
  mapa->PasswordEnClaro = true;
  ASSERT_TRUE(mapa->Guardar());
  for (const char* fichero : {"mapa.pmg", "eventos.pme", "Config.ini", "Info.ini"}) {
    const std::string texto = juego.Leer(std::string("Mapas/Basico/") + fichero);
    // Every \n must follow a \r; the ASSERT_GT guards the read of texto[i - 1] when a file starts
    // with \n.
    for (std::size_t i = 0; i < texto.size(); ++i) {
      if (texto[i] == '\n') {
        ASSERT_GT(i, 0u);
        ASSERT_EQ(texto[i - 1], '\r') << fichero;
      }
    }
  }
  const std::string config = juego.Leer("Mapas/Basico/Config.ini");
  EXPECT_NE(config.find("MultX1=0,25\r\n"), std::string::npos);
  EXPECT_NE(config.find("MultX2=0,5\r\n"),
            std::string::npos);  // read with a dot, written with a comma
  EXPECT_NE(config.find("VersionEditor=15\r\n"), std::string::npos);
  EXPECT_NE(config.find("Password=\r\n"), std::string::npos);  // blanks only: no password
  const std::string info = juego.Leer("Mapas/Basico/Info.ini");
  EXPECT_NE(info.find("Nombre=Basico\r\n"),
            std::string::npos);  // an empty name takes the identifier
  // rfind from position 0 matches only at the start: the object map must begin with its version
  // and kind lines.
  EXPECT_EQ(juego.Leer("Mapas/Basico/mapa.pmg").rfind("15\r\nVespermoor\r\n", 0), 0u);
}

TEST(StageSave, APlainPasswordIsStoredAsItsDigest) {
  test::GameFolderFixture juego;
  SpriteEngine motor;
  auto mapa = test::Cargar(motor, juego.Fase("Basico"), true);
  mapa->Password = "Abre";
  mapa->PasswordEnClaro = true;
  ASSERT_TRUE(mapa->Guardar());
  mapa.reset();
  SpriteEngine otroMotor;
  auto otra = test::Cargar(otroMotor, juego.Fase("Basico"), true);
  // The reload sees the digest, and the password is no longer marked as plain text.
  EXPECT_EQ(otra->Password, StoredPasswordForm("Abre"));
  EXPECT_FALSE(otra->PasswordEnClaro);
  // Saved again without the question: the stored form stays as it is.
  ASSERT_TRUE(otra->Guardar());
  EXPECT_NE(juego.Leer("Mapas/Basico/Config.ini").find("Password=" + StoredPasswordForm("Abre")),
            std::string::npos);
}

TEST(StageSave, TheGameNeverSaves) {
  test::GameFolderFixture juego;
  SpriteEngine motor;
  auto mapa = test::Cargar(motor, juego.Fase("Basico"));
  const std::string antes = juego.Leer("Mapas/Basico/mapa.pmg");
  // A game load refuses to save: Guardar returns false and the object map keeps its bytes.
  EXPECT_FALSE(mapa->Guardar());
  EXPECT_EQ(juego.Leer("Mapas/Basico/mapa.pmg"), antes);
}

}  // namespace
}  // namespace vm
