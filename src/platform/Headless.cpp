/*
 * Chooses Qt's offscreen platform and, when no runtime folder is set, makes one per user id under
 * the temp folder with owner-only rights; a mkdir failure, such as the folder already existing, is
 * ignored.
 */
#include "platform/Headless.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

namespace vm {

void PrepareWithoutWindow() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QByteArray carpeta =
        (QDir::tempPath() + "/vespermoor-runtime-" + QString::number(::getuid())).toLocal8Bit();
    ::mkdir(carpeta.constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", carpeta);
  }
}

}  // namespace vm
