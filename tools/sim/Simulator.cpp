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
constexpr int kMaxStartUpTicks = 10;

// The name the first frame file of tick `tick` gets: frame_000100.png.
std::string FrameName(long tick) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%06ld.png", tick);
  return name;
}

}  // namespace

Simulator::Simulator(SimOptions options, std::string gameFolder)
    : options_(std::move(options)),
      gameFolder_(std::move(gameFolder)),
      notifier_(options_.Answers) {
  // Messages of the start-up count too: the answerer goes in with the game.
  GameServices services;
  services.Avisos = &notifier_;
  services.Ventana = &window_;
  services.Menu = &menu_;
  services.Seleccion = &selection_;
  game_ = std::make_unique<Juego>(gameFolder_, services, CreateSdlMixer(), options_.Seed);
}

Simulator::~Simulator() = default;

int Simulator::Run() {
  game_->Crear();
  if (!ReachMenu()) {
    error_ = "the game did not reach its menu";
    return 1;
  }
  const int index = game_->Catalogo.Indice(Utf8ALatin1(options_.Stage));
  if (index < 0) {
    error_ = "no stage '" + options_.Stage + "' under Mapas";
    return 1;
  }
  stageOnDisk_ = game_->Catalogo.CarpetaEnDisco(index);
  StartGame(index);
  if (!game_->World().MapaActual() || game_->Estado != EstadoJugando) {
    error_ = "the stage did not load";
    return 1;
  }
  // Placed once: nothing in the game moves the view during a tick yet.
  if (options_.HasView) {
    game_->World().Motor.X = -options_.ViewX;
    game_->World().Motor.Y = -options_.ViewY;
  }

  if (!options_.FramesFolder.empty()) {
    std::error_code failure;
    fs::create_directories(fs::path(options_.FramesFolder), failure);
    if (failure) {
      error_ = "cannot create " + options_.FramesFolder + ": " + failure.message();
      return 1;
    }
  }
  for (long tick = 1; tick <= options_.Ticks; ++tick) {
    game_->Tick(options_.Ms);
    ticks_ = tick;
    if (window_.CierrePedido) break;
    if (!options_.FramesFolder.empty() && (tick % options_.Every == 0 || tick == options_.Ticks) &&
        !WriteFrame(tick)) {
      return 1;
    }
  }
  return 0;
}

bool Simulator::ReachMenu() {
  for (int n = 0; n < kMaxStartUpTicks && !window_.CierrePedido; ++n) {
    if (game_->Estado == EstadoMenu) return true;
    game_->Tick(options_.Ms);
  }
  return game_->Estado == EstadoMenu;
}

void Simulator::StartGame(int index) {
  selection_.Forzada = index;
  menu_.Empezar = true;
  game_->Tick(options_.Ms);  // the menu hands over to the start of a game
  if (game_->Estado == EstadoComienzo) game_->Tick(options_.Ms);  // selection and load
}

bool Simulator::WriteFrame(long tick) {
  const fs::path path = fs::path(options_.FramesFolder) / FrameName(tick);
  const QString name = QString::fromStdString(path.string());
  if (!game_->Superficie.AsQImage().save(name, "PNG")) {
    error_ = "cannot write " + path.string();
    return false;
  }
  ++frames_;
  return true;
}

Json Simulator::Summary() const {
  const Juego& game = *game_;
  const TMapa* stage = game.World().MapaActual();

  Json j;
  j["game"] = gameFolder_;
  j["stage"] = stageOnDisk_.empty() ? options_.Stage : Latin1AUtf8(stageOnDisk_);
  j["seed"] = options_.Seed;
  j["ticks"] = ticks_;
  j["ms"] = options_.Ms;
  j["state"] = StateName(game.Estado);
  j["stage_status"] = stage != nullptr ? stage->Estado : game.UltimoEstadoCarga;
  j["loaded"] = stage != nullptr && stage->Estado == kFaseCorrecta;
  j["extent"] = {{"width", stage ? stage->AnchoMapa : 0}, {"height", stage ? stage->AltoMapa : 0}};
  // 0.0 - offset: an unmoved view reads 0, not -0.
  j["view"] = {{"x", 0.0 - game.World().Motor.X}, {"y", 0.0 - game.World().Motor.Y}};

  int visible = 0;
  for (const Sprite* sprite : game.World().Motor.Sprites()) visible += sprite->Visible ? 1 : 0;
  Json objects = Json::object();
  const auto byKind = [&](const char* key, const std::vector<TObjetoMapa*> TMapa::*list) {
    objects[key] = stage ? (stage->*list).size() : 0;
  };
  byKind("collision", &TMapa::ObjetosColision);
  byKind("background", &TMapa::ObjetosFondo);
  byKind("wall", &TMapa::ObjetosMuro);
  byKind("stairs", &TMapa::ObjetosEscalera);
  byKind("platform", &TMapa::ObjetosPlataforma);
  byKind("death", &TMapa::ObjetosMuerte);
  int layers = 0, layersVisible = 0;
  if (stage != nullptr) {
    for (int n = 1; n <= stage->NumFondos && n < static_cast<int>(stage->SpritesFondo.size());
         ++n) {
      if (const TFondo* layer = stage->SpritesFondo[n]) {
        ++layers;
        layersVisible += layer->Visible ? 1 : 0;
      }
    }
  }
  j["sprites"] = {{"total", game.World().Motor.Count()},
                  {"visible", visible},
                  {"drawn_last_frame", game.World().Motor.DrawCount()},
                  {"objects", objects},
                  {"backgrounds", layers},
                  {"backgrounds_visible", layersVisible},
                  {"enemies", game.World().ListaEnemigos().size()},
                  {"players", game.World().ListaJugadores().size()}};
  j["music"] = {{"current", Latin1AUtf8(game.Sonido->MusicaActual())},
                {"stage", game.World().MusicaFase}};
  j["limits"] = {{"left", game.World().LimiteIzquierdo},
                 {"right", game.World().LimiteDerecho},
                 {"top", game.World().LimiteSuperior},
                 {"bottom", game.World().LimiteInferior},
                 {"locked", game.World().ScrollBloqueado}};
  Json messages = Json::array();
  for (const std::string& text : notifier_.Mensajes()) messages.push_back(Latin1AUtf8(text));
  j["messages"] = messages;
  j["frames_written"] = frames_;
  if (!error_.empty()) j["error"] = error_;
  return j;
}

}  // namespace vm::sim
