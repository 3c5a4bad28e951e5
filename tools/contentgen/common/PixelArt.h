// Small pixel-art tools for the generated pictures: a canvas that starts as the key colour
// (magenta, drawn as transparent), ASCII templates with a palette, shapes, mirroring, and the
// step to an image of the image list or a BMP file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Image.h"
#include "platform/Pixel.h"

namespace vm::contenido {

inline constexpr Pixel kClave = Rgb(255, 0, 255);

struct Paleta {
  std::vector<std::pair<char, Pixel>> Colores;  // '.' and ' ' are always the key
  Pixel Color(char c) const;
};

class Lienzo {
 public:
  Lienzo(int ancho, int alto, Pixel fondo = kClave);
  int Ancho() const { return ancho_; }
  int Alto() const { return alto_; }
  Pixel Get(int x, int y) const;
  void Set(int x, int y, Pixel p);  // outside: ignored
  void Rect(int x, int y, int w, int h, Pixel p);
  void Marco(int x, int y, int w, int h, Pixel p);
  void Linea(int x0, int y0, int x1, int y1, Pixel p);
  void Circulo(int cx, int cy, int r, Pixel p);  // filled
  // Stamps rows of characters at (x, y); characters mapping to the key leave pixels untouched.
  void Plantilla(int x, int y, const std::vector<std::string>& filas, const Paleta& paleta);
  // Copies another canvas at (x, y), its key pixels left out unless `opaco`.
  void Pegar(const Lienzo& otro, int x, int y, bool opaco = false);
  Lienzo Recorte(int x, int y, int w, int h) const;
  Lienzo Espejo() const;  // mirrored left to right
  // Into an image: the picture, frames of fw x fh (0: whole), keyed by magenta.
  void AImagen(Image& imagen, int fw = 0, int fh = 0) const;
  bool GuardarBmp(const std::string& ruta) const;

 private:
  int ancho_, alto_;
  std::vector<Pixel> pixels_;
};

// Mixes two colours: t = 0 gives a, 1 gives b.
Pixel Mezcla(Pixel a, Pixel b, double t);
Pixel Aclarar(Pixel p, double t);    // towards white
Pixel Oscurecer(Pixel p, double t);  // towards black

}  // namespace vm::contenido
