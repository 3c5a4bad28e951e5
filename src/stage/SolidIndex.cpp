#include "stage/SolidIndex.h"

#include <algorithm>
#include <cmath>

#include "stage/Collision.h"
#include "stage/TMapa.h"

namespace vm {
namespace {

// An object spanning more cells than this (a floor across the whole stage at a small cell size)
// is cheaper to test on every query than to copy into every cell.
constexpr double kMaxCellsPerObject = 1024;
constexpr double kMinSide = 8;
// Positions this far out are kept off the grids so that their extent stays finite.
constexpr double kLargestCoordinate = 1e15;

std::size_t Longitud(const std::vector<TObjetoMapa*>* lista) { return lista ? lista->size() : 0; }

// A NaN factor equals itself here, or the index would look stale on every query.
bool SameFactors(const std::array<double, 6>& a, const std::array<double, 6>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && !(std::isnan(a[i]) && std::isnan(b[i]))) return false;
  }
  return true;
}

}  // namespace

// An object of a grid with the boxes it may occupy: where it is, and where its next
// ActualizarPantalla puts it.
struct SolidIndex::Colocado {
  // A closed box [x0, x1] x [y0, y1] the object can hold points in; [0, 0] on a free axis.
  struct Caja {
    double x0, y0, x1, y1;
  };
  Entrada entrada;
  Caja cajas[2];
  int cuantas;
};

bool SolidAtLinear(const SolidLists& listas, double x, double y, bool conColision,
                   bool conPlataformas, int tipoColision) {
  auto enLista = [&](const std::vector<TObjetoMapa*>* lista) {
    if (!lista) return false;
    for (const TObjetoMapa* o : *lista) {
      if (o && PuntoEnSprite(*o, x, y, 0, 0, 0, 0, tipoColision)) return true;
    }
    return false;
  };
  if (conColision && enLista(listas.Colision)) return true;
  return conPlataformas && (enLista(listas.Plataforma) || enLista(listas.Escalera));
}

SolidIndex::SolidIndex(const SolidLists& listas) {
  bandasY_.porX = false;
  bandasX_.porY = false;
  std::vector<Colocado> fijos, porY, porX;
  const std::array<const std::vector<TObjetoMapa*>*, 3> porLista{listas.Colision, listas.Plataforma,
                                                                 listas.Escalera};
  for (std::size_t l = 0; l < porLista.size(); ++l) {
    longitudes_[l] = Longitud(porLista[l]);
    if (!porLista[l]) continue;
    for (const TObjetoMapa* o : *porLista[l]) {
      if (!o) continue;
      // An empty rectangle holds no point wherever it goes.
      if (o->Width <= 0 || o->Height <= 0) continue;
      double multX = 0, multY = 0;
      if (o->Mapa) {
        if (std::none_of(factores_.begin(), factores_.end(),
                         [&](const Factores& f) { return f.mapa == o->Mapa; })) {
          factores_.push_back({o->Mapa, o->Mapa->MultX, o->Mapa->MultY});
        }
        const int p = std::clamp<int>(o->Plano, 0, 5);
        multX = o->Mapa->MultX[p];
        multY = o->Mapa->MultY[p];
      }
      const Entrada entrada{o, static_cast<std::uint8_t>(l)};
      const bool fijoX = multX == 0, fijoY = multY == 0;
      if (!fijoX && !fijoY) {
        moviles_.push_back(entrada);
        continue;
      }
      // Along a fixed axis ActualizarPantalla sets the world position, whatever the view.
      Colocado colocado{entrada, {}, 0};
      bool siempre = false;
      for (const auto& [px, py] : {std::pair{o->X, o->Y}, std::pair{o->XMundo, o->YMundo}}) {
        const Colocado::Caja caja{fijoX ? px : 0, fijoY ? py : 0, fijoX ? px + o->Width : 0,
                                  fijoY ? py + o->Height : 0};
        // A non-finite corner holds no point: NaN compares false, and +-inf leaves nothing
        // below it.
        if (!std::isfinite(caja.x0) || !std::isfinite(caja.y0)) continue;
        if (std::fabs(caja.x0) > kLargestCoordinate || std::fabs(caja.y0) > kLargestCoordinate ||
            std::fabs(caja.x1) > kLargestCoordinate || std::fabs(caja.y1) > kLargestCoordinate) {
          siempre = true;
          break;
        }
        colocado.cajas[colocado.cuantas++] = caja;
      }
      if (siempre) {
        siempre_.push_back(entrada);
      } else if (colocado.cuantas > 0) {
        (fijoX && fijoY ? fijos : fijoY ? porY : porX).push_back(colocado);
      }
    }
  }
  Construir(fija_, fijos, siempre_);
  Construir(bandasY_, porY, siempre_);
  Construir(bandasX_, porX, siempre_);
}

