// The picture a panel page shows of its chosen image (the objects page's graphic, the enemies
// page's variant), one frame at a time: every 500 ms of view ticks the frame counter rises, and
// the preview is drawn again only when its image or its frame changed, so the panel is not
// repainted 33 times a second for a picture that stands still.
#pragma once

#include <QImage>
#include <string>

#include "platform/Image.h"

namespace vm {

class PanelPreview {
 public:
  static constexpr int kStepMs = 500;

  // Which frames the preview runs through: all, or the first half (a Vespermoor enemy's second
  // half faces the other way).
  enum class Frames { All, FirstHalf };

  // One view tick of `ms`. `imagen` is the chosen image (null: none) and `nombre` its name; with
  // `animar` false (the "Animations in stage" option off) only a change of image draws again.
  // True when the preview must be drawn again.
  bool Tick(int ms, const Image* imagen, const std::string& nombre, bool animar, Frames frames);
  // The frame the preview shows now.
  int Frame() const { return frame_; }
  int Counter() const { return contador_; }
  // Forgets what was shown, so the next tick draws (a new stage, a page shown again).
  void Reset() { nombre_.clear(), frame_ = -1, tenia_ = false; }

  // One frame of an image copied out at its size; pixels of the transparent colour become clear
  // when `transparente`. A null picture for a frame the image does not have.
  static QImage FrameOf(const Image& imagen, int frame, bool transparente);

 private:
  int acumulado_ = 0;
  int contador_ = 0;
  std::string nombre_;
  bool tenia_ = false;
  int frame_ = -1;
};

}  // namespace vm
