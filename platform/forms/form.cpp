/*
 * Keeps the process-wide window state in one Runtime singleton: one instance per form type, the
 * loaded windows, the modal stack, the z-order, the active window and the End flag. Each form
 * moves from Designing to Unloaded when its design snapshot is saved, then to Loading, Loaded,
 * Unloading and back to Unloaded. Reading or setting almost any property calls touch(), which
 * loads an unloaded window implicitly. Loading and unloading both restore the design snapshot of
 * the form, its controls and its control arrays. Desktop calls come before observer notifications,
 * and after End most operations return at once.
 */
#include "platform/forms/form.h"

#include <algorithm>
#include <cctype>

#include "platform/forms/array.h"
#include "platform/forms/controls.h"
#include "platform/forms/desktop.h"
#include "platform/forms/internal.h"
#include "platform/forms/menu.h"
#include "platform/vb/error.h"

namespace forms {
namespace detail {

[[noreturn]] void raise(int number, const std::string& description) {
  throw vb::Error(static_cast<vb::ErrorNumber>(number), description);
}

// Each event gets a new number, which lets touch() tell whether a form unloaded itself during a
// load in the current event.
void beginEvent() { ++Runtime::get().event; }

Runtime& Runtime::get() {
  static Runtime runtime;
  return runtime;
}

Runtime::~Runtime() { reset(); }

// The topmost shown modal window wins. Otherwise the last shown window in zOrder wins, since
// zOrder keeps the front window at its back. With neither, nothing is active.
void Runtime::activateTop() {
  if (ended) return;
  for (auto it = modalStack.rbegin(); it != modalStack.rend(); ++it) {
    if ((*it)->isLoaded() && (*it)->isShown()) {
      (*it)->activate();
      return;
    }
  }
  for (auto it = zOrder.rbegin(); it != zOrder.rend(); ++it) {
    if ((*it)->isLoaded() && (*it)->isShown()) {
      (*it)->activate();
      return;
    }
  }
  active = nullptr;
}

namespace {
// Instances released while one of their own handlers ran; destroyed with the runtime.
std::vector<std::unique_ptr<Form>>& releasedInstances() {
  static std::vector<std::unique_ptr<Form>> released;
  return released;
}
}  // namespace

// The instances map is emptied before the forms in it are destroyed, so a form's destructor, or
// anything it calls, finds an empty map rather than one that is partly cleared. Clearing `ended`
// allows a new run after End.
void Runtime::reset() {
  loaded.clear();
  modalStack.clear();
  zOrder.clear();
  active = nullptr;
  mdi = nullptr;
  ended = false;
  screenPointer = 0;
  printer.clear();
  auto doomed = std::move(instances);
  instances.clear();
  doomed.clear();
  releasedInstances().clear();
  timers.clear();
}

void resetRuntime() { Runtime::get().reset(); }

// The instance is stored before Form_Initialize runs, so a lookup from inside Initialize finds it
// instead of making a second one. finishDesign saves the design snapshot and sets the state to
// Unloaded, so the first touch() loads the form.
Form& instanceOf(std::type_index type, std::unique_ptr<Form> (*make)()) {
  auto& rt = Runtime::get();
  auto it = rt.instances.find(type);
  if (it != rt.instances.end()) return *it->second;
  auto made = make();
  Form& f = *made;
  f.type_ = type;
  rt.instances.emplace(type, std::move(made));
  if (f.mdiForm_) rt.mdi = static_cast<MDIForm*>(&f);
  f.finishDesign();
  f.Form_Initialize();
  return f;
}

Form* findInstance(std::type_index type) {
  auto& rt = Runtime::get();
  auto it = rt.instances.find(type);
  return it == rt.instances.end() ? nullptr : it->second.get();
}

void releaseInstance(std::type_index type) {
  auto& rt = Runtime::get();
  auto it = rt.instances.find(type);
  if (it == rt.instances.end()) return;
  Form& f = *it->second;
  if (f.state_ == Form::State::Unloading || f.state_ == Form::State::Loading) {
    f.releasePending_ = true;  // released once its unload (or load) is over
    return;
  }
  // If the unload is cancelled, the instance is kept. The map is looked up again afterwards
  // because the unload's handlers may already have released it.
  if (f.isLoaded() && !rt.ended && !f.unloadWith(vbFormCode)) return;
  it = rt.instances.find(type);
  if (it == rt.instances.end()) return;
  it->second->Form_Terminate();
  if (rt.mdi == it->second.get()) rt.mdi = nullptr;
  // The form moves to the released list rather than being destroyed here, so a handler of its own
  // that is still on the stack keeps a live object.
  releasedInstances().push_back(std::move(it->second));
  rt.instances.erase(it);
}

void ArrayHook::registerWith(Form& form, ArrayHook* hook) { form.arrays_.push_back(hook); }

void ArrayHook::unregisterFrom(Form& form, ArrayHook* hook) {
  form.arrays_.erase(std::remove(form.arrays_.begin(), form.arrays_.end(), hook), form.arrays_.end());
}

void ArrayHook::retire(Control& c) { c.form_->unregisterControl(&c); }

void ArrayHook::touchForm(Form& form) { form.touch(); }

bool ArrayHook::designing(const Form& form) { return form.state_ == Form::State::Designing; }

void ArrayHook::missing(const std::string& name, int index) {
  raise(kErrArrayElementMissing, "Control array element '" + std::to_string(index) + "' doesn't exist (" + name + ")");
}

void ArrayHook::cannotUnloadDesignElement(const std::string& name, int index) {
  raise(362, "Can't unload controls created at design time (" + name + "(" + std::to_string(index) + "))");
}

// An element loaded at run time copies its model's state, but it starts hidden unless it is a
// menu. Observers are then told that every property changed.
void ArrayHook::prepareLoaded(Control& c, const Control& model) {
  c.copyStateFrom(model);
  if (c.kind() != Kind::Menu) c.common_.visible = false;
  c.changed(Prop::All);
}

}  // namespace detail

using detail::Runtime;

// ---- Form.

Form::Form(std::string name) : name_(std::move(name)), type_(typeid(void)) { props_.caption = name_; }

// The form is removed from every runtime list so that none keeps a dangling pointer to it.
Form::~Form() {
  auto& rt = Runtime::get();
  auto drop = [this](std::vector<Form*>& v) { v.erase(std::remove(v.begin(), v.end(), this), v.end()); };
  drop(rt.loaded);
  drop(rt.modalStack);
  drop(rt.zOrder);
  if (rt.active == this) rt.active = nullptr;
}

MDIForm::MDIForm(std::string name) : Form(std::move(name)) { mdiForm_ = true; }

std::vector<Form*> MDIForm::children() const {
  std::vector<Form*> out;
  for (Form* f : Runtime::get().loaded) {
    if (f != this && f->isMDIChild()) out.push_back(f);
  }
  return out;
}

// Reading this loads the MDI window if needed. It then scans from the front of the z-order for the
// first shown MDI child.
Form* MDIForm::ActiveForm() const {
  touch();
  const auto& z = Runtime::get().zOrder;
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    if ((*it)->isMDIChild() && (*it)->isShown()) return *it;
  }
  return nullptr;
}

