#include "platform/qtview/form_view.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/forms/accessible.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/user.h"
#include "platform/qtview/keys.h"
#include "platform/qtview/text.h"

namespace qtview {

using forms::Control;
using forms::Form;
using forms::Kind;
using forms::Prop;

// ---- ControlView.

ControlView::ControlView(FormView& view, Control& control) : view_(&view), control_(&control) {}

ControlView::~ControlView() { retire(); }

Shell& ControlView::shell() const { return view_->shell(); }

void ControlView::setWidget(QWidget* w) {
  widget_ = w;
  w->setObjectName(qs(control_->qualifiedName()));
  w->setProperty("zenControl", true);
  shell().bind(w, view_, this);
}

void ControlView::retire() {
  if (!alive_) return;
  alive_ = false;
  if (widget_) shell().unbind(widget_);
}

bool ControlView::act(const std::function<void()>& code) {
  const QPointer<ControlView> self(this);
  const bool ok = shell().act(code);
  if (self && alive_ && view_->attached() && control_->Parent().isLoaded()) sync(Prop::All);
  return ok;
}

void ControlView::sync(Prop what) {
  if (!alive_ || !widget_ || !control_->Parent().isLoaded()) return;
  syncCommon(what);
  if (what == Prop::Focus) return;
  Updating u(*this);
  syncKind(what);
}

namespace {

void applyColours(QWidget* w, const Control& c) {
  const QColor fore = colourOf(c.ForeColor());
  const QColor back = colourOf(c.BackColor());
  QPalette p = w->palette();
  bool any = false;
  if (fore.isValid()) {
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, fore);
    any = true;
  }
  if (back.isValid()) {
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, back);
    any = true;
  }
  if (any) {
    w->setPalette(p);
    w->setAutoFillBackground(back.isValid());
  }
}

void applyFont(QWidget* w, const forms::Font& f) {
  static const forms::Font design{};
  QFont font = QApplication::font(w);
  if (f.name != design.name) font.setFamily(qs(f.name));
  if (f.size != design.size && f.size > 0) {
    // Sizes are those of the original's screens; the default size is the style's own.
    font.setPointSizeF(std::max(4.0, QApplication::font().pointSizeF() * f.size / design.size));
  }
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  w->setFont(font);
}

