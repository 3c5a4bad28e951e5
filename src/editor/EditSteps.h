// The steps of the undo history that the stage view and the stage commands make: objects and
// enemy entries placed, deleted and changed, the whole stage displaced, and one value of the
// model set. Later pages add steps of their own the same way, or use ValueStep.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditorDocument.h"
#include "editor/UndoHistory.h"
#include "stage/TEvento.h"

namespace vm {

// Objects made (placing); undone, they go.
class AddObjectsStep : public EditStep {
 public:
  struct Item {
    ItemId Id;
    ObjectRecord Registro;
    int Indice;
  };
  AddObjectsStep(std::string nombre, std::vector<Item> items)
      : nombre_(std::move(nombre)), items_(std::move(items)) {}
  void Redo(EditorDocument& d) override;
  void Undo(EditorDocument& d) override;
  std::string Name() const override { return nombre_; }

 private:
  std::string nombre_;
  std::vector<Item> items_;
};

// Objects deleted; undone, they come back at their places in the list.
class RemoveObjectsStep : public EditStep {
 public:
  // Takes what the objects are now.
  RemoveObjectsStep(const EditorDocument& d, const std::vector<ItemId>& ids);
  void Redo(EditorDocument& d) override;
  void Undo(EditorDocument& d) override;
  std::string Name() const override { return "Delete object"; }

 private:
  std::vector<AddObjectsStep::Item> items_;
};

// One object from one state to another (moved, a field changed).
class ChangeObjectStep : public EditStep {
 public:
  ChangeObjectStep(std::string nombre, ItemId id, ObjectRecord antes, ObjectRecord despues)
      : nombre_(std::move(nombre)),
        id_(id),
        antes_(std::move(antes)),
        despues_(std::move(despues)) {}
  void Redo(EditorDocument& d) override { d.SetObject(id_, despues_); }
  void Undo(EditorDocument& d) override { d.SetObject(id_, antes_); }
  std::string Name() const override { return nombre_; }

 private:
  std::string nombre_;
  ItemId id_;
  ObjectRecord antes_, despues_;
};

// Enemy entries made (placing one with its copies).
class AddEntriesStep : public EditStep {
 public:
  struct Item {
    ItemId Id;
    TEvento Registro;
    int Indice;
  };
  AddEntriesStep(std::string nombre, std::vector<Item> items)
      : nombre_(std::move(nombre)), items_(std::move(items)) {}
  void Redo(EditorDocument& d) override;
  void Undo(EditorDocument& d) override;
  std::string Name() const override { return nombre_; }

 private:
  std::string nombre_;
  std::vector<Item> items_;
};

class RemoveEntriesStep : public EditStep {
 public:
  RemoveEntriesStep(const EditorDocument& d, const std::vector<ItemId>& ids);
  void Redo(EditorDocument& d) override;
  void Undo(EditorDocument& d) override;
  std::string Name() const override { return "Delete enemy"; }

 private:
  std::vector<AddEntriesStep::Item> items_;
};

// Enemy entries from one state to another: a move, a field, a field spread over a group.
class ChangeEntriesStep : public EditStep {
 public:
  struct Item {
    ItemId Id;
    TEvento Antes, Despues;
  };
  ChangeEntriesStep(std::string nombre, std::vector<Item> items)
      : nombre_(std::move(nombre)), items_(std::move(items)) {}
  void Redo(EditorDocument& d) override;
  void Undo(EditorDocument& d) override;
  std::string Name() const override { return nombre_; }

 private:
  std::string nombre_;
  std::vector<Item> items_;
};

// Stage events made (a boss's scroll stop); undone, they go.
class AddEventsStep : public EditStep {
 public:
  using Item = AddEntriesStep::Item;
  AddEventsStep(std::string nombre, std::vector<Item> items)
      : nombre_(std::move(nombre)), items_(std::move(items)) {}
  void Redo(EditorDocument& d) override;
  void Undo(EditorDocument& d) override;
  std::string Name() const override { return nombre_; }

 private:
  std::string nombre_;
  std::vector<Item> items_;
};

// Several steps as one: applied in order, taken back in reverse. One user action that changes
// several kinds of item (a boss with its scroll stop) stays one undo.
class StepGroup : public EditStep {
 public:
  StepGroup(std::string nombre, std::vector<std::unique_ptr<EditStep>> pasos)
      : nombre_(std::move(nombre)), pasos_(std::move(pasos)) {}
  void Redo(EditorDocument& d) override;
  void Undo(EditorDocument& d) override;
  std::string Name() const override { return nombre_; }

 private:
  std::string nombre_;
  std::vector<std::unique_ptr<EditStep>> pasos_;
};

// Which of the stage's picture lists a picture step changes.
enum class PictureList { Map, Enemies };

// Pictures of one list and the sections of one working copy as they stand, so a command that
// changes them in place (a scan, a picture replaced) can be taken back.
struct PictureSet {
  // A picture's copy; null when the list does not hold it.
  std::map<std::string, std::shared_ptr<const Image>> Imagenes;
  // Every section of the working copy with its keys in order.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> Secciones;
};
// `nombres`: the pictures to keep; the working copy's sections are all kept.
PictureSet TakePictures(EditorDocument& d, PictureList lista,
                        const std::vector<std::string>& nombres, const std::string& copia);

// Pictures and working-copy keys from one state to the other: the sprites that show a picture take
// its new frame size, and a picture that goes takes its sprites' image along.
class PicturesStep : public EditStep {
 public:
  // Only what differs between the two states is kept.
  PicturesStep(std::string nombre, PictureList lista, std::string copia, PictureSet antes,
               PictureSet despues);
  void Redo(EditorDocument& d) override { Put(d, despues_); }
  void Undo(EditorDocument& d) override { Put(d, antes_); }
  std::string Name() const override { return nombre_; }

 private:
  void Put(EditorDocument& d, const PictureSet& estado) const;

  std::string nombre_;
  PictureList lista_;
  std::string copia_;
  PictureSet antes_, despues_;
  std::vector<std::string> borradasAntes_, borradasDespues_;  // sections one side does not have
};

// The whole stage displaced by (dx, dy); undone by the opposite displacement.
class DisplaceStep : public EditStep {
 public:
  DisplaceStep(int dx, int dy) : dx_(dx), dy_(dy) {}
  void Redo(EditorDocument& d) override { d.Displace(dx_, dy_); }
  void Undo(EditorDocument& d) override { d.Displace(-dx_, -dy_); }
  std::string Name() const override { return "Displace stage"; }

 private:
  int dx_, dy_;
};

// One value of the model set: the setter reaches the value from the document (by identity when
// it belongs to an item), never through a pointer kept in the step.
template <class T>
class ValueStep : public EditStep {
 public:
  using Setter = std::function<void(EditorDocument&, const T&)>;
  ValueStep(std::string nombre, Setter poner, T antes, T despues)
      : nombre_(std::move(nombre)),
        poner_(std::move(poner)),
        antes_(std::move(antes)),
        despues_(std::move(despues)) {}
  void Redo(EditorDocument& d) override { poner_(d, despues_); }
  void Undo(EditorDocument& d) override { poner_(d, antes_); }
  std::string Name() const override { return nombre_; }

 private:
  std::string nombre_;
  Setter poner_;
  T antes_, despues_;
};

}  // namespace vm
