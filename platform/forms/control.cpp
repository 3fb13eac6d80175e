/*
 * Implements the base of every control. The constructor takes the window, container and tab page
 * from a Host, checks and normalises them, and registers the control with its window; the
 * destructor drops the control's accessible name and unregisters it. Getters call touch() so the
 * window is loaded first. Setters store into the common state and call changed(), which tells the
 * control's own observers and then the window, and stays silent while the window is designing.
 * Effective enabled and visible state is found by walking the container chain up to the window,
 * checking the tab pages of any SSTab on the way.
 */
#include "platform/forms/control.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/forms/accessible.h"
#include "platform/forms/form.h"
#include "platform/forms/internal.h"
#include "platform/forms/tabs.h"

namespace forms {

// A null window throws std::logic_error; the container stays null and the page stays -1 from the
// member defaults.
Host::Host(Form* form) : form_(form) {
  if (!form_) throw std::logic_error("a control needs a window");
}

// The control's window is taken from the container, so a control created inside a frame belongs to
// the frame's window; the page is kept as given and normalised by the Control constructor.
Host::Host(Control& container, int page) : form_(&container.Parent()), container_(&container), page_(page) {}

// Returns the enumerator's own name; an int cast to Kind outside the listed values falls through
// to "Control".
const char* kindName(Kind k) {
  switch (k) {
    case Kind::Label: return "Label";
    case Kind::TextBox: return "TextBox";
    case Kind::CommandButton: return "CommandButton";
    case Kind::CheckBox: return "CheckBox";
    case Kind::OptionButton: return "OptionButton";
    case Kind::ComboBox: return "ComboBox";
    case Kind::ListBox: return "ListBox";
    case Kind::Frame: return "Frame";
    case Kind::Panel: return "Panel";
    case Kind::PictureBox: return "PictureBox";
    case Kind::Ribbon: return "Ribbon";
    case Kind::Timer: return "Timer";
    case Kind::Image: return "Image";
    case Kind::Shape: return "Shape";
    case Kind::MaskEdBox: return "MaskEdBox";
    case Kind::DTPicker: return "DTPicker";
    case Kind::NumberBox: return "NumberBox";
    case Kind::DateBox: return "DateBox";
    case Kind::TimeBox: return "TimeBox";
    case Kind::SSTab: return "SSTab";
    case Kind::ListView: return "ListView";
    case Kind::Grid: return "Grid";
    case Kind::DataList: return "DataList";
    case Kind::DataCombo: return "DataCombo";
    case Kind::UpDown: return "UpDown";
    case Kind::Toolbar: return "Toolbar";
    case Kind::Menu: return "Menu";
  }
  return "Control";
}

Control::Control(Host host, std::string name, Kind kind)
    : form_(host.form()), container_(host.container()), page_(host.page()), name_(std::move(name)), kind_(kind) {
  // A Host naming a non-container kind, such as a TextBox, throws std::logic_error naming both
  // controls.
  if (container_ && !container_->isContainer()) {
    throw std::logic_error(name_ + ": " + container_->Name() + " is not a container");
  }
  // Inside an SSTab a negative page becomes 0, so Host(tab) without a page puts the control on the
  // first page; under any other container or the window the page is forced to -1, so Host(frame,
  // 2) yields page -1.
  if (container_ && container_->kind() == Kind::SSTab) {
    if (page_ < 0) page_ = 0;
  } else {
    page_ = -1;
  }
  // Registration comes after the checks, so a constructor that throws never leaves the control
  // registered with its window.
  form_->registerControl(this);
}

namespace {

// The names set with AccessibleName, by control; a control's entry goes with it. Never destroyed,
// so that the windows destroyed at the program's end may still take their controls' entries out.
std::unordered_map<const Control*, std::string>& accessibleNames() {
  static auto* names = new std::unordered_map<const Control*, std::string>;
  return *names;
}

}  // namespace

// An empty name erases the entry instead of storing an empty string, so the map only holds names
// that were set; the destructor relies on this to remove the control's entry.
void AccessibleName(Control& c, std::string name) {
  if (name.empty())
    accessibleNames().erase(&c);
  else
    accessibleNames()[&c] = std::move(name);
}

const std::string& AccessibleName(const Control& c) {
  // A function-local static gives a reference that stays valid when no name is set; a reference to
  // a stored entry lasts only until that entry is erased.
  static const std::string none;
  const auto it = accessibleNames().find(&c);
  return it == accessibleNames().end() ? none : it->second;
}

Control::~Control() {
  // The accessible name is dropped before the window forgets the control, so no entry keyed by a
  // destroyed control's address remains in the map.
  AccessibleName(*this, {});
  form_->unregisterControl(this, true);
}

std::string Control::qualifiedName() const {
  // An index of -1 gives the bare name; index 3 of "txt" gives "txt(3)".
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::touch() const { form_->touch(); }

bool Control::designing() const { return form_->state_ == Form::State::Designing; }

void Control::changed(Prop what) {
  // Setters run from the window's constructor while designing, so they notify no one and the
  // design is recorded silently.
  if (designing()) return;
  // Iterating a copy lets an observer add or remove observers, itself included, from inside
  // controlChanged; an observer removed during the loop is still told this once.
  auto observers = observers_;
  for (auto* o : observers) o->controlChanged(*this, what);
  form_->notifyControl(*this, what);
}

void Control::addObserver(ControlObserver* o) {
  // Adding an observer already present does nothing, so each observer hears each change once.
  if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void Control::removeObserver(ControlObserver* o) {
  // Removing an observer that is not registered leaves the list unchanged.
  observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Control::saveDesign() { commonDesign_ = common_; }

void Control::restoreDesign() { common_ = commonDesign_; }

void Control::copyStateFrom(const Control& other) {
  // The new array element takes every common property of the other element except its place on the
  // grid, which it keeps.
  const Cell cell = common_.cell;
  common_ = other.common_;
  common_.cell = cell;
}

bool Control::isContainer() const {
  return kind_ == Kind::Frame || kind_ == Kind::Panel || kind_ == Kind::PictureBox || kind_ == Kind::SSTab;
}

bool Control::effectivelyEnabled() const {
  if (!common_.enabled) return false;
  const Control* c = this;
  // c is always the child directly inside k, so the tab test uses the page of the control placed
  // on the SSTab. Example: a box in a frame on page 2 of a tab: at k = frame, c = the box; at k =
  // tab, c = the frame, whose page 2 is checked.
  for (const Control* k = container_; k; c = k, k = k->container_) {
    if (!k->common_.enabled) return false;
    if (k->kind_ == Kind::SSTab && c->page_ >= 0 && !static_cast<const SSTab*>(k)->tabEnabledAt(c->page_)) {
      return false;
    }
  }
  // After every container passes, the window's own enabled flag decides.
  return form_->props_.enabled;
}

bool Control::effectivelyVisible() const {
  if (!common_.visible) return false;
  const Control* c = this;
  for (const Control* k = container_; k; c = k, k = k->container_) {
    if (!k->common_.visible) return false;
    if (k->kind_ == Kind::SSTab && c->page_ >= 0) {
      const auto* tab = static_cast<const SSTab*>(k);
      // A control on a tab page is visible only while that page is the tab's current page and the
      // page itself is visible; the window's visibility is not consulted here.
      if (tab->currentTab() != c->page_ || !tab->tabVisibleAt(c->page_)) return false;
    }
  }
  return true;
}

bool Control::canTakeFocus() const {
  // All five conditions must hold; SetFocus raises an error when any fails.
  return focusable() && form_->isLoaded() && form_->isShown() && effectivelyEnabled() && effectivelyVisible();
}

bool Control::hasFocus() const { return form_->active_ == this; }

// ---- Common properties.

bool Control::Enabled() const {
  // Each getter calls touch() first, so reading a property of an unloaded window loads it and runs
  // its Form_Load before the value is returned.
  touch();
  return common_.enabled;
}
void Control::Enabled(bool v) {
  touch();
  // An unchanged value returns early, so observers are not told and enabledChanged does not run,
  // which keeps a timer from being re-armed.
  if (common_.enabled == v) return;
  common_.enabled = v;
  changed(Prop::Enabled);
  enabledChanged();
}
bool Control::Visible() const {
  touch();
  return common_.visible;
}
void Control::Visible(bool v) {
  touch();
  if (common_.visible == v) return;
  common_.visible = v;
  changed(Prop::Visible);
}
const std::string& Control::Tag() const {
  touch();
  return common_.tag;
}
void Control::Tag(std::string v) {
  touch();
  // Tag, TabStop and CausesValidation store the value without calling changed(), so observers are
  // not told of them.
  common_.tag = std::move(v);
}
int Control::TabIndex() const {
  touch();
  // The tab index is the control's position in the window's tab order; a control missing from that
  // list reports 0.
  const auto& order = form_->tabOrder_;
  auto it = std::find(order.begin(), order.end(), this);
  return it == order.end() ? 0 : static_cast<int>(it - order.begin());
}
void Control::TabIndex(int v) {
  touch();
  auto& order = form_->tabOrder_;
  auto it = std::find(order.begin(), order.end(), this);
  // A control missing from the tab order is left alone, with no notification.
  if (it == order.end()) return;
  order.erase(it);
  // The position is clamped after removal. Example: order [a,b,c,d], b.TabIndex(10): removing b
  // leaves three, 10 clamps to 3, giving [a,c,d,b]; a negative value puts the control first.
  const int pos = std::clamp(v, 0, static_cast<int>(order.size()));
  order.insert(order.begin() + pos, this);
  // Layout is reported even when the control lands where it was.
  changed(Prop::Layout);
}
bool Control::TabStop() const {
  touch();
  return common_.tabStop;
}
void Control::TabStop(bool v) {
  touch();
  common_.tabStop = v;
}
bool Control::CausesValidation() const {
  touch();
  return common_.causesValidation;
}
void Control::CausesValidation(bool v) {
  touch();
  common_.causesValidation = v;
}
const std::string& Control::ToolTipText() const {
  touch();
  return common_.toolTip;
}
void Control::ToolTipText(std::string v) {
  touch();
  if (common_.toolTip == v) return;
  common_.toolTip = std::move(v);
  changed(Prop::ToolTip);
}
std::int32_t Control::ForeColor() const {
  touch();
  return common_.foreColor;
}
void Control::ForeColor(std::int32_t v) {
  touch();
  if (common_.foreColor == v) return;
  common_.foreColor = v;
  changed(Prop::Appearance);
}
std::int32_t Control::BackColor() const {
  touch();
  return common_.backColor;
}
void Control::BackColor(std::int32_t v) {
  touch();
  if (common_.backColor == v) return;
  common_.backColor = v;
  changed(Prop::Appearance);
}
void Control::useWindowColours() {
  // Each setter notifies Appearance on its own, so observers can be told twice.
  BackColor(vbWindowBackground);
  ForeColor(vbWindowText);
}
const Font& Control::font() const {
  touch();
  return common_.font;
}
bool Control::FontBold() const { return font().bold; }
void Control::FontBold(bool v) {
  touch();
  if (common_.font.bold == v) return;
  common_.font.bold = v;
  changed(Prop::Appearance);
}
double Control::FontSize() const { return font().size; }
void Control::FontSize(double v) {
  touch();
  // FontSize, FontName, MousePointer, Left, Top, Width and Height have no equality check and
  // notify on every call.
  common_.font.size = v;
  changed(Prop::Appearance);
}
const std::string& Control::FontName() const { return font().name; }
void Control::FontName(std::string v) {
  touch();
  common_.font.name = std::move(v);
  changed(Prop::Appearance);
}
int Control::MousePointer() const {
  touch();
  return common_.mousePointer;
}
void Control::MousePointer(int v) {
  touch();
  common_.mousePointer = v;
  changed(Prop::Appearance);
}
int Control::Left() const {
  touch();
  return common_.left;
}
void Control::Left(int v) {
  touch();
  common_.left = v;
  changed(Prop::Layout);
}
int Control::Top() const {
  touch();
  return common_.top;
}
void Control::Top(int v) {
  touch();
  common_.top = v;
  changed(Prop::Layout);
}
int Control::Width() const {
  touch();
  return common_.width;
}
void Control::Width(int v) {
  touch();
  common_.width = v;
  changed(Prop::Layout);
}
int Control::Height() const {
  touch();
  return common_.height;
}
void Control::Height(int v) {
  touch();
  common_.height = v;
  changed(Prop::Layout);
}
void Control::place(int row, int col, int rowSpan, int colSpan) {
  touch();
  // Spans below 1 become 1, so place(2, 0, 0, -3) gives a one-by-one cell; row and column are
  // stored unchecked.
  common_.cell = Cell{row, col, std::max(1, rowSpan), std::max(1, colSpan)};
  changed(Prop::Layout);
}

void Control::SetFocus() {
  touch();
  if (!canTakeFocus()) detail::raise(kErrInvalidCall, "Invalid procedure call or argument");
  // The program sends the person here (most often back to a box it refused): an edit box's text
  // is selected as Tab selects it, also in a box that kept the focus, so what is typed replaces it.
  if (detail::Input::moveFocus(*form_, this) && form_->active_ == this) focusArrived(true);
}

void Control::Refresh() {
  touch();
  // Prop::All tells observers that anything may have changed; like every notification it is
  // dropped while designing.
  changed(Prop::All);
}

// The default key handling uses no key, so the input model's own handling goes on.
bool Control::keyDownDefault(int, int) { return false; }
void Control::keyPressDefault(int) {}
void Control::userClick() {}
void Control::userDblClick() {}

void Control::raiseMouse(bool down, int button, int shift) {
  // Kinds without FocusEvents raise nothing; the handlers receive the array index, -1 outside an
  // array.
  if (const FocusEvents* e = focusEvents()) (down ? e->MouseDown : e->MouseUp)(index_, button, shift);
}

}  // namespace forms
