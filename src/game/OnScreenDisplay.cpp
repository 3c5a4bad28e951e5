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

constexpr int kAnchoMarcador = 78;
constexpr int kAltoMarcador = 40;
constexpr int kFilaInferior = 27;
// How far left of its panel the score starts.
constexpr int kMargenPuntos = 6;
constexpr int kMsLineaConsola = 6000;
constexpr int kMsPorPasoFundido = 16;
constexpr Pixel kAzulSombra = Rgb(0, 0, 255);
constexpr Pixel kBlancoTexto = Rgb(255, 255, 255);
constexpr Pixel kGrisTexto = Rgb(128, 128, 128);

std::string Numero(const char* formato, long valor) {
  char texto[32];
  std::snprintf(texto, sizeof texto, formato, valor);
  return texto;
}

// An image of the list at a frame, opaque (keyed) with its top-left corner at (x, y).
void Pintar(const DisplayInput& input, const std::string& nombre, int frame, int x, int y) {
  if (const Image* imagen = input.Imagenes.Find(nombre)) {
    input.Superficie.Draw(*imagen, frame, x, y);
  }
}

// An image of the list at a frame, blended at `alpha` into a rectangle.
void PintarAlpha(const DisplayInput& input, const std::string& nombre, int frame,
                 const Rect& destino, int alpha) {
  if (const Image* imagen = input.Imagenes.Find(nombre)) {
    input.Superficie.StretchDraw(*imagen, frame, destino, BlendMode::Alpha, alpha);
  }
}

void Texto(const DisplayInput& input, int x, int y, const std::string& texto) {
  input.Letras.TextOut(input.Superficie, x, y, texto);
}

// Where panel `n` (1..8) goes: its left edge and top, on one row from 640 wide, else two.
struct PanelPlace {
  int X = 0;
  int T = 0;
  bool Abajo = false;
};

PanelPlace LugarPanel(int ancho, int alto, int n) {
  PanelPlace lugar;
  double s = 0;
  int i = n - 1;
  int porFila = 8;
  if (ancho > 639) {
    s = std::round((ancho - 624) * 0.125);
  } else {
    s = std::round((ancho - 312) * 0.25);
    porFila = 4;
    if (n > 4) {
      i = n - 5;
      lugar.Abajo = true;
      lugar.T = alto - kFilaInferior;
    }
  }
  double izquierda = s / 2;
  // The score starts left of its panel: where the spacing leaves too little room for it, the
  // row starts far enough in and the panels close up so the last one still ends inside.
  if (std::round(izquierda) < kMargenPuntos) {
    izquierda = kMargenPuntos;
    s = std::max(0.0, std::floor((ancho - kMargenPuntos - porFila * kAnchoMarcador) /
                                 static_cast<double>(porFila - 1)));
  }
  lugar.X = static_cast<int>(std::round(izquierda + i * (s + kAnchoMarcador)));
  return lugar;
}

void PanelJugador(const DisplayInput& input, const TJugador& jugador, const PanelPlace& p) {
  const bool transparencias = input.Config.Pantalla.Transparencias;
  if (transparencias) {
    const int top = p.Abajo ? p.T - 13 : p.T;
    PintarAlpha(input, "Marcador", p.Abajo ? 2 : 1, {p.X, top, kAnchoMarcador, kAltoMarcador}, 120);
  }
  const int filaIconos = p.Abajo ? p.T - 12 : p.T + 27;
  Texto(input, p.X - 4, p.T + 2, Centrar(jugador.Nombre, 9));
  if (!jugador.EnFase) {
    if (input.State.Parpadeo < 512) Texto(input, p.X, p.T + 14, "NO STAGE");
    return;
  }
  Texto(input, p.X - kMargenPuntos, p.T + 10,
        Numero("%06ld", static_cast<long>(jugador.PuntosFase)));
  const long corazones = std::min(99L, static_cast<long>(jugador.Corazones));
  Texto(input, p.X + 44, p.T + 10, Numero("^%02ld", corazones));
  const auto icono = [&](const std::string& nombre, int dx) {
    if (transparencias) {
      PintarAlpha(input, nombre, 0, {p.X + dx, filaIconos, 16, 12}, 150);
    } else {
      Pintar(input, nombre, 0, p.X + dx, filaIconos);
    }
  };
  if (jugador.Pluma) icono("MarcadorPluma", 2);
  if (jugador.Botas) icono("MarcadorBotas", 21);
  if (jugador.Llave) icono("MarcadorLlave", 40);
  if (const int subArma = static_cast<int>(jugador.SubArma); subArma > 0) {
    icono("MarcadorSubArma" + std::to_string(subArma), 59);
  }
  const long vidas = std::min(
      {static_cast<long>(input.Config.Trucos.NumVidas), 25L, static_cast<long>(jugador.Vidas)});
  for (long j = 0; j < vidas; ++j)
    Pintar(input, "Vida", 0, p.X + 1 + 3 * static_cast<int>(j), p.T + 18);
}

