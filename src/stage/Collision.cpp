#include "stage/Collision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "common/Geometry.h"
#include "platform/Image.h"
#include "stage/TObjetoMapa.h"

namespace vm {
namespace {

// Offsets beyond this are no pixel of any picture; keeping them out also keeps every rounded
// offset and frame number within an int.
constexpr double kLargestScroll = 1e9;

bool Acotado(double v) { return std::fabs(v) < kLargestScroll; }  // false for NaN too

// Rounded into an int, saturating: a hit point far out on the stage still reports a position.
int RoundToInteger(double v) {
  constexpr double kMenor = std::numeric_limits<int>::min();
  constexpr double kMayor = std::numeric_limits<int>::max();
  return static_cast<int>(Round(std::clamp(v, kMenor, kMayor)));
}

}  // namespace

bool PuntoEnSprite(const ImageSprite& s, double x, double y, double izq, double abajo, double der,
                   double arriba, int tipoColision) {
  if (!(s.X + izq <= x && x < s.X + s.Width - der && s.Y + arriba <= y &&
        y < s.Y + s.Height - abajo)) {
    return false;
  }
  const Image* imagen = s.GetImage();
  if (!imagen || imagen->Empty()) return false;
  if (!imagen->Transparent()) return true;

  int celdaAncho = s.Width;
  int celdaAlto = s.Height;
  if (const auto* objeto = dynamic_cast<const TObjetoMapa*>(&s)) {
    if (objeto->Columnas <= 0 || objeto->Filas <= 0) return false;
    celdaAncho = s.Width / objeto->Columnas;
    celdaAlto = s.Height / objeto->Filas;
  }
  if (celdaAncho <= 0 || celdaAlto <= 0) return false;

  // Cell and frame coordinates fit an int, which keeps the divisions short; only the products
  // that reach into the picture need 64 bits.
  const double relX = x - s.X;
  const double relY = y - s.Y;
  if (!Acotado(relX) || !Acotado(relY)) return false;
  auto u = static_cast<int>(Round(relX));
  auto v = static_cast<int>(Round(relY));
  const auto* girable = dynamic_cast<const ImageSpriteEx*>(&s);
  if (girable && girable->Angle != 0) {
    // Turned actors keep the mapping their stored behaviour was tuned with, including its
    // vertical mirror; do not replace it with the exact inverse of the drawing.
    const int r = celdaAncho / 2;
    const int o = celdaAlto / 2;
    const double radianes = girable->Angle * 360.0 / 256.0 * std::numbers::pi / 180.0;
    const double c = std::cos(radianes);
    const double sn = std::sin(radianes);
    const double dx = u - r;
    const double dy = v - o;
    u = static_cast<int>(std::clamp<std::int64_t>(Round(r + c * dx + sn * dy), 0, celdaAncho));
    v = static_cast<int>(std::clamp<std::int64_t>(Round(o + sn * dx - c * dy), 0, celdaAlto));
  }
  // Left of or above the sprite (only reachable with negative margins) there is no cell pixel.
  if (u < 0 || v < 0) return false;

  const double frameReal = std::trunc(s.AnimStart + s.AnimPos);
  if (!(frameReal >= 0 && frameReal < kLargestScroll)) return false;
  const auto frame = static_cast<int>(frameReal);
  const int porFila = imagen->PatternsPerRow();
  if (porFila <= 0) return false;
  const std::int64_t pasoX = imagen->PatternWidth() + imagen->SkipWidth();
  const std::int64_t pasoY = imagen->PatternHeight() + imagen->SkipHeight();
  const std::int64_t px = u % celdaAncho + (frame % porFila) * pasoX;
  const std::int64_t py = v % celdaAlto + (frame / porFila) * pasoY;
  if (px >= imagen->Width() || py >= imagen->Height()) return false;

  // The key colour is read where the game picks it, not from the image's stored key.
  const int yClave = imagen->PatternHeight() - 1;
  if (yClave < 0 || yClave >= imagen->Height()) return false;
  switch (tipoColision) {
    case 0:
    case 1:
    case 2:
    case 3:
      return imagen->GetPixel(static_cast<int>(px), static_cast<int>(py)) !=
             imagen->GetPixel(0, yClave);
    default: return false;
  }
}

bool ChoqueSprites(const ImageSprite& a, double izqA, double abajoA, double derA, double arribaA,
                   const ImageSprite& b, double izqB, double abajoB, double derB, double arribaB,
                   int& x, int& y, int tipoColision) {
  if (!(b.X + izqB < a.X + a.Width - derA && b.X + b.Width - derB > a.X + izqA &&
        b.Y + arribaB < a.Y + a.Height - abajoA && b.Y + b.Height - abajoB > a.Y + arribaA)) {
    return false;
  }
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  if (!Acotado(dx) || !Acotado(dy)) return false;
  const std::int64_t desdeAX = Round(std::max(0.0, dx));
  const std::int64_t desdeAY = Round(std::max(0.0, dy));
  const std::int64_t desdeBX = Round(std::max(0.0, -dx));
  const std::int64_t desdeBY = Round(std::max(0.0, -dy));
  const std::int64_t ancho = std::min<std::int64_t>(a.Width - desdeAX, b.Width - desdeBX);
  const std::int64_t alto = std::min<std::int64_t>(a.Height - desdeAY, b.Height - desdeBY);
  if (ancho <= 0 || alto <= 0) return false;

  // A sparse sample is enough to tell two actors touch: every sixth point, then the points
  // halfway between.
  const std::int64_t total = ancho * alto;
  for (const std::int64_t primero : {0, 3}) {
    for (std::int64_t k = primero; k < total; k += 6) {
      const std::int64_t columna = k % ancho;
      const std::int64_t fila = k / ancho;  // whole rows of the overlap
      const double px = a.X + static_cast<double>(desdeAX + columna);
      const double py = a.Y + static_cast<double>(desdeAY + fila);
      if (PuntoEnSprite(a, px, py, izqA, abajoA, derA, arribaA, tipoColision) &&
          PuntoEnSprite(b, px, py, izqB, abajoB, derB, arribaB, tipoColision)) {
        x = RoundToInteger(px);
        y = RoundToInteger(py);
        return true;
      }
    }
  }
  return false;
}

}  // namespace vm