void SolidIndex::Construir(Rejilla& r, std::vector<Colocado>& objetos,
                           std::vector<Entrada>& siempre) {
  if (objetos.empty()) return;
  using Caja = Colocado::Caja;
  auto ancho = [&](const Caja& c) { return r.porX ? c.x1 - c.x0 : 0.0; };
  auto alto = [&](const Caja& c) { return r.porY ? c.y1 - c.y0 : 0.0; };

  // Cells start at half the median object size: a query then meets few objects beyond the ones
  // that hold it, and most objects still fall in four to nine cells.
  std::vector<double> lados;
  lados.reserve(objetos.size());
  for (const Colocado& c : objetos) lados.push_back(std::max(ancho(c.cajas[0]), alto(c.cajas[0])));
  std::nth_element(lados.begin(), lados.begin() + lados.size() / 2, lados.end());
  double lado = std::max(kMinSide, lados[lados.size() / 2] / 2);

  auto celdasDe = [&](const Caja& c) {
    return (std::floor(ancho(c) / lado) + 2) * (std::floor(alto(c) / lado) + 2);
  };
  std::erase_if(objetos, [&](const Colocado& c) {
    for (int i = 0; i < c.cuantas; ++i) {
      if (celdasDe(c.cajas[i]) > kMaxCellsPerObject) {
        siempre.push_back(c.entrada);
        return true;
      }
    }
    return false;
  });
  if (objetos.empty()) return;
  r.objetos = objetos.size();

  r.x0 = r.y0 = kLargestCoordinate;
  r.x1 = r.y1 = -kLargestCoordinate;
  for (const Colocado& c : objetos) {
    for (int i = 0; i < c.cuantas; ++i) {
      r.x0 = std::min(r.x0, c.cajas[i].x0);
      r.y0 = std::min(r.y0, c.cajas[i].y0);
      r.x1 = std::max(r.x1, c.cajas[i].x1);
      r.y1 = std::max(r.y1, c.cajas[i].y1);
    }
  }
  // Widely scattered objects get larger cells rather than a grid out of proportion to their
  // number.
  const double maxCeldas = std::max(4096.0, 16.0 * static_cast<double>(objetos.size()));
  for (;;) {
    r.inverso = 1.0 / lado;
    const double columnas = std::floor((r.x1 - r.x0) * r.inverso) + 1;
    const double filas = std::floor((r.y1 - r.y0) * r.inverso) + 1;
    if (columnas * filas <= maxCeldas) {
      r.columnas = static_cast<int>(columnas);
      r.filas = static_cast<int>(filas);
      break;
    }
    lado *= 2;
  }

  // The same expressions place boxes and queries, so a point inside a box always lands in one
  // of the box's cells.
  auto columna = [&](double x) {
    return std::clamp(static_cast<int>(std::floor((x - r.x0) * r.inverso)), 0, r.columnas - 1);
  };
  auto fila = [&](double y) {
    return std::clamp(static_cast<int>(std::floor((y - r.y0) * r.inverso)), 0, r.filas - 1);
  };
  auto recorrer = [&](const Colocado& c, auto&& enCelda) {
    const int c0 = columna(c.cajas[0].x0), c1 = columna(c.cajas[0].x1);
    const int f0 = fila(c.cajas[0].y0), f1 = fila(c.cajas[0].y1);
    for (int f = f0; f <= f1; ++f) {
      for (int k = c0; k <= c1; ++k) enCelda(f * r.columnas + k);
    }
    if (c.cuantas < 2) return;
    for (int f = fila(c.cajas[1].y0); f <= fila(c.cajas[1].y1); ++f) {
      for (int k = columna(c.cajas[1].x0); k <= columna(c.cajas[1].x1); ++k) {
        if (f < f0 || f > f1 || k < c0 || k > c1) enCelda(f * r.columnas + k);
      }
    }
  };
  r.inicioCelda.assign(static_cast<std::size_t>(r.columnas) * r.filas + 1, 0);
  for (const Colocado& c : objetos) recorrer(c, [&](int celda) { ++r.inicioCelda[celda + 1]; });
  for (std::size_t i = 1; i < r.inicioCelda.size(); ++i) r.inicioCelda[i] += r.inicioCelda[i - 1];
  r.entradas.resize(r.inicioCelda.back());
  std::vector<std::size_t> siguiente(r.inicioCelda.begin(), r.inicioCelda.end() - 1);
  for (const Colocado& c : objetos) {
    recorrer(c, [&](int celda) { r.entradas[siguiente[celda]++] = c.entrada; });
  }
}

