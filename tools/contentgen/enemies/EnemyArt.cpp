/*
 * Draws ellipses, shaded limbs, lines and triangles onto a Lienzo by testing each pixel centre
 * inside a bounding box, then outlines or dithers finished pictures. Shaded shapes turn a
 * per-pixel light value, nudged by a 2x2 dither, into one of a Rampa's four shades. HacerHoja ties
 * the pieces together: it draws each frame on its own canvas through the caller's callback,
 * optionally outlines it, pastes it into the sheet and finally stamps the key colour. The
 * mirroring and recolouring helpers work on copies of a finished sheet and leave the source
 * unchanged.
 */
#include "enemies/EnemyArt.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace vm::contenido::enemigos {
namespace {

// Ordered dither that softens the steps between shades.
double Umbral(int x, int y) {
  // Indexed by the parity of x and y, so the four offsets repeat every 2x2 block; for example x=1,
  // y=0 reads index 1, +0.03.
  static const double kBayer[4] = {-0.06, 0.03, 0.06, -0.03};
  return kBayer[(x & 1) + 2 * (y & 1)];
}

// Maps a light value to a Rampa index, 0 darkest; values below 0 or above 1 still land on 0 or 3.
int Sombra(double luz) {
  if (luz < 0.22) return 0;
  if (luz < 0.5) return 1;
  if (luz < 0.8) return 2;
  return 3;
}

}  // namespace

void Bola(Lienzo& l, double cx, double cy, double rx, double ry, const Rampa& r) {
  // A zero or negative radius draws nothing, which also avoids dividing by zero below.
  if (rx <= 0 || ry <= 0) return;
  const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // u and v are the pixel centre's offset in radius units, so d <= 1 means inside the ellipse.
      const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      const double d = u * u + v * v;
      if (d > 1.0) continue;
      // Light falls towards the lower right and dims towards the rim; at u=0.6, v=0.8 (d=1) luz =
      // 0.6-0.4-0.28 = -0.08, shade 0, while the centre gives 0.6 plus or minus 0.06, always shade
      // 2.
      const double luz = 0.6 - 0.4 * (0.6 * u + 0.8 * v) - 0.28 * d + Umbral(x, y);
      l.Set(x, y, r[Sombra(luz)]);
    }
  }
}

void Mancha(Lienzo& l, double cx, double cy, double rx, double ry, Pixel p) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry));
       ++y) {
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx));
         ++x) {
      const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      if (u * u + v * v <= 1.0) l.Set(x, y, p);
    }
  }
}

void Trazo(Lienzo& l, double x0, double y0, double x1, double y1, double grosor, const Rampa& r) {
  // The radius is never below half a pixel, so a thin limb still covers its centre line.
  const double radio = std::max(0.5, grosor / 2);
  const int ancho = l.Ancho(), alto = l.Alto();
  // The whole stroke is marked first so that the shading pass can look at any neighbour, including
  // ones visited later.
  std::vector<char> marca(static_cast<std::size_t>(ancho) * alto, 0);
  const auto dentro = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < ancho && y < alto &&
           marca[static_cast<std::size_t>(y) * ancho + x];
  };
  const double dx = x1 - x0, dy = y1 - y0, largo2 = dx * dx + dy * dy;
  // The box is clamped to the canvas, so the mask is never indexed outside it.
  const int bx0 = std::max(0, static_cast<int>(std::floor(std::min(x0, x1) - radio)));
  const int bx1 = std::min(ancho - 1, static_cast<int>(std::ceil(std::max(x0, x1) + radio)));
  const int by0 = std::max(0, static_cast<int>(std::floor(std::min(y0, y1) - radio)));
  const int by1 = std::min(alto - 1, static_cast<int>(std::ceil(std::max(y0, y1) + radio)));
  for (int y = by0; y <= by1; ++y) {
    for (int x = bx0; x <= bx1; ++x) {
      const double px = x + 0.5 - x0, py = y + 0.5 - y0;
      // t is the clamped projection onto the segment, so ends come out round; a zero-length
      // segment uses t=0 and draws a disc.
      const double t = largo2 > 0 ? std::clamp((px * dx + py * dy) / largo2, 0.0, 1.0) : 0.0;
      const double ex = px - t * dx, ey = py - t * dy;
      // The extra 0.25 widens the test slightly; with grosor 2 the radius is 1 and the limit 1.25.
      if (ex * ex + ey * ey <= radio * radio + 0.25)
        marca[static_cast<std::size_t>(y) * ancho + x] = 1;
    }
  }
  for (int y = by0; y <= by1; ++y) {
    for (int x = bx0; x <= bx1; ++x) {
      if (!dentro(x, y)) continue;
      Pixel p = r[1];
      // Pixels with no stroke above or above-left become the light upper edge; the dark lower edge
      // is kept only for limbs thicker than 2, so thin ones stay two-toned. Canvas borders count
      // as outside.
      if (!dentro(x, y - 1) || !dentro(x - 1, y - 1))
        p = r[2];
      else if (!dentro(x, y + 1) && grosor > 2)
        p = r[0];
      l.Set(x, y, p);
    }
  }
}

