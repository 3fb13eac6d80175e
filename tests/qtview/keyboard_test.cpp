// The keyboard alone at the screen: dates typed into a picker, a window's own Alt letters against
// the main menu's, a menu's letter opening it at the first press whatever the keys before it, Escape
// in a window opened over another, a box set back after a refusal.
#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/vb/strings.h"
#include "tests/qtview/screen.h"
#include "tests/support/menu_principal.h"
#include "tests/support/moved_clock.h"

using namespace forms;

namespace {

vb::Date dia(int y, int m, int d) { return *vb::Date::fromParts(y, m, d); }

class frm_fechas : public Form {
 public:
  TextBox txt_nota{this, "txt_nota"};
  DTPicker dtp_inicial{this, "dtp_inicial"};
  std::vector<std::string> changes;
  frm_fechas() : Form("frm_fechas") {
    Caption("Fechas");
    grid(2, 1);
    txt_nota.place(0, 0);
    dtp_inicial.place(1, 0);
    dtp_inicial.Change = [this] { changes.push_back(dtp_inicial.Text()); };
  }
};

class Keyboard : public zen::testing::Screen {
 protected:
  QDateTimeEdit* pickerOf(DTPicker& p) { return widgetOf(p)->findChild<QDateTimeEdit*>(); }
  // A click at the left end of the picker's text: its day.
  void clickDay(DTPicker& p) {
    QLineEdit* line = pickerOf(p)->findChild<QLineEdit*>();
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(4, line->height() / 2));
  }
};

TEST_F(Keyboard, DigitsTypedIntoAPickerFillDayMonthAndYearAsTheyShow) {
  struct Case {
    vb::Date shown;
    const char* typed;
    vb::Date read;
  };
  const std::vector<Case> cases = {
      {dia(2026, 12, 13), "01/01/2026", dia(2026, 1, 1)},
      {dia(2026, 12, 13), "25122025", dia(2025, 12, 25)},
      {dia(2026, 6, 3), "15", dia(2026, 6, 15)},
      {dia(2026, 6, 3), "28/02/2027", dia(2027, 2, 28)},
      // A day the month shown has not: the month typed after it makes the date.
      {dia(2026, 2, 10), "30/01/2026", dia(2026, 1, 30)},
      {dia(2026, 2, 15), "31032026", dia(2026, 3, 31)},
      {dia(2026, 4, 30), "31/05/2026", dia(2026, 5, 31)},
      // Parts typed short, ended by their separators.
      {dia(2026, 12, 13), "1/5/2026", dia(2026, 5, 1)},
  };
  auto& w = instance<frm_fechas>();
  run([&] { w.Show(); });
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == widgetOf(w.txt_nota); }));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    run([&] { w.dtp_inicial.Value(vb::Variant(c.shown)); });
    clickDay(w.dtp_inicial);
    ASSERT_TRUE(waitFor([&] { return w.dtp_inicial.hasFocus() && pickerOf(w.dtp_inicial)->hasFocus(); }));
    QTest::keyClicks(pickerOf(w.dtp_inicial), c.typed);
    EXPECT_EQ(w.dtp_inicial.Value().toDate(), c.read) << w.dtp_inicial.Text();
    EXPECT_EQ(pickerOf(w.dtp_inicial)->date(), QDate(c.read.year(), c.read.month(), c.read.day()));
    // The typed date is what the window reads once the person moves on.
    QTest::keyClick(pickerOf(w.dtp_inicial), Qt::Key_Tab);
    EXPECT_EQ(w.dtp_inicial.Value().toDate(), c.read);
  }
}

