// Stage events: the area each kind acts in, the widening of narrow events, the scroll stops and
// locks with their limits, background fades and music areas.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "JuegoFixture.h"
#include "stage/TFondo.h"

namespace vm::test {
namespace {

// Loads every music and writes down what the sound manager asks of it.
class MixerAnotador final : public MixerMudo {
 public:
  // The recorded calls go into the test's own vector, held by reference rather than copied, so the
  // test can read them after the sound manager has taken ownership of this mixer.
  explicit MixerAnotador(std::vector<std::string>& llamadas) : llamadas_(llamadas) {}
  bool Abrir() override { return true; }
  // Each path is appended to a deque and the address of its element becomes the music handle.
  // push_back on a deque never moves existing elements, so handles given out earlier still point
  // at their paths when later musics load.
  MixerMusica CargarMusica(const std::string& ruta) override {
    rutas_.push_back(ruta);
    return &rutas_.back();
  }
  // Records the path behind the handle, then "bucle" or "una" from the loop flag, then the fade in
  // ms, giving entries such as "tocar dos una 500". It also marks a music as playing for later
  // fades.
  void TocarMusica(MixerMusica musica, bool bucle, int fundido) override {
    sonando_ = true;
    llamadas_.push_back("tocar " + *static_cast<std::string*>(musica) +
                        (bucle ? " bucle " : " una ") + std::to_string(fundido));
  }
  void PararMusica() override {
    sonando_ = false;
    llamadas_.push_back("parar");
  }
  // Records the fade time. Returns whether a music is playing, as last set by TocarMusica or
  // PararMusica.
  bool FundirMusica(int fundido) override {
    llamadas_.push_back("fundir " + std::to_string(fundido));
    return sonando_;
  }

 private:
  std::vector<std::string>& llamadas_;
  std::deque<std::string> rutas_;
  bool sonando_ = false;
};

constexpr int kAncho = 640;  // the view's width in these tests

// Builds a game whose sound goes through the recording mixer and loads the "Basico" stage. The
// stage is then stripped of its events and resized to 8000 x 600, and the view is put at the
// stage's origin.
class EventosFaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    juego = &f.Crear();
    // The expected areas and limits below are all worked out from a 640 px view, so a different
    // surface would invalidate every case.
    ASSERT_EQ(juego->Superficie.Width(), kAncho);
    juego->Sonido = std::make_unique<TSonido>(std::make_unique<MixerAnotador>(llamadas));
    juego->MapaActual =
        std::make_unique<TMapa>(juego->Motor, kTipoVespermoor, false, false, f.Fase("Basico"));
    ASSERT_EQ(juego->MapaActual->Estado, kFaseCorrecta);
    mapa = juego->MapaActual.get();
    // Only the events a test adds should act, so the stage's own events are dropped.
    mapa->Eventos.clear();
    mapa->AnchoMapa = 8000;
    mapa->AltoMapa = 600;
    Vista(0, 0);
  }
  // The stage goes before the game's sprites do: its layers and objects live in the engine.
  void TearDown() override {
    juego->QuitarMuertos();
    juego->MapaActual.reset();
  }

  // The y span defaults to the stage's full 600 px height. The returned reference is to the heap
  // object behind the stored unique_ptr, so it stays valid as more events are pushed, until the
  // list is cleared.
  TEvento& Evento(int tipo, int valor, int xIni, int xFin, int yIni = 0, int yFin = 600) {
    auto evento = std::make_unique<TEvento>();
    evento->Tipo = static_cast<std::int16_t>(tipo);
    evento->Id = valor;
    evento->PosXIni = xIni;
    evento->PosXFin = xFin;
    evento->PosYIni = yIni;
    evento->PosYFin = yFin;
    mapa->Eventos.push_back(std::move(evento));
    return *mapa->Eventos.back();
  }
  // The view's top-left corner at (x, y) of the stage.
  void Vista(double x, double y) {
    // The engine's offset is the negative of the view's corner: Vista(2000, 0) sets X to -2000.
    juego->Motor.X = -x;
    juego->Motor.Y = -y;
  }
  // Hands back the calls recorded so far and empties the list, so each check sees only the calls
  // since the previous one.
  std::vector<std::string> Llamadas() { return std::exchange(llamadas, {}); }