void Hilo(Lienzo& l, double x0, double y0, double x1, double y1, Pixel p) {
  l.Linea(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
          static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)), p);
}

void Triangulo(Lienzo& l, double x0, double y0, double x1, double y1, double x2, double y2,
               Pixel p) {
  // Twice the signed area; zero means the points are collinear and nothing is drawn.
  const double area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
  if (area == 0) return;
  const int bx0 = static_cast<int>(std::floor(std::min({x0, x1, x2})));
  const int bx1 = static_cast<int>(std::ceil(std::max({x0, x1, x2})));
  const int by0 = static_cast<int>(std::floor(std::min({y0, y1, y2})));
  const int by1 = static_cast<int>(std::ceil(std::max({y0, y1, y2})));
  for (int y = by0; y <= by1; ++y) {
    for (int x = bx0; x <= bx1; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // Barycentric weights divided by the signed area, so either winding order gives positive
      // weights inside.
      const double w0 = ((x1 - px) * (y2 - py) - (x2 - px) * (y1 - py)) / area;
      const double w1 = ((x2 - px) * (y0 - py) - (x0 - px) * (y2 - py)) / area;
      const double w2 = 1.0 - w0 - w1;
      // The -0.01 slack keeps pixels whose centres lie on an edge.
      if (w0 >= -0.01 && w1 >= -0.01 && w2 >= -0.01) l.Set(x, y, p);
    }
  }
}

void Perfilar(Lienzo& l, Pixel tinta) {
  // Reads from a copy so that outline pixels set during the scan do not count as filled and the
  // ring stays one pixel thick.
  const Lienzo original = l.Recorte(0, 0, l.Ancho(), l.Alto());
  const auto lleno = [&](int x, int y) { return original.Get(x, y) != kClave; };
  for (int y = 0; y < l.Alto(); ++y) {
    for (int x = 0; x < l.Ancho(); ++x) {
      if (lleno(x, y)) continue;
      if (lleno(x - 1, y) || lleno(x + 1, y) || lleno(x, y - 1) || lleno(x, y + 1))
        l.Set(x, y, tinta);
    }
  }
}

void Tamizar(Lienzo& l, int fase) {
  for (int y = 0; y < l.Alto(); ++y) {
    for (int x = 0; x < l.Ancho(); ++x) {
      // Even and odd fase select the two complementary halves of the checker.
      if ((x + y + fase) % 2 == 0) l.Set(x, y, kClave);
    }
  }
}

