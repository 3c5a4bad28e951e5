// The game's answerer: its own message window (made once and reused) and a wait window made
// for each wait, both centred on the main window.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/Notifier.h"

class QWidget;

namespace vm {

class TF_Espera;
class TF_Mensaje;

class WindowNotifier : public Notifier {
 public:
  explicit WindowNotifier(QWidget* principal = nullptr);
  ~WindowNotifier() override;

  std::uint16_t Mensaje(const std::string& texto, const std::string& boton1,
                        const std::string& boton2, const std::string& boton3) override;
  void MostrarEspera(const std::string& texto) override;
  void OcultarEspera() override;

  // The main INI's `VTransparentes`: both windows 85 % opaque. The setting is read each time a
  // window shows, so a change made in the options holds at once.
  void SetTranslucentWindows(bool transparentes) {
    translucent_ = [transparentes] { return transparentes; };
  }
  void FollowTranslucency(std::function<bool()> transparentes) {
    translucent_ = std::move(transparentes);
  }
  // The character set of the language in use, read at each message and wait.
  void FollowCharset(std::function<int()> charset) { charset_ = std::move(charset); }
  // Plays the menu sound a message button asks for.
  void SetSound(std::function<void(const std::string&)> sonido);
  // Runs after each message, so the main window can swallow the press that closed it.
  void SetAfterMessage(std::function<void()> afterMessage) {
    afterMessage_ = std::move(afterMessage);
  }

  // When the game becomes the active application: the message window to the front when shown,
  // else the wait window when shown. True when one was brought forward.
  bool BringToFront();

  TF_Mensaje& MessageWindow() { return *message_; }
  // The wait window shown now, or null.
  TF_Espera* WaitWindow() { return wait_.get(); }

 private:
  QWidget* principal_;
  std::unique_ptr<TF_Mensaje> message_;
  std::unique_ptr<TF_Espera> wait_;
  std::function<bool()> translucent_ = [] { return false; };
  std::function<int()> charset_ = [] { return 1; };
  std::function<void()> afterMessage_;
};

}  // namespace vm
