/*
 * Draws each frame of play: the world through the sprite engine, then, in order, the player
 * scoreboards, the boss life bar, the stage-clear results with a map fade, the console lines, the
 * counters and the no-stage notice, so later parts appear on top. Values kept between frames live
 * in `input.State` (blink phase, fade remainder, scoreboard hide timer, result rows) and in
 * `input.Console`. DrawFrame must therefore run once a frame with the milliseconds elapsed. There
 * are eight player slots, placed by PanelAt. Each slot shows a player in the world, a profile
 * waiting to join, or an invitation to press its key.
 */
#include "game/OnScreenDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "actors/Characters.h"
#include "actors/TJugador.h"
#include "common/TextHelpers.h"
#include "game/Configuracion.h"
#include "game/GameConsole.h"
#include "platform/BitmapFont.h"
#include "platform/ImageList.h"
#include "platform/TextCanvas.h"
#include "stage/TFondo.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// Used both to space the panels and as the size of the translucent background behind each one.
constexpr int kScoreboardWidth = 78;
constexpr int kScoreboardHeight = 40;
// In layouts narrower than 640, the second row of panels sits this far above the bottom edge.
constexpr int kBottomRow = 27;
// How far left of its panel the score starts.
constexpr int kMargenPuntos = 6;
// Each console line stays on screen for six seconds.
constexpr int kConsoleLineMs = 6000;
// Fading lowers alpha by one for every 16 ms. For example, 50 ms gives 3 steps and carries 2 ms
// over to the next frame.
constexpr int kMsPerFadeStep = 16;
constexpr Pixel kShadowBlue = Rgb(0, 0, 255);
constexpr Pixel kTextWhite = Rgb(255, 255, 255);
constexpr Pixel kTextGrey = Rgb(128, 128, 128);

// Formats one long into a 32-byte buffer; snprintf cuts off anything longer.
std::string Numero(const char* format, long valor) {
  char texto[32];
  std::snprintf(texto, sizeof texto, format, valor);
  return texto;
}

// An image of the list at a frame, opaque (keyed) with its top-left corner at (x, y).
void Paint(const DisplayInput& input, const std::string& nombre, int frame, int x, int y) {
  // An image missing from the list is skipped silently, and the same applies in PaintAlpha.
  if (const Image* image = input.Images.Find(nombre)) {
    input.Screen.Draw(*image, frame, x, y);
  }
}

// An image of the list at a frame, blended at `alpha` into a rectangle.
void PaintAlpha(const DisplayInput& input, const std::string& nombre, int frame,
                const Rect& destino, int alpha) {
  if (const Image* image = input.Images.Find(nombre)) {
    input.Screen.StretchDraw(*image, frame, destino, BlendMode::Alpha, alpha);
  }
}

void Texto(const DisplayInput& input, int x, int y, const std::string& texto) {
  input.Letters.TextOut(input.Screen, x, y, texto);
}

// Where panel `n` (1..8) goes: its left edge and top, on one row from 640 wide, else two.
struct PanelPlace {
  // X is the panel's left edge and T its top. Down marks the second row, where the icons sit above
  // the name instead of below it.
  int X = 0;
  int T = 0;
  bool Down = false;
};

// Worked examples. At width 800, s = round(176 × 0.125) = 22 and the left margin is 11, so panel 8
// starts at 11 + 7 × 100 = 711. At width 640, s = 2 and the margin rounds to 1, below 6. The
// margin then becomes 6 and s = floor(10 / 7) = 1, so panel 8 starts at 559 and ends at 637. At
// width 320 there are 4 panels per row; the margin becomes 6 and s becomes 0, so panels 5 to 8 sit
// at height − 27.
PanelPlace PanelAt(int width, int height, int n) {
  PanelPlace place;
  double s = 0;
  int i = n - 1;
  int perRow = 8;
  if (width > 639) {
    // Anything 640 wide or wider takes the single eight-panel row.
    s = std::round((width - 624) * 0.125);
  } else {
    s = std::round((width - 312) * 0.25);
    perRow = 4;
    if (n > 4) {
      i = n - 5;
      place.Down = true;
      place.T = height - kBottomRow;
    }
  }
  double izquierda = s / 2;
  // The score starts left of its panel: where the spacing leaves too little room for it, the
  // row starts far enough in and the panels close up so the last one still ends inside.
  if (std::round(izquierda) < kMargenPuntos) {
    izquierda = kMargenPuntos;
    // The spacing never goes below 0, so on a very narrow surface the panels at worst touch each
    // other.
    s = std::max(0.0, std::floor((width - kMargenPuntos - perRow * kScoreboardWidth) /
                                 static_cast<double>(perRow - 1)));
  }
  place.X = static_cast<int>(std::round(izquierda + i * (s + kScoreboardWidth)));
  return place;
}

