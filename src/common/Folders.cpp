#include "Folders.h"

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <system_error>

namespace vm {
namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr char kBarra = '\\';
#else
constexpr char kBarra = '/';
#endif

// Everything up to and including the last separator.
std::string ParentPart(const std::string& ruta) {
  const auto pos = ruta.find_last_of(kBarra);
  return pos == std::string::npos ? std::string() : ruta.substr(0, pos + 1);
}

// A folder whose permissions forbid changing its entries gets them back for its owner, as the
// read-only attribute is cleared before a deletion.
void DeletionAllowed(const fs::path& carpeta) {
  std::error_code error;
  fs::permissions(carpeta, fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow,
                  error);
}

bool DeleteContents(const fs::path& carpeta, bool borrarRaiz) {
  bool resultado = true;
  std::error_code error;
  DeletionAllowed(carpeta);
  fs::directory_iterator entrada(carpeta, error);
  if (error) return false;
  for (const fs::directory_iterator fin; entrada != fin; entrada.increment(error)) {
    const fs::path ruta = entrada->path();
    const fs::file_status estado = fs::symlink_status(ruta, error);
    if (fs::is_directory(estado)) {
      resultado = DeleteContents(ruta, borrarRaiz) && resultado;
    } else {
      // Files, links and anything else: the entry itself goes, never what a link points at.
      if (!fs::remove(ruta, error) || error) resultado = false;
    }
  }
  if (error) return false;  // the listing did not end normally
  if (borrarRaiz && resultado) {
    if (!fs::remove(carpeta, error) || error) resultado = false;
  }
  return resultado;
}

}  // namespace

std::string IncluirBarra(const std::string& ruta) {
  if (ruta.empty()) return ruta;
#ifdef _WIN32
  const char ultimo = ruta.back();
  if (ultimo == ':' || ultimo == '\\') return ruta;
  if (ruta.size() == 1 && std::isalpha(static_cast<unsigned char>(ruta[0]))) return ruta + ":\\";
  return ruta + '\\';
#else
  return ruta.back() == '/' ? ruta : ruta + '/';
#endif
}

bool ExisteCarpeta(const std::string& ruta) {
  struct stat info {};
  return !ruta.empty() && ::stat(ruta.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void CrearCarpetas(const std::string& rutaPedida) {
  if (rutaPedida.empty()) return;
  std::string ruta = rutaPedida;
  if (ruta.back() == kBarra) ruta.pop_back();
#ifdef _WIN32
  if (ruta.size() < 3) return;  // a bare drive such as C:
#endif
  if (ruta.empty() || ExisteCarpeta(ruta)) return;
  const std::string superior = ParentPart(ruta);
  if (superior == ruta) return;
  CrearCarpetas(superior);
  std::error_code error;
  fs::create_directory(ruta, error);
}

bool BorrarCarpeta(const std::string& ruta, bool borrarRaiz) {
  if (!ExisteCarpeta(ruta)) return false;
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(ruta, error))) {
    // A link to a folder is not the folder: its target is left alone.
    if (!borrarRaiz) return true;
    return fs::remove(ruta, error) && !error;
  }
#ifdef _WIN32
  if (ruta.size() == 2 && ruta[1] == ':') borrarRaiz = false;  // a drive root stays
#endif
  return DeleteContents(ruta, borrarRaiz);
}

}  // namespace vm