// const_cast lets const getters load the window. Worked case: Form_Load calls Unload during event
// 5, so Done records 5. A getter later in event 5 does not reload the form, but one in event 6
// does.
void Form::touch() const {
  const auto& rt = Runtime::get();
  if (rt.ended || state_ != State::Unloaded) return;
  if (unloadedInLoad_ == rt.event) return;  // it unloaded itself in a load of this same event
  const_cast<Form*>(this)->load();
}

// A form that is in its Form_Load or its unload still counts as loaded.
bool Form::isLoaded() const {
  return state_ == State::Loading || state_ == State::Loaded || state_ == State::Unloading;
}

// Only the topmost modal window that is loaded and shown counts; hidden or unloaded entries on the
// stack are skipped.
bool Form::blockedByModal() const {
  const auto& stack = Runtime::get().modalStack;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if ((*it)->isLoaded() && (*it)->isShown()) return *it != this;
  }
  return false;
}

bool Form::acceptsInput() const {
  return !Runtime::get().ended && isLoaded() && shown_ && props_.enabled && !blockedByModal();
}

void Form::notify(Prop what) {
  if (state_ == State::Designing) return;
  // Observers are copied so that an observer may remove itself while it is being notified.
  auto observers = observers_;
  for (auto* o : observers) o->formChanged(*this, what);
}

void Form::notifyControl(Control& c, Prop what) {
  auto observers = observers_;
  for (auto* o : observers) o->controlChanged(c, what);
}

