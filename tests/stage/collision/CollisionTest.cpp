/*
 * Checks PuntoEnSprite, which tells whether a point falls on an opaque pixel of a sprite, and
 * ChoqueSprites, which looks for a place where the opaque parts of two sprites meet. test::Dibujar
 * draws pictures from rows of characters, where '#' is opaque and the bottom-left pixel holds the
 * key colour. A SpriteEngine creates the sprites, and X and Y place them. The cases trace
 * rounding, margins, animation frames, turning, map-object tiling and the pixel reading method.
 * The ChoqueSprites cases follow the order in which the overlap is sampled.
 */
#include "stage/Collision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestDrawings.h"
#include "platform/SpriteEngine.h"
#include "stage/TObjetoMapa.h"

namespace vm {
namespace {

using Puntos = std::set<std::pair<int, int>>;

// Whole-pixel offsets from the sprite's corner, over ancho x alto, that hit.
Puntos Aciertos(const ImageSprite& s, int ancho, int alto, int tipo = 0) {
  // Only whole-pixel offsets are tried, with zero margins. The rounding and margin cases are
  // tested separately.
  Puntos aciertos;
  for (int v = 0; v < alto; ++v) {
    for (int u = 0; u < ancho; ++u) {
      if (PuntoEnSprite(s, s.X + u, s.Y + v, 0, 0, 0, 0, tipo)) aciertos.insert({u, v});
    }
  }
  return aciertos;
}

// Opaque corners and a bar; its key sits at (0, 3).
const std::vector<std::string> kCuatro = {
    "#..#",
    "....",
    ".##.",
    "....",
};

TEST(PuntoEnSprite, KeyColourAndEdges) {
  SpriteEngine motor;
  Image imagen;
  test::Dibujar(imagen, kCuatro);
  auto& s = motor.Crear<ImageSprite>();
  s.SetImage(&imagen);
  s.X = 10;
  s.Y = 20;
  struct Caso {
    double x, y;
    bool esperado;
    const char* porque;
  };
  // The sprite is at (10, 20), so the column is round(x - 10) with ties going to even. 12.5 gives
  // 2, a key pixel. 13.5 gives 4, which wraps to column 0, an opaque corner.
  const Caso casos[] = {
      {10, 20, true, "opaque corner"},
      {11, 20, false, "key colour inside the rectangle"},
      {11.4, 22.3, true, "rounds to the bar"},
      {12.5, 20, false, "a tie rounds to the even column, which is key"},
      {13.5, 20, true, "rounds past the last column and wraps to the first"},
      {13, 23.6, true, "rounds past the last row and wraps to the first"},
      {14, 20, false, "the right edge is outside"},
      {13, 24, false, "the bottom edge is outside"},
      {9.99, 20, false, "left of the rectangle"},
      {10, 19.99, false, "above the rectangle"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(PuntoEnSprite(s, c.x, c.y, 0, 0, 0, 0), c.esperado) << c.porque;
  }
}

TEST(PuntoEnSprite, MarginsShrinkTheRectangle) {
  SpriteEngine motor;
  Image conClave, sinClave;
  test::Dibujar(conClave, kCuatro);
  test::Dibujar(sinClave, kCuatro);
  // Once the key colour is off, every pixel is opaque, so only the rectangle decides.
  sinClave.SetTransparent(false);
  auto& s = motor.Crear<ImageSprite>();
  s.X = 10;
  s.Y = 20;
  // Left 1, bottom 2, right 0.5, top 0.25: x in [11, 13.5), y in [20.25, 22).
  struct Caso {
    const Image* imagen;
    double x, y;
    bool esperado;
    const char* porque;
  };
  const Caso casos[] = {
      {&sinClave, 11, 20.25, true, "top-left corner of the shrunk rectangle, on a key pixel"},
      {&sinClave, 13.49, 21.99, true, "bottom-right corner, inside"},
      {&sinClave, 12, 21, true, "a key pixel counts without key colour"},
      {&sinClave, 10.99, 21, false, "inside the left margin"},
      {&sinClave, 13.5, 21, false, "on the right limit"},
      {&sinClave, 12, 22, false, "on the bottom limit"},
      {&sinClave, 12, 20.24, false, "inside the top margin"},
      {&conClave, 10, 20, false, "an opaque pixel inside the left margin"},
      {&conClave, 12, 21.6, true, "rounds to the bar, inside"},
      {&conClave, 11, 21, false, "key pixel inside the shrunk rectangle"},
  };
  // The margins only limit where the point may be. With the key on, the pixel is still read from
  // the full grid: (12, 21.6) rounds to column 2, row 2, which is on the bar.
  for (const Caso& c : casos) {
    s.SetImage(c.imagen);
    EXPECT_EQ(PuntoEnSprite(s, c.x, c.y, 1, 2, 0.5, 0.25), c.esperado) << c.porque;
  }
}

TEST(PuntoEnSprite, MapObjectRepeatsItsFrameInEveryCell) {
  SpriteEngine motor;
  Image imagen;
  test::Dibujar(imagen, kCuatro);
  auto& objeto = motor.Crear<TObjetoMapa>(nullptr);
  objeto.SetImage(&imagen);
  // Three columns and two rows over 12 x 8 make each cell 4 x 4, the picture's own size. The four
  // opaque pixels therefore repeat at every multiple of 4.
  objeto.Columnas = 3;
  objeto.Filas = 2;
  objeto.Width = 12;
  objeto.Height = 8;
  Puntos esperados;
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 2; ++r) {
      for (const auto& [u, v] : Puntos{{0, 0}, {3, 0}, {1, 2}, {2, 2}}) {
        esperados.insert({c * 4 + u, r * 4 + v});
      }
    }
  }
  EXPECT_EQ(Aciertos(objeto, 12, 8), esperados);

