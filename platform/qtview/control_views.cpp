// One ControlView per control kind: the widget that shows it and the person's actions on it.
#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <type_traits>

#include "platform/forms/user.h"
#include "platform/qtview/form_view.h"
#include "platform/qtview/text.h"

namespace qtview {

using namespace forms;

namespace {

Qt::Alignment horizontalOf(int alignment) {
  switch (alignment) {
    case vbRightJustify: return Qt::AlignRight;
    case vbCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

int shiftOf(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m.testFlag(Qt::ShiftModifier)) s |= vbShiftMask;
  if (m.testFlag(Qt::ControlModifier)) s |= vbCtrlMask;
  if (m.testFlag(Qt::AltModifier)) s |= vbAltMask;
  return s;
}

bool isCtrl(const QKeyEvent& e, Qt::Key key) {
  return e.key() == key && (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

QPixmap pictureOf(const std::string& path) {
  if (path.empty()) return {};
  return QPixmap(qs(path));
}

// Moves of the caret and of the selection that the widget makes itself; the runtime then hears
// of the new selection.
bool selectionKey(const QKeyEvent& e, bool multiLine) {
  const auto m = e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      return m.testFlag(Qt::ShiftModifier) || m == Qt::ControlModifier;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return multiLine && !m.testFlag(Qt::AltModifier);
    default:
      return false;
  }
}

// A control without a clicked signal of its own: a person's click is raised on the mouse's
// release, his double click as its DblClick.
class ClickableView : public ControlView {
 public:
  using ControlView::ControlView;

 protected:
  bool clicksOnRelease() const override { return true; }
  bool hasDblClick() const override { return true; }
};

// The widget of a list or grid, which shows that it has the focus also with no current row (none
// chosen, or no rows at all), where Qt shows it on the current row alone: a focus frame round its
// rows, drawn as the window draws its focus frames (from a person's key on). Qt would make the
// first row current as the focus comes by the keys; the runtime's list has none then.
template <class W>
class FramedList : public W {
 public:
  std::function<bool()> noRow = [] { return false; };

 protected:
  void focusInEvent(QFocusEvent* e) override {
    if (!noRow()) {
      W::focusInEvent(e);
      return;
    }
    this->QAbstractScrollArea::focusInEvent(e);
    this->viewport()->update();
  }
  void paintEvent(QPaintEvent* e) override {
    W::paintEvent(e);
    if (!this->hasFocus() || !noRow()) return;
    QPainter painter(this->viewport());
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = this->viewport()->rect().adjusted(1, 1, -1, -1);
    frame.backgroundColor = this->palette().color(QPalette::Base);
    this->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }
};

// A control whose items are pressed in a viewport (list box, list view, grid, data list): a press
// on an item is the person's choice of it, a double click there his second click.
class ItemsView : public ControlView {
 public:
  using ControlView::ControlView;
  bool mousePress(QWidget* receiver, QMouseEvent* e) override {
    if (receiver != viewport() || e->button() != Qt::LeftButton) return ControlView::mousePress(receiver, e);
    if (!pressItem(*e)) return ControlView::mousePress(receiver, e) || true;
    return true;
  }
  bool mouseRelease(QWidget* receiver, QMouseEvent*) override { return receiver == viewport(); }
  bool mouseDoubleClick(QWidget* receiver, QMouseEvent* e) override {
    if (receiver != viewport() || e->button() != Qt::LeftButton) return false;
    Control& c = control();
    act([&] { user::secondClick(c); });
    return true;
  }

 protected:
  virtual QWidget* viewport() const = 0;
  // Acts on the person's press on an item; false when the press is on none.
  virtual bool pressItem(const QMouseEvent& e) = 0;
  // The person's choice of row `row` made some other way than by the mouse.
  virtual void chooseRow(int /*row*/) {}

  // Watches the rows the widget shows selected: a row selected other than by the view (an
  // assistive tool's action on the row) is the person's choice of it, as a press on it is.
  void watchRows(QAbstractItemView* v) {
    QObject::connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [this, v](const QItemSelection& selected, const QItemSelection&) {
                       if (updating() || selected.indexes().isEmpty()) return;
                       QTimer::singleShot(0, this, [this, v] {
                         // The row selected by then: the runtime may have moved meanwhile.
                         if (!alive() || v->selectionModel()->selectedIndexes().isEmpty()) return;
                         chooseRow(v->selectionModel()->selectedIndexes().first().row());
                         if (alive()) sync(Prop::All);
                       });
                     });
  }
};

// ---- Labels, images, shapes.

class LabelView final : public ClickableView {
 public:
  LabelView(FormView& v, Label& c) : ClickableView(v, c), label_(c), w_(new QLabel) { setWidget(w_); }

 protected:
  void syncKind(Prop what) override {
    if (what == Prop::All || what == Prop::Caption) w_->setText(withoutAccessMark(qs(label_.Caption())));
    if (what == Prop::All || what == Prop::Appearance) {
      w_->setAlignment(horizontalOf(label_.Alignment()) | (label_.WordWrap() ? Qt::AlignTop : Qt::AlignVCenter));
      w_->setWordWrap(label_.WordWrap());
      w_->setFrameStyle(label_.BorderStyle() ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
      if (label_.BackStyle() == 0) w_->setAutoFillBackground(false);
    }
  }

 private:
  Label& label_;
  QLabel* w_;
};

// The view of an image at its own size: it asks for the whole picture, and shows what room the
// window has for it with scroll bars when the screen cannot give it all (a report page).
class PictureScroller final : public QScrollArea {
 public:
  PictureScroller() {
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::NoRole);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  // The whole picture, with room for a scroll bar: a page taller than the screen scrolls up and
  // down without also needing a bar across.
  QSize sizeHint() const override {
    const QWidget* picture = widget();
    if (!picture) return QScrollArea::sizeHint();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return picture->sizeHint() + QSize(2 * frameWidth() + bar, 2 * frameWidth() + bar);
  }
  QSize minimumSizeHint() const override {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return sizeHint().boundedTo(QSize(4 * bar, 4 * bar));
  }
};

class ImageView final : public ClickableView {
 public:
  ImageView(FormView& v, Image& c) : ClickableView(v, c), image_(c), w_(new QLabel), scroller_(new PictureScroller) {
    scroller_->setWidget(w_);
    scroller_->setWidgetResizable(false);
    setWidget(scroller_);
  }
  // The scroll bars are not the picture: a click on them is no Click of the image.
  bool mouseRelease(QWidget* receiver, QMouseEvent* e) override {
    return onPicture(receiver) && ClickableView::mouseRelease(receiver, e);
  }
  bool mouseDoubleClick(QWidget* receiver, QMouseEvent* e) override {
    return onPicture(receiver) && ClickableView::mouseDoubleClick(receiver, e);
  }

 protected:
  void syncKind(Prop what) override {
    if (what != Prop::All && what != Prop::Appearance) return;
    // The picture inside the scroller is what assistive tools meet: it carries the image's name.
    if (const QString name = accessibleNameOf(image_); w_->accessibleName() != name) w_->setAccessibleName(name);
    w_->setPixmap(pictureOf(image_.Picture()));
    w_->setScaledContents(image_.Stretch());
    // A stretched picture takes the room it is given; one at its own size scrolls.
    scroller_->setWidgetResizable(image_.Stretch());
    if (!image_.Stretch()) w_->adjustSize();
    scroller_->updateGeometry();
  }

 private:
  bool onPicture(const QWidget* receiver) const { return receiver == w_ || receiver == scroller_->viewport(); }

  Image& image_;
  QLabel* w_;
  PictureScroller* scroller_;
};

class ShapeWidget final : public QWidget {
 public:
  explicit ShapeWidget(Shape& s) : shape_(s) { setMinimumSize(8, 8); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!shape_.Parent().isLoaded()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor border = colourOf(shape_.BorderColor());
    if (!border.isValid()) border = palette().color(QPalette::WindowText);
    const int width = std::max(1, shape_.BorderWidth());
    if (shape_.BorderStyle() == 0) {
      p.setPen(Qt::NoPen);
    } else {
      p.setPen(QPen(border, width, shape_.BorderStyle() == 2 ? Qt::DashLine : Qt::SolidLine));
    }
    const QColor fill = colourOf(shape_.FillColor());
    p.setBrush(shape_.FillStyle() == 0 && fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    QRect r = rect().adjusted(width, width, -width, -width);
    const int kind = shape_.ShapeKind();
    if (kind == 1 || kind == 3 || kind == 5) {  // square, circle, rounded square
      const int side = std::min(r.width(), r.height());
      r = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    switch (kind) {
      case 2:
      case 3: p.drawEllipse(r); break;
      case 4:
      case 5: p.drawRoundedRect(r, 8, 8); break;
      default: p.drawRect(r); break;
    }
  }

 private:
  Shape& shape_;
};

class ShapeView final : public ControlView {
 public:
  ShapeView(FormView& v, Shape& c) : ControlView(v, c), w_(new ShapeWidget(c)) { setWidget(w_); }

 protected:
  void syncKind(Prop) override { w_->update(); }

 private:
  ShapeWidget* w_;
};

// ---- Text boxes and the boxes of shaped values: the runtime edits, the widget shows.

std::string shownText(const TextBox& t) { return t.displayText(); }
std::string shownText(const MaskEdBox& t) { return t.Text(); }
std::string shownText(const NumberBox& t) { return t.Text(); }
std::string shownText(const DateBox& t) { return t.Text(); }
std::string shownText(const TimeBox& t) { return t.Text(); }
bool lockedOf(const TextBox& t) { return t.Locked(); }
bool lockedOf(const MaskEdBox& t) { return t.Locked(); }
bool lockedOf(const NumberBox& t) { return t.ReadOnly(); }
bool lockedOf(const DateBox& t) { return t.ReadOnly(); }
bool lockedOf(const TimeBox& t) { return t.ReadOnly(); }
int alignmentOf(const TextBox& t) { return t.Alignment(); }
int alignmentOf(const MaskEdBox&) { return vbLeftJustify; }
int alignmentOf(const NumberBox& t) { return t.Alignment(); }
int alignmentOf(const DateBox&) { return vbLeftJustify; }
int alignmentOf(const TimeBox&) { return vbLeftJustify; }
bool secret(const TextBox& t) { return !t.PasswordChar().empty(); }
template <class T>
bool secret(const T&) {
  return false;
}

// Positions in a text written with "\r\n" (the runtime's) and in the same text with "\n" (Qt's).
int toQtPosition(const QString& model, int pos) {
  int out = pos;
  for (int i = 0; i < pos && i + 1 < model.size(); ++i) {
    if (model[i] == u'\r' && model[i + 1] == u'\n') --out;
  }
  return std::max(0, out);
}
int toModelPosition(const QString& model, int pos) {
  int shown = 0;
  int i = 0;
  while (i < model.size() && shown < pos) {
    if (model[i] == u'\r' && i + 1 < model.size() && model[i + 1] == u'\n') ++i;
    ++i;
    ++shown;
  }
  return i;
}

// The person moved the caret or selected in the widget of an edit box: the box follows.
template <class T>
void selectInBox(Shell& shell, T& box, int start, int length) {
  if (start == box.SelStart() && length == box.SelLength()) return;
  shell.act([&] {
    box.SelStart(start);
    box.SelLength(length);
  });
}

// Text an assistive tool set in an edit box's widget (Qt's accessible edit actions set the
// widget's text, insert or delete in it, with no key): the person typed it. The part that differs
// from what the box holds is selected and typed over (an empty part is deleted with the Delete
// key), so that the box's own rules apply to it as to typing: Locked, MaxLength, the window's
// KeyPress and Change. A box the person could not reach (disabled, hidden, Validate keeps the
// focus elsewhere) takes nothing. `before` is the box's text as the widget shows it, `model` as
// the box holds it (a multi-line box's line ends are "\r\n" there).
template <class T>
void typedByTool(Shell& shell, T& box, const QString& model, const QString& before, const QString& after, bool multiLine) {
  if (before == after) return;
  const qsizetype most = std::min(before.size(), after.size());
  qsizetype head = 0;
  while (head < most && before[head] == after[head]) ++head;
  qsizetype tail = 0;
  while (tail < most - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  QString typed;
  for (const QChar ch : after.mid(head, after.size() - head - tail)) {
    if (ch.unicode() >= 32 || (multiLine && ch == u'\n')) typed += ch;  // Tab, Escape… are no text
  }
  const int start = toModelPosition(model, static_cast<int>(head));
  const int end = toModelPosition(model, static_cast<int>(before.size() - tail));
  shell.act([&] {
    if (!box.hasFocus() && !user::focus(box)) return;
    box.SelStart(start);
    box.SelLength(end - start);
    if (!typed.isEmpty()) {
      user::typeKeys(box.Parent(), ss(typed));
    } else if (end > start) {
      user::key(box.Parent(), vbKeyDelete);
    }
  });
}

// Whether the key opens a combo's list: F4, or Alt with an up or down arrow.
bool opensList(const QKeyEvent& e) {
  return (e.key() == Qt::Key_F4 && e.modifiers() == Qt::NoModifier) ||
         ((e.key() == Qt::Key_Down || e.key() == Qt::Key_Up) && e.modifiers() == Qt::AltModifier);
}

// Puts the texts in the combo's list unless it holds them already.
void showItems(QComboBox* w, const QStringList& items) {
  QStringList shown;
  for (int i = 0; i < w->count(); ++i) shown << w->itemText(i);
  if (shown != items) {
    w->clear();
    w->addItems(items);
  }
}

// A one-line box that asks for the room its text needs and a character more (up to sixty average
// characters), so that a box is laid out wide enough for the value it holds; where the window is
// short of room, it keeps the room of up to thirty characters of its text.
class FittedLine final : public QLineEdit {
 public:
  QSize sizeHint() const override {
    QSize hint = QLineEdit::sizeHint();
    hint.setWidth(std::max(hint.width(), std::min(needed(), 60 * fontMetrics().averageCharWidth())));
    return hint;
  }
  QSize minimumSizeHint() const override {
    QSize least = QLineEdit::minimumSizeHint();
    if (!displayText().isEmpty()) least.setWidth(std::max(least.width(), std::min(needed(), 30 * fontMetrics().averageCharWidth())));
    return least;
  }

 private:
  int needed() const {
    const QFontMetrics metrics = fontMetrics();
    const int frame = hasFrame() ? 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    const QMargins margins = textMargins() + contentsMargins();
    return metrics.horizontalAdvance(displayText()) + metrics.averageCharWidth() + frame + margins.left() +
           margins.right() + 2 * 2;
  }
};

template <class T>
class LineView final : public ClickableView {
 public:
  LineView(FormView& v, T& c, bool multiLine) : ClickableView(v, c), box_(c), multi_(multiLine) {
    if (multi_) {
      area_ = new QPlainTextEdit;
      area_->setContextMenuPolicy(Qt::NoContextMenu);
      area_->setAcceptDrops(false);
      area_->setTabChangesFocus(true);
      area_->setMinimumHeight(48);
      setWidget(area_);
      QObject::connect(area_, &QPlainTextEdit::cursorPositionChanged, this, [this] { selectedByPerson(); });
      QObject::connect(area_, &QPlainTextEdit::selectionChanged, this, [this] { selectedByPerson(); });
      QObject::connect(area_, &QPlainTextEdit::textChanged, this, [this] { editedByScreen(); });
    } else {
      line_ = new FittedLine;
      line_->setContextMenuPolicy(Qt::NoContextMenu);
      line_->setDragEnabled(false);
      line_->setAcceptDrops(false);
      setWidget(line_);
      QObject::connect(line_, &QLineEdit::cursorPositionChanged, this, [this] { selectedByPerson(); });
      QObject::connect(line_, &QLineEdit::selectionChanged, this, [this] { selectedByPerson(); });
      QObject::connect(line_, &QLineEdit::textChanged, this, [this] { editedByScreen(); });
    }
  }

  bool nativeKey(const QKeyEvent& e) const override { return selectionKey(e, multi_); }

  void afterKey(const QKeyEvent& e) override {
    T& c = box_;
    if (isCtrl(e, Qt::Key_C) || isCtrl(e, Qt::Key_X) || isCtrl(e, Qt::Key_Insert)) {
      if (!secret(c) && c.SelLength() > 0) QGuiApplication::clipboard()->setText(selectedText());
      if constexpr (std::is_same_v<T, TextBox>) {
        if (isCtrl(e, Qt::Key_X) && !secret(c) && !c.Locked() && c.SelLength() > 0) act([&] { c.SelText(""); });
      }
    } else if (isCtrl(e, Qt::Key_V)) {
      const std::string text = ss(QGuiApplication::clipboard()->text());
      if constexpr (std::is_same_v<T, TextBox> || std::is_same_v<T, MaskEdBox>) {
        act([&] { user::paste(c, text); });
      } else {
        act([&] { user::typeKeys(c.Parent(), text); });
      }
    } else if (isCtrl(e, Qt::Key_A)) {
      const int length = static_cast<int>(qs(shownText(c)).size());
      act([&] {
        c.SelStart(0);
        c.SelLength(length);
      });
    }
  }

 protected:
  void syncKind(Prop what) override {
    if (typing_) return;  // the widget shows the box once the tool's text is typed
    T& c = box_;
    const QString model = qs(shownText(c));
    if (multi_) {
      QString shown = model;
      shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      if (area_->toPlainText() != shown) area_->setPlainText(shown);
      area_->setReadOnly(lockedOf(c));
      QTextCursor cur = area_->textCursor();
      const int start = toQtPosition(model, c.SelStart());
      const int end = toQtPosition(model, c.SelStart() + c.SelLength());
      if (cur.anchor() != start || cur.position() != end) {
        cur.setPosition(start);
        cur.setPosition(end, QTextCursor::KeepAnchor);
        area_->setTextCursor(cur);
      }
      if constexpr (std::is_same_v<T, TextBox>) {
        const int bars = c.ScrollBars();
        area_->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        area_->setLineWrapMode(bars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
      }
      return;
    }
    if (line_->text() != model) {
      const QSize before(line_->sizeHint().width(), line_->minimumSizeHint().width());
      line_->setText(model);
      if (QSize(line_->sizeHint().width(), line_->minimumSizeHint().width()) != before) {
        line_->updateGeometry();  // its room follows its text
      }
    }
    if (what == Prop::All || what == Prop::Locked || what == Prop::Appearance) {
      line_->setReadOnly(lockedOf(c));
      line_->setAlignment(horizontalOf(alignmentOf(c)) | Qt::AlignVCenter);
    }
    const int start = std::min(c.SelStart(), static_cast<int>(model.size()));
    const int length = std::min(c.SelLength(), static_cast<int>(model.size()) - start);
    if (length > 0) {
      if (line_->selectionStart() != start || static_cast<int>(line_->selectedText().size()) != length) {
        line_->setSelection(start, length);
      }
    } else if (line_->hasSelectedText() || line_->cursorPosition() != start) {
      line_->setCursorPosition(start);
    }
  }

 private:
  QString selectedText() const {
    return multi_ ? area_->textCursor().selectedText().replace(QChar(0x2029), u'\n') : line_->selectedText();
  }

  // The person moved the caret or selected with the mouse or a selection key.
  void selectedByPerson() {
    if (updating() || !alive() || !control().Parent().isLoaded()) return;
    // The caret of a text a tool set is placed once the box has taken that text.
    if (pending_ || widgetText() != modelText()) return;
    int start = 0;
    int length = 0;
    if (multi_) {
      const QString model = qs(shownText(box_));
      const QTextCursor cur = area_->textCursor();
      start = toModelPosition(model, cur.selectionStart());
      length = toModelPosition(model, cur.selectionEnd()) - start;
    } else if (line_->hasSelectedText()) {
      start = line_->selectionStart();
      length = static_cast<int>(line_->selectedText().size());
    } else {
      start = line_->cursorPosition();
    }
    selectInBox(shell(), box_, start, length);
  }

  // The widget's text changed other than by the view: an assistive tool's edit (a person's keys
  // go to the runtime and never reach the widget). Once Qt is done, whatever the tool left is
  // typed into the box; the widget then shows what the box made of it.
  void editedByScreen() {
    if (updating() || !alive() || pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
      pending_ = false;
      if (!alive() || !control().Parent().isLoaded()) return;
      typing_ = true;
      typedByTool(shell(), box_, qs(shownText(box_)), modelText(), widgetText(), multi_);
      typing_ = false;
      if (alive()) sync(Prop::All);
    });
  }

  // The box's text as the widget shows it (a multi-line box's line ends as "\n"), and the
  // widget's own.
  QString modelText() const {
    QString model = qs(shownText(box_));
    if (multi_) model.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return model;
  }
  QString widgetText() const { return multi_ ? area_->toPlainText() : line_->text(); }

  T& box_;
  bool multi_;
  bool pending_ = false;  // a change of the widget's text waits to be typed
  // The tool's text is being typed: each key would set the widget's whole text again (a long
  // text's layout and its accessible events at every key), so the widget waits for the last.
  bool typing_ = false;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* area_ = nullptr;
};

// ---- Buttons.

// One of Qt's buttons that tells when its checked state is set other than by a click: Qt's
// Toggle action for assistive tools sets it that way, with no clicked signal.
template <class W>
class ToggledButton final : public W {
 public:
  std::function<void()> toggledOutside;

 protected:
  void checkStateSet() override {
    W::checkStateSet();
    if (toggledOutside) toggledOutside();
  }
};

// A check box or option whose caption is longer than sixty average characters wraps it to the
// width it is given, beside its mark, as a long caption wraps on the original's screens; a
// shorter one shows on one line. The widget keeps the caption as its text.
template <class W>
class WrappedCaption : public W {
 public:
  bool hasHeightForWidth() const override { return wraps(); }
  int heightForWidth(int width) const override {
    if (!wraps()) return W::heightForWidth(width);
    const int room = std::max(1, width - mark());
    const int lines = this->fontMetrics().boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, caption()).height();
    return std::max(W::sizeHint().height(), lines + W::sizeHint().height() - this->fontMetrics().height());
  }
  QSize sizeHint() const override {
    if (!wraps()) return W::sizeHint();
    const int width = mark() + wrapWidth();
    return {width, heightForWidth(width)};
  }
  QSize minimumSizeHint() const override { return wraps() ? sizeHint() : W::minimumSizeHint(); }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!wraps()) {
      W::paintEvent(e);
      return;
    }
    QPainter painter(this);
    QStyleOptionButton option;
    this->initStyleOption(&option);
    const QString text = option.text;
    option.text.clear();
    const bool check = std::is_base_of_v<QCheckBox, W>;
    this->style()->drawControl(check ? QStyle::CE_CheckBox : QStyle::CE_RadioButton, &option, &painter, this);
    const QRect place = QStyle::visualRect(this->layoutDirection(), this->rect(), this->rect().adjusted(mark(), 0, 0, 0));
    this->style()->drawItemText(&painter, place, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                this->palette(), this->isEnabled(), text, QPalette::WindowText);
  }
  // The whole control takes the click, its caption's lines too.
  bool hitButton(const QPoint& at) const override { return wraps() ? this->rect().contains(at) : W::hitButton(at); }

 private:
  QString caption() const { return withoutAccessMark(this->text()); }
  int wrapWidth() const { return 60 * this->fontMetrics().averageCharWidth(); }
  bool wraps() const { return this->fontMetrics().horizontalAdvance(caption()) > wrapWidth(); }
  // The room of the mark and the space before the caption.
  int mark() const { return W::sizeHint().width() - this->fontMetrics().horizontalAdvance(caption()); }
};

// A control shown by one of Qt's buttons (push, check, radio or tool button): the button's
// clicked signal is the person's click, and it shows the control's caption. An assistive tool's
// Press comes as a click; its Toggle runs the person's click too, and the button then shows what
// the click left (nothing changes where the runtime refused it).
template <class C, class W>
class ButtonLikeView : public ControlView {
 public:
  ButtonLikeView(FormView& v, C& c) : ControlView(v, c), model_(c), w_(new ToggledButton<W>) {
    setWidget(w_);
    QObject::connect(w_, &W::clicked, this, [this] {
      if (updating()) return;
      Control& clicked = control();
      act([&] { user::click(clicked); });
    });
    static_cast<ToggledButton<W>*>(w_)->toggledOutside = [this] {
      if (updating()) return;
      // Qt is inside its setChecked: the click runs once it is done.
      QTimer::singleShot(0, this, [this] {
        if (!alive()) return;
        Control& clicked = control();
        act([&] { user::click(clicked); });
      });
    };
  }

 protected:
  void syncCaption(Prop what) {
    if (what == Prop::All || what == Prop::Caption) w_->setText(qs(model_.Caption()));
  }

  C& model_;
  W* w_;
};

class ButtonView final : public ButtonLikeView<CommandButton, QPushButton> {
 public:
  ButtonView(FormView& v, CommandButton& c) : ButtonLikeView(v, c) { w_->setAutoDefault(false); }

 protected:
  void syncKind(Prop what) override {
    syncCaption(what);
    if (what == Prop::All || what == Prop::Appearance) {
      w_->setDefault(model_.isDefault());
      const QPixmap p = pictureOf(model_.Picture());
      w_->setIcon(p.isNull() ? QIcon() : QIcon(p));
    }
  }
};

class CheckView final : public ButtonLikeView<CheckBox, WrappedCaption<QCheckBox>> {
 public:
  using ButtonLikeView::ButtonLikeView;

 protected:
  void syncKind(Prop what) override {
    syncCaption(what);
    const int value = model_.Value();
    w_->setTristate(value == vbGrayed);
    w_->setCheckState(value == vbChecked ? Qt::Checked : value == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    w_->setLayoutDirection(model_.Alignment() == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
  }
};

class OptionView final : public ButtonLikeView<OptionButton, WrappedCaption<QRadioButton>> {
 public:
  OptionView(FormView& v, OptionButton& c) : ButtonLikeView(v, c) {
    // The runtime keeps the group: the button stands alone in a group of its own that is not
    // exclusive, so Qt clears no other option. It stays auto-exclusive, which makes it a radio
    // button to assistive tools, not a check box.
    auto* alone = new QButtonGroup(w_);
    alone->setExclusive(false);
    alone->addButton(w_);
  }

 protected:
  bool hasDblClick() const override { return true; }
  void syncKind(Prop what) override {
    syncCaption(what);
    w_->setChecked(model_.isSelected());
  }
};

class RibbonView final : public ButtonLikeView<Ribbon, QToolButton> {
 public:
  RibbonView(FormView& v, Ribbon& c) : ButtonLikeView(v, c) {
    w_->setFocusPolicy(Qt::TabFocus);  // a click presses it and leaves the focus where it was
    w_->setCheckable(true);
    w_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    w_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }

 protected:
  void syncKind(Prop what) override {
    syncCaption(what);
    if (what == Prop::All || what == Prop::Appearance) {
      const QPixmap p = pictureOf(model_.Picture());
      w_->setIcon(p.isNull() ? QIcon() : QIcon(p));
      w_->setToolButtonStyle(p.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    }
    w_->setChecked(model_.isDown());
  }
};

// ---- Containers.

void stretchColumns(QWidget* host, int cols) {
  auto* g = qobject_cast<QGridLayout*>(host->layout());
  if (!g) {
    g = new QGridLayout(host);
    g->setContentsMargins(8, 8, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
  }
  for (int c = 0; c < cols; ++c) g->setColumnStretch(c, 1);
}

// A frame, panel or picture box: its widget `w` holds the grid of the controls placed on it.
template <class C, class W>
class ContainerView : public ClickableView {
 public:
  ContainerView(FormView& v, C& c, W* w) : ClickableView(v, c), model_(c), w_(w) {
    setWidget(w_);
    stretchColumns(w_, c.gridCols());
  }
  QWidget* childHost(int) override { return w_; }

 protected:
  C& model_;
  W* w_;
};

class FrameView final : public ContainerView<Frame, QGroupBox> {
 public:
  FrameView(FormView& v, Frame& c) : ContainerView(v, c, new QGroupBox) {}

 protected:
  void syncKind(Prop what) override {
    if (what == Prop::All || what == Prop::Caption) w_->setTitle(qs(model_.Caption()));
    if (what == Prop::All || what == Prop::Appearance) w_->setFlat(model_.BorderStyle() == 0);
  }
};

// A 3-D panel: bevels, a caption drawn over its face and an optional flood bar.
class PanelWidget final : public QFrame {
 public:
  explicit PanelWidget(forms::Panel& p) : panel_(p) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    if (!panel_.Parent().isLoaded()) return;
    QPainter p(this);
    const QRect inner = contentsRect();
    const QPixmap picture = pictureOf(panel_.Picture());
    if (!picture.isNull()) p.drawPixmap(inner, picture);
    const int flood = std::clamp(panel_.FloodPercent(), 0, 100);
    if (flood > 0) {
      QRect bar = inner;
      bar.setWidth(inner.width() * flood / 100);
      p.fillRect(bar, palette().color(QPalette::Highlight));
    }
    const QString caption = withoutAccessMark(qs(panel_.Caption()));
    if (!caption.isEmpty()) {
      p.setPen(palette().color(QPalette::WindowText));
      p.drawText(inner.adjusted(4, 0, -4, 0), static_cast<int>(horizontalOf(panel_.Alignment()) | Qt::AlignVCenter), caption);
    }
  }
  QSize sizeHint() const override {
    const QSize base = QFrame::sizeHint();
    if (!panel_.Parent().isLoaded()) return base;
    const QSize text = fontMetrics().size(0, qs(panel_.Caption())) + QSize(16, 10);
    return base.expandedTo(text);
  }

 private:
  forms::Panel& panel_;
};

class PanelView final : public ContainerView<forms::Panel, PanelWidget> {
 public:
  PanelView(FormView& v, forms::Panel& c) : ContainerView(v, c, new PanelWidget(c)) {}

 protected:
  void syncKind(Prop) override {
    const int outer = model_.BevelOuter();
    w_->setFrameStyle(outer == 0 ? QFrame::NoFrame : QFrame::Panel | (outer == 1 ? QFrame::Sunken : QFrame::Raised));
    w_->setLineWidth(std::max(1, model_.BevelWidth()));
    w_->updateGeometry();
    w_->update();
  }
};

class PictureView final : public ContainerView<PictureBox, QFrame> {
 public:
  PictureView(FormView& v, PictureBox& c) : ContainerView(v, c, new QFrame) {}

 protected:
  void syncKind(Prop what) override {
    if (what != Prop::All && what != Prop::Appearance) return;
    w_->setFrameStyle(model_.BorderStyle() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    const QPixmap p = pictureOf(model_.Picture());
    if (!p.isNull()) {
      QPalette pal = w_->palette();
      pal.setBrush(QPalette::Window, QBrush(p));
      w_->setPalette(pal);
      w_->setAutoFillBackground(true);
    }
  }
};

// ---- Lists.

QStringList textsOf(const std::vector<ListEntry>& entries) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(entries.size()));
  for (const ListEntry& e : entries) out << qs(e.text);
  return out;
}

// A combo box whose list, when the person opens it, is first handed to the window's DropDown,
// which may fill it.
class DropDownCombo final : public QComboBox {
 public:
  std::function<void()> beforePopup;
  void showPopup() override {
    if (beforePopup) beforePopup();
    QComboBox::showPopup();
  }
};

class ComboView final : public ControlView {
 public:
  ComboView(FormView& v, ComboBox& c) : ControlView(v, c), combo_(c), w_(new DropDownCombo) {
    w_->beforePopup = [this] {
      if (updating()) return;
      ComboBox& b = combo_;
      act([&] { user::openList(b); });
    };
    w_->setEditable(c.editable());
    w_->setInsertPolicy(QComboBox::NoInsert);
    if (QLineEdit* e = w_->lineEdit()) {
      w_->setCompleter(nullptr);
      e->setContextMenuPolicy(Qt::NoContextMenu);
      QObject::connect(e, &QLineEdit::selectionChanged, this, [this] { selectedByPerson(); });
      QObject::connect(e, &QLineEdit::cursorPositionChanged, this, [this] { selectedByPerson(); });
      QObject::connect(e, &QLineEdit::textChanged, this, [this] { editedByScreen(); });
    }
    setWidget(w_);
    QObject::connect(w_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
      if (updating()) return;
      ComboBox& b = combo_;
      act([&] { user::choose(b, index); });
    });
  }
  bool nativeKey(const QKeyEvent& e) const override { return w_->isEditable() && selectionKey(e, false); }
  void afterKey(const QKeyEvent& e) override {
    ComboBox& c = combo_;
    if (opensList(e) && !c.Locked() && c.hasFocus()) {
      QTimer::singleShot(0, w_, [w = w_] { w->showPopup(); });
    } else if (isCtrl(e, Qt::Key_V) && c.editable()) {
      const std::string text = ss(QGuiApplication::clipboard()->text());
      act([&] { user::paste(c, text); });
    } else if (isCtrl(e, Qt::Key_C) && w_->lineEdit() && w_->lineEdit()->hasSelectedText()) {
      QGuiApplication::clipboard()->setText(w_->lineEdit()->selectedText());
    }
  }

 protected:
  void syncKind(Prop) override {
    if (typing_) return;  // the widget shows the box once the tool's text is typed
    ComboBox& c = combo_;
    showItems(w_, textsOf(c.entries()));
    if (w_->currentIndex() != c.chosen()) w_->setCurrentIndex(c.chosen());
    if (QLineEdit* e = w_->lineEdit()) {
      const QString text = qs(c.Text());
      if (e->text() != text) e->setText(text);
      e->setReadOnly(c.Locked());
      const int start = std::min(c.SelStart(), static_cast<int>(text.size()));
      const int length = std::min(c.SelLength(), static_cast<int>(text.size()) - start);
      if (length > 0) {
        e->setSelection(start, length);
      } else if (e->cursorPosition() != start || e->hasSelectedText()) {
        e->setCursorPosition(start);
      }
    }
  }

 private:
  void selectedByPerson() {
    if (updating() || !alive() || !control().Parent().isLoaded()) return;
    QLineEdit* e = w_->lineEdit();
    // The caret of a text a tool set is placed once the box has taken that text.
    if (pending_ || e->text() != qs(combo_.Text())) return;
    const int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    const int length = e->hasSelectedText() ? static_cast<int>(e->selectedText().size()) : 0;
    selectInBox(shell(), combo_, start, length);
  }

  // The edit box's text changed other than by the view (an assistive tool's edit; a choice in
  // the list comes as activated): it is typed into the combo box as a text box's is.
  void editedByScreen() {
    if (updating() || !alive() || pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
      pending_ = false;
      if (!alive() || !control().Parent().isLoaded() || !w_->lineEdit()) return;
      const QString model = qs(combo_.Text());
      typing_ = true;
      typedByTool(shell(), combo_, model, model, w_->lineEdit()->text(), false);
      typing_ = false;
      if (alive()) sync(Prop::All);
    });
  }

  ComboBox& combo_;
  DropDownCombo* w_;
  bool pending_ = false;  // a change of the edit box's text waits to be typed
  bool typing_ = false;   // the tool's text is being typed: the widget waits for the last key
};

// A list as tall as its items, between three and eight rows.
class FittedList final : public FramedList<QListWidget> {
 public:
  QSize sizeHint() const override {
    const int rows = std::clamp(count(), 3, 8);
    const int row = count() > 0 ? std::max(sizeHintForRow(0), 1) : fontMetrics().height() + 4;
    return {QListWidget::sizeHint().width(), rows * row + 2 * frameWidth() + 2};
  }
  QSize minimumSizeHint() const override { return {40, std::min(sizeHint().height(), 3 * (fontMetrics().height() + 4))}; }
};

class ListBoxView final : public ItemsView {
 public:
  ListBoxView(FormView& v, ListBox& c) : ItemsView(v, c), list_(c), w_(new FittedList) {
    w_->setSelectionMode(c.MultiSelect() != vbMultiSelectNone ? QAbstractItemView::MultiSelection
                                                              : QAbstractItemView::SingleSelection);
    w_->setUniformItemSizes(true);
    w_->noRow = [this] { return list_.chosen() < 0; };
    setWidget(w_);
    watchRows(w_);
  }

 protected:
  QWidget* viewport() const override { return w_->viewport(); }
  bool pressItem(const QMouseEvent& e) override {
    const int row = w_->indexAt(e.position().toPoint()).row();
    if (row < 0) return false;
    ListBox& l = list_;
    const int shift = shiftOf(e.modifiers());
    act([&] { user::choose(l, row, shift); });
    return true;
  }
  void chooseRow(int row) override {
    ListBox& l = list_;
    act([&] { user::choose(l, row, 0); });
  }
  void syncKind(Prop) override {
    ListBox& l = list_;
    const auto& entries = l.entries();
    const bool checks = l.Style() == 1;
    bool same = w_->count() == static_cast<int>(entries.size());
    for (int i = 0; same && i < w_->count(); ++i) same = w_->item(i)->text() == qs(entries[static_cast<std::size_t>(i)].text);
    if (!same) {
      w_->clear();
      w_->addItems(textsOf(entries));
      w_->updateGeometry();
    }
    const bool multi = checks || l.MultiSelect() != vbMultiSelectNone;
    for (int i = 0; i < w_->count(); ++i) {
      QListWidgetItem* item = w_->item(i);
      const bool selected = multi ? entries[static_cast<std::size_t>(i)].selected : i == l.chosen();
      if (checks) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
        item->setSelected(i == l.chosen());
      } else {
        item->setSelected(selected);
      }
    }
    if (w_->currentRow() != l.chosen()) w_->setCurrentRow(l.chosen(), QItemSelectionModel::NoUpdate);
    if (l.chosen() >= 0) w_->scrollToItem(w_->item(l.chosen()));
  }

 private:
  ListBox& list_;
  FittedList* w_;
};

// ---- Shaped values.

QDateTime qtDateTime(const vb::Date& d) {
  return QDateTime(QDate(d.year(), d.month(), d.day()), QTime(d.hour(), d.minute(), d.second()));
}

vb::Date vbDate(const QDateTime& t) {
  auto d = vb::Date::fromParts(t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                               t.time().minute(), t.time().second());
  return d ? *d : vb::Date();
}

QString pickerFormat(const DTPicker& p) {
  switch (p.Format()) {
    case dtpLongDate: return QStringLiteral("dddd, d 'de' MMMM 'de' yyyy");
    case dtpTime: return QStringLiteral("hh:mm:ss AP");
    case dtpCustom: {
      QString f = qs(p.CustomFormat());
      f.replace(QStringLiteral("tt"), QStringLiteral("AP"));
      return f;
    }
    default: return QStringLiteral("dd/MM/yyyy");
  }
}

// The date edit, with the text it shows open to the picker's view: a date typed part by part is
// shown as typed while it is not yet a date (the 31st typed before its month).
class DateEdit final : public QDateTimeEdit {
 public:
  using QDateTimeEdit::lineEdit;
};

class PickerView final : public ControlView {
 public:
  PickerView(FormView& v, DTPicker& c) : ControlView(v, c), picker_(c), w_(new QWidget), edit_(new DateEdit) {
    auto* box = new QHBoxLayout(w_);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    check_ = new QCheckBox(w_);
    box->addWidget(check_);
    box->addWidget(edit_, 1);
    edit_->setLocale(QLocale(QLocale::Spanish, QLocale::Mexico));
    edit_->setCalendarPopup(true);
    edit_->setContextMenuPolicy(Qt::NoContextMenu);
    edit_->installEventFilter(this);
    setWidget(w_);
    QObject::connect(edit_, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& t) {
      if (updating()) return;
      DTPicker& p = picker_;
      const vb::Date d = p.Format() == dtpTime ? vbDate(t) : vbDate(t).dateOnly();
      act([&] { user::pickDate(p, vb::Variant(d)); });
    });
    QObject::connect(check_, &QCheckBox::clicked, this, [this](bool on) {
      if (updating()) return;
      DTPicker& p = picker_;
      const vb::Date d = vbDate(edit_->dateTime()).dateOnly();
      act([&] { user::pickDate(p, on ? vb::Variant(d) : vb::Variant(vb::Null)); });
    });
  }
  QWidget* focusWidget() const override { return edit_; }
  // A click into the date selects the part under it (day, month or year), as Tab selects the
  // first: the digits typed next replace it and go on to the next part once it is full.
  bool mouseRelease(QWidget* receiver, QMouseEvent* e) override {
    acabaTecleo();
    const bool taken = ControlView::mouseRelease(receiver, e);
    if (!taken && e->button() == Qt::LeftButton && edit_->isAncestorOf(receiver) && edit_->hasFocus()) {
      edit_->setSelectedSection(edit_->currentSection());
    }
    return taken;
  }
  // The sections of the date are typed in the widget; the arrows step the day in the runtime.
  bool nativeKey(const QKeyEvent& e) const override {
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (e.key()) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
      case Qt::Key_Up:
      case Qt::Key_Down:
        return false;
      default:
        return !(e.key() >= Qt::Key_F1 && e.key() <= Qt::Key_F12);
    }
  }
  // Tab, Enter, a button's letter...: the date typed is settled before the runtime moves on.
  void beforeRuntimeKey() override { acabaTecleo(); }