void Form::addObserver(FormObserver* o) {
  if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void Form::removeObserver(FormObserver* o) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

namespace {
bool takesTabIndex(Kind k) {
  return k != Kind::Timer && k != Kind::Menu && k != Kind::Image && k != Kind::Shape;
}
}  // namespace

void Form::registerControl(Control* c) {
  controls_.push_back(c);
  if (takesTabIndex(c->kind())) tabOrder_.push_back(c);
}

// With `destroying` set, menu links are left as they are and observers are not told. Only the
// form's own lists and focus pointers are cleared.
void Form::unregisterControl(Control* c, bool destroying) {
  auto drop = [c](std::vector<Control*>& v) { v.erase(std::remove(v.begin(), v.end(), c), v.end()); };
  drop(controls_);
  drop(tabOrder_);
  drop(tabOrderDesign_);
  if (!destroying && c->kind() == Kind::Menu) {
    auto* m = static_cast<Menu*>(c);
    menus_.erase(std::remove(menus_.begin(), menus_.end(), m), menus_.end());
    if (m->parent_) {
      auto& siblings = m->parent_->items_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), m), siblings.end());
      m->parent_ = nullptr;
    }
  }
  if (active_ == c) active_ = nullptr;
  if (focusTarget_ == c) focusTarget_ = nullptr;
  if (!destroying) {
    auto observers = observers_;
    for (auto* o : observers) o->controlRemoved(*c);
  }
}

void Form::registerMenu(Menu* m) { menus_.push_back(m); }

// load() and finishUnload() both restore this snapshot.
void Form::finishDesign() {
  for (Control* c : controls_) c->saveDesign();
  tabOrderDesign_ = tabOrder_;
  propsDesign_ = props_;
  state_ = State::Unloaded;
}

void Form::grid(int rows, int cols) {
  props_.gridRows = rows;
  props_.gridCols = cols;
}

Control* Form::findControl(std::string_view name, int index) const {
  auto same = [](std::string_view a, std::string_view b) {
    // Names are compared one character at a time, ignoring ASCII case, and the index must also
    // match exactly.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
  };
  for (Control* c : controls_) {
    if (same(c->Name(), name) && c->Index() == index) return c;
  }
  return nullptr;
}

std::vector<Control*> Form::childrenOf(const Control* container, int page) const {
  std::vector<Control*> out;
  for (Control* c : controls_) {
    if (c->kind() == Kind::Menu) continue;
    // A negative page accepts children on every page. Menus are never returned as children.
    if (c->Container() == container && (page < 0 || c->page() == page)) out.push_back(c);
  }
  return out;
}

// If several buttons claim the role, the first one registered wins. cancelButton below follows the
// same rule.
Control* Form::defaultButton() const {
  for (Control* c : controls_) {
    if (c->kind() == Kind::CommandButton && static_cast<CommandButton*>(c)->isDefault()) return c;
  }
  return nullptr;
}

Control* Form::cancelButton() const {
  for (Control* c : controls_) {
    if (c->kind() == Kind::CommandButton && static_cast<CommandButton*>(c)->isCancel()) return c;
  }
  return nullptr;
}

// ---- Lifecycle.

void Form::Load() { touch(); }

void Form::load() {
  auto& rt = Runtime::get();
  if (rt.ended || state_ != State::Unloaded) return;
  // Back to the design state, in case the window was touched while it could not load.
  const auto arrays = arrays_;
  // Elements that were loaded into control arrays while the form was in any earlier state are
  // dropped first, so every load starts from the design snapshot.
  for (auto* a : arrays) a->dropRuntimeElements();
  for (Control* c : controls_) c->restoreDesign();
  tabOrder_ = tabOrderDesign_;
  props_ = propsDesign_;
  state_ = State::Loading;
  rt.loaded.push_back(this);
  desktop().formLoaded(*this);
  notify(Prop::All);
  // Timers are armed before Form_Load, so Form_Load can disarm or change them.
  detail::armTimersOf(*this);
  // However Form_Load ends (an error reaches the caller), the window is loaded, unless Form_Load
  // unloaded it. No handler runs from here on while an error unwinds.
  struct Done {
    Form* f;
    ~Done() {
      // If Form_Load throws, the state is still Loading here and becomes Loaded. If Form_Load
      // unloaded the form, the current event number is recorded instead.
      if (f->state_ == State::Loading) f->state_ = State::Loaded;
      if (f->state_ == State::Unloaded) f->unloadedInLoad_ = Runtime::get().event;
    }
  };
  {
    Done done{this};
    Form_Load();
  }
  // A release that was requested during the load is carried out only now, after the load has
  // finished.
  if (releasePending_) {
    releasePending_ = false;
    detail::releaseInstance(type_);
  }
}

