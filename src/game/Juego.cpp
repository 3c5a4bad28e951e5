#include "game/Juego.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include <sys/resource.h>

#include "actors/TJugador.h"
#include "common/Folders.h"
#include "common/Latin1.h"
#include "common/MasterKey.h"
#include "common/PathResolver.h"
#include "common/TextHelpers.h"
#include "game/Language.h"
#include "game/Mixer.h"
#include "game/Notifier.h"
#include "game/StandInServices.h"
#include "game/TSonido.h"
#include "game/menu/OptionRules.h"
#include "stage/TMapa.h"

namespace vm {

namespace {

std::string PrefijoConsola(const std::string& nombre) { return nombre + ": "; }

}  // namespace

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

Juego::Juego(std::string carpetaPrograma, GameServices servicios, std::unique_ptr<Mixer> mixer,
             std::uint64_t semilla)
    : CarpetaPrograma(IncluirBarra(std::move(carpetaPrograma))),
      Servicios(servicios),
      Ini(CarpetaPrograma + kMainIniName),
      Sonido(std::make_unique<TSonido>(mixer ? std::move(mixer) : std::make_unique<SilentMixer>())),
      Superficie(640, 480),
      provisionales_(std::make_unique<StandInServices>()),
      world_(Superficie, semilla) {
  provisionales_->Completar(Servicios);
  if (Servicios.Enemigos == nullptr) {
    creador_ = std::make_unique<EnemyCreator>(*this);
    Servicios.Enemigos = creador_.get();
  }
  EsperaEntrada.fill(3000);
  world_.SetSound(Sonido.get());
  world_.SetConsole(this);
  world_.SetEnemyFactory(Servicios.Enemigos);
  world_.SetAuthority([this] { return Decide(); });
}

// The world goes first (it is the last member): its stage and actors before the sound and the
// surface they use.
Juego::~Juego() = default;

void Juego::Crear() {
  CreateDataFolders(CarpetaPrograma);
  // Countries, then languages and the current language.
  Paises = FileNames(CarpetaPrograma + "Paises", ".gif");
  for (std::string& pais : Paises) pais = LowerLatin1(pais);
  std::sort(Paises.begin(), Paises.end());
  Config.General.Idioma = Ini.ReadString("Configuracion", "Idioma", Config.General.Idioma);
  Lenguajes = ListaLenguajes(CarpetaPrograma);
  // A first start speaks the desktop's language when the game ships it.
  if (!Ini.ValueExists("Configuracion", "Idioma")) {
    Config.General.Idioma =
        DesktopLanguage(Lenguajes, std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  }
  std::error_code error;
  if (Lenguajes.empty() ||
      !fs::exists(fs::path(LanguagePath(CarpetaPrograma, "Espa\xF1ol")), error)) {
    // The built-in texts always exist as a file, so that they can be edited and translated.
    GuardarLenguaje(Texts, CarpetaPrograma, "Espa\xF1ol");
    Lenguajes = ListaLenguajes(CarpetaPrograma);
  }
  LanguageIndex = vm::LanguageIndex(Lenguajes, Config.General.Idioma);
  if (LanguageIndex < 0) LanguageIndex = vm::LanguageIndex(Lenguajes, "Espa\xF1ol");
  CargarLenguaje(Texts, CarpetaPrograma, Config.General.Idioma);

  // The image list of the game.
  if (const auto dxg = FindPath(CarpetaPrograma, "Graficos/graficos.dxg")) {
    if (!Imagenes.LoadFromFile(*dxg)) AnyadirLog("ERROR: Graficos/graficos.dxg");
  } else {
    AnyadirLog("ERROR: Graficos/graficos.dxg");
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
  MarcoChat = &world_.Motor.Crear<ImageSpriteEx>();
  MarcoChat->SetImage(Imagenes.Find("MarcoChat"));
  MarcoChat->AnimSpeed = 0;
  MarcoChat->Z = 100;
  MarcoChat->Blend = BlendMode::Alpha;
  MarcoChat->Alpha = 100;
  MarcoChat->Visible = false;

  // Musics and effects.
  Sonido->CargarMusicasFijas(CarpetaPrograma);
  Sonido->CargarTablaSonidos(CarpetaPrograma);
  // The characters adjust the image list, so they come after it and before the first frame.
  Personajes.Load(CarpetaPrograma, Imagenes,
                  [this](const std::string& linea) { AnyadirLog(linea); });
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
  if (!Config.Guardar(Ini)) AnyadirLog("ERROR: " + std::string(kMainIniName));
  world_.RemovePlayers();
  Consola.clear();
  LimpiarFase();
  Catalogo.Entradas.clear();
  MarcoChat = nullptr;
  world_.Motor.Clear();
}

void ApplyPriority(bool alta) {
  // A raised priority may be refused to an ordinary user; the game then runs as it is.
  ::setpriority(PRIO_PROCESS, 0, alta ? -5 : 0);
}

void Juego::ListarPerfiles() {
  Perfiles.clear();
  for (const std::string& perfil : FileNames(CarpetaPrograma + "Jugadores", ".ini")) {
    if (!perfil.empty()) Perfiles.push_back(UpperLatin1(perfil));
  }
  std::sort(Perfiles.begin(), Perfiles.end());
  const auto actual =
      std::find(Perfiles.begin(), Perfiles.end(), UpperLatin1(Config.Perfil.Nombre));
  IndicePerfil = actual == Perfiles.end() ? 0 : static_cast<int>(actual - Perfiles.begin());
}

std::string ConsoleLine::Mostrado() const {
  const std::string prefijo = PrefijoConsola(Nombre);
  return (Continuacion ? std::string(prefijo.size(), ' ') : prefijo) + Texto;
}

void Juego::AnyadirLineaConsola(const std::string& nombre, const std::string& texto) {
  AnyadirLog(nombre + ": " + texto);
  const bool error = EqualIgnoringCase(nombre, "error");
  const bool cpu = EqualIgnoringCase(nombre, "cpu");
  if (error) {
    Sonido->ReproducirSonido("Error");
  } else if (!cpu) {
    Sonido->ReproducirSonido("Chat");
  }
  // With the chat view off, players' chat is hidden; the game's notices, errors and the holders
  // of the master key still show.
  if (!ChatVisible && !error && !cpu &&
      !CoincideConClave(UpperLatin1(nombre), Config.ClaveMaestra)) {
    return;
  }
  PartirLineaConsola(nombre, texto, Superficie.Width(), Consola);
}

void PartirLineaConsola(const std::string& nombre, const std::string& texto, int anchoSuperficie,
                        std::vector<ConsoleLine>& consola) {
  const int prefijo = static_cast<int>(PrefijoConsola(nombre).size());
  const int ancho =
      std::max(1, static_cast<int>(std::lround((anchoSuperficie - 50) / 8.0)) - prefijo);
  std::string resto = texto;
  bool continuacion = false;
  do {
    const std::string trozo = Recortar(resto.substr(0, static_cast<std::size_t>(ancho)), " ");
    resto = resto.size() > static_cast<std::size_t>(ancho)
                ? Recortar(resto.substr(static_cast<std::size_t>(ancho)), " ")
                : std::string();
    consola.push_back({nombre, trozo, continuacion, continuacion ? std::string() : texto});
    continuacion = true;
  } while (!resto.empty());
}

void Juego::RecomponerConsola() {
  std::vector<ConsoleLine> nueva;
  for (std::size_t i = 0; i < Consola.size(); ++i) {
    const ConsoleLine& linea = Consola[i];
    // The head of a group whose first line has already gone stays as it was wrapped.
    if (linea.Continuacion) {
      nueva.push_back(linea);
      continue;
    }
    PartirLineaConsola(linea.Nombre, linea.Entero, Superficie.Width(), nueva);
    while (i + 1 < Consola.size() && Consola[i + 1].Continuacion) ++i;
  }
  Consola = std::move(nueva);
}

void Juego::AnyadirLog(const std::string& linea) { Log.push_back(linea); }

void Juego::AplicarGeometria(bool panoramico) {
  const int ancho = panoramico ? 720 : 640;
  if (Superficie.Width() != ancho || Superficie.Height() != 480) {
    Superficie.SetSize(ancho, 480);
    RecomponerConsola();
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
  Servicios.Avisos = avisador != nullptr ? avisador : &provisionales_->Avisos;
}

bool Juego::EnLinea() const { return Servicios.Red->EnLinea(); }

bool Juego::Decide() const { return !EnLinea() || Servicios.Red->EsAnfitrion(); }

std::string Juego::CarpetaMapas() const { return ResolvePath(CarpetaPrograma, "Mapas") + "/"; }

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