Qt::CursorShape cursorOf(int pointer) {
  switch (pointer) {
    case forms::vbHourglass: return Qt::WaitCursor;
    case 13: return Qt::BusyCursor;
    case forms::vbIbeam: return Qt::IBeamCursor;
    case 2: return Qt::CrossCursor;
    case 99: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

void ControlView::syncCommon(Prop what) {
  const Control& c = *control_;
  const bool all = what == Prop::All;
  // An element of a control array loaded while the window runs is told of before its index is.
  if (all) widget_->setObjectName(qs(c.qualifiedName()));
  if (all || what == Prop::Layout) view_->place(*this);  // in its container before it shows
  if (all || what == Prop::Caption || what == Prop::Layout) syncName();
  if (all || what == Prop::Enabled) widget_->setEnabled(c.Enabled());
  if (all || what == Prop::Visible) widget_->setVisible(c.Visible());
  if (all || what == Prop::ToolTip) widget_->setToolTip(qs(c.ToolTipText()));
  if (all || what == Prop::Appearance) {
    applyColours(widget_, c);
    applyFont(widget_, c.font());
    if (c.MousePointer() != forms::vbDefault) {
      widget_->setCursor(cursorOf(c.MousePointer()));
    } else {
      widget_->unsetCursor();
    }
  }
  if (what == Prop::Focus) view_->syncFocus();
}

namespace {

// The caption a control shows on itself, without its access mark; empty for kinds without one.
QString captionOf(const Control& c) {
  std::string caption;
  switch (c.kind()) {
    case Kind::Label: caption = static_cast<const forms::Label&>(c).Caption(); break;
    case Kind::CommandButton: caption = static_cast<const forms::CommandButton&>(c).Caption(); break;
    case Kind::CheckBox: caption = static_cast<const forms::CheckBox&>(c).Caption(); break;
    case Kind::OptionButton: caption = static_cast<const forms::OptionButton&>(c).Caption(); break;
    case Kind::Frame: caption = static_cast<const forms::Frame&>(c).Caption(); break;
    case Kind::Panel: caption = static_cast<const forms::Panel&>(c).Caption(); break;
    case Kind::Ribbon: caption = static_cast<const forms::Ribbon&>(c).Caption(); break;
    default: return {};
  }
  return withoutAccessMark(qs(caption)).simplified();
}

bool sameHost(const Control& a, const Control& b) { return a.Container() == b.Container() && a.page() == b.page(); }

// ---- Placing on the grid.

forms::Cell spanned(forms::Cell c) {
  c.rowSpan = std::max(1, c.rowSpan);
  c.colSpan = std::max(1, c.colSpan);
  return c;
}

bool overlaps(const forms::Cell& a, const forms::Cell& b) {
  return a.row < b.row + b.rowSpan && b.row < a.row + a.rowSpan && a.col < b.col + b.colSpan && b.col < a.col + a.colSpan;
}

// The controls that claim cells of their container's grid: shapes and lines are drawn behind
// the others on purpose, timers and menus have no place.
bool claimsCells(const Control& c) {
  return c.kind() != Kind::Shape && c.kind() != Kind::Timer && c.kind() != Kind::Menu;
}

// Where a control lies on its container's grid. Two controls whose cells overlap would lie one
// over the other: the one that spans more cells gives up those of the smaller one, cut short
// before the other's row, or on the same row before its column. Controls of the same cells stay
// as placed (one of them is shown at a time).
forms::Cell cellOnGrid(const Control& c) {
  forms::Cell at = spanned(c.layout());
  if (!claimsCells(c)) return at;
  for (const Control* o : c.Parent().Controls()) {
    if (o == &c || !claimsCells(*o) || !sameHost(*o, c)) continue;
    const forms::Cell other = spanned(o->layout());
    if (!overlaps(at, other) || other.rowSpan * other.colSpan >= at.rowSpan * at.colSpan) continue;
    if (other.row > at.row) {
      at.rowSpan = other.row - at.row;
    } else if (other.col > at.col) {
      at.colSpan = other.col - at.col;
    }
  }
  return at;
}

// True when `w` holds something that can use more height than it asks for (a list, a grid, a
// text of several lines, a report's page: the widgets whose size policy expands downwards),
// itself or inside its containers and on any page of its tab controls.
bool growsDown(QWidget* w) {
  if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    for (int i = 0; i < tabs->count(); ++i) {
      if (growsDown(tabs->widget(i))) return true;
    }
    return false;
  }
  if (QLayout* l = w->layout(); l && w->property("zenRows").toBool()) {
    for (int i = 0; i < l->count(); ++i) {
      QWidget* child = l->itemAt(i)->widget();
      if (child && !child->isHidden() && growsDown(child)) return true;
    }
    return false;
  }
  return (w->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag) != 0;
}

// True when `c` takes cells from a larger control of its container (which is then placed again).
bool cutsAnother(const Control& c) {
  if (!claimsCells(c)) return false;
  const forms::Cell at = spanned(c.layout());
  for (const Control* o : c.Parent().Controls()) {
    if (o == &c || !claimsCells(*o) || !sameHost(*o, c)) continue;
    const forms::Cell other = spanned(o->layout());
    if (overlaps(at, other) && other.rowSpan * other.colSpan > at.rowSpan * at.colSpan) return true;
  }
  return false;
}

// The label that names a control without a caption of its own: the nearest one in front of it
// on its row of the same container, else the label just before it in the tab order (a label
// above its box), as a label's access key leads to the control after it.
const Control* labelInFront(const Control& c) {
  const Form& f = c.Parent();
  const forms::Cell at = c.layout();
  const Control* best = nullptr;
  for (const Control* o : f.Controls()) {
    if (o == &c || o->kind() != Kind::Label || !sameHost(*o, c) || captionOf(*o).isEmpty()) continue;
    const forms::Cell l = o->layout();
    if (l.row > at.row || l.row + std::max(1, l.rowSpan) <= at.row || l.col + std::max(1, l.colSpan) > at.col) continue;
    if (!best || l.col > best->layout().col) best = o;
  }
  if (best) return best;
  const auto& order = f.tabOrder();
  const auto it = std::find(order.begin(), order.end(), &c);
  if (it == order.begin() || it == order.end()) return nullptr;
  const Control* before = *(it - 1);
  if (before->kind() == Kind::Label && sameHost(*before, c) && !captionOf(*before).isEmpty()) return before;
  return nullptr;
}

}  // namespace

QString accessibleNameOf(const Control& c) {
  if (const std::string& own = forms::AccessibleName(c); !own.empty()) return qs(own);
  QString name = captionOf(c);
  if (name.isEmpty()) {
    if (const Control* label = labelInFront(c)) name = captionOf(*label);
  }
  if (name.isEmpty()) name = qs(c.qualifiedName());
  return name;
}

void ControlView::syncName() {
  // What a screen reader and any assistive tool call the control: the widget and the part of it
  // that takes the focus (a combo's edit box, a date picker's field) carry the same name.
  const QString name = accessibleNameOf(*control_);
  QWidget* edit = nullptr;
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
    edit = combo->lineEdit();
    // On this desktop a combo box's accessible name is the text it shows; what it is for goes in
    // its description too, where the tools that look for it by its label find it.
    if (combo->accessibleDescription() != name) combo->setAccessibleDescription(name);
  }
  for (QWidget* w : {widget_, focusWidget(), edit}) {
    if (w && w->accessibleName() != name) w->setAccessibleName(name);
  }
}

bool ControlView::mousePress(QWidget* /*receiver*/, QMouseEvent* e) {
  Control& c = *control_;
  if (e->button() != Qt::LeftButton) return e->button() == Qt::MiddleButton;  // no pasting of the X selection
  if (c.focusedByClick() && !c.hasFocus()) {
    bool moved = false;
    act([&] { moved = forms::user::focus(c); });
    if (!moved) return true;  // Validate kept the focus where it was: the press goes nowhere
  }
  return false;
}

bool ControlView::mouseRelease(QWidget* receiver, QMouseEvent* e) {
  if (afterDoubleClick_) {
    afterDoubleClick_ = false;
    return false;
  }
  if (!clicksOnRelease() || e->button() != Qt::LeftButton) return false;
  if (!receiver->rect().contains(e->position().toPoint())) return false;
  Control& c = *control_;
  act([&] { forms::user::click(c); });
  return false;
}

bool ControlView::mouseDoubleClick(QWidget* /*receiver*/, QMouseEvent* e) {
  if (!hasDblClick() || e->button() != Qt::LeftButton) return false;
  afterDoubleClick_ = clicksOnRelease();
  Control& c = *control_;
  act([&] { forms::user::secondClick(c); });
  return false;
}

// ---- FormView.