void Form::Show(int modal) {
  auto& rt = Runtime::get();
  if (rt.ended) return;
  touch();
  if (!isLoaded()) return;  // its load unloaded it
  if (modal) {
    // A modal show of a window that is already visible is an error.
    if (shown_) detail::raise(kErrAlreadyShown, "Form already displayed; can't show modally");
    shown_ = true;
    modal_ = true;
    rt.modalStack.push_back(this);
    desktop().formShown(*this, true);
    notify(Prop::State);
    {
      // The modal show ends however the nested run ends; no handler runs while an error unwinds.
      struct Pop {
        Form* f;
        ~Pop() {
          auto& r = Runtime::get();
          f->modal_ = false;
          r.modalStack.erase(std::remove(r.modalStack.begin(), r.modalStack.end(), f), r.modalStack.end());
        }
      } pop{this};
      // Form_Resize and activate may hide or unload the window, so each step rechecks the state.
      // runModal blocks until the window is no longer shown.
      Form_Resize();
      if (isLoaded() && shown_) activate();
      if (isLoaded() && shown_ && !rt.ended) desktop().runModal(*this);
    }
    if (!rt.ended) rt.activateTop();
  } else {
    // Worked case: while modal A is up, a modeless Show of B raises an error. A modeless Show of a
    // window on the modal stack does not.
    if (!rt.modalStack.empty() &&
        std::find(rt.modalStack.begin(), rt.modalStack.end(), this) == rt.modalStack.end() && blockedByModal()) {
      detail::raise(kErrModelessUnderModal, "Can't show non-modal form when modal form is displayed");
    }
    if (!shown_) {
      shown_ = true;
      desktop().formShown(*this, false);
      notify(Prop::State);
      Form_Resize();
    }
    if (isLoaded() && shown_) activate();
  }
}

void Form::activate() {
  auto& rt = Runtime::get();
  if (rt.ended) return;
  // Every activation moves the window to the front of the z-order, even when it is already active.
  rt.zOrder.erase(std::remove(rt.zOrder.begin(), rt.zOrder.end(), this), rt.zOrder.end());
  rt.zOrder.push_back(this);
  if (rt.active != this) {
    Form* old = rt.active;
    // The new active window is set before the old one's Deactivate runs. Deactivate may activate
    // another window or unload this one, so the check after it returns early in those cases.
    rt.active = this;
    if (old && old->isLoaded() && old->shown_) old->Form_Deactivate();
    if (rt.active != this || !isLoaded() || !shown_) return;
    desktop().formActivated(*this);
    notify(Prop::State);
    Form_Activate();
  }
  // The first control gets focus only when the form has no active control yet.
  if (isLoaded() && shown_ && !active_ && rt.active == this) detail::Input::focusFirst(*this);
}

void Form::Hide() {
  auto& rt = Runtime::get();
  if (rt.ended) return;
  touch();
  if (!isLoaded() || !shown_) return;
  shown_ = false;
  rt.zOrder.erase(std::remove(rt.zOrder.begin(), rt.zOrder.end(), this), rt.zOrder.end());
  desktop().formHidden(*this);
  notify(Prop::State);
  // Form_Deactivate may activate another window itself. Only when it does not is the next window
  // chosen by activateTop.
  if (rt.active == this) {
    Form_Deactivate();
    if (rt.active == this) {
      rt.active = nullptr;
      rt.activateTop();
    }
  }
}

bool Form::Unload() { return unloadWith(vbFormCode); }

