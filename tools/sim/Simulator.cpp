#include "Simulator.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <utility>

#include "common/Latin1.h"
#include "game/Juego.h"
#include "game/Mixer.h"
#include "stage/TMapa.h"

namespace vm::sim {

namespace {

namespace fs = std::filesystem;

// Start, reset and menu take one tick each; more means the start-up is stuck.
constexpr int kTicksArranqueMaximos = 10;

// The name the first frame file of tick `tick` gets: frame_000100.png.
std::string NombreCuadro(long tick) {
  char nombre[32];
  std::snprintf(nombre, sizeof nombre, "frame_%06ld.png", tick);
  return nombre;
}

}  // namespace

Simulator::Simulator(SimOptions opciones, std::string carpetaJuego)
    : opciones_(std::move(opciones)),
      carpetaJuego_(std::move(carpetaJuego)),
      avisador_(opciones_.Respuestas) {
  // Messages of the start-up count too: the answerer goes in with the game.
  GameServices servicios;
  servicios.Avisos = &avisador_;
  servicios.Ventana = &ventana_;
  servicios.Menu = &menu_;
  servicios.Seleccion = &seleccion_;
  juego_ = std::make_unique<Juego>(carpetaJuego_, servicios, CreateSdlMixer(), opciones_.Semilla);
  // Players join as the options say, not as a game started from the menu does.
  juego_->EntradaAutomatica = false;
}

Simulator::~Simulator() = default;

int Simulator::Ejecutar() {
  juego_->Crear();
  if (!LlegarAlMenu()) {
    error_ = "the game did not reach its menu";
    return 1;
  }
  const int indice = juego_->Catalogo.Indice(Utf8ALatin1(opciones_.Fase));
  if (indice < 0) {
    error_ = "no stage '" + opciones_.Fase + "' under Mapas";
    return 1;
  }
  faseEnDisco_ = juego_->Catalogo.CarpetaEnDisco(indice);
  Empezar(indice);
  if (!juego_->World().MapaActual() || juego_->Estado != EstadoJugando) {
    error_ = "the stage did not load";
    return 1;
  }
  // Placed once: nothing in the game moves the view during a tick yet.
  if (opciones_.ConVista) {
    juego_->World().Motor.X = -opciones_.VistaX;
    juego_->World().Motor.Y = -opciones_.VistaY;
  }

  if (!opciones_.CarpetaCuadros.empty()) {
    std::error_code fallo;
    fs::create_directories(fs::path(opciones_.CarpetaCuadros), fallo);
    if (fallo) {
      error_ = "cannot create " + opciones_.CarpetaCuadros + ": " + fallo.message();
      return 1;
    }
  }
  for (long tick = 1; tick <= opciones_.Ticks; ++tick) {
    juego_->Tick(opciones_.Ms);
    ticks_ = tick;
    if (ventana_.CierrePedido) break;
    if (!opciones_.CarpetaCuadros.empty() &&
        (tick % opciones_.Cada == 0 || tick == opciones_.Ticks) && !EscribirCuadro(tick)) {
      return 1;
    }
  }
  return 0;
}

bool Simulator::LlegarAlMenu() {
  for (int n = 0; n < kTicksArranqueMaximos && !ventana_.CierrePedido; ++n) {
    if (juego_->Estado == EstadoMenu) return true;
    juego_->Tick(opciones_.Ms);
  }
  return juego_->Estado == EstadoMenu;
}

void Simulator::Empezar(int indice) {
  seleccion_.Forzada = indice;
  menu_.Empezar = true;
  juego_->Tick(opciones_.Ms);  // the menu hands over to the start of a game
  if (juego_->Estado == EstadoComienzo) juego_->Tick(opciones_.Ms);  // selection and load
}

bool Simulator::EscribirCuadro(long tick) {
  const fs::path ruta = fs::path(opciones_.CarpetaCuadros) / NombreCuadro(tick);
  const QString nombre = QString::fromStdString(ruta.string());
  if (!juego_->Superficie.AsQImage().save(nombre, "PNG")) {
    error_ = "cannot write " + ruta.string();
    return false;
  }
  ++cuadros_;
  return true;
}

Json Simulator::Resumen() const {
  const Juego& juego = *juego_;
  const TMapa* mapa = juego.World().MapaActual();

  Json j;
  j["game"] = carpetaJuego_;
  j["stage"] = faseEnDisco_.empty() ? opciones_.Fase : Latin1AUtf8(faseEnDisco_);
  j["seed"] = opciones_.Semilla;
  j["ticks"] = ticks_;
  j["ms"] = opciones_.Ms;
  j["state"] = StateName(juego.Estado);
  j["stage_status"] = mapa != nullptr ? mapa->Estado : juego.UltimoEstadoCarga;
  j["loaded"] = mapa != nullptr && mapa->Estado == kFaseCorrecta;
  j["extent"] = {{"width", mapa ? mapa->AnchoMapa : 0}, {"height", mapa ? mapa->AltoMapa : 0}};
  // 0.0 - offset: an unmoved view reads 0, not -0.
  j["view"] = {{"x", 0.0 - juego.World().Motor.X}, {"y", 0.0 - juego.World().Motor.Y}};

  int visibles = 0;
  for (const Sprite* sprite : juego.World().Motor.Sprites()) visibles += sprite->Visible ? 1 : 0;
  Json objetos = Json::object();
  const auto porTipo = [&](const char* clave, const std::vector<TObjetoMapa*> TMapa::*lista) {
    objetos[clave] = mapa ? (mapa->*lista).size() : 0;
  };
  porTipo("collision", &TMapa::ObjetosColision);
  porTipo("background", &TMapa::ObjetosFondo);
  porTipo("wall", &TMapa::ObjetosMuro);
  porTipo("stairs", &TMapa::ObjetosEscalera);
  porTipo("platform", &TMapa::ObjetosPlataforma);
  porTipo("death", &TMapa::ObjetosMuerte);
  int fondos = 0, fondosVisibles = 0;
  if (mapa != nullptr) {
    for (int n = 1; n <= mapa->NumFondos && n < static_cast<int>(mapa->SpritesFondo.size()); ++n) {
      if (const TFondo* fondo = mapa->SpritesFondo[n]) {
        ++fondos;
        fondosVisibles += fondo->Visible ? 1 : 0;
      }
    }
  }
  j["sprites"] = {{"total", juego.World().Motor.Count()},
                  {"visible", visibles},
                  {"drawn_last_frame", juego.World().Motor.DrawCount()},
                  {"objects", objetos},
                  {"backgrounds", fondos},
                  {"backgrounds_visible", fondosVisibles},
                  {"enemies", juego.World().ListaEnemigos().size()},
                  {"players", juego.World().ListaJugadores().size()}};
  j["music"] = {{"current", Latin1AUtf8(juego.Sonido->MusicaActual())},
                {"stage", juego.World().MusicaFase}};
  j["limits"] = {{"left", juego.World().LimiteIzquierdo},
                 {"right", juego.World().LimiteDerecho},
                 {"top", juego.World().LimiteSuperior},
                 {"bottom", juego.World().LimiteInferior},
                 {"locked", juego.World().ScrollBloqueado}};
  Json mensajes = Json::array();
  for (const std::string& texto : avisador_.Mensajes()) mensajes.push_back(Latin1AUtf8(texto));
  j["messages"] = mensajes;
  j["frames_written"] = cuadros_;
  if (!error_.empty()) j["error"] = error_;
  return j;
}

}  // namespace vm::sim
