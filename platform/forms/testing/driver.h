#pragma once
// The test driver: a person at the headless desktop. A test creates one Driver (it installs the
// headless desktop and starts the program's state afresh), then uses the windows through it:
//
//     forms::testing::Driver d;
//     auto& w = forms::get<frm_login>();
//     w.Show();
//     d.type(w.txt_Usuario, "ADMIN");
//     d.answer(vbOK, "Contraseña Inválida...");
//     d.onModal<frm_pass_caduco>([&](frm_pass_caduco& p) { d.click(p.cmd_aceptar); });
//     d.type(w.txt_contraseña, "secret\n");
//     EXPECT_EQ(d.lastBox().title, "Velquor");
//
// A message or input box with no answer queued fails the test with the box's text, and so does a
// modal window shown with no script for it, or a script that leaves its window open. Answers and
// scripts never used fail the test when the driver goes. End inside an action stops the action;
// ended() then says so.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/forms/headless.h"
#include "platform/forms/user.h"

namespace forms::testing {

class Driver {
 public:
  Driver();
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  HeadlessDesktop& desktop() { return *desktop_; }

  // ---- Message and input boxes.
  // The answer to the next message box; with a prompt, the box must say exactly that.
  Driver& answer(int button);
  Driver& answer(int button, std::string prompt);
  Driver& input(std::string text);  // typed into the next input box
  Driver& cancelInput();            // the next input box is cancelled
  const std::vector<RecordedBox>& boxes() const { return desktop_->boxes(); }
  const std::vector<RecordedInput>& inputs() const { return desktop_->inputs(); }
  // The last box shown (fails the test when none was).
  const RecordedBox& lastBox() const;
  bool sawBox(std::string_view prompt) const;

  // ---- Modal windows: what the person does inside the window the next time it is shown
  // modally. The script runs inside the modal show; it must close the window.
  template <class T, class F>
  Driver& onModal(F&& script) {
    scripts_[typeid(T)].push_back(Script{[s = std::forward<F>(script)](Form& f) mutable { s(static_cast<T&>(f)); }, false});
    return *this;
  }
  // The same script for every modal showing of T.
  template <class T, class F>
  Driver& onEveryModal(F&& script) {
    scripts_[typeid(T)].push_back(Script{[s = std::forward<F>(script)](Form& f) mutable { s(static_cast<T&>(f)); }, true});
    return *this;
  }

  // ---- Waits: what the person does the next time the program waits for him
  // (forms::WaitForEvents, a preview open until he closes it), one action per wait, in order.
  // A wait with nothing queued passes with nothing done; a long run of them (the program would
  // wait for ever) fails the test and ends the program. Actions never used fail the test when
  // the driver goes.
  Driver& onWait(std::function<void()> action);
  // The waits the program made so far.
  int waits() const { return waits_; }

  // ---- What a person does. Each returns false when a person could not have done it.
  // Reaches the control as Tab does (an edit box's text is then selected; a control that has the
  // focus keeps its caret), then types: \n Enter, \t Tab, \b Backspace, \x1b Escape.
  bool type(Control& c, std::string_view text);
  bool retype(Control& c, std::string_view text); // selects all of it, then types
  bool clear(Control& c);                         // selects all of it and presses Delete
  bool paste(Control& c, std::string_view text);
  bool press(Form& f, int keyCode, int shift = 0);  // a key on the window's focused control
  bool press(Control& c, int keyCode, int shift = 0);  // focuses the control, then the key
  bool pressEnter(Form& f) { return press(f, vbKeyReturn); }
  bool pressEscape(Form& f) { return press(f, vbKeyEscape); }
  bool pressTab(Form& f, bool backwards = false) { return press(f, vbKeyTab, backwards ? vbShiftMask : 0); }
  bool accessKey(Form& f, char letter);
  bool focus(Control& c);  // as a click into it: the caret after the text
  bool click(Control& c);
  bool dblClick(Control& c);
  bool check(CheckBox& c, bool ticked = true);  // clicks when the box is not already so
  bool choose(ComboBox& c, std::string_view item);  // fails the test when there is no such item
  bool choose(ComboBox& c, int index);
  bool choose(ListBox& c, std::string_view item);
  bool choose(ListBox& c, int index, int shift = 0);
  bool choose(DataList& c, int row);
  bool choose(DataCombo& c, int row);
  bool selectTab(SSTab& t, int index);
  bool clickMenu(Menu& m);
  bool close(Form& f);  // the close box
  bool activate(Form& f);
  bool resize(Form& f, int width, int height);
  bool clickItem(ListView& lv, int index);
  bool dblClickItem(ListView& lv, int index);
  bool clickColumnHeader(ListView& lv, int index);
  bool clickButton(Toolbar& tb, std::string_view key);
  bool clickUpDown(UpDown& ud, bool up);
  bool pickDate(DTPicker& dtp, const vb::Variant& value);
  bool clickCell(Grid& g, int row, int col);
  bool dblClickCell(Grid& g, int row, int col);
  bool editCell(Grid& g, int row, int col, std::string_view text);
  bool toggleCell(Grid& g, int row, int col);
  bool deleteRows(Grid& g, const std::vector<int>& bookmarks);

  // Runs program code (Main, a menu command) as the desktop would: End inside it stops it.
  void run(const std::function<void()>& code);

  // ---- Clock.
  void advance(std::int64_t ms);
  void setNow(vb::Date now) { desktop_->setNow(now); }

  // ---- The process and the workstation.
  bool ended() const;          // End ran, or no window is loaded any more
  bool endCalled() const;      // End ran
  std::vector<Form*> openWindows() const { return Forms(); }
  Form* activeWindow() const { return activeForm(); }
  int mousePointer() const { return desktop_->pointer; }
  const std::vector<int>& pointerHistory() const { return desktop_->pointerHistory; }
  void setPrinters(std::vector<PrinterInfo> printers) { desktop_->printerList = std::move(printers); }
  const std::vector<OpenedDocument>& openedDocuments() const { return desktop_->openedDocuments; }
  void setCurrentFolder(std::string path) { desktop_->currentFolderPath = std::move(path); }
  void setProgramFolder(std::string path) { desktop_->programFolderPath = std::move(path); }

 private:
  struct Script {
    std::function<void(Form&)> run;
    bool always;
  };
  bool act(const std::function<bool()>& action);
  void runModal(Form& f);
  void fail(const std::string& message) const;
  bool selectAll(Control& c);

  HeadlessDesktop* desktop_ = nullptr;
  std::unique_ptr<Desktop> previous_;
  void runWait();

  std::map<std::type_index, std::vector<Script>> scripts_;
  std::deque<std::function<void()>> waitActions_;
  int waits_ = 0;
  int idleWaits_ = 0;
  int depth_ = 0;
};

}  // namespace forms::testing
