#pragma once
// Windows. A window is a class derived from Form (or MDIForm for the one MDI parent), with its
// controls as members and its behaviour in the Form_ events and the controls' handlers:
//
//     class frm_about : public forms::Form {
//      public:
//       forms::Label lblVersion{this, "lblVersion"};
//       forms::CommandButton cmd_aceptar{this, "cmd_aceptar", "&Aceptar"};
//       frm_about() : Form("frm_about") {
//         Caption("Acerca de ...");
//         cmd_aceptar.Cancel(true);
//         cmd_aceptar.Click = [this] { Unload(); };
//       }
//       void Form_Load() override { lblVersion.Caption("Versión 1.9"); }
//     };
//
// There is one instance per window class for the process: forms::get<frm_about>() creates it on
// first use and loads it (Form_Load runs before get returns); forms::instance<frm_about>() gives the
// instance without loading it, for setting plain public members. Public members survive Unload;
// controls return to the state the constructor gave them each time the window unloads.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/forms/constants.h"
#include "platform/forms/control.h"

namespace forms {

class Menu;
class MDIForm;
namespace detail {
struct Input;
struct Runtime;
struct ArrayHook;
Form& instanceOf(std::type_index type, std::unique_ptr<Form> (*make)());
Form* findInstance(std::type_index type);
void releaseInstance(std::type_index type);
}  // namespace detail
[[noreturn]] void End();

class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void formChanged(Form& form, Prop what) = 0;
  virtual void controlChanged(Control& control, Prop what) = 0;
  // An element of a control array was unloaded while the window runs; it is out of the window.
  virtual void controlRemoved(Control& /*control*/) {}
};

