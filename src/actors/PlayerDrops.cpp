// A player's death scatters what it held as capsules: the key, the feather, the boots, its weapon
// level and its sub-weapon, each at a random point across its width, at its middle height.

#include <vector>

#include "actors/TCapsula.h"
#include "actors/TJugador.h"
#include "world/World.h"

namespace vm {

namespace {

constexpr int kKeyCapsule = 4;
constexpr int kFeatherCapsule = 5;
constexpr int kBootsCapsule = 6;
// The weapon markers are kinds 9..11 for levels 1..3, the sub-weapon markers 12..15 for 1..4.
constexpr int kBeforeWeaponMarkers = 8;
constexpr int kBeforeSubWeaponMarkers = 11;

}  // namespace

void TJugador::SoltarObjetos() {
  world_.Sound().ReproducirSonido("Muerte");
  std::vector<int> types;
  if (Llave) types.push_back(kKeyCapsule);
  if (Pluma) types.push_back(kFeatherCapsule);
  if (Botas) types.push_back(kBootsCapsule);
  const int nivel = static_cast<int>(NivelArma);
  if (nivel >= 1 && nivel <= 3) types.push_back(kBeforeWeaponMarkers + nivel);
  const int sub = static_cast<int>(SubArma);
  if (sub >= 1 && sub <= 4) types.push_back(kBeforeSubWeaponMarkers + sub);
  for (const int type : types) {
    auto& capsule = world_.Create<TCapsula>(host_, type);
    capsule.X = X + world_.Chance.Entero(Width) - capsule.Width / 2.0;
    capsule.Y = CentroY() - capsule.Height / 2.0;
  }
}

}  // namespace vm
