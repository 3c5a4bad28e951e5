#include "world/Camera.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/Geometry.h"
#include "stage/TMapa.h"
#include "world/World.h"
#include "world/WorldEnemy.h"
#include "world/WorldPlayer.h"

namespace vm {

namespace {

// The view glides this many pixels per ms on each axis.
constexpr double kGlidePerMs = 0.25;
// A target this far away (a respawn, a new stage) is reached in one frame.
constexpr double kJumpDistance = 600;
// Within this distance the view settles on its target.
constexpr double kSettleDistance = 4;
// Automatic zoom sizes step by these, so the surface is seldom resized.
constexpr int kWidthStep = 40;
constexpr int kHeightStep = 30;

struct Size {
  int Width;
  int Height;
};

// The fixed zoom sizes: one-to-one, or the world at twice the size.
Size FixedSize(int zoom, double escala) {
  if (zoom == 1) return {static_cast<int>(Round(640 * escala)), 480};
  return {static_cast<int>(Round(320 * escala)), 240};
}

int CeilTo(double valor, int paso) { return static_cast<int>(std::ceil(valor / paso)) * paso; }

// The smallest and largest coordinate seen on one axis. The smallest starts from the stage's
// size and the largest from 0, so a box with no one in it is inverted.
struct Span {
  double Low;
  double High = 0;
  void Add(double valor) {
    Low = std::min(Low, valor);
    High = std::max(High, valor);
  }
};

// Where a local player counts in the near box on one axis: as he is within one view of the
// followed player, mirrored at the view's edge within two (a far player pulls the view less than
// his real place would), not at all farther.
std::optional<double> NearCoordinate(double valor, double seguido, int vista) {
  const double distancia = std::abs(valor - seguido);
  if (distancia < vista) return valor;
  if (distancia < 2.0 * vista) {
    return valor > seguido ? 2 * (seguido + vista) - valor : 2 * (seguido - vista) - valor;
  }
  return std::nullopt;
}

// Half the free room when the stage is shorter than the view on this axis: it sits in the middle.
double Centring(int vista, int fase) { return std::max(0.0, (vista - fase) / 2.0); }

// The offset on one axis that puts the stage point `medio` in the middle of the view, without
// showing before `primero` or past `ultimo`, a short stage centred.
double Aim(int vista, int fase, double primero, double ultimo, double medio) {
  return Centring(vista, fase) + std::min(-primero, std::max(vista - ultimo, vista / 2 - medio));
}

double Approach(double actual, double objetivo, double paso) {
  return actual < objetivo ? std::min(actual + paso, objetivo) : std::max(actual - paso, objetivo);
}

// Local players framed together: the automatic zoom fits them, the target centres the near box.
CameraView FrameLocalPlayers(const CameraInput& in) {
  const CameraPlayer& seguido = in.Players[static_cast<std::size_t>(in.Followed)];
  const double inicioX = in.HasStage ? in.StageWidth : 320 * in.EscalaPantalla;
  const double inicioY = in.HasStage ? in.StageHeight : 240;
  Span todosX{inicioX}, todosY{inicioY}, cercaX{inicioX}, cercaY{inicioY};
  int anchos = 0, altos = 0;
  for (const CameraPlayer& jugador : in.Players) {
    anchos += jugador.Width;
    altos += jugador.Height;
    if (!jugador.Local) continue;
    todosX.Add(jugador.X);
    todosY.Add(jugador.Y);
    if (const auto x = NearCoordinate(jugador.X, seguido.X, in.Width)) cercaX.Add(*x);
    if (const auto y = NearCoordinate(jugador.Y, seguido.Y, in.Height)) cercaY.Add(*y);
  }
  const int jugadores = static_cast<int>(in.Players.size());
  const int medioAncho = anchos / (2 * jugadores);
  const int medioAlto = altos / (2 * jugadores);

  Size tamano = FixedSize(in.Zoom, in.EscalaPantalla);
  const bool automatico = in.Zoom != 1 && in.Zoom != 2;
  if (automatico) {
    // A boss counts as a near player as wide and tall as itself: the spans hold a player's left
    // and top, and the view adds a player's size to them.
    // A boss away on either axis (two views or more) is not part of the scene.
    for (const CameraBox& jefe : in.Bosses) {
      const double x1 = jefe.X, x2 = std::max(x1, jefe.X + jefe.Width - 2 * medioAncho);
      const double y1 = jefe.Y, y2 = std::max(y1, jefe.Y + jefe.Height - 2 * medioAlto);
      const auto cx1 = NearCoordinate(x1, seguido.X, in.Width);
      const auto cx2 = NearCoordinate(x2, seguido.X, in.Width);
      const auto cy1 = NearCoordinate(y1, seguido.Y, in.Height);
      const auto cy2 = NearCoordinate(y2, seguido.Y, in.Height);
      if (!cx1 || !cx2 || !cy1 || !cy2) continue;
      for (const double x : {*cx1, *cx2}) {
        todosX.Add(x);
        cercaX.Add(x);
      }
      for (const double y : {*cy1, *cy2}) {
        todosY.Add(y);
        cercaY.Add(y);
      }
    }
  }
  if (automatico) {
    const double sx = todosX.High - todosX.Low;
    const double sy = todosY.High - todosY.Low;
    // The players' spread decides which side of the view must fit them.
    if (sy > sx * 3 / 4) {
      const double v = std::clamp(sy + 2 * medioAlto, 240.0, 480.0);
      tamano = {CeilTo(v / 0.75 * in.EscalaPantalla, kWidthStep), CeilTo(v, kHeightStep)};
    } else {
      const double v = std::clamp(sx + 2 * medioAncho, 320.0, 640.0);
      tamano = {CeilTo(v * in.EscalaPantalla, kWidthStep), CeilTo(v * 0.75, kHeightStep)};
    }
  }

  CameraView vista{tamano.Width, tamano.Height, 0, 0, in.ScrollBloqueadoAntes};
  if (!in.HasStage) return vista;

  const double medioX = (cercaX.Low + cercaX.High) / 2 + medioAncho;
  const double medioY = (cercaY.Low + cercaY.High) / 2 + medioAlto;
  double tx, ty;
  // While a lock holds, or the view has not yet caught up with one that ended, the stage's
  // events bound the view; otherwise the stage's edges do.
  if (in.ScrollBloqueado || in.ScrollBloqueadoAntes) {
    tx = Aim(tamano.Width, in.StageWidth, in.LimiteIzquierdo, in.LimiteDerecho, medioX);
    ty = Aim(tamano.Height, in.StageHeight, in.LimiteSuperior, in.LimiteInferior, medioY);
  } else {
    tx = Aim(tamano.Width, in.StageWidth, 0, in.StageWidth, medioX);
    ty = Aim(tamano.Height, in.StageHeight, 0, in.StageHeight, medioY);
  }

  const double distancia = Distancia(tx, ty, in.X, in.Y);
  const bool cambioBloqueo = in.ScrollBloqueado != in.ScrollBloqueadoAntes;
  vista.X = tx;
  vista.Y = ty;
  if ((cambioBloqueo || distancia > kSettleDistance) && distancia < kJumpDistance) {
    if (distancia > kSettleDistance) {
      const double paso = in.Ms * kGlidePerMs;
      vista.X = Approach(in.X, tx, paso);
      vista.Y = Approach(in.Y, ty, paso);
    } else {
      // The view caught up with a lock that began or ended: from now on it follows the new one.
      vista.ScrollBloqueadoAntes = in.ScrollBloqueado;
    }
  }
  return vista;
}

}  // namespace

CameraView PlaceCamera(const CameraInput& in) {
  const bool hayJugadores =
      !in.Players.empty() && in.Followed >= 0 && in.Followed < static_cast<int>(in.Players.size());
  if (hayJugadores && in.Players[static_cast<std::size_t>(in.Followed)].Local) {
    return FrameLocalPlayers(in);
  }

  // Watching a remote player, or nobody: a fixed zoom and no gliding.
  const Size tamano = FixedSize(in.Zoom == 1 ? 1 : 2, in.EscalaPantalla);
  CameraView vista{tamano.Width, tamano.Height, 0, 0, in.ScrollBloqueadoAntes};
  if (!in.HasStage) return vista;
  if (hayJugadores) {
    const CameraPlayer& seguido = in.Players[static_cast<std::size_t>(in.Followed)];
    vista.X = Aim(tamano.Width, in.StageWidth, 0, in.StageWidth, seguido.X + seguido.Width / 2.0);
    vista.Y =
        Aim(tamano.Height, in.StageHeight, 0, in.StageHeight, seguido.Y + seguido.Height / 2.0);
  } else {
    // Where the stage's first view put it: a little left of player 1's start.
    vista.X = Aim(tamano.Width, in.StageWidth, 0, in.StageWidth, in.StartX + 25);
    vista.Y = Aim(tamano.Height, in.StageHeight, 0, in.StageHeight, in.StartY + 25);
  }
  return vista;
}

CameraInput CameraInputOf(const World& world, int zoom, double escalaPantalla, int ms) {
  CameraInput in;
  for (const WorldPlayer* jugador : world.ListaJugadores()) {
    if (jugador == world.JugadorSeguido()) in.Followed = static_cast<int>(in.Players.size());
    in.Players.push_back({jugador->X, jugador->Y, jugador->Width, jugador->Height, jugador->Local});
  }
  for (const WorldEnemy* enemigo : world.ListaEnemigos()) {
    if (!enemigo->FinNivel || enemigo->IsDead() || !enemigo->Visible) continue;
    in.Bosses.push_back({enemigo->X, enemigo->Y, enemigo->Width, enemigo->Height});
  }
  if (const TMapa* mapa = world.MapaActual()) {
    in.HasStage = true;
    in.StageWidth = mapa->AnchoMapa;
    in.StageHeight = mapa->AltoMapa;
    in.StartX = mapa->JugadorX[1];
    in.StartY = mapa->JugadorY[1];
  }
  in.LimiteIzquierdo = world.LimiteIzquierdo;
  in.LimiteDerecho = world.LimiteDerecho;
  in.LimiteSuperior = world.LimiteSuperior;
  in.LimiteInferior = world.LimiteInferior;
  in.ScrollBloqueado = world.ScrollBloqueado;
  in.ScrollBloqueadoAntes = world.ScrollBloqueadoAntes;
  in.Zoom = zoom;
  in.EscalaPantalla = escalaPantalla;
  in.Width = world.ViewWidth();
  in.Height = world.ViewHeight();
  in.X = world.Motor.X;
  in.Y = world.Motor.Y;
  in.Ms = ms;
  return in;
}

}  // namespace vm
