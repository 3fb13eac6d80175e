#pragma once
// Menu items of a window's menu bar, nested: heads on the window, items under a head or under
// another item. The caption's "&" marks the access letter; a shortcut (F4, Ctrl+N...) clicks the
// item from anywhere in its window (and in the MDI children of the MDI parent).
//
//     forms::Menu mnu_archivo{this, "mnu_archivo", "&Archivo"};
//     forms::Menu mnu_salir{mnu_archivo, "mnu_salir", "&Salir"};
//     mnu_salir.Shortcut(vbKeyF4).Click = ...   (Click is an event: assign it on its own line)
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class Menu;

class MenuHost {
 public:
  MenuHost(Form* form);   // NOLINT(google-explicit-constructor): a head of the window's menu bar
  MenuHost(Menu& parent);  // NOLINT(google-explicit-constructor): an item under `parent`
  Form* form() const { return form_; }
  Menu* parent() const { return parent_; }

 private:
  Form* form_;
  Menu* parent_ = nullptr;
};

struct MenuState {
  std::string caption;
  bool checked = false;
  bool windowList = false;
  int shortcutKey = 0;
  int shortcutShift = 0;
};
struct MenuEvents {
  Event<> Click;
};

class Menu : public Widget<Menu, MenuState>, public MenuEvents {
 public:
  using Events = MenuEvents;
  using HostType = MenuHost;
  Menu(MenuHost host, std::string name, std::string caption = {});
  ~Menu() override;

  const std::string& Caption() const;  // "-" is a separator line
  Menu& Caption(std::string v);
  bool Checked() const;
  Menu& Checked(bool v);
  bool WindowList() const;
  Menu& WindowList(bool v);
  // The key that clicks the item (vbKeyF4, or vbKeyN with vbCtrlMask); 0 for none.
  Menu& Shortcut(int keyCode, int shift = 0);
  int shortcutKey() const { return s_.shortcutKey; }
  int shortcutShift() const { return s_.shortcutShift; }

  Menu* parentMenu() const { return parent_; }
  const std::vector<Menu*>& items() const { return items_; }
  bool isSeparator() const { return s_.caption == "-"; }
  // Enabled and visible, and so is every menu above it.
  bool available() const;
  // Raises Click (a person choosing the item, or the runtime for a shortcut).
  void click();

 protected:
  char accessKey() const override;

 private:
  friend class Form;
  Menu* parent_ = nullptr;
  std::vector<Menu*> items_;
};

}  // namespace forms
