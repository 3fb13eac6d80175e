#pragma once
// The standard controls: labels, text boxes, command buttons, check and option buttons, frames,
// 3-D panels, picture boxes, ribbon (toggle) buttons, timers, images and shapes.
#include <cstdint>
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/runtime.h"

namespace forms {

class Timer;
namespace detail {
void armTimer(Timer& t);
void disarmTimer(Timer& t);
}  // namespace detail

// Events of controls that take no focus.
struct ClickEvents {
  Event<> Click;
  Event<> DblClick;
  Event<int, int> MouseDown;  // button, shift
  Event<int, int> MouseUp;
};

// ---- Label.
struct LabelState {
  std::string caption;
  int alignment = vbLeftJustify;
  bool autoSize = false;
  bool wordWrap = false;
  int borderStyle = 0;
  int backStyle = 1;
};
class Label : public Clickable<Label, LabelState>, public ClickEvents {
 public:
  using Events = ClickEvents;
  Label(Host host, std::string name, std::string caption = {});
  const std::string& Caption() const;
  Label& Caption(std::string v);
  int Alignment() const;
  Label& Alignment(int v);
  bool AutoSize() const;
  Label& AutoSize(bool v);
  bool WordWrap() const;
  Label& WordWrap(bool v);
  int BorderStyle() const;
  Label& BorderStyle(int v);
  int BackStyle() const;
  Label& BackStyle(int v);
  // The window acts on its click (a handler is assigned to Click).
  bool actsOnClick() const { return static_cast<bool>(ev().Click); }

 protected:
  char accessKey() const override;
};

// ---- TextBox.
struct TextBoxState {
  std::string text;
  bool locked = false;
  int maxLength = 0;
  int selStart = 0;
  int selLength = 0;
  std::string passwordChar;
  bool multiLine = false;
  int alignment = vbLeftJustify;
  int scrollBars = 0;
};
class TextBox : public EditBox<TextBox, TextBoxState>, public EditEvents {
 public:
  using Events = EditEvents;
  TextBox(Host host, std::string name, std::string text = {});
  const std::string& Text() const;
  // Raises Change when the text really changes; the caret goes to the start.
  TextBox& Text(std::string v);
  bool Locked() const;
  TextBox& Locked(bool v);
  int MaxLength() const;  // 0: no limit; limits typing and pasting, not Text from code
  TextBox& MaxLength(int v);
  int SelStart() const;
  TextBox& SelStart(int v);
  int SelLength() const;
  TextBox& SelLength(int v);
  std::string SelText() const;
  TextBox& SelText(std::string_view v);  // replaces the selection (Change)
  const std::string& PasswordChar() const;
  TextBox& PasswordChar(std::string v);
  bool MultiLine() const;
  TextBox& MultiLine(bool v);
  int Alignment() const;
  TextBox& Alignment(int v);
  int ScrollBars() const;
  TextBox& ScrollBars(int v);
  // What the box shows: the text, or one password character per character.
  std::string displayText() const;
  // A paste: the clipboard text replaces the selection, without KeyPress (Change once).
  bool paste(std::string_view text);

 protected:
  bool keyDownDefault(int keyCode, int shift) override;
  void keyPressDefault(int keyAscii) override;
  void focusArrived(bool byTab) override;

 private:
  void edited();
};

// ---- CommandButton.
struct CommandButtonState {
  std::string caption;
  bool isDefault = false;
  bool cancel = false;
  std::string picture;
  int style = 0;
};
struct CommandButtonEvents : FocusEvents {
  Event<> Click;
};
class CommandButton : public Widget<CommandButton, CommandButtonState>, public CommandButtonEvents {
 public:
  using Events = CommandButtonEvents;
  CommandButton(Host host, std::string name, std::string caption = {});
  const std::string& Caption() const;
  CommandButton& Caption(std::string v);
  // The button Enter presses; one per window.
  bool Default() const;
  CommandButton& Default(bool v);
  // The button Escape presses; one per window.
  bool Cancel() const;
  CommandButton& Cancel(bool v);
  const std::string& Picture() const;
  CommandButton& Picture(std::string v);
  int Style() const;
  CommandButton& Style(int v);
  // Value = True from code clicks the button.
  bool Value() const { return false; }
  CommandButton& Value(bool v);
  bool focusable() const override { return true; }
  bool isDefault() const { return s_.isDefault; }
  bool isCancel() const { return s_.cancel; }

