// What assistive software does through a control's accessible actions (the desktop's
// accessibility bus calls them) is what a person's click does: the same events in the same order
// and the same state, for every kind of control that can be pressed; a disabled control's action
// does nothing.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/user.h"
#include "tests/qtview/screen.h"

using namespace forms;

namespace {

// A form with one control of each pressable kind; every handler appends a line to `log`, so a test
// can compare the exact sequence of events that two ways of pressing produce.
class frm_acciones : public Form {
 public:
  TextBox txt_clave{this, "txt_clave"};
  CommandButton cmd_buscar{this, "cmd_buscar", "&Buscar"};
  Ribbon rib_ventas{this, "rib_ventas", "MySales"};
  CheckBox chk_usada{this, "chk_usada", "Usada"};
  OptionButton opt_nueva{this, "opt_nueva", "Nueva"};
  OptionButton opt_usada{this, "opt_usada", "Unidad Usada"};
  CommandButton cmd_inactivo{this, "cmd_inactivo", "Inactivo"};
  SSTab tab_datos{this, "tab_datos", {"Cliente", "Unidad"}};
  ListBox lst_sucursal{this, "lst_sucursal"};
  DataList dl_planes{this, "dl_planes"};
  std::shared_ptr<XArray> planes = std::make_shared<XArray>(0, 2, 0, 0);
  Menu mnu_plan{this, "mnu_plan", "&Plan"};
  Menu mnu_abrir{mnu_plan, "mnu_abrir", "&Abrir"};
  // Each entry is "control event [detail]", for example "chk_usada Click 1". `abre` clears it once
  // the window is up, so only the press under test is compared.
  std::vector<std::string> log;
  bool retiene = false;  // the key box's Validate keeps the focus