  JuegoFixture f;
  Juego* juego = nullptr;
  TMapa* mapa = nullptr;
  std::vector<std::string> llamadas;
};

// Every tick resets the lock and the limits to the whole stage (0 to 8000 by 0 to 600) before
// applying events. With no events, all four limits end up there.
TEST_F(EventosFaseTest, LimitsStartFromTheWholeStageEveryTick) {
  juego->ScrollBloqueado = true;
  juego->LimiteIzquierdo = 50;
  juego->LimiteDerecho = 60;
  juego->LimiteSuperior = 70;
  juego->LimiteInferior = 80;
  juego->AplicarEventosFase(16);
  EXPECT_FALSE(juego->ScrollBloqueado);
  EXPECT_EQ(juego->LimiteIzquierdo, 0);
  EXPECT_EQ(juego->LimiteDerecho, 8000);
  EXPECT_EQ(juego->LimiteSuperior, 0);
  EXPECT_EQ(juego->LimiteInferior, 600);
}

// A left lock (kind 7) shows a + 8 and a right lock (kind 5) b - 8; with no local player both
// apply wherever the view is in their area.
TEST_F(EventosFaseTest, NarrowEventsWidenToTheViewRoundingHalfToEven) {
  struct Caso {
    int xIni, xFin;
    int a, b;
  };
  // Traced in the table, the widened span runs one past the margin on each side. For 2000-2100 the
  // margin is 270, so a = 2000 - 271 = 1729 and b = 2100 + 271 = 2371.
  const Caso casos[] = {
      {2000, 2100, 1729, 2371},  // (640 - 100) / 2 = 270
      {2000, 2101, 1729, 2372},  // 269.5 rounds to 270
      {2000, 2103, 1731, 2372},  // 268.5 rounds to 268
      {2000, 2639, 1999, 2640},  // 0.5 rounds to 0
      {2000, 2640, 2000, 2640},  // as wide as the view: kept
      {2000, 3000, 2000, 3000},
  };
  for (const Caso& c : casos) {
    mapa->Eventos.clear();
    Evento(7, 0, c.xIni, c.xFin);
    Evento(5, 0, c.xIni, c.xFin);
    // Kinds 5 and 7 act from one view width before their start, so a view corner at a - 640 is the
    // first position inside the widened area.
    Vista(c.a - kAncho, 0);
    juego->AplicarEventosFase(16);
    EXPECT_TRUE(juego->ScrollBloqueado) << c.xIni << "-" << c.xFin;
    EXPECT_EQ(juego->LimiteIzquierdo, c.a + 8) << c.xIni << "-" << c.xFin;
    EXPECT_EQ(juego->LimiteDerecho, c.b - 8) << c.xIni << "-" << c.xFin;

    Vista(c.a - kAncho - 1, 0);
    juego->AplicarEventosFase(16);
    EXPECT_FALSE(juego->ScrollBloqueado) << c.xIni << "-" << c.xFin << " just left of the area";
  }
}

