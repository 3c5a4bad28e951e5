/*
 * Holds a picture as rows of opaque 0xAARRGGBB pixels, with a frame grid and transparent colour
 * laid over it, and builds from them the per-row runs of opaque pixels that drawing reads. Every
 * change to pixels, grid or transparency calls Invalidar, and Tramos calls Restore first, so the
 * runs are rebuilt only on the next draw. A picture read by LoadPng keeps its PNG bytes until a
 * SetPicture clears them.
 */
#include "platform/Image.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace vm {
namespace {

// Qt decodes no picture needing more than 256 MB, so a larger file is not even read.
constexpr std::uintmax_t kFicheroMaximo = std::uintmax_t{256} << 20;

}  // namespace

Image::Image(std::string nombre) : nombre_(std::move(nombre)) {}
Image::~Image() = default;

bool Image::LoadFromFile(const std::string& ruta) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(ruta, error)) return false;
  const std::uintmax_t tamanyo = std::filesystem::file_size(ruta, error);
  // An empty or oversized file is refused before its buffer is allocated; file_size failing sets
  // error.
  if (error || tamanyo == 0 || tamanyo > kFicheroMaximo) return false;
  std::string bytes(static_cast<std::size_t>(tamanyo), '\0');
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada.read(bytes.data(), static_cast<std::streamsize>(tamanyo))) return false;
  // LoadPng goes first so an accepted PNG keeps its bytes; when it refuses, the picture is still
  // unchanged and Qt decodes the same buffer.
  if (LoadPng(bytes)) return true;
  // Any other picture, or a PNG too large for a list, decodes by its content.
  QImage picture;
  if (!picture.loadFromData(
          QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))) ||
      picture.isNull()) {
    return false;
  }
  SetPicture(picture);
  return true;
}

void Image::SetPicture(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  // Alpha is forced to 0xFF, so a partly transparent source pixel keeps only its colour.
  std::vector<Pixel> pixels(static_cast<std::size_t>(rgb.width()) * rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* fila = reinterpret_cast<const Pixel*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      pixels[static_cast<std::size_t>(y) * rgb.width() + x] = fila[x] | 0xFF000000u;
    }
  }
  SetPicture(rgb.width(), rgb.height(), std::move(pixels));
}

void Image::SetPicture(int ancho, int alto, std::vector<Pixel> pixels) {
  // A zero side or a pixel count that does not match leaves an empty 0 x 0 picture.
  if (ancho <= 0 || alto <= 0 || pixels.size() != static_cast<std::size_t>(ancho) * alto) {
    ancho = alto = 0;
    pixels.clear();
  }
  for (auto& p : pixels) p |= 0xFF000000u;
  // With png_ cleared, ToPng encodes the new pixels instead of returning earlier bytes.
  png_.clear();
  ancho_ = ancho;
  alto_ = alto;
  pixels_ = std::move(pixels);
  Invalidar();
}

QImage Image::ToQImage() const {
  QImage picture(ancho_, alto_, QImage::Format_RGB32);
  for (int y = 0; y < alto_; ++y) {
    std::copy(Row(y), Row(y) + ancho_, reinterpret_cast<Pixel*>(picture.scanLine(y)));
  }
  return picture;
}

bool Image::SaveToFile(const std::string& ruta) const {
  return !Empty() && ToQImage().save(QString::fromUtf8(ruta.c_str()));
}

void Image::Assign(const Image& otra) {
  ancho_ = otra.ancho_;
  alto_ = otra.alto_;
  pixels_ = otra.pixels_;
  // png_ is copied, so ToPng gives the same bytes; the runs are not, and Invalidar makes this
  // image build its own.
  png_ = otra.png_;
  patronAncho_ = otra.patronAncho_;
  patronAlto_ = otra.patronAlto_;
  saltoAncho_ = otra.saltoAncho_;
  saltoAlto_ = otra.saltoAlto_;
  colorTransparente_ = otra.colorTransparente_;
  transparente_ = otra.transparente_;
  Invalidar();
}

