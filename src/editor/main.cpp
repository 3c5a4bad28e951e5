// The editor program: the stage view window, which makes the control panel and reads
// Mapwright.ini beside the program, then the message loop until it closes.
#include <QApplication>
#include <QCoreApplication>

#include "editor/TF_FondoEditor.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Mapwright for Orvanta Online"));
  const std::string folder = QCoreApplication::applicationDirPath().toStdString() + "/";
  vm::TF_FondoEditor view(folder);
  view.FormCreate();
  view.show();
  return QApplication::exec();
}
