// The editor's small rules against the cases its users meet.
#include <gtest/gtest.h>

#include "editor/EditorRules.h"
#include "editor/PanelPreview.h"
#include "platform/Image.h"
#include "stage/TMapa.h"

#include <memory>

namespace vm {
namespace {

// The table expects the position to be rounded to a whole pixel, then offset and divided by the
// grid with the quotient truncated towards zero. For example, (47 - 5) / 20 = 2.1 gives 2 * 20 + 5
// = 45. (-7 - 5) / 20 = -0.6 truncates to 0, giving 5 rather than -15. 64.6 rounds to 65, and (65
// - 5) / 20 = 3 gives 65.
TEST(EditorRules, GridSnapTruncatesTowardsZero) {
  struct Caso {
    double p;
    int grid, offset, esperado;
  };
  const Caso casos[] = {
      {47, 20, 5, 45},  {-7, 20, 5, 5},    {45, 20, 5, 45},   {64.6, 20, 5, 65},
      {100, 1, 0, 100}, {-31, 16, 0, -16}, {31.5, 16, 0, 32}, {0, 512, 512, 0},
  };
  // The streamed text names the failing case, since the loop reports every row under the same
  // line.
  for (const Caso& c : casos)
    EXPECT_EQ(SnapToGrid(c.p, c.grid, c.offset), c.esperado)
        << c.p << " grid " << c.grid << " offset " << c.offset;
}

// The grid size stays within 1..512, and the offset within 0..grid. An offset equal to the grid is
// still accepted, so 30 with a grid of 20 gives 20, not 0.
TEST(EditorRules, GridFieldsAreClamped) {
  EXPECT_EQ(ClampGrid(0), 1);
  EXPECT_EQ(ClampGrid(600), 512);
  EXPECT_EQ(ClampGridOffset(30, 20), 20);
  EXPECT_EQ(ClampGridOffset(-3, 20), 0);
}

// The labels fit a scale that drops by 0.1 per step, with the label at 100 / scale truncated. From
// 0.5, the steps 0.4, 0.3 and 0.2 show 250, 333 and 500. After that the scale stops, so more
// clicks repeat 500%.
TEST(EditorRules, ZoomInFromHalfEndsAtFiveHundredPercent) {
  double escala = 0.5;
  std::vector<std::string> vistos;
  for (int i = 0; i < 5; ++i) {
    escala = ZoomIn(escala);
    vistos.push_back(ZoomText(escala));
  }
  EXPECT_EQ(vistos, (std::vector<std::string>{"250%", "333%", "500%", "500%", "500%"}));
}

// Going the other way, six steps of 0.1 from 1.0 reach 1.6, and 100 / 1.6 = 62.5 shows as "62%".
// The second check shows this is the bottom: one more step leaves the scale unchanged.
TEST(EditorRules, ZoomOutFromOneEndsAtSixtyTwoPercentAfterSixSteps) {
  double escala = 1.0;
  for (int i = 0; i < 6; ++i) escala = ZoomOut(escala);
  EXPECT_EQ(ZoomText(escala), "62%");
  EXPECT_EQ(ZoomOut(escala), escala);
}

// Each colour holds for 200 ms, from phase * 200 through phase * 200 + 199. Seven colours make a
// 1400 ms cycle, so 1400 wraps back to white.
TEST(EditorRules, BlinkRunsThroughSevenColoursInOnePointFourSeconds) {
  const Pixel esperados[] = {Rgb(255, 255, 255), Rgb(255, 255, 0), Rgb(0, 0, 255), Rgb(255, 0, 0),
                             Rgb(255, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 0, 0)};
  for (int fase = 0; fase < 7; ++fase) {
    EXPECT_EQ(BlinkColour(fase * 200), esperados[fase]) << fase;
    EXPECT_EQ(BlinkColour(fase * 200 + 199), esperados[fase]) << fase;
  }
  EXPECT_EQ(BlinkColour(1400), esperados[0]);
}

// The second argument carries the items already picked between calls. Each call returns the first
// overlapping item not yet picked, and once all three are used the cycle restarts at 2. An empty
// list returns -1 and also clears the history.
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

// The typed text loses every blank, tabs included, inside and around. A result of ".", ".." (also
// from ". ."), or one holding '/', '\\' or ':' is refused as the empty name. Inner dots such as
// "ok.v2" are kept.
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

// For Vespermoor the area is fixed whatever position and size are passed. For Orvanta it depends
// on them; both sets of bounds are pinned here as plain numbers.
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

// The timing is a 60000 ms interval with 5000 ms of idle. At 100000, an edit at 97000 is only 3000
// ms old, and a copy at 50000 is 50000 ms old, so neither allows a save. A copy at 40000 is
// exactly 60000 ms old, which is enough, so the interval bound is inclusive.
TEST(EditorRules, AutosaveWaitsForIdleAndInterval) {
  const AutosaveTiming t{60000, 5000};
  EXPECT_FALSE(AutosaveDue(t, false, 100000, 0, 0));         // nothing to keep
  EXPECT_FALSE(AutosaveDue(t, true, 100000, 97000, 0));      // still typing
  EXPECT_FALSE(AutosaveDue(t, true, 100000, 90000, 50000));  // copied recently
  EXPECT_TRUE(AutosaveDue(t, true, 100000, 90000, 40000));
}

// An image of `frames` frames 8 pixels wide in one row; frame k is filled with the grey k * 10,
// and the bottom-left pixel of every frame is the transparent magenta.
std::unique_ptr<Image> Strip(int frames) {
  // One 8-pixel-high row of frames: frames * 8 columns times 8 rows.
  std::vector<Pixel> pixels(static_cast<std::size_t>(frames) * 8 * 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < frames * 8; ++x) {
      // x / 8 is the frame index, so frame 2 is grey 20, as the FrameOf test checks.
      const auto g = static_cast<std::uint8_t>((x / 8) * 10);
      // The index is row-major over the full strip width. Only row 7, at the first column of each
      // frame, gets magenta.
      pixels[static_cast<std::size_t>(y * frames * 8 + x)] =
          x % 8 == 0 && y == 7 ? Rgb(255, 0, 255) : Rgb(g, g, g);
    }
  }
  auto imagen = std::make_unique<Image>("tira");
  imagen->SetPicture(frames * 8, 8, std::move(pixels));
  // A pattern width of 8 is what splits the 8 * frames wide picture into separate frames.
  imagen->SetPatternWidth(8);
  imagen->PickTransparentColor();
  return imagen;
}

// The expected frames fit floor(total elapsed ms / 500) mod frame count, taken only when the frame
// is drawn. The total reaches 500 at row 3 (frame 1), 1500 (3) and 2000 (4 mod 4 = 0). The still
// row at 2500 keeps 0. The new image at 3000 draws 6 mod 8 = 6. With the first half of 8 frames
// (4), 3500 gives 7 mod 4 = 3, then 4000 → 0, 5000 → 2 and 5500 → 3.
TEST(PanelPreview, TheFrameMovesEveryHalfSecondAndDrawsOnlyWhenItChanged) {
  const auto cuatro = Strip(4);
  const auto ocho = Strip(8);
  PanelPreview previa;
  struct Paso {
    int ms;
    const Image* imagen;
    const char* nombre;
    bool animar;
    PanelPreview::Frames frames;
    bool dibuja;
    int frame;
  };
  const auto todos = PanelPreview::Frames::All;
  const auto mitad = PanelPreview::Frames::FirstHalf;
  const Paso pasos[] = {
      {30, cuatro.get(), "a", true, todos, true, 0},     // first look
      {30, cuatro.get(), "a", true, todos, false, 0},    // nothing changed
      {439, cuatro.get(), "a", true, todos, false, 0},   // 499 ms in all
      {1, cuatro.get(), "a", true, todos, true, 1},      // 500 ms: next frame
      {1000, cuatro.get(), "a", true, todos, true, 3},   // two steps at once
      {500, cuatro.get(), "a", true, todos, true, 0},    // round again
      {500, cuatro.get(), "a", false, todos, false, 0},  // still: the frame stays
      {500, ocho.get(), "b", false, todos, true, 6},     // but a new image is drawn
      {500, ocho.get(), "b", true, mitad, true, 3},      // 7 steps: first half of 8 frames
      {500, ocho.get(), "b", true, mitad, true, 0},
      {1000, ocho.get(), "b", true, mitad, true, 2},
      {500, ocho.get(), "b", true, mitad, true, 3},
      {30, nullptr, "", true, todos, true, 0},  // no image any more
      {30, nullptr, "", true, todos, false, 0},
  };
  // SCOPED_TRACE tags each failure with its row index, because all rows share one pair of checks.
  int i = 0;
  for (const Paso& p : pasos) {
    SCOPED_TRACE(i++);
    // Tick returns whether a redraw is needed. Frame() reports the frame chosen, so both are
    // checked on every row.
    EXPECT_EQ(previa.Tick(p.ms, p.imagen, p.nombre, p.animar, p.frames), p.dibuja);
    EXPECT_EQ(previa.Frame(), p.frame);
  }
}

// FrameOf cuts frame 2 out as an 8x8 image. Without clearing, the magenta corner keeps its colour.
// With clearing, that pixel gets alpha 0 while the grey body is untouched. A frame index equal to
// the frame count (4) gives a null image.
TEST(PanelPreview, AFrameIsCopiedWithItsTransparentColourClear) {
  const auto tira = Strip(4);
  const QImage opaco = PanelPreview::FrameOf(*tira, 2, false);
  ASSERT_EQ(opaco.size(), QSize(8, 8));
  EXPECT_EQ(opaco.pixel(3, 3), qRgb(20, 20, 20));
  EXPECT_EQ(opaco.pixel(0, 7), qRgb(255, 0, 255));
  const QImage claro = PanelPreview::FrameOf(*tira, 2, true);
  EXPECT_EQ(qAlpha(claro.pixel(0, 7)), 0);
  EXPECT_EQ(claro.pixel(3, 3), qRgb(20, 20, 20));
  EXPECT_TRUE(PanelPreview::FrameOf(*tira, 4, true).isNull());
}

}  // namespace
}  // namespace vm