 protected:
  void keyPressDefault(int keyAscii) override;
  void userClick() override;
  char accessKey() const override;
};

// ---- CheckBox.
struct CheckBoxState {
  std::string caption;
  int value = vbUnchecked;
  int alignment = vbLeftJustify;
  int style = 0;
};
struct CheckBoxEvents : FocusEvents {
  Event<> Click;
};
class CheckBox : public Widget<CheckBox, CheckBoxState>, public CheckBoxEvents {
 public:
  using Events = CheckBoxEvents;
  CheckBox(Host host, std::string name, std::string caption = {});
  const std::string& Caption() const;
  CheckBox& Caption(std::string v);
  int Value() const;  // vbUnchecked, vbChecked, vbGrayed
  // Raises Click only when the value changes.
  CheckBox& Value(int v);
  int Alignment() const;
  CheckBox& Alignment(int v);
  bool focusable() const override { return true; }

 protected:
  void keyPressDefault(int keyAscii) override;
  void userClick() override;
  char accessKey() const override;
};

// ---- OptionButton.
struct OptionButtonState {
  std::string caption;
  bool value = false;
  int alignment = vbLeftJustify;
  int style = 0;
};
struct OptionButtonEvents : FocusEvents {
  Event<> Click;
  Event<> DblClick;
};
// Option buttons with the same container form a group: selecting one clears the others. The
// pages of a tab control share one container, as in the original.
class OptionButton : public Widget<OptionButton, OptionButtonState>, public OptionButtonEvents {
 public:
  using Events = OptionButtonEvents;
  OptionButton(Host host, std::string name, std::string caption = {});
  const std::string& Caption() const;
  OptionButton& Caption(std::string v);
  bool Value() const;
  // True selects the button, clears its group and raises Click when it was not selected.
  OptionButton& Value(bool v);
  int Alignment() const;
  OptionButton& Alignment(int v);
  bool focusable() const override { return true; }
  bool isSelected() const { return s_.value; }

 protected:
  // The arrows move to the previous (Up, Left) or next (Down, Right) option of the group and
  // choose it.
  bool keyDownDefault(int keyCode, int shift) override;
  void keyPressDefault(int keyAscii) override;
  void userClick() override;
  void userDblClick() override;
  char accessKey() const override;
};

// ---- Frame, Panel (3-D panel), PictureBox: containers.
struct FrameState {
  std::string caption;
  int borderStyle = 1;
  int gridRows = 0, gridCols = 0;
};
class Frame : public Clickable<Frame, FrameState>, public ClickEvents {
 public:
  using Events = ClickEvents;
  Frame(Host host, std::string name, std::string caption = {});
  const std::string& Caption() const;
  Frame& Caption(std::string v);
  int BorderStyle() const;
  Frame& BorderStyle(int v);
  // Design size of the frame's own layout grid.
  Frame& grid(int rows, int cols);
  int gridRows() const { return s_.gridRows; }
  int gridCols() const { return s_.gridCols; }

