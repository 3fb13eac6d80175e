// The windows around a form (a window of its own, a dialog, a sub-window of the MDI area, the
// MDI main window) and the menu bar built from a window's Menu items.
#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>
#include <map>

#include "platform/forms/user.h"
#include "platform/qtview/form_view.h"
#include "platform/qtview/text.h"

namespace qtview {

namespace {

// What every host does: a person's close box goes to the runtime (QueryUnload may keep the
// window); activation, resizing and maximising are told to it.
template <class Base>
class Host : public Base {
 public:
  template <class... A>
  explicit Host(FormView& view, A&&... args) : Base(std::forward<A>(args)...), view_(&view) {}
  void forget() { view_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    if (QPointer<FormView> v = view_.data()) v->closeRequested();
  }
  void changeEvent(QEvent* e) override {
    Base::changeEvent(e);
    if (!view_) return;
    if (e->type() == QEvent::ActivationChange && this->isActiveWindow() && !qobject_cast<QMdiSubWindow*>(this)) {
      view_->activatedOnScreen();
    } else if (e->type() == QEvent::WindowStateChange) {
      const Qt::WindowStates s = this->windowState();
      view_->windowStateChangedByPerson(s.testFlag(Qt::WindowMinimized)   ? forms::vbMinimized
                                        : s.testFlag(Qt::WindowMaximized) ? forms::vbMaximized
                                                                          : forms::vbNormal);
    }
  }
  void resizeEvent(QResizeEvent* e) override {
    Base::resizeEvent(e);
    if (view_ && this->isVisible()) view_->resizedByPerson(this->size());
  }

  QPointer<FormView> view_;
};

class TopLevelHost final : public Host<QWidget> {
 public:
  explicit TopLevelHost(FormView& v) : Host(v) {}
};

class DialogHost final : public Host<QDialog> {
 public:
  explicit DialogHost(FormView& v) : Host(v) {}
  // Escape and Enter belong to the window's controls (Cancel and Default buttons), never to the
  // dialog itself.
  void reject() override {}
  void accept() override {}
};

class SubWindowHost final : public Host<QMdiSubWindow> {
 public:
  SubWindowHost(FormView& v, QWidget* viewport) : Host(v, viewport) {}
};

class MainWindowHost final : public Host<QMainWindow> {
 public:
  explicit MainWindowHost(FormView& v) : Host(v) {}
};

void holdContent(QWidget* host, QWidget* content) {
  auto* box = new QVBoxLayout(host);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  box->addWidget(content);
  content->show();
}

void applyControlBox(QWidget* host, const forms::Form& f) {
  if (!f.isLoaded() || f.ControlBox()) return;
  host->setWindowFlags(host->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  host->setWindowFlag(Qt::WindowCloseButtonHint, false);
  host->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
}

}  // namespace

QWidget* makeTopLevelHost(FormView& view) {
  auto* host = new TopLevelHost(view);
  host->setObjectName(qs(view.form().Name()));
  holdContent(host, view.content());
  applyControlBox(host, view.form());
  return host;
}

QWidget* makeDialogHost(FormView& view) {
  auto* host = new DialogHost(view);
  host->setObjectName(qs(view.form().Name()));
  host->setSizeGripEnabled(false);
  holdContent(host, view.content());
  host->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  applyControlBox(host, view.form());
  return host;
}

QWidget* makeSubWindowHost(FormView& view, QMdiArea* area) {
  // A child of the MDI area from the start, shown only once it is placed: a sub-window shows
  // itself when its content shows, and one without a parent would show as a window of its own
  // for a moment and take the activation (the keys) from the main window. The content shows with
  // the sub-window.
  auto* host = new SubWindowHost(view, area->viewport());
  host->setObjectName(qs(view.form().Name()));
  host->setAttribute(Qt::WA_DeleteOnClose, false);
  host->setWidget(view.content());
  area->addSubWindow(host);
  return host;
}

QWidget* makeMainWindowHost(FormView& view, QWidget* content, QMdiArea* area) {
  auto* host = new MainWindowHost(view);
  host->setObjectName(qs(view.form().Name()));
  auto* central = new QWidget(host);
  auto* box = new QVBoxLayout(central);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  box->addWidget(content, 0);
  box->addWidget(area, 1);
  content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  content->show();
  host->setCentralWidget(central);
  return host;
}

void forgetHost(QWidget* host) {
  if (auto* h = dynamic_cast<TopLevelHost*>(host)) h->forget();
  if (auto* h = dynamic_cast<DialogHost*>(host)) h->forget();
  if (auto* h = dynamic_cast<SubWindowHost*>(host)) h->forget();
  if (auto* h = dynamic_cast<MainWindowHost*>(host)) h->forget();
}

// ---- Menu bar.

namespace {

QString shortcutText(const forms::Menu& m) {
  const int key = m.shortcutKey();
  if (key == 0) return {};
  QString name;
  if (key >= forms::vbKeyF1 && key <= forms::vbKeyF12) {
    name = QStringLiteral("F%1").arg(key - forms::vbKeyF1 + 1);
  } else if ((key >= forms::vbKeyA && key <= forms::vbKeyZ) || (key >= forms::vbKey0 && key <= forms::vbKey9)) {
    name = QChar(key);
  } else if (key == forms::vbKeyDelete) {
    name = QStringLiteral("Supr");
  } else if (key == forms::vbKeyInsert) {
    name = QStringLiteral("Insert");
  }
  const int shift = m.shortcutShift();
  QString prefix;
  if (shift & forms::vbCtrlMask) prefix += QStringLiteral("Ctrl+");
  if (shift & forms::vbShiftMask) prefix += QStringLiteral("Mayús+");
  if (shift & forms::vbAltMask) prefix += QStringLiteral("Alt+");
  return prefix + name;
}

}  // namespace

struct MenuBarView::Impl {
  FormView* view;
  std::map<forms::Menu*, QAction*> actions;   // every item's action (a sub-menu's menuAction)
  std::map<forms::Menu*, QMenu*> submenus;    // items with items of their own
  std::vector<QMenu*> made;
  std::vector<forms::Menu*> shape;  // the items in the order they were built