void PlayerPanel(const DisplayInput& input, const TJugador& jugador, const PanelPlace& p) {
  const bool translucent = input.Config.Pantalla.Transparencias;
  if (translucent) {
    // On the bottom row the background is raised 13 pixels and uses frame 2 instead of 1.
    const int top = p.Down ? p.T - 13 : p.T;
    PaintAlpha(input, "Marcador", p.Down ? 2 : 1, {p.X, top, kScoreboardWidth, kScoreboardHeight},
               120);
  }
  const int iconRow = p.Down ? p.T - 12 : p.T + 27;
  Texto(input, p.X - 4, p.T + 2, Centrar(jugador.Nombre, 9));
  if (!jugador.EnFase) {
    // NO STAGE blinks: it is drawn only during the first half of each 1024 ms blink cycle.
    if (input.State.Parpadeo < 512) Texto(input, p.X, p.T + 14, "NO STAGE");
    return;
  }
  Texto(input, p.X - kMargenPuntos, p.T + 10,
        Numero("%06ld", static_cast<long>(jugador.PuntosFase)));
  // The hearts are capped at 99 so they fit their two digits.
  const long hearts = std::min(99L, static_cast<long>(jugador.Corazones));
  Texto(input, p.X + 44, p.T + 10, Numero("^%02ld", hearts));
  const auto icon = [&](const std::string& nombre, int dx) {
    if (translucent) {
      PaintAlpha(input, nombre, 0, {p.X + dx, iconRow, 16, 12}, 150);
    } else {
      Paint(input, nombre, 0, p.X + dx, iconRow);
    }
  };
  if (jugador.Pluma) icon("MarcadorPluma", 2);
  if (jugador.Botas) icon("MarcadorBotas", 21);
  if (jugador.Llave) icon("MarcadorLlave", 40);
  // A sub-weapon of 0 draws no icon. Any other value n draws the image "MarcadorSubArma" followed
  // by n.
  if (const int subWeapon = static_cast<int>(jugador.SubArma); subWeapon > 0) {
    icon("MarcadorSubArma" + std::to_string(subWeapon), 59);
  }
  // The number of life marks is the smallest of the configured lives, 25 and the player's lives.
  // For example, NumVidas 3 and Vidas 5 draw 3 marks, 3 pixels apart.
  const long lives = std::min(
      {static_cast<long>(input.Config.Trucos.NumVidas), 25L, static_cast<long>(jugador.Vidas)});
  for (long j = 0; j < lives; ++j)
    Paint(input, "Vida", 0, p.X + 1 + 3 * static_cast<int>(j), p.T + 18);
}

void PendingPanel(const DisplayInput& input, int n, const PanelPlace& p) {
  if (input.Config.Pantalla.Transparencias) {
    PaintAlpha(input, "Marcador", 0, {p.X, p.T, kScoreboardWidth, kScoreboardHeight}, 100);
  }
  Texto(input, p.X - 4, p.T + 2, Centrar(input.PerfilPendiente[n], 9));
  Texto(input, p.X - 4, p.T + 10, Numero("F%ld Change", n));
  char espera[16];
  // The wait is kept in milliseconds and shown in seconds with one decimal; a negative wait shows
  // as 0.0. For example, 1500 shows as "1.5".
  std::snprintf(espera, sizeof espera, "%.1f", std::max(0, input.EsperaEntrada[n]) / 1000.0);
  Texto(input, p.X - 4, p.T + 18, std::string("Wait  ") + espera);
}

