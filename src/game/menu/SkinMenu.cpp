/*
 * Runs the skinned title screen. CargarSkin reads the skin once and loads its pictures and music,
 * and Use installs them and resets the state of each picture. Each Tick then advances a looping
 * timeline in seconds, steps the cues and pictures, draws, and reads the keyboard, joystick and
 * mouse. Advance, SkipIntro and Tick share time_, which decides through ItemsVisible whether the
 * items show and can be chosen. Dibujar records where each item was drawn in areas_, and the mouse
 * check later in the same Tick uses those boxes.
 */
#include "game/menu/SkinMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "game/Configuracion.h"
#include "game/DeviceInput.h"
#include "game/GameConsole.h"
#include "game/Language.h"
#include "game/TSonido.h"
#include "game/menu/OptionRules.h"
#include "platform/Image.h"
#include "platform/ImageList.h"
#include "platform/KeyboardState.h"
#include "platform/TextCanvas.h"
#include "platform/VirtualKeys.h"
#include "world/WorldServices.h"

namespace vm {

namespace {

constexpr int kPrimerItem = 63;  // m63..m68
constexpr const char* kBuildLabel = "QZ 603";
constexpr const char* kVersion = "V0.14A";
constexpr const char* kAuthor = "Vespermoor team";
constexpr const char* kNotice = "a free game: copy it and share it with your friends";

// A cue's fade in milliseconds; a skin's seconds may be any number.
int FadeMs(int seconds) {
  // Seconds become milliseconds in 64 bits so a huge value cannot overflow, then are held to
  // 0..3,600,000: 5 gives 5000, -2 gives 0 and 10000 gives 3,600,000.
  return static_cast<int>(std::clamp<long long>(seconds * 1000LL, 0, 3'600'000));
}

// Zero-pads the picture index for the image names: 3 gives "03", 12 gives "12".
std::string TwoDigits(int n) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%02d", n);
  return texto;
}

// The keys that count as the menu's input besides the profile's: the arrows, the buttons'
// letters, Space and Enter.
constexpr int kUpKeys[] = {vk::Up};
constexpr int kDownKeys[] = {vk::Down};
constexpr int kButton1Keys[] = {'Z', vk::Space, vk::Return};
constexpr int kOtherKeys[] = {vk::Left, vk::Right, 'X', 'C'};

// With pressed true only keys reported as Pressed count, for moves and choices that must act once;
// with false a held key also counts, which is enough to mark that there is input.
template <std::size_t N>
bool AnyKey(const KeyboardState& teclado, const int (&teclas)[N], bool pressed) {
  for (const int key : teclas) {
    if (pressed ? teclado.Pressed(key) : (teclado.Pressed(key) || teclado.Held(key))) return true;
  }
  return false;
}

}  // namespace

SkinMenu::SkinMenu() = default;
SkinMenu::~SkinMenu() = default;

// The image list is fitted to the picture count, with extra entries dropped and missing ones null,
// so images_[n] always pairs with skin_.Pictures[n]. Example of an ignored loop: TimeIn 4 and
// TimeLoop 3 would wrap time to 0 at 3 s, and it would never reach 4; with TimeIn 0 the loop is
// always kept.
void SkinMenu::Use(Skin skin, std::vector<const Image*> images) {
  skin_ = std::move(skin);
  images.resize(skin_.Pictures.size(), nullptr);
  images_.assign(skin_.Pictures.size(), PictureState{});
  for (std::size_t n = 0; n < images_.size(); ++n) {
    images_[n].Imagen = images[n];
    Rewind(images_[n], skin_.Pictures[n]);
  }
  sounding_.assign(skin_.Cues.size(), false);
  // A loop that ends before the items appear would keep them out of reach for good.
  loopIgnored_ = skin_.Menu.TimeIn > 0 && skin_.TimeLoop <= skin_.Menu.TimeIn;
  loaded_ = true;
  Reiniciar();
}

