// The input model: how focus moves, where keys go, what a click does.
#include <algorithm>
#include <cctype>

#include "platform/forms/controls.h"
#include "platform/forms/desktop.h"
#include "platform/forms/form.h"
#include "platform/forms/internal.h"
#include "platform/forms/menu.h"
#include "platform/forms/tabs.h"

namespace forms::detail {

bool Input::alive(const Form& f) { return !Runtime::get().ended && f.isLoaded() && f.isShown(); }

void Input::raiseGotFocus(Control& c) {
  c.onGotFocus();
  c.changed(Prop::Focus);
  if (const FocusEvents* e = c.focusEvents()) e->GotFocus(c.Index());
}

void Input::raiseLostFocus(Control& c) {
  c.onLostFocus();
  c.changed(Prop::Focus);
  if (const FocusEvents* e = c.focusEvents()) e->LostFocus(c.Index());
}

bool Input::raiseValidate(Control& c) {
  bool cancel = false;
  if (const FocusEvents* e = c.focusEvents()) e->Validate(c.Index(), cancel);
  return cancel;
}

int Input::raiseKeyPress(Control& c, int keyAscii) {
  if (const FocusEvents* e = c.focusEvents()) e->KeyPress(c.Index(), keyAscii);
  return keyAscii;
}

int Input::raiseKeyDown(Control& c, int keyCode, int shift) {
  if (const FocusEvents* e = c.focusEvents()) e->KeyDown(c.Index(), keyCode, shift);
  return keyCode;
}

int Input::raiseKeyUp(Control& c, int keyCode, int shift) {
  if (const FocusEvents* e = c.focusEvents()) e->KeyUp(c.Index(), keyCode, shift);
  return keyCode;
}

void Input::raiseMouse(Control& c, bool down, int button, int shift) { c.raiseMouse(down, button, shift); }
void Input::userClick(Control& c) { c.userClick(); }
void Input::userDblClick(Control& c) { c.userDblClick(); }
bool Input::keyDownDefault(Control& c, int keyCode, int shift) { return c.keyDownDefault(keyCode, shift); }
void Input::keyPressDefault(Control& c, int keyAscii) { c.keyPressDefault(keyAscii); }

namespace {

bool tabStopNow(const Control* c) {
  if (!c->canTakeFocus() || !c->TabStop()) return false;
  if (c->kind() == Kind::OptionButton && !static_cast<const OptionButton*>(c)->isSelected()) {
    // Within a group only the selected option is a tab stop (the first one when none is).
    for (const Control* o : c->Parent().tabOrder()) {
      if (o != c && o->kind() == Kind::OptionButton && o->Container() == c->Container() &&
          o->canTakeFocus() && static_cast<const OptionButton*>(o)->isSelected()) {
        return false;
      }
    }
  }
  return true;
}

// The stop Tab (or Shift+Tab) reaches from `from` as the window is now: the next control in tab
// order that can take the focus, round the end; none when only `from` (or nothing) can.
Control* stopAfter(const Form& f, const Control* from, bool backwards) {
  const auto& order = f.tabOrder();
  const int n = static_cast<int>(order.size());
  int start = -1;
  if (from) {
    auto it = std::find(order.begin(), order.end(), from);
    if (it != order.end()) start = static_cast<int>(it - order.begin());
  }
  for (int k = 1; k <= n; ++k) {
    int i = backwards ? start - k : start + k;
    if (start < 0 && backwards) i = n - k;
    i = ((i % n) + n) % n;
    Control* c = order[static_cast<std::size_t>(i)];
    if (c == from) break;
    if (tabStopNow(c)) return c;
  }
  return nullptr;
}

}  // namespace

// Focus moves from A to B: A.Validate (when B causes validation; cancel keeps A), A.LostFocus,
// B.GotFocus. A control that got the focus during a move under way and has not yet seen its
// GotFocus is left without Validate or LostFocus; one that can no longer take the focus (disabled
// or hidden while it had it) cannot keep it, and has no Validate either.
// A move by Tab (`step` +1, or -1 for Shift+Tab) heads for the stop that can take the focus once
// A's Validate and LostFocus have run: the stop chosen may have been disabled or hidden by them.
bool Input::moveFocus(Form& f, Control* target, int step) {
  Control* from = f.active_;
  if (from == target) return true;
  const bool pending = from && from == f.focusTarget_;
  if (from && !pending && from->canTakeFocus() && target && target->CausesValidation()) {
    if (raiseValidate(*from)) return false;
    if (f.active_ != from) return f.active_ == target;
  }
  const auto reachable = [&](Control* c) { return step == 0 || !c || tabStopNow(c); };
  if (!reachable(target)) {
    target = stopAfter(f, target, step < 0);
    if (target == from) return true;
  }
  f.active_ = target;
  f.focusTarget_ = target;
  if (from && !pending) raiseLostFocus(*from);
  if (f.active_ != target) return false;
  if (!reachable(target)) {
    target = stopAfter(f, target, step < 0);
    f.active_ = target;
    f.focusTarget_ = target;
  }
  f.focusTarget_ = nullptr;
  f.notify(Prop::Focus);
  if (target) raiseGotFocus(*target);
  return f.active_ == target;
}

void Input::focusFirst(Form& f) {
  for (Control* c : f.tabOrder_) {
    if (tabStopNow(c)) {
      moveFocus(f, c);
      return;
    }
  }
}

bool Input::tab(Form& f, bool backwards) {
  Control* c = stopAfter(f, f.active_, backwards);
  if (!c) return false;
  const int step = backwards ? -1 : 1;
  if (!moveFocus(f, c, step)) return false;
  if (alive(f) && f.active_) f.active_->focusArrived(true);
  return true;
}

// A control disabled or hidden while it has the focus hands it on to the next stop, as Tab would.
void Input::settleFocus() {
  Form* f = activeForm();
  if (!f || !alive(*f) || !f->acceptsInput() || f->focusTarget_) return;
  Control* dead = f->active_;
  if (!dead || dead->canTakeFocus()) return;
  // With no stop left the window keeps no focus: the control has its LostFocus all the same.
  moveFocus(*f, stopAfter(*f, dead, false), 1);
  if (alive(*f) && f->active_) f->active_->focusArrived(true);
}

namespace {

// The keys that turn the pages of a tab control: +1 for the next page (Ctrl+Tab, Ctrl+Page Down),
// -1 for the previous one (Ctrl+Shift+Tab, Ctrl+Page Up), 0 for any other stroke.
int pageStep(int keyCode, int shift) {
  if (keyCode == vbKeyTab && (shift & ~vbShiftMask) == vbCtrlMask) return (shift & vbShiftMask) ? -1 : 1;
  if (shift != vbCtrlMask) return 0;
  if (keyCode == vbKeyPageDown) return 1;
  if (keyCode == vbKeyPageUp) return -1;
  return 0;
}

// The tab control the page keys turn: the innermost one the focus is on or inside, else the
// window's first on show in tab order.
SSTab* pagesFor(const Form& f, Control* focus) {
  for (Control* c = focus; c; c = c->Container()) {
    if (c->kind() == Kind::SSTab) return static_cast<SSTab*>(c);
  }
  for (Control* c : f.tabOrder()) {
    if (c->kind() == Kind::SSTab && c->effectivelyVisible()) return static_cast<SSTab*>(c);
  }
  return nullptr;
}

// Whether `c` lies on page `page` of `tab`, itself or inside a container there.
bool onPage(const Control& c, const SSTab& tab, int page) {
  for (const Control* k = &c; k->Container(); k = k->Container()) {
    if (k->Container() == &tab) return k->page() == page;
  }
  return false;
}

}  // namespace

bool Input::pageKey(Form& f, int keyCode, int shift, int step) {
  const KeyDown down = keyDownPhase(f, keyTarget(f), keyCode, shift, true);
  if (down == KeyDown::Gone) return true;
  if (down == KeyDown::Left) {
    if (SSTab* tab = pagesFor(f, f.active_)) turnPage(f, *tab, step);
    if (!alive(f)) return true;
  }
  keyUpPhase(f, keyTarget(f), keyCode, shift);
  return true;
}

void Input::turnPage(Form& f, SSTab& tab, int step) {
  if (!tab.effectivelyEnabled() || !tab.effectivelyVisible()) return;
  const int page = tab.pageAfter(step);
  if (page < 0) return;
  // As a click on the tab: the tab control takes the focus (the control left may keep it by its
  // Validate), then shows the page and raises its Click.
  if (!tab.hasFocus() && !focusBy(tab, false)) return;
  if (!alive(f) || !tab.effectivelyEnabled() || !tab.effectivelyVisible()) return;
  tab.Tab(page);
  // The tab's handlers may have put the focus where they want it; else the page's first stop.
  if (!alive(f) || !tab.hasFocus()) return;
  for (Control* c : f.tabOrder_) {
    if (onPage(*c, tab, tab.currentTab()) && tabStopNow(c)) {
      focusBy(*c, true);
      return;
    }
  }
}

Menu* Input::shortcutMenu(Form& f, int keyCode, int shift) {
  auto search = [&](Form& w) -> Menu* {
    for (Control* c : w.Controls()) {
      if (c->kind() != Kind::Menu) continue;
      auto* m = static_cast<Menu*>(c);
      if (m->shortcutKey() == keyCode && m->shortcutShift() == shift && m->available()) return m;
    }
    return nullptr;
  };
  if (Menu* m = search(f)) return m;
  if (f.isMDIChild()) {
    MDIForm* parent = Runtime::get().mdi;
    if (parent && parent->isLoaded()) return search(*parent);
  }
  return nullptr;
}

bool Input::clickMenu(Menu& m) {
  beginEvent();
  Form& f = m.Parent();
  if (!f.acceptsInput() && !(f.isMDIForm() && activeForm() && activeForm()->isMDIChild() && activeForm()->acceptsInput())) {
    return false;
  }
  if (!m.available() || m.isSeparator()) return false;
  // Opening the menus on the way raises their Click first, as a person's opening does.
  std::vector<Menu*> chain;
  for (Menu* p = m.parentMenu(); p; p = p->parentMenu()) chain.insert(chain.begin(), p);
  for (Menu* p : chain) {
    p->click();
    if (Runtime::get().ended || !m.available()) return true;
  }
  m.click();
  return true;
}

// The options of the group are those of the same container, in tab order; those that cannot take
// the focus are passed over, and the move goes round the end. The focus moves as any move does
// (the option left may keep it by its Validate), then the option is chosen as a click chooses it.
void Input::arrowInGroup(OptionButton& from, bool forward) {
  Form& f = from.Parent();
  std::vector<Control*> group;
  for (Control* c : f.tabOrder_) {
    if (c->kind() == Kind::OptionButton && c->Container() == from.Container() && (c == &from || c->canTakeFocus()))
      group.push_back(c);
  }
  const auto at = std::find(group.begin(), group.end(), &from);
  if (group.size() < 2 || at == group.end()) return;
  const std::size_t n = group.size();
  const auto i = static_cast<std::size_t>(at - group.begin());
  Control* next = group[(i + (forward ? 1 : n - 1)) % n];
  if (!focusBy(*next, true) || !alive(f) || f.active_ != next) return;
  if (next->effectivelyEnabled() && next->effectivelyVisible()) next->userClick();
}

bool Input::pressButtonByKey(Control& button) {
  if (!button.effectivelyEnabled() || !button.effectivelyVisible()) return false;
  button.userClick();
  return true;
}

// The control keys go to: the focused control while it can still take keys.
Control* Input::keyTarget(Form& f) {
  Control* c = f.active_;
  if (c && c->effectivelyEnabled() && c->effectivelyVisible()) return c;
  return nullptr;
}

namespace {
int charCodeOfKey(int keyCode) {
  switch (keyCode) {
    case vbKeyReturn: return 13;
    case vbKeyEscape: return 27;
    case vbKeyBack: return 8;
    case vbKeySpace: return 32;
    default: return 0;
  }
}
}  // namespace

void Input::keyUpPhase(Form& f, Control* c, int keyCode, int shift) {
  if (!Input::alive(f)) return;
  int k = keyCode;
  if (f.KeyPreview() || !c) {
    f.Form_KeyUp(k, shift);
    if (k == 0 || !Input::alive(f)) return;
  }
  if (c) Input::raiseKeyUp(*c, k, shift);
}

int Input::pressChar(Form& f, Control* c, int keyAscii) {
  int k = keyAscii;
  if (f.KeyPreview() || !c) {
    f.Form_KeyPress(k);
    if (k == 0 || !Input::alive(f)) return 0;
  }
  if (!c) return k;
  k = Input::raiseKeyPress(*c, k);
  if (k == 0 || !Input::alive(f)) return 0;
  Input::keyPressDefault(*c, k);
  return Input::alive(f) ? k : 0;
}

namespace {

// The label in front of an edit box: the first label met going back from the box in tab order,
// past only the controls not on show (so the label whose access key leads to the box). A control
// on show between them has the label in front of it, or none. The label acts when it is on show
// and the window acts on a click of it.
Label* clickableLabelBefore(const Form& f, const Control& box) {
  const auto& order = f.tabOrder();
  auto it = std::find(order.begin(), order.end(), &box);
  while (it != order.begin()) {
    Control* c = *--it;
    if (c->kind() == Kind::Label) {
      auto* label = static_cast<Label*>(c);
      return label->actsOnClick() && label->effectivelyEnabled() && label->effectivelyVisible() ? label : nullptr;
    }
    if (c->effectivelyVisible()) return nullptr;
  }
  return nullptr;
}

// The boxes a person types a value into, where F4 and Alt+Down act through their label.
bool isEditBox(const Control& c) {
  return c.kind() == Kind::TextBox || c.kind() == Kind::MaskEdBox || c.kind() == Kind::NumberBox;
}

bool hasCommandButton(const Form& f) {
  const auto& all = f.Controls();
  return std::any_of(all.begin(), all.end(), [](const Control* c) { return c->kind() == Kind::CommandButton; });
}

}  // namespace

bool Input::key(Form& f, int keyCode, int shift) {
  beginEvent();
  if (!f.acceptsInput()) return false;
  if (Menu* m = shortcutMenu(f, keyCode, shift)) return clickMenu(*m);
  Control* c = keyTarget(f);
  if (keyCode == vbKeyTab && !(shift & (vbCtrlMask | vbAltMask))) {
    tab(f, (shift & vbShiftMask) != 0);
    return true;
  }
  if (const int step = pageStep(keyCode, shift); step != 0) return pageKey(f, keyCode, shift, step);
  // Enter goes to the Default button unless the focus is on a button (which takes it) or on a
  // grid (which ends the cell's edit with it).
  if (keyCode == vbKeyReturn && shift == 0 &&
      !(c && (c->kind() == Kind::CommandButton || c->kind() == Kind::Ribbon || c->kind() == Kind::Grid))) {
    Control* d = f.defaultButton();
    if (d && d->effectivelyEnabled() && d->effectivelyVisible()) return pressButtonByKey(*d);
  }
  if (keyCode == vbKeyEscape && shift == 0) {
    Control* x = f.cancelButton();
    if (x && x->effectivelyEnabled() && x->effectivelyVisible()) return pressButtonByKey(*x);
  }
  // What the key finds before its events may change it.
  const bool escapeUsed = c && c->usesEscape();
  const std::uint64_t closings = f.closings_;
  const KeyDown down = keyDownPhase(f, c, keyCode, shift, true);
  if (down == KeyDown::Gone) return true;
  // F4 or Alt+Down in an edit box: the label in front of it acts as clicked.
  const bool listKey = (keyCode == vbKeyF4 && shift == 0) || (keyCode == vbKeyDown && shift == vbAltMask);
  if (listKey && down == KeyDown::Left && c && isEditBox(*c)) {
    if (Label* label = clickableLabelBefore(f, *c)) {
      userClick(*label);
      if (!alive(f)) return true;
    }
  }
  int left = 0;
  if (const int ch = charCodeOfKey(keyCode); ch != 0 && !(shift & (vbCtrlMask | vbAltMask))) left = pressChar(f, c, ch);
  if (shift == 0 && down == KeyDown::Left && left != 0 && alive(f)) {
    if (keyCode == vbKeyReturn && c && f.active_ == c && c->effectivelyEnabled() && c->effectivelyVisible()) {
      // Enter on a list or grid that takes no Enter itself (no KeyPress of its own, no cell to
      // end) opens its row as a double click does.
      const FocusEvents* e = c->focusEvents();
      if (c->hasRowToOpen() && !(e && e->KeyPress)) {
        userDblClick(*c);
        if (!alive(f)) return true;
      }
    } else if (keyCode == vbKeyEscape && !escapeUsed && f.closings_ == closings && !f.isMDIForm() &&
               f.ControlBox() && !hasCommandButton(f)) {
      // A window with no button at all, so none to leave it by, closes as by its close box (its
      // QueryUnload and Unload may refuse); one that tried to close itself on the key is not
      // asked again.
      f.unloadWith(vbFormControlMenu);
      if (!alive(f)) return true;
    }
  }
  keyUpPhase(f, c, keyCode, shift);
  return true;
}

Input::KeyDown Input::keyDownPhase(Form& f, Control* c, int keyCode, int shift, bool withDefault) {
  int k = keyCode;
  if (f.KeyPreview() || !c) {
    f.Form_KeyDown(k, shift);
    if (!alive(f)) return KeyDown::Gone;
  }
  if (k == 0) return KeyDown::Swallowed;
  if (!c) return KeyDown::Left;
  k = raiseKeyDown(*c, k, shift);
  if (!alive(f)) return KeyDown::Gone;
  if (k == 0) return KeyDown::Swallowed;
  if (!withDefault) return KeyDown::Left;
  const bool used = keyDownDefault(*c, k, shift);
  if (!alive(f)) return KeyDown::Gone;
  return used ? KeyDown::Used : KeyDown::Left;
}

bool Input::typeChar(Form& f, std::string_view ch) {
  beginEvent();
  if (ch == "\n" || ch == "\r") return key(f, vbKeyReturn, 0);
  if (ch == "\t") return key(f, vbKeyTab, 0);
  if (ch == "\b") return key(f, vbKeyBack, 0);
  if (ch == "\x1b") return key(f, vbKeyEscape, 0);
  if (!f.acceptsInput()) return false;
  const int code = ansiCode(ch);
  int keyCode = 0;
  int shift = 0;
  if (code >= 'a' && code <= 'z') {
    keyCode = code - 32;
  } else if (code >= 'A' && code <= 'Z') {
    keyCode = code;
    shift = vbShiftMask;
  } else if ((code >= '0' && code <= '9') || code == ' ') {
    keyCode = code;
  } else {
    keyCode = 0xBA;  // a punctuation or accented key
  }
  Control* c = keyTarget(f);
  if (keyDownPhase(f, c, keyCode, shift, false) == KeyDown::Gone) return true;
  pressChar(f, c, code);
  keyUpPhase(f, c, keyCode, shift);
  return true;
}

bool Input::closeBox(Form& f) {
  beginEvent();
  if (!f.acceptsInput() || !f.ControlBox()) return false;
  f.unloadWith(vbFormControlMenu);
  return true;
}

bool Input::activate(Form& f) {
  beginEvent();
  if (!f.acceptsInput()) return false;
  f.activate();
  return true;
}

bool Input::resize(Form& f, int width, int height, int windowState) {
  beginEvent();
  if (!f.acceptsInput()) return false;
  if (windowState >= 0 && windowState != f.props_.windowState) {
    f.props_.windowState = windowState;
    f.notify(Prop::Layout);
    f.Form_Resize();
  }
  if (width >= 0 || height >= 0) f.Move(f.props_.left, f.props_.top, width, height);
  return true;
}

bool Input::focusBy(Control& c, bool byTab) {
  Form& f = c.Parent();
  if (!moveFocus(f, &c)) return false;
  if (alive(f) && f.active_ == &c) c.focusArrived(byTab);
  return true;
}

bool Input::focus(Control& c, bool byTab) {
  beginEvent();
  Form& f = c.Parent();
  if (!f.acceptsInput() || !c.canTakeFocus()) return false;
  if (f.active_ == &c) return true;
  return focusBy(c, byTab);
}

bool Input::click(Control& c) {
  beginEvent();
  Form& f = c.Parent();
  if (!f.acceptsInput() || !c.effectivelyEnabled() || !c.effectivelyVisible()) return false;
  if (c.focusedByClick() && f.active_ != &c) {
    if (!focusBy(c, false)) return false;
    if (!alive(f)) return true;
  }
  c.raiseMouse(true, vbLeftButton, 0);
  if (!alive(f)) return true;
  c.raiseMouse(false, vbLeftButton, 0);
  if (!alive(f)) return true;
  c.userClick();
  return true;
}

bool Input::dblClick(Control& c) {
  if (!click(c)) return false;
  Form& f = c.Parent();
  if (!alive(f) || !c.effectivelyEnabled() || !c.effectivelyVisible()) return true;
  c.userDblClick();
  return true;
}

// The control Alt + the letter reaches in the window (a button, a check box, an option, a ribbon
// button, or a label or frame whose letter moves on to the next stop); none when the window has no
// such letter now.
Control* Input::accessKeyControl(Form& f, char letter) {
  const char want = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (Control* c : f.tabOrder_) {
    if (c->accessKey() != want || !c->effectivelyEnabled() || !c->effectivelyVisible()) continue;
    switch (c->kind()) {
      case Kind::CommandButton:
      case Kind::CheckBox:
      case Kind::OptionButton:
      case Kind::Ribbon:
      case Kind::Label:
      case Kind::Frame:
        return c;
      default:
        break;
    }
  }
  return nullptr;
}

// The window's own letters come first; a menu's letter acts only where the window has none of it:
// its own menu bar's, then the main window's for a window inside it.
bool Input::accessKey(Form& f, char letter) {
  beginEvent();
  if (!f.acceptsInput()) return false;
  const char want = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (Control* c = accessKeyControl(f, want)) {
    if (c->kind() != Kind::Label && c->kind() != Kind::Frame) return click(*c);
    // A label's or frame's letter moves to the next control that takes the focus.
    const auto& order = f.tabOrder_;
    for (auto it = std::find(order.begin(), order.end(), c) + 1; it < order.end(); ++it) {
      if (tabStopNow(*it)) return focusBy(**it, true);
    }
    return false;
  }
  if (Menu* m = accessKeyMenu(f, want)) return clickMenu(*m);
  return false;
}

Menu* Input::accessKeyMenu(Form& f, char letter) {
  const char want = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const auto menuOf = [want](Form& w) -> Menu* {
    for (Menu* head : w.menus()) {
      if (static_cast<Control*>(head)->accessKey() == want && head->available()) return head;
    }
    return nullptr;
  };
  if (Menu* m = menuOf(f)) return m;
  MDIForm* main = Runtime::get().mdi;
  if (f.isMDIChild() && main && main->isLoaded()) return menuOf(*main);
  return nullptr;
}

}  // namespace forms::detail
