// What the world asks of the program that runs it: the sound of the stage (effects and the
// stage's musics), the console, and the creation of an entry's enemy. A world without them is
// silent, keeps no console and creates no enemies.
#pragma once

#include <string>

#include "stage/StageServices.h"
#include "world/SpawnRequest.h"

namespace vm {

class World;
class WorldEnemy;

// Effects (the stage's map objects play theirs through the same switch) and musics by name.
class WorldSound : public StageSounds {
 public:
  virtual bool MusicaCargada(const std::string& nombre) const = 0;
  virtual void TocarMusica(const std::string& nombre, bool bucle, int volumen, int fundidoMs) = 0;
  virtual void CambiarMusica(const std::string& nombre, bool bucle, int volumen, int fundidoMs) = 0;
  virtual void PararMusica(int fundidoMs) = 0;
};

class WorldConsole {
 public:
  virtual ~WorldConsole() = default;
  virtual void AnyadirLineaConsola(const std::string& nombre, const std::string& texto) = 0;
};

// The spawning of an entry's enemy; null when none is made.
class EnemyFactory {
 public:
  virtual ~EnemyFactory() = default;
  virtual WorldEnemy* CrearEnemigo(World& world, const SpawnRequest& pedido) = 0;
  // The entry's enemy where the entry stands.
  WorldEnemy* CrearEnemigo(World& world, TEvento& entrada) {
    return CrearEnemigo(world, EntryAsPlaced(entrada));
  }
};

}  // namespace vm
