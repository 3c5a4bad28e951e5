#include "stage/TObjetoMapa.h"

#include <algorithm>
#include <cmath>

#include "stage/TMapa.h"

namespace vm {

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
  for (int c = 0; c < Columnas; ++c) {
    for (int r = 0; r < Filas; ++r)
      superficie->Draw(*imagen_, frame, x0 + c * pasoX, y0 + r * pasoY, modo, Alpha);
  }
}

}  // namespace vm
