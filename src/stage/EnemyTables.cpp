/*
 * Turns a variant letter A..D into its index in each class's variant array.
 */
#include "stage/EnemyTables.h"

namespace vm {

int VariantIndex(const std::string& variante) {
  if (variante.size() != 1) return -1;
  const char c = variante[0];
  return c >= 'A' && c <= 'D' ? c - 'A' : -1;
}

}  // namespace vm
