// The eight characters and their weapons read from small game folders: the defaults, the keys,
// the sheets put into the image list, and a bad item spoiling only itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../support/TempFolder.h"
#include "actors/Characters.h"
#include "platform/ImageList.h"

namespace vm::test {
namespace {

// Sheets written by WriteSheet are filled with kFondo and carry one kMarca pixel. The tests put
// that pixel at the bottom-left of the first frame and then expect kMarca as the sheet's key
// colour, which shows where the loader takes the key from.
constexpr Pixel kFondo = Rgb(0, 200, 0);
constexpr Pixel kMarca = Rgb(255, 0, 255);

// The game's own sheets: one colour and size per character and per weapon, so a test can tell
// which picture an entry holds.
void PaintBuiltIn(Image& imagen, int ancho, int alto, Pixel color) {
  // Every pixel and the key colour are one colour, and the sheet is cut into four patterns of half
  // its width and height. For character 3 that is 16 x 24 in Rgb(30, 0, 0), with patterns of 8 x
  // 12.
  imagen.SetPicture(ancho, alto, std::vector<Pixel>(static_cast<std::size_t>(ancho * alto), color));
  imagen.SetPatternWidth(ancho / 2);
  imagen.SetPatternHeight(alto / 2);
  imagen.SetTransparentColor(color);
}
void PaintBuiltInCharacter(Image& imagen, int n) {
  // Red rises by 10 per character, so characters 1 to 8 differ in corner pixel and key colour even
  // though their sizes match.
  PaintBuiltIn(imagen, 16, 24, Rgb(10 * n, 0, 0));
}
void PaintBuiltInWeapon(Image& imagen, int b) {
  // Weapons differ in width as well as in blue: weapon 1 is 15 x 4 in Rgb(0, 0, 60), and weapon 3
  // is 17 x 4 in Rgb(0, 0, 180).
  PaintBuiltIn(imagen, 14 + b, 4, Rgb(0, 0, 60 * b));
}

// Size, corner pixel, cut, horizontal skip and key together tell which built-in sheet an entry
// holds, since each built-in sheet has its own colour and each weapon its own width. The vertical
// skip is not compared.
void ExpectSameSheet(const Image& imagen, const Image& modelo) {
  EXPECT_EQ(imagen.Width(), modelo.Width());
  EXPECT_EQ(imagen.Height(), modelo.Height());
  EXPECT_EQ(imagen.GetPixel(0, 0), modelo.GetPixel(0, 0));
  EXPECT_EQ(imagen.PatternWidth(), modelo.PatternWidth());
  EXPECT_EQ(imagen.PatternHeight(), modelo.PatternHeight());
  EXPECT_EQ(imagen.SkipWidth(), modelo.SkipWidth());
  EXPECT_EQ(imagen.TransparentColor(), modelo.TransparentColor());
}

// A picture in kFondo whose pixel (x, y) is kMarca, in the format its extension names.
void WriteSheet(const std::string& ruta, int ancho, int alto, int x = 0, int y = 0) {
  // The folder is made first, so a sheet can go into Personajes or Armas before any ini file has
  // been written there.
  std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
  std::vector<Pixel> pixels(static_cast<std::size_t>(ancho * alto), kFondo);
  // The index is row-major, so (x, y) must lie inside ancho x alto or the write goes past the
  // vector.
  pixels[static_cast<std::size_t>(y * ancho + x)] = kMarca;
  Image imagen;
  imagen.SetPicture(ancho, alto, std::move(pixels));
  // A failed save stops only this helper, because ASSERT in a void function just returns from it;
  // the calling test is marked failed but runs on.
  ASSERT_TRUE(imagen.SaveToFile(ruta)) << ruta;
}

// A game folder of its own with the game's image list, and what loading it reported.
struct GameFolder {
  // The eleven entries Jugador1..Jugador8 and Arma1..Arma3 stand for the game's built-in sheets,
  // and a test counts 11 to show that loading added nothing.
  GameFolder() {
    for (int n = 1; n <= 8; ++n)
      PaintBuiltInCharacter(imagenes.Add("Jugador" + std::to_string(n)), n);
    for (int b = 1; b <= 3; ++b) PaintBuiltInWeapon(imagenes.Add("Arma" + std::to_string(b)), b);
  }

