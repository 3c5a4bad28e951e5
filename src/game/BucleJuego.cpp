// The main loop: one tick of the game and the handlers of its states.
#include <algorithm>

#include "actors/TEnemigo.h"
#include "actors/TJugador.h"
#include "platform/GameClock.h"
#include "game/Avisador.h"
#include "game/Juego.h"
#include "game/TSonido.h"
#include "stage/TMapa.h"

namespace vm {

bool Juego::Tick(int ms) {
  // Negative times count as 0, and LimitarTick bounds the rest before any state uses ms.
  ms = static_cast<int>(LimitarTick(static_cast<std::uint32_t>(std::max(ms, 0))));
  // A music that finished since the last tick hands over to the pending one now, never inside
  // the audio thread's notice.
  Sonido->Actualizar();
  RedJuego& red = *Servicios.Red;
  if (red.EnLinea()) {
    // TiempoDesdeTrama accumulates here and is compared with the batch interval at the end of the
    // tick. TiempoVivo stops growing once it reaches 5000; for example, 4990 plus 16 gives 5006,
    // and it stays there.
    TiempoDesdeTrama += ms;
    if (TiempoVivo < 5000) TiempoVivo += ms;
    red.ProcesarRed(*this, ms);
  }
  // Input is read before the state handler, so this tick's handler sees this tick's keys and
  // joystick shortcuts.
  Servicios.Entrada->Actualizar();
  Servicios.Entrada->AtajosJoystick(*this);

  bool seguir = true;
  // Each handler returns false to end the loop, and the handlers set Estado for the next tick:
  // Inicio moves to Reinicio, Reinicio to Menu, and Comienzo to Jugando.
  switch (Estado) {
    case EstadoInicio: seguir = TickInicio(); break;
    case EstadoReinicio: seguir = TickReinicio(); break;
    case EstadoMenu: seguir = Servicios.Menu->Tick(*this, ms); break;
    case EstadoComienzo: seguir = TickComienzo(); break;
    case EstadoJugando: seguir = TickJugando(ms); break;
    case EstadoFaseSuperada: seguir = TickFaseSuperada(); break;
  }
  // A stopped loop skips navigation and sends no batch.
  if (!seguir) return false;

  // The selection window is navigated only while playing, after the play tick has moved and drawn.
  if (Estado == EstadoJugando && Servicios.Seleccion->Abierta()) {
    Servicios.Seleccion->Navegar(*this, ms);
  }
  // A batch goes out once the elapsed time reaches the configured interval; with an interval of 50
  // and 16 ms ticks, that is the fourth tick (64).
  if (red.EnLinea() && TiempoDesdeTrama >= Config.Conexiones.TiempoTramas) {
    try {
      red.EnviarTrama(*this);
    } catch (...) {
      // A batch that fails is dropped; the session's own checks notice a lost peer.
    }
  }
  return true;
}

void Juego::AplicarPantalla(bool pantallaCompleta) {
  // The geometry follows the Panoramico setting before the window changes mode, and the setting
  // then keeps the window's answer rather than the request.
  AplicarGeometria(Config.Pantalla.Panoramico);
  Config.Pantalla.PantallaCompleta = Servicios.Ventana->AplicarPantalla(pantallaCompleta);
}

bool Juego::TickInicio() {
  AplicarPantalla(Config.Pantalla.PantallaCompleta);
  // With no profiles, the options window is shown with the timer paused; if it returns false, the
  // exit is confirmed, the window is closed and the loop ends.
  if (Perfiles.empty()) {
    TimerActivo = false;
    if (!Servicios.Opciones->MostrarOpciones(*this)) {
      SalidaConfirmada = true;
      Servicios.Ventana->Cerrar();
      return false;
    }
    // The options window writes the profile files; read the list again.
    ListarPerfiles();
    TimerActivo = true;
  }
  Estado = EstadoReinicio;
  return true;
}

bool Juego::TickReinicio() {
  AplicarGeometria(Config.Pantalla.Panoramico);
  Sonido->PararMusica(0);
  MusicaFase = -1;
  // Players are marked dead before the lists are cleared, so that Motor.RemoveDead below drops
  // them.
  for (TJugador* jugador : ListaJugadores) jugador->MarkDead();
  ListaJugadores.clear();
  Jugadores.fill(nullptr);
  JugadorSeguido = nullptr;
  PrimeraRanuraLocal = 0;
  for (std::string& perfil : PerfilPendiente) perfil.clear();
  // Each slot waits 3000 ms before a pending profile joins; EntrarJugadoresPendientes counts this
  // down.
  EsperaEntrada.fill(3000);
  Catalogo.ListarFases(CarpetaPrograma);
  IndiceFaseActual = -1;
  Consola.clear();
  Motor.X = 0;
  Motor.Y = 0;
  LimpiarFase();
  Motor.RemoveDead();
  OcultarEspera();
  Servicios.Menu->Reiniciar();
  Servicios.Ventana->MostrarCursor(false);
  Estado = EstadoMenu;
  IntervaloTimer = Config.General.Intervalo;
  return true;
}

bool Juego::TickComienzo() {
  OcultarEspera();
  Servicios.Entrada->LimpiarTecleado();
  NivelAlcanzado = 1;
  Sonido->PararMusica(0);
  Sonido->TocarMusica("Start", false, 80, 0);
  // MusicaFase 0 marks the start music, and the first player to join sets it to -1.
  MusicaFase = 0;
  Superficie.Fill(Rgb(0, 0, 0));
  Motor.X = 0;
  Motor.Y = 0;
  Estado = EstadoJugando;
  ElegirFase();
  Servicios.Ventana->MostrarCursor(false);
  return true;
}

bool Juego::TickJugando(int ms) {
  Servicios.Red->AtenderRespuestaRegistro(*this);
  EntrarJugadoresPendientes(ms);
  if (MapaActual && !FaseTerminada) {
    // Enemy entries are processed only when Decide is true, while stage events are applied either
    // way.
    if (Decide()) ProcesarEntradasEnemigos(ms);
    AplicarEventosFase(ms);
  }
  VidaJefe = -1;
  MoverYDibujar(ms);
  return true;
}

void Juego::EntrarJugadoresPendientes(int ms) {
  // Slots run from 1 to 8, so Jugadores, PerfilPendiente and EsperaEntrada are indexed from 1
  // here.
  for (int ranura = 1; ranura <= 8; ++ranura) {
    if (Jugadores[ranura] != nullptr || PerfilPendiente[ranura].empty()) continue;
    // A slot's wait counts down only while it has a profile pending and no player; 3000 ms at 16
    // ms ticks joins on the 188th tick (3000 - 188 * 16 = -8).
    EsperaEntrada[ranura] -= ms;
    if (EsperaEntrada[ranura] >= 0) continue;

    if (MusicaFase == 0) MusicaFase = -1;
    // The first slot to join locally becomes PrimeraRanuraLocal, and its profile name is written
    // to the ini file and the config.
    if (PrimeraRanuraLocal == 0) {
      PrimeraRanuraLocal = static_cast<std::int16_t>(ranura);
      Ini.WriteString("Perfil", "Nombre", PerfilPendiente[ranura]);
      Config.Perfil.Nombre = PerfilPendiente[ranura];
      Ini.UpdateFile();
    }
    // The first local player is found before the new one is created, so the new player can't match
    // itself.
    TJugador* primerLocal = nullptr;
    for (TJugador* jugador : ListaJugadores) {
      if (jugador->Local) {
        primerLocal = jugador;
        break;
      }
    }
    TJugador* nuevo = Servicios.Jugadores->CrearJugadorLocal(*this, ranura, PerfilPendiente[ranura]);
    PerfilPendiente[ranura].clear();
    // A failed creation has already cleared the pending profile, so the slot waits for a new one.
    if (nuevo == nullptr) continue;
    // The slot and the list are each set only if the new player isn't already there, so the player
    // is never added twice.
    if (Jugadores[ranura] == nullptr) Jugadores[ranura] = nuevo;
    if (std::find(ListaJugadores.begin(), ListaJugadores.end(), nuevo) == ListaJugadores.end()) {
      ListaJugadores.push_back(nuevo);
    }
    if (EnLinea()) Servicios.Red->AnunciarJugador(*this, *nuevo);
    // A later local player starts at the followed player if that one is local, or else at the
    // first local player; the first local player becomes the one followed.
    if (primerLocal != nullptr) {
      const TJugador* junto =
          JugadorSeguido != nullptr && JugadorSeguido->Local ? JugadorSeguido : primerLocal;
      nuevo->X = junto->X;
      nuevo->Y = junto->Y;
    } else {
      for (TJugador* jugador : ListaJugadores) jugador->Seguido = false;
      nuevo->Seguido = true;
      JugadorSeguido = nuevo;
    }
    // The host sends the full player list after each join.
    if (EnLinea() && Servicios.Red->EsAnfitrion()) Servicios.Red->EnviarListaJugadores(*this);
  }
}

void Juego::QuitarMuertos() {
  const auto muerto = [](const Sprite* sprite) { return sprite->IsDead(); };
  // The death of an enemy that ends the stage (offline or on the host) clears it; the enemy
  // framework's own ending may have done so already.
  if (Estado == EstadoJugando && !FaseTerminada && Decide()) {
    // The enemies are scanned before the dead are erased, because the erase would remove the enemy
    // that ends the stage.
    for (const TEnemigo* enemigo : ListaEnemigos) {
      if (enemigo->IsDead() && enemigo->FinNivel) {
        TerminarFase();
        break;
      }
    }
  }
  // The lists drop the dead before Motor.RemoveDead runs, so no list keeps a pointer to a removed
  // sprite.
  std::erase_if(ListaEnemigos, muerto);
  std::erase_if(ListaBases, muerto);
  std::erase_if(ListaJugadores, muerto);
  for (TJugador*& jugador : Jugadores) {
    if (jugador != nullptr && jugador->IsDead()) jugador = nullptr;
  }
  // A dead followed player hands the follow to the first remaining player, or to none when the
  // list is empty.
  if (JugadorSeguido != nullptr && JugadorSeguido->IsDead()) {
    JugadorSeguido = ListaJugadores.empty() ? nullptr : ListaJugadores.front();
    if (JugadorSeguido != nullptr) JugadorSeguido->Seguido = true;
  }
  Motor.RemoveDead();
}

void Juego::MoverYDibujar(int ms) {
  // Sprites move first and the dead are cleared next, so the frame is drawn without them.
  Motor.Mover(ms);
  QuitarMuertos();
  Servicios.Dibujo->DibujarCuadro(*this);
}

}  // namespace vm
