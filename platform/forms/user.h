#pragma once
// What a person does to the windows. The Qt view turns its widgets' input into these calls; the
// test driver makes them on behalf of a test. Each returns false when a person could not have
// done it: the window is not shown, is disabled or lies under a modal window, or the control is
// disabled or hidden (itself or through its frame, panel or tab page).
#include <string_view>
#include <vector>

#include "platform/vb/variant.h"

namespace forms {

class Control;
class Form;
class Menu;
class ComboBox;
class ListBox;
class DataList;
class DataCombo;
class SSTab;
class ListView;
class Toolbar;
class ToolbarButton;
class UpDown;
class DTPicker;
class Grid;

namespace user {

// Moves the focus to the control as a click into it does (an edit box's caret after its text);
// Validate may refuse.
bool focus(Control& c);
// A click: the focus moves there first when the control takes it (Validate may refuse), then the
// control reacts (a button clicks, a check box toggles, an option is chosen...).
bool click(Control& c);
bool dblClick(Control& c);
// The second press of a double click whose first press went through click() (or the click of a
// list item or grid cell): only the control's DblClick, as a screen delivers it.
bool secondClick(Control& c);
// Types into the control: unless it has the focus, it takes it as by Tab (an edit box's text is
// selected, so typing replaces it); then each character is a key stroke
// (KeyDown, KeyPress, KeyUp) on whichever control has the focus. "\n" is Enter, "\t" Tab,
// "\b" Backspace, "\x1b" Escape.
bool type(Control& c, std::string_view text);
// Key strokes on the window's focused control (or the window itself).
bool typeKeys(Form& f, std::string_view text);
// A key with its shift state (vbKeyF4, vbKeyReturn with 0, vbKeyTab with vbShiftMask...).
bool key(Form& f, int keyCode, int shift = 0);
// Alt + the letter: the control whose caption marks it with "&"; only where the window has none
// of that letter, the item of its menu bar (or of the main window's, for a window inside it).
bool accessKey(Form& f, char letter);
// Whether Alt + the letter reaches one of the window's own controls now (not a menu).
bool ownsAccessKey(Form& f, char letter);
// The menu title Alt + the letter reaches from the window when none of its controls has the
// letter (its own menu bar's, else the main window's for a window inside it); nullptr when none.
Menu* menuOfAccessKey(Form& f, char letter);
// Pastes the text into a text, combo or mask box (no KeyPress; Change once).
bool paste(Control& c, std::string_view text);

// Opens the combo box's list as its arrow or F4 does: DropDown, which may fill it.
bool openList(ComboBox& c);
bool choose(ComboBox& c, int index);
bool choose(ListBox& c, int index, int shift = 0);
bool choose(DataList& c, int row);
bool choose(DataCombo& c, int row);
bool selectTab(SSTab& tab, int index);
bool clickMenu(Menu& m);
// The window's close box: QueryUnload (vbFormControlMenu) and Unload, either may cancel.
bool closeBox(Form& f);
// Brings the window to the front (Deactivate of the active one, Activate of this one).
bool activate(Form& f);
bool resize(Form& f, int width, int height);
bool windowState(Form& f, int state);

bool clickListItem(ListView& lv, int index, int shift = 0);
bool dblClickListItem(ListView& lv, int index);
bool clickColumnHeader(ListView& lv, int index);
bool checkListItem(ListView& lv, int index, bool checked);
bool clickToolbarButton(Toolbar& tb, ToolbarButton& button);
bool clickUpDown(UpDown& ud, bool up);
// Picks a date in the picker's calendar (Null clears its check box).
bool pickDate(DTPicker& dtp, const vb::Variant& value);

bool gridClickCell(Grid& g, int row, int col);
bool gridDblClickCell(Grid& g, int row, int col);
// Clicks the cell, types the text over it and presses Enter: BeforeColUpdate/AfterColUpdate run,
// the row keeps the change until it is left. Row rowCount() is the add-new row.
bool gridEditCell(Grid& g, int row, int col, std::string_view text);
bool gridToggleCell(Grid& g, int row, int col);
// Selects the rows (array rows) with the record selectors and presses Delete.
bool gridDeleteRows(Grid& g, const std::vector<int>& bookmarks);
bool gridHeadClick(Grid& g, int col);

}  // namespace user
}  // namespace forms
