// Texts at the window boundary: the program's 8-bit texts (bytes of the Western Windows code
// page) shown in Qt's widgets and read back from them, byte for byte.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vm {

// An 8-bit text as a widget shows it.
QString ToQt(std::string_view text);
// A widget's text as 8-bit bytes; a character the code page lacks becomes '?'.
std::string FromQt(const QString& text);
// A text of the design, whose lines break with a carriage return, as a message box shows it.
QString ToQtLines(std::string_view text);

}  // namespace vm
