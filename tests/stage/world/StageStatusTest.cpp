/*
 * Checks the Estado that a stage load ends in. Each rule broken in a fresh copy of the fixture
 * gives its own status, folders that are no stage give errors, and files cut short or damaged at
 * random end in an allowed status without crashing. Reemplazar applies the damage by text
 * replacement, and Resellar stores the digest anew so that only the intended rule fails. Further
 * tests cover skipping the integrity check, the editor's message for each status, and the editor's
 * temp folder of enemy pictures.
 */
#include <gtest/gtest.h>

#include <functional>

#include "StageFixture.h"

namespace vm {
namespace {

// Replaces the first occurrence only; a fatal assertion here returns from this helper alone, so
// the caller goes on with the file unwritten.
void Reemplazar(test::GameFolderFixture& juego, const std::string& fichero, const std::string& de,
                const std::string& a) {
  std::string texto = juego.Leer(fichero);
  const auto pos = texto.find(de);
  ASSERT_NE(pos, std::string::npos) << de;
  texto.replace(pos, de.size(), a);
  juego.Write(fichero, texto);
}

// One broken copy of the fixture per rule; the digest is stored anew unless the rule is the digest.
TEST(StageStatus, EachBrokenStageEndsInItsStatus) {
  // One broken stage: romper damages a fresh fixture, resellar stores the digest again after the
  // damage, and estado is the status expected.
  struct Caso {
    const char* nombre;
    std::function<void(test::GameFolderFixture&)> romper;
    bool resellar;
    int estado;
  };
  const std::string config = "Mapas/Basico/Config.ini";
  // For example, VersionEditor=2 is older and gives 1, while 16 is newer and gives 2; a
  // Graficos.ini change left unsealed gives 3, while an Info.ini change left unsealed still loads,
  // because that file is outside the digest.
  const Caso casos[] = {
      {"older editor",
       [&](auto& j) { Reemplazar(j, config, "VersionEditor=15", "VersionEditor=2"); }, true, 1},
      {"newer editor",
       [&](auto& j) { Reemplazar(j, config, "VersionEditor=15", "VersionEditor=16"); }, true, 2},
      {"newer object map",
       [](auto& j) { Reemplazar(j, "Mapas/Basico/mapa.pmg", "15\r\n", "16\r\n"); }, true, 2},
      {"version 3 is still read",
       [&](auto& j) { Reemplazar(j, config, "VersionEditor=15", "VersionEditor=3"); }, true,
       2},  // its object map says 15
      {"digest differs",
       [](auto& j) { Reemplazar(j, "Mapas/Basico/Graficos.ini", "FramesH=4", "FramesH=5"); }, false,
       3},
      {"Info.ini is not covered",
       [](auto& j) { Reemplazar(j, "Mapas/Basico/Info.ini", "Tester", "Otro"); }, false, 0},
      {"shared pictures missing",
       [](auto& j) { std::filesystem::remove(j.Ruta("Enemigos/enemigos.dxg")); }, true, 5},
      {"shared pictures damaged", [](auto& j) { j.Write("Enemigos/enemigos.dxg", "VDXG"); }, true,
       5},
      {"stage picture does not decode",
       [](auto& j) { j.Write("Mapas/Basico/Graficos/roto.bmp", "BM garbage"); }, true, 7},
      {"object line without its last comma",
       [](auto& j) { Reemplazar(j, "Mapas/Basico/mapa.pmg", "escalera.bmp,4,", "escalera.bmp,4"); },
       true, 9},
      {"object field not a number",
       [](auto& j) { Reemplazar(j, "Mapas/Basico/mapa.pmg", "100,236", "1OO,236"); }, true, 9},
      {"object field too big",
       [](auto& j) { Reemplazar(j, "Mapas/Basico/mapa.pmg", "100,236", "99999999999,236"); }, true,
       9},
      {"a wall of a billion cells",
       [](auto& j) {
         // 99999 x 99999 = 9999800001 cells, and the load ends in status 9 as for the other object
         // map faults.
         Reemplazar(j, "Mapas/Basico/mapa.pmg", "200,268,3,2", "200,268,99999,99999");
       },
       true, 9},
      {"object map missing",
       [](auto& j) { std::filesystem::remove(j.Ruta("Mapas/Basico/mapa.pmg")); }, true, 9},
      {"event file missing",
       [](auto& j) { std::filesystem::remove(j.Ruta("Mapas/Basico/eventos.pme")); }, true, 10},
      {"malformed event lines are skipped",
       [](auto& j) {
         // A partial line, a line of letters and an empty line are skipped, and the one sound line
         // still loads, with status 0.
         j.Write("Mapas/Basico/eventos.pme",
                 "1,2,3\r\nx,y,\r\n\r\n100,0,150,250,1,20,25,2,0,4,0,\r\n");
       },
       true, 0},
  };
  for (const auto& c : casos) {
    test::GameFolderFixture juego;
    c.romper(juego);
    // Resealing after the damage keeps the digest check from reporting 3 first.
    if (c.resellar) juego.Resellar("Basico");
    SpriteEngine motor;
    const auto mapa = test::Cargar(motor, juego.Fase("Basico"));
    EXPECT_EQ(mapa->Estado, c.estado) << c.nombre;
  }
}

TEST(StageStatus, TheIntegrityCheckCanBeSkipped) {
  test::GameFolderFixture juego;
  Reemplazar(juego, "Mapas/Basico/Graficos.ini", "FramesH=4", "FramesH=5");
  SpriteEngine motor;
  // The same Graficos.ini change that gives 3 above loads when the fourth argument skips the
  // check.
  EXPECT_EQ(test::Cargar(motor, juego.Fase("Basico"), false, true)->Estado, kFaseCorrecta);
}

TEST(StageStatus, FoldersThatAreNoStage) {
  test::GameFolderFixture juego;
  SpriteEngine motor;
  struct Caso {
    std::string carpeta;
    int estado;
  };
  // "/" and an empty folder are errors; a missing folder, or a file given as the folder, reads
  // nothing and ends as an older editor's stage.
  const Caso casos[] = {
      {"/", kFaseErrorGeneral},
      {"", kFaseErrorGeneral},
      {juego.Fase("Falta"), kFaseEditorAntiguo},  // nothing to read: every default
      {juego.Fase("Basico") + "/mapa.pmg", kFaseEditorAntiguo}};
  for (const auto& c : casos) {
    TMapa mapa(motor, kVespermoorKind, false, false, c.carpeta);
    EXPECT_EQ(mapa.Estado, c.estado) << c.carpeta;
  }
  // An empty game kind is an error even for a sound stage folder.
  TMapa sinTipo(motor, "", false, false, juego.Fase("Basico"));
  EXPECT_EQ(sinTipo.Estado, kFaseErrorGeneral);
  // Loading the missing folder does not create it.
  EXPECT_FALSE(std::filesystem::exists(juego.Fase("Falta")));
}

TEST(StageStatus, EditorMessagesForEachStatus) {
  EXPECT_STREQ(StageStatusMessage(3), "Stage manipulated.");
  EXPECT_STREQ(
      StageStatusMessage(1),
      "The stage is make with an earlier version of the Mapwright that is not compatible.");
  // Statuses 9 and 0 have no message: an empty string, which EXPECT_STREQ tells apart from a null
  // pointer.
  EXPECT_STREQ(StageStatusMessage(9), "");
  EXPECT_STREQ(StageStatusMessage(0), "");
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST(StageStatus, TruncatedFilesNeverCrash) {
  const char* ficheros[] = {
      "Mapas/Basico/Config.ini", "Mapas/Basico/Info.ini",    "Mapas/Basico/Graficos.ini",
      "Mapas/Basico/mapa.pmg",   "Mapas/Basico/eventos.pme", "Mapas/Basico/Enemigos.ini",
      "Enemigos/Enemigos.ini",   "Enemigos/enemigos.dxg",    "Mapas/Basico/Graficos/suelo.bmp"};
  for (const char* fichero : ficheros) {
    test::GameFolderFixture base;
    const std::string entero = base.Leer(fichero);
    // For a 300-byte file the cuts are at 0, 1, 100, 150 and 299 bytes.
    for (const std::size_t corte : {std::size_t{0}, std::size_t{1}, entero.size() / 3,
                                    entero.size() / 2, entero.size() - 1}) {
      test::GameFolderFixture juego;
      juego.Write(fichero, entero.substr(0, corte));
      for (const bool editor : {false, true}) {
        SpriteEngine motor;
        // The integrity check is skipped, so a cut shows what the load makes of the content, and 3
        // is not among the allowed statuses.
        const auto mapa = test::Cargar(motor, juego.Fase("Basico"), editor, true);
        const int estado = mapa->Estado;
        EXPECT_TRUE(estado == 0 || estado == 1 || estado == 2 || estado == 5 || estado == 7 ||
                    estado == 9)
            << fichero << " cut at " << corte << ": " << estado;
      }
    }
  }
}

TEST(StageStatus, TheEditorKeepsEnemyPicturesInItsTempFolder) {
  test::GameFolderFixture juego;
  test::TempFolder programa;
  programa.Write("Temp/viejo.bmp", "old");
  StageServices servicios;
  // The editor's temp folder, filled beforehand with a stale file.
  servicios.EditorTempFolder = programa / "Temp";
  SpriteEngine motor;
  const auto mapa = test::Cargar(motor, juego.Fase("Basico"), true, false, servicios);
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  // The stale file is cleared, and the enemy, laser and boss pictures are written in its place.
  EXPECT_FALSE(std::filesystem::exists(programa / "Temp/viejo.bmp"));
  EXPECT_TRUE(std::filesystem::exists(programa / "Temp/Enemy01A.bmp"));
  EXPECT_TRUE(std::filesystem::exists(programa / "Temp/Laser3.bmp"));
  Image guardada;
  // The boss picture written there decodes as an image 64 pixels wide.
  ASSERT_TRUE(guardada.LoadFromFile(programa / "Temp/Boss_01A.bmp"));
  EXPECT_EQ(guardada.Width(), 64);
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

// Bytes changed at random (fixed seeds) in every file the stage reads: whatever the damage, the
// load ends in a status and nothing breaks.
TEST(StageStatus, DamagedBytesNeverCrash) {
  const char* ficheros[] = {"Mapas/Basico/Config.ini",   "Mapas/Basico/Graficos.ini",
                            "Mapas/Basico/mapa.pmg",     "Mapas/Basico/eventos.pme",
                            "Mapas/Basico/Enemigos.ini", "Enemigos/Enemigos.ini",
                            "Enemigos/enemigos.dxg"};
  // Bytes that the text formats give meaning to (separators, signs, digits, line ends, brackets,
  // key marks), plus a nul, 0xFF and a blank.
  const char kBytes[] = {',', '-', '9', '0', '\r', '\n',   '\0',
                         '$', 'x', '[', ']', '=',  '\xFF', ' '};
  // A fixed seed makes every run change the same bytes, so a failure repeats.
  std::uint64_t semilla = 12345;
  const auto azar = [&](std::size_t n) {
    // A 64-bit linear congruential step: unsigned arithmetic wraps modulo 2^64, and the high bits
    // are taken because the low bits of such a generator repeat in short cycles.
    semilla = semilla * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::size_t>((semilla >> 33) % n);
  };
  for (const char* fichero : ficheros) {
    test::GameFolderFixture base;
    const std::string original = base.Leer(fichero);
    // Try k changes k + 1 bytes, from one to twelve; a position may be hit twice.
    for (int intento = 0; intento < 12; ++intento) {
      test::GameFolderFixture juego;
      std::string danyado = original;
      for (int k = 0; k < 1 + intento; ++k)
        danyado[azar(danyado.size())] = kBytes[azar(sizeof kBytes)];
      juego.Write(fichero, danyado);
      SpriteEngine motor;
      // Odd tries load as the editor and even ones as the game, both with the integrity check
      // skipped.
      const auto mapa = test::Cargar(motor, juego.Fase("Basico"), intento % 2 == 1, true);
      // Any status up to kFaseErrorGeneral counts: the test requires only that the load ends in a
      // status.
      EXPECT_LE(mapa->Estado, kFaseErrorGeneral) << fichero << " #" << intento;
    }
  }
}

}  // namespace
}  // namespace vm
