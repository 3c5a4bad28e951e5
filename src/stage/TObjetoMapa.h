// A map object: an image repeated in columns and rows on one of six depth planes, of one kind
// (floor, decoration, wall, regenerating wall, stairs, platform, deadly).
#pragma once

#include <cstdint>
#include <string>

#include "platform/Sprite.h"

namespace vm {

class TMapa;

enum ObjectKind : std::int16_t {
  kObjetoColision = 0,
  kObjetoFondo = 1,
  kObjetoMuro = 2,
  kObjetoRegenerable = 3,
  kObjetoEscalera = 4,
  kObjetoPlataforma = 5,
  kObjetoMuerte = 6,
};

class TObjetoMapa : public ImageSpriteEx {
 public:
  // `mapa` may be null (a loose object in a test): no lists, no sounds, planes that do not scroll.
  TObjetoMapa(SpriteEngine& motor, TMapa* mapa);
  // Plays the wall's sound when it was on screen, and leaves its stage list.
  ~TObjetoMapa() override;

  void Mover(int ms) override;
  void Dibujar() override;

  // Screen position from the world position and the plane's scroll factors, and back (editor).
  void ActualizarPantalla();
  void ActualizarMundo();
  // A weapon hit on a Wall or Regenerate object: true when it counts.
  bool Golpear();

  TMapa* Mapa;
  std::int16_t Plano = 0;
  std::int16_t VelocidadAnim = 0;
  double XMundo = 0;
  double YMundo = 0;
  std::int32_t Filas = 1;
  std::int32_t Columnas = 1;
  std::string Imagen;
  std::int16_t Tipo = 0;
  std::int16_t TipoDraw = 0;
  std::int32_t TiempoRegeneracion = 0;  // ms until a hit Regenerate object is whole again
};

}  // namespace vm
