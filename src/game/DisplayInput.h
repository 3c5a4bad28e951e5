// What the on-screen display keeps between frames (`DisplayState`) and what it draws from
// (`DisplayInput`): the surface and the world in play, the pictures and letters, the options,
// the players waiting to join, the console, the results and the few flags of the flow. The game
// gathers the input once a frame (`DisplayInputOf` in Juego.h); the display knows nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vm {

class BitmapFont;
class Characters;
class Configuracion;
class GameConsole;
class ImageList;
class ImageSpriteEx;
class Surface;
class World;

// One row of the stage results.
struct ResultRow {
  std::string Nombre = "---------";
  std::int32_t Puntos = 0;
  bool Superada = false;
  bool Winner = false;
  bool Local = false;
  std::int16_t Numero = 0;
};

struct DisplayState {
  // Ms the player panels stay hidden after the surface took a new size; counts down each frame.
  int OcultarMarcadores = 0;
  // Blink clock of the display, 0..1023.
  int Parpadeo = 0;
  // Ms of the stage's fade while the results show not yet turned into alpha steps.
  int FadeRemainderMs = 0;
  // The results of the cleared stage, rows 1..8.
  std::array<ResultRow, 9> Resultados{};
  // The chat's frame (hidden until the console has lines); owned by the engine.
  ImageSpriteEx* MarcoChat = nullptr;
};

struct DisplayInput {
  Surface& Screen;
  vm::World& WorldInPlay;
  const ImageList& Images;
  const BitmapFont& Letters;
  const Characters& Personajes;
  const Configuracion& Config;
  // The profile waiting for each slot (1..8) and its countdown in ms.
  const std::array<std::string, 9>& PerfilPendiente;
  const std::array<int, 9>& EsperaEntrada;
  // Its lines age as they show.
  GameConsole& Console;
  DisplayState& State;
  // The stage is cleared: the results show while the stage fades.
  bool FaseTerminada = false;
  // A local player moved in this tick (the empty panels invite only when none did).
  bool AnyLocalPlayerMoved = false;
  // This machine decides (offline or host): the results tell how to go on.
  bool Decides = true;
  // The text under the results of a machine that decides.
  const std::string& ResultsNotice;
  // Frames drawn in the last whole second.
  int FramesPerSecond = 0;
  // The line shown while no stage is loaded (how to choose one).
  std::string NoStageNotice;
};

}  // namespace vm
