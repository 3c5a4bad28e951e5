// Which addresses from outside (a stage's download address, a link from the web service) may be
// handed to the desktop to open: plain web pages only.
#pragma once

#include <string_view>

namespace vm {

// True for an http or https address (the scheme in any letter case) with a host name, and an
// optional port, path, query and fragment, written wholly in printable ASCII: no blanks, no
// control characters, no 8-bit bytes, none of the characters an address must escape, and every
// `%` followed by two hexadecimal digits. The host is a name of letters, digits, hyphens and
// dots (no user name, no bracketed address). Such a text starts with its scheme, so no desktop
// handler can take it for an option, and it reaches the handler as the page it names.
bool IsOpenableWebAddress(std::string_view direccion);

}  // namespace vm
