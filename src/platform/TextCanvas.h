// Text in system and shipped fonts drawn straight into a surface's memory. Needs the Qt
// application object (the font database); one canvas is open on a surface at a time.
#pragma once

#include <memory>
#include <string>

#include "platform/Surface.h"

namespace vm {

class TextCanvas {
 public:
  explicit TextCanvas(Surface& superficie);
  ~TextCanvas();
  TextCanvas(const TextCanvas&) = delete;
  TextCanvas& operator=(const TextCanvas&) = delete;

  // Family name in the game's code page; size in points at 96 dots per inch.
  void SetFont(const std::string& familia, int puntos, bool negrita = false, bool cursiva = false);
  void SetColor(Pixel color);
  // Text (the game's code page) with the top-left corner of its box at (x, y).
  void TextOut(int x, int y, const std::string& texto);
  int TextWidth(const std::string& texto) const;
  int TextHeight(const std::string& texto) const;

 private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
};

}  // namespace vm
