// The sound manager on the real mixer, on SDL's dummy audio driver: a generated WAV loads and
// plays, and a faded music change reaches the next music through the finished notice.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "../support/TempFolder.h"
#include "game/TSonido.h"

namespace vm {
namespace {

// A mono 16-bit PCM WAV of a tone lasting `ms`.
std::string Wav(int ms) {
  // 22050 samples per second, so Wav(500) gives 22050 * 500 / 1000 = 11025 samples and Wav(2000)
  // gives 44100.
  const std::uint32_t frecuencia = 22050;
  const std::uint32_t muestras = frecuencia * ms / 1000;
  std::string datos;
  for (std::uint32_t i = 0; i < muestras; ++i) {
    // A 440 Hz sine at amplitude 8000, well inside the int16 range; 6.2831853 is 2π.
    const auto s = static_cast<std::int16_t>(8000 * std::sin(i * 440.0 * 6.2831853 / frecuencia));
    // Each sample goes out low byte first, as little-endian PCM in a WAV needs.
    datos.push_back(static_cast<char>(s & 0xFF));
    datos.push_back(static_cast<char>((s >> 8) & 0xFF));
  }
  std::string w;
  auto u32 = [&w](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&w](std::uint16_t v) {
    w.push_back(static_cast<char>(v & 0xFF));
    w.push_back(static_cast<char>(v >> 8));
  };
  w += "RIFF";
  // The RIFF size counts everything after this field: 4 bytes of WAVE, 24 of the fmt chunk and 8
  // of the data header make the 36.
  u32(36 + static_cast<std::uint32_t>(datos.size()));
  w += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(frecuencia);
  u32(frecuencia * 2);
  u16(2);
  u16(16);
  w += "data";
  u32(static_cast<std::uint32_t>(datos.size()));
  return w + datos;
}

class SonidoSdlTest : public ::testing::Test {
 protected:
  // Set before each test's TSonido opens the device, so the mixer opens on SDL's dummy driver and
  // needs no sound hardware.
  void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
  test::TempFolder carpeta;
};

TEST_F(SonidoSdlTest, AGeneratedWavLoadsAndPlays) {
  carpeta.Write("Sonidos/tono.wav", Wav(500));
  // Starts with RIFF but is no valid WAV, so the mixer's load fails for this section.
  carpeta.Write("Sonidos/roto.wav", "RIFF....no es un wav");
  carpeta.Write("Sonidos/Sonidos.ini",
                "[MenuMover]\r\nFichero=TONO.wav\r\nVolumen=100\r\n"
                "[Error]\r\nFichero=roto.wav\r\n");
  TSonido sonido(CreateSdlMixer());
  ASSERT_TRUE(sonido.SonidosOn()) << SDL_GetError();
  ASSERT_TRUE(sonido.LoadSoundTable(carpeta.Path()));
  EXPECT_TRUE(sonido.SoundLoaded("menumover"));
  EXPECT_FALSE(sonido.SoundLoaded("Error"));
  sonido.ReproducirSonido("Error");
  // Mix_Playing(-1) counts the busy channels: the failed Error effect started none, and the 500 ms
  // tone starts one.
  EXPECT_EQ(Mix_Playing(-1), 0);
  sonido.ReproducirSonido("MenuMover");
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SonidoSdlTest, AFadedChangeStartsThePendingMusicFromTheTickAfterTheFadeOut) {
  const std::string a = carpeta.Write("Musica/a.wav", Wav(2000));
  const std::string b = carpeta.Write("Musica/b.wav", Wav(2000));
  TSonido sonido(CreateSdlMixer());
  ASSERT_TRUE(sonido.CargarMusica("A", a));
  ASSERT_TRUE(sonido.CargarMusica("B", b));
  EXPECT_FALSE(sonido.CargarMusica("C", carpeta / "Musica/falta.mp3"));
  // The failed load of C switched music off, so it must be switched on again before anything
  // plays.
  ASSERT_FALSE(sonido.MusicaOn());
  sonido.SetMusicOn(true);

  sonido.TocarMusica("A", true, 100, 0);
  ASSERT_EQ(Mix_PlayingMusic(), 1);
  sonido.CambiarMusica("B", true, 100, 50);
  EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
  // A five-second bound turns a missing finished notice into a failure instead of a hang.
  const Uint32 limite = SDL_GetTicks() + 5000;
  while (!sonido.MusicaPendiente().empty() && SDL_GetTicks() < limite) {
    SDL_Delay(10);
    sonido.Update();
  }
  EXPECT_EQ(sonido.MusicaPendiente(), "");
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // B was started with the 50 ms fade-in, so right after the switch it is still fading in.
  EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_IN);
}

}  // namespace
}  // namespace vm
