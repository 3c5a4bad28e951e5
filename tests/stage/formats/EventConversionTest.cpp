/*
 * Tests for three steps on stage events: renumbering enemies and the kill events that name them,
 * merging enemies and events into save order, and turning old Orvanta event kinds into current
 * ones. Old kinds often mark a start, later paired with an end marker that is then deleted.
 * Enemigo and Evento build bare TEvento values. Convertir feeds a list of Ev through
 * ConvertOrvantaEvents with an empty enemy list and reads back kind, Id, start and end, so each
 * case reads as before and after.
 */
#include "stage/EventConversion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vm {
namespace {

// An enemy entry is an event of kind 0 carrying a class and an Id.
std::unique_ptr<TEvento> Enemigo(const char* clase, std::int32_t id, std::int32_t posXIni = 0) {
  auto e = std::make_unique<TEvento>();
  e->Tipo = 0;
  e->Clase = clase;
  e->Id = id;
  e->PosXIni = posXIni;
  return e;
}

std::unique_ptr<TEvento> Evento(std::int16_t tipo, std::int32_t id, std::int32_t posXIni = 0,
                                std::int32_t extra = 0) {
  auto e = std::make_unique<TEvento>();
  e->Tipo = tipo;
  e->Id = id;
  e->PosXIni = posXIni;
  e->Extra = extra;
  return e;
}

std::vector<std::int32_t> Ids(const EventList& lista) {
  std::vector<std::int32_t> ids;
  for (const auto& e : lista) ids.push_back(e->Id);
  return ids;
}

// The M enemy sorts first and gets Id 1, while N goes from 2 to 2. Kill event 5 names no enemy and
// comes out as 50005.
TEST(EventConversion, RenumberingFollowsBossesThenEnemies) {
  EventList enemigos;
  enemigos.push_back(Enemigo("N", 2));
  enemigos.push_back(Enemigo("M", 9));
  EventList eventos;
  eventos.push_back(Evento(kEnemyKillEvent, 2));
  eventos.push_back(Evento(kEnemyKillEvent, 5));

  RenumberEnemies(enemigos, eventos);

  EXPECT_EQ(enemigos[0]->Clase, "M");
  EXPECT_EQ(Ids(enemigos), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Ids(eventos), (std::vector<std::int32_t>{2, 50005}));
}

// Order is M, then B, then N, with ties broken by old Id and then by list order. Kill events take
// the new Id of the first enemy with their old Id: 3 → 4, 7 → 1, 40 → 2. The unmatched 0 becomes
// 50000, and the kind-2 event keeps 7.
TEST(EventConversion, RenumberingOrdersByClassThenOldIdAndTouchesOnlyKillEvents) {
  EventList enemigos;
  enemigos.push_back(Enemigo("N", 3, 10));
  enemigos.push_back(Enemigo("B", 40));
  enemigos.push_back(Enemigo("N", 1));
  enemigos.push_back(Enemigo("N", 3, 20));  // same Id: stays after the first, names nothing
  enemigos.push_back(Enemigo("M", 7));
  EventList eventos;
  eventos.push_back(Evento(kEnemyKillEvent, 3));
  eventos.push_back(Evento(kEnemyKillEvent, 7));
  eventos.push_back(Evento(kEnemyKillEvent, 40));
  eventos.push_back(Evento(kEnemyKillEvent, 7));
  eventos.push_back(Evento(2, 7));  // other kinds hold no enemy Id
  eventos.push_back(Evento(kEnemyKillEvent, 0));

  RenumberEnemies(enemigos, eventos);

  std::vector<std::string> orden;
  for (const auto& e : enemigos) orden.push_back(e->Clase + std::to_string(e->PosXIni));
  EXPECT_EQ(orden, (std::vector<std::string>{"M0", "B0", "N0", "N10", "N20"}));
  EXPECT_EQ(Ids(enemigos), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Ids(eventos), (std::vector<std::int32_t>{4, 1, 2, 1, 7, 50000}));
}

// Entries sort by PosXIni. At 100, the event with Extra −1 comes first, then the enemy, then the
// event with Extra 0.
TEST(EventConversion, SavedListMergesEntriesAndEventsByPositionThenExtra) {
  EventList enemigos;
  enemigos.push_back(Enemigo("N", 1, 300));
  enemigos.push_back(Enemigo("N", 2, 100));
  EventList eventos;
  eventos.push_back(Evento(1, 3, 100));
  eventos.push_back(Evento(1, 4, 50));
  eventos.push_back(Evento(1, 5, 100, -1));

  const auto lista = EventsForSaving(enemigos, eventos);

  std::vector<const TEvento*> esperado = {eventos[1].get(), eventos[2].get(), enemigos[1].get(),
                                          eventos[0].get(), enemigos[0].get()};
  EXPECT_EQ(lista, esperado);
}

// An event as the conversion table writes it: kind, Id, start, end.
struct Ev {
  std::int16_t tipo;
  std::int32_t id;
  std::int32_t posXIni;
  std::int32_t posXFin;
  bool operator==(const Ev& o) const {
    return tipo == o.tipo && id == o.id && posXIni == o.posXIni && posXFin == o.posXFin;
  }
};

// Lets gtest print mismatched Ev values.
std::ostream& operator<<(std::ostream& os, const Ev& e) {
  return os << "{" << e.tipo << "," << e.id << "," << e.posXIni << "," << e.posXFin << "}";
}

// Stage width given to the conversion. It becomes the end of any run left open.
constexpr std::int32_t kAncho = 5000;

std::vector<Ev> Convertir(const std::vector<Ev>& viejos, OrvantaBackgrounds fondos = {}) {
  EventList enemigos;
  EventList eventos;
  for (const Ev& v : viejos) {
    auto e = Evento(v.tipo, v.id, v.posXIni);
    e->PosXFin = v.posXFin;
    eventos.push_back(std::move(e));
  }
  ConvertOrvantaEvents(enemigos, eventos, kAncho, fondos);
  std::vector<Ev> nuevos;
  for (const auto& e : eventos) nuevos.push_back({e->Tipo, e->Id, e->PosXIni, e->PosXFin});
  return nuevos;
}

// Each case traces one rule. In the first, kind 1 at 100 ends at the next kind 5 (300) and becomes
// kind 2, Id 1, its old Id 9 dropped. Kinds 9 and 10 end 640 past their start, for example 100 →
// 740. Kinds 12, 14 and 16 become music Ids 1, 3 and 5. A lone 19 or 20 becomes kind 7 or 8 from 0
// to its own PosXFin and drops its Id.
TEST(EventConversion, OrvantaEventsTakeTheCurrentKinds) {
  struct Caso {
    const char* que;
    std::vector<Ev> viejos;
    std::vector<Ev> nuevos;
  };
  const Caso casos[] = {
      {"start 1..4 pairs with the first kind+4 after it, which goes",
       {{1, 9, 100, 0}, {5, 0, 300, 0}, {4, 0, 400, 0}, {8, 0, 450, 0}},
       {{2, 1, 100, 300}, {2, 4, 400, 450}}},
      {"a start without its end runs to the stage's end",
       {{2, 0, 100, 0}, {5, 0, 300, 0}},
       {{2, 2, 100, kAncho}}},
      {"an end before its start, or left over, is deleted",
       {{6, 0, 50, 0}, {2, 0, 100, 0}, {6, 0, 200, 0}, {6, 0, 300, 0}, {7, 0, 400, 0}},
       {{2, 2, 100, 200}}},
      {"two starts share no end",
       {{1, 0, 100, 0}, {1, 0, 150, 0}, {5, 0, 300, 0}},
       {{2, 1, 100, 300}, {2, 1, 150, kAncho}}},
      {"the file order does not matter: events are sorted first",
       {{5, 0, 300, 0}, {3, 0, 100, 0}, {7, 0, 200, 0}, {1, 0, 50, 0}},
       {{2, 1, 50, 300}, {2, 3, 100, 200}}},
      {"9 and 10 span one screen and keep their Id",
       {{9, 4, 100, 0}, {10, 6, 200, 7}},
       {{3, 4, 100, 740}, {4, 6, 200, 840}}},
      {"11 runs to the next 11, which goes only when its Id is 1",
       {{11, 0, 100, 0}, {11, 1, 400, 0}, {11, 0, 500, 0}, {11, 0, 700, 0}, {11, 2, 900, 0}},
       {{5, 0, 100, 400}, {5, 0, 500, 700}, {5, 0, 700, 900}, {5, 2, 900, kAncho}}},
      {"12..16 are musics 1..5, each until the next music",
       {{12, 0, 0, 0}, {14, 0, 1000, 0}, {16, 0, 2000, 0}},
       {{1, 1, 0, 1000}, {1, 3, 1000, 2000}, {1, 5, 2000, kAncho}}},
      {"17 and 18 run to the first 19 and 20 after them, which go",
       {{17, 5, 100, 0}, {18, 5, 200, 0}, {20, 0, 600, 0}, {19, 0, 900, 0}, {19, 0, 950, 44}},
       {{7, 0, 100, 900}, {8, 0, 200, 600}, {7, 0, 0, 44}}},
      {"17 and 18 without an end run to the stage's end",
       {{17, 0, 100, 0}, {18, 0, 200, 0}},
       {{7, 0, 100, kAncho}, {8, 0, 200, kAncho}}},
      {"19 and 20 without a start begin at the stage's start",
       {{19, 3, 900, 950}, {20, 3, 1200, 1300}},
       {{7, 0, 0, 950}, {8, 0, 0, 1300}}},
      {"other kinds stay as they are",
       {{0, 8, 10, 20}, {21, 5, 100, 123}, {-1, 2, 200, 0}},
       {{0, 8, 10, 20}, {21, 5, 100, 123}, {-1, 2, 200, 0}}},
      // A converted 11 is a 5, a converted 17 or 19 a 7, a converted 18 or 20 an 8: a later
      // start of 1, 3 or 4 must not take them for its end marker.
      {"converted events are never found by a search",
       {{11, 0, 0, 0},
        {17, 0, 10, 0},
        {19, 0, 20, 30},
        {18, 0, 40, 0},
        {1, 0, 100, 0},
        {3, 0, 200, 0},
        {4, 0, 300, 0}},
       {{5, 0, 0, kAncho},
        {7, 0, 10, 20},
        {8, 0, 40, kAncho},
        {2, 1, 100, kAncho},
        {2, 3, 200, kAncho},
        {2, 4, 300, kAncho}}},
  };
  for (const auto& c : casos) EXPECT_EQ(Convertir(c.viejos), c.nuevos) << c.que;
}

// Stars add kind 7 and clouds kind 8, and ConMusica1 adds music Id 1 from 0. Each runs to kAncho
// unless an old end marker or a later music ends it first, as the 20 at 800 and the 13 at 2000 do.
TEST(EventConversion, OrvantaBackgroundsAndMusicBecomeEvents) {
  struct Caso {
    OrvantaBackgrounds fondos;
    std::vector<Ev> viejos;
    std::vector<Ev> nuevos;
  };
  const Caso casos[] = {
      {{true, true, true}, {}, {{7, 0, 0, kAncho}, {8, 0, 0, kAncho}, {1, 1, 0, kAncho}}},
      {{false, false, false}, {}, {}},
      {{false, true, false}, {{20, 0, 800, 0}}, {{8, 0, 0, 800}}},
      {{true, false, true},
       {{19, 0, 900, 0}, {13, 0, 2000, 0}},
       {{7, 0, 0, 900}, {1, 1, 0, 2000}, {1, 2, 2000, kAncho}}},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Convertir(c.viejos, c.fondos), c.nuevos)
        << c.fondos.Estrellas << c.fondos.Nubes << c.fondos.ConMusica1;
  }

