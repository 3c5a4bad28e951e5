// The field reader both stage line files share: 8-bit text, one record per line, every field
// followed by a comma, numbers as the INI files write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vm {

// Stage line files are written with CRLF.
inline constexpr std::string_view kLineEnd = "\r\n";

// The lines of a file read whole: LF or CRLF ends a line; a final line without an end counts,
// the empty piece after the last end does not.
std::vector<std::string_view> SplitLines(std::string_view contenido);

// True when the line holds nothing but blanks and control bytes.
bool IsBlankLine(std::string_view linea);

// The fields of one line, read in order. A field is the text up to the next comma; text after
// the last comma is not a field, so reading it fails.
class LineFields {
 public:
  // A trailing CR (a line of a CRLF file split on LF) is not part of the line.
  explicit LineFields(std::string_view linea);

  // True while text other than blanks is left after the fields read so far: the optional fields
  // at the end of a line are read while this holds.
  bool QuedaTexto() const;

  // Verbatim bytes of the next field.
  std::optional<std::string_view> Texto();
  // The next field as a 32-bit integer; a number that does not fit fails.
  std::optional<std::int32_t> Entero();
  // The next field read as a 32-bit integer, keeping its low 16 bits (70000 gives 4464).
  std::optional<std::int16_t> Entero16();

 private:
  std::string_view resto_;
};

}  // namespace vm
