// The simulator's options for players: how many, their gifts and their input script, and the
// usage error that names what is wrong with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/TempFolder.h"
#include "SimOptions.h"

namespace vm::sim {
namespace {

using Args = std::vector<std::string>;

// The options of the stage "S" with these further arguments.
std::optional<SimOptions> Parse(Args more, std::string& error) {
  // The vector is taken by value, so putting "--stage S" in front changes only this copy; every
  // case below therefore names a stage and tests nothing but the further options.
  more.insert(more.begin(), {"--stage", "S"});
  return ParseOptions(more, error);
}

// One error string is reused by every call in this test; a successful parse leaves Players at 0
// when --players is absent, and the accepted range is exactly 1 to 8.
TEST(SimOptions, PlayersFromOneToEight) {
  std::string error;
  auto none = Parse({}, error);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Players, 0);
  for (const char* good : {"1", "8"}) {
    const auto o = Parse({"--players", good}, error);
    ASSERT_TRUE(o) << good << ": " << error;
    EXPECT_EQ(o->Players, std::stoi(good));
  }
  // The rejected values cover both bounds, a negative, trailing letters and an empty value; each
  // message must name the option and the range "1..8".
  for (const char* bad : {"0", "9", "-1", "2x", ""}) {
    EXPECT_FALSE(Parse({"--players", bad}, error)) << bad;
    EXPECT_NE(error.find("--players"), std::string::npos) << error;
    EXPECT_NE(error.find("1..8"), std::string::npos) << error;
  }
}

// Gifts from several --give options are flattened in command-line order, one entry per
// comma-separated item: the first option gives entries 0 to 2 and the second entries 3 to 8.
// Repeated items such as the two subweapons stay separate entries, not merged.
TEST(SimOptions, GiftsInTheOrderGiven) {
  std::string error;
  const auto o = Parse({"--players", "3", "--give", "3:key,weapon=3,hearts=249", "--give",
                        "1:subweapon=0,feather,boots,weapon=1,subweapon=4,hearts=0"},
                       error);
  ASSERT_TRUE(o) << error;
  using I = Gift::Item;
  // Each tuple is slot, item, value; items that take no value, such as key, feather and boots,
  // carry 0, while hearts=0 and hearts=249 show both ends of the hearts range being accepted.
  const std::vector<std::tuple<int, I, int>> expected = {
      {3, I::Key, 0},       {3, I::Weapon, 3},    {3, I::Hearts, 249},
      {1, I::SubWeapon, 0}, {1, I::Feather, 0},   {1, I::Boots, 0},
      {1, I::Weapon, 1},    {1, I::SubWeapon, 4}, {1, I::Hearts, 0},
  };
  // Asserting the size first keeps the indexing below within Gifts.
  ASSERT_EQ(o->Gifts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto [slot, what, value] = expected[i];
    EXPECT_EQ(o->Gifts[i].Slot, slot) << i;
    EXPECT_EQ(o->Gifts[i].What, what) << i;
    EXPECT_EQ(o->Gifts[i].Value, value) << i;
  }
}

// Each bad --give text is paired with a fragment the error must contain. With --players 2, slots 1
// and 2 are valid, so "3:key" fails only for lack of a player. Item names are matched exactly, so
// "KEY" is unknown, and an empty item between commas is refused too.
TEST(SimOptions, ABadGiftSaysWhatIsWrong) {
  const struct {
    const char* give;
    const char* message;
  } cases[] = {
      {"key", "expected <slot 1..8>:<what>"},
      {":key", "expected <slot 1..8>"},
      {"0:key", "expected <slot 1..8>"},
      {"9:key", "expected <slot 1..8>"},
      {"1:", "unknown item ''"},
      {"1:key,,boots", "unknown item ''"},
      {"1:sword", "unknown item 'sword'"},
      {"1:KEY", "unknown item 'KEY'"},
      {"1:key=1", "'key=1' takes no value"},
      {"1:weapon", "needs weapon=1..3"},
      {"1:weapon=0", "needs weapon=1..3"},
      {"1:weapon=4", "needs weapon=1..3"},
      {"1:subweapon=5", "needs subweapon=0..4"},
      {"1:subweapon=-1", "needs subweapon=0..4"},
      {"1:hearts=250", "needs hearts=0..249"},
      {"1:hearts=", "needs hearts=0..249"},
      {"3:key", "slot 3 has no player (players 1..2)"},
  };
  // A fresh error string per case.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse({"--players", "2", "--give", c.give}, error)) << c.give;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.give << " -> " << error;
  }
  // Without --players no slot has a player, wherever the options stand.
  std::string error;
  EXPECT_FALSE(Parse({"--give", "1:key"}, error));
  EXPECT_NE(error.find("slot 1 has no player (no --players)"), std::string::npos) << error;
  // Here --give comes before --players and still passes, so the slot check is made only after all
  // options are read.
  EXPECT_TRUE(Parse({"--give", "2:key", "--players", "2"}, error)) << error;
}