 protected:
  // Only what changed is set again: the edit starts its sections over on each of these, which
  // would throw away the sections a person is typing (each typed day or month is a change).
  void syncKind(Prop) override {
    DTPicker& p = picker_;
    if (const QString format = pickerFormat(p); edit_->displayFormat() != format) edit_->setDisplayFormat(format);
    if (const bool popup = p.Format() != dtpTime; edit_->calendarPopup() != popup) edit_->setCalendarPopup(popup);
    if (const QDateTime first = qtDateTime(p.MinDate()); edit_->minimumDateTime() != first) {
      edit_->setMinimumDateTime(first);
    }
    if (const QDateTime last = qtDateTime(p.MaxDate()); edit_->maximumDateTime() != last) {
      edit_->setMaximumDateTime(last);
    }
    check_->setVisible(p.CheckBox());
    const vb::Variant v = p.Value();
    check_->setChecked(!v.isNull());
    edit_->setEnabled(!v.isNull());
    if (!v.isNull()) {
      const QDateTime t = qtDateTime(v.toDate());
      if (edit_->dateTime() != t) edit_->setDateTime(t);
    }
  }

 private:
  // A short date is typed here, not in the edit: the edit fits each part to the others as it is
  // typed (the 31st typed into February becomes the 28th, and the digits after it land in the
  // wrong parts). The digits fill day, month and year in the order they show, each part passing
  // to the next once full; a separator ends a part typed short ("1/5/2026") and is passed over
  // after a full one ("01/05/2026" as "01052026"). As soon as the parts make a date within the
  // limits the picker takes it; until then the parts show as typed. A year typed with two digits
  // is read when the typing ends, as the program reads any year so typed (vb::yearOfTwoDigits: the
  // year ending in them nearest today, from 80 years back to 19 ahead). A typing that ends in no
  // date (a day the month has not, a date past the limits, a part left unfinished) is refused with
  // a beep, and the picker takes back the date it held before the typing began.
  struct Tecleo {
    bool activo = false;
    int parte = 0;       // 0 day, 1 month, 2 year
    bool nueva = false;  // the part is still the one shown: the next digit starts it over
    std::array<QString, 3> partes;
    QDate antes;  // the picker's date when the typing began
  };

