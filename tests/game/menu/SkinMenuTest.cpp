// The skinned menu's title sequence at chosen times over small skin fixtures: no skin, one path,
// a fade, frame loops, one cue, a loop that ends before the items; the items moved and the intro
// skipped.
#include <gtest/gtest.h>

#include "common/IniFile.h"
#include "game/menu/SkinMenu.h"
#include "platform/Image.h"
#include "world/WorldServices.h"

namespace vm {
namespace {

// Writes down what the menu asks of the music.
class MusicLog : public WorldSound {
 public:
  void ReproducirSonido(const std::string& nombre) override {
    Llamadas.push_back("sonido " + nombre);
  }
  bool MusicaCargada(const std::string&) const override { return true; }
  void TocarMusica(const std::string& nombre, bool bucle, int volumen, int fundidoMs) override {
    Llamadas.push_back("tocar " + nombre + (bucle ? " bucle " : " una ") + std::to_string(volumen) +
                       " " + std::to_string(fundidoMs));
  }
  void CambiarMusica(const std::string& nombre, bool, int, int) override {
    Llamadas.push_back("cambiar " + nombre);
  }
  void PararMusica(int fundidoMs) override {
    Llamadas.push_back("parar " + std::to_string(fundidoMs));
  }
  std::vector<std::string> Llamadas;
};

class SkinMenuTest : public ::testing::Test {
 protected:
  SkinMenuTest() { imagen.SetPicture(8, 8, std::vector<Pixel>(64, Rgb(9, 9, 9))); }
  // The menu over a fixture skin, every picture given the same image.
  void Use(const std::string& fixture) {
    const Skin skin = LeerSkin(IniFile(std::string(VESPERMOOR_FIXTURES) + "/skins/" + fixture));
    menu.Use(skin, std::vector<const Image*>(skin.Pictures.size(), &imagen));
  }
  // Runs `ms` milliseconds in ticks of `paso`.
  void Correr(int ms, int paso = 1) {
    for (int t = 0; t < ms; t += paso) menu.Advance(paso, musica, musicaFase);
  }

