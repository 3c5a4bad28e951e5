#include "game/GameConsole.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Latin1.h"
#include "common/MasterKey.h"
#include "common/TextHelpers.h"
#include "game/TSonido.h"
#include "platform/Surface.h"

namespace vm {

namespace {

std::string ConsolePrefix(const std::string& nombre) { return nombre + ": "; }

}  // namespace

std::string ConsoleLine::Shown() const {
  const std::string prefix = ConsolePrefix(Nombre);
  return (Continuation ? std::string(prefix.size(), ' ') : prefix) + Texto;
}

void GameConsole::AnyadirLineaConsola(const std::string& nombre, const std::string& texto) {
  AddLog(nombre + ": " + texto);
  const bool error = EqualIgnoringCase(nombre, "error");
  const bool cpu = EqualIgnoringCase(nombre, "cpu");
  if (error) {
    sound_.ReproducirSonido("Error");
  } else if (!cpu) {
    sound_.ReproducirSonido("Chat");
  }
  // With the chat view off, players' chat is hidden; the game's notices, errors and the holders
  // of the master key still show.
  if (!ChatVisible && !error && !cpu && !CoincideConClave(UpperLatin1(nombre), masterKey_)) {
    return;
  }
  SplitConsoleLine(nombre, texto, surface_.Width(), LineasConsola);
}

void SplitConsoleLine(const std::string& nombre, const std::string& texto, int surfaceWidth,
                      std::vector<ConsoleLine>& console) {
  const int prefix = static_cast<int>(ConsolePrefix(nombre).size());
  const int width = std::max(1, static_cast<int>(std::lround((surfaceWidth - 50) / 8.0)) - prefix);
  const auto cabe = static_cast<std::size_t>(width);
  std::string resto = texto;
  bool continuation = false;
  do {
    // A line breaks at the last blank that fits; only a word longer than a line is cut.
    std::size_t cut = resto.size();
    if (resto.size() > cabe) {
      const std::size_t blank = resto.rfind(' ', cabe);
      cut = blank != std::string::npos && blank > 0 ? blank : cabe;
    }
    const std::string piece = Recortar(resto.substr(0, cut), " ");
    resto = Recortar(resto.substr(cut), " ");
    if (!piece.empty() || !continuation) {
      console.push_back({nombre, piece, continuation, continuation ? std::string() : texto});
    }
    continuation = true;
  } while (!resto.empty());
}

void GameConsole::RebuildConsole() {
  std::vector<ConsoleLine> nueva;
  for (std::size_t i = 0; i < LineasConsola.size(); ++i) {
    const ConsoleLine& line = LineasConsola[i];
    // The head of a group whose first line has already gone stays as it was wrapped.
    if (line.Continuation) {
      nueva.push_back(line);
      continue;
    }
    SplitConsoleLine(line.Nombre, line.Whole, surface_.Width(), nueva);
    while (i + 1 < LineasConsola.size() && LineasConsola[i + 1].Continuation) ++i;
  }
  LineasConsola = std::move(nueva);
}

void GameConsole::ToggleChatView(const std::string& hiddenNotice, const std::string& shownNotice) {
  if (ChatVisible) {
    LineasConsola.clear();
    AnyadirLineaConsola("CPU", hiddenNotice);
    ChatVisible = false;
  } else {
    ChatVisible = true;
    AnyadirLineaConsola("CPU", shownNotice);
  }
}

}  // namespace vm