// Returns true when the window is unloaded or had nothing to unload. It returns false when a
// handler cancels the unload, or when an unload of this window is already running. After End every
// path returns true without finishing the unload.
bool Form::unloadWith(int mode) {
  auto& rt = Runtime::get();
  if (rt.ended) return true;
  if (state_ == State::Designing || state_ == State::Unloaded) return true;
  if (state_ == State::Unloading) return false;
  // This counter is incremented on every attempt, including attempts that are later cancelled.
  ++closings_;
  const State before = state_;
  state_ = State::Unloading;
  // Restores the earlier state only if no handler has changed it in the meantime.
  auto keep = [&] {
    if (state_ == State::Unloading) state_ = before;
    return false;
  };
  try {
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (rt.ended) return true;
    if (cancel) return keep();
    // Every MDI child is asked QueryUnload first, and any cancel stops the whole unload. Only then
    // is each child unloaded and finished, before the MDI window's own Form_Unload.
    if (mdiForm_) {
      const auto kids = static_cast<MDIForm*>(this)->children();
      for (Form* k : kids) {
        int c = 0;
        k->Form_QueryUnload(c, vbFormMDIForm);
        if (rt.ended) return true;
        if (c) return keep();
      }
      for (Form* k : kids) {
        if (!k->isLoaded()) continue;
        const State kb = k->state_;
        k->state_ = State::Unloading;
        int c = 0;
        k->Form_Unload(c);
        if (rt.ended) return true;
        if (c) {
          if (k->state_ == State::Unloading) k->state_ = kb;
          return keep();
        }
        k->finishUnload();
      }
    }
    cancel = 0;
    Form_Unload(cancel);
    if (rt.ended) return true;
    if (cancel) return keep();
  } catch (...) {
    keep();
    throw;
  }
  finishUnload();
  return true;
}

// The form is hidden and its timers stopped, then its state is returned to the design snapshot and
// it leaves the loaded list. The desktop is told before observers. If the form was active, the
// next window is activated.
void Form::finishUnload() {
  auto& rt = Runtime::get();
  const bool wasActive = rt.active == this;
  if (shown_) {
    shown_ = false;
    desktop().formHidden(*this);
  }
  rt.zOrder.erase(std::remove(rt.zOrder.begin(), rt.zOrder.end(), this), rt.zOrder.end());
  detail::disarmTimersOf(*this);
  active_ = nullptr;
  focusTarget_ = nullptr;
  const auto arrays = arrays_;
  for (auto* a : arrays) a->dropRuntimeElements();
  for (Control* c : controls_) c->restoreDesign();
  tabOrder_ = tabOrderDesign_;
  props_ = propsDesign_;
  state_ = State::Unloaded;
  rt.loaded.erase(std::remove(rt.loaded.begin(), rt.loaded.end(), this), rt.loaded.end());
  desktop().formUnloaded(*this);
  notify(Prop::All);
  if (wasActive) {
    rt.active = nullptr;
    rt.activateTop();
  }
  if (releasePending_) {
    releasePending_ = false;
    detail::releaseInstance(type_);
  }
}

void Form::Refresh() {
  touch();
  notify(Prop::All);
}

void Form::SetFocus() {
  touch();
  if (!isLoaded() || !shown_ || !props_.enabled) detail::raise(kErrInvalidCall, "Invalid procedure call or argument");
  activate();
}

void Form::Move(int left, int top, int width, int height) {
  touch();
  props_.left = left;
  props_.top = top;
  // A negative width or height keeps the current size. Worked case: Move(100, 200) only moves the
  // window, so Form_Resize does not run.
  const bool resized = (width >= 0 && width != props_.width) || (height >= 0 && height != props_.height);
  if (width >= 0) props_.width = width;
  if (height >= 0) props_.height = height;
  notify(Prop::Layout);
  if (resized && isLoaded()) Form_Resize();
}

void Form::centreOnWorkArea() {
  const Area a = desktop().workArea();
  // The form is loaded before its width is read, so the centring uses the size it has once loaded.
  // With the default work area and a 4800 by 3600 form, left is (15360 - 4800) / 2 = 5280 and top
  // is (11520 - 3600) / 2 = 3960.
  touch();
  Move(a.left + (a.width - props_.width) / 2, a.top + (a.height - props_.height) / 2);
}

Control* Form::ActiveControl() const {
  touch();
  return active_;
}

// ---- Properties.

