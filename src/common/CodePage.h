// A language file's texts are bytes in the code page its character set names (Russian texts in
// the Cyrillic Windows code page, Japanese in Shift-JIS, ...). The windows and the fonts that
// draw those texts read them through this conversion.
#pragma once

#include <string>
#include <string_view>

namespace vm {

// The texts `texto`, stored in the code page of the character-set code `charset` (the font
// character-set codes: 0 ANSI, 1 DEFAULT, 204 RUSSIAN, 128 SHIFTJIS, ...), as UTF-8. The Western
// sets (0, 1, 2 and unknown codes) read as the game's own code page. A byte sequence the code page
// does not hold becomes U+FFFD and the rest still converts.
std::string CodePageAUtf8(std::string_view texto, int charset);

}  // namespace vm
