// The players of the game: joining a slot, removing players, and what the actors ask of the game.
#include <algorithm>

#include "actors/TJugador.h"
#include "common/Latin1.h"
#include "common/TextHelpers.h"
#include "game/Juego.h"
#include "game/TSonido.h"
#include "stage/TMapa.h"

namespace vm {

namespace {

// Ctrl+Backspace before a join: the player starts with everything.
constexpr char kTeclaRetroceso = 8;

// Counters as the capsules of the top levels leave them (the fraction is the counter's mark).
void DarArranqueReforzado(TJugador& jugador) {
  jugador.NivelArma = 3.9;
  jugador.SubArma = 3.4;
  jugador.Corazones = 100.4;
  jugador.Pluma = true;
  jugador.Botas = true;
  jugador.Llave = true;
}

}  // namespace

// Makes a local player in `ranura` and places it. The first local join of a game is also stored in
// the INI and the config. The newcomer is put on the followed local player or the first local one,
// or becomes followed when it is the only one. The host then resends the player list. Returns null
// for a bad or occupied slot or when making fails.
TJugador* Juego::EntrarJugador(int ranura, const std::string& perfil) {
  if (ranura < 1 || ranura > 8 || world_.Jugador(ranura) != nullptr) return nullptr;
  if (world_.MusicaFase == 0) world_.MusicaFase = -1;
  if (PrimeraRanuraLocal == 0) {
    PrimeraRanuraLocal = static_cast<std::int16_t>(ranura);
    Ini.WriteString("Perfil", "Nombre", perfil);
    Config.Perfil.Nombre = perfil;
    Ini.UpdateFile();
  }
  const WorldPlayer* primerLocal = nullptr;
  for (const WorldPlayer* jugador : world_.ListaJugadores()) {
    if (jugador->Local) {
      primerLocal = jugador;
      break;
    }
  }
  // Done after primerLocal is found, so the search cannot return the new player itself.
  TJugador* nuevo = Servicios.Jugadores->CrearJugadorLocal(*this, ranura, perfil);
  if (nuevo == nullptr) return nullptr;
  if (UltimaTeclaCtrl == kTeclaRetroceso) DarArranqueReforzado(*nuevo);
  if (EnLinea()) Servicios.Red->AnunciarJugador(*this, *nuevo);
  if (primerLocal != nullptr) {
    const WorldPlayer* seguido = world_.JugadorSeguido();
    const WorldPlayer* junto = seguido != nullptr && seguido->Local ? seguido : primerLocal;
    nuevo->X = junto->X;
    nuevo->Y = junto->Y;
  } else {
    world_.Follow(nuevo);
  }
  if (EnLinea() && Servicios.Red->EsAnfitrion()) Servicios.Red->EnviarListaJugadores(*this);
  return nuevo;
}

// Removes the player numbered `numero`, or every player for 0, logging reasons '1'..'5'. The
// remaining players are then sorted by stage score, highest first, with ties by name. Returns
// whether any player was removed.
bool Juego::QuitarJugador(int numero, char motivo) {
  static constexpr const char* kTextos[] = {"m42c", "m42h", "m42i", "m42j", "m42k"};
  bool quitado = false;
  for (;;) {
    WorldPlayer* encontrado = nullptr;
    for (WorldPlayer* jugador : world_.ListaJugadores()) {
      if (numero == 0 || jugador->Numero == numero) {
        encontrado = jugador;
        break;
      }
    }
    if (encontrado == nullptr) break;
    if (motivo >= '1' && motivo <= '5') {
      AnyadirLineaConsola("CPU", Texts.Texto("m42a") + " " + encontrado->Nombre + " " +
                                     Texts.Texto(kTextos[motivo - '1']));
    }
    const bool remoto = !encontrado->Local;
    // Marked dead, it leaves the lists now and the engine frees it after the moves.
    world_.RemovePlayer(*encontrado);
    // Only remote players' departures play a sound.
    if (remoto) Sonido->ReproducirSonido("JugadorSale");
    quitado = true;
    if (numero != 0) break;
  }
  world_.SortPlayers([](const WorldPlayer* a, const WorldPlayer* b) {
    const auto pa = static_cast<long>(AsJugador(*a).PuntosFase);
    const auto pb = static_cast<long>(AsJugador(*b).PuntosFase);
    if (pa != pb) return pa > pb;
    return a->Nombre < b->Nombre;
  });
  return quitado;
}

// Config's name in upper case matched against the list; without a match the first listed profile,
// and "PLAYER" when the list is empty.
std::string Juego::PerfilActual() const {
  const std::string configurado = UpperLatin1(Config.Perfil.Nombre);
  for (const std::string& perfil : Perfiles) {
    if (perfil == configurado) return perfil;
  }
  if (!Perfiles.empty()) return Perfiles.front();
  return "PLAYER";
}

ActorOptions Juego::Options() const {
  ActorOptions opciones;
  opciones.CanalAlpha = Config.Pantalla.CanalAlpha != 0;
  opciones.Transparencias = Config.Pantalla.Transparencias;
  // Either the configured cheat or the one set during play makes actors invulnerable.
  opciones.Invulnerable = Config.Trucos.Invulnerable || InvulnerableTruco;
  opciones.NumVidas = Config.Trucos.NumVidas;
  return opciones;
}

bool Juego::Hosting() const { return EnLinea() && Servicios.Red->EsAnfitrion(); }

void Juego::AppendMessage(const std::string& texto) {
  // Offline, messages are dropped rather than queued.
  if (EnLinea()) TramaSalida.push_back(texto);
}

bool Juego::SendDue() const {
  // A frame is due online once the time since the last one reaches the configured interval.
  return EnLinea() && TiempoDesdeTrama >= Config.Conexiones.TiempoTramas;
}

void Juego::UploadRecord(TJugador& jugador, bool superada, bool ganador) {
  Servicios.Red->SubirResultado(*this, jugador, superada, ganador);
}

PlayerProfile Juego::ReadProfile(const std::string& nombre) {
  return LoadPlayerProfile(CarpetaPrograma, nombre);
}

std::unique_ptr<PlayerInput> Juego::MakeInput(const PlayerProfile& perfil, int numero) {
  return Servicios.Controles->Crear(*this, perfil, numero);
}

void Juego::PlayerDied(TJugador& jugador) {
  // Reason '5' shows the last reason text.
  QuitarJugador(jugador.Numero, '5');
  // With no local player left the music switches to game over and MusicaFase becomes 0, which the
  // next join turns into -1.
  if (!world_.HasLocalPlayer()) {
    Sonido->PararMusica(0);
    Sonido->TocarMusica("GameOver", false, 80, 0);
    world_.MusicaFase = 0;
  }
}

}  // namespace vm