void EmptyPanel(const DisplayInput& input, int n, const PanelPlace& p, int fase) {
  const bool translucent = input.Config.Pantalla.Transparencias;
  if (translucent) {
    PaintAlpha(input, "Marcador", 0, {p.X, p.T, kScoreboardWidth, kScoreboardHeight}, 100);
  }
  const std::string personaje = "Jugador" + std::to_string(n);
  if (translucent) {
    // Frame 45 + fase animates the character through the phases 0, 1, 2, 1 worked out in
    // DibujarMarcadores.
    PaintAlpha(input, personaje, 45 + fase, {p.X - 10, p.T + 4, 50, 50}, 120);
  } else {
    Paint(input, personaje, 45 + fase, p.X - 10, p.T + 4);
  }
  // The character picture always shows, but the texts blink with the same half-cycle rule as NO
  // STAGE.
  if (input.State.Parpadeo >= 512) return;
  Texto(input, p.X + 4, p.T + 2, AlinearDerecha(input.Personajes.Jugador(n).Nombre, 9));
  Texto(input, p.X - 4, p.T + 10, "      F" + std::to_string(n));
  Texto(input, p.X - 4, p.T + 18, "     Start");
}

}  // namespace

void OnScreenDisplay::DrawFrame(const DisplayInput& input, int ms) {
  input.Screen.Fill(Rgb(0, 0, 0));
  input.WorldInPlay.Motor.Dibujar();
  // While the hide timer is 1 or more, the scoreboards are skipped and the timer counts down by
  // `ms`. For example, 100 with 16 ms frames hides them for 7 frames. The timer may end below
  // zero; the scoreboards return on the frame after it drops below 1.
  if (input.State.OcultarMarcadores < 1) {
    DibujarMarcadores(input, ms);
  } else {
    input.State.OcultarMarcadores -= ms;
  }
  DrawBossBar(input);
  // The results and the fade are drawn only once the stage has been flagged as finished.
  if (input.FaseTerminada) {
    DibujarResultados(input);
    FadeStage(input, ms);
  }
  DrawConsole(input, ms);
  DrawCounters(input);
  DibujarSinFase(input);
}

void OnScreenDisplay::DibujarPausa(const DisplayInput& input, const std::string& texto) {
  DibujarCartel(input.Screen, texto);
}

// Starts at 14-point bold and shrinks one point at a time while the text plus 32 pixels is wider
// than the surface. 6 points is the limit, even if the text is still too wide. The box is 12
// pixels wider than the text on each side and 8 pixels taller above and below, with a gold frame
// and a blue shadow offset one pixel under the white text.
void DibujarCartel(Surface& surface, const std::string& texto) {
  TextCanvas canvas(surface);
  // As large as fits a zoomed-in surface too, whatever the language's text.
  int points = 14;
  canvas.SetFont("Verdana", points, true);
  while (points > 6 && canvas.TextWidth(texto) + 32 > surface.Width()) {
    canvas.SetFont("Verdana", --points, true);
  }
  const int width = canvas.TextWidth(texto);
  const int height = canvas.TextHeight(texto);
  const int x = (surface.Width() - width) / 2;
  const int y = (surface.Height() - height) / 2;
  surface.FillRect({x - 12, y - 8, width + 24, height + 16}, Rgb(0, 0, 0));
  surface.FrameRect({x - 12, y - 8, width + 24, height + 16}, Rgb(224, 176, 80));
  canvas.SetColor(kShadowBlue);
  canvas.TextOut(x + 1, y + 1, texto);
  canvas.SetColor(kTextWhite);
  canvas.TextOut(x, y, texto);
}

void DibujarSinFase(const DisplayInput& input) {
  // Drawn only while no map is loaded and a notice text exists.
  if (input.WorldInPlay.MapaActual() != nullptr || input.NoStageNotice.empty()) return;
  // In the middle, where nothing else is drawn without a stage.
  const int width = input.Letters.TextWidth(input.NoStageNotice);
  Texto(input, (input.Screen.Width() - width) / 2, input.Screen.Height() / 2, input.NoStageNotice);
}

void DibujarMarcadores(const DisplayInput& input, int ms) {
  // The blink phase wraps into 0..1023, and negative times are ignored. Its quarter gives the
  // animation phase, with quarter 3 mapped back to 1: for example, a phase of 800 is quarter 3,
  // giving fase 1.
  input.State.Parpadeo += std::max(ms, 0);
  while (input.State.Parpadeo > 1023) input.State.Parpadeo -= 1024;
  const int quarter = input.State.Parpadeo / 256;
  const int fase = quarter == 3 ? 1 : quarter;
  const int width = input.Screen.Width();
  const int height = input.Screen.Height();
  for (int n = 1; n <= 8; ++n) {
    const PanelPlace place = PanelAt(width, height, n);
    // A player in the world wins over a pending profile. An empty slot is drawn only when
    // VerMarcadores is on or no local player has moved yet.
    if (const WorldPlayer* jugador = input.WorldInPlay.Jugador(n)) {
      PlayerPanel(input, AsPlayer(*jugador), place);
    } else if (!input.PerfilPendiente[n].empty()) {
      PendingPanel(input, n, place);
    } else if (input.Config.Pantalla.VerMarcadores || !input.AnyLocalPlayerMoved) {
      EmptyPanel(input, n, place, fase);
    }
  }
}