Hoja HacerHoja(const std::string& nombre, int fw, int fh, int columnas, int filas,
               const DibujoFrame& dibujar, bool perfilar) {
  Hoja hoja;
  hoja.Nombre = nombre;
  hoja.AnchoFrame = fw;
  hoja.AltoFrame = fh;
  hoja.FramesH = columnas;
  hoja.FramesV = filas;
  // The sheet is a plain grid of frames with no gaps, frame (c, r) starting at c*fw, r*fh.
  hoja.Imagen = Lienzo(fw * columnas, fh * filas);
  for (int r = 0; r < filas; ++r) {
    for (int c = 0; c < columnas; ++c) {
      Lienzo frame(fw, fh);
      dibujar(frame, c, r);
      // Each frame is outlined on its own canvas, so outlines never spill into neighbouring
      // frames.
      if (perfilar) Perfilar(frame);
      hoja.Imagen.Pegar(frame, c * fw, r * fh);
    }
  }
  // The game takes the transparent colour from the first frame's bottom-left pixel.
  hoja.Imagen.Set(0, fh - 1, kClave);
  // The key pixel is set after all frames are pasted so that no frame overwrites it.
  return hoja;
}

Hoja HacerHojaConEspejo(const std::string& nombre, int fw, int fh, int columnas, int filasIzquierda,
                        const DibujoFrame& dibujar) {
  // The sheet gets twice the rows; with filasIzquierda=1, row 1 is row 0 drawn on a spare canvas
  // and mirrored, then outlined like the others by HacerHoja.
  return HacerHoja(nombre, fw, fh, columnas, filasIzquierda * 2, [&](Lienzo& frame, int c, int r) {
    if (r < filasIzquierda) {
      dibujar(frame, c, r);
      return;
    }
    Lienzo izquierda(fw, fh);
    dibujar(izquierda, c, r - filasIzquierda);
    frame.Pegar(izquierda.Espejo(), 0, 0);
  });
}

Hoja Recolorear(const Hoja& origen, const std::string& nombre, int grados, double saturacion,
                double brillo) {
  Hoja hoja = origen;
  hoja.Nombre = nombre;
  for (int y = 0; y < hoja.Imagen.Alto(); ++y) {
    for (int x = 0; x < hoja.Imagen.Ancho(); ++x) {
      const Pixel p = hoja.Imagen.Get(x, y);
      if (p == kClave) continue;
      QColor color = QColor::fromRgb(Rojo(p), Verde(p), Azul(p));
      int h = 0, s = 0, v = 0;
      color.getHsv(&h, &s, &v);
      // getHsv reports hue -1 for greys; adding 360 keeps turns down to -360 positive, e.g. h=50,
      // grados=-100 gives 310.
      if (h >= 0) h = (h + grados + 360) % 360;
      s = std::clamp(static_cast<int>(std::lround(s * saturacion)), 0, 255);
      v = std::clamp(static_cast<int>(std::lround(v * brillo)), 0, 255);
      // Greys stay greys: hue and saturation are forced to 0.
      color = QColor::fromHsv(h < 0 ? 0 : h, h < 0 ? 0 : s, v);
      Pixel q = Rgb(color.red(), color.green(), color.blue());
      // A recoloured pixel that lands exactly on the key colour is moved off it so that it stays
      // visible.
      if (q == kClave) q = Rgb(254, 0, 255);  // never the key colour
      hoja.Imagen.Set(x, y, q);
    }
  }
  return hoja;
}

Hoja Reflejar(const Hoja& origen, const std::string& nombre) {
  Hoja hoja = origen;
  hoja.Nombre = nombre;
  for (int r = 0; r < origen.FramesV; ++r) {
    for (int c = 0; c < origen.FramesH; ++c) {
      // Each frame is mirrored in place, so frame order is kept while every picture flips.
      const int x = c * origen.AnchoFrame, y = r * origen.AltoFrame;
      hoja.Imagen.Pegar(origen.Imagen.Recorte(x, y, origen.AnchoFrame, origen.AltoFrame).Espejo(),
                        x, y, true);
    }
  }
  // Mirroring moves pixels, so the key pixel is stamped again.
  hoja.Imagen.Set(0, hoja.AltoFrame - 1, kClave);
  return hoja;
}

}  // namespace vm::contenido::enemigos
