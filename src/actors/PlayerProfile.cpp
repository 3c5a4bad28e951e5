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
bool Readable(const std::string& ruta) {
  std::error_code error;
  return std::filesystem::is_regular_file(ruta, error) &&
         std::ifstream(ruta, std::ios::binary).is_open();
}

}  // namespace

PlayerProfile LoadPlayerProfile(const std::string& carpetaPrograma, const std::string& nombre) {
  PlayerProfile perfil;
  // Profile files are named after the upper-cased profile name.
  const auto ruta =
      nombre.empty()
          ? std::nullopt
          : FindPath(carpetaPrograma, "Jugadores/" + Latin1AUtf8(UpperLatin1(nombre)) + ".ini");
  if (!ruta || !Readable(*ruta)) {
    perfil.Nombre = nombre;
    return perfil;
  }

  const IniFile ini(*ruta);
  perfil.Nombre = ini.ReadString("Perfil", "Nombre", perfil.Nombre);
  perfil.Contrasenya = ini.ReadString("Perfil", "Contrasenya", perfil.Contrasenya);
  perfil.Pais = ini.ReadString("Perfil", "Pais", perfil.Pais);
  perfil.SubirOffline = ini.ReadBool("Perfil", "SubirOffline", perfil.SubirOffline);
  perfil.Teclado = ini.ReadBool("Perfil", "Teclado", perfil.Teclado);
  perfil.Joystick = ini.ReadBool("Perfil", "Joystick", perfil.Joystick);
  perfil.IDJoystick = std::clamp(ini.ReadInteger("Perfil", "IDJoystick", perfil.IDJoystick), 0, 15);
  perfil.InvertirDireccion = ini.ReadBool("Perfil", "InvertirDireccion", perfil.InvertirDireccion);

  perfil.TeclaArriba = ini.ReadInteger("Teclas", "TeclaArriba", perfil.TeclaArriba);
  perfil.TeclaAbajo = ini.ReadInteger("Teclas", "TeclaAbajo", perfil.TeclaAbajo);
  perfil.TeclaIzquierda = ini.ReadInteger("Teclas", "TeclaIzquierda", perfil.TeclaIzquierda);
  perfil.TeclaDerecha = ini.ReadInteger("Teclas", "TeclaDerecha", perfil.TeclaDerecha);
  perfil.TeclaArma = ini.ReadInteger("Teclas", "TeclaArma", perfil.TeclaArma);
  perfil.TeclaSalto = ini.ReadInteger("Teclas", "TeclaSalto", perfil.TeclaSalto);
  perfil.TeclaSubArma = ini.ReadInteger("Teclas", "TeclaSubArma", perfil.TeclaSubArma);
  perfil.TeclaArmaJoy = ini.ReadInteger("Teclas", "TeclaArmaJoy", perfil.TeclaArmaJoy);
  perfil.TeclaSaltoJoy = ini.ReadInteger("Teclas", "TeclaSaltoJoy", perfil.TeclaSaltoJoy);
  perfil.TeclaSubArmaJoy = ini.ReadInteger("Teclas", "TeclaSubArmaJoy", perfil.TeclaSubArmaJoy);
  return perfil;
}

bool ValidProfileName(const std::string& nombre) {
  if (nombre.empty() || nombre.size() > 9) return false;
  return std::all_of(nombre.begin(), nombre.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '_' ||
           c == '-';
  });
}

bool IsPasswordDigest(const std::string& texto) {
  return texto.size() == 32 && std::all_of(texto.begin(), texto.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string PasswordDigest(const std::string& contrasenya) {
  if (contrasenya.empty() || IsPasswordDigest(contrasenya)) return contrasenya;
  return MD5Hex(MD5Texto(contrasenya));
}

bool SavePlayerProfile(const std::string& carpetaPrograma, const std::string& fichero,
                       const PlayerProfile& perfil) {
  if (!ValidProfileName(fichero)) return false;
  const std::string relativa = "Jugadores/" + UpperLatin1(fichero) + ".ini";
  std::string ruta = ResolvePath(carpetaPrograma, relativa);
  std::error_code error;
  if (!std::filesystem::exists(ruta, error)) {
    std::filesystem::create_directories(std::filesystem::path(ruta).parent_path(), error);
    // Made owner-only before anything is in it; later writes keep the file's permissions.
    const int descriptor = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    ::close(descriptor);
  }
  IniFile ini(ruta);
  ini.WriteString("Perfil", "Nombre", perfil.Nombre);
  ini.WriteString("Perfil", "Contrasenya", PasswordDigest(perfil.Contrasenya));
  ini.WriteString("Perfil", "Pais", perfil.Pais);
  ini.WriteBool("Perfil", "SubirOffline", perfil.SubirOffline);
  ini.WriteBool("Perfil", "Teclado", perfil.Teclado);
  ini.WriteBool("Perfil", "Joystick", perfil.Joystick);
  ini.WriteInteger("Perfil", "IDJoystick", std::clamp(perfil.IDJoystick, 0, 15));
  ini.WriteBool("Perfil", "InvertirDireccion", perfil.InvertirDireccion);
  ini.WriteInteger("Teclas", "TeclaArriba", perfil.TeclaArriba);
  ini.WriteInteger("Teclas", "TeclaAbajo", perfil.TeclaAbajo);
  ini.WriteInteger("Teclas", "TeclaIzquierda", perfil.TeclaIzquierda);
  ini.WriteInteger("Teclas", "TeclaDerecha", perfil.TeclaDerecha);
  ini.WriteInteger("Teclas", "TeclaArma", perfil.TeclaArma);
  ini.WriteInteger("Teclas", "TeclaSalto", perfil.TeclaSalto);
  ini.WriteInteger("Teclas", "TeclaSubArma", perfil.TeclaSubArma);
  ini.WriteInteger("Teclas", "TeclaArmaJoy", perfil.TeclaArmaJoy);
  ini.WriteInteger("Teclas", "TeclaSaltoJoy", perfil.TeclaSaltoJoy);
  ini.WriteInteger("Teclas", "TeclaSubArmaJoy", perfil.TeclaSubArmaJoy);
  return ini.UpdateFile();
}

int UpgradeClearPasswords(const std::string& carpetaPrograma) {
  const auto carpeta = FindPath(carpetaPrograma, "Jugadores");
  if (!carpeta) return 0;
  int reescritos = 0;
  std::error_code error;
  for (const auto& entrada : std::filesystem::directory_iterator(*carpeta, error)) {
    if (!entrada.is_regular_file(error) ||
        !EqualIgnoringCase(entrada.path().extension().string(), ".ini")) {
      continue;
    }
    IniFile ini(entrada.path().string());
    const std::string guardada = ini.ReadString("Perfil", "Contrasenya", "");
    if (guardada.empty() || IsPasswordDigest(guardada)) continue;
    ini.WriteString("Perfil", "Contrasenya", PasswordDigest(guardada));
    if (ini.UpdateFile()) ++reescritos;
  }
  return reescritos;
}

}  // namespace vm
