// The editor's windows as a user meets them: the first start, the game kinds, the options kept
// across starts, the zoom buttons, the stage commands and the recovery of unsaved changes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <filesystem>

#include "Controls.h"
#include "EditorFixture.h"
#include "ScriptedDialogs.h"
#include "common/IniFile.h"
#include "editor/EditSteps.h"
#include "editor/TF_ControlesEditor.h"
#include "editor/TF_FondoEditor.h"
#include "editor/pages/StageDataPage.h"
#include "view/SurfaceView.h"

namespace vm {
namespace {

using test::EditorStage;
using test::ScriptedDialogs;

// An editor program folder apart from the game folder, so its INI starts missing.
struct Editor {
  // The raw dialog pointer is taken before ownership moves into the editor. It stays usable only
  // while fondo lives, which the struct guarantees by holding both.
  explicit Editor(const std::string& carpeta) {
    auto guion = std::make_unique<ScriptedDialogs>();
    dialogos = guion.get();
    fondo = std::make_unique<TF_FondoEditor>(carpeta, std::move(guion));
    // Every test inspects the window as it stands right after FormCreate.
    fondo->FormCreate();
  }
  TF_ControlesEditor& Panel() { return *fondo->Panel(); }
  template <class W>
  W* Find(const char* nombre) {
    // Looks the widget up by object name in the control panel.
    return test::Control<W>(Panel(), nombre);
  }
  std::unique_ptr<TF_FondoEditor> fondo;
  ScriptedDialogs* dialogos;
};

// Binary mode keeps the \r\n line ends exactly as given.
void WriteIni(const std::string& carpeta, const std::string& texto) {
  std::ofstream(carpeta + "/Mapwright.ini", std::ios::binary) << texto;
}

// A program folder without an INI: no kind is selected, so every stage command is disabled. The
// options show their defaults.
TEST(EditorWindow, FirstStartWithoutIniHasNoKindAndNoStageCommands) {
  test::TempFolder programa;
  Editor e(programa.Path());
  EXPECT_EQ(e.Find<QComboBox>("cb_NombreJuego")->currentIndex(), -1);
  EXPECT_TRUE(e.fondo->Session().TipoJuegoActual.empty());
  for (QWidget* w : std::initializer_list<QWidget*>{
           e.Find<QPushButton>("sb_Game"), e.Find<QListWidget>("lb_Mapas"),
           e.Find<QPushButton>("sb_cargar"), e.Find<QPushButton>("sb_Grabar"),
           e.Find<QPushButton>("sb_crear")})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(e.Find<QCheckBox>("cb_Fondos")->isChecked());
  EXPECT_FALSE(e.Find<QCheckBox>("cb_BorrarNoUsados")->isChecked());
  EXPECT_EQ(e.Find<QSpinBox>("en_VelocidadScroll")->value(), 16);
  EXPECT_EQ(e.Find<QSpinBox>("en_MarcoScroll")->value(), 20);
  EXPECT_EQ(e.Find<QLabel>("l_Hint")->text(), "Load/Save/New Stage");
  EXPECT_EQ(e.Find<QLabel>("l_VersionEditor")->text(), "V 1.5");
}

// A kind that is not in the list leaves the combo at -1 and the stage commands off. The inner
// block destroys the editor before the INI is read back, and the kind has then been written as
// empty.
TEST(EditorWindow, AKindTheListDoesNotOfferIsClearedAtExit) {
  test::TempFolder programa;
  WriteIni(programa.Path(), "[Configuracion]\r\nNombreJuego=Pinball\r\n");
  {
    Editor e(programa.Path());
    EXPECT_EQ(e.Find<QComboBox>("cb_NombreJuego")->currentIndex(), -1);
    EXPECT_FALSE(e.Find<QPushButton>("sb_cargar")->isEnabled());
    EXPECT_TRUE(e.fondo->RequestExit());
  }
  EXPECT_EQ(IniFile(programa / "Mapwright.ini").ReadString("Configuracion", "NombreJuego", "?"),
            "");
}

// The fixture folder holds the game's program file, so starting there finds the kind and its path,
// lists the three shipped stages and begins at scale 0.5.
TEST(EditorWindow, ANewIniBesideTheGamePointsItsKindThere) {
  EditorStage stage;
  // The program file may come in any letter case.
  std::filesystem::rename(stage.Carpeta() + "vespermoor", stage.Carpeta() + "VesperMoor");
  Editor e(stage.Carpeta());
  EXPECT_EQ(e.fondo->Session().TipoJuegoActual, kVespermoorKind);
  EXPECT_EQ(e.fondo->Session().CarpetaJuego, stage.Carpeta());
  EXPECT_TRUE(e.Find<QPushButton>("sb_cargar")->isEnabled());
  ASSERT_EQ(e.Find<QListWidget>("lb_Mapas")->count(), 3);  // Basico, CASTILLO, Prueba
  EXPECT_EQ(e.fondo->Session().Escala, 0.5);
}

// The first editor must be gone before the second starts, so that the second reads what the exit
// wrote.
TEST(EditorWindow, OptionsAreKeptAcrossStarts) {
  test::TempFolder programa;
  {
    Editor e(programa.Path());
    e.Find<QCheckBox>("cb_Fondos")->setChecked(false);
    e.Find<QSpinBox>("en_VelocidadScroll")->setValue(40);
    EXPECT_TRUE(e.fondo->RequestExit());
  }
  Editor otra(programa.Path());
  EXPECT_FALSE(otra.Find<QCheckBox>("cb_Fondos")->isChecked());
  EXPECT_EQ(otra.Find<QSpinBox>("en_VelocidadScroll")->value(), 40);
}

// Seconds in the INI become milliseconds. A missing or non-numeric key falls back to 180 s and 5
// s. An interval of zero disables copying, and negative values are floored to 0, which also
// disables it.
TEST(EditorWindow, TheRecoveryTimingComesFromTheIni) {
  struct Caso {
    const char* recovery;
    std::int64_t intervalo, espera;
    bool activo;
  };
  const Caso casos[] = {
      {"", 180000, 5000, true},  // today's timing when the keys are missing
      {"IntervalSeconds=60\r\nIdleSeconds=2\r\n", 60000, 2000, true},
      {"IntervalSeconds=0\r\n", 0, 5000, false},  // no copies at all
      {"IntervalSeconds=-30\r\nIdleSeconds=-1\r\n", 0, 0, false},
      {"IntervalSeconds=soon\r\n", 180000, 5000, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.recovery);
    // Each case gets a fresh folder, so no INI from an earlier case is read.
    test::TempFolder programa;
    WriteIni(programa.Path(), std::string("[Recovery]\r\n") + c.recovery);
    Editor e(programa.Path());
    EXPECT_EQ(e.fondo->Session().Autosave.IntervalMs, c.intervalo);
    EXPECT_EQ(e.fondo->Session().Autosave.IdleMs, c.espera);
    EXPECT_EQ(e.fondo->Session().Autosave.Enabled, c.activo);
  }
  // The exit writes the keys, so a user finds them to change.
  test::TempFolder programa;
  {
    Editor e(programa.Path());
    EXPECT_TRUE(e.fondo->RequestExit());
  }
  const IniFile ini(programa / "Mapwright.ini");
  EXPECT_EQ(ini.ReadInteger("Recovery", "IntervalSeconds", -1), 180);
  EXPECT_EQ(ini.ReadInteger("Recovery", "IdleSeconds", -1), 5);
}

// The button gives the same 250, 333, 500 sequence as ZoomIn from 0.5. The drawing surface is the
// view width times the scale, rounded.
TEST(EditorWindow, ZoomButtonsStepAsTheLabelSays) {
  EditorStage stage;
  Editor e(stage.Carpeta());
  std::vector<std::string> vistos;
  for (int i = 0; i < 4; ++i) {
    e.Find<QPushButton>("sb_mas")->click();
    vistos.push_back(e.Find<QLabel>("l_Zoom")->text().toStdString());
  }
  EXPECT_EQ(vistos, (std::vector<std::string>{"250%", "333%", "500%", "500%"}));
  EXPECT_EQ(e.fondo->ViewSurface().Width(),
            static_cast<int>(std::lround(e.fondo->View()->width() * e.fondo->Session().Escala)));
}

// Asking for the Objects page with no stage loaded snaps back to Load/Save and explains why.
// Options may be opened without a stage.
TEST(EditorWindow, PagesNeedAStageExceptLoadSaveAndOptions) {
  EditorStage stage;
  Editor e(stage.Carpeta());
  e.Find<QTabWidget>("pc_controles")->setCurrentIndex(static_cast<int>(PanelPage::Objects));
  EXPECT_EQ(e.Panel().CurrentPage(), PanelPage::LoadSave);
  EXPECT_TRUE(e.dialogos->Showed("First you has to load a stage."));
  e.Find<QTabWidget>("pc_controles")->setCurrentIndex(static_cast<int>(PanelPage::Options));
  EXPECT_EQ(e.Find<QLabel>("l_Hint")->text(), "Stage Editor Options");
  EXPECT_EQ(e.Find<QTabWidget>("pc_controles")->count(), kPanelPageCount);
}

// ASSERT in this void helper stops only the helper, so a missing or duplicated stage name fails
// without a current item being set.
void SelectStage(Editor& e, const std::string& id) {
  const auto items =
      e.Find<QListWidget>("lb_Mapas")->findItems(QString::fromStdString(id), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  e.Find<QListWidget>("lb_Mapas")->setCurrentItem(items.front());
}

// "../evil" reduces to no name, so nothing is created and no document opens. "Green Hills" loses
// its blank, gets its Graficos folder, and opens unsaved.
TEST(EditorWindow, NewStageTakesOneFolderNameWithoutBlanks) {
  EditorStage stage;
  Editor e(stage.Carpeta());
  e.dialogos->Textos = {std::string("../evil")};
  e.Find<QPushButton>("sb_crear")->click();
  EXPECT_FALSE(std::filesystem::exists(stage.Carpeta() + "evil"));
  EXPECT_FALSE(e.fondo->Session().Document()->IsOpen());

  e.dialogos->Textos = {std::string("Green Hills")};
  e.Find<QPushButton>("sb_crear")->click();
  EXPECT_TRUE(std::filesystem::is_directory(stage.Carpeta() + "Mapas/GreenHills/Graficos"));
  ASSERT_TRUE(e.fondo->Session().Document()->IsOpen());
  EXPECT_EQ(e.fondo->Session().Document()->Id(), "GreenHills");
  EXPECT_FALSE(e.fondo->Session().Document()->Guardado());
  EXPECT_TRUE(e.dialogos->Showed("Put graphs in new folder stage and clic on scan button."));
}

// The refusal leaves every stage file as it was, and points the user at the Author row on the
// stage data page.
TEST(EditorWindow, SavingWithoutAuthorWritesNothing) {
  EditorStage stage;
  Editor e(stage.Carpeta());
  SelectStage(e, stage.Id());
  e.Find<QPushButton>("sb_cargar")->click();
  ASSERT_TRUE(e.fondo->Session().Document()->IsOpen());
  const auto antes = stage.Files();
  e.Find<QPushButton>("sb_Grabar")->click();
  EXPECT_TRUE(e.dialogos->Showed("You first has to specify the Author of Stage."));
  EXPECT_EQ(e.Panel().CurrentPage(), PanelPage::StageData);
  EXPECT_EQ(e.Find<QListWidget>("lb_datos")->currentItem()->text(), "Author");
  EXPECT_EQ(stage.Files(), antes);
}

// The value is committed only through e_datosExit; setting the text alone is not enough. Combo
// index 6 gives Nivel 7. Undoing back to the saved point marks the document saved again, and the
// files it would write equal those on disk.
TEST(EditorWindow, StageDataEditsAreUndoneToTheSavedState) {
  EditorStage stage;
  Editor e(stage.Carpeta());
  SelectStage(e, stage.Id());
  e.Find<QPushButton>("sb_cargar")->click();
  EditorDocument& doc = *e.fondo->Session().Document();
  e.Find<QListWidget>("lb_datos")->setCurrentRow(3);  // Author
  e.Find<QLineEdit>("e_datos")->setText(QStringLiteral("Ana"));
  e.Find<StageDataPage>("StageDataPage")->e_datosExit();
  // The queue is emptied so that any question asked by the save gets no scripted answer.
  e.dialogos->Respuestas = {};
  e.Find<QPushButton>("sb_Grabar")->click();
  ASSERT_TRUE(e.dialogos->Showed("The stage have been saved."));
  EXPECT_TRUE(doc.Guardado());
  const auto guardado = stage.Files();

  e.Find<QListWidget>("lb_datos")->setCurrentRow(10);  // Nivel
  e.Find<QComboBox>("cb_datosValor")->setCurrentIndex(6);
  e.Find<StageDataPage>("StageDataPage")->e_datosExit();
  EXPECT_EQ(doc.Mapa()->Nivel, 7);
  EXPECT_FALSE(doc.Guardado());
  e.fondo->UndoEdit();
  EXPECT_EQ(doc.Mapa()->Nivel, 1);
  EXPECT_TRUE(doc.Guardado());
  EXPECT_EQ(test::AsMap(doc.FilesToSave()), guardado);
}

// A zero displacement is refused with a message. The 100-pixel move is confirmed through the
// queued yes, then applied as a single undoable step.
TEST(EditorWindow, DisplaceAsksAndIsOneStep) {
  EditorStage stage;
  Editor e(stage.Carpeta());
  SelectStage(e, stage.Id());
  e.Find<QPushButton>("sb_cargar")->click();
  e.Find<QPushButton>("sb_Desplazar")->click();
  EXPECT_TRUE(e.dialogos->Showed("You have to indicate the displacement horizontal or vertical."));
  e.Find<QSpinBox>("en_DesplazarX")->setValue(100);
  e.dialogos->Respuestas = {true};
  e.Find<QPushButton>("sb_Desplazar")->click();
  EXPECT_TRUE(
      e.dialogos->Showed("Displace stage 100 pixels in Horizontal and 0 pixels in Verical ?"));
  EXPECT_EQ(e.fondo->Session().Document()->Mapa()->XOrigen, 100);
  EXPECT_TRUE(e.fondo->Session().Document()->History().CanUndo());
}

// A 33-pixel width cannot split into 2 frames, so the change is refused: the document stays saved
// and there is no undo step. The 64-pixel picture gives a pattern width of 32 and records its file
// in the working INI. Undo removes that key and returns the document to saved.
TEST(EditorWindow, AReplacedEnemyPictureIsOneStepAndARefusedOneNone) {
  EditorStage stage;
  test::WritePicture(stage.Fase() + "Enemigos/impar.bmp", 33, 32, QColor(0, 0, 200));
  test::WritePicture(stage.Fase() + "Enemigos/rojo.bmp", 64, 32, QColor(200, 0, 0));
  Editor e(stage.Carpeta());
  SelectStage(e, stage.Id());
  e.Find<QPushButton>("sb_cargar")->click();
  EditorDocument& doc = *e.fondo->Session().Document();
  e.Find<QTabWidget>("pc_controles")->setCurrentIndex(static_cast<int>(PanelPage::Enemies));
  e.Find<QComboBox>("cb_GraficoAux")
      ->setCurrentIndex(e.Find<QComboBox>("cb_GraficoAux")->findText("impar.bmp"));
  e.Find<QPushButton>("sb_UpdateAux")->click();
  EXPECT_TRUE(e.dialogos->Showed("Image width not divisible by 2 frames horizontal."));
  EXPECT_TRUE(doc.Guardado());
  EXPECT_FALSE(doc.History().CanUndo());

  e.Find<QComboBox>("cb_GraficoAux")
      ->setCurrentIndex(e.Find<QComboBox>("cb_GraficoAux")->findText("rojo.bmp"));
  e.Find<QPushButton>("sb_UpdateAux")->click();
  EXPECT_EQ(doc.History().UndoName(), "Replace enemy picture");
  EXPECT_EQ(doc.Mapa()->ImagenesEnemigos.Find("Enemy01A")->PatternWidth(), 32);
  EXPECT_EQ(IniFile(doc.WorkingCopy("Enemigos_temp.ini")).ReadString("Enemy01A", "Grafico", ""),
            "rojo.bmp");
  e.Find<QPushButton>("sb_Deshacer")->click();
  EXPECT_TRUE(doc.Guardado());
  EXPECT_FALSE(IniFile(doc.WorkingCopy("Enemigos_temp.ini")).ValueExists("Enemy01A", "Grafico"));
  e.dialogos->Respuestas = {true};
}

// Showing the help widens the panel by the help pane's width plus one, and hiding restores it.
// Saved help is joined with '|' after every line, trailing one included. The saved help goes to
// the kind's language file and leaves the stage unchanged.
TEST(EditorWindow, TheEnemyHelpIsShownBesideThePagesAndSavedForTheGame) {
  EditorStage stage;
  Editor e(stage.Carpeta());
  TF_ControlesEditor& p = e.Panel();
  ASSERT_EQ(e.Find<QComboBox>("cb_Lenguaje")->count(), 1);
  EXPECT_EQ(e.Find<QComboBox>("cb_Lenguaje")->currentText(), "english.ini");
  SelectStage(e, stage.Id());
  e.Find<QPushButton>("sb_cargar")->click();
  e.Find<QTabWidget>("pc_controles")->setCurrentIndex(static_cast<int>(PanelPage::Enemies));
  e.Find<QComboBox>("cb_Clase")->setCurrentIndex(0);
  e.Find<QComboBox>("cb_GraficoEnemigo")->setCurrentIndex(0);
  p.show();
  const int estrecho = p.width();
  e.Find<QPushButton>("bb_Show")->click();
  EXPECT_TRUE(e.Find<QWidget>("p_Ayuda")->isVisible());
  EXPECT_EQ(p.width(), estrecho + e.Find<QWidget>("p_Ayuda")->width() + 1);
  EXPECT_EQ(e.Find<QPlainTextEdit>("m_Ayuda")->toPlainText(),
            "Walks towards the nearest player.\nParam1: steps.");
  // Another number shows its own text: none yet.
  e.Find<QComboBox>("cb_GraficoEnemigo")->setCurrentIndex(1);
  EXPECT_EQ(e.Find<QPlainTextEdit>("m_Ayuda")->toPlainText(), "");
  e.Find<QPlainTextEdit>("m_Ayuda")->setPlainText(QStringLiteral("Jumps.\nFlies back."));
  e.Find<QPushButton>("bb_SaveHelp")->click();
  EXPECT_EQ(IniFile(stage.Carpeta() + "Enemigos/english.ini").ReadString("Enemy02", "Help", ""),
            "Jumps.|Flies back.|");
  // The file serves the game kind, not the stage: it is no change of the stage.
  EXPECT_TRUE(e.fondo->Session().Document()->Guardado());
  e.Find<QPushButton>("bb_Hide")->click();
  EXPECT_FALSE(e.Find<QWidget>("p_Ayuda")->isVisible());
  EXPECT_EQ(p.width(), estrecho);
  e.dialogos->Respuestas = {true};
}

// The first editor is dropped without RequestExit, so its recovery copy stays behind. The second
// editor, answering yes, restores the object count and position unsaved without touching the stage
// files or leaving a _restore folder.
TEST(EditorWindow, AKilledEditorsChangesAreOfferedAndRestored) {
  EditorStage stage;
  std::size_t objetos = 0;
  {
    Editor e(stage.Carpeta());
    // A zero interval and idle let the next timer tick write a copy at once, as the copy count
    // checks.
    e.fondo->Session().Autosave = {0, 0};
    SelectStage(e, stage.Id());
    e.Find<QPushButton>("sb_cargar")->click();
    EditorDocument& doc = *e.fondo->Session().Document();
    ObjectRecord r;
    r.Imagen = "bloque.bmp";
    r.XMundo = 96;
    r.YMundo = 200;
    doc.Apply(std::make_unique<AddObjectsStep>(
        "Place object", std::vector<AddObjectsStep::Item>{{doc.NewItemId(), r, 0}}));
    e.fondo->DXTimerTimer(30);  // autosave
    objetos = doc.Mapa()->Objetos.size();
    ASSERT_EQ(e.fondo->Session().Recovery().Copies(kVespermoorKind, stage.Id()).size(), 1u);
    // Ends here as a killed program would: no exit sequence.
  }
  const auto enDisco = stage.Files();
  Editor e(stage.Carpeta());
  e.dialogos->Respuestas = {true};
  SelectStage(e, stage.Id());
  e.Find<QPushButton>("sb_cargar")->click();
  EXPECT_TRUE(e.dialogos->Showed("recovery copy"));
  EditorDocument& doc = *e.fondo->Session().Document();
  ASSERT_TRUE(doc.IsOpen());
  EXPECT_EQ(doc.Mapa()->Objetos.size(), objetos);
  EXPECT_EQ(doc.Mapa()->Objetos[0]->XMundo, 96);
  EXPECT_FALSE(doc.Guardado());
  EXPECT_EQ(stage.Files(), enDisco);
  EXPECT_FALSE(std::filesystem::exists(e.fondo->Session().Recovery().Folder() + "_restore"));

  // Leaving without saving is a normal close: the copies go.
  e.dialogos->Respuestas = {true};
  EXPECT_TRUE(e.fondo->RequestExit());
  EXPECT_TRUE(e.fondo->Session().Recovery().Copies(kVespermoorKind, stage.Id()).empty());
}

// IntervalSeconds=0 switches copies off. The session clock is replaced with a counter moved 10
// minutes per tick, so five ticks cover 50 minutes of idle, unsaved time, and still no copy
// appears.
TEST(EditorWindow, RecoveryCopiesSwitchedOffAreNeverWritten) {
  EditorStage stage;
  WriteIni(stage.Carpeta(), "[Configuracion]\r\nNombreJuego=Vespermoor\r\n[Path]\r\nVespermoor=" +
                                stage.Carpeta() + "\r\n[Recovery]\r\nIntervalSeconds=0\r\n");
  Editor e(stage.Carpeta());
  SelectStage(e, stage.Id());
  e.Find<QPushButton>("sb_cargar")->click();
  ASSERT_TRUE(e.fondo->Session().Document()->IsOpen());
  e.fondo->Session().Document()->Apply(std::make_unique<DisplaceStep>(0, 32));
  std::int64_t ahora = 0;
  e.fondo->Session().Clock = [&ahora] { return ahora; };
  for (int i = 0; i < 5; ++i) {
    ahora += 10 * 60 * 1000;
    e.fondo->DXTimerTimer(30);
  }
  EXPECT_TRUE(e.fondo->Session().Recovery().Copies(kVespermoorKind, stage.Id()).empty());
  e.dialogos->Respuestas = {true};
}

// Answering no keeps the editor open with its working file in place. Answering yes exits and
// removes Config_temp.ini.
TEST(EditorWindow, ExitWithUnsavedChangesAsksAndMayStay) {
  EditorStage stage;
  Editor e(stage.Carpeta());
  SelectStage(e, stage.Id());
  e.Find<QPushButton>("sb_cargar")->click();
  e.fondo->Session().Document()->Apply(std::make_unique<DisplaceStep>(0, 32));
  e.dialogos->Respuestas = {false};
  EXPECT_FALSE(e.fondo->RequestExit());
  EXPECT_TRUE(e.dialogos->Showed("Exit without saving the stage ?"));
  EXPECT_TRUE(std::filesystem::exists(stage.Fase() + "Config_temp.ini"));
  e.dialogos->Respuestas = {true};
  EXPECT_TRUE(e.fondo->RequestExit());
  EXPECT_FALSE(std::filesystem::exists(stage.Fase() + "Config_temp.ini"));
}

// A Temp folder that existed before start-up, with its contents, survives the exit.
TEST(EditorWindow, ATempFolderItDidNotMakeIsLeftAtExit) {
  test::TempFolder programa;
  programa.Write("Temp/keep.txt", "mine");
  {
    Editor e(programa.Path());
    EXPECT_TRUE(e.fondo->RequestExit());
  }
  EXPECT_EQ(test::TempFolder::Read(programa / "Temp/keep.txt"), "mine");
}

}  // namespace
}  // namespace vm
