/*
 * Checks that loading a stage folder fills the TMapa model: header values, background and music
 * slots, player starts and plane multipliers. It also checks how the game sorts objects into
 * per-kind lists and cuts walls into one-frame cells, while the editor keeps one object per file
 * line. Further tests cover sizes clamped to int limits, load options that switch effects off,
 * folders in another letter case, the Orvanta defaults, layer frame counts, missing pictures
 * reported once per run, and the word lists per game kind. Most tests build their own
 * GameFolderFixture and SpriteEngine, load through test::Cargar or LoadStage, and assert Estado
 * before reading any field.
 */
#include <gtest/gtest.h>

#include <limits>

#include "StageFixture.h"
#include "stage/Vocabulary.h"

namespace vm {
namespace {

TEST(StageLoad, TheEditorsStageLoadsWithEveryValueItHolds) {
  test::GameFolderFixture juego;
  SpriteEngine motor;
  const auto mapa = test::Cargar(motor, juego.Fase("Basico"));
  // A fatal assertion: if the load failed, the test stops here instead of reading the fields of a
  // failed load.
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  EXPECT_EQ(mapa->Identificador, "Basico");
  // The digest computed from the files matches the stored one, which is what lets this load, with
  // its integrity check on, reach kFaseCorrecta.
  EXPECT_EQ(mapa->CRCCalculado, mapa->CRCAlmacenado);
  EXPECT_EQ(mapa->Nivel, 3);
  EXPECT_EQ(mapa->Version, 2);
  EXPECT_EQ(mapa->Tiempo, 250);
  EXPECT_FALSE(mapa->Estrellas);
  EXPECT_TRUE(mapa->Nuves);
  EXPECT_EQ(mapa->MaxAncho, 5000);
  EXPECT_EQ(mapa->Nombre, "Basic stage");
  EXPECT_EQ(mapa->NombreMayusculas, "BASIC STAGE");
  EXPECT_EQ(mapa->Autor, "Tester");
  EXPECT_EQ(mapa->FechaActualizacion, 46368);
  EXPECT_EQ(mapa->XGrid, 16);

  // No counts stored: backgrounds and musics up to the highest slot in use.
  EXPECT_EQ(mapa->NumFondos, 1);
  EXPECT_EQ(mapa->Fondos[1].Picture.Grafico, "fondo.bmp");
  EXPECT_EQ(mapa->Fondos[1].SpeedH, 256);
  EXPECT_EQ(mapa->Fondos[1].Z, -12);
  EXPECT_EQ(mapa->NumMusicas, 2);
  // Slot 1 is blank yet counted: NumMusicas is 2 because slot 2 is in use.
  EXPECT_EQ(mapa->Musicas[1].Nombre, "");
  EXPECT_EQ(mapa->Musicas[2].Nombre, "tema.mid");
  EXPECT_EQ(mapa->Musicas[2].Volumen, 70);
  EXPECT_FALSE(mapa->Musicas[2].Loop);

  // Player 1 from the file, the others by default.
  EXPECT_EQ(mapa->JugadorX[1], 40);
  EXPECT_EQ(mapa->JugadorY[1], 200);
  EXPECT_FALSE(mapa->JugadorDerecha[1]);
  // Player 5 is not in the file and gets X 250, Y 100, facing right, unlike player 1, who faces
  // left.
  EXPECT_EQ(mapa->JugadorX[5], 250);
  EXPECT_EQ(mapa->JugadorY[5], 100);
  EXPECT_TRUE(mapa->JugadorDerecha[5]);

  // Planes: comma reals; a dot is no number and gives the default p / 4.
  EXPECT_DOUBLE_EQ(mapa->MultX[1], 0.25);
  // Plane 2 is the one written with a dot, so it reads as no number and falls back to 2 / 4 = 0.5.
  EXPECT_DOUBLE_EQ(mapa->MultX[2], 0.5);
  EXPECT_DOUBLE_EQ(mapa->MultX[3], 0.75);
  EXPECT_DOUBLE_EQ(mapa->MultY[1], 0.1);
  EXPECT_EQ(mapa->MultZ[3], -30);
  EXPECT_EQ(mapa->MultZ[4], -4);
}

TEST(StageLoad, GameSplitsWallsIntoCellsAndTheEditorKeepsOneObjectALine) {
  test::GameFolderFixture juego;
  SpriteEngine motorJuego, motorEditor;
  const auto juegoMapa = test::Cargar(motorJuego, juego.Fase("Basico"));
  // The third argument loads as the editor does, into the single Objetos list instead of the
  // per-kind lists.
  const auto editorMapa = test::Cargar(motorEditor, juego.Fase("Basico"), true);
  ASSERT_EQ(juegoMapa->Estado, kFaseCorrecta);
  ASSERT_EQ(editorMapa->Estado, kFaseCorrecta);

  EXPECT_EQ(juegoMapa->ObjetosColision.size(), 1u);
  EXPECT_EQ(juegoMapa->ObjetosFondo.size(), 1u);
  EXPECT_EQ(juegoMapa->ObjetosEscalera.size(), 1u);
  EXPECT_EQ(juegoMapa->ObjetosPlataforma.size(), 1u);
  EXPECT_EQ(juegoMapa->ObjetosMuerte.size(), 1u);
  ASSERT_EQ(juegoMapa->ObjetosMuro.size(), 8u);  // 3 x 2 wall cells, 1 x 2 regenerating
  EXPECT_TRUE(editorMapa->ObjetosMuro.empty());
  // From the file's seven object lines the game's lists hold 13 objects (five single ones plus the
  // eight wall cells), while the editor keeps one object per line.
  EXPECT_EQ(editorMapa->Objetos.size(), 7u);

  // Cells column by column, each one frame big.
  const std::pair<double, double> celdas[] = {{200, 268}, {200, 284}, {216, 268},
                                              {216, 284}, {232, 268}, {232, 284}};
  // Each cell steps one 16-pixel frame: a 3 x 2 wall at 200,268 gives X 200, 216, 232 and Y 268,
  // 284, listed column by column, so index 1 is the second row of the first column.
  for (std::size_t i = 0; i < 6; ++i) {
    const TObjetoMapa* celda = juegoMapa->ObjetosMuro[i];
    EXPECT_EQ(celda->XMundo, celdas[i].first) << i;
    EXPECT_EQ(celda->YMundo, celdas[i].second) << i;
    EXPECT_EQ(celda->Columnas, 1);
    EXPECT_EQ(celda->Width, 16);
  }
  const TObjetoMapa* suelo = juegoMapa->ObjetosColision[0];
  EXPECT_EQ(suelo->Width, 160);  // ten columns of 16
  EXPECT_EQ(suelo->AnimCount, 2);
  EXPECT_TRUE(suelo->AnimLooped);
  // The stored animation speed of 200 is divided by 8192 into AnimSpeed; the floor's two frames
  // loop.
  EXPECT_DOUBLE_EQ(suelo->AnimSpeed, 200 / 8192.0);
  // A seven-field line: defaults for speed, plane, opacity and drawing.
  const TObjetoMapa* escalera = juegoMapa->ObjetosEscalera[0];
  EXPECT_EQ(escalera->VelocidadAnim, 0);
  EXPECT_EQ(escalera->Alpha, 255);
  EXPECT_EQ(escalera->TipoDraw, 0);
  EXPECT_EQ(escalera->Height, 64);
  const TObjetoMapa* decorado = juegoMapa->ObjetosFondo[0];
  EXPECT_EQ(decorado->Plano, 1);
  EXPECT_EQ(decorado->Alpha, 128);
  EXPECT_EQ(decorado->TipoDraw, 1);

  EXPECT_EQ(juegoMapa->AnchoMapa, 664);
  EXPECT_EQ(juegoMapa->AltoMapa, 346);
  EXPECT_EQ(juegoMapa->Enemigos.size(), 3u);
  EXPECT_EQ(juegoMapa->Eventos.size(), 3u);
  // MaxId is 9, the boss's Id and the highest among the enemies.
  EXPECT_EQ(juegoMapa->MaxId, 9);
  EXPECT_EQ(juegoMapa->MaxGrupo, 1);
}

// A line of hundreds of millions of rows is damaged, not a reason to wrap its size round to a
// negative one: the object, and the map's extent with it, stay as long as an int can say, in the
// game and in the editor.
TEST(StageLoad, AnObjectTooLongForAnIntIsHeldAtTheLongestLength) {
  test::GameFolderFixture juego;
  // Two object lines: 4 columns by 199999999 rows, and -199999999 columns by 1 row, both with the
  // 16-pixel frames of suelo.bmp, so their sizes in pixels would overflow an int.
  juego.Write("Mapas/Basico/mapa.pmg",
              "15\r\nVespermoor\r\n600,330,4,199999999,0,suelo.bmp,6,\r\n"
              "0,0,-199999999,1,0,suelo.bmp,1,\r\n");
  constexpr int kLargo = std::numeric_limits<int>::max();
  for (const bool editor : {false, true}) {
    SCOPED_TRACE(editor ? "editor" : "game");
    SpriteEngine motor;
    // The fourth argument skips the integrity check, which the rewritten mapa.pmg would otherwise
    // fail.
    const auto mapa = test::Cargar(motor, juego.Fase("Basico"), editor, true);
    ASSERT_EQ(mapa->Estado, kFaseCorrecta);
    // The editor keeps every object in one list.
    ASSERT_EQ((editor ? mapa->Objetos : mapa->ObjetosMuerte).size(), editor ? 2u : 1u);
    const TObjetoMapa* alto = editor ? mapa->Objetos[0] : mapa->ObjetosMuerte[0];
    // at() turns a missing background object into a reported exception instead of an out-of-range
    // read.
    const TObjetoMapa* haciaAtras = editor ? mapa->Objetos[1] : mapa->ObjetosFondo.at(0);
    EXPECT_EQ(alto->Width, 64);
    // 199999999 x 16 = 3199999984 exceeds 2147483647, so Height holds at the int maximum instead
    // of wrapping round.
    EXPECT_EQ(alto->Height, kLargo);
    EXPECT_EQ(mapa->AltoMapa, kLargo);
    // -199999999 x 16 = -3199999984 is held at the int minimum the same way.
    EXPECT_EQ(haciaAtras->Width, std::numeric_limits<int>::min());
  }
}

TEST(StageLoad, EffectsOffGiveOpaquePlainObjects) {
  test::GameFolderFixture juego;
  SpriteEngine motor;
  StageLoadOptions opciones;
  opciones.Folder = juego.Fase("Basico");
  // With alpha and drawing switched off, the values read for each object are overridden;
  // TipoColision is passed through to the model.
  opciones.AlphaActivo = false;
  opciones.DrawActivo = 0;
  opciones.TipoColision = 2;
  const auto mapa = LoadStage(motor, opciones);
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  // In the default load this background object reads as alpha 128 and draw type 1.
  EXPECT_EQ(mapa->ObjetosFondo[0]->Alpha, 255);
  EXPECT_EQ(mapa->ObjetosFondo[0]->TipoDraw, 0);
  EXPECT_EQ(mapa->TipoColision, 2);
}

TEST(StageLoad, AStageLeftByAWindowsEditorLoads) {
  test::GameFolderFixture juego;
  SpriteEngine motor;
  // Loaded as the game loads it, free to complete the stage folder.
  StageServices completa;
  completa.CreateMissingFolders = true;
  // The folder with and without a trailing slash must load and give the same identifier.
  for (const std::string& carpeta : {juego.Fase("CASTILLO"), juego.Fase("CASTILLO") + "/"}) {
    const auto mapa = test::Cargar(motor, carpeta, false, false, completa);
    ASSERT_EQ(mapa->Estado, kFaseCorrecta) << carpeta;
    EXPECT_EQ(mapa->Identificador, "CASTILLO");
    // The name is in the file's single-byte encoding; the literal is split so that the hex escape
    // does not swallow the following a into one longer escape.
    EXPECT_EQ(mapa->Nombre,
              "Castillo de la Monta\xF1"
              "a");
    EXPECT_EQ(mapa->Nivel, 2);
    ASSERT_EQ(mapa->ObjetosColision.size(), 1u);
    EXPECT_EQ(mapa->ObjetosColision[0]->GetImage()->Name(), "SUELO.BMP");
  }
  // The resource folders count whatever their case: no second Graficos appears.
  EXPECT_FALSE(std::filesystem::exists(juego.Fase("CASTILLO") + "/Graficos"));
  EXPECT_TRUE(std::filesystem::exists(juego.Fase("CASTILLO") + "/Musicas"));
}

TEST(StageLoad, AnOrvantaStageStartsOneScreenBigWithFixedStarts) {
  test::GameFolderFixture juego;
  // An object map with only its version and kind lines, and an empty events file: the stage has no
  // objects and no enemies.
  juego.Write("Mapas/Basico/mapa.pmg", "15\r\nOrvanta\r\n");
  juego.Write("Mapas/Basico/eventos.pme", "");
  SpriteEngine motor;
  // The sixth argument selects the Orvanta game kind; the fourth skips the integrity check that
  // the rewritten files would fail.
  const auto mapa = test::Cargar(motor, juego.Fase("Basico"), false, true, {}, kOrvantaKind);
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  // With no objects to measure, the extent is one screen, 720 by 480.
  EXPECT_EQ(mapa->AnchoMapa, 720);
  EXPECT_EQ(mapa->AltoMapa, 480);
  // Starts are fixed for this kind and differ from the Vespermoor defaults of 250,100 seen in the
  // first test.
  EXPECT_EQ(mapa->JugadorX[1], 0);
  EXPECT_EQ(mapa->JugadorY[3], 200);
}

TEST(StageLoad, BackgroundLayersTakeTheirOwnFrameCounts) {
  test::GameFolderFixture juego;
  SpriteEngine motor;
  const auto mapa = test::Cargar(motor, juego.Fase("Basico"));
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  // Graficos.ini cuts fondo.bmp into 4, the layer into 1: the layer's count wins for every use.
  const Image* fondo = mapa->ImagenesMapa.Find("FONDO.BMP");
  ASSERT_NE(fondo, nullptr);
  EXPECT_EQ(fondo->PatternWidth(), 64);
  TFondo* capa = mapa->SpritesFondo[1];
  ASSERT_NE(capa, nullptr);
  EXPECT_FALSE(capa->Visible);
  EXPECT_TRUE(capa->Tile);
  EXPECT_EQ(capa->Z, -12);
  EXPECT_EQ(capa->AlphaMax, 200);
  // SpeedH 256 in the file becomes a horizontal speed of 1.0.
  EXPECT_DOUBLE_EQ(capa->VelocidadH, 1.0);
  EXPECT_EQ(capa->AlphaActual, 0);
}

TEST(StageLoad, ALayerWithoutItsPictureStaysHidden) {
  test::GameFolderFixture juego;
  std::string config = juego.Leer("Mapas/Basico/Config.ini");
  // 17 is the length of "Grafico=fondo.bmp", so only that key's value is swapped.
  config.replace(config.find("Grafico=fondo.bmp"), 17, "Grafico=nada.bmp");
  juego.Write("Mapas/Basico/Config.ini", config);
  SpriteEngine motor;
  const auto mapa = test::Cargar(motor, juego.Fase("Basico"), false, true);
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  ASSERT_NE(mapa->SpritesFondo[1], nullptr);
  EXPECT_EQ(mapa->SpritesFondo[1]->Z, -20);
  // With no picture, the layer measures 0 wide and does not tile.
  EXPECT_EQ(mapa->SpritesFondo[1]->MapWidth(), 0);
  EXPECT_FALSE(mapa->SpritesFondo[1]->Tile);
}

TEST(StageLoad, EditorReportsEachRunOfAMissingPictureOnce) {
  test::GameFolderFixture juego;
  // Five lines: falta.bmp twice, otra.bmp, falta.bmp with a broken tail, then suelo.bmp, the only
  // one whose picture exists.
  juego.Write("Mapas/Basico/mapa.pmg",
              "15\r\nVespermoor\r\n0,0,1,1,0,falta.bmp,0,\r\n0,0,1,1,0,falta.bmp,0,\r\n0,0,1,1,"
              "0,otra.bmp,0,"
              "\r\n0,0,1,1,0,falta.bmp,broken tail\r\n0,0,1,1,0,suelo.bmp,0,\r\n");
  test::Registro registro;
  StageServices servicios;
  servicios.Avisos = &registro;
  SpriteEngine motor;
  const auto mapa = test::Cargar(motor, juego.Fase("Basico"), true, true, servicios);
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);  // a missing picture's line is skipped unread
  EXPECT_EQ(mapa->Objetos.size(), 1u);
  // The first two falta.bmp lines are one run and report once; otra.bmp breaks the run, so the
  // later falta.bmp reports again: three messages.
  ASSERT_EQ(registro.errores.size(), 3u);
  EXPECT_EQ(registro.errores[0],
            "The picture \"falta.bmp\" do not exist in \"Graficos\" folder\rThe object is deleted");
  EXPECT_NE(registro.errores[1].find("otra.bmp"), std::string::npos);
  EXPECT_NE(registro.errores[2].find("falta.bmp"), std::string::npos);

