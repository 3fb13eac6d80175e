#pragma once
// Message and input boxes as the windows call them. The boxes go through the installed Desktop
// (the Qt one in the program, the headless recorder in tests); see desktop.h.
#include <string>
#include <string_view>

namespace forms {

// Buttons, icon and default button, combined with | as the original's style argument.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

// The program's own title, used by a box shown without a title of its own.
inline constexpr std::string_view kAppTitle = "Zentrolia";

// Shows a box and returns the button pressed. An empty title shows kAppTitle.
int MsgBox(std::string_view prompt, int style = vbOKOnly, std::string_view title = {});

// Asks for a line of text; returns the empty text when cancelled.
std::string InputBox(std::string_view prompt, std::string_view title = {}, std::string_view defaultText = {});

}  // namespace forms