TEST_F(Keyboard, AYearTypedWithTwoDigitsIsTheOneNearestTodayWhenThePersonMovesOn) {
  struct Case {
    vb::Date today;
    const char* typed;
    vb::Date read;
  };
  // The year ending in the two digits from 80 years before this year to 19 after.
  const std::vector<Case> cases = {
      {dia(2026, 3, 15), "15/03/30", dia(2030, 3, 15)}, {dia(2026, 3, 15), "31/12/45", dia(2045, 12, 31)},
      {dia(2026, 3, 15), "01/01/46", dia(1946, 1, 1)},  {dia(2026, 3, 15), "29/02/00", dia(2000, 2, 29)},
      {dia(2026, 3, 15), "28/02/99", dia(1999, 2, 28)},
      {dia(2031, 1, 2), "15/03/50", dia(2050, 3, 15)},  {dia(2031, 1, 2), "15/03/51", dia(1951, 3, 15)},
      {dia(2095, 6, 30), "15/03/14", dia(2114, 3, 15)}, {dia(2095, 6, 30), "15/03/15", dia(2015, 3, 15)},
  };
  auto& w = instance<frm_fechas>();
  run([&] { w.Show(); });
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == widgetOf(w.txt_nota); }));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " on " + c.today.toString());
    const zen::testing::MovedClock clock(c.today);
    run([&] { w.dtp_inicial.Value(vb::Variant(dia(2026, 12, 13))); });
    clickDay(w.dtp_inicial);
    ASSERT_TRUE(waitFor([&] { return w.dtp_inicial.hasFocus() && pickerOf(w.dtp_inicial)->hasFocus(); }));
    w.changes.clear();
    QTest::keyClicks(pickerOf(w.dtp_inicial), c.typed);
    QTest::keyClick(pickerOf(w.dtp_inicial), Qt::Key_Tab);
    EXPECT_EQ(w.dtp_inicial.Value().toDate(), c.read) << w.dtp_inicial.Text();
    ASSERT_FALSE(w.changes.empty());
    EXPECT_EQ(w.changes.back(), vb::Format(vb::Variant(c.read), "dd/mm/yyyy"));
    // The date was the picker's before the Tab went on.
    EXPECT_TRUE(w.txt_nota.hasFocus());
    EXPECT_EQ(pickerOf(w.dtp_inicial)->date(), QDate(c.read.year(), c.read.month(), c.read.day()));
  }
}

TEST_F(Keyboard, ADateTypedThatThePickerRefusesPutsBackTheDateItHeldBefore) {
  auto& w = instance<frm_fechas>();
  run([&] {
    w.Show();
    w.dtp_inicial.MaxDate(dia(2026, 12, 31));
  });
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == widgetOf(w.txt_nota); }));
  struct Case {
    const char* why;
    vb::Date shown;
    const char* typed;
    std::vector<std::string> read;  // what the window reads on the way
  };
  const std::vector<Case> cases = {
      // The day typed is taken into the month shown; the month that cannot hold it ends the
      // typing in no date, made neither the 28th nor the month shown.
      {"no 31st in February", dia(2026, 3, 10), "31/02/2026", {"31/03/2026", "10/03/2026"}},
      {"no 29th in February of a year typed with two digits", dia(2026, 3, 10), "29/02/25",
       {"29/03/2026", "10/03/2026"}},
      {"past the last date", dia(2026, 2, 10), "10022027", {}},
      {"past the last date, the day and month taken", dia(2026, 6, 15), "20/02/2027",
       {"20/06/2026", "20/02/2026", "15/06/2026"}},
      {"a year typed with two digits past the last date", dia(2026, 6, 15), "20/02/27",
       {"20/06/2026", "20/02/2026", "15/06/2026"}},
      {"a year left unfinished", dia(2026, 12, 13), "15/03/202", {"15/12/2026", "15/03/2026", "13/12/2026"}},
      {"a month left unfinished", dia(2026, 12, 13), "05/1", {"05/12/2026", "13/12/2026"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    run([&] { w.dtp_inicial.Value(vb::Variant(c.shown)); });
    w.changes.clear();
    clickDay(w.dtp_inicial);
    ASSERT_TRUE(waitFor([&] { return w.dtp_inicial.hasFocus() && pickerOf(w.dtp_inicial)->hasFocus(); }));
    QTest::keyClicks(pickerOf(w.dtp_inicial), c.typed);
    QTest::keyClick(pickerOf(w.dtp_inicial), Qt::Key_Tab);
    EXPECT_EQ(w.changes, c.read);
    EXPECT_EQ(w.dtp_inicial.Value().toDate(), c.shown) << w.dtp_inicial.Text();
    EXPECT_EQ(pickerOf(w.dtp_inicial)->findChild<QLineEdit*>()->text(),
              QString::fromStdString(vb::Format(vb::Variant(c.shown), "dd/mm/yyyy")));
    EXPECT_TRUE(w.txt_nota.hasFocus());
  }
}

using zen::testing::frm_menu_principal;

class frm_precios : public Form {
 public:
  TextBox txt_clave{this, "txt_clave"};
  CommandButton cmd_agregar{this, "cmd_agregar", "&Agregar"};
  int added = 0;
  frm_precios() : Form("frm_precios") {
    Caption("Lista de Precios");
    MDIChild(true);
    grid(2, 1);
    txt_clave.place(0, 0);
    cmd_agregar.place(1, 0);
    cmd_agregar.Click = [this] { ++added; };
  }
};

TEST_F(Keyboard, AWindowsOwnAltLettersWinOverTheMainMenus) {
  auto& main = instance<frm_menu_principal>();
  auto& w = instance<frm_precios>();
  run([&] {
    main.Show();
    w.Show();
  });
  zen::testing::processPendingEvents();
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == widgetOf(w.txt_clave); }));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
  zen::testing::processPendingEvents();
  EXPECT_EQ(w.added, 1);
  EXPECT_TRUE(main.opened.empty());
  // A letter the window has not got opens the main menu's item.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
  zen::testing::processPendingEvents();
  EXPECT_EQ(main.opened, (std::vector<std::string>{"Reportes"}));
  EXPECT_EQ(w.added, 1);
  for (QMenu* m : windowOf(main)->findChildren<QMenu*>()) m->hide();
}