namespace {

// The main window's area of sub-windows, which leaves Ctrl+Tab and Ctrl+Shift+Tab to the window
// the person works in (they turn the pages of its tab control): Qt's area would take them from
// any widget inside it to go round the sub-windows.
class MdiArea final : public QMdiArea {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
      const auto* key = static_cast<QKeyEvent*>(e);
      if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && key->modifiers().testFlag(Qt::ControlModifier))
        return false;
    }
    return QMdiArea::eventFilter(watched, e);
  }
};

}  // namespace

FormView::FormView(Shell& shell, Form& form) : shell_(&shell), form_(&form) {
  content_ = new QWidget;
  content_->setObjectName(qs(form.Name()));
  content_->setFocusPolicy(Qt::ClickFocus);
  auto* grid = gridOf(content_);
  if (form.gridCols() > 0) {
    for (int c = 0; c < form.gridCols(); ++c) grid->setColumnStretch(c, 1);
  }
  shell_->bind(content_, this, nullptr);
  if (form.isMDIForm()) {
    mdiArea_ = new MdiArea;
    mdiArea_->setObjectName(QStringLiteral("MDIArea"));
    host_ = makeMainWindowHost(*this, content_, mdiArea_);
    shell_->bind(host_, this, nullptr);
    menuBar_ = std::make_unique<MenuBarView>(*this, static_cast<QMainWindow*>(host_.data())->menuBar());
    QObject::connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
      if (!w || !attached_) return;
      const Binding b = shell_->find(w);
      if (b.view && b.view != this) b.view->activatedByPerson();
    });
    // Sub-windows stay inside the area when it gets smaller.
    mdiArea_->viewport()->installEventFilter(this);
  } else if (!form.menus().empty()) {
    auto* bar = new QMenuBar(content_);
    grid->setMenuBar(bar);
    menuBar_ = std::make_unique<MenuBarView>(*this, bar);
  }
  for (Control* c : form.Controls()) create(*c);
  if (menuBar_) menuBar_->rebuild();
  form.addObserver(this);
  syncForm(Prop::All);
}

FormView::~FormView() {
  detach();
  controls_.clear();
  if (host_) delete host_.data();
  if (content_) delete content_.data();
}

bool FormView::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Resize && attached_ && mdiArea_ && watched == mdiArea_->viewport()) {
    for (QMdiSubWindow* w : mdiArea_->subWindowList()) {
      const Binding b = shell_->find(w);
      if (b.view && b.view != this && b.view->attached() && w->isVisible()) b.view->keepInside();
    }
  }
  return false;
}

void FormView::detach() {
  if (!attached_) return;
  attached_ = false;
  form_->removeObserver(this);
  for (auto& [c, v] : controls_) v->retire();
  shell_->unbind(content_);
  if (host_) {
    shell_->unbind(host_);
    forgetHost(host_);
    host_->hide();
  }
}

QWidget* FormView::window() const { return host_ && host_->isVisible() ? host_ : nullptr; }

ControlView* FormView::viewOf(const Control* c) const {
  auto it = controls_.find(c);
  return it == controls_.end() ? nullptr : it->second.get();
}

ControlView* FormView::create(Control& c) {
  if (c.kind() == Kind::Menu) return nullptr;
  auto view = makeControlView(*this, c);
  if (!view) return nullptr;
  ControlView* v = view.get();
  controls_[&c] = std::move(view);
  v->sync(Prop::All);
  return v;
}

QWidget* FormView::gridHostFor(const Control& c) {
  if (Control* container = c.Container()) {
    if (ControlView* v = viewOf(container)) {
      if (QWidget* host = v->childHost(c.page())) return host;
    }
  }
  return content_;
}

QGridLayout* FormView::gridOf(QWidget* host) {
  if (auto* g = qobject_cast<QGridLayout*>(host->layout())) return g;
  auto* g = new QGridLayout(host);
  g->setContentsMargins(8, 8, 8, 8);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(4);
  return g;
}

void FormView::place(ControlView& cv) {
  QWidget* w = cv.widget();
  if (!w) return;
  const Control& c = cv.control();
  QWidget* host = gridHostFor(c);
  if (buttonRow_ && w->parentWidget() == buttonRow_) {
    // A button of the row kept in sight under a scrolling window stays on that row.
    QGridLayout* row = gridOf(buttonRow_);
    row->removeWidget(w);
    const forms::Cell cell = cellOnGrid(c);
    row->addWidget(w, std::max(0, cell.row - buttonRowTop_), cell.col, cell.rowSpan, cell.colSpan);
    w->setVisible(c.Visible());
    return;
  }
  QGridLayout* g = gridOf(host);
  g->removeWidget(w);
  if (w->parentWidget() != host) w->setParent(host);
  const forms::Cell cell = cellOnGrid(c);
  g->addWidget(w, cell.row, cell.col, cell.rowSpan, cell.colSpan);
  // A row below the last one takes the spare height, so that the controls keep their height
  // (settleRows gives it to the controls instead where they can use it).
  host->setProperty("zenRows", true);
  const int last = std::max(g->rowCount(), cell.row + cell.rowSpan);
  for (int r = 0; r < last; ++r) g->setRowStretch(r, 0);
  g->setRowStretch(last, growsDown(host) ? 0 : 1);
  w->setVisible(c.Visible());
  if (cutsAnother(c)) {
    // The larger control it overlaps gives up its cells.
    for (auto& [other, view] : controls_) {
      QWidget* ow = view.get() != &cv ? view->widget() : nullptr;
      const int index = ow ? g->indexOf(ow) : -1;
      if (index < 0) continue;
      int row = 0, col = 0, rowSpan = 0, colSpan = 0;
      g->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
      const forms::Cell want = cellOnGrid(*other);
      if (want == forms::Cell{row, col, rowSpan, colSpan}) continue;
      g->removeWidget(ow);
      g->addWidget(ow, want.row, want.col, want.rowSpan, want.colSpan);
    }
  }
}

