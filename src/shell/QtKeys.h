// The window's keys as the virtual-key codes every file of the game stores keys as.
#pragma once

#include <Qt>

namespace vm {

// The code of a Qt key (keypad digits by their own codes); 0 for keys the game has no code for.
int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace vm
