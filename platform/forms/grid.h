#pragma once
// The data grid bound to an XArray shared with the window (the True DBGrid of the original).
//
// Columns are designed with addColumn (caption; the array column is the column's position unless
// DataField says otherwise). The grid reads the array live; after code changes the array it calls
// ReBind (back to the first row) or Refresh (same row). A person edits the current cell: typing
// starts an edit of the cell (Change per key); leaving the cell raises BeforeColUpdate (cancel
// keeps the edit) and AfterColUpdate, and the row holds the change; leaving the row, Update() or
// the grid losing the focus writes the row into the array: BeforeUpdate (cancel keeps the row
// pending), AfterUpdate. A new row typed on the add-new row below the last (AllowAddNew) is
// appended: BeforeInsert when typing starts, then BeforeUpdate, AfterUpdate, AfterInsert.
// Check-box columns hold -1 (ticked) or 0.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/xarray.h"

namespace forms {

enum class CellPresentation { Normal, CheckBox };

struct GridColumnState {
  std::string caption;
  int dataField = -1;  // array column, counted from the array's first column; -1: the column's position
  bool locked = false;
  bool visible = true;
  std::string numberFormat;
  int width = 1000;
  int alignment = vbLeftJustify;
  CellPresentation presentation = CellPresentation::Normal;
  bool button = false;
  std::string editMask;
  bool operator==(const GridColumnState&) const = default;
};

class Grid;

// A column of a grid: its design, and the current row's cell.
class GridColumn {
 public:
  GridColumn(Grid& grid, int index) : grid_(&grid), index_(index) {}
  int ColIndex() const { return index_; }
  const std::string& Caption() const;
  GridColumn& Caption(std::string v);
  int DataField() const;
  GridColumn& DataField(int v);
  bool Locked() const;
  GridColumn& Locked(bool v);
  bool Visible() const;
  GridColumn& Visible(bool v);
  const std::string& NumberFormat() const;
  GridColumn& NumberFormat(std::string v);
  int Width() const;
  GridColumn& Width(int v);
  int Alignment() const;
  GridColumn& Alignment(int v);
  CellPresentation Presentation() const;
  GridColumn& Presentation(CellPresentation v);
  GridColumn& CheckBox() { return Presentation(CellPresentation::CheckBox); }
  bool Button() const;
  GridColumn& Button(bool v);
  // The current row's value: the edit under way, the row's pending value, or the array's.
  vb::Variant Value() const;
  // Changes the current row's value (pending until the row is written); during BeforeColUpdate,
  // replaces the edit of the cell.
  GridColumn& Value(const vb::Variant& v);
  // The current row's value as shown (NumberFormat applied).
  std::string Text() const;
  GridColumn& Text(std::string v);
  vb::Variant CellValue(const vb::Variant& bookmark) const;
  std::string CellText(const vb::Variant& bookmark) const;

 private:
  Grid* grid_;
  int index_;
};

struct GridState {
  std::vector<GridColumnState> columns;
  std::shared_ptr<XArray> array;
  bool allowAddNew = false;
  bool allowDelete = false;
  bool allowUpdate = true;
  std::string caption;
  int marqueeStyle = 0;
  bool recordSelectors = true;
  std::string splitStyle;
  int row = -1;  // current row, counted from 0; rowCount() is the add-new row
  int col = 0;
  bool editActive = false;
  vb::Variant edit;  // the cell's edit
  bool dirty = false;
  bool addNew = false;
  std::vector<vb::Variant> buffer;  // the current row's pending values, by array column
  std::vector<int> selRows;
};

struct GridEvents : FocusEvents {
  Event<> Click;
  Event<> DblClick;
  Event<> Change;                                        // a key changed the cell's edit
  Event<const vb::Variant&, int> RowColChange;           // last bookmark (Null: none), last column
  Event<int, const vb::Variant&, int&> BeforeColUpdate;  // column, old value, cancel
  Event<int> AfterColUpdate;                             // column
  Event<int&> BeforeUpdate;                              // cancel
  Event<> AfterUpdate;
  Event<int&> BeforeInsert;  // cancel
  Event<> AfterInsert;
  Event<int&> BeforeDelete;  // cancel
  Event<> AfterDelete;
  Event<> OnAddNew;
  Event<int> HeadClick;      // column
  Event<int, int&> Error;    // error number, response (0 suppresses the grid's own message)
};

class Grid : public Clickable<Grid, GridState>, public GridEvents {
 public:
  using Events = GridEvents;
  Grid(Host host, std::string name);