TEST_F(EventosFaseTest, AreaOfEachKind) {
  // An event over [2000, 3000] x [100, 400]; the view's corner decides.
  struct Caso {
    int tipo;
    double vx, vy;
    bool dentro;
  };
  // For kinds 6 and 8, 1360 = 2000 - 640. For kinds 5 and 7, a corner at 2360 puts the right edge
  // at 3000, the event's end; at 2361 the edge is past it.
  const Caso casos[] = {
      // Show background: the event's own span.
      {2, 1999, 200, false},
      {2, 2000, 200, true},
      {2, 3000, 200, true},
      {2, 3001, 200, false},
      // Lock down and up: from a view's width before the event to its end.
      {6, 1359, 200, false},
      {6, 1360, 200, true},
      {6, 3000, 200, true},
      {6, 3001, 200, false},
      {8, 1360, 100, true},
      {8, 3000, 400, true},
      {8, 3000, 401, false},
      {8, 2000, 99, false},
      // The rest: until the view's right edge passes the event's end.
      {5, 1359, 200, false},
      {5, 1360, 200, true},
      {5, 2360, 200, true},
      {5, 2361, 200, false},
      {7, 2360, 200, true},
      {7, 2361, 200, false},
  };
  for (const Caso& c : casos) {
    mapa->Eventos.clear();
    // A fresh layer for each case, hung as background 1 with a picture name so that a kind 2 event
    // with value 1 shows it. Kinds other than 2 are judged by the scroll lock instead.
    TFondo& capa = juego->Motor.Crear<TFondo>();
    mapa->Fondos[1].Grafico = "fondo.bmp";
    mapa->SpritesFondo[1] = &capa;
    capa.Visible = false;
    Evento(c.tipo, 1, 2000, 3000, 100, 400);
    Vista(c.vx, c.vy);
    juego->AplicarEventosFase(16);
    const bool actua = c.tipo == 2 ? capa.Visible : juego->ScrollBloqueado;
    EXPECT_EQ(actua, c.dentro) << "kind " << c.tipo << " at " << c.vx << "," << c.vy;
    // The stage's pointer is cleared before the layer is marked dead, so the next case never
    // reaches a dead layer through the stage.
    mapa->SpritesFondo[1] = nullptr;
    capa.MarkDead();
  }
}

TEST_F(EventosFaseTest, ViewCornerNeverCountsBelowOne) {
  // An offset past the stage's top-left still puts the view's corner at (1, 1).
  TFondo& capa = juego->Motor.Crear<TFondo>();
  capa.Visible = false;
  mapa->Fondos[1].Grafico = "fondo.bmp";
  mapa->SpritesFondo[1] = &capa;
  // A one-point event at (1, 1) is only met if the view's corner is clamped there from (-50, -50).
  Evento(2, 1, 1, 1, 1, 1);
  Vista(-50, -50);
  juego->AplicarEventosFase(16);
  EXPECT_TRUE(capa.Visible);
}

// Kind 3 holds only for a living enemy whose Id equals the event's value, here 12. Its limits are
// the span narrowed by 16: 2000 + 16 = 2016 and 3000 - 16 = 2984.
TEST_F(EventosFaseTest, StopUntilKilledHoldsWhileThatEnemyLivesAndTheViewIsPastTheStart) {
  TEnemigo& enemigo = juego->Motor.Crear<TEnemigo>(nullptr, 12);
  juego->ListaEnemigos.push_back(&enemigo);
  Evento(3, 12, 2000, 3000);
  Vista(2001, 0);
  juego->AplicarEventosFase(16);
  EXPECT_TRUE(juego->ScrollBloqueado);
  EXPECT_EQ(juego->LimiteIzquierdo, 2016);
  EXPECT_EQ(juego->LimiteDerecho, 2984);

  Vista(2000, 0);  // in the area, but not past the event's start
  juego->AplicarEventosFase(16);
  EXPECT_FALSE(juego->ScrollBloqueado);

  Vista(2001, 0);
  enemigo.Id = 13;
  juego->AplicarEventosFase(16);
  EXPECT_FALSE(juego->ScrollBloqueado) << "another enemy does not hold it";
  enemigo.Id = 12;
  enemigo.Morir();
  juego->AplicarEventosFase(16);
  EXPECT_FALSE(juego->ScrollBloqueado) << "a dead enemy does not hold it";
}

