#include "view/QtText.h"

namespace vm {

QString ToQt(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) { return text.toLatin1().toStdString(); }

QString ToQtLines(std::string_view text) {
  QString lines = ToQt(text);
  lines.replace(QChar('\r'), QChar('\n'));
  return lines;
}

}  // namespace vm
