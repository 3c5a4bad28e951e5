/*
 * Tests for the keys typed or pressed during play and in the menu: one-key hotkeys, the cheat
 * buffer, the chat line and its console wrapping, changing the followed player, picking free
 * profiles and guests, the help text, the pause sign, snapshots, key names, and joystick buttons
 * bound to hotkeys. The game is driven either directly through FormKeyDown and FormKeyPress or by
 * queuing keys and letting Tick handle them. The Hotkeys fixture takes a snapshot of every field a
 * hotkey can change before and after one key, and Acted names which hotkey acted from the first
 * field that differs.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "JuegoFixture.h"
#include "actors/PlayerProfile.h"
#include "common/Md5.h"
#include "game/KeyNames.h"
#include "game/ShellInput.h"
#include "platform/VirtualKeys.h"

namespace vm::test {
namespace {

// Virtual key codes of the function keys; the key-name test below pairs 112 with "f1" and 123 with
// "f12", and kF1 + n - 1 is the function key of slot n.
constexpr int kF1 = 112;
constexpr int kF2 = 113;
constexpr int kF9 = 120;
constexpr int kF10 = 121;
constexpr int kF11 = 122;
constexpr int kF12 = 123;

// A session that is always open, for the keys that behave otherwise online.
class Online : public Offline {
 public:
  // Only these two answers differ from Offline, so an online case differs from an offline one only
  // where the game asks whether a session is open or this machine hosts it.
  bool EnLinea() const override { return true; }
  bool IsHost() const override { return true; }
};

// Takes the services by value, so the caller's GameServices keeps its own Window.
GameServices WithWindow(GameServices servicios, HeadlessWindow* ventana) {
  servicios.Window = ventana;
  return servicios;
}

// What a key changed in the game, one field per hotkey.
struct Seen {
  // Look overwrites every field, so these defaults matter only for a Seen built elsewhere.
  int zoom = 0;
  bool pausado = false;
  bool chat = false;
  bool verFrames = false;
  bool verMarcadores = false;
  bool cerrar = false;
  std::size_t mensajes = 0;
  bool chatVisible = true;
  std::string pendiente1;
  // Number of the followed player, 0 when nobody is followed, so losing the follow also counts as
  // a change.
  int seguido = 0;
  char ctrl = ' ';
  // Memberwise equality over all eleven fields; Acted uses it to report None when nothing changed.
  bool operator==(const Seen&) const = default;
};

// The order must match kNames in Name, which indexes the array by the enumerator's value; an
// enumerator added without a name at the same place reads past the array.
enum class Action { None, Zoom, Pause, Chat, Frames, Exit, Help, ChatView, Join, Follow, CtrlKey };

const char* Name(Action a) {
  static const char* kNames[] = {"none", "zoom",     "pause", "chat",   "frames", "exit",
                                 "help", "chatview", "join",  "follow", "ctrl"};
  return kNames[static_cast<int>(a)];
}

class Hotkeys : public JuegoFixture {
 public:
  explicit Hotkeys(GameServices servicios = {}) : JuegoFixture(WithWindow(servicios, &ventana)) {}

  // Reads the zoom, pause, chat, frame and panel flags, the exit request, the count of messages
  // shown, the first slot's waiting profile, the followed player and the last Ctrl key from the
  // fixture's game.
  Seen Look() {
    Juego& j = juego();
    Seen s;
    s.zoom = j.Config.Pantalla.Zoom;
    s.pausado = j.Paused;
    s.chat = j.Console().ChatActive;
    s.verFrames = j.Config.Pantalla.VerFrames;
    s.verMarcadores = j.Config.Pantalla.VerMarcadores;
    s.cerrar = j.ExitRequested();
    s.mensajes = avisador.Mensajes().size();
    s.chatVisible = j.Console().ChatVisible;
    s.pendiente1 = j.Joins().PerfilPendiente[1];
    s.seguido = j.World().JugadorSeguido() ? j.World().JugadorSeguido()->Numero : 0;
    s.ctrl = j.Actors().UltimaTeclaCtrl;
    return s;
  }

  HeadlessWindow ventana;
};

// Which hotkey acted, from what changed.
Action Acted(const Seen& a, const Seen& b) {
  // The checks run in a fixed order and the first differing field wins, so a key that changes two
  // fields is reported by the earlier one; ctrl is the only field left unchecked, so any
  // difference reaching the end is the Ctrl chord.
  if (a == b) return Action::None;
  if (a.zoom != b.zoom) return Action::Zoom;
  if (a.pausado != b.pausado) return Action::Pause;
  if (a.chat != b.chat) return Action::Chat;
  if (a.verFrames != b.verFrames || a.verMarcadores != b.verMarcadores) return Action::Frames;
  if (a.cerrar != b.cerrar) return Action::Exit;
  if (a.mensajes != b.mensajes) return Action::Help;
  if (a.chatVisible != b.chatVisible) return Action::ChatView;
  if (a.pendiente1 != b.pendiente1) return Action::Join;
  if (a.seguido != b.seguido) return Action::Follow;
  return Action::CtrlKey;
}

// Each case builds its own fixture and game, puts it in the case's state, follows player 2 with
// player 3 beside him, opens or closes the chat line, presses one key, and compares the action
// Acted reads with the expected one.
TEST(Atajos, EachKeyActsOnlyInTheStatesAndSessionsItBelongsTo) {
  struct Case {
    int key;
    KeyModifiers mods;
    EstadoJuego state;
    bool online;
    bool chatOpen;
    Action expected;
  };
  const KeyModifiers none;
  // Only the first of the three modifier flags is set; the table calls this set ctrl.
  const KeyModifiers ctrl{true, false, false};
  const Case cases[] = {
      {'P', none, EstadoJugando, false, false, Action::Pause},
      {'P', none, EstadoJugando, true, false, Action::None},  // never during a session
      {'P', none, EstadoMenu, false, false, Action::None},    // only while playing
      {'P', none, EstadoJugando, false, true, Action::None},  // typed into the chat line
      {'H', none, EstadoMenu, false, false, Action::Help},
      {'H', none, EstadoJugando, false, true, Action::None},
      {'C', none, EstadoMenu, false, false, Action::ChatView},
      {'C', none, EstadoJugando, false, true, Action::None},  // "c" in a chat line
      {kF9, none, EstadoJugando, false, false, Action::Chat},
      {kF9, none, EstadoJugando, false, true, Action::Chat},  // closes it again
      {kF9, none, EstadoMenu, false, false, Action::None},
      {kF10, none, EstadoJugando, false, false, Action::Zoom},
      {kF10, none, EstadoMenu, false, false, Action::None},
      {kF11, none, EstadoMenu, false, false, Action::Frames},
      {kF11, none, EstadoJugando, true, true, Action::Frames},
      {vk::Next, none, EstadoJugando, false, false, Action::Follow},
      {vk::Prior, none, EstadoMenu, false, false, Action::Follow},
      {vk::Escape, none, EstadoMenu, false, false, Action::Exit},
      {vk::Escape, none, EstadoJugando, false, true, Action::Chat},  // Esc closes the line
      {kF1, none, EstadoJugando, false, false, Action::Join},
      {kF1, none, EstadoMenu, false, false, Action::None},
      {'Q', ctrl, EstadoMenu, false, false, Action::CtrlKey},
      {0x11, ctrl, EstadoMenu, false, false, Action::None},  // Ctrl alone is no chord
      {'Q', none, EstadoJugando, false, false, Action::None},
  };
  for (const Case& c : cases) {
    Online red;
    GameServices servicios;
    // The network service is set only for online cases, so offline cases keep the fixture's
    // default session.
    if (c.online) servicios.Network = &red;
    Hotkeys fixture(servicios);
    // A profile on disk gives F1 a profile to put in slot 1's wait, which Look sees as a change of
    // pendiente1.
    fixture.Write("Jugadores/ANA.ini", "[Controles]\r\n");
    Juego& juego = fixture.Crear();
    juego.Estado = c.state;
    // Two players in the stage, so the page keys have another player to move the follow to.
    TJugador& a = fixture.Jugador(2, 100, 100);
    fixture.Jugador(3, 200, 100);
    juego.World().Follow(&a);
    juego.Console().ChatActive = c.chatOpen;
    const Seen before = fixture.Look();
    juego.FormKeyDown(c.key, c.mods);
    const Seen after = fixture.Look();
    juego.World().RemovePlayers();
    EXPECT_STREQ(Name(Acted(before, after)), Name(c.expected))
        << "key " << c.key << " state " << c.state << (c.online ? " online" : "")
        << (c.chatOpen ? " chat open" : "");
  }
}

// The exit hotkey is rebound to Q: the queued Escape, handled inside the tick, leaves the window
// open, and the queued Q asks it to close.
TEST(Atajos, AReboundExitKeyLeavesAndEscapeThenDoesNot) {
  Hotkeys fixture;
  Juego& juego = fixture.Crear();
  juego.Config.Teclas[kHotkeyExit] = 'Q';
  juego.Estado = EstadoMenu;
  juego.Keys().Queue(vk::Escape);
  juego.Tick(15);
  EXPECT_FALSE(fixture.ventana.CloseRequested);
  juego.Keys().Queue('Q');
  juego.Tick(15);
  EXPECT_TRUE(fixture.ventana.CloseRequested);
}

// Starting from frames off and panels on, four presses of F11 visit (on, off), (on, on), (off,
// off) and end at (off, on), the starting pair.
TEST(Atajos, TheFramesKeyCyclesFourStatesBackToTheStart) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  auto& p = juego.Config.Pantalla;
  p.VerFrames = false;
  p.VerMarcadores = true;
  const std::pair<bool, bool> expected[] = {
      {true, false}, {true, true}, {false, false}, {false, true}};
  for (const auto& [frames, panels] : expected) {
    juego.FormKeyDown(kF11, {});
    EXPECT_EQ(p.VerFrames, frames);
    EXPECT_EQ(p.VerMarcadores, panels);
  }
}

TEST(Atajos, APausedGameNeitherMovesNorDrawsNorLeavesUntilThePauseKey) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  TJugador& jugador = fixture.Jugador(1, 100, 100);
  jugador.Visible = false;
  juego.Keys().Queue('P');
  juego.Tick(15);
  ASSERT_TRUE(juego.Paused);
  // Position and draw count are taken after the pausing tick; five more paused ticks must leave
  // both unchanged.
  const double x = jugador.X;
  const int frames = juego.World().Motor.DrawCount();
  // Escape in the menu would ask to leave, but the state must stay EstadoJugando while paused.
  juego.Keys().Queue(vk::Escape);  // needs the game running
  for (int i = 0; i < 5; ++i) juego.Tick(15);
  EXPECT_EQ(juego.Estado, EstadoJugando);
  EXPECT_EQ(jugador.X, x);
  EXPECT_EQ(juego.World().Motor.DrawCount(), frames);
  juego.Keys().Queue('P');
  juego.Tick(15);
  EXPECT_FALSE(juego.Paused);
}

TEST(Atajos, TheCheatCodeMakesInvulnerableAndAWrongTryStartsClean) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  // The configured code is the hex MD5 of the text "moor"; the typed buffer is checked against it
  // when a carriage return arrives.
  juego.Config.Trucos.InvulnerableCode = MD5Hex(MD5Texto("moor"));
  const auto type = [&](const std::string& text) {
    for (char c : text) juego.FormKeyPress(c);
  };
  // A wrong word followed by a carriage return leaves invulnerability off and empties the buffer,
  // so the next try starts from nothing.
  type("mor\r");
  EXPECT_FALSE(juego.Actors().Options().Invulnerable);
  EXPECT_TRUE(juego.TextoTecleado.empty());
  type("moor\r");
  EXPECT_TRUE(juego.Actors().Options().Invulnerable);
  // The buffer keeps only its last 64 characters.
  type(std::string(100, 'x') + "abc");
  // 100 x's and "abc" make 103 characters; only the last 64 stay, so "abc" sits at positions 61 to
  // 63.
  EXPECT_EQ(juego.TextoTecleado.size(), 64u);
  EXPECT_EQ(juego.TextoTecleado.substr(61), "abc");
}

TEST(Atajos, TheChatLineSendsUnderTheFirstLocalPlayerAndAnEmptyLineStaysOpen) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  fixture.Jugador(3, 100, 100);
  // Slot 3 is the first local player, so the sent line is shown under that player's name, P3.
  juego.Joins().PrimeraRanuraLocal = 3;
  juego.ShowChat(true);
  // A line of blanks is not sent and the chat line stays open.
  juego.SendChatLine("   ");
  EXPECT_TRUE(juego.Console().ChatActive);
  juego.Console().LineasConsola.clear();
  juego.SendChatLine("hola $$a\xF1o");
  EXPECT_FALSE(juego.Console().ChatActive);
  ASSERT_FALSE(juego.Console().LineasConsola.empty());
  EXPECT_EQ(juego.Console().LineasConsola.back().Nombre, "P3");
  // A private chat to nobody is not sent: a message says so.
  const std::size_t mensajes = fixture.avisador.Mensajes().size();
  // A private chat addressed to a name no player has: nothing is sent and one message is shown.
  juego.EnviarChat(3, "/NADIE hola");
  EXPECT_EQ(fixture.avisador.Mensajes().size(), mensajes + 1);
}

// Turning the chat view off empties the console and adds one CPU notice; while off, a player's
// line is dropped but ERROR and CPU lines are kept, which makes 1 + 2 = 3; once back on, a
// player's line appears again.
TEST(Atajos, TheChatViewKeyHidesPlayersChatButNotTheGamesNotices) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  juego.Console().AnyadirLineaConsola("ANA", "hola");
  juego.FormKeyDown('C', {});
  EXPECT_FALSE(juego.Console().ChatVisible);
  ASSERT_EQ(juego.Console().LineasConsola.size(), 1u);  // emptied, then the notice that it is off
  EXPECT_EQ(juego.Console().LineasConsola[0].Nombre, "CPU");
  juego.Console().AnyadirLineaConsola("ANA", "hola");
  juego.Console().AnyadirLineaConsola("ERROR", "disco");
  juego.Console().AnyadirLineaConsola("CPU", "Zoom 1X");
  EXPECT_EQ(juego.Console().LineasConsola.size(), 3u);
  juego.FormKeyDown('C', {});
  juego.Console().AnyadirLineaConsola("ANA", "hola");
  EXPECT_EQ(juego.Console().LineasConsola.back().Texto, "hola");
}

TEST(Atajos, ALongConsoleLineWrapsUnderBlanksAsWideAsItsName) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  // (640 - 50) / 8 = 73.75, counted as 74 characters; the name and ": " take 5, leaving 69 for the
  // text.
  juego.Screen.SetSize(640, 480);  // (640 - 50) / 8 = 74 characters, less "ANA: "
  juego.Console().LineasConsola.clear();
  // 69 a's fill the first line exactly, the break falls on the two blanks, which are dropped, and
  // the 10 b's go to a second line indented by 5 blanks, the width of "ANA: ".
  juego.Console().AnyadirLineaConsola("ANA", std::string(69, 'a') + "  " + std::string(10, 'b'));
  ASSERT_EQ(juego.Console().LineasConsola.size(), 2u);
  EXPECT_EQ(juego.Console().LineasConsola[0].Shown(), "ANA: " + std::string(69, 'a'));
  EXPECT_EQ(juego.Console().LineasConsola[1].Shown(), "     " + std::string(10, 'b'));
}

TEST(Atajos, ConsoleLinesWrapAgainWhenTheSurfaceNarrows) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  juego.Screen.SetSize(640, 480);
  juego.Console().LineasConsola.clear();
  juego.Console().AnyadirLineaConsola("CPU", "to choose a player press the function keys F1 to F8");
  juego.Console().AnyadirLineaConsola("ANA", "hola");
  ASSERT_EQ(juego.Console().LineasConsola.size(), 2u);
  // Zoomed in: (320 - 50) / 8 rounds to 34 characters, less the name.
  juego.Screen.SetSize(320, 240);
  // Rebuilding wraps each line again from its whole text, so narrowing splits the first line and
  // widening joins it back.
  juego.Console().RebuildConsole();
  ASSERT_EQ(juego.Console().LineasConsola.size(), 3u);
  EXPECT_EQ(juego.Console().LineasConsola[0].Shown(), "CPU: to choose a player press the");
  EXPECT_EQ(juego.Console().LineasConsola[1].Shown(), "     function keys F1 to F8");
  EXPECT_EQ(juego.Console().LineasConsola[2].Shown(), "ANA: hola");
  // Back to the full width, the first line is whole again.
  juego.Screen.SetSize(640, 480);
  juego.Console().RebuildConsole();
  ASSERT_EQ(juego.Console().LineasConsola.size(), 2u);
  EXPECT_EQ(juego.Console().LineasConsola[0].Shown(),
            "CPU: to choose a player press the function keys F1 to F8");
}

// Players 1, 2 and 3 stand in the stage, but player 2 is outside it and is skipped: forward from 1
// goes to 3, forward again wraps to 1, and backward from 1 wraps to 3; the Seguido flag moves with
// the follow.
TEST(Atajos, FollowingSkipsPlayersOutsideTheStageAndWraps) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  TJugador& a = fixture.Jugador(1, 0, 0);
  TJugador& b = fixture.Jugador(2, 0, 0);
  TJugador& c = fixture.Jugador(3, 0, 0);
  b.EnFase = false;
  juego.World().Follow(&a);
  juego.CambiarJugadorSeguido(true);
  EXPECT_EQ(juego.World().JugadorSeguido(), &c);
  EXPECT_TRUE(c.Seguido);
  EXPECT_FALSE(a.Seguido);
  juego.CambiarJugadorSeguido(true);
  EXPECT_EQ(juego.World().JugadorSeguido(), &a);
  juego.CambiarJugadorSeguido(false);
  EXPECT_EQ(juego.World().JugadorSeguido(), &c);
}

TEST(PerfilLibre, TheNextFreeProfileSkipsPlayersAndOtherSlotsAndKeepsTheMenusProfile) {
  struct Case {
    std::vector<std::string> playing;  // names of players in the game
    std::vector<std::pair<int, std::string>> pending;
    int cursor;
    std::string actual;
    std::string expected;
  };
  // Profiles on disk are ANA, BEA and CIRO, searched from FreeProfileCursor; a name is free when
  // no player in the game has it (in upper case) and no other slot waits with it, and when all
  // three are taken the result is empty.
  const Case cases[] = {
      {{}, {}, 0, "", "ANA"},  // an empty slot starts at the current profile
      {{}, {}, 1, "", "BEA"},
      {{"ana"}, {}, 0, "", "BEA"},           // names compare in upper case
      {{}, {{2, "BEA"}}, 0, "ANA", "CIRO"},  // another slot's waiting profile is taken
      {{}, {{1, "BEA"}}, 1, "BEA", "CIRO"},  // the asking slot's own does not count
      {{}, {}, 2, "CIRO", "ANA"},            // wraps after the last
      {{"ANA", "BEA", "CIRO"}, {}, 0, "", ""},
  };
  for (const Case& c : cases) {
    JuegoFixture fixture;
    for (const char* name : {"ANA", "BEA", "CIRO"}) {
      fixture.Write(std::string("Jugadores/") + name + ".ini", "");
    }
    Juego& juego = fixture.Crear();
    juego.ProfileIndex = 0;
    // Players are numbered from 1 in the order of the case's names.
    int numero = 1;
    for (const std::string& name : c.playing) {
      fixture.Jugador(numero, 0, 0).Nombre = name;
      ++numero;
    }
    for (const auto& [slot, name] : c.pending) juego.Joins().PerfilPendiente[slot] = name;
    juego.Joins().FreeProfileCursor = c.cursor;
    juego.Console().LineasConsola.clear();
    EXPECT_EQ(juego.Joins().SiguientePerfilLibre(c.actual), c.expected)
        << c.actual << " " << c.cursor;
    // Looking for a free profile never moves the game's own profile index.
    EXPECT_EQ(juego.ProfileIndex, 0);
    // Only the first ten characters of the notice are compared with message 107.
    if (c.expected.empty()) {
      ASSERT_EQ(juego.Console().LineasConsola.size(), 1u);
      EXPECT_EQ(juego.Console().LineasConsola[0].Texto.substr(0, 10),
                juego.Texts.Mensaje(107).substr(0, 10));
    }
  }
}

// The first F1 puts ANA in slot 1's wait with a 2600 ms countdown; a second F1 while it waits
// moves the slot to the next free profile, BEA, and starts the countdown over.
TEST(PerfilLibre, PressingF1TwiceChangesTheProfileAndRestartsTheCountdown) {
  JuegoFixture fixture;
  for (const char* name : {"ANA", "BEA"}) {
    fixture.Write(std::string("Jugadores/") + name + ".ini", "");
  }
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  juego.Joins().FreeProfileCursor = 0;
  juego.FormKeyDown(kF1, {});
  EXPECT_EQ(juego.Joins().PerfilPendiente[1], "ANA");
  EXPECT_EQ(juego.Joins().EsperaEntrada[1], 2600);
  juego.Joins().EsperaEntrada[1] = 1000;
  juego.FormKeyDown(kF1, {});
  EXPECT_EQ(juego.Joins().PerfilPendiente[1], "BEA");
  EXPECT_EQ(juego.Joins().EsperaEntrada[1], 2600);
}

// ANA's profile already uses the arrows; each further function key with no free profile writes a
// guest profile whose up key is one no other player has, and announces it in the console.
TEST(Invitados, FunctionKeysWithoutAFreeProfileMakeGuestsWithKeysNobodyPlays) {
  JuegoFixture fixture;
  fixture.Write("Jugadores/ANA.ini", "[Perfil]\r\nNombre=ANA\r\n");  // the arrows' set
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  fixture.Jugador(1, 0, 0).Nombre = "ANA";
  juego.Joins().PrimeraRanuraLocal = 1;  // ANA came in first
  juego.Console().LineasConsola.clear();
  struct Paso {
    int ranura;
    const char* invitado;
    int arriba;
  };
  const Paso pasos[] = {{2, "GUEST1", 'W'}, {3, "GUEST2", 'I'}, {4, "GUEST3", 0x68}};
  for (const Paso& p : pasos) {
    // kF1 + ranura - 1 is F2, F3 and F4 for slots 2, 3 and 4.
    juego.FormKeyDown(kF1 + p.ranura - 1, {});
    ASSERT_EQ(juego.Joins().PerfilPendiente[p.ranura], p.invitado);
    // The guest's profile is read back from disk, so the key checked is the one that was written.
    EXPECT_EQ(LoadPlayerProfile(fixture.Ruta(""), p.invitado).TeclaArriba, p.arriba);
    // The console says which keys the guest plays with.
    ASSERT_FALSE(juego.Console().LineasConsola.empty());
    const std::string& linea = juego.Console().LineasConsola.front().Whole;
    EXPECT_NE(linea.find(std::string(p.invitado) + " juega con arriba: " + NombreTecla(p.arriba)),
              std::string::npos)
        << linea;
    juego.Console().LineasConsola.clear();
  }
  // Each guest written is added to the game's profile list after ANA, in the order made.
  EXPECT_EQ(juego.Profiles, (std::vector<std::string>{"ANA", "GUEST1", "GUEST2", "GUEST3"}));
  // Every key set taken: no guest, the notice of no free profile.
  juego.FormKeyDown(kF1 + 4, {});
  EXPECT_TRUE(juego.Joins().PerfilPendiente[5].empty());
  ASSERT_EQ(juego.Console().LineasConsola.size(), 1u);
  EXPECT_EQ(juego.Console().LineasConsola[0].Whole, juego.Texts.Mensaje(107));
  // The guest joins like any profile, and the game's profile stays ANA.
  for (int i = 0; i < 200; ++i) juego.Joins().JoinPendingPlayers(15);
  ASSERT_NE(juego.World().Jugador(2), nullptr);
  EXPECT_EQ(juego.World().Jugador(2)->Nombre, "GUEST1");
  EXPECT_EQ(juego.CurrentProfile(), "ANA");
}

TEST(Invitados, AGuestThatCannotBeWrittenIsSaidAndNobodyWaits) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  // The profile folder is replaced by a plain file, so writing a guest profile there fails.
  std::filesystem::remove_all(fixture.Ruta("Jugadores"));
  fixture.Write("Jugadores", "not a folder");
  juego.Estado = EstadoJugando;
  fixture.Jugador(1, 0, 0).Nombre = "ANA";
  juego.Console().LineasConsola.clear();
  juego.FormKeyDown(kF1 + 1, {});
  // A guest that could not be written leaves the slot empty; the first console line is an ERROR
  // starting with message 112 and the last is a CPU line.
  EXPECT_TRUE(juego.Joins().PerfilPendiente[2].empty());
  ASSERT_GE(juego.Console().LineasConsola.size(), 2u);
  EXPECT_EQ(juego.Console().LineasConsola[0].Nombre, "ERROR");
  EXPECT_EQ(juego.Console().LineasConsola[0].Whole.rfind(juego.Texts.Mensaje(112), 0), 0u);
  EXPECT_EQ(juego.Console().LineasConsola.back().Nombre, "CPU");
}

TEST(Invitados, ALocalPlayerWhoLeftIsToldTheKeyThatBringsThemBack) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  fixture.Jugador(3, 0, 0).Nombre = "ANA";
  fixture.Jugador(4, 0, 0, false).Nombre = "LEJOS";
  juego.Console().LineasConsola.clear();
  // Player 3 is local, so the notice names F3, the key of slot 3, to bring ANA back.
  juego.Joins().QuitarJugador(3, '5');
  ASSERT_FALSE(juego.Console().LineasConsola.empty());
  EXPECT_EQ(juego.Console().LineasConsola.back().Whole, "pulse F3 para que vuelva ANA.");
  // A player of another machine comes back by its own machine's keys.
  juego.Console().LineasConsola.clear();
  // Player 4 was made with the fixture's last argument false, the other machine's player, so no
  // line names F4.
  juego.Joins().QuitarJugador(4, '1');
  for (const ConsoleLine& linea : juego.Console().LineasConsola) {
    EXPECT_EQ(linea.Whole.find("F4"), std::string::npos) << linea.Whole;
  }
}

// The help starts with "KEYS" and two carriage returns, then for each local player a blank line,
// the name and the key names; BEA's up key 87 is shown as W and her other keys by their default
// names, and the remote LEJOS is left out.
TEST(Invitados, TheHelpListsTheKeysOfEachPlayerOfThisMachine) {
  JuegoFixture fixture;
  fixture.Write("Jugadores/BEA.ini", "[Teclas]\r\nTeclaArriba=87\r\n");
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  fixture.Jugador(1, 0, 0).Nombre = "BEA";
  fixture.Jugador(2, 0, 0, false).Nombre = "LEJOS";
  juego.FormKeyDown('H', {});
  ASSERT_EQ(fixture.avisador.Mensajes().size(), 1u);
  const std::string& ayuda = fixture.avisador.Mensajes()[0];
  EXPECT_EQ(ayuda.rfind("KEYS\r\r", 0), 0u);
  EXPECT_NE(ayuda.find("\r\rBEA\rarriba: W, abajo: down,"), std::string::npos) << ayuda;
  EXPECT_NE(ayuda.find("subarma: space"), std::string::npos) << ayuda;
  EXPECT_EQ(ayuda.find("LEJOS"), std::string::npos);
}

TEST(Atajos, APausedGameShowsItsSignOverTheLastFrame) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  juego.Screen.SetSize(640, 480);
  juego.Tick(15);
  // The frame drawn before the pause is copied so the sign can be compared with it.
  const QImage antes = juego.Screen.AsQImage().copy();
  juego.Keys().Queue('P');
  juego.Tick(15);
  ASSERT_TRUE(juego.Paused);
  const QImage cartel = juego.Screen.AsQImage().copy();
  EXPECT_NE(cartel, antes);
  // The band sits in the middle; the corners keep the last frame.
  EXPECT_EQ(cartel.pixel(0, antes.height() - 1), antes.pixel(0, antes.height() - 1));
  for (int i = 0; i < 3; ++i) juego.Tick(15);
  // Further paused ticks leave the surface exactly as the sign left it.
  EXPECT_EQ(juego.Screen.AsQImage(), cartel);
  juego.Keys().Queue('P');
  juego.Tick(15);
  // After unpausing, two ticks are run before the surface is expected to differ from the sign.
  juego.Tick(15);
  EXPECT_NE(juego.Screen.AsQImage(), cartel);
}

// Snapshot001 and Snapshot003 exist, so the first capture takes the gap, 002, and the next skips
// the taken 003 to 004; the saved JPEG has the surface's 64 x 48 size and its red fill.
TEST(Captura, SnapshotsTakeTheFirstFreeNumber) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  juego.Screen.SetSize(64, 48);
  juego.Screen.Fill(Rgb(200, 10, 10));
  // Into the folder the start-up made, whatever its letter case.
  fixture.Write("SnapShots/Snapshot001.jpg", "x");
  fixture.Write("SnapShots/Snapshot003.jpg", "x");
  const std::string ruta = juego.CapturarPantalla();
  EXPECT_EQ(std::filesystem::path(ruta).filename(), "Snapshot002.jpg");
  EXPECT_EQ(std::filesystem::path(ruta).parent_path().filename(), "SnapShots");
  QImage imagen(QString::fromStdString(ruta));
  ASSERT_FALSE(imagen.isNull());
  EXPECT_EQ(imagen.size(), QSize(64, 48));
  EXPECT_GT(qRed(imagen.pixel(32, 24)), 150);
  EXPECT_EQ(std::filesystem::path(juego.CapturarPantalla()).filename(), "Snapshot004.jpg");
  // Saving the snapshot leaves no message waiting to be shown.
  EXPECT_FALSE(fixture.avisador.IsWaiting());
}

// Each named key converts both ways; from a name, letter case and blanks are ignored ("p",
// "backspace", "Page Down", "F10"), and unknown names such as "f13" or "fire" give 0.
TEST(NombresTeclas, NamesAndCodesGoBothWays) {
  const std::pair<int, const char*> cases[] = {
      {8, "back space"}, {27, "esc"},   {33, "page up"}, {34, "page down"}, {112, "f1"},
      {123, "f12"},      {32, "space"}, {40, "down"},    {'P', "P"},        {'7', "7"}};
  for (const auto& [code, name] : cases) {
    EXPECT_EQ(NombreTecla(code), name);
    EXPECT_EQ(KeyFromName(name), code) << name;
  }
  EXPECT_EQ(KeyFromName("p"), 'P');
  EXPECT_EQ(KeyFromName("backspace"), 8);
  EXPECT_EQ(KeyFromName("Page Down"), 34);
  EXPECT_EQ(KeyFromName("F10"), 121);
  EXPECT_EQ(KeyFromName("f13"), 0);
  EXPECT_EQ(KeyFromName("fire"), 0);
}

}  // namespace
}  // namespace vm::test

namespace vm::test {
namespace {

// Joystick states handed in by the test, one per tick.
class ScriptedShellInput : public ShellInput {
 public:
  InputStates next;

 protected:
  // Returns the state the test last put in next, so the same buttons stay pressed tick after tick
  // until the test changes them.
  InputStates Leer() override { return next; }
};

// A full-screen window that writes down the pointer's moves and clicks.
class PointerWindow : public HeadlessWindow {
 public:
  // Reporting full screen is what lets the menu drive the pointer with the stick in the test
  // below.
  bool PantallaCompleta() const override { return true; }
  void MovePointer(int dx, int dy) override {
    x += dx;
    y += dy;
  }
  void SetMouseButton(int boton, bool pulsado) override {
    clicks.push_back((pulsado ? "down " : "up ") + std::to_string(boton));
  }
  int x = 0, y = 0;
  std::vector<std::string> clicks;
};

// Button 4 is bound to zoom: holding it for five ticks zooms only once, from 0 to 1, and it must
// be released and pressed again to zoom to 2; binding 0 means no button, so holding button 1
// leaves the frames alone, and 33 lies outside 1 to 32, so pause is bound to nothing.
TEST(MandoAtajos, AHeldButtonRunsItsHotkeyOnceAndButtonsOutside1To32BindNothing) {
  ScriptedShellInput entrada;
  GameServices servicios;
  servicios.Entrada = &entrada;
  JuegoFixture fixture(servicios);
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  juego.Config.Joystick[kHotkeyZoom] = 4;
  juego.Config.Joystick[kHotkeyShowFrames] = 0;  // none, not button 1
  juego.Config.Joystick[kHotkeyPause] = 33;
  juego.Config.Pantalla.Zoom = 0;
  const bool frames = juego.Config.Pantalla.VerFrames;
  entrada.next.Botones[4] = true;
  entrada.next.Botones[1] = true;
  for (int i = 0; i < 5; ++i) juego.Tick(15);
  EXPECT_EQ(juego.Config.Pantalla.Zoom, 1);
  EXPECT_EQ(juego.Config.Pantalla.VerFrames, frames);
  EXPECT_FALSE(juego.Paused);
  entrada.next.Botones[4] = false;
  juego.Tick(15);
  entrada.next.Botones[4] = true;
  juego.Tick(15);
  EXPECT_EQ(juego.Config.Pantalla.Zoom, 2);
}

TEST(MandoAtajos, InTheFullScreenMenuTheStickMovesThePointerFasterAndTheButtonsClick) {
  ScriptedShellInput entrada;
  PointerWindow ventana;
  GameServices servicios;
  servicios.Entrada = &entrada;
  servicios.Window = &ventana;
  JuegoFixture fixture(servicios);
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoMenu;
  entrada.next.Right = true;
  // 0.018 px per tick gained per ms: after 100 ms of 10 ms ticks the pointer moves 1 px a tick.
  for (int i = 0; i < 20; ++i) juego.Tick(10);
  EXPECT_GT(ventana.x, 0);
  EXPECT_EQ(ventana.y, 0);
  const int antes = ventana.x;
  juego.Tick(10);
  // The last move uses the speed from before this tick's 0.18 gain, cut to a whole number of
  // pixels, while VelocidadRaton already includes the gain.
  EXPECT_EQ(ventana.x - antes, static_cast<int>(entrada.VelocidadRaton() - 10 * 0.018));
  entrada.next = {};
  entrada.next.Botones[1] = true;
  juego.Tick(10);
  entrada.next.Botones[1] = false;
  juego.Tick(10);
  // Pressing and then releasing button 1 sends a down and an up of mouse button 1 to the window.
  EXPECT_EQ(ventana.clicks, (std::vector<std::string>{"down 1", "up 1"}));
  // The pointer speed drops to 0 once the stick is let go.
  EXPECT_EQ(entrada.VelocidadRaton(), 0);
}

}  // namespace
}  // namespace vm::test