  // A person opens a menu or chooses an item: the item's Click (a menu's Click lets its code
  // prepare the items before they show).
  void clicked(forms::Menu* m) {
    if (!view->attached() || !m->Parent().isLoaded() || !m->available()) return;
    view->shell().act([m] { m->click(); });
  }

  void closeMenus() {
    for (QMenu* menu : made) {
      if (menu->isVisible()) menu->hide();
    }
  }

  void fill(QWidget* into, forms::Menu* m, QMenuBar* bar, QMenu* parent) {
    if (m->isSeparator()) {
      QAction* sep = parent ? parent->addSeparator() : bar->addSeparator();
      actions[m] = sep;
      return;
    }
    if (!m->items().empty()) {
      auto* sub = new QMenu(into);
      sub->setObjectName(qs(m->qualifiedName()));
      made.push_back(sub);
      QAction* a = parent ? parent->addMenu(sub) : bar->addMenu(sub);
      actions[m] = a;
      submenus[m] = sub;
      QObject::connect(sub, &QMenu::aboutToShow, view, [this, m, sub] {
        clicked(m);
        if (m->Parent().isLoaded()) windowList(m, sub);
      });
      for (forms::Menu* child : m->items()) fill(sub, child, bar, sub);
    } else {
      QAction* a = parent ? parent->addAction(QString()) : bar->addAction(QString());
      a->setObjectName(qs(m->qualifiedName()));
      actions[m] = a;
      QObject::connect(a, &QAction::triggered, view, [this, m] {
        // A click or a key has closed the menus before the item runs; an assistive tool's
        // action has not: they close here, so that no menu is left over the window it opens.
        closeMenus();
        // The item runs from the event loop: an assistive tool that asked for it has its answer
        // before the item's window (a modal one waits for the person) takes over.
        QTimer::singleShot(0, view, [this, m] { clicked(m); });
      });
    }
    update(m);
  }