class Form {
 public:
  explicit Form(std::string name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  // ---- Events: override the ones the window handles.
  virtual void Form_Initialize() {}  // the instance was created
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
  virtual void Form_Unload(int& /*cancel*/) {}
  virtual void Form_Resize() {}
  virtual void Form_KeyPress(int& /*keyAscii*/) {}  // with KeyPreview, before the control
  virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_KeyUp(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_Terminate() {}  // the instance is released

  // ---- Properties (touching one loads the window).
  const std::string& Name() const { return name_; }
  std::string Caption() const;
  void Caption(std::string v);
  std::string Icon() const;
  void Icon(std::string v);
  std::string Picture() const;
  void Picture(std::string v);
  int WindowState() const;
  void WindowState(int v);
  bool KeyPreview() const;
  void KeyPreview(bool v);
  bool Enabled() const;
  void Enabled(bool v);
  bool Visible() const;
  void Visible(bool v);  // true shows modeless, false hides
  std::string Tag() const;
  void Tag(std::string v);
  int MousePointer() const;
  void MousePointer(int v);
  std::int32_t BackColor() const;
  void BackColor(std::int32_t v);
  int Left() const;
  void Left(int v);
  int Top() const;
  void Top(int v);
  int Width() const;
  void Width(int v);
  int Height() const;
  void Height(int v);
  int StartUpPosition() const;
  void StartUpPosition(int v);
  bool ControlBox() const;
  void ControlBox(bool v);
  bool MDIChild() const;
  void MDIChild(bool v);  // design time only
  // Coarse layout grid of the window itself (rows and columns the view lays out).
  int gridRows() const { return props_.gridRows; }
  int gridCols() const { return props_.gridCols; }

  // ---- Methods.
  // Load: loads the window without showing it (Form_Load runs); nothing when loaded. A window
  // whose Form_Load unloads it is not loaded again by further touches in the same event (a
  // person's action or a timer tick): `get<frm_x>().Show(vbModal)` then shows nothing.
  void Load();
  // Modeless or modal (vbModal). A modal show returns when the window is hidden or unloaded.
  void Show(int modal = vbModeless);
  void Hide();
  // Unload from code: QueryUnload (vbFormCode) and Unload run, either may cancel; false if cancelled.
  bool Unload();
  // Unload of another window from inside a window's code: `Unload(instance<frm_x>())`.
  static bool Unload(Form& other) { return other.Unload(); }
  void Refresh();
  void SetFocus();
  void Move(int left, int top, int width = -1, int height = -1);
  Control* ActiveControl() const;
  // Centres the window on the desktop's work area.
  void centreOnWorkArea();

  // ---- State as the runtime and a view see it (never loads).
  bool isLoaded() const;
  bool isShown() const { return shown_; }
  bool isModal() const { return modal_; }
  bool isMDIForm() const { return mdiForm_; }
  bool isMDIChild() const { return props_.mdiChild; }
  // Loaded, shown, enabled and not beneath a modal window: a person can use it.
  bool acceptsInput() const;
  const std::vector<Control*>& Controls() const { return controls_; }
  Control* findControl(std::string_view name, int index = -1) const;
  const std::vector<Control*>& tabOrder() const { return tabOrder_; }
  std::vector<Control*> childrenOf(const Control* container, int page = -1) const;
  const std::vector<Menu*>& menus() const { return menus_; }  // the menu bar's heads
  Control* defaultButton() const;
  Control* cancelButton() const;
  std::type_index type() const { return type_; }
  void addObserver(FormObserver* o);
  void removeObserver(FormObserver* o);

 protected:
  // Design-time size of the window's own layout grid.
  void grid(int rows, int cols);
  // Loads when not loaded (first touch).
  void touch() const;

 private:
  friend class Control;
  friend class Menu;
  friend class MDIForm;
  friend struct detail::Input;
  friend struct detail::Runtime;
  friend struct detail::ArrayHook;
  friend Form& detail::instanceOf(std::type_index, std::unique_ptr<Form> (*)());
  friend void detail::releaseInstance(std::type_index);
  friend void End();

  enum class State { Designing, Unloaded, Loading, Loaded, Unloading };
  struct Props {
    std::string caption;
    std::string icon;
    std::string picture;
    int windowState = vbNormal;
    bool keyPreview = false;
    bool enabled = true;
    std::string tag;
    int mousePointer = 0;
    std::int32_t backColor = vbButtonFace;
    int left = 0, top = 0, width = 6000, height = 4500;
    int startUpPosition = vbStartUpWindowsDefault;
    bool controlBox = true;
    bool mdiChild = false;
    int gridRows = 0, gridCols = 0;
  };

  void notify(Prop what);
  void notifyControl(Control& c, Prop what);
  void registerControl(Control* c);
  void unregisterControl(Control* c, bool destroying = false);
  void registerMenu(Menu* m);
  void finishDesign();
  void load();
  bool unloadWith(int mode);
  void finishUnload();
  void activate();
  bool blockedByModal() const;

  std::string name_;
  std::type_index type_;
  State state_ = State::Designing;
  bool shown_ = false;
  bool modal_ = false;
  bool mdiForm_ = false;
  bool releasePending_ = false;
  std::uint64_t unloadedInLoad_ = 0;
  std::uint64_t closings_ = 0;  // attempts to unload it, refused or not
  Props props_;
  Props propsDesign_;
  Control* active_ = nullptr;
  Control* focusTarget_ = nullptr;  // a focus move under way
  std::vector<Control*> controls_;
  std::vector<Control*> tabOrder_;
  std::vector<Control*> tabOrderDesign_;
  std::vector<Menu*> menus_;
  std::vector<detail::ArrayHook*> arrays_;
  std::vector<FormObserver*> observers_;
};

// The one MDI parent window of the program. Windows with MDIChild(true) live inside it while it is
// loaded; before it is loaded they are shown as windows of their own. Closing it first closes the
// children (QueryUnload with vbFormMDIForm).
class MDIForm : public Form {
 public:
  explicit MDIForm(std::string name);
  Form* ActiveForm() const;
  std::vector<Form*> children() const;
};

// ---- The window instances.

// The instance, created on first use but not loaded: for plain public members.
template <class T>
T& instance() {
  return static_cast<T&>(detail::instanceOf(typeid(T), [] { return std::unique_ptr<Form>(new T()); }));
}
// The instance, loaded: Form_Load has run before this returns.
template <class T>
T& get() {
  T& f = instance<T>();
  f.Load();
  return f;
}
template <class T>
bool isLoaded() {
  Form* f = detail::findInstance(typeid(T));
  return f && f->isLoaded();
}
// Set frm = Nothing: unloads the window if loaded (it may refuse) and forgets the instance, so that
// its public members start afresh on next use. Form_Terminate runs.
template <class T>
void release() {
  detail::releaseInstance(typeid(T));
}

// Loaded windows, in the order they were loaded (the original's Forms collection).
std::vector<Form*> Forms();
// The window a person is working in: the top modal window, else the last one activated.
Form* activeForm();
MDIForm* mdiParent();
inline bool Unload(Form& f) { return f.Unload(); }

// End: ends the program at once. No QueryUnload/Unload runs. The program's desktop exits the
// process; under the headless desktop End unwinds to the driver by throwing EndOfProcess, and the
// runtime refuses every later event.
struct EndOfProcess {};
// End ran, or no window is loaded any more (the program would have ended).
bool processEnded();
bool endCalled();

}  // namespace forms
