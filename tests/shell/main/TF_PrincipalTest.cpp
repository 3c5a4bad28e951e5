// The main window on a private game folder: the start-up in its order and what a missing logo
// does, the main timer on a fake clock, the keys of the provisional menu and of play, the display
// modes, and the exit sequence with its question, its files and its closing flag.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "../../support/FakeClock.h"
#include "../../support/GameFolderFixture.h"
#include "common/IniFile.h"
#include "game/Configuracion.h"
#include "game/Juego.h"
#include "game/Language.h"
#include "game/Notifier.h"
#include "shell/MessageWindow.h"
#include "shell/TF_Principal.h"
#include "shell/WindowNotifier.h"
#include "view/SurfaceView.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// Runs the event loop until `condicion` holds; false when it did not within `ms`.
bool Esperar(const std::function<bool()>& condicion, int ms = 5000) {
  QElapsedTimer reloj;
  reloj.start();
  while (!condicion()) {
    if (reloj.elapsed() > ms) return false;
    QTest::qWait(1);
  }
  return true;
}

class VentanaPrincipal : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateDataFolders(carpeta_.Ruta(""));
    // A white square with a dark mark: the splash shows the mark only.
    QImage logo(64, 32, QImage::Format_RGB32);
    logo.fill(Qt::white);
    for (int y = 8; y < 24; ++y)
      for (int x = 8; x < 56; ++x) logo.setPixelColor(x, y, QColor(40, 20, 60));
    ASSERT_TRUE(logo.save(QString::fromStdString(carpeta_.Ruta("Graficos/Logo.bmp")), "BMP"));
  }
  void TearDown() override { ventana_.reset(); }

  // The window made and its start-up run, as the program does; the scripted answerer takes the
  // questions from then on.
  TF_Principal& Arrancar() {
    ventana_ = std::make_unique<TF_Principal>(carpeta_.Ruta(""), nullptr, 1234, reloj_.Pace());
    EXPECT_TRUE(ventana_->FormCreate());
    ventana_->Game().SetAnswerer(&guion_);
    ventana_->show();
    return *ventana_;
  }
  TF_Principal& ArrancarHastaMenu() {
    TF_Principal& ventana = Arrancar();
    EXPECT_TRUE(Esperar([&] { return ventana.Game().Estado == EstadoMenu; }));
    return ventana;
  }
  // A key pressed on the window, and the tick that acted on it.
  void Pulsar(TF_Principal& ventana, Qt::Key tecla) {
    QTest::keyClick(&ventana, tecla);
    EXPECT_TRUE(Esperar([&] { return !ventana.Game().Keys().Pending(); }));
  }
  void EscribirIni(const std::string& texto) const { carpeta_.Write(kMainIniName, texto); }
  bool Exists(const std::string& relativa) const { return fs::exists(carpeta_.Ruta(relativa)); }

  test::GameFolderFixture carpeta_;
  // Each reading moves the clock on by 5 ms, so the window's timer always finds time passed.
  test::FakeClock reloj_{{.StepPerReading = 5}};
  ScriptedNotifier guion_;
  std::unique_ptr<TF_Principal> ventana_;
};

TEST_F(VentanaPrincipal, StartUpShowsTheMenuAfterTheFirstSecond) {
  TF_Principal& ventana = Arrancar();
  Juego& juego = ventana.Game();
  EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Vespermoor Online"));
  EXPECT_EQ(juego.Estado, EstadoInicio);
  EXPECT_TRUE(Exists("Lenguajes/Espa\xC3\xB1ol.lng"));  // the game's own start-up ran
  ASSERT_NE(ventana.Notices(), nullptr);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    EXPECT_NE(w->objectName(), QStringLiteral("F_Inicio")) << "the splash outlives the start-up";
  }

  ASSERT_TRUE(Esperar([&] { return juego.Estado == EstadoMenu; }));
  // The first tick waits for the start-up's 1000 ms; the menu then runs at the configured pace.
  EXPECT_GE(reloj_.Now(), 1000u);
  EXPECT_EQ(juego.TimerInterval, 15);
  EXPECT_TRUE(ventana.isFullScreen());  // the default of a first start
  EXPECT_TRUE(ventana.Vista()->isVisible());
  EXPECT_EQ(ventana.cursor().shape(), Qt::BlankCursor);
  EXPECT_EQ(ventana.Vista()->cursor().shape(), Qt::BlankCursor);
  // The offscreen display is larger than 720x480: wide mode.
  EXPECT_EQ(juego.Screen.Width(), 720);

  // The menu writes the game's name in the middle of the black surface.
  const std::uint32_t enMenu = reloj_.Now();
  ASSERT_TRUE(Esperar([&] { return reloj_.Now() > enMenu + 100; }));
  const QImage cuadro = juego.Screen.AsQImage().copy();
  int claros = 0;
  for (int y = 120; y < 300; ++y)
    for (int x = 0; x < cuadro.width(); ++x) claros += qGray(cuadro.pixel(x, y)) > 128;
  EXPECT_GT(claros, 200);
  EXPECT_EQ(qGray(cuadro.pixel(2, 2)), 0);
}

