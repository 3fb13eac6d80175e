// Widgets and runtime in step both ways: what the window's code sets shows on the screen, and
// what a person does on the screen goes through the runtime's input model (events, validation,
// swallowed keys) before the screen shows the result.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/qtview/screen.h"

using namespace forms;

namespace {

// A form whose handlers each append one entry to `log`, so that a test can compare the order of
// the events its screen actions raise. `requireName` decides whether leaving an empty name is
// refused.
class frm_captura : public Form {
 public:
  Label lbl_nombre{this, "lbl_nombre", "&Nombre:"};
  TextBox txt_nombre{this, "txt_nombre"};
  TextBox txt_clave{this, "txt_clave"};
  CheckBox chk_activo{this, "chk_activo", "Activo"};
  OptionButton opt_contado{this, "opt_contado", "Contado"};
  OptionButton opt_credito{this, "opt_credito", "Crédito"};
  ComboBox cmb_tipo{this, "cmb_tipo", vbComboDropdownList};
  ListBox lst_sucursal{this, "lst_sucursal"};
  Frame fra_datos{this, "fra_datos", "Datos"};
  TextBox txt_rfc{fra_datos, "txt_rfc"};
  CommandButton cmd_aceptar{this, "cmd_aceptar", "&Aceptar"};
  CommandButton cmd_cancelar{this, "cmd_cancelar", "&Cancelar"};
  ControlArray<TextBox> txt_tel{this, "txt_tel"};

  // One entry per event raised. Tests clear it after `Show` when they compare the whole list, or
  // they look only at its front or its last entries.
  std::vector<std::string> log;
  // False by default, so Validate never cancels. A test sets it after `Show`, while the name is
  // still empty, to make every attempt to leave txt_nombre fail.
  bool requireName = false;

