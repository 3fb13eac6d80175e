#pragma once
// The program's desktop on Qt 6 Widgets: windows of the forms runtime shown as Qt windows (the
// MDI main window with its menu bar, its sub-windows, dialogs for modal windows), message and
// input boxes, the hourglass, timers on real time, the workstation's printers, clipboard and
// documents. Create it after the QApplication and install it with forms::installDesktop.
//
//     QApplication app(argc, argv);
//     auto desktop = std::make_unique<qtview::QtDesktop>();
//     auto& qt = *desktop;
//     forms::installDesktop(std::move(desktop));
//     qt.run([] { Main(); });
//     return qt.exec();
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/desktop.h"

class QWidget;

namespace forms {
class Control;
class Form;
}  // namespace forms

namespace qtview {

class Shell;

class QtDesktop final : public forms::Desktop {
 public:
  QtDesktop();
  ~QtDesktop() override;
  QtDesktop(const QtDesktop&) = delete;
  QtDesktop& operator=(const QtDesktop&) = delete;

  // Runs program code (Main, a command) the way the desktop runs an event handler: End inside it
  // ends the program, and an error nobody handled is shown and ends it too.
  void run(const std::function<void()>& code);
  // Runs the event loop until the program ends: its last window unloads or End runs. Returns at
  // once when no window is loaded.
  int exec();
  // End ran, or an unhandled error ended the program.
  bool ended() const;

  // What the screen shows, for tests and pictures: the top-level window of a shown form, the
  // widget of a control (nullptr when there is none).
  QWidget* windowOf(const forms::Form& form) const;
  QWidget* widgetOf(const forms::Control& control) const;

  // ---- forms::Desktop
  int messageBox(std::string_view prompt, int style, std::string_view title) override;
  std::string inputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) override;
  // A file dialog of Qt's own (the same on every desktop), in the folder the program is in unless
  // the dialog names one.
  std::optional<std::string> chooseFile(const forms::FileDialogRequest& pedido) override;
  void formLoaded(forms::Form& f) override;
  void formUnloaded(forms::Form& f) override;
  void formShown(forms::Form& f, bool modal) override;
  void formHidden(forms::Form& f) override;
  void formActivated(forms::Form& f) override;
  void runModal(forms::Form& form) override;
  void endProcess() override;
  void setMousePointer(int pointer) override;
  void doEvents() override;
  void waitForEvents(int maxMs) override;
  void timersChanged() override;
  std::vector<forms::PrinterInfo> printers() override;
  std::string clipboardText() override;
  void setClipboardText(std::string_view text) override;
  bool openDocument(std::string_view target, std::string_view verb) override;
  forms::Area workArea() override;
  void beep() override;

 private:
  std::unique_ptr<Shell> shell_;
};

// A plain description of a window as the screen shows it, one control a line: name, widget
// class, whether it is visible, its text, and the items of lists ("List1 QListWidget visible
// items=2: NORTE|SUR"). Pictures of windows are checked against it.
std::string describeWindow(QWidget* window);

}  // namespace qtview
