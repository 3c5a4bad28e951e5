// dxgtool's index.ini rules: the input is the index of a folder holding three small pictures
// (the pack fixture); a pack that succeeds must give a list that loads.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "Commands.h"
#include "FuzzSupport.h"
#include "platform/ImageList.h"

namespace {

std::string PackFolder() { return vm::fuzz::ScratchFolder() + "/pack"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vm::fuzz::StartHeadlessQt();
  vm::fuzz::CopyFolder(vm::fuzz::FixturesFolder() + "/dxg/pack", PackFolder());
  static std::ofstream nada("/dev/null");
  std::cerr.rdbuf(nada.rdbuf());  // every refused index says why; thousands a second is noise
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vm::fuzz::WriteFile(PackFolder() + "/index.ini", {reinterpret_cast<const char*>(data), size});
  const std::string fichero = vm::fuzz::ScratchFolder() + "/pack.dxg";
  std::remove(fichero.c_str());
  if (vm::dxgtool::Pack(PackFolder(), fichero) != 0) return 0;
  vm::ImageList lista;
  if (!lista.LoadFromFile(fichero)) std::abort();
  return 0;
}