  frm_captura() : Form("frm_captura") {
    Caption("Captura");
    grid(8, 3);
    lbl_nombre.place(0, 0);
    // The cap applies to typed and pasted text alike: "ana2 lopez martinez" keeps "ANA LOPEZ "
    // (ten characters), and a paste of "maria de la luz" keeps "maria de l".
    txt_nombre.MaxLength(10).place(0, 1, 1, 2);
    // The widget shows one '*' per character while Text keeps the real text: "secreto" has seven
    // characters, so the screen shows "*******".
    txt_clave.PasswordChar("*").place(1, 1);
    chk_activo.place(2, 0);
    opt_contado.place(3, 0);
    opt_credito.place(3, 1);
    cmb_tipo.place(4, 0);
    lst_sucursal.place(4, 1);
    // The frame gets its own 1×1 grid and spans the window's three columns on row 5. txt_rfc's
    // place(0, 0) is inside that grid, not the window's.
    fra_datos.grid(1, 1).place(5, 0, 1, 3);
    txt_rfc.place(0, 0);
    // Only element 0 exists at first. A test loads element 1 later and places it next to this one.
    txt_tel.add(0, this).place(6, 0);
    // Return clicks the Default button and Escape the Cancel button; neither handler unloads the
    // form.
    cmd_aceptar.Default(true).place(7, 1);
    cmd_cancelar.Cancel(true).place(7, 2);

    // Raised after each edit of the text, with the text as it is then, so the first typed key logs
    // "Change A".
    txt_nombre.Change = [this] { log.push_back("Change " + txt_nombre.Text()); };
    // The key arrives by reference. Setting it to 0 swallows it, and changing it changes the
    // character inserted: '2' is dropped and 'a' becomes 'A'.
    txt_nombre.KeyPress = [this](int& k) {
      if (k >= '0' && k <= '9') k = 0;  // no digits in a name
      if (k >= 'a' && k <= 'z') k = std::toupper(k);
    };
    // Logged on every attempt to leave the box. When `cancel` is set, the focus stays on
    // txt_nombre and whatever the person clicked gets nothing.
    txt_nombre.Validate = [this](bool& cancel) {
      log.push_back("Validate");
      cancel = requireName && txt_nombre.Text().empty();
    };
    // Value is read after the click has changed it, so two clicks in a row log 1 and then 0.
    chk_activo.Click = [this] { log.push_back("chk Click " + std::to_string(chk_activo.Value())); };
    opt_credito.Click = [this] { log.push_back("opt_credito Click"); };
    cmb_tipo.Click = [this] { log.push_back("cmb Click " + std::to_string(cmb_tipo.ListIndex())); };
    lst_sucursal.Click = [this] { log.push_back("lst Click " + lst_sucursal.Text()); };
    lbl_nombre.Click = [this] { log.push_back("lbl Click"); };
    lbl_nombre.DblClick = [this] { log.push_back("lbl DblClick"); };
    cmd_aceptar.Click = [this] { log.push_back("Aceptar"); };
    cmd_cancelar.Click = [this] { log.push_back("Cancelar"); };
  }
  // Fills the lists as the form loads, before the screen shows it, so the widgets hold 2 and 3
  // items.
  void Form_Load() override {
    cmb_tipo.AddItem("Público").AddItem("Distribuidor");
    lst_sucursal.AddItem("León").AddItem("Celaya").AddItem("Irapuato");
  }
};

using Sync = zen::testing::Screen;

TEST_F(Sync, WhatTheCodeSetsShowsOnTheScreen) {
  auto& w = instance<frm_captura>();
  run([&] { w.Show(); });
  ASSERT_NE(windowOf(w), nullptr);
  EXPECT_EQ(windowOf(w)->windowTitle(), "Captura");

  // Every property is set in one handler run. The widgets are checked only after it returns.
  run([&] {
    w.txt_nombre.Text("ANA");
    w.txt_clave.Text("secreto");
    w.chk_activo.Value(vbChecked);
    w.opt_credito.Value(true);
    w.cmb_tipo.ListIndex(1);
    w.lst_sucursal.ListIndex(2);
    w.fra_datos.Caption("Datos fiscales");
    w.txt_tel[0].Visible(false);
  });
  EXPECT_EQ(widgetOf<QLineEdit>(w.txt_nombre)->text(), "ANA");
  // The runtime's Text stays "secreto". Only the widget shows the masked form.
  EXPECT_EQ(widgetOf<QLineEdit>(w.txt_clave)->text(), "*******");
  // The '&' that marks the access key is not shown: "&Nombre:" appears as "Nombre:".
  EXPECT_EQ(widgetOf<QLabel>(w.lbl_nombre)->text(), "Nombre:");
  EXPECT_TRUE(widgetOf<QCheckBox>(w.chk_activo)->isChecked());
  EXPECT_TRUE(widgetOf<QRadioButton>(w.opt_credito)->isChecked());
  EXPECT_FALSE(widgetOf<QRadioButton>(w.opt_contado)->isChecked());
  auto* combo = widgetOf<QComboBox>(w.cmb_tipo);
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentText(), "Distribuidor");
  auto* list = widgetOf<QListWidget>(w.lst_sucursal);
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_TRUE(list->item(2)->isSelected());
  EXPECT_EQ(widgetOf<QGroupBox>(w.fra_datos)->title(), "Datos fiscales");
  // isVisibleTo the window checks the control's own hidden state, apart from whether the window
  // itself is on screen.
  EXPECT_FALSE(widgetOf(w.txt_tel[0])->isVisibleTo(windowOf(w)));
  EXPECT_TRUE(widgetOf<QPushButton>(w.cmd_aceptar)->isDefault());
}

TEST_F(Sync, ADisabledFrameMakesItsControlsInertWhileTheyKeepTheirOwnEnabled) {
  auto& w = instance<frm_captura>();
  run([&] {
    w.Show();
    w.fra_datos.Enabled(false);
  });
  // Qt reports the child as disabled because its frame is, yet the runtime keeps the control's own
  // Enabled true, and the widget is still enabled up to the frame.
  EXPECT_FALSE(widgetOf(w.txt_rfc)->isEnabled());
  EXPECT_TRUE(w.txt_rfc.Enabled());
  EXPECT_TRUE(widgetOf(w.txt_rfc)->isEnabledTo(widgetOf(w.fra_datos)));
  run([&] { w.fra_datos.Enabled(true); });
  EXPECT_TRUE(widgetOf(w.txt_rfc)->isEnabled());
}