void PanelPendiente(const DisplayInput& input, int n, const PanelPlace& p) {
  if (input.Config.Pantalla.Transparencias) {
    PintarAlpha(input, "Marcador", 0, {p.X, p.T, kAnchoMarcador, kAltoMarcador}, 100);
  }
  Texto(input, p.X - 4, p.T + 2, Centrar(input.PerfilPendiente[n], 9));
  Texto(input, p.X - 4, p.T + 10, Numero("F%ld Change", n));
  char espera[16];
  std::snprintf(espera, sizeof espera, "%.1f", std::max(0, input.EsperaEntrada[n]) / 1000.0);
  Texto(input, p.X - 4, p.T + 18, std::string("Wait  ") + espera);
}

void PanelVacio(const DisplayInput& input, int n, const PanelPlace& p, int fase) {
  const bool transparencias = input.Config.Pantalla.Transparencias;
  if (transparencias) {
    PintarAlpha(input, "Marcador", 0, {p.X, p.T, kAnchoMarcador, kAltoMarcador}, 100);
  }
  const std::string personaje = "Jugador" + std::to_string(n);
  if (transparencias) {
    PintarAlpha(input, personaje, 45 + fase, {p.X - 10, p.T + 4, 50, 50}, 120);
  } else {
    Pintar(input, personaje, 45 + fase, p.X - 10, p.T + 4);
  }
  if (input.State.Parpadeo >= 512) return;
  Texto(input, p.X + 4, p.T + 2, AlinearDerecha(input.Personajes.Jugador(n).Nombre, 9));
  Texto(input, p.X - 4, p.T + 10, "      F" + std::to_string(n));
  Texto(input, p.X - 4, p.T + 18, "     Start");
}

}  // namespace

void OnScreenDisplay::DibujarCuadro(const DisplayInput& input, int ms) {
  input.Superficie.Fill(Rgb(0, 0, 0));
  input.WorldInPlay.Motor.Dibujar();
  if (input.State.OcultarMarcadores < 1) {
    DibujarMarcadores(input, ms);
  } else {
    input.State.OcultarMarcadores -= ms;
  }
  DibujarBarraJefe(input);
  if (input.FaseTerminada) {
    DibujarResultados(input);
    FundirFase(input, ms);
  }
  DibujarConsola(input, ms);
  DibujarContadores(input);
  DibujarSinFase(input);
}

void OnScreenDisplay::DibujarPausa(const DisplayInput& input, const std::string& texto) {
  DibujarCartel(input.Superficie, texto);
}

void DibujarCartel(Surface& superficie, const std::string& texto) {
  TextCanvas lienzo(superficie);
  // As large as fits a zoomed-in surface too, whatever the language's text.
  int puntos = 14;
  lienzo.SetFont("Verdana", puntos, true);
  while (puntos > 6 && lienzo.TextWidth(texto) + 32 > superficie.Width()) {
    lienzo.SetFont("Verdana", --puntos, true);
  }
  const int ancho = lienzo.TextWidth(texto);
  const int alto = lienzo.TextHeight(texto);
  const int x = (superficie.Width() - ancho) / 2;
  const int y = (superficie.Height() - alto) / 2;
  superficie.FillRect({x - 12, y - 8, ancho + 24, alto + 16}, Rgb(0, 0, 0));
  superficie.FrameRect({x - 12, y - 8, ancho + 24, alto + 16}, Rgb(224, 176, 80));
  lienzo.SetColor(kAzulSombra);
  lienzo.TextOut(x + 1, y + 1, texto);
  lienzo.SetColor(kBlancoTexto);
  lienzo.TextOut(x, y, texto);
}

