// Folder helpers of both programs, on `/` paths. They never raise: failures show only in the
// result of BorrarCarpeta.
#pragma once

#include <string>

namespace vm {

// Appends the path separator unless the text is empty or already ends in one.
std::string IncluirBarra(const std::string& ruta);

// True when the path names an existing folder (a link to a folder counts).
bool ExisteCarpeta(const std::string& ruta);

// Creates the folder and every missing parent; failures are silent.
void CrearCarpetas(const std::string& ruta);

// Deletes everything below the folder, and the folder itself when `borrarRaiz` is set. Returns
// true only when every deletion succeeded; false at once when the folder does not exist.
// Symbolic links are removed as links, never followed, so nothing outside the folder is touched;
// read-only entries are deleted like any other.
bool BorrarCarpeta(const std::string& ruta, bool borrarRaiz);

}  // namespace vm
