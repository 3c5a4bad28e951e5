// The mouse in the real stage view: picking through overlapping objects, placing by dragging
// either way, a right click that cancels a move, an enemy placed with its copies. The view shows
// the stage at 200 %: a stage pixel is two pixels of the widget.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "Controls.h"
#include "EditorFixture.h"
#include "ScriptedDialogs.h"
#include "editor/EditSteps.h"
#include "editor/TF_ControlesEditor.h"
#include "editor/TF_FondoEditor.h"
#include "stage/TSpriteEvento.h"
#include "stage/Vocabulary.h"
#include "view/SurfaceView.h"

namespace vm {
namespace {

using test::EditorStage;

// Each test gets a new EditorStage, which is built before the form because it is declared first
// and destroyed after it. SetUp opens the editor form on that game folder and loads the stage
// through the map list and the load button, as a user would. The scripted dialogs answer any
// question the form asks and record what it showed.
class StageView : public ::testing::Test {
 protected:
  void SetUp() override {
    // The form takes ownership of the scripted dialogs, so the raw pointer is kept before the
    // move; later it sets answers and reads shown messages, and is valid only while fondo lives.
    auto guion = std::make_unique<test::ScriptedDialogs>();
    dialogos = guion.get();
    fondo = std::make_unique<TF_FondoEditor>(stage.Carpeta(), std::move(guion));
    fondo->FormCreate();
    fondo->show();
    // "Prueba" is the id EditorStage uses by default; exactly one list entry must match, or there
    // is nothing to load.
    const auto items = Find<QListWidget>("lb_Mapas")->findItems("Prueba", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    Find<QListWidget>("lb_Mapas")->setCurrentItem(items.front());
    Find<QPushButton>("sb_cargar")->click();
    ASSERT_TRUE(Doc().IsOpen());
    // Mouse divides stage coordinates by this scale, so 0.5 turns stage point (120, 115) into
    // widget point (240, 230).
    ASSERT_EQ(fondo->Session().Escala, 0.5);
  }
  void TearDown() override {
    // One true answer is queued before RequestExit, so tests that leave edits behind still close
    // without waiting on a dialog the exit may show.
    dialogos->Respuestas = {true};
    fondo->RequestExit();
  }

  TF_ControlesEditor& Panel() { return *fondo->Panel(); }
  template <class W>
  W* Find(const char* nombre) {
    // Controls are found by object name inside the panel, so a renamed widget in the form breaks
    // the lookup.
    return test::Control<W>(Panel(), nombre);
  }
  EditorDocument& Doc() { return *fondo->Session().Document(); }
  MouseEditing& Raton() { return *fondo->Session().Mouse(); }
  // The PanelPage value is used directly as the tab index, so the enum's order must match the tab
  // order.
  void Page(PanelPage p) { Find<QTabWidget>("pc_controles")->setCurrentIndex(static_cast<int>(p)); }

  // One mouse event at a stage point; `boton` is what changed, `botones` what is held after.
  void Mouse(QEvent::Type tipo, double x, double y, Qt::MouseButton boton, Qt::MouseButtons botones,
             Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    QWidget* vista = fondo->View();
    // The global position comes from the same widget point, so handlers reading either coordinate
    // agree.
    const QPointF punto(x / fondo->Session().Escala, y / fondo->Session().Escala);
    QMouseEvent evento(tipo, punto, vista->mapToGlobal(punto), boton, botones, teclas);
    QApplication::sendEvent(vista, &evento);
  }
  void Click(double x, double y, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    // The release reports LeftButton as the button that changed and NoButton as held, as a real
    // release does.
    Mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton, teclas);
    Mouse(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton, teclas);
  }
  void Drag(double x0, double y0, double x1, double y1) {
    // Two moves, one to the midpoint and one to the end, reach the view between press and release,
    // so it sees a real drag and not a click.
    Mouse(QEvent::MouseButtonPress, x0, y0, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, (x0 + x1) / 2, (y0 + y1) / 2, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, x1, y1, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, x1, y1, Qt::LeftButton, Qt::NoButton);
  }
  // Objects are added through an AddObjectsStep and not the mouse, so each one is a history step
  // named "Place object", the name ARightClickCancelsAMove expects to find on top.
  ItemId Place(const std::string& imagen, double x, double y) {
    ObjectRecord r;
    r.Imagen = imagen;
    r.XMundo = x;
    r.YMundo = y;
    // The id is reserved before the step is applied and returned, so tests can compare it with
    // SelectedObject or look the object up with Object(id).
    const ItemId id = Doc().NewItemId();
    Doc().Apply(std::make_unique<AddObjectsStep>(
        "Place object", std::vector<AddObjectsStep::Item>{
                            {id, r, static_cast<int>(Doc().Mapa()->Objetos.size())}}));
    return id;
  }
  void ChooseImage(const char* nombre) {
    // findText gives -1 for an image not in the list, which leaves the combo with no current item.
    Find<QComboBox>("cb_ImagenObjeto")
        ->setCurrentIndex(Find<QComboBox>("cb_ImagenObjeto")->findText(nombre));
  }

