/*
 * Keeps images as unique_ptr, so the references Add and Find return stay valid while other images
 * are added; lookups scan in order and stop at the first name that matches case-insensitively.
 */
#include "platform/ImageList.h"

#include "common/Latin1.h"

namespace vm {

Image& ImageList::Add(const std::string& nombre) {
  imagenes_.push_back(std::make_unique<Image>(nombre));
  return *imagenes_.back();
}

int ImageList::IndexOf(const std::string& nombre) const {
  for (std::size_t i = 0; i < imagenes_.size(); ++i) {
    if (EqualIgnoringCase(imagenes_[i]->Name(), nombre)) return static_cast<int>(i);
  }
  return -1;
}

Image* ImageList::Find(const std::string& nombre) {
  const int i = IndexOf(nombre);
  return i < 0 ? nullptr : imagenes_[static_cast<std::size_t>(i)].get();
}

const Image* ImageList::Find(const std::string& nombre) const {
  const int i = IndexOf(nombre);
  return i < 0 ? nullptr : imagenes_[static_cast<std::size_t>(i)].get();
}

void ImageList::Remove(int indice) {
  // An index out of range is ignored.
  if (indice >= 0 && indice < Count()) imagenes_.erase(imagenes_.begin() + indice);
}

void ImageList::Restore() const {
  for (const auto& imagen : imagenes_) imagen->Restore();
}

}  // namespace vm
