// What the options' boxes show once left, the zoom choice, the desktop's language, the service's
// pages.
#include <gtest/gtest.h>

#include "game/KeyNames.h"
#include "game/menu/OptionRules.h"

namespace vm {
namespace {

// Each text goes through three boxes. The joystick box clamps to 0..15 and pads to two digits. The
// volume box clamps to 0..100 and pads to three. The port box keeps the number unpadded, floors it
// at 0, caps it at 66000 and falls back to 6500 for non-numbers. " 7 " shows surrounding spaces
// are accepted; "1e3" shows exponent form is not.
TEST(OptionRulesTest, BoxesAreClampedAndPadded) {
  struct Caso {
    const char* texto;
    const char* joystick;
    const char* volumen;
    const char* puerto;
  };
  const Caso casos[] = {
      {"23", "15", "023", "23"},       {"150", "15", "100", "150"},  {"-3", "00", "000", "0"},
      {"abc", "00", "000", "6500"},    {"", "00", "000", "6500"},    {" 7 ", "07", "007", "7"},
      {"99999", "15", "100", "66000"}, {"1e3", "00", "000", "6500"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ClampJoystickText(c.texto), c.joystick) << c.texto;
    EXPECT_EQ(ClampVolumeText(c.texto), c.volumen) << c.texto;
    EXPECT_EQ(ClampPortText(c.texto), c.puerto) << c.texto;
  }
  // Text that is no number gives the fallback.
  EXPECT_EQ(NumberOr("x", 25), 25);
}

TEST(OptionRulesTest, UnknownCountriesShowAsXx) {
  const std::vector<std::string> paises = {"es", "fr", "xx"};
  // Matching ignores case. An unknown or empty code maps to "xx", which the list must hold.
  EXPECT_EQ(CountryCode("FR", paises), "fr");
  EXPECT_EQ(CountryCode("zz", paises), "xx");
  EXPECT_EQ(CountryCode("", paises), "xx");
}

TEST(OptionRulesTest, TheZoomBoxesActAsOneChoice) {
  // De(0) starts with the automatic box ticked. Unticking the only ticked box has no effect.
  // Ticking box 1 gives zoom 2 and ticking box 2 gives zoom 1, each clearing the others. An
  // out-of-range 7 falls back to automatic.
  ZoomChoice zoom = ZoomChoice::De(0);
  zoom.Mark(0, false);  // the only ticked box stays ticked
  EXPECT_TRUE(zoom.Auto);
  EXPECT_EQ(zoom.Zoom(), 0);
  zoom.Mark(1, true);
  EXPECT_FALSE(zoom.Auto);
  EXPECT_TRUE(zoom.Double);
  EXPECT_EQ(zoom.Zoom(), 2);
  zoom.Mark(2, true);
  EXPECT_EQ(zoom.Zoom(), 1);
  EXPECT_FALSE(zoom.Double);
  EXPECT_EQ(ZoomChoice::De(7).Zoom(), 0);
}

TEST(OptionRulesTest, AFirstStartSpeaksTheDesktopsLanguageWhenShipped) {
  const std::vector<std::string> ambos = {"english", "espa\xF1ol"};
  const std::vector<std::string> solo = {"espa\xF1ol"};
  struct Caso {
    const std::vector<std::string>* lenguajes;
    const char* mensajes;
    const char* lang;
    const char* esperado;
  };
  // The messages locale, when not empty, is read before lang, so de_DE wins over en_US. A missing,
  // "C" or unshipped language falls back to the Español entry, and with only that language shipped
  // even en_GB does.
  const Caso casos[] = {
      {&ambos, nullptr, "en_GB.UTF-8", "English"}, {&ambos, "", "en_US", "English"},
      {&ambos, "de_DE", "en_US", "Espa\xF1ol"},    {&ambos, "en", "de_DE", "English"},
      {&ambos, nullptr, nullptr, "Espa\xF1ol"},    {&ambos, nullptr, "C", "Espa\xF1ol"},
      {&solo, nullptr, "en_GB", "Espa\xF1ol"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(DesktopLanguage(*c.lenguajes, c.mensajes, c.lang), c.esperado)
        << (c.lang ? c.lang : "null");
  }
}

TEST(OptionRulesTest, ServicePagesLiveAtTheRootOfTheServicesHost) {
  // The path is dropped while the scheme, host and port are kept with a trailing slash. Text with
  // no scheme, or with an empty host, gives "".
  EXPECT_EQ(ServiceRoot("http://localhost/vespermoor/online/"), "http://localhost/");
  EXPECT_EQ(ServiceRoot("https://juego.test:8080"), "https://juego.test:8080/");
  EXPECT_EQ(ServiceRoot("localhost/x"), "");
  EXPECT_EQ(ServiceRoot("http:///x"), "");
}

TEST(KeyNamesTest, NamedKeysAndOtherCodesAsTheirCharacter) {
  struct Caso {
    int codigo;
    const char* nombre;
  };
  // Codes with a name give that name; letters and digits show as their own character.
  for (const Caso c : {Caso{38, "up"}, Caso{17, "control"}, Caso{32, "space"}, Caso{112, "f1"},
                       Caso{123, "f12"}, Caso{65, "A"}, Caso{49, "1"}, Caso{8, "back space"}}) {
    EXPECT_EQ(NombreTecla(c.codigo), c.nombre) << c.codigo;
  }
}

}  // namespace
}  // namespace vm
