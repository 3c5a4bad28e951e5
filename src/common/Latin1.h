// The game's texts are 8-bit strings in the Western Windows code page (Latin-1 with printable
// characters in 0x80..0x9F). These helpers change their letter case and convert them to and from
// UTF-8, the encoding of file names on disk and of the windows' texts.
#pragma once

#include <string>
#include <string_view>

namespace vm {

// Upper and lower case of every letter of the code page (n-tilde, accented vowels, ...).
char UpperLatin1Char(char c);
char LowerLatin1Char(char c);
std::string UpperLatin1(std::string_view texto);
std::string LowerLatin1(std::string_view texto);

// Case-insensitive equality under the code page's letter case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

std::string Latin1AUtf8(std::string_view texto);
// Characters the code page lacks, and bytes that are not UTF-8, become '?'.
std::string Utf8ALatin1(std::string_view texto);

}  // namespace vm
