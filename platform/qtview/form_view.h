#pragma once
// Inside the Qt view (not for the program's windows): the shell that runs every piece of window
// code started from the screen, one FormView per loaded window and one ControlView per control.
//
// The forms runtime is the truth. A FormView follows its window through FormObserver and keeps
// the widgets in step; what a person does to a widget is turned into the same calls the test
// driver makes (platform/forms/user.h), run through Shell::act, and the widgets are then set
// again from the runtime, so that a refused focus move or a swallowed key leaves nothing behind.
// Keys never edit a widget by themselves: the runtime edits the text and the widget shows it.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

class QDialog;
class QEvent;
class QGridLayout;
class QKeyEvent;
class QMdiArea;
class QMenuBar;
class QMouseEvent;
class QScrollArea;
class QWidget;
class QEventLoop;

namespace qtview {

class FormView;
class ControlView;
class MenuBarView;

// What an object on the screen belongs to.
struct Binding {
  FormView* view = nullptr;
  ControlView* control = nullptr;  // nullptr: the window itself
};

class Shell : public QObject {
 public:
  Shell();
  ~Shell() override;

  // Runs window code started from the screen. End inside it stops it and ends the program; an
  // error nobody handled is shown and ends the program, as the original runtime did. Returns
  // false when the program has ended.
  bool act(const std::function<void()>& code);
  int depth() const { return depth_; }
  bool ended() const { return ended_; }
  void endProgram();
  // The program is over when no window is loaded any more; checked when no window code runs.
  void checkProgramEnd();

  // ---- Windows.
  FormView* viewOf(const forms::Form& f) const;
  FormView* mdiView() const;
  void formLoaded(forms::Form& f);
  void formUnloaded(forms::Form& f);
  void formShown(forms::Form& f, bool modal);
  void formHidden(forms::Form& f);
  void formActivated(forms::Form& f);
  void runModal(forms::Form& f);
  void detachAll();

  // ---- Objects on the screen.
  void bind(QObject* object, FormView* view, ControlView* control);
  void unbind(QObject* object);
  Binding find(QObject* object) const;
  // True while the view itself moves Qt's focus (the FocusIn that follows is not a person's).
  bool movingFocus() const { return movingFocus_ > 0; }
  // The person works with the keys: from a key of his on, until he presses the mouse. Every
  // window then draws where its focus is.
  bool keysInUse() const { return keysInUse_; }
  void keysInUse(bool v) { keysInUse_ = v; }
  struct FocusMove {
    explicit FocusMove(Shell& s) : shell(s) { ++shell.movingFocus_; }
    ~FocusMove() { --shell.movingFocus_; }
    FocusMove(const FocusMove&) = delete;
    FocusMove& operator=(const FocusMove&) = delete;
    Shell& shell;
  };

  // ---- Activation. The runtime's active window is the one Qt shows active. Qt answers a request
  // to activate a window later (the offscreen platform queues it behind the activations asked for
  // before it, a window manager when it will), so an activation Qt reports is either the answer to
  // one of the view's own requests or the person's choice; only the person's goes to the runtime.
  // Asks Qt to make `window` (a window of its own, the main window, a dialog) the active window,
  // unless it already is: a request for the active window would come back after whatever Qt has
  // queued before it, as if the person had gone back to that window.
  void requestActivation(QWidget* window);
  // Qt made `window` the active window: true when that answers a request of the view's (which is
  // then settled), false when nobody but the person asked for it.
  bool answersRequest(QWidget* window);
  // Qt's active window changed. Its answer may come after the window it activates has gone (the
  // person closed it at once, its own code closed it as it opened): Qt then makes active a window
  // nobody sees, or none, and the keys would reach no window. The runtime's active window is
  // asked for again then.
  void focusWindowChanged();

  // ---- Timers on real time.
  void timersChanged();

  // Runs an event loop of the program (the main one, a modal window's, a box's) until it is told
  // to quit or the program ends; returns at once when the program has ended.
  void runLoop(QEventLoop& loop);
  // A dialog of the desktop (a message or input box) shown modally on such a loop; its result.
  int runDialog(QDialog& dialog);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void quitLoops();
  // Drops the requests whose window has gone, remembering that one was lost.
  void forgetGoneRequests();
  void showUnhandled(const std::string& text);

