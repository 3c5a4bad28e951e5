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

  explicit MouseEditing(EditorDocument& document) : doc_(document) {}

  // After every stage load: the ghost is made again in the new engine, every mode left.
  void Attach();
  // The page the panel shows; a change of page leaves every mode (Part of the page change).
  void SetPage(PanelPage page);
  PanelPage Page() const { return page_; }

  // The Add buttons. Empty when the mode started, else the warning to show.
  std::string StartPlacingObject(const ObjectChoice& choice);
  std::string StartPlacingEnemy(const EnemyChoice& choice);
  // The Move buttons, on the selected item.
  bool StartMovingSelected();
  // Leaves every mode; a hidden item shows again at its old place.
  void Cancel();

  // The one mouse handler: moves, presses and releases all come here with the buttons held.
  void Handle(const MouseState& mouse);

  Mode CurrentMode() const { return mode_; }
  ItemId SelectedObject() const { return selectedObject_; }
  ItemId SelectedEntry() const { return selectedEntry_; }
  void SelectObject(ItemId id) { selectedObject_ = id; }
  void SelectEntry(ItemId id);
  // Rises with every beep (a pick, a placement, a drop).
  int Beeps() const { return beeps_; }
  BackgroundSprite* Ghost() const { return ghost_; }
  int GridX() const;
  int GridY() const;

 private:
  void ShowGhost(const Image* image, int columns, int rows);
  void HideGhost();
  void FollowMouse(const MouseState& mouse);
  void Snap();
  void PickObject(const MouseState& mouse);
  void PickEntry(const MouseState& mouse);
  void DropDrag();
  void PlaceObject();
  void PlaceEnemy();

  EditorDocument& doc_;
  PanelPage page_ = PanelPage::LoadSave;
  Mode mode_ = Mode::None;
  BackgroundSprite* ghost_ = nullptr;
  bool dragging_ = false;
  double anchorX_ = 0, anchorY_ = 0;    // the ghost's corner when the drag began
  double pressedX_ = 0, pressedY_ = 0;  // the pointer then
  std::vector<int> pressed_;
  ItemId selectedObject_ = 0, selectedEntry_ = 0;
  ItemId moved_ = 0;
  ObjectRecord objectBefore_;
  double gripX_ = 0, gripY_ = 0;  // pointer to ghost while moving
  ObjectChoice object_;
  EnemyChoice enemy_;
  int beeps_ = 0;
};

}  // namespace vm
