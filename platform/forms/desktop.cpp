#include "platform/forms/desktop.h"

#include "platform/forms/msgbox.h"

namespace forms {
namespace {

// Answers every box with its default button; used only until a real desktop is installed.
class SilentDesktop final : public Desktop {
 public:
  int messageBox(std::string_view, int style, std::string_view) override {
    const int buttons = style & 7;
    const int defaultIndex = (style & 0x300) >> 8;
    static constexpr int answers[6][3] = {{vbOK, vbOK, vbOK},          {vbOK, vbCancel, vbCancel},
                                          {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
                                          {vbYes, vbNo, vbNo},          {vbRetry, vbCancel, vbCancel}};
    return answers[buttons < 6 ? buttons : 0][defaultIndex < 3 ? defaultIndex : 0];
  }
  std::string inputBox(std::string_view, std::string_view, std::string_view defaultText) override {
    return std::string(defaultText);
  }
};

std::unique_ptr<Desktop>& slot() {
  static std::unique_ptr<Desktop> current = std::make_unique<SilentDesktop>();
  return current;
}

}  // namespace

Desktop& desktop() { return *slot(); }

std::unique_ptr<Desktop> installDesktop(std::unique_ptr<Desktop> d) {
  auto previous = std::move(slot());
  slot() = d ? std::move(d) : std::make_unique<SilentDesktop>();
  return previous;
}

int MsgBox(std::string_view prompt, int style, std::string_view title) {
  return desktop().messageBox(prompt, style, title.empty() ? kAppTitle : title);
}

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
  return desktop().inputBox(prompt, title.empty() ? kAppTitle : title, defaultText);
}

}  // namespace forms