TEST_F(Sync, TypedKeysGoThroughKeyPressAndTheRuntimeEditsTheText) {
  auto& w = instance<frm_captura>();
  run([&] { w.Show(); });
  auto* edit = widgetOf<QLineEdit>(w.txt_nombre);
  // Keys go to Qt's focus widget, so the test waits until the edit holds the focus after Show.
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == edit; }));
  EXPECT_TRUE(w.txt_nombre.hasFocus());

  // Traced: 'a','n','a' are raised to upper case, '2' is swallowed, then " LOPEZ " fills the ten
  // characters. Every key after that is refused by MaxLength.
  QTest::keyClicks(edit, "ana2 lopez martinez");
  // Digits swallowed, letters upper-cased by KeyPress, ten characters at most.
  EXPECT_EQ(w.txt_nombre.Text(), "ANA LOPEZ ");
  EXPECT_EQ(edit->text(), "ANA LOPEZ ");
  EXPECT_EQ(w.log.front(), "Change A");
  // Backspace takes the trailing space: "ANA LOPEZ " becomes "ANA LOPEZ".
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(w.txt_nombre.Text(), "ANA LOPEZ");
  QTest::keyClick(edit, Qt::Key_Home);
  EXPECT_EQ(w.txt_nombre.SelStart(), 0);
  EXPECT_EQ(edit->cursorPosition(), 0);
  // Delete with the caret at 0 removes the first letter, so "ANA LOPEZ" becomes "NA LOPEZ".
  QTest::keyClick(edit, Qt::Key_Delete);
  EXPECT_EQ(edit->text(), "NA LOPEZ");
}

TEST_F(Sync, ASelectionMadeOnTheScreenIsTheRuntimesSelection) {
  auto& w = instance<frm_captura>();
  run([&] {
    w.Show();
    w.txt_nombre.Text("ABCDEF");
  });
  auto* edit = widgetOf<QLineEdit>(w.txt_nombre);
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == edit; }));
  // Selects "BCD", starting at index 1 with length 3. Typing 'x' then replaces it, and KeyPress
  // raises it to 'X': "A" + "X" + "EF".
  edit->setSelection(1, 3);  // as a drag of the mouse leaves it
  EXPECT_EQ(w.txt_nombre.SelStart(), 1);
  EXPECT_EQ(w.txt_nombre.SelLength(), 3);
  QTest::keyClicks(edit, "x");  // typing replaces the selection
  EXPECT_EQ(w.txt_nombre.Text(), "AXEF");
  EXPECT_EQ(edit->text(), "AXEF");
}

TEST_F(Sync, PastingPutsTheClipboardTextAtTheCaretWithOneChange) {
  auto& w = instance<frm_captura>();
  run([&] { w.Show(); });
  auto* edit = widgetOf<QLineEdit>(w.txt_nombre);
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == edit; }));
  QGuiApplication::clipboard()->setText("maria de la luz");
  // Cleared after Show, so the paste's own Change is the only entry.
  w.log.clear();
  // The pasted text skips KeyPress and stays in lower case. It is cut to ten characters, "maria de
  // l", and raises a single Change.
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  // No KeyPress for pasted text (it stays lower case), and no more than ten characters.
  EXPECT_EQ(w.txt_nombre.Text(), "maria de l");
  EXPECT_EQ(edit->text(), "maria de l");
  EXPECT_EQ(w.log, std::vector<std::string>{"Change maria de l"});

  // The first five characters, "maria", are copied to the clipboard.
  edit->setSelection(0, 5);
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "maria");
}

