#include "SimOptions.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace vm::sim {

const char* const kUso =
    "usage: vespermoor-sim --stage <id> [options]\n"
    "  --game <folder>     game folder (default: the program's own folder)\n"
    "  --stage <id>        stage folder under Mapas, any letter case\n"
    "  --ticks N           ticks to run after the stage loads (default 1)\n"
    "  --ms M              length of every tick in ms, 1..200 (default 15)\n"
    "  --seed S            seed of the game's generator (default 1)\n"
    "  --view X,Y          top-left corner of the view in stage coordinates\n"
    "  --render <dir>      write frames as PNG into <dir> (created when missing)\n"
    "  --every K           with --render: every K-th tick and the last one (default 1)\n"
    "  --answer B1,B2,...  buttons (1..3) answering the game's messages in order\n"
    "                      (default: the button Enter would press)\n"
    "  --help              this text\n";

namespace {

// The whole text as an integer within [minimo, maximo].
template <class T>
std::optional<T> Entero(std::string_view texto, T minimo, T maximo) {
  T valor{};
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (error != std::errc() || fin != texto.data() + texto.size()) return std::nullopt;
  if (valor < minimo || valor > maximo) return std::nullopt;
  return valor;
}

// Comma-separated pieces; an empty piece is kept so that "1,,2" can be refused.
std::vector<std::string_view> Trozos(std::string_view texto) {
  std::vector<std::string_view> trozos;
  for (std::size_t inicio = 0;;) {
    const std::size_t coma = texto.find(',', inicio);
    trozos.push_back(texto.substr(inicio, coma == std::string_view::npos ? coma : coma - inicio));
    if (coma == std::string_view::npos) return trozos;
    inicio = coma + 1;
  }
}

constexpr long kMaxTicks = 100'000'000;
constexpr std::int32_t kMaxCoordenada = 1'000'000'000;

}  // namespace

std::optional<SimOptions> LeerOpciones(const std::vector<std::string>& argumentos) {
  SimOptions o;
  bool conCada = false;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    if (a == "--help") {
      o.Ayuda = true;
      continue;
    }
    if (i + 1 >= argumentos.size()) return std::nullopt;
    const std::string& valor = argumentos[++i];
    if (a == "--game") {
      if (valor.empty()) return std::nullopt;
      o.CarpetaJuego = valor;
    } else if (a == "--stage") {
      if (valor.empty()) return std::nullopt;
      o.Fase = valor;
    } else if (a == "--ticks") {
      const auto n = Entero<long>(valor, 0, kMaxTicks);
      if (!n) return std::nullopt;
      o.Ticks = *n;
    } else if (a == "--ms") {
      const auto n = Entero<int>(valor, 1, 200);
      if (!n) return std::nullopt;
      o.Ms = *n;
    } else if (a == "--seed") {
      const auto n = Entero<std::uint64_t>(valor, 0, std::numeric_limits<std::uint64_t>::max());
      if (!n) return std::nullopt;
      o.Semilla = *n;
    } else if (a == "--view") {
      const auto trozos = Trozos(valor);
      if (trozos.size() != 2) return std::nullopt;
      const auto x = Entero<std::int32_t>(trozos[0], -kMaxCoordenada, kMaxCoordenada);
      const auto y = Entero<std::int32_t>(trozos[1], -kMaxCoordenada, kMaxCoordenada);
      if (!x || !y) return std::nullopt;
      o.ConVista = true;
      o.VistaX = *x;
      o.VistaY = *y;
    } else if (a == "--render") {
      if (valor.empty()) return std::nullopt;
      o.CarpetaCuadros = valor;
    } else if (a == "--every") {
      const auto n = Entero<long>(valor, 1, kMaxTicks);
      if (!n) return std::nullopt;
      o.Cada = *n;
      conCada = true;
    } else if (a == "--answer") {
      o.Respuestas.clear();
      for (const std::string_view trozo : Trozos(valor)) {
        const auto boton = Entero<std::uint16_t>(trozo, 1, 3);
        if (!boton) return std::nullopt;
        o.Respuestas.push_back(*boton);
      }
    } else {
      return std::nullopt;
    }
  }
  if (o.Ayuda) return o;
  if (o.Fase.empty()) return std::nullopt;
  if (conCada && o.CarpetaCuadros.empty()) return std::nullopt;
  return o;
}

}  // namespace vm::sim
