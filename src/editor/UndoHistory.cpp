/*
 * Keeps steps_ up to position_ applied and the rest undone: Push drops the undone tail and trims
 * the oldest step past limit_, Undo and Redo move position_, and saved_ follows the saved position
 * through all of these.
 */
#include "editor/UndoHistory.h"

namespace vm {

void UndoHistory::Push(std::unique_ptr<EditStep> step) {
  if (saved_ > static_cast<long long>(position_)) saved_ = -1;  // it was in the dropped tail
  steps_.resize(position_);
  steps_.push_back(std::move(step));
  ++position_;
  if (steps_.size() > limit_) {
    steps_.erase(steps_.begin());
    --position_;
    // Trimming shifts every position down by one, so a saved position of 5 becomes 4 and one of 0
    // is lost.
    saved_ = saved_ > 0 ? saved_ - 1 : -1;
  }
}

bool UndoHistory::Undo(EditorDocument& document) {
  if (!CanUndo()) return false;
  --position_;
  steps_[position_]->Undo(document);
  return true;
}

bool UndoHistory::Redo(EditorDocument& document) {
  if (!CanRedo()) return false;
  steps_[position_]->Redo(document);
  ++position_;
  return true;
}

std::string UndoHistory::UndoName() const { return CanUndo() ? steps_[position_ - 1]->Name() : ""; }

void UndoHistory::Clear() {
  steps_.clear();
  position_ = 0;
  saved_ = 0;
}

}  // namespace vm
