/*
 * Holds the world's engine, its stage and the lists of actors. Players and enemies join and leave
 * those lists through the private Enlist, Forget and Unlist calls. `RemoveDead` prunes every list
 * of dead actors before the engine frees them. Sound, console and factory are optional: a null
 * sound is replaced by a silent one, and a missing console or factory makes the calls do nothing.
 * `RemoveStage` ends every enemy and cuts its link to the stage's entries before the stage is
 * freed; the destructor runs it before clearing the engine.
 */
#include "world/World.h"

#include <algorithm>

#include "common/Geometry.h"
#include "platform/Surface.h"
#include "stage/TEvento.h"
#include "stage/TMapa.h"
#include "stage/TSpriteEvento.h"
#include "world/WorldEnemy.h"
#include "world/WorldPlayer.h"

namespace vm {

namespace {

// The sound of a world nobody listens to.
class SilentSound : public WorldSound {
 public:
  void ReproducirSonido(const std::string&) override {}
  bool MusicaCargada(const std::string&) const override { return false; }
  void TocarMusica(const std::string&, bool, int, int) override {}
  void CambiarMusica(const std::string&, bool, int, int) override {}
  void PararMusica(int) override {}
};

// A function-local static, built on first use.
SilentSound& Silence() {
  static SilentSound silencio;  // stateless: sharing it between worlds shares nothing
  return silencio;
}

template <class T>
void Erase(std::vector<T*>& lista, const T* elemento) {
  std::erase(lista, elemento);
}

// Enemies whose Id falls outside 0..kMaxId are still listed but get no table slot, so `EnemyById`
// cannot find them.
bool InTable(std::int32_t id) { return id >= 0 && id <= World::kMaxId; }

}  // namespace

World::World(Surface& superficie, std::uint64_t semilla)
    : Motor(&superficie), Chance(semilla), surface_(superficie) {}

World::~World() {
  RemoveStage();
  // The engine frees what is left while the lists can still be told.
  Motor.Clear();
}

// The silent sound reports no music as loaded, so music events never start anything.
WorldSound& World::Sound() const { return sound_ != nullptr ? *sound_ : Silence(); }

void World::AnyadirLineaConsola(const std::string& nombre, const std::string& texto) {
  if (console_ != nullptr) console_->AnyadirLineaConsola(nombre, texto);
}

// Without a factory, no enemy is made and the result is null.
WorldEnemy* World::CrearEnemigo(const SpawnRequest& pedido) {
  return factory_ != nullptr ? factory_->CrearEnemigo(*this, pedido) : nullptr;
}

int World::ViewWidth() const { return surface_.Width(); }
int World::ViewHeight() const { return surface_.Height(); }

void World::SetStage(std::unique_ptr<TMapa> mapa) {
  RemoveStage();
  stage_ = std::move(mapa);
}

// Each of the two passes marks every enemy invisible and dead, runs one engine move, then removes
// the dead. Enemies made during the last move get their entry link cut and are removed without a
// further move. Only after that is the stage freed.
void World::RemoveStage() {
  const auto matarEnemigos = [this] {
    for (WorldEnemy* enemigo : existing_) {
      enemigo->Visible = false;
      enemigo->MarkDead();
    }
  };
  // Twice: an enemy that dies may leave something behind in its last move.
  for (int pasada = 0; pasada < 2; ++pasada) {
    matarEnemigos();
    Motor.Mover(1);
    RemoveDead();
  }
  // Whatever enemy the last move made must not outlive the entries it points at.
  for (WorldEnemy* enemigo : existing_) enemigo->Evento = nullptr;
  matarEnemigos();
  RemoveDead();
  stage_.reset();
  enemies_.clear();
  bases_.clear();
}

// Links are cut even when there is no stage. Erasing the owning pointer from both lists destroys
// the entry, so the caller must not use `entrada` after this call.
void World::RemoveEntry(TEvento& entrada) {
  for (WorldEnemy* enemigo : existing_) {
    if (enemigo->Evento == &entrada) enemigo->Evento = nullptr;
  }
  if (stage_ == nullptr) return;
  UnlinkEntrySprite(entrada);
  for (auto* lista : {&stage_->Enemigos, &stage_->Eventos}) {
    std::erase_if(*lista,
                  [&](const std::unique_ptr<TEvento>& uno) { return uno.get() == &entrada; });
  }
}

// Slot 0 is never used; a number outside 1..8 gives null.
WorldPlayer* World::Jugador(int ranura) const {
  return ranura >= 1 && ranura <= kMaxJugadores ? slots_[ranura] : nullptr;
}

void World::Follow(WorldPlayer* jugador) {
  for (WorldPlayer* otro : players_) otro->Seguido = false;
  followed_ = jugador;
  if (followed_ != nullptr) followed_->Seguido = true;
}

void World::RemovePlayers() {
  // A copy: the list empties as they go.
  const std::vector<WorldPlayer*> jugadores = players_;
  for (WorldPlayer* jugador : jugadores) {
    jugador->MarkDead();
    Unlist(*jugador);
  }
  slots_.fill(nullptr);
  followed_ = nullptr;
}

void World::RemovePlayer(WorldPlayer& jugador) {
  jugador.MarkDead();
  Unlist(jugador);
}

void World::SortPlayers(const std::function<bool(const WorldPlayer*, const WorldPlayer*)>& antes) {
  std::stable_sort(players_.begin(), players_.end(), antes);
}

int World::JugadorMasCercano(double x, double y) const {
  if (players_.empty()) return -1;
  int elegido = -1;
  double mejor = 0;
  for (const WorldPlayer* jugador : players_) {
    if (!jugador->EnFase) continue;
    const double d = Distancia(x, y, jugador->CentroX(), jugador->CentroY());
    // On equal distance the later player of the list wins.
    if (elegido < 0 || d <= mejor) {
      elegido = jugador->Numero;
      mejor = d;
    }
  }
  // When no player is inside the stage, the first listed player's number is returned even though
  // it is outside; -1 is returned only when the list is empty.
  return elegido >= 0 ? elegido : players_.front()->Numero;
}

bool World::HasLocalPlayer() const {
  return std::any_of(players_.begin(), players_.end(),
                     [](const WorldPlayer* jugador) { return jugador->Local; });
}

WorldEnemy* World::EnemyById(std::int32_t id) const {
  const auto slot = table_.find(id);
  return slot != table_.end() ? slot->second : nullptr;
}

void World::AddBase(WorldEnemy& base) {
  // A dead base is not added, and neither is a base already in the list.
  if (base.IsDead()) return;
  if (std::find(bases_.begin(), bases_.end(), &base) == bases_.end()) bases_.push_back(&base);
}

// Every list is pruned before the engine frees the actors, so no list keeps a pointer to a freed
// actor. The players are copied first because `Unlist` changes `players_`.
void World::RemoveDead() {
  const auto muerto = [](const Sprite* sprite) { return sprite->IsDead(); };
  std::erase_if(enemies_, muerto);
  std::erase_if(bases_, muerto);
  std::erase_if(table_, [](const auto& slot) { return slot.second->IsDead(); });
  const std::vector<WorldPlayer*> jugadores = players_;
  for (WorldPlayer* jugador : jugadores) {
    if (jugador->IsDead()) Unlist(*jugador);
  }
  Motor.RemoveDead();
}

void World::Enlist(WorldPlayer& jugador) {
  players_.push_back(&jugador);
  // The first player with a given number takes its slot. A later player with the same number is
  // only listed, and a number outside 1..8 gets no slot.
  if (jugador.Numero >= 1 && jugador.Numero <= kMaxJugadores && slots_[jugador.Numero] == nullptr) {
    slots_[jugador.Numero] = &jugador;
  }
}

void World::Unlist(WorldPlayer& jugador) {
  Erase(players_, &jugador);
  for (WorldPlayer*& ranura : slots_) {
    if (ranura == &jugador) ranura = nullptr;
  }
  if (followed_ == &jugador) {
    jugador.Seguido = false;
    followed_ = nullptr;
    // When the followed player leaves, the view moves to the first remaining player, or to nobody
    // if none is left.
    Follow(players_.empty() ? nullptr : players_.front());
  }
}

void World::Forget(WorldPlayer& jugador) { Unlist(jugador); }

void World::Enlist(WorldEnemy& enemigo) {
  existing_.push_back(&enemigo);
  enemies_.push_back(&enemigo);
  // A later enemy with the same Id replaces the earlier one in the table.
  if (InTable(enemigo.Id)) table_[enemigo.Id] = &enemigo;
}

void World::Forget(WorldEnemy& enemigo) {
  Erase(existing_, &enemigo);
  Erase(enemies_, &enemigo);
  Erase(bases_, &enemigo);
  const auto slot = table_.find(enemigo.Id);
  // The entry is erased only if it points at this enemy, so a newer enemy with the same Id keeps
  // its slot.
  if (slot != table_.end() && slot->second == &enemigo) table_.erase(slot);
}

}  // namespace vm
