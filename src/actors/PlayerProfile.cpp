/*
 * Reads and writes player profiles as INI files in the Jugadores folder below the program folder,
 * and keeps their passwords in digest form. LoadPlayerProfile starts from the struct's defaults
 * and overwrites only the keys the file holds. SavePlayerProfile checks the name, creates an
 * absent file as owner-only, then writes every key through IniFile so the file's other contents
 * stay. PasswordDigest returns digests and empty text unchanged, so saving and
 * UpgradeClearPasswords can both run over converted profiles without hashing twice.
 */
#include "actors/PlayerProfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/Md5.h"
#include "common/PathResolver.h"

namespace vm {
namespace {

// A file that exists but cannot be opened reads like a missing one.
bool Readable(const std::string& path) {
  std::error_code error;
  // The error_code overload makes an inaccessible path give false instead of throwing, and the
  // ifstream test then rejects a file that exists but cannot be opened for reading.
  return std::filesystem::is_regular_file(path, error) &&
         std::ifstream(path, std::ios::binary).is_open();
}

}  // namespace

PlayerProfile LoadPlayerProfile(const std::string& programFolder, const std::string& nombre) {
  PlayerProfile profile;
  // Profile files are named after the upper-cased profile name.
  const auto path =
      nombre.empty()
          ? std::nullopt
          : FindPath(programFolder, "Jugadores/" + Latin1AUtf8(UpperLatin1(nombre)) + ".ini");
  // An empty name never searches the folder, so the result is the defaults with an empty Nombre.
  if (!path || !Readable(*path)) {
    profile.Nombre = nombre;
    return profile;
  }

  const IniFile ini(*path);
  // Each read passes the current value as its fallback, so a missing key leaves the struct's
  // default in place.
  profile.Nombre = ini.ReadString("Perfil", "Nombre", profile.Nombre);
  profile.Contrasenya = ini.ReadString("Perfil", "Contrasenya", profile.Contrasenya);
  profile.Pais = ini.ReadString("Perfil", "Pais", profile.Pais);
  profile.SubirOffline = ini.ReadBool("Perfil", "SubirOffline", profile.SubirOffline);
  profile.Teclado = ini.ReadBool("Perfil", "Teclado", profile.Teclado);
  profile.Joystick = ini.ReadBool("Perfil", "Joystick", profile.Joystick);
  // An out-of-range stored id is pulled into 0..15: 20 becomes 15 and -3 becomes 0.
  profile.IDJoystick =
      std::clamp(ini.ReadInteger("Perfil", "IDJoystick", profile.IDJoystick), 0, 15);
  profile.InvertirDireccion =
      ini.ReadBool("Perfil", "InvertirDireccion", profile.InvertirDireccion);

  profile.TeclaArriba = ini.ReadInteger("Teclas", "TeclaArriba", profile.TeclaArriba);
  profile.TeclaAbajo = ini.ReadInteger("Teclas", "TeclaAbajo", profile.TeclaAbajo);
  profile.TeclaIzquierda = ini.ReadInteger("Teclas", "TeclaIzquierda", profile.TeclaIzquierda);
  profile.TeclaDerecha = ini.ReadInteger("Teclas", "TeclaDerecha", profile.TeclaDerecha);
  profile.TeclaArma = ini.ReadInteger("Teclas", "TeclaArma", profile.TeclaArma);
  profile.TeclaSalto = ini.ReadInteger("Teclas", "TeclaSalto", profile.TeclaSalto);
  profile.TeclaSubArma = ini.ReadInteger("Teclas", "TeclaSubArma", profile.TeclaSubArma);
  profile.TeclaArmaJoy = ini.ReadInteger("Teclas", "TeclaArmaJoy", profile.TeclaArmaJoy);
  profile.TeclaSaltoJoy = ini.ReadInteger("Teclas", "TeclaSaltoJoy", profile.TeclaSaltoJoy);
  profile.TeclaSubArmaJoy = ini.ReadInteger("Teclas", "TeclaSubArmaJoy", profile.TeclaSubArmaJoy);
  return profile;
}

bool ValidProfileName(const std::string& nombre) {
  if (nombre.empty() || nombre.size() > 9) return false;
  // Bytes are compared as unsigned char, so any byte above 127 fails every range. "Ana_01" passes,
  // while "Ana 01" and any ten-character name fail.
  return std::all_of(nombre.begin(), nombre.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '_' ||
           c == '-';
  });
}

