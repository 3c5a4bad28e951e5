#include "game/menu/StageChooser.h"

#include <cstdio>

#include "common/DesktopDate.h"

namespace vm {

StageChooser::StageChooser(const std::vector<TInfoMapa>& entradas, int seleccion, int jugando,
                           int nivelAlcanzado)
    : entradas_(entradas),
      seleccion_(seleccion),
      jugando_(jugando),
      nivelAlcanzado_(nivelAlcanzado) {
  RefrescarSeleccion();
}

void StageChooser::RefrescarSeleccion() {
  const int total = Total();
  // A floor modulo: with few stages one wrap may not be enough, and a selection left outside
  // the catalogue would load whatever entry the window last showed.
  seleccion_ = total == 0 ? 0 : ((seleccion_ % total) + total) % total;
  primeraDePagina_ = (seleccion_ / kCells) * kCells;
  for (int n = 0; n < kCells; ++n) {
    Cell& celda = celdas_[n];
    celda = Cell{};
    const int e = primeraDePagina_ + n;
    if (e >= total) continue;
    const TInfoMapa& entrada = entradas_[e];
    celda.Entrada = e;
    if (e == jugando_) celda.Marco = Frame::Red;
    if (e == seleccion_) celda.Marco = Frame::Yellow;
    celda.Bloqueada = nivelAlcanzado_ < entrada.Nivel;
    celda.Superada = !celda.Bloqueada && entrada.Superada;
  }
}

void StageChooser::Mover(Move direccion) {
  const int total = Total();
  if (total == 0) return;
  switch (direccion) {
    case Move::Left:
      // From the first column to the same row of the previous page.
      seleccion_ -= seleccion_ % kColumns == 0 ? 5 : 1;
      if (seleccion_ < 0) seleccion_ = total - 1;
      break;
    case Move::Right:
      seleccion_ += seleccion_ % kColumns == kColumns - 1 ? 5 : 1;
      if (seleccion_ > total) seleccion_ = 0;
      break;
    case Move::Up:
    case Move::Down: seleccion_ += seleccion_ % kCells < kColumns ? kColumns : -kColumns; break;
  }
  RefrescarSeleccion();
}

void StageChooser::PaginaAnterior() {
  seleccion_ -= kCells;
  if (seleccion_ < 0) seleccion_ = Total() - 1;
  RefrescarSeleccion();
}

void StageChooser::PaginaSiguiente() {
  const int total = Total();
  seleccion_ += kCells;
  if (seleccion_ >= total) {
    // The last page starts at the last entry's page: with a multiple of eight stages, counting
    // it from the total would keep the selection on the last entry for good.
    const int ultimaPagina = total == 0 ? 0 : ((total - 1) / kCells) * kCells;
    seleccion_ = primeraDePagina_ < ultimaPagina ? total - 1 : 0;
  }
  RefrescarSeleccion();
}

bool StageChooser::ElegirCelda(int n) {
  if (n < 0 || n >= kCells || celdas_[n].Entrada < 0) return false;
  seleccion_ = celdas_[n].Entrada;
  RefrescarSeleccion();
  return true;
}

const TInfoMapa* StageChooser::Elegida() const {
  return entradas_.empty() ? nullptr : &entradas_[seleccion_];
}

StageChooser::Verdict StageChooser::Aceptar() const {
  const TInfoMapa* elegida = Elegida();
  if (elegida == nullptr) return Verdict::Nothing;
  if (elegida->Superada) return Verdict::Cleared;
  if (nivelAlcanzado_ < elegida->Nivel) return Verdict::Locked;
  return Verdict::Load;
}

void Marquee::Poner(int anchoTexto, int anchoEtiqueta) {
  anchoTexto_ = anchoTexto;
  anchoEtiqueta_ = anchoEtiqueta;
  offset_ = Desplaza() ? anchoEtiqueta : 0;
}

void Marquee::Tick(int ms) {
  if (!Desplaza()) return;
  offset_ -= ms / 16.0;
  if (offset_ < -anchoTexto_) offset_ = anchoEtiqueta_;
}

std::string FechaTexto(std::int32_t dia) {
  const CalendarDate fecha = DecodeDate(dia);
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", fecha.Dia, fecha.Mes, fecha.Anyo);
  return texto;
}

}  // namespace vm
