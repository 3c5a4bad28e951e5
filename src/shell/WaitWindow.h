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
  static constexpr int kMargen = 20;
  static constexpr int kAnchoMinimoTexto = 250;
  static constexpr int kAnchoMaximoTexto = 580;
  static constexpr int kAltoSinTexto = 64;

  explicit TF_Espera(QWidget* parent = nullptr);

  // Sets the text (in the character set `charset`) and sizes the window for it.
  void PonerTexto(const std::string& texto, int charset = 1);
  QLabel* Texto() const { return l_Texto; }

  // Only the owner lets the window close, just before freeing it.
  void PermitirCerrar() { puedeCerrarse_ = true; }
  bool PuedeCerrarse() const { return puedeCerrarse_; }

 public slots:
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* l_Texto;
  bool puedeCerrarse_ = false;
};

}  // namespace vm
