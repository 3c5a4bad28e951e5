// The stage events: scroll limits, background fades and music areas, evaluated every tick.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "actors/TEnemigo.h"
#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "game/Juego.h"
#include "game/TSonido.h"
#include "stage/TMapa.h"

namespace vm {

namespace {

// Scroll stops leave this margin between the view and the event's edge; locks a smaller one.
constexpr std::int64_t kMargenParada = 16;
constexpr std::int64_t kMargenBloqueo = 8;
// A player counts as inside a lock's rectangle with this much room on both sides of it.
constexpr double kHolguraJugador = 16;
// Background layers fade by one alpha step per this many ms.
constexpr double kMsPorPasoAlpha = 16;

std::int32_t AInt32(std::int64_t valor) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      valor, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The stage music n, when it was loaded with the stage.
bool HayMusica(const TMapa& mapa, const TSonido& sonido, int n) {
  return n >= 1 && n <= mapa.NumMusicas && n < static_cast<int>(mapa.Musicas.size()) &&
         sonido.MusicaCargada("Mapa" + std::to_string(n));
}

// The layer of background n, when it has a picture.
TFondo* CapaConImagen(const TMapa& mapa, int n) {
  if (n < 1 || n >= static_cast<int>(mapa.SpritesFondo.size())) return nullptr;
  if (mapa.Fondos[n].Grafico.empty()) return nullptr;
  return mapa.SpritesFondo[n];
}

}  // namespace

void Juego::AplicarEventosFase(int ms) {
  ScrollBloqueado = false;
  LimiteIzquierdo = 0;
  LimiteSuperior = 0;
  if (!MapaActual) {
    LimiteDerecho = 0;
    LimiteInferior = 0;
    return;
  }
  TMapa& mapa = *MapaActual;
  LimiteDerecho = mapa.AnchoMapa;
  LimiteInferior = mapa.AltoMapa;

  const std::int64_t ancho = Superficie.Width();
  const double vistaX = std::max(1.0, -Motor.X);
  const double vistaY = std::max(1.0, -Motor.Y);

  // A stage with no local player lets every lock apply.
  const auto todosDentro = [&](std::int64_t x1, std::int64_t x2, std::int64_t y1, std::int64_t y2) {
    return std::all_of(ListaJugadores.begin(), ListaJugadores.end(), [&](const TJugador* jugador) {
      if (!jugador->Local) return true;
      const double izquierda = std::max(jugador->X - kHolguraJugador, 1.0);
      const double derecha =
          std::min<double>(mapa.AnchoMapa - 1, jugador->X + jugador->Width + kHolguraJugador);
      return izquierda >= x1 && derecha <= x2 && jugador->Y >= y1 &&
             jugador->Y + jugador->Height <= y2;
    });
  };
  const auto enemigoVivo = [&](std::int32_t id) {
    return std::any_of(ListaEnemigos.begin(), ListaEnemigos.end(), [&](const TEnemigo* enemigo) {
      return !enemigo->IsDead() && enemigo->Id == id;
    });
  };

  for (const auto& puntero : mapa.Eventos) {
    TEvento& evento = *puntero;
    const int tipo = evento.Tipo;
    const std::int32_t valor = evento.Id;

    // An event narrower than the view acts over a view's width centred on it, so that the view
    // can reach it from either side; a background area keeps its own span.
    std::int64_t a = evento.PosXIni;
    std::int64_t b = evento.PosXFin;
    const std::int64_t d = b - a;
    if (tipo != 2 && d < ancho) {
      const std::int64_t mitad = Redondear(static_cast<double>(ancho - d) / 2);
      a -= mitad + 1;
      b += mitad + 1;
    }

    double desde = a - ancho;
    double hasta = std::max(b - ancho, a);
    if (tipo == 2) {
      desde = a;
      hasta = b;
    } else if (tipo == 6 || tipo == 8) {
      hasta = b;
    }
    const bool dentro =
        vistaY >= evento.PosYIni && vistaY <= evento.PosYFin && vistaX >= desde && vistaX <= hasta;

    if (dentro) {
      switch (tipo) {
        case 1:
          if (MusicaFase != 0 && MusicaFase != valor && HayMusica(mapa, *Sonido, valor)) {
            const TInfoMusica& musica = mapa.Musicas[valor];
            const std::string nombre = "Mapa" + std::to_string(valor);
            if (MusicaFase == -1) {
              Sonido->TocarMusica(nombre, musica.Loop, musica.Volumen, 500);
            } else {
              Sonido->CambiarMusica(nombre, musica.Loop, musica.Volumen, 1000);
            }
            MusicaFase = static_cast<std::int16_t>(valor);
          }
          break;
        case 2:
          if (TFondo* capa = CapaConImagen(mapa, valor)) {
            capa->Visible = true;
            capa->AlphaActual =
                std::min<double>(capa->AlphaActual + ms / kMsPorPasoAlpha, capa->AlphaMax);
          }
          break;
        case 3:
          if (a < -Motor.X && enemigoVivo(valor)) {
            ScrollBloqueado = true;
            LimiteDerecho = AInt32(std::min<std::int64_t>(LimiteDerecho, b - kMargenParada));
            LimiteIzquierdo = AInt32(std::max<std::int64_t>(LimiteIzquierdo, a + kMargenParada));
          }
          break;
        case 4:
          if (!evento.Cumplido && a < -Motor.X) {
            TiempoParada += ms;
            if (TiempoParada < std::int64_t{valor} * 1000) {
              ScrollBloqueado = true;
              LimiteDerecho = AInt32(std::min<std::int64_t>(LimiteDerecho, b - kMargenBloqueo));
              LimiteIzquierdo = AInt32(std::max<std::int64_t>(LimiteIzquierdo, a + kMargenBloqueo));
            } else {
              // Once only in the stage: the stop is used up.
              evento.Cumplido = true;
              TiempoParada = 0;
            }
          }
          break;
        case 5:
          if (todosDentro(a, b, evento.PosYIni, evento.PosYFin)) {
            ScrollBloqueado = true;
            LimiteDerecho = AInt32(std::min<std::int64_t>(LimiteDerecho, b - kMargenBloqueo));
          }
          break;
        case 6:
          if (todosDentro(a, b + ancho, evento.PosYIni, evento.PosYFin)) {
            ScrollBloqueado = true;
            LimiteInferior =
                AInt32(std::min<std::int64_t>(LimiteInferior, evento.PosYFin - kMargenBloqueo));
          }
          break;
        case 7:
          if (todosDentro(a, b, evento.PosYIni, evento.PosYFin)) {
            ScrollBloqueado = true;
            LimiteIzquierdo = AInt32(std::max<std::int64_t>(LimiteIzquierdo, a + kMargenBloqueo));
          }
          break;
        case 8:
          if (todosDentro(a, b + ancho, evento.PosYIni, evento.PosYFin)) {
            ScrollBloqueado = true;
            LimiteSuperior =
                AInt32(std::max<std::int64_t>(LimiteSuperior, evento.PosYIni + kMargenBloqueo));
          }
          break;
        default: break;
      }
    } else if (tipo == 1) {
      if (MusicaFase != 0 && MusicaFase == valor && HayMusica(mapa, *Sonido, valor)) {
        Sonido->PararMusica(500);
        MusicaFase = -1;
      }
    } else if (tipo == 2) {
      if (TFondo* capa = CapaConImagen(mapa, valor)) {
        // The layer goes out of sight only once it has faded out completely.
        if (capa->AlphaActual <= 0) capa->Visible = false;
        capa->AlphaActual = std::max(0.0, capa->AlphaActual - ms / kMsPorPasoAlpha);
      }
    }
  }
}

}  // namespace vm
