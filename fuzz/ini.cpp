// The INI class: a file loaded, every value read as each kind, written back and loaded again.
// What the second load reads must be what the file in memory read once written.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "common/IniFile.h"

namespace {

struct Values {
  std::string texto;
  int entero;
  bool logico;
  double real;
  double realComa;
};

Values ReadAll(const vm::IniFile& ini, const std::string& seccion, const std::string& clave) {
  return {ini.ReadString(seccion, clave, "-"), ini.ReadInteger(seccion, clave, -7),
          ini.ReadBool(seccion, clave, true), ini.ReadFloat(seccion, clave, -0.5),
          ini.ReadFloat(seccion, clave, -0.5, ',')};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string carpeta = vm::fuzz::ScratchFolder();
  const std::string origen = carpeta + "/in.ini";
  const std::string copia = carpeta + "/out.ini";
  vm::fuzz::WriteFile(origen, {reinterpret_cast<const char*>(data), size});

  // The copy starts empty: what an earlier input wrote there would pile up run after run.
  std::remove(copia.c_str());
  vm::IniFile ini(origen);
  vm::IniFile salida(copia);
  for (const std::string& seccion : ini.ReadSections()) {
    if (!ini.SectionExists(seccion)) std::abort();
  }
  for (const std::string& seccion : ini.ReadSections()) {
    for (const std::string& clave : ini.ReadSection(seccion)) {
      if (!ini.ValueExists(seccion, clave)) std::abort();
      const Values v = ReadAll(ini, seccion, clave);
      salida.WriteString(seccion, clave, v.texto);
      salida.WriteInteger(seccion + "#i", clave, v.entero);
      salida.WriteBool(seccion + "#b", clave, v.logico);
      salida.WriteFloat(seccion + "#f", clave, v.real);
      salida.WriteFloat(seccion + "#c", clave, v.realComa, ',');
    }
  }
  if (!salida.UpdateFile()) return 0;

  const vm::IniFile otra(copia);
  for (const std::string& seccion : ini.ReadSections()) {
    for (const std::string& clave : ini.ReadSection(seccion)) {
      const Values v = ReadAll(ini, seccion, clave);
      // A written value reads back from the file as it reads from the file in memory.
      if (otra.ReadString(seccion, clave, "-") != salida.ReadString(seccion, clave, "-")) {
        std::abort();
      }
      if (otra.ReadInteger(seccion + "#i", clave, -7) != v.entero) std::abort();
      if (otra.ReadBool(seccion + "#b", clave, !v.logico) != v.logico) std::abort();
    }
  }

  ini.DeleteKey("a", "b");
  (void)ini.Texto();
  return 0;
}
