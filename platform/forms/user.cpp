/*
 * Carries out a person's input on forms and controls, refusing what a person could not have done.
 * Each public action runs inside settles(), which performs the action and then has
 * Input::settleFocus() move a focus left on a control the action disabled or hid. Actions that
 * focus the control go through takeFocus(), which checks reachable() both before and after the
 * focus change. Clicks on headers, toolbar buttons and arrows only check reachable(). Compound
 * actions, such as a double-clicked list item or an edited grid cell, call the simpler actions, so
 * the focus is settled after each step as well as at the end.
 */
#include "platform/forms/user.h"

#include "platform/forms/bars.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/inputs.h"
#include "platform/forms/internal.h"
#include "platform/forms/listview.h"
#include "platform/forms/lists.h"
#include "platform/forms/menu.h"
#include "platform/forms/tabs.h"

namespace forms::user {

using detail::Input;

namespace {

// A person's action: whatever it ends in, the focus is then left where a person can use it (a
// focused control that the action disabled or hid hands the focus on). The hand-on runs after the
// action, not on its way out: its LostFocus and GotFocus may raise an error or end the program,
// which reaches the action's caller as the action's own would. An action that ends in an error
// hands nothing on.
template <class Action>
bool settles(Action&& action) {
  const bool done = action();
  Input::settleFocus();
  return done;
}

// True only when the control's form accepts input and the control is enabled and visible as a
// person would see it. detail::beginEvent() is called on every check, including the second check
// that takeFocus() makes after the focus moves.
bool reachable(const Control& c) {
  detail::beginEvent();
  return c.Parent().acceptsInput() && c.effectivelyEnabled() && c.effectivelyVisible();
}

// The control takes the focus as a person's click gives it; false when refused.
bool takeFocus(Control& c) {
  if (!reachable(c)) return false;
  // A control that cannot hold the focus counts as taken, so the click on it still goes ahead.
  if (!c.focusable()) return true;
  // focusBy is given false here, where type() passes true to Input::focus; a refusal such as
  // Validate's ends the action.
  if (!c.hasFocus() && !Input::focusBy(c, false)) return false;
  // The focus change runs event code that may unload the form or disable or hide the control, so
  // both are checked again before the caller goes on.
  return Input::alive(c.Parent()) && reachable(c);
}

}  // namespace

bool focus(Control& c) {
  return settles([&] { return Input::focus(c); });
}
bool click(Control& c) {
  return settles([&] { return Input::click(c); });
}
bool dblClick(Control& c) {
  return settles([&] { return Input::dblClick(c); });
}

bool secondClick(Control& c) {
  return settles([&] {
    if (!reachable(c)) return false;
    // Only DblClick is delivered; the first press must already have come from click(),
    // clickListItem() or gridClickCell().
    Input::userDblClick(c);
    return true;
  });
}

bool type(Control& c, std::string_view text) {
  return settles([&] {
    // Controls that cannot hold the focus refuse typing, unlike takeFocus(), which lets them
    // through.
    if (!reachable(c) || !c.focusable()) return false;
    if (!c.hasFocus()) {
      if (!Input::focus(c, true)) return false;
    }
    // The keys go to the form, so once a key such as Tab moves the focus, the rest of the text
    // lands on the new control.
    return typeKeys(c.Parent(), text);
  });
}

bool typeKeys(Form& f, std::string_view text) {
  return settles([&] {
    // Each UTF-8 character is one stroke; the first refused stroke stops the rest, and the strokes
    // before it stay done.
    for (const std::string& ch : detail::utf8Chars(text)) {
      if (!Input::typeChar(f, ch)) return false;
    }
    return true;
  });
}

bool key(Form& f, int keyCode, int shift) {
  return settles([&] { return Input::key(f, keyCode, shift); });
}
bool accessKey(Form& f, char letter) {
  return settles([&] { return Input::accessKey(f, letter); });
}
// These only query and change nothing, so neither is wrapped in settles(); a form that does not
// accept input reports no owner and no menu.
bool ownsAccessKey(Form& f, char letter) { return f.acceptsInput() && Input::accessKeyControl(f, letter); }
Menu* menuOfAccessKey(Form& f, char letter) { return f.acceptsInput() ? Input::accessKeyMenu(f, letter) : nullptr; }

bool paste(Control& c, std::string_view text) {
  return settles([&] {
    // The focus is taken before the kind is checked, so a control of another kind still gets the
    // focus and then returns false.
    if (!takeFocus(c)) return false;
    switch (c.kind()) {
      case Kind::TextBox: return static_cast<TextBox&>(c).paste(text);
      case Kind::ComboBox: return static_cast<ComboBox&>(c).paste(text);
      case Kind::MaskEdBox: return static_cast<MaskEdBox&>(c).paste(text);
      default: return false;
    }
  });
}

bool openList(ComboBox& c) {
  return settles([&] {
    // A locked combo box still takes the focus, but its list stays shut.
    if (!takeFocus(c) || c.Locked()) return false;
    c.openList();
    return true;
  });
}

bool choose(ComboBox& c, int index) {
  return settles([&] {
    if (!takeFocus(c) || c.Locked()) return false;
    // The index is checked against ListCount after the focus has moved: with three items, 3 or -1
    // returns false.
    if (index < 0 || index >= c.ListCount()) return false;
    c.pick(index);
    return true;
  });
}

bool choose(ListBox& c, int index, int shift) {
  return settles([&] {
    if (!takeFocus(c) || c.Locked()) return false;
    if (index < 0 || index >= c.ListCount()) return false;
    c.pick(index, shift);
    return true;
  });
}

bool choose(DataList& c, int row) {
  // The row check is left to pick(); the focus is taken first.
  return settles([&] { return takeFocus(c) && c.pick(row); });
}
bool choose(DataCombo& c, int row) {
  return settles([&] { return takeFocus(c) && c.pick(row); });
}

bool selectTab(SSTab& tab, int index) {
  return settles([&] {
    // The tab's own enabled and visible state is checked before focusing, so a refused tab leaves
    // the focus where it was.
    if (!reachable(tab) || !tab.tabEnabledAt(index) || !tab.tabVisibleAt(index)) return false;
    if (!takeFocus(tab)) return false;
    tab.Tab(index);
    return true;
  });
}

bool clickMenu(Menu& m) {
  return settles([&] { return Input::clickMenu(m); });
}
bool closeBox(Form& f) {
  return settles([&] { return Input::closeBox(f); });
}
bool activate(Form& f) {
  return settles([&] { return Input::activate(f); });
}
bool resize(Form& f, int width, int height) {
  // resize and windowState share Input::resize. resize passes -1 for the state, and windowState
  // passes -1 for the width and height.
  return settles([&] { return Input::resize(f, width, height, -1); });
}
bool windowState(Form& f, int state) {
  return settles([&] { return Input::resize(f, -1, -1, state); });
}

bool clickListItem(ListView& lv, int index, int shift) {
  return settles([&] { return takeFocus(lv) && lv.clickItem(index, shift); });
}

bool dblClickListItem(ListView& lv, int index) {
  return settles([&] {
    if (!clickListItem(lv, index)) return false;
    // If the click's events made the list view unreachable, the click still counts as done, but
    // the second press is not delivered.
    if (!reachable(lv)) return true;
    Input::userDblClick(lv);
    return true;
  });
}

bool clickColumnHeader(ListView& lv, int index) {
  // Header, toolbar, arrow and grid-header clicks only need reachable(); they never take the
  // focus.
  return settles([&] { return reachable(lv) && lv.clickHeader(index); });
}
bool checkListItem(ListView& lv, int index, bool checked) {
  return settles([&] { return takeFocus(lv) && lv.checkItem(index, checked); });
}
bool clickToolbarButton(Toolbar& tb, ToolbarButton& button) {
  return settles([&] { return reachable(tb) && tb.clickButton(button); });
}

bool clickUpDown(UpDown& ud, bool up) {
  return settles([&] {
    if (!reachable(ud)) return false;
    ud.clickArrow(up);
    return true;
  });
}

bool pickDate(DTPicker& dtp, const vb::Variant& value) {
  return settles([&] { return takeFocus(dtp) && dtp.pick(value); });
}

bool gridClickCell(Grid& g, int row, int col) {
  return settles([&] {
    if (!takeFocus(g)) return false;
    if (!g.goTo(row, col)) return false;
    // The cell move stands even if its events made the grid unreachable, so true is returned
    // without the Click.
    if (!reachable(g)) return true;
    Input::userClick(g);
    return true;
  });
}

bool gridDblClickCell(Grid& g, int row, int col) {
  return settles([&] {
    if (!gridClickCell(g, row, col)) return false;
    if (!reachable(g)) return true;
    Input::userDblClick(g);
    return true;
  });
}

bool gridEditCell(Grid& g, int row, int col, std::string_view text) {
  return settles([&] {
    if (!gridClickCell(g, row, col)) return false;
    // A handler may have moved the focus off the grid during the click; typing would then reach
    // another control, so the edit is refused.
    if (!g.hasFocus()) return false;
    std::string keys(text);
    // The appended newline presses Enter, which commits the typed text to the cell.
    keys += "\n";
    return typeKeys(g.Parent(), keys);
  });
}

bool gridToggleCell(Grid& g, int row, int col) {
  return settles([&] { return takeFocus(g) && g.toggle(row, col); });
}

bool gridDeleteRows(Grid& g, const std::vector<int>& bookmarks) {
  return settles([&] {
    if (!takeFocus(g)) return false;
    // The selection is rebuilt from the bookmarks alone, so rows selected beforehand are not
    // deleted. An empty list leaves nothing selected when deleteSelected runs.
    g.SelBookmarksClear();
    for (int b : bookmarks) g.SelBookmarksAdd(b);
    return g.deleteSelected();
  });
}

bool gridHeadClick(Grid& g, int col) {
  return settles([&] {
    if (!reachable(g)) return false;
    g.headClick(col);
    return true;
  });
}

}  // namespace forms::user