std::string Form::Caption() const {
  touch();
  return props_.caption;
}
void Form::Caption(std::string v) {
  touch();
  // Setting the same caption neither notifies observers nor counts as a change. WindowState and
  // Enabled below follow the same rule.
  if (props_.caption == v) return;
  props_.caption = std::move(v);
  notify(Prop::Caption);
}
std::string Form::Icon() const {
  touch();
  return props_.icon;
}
void Form::Icon(std::string v) {
  touch();
  props_.icon = std::move(v);
  notify(Prop::Appearance);
}
std::string Form::Picture() const {
  touch();
  return props_.picture;
}
void Form::Picture(std::string v) {
  touch();
  props_.picture = std::move(v);
  notify(Prop::Appearance);
}
int Form::WindowState() const {
  touch();
  return props_.windowState;
}
void Form::WindowState(int v) {
  touch();
  if (props_.windowState == v) return;
  props_.windowState = v;
  notify(Prop::Layout);
  if (state_ != State::Designing && isLoaded()) Form_Resize();
}
bool Form::KeyPreview() const {
  touch();
  return props_.keyPreview;
}
void Form::KeyPreview(bool v) {
  touch();
  // Changing KeyPreview, Tag or StartUpPosition notifies no observer.
  props_.keyPreview = v;
}
bool Form::Enabled() const {
  touch();
  return props_.enabled;
}
void Form::Enabled(bool v) {
  touch();
  if (props_.enabled == v) return;
  props_.enabled = v;
  notify(Prop::Enabled);
}
bool Form::Visible() const {
  touch();
  return shown_;
}
void Form::Visible(bool v) {
  if (v) {
    // Setting Visible to true shows the window modeless, loading it first if needed.
    Show();
  } else {
    Hide();
  }
}
std::string Form::Tag() const {
  touch();
  return props_.tag;
}
void Form::Tag(std::string v) {
  touch();
  props_.tag = std::move(v);
}
int Form::MousePointer() const {
  touch();
  return props_.mousePointer;
}
void Form::MousePointer(int v) {
  touch();
  props_.mousePointer = v;
  notify(Prop::State);
}
std::int32_t Form::BackColor() const {
  touch();
  return props_.backColor;
}
void Form::BackColor(std::int32_t v) {
  touch();
  props_.backColor = v;
  notify(Prop::Appearance);
}
int Form::Left() const {
  touch();
  return props_.left;
}
// Left, Top, Width and Height all go through Move, so a size change raises Form_Resize. Height
// passes -1 as the width so that the width is kept.
void Form::Left(int v) { Move(v, Top()); }
int Form::Top() const {
  touch();
  return props_.top;
}
void Form::Top(int v) { Move(Left(), v); }
int Form::Width() const {
  touch();
  return props_.width;
}
void Form::Width(int v) { Move(Left(), Top(), v); }
int Form::Height() const {
  touch();
  return props_.height;
}
void Form::Height(int v) { Move(Left(), Top(), -1, v); }
int Form::StartUpPosition() const {
  touch();
  return props_.startUpPosition;
}
void Form::StartUpPosition(int v) {
  touch();
  props_.startUpPosition = v;
}
bool Form::ControlBox() const {
  touch();
  return props_.controlBox;
}
void Form::ControlBox(bool v) {
  touch();
  props_.controlBox = v;
  notify(Prop::Appearance);
}
// MDIChild is the only property here that does not touch(), so it can be read without loading the
// window.
bool Form::MDIChild() const { return props_.mdiChild; }
void Form::MDIChild(bool v) { props_.mdiChild = v; }

// ---- The process.

std::vector<Form*> Forms() { return Runtime::get().loaded; }

Form* activeForm() {
  auto& rt = Runtime::get();
  return rt.ended ? nullptr : rt.active;
}

MDIForm* mdiParent() { return Runtime::get().mdi; }

// Loaded windows are marked unloaded without running their QueryUnload or Unload handlers, and
// their timers are stopped. Form instances are not released. Every call throws, including a second
// call after the first.
void End() {
  auto& rt = Runtime::get();
  if (!rt.ended) {
    rt.ended = true;
    for (Form* f : rt.loaded) {
      f->shown_ = false;
      f->state_ = Form::State::Unloaded;
      detail::disarmTimersOf(*f);
    }
    rt.loaded.clear();
    rt.zOrder.clear();
    rt.active = nullptr;
    desktop().endProcess();
  }
  throw EndOfProcess{};
}

bool endCalled() { return Runtime::get().ended; }

// The process counts as over after End, or once no window is loaded.
bool processEnded() {
  const auto& rt = Runtime::get();
  return rt.ended || rt.loaded.empty();
}

}  // namespace forms
