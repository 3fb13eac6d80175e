/*
 * Plays a person using the windows against a headless desktop, reporting through gtest. Every
 * action first works out an obstacle: a sentence giving why a person could not do it now, or empty
 * when he could. The plain forms pass it to possible, which fails the test when a reason exists.
 * The cannot… forms pass it to refused, which requires a reason and uses Watch to check that
 * trying anyway changed nothing. Actions run inside act, which stops End's unwinding at the
 * outermost action. The constructor installs the desktop with hooks for problems, modal windows
 * and waits. The destructor fails the test for answers, scripts or wait actions that were queued
 * and never used, then restores the previous desktop.
 */
#include "platform/forms/testing/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "platform/forms/internal.h"
#include "platform/forms/runtime.h"
#include "tests/support/titulo_mensajes.h"

namespace forms::testing {

namespace {

// Names a control as Window.control, the form that appears in failure messages.
std::string nameOf(const Control& c) { return c.Parent().Name() + "." + c.qualifiedName(); }

// Why a person could not use the window now; empty when he could.
std::string windowObstacle(const Form& f) {
  // The order of the checks sets which reason is reported when several hold: an ended program is
  // named before an unloaded window, and so on down to a modal window in front.
  if (endCalled()) return "the program has ended";
  if (!f.isLoaded()) return "the window " + f.Name() + " is not loaded";
  if (!f.isShown()) return "the window " + f.Name() + " is not shown";
  if (!f.Enabled()) return "the window " + f.Name() + " is disabled";
  if (!f.acceptsInput()) return "a modal window is in front of " + f.Name();
  return {};
}

// Why a person could not reach the control (see, click) now; empty when he could.
std::string reachObstacle(const Control& c) {
  // The window is checked first, then the control itself, then each container upward. inner is the
  // child directly inside k, so when k is a tab control it is that child's page that gets checked.
  // For a text box in a frame on page 2 of an SSTab, the check reads the frame's page 2.
  if (std::string w = windowObstacle(c.Parent()); !w.empty()) return w;
  if (!c.Visible()) return "it is hidden";
  if (!c.Enabled()) return "it is disabled";
  const Control* inner = &c;
  for (const Control* k = c.Container(); k; inner = k, k = k->Container()) {
    if (!k->Visible()) return "its container " + k->qualifiedName() + " is hidden";
    if (!k->Enabled()) return "its container " + k->qualifiedName() + " is disabled";
    if (k->kind() == Kind::SSTab && inner->page() >= 0) {
      const auto& tab = static_cast<const SSTab&>(*k);
      const std::string page = "its tab page " + std::to_string(inner->page()) + " of " + k->qualifiedName();
      if (!tab.tabVisibleAt(inner->page())) return page + " is hidden";
      if (tab.currentTab() != inner->page()) return page + " is not in front";
      if (!tab.tabEnabledAt(inner->page())) return page + " is disabled";
    }
  }
  // This catches whatever keeps the control unreachable that the walk above did not name.
  if (!c.effectivelyEnabled() || !c.effectivelyVisible()) return "it cannot be reached";
  return {};
}

std::string focusObstacle(const Control& c) {
  if (std::string r = reachObstacle(c); !r.empty()) return r;
  if (!c.focusable()) return "it takes no focus";
  return {};
}

// Whether keys typed into the control are refused as edits (Locked, ReadOnly).
bool refusesEdits(const Control& c) {
  // Kinds not listed here never refuse keys.
  switch (c.kind()) {
    case Kind::TextBox: return static_cast<const TextBox&>(c).Locked();
    case Kind::MaskEdBox: return static_cast<const MaskEdBox&>(c).Locked();
    case Kind::ComboBox: return static_cast<const ComboBox&>(c).Locked();
    case Kind::ListBox: return static_cast<const ListBox&>(c).Locked();
    case Kind::NumberBox: return static_cast<const NumberBox&>(c).ReadOnly();
    case Kind::DateBox: return static_cast<const DateBox&>(c).ReadOnly();
    case Kind::TimeBox: return static_cast<const TimeBox&>(c).ReadOnly();
    case Kind::DataList: return static_cast<const DataList&>(c).Locked();
    case Kind::DataCombo: return static_cast<const DataCombo&>(c).Locked();
    default: return false;
  }
}

// Whether the text holds a character that edits (anything but Enter, Tab and Escape).
bool edits(std::string_view text) {
  // Empty text, or text made only of Enter, Tab and Escape, counts as no edit, so such keys may be
  // typed into a locked box.
  for (char ch : text)
    if (ch != '\n' && ch != '\r' && ch != '\t' && ch != '\x1b') return true;
  return false;
}

// Unlike editObstacle, a lock only stops typing when the text would edit something.
std::string typeObstacle(const Control& c, std::string_view text) {
  if (std::string f = focusObstacle(c); !f.empty()) return f;
  if (edits(text) && refusesEdits(c)) return "it is locked";
  return {};
}

std::string editObstacle(const Control& c) {
  if (std::string f = focusObstacle(c); !f.empty()) return f;
  if (refusesEdits(c)) return "it is locked";
  return {};
}

// Only text, combo and mask boxes take pasted text, and they must not be locked.
std::string pasteObstacle(const Control& c) {
  if (std::string f = editObstacle(c); !f.empty()) return f;
  if (c.kind() != Kind::TextBox && c.kind() != Kind::ComboBox && c.kind() != Kind::MaskEdBox)
    return "it takes no pasted text";
  return {};
}

// How many items (rows) a person chooses among in a list.
int itemCount(const ComboBox& c) { return c.ListCount(); }
// The overload is chosen by the static type inside chooseObstacle, so list and combo boxes count
// items while data lists and data combos count rows.
int itemCount(const ListBox& c) { return c.ListCount(); }
int itemCount(const DataList& c) { return c.rowCount(); }
int itemCount(const DataCombo& c) { return c.rowCount(); }

// The index counts from 0, and a locked list refuses the choice. With 3 items, index 3 gives "it
// has no item 3 (3 items)".
template <class L>
std::string chooseObstacle(const L& c, int index) {
  if (std::string r = editObstacle(c); !r.empty()) return r;
  const int count = itemCount(c);
  if (index < 0 || index >= count)
    return "it has no item " + std::to_string(index) + " (" + std::to_string(count) + " items)";
  return {};
}

// Calls `select` with the control as its own kind when it is an edit box (text, combo, mask,
// number, date or time box); false when it is none.
template <class F>
bool asEditBox(Control& c, F&& select) {
  // The cast follows kind(), so select sees each box's own SelStart, SelLength and Text.
  switch (c.kind()) {
    case Kind::TextBox: select(static_cast<TextBox&>(c)); return true;
    case Kind::ComboBox: select(static_cast<ComboBox&>(c)); return true;
    case Kind::MaskEdBox: select(static_cast<MaskEdBox&>(c)); return true;
    case Kind::NumberBox: select(static_cast<NumberBox&>(c)); return true;
    case Kind::DateBox: select(static_cast<DateBox&>(c)); return true;
    case Kind::TimeBox: select(static_cast<TimeBox&>(c)); return true;
    default: return false;
  }
}

// Selects the whole text of an edit box, as a person's Ctrl+A or drag over it does.
void selectAll(Control& c) {
  // The length is measured by detail::utf8Length of the text, not by its byte size.
  asEditBox(c, [](auto& box) {
    box.SelStart(0);
    box.SelLength(static_cast<int>(detail::utf8Length(box.Text())));
  });
}

// A hidden tab is reported before a disabled one.
std::string tabObstacle(const SSTab& t, int index) {
  if (std::string r = reachObstacle(t); !r.empty()) return r;
  if (index < 0 || index >= t.tabCount()) return "it has no tab " + std::to_string(index);
  if (!t.tabVisibleAt(index)) return "its tab " + std::to_string(index) + " is hidden";
  if (!t.tabEnabledAt(index)) return "its tab " + std::to_string(index) + " is disabled";
  return {};
}

// When the menu's window is an MDI parent and the active window is one of its MDI children that
// accepts input, the parent's own obstacles are ignored, because the parent's menu is used through
// the child. The walk then names the first hidden or disabled menu, starting with the item itself.
std::string menuObstacle(Menu& m) {
  Form& f = m.Parent();
  const bool throughChild = f.isMDIForm() && activeForm() && activeForm()->isMDIChild() && activeForm()->acceptsInput();
  if (std::string w = windowObstacle(f); !w.empty() && !throughChild) return w;
  if (m.isSeparator()) return "it is a separator";
  for (const Menu* p = &m; p; p = p->parentMenu()) {
    const std::string who = p == &m ? "it" : "its menu " + p->Name();
    if (!p->Visible()) return who + " is hidden";
    if (!p->Enabled()) return who + " is disabled";
  }
  if (!m.available()) return "it cannot be reached";
  return {};
}

std::string closeObstacle(const Form& f) {
  if (std::string w = windowObstacle(f); !w.empty()) return w;
  if (!f.ControlBox()) return "it has no close box";
  return {};
}

// Returns the first button whose Key matches, or nullptr when none does.
const ToolbarButton* toolbarButton(const Toolbar& tb, std::string_view key) {
  for (const auto& b : tb.buttons())
    if (b.Key() == key) return &b;
  return nullptr;
}

std::string toolbarObstacle(const Toolbar& tb, std::string_view key) {
  if (std::string r = reachObstacle(tb); !r.empty()) return r;
  const ToolbarButton* b = toolbarButton(tb, key);
  const std::string which = "its button \"" + std::string(key) + "\"";
  if (!b) return "it has no button \"" + std::string(key) + "\"";
  if (!b->Visible()) return which + " is hidden";
  if (!b->Enabled()) return which + " is disabled";
  if (b->Style() == tbrSeparator) return which + " is a separator";
  return {};
}

// A Null or Empty value means clearing the date, which only a picker with a check box offers.
// Otherwise the date must lie within MinDate..MaxDate, both ends included.
std::string dateObstacle(const DTPicker& dtp, const vb::Variant& value) {
  if (std::string r = reachObstacle(dtp); !r.empty()) return r;
  if (value.isNull() || value.isEmpty()) {
    if (!dtp.CheckBox()) return "it has no check box to clear";
    return {};
  }
  const vb::Date d = value.toDate();
  if (d < dtp.MinDate() || d > dtp.MaxDate()) return "its calendar does not offer " + value.toString();
  return {};
}

// AllowAddNew counts the extra new-row line. With 5 rows and AllowAddNew, rows 0 to 5 are valid;
// without it, only 0 to 4.
std::string cellObstacle(const Grid& g, int row, int col) {
  if (std::string r = reachObstacle(g); !r.empty()) return r;
  const int rows = g.rowCount() + (g.AllowAddNew() ? 1 : 0);
  if (row < 0 || row >= rows) return "it has no row " + std::to_string(row);
  if (col < 0 || col >= static_cast<int>(g.columns().size())) return "it has no column " + std::to_string(col);
  if (!g.columns()[static_cast<std::size_t>(col)].visible) return "its column " + std::to_string(col) + " is hidden";
  return {};
}

std::string cellEditObstacle(const Grid& g, int row, int col) {
  if (std::string r = cellObstacle(g, row, col); !r.empty()) return r;
  if (!g.AllowUpdate()) return "it does not allow changes";
  if (g.columns()[static_cast<std::size_t>(col)].locked) return "its column " + std::to_string(col) + " is locked";
  return {};
}

// List view items count from 1, unlike the 0-based index of list and combo boxes.
std::string listItemObstacle(const ListView& lv, int index) {
  if (std::string r = reachObstacle(lv); !r.empty()) return r;
  if (index < 1 || index > static_cast<int>(lv.items().size())) return "it has no item " + std::to_string(index);
  return {};
}

}  // namespace

// Everything a cannot… action could change, seen from before it to after it.
class Driver::Watch : public FormObserver {
 public:
  // At construction, Watch records how long each desktop log is and the End flag, and observes
  // every window instance existing at that moment.
  explicit Watch(HeadlessDesktop& d)
      : desktop_(d),
        boxes_(d.boxes().size()),
        inputs_(d.inputs().size()),
        files_(d.fileDialogs().size()),
        windowLog_(d.windowLog.size()),
        documents_(d.openedDocuments.size()),
        ended_(forms::endCalled()) {
    for (auto& [type, form] : detail::Runtime::get().instances) {
      form->addObserver(this);
      forms_.push_back(form.get());
    }
  }
  // Only windows that were observed and still exist are detached; a window unloaded in the
  // meantime is not in the instance map any more.
  ~Watch() override {
    for (auto& [type, form] : detail::Runtime::get().instances)
      if (std::find(forms_.begin(), forms_.end(), form.get()) != forms_.end()) form->removeObserver(this);
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  // Any notice from an observed window or control counts as a change made by the attempt.
  void formChanged(Form& form, Prop) override { note("the window " + form.Name() + " changed"); }
  void controlChanged(Control& control, Prop) override { note(nameOf(control) + " changed"); }
  void controlRemoved(Control& control) override { note(nameOf(control) + " was unloaded"); }

  // What changed, empty when nothing did.
  std::string changes() {
    // Comparing sizes only shows that something was added; the message quotes the newest entry.
    if (desktop_.boxes().size() != boxes_) note("a message box was shown: \"" + desktop_.boxes().back().prompt + "\"");
    if (desktop_.inputs().size() != inputs_) note("an input box was shown");
    if (desktop_.fileDialogs().size() != files_) note("an Open dialog was shown");
    if (desktop_.windowLog.size() != windowLog_) note("a window was " + desktop_.windowLog.back());
    if (desktop_.openedDocuments.size() != documents_) note("a document was opened");
    if (forms::endCalled() != ended_) note("the program ended");
    return what_;
  }

 private:
  // Only the first change is kept, so the failure names what happened first.
  void note(const std::string& what) {
    if (what_.empty()) what_ = what;
  }
  HeadlessDesktop& desktop_;
  std::size_t boxes_, inputs_, files_, windowLog_, documents_;
  bool ended_;
  std::vector<Form*> forms_;
  std::string what_;
};

// The runtime is reset before the desktop is installed, so a test never sees windows or timers
// left by an earlier one. desktop_ is taken before ownership moves, and previous_ keeps the
// desktop to restore.
Driver::Driver() {
  detail::resetRuntime();
  auto headless = std::make_unique<HeadlessDesktop>();
  desktop_ = headless.get();
  desktop_->onProblem = [this](const std::string& text) { fail(text); };
  desktop_->onModal = [this](Form& f) { runModal(f); };
  desktop_->onWait = [this] { runWait(); };
  previous_ = installDesktop(std::move(headless));
}

Driver::~Driver() {
  if (desktop_->pendingAnswers() > 0) {
    fail(std::to_string(desktop_->pendingAnswers()) + " message box answer(s) were queued but no box asked for them");
  }
  if (desktop_->pendingInputs() > 0) {
    fail(std::to_string(desktop_->pendingInputs()) + " input box answer(s) were queued but no box asked for them");
  }
  if (desktop_->pendingFiles() > 0) {
    fail(std::to_string(desktop_->pendingFiles()) + " Open dialog answer(s) were queued but no dialog asked for them");
  }
  for (const auto& [type, scripts] : scripts_) {
    for (const auto& s : scripts) {
      // Scripts marked always may run any number of times, including never, so only one-shot
      // scripts that never ran are reported.
      if (!s.always) fail(std::string("a modal script for ") + type.name() + " never ran: the window was not shown modally");
    }
  }
  if (!waitActions_.empty()) {
    fail(std::to_string(waitActions_.size()) + " action(s) were queued for waits the program never made");
  }
  // The hooks capture this, so they are cleared before the driver goes away.
  desktop_->onProblem = nullptr;
  desktop_->onModal = nullptr;
  desktop_->onWait = nullptr;
  detail::resetRuntime();
  installDesktop(std::move(previous_));
}

// ADD_FAILURE is non-fatal, so the test goes on after a driver failure.
void Driver::fail(const std::string& message) const { ADD_FAILURE() << "[forms driver] " << message; }

// The failure is reported at where, the caller's source location, not at this file.
void Driver::fail(const std::string& message, const Where& where) const {
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "[forms driver] " << message;
}

bool Driver::possible(const std::string& what, const std::string& obstacle, const Where& where) const {
  if (obstacle.empty()) return true;
  fail("a person cannot " + what + ": " + obstacle + " (a test that means it uses the cannot… form)", where);
  return false;
}

// The focus is settled before Watch is built, so changes that settling makes are not blamed on the
// attempt.
bool Driver::refused(const std::string& what, const std::string& obstacle, const std::function<void()>& attempt,
                     const Where& where) {
  if (obstacle.empty()) {
    fail("expected that a person cannot " + what + ", but he can", where);
    return false;
  }
  // What the test's own code left for the runtime to settle (a focused box it disabled hands the
  // focus on) is not the attempt's doing.
  detail::Input::settleFocus();
  Watch watch(*desktop_);
  attempt();
  if (std::string changed = watch.changes(); !changed.empty()) {
    fail("a person cannot " + what + " (" + obstacle + "), yet trying changed something: " + changed, where);
    return false;
  }
  return true;
}

// Before a cannot… form tries what is refused in a control a person can reach (a locked box, a
// date its calendar does not offer, an item that is not there), his click gives it the focus.
void Driver::reachFirst(Control& c) {
  // The focus is given only when the control can be reached, takes focus and does not have it yet,
  // and this happens before the watch starts.
  if (reachObstacle(c).empty() && c.focusable() && !c.hasFocus()) act([&] { return user::focus(c); });
}

Driver& Driver::answer(int button) {
  desktop_->queueAnswer(button);
  return *this;
}

Driver& Driver::answer(int button, std::string prompt) {
  desktop_->queueAnswer(button, std::move(prompt));
  return *this;
}

// Queues the button together with the prompt and icon the box is expected to show, with
// kTituloMensajes as the title.
Driver& Driver::expectBox(std::string prompt, int icon, int button) {
  desktop_->queueAnswer(button, std::move(prompt), icon, std::string(zen::testing::kTituloMensajes));
  return *this;
}

Driver& Driver::input(std::string text) {
  desktop_->queueInput(std::move(text));
  return *this;
}

Driver& Driver::chooseFile(std::string path) {
  desktop_->queueFile(std::move(path));
  return *this;
}

Driver& Driver::cancelFile() {
  desktop_->queueFile(std::nullopt);
  return *this;
}

Driver& Driver::cancelInput() {
  desktop_->queueInput(std::nullopt);
  return *this;
}

// When no box was shown, the test fails and a static empty RecordedBox is returned, so the caller
// can still read its fields.
const RecordedBox& Driver::lastBox() const {
  static const RecordedBox none;
  if (desktop_->boxes().empty()) {
    fail("no message box was shown");
    return none;
  }
  return desktop_->boxes().back();
}

bool Driver::sawBox(std::string_view prompt) const {
  for (const auto& b : desktop_->boxes()) {
    if (b.prompt == prompt) return true;
  }
  return false;
}

// Scripts are kept per window type and used in the order they were queued; a one-shot script is
// removed before it runs, and an always script stays. A window that is left shown, whether because
// there is no script or because the script leaves it open, is hidden after the failure so that the
// modal call can return.
void Driver::runModal(Form& f) {
  auto it = scripts_.find(f.type());
  if (it == scripts_.end() || it->second.empty()) {
    fail("the window " + f.Name() + " was shown modally with no script for it (use onModal)");
    f.Hide();
    return;
  }
  Script script = it->second.front();
  if (!script.always) it->second.erase(it->second.begin());
  script.run(f);
  if (!endCalled() && f.isLoaded() && f.isShown()) {
    fail("the modal script for " + f.Name() + " left the window open");
    f.Hide();
  }
}

Driver& Driver::onWait(std::function<void()> action) {
  waitActions_.push_back(std::move(action));
  return *this;
}

// waits_ counts every wait. With no action queued, idleWaits_ grows and the wait simply returns;
// the 1000th idle wait in a row fails the test and calls End. With an action queued, the idle
// count resets and exactly one action runs per wait.
void Driver::runWait() {
  // Waits in a row with nothing for the person to do before the program counts as stuck.
  constexpr int kIdleWaitsAllowed = 1000;
  ++waits_;
  if (waitActions_.empty()) {
    if (++idleWaits_ < kIdleWaitsAllowed) return;
    fail("the program keeps waiting for the person with nothing left for him to do (use onWait)");
    End();
  }
  idleWaits_ = 0;
  auto action = std::move(waitActions_.front());
  waitActions_.pop_front();
  action();
}

// End unwinds to the outermost action (an action may run inside a modal script of another).
bool Driver::act(const std::function<bool()>& action) {
  if (endCalled()) return false;
  struct Depth {
    int& d;
    explicit Depth(int& x) : d(++x) {}
    ~Depth() { --d; }
  } depth(depth_);
  try {
    return action();
  } catch (const EndOfProcess&) {
    if (depth_ > 1) throw;
    return true;
  }
}

// Runs test code as an action after detail::beginEvent, so an End inside it is absorbed like a
// person's action.
void Driver::run(const std::function<void()>& code) {
  detail::beginEvent();
  act([&] {
    code();
    return true;
  });
}

bool Driver::type(Control& c, std::string_view text, Where where) {
  if (!possible("type into " + nameOf(c), typeObstacle(c, text), where)) return false;
  return act([&] { return user::type(c, text); });
}

// A focus that fails is still accepted when the box already has the focus. The whole text is then
// selected, so the typed keys replace it.
bool Driver::retype(Control& c, std::string_view text, Where where) {
  if (!possible("retype " + nameOf(c), editObstacle(c), where)) return false;
  return act([&] {
    if (!user::focus(c) && !c.hasFocus()) return false;
    selectAll(c);
    return user::typeKeys(c.Parent(), text);
  });
}

// Selects the whole text and presses Delete, the way a person empties a box.
bool Driver::clear(Control& c, Where where) {
  if (!possible("clear " + nameOf(c), editObstacle(c), where)) return false;
  return act([&] {
    if (!user::focus(c) && !c.hasFocus()) return false;
    selectAll(c);
    return user::key(c.Parent(), vbKeyDelete);
  });
}

bool Driver::paste(Control& c, std::string_view text, Where where) {
  if (!possible("paste into " + nameOf(c), pasteObstacle(c), where)) return false;
  return act([&] { return user::paste(c, text); });
}

// Keys sent to a window only need a usable window, not a focused control.
bool Driver::press(Form& f, int keyCode, int shift, Where where) {
  if (!possible("press a key on " + f.Name(), windowObstacle(f), where)) return false;
  return act([&] { return user::key(f, keyCode, shift); });
}

// The control gets the focus first when it lacks it, so the key goes to it through its window.
bool Driver::press(Control& c, int keyCode, int shift, Where where) {
  if (!possible("press a key on " + nameOf(c), focusObstacle(c), where)) return false;
  return act([&] {
    if (!c.hasFocus() && !user::focus(c)) return false;
    return user::key(c.Parent(), keyCode, shift);
  });
}

bool Driver::accessKey(Form& f, char letter, Where where) {
  if (!possible(std::string("press Alt+") + letter + " on " + f.Name(), windowObstacle(f), where)) return false;
  return act([&] { return user::accessKey(f, letter); });
}

bool Driver::focus(Control& c, Where where) {
  if (!possible("focus " + nameOf(c), focusObstacle(c), where)) return false;
  return act([&] { return user::focus(c); });
}
bool Driver::click(Control& c, Where where) {
  if (!possible("click " + nameOf(c), reachObstacle(c), where)) return false;
  return act([&] { return user::click(c); });
}
bool Driver::dblClick(Control& c, Where where) {
  if (!possible("double-click " + nameOf(c), reachObstacle(c), where)) return false;
  return act([&] { return user::dblClick(c); });
}

// A box already in the requested state counts as done without a click. Otherwise one click changes
// it.
bool Driver::check(CheckBox& c, bool ticked, Where where) {
  if (!possible(std::string(ticked ? "tick " : "untick ") + nameOf(c), reachObstacle(c), where)) return false;
  return act([&] {
    if (c.Value() == (ticked ? vbChecked : vbUnchecked)) return true;
    return user::click(c);
  });
}

// Combo and list boxes: the item with that text.
template <class L>
bool Driver::chooseText(L& c, std::string_view item, const char* kindName, const Where& where) {
  // The item is looked up by its text with find, which ignores case. A text that is missing fails
  // the test directly instead of going through possible.
  if (!possible("choose \"" + std::string(item) + "\" in " + nameOf(c), editObstacle(c), where)) return false;
  const int i = c.find(item);
  if (i < 0) {
    fail(std::string(kindName) + " " + nameOf(c) + " has no item \"" + std::string(item) + "\"", where);
    return false;
  }
  return act([&] { return user::choose(c, i); });
}

bool Driver::choose(ComboBox& c, std::string_view item, Where where) {
  return chooseText(c, item, "the combo box", where);
}
bool Driver::choose(ListBox& c, std::string_view item, Where where) {
  return chooseText(c, item, "the list box", where);
}
bool Driver::openList(ComboBox& c, Where where) {
  if (!possible("open the list of " + nameOf(c), editObstacle(c), where)) return false;
  return act([&] { return user::openList(c); });
}
// The index counts from 0.
bool Driver::choose(ComboBox& c, int index, Where where) {
  if (!possible("choose item " + std::to_string(index) + " in " + nameOf(c), chooseObstacle(c, index), where)) return false;
  return act([&] { return user::choose(c, index); });
}
bool Driver::choose(ListBox& c, int index, int shift, Where where) {
  if (!possible("choose item " + std::to_string(index) + " in " + nameOf(c), chooseObstacle(c, index), where)) return false;
  return act([&] { return user::choose(c, index, shift); });
}
bool Driver::choose(DataList& c, int row, Where where) {
  if (!possible("choose row " + std::to_string(row) + " in " + nameOf(c), chooseObstacle(c, row), where)) return false;
  return act([&] { return user::choose(c, row); });
}
bool Driver::choose(DataCombo& c, int row, Where where) {
  if (!possible("choose row " + std::to_string(row) + " in " + nameOf(c), chooseObstacle(c, row), where)) return false;
  return act([&] { return user::choose(c, row); });
}
bool Driver::selectTab(SSTab& t, int index, Where where) {
  if (!possible("select tab " + std::to_string(index) + " of " + nameOf(t), tabObstacle(t, index), where)) return false;
  return act([&] { return user::selectTab(t, index); });
}
bool Driver::clickMenu(Menu& m, Where where) {
  if (!possible("click the menu " + nameOf(m), menuObstacle(m), where)) return false;
  return act([&] { return user::clickMenu(m); });
}
bool Driver::close(Form& f, Where where) {
  if (!possible("close " + f.Name(), closeObstacle(f), where)) return false;
  return act([&] { return user::closeBox(f); });
}
bool Driver::activate(Form& f, Where where) {
  if (!possible("activate " + f.Name(), windowObstacle(f), where)) return false;
  return act([&] { return user::activate(f); });
}
bool Driver::resize(Form& f, int width, int height, Where where) {
  if (!possible("resize " + f.Name(), windowObstacle(f), where)) return false;
  return act([&] { return user::resize(f, width, height); });
}
bool Driver::clickItem(ListView& lv, int index, Where where) {
  if (!possible("click item " + std::to_string(index) + " of " + nameOf(lv), listItemObstacle(lv, index), where)) return false;
  return act([&] { return user::clickListItem(lv, index); });
}
bool Driver::dblClickItem(ListView& lv, int index, Where where) {
  if (!possible("double-click item " + std::to_string(index) + " of " + nameOf(lv), listItemObstacle(lv, index), where))
    return false;
  return act([&] { return user::dblClickListItem(lv, index); });
}
// Column headers count from 1. The range is checked here only when the view itself can be reached,
// so the first obstacle found is the one reported.
bool Driver::clickColumnHeader(ListView& lv, int index, Where where) {
  std::string obstacle = reachObstacle(lv);
  if (obstacle.empty() && (index < 1 || index > static_cast<int>(lv.headers().size())))
    obstacle = "it has no column " + std::to_string(index);
  if (!possible("click column " + std::to_string(index) + " of " + nameOf(lv), obstacle, where)) return false;
  return act([&] { return user::clickColumnHeader(lv, index); });
}

bool Driver::clickButton(Toolbar& tb, std::string_view key, Where where) {
  if (!possible("click the button \"" + std::string(key) + "\" of " + nameOf(tb), toolbarObstacle(tb, key), where))
    return false;
  // possible has already confirmed that the button exists, so the pointer is not null. The
  // const_cast is needed because toolbarButton returns a const pointer.
  return act([&] { return user::clickToolbarButton(tb, const_cast<ToolbarButton&>(*toolbarButton(tb, key))); });
}

bool Driver::clickUpDown(UpDown& ud, bool up, Where where) {
  if (!possible("click an arrow of " + nameOf(ud), reachObstacle(ud), where)) return false;
  return act([&] { return user::clickUpDown(ud, up); });
}
bool Driver::pickDate(DTPicker& dtp, const vb::Variant& value, Where where) {
  if (!possible("pick a date in " + nameOf(dtp), dateObstacle(dtp, value), where)) return false;
  return act([&] { return user::pickDate(dtp, value); });
}
bool Driver::clickCell(Grid& g, int row, int col, Where where) {
  if (!possible("click a cell of " + nameOf(g), cellObstacle(g, row, col), where)) return false;
  return act([&] { return user::gridClickCell(g, row, col); });
}
bool Driver::dblClickCell(Grid& g, int row, int col, Where where) {
  if (!possible("double-click a cell of " + nameOf(g), cellObstacle(g, row, col), where)) return false;
  return act([&] { return user::gridDblClickCell(g, row, col); });
}
bool Driver::editCell(Grid& g, int row, int col, std::string_view text, Where where) {
  if (!possible("type into a cell of " + nameOf(g), cellEditObstacle(g, row, col), where)) return false;
  return act([&] { return user::gridEditCell(g, row, col, text); });
}
bool Driver::toggleCell(Grid& g, int row, int col, Where where) {
  if (!possible("tick a cell of " + nameOf(g), cellEditObstacle(g, row, col), where)) return false;
  return act([&] { return user::gridToggleCell(g, row, col); });
}
bool Driver::deleteRows(Grid& g, const std::vector<int>& bookmarks, Where where) {
  std::string obstacle = reachObstacle(g);
  // Deleting needs both a reachable grid and AllowDelete.
  if (obstacle.empty() && !g.AllowDelete()) obstacle = "it does not allow deleting";
  if (!possible("delete rows of " + nameOf(g), obstacle, where)) return false;
  return act([&] { return user::gridDeleteRows(g, bookmarks); });
}

// ---- What a person cannot do.

bool Driver::cannotType(Control& c, std::string_view text, Where where) {
  // When the lock is the only obstacle, the box gets the focus first by typing empty text. That
  // happens before refused starts its watch, so the focus change is not counted as an effect of
  // the refused keys.
  const std::string obstacle = typeObstacle(c, text);
  // A locked box takes the focus as any other; it is the keys that change nothing.
  if (!obstacle.empty() && focusObstacle(c).empty() && !c.hasFocus()) act([&] { return user::type(c, ""); });
  return refused("type into " + nameOf(c), obstacle, [&] { act([&] { return user::type(c, text); }); }, where);
}
bool Driver::cannotPaste(Control& c, std::string_view text, Where where) {
  reachFirst(c);
  return refused("paste into " + nameOf(c), pasteObstacle(c), [&] { act([&] { return user::paste(c, text); }); }, where);
}
bool Driver::cannotClick(Control& c, Where where) {
  return refused("click " + nameOf(c), reachObstacle(c), [&] { act([&] { return user::click(c); }); }, where);
}
bool Driver::cannotFocus(Control& c, Where where) {
  return refused("focus " + nameOf(c), focusObstacle(c), [&] { act([&] { return user::focus(c); }); }, where);
}
bool Driver::cannotCheck(CheckBox& c, bool ticked, Where where) {
  return refused(std::string(ticked ? "tick " : "untick ") + nameOf(c), reachObstacle(c),
                 [&] { act([&] { return user::click(c); }); }, where);
}
// The item is only looked up when the control can take the focus. The attempt then chooses only
// when the item was found, so a missing item gives a refused attempt that changes nothing.
template <class L>
bool Driver::cannotChooseText(L& c, std::string_view item, const Where& where) {
  reachFirst(c);
  std::string obstacle = editObstacle(c);
  const int i = focusObstacle(c).empty() ? c.find(item) : -1;
  if (obstacle.empty() && i < 0) obstacle = "it has no item \"" + std::string(item) + "\"";
  return refused("choose \"" + std::string(item) + "\" in " + nameOf(c), obstacle,
                 [&] { act([&] { return i >= 0 && user::choose(c, i); }); }, where);
}
template <class L>
bool Driver::cannotChooseAt(L& c, int index, const Where& where) {
  reachFirst(c);
  return refused("choose item " + std::to_string(index) + " in " + nameOf(c), chooseObstacle(c, index),
                 [&] { act([&] { return user::choose(c, index); }); }, where);
}

bool Driver::cannotChoose(ComboBox& c, std::string_view item, Where where) { return cannotChooseText(c, item, where); }
bool Driver::cannotChoose(ComboBox& c, int index, Where where) { return cannotChooseAt(c, index, where); }
bool Driver::cannotChoose(ListBox& c, std::string_view item, Where where) { return cannotChooseText(c, item, where); }
bool Driver::cannotChoose(ListBox& c, int index, Where where) { return cannotChooseAt(c, index, where); }
bool Driver::cannotSelectTab(SSTab& t, int index, Where where) {
  return refused("select tab " + std::to_string(index) + " of " + nameOf(t), tabObstacle(t, index),
                 [&] { act([&] { return user::selectTab(t, index); }); }, where);
}
bool Driver::cannotClickMenu(Menu& m, Where where) {
  return refused("click the menu " + nameOf(m), menuObstacle(m), [&] { act([&] { return user::clickMenu(m); }); }, where);
}
bool Driver::cannotClose(Form& f, Where where) {
  return refused("close " + f.Name(), closeObstacle(f), [&] { act([&] { return user::closeBox(f); }); }, where);
}
bool Driver::cannotClickButton(Toolbar& tb, std::string_view key, Where where) {
  return refused("click the button \"" + std::string(key) + "\" of " + nameOf(tb), toolbarObstacle(tb, key), [&] {
    act([&] {
      const ToolbarButton* b = toolbarButton(tb, key);
      return b && user::clickToolbarButton(tb, const_cast<ToolbarButton&>(*b));
    });
  }, where);
}
bool Driver::cannotPickDate(DTPicker& dtp, const vb::Variant& value, Where where) {
  reachFirst(dtp);
  return refused("pick a date in " + nameOf(dtp), dateObstacle(dtp, value),
                 [&] { act([&] { return user::pickDate(dtp, value); }); }, where);
}
// The click on a locked cell happens before the watch, for the same reason as in cannotType.
bool Driver::cannotEditCell(Grid& g, int row, int col, std::string_view text, Where where) {
  const std::string obstacle = cellEditObstacle(g, row, col);
  // A locked cell can still be clicked; it is the keys that change nothing.
  if (!obstacle.empty() && cellObstacle(g, row, col).empty()) act([&] { return user::gridClickCell(g, row, col); });
  return refused("type into a cell of " + nameOf(g), obstacle, [&] {
    // The cell is clicked only when the grid lacks the focus, and then the keys go to the grid's
    // window.
    act([&] { return (g.hasFocus() || user::gridClickCell(g, row, col)) && user::typeKeys(g.Parent(), text); });
  }, where);
}

void Driver::advance(std::int64_t ms) {
  // Advancing the clock runs inside act, so an End raised by whatever runs during the advance is
  // absorbed like any action's.
  act([&] {
    desktop_->advance(ms);
    return true;
  });
}

bool Driver::ended() const { return processEnded(); }
bool Driver::endCalled() const { return forms::endCalled(); }

}  // namespace forms::testing