// The accessibility bridge's hold on the keys, as assistive tools (a screen reader, the walks'
// reading of the screen) make Qt's bridge keep them: each key pressed or released waits for the
// tools' answer and is then posted again to where it was going, while the shortcut a key makes
// has been taken as it came. Installed after the screen's own filter, it sees the keys first.
class HeldKeys : public QObject {
 public:
  HeldKeys() { qApp->installEventFilter(this); }
  ~HeldKeys() override { qApp->removeEventFilter(this); }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;
  // The tools answer: the keys held go on, in their order.
  void answer() {
    auto held = std::move(held_);
    held_.clear();
    for (auto& [to, e] : held) {
      if (to) QCoreApplication::postEvent(to, e.release());
    }
    zen::testing::processPendingEvents();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!e->spontaneous() || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    held_.emplace_back(watched, std::make_unique<QKeyEvent>(k->type(), k->key(), k->modifiers(), k->text(),
                                                            k->isAutoRepeat(), k->count()));
    return true;
  }

 private:
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> held_;
};

// A window inside the main one with no letters of its own.
class frm_nota : public Form {
 public:
  TextBox txt_nota{this, "txt_nota"};
  frm_nota() : Form("frm_nota") {
    Caption("Nota");
    MDIChild(true);
    txt_nota.place(0, 0);
  }
};

TEST_F(Keyboard, AMenusLetterOpensItAtTheFirstPressWhateverTheKeysBefore) {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  };
  const Key alt{Qt::Key_Alt, {}}, altA{Qt::Key_A, Qt::AltModifier}, escape{Qt::Key_Escape, {}},
      down{Qt::Key_Down, {}}, right{Qt::Key_Right, {}};
  struct Case {
    const char* before;
    bool window;  // a window shown inside the main one, where the keys go
    std::vector<Key> keys;
    std::vector<std::string> open;  // the menu open after each of them
  };
  const std::vector<Case> cases = {
      {"nothing", false, {}, {}},
      {"a menu left with Escape", false, {altA, escape}, {"mnu_autoriza", ""}},
      {"a menu left with Escape twice", false, {altA, escape, escape}, {"mnu_autoriza", "", ""}},
      {"a submenu left with Escape twice", false, {altA, right, escape, escape},
       {"mnu_autoriza", "mnu_lista", "mnu_autoriza", ""}},
      {"a submenu's item reached, then left with Escape twice", false, {altA, right, down, escape, escape},
       {"mnu_autoriza", "mnu_lista", "mnu_lista", "mnu_autoriza", ""}},
      {"Alt pressed and released alone", false, {alt}, {""}},
      {"nothing, in a window", true, {}, {}},
      {"a menu left with Escape, in a window", true, {altA, escape}, {"mnu_autoriza", ""}},
      {"a submenu left with Escape twice, in a window", true, {altA, right, escape, escape},
       {"mnu_autoriza", "mnu_lista", "mnu_autoriza", ""}},
      {"Alt pressed and released alone, in a window", true, {alt}, {""}},
  };
  for (const bool held : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.before) + (held ? ", the keys held by the accessibility bridge" : ""));
      auto& main = instance<frm_menu_principal>();
      run([&] {
        main.Show();
        if (c.window) instance<frm_nota>().Show();
      });
      zen::testing::processPendingEvents();
      ASSERT_TRUE(waitFor([&] {
        return QApplication::activeWindow() == windowOf(main) && QApplication::focusWidget() != nullptr &&
               (!c.window || QApplication::focusWidget() == widgetOf(instance<frm_nota>().txt_nota));
      }));
      auto bridge = held ? std::make_unique<HeldKeys>() : nullptr;
      // Each key goes where the display sends it: to the menu open, else to the active window.
      const auto press = [&](const Key& k) {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup->windowHandle() : windowOf(main)->windowHandle(), k.key, k.mods);
        if (bridge) bridge->answer();
        zen::testing::processPendingEvents();
        popup = QApplication::activePopupWidget();
        return popup && popup->isVisible() ? popup->objectName().toStdString() : std::string();
      };
      std::vector<std::string> open;
      for (const Key& k : c.keys) open.push_back(press(k));
      EXPECT_EQ(open, c.open);
      main.opened.clear();
      EXPECT_EQ(press({Qt::Key_R, Qt::AltModifier}), "mnu_reportes");
      EXPECT_EQ(main.opened, (std::vector<std::string>{"Reportes"}));
      press(escape);
      press(escape);
      bridge.reset();
      for (QMenu* m : windowOf(main)->findChildren<QMenu*>()) m->hide();
      TearDown();
      SetUp();
    }
  }
}

