/*
 * Drives one headless run of the game. The constructor builds a Juego wired to the simulator's own
 * window, menu, selection, notifier, inputs and upload recorder, and puts a SoundRecorder between
 * the world and the game's sound manager. Run ticks the start-up to the menu, resolves the stage
 * names, starts the game through a forced selection, then joins and equips the players. It then
 * opens the outputs and runs the counted ticks, applying script keys before each tick and writing
 * a trace line and maybe a frame after it. With --next, FollowPath watches the selection counter
 * to record the stages played and force the next one; Summary reads the resulting state and any
 * error_ Run left.
 */
#include "Simulator.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <utility>

#include "actors/TJugador.h"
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
  // The tick is zero-padded to six digits, so file names sort by tick up to 999999; a larger tick
  // only gets more digits, and tick 100 gives frame_000100.png.
  char name[32];
  std::snprintf(name, sizeof name, "frame_%06ld.png", tick);
  return name;
}

// A gift sets the counter to the value a capsule of that level leaves in it (its fraction is
// the counter's own mark).
void Give(TJugador& player, const Gift& gift) {
  // Weapon levels index from 1, so Value 2 reads kWeapon[1]; sub-weapon kinds index from 0, where
  // 0 is none.
  static constexpr double kWeapon[] = {1.5, 2.7, 3.9};               // levels 1..3
  static constexpr double kSubWeapon[] = {0.3, 1.8, 2.5, 3.4, 4.7};  // none, kinds 1..4
  switch (gift.What) {
    case Gift::Item::Key: player.Llave = true; break;
    case Gift::Item::Feather: player.Pluma = true; break;
    case Gift::Item::Boots: player.Botas = true; break;
    case Gift::Item::Weapon: player.NivelArma = kWeapon[gift.Value - 1]; break;
    case Gift::Item::SubWeapon: player.SubArma = kSubWeapon[gift.Value]; break;
    // Value 5 stores 5.4, which the trace shows truncated as 5.
    case Gift::Item::Hearts: player.Corazones = gift.Value + 0.4; break;
  }
}

}  // namespace

Simulator::Simulator(SimOptions options, GamePaths paths)
    : options_(std::move(options)),
      paths_(std::move(paths)),
      gameFolder_(paths_.Data),
      notifier_(options_.Answers),
      inputs_(options_.Input) {
  // Messages of the start-up count too: the answerer goes in with the game.
  GameServices services;
  // The services are raw pointers into this object's members; they stay valid for the game's whole
  // life because the destructor resets game_ before any member is destroyed.
  services.Notices = &notifier_;
  services.Window = &window_;
  services.Menu = &menu_;
  services.Seleccion = &selection_;
  services.Controls = &inputs_;
  services.Network = &network_;
  game_ = std::make_unique<Juego>(paths_, services, CreateSdlMixer(), options_.Seed);
  // The simulator's players are the ones it joins itself, and the folder's settings stay the
  // player's: a join would make its profile the current one.
  game_->AutoJoin = false;
  game_->Ini.KeepInMemory();
  game_->Joins().SavesGuests = false;
  // The recorder wraps the sound manager, so it can only be made once game_ exists; installing it
  // on the world makes every effect the world plays pass through it.
  sounds_ = std::make_unique<SoundRecorder>(*game_->Sonido);
  game_->World().SetSound(sounds_.get());
}

// The game goes before the recorder it plays through.
Simulator::~Simulator() { game_.reset(); }

