// The open stage: saves that round-trip, undo of every kind of edit back to the saved bytes,
// identities that survive a delete and re-create, saves that fail whole, recovery copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EditorFixture.h"
#include "common/MasterKey.h"
#include "editor/EditSteps.h"
#include "editor/EditorDocument.h"
#include "editor/MouseEditing.h"
#include "editor/RecoveryStore.h"
#include "editor/StageCommands.h"
#include "editor/StageDataFields.h"
#include "editor/StageViewFrame.h"
#include "stage/EventConversion.h"
#include "stage/TSpriteEvento.h"

namespace vm {
namespace {

using test::AsMap;
using test::EditorStage;

ItemId PlaceObject(EditorDocument& doc, const std::string& imagen, double x, double y,
                   int columnas = 1, int filas = 1, std::int16_t plano = 0) {
  ObjectRecord r;
  r.Imagen = imagen;
  r.XMundo = x;
  r.YMundo = y;
  r.Columnas = columnas;
  r.Filas = filas;
  r.Plano = plano;
  const ItemId id = doc.NewItemId();
  doc.Apply(std::make_unique<AddObjectsStep>(
      "Place object",
      std::vector<AddObjectsStep::Item>{{id, r, static_cast<int>(doc.Mapa()->Objetos.size())}}));
  return id;
}

// An enemy placed with the mouse: press and release at one spot.
void PlaceEnemy(MouseEditing& raton, int x, int y, int instancias = 0,
                const std::string& clase = "N", int numero = 1) {
  raton.SetPage(PanelPage::Enemies);
  EnemyChoice c;
  c.Clase = clase;
  c.Numero = numero;
  c.Instancias = instancias;
  ASSERT_EQ(raton.StartPlacingEnemy(c), "");
  raton.Handle({true, false, false, static_cast<double>(x), static_cast<double>(y)});
  raton.Handle({false, false, false, static_cast<double>(x), static_cast<double>(y)});
}

// A stage with objects, entries and data, saved once.
class SavedStage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(doc.Open(stage.Id(), false), kFaseCorrecta);
    raton.Attach();
    PlaceObject(doc, "bloque.bmp", 0, 400, 10, 1);
    PlaceObject(doc, "piedra.bmp", 64, 300, 1, 2, 1);
    PlaceObject(doc, "bloque.bmp", 320, 368);
    PlaceEnemy(raton, 400, 300, 3);
    PlaceEnemy(raton, 900, 200, 0, "M", 1);
    raton.SetPage(PanelPage::LoadSave);
    WriteDataItem(*doc.Mapa(), DataItem::Author, "Tester");
    WriteDataItem(*doc.Mapa(), DataItem::Name, "Round trip");
    ASSERT_TRUE(doc.Save().Ok);
    guardado = AsMap(doc.FilesToSave());
  }

  EditorStage stage;
  EditorDocument doc{kVespermoorKind, stage.Carpeta(), EditorStage::Servicios()};
  MouseEditing raton{doc};
  std::map<std::string, std::string> guardado;
};

std::vector<std::string> ObjectLines(const EditorDocument& doc) {
  std::vector<std::string> lineas;
  for (const TObjetoMapa* o : doc.Mapa()->Objetos) {
    const ObjectRecord r = doc.RecordOf(*o);
    lineas.push_back(r.Imagen + " " + std::to_string(r.XMundo) + "," + std::to_string(r.YMundo) +
                     " " + std::to_string(r.Columnas) + "x" + std::to_string(r.Filas) + " p" +
                     std::to_string(r.Plano) + " z" + std::to_string(r.Z));
  }
  return lineas;
}

std::vector<std::string> EntryLines(const EditorDocument& doc) {
  std::vector<std::string> lineas;
  for (const auto& e : doc.Mapa()->Enemigos) {
    lineas.push_back(e->Clase + std::to_string(e->Numero) + e->Variante + " id" +
                     std::to_string(e->Id) + " at " + std::to_string(e->X) + "," +
                     std::to_string(e->Y) + " area " + std::to_string(e->PosXIni) + ".." +
                     std::to_string(e->PosXFin) + " group " + std::to_string(e->Grupo) +
                     (e->FinNivel ? " end" : ""));
  }
  return lineas;
}

