/*
 * Implements the undo steps and the picture snapshots they use. Steps keep records and item ids,
 * and they reach the stage only through EditorDocument calls such as InsertObject, RemoveEntry or
 * SetEntry. Undo walks the items, or the grouped steps, in the reverse of Redo's order where the
 * order differs. TakePictures captures a picture list and a working copy's INI sections.
 * PicturesStep keeps the difference of two captures, and Put writes one side back into both the
 * list and the file.
 */
#include "editor/EditSteps.h"

#include <algorithm>
#include <set>

#include "common/IniFile.h"
#include "stage/TSpriteEvento.h"

namespace vm {

void AddObjectsStep::Redo(EditorDocument& d) {
  for (const Item& item : items_) d.InsertObject(item.Id, item.Record, item.Index);
}

void AddObjectsStep::Undo(EditorDocument& d) {
  // Removes by id, in the reverse of the order in which Redo inserted the objects.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) d.RemoveObject(it->Id);
}

RemoveObjectsStep::RemoveObjectsStep(const EditorDocument& d, const std::vector<ItemId>& ids) {
  for (ItemId id : ids) {
    // Ids with no object in the document are left out of the step.
    if (const TObjetoMapa* o = d.Object(id))
      items_.push_back({id, d.RecordOf(*o), d.ObjectIndex(id)});
  }
  // Put back lowest index first, so each lands where it was.
  std::sort(items_.begin(), items_.end(),
            [](const auto& a, const auto& b) { return a.Index < b.Index; });
}

void RemoveObjectsStep::Redo(EditorDocument& d) {
  for (const auto& item : items_) d.RemoveObject(item.Id);
}

// Example: removing the objects at indices 2 and 5 from seven leaves five; inserting at 2 gives
// six, then inserting at 5 gives seven, both back in place.
void RemoveObjectsStep::Undo(EditorDocument& d) {
  for (const auto& item : items_) d.InsertObject(item.Id, item.Record, item.Index);
}

void AddEntriesStep::Redo(EditorDocument& d) {
  for (const Item& item : items_) d.InsertEntry(item.Id, item.Record, item.Index);
}

void AddEntriesStep::Undo(EditorDocument& d) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) d.RemoveEntry(it->Id);
}

RemoveEntriesStep::RemoveEntriesStep(const EditorDocument& d, const std::vector<ItemId>& ids) {
  for (ItemId id : ids) {
    if (const TEvento* e = d.Entry(id))
      items_.push_back({id, EditorDocument::RecordOf(*e), d.EntryIndex(id)});
  }
  // Sorted for the same reason as the objects: Undo reinserts the lowest index first.
  std::sort(items_.begin(), items_.end(),
            [](const auto& a, const auto& b) { return a.Index < b.Index; });
}

void RemoveEntriesStep::Redo(EditorDocument& d) {
  for (const auto& item : items_) d.RemoveEntry(item.Id);
}

void RemoveEntriesStep::Undo(EditorDocument& d) {
  for (const auto& item : items_) d.InsertEntry(item.Id, item.Record, item.Index);
}

void ChangeEntriesStep::Redo(EditorDocument& d) {
  for (const Item& item : items_) d.SetEntry(item.Id, item.After);
}

void ChangeEntriesStep::Undo(EditorDocument& d) {
  for (const Item& item : items_) d.SetEntry(item.Id, item.Before);
}

void AddEventsStep::Redo(EditorDocument& d) {
  for (const Item& item : items_) d.InsertEvent(item.Id, item.Record, item.Index);
}

void AddEventsStep::Undo(EditorDocument& d) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) d.RemoveEvent(it->Id);
}

void StepGroup::Redo(EditorDocument& d) {
  for (const auto& step : steps_) step->Redo(d);
}

void StepGroup::Undo(EditorDocument& d) {
  // Reverse order, so a later step that builds on an earlier one is undone first.
  for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) (*it)->Undo(d);
}

namespace {

ImageList& ListOf(EditorDocument& d, PictureList list) {
  // Any value other than Map picks the enemy list; Mapa() is used directly, so a stage must be
  // open.
  return list == PictureList::Map ? d.Mapa()->ImagenesMapa : d.Mapa()->ImagenesEnemigos;
}

}  // namespace