  std::map<const forms::Form*, FormView*> views_;  // deleted later: a view may be on the stack
  std::map<const forms::Form*, QEventLoop*> modalLoops_;
  std::vector<QEventLoop*> loops_;  // innermost last
  QHash<QObject*, Binding> bindings_;
  std::vector<QPointer<QWidget>> requested_;  // activations asked of Qt and not answered yet
  bool requestLost_ = false;  // a window went while its activation was pending
  bool settling_ = false;     // a look at Qt's activation is due once its change is complete
  QTimer timer_;
  int depth_ = 0;
  int movingFocus_ = 0;
  bool keysInUse_ = false;
  bool ended_ = false;
};

// The widget of one control.
class ControlView : public QObject {
 public:
  ControlView(FormView& view, forms::Control& control);
  ~ControlView() override;

  forms::Control& control() const { return *control_; }
  FormView& view() const { return *view_; }
  QWidget* widget() const { return widget_; }
  // The widget that holds Qt's focus when the control has the runtime's (a combo's edit box…).
  virtual QWidget* focusWidget() const { return widget_; }
  // The widget whose grid holds the controls placed on this container (page of a tab control).
  virtual QWidget* childHost(int /*page*/) { return nullptr; }
  bool alive() const { return alive_; }
  void retire();

  // From the runtime: `what` changed.
  void sync(forms::Prop what);
  // Sets the accessible name from the control's caption, its label's or its name.
  void syncName();

  // From the screen; true when the event is used up.
  virtual bool mousePress(QWidget* receiver, QMouseEvent* e);
  virtual bool mouseRelease(QWidget* receiver, QMouseEvent* e);
  virtual bool mouseDoubleClick(QWidget* receiver, QMouseEvent* e);
  // Keys the widget handles itself instead of the runtime (extending a selection with Shift…).
  virtual bool nativeKey(const QKeyEvent& /*e*/) const { return false; }
  // After the runtime took a key: what the widget adds to it (clipboard, opening a list…).
  virtual void afterKey(const QKeyEvent& /*e*/) {}
  // Before the runtime takes a key: what the person was doing in the widget ends first.
  virtual void beforeRuntimeKey() {}

 protected:
  void setWidget(QWidget* w);
  // The kind's own properties; `what` is Prop::All after a load or a person's action.
  virtual void syncKind(forms::Prop what) = 0;
  // A person's click is raised on mouse release (kinds without a clicked signal of their own).
  virtual bool clicksOnRelease() const { return false; }
  virtual bool hasDblClick() const { return false; }
  // Runs a person's action through the shell, then shows the control as the runtime left it.
  bool act(const std::function<void()>& code);
  // True while the view sets the widget (its signals are then not a person's).
  bool updating() const { return updating_ > 0; }
  struct Updating {
    explicit Updating(ControlView& v) : view(v) { ++view.updating_; }
    ~Updating() { --view.updating_; }
    Updating(const Updating&) = delete;
    Updating& operator=(const Updating&) = delete;
    ControlView& view;
  };
  Shell& shell() const;

 private:
  void syncCommon(forms::Prop what);
  FormView* view_;
  forms::Control* control_;
  QWidget* widget_ = nullptr;
  int updating_ = 0;
  bool alive_ = true;
  bool afterDoubleClick_ = false;  // the release that ends a double click is no second Click
};

// The name assistive tools know a control by: its caption, else the caption of the label in
// front of it, else its name ("txt_catalogos(3)").
QString accessibleNameOf(const forms::Control& c);

// The ControlView for a control, by its kind; nullptr for kinds without a widget (timers, menus).
std::unique_ptr<ControlView> makeControlView(FormView& view, forms::Control& control);

// The windows of one loaded form: its host window (a window of its own, a dialog, a sub-window of
// the MDI area, or the main window for the MDI form), its client area with the grid, its menu bar
// and the widgets of its controls.
class FormView : public QObject, public forms::FormObserver {
 public:
  FormView(Shell& shell, forms::Form& form);
  ~FormView() override;

  Shell& shell() const { return *shell_; }
  forms::Form& form() const { return *form_; }
  bool attached() const { return attached_; }
  // The top-level window that shows the form, or nullptr before its first show.
  QWidget* window() const;
  QWidget* host() const { return host_; }
  QWidget* content() const { return content_; }
  QMdiArea* mdiArea() const { return mdiArea_; }
  ControlView* viewOf(const forms::Control* c) const;

  void show(bool modal);
  void hide();
  void activate();
  void syncFocus();
  // Stops following the form; the widgets go when control returns to the event loop.
  void detach();

  // From the host window.
  void closeRequested();
  // Qt made the host the active window: the answer to the view's own request, or the person's.
  void activatedOnScreen();
  void activatedByPerson();
  void resizedByPerson(QSize size);
  void windowStateChangedByPerson(int state);
  // Keys, mouse and focus events of the form's widgets (see Shell::eventFilter).
  bool handle(ControlView* control, QWidget* receiver, QEvent* e);

