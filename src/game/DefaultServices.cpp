#include "game/DefaultServices.h"

#include <algorithm>

#include "actors/TJugador.h"
#include "common/TextHelpers.h"
#include "game/Language.h"
#include "game/Notifier.h"
#include "game/StageCatalogue.h"
#include "game/TSonido.h"
#include "platform/KeyboardState.h"
#include "platform/Surface.h"
#include "platform/VirtualKeys.h"
#include "world/World.h"

namespace vm {

MenuChoice StandInMenu::Tick(const MenuInput& entrada, int ms) {
  Tiempo += ms;
  entrada.Superficie.Fill(Rgb(0, 0, 0));
  if (entrada.Keys.Pressed(vk::Return) || entrada.Keys.Pressed(vk::Space)) Empezar = true;
  if (!Empezar) return MenuChoice::None;
  Empezar = false;
  return MenuChoice::Offline;
}

StageSelection::Eleccion StandInSelection::Elegir(const SelectionInput& entrada) {
  ++Veces;
  Eleccion eleccion;
  const int total = static_cast<int>(entrada.Catalogo.Entradas.size());
  const int indice = Forzada >= 0 ? Forzada : entrada.Seleccionada;
  if (Forzada < 0 && indice == entrada.IndiceFaseActual && entrada.FaseCargada) {
    eleccion.Tipo = Result::Salir;
  } else if (indice >= 0 && indice < total) {
    eleccion.Tipo = Result::Cargar;
    eleccion.Indice = indice;
  }
  return eleccion;
}

TJugador* GamePlayers::CrearJugadorLocal(World& world, ActorHost& anfitrion, int ranura,
                                         const std::string& perfil) {
  return &CreateLocalPlayer(world, anfitrion, ranura, perfil);
}

TJugador* GamePlayers::CrearJugadorRemoto(World& world, ActorHost& anfitrion, int ranura,
                                          const std::string& nombre, int idSesion) {
  return &CreateRemotePlayer(world, anfitrion, ranura, nombre, idSesion);
}

void DefaultServices::FillMissing(GameServices& servicios) {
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
