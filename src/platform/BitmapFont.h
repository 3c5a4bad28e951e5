// Text drawn with the glyphs of an image: glyph i is frame i of the image and stands for byte i
// of the alphabet (the game's 8-bit code page). Every character advances by the frame width;
// characters the alphabet lacks draw nothing.
#pragma once

#include <string>

#include "platform/Surface.h"

namespace vm {

class BitmapFont {
 public:
  BitmapFont() = default;
  BitmapFont(const Image* glifos, std::string alfabeto)
      : glifos_(glifos), alfabeto_(std::move(alfabeto)) {}

  void SetImage(const Image* glifos) { glifos_ = glifos; }
  void SetAlphabet(std::string alfabeto) { alfabeto_ = std::move(alfabeto); }
  const std::string& Alphabet() const { return alfabeto_; }

  // Glyph of a character: its first place in the alphabet, or -1.
  int GlyphIndex(char c) const;
  int TextWidth(const std::string& texto) const;
  // Text with its top-left corner at (x, y), glyphs drawn keyed, or blended at `alpha` below 255.
  void TextOut(Surface& superficie, int x, int y, const std::string& texto, int alpha = 255) const;

 private:
  const Image* glifos_ = nullptr;
  std::string alfabeto_;
};

}  // namespace vm
