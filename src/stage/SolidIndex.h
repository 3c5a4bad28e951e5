// Point queries on the solid map objects (Collision, Platform, Stairs), answered from a uniform
// grid instead of a walk over every object. Actors ask "is there ground here?" many times a tick;
// the answer is always the one the walk gives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "stage/TObjetoMapa.h"

namespace vm {

// The three lists a solid query reads, in the order the walk tries them.
struct SolidLists {
  const std::vector<TObjetoMapa*>* Colision = nullptr;
  const std::vector<TObjetoMapa*>* Plataforma = nullptr;
  const std::vector<TObjetoMapa*>* Escalera = nullptr;
};

// The walk: Collision objects (conColision), then Platform and Stairs objects (conPlataformas),
// each tested with PuntoEnSprite without margins.
bool SolidAtLinear(const SolidLists& listas, double x, double y, bool conColision,
                   bool conPlataformas, int tipoColision);
// The walk over a stage's lists with the stage's pixel-reading method.
bool SolidAtLinear(const TMapa& mapa, double x, double y, bool conColision, bool conPlataformas);

// Objects on planes that do not scroll sit in the cells of a grid by their rectangle, both where
// they are now and where ActualizarPantalla puts them (their world position), so an object that
// has not yet moved to its place is found on either side of its first move. A plane that scrolls
// along one axis only keeps its objects put along the other, so they sit in bands across that
// axis. Objects of planes that scroll both ways move with the view every tick and are tested one
// by one. Every candidate is tested where it is at the time of the query, so a cell may hold more
// than it needs but never less.
//
// The index trusts that an object's world position, size, columns, rows and plane change only
// together with TMapa::ObjetosCambiados (or a new index). A change of the plane factors or of the
// list lengths is noticed by Vigente.
class SolidIndex {
 public:
  explicit SolidIndex(const SolidLists& listas);

  bool SolidoEn(double x, double y, bool conColision, bool conPlataformas, int tipoColision) const;
  // False when the lists or the plane factors the objects were sorted by have changed since the
  // index was built: build a new one.
  bool Vigente(const SolidLists& listas) const;

  // Where the objects went, for the benchmark's report.
  struct Reparto {
    std::size_t EnRejilla, EnBandas, Siempre, Moviles;
  };
  Reparto Repartidos() const;

 private:
  struct Entrada {
    const TObjetoMapa* objeto;
    std::uint8_t lista;  // 0 Collision, 1 Platform, 2 Stairs
  };
  struct Factores {
    const TMapa* mapa;
    std::array<double, 6> multX;
    std::array<double, 6> multY;
  };
  // Cells of one size over the axes the objects in it stay put along; a free axis is one cell.
  struct Rejilla {
    bool porX = true, porY = true;
    double x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // extent along the keyed axes
    double inverso = 1;                       // cells per pixel
    int columnas = 0, filas = 0;
    std::size_t objetos = 0;
    std::vector<std::size_t> inicioCelda;  // columnas * filas + 1 offsets into entradas
    std::vector<Entrada> entradas;
  };
  struct Colocado;

  static void Construir(Rejilla& r, std::vector<Colocado>& objetos, std::vector<Entrada>& siempre);
  static bool Prueba(const Entrada& e, unsigned listas, double x, double y, int tipoColision);
  static bool Buscar(const Rejilla& r, unsigned listas, double x, double y, int tipoColision);

  std::array<std::size_t, 3> longitudes_{};
  std::vector<Factores> factores_;  // of every stage the objects point at
  Rejilla fija_;                    // planes that do not scroll
  Rejilla bandasY_;                 // planes that scroll across only: keyed on y
  Rejilla bandasX_;                 // planes that scroll up and down only: keyed on x
  std::vector<Entrada> siempre_;    // too large for their grid: tested on every query
  std::vector<Entrada> moviles_;    // planes that scroll both ways
};

}  // namespace vm