Pixel Image::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return 0;
  return pixels_[static_cast<std::size_t>(y) * ancho_ + x];
}

void Image::SetPatternWidth(int v) {
  // A negative size becomes 0, which PatternWidth reads as the whole picture.
  patronAncho_ = std::max(0, v);
  Invalidar();
}
void Image::SetPatternHeight(int v) {
  patronAlto_ = std::max(0, v);
  Invalidar();
}
void Image::SetSkipWidth(int v) {
  saltoAncho_ = std::max(0, v);
  Invalidar();
}
void Image::SetSkipHeight(int v) {
  saltoAlto_ = std::max(0, v);
  Invalidar();
}
void Image::SetTransparentColor(Pixel c) {
  colorTransparente_ = c | 0xFF000000u;
  Invalidar();
}
// On an empty picture GetPixel returns 0 here, giving opaque black.
void Image::PickTransparentColor() { SetTransparentColor(GetPixel(0, PatternHeight() - 1)); }

void Image::SetTransparent(bool v) {
  transparente_ = v;
  Invalidar();
}

int Image::PatternsPerRow() const {
  const int celda = PatternWidth() + saltoAncho_;
  // Width 100, frame 30, separator 2: cells of 32, so 100 / 32 = 3 frames per row.
  return celda > 0 ? ancho_ / celda : 0;
}

int Image::PatternCount() const {
  const int celdaAlto = PatternHeight() + saltoAlto_;
  if (celdaAlto <= 0) return 0;
  // Only whole cells count: height 70 with cells of 32 gives 2 rows, so 6 frames at 3 per row.
  return PatternsPerRow() * (alto_ / celdaAlto);
}

Rect Image::PatternRect(int frame) const {
  const int porFila = PatternsPerRow();
  if (frame < 0 || frame >= PatternCount() || porFila <= 0) return {};
  return {(frame % porFila) * (PatternWidth() + saltoAncho_),
          (frame / porFila) * (PatternHeight() + saltoAlto_), PatternWidth(), PatternHeight()};
}

void Image::Restore() const {
  if (cacheValida_) return;
  tramos_.clear();
  filas_.clear();
  const int cuenta = PatternCount();
  const int alto = PatternHeight();
  filas_.reserve(static_cast<std::size_t>(cuenta) * alto);
  for (int f = 0; f < cuenta; ++f) {
    const Rect r = PatternRect(f);
    for (int y = 0; y < alto; ++y) {
      // Primero is where this row's runs begin in tramos_; filas_ holds frame rows in order, so
      // row y of frame f is entry f * PatternHeight() + y.
      RowSpans fila{static_cast<std::uint32_t>(tramos_.size()), 0};
      const Pixel* origen = Row(r.Y + y) + r.X;
      if (!transparente_) {
        tramos_.push_back({0, r.W});
      } else {
        // Skips transparent pixels, then gathers the opaque ones after them into one run: T T a b
        // T c with T transparent gives runs (2, 2) and (5, 1); an all-transparent row gives none.
        int x = 0;
        while (x < r.W) {
          while (x < r.W && origen[x] == colorTransparente_) ++x;
          const int inicio = x;
          while (x < r.W && origen[x] != colorTransparente_) ++x;
          if (x > inicio) tramos_.push_back({inicio, x - inicio});
        }
      }
      fila.Cuantos = static_cast<std::uint32_t>(tramos_.size()) - fila.Primero;
      filas_.push_back(fila);
    }
  }
  cacheValida_ = true;
}

const Image::Tramo* Image::Tramos(int frame, int fila, int& cuantos) const {
  Restore();
  const RowSpans& f = filas_[static_cast<std::size_t>(frame) * PatternHeight() + fila];
  cuantos = static_cast<int>(f.Cuantos);
  return tramos_.data() + f.Primero;
}

}  // namespace vm
