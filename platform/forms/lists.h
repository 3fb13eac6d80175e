#pragma once
// Combo boxes and list boxes: a list of texts, each with a number (ItemData), and the chosen item
// (ListIndex, -1 for none). Setting ListIndex from code raises Click as a person's choice does
// (when the index changes).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

enum ComboStyle : int { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };
enum ListMultiSelect : int { vbMultiSelectNone = 0, vbMultiSelectSimple = 1, vbMultiSelectExtended = 2 };

struct ListEntry {
  std::string text;
  std::int32_t data = 0;
  bool selected = false;
  bool operator==(const ListEntry&) const = default;
};
struct ListState {
  std::vector<ListEntry> items;
  int listIndex = -1;
  int newIndex = -1;
  bool sorted = false;
  int style = 0;
  int multiSelect = vbMultiSelectNone;
  std::string text;  // the edit text of an editable combo
  int selStart = 0;
  int selLength = 0;
  bool locked = false;
  int topIndex = 0;
};

// What combo and list boxes share.
template <class D>
class ListWidget : public Widget<D, ListState> {
 public:
  // Adds an item (in sorted place when Sorted); NewIndex is its position.
  D& AddItem(std::string item, int index = -1);
  D& RemoveItem(int index);
  D& Clear();  // no items, nothing chosen; no events
  int ListCount() const;
  // Item text; "" for a position outside the list (List(ListIndex) with no choice).
  std::string List(int index) const;
  D& List(int index, std::string v);
  std::int32_t ItemData(int index) const;
  D& ItemData(int index, std::int32_t v);
  int NewIndex() const;
  int ListIndex() const;
  // Chooses item v (-1: none); raises Click when it changes.
  D& ListIndex(int v);
  bool Sorted() const;
  D& Sorted(bool v);  // design time
  bool Locked() const;
  D& Locked(bool v);
  int TopIndex() const;
  D& TopIndex(int v);
  bool focusable() const override { return true; }

  // Runtime and view accessors (never load the window).
  const std::vector<ListEntry>& entries() const { return this->s_.items; }
  int chosen() const { return this->s_.listIndex; }
  // The first item whose text is `text` (case-insensitive), or -1.
  int find(std::string_view text) const;

 protected:
  using Widget<D, ListState>::Widget;
  void choose(int v, bool raise);
  void userDblClick() override;
  bool keyDownDefault(int keyCode, int shift) override;
  // Selects the next item that starts with the typed letter.
  void incrementalSearch(int keyAscii);
};

// ---- ComboBox.
struct ComboBoxEvents : EditEvents {  // Change: the edit text of an editable combo changed
  Event<> DropDown;                      // the list is about to open
};
class ComboBox : public ListWidget<ComboBox>, public ComboBoxEvents {
 public:
  using Events = ComboBoxEvents;
  ComboBox(Host host, std::string name, int style = vbComboDropdown);

  int Style() const;
  ComboBox& Style(int v);  // design time
  // The chosen item's text for a drop-down list; the edit text otherwise.
  std::string Text() const;
  // Drop-down list: chooses the item with that text (Click) or raises vb::Error 383.
  // Editable: sets the edit text (Change); an item with that text becomes the chosen one.
  ComboBox& Text(std::string v);
  int SelStart() const;
  ComboBox& SelStart(int v);
  int SelLength() const;
  ComboBox& SelLength(int v);
  std::string SelText() const;
  bool editable() const { return s_.style != vbComboDropdownList; }
  // The person opens the list (DropDown, which may fill it) without picking.
  void openList();
  // The person opens the list and picks item `index`.
  void pick(int index);
  bool paste(std::string_view text);

 protected:
  void keyPressDefault(int keyAscii) override;
  bool keyDownDefault(int keyCode, int shift) override;
  void userClick() override;
  void focusArrived(bool byTab) override;

 private:
  friend class ListWidget<ComboBox>;
  void editChanged();
};

// ---- ListBox.
struct ListBoxEvents : FocusEvents {
  Event<> Click;
  Event<> DblClick;
  Event<int> ItemCheck;  // check-box style: the item whose tick changed
};
class ListBox : public ListWidget<ListBox>, public ListBoxEvents {
 public:
  using Events = ListBoxEvents;
  ListBox(Host host, std::string name);

  int MultiSelect() const;
  ListBox& MultiSelect(int v);  // design time
  int Style() const;            // 0 standard, 1 check boxes
  ListBox& Style(int v);
  bool Selected(int index) const;
  // Raises Click (and ItemCheck for the check-box style) when it changes.
  ListBox& Selected(int index, bool v);
  int SelCount() const;
  std::string Text() const;  // the chosen item's text
  // A person clicks item `index` (with Ctrl/Shift for multi-select lists).
  void pick(int index, int shift = 0);

 protected:
  void keyPressDefault(int keyAscii) override;
  void userClick() override;
  bool hasRowToOpen() const override { return s_.listIndex >= 0; }

 private:
  friend class ListWidget<ListBox>;
};

extern template class ListWidget<ComboBox>;
extern template class ListWidget<ListBox>;

}  // namespace forms
