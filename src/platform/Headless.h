// For the programs that draw without a window (tools, the simulator, tests): Qt's offscreen
// platform unless another is asked for, and a private runtime folder so Qt need not warn.
#pragma once

namespace vm {

// Call before the Qt application object is made.
void PrepareWithoutWindow();

}  // namespace vm
