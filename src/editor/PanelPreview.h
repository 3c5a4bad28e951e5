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

  // One view tick of `ms`. `image` is the chosen image (null: none) and `name` its name; with
  // `animate` false (the "Animations in stage" option off) only a change of image draws again.
  // True when the preview must be drawn again.
  bool Tick(int ms, const Image* image, const std::string& name, bool animate, Frames frames);
  // The frame the preview shows now.
  int Frame() const { return frame_; }
  int Counter() const { return counter_; }
  // Forgets what was shown, so the next tick draws (a new stage, a page shown again).
  void Reset() { name_.clear(), frame_ = -1, had_ = false; }

  // One frame of an image copied out at its size; pixels of the transparent colour become clear
  // when `transparent`. A null picture for a frame the image does not have.
  static QImage FrameOf(const Image& image, int frame, bool transparent);

 private:
  int accumulated_ = 0;
  int counter_ = 0;
  std::string name_;
  bool had_ = false;
  int frame_ = -1;
};

}  // namespace vm
