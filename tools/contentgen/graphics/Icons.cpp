// The desktop icons of the game and the editor: one 32-pixel drawing each, in the game's palette,
// written as PNG at every size the desktop's icon theme asks for
// (<folder>/hicolor/<n>x<n>/apps/<program>.png). Whole multiples of the drawing keep its pixels
// sharp; the sizes between are smoothed.
#include <QImage>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/Generators.h"
#include "common/PixelArt.h"
#include "graphics/GamePalette.h"

namespace vm::contenido {

using namespace paleta;

namespace {

constexpr int kLado = 32;

// The tile both icons stand on: a night sky, lighter towards the horizon, with rounded corners.
Lienzo Cielo(Pixel borde, Pixel arriba, Pixel abajo) {
  Lienzo l(kLado, kLado);
  l.Rect(1, 1, kLado - 2, kLado - 2, borde);
  for (int y = 2; y < kLado - 2; ++y) {
    l.Rect(2, y, kLado - 4, 1, Mezcla(arriba, abajo, (y - 2) / double(kLado - 5)));
  }
  using Punto = std::pair<int, int>;
  for (const Punto& p :
       {Punto{1, 1}, Punto{kLado - 2, 1}, Punto{1, kLado - 2}, Punto{kLado - 2, kLado - 2}})
    l.Set(p.first, p.second, kClave);
  return l;
}

// A crescent moon: the pixels of a disc that a second disc, up and to the left, leaves uncovered.
void Luna(Lienzo& l, int cx, int cy, int r) {
  const int bx = cx - (r * 2) / 3, by = cy - r / 3, br = r;
  for (int y = cy - r; y <= cy + r; ++y) {
    for (int x = cx - r; x <= cx + r; ++x) {
      const bool enDisco = (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
      const bool tapado = (x - bx) * (x - bx) + (y - by) * (y - by) <= br * br;
      if (enDisco && !tapado) l.Set(x, y, kHueso2);
    }
  }
}

Lienzo IconoJuego() {
  Lienzo l = Cielo(kNoche0, kNoche1, kMorado1);
  Luna(l, 11, 8, 6);
  // A few stars.
  using Punto = std::pair<int, int>;
  for (const Punto& p : {Punto{27, 4}, Punto{18, 6}, Punto{28, 17}, Punto{16, 12}})
    l.Set(p.first, p.second, kHueso1);
  // The keep on the moor: two towers with battlements and a wall between them, lit windows.
  constexpr Pixel kMuro = kSombra;
  l.Rect(2, 26, kLado - 4, 4, kNoche0);
  l.Rect(5, 14, 7, 13, kMuro);
  l.Rect(20, 11, 7, 16, kMuro);
  l.Rect(11, 19, 10, 8, kMuro);
  for (int x = 5; x < 12; x += 2) l.Rect(x, 12, 1, 2, kMuro);
  for (int x = 20; x < 27; x += 2) l.Rect(x, 9, 1, 2, kMuro);
  for (int x = 12; x < 20; x += 2) l.Set(x, 18, kMuro);
  l.Rect(7, 17, 2, 3, kOro1);
  l.Rect(22, 14, 2, 3, kOro1);
  l.Rect(23, 20, 2, 2, kOro2);
  l.Rect(14, 22, 4, 5, kNoche0);
  // The player's red scarf on the path before the gate.
  l.Rect(15, 27, 2, 1, kCarmesi2);
  return l;
}

Lienzo IconoEditor() {
  Lienzo l = Cielo(kNoche0, kNoche1, kTurquesa0);
  // The stage grid and a few placed blocks.
  for (int i = 6; i < kLado - 2; i += 6) {
    l.Rect(2, i, kLado - 4, 1, kNoche2);
    l.Rect(i, 2, 1, kLado - 4, kNoche2);
  }
  l.Rect(2, 24, 16, 6, kCuero1);
  l.Rect(2, 24, 16, 1, kVerde2);
  l.Rect(12, 18, 6, 6, kAcero1);
  l.Marco(12, 18, 6, 6, kAcero0);
  Luna(l, 8, 8, 4);
  // The pencil that places them, from the top right down to the blocks.
  for (int i = 0; i < 12; ++i) {
    const int x = 27 - i, y = 5 + i;
    l.Rect(x - 1, y, 3, 2, i < 2 ? kCarmesi1 : i < 3 ? kAcero2 : kOro1);
    l.Set(x + 1, y, i < 3 ? kCarmesi0 : kOro0);
  }
  l.Rect(14, 17, 2, 2, kPielMedia);
  l.Set(13, 19, kTinta);
  return l;
}

QImage AQImage(const Lienzo& l) {
  QImage imagen(l.Ancho(), l.Alto(), QImage::Format_ARGB32);
  for (int y = 0; y < l.Alto(); ++y) {
    for (int x = 0; x < l.Ancho(); ++x) {
      const Pixel p = l.Get(x, y);
      imagen.setPixel(x, y, p == kClave ? 0u : p);
    }
  }
  return imagen;
}

void Escribir(const QImage& base, const std::string& carpeta, const std::string& programa) {
  for (const int lado : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string dir =
        carpeta + "hicolor/" + std::to_string(lado) + "x" + std::to_string(lado) + "/apps/";
    std::filesystem::create_directories(dir);
    const Qt::TransformationMode modo =
        lado % kLado == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
    const QImage imagen = base.scaled(lado, lado, Qt::IgnoreAspectRatio, modo);
    if (!imagen.save(QString::fromStdString(dir + programa + ".png"), "PNG"))
      throw std::runtime_error("cannot write " + dir + programa + ".png");
  }
}

}  // namespace

void GenerarIconos(const std::string& carpeta) {
  std::string destino = carpeta;
  if (destino.empty() || destino.back() != '/') destino += '/';
  Escribir(AQImage(IconoJuego()), destino, "vespermoor");
  Escribir(AQImage(IconoEditor()), destino, "mapwright");
}

}  // namespace vm::contenido