void SkinMenu::CargarSkin(const MenuInput& entrada) {
  const auto path =
      FindPath(entrada.ProgramFolder, "Skins/" + Latin1AUtf8(entrada.Config.General.Skin) + ".ini");
  // Without the skin file every field keeps Skin's defaults, and the menu still runs on them.
  Skin skin = path ? LeerSkin(IniFile(*path)) : Skin{};
  std::vector<const Image*> images(skin.Pictures.size(), nullptr);
  for (std::size_t n = 0; n < skin.Pictures.size(); ++n) {
    const SkinPicture& image = skin.Pictures[n];
    if (image.Bmp.empty()) continue;
    const auto fichero = FindPath(entrada.ProgramFolder, "Graficos/" + Latin1AUtf8(image.Bmp));
    if (!fichero) continue;  // a picture without its file is left out silently
    // Picture n is stored in the image list as menu_picNN, reusing an entry of that name left by
    // an earlier load.
    const std::string nombre = "menu_pic" + TwoDigits(static_cast<int>(n));
    Image* destino = entrada.Images.Find(nombre);
    if (destino == nullptr) destino = &entrada.Images.Add(nombre);
    if (!destino->LoadFromFile(*fichero) || destino->Empty()) {
      entrada.Notify(entrada.Texts.Mensaje(msg::kSkinPictureError) + image.Bmp);
      continue;
    }
    // The frame size is the image divided by the skin's frame grid, at least 1 pixel: a
    // 256-pixel-wide image with 4 horizontal frames gives 64.
    destino->SetPatternWidth(std::max(1, destino->Width() / image.FramesH));
    destino->SetPatternHeight(std::max(1, destino->Height() / image.FramesV));
    destino->PickTransparentColor();
    destino->SetTransparent(image.Transparent);
    destino->Restore();
    images[n] = destino;
  }
  for (std::size_t n = 0; n < skin.Cues.size(); ++n) {
    const SkinCue& cue = skin.Cues[n];
    if (cue.File.empty()) continue;
    if (const auto musica = FindPath(entrada.ProgramFolder, "Musica/" + Latin1AUtf8(cue.File))) {
      // The name Menu<n> is the one Advance plays for cue n; a cue whose file is missing is not
      // loaded.
      entrada.Sonido.CargarMusica("Menu" + std::to_string(n), *musica);
    }
  }
  Use(std::move(skin), std::move(images));
  if (loopIgnored_) {
    entrada.Console.AddLog(
        "Skin " + entrada.Config.General.Skin +
        ": time_loop ends before the menu appears; the title sequence does not loop");
  }
}

// Only the mouse, the timeline and the background colour go back; the selected option, the picture
// states and the cue flags stay.
void SkinMenu::Reiniciar() {
  mouse_ = {};
  time_ = 0;
  backgroundColour_ = 0;
}

bool SkinMenu::ItemsVisible() const {
  // Both ends are inclusive: with TimeIn 2 and TimeOut 30 the items show from 2 s through 30 s.
  return skin_.Menu.TimeIn <= time_ && time_ <= skin_.Menu.TimeOut;
}

void SkinMenu::Rewind(PictureState& state, const SkinPicture& image) const {
  state.Frame = 0;
  state.Passes = 0;
  state.K = 0;
  state.Waited = 0;
  state.X = image.X[0];
  state.Y = image.Y[0];
}

bool SkinMenu::Advance(int ms, WorldSound& sonido, std::int16_t& stageMusic) {
  time_ += ms / 1000.0;
  // At TimeLoop time goes back to exactly 0, dropping the overshoot, unless Use found that the
  // loop would hide the items.
  if (!loopIgnored_ && time_ >= skin_.TimeLoop) time_ = 0;
  const bool visible = ItemsVisible();

  for (std::size_t n = 0; n < skin_.Cues.size(); ++n) {
    const SkinCue& cue = skin_.Cues[n];
    // Before its start a cue is marked silent, so after a loop back it plays again when its time
    // comes.
    if (time_ < cue.TimeIn) {
      sounding_[n] = false;
    } else if (time_ < cue.TimeOut) {
      if (!sounding_[n]) {
        sonido.TocarMusica("Menu" + std::to_string(n), cue.Loop, cue.Volumen, FadeMs(cue.FadeIn));
        sounding_[n] = true;
        stageMusic = 0;
      }
    } else if (sounding_[n]) {
      // A cue is stopped once, on the first step past its TimeOut, with its own fade.
      sonido.PararMusica(FadeMs(cue.FadeOut));
      sounding_[n] = false;
      stageMusic = -1;
    }
  }

  for (std::size_t n = 0; n < images_.size(); ++n) StepPicture(static_cast<int>(n), ms);
  return visible;
}