TEST_F(Sync, TabEnterAndEscapeGoToTheRuntime) {
  auto& w = instance<frm_captura>();
  run([&] { w.Show(); });
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == widgetOf(w.txt_nombre); }));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(w.txt_clave.hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), widgetOf(w.txt_clave));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(w.txt_nombre.hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), widgetOf(w.txt_nombre));

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // Only the last two entries are compared, so entries logged earlier (Validate, Change) do not
  // matter.
  const std::vector<std::string> buttons(w.log.end() - 2, w.log.end());
  EXPECT_EQ(buttons, (std::vector<std::string>{"Aceptar", "Cancelar"}));
  EXPECT_TRUE(w.isLoaded());
}

TEST_F(Sync, ValidateThatCancelsKeepsTheFocusWhereverThePersonClicks) {
  auto& w = instance<frm_captura>();
  run([&] { w.Show(); });
  w.requireName = true;
  auto* name = widgetOf(w.txt_nombre);
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == name; }));

  // Each click is refused by the name's Validate.
  auto validations = [&] { return std::count(w.log.begin(), w.log.end(), "Validate"); };
  // Refused by Validate because the name is empty. The test waits until Validate has run and the
  // focus is back on the name.
  QTest::mouseClick(widgetOf(w.txt_clave), Qt::LeftButton);
  ASSERT_TRUE(waitFor([&] { return validations() > 0 && QApplication::focusWidget() == name; }));
  EXPECT_TRUE(w.txt_nombre.hasFocus());
  const auto before = validations();
  // Clicked at x=8, on the box itself, so the click would toggle it if it reached the check box.
  QTest::mouseClick(widgetOf(w.chk_activo), Qt::LeftButton, {}, QPoint(8, widgetOf(w.chk_activo)->height() / 2));
  ASSERT_TRUE(waitFor([&] { return validations() > before && QApplication::focusWidget() == name; }));
  EXPECT_EQ(w.chk_activo.Value(), vbUnchecked);  // the click never reached the check box
  EXPECT_FALSE(widgetOf<QCheckBox>(w.chk_activo)->isChecked());

  // With "ana" in the name, Validate no longer cancels, so the next click moves the focus.
  QTest::keyClicks(name, "ana");
  QTest::mouseClick(widgetOf(w.txt_clave), Qt::LeftButton);
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == widgetOf(w.txt_clave); }));
  EXPECT_TRUE(w.txt_clave.hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), widgetOf(w.txt_clave));
}

TEST_F(Sync, ClicksOnButtonsChecksOptionsAndListsRaiseTheirEvents) {
  auto& w = instance<frm_captura>();
  run([&] { w.Show(); });
  w.log.clear();

  // On the box or the round of the button, where a person clicks.
  auto onMark = [](QWidget* widget) { return QPoint(8, widget->height() / 2); };
  // The first click takes the focus from txt_nombre, and its Validate is the first entry of the
  // expected log.
  QTest::mouseClick(widgetOf(w.chk_activo), Qt::LeftButton, {}, onMark(widgetOf(w.chk_activo)));
  QTest::mouseClick(widgetOf(w.chk_activo), Qt::LeftButton, {}, onMark(widgetOf(w.chk_activo)));
  // Chooses the option and logs one Click. The next click on the already chosen option logs
  // nothing.
  QTest::mouseClick(widgetOf(w.opt_credito), Qt::LeftButton, {}, onMark(widgetOf(w.opt_credito)));
  // Already chosen: no second Click, and the button stays chosen.
  QTest::mouseClick(widgetOf(w.opt_credito), Qt::LeftButton, {}, onMark(widgetOf(w.opt_credito)));
  auto* list = widgetOf<QListWidget>(w.lst_sucursal);
  // Clicks the centre of row 1, which holds "Celaya" in the order Form_Load added the items.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  // The runtime treats the combo's activated signal as the person's choice and logs "cmb Click 0".
  emit widgetOf<QComboBox>(w.cmb_tipo)->activated(0);  // the person picks the first item of the list
  QTest::mouseClick(widgetOf(w.cmd_aceptar), Qt::LeftButton);

  EXPECT_EQ(w.log, (std::vector<std::string>{"Validate", "chk Click 1", "chk Click 0", "opt_credito Click",
                                             "lst Click Celaya", "cmb Click 0", "Aceptar"}));
  EXPECT_EQ(w.chk_activo.Value(), vbUnchecked);
  EXPECT_TRUE(w.opt_credito.Value());
  EXPECT_TRUE(widgetOf<QRadioButton>(w.opt_credito)->isChecked());
  EXPECT_EQ(w.lst_sucursal.ListIndex(), 1);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(w.cmb_tipo.ListIndex(), 0);
  // The button's click also gave it the focus.
  EXPECT_TRUE(w.cmd_aceptar.hasFocus());
}

