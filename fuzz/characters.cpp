// Character and weapon definitions: the input is Personaje1.ini, Arma1.ini and Arma2.ini (cut at
// zero bytes) in a program folder holding one small sheet each: `muro.bmp` and `suelo.bmp`.
#include <string>

#include "FuzzSupport.h"
#include "actors/Characters.h"
#include "platform/ImageList.h"

namespace {

std::string Folder() { return vm::fuzz::ScratchFolder() + "/program"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vm::fuzz::StartHeadlessQt();
  const std::string muro = vm::fuzz::FixturesFolder() + "/game/Mapas/Basico/Graficos/muro.bmp";
  const std::string suelo = vm::fuzz::FixturesFolder() + "/game/Mapas/Basico/Graficos/suelo.bmp";
  vm::fuzz::CopyFolder(muro, Folder() + "/Personajes");
  vm::fuzz::CopyFolder(suelo, Folder() + "/Armas");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto partes = vm::fuzz::SplitInput(data, size, 3);
  vm::fuzz::WriteFile(Folder() + "/Personajes/Personaje1.ini", partes[0]);
  vm::fuzz::WriteFile(Folder() + "/Armas/Arma1.ini", partes[1]);
  vm::fuzz::WriteFile(Folder() + "/Armas/Arma2.ini", partes[2]);
  vm::ImageList imagenes;
  for (int n = 1; n <= 8; ++n) imagenes.Add("Jugador" + std::to_string(n));
  vm::Characters personajes;
  personajes.Load(Folder(), imagenes, [](const std::string&) {});
  imagenes.Restore();
  return 0;
}
