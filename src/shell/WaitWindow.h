// TF_Espera: the wait window, made for one wait and freed when it ends. It cannot be closed
// by the player and comes back to the front whenever it loses the focus.
#pragma once

#include <QLabel>
#include <string>

#include "view/SmallWindow.h"

namespace vm {

class TF_Espera : public SmallWindow {
  Q_OBJECT

 public:
  static constexpr int kMargin = 20;
  static constexpr int kMinTextWidth = 250;
  static constexpr int kMaxTextWidth = 580;
  static constexpr int kHeightWithoutText = 64;

  explicit TF_Espera(QWidget* parent = nullptr);

  // Sets the text (in the character set `charset`) and sizes the window for it.
  void SetText(const std::string& texto, int charset = 1);
  QLabel* Texto() const { return l_Texto; }

  // Only the owner lets the window close, just before freeing it.
  void AllowClose() { canClose_ = true; }
  bool CanClose() const { return canClose_; }

 public slots:
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* l_Texto;
  bool canClose_ = false;
};

}  // namespace vm