TEST_F(VentanaPrincipal, MissingOrUnreadableLogoEndsTheStartUpWithItsErrorBox) {
  struct Caso {
    const char* nombre;
    const char* ini;      // the main INI
    const char* fichero;  // written into Graficos as the logo; null: none
    const char* error;
  };
  const Caso casos[] = {
      {"missing", "[Graficos]\r\nLogo=Otro.bmp\r\n", nullptr,
       "File not found ..\\Graficos\\Otro.bmp"},
      {"unreadable", "", "Logo.bmp", "File not found ..\\Graficos\\Logo.bmp"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EscribirIni(c.ini);
    if (c.fichero != nullptr) carpeta_.Write(std::string("Graficos/") + c.fichero, "BM no picture");
    fs::remove_all(carpeta_.Ruta("Lenguajes"));

    QString texto;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texto = caja->text();
        caja->accept();
      }
    });
    vigia.start(5);
    TF_Principal ventana(carpeta_.Ruta(""), nullptr, 1, reloj_.Pace());
    EXPECT_FALSE(ventana.FormCreate());
    EXPECT_EQ(texto, QString::fromLatin1(c.error));
    // Nothing after the splash ran: no message window, no language file, no timer.
    EXPECT_EQ(ventana.Notices(), nullptr);
    EXPECT_FALSE(Exists("Lenguajes"));
    EXPECT_EQ(ventana.Game().Estado, EstadoInicio);
    EXPECT_FALSE(ventana.Game().TimerActive);
  }
}

TEST_F(VentanaPrincipal, FirstStartWritesTheConfigurationAtExitSoTheNextIsNoFirstStart) {
  ASSERT_FALSE(Exists(kMainIniName));
  {
    TF_Principal& ventana = ArrancarHastaMenu();
    EXPECT_TRUE(ventana.Game().FirstStart);
    guion_.AddAnswer(1);
    EXPECT_TRUE(ventana.close());
  }
  IniFile ini(carpeta_.Ruta(kMainIniName));
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Version", "Version", 0), 0.14);
  EXPECT_EQ(ini.ReadString("Version", "SubVersion", ""), "A");
  EXPECT_EQ(ini.ReadBool("Pantalla", "PantallaCompleta", false), true);

  ventana_.reset();
  TF_Principal& otra = Arrancar();
  EXPECT_FALSE(otra.Game().FirstStart);
}

TEST_F(VentanaPrincipal, ExitQuestionAnsweredNoKeepsTheGameAndYesSavesIniAndLog) {
  TF_Principal& ventana = ArrancarHastaMenu();
  Juego& juego = ventana.Game();
  juego.Console().AddLog("primera linea");

  guion_.AddAnswer(2);
  EXPECT_FALSE(ventana.close());
  EXPECT_TRUE(ventana.isVisible());
  ASSERT_EQ(guion_.Mensajes().size(), 1u);
  EXPECT_EQ(guion_.Mensajes()[0], ventana_->Game().Texts.Mensaje(24));
  EXPECT_FALSE(Exists(kMainIniName));
  EXPECT_FALSE(Exists("log.txt"));
  // The game goes on.
  const std::uint32_t antes = reloj_.Now();
  EXPECT_TRUE(Esperar([&] { return reloj_.Now() > antes + 100; }));

  juego.Console().AddLog("una linea");
  guion_.AddAnswer(1);
  EXPECT_TRUE(ventana.close());
  EXPECT_FALSE(ventana.isVisible());
  EXPECT_EQ(guion_.Mensajes().size(), 2u);
  EXPECT_TRUE(Exists(kMainIniName));
  const std::string log = carpeta_.Leer("log.txt");
  // After what the start-up reported: this game folder has no image list.
  EXPECT_EQ(log, "ERROR: Graficos/graficos.dxg\r\nprimera linea\r\nuna linea\r\n");
  EXPECT_TRUE(juego.Console().Log.empty());

  // Once the exit sequence ran, the timer no longer reads the clock.
  const std::uint32_t parado = reloj_.Now();
  QTest::qWait(30);
  EXPECT_EQ(reloj_.Now(), parado);
}

