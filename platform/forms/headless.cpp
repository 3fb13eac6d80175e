/*
 * Stands in for a real desktop with no screen. Message, input and Open boxes take their answers
 * from FIFO queues filled beforehand, and every box shown is appended to a log. An empty queue or
 * a box that differs from what was queued is reported through problem, which forwards to onProblem
 * only when it is set. Window events and pointer changes are only logged. Time is the millisecond
 * counter tick_, which only advance moves; now adds it to a start serial read from the real clock
 * at construction, and setNow moves that start.
 */
#include "platform/forms/headless.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/form.h"
#include "platform/forms/internal.h"
#include "platform/forms/msgbox.h"

namespace forms {

std::string describeBox(int style) {
  static const char* const buttons[] = {"OK", "OK/Cancel", "Abort/Retry/Ignore", "Yes/No/Cancel", "Yes/No", "Retry/Cancel"};
  // The low three bits pick the button set; 6 and 7 have no entry and read as "OK", so style 4
  // gives "Yes/No".
  const int b = style & 7;
  std::string out = b < 6 ? buttons[b] : "OK";
  switch (style & 0x70) {
    case vbCritical: out += ", critical"; break;
    case vbQuestion: out += ", question"; break;
    case vbExclamation: out += ", exclamation"; break;
    case vbInformation: out += ", information"; break;
    default: break;
  }
  return out;
}

namespace {
std::string iconName(int icon) {
  switch (icon) {
    case vbCritical: return "the critical icon";
    case vbQuestion: return "the question icon";
    case vbExclamation: return "the exclamation icon";
    case vbInformation: return "the information icon";
    default: return "no icon";
  }
}
}  // namespace

HeadlessDesktop::HeadlessDesktop() { startSerial_ = Desktop::now().serial(); }

void HeadlessDesktop::problem(const std::string& text) {
  if (onProblem) onProblem(text);
}

void HeadlessDesktop::queueAnswer(int answer, std::optional<std::string> prompt, std::optional<int> icon,
                                  std::optional<std::string> title) {
  answers_.push_back(Answer{answer, std::move(prompt), icon, std::move(title)});
}

void HeadlessDesktop::queueInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }

int HeadlessDesktop::messageBox(std::string_view prompt, int style, std::string_view title) {
  RecordedBox box;
  box.prompt = std::string(prompt);
  box.title = std::string(title);
  box.style = style;
  box.buttons = style & 7;
  box.icon = style & 0x70;
  // Bits 8 and 9 hold the zero-based default button, so 0x100 gives button 2.
  box.defaultButton = ((style & 0x300) >> 8) + 1;
  // onBox runs before the answer is chosen, so the answer it sees is still 0.
  if (onBox) onBox(box);
  // With no answer queued, the box takes its default answer, is logged as unexpected and is
  // reported, and the program carries on.
  if (answers_.empty()) {
    box.expected = false;
    box.answer = defaultAnswer(style);
    boxes_.push_back(box);
    problem("a message box was shown with no answer queued: \"" + box.prompt + "\" (" + describeBox(style) +
            ", title \"" + box.title + "\")");
    return box.answer;
  }
  Answer a = answers_.front();
  answers_.pop_front();
  // A queued value of 0 means the box's default button.
  box.answer = a.value != 0 ? a.value : defaultAnswer(style);
  boxes_.push_back(box);
  // The queued answer is used up and logged even when these checks fail, and each mismatch is
  // reported on its own.
  if (a.prompt && *a.prompt != box.prompt) {
    problem("expected the message box \"" + *a.prompt + "\" but \"" + box.prompt + "\" was shown");
  }
  if (a.icon && *a.icon != box.icon) {
    problem("the message box \"" + box.prompt + "\" shows " + iconName(box.icon) + ", not " + iconName(*a.icon));
  }
  if (a.title && *a.title != box.title) {
    problem("the message box \"" + box.prompt + "\" is titled \"" + box.title + "\", not \"" + *a.title + "\"");
  }
  return box.answer;
}

