#include "actors/PlayerProfile.h"

namespace vm {

PlayerProfile LoadPlayerProfile(const std::string&, const std::string& nombre) {
  PlayerProfile perfil;
  perfil.Nombre = nombre;
  return perfil;
}

}  // namespace vm
