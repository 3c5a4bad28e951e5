// The words the editor offers for a stage of each game kind: stage event kinds, gifts an enemy
// leaves, enemy classes and graphic variants.
#pragma once

#include <string>
#include <vector>

namespace vm {

// Event kinds 1.. in order: element i names kind i + 1.
const std::vector<std::string>& EventKinds(const std::string& tipoJuego);
// Gifts by index (Capsula): element i names gift i. An index past the end is kept and written
// back as it is, it only has no name.
const std::vector<std::string>& Regalos(const std::string& tipoJuego);

struct EnemyClass {
  const char* Texto;
  const char* Letra;
};
// In the editor's order: Enemy (N), Base (B), Boss (M).
const std::vector<EnemyClass>& EnemyClasses();
const std::vector<std::string>& Variantes();

}  // namespace vm