PictureSet TakePictures(EditorDocument& d, PictureList list, const std::vector<std::string>& names,
                        const std::string& copy) {
  PictureSet state;
  // With no stage open, the set is empty.
  if (!d.IsOpen()) return state;
  ImageList& images = ListOf(d, list);
  for (const std::string& n : names) {
    std::shared_ptr<Image> snapshot;
    // A picture absent from the list is stored as null, so putting this state back removes it.
    if (const Image* current = images.Find(n)) {
      snapshot = std::make_shared<Image>(n);
      snapshot->Assign(*current);
    }
    state.Images[n] = std::move(snapshot);
  }
  // Every key of every section is read, not only the keys of the named pictures.
  const IniFile ini(d.WorkingCopy(copy));
  for (const std::string& section : ini.ReadSections()) {
    auto& keys = state.Sections[section];
    for (const std::string& key : ini.ReadSection(section))
      keys.emplace_back(key, ini.ReadString(section, key, ""));
  }
  return state;
}

PicturesStep::PicturesStep(std::string name, PictureList list, std::string copy, PictureSet before,
                           PictureSet after)
    : name_(std::move(name)), list_(list), copy_(std::move(copy)) {
  // Only the names in the after state are kept; a name absent before gets null, so Undo removes a
  // picture the command added.
  for (auto& [n, snapshot] : after.Images) {
    before_.Images[n] = before.Images.count(n) ? before.Images[n] : nullptr;
    after_.Images[n] = snapshot;
  }
  std::set<std::string> sections;
  for (const auto& [n, keys] : before.Sections) sections.insert(n);
  for (const auto& [n, keys] : after.Sections) sections.insert(n);
  for (const std::string& n : sections) {
    const auto a = before.Sections.find(n);
    const auto b = after.Sections.find(n);
    // Sections equal on both sides are left out, so Put never touches them.
    if (a != before.Sections.end() && b != after.Sections.end() && a->second == b->second) continue;
    // A section missing on one side is erased when that side is put back.
    if (a != before.Sections.end()) {
      before_.Sections[n] = a->second;
    } else {
      droppedBefore_.push_back(n);
    }
    if (b != after.Sections.end()) {
      after_.Sections[n] = b->second;
    } else {
      droppedAfter_.push_back(n);
    }
  }
}

void PicturesStep::Put(EditorDocument& d, const PictureSet& state) const {
  if (!d.IsOpen()) return;
  ImageList& images = ListOf(d, list_);
  TMapa& m = *d.Mapa();
  for (const auto& [n, snapshot] : state.Images) {
    Image* current = images.Find(n);
    if (!snapshot) {
      if (!current) continue;
      // Nothing may keep showing a picture that leaves the list.
      for (const auto& e : m.Enemigos) {
        if (e->Sprite && e->Sprite->GetImage() == current) e->Sprite->SetImage(nullptr);
      }
      for (TObjetoMapa* o : m.Objetos) {
        if (o->GetImage() == current) o->SetImage(nullptr);
      }
      images.Remove(images.IndexOf(n));
      continue;
    }
    // A missing picture is added under its name before the copy is assigned to it.
    if (!current) current = &images.Add(n);
    current->Assign(*snapshot);
    current->Restore();
    for (const auto& e : m.Enemigos) {
      if (e->Sprite && e->Sprite->GetImage() == current) e->Sprite->SetImage(current);
    }
  }
  IniFile ini(d.WorkingCopy(copy_));
  // Put is only called with before_ or after_, so the address picks the matching dropped list.
  const auto& dropped = &state == &before_ ? droppedBefore_ : droppedAfter_;
  for (const std::string& n : dropped) ini.EraseSection(n);
  for (const auto& [n, keys] : state.Sections) {
    for (const std::string& key : ini.ReadSection(n)) {
      const bool remaining =
          std::any_of(keys.begin(), keys.end(), [&](const auto& c) { return c.first == key; });
      // Keys absent from the stored state are deleted; writing the stored pairs then restores the
      // values.
      if (!remaining) ini.DeleteKey(n, key);
    }
    for (const auto& [key, value] : keys) ini.WriteString(n, key, value);
  }
  // The file is written once, after all sections are changed.
  ini.UpdateFile();
}

}  // namespace vm
