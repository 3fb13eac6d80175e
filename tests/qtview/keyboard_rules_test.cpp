// The keyboard's reach at the screen, with real key events: the arrows through a group of options
// (radio buttons to assistive tools), the ribbon buttons in the Tab order, Enter and the keypad's
// Enter on a list, F4 and Alt+Down on the box behind a clickable label, Escape out of a window
// with no button, Ctrl+Tab and Ctrl+Page Down through the pages of a tab control (in a window of
// its own and in a sub-window of the main window, whose area would take Ctrl+Tab for itself), the
// focus shown in the windows that open while the person works with the keys.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QAbstractItemView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "tests/qtview/screen.h"
#include "tests/support/menu_principal.h"

using namespace forms;

namespace {

class frm_mesa : public Form {
 public:
  Panel SSPanel1{this, "SSPanel1"};
  Ribbon rib_guardar{SSPanel1, "rib_guardar", "&Guardar"};
  Ribbon rib_imprimir{SSPanel1, "rib_imprimir", "Imprimir"};
  TextBox txt_nota{this, "txt_nota"};
  Frame fra_lista{this, "fra_lista", "Mostrar"};
  OptionButton opt_pendientes{fra_lista, "opt_pendientes", "Pendientes"};
  OptionButton opt_autorizados{fra_lista, "opt_autorizados", "Autorizados"};
  Label lbl_precio{this, "lbl_precio", "Precio de Venta"};
  NumberBox num_precio{this, "num_precio"};
  DataList TDBList1{this, "TDBList1"};
  std::shared_ptr<XArray> planes = std::make_shared<XArray>();
  std::vector<std::string> log;

  frm_mesa() : Form("frm_mesa") {
    Caption("Mesa");
    grid(5, 2);
    SSPanel1.grid(1, 2).place(0, 0, 1, 2);
    rib_guardar.place(0, 0);
    rib_imprimir.place(0, 1);
    txt_nota.place(1, 0, 1, 2);
    fra_lista.grid(1, 2).place(2, 0, 1, 2);
    opt_pendientes.Value(true).place(0, 0);
    opt_autorizados.place(0, 1);
    lbl_precio.place(3, 0);
    num_precio.place(3, 1);
    TDBList1.place(4, 0, 1, 2);
    planes->ReDim(0, 1, 0, 0);
    (*planes)(0, 0) = vb::Variant("101");
    (*planes)(1, 0) = vb::Variant("102");
    TDBList1.Array(planes);
    for (Ribbon* r : {&rib_guardar, &rib_imprimir}) {
      r->Click = [this, r](int value) {
        if (value == 0) return;
        log.push_back(r->Name());
        r->Value(false);
      };
    }
    opt_autorizados.Click = [this] { log.push_back("Autorizados"); };
    opt_pendientes.Click = [this] { log.push_back("Pendientes"); };
    lbl_precio.Click = [this] { log.push_back("lista de precios"); };
    TDBList1.DblClick = [this] { log.push_back("abre " + TDBList1.Text()); };
  }
};

class KeyboardRules : public zen::testing::Screen {
 protected:
  frm_mesa& abre() {
    auto& w = instance<frm_mesa>();
    run([&] { w.Show(); });
    EXPECT_TRUE(waitFor([&] { return enfocado(w.rib_guardar); }));
    return w;
  }
  void tecla(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
    zen::testing::processPendingEvents();
  }
  // The widget with Qt's focus shows the control with the runtime's.
  bool enfocado(const Control& c) {
    QWidget* foco = QApplication::focusWidget();
    QWidget* propio = widgetOf(c);
    return c.hasFocus() && foco && propio && (foco == propio || propio->isAncestorOf(foco));
  }
};

TEST_F(KeyboardRules, TheArrowsChooseInAGroupOfRadioButtons) {
  auto& w = abre();
  for (OptionButton* o : {&w.opt_pendientes, &w.opt_autorizados}) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widgetOf(*o));
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::RadioButton) << o->Name();
  }
  tecla(Qt::Key_Tab);
  tecla(Qt::Key_Tab);
  tecla(Qt::Key_Tab);
  ASSERT_TRUE(enfocado(w.opt_pendientes));
  tecla(Qt::Key_Down);
  EXPECT_TRUE(enfocado(w.opt_autorizados));
  EXPECT_TRUE(widgetOf<QRadioButton>(w.opt_autorizados)->isChecked());
  EXPECT_FALSE(widgetOf<QRadioButton>(w.opt_pendientes)->isChecked());
  tecla(Qt::Key_Left);
  EXPECT_TRUE(enfocado(w.opt_pendientes));
  EXPECT_TRUE(w.opt_pendientes.Value());
  EXPECT_EQ(w.log, (std::vector<std::string>{"Autorizados", "Pendientes"}));
}

