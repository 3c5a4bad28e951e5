// The image-list file: what is saved loads back exactly, a file laid out by hand as the format
// describes loads, and anything damaged fails cleanly with the list left empty.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/ForeignPng.h"
#include "../support/TempFolder.h"
#include "platform/ImageList.h"

namespace vm {
namespace {

using test::TempFolder;

// Gives every pixel a distinct, position-derived colour, so a pixel that moves or changes fails at
// its own coordinates.
Pixel Muestra(int x, int y) { return Rgb(x * 37 + y, y * 91 + x, (x ^ y) * 13); }

void Pintar(Image& imagen, int ancho, int alto) {
  std::vector<Pixel> pixels;
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) pixels.push_back(Muestra(x, y));
  }
  imagen.SetPicture(ancho, alto, std::move(pixels));
}

// Every kind of value the file holds: code-page bytes in names (0x80 is the euro sign), names
// equal but for case, an image without a picture, frames with and without separators.
void Llenar(ImageList& lista) {
  Image& canon = lista.Add("Ca\xF1\xF3n \x80 \x81");
  Pintar(canon, 7, 5);
  canon.SetPatternWidth(3);
  canon.SetPatternHeight(2);
  canon.SetSkipWidth(1);
  canon.SetSkipHeight(1);
  canon.SetTransparentColor(Rgb(0x12, 0x34, 0x56));
  canon.SetTransparent(true);

  // An image with a name but no picture, whose settings must still round-trip.
  Image& vacia = lista.Add("");
  vacia.SetPatternWidth(5);
  vacia.SetSkipHeight(2);
  vacia.SetTransparentColor(Rgb(0xAB, 0xCD, 0xEF));
  vacia.SetTransparent(false);

  // Two names equal but for case: both must be kept, in order, as separate images.
  Pintar(lista.Add("dup"), 1, 1);
  Image& mayusculas = lista.Add("DUP");
  Pintar(mayusculas, 4, 3);
  mayusculas.SetTransparent(false);
}

// Sizes are compared first; bounding the pixel loop by both images keeps a size mismatch from
// reading outside either picture.
void ExpectSameImages(const ImageList& esperada, const ImageList& leida) {
  ASSERT_EQ(leida.Count(), esperada.Count());
  for (int i = 0; i < esperada.Count(); ++i) {
    SCOPED_TRACE(i);
    const Image& a = esperada[i];
    const Image& b = leida[i];
    EXPECT_EQ(b.Name(), a.Name());
    EXPECT_EQ(b.Width(), a.Width());
    EXPECT_EQ(b.Height(), a.Height());
    EXPECT_EQ(b.PatternWidth(), a.PatternWidth());
    EXPECT_EQ(b.PatternHeight(), a.PatternHeight());
    EXPECT_EQ(b.SkipWidth(), a.SkipWidth());
    EXPECT_EQ(b.SkipHeight(), a.SkipHeight());
    EXPECT_EQ(b.TransparentColor(), a.TransparentColor());
    EXPECT_EQ(b.Transparent(), a.Transparent());
    for (int y = 0; y < a.Height() && y < b.Height(); ++y) {
      for (int x = 0; x < a.Width() && x < b.Width(); ++x) {
        ASSERT_EQ(b.GetPixel(x, y), a.GetPixel(x, y)) << x << "," << y;
      }
    }
  }
}

// The layout written out by hand, field by field, as docs/formats.md gives it.
std::string U32(std::uint32_t v) {
  // Little-endian, least significant byte first: 0x00112233 becomes 33 22 11 00.
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
          static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

std::string Fichero(std::uint32_t cuenta, const std::string& registros,
                    const std::string& magia = "VDXG", std::uint32_t version = 1) {
  // Header: four magic bytes, then the version and the image count as 32-bit values, then the
  // records back to back.
  return magia + U32(version) + U32(cuenta) + registros;
}

// One record's fields, with defaults that load as a valid transparent image when a PNG is
// supplied.
struct Campos {
  std::string nombre = "ab";
  std::array<std::uint32_t, 4> medidas{};  // pattern width, height, skip width, height
  std::uint32_t color = 0;
  // Bit 0 is the transparency flag; the damaged-file cases show that 2 and 3 are refused.
  std::uint32_t banderas = 1;
  std::string png;
  std::int64_t largoPng = -1;  // the real length unless set
};

// Record layout: name length and name, four frame measures, colour, flags, PNG length, then the
// PNG bytes.
std::string Registro(const Campos& c) {
  std::string r = U32(static_cast<std::uint32_t>(c.nombre.size())) + c.nombre;
  for (const std::uint32_t m : c.medidas) r += U32(m);
  r += U32(c.color) + U32(c.banderas);
  // Setting largoPng lets a test write a length that disagrees with the bytes that follow.
  r += U32(static_cast<std::uint32_t>(c.largoPng >= 0 ? c.largoPng : std::int64_t(c.png.size())));
  return r + c.png;
}

std::string Codificar(const QImage& picture, const char* formato) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Qt picks the encoder from the format name, so "BMP" yields bytes a PNG reader must reject.
  picture.save(&buffer, formato);
  return bytes.toStdString();
}

