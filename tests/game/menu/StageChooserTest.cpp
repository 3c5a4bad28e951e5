// The stage selection's rules: the moves as a table over catalogues of a few sizes, the cells'
// look, the verdict of accepting, the marquee.
#include <gtest/gtest.h>

#include "game/menu/StageChooser.h"

namespace vm {
namespace {

using Move = StageChooser::Move;

// Builds a catalogue of `total` entries named F0, F1, …; only Nombre is set, so every other field
// keeps TInfoMapa's defaults and each case starts from a fresh, unlocked, uncleared catalogue.
std::vector<TInfoMapa> Catalogue(int total) {
  std::vector<TInfoMapa> entradas(static_cast<std::size_t>(total));
  for (int i = 0; i < total; ++i) entradas[i].Nombre = "F" + std::to_string(i);
  return entradas;
}

// Each row is {total, desde, accion, hasta}: a chooser is built on `desde`, one move is made, and
// the selection must land on `hasta`. For example, {11, 1, Aba, 5} and {11, 5, Arr, 1} show a row
// of four cells, and {11, 2, Sig, 10} shows that the next page starts eight entries later (2 + 8 =
// 10).
TEST(StageChooserTest, MovesLeadWhereTheRulesSay) {
  // An unscoped enum, so `<< c.accion` in the failure message prints the action as its number (Izq
  // 0 … Sig 5).
  enum Accion { Izq, Der, Arr, Aba, Ant, Sig };
  struct Caso {
    int total;
    int desde;
    Accion accion;
    int hasta;
  };
  // The rows cover wrapping past either end, page moves that land on a short last page, and
  // catalogues of one, two and three stages, where some moves have nowhere to go and keep the
  // selection.
  const Caso casos[] = {
      {11, 2, Sig, 10}, {11, 9, Sig, 0},  {11, 10, Ant, 2}, {11, 1, Ant, 10}, {12, 11, Der, 0},
      {8, 7, Der, 0},   {8, 3, Der, 0},   {11, 3, Der, 8},  {11, 8, Izq, 3},  {11, 0, Izq, 10},
      {11, 5, Izq, 4},  {11, 4, Izq, 10}, {11, 1, Aba, 5},  {11, 5, Arr, 1},  {11, 8, Aba, 1},
      {11, 9, Aba, 2},  {16, 1, Sig, 9},  {16, 12, Sig, 0}, {17, 8, Sig, 16}, {1, 0, Der, 0},
      {1, 0, Izq, 0},   {1, 0, Aba, 0},   {1, 0, Sig, 0},   {1, 0, Ant, 0},   {2, 1, Aba, 1},
      {3, 2, Aba, 0},   {3, 0, Izq, 2},   {2, 1, Der, 0},
  };
  for (const Caso& c : casos) {
    const auto entradas = Catalogue(c.total);
    // The third argument -1 marks no stage in play, and the fourth, 99, is a level above any
    // Nivel. The acceptance test shows that a Nivel above that argument locks a stage.
    StageChooser elige(entradas, c.desde, -1, 99);
    switch (c.accion) {
      case Izq: elige.Mover(Move::Left); break;
      case Der: elige.Mover(Move::Right); break;
      case Arr: elige.Mover(Move::Up); break;
      case Aba: elige.Mover(Move::Down); break;
      case Ant: elige.PreviousPage(); break;
      case Sig: elige.NextPage(); break;
    }
    EXPECT_EQ(elige.Seleccion(), c.hasta)
        << c.total << " stages, from " << c.desde << " action " << c.accion;
    // Whatever the move, one cell of the page holds the selection.
    int amarillas = 0;
    // A bool adds as 0 or 1, so this counts the cells with the yellow frame.
    for (const auto& celda : elige.Cells()) amarillas += celda.Marco == StageChooser::Frame::Yellow;
    EXPECT_EQ(amarillas, 1) << c.total << " from " << c.desde;
  }
}

// Starting selections far above, below and well beyond the three entries must still end up as a
// valid index into them.
TEST(StageChooserTest, ASelectionFarOutsideAFewStagesWrapsIntoTheCatalogue) {
  const auto entradas = Catalogue(3);
  for (const int desde : {16, -7, 300}) {
    StageChooser elige(entradas, desde, -1, 1);
    EXPECT_GE(elige.Seleccion(), 0) << desde;
    EXPECT_LT(elige.Seleccion(), 3) << desde;
    // Compares addresses: Elegida points into the caller's vector, so `entradas` must outlive the
    // chooser.
    EXPECT_EQ(elige.Elegida(), &entradas[elige.Seleccion()]);
  }
}

TEST(StageChooserTest, TheSecondPageOfElevenShowsThreeEntriesAndFiveEmptyCells) {
  auto entradas = Catalogue(11);
  entradas[9].Nivel = 3;
  entradas[10].Superada = true;
  // Selection 8, entry 10 in play, and level 2, so entry 9 (Nivel 3) is above the level and counts
  // as locked.
  StageChooser elige(entradas, 8, 10, 2);
  EXPECT_EQ(elige.PrimeraDePagina(), 8);
  const auto& celdas = elige.Cells();
  EXPECT_EQ(celdas[0].Marco, StageChooser::Frame::Yellow);
  EXPECT_TRUE(celdas[1].Locked);
  EXPECT_FALSE(celdas[1].Superada);
  // Entry 10 sits in cell 2 because the page starts at 8 (8 + 2 = 10).
  EXPECT_EQ(celdas[2].Marco, StageChooser::Frame::Network);  // the stage in play
  EXPECT_TRUE(celdas[2].Superada);
  for (int n = 3; n < 8; ++n) EXPECT_EQ(celdas[n].Entrada, -1) << n;
  EXPECT_FALSE(elige.HasNextPage());
  EXPECT_TRUE(elige.HasPreviousPage());
  // Cell 5 is one of the empty ones (Entrada -1), so choosing it fails and the selection stays.
  EXPECT_FALSE(elige.ChooseCell(5));
  // Choosing only moves the selection: cell 1 is entry 8 + 1 = 9, and it is chosen even though it
  // is locked, since locking is judged only by Accept.
  EXPECT_TRUE(elige.ChooseCell(1));
  EXPECT_EQ(elige.Seleccion(), 9);
}

TEST(StageChooserTest, AcceptingRefusesClearedAndLockedStages) {
  auto entradas = Catalogue(3);
  entradas[1].Nivel = 3;
  entradas[2].Superada = true;
  entradas[2].Nivel = 3;  // cleared is told before locked
  struct Caso {
    int seleccion;
    StageChooser::Verdict veredicto;
  };
  for (const Caso c : {Caso{0, StageChooser::Verdict::Load}, Caso{1, StageChooser::Verdict::Locked},
                       Caso{2, StageChooser::Verdict::Cleared}}) {
    // Each case uses level 2, so entry 1 (Nivel 3) is locked, while entry 2 reports Cleared even
    // though it is also locked.
    EXPECT_EQ(StageChooser(entradas, c.seleccion, -1, 2).Accept(), c.veredicto) << c.seleccion;
  }
  // At level 3 the same Nivel-3 entry is no longer locked.
  EXPECT_EQ(StageChooser(entradas, 1, -1, 3).Accept(), StageChooser::Verdict::Load);
  const std::vector<TInfoMapa> vacio;
  // An empty catalogue: nothing is chosen, moves and page turns must still run, and the first cell
  // reports no entry.
  StageChooser nada(vacio, 0, -1, 1);
  EXPECT_EQ(nada.Elegida(), nullptr);
  EXPECT_EQ(nada.Accept(), StageChooser::Verdict::Nothing);
  nada.Mover(Move::Right);
  nada.NextPage();
  EXPECT_EQ(nada.Cells()[0].Entrada, -1);
}

TEST(MarqueeTest, AWideTextScrollsAt62AndAHalfPixelsPerSecondAndComesBack) {
  Marquee marquesina;
  // Text 200 pixels wide in a 120-pixel box: the offset starts at the box's width, with the text
  // just off the right edge.
  marquesina.Set(200, 120);
  EXPECT_DOUBLE_EQ(marquesina.Offset(), 120);
  marquesina.Tick(1000);
  EXPECT_DOUBLE_EQ(marquesina.Offset(), 120 - 62.5);
  // 320 pixels in all: it has left on the left once past 5.12 s and starts again on the right.
  for (int i = 0; i < 4120; ++i) marquesina.Tick(1);
  // 4120 + 1000 ms is 5.12 s, and 120 − 62.5 × 5.12 = −200, which is minus the text's width: the
  // last offset before it wraps.
  EXPECT_DOUBLE_EQ(marquesina.Offset(), -200);
  marquesina.Tick(1);
  // One more millisecond would pass −200, so the offset starts again at the box width, 120.
  EXPECT_DOUBLE_EQ(marquesina.Offset(), 120);

  Marquee corta;
  // Text of 80 fits in the 120 box, so it does not scroll and its offset stays 0 even after a
  // second of ticks.
  corta.Set(80, 120);
  corta.Tick(1000);
  EXPECT_FALSE(corta.Scrolls());
  EXPECT_DOUBLE_EQ(corta.Offset(), 0);
}

// A day count becomes a dd/mm/yyyy string with two-digit day and month; the two pairs pin where
// the count starts and one later date.
TEST(FechaTextoTest, DayMonthYear) {
  EXPECT_EQ(DateText(2), "01/01/1900");
  EXPECT_EQ(DateText(45000), "15/03/2023");
}

}  // namespace
}  // namespace vm
