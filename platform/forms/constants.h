#pragma once
// Named values the windows use with the forms runtime: key codes, shift masks, show modes,
// unload modes, check-box values, mouse pointers, window states, colours.
#include <cstdint>

namespace forms {

// Key codes of KeyDown/KeyUp.
enum KeyCode : int {
  vbKeyBack = 8,
  vbKeyTab = 9,
  vbKeyReturn = 13,
  vbKeyShift = 16,
  vbKeyControl = 17,
  vbKeyMenu = 18,
  vbKeyEscape = 27,
  vbKeySpace = 32,
  vbKeyPageUp = 33,
  vbKeyPageDown = 34,
  vbKeyEnd = 35,
  vbKeyHome = 36,
  vbKeyLeft = 37,
  vbKeyUp = 38,
  vbKeyRight = 39,
  vbKeyDown = 40,
  vbKeyInsert = 45,
  vbKeyDelete = 46,
  vbKey0 = 48, vbKey1, vbKey2, vbKey3, vbKey4, vbKey5, vbKey6, vbKey7, vbKey8, vbKey9,
  vbKeyA = 65, vbKeyB, vbKeyC, vbKeyD, vbKeyE, vbKeyF, vbKeyG, vbKeyH, vbKeyI, vbKeyJ, vbKeyK, vbKeyL, vbKeyM,
  vbKeyN, vbKeyO, vbKeyP, vbKeyQ, vbKeyR, vbKeyS, vbKeyT, vbKeyU, vbKeyV, vbKeyW, vbKeyX, vbKeyY, vbKeyZ,
  vbKeyF1 = 112,
  vbKeyF2 = 113,
  vbKeyF3 = 114,
  vbKeyF4 = 115,
  vbKeyF5 = 116,
  vbKeyF6 = 117,
  vbKeyF7 = 118,
  vbKeyF8 = 119,
  vbKeyF9 = 120,
  vbKeyF10 = 121,
  vbKeyF11 = 122,
  vbKeyF12 = 123,
};

// The shift argument of KeyDown/KeyUp/MouseDown.
enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Mouse buttons of MouseDown/MouseUp.
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// Form.Show.
enum ShowMode : int { vbModeless = 0, vbModal = 1 };

// The unloadMode argument of QueryUnload.
enum UnloadMode : int {
  vbFormControlMenu = 0,  // the close box
  vbFormCode = 1,         // Unload from code
  vbAppWindows = 2,
  vbAppTaskManager = 3,
  vbFormMDIForm = 4,  // the MDI parent is closing
  vbFormOwner = 5,
};

// CheckBox.Value.
enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// Screen and control mouse pointers.
enum MousePointerShape : int { vbDefault = 0, vbArrow = 1, vbIbeam = 3, vbHourglass = 11, vbCustom = 99 };

// Form.WindowState.
enum WindowStateValue : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// Form.StartUpPosition.
enum StartUpPositionValue : int {
  vbStartUpManual = 0,
  vbStartUpOwner = 1,
  vbStartUpScreen = 2,
  vbStartUpWindowsDefault = 3,
};

// Text alignment of labels, text boxes and grid columns.
enum AlignmentValue : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

// Colours: plain numbers, 0x00BBGGRR, or a system colour (high bit set).
enum Color : std::int32_t {
  vbBlack = 0x000000,
  vbRed = 0x0000FF,
  vbGreen = 0x00FF00,
  vbYellow = 0x00FFFF,
  vbBlue = 0xFF0000,
  vbMagenta = 0xFF00FF,
  vbCyan = 0xFFFF00,
  vbWhite = 0xFFFFFF,
};
inline constexpr std::int32_t vbButtonFace = static_cast<std::int32_t>(0x8000000FU);
inline constexpr std::int32_t vbButtonText = static_cast<std::int32_t>(0x80000012U);
inline constexpr std::int32_t vbWindowBackground = static_cast<std::int32_t>(0x80000005U);
inline constexpr std::int32_t vbWindowText = static_cast<std::int32_t>(0x80000008U);
inline constexpr std::int32_t vbActiveBorder = static_cast<std::int32_t>(0x8000000AU);

// Runtime error numbers the forms runtime raises as vb::Error.
enum FormsError : int {
  kErrInvalidCall = 5,             // "Invalid procedure call or argument" (SetFocus on a control that cannot take it)
  kErrArrayElementMissing = 340,   // "Control array element 'n' doesn't exist"
  kErrInvalidPropertyValue = 380,  // "Invalid property value"
  kErrInvalidPropertyIndex = 381,  // "Invalid property array index"
  kErrTextReadOnly = 383,          // "'Text' property is read-only"
  kErrAlreadyShown = 400,          // "Form already displayed; can't show modally"
  kErrModelessUnderModal = 401,    // "Can't show non-modal form when modal form is displayed"
};

}  // namespace forms
