#include "editor/UndoHistory.h"

namespace vm {

void UndoHistory::Push(std::unique_ptr<EditStep> paso) {
  if (guardado_ > static_cast<long long>(posicion_)) guardado_ = -1;  // it was in the dropped tail
  pasos_.resize(posicion_);
  pasos_.push_back(std::move(paso));
  ++posicion_;
  if (pasos_.size() > limite_) {
    pasos_.erase(pasos_.begin());
    --posicion_;
    guardado_ = guardado_ > 0 ? guardado_ - 1 : -1;
  }
}

bool UndoHistory::Undo(EditorDocument& documento) {
  if (!CanUndo()) return false;
  --posicion_;
  pasos_[posicion_]->Undo(documento);
  return true;
}

bool UndoHistory::Redo(EditorDocument& documento) {
  if (!CanRedo()) return false;
  pasos_[posicion_]->Redo(documento);
  ++posicion_;
  return true;
}

std::string UndoHistory::UndoName() const { return CanUndo() ? pasos_[posicion_ - 1]->Name() : ""; }

void UndoHistory::Clear() {
  pasos_.clear();
  posicion_ = 0;
  guardado_ = 0;
}

}  // namespace vm
