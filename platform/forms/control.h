#pragma once
// The base of every control: identity (name, index, window, container), the properties every
// control has, its place on the coarse layout grid of its container, and the observer hook
// through which a view follows it.
//
// Properties use the original names. A getter is the bare name, a setter the same name with the
// new value: `txt.Text()`, `txt.Text("abc")`. Setters of the control kinds return the control, so
// a window's constructor can chain its design: `txt.MaxLength(8).TabIndex(2).place(1, 1)`.
//
// Reading or writing a property, or calling a method, of a control whose window is not loaded
// loads the window first (its Form_Load runs before the property is touched).
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/forms/constants.h"
#include "platform/forms/event.h"

namespace forms {

class Form;
class Control;
namespace detail {
struct Input;
struct ArrayHook;
}  // namespace detail

// What changed, as observers are told.
enum class Prop {
  All,         // everything may have changed (design state restored, window loaded)
  Caption,
  Text,
  Value,
  Enabled,
  Visible,
  Locked,
  Selection,   // SelStart/SelLength, selected items
  Items,       // list contents, list view items, grid rows, toolbar buttons, tabs
  Current,     // ListIndex, current row/column, current tab, selected item
  Columns,
  Layout,      // place on the grid, container, tab order, size
  Appearance,  // colours, font, picture, style, alignment, border
  ToolTip,
  Format,
  Focus,
  State,       // window: loaded, shown, hidden, activated, mouse pointer
};

class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void controlChanged(Control& control, Prop what) = 0;
};

// A control's place on the grid of its container: rows and columns counted from 0.
struct Cell {
  int row = 0;
  int col = 0;
  int rowSpan = 1;
  int colSpan = 1;
  bool operator==(const Cell&) const = default;
};

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// Where a control is created: the window itself, a container control (frame, panel, picture
// box, tab control) or a page of a tab control (`SSTab1.page(2)`).
class Host {
 public:
  Host(Form* form);  // NOLINT(google-explicit-constructor): `this` of a window class
  Host(Control& container, int page = -1);  // NOLINT(google-explicit-constructor)
  Form* form() const { return form_; }
  Control* container() const { return container_; }
  int page() const { return page_; }

 private:
  Form* form_;
  Control* container_ = nullptr;
  int page_ = -1;
};

enum class Kind {
  Label,
  TextBox,
  CommandButton,
  CheckBox,
  OptionButton,
  ComboBox,
  ListBox,
  Frame,
  Panel,
  PictureBox,
  Ribbon,
  Timer,
  Image,
  Shape,
  MaskEdBox,
  DTPicker,
  NumberBox,
  DateBox,
  TimeBox,
  SSTab,
  ListView,
  Grid,
  DataList,
  DataCombo,
  UpDown,
  Toolbar,
  Menu,
};
const char* kindName(Kind k);

// Events every control that can take the focus has.
struct FocusEvents {
  Event<> GotFocus;
  Event<> LostFocus;
  Event<bool&> Validate;        // cancel = true keeps the focus where it is
  Event<int&> KeyPress;         // keyAscii = 0 swallows the key, another code replaces it
  Event<int&, int> KeyDown;     // keyCode, shift
  Event<int&, int> KeyUp;
  Event<int, int> MouseDown;    // button, shift
  Event<int, int> MouseUp;
};

// Events of the boxes a person types into (text, mask, number, date and time boxes).
struct EditEvents : FocusEvents {
  Event<> Change;
  Event<> Click;
  Event<> DblClick;
};

class Control {
 public:
  using HostType = Host;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  // Identity; reading these never loads the window.
  Kind kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // -1 outside a control array
  Form& Parent() const { return *form_; }
  Control* Container() const { return container_; }  // nullptr: the window itself
  int page() const { return page_; }                 // the tab page inside an SSTab, else -1
  Cell layout() const { return common_.cell; }
  std::string qualifiedName() const;                 // "txt_catalogos(3)"

