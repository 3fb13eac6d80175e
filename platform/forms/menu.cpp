/*
 * Builds the menu tree. A Menu enters it when constructed, either as a head registered with its
 * form or appended to its parent's items_, and leaves it in its destructor. available() and
 * Shortcut add the state that the window's key and click handling read.
 */
#include "platform/forms/menu.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/internal.h"
#include "platform/forms/props.h"

namespace forms {

MenuHost::MenuHost(Form* form) : form_(form) {}
// An item placed under another menu belongs to that menu's window.
MenuHost::MenuHost(Menu& parent) : form_(&parent.Parent()), parent_(&parent) {}

Menu::Menu(MenuHost host, std::string name, std::string caption)
    : Widget(Host(host.form()), std::move(name), Kind::Menu), parent_(host.parent()) {
  s_.caption = std::move(caption);
  if (parent_) {
    parent_->items_.push_back(this);
  } else {
    Parent().registerMenu(this);
  }
}

// The destructor unlinks the menu from wherever it was registered. Its child items are not
// destroyed; they only lose their parent_.
Menu::~Menu() {
  if (parent_) {
    parent_->items_.erase(std::remove(parent_->items_.begin(), parent_->items_.end(), this), parent_->items_.end());
  } else {
    auto& heads = Parent().menus_;
    heads.erase(std::remove(heads.begin(), heads.end(), this), heads.end());
  }
  for (Menu* child : items_) child->parent_ = nullptr;
}

ZEN_PROP(Menu, const std::string&, std::string, Caption, caption, Prop::Caption)
ZEN_PROP(Menu, bool, bool, Checked, checked, Prop::Value)
ZEN_PROP(Menu, bool, bool, WindowList, windowList, Prop::Appearance)

Menu& Menu::Shortcut(int keyCode, int shift) {
  touch();
  s_.shortcutKey = keyCode;
  s_.shortcutShift = shift;
  changed(Prop::Appearance);
  return *this;
}

// Checks this menu and then each parent up to the head, so a hidden or disabled head makes every
// item beneath it unavailable.
bool Menu::available() const {
  for (const Menu* m = this; m; m = m->parent_) {
    if (!m->effectivelyEnabled() || !m->effectivelyVisible()) return false;
  }
  return true;
}

void Menu::click() { ev().Click(Index()); }

char Menu::accessKey() const { return detail::accessKeyOf(s_.caption); }

}  // namespace forms
