// A world on a small stage made in memory with the game's actors: players of the game, a plain
// enemy of the root class, map objects placed by hand, solid pictures for every actor and a host
// that writes down the session messages. Actors are moved one by one (`MoveTicks`), so a test sees
// only the rules of the actor it moves.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../world/WorldFixture.h"
#include "actors/ActorHost.h"
#include "actors/TEnemigo.h"
#include "actors/TJugador.h"
#include "platform/Image.h"
#include "platform/Surface.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm::test {

// The session as the actors see it, with its switches in the test's hands.
class RecordingHost : public PlainActorHost {
 public:
  bool Online() const override { return IsOnline; }
  bool Hosting() const override { return IsHosting; }
  void AppendMessage(const std::string& texto) override { Messages.push_back(texto); }
  bool SendDue() const override { return IsSendDue; }
  int SendInterval() const override { return 80; }

  bool IsOnline = false;
  bool IsHosting = false;
  bool IsSendDue = false;
  std::vector<std::string> Messages;
};

// A picture of `frames` frames of ancho x alto in a row, every pixel `color`, without key colour
// (solid over its whole rectangle).
inline Image& SolidImage(ImageList& lista, const std::string& nombre, int ancho, int alto,
                         int frames = 1, Pixel color = Rgb(200, 40, 40)) {
  Image& imagen = lista.Add(nombre);
  imagen.SetPicture(ancho * frames, alto,
                    std::vector<Pixel>(static_cast<std::size_t>(ancho * frames * alto), color));
  imagen.SetPatternWidth(ancho);
  imagen.SetPatternHeight(alto);
  imagen.SetTransparent(false);
  return imagen;
}

// An enemy of the root class only, with the picture "Target" (40 x 40).
class TargetEnemy : public TEnemigo {
 public:
  TargetEnemy(SpriteEngine& motor, World& world, ActorHost& host, std::int32_t id,
              std::string clase)
      : TEnemigo(motor, world, host, nullptr, id, "A", 1, std::move(clase)) {
    SetImage(host.Images().Find("Target"));
  }
};

class ActorStageFixture {
 public:
  static constexpr int kStageWidth = 4000;
  static constexpr int kStageHeight = 600;

  ActorStageFixture() : surface(640, 480), world(surface, 4321) {
    ImageList& imagenes = host.OwnImages;
    for (int n = 1; n <= 8; ++n) SolidImage(imagenes, "Jugador" + std::to_string(n), 32, 48);
    SolidImage(imagenes, "Target", 40, 40, 1, Rgb(0, 100, 0));
    for (const char* nombre :
         {"Corazon", "CorazonGrande", "MarcadorLlave", "MarcadorPluma", "MarcadorBotas",
          "ComidaGrande", "ComidaPeque", "MarcadorArma1", "MarcadorArma2", "MarcadorArma3",
          "MarcadorSubArma1", "MarcadorSubArma2", "MarcadorSubArma3", "MarcadorSubArma4"})
      SolidImage(imagenes, nombre, 16, 16, 2, Rgb(100, 0, 0));
    SolidImage(imagenes, "Explosion0", 20, 20, 2);
    SolidImage(imagenes, "Explosion1", 30, 30, 4);
    SolidImage(imagenes, "FinSalto", 24, 8, 4);
    SolidImage(imagenes, "SubArma1", 16, 8, 4);
    SolidImage(imagenes, "SubArma2", 24, 24, 4);
    SolidImage(imagenes, "SubArma3", 24, 24, 2);
    SolidImage(imagenes, "SubArma4", 12, 12, 2);
    SolidImage(imagenes, "SubArma4Fuego", 10, 20, 4);
    world.SetSound(&sound);
    world.SetStage(
        std::make_unique<TMapa>(world.Motor, kVespermoorKind, kStageWidth, kStageHeight));
    SolidImage(Stage().ImagenesMapa, "Bloque", 20, 20);
  }

  TMapa& Stage() { return *world.MapaActual(); }

  // A player of the game at (x, y) facing right; what its arrival sent and played is forgotten.
  TJugador& Player(int numero, double x, double y, bool local = true) {
    auto& jugador = world.Create<TJugador>(static_cast<ActorHost&>(host), numero, local,
                                           "P" + std::to_string(numero), 1);
    jugador.X = x;
    jugador.Y = y;
    jugador.MiraDerecha = true;
    host.Messages.clear();
    sound.Calls.clear();
    return jugador;
  }

  // A root enemy of class letter `clase` at (x, y) that takes `energia` damage.
  TargetEnemy& Enemy(double x, double y, int energia = 5, const std::string& clase = "N",
                     std::int32_t id = 1) {
    auto& enemigo = world.Create<TargetEnemy>(static_cast<ActorHost&>(host), id, clase);
    enemigo.X = x;
    enemigo.Y = y;
    enemigo.Energia = static_cast<std::int16_t>(energia);
    enemigo.Golpeable = true;
    return enemigo;
  }

  // A map object of `tipo` made of 20 x 20 cells, its top-left corner at (x, y) of the stage.
  TObjetoMapa& Object(int tipo, double x, double y, int columnas = 1, int filas = 1) {
    auto& objeto = world.Motor.Crear<TObjetoMapa>(&Stage());
    objeto.SetImage(Stage().ImagenesMapa.Find("Bloque"));
    objeto.Tipo = static_cast<std::int16_t>(tipo);
    objeto.Columnas = columnas;
    objeto.Filas = filas;
    objeto.Width = 20 * columnas;
    objeto.Height = 20 * filas;
    objeto.XMundo = x;
    objeto.YMundo = y;
    objeto.ActualizarPantalla();
    Stage().ListaDeTipo(tipo).push_back(&objeto);
    Stage().ObjetosCambiados();
    return objeto;
  }

  // The view's top-left corner at (x, y) of the stage.
  void View(double x, double y) {
    world.Motor.X = -x;
    world.Motor.Y = -y;
  }

  // Moves one actor `ticks` times by `ms`.
  static void MoveTicks(Sprite& actor, int ms, int ticks = 1) {
    for (int i = 0; i < ticks; ++i) actor.Mover(ms);
  }

  // The live sprites of the engine of type T.
  template <class T>
  std::vector<T*> Live() const {
    std::vector<T*> encontrados;
    for (Sprite* sprite : world.Motor.Sprites()) {
      if (auto* t = dynamic_cast<T*>(sprite); t != nullptr && !t->IsDead())
        encontrados.push_back(t);
    }
    return encontrados;
  }

  bool Played(const std::string& nombre) const {
    return std::find(sound.Calls.begin(), sound.Calls.end(), "sound " + nombre) !=
           sound.Calls.end();
  }

  RecordingHost host;
  Surface surface;
  RecordingSound sound;
  World world;
};

}  // namespace vm::test
