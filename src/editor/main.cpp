// The editor program: the stage view window, which makes the control panel and reads
// Mapwright.ini beside the program, then the message loop until it closes.
#include <QApplication>
#include <QCoreApplication>

#include "editor/TF_FondoEditor.h"

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Mapwright for Orvanta Online"));
  const std::string carpeta = QCoreApplication::applicationDirPath().toStdString() + "/";
  vm::TF_FondoEditor fondo(carpeta);
  fondo.FormCreate();
  fondo.show();
  return QApplication::exec();
}
