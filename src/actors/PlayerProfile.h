// A player's profile (`Jugadores/<name>.ini`): the account, the country, the controls and a few
// preferences. Local players read theirs when they are made; a missing or unreadable file gives
// the defaults below.
#pragma once

#include <string>

namespace vm {

struct PlayerProfile {
  std::string Nombre;
  std::string Contrasenya;
  std::string Pais = "es";
  bool SubirOffline = true;
  bool Teclado = true;
  bool Joystick = true;
  int IDJoystick = 0;  // 0..15
  bool InvertirDireccion = false;
  // Virtual-key codes.
  int TeclaArriba = 38;
  int TeclaAbajo = 40;
  int TeclaIzquierda = 37;
  int TeclaDerecha = 39;
  int TeclaArma = 17;
  int TeclaSalto = 18;
  int TeclaSubArma = 32;
  // Joystick buttons: kept and written back; the first three buttons always act.
  int TeclaArmaJoy = 1;
  int TeclaSaltoJoy = 2;
  int TeclaSubArmaJoy = 3;
};

// The profile `nombre` from the folder `Jugadores` below `carpetaPrograma`: the file is named
// after the upper-cased name and found whatever its letter case. Every missing key takes its
// default; a missing or unreadable file gives the defaults with `Nombre` = `nombre`.
// `IDJoystick` is kept within 0..15.
PlayerProfile LoadPlayerProfile(const std::string& carpetaPrograma, const std::string& nombre);

}  // namespace vm