TEST_F(SavedStage, OpenEditSaveOpenGivesTheSameModel) {
  const auto objetos = ObjectLines(doc);
  const auto entradas = EntryLines(doc);
  EditorDocument otra(kVespermoorKind, stage.Carpeta(), EditorStage::Servicios());
  ASSERT_EQ(otra.Open(stage.Id(), false), kFaseCorrecta);
  EXPECT_EQ(ObjectLines(otra), objetos);
  EXPECT_EQ(EntryLines(otra), entradas);
  EXPECT_EQ(otra.Mapa()->Autor, "Tester");
  EXPECT_EQ(otra.Mapa()->Nombre, "Round trip");
  EXPECT_EQ(otra.Mapa()->Enemigos.size(), 4u);
  EXPECT_TRUE(otra.Guardado());
  // Saving again without a change writes the same bytes.
  EXPECT_EQ(AsMap(otra.FilesToSave()), guardado);
}

TEST_F(SavedStage, EveryKindOfEditUndoesToTheSavedBytes) {
  const ItemId primero = doc.IdOf(doc.Mapa()->Objetos[0]);
  const ItemId entrada = doc.IdOf(doc.Mapa()->Enemigos[0].get());
  struct Caso {
    const char* nombre;
    std::function<void()> editar;
  };
  const Caso casos[] = {
      {"place object", [&] { PlaceObject(doc, "piedra.bmp", 500, 100, 3, 1); }},
      {"move object",
       [&] {
         ObjectRecord despues = doc.RecordOf(*doc.Object(primero));
         despues.XMundo += 48;
         doc.Apply(std::make_unique<ChangeObjectStep>("Move object", primero,
                                                      doc.RecordOf(*doc.Object(primero)), despues));
       }},
      {"delete object",
       [&] { doc.Apply(std::make_unique<RemoveObjectsStep>(doc, std::vector<ItemId>{primero})); }},
      {"place enemies", [&] { PlaceEnemy(raton, 1500, 250, 2); }},
      {"move enemy",
       [&] {
         TEvento despues = EditorDocument::RecordOf(*doc.Entry(entrada));
         despues.X += 100;
         doc.Apply(std::make_unique<ChangeEntriesStep>(
             "Move enemy", std::vector<ChangeEntriesStep::Item>{
                               {entrada, EditorDocument::RecordOf(*doc.Entry(entrada)), despues}}));
       }},
      {"delete enemy",
       [&] { doc.Apply(std::make_unique<RemoveEntriesStep>(doc, std::vector<ItemId>{entrada})); }},
      {"displace", [&] { doc.Apply(std::make_unique<DisplaceStep>(100, -20)); }},
      {"stage data",
       [&] {
         doc.Apply(std::make_unique<ValueStep<std::string>>(
             "Author", [](EditorDocument& d, const std::string& v) { d.Mapa()->Autor = v; },
             doc.Mapa()->Autor, "Someone else"));
       }},
      {"replace enemy picture",
       [&] {
         test::WritePicture(stage.Fase() + "Enemigos/rojo.bmp", 64, 32, QColor(200, 0, 0));
         const std::string copia = "Enemigos_temp.ini";
         PictureSet antes = TakePictures(doc, PictureList::Enemies, {"Enemy01A"}, copia);
         ASSERT_EQ(ReplaceEnemyPicture(*doc.Mapa(), "Enemy01A", stage.Fase() + "Enemigos/rojo.bmp",
                                       "rojo.bmp", true, doc.WorkingCopy(copia)),
                   "");
         doc.Apply(std::make_unique<PicturesStep>(
             "Replace enemy picture", PictureList::Enemies, copia, std::move(antes),
             TakePictures(doc, PictureList::Enemies, {"Enemy01A"}, copia)));
         // Two frames across with a one-pixel separator.
         EXPECT_EQ(doc.Entry(entrada)->Sprite->Width, 31);
       }},
      {"scan for pictures",
       [&] {
         test::WritePicture(stage.Fase() + "Graficos/nuevo.bmp", 48, 16, QColor(0, 90, 0));
         const std::string copia = "Graficos_temp.ini";
         PictureSet antes = TakePictures(doc, PictureList::Map, {}, copia);
         const auto nuevas = ScanNewPictures(*doc.Mapa(), doc.WorkingCopy(copia));
         ASSERT_EQ(nuevas, std::vector<std::string>{"nuevo.bmp"});
         doc.Apply(std::make_unique<PicturesStep>(
             "Scan for pictures", PictureList::Map, copia, std::move(antes),
             TakePictures(doc, PictureList::Map, nuevas, copia)));
       }},
  };
  // What the pictures are beyond the files: the entries' frame size and the stage's picture list.
  const auto vista = [&] {
    std::vector<int> v;
    for (const auto& e : doc.Mapa()->Enemigos) v.push_back(e->Sprite->Width);
    v.push_back(doc.Mapa()->ImagenesMapa.Count());
    return v;
  };
  const auto vistaGuardada = vista();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.editar();
    EXPECT_FALSE(doc.Guardado());
    const auto vistaEditada = vista();
    const auto editado = AsMap(doc.FilesToSave());
    EXPECT_NE(editado, guardado);
    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(doc.Guardado());
    EXPECT_EQ(AsMap(doc.FilesToSave()), guardado);
    EXPECT_EQ(vista(), vistaGuardada);
    ASSERT_TRUE(doc.Redo());
    EXPECT_FALSE(doc.Guardado());
    EXPECT_EQ(AsMap(doc.FilesToSave()), editado);
    EXPECT_EQ(vista(), vistaEditada);
    ASSERT_TRUE(doc.Undo());
  }
  // The file on disk was never touched by any of it.
  EXPECT_EQ(stage.Files(), guardado);
}

