#pragma once
// The up-down arrows beside a buddy control, and the toolbar of buttons with keys.
#include <list>
#include <string>

#include "platform/forms/control.h"

namespace forms {

// ---- UpDown.
struct UpDownState {
  int value = 0;
  int min = 0;
  int max = 10;
  int increment = 1;
  bool wrap = false;
  Control* buddy = nullptr;
  bool syncBuddy = true;
};
struct UpDownEvents {
  Event<> Change;
  Event<> UpClick;
  Event<> DownClick;
};
class UpDown : public Widget<UpDown, UpDownState>, public UpDownEvents {
 public:
  using Events = UpDownEvents;
  UpDown(Host host, std::string name);
  int Value() const;
  // Raises Change when it changes and writes the value into the buddy (SyncBuddy).
  UpDown& Value(int v);
  int Min() const;
  UpDown& Min(int v);
  int Max() const;
  UpDown& Max(int v);
  int Increment() const;
  UpDown& Increment(int v);
  bool Wrap() const;
  UpDown& Wrap(bool v);
  Control* BuddyControl() const;
  UpDown& BuddyControl(Control* v);
  bool SyncBuddy() const;
  UpDown& SyncBuddy(bool v);
  // A person clicks the upper or the lower arrow.
  void clickArrow(bool up);

 private:
  void syncBuddy();
};

// ---- Toolbar.
enum ToolbarButtonStyle : int { tbrDefault = 0, tbrCheck = 1, tbrButtonGroup = 2, tbrSeparator = 3 };

class Toolbar;
class ToolbarButton {
 public:
  int Index() const;
  const std::string& Key() const { return key_; }
  const std::string& Caption() const { return caption_; }
  ToolbarButton& Caption(std::string v);
  const std::string& ToolTipText() const { return toolTip_; }
  ToolbarButton& ToolTipText(std::string v);
  bool Enabled() const { return enabled_; }
  ToolbarButton& Enabled(bool v);
  bool Visible() const { return visible_; }
  ToolbarButton& Visible(bool v);
  int Style() const { return style_; }
  ToolbarButton& Style(int v);
  int Value() const { return value_; }  // 1 pressed (check and group styles)
  ToolbarButton& Value(int v);
  const std::string& Image() const { return image_; }
  ToolbarButton& Image(std::string v);
  const std::string& Tag() const { return tag_; }
  ToolbarButton& Tag(std::string v);

 private:
  friend class Toolbar;
  Toolbar* owner_ = nullptr;
  std::string key_;
  std::string caption_;
  std::string toolTip_;
  std::string image_;
  std::string tag_;
  bool enabled_ = true;
  bool visible_ = true;
  int style_ = tbrDefault;
  int value_ = 0;
};

struct ToolbarState {
  std::list<ToolbarButton> buttons;
};
struct ToolbarEvents {
  Event<ToolbarButton&> ButtonClick;
};
class Toolbar : public Widget<Toolbar, ToolbarState>, public ToolbarEvents {
 public:
  using Events = ToolbarEvents;
  Toolbar(Host host, std::string name);
  ToolbarButton& addButton(std::string key, std::string caption = {}, int style = tbrDefault);
  ToolbarButton& Buttons(int index);  // from 1
  ToolbarButton& Buttons(std::string_view key);
  int ButtonsCount() const;
  const std::list<ToolbarButton>& buttons() const { return s_.buttons; }
  // A person clicks the button: check buttons toggle, group buttons go down; then ButtonClick.
  bool clickButton(ToolbarButton& button);

 private:
  friend class ToolbarButton;
  void buttonChanged();
};

}  // namespace forms