namespace {

// The spare height of each grid of the window goes to the controls that can use it where there
// are any, else to the row below the last one.
void settleRows(QWidget* content) {
  QList<QWidget*> hosts = content->findChildren<QWidget*>();
  hosts.prepend(content);
  for (QWidget* host : hosts) {
    auto* g = host->property("zenRows").toBool() ? qobject_cast<QGridLayout*>(host->layout()) : nullptr;
    if (g && g->rowCount() > 0) g->setRowStretch(g->rowCount() - 1, growsDown(host) ? 0 : 1);
  }
}

}  // namespace

void FormView::makeHost(bool modal) {
  if (form_->isMDIForm()) return;
  FormView* mdi = shell_->mdiView();
  const bool sub = !modal && mdi && mdi != this && mdi->attached() && mdi->host() && mdi->host()->isVisible();
  const bool have = host_ && (modal ? modalHost_ : (!modalHost_ && (qobject_cast<QMdiSubWindow*>(host_) != nullptr) == sub));
  if (have) return;
  QWidget* old = host_.data();
  if (old) {
    shell_->unbind(old);
    forgetHost(old);
    old->hide();
  }
  if (scroller_) {
    // The scroll area goes with the old host; the new one scrolls again if it needs to.
    returnButtons();
    scroller_->takeWidget();
    content_->setAutoFillBackground(contentFill_);
    scroller_ = nullptr;
    pane_ = nullptr;
  }
  content_->setParent(nullptr);
  if (modal) {
    host_ = makeDialogHost(*this);
  } else if (sub) {
    host_ = makeSubWindowHost(*this, mdi->mdiArea());
  } else {
    host_ = makeTopLevelHost(*this);
  }
  modalHost_ = modal;
  shell_->bind(host_, this, nullptr);
  if (old) old->deleteLater();
  shownOnce_ = false;
  syncForm(Prop::Caption);
}

void FormView::applyGeometry(bool firstShow) {
  if (!host_) return;
  Form& f = *form_;
  QWidget* win = host_;
  ++placing_;
  // The window is as wide as designed, and as tall as designed where its controls can use the
  // height (a list, a grid, a background picture); otherwise as tall as its controls need, so
  // that no band of empty window stays under them. Never smaller than its controls need.
  settleRows(content_);
  if (host_->layout()) host_->layout()->activate();
  const QSize minimum = layoutMinimum().expandedTo(layoutHint());
  const bool fills = growsDown(content_) || !f.Picture().empty();
  const QSize wanted(std::max(px(f.Width()), minimum.width()),
                     fills ? std::max(px(f.Height()), minimum.height()) : minimum.height());
  if (win->size() != wanted && (firstShow || px(f.Width()) != win->width() || px(f.Height()) != win->height())) {
    win->resize(wanted);
  }
  placeFromRuntime(firstShow);
  --placing_;
  keepInside();
}

void FormView::placeFromRuntime(bool firstShow) {
  Form& f = *form_;
  QWidget* win = host_;
  if (!firstShow && f.Left() == 0 && f.Top() == 0) return;
  // Where the form's code put the window: its centre is the centre of the runtime's rectangle,
  // so that a window centred by its code stays centred at the size the screen gives it. A
  // sub-window takes the numbers inside the MDI area, as the original placed its sub-windows.
  auto* sub = qobject_cast<QMdiSubWindow*>(win);
  const QRect area = container();
  QPoint centre;
  if (f.Left() != 0 || f.Top() != 0) {
    centre = QPoint(px(f.Left()) + px(f.Width()) / 2, px(f.Top()) + px(f.Height()) / 2);
  } else if (!sub && (f.StartUpPosition() == forms::vbStartUpOwner || modalHost_) && QApplication::activeWindow() &&
             QApplication::activeWindow() != win) {
    centre = QApplication::activeWindow()->frameGeometry().center();
  } else if (!sub) {
    centre = area.center();
  } else {
    return;  // the MDI area places its sub-windows
  }
  if (f.StartUpPosition() == forms::vbStartUpScreen && firstShow) centre = area.center();
  win->move(centre.x() - win->width() / 2, centre.y() - win->height() / 2);
}

