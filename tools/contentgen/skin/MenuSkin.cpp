// Skins/Default.ini and its pictures in Graficos: the title sequence of the main menu.
//
// A 60-second attract loop. The night sky fades in with the menu music; the moon rises a little,
// clouds drift across it; the castle climbs up from below with its torches; the mist slides to
// and fro at its feet; the title drops in from above; then the menu items appear at 8 s. Three
// bats cross the sky at 9, 24 and 40 s. At 56 s the items go, at 57 s every picture and the music
// fade out, and at 60 s the loop starts again. A key during the intro jumps to 8 s, where the
// pictures fade in together.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/IniFile.h"
#include "skin/MenuArt.h"
#include "skin/Presentacion.h"

namespace vm::contenido {
namespace {

using namespace menu;

constexpr int kBucle = 60;
constexpr int kMenuDesde = 8, kMenuHasta = 56;
constexpr int kFinal = 57;  // pictures and music fade out from here

struct Punto {
  int X, Y;
  int Espera = 0;     // seconds at this point before moving on
  int Velocidad = 0;  // towards this point, 1/512 pixel per millisecond
  bool Anima = true;  // the frames run on the way to this point and while waiting there
};

struct ImagenMenu {
  ImagenMenu(std::string bmp, std::vector<Punto> puntos, int desde, int fundidoEntrada)
      : Bmp(std::move(bmp)),
        Puntos(std::move(puntos)),
        Desde(desde),
        FundidoEntrada(fundidoEntrada) {}
  std::string Bmp;
  std::vector<Punto> Puntos;  // point 0 is where it fades in
  int Desde, FundidoEntrada;  // seconds
  int FundidoSalida = 2;
  int Alpha = 255;
  bool Transparente = true;
  int FramesH = 1, FramesV = 1, VelocidadAnim = 0;
  int Pasadas = 0;  // passes of the frames before they stop on the last; 0: forever
  std::string ColorFondo;
};

struct Dibujo {
  const char* Fichero;
  std::function<Lienzo()> Dibujar;
};

const Dibujo kDibujos[] = {
    {"MenuCielo.bmp", Cielo},           {"MenuLuna.bmp", Luna},
    {"MenuNubes.bmp", Nubes},           {"MenuCastillo.bmp", Castillo},
    {"MenuAntorcha.bmp", Antorcha},     {"MenuNiebla.bmp", Niebla},
    {"MenuMurcielago.bmp", Murcielago}, {"MenuTitulo.bmp", Titulo},
    {"MenuDestello.bmp", Destello},
};

// Frame speeds in 1/8192 frame per millisecond.
constexpr int kLlama = 82;   // 10 frames a second
constexpr int kAleteo = 98;  // 12 frames a second

std::vector<ImagenMenu> Secuencia() {
  // The castle and its torches climb the same distance at the same speed, so they move as one.
  constexpr int kSubida = 480 - kCastilloY, kVelocidadSubida = 64;
  const int antorchaY = kCastilloY + kPuertaArriba - 4;
  const int antorchaIzq = kPuertaX - kMargenAmplio - kAntorchaAncho - 1;
  const int antorchaDer = kPuertaX + kPuertaAncho - kMargenAmplio + 1;
  const auto antorcha = [&](int x) {
    ImagenMenu a{
        "MenuAntorcha.bmp", {{x, antorchaY + kSubida}, {x, antorchaY, 0, kVelocidadSubida}}, 2, 4};
    a.FramesH = kAntorchaFrames;
    a.VelocidadAnim = kLlama;
    return a;
  };
  const auto murcielago = [](int desde, std::vector<Punto> vuelo) {
    ImagenMenu m{"MenuMurcielago.bmp", std::move(vuelo), desde, 1};
    m.FundidoSalida = 1;
    m.FramesH = kMurcielagoFrames;
    m.VelocidadAnim = kAleteo;
    return m;
  };

  std::vector<ImagenMenu> s;
  ImagenMenu cielo{"MenuCielo.bmp", {{-kMargenAmplio, 0}}, 0, 3};
  cielo.FundidoSalida = 3;
  cielo.Transparente = false;
  cielo.ColorFondo = "07061A";  // the loop fades out into night, not black
  s.push_back(cielo);
  s.emplace_back("MenuLuna.bmp", std::vector<Punto>{{514, 150}, {514, 112, 0, 3}}, 1, 3);
  ImagenMenu nubes{"MenuNubes.bmp", {{660, 118}, {-480, 132, 0, 10}}, 2, 4};
  nubes.Alpha = 150;
  s.push_back(nubes);
  s.emplace_back(
      "MenuCastillo.bmp",
      std::vector<Punto>{{-kMargenAmplio, 480}, {-kMargenAmplio, kCastilloY, 0, kVelocidadSubida}},
      2, 2);
  s.push_back(antorcha(antorchaIzq));
  s.push_back(antorcha(antorchaDer));
  ImagenMenu niebla{"MenuNiebla.bmp",
                    {{-kMargenAmplio, 404}, {-280, 404, 2, 4}, {-kMargenAmplio, 404, 0, 4}},
                    3,
                    4};
  niebla.Alpha = 80;
  s.push_back(niebla);
  s.push_back(murcielago(
      9, {{700, 262}, {560, 200, 0, 70}, {420, 250, 0, 70}, {300, 170, 0, 70}, {-60, 120, 0, 80}}));
  s.push_back(murcielago(
      24,
      {{-40, 140}, {120, 210, 0, 60}, {260, 150, 0, 70}, {520, 240, 0, 70}, {700, 180, 0, 80}}));
  // The last bat glides to a perch with its wings still, rests a second, and flaps off.
  s.push_back(
      murcielago(40, {{680, 90}, {600, 180, 1, 60, false}, {470, 130, 0, 70}, {-60, 230, 0, 90}}));
  s.emplace_back("MenuTitulo.bmp", std::vector<Punto>{{66, -90}, {66, 24, 0, 48}}, 4, 2);
  // Once the title has landed, a glint flares on its last letter, once each time round.
  ImagenMenu destello{"MenuDestello.bmp", {{558, 26}}, 7, 0};
  destello.FundidoSalida = 1;
  destello.FramesH = kDestelloFramesH;
  destello.FramesV = kDestelloFramesV;
  destello.VelocidadAnim = kLlama;
  destello.Pasadas = 1;
  s.push_back(destello);
  return s;
}

void WriteImage(IniFile& skin, int n, const ImagenMenu& imagen) {
  const std::string seccion = std::string("menu_picture_") + static_cast<char>('0' + n / 10) +
                              static_cast<char>('0' + n % 10);
  for (std::size_t k = 0; k < imagen.Puntos.size(); ++k) {
    const Punto& p = imagen.Puntos[k];
    const std::string i = std::to_string(k);
    skin.WriteInteger(seccion, "x" + i, p.X);
    skin.WriteInteger(seccion, "y" + i, p.Y);
    skin.WriteInteger(seccion, "wait" + i, p.Espera);
    skin.WriteInteger(seccion, "speed" + i, p.Velocidad);
    skin.WriteBool(seccion, "animate" + i, p.Anima);
  }
  skin.WriteString(seccion, "bmp", imagen.Bmp);
  skin.WriteInteger(seccion, "alpha", imagen.Alpha);
  skin.WriteInteger(seccion, "frames_h", imagen.FramesH);
  skin.WriteInteger(seccion, "frames_v", imagen.FramesV);
  skin.WriteInteger(seccion, "anim_spd", imagen.VelocidadAnim);
  skin.WriteInteger(seccion, "loops", imagen.Pasadas);
  skin.WriteBool(seccion, "transparent", imagen.Transparente);
  if (!imagen.ColorFondo.empty()) skin.WriteString(seccion, "bkcolor", imagen.ColorFondo);
  skin.WriteInteger(seccion, "time_in", imagen.Desde);
  skin.WriteInteger(seccion, "time_out", kFinal);
  skin.WriteInteger(seccion, "fade_in", imagen.FundidoEntrada);
  skin.WriteInteger(seccion, "fade_out", imagen.FundidoSalida);
}

// The items sit right of the castle, under the title.
void EscribirMenu(IniFile& skin) {
  skin.WriteInteger("menu", "time_in", kMenuDesde);
  skin.WriteInteger("menu", "time_out", kMenuHasta);
  skin.WriteString("menu", "font_name", "Verdana");
  skin.WriteInteger("menu", "font_size", 14);
  skin.WriteInteger("menu", "font_shadow", 2);
  skin.WriteString("menu", "font_color1", "EEDFC0");  // parchment
  skin.WriteString("menu", "font_color2", "1A0C2C");  // night-purple shadow
  skin.WriteString("menu", "font_color3", "FFB040");  // torchlight on the chosen item
  skin.WriteBool("menu", "font_bold", true);
  skin.WriteBool("menu", "font_italic", false);
  const char* items[] = {"offline", "join", "create", "hiscores", "options", "exit"};
  for (int i = 0; i < 6; ++i) {
    skin.WriteInteger("menu", std::string(items[i]) + "_x", 440);
    skin.WriteInteger("menu", std::string(items[i]) + "_y", 236 + 34 * i);
  }
}

}  // namespace

void GenerarSkin(const Contexto& c) {
  for (const auto& d : kDibujos) {
    const std::string ruta = c.Juego + "Graficos/" + d.Fichero;
    std::filesystem::create_directories(c.Juego + "Graficos");
    if (!d.Dibujar().GuardarBmp(ruta)) throw std::runtime_error("cannot write " + ruta);
  }

  const std::string ruta = c.Juego + "Skins/Default.ini";
  std::filesystem::create_directories(c.Juego + "Skins");
  std::filesystem::remove(ruta);  // a file left by an earlier run would keep its keys
  IniFile skin(ruta);
  skin.WriteInteger("config", "time_loop", kBucle);
  EscribirMenu(skin);
  const auto secuencia = Secuencia();
  for (std::size_t n = 0; n < secuencia.size(); ++n)
    WriteImage(skin, static_cast<int>(n), secuencia[n]);
  skin.WriteString("menu_music_0", "file", "menu.mp3");
  skin.WriteInteger("menu_music_0", "time_in", 0);
  skin.WriteInteger("menu_music_0", "time_out", kFinal);
  skin.WriteInteger("menu_music_0", "fade_in", 2);
  skin.WriteInteger("menu_music_0", "fade_out", 3);
  skin.WriteBool("menu_music_0", "loop", true);
  skin.WriteInteger("menu_music_0", "volumen", 80);
  if (!skin.UpdateFile()) throw std::runtime_error("cannot write " + ruta);
}

}  // namespace vm::contenido
