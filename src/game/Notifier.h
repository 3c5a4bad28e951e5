// How the game asks the player something or tells them to wait. Each game is given its answerer
// by its owner: the main window answers through its own small windows (`WindowNotifier`), a
// program without windows from a script.
// Texts are 8-bit strings of the Western code page; an empty button text hides that button.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vm {

class Notifier {
 public:
  virtual ~Notifier() = default;
  // The number (1, 2 or 3) of the button that answered the message.
  virtual std::uint16_t Mensaje(const std::string& texto, const std::string& boton1,
                                const std::string& boton2, const std::string& boton3) = 0;
  // At most one wait is shown; a new one replaces the previous one.
  virtual void MostrarEspera(const std::string& texto) = 0;
  virtual void OcultarEspera() = 0;
};

// The button Enter presses: button 1, or button 2 when button 1 is hidden.
std::uint16_t DefaultButton(const std::string& boton1);

// Answers without windows: the scripted answers in order, then the button Enter would press.
// It records what was asked, for tests and for the simulator's report.
class ScriptedNotifier : public Notifier {
 public:
  ScriptedNotifier() = default;
  explicit ScriptedNotifier(std::vector<std::uint16_t> answers);

  void AddAnswer(std::uint16_t button) { answers_.push_back(button); }

  std::uint16_t Mensaje(const std::string& texto, const std::string& boton1,
                        const std::string& boton2, const std::string& boton3) override;
  void MostrarEspera(const std::string& texto) override;
  void OcultarEspera() override;

  // The texts of the messages asked so far.
  const std::vector<std::string>& Mensajes() const { return messages_; }
  // The text of the wait shown now; empty without one.
  const std::string& CurrentWait() const { return wait_; }
  bool IsWaiting() const { return waiting_; }

 private:
  std::deque<std::uint16_t> answers_;
  std::vector<std::string> messages_;
  std::string wait_;
  bool waiting_ = false;
};

}  // namespace vm
