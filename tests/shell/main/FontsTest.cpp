// The fonts shipped in `Fonts` and the stand-in for a family the system lacks.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <filesystem>

#include "../../support/TempFolder.h"
#include "shell/Fonts.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

TEST(Fuentes, EveryTtfOfTheFontsFolderIsRegisteredWhateverItsCase) {
  test::TempFolder carpeta;
  fs::create_directories(carpeta / "fonts/carpeta.ttf");  // a folder is no font
  fs::copy_file(std::string(kDejaVu) + "DejaVuSans.ttf", carpeta / "fonts/DejaVuSans.ttf");
  fs::copy_file(std::string(kDejaVu) + "DejaVuSansMono.ttf", carpeta / "fonts/MONO.TTF");
  fs::copy_file(std::string(kDejaVu) + "DejaVuSerif.ttf", carpeta / "fonts/serif.ttf.bak");
  carpeta.Write("fonts/rota.ttf", "no es una fuente");  // skipped, the others still count

  EXPECT_EQ(RegisterFonts(carpeta.Path()), 2);
  // Their files go with the folder: later tests must not find these families.
  QFontDatabase::removeAllApplicationFonts();
}

TEST(Fuentes, NoFontsFolderRegistersNothing) {
  test::TempFolder carpeta;
  EXPECT_EQ(RegisterFonts(carpeta.Path()), 0);
}

TEST(Fuentes, AMissingFamilyIsDrawnWithItsStandIn) {
  const QString ausente = QStringLiteral("Vespermoor Familia Ausente");
  ASSERT_TRUE(SubstituteIfMissing(ausente, QStringLiteral("DejaVu Sans")));
  EXPECT_EQ(QFont::substitute(ausente).toLower(), QStringLiteral("dejavu sans"));
  EXPECT_EQ(QFontInfo(QFont(ausente)).family(), QStringLiteral("DejaVu Sans"));

  // A family the system has keeps its own font.
  EXPECT_FALSE(
      SubstituteIfMissing(QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Serif")));
  EXPECT_EQ(QFont::substitute(QStringLiteral("DejaVu Sans Mono")).toLower(),
            QStringLiteral("dejavu sans mono"));
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("DejaVu Sans Mono"))).family(),
            QStringLiteral("DejaVu Sans Mono"));
}

TEST(Fuentes, VerdanaAlwaysComesOutAsAFontTheSystemHas) {
  SubstituteIfMissing(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
  const QString familia = QFontInfo(QFont(QStringLiteral("Verdana"))).family();
  EXPECT_TRUE(familia == QStringLiteral("Verdana") || familia == QStringLiteral("DejaVu Sans"))
      << familia.toStdString();
}

}  // namespace
}  // namespace vm