  void Character(int n, const std::string& ini) {
    carpeta.Write("Personajes/Personaje" + std::to_string(n) + ".ini", ini);
  }
  void Weapon(int t, const std::string& ini) {
    carpeta.Write("Armas/Arma" + std::to_string(t) + ".ini", ini);
  }

  // The log is cleared first so that Errors reports only this load. The result is
  // Characters::Load's own, and the tests expect false once an error line was written.
  bool Load() {
    log.clear();
    return personajes.Load(carpeta.Path(), imagenes,
                           [this](const std::string& linea) { log.push_back(linea); });
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> errores;
    for (const auto& linea : log) {
      // rfind at position 0 is a starts-with test: only lines that begin with ERROR count, and all
      // other output is dropped.
      if (linea.rfind("ERROR", 0) == 0) errores.push_back(linea);
    }
    return errores;
  }

  // A missing entry throws instead of handing back null, so the test fails with the entry's name
  // rather than reading through a null pointer.
  const Image& Entry(const std::string& nombre) {
    const Image* imagen = imagenes.Find(nombre);
    if (!imagen) throw std::runtime_error("no image " + nombre);
    return *imagen;
  }
  void ExpectBuiltInCharacter(int n) {
    Image modelo;
    PaintBuiltInCharacter(modelo, n);
    ExpectSameSheet(Entry("Jugador" + std::to_string(n)), modelo);
  }
  void ExpectBuiltInWeapon(const std::string& entrada, int b) {
    Image modelo;
    PaintBuiltInWeapon(modelo, b);
    ExpectSameSheet(Entry(entrada), modelo);
  }

  TempFolder carpeta;
  ImageList imagenes;
  Characters personajes;
  std::vector<std::string> log;
};

// Default frame times, indexed 0..6 like the FrameN keys of a weapon's [TiempoDisparo]; a given
// key replaces only its own slot.
const std::array<std::int16_t, 7> kTiemposPorDefecto = {50, 100, 150, 200, 250, 300, 350};

TEST(Characters, EmptyFoldersGiveEightBrannocWithTheBuiltInSheets) {
  GameFolder juego;
  // Both folders exist but hold no files, so every value must come from the defaults.
  std::filesystem::create_directories(juego.carpeta / "Personajes");
  std::filesystem::create_directories(juego.carpeta / "Armas");

  EXPECT_TRUE(juego.Load());
  // The load writes no line at all, not merely no error.
  EXPECT_TRUE(juego.log.empty());
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const TDatosJugadores& j = juego.personajes.Jugador(n);
    EXPECT_EQ(j.Nombre, "Brannoc");
    EXPECT_EQ(j.Grafico, "");
    // The thirteen collision values in this order; ColC and ColMedio share 25.
    EXPECT_EQ((std::vector<int>{j.ColCI, j.ColI, j.ColSI, j.ColCD, j.ColD, j.ColSD, j.ColC, j.ColZ,
                                j.ColP, j.ColMedio, j.ColR, j.ColA, j.ColB}),
              (std::vector<int>{20, 17, 10, 30, 33, 40, 25, 8, 16, 25, 35, 45, 51}));
    EXPECT_EQ((std::vector<int>{j.MarcoSuperiorPie, j.MarcoSuperiorArr, j.MarcoDerecha,
                                j.MarcoInferior, j.MarcoIzquierda}),
              (std::vector<int>{0, 0, 0, 0, 0}));
    // Sound arrays are read from index 1, and every character's default names start with J1
    // whatever n is.
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(j.SonidosAtaque[i], "J1Ataque" + std::to_string(i));
      EXPECT_EQ(j.SonidosDanyo[i], "J1Danyo" + std::to_string(i));
    }
    for (int k = 1; k <= 3; ++k) {
      const TDatosJugadorArmas& a = j.Armas[k];
      // Each slot's default type is its own number, and the crouching offsets XDerArr and XIzqArr
      // repeat the standing XDer and XIzq.
      EXPECT_EQ((std::vector<int>{a.Tipo, a.XDer, a.XIzq, a.YPie, a.YArr, a.XDerArr, a.XIzqArr}),
                (std::vector<int>{k, -6, -48, 6, 22, -6, -48}));
      EXPECT_EQ(a.Sonido, "Arma" + std::to_string(k));
    }
    for (int s = 1; s <= 4; ++s) {
      const TDatosJugadorSubArmas& a = j.SubArmas[s];
      EXPECT_EQ((std::vector<int>{a.LanzarEnFrame, a.XDer, a.XIzq, a.YPie, a.YArr}),
                (std::vector<int>{5, 17, 17, 18, 32}));
      EXPECT_EQ(a.Sonido, "SubArma" + std::to_string(s));
    }
    juego.ExpectBuiltInCharacter(n);
  }
  for (int b = 1; b <= 3; ++b) {
    EXPECT_EQ(juego.personajes.Arma(b).Frame, kTiemposPorDefecto);
    juego.ExpectBuiltInWeapon("Arma" + std::to_string(b), b);
  }
  // 11 = 8 characters + 3 weapons, the same count GameFolder started with.
  EXPECT_EQ(juego.imagenes.Count(), 11);  // nothing added for the built-in types
}

