// TMapa's solid-point query, answered by the grid index built on first use after a change.
#include <new>

#include "stage/SolidIndex.h"
#include "stage/TMapa.h"

namespace vm {

bool SolidAtLinear(const TMapa& mapa, double x, double y, bool conColision, bool conPlataformas) {
  const SolidLists listas{&mapa.ObjetosColision, &mapa.ObjetosPlataforma, &mapa.ObjetosEscalera};
  return SolidAtLinear(listas, x, y, conColision, conPlataformas, mapa.TipoColision);
}

bool TMapa::SolidoEn(double x, double y, bool conColision, bool conPlataformas) const {
  const SolidLists listas{&ObjetosColision, &ObjetosPlataforma, &ObjetosEscalera};
  if (!indiceSolidos_ || !indiceSolidos_->Vigente(listas)) {
    try {
      indiceSolidos_ = std::make_unique<SolidIndex>(listas);
    } catch (const std::bad_alloc&) {
      // Without memory for the grid the walk still gives the answer.
      indiceSolidos_.reset();
      return SolidAtLinear(listas, x, y, conColision, conPlataformas, TipoColision);
    }
  }
  return indiceSolidos_->SolidoEn(x, y, conColision, conPlataformas, TipoColision);
}

}  // namespace vm