  // Common properties.
  bool Enabled() const;
  void Enabled(bool v);
  bool Visible() const;
  void Visible(bool v);
  const std::string& Tag() const;
  void Tag(std::string v);
  int TabIndex() const;
  void TabIndex(int v);
  bool TabStop() const;
  void TabStop(bool v);
  bool CausesValidation() const;
  void CausesValidation(bool v);
  const std::string& ToolTipText() const;
  void ToolTipText(std::string v);
  std::int32_t ForeColor() const;
  void ForeColor(std::int32_t v);
  std::int32_t BackColor() const;
  void BackColor(std::int32_t v);
  const Font& font() const;
  bool FontBold() const;
  void FontBold(bool v);
  double FontSize() const;
  void FontSize(double v);
  const std::string& FontName() const;
  void FontName(std::string v);
  int MousePointer() const;
  void MousePointer(int v);
  // Coarse size and position (twips of the original); layout comes from the grid.
  int Left() const;
  void Left(int v);
  int Top() const;
  void Top(int v);
  int Width() const;
  void Width(int v);
  int Height() const;
  void Height(int v);
  void place(int row, int col, int rowSpan = 1, int colSpan = 1);

  // Moves the focus here from code; raises Validate/LostFocus/GotFocus as a person would.
  // Raises vb::Error 5 when the control cannot take the focus (window not shown, control
  // disabled or hidden, directly or through its container).
  void SetFocus();
  void Refresh();

  // State as a person sees it (never loads).
  virtual bool focusable() const { return false; }
  // Whether a person's click into it gives it the focus (a ribbon button takes it by Tab only).
  virtual bool focusedByClick() const { return focusable(); }
  bool isContainer() const;
  bool effectivelyEnabled() const;  // own Enabled and that of every container, tab and window
  bool effectivelyVisible() const;  // own Visible, containers, and the current tab of a tab control
  bool canTakeFocus() const;        // focusable, effectively enabled and visible, window shown
  bool hasFocus() const;            // the active control of its window

  void addObserver(ControlObserver* o);
  void removeObserver(ControlObserver* o);

 protected:
  Control(Host host, std::string name, Kind kind);

  // Loads the window when it is not loaded (the original's implicit load on first touch).
  void touch() const;
  // Tells the observers of this control and of its window.
  void changed(Prop what);
  // The colours of a box a person types or chooses in (the window's ground and text), not those
  // of a button.
  void useWindowColours();
  bool designing() const;

  // The design state: saved once the window's constructor has run, restored when it unloads.
  virtual void saveDesign();
  virtual void restoreDesign();
  // A new element of a control array takes the properties of the element it is loaded from.
  virtual void copyStateFrom(const Control& other);

  // The focus arrived by Tab (an edit box selects its whole text) or by a click (the caret goes
  // to the end of the text).
  virtual void focusArrived(bool byTab) { (void)byTab; }
  // Enabled changed (a timer starts or stops).
  virtual void enabledChanged() {}
  // Hooks of the input model.
  virtual const FocusEvents* focusEvents() const { return nullptr; }
  virtual void onGotFocus() {}
  virtual void onLostFocus() {}
  // The control's own handling of a key after its handlers let it through; true when used.
  virtual bool keyDownDefault(int keyCode, int shift);
  virtual void keyPressDefault(int keyAscii);
  // What a click of a person does once the focus is here (raising Click and friends).
  virtual void userClick();
  virtual void userDblClick();
  // A list or grid with a row that a double click would open now: Enter may open it.
  virtual bool hasRowToOpen() const { return false; }
  // Escape has a use here now (a grid's cell or row edit to drop).
  virtual bool usesEscape() const { return false; }
  // Access-key letter from the caption ("&Guardar" -> 'G'), 0 when none.
  virtual char accessKey() const { return 0; }

  // MouseDown/MouseUp; the default raises those of FocusEvents.
  virtual void raiseMouse(bool down, int button, int shift);
  const void* arrayEvents() const { return arrayEvents_; }

 private:
  friend class Form;
  friend struct detail::Input;
  friend struct detail::ArrayHook;

  struct Common {
    bool enabled = true;
    bool visible = true;
    bool tabStop = true;
    bool causesValidation = true;
    std::string tag;
    std::string toolTip;
    std::int32_t foreColor = vbButtonText;
    std::int32_t backColor = vbButtonFace;
    Font font;
    int mousePointer = 0;
    int left = 0, top = 0, width = 1215, height = 375;
    Cell cell;
  };

  Form* form_;
  Control* container_;
  int page_;
  std::string name_;
  int index_ = -1;
  Kind kind_;
  const void* arrayEvents_ = nullptr;
  Common common_;
  Common commonDesign_;
  std::vector<ControlObserver*> observers_;
};

