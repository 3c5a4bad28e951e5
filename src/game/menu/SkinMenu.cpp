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
constexpr const char* kEtiquetaBuild = "QZ 603";
constexpr const char* kVersion = "V0.14A";
constexpr const char* kAutor = "Vespermoor team";
constexpr const char* kAviso = "a free game: copy it and share it with your friends";

// A cue's fade in milliseconds; a skin's seconds may be any number.
int FadeMs(int segundos) {
  return static_cast<int>(std::clamp<long long>(segundos * 1000LL, 0, 3'600'000));
}

std::string DosCifras(int n) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%02d", n);
  return texto;
}

// The keys that count as the menu's input besides the profile's: the arrows, the buttons'
// letters, Space and Enter.
constexpr int kArriba[] = {vk::Up};
constexpr int kAbajo[] = {vk::Down};
constexpr int kBoton1[] = {'Z', vk::Space, vk::Return};
constexpr int kOtras[] = {vk::Left, vk::Right, 'X', 'C'};

template <std::size_t N>
bool Alguna(const KeyboardState& teclado, const int (&teclas)[N], bool pulsada) {
  for (const int tecla : teclas) {
    if (pulsada ? teclado.Pressed(tecla) : (teclado.Pressed(tecla) || teclado.Held(tecla)))
      return true;
  }
  return false;
}

}  // namespace

SkinMenu::SkinMenu() = default;
SkinMenu::~SkinMenu() = default;

void SkinMenu::Usar(Skin skin, std::vector<const Image*> imagenes) {
  skin_ = std::move(skin);
  imagenes.resize(skin_.Pictures.size(), nullptr);
  imagenes_.assign(skin_.Pictures.size(), PictureState{});
  for (std::size_t n = 0; n < imagenes_.size(); ++n) {
    imagenes_[n].Imagen = imagenes[n];
    VolverAlInicio(imagenes_[n], skin_.Pictures[n]);
  }
  sonando_.assign(skin_.Cues.size(), false);
  // A loop that ends before the items appear would keep them out of reach for good.
  bucleIgnorado_ = skin_.Menu.TimeIn > 0 && skin_.TimeLoop <= skin_.Menu.TimeIn;
  cargada_ = true;
  Reiniciar();
}

void SkinMenu::CargarSkin(const MenuInput& entrada) {
  const auto ruta = FindPath(entrada.CarpetaPrograma,
                             "Skins/" + Latin1AUtf8(entrada.Config.General.Skin) + ".ini");
  Skin skin = ruta ? LeerSkin(IniFile(*ruta)) : Skin{};
  std::vector<const Image*> imagenes(skin.Pictures.size(), nullptr);
  for (std::size_t n = 0; n < skin.Pictures.size(); ++n) {
    const SkinPicture& imagen = skin.Pictures[n];
    if (imagen.Bmp.empty()) continue;
    const auto fichero = FindPath(entrada.CarpetaPrograma, "Graficos/" + Latin1AUtf8(imagen.Bmp));
    if (!fichero) continue;  // a picture without its file is left out silently
    const std::string nombre = "menu_pic" + DosCifras(static_cast<int>(n));
    Image* destino = entrada.Imagenes.Find(nombre);
    if (destino == nullptr) destino = &entrada.Imagenes.Add(nombre);
    if (!destino->LoadFromFile(*fichero) || destino->Empty()) {
      entrada.Avisar(entrada.Texts.Mensaje(msg::kSkinPictureError) + imagen.Bmp);
      continue;
    }
    destino->SetPatternWidth(std::max(1, destino->Width() / imagen.FramesH));
    destino->SetPatternHeight(std::max(1, destino->Height() / imagen.FramesV));
    destino->PickTransparentColor();
    destino->SetTransparent(imagen.Transparent);
    destino->Restore();
    imagenes[n] = destino;
  }
  for (std::size_t n = 0; n < skin.Cues.size(); ++n) {
    const SkinCue& cue = skin.Cues[n];
    if (cue.File.empty()) continue;
    if (const auto musica = FindPath(entrada.CarpetaPrograma, "Musica/" + Latin1AUtf8(cue.File))) {
      entrada.Sonido.CargarMusica("Menu" + std::to_string(n), *musica);
    }
  }
  Usar(std::move(skin), std::move(imagenes));
  if (bucleIgnorado_) {
    entrada.Console.AnyadirLog(
        "Skin " + entrada.Config.General.Skin +
        ": time_loop ends before the menu appears; the title sequence does not loop");
  }
}

