/*
 * Edits a two-dimensional XArray as a grid, with dimension 1 as rows and dimension 2 as fields,
 * and drives the read-only bound lists from the same kind of array. Row positions are 0-based from
 * LowerBound(1), while bookmarks are absolute dimension-1 indices. A grid value passes through
 * three layers: the text being typed in the current cell (edit while editActive), a buffer of the
 * current row's fields (buffer while dirty or addNew), and the array itself; cellValue reads them
 * in that order. commitCell moves the typed value into the buffer, commitRow writes the buffer
 * into the array, growing it for the add-new row, and goTo commits before it moves, so a refused
 * commit keeps the position. BoundList gives DataList and DataCombo a current row, a list field
 * and a bound column over the array, with no editing.
 */
#include "platform/forms/grid.h"

#include <algorithm>

#include "platform/forms/internal.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/props.h"
#include "platform/vb/strings.h"

namespace forms {

using detail::raise;

namespace {

bool truthy(const vb::Variant& v) {
  if (v.isNull() || v.isEmpty()) return false;
  if (const std::string* s = v.ifString()) {
    const std::string u = vb::UCase(vb::Trim(*s));
    return u == "TRUE" || u == "VERDADERO" || (!u.empty() && vb::Val(u) != 0);
  }
  return v.toDouble() != 0;
}

}  // namespace

// ---- GridColumn.

#define ZEN_COLUMN_PROP(Get, Set, Name, field, what)         \
  Get GridColumn::Name() const {                             \
    grid_->touch();                                          \
    return grid_->s_.columns[static_cast<std::size_t>(index_)].field; \
  }                                                          \
  GridColumn& GridColumn::Name(Set v) {                      \
    grid_->touch();                                          \
    grid_->s_.columns[static_cast<std::size_t>(index_)].field = std::move(v); \
    grid_->changed(what);                                    \
    return *this;                                            \
  }

// Each line defines a column's getter and chainable setter over the column state at index_; the
// setter moves the value in and reports Prop::Columns. Handles and column states are created
// together, so index_ stays inside the columns.
ZEN_COLUMN_PROP(const std::string&, std::string, Caption, caption, Prop::Columns)
ZEN_COLUMN_PROP(int, int, DataField, dataField, Prop::Columns)
ZEN_COLUMN_PROP(bool, bool, Locked, locked, Prop::Columns)
ZEN_COLUMN_PROP(bool, bool, Visible, visible, Prop::Columns)
ZEN_COLUMN_PROP(const std::string&, std::string, NumberFormat, numberFormat, Prop::Columns)
ZEN_COLUMN_PROP(int, int, Width, width, Prop::Columns)
ZEN_COLUMN_PROP(int, int, Alignment, alignment, Prop::Columns)
ZEN_COLUMN_PROP(CellPresentation, CellPresentation, Presentation, presentation, Prop::Columns)
ZEN_COLUMN_PROP(bool, bool, Button, button, Prop::Columns)
#undef ZEN_COLUMN_PROP

vb::Variant GridColumn::Value() const {
  grid_->touch();
  // Reads through the typed cell and the row buffer, so a pending value is seen before it reaches
  // the array. With no current row the result is Null.
  return grid_->current(index_);
}

GridColumn& GridColumn::Value(const vb::Variant& v) {
  grid_->touch();
  auto& s = grid_->s_;
  // A write needs a current row; with row -1 it raises rather than doing nothing.
  if (s.row < 0) raise(kErrInvalidCall, "Invalid procedure call or argument");
  // A value written to the column being typed into replaces the typed text. It reaches the buffer
  // only through commitCell, so BeforeColUpdate still sees it.
  if (s.editActive && s.col == index_) {
    s.edit = v;
    grid_->changed(Prop::Value);
  } else {
    // Any other column goes straight to the row buffer and marks the row dirty. setPending ignores
    // it when the column's field lies outside the array.
    grid_->setPending(index_, v);
  }
  return *this;
}

// Null or Empty gives "", and a CheckBox column gives "-1" or "0". A NumberFormat is applied when
// set.
std::string GridColumn::Text() const { return grid_->textOf(index_, Value()); }

// The string is stored as the value as it stands, with no parsing.
GridColumn& GridColumn::Text(std::string v) { return Value(vb::Variant(std::move(v))); }

vb::Variant GridColumn::CellValue(const vb::Variant& bookmark) const {
  grid_->touch();
  // The bookmark is an absolute row index: with LowerBound(1) = 1, bookmark 3 reads row position
  // 2. The current row's pending values take precedence over the array.
  if (bookmark.isNull() || !grid_->s_.array) return vb::Variant(vb::Null);
  return grid_->cellValue(bookmark.toLong() - grid_->s_.array->LowerBound(1), index_);
}

std::string GridColumn::CellText(const vb::Variant& bookmark) const {
  return grid_->textOf(index_, CellValue(bookmark));
}

// ---- Grid.

Grid::Grid(Host host, std::string name) : Clickable(host, std::move(name), Kind::Grid) {
  useWindowColours();
}

// The column state and its handle are pushed together, so a handle's index is its column's
// position.
GridColumn& Grid::addColumn(std::string caption, int dataField) {
  GridColumnState c;
  c.caption = std::move(caption);
  c.dataField = dataField;
  s_.columns.push_back(std::move(c));
  handles_.push_back(std::make_unique<GridColumn>(*this, static_cast<int>(handles_.size())));
  changed(Prop::Columns);
  return *handles_.back();
}

void Grid::ensureColumns() {
  // Runs only when the grid has no columns yet and an array is bound. It then adds one default
  // column per field of dimension 2.
  if (!s_.columns.empty() || !s_.array) return;
  for (int i = 0; i < s_.array->Count(2); ++i) s_.columns.push_back(GridColumnState{});
  while (handles_.size() < s_.columns.size()) handles_.push_back(std::make_unique<GridColumn>(*this, static_cast<int>(handles_.size())));
}

GridColumn& Grid::Columns(int index) {
  touch();
  // Handles are topped up here because columns can also come from ensureColumns.
  if (index < 0 || index >= static_cast<int>(s_.columns.size())) raise(kErrInvalidPropertyIndex, "Invalid property array index");
  while (handles_.size() < s_.columns.size()) handles_.push_back(std::make_unique<GridColumn>(*this, static_cast<int>(handles_.size())));
  return *handles_[static_cast<std::size_t>(index)];
}

// The const overload shares the non-const one, so handles can still be created on first access.
const GridColumn& Grid::Columns(int index) const { return const_cast<Grid*>(this)->Columns(index); }

int Grid::ColumnCount() const {
  touch();
  return static_cast<int>(s_.columns.size());
}

int Grid::field(int col) const {
  // A negative dataField maps the column to the field at its own position: column 2 with dataField
  // -1 reads field 2, and with dataField 5 it reads field 5. A column out of range gives -1.
  if (col < 0 || col >= static_cast<int>(s_.columns.size())) return -1;
  const int f = s_.columns[static_cast<std::size_t>(col)].dataField;
  return f < 0 ? col : f;
}

// The add-new row is not counted.
int Grid::rowCount() const { return s_.array ? s_.array->Count(1) : 0; }

vb::Variant Grid::stored(int row, int col) const {
  const int f = field(col);
  // Reads the array only, ignoring any pending value. Any row or field out of range gives Empty.
  if (!s_.array || row < 0 || row >= rowCount() || f < 0 || f >= s_.array->Count(2)) return {};
  return s_.array->Value(s_.array->LowerBound(1) + row, s_.array->LowerBound(2) + f);
}

vb::Variant Grid::cellValue(int row, int col) const {
  // Only the current row has pending values. The typed cell wins for the current column, then the
  // buffer while the row is dirty or being added.
  if (row == s_.row && row >= 0) {
    if (s_.editActive && col == s_.col) return s_.edit;
    const int f = field(col);
    if ((s_.dirty || s_.addNew) && f >= 0 && f < static_cast<int>(s_.buffer.size())) {
      return s_.buffer[static_cast<std::size_t>(f)];
    }
  }
  return stored(row, col);
}

vb::Variant Grid::current(int col) const {
  if (s_.row < 0) return vb::Variant(vb::Null);
  return cellValue(s_.row, col);
}

std::string Grid::textOf(int col, const vb::Variant& v) const {
  // Empty or Null cells show as "". A CheckBox column shows "-1" or "0", whatever value type is
  // stored.
  if (v.isNull() || v.isEmpty()) return {};
  if (col >= 0 && col < static_cast<int>(s_.columns.size())) {
    const auto& c = s_.columns[static_cast<std::size_t>(col)];
    if (c.presentation == CellPresentation::CheckBox) return truthy(v) ? "-1" : "0";
    if (!c.numberFormat.empty()) return vb::Format(v, c.numberFormat);
  }
  return v.toString();
}

std::string Grid::cellText(int row, int col) const { return textOf(col, cellValue(row, col)); }

void Grid::beginRow() {
  // Does nothing while the buffer is in use, so a second edited cell keeps the fields already
  // changed in the row.
  if (s_.dirty || s_.addNew) return;
  const int width = s_.array ? s_.array->Count(2) : 0;
  s_.buffer.assign(static_cast<std::size_t>(width), vb::Variant());
  // On the add-new row (row == rowCount) the loop never runs, so every field starts Empty.
  for (int f = 0; f < width && s_.row < rowCount(); ++f) {
    s_.buffer[static_cast<std::size_t>(f)] =
        s_.array->Value(s_.array->LowerBound(1) + s_.row, s_.array->LowerBound(2) + f);
  }
}

void Grid::setPending(int col, vb::Variant v) {
  // Writes nobody can store are dropped, and the buffer is filled from the row before the one
  // field is replaced.
  const int f = field(col);
  if (!s_.array || f < 0 || f >= s_.array->Count(2)) return;
  beginRow();
  s_.buffer[static_cast<std::size_t>(f)] = std::move(v);
  s_.dirty = true;
  changed(Prop::Value);
}

void Grid::dropPending() {
  // Discards the typed cell and the whole row buffer, including an add-new line. Row and column
  // stay where they are.
  s_.editActive = false;
  s_.edit = vb::Variant();
  s_.dirty = false;
  s_.addNew = false;
  s_.buffer.clear();
}

bool Grid::commitCell() {
  // With nothing typed there is nothing to refuse, so the result is true.
  if (!s_.editActive) return true;
  const int col = s_.col;
  int cancel = 0;
  // The value before this edit, for BeforeColUpdate: the buffered field when the row is pending,
  // else the array's value.
  const vb::Variant old = [&] {
    const int f = field(col);
    if ((s_.dirty || s_.addNew) && f >= 0 && f < static_cast<int>(s_.buffer.size())) return s_.buffer[static_cast<std::size_t>(f)];
    return stored(s_.row, col);
  }();
  ev().BeforeColUpdate(Index(), col, old, cancel);
  // A cancel leaves the edit active with its text, and false makes goTo stay on the cell.
  if (cancel) {
    changed(Prop::Value);
    return false;
  }
  // If the handler ended the edit itself, nothing is left to store.
  if (!s_.editActive) return true;  // the handler ended the edit itself
  vb::Variant value = std::move(s_.edit);
  s_.editActive = false;
  s_.edit = vb::Variant();
  // The value goes into the row buffer only; the array changes on commitRow.
  setPending(col, std::move(value));
  ev().AfterColUpdate(Index(), col);
  return true;
}

bool Grid::commitRow() {
  // The cell is committed first, and a refused cell refuses the whole row.
  if (!commitCell()) return false;
  if (!s_.dirty || !s_.array) return true;
  int cancel = 0;
  ev().BeforeUpdate(Index(), cancel);
  // Returns true only when nothing is pending any more. A cancel with the row still dirty gives
  // false, while a handler that discarded the changes gives true.
  if (cancel || !s_.dirty) return !s_.dirty;
  const bool added = s_.addNew;
  auto& a = *s_.array;
  if (added) {
    // The add-new row grows dimension 1 by one and keeps the other bounds. For rows 1 to 5 the
    // ReDim gives 1 to 6, and the current row becomes position 5.
    a.ReDim(a.LowerBound(1), a.UpperBound(1) + 1, a.LowerBound(2), a.UpperBound(2));
    s_.row = a.Count(1) - 1;
  }
  if (s_.row >= 0 && s_.row < a.Count(1)) {
    // Copies as many fields as both the array width and the buffer hold.
    for (int f = 0; f < a.Count(2) && f < static_cast<int>(s_.buffer.size()); ++f) {
      a.Value(a.LowerBound(1) + s_.row, a.LowerBound(2) + f) = s_.buffer[static_cast<std::size_t>(f)];
    }
  }
  s_.dirty = false;
  s_.addNew = false;
  s_.buffer.clear();
  // The items change is reported before AfterUpdate. AfterInsert follows only for a row that was
  // added.
  changed(Prop::Items);
  ev().AfterUpdate(Index());
  if (added) ev().AfterInsert(Index());
  return true;
}

bool Grid::goTo(int row, int col) {
  // Valid rows are -1 to rowCount-1, plus rowCount itself, the add-new row, when AllowAddNew is
  // set. With 3 rows that allows -1 to 3. Column 0 is accepted even when the grid has no columns.
  const int last = rowCount() + (s_.allowAddNew ? 1 : 0);
  if (row < -1 || row >= std::max(last, 0)) return false;
  if (col < 0 || col >= std::max(1, static_cast<int>(s_.columns.size()))) return false;
  if (row != s_.row) {
    // Leaving a row commits the whole row, while moving along a row commits only the cell. A
    // refusal returns false with the position unchanged.
    if (!commitRow()) return false;
    // An add-new row left before anything was written is dropped.
    if (s_.addNew) dropPending();
  } else if (col != s_.col) {
    if (!commitCell()) return false;
  }
  // A move to the same cell raises no RowColChange.
  if (row == s_.row && col == s_.col) return true;
  // Read before the move so the handler gets the previous position. It is Null when that was row
  // -1 or the add-new row.
  const vb::Variant lastBookmark = Bookmark();
  const int lastCol = s_.col;
  s_.row = row;
  s_.col = col;
  changed(Prop::Current);
  ev().RowColChange(Index(), lastBookmark, lastCol);
  return true;
}

bool Grid::editable(int col) const {
  // Also needs a visible, unlocked column whose field lies inside the array. The add-new row
  // passes the row check.
  if (!s_.allowUpdate || !s_.array || s_.row < 0) return false;
  if (col < 0 || col >= static_cast<int>(s_.columns.size())) return false;
  const auto& c = s_.columns[static_cast<std::size_t>(col)];
  if (c.locked || !c.visible) return false;
  const int f = field(col);
  return f >= 0 && f < s_.array->Count(2);
}

bool Grid::toggle(int row, int col) {
  // Moves first, which commits whatever was pending, and only then checks the column.
  if (!goTo(row, col)) return false;
  if (!editable(col) || s_.columns[static_cast<std::size_t>(col)].presentation != CellPresentation::CheckBox) return false;
  // A CheckBox cannot start an add-new line.
  if (onAddNewRow()) return false;
  const bool ticked = truthy(current(col));
  s_.editActive = true;
  // An unticked cell becomes -1 and a ticked one 0. The value passes through BeforeColUpdate, and
  // the row stays dirty until commitRow.
  s_.edit = vb::Variant(ticked ? 0 : -1);
  return commitCell();
}

bool Grid::deleteSelected() {
  if (!s_.allowDelete || !s_.array) return false;
  std::vector<int> rows = s_.selRows;
  // Without a selection the current row is used, but never the add-new row. Entries are absolute
  // bookmarks.
  if (rows.empty() && s_.row >= 0 && s_.row < rowCount()) rows.push_back(s_.array->LowerBound(1) + s_.row);
  if (rows.empty()) return false;
  // More than one row is never deleted. The Error handler gets 6159 with response 1, and a
  // response left non-zero shows the message.
  if (rows.size() > 1) {
    int response = 1;
    ev().Error(Index(), 6159, response);
    if (response != 0) MsgBox("Cannot delete multiple rows.", vbExclamation);
    return false;
  }
  if (rows.front() - s_.array->LowerBound(1) != s_.row) {
    // Moves to the selected row first, so a refused commit stops the delete.
    if (!goTo(rows.front() - s_.array->LowerBound(1), s_.col)) return false;
  }
  Delete();
  return true;
}

void Grid::headClick(int col) { ev().HeadClick(Index(), col); }

// Pending row changes are written when focus leaves, and a refusal is ignored.
void Grid::onLostFocus() { commitRow(); }

bool Grid::hasRowToOpen() const {
  // True only for a grid that allows neither update nor add-new, resting on a real row.
  return !s_.allowUpdate && !s_.allowAddNew && s_.row >= 0 && s_.row < rowCount();
}

// Returns true for every key it owns, even when goTo refuses the move.
bool Grid::keyDownDefault(int keyCode, int) {
  switch (keyCode) {
    // From row -1, Up goes to row 0. Down past the last row is rejected by goTo.
    case vbKeyUp: goTo(std::max(0, s_.row - 1), s_.col); return true;
    case vbKeyDown: goTo(s_.row + 1, s_.col); return true;
    case vbKeyLeft:
      // Hidden columns are skipped, and at the edge nothing moves.
      for (int c = s_.col - 1; c >= 0; --c) {
        if (s_.columns[static_cast<std::size_t>(c)].visible) {
          goTo(s_.row, c);
          break;
        }
      }
      return true;
    case vbKeyRight:
      for (int c = s_.col + 1; c < static_cast<int>(s_.columns.size()); ++c) {
        if (s_.columns[static_cast<std::size_t>(c)].visible) {
          goTo(s_.row, c);
          break;
        }
      }
      return true;
    case vbKeyDelete:
      // Delete acts only on a selection, not on the current row alone.
      if (!s_.selRows.empty()) deleteSelected();
      return true;
    default: return false;
  }
}

void Grid::keyPressDefault(int keyAscii) {
  // Enter commits the cell only, and the row stays pending.
  if (keyAscii == vbKeyReturn) {
    commitCell();
    return;
  }
  if (keyAscii == vbKeyEscape) {
    // A first Escape drops the typed cell, and a second one discards the row buffer or the add-new
    // line.
    if (s_.editActive) {
      s_.editActive = false;
      s_.edit = vb::Variant();
    } else if (s_.dirty || s_.addNew) {
      dropPending();
    }
    changed(Prop::Value);
    return;
  }
  const int col = s_.col;
  // Typing needs an editable current column.
  if (s_.row < 0 || !editable(col)) return;
  const auto& column = s_.columns[static_cast<std::size_t>(col)];
  if (column.presentation == CellPresentation::CheckBox) {
    if (keyAscii == vbKeySpace && !onAddNewRow()) toggle(s_.row, col);
    return;
  }
  // Control characters other than Backspace are ignored.
  if (keyAscii != vbKeyBack && keyAscii < 32) return;
  // The first key typed on the add-new row starts the new line. BeforeInsert may refuse it;
  // otherwise the buffer becomes the array's width of Empty values and OnAddNew runs.
  if (onAddNewRow() && !s_.addNew) {
    int cancel = 0;
    ev().BeforeInsert(Index(), cancel);
    if (cancel) return;
    s_.addNew = true;
    s_.buffer.assign(static_cast<std::size_t>(s_.array->Count(2)), vb::Variant());
    ev().OnAddNew(Index());
  }
  // A fresh edit starts from empty text rather than the cell's value. Only EditActive(true) seeds
  // the text with the current value.
  std::string text = s_.editActive ? s_.edit.toString() : std::string();
  s_.editActive = true;
  if (keyAscii == vbKeyBack) {
    // Backspace removes the last UTF-8 character, and on empty text it leaves "".
    const auto n = detail::utf8Length(text);
    if (n > 0) text = detail::utf8Mid(text, 0, n - 1);
  } else {
    text += detail::ansiChar(keyAscii);
  }
  s_.edit = vb::Variant(text);
  changed(Prop::Value);
  ev().Change(Index());
}


std::shared_ptr<XArray> Grid::Array() const {
  touch();
  return s_.array;
}

// Binding an array always rebinds, which drops edits and selection.
Grid& Grid::Array(std::shared_ptr<XArray> array) {
  touch();
  s_.array = std::move(array);
  ensureColumns();
  return ReBind();
}

Grid& Grid::ReBind() {
  touch();
  // No BeforeUpdate or other update event runs: pending work is discarded. The row becomes 0, or
  // -1 when the array is empty, and the column is clamped: column 4 with 3 columns becomes 2.
  dropPending();
  s_.selRows.clear();
  ensureColumns();
  s_.row = rowCount() > 0 ? 0 : -1;
  s_.col = std::clamp(s_.col, 0, std::max(0, static_cast<int>(s_.columns.size()) - 1));
  changed(Prop::All);
  return *this;
}

// A current row that the array no longer has becomes its last row; a new line being typed stays
// on the add-new row.
Grid& Grid::Refresh() {
  touch();
  if (s_.addNew) {
    // The add-new row is position rowCount, whatever the array now holds.
    s_.row = rowCount();
  } else if (s_.row >= rowCount()) {
    // With an empty array this gives -1. A row still in range keeps its pending values.
    s_.row = rowCount() - 1;
    s_.dirty = false;
    s_.editActive = false;
    s_.buffer.clear();
  }
  changed(Prop::Items);
  return *this;
}

void Grid::Update() {
  touch();
  // Whether the row was written is not reported.
  commitRow();
}

void Grid::Delete() {
  touch();
  // Needs an array and a current row; otherwise nothing happens.
  if (!s_.array || s_.row < 0) return;
  // On the add-new row only the typed line is discarded, and no BeforeDelete runs.
  if (onAddNewRow()) {
    dropPending();
    changed(Prop::Items);
    return;
  }
  int cancel = 0;
  ev().BeforeDelete(Index(), cancel);
  if (cancel) return;
  dropPending();
  // Removes the element at the absolute dimension-1 index. If it was the last row, the row moves
  // back one, and it becomes -1 when the array is empty.
  s_.array->Delete(1, s_.array->LowerBound(1) + s_.row);
  s_.selRows.clear();
  if (s_.row >= rowCount()) s_.row = rowCount() - 1;
  changed(Prop::Items);
  ev().AfterDelete(Index());
}

void Grid::MoveFirst() {
  touch();
  // Like every Move, this goes through goTo and may be refused by a pending commit. MoveNext never
  // enters the add-new row.
  goTo(rowCount() > 0 ? 0 : -1, s_.col);
}
void Grid::MoveLast() {
  touch();
  goTo(rowCount() - 1, s_.col);
}
void Grid::MoveNext() {
  touch();
  if (s_.row + 1 < rowCount()) goTo(s_.row + 1, s_.col);
}
void Grid::MovePrevious() {
  touch();
  if (s_.row > 0) goTo(s_.row - 1, s_.col);
}

int Grid::Row() const {
  touch();
  return s_.row;
}
Grid& Grid::Row(int v) {
  touch();
  // Out of range raises, but a move refused by a commit returns silently.
  if (v < -1 || v >= rowCount() + (s_.allowAddNew ? 1 : 0)) raise(kErrInvalidPropertyValue, "Invalid property value");
  goTo(v, s_.col);
  return *this;
}
int Grid::Col() const {
  touch();
  return s_.col;
}
Grid& Grid::Col(int v) {
  touch();
  // With no columns every column raises.
  if (v < 0 || v >= static_cast<int>(s_.columns.size())) raise(kErrInvalidPropertyValue, "Invalid property value");
  goTo(s_.row, v);
  return *this;
}

vb::Variant Grid::Bookmark() const {
  touch();
  // Null for no row and for the add-new row.
  if (!s_.array || s_.row < 0 || s_.row >= rowCount()) return vb::Variant(vb::Null);
  return vb::Variant(s_.array->LowerBound(1) + s_.row);
}

Grid& Grid::Bookmark(const vb::Variant& v) {
  touch();
  // Null clears the current row.
  if (v.isNull() || !s_.array) {
    goTo(-1, s_.col);
    return *this;
  }
  // With LowerBound(1) = 1, bookmark 1 is row position 0.
  const int row = v.toLong() - s_.array->LowerBound(1);
  if (row < 0 || row >= rowCount()) raise(kErrInvalidPropertyValue, "Invalid property value");
  goTo(row, s_.col);
  return *this;
}

int Grid::ApproxCount() const {
  touch();
  // Exact, and never counts the add-new row.
  return rowCount();
}

ZEN_PROP(Grid, bool, bool, AllowAddNew, allowAddNew, Prop::Appearance)
ZEN_PROP(Grid, bool, bool, AllowDelete, allowDelete, Prop::Appearance)
ZEN_PROP(Grid, bool, bool, AllowUpdate, allowUpdate, Prop::Locked)
ZEN_PROP(Grid, const std::string&, std::string, Caption, caption, Prop::Caption)
ZEN_PROP(Grid, int, int, MarqueeStyle, marqueeStyle, Prop::Appearance)
ZEN_PROP(Grid, bool, bool, RecordSelectors, recordSelectors, Prop::Appearance)

Grid& Grid::SplitStyle(std::string name) {
  touch();
  s_.splitStyle = std::move(name);
  changed(Prop::Appearance);
  return *this;
}

bool Grid::EditActive() const {
  touch();
  return s_.editActive;
}

Grid& Grid::EditActive(bool v) {
  // False commits the cell, which BeforeColUpdate may refuse. True seeds the edit with the current
  // value, only for an editable cell not already in edit.
  touch();
  if (!v) {
    commitCell();
  } else if (!s_.editActive && editable(s_.col)) {
    s_.edit = current(s_.col);
    s_.editActive = true;
    changed(Prop::Value);
  }
  return *this;
}

bool Grid::DataChanged() const {
  touch();
  return s_.dirty || s_.editActive;
}

Grid& Grid::DataChanged(bool v) {
  touch();
  // Setting true does nothing; false discards the typed cell and the row buffer.
  if (!v) {
    dropPending();
    changed(Prop::Value);
  }
  return *this;
}

std::vector<int> Grid::SelBookmarks() const {
  touch();
  // Holds bookmarks, not row positions.
  return s_.selRows;
}

Grid& Grid::SelBookmarksAdd(int bookmark) {
  touch();
  // Duplicates are ignored, and the bookmark is not range checked.
  if (std::find(s_.selRows.begin(), s_.selRows.end(), bookmark) == s_.selRows.end()) s_.selRows.push_back(bookmark);
  changed(Prop::Selection);
  return *this;
}

Grid& Grid::SelBookmarksClear() {
  touch();
  s_.selRows.clear();
  changed(Prop::Selection);
  return *this;
}

// ---- BoundList, DataList, DataCombo.

template <class D>
D& BoundList<D>::addColumn(std::string caption, int dataField) {
  // Unlike Grid, no column handles are created. The call returns the derived list for chaining.
  GridColumnState c;
  c.caption = std::move(caption);
  c.dataField = dataField;
  this->s_.columns.push_back(std::move(c));
  this->changed(Prop::Columns);
  return this->self();
}

template <class D>
int BoundList<D>::rowCount() const {
  return this->s_.array ? this->s_.array->Count(1) : 0;
}

template <class D>
std::string BoundList<D>::itemText(int row) const {
  const auto& a = this->s_.array;
  // The text comes from the array field listField. Any position out of range, or a Null or Empty
  // value, gives "".
  if (!a || row < 0 || row >= a->Count(1) || this->s_.listField < 0 || this->s_.listField >= a->Count(2)) return {};
  const vb::Variant& v = a->Value(a->LowerBound(1) + row, a->LowerBound(2) + this->s_.listField);
  return v.isNull() || v.isEmpty() ? std::string() : v.toString();
}

template <class D>
std::shared_ptr<XArray> BoundList<D>::Array() const {
  this->touch();
  return this->s_.array;
}

template <class D>
D& BoundList<D>::Array(std::shared_ptr<XArray> array) {
  this->touch();
  this->s_.array = std::move(array);
  return ReBind();
}

template <class D>
D& BoundList<D>::ReBind() {
  this->touch();
  // The current row is cleared without RowChange, and a DataCombo's text is left as it was.
  this->s_.row = -1;
  this->changed(Prop::All);
  return this->self();
}

template <class D>
D& BoundList<D>::Refresh() {
  this->touch();
  // A row past the end becomes the last row, or -1 when empty, without RowChange.
  if (this->s_.row >= rowCount()) this->s_.row = rowCount() - 1;
  this->changed(Prop::Items);
  return this->self();
}

template <class D>
int BoundList<D>::ListField() const {
  this->touch();
  return this->s_.listField;
}
template <class D>
D& BoundList<D>::ListField(int arrayColumn) {
  this->touch();
  this->s_.listField = arrayColumn;
  this->changed(Prop::Items);
  return this->self();
}
template <class D>
int BoundList<D>::BoundColumn() const {
  this->touch();
  return this->s_.boundColumn;
}
template <class D>
D& BoundList<D>::BoundColumn(int arrayColumn) {
  this->touch();
  this->s_.boundColumn = arrayColumn;
  return this->self();
}

template <class D>
vb::Variant BoundList<D>::ColumnValue(int arrayColumn) const {
  // arrayColumn is a field of the array, not a list column.
  this->touch();
  const auto& a = this->s_.array;
  const int row = this->s_.row;
  if (!a || row < 0 || row >= a->Count(1) || arrayColumn < 0 || arrayColumn >= a->Count(2)) return vb::Variant(vb::Null);
  return a->Value(a->LowerBound(1) + row, a->LowerBound(2) + arrayColumn);
}

template <class D>
std::string BoundList<D>::ColumnCaption(int i) const {
  this->touch();
  if (i < 0 || i >= static_cast<int>(this->s_.columns.size())) raise(kErrInvalidPropertyIndex, "Invalid property array index");
  return this->s_.columns[static_cast<std::size_t>(i)].caption;
}

template <class D>
std::string BoundList<D>::BoundText() const {
  const vb::Variant v = ColumnValue(this->s_.boundColumn);
  return v.isNull() || v.isEmpty() ? std::string() : v.toString();
}

template <class D>
D& BoundList<D>::BoundText(std::string_view v) {
  this->touch();
  const auto& a = this->s_.array;
  int found = -1;
  // Find searches the bound field from the first row, and a result below LowerBound(1) counts as
  // not found. A miss clears the current row.
  if (a && this->s_.boundColumn >= 0 && this->s_.boundColumn < a->Count(2)) {
    const int r = a->Find(a->LowerBound(1), a->LowerBound(2) + this->s_.boundColumn, vb::Variant(std::string(v)));
    if (r >= a->LowerBound(1)) found = r - a->LowerBound(1);
  }
  moveTo(found);
  return this->self();
}

template <class D>
vb::Variant BoundList<D>::SelectedItem() const {
  this->touch();
  const auto& a = this->s_.array;
  if (!a || this->s_.row < 0 || this->s_.row >= a->Count(1)) return vb::Variant(vb::Null);
  return vb::Variant(a->LowerBound(1) + this->s_.row);
}

template <class D>
D& BoundList<D>::SelectedItem(const vb::Variant& bookmark) {
  this->touch();
  // Null clears the current row; a bookmark outside the rows raises.
  if (bookmark.isNull() || !this->s_.array) {
    moveTo(-1);
  } else {
    const int row = bookmark.toLong() - this->s_.array->LowerBound(1);
    if (row < 0 || row >= rowCount()) raise(kErrInvalidPropertyValue, "Invalid property value");
    moveTo(row);
  }
  return this->self();
}

template <class D>
int BoundList<D>::Row() const {
  this->touch();
  return this->s_.row;
}
template <class D>
D& BoundList<D>::Row(int v) {
  this->touch();
  if (v < -1 || v >= rowCount()) raise(kErrInvalidPropertyValue, "Invalid property value");
  moveTo(v);
  return this->self();
}

template <class D>
int BoundList<D>::ApproxCount() const {
  this->touch();
  return rowCount();
}

template <class D>
D& BoundList<D>::SplitStyle(std::string name) {
  this->touch();
  this->s_.splitStyle = std::move(name);
  return this->self();
}

template <class D>
bool BoundList<D>::Locked() const {
  this->touch();
  return this->s_.locked;
}
template <class D>
D& BoundList<D>::Locked(bool v) {
  this->touch();
  this->s_.locked = v;
  this->changed(Prop::Locked);
  return this->self();
}

template <class D>
bool BoundList<D>::ColumnHeaders() const {
  this->touch();
  return this->s_.columnHeaders;
}
template <class D>
D& BoundList<D>::ColumnHeaders(bool v) {
  this->touch();
  this->s_.columnHeaders = v;
  this->changed(Prop::Columns);
  return this->self();
}

template <class D>
bool BoundList<D>::ColumnVisible(int i) const {
  this->touch();
  if (i < 0 || i >= static_cast<int>(this->s_.columns.size())) raise(kErrInvalidPropertyIndex, "Invalid property array index");
  return this->s_.columns[static_cast<std::size_t>(i)].visible;
}
template <class D>
D& BoundList<D>::ColumnVisible(int i, bool v) {
  this->touch();
  if (i < 0 || i >= static_cast<int>(this->s_.columns.size())) raise(kErrInvalidPropertyIndex, "Invalid property array index");
  this->s_.columns[static_cast<std::size_t>(i)].visible = v;
  this->changed(Prop::Columns);
  return this->self();
}

template <class D>
std::string BoundList<D>::cellText(int row, int column) const {
  const auto& a = this->s_.array;
  // A negative dataField reads the field at the column's own position.
  if (!a || row < 0 || row >= a->Count(1) || column < 0 || column >= static_cast<int>(this->s_.columns.size())) return {};
  const int field = this->s_.columns[static_cast<std::size_t>(column)].dataField;
  const int arrayColumn = field >= 0 ? field : column;
  if (arrayColumn >= a->Count(2)) return {};
  const vb::Variant& v = a->Value(a->LowerBound(1) + row, a->LowerBound(2) + arrayColumn);
  return v.isNull() || v.isEmpty() ? std::string() : v.toString();
}

template <class D>
void BoundList<D>::moveTo(int row) {
  // The same row raises nothing. A DataCombo's text follows the new item's text, and "" for row
  // -1.
  if (row == this->s_.row) return;
  this->s_.row = row;
  if constexpr (std::is_same_v<D, DataCombo>) this->s_.text = itemText(row);
  this->changed(Prop::Current);
  this->ev().RowChange(this->Index());
}

template <class D>
bool BoundList<D>::pick(int row) {
  // A person's pick: refused when locked or out of range. Click runs even when the row did not
  // change.
  if (this->s_.locked || row < 0 || row >= rowCount()) return false;
  moveTo(row);
  this->ev().Click(this->Index());
  return true;
}

template <class D>
bool BoundList<D>::keyDownDefault(int keyCode, int) {
  const int n = rowCount();
  // From row -1, both Up and Down land on row 0.
  if (n == 0 || this->s_.locked) return false;
  int row = this->s_.row;
  switch (keyCode) {
    case vbKeyUp: row = std::max(0, row - 1); break;
    case vbKeyDown: row = std::min(n - 1, row + 1); break;
    case vbKeyHome: row = 0; break;
    case vbKeyEnd: row = n - 1; break;
    default: return false;
  }
  moveTo(row);
  return true;
}

template <class D>
void BoundList<D>::userClick() {
  this->ev().Click(this->Index());
}
template <class D>
void BoundList<D>::userDblClick() {
  this->ev().DblClick(this->Index());
}

// Instantiated here for the two list kinds, the only ones these definitions serve.
template class BoundList<DataList>;
template class BoundList<DataCombo>;

DataList::DataList(Host host, std::string name) : BoundList(host, std::move(name), Kind::DataList) {
  useWindowColours();
}

std::string DataList::Text() const {
  touch();
  return itemText(s_.row);
}

DataCombo::DataCombo(Host host, std::string name, int style) : BoundList(host, std::move(name), Kind::DataCombo) {
  s_.style = style;
  useWindowColours();
}

int DataCombo::Style() const {
  touch();
  return s_.style;
}
DataCombo& DataCombo::Style(int v) {
  touch();
  s_.style = v;
  return *this;
}

std::string DataCombo::Text() const {
  touch();
  // Style 2 shows the current item, and the other styles show the free text.
  return s_.style == 2 ? itemText(s_.row) : s_.text;
}

DataCombo& DataCombo::Text(std::string v) {
  touch();
  int found = -1;
  // The match ignores case, and the first matching row wins.
  for (int r = 0; r < rowCount(); ++r) {
    if (vb::UCase(itemText(r)) == vb::UCase(v)) {
      found = r;
      break;
    }
  }
  if (s_.style == 2) {
    // Style 2 accepts only a listed item or "", and "" clears the current row.
    if (found < 0 && !v.empty()) raise(kErrTextReadOnly, "'Text' property is read-only");
    moveTo(found);
    return *this;
  }
  // Unchanged text raises no events.
  if (s_.text == v) return *this;
  s_.text = std::move(v);
  if (found >= 0 && found != s_.row) {
    // Moves without moveTo, so the typed text keeps its own casing instead of the item's. Text
    // that matches no row leaves the row as it was.
    s_.row = found;
    changed(Prop::Current);
    ev().RowChange(Index());
  }
  changed(Prop::Text);
  ev().Change(Index());
  return *this;
}

void DataCombo::keyPressDefault(int keyAscii) {
  // Typing is refused when locked or with style 2. Typed text is not matched against the rows.
  if (s_.locked || s_.style == 2) return;
  std::string text = s_.text;
  if (keyAscii == vbKeyBack) {
    const auto n = detail::utf8Length(text);
    if (n == 0) return;
    text = detail::utf8Mid(text, 0, n - 1);
  } else if (keyAscii >= 32) {
    text += detail::ansiChar(keyAscii);
  } else {
    return;
  }
  s_.text = std::move(text);
  changed(Prop::Text);
  ev().Change(Index());
}

}  // namespace forms
