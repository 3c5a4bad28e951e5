#include "stage/TMapa.h"

#include "common/PathResolver.h"
#include "stage/SolidIndex.h"

namespace vm {

TMapa::TMapa(SpriteEngine& motor, std::string tipoJuego, bool modoEditor, bool sinComprobacion,
             std::string carpeta, ServiciosFase servicios)
    : Motor(motor), Servicios(std::move(servicios)), TipoJuego(std::move(tipoJuego)), ModoEditor(modoEditor) {
  Carpeta = std::move(carpeta);
  Construir(sinComprobacion);
}

TMapa::~TMapa() {
  Destruyendo = true;
  for (TObjetoMapa* objeto : TodosLosObjetos()) objeto->MarkDead();
  for (TFondo* fondo : SpritesFondo) {
    if (fondo) fondo->MarkDead();
  }
  Motor.RemoveDead();
}

void TMapa::Construir(bool) { Estado = kFaseErrorGeneral; }

std::vector<TObjetoMapa*>& TMapa::ListaDeTipo(int tipo) {
  if (ModoEditor) return Objetos;
  switch (tipo) {
    case kObjetoColision: return ObjetosColision;
    case kObjetoFondo: return ObjetosFondo;
    case kObjetoMuro:
    case kObjetoRegenerable: return ObjetosMuro;
    case kObjetoEscalera: return ObjetosEscalera;
    case kObjetoPlataforma: return ObjetosPlataforma;
    default: return ObjetosMuerte;
  }
}

std::vector<TObjetoMapa*> TMapa::TodosLosObjetos() const {
  if (ModoEditor) return Objetos;
  std::vector<TObjetoMapa*> todos;
  for (const auto* lista : {&ObjetosColision, &ObjetosFondo, &ObjetosMuro, &ObjetosEscalera,
                            &ObjetosPlataforma, &ObjetosMuerte}) {
    todos.insert(todos.end(), lista->begin(), lista->end());
  }
  return todos;
}

void TMapa::ObjetosCambiados() { indiceSolidos_.reset(); }

std::string TMapa::RutaEnFase(const std::string& relativa) const { return ResolverRuta(Carpeta, relativa); }

bool TMapa::CargarObjetos() { return false; }
bool TMapa::CargarEventos() { return false; }
bool TMapa::Guardar() { return false; }
void TMapa::PrepararGraficosEnemigo(const std::string&, int, const std::string&) {}
void TMapa::DibujarFondo(BackgroundSprite&, const Rect&) {}
bool TMapa::SolidoEn(double, double, bool, bool) const { return false; }

}  // namespace vm
