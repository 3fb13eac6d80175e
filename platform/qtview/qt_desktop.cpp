#include "platform/qtview/qt_desktop.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <sstream>

#include "platform/forms/internal.h"
#include "platform/forms/runtime.h"
#include "platform/qtview/form_view.h"
#include "platform/qtview/text.h"
#include "platform/vb/error.h"

// The icon's resource lives in this static library: nothing else would pull it into the program.
static void initIcon() { Q_INIT_RESOURCE(zentrolia); }

namespace qtview {

using forms::Form;

// ---- Spanish.

namespace {

// The words of the standard buttons as a Spanish desktop shows them. Message and input boxes say
// these, whatever Qt's own translation says ("Interrumpir" for Anular); they also stand in for
// Qt's translation where it is not installed.
class DesktopWords final : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override {
    if (qstrcmp(context, "QPlatformTheme") != 0 && qstrcmp(context, "QGnomeTheme") != 0) return {};
    static const struct {
      const char* source;
      const char* text;
    } kWords[] = {
        {"OK", "Aceptar"},      {"&OK", "Aceptar"},         {"Cancel", "Cancelar"}, {"&Cancel", "Cancelar"},
        {"&Yes", "&Sí"},        {"&No", "&No"},             {"Abort", "Anular"},    {"Retry", "Reintentar"},
        {"Ignore", "Omitir"},   {"Close", "Cerrar"},        {"&Close", "Cerrar"},
    };
    for (const auto& w : kWords) {
      if (qstrcmp(source, w.source) == 0) return QString::fromUtf8(w.text);
    }
    return {};
  }
};

// Qt's own Spanish (its dialogs, the edit menus of text fields) and, consulted before it, the
// desktop's words for the standard buttons. Once per application.
void speakSpanish() {
  static const char* const kInstalled = "zenSpanish";
  if (!qApp || qApp->property(kInstalled).toBool()) return;
  qApp->setProperty(kInstalled, true);
  auto* qt = new QTranslator(qApp);
  if (qt->load(QLocale(QLocale::Spanish, QLocale::Mexico), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
  QCoreApplication::installTranslator(new DesktopWords(qApp));  // the last installed is asked first
}

}  // namespace

// ---- Shell.

Shell::Shell() {
  speakSpanish();
  // The program's own icon on its windows, sub-windows, dialogs and boxes, instead of Qt's.
  initIcon();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/zentrolia/zentrolia.png")));
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] {
    act([] { forms::runDueTimers(); });
    timersChanged();
  });
  qApp->installEventFilter(this);
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { focusWindowChanged(); });
  // The program ends when its last window unloads, which the runtime knows, not Qt.
  QApplication::setQuitOnLastWindowClosed(false);
}

Shell::~Shell() {
  if (qApp) qApp->removeEventFilter(this);
  detachAll();
}

void Shell::detachAll() {
  auto views = views_;
  views_.clear();
  for (auto& [form, view] : views) {
    view->detach();
    delete view;
  }
  bindings_.clear();
}

bool Shell::act(const std::function<void()>& code) {
  if (ended_ || forms::endCalled()) return false;
  forms::detail::beginEvent();  // one action of a person, one timer tick: one event
  ++depth_;
  std::string unhandled;
  try {
    code();
  } catch (const forms::EndOfProcess&) {
    // End ran: endProcess has stopped the event loops; the frames below unwind as they resume.
  } catch (const vb::Error& e) {
    unhandled = "Error " + std::to_string(static_cast<int>(e.number())) + ": " + e.what();
  } catch (const std::exception& e) {
    unhandled = std::string("Error: ") + e.what();
  } catch (...) {
    unhandled = "Error";  // nothing may cross Qt's event loop
  }
  --depth_;
  if (!unhandled.empty() && !ended_) showUnhandled(unhandled);
  if (depth_ == 0) checkProgramEnd();
  return !ended_;
}

