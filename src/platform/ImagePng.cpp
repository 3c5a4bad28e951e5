// Pictures in the form image lists hold them (docs/formats.md): PNG, read with the size checked
// before any pixel is allocated, written one way in every program.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <cstring>

#include "platform/Image.h"

namespace vm {
namespace {

constexpr int kMaxSide = 16384;
constexpr std::int64_t kPixelesMaximos = std::int64_t{1} << 24;
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// 96 dots per inch. A picture left to Qt gets the resolution of the program's screen, or none
// in a program without one, and the same list would come out with other bytes.
constexpr int kPuntosPorMetro = 3780;

}  // namespace

bool Image::FitsInList(int ancho, int alto) {
  return ancho > 0 && alto > 0 && ancho <= kMaxSide && alto <= kMaxSide &&
         static_cast<std::int64_t>(ancho) * alto <= kPixelesMaximos;
}

bool Image::LoadPng(std::string png) {
  if (png.size() < sizeof kPngSignature ||
      std::memcmp(png.data(), kPngSignature, sizeof kPngSignature) != 0) {
    return false;
  }
  QByteArray bytes = QByteArray::fromRawData(png.data(), static_cast<qsizetype>(png.size()));
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader lector(&buffer, "png");
  lector.setAutoDetectImageFormat(false);
  // The size comes from the PNG header: an absurd one is refused before any pixel is allocated.
  const QSize medida = lector.size();
  if (!FitsInList(medida.width(), medida.height())) return false;
  QImage picture;
  if (!lector.read(&picture) || picture.isNull() || picture.size() != medida) return false;
  SetPicture(picture);
  png_ = std::move(png);
  return true;
}

std::string Image::ToPng() const {
  if (!png_.empty()) return png_;
  if (Empty() || !FitsInList(ancho_, alto_)) return {};
  QImage picture = ToQImage();
  picture.setDotsPerMeterX(kPuntosPorMetro);
  picture.setDotsPerMeterY(kPuntosPorMetro);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return {};
  return bytes.toStdString();
}

}  // namespace vm