  frm_acciones() : Form("frm_acciones") {
    Caption("Acciones");
    grid(4, 3);
    txt_clave.place(0, 0);
    cmd_buscar.place(0, 1);
    rib_ventas.place(0, 2);
    chk_usada.place(1, 0);
    opt_nueva.place(2, 0);
    opt_usada.place(2, 1);
    // This button is disabled so that the refused-action test can check that its press action logs
    // nothing.
    cmd_inactivo.Enabled(false).place(3, 0);
    tab_datos.grid(1, 1).place(3, 1);
    lst_sucursal.place(1, 1);
    dl_planes.place(1, 2);
    // This option starts set. The refused-action test checks that it is still set after
    // `opt_usada`'s toggle has been refused.
    opt_nueva.Value(true);
    // While `retiene` is true, `cancel` refuses to let the focus leave the key box. Only "txt
    // Validate" is then logged, and the control being pressed gets neither focus nor Click.
    txt_clave.Validate = [this](bool& cancel) {
      log.push_back("txt Validate");
      cancel = retiene;
    };
    txt_clave.LostFocus = [this] { log.push_back("txt LostFocus"); };
    // Only these five controls get GotFocus hooks. The casts are tried one after another because
    // each kind has its own `GotFocus` member, and a control matching none of the three casts gets
    // no hook.
    for (Control* c : std::vector<Control*>{&cmd_buscar, &rib_ventas, &chk_usada, &opt_nueva, &opt_usada}) {
      const std::string n = c->Name();
      // Every control here has focus events; they are recorded by name.
      if (auto* b = dynamic_cast<CommandButton*>(c)) b->GotFocus = [this, n] { log.push_back(n + " GotFocus"); };
      if (auto* b = dynamic_cast<CheckBox*>(c)) b->GotFocus = [this, n] { log.push_back(n + " GotFocus"); };
      if (auto* b = dynamic_cast<OptionButton*>(c)) b->GotFocus = [this, n] { log.push_back(n + " GotFocus"); };
    }
    cmd_buscar.Click = [this] { log.push_back("cmd_buscar Click"); };
    rib_ventas.Click = [this](int value) { log.push_back("rib_ventas Click " + std::to_string(value)); };
    chk_usada.Click = [this] { log.push_back("chk_usada Click " + std::to_string(chk_usada.Value())); };
    opt_nueva.Click = [this] { log.push_back("opt_nueva Click"); };
    opt_usada.Click = [this] { log.push_back("opt_usada Click"); };
    cmd_inactivo.Click = [this] { log.push_back("cmd_inactivo Click"); };
    mnu_abrir.Click = [this] { log.push_back("mnu_abrir Click"); };
    // `antes` is the tab shown before the press. Pressing tab 1 while tab 0 is shown logs "tab
    // Click 0->1".
    tab_datos.Click = [this](int antes) {
      log.push_back("tab Click " + std::to_string(antes) + "->" + std::to_string(tab_datos.Tab()));
    };
    lst_sucursal.Click = [this] { log.push_back("lst Click " + lst_sucursal.Text()); };
    dl_planes.Click = [this] { log.push_back("dl Click " + std::to_string(dl_planes.Row())); };
  }
  void Form_Load() override {
    // Three rows are filled here. The list case presses row 2, the third item.
    lst_sucursal.AddItem("LEON").AddItem("CELAYA").AddItem("IRAPUATO");
    // Column 0 of rows 0 to 2 gets "1001", "1002" and "1003". The data-list case presses row 1.
    for (int r = 0; r < 3; ++r) (*planes)(r, 0) = vb::Variant(std::to_string(1001 + r));
    dl_planes.Array(planes);
  }
};

// What the person uses: the mouse or an accessible action.
enum class Via { Raton, Accion };

// This fixture drives `frm_acciones` by mouse or by accessible action and sums up its state, so
// the two ways can be compared.
class AccessibleActions : public zen::testing::Screen {
 protected:
  // A fresh desktop and runtime for the next try (the first comes from SetUp).
  void otraVez() {
    // The first call in a test uses the screen that SetUp made. Each later call tears it down and
    // sets it up again, so the action run does not start with, say, the box the mouse run already
    // ticked.
    if (usado_) {
      TearDown();
      SetUp();
    }
    usado_ = true;
  }
  bool usado_ = false;
  frm_acciones& w() { return forms::instance<frm_acciones>(); }
  // This shows the form with the key box focused and waits until the window is visible. It then
  // clears the log so that the opening's own focus events are not compared.
  void abre() {
    run([&] {
      w().Show();
      user::focus(w().txt_clave);
    });
    ASSERT_TRUE(waitFor([&] { return windowOf(w()) && windowOf(w())->isVisible(); }));
    w().log.clear();
  }
  // Presses `c` (its item `item`: a tab, a row) by `via`; `accion` is the accessible action.
  void pulsa(Control& c, int item, Via via, const QString& accion) {
    QWidget* widget = qt().widgetOf(c);
    ASSERT_NE(widget, nullptr);
    // `tabs` is set when the widget holds a tab bar, and `lista` when the widget itself is an item
    // view. Together with `item >= 0` they choose a tab or a row instead of the whole widget.
    auto* tabs = widget->findChild<QTabBar*>();
    auto* lista = qobject_cast<QAbstractItemView*>(widget);
    switch (via) {
      case Via::Raton: {
        QWidget* donde = widget;
        QPoint punto = widget->rect().center();
        // A check box or radio button reacts only to presses on its indicator or its text, which
        // sit at the left. The centre of a stretched widget may fall on neither, so the press goes
        // 8 pixels in from the left edge, at mid-height.
        if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) punto = QPoint(8, widget->height() / 2);
        if (item >= 0 && tabs) {
          donde = tabs;
          punto = tabs->tabRect(item).center();
        } else if (item >= 0 && lista) {
          donde = lista->viewport();
          // Rows are clicked on the view's viewport, at the centre of the row's cell in column 0.
          punto = lista->visualRect(lista->model()->index(item, 0)).center();
        }
        QTest::mouseClick(donde, Qt::LeftButton, Qt::NoModifier, punto);
        break;
      }
      case Via::Accion: {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        // For a tab, the action belongs to the tab bar's child `item`. For a list, it belongs to
        // the table cell at row `item`, column 0.
        if (item >= 0 && tabs) iface = QAccessible::queryAccessibleInterface(tabs)->child(item);
        if (item >= 0 && lista) iface = iface->tableInterface()->cellAt(item, 0);
        ASSERT_NE(iface, nullptr);
        QAccessibleActionInterface* acciones = iface->actionInterface();
        ASSERT_NE(acciones, nullptr);
        // On failure this prints the action names the interface does offer, which shows when a
        // case asks for press where toggle is offered, or the other way round.
        ASSERT_TRUE(acciones->actionNames().contains(accion)) << accion.toStdString() << " of "
                                                              << acciones->actionNames().join(",").toStdString();
        acciones->doAction(accion);
        break;
      }
    }
    // Events the press posted are delivered before the wait.
    zen::testing::processPendingEvents();
    // An animated press comes back a little later.
    QTest::qWait(250);
    zen::testing::processPendingEvents();
  }
  // The accessible action `accion` of `widget` itself.
  static void acciona(QWidget* widget, const QString& accion) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    ASSERT_TRUE(iface && iface->actionInterface());
    iface->actionInterface()->doAction(accion);
    zen::testing::processPendingEvents();
    QTest::qWait(250);
    zen::testing::processPendingEvents();
  }
  // This sums the state up as one string. With the box ticked, `opt_usada` set, the ribbon off,
  // tab 1, list index 2, row 1 and focus on `chk_usada`, it gives "1U tab 1 lst 2 dl 1 focus
  // chk_usada". With no active control, the name is "-".
  std::string estado() {
    frm_acciones& f = w();
    return std::to_string(f.chk_usada.Value()) + (f.opt_nueva.Value() ? "N" : "") + (f.opt_usada.Value() ? "U" : "") +
           (f.rib_ventas.Value() ? "R" : "") + " tab " + std::to_string(f.tab_datos.Tab()) + " lst " +
           std::to_string(f.lst_sucursal.ListIndex()) + " dl " + std::to_string(f.dl_planes.Row()) + " focus " +
           (f.ActiveControl() ? f.ActiveControl()->Name() : "-");
  }
};

