// A small GIF writer for the flag pictures: one frame, a global colour table of the picture's own
// colours (in order of first appearance, so the bytes depend only on the pixels), and LZW data
// that sends every pixel as a literal code, restarting the code table before it would widen.
// Valid for every decoder and more than compact enough for pictures of a few hundred pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/Pixel.h"

namespace vm::contenido {

// `pixels` holds ancho x alto colours, row by row (alpha ignored). Throws std::invalid_argument
// for an empty or mismatched picture, a side above 65535 or more than 256 colours.
std::string CodificarGif(int ancho, int alto, const std::vector<Pixel>& pixels);

}  // namespace vm::contenido
