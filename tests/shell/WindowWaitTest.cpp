// The wait window: its size, one at a time, the cursor, and that the player cannot close it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "shell/WaitWindow.h"
#include "shell/WindowNotifier.h"

namespace vm {
namespace {

TEST(WaitWindow, SizeFollowsTheTextWithinItsLimits) {
  struct Caso {
    const char* nombre;
    std::string texto;
    int anchoTexto;
  };
  const Caso casos[] = {
      {"short", "Espera", 250},
      {"long", std::string(200, 'W'), 580},
  };
  TF_Espera ventana;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana.SetText(c.texto);
    EXPECT_EQ(ventana.Texto()->width(), c.anchoTexto);
    EXPECT_EQ(ventana.Texto()->x(), 20);
    EXPECT_EQ(ventana.width(), c.anchoTexto + 40);
    EXPECT_EQ(ventana.height(), ventana.Texto()->height() + 64);
  }
  // A text between the limits keeps its natural width.
  ventana.SetText(std::string(25, 'W'));
  EXPECT_GT(ventana.Texto()->width(), 250);
  EXPECT_LT(ventana.Texto()->width(), 580);
  EXPECT_EQ(ventana.Texto()->width(), ventana.Texto()->sizeHint().width());
}

TEST(WaitWindow, ThePlayerCannotCloseIt) {
  TF_Espera ventana;
  ventana.SetText("Espera");
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  QTest::keyClick(&ventana, Qt::Key_Escape);
  ventana.close();
  EXPECT_TRUE(ventana.isVisible());
  ventana.AllowClose();
  ventana.close();
  EXPECT_FALSE(ventana.isVisible());
}

TEST(WindowNotifier, OnlyOneWaitWindowAtATime) {
  QWidget principal;
  principal.resize(640, 480);
  principal.show();
  WindowNotifier avisador(&principal);

  avisador.MostrarEspera("Primera");
  avisador.MostrarEspera("Segunda");
  QApplication::processEvents();
  const auto esperas = principal.findChildren<TF_Espera*>();
  ASSERT_EQ(esperas.size(), 1);
  ASSERT_EQ(esperas.front(), avisador.WaitWindow());
  EXPECT_TRUE(esperas.front()->isVisible());
  EXPECT_EQ(esperas.front()->Texto()->text(), QStringLiteral("Segunda"));
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Centred on the main window.
  EXPECT_EQ(esperas.front()->frameGeometry().center(), principal.frameGeometry().center());

  avisador.OcultarEspera();
  EXPECT_EQ(avisador.WaitWindow(), nullptr);
  EXPECT_TRUE(principal.findChildren<TF_Espera*>().isEmpty());
  // Both waits' cursors are gone: the replaced one was restored when it was freed.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  avisador.OcultarEspera();  // nothing to hide is harmless
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace vm
