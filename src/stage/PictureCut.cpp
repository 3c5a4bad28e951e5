/*
 * Applies a PictureCut to a loaded image by setting its frame size and the skip after each frame.
 */
#include "stage/PictureCut.h"

#include <algorithm>

#include "platform/Image.h"

namespace vm {

void CutImage(Image& imagen, const PictureCut& corte) {
  const int s = corte.SeparadorSprite;
  // Width 100, FramesH 4, separator 2: 100/4 - 2 gives 23-pixel frames.
  imagen.SetPatternWidth(std::max(1, imagen.Width() / std::max(1, corte.FramesH) - s));
  imagen.SetPatternHeight(std::max(1, imagen.Height() / std::max(1, corte.FramesV) - s));
  imagen.SetSkipWidth(s);
  imagen.SetSkipHeight(s);
}

}  // namespace vm
