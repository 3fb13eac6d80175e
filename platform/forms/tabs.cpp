/*
 * Implements the SSTab page control. Each page's caption and its enabled and visible flags live in
 * the state's tabs vector, and s_.tab holds the page in front. Indexed accessors check the range
 * through info() and raise kErrInvalidPropertyIndex. Tab(v) changes the front page and raises
 * Click with the page shown before. Arrow keys go through pageAfter, which skips disabled and
 * hidden pages. Code can still show any page in range through Tab(v), because only pageAfter
 * checks the flags.
 */
#include "platform/forms/tabs.h"

#include "platform/forms/internal.h"
#include "platform/forms/props.h"

namespace forms {

SSTab::SSTab(Host host, std::string name, std::initializer_list<std::string> captions)
    : Widget(host, std::move(name), Kind::SSTab) {
  // Each caption becomes a page that starts enabled and visible.
  for (const auto& c : captions) s_.tabs.push_back(TabInfo{c});
  // With no captions given, the control starts with three pages, each with an empty caption.
  if (s_.tabs.empty()) s_.tabs.resize(3);
}

const TabInfo& SSTab::info(int i) const {
  if (i < 0 || i >= static_cast<int>(s_.tabs.size())) detail::raise(kErrInvalidPropertyIndex, "Invalid property array index");
  return s_.tabs[static_cast<std::size_t>(i)];
}

// The non-const overload reuses the const one, so both make the same range check and raise the
// same error.
TabInfo& SSTab::info(int i) { return const_cast<TabInfo&>(static_cast<const SSTab*>(this)->info(i)); }

bool SSTab::tabEnabledAt(int i) const {
  return i >= 0 && i < static_cast<int>(s_.tabs.size()) && s_.tabs[static_cast<std::size_t>(i)].enabled;
}

bool SSTab::tabVisibleAt(int i) const {
  return i >= 0 && i < static_cast<int>(s_.tabs.size()) && s_.tabs[static_cast<std::size_t>(i)].visible;
}

int SSTab::Tab() const {
  touch();
  return s_.tab;
}

// An index outside 0..Tabs()-1 raises kErrInvalidPropertyValue. Choosing the page already in front
// changes nothing and raises no Click.
SSTab& SSTab::Tab(int v) {
  touch();
  if (v < 0 || v >= static_cast<int>(s_.tabs.size())) detail::raise(kErrInvalidPropertyValue, "Invalid property value");
  if (v == s_.tab) return *this;
  const int previous = s_.tab;
  s_.tab = v;
  changed(Prop::Current);
  ev().Click(Index(), previous);
  return *this;
}

int SSTab::Tabs() const {
  touch();
  return static_cast<int>(s_.tabs.size());
}

// Growing adds pages with empty captions, enabled and visible. Shrinking below the front page
// moves it to the new last page without a Click. For example, five pages with page 4 in front,
// then Tabs(3), leaves page 2 in front.
SSTab& SSTab::Tabs(int count) {
  touch();
  if (count < 1) detail::raise(kErrInvalidPropertyValue, "Invalid property value");
  s_.tabs.resize(static_cast<std::size_t>(count));
  if (s_.tab >= count) s_.tab = count - 1;
  changed(Prop::Items);
  return *this;
}

const std::string& SSTab::TabCaption(int i) const {
  touch();
  return info(i).caption;
}

SSTab& SSTab::TabCaption(int i, std::string v) {
  touch();
  info(i).caption = std::move(v);
  changed(Prop::Items);
  return *this;
}

bool SSTab::TabEnabled(int i) const {
  touch();
  return info(i).enabled;
}

SSTab& SSTab::TabEnabled(int i, bool v) {
  touch();
  info(i).enabled = v;
  changed(Prop::Items);
  return *this;
}

bool SSTab::TabVisible(int i) const {
  touch();
  return info(i).visible;
}

SSTab& SSTab::TabVisible(int i, bool v) {
  touch();
  info(i).visible = v;
  changed(Prop::Items);
  return *this;
}

// Caption reads and writes the caption of whichever page is in front at the time of the call.
const std::string& SSTab::Caption() const { return TabCaption(Tab()); }

SSTab& SSTab::Caption(std::string v) { return TabCaption(Tab(), std::move(v)); }

ZEN_PROP(SSTab, int, int, TabsPerRow, tabsPerRow, Prop::Appearance)

SSTab& SSTab::grid(int rows, int cols) {
  s_.gridRows = rows;
  s_.gridCols = cols;
  return *this;
}

// k runs from 1 to n - 1, so the current page is never returned, and a control with one page
// always gives -1. The double modulo keeps negative steps in range. With 4 pages, page 0 in front
// and step -1, k = 1 gives ((0 - 1) % 4 + 4) % 4 = 3.
int SSTab::pageAfter(int step) const {
  const int n = tabCount();
  for (int k = 1; k < n; ++k) {
    const int i = ((s_.tab + step * k) % n + n) % n;
    if (tabEnabledAt(i) && tabVisibleAt(i)) return i;
  }
  return -1;
}

// Left and Right are always consumed, even when no other page can be shown.
bool SSTab::keyDownDefault(int keyCode, int) {
  if (keyCode != vbKeyLeft && keyCode != vbKeyRight) return false;
  if (const int i = pageAfter(keyCode == vbKeyLeft ? -1 : 1); i >= 0) Tab(i);
  return true;
}

void SSTab::userDblClick() { ev().DblClick(Index()); }

}  // namespace forms