void DibujarSinFase(const DisplayInput& input) {
  if (input.WorldInPlay.MapaActual() != nullptr || input.NoStageNotice.empty()) return;
  // In the middle, where nothing else is drawn without a stage.
  const int ancho = input.Letras.TextWidth(input.NoStageNotice);
  Texto(input, (input.Superficie.Width() - ancho) / 2, input.Superficie.Height() / 2,
        input.NoStageNotice);
}

void DibujarMarcadores(const DisplayInput& input, int ms) {
  input.State.Parpadeo += std::max(ms, 0);
  while (input.State.Parpadeo > 1023) input.State.Parpadeo -= 1024;
  const int cuarto = input.State.Parpadeo / 256;
  const int fase = cuarto == 3 ? 1 : cuarto;
  const int ancho = input.Superficie.Width();
  const int alto = input.Superficie.Height();
  for (int n = 1; n <= 8; ++n) {
    const PanelPlace lugar = LugarPanel(ancho, alto, n);
    if (const WorldPlayer* jugador = input.WorldInPlay.Jugador(n)) {
      PanelJugador(input, AsJugador(*jugador), lugar);
    } else if (!input.PerfilPendiente[n].empty()) {
      PanelPendiente(input, n, lugar);
    } else if (input.Config.Pantalla.VerMarcadores || !input.AnyLocalPlayerMoved) {
      PanelVacio(input, n, lugar, fase);
    }
  }
}

void DibujarBarraJefe(const DisplayInput& input) {
  const int vida = input.WorldInPlay.VidaJefe;
  Surface& s = input.Superficie;
  const int porFila = (s.Width() - 130) / 3;
  const Image* marca = input.Imagenes.Find("VidaMonstruo");
  if (vida <= 0 || porFila <= 0 || marca == nullptr) return;
  // A boss of five full cores has far more rows than any surface: only the rows that start on
  // it are drawn, or such a boss would take minutes a frame.
  const int filas = std::min(vida / porFila, (s.Height() - 43) / 8);
  for (int fila = 0; fila <= filas; ++fila) {
    const int ultima = fila == vida / porFila ? vida % porFila : porFila;
    for (int c = 0; c <= ultima; ++c) s.Draw(*marca, 0, 60 + 3 * c, 42 + 8 * fila);
  }
}

void DibujarResultados(const DisplayInput& input) {
  for (int fila = 1; fila <= 8; ++fila) {
    ResultRow& r = input.State.Resultados[fila];
    if (r.Numero <= 0) continue;
    if (const WorldPlayer* jugador = input.WorldInPlay.Jugador(r.Numero)) {
      r.Puntos = static_cast<std::int32_t>(AsJugador(*jugador).PuntosFase);
      r.Superada = r.Puntos > 0;
    }
  }
  Surface& s = input.Superficie;
  const int ancho = s.Width();
  const int L = ancho / 2 - 160;
  const int T = s.Height() / 2 - 120;
  for (int i = 1; i <= 4; ++i) {
    const int y = T + 35 * i + 30;
    if (input.State.Resultados[i].Superada) Pintar(input, "Medalla", 0, L + 130, y);
    if (input.State.Resultados[i].Ganador) Pintar(input, "Medalla-Online", 0, L + 148, y);
    if (input.State.Resultados[i + 4].Superada) Pintar(input, "Medalla", 0, L + 295, y);
  }

  TextCanvas lienzo(s);
  lienzo.SetFont("Verdana", 20, true, true);
  const std::string titulo = "STAGE CLEAR";
  const int xTitulo = (ancho - lienzo.TextWidth(titulo)) / 2;
  lienzo.SetColor(kAzulSombra);
  lienzo.TextOut(xTitulo + 1, T + 26, titulo);
  lienzo.SetColor(kBlancoTexto);
  lienzo.TextOut(xTitulo - 1, T + 24, titulo);

  for (int i = 1; i <= 4; ++i) {
    for (int columna = 0; columna < 2; ++columna) {
      const ResultRow& r = input.State.Resultados[i + 4 * columna];
      const int dx = 160 * columna;
      lienzo.SetFont("Verdana", 8, false, r.Local);
      const std::string numero = std::to_string(i + 4 * columna) + "\xBA";
      const std::string puntos = Numero("%06ld", static_cast<long>(r.Puntos));
      const int anchoPuntos = lienzo.TextWidth(puntos);
      const int y1 = T + 35 * i + 36;
      lienzo.SetColor(kAzulSombra);
      lienzo.TextOut(L + dx + 6, y1, numero);
      lienzo.TextOut(L + dx + 21, y1, r.Nombre);
      lienzo.TextOut(L + dx + 131 - anchoPuntos, y1, puntos);
      lienzo.SetColor(r.Superada ? kBlancoTexto : kGrisTexto);
      lienzo.TextOut(L + dx + 5, y1 - 1, numero);
      lienzo.TextOut(L + dx + 20, y1 - 1, r.Nombre);
      lienzo.TextOut(L + dx + 130 - anchoPuntos, y1 - 1, puntos);
    }
  }
  if (input.Decides) {
    lienzo.SetFont("Verdana", 10);
    const std::string& aviso = input.ResultsNotice;
    const int x = (ancho - lienzo.TextWidth(aviso)) / 2;
    lienzo.SetColor(kAzulSombra);
    lienzo.TextOut(x, T + 190, aviso);
    lienzo.SetColor(kBlancoTexto);
    lienzo.TextOut(x - 1, T + 191, aviso);
  }
}

