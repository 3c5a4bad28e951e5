// The orderings of the stage lists and the stage catalogue, as three-way comparisons (-1, 0, +1)
// of the left item against the right one. They are templates so that the stage, the editor and
// the catalogue can sort their own records without this layer knowing them.
#pragma once

#include <cstdint>
#include <string>

#include "Latin1.h"

namespace vm {

template <class T>
int Comparar(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Map objects by Z.
template <class Objeto>
int CompararZ(const Objeto& a, const Objeto& b) {
  return Comparar(a.Z, b.Z);
}

// Events and enemy entries by PosXIni, then Extra.
template <class Evento>
int CompararEventos(const Evento& a, const Evento& b) {
  const int porPosicion = Comparar(a.PosXIni, b.PosXIni);
  return porPosicion != 0 ? porPosicion : Comparar(a.Extra, b.Extra);
}

// Rank of an enemy class by its first letter: bosses, then bases, then ordinary enemies.
inline int EnemyClassRank(const std::string& clase) {
  switch (clase.empty() ? ' ' : clase[0]) {
    case 'M': return 0;
    case 'B': return 1;
    case 'N': return 2;
    default: return 3;
  }
}

// Enemy entries by class rank, then Id.
template <class Entrada>
int CompararEnemigos(const Entrada& a, const Entrada& b) {
  const int porClase = Comparar(EnemyClassRank(a.Clase), EnemyClassRank(b.Clase));
  return porClase != 0 ? porClase : Comparar(a.Id, b.Id);
}

// Stage catalogue entries by 16-bit level, then by name in upper case.
template <class Info>
int CompararMapas(const Info& a, const Info& b) {
  const int porNivel =
      Comparar(static_cast<std::uint16_t>(a.Nivel), static_cast<std::uint16_t>(b.Nivel));
  return porNivel != 0 ? porNivel : Comparar(UpperLatin1(a.Nombre), UpperLatin1(b.Nombre));
}

}  // namespace vm
