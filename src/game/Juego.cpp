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
  std::vector<std::string> nombres;
  std::error_code error;
  for (const auto& entrada : fs::directory_iterator(fs::path(carpeta), error)) {
    if (!entrada.is_regular_file(error)) continue;
    const std::string nombre = Utf8ALatin1(entrada.path().filename().string());
    const auto punto = nombre.rfind('.');
    if (punto == std::string::npos) continue;
    if (!EqualIgnoringCase(nombre.substr(punto), extension)) continue;
    nombres.push_back(nombre.substr(0, punto));
  }
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

}  // namespace

Juego::Juego(GamePaths rutas, GameServices servicios, std::unique_ptr<Mixer> mixer,
             std::uint64_t semilla)
    : Rutas(std::move(rutas)),
      CarpetaPrograma(IncluirBarra(Rutas.Data)),
      CarpetaUsuario(IncluirBarra(Rutas.User)),
      Servicios(servicios),
      Ini(IncluirBarra(Rutas.Config) + kMainIniName),
      Sonido(std::make_unique<TSonido>(mixer ? std::move(mixer) : std::make_unique<SilentMixer>())),
      Superficie(640, 480),
      defaults_(std::make_unique<DefaultServices>(keys_)),
      session_(Servicios.Red, Config.Conexiones.TiempoTramas),
      console_(Superficie, *Sonido, Config.ClaveMaestra),
      actors_({.Images = Imagenes,
               .CharacterSet = Personajes,
               .Config = Config,
               .Console = console_,
               .ResultsShown = FaseTerminada,
               .Session = session_,
               .Services = Servicios,
               .Flow = *this,
               .Joins = joins_,
               .Sound = *Sonido,
               .WorldInPlay = world_,
               .ProgramFolder = CarpetaUsuario}),
      joins_({.WorldInPlay = world_,
              .Flow = *this,
              .Services = Servicios,
              .Host = actors_,
              .Session = session_,
              .Console = console_,
              .Sound = *Sonido,
              .Texts = Texts,
              .Ini = Ini,
              .Config = Config,
              .Profiles = Perfiles,
              .GameFolder = CarpetaPrograma,
              .UserFolder = CarpetaUsuario,
              .CtrlKey = actors_.UltimaTeclaCtrl}),
      world_(Superficie, semilla) {
  defaults_->FillMissing(Servicios);
  if (Servicios.Enemigos == nullptr) {
    creador_ = std::make_unique<EnemyCreator>(actors_);
    Servicios.Enemigos = creador_.get();
  }
  world_.SetSound(Sonido.get());
  world_.SetConsole(&console_);
  world_.SetEnemyFactory(Servicios.Enemigos);
  world_.SetAuthority([this] { return session_.Decides(); });
}

// The world goes first (it is the last member): its stage and actors before the sound and the
// surface they use.
Juego::~Juego() = default;

