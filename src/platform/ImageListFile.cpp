// The image-list file (.dxg), laid out byte by byte in docs/formats.md: a header, then per image
// its name, frame layout, transparency and picture as PNG (Image::LoadPng, Image::ToPng). Every
// length read is checked against what is left of the file before anything is allocated, so a
// damaged file fails to load instead of taking the game down.
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/AtomicFile.h"
#include "platform/ImageList.h"

namespace vm {
namespace {

constexpr char kMagia[4] = {'V', 'D', 'X', 'G'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kHeader = 12;
// The smallest image record: an empty name and no picture.
constexpr std::uint32_t kMinRecord = 32;
constexpr std::uint32_t kMaxName = 65535;
// Frame and separator sizes; small enough that their sums never overflow an int.
constexpr std::uint32_t kMaxSize = 65535;
constexpr std::uint32_t kTransparentFlag = 1;

// Reads little-endian fields, never past the end the file had when it was opened.
class Lector {
 public:
  Lector(std::istream& entrada, std::uint64_t tamanyo) : entrada_(entrada), restante_(tamanyo) {}

  std::uint64_t Restante() const { return restante_; }

  bool Bytes(char* destino, std::uint64_t cuantos) {
    if (cuantos > restante_) return false;
    entrada_.read(destino, static_cast<std::streamsize>(cuantos));
    if (static_cast<std::uint64_t>(entrada_.gcount()) != cuantos) return false;
    restante_ -= cuantos;
    return true;
  }

  bool U32(std::uint32_t& valor) {
    unsigned char b[4];
    if (!Bytes(reinterpret_cast<char*>(b), 4)) return false;
    valor = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
            static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return true;
  }

  // A frame or separator size.
  bool Medida(int& valor) {
    std::uint32_t v = 0;
    if (!U32(v) || v > kMaxSize) return false;
    valor = static_cast<int>(v);
    return true;
  }

 private:
  std::istream& entrada_;
  std::uint64_t restante_;
};

bool ReadImage(Lector& lector, Image& imagen) {
  std::uint32_t largo = 0;
  if (!lector.U32(largo) || largo > kMaxName || largo > lector.Restante()) return false;
  std::string nombre(largo, '\0');
  if (!lector.Bytes(nombre.data(), largo)) return false;
  imagen.SetName(std::move(nombre));

  int patronAncho = 0, patronAlto = 0, saltoAncho = 0, saltoAlto = 0;
  std::uint32_t color = 0, banderas = 0, largoPng = 0;
  if (!lector.Medida(patronAncho) || !lector.Medida(patronAlto) || !lector.Medida(saltoAncho) ||
      !lector.Medida(saltoAlto) || !lector.U32(color) || !lector.U32(banderas) ||
      !lector.U32(largoPng)) {
    return false;
  }
  if ((color & 0xFF000000u) != 0 || (banderas & ~kTransparentFlag) != 0) return false;
  if (largoPng > lector.Restante()) return false;
  imagen.SetPatternWidth(patronAncho);
  imagen.SetPatternHeight(patronAlto);
  imagen.SetSkipWidth(saltoAncho);
  imagen.SetSkipHeight(saltoAlto);
  imagen.SetTransparentColor(color);
  imagen.SetTransparent((banderas & kTransparentFlag) != 0);
  if (largoPng == 0) return true;  // an image without a picture

  std::string png(largoPng, '\0');
  return lector.Bytes(png.data(), largoPng) && imagen.LoadPng(std::move(png));
}

bool ReadList(Lector& lector, ImageList& lista) {
  char magia[4];
  std::uint32_t version = 0, cuenta = 0;
  if (!lector.Bytes(magia, 4) || std::memcmp(magia, kMagia, 4) != 0) return false;
  if (!lector.U32(version) || version != kVersion || !lector.U32(cuenta)) return false;
  if (cuenta > lector.Restante() / kMinRecord) return false;
  for (std::uint32_t i = 0; i < cuenta; ++i) {
    if (!ReadImage(lector, lista.Add(std::string()))) return false;
  }
  return lector.Restante() == 0;  // trailing bytes mean the file is not what it claims
}

void PonerU32(std::string& salida, std::uint32_t valor) {
  for (int i = 0; i < 4; ++i) salida += static_cast<char>((valor >> (8 * i)) & 0xFF);
}

bool SetMeasure(std::string& salida, int valor) {
  if (valor < 0 || static_cast<std::uint32_t>(valor) > kMaxSize) return false;
  PonerU32(salida, static_cast<std::uint32_t>(valor));
  return true;
}

bool WriteImage(std::string& salida, const Image& imagen) {
  const std::string& nombre = imagen.Name();
  if (nombre.size() > kMaxName) return false;
  PonerU32(salida, static_cast<std::uint32_t>(nombre.size()));
  salida += nombre;
  // A frame as large as the picture is stored as 0, "the whole picture", which reads back the same.
  const int patronAncho = imagen.PatternWidth() == imagen.Width() ? 0 : imagen.PatternWidth();
  const int patronAlto = imagen.PatternHeight() == imagen.Height() ? 0 : imagen.PatternHeight();
  if (!SetMeasure(salida, patronAncho) || !SetMeasure(salida, patronAlto) ||
      !SetMeasure(salida, imagen.SkipWidth()) || !SetMeasure(salida, imagen.SkipHeight())) {
    return false;
  }
  PonerU32(salida, imagen.TransparentColor() & 0x00FFFFFFu);
  PonerU32(salida, imagen.Transparent() ? kTransparentFlag : 0);

  const std::string png = imagen.ToPng();
  if (!imagen.Empty() && png.empty()) return false;
  if (png.size() > UINT32_MAX) return false;
  PonerU32(salida, static_cast<std::uint32_t>(png.size()));
  salida += png;
  return true;
}

}  // namespace

bool ImageList::LoadFromFile(const std::string& ruta) {
  Clear();
  std::error_code error;
  if (!std::filesystem::is_regular_file(ruta, error)) return false;
  const std::uint64_t tamanyo = std::filesystem::file_size(ruta, error);
  if (error) return false;
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) return false;
  return LoadFromStream(entrada, tamanyo);
}

bool ImageList::LoadFromBytes(const std::string& bytes) {
  Clear();
  std::istringstream entrada(bytes);
  return LoadFromStream(entrada, bytes.size());
}

bool ImageList::LoadFromStream(std::istream& entrada, std::uint64_t tamanyo) {
  try {
    if (tamanyo < kHeader) return false;
    Lector lector(entrada, tamanyo);
    ImageList leida;
    if (!ReadList(lector, leida)) return false;
    *this = std::move(leida);
    return true;
  } catch (const std::exception&) {  // an allocation the file asked for that memory cannot give
    Clear();
    return false;
  }
}

bool ImageList::SaveToFile(const std::string& ruta) const {
  try {
    std::string bytes(kMagia, sizeof kMagia);
    PonerU32(bytes, kVersion);
    PonerU32(bytes, static_cast<std::uint32_t>(imagenes_.size()));
    for (const auto& imagen : imagenes_) {
      if (!WriteImage(bytes, *imagen)) return false;
    }
    return WriteFileAtomically(ruta, bytes);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vm
