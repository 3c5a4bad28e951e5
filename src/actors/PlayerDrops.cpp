// A player's death scatters what it held as capsules: the key, the feather, the boots, its weapon
// level and its sub-weapon, each at a random point across its width, at its middle height.

#include <vector>

#include "actors/TCapsula.h"
#include "actors/TJugador.h"
#include "world/World.h"

namespace vm {

namespace {

constexpr int kCapsulaLlave = 4;
constexpr int kCapsulaPluma = 5;
constexpr int kCapsulaBotas = 6;
// The weapon markers are kinds 9..11 for levels 1..3, the sub-weapon markers 12..15 for 1..4.
constexpr int kAntesDeArmas = 8;
constexpr int kAntesDeSubArmas = 11;

}  // namespace

void TJugador::SoltarObjetos() {
  world_.Sound().ReproducirSonido("Muerte");
  std::vector<int> tipos;
  if (Llave) tipos.push_back(kCapsulaLlave);
  if (Pluma) tipos.push_back(kCapsulaPluma);
  if (Botas) tipos.push_back(kCapsulaBotas);
  const int nivel = static_cast<int>(NivelArma);
  if (nivel >= 1 && nivel <= 3) tipos.push_back(kAntesDeArmas + nivel);
  const int sub = static_cast<int>(SubArma);
  if (sub >= 1 && sub <= 4) tipos.push_back(kAntesDeSubArmas + sub);
  for (const int tipo : tipos) {
    auto& capsula = world_.Create<TCapsula>(host_, tipo);
    capsula.X = X + world_.Chance.Entero(Width) - capsula.Width / 2.0;
    capsula.Y = CentroY() - capsula.Height / 2.0;
  }
}

}  // namespace vm