  bool tecleaFecha() const {
    return picker_.Format() != dtpTime && pickerFormat(picker_) == QStringLiteral("dd/MM/yyyy") &&
           !picker_.Value().isNull();
  }

  static int ancho(int parte) { return parte == 2 ? 4 : 2; }

  // The date the parts make, when each is whole, the date exists and lies within the limits.
  std::optional<QDate> fechaTecleada() const {
    bool ok[3] = {};
    const int d = tecleo_.partes[0].toInt(&ok[0]);
    const int m = tecleo_.partes[1].toInt(&ok[1]);
    const int y = tecleo_.partes[2].toInt(&ok[2]);
    for (int i = 0; i < 3; ++i) {
      if (!ok[i] || tecleo_.partes[static_cast<std::size_t>(i)].size() != ancho(i)) return std::nullopt;
    }
    const QDate f(y, m, d);
    if (!f.isValid() || f < edit_->minimumDate() || f > edit_->maximumDate()) return std::nullopt;
    return f;
  }

  void muestraTecleo() {
    const auto& t = tecleo_.partes;
    muestra(t[0] + QLatin1Char('/') + t[1] + QLatin1Char('/') + t[2]);
  }

  // The parts typed so far, as the picker's date when they make one, else as typed.
  void aplicaTecleo() {
    if (const auto f = fechaTecleada()) {
      if (edit_->date() != *f) {
        edit_->setDate(*f);  // the picker takes it (dateTimeChanged)
      } else {
        edit_->setDate(*f);
        muestraDeNuevo();
      }
    } else {
      muestraTecleo();
    }
  }