  // Any other sprite stretched to the same size is one cell: beyond the picture there is nothing.
  auto& estirado = motor.Crear<ImageSprite>();
  estirado.SetImage(&imagen);
  estirado.Width = 12;
  estirado.Height = 8;
  EXPECT_EQ(Aciertos(estirado, 12, 8), (Puntos{{0, 0}, {3, 0}, {1, 2}, {2, 2}}));
}

TEST(PuntoEnSprite, ReadsTheCurrentFrameAcrossSeparators) {
  // Six 3x3 frames, three to a row, each followed by one separator pixel ('s', opaque); frame f
  // has its only opaque pixel at (f mod 3, f div 3).
  std::vector<std::string> filas(8, std::string(12, 's'));
  for (int f = 0; f < 6; ++f) {
    const int x0 = (f % 3) * 4, y0 = (f / 3) * 4;
    for (int v = 0; v < 3; ++v) {
      for (int u = 0; u < 3; ++u) filas[y0 + v][x0 + u] = (u == f % 3 && v == f / 3) ? '#' : '.';
    }
  }
  SpriteEngine motor;
  Image imagen;
  // The frames are 3 x 3 with a one-pixel separator after each one.
  test::Dibujar(imagen, filas, 3, 3, 1);
  auto& s = motor.Crear<ImageSprite>();
  s.SetImage(&imagen);
  // The odd position shows that hits are measured from the sprite's corner, wherever it stands.
  s.X = -7;
  s.Y = 3;
  s.AnimStart = 1;
  for (int f = 0; f < 6; ++f) {
    s.AnimPos = f - 1 + 0.75;  // trunc(AnimStart + AnimPos) = f
    EXPECT_EQ(Aciertos(s, 3, 3), (Puntos{{f % 3, f / 3}})) << "frame " << f;
  }
  // 6 and 9 lie past the six frames, and -1.5 truncates to -1, before the first. None of them may
  // hit, not even an opaque separator.
  for (const double fuera : {6.0, 9.0, -1.5}) {
    s.AnimPos = fuera - 1;
    EXPECT_TRUE(Aciertos(s, 3, 3).empty()) << "frame " << fuera << " lies outside the picture";
  }
}

TEST(PuntoEnSprite, TurnedSpriteMapsThePointIntoItsCell) {
  SpriteEngine motor;
  Image ocho, cinco;
  test::Dibujar(ocho, {
                          "........",
                          "......#.",
                          "........",
                          ".....#..",
                          "........",
                          "........",
                          "........",
                          "........",
                      });
  test::Dibujar(cinco, {
                           ".....",
                           ".#...",
                           ".....",
                           ".....",
                           ".....",
                       });
  auto& s = motor.Crear<ImageSpriteEx>();
  s.X = 100;
  s.Y = 50;
  struct Caso {
    const Image* imagen;
    int angulo;
    Puntos esperados;
    const char* porque;
  };
  // u = round(r + cos a dx + sin a dy), v = round(o + sin a dx - cos a dy), clamped to the cell.
  const Caso casos[] = {
      {&ocho, 0, {{6, 1}, {5, 3}}, "unturned"},
      {&ocho, 64, {{1, 6}, {3, 5}}, "a quarter turn swaps the axes"},
      {&ocho, 128, {{2, 1}, {3, 3}}, "a half turn mirrors left to right only"},
      {&ocho, 192, {{7, 2}, {5, 3}}, "three quarters mirror both about the anti-diagonal"},
      {&ocho, 32, {{4, 5}, {4, 6}}, "an eighth: (6,1) is reached from no pixel, (5,3) from two"},
      {&cinco, 128, {{3, 1}}, "an odd cell turns about the whole pixel left of its centre"},
  };
  // Angle counts 256 steps to a full turn, as the cases show, with 64 as a quarter turn.
  for (const Caso& c : casos) {
    s.SetImage(c.imagen);
    s.Angle = c.angulo;
    EXPECT_EQ(Aciertos(s, s.Width, s.Height), c.esperados) << c.porque;
  }
}

TEST(PuntoEnSprite, EveryPixelReadingMethod) {
  SpriteEngine motor;
  Image conClave, sinClave;
  test::Dibujar(conClave, kCuatro);
  test::Dibujar(sinClave, kCuatro);
  sinClave.SetTransparent(false);
  auto& s = motor.Crear<ImageSprite>();
  s.SetImage(&conClave);
  // Methods 0 to 3 all treat the key pixel as a miss. Any other number never hits, not even on the
  // opaque corner.
  for (int tipo = 0; tipo <= 3; ++tipo) {
    EXPECT_TRUE(PuntoEnSprite(s, 0, 0, 0, 0, 0, 0, tipo)) << tipo;
    EXPECT_FALSE(PuntoEnSprite(s, 1, 0, 0, 0, 0, 0, tipo)) << tipo;
  }
  for (const int tipo : {4, -1, 99}) EXPECT_FALSE(PuntoEnSprite(s, 0, 0, 0, 0, 0, 0, tipo)) << tipo;
  // Without key colour no pixel is read, whatever the method.
  s.SetImage(&sinClave);
  // Once the key colour is off, method 4 hits a key-coloured pixel too.
  EXPECT_TRUE(PuntoEnSprite(s, 1, 0, 0, 0, 0, 0, 4));
}

TEST(PuntoEnSprite, KeyIsThePixelWhereTheGamePicksIt) {
  SpriteEngine motor;
  Image imagen;
  test::Dibujar(imagen, kCuatro);
  // The stored transparent colour is set to something other than the (0, 3) pixel. The results
  // show the key still comes from that pixel.
  imagen.SetTransparentColor(Rgb('#', 255 - '#', 40));  // the stored key disagrees with (0, 3)
  auto& s = motor.Crear<ImageSprite>();
  s.SetImage(&imagen);
  EXPECT_TRUE(PuntoEnSprite(s, 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(PuntoEnSprite(s, 1, 0, 0, 0, 0, 0));
}

TEST(PuntoEnSprite, ImpossibleSpritesAreNeverHit) {
  SpriteEngine motor;
  Image imagen, vacia;
  test::Dibujar(imagen, kCuatro);
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* que;
    std::function<void(TObjetoMapa&, Image&)> romper;
    double x = 0, y = 0, izq = 0;
  };
  const Caso casos[] = {
      {"no picture", [](TObjetoMapa& o, Image&) { o.SetImage(nullptr); }},
      {"empty picture", [&](TObjetoMapa& o, Image&) { o.SetImage(&vacia); }},
      {"no columns", [](TObjetoMapa& o, Image&) { o.Columnas = 0; }},
      {"negative rows", [](TObjetoMapa& o, Image&) { o.Filas = -1; }},
      {"narrower than its columns", [](TObjetoMapa& o, Image&) { o.Width = 2, o.Columnas = 3; }},
      {"huge frame", [](TObjetoMapa& o, Image&) { o.AnimPos = 1e300; }},
      {"frame not a number", [&](TObjetoMapa& o, Image&) { o.AnimPos = nan; }},
      {"frame taller than the picture", [](TObjetoMapa&, Image& i) { i.SetPatternHeight(9); }},
      {"position not a number", [&](TObjetoMapa& o, Image&) { o.X = nan; }},
      {"point not a number", [](TObjetoMapa&, Image&) {}, nan, 0},
      {"far point allowed by a huge margin", [](TObjetoMapa&, Image&) {}, -1e12, 0, -1e13},
      {"point left of the sprite by a negative margin", [](TObjetoMapa&, Image&) {}, -4, 0, -8},
      {"infinite margin", [](TObjetoMapa&, Image&) {}, -1e300, 0, -inf},
  };
  // Each case starts from a fresh map object, and it must hit at (0, 0) before the change. A miss
  // afterwards comes from that case's change alone.
  for (const Caso& c : casos) {
    auto& o = motor.Crear<TObjetoMapa>(nullptr);
    // Drawing the picture again undoes a pattern height that an earlier case changed.
    test::Dibujar(imagen, kCuatro);
    o.SetImage(&imagen);
    ASSERT_TRUE(PuntoEnSprite(o, 0, 0, 0, 0, 0, 0)) << "before: " << c.que;
    c.romper(o, imagen);
    EXPECT_FALSE(PuntoEnSprite(o, c.x, c.y, c.izq, 0, 0, 0)) << c.que;
  }
}

// --- ChoqueSprites ---

struct Escena {
  SpriteEngine motor;
  Image solida;
  // An 8 x 8 picture with the key colour off, so every pixel is opaque.
  Escena() {
    test::Dibujar(solida, std::vector<std::string>(8, "########"));
    solida.SetTransparent(false);
  }
  ImageSprite& Sprite(const Image& imagen, double x, double y) {
    auto& s = motor.Crear<ImageSprite>();
    s.SetImage(&imagen);
    s.X = x;
    s.Y = y;
    return s;
  }
};

TEST(ChoqueSprites, SamplesEverySixthPointThenTheThirds) {
  // a at (0, 0) and a solid b at (4, 0), both 8x8: the overlap is 4 wide and 8 high from (4, 0),
  // so point k of the walk is (4 + k mod 4, k div 4).
  struct Caso {
    Puntos opacosDeA;
    bool choca;
    std::pair<int, int> donde;
    const char* porque;
  };
  // The first pass takes k = 0, 6, … and the second takes k = 3, 9, …. k = 1, 2, 4 and 5 fall in
  // neither pass.
  const Caso casos[] = {
      {{{4, 0}}, true, {4, 0}, "the first point"},
      {{{7, 0}, {6, 1}}, true, {6, 1}, "k = 6 of the first pass before k = 3 of the second"},
      {{{5, 2}}, true, {5, 2}, "k = 9, found by the second pass"},
      {{{5, 0}, {6, 0}, {4, 1}, {5, 1}}, false, {-1, -1}, "k = 1, 2, 4, 5 are never sampled"},
      {{{3, 0}}, false, {-1, -1}, "an opaque pixel of a outside the overlap"},
  };
  for (const Caso& c : casos) {
    Escena e;
    std::vector<std::string> filas(8, "........");
    // b is solid, so only a's opaque pixels decide where the two meet.
    for (const auto& [u, v] : c.opacosDeA) filas[v][u] = '#';
    Image imagenA;
    test::Dibujar(imagenA, filas);
    auto& a = e.Sprite(imagenA, 0, 0);
    auto& b = e.Sprite(e.solida, 4, 0);
    int x = -1, y = -1;
    // x and y start at -1 and stay that way when nothing is hit.
    EXPECT_EQ(ChoqueSprites(a, 0, 0, 0, 0, b, 0, 0, 0, 0, x, y), c.choca) << c.porque;
    EXPECT_EQ(std::make_pair(x, y), c.donde) << c.porque;
  }
}

TEST(ChoqueSprites, MarginsAndPositions) {
  struct Caso {
    double ax, ay;
    double izqA, abajoA, derA, arribaA;
    double bx, by;
    double izqB, abajoB, derB, arribaB;
    bool choca;
    std::pair<int, int> donde;
    const char* porque;
  };
  // Right and bottom edges are outside, so rectangles that only touch do not meet. In the rounding
  // case the overlap starts at (4.4, 2.4) and is reported as (4, 2).
  const Caso casos[] = {
      {0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, false, {-1, -1}, "edges touching side by side"},
      {0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, false, {-1, -1}, "edges touching one above the other"},
      {0, 0, 0, 0, 2, 0, 6, 0, 0, 0, 0, 0, false, {-1, -1}, "a's right margin keeps b out"},
      {0, 0, 0, 2, 0, 0, 0, 6, 0, 0, 0, 0, false, {-1, -1}, "a's bottom margin keeps b out"},
      {0, 0, 0, 0, 0, 0, 0, 0, 2.5, 0, 0, 0, true, {6, 0}, "b's margin skips the first samples"},
      {0, 0, 0, 0, 0, 1.5, 0, 0, 0, 0, 0, 0, true, {2, 2}, "a's top margin skips two sample rows"},
      {4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, {4, 4}, "b above and to the left of a"},
      {0.4, 0.4, 0, 0, 0, 0, 4.4, 2.4, 0, 0, 0, 0, true, {4, 2}, "the point is reported rounded"},
      {0,
       0,
       -3,
       0,
       0,
       0,
       -10,
       0,
       0,
       0,
       0,
       0,
       false,
       {-1, -1},
       "only the margins overlap: the rectangles do not"},
  };
  for (const Caso& c : casos) {
    Escena e;
    auto& a = e.Sprite(e.solida, c.ax, c.ay);
    auto& b = e.Sprite(e.solida, c.bx, c.by);
    int x = -1, y = -1;
    EXPECT_EQ(ChoqueSprites(a, c.izqA, c.abajoA, c.derA, c.arribaA, b, c.izqB, c.abajoB, c.derB,
                            c.arribaB, x, y),
              c.choca)
        << c.porque;
    EXPECT_EQ(std::make_pair(x, y), c.donde) << c.porque;
  }
}

TEST(ChoqueSprites, UsesThePixelReadingMethod) {
  Escena e;
  std::vector<std::string> filas(8, "########");
  // Both pictures in this file take the key from the bottom-left pixel, (0, 3) in kCuatro and (0,
  // 7) here.
  filas[7][0] = '.';  // the key's place
  Image opaca;
  test::Dibujar(opaca, filas);
  auto& a = e.Sprite(opaca, 0, 0);
  auto& b = e.Sprite(opaca, 3, 3);
  int x = -1, y = -1;
  // Method 3 ignores the key pixel and finds the first sample at (3, 3). Method 4 never hits, so
  // nothing meets.
  EXPECT_TRUE(ChoqueSprites(a, 0, 0, 0, 0, b, 0, 0, 0, 0, x, y, 3));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(3, 3));
  EXPECT_FALSE(ChoqueSprites(a, 0, 0, 0, 0, b, 0, 0, 0, 0, x, y, 4));
}

}  // namespace
}  // namespace vm