void DrawBossBar(const DisplayInput& input) {
  const int life = input.WorldInPlay.VidaJefe;
  Surface& s = input.Screen;
  // The number of marks per row, 3 pixels apart; for example, 640 wide gives 170.
  const int perRow = (s.Width() - 130) / 3;
  const Image* mark = input.Images.Find("VidaMonstruo");
  if (life <= 0 || perRow <= 0 || mark == nullptr) return;
  // A boss of five full cores has far more rows than any surface: only the rows that start on
  // it are drawn, or such a boss would take minutes a frame.
  const int rows = std::min(life / perRow, (s.Height() - 43) / 8);
  for (int row = 0; row <= rows; ++row) {
    // Full rows draw marks 0 through perRow; the last row stops at the remainder. For example,
    // life 400 with perRow 170 draws rows 0 and 1 in full, then row 2 up to mark 60.
    const int last = row == life / perRow ? life % perRow : perRow;
    for (int c = 0; c <= last; ++c) s.Draw(*mark, 0, 60 + 3 * c, 42 + 8 * row);
  }
}

void DibujarResultados(const DisplayInput& input) {
  for (int row = 1; row <= 8; ++row) {
    ResultRow& r = input.State.Resultados[row];
    // A row with a number of 0 or less is empty. The points of players still in the world are
    // refreshed every frame, and a stage counts as cleared when the points are above 0. Rows whose
    // player has left keep their stored values.
    if (r.Numero <= 0) continue;
    if (const WorldPlayer* jugador = input.WorldInPlay.Jugador(r.Numero)) {
      r.Puntos = static_cast<std::int32_t>(AsPlayer(*jugador).PuntosFase);
      r.Superada = r.Puntos > 0;
    }
  }
  Surface& s = input.Screen;
  const int width = s.Width();
  // The top-left corner of a block centred for 320 by 240 pixels.
  const int L = width / 2 - 160;
  const int T = s.Height() / 2 - 120;
  // Rows 1 to 4 form the left column and rows 5 to 8 the right one, 160 pixels further over. The
  // online-winner medal is drawn only in the left column.
  for (int i = 1; i <= 4; ++i) {
    const int y = T + 35 * i + 30;
    if (input.State.Resultados[i].Superada) Paint(input, "Medalla", 0, L + 130, y);
    if (input.State.Resultados[i].Winner) Paint(input, "Medalla-Online", 0, L + 148, y);
    if (input.State.Resultados[i + 4].Superada) Paint(input, "Medalla", 0, L + 295, y);
  }

  TextCanvas canvas(s);
  canvas.SetFont("Verdana", 20, true, true);
  const std::string title = "STAGE CLEAR";
  const int titleX = (width - canvas.TextWidth(title)) / 2;
  canvas.SetColor(kShadowBlue);
  canvas.TextOut(titleX + 1, T + 26, title);
  canvas.SetColor(kTextWhite);
  canvas.TextOut(titleX - 1, T + 24, title);

  for (int i = 1; i <= 4; ++i) {
    for (int column = 0; column < 2; ++column) {
      const ResultRow& r = input.State.Resultados[i + 4 * column];
      const int dx = 160 * column;
      canvas.SetFont("Verdana", 8, false, r.Local);
      const std::string numero = std::to_string(i + 4 * column) + "\xBA";
      const std::string points = Numero("%06ld", static_cast<long>(r.Puntos));
      const int pointsWidth = canvas.TextWidth(points);
      const int y1 = T + 35 * i + 36;
      canvas.SetColor(kShadowBlue);
      canvas.TextOut(L + dx + 6, y1, numero);
      canvas.TextOut(L + dx + 21, y1, r.Nombre);
      // The points are right-aligned so they end at x = L + 131 for the shadow and L + 130 for the
      // text, whatever their width.
      canvas.TextOut(L + dx + 131 - pointsWidth, y1, points);
      // Rows that have not cleared the stage are drawn in grey over the same blue shadow.
      canvas.SetColor(r.Superada ? kTextWhite : kTextGrey);
      canvas.TextOut(L + dx + 5, y1 - 1, numero);
      canvas.TextOut(L + dx + 20, y1 - 1, r.Nombre);
      canvas.TextOut(L + dx + 130 - pointsWidth, y1 - 1, points);
    }
  }
  // The notice is drawn only when `input.Decides` is set.
  if (input.Decides) {
    canvas.SetFont("Verdana", 10);
    const std::string& notice = input.ResultsNotice;
    const int x = (width - canvas.TextWidth(notice)) / 2;
    canvas.SetColor(kShadowBlue);
    canvas.TextOut(x, T + 190, notice);
    canvas.SetColor(kTextWhite);
    canvas.TextOut(x - 1, T + 191, notice);
  }
}

