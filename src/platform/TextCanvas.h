// Text in system and shipped fonts drawn straight into a surface's memory. Needs the Qt
// application object (the font database); one canvas is open on a surface at a time.
#pragma once

#include <memory>
#include <string>

#include "platform/Surface.h"

class QString;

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
  // The character set the texts that follow are stored in (a language's `CharSet` code); the
  // game's own code page until set.
  void SetCharset(int charset);
  // Text (the game's code page, or the character set given) with the top-left corner of its box at
  // (x, y).
  void TextOut(int x, int y, const std::string& texto);
  int TextWidth(const std::string& texto) const;
  int TextHeight(const std::string& texto) const;

 private:
  QString Unicode(const std::string& texto) const;

  struct Estado;
  std::unique_ptr<Estado> estado_;
};

}  // namespace vm
