// The simulator's input script: what a line may hold and the error naming a bad one, the order
// the changes apply in, and the players the game joins reading their slot of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/TempFolder.h"
#include "InputScript.h"
#include "actors/TJugador.h"
#include "game/Juego.h"

namespace vm::sim {
namespace {

// Builds a controls value with only the control named by the member pointer set, so a test can
// compare a whole state against one expected press.
PlayerControls Pressed(bool PlayerControls::*control) {
  PlayerControls controls;
  controls.*control = true;
  return controls;
}

// On a parse failure the parser's message goes into the gtest failure, and an empty script comes
// back so the test goes on and reports its other checks too.
InputScript ParseOk(const std::string& text) {
  std::string error;
  auto script = InputScript::Parse(text, error);
  EXPECT_TRUE(script.has_value()) << error;
  return script ? *script : InputScript{};
}

// Every control name of the script maps to its own member, whatever the member is called.
TEST(InputScript, EachControlByItsName) {
  const struct {
    const char* name;
    bool PlayerControls::*control;
  } cases[] = {
      {"up", &PlayerControls::Up},
      {"down", &PlayerControls::Down},
      {"left", &PlayerControls::Left},
      {"right", &PlayerControls::Right},
      {"weapon", &PlayerControls::Arma},
      {"jump", &PlayerControls::Jump},
      {"subweapon", &PlayerControls::SubArma},
  };
  for (const auto& c : cases) {
    // A change on tick 1 for slot 3 must show in slot 3 once tick 1 is applied, and must leave
    // slot 1 untouched.
    InputScript script = ParseOk(std::string("1 3 ") + c.name + " down\n");
    script.ApplyUntil(1);
    EXPECT_EQ(script.State(3), Pressed(c.control)) << c.name;
    EXPECT_EQ(script.State(1), PlayerControls{}) << c.name;
  }
}

TEST(InputScript, CommentsBlankLinesAndLineEndsAreNotChanges) {
  const InputScript script = ParseOk(
      "# a whole-line comment\n"
      "\n"
      "   \t  \r\n"
      "2 1 jump down # the rest of a line\r\n"
      "\t3\t1  jump\tup\r\n"
      "#4 1 left down\n"
      "5 8 left down");  // no line end at the end
  ASSERT_EQ(script.Changes().size(), 3u);
  EXPECT_EQ(script.Changes()[0].Line, 4);
  EXPECT_EQ(script.Changes()[1].Line, 5);
  EXPECT_EQ(script.Changes()[2].Line, 7);
  // The last line has no line end and still parses, slot 8 included.
  EXPECT_EQ(script.Changes()[2].Slot, 8);
}

TEST(InputScript, AMalformedLineIsRefusedByItsNumber) {
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {
      {"1 1 jump", "expected '<tick> <slot> <control> down|up'"},
      {"1 1 jump down now", "expected"},
      {"0 1 jump down", "tick '0' is not 1..100000000"},
      {"-3 1 jump down", "tick '-3'"},
      {"1.5 1 jump down", "tick '1.5'"},
      {"100000001 1 jump down", "tick '100000001'"},
      {"x 1 jump down", "tick 'x'"},
      {"1 0 jump down", "slot '0' is not 1..8"},
      {"1 9 jump down", "slot '9'"},
      {"1 1 fire down", "unknown control 'fire'"},
      {"1 1 Jump down", "unknown control 'Jump'"},  // names are lower case
      {"1 1 jump pressed", "'pressed' is neither down nor up"},
      {"1 1 jump#down", "expected"},  // the comment takes the rest of the line
      {"1 key down", "expected '<tick> key <name> down|up'"},
      {"1 key fire down", "unknown key 'fire'"},
      {"1 key meta+p down", "unknown modifier 'meta'"},
      {"1 key f1 pressed", "expected '<tick> key"},
  };
  for (const auto& c : cases) {
    std::string error;
    const std::string text =
        "1 1 left down\n# two good lines first\n" + std::string(c.line) + "\n4 1 left up\n";
    EXPECT_FALSE(InputScript::Parse(text, error).has_value()) << c.line;
    // Using rfind from position 0 only tests whether the error begins with this prefix.
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << c.line << " -> " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " -> " << error;
  }
}

// Key names may hold spaces and a ctrl+ modifier, and "F12" is accepted in capitals. The file
// lists the keys out of tick order.
TEST(InputScript, KeyLinesNameTheKeyWithItsModifiersAndComeBackInOrder) {
  std::string error;
  auto script = InputScript::Parse(
      "3 key page down down\n1 key ctrl+back space down\n1 1 jump down\n2 key F12 up\n", error);
  ASSERT_TRUE(script.has_value()) << error;
  // Only the key changes of ticks up to 2 come back, sorted by tick: back space as 8 with Ctrl and
  // no Shift, then F12 as 123 released. The slot change is applied to the state instead.
  const auto first = script->ApplyUntil(2);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].Key, 8);
  EXPECT_TRUE(first[0].Modifiers.Ctrl);
  EXPECT_FALSE(first[0].Modifiers.Shift);
  EXPECT_TRUE(first[0].Down);
  EXPECT_EQ(first[1].Key, 123);
  EXPECT_FALSE(first[1].Down);
  EXPECT_TRUE(script->State(1).Jump);
  const auto later = script->ApplyUntil(3);
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].Key, 34);
  // Key 34 is pressed by the script, while key 112 is never named in it.
  EXPECT_TRUE(script->PressesKey(34));
  EXPECT_FALSE(script->PressesKey(112));
}