TEST(Characters, KeysOfTheCharacterFile) {
  using Campo = std::string (*)(const TDatosJugadores&);
  struct Caso {
    const char* ini;
    Campo campo;
    const char* esperado;
  };
  // Each case pairs a character file with a reader that turns one field into text, so fields of
  // any type share one comparison. ColA=65543 keeps 65543 - 65536 = 7, and ColB=40000 wraps to
  // 40000 - 65536 = -25536.
  const Caso casos[] = {
      {"[Datos]\nNombre=Edda\n", [](const TDatosJugadores& j) { return j.Nombre; }, "Edda"},
      // One key places both the centre column and the middle row.
      {"[Colisiones]\nColC=30\n", [](const TDatosJugadores& j) { return std::to_string(j.ColC); },
       "30"},
      {"[Colisiones]\nColC=30\n",
       [](const TDatosJugadores& j) { return std::to_string(j.ColMedio); }, "30"},
      // Crouching offsets follow the standing ones unless given.
      {"[Arma1]\nXDer=-10\n",
       [](const TDatosJugadores& j) { return std::to_string(j.Armas[1].XDerArr); }, "-10"},
      {"[Arma3]\nXIzq=-30\n",
       [](const TDatosJugadores& j) { return std::to_string(j.Armas[3].XIzqArr); }, "-30"},
      {"[Arma1]\nXDer=-10\nXDerArr=4\n",
       [](const TDatosJugadores& j) { return std::to_string(j.Armas[1].XDerArr); }, "4"},
      {"[Arma1]\nXDer=-10\n",
       [](const TDatosJugadores& j) { return std::to_string(j.Armas[1].XIzqArr); }, "-48"},
      // Stored as 32 bits, kept in 16.
      {"[Colisiones]\nColA=65543\n",
       [](const TDatosJugadores& j) { return std::to_string(j.ColA); }, "7"},
      {"[Colisiones]\nColB=40000\n",
       [](const TDatosJugadores& j) { return std::to_string(j.ColB); }, "-25536"},
      {"[Colisiones]\nMarcoDerecha=6\n",
       [](const TDatosJugadores& j) { return std::to_string(j.MarcoDerecha); }, "6"},
      {"[Sonidos]\nDanyo2=Ay\n", [](const TDatosJugadores& j) { return j.SonidosDanyo[2]; }, "Ay"},
      {"[Arma2]\nSonido=Tajo\n", [](const TDatosJugadores& j) { return j.Armas[2].Sonido; },
       "Tajo"},
      {"[SubArma4]\nLanzarEnFrame=2\nSonido=Boom\n",
       [](const TDatosJugadores& j) {
         return std::to_string(j.SubArmas[4].LanzarEnFrame) + j.SubArmas[4].Sonido;
       },
       "2Boom"},
  };
  // One folder serves every case: each case rewrites character 6's file and loads again, so any
  // value left over from an earlier case would show here.
  GameFolder juego;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ini);
    juego.Character(6, c.ini);
    EXPECT_TRUE(juego.Load());
    // Character 5 has no file, so in every checked field it must match a default-constructed
    // TDatosJugadores.
    EXPECT_EQ(c.campo(juego.personajes.Jugador(6)), c.esperado);
    // The other characters are untouched by character 6's file.
    EXPECT_EQ(c.campo(juego.personajes.Jugador(5)), c.campo(TDatosJugadores()));
  }
}