void SkinMenu::Reiniciar() {
  raton_ = {};
  tiempo_ = 0;
  colorFondo_ = 0;
}

bool SkinMenu::ItemsVisibles() const {
  return skin_.Menu.TimeIn <= tiempo_ && tiempo_ <= skin_.Menu.TimeOut;
}

void SkinMenu::VolverAlInicio(PictureState& estado, const SkinPicture& imagen) const {
  estado.Frame = 0;
  estado.Pasadas = 0;
  estado.K = 0;
  estado.Esperado = 0;
  estado.X = imagen.X[0];
  estado.Y = imagen.Y[0];
}

bool SkinMenu::Avanzar(int ms, WorldSound& sonido, std::int16_t& musicaFase) {
  tiempo_ += ms / 1000.0;
  if (!bucleIgnorado_ && tiempo_ >= skin_.TimeLoop) tiempo_ = 0;
  const bool visibles = ItemsVisibles();

  for (std::size_t n = 0; n < skin_.Cues.size(); ++n) {
    const SkinCue& cue = skin_.Cues[n];
    if (tiempo_ < cue.TimeIn) {
      sonando_[n] = false;
    } else if (tiempo_ < cue.TimeOut) {
      if (!sonando_[n]) {
        sonido.TocarMusica("Menu" + std::to_string(n), cue.Loop, cue.Volumen, FadeMs(cue.FadeIn));
        sonando_[n] = true;
        musicaFase = 0;
      }
    } else if (sonando_[n]) {
      sonido.PararMusica(FadeMs(cue.FadeOut));
      sonando_[n] = false;
      musicaFase = -1;
    }
  }

  for (std::size_t n = 0; n < imagenes_.size(); ++n) PasoImagen(static_cast<int>(n), ms);
  return visibles;
}

void SkinMenu::PasoImagen(int n, int ms) {
  PictureState& estado = imagenes_[n];
  const SkinPicture& imagen = skin_.Pictures[n];
  if (estado.Imagen == nullptr || tiempo_ < imagen.TimeIn) {
    estado.Alpha = 0;
  } else if (tiempo_ < imagen.TimeOut) {
    // A negative fade would run the other way: the alpha stays within 0 and its own limit.
    estado.Alpha = std::clamp(estado.Alpha + ms * imagen.RateIn(), 0.0, 1.0 * imagen.Alpha);
  } else if (estado.Alpha > 0) {
    estado.Alpha = std::clamp(estado.Alpha - ms * imagen.RateOut(), 0.0, 1.0 * imagen.Alpha);
  }
  if (estado.Alpha <= 0) {
    VolverAlInicio(estado, imagen);
    return;
  }

  // Along the way points: each axis moves until it reaches the point, then the picture waits.
  const int k = estado.K;
  const int desde = std::max(k - 1, 0);
  const double paso = static_cast<double>(imagen.Speed[k]) * ms / 512.0;
  bool movido = false;
  auto eje = [&](double& valor, int inicio, int destino) {
    if (destino > inicio && valor < destino) {
      valor += paso;
      movido = true;
    } else if (destino < inicio && valor > destino) {
      valor -= paso;
      movido = true;
    }
  };
  eje(estado.X, imagen.X[desde], imagen.X[k]);
  eje(estado.Y, imagen.Y[desde], imagen.Y[k]);
  if (movido) {
    estado.Esperado = 0;
  } else {
    estado.Esperado += ms / 1000.0;
    if (estado.Esperado >= imagen.Wait[k] && k + 1 < imagen.Puntos) {
      estado.K = k + 1;
      estado.Esperado = 0;
      estado.X = imagen.X[k];
      estado.Y = imagen.Y[k];
    }
  }

  const int frames = imagen.Frames();
  const bool parada = imagen.Loops > 0 && estado.Pasadas >= imagen.Loops;
  if (frames > 1 && imagen.Animate[k] && !parada) {
    estado.Frame += static_cast<double>(ms) * imagen.AnimSpd / 8192.0;
    if (estado.Frame >= frames) {
      estado.Pasadas += static_cast<int>(std::min(estado.Frame / frames, 1e6));
      estado.Frame = std::fmod(estado.Frame, frames);
      if (imagen.Loops > 0 && estado.Pasadas >= imagen.Loops) {
        estado.Pasadas = imagen.Loops;
        estado.Frame = frames - 1;
      }
    } else if (estado.Frame < 0) {
      estado.Frame = 0;
    }
  }
  if (imagen.HayBkColor) colorFondo_ = imagen.BkColor;
}

