/*
 * Sends the windows' message boxes, input boxes, mouse pointer, event pumping, printers, clipboard
 * and workstation queries to one installed Desktop, which is held in a function-local slot. On
 * first use the slot gets a silent desktop that answers every box with its default button.
 * installDesktop swaps the desktop and never leaves the slot empty. The free functions fill in the
 * program's title, clamp their arguments and keep the runtime's own copies of the screen pointer
 * and the chosen printer. Desktop's default clock, date and folder services use the standard
 * library and POSIX.
 */
#include "platform/forms/desktop.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/forms/form.h"
#include "platform/forms/internal.h"
#include "platform/forms/msgbox.h"

namespace forms {
namespace {

// Answers every box with its default button; used only until a real desktop is installed.
class SilentDesktop final : public Desktop {
 public:
  int messageBox(std::string_view, int style, std::string_view) override {
    return defaultAnswer(style);
  }
  std::string inputBox(std::string_view, std::string_view, std::string_view defaultText) override {
    return std::string(defaultText);
  }
};

std::unique_ptr<Desktop>& slot() {
  // The lambda runs once, on the first call of any service, so the values layer's clock is hooked
  // before any desktop is used.
  static std::unique_ptr<Desktop> current = [] {
    // The values layer reads the day as the desktop says it (a year typed with two digits).
    vb::setClock(&Now);
    return std::make_unique<SilentDesktop>();
  }();
  return current;
}

}  // namespace

int defaultAnswer(int style) {
  // Worked case: style 3 | 0x100 gives buttons 3 and defaultIndex 1, so answers[3][1] is vbNo. A
  // buttons value of 6 or 7 falls back to row 0, and a defaultIndex of 3 falls back to column 0,
  // so the table is never read out of bounds.
  const int buttons = style & 7;
  const int defaultIndex = (style & 0x300) >> 8;
  static constexpr int answers[6][3] = {{vbOK, vbOK, vbOK},          {vbOK, vbCancel, vbCancel},
                                        {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
                                        {vbYes, vbNo, vbNo},          {vbRetry, vbCancel, vbCancel}};
  return answers[buttons < 6 ? buttons : 0][defaultIndex < 3 ? defaultIndex : 0];
}

Desktop& desktop() { return *slot(); }

std::unique_ptr<Desktop> installDesktop(std::unique_ptr<Desktop> d) {
  auto previous = std::move(slot());
  // A null argument puts the silent desktop back, so desktop() never dereferences an empty slot.
  slot() = d ? std::move(d) : std::make_unique<SilentDesktop>();
  return previous;
}

int MsgBox(std::string_view prompt, int style, std::string_view title) {
  // An empty title is replaced with kAppTitle here, which is why a desktop's messageBox never sees
  // an empty title.
  return desktop().messageBox(prompt, style, title.empty() ? kAppTitle : title);
}

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
  return desktop().inputBox(prompt, title.empty() ? kAppTitle : title, defaultText);
}

// ---- Default services.

void Desktop::runModal(Form&) {}

std::int64_t Desktop::tickMs() {
  using namespace std::chrono;
  // The steady clock only moves forward, so timer due times are unaffected when the wall clock is
  // set back.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

vb::Date Desktop::now() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0, so January arrives as 0 and is passed as 1. If
  // fromParts rejects the parts, the default vb::Date is returned.
  auto d = vb::Date::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec);
  return d ? *d : vb::Date();
}

std::string Desktop::currentFolder() {
  std::error_code ec;
  auto p = std::filesystem::current_path(ec);
  return ec ? std::string() : p.string();
}

std::string Desktop::programFolder() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the symlink cannot be read, the current folder is used instead. If that also fails, the
  // result is empty.
  return ec ? currentFolder() : p.parent_path().string();
}

// ---- Services.

int ScreenMousePointer() { return detail::Runtime::get().screenPointer; }

void ScreenMousePointer(int pointer) {
  // The runtime's copy is what the getter returns; the desktop is never asked for the pointer.
  detail::Runtime::get().screenPointer = pointer;
  desktop().setMousePointer(pointer);
}

// The previous pointer is captured before the new one is set, and the destructor restores it on
// normal exit and on an exception alike.
MousePointerGuard::MousePointerGuard(int pointer) : previous_(ScreenMousePointer()) {
  ScreenMousePointer(pointer);
}

MousePointerGuard::~MousePointerGuard() { ScreenMousePointer(previous_); }

int DoEvents() {
  desktop().doEvents();
  runDueTimers();
  return static_cast<int>(Forms().size());
}

int WaitForEvents(int maxMs) {
  // A loop that waits on the person must not outlive End: it ends with its caller.
  if (endCalled()) throw EndOfProcess{};
  // A negative wait is treated as 0, so the desktop is never asked to wait for a negative time.
  desktop().waitForEvents(maxMs < 0 ? 0 : maxMs);
  // The second check catches an End called by a handler that ran during the wait, before any
  // timers run.
  if (endCalled()) throw EndOfProcess{};
  runDueTimers();
  return static_cast<int>(Forms().size());
}

std::vector<PrinterInfo> Printers() { return desktop().printers(); }

std::string CurrentPrinter() {
  auto& rt = detail::Runtime::get();
  // When no printer has been chosen, the desktop's first printer is reported but not stored, and
  // the result is empty if there are none.
  if (rt.printer.empty()) {
    auto list = desktop().printers();
    if (!list.empty()) return list.front().DeviceName;
  }
  return rt.printer;
}

void CurrentPrinter(std::string deviceName) { detail::Runtime::get().printer = std::move(deviceName); }

std::string Clipboard::GetText() { return desktop().clipboardText(); }
void Clipboard::SetText(std::string_view text) { desktop().setClipboardText(text); }
void Clipboard::Clear() { desktop().setClipboardText({}); }

bool OpenDocument(std::string_view target, std::string_view verb) {
  return desktop().openDocument(target, verb);
}

std::string CurDir() { return desktop().currentFolder(); }
std::string AppPath() { return desktop().programFolder(); }
vb::Date Now() { return desktop().now(); }
void Beep() { desktop().beep(); }

}  // namespace forms