TEST_F(AccessibleActions, EachActionDoesWhatAClickDoes) {
  struct Caso {
    const char* nombre;
    std::function<Control&(frm_acciones&)> control;
    int item;
    QString accion;
  };
  const QString press = QAccessibleActionInterface::pressAction();
  const QString toggle = QAccessibleActionInterface::toggleAction();
  const Caso casos[] = {
      {"command button", [](frm_acciones& f) -> Control& { return f.cmd_buscar; }, -1, press},
      {"ribbon button", [](frm_acciones& f) -> Control& { return f.rib_ventas; }, -1, toggle},
      {"check box", [](frm_acciones& f) -> Control& { return f.chk_usada; }, -1, toggle},
      {"option button", [](frm_acciones& f) -> Control& { return f.opt_usada; }, -1, toggle},
      {"tab page", [](frm_acciones& f) -> Control& { return f.tab_datos; }, 1, press},
      {"list box row", [](frm_acciones& f) -> Control& { return f.lst_sucursal; }, 2, toggle},
      {"data list row", [](frm_acciones& f) -> Control& { return f.dl_planes; }, 1, toggle},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Index 0 holds the mouse run and index 1 the action run.
    std::vector<std::string> logs[2];
    std::string estados[2];
    for (Via via : {Via::Raton, Via::Accion}) {
      otraVez();
      abre();
      pulsa(c.control(w()), c.item, via, c.accion);
      logs[via == Via::Raton ? 0 : 1] = w().log;
      estados[via == Via::Raton ? 0 : 1] = estado();
    }
    // This keeps a press that does nothing by either route from passing as agreement.
    EXPECT_FALSE(logs[0].empty()) << "the click did something";
    EXPECT_EQ(logs[1], logs[0]);
    EXPECT_EQ(estados[1], estados[0]);
  }
}

