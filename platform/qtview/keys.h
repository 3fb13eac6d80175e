#pragma once
// Keys of Qt as the forms runtime names them: key codes and the shift mask of KeyDown.
class QKeyEvent;

namespace qtview {

struct KeyStroke {
  int keyCode = 0;  // 0: a key the runtime has no code for
  int shift = 0;    // vbShiftMask | vbCtrlMask | vbAltMask
};

KeyStroke keyStrokeOf(const QKeyEvent& e);

}  // namespace qtview
