#pragma once
// The test driver: a person at the headless desktop. A test creates one Driver (it installs the
// headless desktop and starts the program's state afresh), then uses the windows through it:
//
//     forms::testing::Driver d;
//     auto& w = forms::get<frm_login>();
//     w.Show();
//     d.type(w.txt_Usuario, "ADMIN");
//     d.expectBox("Contraseña Inválida...", vbExclamation);
//     d.onModal<frm_pass_caduco>([&](frm_pass_caduco& p) { d.click(p.cmd_aceptar); });
//     d.type(w.txt_contraseña, "secret\n");
//     d.cannotClick(w.cmd_entrar);  // disabled: the person cannot press it
//
// A message or input box with no answer queued fails the test with the box's text, and so does a
// modal window shown with no script for it, or a script that leaves its window open. Answers and
// scripts never used fail the test when the driver goes. End inside an action stops the action;
// ended() then says so.
//
// An action a person could not do fails the test and is not done: typing into, clicking or
// focusing a control that is disabled or hidden (itself, through its frame, panel, picture box
// or tab page, or through its window: not loaded, not shown, disabled, under a modal window, the
// program ended), typing or pasting into a locked box, choosing in a locked list, an item, tab,
// menu, toolbar button, date or cell that is not there or not available. A test that means to
// show such a refusal says so with the cannot… form of the action, which fails unless the action
// is refused and nothing changes (no property of any window, no box, no window shown or closed).
// The program's own refusals (a Validate that keeps the focus, a grid that keeps its row) are
// not impossible actions: the action then returns false.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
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
  using Where = std::source_location;
  Driver();
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  HeadlessDesktop& desktop() { return *desktop_; }

  // ---- Message and input boxes.
  // The answer to the next message box; with a prompt, the box must say exactly that.
  Driver& answer(int button);
  Driver& answer(int button, std::string prompt);
  // The next message box says exactly `prompt`, shows `icon` (vbExclamation...; 0 for none) and
  // carries the program's title (zen::testing::kTituloMensajes); `button` answers it, 0 its
  // default button.
  Driver& expectBox(std::string prompt, int icon, int button = 0);
  Driver& input(std::string text);  // typed into the next input box
  Driver& cancelInput();            // the next input box is cancelled
  // The next Open dialog: the person chooses the file at `path` (its full path), or cancels it.
  // An Open dialog with nothing queued fails the test, and so does a choice no dialog used.
  Driver& chooseFile(std::string path);
  Driver& cancelFile();
  const std::vector<RecordedFileDialog>& fileDialogs() const { return desktop_->fileDialogs(); }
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

  // ---- What a person does. An action a person could not do fails the test (at the caller's
  // line, `where`) and returns false; false also when the program refused it (see above).
  // Reaches the control as Tab does (an edit box's text is then selected; a control that has the
  // focus keeps its caret), then types: \n Enter, \t Tab, \b Backspace, \x1b Escape.
  bool type(Control& c, std::string_view text, Where where = Where::current());
  bool retype(Control& c, std::string_view text, Where where = Where::current());  // selects all, then types
  bool clear(Control& c, Where where = Where::current());  // selects all of it and presses Delete
  bool paste(Control& c, std::string_view text, Where where = Where::current());
  // A key on the window's focused control.
  bool press(Form& f, int keyCode, int shift = 0, Where where = Where::current());
  // Focuses the control, then the key.
  bool press(Control& c, int keyCode, int shift = 0, Where where = Where::current());
  bool pressEnter(Form& f, Where where = Where::current()) { return press(f, vbKeyReturn, 0, where); }
  bool pressEscape(Form& f, Where where = Where::current()) { return press(f, vbKeyEscape, 0, where); }
  bool pressTab(Form& f, bool backwards = false, Where where = Where::current()) {
    return press(f, vbKeyTab, backwards ? vbShiftMask : 0, where);
  }
  bool accessKey(Form& f, char letter, Where where = Where::current());
  bool focus(Control& c, Where where = Where::current());  // as a click into it: the caret after the text
  bool click(Control& c, Where where = Where::current());
  bool dblClick(Control& c, Where where = Where::current());
  bool check(CheckBox& c, bool ticked = true, Where where = Where::current());  // clicks when not already so
  bool openList(ComboBox& c, Where where = Where::current());  // its arrow: DropDown, no choice
  bool choose(ComboBox& c, std::string_view item, Where where = Where::current());
  bool choose(ComboBox& c, int index, Where where = Where::current());
  bool choose(ListBox& c, std::string_view item, Where where = Where::current());
  bool choose(ListBox& c, int index, int shift = 0, Where where = Where::current());
  bool choose(DataList& c, int row, Where where = Where::current());
  bool choose(DataCombo& c, int row, Where where = Where::current());
  bool selectTab(SSTab& t, int index, Where where = Where::current());
  bool clickMenu(Menu& m, Where where = Where::current());
  bool close(Form& f, Where where = Where::current());  // the close box
  bool activate(Form& f, Where where = Where::current());
  bool resize(Form& f, int width, int height, Where where = Where::current());
  bool clickItem(ListView& lv, int index, Where where = Where::current());
  bool dblClickItem(ListView& lv, int index, Where where = Where::current());
  bool clickColumnHeader(ListView& lv, int index, Where where = Where::current());
  bool clickButton(Toolbar& tb, std::string_view key, Where where = Where::current());
  bool clickUpDown(UpDown& ud, bool up, Where where = Where::current());
  bool pickDate(DTPicker& dtp, const vb::Variant& value, Where where = Where::current());
  bool clickCell(Grid& g, int row, int col, Where where = Where::current());
  bool dblClickCell(Grid& g, int row, int col, Where where = Where::current());
  bool editCell(Grid& g, int row, int col, std::string_view text, Where where = Where::current());
  bool toggleCell(Grid& g, int row, int col, Where where = Where::current());
  bool deleteRows(Grid& g, const std::vector<int>& bookmarks, Where where = Where::current());

  // ---- What a person cannot do: each tries the action and fails the test unless a person could
  // not do it and trying changed nothing; true when so. A locked box or grid column still takes
  // the focus as a person's click gives it (that part is not watched); its keys change nothing.
  bool cannotType(Control& c, std::string_view text, Where where = Where::current());
  bool cannotPaste(Control& c, std::string_view text, Where where = Where::current());
  bool cannotClick(Control& c, Where where = Where::current());
  bool cannotFocus(Control& c, Where where = Where::current());
  bool cannotCheck(CheckBox& c, bool ticked = true, Where where = Where::current());
  bool cannotChoose(ComboBox& c, std::string_view item, Where where = Where::current());
  bool cannotChoose(ComboBox& c, int index, Where where = Where::current());
  bool cannotChoose(ListBox& c, std::string_view item, Where where = Where::current());
  bool cannotChoose(ListBox& c, int index, Where where = Where::current());
  bool cannotSelectTab(SSTab& t, int index, Where where = Where::current());
  bool cannotClickMenu(Menu& m, Where where = Where::current());
  bool cannotClose(Form& f, Where where = Where::current());
  bool cannotClickButton(Toolbar& tb, std::string_view key, Where where = Where::current());
  bool cannotPickDate(DTPicker& dtp, const vb::Variant& value, Where where = Where::current());
  bool cannotEditCell(Grid& g, int row, int col, std::string_view text, Where where = Where::current());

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
  class Watch;
  void reachFirst(Control& c);
  bool act(const std::function<bool()>& action);
  // Fails the test when `obstacle` says why a person could not `what`; true when he could.
  bool possible(const std::string& what, const std::string& obstacle, const Where& where) const;
  // The cannot… forms: fails unless `obstacle` names one, then runs `attempt` and fails when it
  // changed anything.
  bool refused(const std::string& what, const std::string& obstacle, const std::function<void()>& attempt,
               const Where& where);
  void runModal(Form& f);
  void fail(const std::string& message) const;
  void fail(const std::string& message, const Where& where) const;
  // The choices shared by the combo and list boxes: by the item's text, by its index.
  template <class L>
  bool chooseText(L& c, std::string_view item, const char* kindName, const Where& where);
  template <class L>
  bool cannotChooseText(L& c, std::string_view item, const Where& where);
  template <class L>
  bool cannotChooseAt(L& c, int index, const Where& where);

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