  void update(forms::Menu* m) {
    auto it = actions.find(m);
    if (it == actions.end() || !m->Parent().isLoaded()) return;
    QAction* a = it->second;
    if (!m->isSeparator()) {
      QString text = qs(m->Caption());
      const QString keys = shortcutText(*m);
      if (!keys.isEmpty()) text += u'\t' + keys;
      a->setText(text);
      a->setCheckable(m->Checked());
      a->setChecked(m->Checked());
    }
    a->setEnabled(m->Enabled());
    a->setVisible(m->Visible());
  }

  // A menu marked WindowList lists the MDI children below its own items.
  void windowList(forms::Menu* m, QMenu* sub) {
    for (QAction* a : sub->actions()) {
      if (a->property("zenWindowList").toBool()) {
        sub->removeAction(a);
        a->deleteLater();
      }
    }
    if (!m->WindowList()) return;
    QMdiArea* area = view->mdiArea();
    if (!area) return;
    const auto windows = area->subWindowList();
    if (windows.isEmpty()) return;
    QAction* sep = sub->addSeparator();
    sep->setProperty("zenWindowList", true);
    int n = 0;
    for (QMdiSubWindow* w : windows) {
      if (!w->isVisible()) continue;
      QAction* a = sub->addAction(QStringLiteral("&%1 %2").arg(++n).arg(w->windowTitle()));
      a->setProperty("zenWindowList", true);
      a->setCheckable(true);
      a->setChecked(w == area->activeSubWindow());
      const QPointer<QMdiSubWindow> target(w);
      QObject::connect(a, &QAction::triggered, view, [area, target] {
        if (target) area->setActiveSubWindow(target);
      });
    }
  }
};

MenuBarView::MenuBarView(FormView& view, QMenuBar* bar) : d_(std::make_unique<Impl>()), bar_(bar) {
  d_->view = &view;
  bar_->setObjectName(QStringLiteral("MenuBar"));
  bar_->setNativeMenuBar(false);
}

MenuBarView::~MenuBarView() = default;

namespace {
void collect(forms::Menu* m, std::vector<forms::Menu*>& out) {
  out.push_back(m);
  for (forms::Menu* child : m->items()) collect(child, out);
}
}  // namespace

void MenuBarView::rebuild() {
  std::vector<forms::Menu*> shape;
  for (forms::Menu* head : d_->view->form().menus()) collect(head, shape);
  if (shape == d_->shape) {
    for (forms::Menu* m : shape) d_->update(m);
    return;
  }
  d_->shape = shape;
  bar_->clear();
  // A menu may be the one whose signal runs now: it goes when control is back in the event loop.
  for (QMenu* m : d_->made) {
    m->setParent(nullptr);
    m->deleteLater();
  }
  d_->made.clear();
  d_->actions.clear();
  d_->submenus.clear();
  for (forms::Menu* head : d_->view->form().menus()) d_->fill(bar_, head, bar_, nullptr);
  bar_->setVisible(!d_->view->form().menus().empty());
}

bool MenuBarView::opensMenu(forms::Menu& m) const {
  auto it = d_->submenus.find(&m);
  if (it == d_->submenus.end() || !bar_->isVisible()) return false;
  const QAction* title = it->second->menuAction();
  return title->isVisible() && title->isEnabled();
}

void MenuBarView::open(char letter) {
  // Straight to the bar's own handling of the key, past the event filters: the screen's would
  // take it for the window again.
  QKeyEvent press(QEvent::KeyPress, letter, Qt::AltModifier, QString(QChar(letter)));
  static_cast<QObject*>(bar_)->event(&press);
}

void MenuBarView::sync(forms::Menu& m, forms::Prop /*what*/) {
  if (!d_->actions.count(&m)) {
    rebuild();
    return;
  }
  d_->update(&m);
}

}  // namespace qtview
