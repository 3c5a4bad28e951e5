/*
 * Builds the stage digest from the MD5 hex digests of five files in a fixed order, hashed again,
 * and gives the stored MD5 form of a password.
 */
#include "stage/StageDigest.h"

#include "common/Md5.h"
#include "common/PathResolver.h"
#include "common/TextHelpers.h"

namespace vm {

std::string ComputeStageCRC(const std::string& carpeta) {
  std::string juntos;
  // Reordering this list changes every stage's digest.
  for (const char* fichero :
       {"mapa.pmg", "eventos.pme", "Config.ini", "Enemigos.ini", "Graficos.ini"}) {
    juntos += MD5Hex(MD5Fichero(ResolvePath(carpeta, fichero)));
  }
  return MD5Hex(MD5Texto(juntos));
}

std::string StoredPasswordForm(const std::string& password) {
  if (Recortar(password, " \t").empty()) return "";
  return MD5Hex(MD5Texto(password));
}

}  // namespace vm
