/*
 * Finds, loads and shapes the start-up logo. The INI names the file and the path is looked up
 * under Graficos. SetLogo then copies the picture, fixes the window to its size, masks it to the
 * logo's non-background pixels and repaints.
 */
#include "shell/SplashWindow.h"

#include <QBitmap>
#include <QPainter>
#include <QString>

#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"

namespace vm {

std::string LogoName(const IniFile& ini) { return ini.ReadString("Graficos", "Logo", "Logo.bmp"); }

std::string LogoNotFoundText(const std::string& nombre) {
  return "File not found ..\\Graficos\\" + nombre;
}

std::optional<std::string> LogoPath(const std::string& gameFolder, const std::string& nombre) {
  return FindPath(gameFolder, "Graficos/" + Latin1AUtf8(nombre));
}

QRegion LogoRegion(const QImage& logo) {
  if (logo.isNull()) return {};
  const QImage rgb = logo.convertToFormat(QImage::Format_RGB32);
  // Every pixel of the background colour is cut out; the region keeps the rest.
  const QImage mascara = rgb.createMaskFromColor(rgb.pixel(0, 0), Qt::MaskInColor);
  return QRegion(QBitmap::fromImage(mascara));
}

TF_Inicio::TF_Inicio(QWidget* parent) : SmallWindow(parent) {
  setObjectName(QStringLiteral("F_Inicio"));
}

bool TF_Inicio::LoadLogo(const std::string& pathUtf8) {
  QImage logo;
  // A load that fails leaves the window's picture, size and mask as they were.
  if (!logo.load(QString::fromStdString(pathUtf8)) || logo.isNull()) return false;
  SetLogo(logo);
  return true;
}

void TF_Inicio::SetLogo(const QImage& logo) {
  i_logo_ = logo;
  // The size must match the picture, because the mask region is in picture coordinates starting at
  // (0,0).
  setFixedSize(logo.size());
  setMask(LogoRegion(logo));
  update();
}

void TF_Inicio::paintEvent(QPaintEvent* event) {
  SmallWindow::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(0, 0, i_logo_);
}

}  // namespace vm