QRect FormView::container() const {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(host_.data())) {
    return sub->mdiArea() ? sub->mdiArea()->viewport()->rect() : QRect();
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

namespace {

// The frame a window manager puts round a window of its own: the window's own once it is on the
// screen, else that of the main window (the same desktop draws both), else none yet.
QMargins frameOf(const QWidget* win, const QWidget* mainWindow) {
  for (const QWidget* w : {win, mainWindow}) {
    if (!w || !w->isWindow() || !w->isVisible()) continue;
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
  }
  return {};
}

}  // namespace

QMargins FormView::frameMargins() const {
  if (!host_ || !host_->isWindow()) return {};  // a sub-window draws its own frame
  const FormView* mdi = shell_->mdiView();
  return frameOf(host_, mdi && mdi != this ? mdi->host() : nullptr);
}

namespace {

// The room of the client area with the row of buttons kept under it, if any.
QSize withRow(QSize content, const QWidget* row, QSize (QWidget::*size)() const) {
  if (!row) return content;
  const QSize r = (row->*size)();
  return {std::max(content.width(), r.width()), content.height() + r.height()};
}

}  // namespace

QSize FormView::layoutMinimum() const {
  if (!scroller_) return host_->minimumSizeHint();
  return withRow(content_->minimumSizeHint(), buttonRow_, &QWidget::minimumSizeHint) + decoration_;
}

QSize FormView::layoutHint() const {
  if (!scroller_) return host_->sizeHint();
  return withRow(content_->sizeHint(), buttonRow_, &QWidget::sizeHint) + decoration_;
}

std::vector<ControlView*> FormView::bottomButtons() const {
  auto* g = qobject_cast<QGridLayout*>(content_->layout());
  if (!g) return {};
  struct Placed {
    ControlView* view;
    int top;
  };
  std::vector<Placed> buttons;
  int lowest = -1;  // the last grid row the other controls shown take
  for (const auto& [c, v] : controls_) {
    QWidget* w = v->widget();
    const int index = w && w->parentWidget() == content_ ? g->indexOf(w) : -1;
    if (index < 0) continue;
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    g->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
    if (c->kind() == Kind::CommandButton) {
      buttons.push_back({v.get(), row});
    } else if (c->Visible()) {
      lowest = std::max(lowest, row + rowSpan - 1);
    }
  }
  std::vector<ControlView*> r;
  if (lowest < 0) return r;
  bool shown = false;  // a row of hidden buttons only is left where it is
  for (const Placed& b : buttons) {
    if (b.top <= lowest) continue;
    r.push_back(b.view);
    shown = shown || b.view->control().Visible();
  }
  if (!shown) r.clear();
  return r;
}

void FormView::returnButtons() {
  if (!buttonRow_) return;
  std::vector<ControlView*> kept;
  for (const auto& [c, v] : controls_) {
    if (v->widget() && v->widget()->parentWidget() == buttonRow_) kept.push_back(v.get());
  }
  buttonRow_ = nullptr;
  for (ControlView* v : kept) place(*v);
}

void FormView::setScrolled(bool on, bool buttonsInSight) {
  if (on && scroller_ && buttonsInSight != !buttonRow_.isNull()) setScrolled(false);
  if (on == !scroller_.isNull() || !host_ || !content_ || form_->isMDIForm()) return;
  auto* sub = qobject_cast<QMdiSubWindow*>(host_.data());
  QLayout* box = sub ? nullptr : host_->layout();
  if (!sub && !box) return;
  if (on) {
    decoration_ = (host_->minimumSizeHint() - content_->minimumSizeHint()).expandedTo(QSize(0, 0));
    contentFill_ = content_->autoFillBackground();
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("ScrollArea"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);  // the keys stay with the runtime's controls
    if (sub) {
      sub->setWidget(nullptr);
    } else {
      box->removeWidget(content_);
    }
    // The scroll area over the row of buttons, which stays in sight while the rest scrolls.
    auto* pane = new QWidget;
    pane->setObjectName(QStringLiteral("ScrollPane"));
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(scroller, 1);
    const std::vector<ControlView*> buttons = buttonsInSight ? bottomButtons() : std::vector<ControlView*>{};
    if (!buttons.empty()) {
      auto* row = new QWidget(pane);
      row->setObjectName(QStringLiteral("ButtonRow"));
      QGridLayout* rowGrid = gridOf(row);
      for (int c = 0; c < form_->gridCols(); ++c) rowGrid->setColumnStretch(c, 1);
      auto* g = static_cast<QGridLayout*>(content_->layout());
      buttonRowTop_ = g->rowCount();
      for (ControlView* v : buttons) {
        int r = 0, c = 0, rs = 0, cs = 0;
        g->getItemPosition(g->indexOf(v->widget()), &r, &c, &rs, &cs);
        buttonRowTop_ = std::min(buttonRowTop_, r);
      }
      buttonRow_ = row;
      for (ControlView* v : buttons) {
        g->removeWidget(v->widget());
        v->widget()->setParent(row);
        place(*v);
      }
      column->addWidget(row);
    }
    scroller->setWidget(content_);
    if (sub) {
      sub->setWidget(pane);
    } else {
      box->addWidget(pane);
    }
    pane->show();
    scroller_ = scroller;
    pane_ = pane;
  } else {
    QWidget* pane = pane_;
    QScrollArea* scroller = scroller_;
    if (sub) {
      sub->setWidget(nullptr);
    } else {
      box->removeWidget(pane);
    }
    returnButtons();
    scroller->takeWidget();
    scroller_ = nullptr;
    pane_ = nullptr;
    content_->setAutoFillBackground(contentFill_);
    if (sub) {
      sub->setWidget(content_);
    } else {
      box->addWidget(content_);
    }
    content_->show();
    pane->hide();
    pane->deleteLater();
  }
  if (host_->layout()) host_->layout()->activate();
  syncForm(Prop::Caption);  // a sub-window takes its title from the widget it holds
}

void FormView::keepInside() {
  QWidget* win = host_;
  if (!win || win->isMinimized() || win->isFullScreen()) return;
  const QRect area = container();
  if (area.isEmpty()) return;
  ++placing_;
  const QMargins frame = frameMargins();
  const QSize room = area.size().shrunkBy(frame);
  // A layout that needs more room than the container has cannot shrink into it: the client area
  // goes in a scroll area, so that the person scrolls to the rest. It comes out again when the
  // container grows enough.
  const QSize needed = layoutMinimum();
  const bool tooTall = needed.height() > room.height();
  const bool tooLarge = needed.width() > room.width() || tooTall;
  if (!form_->isMDIForm() && (tooLarge != !scroller_.isNull() || (tooTall && !buttonRow_ && !bottomButtons().empty()))) {
    QSize size = win->size();
    setScrolled(tooLarge, tooTall);
    if (scroller_) {
      // The scroll bar across one side takes room from the other, which then grows by as much.
      const int bar = scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
      if (size.width() > room.width() && size.height() < room.height()) size.rheight() += bar;
      if (size.height() > room.height() && size.width() < room.width()) size.rwidth() += bar;
    }
    win->resize(size.expandedTo(win->minimumSize()));
  }
  if (win->isMaximized()) {
    --placing_;
    // A window of its own that nobody maximised (a desktop without a window manager) is given
    // the whole work area itself, and the runtime hears of its size as of a person's.
    if (win->isWindow() && !win->frameGeometry().contains(area)) win->setGeometry(area.marginsRemoved(frame));
    return;
  }
  // Larger than its container: as large as the container.
  if (win->width() > room.width() || win->height() > room.height()) win->resize(win->size().boundedTo(room));
  // Then moved the least distance that brings the frame wholly inside.
  const QSize outer = win->size().grownBy(frame);
  const QPoint at = win->pos();  // a window's position is its frame's
  const int x = std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width()));
  const int y = std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height()));
  if (QPoint(x, y) != at) win->move(x, y);
  --placing_;
}

