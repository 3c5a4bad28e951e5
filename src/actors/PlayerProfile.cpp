#include "actors/PlayerProfile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/IniFile.h"
#include "common/Latin1.h"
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

}  // namespace vm