// A window that closes with Escape opened over one that closes with its Cancel button.
class frm_pase : public Form {
 public:
  TextBox txt_movs{this, "txt_movs"};
  frm_pase() : Form("frm_pase") {
    Caption("Pase");
    KeyPreview(true);
    txt_movs.place(0, 0);
  }
  void Form_KeyDown(int& keyCode, int) override {
    if (keyCode != vbKeyEscape) return;
    keyCode = 0;
    Unload();
  }
};

class frm_vista : public Form {
 public:
  CommandButton cmd_pase{this, "cmd_pase", "&Pase"};
  CommandButton cmd_salir{this, "cmd_salir", "&Salir"};
  frm_vista() : Form("frm_vista") {
    Caption("Vista");
    grid(1, 2);
    cmd_pase.place(0, 0);
    cmd_salir.Cancel(true).place(0, 1);
    cmd_pase.Click = [] { get<frm_pase>().Show(vbModal); };
    cmd_salir.Click = [this] { Unload(); };
  }
};

TEST_F(Keyboard, EscapeClosesOnlyTheWindowThatHasTheFocus) {
  auto& vista = instance<frm_vista>();
  auto& pase = instance<frm_pase>();
  bool vistaAfterEscape = false;
  whenReady([&] { return vista.isShown() && QApplication::focusWidget() == widgetOf(vista.cmd_pase); }, [&] {
    whenReady([&] { return pase.isShown() && QApplication::focusWidget() == widgetOf(pase.txt_movs); }, [&] {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      whenReady([&] { return !pase.isLoaded(); }, [&] {
        zen::testing::processPendingEvents();
        vistaAfterEscape = vista.isLoaded();
        if (vista.isLoaded()) run([&] { vista.Unload(); });
      });
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  });
  run([&] { vista.Show(vbModal); });
  EXPECT_FALSE(pase.isLoaded());
  EXPECT_TRUE(vistaAfterEscape) << "the Escape of the window on top closed the one under it too";
}

// A number refused by the window's default button, set back to 0 and given the focus again.
class frm_folio : public Form {
 public:
  NumberBox txt_folio{this, "txt_folio", "########"};
  CommandButton cmd_aceptar{this, "cmd_aceptar", "&Aceptar"};
  std::vector<double> accepted;
  frm_folio() : Form("frm_folio") {
    Caption("Folio");
    grid(2, 1);
    txt_folio.place(0, 0);
    cmd_aceptar.Default(true).place(1, 0);
    cmd_aceptar.Click = [this] {
      if (txt_folio.Value().toDouble() > 2000) {
        txt_folio.Value(vb::Variant(0));
        txt_folio.SetFocus();
        return;
      }
      accepted.push_back(txt_folio.Value().toDouble());
    };
  }
};

TEST_F(Keyboard, ANumberSetBackAfterARefusalShowsSelectedAndIsTypedOver) {
  auto& w = instance<frm_folio>();
  run([&] { w.Show(); });
  auto* box = widgetOf<QLineEdit>(w.txt_folio);
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == box; }));
  QTest::keyClicks(box, "2002");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(box->selectedText(), "0");
  QTest::keyClicks(box, "1006");
  EXPECT_EQ(box->text(), "1006");
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClicks(box, "1");
  EXPECT_EQ(box->text(), "11006");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_TRUE(w.accepted.empty());
  QTest::keyClicks(box, "7");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(w.accepted, (std::vector<double>{7}));
}

}  // namespace