bool IsPasswordDigest(const std::string& texto) {
  // Only lower-case hexadecimal counts, so an upper-case MD5 text is treated as a clear password
  // and hashed.
  return texto.size() == 32 && std::all_of(texto.begin(), texto.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string PasswordDigest(const std::string& password) {
  // Returning digests unchanged makes the call idempotent: PasswordDigest(PasswordDigest(p))
  // equals PasswordDigest(p). A clear password that is itself 32 lower-case hex digits is stored
  // as it is.
  if (password.empty() || IsPasswordDigest(password)) return password;
  return MD5Hex(MD5Texto(password));
}

bool SavePlayerProfile(const std::string& programFolder, const std::string& fichero,
                       const PlayerProfile& profile) {
  // The name is checked before any path is built from it, so the file name holds only the
  // characters ValidProfileName allows.
  if (!ValidProfileName(fichero)) return false;
  const std::string relative = "Jugadores/" + UpperLatin1(fichero) + ".ini";
  std::string path = ResolvePath(programFolder, relative);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    // A failure to create the folders is not reported here; it shows up as the open below failing.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // Made owner-only before anything is in it; later writes keep the file's permissions.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // With O_EXCL, the open fails if the file appeared after the exists check, and the save then
    // returns false instead of writing into it.
    if (descriptor < 0) return false;
    ::close(descriptor);
  }
  IniFile ini(path);
  ini.WriteString("Perfil", "Nombre", profile.Nombre);
  ini.WriteString("Perfil", "Contrasenya", PasswordDigest(profile.Contrasenya));
  ini.WriteString("Perfil", "Pais", profile.Pais);
  ini.WriteBool("Perfil", "SubirOffline", profile.SubirOffline);
  ini.WriteBool("Perfil", "Teclado", profile.Teclado);
  ini.WriteBool("Perfil", "Joystick", profile.Joystick);
  // The id is clamped again on write, so a caller's out-of-range value never reaches the file.
  ini.WriteInteger("Perfil", "IDJoystick", std::clamp(profile.IDJoystick, 0, 15));
  ini.WriteBool("Perfil", "InvertirDireccion", profile.InvertirDireccion);
  ini.WriteInteger("Teclas", "TeclaArriba", profile.TeclaArriba);
  ini.WriteInteger("Teclas", "TeclaAbajo", profile.TeclaAbajo);
  ini.WriteInteger("Teclas", "TeclaIzquierda", profile.TeclaIzquierda);
  ini.WriteInteger("Teclas", "TeclaDerecha", profile.TeclaDerecha);
  ini.WriteInteger("Teclas", "TeclaArma", profile.TeclaArma);
  ini.WriteInteger("Teclas", "TeclaSalto", profile.TeclaSalto);
  ini.WriteInteger("Teclas", "TeclaSubArma", profile.TeclaSubArma);
  ini.WriteInteger("Teclas", "TeclaArmaJoy", profile.TeclaArmaJoy);
  ini.WriteInteger("Teclas", "TeclaSaltoJoy", profile.TeclaSaltoJoy);
  ini.WriteInteger("Teclas", "TeclaSubArmaJoy", profile.TeclaSubArmaJoy);
  // Nothing reaches the disk until UpdateFile, and its result is the function's result.
  return ini.UpdateFile();
}

int UpgradeClearPasswords(const std::string& programFolder) {
  const auto carpeta = FindPath(programFolder, "Jugadores");
  if (!carpeta) return 0;
  int rewritten = 0;
  std::error_code error;
  // With the error_code overload, a folder that cannot be listed yields an empty range and the
  // count stays 0.
  for (const auto& entrada : std::filesystem::directory_iterator(*carpeta, error)) {
    if (!entrada.is_regular_file(error) ||
        !EqualIgnoringCase(entrada.path().extension().string(), ".ini")) {
      continue;
    }
    IniFile ini(entrada.path().string());
    const std::string stored = ini.ReadString("Perfil", "Contrasenya", "");
    // Empty passwords and ones already in digest form are left alone, so a second run rewrites
    // nothing.
    if (stored.empty() || IsPasswordDigest(stored)) continue;
    ini.WriteString("Perfil", "Contrasenya", PasswordDigest(stored));
    // Only files whose write succeeded are counted.
    if (ini.UpdateFile()) ++rewritten;
  }
  return rewritten;
}

}  // namespace vm