  void muestraDeNuevo() { muestra(edit_->date().toString(QStringLiteral("dd/MM/yyyy"))); }

  // Shown only: the edit reads its text as a date whenever it changes, and a text half typed
  // would be read as another date.
  void muestra(const QString& texto) {
    const QSignalBlocker quieto(edit_->lineEdit());
    edit_->lineEdit()->setText(texto);
  }

  // The part being typed is full (or ended short by a separator): the next one takes the digits.
  void siguienteParte() {
    aplicaTecleo();
    if (tecleo_.parte == 2) {
      acabaTecleo();
      return;
    }
    ++tecleo_.parte;
    tecleo_.nueva = true;
  }

  // The typing ends: the date typed stands, else the picker takes back the one it held. Either is
  // a person's pick, which the picker takes only while it holds the focus: where the runtime has
  // moved the focus on by itself, the typing is let go and the picker shows what it holds.
  void acabaTecleo() {
    if (!tecleo_.activo) return;
    tecleo_.activo = false;
    if (QString& anio = tecleo_.partes[2]; anio.size() == 2) {
      anio = QString::number(vb::yearOfTwoDigits(anio.toInt()));
    }
    const std::optional<QDate> tecleada = fechaTecleada();
    if (!tecleada) forms::desktop().beep();
    const QDate fecha = tecleada.value_or(tecleo_.antes);
    if (edit_->date() != fecha && picker_.hasFocus()) edit_->setDate(fecha);  // dateTimeChanged
    muestraDeNuevo();
  }

