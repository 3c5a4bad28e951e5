// The camera: how much of the stage the view shows (the surface size, which is the zoom) and
// where it looks (the engine's offset), as a pure function of the players, the stage and the
// display options. The game runs it once per playing tick after the moves; a test runs it on
// plain values.
#pragma once

#include <cstdint>
#include <vector>

namespace vm {

class World;

// A player as the camera sees it: its box in stage pixels and whether it is steered here.
struct CameraPlayer {
  double X = 0;
  double Y = 0;
  int Width = 0;
  int Height = 0;
  bool Local = false;
};

// A box the automatic zoom keeps in view as it keeps a near player: a living stage-ending boss.
struct CameraBox {
  double X = 0;
  double Y = 0;
  int Width = 0;
  int Height = 0;
};

struct CameraInput {
  std::vector<CameraPlayer> Players;
  // Living stage-ending bosses: a fight is seen whole, not only the floor the players stand on.
  std::vector<CameraBox> Bosses;
  // The followed player's place in `Players`; -1 when nobody is followed.
  int Followed = -1;

  bool HasStage = false;
  std::int32_t StageWidth = 0;
  std::int32_t StageHeight = 0;
  // Player 1's start, where the view waits while nobody is followed.
  double StartX = 0;
  double StartY = 0;
  std::int32_t LimiteIzquierdo = 0, LimiteDerecho = 0, LimiteSuperior = 0, LimiteInferior = 0;
  bool ScrollBloqueado = false;
  bool ScrollBloqueadoAntes = false;

  // 0 automatic, 1 one-to-one, 2 double.
  int Zoom = 0;
  // The display's width over 640 (wide mode 720 / 640).
  double EscalaPantalla = 1.0;

  // The surface and the engine's offset as the last frame left them.
  int Width = 640;
  int Height = 480;
  double X = 0;
  double Y = 0;
  int Ms = 0;
};

// What the frame applies: the surface size, the engine's offset (a stage point (x, y) is drawn
// at (x + X, y + Y)) and the camera's own copy of the scroll lock.
struct CameraView {
  int Width = 0;
  int Height = 0;
  double X = 0;
  double Y = 0;
  bool ScrollBloqueadoAntes = false;
};

// The view after this tick. Local players are framed together with the zoom growing to fit them
// and any living stage-ending boss near the followed player (or fixed by `Zoom`); the view glides
// towards its target at 0.25 px per ms per axis, jumps when 600 px or more away and snaps within 4
// px. A remote followed player, or nobody followed, is centred at once at a fixed zoom; without a
// stage the offset is 0, 0.
CameraView PlaceCamera(const CameraInput& input);

// The camera's input from a world: its players and followed player, its stage, scroll limits
// and lock, its view surface and offset; the display options and the tick come from the game.
CameraInput CameraInputOf(const World& world, int zoom, double escalaPantalla, int ms);

}  // namespace vm
