// The world's sound in the simulator: effects are written down in order and everything reaches
// the game's sound manager as it was asked.
#include <gtest/gtest.h>

#include "../world/WorldFixture.h"
#include "SoundRecorder.h"

namespace vm::sim {
namespace {

TEST(SoundRecorder, WritesDownEffectsAndPassesEverythingOn) {
  test::RecordingSound game;
  game.Loaded = {"MAPA2"};
  SoundRecorder recorder(game);
  WorldSound& sound = recorder;

  sound.ReproducirSonido("Wall");
  sound.TocarMusica("Mapa1", true, 80, 0);
  sound.ReproducirSonido("Arma1");
  sound.ReproducirSonido("Wall");
  EXPECT_TRUE(sound.MusicaCargada("MAPA2"));
  EXPECT_FALSE(sound.MusicaCargada("MAPA3"));
  sound.CambiarMusica("Mapa2", false, 60, 1500);
  sound.PararMusica(200);

  EXPECT_EQ(recorder.TakeStarted(), (std::vector<std::string>{"Wall", "Arma1", "Wall"}));
  EXPECT_EQ(game.Calls,
            (std::vector<std::string>{"sound Wall", "play Mapa1 loop 80 0", "sound Arma1",
                                      "sound Wall", "change Mapa2 once 60 1500", "stop 200"}));
  // Taken once: the next tick starts from nothing.
  EXPECT_TRUE(recorder.TakeStarted().empty());
  sound.ReproducirSonido("Salto");
  EXPECT_EQ(recorder.TakeStarted(), std::vector<std::string>{"Salto"});
}

}  // namespace
}  // namespace vm::sim
