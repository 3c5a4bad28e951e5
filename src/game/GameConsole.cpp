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

std::string PrefijoConsola(const std::string& nombre) { return nombre + ": "; }

}  // namespace

std::string ConsoleLine::Mostrado() const {
  const std::string prefijo = PrefijoConsola(Nombre);
  return (Continuacion ? std::string(prefijo.size(), ' ') : prefijo) + Texto;
}

void GameConsole::AnyadirLineaConsola(const std::string& nombre, const std::string& texto) {
  AnyadirLog(nombre + ": " + texto);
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
  PartirLineaConsola(nombre, texto, surface_.Width(), LineasConsola);
}

void PartirLineaConsola(const std::string& nombre, const std::string& texto, int anchoSuperficie,
                        std::vector<ConsoleLine>& consola) {
  const int prefijo = static_cast<int>(PrefijoConsola(nombre).size());
  const int ancho =
      std::max(1, static_cast<int>(std::lround((anchoSuperficie - 50) / 8.0)) - prefijo);
  const auto cabe = static_cast<std::size_t>(ancho);
  std::string resto = texto;
  bool continuacion = false;
  do {
    // A line breaks at the last blank that fits; only a word longer than a line is cut.
    std::size_t corte = resto.size();
    if (resto.size() > cabe) {
      const std::size_t blanco = resto.rfind(' ', cabe);
      corte = blanco != std::string::npos && blanco > 0 ? blanco : cabe;
    }
    const std::string trozo = Recortar(resto.substr(0, corte), " ");
    resto = Recortar(resto.substr(corte), " ");
    if (!trozo.empty() || !continuacion) {
      consola.push_back({nombre, trozo, continuacion, continuacion ? std::string() : texto});
    }
    continuacion = true;
  } while (!resto.empty());
}

void GameConsole::RecomponerConsola() {
  std::vector<ConsoleLine> nueva;
  for (std::size_t i = 0; i < LineasConsola.size(); ++i) {
    const ConsoleLine& linea = LineasConsola[i];
    // The head of a group whose first line has already gone stays as it was wrapped.
    if (linea.Continuacion) {
      nueva.push_back(linea);
      continue;
    }
    PartirLineaConsola(linea.Nombre, linea.Entero, surface_.Width(), nueva);
    while (i + 1 < LineasConsola.size() && LineasConsola[i + 1].Continuacion) ++i;
  }
  LineasConsola = std::move(nueva);
}

void GameConsole::ToggleChatView(const std::string& avisoOculto, const std::string& avisoVisible) {
  if (ChatVisible) {
    LineasConsola.clear();
    AnyadirLineaConsola("CPU", avisoOculto);
    ChatVisible = false;
  } else {
    ChatVisible = true;
    AnyadirLineaConsola("CPU", avisoVisible);
  }
}

}  // namespace vm
