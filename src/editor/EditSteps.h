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
    ObjectRecord Record;
    int Index;
  };
  AddObjectsStep(std::string name, std::vector<Item> items)
      : name_(std::move(name)), items_(std::move(items)) {}
  void Redo(EditorDocument& d) override;
  void Undo(EditorDocument& d) override;
  std::string Name() const override { return name_; }

 private:
  std::string name_;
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
  ChangeObjectStep(std::string name, ItemId id, ObjectRecord before, ObjectRecord after)
      : name_(std::move(name)), id_(id), before_(std::move(before)), after_(std::move(after)) {}
  void Redo(EditorDocument& d) override { d.SetObject(id_, after_); }
  void Undo(EditorDocument& d) override { d.SetObject(id_, before_); }
  std::string Name() const override { return name_; }

 private:
  std::string name_;
  ItemId id_;
  ObjectRecord before_, after_;
};

// Enemy entries made (placing one with its copies).
class AddEntriesStep : public EditStep {
 public:
  struct Item {
    ItemId Id;
    TEvento Record;
    int Index;
  };
  AddEntriesStep(std::string name, std::vector<Item> items)
      : name_(std::move(name)), items_(std::move(items)) {}
  void Redo(EditorDocument& d) override;
  void Undo(EditorDocument& d) override;
  std::string Name() const override { return name_; }

 private:
  std::string name_;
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
    TEvento Before, After;
  };
  ChangeEntriesStep(std::string name, std::vector<Item> items)
      : name_(std::move(name)), items_(std::move(items)) {}
  void Redo(EditorDocument& d) override;
  void Undo(EditorDocument& d) override;
  std::string Name() const override { return name_; }

 private:
  std::string name_;
  std::vector<Item> items_;
};

// Stage events made (a boss's scroll stop); undone, they go.
class AddEventsStep : public EditStep {
 public:
  using Item = AddEntriesStep::Item;
  AddEventsStep(std::string name, std::vector<Item> items)
      : name_(std::move(name)), items_(std::move(items)) {}
  void Redo(EditorDocument& d) override;
  void Undo(EditorDocument& d) override;
  std::string Name() const override { return name_; }

 private:
  std::string name_;
  std::vector<Item> items_;
};

// Several steps as one: applied in order, taken back in reverse. One user action that changes
// several kinds of item (a boss with its scroll stop) stays one undo.
class StepGroup : public EditStep {
 public:
  StepGroup(std::string name, std::vector<std::unique_ptr<EditStep>> steps)
      : name_(std::move(name)), steps_(std::move(steps)) {}
  void Redo(EditorDocument& d) override;
  void Undo(EditorDocument& d) override;
  std::string Name() const override { return name_; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<EditStep>> steps_;
};

// Which of the stage's picture lists a picture step changes.
enum class PictureList { Map, Enemies };

// Pictures of one list and the sections of one working copy as they stand, so a command that
// changes them in place (a scan, a picture replaced) can be taken back.
struct PictureSet {
  // A picture's copy; null when the list does not hold it.
  std::map<std::string, std::shared_ptr<const Image>> Images;
  // Every section of the working copy with its keys in order.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> Sections;
};
// `names`: the pictures to keep; the working copy's sections are all kept.
PictureSet TakePictures(EditorDocument& d, PictureList list, const std::vector<std::string>& names,
                        const std::string& copy);

// Pictures and working-copy keys from one state to the other: the sprites that show a picture take
// its new frame size, and a picture that goes takes its sprites' image along.
class PicturesStep : public EditStep {
 public:
  // Only what differs between the two states is kept.
  PicturesStep(std::string name, PictureList list, std::string copy, PictureSet before,
               PictureSet after);
  void Redo(EditorDocument& d) override { Put(d, after_); }
  void Undo(EditorDocument& d) override { Put(d, before_); }
  std::string Name() const override { return name_; }

 private:
  void Put(EditorDocument& d, const PictureSet& state) const;

  std::string name_;
  PictureList list_;
  std::string copy_;
  PictureSet before_, after_;
  std::vector<std::string> droppedBefore_, droppedAfter_;  // sections one side does not have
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
  ValueStep(std::string name, Setter set, T before, T after)
      : name_(std::move(name)),
        set_(std::move(set)),
        before_(std::move(before)),
        after_(std::move(after)) {}
  void Redo(EditorDocument& d) override { set_(d, after_); }
  void Undo(EditorDocument& d) override { set_(d, before_); }
  std::string Name() const override { return name_; }

 private:
  std::string name_;
  Setter set_;
  T before_, after_;
};

}  // namespace vm
