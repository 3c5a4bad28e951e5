#include "editor/EditorRules.h"

#include <algorithm>
#include <cmath>

#include "stage/TMapa.h"

namespace vm {

int SnapToGrid(double p, int grid, int offset) {
  const int g = std::max(1, grid);
  const auto redondeado = static_cast<std::int64_t>(std::llround(p));
  // C++ integer division truncates towards zero, as the rule asks.
  return static_cast<int>(offset + ((redondeado - offset) / g) * g);
}

int ClampGrid(int grid) { return std::clamp(grid, 1, 512); }

int ClampGridOffset(int offset, int grid) { return std::clamp(offset, 0, grid); }

double ZoomIn(double escala) { return escala > 0.3 ? escala - 0.1 : escala; }

double ZoomOut(double escala) { return escala < 1.6 ? escala + 0.1 : escala; }

std::string ZoomText(double escala) {
  return std::to_string(static_cast<long long>(std::llround(100.0 / escala))) + "%";
}

Pixel BlinkColour(int contador) {
  static constexpr Pixel kColores[] = {Rgb(255, 255, 255), Rgb(255, 255, 0), Rgb(0, 0, 255),
                                       Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(0, 255, 0),
                                       Rgb(0, 0, 0)};
  const int c = ((contador % kBlinkCycle) + kBlinkCycle) % kBlinkCycle;
  return kColores[c / 200];
}

int PickNext(const std::vector<int>& candidatos, std::vector<int>& pulsados) {
  if (candidatos.empty()) {
    pulsados.clear();
    return -1;
  }
  for (int c : candidatos) {
    if (std::find(pulsados.begin(), pulsados.end(), c) == pulsados.end()) {
      pulsados.push_back(c);
      return c;
    }
  }
  // Every one was picked here: start the round again with the first.
  pulsados.assign(1, candidatos.front());
  return candidatos.front();
}

std::string NewStageName(const std::string& tecleado) {
  std::string nombre;
  for (char c : tecleado) {
    if (c != ' ' && c != '\t') nombre += c;
  }
  if (nombre.empty() || nombre == "." || nombre == "..") return "";
  for (unsigned char c : nombre) {
    if (c < 32 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
        c == '<' || c == '>' || c == '|' || c == 127)
      return "";
  }
  return nombre;
}

EntryArea NewEntryArea(const std::string& tipoJuego, std::int32_t x, std::int32_t y, int ancho,
                       int alto) {
  if (tipoJuego == kOrvantaKind) {
    return {std::max(0, x - 800), x + ancho + 80, std::max(0, y - 520), y + alto + 40};
  }
  return {std::max(0, x - 660), x + 660, std::max(0, y - 500), y + 500};
}

bool AutosaveDue(const AutosaveTiming& t, bool cambios, std::int64_t ahora,
                 std::int64_t ultimaEdicion, std::int64_t ultimaCopia) {
  return t.Enabled && cambios && ahora - ultimaEdicion >= t.IdleMs &&
         ahora - ultimaCopia >= t.IntervalMs;
}

}  // namespace vm
