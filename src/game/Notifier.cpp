#include "game/Notifier.h"

namespace vm {

std::uint16_t DefaultButton(const std::string& boton1) { return boton1.empty() ? 2 : 1; }

ScriptedNotifier::ScriptedNotifier(std::vector<std::uint16_t> respuestas)
    : respuestas_(respuestas.begin(), respuestas.end()) {}

std::uint16_t ScriptedNotifier::Mensaje(const std::string& texto, const std::string& boton1,
                                        const std::string& /*boton2*/,
                                        const std::string& /*boton3*/) {
  OcultarEspera();  // a message always closes the wait first, as the windows do
  mensajes_.push_back(texto);
  if (respuestas_.empty()) return DefaultButton(boton1);
  const std::uint16_t boton = respuestas_.front();
  respuestas_.pop_front();
  return boton;
}

void ScriptedNotifier::MostrarEspera(const std::string& texto) {
  espera_ = texto;
  hayEspera_ = true;
}

void ScriptedNotifier::OcultarEspera() {
  espera_.clear();
  hayEspera_ = false;
}

}  // namespace vm
