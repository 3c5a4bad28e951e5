// The end of a stage: the clear itself, the results table, the uploads and what the stage leaves
// behind (level reached, catalogue mark, enemies).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/RecordingMixer.h"
#include "JuegoFixture.h"

namespace vm::test {
namespace {

// One record the network was asked to upload: the player's name, whether the stage counts as
// cleared for them, and the winner flag. The defaulted == lets a whole vector of uploads be
// compared in one EXPECT_EQ.
struct Subida {
  std::string Nombre;
  bool Superada, Winner;
  bool operator==(const Subida&) const = default;
};

// An Offline network that sends nothing and only records each UploadResult call, so tests can
// check who uploaded and with which flags.
class RedAnotadora : public Offline {
 public:
  // The calls are kept in the order they arrive. The tests expect them in the sorted order of the
  // results table, with BEA before ZOE.
  void UploadResult(GameFlow&, TJugador& jugador, bool superada, bool ganador) override {
    subidas.push_back({jugador.Nombre, superada, ganador});
  }
  std::vector<Subida> subidas;
};

class FaseSuperadaTest : public ::testing::Test {
 protected:
  // red is declared before f, so it is already constructed when Services() hands its address to
  // the fixture.
  FaseSuperadaTest() : f(Services()) {}
  GameServices Services() {
    GameServices servicios;
    // Only the network is replaced; every other service keeps the value of a default GameServices.
    servicios.Network = &red;
    return servicios;
  }

  void SetUp() override {
    // f.Crear returns the game by reference, so juego stays valid only while the fixture f lives.
    juego = &f.Crear();
    // Any name loads as a music: the test needs no files.
    juego->Sonido = std::make_unique<TSonido>(std::make_unique<RecordingMixer>(
        mezclador, RecordingMixer::Options{.Loads = RecordingMixer::LoadRule::AnyPath}));
    // The world gets a pointer to the game's own TSonido, which wraps the recording mixer, so the
    // world's music calls land in mezclador's log.
    juego->World().SetSound(juego->Sonido.get());
    // The clear is loaded under the name StageClear from the path clear, and the log shows it by
    // that path ("musica clear una 0").
    ASSERT_TRUE(juego->Sonido->CargarMusica("StageClear", "clear"));
    ASSERT_TRUE(juego->Sonido->CargarMusica("Mapa1", "mapa1"));
    juego->World().SetStage(std::make_unique<TMapa>(juego->World().Motor, kVespermoorKind, false,
                                                    false, f.Fase("Basico")));
    // These are preconditions for the other tests: the stage loaded correctly at level 3, which
    // the clear test expects to become 4.
    ASSERT_EQ(juego->World().MapaActual()->Estado, kFaseCorrecta);
    ASSERT_EQ(juego->World().MapaActual()->Nivel, 3);
    // The catalogue must be listed so that IndiceFaseActual points at a real entry, the one whose
    // Superada mark the clear sets.
    juego->Catalogue.ListarFases(juego->ProgramFolder);
    juego->IndiceFaseActual = juego->Catalogue.Index("Basico");
    ASSERT_GE(juego->IndiceFaseActual, 0);
    juego->FaseActual = "Basico";
    // EndStage only acts while the game is playing, so every test starts in EstadoJugando.
    juego->Estado = EstadoJugando;
  }

  // Makes player numero at (100, 100) with a stage score. The fractional scores let the tests
  // check that the results drop the fraction, so 10.6 shows as 10.
  TJugador& Jugador(int numero, const std::string& nombre, double puntos, bool local = true) {
    TJugador& jugador = f.Jugador(numero, 100, 100, local);
    jugador.Nombre = nombre;
    jugador.PuntosFase = puntos;
    return jugador;
  }

  // The clear as the playing tick meets it: the ending, then the state's own tick.
  void Superar() {
    // EndStage only switches the state. The following Tick runs EstadoFaseSuperada's own tick,
    // which builds the results and sends the uploads.
    juego->EndStage();
    ASSERT_EQ(juego->Estado, EstadoFaseSuperada);
    ASSERT_TRUE(juego->Tick(16));
  }

