#include "game/PlayerJoins.h"

#include <algorithm>
#include <utility>

#include "actors/PlayerProfile.h"
#include "actors/TJugador.h"
#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "common/TextHelpers.h"
#include "game/Configuracion.h"
#include "game/GameConsole.h"
#include "game/GameServices.h"
#include "game/Language.h"
#include "game/SessionLink.h"
#include "game/TSonido.h"
#include "game/menu/ProfileKeys.h"
#include "world/World.h"

namespace vm {

namespace {

// Ctrl+Backspace before a join: the player starts with everything.
constexpr char kBackspaceKey = 8;

// Counters as the capsules of the top levels leave them: the fraction is how far the counter has
// gone towards its next mark, so the boosted player keeps what a real pickup would leave.
void GiveBoostedStart(TJugador& jugador) {
  jugador.NivelArma = 3.9;
  jugador.SubArma = 3.4;
  jugador.Corazones = 100.4;
  jugador.Pluma = true;
  jugador.Botas = true;
  jugador.Llave = true;
}

}  // namespace

PlayerJoins::PlayerJoins(Parts partes) : parts_(partes) { EsperaEntrada.fill(kFirstJoinDelayMs); }

void PlayerJoins::Reset(int indicePerfil) {
  PrimeraRanuraLocal = 0;
  for (std::string& perfil : PerfilPendiente) perfil.clear();
  EsperaEntrada.fill(kFirstJoinDelayMs);
  FreeProfileCursor = indicePerfil;
}

void PlayerJoins::RequestJoin(int ranura) {
  if (ranura < 1 || ranura > 8 || parts_.WorldInPlay.Jugador(ranura) != nullptr) return;
  std::string perfil = BuscarPerfilLibre(PerfilPendiente[ranura]);
  // A second player needs no trip to the options: a guest with keys of its own.
  if (perfil.empty()) perfil = CrearInvitado();
  if (perfil.empty()) {
    parts_.Console.AnyadirLineaConsola("CPU", parts_.Texts.Mensaje(msg::kNoFreeProfiles));
  }
  PerfilPendiente[ranura] = perfil;
  EsperaEntrada[ranura] = kJoinDelayMs;
}

void PlayerJoins::Queue(int ranura, const std::string& perfil, int esperaMs) {
  if (ranura < 1 || ranura > 8) return;
  PerfilPendiente[ranura] = perfil;
  EsperaEntrada[ranura] = esperaMs;
}

void PlayerJoins::EntrarJugadoresPendientes(int ms) {
  for (int ranura = 1; ranura <= 8; ++ranura) {
    if (parts_.WorldInPlay.Jugador(ranura) != nullptr || PerfilPendiente[ranura].empty()) continue;
    EsperaEntrada[ranura] -= ms;
    if (EsperaEntrada[ranura] >= 0) continue;
    const std::string perfil = std::exchange(PerfilPendiente[ranura], {});
    EntrarJugador(ranura, perfil);
  }
}

TJugador* PlayerJoins::EntrarJugador(int ranura, const std::string& perfil) {
  World& world = parts_.WorldInPlay;
  if (ranura < 1 || ranura > 8 || world.Jugador(ranura) != nullptr) return nullptr;
  if (world.MusicaFase == 0) world.MusicaFase = -1;
  if (PrimeraRanuraLocal == 0) {
    PrimeraRanuraLocal = static_cast<std::int16_t>(ranura);
    parts_.Ini.WriteString("Perfil", "Nombre", perfil);
    parts_.Config.Perfil.Nombre = perfil;
    parts_.Ini.UpdateFile();
  }
  const WorldPlayer* primerLocal = nullptr;
  for (const WorldPlayer* jugador : world.ListaJugadores()) {
    if (jugador->Local) {
      primerLocal = jugador;
      break;
    }
  }
  TJugador* nuevo =
      parts_.Services.Jugadores->CrearJugadorLocal(world, parts_.Host, ranura, perfil);
  if (nuevo == nullptr) return nullptr;
  if (parts_.CtrlKey == kBackspaceKey) GiveBoostedStart(*nuevo);
  GameNetwork& red = *parts_.Services.Red;
  if (parts_.Session.Online()) red.AnunciarJugador(parts_.Flow, *nuevo);
  if (primerLocal != nullptr) {
    const WorldPlayer* seguido = world.JugadorSeguido();
    const WorldPlayer* junto = seguido != nullptr && seguido->Local ? seguido : primerLocal;
    nuevo->X = junto->X;
    nuevo->Y = junto->Y;
  } else {
    world.Follow(nuevo);
  }
  if (parts_.Session.Hosting()) red.EnviarListaJugadores(parts_.Flow);
  return nuevo;
}

bool PlayerJoins::QuitarJugador(int numero, char motivo) {
  static constexpr const char* kReasonTexts[] = {"m42c", "m42h", "m42i", "m42j", "m42k"};
  World& world = parts_.WorldInPlay;
  bool quitado = false;
  for (;;) {
    WorldPlayer* encontrado = nullptr;
    for (WorldPlayer* jugador : world.ListaJugadores()) {
      if (numero == 0 || jugador->Numero == numero) {
        encontrado = jugador;
        break;
      }
    }
    if (encontrado == nullptr) break;
    if (motivo >= '1' && motivo <= '5') {
      parts_.Console.AnyadirLineaConsola("CPU", parts_.Texts.Texto("m42a") + " " +
                                                    encontrado->Nombre + " " +
                                                    parts_.Texts.Texto(kReasonTexts[motivo - '1']));
    }
    const bool remoto = !encontrado->Local;
    // A local player who left one slot is told the function key that brings them back.
    if (!remoto && numero != 0 && numero >= 1 && numero <= 8) {
      parts_.Console.AnyadirLineaConsola(
          "CPU", Reemplazar("%d", encontrado->Nombre,
                            Reemplazar("%k", "F" + std::to_string(numero),
                                       parts_.Texts.Mensaje(msg::kKeyBringsBack))));
    }
    // Marked dead, it leaves the lists now and the engine frees it after the moves.
    world.RemovePlayer(*encontrado);
    if (remoto) parts_.Sound.ReproducirSonido("JugadorSale");
    quitado = true;
    if (numero != 0) break;
  }
  world.SortPlayers([](const WorldPlayer* a, const WorldPlayer* b) {
    const auto pa = static_cast<long>(AsJugador(*a).PuntosFase);
    const auto pb = static_cast<long>(AsJugador(*b).PuntosFase);
    if (pa != pb) return pa > pb;
    return a->Nombre < b->Nombre;
  });
  return quitado;
}

std::string PlayerJoins::SiguientePerfilLibre(const std::string& actual) {
  std::string libre = BuscarPerfilLibre(actual);
  if (libre.empty()) {
    parts_.Console.AnyadirLineaConsola("CPU", parts_.Texts.Mensaje(msg::kNoFreeProfiles));
  }
  return libre;
}

std::string PlayerJoins::CrearInvitado() {
  const std::string& carpeta = parts_.UserFolder;
  std::vector<ActionKeys> usadas;
  for (const WorldPlayer* jugador : parts_.WorldInPlay.ListaJugadores()) {
    if (jugador->Local) usadas.push_back(KeysOf(LoadPlayerProfile(carpeta, jugador->Nombre)));
  }
  for (int ranura = 1; ranura <= 8; ++ranura) {
    if (!PerfilPendiente[ranura].empty()) {
      usadas.push_back(KeysOf(LoadPlayerProfile(carpeta, PerfilPendiente[ranura])));
    }
  }
  const std::optional<ActionKeys> teclas = FirstFreeKeySet(usadas);
  if (!teclas) return {};
  std::string nombre;
  for (int n = 1; n <= 999 && nombre.empty(); ++n) {
    const std::string candidato = "GUEST" + std::to_string(n);
    const bool listado = std::find(parts_.Profiles.begin(), parts_.Profiles.end(), candidato) !=
                         parts_.Profiles.end();
    if (!listado && !FindPath(carpeta, "Jugadores/" + candidato + ".ini")) nombre = candidato;
  }
  if (nombre.empty()) return {};
  PlayerProfile perfil;
  perfil.Nombre = nombre;
  perfil.Pais = "xx";
  SetKeys(perfil, *teclas);
  // The joystick of the same number as the key set, so a pad works for the guest too.
  const auto sets = KeyPresets();
  perfil.IDJoystick = static_cast<int>(std::find(sets.begin(), sets.end(), *teclas) - sets.begin());
  if (SavesGuests && !SavePlayerProfile(carpeta, nombre, perfil)) {
    parts_.Console.AnyadirLineaConsola(
        "ERROR", parts_.Texts.Mensaje(msg::kCannotWrite) +
                     Utf8ALatin1(ResolvePath(carpeta, "Jugadores/" + nombre + ".ini")));
    return {};
  }
  parts_.Profiles.insert(std::lower_bound(parts_.Profiles.begin(), parts_.Profiles.end(), nombre),
                         nombre);
  parts_.Console.AnyadirLineaConsola(
      "CPU", Reemplazar("%d", nombre, parts_.Texts.Mensaje(msg::kGuestPlaysWith)) +
                 DescribeKeys(*teclas,
                              ActionCaptions(parts_.GameFolder, parts_.Config.General.Idioma)));
  return nombre;
}

std::string PlayerJoins::BuscarPerfilLibre(const std::string& actual) {
  const std::vector<std::string>& perfiles = parts_.Profiles;
  const int total = static_cast<int>(perfiles.size());
  if (actual.empty()) {
    parts_.Sound.ReproducirSonido("Credito");
    --FreeProfileCursor;
  }
  for (int intento = 0; total > 0 && intento <= total; ++intento) {
    FreeProfileCursor =
        FreeProfileCursor + 1 >= total || FreeProfileCursor + 1 < 0 ? 0 : FreeProfileCursor + 1;
    const std::string& nombre = perfiles[static_cast<std::size_t>(FreeProfileCursor)];
    const std::string mayusculas = UpperLatin1(nombre);
    bool libre = true;
    for (const WorldPlayer* jugador : parts_.WorldInPlay.ListaJugadores()) {
      if (UpperLatin1(jugador->Nombre) == mayusculas) libre = false;
    }
    for (int ranura = 1; ranura <= 8; ++ranura) {
      const std::string& pendiente = PerfilPendiente[ranura];
      if (!pendiente.empty() && pendiente != actual && UpperLatin1(pendiente) == mayusculas) {
        libre = false;
      }
    }
    if (libre) return nombre;
  }
  return {};
}

}  // namespace vm
