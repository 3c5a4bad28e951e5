/*
 * Implements the fallback parts: a menu that starts an offline game on a key or a flag, a
 * selection that picks an entry without a window, player factories that pass on to the world's
 * creators, and a filler that plugs this holder's parts into every empty service slot.
 */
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

// The surface is blanked on every tick and Tiempo only accumulates. Start is cleared once
// consumed, so one key press or one set flag yields a single Offline answer.
MenuChoice StandInMenu::Tick(const MenuInput& entrada, int ms) {
  Tiempo += ms;
  entrada.Screen.Fill(Rgb(0, 0, 0));
  if (entrada.Keys.Pressed(vk::Return) || entrada.Keys.Pressed(vk::Space)) Start = true;
  if (!Start) return MenuChoice::None;
  Start = false;
  return MenuChoice::Offline;
}

// Forced skips the exit check. With three entries, Selected 1, IndiceFaseActual 1 and a stage
// loaded, the answer is Salir; with Forced 1 it is Load of entry 1. An index outside the catalogue
// leaves the Choice as constructed.
StageSelection::Choice StandInSelection::Choose(const SelectionInput& entrada) {
  ++Times;
  Choice choice;
  const int total = static_cast<int>(entrada.Catalogue.Entries.size());
  const int index = Forced >= 0 ? Forced : entrada.Selected;
  if (Forced < 0 && index == entrada.IndiceFaseActual && entrada.StageLoaded) {
    choice.Tipo = Result::Salir;
  } else if (index >= 0 && index < total) {
    choice.Tipo = Result::Load;
    choice.Index = index;
  }
  return choice;
}

TJugador* GamePlayers::MakeLocalPlayer(World& world, ActorHost& host, int slot,
                                       const std::string& profile) {
  return &CreateLocalPlayer(world, host, slot, profile);
}

TJugador* GamePlayers::MakeRemotePlayer(World& world, ActorHost& host, int slot,
                                        const std::string& nombre, int sessionId) {
  return &CreateRemotePlayer(world, host, slot, nombre, sessionId);
}

// Only null slots are filled, so parts the owner installed stay. The filled slots point into this
// holder, which must therefore outlive the services.
void DefaultServices::FillMissing(GameServices& services) {
  if (services.Window == nullptr) services.Window = &Window;
  if (services.Menu == nullptr) services.Menu = &Menu;
  if (services.Seleccion == nullptr) services.Seleccion = &Seleccion;
  if (services.Entrada == nullptr) services.Entrada = &Entrada;
  if (services.Drawing == nullptr) services.Drawing = &Drawing;
  if (services.Jugadores == nullptr) services.Jugadores = &Jugadores;
  if (services.Controls == nullptr) services.Controls = &Controls;
  if (services.Network == nullptr) services.Network = &Network;
  if (services.Opciones == nullptr) services.Opciones = &Opciones;
  if (services.Notices == nullptr) services.Notices = &Notices;
}

}  // namespace vm
