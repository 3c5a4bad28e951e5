#include "stage/TObjetoMapa.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "stage/TMapa.h"

namespace vm {
namespace {

// The tiles [first, end) of a row of `cuantos`, `paso` apart from `origen` and `ancho` wide, that
// can reach a surface `limite` long; one more at either end does no harm, since drawing clips.
std::pair<int, int> TilesOnSurface(int origen, int paso, int ancho, int cuantos, int limite) {
  cuantos = std::max(0, cuantos);
  if (paso <= 0) return {0, cuantos};
  const std::int64_t antes = -static_cast<std::int64_t>(origen) - ancho;
  const std::int64_t hasta = static_cast<std::int64_t>(limite) - origen;
  const std::int64_t primero = std::clamp<std::int64_t>(antes / paso, 0, cuantos);
  const std::int64_t fin = hasta < 0 ? 0 : std::clamp<std::int64_t>(hasta / paso + 1, 0, cuantos);
  return {static_cast<int>(primero), static_cast<int>(std::max(primero, fin))};
}

}  // namespace

TObjetoMapa::TObjetoMapa(SpriteEngine& motor, TMapa* mapa) : ImageSpriteEx(motor), Mapa(mapa) {}

TObjetoMapa::~TObjetoMapa() {
  if (!Mapa) return;
  if (Mapa->Servicios.Sonidos && !Mapa->Destruyendo && ScreenX() > 0) {
    if (Tipo == kObjetoRegenerable) Mapa->Servicios.Sonidos->ReproducirSonido("Regenerative");
    if (Tipo == kObjetoMuro) Mapa->Servicios.Sonidos->ReproducirSonido("Wall");
  }
  // Every list, not only its kind's: its kind may have changed since it joined one.
  for (auto* lista :
       {&Mapa->Objetos, &Mapa->ObjetosColision, &Mapa->ObjetosFondo, &Mapa->ObjetosMuro,
        &Mapa->ObjetosEscalera, &Mapa->ObjetosPlataforma, &Mapa->ObjetosMuerte}) {
    std::erase(*lista, this);
  }
  Mapa->ObjetosCambiados();
}

void TObjetoMapa::ActualizarPantalla() {
  const int p = std::clamp<int>(Plano, 0, 5);
  const double multX = Mapa ? Mapa->MultX[p] : 0;
  const double multY = Mapa ? Mapa->MultY[p] : 0;
  X = XMundo - Engine().X * multX;
  Y = YMundo - Engine().Y * multY;
}

void TObjetoMapa::ActualizarMundo() {
  const int p = std::clamp<int>(Plano, 0, 5);
  const double multX = Mapa ? Mapa->MultX[p] : 0;
  const double multY = Mapa ? Mapa->MultY[p] : 0;
  XMundo = X + Engine().X * multX;
  YMundo = Y + Engine().Y * multY;
}

bool TObjetoMapa::Golpear() {
  if (Tipo == kObjetoRegenerable) {
    if (TiempoRegeneracion > 0) return false;
    TiempoRegeneracion = 4000;
    if (Mapa && Mapa->Servicios.Sonidos) Mapa->Servicios.Sonidos->ReproducirSonido("Regenerative");
    return true;
  }
  MarkDead();
  return true;
}

void TObjetoMapa::Mover(int ms) {
  Animar(ms);
  ActualizarPantalla();
  if (Tipo != kObjetoRegenerable) return;
  if (TiempoRegeneracion <= 0) {
    Alpha = 255;
    Visible = true;
    return;
  }
  TiempoRegeneracion = std::max(0, TiempoRegeneracion - ms);
  if (Mapa && Mapa->AlphaActivo) {
    // Invisible until the last 1020 ms, then fading in to whole.
    Visible = true;
    Alpha = 255 - std::min(255, TiempoRegeneracion / 4);
  } else {
    Visible = TiempoRegeneracion <= 0;
  }
}

void TObjetoMapa::Dibujar() {
  Surface* superficie = Engine().GetSurface();
  if (!imagen_ || !superficie || Columnas < 1) return;
  BlendMode modo;
  switch (TipoDraw) {
    case 0: modo = Alpha >= 255 ? BlendMode::Normal : BlendMode::Alpha; break;
    case 1: modo = BlendMode::Add; break;
    case 2: modo = BlendMode::Sub; break;
    default: return;
  }
  const int pasoX = imagen_->PatternWidth() + imagen_->SkipWidth();
  const int pasoY = imagen_->PatternHeight() + imagen_->SkipHeight();
  const int x0 = static_cast<int>(std::floor(ScreenX()));
  const int y0 = static_cast<int>(std::floor(ScreenY()));
  const int frame = Frame();
  // A tiled object may hold millions of tiles; only those that can reach the surface are drawn.
  const auto [c0, c1] =
      TilesOnSurface(x0, pasoX, imagen_->PatternWidth(), Columnas, superficie->Width());
  const auto [r0, r1] =
      TilesOnSurface(y0, pasoY, imagen_->PatternHeight(), Filas, superficie->Height());
  for (int c = c0; c < c1; ++c) {
    for (int r = r0; r < r1; ++r)
      superficie->Draw(*imagen_, frame, static_cast<int>(x0 + std::int64_t{c} * pasoX),
                       static_cast<int>(y0 + std::int64_t{r} * pasoY), modo, Alpha);
  }
}

}  // namespace vm