TEST_F(VentanaPrincipal, ExitQuestionIsAskedInTheGamesOwnMessageWindow) {
  TF_Principal& ventana = ArrancarHastaMenu();
  ventana.Game().SetAnswerer(ventana.Notices());
  TF_Mensaje& mensaje = ventana.Notices()->MessageWindow();
  QStringList botones;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (!mensaje.isVisible()) return;
    vigia.stop();
    for (int n = 1; n <= 3; ++n) {
      botones << (mensaje.Button(n)->isHidden() ? QStringLiteral("-") : mensaje.Button(n)->text());
    }
    QTest::keyClick(&mensaje, Qt::Key_Escape);  // the second button: no
  });
  vigia.start(5);
  QTimer::singleShot(5000, &mensaje, [&] { mensaje.done(0); });  // a stuck window ends the test
  EXPECT_FALSE(ventana.close());
  EXPECT_EQ(botones, QStringList({"si", "no", "-"}));
  EXPECT_TRUE(ventana.isVisible());
  EXPECT_FALSE(ventana.Closing());
}

TEST_F(VentanaPrincipal, SecondCloseDuringTheExitSequenceChangesNothing) {
  TF_Principal& ventana = ArrancarHastaMenu();
  bool aceptada = true, iniEscrito = true, cerrando = false;
  // Runs while the exit sequence lets pending events through, before the configuration is
  // written.
  QMetaObject::invokeMethod(
      &ventana,
      [&] {
        QCloseEvent segundo;
        QApplication::sendEvent(&ventana, &segundo);
        aceptada = segundo.isAccepted();
        iniEscrito = Exists(kMainIniName);
        cerrando = ventana.Closing();
      },
      Qt::QueuedConnection);
  guion_.AddAnswer(1);
  EXPECT_TRUE(ventana.close());
  EXPECT_TRUE(cerrando);
  EXPECT_FALSE(aceptada);
  EXPECT_FALSE(iniEscrito) << "the second close ran the exit sequence";
  EXPECT_EQ(guion_.Mensajes().size(), 1u);
  EXPECT_TRUE(Exists(kMainIniName));
}

TEST_F(VentanaPrincipal, TimerTakesTheGamesIntervalAndStopsWhileTheGameSaysSo) {
  TF_Principal& ventana = ArrancarHastaMenu();
  Juego& juego = ventana.Game();
  // 5 ms per clock reading: ticks of exactly the interval.
  const std::uint32_t inicio = reloj_.Now();
  ASSERT_TRUE(Esperar([&] { return reloj_.Now() > inicio + 2100; }));
  EXPECT_EQ(ventana.FrameRate(), 67);  // 1000 / 15

  juego.TimerInterval = 40;
  const std::uint32_t cambio = reloj_.Now();
  ASSERT_TRUE(Esperar([&] { return reloj_.Now() > cambio + 2100; }));
  EXPECT_EQ(ventana.FrameRate(), 25);

  juego.TimerActive = false;
  QTest::qWait(5);
  const std::uint32_t parado = reloj_.Now();
  QTest::qWait(150);
  EXPECT_EQ(reloj_.Now(), parado);

  juego.TimerActive = true;
  EXPECT_TRUE(Esperar([&] { return reloj_.Now() > parado + 100; }));
}

TEST_F(VentanaPrincipal, MenuKeysStartAGameOrAskToLeave) {
  TF_Principal& ventana = ArrancarHastaMenu();
  Juego& juego = ventana.Game();

  guion_.AddAnswer(2);
  Pulsar(ventana, Qt::Key_Escape);
  // The window closes after the tick, asking first.
  ASSERT_TRUE(Esperar([&] { return guion_.Mensajes().size() == 1u; }));
  EXPECT_EQ(guion_.Mensajes()[0], ventana_->Game().Texts.Mensaje(24));
  EXPECT_TRUE(ventana.isVisible());
  EXPECT_EQ(juego.Estado, EstadoMenu);

  Pulsar(ventana, Qt::Key_Return);
  EXPECT_TRUE(Esperar([&] { return juego.Estado == EstadoJugando; }));
}