void Shell::showUnhandled(const std::string& text) {
  // The original runtime showed an error no handler caught and ended the program: going on
  // with a half-done operation could leave the data wrong.
  QMessageBox box(QMessageBox::Critical, qs(forms::kAppTitle), qs(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  runDialog(box);
  try {
    forms::End();
  } catch (const forms::EndOfProcess&) {
  }
  endProgram();
}

void Shell::checkProgramEnd() {
  if (!ended_ && forms::processEnded()) endProgram();
}

void Shell::endProgram() {
  if (ended_) return;
  ended_ = true;
  timer_.stop();
  quitLoops();
}

void Shell::quitLoops() {
  // Leaves every loop of the program, the nested ones of modal windows and boxes included; a loop
  // started from now on returns at once (runLoop).
  for (QEventLoop* loop : loops_) loop->exit(0);
}

void Shell::runLoop(QEventLoop& loop) {
  if (ended_) return;
  loops_.push_back(&loop);
  loop.exec(QEventLoop::DialogExec);
  loops_.erase(std::remove(loops_.begin(), loops_.end(), &loop), loops_.end());
}

int Shell::runDialog(QDialog& dialog) {
  if (ended_) return QDialog::Rejected;
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setAccessibleName(dialog.windowTitle());
  // The window the person was in has the keyboard again once the box goes.
  const QPointer<QWidget> before = QApplication::activeWindow();
  QEventLoop loop;
  QObject::connect(&dialog, &QDialog::finished, &loop, [&loop] { loop.quit(); });
  dialog.show();
  runLoop(loop);
  dialog.hide();
  // The keys go back to the runtime's active window, else to the window that had them before.
  if (!ended_) {
    FormView* active = forms::activeForm() ? viewOf(*forms::activeForm()) : nullptr;
    if (active && active->host() && active->host()->isVisible()) {
      active->activate();
    } else if (before && before != &dialog && before->isVisible()) {
      requestActivation(before);
    }
  }
  return dialog.result();
}

void Shell::requestActivation(QWidget* window) {
  if (!window || window->isActiveWindow()) return;
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
  if (std::find(requested_.begin(), requested_.end(), window) == requested_.end()) requested_.emplace_back(window);
  window->activateWindow();
}

void Shell::forgetGoneRequests() {
  const auto gone = std::remove(requested_.begin(), requested_.end(), nullptr);
  if (gone != requested_.end()) requestLost_ = true;
  requested_.erase(gone, requested_.end());
}

bool Shell::answersRequest(QWidget* window) {
  forgetGoneRequests();
  auto it = std::find(requested_.begin(), requested_.end(), window);
  if (it == requested_.end()) return false;
  requested_.erase(it);
  return true;
}

void Shell::focusWindowChanged() {
  // Qt tells the widgets of the change after this signal: the state is looked at once it is done.
  if (settling_ || ended_) return;
  settling_ = true;
  QTimer::singleShot(0, this, [this] {
    settling_ = false;
    if (ended_) return;
    forgetGoneRequests();
    QWindow* now = QGuiApplication::focusWindow();
    // A window nobody sees is never the person's choice; no window at all is his only when he
    // went to another program, not when the window Qt was to activate has gone meanwhile.
    const bool stale = now ? !now->isVisible() : requestLost_;
    requestLost_ = false;
    if (!stale) return;
    forms::Form* active = forms::activeForm();
    FormView* view = active ? viewOf(*active) : nullptr;
    if (view && view->host() && view->host()->isVisible()) view->activate();
  });
}

FormView* Shell::viewOf(const Form& f) const {
  auto it = views_.find(&f);
  return it == views_.end() ? nullptr : it->second;
}

FormView* Shell::mdiView() const {
  forms::MDIForm* mdi = forms::mdiParent();
  return mdi ? viewOf(*mdi) : nullptr;
}

void Shell::formLoaded(Form& f) {
  if (FormView* old = viewOf(f)) {
    old->detach();
    old->deleteLater();
  }
  views_[&f] = new FormView(*this, f);
}

void Shell::formUnloaded(Form& f) {
  auto it = views_.find(&f);
  if (it == views_.end()) return;
  FormView* view = it->second;
  views_.erase(it);
  if (auto loop = modalLoops_.find(&f); loop != modalLoops_.end()) loop->second->quit();
  view->detach();
  view->deleteLater();
}

void Shell::formShown(Form& f, bool modal) {
  if (FormView* v = viewOf(f)) v->show(modal);
}

void Shell::formHidden(Form& f) {
  if (auto loop = modalLoops_.find(&f); loop != modalLoops_.end()) loop->second->quit();
  if (FormView* v = viewOf(f)) v->hide();
}

void Shell::formActivated(Form& f) {
  if (FormView* v = viewOf(f)) v->activate();
}

void Shell::runModal(Form& f) {
  if (!ended_ && f.isLoaded() && f.isShown() && !modalLoops_.count(&f)) {
    QEventLoop loop;
    modalLoops_[&f] = &loop;
    runLoop(loop);
    modalLoops_.erase(&f);
  }
  // End inside the modal window: the code that showed it stops here too.
  if (ended_ || forms::endCalled()) throw forms::EndOfProcess{};
}

void Shell::bind(QObject* object, FormView* view, ControlView* control) { bindings_.insert(object, Binding{view, control}); }

void Shell::unbind(QObject* object) { bindings_.remove(object); }

Binding Shell::find(QObject* object) const {
  for (QObject* o = object; o; o = o->parent()) {
    auto it = bindings_.constFind(o);
    if (it != bindings_.constEnd()) return *it;
    if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) break;
  }
  return {};
}

void Shell::timersChanged() {
  if (ended_) return;
  const std::int64_t due = forms::nextTimerDue();
  if (due < 0) {
    timer_.stop();
    return;
  }
  const std::int64_t wait = std::max<std::int64_t>(0, due - forms::desktop().tickMs());
  timer_.start(static_cast<int>(std::min<std::int64_t>(wait, 24LL * 3600 * 1000)));
}

bool Shell::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
      break;
    default:
      return false;
  }
  if (!watched->isWidgetType() || ended_) return false;
  const Binding b = find(watched);
  if (!b.view || !b.view->attached()) return false;
  return b.view->handle(b.control, static_cast<QWidget*>(watched), event);
}

