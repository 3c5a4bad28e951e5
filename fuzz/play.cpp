// A stage played: the input's first three bytes choose how the player plays, the rest, cut at zero
// bytes, is mapa.pmg, eventos.pme, Config.ini, Info.ini, Graficos.ini and Enemigos.ini of a stage
// beside the demo stages' pictures, in a copy of the demo game folder (its enemies, bosses, bases,
// characters and sounds). The stage is sealed with its own digest, so that it passes the check,
// and loaded by the game's own path; one player joins and plays a few seconds of it while its
// enemy entries fire, its events act and its enemies, bosses and bases move, hit and die.
// One game serves every input, as a long session serves stage after stage.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "actors/TJugador.h"
#include "common/IniFile.h"
#include "game/Juego.h"
#include "game/Notifier.h"
#include "stage/StageDigest.h"

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"mapa.pmg", "eventos.pme",  "Config.ini",
                              "Info.ini", "Graficos.ini", "Enemigos.ini"};
// Four and a half seconds at the short tick, fifteen at the long one.
constexpr int kTicks = 300;
// One frame in so many is painted, so drawing meets what the stage holds.
constexpr int kPaintEvery = 100;

std::string Game() { return vm::fuzz::ScratchFolder() + "/game"; }
std::string Stage() { return Game() + "/Mapas/Fuzz"; }

// How the player plays, from the input's first three bytes: bit 0 the direction, 1-2 the walking
// beat, 3-6 the jumping beat, 7-9 the striking beat, 10 throwing, 11 climbing, 12 crouching, 13 the
// long tick, 14-15 the weapon level, 16-18 the sub-weapon, 19 the key.
std::uint32_t style = 0;
constexpr std::size_t kStyleBytes = 3;

// Walks one way with pauses, jumps, strikes, throws, climbs and crouches, each on its own beat.
class PatternInput : public vm::PlayerInput {
 public:
  vm::PlayerControls Leer() override {
    const unsigned t = tick_++;
    const unsigned s = style;
    vm::PlayerControls c;
    const bool walks = (t / (16u << ((s >> 1) & 3u))) % 4 != 3;
    c.Right = walks && (s & 1u) == 0;
    c.Left = walks && (s & 1u) != 0;
    c.Jump = t % (10 + ((s >> 3) & 15u) * 4) < 6;
    c.Arma = t % (5 + ((s >> 7) & 7u)) < 2;
    c.SubArma = (s & 0x400u) != 0 && t % 50 == 0;
    c.Up = (s & 0x800u) != 0 && (t / 32) % 2 == 1;
    c.Down = (s & 0x1000u) != 0 && (t / 40) % 3 == 0;
    return c;
  }

 private:
  unsigned tick_ = 0;
};

class PatternInputs : public vm::PlayerInputs {
 public:
  std::unique_ptr<vm::PlayerInput> Crear(const vm::PlayerProfile&, int) override {
    return std::make_unique<PatternInput>();
  }
};

// Answers as Enter would and keeps nothing, however many inputs ask.
class QuietNotifier : public vm::Notifier {
 public:
  std::uint16_t Mensaje(const std::string&, const std::string& boton1, const std::string&,
                        const std::string&) override {
    return vm::DefaultButton(boton1);
  }
  void MostrarEspera(const std::string&) override {}
  void OcultarEspera() override {}
};

struct Session {
  PatternInputs controles;
  QuietNotifier avisos;
  std::unique_ptr<vm::Juego> juego;
};

// Never destroyed: the process ends inside libFuzzer.
Session& TheSession() {
  static Session* session = new Session;
  return *session;
}

// What a gift of the simulator leaves: weapon level 1..3 and sub-weapon 0..4 as the capsules set
// their counters.
void Equip(vm::TJugador& jugador) {
  static constexpr double kWeapon[] = {1.5, 1.5, 2.7, 3.9};
  static constexpr double kSubWeapon[] = {0.3, 1.8, 2.5, 3.4, 4.7, 0.3, 0.3, 0.3};
  jugador.NivelArma = kWeapon[(style >> 14) & 3u];
  jugador.SubArma = kSubWeapon[(style >> 16) & 7u];
  jugador.Corazones = 20.4;
  jugador.Llave = (style & 0x80000u) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vm::fuzz::StartHeadlessQt();
  const fs::path demo = VESPERMOOR_DEMO_GAME;
  for (const char* carpeta : {"Armas", "Enemigos", "Fonts", "Graficos", "Lenguajes", "Paises",
                              "Personajes", "Skins", "Sonidos"}) {
    vm::fuzz::CopyFolder((demo / carpeta).string(), Game() + "/" + carpeta);
  }
  vm::fuzz::CopyFolder((demo / "Mapas/Tutorial/Graficos").string(), Stage() + "/Graficos");

  Session& session = TheSession();
  vm::GameServices servicios;
  servicios.Controls = &session.controles;
  servicios.Notices = &session.avisos;
  session.juego = std::make_unique<vm::Juego>(Game(), servicios, nullptr, 1);
  vm::Juego& juego = *session.juego;
  juego.AutoJoin = false;
  juego.Crear();
  for (int n = 0; n < 10 && juego.Estado != vm::EstadoMenu; ++n) juego.Tick(15);
  if (juego.Estado != vm::EstadoMenu) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kStyleBytes) return 0;
  style = data[0] | data[1] << 8 | static_cast<std::uint32_t>(data[2]) << 16;
  const auto partes =
      vm::fuzz::SplitInput(data + kStyleBytes, size - kStyleBytes, std::size(kFiles));
  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    vm::fuzz::WriteFile(Stage() + "/" + kFiles[i], partes[i]);
  }
  {
    vm::IniFile info(Stage() + "/Info.ini");
    info.WriteString("Configuracion", "CRC", vm::ComputeStageCRC(Stage() + "/"));
    if (!info.UpdateFile()) std::abort();
  }

  vm::Juego& juego = *TheSession().juego;
  juego.World().Chance.Sembrar(1);
  juego.CargarFase("Fuzz");
  if (juego.World().MapaActual() != nullptr) {
    juego.Estado = vm::EstadoJugando;
    if (vm::TJugador* jugador = juego.Joins().JoinPlayer(1, "PLAYER1")) Equip(*jugador);
    const int ms = (style & 0x2000u) != 0 ? 50 : 15;
    for (int tick = 1; tick <= kTicks; ++tick) {
      juego.Screen.SkipPainting(tick % kPaintEvery != 0);
      juego.Tick(ms);
    }
  }
  // The next input starts from no stage and no player, as a new game would.
  juego.Joins().QuitarJugador(0, 0);
  juego.LimpiarFase();
  juego.World().RemoveDead();
  return 0;
}
