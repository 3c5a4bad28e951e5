// TF_Inicio: the splash shown while the game starts. The window is the logo picture's size and
// shaped like the logo: every pixel of the picture's background colour (that of its top-left
// pixel) is cut out of the window.
#pragma once

#include <QImage>
#include <QRegion>
#include <optional>
#include <string>

#include "view/SmallWindow.h"

namespace vm {

class IniFile;

// The logo's file name in `Graficos`: main INI key `Graficos`/`Logo`, "Logo.bmp" by default.
std::string LogoName(const IniFile& ini);
// The error text shown when the logo cannot be found or read; the game then ends.
std::string LogoNotFoundText(const std::string& nombre);
// The logo's path (UTF-8) in the `Graficos` folder of `gameFolder`, found whatever the letter
// case of its names; nothing when it does not exist.
std::optional<std::string> LogoPath(const std::string& gameFolder, const std::string& nombre);

// The pixels of `logo` whose colour differs from its top-left pixel's; empty for an empty
// picture.
QRegion LogoRegion(const QImage& logo);

class TF_Inicio : public SmallWindow {
  Q_OBJECT

 public:
  explicit TF_Inicio(QWidget* parent = nullptr);

  // Reads the picture at `pathUtf8` into the window; false when it cannot be read.
  bool LoadLogo(const std::string& pathUtf8);
  // Takes `logo` as the window's picture, size and shape.
  void SetLogo(const QImage& logo);
  const QImage& Logo() const { return i_logo_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage i_logo_;
};

}  // namespace vm
