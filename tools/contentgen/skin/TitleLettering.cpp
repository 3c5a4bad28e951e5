// "VESPERMOOR" in big pixel capitals: each cell of a letter's template is a 5-pixel block, filled
// with a torchlit gradient from pale gold to ember, bevelled at the block edges, outlined in
// night purple over a drop shadow, and underlined with a small ornament.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "skin/MenuArt.h"

namespace vm::contenido::menu {
namespace {

// Each template cell becomes a kBloque × kBloque square, so the 11 template rows make letters 55
// px tall.
constexpr int kBloque = 5;
constexpr int kFilas = 11;
constexpr int kSeparacion = 7;  // between letters, in pixels
constexpr int kContorno = 2;
constexpr int kSombra = 5;
// Room on every side of the letters for the outline and the shifted shadow; the canvas adds it on
// both sides.
constexpr int kMargen = kContorno + kSombra;

// In a template, '#' is a filled cell and anything else is empty. Every letter has kFilas rows,
// and all rows of one letter share a width, which keeps the joined grid's columns aligned.
const std::map<char, std::vector<std::string>>& Letras() {
  static const std::map<char, std::vector<std::string>> letras = {
      {'V',
       {"###...###", ".##...##.", ".##...##.", ".##...##.", ".##...##.", "..##.##..", "..##.##..",
        "..##.##..", "...###...", "...###...", "....#...."}},
      {'E',
       {"########", ".##....#", ".##.....", ".##..#..", ".#####..", ".##..#..", ".##.....",
        ".##.....", ".##....#", ".##...##", "########"}},
      {'S',
       {"..####.#", ".##..###", "##....##", "##......", ".####...", "...####.", ".....###",
        "......##", "##....##", "###..##.", "#.####.."}},
      {'P',
       {"#######.", ".##...##", ".##....#", ".##....#", ".##...##", ".######.", ".##.....",
        ".##.....", ".##.....", ".##.....", "####...."}},
      {'R',
       {"#######..", ".##...##.", ".##....##", ".##....##", ".##...##.", ".######..", ".##.##...",
        ".##..##..", ".##...##.", ".##...##.", "####...##"}},
      {'M',
       {"##.....##", "###...###", "####.####", "##.###.##", "##..#..##", "##.....##", "##.....##",
        "##.....##", "##.....##", "##.....##", "###...###"}},
      {'O',
       {"..#####..", ".##...##.", "##.....##", "##.....##", "##.....##", "##.....##", "##.....##",
        "##.....##", "##.....##", ".##...##.", "..#####.."}},
  };
  return letras;
}

// Top to bottom of a letter: pale gold, amber, orange, ember.
const Pixel kRelleno[] = {Rgb(255, 240, 184), Rgb(255, 214, 112), Rgb(255, 178, 64),
                          Rgb(240, 132, 44),  Rgb(204, 86, 30),   Rgb(140, 42, 24)};
constexpr Pixel kBrillo = Rgb(255, 252, 232);
constexpr Pixel kFilo = Rgb(96, 26, 22);
constexpr Pixel kContornoColor = Rgb(20, 10, 32);
constexpr Pixel kSombraColor = Rgb(40, 18, 62);

}  // namespace

Lienzo Titulo() {
  const std::string texto = "VESPERMOOR";
  // The letters as one grid of blocks.
  std::vector<std::string> rejilla(kFilas);
  // Builds kFilas strings by appending each letter's row, then a '|' gap column after every letter
  // but the last. Letras().at throws std::out_of_range for a character with no template. For
  // VESPERMOOR this gives 86 block columns and 9 gaps.
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto& letra = Letras().at(texto[i]);
    for (int f = 0; f < kFilas; ++f) {
      rejilla[static_cast<std::size_t>(f)] += letra[static_cast<std::size_t>(f)];
      if (i + 1 < texto.size()) rejilla[static_cast<std::size_t>(f)] += '|';  // the gap
    }
  }
  // Off-grid positions and '|' gap columns both count as empty, so bevels treat a letter's outer
  // border and the space between letters alike.
  const auto bloque = [&](int col, int fila) {
    if (fila < 0 || fila >= kFilas || col < 0 || col >= static_cast<int>(rejilla[0].size()))
      return false;
    return rejilla[static_cast<std::size_t>(fila)][static_cast<std::size_t>(col)] == '#';
  };
  // Columns to pixels: blocks are kBloque wide, gaps kSeparacion.
  std::vector<int> xCol(rejilla[0].size() + 1, 0);
  for (std::size_t c = 0; c < rejilla[0].size(); ++c) {
    xCol[c + 1] = xCol[c] + (rejilla[0][c] == '|' ? kSeparacion : kBloque);
  }
  const int anchoLetras = xCol.back(), altoLetras = kFilas * kBloque;
  const int ornamento = 16;
  // The extra 16 rows below hold the ornament; for this text the canvas is 507 × 85.
  Lienzo l(anchoLetras + 2 * kMargen, altoLetras + 2 * kMargen + ornamento);