// ---- QtDesktop.

QtDesktop::QtDesktop() : shell_(std::make_unique<Shell>()) {}

QtDesktop::~QtDesktop() = default;

void QtDesktop::run(const std::function<void()>& code) { shell_->act(code); }

int QtDesktop::exec() {
  shell_->checkProgramEnd();
  if (shell_->ended()) return 0;
  QApplication::setQuitOnLastWindowClosed(false);
  QEventLoop loop;
  shell_->runLoop(loop);
  return 0;
}

bool QtDesktop::ended() const { return shell_->ended(); }

QWidget* QtDesktop::windowOf(const Form& form) const {
  FormView* v = shell_->viewOf(form);
  return v ? v->window() : nullptr;
}

QWidget* QtDesktop::widgetOf(const forms::Control& control) const {
  FormView* v = shell_->viewOf(control.Parent());
  ControlView* cv = v ? v->viewOf(&control) : nullptr;
  return cv ? cv->widget() : nullptr;
}

namespace {

// The buttons of a box style in the order the original showed them, with their answers.
struct BoxButton {
  QMessageBox::StandardButton button;
  int answer;
};
std::vector<BoxButton> buttonsOf(int style) {
  using forms::MsgBoxResult;
  switch (style & 7) {
    case forms::vbOKCancel: return {{QMessageBox::Ok, forms::vbOK}, {QMessageBox::Cancel, forms::vbCancel}};
    case forms::vbAbortRetryIgnore:
      return {{QMessageBox::Abort, forms::vbAbort}, {QMessageBox::Retry, forms::vbRetry}, {QMessageBox::Ignore, forms::vbIgnore}};
    case forms::vbYesNoCancel:
      return {{QMessageBox::Yes, forms::vbYes}, {QMessageBox::No, forms::vbNo}, {QMessageBox::Cancel, forms::vbCancel}};
    case forms::vbYesNo: return {{QMessageBox::Yes, forms::vbYes}, {QMessageBox::No, forms::vbNo}};
    case forms::vbRetryCancel: return {{QMessageBox::Retry, forms::vbRetry}, {QMessageBox::Cancel, forms::vbCancel}};
    default: return {{QMessageBox::Ok, forms::vbOK}};
  }
}

QMessageBox::Icon iconOf(int style) {
  switch (style & 0x70) {
    case forms::vbCritical: return QMessageBox::Critical;
    case forms::vbQuestion: return QMessageBox::Question;
    case forms::vbExclamation: return QMessageBox::Warning;
    case forms::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Line breaks of the original ("\r\n", "\r") as Qt writes them.
QString boxText(std::string_view text) {
  QString s = qs(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(u'\r', u'\n');
  return s;
}

}  // namespace

int QtDesktop::messageBox(std::string_view prompt, int style, std::string_view title) {
  const auto buttons = buttonsOf(style);
  QMessageBox box(iconOf(style), qs(title), boxText(prompt));
  box.setTextFormat(Qt::PlainText);
  box.setObjectName(QStringLiteral("MsgBox"));
  std::vector<QAbstractButton*> made;
  for (const BoxButton& b : buttons) made.push_back(box.addButton(b.button));
  const auto defaultIndex = static_cast<std::size_t>((style & 0x300) >> 8);
  box.setDefaultButton(static_cast<QPushButton*>(made[defaultIndex < made.size() ? defaultIndex : 0]));
  // Escape answers as the box's Cancel (or its only button); a Yes/No box has none.
  int escapeAnswer = 0;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].answer == forms::vbCancel || buttons.size() == 1) {
      box.setEscapeButton(made[i]);
      escapeAnswer = buttons[i].answer;
    }
  }
  shell_->runDialog(box);
  if (shell_->ended() || forms::endCalled()) throw forms::EndOfProcess{};
  QAbstractButton* clicked = box.clickedButton();
  for (std::size_t i = 0; i < made.size(); ++i) {
    if (made[i] == clicked) return buttons[i].answer;
  }
  return escapeAnswer ? escapeAnswer : buttons[defaultIndex < buttons.size() ? defaultIndex : 0].answer;
}