TEST_F(Sync, ADoubleClickIsOneClickAndOneDblClick) {
  auto& w = instance<frm_captura>();
  run([&] { w.Show(); });
  w.log.clear();
  QWidget* label = widgetOf(w.lbl_nombre);
  const QPoint at = label->rect().center();
  // A press and a release make one Click. The double click that follows adds a DblClick and no
  // second Click.
  QTest::mousePress(label, Qt::LeftButton, {}, at);
  QTest::mouseRelease(label, Qt::LeftButton, {}, at);
  QTest::mouseDClick(label, Qt::LeftButton, {}, at);
  const std::vector<std::string> clicks(w.log.begin(), w.log.end());
  EXPECT_EQ(clicks, (std::vector<std::string>{"lbl Click", "lbl DblClick"}));
}

TEST_F(Sync, ElementsOfAControlArrayComeAndGoWithTheirWidgets) {
  auto& w = instance<frm_captura>();
  run([&] {
    w.Show();
    // load(1) creates element 1 and returns it, so its text can be set in the same statement. It
    // is then placed and shown. Its widget is named "txt_tel(1)".
    w.txt_tel.load(1).Text("477 123 4567");
    w.txt_tel[1].place(6, 1);
    w.txt_tel[1].Visible(true);
  });
  QWidget* second = widgetOf(w.txt_tel[1]);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->objectName(), "txt_tel(1)");
  EXPECT_EQ(qobject_cast<QLineEdit*>(second)->text(), "477 123 4567");
  EXPECT_TRUE(second->isVisibleTo(windowOf(w)));

  // The widget may be deleted after the run returns, so the test polls the guarded pointer, which
  // turns null on deletion.
  const QPointer<QWidget> gone(second);
  run([&] { w.txt_tel.unload(1); });
  EXPECT_TRUE(waitFor([&] { return gone.isNull(); })) << "the widget of the unloaded element goes";
  // Unloading element 1 leaves element 0 and its widget in place.
  EXPECT_NE(widgetOf(w.txt_tel[0]), nullptr);
}

// Tabs, a list view and a grid.
class frm_consulta : public Form {
 public:
  // Each page is a parent for controls. The widget of txt_detalle sits in page 1 of the
  // QTabWidget.
  SSTab tab{this, "tab", {"General", "Detalle"}};
  TextBox txt_general{tab.page(0), "txt_general"};
  TextBox txt_detalle{tab.page(1), "txt_detalle"};
  ListView lvw_planes{this, "lvw_planes"};
  Grid grd_pagos{this, "grd_pagos"};
  // Holds the 2×2 data the grid shows. The grid gets the shared pointer, so a later write followed
  // by Refresh shows on screen.
  std::shared_ptr<XArray> pagos = std::make_shared<XArray>(0, 1, 0, 1);
  std::vector<std::string> log;