// Changes apply by tick, and in file order within a tick. On tick 5, right is released and jump is
// pressed and then released, which leaves slot 1 with nothing held.
TEST(InputScript, ChangesApplyByTickAndInFileOrderWithinATick) {
  InputScript script = ParseOk(
      "5 1 right up\n"
      "2 1 right down\n"
      "5 1 jump down\n"
      "5 1 jump up\n"  // pressed and released before tick 5 runs: not pressed in it
      "5 2 jump down\n"
      "3 1 jump down\n");
  script.ApplyUntil(1);
  EXPECT_EQ(script.State(1), PlayerControls{});
  script.ApplyUntil(2);
  EXPECT_EQ(script.State(1), Pressed(&PlayerControls::Right));
  // ApplyUntil takes every pending change up to and including the tick, so tick 3's press lands
  // here.
  script.ApplyUntil(4);  // 3's change too
  PlayerControls both = Pressed(&PlayerControls::Right);
  both.Jump = true;
  EXPECT_EQ(script.State(1), both);
  script.ApplyUntil(5);
  EXPECT_EQ(script.State(1), PlayerControls{});
  EXPECT_EQ(script.State(2), Pressed(&PlayerControls::Jump));
  // Slots outside 1..8 read as no controls rather than failing.
  EXPECT_EQ(script.State(0), PlayerControls{});
  EXPECT_EQ(script.State(9), PlayerControls{});
}

// The game's own join makes the player's input through the installed part: the player reads
// the state of its slot, as it stands when it reads.
TEST(InputScript, PlayersJoinedByTheGameReadTheirSlot) {
  test::TempFolder folder;
  InputScript script = ParseOk("1 2 left down\n2 1 weapon down\n");
  // The players read the script as it stands when they read: changes applied after the join still
  // reach them.
  ScriptedInputs inputs(script);
  GameServices services;
  services.Controls = &inputs;
  Juego game(folder.Path(), services, nullptr, 1);
  TJugador* one = game.Joins().JoinPlayer(1, "PLAYER1");
  TJugador* two = game.Joins().JoinPlayer(2, "PLAYER2");
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);

  // Slot 2's press comes on tick 1 and slot 1's on tick 2, so each player sees only its own slot.
  script.ApplyUntil(1);
  EXPECT_EQ(one->Entrada->Leer(), PlayerControls{});
  EXPECT_EQ(two->Entrada->Leer(), Pressed(&PlayerControls::Left));
  script.ApplyUntil(2);
  EXPECT_EQ(one->Entrada->Leer(), Pressed(&PlayerControls::Arma));
}

}  // namespace
}  // namespace vm::sim