// A place is "<slot>:X,FEET". Negative coordinates are accepted, and places keep the order they
// were given in.
TEST(SimOptions, PlacesInTheOrderGivenAndBadOnesSayWhatIsWrong) {
  std::string error;
  const auto o = Parse({"--players", "2", "--place", "2:1500,416", "--place", "1:-20,-5"}, error);
  ASSERT_TRUE(o) << error;
  ASSERT_EQ(o->Places.size(), 2u);
  EXPECT_EQ(o->Places[0].Slot, 2);
  EXPECT_EQ(o->Places[0].X, 1500);
  EXPECT_EQ(o->Places[0].Feet, 416);
  EXPECT_EQ(o->Places[1].Slot, 1);
  EXPECT_EQ(o->Places[1].X, -20);
  EXPECT_EQ(o->Places[1].Feet, -5);
  for (const char* bad :
       {"1500,416", "0:1,2", "9:1,2", "1:1", "1:1,2,3", "1:a,2", "1:1,", ":1,2"}) {
    EXPECT_FALSE(Parse({"--players", "2", "--place", bad}, error)) << bad;
    EXPECT_NE(error.find("<slot 1..8>:X,FEET"), std::string::npos) << bad << " -> " << error;
  }
  // With one player the message shows the range as "players 1..1".
  EXPECT_FALSE(Parse({"--players", "1", "--place", "2:1,2"}, error));
  EXPECT_NE(error.find("slot 2 has no player (players 1..1)"), std::string::npos) << error;
}

TEST(SimOptions, TheInputScriptIsReadAndItsSlotsNeedPlayers) {
  test::TempFolder t;
  const std::string script = t.Write("in.txt",
                                     "1 1 right down\n"
                                     "2 2 jump down\n"
                                     "9 3 jump down\n"
                                     "3 4 left down\n");
  std::string error;
  auto o = Parse({"--players", "4", "--input", script}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->InputFile, script);
  EXPECT_EQ(o->Input.Changes().size(), 4u);

  // The first line in the file that names a slot without a player, not the first in tick order.
  EXPECT_FALSE(Parse({"--input", script, "--players", "2"}, error));
  EXPECT_EQ(error, "--input " + script + " line 3: slot 3 has no player (players 1..2)");

  const std::string bad = t.Write("bad.txt", "1 1 right down\n\n2 1 rigth up\n");
  EXPECT_FALSE(Parse({"--players", "1", "--input", bad}, error));
  EXPECT_EQ(error, "--input " + bad +
                       " line 3: unknown control 'rigth' (up, down, left, right, weapon, jump, "
                       "subweapon)");

  // Both a missing file and a folder (the temp folder itself) count as unreadable and give the
  // same message with the path quoted.
  for (const std::string& unreadable : {t / "missing.txt", t.Path()}) {
    EXPECT_FALSE(Parse({"--input", unreadable}, error)) << unreadable;
    EXPECT_EQ(error, "--input: cannot read '" + unreadable + "'");
  }
}

// Option lines are "--name value", and "#" starts a comment even after a value. Here the script
// alone sets ticks, players, two gifts and a place, and its one input line gives one change.
TEST(SimOptions, AScriptCarriesTheOptionsItsRunNeedsAndTheCommandLineWins) {
  test::TempFolder t;
  const std::string script = t.Write("bot.txt",
                                     "# the run it was made for:\n"
                                     "--players 2\n"
                                     "--give 1:weapon=3,hearts=99\n"
                                     "--ticks 4700   # long enough\n"
                                     "--place 2:100,400\n"
                                     "1 2 right down\n");
  std::string error;
  auto o = Parse({"--input", script}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->Ticks, 4700);
  EXPECT_EQ(o->Players, 2);
  ASSERT_EQ(o->Gifts.size(), 2u);
  ASSERT_EQ(o->Places.size(), 1u);
  EXPECT_EQ(o->Input.Changes().size(), 1u);

  // The command line's --ticks stands before --input and still wins, so command-line precedence
  // does not depend on where the options stand.
  o = Parse({"--ticks", "10", "--input", script, "--players", "3", "--give", "1:weapon=1"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->Ticks, 10);
  EXPECT_EQ(o->Players, 3);
  // The two gifts from the script plus the one from the command line make 3.
  ASSERT_EQ(o->Gifts.size(), 3u);
  EXPECT_EQ(o->Gifts.back().Value, 1) << "the command line's gift comes last and wins";

  // Where and what to run stay the caller's; an option line takes exactly one value.
  for (const char* line :
       {"--stage Jefe1\n", "--game /tmp\n", "--input other.txt\n", "--trace t.jsonl\n"}) {
    const std::string other = t.Write("other.txt", line);
    EXPECT_FALSE(Parse({"--input", other}, error)) << line;
    EXPECT_NE(error.find("line 1: '--"), std::string::npos) << error;
    EXPECT_NE(error.find("cannot be given in a script"), std::string::npos) << error;
  }
  // An option line with two values is refused, and the message gives the exact line.
  const std::string twice = t.Write("twice.txt", "--ticks 5 6\n");
  EXPECT_FALSE(Parse({"--input", twice}, error));
  EXPECT_EQ(error, "--input " + twice + " line 1: --ticks takes one value");
  // A value that is not a number is quoted in the error.
  const std::string bad = t.Write("bad.txt", "--ticks many\n");
  EXPECT_FALSE(Parse({"--input", bad}, error));
  EXPECT_NE(error.find("--ticks 'many'"), std::string::npos) << error;
}

}  // namespace
}  // namespace vm::sim
