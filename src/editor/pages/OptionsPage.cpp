/*
 * Builds the options page's grid of view checkboxes and its scroll, grid and zoom controls, and
 * routes their changes to the session. Any checkbox toggle copies every option into the session's
 * settings and reapplies them to the open stage. ShowSettings and Refill fill the controls under
 * the filling_ flag, so their own signals don't write the values back. The grid spin boxes commit
 * on editing finished as one undoable ValueStep over the four grid numbers and then ask every page
 * to fill again. The zoom buttons and the scroll-with-mouse toggle go straight to the session's
 * view and flag.
 */
#include "editor/pages/OptionsPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <array>

#include "editor/EditSteps.h"
#include "editor/EditorRules.h"
#include "editor/EditorSession.h"

namespace vm {

OptionsPage::OptionsPage(EditorSession& session, QWidget* parent)
    : PageWidget(session, "OptionsPage", parent) {
  auto* grid = new QGridLayout(this);
  cb_Fondos = NewCheck(this, "cb_Fondos", "Backgrounds");
  cb_Objetos = NewCheck(this, "cb_Objetos", "Objects");
  cb_Enemigos = NewCheck(this, "cb_Enemigos", "Enemies");
  cb_Jugadores = NewCheck(this, "cb_Jugadores", "Players");
  cb_ObjetoSel = NewCheck(this, "cb_ObjetoSel", "Selected object lines");
  cb_AreaPantalla = NewCheck(this, "cb_AreaPantalla", "Screen size lines");
  cb_EnemigoSel = NewCheck(this, "cb_EnemigoSel", "Selected enemy lines");
  cb_AreaEnemigo = NewCheck(this, "cb_AreaEnemigo", "Selected enemy area");
  cb_AreaEvento = NewCheck(this, "cb_AreaEvento", "Selected event area");
  cb_Animaciones = NewCheck(this, "cb_Animaciones", "Animations in stage");
  cb_AnimacionesMapa = NewCheck(this, "cb_AnimacionesMapa", "Animations in editor");
  cb_StayOnTop = NewCheck(this, "cb_StayOnTop", "Stay on top");
  int f = 0;
  for (QCheckBox* c : {cb_Fondos, cb_Objetos, cb_Enemigos, cb_Jugadores, cb_ObjetoSel,
                       cb_AreaPantalla, cb_EnemigoSel, cb_AreaEnemigo, cb_AreaEvento,
                       cb_Animaciones, cb_AnimacionesMapa, cb_StayOnTop}) {
    // The twelve boxes fill two columns row by row: box f sits at row f/2 and column f%2, so the
    // last box (f = 11) lands at row 5, column 1.
    grid->addWidget(c, f / 2, f % 2);
    ++f;
    // Every box runs the same handler, which reads all options at once, so no box needs a slot of
    // its own.
    connect(c, &QCheckBox::toggled, this, [this] { ApplyViewOptions(); });
  }
  // This is the first row below the boxes: with f = 12, (12 + 1) / 2 = 6; rounding up leaves room
  // for the last half-row when the count is odd.
  int row = (f + 1) / 2;
  en_VelocidadScroll = NewSpin(this, "en_VelocidadScroll", 1, 2000, 16);
  en_MarcoScroll = NewSpin(this, "en_MarcoScroll", 1, 500, 20);
  sb_MoverScroll = NewButton(this, "sb_MoverScroll", "Move scroll with mouse");
  // The button is checkable, so it keeps its state, and its toggled signal sets the session flag.
  sb_MoverScroll->setCheckable(true);
  grid->addWidget(new QLabel(QStringLiteral("Scroll speed"), this), row, 0);
  grid->addWidget(en_VelocidadScroll, row++, 1);
  grid->addWidget(new QLabel(QStringLiteral("Scroll border"), this), row, 0);
  grid->addWidget(en_MarcoScroll, row++, 1);
  grid->addWidget(sb_MoverScroll, row++, 0, 1, 2);
  // Grid sizes start at 1 and offsets at 0; GridChanged clamps the values again before storing
  // them.
  en_XGrid = NewSpin(this, "en_XGrid", 1, 512, 1);
  en_YGrid = NewSpin(this, "en_YGrid", 1, 512, 1);
  en_XGridDesp = NewSpin(this, "en_XGridDesp", 0, 512, 0);
  en_YGridDesp = NewSpin(this, "en_YGridDesp", 0, 512, 0);
  grid->addWidget(new QLabel(QStringLiteral("Grid X / offset"), this), row, 0);
  auto* gx = new QHBoxLayout;
  gx->addWidget(en_XGrid);
  gx->addWidget(en_XGridDesp);
  grid->addLayout(gx, row++, 1);
  grid->addWidget(new QLabel(QStringLiteral("Grid Y / offset"), this), row, 0);
  auto* gy = new QHBoxLayout;
  gy->addWidget(en_YGrid);
  gy->addWidget(en_YGridDesp);
  grid->addLayout(gy, row++, 1);
  sb_mas = NewButton(this, "sb_mas", "Zoom +");
  sb_menos = NewButton(this, "sb_menos", "Zoom -");
  l_Zoom = Named(new QLabel(QStringLiteral("100%"), this), "l_Zoom");
  auto* zoom = new QHBoxLayout;
  zoom->addWidget(sb_mas);
  zoom->addWidget(sb_menos);
  zoom->addWidget(l_Zoom);
  grid->addLayout(zoom, row++, 0, 1, 2);
  // The stretch row below the last control keeps the controls at the top.
  grid->setRowStretch(row, 1);
  connect(sb_mas, &QPushButton::clicked, this, [this] { session_.View().sb_masClick(); });
  connect(sb_menos, &QPushButton::clicked, this, [this] { session_.View().sb_menosClick(); });
  connect(sb_MoverScroll, &QPushButton::toggled, this,
          [this](bool on) { session_.ScrollWithMouse = on; });
  // editingFinished rather than valueChanged, so a value is stored when the user presses Enter or
  // leaves the box, not at each keystroke.
  for (QSpinBox* s : {en_XGrid, en_YGrid, en_XGridDesp, en_YGridDesp})
    connect(s, &QSpinBox::editingFinished, this, [this] { GridChanged(); });
  // StayOnTop also runs ApplyViewOptions through the loop above; this second connection changes
  // the window flag.
  connect(cb_StayOnTop, &QCheckBox::toggled, this, [this] { cb_StayOnTopClick(); });
}

void OptionsPage::ShowSettings(const EditorSettings& s) {
  // filling_ blocks ApplyViewOptions while each setChecked fires toggled; without it, the first
  // box set would read the half-filled page back into the settings.
  filling_ = true;
  cb_Fondos->setChecked(s.Fondos);
  cb_Objetos->setChecked(s.Objetos);
  cb_Enemigos->setChecked(s.Enemigos);
  cb_Jugadores->setChecked(s.Jugadores);
  cb_AreaPantalla->setChecked(s.AreaPantalla);
  cb_ObjetoSel->setChecked(s.ObjetoSel);
  cb_EnemigoSel->setChecked(s.EnemigoSel);
  cb_AreaEnemigo->setChecked(s.AreaEnemigo);
  cb_AreaEvento->setChecked(s.AreaEvento);
  cb_Animaciones->setChecked(s.Animaciones);
  cb_AnimacionesMapa->setChecked(s.AnimacionesMapa);
  cb_StayOnTop->setChecked(s.StayOnTop);
  en_VelocidadScroll->setValue(s.VelocidadScroll);
  en_MarcoScroll->setValue(s.MarcoScroll);
  filling_ = false;
}

// The grid values are not part of the settings; they belong to the stage and go through
// GridChanged.
void OptionsPage::ReadSettings(EditorSettings& s) const {
  s.Fondos = cb_Fondos->isChecked();
  s.Objetos = cb_Objetos->isChecked();
  s.Enemigos = cb_Enemigos->isChecked();
  s.Jugadores = cb_Jugadores->isChecked();
  s.AreaPantalla = cb_AreaPantalla->isChecked();
  s.ObjetoSel = cb_ObjetoSel->isChecked();
  s.EnemigoSel = cb_EnemigoSel->isChecked();
  s.AreaEnemigo = cb_AreaEnemigo->isChecked();
  s.AreaEvento = cb_AreaEvento->isChecked();
  s.Animaciones = cb_Animaciones->isChecked();
  s.AnimacionesMapa = cb_AnimacionesMapa->isChecked();
  s.StayOnTop = cb_StayOnTop->isChecked();
  s.VelocidadScroll = en_VelocidadScroll->value();
  s.MarcoScroll = en_MarcoScroll->value();
}

void OptionsPage::cb_StayOnTopClick() {
  // The flag belongs to the panel window the page stands in.
  QWidget* panel = window();
  const bool visible = panel->isVisible();
  // Changing a window flag hides a shown window in Qt, so the panel is shown again only if it was
  // visible before.
  panel->setWindowFlag(Qt::WindowStaysOnTopHint, cb_StayOnTop->isChecked());
  if (visible) panel->show();
}

void OptionsPage::ApplyViewOptions() {
  if (filling_) return;
  // The settings are stored even with no stage open, so the choice holds for the next stage; only
  // reapplying them needs a document.
  ReadSettings(session_.Settings());
  if (!OpenDocument()) return;
  session_.ApplyViewOptions();
  session_.View().MostrarFondosPorEventos();
}

void OptionsPage::ShowZoom(const QString& text) { l_Zoom->setText(text); }

void OptionsPage::Refill() {
  EditorDocument* doc = OpenDocument();
  if (!doc) return;
  // filling_ stays set while the stage's grid is copied in, so GridChanged ignores these changes.
  filling_ = true;
  const TMapa& m = *doc->Mapa();
  en_XGrid->setValue(m.XGrid);
  en_YGrid->setValue(m.YGrid);
  en_XGridDesp->setValue(m.XGridDesp);
  en_YGridDesp->setValue(m.YGridDesp);
  filling_ = false;
}

void OptionsPage::GridChanged() {
  EditorDocument* doc = OpenDocument();
  // Nothing is stored while the page is filling or when no stage is open.
  if (filling_ || !doc) return;
  // The sizes are clamped first, and then each offset is clamped against the already clamped size
  // of its axis.
  const int gx = ClampGrid(en_XGrid->value());
  const int gy = ClampGrid(en_YGrid->value());
  const TMapa& m = *doc->Mapa();
  const std::array<int, 4> before = {m.XGrid, m.YGrid, m.XGridDesp, m.YGridDesp};
  const std::array<int, 4> after = {gx, gy, ClampGridOffset(en_XGridDesp->value(), gx),
                                    ClampGridOffset(en_YGridDesp->value(), gy)};
  // Comparing all four numbers means that leaving a box without a change adds no undo step.
  if (before == after) return;
  // One ValueStep holds the before and after arrays, and its setter writes all four fields, so
  // undo and redo restore the whole grid together.
  doc->Apply(std::make_unique<ValueStep<std::array<int, 4>>>(
      "Grid",
      [](EditorDocument& d, const std::array<int, 4>& g) {
        d.Mapa()->XGrid = g[0];
        d.Mapa()->YGrid = g[1];
        d.Mapa()->XGridDesp = g[2];
        d.Mapa()->YGridDesp = g[3];
      },
      before, after));
  // StageRefilled rather than StageEdited: the grid changes what every page shows, so every page
  // fills again, and this page's Refill puts the clamped values back into its boxes.
  emit StageRefilled();
}

}  // namespace vm
