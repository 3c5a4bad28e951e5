// Frame probes of the display: small pictures of distinct colours stand in for the game's, so a
// pixel at a known place tells what was drawn there.
#include <gtest/gtest.h>

#include <limits>

#include "JuegoFixture.h"
#include "game/OnScreenDisplay.h"

namespace vm::test {
namespace {

constexpr Pixel kFrameColour = Rgb(0, 0, 250);
constexpr Pixel kLifeColour = Rgb(250, 0, 0);
constexpr Pixel kBossColour = Rgb(0, 250, 0);
constexpr Pixel kMedalColour = Rgb(250, 250, 0);
constexpr Pixel kFeatherColour = Rgb(0, 250, 250);
constexpr Pixel kFontColour = Rgb(250, 0, 250);

void Solid(ImageList& lista, const std::string& nombre, int ancho, int alto, int frames,
           Pixel color) {
  while (lista.IndexOf(nombre) >= 0) lista.Remove(lista.IndexOf(nombre));
  Image& imagen = lista.Add(nombre);
  imagen.SetPicture(ancho * frames, alto,
                    std::vector<Pixel>(static_cast<std::size_t>(ancho * frames * alto), color));
  imagen.SetPatternWidth(ancho);
  imagen.SetPatternHeight(alto);
  imagen.SetTransparent(false);
}

class Display : public JuegoFixture {
 public:
  Juego& Make(int ancho, int alto, bool transparencias) {
    Juego& juego = Crear();
    ImageList& l = juego.Images;
    Solid(l, "Marcador", 78, 40, 3, kFrameColour);
    Solid(l, "Vida", 2, 4, 1, kLifeColour);
    Solid(l, "VidaMonstruo", 2, 6, 1, kBossColour);
    Solid(l, "Medalla", 12, 12, 1, kMedalColour);
    Solid(l, "MarcadorPluma", 16, 12, 1, kFeatherColour);
    juego.Screen.SetSize(ancho, alto);
    juego.Config.Pantalla.Transparencias = transparencias;
    juego.Config.Pantalla.VerMarcadores = false;
    juego.Actors().AnyLocalPlayerMoved = true;  // empty slots show no invitation
    juego.Console().LineasConsola.clear();
    juego.Display().OcultarMarcadores = 0;
    return juego;
  }
  TJugador& Player(int numero) {
    TJugador& jugador = Jugador(numero, 0, 0);
    jugador.Visible = false;
    return jugador;
  }
  Pixel At(int x, int y) { return juego().Screen.GetPixel(x, y); }
  // Letters as solid 8 x 10 blocks, so a pixel tells whether a character covers it.
  void SolidLetters() {
    Juego& j = juego();
    const int glifos = static_cast<int>(j.Config.Fonts.AlfabetoLetras.size());
    Solid(j.Images, "Fonts", 8, 10, glifos, kFontColour);
    j.Letters.SetImage(j.Images.Find("Fonts"));
  }
  void Draw() { OnScreenDisplay().DrawFrame(DisplayInputOf(juego()), 15); }
};

// Where the display puts panel n's left edge and top, by surface size.
struct PanelCase {
  int ancho, alto;
  int panel;
  int x, t;
  bool abajo;
};

TEST(Pantalla, PanelsTakeOneRowFrom640WideAndTwoRowsBelow) {
  // The score starts 6 px left of its panel: where the spacing would put panel 1 nearer the
  // edge than that, the row starts 6 px in and the panels close up to end inside the surface.
  const PanelCase cases[] = {
      {640, 480, 1, 6, 0, false},          {640, 480, 5, 6 + 4 * 79, 0, false},
      {640, 480, 8, 6 + 7 * 79, 0, false}, {720, 480, 1, 6, 0, false},
      {720, 480, 8, 6 + 7 * 90, 0, false}, {360, 270, 1, 6, 0, false},
      {360, 270, 4, 6 + 3 * 90, 0, false}, {320, 240, 1, 6, 0, false},
      {320, 240, 4, 6 + 3 * 78, 0, false}, {320, 240, 5, 6, 213, true},
      {320, 240, 8, 240, 213, true},
  };
  for (const PanelCase& c : cases) {
    Display d;
    Juego& juego = d.Make(c.ancho, c.alto, false);
    TJugador& jugador = d.Player(c.panel);
    jugador.Pluma = true;
    d.Draw();
    // 25 life marks, 3 px apart, from x + 1 at t + 18.
    EXPECT_EQ(d.At(c.x + 1, c.t + 18), kLifeColour) << c.ancho << " panel " << c.panel;
    EXPECT_EQ(d.At(c.x + 1 + 3 * 24, c.t + 18), kLifeColour) << c.ancho << " panel " << c.panel;
    EXPECT_NE(d.At(c.x + 1 + 3 * 25, c.t + 18), kLifeColour) << c.ancho << " panel " << c.panel;
    // The feather in the icon row: under the panel on top, above it at the bottom.
    const int fila = c.abajo ? c.t - 12 : c.t + 27;
    EXPECT_EQ(d.At(c.x + 2 + 8, fila + 6), kFeatherColour) << c.ancho << " panel " << c.panel;
    juego.World().RemovePlayers();
  }
}

TEST(Pantalla, FramesAndIconsBlendWithTransparenciesAndAreOpaqueWithout) {
  for (const bool transparencias : {true, false}) {
    Display d;
    d.Make(640, 480, transparencias);
    d.Player(1).Pluma = true;
    d.Draw();
    const Pixel marco = d.At(70, 35);  // inside the frame, clear of text and icons
    const Pixel icono = d.At(10, 33);
    if (transparencias) {
      EXPECT_GT(Azul(marco), 100);
      EXPECT_LT(Azul(marco), 250);  // 120 of 255 over black
      EXPECT_GT(Verde(icono), 100);
      EXPECT_LT(Verde(icono), 250);
    } else {
      EXPECT_EQ(marco, Rgb(0, 0, 0));
      EXPECT_EQ(icono, kFeatherColour);
    }
    d.juego().World().RemovePlayers();
  }
}

TEST(Pantalla, PanelsHideForAWhileAfterTheSurfaceChangedSize) {
  Display d;
  Juego& juego = d.Make(640, 480, false);
  d.Player(1);
  juego.Display().OcultarMarcadores = 1200;
  for (int i = 0; i < 80; ++i) d.Draw();  // 1200 ms
  EXPECT_NE(d.At(7, 18), kLifeColour);    // panel 1's first life mark
  d.Draw();
  EXPECT_EQ(d.At(7, 18), kLifeColour);
  juego.World().RemovePlayers();
}

struct BossCase {
  int ancho, alto, vida;
  std::vector<std::pair<int, int>> drawn;  // (column c, row k)
  std::vector<std::pair<int, int>> notDrawn;
};

TEST(Pantalla, TheBossBarFillsRowsOfMarksThreePixelsApart) {
  const BossCase cases[] = {
      // 640 wide: 170 marks a row, a life of 130 is one row of 131 marks.
      {640, 480, 130, {{0, 0}, {130, 0}}, {{131, 0}, {0, 1}}},
      // 320 wide: 63 a row; 130 = two full rows of 64 marks and 5 on the third.
      {320, 240, 130, {{63, 0}, {63, 1}, {4, 2}}, {{64, 0}, {5, 2}, {0, 3}}},
      {640, 480, 0, {}, {{0, 0}}},
      // A life as large as an int fills every row that starts on the surface, down to its
      // bottom, and the frame still ends.
      {640, 480, std::numeric_limits<int>::max(), {{0, 0}, {169, 54}}, {}},
  };
  for (const BossCase& c : cases) {
    Display d;
    Juego& juego = d.Make(c.ancho, c.alto, false);
    juego.World().VidaJefe = c.vida;
    d.Draw();
    for (const auto& [col, fila] : c.drawn) {
      EXPECT_EQ(d.At(60 + 3 * col, 42 + 8 * fila + 2), kBossColour) << c.ancho << " " << col;
    }
    for (const auto& [col, fila] : c.notDrawn) {
      EXPECT_NE(d.At(60 + 3 * col, 42 + 8 * fila + 2), kBossColour) << c.ancho << " " << col;
    }
  }
}

TEST(Pantalla, ResultsShowMedalsForClearedRowsInTheMiddleBlockAndFadeTheStage) {
  for (const auto& [ancho, alto] :
       {std::pair{640, 480}, std::pair{720, 480}, std::pair{320, 240}}) {
    Display d;
    Juego& juego = d.Make(ancho, alto, false);
    juego.FaseTerminada = true;
    juego.Display().Resultados[1].Superada = true;
    juego.Display().Resultados[6].Superada = true;
    d.Draw();
    const int L = ancho / 2 - 160;
    const int T = alto / 2 - 120;
    EXPECT_EQ(d.At(L + 130 + 6, T + 35 + 30 + 6), kMedalColour) << ancho;  // row 1
    EXPECT_NE(d.At(L + 130 + 6, T + 70 + 30 + 6), kMedalColour) << ancho;  // row 2 not cleared
    EXPECT_EQ(d.At(L + 295 + 6, T + 70 + 30 + 6), kMedalColour) << ancho;  // row 6
    // "STAGE CLEAR" in white somewhere on its line.
    bool blanco = false;
    for (int x = L; x < L + 320; ++x) {
      for (int y = T + 24; y < T + 50; ++y) blanco = blanco || d.At(x, y) == Rgb(255, 255, 255);
    }
    EXPECT_TRUE(blanco) << ancho;
  }
}

TEST(Pantalla, TheStageFadesByElapsedTimeNotByFrames) {
  for (const int ms : {5, 16, 40}) {
    Display d;
    Juego& juego = d.Make(640, 480, false);
    juego.World().SetStage(std::make_unique<TMapa>(juego.World().Motor, kVespermoorKind, 800, 600));
    TMapa& mapa = *juego.World().MapaActual();
    TObjetoMapa& objeto = juego.World().Motor.Crear<TObjetoMapa>(static_cast<TMapa*>(nullptr));
    mapa.ObjetosFondo.push_back(&objeto);
    objeto.Alpha = 255;
    juego.FaseTerminada = true;
    for (int pasado = 0; pasado < 1600; pasado += ms)
      OnScreenDisplay().DrawFrame(DisplayInputOf(juego), ms);
    // 1600 ms (or the next whole tick past it) at one step per 16 ms: 100 steps.
    const int pasos = ((1600 + ms - 1) / ms) * ms / 16;
    EXPECT_EQ(objeto.Alpha, 255 - pasos) << ms;
    mapa.ObjetosFondo.clear();
  }
}

TEST(Pantalla, ConsoleLinesLeaveOneBySixSecondsApart) {
  Display d;
  Juego& juego = d.Make(640, 480, true);
  juego.Console().AnyadirLineaConsola("CPU", "uno");
  juego.Console().AnyadirLineaConsola("CPU", "dos");
  for (int i = 0; i < 399; ++i) d.Draw();  // 5985 ms
  EXPECT_EQ(juego.Console().LineasConsola.size(), 2u);
  ASSERT_NE(juego.Display().MarcoChat, nullptr);
  EXPECT_TRUE(juego.Display().MarcoChat->Visible);
  EXPECT_EQ(juego.Display().MarcoChat->Height, 12 * 2 + 10);
  EXPECT_EQ(juego.Display().MarcoChat->Width, 8 * 8 + 24);  // "CPU: uno"
  d.Draw();
  ASSERT_EQ(juego.Console().LineasConsola.size(), 1u);
  EXPECT_EQ(juego.Console().LineasConsola[0].Texto, "dos");
  for (int i = 0; i < 400; ++i) d.Draw();
  EXPECT_TRUE(juego.Console().LineasConsola.empty());
  EXPECT_FALSE(juego.Display().MarcoChat->Visible);
}

TEST(Pantalla, WhenTheFirstConsoleLineGoesTheNextTakesItsRowAlone) {
  Display d;
  Juego& juego = d.Make(640, 480, false);
  d.SolidLetters();
  juego.Console().AnyadirLineaConsola("CPU", "a long first line of the console");
  juego.Console().AnyadirLineaConsola("CPU", "short");
  const int masAllaDeLaCorta = 18 + 8 * 20;  // inside the long line only
  for (int i = 0; i < 399; ++i) d.Draw();
  EXPECT_EQ(d.At(masAllaDeLaCorta, 65), kFontColour);
  d.Draw();  // 6000 ms: the first line leaves in this frame
  ASSERT_EQ(juego.Console().LineasConsola.size(), 1u);
  EXPECT_EQ(d.At(18 + 2, 65), kFontColour);
  EXPECT_NE(d.At(masAllaDeLaCorta, 65), kFontColour);  // nothing of the long line under it
  EXPECT_NE(d.At(18 + 2, 77), kFontColour);            // and nothing on the second row
}

TEST(Pantalla, TheFrameCounterStartsInsideTheSurface) {
  Display d;
  Juego& juego = d.Make(640, 480, false);
  d.SolidLetters();
  juego.Config.Pantalla.VerFrames = true;
  d.Draw();
  // "FPS:000", seven characters from x = 2.
  EXPECT_NE(d.At(1, 45), kFontColour);
  EXPECT_EQ(d.At(2, 45), kFontColour);
  EXPECT_EQ(d.At(2 + 7 * 8 - 1, 45), kFontColour);
  EXPECT_NE(d.At(2 + 7 * 8, 45), kFontColour);
}

TEST(Pantalla, WithoutAStageALineSaysHowToChooseOne) {
  Display d;
  Juego& juego = d.Make(640, 480, false);
  d.SolidLetters();
  const std::string aviso = DisplayInputOf(juego).NoStageNotice;
  EXPECT_EQ(aviso, "pulse esc para elegir una fase.");
  d.Draw();
  const int x = (640 - 8 * static_cast<int>(aviso.size())) / 2;
  EXPECT_EQ(d.At(x + 1, 245), kFontColour);
  EXPECT_NE(d.At(x - 1, 245), kFontColour);
  // The exit key named is the one the game uses.
  juego.Config.Teclas[kHotkeyExit] = 'Q';
  EXPECT_EQ(DisplayInputOf(juego).NoStageNotice, "pulse Q para elegir una fase.");
}

}  // namespace
}  // namespace vm::test