  // ---- Design.
  GridColumn& addColumn(std::string caption, int dataField = -1);

  // ---- Properties and methods.
  GridColumn& Columns(int index);
  const GridColumn& Columns(int index) const;
  int ColumnCount() const;
  std::shared_ptr<XArray> Array() const;
  // Binds the array (shared with the window) and goes to its first row.
  Grid& Array(std::shared_ptr<XArray> array);
  // Reads the array again from its first row; an edit under way is dropped.
  Grid& ReBind();
  // Shows the array's values again, staying on the current row.
  Grid& Refresh();
  // Writes the pending cell and row now.
  void Update();
  // Deletes the current row from the array (BeforeDelete may cancel).
  void Delete();
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  int Row() const;  // -1: no current row
  Grid& Row(int v);
  int Col() const;
  Grid& Col(int v);
  // The array row of the current row; Null when there is none (or on the add-new row).
  vb::Variant Bookmark() const;
  Grid& Bookmark(const vb::Variant& v);
  int ApproxCount() const;
  bool AllowAddNew() const;
  Grid& AllowAddNew(bool v);
  bool AllowDelete() const;
  Grid& AllowDelete(bool v);
  bool AllowUpdate() const;
  Grid& AllowUpdate(bool v);
  const std::string& Caption() const;
  Grid& Caption(std::string v);
  bool EditActive() const;
  Grid& EditActive(bool v);  // false commits the cell's edit, true starts one
  bool DataChanged() const;
  Grid& DataChanged(bool v);  // false drops the row's pending changes
  int MarqueeStyle() const;
  Grid& MarqueeStyle(int v);
  bool RecordSelectors() const;
  Grid& RecordSelectors(bool v);
  // The named style given to the first split (appearance only).
  Grid& SplitStyle(std::string name);
  // The rows a person selected with the record selectors (array rows).
  std::vector<int> SelBookmarks() const;
  Grid& SelBookmarksAdd(int bookmark);
  Grid& SelBookmarksClear();

  // ---- Runtime and view accessors (never load the window).
  int rowCount() const;
  int currentRow() const { return s_.row; }
  int currentCol() const { return s_.col; }
  bool onAddNewRow() const { return s_.row >= 0 && s_.row == rowCount(); }
  vb::Variant cellValue(int row, int col) const;  // as shown, pending values included
  std::string cellText(int row, int col) const;
  const std::vector<GridColumnState>& columns() const { return s_.columns; }
  bool focusable() const override { return true; }

  // ---- A person's actions (see user.h).
  bool goTo(int row, int col);
  bool toggle(int row, int col);
  bool deleteSelected();
  void headClick(int col);

 protected:
  void onLostFocus() override;
  bool keyDownDefault(int keyCode, int shift) override;
  void keyPressDefault(int keyAscii) override;
  // A grid that edits nothing keeps Enter for no cell: its current row is one to open.
  bool hasRowToOpen() const override;
  bool usesEscape() const override { return s_.editActive || s_.dirty || s_.addNew; }