// A weapon type without its file, or whose file names no sheet, takes the frame times' defaults
// and looks like one of the three built-in weapons.
TEST(Characters, WeaponTypeWithoutFileBorrowsABuiltInWeapon) {
  struct Caso {
    int tipo;
    int prestada;
  };
  // The cases fit the rule that a type borrows weapon (tipo - 1) mod 3 + 1: type 7 gives 6 mod 3 +
  // 1 = 1, and type 99 gives 98 mod 3 + 1 = 3. Type 2 is itself built in and shows its own sheet.
  const Caso casos[] = {{7, 1}, {5, 2}, {99, 3}, {4, 1}, {2, 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    GameFolder juego;
    // Only slot 2 of character 1 names the type, and no weapon file is written.
    juego.Character(1, "[Arma2]\nTipo=" + std::to_string(c.tipo) + "\n");
    EXPECT_TRUE(juego.Load());
    EXPECT_TRUE(juego.log.empty());
    EXPECT_EQ(juego.personajes.Jugador(1).Armas[2].Tipo, c.tipo);
    // A type with no file gets the default frame times, even type 99.
    EXPECT_EQ(juego.personajes.Arma(c.tipo).Frame, kTiemposPorDefecto);
    // The type's entry shows the borrowed built-in sheet, and the built-in entry itself stays as
    // it was.
    juego.ExpectBuiltInWeapon("Arma" + std::to_string(c.tipo), c.prestada);
    juego.ExpectBuiltInWeapon("Arma" + std::to_string(c.prestada), c.prestada);
  }
}

TEST(Characters, CharacterSheetIsCutIntoEightByTwelveFrames) {
  struct Caso {
    const char* enDisco;
    const char* grafico;  // as the character's file names it
    int ancho, alto, separador;
    int patronAncho, patronAlto;
  };
  // Frame size is the sheet divided into 8 columns and 12 rows, less the separator, with any rest
  // dropped. So 96 / 8 - 2 = 10 and 144 / 12 - 2 = 10; 83 / 8 and 125 / 12 both give 10; and 80 /
  // 8 - 9 = 1 and 240 / 12 - 9 = 11, where a separator of 10 would leave nothing.
  const Caso casos[] = {
      {"hoja.png", "hoja.png", 80, 120, 0, 10, 10},
      {"Hoja.bmp", "HOJA.BMP", 96, 144, 2, 10, 10},
      {"hoja.png", "hoja.png", 83, 125, 0, 10, 10},  // leftover pixels are not frames
      {"hoja.png", "hoja.png", 80, 240, 9, 1, 11},   // the largest separator that leaves a pixel
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.grafico + std::string(" S=") + std::to_string(c.separador));
    GameFolder juego;
    // The marked pixel sits at the bottom-left of the first frame, the pixel the key colour is
    // expected to come from.
    WriteSheet(juego.carpeta / ("Personajes/" + std::string(c.enDisco)), c.ancho, c.alto, 0,
               c.patronAlto - 1);
    // The second case names HOJA.BMP for a file saved as Hoja.bmp, so the sheet is found whatever
    // its case, while Grafico keeps the spelling used in the character file.
    juego.Character(2, "[Datos]\nGrafico=" + std::string(c.grafico) +
                           "\nSeparadorSprite=" + std::to_string(c.separador) + "\n");
    EXPECT_TRUE(juego.Load());
    EXPECT_EQ(juego.personajes.Jugador(2).Grafico, c.grafico);
    const Image& hoja = juego.Entry("Jugador2");
    EXPECT_EQ(hoja.Width(), c.ancho);
    EXPECT_EQ(hoja.PatternWidth(), c.patronAncho);
    EXPECT_EQ(hoja.PatternHeight(), c.patronAlto);
    EXPECT_EQ(hoja.SkipWidth(), c.separador);
    EXPECT_EQ(hoja.SkipHeight(), c.separador);
    EXPECT_EQ(hoja.PatternCount(), 96);  // 48 facing right, then the same 48 facing left
    // Keyed by the bottom-left pixel of the first frame.
    EXPECT_EQ(hoja.TransparentColor(), kMarca);
    // Only character 2 had a file, so its neighbours keep their built-in sheets.
    juego.ExpectBuiltInCharacter(1);
    juego.ExpectBuiltInCharacter(3);
  }
}

