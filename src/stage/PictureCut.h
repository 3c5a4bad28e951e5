// How a picture is cut into frames, the same record in every table of the stage that names a
// picture: enemy, boss and base bodies, boss cores, auxiliary parts, background layers and the
// stage's laser pictures. Every key has one type, wide enough for any integer an INI file holds.
#pragma once

#include <cstdint>
#include <string>

namespace vm {

class Image;

struct PictureCut {
  std::string Grafico;
  std::int32_t FramesH = 1;
  std::int32_t FramesV = 1;
  // Pixels of separator after each frame.
  std::int32_t SeparadorSprite = 0;
  // The animation keys, kept by the tables that store them (the enemy, boss and base bodies;
  // background layers and lasers store AnimSpeed alone).
  bool FreeFrames = true;
  std::int32_t AnimSpeed = 1;  // in 1/8192 frame per millisecond, as stored
  bool Animado = true;

  double FramesPerMs() const { return AnimSpeed / 8192.0; }
};

// A cut with its own animation speed: backgrounds and lasers start at 200 where the enemy
// tables start at 1.
inline PictureCut CutWithAnimSpeed(std::int32_t animSpeed) {
  PictureCut corte;
  corte.AnimSpeed = animSpeed;
  return corte;
}

// Sets the frame layout of a loaded image: FramesH x FramesV frames, each followed by
// SeparadorSprite pixels; a frame is never smaller than one pixel, a count below 1 counts as 1.
void CutImage(Image& imagen, const PictureCut& corte);

}  // namespace vm
