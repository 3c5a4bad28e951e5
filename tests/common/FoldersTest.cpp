/*
 * Checks the folder helpers on real temporary folders. IncluirBarra appends a single '/'.
 * ExisteCarpeta is true only for folders or links to them. CrearCarpetas makes every missing level
 * and stays quiet when it cannot. BorrarCarpeta deletes a tree, or only its files, without going
 * through links.
 */
#include "common/Folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/TempFolder.h"

namespace vm {
namespace {
namespace fs = std::filesystem;

TEST(Folders, IncluirBarraAddsOneSeparator) {
  struct Caso {
    const char* ruta;
    const char* esperado;
  };
  const Caso casos[] = {
      {"", ""},   {"Mapas", "Mapas/"}, {"Mapas/", "Mapas/"}, {"/juego/Mapas", "/juego/Mapas/"},
      {"/", "/"}, {"c", "c/"}};  // no drive letters here
  for (const auto& c : casos) EXPECT_EQ(IncluirBarra(c.ruta), c.esperado) << c.ruta;
}

TEST(Folders, ExisteCarpetaOnlyForFolders) {
  test::TempFolder t;
  const std::string fichero = t.Write("f.txt", "x");
  fs::create_directory(t / "dir");
  // The link points at a folder, and ExisteCarpeta is expected to report it as one, so the check
  // follows the link.
  fs::create_directory_symlink(t / "dir", t / "enlace");
  EXPECT_TRUE(ExisteCarpeta(t.Path()));
  EXPECT_TRUE(ExisteCarpeta(t / "dir"));
  EXPECT_TRUE(ExisteCarpeta(t / "enlace"));
  EXPECT_FALSE(ExisteCarpeta(fichero));
  EXPECT_FALSE(ExisteCarpeta(t / "falta"));
  EXPECT_FALSE(ExisteCarpeta(""));
}

TEST(Folders, CrearCarpetasMakesEveryMissingParent) {
  test::TempFolder t;
  CrearCarpetas(t / "a/b/c/");
  EXPECT_TRUE(ExisteCarpeta(t / "a/b/c"));
  CrearCarpetas(t / "a/b/c");  // already there: nothing happens
  EXPECT_TRUE(ExisteCarpeta(t / "a/b/c"));
  // An empty path must return without throwing or creating anything.
  CrearCarpetas("");
  // A file in the way makes it fail silently.
  t.Write("f", "x");
  CrearCarpetas(t / "f/g");
  EXPECT_FALSE(ExisteCarpeta(t / "f/g"));
}

TEST(Folders, CrearCarpetasWithRelativePaths) {
  test::TempFolder t;
  const auto antes = fs::current_path();
  // The working directory is process-wide, so it is put back right after the two calls and later
  // tests do not run inside this temporary folder.
  fs::current_path(t.Path());
  CrearCarpetas("ab");  // two characters is not a drive here
  CrearCarpetas("x/yz");
  fs::current_path(antes);
  EXPECT_TRUE(ExisteCarpeta(t / "ab"));
  EXPECT_TRUE(ExisteCarpeta(t / "x/yz"));
}

TEST(Folders, BorrarCarpetaOnMissingFolderFails) {
  test::TempFolder t;
  EXPECT_FALSE(BorrarCarpeta(t / "falta", true));
  t.Write("fichero", "x");
  EXPECT_FALSE(BorrarCarpeta(t / "fichero", true));
  EXPECT_TRUE(fs::exists(t / "fichero"));
}

TEST(Folders, BorrarCarpetaRemovesReadOnlyEntries) {
  test::TempFolder t;
  const std::string fichero = t.Write("fase/Graficos/fondo.bmp", "BM");
  t.Write("fase/Config.ini", "[Datos]");
  // The file keeps only owner read, and its folder loses write permission, which removing an entry
  // from it normally needs; BorrarCarpeta must still succeed.
  fs::permissions(fichero, fs::perms::owner_read, fs::perm_options::replace);
  fs::permissions(t / "fase/Graficos", fs::perms::owner_read | fs::perms::owner_exec,
                  fs::perm_options::replace);
  EXPECT_TRUE(BorrarCarpeta(t / "fase", true));
  EXPECT_FALSE(fs::exists(t / "fase"));
}

TEST(Folders, BorrarCarpetaWithoutRootKeepsTheFolderTree) {
  test::TempFolder t;
  t.Write("fase/a.txt", "1");
  t.Write("fase/sub/b.txt", "2");
  t.Write("fase/sub/sub2/c.txt", "3");
  // With false, every file at any depth is removed, but the root and its sub-folders stay.
  EXPECT_TRUE(BorrarCarpeta(t / "fase", false));
  // Files go; the sub-folders are emptied with the same rule and so stay.
  EXPECT_TRUE(fs::is_directory(t / "fase/sub/sub2"));
  EXPECT_FALSE(fs::exists(t / "fase/a.txt"));
  EXPECT_FALSE(fs::exists(t / "fase/sub/b.txt"));
  EXPECT_FALSE(fs::exists(t / "fase/sub/sub2/c.txt"));
}

TEST(Folders, BorrarCarpetaNeverFollowsLinksOutOfTheFolder) {
  test::TempFolder t;
  const std::string fuera = t.Write("fuera/tesoro.txt", "keep");
  t.Write("fase/a.txt", "1");
  fs::create_directory_symlink(t / "fuera", t / "fase/enlace-carpeta");
  fs::create_symlink(fuera, t / "fase/enlace-fichero");
  fs::create_directory_symlink(t / "fuera", t / "enlace-raiz");

  // Both links inside the folder are removed as links, and the file they reach outside keeps its
  // content.
  EXPECT_TRUE(BorrarCarpeta(t / "fase", true));
  EXPECT_FALSE(fs::exists(t / "fase"));
  EXPECT_EQ(test::TempFolder::Read(fuera), "keep");

  // A link given as the folder itself: the link goes, its target stays whole.
  EXPECT_TRUE(BorrarCarpeta(t / "enlace-raiz", true));
  // symlink_status looks at the link itself; exists on the plain path would follow it to the
  // surviving target and be true.
  EXPECT_FALSE(fs::exists(fs::symlink_status(t / "enlace-raiz")));
  EXPECT_EQ(test::TempFolder::Read(fuera), "keep");
}

}  // namespace
}  // namespace vm