void Juego::Crear() {
  CreateDataFolders(Rutas);
  // Countries, then languages and the current language.
  Paises = FileNames(CarpetaPrograma + "Paises", ".gif");
  for (std::string& pais : Paises) pais = LowerLatin1(pais);
  std::sort(Paises.begin(), Paises.end());
  Config.General.Idioma = Ini.ReadString("Configuracion", "Idioma", Config.General.Idioma);
  Lenguajes = ListaLenguajes(CarpetaUsuario, CarpetaPrograma);
  // A first start speaks the desktop's language when the game ships it.
  if (!Ini.ValueExists("Configuracion", "Idioma")) {
    Config.General.Idioma =
        DesktopLanguage(Lenguajes, std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  }
  std::error_code error;
  const std::string espanyol = LanguageHome(CarpetaUsuario, CarpetaPrograma, "Espa\xF1ol");
  if (Lenguajes.empty() || !fs::exists(fs::path(LanguagePath(espanyol, "Espa\xF1ol")), error)) {
    // The built-in texts always exist as a file, so that they can be edited and translated.
    GuardarLenguaje(Texts, CarpetaUsuario, "Espa\xF1ol");
    Lenguajes = ListaLenguajes(CarpetaUsuario, CarpetaPrograma);
  }
  LanguageIndex = vm::LanguageIndex(Lenguajes, Config.General.Idioma);
  if (LanguageIndex < 0) LanguageIndex = vm::LanguageIndex(Lenguajes, "Espa\xF1ol");
  CargarLenguaje(Texts, LanguageHome(CarpetaUsuario, CarpetaPrograma, Config.General.Idioma),
                 Config.General.Idioma);

  // The image list of the game.
  if (const auto dxg = FindPath(CarpetaPrograma, "Graficos/graficos.dxg")) {
    if (!Imagenes.LoadFromFile(*dxg)) console_.AnyadirLog("ERROR: Graficos/graficos.dxg");
  } else {
    console_.AnyadirLog("ERROR: Graficos/graficos.dxg");
  }

  // The configuration; the volumes go straight into the sound manager.
  Config.Leer(Ini, Servicios.Ventana->HayModoPanoramico());
  Sonido->PonerMusicaOn(Config.Volumen.MusicaOn);
  Sonido->PonerSonidosOn(Config.Volumen.SonidosOn);
  Sonido->PonerVolumenSonidos(Config.Volumen.Sonido);
  Sonido->PonerVolumenMusica(Config.Volumen.Musica);
  ListarPerfiles();
  AplicarGeometria(Config.Pantalla.Panoramico);
  Letras.SetImage(Imagenes.Find("Fonts"));
  Letras.SetAlphabet(Config.Fonts.AlfabetoLetras);
  ApplyPriority(Config.General.Prioridad);

  // The chat's frame: drawn blended over everything, hidden until the chat shows.
  ImageSpriteEx& marco = world_.Motor.Crear<ImageSpriteEx>();
  marco.SetImage(Imagenes.Find("MarcoChat"));
  marco.AnimSpeed = 0;
  marco.Z = 100;
  marco.Blend = BlendMode::Alpha;
  marco.Alpha = 100;
  marco.Visible = false;
  display_.MarcoChat = &marco;

  // Musics and effects.
  Sonido->CargarMusicasFijas(CarpetaPrograma);
  Sonido->CargarTablaSonidos(CarpetaPrograma);
  // The characters adjust the image list, so they come after it and before the first frame.
  Personajes.Load(CarpetaPrograma, Imagenes,
                  [this](const std::string& linea) { console_.AnyadirLog(linea); });
  FaseActual.clear();

  // The first-start steps register the program with a desktop firewall; there is none here.
  PrimerInicio = Config.PrimerInicio();

  // The log keeps what the start-up reported (a missing image list): it is written at exit.
  Estado = EstadoInicio;
  IntervaloTimer = 1000;
  TimerActivo = true;
  SalidaConfirmada = false;
}

void Juego::Finalizar() {
  TimerActivo = false;
  Sonido->PararMusica(0);
  Config.Volumen.MusicaOn = Sonido->MusicaOn();
  Config.Volumen.SonidosOn = Sonido->SonidosOn();
  Config.Volumen.Sonido = Sonido->VolumenSonidos();
  Config.Volumen.Musica = Sonido->VolumenMusica();
  Config.Pantalla.PantallaCompleta = Servicios.Ventana->PantallaCompleta();
  if (!Config.Guardar(Ini)) console_.AnyadirLog("ERROR: " + std::string(kMainIniName));
  world_.RemovePlayers();
  console_.LineasConsola.clear();
  LimpiarFase();
  Catalogo.Entradas.clear();
  display_.MarcoChat = nullptr;
  world_.Motor.Clear();
}

void ApplyPriority(bool alta) {
  // A raised priority may be refused to an ordinary user; the game then runs as it is.
  ::setpriority(PRIO_PROCESS, 0, alta ? -5 : 0);
}

void Juego::ListarPerfiles() {
  Perfiles.clear();
  for (const std::string& perfil : FileNames(CarpetaUsuario + "Jugadores", ".ini")) {
    if (!perfil.empty()) Perfiles.push_back(UpperLatin1(perfil));
  }
  std::sort(Perfiles.begin(), Perfiles.end());
  const auto actual =
      std::find(Perfiles.begin(), Perfiles.end(), UpperLatin1(Config.Perfil.Nombre));
  IndicePerfil = actual == Perfiles.end() ? 0 : static_cast<int>(actual - Perfiles.begin());
}

std::string Juego::PerfilActual() const {
  const std::string configurado = UpperLatin1(Config.Perfil.Nombre);
  for (const std::string& perfil : Perfiles) {
    if (perfil == configurado) return perfil;
  }
  if (!Perfiles.empty()) return Perfiles.front();
  return "PLAYER";
}

void Juego::AplicarGeometria(bool panoramico) {
  const int ancho = panoramico ? 720 : 640;
  if (Superficie.Width() != ancho || Superficie.Height() != 480) {
    Superficie.SetSize(ancho, 480);
    console_.RecomponerConsola();
  }
  EscalaPantalla = ancho / 640.0;
  DesplazamientoX = static_cast<std::int16_t>(ancho / 2 - 320);
  CambioPantalla = true;
}

std::uint16_t Juego::Avisar(const std::string& texto, int boton1, int boton2, int boton3) {
  const auto boton = [&](int n) { return n > 0 ? Texts.Boton(n) : std::string(); };
  return Mensaje(texto, boton(boton1), boton(boton2), boton(boton3));
}

std::uint16_t Juego::Mensaje(const std::string& texto, const std::string& boton1,
                             const std::string& boton2, const std::string& boton3) {
  return Servicios.Avisos->Mensaje(texto, boton1, boton2, boton3);
}

void Juego::MostrarEspera(const std::string& texto) { Servicios.Avisos->MostrarEspera(texto); }

void Juego::OcultarEspera() { Servicios.Avisos->OcultarEspera(); }

void Juego::SetAnswerer(Notifier* avisador) {
  Servicios.Avisos = avisador != nullptr ? avisador : &defaults_->Avisos;
}

bool GuardarLog(const std::string& ruta, std::vector<std::string>& lineas) {
  std::ofstream fichero(fs::path(ruta), std::ios::binary | std::ios::trunc);
  if (!fichero) return false;
  for (const std::string& linea : lineas) fichero << linea << "\r\n";
  fichero.flush();
  if (!fichero) return false;
  lineas.clear();
  return true;
}

}  // namespace vm

namespace vm {

DisplayInput DisplayInputOf(Juego& juego) {
  return {.Superficie = juego.Superficie,
          .WorldInPlay = juego.World(),
          .Imagenes = juego.Imagenes,
          .Letras = juego.Letras,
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
          .FramesPorSegundo = juego.FramesPorSegundo(),
          .NoStageNotice = Reemplazar("%k", NombreTecla(juego.Config.Teclas[kAtajoSalir]),
                                      juego.Texts.Mensaje(msg::kEscChoosesStage))};
}

}  // namespace vm