void FormView::show(bool modal) {
  if (!attached_) return;
  makeHost(modal);
  if (!host_) return;
  const bool first = !shownOnce_;
  if (first) {
    host_->ensurePolished();
    if (host_->layout()) host_->layout()->activate();
  }
  applyGeometry(first);
  host_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  switch (form_->WindowState()) {
    case forms::vbMaximized: host_->showMaximized(); break;
    case forms::vbMinimized: host_->showMinimized(); break;
    default: host_->show(); break;
  }
  shownOnce_ = true;
  // The MDI area places a sub-window it is given without a place as it shows, and a window
  // manager tells a window's frame once it is on the screen: the window is kept inside then.
  keepInside();
  QTimer::singleShot(0, this, [this] {
    if (attached_ && host_ && host_->isVisible()) keepInside();
  });
  syncFocus();
}

void FormView::hide() {
  if (host_) host_->hide();
}

void FormView::activate() {
  if (!attached_ || !host_ || !host_->isVisible()) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(host_)) {
    // The main window that holds it is the active window too: after a modal window or a box
    // closes, no window of the program may be active any more, and the keys would go nowhere.
    if (QWidget* main = sub->window(); main && main != sub && main->isVisible()) shell_->requestActivation(main);
    if (sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub) sub->mdiArea()->setActiveSubWindow(sub);
  } else {
    shell_->requestActivation(host_);
  }
  syncFocus();
}

void FormView::syncFocus() {
  if (!attached_ || !form_->isLoaded() || forms::endCalled()) return;
  // Only the window the person works in takes Qt's focus: focus put into another sub-window
  // would make it the active one behind the runtime's back. The others' focus shows when they
  // are activated.
  if (forms::Form* active = forms::activeForm(); active && active != form_ && active->isLoaded()) return;
  QWidget* target = content_;
  if (Control* a = form_->ActiveControl()) {
    if (ControlView* v = viewOf(a)) target = v->focusWidget();
  } else if (menuBar_ && menuBar_->bar()->isVisible() && menuBar_->bar()->isEnabled()) {
    // A window with no control to take the focus (the main window with no sub-window open)
    // leaves it on its menu bar, the one thing in it a person can use.
    target = menuBar_->bar();
  }
  if (!target) return;
  // While the person works with the keys a window shows where its focus is from the moment it
  // takes it, as it would after a key of his in it.
  if (shell_->keysInUse()) showFocus(target->window(), target);
  if (QApplication::focusWidget() == target || !target->isEnabled()) return;
  Shell::FocusMove moving(*shell_);
  target->setFocus(Qt::OtherFocusReason);
  // In a window that scrolls, the control the focus goes to comes into view.
  if (scroller_ && content_->isAncestorOf(target)) scroller_->ensureWidgetVisible(target);
}

void FormView::closeRequested() {
  if (!attached_) return;
  Form& f = *form_;
  shell_->act([&] { forms::user::closeBox(f); });
}

void FormView::activatedOnScreen() {
  if (!attached_ || !host_) return;
  // A window hidden since it was asked for is no person's choice: the shell brings Qt back.
  if (!host_->isVisible()) {
    shell_->answersRequest(host_);
    return;
  }
  if (!shell_->answersRequest(host_)) {
    activatedByPerson();
    return;
  }
  // The answer to one of the view's requests, maybe to an earlier one than the runtime's latest
  // choice: Qt goes back to the runtime's active window, which the person never left.
  if (forms::Form* active = forms::activeForm(); active && active != form_ && active->isLoaded()) {
    if (FormView* v = shell_->viewOf(*active)) v->activate();
  }
}

void FormView::activatedByPerson() {
  if (!attached_) return;
  if (mdiArea_) {
    // The main window comes to the front with the sub-window the person was working in.
    if (QMdiSubWindow* sub = mdiArea_->currentSubWindow(); sub && sub->isVisible()) {
      const Binding b = shell_->find(sub);
      if (b.view && b.view != this) {
        b.view->activatedByPerson();
        return;
      }
    }
  }
  if (forms::activeForm() == form_) return;
  Form& f = *form_;
  shell_->act([&] { forms::user::activate(f); });
}

