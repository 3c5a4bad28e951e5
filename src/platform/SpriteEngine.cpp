#include "platform/SpriteEngine.h"

#include <algorithm>

namespace vm {
namespace {

bool ComesBefore(const Sprite* a, const Sprite* b, std::uint64_t ordenA, std::uint64_t ordenB) {
  return a->Z != b->Z ? a->Z < b->Z : ordenA < ordenB;
}

}  // namespace

SpriteEngine::~SpriteEngine() = default;

void SpriteEngine::Registrar(std::unique_ptr<Sprite> sprite) {
  sprite->orden_ = siguienteOrden_++;
  sprites_.push_back(std::move(sprite));
}

std::vector<Sprite*> SpriteEngine::Sprites() const {
  std::vector<Sprite*> lista;
  lista.reserve(sprites_.size());
  for (const auto& s : sprites_) lista.push_back(s.get());
  std::stable_sort(lista.begin(), lista.end(), [](const Sprite* a, const Sprite* b) {
    return ComesBefore(a, b, a->orden_, b->orden_);
  });
  return lista;
}

void SpriteEngine::Mover(int ms) {
  // The order is fixed before the pass: sprites made or re-ordered by a move wait for the next.
  for (Sprite* sprite : Sprites()) sprite->Mover(ms);
}

void SpriteEngine::Dibujar() {
  dibujados_ = 0;
  if (!superficie_) return;
  for (Sprite* sprite : Sprites()) {
    if (!sprite->Visible) continue;
    sprite->Dibujar();
    ++dibujados_;
  }
}

void SpriteEngine::RemoveDead() {
  // Destroyed outside the erase so that a destructor may look at (not change) the engine.
  std::vector<std::unique_ptr<Sprite>> muertos;
  auto vivo = std::stable_partition(sprites_.begin(), sprites_.end(),
                                    [](const std::unique_ptr<Sprite>& s) { return !s->IsDead(); });
  std::move(vivo, sprites_.end(), std::back_inserter(muertos));
  sprites_.erase(vivo, sprites_.end());
  muertos.clear();
}

void SpriteEngine::Clear() {
  std::vector<std::unique_ptr<Sprite>> todos;
  todos.swap(sprites_);
  todos.clear();
}

}  // namespace vm
