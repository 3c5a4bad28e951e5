#include "game/menu/StageChooser.h"

#include <cstdio>

#include "common/DesktopDate.h"

namespace vm {

StageChooser::StageChooser(const std::vector<TInfoMapa>& entries, int selection, int jugando,
                           int levelReached)
    : entries_(entries), selection_(selection), playing_(jugando), levelReached_(levelReached) {
  RefrescarSeleccion();
}

void StageChooser::RefrescarSeleccion() {
  const int total = Total();
  // A floor modulo: with few stages one wrap may not be enough, and a selection left outside
  // the catalogue would load whatever entry the window last showed.
  selection_ = total == 0 ? 0 : ((selection_ % total) + total) % total;
  firstOnPage_ = (selection_ / kCells) * kCells;
  for (int n = 0; n < kCells; ++n) {
    Cell& cell = cells_[n];
    cell = Cell{};
    const int e = firstOnPage_ + n;
    if (e >= total) continue;
    const TInfoMapa& entrada = entries_[e];
    cell.Entrada = e;
    if (e == playing_) cell.Marco = Frame::Network;
    if (e == selection_) cell.Marco = Frame::Yellow;
    cell.Locked = levelReached_ < entrada.Nivel;
    cell.Superada = !cell.Locked && entrada.Superada;
  }
}

void StageChooser::Mover(Move direccion) {
  const int total = Total();
  if (total == 0) return;
  switch (direccion) {
    case Move::Left:
      // From the first column to the same row of the previous page.
      selection_ -= selection_ % kColumns == 0 ? 5 : 1;
      if (selection_ < 0) selection_ = total - 1;
      break;
    case Move::Right:
      selection_ += selection_ % kColumns == kColumns - 1 ? 5 : 1;
      if (selection_ > total) selection_ = 0;
      break;
    case Move::Up:
    case Move::Down: selection_ += selection_ % kCells < kColumns ? kColumns : -kColumns; break;
  }
  RefrescarSeleccion();
}

void StageChooser::PreviousPage() {
  selection_ -= kCells;
  if (selection_ < 0) selection_ = Total() - 1;
  RefrescarSeleccion();
}

void StageChooser::NextPage() {
  const int total = Total();
  selection_ += kCells;
  if (selection_ >= total) {
    // The last page starts at the last entry's page: with a multiple of eight stages, counting
    // it from the total would keep the selection on the last entry for good.
    const int lastPage = total == 0 ? 0 : ((total - 1) / kCells) * kCells;
    selection_ = firstOnPage_ < lastPage ? total - 1 : 0;
  }
  RefrescarSeleccion();
}

bool StageChooser::ChooseCell(int n) {
  if (n < 0 || n >= kCells || cells_[n].Entrada < 0) return false;
  selection_ = cells_[n].Entrada;
  RefrescarSeleccion();
  return true;
}

const TInfoMapa* StageChooser::Elegida() const {
  return entries_.empty() ? nullptr : &entries_[selection_];
}

StageChooser::Verdict StageChooser::Accept() const {
  const TInfoMapa* chosen = Elegida();
  if (chosen == nullptr) return Verdict::Nothing;
  if (chosen->Superada) return Verdict::Cleared;
  if (levelReached_ < chosen->Nivel) return Verdict::Locked;
  return Verdict::Load;
}

void Marquee::Set(int textWidth, int labelWidth) {
  textWidth_ = textWidth;
  labelWidth_ = labelWidth;
  offset_ = Scrolls() ? labelWidth : 0;
}

void Marquee::Tick(int ms) {
  if (!Scrolls()) return;
  offset_ -= ms / 16.0;
  if (offset_ < -textWidth_) offset_ = labelWidth_;
}

std::string DateText(std::int32_t day) {
  const CalendarDate date = DecodeDate(day);
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", date.Dia, date.Mes, date.Anyo);
  return texto;
}

}  // namespace vm