TEST_F(KeyboardRules, RibbonButtonsAreTabStopsPressedBySpaceEnterOrTheirLetter) {
  auto& w = abre();
  tecla(Qt::Key_Space);
  tecla(Qt::Key_Tab);
  ASSERT_TRUE(enfocado(w.rib_imprimir));
  tecla(Qt::Key_Return);
  tecla(Qt::Key_Tab);
  ASSERT_TRUE(enfocado(w.txt_nota));
  tecla(Qt::Key_G, Qt::AltModifier);
  // A click presses the button and leaves the focus in the box.
  QTest::mouseClick(widgetOf(w.rib_imprimir), Qt::LeftButton);
  zen::testing::processPendingEvents();
  EXPECT_TRUE(enfocado(w.txt_nota));
  EXPECT_EQ(w.log, (std::vector<std::string>{"rib_guardar", "rib_imprimir", "rib_guardar", "rib_imprimir"}));
  tecla(Qt::Key_Backtab);
  EXPECT_TRUE(enfocado(w.rib_imprimir));
}

TEST_F(KeyboardRules, EnterOrTheKeypadsEnterOpensTheRowOfAList) {
  auto& w = abre();
  run([&] { w.TDBList1.SetFocus(); });
  ASSERT_TRUE(waitFor([&] { return enfocado(w.TDBList1); }));
  tecla(Qt::Key_Down);
  tecla(Qt::Key_Return);
  tecla(Qt::Key_Down);
  tecla(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(w.log, (std::vector<std::string>{"abre 101", "abre 102"}));
}

TEST_F(KeyboardRules, F4OrAltDownInTheBoxBehindAClickableLabelActsAsItsClick) {
  auto& w = abre();
  run([&] { w.num_precio.SetFocus(); });
  ASSERT_TRUE(waitFor([&] { return enfocado(w.num_precio); }));
  tecla(Qt::Key_F4);
  tecla(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(w.log, (std::vector<std::string>{"lista de precios", "lista de precios"}));
}

// Once the person uses the keys the window shows where the focus is: the option the arrow chose
// is drawn with its focus frame, and without it once Tab has moved on (chosen all the while).
TEST_F(KeyboardRules, AfterAKeyTheFocusedControlShowsItsFocus) {
  auto& w = abre();
  run([&] { w.opt_pendientes.SetFocus(); });
  ASSERT_TRUE(waitFor([&] { return enfocado(w.opt_pendientes); }));
  tecla(Qt::Key_Down);
  ASSERT_TRUE(enfocado(w.opt_autorizados));
  const QImage conFoco = widgetOf(w.opt_autorizados)->grab().toImage();
  tecla(Qt::Key_Tab);
  ASSERT_FALSE(enfocado(w.opt_autorizados));
  ASSERT_TRUE(w.opt_autorizados.Value());
  EXPECT_NE(conFoco, widgetOf(w.opt_autorizados)->grab().toImage()) << "no focus frame drawn";
}

class frm_plan : public Form {
 public:
  TextBox txt_folio{this, "txt_folio"};
  SSTab SSTab1{this, "SSTab1", {"Cliente", "Unidad", "Importes"}};
  TextBox txt_nombre{SSTab1.page(0), "txt_nombre"};
  TextBox txt_serie{SSTab1.page(1), "txt_serie"};
  NumberBox num_precio{SSTab1.page(2), "num_precio"};
  std::vector<std::string> log;
  frm_plan() : Form("frm_plan") {
    Caption("Plan");
    grid(2, 1);
    txt_folio.place(0, 0);
    SSTab1.grid(1, 1).place(1, 0);
    txt_nombre.place(0, 0);
    txt_serie.place(0, 0);
    num_precio.place(0, 0);
    SSTab1.Click = [this](int previous) { log.push_back(std::to_string(previous) + " > " + std::to_string(SSTab1.Tab())); };
  }
};

class frm_plan_hijo : public frm_plan {
 public:
  frm_plan_hijo() { MDIChild(true); }
};

class frm_otro_hijo : public Form {
 public:
  TextBox txt_nota{this, "txt_nota"};
  frm_otro_hijo() : Form("frm_otro_hijo") {
    Caption("Otro");
    MDIChild(true);
    txt_nota.place(0, 0);
  }
};

// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Page Down and Ctrl+Page Up from a box of a page, from the tab bar
// and from a box outside the tab control turn the runtime's pages, and the screen shows the page
// and the focus on its box; in the main window the sub-window stays the one the person works in.
class PageKeys : public KeyboardRules {
 protected:
  void recorre(frm_plan& w) {
    struct Case {
      const char* keys;
      Qt::Key key;
      Qt::KeyboardModifiers mods;
      int page;
    };
    const std::vector<Case> cases = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
        {"Ctrl+Page Down", Qt::Key_PageDown, Qt::ControlModifier, 2},
        {"Ctrl+Tab round the end", Qt::Key_Tab, Qt::ControlModifier, 0},
        {"Ctrl+Shift+Tab round the start", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {"Ctrl+Page Up", Qt::Key_PageUp, Qt::ControlModifier, 1},
    };
    run([&] { w.Show(); });
    ASSERT_TRUE(waitFor([&] { return enfocado(w.txt_folio); }));
    QWidget* ventana = widgetOf(w.txt_folio);
    while (ventana && !qobject_cast<QMdiSubWindow*>(ventana) && !ventana->isWindow()) ventana = ventana->parentWidget();
    Control* boxes[] = {&w.txt_nombre, &w.txt_serie, &w.num_precio};
    run([&] { w.txt_nombre.SetFocus(); });
    ASSERT_TRUE(waitFor([&] { return enfocado(w.txt_nombre); }));
    for (const auto& c : cases) {
      SCOPED_TRACE(c.keys);
      tecla(c.key, c.mods);
      EXPECT_EQ(w.SSTab1.Tab(), c.page);
      EXPECT_EQ(widgetOf<QTabWidget>(w.SSTab1)->currentIndex(), c.page);
      EXPECT_TRUE(waitFor([&] { return enfocado(*boxes[c.page]); }));
      if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana)) {
        EXPECT_EQ(sub->mdiArea()->activeSubWindow(), sub);
      }
    }
    // From the tab bar, as from the box before the tab control.
    run([&] { w.SSTab1.SetFocus(); });
    ASSERT_TRUE(waitFor([&] { return enfocado(w.SSTab1); }));
    tecla(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([&] { return enfocado(w.num_precio); }));
    run([&] { w.txt_folio.SetFocus(); });
    ASSERT_TRUE(waitFor([&] { return enfocado(w.txt_folio); }));
    tecla(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([&] { return enfocado(w.txt_nombre); }));
    EXPECT_EQ(w.log, (std::vector<std::string>{"0 > 1", "1 > 2", "2 > 0", "0 > 2", "2 > 1", "1 > 2", "2 > 0"}));
  }
};

