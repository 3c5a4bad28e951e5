// The undo history of an open stage. Every change of the model is a step that can be applied and
// taken back; the history only orders the steps and remembers where the saved state is, so a
// page adds a kind of edit by writing a step, never by touching this class.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vm {

class EditorDocument;

class EditStep {
 public:
  virtual ~EditStep() = default;
  // Apply (the first time and on redo) and take back. A step names what it changes by the
  // document's stable identities, never by pointer, so it still finds an item that was deleted
  // and made again by other steps.
  virtual void Redo(EditorDocument& document) = 0;
  virtual void Undo(EditorDocument& document) = 0;
  // What the Edit menu calls it: "Place object", "Move enemy".
  virtual std::string Name() const = 0;
};

class UndoHistory {
 public:
  static constexpr std::size_t kDefaultLimit = 200;
  explicit UndoHistory(std::size_t limit = kDefaultLimit) : limit_(limit) {}

  // A step already applied joins the history; the steps that were undone are dropped. The oldest
  // step goes when the limit is passed.
  void Push(std::unique_ptr<EditStep> step);
  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ < steps_.size(); }
  // False when there was nothing to do.
  bool Undo(EditorDocument& document);
  bool Redo(EditorDocument& document);
  std::string UndoName() const;

  // The current state is what the stage files hold.
  void MarkSaved() { saved_ = static_cast<long long>(position_); }
  // The saved state can no longer be reached (a save failed half-way, a new stage).
  void ForgetSaved() { saved_ = -1; }
  bool AtSaved() const { return saved_ == static_cast<long long>(position_); }
  void Clear();
  std::size_t Size() const { return steps_.size(); }

 private:
  std::vector<std::unique_ptr<EditStep>> steps_;
  std::size_t position_ = 0;  // steps applied
  long long saved_ = 0;       // position of the saved state; -1 when gone
  std::size_t limit_;
};

}  // namespace vm
