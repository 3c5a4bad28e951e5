// The rules of the stage selection without its window: which entry is selected, which page
// shows, how each of the eight cells looks, where the moves of the keyboard, the joystick and
// the page buttons lead, and whether the selected stage may load.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/StageCatalogue.h"

namespace vm {

class StageChooser {
 public:
  static constexpr int kCells = 8;
  static constexpr int kColumns = 4;

  enum class Frame { Grey, Network, Yellow };
  enum class Move { Left, Right, Up, Down };
  // What accepting the selection leads to.
  enum class Verdict { Nothing, Cleared, Locked, Load };

  struct Cell {
    int Entrada = -1;  // -1: past the end of the catalogue
    Frame Marco = Frame::Grey;
    bool Locked = false;    // the locked overlay
    bool Superada = false;  // the cleared overlay (only when not locked)
  };

  // `entries` outlives the chooser; `jugando` is the entry being played (-1: none).
  StageChooser(const std::vector<TInfoMapa>& entries, int selection, int jugando, int levelReached);

  // Brings the selection back into the catalogue (wrapping as many times as it takes) and
  // recomputes the page and the cells.
  void RefrescarSeleccion();

  void Mover(Move direccion);
  void PreviousPage();
  void NextPage();
  // A click on cell `n` (0..7) of the page; false on an empty cell.
  bool ChooseCell(int n);
  Verdict Accept() const;

  int Seleccion() const { return selection_; }
  int PrimeraDePagina() const { return firstOnPage_; }
  // The selected entry; null with an empty catalogue.
  const TInfoMapa* Elegida() const;
  const std::array<Cell, kCells>& Cells() const { return cells_; }
  int Total() const { return static_cast<int>(entries_.size()); }
  bool HasPreviousPage() const { return firstOnPage_ > 0; }
  bool HasNextPage() const { return firstOnPage_ + kCells < Total(); }

 private:
  const std::vector<TInfoMapa>& entries_;
  int selection_;
  int playing_;
  int levelReached_;
  int firstOnPage_ = 0;
  std::array<Cell, kCells> cells_{};
};

// A text wider than its label scrolls from right to left, one pixel each 16 ms, and comes in
// again from the right once it has left on the left.
class Marquee {
 public:
  // Widths in pixels; a text that fits stays still at offset 0.
  void Set(int textWidth, int labelWidth);
  void Tick(int ms);
  bool Scrolls() const { return textWidth_ > labelWidth_; }
  double Offset() const { return offset_; }

 private:
  int textWidth_ = 0;
  int labelWidth_ = 0;
  double offset_ = 0;
};

// The date of the panel, "dd/mm/yyyy".
std::string DateText(std::int32_t day);

}  // namespace vm
