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

// The profile `nombre` from the folder `Jugadores` below `programFolder`: the file is named
// after the upper-cased name and found whatever its letter case. Every missing key takes its
// default; a missing or unreadable file gives the defaults with `Nombre` = `nombre`.
// `IDJoystick` is kept within 0..15.
PlayerProfile LoadPlayerProfile(const std::string& programFolder, const std::string& nombre);

}  // namespace vm

namespace vm {

// Writes every key of `profile` into `Jugadores/<fichero>.ini` below `programFolder` (the file
// name upper-cased, an existing file found whatever its case), keeping whatever else the file
// holds. A new file is readable and writable by its owner only. The password is stored in its
// digest form (see PasswordDigest). False when the name is not a profile name or the file could
// not be written.
bool SavePlayerProfile(const std::string& programFolder, const std::string& fichero,
                       const PlayerProfile& profile);

// A profile name is a file name of its own folder: one to nine letters, digits, `_` or `-`.
bool ValidProfileName(const std::string& nombre);

// The form a remembered password is kept in, the one the web service receives:
// MD5Hex(MD5Texto(password)). A text already in that form (32 lower-case hexadecimal digits) is
// kept as it is; an empty one stays empty.
std::string PasswordDigest(const std::string& password);
bool IsPasswordDigest(const std::string& texto);

}  // namespace vm

namespace vm {

// Rewrites, in its digest form, the password of every profile of `Jugadores` that still holds
// it in clear (as older versions stored it); answers how many files were rewritten.
int UpgradeClearPasswords(const std::string& programFolder);

}  // namespace vm