// A boss placed in an Orvanta stage stops the scroll before it until it is killed; the stop comes
// and goes with the boss in one step, and the save keeps it pointing at the boss's new number.
TEST(PlacedBoss, AnOrvantaBossBringsItsScrollStop) {
  struct Caso {
    const char* tipo;
    const char* clase;
    std::size_t paradas;
  };
  const Caso casos[] = {{kOrvantaKind, "M", 1}, {kOrvantaKind, "N", 0}, {kVespermoorKind, "M", 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.clase);
    EditorStage stage;
    EditorDocument doc{c.tipo, stage.Carpeta(), EditorStage::Servicios()};
    ASSERT_EQ(doc.Open(stage.Id(), false), kFaseCorrecta);
    MouseEditing raton{doc};
    raton.Attach();
    PlaceEnemy(raton, 300, 200);  // an ordinary enemy first, so the boss is not number 1
    PlaceEnemy(raton, 2000, 700, 0, c.clase, 1);
    const auto& eventos = doc.Mapa()->Eventos;
    ASSERT_EQ(eventos.size(), c.paradas);
    if (c.paradas == 0) continue;
    const TEvento& jefe = *doc.Mapa()->Enemigos.back();
    const TEvento& parada = *eventos[0];
    EXPECT_EQ(parada.Tipo, kEnemyKillEvent);
    EXPECT_EQ(parada.Id, jefe.Id);
    EXPECT_EQ(parada.PosXIni, std::max(jefe.PosXIni + 2, jefe.X + jefe.Sprite->Width - 620));
    EXPECT_EQ(parada.PosXFin, jefe.PosXFin);
    EXPECT_EQ(parada.PosYIni, jefe.PosYIni);
    EXPECT_EQ(parada.PosYFin, jefe.PosYFin);
    EXPECT_EQ(doc.History().UndoName(), "Place boss");

    // Saved, the entries are numbered afresh and the stop follows its boss.
    doc.Mapa()->Autor = "Ana";
    ASSERT_TRUE(doc.Save().Ok);
    EXPECT_EQ(eventos[0]->Id, doc.Mapa()->Enemigos.back()->Id);
    EditorDocument otra{c.tipo, stage.Carpeta(), EditorStage::Servicios()};
    ASSERT_EQ(otra.Open(stage.Id(), false), kFaseCorrecta);
    ASSERT_EQ(otra.Mapa()->Eventos.size(), 1u);
    EXPECT_EQ(otra.Mapa()->Eventos[0]->Tipo, kEnemyKillEvent);

    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(eventos.empty());
    EXPECT_EQ(doc.Mapa()->Enemigos.size(), 1u);
    ASSERT_TRUE(doc.Redo());
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos[0]->Id, doc.Mapa()->Enemigos.back()->Id);
  }
}

TEST_F(SavedStage, StepsFindAnObjectMadeAgainAfterItsDelete) {
  const ItemId id = doc.IdOf(doc.Mapa()->Objetos[1]);
  const ObjectRecord antes = doc.RecordOf(*doc.Object(id));
  ObjectRecord despues = antes;
  despues.YMundo -= 100;
  doc.Apply(std::make_unique<ChangeObjectStep>("Move object", id, antes, despues));
  doc.Apply(std::make_unique<RemoveObjectsStep>(doc, std::vector<ItemId>{id}));
  EXPECT_EQ(doc.Object(id), nullptr);
  doc.Undo();  // made again, at another address
  ASSERT_NE(doc.Object(id), nullptr);
  EXPECT_EQ(doc.ObjectIndex(id), 1);
  doc.Undo();  // the move finds it by its identity
  EXPECT_EQ(doc.Object(id)->YMundo, antes.YMundo);
  EXPECT_TRUE(doc.Guardado());
}