// Alpha rises by ms times RateIn() up to the picture's own Alpha inside its window, falls by
// RateOut() after it, and is forced to 0 for a null image or before TimeIn.
void SkinMenu::StepPicture(int n, int ms) {
  PictureState& state = images_[n];
  const SkinPicture& image = skin_.Pictures[n];
  if (state.Imagen == nullptr || time_ < image.TimeIn) {
    state.Alpha = 0;
  } else if (time_ < image.TimeOut) {
    // A negative fade would run the other way: the alpha stays within 0 and its own limit.
    state.Alpha = std::clamp(state.Alpha + ms * image.RateIn(), 0.0, 1.0 * image.Alpha);
  } else if (state.Alpha > 0) {
    state.Alpha = std::clamp(state.Alpha - ms * image.RateOut(), 0.0, 1.0 * image.Alpha);
  }
  if (state.Alpha <= 0) {
    // A fully faded picture is rewound, so it replays from its first way point when it fades in
    // again, for instance after the timeline loops.
    Rewind(state, image);
    return;
  }

  // Along the way points: each axis moves until it reaches the point, then the picture waits.
  const int k = state.K;
  // The segment runs from point k-1 to point k; at k 0 both ends are point 0, so the picture only
  // waits Wait[0] there.
  const int desde = std::max(k - 1, 0);
  // Speed is in 1/512 pixel per ms: Speed 64 over a 16 ms tick moves 2 pixels.
  const double step = static_cast<double>(image.Speed[k]) * ms / 512.0;
  bool moved = false;
  auto axis = [&](double& valor, int start, int destino) {
    // An axis moves only toward its target and stops once past it, so it may overshoot by under
    // one step; an axis whose two ends are equal never moves.
    if (destino > start && valor < destino) {
      valor += step;
      moved = true;
    } else if (destino < start && valor > destino) {
      valor -= step;
      moved = true;
    }
  };
  axis(state.X, image.X[desde], image.X[k]);
  axis(state.Y, image.Y[desde], image.Y[k]);
  if (moved) {
    state.Waited = 0;
  } else {
    state.Waited += ms / 1000.0;
    // After Wait[k] seconds standing still, the picture snaps onto point k, which drops any
    // overshoot, and heads for the next point; at the last point it stays.
    if (state.Waited >= image.Wait[k] && k + 1 < image.Puntos) {
      state.K = k + 1;
      state.Waited = 0;
      state.X = image.X[k];
      state.Y = image.Y[k];
    }
  }

  const int frames = image.Frames();
  const bool stopped = image.Loops > 0 && state.Passes >= image.Loops;
  if (frames > 1 && image.Animate[k] && !stopped) {
    // AnimSpd is in 1/8192 frame per ms: AnimSpd 512 over 16 ms advances one frame.
    state.Frame += static_cast<double>(ms) * image.AnimSpd / 8192.0;
    if (state.Frame >= frames) {
      // Whole wraps count as passes, capped before the int conversion: with 4 frames, Frame 9.5
      // adds 2 passes and leaves 1.5. With Loops set, the last frame is held once the passes are
      // used up.
      state.Passes += static_cast<int>(std::min(state.Frame / frames, 1e6));
      state.Frame = std::fmod(state.Frame, frames);
      if (image.Loops > 0 && state.Passes >= image.Loops) {
        state.Passes = image.Loops;
        state.Frame = frames - 1;
      }
    } else if (state.Frame < 0) {
      state.Frame = 0;
    }
  }
  // The pictures still showing set the background in skin order, so the last of them with a colour
  // wins; with none, the previous colour stays.
  if (image.HayBkColor) backgroundColour_ = image.BkColor;
}

// Visibility is read before time moves: if the items already show, the press only restarts their
// window. Otherwise the music stops at once, every cue may play again, and every picture is
// rewound and hidden.
void SkinMenu::SkipIntro(WorldSound& sonido, std::int16_t& stageMusic) {
  const bool visible = ItemsVisible();
  time_ = skin_.Menu.TimeIn;
  if (visible) return;
  sonido.PararMusica(0);
  stageMusic = -1;
  std::fill(sounding_.begin(), sounding_.end(), false);
  for (std::size_t n = 0; n < images_.size(); ++n) {
    Rewind(images_[n], skin_.Pictures[n]);
    images_[n].Alpha = 0;
  }
}