QImage Foto(int ancho, int alto) {
  QImage picture(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) picture.setPixel(x, y, Muestra(x, y));
  }
  return picture;
}

// The reflected CRC-32 that the PNG standard puts after every chunk; without it a hand-made chunk
// would be rejected before its contents are read.
std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A PNG chunk: big-endian data length, four-letter type, data, then the CRC over type and data.
std::string Trozo(const std::string& tipo, const std::string& datos) {
  const auto grande = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF),
                       static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
  };
  return grande(static_cast<std::uint32_t>(datos.size())) + tipo + datos +
         grande(Crc32(tipo + datos));
}

// A valid black greyscale PNG of any size: decodes fine unless the reader refuses the size.
std::string PngGris(std::uint32_t ancho, std::uint32_t alto) {
  std::string ihdr;
  for (const std::uint32_t v : {ancho, alto}) {
    ihdr += {static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF),
             static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
  }
  // The rest of the PNG header: 8-bit greyscale, standard compression and filter methods, no
  // interlace.
  ihdr += std::string("\x08\x00\x00\x00\x00", 5);
  // Each row is a filter-type byte followed by one byte per pixel, all zero. That means no
  // filtering and black pixels, and it makes the size check the only reason to refuse.
  const QByteArray filas(static_cast<qsizetype>((ancho + 1) * static_cast<std::uint64_t>(alto)), 0);
  // qCompress puts a 4-byte length before the zlib stream. The IDAT chunk must hold the bare
  // stream.
  const std::string zlib = qCompress(filas).mid(4).toStdString();  // without Qt's length prefix
  return std::string("\x89PNG\r\n\x1A\n", 8) + Trozo("IHDR", ihdr) + Trozo("IDAT", zlib) +
         Trozo("IEND", "");
}

TEST(ImageListFile, RoundTripKeepsNamesSettingsAndPixelsExactly) {
  TempFolder carpeta;
  const std::string ruta = carpeta / "lista.dxg";
  ImageList original;
  Llenar(original);
  ASSERT_TRUE(original.SaveToFile(ruta));

  ImageList leida;
  // The stale entry must not survive a successful load: loading replaces the list.
  leida.Add("stale");
  ASSERT_TRUE(leida.LoadFromFile(ruta));
  ExpectSameImages(original, leida);

  // Saving what was loaded writes the same bytes; saving over a file replaces it.
  const std::string bytes = TempFolder::Read(ruta);
  // Byte-for-byte equality shows that loading loses nothing the writer would write back.
  ASSERT_TRUE(leida.SaveToFile(carpeta / "otra.dxg"));
  EXPECT_EQ(TempFolder::Read(carpeta / "otra.dxg"), bytes);
  // Removing the first image and saving over the same path must replace the file, not append to
  // it.
  leida.Remove(0);
  ASSERT_TRUE(leida.SaveToFile(ruta));
  ImageList tercera;
  ASSERT_TRUE(tercera.LoadFromFile(ruta));
  ExpectSameImages(leida, tercera);
}

// A PNG no writer of ours would make: alpha, another resolution, a text chunk, no compression.
std::string PngAjeno(int ancho, int alto) {
  QImage picture(ancho, alto, QImage::Format_ARGB32);
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) picture.setPixel(x, y, Muestra(x, y) & 0x80FFFFFFu);
  }
  return test::ForeignPng(picture);
}