void SkinMenu::SaltarIntro(WorldSound& sonido, std::int16_t& musicaFase) {
  const bool visibles = ItemsVisibles();
  tiempo_ = skin_.Menu.TimeIn;
  if (visibles) return;
  sonido.PararMusica(0);
  musicaFase = -1;
  std::fill(sonando_.begin(), sonando_.end(), false);
  for (std::size_t n = 0; n < imagenes_.size(); ++n) {
    VolverAlInicio(imagenes_[n], skin_.Pictures[n]);
    imagenes_[n].Alpha = 0;
  }
}

void SkinMenu::Raton(int x, int y, bool pulsado) {
  raton_.X = x;
  raton_.Y = y;
  raton_.Movido = true;
  raton_.Pulsado = raton_.Pulsado || pulsado;
}

void SkinMenu::Mover(int paso) {
  opcion_ = ((opcion_ + paso) % SkinItems::kItems + SkinItems::kItems) % SkinItems::kItems;
}

MenuChoice SkinMenu::Tick(const MenuInput& entrada, int ms) {
  if (!cargada_) CargarSkin(entrada);
  const bool visibles = Avanzar(ms, entrada.Sonido, entrada.MusicaFase);
  Dibujar(entrada, visibles);

  if (!mando_) {
    PlayerProfile perfil = LoadPlayerProfile(entrada.CarpetaUsuario, entrada.PerfilActual);
    perfil.Teclado = false;  // the keys come from the window below
    if (perfil.Joystick) mando_ = std::make_unique<DeviceInput>(entrada.Keys, perfil);
  }
  PlayerControls joystick;
  if (mando_) joystick = mando_->Leer();
  const bool arribaJoy = joystick.Arriba && !mandoAnterior_[0];
  const bool abajoJoy = joystick.Abajo && !mandoAnterior_[1];
  const bool botonJoy = joystick.Arma && !mandoAnterior_[2];
  mandoAnterior_[0] = joystick.Arriba;
  mandoAnterior_[1] = joystick.Abajo;
  mandoAnterior_[2] = joystick.Arma;

  const Pointer raton = std::exchange(raton_, Pointer{});
  int apuntado = -1;
  for (int i = 0; raton.Movido && visibles && i < SkinItems::kItems; ++i) {
    const Rect& zona = zonas_[i];
    if (raton.X >= zona.X && raton.X < zona.Right() && raton.Y >= zona.Y &&
        raton.Y < zona.Bottom()) {
      apuntado = i;
    }
  }
  if (apuntado >= 0 && apuntado != opcion_) {
    entrada.Sonido.ReproducirSonido("MenuMover");
    opcion_ = apuntado;
  }

  const bool alguna = raton.Pulsado || entrada.Keys.AnyPressed() ||
                      Alguna(entrada.Keys, kArriba, false) || Alguna(entrada.Keys, kAbajo, false) ||
                      Alguna(entrada.Keys, kBoton1, false) || Alguna(entrada.Keys, kOtras, false) ||
                      joystick.Arriba || joystick.Abajo || joystick.Izquierda || joystick.Derecha ||
                      joystick.Arma || joystick.Salto || joystick.SubArma;
  if (!alguna) return MenuChoice::None;
  tiempo_ = skin_.Menu.TimeIn;
  if (!visibles) {
    // The press that skipped the title sequence does nothing else.
    SaltarIntro(entrada.Sonido, entrada.MusicaFase);
    return MenuChoice::None;
  }
  const bool arriba = Alguna(entrada.Keys, kArriba, true) || arribaJoy;
  const bool abajo = Alguna(entrada.Keys, kAbajo, true) || abajoJoy;
  if (arriba || abajo) entrada.Sonido.ReproducirSonido("MenuMover");
  if (abajo) Mover(1);
  if (arriba) Mover(-1);
  if (Alguna(entrada.Keys, kBoton1, true) || botonJoy || (raton.Pulsado && apuntado >= 0)) {
    entrada.Sonido.ReproducirSonido("MenuAceptar");
    static constexpr MenuChoice kChoices[] = {MenuChoice::Offline, MenuChoice::Join,
                                              MenuChoice::Create,  MenuChoice::Records,
                                              MenuChoice::Options, MenuChoice::Exit};
    return kChoices[opcion_];
  }
  return MenuChoice::None;
}