void SkinMenu::MouseAt(int x, int y, bool pressed) {
  mouse_.X = x;
  mouse_.Y = y;
  mouse_.Moved = true;
  // A click is kept until Tick takes the pointer, even if later moves arrive without one.
  mouse_.Pressed = mouse_.Pressed || pressed;
}

void SkinMenu::Mover(int step) {
  // The double modulo keeps negative steps in range: option 0 moved by -1 gives (-1 % 6 + 6) % 6 =
  // 5.
  option_ = ((option_ + step) % SkinItems::kItems + SkinItems::kItems) % SkinItems::kItems;
}

MenuChoice SkinMenu::Tick(const MenuInput& entrada, int ms) {
  // Drawing happens before input is read, so areas_ holds this frame's item boxes for the mouse.
  if (!loaded_) CargarSkin(entrada);
  const bool visible = Advance(ms, entrada.Sonido, entrada.MusicaFase);
  Dibujar(entrada, visible);

  // The pad is built once from a profile that has a joystick; without one, the profile is read
  // again on every tick.
  if (!pad_) {
    PlayerProfile profile = LoadPlayerProfile(entrada.CarpetaUsuario, entrada.CurrentProfile);
    profile.Teclado = false;  // the keys come from the window below
    if (profile.Joystick) pad_ = std::make_unique<DeviceInput>(entrada.Keys, profile);
  }
  PlayerControls joystick;
  if (pad_) joystick = pad_->Leer();
  // Joystick moves and the button act only on the tick they go down, compared with the previous
  // tick.
  const bool joyUp = joystick.Up && !previousPad_[0];
  const bool joyDown = joystick.Down && !previousPad_[1];
  const bool joyButton = joystick.Arma && !previousPad_[2];
  previousPad_[0] = joystick.Up;
  previousPad_[1] = joystick.Down;
  previousPad_[2] = joystick.Arma;

  // The pointer is taken and cleared, so each move or click acts in one tick only.
  const Pointer mouse = std::exchange(mouse_, Pointer{});
  int hovered = -1;
  // Hovering works only while the items show; where boxes overlap, the last item wins.
  for (int i = 0; mouse.Moved && visible && i < SkinItems::kItems; ++i) {
    const Rect& area = areas_[i];
    if (mouse.X >= area.X && mouse.X < area.Right() && mouse.Y >= area.Y &&
        mouse.Y < area.Bottom()) {
      hovered = i;
    }
  }
  if (hovered >= 0 && hovered != option_) {
    entrada.Sonido.ReproducirSonido("MenuMover");
    option_ = hovered;
  }

  // Any key, click or joystick input, pressed or held, counts. It puts time back at TimeIn, so the
  // items stay up while the menu is in use.
  const bool any =
      mouse.Pressed || entrada.Keys.AnyPressed() || AnyKey(entrada.Keys, kUpKeys, false) ||
      AnyKey(entrada.Keys, kDownKeys, false) || AnyKey(entrada.Keys, kButton1Keys, false) ||
      AnyKey(entrada.Keys, kOtherKeys, false) || joystick.Up || joystick.Down || joystick.Left ||
      joystick.Right || joystick.Arma || joystick.Jump || joystick.SubArma;
  if (!any) return MenuChoice::None;
  time_ = skin_.Menu.TimeIn;
  if (!visible) {
    // The press that skipped the title sequence does nothing else.
    SkipIntro(entrada.Sonido, entrada.MusicaFase);
    return MenuChoice::None;
  }
  const bool arriba = AnyKey(entrada.Keys, kUpKeys, true) || joyUp;
  const bool abajo = AnyKey(entrada.Keys, kDownKeys, true) || joyDown;
  if (arriba || abajo) entrada.Sonido.ReproducirSonido("MenuMover");
  // With up and down pressed together the moves cancel out, but the sound still plays.
  if (abajo) Mover(1);
  if (arriba) Mover(-1);
  if (AnyKey(entrada.Keys, kButton1Keys, true) || joyButton || (mouse.Pressed && hovered >= 0)) {
    entrada.Sonido.ReproducirSonido("MenuAceptar");
    // The order follows the Item enum, so option_ indexes it directly.
    static constexpr MenuChoice kChoices[] = {MenuChoice::Offline, MenuChoice::Join,
                                              MenuChoice::Create,  MenuChoice::Records,
                                              MenuChoice::Options, MenuChoice::Exit};
    return kChoices[option_];
  }
  return MenuChoice::None;
}

