// The virtual-key code of a Qt key, as profiles store it; 0 for a key the game has no code for.
#pragma once

namespace vm {

int VirtualKeyOf(int teclaQt);

}  // namespace vm