// Each failing step sets error_ and returns 1, so Summary tells where the run stopped; the order
// is fixed, because the players can only join a game that is already playing.
int Simulator::Run() {
  game_->Crear();
  if (!ReachMenu()) {
    error_ = "the game did not reach its menu";
    return 1;
  }
  // The name typed is UTF-8 and is converted to Latin-1 before the catalogue is searched; the
  // reports convert back the other way.
  const int index = game_->Catalogue.Index(Utf8ALatin1(options_.Stage));
  if (index < 0) {
    error_ = "no stage '" + options_.Stage + "' under Mapas";
    return 1;
  }
  stageOnDisk_ = game_->Catalogue.FolderOnDisk(index);
  // Every --next name is checked before the game starts, so a misspelt later stage fails the run
  // before any tick is counted.
  for (const std::string& next : options_.Next) {
    const int n = game_->Catalogue.Index(Utf8ALatin1(next));
    if (n < 0) {
      error_ = "no stage '" + next + "' under Mapas";
      return 1;
    }
    nextStages_.push_back(n);
  }
  StartGame(index);
  // The stage counts as loaded only when, after StartGame's ticks, the world has a current map and
  // the game is in the playing state.
  if (!game_->World().MapaActual() || game_->Estado != EstadoJugando) {
    error_ = "the stage did not load";
    return 1;
  }
  if (!JoinPlayers()) return 1;
  // The engine stores the view offset negated: ViewX 100 sets Motor.X to -100, and Summary reports
  // 0.0 - Motor.X, which gives 100 back.
  if (options_.HasView) {
    game_->World().Motor.X = -options_.ViewX;
    game_->World().Motor.Y = -options_.ViewY;
    game_->ViewPinned = true;
  }
  if (!OpenOutputs()) return 1;

  // What the start-up and the joins played belongs to no counted tick.
  sounds_->TakeStarted();
  // A frame is written every Every-th tick and also on the last tick: with Ticks 250 and Every
  // 100, ticks 100, 200 and 250 are written. With no frames folder, no frames are written.
  const auto frameWritten = [&](long tick) {
    return !options_.FramesFolder.empty() && (tick % options_.Every == 0 || tick == options_.Ticks);
  };
  // A snapshot key saves the last frame drawn, so a script that presses one has every frame
  // painted; otherwise only the frames written are.
  const bool snapshots = options_.Input.PressesKey(game_->Config.Teclas[kHotkeySnapshot]);
  // Each tick applies the script changes due by then, skips painting when no picture will be used,
  // and advances the game by the fixed Ms. A close request ends the loop after the tick's trace
  // line but before its frame, and the run still returns 0.
  for (long tick = 1; tick <= options_.Ticks; ++tick) {
    for (const InputScript::Change& key : options_.Input.ApplyUntil(tick)) PressKey(key);
    game_->Screen.SkipPainting(!snapshots && !frameWritten(tick));
    game_->Tick(options_.Ms);
    // ticks_ counts the ticks actually run, which is fewer than Ticks when a close request ends
    // the loop.
    ticks_ = tick;
    if (!options_.Next.empty()) FollowPath(tick);
    if (!WriteTraceLine(tick)) return 1;
    if (window_.CloseRequested) break;
    if (frameWritten(tick) && !WriteFrame(tick)) {
      return 1;
    }
  }
  // Closing flushes the stream, so a write error that only appears on the flush is still reported.
  if (trace_.is_open()) {
    trace_.close();
    if (trace_.fail()) {
      error_ = "cannot write " + options_.TraceFile;
      return 1;
    }
  }
  return 0;
}

void Simulator::FollowPath(long tick) {
  // cleared_at is set only while it is still null, so it records the first tick the stage showed
  // as cleared.
  if (game_->FaseTerminada && !path_.empty() && path_.back()["cleared_at"].is_null()) {
    path_.back()["cleared_at"] = tick;
  }
  // Times changes when the selection is used; an unchanged count means no new stage was chosen
  // during this tick.
  if (selection_.Times == selectionsSeen_) return;
  selectionsSeen_ = selection_.Times;
  const int loaded = game_->IndiceFaseActual;
  // The new entry starts with the next tick: a selection seen after tick 500 opens an entry with
  // from_tick 501.
  if (loaded >= 0 && game_->World().MapaActual() != nullptr) {
    path_.push_back({{"stage", Latin1AUtf8(game_->Catalogue.FolderOnDisk(loaded))},
                     {"from_tick", tick + 1},
                     {"cleared_at", nullptr}});
  }
  // The next forced choice is armed at once, so it is ready for the selection that follows this
  // one.
  if (nextAt_ < nextStages_.size()) selection_.Forced = nextStages_[nextAt_++];
}