std::string QtDesktop::inputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
  QInputDialog dialog;
  dialog.setObjectName(QStringLiteral("InputBox"));
  dialog.setWindowTitle(qs(title));
  dialog.setLabelText(boxText(prompt));
  dialog.setTextValue(qs(defaultText));
  const int result = shell_->runDialog(dialog);
  if (shell_->ended() || forms::endCalled()) throw forms::EndOfProcess{};
  return result == QDialog::Accepted ? ss(dialog.textValue()) : std::string();
}

std::optional<std::string> QtDesktop::chooseFile(const forms::FileDialogRequest& pedido) {
  QFileDialog dialog;
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(qs(pedido.title));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Each filter as Qt reads one: its description, its patterns in parentheses separated by blanks
  // ("Archivos (*.txt;*.csv)" with "*.txt;*.csv" shows as "Archivos (*.txt *.csv)").
  QStringList filters;
  for (const auto& [description, patterns] : pedido.filters) {
    QString name = qs(description).trimmed();
    if (name.endsWith(u')')) {
      if (const qsizetype open = name.lastIndexOf(u'('); open >= 0) name = name.left(open).trimmed();
    }
    QString list = qs(patterns);
    list.replace(u';', u' ');
    list.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    filters << name + QStringLiteral(" (") + list.trimmed() + u')';
  }
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(std::clamp(pedido.filterIndex, 1, static_cast<int>(filters.size())) - 1));
  }
  dialog.setDirectory(pedido.initialFolder.empty() ? QDir::currentPath() : qs(pedido.initialFolder));
  if (!pedido.fileName.empty()) dialog.selectFile(qs(pedido.fileName));
  const int result = shell_->runDialog(dialog);
  if (shell_->ended() || forms::endCalled()) throw forms::EndOfProcess{};
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ss(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

void QtDesktop::formLoaded(Form& f) { shell_->formLoaded(f); }
void QtDesktop::formUnloaded(Form& f) { shell_->formUnloaded(f); }
void QtDesktop::formShown(Form& f, bool modal) { shell_->formShown(f, modal); }
void QtDesktop::formHidden(Form& f) { shell_->formHidden(f); }
void QtDesktop::formActivated(Form& f) { shell_->formActivated(f); }
void QtDesktop::runModal(Form& form) { shell_->runModal(form); }
void QtDesktop::endProcess() { shell_->endProgram(); }

void QtDesktop::setMousePointer(int pointer) {
  Qt::CursorShape shape = Qt::ArrowCursor;
  switch (pointer) {
    case forms::vbDefault:
      while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
      return;
    case forms::vbHourglass: shape = Qt::WaitCursor; break;
    case 13: shape = Qt::BusyCursor; break;  // arrow and hourglass
    case forms::vbIbeam: shape = Qt::IBeamCursor; break;
    case 2: shape = Qt::CrossCursor; break;
    case 12: shape = Qt::ForbiddenCursor; break;
    case 14: shape = Qt::WhatsThisCursor; break;
    case 99: shape = Qt::PointingHandCursor; break;
    default: break;
  }
  if (QGuiApplication::overrideCursor()) {
    QGuiApplication::changeOverrideCursor(QCursor(shape));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(shape));
  }
}

