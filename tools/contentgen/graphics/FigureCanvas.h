// A canvas of materials rather than colours, for the characters: limbs, torso and head are laid
// down as shapes of a material (skin, hair, cloth, ...), later shapes over earlier ones, and the
// painting step gives each pixel the light, middle or dark tone of its material by where it sits
// on its shape, darkens the far limbs and draws the outline. One character drawn in many poses
// thus keeps its colours and its light.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/PixelArt.h"

namespace vm::contenido {

enum Material : std::uint8_t {
  kVacio = 0,
  kPiel,
  kPelo,
  kTunica,
  kAdorno,  // trim, belt, headband
  kPantalon,
  kBota,
  kCapa,
  kCapaDentro,
  kMetal,
  kGuante,
  kOjo,       // painted flat
  kDestello,  // painted flat: glows and sparkles
  kContorno,  // painted as the outline colour
  kNumMateriales
};

struct PuntoF {
  float X = 0, Y = 0;
};
inline PuntoF operator+(PuntoF a, PuntoF b) { return {a.X + b.X, a.Y + b.Y}; }
inline PuntoF operator-(PuntoF a, PuntoF b) { return {a.X - b.X, a.Y - b.Y}; }
inline PuntoF operator*(PuntoF a, float k) { return {a.X * k, a.Y * k}; }

// Base colour of each material; the tones come from it.
struct Colores {
  std::array<Pixel, kNumMateriales> Base{};
  Pixel Ojo = Rgb(26, 16, 32);
  Pixel Destello = Rgb(246, 213, 122);
};

class FigureCanvas {
 public:
  FigureCanvas(int ancho, int alto);
  int Ancho() const { return ancho_; }
  int Alto() const { return alto_; }
  Material En(int x, int y) const;

  void Pon(int x, int y, Material m, bool lejos = false);
  // A stroke from a to b whose radius goes from ra to rb: limbs, torso, whips.
  void Capsula(PuntoF a, PuntoF b, float ra, float rb, Material m, bool lejos = false);
  void Disco(PuntoF c, float r, Material m, bool lejos = false);
  void Poligono(const std::vector<PuntoF>& puntos, Material m, bool lejos = false);
  // Every pixel within `radio` of `centro` asks `forma` for its material given its place in a
  // frame turned by `angulo` (radians, clockwise): u forward, v down. 0 leaves the pixel alone.
  void Forma(PuntoF centro, float radio, float angulo,
             const std::function<Material(float u, float v)>& forma, bool lejos = false);

  // Tones, far-limb shade and outline, into a keyed canvas.
  Lienzo Pintar(const Colores& colores, Pixel contorno) const;

 private:
  struct Celda {
    Material M = kVacio;
    bool Lejos = false;
  };
  const Celda* Ver(int x, int y) const;
  int ancho_, alto_;
  std::vector<Celda> celdas_;
};

}  // namespace vm::contenido