  Image imagen;
  SkinMenu menu;
  MusicLog musica;
  std::int16_t musicaFase = -1;
};

TEST_F(SkinMenuTest, WithoutASkinTheItemsShowAndTheTimelineStaysAtZero) {
  menu.Use(Skin{}, {});
  Correr(500, 15);
  EXPECT_EQ(menu.Tiempo(), 0);
  EXPECT_TRUE(menu.ItemsVisible());
  EXPECT_EQ(menu.Datos().Menu.X[5], 275);
  EXPECT_EQ(menu.Datos().Menu.Y[5], 390);
  EXPECT_TRUE(musica.Llamadas.empty());
}

TEST_F(SkinMenuTest, APictureWaitsAtItsFirstPointThenMovesAPixelPerMillisecondAndStops) {
  Use("Path.ini");
  Correr(999);
  EXPECT_DOUBLE_EQ(menu.Imagen(0).X, 100);
  EXPECT_EQ(menu.Imagen(0).K, 0);
  Correr(1);  // one second waited: on to the next point
  EXPECT_EQ(menu.Imagen(0).K, 1);
  Correr(100);
  EXPECT_NEAR(menu.Imagen(0).X, 200, 1);
  EXPECT_DOUBLE_EQ(menu.Imagen(0).Y, 100);
  Correr(300, 7);
  EXPECT_GE(menu.Imagen(0).X, 300);
  EXPECT_LT(menu.Imagen(0).X, 307);
  const double parada = menu.Imagen(0).X;
  Correr(500);
  EXPECT_DOUBLE_EQ(menu.Imagen(0).X, parada);
  EXPECT_FALSE(menu.ItemsVisible());  // items from 2 s
  Correr(600);
  EXPECT_TRUE(menu.ItemsVisible());
}

TEST_F(SkinMenuTest, AFadeGainsAlphaOverItsSecondsAndLosesItAfterTimeOut) {
  Use("Fade.ini");
  Correr(999);
  EXPECT_DOUBLE_EQ(menu.Imagen(0).Alpha, 0);
  Correr(2);
  const double empezada = menu.Imagen(0).Alpha;
  ASSERT_GT(empezada, 0);
  Correr(10);
  EXPECT_NEAR(menu.Imagen(0).Alpha - empezada, 1.0, 1e-9);  // 200 over 2 s: 0.1 a millisecond
  Correr(3000);
  EXPECT_DOUBLE_EQ(menu.Imagen(0).Alpha, 200);
  Correr(990);  // 5 s: out over one second
  Correr(500);
  EXPECT_NEAR(menu.Imagen(0).Alpha, 100, 1);
  Correr(600);
  EXPECT_DOUBLE_EQ(menu.Imagen(0).Alpha, 0);
}

TEST_F(SkinMenuTest, FramesStopOnTheLastAfterTheirLoopsAndStillOnesDoNotAnimate) {
  Use("Loops.ini");
  ASSERT_EQ(menu.Datos().Pictures.size(), 2u);  // the list ends at the first missing section
  // A frame each 1.024 s: a pass of four frames takes 4.096 s.
  Correr(4500);
  EXPECT_EQ(static_cast<int>(menu.Imagen(0).Frame), 0);
  EXPECT_EQ(menu.Imagen(0).Passes, 1);
  Correr(4000);
  EXPECT_EQ(menu.Imagen(0).Passes, 2);
  EXPECT_EQ(static_cast<int>(menu.Imagen(0).Frame), 3);
  Correr(3000);
  EXPECT_EQ(static_cast<int>(menu.Imagen(0).Frame), 3);
  EXPECT_DOUBLE_EQ(menu.Imagen(1).Frame, 0);  // animate0=0
}

TEST_F(SkinMenuTest, ACueStartsAndStopsWithItsFadesAndALoopBeforeTheItemsIsIgnored) {
  Use("Cue.ini");
  ASSERT_EQ(menu.Datos().Cues.size(), 1u);
  EXPECT_EQ(menu.Datos().Cues[0].Volumen, 100);
  EXPECT_TRUE(menu.LoopIgnored());
  Correr(999);
  EXPECT_TRUE(musica.Llamadas.empty());
  Correr(1);
  ASSERT_EQ(musica.Llamadas.size(), 1u);
  EXPECT_EQ(musica.Llamadas[0], "tocar Menu0 una 100 2000");
  EXPECT_EQ(musicaFase, 0);
  Correr(2010);
  ASSERT_EQ(musica.Llamadas.size(), 2u);
  EXPECT_EQ(musica.Llamadas[1], "parar 1000");
  EXPECT_EQ(musicaFase, -1);
  // The loop at 4 s would come before the items at 6 s: the timeline runs on instead.
  Correr(4000, 10);
  EXPECT_GT(menu.Tiempo(), 5.9);
  EXPECT_TRUE(menu.ItemsVisible());
}

TEST_F(SkinMenuTest, TheTimelineLoops) {
  Use("Path.ini");
  Correr(9990, 10);
  EXPECT_NEAR(menu.Tiempo(), 9.99, 1e-6);
  Correr(20, 10);
  EXPECT_LT(menu.Tiempo(), 0.011);
  EXPECT_FALSE(menu.ItemsVisible());
}

TEST_F(SkinMenuTest, SkippingTheIntroShowsTheItemsAndStartsThePicturesAgain) {
  Use("Path.ini");
  Correr(1500);
  ASSERT_GT(menu.Imagen(0).X, 100);
  menu.SkipIntro(musica, musicaFase);
  EXPECT_EQ(menu.Tiempo(), 2);
  EXPECT_EQ(menu.Option(), 0);  // the press moved nothing
  EXPECT_DOUBLE_EQ(menu.Imagen(0).X, 100);
  EXPECT_DOUBLE_EQ(menu.Imagen(0).Alpha, 0);
  EXPECT_EQ(musica.Llamadas.back(), "parar 0");
  Correr(15);
  EXPECT_TRUE(menu.ItemsVisible());
}

TEST_F(SkinMenuTest, ItemsWrapAtBothEnds) {
  menu.Use(Skin{}, {});
  menu.Mover(-1);
  EXPECT_EQ(menu.Option(), SkinMenu::Exit);
  menu.Mover(1);
  EXPECT_EQ(menu.Option(), SkinMenu::Offline);
}

TEST_F(SkinMenuTest, ExtremeValuesStayWithinTheirLimits) {
  Use("Extreme.ini");
  EXPECT_EQ(menu.Datos().Pictures[0].Alpha, 255);
  Correr(3000, 16);
  const auto& estado = menu.Imagen(0);
  EXPECT_GE(estado.Alpha, 0);
  EXPECT_LE(estado.Alpha, 255);
  EXPECT_GE(estado.Frame, 0);
  EXPECT_LT(estado.Frame, 4);
  ASSERT_FALSE(musica.Llamadas.empty());
  EXPECT_EQ(musica.Llamadas[0], "tocar Menu0 bucle 80 3600000");
}

TEST(SkinFileTest, PointsFollowThePreviousOneAndValuesKeepTheirLimits) {
  IniFile ini("/nonexistent/skin.ini");
  ini.WriteString("menu_picture_00", "x0", "10");
  ini.WriteString("menu_picture_00", "y0", "20");
  ini.WriteString("menu_picture_00", "x1", "30");
  ini.WriteString("menu_picture_00", "frames_h", "0");
  ini.WriteString("menu_picture_00", "frames_v", "-4");
  ini.WriteString("menu_picture_00", "bkcolor", "102030");
  ini.WriteString("menu", "font_color3", "00FF00");
  const Skin skin = LeerSkin(ini);
  ASSERT_EQ(skin.Pictures.size(), 1u);
  const SkinPicture& imagen = skin.Pictures[0];
  EXPECT_EQ(imagen.Puntos, 2);
  EXPECT_EQ(imagen.Y[1], 20);
  EXPECT_EQ(imagen.Frames(), 1);
  EXPECT_TRUE(imagen.HayBkColor);
  EXPECT_EQ(imagen.BkColor, 0x302010u);
  EXPECT_EQ(skin.Menu.Color3, 0x00FF00u);
  EXPECT_EQ(skin.Menu.Color2, 0xFF0000u);  // "0000FF" by default
  EXPECT_DOUBLE_EQ(imagen.RateIn(), 255);  // no fade: at once
}

}  // namespace
}  // namespace vm
