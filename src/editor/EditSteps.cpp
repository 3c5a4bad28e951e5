#include "editor/EditSteps.h"

#include <algorithm>

namespace vm {

void AddObjectsStep::Redo(EditorDocument& d) {
  for (const Item& item : items_) d.InsertObject(item.Id, item.Registro, item.Indice);
}

void AddObjectsStep::Undo(EditorDocument& d) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) d.RemoveObject(it->Id);
}

RemoveObjectsStep::RemoveObjectsStep(const EditorDocument& d, const std::vector<ItemId>& ids) {
  for (ItemId id : ids) {
    if (const TObjetoMapa* o = d.Object(id))
      items_.push_back({id, d.RecordOf(*o), d.ObjectIndex(id)});
  }
  // Put back lowest index first, so each lands where it was.
  std::sort(items_.begin(), items_.end(),
            [](const auto& a, const auto& b) { return a.Indice < b.Indice; });
}

void RemoveObjectsStep::Redo(EditorDocument& d) {
  for (const auto& item : items_) d.RemoveObject(item.Id);
}

void RemoveObjectsStep::Undo(EditorDocument& d) {
  for (const auto& item : items_) d.InsertObject(item.Id, item.Registro, item.Indice);
}

void AddEntriesStep::Redo(EditorDocument& d) {
  for (const Item& item : items_) d.InsertEntry(item.Id, item.Registro, item.Indice);
}

void AddEntriesStep::Undo(EditorDocument& d) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) d.RemoveEntry(it->Id);
}

RemoveEntriesStep::RemoveEntriesStep(const EditorDocument& d, const std::vector<ItemId>& ids) {
  for (ItemId id : ids) {
    if (const TEvento* e = d.Entry(id))
      items_.push_back({id, EditorDocument::RecordOf(*e), d.EntryIndex(id)});
  }
  std::sort(items_.begin(), items_.end(),
            [](const auto& a, const auto& b) { return a.Indice < b.Indice; });
}

void RemoveEntriesStep::Redo(EditorDocument& d) {
  for (const auto& item : items_) d.RemoveEntry(item.Id);
}

void RemoveEntriesStep::Undo(EditorDocument& d) {
  for (const auto& item : items_) d.InsertEntry(item.Id, item.Registro, item.Indice);
}

void ChangeEntriesStep::Redo(EditorDocument& d) {
  for (const Item& item : items_) d.SetEntry(item.Id, item.Despues);
}

void ChangeEntriesStep::Undo(EditorDocument& d) {
  for (const Item& item : items_) d.SetEntry(item.Id, item.Antes);
}

void AddEventsStep::Redo(EditorDocument& d) {
  for (const Item& item : items_) d.InsertEvent(item.Id, item.Registro, item.Indice);
}

void AddEventsStep::Undo(EditorDocument& d) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) d.RemoveEvent(it->Id);
}

void StepGroup::Redo(EditorDocument& d) {
  for (const auto& paso : pasos_) paso->Redo(d);
}

void StepGroup::Undo(EditorDocument& d) {
  for (auto it = pasos_.rbegin(); it != pasos_.rend(); ++it) (*it)->Undo(d);
}

}  // namespace vm
