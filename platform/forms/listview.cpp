/*
 * Implements the list view's two collections, column headers and items, and the setters of each
 * header and item. Both collections are std::list members of the view's state, so a reference
 * handed out by addItem, addColumnHeader, ListItems or ColumnHeaders stays valid while other
 * entries are inserted, removed or sorted. Each entry keeps an owner_ pointer back to its view;
 * its setters report changes through it, and its Index() is found by walking the owner's list.
 * Public accessors call touch() before reading state. The person actions (clickItem, clickHeader,
 * checkItem, arrow keys) change the selection or tick first and raise the events afterwards.
 */
#include "platform/forms/listview.h"

#include <algorithm>

#include "platform/forms/internal.h"
#include "platform/forms/props.h"

namespace forms {

using detail::raise;

// ---- ColumnHeader and ListItem.

int ColumnHeader::Index() const { return owner_->indexOf(this); }
// The header setters store the value without comparing it with the old one, so every call reports
// a Columns change, even when nothing differs.
ColumnHeader& ColumnHeader::Text(std::string v) {
  text_ = std::move(v);
  owner_->itemChanged(Prop::Columns);
  return *this;
}
ColumnHeader& ColumnHeader::Width(int v) {
  width_ = v;
  owner_->itemChanged(Prop::Columns);
  return *this;
}
ColumnHeader& ColumnHeader::Alignment(int v) {
  alignment_ = v;
  owner_->itemChanged(Prop::Columns);
  return *this;
}

// Index walks the owner's list from the start, so it costs one step per item before this one; it
// is 1-based, and 0 for an item that is not in its owner's list.
int ListItem::Index() const { return owner_->indexOf(this); }
ListItem& ListItem::Text(std::string v) {
  text_ = std::move(v);
  owner_->itemChanged(Prop::Items);
  return *this;
}
// SubItems is 1-based: SubItems(1) reads subItems_[0], the second column. A position past the
// stored ones gives "" without raising. For example, with two sub-items stored, SubItems(3) is "".
std::string ListItem::SubItems(int i) const {
  if (i < 1) raise(kErrInvalidPropertyIndex, "Invalid property array index");
  return static_cast<std::size_t>(i) <= subItems_.size() ? subItems_[static_cast<std::size_t>(i - 1)] : std::string();
}
ListItem& ListItem::SubItems(int i, std::string v) {
  if (i < 1) raise(kErrInvalidPropertyIndex, "Invalid property array index");
  // Setting past the end grows the vector with empty strings. SubItems(3, "x") on an item with no
  // sub-items leaves {"", "", "x"}.
  if (subItems_.size() < static_cast<std::size_t>(i)) subItems_.resize(static_cast<std::size_t>(i));
  subItems_[static_cast<std::size_t>(i - 1)] = std::move(v);
  owner_->itemChanged(Prop::Items);
  return *this;
}
ListItem& ListItem::Tag(std::string v) {
  tag_ = std::move(v);
  return *this;
}
// In a single-select view, selecting an item first clears every item, this one included, and then
// sets this one. Deselecting leaves the others as they are. No Click or ItemClick is raised here.
ListItem& ListItem::Selected(bool v) {
  if (v && !owner_->s_.multiSelect) {
    for (auto& other : owner_->s_.items) other.selected_ = false;
  }
  selected_ = v;
  owner_->itemChanged(Prop::Current);
  return *this;
}
ListItem& ListItem::Checked(bool v) {
  checked_ = v;
  owner_->itemChanged(Prop::Items);
  return *this;
}
ListItem& ListItem::Bold(bool v) {
  bold_ = v;
  owner_->itemChanged(Prop::Items);
  return *this;
}
ListItem& ListItem::ForeColor(std::int32_t v) {
  foreColor_ = v;
  owner_->itemChanged(Prop::Items);
  return *this;
}
// Column 0, or any negative column, is the item's Text; a positive column goes through SubItems.
// sort reads both this way.
std::string ListItem::column(int col) const { return col <= 0 ? text_ : SubItems(col); }

// ---- ListView.

ListView::ListView(Host host, std::string name) : Clickable(host, std::move(name), Kind::ListView) {
  useWindowColours();
}

// While designing, item and header edits are stored without telling observers.
void ListView::itemChanged(Prop what) {
  if (!designing()) changed(what);
}

// Matching is by address, not by text or key. The result counts from 1, and 0 means the pointer
// belongs to no item of this view.
int ListView::indexOf(const ListItem* item) const {
  int i = 1;
  for (const auto& it : s_.items) {
    if (&it == item) return i;
    ++i;
  }
  return 0;
}

int ListView::indexOf(const ColumnHeader* header) const {
  int i = 1;
  for (const auto& h : s_.headers) {
    if (&h == header) return i;
    ++i;
  }
  return 0;
}

// Raises 35600 outside 1..size. A valid index walks the list from its start.
ListItem& ListView::itemAt(int index) {
  if (index < 1 || index > static_cast<int>(s_.items.size())) raise(35600, "Index out of bounds");
  auto it = s_.items.begin();
  std::advance(it, index - 1);
  return *it;
}

// The new header goes at the end. The returned reference is to the copy held in the list, not to
// the local h.
ColumnHeader& ListView::addColumnHeader(std::string text, int width, std::string key) {
  touch();
  ColumnHeader h;
  h.owner_ = this;
  h.text_ = std::move(text);
  h.width_ = width;
  h.key_ = std::move(key);
  s_.headers.push_back(std::move(h));
  changed(Prop::Columns);
  return s_.headers.back();
}

ColumnHeader& ListView::ColumnHeaders(int index) {
  touch();
  if (index < 1 || index > static_cast<int>(s_.headers.size())) raise(35600, "Index out of bounds");
  auto it = s_.headers.begin();
  std::advance(it, index - 1);
  return *it;
}

int ListView::ColumnHeadersCount() const {
  touch();
  return static_cast<int>(s_.headers.size());
}

void ListView::ColumnHeadersClear() {
  touch();
  s_.headers.clear();
  changed(Prop::Columns);
}

// std::list::sort is stable, so items that compare equal keep their current order. Only a
// SortOrder of exactly 1 sorts descending; any other value sorts ascending. The SortKey column is
// read through column(), so key 0 sorts by Text.
void ListView::sort() {
  const int key = s_.sortKey;
  const bool descending = s_.sortOrder == 1;
  s_.items.sort([key, descending](const ListItem& a, const ListItem& b) {
    const int c = detail::compareText(a.column(key), b.column(key));
    return descending ? c > 0 : c < 0;
  });
}

// A non-empty key that is already used raises 35602; any number of items may have an empty key. A
// positive index inserts before the item now at that place, and size + 1 appends. With 3 items,
// index 2 makes the new item the 2nd, index 4 appends, and index 5 raises 35600. When Sorted is
// on, the sort that follows decides the final place.
ListItem& ListView::addItem(std::string text, std::string key, int index) {
  touch();
  if (!key.empty() && findItem(key)) raise(35602, "Key is not unique in collection");
  ListItem item;
  item.owner_ = this;
  item.text_ = std::move(text);
  item.key_ = std::move(key);
  auto pos = s_.items.end();
  if (index > 0) {
    if (index > static_cast<int>(s_.items.size()) + 1) raise(35600, "Index out of bounds");
    pos = s_.items.begin();
    std::advance(pos, index - 1);
  }
  // The iterator returned by insert still names the new item after sort, because std::list::sort
  // relinks nodes and does not move elements.
  auto it = s_.items.insert(pos, std::move(item));
  if (s_.sorted) sort();
  changed(Prop::Items);
  return *it;
}

ListItem& ListView::ListItems(int index) {
  touch();
  return itemAt(index);
}

// An empty key never matches, so findItem("") is always nullptr, even when items without keys
// exist.
ListItem* ListView::findItem(std::string_view key) {
  touch();
  for (auto& it : s_.items) {
    if (!key.empty() && it.key_ == key) return &it;
  }
  return nullptr;
}

int ListView::ListItemsCount() const {
  touch();
  return static_cast<int>(s_.items.size());
}

// itemAt raises for a bad index before anything is removed. Removal is by address, so only that
// one item goes.
void ListView::ListItemsRemove(int index) {
  touch();
  ListItem& item = itemAt(index);
  s_.items.remove_if([&item](const ListItem& i) { return &i == &item; });
  changed(Prop::Items);
}

void ListView::ListItemsClear() {
  touch();
  s_.items.clear();
  changed(Prop::Items);
}

// Returns the first selected item in list order. The const_cast lets a const view hand out a
// mutable item.
ListItem* ListView::SelectedItem() const {
  touch();
  for (const auto& it : s_.items) {
    if (it.selected_) return const_cast<ListItem*>(&it);
  }
  return nullptr;
}

// Every item's flag is rewritten, so passing nullptr, or an item from another view, leaves nothing
// selected.
ListView& ListView::SelectedItem(ListItem* item) {
  touch();
  for (auto& it : s_.items) it.selected_ = &it == item;
  changed(Prop::Current);
  return *this;
}

ZEN_PROP(ListView, int, int, View, view, Prop::Appearance)
ZEN_PROP(ListView, bool, bool, FullRowSelect, fullRowSelect, Prop::Appearance)
ZEN_PROP(ListView, bool, bool, GridLines, gridLines, Prop::Appearance)
ZEN_PROP(ListView, bool, bool, HideSelection, hideSelection, Prop::Appearance)
ZEN_PROP(ListView, bool, bool, MultiSelect, multiSelect, Prop::Appearance)
ZEN_PROP(ListView, bool, bool, Checkboxes, checkboxes, Prop::Appearance)
ZEN_PROP(ListView, int, int, LabelEdit, labelEdit, Prop::Appearance)

bool ListView::Sorted() const {
  touch();
  return s_.sorted;
}
// Turning Sorted on sorts at once; turning it off keeps the present order. Items is reported
// changed either way.
ListView& ListView::Sorted(bool v) {
  touch();
  s_.sorted = v;
  if (v) sort();
  changed(Prop::Items);
  return *this;
}
int ListView::SortKey() const {
  touch();
  return s_.sortKey;
}
// A new key or order only re-sorts when Sorted is on; otherwise it is just stored for later.
ListView& ListView::SortKey(int v) {
  touch();
  s_.sortKey = v;
  if (s_.sorted) sort();
  changed(Prop::Items);
  return *this;
}
int ListView::SortOrder() const {
  touch();
  return s_.sortOrder;
}
ListView& ListView::SortOrder(int v) {
  touch();
  s_.sortOrder = v;
  if (s_.sorted) sort();
  changed(Prop::Items);
  return *this;
}

// Returns false for an out-of-range index, with no change and no event. With MultiSelect on, Ctrl
// toggles only this item. Otherwise the click leaves exactly this item selected. ItemClick is
// raised before Click.
bool ListView::clickItem(int index, int shift) {
  if (index < 1 || index > static_cast<int>(s_.items.size())) return false;
  ListItem& item = itemAt(index);
  if (s_.multiSelect && (shift & vbCtrlMask)) {
    item.selected_ = !item.selected_;
  } else {
    for (auto& it : s_.items) it.selected_ = &it == &item;
  }
  changed(Prop::Current);
  ev().ItemClick(Index(), item);
  ev().Click(Index());
  return true;
}

// Only raises ColumnClick; the items are not re-sorted here.
bool ListView::clickHeader(int index) {
  if (index < 1 || index > static_cast<int>(s_.headers.size())) return false;
  ev().ColumnClick(Index(), ColumnHeaders(index));
  return true;
}

// Returns false when check boxes are off or the index is out of range. Setting the tick an item
// already has returns true without ItemCheck.
bool ListView::checkItem(int index, bool checked) {
  if (!s_.checkboxes || index < 1 || index > static_cast<int>(s_.items.size())) return false;
  ListItem& item = itemAt(index);
  if (item.checked_ == checked) return true;
  item.checked_ = checked;
  changed(Prop::Items);
  ev().ItemCheck(Index(), item);
  return true;
}

bool ListView::hasRowToOpen() const {
  return std::any_of(s_.items.begin(), s_.items.end(), [](const ListItem& it) { return it.selected_; });
}

// The loop keeps the last selected item, so in a multi-select view the move starts from the lowest
// selected row. With no selection, at is 0: Up gives max(1, -1) = 1 and Down gives min(n, 1) = 1.
// With 5 items and item 5 selected, Down stays at 5. An empty list swallows the key with no
// change. ItemClick is raised but Click is not, and any multiple selection collapses to one item.
bool ListView::keyDownDefault(int keyCode, int) {
  if (keyCode != vbKeyUp && keyCode != vbKeyDown && keyCode != vbKeyHome && keyCode != vbKeyEnd) return false;
  const int n = static_cast<int>(s_.items.size());
  if (n == 0) return true;
  const ListItem* selected = nullptr;
  for (const auto& it : s_.items) {
    if (it.selected_) selected = &it;
  }
  int at = selected ? indexOf(selected) : 0;
  if (keyCode == vbKeyUp) at = std::max(1, at - 1);
  if (keyCode == vbKeyDown) at = std::min(n, at + 1);
  if (keyCode == vbKeyHome) at = 1;
  if (keyCode == vbKeyEnd) at = n;
  ListItem& item = itemAt(at);
  for (auto& it : s_.items) it.selected_ = &it == &item;
  changed(Prop::Current);
  ev().ItemClick(Index(), item);
  return true;
}


}  // namespace forms
