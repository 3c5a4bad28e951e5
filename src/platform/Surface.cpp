/*
 * Implements the surface's pixel work: shapes clipped to the clip rectangle, and three ways of
 * drawing an image frame (at its own size, stretched, turned). Each frame drawing first runs
 * Normalise to settle the mode and opacity. ByMode then turns the runtime mode into a compile-time
 * constant, so the inner loops (Tramo for runs of pixels, Uno for single pixels) carry no
 * per-pixel mode switch. Every public drawing call returns without touching pixels while painting
 * is skipped; BlitAlTamanyo relies on its two callers for that check.
 */
#include "platform/Surface.h"

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/Blend.h"
#include "platform/PixelFloor.h"

namespace vm {
namespace {

// Applies a mode to one run of source pixels onto the destination row.
template <BlendMode kModo>
inline void Tramo(Pixel* destino, const Pixel* origen, int n, std::uint32_t a, Pixel efecto) {
  // Normal copies the whole run at once: only the columns inside the image's runs are ever passed
  // here, so no per-pixel test is needed.
  if constexpr (kModo == BlendMode::Normal) {
    std::memcpy(destino, origen, static_cast<std::size_t>(n) * sizeof(Pixel));
  } else {
    // The if constexpr chain leaves exactly one statement in each instantiation, so the loop body
    // holds no branch on the mode.
    for (int i = 0; i < n; ++i) {
      if constexpr (kModo == BlendMode::Alpha)
        destino[i] = blend::Mezclar(origen[i], destino[i], a);
      if constexpr (kModo == BlendMode::Add) destino[i] = blend::Sumar(origen[i], destino[i], a);
      if constexpr (kModo == BlendMode::Sub) destino[i] = blend::Restar(origen[i], destino[i], a);
      if constexpr (kModo == BlendMode::ColorEffect) destino[i] = blend::Efecto(origen[i], efecto);
    }
  }
}

template <BlendMode kModo>
inline Pixel Uno(Pixel s, Pixel d, std::uint32_t a, Pixel efecto) {
  // Per-pixel counterpart of Tramo for the stretched and turned drawings; the final return keeps
  // the destination for any mode not listed.
  if constexpr (kModo == BlendMode::Normal) return s;
  if constexpr (kModo == BlendMode::Alpha) return blend::Mezclar(s, d, a);
  if constexpr (kModo == BlendMode::Add) return blend::Sumar(s, d, a);
  if constexpr (kModo == BlendMode::Sub) return blend::Restar(s, d, a);
  if constexpr (kModo == BlendMode::ColorEffect) return blend::Efecto(s, efecto);
  return d;
}

// The mode actually used: an opacity of 0 draws nothing (returns false), a full-opacity blend is
// a plain copy.
bool Normalise(BlendMode& modo, int& alpha) {
  // Normal and ColorEffect ignore opacity, so their alpha is neither tested nor clamped.
  if (modo == BlendMode::Normal || modo == BlendMode::ColorEffect) return true;
  if (alpha <= 0) return false;
  // For example, alpha 300 in Alpha becomes 255 and then a plain Normal copy; Add and Sub keep
  // their mode at 255 because they still combine with the destination.
  if (alpha >= 255) {
    alpha = 255;
    if (modo == BlendMode::Alpha) modo = BlendMode::Normal;
  }
  return true;
}

template <class F>
void ByMode(BlendMode modo, F&& f) {
  // Instantiates the lambda once per mode; a value outside the five cases calls f not at all.
  switch (modo) {
    case BlendMode::Normal: f(std::integral_constant<BlendMode, BlendMode::Normal>()); break;
    case BlendMode::Alpha: f(std::integral_constant<BlendMode, BlendMode::Alpha>()); break;
    case BlendMode::Add: f(std::integral_constant<BlendMode, BlendMode::Add>()); break;
    case BlendMode::Sub: f(std::integral_constant<BlendMode, BlendMode::Sub>()); break;
    case BlendMode::ColorEffect:
      f(std::integral_constant<BlendMode, BlendMode::ColorEffect>());
      break;
  }
}

}  // namespace

void Surface::SetSize(int ancho, int alto) {
  // Negative sizes become 0, giving an empty buffer; ResetClip keeps the clip from reaching past
  // the new bounds.
  ancho_ = std::max(0, ancho);
  alto_ = std::max(0, alto);
  pixels_.assign(static_cast<std::size_t>(ancho_) * alto_, Rgb(0, 0, 0));
  ResetClip();
}

QImage Surface::AsQImage() {
  if (pixels_.empty()) return QImage();
  // The stride of ancho_ * 4 bytes means four bytes per Pixel; Format_RGB32 expects the top byte
  // to be 0xFF.
  return QImage(reinterpret_cast<uchar*>(pixels_.data()), ancho_, alto_, ancho_ * 4,
                QImage::Format_RGB32);
}

// Cut to the surface bounds, so drawing code can index Row directly inside any clipped area.
void Surface::SetClip(const Rect& clip) { clip_ = clip.Intersect({0, 0, ancho_, alto_}); }

Pixel Surface::GetPixel(int x, int y) const {
  // Tests the surface bounds, not the clip.
  if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return 0;
  return Row(y)[x];
}

void Surface::SetPixel(int x, int y, Pixel color) {
  // The alpha byte is forced to 0xFF, as the RGB32 view of the buffer requires.
  if (!skip_ && clip_.Contains(x, y)) Row(y)[x] = color | 0xFF000000u;
}

void Surface::Fill(Pixel color) { FillRect({0, 0, ancho_, alto_}, color); }

void Surface::FillRect(const Rect& r, Pixel color) {
  const Rect area = r.Intersect(clip_);
  if (skip_ || area.Empty()) return;
  color |= 0xFF000000u;
  for (int y = area.Y; y < area.Bottom(); ++y) {
    std::fill(Row(y) + area.X, Row(y) + area.Right(), color);
  }
}

void Surface::FrameRect(const Rect& r, Pixel color) {
  if (r.Empty()) return;
  FillRect({r.X, r.Y, r.W, 1}, color);
  FillRect({r.X, r.Bottom() - 1, r.W, 1}, color);
  FillRect({r.X, r.Y, 1, r.H}, color);
  FillRect({r.Right() - 1, r.Y, 1, r.H}, color);
}

// Integer Bresenham for every direction, each point clipped by SetPixel; (0,0) to (3,1) plots
// (0,0), (1,0), (2,1), (3,1).
void Surface::Line(int x0, int y0, int x1, int y1, Pixel color) {
  if (skip_) return;
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    SetPixel(x0, y0, color);
    if (x0 == x1 && y0 == y1) break;
    const int doble = 2 * error;
    if (doble >= dy) {
      error += dy;
      x0 += sx;
    }
    if (doble <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void Surface::HatchRect(const Rect& r, Pixel color, int separacion) {
  const Rect area = r.Intersect(clip_);
  if (skip_ || area.Empty()) return;
  // Spacings below 2 are raised to 2.
  separacion = std::max(2, separacion);
  color |= 0xFF000000u;
  for (int y = area.Y; y < area.Bottom(); ++y) {
    Pixel* fila = Row(y);
    // Points where (x - r.X) + (y - r.Y) is a multiple of the spacing lie on the diagonals.
    int x = area.X + ((separacion - (area.X - r.X + y - r.Y) % separacion) % separacion);
    for (; x < area.Right(); x += separacion) fila[x] = color;
  }
}

void Surface::BlitAlTamanyo(const Image& imagen, int frame, int x, int y, BlendMode modo, int alpha,
                            Pixel efecto) {
  // marco is the frame's rectangle inside the image; fy below counts rows from the frame's top.
  const Rect marco = imagen.PatternRect(frame);
  const Rect area = Rect{x, y, marco.W, marco.H}.Intersect(clip_);
  if (area.Empty()) return;
  const auto a = static_cast<std::uint32_t>(alpha);
  ByMode(modo, [&](auto m) {
    constexpr BlendMode kModo = decltype(m)::value;
    for (int fy = area.Y - y; fy < area.Bottom() - y; ++fy) {
      int cuantos = 0;
      // Runs of row fy of the frame, with their count returned through cuantos.
      const Image::Tramo* tramos = imagen.Tramos(frame, fy, cuantos);
      const Pixel* origen = imagen.Row(marco.Y + fy) + marco.X;
      // destino points at column x, which may lie outside the clip; only offsets inside the cut
      // run are written.
      Pixel* destino = Row(y + fy) + x;
      for (int t = 0; t < cuantos; ++t) {
        // The run, cut to the clip (in frame columns).
        const int desde = std::max(tramos[t].Start, area.X - x);
        const int hasta = std::min(tramos[t].Start + tramos[t].Length, area.Right() - x);
        if (hasta > desde) Tramo<kModo>(destino + desde, origen + desde, hasta - desde, a, efecto);
      }
    }
  });
}

void Surface::Draw(const Image& imagen, int frame, int x, int y, BlendMode modo, int alpha,
                   Pixel efecto) {
  // Normalise runs before the blit, so opacity 0 draws nothing and a full-opacity Alpha becomes a
  // memcpy.
  if (skip_ || imagen.PatternRect(frame).Empty() || !Normalise(modo, alpha)) return;
  BlitAlTamanyo(imagen, frame, x, y, modo, alpha, efecto);
}

void Surface::StretchDraw(const Image& imagen, int frame, const Rect& destino, BlendMode modo,
                          int alpha, Pixel efecto) {
  if (skip_) return;
  const Rect marco = imagen.PatternRect(frame);
  if (marco.Empty() || destino.Empty() || !Normalise(modo, alpha)) return;
  // At the frame's own size the run-based blit is used instead of the per-pixel key test below.
  if (destino.W == marco.W && destino.H == marco.H) {
    BlitAlTamanyo(imagen, frame, destino.X, destino.Y, modo, alpha, efecto);
    return;
  }
  const Rect area = destino.Intersect(clip_);
  if (area.Empty()) return;
  const bool conClave = imagen.Transparent();
  const Pixel clave = imagen.TransparentColor();
  const auto a = static_cast<std::uint32_t>(alpha);
  // Nearest source pixel of each destination pixel's centre, in 16.16 fixed point.
  const std::int64_t pasoX = (static_cast<std::int64_t>(marco.W) << 16) / destino.W;
  const std::int64_t pasoY = (static_cast<std::int64_t>(marco.H) << 16) / destino.H;
  ByMode(modo, [&](auto m) {
    constexpr BlendMode kModo = decltype(m)::value;
    for (int y = area.Y; y < area.Bottom(); ++y) {
      const auto fy = static_cast<int>(((y - destino.Y) * pasoY + pasoY / 2) >> 16);
      // The min guards against rounding past the last source row.
      const Pixel* origen = imagen.Row(marco.Y + std::min(fy, marco.H - 1)) + marco.X;
      Pixel* fila = Row(y);
      std::int64_t u = (area.X - destino.X) * pasoX + pasoX / 2;
      for (int x = area.X; x < area.Right(); ++x, u += pasoX) {
        const Pixel s = origen[std::min(static_cast<int>(u >> 16), marco.W - 1)];
        // Keyed pixels are skipped in every mode.
        if (conClave && s == clave) continue;
        fila[x] = Uno<kModo>(s, fila[x], a, efecto);
      }
    }
  });
}

void Surface::DrawRotate(const Image& imagen, int frame, double centroX, double centroY, int ancho,
                         int alto, int angulo, BlendMode modo, int alpha, Pixel efecto) {
  if (skip_) return;
  const Rect marco = imagen.PatternRect(frame);
  if (marco.Empty() || ancho <= 0 || alto <= 0 || !Normalise(modo, alpha)) return;
  // Only the low byte of the angle counts: 256 is 0 and -64 becomes 192.
  const double theta = (angulo & 255) * (2 * M_PI / 256);
  const double c = std::cos(theta), s = std::sin(theta);
  // The box the turned rectangle covers on screen.
  const double medioX = ancho / 2.0, medioY = alto / 2.0;
  // Half-extents of the turned rectangle; the +2 in the box covers the floor and ceil roundings.
  const double extX = std::fabs(c) * medioX + std::fabs(s) * medioY;
  const double extY = std::fabs(s) * medioX + std::fabs(c) * medioY;
  const Rect caja{PixelFloor(centroX - extX), PixelFloor(centroY - extY),
                  static_cast<int>(std::ceil(2 * extX)) + 2,
                  static_cast<int>(std::ceil(2 * extY)) + 2};
  const Rect area = caja.Intersect(clip_);
  if (area.Empty()) return;

  const bool conClave = imagen.Transparent();
  const Pixel clave = imagen.TransparentColor();
  const auto a = static_cast<std::uint32_t>(alpha);
  const double escalaX = static_cast<double>(marco.W) / ancho;
  const double escalaY = static_cast<double>(marco.H) / alto;
  // Each screen pixel centre turned back by the angle lands on the frame (source) point it shows;
  // u and v advance by constant steps along a row.
  const double duX = c * escalaX, dvX = -s * escalaY;
  ByMode(modo, [&](auto m) {
    constexpr BlendMode kModo = decltype(m)::value;
    for (int y = area.Y; y < area.Bottom(); ++y) {
      const double ry = y + 0.5 - centroY;
      const double rx = area.X + 0.5 - centroX;
      // Offset of the first pixel centre from the target centre, turned back and scaled to frame
      // units, then moved so the frame's centre maps to it.
      double u = (rx * c + ry * s) * escalaX + marco.W / 2.0;
      double v = (-rx * s + ry * c) * escalaY + marco.H / 2.0;
      Pixel* fila = Row(y);
      // u and v change linearly along a row, so each column adds the same step instead of
      // computing cos and sin again.
      for (int x = area.X; x < area.Right(); ++x, u += duX, v += dvX) {
        // The box is larger than the turned frame, so points landing outside the frame are
        // skipped.
        if (u < 0 || v < 0 || u >= marco.W || v >= marco.H) continue;
        const Pixel p = imagen.Row(marco.Y + static_cast<int>(v))[marco.X + static_cast<int>(u)];
        if (conClave && p == clave) continue;
        fila[x] = Uno<kModo>(p, fila[x], a, efecto);
      }
    }
  });
}

}  // namespace vm
