#include "editor/EditorDocument.h"

#include "common/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "common/Folders.h"
#include "common/Geometry.h"
#include "common/Latin1.h"
#include "common/MasterKey.h"
#include "common/Md5.h"
#include "common/PathResolver.h"
#include "common/SortComparisons.h"
#include "stage/EnemyTables.h"
#include "stage/StageLoad.h"
#include "stage/TSpriteEvento.h"

namespace vm {
namespace {

// Enemy entries animate at this many frames per 8192 ms in the view.
constexpr double kEntryAnimSpeed = 25.0 / 8192.0;

}  // namespace

bool PasswordMatches(const std::string& tecleado, const std::string& almacenado,
                     const std::string& claveMaestra) {
  const std::string t = Recortar(tecleado);
  return MD5Hex(MD5Texto(t)) == Recortar(almacenado) || CoincideConClave(tecleado, claveMaestra);
}

EditorDocument::EditorDocument(std::string tipoJuego, std::string carpetaJuego,
                               StageServices servicios)
    : tipoJuego_(std::move(tipoJuego)),
      carpetaJuego_(std::move(carpetaJuego)),
      servicios_(std::move(servicios)) {
  if (!carpetaJuego_.empty() && carpetaJuego_.back() != '/') carpetaJuego_ += '/';
}

EditorDocument::~EditorDocument() { Close(); }

std::string EditorDocument::CarpetaFase() const { return carpetaJuego_ + "Mapas/" + id_ + "/"; }

std::string EditorDocument::WorkingCopy(const std::string& nombre) const {
  return CarpetaFase() + nombre;
}

std::uint16_t EditorDocument::Open(const std::string& id, bool nuevo, const PasswordAsk& pregunta,
                                   const std::string& claveMaestra) {
  Close();
  id_ = id;
  StageLoadOptions opciones;
  opciones.Kind = tipoJuego_;
  opciones.Mode = StageMode::Editor;
  opciones.SkipIntegrityCheck = nuevo;
  opciones.Folder = CarpetaFase();
  opciones.Services = servicios_;
  // A stage just made has no object map or events yet: only its folder is read.
  mapa_ = nuevo ? std::make_unique<TMapa>(motor_, tipoJuego_, true, true, CarpetaFase(), servicios_)
                : LoadStage(motor_, opciones);
  std::uint16_t estado = mapa_->Estado;
  if (estado == kFaseCorrecta && !Recortar(mapa_->Password).empty()) {
    const std::optional<std::string> tecleado =
        pregunta ? pregunta() : std::optional<std::string>();
    if (!tecleado || !PasswordMatches(*tecleado, mapa_->Password, claveMaestra)) {
      estado = kFaseSinPassword;
    } else {
      mapa_->Password = Recortar(*tecleado);
      mapa_->PasswordEnClaro = true;
    }
  }
  if (estado != kFaseCorrecta) {
    Close();
    return estado;
  }
  MakeWorkingCopies();
  AfterLoad();
  return kFaseCorrecta;
}

std::uint16_t EditorDocument::OpenFrom(const std::string& id, const std::string& carpetaArchivos) {
  Close();
  id_ = id;
  StageLoadOptions opciones;
  opciones.Kind = tipoJuego_;
  opciones.Mode = StageMode::Editor;
  opciones.SkipIntegrityCheck = true;
  opciones.Folder = carpetaArchivos;
  opciones.Services = servicios_;
  opciones.Services.CreateMissingFolders = false;
  mapa_ = LoadStage(motor_, opciones);
  if (mapa_->Estado != kFaseCorrecta) {
    const std::uint16_t estado = mapa_->Estado;
    Close();
    return estado;
  }
  // From here on the stage lives in its own folder; its working copies come from the copy.
  mapa_->Carpeta = CarpetaFase();
  for (const auto& par : kWorkingCopies) {
    std::error_code error;
    std::filesystem::copy_file(ResolvePath(IncluirBarra(carpetaArchivos), par[0]),
                               WorkingCopy(par[1]),
                               std::filesystem::copy_options::overwrite_existing, error);
  }
  AfterLoad();
  historia_.ForgetSaved();
  return kFaseCorrecta;
}

void EditorDocument::AfterLoad() {
  std::stable_sort(
      mapa_->Objetos.begin(), mapa_->Objetos.end(),
      [](const TObjetoMapa* a, const TObjetoMapa* b) { return CompararZ(*a, *b) < 0; });
  std::stable_sort(mapa_->Enemigos.begin(), mapa_->Enemigos.end(),
                   [](const auto& a, const auto& b) { return CompararEventos(*a, *b) < 0; });
  for (TObjetoMapa* objeto : mapa_->Objetos) objetos_[NewItemId()] = objeto;
  for (const auto& entrada : mapa_->Enemigos) {
    entradas_[NewItemId()] = entrada.get();
    MakeEntrySprite(*entrada);
  }
  for (const auto& evento : mapa_->Eventos) eventos_[NewItemId()] = evento.get();
  SiguienteId = mapa_->MaxId;
  SiguienteGrupo = mapa_->MaxGrupo;
  PlaceMarkers();
  historia_.Clear();
  cambiadoFuera_ = false;
  UltimaEdicion = 0;
  ++revision_;
}

void EditorDocument::Close() {
  if (!mapa_) return;
  DeleteWorkingCopies();
  for (Sprite* m : marcadores_) m->MarkDead();
  marcadores_.clear();
  objetos_.clear();
  entradas_.clear();
  eventos_.clear();
  mapa_.reset();
  motor_.RemoveDead();
  motor_.Clear();
  historia_.Clear();
  cambiadoFuera_ = false;
  ++revision_;
}

void EditorDocument::MakeWorkingCopies() {
  for (const auto& par : kWorkingCopies) {
    std::error_code error;
    std::filesystem::remove(WorkingCopy(par[1]), error);
    const auto origen = FindPath(CarpetaFase(), par[0]);
    if (origen) std::filesystem::copy_file(*origen, WorkingCopy(par[1]), error);
  }
}

void EditorDocument::DeleteWorkingCopies() {
  for (const auto& par : kWorkingCopies) std::remove(WorkingCopy(par[1]).c_str());
}

void EditorDocument::SetMarkerImages(const ImageList* marcas) {
  marcas_ = marcas;
  PlaceMarkers();
}

void EditorDocument::PlaceMarkers() {
  for (Sprite* m : marcadores_) m->MarkDead();
  marcadores_.clear();
  motor_.RemoveDead();
  if (!mapa_ || !marcas_) return;
  const bool vespermoor = tipoJuego_ != kOrvantaKind;
  for (std::size_t n = 1; n <= 8; ++n) {
    const Image* imagen = marcas_->Find("Jugador" + std::to_string(n));
    auto& marca = motor_.Crear<ImageSprite>();
    marca.Z = 10;
    marca.SetImage(imagen);
    if (imagen) {
      // The game's player sheet walks over its first eight frames; a left start shows the
      // mirrored half.
      marca.AnimCount = vespermoor ? std::min(8, imagen->PatternCount()) : imagen->PatternCount();
      marca.AnimStart = mapa_->JugadorDerecha[n] ? 0 : imagen->PatternCount() / 2;
      marca.AnimSpeed = 1.0 / 128.0;
      marca.AnimLooped = true;
    }
    if (vespermoor) {
      marca.X = mapa_->JugadorX[n];
      marca.Y = mapa_->JugadorY[n] - marca.Height;
    } else {
      marca.X = mapa_->JugadorX[n] + mapa_->XOrigen;
      marca.Y = mapa_->JugadorY[n] + mapa_->YOrigen;
    }
    marcadores_.push_back(&marca);
  }
}

Sprite* EditorDocument::Marker(int n) const {
  return n >= 1 && n <= static_cast<int>(marcadores_.size()) ? marcadores_[n - 1] : nullptr;
}

void EditorDocument::Apply(std::unique_ptr<EditStep> paso) {
  if (!mapa_) return;
  paso->Redo(*this);
  historia_.Push(std::move(paso));
  ++revision_;
}

bool EditorDocument::Undo() {
  const bool hecho = mapa_ && historia_.Undo(*this);
  if (hecho) ++revision_;
  return hecho;
}

bool EditorDocument::Redo() {
  const bool hecho = mapa_ && historia_.Redo(*this);
  if (hecho) ++revision_;
  return hecho;
}

std::vector<TMapa::SavedFile> EditorDocument::FilesToSave() {
  if (!mapa_) return {};
  TMapa::SaveSources fuentes;
  fuentes.Config = WorkingCopy("Config_temp.ini");
  fuentes.Enemigos = WorkingCopy("Enemigos_temp.ini");
  fuentes.Graficos = WorkingCopy("Graficos_temp.ini");
  auto ficheros = mapa_->ContenidoAGuardar(fuentes);
  // The save renumbered the entries in their class order; the list shows them by position.
  std::stable_sort(mapa_->Enemigos.begin(), mapa_->Enemigos.end(),
                   [](const auto& a, const auto& b) { return CompararEventos(*a, *b) < 0; });
  return ficheros;
}

WriteOutcome EditorDocument::Save() {
  if (!mapa_) return {false, "First you has to load a stage."};
  WriteOutcome resultado = WriteStageFiles(CarpetaFase(), FilesToSave());
  if (resultado.Ok) {
    mapa_->FechaActualizacion = mapa_->Today();  // as the save stamped it
    historia_.MarkSaved();
    cambiadoFuera_ = false;
    UltimaEdicion = 0;
    ++revision_;
  }
  return resultado;
}

TObjetoMapa* EditorDocument::Object(ItemId id) const {
  const auto it = objetos_.find(id);
  return it == objetos_.end() ? nullptr : it->second;
}

ItemId EditorDocument::IdOf(const TObjetoMapa* objeto) const {
  for (const auto& [id, o] : objetos_) {
    if (o == objeto) return id;
  }
  return 0;
}

TEvento* EditorDocument::Entry(ItemId id) const {
  const auto it = entradas_.find(id);
  return it == entradas_.end() ? nullptr : it->second;
}

TEvento* EditorDocument::Event(ItemId id) const {
  const auto it = eventos_.find(id);
  return it == eventos_.end() ? nullptr : it->second;
}

ItemId EditorDocument::IdOf(const TEvento* entradaOEvento) const {
  for (const auto* mapa : {&entradas_, &eventos_}) {
    for (const auto& [id, e] : *mapa) {
      if (e == entradaOEvento) return id;
    }
  }
  return 0;
}

int EditorDocument::ObjectIndex(ItemId id) const {
  const TObjetoMapa* objeto = Object(id);
  if (!objeto || !mapa_) return -1;
  const auto it = std::find(mapa_->Objetos.begin(), mapa_->Objetos.end(), objeto);
  return it == mapa_->Objetos.end() ? -1 : static_cast<int>(it - mapa_->Objetos.begin());
}

int EditorDocument::EntryIndex(ItemId id) const {
  const TEvento* entrada = Entry(id);
  if (!entrada || !mapa_) return -1;
  for (std::size_t i = 0; i < mapa_->Enemigos.size(); ++i) {
    if (mapa_->Enemigos[i].get() == entrada) return static_cast<int>(i);
  }
  return -1;
}

ObjectRecord EditorDocument::RecordOf(const TObjetoMapa& o) const {
  ObjectRecord r;
  r.Imagen = o.Imagen;
  r.XMundo = o.XMundo;
  r.YMundo = o.YMundo;
  r.Plano = o.Plano;
  r.Z = o.Z;
  r.Columnas = o.Columnas;
  r.Filas = o.Filas;
  r.Tipo = o.Tipo;
  r.VelocidadAnim = o.VelocidadAnim;
  r.Alpha = o.Alpha;
  r.TipoDraw = o.TipoDraw;
  return r;
}

bool EditorDocument::InsertObject(ItemId id, const ObjectRecord& r, int indice) {
  if (!mapa_) return false;
  const Image* imagen = mapa_->ImagenesMapa.Find(r.Imagen);
  if (!imagen) return false;
  TObjetoMapa& o = motor_.Crear<TObjetoMapa>(mapa_.get());
  o.SetImage(imagen);
  o.AnimCount = imagen->PatternCount();
  o.AnimLooped = o.AnimCount > 1;
  objetos_[id] = &o;
  auto& lista = mapa_->Objetos;
  lista.insert(lista.begin() + std::clamp<int>(indice, 0, static_cast<int>(lista.size())), &o);
  SetObject(id, r);
  mapa_->ObjetosCambiados();
  return true;
}

void EditorDocument::SetObject(ItemId id, const ObjectRecord& r) {
  TObjetoMapa* o = Object(id);
  if (!o) return;
  if (o->Imagen != r.Imagen) {
    if (const Image* imagen = mapa_->ImagenesMapa.Find(r.Imagen)) {
      o->SetImage(imagen);
      o->AnimCount = imagen->PatternCount();
      o->AnimLooped = o->AnimCount > 1;
    }
  }
  o->Imagen = r.Imagen;
  o->XMundo = r.XMundo;
  o->YMundo = r.YMundo;
  o->Plano = r.Plano;
  o->Z = r.Z;
  o->Columnas = r.Columnas;
  o->Filas = r.Filas;
  o->Tipo = r.Tipo;
  o->VelocidadAnim = r.VelocidadAnim;
  o->AnimSpeed = r.VelocidadAnim / 8192.0;
  o->Alpha = r.Alpha;
  o->TipoDraw = r.TipoDraw;
  if (const Image* imagen = o->GetImage()) {
    o->Width = TiledLength(r.Columnas, imagen->PatternWidth());
    o->Height = TiledLength(r.Filas, imagen->PatternHeight());
  }
  o->Visible = true;
  o->ActualizarPantalla();
  GrowExtent(o->XMundo + o->Width, o->YMundo + o->Height);
}

void EditorDocument::RemoveObject(ItemId id) {
  TObjetoMapa* o = Object(id);
  if (!o) return;
  objetos_.erase(id);
  // Its destructor takes it out of the stage's lists.
  o->MarkDead();
  motor_.RemoveDead();
}

TEvento EditorDocument::RecordOf(const TEvento& entrada) {
  TEvento r = entrada;
  r.Sprite = nullptr;
  return r;
}

void EditorDocument::MakeEntrySprite(TEvento& entrada) {
  mapa_->PrepararGraficosEnemigo(entrada.Clase, entrada.Numero, entrada.Variante);
  if (entrada.NombreImagen.empty())
    entrada.NombreImagen = ClassPictureName(entrada.Clase, entrada.Numero) + entrada.Variante;
  auto& sprite = motor_.Crear<TSpriteEvento>();
  const Image* imagen = mapa_->ImagenesEnemigos.Find(entrada.NombreImagen);
  sprite.SetImage(imagen);
  if (imagen) {
    sprite.AnimCount = imagen->PatternCount();
    sprite.AnimLooped = true;
    sprite.AnimSpeed = kEntryAnimSpeed;
  }
  sprite.X = entrada.X;
  sprite.Y = entrada.Y;
  sprite.Z = entrada.Z;
  LinkEntrySprite(entrada, sprite);
}

void EditorDocument::InsertEntry(ItemId id, const TEvento& registro, int indice) {
  if (!mapa_) return;
  auto entrada = std::make_unique<TEvento>(RecordOf(registro));
  TEvento& e = *entrada;
  auto& lista = mapa_->Enemigos;
  lista.insert(lista.begin() + std::clamp<int>(indice, 0, static_cast<int>(lista.size())),
               std::move(entrada));
  entradas_[id] = &e;
  MakeEntrySprite(e);
  if (e.Sprite) GrowExtent(e.X + e.Sprite->Width, e.Y + e.Sprite->Height);
}

void EditorDocument::SetEntry(ItemId id, const TEvento& registro) {
  TEvento* e = Entry(id);
  if (!e) return;
  TSpriteEvento* sprite = e->Sprite;
  const bool otraImagen = e->NombreImagen != registro.NombreImagen;
  *e = RecordOf(registro);
  e->Sprite = sprite;
  if (otraImagen || !sprite) {
    UnlinkEntrySprite(*e);
    motor_.RemoveDead();
    MakeEntrySprite(*e);
  }
  e->Sprite->X = e->X;
  e->Sprite->Y = e->Y;
  e->Sprite->Z = e->Z;
  e->Sprite->Visible = true;
  GrowExtent(e->X + e->Sprite->Width, e->Y + e->Sprite->Height);
}

void EditorDocument::RemoveEntry(ItemId id) {
  TEvento* e = Entry(id);
  if (!e) return;
  entradas_.erase(id);
  UnlinkEntrySprite(*e);
  std::erase_if(mapa_->Enemigos, [e](const auto& p) { return p.get() == e; });
  motor_.RemoveDead();
}

void EditorDocument::InsertEvent(ItemId id, const TEvento& registro, int indice) {
  if (!mapa_) return;
  auto evento = std::make_unique<TEvento>(RecordOf(registro));
  eventos_[id] = evento.get();
  auto& lista = mapa_->Eventos;
  lista.insert(lista.begin() + std::clamp<int>(indice, 0, static_cast<int>(lista.size())),
               std::move(evento));
}

void EditorDocument::RemoveEvent(ItemId id) {
  TEvento* e = Event(id);
  if (!e) return;
  eventos_.erase(id);
  std::erase_if(mapa_->Eventos, [e](const auto& p) { return p.get() == e; });
}

void EditorDocument::GrowExtent(double derecha, double abajo) {
  if (!mapa_) return;
  mapa_->AnchoMapa = GrownExtent(mapa_->AnchoMapa, derecha);
  mapa_->AltoMapa = GrownExtent(mapa_->AltoMapa, abajo);
}

void EditorDocument::Displace(int dx, int dy) {
  if (!mapa_) return;
  TMapa& m = *mapa_;
  for (TObjetoMapa* o : m.Objetos) {
    o->XMundo += dx;
    o->YMundo += dy;
    o->ActualizarPantalla();
  }
  for (const auto& e : m.Enemigos) {
    e->X += dx;
    e->PosXIni += dx;
    e->PosXFin += dx;
    e->Y += dy;
    e->PosYIni += dy;
    e->PosYFin += dy;
    if (e->Sprite) {
      e->Sprite->X = e->X;
      e->Sprite->Y = e->Y;
    }
  }
  for (const auto& ev : m.Eventos) {
    ev->PosXIni += dx;
    ev->PosXFin += dx;
    ev->PosYIni += dy;
    ev->PosYFin += dy;
  }
  // An Orvanta start is relative to the origin, which moves below.
  if (tipoJuego_ != kOrvantaKind) {
    for (std::size_t n = 1; n <= 8; ++n) {
      m.JugadorX[n] += dx;
      m.JugadorY[n] += dy;
    }
  }
  for (int n = 1; n <= m.NumFondos; ++n) {
    m.Fondos[static_cast<std::size_t>(n)].X += dx;
    m.Fondos[static_cast<std::size_t>(n)].Y += dy;
    if (TFondo* capa = m.SpritesFondo[static_cast<std::size_t>(n)]) {
      capa->X += dx;
      capa->Y += dy;
      capa->DesplX += dx;
      capa->DesplY += dy;
    }
  }
  m.AnchoMapa += dx;
  m.AltoMapa += dy;
  m.XOrigen += dx;
  m.YOrigen += dy;
  PlaceMarkers();
}

}  // namespace vm