TEST(Characters, WeaponFileGivesFrameTimesAndSheet) {
  struct Caso {
    const char* datos;
    int ancho, alto;
    int patronAncho, patronAlto, separador;
  };
  // Without FramesH or FramesV the sheet is cut into 7 columns and 2 rows: 70 / 7 = 10 and 20 / 2
  // = 10. The second case gives 40 / 4 - 1 = 9 and 18 / 3 - 1 = 5.
  const Caso casos[] = {
      {"", 70, 20, 10, 10, 0},  // seven frames facing right over seven facing left
      {"FramesH=4\nFramesV=3\nSeparadorSprite=1\n", 40, 18, 9, 5, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.datos);
    GameFolder juego;
    WriteSheet(juego.carpeta / "Armas/hacha.png", c.ancho, c.alto, 0, c.patronAlto - 1);
    // Type 5 comes into use only through character 4's slot 3; without its file it would borrow
    // built-in weapon 2.
    juego.Character(4, "[Arma3]\nTipo=5\n");
    juego.Weapon(5, "[Datos]\nGrafico=hacha.png\n" + std::string(c.datos) +
                        "[TiempoDisparo]\nFrame0=20\nFrame3=999\n");
    EXPECT_TRUE(juego.Load());
    EXPECT_EQ(juego.personajes.Arma(5).Frame,
              (std::array<std::int16_t, 7>{20, 100, 150, 999, 250, 300, 350}));
    EXPECT_EQ(juego.personajes.Arma(5).Grafico, "hacha.png");
    const Image& hoja = juego.Entry("Arma5");
    EXPECT_EQ(hoja.Width(), c.ancho);
    EXPECT_EQ(hoja.PatternWidth(), c.patronAncho);
    EXPECT_EQ(hoja.PatternHeight(), c.patronAlto);
    EXPECT_EQ(hoja.SkipWidth(), c.separador);
    EXPECT_EQ(hoja.TransparentColor(), kMarca);
    // The weapon it would have borrowed from is left alone.
    juego.ExpectBuiltInWeapon("Arma2", 2);
  }
}

// Folders, files, extensions, section names and keys appear in lower or upper case here, and each
// one is still found.
TEST(Characters, FoldersAndFilesAreFoundWhateverTheirCase) {
  GameFolder juego;
  juego.carpeta.Write("personajes/PERSONAJE1.INI",
                      "[datos]\nnombre=Rowan\nGrafico=Hoja.png\n"
                      "[ARMA1]\ntipo=6\n");
  WriteSheet(juego.carpeta / "personajes/HOJA.PNG", 80, 120);
  juego.carpeta.Write("armas/ARMA6.ini",
                      "[Datos]\nGrafico=espada.bmp\n[TiempoDisparo]\nFrame6=700\n");
  WriteSheet(juego.carpeta / "armas/Espada.BMP", 70, 20);

  EXPECT_TRUE(juego.Load());
  EXPECT_EQ(juego.personajes.Jugador(1).Nombre, "Rowan");
  EXPECT_EQ(juego.Entry("Jugador1").Width(), 80);
  // Frame6, the last of the seven times, is read from ARMA6.ini in the folder armas.
  EXPECT_EQ(juego.personajes.Arma(6).Frame[6], 700);
  EXPECT_EQ(juego.Entry("Arma6").Width(), 70);
}