// Chaining forms of the common setters, and the link between a control kind and its events.
// Each kind K derives from Widget<K, State> and from K::Events; its changeable properties live in
// `s_` (of type State) so that the design state is a copy of it.
template <class D, class S>
class Widget : public Control {
 public:
  using Control::BackColor;
  using Control::CausesValidation;
  using Control::Enabled;
  using Control::FontBold;
  using Control::FontName;
  using Control::FontSize;
  using Control::ForeColor;
  using Control::Height;
  using Control::Left;
  using Control::MousePointer;
  using Control::TabIndex;
  using Control::TabStop;
  using Control::Tag;
  using Control::ToolTipText;
  using Control::Top;
  using Control::Visible;
  using Control::Width;

  D& Enabled(bool v) { Control::Enabled(v); return self(); }
  D& Visible(bool v) { Control::Visible(v); return self(); }
  D& Tag(std::string v) { Control::Tag(std::move(v)); return self(); }
  D& TabIndex(int v) { Control::TabIndex(v); return self(); }
  D& TabStop(bool v) { Control::TabStop(v); return self(); }
  D& CausesValidation(bool v) { Control::CausesValidation(v); return self(); }
  D& ToolTipText(std::string v) { Control::ToolTipText(std::move(v)); return self(); }
  D& ForeColor(std::int32_t v) { Control::ForeColor(v); return self(); }
  D& BackColor(std::int32_t v) { Control::BackColor(v); return self(); }
  D& FontBold(bool v) { Control::FontBold(v); return self(); }
  D& FontSize(double v) { Control::FontSize(v); return self(); }
  D& FontName(std::string v) { Control::FontName(std::move(v)); return self(); }
  D& MousePointer(int v) { Control::MousePointer(v); return self(); }
  D& Left(int v) { Control::Left(v); return self(); }
  D& Top(int v) { Control::Top(v); return self(); }
  D& Width(int v) { Control::Width(v); return self(); }
  D& Height(int v) { Control::Height(v); return self(); }
  D& place(int row, int col, int rowSpan = 1, int colSpan = 1) {
    Control::place(row, col, rowSpan, colSpan);
    return self();
  }

 protected:
  Widget(Host host, std::string name, Kind kind) : Control(host, std::move(name), kind) {}

  D& self() { return static_cast<D&>(*this); }
  const D& self() const { return static_cast<const D&>(*this); }

  // The handlers to raise: the array's when the control is an element of a control array. While
  // the window's constructor sets the design, no handler runs.
  const auto& ev() const {
    using E = typename D::Events;
    if (designing()) {
      static const E none{};
      return none;
    }
    if (arrayEvents()) return *static_cast<const E*>(arrayEvents());
    return static_cast<const E&>(self());
  }

  const FocusEvents* focusEvents() const override {
    if constexpr (std::is_base_of_v<FocusEvents, typename D::Events>) {
      return &ev();
    } else {
      return nullptr;
    }
  }

  void raiseMouse(bool down, int button, int shift) override {
    if constexpr (requires(const typename D::Events& e) {
                    e.MouseDown;
                    e.MouseUp;
                  }) {
      (down ? ev().MouseDown : ev().MouseUp)(Index(), button, shift);
    }
  }

  void saveDesign() override {
    Control::saveDesign();
    design_ = s_;
  }
  void restoreDesign() override {
    Control::restoreDesign();
    s_ = design_;
  }
  void copyStateFrom(const Control& other) override {
    Control::copyStateFrom(other);
    s_ = static_cast<const D&>(other).s_;
  }

  S s_{};

 private:
  S design_{};
};

// The kinds whose click by a person raises their Click, and his second click their DblClick.
template <class D, class S>
class Clickable : public Widget<D, S> {
 protected:
  using Widget<D, S>::Widget;
  void userClick() override { this->ev().Click(this->Index()); }
  void userDblClick() override { this->ev().DblClick(this->Index()); }
};

// The boxes a person types into (text, mask, number, date and time boxes): clickable, and each
// takes the focus.
template <class D, class S>
class EditBox : public Clickable<D, S> {
 public:
  bool focusable() const override { return true; }

 protected:
  using Clickable<D, S>::Clickable;
};

}  // namespace forms
