// A player's profile, Jugadores/FUZZ.ini.
#include <cstdlib>

#include "FuzzSupport.h"
#include "actors/PlayerProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string carpeta = vm::fuzz::ScratchFolder();
  vm::fuzz::WriteFile(carpeta + "/Jugadores/FUZZ.ini", {reinterpret_cast<const char*>(data), size});
  const vm::PlayerProfile perfil = vm::LoadPlayerProfile(carpeta, "fuzz");
  // Whatever the file holds, the loaded joystick id must fall within 0 to 15; any other value
  // aborts the run so that the fuzzer reports it.
  if (perfil.IDJoystick < 0 || perfil.IDJoystick > 15) std::abort();
  return 0;
}
