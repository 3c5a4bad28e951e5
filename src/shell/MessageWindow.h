// TF_Mensaje: the game's own message box. Created once, hidden and reused; up to three buttons,
// an empty caption hides its button, and the window grows with its text.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "view/SmallWindow.h"

class QFrame;

namespace vm {

class TF_Mensaje : public SmallWindow {
  Q_OBJECT

 public:
  static constexpr int kButtonWidth = 140;
  static constexpr int kButtonHeight = 29;
  static constexpr int kMargin = 20;
  static constexpr int kWidthPerButton = 160;  // a button and the gap after it
  static constexpr int kMinTextWidth = 300;
  static constexpr int kMaxTextWidth = 600;
  static constexpr int kHeightWithoutText = 90;
  static constexpr int kColorPanel = 34;  // red, green and blue of a button's panel

  explicit TF_Mensaje(QWidget* parent = nullptr);

  // Sets the text and the buttons and sizes the window for them, without showing it. The texts
  // are in the character set `charset` (the language's `CharSet` code).
  void Prepare(const std::string& texto, const std::string& boton1, const std::string& boton2,
               const std::string& boton3, int charset = 1);
  // Shows the window modally; the button pressed, or the last one pressed when the window was
  // closed without a button.
  std::uint16_t Show();

  std::uint16_t PressedButton() const { return pressed_; }
  // Called with "MenuAceptar" or "MenuCancelar" when a button is pressed.
  void SetSound(std::function<void(const std::string&)> sonido) { sound_ = std::move(sonido); }

  QLabel* Texto() const { return l_Texto; }
  // Button 1..3 and the panel under it.
  QPushButton* Button(int n) const { return sb_Botones[n - 1]; }
  QFrame* Panel(int n) const { return s_Botones[n - 1]; }

  // Presses button `n` as its click does.
  void Pulsar(std::uint16_t n);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool Visible(int n) const { return !sb_Botones[n - 1]->isHidden(); }
  void PlaceButtons();

  QLabel* l_Texto;
  std::array<QPushButton*, 3> sb_Botones{};
  std::array<QFrame*, 3> s_Botones{};
  std::uint16_t pressed_ = 1;
  std::function<void(const std::string&)> sound_;
};

}  // namespace vm
