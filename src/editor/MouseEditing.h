// What the mouse does in the stage view: placing, picking (cycling through overlapping items),
// dragging, moving and cancelling map objects and enemy entries, with the ghost sprite that
// follows the pointer snapped to the grid. Every change it makes is one step of the document's
// history: a drag that places an object, a move, a placed enemy with its copies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/EditorDocument.h"
#include "editor/PanelPage.h"

namespace vm {

class BackgroundSprite;

// What the objects page has chosen for new objects.
struct ObjectChoice {
  std::string Imagen;
  std::int16_t Plano = 0;  // 0..5
  std::int16_t Tipo = 0;
  std::int16_t VelocidadAnim = 0;
};

// What the enemies page has chosen for new entries.
struct EnemyChoice {
  std::string Clase = "N";  // N, M or B
  int Numero = 1;
  std::string Variante = "A";
  int Instancias = 0;  // the variant's default instances
  std::int16_t Velocidad = 32;
  std::int16_t Disparo = 25;
  int AnimSpeed = 50;
};

struct MouseState {
  bool Left = false;
  bool Right = false;
  bool Ctrl = false;
  double X = 0, Y = 0;  // stage pixels
};

class MouseEditing {
 public:
  enum class Mode { None, PlacingObject, MovingObject, PlacingEnemy, MovingEnemy };

  explicit MouseEditing(EditorDocument& documento) : doc_(documento) {}

  // After every stage load: the ghost is made again in the new engine, every mode left.
  void Attach();
  // The page the panel shows; a change of page leaves every mode (Part of the page change).
  void SetPage(PanelPage pagina);
  PanelPage Page() const { return pagina_; }

  // The Add buttons. Empty when the mode started, else the warning to show.
  std::string StartPlacingObject(const ObjectChoice& eleccion);
  std::string StartPlacingEnemy(const EnemyChoice& eleccion);
  // The Move buttons, on the selected item.
  bool StartMovingSelected();
  // Leaves every mode; a hidden item shows again at its old place.
  void Cancel();

  // The one mouse handler: moves, presses and releases all come here with the buttons held.
  void Handle(const MouseState& raton);

  Mode CurrentMode() const { return modo_; }
  ItemId SelectedObject() const { return objetoSel_; }
  ItemId SelectedEntry() const { return entradaSel_; }
  void SelectObject(ItemId id) { objetoSel_ = id; }
  void SelectEntry(ItemId id);
  // Rises with every beep (a pick, a placement, a drop).
  int Beeps() const { return pitidos_; }
  BackgroundSprite* Ghost() const { return fantasma_; }
  int GridX() const;
  int GridY() const;

 private:
  void ShowGhost(const Image* imagen, int columnas, int filas);
  void HideGhost();
  void FollowMouse(const MouseState& raton);
  void Snap();
  void PickObject(const MouseState& raton);
  void PickEntry(const MouseState& raton);
  void DropDrag();
  void PlaceObject();
  void PlaceEnemy();

  EditorDocument& doc_;
  PanelPage pagina_ = PanelPage::LoadSave;
  Mode modo_ = Mode::None;
  BackgroundSprite* fantasma_ = nullptr;
  bool arrastrando_ = false;
  double anclaX_ = 0, anclaY_ = 0;      // the ghost's corner when the drag began
  double pulsadoX_ = 0, pulsadoY_ = 0;  // the pointer then
  std::vector<int> pulsados_;
  ItemId objetoSel_ = 0, entradaSel_ = 0;
  ItemId movido_ = 0;
  ObjectRecord antesObjeto_;
  double agarreX_ = 0, agarreY_ = 0;  // pointer to ghost while moving
  ObjectChoice objeto_;
  EnemyChoice enemigo_;
  int pitidos_ = 0;
};

}  // namespace vm