  EventList enemigos;
  EventList eventos;
  ConvertOrvantaEvents(enemigos, eventos, kAncho, {true, false, false});
  ASSERT_EQ(eventos.size(), 1u);
  // The added background spans the vertical range 0 to 480.
  EXPECT_EQ(eventos[0]->PosYIni, 0);
  EXPECT_EQ(eventos[0]->PosYFin, 480);
}

// An entry whose PosXFin equals its start (100) gets Cantidad 1 and PosXFin 600. One ending
// elsewhere (400) gets Cantidad 1000 and keeps its end.
TEST(EventConversion, OrvantaEnemyEntriesGetTheirCount) {
  EventList enemigos;
  enemigos.push_back(Enemigo("N", 1, 100));
  enemigos.back()->PosXFin = 100;
  enemigos.push_back(Enemigo("N", 2, 100));
  enemigos.back()->PosXFin = 400;
  EventList eventos;

  ConvertOrvantaEvents(enemigos, eventos, kAncho, {});

  EXPECT_EQ(enemigos[0]->Cantidad, 1);
  EXPECT_EQ(enemigos[0]->PosXFin, 600);
  EXPECT_EQ(enemigos[1]->Cantidad, 1000);
  EXPECT_EQ(enemigos[1]->PosXFin, 400);
  EXPECT_TRUE(eventos.empty());
}

}  // namespace
}  // namespace vm