  bool teclea(const QKeyEvent& k) {
    const QString texto = k.text();
    const QChar c = texto.isEmpty() ? QChar() : texto.at(0);
    if (k.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (c.isDigit()) {
      if (!tecleo_.activo) {
        const QDate f = edit_->date();
        tecleo_ = {true, std::clamp(edit_->currentSectionIndex(), 0, 2), true,
                   {f.toString(QStringLiteral("dd")), f.toString(QStringLiteral("MM")),
                    f.toString(QStringLiteral("yyyy"))},
                   f};
      }
      QString& parte = tecleo_.partes[static_cast<std::size_t>(tecleo_.parte)];
      if (tecleo_.nueva) {
        parte.clear();
        tecleo_.nueva = false;
      }
      parte += c;
      const bool llena = parte.size() == ancho(tecleo_.parte) ||
                         (parte.size() == 1 && ((tecleo_.parte == 0 && c > QLatin1Char('3')) ||
                                                (tecleo_.parte == 1 && c > QLatin1Char('1'))));
      if (llena) {
        if (parte.size() == 1) parte.prepend(QLatin1Char('0'));
        siguienteParte();
      } else {
        muestraTecleo();
      }
      return true;
    }
    if (!c.isNull() && (c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.') || c.isSpace())) {
      if (tecleo_.activo && !tecleo_.nueva && tecleo_.parte < 2) {
        QString& parte = tecleo_.partes[static_cast<std::size_t>(tecleo_.parte)];
        if (parte.size() == 1) parte.prepend(QLatin1Char('0'));
        siguienteParte();
      }
      return true;  // a separator is never a part of the date itself
    }
    if (k.key() == Qt::Key_Backspace && tecleo_.activo) {
      QString& parte = tecleo_.partes[static_cast<std::size_t>(tecleo_.parte)];
      if (!tecleo_.nueva && !parte.isEmpty()) parte.chop(1);
      muestraTecleo();
      return true;
    }
    acabaTecleo();
    return false;
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != edit_) return false;
    if (e->type() == QEvent::KeyPress && tecleaFecha()) return teclea(*static_cast<QKeyEvent*>(e));
    if (e->type() == QEvent::FocusOut) acabaTecleo();
    return false;
  }

  DTPicker& picker_;
  QWidget* w_;
  DateEdit* edit_;
  QCheckBox* check_ = nullptr;
  Tecleo tecleo_;
};

class UpDownView final : public ControlView {
 public:
  UpDownView(FormView& v, UpDown& c) : ControlView(v, c), updown_(c), w_(new QWidget) {
    auto* box = new QVBoxLayout(w_);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    for (bool up : {true, false}) {
      auto* b = new QToolButton(w_);
      b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
      b->setAutoRepeat(true);
      b->setFocusPolicy(Qt::NoFocus);
      b->setFixedSize(18, 11);
      box->addWidget(b);
      QObject::connect(b, &QToolButton::clicked, this, [this, up] {
        UpDown& u = updown_;
        act([&] { user::clickUpDown(u, up); });
      });
    }
    w_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWidget(w_);
  }