TEST(ImageListFile, APictureMadeElsewhereKeepsItsBytesUntilItChanges) {
  TempFolder carpeta;
  Campos gris;
  gris.png = PngGris(3, 2);
  Campos ajeno;
  ajeno.nombre = "ajeno";
  ajeno.png = PngAjeno(4, 3);
  // The greyscale record keeps the default name "ab" and flags; the second record carries the
  // foreign PNG.
  const std::string bytes = Fichero(2, Registro(gris) + Registro(ajeno));
  ImageList lista;
  ASSERT_TRUE(lista.LoadFromFile(carpeta.Write("ajena.dxg", bytes)));
  // The source pixels had their alpha masked, yet the loaded pixel equals Muestra, so alpha does
  // not reach the picture.
  EXPECT_EQ(lista[1].GetPixel(3, 2), Muestra(3, 2));  // the alpha is not the picture's business

  ASSERT_TRUE(lista.SaveToFile(carpeta / "igual.dxg"));
  // With nothing changed, both foreign PNGs are written back as they were read.
  EXPECT_EQ(TempFolder::Read(carpeta / "igual.dxg"), bytes);

  // A new frame layout or key colour leaves the picture as it was.
  lista[1].SetPatternWidth(2);
  lista[1].SetTransparentColor(Rgb(1, 2, 3));
  ASSERT_TRUE(lista.SaveToFile(carpeta / "marcos.dxg"));
  // Frame layout and key colour live outside the PNG, so the kept bytes still appear whole in the
  // saved file.
  EXPECT_NE(TempFolder::Read(carpeta / "marcos.dxg").find(ajeno.png), std::string::npos);

  // A picture that changed is encoded afresh, as our own writers encode every picture.
  Image copia;
  // Assign carries the kept encoding along with the pixels.
  copia.Assign(lista[1]);
  EXPECT_EQ(copia.ToPng(), ajeno.png);
  // Repainting the picture drops the kept bytes, so this image is encoded afresh on the next save.
  Pintar(lista[1], 4, 3);
  ASSERT_TRUE(lista.SaveToFile(carpeta / "cambiada.dxg"));
  const std::string cambiada = TempFolder::Read(carpeta / "cambiada.dxg");
  EXPECT_EQ(cambiada.find(ajeno.png), std::string::npos);
  // The untouched greyscale picture next to it still keeps its own bytes.
  EXPECT_NE(cambiada.find(gris.png), std::string::npos);
  // Only one picture in the file reports a resolution: the freshly encoded one, with the value our
  // writers give.
  EXPECT_EQ(test::PngResolutions(cambiada), (std::vector<std::string>{"3780/3780/1"}));
  ImageList leida;
  ASSERT_TRUE(leida.LoadFromFile(carpeta / "cambiada.dxg"));
  ExpectSameImages(lista, leida);
}

TEST(ImageListFile, ReadsAFileLaidOutByHand) {
  TempFolder carpeta;
  Campos boton;
  boton.nombre = "Bot\xF3n";
  // Frame 2x3 with a 1-pixel separator across: each frame takes 2 + 1 pixels, so the 5-pixel-wide
  // picture holds one frame, not two.
  boton.medidas = {2, 3, 1, 0};
  // The colour is stored as 0x00RRGGBB; a non-zero top byte is refused, as the damaged-file cases
  // check.
  boton.color = 0x00112233;
  boton.png = Codificar(Foto(5, 3), "PNG");
  Campos vacia;
  vacia.nombre = "";
  // No PNG gives a length of zero, which loads as an image without a picture; flags 0 clears
  // transparency.
  vacia.banderas = 0;
  const std::string ruta = carpeta.Write("mano.dxg", Fichero(2, Registro(boton) + Registro(vacia)));

  ImageList lista;
  ASSERT_TRUE(lista.LoadFromFile(ruta));
  ASSERT_EQ(lista.Count(), 2);
  const Image& b = lista[0];
  EXPECT_EQ(b.Name(), "Bot\xF3n");
  EXPECT_EQ(b.Width(), 5);
  EXPECT_EQ(b.Height(), 3);
  EXPECT_EQ(b.PatternWidth(), 2);
  EXPECT_EQ(b.PatternHeight(), 3);
  EXPECT_EQ(b.SkipWidth(), 1);
  EXPECT_EQ(b.SkipHeight(), 0);
  EXPECT_EQ(b.PatternCount(), 1);
  EXPECT_EQ(b.TransparentColor(), Rgb(0x11, 0x22, 0x33));
  EXPECT_TRUE(b.Transparent());
  EXPECT_EQ(b.GetPixel(4, 2), Muestra(4, 2));
  EXPECT_EQ(lista[1].Name(), "");
  EXPECT_TRUE(lista[1].Empty());
  EXPECT_FALSE(lista[1].Transparent());
}

