// The keys of the game's window: the hotkeys of the main INI, the function keys that bring in
// local players, the cheat entry, the chat line, following another player and snapshots.
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "actors/TJugador.h"
#include "common/Latin1.h"
#include "common/MasterKey.h"
#include "common/Md5.h"
#include "common/PathResolver.h"
#include "common/TextHelpers.h"
#include "game/Juego.h"
#include "game/KeyNames.h"
#include "game/TSonido.h"
#include "game/menu/ProfileKeys.h"
#include "platform/VirtualKeys.h"
#include "world/SessionCodec.h"

namespace vm {

namespace {

// Turns the window's key presses into game actions. HandleKeys drains the tick's queued keys: it
// passes each key to FormKeyDown for hotkeys and each typed character to FormKeyPress for the
// cheat buffer. The joystick then presses hotkeys through the same FormKeyDown. The exit key only
// raises exitRequested_, which HandleKeys acts on after every other key of the tick. Hotkey
// matching ignores text keys while the chat line is open, and chat lines leave through EnviarChat,
// which also handles private '/name' lines.
constexpr int kCtrlKey = 0x11;
// Longest typed tail kept for the cheat check; after 70 typed characters only the last 64 remain.
constexpr std::size_t kMaxTyped = 64;
// JPEG quality handed to QImageWriter::setQuality, on its 0 to 100 scale.
constexpr int kSnapshotQuality = 80;

// A key that types a character: while the chat line is open it writes, it does not command.
bool WritesText(int key) {
  // Read only by FormKeyDown's hotkey test: a hotkey bound to one of these keys does nothing while
  // the chat line is open.
  return key == vk::Space || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') ||
         (key >= 0x60 && key <= 0x6F) || key >= 0xBA;
}

// Indexed by hotkey, not by help position, so each label stays with its key whatever order
// kHelpOrder lists them in.
constexpr std::array<const char*, kHotkeyCount> kHelpLabels = {
    "   PAUSE",        "   HELP",      "   CHAT VIEW",   "   CHAT WRITE",      "   ZOOM",
    "   SHOW FPS/OSD", "   SNAPSHOOT", "   NEXT PLAYER", "   PREVIOUS PLAYER", "   EXIT"};
// The help lists the keys in this order.
constexpr std::array<Hotkey, kHotkeyCount> kHelpOrder = {
    kHotkeyPause,      kHotkeyHelp,     kHotkeyVChat, kHotkeyChat,           kHotkeyZoom,
    kHotkeyShowFrames, kHotkeySnapshot, kHotkeyExit,  kHotkeyPreviousPlayer, kHotkeyNextPlayer};

// One line per hotkey, the bound key's name followed by its padded label, with '\r' as the break
// Notify shows; the full-screen line is fixed because FormKeyDown tests alt+return directly.
std::string HelpText(const Configuracion& config) {
  std::string texto = "KEYS\r\r";
  for (const Hotkey hotkey : kHelpOrder) {
    texto += NombreTecla(config.Teclas[hotkey]) + kHelpLabels[hotkey] + "\r";
  }
  return texto + "alt + return   FULL SCREEN";
}

// Accented letters travel as their plain ones.
std::string WithoutAccents(const std::string& texto) {
  static const std::pair<const char*, char> kPlainLetters[] = {{"\xE1\xE0\xE4\xE2", 'a'},
                                                               {"\xE9\xE8\xEB\xEA", 'e'},
                                                               {"\xED\xEC\xEF\xEE", 'i'},
                                                               {"\xF3\xF2\xF6\xF4", 'o'},
                                                               {"\xFA\xF9\xFC\xFB", 'u'},
                                                               {"\xF1", 'n'},
                                                               {"\xE7", 'c'},
                                                               {"\xC1\xC0\xC4\xC2", 'A'},
                                                               {"\xC9\xC8\xCB\xCA", 'E'},
                                                               {"\xCD\xCC\xCF\xCE", 'I'},
                                                               {"\xD3\xD2\xD6\xD4", 'O'},
                                                               {"\xDA\xD9\xDC\xDB", 'U'},
                                                               {"\xD1", 'N'},
                                                               {"\xC7", 'C'}};
  // Replaces in place, byte by byte, on a copy, so the result is always exactly as long as the
  // input.
  std::string output = texto;
  for (char& c : output) {
    for (const auto& [accents, plain] : kPlainLetters) {
      if (c != '\0' && std::string_view(accents).find(c) != std::string_view::npos) c = plain;
    }
  }
  return output;
}

}  // namespace

void Juego::HandleKeys(int ms) {
  // Cleared first so that only an exit key pressed in this tick is acted on below.
  exitRequested_ = false;
  for (const KeyPress& key : keys_.TakeQueued()) {
    // A queued entry may carry a key, typed text or both; the key goes first, and a zero key means
    // text only.
    if (key.Tecla != 0) FormKeyDown(key.Tecla, key.Modificadores);
    for (const char c : key.Texto) FormKeyPress(c);
  }
  // Joystick buttons come after the keyboard and press their hotkeys through FormKeyDown with no
  // modifiers, so they too can raise exitRequested_.
  Services.Entrada->JoystickHotkeys({.Botones = Config.Joystick,
                                     .Teclas = Config.Teclas,
                                     .Window = *Services.Window,
                                     .Estado = Estado,
                                     .Pulsar = [this](int key) { FormKeyDown(key, {}); }},
                                    ms);
  if (exitRequested_) {
    exitRequested_ = false;
    // Over the title sequence the exit key only skips it, as any key does in the menu's tick.
    if (Estado == EstadoMenu && Services.Menu->TitleSequenceShowing()) return;
    OnExitKey();
    // Whatever else was pressed waited for a question or a stage that is no longer there.
    keys_.ForgetThisTick();
  }
}

void Juego::FormKeyDown(int key, KeyModifiers mods) {
  const auto& teclas = Config.Teclas;
  // A key counts as a hotkey only when it is bound to it and, with the chat line open, does not
  // type text; the exit test further down does not use this check.
  const auto es = [&](Hotkey hotkey) {
    return key == teclas[hotkey] && !(console_.ChatActive && WritesText(key));
  };
  const bool jugando = Estado == EstadoJugando;

  // Records any key pressed with Ctrl, Ctrl itself excepted, narrowed to a char; the same field is
  // handed to joins_ as CtrlKey.
  if (mods.Ctrl && key != kCtrlKey) actors_.UltimaTeclaCtrl = static_cast<char>(key);
  // F1 to F8 ask for a local player in slots 1 to 8, e.g. F3 gives slot 3; only while playing.
  if (jugando && key >= vk::F1 && key <= vk::F8) joins_.RequestJoin(key - vk::F1 + 1);
  // Alt+Return flips full screen from the window's current state, not from the configuration.
  if (mods.Alt && key == vk::Return) AplicarPantalla(!Services.Window->PantallaCompleta());
  if (es(kHotkeyShowFrames)) {
    auto& pantalla = Config.Pantalla;
    // (counters, invitations): (no, yes) → (yes, no) → (yes, yes) → (no, no) → (no, yes).
    if (!pantalla.VerFrames && pantalla.VerMarcadores) {
      pantalla.VerFrames = true;
      pantalla.VerMarcadores = false;
    } else if (pantalla.VerFrames && !pantalla.VerMarcadores) {
      pantalla.VerMarcadores = true;
    } else if (pantalla.VerFrames) {
      pantalla.VerFrames = false;
      pantalla.VerMarcadores = false;
    } else {
      pantalla.VerMarcadores = true;
    }
  }
  if (es(kHotkeySnapshot)) CapturarPantalla();
  if (es(kHotkeyPause) && jugando && !session_.Online() && !console_.ChatActive) TogglePause();
  if (es(kHotkeyZoom) && jugando) {
    // Cycles 0, 1, 2, 0 and names the new mode on the console, e.g. from 2X back to Zoom Auto.
    Config.Pantalla.Zoom = (Config.Pantalla.Zoom + 1) % 3;
    static constexpr const char* kZoom[] = {"Zoom Auto", "Zoom 1X", "Zoom 2X"};
    console_.AnyadirLineaConsola("CPU", kZoom[Config.Pantalla.Zoom]);
  }
  if (es(kHotkeyChat) && jugando) ShowChat(!console_.ChatActive);
  if (es(kHotkeyNextPlayer)) CambiarJugadorSeguido(true);
  if (es(kHotkeyPreviousPlayer)) CambiarJugadorSeguido(false);
  if (es(kHotkeyHelp) && !console_.ChatActive) {
    // Then the keys each player of this machine plays with.
    std::string texto = HelpText(Config);
    // Each local player's keys come from its saved profile, captioned in the configured language.
    const auto acciones = ActionCaptions(ProgramFolder, Config.General.Idioma);
    for (const WorldPlayer* jugador : world_.ListaJugadores()) {
      if (!jugador->Local) continue;
      const ActionKeys teclasJugador = KeysOf(actors_.ReadProfile(jugador->Nombre));
      texto += "\r\r" + jugador->Nombre + "\r" + DescribeKeys(teclasJugador, acciones);
    }
    Notify(texto, button::kNone, button::kOk, button::kNone);
  }
  if (es(kHotkeyVChat))
    console_.ToggleChatView(Texts.Mensaje(msg::kChatViewOff), Texts.Mensaje(msg::kChatViewOn));
  // The exit needs the game running; it is acted on once the other keys of the tick are.
  if (key == teclas[kHotkeyExit] && !Paused) {
    if (jugando && console_.ChatActive) {
      ShowChat(false);
    } else {
      exitRequested_ = true;
    }
  }
}

void Juego::FormKeyPress(char character) {
  if (character == '\r' || character == '\n') {
    // Enter checks the whole typed buffer against the cheat code and clears it whether or not it
    // matched; a match turns invulnerability on with a sound.
    if (CoincideConClave(TextoTecleado, Config.Trucos.InvulnerableCode)) {
      actors_.CheatInvulnerable = true;
      Sonido->ReproducirSonido("CogerCorazon");
    }
    TextoTecleado.clear();
    return;
  }
  TextoTecleado.push_back(character);
  if (TextoTecleado.size() > kMaxTyped) {
    TextoTecleado.erase(0, TextoTecleado.size() - kMaxTyped);
  }
}

// Follows the next or previous player in the world's list that is in the stage, wrapping around;
// nothing changes with an empty list or when no other player is in the stage.
void Juego::CambiarJugadorSeguido(bool forward) {
  const auto& list = world_.ListaJugadores();
  const int total = static_cast<int>(list.size());
  if (total == 0) return;
  const WorldPlayer* followed = world_.JugadorSeguido();
  const auto where = std::find(list.begin(), list.end(), followed);
  // When the followed player is not in the list, starting at the last index makes a forward step
  // begin at index 0.
  int position = where != list.end() ? static_cast<int>(where - list.begin()) : total - 1;
  const int step = forward ? 1 : -1;
  // Two laps bound the search, so it ends even when every candidate is skipped.
  for (int laps = 0; laps < 2 * total; ++laps) {
    // Wraps both ways: with 3 players, stepping back from 0 gives ((0 - 1) % 3 + 3) % 3 = 2.
    position = ((position + step) % total + total) % total;
    WorldPlayer* candidate = list[static_cast<std::size_t>(position)];
    if (candidate != followed && candidate->EnFase) {
      world_.Follow(candidate);
      return;
    }
  }
}

std::string Juego::CapturarPantalla() {
  namespace fs = std::filesystem;
  // The data folder made at start-up, whatever the letter case it was made with.
  const fs::path carpeta = ResolvePath(CarpetaUsuario, "Snapshots");
  std::error_code error;
  fs::create_directories(carpeta, error);
  fs::path path;
  // Takes the first number whose file does not exist yet: Snapshot001.jpg, Snapshot002.jpg and so
  // on; from 1000 the name gets four digits.
  for (int n = 1;; ++n) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "Snapshot%03d.jpg", n);
    path = carpeta / nombre;
    if (!fs::exists(path, error)) break;
  }
  // The wait notice covers conversion, scaling and writing, and is hidden before any error is
  // logged.
  MostrarEspera(Texts.Mensaje(msg::kTakingSnapshot));
  QImage image = Screen.AsQImage().convertToFormat(QImage::Format_RGB32);
  // The snapshot is what the player sees: the surface at the size the window shows it.
  const auto [width, height] = Services.Window->ViewSize();
  // Scales only when the window reports a real size that differs, e.g. a 640x480 surface shown at
  // 1280x960; aspect ratio is not kept and no smoothing is applied.
  if (width > 0 && height > 0 && (width != image.width() || height != image.height())) {
    image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  QImageWriter writer(QString::fromStdString(path.string()), "jpg");
  writer.setQuality(kSnapshotQuality);
  const bool written = writer.write(image);
  OcultarEspera();
  // On failure the writer's message goes to the console and an empty string is returned; on
  // success, the file's path.
  if (!written) {
    console_.AnyadirLineaConsola("ERROR", writer.errorString().toStdString());
    return {};
  }
  return path.string();
}

