/*
 * Draws strings one glyph per character from the image's frames; GlyphIndex maps a character to
 * its frame, and width and drawing both step by the frame width.
 */
#include "platform/BitmapFont.h"

namespace vm {

int BitmapFont::GlyphIndex(char c) const {
  const auto pos = alfabeto_.find(c);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int BitmapFont::TextWidth(const std::string& texto) const {
  return glifos_ ? static_cast<int>(texto.size()) * glifos_->PatternWidth() : 0;
}

void BitmapFont::TextOut(Surface& superficie, int x, int y, const std::string& texto,
                         int alpha) const {
  if (!glifos_) return;
  const int avance = glifos_->PatternWidth();
  for (const char c : texto) {
    const int glifo = GlyphIndex(c);
    if (glifo >= 0) {
      // At full alpha the glyph is drawn plainly; below it, it is blended.
      superficie.Draw(*glifos_, glifo, x, y, alpha >= 255 ? BlendMode::Normal : BlendMode::Alpha,
                      alpha);
    }
    x += avance;
  }
}

}  // namespace vm
