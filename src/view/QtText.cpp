#include "view/QtText.h"

#include "common/Latin1.h"

namespace vm {

// The 8-bit texts are the Western Windows code page: its bytes 0x80-0x9F are letters and signs
// (the euro, the dashes, the curly quotes), not the control characters of plain Latin-1.
QString ToQt(std::string_view text) { return QString::fromStdString(Latin1AUtf8(text)); }

std::string FromQt(const QString& text) { return Utf8ALatin1(text.toStdString()); }

QString ToQtLines(std::string_view text) {
  QString lines = ToQt(text);
  lines.replace(QChar('\r'), QChar('\n'));
  return lines;
}

}  // namespace vm