void Juego::TogglePause() {
  Paused = !Paused;
  if (Paused) {
    InicioPausa = Ahora();
    Sonido->PausarMusica();
    Sonido->ReproducirSonido("Pause");
    // Nothing is drawn while the game stands still: the sign goes over the last frame once.
    Services.Drawing->DibujarPausa(DisplayInputOf(*this),
                                   Reemplazar("%k", NombreTecla(Config.Teclas[kHotkeyPause]),
                                              Texts.Mensaje(msg::kPausedSign)));
  } else {
    Sonido->ReanudarMusica();
  }
}

void Juego::ShowChat(bool visible) {
  // Asking for the state already shown does nothing, so the window is called only on a change.
  if (console_.ChatActive == visible) return;
  console_.ChatActive = visible;
  // Opening the chat sets CambioPantalla, as ApplyGeometry does.
  if (visible) CambioPantalla = true;
  try {
    // Any exception from the window is swallowed, leaving ChatActive already set to the requested
    // state.
    Services.Window->ShowChat(visible);
  } catch (...) {
    // A chat line that cannot show leaves the game as it was.
  }
}

void Juego::SendChatLine(const std::string& texto) {
  // Trimming only decides whether anything was typed; the untrimmed text is what is sent.
  const std::string trimmed = Recortar(texto);
  if (trimmed.empty()) {
    Services.Window->ShowChat(true);  // emptied, still open
    return;
  }
  // Sent in the name of the first local slot's player.
  EnviarChat(joins_.PrimeraRanuraLocal, texto);
  ShowChat(false);
}

