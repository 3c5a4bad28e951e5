// An INI file with the semantics the game's data files were written for: sections and keys
// found without regard to letter case, values trimmed, a missing key giving the caller's
// default, the first of two equal keys winning, and the order of sections and keys kept when
// the file is written back. Texts are 8-bit bytes, kept as they are. Changes stay in memory
// until UpdateFile writes the file (with CRLF line ends).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vm {

class IniFile {
 public:
  // Reads the file when it exists; a missing file starts empty and is created by UpdateFile.
  explicit IniFile(std::string ruta);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  const std::string& FileName() const { return ruta_; }

  // The value, trimmed; a value wholly enclosed in double or single quotes loses them.
  std::string ReadString(const std::string& seccion, const std::string& clave,
                         const std::string& defecto) const;
  // Decimal, or hexadecimal after `$` or `0x`; anything else gives the default.
  int ReadInteger(const std::string& seccion, const std::string& clave, int defecto) const;
  // Read as an integer: any non-zero value is true; a value that is no integer gives the default.
  bool ReadBool(const std::string& seccion, const std::string& clave, bool defecto) const;
  // A real with `separador` as its decimal separator; anything else gives the default.
  double ReadFloat(const std::string& seccion, const std::string& clave, double defecto,
                   char separador = '.') const;

  void WriteString(const std::string& seccion, const std::string& clave, const std::string& valor);
  void WriteInteger(const std::string& seccion, const std::string& clave, int valor);
  // Written as 1 or 0.
  void WriteBool(const std::string& seccion, const std::string& clave, bool valor);
  void WriteFloat(const std::string& seccion, const std::string& clave, double valor,
                  char separador = '.');

  bool SectionExists(const std::string& seccion) const;
  bool ValueExists(const std::string& seccion, const std::string& clave) const;
  // Section names in file order, as spelled in the file.
  std::vector<std::string> ReadSections() const;
  // Key names of a section in file order, each once.
  std::vector<std::string> ReadSection(const std::string& seccion) const;

  void EraseSection(const std::string& seccion);
  void DeleteKey(const std::string& seccion, const std::string& clave);

  // Writes the whole file (through a temporary file, so a failed write leaves the old one).
  // Returns false when the file could not be written. Kept in memory, it writes nothing.
  bool UpdateFile() const;

  // From now on the changes stay in memory only: for a program that reads a folder's settings
  // and plays with them without owning them.
  void KeepInMemory() { inMemory_ = true; }

  // The file's text as UpdateFile would write it.
  std::string Texto() const;

 private:
  struct Datos;
  std::string ruta_;
  bool inMemory_ = false;
  std::unique_ptr<Datos> datos_;
};

}  // namespace vm
