/*
 * Turns a Qt key number into the code profiles store, by offsetting within the letter, digit and
 * F1–F12 ranges and by looking other keys up in a fixed list.
 */
#include "shell/menu/VirtualKeyMap.h"

#include <Qt>

namespace vm {

int VirtualKeyOf(int teclaQt) {
  // Letters and digits keep their own character: Qt::Key_C gives 'A' + 2, that is 'C'.
  if (teclaQt >= Qt::Key_A && teclaQt <= Qt::Key_Z) return 'A' + (teclaQt - Qt::Key_A);
  if (teclaQt >= Qt::Key_0 && teclaQt <= Qt::Key_9) return '0' + (teclaQt - Qt::Key_0);
  if (teclaQt >= Qt::Key_F1 && teclaQt <= Qt::Key_F12) return 0x70 + (teclaQt - Qt::Key_F1);
  switch (teclaQt) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab: return 0x09;
    case Qt::Key_Clear: return 0x0C;
    // Both Enter keys give one code, as do Alt and AltGr below, so a profile cannot tell them
    // apart.
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    default: return 0;
  }
}

}  // namespace vm
