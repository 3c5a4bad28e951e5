#include "game/OnScreenDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "actors/TJugador.h"
#include "common/TextHelpers.h"
#include "game/Juego.h"
#include "platform/TextCanvas.h"
#include "stage/TFondo.h"
#include "stage/TMapa.h"

namespace vm {

namespace {

constexpr int kAnchoMarcador = 78;
constexpr int kAltoMarcador = 40;
constexpr int kFilaInferior = 27;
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
void Pintar(Juego& juego, const std::string& nombre, int frame, int x, int y) {
  if (const Image* imagen = juego.Imagenes.Find(nombre)) {
    juego.Superficie.Draw(*imagen, frame, x, y);
  }
}

// An image of the list at a frame, blended at `alpha` into a rectangle.
void PintarAlpha(Juego& juego, const std::string& nombre, int frame, const Rect& destino,
                 int alpha) {
  if (const Image* imagen = juego.Imagenes.Find(nombre)) {
    juego.Superficie.StretchDraw(*imagen, frame, destino, BlendMode::Alpha, alpha);
  }
}

void Texto(Juego& juego, int x, int y, const std::string& texto) {
  juego.Letras.TextOut(juego.Superficie, x, y, texto);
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
  if (ancho > 639) {
    s = std::round((ancho - 624) * 0.125);
  } else {
    s = std::round((ancho - 312) * 0.25);
    if (n > 4) {
      i = n - 5;
      lugar.Abajo = true;
      lugar.T = alto - kFilaInferior;
    }
  }
  lugar.X = static_cast<int>(std::round(s / 2 + i * (s + kAnchoMarcador)));
  return lugar;
}

void PanelJugador(Juego& juego, const TJugador& jugador, const PanelPlace& p) {
  const bool transparencias = juego.Config.Pantalla.Transparencias;
  if (transparencias) {
    const int top = p.Abajo ? p.T - 13 : p.T;
    PintarAlpha(juego, "Marcador", p.Abajo ? 2 : 1, {p.X, top, kAnchoMarcador, kAltoMarcador}, 120);
  }
  const int filaIconos = p.Abajo ? p.T - 12 : p.T + 27;
  Texto(juego, p.X - 4, p.T + 2, Centrar(jugador.Nombre, 9));
  if (!jugador.EnFase) {
    if (juego.Parpadeo < 512) Texto(juego, p.X, p.T + 14, "NO STAGE");
    return;
  }
  Texto(juego, p.X - 6, p.T + 10, Numero("%06ld", static_cast<long>(jugador.PuntosFase)));
  const long corazones = std::min(99L, static_cast<long>(jugador.Corazones));
  Texto(juego, p.X + 44, p.T + 10, Numero("^%02ld", corazones));
  const auto icono = [&](const std::string& nombre, int dx) {
    if (transparencias) {
      PintarAlpha(juego, nombre, 0, {p.X + dx, filaIconos, 16, 12}, 150);
    } else {
      Pintar(juego, nombre, 0, p.X + dx, filaIconos);
    }
  };
  if (jugador.Pluma) icono("MarcadorPluma", 2);
  if (jugador.Botas) icono("MarcadorBotas", 21);
  if (jugador.Llave) icono("MarcadorLlave", 40);
  if (const int subArma = static_cast<int>(jugador.SubArma); subArma > 0) {
    icono("MarcadorSubArma" + std::to_string(subArma), 59);
  }
  const long vidas = std::min(
      {static_cast<long>(juego.Config.Trucos.NumVidas), 25L, static_cast<long>(jugador.Vidas)});
  for (long j = 0; j < vidas; ++j)
    Pintar(juego, "Vida", 0, p.X + 1 + 3 * static_cast<int>(j), p.T + 18);
}

void PanelPendiente(Juego& juego, int n, const PanelPlace& p) {
  if (juego.Config.Pantalla.Transparencias) {
    PintarAlpha(juego, "Marcador", 0, {p.X, p.T, kAnchoMarcador, kAltoMarcador}, 100);
  }
  Texto(juego, p.X - 4, p.T + 2, Centrar(juego.PerfilPendiente[n], 9));
  Texto(juego, p.X - 4, p.T + 10, Numero("F%ld Change", n));
  char espera[16];
  std::snprintf(espera, sizeof espera, "%.1f", std::max(0, juego.EsperaEntrada[n]) / 1000.0);
  Texto(juego, p.X - 4, p.T + 18, std::string("Wait  ") + espera);
}

void PanelVacio(Juego& juego, int n, const PanelPlace& p, int fase) {
  const bool transparencias = juego.Config.Pantalla.Transparencias;
  if (transparencias) {
    PintarAlpha(juego, "Marcador", 0, {p.X, p.T, kAnchoMarcador, kAltoMarcador}, 100);
  }
  const std::string personaje = "Jugador" + std::to_string(n);
  if (transparencias) {
    PintarAlpha(juego, personaje, 45 + fase, {p.X - 10, p.T + 4, 50, 50}, 120);
  } else {
    Pintar(juego, personaje, 45 + fase, p.X - 10, p.T + 4);
  }
  if (juego.Parpadeo >= 512) return;
  Texto(juego, p.X + 4, p.T + 2, AlinearDerecha(juego.Personajes.Jugador(n).Nombre, 9));
  Texto(juego, p.X - 4, p.T + 10, "      F" + std::to_string(n));
  Texto(juego, p.X - 4, p.T + 18, "     Start");
}

}  // namespace

void OnScreenDisplay::DibujarCuadro(Juego& juego, int ms) {
  juego.Superficie.Fill(Rgb(0, 0, 0));
  juego.World().Motor.Dibujar();
  if (juego.OcultarMarcadores < 1) {
    DibujarMarcadores(juego, ms);
  } else {
    juego.OcultarMarcadores -= ms;
  }
  DibujarBarraJefe(juego);
  if (juego.FaseTerminada) {
    DibujarResultados(juego);
    FundirFase(juego, ms);
  }
  DibujarConsola(juego, ms);
  DibujarContadores(juego);
}

void DibujarMarcadores(Juego& juego, int ms) {
  juego.Parpadeo += std::max(ms, 0);
  while (juego.Parpadeo > 1023) juego.Parpadeo -= 1024;
  const int cuarto = juego.Parpadeo / 256;
  const int fase = cuarto == 3 ? 1 : cuarto;
  const int ancho = juego.Superficie.Width();
  const int alto = juego.Superficie.Height();
  for (int n = 1; n <= 8; ++n) {
    const PanelPlace lugar = LugarPanel(ancho, alto, n);
    if (const WorldPlayer* jugador = juego.World().Jugador(n)) {
      PanelJugador(juego, AsJugador(*jugador), lugar);
    } else if (!juego.PerfilPendiente[n].empty()) {
      PanelPendiente(juego, n, lugar);
    } else if (juego.Config.Pantalla.VerMarcadores || !juego.JugadorLocalMovido) {
      PanelVacio(juego, n, lugar, fase);
    }
  }
}

void DibujarBarraJefe(Juego& juego) {
  const int vida = juego.World().VidaJefe;
  Surface& s = juego.Superficie;
  const int porFila = (s.Width() - 130) / 3;
  const Image* marca = juego.Imagenes.Find("VidaMonstruo");
  if (vida <= 0 || porFila <= 0 || marca == nullptr) return;
  // A boss of five full cores has far more rows than any surface: only the rows that start on
  // it are drawn, or such a boss would take minutes a frame.
  const int filas = std::min(vida / porFila, (s.Height() - 43) / 8);
  for (int fila = 0; fila <= filas; ++fila) {
    const int ultima = fila == vida / porFila ? vida % porFila : porFila;
    for (int c = 0; c <= ultima; ++c) s.Draw(*marca, 0, 60 + 3 * c, 42 + 8 * fila);
  }
}

void DibujarResultados(Juego& juego) {
  for (int fila = 1; fila <= 8; ++fila) {
    ResultRow& r = juego.Resultados[fila];
    if (r.Numero <= 0) continue;
    if (const WorldPlayer* jugador = juego.World().Jugador(r.Numero)) {
      r.Puntos = static_cast<std::int32_t>(AsJugador(*jugador).PuntosFase);
      r.Superada = r.Puntos > 0;
    }
  }
  Surface& s = juego.Superficie;
  const int ancho = s.Width();
  const int L = ancho / 2 - 160;
  const int T = s.Height() / 2 - 120;
  for (int i = 1; i <= 4; ++i) {
    const int y = T + 35 * i + 30;
    if (juego.Resultados[i].Superada) Pintar(juego, "Medalla", 0, L + 130, y);
    if (juego.Resultados[i].Ganador) Pintar(juego, "Medalla-Online", 0, L + 148, y);
    if (juego.Resultados[i + 4].Superada) Pintar(juego, "Medalla", 0, L + 295, y);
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
      const ResultRow& r = juego.Resultados[i + 4 * columna];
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
  if (!juego.EnLinea() || juego.Hosting()) {
    lienzo.SetFont("Verdana", 10);
    const std::string& aviso = juego.Texts.Mensaje(109);
    const int x = (ancho - lienzo.TextWidth(aviso)) / 2;
    lienzo.SetColor(kAzulSombra);
    lienzo.TextOut(x, T + 190, aviso);
    lienzo.SetColor(kBlancoTexto);
    lienzo.TextOut(x - 1, T + 191, aviso);
  }
}

void FundirFase(Juego& juego, int ms) {
  TMapa* mapa = juego.World().MapaActual();
  if (mapa == nullptr) return;
  juego.FundidoPendiente += std::max(ms, 0);
  const int pasos = juego.FundidoPendiente / kMsPorPasoFundido;
  juego.FundidoPendiente %= kMsPorPasoFundido;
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

void DibujarConsola(Juego& juego, int ms) {
  std::size_t masLarga = 0;
  std::size_t fila = 0;
  while (fila < juego.Consola.size()) {
    const std::string linea = juego.Consola[fila].Mostrado();
    Texto(juego, 18, 60 + 12 * static_cast<int>(fila), linea);
    masLarga = std::max(masLarga, linea.size());
    if (fila == 0) {
      juego.TiempoLineaConsola += std::max(ms, 0);
      if (juego.TiempoLineaConsola >= kMsLineaConsola) {
        juego.Consola.erase(juego.Consola.begin());
        juego.TiempoLineaConsola = 0;
        continue;
      }
    }
    ++fila;
  }
  ImageSpriteEx* marco = juego.MarcoChat;
  if (marco == nullptr) return;
  const auto lineas = static_cast<int>(juego.Consola.size());
  marco->Visible = lineas > 0 && juego.Config.Pantalla.Transparencias;
  if (!marco->Visible) return;
  const SpriteEngine& motor = juego.World().Motor;
  marco->X = 10 - motor.X;
  marco->Y = 52 - motor.Y;
  marco->Width = 8 * static_cast<int>(masLarga) + 24;
  marco->Height = 12 * lineas + 10;
}

void DibujarContadores(Juego& juego) {
  if (!juego.Config.Pantalla.VerFrames) return;
  Texto(juego, -8, 42, "FPS:" + Numero("%03ld", juego.FramesPorSegundo()));
  Texto(juego, juego.Superficie.Width() - 72, 42,
        "SPR:" + Numero("%04ld", juego.World().Motor.Count()));
}

}  // namespace vm
