// Whole-file writes: the new content replaces the old one completely, and a write that cannot
// happen leaves the old file as it was and nothing beside it.
#include "common/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "../support/TempFolder.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Every entry below the folder, so a temporary left anywhere shows.
std::set<std::string> Contenido(const TempFolder& t) {
  std::set<std::string> nombres;
  for (const auto& e : fs::recursive_directory_iterator(t.Path())) {
    nombres.insert(fs::relative(e.path(), t.Path()).string());
  }
  return nombres;
}

TEST(AtomicFile, WritesANewFileAndReplacesAnOldOneWhole) {
  TempFolder t;
  const std::string binario("a\0b\r\n\xFF", 6);
  ASSERT_TRUE(WriteFileAtomically(t / "nuevo.ini", binario));
  EXPECT_EQ(TempFolder::Read(t / "nuevo.ini"), binario);

  t.Write("viejo.ini", std::string(5000, 'x'));
  ASSERT_TRUE(WriteFileAtomically(t / "viejo.ini", "corto"));  // nothing of the longer old file
  EXPECT_EQ(TempFolder::Read(t / "viejo.ini"), "corto");
  ASSERT_TRUE(WriteFileAtomically(t / "viejo.ini", ""));
  EXPECT_EQ(fs::file_size(t / "viejo.ini"), 0u);
  EXPECT_EQ(Contenido(t), (std::set<std::string>{"nuevo.ini", "viejo.ini"}));
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  TempFolder t;
  t.Write("dentro/viejo.ini", "antes");
  fs::create_directory(t / "carpeta.ini");
  t.Write("llena.ini/hijo", "h");
  const std::set<std::string> antes = Contenido(t);
  const std::string casos[] = {
      t / "falta/x.ini",         // a missing folder
      t / "carpeta.ini",         // the target is an empty folder
      t / "llena.ini",           // the target is a folder with something in it
      t / "dentro/",             // a folder named as a file
      t / "dentro/viejo.ini/x",  // a file where a folder should be
      "",
  };
  for (const std::string& ruta : casos) {
    EXPECT_FALSE(WriteFileAtomically(ruta, "despues")) << ruta;
    EXPECT_EQ(Contenido(t), antes) << ruta;
  }
  EXPECT_EQ(TempFolder::Read(t / "dentro/viejo.ini"), "antes");
  EXPECT_TRUE(fs::is_directory(t / "carpeta.ini"));

  if (::geteuid() != 0) {  // permissions do not bind the superuser
    ::chmod((t / "dentro").c_str(), 0500);
    EXPECT_FALSE(WriteFileAtomically(t / "dentro/viejo.ini", "despues"));
    ::chmod((t / "dentro").c_str(), 0700);
    EXPECT_EQ(TempFolder::Read(t / "dentro/viejo.ini"), "antes");
    EXPECT_EQ(Contenido(t), antes);
  }
}

TEST(AtomicFile, AReplacedFileKeepsItsPermissions) {
  TempFolder t;
  const std::string ruta = t.Write("clave.ini", "antes");
  ::chmod(ruta.c_str(), 0600);  // readable by its owner only, as a file holding a key should be
  ASSERT_TRUE(WriteFileAtomically(ruta, "despues"));
  struct stat datos {};
  ASSERT_EQ(::stat(ruta.c_str(), &datos), 0);
  EXPECT_EQ(datos.st_mode & 07777, 0600u);
}

}  // namespace
}  // namespace vm
