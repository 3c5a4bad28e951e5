// The message window and the answerers: sizes, button layout, keys and the scripted answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "game/Language.h"
#include "game/Notifier.h"
#include "shell/MessageWindow.h"
#include "shell/WaitWindow.h"
#include "shell/WindowNotifier.h"

namespace vm {
namespace {

// The built-in button texts.
const std::string& B(int n) {
  // Static, so the references Button hands out stay valid after the call returns.
  static const Language textos;
  return textos.Button(n);
}

// Runs `accion` once the dialog is shown (the code before `exec` may run pending events too);
// a stuck dialog is closed after a while so a failing test ends instead of hanging.
void AlMostrarse(QDialog& ventana, std::function<void()> accion) {
  // Parented to the dialog, the timer polls every millisecond until exec has shown it, then runs
  // the action once: deleteLater and stop keep it from firing again.
  auto* espera = new QTimer(&ventana);
  QObject::connect(espera, &QTimer::timeout, &ventana, [espera, &ventana, accion] {
    if (!ventana.isVisible()) return;
    espera->deleteLater();
    espera->stop();
    accion();
  });
  espera->start(1);
  // This guard has the polling timer as its context, so it is dropped once that timer is deleted
  // after running the action; it only closes a dialog that never became visible within 3 seconds.
  QTimer::singleShot(3000, espera, [&ventana] { ventana.done(0); });
}

// The text takes at least 300 pixels, 440 under three buttons, and at most 600; the window is 40
// wider and 90 taller than the text.
TEST(MessageWindow, SizesAndButtonLayoutFollowTheButtonsAndTheText) {
  const std::string largo(200, 'W');
  struct Caso {
    const char* nombre;
    std::string texto, b1, b2, b3;
    int anchoTexto, anchoVentana;
  };
  const Caso casos[] = {
      {"one button, short text", "Hola", "", B(1), "", 300, 340},
      {"three buttons", "Hola", B(1), B(2), B(3), 440, 480},
      {"outer buttons", "Hola", B(1), "", B(3), 300, 340},
      {"long line is cut", largo, B(1), "", "", 600, 640},
      {"long line, three buttons", largo, B(1), B(2), B(3), 600, 640},
  };
  TF_Mensaje ventana;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana.Prepare(c.texto, c.b1, c.b2, c.b3);
    EXPECT_EQ(ventana.Texto()->width(), c.anchoTexto);
    EXPECT_EQ(ventana.Texto()->x(), 20);
    EXPECT_EQ(ventana.width(), c.anchoVentana);
    EXPECT_EQ(ventana.height(), ventana.Texto()->height() + 90);
    const std::string* textos[] = {&c.b1, &c.b2, &c.b3};
    // Designed button places: left at 20, middle centred, right 20 from the edge; for a 480-wide
    // window that is 20, 170 and 320.
    const int xs[] = {20, (c.anchoVentana - 140) / 2, c.anchoVentana - 160};
    for (int n = 1; n <= 3; ++n) {
      const bool visible = !textos[n - 1]->empty();
      EXPECT_EQ(!ventana.Button(n)->isHidden(), visible) << n;
      // Each button has a panel that follows its visibility and geometry.
      EXPECT_EQ(!ventana.Panel(n)->isHidden(), visible) << n;
      if (!visible) continue;
      EXPECT_EQ(ventana.Button(n)->text().toStdString(), *textos[n - 1]);
      EXPECT_EQ(ventana.Button(n)->geometry(), QRect(xs[n - 1], ventana.height() - 41, 140, 29));
      EXPECT_EQ(ventana.Panel(n)->geometry(), ventana.Button(n)->geometry());
    }
  }
}

TEST(MessageWindow, TextsReadInTheLanguagesCharacterSet) {
  TF_Mensaje ventana;
  // The fifth argument names the character set the bytes are read in.
  ventana.Prepare("\xE1\xE2", "", "\xEF\xEA", "", 161);  // Greek code page
  EXPECT_EQ(ventana.findChild<QLabel*>("l_Texto")->text(), QString::fromUtf8("\u03b1\u03b2"));
  EXPECT_EQ(ventana.Button(2)->text(), QString::fromUtf8("\u03bf\u03ba"));
}

TEST(MessageWindow, TwoButtonsUnderAShortTextShareTheWidthInsteadOfOverlapping) {
  TF_Mensaje ventana;
  ventana.Prepare("\xBF desea salir del juego ?", B(3), B(4), "");
  ASSERT_EQ(ventana.width(), 340);
  // In a 340-wide window the two 140-wide buttons sit at 15 and 185, leaving 15 at each edge and
  // 30 between them.
  EXPECT_EQ(ventana.Button(1)->geometry(), QRect(15, ventana.height() - 41, 140, 29));
  EXPECT_EQ(ventana.Button(2)->geometry(), QRect(185, ventana.height() - 41, 140, 29));
  EXPECT_EQ(ventana.Panel(2)->geometry(), ventana.Button(2)->geometry());
  // With room enough (three buttons, or a long text) the designed places hold.
  ventana.Prepare(std::string(60, 'W'), B(3), B(4), "");
  ASSERT_GE(ventana.width(), 480);
  EXPECT_EQ(ventana.Button(1)->x(), 20);
  EXPECT_EQ(ventana.Button(2)->x(), (ventana.width() - 140) / 2);
}

TEST(MessageWindow, LineBreaksMakeTheWindowTaller) {
  TF_Mensaje ventana;
  ventana.Prepare("Una", "", B(1), "");
  const int alto = ventana.height();
  // Carriage returns split the text into lines, so three lines make the window more than 20 pixels
  // taller.
  ventana.Prepare("Una\rdos\rtres", "", B(1), "");
  EXPECT_GT(ventana.height(), alto + 20);
  EXPECT_EQ(ventana.height(), ventana.Texto()->height() + 90);
}

TEST(MessageWindow, LatinOneTextsShowAsTheirLetters) {
  TF_Mensaje ventana;
  ventana.Prepare("Espa\xF1ol", "", "S\xED", "");
  EXPECT_EQ(ventana.Texto()->text(), QString::fromUtf8("Español"));
  EXPECT_EQ(ventana.Button(2)->text(), QString::fromUtf8("Sí"));
}

TEST(MessageWindow, KeysPressTheDesignedButton) {
  struct Caso {
    const char* nombre;
    bool b1, b2, b3;
    Qt::Key tecla;
    std::uint16_t esperado;
    const char* sonido;
  };
  // Enter answers button 1, or the middle one when it is the only one; Esc answers 3 with the
  // cancel sound, or 2 with the accept sound when 3 is hidden; Space answers 2.
  const Caso casos[] = {
      {"Enter, all buttons", true, true, true, Qt::Key_Return, 1, "MenuAceptar"},
      {"keypad Enter", true, true, false, Qt::Key_Enter, 1, "MenuAceptar"},
      {"Enter, only the middle one", false, true, false, Qt::Key_Return, 2, "MenuAceptar"},
      {"Esc, all buttons", true, true, true, Qt::Key_Escape, 3, "MenuCancelar"},
      {"Esc without button 3", true, true, false, Qt::Key_Escape, 2, "MenuAceptar"},
      {"Space", true, true, true, Qt::Key_Space, 2, "MenuAceptar"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TF_Mensaje ventana;
    std::vector<std::string> sonidos;
    ventana.SetSound([&](const std::string& s) { sonidos.push_back(s); });
    ventana.Prepare("Pregunta", c.b1 ? B(1) : "", c.b2 ? B(2) : "", c.b3 ? B(3) : "");
    AlMostrarse(ventana, [&] { QTest::keyClick(&ventana, c.tecla); });
    // Show runs the dialog until a button answers, returns its number and leaves the window
    // hidden.
    EXPECT_EQ(ventana.Show(), c.esperado);
    EXPECT_EQ(sonidos, std::vector<std::string>{c.sonido});
    EXPECT_FALSE(ventana.isVisible());
  }
}

TEST(MessageWindow, KeysOfHiddenButtonsDoNothing) {
  TF_Mensaje ventana;
  ventana.Prepare("Pregunta", B(1), "", B(3));
  bool seguiaAbierta = false;
  AlMostrarse(ventana, [&] {
    QTest::keyClick(&ventana, Qt::Key_Space);  // button 2 is hidden
    seguiaAbierta = ventana.isVisible();
    ventana.Pulsar(2);  // a hidden button cannot be pressed either
    seguiaAbierta = seguiaAbierta && ventana.isVisible();
    QTest::mouseClick(ventana.Button(3), Qt::LeftButton);
  });
  // Neither the Space key nor Pulsar(2) ended the dialog; only the click on button 3 did.
  EXPECT_EQ(ventana.Show(), 3);
  EXPECT_TRUE(seguiaAbierta);
}

TEST(MessageWindow, ClosingWithoutAButtonAnswersTheLastPressed) {
  TF_Mensaje ventana;
  ventana.Prepare("Uno", B(1), B(2), B(3));
  AlMostrarse(ventana, [&] { QTest::mouseClick(ventana.Button(2), Qt::LeftButton); });
  ASSERT_EQ(ventana.Show(), 2);
  ventana.Prepare("Dos", B(1), B(2), B(3));
  AlMostrarse(ventana, [&] { ventana.close(); });
  // Closing answers the button pressed at the previous Show, so that answer outlives Prepare.
  EXPECT_EQ(ventana.Show(), 2);
  EXPECT_FALSE(ventana.isVisible());
}

TEST(MessageWindow, ShowsTheArrowCursorAndRestoresTheCallers) {
  TF_Mensaje ventana;
  ventana.Prepare("Hola", "", B(1), "");
  // The caller's cross cursor must be back on top after Show; the test pops it at the end so later
  // tests start with no override cursor.
  QGuiApplication::setOverrideCursor(Qt::CrossCursor);
  Qt::CursorShape durante = Qt::BlankCursor;
  AlMostrarse(ventana, [&] {
    durante = QGuiApplication::overrideCursor()->shape();
    QTest::keyClick(&ventana, Qt::Key_Return);
  });
  ventana.Show();
  EXPECT_EQ(durante, Qt::ArrowCursor);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
  QGuiApplication::restoreOverrideCursor();
}

TEST(WindowNotifier, MessageClosesTheWaitFirstAndRunsTheAfterHook) {
  QWidget principal;
  principal.resize(640, 480);
  WindowNotifier avisador(&principal);
  avisador.SetTranslucentWindows(true);
  int despues = 0;
  avisador.SetAfterMessage([&] { ++despues; });
  avisador.MostrarEspera("Cargando");
  ASSERT_NE(avisador.WaitWindow(), nullptr);

  bool esperaAbierta = true;
  double opacidad = 0;
  // While the message shows, the wait window must be gone both from the notifier and from the main
  // window's children.
  AlMostrarse(avisador.MessageWindow(), [&] {
    esperaAbierta =
        avisador.WaitWindow() != nullptr || !principal.findChildren<TF_Espera*>().isEmpty();
    opacidad = avisador.MessageWindow().windowOpacity();
    QTest::keyClick(&avisador.MessageWindow(), Qt::Key_Escape);
  });
  EXPECT_EQ(avisador.Mensaje("Salir?", B(1), "", B(3)), 3);
  EXPECT_FALSE(esperaAbierta);
  EXPECT_NEAR(opacidad, SmallWindow::kTranslucentOpacity, 0.01);  // kept in 255ths
  EXPECT_EQ(despues, 1);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WindowNotifier, SeeThroughSettingChangedInTheOptionsHoldsAtTheNextMessage) {
  QWidget principal;
  WindowNotifier avisador(&principal);
  bool transparentes = false;
  // The callback is read at each Mensaje, so a change between messages takes hold at the next one.
  avisador.FollowTranslucency([&] { return transparentes; });
  std::vector<double> opacidades;
  const auto preguntar = [&] {
    AlMostrarse(avisador.MessageWindow(), [&] {
      opacidades.push_back(avisador.MessageWindow().windowOpacity());
      QTest::keyClick(&avisador.MessageWindow(), Qt::Key_Escape);
    });
    avisador.Mensaje("?", "", B(1), "");
  };
  preguntar();
  transparentes = true;
  preguntar();
  transparentes = false;
  preguntar();
  ASSERT_EQ(opacidades.size(), 3u);
  EXPECT_NEAR(opacidades[0], 1.0, 0.01);
  EXPECT_NEAR(opacidades[1], SmallWindow::kTranslucentOpacity, 0.01);
  EXPECT_NEAR(opacidades[2], 1.0, 0.01);
}

TEST(ScriptedNotifier, AnswersTheScriptThenTheEnterButton) {
  // Answers come from the script in order, 3 then 2; after that each message answers the Enter
  // button: 1 with three buttons, 2 when only the middle one shows.
  ScriptedNotifier avisador({3, 2});
  avisador.MostrarEspera("Conectando");
  EXPECT_TRUE(avisador.IsWaiting());
  EXPECT_EQ(avisador.CurrentWait(), "Conectando");

  EXPECT_EQ(avisador.Mensaje("a", B(1), B(2), B(3)), 3);
  EXPECT_FALSE(avisador.IsWaiting());  // a message closes the wait
  EXPECT_EQ(avisador.Mensaje("b", B(1), B(2), B(3)), 2);
  EXPECT_EQ(avisador.Mensaje("c", B(1), B(2), B(3)), 1);  // script used up
  EXPECT_EQ(avisador.Mensaje("d", "", B(1), ""), 2);
  // Every message text is recorded, scripted answer or not.
  EXPECT_EQ(avisador.Mensajes(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

}  // namespace
}  // namespace vm