void QtDesktop::doEvents() {
  if (!shell_->ended()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtDesktop::waitForEvents(int maxMs) {
  if (shell_->ended()) return;
  // Pending events are delivered at once; with none, Qt sleeps until the next one comes, and the
  // single-shot timer makes sure one comes within maxMs.
  QTimer wake;
  wake.setSingleShot(true);
  wake.start(maxMs);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtDesktop::timersChanged() { shell_->timersChanged(); }

std::vector<forms::PrinterInfo> QtDesktop::printers() {
  std::vector<forms::PrinterInfo> out;
  for (const QPrinterInfo& p : QPrinterInfo::availablePrinters()) {
    // The print system names no port; the printer's location stands in for it.
    out.push_back(forms::PrinterInfo{ss(p.printerName()), ss(p.makeAndModel()), ss(p.location())});
  }
  return out;
}

std::string QtDesktop::clipboardText() { return ss(QGuiApplication::clipboard()->text()); }

void QtDesktop::setClipboardText(std::string_view text) { QGuiApplication::clipboard()->setText(qs(text)); }

bool QtDesktop::openDocument(std::string_view target, std::string_view /*verb*/) {
  const QString t = qs(target).trimmed();
  if (t.isEmpty()) return false;
  QUrl url;
  static const QStringList schemes = {QStringLiteral("http:"), QStringLiteral("https:"), QStringLiteral("mailto:"),
                                      QStringLiteral("ftp:"), QStringLiteral("file:")};
  const bool isUrl = std::any_of(schemes.begin(), schemes.end(),
                                 [&](const QString& s) { return t.startsWith(s, Qt::CaseInsensitive); });
  if (isUrl) {
    url = QUrl(t);
  } else {
    QString path = t;
    path.replace(u'\\', u'/');
    url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  }
  return QDesktopServices::openUrl(url);
}

forms::Area QtDesktop::workArea() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return Desktop::workArea();
  const QRect r = screen->availableGeometry();
  return forms::Area{twips(r.left()), twips(r.top()), twips(r.width()), twips(r.height())};
}

void QtDesktop::beep() { QApplication::beep(); }

// ---- Descriptions.

namespace {

QString textOf(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  return {};
}

QStringList itemsOf(QWidget* w, bool& isList) {
  QStringList items;
  isList = true;
  if (auto* l = qobject_cast<QListWidget*>(w)) {
    for (int i = 0; i < l->count(); ++i) items << l->item(i)->text();
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
  } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
    for (int i = 0; i < t->count(); ++i) items << t->tabText(i);
  } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i) items << tree->topLevelItem(i)->text(0);
  } else {
    isList = false;
  }
  return items;
}

}  // namespace

std::string describeWindow(QWidget* window) {
  if (!window) return {};
  std::ostringstream out;
  out << "window " << ss(window->objectName()) << " " << window->metaObject()->className() << " \""
      << ss(window->windowTitle()) << "\" " << window->width() << "x" << window->height() << "\n";
  const auto widgets = window->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (!w->property("zenControl").toBool()) continue;
    out << ss(w->objectName()) << " " << w->metaObject()->className() << " "
        << (w->isVisibleTo(window) ? "visible" : "hidden");
    const QString text = textOf(w);
    if (!text.isEmpty()) out << " text=\"" << ss(text) << "\"";
    bool isList = false;
    const QStringList items = itemsOf(w, isList);
    if (isList) {
      out << " items=" << items.size();
      if (!items.isEmpty()) out << ": " << ss(items.join(u'|'));
      if (auto* l = qobject_cast<QListWidget*>(w)) out << " current=" << l->currentRow();
    }
    out << "\n";
  }
  return out.str();
}

}  // namespace qtview
