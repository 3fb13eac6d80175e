/*
 * Gives UpDown and Toolbar their behaviour. Each keeps its properties in the widget state s_, and
 * most accessors call touch() first. A change calls changed() with the affected Prop, and events
 * go through ev() with the control's array Index(). For an UpDown, clickArrow computes the next
 * value and hands it to Value(), which checks the range, raises Change and writes the buddy.
 * Toolbar buttons live in a std::list, so the references that addButton and Buttons return stay
 * valid as buttons are added, and each button reports its edits back through buttonChanged().
 */
#include "platform/forms/bars.h"

#include <algorithm>

#include "platform/forms/controls.h"
#include "platform/forms/inputs.h"
#include "platform/forms/internal.h"
#include "platform/forms/props.h"

namespace forms {

using detail::raise;

// ---- UpDown.

UpDown::UpDown(Host host, std::string name) : Widget(host, std::move(name), Kind::UpDown) { TabStop(false); }

int UpDown::Value() const {
  touch();
  return s_.value;
}

UpDown& UpDown::Value(int v) {
  touch();
  // Min may be above Max. With Min 10 and Max 0 the allowed range is still 0..10.
  const int lo = std::min(s_.min, s_.max), hi = std::max(s_.min, s_.max);
  if (v < lo || v > hi) raise(kErrInvalidPropertyValue, "Invalid property value");
  // Setting the current value again raises no Change and leaves the buddy untouched.
  if (v == s_.value) return *this;
  s_.value = v;
  changed(Prop::Value);
  syncBuddy();
  ev().Change(Index());
  return *this;
}

// Only text boxes, labels and number boxes get the value; other buddy kinds are left alone.
void UpDown::syncBuddy() {
  if (!s_.syncBuddy || !s_.buddy) return;
  const std::string text = std::to_string(s_.value);
  switch (s_.buddy->kind()) {
    case Kind::TextBox: static_cast<TextBox*>(s_.buddy)->Text(text); break;
    case Kind::Label: static_cast<Label*>(s_.buddy)->Caption(text); break;
    case Kind::NumberBox: static_cast<NumberBox*>(s_.buddy)->Value(vb::Variant(s_.value)); break;
    default: break;
  }
}

ZEN_PROP(UpDown, int, int, Min, min, Prop::Format)
ZEN_PROP(UpDown, int, int, Max, max, Prop::Format)
ZEN_PROP(UpDown, int, int, Increment, increment, Prop::Format)
ZEN_PROP(UpDown, bool, bool, Wrap, wrap, Prop::Format)
ZEN_PROP(UpDown, bool, bool, SyncBuddy, syncBuddy, Prop::Format)

Control* UpDown::BuddyControl() const {
  touch();
  return s_.buddy;
}
UpDown& UpDown::BuddyControl(Control* v) {
  touch();
  s_.buddy = v;
  return *this;
}

void UpDown::clickArrow(bool up) {
  const int lo = std::min(s_.min, s_.max), hi = std::max(s_.min, s_.max);
  // When Min is above Max the arrows run backwards, so the up arrow lowers the value.
  const int step = (s_.min <= s_.max ? 1 : -1) * s_.increment * (up ? 1 : -1);
  int next = s_.value + step;
  // With Min 0, Max 10, Increment 3 and value 9, up gives 12, which becomes 0 with Wrap and 10
  // without it.
  if (next > hi) next = s_.wrap ? lo : hi;
  if (next < lo) next = s_.wrap ? hi : lo;
  (up ? ev().UpClick : ev().DownClick)(Index());
  Value(next);
}

// ---- Toolbar.

int ToolbarButton::Index() const {
  // Positions are found by address and counted from 1. A button not in its owner's list gives 0.
  int i = 1;
  for (const auto& b : owner_->s_.buttons) {
    if (&b == this) return i;
    ++i;
  }
  return 0;
}
ToolbarButton& ToolbarButton::Caption(std::string v) {
  caption_ = std::move(v);
  owner_->buttonChanged();
  return *this;
}
ToolbarButton& ToolbarButton::ToolTipText(std::string v) {
  toolTip_ = std::move(v);
  owner_->buttonChanged();
  return *this;
}
ToolbarButton& ToolbarButton::Enabled(bool v) {
  enabled_ = v;
  owner_->buttonChanged();
  return *this;
}
ToolbarButton& ToolbarButton::Visible(bool v) {
  visible_ = v;
  owner_->buttonChanged();
  return *this;
}
ToolbarButton& ToolbarButton::Style(int v) {
  style_ = v;
  owner_->buttonChanged();
  return *this;
}
ToolbarButton& ToolbarButton::Value(int v) {
  value_ = v;
  owner_->buttonChanged();
  return *this;
}
ToolbarButton& ToolbarButton::Image(std::string v) {
  image_ = std::move(v);
  owner_->buttonChanged();
  return *this;
}
ToolbarButton& ToolbarButton::Tag(std::string v) {
  // Tag is not drawn, so unlike the other setters it does not report a change.
  tag_ = std::move(v);
  return *this;
}

Toolbar::Toolbar(Host host, std::string name) : Widget(host, std::move(name), Kind::Toolbar) { TabStop(false); }

void Toolbar::buttonChanged() {
  // Button edits made while designing do not signal Prop::Items.
  if (!designing()) changed(Prop::Items);
}

ToolbarButton& Toolbar::addButton(std::string key, std::string caption, int style) {
  touch();
  // Only non-empty keys must be unique; any number of buttons may have no key.
  if (!key.empty()) {
    for (const auto& b : s_.buttons) {
      if (b.key_ == key) raise(35602, "Key is not unique in collection");
    }
  }
  ToolbarButton b;
  b.owner_ = this;
  b.key_ = std::move(key);
  b.caption_ = std::move(caption);
  b.style_ = style;
  s_.buttons.push_back(std::move(b));
  buttonChanged();
  return s_.buttons.back();
}

ToolbarButton& Toolbar::Buttons(int index) {
  touch();
  if (index < 1 || index > static_cast<int>(s_.buttons.size())) raise(35600, "Index out of bounds");
  auto it = s_.buttons.begin();
  std::advance(it, index - 1);
  return *it;
}

ToolbarButton& Toolbar::Buttons(std::string_view key) {
  touch();
  for (auto& b : s_.buttons) {
    if (b.key_ == key) return b;
  }
  raise(35601, "Element not found");
}

int Toolbar::ButtonsCount() const {
  touch();
  return static_cast<int>(s_.buttons.size());
}

bool Toolbar::clickButton(ToolbarButton& button) {
  if (!button.enabled_ || !button.visible_ || button.style_ == tbrSeparator) return false;
  if (button.style_ == tbrCheck) {
    button.value_ = button.value_ ? 0 : 1;
  } else if (button.style_ == tbrButtonGroup) {
    // All group-style buttons of the toolbar form one group, so pressing one releases every other.
    for (auto& b : s_.buttons) {
      if (b.style_ == tbrButtonGroup) b.value_ = 0;
    }
    button.value_ = 1;
  }
  buttonChanged();
  ev().ButtonClick(Index(), button);
  return true;
}

}  // namespace forms
