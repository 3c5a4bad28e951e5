#include "PathResolver.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "Latin1.h"

namespace vm {
namespace {

std::vector<std::string> Parts(const std::string& relativa) {
  std::vector<std::string> partes;
  std::string actual;
  for (const char c : relativa) {
    if (c == '/' || c == '\\') {
      if (!actual.empty() && actual != ".") partes.push_back(actual);
      actual.clear();
    } else {
      actual += c;
    }
  }
  if (!actual.empty() && actual != ".") partes.push_back(actual);
  return partes;
}

std::string Unir(const std::string& carpeta, const std::string& nombre) {
  if (carpeta.empty()) return nombre;
  return carpeta.back() == '/' ? carpeta + nombre : carpeta + '/' + nombre;
}

bool Existe(const std::string& ruta) {
  struct stat info {};
  return ::lstat(ruta.c_str(), &info) == 0;
}

// Names in UTF-8 compare through the code page, so accented letters match either case too;
// names the code page cannot hold compare as bytes.
std::string Clave(const std::string& nombreUtf8) {
  const std::string latin1 = Utf8ALatin1(nombreUtf8);
  if (Latin1AUtf8(latin1) != nombreUtf8) return nombreUtf8;
  return UpperLatin1(latin1);
}

// The entry of `carpeta` whose name equals `nombre` without regard to case; the first in byte
// order when several do, so the choice is always the same.
std::optional<std::string> FindInFolder(const std::string& carpeta, const std::string& nombre) {
  if (nombre == "..") return nombre;
  DIR* dir = ::opendir(carpeta.empty() ? "." : carpeta.c_str());
  if (!dir) return std::nullopt;
  const std::string buscada = Clave(nombre);
  std::optional<std::string> hallada;
  while (const dirent* entrada = ::readdir(dir)) {
    const std::string candidato = entrada->d_name;
    if (candidato == "." || candidato == "..") continue;
    if (Clave(candidato) == buscada && (!hallada || candidato < *hallada)) hallada = candidato;
  }
  ::closedir(dir);
  return hallada;
}

// Resolves as many leading components as exist; returns the path so far and how many matched.
std::pair<std::string, std::size_t> Resolver(const std::string& base,
                                             const std::vector<std::string>& partes) {
  std::string ruta = base;
  std::size_t i = 0;
  for (; i < partes.size(); ++i) {
    const std::string exacta = Unir(ruta, partes[i]);
    if (Existe(exacta)) {
      ruta = exacta;
      continue;
    }
    const auto nombre = FindInFolder(ruta, partes[i]);
    if (!nombre) break;
    ruta = Unir(ruta, *nombre);
  }
  return {ruta, i};
}

}  // namespace

std::optional<std::string> FindPath(const std::string& base, const std::string& relativa) {
  const auto partes = Parts(relativa);
  auto [ruta, resueltas] = Resolver(base, partes);
  if (resueltas < partes.size()) return std::nullopt;
  if (partes.empty() && !Existe(base.empty() ? "." : base)) return std::nullopt;
  return ruta;
}

std::string ResolvePath(const std::string& base, const std::string& relativa) {
  const auto partes = Parts(relativa);
  auto [ruta, resueltas] = Resolver(base, partes);
  for (std::size_t i = resueltas; i < partes.size(); ++i) ruta = Unir(ruta, partes[i]);
  return ruta;
}

std::string ResolvePath(const std::string& ruta) {
  if (!ruta.empty() && ruta.front() == '/') return ResolvePath("/", ruta.substr(1));
  return ResolvePath("", ruta);
}

}  // namespace vm
