/*
 * Answers messages without windows from a queue of button numbers, falling back to DefaultButton
 * once the queue is empty, and records each message text and whether a wait is currently shown.
 */
#include "game/Notifier.h"

namespace vm {

// For example, a hidden first button (empty text) gives 2, and a first button of "aceptar" gives
// 1.
std::uint16_t DefaultButton(const std::string& boton1) { return boton1.empty() ? 2 : 1; }

// The answers are used in the order given, the first one for the first message.
ScriptedNotifier::ScriptedNotifier(std::vector<std::uint16_t> answers)
    : answers_(answers.begin(), answers.end()) {}

std::uint16_t ScriptedNotifier::Mensaje(const std::string& texto, const std::string& boton1,
                                        const std::string& /*boton2*/,
                                        const std::string& /*boton3*/) {
  OcultarEspera();  // a message always closes the wait first, as the windows do
  messages_.push_back(texto);
  // Once the queue is used up, every further message gets the default button. Queued answers are
  // returned exactly as given, whatever buttons the message showed.
  if (answers_.empty()) return DefaultButton(boton1);
  const std::uint16_t button = answers_.front();
  answers_.pop_front();
  return button;
}

// Replaces any wait shown before, so there is never more than one.
void ScriptedNotifier::MostrarEspera(const std::string& texto) {
  wait_ = texto;
  waiting_ = true;
}

void ScriptedNotifier::OcultarEspera() {
  wait_.clear();
  waiting_ = false;
}

}  // namespace vm
