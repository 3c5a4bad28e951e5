#include "editor/EditSteps.h"

#include <algorithm>
#include <set>

#include "common/IniFile.h"
#include "stage/TSpriteEvento.h"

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

namespace {

ImageList& ListOf(EditorDocument& d, PictureList lista) {
  return lista == PictureList::Map ? d.Mapa()->ImagenesMapa : d.Mapa()->ImagenesEnemigos;
}

}  // namespace

PictureSet TakePictures(EditorDocument& d, PictureList lista,
                        const std::vector<std::string>& nombres, const std::string& copia) {
  PictureSet estado;
  if (!d.IsOpen()) return estado;
  ImageList& imagenes = ListOf(d, lista);
  for (const std::string& n : nombres) {
    std::shared_ptr<Image> foto;
    if (const Image* actual = imagenes.Find(n)) {
      foto = std::make_shared<Image>(n);
      foto->Assign(*actual);
    }
    estado.Imagenes[n] = std::move(foto);
  }
  const IniFile ini(d.WorkingCopy(copia));
  for (const std::string& seccion : ini.ReadSections()) {
    auto& claves = estado.Secciones[seccion];
    for (const std::string& clave : ini.ReadSection(seccion))
      claves.emplace_back(clave, ini.ReadString(seccion, clave, ""));
  }
  return estado;
}

PicturesStep::PicturesStep(std::string nombre, PictureList lista, std::string copia,
                           PictureSet antes, PictureSet despues)
    : nombre_(std::move(nombre)), lista_(lista), copia_(std::move(copia)) {
  for (auto& [n, foto] : despues.Imagenes) {
    antes_.Imagenes[n] = antes.Imagenes.count(n) ? antes.Imagenes[n] : nullptr;
    despues_.Imagenes[n] = foto;
  }
  std::set<std::string> secciones;
  for (const auto& [n, claves] : antes.Secciones) secciones.insert(n);
  for (const auto& [n, claves] : despues.Secciones) secciones.insert(n);
  for (const std::string& n : secciones) {
    const auto a = antes.Secciones.find(n);
    const auto b = despues.Secciones.find(n);
    if (a != antes.Secciones.end() && b != despues.Secciones.end() && a->second == b->second)
      continue;
    // A section missing on one side is erased when that side is put back.
    if (a != antes.Secciones.end()) {
      antes_.Secciones[n] = a->second;
    } else {
      borradasAntes_.push_back(n);
    }
    if (b != despues.Secciones.end()) {
      despues_.Secciones[n] = b->second;
    } else {
      borradasDespues_.push_back(n);
    }
  }
}

void PicturesStep::Put(EditorDocument& d, const PictureSet& estado) const {
  if (!d.IsOpen()) return;
  ImageList& imagenes = ListOf(d, lista_);
  TMapa& m = *d.Mapa();
  for (const auto& [n, foto] : estado.Imagenes) {
    Image* actual = imagenes.Find(n);
    if (!foto) {
      if (!actual) continue;
      // Nothing may keep showing a picture that leaves the list.
      for (const auto& e : m.Enemigos) {
        if (e->Sprite && e->Sprite->GetImage() == actual) e->Sprite->SetImage(nullptr);
      }
      for (TObjetoMapa* o : m.Objetos) {
        if (o->GetImage() == actual) o->SetImage(nullptr);
      }
      imagenes.Remove(imagenes.IndexOf(n));
      continue;
    }
    if (!actual) actual = &imagenes.Add(n);
    actual->Assign(*foto);
    actual->Restore();
    for (const auto& e : m.Enemigos) {
      if (e->Sprite && e->Sprite->GetImage() == actual) e->Sprite->SetImage(actual);
    }
  }
  IniFile ini(d.WorkingCopy(copia_));
  const auto& borradas = &estado == &antes_ ? borradasAntes_ : borradasDespues_;
  for (const std::string& n : borradas) ini.EraseSection(n);
  for (const auto& [n, claves] : estado.Secciones) {
    for (const std::string& clave : ini.ReadSection(n)) {
      const bool queda = std::any_of(claves.begin(), claves.end(),
                                     [&](const auto& c) { return c.first == clave; });
      if (!queda) ini.DeleteKey(n, clave);
    }
    for (const auto& [clave, valor] : claves) ini.WriteString(n, clave, valor);
  }
  ini.UpdateFile();
}

}  // namespace vm