 protected:
  void syncKind(Prop) override {}

 private:
  UpDown& updown_;
  QWidget* w_;
};

// ---- Tab control.

class TabView final : public ControlView {
 public:
  TabView(FormView& v, SSTab& c) : ControlView(v, c), tab_(c), w_(new QTabWidget) {
    setWidget(w_);
    // A page shown other than by the view (an assistive tool's press on its tab) is the
    // person's choice of it; a refused choice shows the runtime's page again.
    QObject::connect(w_, &QTabWidget::currentChanged, this, [this](int) {
      if (updating()) return;
      QTimer::singleShot(0, this, [this] {
        if (!alive()) return;
        // The page shown by then: the runtime may have chosen another meanwhile.
        SSTab& t = tab_;
        const int index = w_->currentIndex();
        if (index >= 0 && index != t.currentTab()) {
          act([&] { user::selectTab(t, index); });
        } else {
          sync(Prop::Current);
        }
      });
    });
    grow();
  }
  QWidget* childHost(int page) override {
    if (page < 0) page = 0;
    while (static_cast<int>(pages_.size()) <= page) addPage();
    return pages_[static_cast<std::size_t>(page)];
  }
  bool mousePress(QWidget* receiver, QMouseEvent* e) override {
    if (receiver != w_->tabBar() || e->button() != Qt::LeftButton) return ControlView::mousePress(receiver, e);
    const int index = w_->tabBar()->tabAt(e->position().toPoint());
    if (index < 0) return true;
    SSTab& t = tab_;
    act([&] { user::selectTab(t, index); });
    return true;
  }
  bool mouseRelease(QWidget* receiver, QMouseEvent*) override { return receiver == w_->tabBar(); }

 protected:
  bool hasDblClick() const override { return true; }
  void syncKind(Prop) override {
    grow();
    SSTab& t = tab_;
    for (int i = 0; i < w_->count(); ++i) {
      const bool exists = i < t.tabCount();
      w_->setTabText(i, exists ? qs(t.TabCaption(i)) : QString());
      w_->setTabEnabled(i, exists && t.tabEnabledAt(i));
      w_->setTabVisible(i, exists && t.tabVisibleAt(i));
    }
    if (w_->currentIndex() != t.currentTab() && t.currentTab() < w_->count()) w_->setCurrentIndex(t.currentTab());
  }

 private:
  void addPage() {
    auto* page = new QWidget;
    page->setObjectName(w_->objectName() + QStringLiteral(".page%1").arg(pages_.size()));
    stretchColumns(page, tab_.gridCols());
    pages_.push_back(page);
    w_->addTab(page, QString());
  }
  void grow() {
    while (static_cast<int>(pages_.size()) < tab_.tabCount()) addPage();
  }

  SSTab& tab_;
  QTabWidget* w_;
  std::vector<QWidget*> pages_;
};

// ---- List view.

// A column of a list or grid is as wide as designed, and never narrower than its heading, so that
// the heading shows whole.
int headingWidth(const QHeaderView& header, const QString& heading, int designed) {
  const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  return std::max(designed, header.fontMetrics().horizontalAdvance(heading) + 2 * margin + 4);
}

class ListViewView final : public ItemsView {
 public:
  ListViewView(FormView& v, ListView& c) : ItemsView(v, c), lv_(c), w_(new FramedList<QTreeWidget>) {
    w_->noRow = [this] {
      const auto& items = lv_.items();
      return std::none_of(items.begin(), items.end(), [](const ListItem& it) { return it.Selected(); });
    };
    w_->setRootIsDecorated(false);
    w_->setUniformRowHeights(true);
    w_->setSelectionMode(QAbstractItemView::MultiSelection);
    w_->header()->setSectionsClickable(true);
    w_->header()->setSortIndicatorShown(false);
    setWidget(w_);
    QObject::connect(w_->header(), &QHeaderView::sectionClicked, this, [this](int section) {
      ListView& l = lv_;
      act([&] { user::clickColumnHeader(l, section + 1); });
    });
  }

