#include "stage/StageDigest.h"

#include "common/Md5.h"
#include "common/PathResolver.h"

namespace vm {

std::string ComputeStageCRC(const std::string& carpeta) {
  std::string juntos;
  for (const char* fichero :
       {"mapa.pmg", "eventos.pme", "Config.ini", "Enemigos.ini", "Graficos.ini"}) {
    juntos += MD5Hex(MD5Fichero(ResolvePath(carpeta, fichero)));
  }
  return MD5Hex(MD5Texto(juntos));
}

std::string StoredPasswordForm(const std::string& password) {
  if (password.find_first_not_of(" \t") == std::string::npos) return "";
  return MD5Hex(MD5Texto(password));
}

}  // namespace vm
