// The editor program: the stage view window, which makes the control panel and reads
// Mapwright.ini (beside the program, or in the user's settings folder once installed), then the
// message loop until it closes.
#include <QApplication>
#include <QCoreApplication>

#include "common/CommandLine.h"
#include "common/GamePaths.h"
#include "editor/TF_FondoEditor.h"

namespace {

constexpr const char* kUsage =
    "usage: mapwright [--help | --version]\n"
    "The stage editor. Beside the game's data in a folder that may be written, it keeps\n"
    "Mapwright.ini, Temp and Recovery there; installed, it keeps Mapwright.ini in\n"
    "$XDG_CONFIG_HOME/vespermoor and recovery copies and the user's stages in\n"
    "$XDG_DATA_HOME/vespermoor (Mapas), where it also saves a shipped stage it opens.\n";

}  // namespace

int main(int argc, char** argv) {
  if (const auto code = vm::AnswerStandardOptions(argc, argv, "mapwright", kUsage)) return *code;
  QApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Mapwright for Orvanta Online"));
  vm::TF_FondoEditor view(
      vm::PathsForProgram(QCoreApplication::applicationDirPath().toStdString()));
  view.FormCreate();
  view.show();
  return QApplication::exec();
}