TEST(ImageListFile, AcceptsTheEdgesOfWhatTheFormatAllows) {
  TempFolder carpeta;
  Campos ancha;
  // 16384 is the widest picture accepted; 16385 is refused in the damaged-file cases.
  ancha.png = PngGris(16384, 1);
  Campos grande;
  // 65535 is the largest frame or separator size; 65536 is refused on load and on save.
  grande.medidas = {65535, 65535, 65535, 65535};
  grande.color = 0x00FFFFFF;
  struct Caso {
    const char* que;
    std::string bytes;
    int cuenta;
  };
  const Caso casos[] = {
      {"no images", Fichero(0, ""), 0},
      {"widest picture", Fichero(1, Registro(ancha)), 1},
      {"largest frame and separator sizes", Fichero(1, Registro(grande)), 1},
  };
  for (const auto& c : casos) {
    ImageList lista;
    // Every case writes to the same path, so each load reads only its own bytes.
    EXPECT_TRUE(lista.LoadFromFile(carpeta.Write("bien.dxg", c.bytes))) << c.que;
    EXPECT_EQ(lista.Count(), c.cuenta) << c.que;
  }
}

TEST(ImageListFile, RefusesDamagedFilesAndLeavesTheListEmpty) {
  TempFolder carpeta;
  const std::string png = Codificar(Foto(3, 2), "PNG");
  Campos bien;
  bien.png = png;
  const std::string registro = Registro(bien);
  // The same record with one field changed.
  const auto con = [&bien](auto cambio) {
    Campos c = bien;
    cambio(c);
    return Registro(c);
  };
  std::string pngDanyado = png;
  // Flips the third byte of the IDAT data, inside the compressed pixels just past the zlib header.
  // It also breaks that chunk's CRC.
  pngDanyado[pngDanyado.find("IDAT") + 6] ^= 0x55;

  struct Caso {
    const char* que;
    std::string bytes;
  };
  // Each case is one fault in an otherwise valid layout. The count cases show that the count must
  // match the records exactly, with no trailing byte.
  const Caso casos[] = {
      {"empty file", ""},
      {"wrong magic", Fichero(1, registro, "VDXH")},
      {"an INI file", "[Heroe]\r\nFile=heroe.png\r\n"},
      {"newer version", Fichero(1, registro, "VDXG", 2)},
      {"absurd count", Fichero(0xFFFFFFFFu, registro)},
      {"count one too many", Fichero(2, registro)},
      {"count one too few", Fichero(1, registro + registro)},
      {"a byte after the last image", Fichero(1, registro) + '\0'},
      {"name past the end", Fichero(1, U32(1000) + "ab")},
      {"name over the limit", Fichero(1, con([](Campos& c) { c.nombre.assign(65536, 'n'); }))},
      {"frame width over the limit", Fichero(1, con([](Campos& c) { c.medidas[0] = 65536; }))},
      {"separator height absurd", Fichero(1, con([](Campos& c) { c.medidas[3] = 0xFFFFFFFFu; }))},
      {"colour with a top byte", Fichero(1, con([](Campos& c) { c.color = 0xFF000000u; }))},
      {"unknown flag", Fichero(1, con([](Campos& c) { c.banderas = 3; }))},
      {"picture past the end",
       Fichero(1, con([&png](Campos& c) { c.largoPng = std::int64_t(png.size()) + 1; }))},
      {"absurd picture length", Fichero(1, con([](Campos& c) { c.largoPng = 0xFFFFFFFFu; }))},
      {"BMP instead of PNG",
       Fichero(1, con([](Campos& c) { c.png = Codificar(Foto(3, 2), "BMP"); }))},
      {"PNG with damaged pixel data", Fichero(1, con([&](Campos& c) { c.png = pngDanyado; }))},
      {"PNG signature alone",
       Fichero(1, con([](Campos& c) { c.png = std::string("\x89PNG\r\n\x1A\n", 8); }))},
      {"PNG wider than allowed", Fichero(1, con([](Campos& c) { c.png = PngGris(16385, 1); }))},
      {"PNG taller than allowed", Fichero(1, con([](Campos& c) { c.png = PngGris(1, 16385); }))},
      {"PNG with too many pixels", Fichero(1, con([](Campos& c) { c.png = PngGris(4096, 4097); }))},
      {"PNG of zero width", Fichero(1, con([](Campos& c) { c.png = PngGris(0, 1); }))},
      {"good image then a damaged one",
       Fichero(2, registro + con([](Campos& c) { c.banderas = 2; }))},
  };
  for (const auto& c : casos) {
    ImageList lista;
    lista.Add("stale");
    // The stale entry must be gone after each failure, so a failed load always leaves the list
    // empty.
    EXPECT_FALSE(lista.LoadFromFile(carpeta.Write("mal.dxg", c.bytes))) << c.que;
    EXPECT_EQ(lista.Count(), 0) << c.que;
  }
  ImageList control;  // the unchanged record does load
  // This shows that every refusal above comes from its one change and not from the good record.
  EXPECT_TRUE(control.LoadFromFile(carpeta.Write("bien.dxg", Fichero(1, registro))));
}