 protected:
  QWidget* viewport() const override { return w_->viewport(); }
  bool pressItem(const QMouseEvent& e) override {
    const QPoint at = e.position().toPoint();
    QTreeWidgetItem* item = w_->itemAt(at);
    if (!item) return false;
    ListView& l = lv_;
    const int index = w_->indexOfTopLevelItem(item) + 1;
    const int shift = shiftOf(e.modifiers());
    const bool onCheck = l.Checkboxes() && at.x() < w_->visualItemRect(item).left() + 22;
    if (onCheck) {
      const bool checked = item->checkState(0) != Qt::Checked;
      act([&] { user::checkListItem(l, index, checked); });
    } else {
      act([&] { user::clickListItem(l, index, shift); });
    }
    return true;
  }
  void syncKind(Prop what) override {
    ListView& l = lv_;
    const int cols = std::max(1, static_cast<int>(l.headers().size()));
    if (what == Prop::All || what == Prop::Columns || what == Prop::Items || w_->columnCount() != cols) {
      QStringList captions;
      for (const ColumnHeader& h : l.headers()) captions << qs(h.Text());
      w_->setColumnCount(cols);
      w_->setHeaderLabels(captions);
      w_->setHeaderHidden(l.headers().empty());
      int i = 0;
      for (const ColumnHeader& h : l.headers()) {
        w_->setColumnWidth(i, headingWidth(*w_->header(), qs(h.Text()), std::max(20, px(h.Width()))));
        ++i;
      }
    }
    if (w_->topLevelItemCount() != static_cast<int>(l.items().size())) {
      w_->clear();
      for (std::size_t k = 0; k < l.items().size(); ++k) w_->addTopLevelItem(new QTreeWidgetItem);
    }
    int row = 0;
    for (const ListItem& it : l.items()) {
      QTreeWidgetItem* item = w_->topLevelItem(row++);
      for (int c = 0; c < cols; ++c) {
        item->setText(c, qs(it.column(c)));
        QFont f = item->font(c);
        f.setBold(it.Bold());
        item->setFont(c, f);
        const QColor fore = colourOf(it.ForeColor());
        if (fore.isValid()) item->setForeground(c, fore);
      }
      if (l.Checkboxes()) item->setCheckState(0, it.Checked() ? Qt::Checked : Qt::Unchecked);
      item->setSelected(it.Selected());
    }
  }

 private:
  ListView& lv_;
  FramedList<QTreeWidget>* w_;
};

// ---- Grid.

class GridModel final : public QAbstractTableModel {
 public:
  explicit GridModel(Grid& g) : grid_(g) {}

  void reload() {
    beginResetModel();
    columns_.clear();
    const auto& cols = grid_.columns();
    for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
      if (cols[static_cast<std::size_t>(i)].visible) columns_.push_back(i);
    }
    endResetModel();
  }
  int gridColumn(int viewColumn) const {
    return viewColumn >= 0 && viewColumn < static_cast<int>(columns_.size()) ? columns_[static_cast<std::size_t>(viewColumn)] : -1;
  }
  int viewColumn(int gridCol) const {
    auto it = std::find(columns_.begin(), columns_.end(), gridCol);
    return it == columns_.end() ? -1 : static_cast<int>(it - columns_.begin());
  }
  bool isCheckColumn(int viewCol) const {
    const int c = gridColumn(viewCol);
    return c >= 0 && grid_.columns()[static_cast<std::size_t>(c)].presentation == CellPresentation::CheckBox;
  }

  int rowCount(const QModelIndex& parent) const override {
    if (parent.isValid() || !grid_.Parent().isLoaded()) return 0;
    return grid_.rowCount() + (grid_.AllowAddNew() ? 1 : 0);
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || !grid_.Parent().isLoaded()) return {};
    const int col = gridColumn(index.column());
    if (col < 0) return {};
    const auto& design = grid_.columns()[static_cast<std::size_t>(col)];
    if (role == Qt::DisplayRole) {
      if (design.presentation == CellPresentation::CheckBox) return {};
      return qs(grid_.cellText(index.row(), col));
    }
    if (role == Qt::CheckStateRole && design.presentation == CellPresentation::CheckBox && index.row() < grid_.rowCount()) {
      return grid_.cellText(index.row(), col) == "-1" ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::TextAlignmentRole) return static_cast<int>(horizontalOf(design.alignment) | Qt::AlignVCenter);
    return {};
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole || !grid_.Parent().isLoaded()) return {};
    if (o == Qt::Horizontal) {
      const int col = gridColumn(section);
      return col < 0 ? QVariant() : QVariant(qs(grid_.columns()[static_cast<std::size_t>(col)].caption));
    }
    if (section == grid_.rowCount()) return QStringLiteral("*");
    return section == grid_.currentRow() ? QStringLiteral("\u25B6") : QString();
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

 private:
  Grid& grid_;
  std::vector<int> columns_;
};

class GridView final : public ItemsView {
 public:
  GridView(FormView& v, Grid& c)
      : ItemsView(v, c), grid_(c), w_(new FramedList<QTableView>), model_(new GridModel(c)) {
    w_->noRow = [this] { return grid_.currentRow() < 0 || grid_.currentRow() >= grid_.rowCount(); };
    model_->setParent(w_);
    w_->setModel(model_);
    w_->setSelectionMode(QAbstractItemView::SingleSelection);
    w_->setSelectionBehavior(QAbstractItemView::SelectItems);
    w_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w_->verticalHeader()->setDefaultSectionSize(w_->fontMetrics().height() + 6);
    w_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w_->horizontalHeader()->setSectionsClickable(true);
    setWidget(w_);
    QObject::connect(w_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
      Grid& g = grid_;
      const int col = model_->gridColumn(section);
      if (col >= 0) act([&] { user::gridHeadClick(g, col); });
    });
    QObject::connect(w_->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) {
      Grid& g = grid_;
      if (row >= g.rowCount() || !g.RecordSelectors()) return;
      act([&] {
        if (!user::focus(g) && !g.hasFocus()) return;
        g.SelBookmarksClear();
        g.SelBookmarksAdd(g.Array()->LowerBound(1) + row);
      });
    });
  }

 protected:
  QWidget* viewport() const override { return w_->viewport(); }
  bool pressItem(const QMouseEvent& e) override {
    const QModelIndex index = w_->indexAt(e.position().toPoint());
    if (!index.isValid()) return false;
    Grid& g = grid_;
    const int col = model_->gridColumn(index.column());
    const int row = index.row();
    if (model_->isCheckColumn(index.column())) {
      act([&] { user::gridToggleCell(g, row, col); });
    } else {
      act([&] { user::gridClickCell(g, row, col); });
    }
    return true;
  }
  void syncKind(Prop what) override {
    Grid& g = grid_;
    if (what == Prop::All || what == Prop::Columns || what == Prop::Items || what == Prop::Value ||
        what == Prop::Current || what == Prop::Text || what == Prop::Format) {
      model_->reload();
      const auto& cols = g.columns();
      for (int vc = 0; vc < model_->columnCount({}); ++vc) {
        const int col = model_->gridColumn(vc);
        const auto& design = cols[static_cast<std::size_t>(col)];
        w_->setColumnWidth(vc, headingWidth(*w_->horizontalHeader(), qs(design.caption), std::max(24, px(design.width))));
      }
    }
    w_->verticalHeader()->setVisible(g.RecordSelectors());
    const int vc = model_->viewColumn(g.currentCol());
    if (g.currentRow() >= 0 && vc >= 0) {
      const QModelIndex index = model_->index(g.currentRow(), vc);
      w_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
      w_->scrollTo(index);
    } else {
      w_->selectionModel()->clearSelection();
    }
  }

 private:
  Grid& grid_;
  FramedList<QTableView>* w_;
  GridModel* model_;
};

// ---- Bound lists.

// A list showing its list field alone is a QListWidget; one with ColumnHeaders shows its visible
// columns side by side in a QTreeWidget without branches.
class DataListView final : public ItemsView {
 public:
  DataListView(FormView& v, DataList& c) : ItemsView(v, c), list_(c) {
    const auto noRow = [this] { return list_.currentRow() < 0 || list_.currentRow() >= list_.rowCount(); };
    if (c.ColumnHeaders()) {
      table_ = new FramedList<QTreeWidget>;
      table_->noRow = noRow;
      table_->setRootIsDecorated(false);
      table_->setUniformRowHeights(true);
      table_->setSelectionMode(QAbstractItemView::SingleSelection);
      table_->setSelectionBehavior(QAbstractItemView::SelectRows);
      table_->header()->setSectionsClickable(false);
      setWidget(table_);
      watchRows(table_);
    } else {
      w_ = new FramedList<QListWidget>;
      w_->noRow = noRow;
      w_->setSelectionMode(QAbstractItemView::SingleSelection);
      setWidget(w_);
      watchRows(w_);
    }
  }

 protected:
  QWidget* viewport() const override { return table_ ? table_->viewport() : w_->viewport(); }
  bool pressItem(const QMouseEvent& e) override {
    const int row = rowAt(e.position().toPoint());
    if (row < 0) return false;
    DataList& l = list_;
    act([&] { user::choose(l, row); });
    return true;
  }
  void chooseRow(int row) override {
    DataList& l = list_;
    if (row != l.currentRow()) act([&] { user::choose(l, row); });
  }
  void syncKind(Prop) override {
    DataList& l = list_;
    if (table_) {
      syncTable(l);
      return;
    }
    QStringList items;
    for (int r = 0; r < l.rowCount(); ++r) items << qs(l.itemText(r));
    QStringList shown;
    for (int i = 0; i < w_->count(); ++i) shown << w_->item(i)->text();
    if (shown != items) {
      w_->clear();
      w_->addItems(items);
    }
    w_->setCurrentRow(l.currentRow());
  }