// A key-up only releases the key; a key-down both holds it and queues a press carrying the text it
// types.
void Simulator::PressKey(const InputScript::Change& key) {
  if (!key.Down) {
    game_->Keys().Up(key.Key);
    return;
  }
  game_->Keys().Down(key.Key);
  // What the key types, as a keyboard would: letters, digits, the space and Enter.
  std::string text;
  const KeyModifiers& held = key.Modifiers;
  if (!held.Ctrl && !held.Alt) {
    // Letters arrive as upper-case codes: 'A' with Shift types "A", and without Shift it types
    // "a". While Ctrl or Alt is held, no key types text.
    if (key.Key >= 'A' && key.Key <= 'Z') {
      text = std::string(1, static_cast<char>(held.Shift ? key.Key : key.Key - 'A' + 'a'));
    } else if ((key.Key >= '0' && key.Key <= '9') || key.Key == ' ') {
      text = std::string(1, static_cast<char>(key.Key));
    } else if (key.Key == 13) {
      text = "\r";
    }
  }
  game_->Keys().Queue(key.Key, held, text);
}

// The state is checked before each tick, so a game already at the menu takes no tick; the last
// check covers the state after the final allowed tick. A close request stops the loop early.
bool Simulator::ReachMenu() {
  for (int n = 0; n < kMaxStartUpTicks && !window_.CloseRequested; ++n) {
    if (game_->Estado == EstadoMenu) return true;
    game_->Tick(options_.Ms);
  }
  return game_->Estado == EstadoMenu;
}

void Simulator::StartGame(int index) {
  // The forced index and the Start flag must be in place before the tick that reads them.
  selection_.Forced = index;
  menu_.Start = true;
  game_->Tick(options_.Ms);  // the menu hands over to the start of a game
  if (game_->Estado == EstadoComienzo) game_->Tick(options_.Ms);  // selection and load
  // Without --next no path is kept. With it, the first stage's entry starts at tick 1, and the
  // current selection count is noted so that FollowPath does not count the selection just made.
  if (options_.Next.empty()) return;
  path_.push_back(
      {{"stage", Latin1AUtf8(stageOnDisk_)}, {"from_tick", 1}, {"cleared_at", nullptr}});
  selectionsSeen_ = selection_.Times;
  if (nextAt_ < nextStages_.size()) selection_.Forced = nextStages_[nextAt_++];
}

bool Simulator::JoinPlayers() {
  // Slots join in order from 1; with Players 0, nobody joins. The join name is "PLAYER" followed
  // by the slot number, for example PLAYER2.
  for (int slot = 1; slot <= options_.Players; ++slot) {
    // No profile file is needed: a missing profile gives the default one.
    if (game_->Joins().JoinPlayer(slot, "PLAYER" + std::to_string(slot)) == nullptr) {
      error_ = "player " + std::to_string(slot) + " could not join";
      return false;
    }
  }
  // Gifts and placements name a slot and are applied only after every join has succeeded.
  for (const Gift& gift : options_.Gifts) {
    Give(AsPlayer(*game_->World().Jugador(gift.Slot)), gift);
  }
  for (const Placement& place : options_.Places) {
    WorldPlayer& player = *game_->World().Jugador(place.Slot);
    player.X = place.X;
    // Feet is the bottom edge: a player 48 high placed with Feet 400 gets Y 352.
    player.Y = place.Feet - player.Height;
  }
  return true;
}

