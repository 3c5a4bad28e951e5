/*
 * Runs once per playing tick, given the milliseconds that passed. It resets the scroll limits to
 * the whole stage, then walks every stage event and works out the span in which the view's left
 * edge counts as inside that event. Events the view is inside can tighten the limits and lock the
 * scroll, fade a background layer in, or start area music. Events it is outside stop their own
 * music or fade their layer out. Limits are only narrowed with min and max, so when events overlap
 * the narrowest bounds win. State carries from tick to tick through `MusicaFase`, `TiempoParada`,
 * each event's `Cumplido` flag and each layer's alpha.
 */
#include "world/StageEvents.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/Geometry.h"
#include "stage/EventKind.h"
#include "stage/TMapa.h"
#include "world/World.h"
#include "world/WorldEnemy.h"
#include "world/WorldPlayer.h"

namespace vm {

namespace {

// Scroll stops leave this margin between the view and the event's edge; locks a smaller one.
constexpr std::int64_t kStopMargin = 16;
constexpr std::int64_t kBlockMargin = 8;
// A player counts as inside a lock's rectangle with this much room on both sides of it.
constexpr double kPlayerSlack = 16;
// Background layers fade by one alpha step per this many ms.
constexpr double kMsPerAlphaStep = 16;

// Limits are computed in 64 bits and clamped before they are stored, so adding or subtracting a
// margin near the ends of the 32-bit range cannot wrap around.
std::int32_t AInt32(std::int64_t valor) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      valor, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The stage music n, when it was loaded with the stage.
bool HasMusic(const TMapa& mapa, const WorldSound& sonido, int n) {
  // The size check guards the `Musicas[n]` lookup that follows. The sound must also report the
  // music as loaded under the name "Mapa" plus n, so a world with silent sound never matches.
  return n >= 1 && n <= mapa.NumMusicas && n < static_cast<int>(mapa.Musicas.size()) &&
         sonido.MusicaCargada("Mapa" + std::to_string(n));
}

// The layer of background n, when it has a picture.
TFondo* LayerWithImage(const TMapa& mapa, int n) {
  // Background 0 and any number past the layer list give no layer, and a background with an empty
  // picture gives none either.
  if (n < 1 || n >= static_cast<int>(mapa.SpritesFondo.size())) return nullptr;
  if (mapa.Fondos[n].Picture.Grafico.empty()) return nullptr;
  return mapa.SpritesFondo[n];
}

}  // namespace

// The lock and the left and top limits are cleared on every call, so only events that apply in
// this tick can lock the scroll.
void ApplyStageEvents(World& world, int ms) {
  world.ScrollBloqueado = false;
  world.LimiteIzquierdo = 0;
  world.LimiteSuperior = 0;
  if (world.MapaActual() == nullptr) {
    world.LimiteDerecho = 0;
    world.LimiteInferior = 0;
    return;
  }
  TMapa& mapa = *world.MapaActual();
  WorldSound& sonido = world.Sound();
  world.LimiteDerecho = mapa.AnchoMapa;
  world.LimiteInferior = mapa.AltoMapa;

  const std::int64_t ancho = world.ViewWidth();
  // The view's position is the engine offset with its sign flipped, held to at least 1.
  const double vistaX = std::max(1.0, -world.Motor.X);
  const double vistaY = std::max(1.0, -world.Motor.Y);

  // A stage with no local player lets every lock apply.
  const auto todosDentro = [&](std::int64_t x1, std::int64_t x2, std::int64_t y1, std::int64_t y2) {
    const std::vector<WorldPlayer*>& jugadores = world.ListaJugadores();
    return std::all_of(jugadores.begin(), jugadores.end(), [&](const WorldPlayer* jugador) {
      if (!jugador->Local) return true;
      const double izquierda = std::max(jugador->X - kPlayerSlack, 1.0);
      const double derecha =
          std::min<double>(mapa.AnchoMapa - 1, jugador->X + jugador->Width + kPlayerSlack);
      return izquierda >= x1 && derecha <= x2 && jugador->Y >= y1 &&
             jugador->Y + jugador->Height <= y2;
    });
  };
  // Scans the enemy list for an enemy that is not dead and carries the event's Id.
  const auto enemigoVivo = [&](std::int32_t id) {
    const std::vector<WorldEnemy*>& enemigos = world.ListaEnemigos();
    return std::any_of(enemigos.begin(), enemigos.end(), [&](const WorldEnemy* enemigo) {
      return !enemigo->IsDead() && enemigo->Id == id;
    });
  };

  for (const auto& puntero : mapa.Eventos) {
    TEvento& evento = *puntero;
    // Depending on the kind, this value is a music number, a background number, an enemy Id or a
    // number of seconds.
    const int tipo = evento.Tipo;
    const std::int32_t valor = evento.Id;

    // An event narrower than the view acts over a view's width centred on it, so that the view
    // can reach it from either side; a background area keeps its own span.
    std::int64_t a = evento.PosXIni;
    std::int64_t b = evento.PosXFin;
    const std::int64_t d = b - a;
    if (tipo != EventKind::ShowBackground && d < ancho) {
      // Worked example: view 320 wide, event 1000..1100. Then d is 100 and mitad is 110, which
      // gives a = 889 and b = 1211.
      const std::int64_t mitad = Round(static_cast<double>(ancho - d) / 2);
      a -= mitad + 1;
      b += mitad + 1;
    }

    // The view's left edge counts as inside from where the right edge first reaches a up to the
    // later of b minus the view width and a. Continuing the example, that is 569..891. Vertical
    // locks let the left edge go all the way to b.
    double desde = a - ancho;
    double hasta = std::max(b - ancho, a);
    if (tipo == EventKind::ShowBackground) {
      desde = a;
      hasta = b;
    } else if (tipo == EventKind::LockDown || tipo == EventKind::LockUp) {
      hasta = b;
    }
    const bool dentro =
        vistaY >= evento.PosYIni && vistaY <= evento.PosYFin && vistaX >= desde && vistaX <= hasta;

    if (dentro) {
      switch (tipo) {
        case EventKind::PlayMusic:
          // A fixed music (0), or the same music already playing, blocks any change. With no music
          // playing the area music starts; otherwise it replaces the current one.
          if (world.MusicaFase != 0 && world.MusicaFase != valor && HasMusic(mapa, sonido, valor)) {
            const TInfoMusica& musica = mapa.Musicas[valor];
            const std::string nombre = "Mapa" + std::to_string(valor);
            if (world.MusicaFase == -1) {
              sonido.TocarMusica(nombre, musica.Loop, musica.Volumen, 500);
            } else {
              sonido.CambiarMusica(nombre, musica.Loop, musica.Volumen, 1000);
            }
            // Recording the number stops later ticks from restarting it, and lets the branch below
            // stop it once the view leaves the area.
            world.MusicaFase = static_cast<std::int16_t>(valor);
          }
          break;
        case EventKind::ShowBackground:
          if (TFondo* capa = LayerWithImage(mapa, valor)) {
            capa->Visible = true;
            // The alpha rises by ms/16 per tick, capped at AlphaMax; for example, a 32 ms tick
            // adds 2.
            capa->AlphaActual =
                std::min<double>(capa->AlphaActual + ms / kMsPerAlphaStep, capa->AlphaMax);
          }
          break;
        case EventKind::StopUntilKilled:
          // The stop holds only once the view has passed a and an enemy with that Id is still
          // alive. The view is then held between a+16 and b-16.
          if (a < -world.Motor.X && enemigoVivo(valor)) {
            world.ScrollBloqueado = true;
            world.LimiteDerecho =
                AInt32(std::min<std::int64_t>(world.LimiteDerecho, b - kStopMargin));
            world.LimiteIzquierdo =
                AInt32(std::max<std::int64_t>(world.LimiteIzquierdo, a + kStopMargin));
          }
          break;
        case EventKind::StopForTime:
          // The stop counter is the world's single one and adds up ms across ticks. For example, a
          // value of 5 holds the view for 5000 ms. After that the event is marked used and the
          // counter goes back to 0, so the next stop starts from zero.
          if (!evento.Cumplido && a < -world.Motor.X) {
            world.TiempoParada += ms;
            if (world.TiempoParada < std::int64_t{valor} * 1000) {
              world.ScrollBloqueado = true;
              world.LimiteDerecho =
                  AInt32(std::min<std::int64_t>(world.LimiteDerecho, b - kBlockMargin));
              world.LimiteIzquierdo =
                  AInt32(std::max<std::int64_t>(world.LimiteIzquierdo, a + kBlockMargin));
            } else {
              // Once only in the stage: the stop is used up.
              evento.Cumplido = true;
              world.TiempoParada = 0;
            }
          }
          break;
        case EventKind::LockRight:
          // A right lock narrows only the right limit, to b-8; a left lock narrows only the left
          // limit, to a+8.
          if (todosDentro(a, b, evento.PosYIni, evento.PosYFin)) {
            world.ScrollBloqueado = true;
            world.LimiteDerecho =
                AInt32(std::min<std::int64_t>(world.LimiteDerecho, b - kBlockMargin));
          }
          break;
        case EventKind::LockDown:
          // Vertical locks check the players across a..b plus the view width, then set the bottom
          // limit to PosYFin-8 or the top limit to PosYIni+8.
          if (todosDentro(a, b + ancho, evento.PosYIni, evento.PosYFin)) {
            world.ScrollBloqueado = true;
            world.LimiteInferior =
                AInt32(std::min<std::int64_t>(world.LimiteInferior, evento.PosYFin - kBlockMargin));
          }
          break;
        case EventKind::LockLeft:
          if (todosDentro(a, b, evento.PosYIni, evento.PosYFin)) {
            world.ScrollBloqueado = true;
            world.LimiteIzquierdo =
                AInt32(std::max<std::int64_t>(world.LimiteIzquierdo, a + kBlockMargin));
          }
          break;
        case EventKind::LockUp:
          if (todosDentro(a, b + ancho, evento.PosYIni, evento.PosYFin)) {
            world.ScrollBloqueado = true;
            world.LimiteSuperior =
                AInt32(std::max<std::int64_t>(world.LimiteSuperior, evento.PosYIni + kBlockMargin));
          }
          break;
        default: break;
      }
    } else if (tipo == EventKind::PlayMusic) {
      // Stops the music only if it is this area's own music. Setting -1 lets the next music area
      // start its music rather than switch from this one.
      if (world.MusicaFase != 0 && world.MusicaFase == valor && HasMusic(mapa, sonido, valor)) {
        sonido.PararMusica(500);
        world.MusicaFase = -1;
      }
    } else if (tipo == EventKind::ShowBackground) {
      if (TFondo* capa = LayerWithImage(mapa, valor)) {
        // The layer goes out of sight only once it has faded out completely.
        if (capa->AlphaActual <= 0) capa->Visible = false;
        // Visibility is checked before the alpha drops, so a layer hides on the tick after its
        // alpha reaches 0.
        capa->AlphaActual = std::max(0.0, capa->AlphaActual - ms / kMsPerAlphaStep);
      }
    }
  }
}

}  // namespace vm