  frm_consulta() : Form("frm_consulta") {
    tab.place(0, 0);
    lvw_planes.place(1, 0);
    grd_pagos.place(2, 0);
    grd_pagos.addColumn("Fecha");
    grd_pagos.addColumn("Importe");
    // Receives the tab that was current before the change: clicking tab 1 from tab 0 logs "tab
    // Click 0".
    tab.Click = [this](int previous) { log.push_back("tab Click " + std::to_string(previous)); };
    lvw_planes.ItemClick = [this](ListItem& it) { log.push_back("item " + it.Text()); };
    // Reads Row and Col at the moment of the change, so a click on cell (1,1) logs "row 1 col 1".
    grd_pagos.RowColChange = [this](const vb::Variant&, int) {
      log.push_back("row " + std::to_string(grd_pagos.Row()) + " col " + std::to_string(grd_pagos.Col()));
    };
  }
  void Form_Load() override {
    lvw_planes.addColumnHeader("Plan");
    lvw_planes.addColumnHeader("Cliente");
    lvw_planes.addItem("1001").SubItems(1, "ANA LOPEZ");
    lvw_planes.addItem("1002").SubItems(1, "LUIS PEREZ");
    (*pagos)(0, 0) = "01/02/2024";
    (*pagos)(0, 1) = 1500.5;
    (*pagos)(1, 0) = "01/03/2024";
    (*pagos)(1, 1) = 2500;
    // Given after the array is filled, so the model starts with two rows.
    grd_pagos.Array(pagos);
  }
};

TEST_F(Sync, TabsListViewsAndGridsFollowTheRuntimeAndThePerson) {
  auto& w = instance<frm_consulta>();
  run([&] { w.Show(); });
  auto* tabs = widgetOf<QTabWidget>(w.tab);
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), "Detalle");
  EXPECT_TRUE(widgetOf(w.txt_detalle)->parentWidget() == tabs->widget(1));

  // The tab is disabled and enabled again before the click, so the click on it does change the
  // tab.
  run([&] { w.tab.TabEnabled(1, false); });
  EXPECT_FALSE(tabs->isTabEnabled(1));
  run([&] { w.tab.TabEnabled(1, true); });
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
  EXPECT_EQ(w.tab.Tab(), 1);
  EXPECT_EQ(tabs->currentIndex(), 1);

  auto* tree = widgetOf<QTreeWidget>(w.lvw_planes);
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(1)->text(1), "LUIS PEREZ");
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(1)).center());
  // ListItems counts from 1: the tree's top-level item 1, "1002", is ListItems(2).
  EXPECT_TRUE(w.lvw_planes.ListItems(2).Selected());

  auto* table = widgetOf<QTableView>(w.grd_pagos);
  ASSERT_EQ(table->model()->rowCount(), 2);
  EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), "Importe");
  EXPECT_EQ(table->model()->index(0, 0).data().toString(), "01/02/2024");
  const QModelIndex cell = table->model()->index(1, 1);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
  EXPECT_EQ(w.grd_pagos.Row(), 1);
  EXPECT_EQ(w.grd_pagos.Col(), 1);
  EXPECT_EQ(table->currentIndex(), cell);

  // Writing to the array alone does not change the model. The new value shows only after Refresh.
  run([&] {
    (*w.pagos)(1, 1) = 99;
    w.grd_pagos.Refresh();
  });
  EXPECT_EQ(table->model()->index(1, 1).data().toString(), "99");
  // A single RowColChange entry: the click on cell (1,1) is the only move the grid logs.
  EXPECT_EQ(w.log, (std::vector<std::string>{"tab Click 0", "item 1002", "row 1 col 1"}));
}

// Boxes of shaped values and an editable combo: the runtime reads the keys, the widget shows the
// runtime's text.
class frm_importes : public Form {
 public:
  // The format is applied once the box is left: a value of 1500 is shown as "1,500.00".
  NumberBox num_importe{this, "num_importe", "#,##0.00"};
  ComboBox cmb_color{this, "cmb_color", vbComboDropdown};
  DTPicker dtp_fecha{this, "dtp_fecha"};
  // Counts the picker's Change events. The test resets it after the date set in Form_Load.
  int dateChanges = 0;
  frm_importes() : Form("frm_importes") {
    num_importe.place(0, 0);
    cmb_color.place(1, 0);
    dtp_fecha.place(2, 0);
    dtp_fecha.Change = [this] { ++dateChanges; };
  }
  void Form_Load() override {
    cmb_color.AddItem("ROJO").AddItem("BLANCO");
    dtp_fecha.Value(vb::Variant(*vb::Date::fromParts(2024, 3, 15)));
  }
};

