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

class KeyboardState;

class DeviceInput : public PlayerInput {
 public:
  DeviceInput(const KeyboardState& teclado, PlayerProfile profile);
  ~DeviceInput() override;
  DeviceInput(const DeviceInput&) = delete;
  DeviceInput& operator=(const DeviceInput&) = delete;

  PlayerControls Leer() override;

 private:
  PlayerControls LeerJoystick();

  const KeyboardState& keys_;
  PlayerProfile profile_;
  JoystickSlot joystick_;
};

// Makes a DeviceInput on `teclado` for every local player.
class DeviceInputs : public PlayerInputs {
 public:
  explicit DeviceInputs(const KeyboardState& teclado) : keys_(teclado) {}
  std::unique_ptr<PlayerInput> Crear(const PlayerProfile& profile, int numero) override;

 private:
  const KeyboardState& keys_;
};

}  // namespace vm