TEST_F(AccessibleActions, ARefusedActionChangesNothingTheScreenShows) {
  abre();
  acciona(widgetOf(w().cmd_inactivo), QAccessibleActionInterface::pressAction());
  EXPECT_EQ(w().log, std::vector<std::string>{}) << "a disabled button does nothing";

  // The key box keeps the focus: the box is not ticked, on the screen either.
  w().retiene = true;
  // The key box refuses to let go of the focus. The toggle must then stop after Validate, leaving
  // the box unticked both in the control and in the widget.
  acciona(widgetOf(w().chk_usada), QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(w().log, std::vector<std::string>{"txt Validate"});
  EXPECT_EQ(w().chk_usada.Value(), vbUnchecked);
  EXPECT_FALSE(widgetOf<QCheckBox>(w().chk_usada)->isChecked());
  EXPECT_EQ(w().ActiveControl(), &w().txt_clave);
  w().log.clear();
  // The log is not compared here. Only the option group's state, in the control and in the widget,
  // has to stay unchanged.
  acciona(widgetOf(w().opt_usada), QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(w().opt_nueva.Value());
  EXPECT_FALSE(widgetOf<QRadioButton>(w().opt_usada)->isChecked());
}

TEST_F(AccessibleActions, AMenuItemPressedThroughItsActionClosesItsMenu) {
  abre();
  auto* barra = windowOf(w())->findChild<QMenuBar*>();
  ASSERT_NE(barra, nullptr);
  // The first entry of the menu bar holds the `mnu_plan` menu. Its child 0 is the item the action
  // presses.
  QMenu* menu = barra->actions().front()->menu();
  ASSERT_NE(menu, nullptr);
  // There are two rounds, so a menu closed by an action must open again and take a second press.
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    menu->popup(windowOf(w())->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(iface, nullptr);
    ASSERT_GE(iface->childCount(), 1);
    QAccessibleInterface* item = iface->child(0);
    ASSERT_TRUE(item && item->actionInterface());
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(waitFor([&] { return !menu->isVisible(); })) << "no menu is left open";
    // The log is not cleared between rounds, so it grows by one Click each round.
    ASSERT_TRUE(waitFor([&] { return w().log.size() == static_cast<std::size_t>(vez + 1); }));
    EXPECT_EQ(w().log.back(), "mnu_abrir Click");
  }
}

TEST_F(AccessibleActions, SetFocusMovesTheFocusAsAClickIntoTheControlDoes) {
  abre();
  // The accessible focus move starts from the key box that `abre` focused.
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == widgetOf(w().txt_clave); }));
  w().retiene = true;
  acciona(widgetOf(w().chk_usada), QAccessibleActionInterface::setFocusAction());
  EXPECT_EQ(w().log, std::vector<std::string>{"txt Validate"});
  EXPECT_EQ(w().ActiveControl(), &w().txt_clave) << "the key box keeps the focus";
  EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == widgetOf(w().txt_clave); }));
  w().retiene = false;
  w().log.clear();
  // The move is allowed now. The key box is validated and loses the focus before the check box
  // gets it, in that order.
  acciona(widgetOf(w().chk_usada), QAccessibleActionInterface::setFocusAction());
  EXPECT_EQ(w().log, (std::vector<std::string>{"txt Validate", "txt LostFocus", "chk_usada GotFocus"}));
  EXPECT_EQ(w().ActiveControl(), &w().chk_usada);
}

// On a control that has the focus already, its accessible action, a click and the space bar give
// the same events and leave the same state.
TEST_F(AccessibleActions, OnAFocusedControlTheActionTheClickAndTheSpaceBarAgree) {
  struct Caso {
    const char* nombre;
    std::function<Control&(frm_acciones&)> control;
    QString accion;
  };
  const Caso casos[] = {
      {"command button", [](frm_acciones& f) -> Control& { return f.cmd_buscar; },
       QAccessibleActionInterface::pressAction()},
      {"check box", [](frm_acciones& f) -> Control& { return f.chk_usada; },
       QAccessibleActionInterface::toggleAction()},
      {"option button", [](frm_acciones& f) -> Control& { return f.opt_usada; },
       QAccessibleActionInterface::toggleAction()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<std::string> logs[3];
    std::string estados[3];
    // `via` 0 is the mouse, 1 the accessible action and 2 the space bar.
    for (int via = 0; via < 3; ++via) {
      otraVez();
      abre();
      Control& control = c.control(w());
      // The control is focused first and the log cleared afterwards, so no press also carries a
      // focus move from the key box.
      run([&] { user::focus(control); });
      QWidget* widget = widgetOf(control);
      ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == widget; }));
      w().log.clear();
      if (via == 0) {
        pulsa(control, -1, Via::Raton, c.accion);
      } else if (via == 1) {
        pulsa(control, -1, Via::Accion, c.accion);
      } else {
        // Unlike `pulsa`, the space bar press is followed by no 250 ms wait, only the delivery of
        // pending events.
        QTest::keyClick(widget, Qt::Key_Space);
        zen::testing::processPendingEvents();
      }
      logs[via] = w().log;
      estados[via] = estado();
    }
    EXPECT_FALSE(logs[0].empty()) << "the click did something";
    EXPECT_EQ(logs[1], logs[0]) << "the action";
    EXPECT_EQ(logs[2], logs[0]) << "the space bar";
    EXPECT_EQ(estados[1], estados[0]);
    EXPECT_EQ(estados[2], estados[0]);
  }
}

}  // namespace