  // forms::FormObserver
  void formChanged(forms::Form& form, forms::Prop what) override;
  void controlChanged(forms::Control& control, forms::Prop what) override;
  void controlRemoved(forms::Control& control) override;

  // Puts the control's widget on the grid of its container.
  void place(ControlView& cv);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  ControlView* create(forms::Control& c);
  QWidget* gridHostFor(const forms::Control& c);
  QGridLayout* gridOf(QWidget* host);
  void makeHost(bool modal);
  // The window's size and place from the runtime's rectangle, kept inside its container.
  void applyGeometry(bool firstShow);
  void placeFromRuntime(bool firstShow);
  // Where the window must stay wholly visible, in the coordinates its host moves in: the MDI
  // area's visible part for a sub-window, the screen's work area for a window of its own.
  QRect container() const;
  QMargins frameMargins() const;
  // Fits the window to its container when larger and moves it the least distance that brings it
  // wholly inside; a layout that needs more room than the container has scrolls.
  void keepInside();
  // The room the window's layout needs (its minimum and its preferred size) with the client area
  // held whole, scrolled or not.
  QSize layoutMinimum() const;
  QSize layoutHint() const;
  // Puts the client area in a scroll area, or back in the window; `buttonsInSight`, for a
  // window too tall for its container, keeps its row of buttons under the scroll area.
  void setScrolled(bool on, bool buttonsInSight = false);
  // The buttons along the bottom of a window: the command buttons on the client area whose
  // cells lie below those of every other control shown there (none when there are no others, or
  // when none of them shows).
  std::vector<ControlView*> bottomButtons() const;
  // Moves the buttons of the bottom row back into the client area's grid.
  void returnButtons();
  void syncForm(forms::Prop what);
  bool handleKey(ControlView* cv, QWidget* receiver, QKeyEvent* e);
  // From now on `window` draws the focus frame of the control with the focus (`focus`, drawn
  // again at once).
  static void showFocus(QWidget* window, QWidget* focus);
  // The window the keys reaching `receiver` go to: this one, or the runtime's active window when
  // that is another one being shown.
  forms::Form& keysForm(QWidget* receiver) const;
  // The menu bar that shows the menu Alt + `letter` opens from window `f`, none of whose controls
  // has the letter, its title found as the runtime finds it (on the window's own bar, else on the
  // main window's for a window inside it); nullptr when there is none or that title opens no menu
  // (an item without items of its own, which the runtime clicks).
  MenuBarView* menuBarOpening(forms::Form& f, char letter) const;

  Shell* shell_;
  forms::Form* form_;
  // The client area (its grid), moved between hosts, and the window around it. A sub-window
  // goes with the MDI window that holds it, hence the guarded pointers.
  QPointer<QWidget> content_;
  QPointer<QWidget> host_;
  QPointer<QScrollArea> scroller_;
  QPointer<QWidget> pane_;       // the scroll area and, under it, the row of buttons kept in sight
  QPointer<QWidget> buttonRow_;  // that row, on a grid of the client area's columns
  int buttonRowTop_ = 0;         // the client area's grid row the row of buttons starts at
  QSize decoration_;         // what the host adds round the client area (a sub-window's frame)
  bool contentFill_ = false;  // the client area paints its own background (a scroll area makes it)
  int placing_ = 0;           // the view itself sizes the window: no person's resize
  QMdiArea* mdiArea_ = nullptr;
  std::unique_ptr<MenuBarView> menuBar_;
  std::map<const forms::Control*, std::unique_ptr<ControlView>> controls_;
  bool attached_ = true;
  bool modalHost_ = false;
  bool shownOnce_ = false;
};

// The menu bar of a window built from its Menu items.
class MenuBarView {
 public:
  MenuBarView(FormView& view, QMenuBar* bar);
  ~MenuBarView();
  void rebuild();
  void sync(forms::Menu& m, forms::Prop what);
  QMenuBar* bar() const { return bar_; }
  // Whether the title `m` opens a menu on the bar: it has items of its own, shows and is enabled.
  bool opensMenu(forms::Menu& m) const;
  // Opens the menu whose title has `letter` as the bar opens it for Alt and that letter: under its
  // title, its first item highlighted (the menu's Click runs as it opens).
  void open(char letter);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
  QMenuBar* bar_;
};

// Host windows (widgets.cpp).
QWidget* makeTopLevelHost(FormView& view);
QWidget* makeDialogHost(FormView& view);
QWidget* makeSubWindowHost(FormView& view, QMdiArea* area);
QWidget* makeMainWindowHost(FormView& view, QWidget* content, QMdiArea* area);
// The form the host shows no longer exists; the host ignores every event from now on.
void forgetHost(QWidget* host);

}  // namespace qtview
