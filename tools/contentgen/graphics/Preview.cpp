// "PreviewDefecto": the 120 x 96 picture the stage list shows for a stage without a preview of
// its own (drawn opaque): a castle on a hill under the moon, and "NO PREVIEW".
#include "graphics/ArtHelpers.h"
#include "graphics/GamePalette.h"
#include "graphics/GraphicsParts.h"

namespace vm::contenido {

using namespace paleta;

void AnyadirPreviewDefecto(ImageList& lista) {
  Lienzo l(120, 96);
  for (int y = 0; y < 96; ++y) l.Rect(0, y, 120, 1, Mezcla(kNoche0, kMorado0, y / 95.0));
  const int estrellas[][2] = {{8, 6},    {22, 14}, {41, 4},  {57, 19}, {70, 8},
                              {101, 22}, {112, 5}, {15, 30}, {88, 33}};
  for (const auto& e : estrellas) l.Set(e[0], e[1], kHueso1);
  l.Circulo(86, 24, 13, kHueso1);
  l.Circulo(84, 22, 11, kHueso2);
  l.Circulo(91, 28, 2, kHueso1);
  l.Circulo(80, 18, 1, kHueso1);
  for (int x = 0; x < 120; ++x) {
    const int colina = 70 - static_cast<int>(10 * std::max(0.0, 1 - std::abs(x - 40) / 45.0));
    l.Rect(x, colina, 1, 96 - colina, kNoche1);
  }
  Castillo(l, 18, 62, 1, kTinta, kOro1);
  l.Rect(0, 78, 120, 18, kNoche0);
  EscribirGlifos(l, 30, 83, "NO PREVIEW", 1, kHueso2, kOro1);
  l.Marco(0, 0, 120, 96, kNoche3);
  Image& imagen = AnyadirImagen(lista, "PreviewDefecto", l, 120, 96);
  imagen.SetTransparent(false);
}

}  // namespace vm::contenido