 private:
  friend class GridColumn;
  int field(int col) const;
  vb::Variant stored(int row, int col) const;
  vb::Variant current(int col) const;
  void beginRow();
  void setPending(int col, vb::Variant v);
  bool commitCell();
  bool commitRow();
  bool editable(int col) const;
  void dropPending();
  void ensureColumns();
  std::string textOf(int col, const vb::Variant& v) const;
  std::vector<std::unique_ptr<GridColumn>> handles_;
};

// ---- DataList and DataCombo: lists bound to an XArray (True DBList and DBCombo).

struct DataListState {
  std::shared_ptr<XArray> array;
  std::vector<GridColumnState> columns;
  int listField = 0;    // the array column shown as the item's text
  int boundColumn = 0;  // the array column BoundText reads
  int row = -1;
  int style = 0;  // combo: 0 editable, 2 drop-down list
  std::string text;
  bool locked = false;
  std::string splitStyle;
  bool columnHeaders = false;  // the visible columns side by side under their captions
};
struct DataListEvents : FocusEvents {
  Event<> Click;
  Event<> DblClick;
  Event<> Change;
  Event<> RowChange;  // the current row changed
};

template <class D>
class BoundList : public Widget<D, DataListState> {
 public:
  D& addColumn(std::string caption, int dataField = -1);
  std::shared_ptr<XArray> Array() const;
  D& Array(std::shared_ptr<XArray> array);
  D& ReBind();
  D& Refresh();
  int ListField() const;
  D& ListField(int arrayColumn);
  int BoundColumn() const;
  D& BoundColumn(int arrayColumn);
  // The bound column's text at the current row; setting it chooses the first row holding it.
  std::string BoundText() const;
  D& BoundText(std::string_view v);
  // The array row of the current row, Null when none.
  vb::Variant SelectedItem() const;
  D& SelectedItem(const vb::Variant& bookmark);
  vb::Variant Bookmark() const { return SelectedItem(); }
  D& Bookmark(const vb::Variant& bookmark) { return SelectedItem(bookmark); }
  int Row() const;
  D& Row(int v);
  int ApproxCount() const;
  // The caption of column i (design), and the current row's value of array column i.
  std::string ColumnCaption(int i) const;
  vb::Variant ColumnValue(int arrayColumn) const;
  D& SplitStyle(std::string name);
  bool Locked() const;
  D& Locked(bool v);
  // True: the list shows its visible columns side by side under their captions; False (the
  // default): the list field alone.
  bool ColumnHeaders() const;
  D& ColumnHeaders(bool v);
  // Whether designed column i shows (under ColumnHeaders); vb::Error 381 for a column not designed.
  bool ColumnVisible(int i) const;
  D& ColumnVisible(int i, bool v);

  int rowCount() const;
  int currentRow() const { return this->s_.row; }
  std::string itemText(int row) const;
  // The text designed column `column` shows at row `row` ("" for Null or out of range).
  std::string cellText(int row, int column) const;
  const std::vector<GridColumnState>& columns() const { return this->s_.columns; }
  bool focusable() const override { return true; }
  // A person chooses row `row`.
  bool pick(int row);

 protected:
  using Widget<D, DataListState>::Widget;
  void moveTo(int row);
  bool keyDownDefault(int keyCode, int shift) override;
  void userClick() override;
  void userDblClick() override;
};

class DataList : public BoundList<DataList>, public DataListEvents {
 public:
  using Events = DataListEvents;
  DataList(Host host, std::string name);
  std::string Text() const;  // the list field at the current row

 protected:
  bool hasRowToOpen() const override { return s_.row >= 0 && s_.row < rowCount(); }
};

class DataCombo : public BoundList<DataCombo>, public DataListEvents {
 public:
  using Events = DataListEvents;
  DataCombo(Host host, std::string name, int style = 0);
  int Style() const;
  DataCombo& Style(int v);
  std::string Text() const;
  // Editable: the edit text (Change); a drop-down list chooses the row whose list field it is.
  DataCombo& Text(std::string v);

 protected:
  void keyPressDefault(int keyAscii) override;
};

extern template class BoundList<DataList>;
extern template class BoundList<DataCombo>;

}  // namespace forms
