#pragma once
// The headless desktop: no screen, a virtual clock, and every box and window recorded. Boxes are
// answered from queues; what happens when a box finds no answer, or a modal window is shown, is
// up to whoever installed the desktop (the test driver fails the test). A program can also run
// headless with it (every box then takes its default answer).
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/desktop.h"

namespace forms {

struct RecordedBox {
  std::string prompt;
  std::string title;
  int style = 0;
  int buttons = 0;        // vbOKOnly, vbOKCancel, vbYesNo, vbYesNoCancel...
  int icon = 0;           // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
  int defaultButton = 1;  // 1, 2 or 3
  int answer = 0;
  bool expected = true;  // an answer was queued for it
};

struct OpenedDocument {
  std::string target;
  std::string verb;
};

struct RecordedFileDialog {
  FileDialogRequest dialog;
  std::optional<std::string> answer;  // the path chosen; nothing: cancelled
  bool expected = true;               // an answer was queued for it
};

struct RecordedInput {
  std::string prompt;
  std::string title;
  std::string defaultText;
  std::string answer;
  bool expected = true;
};

class HeadlessDesktop : public Desktop {
 public:
  HeadlessDesktop();

  // ---- Boxes.
  // The answer to the next message box (0: its default button); with `prompt`, `icon` or
  // `title`, that box must say exactly that, show that icon (0 for none), carry that title.
  void queueAnswer(int answer, std::optional<std::string> prompt = std::nullopt, std::optional<int> icon = std::nullopt,
                   std::optional<std::string> title = std::nullopt);
  // The text typed into the next input box; nullopt cancels it (the empty text).
  void queueInput(std::optional<std::string> text);
  // The answer to the next Open dialog: the full path chosen, nothing to cancel it.
  void queueFile(std::optional<std::string> path);
  std::size_t pendingFiles() const { return files_.size(); }
  const std::vector<RecordedFileDialog>& fileDialogs() const { return fileLog_; }
  std::size_t pendingAnswers() const { return answers_.size(); }
  std::size_t pendingInputs() const { return inputs_.size(); }
  const std::vector<RecordedBox>& boxes() const { return boxes_; }
  const std::vector<RecordedInput>& inputs() const { return inputLog_; }
  // Told of every trouble: a box with no answer queued, a box that says something else than
  // expected, a modal window nobody handles. The default does nothing.
  std::function<void(const std::string&)> onProblem;
  // Runs a modal window; the default reports a problem and hides the window.
  std::function<void(Form&)> onModal;
  // What happens while the program waits for events (forms::WaitForEvents): the person acts.
  // The default reports a problem (nobody is there to act) and returns.
  std::function<void()> onWait;
  // Told of every message box as it is shown, before the program reads its answer (a test
  // notes what the program had done up to it). The default does nothing.
  std::function<void(const RecordedBox&)> onBox;

  // ---- Clock.
  // Moves the clock on, firing each timer when it is due.
  void advance(std::int64_t ms);
  void setNow(vb::Date now);
  std::int64_t clockMs() const { return tick_; }

  // ---- Workstation.
  std::vector<PrinterInfo> printerList;
  std::vector<OpenedDocument> openedDocuments;
  std::string currentFolderPath;  // empty: the process's current folder
  std::string programFolderPath;  // empty: the executable's folder
  Area area{0, 0, 15360, 11520};
  int beeps = 0;
  std::vector<int> pointerHistory;
  int pointer = 0;
  bool processEnded = false;
  bool openSucceeds = true;
  // What the runtime told the desktop about windows: "load frm_x", "show frm_x", "show frm_x
  // modal", "activate frm_x", "hide frm_x", "unload frm_x".
  std::vector<std::string> windowLog;

  // ---- Desktop.
  int messageBox(std::string_view prompt, int style, std::string_view title) override;
  std::string inputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) override;
  std::optional<std::string> chooseFile(const FileDialogRequest& dialog) override;
  void runModal(Form& form) override;
  void waitForEvents(int maxMs) override;
  void formLoaded(Form& f) override;
  void formUnloaded(Form& f) override;
  void formShown(Form& f, bool modal) override;
  void formHidden(Form& f) override;
  void formActivated(Form& f) override;
  void endProcess() override { processEnded = true; }
  void setMousePointer(int p) override;
  std::int64_t tickMs() override { return tick_; }
  vb::Date now() override;
  std::vector<PrinterInfo> printers() override { return printerList; }
  bool openDocument(std::string_view target, std::string_view verb) override;
  std::string currentFolder() override;
  std::string programFolder() override;
  Area workArea() override { return area; }
  void beep() override { ++beeps; }

 private:
  void problem(const std::string& text);
  struct Answer {
    int value;
    std::optional<std::string> prompt;
    std::optional<int> icon;
    std::optional<std::string> title;
  };
  std::deque<Answer> answers_;
  std::deque<std::optional<std::string>> inputs_;
  std::deque<std::optional<std::string>> files_;
  std::vector<RecordedFileDialog> fileLog_;
  std::vector<RecordedBox> boxes_;
  std::vector<RecordedInput> inputLog_;
  std::int64_t tick_ = 0;
  double startSerial_ = 0;
};

// "OK", "Yes/No"...: the buttons of a box style, for messages.
std::string describeBox(int style);

}  // namespace forms
