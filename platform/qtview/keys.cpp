/*
 * Turns a Qt key press into the forms runtime's KeyDown arguments: codeOf maps the key, with the
 * keypad flag choosing between two codes, and keyStrokeOf adds the Shift, Ctrl and Alt bits read
 * from the event's modifiers.
 */
#include "platform/qtview/keys.h"

#include <QKeyEvent>

#include "platform/forms/constants.h"

namespace qtview {

using namespace forms;

namespace {

// Digits, letters and F1 to F12 are offsets from the first key of their range, and the rest come
// from the switch; any other key gives 0. Example: keypad 5 gives 96 + 5 = 101, and the row's 5
// gives vbKey0 + 5.
int codeOf(int key, bool keypad) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 96 : vbKey0) + (key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return vbKeyA + (key - Qt::Key_A);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vbKeyF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    // Backtab yields the Tab code; keyStrokeOf adds the Shift bit for it.
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Asterisk: return keypad ? 106 : 0xBB;
    case Qt::Key_Plus: return keypad ? 107 : 0xBB;
    case Qt::Key_Minus: return keypad ? 109 : 0xBD;
    case Qt::Key_Period: return keypad ? 110 : 0xBE;
    case Qt::Key_Slash: return keypad ? 111 : 0xBF;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Semicolon: return 0xBA;
    case Qt::Key_Equal: return 0xBB;
    default: return 0;
  }
}

}  // namespace

KeyStroke keyStrokeOf(const QKeyEvent& e) {
  const Qt::KeyboardModifiers m = e.modifiers();
  KeyStroke k;
  // The keypad modifier is what separates keypad digits and operators from the main keyboard's.
  k.keyCode = codeOf(e.key(), m.testFlag(Qt::KeypadModifier));
  // Backtab sets the Shift bit even when the event's modifiers lack Shift.
  if (m.testFlag(Qt::ShiftModifier) || e.key() == Qt::Key_Backtab) k.shift |= vbShiftMask;
  if (m.testFlag(Qt::ControlModifier)) k.shift |= vbCtrlMask;
  if (m.testFlag(Qt::AltModifier)) k.shift |= vbAltMask;
  return k;
}

}  // namespace qtview
