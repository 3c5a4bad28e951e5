// The actor world with what sub-weapons, pickups, explosions and enemies need: their pictures,
// players of either kind placed anywhere, a plain enemy of the root class, and map objects of
// 20 x 20 cells. Actors are moved one by one (`MoveTicks`), so a test sees only the rules of the
// actor it moves.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ActorFixture.h"
#include "actors/TEnemigo.h"

namespace vm::test {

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
  // Hurt and killed as the classes of its letter are.
  bool HurtOnlyInHitBox() const override { return Clase != "N"; }
  bool PlaysOwnDeath() const override { return Clase == "M"; }
};

class ItemFixture : public ActorFixture {
 public:
  static constexpr int kStageWidth = 4000;
  static constexpr int kStageHeight = 600;

  ItemFixture() : ActorFixture(kStageWidth, kStageHeight) {
    ImageList& imagenes = host.OwnImages;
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
  }

  // A player of the game (50 x 50) with its top-left corner at (x, y), facing right; what its
  // arrival sent and played is forgotten.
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

  // A map object of `tipo`, `columnas` x `filas` cells of 20 x 20, at (x, y) of the stage.
  TObjetoMapa& Object(int tipo, double x, double y, int columnas = 1, int filas = 1) {
    return Block(tipo, static_cast<int>(x), static_cast<int>(y), 20 * columnas, 20 * filas);
  }

  // Moves one actor `ticks` times by `ms`.
  static void MoveTicks(Sprite& actor, int ms, int ticks = 1) {
    for (int i = 0; i < ticks; ++i) actor.Mover(ms);
  }

  // The live sprites of the engine of type T, in engine order.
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
};

}  // namespace vm::test
