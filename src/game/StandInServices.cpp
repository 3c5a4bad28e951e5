#include "game/StandInServices.h"

#include <algorithm>

#include "actors/TJugador.h"
#include "common/TextHelpers.h"
#include "game/Juego.h"
#include "game/Language.h"
#include "game/Notifier.h"
#include "game/TSonido.h"
#include "platform/VirtualKeys.h"

namespace vm {

bool StandInMenu::Tick(Juego& juego, int ms) {
  Tiempo += ms;
  juego.Superficie.Fill(Rgb(0, 0, 0));
  // Return or Space does the same as the owner setting Empezar.
  if (juego.Pulsada(vk::Return) || juego.Pulsada(vk::Space)) Empezar = true;
  if (Empezar) {
    // The flag is cleared as soon as it is used, so each request moves the game to EstadoComienzo
    // once.
    Empezar = false;
    juego.Estado = EstadoComienzo;
  }
  return true;
}

StageSelection::Eleccion StandInSelection::Elegir(Juego& juego, int seleccionada) {
  ++Veces;
  Eleccion eleccion;
  const int total = static_cast<int>(juego.Catalogo.Entradas.size());
  const int indice = Forzada >= 0 ? Forzada : seleccionada;
  // A forced index is always loaded, even the current one. An unforced request for the stage
  // already on screen answers Salir.
  if (Forzada < 0 && indice == juego.IndiceFaseActual && juego.World().MapaActual() != nullptr) {
    eleccion.Tipo = Result::Salir;
  } else if (indice >= 0 && indice < total) {
    eleccion.Tipo = Result::Cargar;
    eleccion.Indice = indice;
  }
  return eleccion;
}

TJugador* LocalPlayers::CrearJugadorLocal(Juego& juego, int ranura, const std::string& perfil) {
  // Returns the address of the player the world creates for this slot and profile.
  return &juego.World().Create<TJugador>(static_cast<ActorHost&>(juego), ranura, true, perfil, 0);
}

// Installed parts are kept. The pointers set here point into this object, so it must outlive the
// game that uses them.
void StandInServices::Completar(GameServices& servicios) {
  if (servicios.Ventana == nullptr) servicios.Ventana = &Ventana;
  if (servicios.Menu == nullptr) servicios.Menu = &Menu;
  if (servicios.Seleccion == nullptr) servicios.Seleccion = &Seleccion;
  if (servicios.Entrada == nullptr) servicios.Entrada = &Entrada;
  if (servicios.Dibujo == nullptr) servicios.Dibujo = &Dibujo;
  if (servicios.Jugadores == nullptr) servicios.Jugadores = &Jugadores;
  if (servicios.Controles == nullptr) servicios.Controles = &Controles;
  if (servicios.Red == nullptr) servicios.Red = &Red;
  if (servicios.Opciones == nullptr) servicios.Opciones = &Opciones;
  if (servicios.Avisos == nullptr) servicios.Avisos = &Avisos;
}

}  // namespace vm
