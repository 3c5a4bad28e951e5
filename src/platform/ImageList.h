// Named images looked up without regard to letter case, loaded from and saved to the image-list
// file (.dxg, laid out in docs/formats.md).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace vm {

class ImageList {
 public:
  int Count() const { return static_cast<int>(imagenes_.size()); }
  Image& operator[](int i) { return *imagenes_[static_cast<std::size_t>(i)]; }
  const Image& operator[](int i) const { return *imagenes_[static_cast<std::size_t>(i)]; }

  // A new empty image at the end of the list.
  Image& Add(const std::string& nombre);
  // The first image of that name (case-insensitive in the game's code page), or nullptr.
  Image* Find(const std::string& nombre);
  const Image* Find(const std::string& nombre) const;
  int IndexOf(const std::string& nombre) const;
  void Remove(int indice);
  void Clear() { imagenes_.clear(); }

  // Replaces the list with the images of a .dxg file. False, with the list left empty, when the
  // file is missing, truncated or not an image list.
  bool LoadFromFile(const std::string& ruta);
  // The same from the bytes of a whole file.
  bool LoadFromBytes(const std::string& bytes);
  // Writes the list as a .dxg file; false when it could not be written.
  bool SaveToFile(const std::string& ruta) const;

  // Restores every image (see Image::Restore).
  void Restore() const;

 private:
  bool LoadFromStream(std::istream& entrada, std::uint64_t tamanyo);

  std::vector<std::unique_ptr<Image>> imagenes_;
};

}  // namespace vm
