/*
 * Builds and runs the game object. The constructor wires the sound, console, actors, joins and
 * world to shared state and fills services left null. Crear then loads data in a fixed order
 * (folders, languages, images, configuration, geometry, sounds, characters) and arms the timer in
 * EstadoInicio. Shutdown writes the configuration back and empties the world. Around these sit the
 * profile list, the screen geometry, the message and wait helpers that go through the installed
 * Notifier, the log writer and DisplayInputOf, which packs the game's state for a frame.
 */
#include "game/Juego.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include <sys/resource.h>

#include "actors/EnemyCreator.h"
#include "actors/TJugador.h"
#include "common/Folders.h"
#include "common/Latin1.h"
#include "common/MasterKey.h"
#include "common/PathResolver.h"
#include "common/TextHelpers.h"
#include "game/DefaultServices.h"
#include "game/KeyNames.h"
#include "game/Language.h"
#include "game/Mixer.h"
#include "game/Notifier.h"
#include "game/TSonido.h"
#include "game/menu/OptionRules.h"
#include "stage/TMapa.h"

namespace vm {

namespace {

namespace fs = std::filesystem;

// The base names of the ordinary files with extension `extension` in `carpeta`, in name order.
std::vector<std::string> FileNames(const std::string& carpeta, const std::string& extension) {
  std::vector<std::string> names;
  std::error_code error;
  // Errors end the listing quietly: a missing folder gives an empty list.
  for (const auto& entrada : fs::directory_iterator(fs::path(carpeta), error)) {
    if (!entrada.is_regular_file(error)) continue;
    // Names pass through Utf8ALatin1 before the extension is compared ignoring case, e.g.
    // 'Spain.GIF' matches '.gif' and yields 'Spain'; names with no dot are skipped.
    const std::string nombre = Utf8ALatin1(entrada.path().filename().string());
    const auto dot = nombre.rfind('.');
    if (dot == std::string::npos) continue;
    if (!EqualIgnoringCase(nombre.substr(dot), extension)) continue;
    names.push_back(nombre.substr(0, dot));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// A null mixer becomes a SilentMixer, so Sonido always has one; the screen starts at 640x480 until
// Crear applies the configured geometry.
Juego::Juego(GamePaths paths, GameServices services, std::unique_ptr<Mixer> mixer,
             std::uint64_t seed)
    : Rutas(std::move(paths)),
      ProgramFolder(IncluirBarra(Rutas.Data)),
      CarpetaUsuario(IncluirBarra(Rutas.User)),
      Services(services),
      Ini(IncluirBarra(Rutas.Config) + kMainIniName),
      Sonido(std::make_unique<TSonido>(mixer ? std::move(mixer) : std::make_unique<SilentMixer>())),
      Screen(640, 480),
      defaults_(std::make_unique<DefaultServices>(keys_)),
      session_(Services.Network, Config.Conexiones.TiempoTramas),
      console_(Screen, *Sonido, Config.MasterKey),
      actors_({.Images = Images,
               .CharacterSet = Personajes,
               .Config = Config,
               .Console = console_,
               .ResultsShown = FaseTerminada,
               .Session = session_,
               .Services = Services,
               .Flow = *this,
               .Joins = joins_,
               .Sound = *Sonido,
               .WorldInPlay = world_,
               .ProgramFolder = CarpetaUsuario}),
      joins_({.WorldInPlay = world_,
              .Flow = *this,
              .Services = Services,
              .Host = actors_,
              .Session = session_,
              .Console = console_,
              .Sound = *Sonido,
              .Texts = Texts,
              .Ini = Ini,
              .Config = Config,
              .Profiles = Profiles,
              .GameFolder = ProgramFolder,
              .UserFolder = CarpetaUsuario,
              .CtrlKey = actors_.UltimaTeclaCtrl}),
      world_(Screen, seed) {
  // Runs after every member is built; an enemy factory still null afterwards gets an EnemyCreator
  // owned by creator_.
  defaults_->FillMissing(Services);
  if (Services.Enemigos == nullptr) {
    creator_ = std::make_unique<EnemyCreator>(actors_);
    Services.Enemigos = creator_.get();
  }
  world_.SetSound(Sonido.get());
  world_.SetConsole(&console_);
  world_.SetEnemyFactory(Services.Enemigos);
  // The world asks the session each time whether this machine decides.
  world_.SetAuthority([this] { return session_.Decides(); });
}

// The world goes first (it is the last member): its stage and actors before the sound and the
// surface they use.
Juego::~Juego() = default;

void Juego::Crear() {
  CreateDataFolders(Rutas);
  // Countries, then languages and the current language.
  Paises = FileNames(ProgramFolder + "Paises", ".gif");
  for (std::string& pais : Paises) pais = LowerLatin1(pais);
  std::sort(Paises.begin(), Paises.end());
  Config.General.Idioma = Ini.ReadString("Configuracion", "Idioma", Config.General.Idioma);
  Lenguajes = LanguageList(CarpetaUsuario, ProgramFolder);
  // A first start speaks the desktop's language when the game ships it.
  if (!Ini.ValueExists("Configuracion", "Idioma")) {
    Config.General.Idioma =
        DesktopLanguage(Lenguajes, std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  }
  std::error_code error;
  const std::string espanyol = LanguageHome(CarpetaUsuario, ProgramFolder, "Espa\xF1ol");
  // Written when no language exists or the built-in one has no file; the list is then read again
  // so it includes it.
  if (Lenguajes.empty() || !fs::exists(fs::path(LanguagePath(espanyol, "Espa\xF1ol")), error)) {
    // The built-in texts always exist as a file, so that they can be edited and translated.
    GuardarLenguaje(Texts, CarpetaUsuario, "Espa\xF1ol");
    Lenguajes = LanguageList(CarpetaUsuario, ProgramFolder);
  }
  LanguageIndex = vm::LanguageIndex(Lenguajes, Config.General.Idioma);
  // An unknown configured language falls back to the built-in language's index.
  if (LanguageIndex < 0) LanguageIndex = vm::LanguageIndex(Lenguajes, "Espa\xF1ol");
  CargarLenguaje(Texts, LanguageHome(CarpetaUsuario, ProgramFolder, Config.General.Idioma),
                 Config.General.Idioma);

  // The image list of the game.
  if (const auto dxg = FindPath(ProgramFolder, "Graficos/graficos.dxg")) {
    // A missing or unreadable image list is only logged; start-up goes on.
    if (!Images.LoadFromFile(*dxg)) console_.AddLog("ERROR: Graficos/graficos.dxg");
  } else {
    console_.AddLog("ERROR: Graficos/graficos.dxg");
  }

  // The configuration; the volumes go straight into the sound manager.
  Config.Leer(Ini, Services.Window->HasWideMode());
  Sonido->SetMusicOn(Config.Volumen.MusicaOn);
  Sonido->SetSoundsOn(Config.Volumen.SonidosOn);
  Sonido->SetSoundVolume(Config.Volumen.Sonido);
  Sonido->SetMusicVolume(Config.Volumen.Musica);
  ListProfiles();
  ApplyGeometry(Config.Pantalla.Panoramico);
  // The font picture comes from the image list loaded above, so this must follow it.
  Letters.SetImage(Images.Find("Fonts"));
  Letters.SetAlphabet(Config.Fonts.AlfabetoLetras);
  ApplyPriority(Config.General.Prioridad);

  // The chat's frame: drawn blended over everything, hidden until the chat shows.
  ImageSpriteEx& frame = world_.Motor.Crear<ImageSpriteEx>();
  frame.SetImage(Images.Find("MarcoChat"));
  frame.AnimSpeed = 0;
  frame.Z = 100;
  frame.Blend = BlendMode::Alpha;
  frame.Alpha = 100;
  frame.Visible = false;
  display_.MarcoChat = &frame;

  // Musics and effects.
  Sonido->LoadFixedMusics(ProgramFolder);
  Sonido->LoadSoundTable(ProgramFolder);
  // The characters adjust the image list, so they come after it and before the first frame.
  Personajes.Load(ProgramFolder, Images,
                  [this](const std::string& line) { console_.AddLog(line); });
  FaseActual.clear();

  // The first-start steps register the program with a desktop firewall; there is none here.
  FirstStart = Config.FirstStart();

  // The log keeps what the start-up reported (a missing image list): it is written at exit.
  Estado = EstadoInicio;
  // The timer is armed last, after everything it will tick has loaded.
  TimerInterval = 1000;
  TimerActive = true;
  ExitConfirmed = false;
}

void Juego::Shutdown() {
  // The timer stops first so no tick runs during teardown; the sound's current settings are copied
  // into the configuration before it is saved.
  TimerActive = false;
  Sonido->PararMusica(0);
  Config.Volumen.MusicaOn = Sonido->MusicaOn();
  Config.Volumen.SonidosOn = Sonido->SonidosOn();
  Config.Volumen.Sonido = Sonido->VolumenSonidos();
  Config.Volumen.Musica = Sonido->VolumenMusica();
  Config.Pantalla.PantallaCompleta = Services.Window->PantallaCompleta();
  // A failed save is only logged.
  if (!Config.Guardar(Ini)) console_.AddLog("ERROR: " + std::string(kMainIniName));
  // Players go before the stage and the catalogue, and the engine is cleared last, after the chat
  // frame's pointer is dropped.
  world_.RemovePlayers();
  console_.LineasConsola.clear();
  LimpiarFase();
  Catalogue.Entries.clear();
  display_.MarcoChat = nullptr;
  world_.Motor.Clear();
}

void ApplyPriority(bool alta) {
  // A raised priority may be refused to an ordinary user; the game then runs as it is.
  ::setpriority(PRIO_PROCESS, 0, alta ? -5 : 0);
}

// Profiles are the upper-cased base names of the .ini files under Jugadores; ProfileIndex points
// at the configured one, or 0 when it is missing or the list is empty.
void Juego::ListProfiles() {
  Profiles.clear();
  for (const std::string& profile : FileNames(CarpetaUsuario + "Jugadores", ".ini")) {
    if (!profile.empty()) Profiles.push_back(UpperLatin1(profile));
  }
  std::sort(Profiles.begin(), Profiles.end());
  const auto actual =
      std::find(Profiles.begin(), Profiles.end(), UpperLatin1(Config.Perfil.Nombre));
  ProfileIndex = actual == Profiles.end() ? 0 : static_cast<int>(actual - Profiles.begin());
}

// The configured profile if listed, else the first listed, else the fixed name PLAYER; names
// compare upper-cased.
std::string Juego::CurrentProfile() const {
  const std::string configured = UpperLatin1(Config.Perfil.Nombre);
  for (const std::string& profile : Profiles) {
    if (profile == configured) return profile;
  }
  if (!Profiles.empty()) return Profiles.front();
  return "PLAYER";
}

void Juego::ApplyGeometry(bool wide) {
  const int width = wide ? 720 : 640;
  if (Screen.Width() != width || Screen.Height() != 480) {
    Screen.SetSize(width, 480);
    console_.RebuildConsole();
  }
  EscalaPantalla = width / 640.0;
  DesplazamientoX = static_cast<std::int16_t>(width / 2 - 320);
  CambioPantalla = true;
}

std::uint16_t Juego::Notify(const std::string& texto, int boton1, int boton2, int boton3) {
  // Button numbers of 0 or less become empty labels, passed to the Notifier as they are.
  const auto button = [&](int n) { return n > 0 ? Texts.Button(n) : std::string(); };
  return Mensaje(texto, button(boton1), button(boton2), button(boton3));
}

std::uint16_t Juego::Mensaje(const std::string& texto, const std::string& boton1,
                             const std::string& boton2, const std::string& boton3) {
  return Services.Notices->Mensaje(texto, boton1, boton2, boton3);
}

void Juego::MostrarEspera(const std::string& texto) { Services.Notices->MostrarEspera(texto); }

void Juego::OcultarEspera() { Services.Notices->OcultarEspera(); }

void Juego::SetAnswerer(Notifier* notifier) {
  // Null puts back the default answerer held by defaults_, so Services.Notices stays set.
  Services.Notices = notifier != nullptr ? notifier : &defaults_->Notices;
}

// Lines end in CRLF; the list is emptied only when opening, writing and flushing all succeeded, so
// a failed write keeps the lines.
bool GuardarLog(const std::string& path, std::vector<std::string>& lines) {
  std::ofstream fichero(fs::path(path), std::ios::binary | std::ios::trunc);
  if (!fichero) return false;
  for (const std::string& line : lines) fichero << line << "\r\n";
  fichero.flush();
  if (!fichero) return false;
  lines.clear();
  return true;
}

}  // namespace vm

namespace vm {

// Gathers references and values for one frame; NoStageNotice puts the exit key's name in place of
// %k, as the pause sign does with the pause key.
DisplayInput DisplayInputOf(Juego& juego) {
  return {.Screen = juego.Screen,
          .WorldInPlay = juego.World(),
          .Images = juego.Images,
          .Letters = juego.Letters,
          .Personajes = juego.Personajes,
          .Config = juego.Config,
          .PerfilPendiente = juego.Joins().PerfilPendiente,
          .EsperaEntrada = juego.Joins().EsperaEntrada,
          .Console = juego.Console(),
          .State = juego.Display(),
          .FaseTerminada = juego.FaseTerminada,
          .AnyLocalPlayerMoved = juego.Actors().AnyLocalPlayerMoved,
          .Decides = juego.Session().Decides(),
          .ResultsNotice = juego.Texts.Mensaje(msg::kEscChangesStage),
          .FramesPerSecond = juego.FramesPerSecond(),
          .NoStageNotice = Reemplazar("%k", NombreTecla(juego.Config.Teclas[kHotkeyExit]),
                                      juego.Texts.Mensaje(msg::kEscChoosesStage))};
}

}  // namespace vm