TEST(ImageListFile, EveryTruncationFails) {
  TempFolder carpeta;
  ImageList original;
  Llenar(original);
  ASSERT_TRUE(original.SaveToFile(carpeta / "entera.dxg"));
  const std::string bytes = TempFolder::Read(carpeta / "entera.dxg");
  // Every prefix, from the empty file up to one byte short, must fail. None of them may yield a
  // partial list.
  for (std::size_t corte = 0; corte < bytes.size(); ++corte) {
    ImageList lista;
    lista.Add("stale");
    EXPECT_FALSE(lista.LoadFromFile(carpeta.Write("cortada.dxg", bytes.substr(0, corte)))) << corte;
    EXPECT_EQ(lista.Count(), 0) << corte;
  }
}

TEST(ImageListFile, MissingFileOrFolderFails) {
  TempFolder carpeta;
  // A missing file, a missing folder, and a path that names a folder.
  for (const std::string& ruta : {carpeta / "no.dxg", carpeta / "no/lista.dxg", carpeta.Path()}) {
    ImageList lista;
    lista.Add("stale");
    EXPECT_FALSE(lista.LoadFromFile(ruta)) << ruta;
    EXPECT_EQ(lista.Count(), 0) << ruta;
  }
}

TEST(ImageListFile, SaveFailsWhereItCannotWrite) {
  TempFolder carpeta;
  ImageList lista;
  Llenar(lista);
  // A folder with the target's name: the save must fail and must not replace the folder with a
  // file.
  std::filesystem::create_directory(carpeta / "carpeta.dxg");
  EXPECT_FALSE(lista.SaveToFile(carpeta / "no/lista.dxg"));
  EXPECT_FALSE(lista.SaveToFile(carpeta / "carpeta.dxg"));
  EXPECT_TRUE(std::filesystem::is_directory(carpeta / "carpeta.dxg"));
  if (::geteuid() != 0) {  // permissions do not bind the superuser
    std::filesystem::create_directory(carpeta / "solo");
    ::chmod((carpeta / "solo").c_str(), 0500);
    EXPECT_FALSE(lista.SaveToFile(carpeta / "solo/lista.dxg"));
  }
  // Nothing half-written stays behind.
  std::size_t entradas = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(carpeta.Path())) {
    ++entradas;
  }
  // Only the folders made here remain: carpeta.dxg, and solo unless running as superuser. No
  // temporary or partial file is left.
  EXPECT_EQ(entradas, ::geteuid() != 0 ? 2u : 1u);
}

TEST(ImageListFile, AListTheFormatCannotHoldIsNotSavedAndTheOldFileStays) {
  TempFolder carpeta;
  const std::string ruta = carpeta / "lista.dxg";
  ImageList buena;
  Llenar(buena);
  ASSERT_TRUE(buena.SaveToFile(ruta));
  const std::string antes = TempFolder::Read(ruta);

  struct Caso {
    const char* que;
    void (*preparar)(Image&);
  };
  // Captureless lambdas convert to the plain function pointer the struct holds.
  const Caso casos[] = {
      {"name over the limit", [](Image& i) { i.SetName(std::string(65536, 'n')); }},
      {"frame wider than the limit", [](Image& i) { i.SetPatternWidth(65536); }},
      {"separator taller than the limit", [](Image& i) { i.SetSkipHeight(65536); }},
      {"picture wider than the limit", [](Image& i) { Pintar(i, 16385, 1); }},
  };
  for (const auto& c : casos) {
    ImageList lista;
    Llenar(lista);
    // The bad image comes after valid ones, so the save must check every image before writing
    // anything.
    c.preparar(lista.Add("x"));
    EXPECT_FALSE(lista.SaveToFile(ruta)) << c.que;
    // The earlier file survives each refused save byte for byte.
    EXPECT_EQ(TempFolder::Read(ruta), antes) << c.que;
  }
  std::size_t entradas = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(carpeta.Path())) {
    ++entradas;
  }
  // Only lista.dxg is in the folder: refused saves leave no temporary file.
  EXPECT_EQ(entradas, 1u);
}

}  // namespace
}  // namespace vm