 private:
  int rowAt(const QPoint& p) const {
    if (table_) {
      const QModelIndex index = table_->indexAt(p);
      return index.isValid() ? index.row() : -1;
    }
    return w_->indexAt(p).row();
  }
  void syncTable(DataList& l) {
    const auto& columns = l.columns();
    std::vector<int> shown;
    QStringList captions;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
      if (!columns[static_cast<std::size_t>(c)].visible) continue;
      shown.push_back(c);
      captions << qs(columns[static_cast<std::size_t>(c)].caption);
    }
    if (table_->headerItem()->columnCount() != captions.size() || captionsOf() != captions) {
      table_->setColumnCount(static_cast<int>(captions.size()));
      table_->setHeaderLabels(captions);
      for (int i = 0; i < static_cast<int>(shown.size()); ++i)
        table_->setColumnWidth(
            i, headingWidth(*table_->header(), captions[i], std::max(24, px(columns[static_cast<std::size_t>(shown[static_cast<std::size_t>(i)])].width))));
    }
    std::vector<QStringList> rows;
    for (int r = 0; r < l.rowCount(); ++r) {
      QStringList cells;
      for (int c : shown) cells << qs(l.cellText(r, c));
      rows.push_back(cells);
    }
    bool same = table_->topLevelItemCount() == static_cast<int>(rows.size());
    for (int r = 0; same && r < static_cast<int>(rows.size()); ++r) {
      const QTreeWidgetItem* item = table_->topLevelItem(r);
      for (int i = 0; same && i < rows[static_cast<std::size_t>(r)].size(); ++i)
        same = item->text(i) == rows[static_cast<std::size_t>(r)][i];
    }
    if (!same) {
      table_->clear();
      QList<QTreeWidgetItem*> items;
      for (const QStringList& cells : rows) items << new QTreeWidgetItem(cells);
      table_->addTopLevelItems(items);
      for (int i = 0; i < static_cast<int>(shown.size()); ++i) table_->resizeColumnToContents(i);
    }
    const int current = l.currentRow();
    if (current >= 0 && current < table_->topLevelItemCount()) {
      table_->setCurrentItem(table_->topLevelItem(current));
    } else {
      table_->setCurrentItem(nullptr);
      table_->clearSelection();
    }
  }
  QStringList captionsOf() const {
    QStringList out;
    const QTreeWidgetItem* header = table_->headerItem();
    for (int i = 0; i < header->columnCount(); ++i) out << header->text(i);
    return out;
  }

  DataList& list_;
  FramedList<QListWidget>* w_ = nullptr;
  FramedList<QTreeWidget>* table_ = nullptr;
};

class DataComboView final : public ControlView {
 public:
  DataComboView(FormView& v, DataCombo& c) : ControlView(v, c), combo_(c), w_(new QComboBox) {
    w_->setEditable(c.Style() != 2);
    w_->setInsertPolicy(QComboBox::NoInsert);
    if (w_->lineEdit()) {
      w_->setCompleter(nullptr);
      w_->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    }
    setWidget(w_);
    QObject::connect(w_, qOverload<int>(&QComboBox::activated), this, [this](int row) {
      if (updating()) return;
      DataCombo& b = combo_;
      act([&] { user::choose(b, row); });
    });
  }
  void afterKey(const QKeyEvent& e) override {
    if (opensList(e) && combo_.hasFocus()) QTimer::singleShot(0, w_, [w = w_] { w->showPopup(); });
  }

 protected:
  void syncKind(Prop) override {
    DataCombo& c = combo_;
    QStringList items;
    for (int r = 0; r < c.rowCount(); ++r) items << qs(c.itemText(r));
    showItems(w_, items);
    if (w_->currentIndex() != c.currentRow()) w_->setCurrentIndex(c.currentRow());
    if (QLineEdit* e = w_->lineEdit()) {
      const QString text = qs(c.Text());
      if (e->text() != text) e->setText(text);
      e->setCursorPosition(static_cast<int>(text.size()));
    }
  }

 private:
  DataCombo& combo_;
  QComboBox* w_;
};

// ---- Toolbar.

class ToolbarView final : public ControlView {
 public:
  ToolbarView(FormView& v, Toolbar& c) : ControlView(v, c), toolbar_(c), w_(new QToolBar) {
    w_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    w_->setFloatable(false);
    w_->setMovable(false);
    setWidget(w_);
  }

 protected:
  void syncKind(Prop) override {
    w_->clear();
    int index = 0;
    for (const ToolbarButton& b : toolbar_.buttons()) {
      ++index;
      if (b.Style() == tbrSeparator) {
        w_->addSeparator()->setVisible(b.Visible());
        continue;
      }
      const QPixmap picture = pictureOf(b.Image());
      QAction* a = w_->addAction(b.Caption().empty() && picture.isNull() ? qs(b.Key()) : qs(b.Caption()));
      a->setObjectName(qs(b.Key()));
      if (!picture.isNull()) a->setIcon(QIcon(picture));
      a->setToolTip(qs(b.ToolTipText()));
      a->setEnabled(b.Enabled());
      a->setVisible(b.Visible());
      a->setCheckable(b.Style() == tbrCheck || b.Style() == tbrButtonGroup);
      a->setChecked(b.Value() == 1);
      QObject::connect(a, &QAction::triggered, this, [this, index] {
        Toolbar& t = toolbar_;
        QTimer::singleShot(0, this, [this, index, &t] {
          if (!alive() || !t.Parent().isLoaded() || index > t.ButtonsCount()) return;
          act([&] { user::clickToolbarButton(t, t.Buttons(index)); });
        });
      });
    }
  }

 private:
  Toolbar& toolbar_;
  QToolBar* w_;
};

}  // namespace

std::unique_ptr<ControlView> makeControlView(FormView& view, Control& c) {
  switch (c.kind()) {
    case Kind::Label: return std::make_unique<LabelView>(view, static_cast<Label&>(c));
    case Kind::TextBox: {
      auto& t = static_cast<TextBox&>(c);
      return std::make_unique<LineView<TextBox>>(view, t, t.MultiLine());
    }
    case Kind::CommandButton: return std::make_unique<ButtonView>(view, static_cast<CommandButton&>(c));
    case Kind::CheckBox: return std::make_unique<CheckView>(view, static_cast<CheckBox&>(c));
    case Kind::OptionButton: return std::make_unique<OptionView>(view, static_cast<OptionButton&>(c));
    case Kind::ComboBox: return std::make_unique<ComboView>(view, static_cast<ComboBox&>(c));
    case Kind::ListBox: return std::make_unique<ListBoxView>(view, static_cast<ListBox&>(c));
    case Kind::Frame: return std::make_unique<FrameView>(view, static_cast<Frame&>(c));
    case Kind::Panel: return std::make_unique<PanelView>(view, static_cast<Panel&>(c));
    case Kind::PictureBox: return std::make_unique<PictureView>(view, static_cast<PictureBox&>(c));
    case Kind::Ribbon: return std::make_unique<RibbonView>(view, static_cast<Ribbon&>(c));
    case Kind::Image: return std::make_unique<ImageView>(view, static_cast<Image&>(c));
    case Kind::Shape: return std::make_unique<ShapeView>(view, static_cast<Shape&>(c));
    case Kind::MaskEdBox: return std::make_unique<LineView<MaskEdBox>>(view, static_cast<MaskEdBox&>(c), false);
    case Kind::DTPicker: return std::make_unique<PickerView>(view, static_cast<DTPicker&>(c));
    case Kind::NumberBox: return std::make_unique<LineView<NumberBox>>(view, static_cast<NumberBox&>(c), false);
    case Kind::DateBox: return std::make_unique<LineView<DateBox>>(view, static_cast<DateBox&>(c), false);
    case Kind::TimeBox: return std::make_unique<LineView<TimeBox>>(view, static_cast<TimeBox&>(c), false);
    case Kind::SSTab: return std::make_unique<TabView>(view, static_cast<SSTab&>(c));
    case Kind::ListView: return std::make_unique<ListViewView>(view, static_cast<ListView&>(c));
    case Kind::Grid: return std::make_unique<GridView>(view, static_cast<Grid&>(c));
    case Kind::DataList: return std::make_unique<DataListView>(view, static_cast<DataList&>(c));
    case Kind::DataCombo: return std::make_unique<DataComboView>(view, static_cast<DataCombo&>(c));
    case Kind::UpDown: return std::make_unique<UpDownView>(view, static_cast<UpDown&>(c));
    case Kind::Toolbar: return std::make_unique<ToolbarView>(view, static_cast<Toolbar&>(c));
    case Kind::Timer:
    case Kind::Menu: return nullptr;
  }
  return nullptr;
}

}  // namespace qtview