void FormView::resizedByPerson(QSize size) {
  if (!attached_ || !shownOnce_ || !host_ || !host_->isVisible() || placing_ > 0) return;
  if (twips(size.width()) == form_->Width() && twips(size.height()) == form_->Height()) return;
  Form& f = *form_;
  shell_->act([&] { forms::user::resize(f, twips(size.width()), twips(size.height())); });
}

void FormView::windowStateChangedByPerson(int state) {
  if (!attached_ || !shownOnce_ || state == form_->WindowState()) return;
  Form& f = *form_;
  shell_->act([&] { forms::user::windowState(f, state); });
}

void FormView::syncForm(Prop what) {
  if (!attached_ || !form_->isLoaded()) return;
  Form& f = *form_;
  const bool all = what == Prop::All;
  QWidget* frame = host_ ? host_ : content_;
  if (all || what == Prop::Caption) {
    // The caption names the window for the desktop (its title, the window list, a screen
    // reader); a window without one is named by the program's.
    const QString caption = qs(f.Caption());
    const QString name = caption.isEmpty() ? qs(forms::kAppTitle) : caption;
    frame->setWindowTitle(name);
    frame->setAccessibleName(name);
    content_->setWindowTitle(name);
    if (pane_) pane_->setWindowTitle(name);
  }
  if (all || what == Prop::Enabled) content_->setEnabled(f.Enabled());
  if (all || what == Prop::Appearance) {
    QPalette p = content_->palette();
    const QColor back = colourOf(f.BackColor());
    const QPixmap picture(qs(f.Picture()));
    if (!picture.isNull()) {
      p.setBrush(QPalette::Window, QBrush(picture));
      content_->setAutoFillBackground(true);
      contentFill_ = true;
    } else if (back.isValid()) {
      p.setColor(QPalette::Window, back);
      content_->setAutoFillBackground(true);
      contentFill_ = true;
    }
    content_->setPalette(p);
  }
  if (all || what == Prop::State) {
    if (f.MousePointer() != forms::vbDefault) {
      content_->setCursor(f.MousePointer() == forms::vbHourglass ? Qt::WaitCursor : Qt::ArrowCursor);
    } else {
      content_->unsetCursor();
    }
  }
  if ((what == Prop::Layout) && host_ && shownOnce_ && host_->isVisible()) {
    applyGeometry(false);
    const bool maximized = host_->isMaximized();
    const bool minimized = host_->isMinimized();
    if (f.WindowState() == forms::vbMaximized && !maximized) host_->showMaximized();
    if (f.WindowState() == forms::vbMinimized && !minimized) host_->showMinimized();
    if (f.WindowState() == forms::vbNormal && (maximized || minimized)) host_->showNormal();
  }
  if (what == Prop::Focus) syncFocus();
  if (all) {
    for (auto& [c, v] : controls_) v->sync(Prop::All);
    if (menuBar_) menuBar_->rebuild();
  }
}

void FormView::formChanged(Form& /*form*/, Prop what) { syncForm(what); }

void FormView::controlChanged(Control& control, Prop what) {
  if (!attached_) return;
  if (control.kind() == Kind::Menu) {
    if (menuBar_) {
      if (what == Prop::All) {
        menuBar_->rebuild();
      } else {
        menuBar_->sync(static_cast<forms::Menu&>(control), what);
      }
    }
    return;
  }
  if (ControlView* v = viewOf(&control)) {
    v->sync(what);
    // A label names the controls in front of which it stands: they follow its caption and place.
    if (control.kind() == Kind::Label && (what == Prop::Caption || what == Prop::Layout)) {
      for (auto& [c, other] : controls_) {
        if (other.get() != v) other->syncName();
      }
    }
  } else if (std::find(form_->Controls().begin(), form_->Controls().end(), &control) != form_->Controls().end()) {
    create(control);  // an element of a control array loaded while the window runs
  }
}

void FormView::controlRemoved(Control& control) {
  if (control.kind() == Kind::Menu) {
    if (menuBar_) menuBar_->rebuild();
    return;
  }
  auto it = controls_.find(&control);
  if (it == controls_.end()) return;
  ControlView* v = it->second.release();
  controls_.erase(it);
  v->retire();
  if (QWidget* w = v->widget()) {
    w->hide();
    w->deleteLater();
  }
  v->deleteLater();
}

// ---- Events from the screen.

namespace {

bool isTyped(const QKeyEvent& e, int shift) {
  if (shift & (forms::vbCtrlMask | forms::vbAltMask)) return false;
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      return false;
    default:
      break;
  }
  const QString t = e.text();
  return !t.isEmpty() && t.at(0).isPrint();
}

// The letter or digit of Alt + that key (no Ctrl); 0 for any other stroke.
char accessLetterOf(const KeyStroke& k) {
  if (!(k.shift & forms::vbAltMask) || (k.shift & forms::vbCtrlMask)) return 0;
  const bool letter = k.keyCode >= forms::vbKeyA && k.keyCode <= forms::vbKeyZ;
  const bool digit = k.keyCode >= forms::vbKey0 && k.keyCode <= forms::vbKey9;
  return letter || digit ? static_cast<char>(k.keyCode) : 0;
}

}  // namespace

