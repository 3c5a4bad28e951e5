// The drawing kit of the enemy pictures: the moor's colour ramps, shaded bodies and limbs, the
// dark outline that keeps every silhouette readable, sprite sheets laid out as the enemy classes
// read them, and recoloured variants.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/PixelArt.h"

namespace vm::contenido::enemigos {

// Four shades of one material, darkest first.
struct Rampa {
  Pixel c[4];
  Pixel operator[](int i) const { return c[i < 0 ? 0 : i > 3 ? 3 : i]; }
};

// One palette family for every creature of the moor.
namespace tono {
inline constexpr Pixel kTinta = Rgb(26, 16, 36);  // outlines
inline constexpr Rampa kMusgo{
    {Rgb(34, 58, 48), Rgb(58, 94, 66), Rgb(96, 136, 84), Rgb(150, 178, 108)}};
inline constexpr Rampa kHueso{
    {Rgb(116, 100, 86), Rgb(166, 152, 128), Rgb(212, 200, 170), Rgb(240, 232, 206)}};
inline constexpr Rampa kCiruela{
    {Rgb(48, 32, 68), Rgb(82, 56, 106), Rgb(122, 90, 146), Rgb(170, 138, 190)}};
inline constexpr Rampa kBrasa{
    {Rgb(136, 48, 30), Rgb(204, 94, 40), Rgb(242, 158, 62), Rgb(255, 224, 132)}};
inline constexpr Rampa kSangre{
    {Rgb(86, 22, 36), Rgb(146, 38, 50), Rgb(200, 68, 68), Rgb(238, 128, 116)}};
inline constexpr Rampa kEspectro{
    {Rgb(28, 84, 96), Rgb(56, 152, 156), Rgb(116, 216, 198), Rgb(200, 252, 238)}};
inline constexpr Rampa kHierro{
    {Rgb(50, 54, 66), Rgb(88, 94, 110), Rgb(138, 144, 158), Rgb(194, 198, 208)}};
inline constexpr Rampa kMadera{
    {Rgb(58, 38, 30), Rgb(98, 64, 42), Rgb(144, 98, 60), Rgb(188, 144, 94)}};
inline constexpr Rampa kBarro{
    {Rgb(44, 34, 30), Rgb(76, 58, 44), Rgb(110, 86, 60), Rgb(148, 122, 88)}};
inline constexpr Rampa kPiedra{
    {Rgb(46, 46, 56), Rgb(76, 74, 88), Rgb(112, 108, 122), Rgb(156, 150, 164)}};
inline constexpr Pixel kOjo = Rgb(255, 226, 120);      // glowing eyes
inline constexpr Pixel kOjoFrio = Rgb(190, 255, 236);  // spectral eyes
}  // namespace tono

// A filled ellipse lit from the upper left, in the four shades of the ramp.
void Bola(Lienzo& l, double cx, double cy, double rx, double ry, const Rampa& r);
// The same ellipse in one colour.
void Mancha(Lienzo& l, double cx, double cy, double rx, double ry, Pixel p);
// A round-ended limb of the given thickness, shaded along its upper edge.
void Trazo(Lienzo& l, double x0, double y0, double x1, double y1, double grosor, const Rampa& r);
// A thin line between real points.
void Hilo(Lienzo& l, double x0, double y0, double x1, double y1, Pixel p);
// A filled triangle.
void Triangulo(Lienzo& l, double x0, double y0, double x1, double y1, double x2, double y2,
               Pixel p);
// Rings every drawn shape with the outline colour (pixels outside it that touch it).
void Perfilar(Lienzo& l, Pixel tinta = tono::kTinta);
// Thins a picture to a ghostly dither: every other pixel in a checker left out.
void Tamizar(Lienzo& l, int fase);

// A picture cut into frames, with its image name; FramesH x FramesV frames, no separators.
struct Hoja {
  std::string Nombre;
  Lienzo Imagen{1, 1};
  int AnchoFrame = 1;
  int AltoFrame = 1;
  int FramesH = 1;
  int FramesV = 1;
};

// Draws every frame (column c, row r) on its own key-coloured canvas, outlines it unless told
// not to, and lays them out in the sheet.
using DibujoFrame = std::function<void(Lienzo& frame, int c, int r)>;
Hoja HacerHoja(const std::string& nombre, int fw, int fh, int columnas, int filas,
               const DibujoFrame& dibujar, bool perfilar = true);
// Sheets with one row per direction: the given rows face left; the same rows mirrored follow
// them, facing right.
Hoja HacerHojaConEspejo(const std::string& nombre, int fw, int fh, int columnas, int filasIzquierda,
                        const DibujoFrame& dibujar);
// The same sheet with every colour turned round the hue circle by `grados`, its saturation and
// value scaled: the variants of a creature.
Hoja Recolorear(const Hoja& origen, const std::string& nombre, int grados, double saturacion = 1.0,
                double brillo = 1.0);
// The same sheet mirrored frame by frame.
Hoja Reflejar(const Hoja& origen, const std::string& nombre);

}  // namespace vm::contenido::enemigos
