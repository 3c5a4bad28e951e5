// The fonts the game ships in `Fonts`, made available to this run, and a stand-in for a family
// the skin and the texts ask for when the system lacks it.
#pragma once

#include <QString>
#include <string>

namespace vm {

// Registers every `*.ttf` file (any letter case) of the program's `Fonts` folder for this run;
// a file that is no font is skipped. The number of files registered.
int RegisterFonts(const std::string& programFolder);

// When no font of `family` exists, texts asking for it get `substitute`; true when the stand-in
// was put in place.
bool SubstituteIfMissing(const QString& family, const QString& substitute);

}  // namespace vm
