// Placeholder until the image-list file is written: no file loads, none is written.
#include "platform/ImageList.h"

namespace vm {

bool ImageList::LoadFromFile(const std::string&) {
  Clear();
  return false;
}

bool ImageList::SaveToFile(const std::string&) const { return false; }

}  // namespace vm
