/*
 * Keeps the item lists of combo boxes and list boxes in one template, ListWidget, whose state
 * holds the items with their texts, data and selected flags, the current item (listIndex, -1 for
 * none) and the last added item (newIndex). Every change of the current item made by a person or
 * by ListIndex goes through choose, which raises Click. ComboBox adds an edit text that it keeps
 * in step with the current item. ListBox adds multi-selection and the check style through Selected
 * and pick. The entry points a person reaches do nothing when Locked, while the setters called by
 * code ignore it.
 */
#include "platform/forms/lists.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "platform/forms/internal.h"
#include "platform/forms/props.h"

namespace forms {

using detail::raise;

namespace {
int count(const ListState& s) { return static_cast<int>(s.items.size()); }
}  // namespace

// ---- ListWidget.

template <class D>
D& ListWidget<D>::AddItem(std::string item, int index) {
  this->touch();
  auto& s = this->s_;
  int pos;
  // Sorted with no index: upper_bound places the item after any equal text, so duplicates keep the
  // order they were added in. For example, adding "banana" to "apple", "Banana" gives pos 2. An
  // explicit index is honoured even in a sorted list. An index equal to the count appends.
  if (s.sorted && index < 0) {
    auto it = std::upper_bound(s.items.begin(), s.items.end(), item, [](const std::string& t, const ListEntry& e) {
      return detail::compareText(t, e.text) < 0;
    });
    pos = static_cast<int>(it - s.items.begin());
  } else if (index < 0) {
    pos = count(s);
  } else {
    if (index > count(s)) raise(kErrInvalidCall, "Invalid procedure call or argument");
    pos = index;
  }
  s.items.insert(s.items.begin() + pos, ListEntry{std::move(item)});
  s.newIndex = pos;
  // Keeps listIndex on the same item. A -1 (none) never reaches pos, which is at least 0, so it
  // stays -1.
  if (s.listIndex >= pos) ++s.listIndex;
  this->changed(Prop::Items);
  return this->self();
}

template <class D>
D& ListWidget<D>::RemoveItem(int index) {
  this->touch();
  auto& s = this->s_;
  if (index < 0 || index >= count(s)) raise(kErrInvalidCall, "Invalid procedure call or argument");
  s.items.erase(s.items.begin() + index);
  // Removing the current item leaves none chosen without raising Click. Items after it move down
  // one, and newIndex follows the same rule.
  if (s.listIndex == index) {
    s.listIndex = -1;
  } else if (s.listIndex > index) {
    --s.listIndex;
  }
  if (s.newIndex == index) {
    s.newIndex = -1;
  } else if (s.newIndex > index) {
    --s.newIndex;
  }
  this->changed(Prop::Items);
  return this->self();
}

template <class D>
D& ListWidget<D>::Clear() {
  this->touch();
  auto& s = this->s_;
  s.items.clear();
  s.listIndex = -1;
  s.newIndex = -1;
  s.topIndex = 0;
  // A combo's edit text and selection are emptied as well. No Change or Click is raised.
  if constexpr (std::is_same_v<D, ComboBox>) {
    s.text.clear();
    s.selStart = s.selLength = 0;
  }
  this->changed(Prop::Items);
  return this->self();
}

template <class D>
int ListWidget<D>::ListCount() const {
  this->touch();
  return count(this->s_);
}

template <class D>
std::string ListWidget<D>::List(int index) const {
  this->touch();
  // Unlike the setter, reading out of range gives "" rather than an error.
  if (index < 0 || index >= count(this->s_)) return {};
  return this->s_.items[static_cast<std::size_t>(index)].text;
}

template <class D>
D& ListWidget<D>::List(int index, std::string v) {
  this->touch();
  auto& s = this->s_;
  if (index < 0 || index >= count(s)) raise(kErrInvalidPropertyIndex, "Invalid property array index");
  s.items[static_cast<std::size_t>(index)].text = std::move(v);
  if constexpr (std::is_same_v<D, ComboBox>) {
    // Renaming a combo's current item also rewrites its edit text.
    if (index == s.listIndex) s.text = s.items[static_cast<std::size_t>(index)].text;
  }
  this->changed(Prop::Items);
  return this->self();
}

template <class D>
std::int32_t ListWidget<D>::ItemData(int index) const {
  this->touch();
  if (index < 0 || index >= count(this->s_)) raise(kErrInvalidPropertyIndex, "Invalid property array index");
  return this->s_.items[static_cast<std::size_t>(index)].data;
}

template <class D>
D& ListWidget<D>::ItemData(int index, std::int32_t v) {
  this->touch();
  if (index < 0 || index >= count(this->s_)) raise(kErrInvalidPropertyIndex, "Invalid property array index");
  this->s_.items[static_cast<std::size_t>(index)].data = v;
  return this->self();
}

template <class D>
int ListWidget<D>::NewIndex() const {
  this->touch();
  return this->s_.newIndex;
}

template <class D>
int ListWidget<D>::ListIndex() const {
  this->touch();
  return this->s_.listIndex;
}

template <class D>
D& ListWidget<D>::ListIndex(int v) {
  this->touch();
  // -1 is accepted and means no item is chosen.
  if (v < -1 || v >= count(this->s_)) raise(kErrInvalidPropertyValue, "Invalid property value");
  choose(v, true);
  return this->self();
}

template <class D>
void ListWidget<D>::choose(int v, bool raiseClick) {
  auto& s = this->s_;
  // Choosing the item already current raises nothing. For a combo, the edit text becomes the
  // item's text, all of it selected: "Lima" gives selStart 0 and selLength 4.
  if (v == s.listIndex) return;
  s.listIndex = v;
  if constexpr (std::is_same_v<D, ComboBox>) {
    s.text = v >= 0 ? s.items[static_cast<std::size_t>(v)].text : std::string();
    s.selStart = 0;
    s.selLength = static_cast<int>(detail::utf8Length(s.text));
  } else {
    // Single selection keeps only v's flag set, and -1 clears every flag. Multi-selection sets v's
    // flag and keeps the others, so -1 changes only listIndex.
    if (s.multiSelect == vbMultiSelectNone) {
      for (int i = 0; i < count(s); ++i) s.items[static_cast<std::size_t>(i)].selected = i == v;
    } else if (v >= 0) {
      s.items[static_cast<std::size_t>(v)].selected = true;
    }
  }
  this->changed(Prop::Current);
  if (raiseClick) this->ev().Click(this->Index());
}

template <class D>
bool ListWidget<D>::Sorted() const {
  this->touch();
  return this->s_.sorted;
}

template <class D>
D& ListWidget<D>::Sorted(bool v) {
  this->touch();
  auto& s = this->s_;
  s.sorted = v;
  if (v) {
    // stable_sort keeps equal texts in their order. Turning Sorted off leaves the items as they
    // are.
    std::stable_sort(s.items.begin(), s.items.end(),
                     [](const ListEntry& a, const ListEntry& b) { return detail::compareText(a.text, b.text) < 0; });
  }
  this->changed(Prop::Items);
  return this->self();
}

template <class D>
bool ListWidget<D>::Locked() const {
  this->touch();
  return this->s_.locked;
}

template <class D>
D& ListWidget<D>::Locked(bool v) {
  this->touch();
  this->s_.locked = v;
  this->changed(Prop::Locked);
  return this->self();
}

template <class D>
int ListWidget<D>::TopIndex() const {
  this->touch();
  return this->s_.topIndex;
}

template <class D>
D& ListWidget<D>::TopIndex(int v) {
  this->touch();
  // With 5 items, 9 becomes 4 and -2 becomes 0. An empty list gives 0.
  this->s_.topIndex = std::clamp(v, 0, std::max(0, count(this->s_) - 1));
  this->changed(Prop::Current);
  return this->self();
}

template <class D>
int ListWidget<D>::find(std::string_view text) const {
  const auto& items = this->s_.items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The first item equal to text when both are upper-cased, so "lima" finds "Lima"; -1 when none
    // does.
    if (detail::upper(items[i].text) == detail::upper(text)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

template <class D>
void ListWidget<D>::userDblClick() {
  this->ev().DblClick(this->Index());
}

template <class D>
bool ListWidget<D>::keyDownDefault(int keyCode, int) {
  if (this->s_.locked) return false;
  const int n = count(this->s_);
  if (n == 0) return false;
  // From no current item (-1), Up and Down both land on item 0. At either end, the target equals
  // listIndex, so choose raises no Click, yet the key still counts as used.
  int target = this->s_.listIndex;
  switch (keyCode) {
    case vbKeyUp: target = std::max(0, target - 1); break;
    case vbKeyDown: target = std::min(n - 1, target + 1); break;
    case vbKeyHome: target = 0; break;
    case vbKeyEnd: target = n - 1; break;
    default: return false;
  }
  choose(target, true);
  return true;
}

template <class D>
void ListWidget<D>::incrementalSearch(int keyAscii) {
  // Control characters below 32 are ignored. The search starts at the item after the current one
  // and wraps around. With 3 items and item 1 current, it checks 2, 0, 1. With none current (-1),
  // it starts at item 0. Only the first character of each item's text is compared.
  if (this->s_.locked || keyAscii < 32) return;
  const std::string letter = detail::upper(detail::ansiChar(keyAscii));
  const int n = count(this->s_);
  for (int k = 1; k <= n; ++k) {
    const int i = (this->s_.listIndex + k + n) % n;
    const auto& text = this->s_.items[static_cast<std::size_t>(i)].text;
    if (detail::upper(detail::utf8Mid(text, 0, 1)) == letter) {
      choose(i, true);
      return;
    }
  }
}

// Member definitions live here, so both list kinds are instantiated explicitly.
template class ListWidget<ComboBox>;
template class ListWidget<ListBox>;

// ---- ComboBox.

ComboBox::ComboBox(Host host, std::string name, int style) : ListWidget(host, std::move(name), Kind::ComboBox) {
  s_.style = style;
  useWindowColours();
}

int ComboBox::Style() const {
  touch();
  return s_.style;
}

ComboBox& ComboBox::Style(int v) {
  touch();
  s_.style = v;
  changed(Prop::Appearance);
  return *this;
}

std::string ComboBox::Text() const {
  touch();
  // Without editable(), the text is always the current item's text, "" when none.
  if (!editable()) return s_.listIndex >= 0 ? s_.items[static_cast<std::size_t>(s_.listIndex)].text : std::string();
  return s_.text;
}

ComboBox& ComboBox::Text(std::string v) {
  touch();
  // Without editable(), setting the text picks the item matching it, ignoring case, and raises
  // Click. "" with no item chosen is allowed quietly, and any other unmatched text is an error.
  // When editable, a matching item becomes current without Click, and a current item whose text
  // now differs is dropped.
  const int match = find(v);
  if (!editable()) {
    if (match < 0) {
      if (v.empty() && s_.listIndex < 0) return *this;
      raise(kErrTextReadOnly, "'Text' property is read-only");
    }
    choose(match, true);
    return *this;
  }
  if (s_.text == v) return *this;
  s_.text = std::move(v);
  s_.selStart = 0;
  s_.selLength = 0;
  if (match >= 0) s_.listIndex = match;
  else if (s_.listIndex >= 0 && s_.items[static_cast<std::size_t>(s_.listIndex)].text != s_.text) s_.listIndex = -1;
  editChanged();
  return *this;
}

void ComboBox::editChanged() {
  changed(Prop::Text);
  ev().Change(Index());
}

int ComboBox::SelStart() const {
  touch();
  return s_.selStart;
}
ComboBox& ComboBox::SelStart(int v) {
  touch();
  // caret places the caret and leaves nothing selected.
  detail::TextEdit{s_.text, s_.selStart, s_.selLength}.caret(v);
  changed(Prop::Selection);
  return *this;
}
int ComboBox::SelLength() const {
  touch();
  return s_.selLength;
}
ComboBox& ComboBox::SelLength(int v) {
  touch();
  // A negative length becomes 0, then clamp fits the selection to the text.
  s_.selLength = std::max(0, v);
  detail::TextEdit{s_.text, s_.selStart, s_.selLength}.clamp();
  changed(Prop::Selection);
  return *this;
}
std::string ComboBox::SelText() const {
  touch();
  return detail::utf8Mid(s_.text, static_cast<std::size_t>(s_.selStart), static_cast<std::size_t>(s_.selLength));
}

void ComboBox::openList() {
  if (s_.locked) return;
  ev().DropDown(Index());
}

// DropDown is raised even when index is out of range and nothing is chosen.
void ComboBox::pick(int index) {
  if (s_.locked) return;
  ev().DropDown(Index());
  if (index >= 0 && index < static_cast<int>(s_.items.size())) choose(index, true);
}

bool ComboBox::paste(std::string_view text) {
  if (!editable() || s_.locked) return false;
  // maxLength 0 sets no limit. The current item becomes whichever item matches the new text, or
  // none, without Click. The paste counts as handled even when the text did not change.
  if (detail::TextEdit{s_.text, s_.selStart, s_.selLength}.insert(text, 0)) {
    s_.listIndex = find(s_.text);
    editChanged();
  }
  return true;
}

void ComboBox::keyPressDefault(int keyAscii) {
  if (s_.locked) return;
  if (!editable()) {
    incrementalSearch(keyAscii);
    return;
  }
  detail::TextEdit e{s_.text, s_.selStart, s_.selLength};
  bool edit = false;
  // Typed characters are Windows-1252 codes turned into UTF-8. Control characters other than
  // Backspace change nothing. Unlike paste, an edit only drops a current item that no longer
  // matches and never finds a new one.
  if (keyAscii == vbKeyBack) {
    edit = e.backspace();
  } else if (keyAscii >= 32) {
    edit = e.insert(detail::ansiChar(keyAscii), 0);
  }
  if (edit) {
    if (s_.listIndex >= 0 && s_.items[static_cast<std::size_t>(s_.listIndex)].text != s_.text) s_.listIndex = -1;
    editChanged();
  }
}

bool ComboBox::keyDownDefault(int keyCode, int shift) {
  // In an editable combo, Delete is always used, even when locked, so it never reaches the list's
  // own key handling.
  if (editable() && keyCode == vbKeyDelete) {
    if (!s_.locked && detail::TextEdit{s_.text, s_.selStart, s_.selLength}.deleteForward()) editChanged();
    return true;
  }
  return ListWidget::keyDownDefault(keyCode, shift);
}

void ComboBox::userClick() {}

void ComboBox::focusArrived(bool byTab) {
  if (!editable()) return;
  detail::TextEdit e{s_.text, s_.selStart, s_.selLength};
  // Tabbing in selects the whole text. A click sends the caret to the largest position, the end of
  // the text.
  if (byTab) e.selectAll();
  else e.caret(std::numeric_limits<int>::max());
  changed(Prop::Selection);
}

// ---- ListBox.

ListBox::ListBox(Host host, std::string name) : ListWidget(host, std::move(name), Kind::ListBox) {
  useWindowColours();
}

int ListBox::MultiSelect() const {
  touch();
  return s_.multiSelect;
}
ListBox& ListBox::MultiSelect(int v) {
  touch();
  // Changing MultiSelect leaves the items' selected flags as they are and raises nothing.
  s_.multiSelect = v;
  return *this;
}
int ListBox::Style() const {
  touch();
  return s_.style;
}
ListBox& ListBox::Style(int v) {
  touch();
  s_.style = v;
  changed(Prop::Appearance);
  return *this;
}

bool ListBox::Selected(int index) const {
  touch();
  if (index < 0 || index >= static_cast<int>(s_.items.size())) raise(kErrInvalidPropertyIndex, "Invalid property array index");
  return s_.items[static_cast<std::size_t>(index)].selected;
}

ListBox& ListBox::Selected(int index, bool v) {
  touch();
  if (index < 0 || index >= static_cast<int>(s_.items.size())) raise(kErrInvalidPropertyIndex, "Invalid property array index");
  auto& item = s_.items[static_cast<std::size_t>(index)];
  // Setting a flag to the value it already has raises nothing.
  if (item.selected == v) return *this;
  // A plain single-selection list: true goes through choose, so it is the only item selected, and
  // false leaves no item current. Both raise Click.
  if (s_.multiSelect == vbMultiSelectNone && s_.style == 0) {
    if (v) {
      choose(index, true);
    } else {
      item.selected = false;
      s_.listIndex = -1;
      changed(Prop::Current);
      ev().Click(Index());
    }
    return *this;
  }
  // Multi-selection or check style: only this flag changes, the item becomes current, and
  // ItemCheck comes before Click for the check style.
  item.selected = v;
  s_.listIndex = index;
  changed(Prop::Selection);
  if (s_.style == 1) ev().ItemCheck(Index(), index);
  ev().Click(Index());
  return *this;
}

int ListBox::SelCount() const {
  touch();
  return static_cast<int>(std::count_if(s_.items.begin(), s_.items.end(), [](const ListEntry& e) { return e.selected; }));
}

std::string ListBox::Text() const {
  touch();
  return s_.listIndex >= 0 ? s_.items[static_cast<std::size_t>(s_.listIndex)].text : std::string();
}

void ListBox::pick(int index, int shift) {
  if (s_.locked || index < 0 || index >= static_cast<int>(s_.items.size())) return;
  // Check style, simple multi-selection and Ctrl with extended multi-selection toggle the item
  // through Selected.
  if (s_.style == 1 || s_.multiSelect == vbMultiSelectSimple ||
      (s_.multiSelect == vbMultiSelectExtended && (shift & vbCtrlMask))) {
    Selected(index, !s_.items[static_cast<std::size_t>(index)].selected);
    return;
  }
  if (s_.multiSelect == vbMultiSelectExtended) {
    // Extended multi-selection without Ctrl selects only this item. Click is raised only when a
    // flag or the current item actually changed.
    bool others = false;
    for (std::size_t i = 0; i < s_.items.size(); ++i) {
      if (static_cast<int>(i) != index && s_.items[i].selected) {
        s_.items[i].selected = false;
        others = true;
      }
    }
    if (others || !s_.items[static_cast<std::size_t>(index)].selected || s_.listIndex != index) {
      s_.items[static_cast<std::size_t>(index)].selected = true;
      s_.listIndex = index;
      changed(Prop::Selection);
      ev().Click(Index());
    }
    return;
  }
  choose(index, true);
}

void ListBox::keyPressDefault(int keyAscii) {
  if (keyAscii == vbKeySpace && (s_.style == 1 || s_.multiSelect != vbMultiSelectNone)) {
    // Space toggles the current item as a Ctrl-click would. With no current item it does nothing
    // and does not search.
    if (s_.listIndex >= 0) pick(s_.listIndex, vbCtrlMask);
    return;
  }
  incrementalSearch(keyAscii);
}

void ListBox::userClick() {}

}  // namespace forms
