#include "platform/forms/user.h"

#include <exception>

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

// Whatever a person's action ends in, the focus is left where a person can use it: a focused
// control that the action disabled or hid hands the focus on.
struct Settles {
  Settles() = default;
  Settles(const Settles&) = delete;
  Settles& operator=(const Settles&) = delete;
  ~Settles() {
    if (std::uncaught_exceptions() == 0) Input::settleFocus();
  }
};

bool reachable(const Control& c) {
  detail::beginEvent();
  return c.Parent().acceptsInput() && c.effectivelyEnabled() && c.effectivelyVisible();
}

// The control takes the focus as a person's click gives it; false when refused.
bool takeFocus(Control& c) {
  if (!reachable(c)) return false;
  if (!c.focusable()) return true;
  if (!c.hasFocus() && !Input::focusBy(c, false)) return false;
  return Input::alive(c.Parent()) && reachable(c);
}

}  // namespace

bool focus(Control& c) {
  const Settles settles;
  return Input::focus(c);
}
bool click(Control& c) {
  const Settles settles;
  return Input::click(c);
}
bool dblClick(Control& c) {
  const Settles settles;
  return Input::dblClick(c);
}

bool secondClick(Control& c) {
  const Settles settles;
  if (!reachable(c)) return false;
  Input::userDblClick(c);
  return true;
}

bool type(Control& c, std::string_view text) {
  const Settles settles;
  if (!reachable(c) || !c.focusable()) return false;
  if (!c.hasFocus()) {
    if (!Input::focus(c, true)) return false;
  }
  return typeKeys(c.Parent(), text);
}

bool typeKeys(Form& f, std::string_view text) {
  const Settles settles;
  for (const std::string& ch : detail::utf8Chars(text)) {
    if (!Input::typeChar(f, ch)) return false;
  }
  return true;
}

bool key(Form& f, int keyCode, int shift) {
  const Settles settles;
  return Input::key(f, keyCode, shift);
}
bool accessKey(Form& f, char letter) {
  const Settles settles;
  return Input::accessKey(f, letter);
}
bool ownsAccessKey(Form& f, char letter) { return f.acceptsInput() && Input::accessKeyControl(f, letter); }

bool paste(Control& c, std::string_view text) {
  const Settles settles;
  if (!takeFocus(c)) return false;
  switch (c.kind()) {
    case Kind::TextBox: return static_cast<TextBox&>(c).paste(text);
    case Kind::ComboBox: return static_cast<ComboBox&>(c).paste(text);
    case Kind::MaskEdBox: return static_cast<MaskEdBox&>(c).paste(text);
    default: return false;
  }
}

bool openList(ComboBox& c) {
  const Settles settles;
  if (!takeFocus(c) || c.Locked()) return false;
  c.openList();
  return true;
}

bool choose(ComboBox& c, int index) {
  const Settles settles;
  if (!takeFocus(c) || c.Locked()) return false;
  if (index < 0 || index >= c.ListCount()) return false;
  c.pick(index);
  return true;
}

bool choose(ListBox& c, int index, int shift) {
  const Settles settles;
  if (!takeFocus(c) || c.Locked()) return false;
  if (index < 0 || index >= c.ListCount()) return false;
  c.pick(index, shift);
  return true;
}

bool choose(DataList& c, int row) {
  const Settles settles;
  return takeFocus(c) && c.pick(row);
}
bool choose(DataCombo& c, int row) {
  const Settles settles;
  return takeFocus(c) && c.pick(row);
}

bool selectTab(SSTab& tab, int index) {
  const Settles settles;
  if (!reachable(tab) || !tab.tabEnabledAt(index) || !tab.tabVisibleAt(index)) return false;
  if (!takeFocus(tab)) return false;
  tab.Tab(index);
  return true;
}

bool clickMenu(Menu& m) {
  const Settles settles;
  return Input::clickMenu(m);
}
bool closeBox(Form& f) {
  const Settles settles;
  return Input::closeBox(f);
}
bool activate(Form& f) {
  const Settles settles;
  return Input::activate(f);
}
bool resize(Form& f, int width, int height) {
  const Settles settles;
  return Input::resize(f, width, height, -1);
}
bool windowState(Form& f, int state) {
  const Settles settles;
  return Input::resize(f, -1, -1, state);
}

bool clickListItem(ListView& lv, int index, int shift) {
  const Settles settles;
  return takeFocus(lv) && lv.clickItem(index, shift);
}

bool dblClickListItem(ListView& lv, int index) {
  const Settles settles;
  if (!clickListItem(lv, index)) return false;
  if (!reachable(lv)) return true;
  Input::userDblClick(lv);
  return true;
}

bool clickColumnHeader(ListView& lv, int index) {
  const Settles settles;
  return reachable(lv) && lv.clickHeader(index);
}
bool checkListItem(ListView& lv, int index, bool checked) {
  const Settles settles;
  return takeFocus(lv) && lv.checkItem(index, checked);
}
bool clickToolbarButton(Toolbar& tb, ToolbarButton& button) {
  const Settles settles;
  return reachable(tb) && tb.clickButton(button);
}

bool clickUpDown(UpDown& ud, bool up) {
  const Settles settles;
  if (!reachable(ud)) return false;
  ud.clickArrow(up);
  return true;
}

bool pickDate(DTPicker& dtp, const vb::Variant& value) {
  const Settles settles;
  return takeFocus(dtp) && dtp.pick(value);
}

bool gridClickCell(Grid& g, int row, int col) {
  const Settles settles;
  if (!takeFocus(g)) return false;
  if (!g.goTo(row, col)) return false;
  if (!reachable(g)) return true;
  Input::userClick(g);
  return true;
}

bool gridDblClickCell(Grid& g, int row, int col) {
  const Settles settles;
  if (!gridClickCell(g, row, col)) return false;
  if (!reachable(g)) return true;
  Input::userDblClick(g);
  return true;
}

bool gridEditCell(Grid& g, int row, int col, std::string_view text) {
  const Settles settles;
  if (!gridClickCell(g, row, col)) return false;
  if (!g.hasFocus()) return false;
  std::string keys(text);
  keys += "\n";
  return typeKeys(g.Parent(), keys);
}

bool gridToggleCell(Grid& g, int row, int col) {
  const Settles settles;
  return takeFocus(g) && g.toggle(row, col);
}

bool gridDeleteRows(Grid& g, const std::vector<int>& bookmarks) {
  const Settles settles;
  if (!takeFocus(g)) return false;
  g.SelBookmarksClear();
  for (int b : bookmarks) g.SelBookmarksAdd(b);
  return g.deleteSelected();
}

bool gridHeadClick(Grid& g, int col) {
  const Settles settles;
  if (!reachable(g)) return false;
  g.headClick(col);
  return true;
}

}  // namespace forms::user
