// The skinned main menu: the title sequence of the skin (pictures moving along their way points,
// fading, animating; music cues) on a timeline that loops, and over it the six items, moved with
// up and down and chosen with the first button. Any key or click skips the sequence to the items.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/GameServices.h"
#include "game/menu/SkinFile.h"
#include "platform/Pixel.h"

namespace vm {

class DeviceInput;
class Image;
class WorldSound;

class SkinMenu : public GameMenu {
 public:
  enum Item { Offline, Join, Create, Records, Options, Exit };

  // Where a picture is in its sequence.
  struct PictureState {
    const Image* Imagen = nullptr;  // null: the picture is ignored
    double X = 0;
    double Y = 0;
    int K = 0;  // the way point it is heading for, or waiting at
    double Waited = 0;
    double Alpha = 0;
    double Frame = 0;
    int Passes = 0;
  };

  SkinMenu();
  ~SkinMenu() override;

  // GameMenu: the skin is read on the first use.
  MenuChoice Tick(const MenuInput& entrada, int ms) override;
  void Reiniciar() override;
  void OptionsClosed() override;
  bool TitleSequenceShowing() const override { return loaded_ && !ItemsVisible(); }

  // Reads the skin named in the configuration: pictures into the image list, cues as musics.
  void CargarSkin(const MenuInput& entrada);
  // The sequence without a game (tests, tools): the skin, and a picture for each of its pictures
  // (null for those ignored).
  void Use(Skin skin, std::vector<const Image*> images);

  // Steps the timeline, the cues and the pictures by `ms`; answers whether the items show.
  bool Advance(int ms, WorldSound& sonido, std::int16_t& stageMusic);
  // The press that skips the sequence: the items show at once, everything starts again.
  void SkipIntro(WorldSound& sonido, std::int16_t& stageMusic);
  void Mover(int step);
  // The mouse on the surface, acted on in the next tick: over an item it selects it, a click
  // there also chooses it; a click elsewhere counts as any other input.
  void MouseAt(int x, int y, bool pressed);

  double Tiempo() const { return time_; }
  int Option() const { return option_; }
  TColor BackgroundColour() const { return backgroundColour_; }
  const PictureState& Imagen(int n) const { return images_.at(n); }
  const Skin& Datos() const { return skin_; }
  bool ItemsVisible() const;
  // The loop was left out because it ended before the items appeared.
  bool LoopIgnored() const { return loopIgnored_; }

 private:
  void StepPicture(int n, int ms);
  void Rewind(PictureState& state, const SkinPicture& image) const;
  void Dibujar(const MenuInput& entrada, bool visible) const;

  Skin skin_;
  bool loaded_ = false;
  bool loopIgnored_ = false;
  double time_ = 0;
  int option_ = 0;
  TColor backgroundColour_ = 0;
  std::vector<bool> sounding_;
  std::vector<PictureState> images_;
  // Where the items were drawn last (surface pixels), for the mouse.
  mutable std::array<Rect, SkinItems::kItems> areas_{};
  struct Pointer {
    int X = 0;
    int Y = 0;
    bool Moved = false;
    bool Pressed = false;
  } mouse_;
  std::unique_ptr<DeviceInput> pad_;
  bool previousPad_[3] = {false, false, false};  // up, down, first button
};

}  // namespace vm
