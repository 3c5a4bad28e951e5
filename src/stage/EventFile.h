// The stage's event file, eventos.pme, line by line: every line that is not blank is one enemy
// entry or stage event of 24 fields. Fields 12-24 came in later versions and may be missing from
// the end of a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/TEvento.h"

namespace vm {

// One event line as read. Param1 and Param2 have no fixed default: the loader picks one by the
// kind of event when the line did not hold them.
struct EventLine {
  TEvento Evento;
  bool ConParam1 = false;
  bool ConParam2 = false;
};

// Nothing for a blank or malformed line (a field missing among 1-11, a number that is not one or
// does not fit 32 bits, a last field without its comma); the loader skips such lines. Negative
// PosXIni, PosYIni and Cantidad read as 0; PosXFin and PosYFin are raised to their start when
// smaller, defaulted or not.
std::optional<EventLine> ReadEventLine(std::string_view linea);

// The 24 fields, FinNivel as 1 or 0, without a line end.
std::string WriteEventLine(const TEvento& evento);

// The whole file: one line per event, in the order given, each ended by CRLF.
std::string WriteEvents(const std::vector<const TEvento*>& lista);

}  // namespace vm