bool Simulator::OpenOutputs() {
  if (!options_.FramesFolder.empty()) {
    std::error_code failure;
    // create_directories also succeeds when the folder already exists.
    fs::create_directories(fs::path(options_.FramesFolder), failure);
    if (failure) {
      error_ = "cannot create " + options_.FramesFolder + ": " + failure.message();
      return false;
    }
  }
  if (!options_.TraceFile.empty()) {
    // Binary mode writes each '\n' as is on every platform, and trunc drops the contents of an
    // earlier run.
    trace_.open(fs::path(options_.TraceFile), std::ios::binary | std::ios::trunc);
    if (!trace_) {
      error_ = "cannot write " + options_.TraceFile;
      return false;
    }
  }
  return true;
}

bool Simulator::WriteTraceLine(long tick) {
  // Sounds are taken on every tick, even without a trace file, so each line lists only its own
  // tick's effects and the recorder's list does not grow.
  const std::vector<std::string> sounds = sounds_->TakeStarted();
  if (!trace_.is_open()) return true;
  trace_ << TickState(*game_, tick, sounds).dump() << '\n';
  if (!trace_) {
    error_ = "cannot write " + options_.TraceFile;
    return false;
  }
  return true;
}

bool Simulator::WriteFrame(long tick) {
  const fs::path path = fs::path(options_.FramesFolder) / FrameName(tick);
  const QString name = QString::fromStdString(path.string());
  // The display is 640x480, or 720x480 when the widescreen setting is on, whatever the zoom made
  // the surface.
  const int width = game_->Config.Pantalla.Panoramico ? 720 : 640;
  if (!DisplayFrame(game_->Screen.AsQImage(), width, 480).save(name, "PNG")) {
    error_ = "cannot write " + path.string();
    return false;
  }
  // frames_ counts only frames saved successfully.
  ++frames_;
  return true;
}

QImage DisplayFrame(const QImage& image, int width, int height) {
  // An image already at the display size is returned as is. Any other image is stretched without
  // keeping its aspect ratio and without smoothing, so a 1280x960 surface becomes 640x480 with
  // each pixel taken, not blended.
  if (image.width() == width && image.height() == height) return image;
  return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Summary also works after a failed run: with no current map, the stage values fall back to 0 or
// LastLoadState, and an empty stageOnDisk_ reports the name as typed.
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
  // The cleared state lasts one tick; the results it shows stay until the next stage.
  j["stage_cleared"] = game.FaseTerminada;
  j["stage_status"] = stage != nullptr ? stage->Estado : game.LastLoadState;
  j["loaded"] = stage != nullptr && stage->Estado == kFaseCorrecta;
  j["extent"] = {{"width", stage ? stage->AnchoMapa : 0}, {"height", stage ? stage->AltoMapa : 0}};
  // 0.0 - offset: an unmoved view reads 0, not -0.
  j["view"] = {{"x", 0.0 - game.World().Motor.X}, {"y", 0.0 - game.World().Motor.Y}};

  int visible = 0;
  for (const Sprite* sprite : game.World().Motor.Sprites()) visible += sprite->Visible ? 1 : 0;
  Json objects = Json::object();
  // The member pointer selects one of the stage's per-kind object lists; without a stage, every
  // count is 0.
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
    // Layers are read from entry 1 up to NumFondos or the end of the list, whichever comes first,
    // and null entries are not counted.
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
  j["music"] = {{"current", Latin1AUtf8(game.Sonido->CurrentMusic())},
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
  j["players"] = PlayersState(game.World());
  Json uploads = Json::array();
  for (const Upload& u : network_.Uploads()) {
    uploads.push_back({{"slot", u.Slot},
                       {"name", Latin1AUtf8(u.Name)},
                       {"points", u.Points},
                       {"cleared", u.Cleared},
                       {"winner", u.Winner}});
  }
  j["uploads"] = uploads;
  // path and level_reached appear only when --next was given.
  if (!options_.Next.empty()) {
    j["path"] = path_;
    j["level_reached"] = game.NivelAlcanzado;
  }
  if (!error_.empty()) j["error"] = error_;
  return j;
}

}  // namespace vm::sim