  // The game shows nothing.
  SpriteEngine otroMotor;
  // The same Avisos sink is reused, so any report from the game load would raise the count above
  // 3.
  const auto juegoMapa = test::Cargar(otroMotor, juego.Fase("Basico"), false, true, servicios);
  EXPECT_EQ(registro.errores.size(), 3u);
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST(StageVocabulary, WordsPerGameKind) {
  // Vespermoor has exactly eight event kinds, while Orvanta has at least nine, since index 8 is
  // read; Orvanta's gifts are only two.
  EXPECT_EQ(EventKinds(kVespermoorKind).size(), 8u);
  EXPECT_EQ(EventKinds(kVespermoorKind)[2], "Stop scroll until kill enemy Id");
  EXPECT_EQ(EventKinds(kVespermoorKind)[4], "Lock right scroll");
  EXPECT_EQ(EventKinds(kOrvantaKind)[4], "Change speed scroll horizontal");
  EXPECT_EQ(EventKinds(kOrvantaKind)[8], "End Stage");
  EXPECT_EQ(Regalos(kVespermoorKind).size(), 16u);
  EXPECT_EQ(Regalos(kVespermoorKind)[15], "Holy Water");
  EXPECT_EQ(Regalos(kOrvantaKind), (std::vector<std::string>{"None", "Capsule"}));
  EXPECT_STREQ(EnemyClasses()[1].Letra, "B");
  EXPECT_EQ(Variantes().back(), "D");
}

TEST(StageVocabulary, KindsAndGiftsBeyondTheListsSurviveASave) {
  test::GameFolderFixture juego;
  // Values such as 9 and 99 fall outside the kind and gift lists; saving must write them back as
  // they were read.
  juego.Write("Mapas/Basico/eventos.pme",
              "10,9,0,0,0,0,0,0,0,4,0,\r\n20,0,30,40,1,0,0,99,0,1,0,\r\n");
  SpriteEngine motor;
  // An editor load of the Orvanta kind, with the integrity check skipped because the events file
  // was rewritten.
  auto mapa = test::Cargar(motor, juego.Fase("Basico"), true, true, {}, kOrvantaKind);
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  ASSERT_TRUE(mapa->Guardar());
  const std::string escrito = juego.Leer("Mapas/Basico/eventos.pme");
  // The search stops short of the last field, so only the fields before it must come back
  // unchanged.
  EXPECT_NE(escrito.find("10,9,0,0,0,0,0,0,0,4,"), std::string::npos);
  EXPECT_NE(escrito.find("20,0,30,40,1,0,0,99,0,1,"), std::string::npos);
}

}  // namespace
}  // namespace vm