// The event's value, 3, gives the stop length in seconds. Ticks of 100 ms count only once the view
// is past 2000: 29 ticks stay locked, and the 30th reaches 3000 ms and releases. Limits are the
// span narrowed by 8.
TEST_F(EventosFaseTest, StopForThreeSecondsHoldsForThreeSecondsPastTheStartThenNeverAgain) {
  TEvento& evento = Evento(4, 3, 2000, 3000);
  // Time before the view passes the start does not count.
  Vista(2000, 0);
  for (int i = 0; i < 50; ++i) juego->AplicarEventosFase(100);
  EXPECT_EQ(juego->TiempoParada, 0);

  Vista(2100, 0);
  int bloqueados = 0;
  for (int i = 0; i < 40; ++i) {
    juego->AplicarEventosFase(100);
    if (juego->ScrollBloqueado) {
      ++bloqueados;
      EXPECT_EQ(juego->LimiteIzquierdo, 2008);
      EXPECT_EQ(juego->LimiteDerecho, 2992);
    }
  }
  EXPECT_EQ(bloqueados, 29) << "the tick that reaches 3000 ms releases the view";
  EXPECT_TRUE(evento.Cumplido);
  EXPECT_EQ(juego->TiempoParada, 0);

  // Leaving and coming back does not restart the stop, because the event stays Cumplido and
  // TiempoParada stays 0.
  Vista(0, 0);
  juego->AplicarEventosFase(100);
  Vista(2100, 0);
  juego->AplicarEventosFase(100);
  EXPECT_FALSE(juego->ScrollBloqueado);
  EXPECT_EQ(juego->TiempoParada, 0);
}

TEST_F(EventosFaseTest, LocksWaitForEveryLocalPlayerInside) {
  // Event [2000, 3000] x [100, 400]; players 32 x 48, measured with 16 px to spare on each side.
  struct Caso {
    int tipo;
    double x, y;
    bool bloquea;
  };
  // Horizontally, 2016 - 16 = 2000 and 2952 + 32 + 16 = 3000 are the last positions that fit. In y
  // the table accepts 100 to 352 (352 + 48 = 400). Kinds 6 and 8 reach 3592 + 32 + 16 = 3640,
  // which is the event's end plus a view width.
  const Caso casos[] = {
      {5, 2016, 100, true}, {5, 2015, 100, false}, {5, 2952, 352, true}, {5, 2953, 200, false},
      {5, 2500, 99, false}, {5, 2500, 353, false}, {7, 2016, 200, true}, {7, 2953, 200, false},
      {6, 3592, 200, true}, {6, 3593, 200, false}, {8, 3592, 200, true}, {8, 2015, 200, false},
  };
  for (const Caso& c : casos) {
    mapa->Eventos.clear();
    Evento(c.tipo, 0, 2000, 3000, 100, 400);
    Vista(2000, 200);
    f.Jugador(1, c.x, c.y);
    // Player 2 stands at the origin, far outside every area, and still does not undo the lock.
    f.Jugador(2, 0, 0, false);  // remote players do not count
    juego->AplicarEventosFase(16);
    EXPECT_EQ(juego->ScrollBloqueado, c.bloquea)
        << "kind " << c.tipo << " at " << c.x << "," << c.y;
    // All players are killed and removed so that the next case starts with none.
    for (TJugador* jugador : juego->ListaJugadores) jugador->MarkDead();
    juego->QuitarMuertos();
  }
}

// Each limit is the tightest among the events that apply. The right limit is the smaller of 3000 -
// 8 and 2900 - 8, which is 2892. The bottom is 400 - 8 = 392, the left 2000 + 8, and the top 100 +
// 8.
TEST_F(EventosFaseTest, LocksTakeTheTightestLimitsAndAnyPlayerOutsideUndoesThem) {
  Evento(5, 0, 2000, 3000, 100, 400);
  Evento(6, 0, 2000, 3000, 100, 400);
  Evento(7, 0, 2000, 3000, 100, 400);
  Evento(8, 0, 2000, 3000, 100, 400);
  Evento(5, 0, 1500, 2900, 0, 600);
  Vista(2000, 200);
  f.Jugador(1, 2500, 200);
  f.Jugador(2, 2600, 300);
  juego->AplicarEventosFase(16);
  EXPECT_TRUE(juego->ScrollBloqueado);
  EXPECT_EQ(juego->LimiteDerecho, 2892);
  EXPECT_EQ(juego->LimiteInferior, 392);
  EXPECT_EQ(juego->LimiteIzquierdo, 2008);
  EXPECT_EQ(juego->LimiteSuperior, 108);

  // A third local player at x = 100 lies outside every event's area, so the lock is released and
  // the limits return to the whole stage.
  f.Jugador(3, 100, 300);
  juego->AplicarEventosFase(16);
  EXPECT_FALSE(juego->ScrollBloqueado);
  EXPECT_EQ(juego->LimiteDerecho, 8000);
  EXPECT_EQ(juego->LimiteIzquierdo, 0);
}

