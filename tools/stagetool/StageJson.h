// What stagetool prints about a loaded stage, as JSON (texts converted to UTF-8).
#pragma once

#include <nlohmann/json.hpp>

#include "stage/TMapa.h"

namespace vm {

using Json = nlohmann::ordered_json;

Json ResumenFase(const TMapa& mapa);
Json EventoJson(const TEvento& evento, const char* lista);

}  // namespace vm