void FormView::showFocus(QWidget* window, QWidget* focus) {
  if (!window || window->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  window->setAttribute(Qt::WA_KeyboardFocusChange);
  if (focus) focus->update();
}

Form& FormView::keysForm(QWidget* receiver) const {
  // Keys typed while another window is being shown (its code still running, the screen not yet
  // done moving its focus) reach a widget of the window the person left. They belong to the
  // runtime's active window, which takes them in order once it shows; a menu bar keeps its own.
  forms::Form* active = forms::activeForm();
  if (!active || active == form_ || !active->isLoaded() || !active->isShown() || qobject_cast<QMenuBar*>(receiver))
    return *form_;
  FormView* v = shell_->viewOf(*active);
  return v && v->attached() && v->host() ? *active : *form_;
}

MenuBarView* FormView::menuBarOpening(Form& f, char letter) const {
  forms::Menu* head = forms::user::menuOfAccessKey(f, letter);
  FormView* v = head ? shell_->viewOf(head->Parent()) : nullptr;
  return v && v->menuBar_ && v->menuBar_->opensMenu(*head) ? v->menuBar_.get() : nullptr;
}

bool FormView::handleKey(ControlView* cv, QWidget* receiver, QKeyEvent* e) {
  // A key a widget ignored goes on to its parents: only its first delivery is a person's key.
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus != receiver && receiver->isAncestorOf(focus)) return false;
  Form& f = keysForm(receiver);
  if (&f != form_) cv = nullptr;  // the widget's own handling is not the other window's
  // The person works with the keys: from now on the window shows where the focus is, as the
  // desktop does once a key is used (the runtime moves Qt's focus by code, which Qt alone does
  // not take for a move of the keyboard's), and so do the windows that open while he does.
  shell_->keysInUse(true);
  showFocus(receiver->window(), focus);
  if (cv && cv->nativeKey(*e)) return false;
  const KeyStroke k = keyStrokeOf(*e);
  // Alt + a menu's letter opens the menu on the screen (the runtime would only run its Click).
  if (const char letter = accessLetterOf(k); letter != 0 && !forms::user::ownsAccessKey(f, letter)) {
    if (MenuBarView* bar = menuBarOpening(f, letter)) {
      bar->open(letter);
      return true;
    }
  }
  const QPointer<ControlView> control(cv);
  if (cv) cv->beforeRuntimeKey();
  if (k.keyCode == forms::vbKeyTab && !(k.shift & (forms::vbCtrlMask | forms::vbAltMask))) {
    shell_->act([&] { forms::user::key(f, forms::vbKeyTab, k.shift & forms::vbShiftMask); });
  } else if (isTyped(*e, k.shift)) {
    const std::string text = ss(e->text());
    shell_->act([&] { forms::user::typeKeys(f, text); });
  } else if (const char letter = accessLetterOf(k); letter != 0) {
    shell_->act([&] { forms::user::accessKey(f, letter); });
  } else if (k.keyCode != 0) {
    shell_->act([&] { forms::user::key(f, k.keyCode, k.shift); });
  } else {
    return false;
  }
  if (control && control->alive() && attached_ && form_->isLoaded()) {
    control->afterKey(*e);
    if (control && control->alive()) control->sync(Prop::All);
  }
  return true;
}

bool FormView::handle(ControlView* cv, QWidget* receiver, QEvent* e) {
  if (!attached_ || !form_->isLoaded()) return false;
  const QPointer<FormView> self(this);
  switch (e->type()) {
    case QEvent::KeyPress:
      return handleKey(cv, receiver, static_cast<QKeyEvent*>(e));
    case QEvent::ShortcutOverride: {
      // Alt + a letter of the window's own (a button, a box's label, a tab) is the window's key,
      // not the menu bar's: it comes as a key press, and the menu's letter acts only where the
      // window has none. A menu's letter comes as a key press too, in its order among the keys:
      // Qt's shortcut acts as its key comes, ahead of the keys the accessibility bridge still
      // holds for the assistive tools, and the held Alt of Alt and the letter would reach the
      // menu just opened and close it.
      auto* key = static_cast<QKeyEvent*>(e);
      const char letter = accessLetterOf(keyStrokeOf(*key));
      if (letter == 0) return false;
      Form& f = keysForm(receiver);
      if (!forms::user::ownsAccessKey(f, letter) && !menuBarOpening(f, letter)) return false;
      key->accept();
      return true;
    }
    case QEvent::InputMethod: {
      // Composed characters (accents, input methods) arrive whole: they are typed like keys.
      auto* im = static_cast<QInputMethodEvent*>(e);
      if (im->commitString().isEmpty()) return false;
      const std::string text = ss(im->commitString());
      Form& f = keysForm(receiver);
      shell_->act([&] { forms::user::typeKeys(f, text); });
      if (cv && self && cv->alive()) cv->sync(Prop::All);
      return true;
    }
    case QEvent::MouseButtonPress:
      shell_->keysInUse(false);
      return cv && cv->mousePress(receiver, static_cast<QMouseEvent*>(e));
    case QEvent::MouseButtonRelease:
      return cv && cv->mouseRelease(receiver, static_cast<QMouseEvent*>(e));
    case QEvent::MouseButtonDblClick:
      return cv && cv->mouseDoubleClick(receiver, static_cast<QMouseEvent*>(e));
    case QEvent::FocusIn: {
      if (shell_->movingFocus()) return false;
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
      // A click, an access key, or an assistive tool's "SetFocus" (Qt's OtherFocusReason, in the
      // window the person works in) is the person moving the focus there.
      const bool persona = reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
                           (reason == Qt::OtherFocusReason && forms::activeForm() == form_);
      if (cv && !cv->control().hasFocus() && cv->control().focusable() && persona) {
        Control& c = cv->control();
        shell_->act([&] { forms::user::focus(c); });
      }
      // Qt moved its focus by itself (a widget hid, a window came back): it follows the runtime.
      QTimer::singleShot(0, this, [this] { syncFocus(); });
      return false;
    }
    default:
      return false;
  }
}

}  // namespace qtview
