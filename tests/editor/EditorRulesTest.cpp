// The editor's small rules against the cases its users meet.
#include <gtest/gtest.h>

#include "editor/EditorRules.h"
#include "stage/TMapa.h"

namespace vm {
namespace {

TEST(EditorRules, GridSnapTruncatesTowardsZero) {
  struct Caso {
    double p;
    int grid, offset, esperado;
  };
  const Caso casos[] = {
      {47, 20, 5, 45},  {-7, 20, 5, 5},    {45, 20, 5, 45},   {64.6, 20, 5, 65},
      {100, 1, 0, 100}, {-31, 16, 0, -16}, {31.5, 16, 0, 32}, {0, 512, 512, 0},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(SnapToGrid(c.p, c.grid, c.offset), c.esperado)
        << c.p << " grid " << c.grid << " offset " << c.offset;
}

TEST(EditorRules, GridFieldsAreClamped) {
  EXPECT_EQ(ClampGrid(0), 1);
  EXPECT_EQ(ClampGrid(600), 512);
  EXPECT_EQ(ClampGridOffset(30, 20), 20);
  EXPECT_EQ(ClampGridOffset(-3, 20), 0);
}

TEST(EditorRules, ZoomInFromHalfEndsAtFiveHundredPercent) {
  double escala = 0.5;
  std::vector<std::string> vistos;
  for (int i = 0; i < 5; ++i) {
    escala = ZoomIn(escala);
    vistos.push_back(ZoomText(escala));
  }
  EXPECT_EQ(vistos, (std::vector<std::string>{"250%", "333%", "500%", "500%", "500%"}));
}

TEST(EditorRules, ZoomOutFromOneEndsAtSixtyTwoPercentAfterSixSteps) {
  double escala = 1.0;
  for (int i = 0; i < 6; ++i) escala = ZoomOut(escala);
  EXPECT_EQ(ZoomText(escala), "62%");
  EXPECT_EQ(ZoomOut(escala), escala);
}

TEST(EditorRules, BlinkRunsThroughSevenColoursInOnePointFourSeconds) {
  const Pixel esperados[] = {Rgb(255, 255, 255), Rgb(255, 255, 0), Rgb(0, 0, 255), Rgb(255, 0, 0),
                             Rgb(255, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 0, 0)};
  for (int fase = 0; fase < 7; ++fase) {
    EXPECT_EQ(BlinkColour(fase * 200), esperados[fase]) << fase;
    EXPECT_EQ(BlinkColour(fase * 200 + 199), esperados[fase]) << fase;
  }
  EXPECT_EQ(BlinkColour(1400), esperados[0]);
}

TEST(EditorRules, PickingCyclesThroughOverlappingItems) {
  std::vector<int> pulsados;
  const std::vector<int> aqui = {2, 5, 9};
  EXPECT_EQ(PickNext(aqui, pulsados), 2);
  EXPECT_EQ(PickNext(aqui, pulsados), 5);
  EXPECT_EQ(PickNext(aqui, pulsados), 9);
  EXPECT_EQ(PickNext(aqui, pulsados), 2);
  EXPECT_EQ(PickNext(aqui, pulsados), 5);
  EXPECT_EQ(PickNext({}, pulsados), -1);
  EXPECT_TRUE(pulsados.empty());
}

TEST(EditorRules, NewStageNameIsOneFolderName) {
  struct Caso {
    const char* tecleado;
    const char* esperado;
  };
  const Caso casos[] = {
      {"My Stage", "MyStage"},
      {" a b ", "ab"},
      {"", ""},
      {"   ", ""},
      {".", ""},
      {"..", ""},
      {". .", ""},
      {"a/b", ""},
      {"..\\x", ""},
      {"ok.v2", "ok.v2"},
      {"x:y", ""},
      {"a\tb", "ab"},
  };
  for (const Caso& c : casos) EXPECT_EQ(NewStageName(c.tecleado), c.esperado) << c.tecleado;
}

TEST(EditorRules, NewEntryAreaPerGameKind) {
  const EntryArea v = NewEntryArea(kVespermoorKind, 300, 200, 40, 30);
  EXPECT_EQ(v.XIni, 0);
  EXPECT_EQ(v.XFin, 960);
  EXPECT_EQ(v.YIni, 0);
  EXPECT_EQ(v.YFin, 700);
  const EntryArea o = NewEntryArea(kOrvantaKind, 1000, 600, 40, 30);
  EXPECT_EQ(o.XIni, 200);
  EXPECT_EQ(o.XFin, 1120);
  EXPECT_EQ(o.YIni, 80);
  EXPECT_EQ(o.YFin, 670);
}

TEST(EditorRules, AutosaveWaitsForIdleAndInterval) {
  const AutosaveTiming t{60000, 5000};
  EXPECT_FALSE(AutosaveDue(t, false, 100000, 0, 0));         // nothing to keep
  EXPECT_FALSE(AutosaveDue(t, true, 100000, 97000, 0));      // still typing
  EXPECT_FALSE(AutosaveDue(t, true, 100000, 90000, 50000));  // copied recently
  EXPECT_TRUE(AutosaveDue(t, true, 100000, 90000, 40000));
}

}  // namespace
}  // namespace vm