inline bool SolidIndex::Prueba(const Entrada& e, unsigned listas, double x, double y,
                               int tipoColision) {
  if (((listas >> e.lista) & 1u) == 0) return false;
  // The rectangle test of PuntoEnSprite without margins, inline: most candidates end here.
  const TObjetoMapa& o = *e.objeto;
  if (!(o.X <= x && x < o.X + o.Width && o.Y <= y && y < o.Y + o.Height)) return false;
  return PuntoEnSprite(o, x, y, 0, 0, 0, 0, tipoColision);
}

bool SolidIndex::Buscar(const Rejilla& r, unsigned listas, double x, double y, int tipoColision) {
  if (r.entradas.empty()) return false;
  int columna = 0, fila = 0;
  if (r.porX) {
    if (!(x >= r.x0 && x <= r.x1)) return false;
    columna = std::clamp(static_cast<int>(std::floor((x - r.x0) * r.inverso)), 0, r.columnas - 1);
  }
  if (r.porY) {
    if (!(y >= r.y0 && y <= r.y1)) return false;
    fila = std::clamp(static_cast<int>(std::floor((y - r.y0) * r.inverso)), 0, r.filas - 1);
  }
  const std::size_t celda = static_cast<std::size_t>(fila) * r.columnas + columna;
  for (std::size_t i = r.inicioCelda[celda]; i < r.inicioCelda[celda + 1]; ++i) {
    if (Prueba(r.entradas[i], listas, x, y, tipoColision)) return true;
  }
  return false;
}

bool SolidIndex::SolidoEn(double x, double y, bool conColision, bool conPlataformas,
                          int tipoColision) const {
  const unsigned listas = (conColision ? 1u : 0u) | (conPlataformas ? 6u : 0u);
  if (listas == 0) return false;
  if (Buscar(fija_, listas, x, y, tipoColision) || Buscar(bandasY_, listas, x, y, tipoColision) ||
      Buscar(bandasX_, listas, x, y, tipoColision)) {
    return true;
  }
  for (const Entrada& e : siempre_) {
    if (Prueba(e, listas, x, y, tipoColision)) return true;
  }
  for (const Entrada& e : moviles_) {
    if (Prueba(e, listas, x, y, tipoColision)) return true;
  }
  return false;
}

bool SolidIndex::Vigente(const SolidLists& listas) const {
  if (longitudes_[0] != Longitud(listas.Colision) ||
      longitudes_[1] != Longitud(listas.Plataforma) ||
      longitudes_[2] != Longitud(listas.Escalera)) {
    return false;
  }
  return std::all_of(factores_.begin(), factores_.end(), [](const Factores& f) {
    return SameFactors(f.mapa->MultX, f.multX) && SameFactors(f.mapa->MultY, f.multY);
  });
}

SolidIndex::Reparto SolidIndex::Repartidos() const {
  return {fija_.objetos, bandasY_.objetos + bandasX_.objetos, siempre_.size(), moviles_.size()};
}

}  // namespace vm