TEST_F(EventosFaseTest, PlayersAtTheStageEdgesNeedNoRoomBeyondThem) {
  // The stage ends one pixel past the event's end, so the player's required room would run past
  // the stage border.
  mapa->AnchoMapa = 3001;
  Evento(5, 0, 2000, 3000, 0, 600);
  Vista(2000, 0);
  f.Jugador(1, 2960, 200);  // 16 px of room would reach 3008
  juego->AplicarEventosFase(16);
  EXPECT_TRUE(juego->ScrollBloqueado);

  mapa->Eventos.clear();
  Evento(7, 0, 1, 1000, 0, 600);
  Vista(0, 0);
  // Player 1 is moved rather than recreated; Jugadores is indexed by player number.
  juego->Jugadores[1]->X = 5;  // 16 px of room would start at -11
  juego->AplicarEventosFase(16);
  EXPECT_TRUE(juego->ScrollBloqueado);
}

TEST_F(EventosFaseTest, BackgroundFadesInToItsAlphaAndOutBeforeHiding) {
  TFondo& capa = juego->Motor.Crear<TFondo>();
  capa.AlphaMax = 200;
  capa.Visible = false;
  mapa->NumFondos = 1;
  mapa->Fondos[1].Grafico = "fondo.bmp";
  mapa->SpritesFondo[1] = &capa;
  TFondo& sinImagen = juego->Motor.Crear<TFondo>();
  sinImagen.Visible = false;
  mapa->SpritesFondo[2] = &sinImagen;
  Evento(2, 1, 2000, 3000);
  Evento(2, 2, 2000, 3000);

  Vista(2500, 0);
  // One 32 ms tick raises alpha by 2, which is one step per 16 ms. 200 more ticks would add 400,
  // but alpha is capped at AlphaMax.
  juego->AplicarEventosFase(32);
  EXPECT_TRUE(capa.Visible);
  EXPECT_DOUBLE_EQ(capa.AlphaActual, 2);
  for (int i = 0; i < 200; ++i) juego->AplicarEventosFase(32);
  EXPECT_DOUBLE_EQ(capa.AlphaActual, 200) << "never above the layer's alpha";
  EXPECT_FALSE(sinImagen.Visible) << "a layer without a picture is left alone";

  Vista(100, 0);
  // Once the view leaves the area, 100 ticks take alpha from 200 down to 0 at 2 per tick.
  for (int i = 0; i < 100; ++i) juego->AplicarEventosFase(32);
  EXPECT_DOUBLE_EQ(capa.AlphaActual, 0);
  EXPECT_TRUE(capa.Visible) << "hidden only on the tick after reaching 0";
  juego->AplicarEventosFase(32);
  EXPECT_FALSE(capa.Visible);
  EXPECT_DOUBLE_EQ(capa.AlphaActual, 0);
}

// Stage musics 2 and 3 have files; the third field matches the loop flag recorded ("una" for 2,
// "bucle" for 3). The sound manager also loads music 4, beyond NumMusicas, and music 1 gets no
// file. Events 4 and 1 share one area.
class MusicaAreaTest : public EventosFaseTest {
 protected:
  void SetUp() override {
    EventosFaseTest::SetUp();
    mapa->NumMusicas = 3;
    mapa->Musicas[2] = {"dos.mid", 70, false};
    mapa->Musicas[3] = {"tres.mid", 90, true};
    ASSERT_TRUE(juego->Sonido->CargarMusica("Mapa2", "dos"));
    ASSERT_TRUE(juego->Sonido->CargarMusica("Mapa3", "tres"));
    ASSERT_TRUE(juego->Sonido->CargarMusica("Mapa4", "cuatro"));  // beyond the stage's musics
    Evento(1, 2, 2000, 3000);
    Evento(1, 3, 4000, 5000);
    Evento(1, 4, 6000, 7000);
    Evento(1, 1, 6000, 7000);  // music 1 has no file
  }
};