TEST_F(VentanaPrincipal, TheChatLineTakesTypingWithoutObeyingLetterHotkeysAndSendsOnEnter) {
  TF_Principal& ventana = ArrancarHastaMenu();
  Juego& juego = ventana.Game();
  Pulsar(ventana, Qt::Key_Return);
  ASSERT_TRUE(Esperar([&] { return juego.Estado == EstadoJugando && juego.World().MapaActual(); }));
  ASSERT_TRUE(Esperar([&] { return juego.World().Jugador(1) != nullptr; }));

  Pulsar(ventana, Qt::Key_F9);
  auto* linea = ventana.findChild<QLineEdit*>(QStringLiteral("e_chat"));
  ASSERT_NE(linea, nullptr);
  ASSERT_TRUE(juego.Console().ChatActive);
  EXPECT_TRUE(linea->isVisible());
  // "c" is the chat-view key and "p" the pause key: in the chat line they are letters.
  QTest::keyClicks(linea, "cp hola");
  ASSERT_TRUE(Esperar([&] { return !juego.Keys().Pending(); }));
  EXPECT_EQ(linea->text(), QStringLiteral("cp hola"));
  EXPECT_TRUE(juego.Console().ChatVisible);
  EXPECT_FALSE(juego.Paused);
  juego.Console().LineasConsola.clear();
  QTest::keyClick(linea, Qt::Key_Return);
  ASSERT_TRUE(Esperar([&] { return !juego.Keys().Pending(); }));
  EXPECT_FALSE(juego.Console().ChatActive);
  EXPECT_FALSE(linea->isVisible());
  ASSERT_FALSE(juego.Console().LineasConsola.empty());
  EXPECT_EQ(juego.Console().LineasConsola.back().Texto, "cp hola");
}

TEST_F(VentanaPrincipal, EscWhilePlayingAsksToLeaveRestartOrGoOn) {
  TF_Principal& ventana = ArrancarHastaMenu();
  Juego& juego = ventana.Game();
  Pulsar(ventana, Qt::Key_Return);
  ASSERT_TRUE(Esperar([&] { return juego.Estado == EstadoJugando && juego.World().MapaActual(); }));
  ASSERT_EQ(juego.IndiceFaseActual, 0);

  guion_.AddAnswer(3);  // go on
  Pulsar(ventana, Qt::Key_Escape);
  ASSERT_EQ(guion_.Mensajes().size(), 1u);
  EXPECT_EQ(guion_.Mensajes()[0], ventana_->Game().Texts.Mensaje(94));
  EXPECT_EQ(juego.IndiceFaseActual, 0);
  EXPECT_EQ(juego.Estado, EstadoJugando);

  guion_.AddAnswer(2);  // restart: the stage choice again, the same stage
  Pulsar(ventana, Qt::Key_Escape);
  EXPECT_EQ(juego.IndiceFaseActual, 0);
  EXPECT_EQ(juego.Estado, EstadoJugando);

  guion_.AddAnswer(1);  // leave: back to the menu
  Pulsar(ventana, Qt::Key_Escape);
  EXPECT_TRUE(Esperar([&] { return juego.Estado == EstadoMenu; }));
  EXPECT_EQ(juego.World().MapaActual(), nullptr);
}

TEST_F(VentanaPrincipal, AZoomedInSurfaceIsStretchedOverTheWholeWindow) {
  EscribirIni(
      "[Pantalla]\r\nPantallaCompleta=0\r\nPanoramico=0\r\nZoom=2\r\n"
      "[Version]\r\nVersion=0.14\r\n");
  TF_Principal& ventana = ArrancarHastaMenu();
  Juego& juego = ventana.Game();
  Pulsar(ventana, Qt::Key_Return);
  ASSERT_TRUE(Esperar([&] { return juego.Estado == EstadoJugando && juego.World().MapaActual(); }));
  // The camera shows a quarter of the stage's area at twice the size.
  ASSERT_TRUE(Esperar([&] { return juego.Screen.Width() == 320; }));
  EXPECT_EQ(juego.Screen.Height(), 240);
  EXPECT_EQ(ventana.size(), QSize(640, 480));
  EXPECT_EQ(ventana.Vista()->TargetRect(), ventana.Vista()->rect());
  EXPECT_EQ(ventana.Vista()->ToSurface(QPoint(639, 479)), QPoint(319, 239));
}

TEST_F(VentanaPrincipal, WindowedModeTakesTheSurfaceSizeAndDoubleClickGoesFullScreen) {
  struct Caso {
    const char* panoramico;
    int ancho;
  };
  const Caso casos[] = {{"0", 640}, {"1", 720}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.panoramico);
    EscribirIni(std::string("[Pantalla]\r\nPantallaCompleta=0\r\nPanoramico=") + c.panoramico +
                "\r\n[Version]\r\nVersion=0.14\r\n");
    TF_Principal& ventana = ArrancarHastaMenu();
    EXPECT_FALSE(ventana.isFullScreen());
    EXPECT_EQ(ventana.size(), QSize(c.ancho, 480));
    EXPECT_EQ(ventana.Vista()->TargetRect(), QRect(0, 0, c.ancho, 480));

    QTest::mouseDClick(ventana.Vista(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(ventana.isFullScreen());
    EXPECT_TRUE(ventana.Game().Config.Pantalla.PantallaCompleta);
    ventana_.reset();
  }
}

}  // namespace
}  // namespace vm