void SkinMenu::OptionsClosed() {
  mando_.reset();  // the profile may have changed its joystick
  opcion_ = 0;
}

void SkinMenu::Dibujar(const MenuInput& entrada, bool visibles) const {
  Surface& superficie = entrada.Superficie;
  superficie.Fill(PixelFromColour(colorFondo_));
  const bool transparencias = entrada.Config.Pantalla.Transparencias;
  for (std::size_t n = 0; n < imagenes_.size(); ++n) {
    const PictureState& estado = imagenes_[n];
    if (estado.Imagen == nullptr || estado.Alpha <= 0) continue;
    const int frames = std::max(1, estado.Imagen->PatternCount());
    const int frame = std::clamp(static_cast<int>(estado.Frame), 0, frames - 1);
    const int x = static_cast<int>(std::lround(estado.X)) + entrada.DesplazamientoX;
    const int y = static_cast<int>(std::lround(estado.Y));
    if (!transparencias || estado.Alpha >= 255) {
      superficie.Draw(*estado.Imagen, frame, x, y);
    } else {
      superficie.Draw(*estado.Imagen, frame, x, y, BlendMode::Alpha,
                      static_cast<int>(std::lround(estado.Alpha)));
    }
  }

  TextCanvas lienzo(superficie);
  const int derecha = static_cast<int>(std::lround(595 * entrada.EscalaPantalla));
  lienzo.SetFont("Verdana", 8);
  lienzo.SetColor(Rgb(128, 128, 128));
  lienzo.TextOut(derecha, 465, kEtiquetaBuild);
  if (visibles) {
    const SkinItems& menu = skin_.Menu;
    lienzo.SetFont(menu.FontName, menu.FontSize, menu.Bold, menu.Italic);
    lienzo.SetCharset(entrada.Texts.Charset());
    auto item = [&](int i) { return entrada.Texts.Mensaje(kPrimerItem + i); };
    if (menu.FontShadow != 0) {
      lienzo.SetColor(PixelFromColour(menu.Color2));
      for (int i = 0; i < SkinItems::kItems; ++i) {
        lienzo.TextOut(
            menu.FontShadow + menu.X[i] + entrada.DesplazamientoX - lienzo.TextWidth(item(i)) / 2,
            menu.FontShadow + menu.Y[i], item(i));
      }
    }
    for (int i = 0; i < SkinItems::kItems; ++i) {
      lienzo.SetColor(PixelFromColour(i == opcion_ ? menu.Color3 : menu.Color1));
      const int ancho = lienzo.TextWidth(item(i));
      const int x = menu.X[i] + entrada.DesplazamientoX - ancho / 2;
      lienzo.TextOut(x, menu.Y[i], item(i));
      zonas_[i] = {x, menu.Y[i], ancho, lienzo.TextHeight(item(i))};
    }
    lienzo.SetCharset(kDefaultCharset);
  }
  lienzo.SetFont("Verdana", 8);
  lienzo.SetColor(Rgb(255, 255, 255));
  lienzo.TextOut(derecha, 0, kVersion);
  lienzo.TextOut(7, 0, ServiceRoot(entrada.Config.Conexiones.URL));
  lienzo.TextOut(entrada.DesplazamientoX + 270, 0, kAutor);
  lienzo.TextOut(entrada.DesplazamientoX + 80, 465, kAviso);
}

}  // namespace vm
