#include "common/SortComparisons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vm {
namespace {

struct Entrada {
  int PosXIni;
  int Extra;
  std::string Clase;
  int Id;
};

struct Info {
  int Nivel;
  std::string Nombre;
};

template <class T, class F>
std::vector<T> Ordenar(std::vector<T> lista, F comparar) {
  std::stable_sort(lista.begin(), lista.end(),
                   [&](const T& a, const T& b) { return comparar(a, b) < 0; });
  return lista;
}

TEST(SortComparisons, EventsByPositionThenExtra) {
  const auto lista = Ordenar(
      std::vector<Entrada>{{300, 0, "N", 1}, {100, 5, "N", 2}, {100, 2, "N", 3}, {-5, 9, "N", 4}},
      CompararEventos<Entrada>);
  std::vector<int> ids;
  for (const auto& e : lista) ids.push_back(e.Id);
  EXPECT_EQ(ids, (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(CompararEventos(Entrada{1, 1, "N", 0}, Entrada{1, 1, "M", 9}), 0);
}

TEST(SortComparisons, EnemiesBossesThenBasesThenOrdinaryEachById) {
  const auto lista = Ordenar(std::vector<Entrada>{{0, 0, "N", 2},
                                                  {0, 0, "B", 7},
                                                  {0, 0, "M", 9},
                                                  {0, 0, "N", 1},
                                                  {0, 0, "M", 3},
                                                  {0, 0, "B", 4}},
                             CompararEnemigos<Entrada>);
  std::vector<std::string> orden;
  for (const auto& e : lista) orden.push_back(e.Clase + std::to_string(e.Id));
  EXPECT_EQ(orden, (std::vector<std::string>{"M3", "M9", "B4", "B7", "N1", "N2"}));
}

TEST(SortComparisons, ObjectsByZ) {
  struct Objeto {
    int Z;
  };
  EXPECT_EQ(CompararZ(Objeto{-3}, Objeto{2}), -1);
  EXPECT_EQ(CompararZ(Objeto{2}, Objeto{-3}), 1);
  EXPECT_EQ(CompararZ(Objeto{4}, Objeto{4}), 0);
}

TEST(SortComparisons, StagesByLevelThenUpperCaseName) {
  const auto lista =
      Ordenar(std::vector<Info>{{2, "alpha"}, {1, "\xF1u"}, {1, "Zeta"}, {1, "beta"}, {1, "\xD1U"}},
              CompararMapas<Info>);
  std::vector<std::string> nombres;
  for (const auto& i : lista) nombres.push_back(i.Nombre);
  // Upper case first, so 'beta' sorts before 'Zeta'; n-tilde sorts after the ASCII letters.
  EXPECT_EQ(nombres, (std::vector<std::string>{"beta", "Zeta", "\xF1u", "\xD1U", "alpha"}));
  EXPECT_EQ(CompararMapas(Info{1, "abc"}, Info{1, "ABC"}), 0);
}

}  // namespace
}  // namespace vm