// Whatever goes wrong with character 3's sheet, character 3 keeps the built-in sheet and reads
// its other keys, and characters 4..8 are read as usual.
TEST(Characters, BadCharacterSheetSpoilsOnlyItself) {
  struct Caso {
    const char* que;
    const char* datos;  // more keys of character 3's [Datos]
    std::function<void(GameFolder&)> preparar;
  };
  // A usable 80 x 120 sheet, for the cases where only the file's keys are wrong.
  const auto hoja = [](GameFolder& j) { WriteSheet(j.carpeta / "Personajes/hoja3.png", 80, 120); };
  // A separator of 10 on 80 x 120 leaves 80 / 8 - 10 = 0 pixels per frame, and a picture 7 wide
  // gives 7 / 8 = 0. Removing Jugador3 leaves the loader no entry to put the sheet in.
  const Caso casos[] = {
      {"not a picture", "",
       [](GameFolder& j) { j.carpeta.Write("Personajes/hoja3.png", "not a picture"); }},
      {"separator as large as the cell", "SeparadorSprite=10\n", hoja},
      {"negative separator", "SeparadorSprite=-2\n", hoja},
      {"picture narrower than eight frames", "",
       [](GameFolder& j) { WriteSheet(j.carpeta / "Personajes/hoja3.png", 7, 120); }},
      {"no image entry for the character", "",
       [&hoja](GameFolder& j) {
         hoja(j);
         j.imagenes.Remove(j.imagenes.IndexOf("Jugador3"));
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    GameFolder juego;
    juego.Character(3, "[Datos]\nNombre=Tres\nGrafico=hoja3.png\n" + std::string(c.datos) +
                           "[Colisiones]\nColC=28\n");
    // Characters 4 to 8 get files after the broken one. Character 5 is then rewritten with a good
    // sheet of its own, to show that a later sheet still reaches the image list.
    for (int n = 4; n <= 8; ++n) juego.Character(n, "[Datos]\nNombre=P" + std::to_string(n) + "\n");
    juego.Character(5, "[Datos]\nNombre=P5\nGrafico=hoja5.png\n");
    WriteSheet(juego.carpeta / "Personajes/hoja5.png", 80, 120);
    c.preparar(juego);

    // Load reports failure, with exactly one error line, and that line names the broken
    // character's file.
    EXPECT_FALSE(juego.Load());
    const auto errores = juego.Errors();
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_NE(errores[0].find("Personaje3"), std::string::npos) << errores[0];
    EXPECT_EQ(juego.personajes.Jugador(3).Nombre, "Tres");
    // The collision key is still read despite the bad sheet, and ColC=28 sets ColMedio as well.
    EXPECT_EQ(juego.personajes.Jugador(3).ColMedio, 28);
    // When Jugador3 was removed there is nothing to compare; otherwise the entry must still hold
    // the built-in sheet.
    if (juego.imagenes.Find("Jugador3")) juego.ExpectBuiltInCharacter(3);
    for (int n = 4; n <= 8; ++n)
      EXPECT_EQ(juego.personajes.Jugador(n).Nombre, "P" + std::to_string(n));
    EXPECT_EQ(juego.Entry("Jugador5").Width(), 80);
  }
}

// A type outside the weapon table keeps the slot's own type; the slot's other keys and the
// later characters are still read.
TEST(Characters, WeaponTypeOutsideTheTableKeepsTheSlotDefault) {
  // 0, -1 and 100 lie outside the table, while type 99 is accepted in the weapon-type test. Cut to
  // 16 bits, 65537 would become 65537 - 65536 = 1, a valid type, so the check must be made on the
  // full number.
  for (const char* tipo : {"0", "100", "-1", "65537"}) {
    SCOPED_TRACE(tipo);
    GameFolder juego;
    juego.Character(1, "[Arma2]\nTipo=" + std::string(tipo) + "\nXDer=-3\n");
    juego.Character(2, "[Datos]\nNombre=Dos\n");

    EXPECT_FALSE(juego.Load());
    const auto errores = juego.Errors();
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_NE(errores[0].find("type " + std::string(tipo)), std::string::npos) << errores[0];
    // The slot keeps its default type 2, not the rejected value or a wrapped one.
    EXPECT_EQ(juego.personajes.Jugador(1).Armas[2].Tipo, 2);
    // XDer=-3, which follows the bad Tipo, is still read, and the crouching offset follows it.
    EXPECT_EQ(juego.personajes.Jugador(1).Armas[2].XDerArr, -3);
    EXPECT_EQ(juego.personajes.Jugador(2).Nombre, "Dos");
    // No image entry is added for the rejected type.
    EXPECT_EQ(juego.imagenes.Count(), 11);
  }
}

// A weapon whose own sheet cannot be used looks like its built-in weapon, as one without a sheet.
TEST(Characters, BadWeaponSheetFallsBackToTheBuiltInWeapon) {
  struct Caso {
    const char* datos;
    bool picture;
  };
  // In the first case the file is not a readable picture. The other three read a good 70 x 20
  // sheet whose keys leave no usable cell: 0 columns, -2 rows, or a separator equal to the 10 x 10
  // cell.
  const Caso casos[] = {
      {"Grafico=roto.png\n", false},
      {"Grafico=hoja.png\nFramesH=0\n", true},
      {"Grafico=hoja.png\nFramesV=-2\n", true},
      {"Grafico=hoja.png\nSeparadorSprite=10\n", true},  // cells of 10 x 10
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.datos);
    GameFolder juego;
    if (c.picture) {
      WriteSheet(juego.carpeta / "Armas/hoja.png", 70, 20);
    } else {
      juego.carpeta.Write("Armas/roto.png", "\x89PNG broken");
    }
    juego.Character(1, "[Arma1]\nTipo=4\n");
    juego.Weapon(4, "[Datos]\n" + std::string(c.datos) + "[TiempoDisparo]\nFrame1=120\n");

    EXPECT_FALSE(juego.Load());
    const auto errores = juego.Errors();
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_NE(errores[0].find("Arma4.ini"), std::string::npos) << errores[0];
    // Type 4 falls back to built-in weapon 1, since (4 - 1) mod 3 + 1 = 1, and the frame time
    // given in the same file is still read.
    juego.ExpectBuiltInWeapon("Arma4", 1);
    EXPECT_EQ(juego.personajes.Arma(4).Frame[1], 120);
  }
}

// The second load finds neither folder, yet it succeeds and restores every default, including the
// frame times the first load set for weapon 9.
TEST(Characters, LoadingAgainStartsFromTheDefaults) {
  GameFolder juego;
  juego.Character(1, "[Datos]\nNombre=Once\n[Arma1]\nTipo=9\n");
  juego.Weapon(9, "[TiempoDisparo]\nFrame0=5\n");
  EXPECT_TRUE(juego.Load());
  EXPECT_EQ(juego.personajes.Arma(9).Frame[0], 5);

  std::filesystem::remove_all(juego.carpeta / "Personajes");
  std::filesystem::remove_all(juego.carpeta / "Armas");
  EXPECT_TRUE(juego.Load());
  EXPECT_EQ(juego.personajes.Jugador(1).Nombre, "Brannoc");
  EXPECT_EQ(juego.personajes.Jugador(1).Armas[1].Tipo, 1);
  EXPECT_EQ(juego.personajes.Arma(9).Frame, kTiemposPorDefecto);
}

}  // namespace
}  // namespace vm::test