TEST_F(PageKeys, CtrlTabAndCtrlPageDownTurnThePagesOfAWindowOfItsOwn) { recorre(instance<frm_plan>()); }

TEST_F(PageKeys, CtrlTabAndCtrlPageDownTurnThePagesOfASubWindowNotTheSubWindows) {
  run([&] {
    instance<zen::testing::frm_menu_principal>().Show();
    instance<frm_otro_hijo>().Show();
  });
  recorre(instance<frm_plan_hijo>());
}

// The windows a key opens: each puts its first focus where its code says, on a list with rows and
// none chosen, a grid with no rows, an option or the tab bar.
class frm_consulta : public Form {
 public:
  TextBox txt_plan{this, "txt_plan"};
  DataList TDBList1{this, "TDBList1"};
  Grid listPagos{this, "listPagos"};
  Frame fra_estado{this, "fra_estado", "Estado"};
  OptionButton opt_pendiente{fra_estado, "opt_pendiente", "Pendiente"};
  OptionButton opt_autorizado{fra_estado, "opt_autorizado", "Autorizado"};
  SSTab SSTab1{this, "SSTab1", {"Datos", "Importes"}};
  TextBox txt_nota{SSTab1.page(0), "txt_nota"};
  std::shared_ptr<XArray> planes = std::make_shared<XArray>();
  std::shared_ptr<XArray> pagos = std::make_shared<XArray>();
  Control* primero = nullptr;  // where its code puts the focus as it opens
  frm_consulta() : Form("frm_consulta") {
    Caption("Consulta");
    grid(5, 1);
    txt_plan.place(0, 0);
    TDBList1.place(1, 0);
    listPagos.place(2, 0);
    fra_estado.grid(1, 2).place(3, 0);
    opt_pendiente.Value(true).place(0, 0);
    opt_autorizado.place(0, 1);
    SSTab1.grid(1, 1).place(4, 0);
    txt_nota.place(0, 0);
    planes->ReDim(0, 1, 0, 0);
    (*planes)(0, 0) = vb::Variant("101");
    (*planes)(1, 0) = vb::Variant("102");
    TDBList1.Array(planes);
    pagos->ReDim(0, -1, 0, 0);
    listPagos.addColumn("Recibo");
    listPagos.Array(pagos);
  }
};

