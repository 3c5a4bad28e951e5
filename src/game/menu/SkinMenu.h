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
    double Esperado = 0;
    double Alpha = 0;
    double Frame = 0;
    int Pasadas = 0;
  };

  SkinMenu();
  ~SkinMenu() override;

  // GameMenu: the skin is read on the first use.
  MenuChoice Tick(const MenuInput& entrada, int ms) override;
  void Reiniciar() override;
  void OptionsClosed() override;
  bool TitleSequenceShowing() const override { return cargada_ && !ItemsVisibles(); }

  // Reads the skin named in the configuration: pictures into the image list, cues as musics.
  void CargarSkin(const MenuInput& entrada);
  // The sequence without a game (tests, tools): the skin, and a picture for each of its pictures
  // (null for those ignored).
  void Usar(Skin skin, std::vector<const Image*> imagenes);

  // Steps the timeline, the cues and the pictures by `ms`; answers whether the items show.
  bool Avanzar(int ms, WorldSound& sonido, std::int16_t& musicaFase);
  // The press that skips the sequence: the items show at once, everything starts again.
  void SaltarIntro(WorldSound& sonido, std::int16_t& musicaFase);
  void Mover(int paso);
  // The mouse on the surface, acted on in the next tick: over an item it selects it, a click
  // there also chooses it; a click elsewhere counts as any other input.
  void Raton(int x, int y, bool pulsado);

  double Tiempo() const { return tiempo_; }
  int Opcion() const { return opcion_; }
  TColor ColorFondo() const { return colorFondo_; }
  const PictureState& Imagen(int n) const { return imagenes_.at(n); }
  const Skin& Datos() const { return skin_; }
  bool ItemsVisibles() const;
  // The loop was left out because it ended before the items appeared.
  bool BucleIgnorado() const { return bucleIgnorado_; }

 private:
  void PasoImagen(int n, int ms);
  void VolverAlInicio(PictureState& estado, const SkinPicture& imagen) const;
  void Dibujar(const MenuInput& entrada, bool visibles) const;

  Skin skin_;
  bool cargada_ = false;
  bool bucleIgnorado_ = false;
  double tiempo_ = 0;
  int opcion_ = 0;
  TColor colorFondo_ = 0;
  std::vector<bool> sonando_;
  std::vector<PictureState> imagenes_;
  // Where the items were drawn last (surface pixels), for the mouse.
  mutable std::array<Rect, SkinItems::kItems> zonas_{};
  struct Pointer {
    int X = 0;
    int Y = 0;
    bool Movido = false;
    bool Pulsado = false;
  } raton_;
  std::unique_ptr<DeviceInput> mando_;
  bool mandoAnterior_[3] = {false, false, false};  // up, down, first button
};

}  // namespace vm