void FadeStage(const DisplayInput& input, int ms) {
  TMapa* mapa = input.WorldInPlay.MapaActual();
  if (mapa == nullptr) return;
  // The milliseconds are turned into whole steps, and the remainder carries to the next frame.
  // Every object's Alpha and each background's AlphaActual, layers 1 to NumFondos, drop by one per
  // step and stop at 0.
  input.State.FadeRemainderMs += std::max(ms, 0);
  const int steps = input.State.FadeRemainderMs / kMsPerFadeStep;
  input.State.FadeRemainderMs %= kMsPerFadeStep;
  if (steps == 0) return;
  for (TObjetoMapa* object : mapa->TodosLosObjetos()) {
    object->Alpha = std::max(0, object->Alpha - steps);
  }
  for (int layer = 1; layer <= mapa->NumFondos; ++layer) {
    if (TFondo* background = mapa->SpritesFondo[static_cast<std::size_t>(layer)]) {
      background->AlphaActual = std::max(0.0, background->AlphaActual - steps);
    }
  }
}

void DrawConsole(const DisplayInput& input, int ms) {
  // The first line ages before anything is drawn: one that has had its time goes now, so the
  // next takes its row instead of being drawn over it.
  std::vector<ConsoleLine>& lines = input.Console.LineasConsola;
  if (!lines.empty()) {
    input.Console.ShownMs += std::max(ms, 0);
    if (input.Console.ShownMs >= kConsoleLineMs) {
      // At most one line is removed per frame, and the next line starts a fresh six seconds.
      lines.erase(lines.begin());
      input.Console.ShownMs = 0;
    }
  }
  std::size_t longest = 0;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const std::string line = lines[row].Shown();
    // Lines are 12 pixels apart, starting at y = 60, oldest at the top.
    Texto(input, 18, 60 + 12 * static_cast<int>(row), line);
    longest = std::max(longest, line.size());
  }
  ImageSpriteEx* frame = input.State.MarcoChat;
  if (frame == nullptr) return;
  const auto cuantas = static_cast<int>(lines.size());
  // The chat frame shows only while there are lines and transparencies are on.
  frame->Visible = cuantas > 0 && input.Config.Pantalla.Transparencias;
  if (!frame->Visible) return;
  const SpriteEngine& motor = input.WorldInPlay.Motor;
  // Offset by the engine's X and Y. The frame is 8 pixels per character of the longest line plus
  // 24 wide, and 12 pixels per line plus 10 tall: for example, 20 characters on 2 lines give 184
  // by 34.
  frame->X = 10 - motor.X;
  frame->Y = 52 - motor.Y;
  frame->Width = 8 * static_cast<int>(longest) + 24;
  frame->Height = 12 * cuantas + 10;
}

void DrawCounters(const DisplayInput& input) {
  if (!input.Config.Pantalla.VerFrames) return;
  // From the left edge, whole: its first letter is not lost off the surface.
  Texto(input, 2, 42, "FPS:" + Numero("%03ld", input.FramesPerSecond));
  // The sprite count is padded to four digits and starts 72 pixels from the right edge, on the
  // same row as the FPS counter.
  Texto(input, input.Screen.Width() - 72, 42,
        "SPR:" + Numero("%04ld", input.WorldInPlay.Motor.Count()));
}

}  // namespace vm