std::string HeadlessDesktop::inputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
  RecordedInput in;
  in.prompt = std::string(prompt);
  in.title = std::string(title);
  in.defaultText = std::string(defaultText);
  if (inputs_.empty()) {
    in.expected = false;
    inputLog_.push_back(in);
    problem("an input box was shown with no answer queued: \"" + in.prompt + "\"");
    return {};
  }
  auto a = inputs_.front();
  inputs_.pop_front();
  // A queued nullopt, a cancel, returns the empty text, the same as an empty queue.
  in.answer = a.value_or(std::string());
  inputLog_.push_back(in);
  return in.answer;
}

void HeadlessDesktop::queueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }

std::optional<std::string> HeadlessDesktop::chooseFile(const FileDialogRequest& dialog) {
  // The dialog is logged with no path yet; expected turns false below when nothing is queued.
  RecordedFileDialog shown{dialog, std::nullopt, true};
  if (files_.empty()) {
    shown.expected = false;
    fileLog_.push_back(shown);
    problem("an Open dialog \"" + dialog.title + "\" was shown with no file queued");
    return std::nullopt;
  }
  shown.answer = files_.front();
  files_.pop_front();
  fileLog_.push_back(shown);
  return shown.answer;
}

void HeadlessDesktop::runModal(Form& form) {
  // A set onModal takes over completely; without one, the problem is reported and the form is
  // hidden.
  if (onModal) {
    onModal(form);
    return;
  }
  problem("the window " + form.Name() + " was shown modally and nothing handled it");
  form.Hide();
}

void HeadlessDesktop::waitForEvents(int /*maxMs*/) {
  // maxMs is ignored, and with no onWait this returns at once after the report.
  if (onWait) {
    onWait();
    return;
  }
  problem("the program waits for a person and nothing acts");
}

void HeadlessDesktop::formLoaded(Form& f) { windowLog.push_back("load " + f.Name()); }
void HeadlessDesktop::formUnloaded(Form& f) { windowLog.push_back("unload " + f.Name()); }
void HeadlessDesktop::formShown(Form& f, bool modal) {
  windowLog.push_back("show " + f.Name() + (modal ? " modal" : ""));
}
void HeadlessDesktop::formHidden(Form& f) { windowLog.push_back("hide " + f.Name()); }
void HeadlessDesktop::formActivated(Form& f) { windowLog.push_back("activate " + f.Name()); }

void HeadlessDesktop::setMousePointer(int p) {
  pointer = p;
  pointerHistory.push_back(p);
}

void HeadlessDesktop::advance(std::int64_t ms) {
  // A negative ms counts as 0. Each round fires the timers due at or before the target, setting
  // tick_ to their due time first so they read that time. From tick 100, advance(50) with a timer
  // due at 120 runs it at 120 and then rests at 150.
  const std::int64_t target = tick_ + std::max<std::int64_t>(0, ms);
  for (int guard = 0; guard < 1000000; ++guard) {
    const std::int64_t next = nextTimerDue();
    if (next < 0 || next > target) break;
    tick_ = std::max(tick_, next);
    runDueTimers();
    // Once the program has ended, no further timers run, but the clock still reaches the target.
    if (endCalled()) break;
  }
  tick_ = std::max(tick_, target);
}

// Shifts the start so the current tick reads as the given date; with tick_ at 43200000 (half a
// day) the start is the serial minus 0.5.
void HeadlessDesktop::setNow(vb::Date now) { startSerial_ = now.serial() - static_cast<double>(tick_) / 86400000.0; }

vb::Date HeadlessDesktop::now() {
  // Whole seconds, as the workstation clock reads.
  const double serial = startSerial_ + static_cast<double>(tick_) / 86400000.0;
  // Rounds down to whole seconds; the 1e-6 keeps an exact second that lands just below its value
  // from losing a second.
  const double seconds = std::floor(serial * 86400.0 + 1e-6);
  return vb::Date::fromSerial(seconds / 86400.0);
}

bool HeadlessDesktop::openDocument(std::string_view target, std::string_view verb) {
  // Every request is recorded, and the result is whatever openSucceeds holds.
  openedDocuments.push_back(OpenedDocument{std::string(target), std::string(verb)});
  return openSucceeds;
}

std::string HeadlessDesktop::currentFolder() {
  // An empty override falls back to the base desktop's answer.
  return currentFolderPath.empty() ? Desktop::currentFolder() : currentFolderPath;
}

std::string HeadlessDesktop::programFolder() {
  return programFolderPath.empty() ? Desktop::programFolder() : programFolderPath;
}

}  // namespace forms