  EditorStage stage;
  test::ScriptedDialogs* dialogos = nullptr;
  std::unique_ptr<TF_FondoEditor> fondo;
};

// The three 32 x 32 blocks all cover (120, 115): a spans x 100 to 131, b 110 to 141, c 105 to 136
// with y from 110. Repeated clicks on one spot step through them in order and wrap round, so the
// fourth click picks a again.
TEST_F(StageView, ThreeOverlappingObjectsArePickedInTurn) {
  const ItemId a = Place("bloque.bmp", 100, 100);
  const ItemId b = Place("bloque.bmp", 110, 100);
  const ItemId c = Place("bloque.bmp", 105, 110);
  Page(PanelPage::Objects);
  std::vector<ItemId> elegidos;
  const int pitidos = Raton().Beeps();
  for (int i = 0; i < 4; ++i) {
    Click(120, 115);
    elegidos.push_back(Raton().SelectedObject());
  }
  EXPECT_EQ(elegidos, (std::vector<ItemId>{a, b, c, a}));
  // Four clicks on the stack add exactly four beeps.
  EXPECT_EQ(Raton().Beeps(), pitidos + 4);
  // After wrapping back to a, the object combo shows the first object.
  EXPECT_EQ(Find<QComboBox>("cb_objeto")->currentIndex(), 0);
  // A spot outside them picks nothing new.
  Click(400, 400);
  EXPECT_EQ(Raton().SelectedObject(), a);
}

TEST_F(StageView, DraggingPlacesWholeImagesInEitherDirection) {
  Page(PanelPage::Objects);
  ChooseImage("bloque.bmp");
  Find<QPushButton>("sb_AddObjeto")->click();
  ASSERT_EQ(Raton().CurrentMode(), MouseEditing::Mode::PlacingObject);
  // Pressed with the mouse at 116 the ghost's corner, the anchor, is at 100; the drag counts
  // whole images from the press: 86 pixels left or 74 right are two more.
  Drag(116, 116, 30, 116);
  Drag(116, 116, 190, 116);
  const auto& objetos = Doc().Mapa()->Objetos;
  ASSERT_EQ(objetos.size(), 2u);
  // The left drag keeps three columns and moves the corner two image widths left: 100 - 2 × 32 =
  // 36.
  EXPECT_EQ(objetos[0]->XMundo, 36);
  EXPECT_EQ(objetos[0]->Columnas, 3);
  EXPECT_EQ(objetos[0]->YMundo, 100);
  EXPECT_EQ(objetos[0]->Filas, 1);
  EXPECT_EQ(objetos[1]->XMundo, 100);
  EXPECT_EQ(objetos[1]->Columnas, 3);
  // Placing mode stays on after a drag, so the second drag places again without pressing the
  // button.
  EXPECT_EQ(Raton().CurrentMode(), MouseEditing::Mode::PlacingObject);
  // Each drag is one step.
  fondo->UndoEdit();
  EXPECT_EQ(Doc().Mapa()->Objetos.size(), 1u);
  fondo->UndoEdit();
  EXPECT_TRUE(Doc().Mapa()->Objetos.empty());
  // Undoing both drags brings the document back to the state the fixture saved, so it counts as
  // saved again.
  EXPECT_TRUE(Doc().Guardado());
}

// The 16-pixel grid is finer than the 32-pixel block, yet a click with no drag still gives one
// column and one row.
TEST_F(StageView, AClickPlacesOneCellWhateverTheGrid) {
  Doc().Mapa()->XGrid = 16;
  Doc().Mapa()->YGrid = 16;
  Page(PanelPage::Objects);
  ChooseImage("bloque.bmp");
  Find<QPushButton>("sb_AddObjeto")->click();
  Click(125, 125);  // ghost at 109: snapped 13 pixels left of the pointer's cell
  ASSERT_EQ(Doc().Mapa()->Objetos.size(), 1u);
  // With the grid at 0, 16, 32 and so on, the ghost corner at 109 lands on 96, the line at or
  // below it.
  EXPECT_EQ(Doc().Mapa()->Objetos[0]->XMundo, 96);
  EXPECT_EQ(Doc().Mapa()->Objetos[0]->Columnas, 1);
  EXPECT_EQ(Doc().Mapa()->Objetos[0]->Filas, 1);
}

TEST_F(StageView, TheGridSnapsWhatIsPlaced) {
  Doc().Mapa()->XGrid = 20;
  Doc().Mapa()->XGridDesp = 5;
  Page(PanelPage::Objects);
  ChooseImage("piedra.bmp");
  Find<QPushButton>("sb_AddObjeto")->click();
  // With a step of 20 and an offset of 5 the lines are at 5, 25, 45 and 65; the 16-pixel stone
  // held at its centre puts the ghost at 55 - 8 = 47.
  Click(55, 40);  // ghost at 47: snapped to 45
  ASSERT_EQ(Doc().Mapa()->Objetos.size(), 1u);
  EXPECT_EQ(Doc().Mapa()->Objetos[0]->XMundo, 45);
}

TEST_F(StageView, ARightClickCancelsAMove) {
  const ItemId id = Place("bloque.bmp", 200, 200);
  Page(PanelPage::Objects);
  // A Ctrl-click on the object starts a move and hides the object while it follows the pointer.
  Click(210, 210, Qt::ControlModifier);
  ASSERT_EQ(Raton().CurrentMode(), MouseEditing::Mode::MovingObject);
  EXPECT_FALSE(Doc().Object(id)->Visible);
  Mouse(QEvent::MouseMove, 400, 300, Qt::NoButton, Qt::NoButton);
  Mouse(QEvent::MouseButtonPress, 400, 300, Qt::RightButton, Qt::RightButton);
  Mouse(QEvent::MouseButtonRelease, 400, 300, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(Raton().CurrentMode(), MouseEditing::Mode::None);
  EXPECT_TRUE(Doc().Object(id)->Visible);
  EXPECT_EQ(Doc().Object(id)->XMundo, 200);
  // The cancelled move adds no history step, so the object is back at 200 and the top step is
  // still the placement.
  EXPECT_EQ(Doc().History().UndoName(), "Place object");
}

TEST_F(StageView, AMoveIsDroppedByTheNextClickAndUndoneInOneStep) {
  const ItemId id = Place("bloque.bmp", 200, 200);
  Page(PanelPage::Objects);
  Click(210, 210, Qt::ControlModifier);  // caught 10 pixels into it
  Mouse(QEvent::MouseMove, 310, 250, Qt::NoButton, Qt::NoButton);
  Click(310, 250);
  // The 10-pixel grip is kept: a drop at (310, 250) puts the corner at (300, 240).
  EXPECT_EQ(Doc().Object(id)->XMundo, 300);
  EXPECT_EQ(Doc().Object(id)->YMundo, 240);
  EXPECT_TRUE(Doc().Object(id)->Visible);
  // A single undo restores the place the object had before the move.
  fondo->UndoEdit();
  EXPECT_EQ(Doc().Object(id)->XMundo, 200);
}

TEST_F(StageView, AnEnemyWithThreeDefaultInstancesComesWithTwoCopies) {
  Page(PanelPage::Enemies);
  Find<QComboBox>("cb_Clase")->setCurrentIndex(0);
  Find<QComboBox>("cb_GraficoEnemigo")->setCurrentIndex(0);
  Find<QSpinBox>("en_IEnemigoDefecto")->setValue(3);
  Find<QPushButton>("sb_AddEnemigo")->click();
  // On failure the last dialog message is printed, to show why placing mode was not entered.
  ASSERT_EQ(Raton().CurrentMode(), MouseEditing::Mode::PlacingEnemy) << dialogos->Mostrados.back();
  Click(300, 200);
  const auto& entradas = Doc().Mapa()->Enemigos;
  ASSERT_EQ(entradas.size(), 3u);
  const int ancho = entradas[0]->Sprite->Width;
  for (std::size_t j = 0; j < 3; ++j) {
    // Copies follow the first entry in a row, each one sprite width plus 8 pixels further right.
    EXPECT_EQ(entradas[j]->X, entradas[0]->X + static_cast<int>(j) * (ancho + 8)) << j;
    EXPECT_EQ(entradas[j]->Grupo, entradas[0]->Grupo);
    // Every copy shares the first entry's area start, 660 pixels left of it and never below 0.
    EXPECT_EQ(entradas[j]->PosXIni, std::max(0, entradas[0]->X - 660));
    EXPECT_EQ(entradas[j]->Clase, "N");
  }
  EXPECT_GT(entradas[0]->Grupo, 0);
  EXPECT_NE(entradas[0]->Id, entradas[1]->Id);
  EXPECT_NE(entradas[1]->Id, entradas[2]->Id);
  EXPECT_EQ(Find<QComboBox>("cb_enemigo")->count(), 3);
  // The enemy combo lists all three entries and selects the last one added.
  EXPECT_EQ(Find<QComboBox>("cb_enemigo")->currentIndex(), 2);
  fondo->UndoEdit();
  // entradas refers to the live list, so one undo removing all three leaves it empty.
  EXPECT_TRUE(entradas.empty());
}

TEST_F(StageView, AnEntryMovedTakesItsAreaAlong) {
  Page(PanelPage::Enemies);
  Find<QPushButton>("sb_AddEnemigo")->click();
  Click(1000, 700);
  ASSERT_EQ(Doc().Mapa()->Enemigos.size(), 1u);
  TEvento& e = *Doc().Mapa()->Enemigos[0];
  const int ancho = e.PosXFin - e.PosXIni;
  // Placing mode is left first, so the Ctrl-click that follows picks the entry rather than placing
  // another.
  Raton().Cancel();
  Click(e.X + 2, e.Y + 2, Qt::ControlModifier);
  ASSERT_EQ(Raton().CurrentMode(), MouseEditing::Mode::MovingEnemy);
  Mouse(QEvent::MouseMove, e.X + 402, e.Y + 2, Qt::NoButton, Qt::NoButton);
  // e is a live reference; its old x is read just before the click that drops it.
  const int x0 = e.X;
  Click(x0 + 402, e.Y + 2);
  EXPECT_EQ(e.X, x0 + 400);
  // The dropped entry's area start lies 650 pixels left of its new x, and the width between start
  // and end is kept.
  EXPECT_EQ(e.PosXIni, e.X - 650);
  EXPECT_EQ(e.PosXFin - e.PosXIni, ancho);
  EXPECT_TRUE(e.Sprite->Visible);
}

TEST_F(StageView, KeysTypedInTheViewReachThePanelsField) {
  Page(PanelPage::Objects);
  Find<QSpinBox>("en_VelocidadDefecto")->setValue(70);
  // The field gets the focus before the view, so it is the one the view's typed keys are sent to.
  Find<QSpinBox>("en_VelocidadDefecto")->setFocus();
  QWidget* vista = fondo->View();
  vista->setFocus();
  // The field's old text is selected first, so the typed digit replaces it.
  QTest::keyClick(vista, Qt::Key_4, Qt::NoModifier);
  EXPECT_EQ(Find<QSpinBox>("en_VelocidadDefecto")->value(), 4);
  QTest::keyClick(vista, Qt::Key_2, Qt::NoModifier);
  EXPECT_EQ(Find<QSpinBox>("en_VelocidadDefecto")->value(), 2);
  // Shift, Ctrl or Alt keep a key in the view; the arrows scroll it.
  QTest::keyClick(vista, Qt::Key_5, Qt::ShiftModifier);
  QTest::keyClick(vista, Qt::Key_5, Qt::AltModifier);
  EXPECT_EQ(Find<QSpinBox>("en_VelocidadDefecto")->value(), 2);
  // A button with the focus is no field: Space in the view does not press it.
  ChooseImage("bloque.bmp");
  Find<QPushButton>("sb_AddObjeto")->setFocus();
  QTest::keyClick(vista, Qt::Key_Space, Qt::NoModifier);
  EXPECT_EQ(Raton().CurrentMode(), MouseEditing::Mode::None);
  // The map is widened so the horizontal scroll bar has room; one Right key moves it by 50.
  Doc().Mapa()->AnchoMapa = 5000;
  QTest::keyClick(vista, Qt::Key_Right, Qt::NoModifier);
  EXPECT_EQ(test::Control<QScrollBar>(*fondo, "sb_ScrollH")->value(), 50);
  EXPECT_EQ(Find<QSpinBox>("en_VelocidadDefecto")->value(), 2);
}

// The area of the selected entry is hatched in lime while one of its fields has the focus, the
// selected event's in red while the event list has it.
TEST_F(StageView, TheSelectedAreaIsHatchedWhileItsFieldHasTheFocus) {
  Page(PanelPage::Enemies);
  Find<QPushButton>("sb_AddEnemigo")->click();
  Click(1000, 700);
  Raton().Cancel();
  ASSERT_EQ(Doc().Mapa()->Enemigos.size(), 1u);
  const TEvento& e = *Doc().Mapa()->Enemigos[0];
  EXPECT_EQ(Find<QSpinBox>("en_CIXEnemigo")->value(), e.PosXIni);
  TEvento parada;
  // The scroll stop's area runs from (60, 20) to (300, 200), and it is inserted as row 0 of the
  // event list.
  parada.Tipo = 3;
  parada.PosXIni = 60;
  parada.PosXFin = 300;
  parada.PosYIni = 20;
  parada.PosYFin = 200;
  Doc().Apply(std::make_unique<AddEventsStep>(
      "Scroll stop", std::vector<AddEventsStep::Item>{{Doc().NewItemId(), parada, 0}}));
  // With the scroll at (40, 10), stage point (x, y) is drawn at surface point (x - 40, y - 10),
  // the shift pinta applies.
  fondo->SetScroll(40, 10);  // areas are drawn where the scroll puts them

  // The top byte is set so these colours can be compared with the pixels the surface returns.
  const Pixel lima = Rgb(0, 255, 0) | 0xFF000000u;
  const Pixel rojo = Rgb(255, 0, 0) | 0xFF000000u;
  // A point on a diagonal of the hatch, one between two diagonals, one on the outline.
  const auto pinta = [&](int x0, int y0) {
    // A tick of zero time redraws the view, so the surface shows the current focus and check boxes
    // before it is read.
    fondo->DXTimerTimer(0);
    const Surface& s = fondo->ViewSurface();
    // Offsets from the area corner: (5, 1) on a hatch diagonal, (3, 1) between two diagonals, (0,
    // 20) on the left outline.
    return std::vector<Pixel>{s.GetPixel(x0 - 40 + 5, y0 - 10 + 1),
                              s.GetPixel(x0 - 40 + 3, y0 - 10 + 1),
                              s.GetPixel(x0 - 40, y0 - 10 + 20)};
  };
  struct Caso {
    const char* nombre;
    PanelPage pagina;
    QWidget* foco;
    QCheckBox* opcion;
    int x, y;
    Pixel color;
  };
  const Caso casos[] = {
      {"enemy area field", PanelPage::Enemies, Find<QSpinBox>("en_CFYEnemigo"),
       Find<QCheckBox>("cb_AreaEnemigo"), e.PosXIni, e.PosYIni, lima},
      {"another enemy field", PanelPage::Enemies, Find<QSpinBox>("en_VelocidadEnemigo"),
       Find<QCheckBox>("cb_AreaEnemigo"), e.PosXIni, e.PosYIni, 0},
      {"enemy area unchecked", PanelPage::Enemies, Find<QSpinBox>("en_CIXEnemigo"),
       Find<QCheckBox>("cb_AreaEnemigo"), e.PosXIni, e.PosYIni, 0},
      {"event list", PanelPage::Events, Find<QListWidget>("lb_eventos"),
       Find<QCheckBox>("cb_AreaEvento"), 60, 20, rojo},
      {"event area unchecked", PanelPage::Events, Find<QListWidget>("lb_eventos"),
       Find<QCheckBox>("cb_AreaEvento"), 60, 20, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Page(c.pagina);
    // Row 0, the scroll stop, is made the selected event before the list takes the focus.
    if (c.pagina == PanelPage::Events) Find<QListWidget>("lb_eventos")->setCurrentRow(0);
    c.foco->setFocus();
    // The area check box is ticked only in cases that expect a colour; a colour of 0 means no
    // hatch is expected.
    c.opcion->setChecked(c.color != 0);
    const auto vistos = pinta(c.x, c.y);
    if (c.color != 0) {
      EXPECT_EQ(vistos[0], c.color);
      EXPECT_NE(vistos[1], c.color);
      EXPECT_EQ(vistos[2], c.color);
    } else {
      EXPECT_NE(vistos[0], lima);
      EXPECT_NE(vistos[0], rojo);
      EXPECT_NE(vistos[2], lima);
      EXPECT_NE(vistos[2], rojo);
    }
  }
  // The list text is built from the area's two corners, the kind's name and a trailing number.
  EXPECT_EQ(Find<QListWidget>("lb_eventos")->item(0)->text().toStdString(),
            std::string("[(60,20),(300,200)] - ") + EventKinds(kVespermoorKind)[2] + "  0");
}

// The area fields edit the entry: a start moves its end along, an end stays past its start.
TEST_F(StageView, TheAreaFieldsMoveTheEntrysArea) {
  Page(PanelPage::Enemies);
  Find<QPushButton>("sb_AddEnemigo")->click();
  Click(1000, 700);
  Raton().Cancel();
  const TEvento& e = *Doc().Mapa()->Enemigos[0];
  const int ancho = e.PosXFin - e.PosXIni;
  const int inicio = e.PosXIni;
  Find<QSpinBox>("en_CIXEnemigo")->setValue(500);
  // setValue alone does not emit editingFinished, and the edit is applied on that signal, so it is
  // emitted by hand.
  emit Find<QSpinBox>("en_CIXEnemigo")->editingFinished();
  EXPECT_EQ(e.PosXIni, 500);
  // Moving the start to 500 carries the end along, keeping the width measured before the edit.
  EXPECT_EQ(e.PosXFin, 500 + ancho);
  // A start left as it was is no edit, even a 0 no typed value may give.
  const std::size_t pasos = Doc().History().Size();
  Find<QSpinBox>("en_CIYEnemigo")->setValue(e.PosYIni);
  emit Find<QSpinBox>("en_CIYEnemigo")->editingFinished();
  EXPECT_EQ(Doc().History().Size(), pasos);
  Find<QSpinBox>("en_CIYEnemigo")->setValue(0);
  emit Find<QSpinBox>("en_CIYEnemigo")->editingFinished();
  // A 0 typed into the start field is stored as 1.
  EXPECT_EQ(e.PosYIni, 1);
  Find<QSpinBox>("en_CFYEnemigo")->setValue(0);
  emit Find<QSpinBox>("en_CFYEnemigo")->editingFinished();
  EXPECT_EQ(e.PosYFin, e.PosYIni);
  // An end set before the start is raised to the start, and the field is updated to show the value
  // kept.
  EXPECT_EQ(Find<QSpinBox>("en_CFYEnemigo")->value(), e.PosYIni);
  while (Doc().History().CanUndo() && Doc().History().UndoName() == "Enemy area") fondo->UndoEdit();
  EXPECT_EQ(e.PosXIni, inicio);
}

TEST_F(StageView, ThePanelPreviewShowsTheChosenImageAndIsNotRedrawnEveryTick) {
  Page(PanelPage::Objects);
  ChooseImage("bloque.bmp");
  const int antes = Panel().PreviewDraws();
  // Choosing an image is drawn on the next tick only once; further ticks on a one-frame image draw
  // nothing more.
  for (int i = 0; i < 40; ++i) fondo->DXTimerTimer(30);  // 1.2 s of ticks on a one-frame image
  EXPECT_EQ(Panel().PreviewDraws(), antes + 1);
  ASSERT_FALSE(Find<QLabel>("i_PreviewObjeto")->pixmap().isNull());
  // The block is brown; its transparent corner is left clear.
  const QImage visto = Find<QLabel>("i_PreviewObjeto")->pixmap().toImage();
  // The centre of the block preview shows the block's brown fill.
  EXPECT_EQ(visto.pixelColor(visto.width() / 2, visto.height() / 2), QColor(90, 60, 30));
  ChooseImage("piedra.bmp");
  fondo->DXTimerTimer(30);
  EXPECT_EQ(Panel().PreviewDraws(), antes + 2);
  // A point well inside the stone's preview shows its grey fill, and changing the image cost one
  // more draw.
  EXPECT_EQ(Find<QLabel>("i_PreviewObjeto")->pixmap().toImage().pixelColor(48, 48),
            QColor(120, 120, 120));

  Page(PanelPage::Enemies);
  Find<QComboBox>("cb_Clase")->setCurrentIndex(0);
  Find<QComboBox>("cb_GraficoEnemigo")->setCurrentIndex(0);
  fondo->DXTimerTimer(30);
  // Choosing an enemy class and picture likewise costs exactly one preview draw on the next tick.
  EXPECT_EQ(Panel().PreviewDraws(), antes + 3);
  EXPECT_FALSE(Find<QLabel>("i_PreviewEnemigo")->pixmap().isNull());
}

}  // namespace
}  // namespace vm
