// The key sets players sharing a keyboard are given, what a key box may take, and the country a
// new profile starts in.
#include <gtest/gtest.h>

#include <set>

#include "game/Configuracion.h"
#include "game/KeyNames.h"
#include "game/menu/ProfileKeys.h"

namespace vm {
namespace {

TEST(KeySets, NoTwoSetsShareAKeyAndNoneHoldsAKeyTheGameKeepsForItself) {
  const Configuracion config;
  std::set<int> vistas;
  // Every key of every preset goes into one set, so a key shared by two presets fails the insert
  // and is reported by name.
  for (const ActionKeys& set : KeyPresets()) {
    for (const int tecla : set) {
      EXPECT_TRUE(vistas.insert(tecla).second) << NombreTecla(tecla);
      // A set's own key against the others of the set is fine; anything else is refused.
      for (int accion = 0; accion < kActionCount; ++accion) {
        // Only the actions bound to this key in its own set are checked. CheckKey must accept it,
        // so no preset key is reserved or a hotkey under the default Configuracion.
        if (set[static_cast<std::size_t>(accion)] != tecla) continue;
        EXPECT_EQ(CheckKey(set, accion, tecla, config.Teclas).Motivo, KeyRefusal::None)
            << NombreTecla(tecla);
      }
    }
  }
  // Four presets that share no key give 4 × kActionCount distinct keys.
  EXPECT_EQ(vistas.size(), 4u * kActionCount);
  EXPECT_EQ(KeyPresets()[0], (ActionKeys{38, 40, 37, 39, 17, 18, 32}));  // a profile's defaults
}

TEST(KeySets, TheFirstFreeSetSkipsEverySetThatSharesAKey) {
  const auto sets = KeyPresets();
  ActionKeys soloW{};
  soloW[4] = 'W';  // one key of the second set, bound to another action
  struct Caso {
    std::vector<ActionKeys> usadas;
    int esperado;  // -1: none free
  };
  // FirstFreeKeySet returns the first preset that shares no key with any used set. With sets[1]
  // used, preset 0 is still free. A lone 'W' on another action is enough to skip sets[1]. With all
  // four used it returns nothing.
  const Caso casos[] = {
      {{}, 0},
      {{sets[0]}, 1},
      {{sets[1]}, 0},
      {{sets[0], soloW}, 2},
      {{sets[0], sets[1], sets[2]}, 3},
      {{sets[0], sets[1], sets[2], sets[3]}, -1},
  };
  for (const Caso& c : casos) {
    const auto libre = FirstFreeKeySet(c.usadas);
    if (c.esperado < 0) {
      EXPECT_FALSE(libre.has_value());
    } else {
      ASSERT_TRUE(libre.has_value()) << c.esperado;
      EXPECT_EQ(*libre, sets[static_cast<std::size_t>(c.esperado)]) << c.esperado;
    }
  }
}

TEST(KeyBoxRule, EnterEscapeHotkeysAndAnotherActionsKeyAreRefused) {
  const Configuracion config;
  const ActionKeys teclas = KeyPresets()[0];
  struct Caso {
    int accion;
    int tecla;
    KeyRefusal motivo;
    int otra;
  };
  // Enter (13) and Escape (27) are Reserved. A key bound to another action reports that action's
  // index: 38 belongs to action 0 and 32 to action 6. The action's own key 37 and a free letter
  // are accepted. P, H, the function keys and page down are hotkeys in the default Configuracion.
  const Caso casos[] = {
      {2, 13, KeyRefusal::Reserved, -1},   {2, 27, KeyRefusal::Reserved, -1},
      {2, 38, KeyRefusal::OtherAction, 0}, {0, 32, KeyRefusal::OtherAction, 6},
      {2, 37, KeyRefusal::None, -1},       {2, 'Q', KeyRefusal::None, -1},
      {2, 'P', KeyRefusal::Hotkey, -1},    {2, 'H', KeyRefusal::Hotkey, -1},
      {2, 0x70, KeyRefusal::Hotkey, -1},   {2, 0x77, KeyRefusal::Hotkey, -1},  // F1, F8
      {2, 0x7B, KeyRefusal::Hotkey, -1},   {2, 34, KeyRefusal::Hotkey, -1},    // F12, page down
  };
  for (const Caso& c : casos) {
    const KeyCheck prueba = CheckKey(teclas, c.accion, c.tecla, config.Teclas);
    EXPECT_EQ(prueba.Motivo, c.motivo) << NombreTecla(c.tecla);
    if (c.motivo == KeyRefusal::OtherAction) {
      // Accion is only meaningful when the refusal is OtherAction.
      EXPECT_EQ(prueba.Accion, c.otra);
    }
  }
  // A rebound hotkey frees its old key.
  Configuracion otra;
  // Moving the pause hotkey to another code makes 'P' available to actions again.
  otra.Teclas[kHotkeyPause] = 0x13;
  EXPECT_EQ(CheckKey(teclas, 2, 'P', otra.Teclas).Motivo, KeyRefusal::None);
}

TEST(KeyBoxRule, KeysAreDescribedWithTheirActions) {
  const std::array<std::string, kActionCount> acciones = {"up",     "down", "left",     "right",
                                                          "weapon", "jump", "subweapon"};
  // DescribeKeys joins "action: key name" pairs with ", " in action order; preset 3 is built from
  // numeric-pad keys.
  EXPECT_EQ(DescribeKeys(KeyPresets()[3], acciones),
            "up: num 8, down: num 5, left: num 4, right: num 6, weapon: num 1, jump: num 2, "
            "subweapon: num 3");
  // KeyFromName ignores case and the optional space after "num", and a letter maps to its
  // upper-case code.
  EXPECT_EQ(KeyFromName("num 5"), 0x65);
  EXPECT_EQ(KeyFromName("NUM0"), 0x60);
  EXPECT_EQ(KeyFromName("a"), 'A');
}

TEST(NewProfileCountry, TheDesktopsTerritoryWhenTheGameHasItsFlag) {
  const std::vector<std::string> paises = {"es", "fr", "gb", "us"};
  struct Caso {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* pais;
  };
  // LC_ALL is read before LC_MESSAGES and LANG, and an empty value is skipped. The territory after
  // "_" is lower-cased, with the encoding and "@" suffix dropped, and kept only if paises has it.
  // No territory, "C" or an unknown one gives "xx".
  const Caso casos[] = {
      {nullptr, nullptr, "en_GB.UTF-8", "gb"},
      {nullptr, nullptr, "en_US", "us"},
      {nullptr, nullptr, "fr_FR@euro", "fr"},
      {nullptr, nullptr, "de_DE.UTF-8", "xx"},
      {nullptr, nullptr, "C.UTF-8", "xx"},
      {nullptr, nullptr, "en", "xx"},
      {nullptr, nullptr, nullptr, "xx"},
      {"", "es_ES.UTF-8", "en_GB.UTF-8", "es"},
      {"fr_FR.UTF-8", "es_ES.UTF-8", "en_GB.UTF-8", "fr"},
      {nullptr, nullptr, "en_1X", "xx"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(DesktopCountry(paises, c.lcAll, c.lcMessages, c.lang), c.pais)
        << (c.lang ? c.lang : "(null)");
  }
}

}  // namespace
}  // namespace vm