  Lienzo letras(anchoLetras, altoLetras);
  for (int fila = 0; fila < kFilas; ++fila) {
    for (std::size_t c = 0; c < rejilla[0].size(); ++c) {
      const int col = static_cast<int>(c);
      if (!bloque(col, fila)) continue;
      for (int j = 0; j < kBloque; ++j) {
        const int y = fila * kBloque + j;
        for (int x = xCol[c]; x < xCol[c + 1]; ++x) {
          // The gradient band comes from the pixel row: y × 6 / 55 runs from 0 to 5 over y =
          // 0..54. For example, y = 10 gives band 1 (amber) and y = 54 gives band 5.
          Pixel p = kRelleno[static_cast<std::size_t>(y * 6 / altoLetras)];
          // The bevel depends on the exposed side, and the first match wins. A top edge with no
          // block above is full highlight, a left edge is half highlight, a bottom edge is the
          // dark rim, and a right edge is 60% toward it. So an exposed top beats an exposed left
          // at their shared corner.
          if (j == 0 && !bloque(col, fila - 1))
            p = kBrillo;
          else if (x == xCol[c] && !bloque(col - 1, fila))
            p = Mezcla(p, kBrillo, 0.5);
          else if (j == kBloque - 1 && !bloque(col, fila + 1))
            p = kFilo;
          else if (x == xCol[c + 1] - 1 && !bloque(col + 1, fila))
            p = Mezcla(p, kFilo, 0.6);
          letras.Set(x, y, p);
        }
      }
    }
  }
  // Shadow first, then the outline around the letters, then the letters.
  const auto cerca = [&](int x, int y) {
    for (int dy = -kContorno; dy <= kContorno; ++dy) {
      for (int dx = -kContorno; dx <= kContorno; ++dx) {
        if (letras.Get(x + dx, y + dy) != kClave) return true;
      }
    }
    return false;
  };
  // The shadow is the dilated shape placed at x + 10, which is 3 px right and down of where the
  // outline lands (kSombra minus kContorno).
  for (int y = -kContorno; y < altoLetras + kContorno; ++y) {
    for (int x = -kContorno; x < anchoLetras + kContorno; ++x) {
      if (cerca(x, y))
        l.Set(kMargen - kContorno + x + kSombra, kMargen - kContorno + y + kSombra, kSombraColor);
    }
  }
  // The outline is drawn after the shadow so it covers their overlap; the letters pasted next
  // cover all of it but its 2 px ring.
  for (int y = -kContorno; y < altoLetras + kContorno; ++y) {
    for (int x = -kContorno; x < anchoLetras + kContorno; ++x) {
      if (cerca(x, y)) l.Set(kMargen + x, kMargen + y, kContornoColor);
    }
  }
  l.Pegar(letras, kMargen, kMargen);

  // The ornament: a thin rule with a diamond at its middle.
  const int yRegla = kMargen + altoLetras + kContorno + ornamento / 2, medio = l.Ancho() / 2;
  // A 3 px dark bar two thirds of the letters' width (328 px for 493), centred on medio, with a 1
  // px ember line inset by one pixel inside it.
  l.Rect(medio - anchoLetras / 3, yRegla - 1, 2 * (anchoLetras / 3), 3, kContornoColor);
  l.Rect(medio - anchoLetras / 3 + 1, yRegla, 2 * (anchoLetras / 3) - 2, 1, kRelleno[4]);
  // Diamonds are drawn from radius 5 down to 0, each smaller one over the last, leaving rings:
  // dark at 5, kRelleno[3] at 3–4, amber at 1–2 and the highlight at the centre. Row yRegla + d
  // spans 2(r − |d|) + 1 pixels.
  for (int r = 5; r >= 0; --r) {
    const Pixel p = r == 5 ? kContornoColor : r >= 3 ? kRelleno[3] : r >= 1 ? kRelleno[1] : kBrillo;
    for (int d = -r; d <= r; ++d)
      l.Rect(medio - (r - std::abs(d)), yRegla + d, 2 * (r - std::abs(d)) + 1, 1, p);
  }
  MarcarClave(l, l.Alto());
  return l;
}

Lienzo Destello() {
  // The arms grow, the diagonals join them at the peak, and the star goes out.
  constexpr int kBrazos[kDestelloFramesH * kDestelloFramesV] = {1, 2, 4, 6, 7, 5, 2, 0};
  Lienzo l(kDestelloLado * kDestelloFramesH, kDestelloLado * kDestelloFramesV);
  for (int f = 0; f < kDestelloFramesH * kDestelloFramesV; ++f) {
    const int brazo = kBrazos[f];
    if (brazo == 0) continue;
    // Centre of frame f's kDestelloLado square.
    const int cx = (f % kDestelloFramesH) * kDestelloLado + kDestelloLado / 2;
    const int cy = (f / kDestelloFramesH) * kDestelloLado + kDestelloLado / 2;
    for (int d = 1; d <= brazo; ++d) {
      // By integer division, the inner third of each arm is kLuz0, the middle third kLuz1 and the
      // outer third kLuz2. For brazo 7 these are d 1–2, 3–4 and 5–7. For brazo 1 both limits are
      // 0, so its single pixel is kLuz2.
      const Pixel p = d <= brazo / 3 ? kLuz0 : d <= 2 * brazo / 3 ? kLuz1 : kLuz2;
      l.Set(cx + d, cy, p);
      l.Set(cx - d, cy, p);
      l.Set(cx, cy + d, p);
      l.Set(cx, cy - d, p);
      // Diagonal rays appear only in frames with arms of 5 or more (7, 6 and 5 here), and are as
      // long as the arm's inner third: 2, 2 and 1 px.
      if (brazo >= 5 && d <= brazo / 3) {
        l.Set(cx + d, cy + d, kLuz1);
        l.Set(cx - d, cy - d, kLuz1);
        l.Set(cx + d, cy - d, kLuz1);
        l.Set(cx - d, cy + d, kLuz1);
      }
    }
    l.Set(cx, cy, Rgb(255, 255, 255));
  }
  MarcarClave(l, kDestelloLado);
  return l;
}

}  // namespace vm::contenido::menu