TEST_F(Sync, NumberBoxesComboEditsAndDatePickersShowWhatTheRuntimeHolds) {
  auto& w = instance<frm_importes>();
  run([&] { w.Show(); });
  auto* number = widgetOf<QLineEdit>(w.num_importe);
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == number; }));
  // The 'x' is refused, so the runtime reads "1500" and holds 1500.0.
  QTest::keyClicks(number, "15x00");  // a letter is refused
  EXPECT_EQ(w.num_importe.Value().toDouble(), 1500.0);
  QTest::keyClick(number, Qt::Key_Tab);
  EXPECT_EQ(number->text(), "1,500.00");  // shown through DisplayFormat once it is left

  auto* combo = widgetOf<QComboBox>(w.cmb_color);
  ASSERT_TRUE(combo->isEditable());
  // The Tab out of the number box put the focus on the editable combo.
  EXPECT_EQ(QApplication::focusWidget(), combo);
  QTest::keyClicks(combo, "azul");
  EXPECT_EQ(w.cmb_color.Text(), "azul");
  EXPECT_EQ(combo->lineEdit()->text(), "azul");
  // Down picks the next item as the runtime chooses it. Since "azul" is not in the list, that is
  // index 0, "ROJO", which also replaces the edit's text.
  QTest::keyClick(combo, Qt::Key_Down);  // the next item, as the runtime chooses it
  EXPECT_EQ(w.cmb_color.ListIndex(), 0);
  EXPECT_EQ(combo->lineEdit()->text(), "ROJO");

  auto* picker = widgetOf(w.dtp_fecha)->findChild<QDateTimeEdit*>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->date(), QDate(2024, 3, 15));
  // Form_Load's Value call already counted one change.
  w.dateChanges = 0;  // the load's own
  picker->setDate(QDate(2024, 4, 1));  // the person picks in the calendar
  EXPECT_EQ(w.dtp_fecha.Day(), 1);
  EXPECT_EQ(w.dtp_fecha.Month(), 4);
  EXPECT_EQ(w.dateChanges, 1);
  run([&] { w.dtp_fecha.MaxDate(*vb::Date::fromParts(2024, 4, 30)); });
  // The Qt picker would accept dates up to 2025, but the runtime's MaxDate is 30 April. The 24
  // December date is refused, and the picker goes back to 1 April.
  picker->setMaximumDate(QDate(2025, 1, 1));  // the screen would allow more than the runtime
  picker->setDate(QDate(2024, 12, 24));
  EXPECT_EQ(w.dtp_fecha.Month(), 4);  // refused: the picker shows the runtime's date again
  EXPECT_EQ(picker->date(), QDate(2024, 4, 1));
}

TEST_F(Sync, TypingIntoAGridEditsTheCurrentCell) {
  auto& w = instance<frm_consulta>();
  run([&] { w.Show(); });
  auto* table = widgetOf<QTableView>(w.grd_pagos);
  const QModelIndex cell = table->model()->index(0, 1);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
  ASSERT_TRUE(w.grd_pagos.hasFocus());
  // "750" is typed into cell (0,1) and shows in the model at once. Return commits it, Down moves
  // to row 1, and the shared array then holds "750".
  QTest::keyClicks(table, "750");
  EXPECT_EQ(table->model()->index(0, 1).data().toString(), "750");
  QTest::keyClick(table, Qt::Key_Return);
  QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(w.grd_pagos.Row(), 1);
  EXPECT_EQ((*w.pagos)(0, 1).toString(), "750");
}

}  // namespace
