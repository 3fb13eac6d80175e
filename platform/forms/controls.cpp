/*
 * Implements the simple control kinds on top of Widget: label, text box, command, check and option
 * buttons, frame, panel, picture box, ribbon, timer, image and shape. Each kind keeps its
 * changeable properties in s_, so saving and restoring the design copies them. Setters call
 * touch() to load the window, validate, store, report through changed() and then raise events
 * through ev(), which raises nothing while designing. Buttons that exclude each other (the default
 * and cancel command buttons, option buttons in one container, ribbons of one group) clear the
 * others by scanning the window's Controls(). Timers join a runtime-wide list, are armed with a
 * due tick from the desktop clock, and runDueTimers fires whichever is due earliest, one at a
 * time.
 */
#include "platform/forms/controls.h"

#include <algorithm>
#include <limits>

#include "platform/forms/desktop.h"
#include "platform/forms/form.h"
#include "platform/forms/internal.h"
#include "platform/forms/props.h"

namespace forms {

using detail::TextEdit;

// ---- Label.

Label::Label(Host host, std::string name, std::string caption) : Clickable(host, std::move(name), Kind::Label) {
  // The caption goes straight into s_, with no notification or event, and TabStop is cleared,
  // unlike the common default of true.
  s_.caption = std::move(caption);
  TabStop(false);
}
ZEN_PROP(Label, const std::string&, std::string, Caption, caption, Prop::Caption)
ZEN_PROP(Label, int, int, Alignment, alignment, Prop::Appearance)
ZEN_PROP(Label, bool, bool, AutoSize, autoSize, Prop::Appearance)
ZEN_PROP(Label, bool, bool, WordWrap, wordWrap, Prop::Appearance)
ZEN_PROP(Label, int, int, BorderStyle, borderStyle, Prop::Appearance)
ZEN_PROP(Label, int, int, BackStyle, backStyle, Prop::Appearance)
char Label::accessKey() const { return detail::accessKeyOf(s_.caption); }

// ---- TextBox.

TextBox::TextBox(Host host, std::string name, std::string text) : EditBox(host, std::move(name), Kind::TextBox) {
  s_.text = std::move(text);
  // A text box starts with the window's ground and text colours instead of the button colours in
  // the common defaults.
  useWindowColours();
}

const std::string& TextBox::Text() const {
  touch();
  return s_.text;
}

TextBox& TextBox::Text(std::string v) {
  touch();
  // Setting the same text returns before the selection is reset and before Change is raised.
  // Otherwise the selection collapses to start 0, length 0; "abc" with selStart 2 set to "abd"
  // leaves selStart 0.
  if (s_.text == v) return *this;
  s_.text = std::move(v);
  s_.selStart = 0;
  s_.selLength = 0;
  edited();
  return *this;
}

void TextBox::edited() {
  // Observers hear of the new text before the Change handler runs, and the handler receives the
  // array index.
  changed(Prop::Text);
  ev().Change(Index());
}

ZEN_PROP(TextBox, bool, bool, Locked, locked, Prop::Locked)
ZEN_PROP(TextBox, const std::string&, std::string, PasswordChar, passwordChar, Prop::Appearance)
ZEN_PROP(TextBox, bool, bool, MultiLine, multiLine, Prop::Appearance)
ZEN_PROP(TextBox, int, int, Alignment, alignment, Prop::Appearance)
ZEN_PROP(TextBox, int, int, ScrollBars, scrollBars, Prop::Appearance)

int TextBox::MaxLength() const {
  touch();
  return s_.maxLength;
}
TextBox& TextBox::MaxLength(int v) {
  touch();
  // A negative length raises an error; a new limit is stored without trimming existing text or
  // notifying observers.
  if (v < 0) detail::raise(kErrInvalidPropertyValue, "Invalid property value");
  s_.maxLength = v;
  return *this;
}

int TextBox::SelStart() const {
  touch();
  return s_.selStart;
}
TextBox& TextBox::SelStart(int v) {
  touch();
  if (v < 0) detail::raise(kErrInvalidPropertyValue, "Invalid property value");
  // TextEdit is built over the text and selection fields, and its caret move sets the new start;
  // Selection is then reported even when nothing moved.
  TextEdit e{s_.text, s_.selStart, s_.selLength};
  e.caret(v);
  changed(Prop::Selection);
  return *this;
}
int TextBox::SelLength() const {
  touch();
  return s_.selLength;
}
TextBox& TextBox::SelLength(int v) {
  touch();
  if (v < 0) detail::raise(kErrInvalidPropertyValue, "Invalid property value");
  s_.selLength = v;
  // The length is stored first and then clamped through TextEdit against the text and start.
  TextEdit{s_.text, s_.selStart, s_.selLength}.clamp();
  changed(Prop::Selection);
  return *this;
}
std::string TextBox::SelText() const {
  touch();
  return detail::utf8Mid(s_.text, static_cast<std::size_t>(s_.selStart), static_cast<std::size_t>(s_.selLength));
}
TextBox& TextBox::SelText(std::string_view v) {
  touch();
  // Change is raised only when insert reports an edit. This passes 0 as the limit, while typing
  // and paste pass MaxLength.
  if (TextEdit{s_.text, s_.selStart, s_.selLength}.insert(v, 0)) edited();
  return *this;
}

std::string TextBox::displayText() const {
  if (s_.passwordChar.empty()) return s_.text;
  std::string out;
  // With PasswordChar set, the result holds one copy of it for each character counted by
  // utf8Length: "abc" with "*" shows "***".
  for (std::size_t i = 0, n = detail::utf8Length(s_.text); i < n; ++i) out += s_.passwordChar;
  return out;
}

bool TextBox::paste(std::string_view text) {
  // A locked box refuses the paste with false; otherwise the result is true even when insert
  // changes nothing.
  if (s_.locked) return false;
  if (TextEdit{s_.text, s_.selStart, s_.selLength}.insert(text, s_.maxLength)) edited();
  return true;
}

bool TextBox::keyDownDefault(int keyCode, int) {
  TextEdit e{s_.text, s_.selStart, s_.selLength};
  // Delete is always reported as used, so a locked box swallows it without editing.
  if (keyCode == vbKeyDelete) {
    if (!s_.locked && e.deleteForward()) edited();
    return true;
  }
  // Other keys are passed to caretKey; a key it does not handle returns false so the caller can
  // use it.
  if (!e.caretKey(keyCode)) return false;
  changed(Prop::Selection);
  return true;
}

void TextBox::keyPressDefault(int keyAscii) {
  // A locked box ignores every typed key, Backspace included.
  if (s_.locked) return;
  TextEdit e{s_.text, s_.selStart, s_.selLength};
  bool edit = false;
  if (keyAscii == vbKeyBack) {
    edit = e.backspace();
  } else if (keyAscii == vbKeyReturn) {
    // In a single-line box Return is not inserted here.
    if (s_.multiLine) edit = e.insert("\r\n", s_.maxLength);
  } else if (keyAscii >= 32) {
    // Codes from 32 up are inserted after conversion by ansiChar; an insertion that is refused,
    // for example at MaxLength, beeps. Other codes below 32 do nothing.
    edit = e.insert(detail::ansiChar(keyAscii), s_.maxLength);
    if (!edit) desktop().beep();
  }
  if (edit) edited();
}

void TextBox::focusArrived(bool byTab) {
  TextEdit e{s_.text, s_.selStart, s_.selLength};
  if (byTab) e.selectAll();
  else e.caret(std::numeric_limits<int>::max());
  changed(Prop::Selection);
}

// ---- CommandButton.

CommandButton::CommandButton(Host host, std::string name, std::string caption)
    : Widget(host, std::move(name), Kind::CommandButton) {
  s_.caption = std::move(caption);
}
ZEN_PROP(CommandButton, const std::string&, std::string, Caption, caption, Prop::Caption)
ZEN_PROP(CommandButton, const std::string&, std::string, Picture, picture, Prop::Appearance)
ZEN_PROP(CommandButton, int, int, Style, style, Prop::Appearance)

bool CommandButton::Default() const {
  touch();
  return s_.isDefault;
}
CommandButton& CommandButton::Default(bool v) {
  touch();
  // Making a button the default clears isDefault on every other command button of the window,
  // whatever its container, telling each of them, so one default remains.
  if (v) {
    for (Control* c : Parent().Controls()) {
      if (c != this && c->kind() == Kind::CommandButton) {
        auto* other = static_cast<CommandButton*>(c);
        if (other->s_.isDefault) {
          other->s_.isDefault = false;
          other->changed(Prop::Appearance);
        }
      }
    }
  }
  // Appearance is reported even when the value did not change.
  s_.isDefault = v;
  changed(Prop::Appearance);
  return *this;
}
bool CommandButton::Cancel() const {
  touch();
  return s_.cancel;
}
CommandButton& CommandButton::Cancel(bool v) {
  touch();
  if (v) {
    // Other cancel buttons are cleared with no notification, and neither this button's change nor
    // theirs is reported.
    for (Control* c : Parent().Controls()) {
      if (c != this && c->kind() == Kind::CommandButton) static_cast<CommandButton*>(c)->s_.cancel = false;
    }
  }
  s_.cancel = v;
  return *this;
}
CommandButton& CommandButton::Value(bool v) {
  touch();
  // Value(true) raises Click without storing anything; Value(false) does nothing beyond loading
  // the window.
  if (v) ev().Click(Index());
  return *this;
}
void CommandButton::keyPressDefault(int keyAscii) {
  if (keyAscii == vbKeySpace || keyAscii == vbKeyReturn) userClick();
}
void CommandButton::userClick() { ev().Click(Index()); }
char CommandButton::accessKey() const { return detail::accessKeyOf(s_.caption); }

// ---- CheckBox.

CheckBox::CheckBox(Host host, std::string name, std::string caption) : Widget(host, std::move(name), Kind::CheckBox) {
  s_.caption = std::move(caption);
}
ZEN_PROP(CheckBox, const std::string&, std::string, Caption, caption, Prop::Caption)
ZEN_PROP(CheckBox, int, int, Alignment, alignment, Prop::Appearance)
int CheckBox::Value() const {
  touch();
  return s_.value;
}
CheckBox& CheckBox::Value(int v) {
  touch();
  // Values outside vbUnchecked..vbGrayed raise an error; an unchanged value raises no Click, while
  // a change from code raises Click after the Value notification.
  if (v < vbUnchecked || v > vbGrayed) detail::raise(kErrInvalidPropertyValue, "Invalid property value");
  if (s_.value == v) return *this;
  s_.value = v;
  changed(Prop::Value);
  ev().Click(Index());
  return *this;
}
void CheckBox::keyPressDefault(int keyAscii) {
  if (keyAscii == vbKeySpace) userClick();
}
// A checked box becomes unchecked; an unchecked or grayed box becomes checked.
void CheckBox::userClick() { Value(s_.value == vbChecked ? vbUnchecked : vbChecked); }
char CheckBox::accessKey() const { return detail::accessKeyOf(s_.caption); }

// ---- OptionButton.

OptionButton::OptionButton(Host host, std::string name, std::string caption)
    : Widget(host, std::move(name), Kind::OptionButton) {
  s_.caption = std::move(caption);
}
ZEN_PROP(OptionButton, const std::string&, std::string, Caption, caption, Prop::Caption)
ZEN_PROP(OptionButton, int, int, Alignment, alignment, Prop::Appearance)
bool OptionButton::Value() const {
  touch();
  return s_.value;
}
OptionButton& OptionButton::Value(bool v) {
  touch();
  // Clearing an option raises no Click, and clearing one already clear reports nothing.
  if (!v) {
    if (s_.value) {
      s_.value = false;
      changed(Prop::Value);
    }
    return *this;
  }
  // Setting an option already set returns without Click.
  if (s_.value) return *this;
  for (Control* c : Parent().Controls()) {
    // Options form a group by container: those placed directly on the window share a null
    // container and make one group. Example: three options in one frame with the second set;
    // first.Value(true) clears the second, tells its observers, sets the first and raises the
    // first's Click.
    if (c == this || c->kind() != Kind::OptionButton || c->Container() != Container()) continue;
    auto* other = static_cast<OptionButton*>(c);
    if (other->s_.value) {
      other->s_.value = false;
      other->changed(Prop::Value);
    }
  }
  s_.value = true;
  changed(Prop::Value);
  ev().Click(Index());
  return *this;
}
bool OptionButton::keyDownDefault(int keyCode, int shift) {
  // Arrow keys with any shift state are left to the caller.
  if (shift != 0) return false;
  switch (keyCode) {
    case vbKeyUp:
    case vbKeyLeft: detail::Input::arrowInGroup(*this, false); return true;
    case vbKeyDown:
    case vbKeyRight: detail::Input::arrowInGroup(*this, true); return true;
    default: return false;
  }
}
void OptionButton::keyPressDefault(int keyAscii) {
  if (keyAscii == vbKeySpace) Value(true);
}
// A click only sets the option, so clicking a set option does nothing; a double click raises
// DblClick and leaves Value alone.
void OptionButton::userClick() { Value(true); }
void OptionButton::userDblClick() { ev().DblClick(Index()); }
char OptionButton::accessKey() const { return detail::accessKeyOf(s_.caption); }

// ---- Frame, Panel, PictureBox.

Frame::Frame(Host host, std::string name, std::string caption) : Clickable(host, std::move(name), Kind::Frame) {
  s_.caption = std::move(caption);
  TabStop(false);
}
ZEN_PROP(Frame, const std::string&, std::string, Caption, caption, Prop::Caption)
ZEN_PROP(Frame, int, int, BorderStyle, borderStyle, Prop::Appearance)
Frame& Frame::grid(int rows, int cols) {
  // The grid size is stored without touch() or notification, as in Panel::grid and
  // PictureBox::grid.
  s_.gridRows = rows;
  s_.gridCols = cols;
  return *this;
}
char Frame::accessKey() const { return detail::accessKeyOf(s_.caption); }

Panel::Panel(Host host, std::string name, std::string caption) : Clickable(host, std::move(name), Kind::Panel) {
  s_.caption = std::move(caption);
  TabStop(false);
}
ZEN_PROP(Panel, const std::string&, std::string, Caption, caption, Prop::Caption)
ZEN_PROP(Panel, int, int, Alignment, alignment, Prop::Appearance)
ZEN_PROP(Panel, int, int, BevelOuter, bevelOuter, Prop::Appearance)
ZEN_PROP(Panel, int, int, BevelInner, bevelInner, Prop::Appearance)
ZEN_PROP(Panel, int, int, BevelWidth, bevelWidth, Prop::Appearance)
ZEN_PROP(Panel, const std::string&, std::string, Picture, picture, Prop::Appearance)
ZEN_PROP(Panel, int, int, FloodPercent, floodPercent, Prop::Value)
Panel& Panel::grid(int rows, int cols) {
  s_.gridRows = rows;
  s_.gridCols = cols;
  return *this;
}

PictureBox::PictureBox(Host host, std::string name) : Clickable(host, std::move(name), Kind::PictureBox) {}
ZEN_PROP(PictureBox, const std::string&, std::string, Picture, picture, Prop::Appearance)
ZEN_PROP(PictureBox, int, int, BorderStyle, borderStyle, Prop::Appearance)
PictureBox& PictureBox::grid(int rows, int cols) {
  s_.gridRows = rows;
  s_.gridCols = cols;
  return *this;
}

// ---- Ribbon.

Ribbon::Ribbon(Host host, std::string name, std::string caption) : Widget(host, std::move(name), Kind::Ribbon) {
  s_.caption = std::move(caption);
}
ZEN_PROP(Ribbon, const std::string&, std::string, Caption, caption, Prop::Caption)
ZEN_PROP(Ribbon, int, int, GroupNumber, groupNumber, Prop::Appearance)
ZEN_PROP(Ribbon, bool, bool, GroupAllowAllUp, groupAllowAllUp, Prop::Appearance)
ZEN_PROP(Ribbon, const std::string&, std::string, Picture, picture, Prop::Appearance)
bool Ribbon::Value() const {
  touch();
  return s_.value;
}
Ribbon& Ribbon::Value(bool v) {
  touch();
  if (s_.value == v) return *this;
  // A ribbon with group number 0 toggles on its own. Pressing one in a group releases every
  // pressed ribbon of the same container and group number, each raising Click with 0.
  if (v && s_.groupNumber != 0) {
    for (Control* c : Parent().Controls()) {
      if (c == this || c->kind() != Kind::Ribbon || c->Container() != Container()) continue;
      auto* other = static_cast<Ribbon*>(c);
      if (other->s_.groupNumber == s_.groupNumber && other->s_.value) {
        other->s_.value = false;
        other->changed(Prop::Value);
        other->ev().Click(other->Index(), 0);
      }
    }
  }
  s_.value = v;
  changed(Prop::Value);
  // This ribbon's Click gets -1 when pressed and 0 when released.
  ev().Click(Index(), v ? -1 : 0);
  return *this;
}
void Ribbon::keyPressDefault(int keyAscii) {
  if (keyAscii == vbKeySpace || keyAscii == vbKeyReturn) userClick();
}
void Ribbon::userClick() {
  // A pressed ribbon in a group without GroupAllowAllUp stays pressed when clicked; in every other
  // case a click toggles it.
  if (s_.value && s_.groupNumber != 0 && !s_.groupAllowAllUp) return;
  Value(!s_.value);
}
char Ribbon::accessKey() const { return detail::accessKeyOf(s_.caption); }

// ---- Timer.

Timer::Timer(Host host, std::string name, int interval) : Widget(host, std::move(name), Kind::Timer) {
  s_.interval = interval;
  // Each timer enters the runtime-wide list on construction and leaves it on destruction; the
  // constructor stores the interval without arming.
  detail::Runtime::get().timers.push_back(this);
}

Timer::~Timer() {
  auto& timers = detail::Runtime::get().timers;
  timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

int Timer::Interval() const {
  touch();
  return s_.interval;
}

Timer& Timer::Interval(int ms) {
  touch();
  // A negative interval raises an error; any accepted value re-arms the timer, so its count starts
  // again from now.
  if (ms < 0) detail::raise(kErrInvalidPropertyValue, "Invalid property value");
  s_.interval = ms;
  detail::armTimer(*this);
  return *this;
}

void Timer::enabledChanged() { detail::armTimer(*this); }

void Timer::restoreDesign() {
  Widget::restoreDesign();
  // Unloading the window leaves the timer unarmed.
  due_ = -1;
}

void Timer::fire() { ev().Tick(Index()); }

namespace detail {

void armTimer(Timer& t) {
  // A timer runs only when the program has not ended, its window is loaded, it is enabled and its
  // interval is positive. isLoaded is tested first, so Enabled() and Interval(), which touch, are
  // reached only when they cannot load the window.
  const bool runs = !Runtime::get().ended && t.Parent().isLoaded() && t.Enabled() && t.Interval() > 0;
  // A due tick of -1 marks an unarmed timer; an armed one is due the interval after the current
  // tick.
  t.due_ = runs ? desktop().tickMs() + t.Interval() : -1;
  desktop().timersChanged();
}

void disarmTimer(Timer& t) {
  t.due_ = -1;
  desktop().timersChanged();
}

void armTimersOf(Form& f) {
  // The loop runs over a copy of the list, so timers created or destroyed during it do not disturb
  // the iteration.
  const auto timers = Runtime::get().timers;
  for (Timer* t : timers) {
    if (&t->Parent() == &f) armTimer(*t);
  }
}

void disarmTimersOf(Form& f) {
  const auto timers = Runtime::get().timers;
  for (Timer* t : timers) {
    if (&t->Parent() == &f) disarmTimer(*t);
  }
}

}  // namespace detail

std::int64_t nextTimerDue() {
  std::int64_t next = -1;
  for (const Timer* t : detail::Runtime::get().timers) {
    // The result is the smallest due tick of an armed timer, or -1 when none is armed.
    if (t->due() >= 0 && (next < 0 || t->due() < next)) next = t->due();
  }
  return next;
}

void runDueTimers() {
  auto& rt = detail::Runtime::get();
  // Each pass fires at most one timer, the one with the earliest due tick not after now; the guard
  // caps the passes at 100000 and the loop stops once the program ends.
  for (int guard = 0; guard < 100000 && !rt.ended; ++guard) {
    const std::int64_t now = desktop().tickMs();
    Timer* next = nullptr;
    for (Timer* t : rt.timers) {
      if (t->due_ >= 0 && t->due_ <= now && (!next || t->due_ < next->due_)) next = t;
    }
    if (!next) break;
    const int interval = next->s_.interval;
    next->due_ += interval;
    // A timer that fell behind is rescheduled from now, so missed ticks are skipped. Example:
    // interval 100, due 1000, now 1350: due becomes 1100, still not after 1350, so it becomes 1450
    // and Tick fires once.
    if (next->due_ <= now) next->due_ = now + interval;
    detail::beginEvent();
    next->fire();
  }
  // The desktop is told once, after the loop, that the due ticks may have moved.
  desktop().timersChanged();
}

// ---- Image and Shape.

Image::Image(Host host, std::string name, std::string picture) : Clickable(host, std::move(name), Kind::Image) {
  s_.picture = std::move(picture);
}
ZEN_PROP(Image, const std::string&, std::string, Picture, picture, Prop::Appearance)
ZEN_PROP(Image, bool, bool, Stretch, stretch, Prop::Appearance)

Shape::Shape(Host host, std::string name) : Widget(host, std::move(name), Kind::Shape) {}
ZEN_PROP(Shape, int, int, ShapeKind, shape, Prop::Appearance)
ZEN_PROP(Shape, std::int32_t, std::int32_t, FillColor, fillColor, Prop::Appearance)
ZEN_PROP(Shape, int, int, FillStyle, fillStyle, Prop::Appearance)
ZEN_PROP(Shape, std::int32_t, std::int32_t, BorderColor, borderColor, Prop::Appearance)
ZEN_PROP(Shape, int, int, BorderStyle, borderStyle, Prop::Appearance)
ZEN_PROP(Shape, int, int, BorderWidth, borderWidth, Prop::Appearance)

}  // namespace forms