TEST_F(SavedStage, AFileThatCannotBeReplacedLeavesTheOldFilesWhole) {
  PlaceObject(doc, "piedra.bmp", 700, 100);
  namespace fs = std::filesystem;
  // Graficos.ini comes fifth of six: four renames have happened when it fails.
  const std::string graficos = stage.Fase() + "Graficos.ini";
  const std::string antes = test::TempFolder::Read(graficos);
  fs::remove(graficos);
  fs::create_directories(graficos + "/held");
  auto esperado = guardado;
  esperado["Graficos.ini"] = "(a folder)";

  const WriteOutcome resultado = doc.Save();
  EXPECT_FALSE(resultado.Ok);
  EXPECT_NE(resultado.Error.find("Graficos.ini"), std::string::npos) << resultado.Error;
  EXPECT_FALSE(doc.Guardado());
  EXPECT_EQ(stage.Files(), esperado);
  for (const auto& e : fs::directory_iterator(stage.Fase())) {
    const std::string nombre = e.path().filename().string();
    EXPECT_EQ(nombre.find(".saving"), std::string::npos) << nombre;
    EXPECT_EQ(nombre.find(".before-save"), std::string::npos) << nombre;
  }

  // Once the file can be replaced again, the same save goes through.
  fs::remove_all(graficos);
  std::ofstream(graficos, std::ios::binary) << antes;
  EXPECT_TRUE(doc.Save().Ok);
  EXPECT_TRUE(doc.Guardado());
  EXPECT_NE(stage.Files()["mapa.pmg"], guardado["mapa.pmg"]);
}

TEST_F(SavedStage, ATemporaryFileThatCannotBeWrittenChangesNothing) {
  PlaceObject(doc, "piedra.bmp", 700, 100);
  std::filesystem::create_directories(stage.Fase() + "Info.ini.saving/held");
  EXPECT_FALSE(doc.Save().Ok);
  EXPECT_EQ(stage.Files(), guardado);
  EXPECT_FALSE(std::filesystem::exists(stage.Fase() + "mapa.pmg.saving"));
}

TEST_F(SavedStage, DisplacingMovesEverythingAndTheExtent) {
  TMapa& m = *doc.Mapa();
  const double x0 = m.Objetos[0]->XMundo;
  const std::int32_t e0 = m.Enemigos[0]->X, a0 = m.Enemigos[0]->PosXIni;
  const std::int32_t ancho = m.AnchoMapa, jugador = m.JugadorX[1];
  doc.Apply(std::make_unique<DisplaceStep>(100, 0));
  EXPECT_EQ(m.Objetos[0]->XMundo, x0 + 100);
  EXPECT_EQ(m.Enemigos[0]->X, e0 + 100);
  EXPECT_EQ(m.Enemigos[0]->PosXIni, a0 + 100);
  EXPECT_EQ(m.Enemigos[0]->Sprite->X, e0 + 100);
  EXPECT_EQ(m.AnchoMapa, ancho + 100);
  EXPECT_EQ(m.JugadorX[1], jugador + 100);
}

TEST_F(SavedStage, ARecoveryCopyRestoresTheUnsavedChanges) {
  RecoveryStore copias(stage.Juego().Ruta("Recovery"));
  PlaceObject(doc, "piedra.bmp", 777, 55, 2, 2);
  doc.Apply(std::make_unique<DisplaceStep>(0, 10));
  const auto editado = ObjectLines(doc);
  const auto entradas = EntryLines(doc);
  ASSERT_TRUE(copias.Write(kVespermoorKind, stage.Id(), doc.FilesToSave(), 1));
  const auto enDisco = stage.Files();

  const auto copia = copias.Offer(kVespermoorKind, stage.Id(), stage.Fase());
  ASSERT_TRUE(copia);
  const std::string trabajo = stage.Juego().Ruta("Recovery/_restore");
  const std::string fase =
      RecoveryStore::LayOver(*copia, stage.Fase(), stage.Carpeta(), trabajo, stage.Id());
  ASSERT_FALSE(fase.empty());
  EditorDocument otra(kVespermoorKind, stage.Carpeta(), EditorStage::Servicios());
  ASSERT_EQ(otra.OpenFrom(stage.Id(), fase), kFaseCorrecta);
  EXPECT_EQ(ObjectLines(otra), editado);
  EXPECT_EQ(EntryLines(otra), entradas);
  EXPECT_FALSE(otra.Guardado());
  EXPECT_EQ(otra.Mapa()->Carpeta, stage.Fase());
  EXPECT_EQ(stage.Files(), enDisco);  // restoring writes nothing over the stage

  // Saving the restored stage writes into the stage's own folder.
  ASSERT_TRUE(otra.Save().Ok);
  EXPECT_NE(stage.Files()["mapa.pmg"], guardado["mapa.pmg"]);
}