 protected:
  char accessKey() const override;
};

struct PanelState {
  std::string caption;
  int alignment = vbCenter;
  int bevelOuter = 2;  // raised
  int bevelInner = 0;
  int bevelWidth = 1;
  std::string picture;
  int floodPercent = 0;
  bool autoSize = false;
  int gridRows = 0, gridCols = 0;
};
class Panel : public Clickable<Panel, PanelState>, public ClickEvents {
 public:
  using Events = ClickEvents;
  Panel(Host host, std::string name, std::string caption = {});
  const std::string& Caption() const;
  Panel& Caption(std::string v);
  int Alignment() const;
  Panel& Alignment(int v);
  int BevelOuter() const;
  Panel& BevelOuter(int v);
  int BevelInner() const;
  Panel& BevelInner(int v);
  int BevelWidth() const;
  Panel& BevelWidth(int v);
  const std::string& Picture() const;
  Panel& Picture(std::string v);
  int FloodPercent() const;
  Panel& FloodPercent(int v);
  Panel& grid(int rows, int cols);
  int gridRows() const { return s_.gridRows; }
  int gridCols() const { return s_.gridCols; }
};

struct PictureBoxState {
  std::string picture;
  bool autoRedraw = false;
  int borderStyle = 1;
  int gridRows = 0, gridCols = 0;
};
class PictureBox : public Clickable<PictureBox, PictureBoxState>, public ClickEvents {
 public:
  using Events = ClickEvents;
  PictureBox(Host host, std::string name);
  const std::string& Picture() const;
  PictureBox& Picture(std::string v);
  int BorderStyle() const;
  PictureBox& BorderStyle(int v);
  PictureBox& grid(int rows, int cols);
  int gridRows() const { return s_.gridRows; }
  int gridCols() const { return s_.gridCols; }
};

// ---- Ribbon: a 3-D toggle button. Click receives the new value (True -1, False 0).
struct RibbonState {
  std::string caption;
  bool value = false;
  int groupNumber = 0;  // 0: alone; buttons of one group in one container go down one at a time
  bool groupAllowAllUp = true;
  std::string picture;
};
struct RibbonEvents {
  Event<int> Click;  // value
  Event<int, int> MouseDown;
  Event<int, int> MouseUp;
};
class Ribbon : public Widget<Ribbon, RibbonState>, public RibbonEvents {
 public:
  using Events = RibbonEvents;
  Ribbon(Host host, std::string name, std::string caption = {});
  const std::string& Caption() const;
  Ribbon& Caption(std::string v);
  bool Value() const;
  // Raises Click(value) when the value changes; a button going down raises the others of its group.
  Ribbon& Value(bool v);
  int GroupNumber() const;
  Ribbon& GroupNumber(int v);
  bool GroupAllowAllUp() const;
  Ribbon& GroupAllowAllUp(bool v);
  const std::string& Picture() const;
  Ribbon& Picture(std::string v);
  bool isDown() const { return s_.value; }
  // A stop of the window's Tab order in its TabIndex place; a click presses it without taking
  // the focus, as a toolbar's button.
  bool focusable() const override { return true; }
  bool focusedByClick() const override { return false; }

 protected:
  // Space or Enter presses it, as a click does.
  void keyPressDefault(int keyAscii) override;
  void userClick() override;
  char accessKey() const override;
};

// ---- Timer. Its event is Tick (the original's Timer event); it runs while its window is loaded,
// Enabled is True and Interval is above 0, on the desktop's clock.
struct TimerState {
  int interval = 0;
};
struct TimerEvents {
  Event<> Tick;
};
class Timer : public Widget<Timer, TimerState>, public TimerEvents {
 public:
  using Events = TimerEvents;
  Timer(Host host, std::string name, int interval = 0);
  ~Timer() override;
  int Interval() const;
  Timer& Interval(int ms);  // restarts the count
  bool running() const { return due_ >= 0; }
  std::int64_t due() const { return due_; }
  void fire();

 protected:
  void enabledChanged() override;
  void restoreDesign() override;

 private:
  friend void detail::armTimer(Timer&);
  friend void detail::disarmTimer(Timer&);
  friend void forms::runDueTimers();
  std::int64_t due_ = -1;
};

// ---- Image and Shape.
struct ImageState {
  std::string picture;
  bool stretch = false;
  int borderStyle = 0;
};
class Image : public Clickable<Image, ImageState>, public ClickEvents {
 public:
  using Events = ClickEvents;
  Image(Host host, std::string name, std::string picture = {});
  const std::string& Picture() const;
  Image& Picture(std::string v);
  bool Stretch() const;
  Image& Stretch(bool v);
};

struct ShapeState {
  int shape = 0;  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
  std::int32_t fillColor = 0;
  int fillStyle = 1;  // transparent
  std::int32_t borderColor = 0;
  int borderStyle = 1;
  int borderWidth = 1;
};
struct NoEvents {};
class Shape : public Widget<Shape, ShapeState>, public NoEvents {
 public:
  using Events = NoEvents;
  Shape(Host host, std::string name);
  int ShapeKind() const;  // the original's Shape property
  Shape& ShapeKind(int v);
  std::int32_t FillColor() const;
  Shape& FillColor(std::int32_t v);
  int FillStyle() const;
  Shape& FillStyle(int v);
  std::int32_t BorderColor() const;
  Shape& BorderColor(std::int32_t v);
  int BorderStyle() const;
  Shape& BorderStyle(int v);
  int BorderWidth() const;
  Shape& BorderWidth(int v);
};

}  // namespace forms
