#include "game/ShellInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace vm {

namespace {

// Dead zone 50 of a range of 1000 on each side.
constexpr int kZonaMuerta = 32767 * 50 / 1000;
constexpr int kMaxBotones = 32;
constexpr double kAceleracionRaton = 0.018;  // px per tick, gained per ms held
constexpr double kVelocidadMaxima = 15;

}  // namespace

bool InputStates::Alguno() const {
  if (Arriba || Abajo || Izquierda || Derecha) return true;
  for (const bool b : Botones) {
    if (b) return true;
  }
  return false;
}

void ShellInput::Actualizar() {
  ActualizarJoysticks();
  previo_ = actual_;
  actual_ = Leer();
}

InputStates ShellInput::Leer() {
  InputStates estados;
  SDL_Joystick* joystick = joystick_.Abrir();
  if (joystick == nullptr) return estados;
  const int x = SDL_JoystickGetAxis(joystick, 0);
  const int y = SDL_JoystickGetAxis(joystick, 1);
  estados.Izquierda = x < -kZonaMuerta;
  estados.Derecha = x > kZonaMuerta;
  estados.Arriba = y < -kZonaMuerta;
  estados.Abajo = y > kZonaMuerta;
  if (SDL_JoystickNumHats(joystick) > 0) {
    const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
    estados.Arriba |= (hat & SDL_HAT_UP) != 0;
    estados.Abajo |= (hat & SDL_HAT_DOWN) != 0;
    estados.Izquierda |= (hat & SDL_HAT_LEFT) != 0;
    estados.Derecha |= (hat & SDL_HAT_RIGHT) != 0;
  }
  const int botones = std::min(SDL_JoystickNumButtons(joystick), kMaxBotones);
  for (int b = 0; b < botones; ++b)
    estados.Botones[b + 1] = SDL_JoystickGetButton(joystick, b) != 0;
  return estados;
}

void ShellInput::AtajosJoystick(const JoystickTurn& turno, int ms) {
  for (int atajo = 0; atajo < kNumAtajos; ++atajo) {
    // A button number outside 1..32 binds nothing.
    const int boton = turno.Botones[atajo];
    if (boton < 1 || boton > kMaxBotones) continue;
    if (actual_.Botones[boton] && !previo_.Botones[boton]) turno.Pulsar(turno.Teclas[atajo]);
  }

  GameWindow& ventana = turno.Ventana;
  if (!ventana.PantallaCompleta() || turno.Estado != EstadoMenu) return;
  for (const int boton : {1, 2}) {
    if (actual_.Botones[boton] != previo_.Botones[boton]) {
      ventana.BotonRaton(boton, actual_.Botones[boton]);
    }
  }
  const int paso = static_cast<int>(std::floor(velocidadRaton_));
  if (actual_.Arriba) ventana.MoverPuntero(0, -paso);
  if (actual_.Abajo) ventana.MoverPuntero(0, paso);
  if (actual_.Izquierda) ventana.MoverPuntero(-paso, 0);
  if (actual_.Derecha) ventana.MoverPuntero(paso, 0);
  if (actual_.Alguno()) {
    if (velocidadRaton_ < kVelocidadMaxima) velocidadRaton_ += ms * kAceleracionRaton;
  } else {
    velocidadRaton_ = 0;
  }
}

}  // namespace vm
