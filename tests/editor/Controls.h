// The editor's controls found as a user finds them: by their design names under a window.
#pragma once

#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace vm::test {

// The control of that name and type under `root`; a missing one fails the test that asked.
template <class W>
W* Control(const QWidget& root, const char* name) {
  W* control = root.findChild<W*>(QString::fromLatin1(name));
  if (!control) throw std::runtime_error(std::string("no control named ") + name);
  return control;
}

}  // namespace vm::test
