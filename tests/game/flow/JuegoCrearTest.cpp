/*
 * Checks the game's start-up as driven by the fixture, each test on its own private folder that it
 * may fill with language, profile and configuration files before calling Crear, which builds the
 * game with seed 1234 and runs its start-up. The main configuration file is only checked after
 * Shutdown, which writes it. The last test runs two games side by side to show that messages,
 * answers and random draws stay with the game that made them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "JuegoFixture.h"
#include "common/IniFile.h"
#include "common/Random.h"
#include "game/Language.h"

namespace vm::test {
namespace {

TEST(JuegoCrear, AFirstStartWritesTheSpanishTextsAndTheConfigurationAtExit) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  EXPECT_TRUE(juego.FirstStart);
  EXPECT_TRUE(std::filesystem::exists(fixture.Ruta("Lenguajes/Espa\xC3\xB1ol.lng")));
  EXPECT_EQ(juego.Lenguajes, std::vector<std::string>{"espa\xF1ol"});
  EXPECT_EQ(juego.LanguageIndex, 0);
  EXPECT_EQ(juego.Estado, EstadoInicio);
  EXPECT_TRUE(juego.TimerActive);

  juego.Sonido->SetSoundVolume(40);
  juego.Shutdown();
  const IniFile ini(fixture.Ruta("Vespermoor Online.ini"));
  EXPECT_EQ(ini.ReadString("Version", "Version", ""), "0.14");
  EXPECT_EQ(ini.ReadString("Version", "SubVersion", ""), "A");
  EXPECT_EQ(ini.ReadInteger("Volumen", "Sonido", 0), 40);
  // No full screen without a window.
  EXPECT_FALSE(ini.ReadBool("Pantalla", "PantallaCompleta", true));

  // The second game's folder gets the first game's saved configuration file, and the test expects
  // that to be enough for it not to count as a first start.
  JuegoFixture segunda;
  segunda.Write("Vespermoor Online.ini", fixture.Leer("Vespermoor Online.ini"));
  EXPECT_FALSE(segunda.Crear().FirstStart);
}

TEST(JuegoCrear, TheConfiguredLanguageProfilesAndVolumesApply) {
  JuegoFixture fixture;
  fixture.Write("Lenguajes/English.lng", "[Botones]\r\nb1=ok@\r\n");
  fixture.Write("Lenguajes/Espa\xC3\xB1ol.lng", "[Botones]\r\nb1=vale vale@\r\n");
  fixture.Write("Jugadores/ana.ini", "");
  fixture.Write("Jugadores/Bea.ini", "");
  // A profile file with an empty name is expected to be left out of the list.
  fixture.Write("Jugadores/.ini", "");
  // Idioma=ENGLISH still finds English.lng and Nombre=bea picks the profile listed as BEA (index
  // 1), so both lookups are expected to ignore case; Sonido=150 is expected to come back as 100.
  fixture.Write("Vespermoor Online.ini",
                "[Configuracion]\r\nIdioma=ENGLISH\r\n[Perfil]\r\nNombre=bea\r\n"
                "[Volumen]\r\nMusicaOn=0\r\nSonido=150\r\n[Pantalla]\r\nPanoramico=1\r\n");
  Juego& juego = fixture.Crear();
  EXPECT_EQ(juego.Texts.Button(1), "ok");
  // The Spanish file that exists is kept as it is.
  EXPECT_EQ(fixture.Leer("Lenguajes/Espa\xC3\xB1ol.lng"), "[Botones]\r\nb1=vale vale@\r\n");
  // The names come back in upper case and in order, whatever case the file names had.
  EXPECT_EQ(juego.Profiles, (std::vector<std::string>{"ANA", "BEA"}));
  EXPECT_EQ(juego.ProfileIndex, 1);
  EXPECT_FALSE(juego.Sonido->MusicaOn());
  EXPECT_EQ(juego.Sonido->VolumenSonidos(), 100);
  // The window-less display offers no wide mode.
  EXPECT_FALSE(juego.Config.Pantalla.Panoramico);
  EXPECT_EQ(juego.Screen.Width(), 640);
  EXPECT_EQ(juego.DesplazamientoX, 0);
}

// The numbers agree with a 720-wide surface over the 640 base: 720 / 640 = 1.125 for the scale,
// and (720 - 640) / 2 = 40 for the horizontal offset.
TEST(JuegoCrear, WideModeGivesTheWiderSurfaceAndItsOffsets) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  juego.ApplyGeometry(true);
  EXPECT_EQ(juego.Screen.Width(), 720);
  EXPECT_EQ(juego.Screen.Height(), 480);
  EXPECT_DOUBLE_EQ(juego.EscalaPantalla, 1.125);
  EXPECT_EQ(juego.DesplazamientoX, 40);
}

TEST(JuegoCrear, TheLogIsWrittenWithLineBreaksAndEmptied) {
  JuegoFixture fixture;
  std::vector<std::string> lineas = {"CPU: uno", "ERROR: dos"};
  // On success the lines are joined with CRLF and the vector is emptied; on failure, as below
  // where the folders do not exist, it returns false and keeps its lines.
  ASSERT_TRUE(GuardarLog(fixture.Ruta("log.txt"), lineas));
  EXPECT_EQ(fixture.Leer("log.txt"), "CPU: uno\r\nERROR: dos\r\n");
  EXPECT_TRUE(lineas.empty());
  std::vector<std::string> otra = {"x"};
  EXPECT_FALSE(GuardarLog(fixture.Ruta("no/existe/log.txt"), otra));
  EXPECT_EQ(otra.size(), 1u);
}

TEST(JuegoCrear, TwoGamesInOneProcessKeepTheirOwnLanguageAnswererAndChance) {
  JuegoFixture ingles;
  ingles.Write("Lenguajes/English.lng", "[Mensajes]\r\nm24=Leave the game?@\r\n");
  ingles.Write("Vespermoor Online.ini", "[Configuracion]\r\nIdioma=English\r\n");
  JuegoFixture espanol;
  ingles.avisador.AddAnswer(2);
  espanol.avisador.AddAnswer(3);

  // Made and started one after the other, then used in turns.
  Juego& a = ingles.Crear();
  Juego& b = espanol.Crear();
  EXPECT_EQ(a.Texts.Mensaje(24), "Leave the game?");
  EXPECT_EQ(b.Texts.Mensaje(24), "\xBF desea salir del juego ?");

  // Each fixture queued a different answer (2 for a, 3 for b), so each result shows which answerer
  // the game asked.
  EXPECT_EQ(b.Notify(b.Texts.Mensaje(24), 3, 4, 0), 3);
  EXPECT_EQ(a.Notify(a.Texts.Mensaje(24), 3, 4, 0), 2);
  a.MostrarEspera("a");
  EXPECT_TRUE(ingles.avisador.IsWaiting());
  EXPECT_FALSE(espanol.avisador.IsWaiting());
  EXPECT_EQ(ingles.avisador.Mensajes(), std::vector<std::string>{"Leave the game?"});
  EXPECT_EQ(espanol.avisador.Mensajes(), std::vector<std::string>{"\xBF desea salir del juego ?"});

  // The same seed gives the same sequence in each, whatever the other draws.
  std::vector<std::uint32_t> deA, deB;
  // Both games start from seed 1234; a draws once per round and b twice, keeping only its second
  // draw, so b's kept values are the odd-numbered ones of a single sequence.
  for (int i = 0; i < 5; ++i) {
    deA.push_back(a.World().Chance.Siguiente());
    b.World().Chance.Siguiente();
    deB.push_back(b.World().Chance.Siguiente());
  }
  Random solo(1234);
  std::vector<std::uint32_t> esperado;
  for (int i = 0; i < 10; ++i) esperado.push_back(solo.Siguiente());
  EXPECT_EQ(deA, std::vector<std::uint32_t>(esperado.begin(), esperado.begin() + 5));
  EXPECT_EQ(deB, (std::vector<std::uint32_t>{esperado[1], esperado[3], esperado[5], esperado[7],
                                             esperado[9]}));
}

}  // namespace
}  // namespace vm::test