TEST_F(MusicaAreaTest, EnteringStartsChangesAndLeavingStopsTheStageMusic) {
  // MusicaFase -1 means no stage music is playing, so entering area 2 starts music 2 straight away
  // with a 500 ms fade.
  juego->MusicaFase = -1;
  Vista(2000, 0);
  juego->AplicarEventosFase(16);
  EXPECT_EQ(Llamadas(), (std::vector<std::string>{"tocar dos una 500"}));
  EXPECT_EQ(juego->MusicaFase, 2);
  juego->AplicarEventosFase(16);
  EXPECT_TRUE(Llamadas().empty()) << "the music already playing goes on";

  Vista(4000, 0);
  juego->AplicarEventosFase(16);
  // Leaving music 2's area stops it before music 3's area starts its own.
  EXPECT_EQ(Llamadas(), (std::vector<std::string>{"fundir 500", "tocar tres bucle 500"}));
  EXPECT_EQ(juego->MusicaFase, 3);

  // Straight from one area into another: a faded change.
  mapa->Eventos.clear();
  Evento(1, 3, 4000, 5000);
  Evento(1, 2, 3500, 5000);
  juego->AplicarEventosFase(16);
  EXPECT_EQ(Llamadas(), (std::vector<std::string>{"fundir 1000"}));
  // The change waits behind the 1000 ms fade: music 2 is queued as pending, not played.
  EXPECT_EQ(juego->Sonido->MusicaPendiente(), "Mapa2");
  EXPECT_EQ(juego->MusicaFase, 2);

  Evento(1, 4, 6000, 7000);
  Evento(1, 1, 6000, 7000);
  Vista(6000, 0);
  // Both events here name musics the stage cannot play, so the playing one fades out over 500 ms
  // and MusicaFase becomes -1.
  juego->AplicarEventosFase(16);
  EXPECT_EQ(Llamadas(), (std::vector<std::string>{"fundir 500"}));
  EXPECT_EQ(juego->MusicaFase, -1);
  juego->AplicarEventosFase(16);
  EXPECT_TRUE(Llamadas().empty()) << "musics without a file in the stage are never played";
}

TEST_F(MusicaAreaTest, FixedMusicKeepsAreasSilentUntilALocalPlayerJoins) {
  // While MusicaFase is 0, entering and leaving music areas makes no mixer call at all.
  juego->MusicaFase = 0;
  Vista(2000, 0);
  juego->AplicarEventosFase(16);
  Vista(100, 0);
  juego->AplicarEventosFase(16);
  EXPECT_TRUE(Llamadas().empty());
  EXPECT_EQ(juego->MusicaFase, 0);

  // A pending profile with no wait left makes player 1 enter within this one call. With a local
  // player present, areas start their music again.
  juego->PerfilPendiente[1] = "ANA";
  juego->EsperaEntrada[1] = 0;
  juego->EntrarJugadoresPendientes(16);
  ASSERT_NE(juego->Jugadores[1], nullptr);
  Vista(2000, 0);
  juego->AplicarEventosFase(16);
  EXPECT_EQ(Llamadas(), (std::vector<std::string>{"tocar dos una 500"}));
  EXPECT_EQ(juego->MusicaFase, 2);
}

TEST_F(MusicaAreaTest, LeavingAnotherMusicsAreaLeavesThePlayingOneAlone) {
  juego->MusicaFase = 3;
  // The view is inside music 3's own area and only outside the others, so nothing stops or
  // restarts music 3.
  Vista(4000, 0);
  juego->AplicarEventosFase(16);
  EXPECT_TRUE(Llamadas().empty()) << "only the area of the music playing stops it";
  EXPECT_EQ(juego->MusicaFase, 3);
}

}  // namespace
}  // namespace vm::test