void FundirFase(const DisplayInput& input, int ms) {
  TMapa* mapa = input.WorldInPlay.MapaActual();
  if (mapa == nullptr) return;
  input.State.FadeRemainderMs += std::max(ms, 0);
  const int pasos = input.State.FadeRemainderMs / kMsPorPasoFundido;
  input.State.FadeRemainderMs %= kMsPorPasoFundido;
  if (pasos == 0) return;
  for (TObjetoMapa* objeto : mapa->TodosLosObjetos()) {
    objeto->Alpha = std::max(0, objeto->Alpha - pasos);
  }
  for (int capa = 1; capa <= mapa->NumFondos; ++capa) {
    if (TFondo* fondo = mapa->SpritesFondo[static_cast<std::size_t>(capa)]) {
      fondo->AlphaActual = std::max(0.0, fondo->AlphaActual - pasos);
    }
  }
}

void DibujarConsola(const DisplayInput& input, int ms) {
  // The first line ages before anything is drawn: one that has had its time goes now, so the
  // next takes its row instead of being drawn over it.
  std::vector<ConsoleLine>& lineas = input.Console.LineasConsola;
  if (!lineas.empty()) {
    input.Console.ShownMs += std::max(ms, 0);
    if (input.Console.ShownMs >= kMsLineaConsola) {
      lineas.erase(lineas.begin());
      input.Console.ShownMs = 0;
    }
  }
  std::size_t masLarga = 0;
  for (std::size_t fila = 0; fila < lineas.size(); ++fila) {
    const std::string linea = lineas[fila].Mostrado();
    Texto(input, 18, 60 + 12 * static_cast<int>(fila), linea);
    masLarga = std::max(masLarga, linea.size());
  }
  ImageSpriteEx* marco = input.State.MarcoChat;
  if (marco == nullptr) return;
  const auto cuantas = static_cast<int>(lineas.size());
  marco->Visible = cuantas > 0 && input.Config.Pantalla.Transparencias;
  if (!marco->Visible) return;
  const SpriteEngine& motor = input.WorldInPlay.Motor;
  marco->X = 10 - motor.X;
  marco->Y = 52 - motor.Y;
  marco->Width = 8 * static_cast<int>(masLarga) + 24;
  marco->Height = 12 * cuantas + 10;
}

void DibujarContadores(const DisplayInput& input) {
  if (!input.Config.Pantalla.VerFrames) return;
  // From the left edge, whole: its first letter is not lost off the surface.
  Texto(input, 2, 42, "FPS:" + Numero("%03ld", input.FramesPorSegundo));
  Texto(input, input.Superficie.Width() - 72, 42,
        "SPR:" + Numero("%04ld", input.WorldInPlay.Motor.Count()));
}

}  // namespace vm
