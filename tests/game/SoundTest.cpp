// The sound manager's rules on a recording mixer: names and slots, volumes, the music change
// with its pending music, the switches and the failure rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/RecordingMixer.h"
#include "../support/TempFolder.h"
#include "game/TSonido.h"

namespace vm {
namespace {

class SonidoTest : public ::testing::Test {
 protected:
  // Every manager made here records into the same shared log, which the fixture keeps alive after
  // the manager is destroyed.
  std::unique_ptr<TSonido> Crear() {
    return std::make_unique<TSonido>(std::make_unique<test::RecordingMixer>(registro));
  }
  // Hands back the calls recorded so far and empties the log, so each check sees only the calls
  // made since the previous one.
  std::vector<std::string> Llamadas() { return std::exchange(registro->Calls, {}); }

  // The four fixed musics and two stage musics as non-empty files.
  void MusicasDePrueba() {
    // The files must be non-empty because the recording mixer fails on an empty file, as the
    // effect test with vacio.wav shows.
    for (const char* f : {"menu.mp3", "gameover.mp3", "stageclear.mp3", "start.mp3"})
      carpeta.Write(std::string("Musica/") + f, "x");
  }
  test::TempFolder carpeta;
  const std::shared_ptr<test::RecordingMixer::Log> registro =
      std::make_shared<test::RecordingMixer::Log>();
};

using Lineas = std::vector<std::string>;

TEST(VolumenMezcladorTest, TableVolumeTimesOnePointTwoSevenUnderTheGeneralVolume) {
  struct Caso {
    int volumen, general, esperado;
  };
  // Expected values follow volume × 1.27 × general / 100, rounded, and stay at or below 127; for
  // example 100 at 25 gives 127 × 0.25 = 31.75, so 32.
  const Caso casos[] = {
      {100, 25, 32},  // 31.75
      {100, 100, 127}, {0, 100, 0},
      {100, 0, 0},     {50, 100, 64},  // 63.5: the tie goes to the even neighbour
      {100, 50, 64},   {10, 10, 1},    // 1.27
      {30, 10, 4},                     // 3.81
      {200, 50, 127},                  // tables may ask for more than 100 %
  };
  for (const auto& c : casos)
    EXPECT_EQ(MixerVolume(c.volumen, c.general), c.esperado) << c.volumen << " " << c.general;
}

TEST_F(SonidoTest, DefaultsAndASilentGameWhenTheDeviceCannotOpen) {
  auto sonido = Crear();
  EXPECT_TRUE(sonido->MusicaOn());
  EXPECT_TRUE(sonido->SonidosOn());
  EXPECT_EQ(sonido->VolumenMusica(), 100);
  EXPECT_EQ(sonido->VolumenSonidos(), 25);

  // With the device failing to open, both switches start off.
  registro->Opens = false;
  auto mudo = Crear();
  EXPECT_FALSE(mudo->MusicaOn());
  EXPECT_FALSE(mudo->SonidosOn());
}

TEST_F(SonidoTest, TheTableLoadsEverySectionWithAnExistingFile) {
  carpeta.Write("Sonidos/uno.wav", "1");
  carpeta.Write("Sonidos/TRES.WAV", "3");
  // The table is found as sonidos.INI and tres.wav is found as TRES.WAV, so file names match
  // regardless of case.
  carpeta.Write("Sonidos/sonidos.INI",
                "[Salto]\r\nFichero=uno.wav\r\n"
                "[Vacio]\r\nFichero=\r\n"
                "[Falta]\r\nFichero=noesta.wav\r\n"
                "[Golpe]\r\nFichero=tres.wav\r\nVolumen=50\r\n"
                "[SALTO]\r\nVolumen=10\r\n");  // one section with [Salto] for the table file
  auto sonido = Crear();
  ASSERT_TRUE(sonido->LoadSoundTable(carpeta.Path()));
  // Names are reported in upper case, in the order they first appeared.
  EXPECT_EQ(sonido->SoundNames(), (Lineas{"SALTO", "GOLPE"}));
  EXPECT_EQ(sonido->SoundSlot("Vacio"), -1);
  EXPECT_EQ(sonido->SoundSlot("Falta"), -1);
  // Sounds load at the default sound volume 25: Salto's 10 gives 10 × 1.27 × 0.25 = 3.175, so 3,
  // and Golpe's 50 gives 15.875, so 16. Vacio and Falta load nothing.
  EXPECT_EQ(Llamadas(), (Lineas{"volumenEfecto uno.wav 3", "volumenEfecto TRES.WAV 16"}));
}

TEST_F(SonidoTest, NamesDifferingInCaseShareASlotAndTheLaterFileWins) {
  auto sonido = Crear();
  ASSERT_TRUE(sonido->CargarSonido("Salto", carpeta.Write("Sonidos/uno.wav", "1"), 100));
  ASSERT_TRUE(sonido->CargarSonido("Golpe", carpeta.Write("Sonidos/tres.wav", "3"), 100));
  ASSERT_TRUE(sonido->CargarSonido("SALTO", carpeta.Write("Sonidos/dos.wav", "2"), 100));
  EXPECT_EQ(sonido->SoundNames(), (Lineas{"SALTO", "GOLPE"}));
  EXPECT_EQ(sonido->SoundSlot("salto"), 0);
  // SALTO reuses slot 0 and the first file's chunk is freed, while Golpe keeps slot 1.
  EXPECT_EQ(registro->Freed, 1);  // the first file, replaced in its slot
  Llamadas();
  sonido->TocarSonido("salto", 2);
  sonido->TocarSonido("Desconocido", 0);
  sonido->TocarSonido("", 0);
  // Unknown and empty names play nothing; the second argument reaches the mixer as given.
  EXPECT_EQ(Llamadas(), (Lineas{"efecto dos.wav 2"}));
}

TEST_F(SonidoTest, ATableThatIsMissingLoadsNothing) {
  auto sonido = Crear();
  EXPECT_FALSE(sonido->LoadSoundTable(carpeta.Path()));
  EXPECT_TRUE(sonido->SoundNames().empty());
}

TEST_F(SonidoTest, AnEffectThatFailsToLoadKeepsItsNameAndPlaysNothing) {
  const std::string vacio = carpeta.Write("Sonidos/vacio.wav", "");
  const std::string bueno = carpeta.Write("Sonidos/bueno.wav", "b");
  auto sonido = Crear();
  // An empty name loads nothing yet reports success.
  EXPECT_TRUE(sonido->CargarSonido("", bueno, 100));
  EXPECT_TRUE(sonido->SoundNames().empty());
  EXPECT_TRUE(sonido->CargarSonido("Error", bueno, 100));
  EXPECT_FALSE(sonido->CargarSonido("error", vacio, 100));
  // The failed reload keeps the name in its slot but leaves it without a sound, so playing it
  // records nothing.
  EXPECT_EQ(sonido->SoundSlot("ERROR"), 0);
  EXPECT_FALSE(sonido->SoundLoaded("Error"));
  Llamadas();
  sonido->TocarSonido("Error", 0);
  EXPECT_TRUE(Llamadas().empty());
}

TEST_F(SonidoTest, EffectsPlayThroughReproducirOnlyWhileSwitchedOn) {
  auto sonido = Crear();
  sonido->CargarSonido("Chat", carpeta.Write("Sonidos/chat.wav", "c"), 100);
  Llamadas();
  // ReproducirSonido checks the sounds switch, so only this call and the direct TocarSonido reach
  // the mixer.
  sonido->ReproducirSonido("chat");
  sonido->SetSoundsOn(false);
  sonido->ReproducirSonido("chat");
  sonido->TocarSonido("chat", 0);  // callers decide; the direct call plays regardless
  EXPECT_EQ(Llamadas(), (Lineas{"efecto chat.wav 0", "efecto chat.wav 0"}));
}

TEST_F(SonidoTest, EffectVolumeIsFixedAtLoadAndMusicVolumeAtEachStart) {
  MusicasDePrueba();
  auto sonido = Crear();
  sonido->SetSoundVolume(100);
  sonido->CargarSonido("Pause", carpeta.Write("Sonidos/p.wav", "p"), 100);
  ASSERT_TRUE(sonido->LoadFixedMusics(carpeta.Path()));
  sonido->SetMusicVolume(50);
  sonido->TocarMusica("menu", true, 100, 0);
  sonido->SetMusicVolume(150);
  sonido->TocarMusica("Start", false, 100, 300);
  // The effect gets 100 × 1.27 = 127 at load, while music volume is set before each start: 50
  // gives 63.5, rounded to 64, and 150 gives 127. bucle and una mark looping and single play, and
  // the fade is passed through.
  EXPECT_EQ(Llamadas(),
            (Lineas{"volumenEfecto p.wav 127", "volumenMusica 64", "musica menu.mp3 bucle 0",
                    "volumenMusica 127", "musica start.mp3 una 300"}));
}

TEST_F(SonidoTest, FixedMusicsTakeTheFirstSlotsInOrder) {
  MusicasDePrueba();
  auto sonido = Crear();
  ASSERT_TRUE(sonido->LoadFixedMusics(carpeta.Path()));
  EXPECT_EQ(sonido->MusicNames(), (Lineas{"MENU", "GAMEOVER", "STAGECLEAR", "START"}));
  // Far more musics than eleven all get their own slot.
  for (int i = 0; i < 20; ++i) {
    carpeta.Write("Musica/m" + std::to_string(i) + ".mp3", "m");
    ASSERT_TRUE(sonido->CargarMusica("Mapa" + std::to_string(i),
                                     carpeta / ("Musica/m" + std::to_string(i) + ".mp3")));
  }
  // The four fixed musics take slots 0 to 3, so Mapa0 to Mapa19 take 4 to 23.
  EXPECT_EQ(sonido->MusicSlot("mapa19"), 23);
  EXPECT_TRUE(sonido->MusicaCargada("MAPA19"));
}

TEST_F(SonidoTest, AMusicThatFailsToLoadSwitchesMusicOff) {
  MusicasDePrueba();
  std::filesystem::remove(carpeta / "Musica/stageclear.mp3");
  auto sonido = Crear();
  // stageclear.mp3 is missing, so the fixed loading reports failure.
  EXPECT_FALSE(sonido->LoadFixedMusics(carpeta.Path()));
  EXPECT_FALSE(sonido->MusicaOn());
  EXPECT_TRUE(sonido->SonidosOn());
  // Loading stopped at the failure; with music off nothing more is loaded and nothing plays.
  EXPECT_EQ(sonido->MusicNames(), (Lineas{"MENU", "GAMEOVER", "STAGECLEAR"}));
  // With music off, CargarMusica still returns true but gives Start no slot.
  EXPECT_TRUE(sonido->CargarMusica("Start", carpeta / "Musica/start.mp3"));
  EXPECT_EQ(sonido->MusicSlot("Start"), -1);
  Llamadas();
  sonido->TocarMusica("Menu", true, 100, 0);
  sonido->CambiarMusica("Menu", true, 100, 0);
  sonido->PausarMusica();
  sonido->ReanudarMusica();
  sonido->PararMusica(0);
  EXPECT_TRUE(Llamadas().empty());
}

TEST_F(SonidoTest, PauseAndResumeOnlyWhileMusicIsOn) {
  auto sonido = Crear();
  sonido->PausarMusica();
  sonido->ReanudarMusica();
  sonido->SetMusicOn(false);
  sonido->PausarMusica();
  // Only the two calls made while music was on reach the mixer.
  EXPECT_EQ(Llamadas(), (Lineas{"pausar", "reanudar"}));
}

TEST_F(SonidoTest, AChangeWithoutFadeStopsAndStartsAtOnce) {
  MusicasDePrueba();
  auto sonido = Crear();
  sonido->LoadFixedMusics(carpeta.Path());
  sonido->TocarMusica("Menu", true, 100, 0);
  Llamadas();
  sonido->CambiarMusica("StageClear", false, 80, 0);
  // Without a fade the old music stops first; 80 × 1.27 = 101.6 rounds to 102 before the new one
  // starts once.
  EXPECT_EQ(Llamadas(), (Lineas{"parar", "volumenMusica 102", "musica stageclear.mp3 una 0"}));
  // The halt's end notice belonged to the old music: the next tick leaves the new one alone.
  sonido->Update();
  EXPECT_TRUE(Llamadas().empty());
}

TEST_F(SonidoTest, APendingMusicStartsAtTheTickAfterTheFadeOutEnds) {
  MusicasDePrueba();
  auto sonido = Crear();
  sonido->LoadFixedMusics(carpeta.Path());
  sonido->TocarMusica("Menu", true, 100, 0);
  Llamadas();
  sonido->CambiarMusica("GameOver", false, 60, 1000);
  EXPECT_EQ(sonido->MusicaPendiente(), "GameOver");
  // A faded change registers the finished notice, fades the old music out over 1000 ms and keeps
  // GameOver pending.
  EXPECT_EQ(Llamadas(), (Lineas{"registrar", "fundir 1000"}));
  sonido->Update();  // still fading
  EXPECT_TRUE(Llamadas().empty());

  registro->Finished = true;  // the audio thread's notice
  // Setting the flag alone calls nothing, because the manager reacts only in Update.
  EXPECT_TRUE(Llamadas().empty());
  sonido->Update();
  // The pending music starts at 60 × 1.27 = 76.2, so 76, and fades in over the same 1000 ms.
  EXPECT_EQ(Llamadas(), (Lineas{"volumenMusica 76", "musica gameover.mp3 una 1000"}));
  EXPECT_EQ(sonido->MusicaPendiente(), "");

  // The notice is registered once only.
  sonido->CambiarMusica("Menu", true, 100, 500);
  EXPECT_EQ(Llamadas(), (Lineas{"fundir 500"}));
}

TEST_F(SonidoTest, StoppingDuringTheFadeCancelsTheChange) {
  MusicasDePrueba();
  auto sonido = Crear();
  sonido->LoadFixedMusics(carpeta.Path());
  sonido->TocarMusica("Menu", true, 100, 0);
  sonido->CambiarMusica("Start", true, 100, 1000);
  // Stopping clears the pending name, so the later notice has nothing to start.
  sonido->PararMusica(0);
  EXPECT_EQ(sonido->MusicaPendiente(), "");
  Llamadas();
  registro->Finished = true;
  sonido->Update();
  EXPECT_EQ(Llamadas(), (Lineas{"parar"}));  // nothing pending: the notice only stops the music
  EXPECT_EQ(registro->Playing, "");
}

TEST_F(SonidoTest, AChangeWhileSilentStartsAtTheNextTick) {
  MusicasDePrueba();
  auto sonido = Crear();
  sonido->LoadFixedMusics(carpeta.Path());
  sonido->CambiarMusica("Menu", true, 100, 400);
  // Even with nothing playing, the change registers the notice and fades; the next Update then
  // starts Menu at 127 with the 400 ms fade-in.
  EXPECT_EQ(Llamadas(), (Lineas{"registrar", "fundir 400"}));
  sonido->Update();
  EXPECT_EQ(Llamadas(), (Lineas{"volumenMusica 127", "musica menu.mp3 bucle 400"}));
}

TEST_F(SonidoTest, DestructionFreesEverythingAndClosesTheDevice) {
  MusicasDePrueba();
  {
    auto sonido = Crear();
    sonido->LoadFixedMusics(carpeta.Path());
    sonido->CargarSonido("a", carpeta.Write("Sonidos/a.wav", "a"), 100);
  }
  // The four fixed musics and the one effect make the five frees.
  EXPECT_EQ(registro->Freed, 5);
  EXPECT_TRUE(registro->Closed);
}

}  // namespace
}  // namespace vm