  RedAnotadora red;
  JuegoFixture f;
  Juego* juego = nullptr;
  const std::shared_ptr<RecordingMixer::Log> mezclador = std::make_shared<RecordingMixer::Log>();
};

TEST_F(FaseSuperadaTest, EndingPlaysTheClearMusicOnceAndSilencesStageMusic) {
  juego->Sonido->TocarMusica("Mapa1", true, 80, 0);
  juego->World().MusicaFase = 1;
  // The log is cleared so that only the calls EndStage itself makes are compared.
  mezclador->Calls.clear();
  juego->EndStage();
  // The order is: stop the stage music, set the volume, then play the clear once with no fade.
  EXPECT_EQ(mezclador->Calls,
            (std::vector<std::string>{"parar", "volumenMusica 102", "musica clear una 0"}));
  EXPECT_EQ(mezclador->Playing, "clear una 0");
  EXPECT_EQ(juego->World().MusicaFase, 0);
  EXPECT_EQ(juego->Estado, EstadoFaseSuperada);
}

TEST_F(FaseSuperadaTest, StageEndsOnlyOnceAndOnlyWhilePlaying) {
  // Outside play, EndStage must leave both the state and the mixer untouched.
  juego->Estado = EstadoMenu;
  juego->EndStage();
  EXPECT_EQ(juego->Estado, EstadoMenu) << "a late clear message outside play changes nothing";
  EXPECT_EQ(mezclador->Calls, std::vector<std::string>{});

  juego->Estado = EstadoJugando;
  Jugador(1, "ANA", 10.6);
  Superar();
  // After its tick the game is back in EstadoJugando with FaseTerminada set. A second EndStage
  // below still does nothing, so being in the playing state is not enough to end the stage again.
  EXPECT_EQ(juego->Estado, EstadoJugando);
  EXPECT_TRUE(juego->FaseTerminada);
  ASSERT_EQ(red.subidas.size(), 1u);

  // A second stage-ending enemy, or the host's message again: the results stay as they are.
  AsPlayer(*juego->World().Jugador(1)).PuntosFase = 99.6;
  mezclador->Calls.clear();
  juego->EndStage();
  EXPECT_EQ(juego->Estado, EstadoJugando);
  EXPECT_EQ(mezclador->Calls, std::vector<std::string>{});
  // Running the results tick directly must neither upload again nor rebuild the table. There is
  // still one upload, and row 1 keeps 10 rather than taking the new 99.6.
  juego->TickStageCleared();
  EXPECT_EQ(red.subidas.size(), 1u);
  EXPECT_EQ(juego->Display().Resultados[1].Puntos, 10);
}

TEST_F(FaseSuperadaTest, ResultsAreSortedByScoreThenNameAndEmptyRowsShowDashes) {
  Jugador(1, "ZOE", 50.7);
  // A remote player with the top score and a name longer than the table's column.
  Jugador(2, "ANASTASIA_LARGO", 120.7, false);
  Jugador(3, "BEA", 50.6);  // the same score as ZOE: the fraction is no part of it
  Jugador(4, "CARLA", 0.6);
  Superar();

  struct Row {
    const char* nombre;
    int puntos;
    bool superada, ganador, local;
    int numero;
  };
  // Rows run by score, with ties broken by name, and names are cut to nine characters. CARLA's 0
  // does not clear. Only the top row is the winner. Rows up to eight that have no player hold
  // dashes and zeros.
  const Row esperadas[] = {
      {"ANASTASIA", 120, true, true, false, 2}, {"BEA", 50, true, false, true, 3},
      {"ZOE", 50, true, false, true, 1},        {"CARLA", 0, false, false, true, 4},
      {"---------", 0, false, false, false, 0}, {"---------", 0, false, false, false, 0},
      {"---------", 0, false, false, false, 0}, {"---------", 0, false, false, false, 0},
  };
  // Resultados is read from index 1 to 8.
  for (int fila = 1; fila <= 8; ++fila) {
    const ResultRow& r = juego->Display().Resultados[fila];
    const Row& e = esperadas[fila - 1];
    EXPECT_EQ(r.Nombre, e.nombre) << "row " << fila;
    EXPECT_EQ(r.Puntos, e.puntos) << "row " << fila;
    EXPECT_EQ(r.Superada, e.superada) << "row " << fila;
    EXPECT_EQ(r.Winner, e.ganador) << "row " << fila;
    EXPECT_EQ(r.Local, e.local) << "row " << fila;
    EXPECT_EQ(r.Numero, e.numero) << "row " << fila;
  }
  std::vector<std::string> orden;
  // The world's player list is reordered to match the table but keeps the full names.
  for (const WorldPlayer* jugador : juego->World().ListaJugadores())
    orden.push_back(jugador->Nombre);
  EXPECT_EQ(orden, (std::vector<std::string>{"ANASTASIA_LARGO", "BEA", "ZOE", "CARLA"}));

  // Only the players of this machine send their records.
  EXPECT_EQ(red.subidas, (std::vector<Subida>{
                             {"BEA", true, false}, {"ZOE", true, false}, {"CARLA", false, false}}));
  // After the clear the winner ends on frame 39 and every other player on frame 87.
  EXPECT_EQ(AsPlayer(*juego->World().Jugador(2)).Fotograma, 39);
  for (int numero : {1, 3, 4})
    EXPECT_EQ(AsPlayer(*juego->World().Jugador(numero)).Fotograma, 87) << numero;
}

TEST_F(FaseSuperadaTest, NobodyWinsAlone) {
  struct Caso {
    std::vector<double> puntos;
    bool superada, ganador;
  };
  // A lone player never wins, even when cleared. With two players the top row wins only if it
  // cleared (25.6 against 10.6). A score that truncates to 0 never clears.
  const Caso casos[] = {
      {{25.6}, true, false},
      {{0.7}, false, false},
      {{25.6, 10.6}, true, true},
      {{0.6, 0.7}, false, false},
  };
  for (const Caso& c : casos) {
    // Each case starts with no players: all are marked dead and removed, then the ending flag and
    // the state are reset.
    for (WorldPlayer* jugador : juego->World().ListaJugadores()) jugador->MarkDead();
    juego->QuitarMuertos();
    juego->FaseTerminada = false;
    juego->Estado = EstadoJugando;
    red.subidas.clear();
    int numero = 1;
    for (double puntos : c.puntos) Jugador(numero++, "P", puntos);
    Superar();
    EXPECT_EQ(juego->Display().Resultados[1].Superada, c.superada)
        << c.puntos.size() << " " << c.puntos[0];
    EXPECT_EQ(juego->Display().Resultados[1].Winner, c.ganador)
        << c.puntos.size() << " " << c.puntos[0];
    ASSERT_FALSE(red.subidas.empty());
    // Every player is named P, so the first upload must carry the top row's flags.
    EXPECT_EQ(red.subidas[0], (Subida{"P", c.superada, c.ganador}));
  }
}

TEST_F(FaseSuperadaTest, ClearPutsAwayWeaponsRaisesTheLevelMarksTheStageAndKillsEnemies) {
  TJugador& jugador = Jugador(1, "ANA", 30.6);
  // A weapon sprite made in the engine and attached to the player, so the test can see the clear
  // detach it and kill it.
  ImageSpriteEx& arma = juego->World().Motor.Crear<ImageSpriteEx>();
  jugador.ArmaSprite = &arma;
  juego->World().MapaActual()->Enemigos.push_back(std::make_unique<TEvento>());
  TEvento& entrada = *juego->World().MapaActual()->Enemigos.back();
  // One enemy comes from the stage's entry and one has no entry; both must die with the clear.
  TEnemigo& enemigo = juego->World().Create<TEnemigo>(juego->Actors(), &entrada, 4, "A", 1, "N");
  TEnemigo& otro = juego->World().Create<TEnemigo>(juego->Actors(), nullptr, 5, "A", 1, "N");
  ASSERT_TRUE(entrada.Vivo);

  Superar();
  EXPECT_EQ(jugador.ArmaSprite, nullptr);
  EXPECT_TRUE(arma.IsDead());
  EXPECT_EQ(juego->NivelAlcanzado, 4) << "the stage's level is 3";
  EXPECT_TRUE(juego->Catalogue.Entries[juego->IndiceFaseActual].Superada);
  EXPECT_TRUE(enemigo.IsDead());
  EXPECT_TRUE(otro.IsDead());
  EXPECT_FALSE(otro.Visible);
  EXPECT_FALSE(entrada.Vivo) << "the entry may fire again in a later visit";
}

// NivelAlcanzado only rises. A stored 7 stays above the 4 this stage would give.
TEST_F(FaseSuperadaTest, LevelReachedNeverGoesDown) {
  juego->NivelAlcanzado = 7;
  Jugador(1, "ANA", 30.6);
  Superar();
  EXPECT_EQ(juego->NivelAlcanzado, 7);
}

TEST_F(FaseSuperadaTest, AfterTheClearTheStageNoLongerSpawnsOrLocks) {
  // An entry over x 0 to 1000 that would spawn one enemy, and a Tipo 5 event over 0 to 5000 that
  // the test expects would otherwise set ScrollBloqueado.
  auto entrada = std::make_unique<TEvento>();
  entrada->PosXIni = 0;
  entrada->PosXFin = 1000;
  entrada->Cantidad = 1;
  juego->World().MapaActual()->Enemigos.clear();
  juego->World().MapaActual()->Enemigos.push_back(std::move(entrada));
  auto bloqueo = std::make_unique<TEvento>();
  bloqueo->Tipo = 5;
  bloqueo->PosXIni = 0;
  bloqueo->PosXFin = 5000;
  juego->World().MapaActual()->Eventos.clear();
  juego->World().MapaActual()->Eventos.push_back(std::move(bloqueo));
  Jugador(1, "ANA", 30.6);

  Superar();
  // The scroll is unlocked by hand after the clear, so any lock set during the following ticks
  // would show.
  juego->World().ScrollBloqueado = false;
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(juego->Tick(16));
  // Ten ticks of 16 ms after the clear must create no enemy at all.
  EXPECT_TRUE(f.enemigos.Creations.empty());
  EXPECT_FALSE(juego->World().ScrollBloqueado);
}

}  // namespace
}  // namespace vm::test
