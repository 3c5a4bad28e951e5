// Screenshots of the running game, for a person to look at: the splash, the menu, the exit
// question, a game after Enter and the view moved with the arrows. Run it on a real display:
//   xvfb-run -s "-screen 0 1024x768x24" vespermoor_capturas GAME_FOLDER OUTPUT_FOLDER
// It starts the game as the program does, then presses the keys a player would.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "game/Configuracion.h"
#include "game/Juego.h"
#include "game/Mixer.h"
#include "shell/Fonts.h"
#include "shell/MessageWindow.h"
#include "shell/TF_Principal.h"
#include "shell/WindowNotifier.h"

namespace {

QString salida;

void Capturar(const char* nombre) {
  const QString ruta = salida + "/" + nombre + ".png";
  const bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(ruta);
  std::printf("%s %s\n", ok ? "saved" : "FAILED", ruta.toLocal8Bit().constData());
}

bool Esperar(const std::function<bool()>& condicion, int ms) {
  QElapsedTimer reloj;
  reloj.start();
  while (!condicion()) {
    if (reloj.elapsed() > ms) return false;
    QTest::qWait(10);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: vespermoor_capturas GAME_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string carpeta = QDir(argv[1]).absolutePath().toStdString() + "/";
  salida = QDir(argv[2]).absolutePath();
  QDir().mkpath(salida);
  vm::CreateDataFolders(carpeta);
  vm::RegisterFonts(carpeta);
  vm::SubstituteIfMissing(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));

  // The splash lives only inside the start-up: catch it when it is shown.
  struct Vigia : QObject {
    bool eventFilter(QObject* objeto, QEvent* evento) override {
      if (evento->type() == QEvent::Show && objeto->objectName() == QStringLiteral("F_Inicio")) {
        QTimer::singleShot(0, [] {
          QTest::qWait(400);
          Capturar("1-splash");
        });
      }
      return false;
    }
  } vigia;
  aplicacion.installEventFilter(&vigia);

  vm::TF_Principal principal(carpeta, vm::CreateSdlMixer(), 1234);
  if (!principal.FormCreate()) return 1;
  aplicacion.removeEventFilter(&vigia);
  principal.show();
  vm::Juego& juego = principal.Game();

  Esperar([&] { return juego.Estado == vm::EstadoMenu; }, 10000);
  QTest::qWait(800);
  Capturar("2-menu");

  // The exit question over the menu, answered no.
  vm::TF_Mensaje& mensaje = principal.Notices()->MessageWindow();
  QTimer pregunta;
  QObject::connect(&pregunta, &QTimer::timeout, [&] {
    if (!mensaje.isVisible()) return;
    pregunta.stop();
    QTest::qWait(300);
    Capturar("3-exit-question");
    QTest::keyClick(&mensaje, Qt::Key_Escape);
  });
  pregunta.start(20);
  // Keys are the game's to act on in its next tick; the question follows that tick.
  QTest::keyClick(&principal, Qt::Key_Escape);
  Esperar([&] { return !pregunta.isActive() && !mensaje.isVisible(); }, 10000);

  QTest::keyClick(&principal, Qt::Key_Return);
  Esperar([&] { return juego.Estado == vm::EstadoJugando; }, 10000);
  QTest::qWait(1500);
  Capturar("4-after-enter");
  for (int i = 0; i < 20; ++i) QTest::keyClick(&principal, Qt::Key_Right);
  QTest::qWait(500);
  Capturar("5-looked-right");

  juego.ExitConfirmed = true;
  principal.close();
  return 0;
}