void Juego::EnviarChat(int numero, const std::string& texto) {
  const auto nameOf = [this](int n) -> std::string {
    const WorldPlayer* jugador = n > 0 ? world_.Jugador(n) : nullptr;
    return jugador != nullptr ? jugador->Nombre : "???";
  };
  // A line starting with '/' is private: '/ana hi' gives destino 'ana' and resto ' hi', shown
  // locally as '(ana) hi'; the name is matched upper-cased against every player.
  const bool privado = !texto.empty() && texto[0] == '/';
  std::string destino;
  std::string resto;
  if (privado) {
    const auto blank = texto.find(' ');
    destino = texto.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
    resto = blank == std::string::npos ? std::string() : texto.substr(blank);
    const std::string wanted = UpperLatin1(destino);
    const auto& list = world_.ListaJugadores();
    if (std::none_of(list.begin(), list.end(),
                     [&](const WorldPlayer* j) { return UpperLatin1(j->Nombre) == wanted; })) {
      // An unknown name stops here: nothing is sent or shown on the console, only a notice.
      Notify(Texts.Mensaje(msg::kNoPlayerNamed) + destino, button::kNone, button::kOk,
             button::kNone);
      return;
    }
  }
  // What travels has each '$$' removed and accents replaced; a non-private console line keeps the
  // text as typed.
  const std::string clean = WithoutAccents(Reemplazar("$$", "", texto));
  if (session_.Online()) {
    session_.Append(Encode(ChatLine{.Numero = numero, .Text = clean}));
    // A client sends its batch in this tick; a host leaves the line in its outgoing batch.
    if (!session_.Hosting()) session_.SendWithThisTick();
  }
  // The line reaches the local console only when the session decides or the line is private.
  if (session_.Decides() || privado) {
    console_.AnyadirLineaConsola(nameOf(numero), privado ? "(" + destino + ")" + resto : texto);
  }
}

}  // namespace vm