class frm_abre : public Form {
 public:
  CommandButton cmd_consulta{this, "cmd_consulta", "&Consulta"};
  frm_abre() : Form("frm_abre") {
    Caption("Trabajo");
    cmd_consulta.place(0, 0);
    cmd_consulta.Click = [] {
      auto& c = get<frm_consulta>();
      c.Show();
      if (c.primero) c.primero->SetFocus();
    };
  }
};

TEST_F(KeyboardRules, AWindowOpenedByAKeyShowsItsFocusFromTheStartAListWithNoRowIncluded) {
  struct Case {
    const char* why;
    Control* (*primero)(frm_consulta&);
    bool byKey;  // opened by Space on the button, else by a click
  };
  const std::vector<Case> cases = {
      {"a list with rows and none chosen", [](frm_consulta& c) -> Control* { return &c.TDBList1; }, true},
      {"a grid with no rows", [](frm_consulta& c) -> Control* { return &c.listPagos; }, true},
      {"an option", [](frm_consulta& c) -> Control* { return &c.opt_pendiente; }, true},
      {"the tab bar", [](frm_consulta& c) -> Control* { return &c.SSTab1; }, true},
      // A person who took the mouse sees the focus again from his next key.
      {"a grid with no rows, by a click", [](frm_consulta& c) -> Control* { return &c.listPagos; }, false},
  };
  auto& abre = instance<frm_abre>();
  run([&] { abre.Show(); });
  ASSERT_TRUE(waitFor([&] { return enfocado(abre.cmd_consulta); }));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    auto& w = instance<frm_consulta>();
    w.primero = c.primero(w);
    if (c.byKey) {
      tecla(Qt::Key_Space);
    } else {
      QTest::mouseClick(widgetOf(abre.cmd_consulta), Qt::LeftButton);
      zen::testing::processPendingEvents();
    }
    ASSERT_TRUE(waitFor([&] { return w.isShown() && enfocado(*w.primero); }));
    QWidget* foco = QApplication::focusWidget();
    const QImage conFoco = foco->grab().toImage();
    run([&] { w.txt_plan.SetFocus(); });
    ASSERT_TRUE(waitFor([&] { return enfocado(w.txt_plan); }));
    const QImage sinFoco = foco->grab().toImage();
    if (c.byKey) {
      EXPECT_NE(conFoco, sinFoco) << "no focus shown";
    } else {
      EXPECT_EQ(conFoco, sinFoco) << "a focus frame before any key";
    }
    // The list has no current row on the screen either: nothing stands for a row the runtime has
    // not got.
    EXPECT_EQ(w.TDBList1.currentRow(), -1);
    EXPECT_FALSE(widgetOf<QAbstractItemView>(w.TDBList1)->currentIndex().isValid());
    run([&] { w.Unload(); });
    ASSERT_TRUE(waitFor([&] { return enfocado(abre.cmd_consulta); }));
  }
}

// Tab into a grid with no rows, in a window the keys work in: its focus frame shows round the
// rows it has not got.
TEST_F(KeyboardRules, AGridWithNoRowsShowsThatItHasTheFocus) {
  auto& w = instance<frm_consulta>();
  run([&] { w.Show(); });
  ASSERT_TRUE(waitFor([&] { return enfocado(w.txt_plan); }));
  QWidget* grid = widgetOf(w.listPagos);
  const QImage antes = grid->grab().toImage();
  tecla(Qt::Key_Tab);
  tecla(Qt::Key_Tab);
  ASSERT_TRUE(enfocado(w.listPagos));
  EXPECT_NE(antes, grid->grab().toImage()) << "no focus shown";
}

// The main window with no sub-window open leaves its focus on its menu bar, not on its empty
// client area; a sub-window opened and closed hands it back there.
TEST_F(KeyboardRules, TheMainWindowWithNoSubWindowHasItsFocusOnItsMenuBar) {
  auto& main = instance<zen::testing::frm_menu_principal>();
  run([&] { main.Show(); });
  QMenuBar* bar = static_cast<QMainWindow*>(windowOf(main))->menuBar();
  EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == bar; }));
  auto& otro = instance<frm_otro_hijo>();
  run([&] { otro.Show(); });
  ASSERT_TRUE(waitFor([&] { return enfocado(otro.txt_nota); }));
  run([&] { otro.Unload(); });
  EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == bar; }));
  // Its keys still open its menus by their letters.
  tecla(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(main.opened, (std::vector<std::string>{"Reportes"}));
  for (QMenu* m : windowOf(main)->findChildren<QMenu*>()) m->hide();
}

TEST_F(KeyboardRules, EscapeClosesAWindowWithNoButton) {
  auto& w = abre();
  tecla(Qt::Key_Escape);
  EXPECT_FALSE(w.isLoaded());
}

}  // namespace
