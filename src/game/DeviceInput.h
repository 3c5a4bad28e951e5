// The input component of a local player on this machine: the keys of its profile on the
// keyboard the window reports, and the joystick of its profile (SDL), the joystick's first three
// buttons acting as attack, jump and sub-weapon. Either can be switched off in the profile.
#pragma once

#include <memory>

#include "actors/PlayerControls.h"
#include "actors/PlayerProfile.h"
#include "game/GameServices.h"
#include "game/Joysticks.h"

namespace vm {

class Juego;

class DeviceInput : public PlayerInput {
 public:
  DeviceInput(const Juego& juego, PlayerProfile perfil);
  ~DeviceInput() override;
  DeviceInput(const DeviceInput&) = delete;
  DeviceInput& operator=(const DeviceInput&) = delete;

  PlayerControls Leer() override;

 private:
  PlayerControls LeerJoystick();

  const Juego& juego_;
  PlayerProfile perfil_;
  JoystickSlot joystick_;
};

// Makes a DeviceInput for every local player.
class DeviceInputs : public PlayerInputs {
 public:
  std::unique_ptr<PlayerInput> Crear(Juego& juego, const PlayerProfile& perfil,
                                     int numero) override;
};

}  // namespace vm