void SkinMenu::OptionsClosed() {
  pad_.reset();  // the profile may have changed its joystick
  // A new pad is made on the next tick, and the selection returns to the first item.
  option_ = 0;
}

// Pictures are drawn in skin order, so later ones cover earlier ones. While visible, the items are
// centred on their skin X, with an optional shadow offset by FontShadow on both axes.
void SkinMenu::Dibujar(const MenuInput& entrada, bool visible) const {
  Surface& surface = entrada.Screen;
  surface.Fill(PixelFromColour(backgroundColour_));
  const bool translucent = entrada.Config.Pantalla.Transparencias;
  for (std::size_t n = 0; n < images_.size(); ++n) {
    const PictureState& state = images_[n];
    if (state.Imagen == nullptr || state.Alpha <= 0) continue;
    const int frames = std::max(1, state.Imagen->PatternCount());
    // The frame is held within the loaded image's patterns, whatever frame count the skin
    // declares.
    const int frame = std::clamp(static_cast<int>(state.Frame), 0, frames - 1);
    const int x = static_cast<int>(std::lround(state.X)) + entrada.DesplazamientoX;
    const int y = static_cast<int>(std::lround(state.Y));
    // Drawing is opaque when translucency is off, whatever the fade, or at full alpha.
    if (!translucent || state.Alpha >= 255) {
      surface.Draw(*state.Imagen, frame, x, y);
    } else {
      surface.Draw(*state.Imagen, frame, x, y, BlendMode::Alpha,
                   static_cast<int>(std::lround(state.Alpha)));
    }
  }

  TextCanvas canvas(surface);
  // The right-hand labels follow the screen scale: 595 at scale 1, 1190 at scale 2.
  const int derecha = static_cast<int>(std::lround(595 * entrada.EscalaPantalla));
  canvas.SetFont("Verdana", 8);
  canvas.SetColor(Rgb(128, 128, 128));
  canvas.TextOut(derecha, 465, kBuildLabel);
  if (visible) {
    const SkinItems& menu = skin_.Menu;
    canvas.SetFont(menu.FontName, menu.FontSize, menu.Bold, menu.Italic);
    canvas.SetCharset(entrada.Texts.Charset());
    auto item = [&](int i) { return entrada.Texts.Mensaje(kPrimerItem + i); };
    if (menu.FontShadow != 0) {
      canvas.SetColor(PixelFromColour(menu.Color2));
      for (int i = 0; i < SkinItems::kItems; ++i) {
        canvas.TextOut(
            menu.FontShadow + menu.X[i] + entrada.DesplazamientoX - canvas.TextWidth(item(i)) / 2,
            menu.FontShadow + menu.Y[i], item(i));
      }
    }
    for (int i = 0; i < SkinItems::kItems; ++i) {
      canvas.SetColor(PixelFromColour(i == option_ ? menu.Color3 : menu.Color1));
      const int width = canvas.TextWidth(item(i));
      const int x = menu.X[i] + entrada.DesplazamientoX - width / 2;
      canvas.TextOut(x, menu.Y[i], item(i));
      // The box kept is the item's text rectangle, which Tick tests the pointer against.
      areas_[i] = {x, menu.Y[i], width, canvas.TextHeight(item(i))};
    }
    canvas.SetCharset(kDefaultCharset);
  }
  canvas.SetFont("Verdana", 8);
  canvas.SetColor(Rgb(255, 255, 255));
  canvas.TextOut(derecha, 0, kVersion);
  canvas.TextOut(7, 0, ServiceRoot(entrada.Config.Conexiones.URL));
  canvas.TextOut(entrada.DesplazamientoX + 270, 0, kAuthor);
  canvas.TextOut(entrada.DesplazamientoX + 80, 465, kNotice);
}

}  // namespace vm
