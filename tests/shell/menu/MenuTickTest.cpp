// The skinned menu inside a game: keys and the mouse move through the items and choose them,
// each item does what it says, and the first press only skips the title sequence.
#include <gtest/gtest.h>

#include <functional>

#include "MenuWindowFixture.h"
#include "game/Language.h"
#include "game/menu/SkinMenu.h"
#include "platform/VirtualKeys.h"

namespace vm {
namespace {

class MenuTickTest : public ::testing::Test, public test::MenuWindowFixture {
 protected:
  // A game in the menu, with no skin file: the items at x 275 from y 240, always shown.
  Juego& EnMenu() {
    Juego& juego = Crear();
    juego.Estado = EstadoMenu;
    juego.Services.Menu = &menu;
    menu.Tick(MenuInputOf(juego), 15);
    return juego;
  }
  void Pulsar(Juego& juego, int tecla) {
    juego.Keys().Queue(tecla);
    juego.Tick(15);
  }

  SkinMenu menu;
};

TEST_F(MenuTickTest, KeysMoveThroughTheItemsAndChooseThem) {
  Juego& juego = EnMenu();
  Pulsar(juego, vk::Down);
  EXPECT_EQ(menu.Option(), SkinMenu::Join);
  Pulsar(juego, 'Z');
  ASSERT_EQ(avisos.Mensajes().size(), 1u);
  EXPECT_EQ(avisos.Mensajes()[0], juego.Texts.Mensaje(76));  // no server to reach yet
  Pulsar(juego, vk::Down);
  Pulsar(juego, vk::Down);
  Pulsar(juego, vk::Space);
  ASSERT_EQ(escritorio.Addresses.size(), 1u);
  EXPECT_EQ(escritorio.Addresses[0], "http://localhost/vespermoor/jugadores.php?publi=n");
  Pulsar(juego, vk::Up);
  Pulsar(juego, vk::Up);
  Pulsar(juego, vk::Up);
  Pulsar(juego, vk::Up);
  EXPECT_EQ(menu.Option(), SkinMenu::Exit);
  Pulsar(juego, vk::Space);
  EXPECT_TRUE(escritorio.CloseRequested);
}

TEST_F(MenuTickTest, TheMouseSelectsTheItemUnderItAndAClickChoosesIt) {
  Juego& juego = EnMenu();
  menu.MouseAt(275, 335, false);  // over "RECORDS"
  juego.Tick(15);
  EXPECT_EQ(menu.Option(), SkinMenu::Records);
  EXPECT_TRUE(escritorio.Addresses.empty());
  menu.MouseAt(10, 10, true);  // a click beside the items chooses nothing
  juego.Tick(15);
  EXPECT_EQ(menu.Option(), SkinMenu::Records);
  EXPECT_TRUE(escritorio.Addresses.empty());
  menu.MouseAt(275, 245, true);
  juego.Tick(15);
  EXPECT_EQ(juego.Estado, EstadoComienzo);
}

TEST_F(MenuTickTest, TheFirstPressOnlySkipsTheTitleSequence) {
  Write("Skins/Default.ini", "[config]\r\ntime_loop=60\r\n[menu]\r\ntime_in=8\r\ntime_out=50\r\n");
  Juego& juego = EnMenu();
  EXPECT_FALSE(menu.ItemsVisible());
  Pulsar(juego, vk::Down);
  EXPECT_EQ(menu.Option(), SkinMenu::Offline);
  EXPECT_EQ(menu.Tiempo(), 8);
  juego.Tick(15);
  EXPECT_TRUE(menu.ItemsVisible());
  Pulsar(juego, vk::Down);
  EXPECT_EQ(menu.Option(), SkinMenu::Join);
}

TEST_F(MenuTickTest, AnyKeyOrAClickSkipsTheTitleSequenceAndEscapeThereAsksNothing) {
  Write("Skins/Default.ini", "[config]\r\ntime_loop=60\r\n[menu]\r\ntime_in=8\r\ntime_out=50\r\n");
  struct Caso {
    const char* nombre;
    std::function<void(Juego&)> pulsar;
  };
  const Caso casos[] = {
      {"escape", [](Juego& j) { j.Keys().Queue(vk::Escape); }},
      {"a letter", [](Juego& j) { j.Keys().Queue('Q', {}, "q"); }},
      {"a function key", [](Juego& j) { j.Keys().Queue(0x74); }},
      {"a click", [this](Juego&) { menu.MouseAt(5, 5, true); }},
  };
  for (const Caso& c : casos) {
    menu.Reiniciar();
    Juego& juego = EnMenu();
    ASSERT_FALSE(menu.ItemsVisible()) << c.nombre;
    c.pulsar(juego);
    juego.Tick(15);
    EXPECT_TRUE(menu.ItemsVisible()) << c.nombre;
    EXPECT_FALSE(escritorio.CloseRequested) << c.nombre;
    EXPECT_EQ(juego.Estado, EstadoMenu) << c.nombre;
  }
  // Over the items, Escape is the exit key again.
  Juego& juego = Crear();
  juego.Estado = EstadoMenu;
  juego.Services.Menu = &menu;
  menu.SkipIntro(*juego.Sonido, juego.World().MusicaFase);
  Pulsar(juego, vk::Escape);
  EXPECT_TRUE(escritorio.CloseRequested);
}

}  // namespace
}  // namespace vm
