// PNG bytes as another program would write them, and the resolution chunks found in bytes: what
// the tests of image lists hold a list's kept pictures against.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace vm::test {

// `picture` encoded as no writer of ours would: another resolution, a text chunk, no compression.
inline std::string ForeignPng(QImage picture) {
  picture.setDotsPerMeterX(2835);
  picture.setDotsPerMeterY(2835);
  picture.setText("Software", "another painter");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG", 100);
  return bytes.toStdString();
}

// The resolution chunk of every PNG in the bytes, as "dots-x/dots-y/unit".
inline std::vector<std::string> PngResolutions(const std::string& bytes) {
  std::vector<std::string> found;
  const auto bigEndian = [&bytes](std::size_t i) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(bytes[i + k]);
    return v;
  };
  for (std::size_t i = bytes.find("pHYs"); i != std::string::npos && i + 13 <= bytes.size();
       i = bytes.find("pHYs", i + 4)) {
    found.push_back(std::to_string(bigEndian(i + 4)) + "/" + std::to_string(bigEndian(i + 8)) +
                    "/" + std::to_string(static_cast<unsigned char>(bytes[i + 12])));
  }
  return found;
}

}  // namespace vm::test
