#pragma once
// The runtime services every window relies on, behind one interface with two implementations:
// the Qt desktop of the program and the headless desktop of the tests (headless.h).
//
// The forms runtime tells the desktop when windows load, show, hide, activate and unload; a
// view creates and drops its widgets from those calls and follows each window through a
// FormObserver (form.h). A modal show asks the desktop to run until the window closes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vb/date.h"

namespace forms {

class Form;

struct PrinterInfo {
  std::string DeviceName;
  std::string DriverName;
  std::string Port;
  bool operator==(const PrinterInfo&) const = default;
};

// What an Open dialog shows: its caption, the filters a person chooses among (a description and
// its patterns, "*.txt;*.csv"), the one selected first (from 1), the name proposed and the folder
// it opens in (empty: the current one).
struct FileDialogRequest {
  std::string title;
  std::vector<std::pair<std::string, std::string>> filters;
  int filterIndex = 1;
  std::string fileName;
  std::string initialFolder;
};

// A rectangle in twips of the original (15 twips to a pixel of a common screen).
struct Area {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  // ---- Boxes.
  // A message box; `title` is never empty here (the caller has applied the program's title).
  virtual int messageBox(std::string_view prompt, int style, std::string_view title) = 0;
  // The typed text, or the empty text when cancelled.
  virtual std::string inputBox(std::string_view prompt, std::string_view title,
                               std::string_view defaultText) = 0;
  // The Open dialog: the full path of the file the person chose, nothing when he cancelled it.
  // The default cancels.
  virtual std::optional<std::string> chooseFile(const FileDialogRequest& /*dialog*/) { return std::nullopt; }

  // ---- Windows.
  virtual void formLoaded(Form&) {}
  virtual void formUnloaded(Form&) {}
  virtual void formShown(Form&, bool /*modal*/) {}
  virtual void formHidden(Form&) {}
  virtual void formActivated(Form&) {}
  // Runs until `form` is no longer shown (hidden or unloaded). The default returns at once.
  virtual void runModal(Form& form);
  // End: leave the process. The default does nothing (the runtime then unwinds).
  virtual void endProcess() {}

  // ---- Pointer, events, clock.
  virtual void setMousePointer(int /*pointer*/) {}
  virtual void doEvents() {}
  // Lets pending events through like doEvents; when none is pending, first waits for the next
  // one (a person's action, a window message, a timer) for at most `maxMs`. The default does
  // not wait: it is doEvents.
  virtual void waitForEvents(int /*maxMs*/) { doEvents(); }
  // A monotonic clock in milliseconds, the one timers run on.
  virtual std::int64_t tickMs();
  // The workstation's date and time; the values layer's clock too (vb::clockNow).
  virtual vb::Date now();
  // The next timer due has changed (see forms::nextTimerDue); the desktop arranges to call
  // forms::runDueTimers() at that time.
  virtual void timersChanged() {}

  // ---- Workstation.
  virtual std::vector<PrinterInfo> printers() { return {}; }
  virtual std::string clipboardText() { return clipboard_; }
  virtual void setClipboardText(std::string_view text) { clipboard_ = std::string(text); }
  // Opens a document, folder, link or mail address with the desktop's program for it.
  virtual bool openDocument(std::string_view /*target*/, std::string_view /*verb*/) { return false; }
  virtual std::string currentFolder();
  virtual std::string programFolder();
  // The screen less the task bar.
  virtual Area workArea() { return {0, 0, 15360, 11520}; }
  virtual void beep() {}

 private:
  std::string clipboard_;
};

// The installed desktop. Until one is installed a headless desktop that answers every box
// with its default button is used, so that nothing blocks waiting for a person.
Desktop& desktop();
// Installs `d` and returns the previous one.
std::unique_ptr<Desktop> installDesktop(std::unique_ptr<Desktop> d);

// ---- Services as the windows call them.

// Screen.MousePointer.
int ScreenMousePointer();
void ScreenMousePointer(int pointer);

// Sets the screen pointer (the hourglass by default) and restores the previous one however the
// scope is left.
class MousePointerGuard {
 public:
  explicit MousePointerGuard(int pointer = 11);
  ~MousePointerGuard();
  MousePointerGuard(const MousePointerGuard&) = delete;
  MousePointerGuard& operator=(const MousePointerGuard&) = delete;

 private:
  int previous_;
};
using Hourglass = MousePointerGuard;

// Lets the desktop process pending events and timers due; returns the number of loaded windows.
int DoEvents();
// The same for a loop that waits on the person (a preview open until he closes it): when nothing
// is pending it waits for the next event, `maxMs` at most, instead of returning at once, so the
// loop does not keep the processor busy. After End it ends its caller (forms::EndOfProcess).
int WaitForEvents(int maxMs);

// The workstation's printers, and the current one (the original's Printer object).
std::vector<PrinterInfo> Printers();
std::string CurrentPrinter();
void CurrentPrinter(std::string deviceName);

struct Clipboard {
  static std::string GetText();
  static void SetText(std::string_view text);
  static void Clear();
};

// ShellExecute of a document, folder, link or "mailto:" address; false when nothing opened it.
bool OpenDocument(std::string_view target, std::string_view verb = "open");
// The current working folder and the program's own folder (App.Path).
std::string CurDir();
std::string AppPath();
// The workstation's date and time.
vb::Date Now();
void Beep();

}  // namespace forms
