// The world of a stage in play: the sprite engine and the loaded stage, the player slots 1..8 and
// the list of players, the followed player, the enemy and base lists and the table of enemies
// by identifier, the one chance generator, the scroll limits, the boss life shown and the stage
// music playing. Actors join and leave its lists through their own construction and end, so a
// list never holds an actor the engine has freed; the stage-event rules and the enemy entries
// are functions of it (`StageEvents.h`, `EnemyEntries.h`).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/Random.h"
#include "platform/SpriteEngine.h"
#include "world/WorldServices.h"

namespace vm {

class Surface;
class TMapa;
class WorldEnemy;
struct TEvento;
class WorldPlayer;

class World {
 public:
  static constexpr int kMaxJugadores = 8;
  // Identifiers above this one do not fit the session's messages.
  static constexpr std::int32_t kMaxId = 62499;

  World(Surface& superficie, std::uint64_t semilla);
  // The stage goes before the engine, and the engine's actors leave the lists on their way out.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- what the owner installs (null: silent, no console, no enemies) ---
  void SetSound(WorldSound* sonido) { sound_ = sonido; }
  void SetConsole(WorldConsole* consola) { console_ = consola; }
  void SetEnemyFactory(EnemyFactory* fabrica) { factory_ = fabrica; }
  // Whether this machine decides about enemies and stages (offline, or hosting); yes when unset.
  void SetAuthority(std::function<bool()> decide) { decides_ = std::move(decide); }

  WorldSound& Sound() const;
  void AnyadirLineaConsola(const std::string& nombre, const std::string& texto);
  bool Decide() const { return !decides_ || decides_(); }
  // The spawning operation: the enemy the entry describes, through the installed factory.
  WorldEnemy* CrearEnemigo(const SpawnRequest& pedido);
  WorldEnemy* CrearEnemigo(TEvento& entrada) { return CrearEnemigo(EntryAsPlaced(entrada)); }

  // --- the view ---
  // The view's width and height: the surface's.
  int ViewWidth() const;
  int ViewHeight() const;

  // --- the stage ---
  TMapa* MapaActual() const { return stage_.get(); }
  // The stage to play; the one before is taken down first.
  void SetStage(std::unique_ptr<TMapa> mapa);
  // Every enemy ends, the stage goes and the enemy and base lists are empty.
  void RemoveStage();
  // One enemy entry leaves the stage; the enemies it made forget it.
  void RemoveEntry(TEvento& entrada);

  // --- players ---
  WorldPlayer* Jugador(int ranura) const;
  const std::vector<WorldPlayer*>& ListaJugadores() const { return players_; }
  WorldPlayer* JugadorSeguido() const { return followed_; }
  // The view follows `jugador` (null: nobody); only that player has `Seguido` set.
  void Follow(WorldPlayer* jugador);
  // Every player is marked dead and leaves the list and its slot.
  void RemovePlayers();
  // One player is marked dead and leaves the list and its slot (the view goes to the first left).
  void RemovePlayer(WorldPlayer& jugador);
  void SortPlayers(const std::function<bool(const WorldPlayer*, const WorldPlayer*)>& antes);
  // The number of the player inside the stage nearest to the point; -1 with no player.
  int JugadorMasCercano(double x, double y) const;
  bool HasLocalPlayer() const;

  // --- enemies and bases ---
  const std::vector<WorldEnemy*>& ListaEnemigos() const { return enemies_; }
  const std::vector<WorldEnemy*>& ListaBases() const { return bases_; }
  // The live enemy of an identifier (the table of enemies by identifier); null when none.
  WorldEnemy* EnemyById(std::int32_t id) const;
  // A base joins the base list too (it is already in the enemy list).
  void AddBase(WorldEnemy& base);

  // An actor made on the world's engine: T's constructor takes the engine, then the world.
  template <class T, class... Args>
  T& Create(Args&&... args) {
    return Motor.Crear<T>(*this, std::forward<Args>(args)...);
  }

  // Dead actors leave every list, then the engine frees them.
  void RemoveDead();

  SpriteEngine Motor;
  Random Chance;

  // --- what the stage events set every tick ---
  std::int32_t LimiteIzquierdo = 0, LimiteDerecho = 0, LimiteSuperior = 0, LimiteInferior = 0;
  bool ScrollBloqueado = false;
  bool ScrollBloqueadoAntes = false;
  std::int32_t TiempoParada = 0;
  std::int32_t VidaJefe = -1;
  // The stage music playing from a music event: -1 none, 0 a fixed music ("Start",
  // "StageClear"), which keeps music events from starting one.
  std::int16_t MusicaFase = -1;

 private:
  friend class WorldPlayer;
  friend class WorldEnemy;
  void Enlist(WorldPlayer& jugador);
  void Forget(WorldPlayer& jugador);
  void Enlist(WorldEnemy& enemigo);
  void Forget(WorldEnemy& enemigo);
  // Out of the player list and slots, without ending it.
  void Unlist(WorldPlayer& jugador);

  Surface& surface_;
  std::unique_ptr<TMapa> stage_;
  std::array<WorldPlayer*, kMaxJugadores + 1> slots_{};  // 1..8
  std::vector<WorldPlayer*> players_;
  WorldPlayer* followed_ = nullptr;
  std::vector<WorldEnemy*> enemies_;
  std::vector<WorldEnemy*> bases_;
  // The table of enemies by identifier (0..kMaxId): only the identifiers in use.
  std::unordered_map<std::int32_t, WorldEnemy*> table_;
  // Every enemy object alive in the engine, listed or not: their links to the stage's entries
  // are cut before the stage goes.
  std::vector<WorldEnemy*> existing_;
  WorldSound* sound_ = nullptr;
  WorldConsole* console_ = nullptr;
  EnemyFactory* factory_ = nullptr;
  std::function<bool()> decides_;
};

}  // namespace vm
