#pragma once
// The list view in report style: column headers and lines (ListItems) with sub-items. Headers and
// items count from 1, as in the original; SubItems(i) is the text of column i + 1.
#include <list>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class ListView;

class ColumnHeader {
 public:
  int Index() const;
  const std::string& Key() const { return key_; }
  const std::string& Text() const { return text_; }
  ColumnHeader& Text(std::string v);
  int Width() const { return width_; }
  ColumnHeader& Width(int v);
  int Alignment() const { return alignment_; }
  ColumnHeader& Alignment(int v);

 private:
  friend class ListView;
  ListView* owner_ = nullptr;
  std::string key_;
  std::string text_;
  int width_ = 1440;
  int alignment_ = 0;
};

class ListItem {
 public:
  int Index() const;
  const std::string& Key() const { return key_; }
  const std::string& Text() const { return text_; }
  ListItem& Text(std::string v);
  // Text of column i + 1 (i from 1); "" when not set.
  std::string SubItems(int i) const;
  ListItem& SubItems(int i, std::string v);
  const std::string& Tag() const { return tag_; }
  ListItem& Tag(std::string v);
  bool Selected() const { return selected_; }
  ListItem& Selected(bool v);
  bool Checked() const { return checked_; }
  ListItem& Checked(bool v);
  bool Bold() const { return bold_; }
  ListItem& Bold(bool v);
  std::int32_t ForeColor() const { return foreColor_; }
  ListItem& ForeColor(std::int32_t v);
  // The text of column `col` counted from 0 (0: Text).
  std::string column(int col) const;

 private:
  friend class ListView;
  ListView* owner_ = nullptr;
  std::string key_;
  std::string text_;
  std::vector<std::string> subItems_;
  std::string tag_;
  bool selected_ = false;
  bool checked_ = false;
  bool bold_ = false;
  std::int32_t foreColor_ = vbWindowText;
};

struct ListViewState {
  std::list<ColumnHeader> headers;
  std::list<ListItem> items;
  int view = 3;  // report
  bool fullRowSelect = false;
  bool gridLines = false;
  bool hideSelection = true;
  bool multiSelect = false;
  bool checkboxes = false;
  bool sorted = false;
  int sortKey = 0;
  int sortOrder = 0;  // 0 ascending, 1 descending
  int labelEdit = 0;
};
struct ListViewEvents : FocusEvents {
  Event<> Click;
  Event<> DblClick;
  Event<ListItem&> ItemClick;
  Event<ListItem&> ItemCheck;
  Event<ColumnHeader&> ColumnClick;
};

class ListView : public Clickable<ListView, ListViewState>, public ListViewEvents {
 public:
  using Events = ListViewEvents;
  ListView(Host host, std::string name);

  // ColumnHeaders.
  ColumnHeader& addColumnHeader(std::string text, int width = 1440, std::string key = {});
  ColumnHeader& ColumnHeaders(int index);  // from 1
  int ColumnHeadersCount() const;
  void ColumnHeadersClear();
  // ListItems.
  ListItem& addItem(std::string text, std::string key = {}, int index = 0);  // index 0: at the end (or sorted place)
  ListItem& ListItems(int index);                                              // from 1
  ListItem* findItem(std::string_view key);
  int ListItemsCount() const;
  void ListItemsRemove(int index);
  void ListItemsClear();
  // The selected item, or nullptr.
  ListItem* SelectedItem() const;
  ListView& SelectedItem(ListItem* item);  // selects it (no event)

  int View() const;
  ListView& View(int v);
  bool FullRowSelect() const;
  ListView& FullRowSelect(bool v);
  bool GridLines() const;
  ListView& GridLines(bool v);
  bool HideSelection() const;
  ListView& HideSelection(bool v);
  bool MultiSelect() const;
  ListView& MultiSelect(bool v);
  bool Checkboxes() const;
  ListView& Checkboxes(bool v);
  bool Sorted() const;
  ListView& Sorted(bool v);  // true sorts now, and keeps new items in order
  int SortKey() const;       // column counted from 0
  ListView& SortKey(int v);
  int SortOrder() const;
  ListView& SortOrder(int v);
  int LabelEdit() const;
  ListView& LabelEdit(int v);

  // Runtime and view accessors (never load the window).
  const std::list<ColumnHeader>& headers() const { return s_.headers; }
  const std::list<ListItem>& items() const { return s_.items; }
  bool focusable() const override { return true; }
  // A person clicks item `index` (from 1): it is selected, then ItemClick and Click.
  bool clickItem(int index, int shift = 0);
  bool clickHeader(int index);
  bool checkItem(int index, bool checked);

 protected:
  bool keyDownDefault(int keyCode, int shift) override;
  bool hasRowToOpen() const override;

 private:
  friend class ColumnHeader;
  friend class ListItem;
  void sort();
  void itemChanged(Prop what);
  int indexOf(const ListItem* item) const;
  int indexOf(const ColumnHeader* header) const;
  ListItem& itemAt(int index);
};

}  // namespace forms
