// Owns the sprites of a scene, moves them each tick and draws them onto its surface. Its X and Y
// are the view offset: a sprite at stage position (x, y) is drawn at (x + X, y + Y).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Sprite.h"
#include "platform/Surface.h"

namespace vm {

class SpriteEngine {
 public:
  explicit SpriteEngine(Surface* superficie = nullptr) : superficie_(superficie) {}
  ~SpriteEngine();
  SpriteEngine(const SpriteEngine&) = delete;
  SpriteEngine& operator=(const SpriteEngine&) = delete;

  // Creates a sprite owned by the engine: T's constructor takes the engine first.
  template <class T, class... Args>
  T& Crear(Args&&... args) {
    auto sprite = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& referencia = *sprite;
    Registrar(std::move(sprite));
    return referencia;
  }

  Surface* GetSurface() const { return superficie_; }
  void SetSurface(Surface* superficie) { superficie_ = superficie; }

  // Moves every sprite in engine order (Z, equal Z in creation order). Sprites created during
  // the pass are first moved in the next one.
  void Mover(int ms);
  // Draws the visible sprites in Z order, equal Z in creation order.
  void Dibujar();
  // Destroys the sprites marked dead. Never called by Mover: the owner decides when.
  void RemoveDead();
  // Destroys every sprite.
  void Clear();

  int Count() const { return static_cast<int>(sprites_.size()); }
  // Sprites drawn by the last Dibujar.
  int DrawCount() const { return dibujados_; }
  // Every sprite in engine order.
  std::vector<Sprite*> Sprites() const;

  double X = 0;
  double Y = 0;

 private:
  void Registrar(std::unique_ptr<Sprite> sprite);

  Surface* superficie_;
  std::vector<std::unique_ptr<Sprite>> sprites_;  // creation order
  std::uint64_t siguienteOrden_ = 0;
  int dibujados_ = 0;
};

}  // namespace vm
