// The stage selection window over the fixture catalogue of nine stages: keys, mouse, the locked
// and cleared stages, the page buttons, the answer it gives.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "MenuWindowFixture.h"
#include "shell/menu/TF_ElegirMapa.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

class SelectionWindowTest : public ::testing::Test, public test::MenuWindowFixture {
 protected:
  // The fixture's catalogue replaces the folder's own maps. The stages are listed into the game's
  // catalogue before any window is made.
  Juego& CrearConCatalogo() {
    // The old maps are removed first, because copy with recursive alone reports an error on files
    // that already exist.
    fs::remove_all(Ruta("Mapas"));
    fs::copy(std::string(VESPERMOOR_FIXTURES) + "/catalogue/Mapas", Ruta("Mapas"),
             fs::copy_options::recursive);
    Juego& juego = Crear();
    juego.Catalogue.ListarFases(juego.ProgramFolder);
    return juego;
  }
};

TEST_F(SelectionWindowTest, ArrowsMoveSpaceLoadsAndTheAnswerNamesTheEntry) {
  Juego& juego = CrearConCatalogo();
  // A reached level of 10 keeps the lock from refusing any of the nine stages.
  juego.NivelAlcanzado = 10;
  TF_ElegirMapa ventana(SelectionInputOf(juego, 0));
  ventana.show();
  // From stage 0, Right then Down lands on 5, so a row holds four stages.
  QTest::keyClick(&ventana, Qt::Key_Right);
  QTest::keyClick(&ventana, Qt::Key_Down);
  EXPECT_EQ(ventana.Chooser().Seleccion(), 5);
  EXPECT_TRUE(ventana.Label(5)->font().bold());
  QTest::keyClick(&ventana, Qt::Key_Space);
  EXPECT_EQ(ventana.Outcome(), StageSelection::Result::Load);
  EXPECT_FALSE(ventana.isVisible());
}

TEST_F(SelectionWindowTest, LockedAndClearedStagesShowTheirOverlayAndDoNotLoad) {
  Juego& juego = CrearConCatalogo();
  // Level 2 leaves stage 7, which is level 3, locked, and stage 1 is marked as cleared.
  juego.NivelAlcanzado = 2;
  juego.Catalogue.Entries[1].Superada = true;
  TF_ElegirMapa ventana(SelectionInputOf(juego, 7));  // ANONIMA, level 3
  ventana.show();
  EXPECT_TRUE(ventana.LockLabel(7)->isVisible());
  EXPECT_FALSE(ventana.Superada(7)->isVisible());
  EXPECT_TRUE(ventana.Superada(1)->isVisible());
  EXPECT_FALSE(ventana.LockLabel(0)->isVisible());
  // Loading a locked stage gives message 30 and keeps the window open.
  QTest::keyClick(&ventana, Qt::Key_Space);
  ASSERT_EQ(avisos.Mensajes().size(), 1u);
  EXPECT_EQ(avisos.Mensajes()[0], juego.Texts.Mensaje(30));
  EXPECT_TRUE(ventana.isVisible());

  // A click on the cleared stage's overlay selects it; a double click tries to load it.
  QTest::mouseDClick(ventana.Superada(1), Qt::LeftButton);
  // The overlay passes the click to its stage, and the double click is refused with message 29.
  EXPECT_EQ(ventana.Chooser().Seleccion(), 1);
  ASSERT_EQ(avisos.Mensajes().size(), 2u);
  EXPECT_EQ(avisos.Mensajes()[1], juego.Texts.Mensaje(29));
  EXPECT_TRUE(ventana.isVisible());
}

TEST_F(SelectionWindowTest, PagesShowEmptyCellsPastTheEndAndEscapeContinues) {
  Juego& juego = CrearConCatalogo();
  // Stage 8 opens the second page, which holds only cell 0. The other cells are hidden and blank.
  juego.IndiceFaseActual = 8;
  TF_ElegirMapa ventana(SelectionInputOf(juego, 8));
  ventana.show();
  EXPECT_EQ(ventana.Chooser().PrimeraDePagina(), 8);
  EXPECT_TRUE(ventana.CellLabel(0)->isVisible());
  EXPECT_FALSE(ventana.CellLabel(1)->isVisible());
  EXPECT_EQ(ventana.Label(1)->text(), "");
  EXPECT_EQ(ventana.Marco(0)->palette().color(QPalette::Window), QColor(255, 255, 0));
  // Previous goes to the first page and selects stage 0. Next comes back and selects 8.
  QTest::mouseClick(ventana.findChild<QPushButton*>("sb_Anterior"), Qt::LeftButton);
  EXPECT_EQ(ventana.Chooser().Seleccion(), 0);
  // The stage in play keeps its red frame on its own page only.
  QTest::mouseClick(ventana.findChild<QPushButton*>("sb_Siguiente"), Qt::LeftButton);
  EXPECT_EQ(ventana.Chooser().Seleccion(), 8);
  // Escape answers Continue and does not load anything.
  QTest::keyClick(&ventana, Qt::Key_Escape);
  EXPECT_EQ(ventana.Outcome(), StageSelection::Result::Continue);
}

TEST_F(SelectionWindowTest, ALongNameScrollsInItsLabel) {
  Write("Mapas/Basico/Info.ini",
        "[Datos]\r\nNombre=Un nombre de fase muy largo que no cabe en su etiqueta\r\n");
  Juego& juego = Crear();
  juego.Catalogue.ListarFases(juego.ProgramFolder);
  const int indice = juego.Catalogue.Index("Basico");
  ASSERT_GE(indice, 0);
  TF_ElegirMapa ventana(SelectionInputOf(juego, indice));
  ventana.show();
  // Labels belong to the cells of a page, so the stage index is taken modulo 8.
  const Marquee& marquesina = ventana.Label(indice % 8)->TitleMarquee();
  ASSERT_TRUE(marquesina.Scrolls());
  const double antes = marquesina.Offset();
  // Tick(160) must move the scrolling title back by exactly 10.
  ventana.Tick(160);
  EXPECT_DOUBLE_EQ(marquesina.Offset(), antes - 10);
  // Return answers Salir, whereas Space loads.
  QTest::keyClick(&ventana, Qt::Key_Return);
  EXPECT_EQ(ventana.Outcome(), StageSelection::Result::Salir);
}

}  // namespace
}  // namespace vm
