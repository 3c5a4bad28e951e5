// The splash: its picture, its shape cut along the picture's background colour, and where the
// logo is found.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "common/IniFile.h"
#include "shell/SplashWindow.h"

namespace vm {
namespace {

// A 5 x 4 logo: a white background and a red L-shaped mark; one near-white pixel must stay.
QImage LogoDePrueba() {
  QImage logo(5, 4, QImage::Format_RGB32);
  logo.fill(Qt::white);
  logo.setPixelColor(1, 1, Qt::red);
  logo.setPixelColor(1, 2, Qt::red);
  logo.setPixelColor(2, 2, Qt::red);
  logo.setPixelColor(4, 3, QColor(254, 255, 255));
  return logo;
}

TEST(SplashWindow, RegionHoldsOnlyThePixelsUnlikeTheTopLeftOne) {
  const QRegion region = LogoRegion(LogoDePrueba());
  const QPoint dentro[] = {{1, 1}, {1, 2}, {2, 2}, {4, 3}};
  int pixeles = 0;
  for (const QRect& r : region) pixeles += r.width() * r.height();
  EXPECT_EQ(pixeles, 4);
  for (const QPoint& p : dentro) EXPECT_TRUE(region.contains(p)) << p.x() << "," << p.y();
  EXPECT_FALSE(region.contains(QPoint(0, 0)));
  EXPECT_FALSE(region.contains(QPoint(2, 1)));
}

TEST(SplashWindow, BackgroundIsWhateverColourTheTopLeftPixelHas) {
  QImage logo(3, 3, QImage::Format_ARGB32);
  logo.fill(QColor(0, 0, 255));
  logo.setPixelColor(1, 1, Qt::white);  // white is the mark here, not the background
  const QRegion region = LogoRegion(logo);
  EXPECT_EQ(region, QRegion(1, 1, 1, 1));
  EXPECT_TRUE(LogoRegion(QImage()).isEmpty());
}

TEST(SplashWindow, TakesThePicturesSizeAndShape) {
  TF_Inicio ventana;
  ventana.SetLogo(LogoDePrueba());
  EXPECT_EQ(ventana.size(), QSize(5, 4));
  EXPECT_EQ(ventana.mask(), LogoRegion(LogoDePrueba()));
}

TEST(SplashWindow, LogoIsFoundWhateverTheCaseAndAMissingOneIsReported) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  ASSERT_TRUE(QDir(carpeta.path()).mkpath("graficos"));
  ASSERT_TRUE(LogoDePrueba().save(carpeta.filePath("graficos/logo.bmp"), "BMP"));
  const std::string juego = carpeta.path().toStdString();

  IniFile ini(juego + "/Vespermoor.ini");
  const std::string nombre = LogoName(ini);
  EXPECT_EQ(nombre, "Logo.bmp");
  const auto ruta = LogoPath(juego, nombre);
  ASSERT_TRUE(ruta.has_value());
  TF_Inicio ventana;
  ASSERT_TRUE(ventana.LoadLogo(*ruta));
  EXPECT_EQ(ventana.size(), QSize(5, 4));
  EXPECT_EQ(ventana.mask(), LogoRegion(LogoDePrueba()));

  EXPECT_FALSE(LogoPath(juego, "Otro.bmp").has_value());
  EXPECT_EQ(LogoNotFoundText("Otro.bmp"), "File not found ..\\Graficos\\Otro.bmp");
  EXPECT_FALSE(ventana.LoadLogo(juego + "/graficos/logo.bmp.missing"));
  EXPECT_EQ(ventana.size(), QSize(5, 4));  // a failed load keeps the picture it had
}

}  // namespace
}  // namespace vm
