/*
 * Draws a stage onto a caller's surface for one view by borrowing the stage's own sprite engine.
 * The engine is pointed at that surface and scrolled so the view point lands at the top-left.
 * Temporary sprites are added for the enemy entries and the player starts, and map objects and
 * background layers are brought up to date. After drawing, the temporary sprites are removed and
 * the engine's previous surface is put back. MostrarFondosPorEventos picks the visible layers from
 * the engine's scroll position, which RenderStage sets beforehand.
 */
#include "stage/StageRender.h"

#include <cmath>
#include <vector>

#include "stage/TSpriteEvento.h"

namespace vm {

void MostrarFondosPorEventos(TMapa& mapa) {
  // Scroll offsets under one pixel in size count as 0, and the sign is dropped: RenderStage's
  // Motor.X = -300.5 gives vx = 300.5.
  const double vx = std::fabs(mapa.Motor.X) < 1 ? 0 : std::fabs(mapa.Motor.X);
  const double vy = std::fabs(mapa.Motor.Y) < 1 ? 0 : std::fabs(mapa.Motor.Y);
  for (int n = 1; n <= mapa.NumFondos; ++n) {
    TFondo* capa = mapa.SpritesFondo[static_cast<std::size_t>(n)];
    if (!capa) continue;
    bool visible = false;
    // Any one matching "Show Background" event (Tipo 2) is enough to show the layer, and with no
    // such event it stays hidden.
    for (const auto& evento : mapa.Eventos) {
      visible =
          visible || (evento->Tipo == 2 && evento->Id == n && vx >= evento->PosXIni &&
                      vx <= evento->PosXFin && vy >= evento->PosYIni && vy <= evento->PosYFin);
    }
    // A layer with no image stays hidden even when an event covers the view.
    capa->Visible = visible && capa->GetImage() != nullptr;
    if (capa->Visible) capa->AlphaActual = capa->AlphaMax;
  }
}

void RenderStage(TMapa& mapa, Surface& superficie, double x, double y, const ImageList* marcas) {
  SpriteEngine& motor = mapa.Motor;
  Surface* anterior = motor.GetSurface();
  motor.SetSurface(&superficie);
  // The engine draws at world minus offset, so negating the view point puts stage point (x, y) at
  // the surface's corner.
  motor.X = -x;
  motor.Y = -y;

  // Sprites of this picture only: the enemy entries and the player starts.
  std::vector<Sprite*> propios;
  for (const auto& entrada : mapa.Enemigos) {
    const Image* imagen = mapa.ImagenesEnemigos.Find(entrada->NombreImagen);
    // Entries whose picture was never prepared, or has no frames, are left out of the picture.
    if (!imagen || imagen->PatternCount() == 0) continue;
    auto& sprite = motor.Crear<TSpriteEvento>();
    sprite.SetImage(imagen);
    sprite.X = entrada->X;
    sprite.Y = entrada->Y;
    sprite.Z = entrada->Z;
    propios.push_back(&sprite);
  }
  for (int n = 1; n <= 8; ++n) {
    const Image* imagen = marcas ? marcas->Find("Jugador" + std::to_string(n)) : nullptr;
    const double px = mapa.JugadorX[static_cast<std::size_t>(n)];
    const double py = mapa.JugadorY[static_cast<std::size_t>(n)];
    if (imagen && imagen->PatternCount() > 0) {
      auto& sprite = motor.Crear<ImageSprite>();
      sprite.SetImage(imagen);
      // A start facing left shows the second half of the frames: with 8 frames, AnimStart is 4.
      sprite.AnimStart =
          mapa.JugadorDerecha[static_cast<std::size_t>(n)] ? 0 : imagen->PatternCount() / 2;
      sprite.X = px;
      // The picture's bottom edge rests on the start point.
      sprite.Y = py - sprite.Height;
      sprite.Z = 10;
      propios.push_back(&sprite);
    }
  }

  // Objects take their places for this view, layers show as the events say.
  for (TObjetoMapa* objeto : mapa.TodosLosObjetos()) objeto->ActualizarPantalla();
  MostrarFondosPorEventos(mapa);
  for (int n = 1; n <= mapa.NumFondos; ++n) {
    // Mover(0) places the layer for the new scroll without advancing its own scroll or animation.
    if (TFondo* capa = mapa.SpritesFondo[static_cast<std::size_t>(n)]) capa->Mover(0);
  }
  // Cleared first, since hidden layers leave parts of the view undrawn.
  superficie.Fill(Rgb(0, 0, 0));
  motor.Dibujar();
  // Without start pictures, each start is a 16x32 yellow outline standing on its point, in surface
  // coordinates.
  if (!marcas) {
    for (int n = 1; n <= 8; ++n) {
      const int px = static_cast<int>(mapa.JugadorX[static_cast<std::size_t>(n)] - x);
      const int py = static_cast<int>(mapa.JugadorY[static_cast<std::size_t>(n)] - y);
      superficie.FrameRect({px, py - 32, 16, 32}, Rgb(255, 255, 0));
    }
  }

  // The temporary sprites go again, so the engine keeps only the stage's own.
  for (Sprite* sprite : propios) sprite->MarkDead();
  motor.RemoveDead();
  motor.SetSurface(anterior);
}

}  // namespace vm