TEST_F(SavedStage, RecoveryKeepsAFewCopiesAndOffersNoneOlderThanTheStage) {
  RecoveryStore copias(stage.Juego().Ruta("Recovery"), 3);
  for (int i = 1; i <= 5; ++i) copias.Write(kVespermoorKind, stage.Id(), doc.FilesToSave(), i);
  EXPECT_EQ(copias.Copies(kVespermoorKind, stage.Id()).size(), 3u);
  // A save after the copies makes them stale.
  const auto mas_tarde = std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5);
  std::filesystem::last_write_time(stage.Fase() + "mapa.pmg", mas_tarde);
  EXPECT_FALSE(copias.Offer(kVespermoorKind, stage.Id(), stage.Fase()));
  copias.Remove(kVespermoorKind, stage.Id());
  EXPECT_TRUE(copias.Copies(kVespermoorKind, stage.Id()).empty());
}

TEST_F(SavedStage, TheViewDrawsTheScreenLinesOfItsGameKind) {
  Surface superficie(720, 480);
  ViewOverlays capas;
  capas.Selected = Rect{10, 10, 20, 20};
  capas.SelectedColour = Rgb(0, 255, 0);
  DrawViewFrame(doc, superficie, 30, false, capas);
  EXPECT_EQ(superficie.GetPixel(639, 5), Rgb(255, 255, 0));
  EXPECT_EQ(superficie.GetPixel(719, 5), Rgb(255, 255, 0));
  EXPECT_EQ(superficie.GetPixel(5, 479), Rgb(255, 255, 0));
  EXPECT_EQ(superficie.GetPixel(319, 5), Rgb(255, 0, 0));
  EXPECT_EQ(superficie.GetPixel(5, 239), Rgb(255, 0, 0));
  EXPECT_EQ(superficie.GetPixel(10, 15), Rgb(0, 255, 0));
  // Orvanta's screens are only the wide ones.
  capas.HalfLines = false;
  DrawViewFrame(doc, superficie, 30, false, capas);
  EXPECT_NE(superficie.GetPixel(319, 5), Rgb(255, 0, 0));
  EXPECT_EQ(superficie.GetPixel(639, 5), Rgb(255, 255, 0));
}

TEST(StagePassword, TypedTextMatchesTheDigestOrTheMasterText) {
  const std::string almacenado = "5ebe2294ecd0e0f08eab7690d2a6ee69";  // "secret"
  EXPECT_TRUE(PasswordMatches("secret", almacenado, kDefaultEditorMasterKey));
  EXPECT_TRUE(PasswordMatches("  secret ", almacenado, kDefaultEditorMasterKey));
  EXPECT_FALSE(PasswordMatches("Secret", almacenado, kDefaultEditorMasterKey));
  EXPECT_FALSE(PasswordMatches("", almacenado, kDefaultEditorMasterKey));
}

TEST(StagePassword, AProtectedStageOpensOnlyWithItsPassword) {
  EditorStage stage;
  {
    EditorDocument doc(kVespermoorKind, stage.Carpeta(), EditorStage::Servicios());
    ASSERT_EQ(doc.Open(stage.Id(), false), kFaseCorrecta);
    WriteDataItem(*doc.Mapa(), DataItem::Password, "secret");
    ASSERT_TRUE(doc.Save().Ok);
  }
  EditorDocument doc(kVespermoorKind, stage.Carpeta(), EditorStage::Servicios());
  EXPECT_EQ(doc.Open(stage.Id(), false, [] { return std::nullopt; }), kFaseSinPassword);
  EXPECT_FALSE(doc.IsOpen());
  EXPECT_EQ(doc.Open(stage.Id(), false, [] { return std::string("wrong"); }), kFaseSinPassword);
  EXPECT_EQ(doc.Open(stage.Id(), false, [] { return std::string(" secret "); }), kFaseCorrecta);
  EXPECT_EQ(doc.Mapa()->Password, "secret");
  EXPECT_TRUE(doc.Mapa()->PasswordEnClaro);
}

}  // namespace
}  // namespace vm
