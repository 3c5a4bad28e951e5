#include "game/DeviceInput.h"

#include <SDL.h>

#include <utility>

#include "game/Joysticks.h"
#include "platform/KeyboardState.h"

namespace vm {

namespace {

// Half the axis range: a stick pushed halfway counts as a direction.
constexpr int kUmbralEje = 16384;

}  // namespace

DeviceInput::DeviceInput(const KeyboardState& teclado, PlayerProfile perfil)
    : keys_(teclado), perfil_(std::move(perfil)), joystick_(perfil_.IDJoystick) {}

DeviceInput::~DeviceInput() = default;

PlayerControls DeviceInput::Leer() {
  PlayerControls estado;
  if (perfil_.Teclado) {
    estado.Arriba = keys_.Held(perfil_.TeclaArriba);
    estado.Abajo = keys_.Held(perfil_.TeclaAbajo);
    estado.Izquierda = keys_.Held(perfil_.TeclaIzquierda);
    estado.Derecha = keys_.Held(perfil_.TeclaDerecha);
    estado.Arma = keys_.Held(perfil_.TeclaArma);
    estado.Salto = keys_.Held(perfil_.TeclaSalto);
    estado.SubArma = keys_.Held(perfil_.TeclaSubArma);
  }
  if (perfil_.Joystick) {
    const PlayerControls mando = LeerJoystick();
    estado.Arriba |= mando.Arriba;
    estado.Abajo |= mando.Abajo;
    estado.Izquierda |= mando.Izquierda;
    estado.Derecha |= mando.Derecha;
    estado.Arma |= mando.Arma;
    estado.Salto |= mando.Salto;
    estado.SubArma |= mando.SubArma;
  }
  return estado;
}

PlayerControls DeviceInput::LeerJoystick() {
  PlayerControls estado;
  // Unplugged or not yet plugged in: the player goes on with the keyboard.
  SDL_Joystick* joystick = joystick_.Abrir();
  if (joystick == nullptr) return estado;
  const int x = SDL_JoystickGetAxis(joystick, 0);
  const int y = SDL_JoystickGetAxis(joystick, 1);
  estado.Izquierda = x < -kUmbralEje;
  estado.Derecha = x > kUmbralEje;
  estado.Arriba = y < -kUmbralEje;
  estado.Abajo = y > kUmbralEje;
  if (SDL_JoystickNumHats(joystick) > 0) {
    const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
    estado.Arriba |= (hat & SDL_HAT_UP) != 0;
    estado.Abajo |= (hat & SDL_HAT_DOWN) != 0;
    estado.Izquierda |= (hat & SDL_HAT_LEFT) != 0;
    estado.Derecha |= (hat & SDL_HAT_RIGHT) != 0;
  }
  estado.Arma = SDL_JoystickGetButton(joystick, 0) != 0;
  estado.Salto = SDL_JoystickGetButton(joystick, 1) != 0;
  estado.SubArma = SDL_JoystickGetButton(joystick, 2) != 0;
  return estado;
}

std::unique_ptr<PlayerInput> DeviceInputs::Crear(const PlayerProfile& perfil, int) {
  return std::make_unique<DeviceInput>(keys_, perfil);
}

}  // namespace vm
