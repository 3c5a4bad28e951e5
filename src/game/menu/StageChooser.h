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

  enum class Frame { Grey, Red, Yellow };
  enum class Move { Left, Right, Up, Down };
  // What accepting the selection leads to.
  enum class Verdict { Nothing, Cleared, Locked, Load };

  struct Cell {
    int Entrada = -1;  // -1: past the end of the catalogue
    Frame Marco = Frame::Grey;
    bool Bloqueada = false;  // the locked overlay
    bool Superada = false;   // the cleared overlay (only when not locked)
  };

  // `entradas` outlives the chooser; `jugando` is the entry being played (-1: none).
  StageChooser(const std::vector<TInfoMapa>& entradas, int seleccion, int jugando,
               int nivelAlcanzado);

  // Brings the selection back into the catalogue (wrapping as many times as it takes) and
  // recomputes the page and the cells.
  void RefrescarSeleccion();

  void Mover(Move direccion);
  void PaginaAnterior();
  void PaginaSiguiente();
  // A click on cell `n` (0..7) of the page; false on an empty cell.
  bool ElegirCelda(int n);
  Verdict Aceptar() const;

  int Seleccion() const { return seleccion_; }
  int PrimeraDePagina() const { return primeraDePagina_; }
  // The selected entry; null with an empty catalogue.
  const TInfoMapa* Elegida() const;
  const std::array<Cell, kCells>& Celdas() const { return celdas_; }
  int Total() const { return static_cast<int>(entradas_.size()); }
  bool HayPaginaAnterior() const { return primeraDePagina_ > 0; }
  bool HayPaginaSiguiente() const { return primeraDePagina_ + kCells < Total(); }

 private:
  const std::vector<TInfoMapa>& entradas_;
  int seleccion_;
  int jugando_;
  int nivelAlcanzado_;
  int primeraDePagina_ = 0;
  std::array<Cell, kCells> celdas_{};
};

// A text wider than its label scrolls from right to left, one pixel each 16 ms, and comes in
// again from the right once it has left on the left.
class Marquee {
 public:
  // Widths in pixels; a text that fits stays still at offset 0.
  void Poner(int anchoTexto, int anchoEtiqueta);
  void Tick(int ms);
  bool Desplaza() const { return anchoTexto_ > anchoEtiqueta_; }
  double Offset() const { return offset_; }

 private:
  int anchoTexto_ = 0;
  int anchoEtiqueta_ = 0;
  double offset_ = 0;
};

// The date of the panel, "dd/mm/yyyy".
std::string FechaTexto(std::int32_t dia);

}  // namespace vm
