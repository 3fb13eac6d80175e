// Controls: what setting a value from code raises, lists, option groups, tabs, ribbons, control
// arrays, menus, timers, and what several kinds share (clicks, colours, selection).
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/testing/driver.h"
#include "platform/vb/error.h"
#include "tests/support/vb_error.h"

using namespace forms;
using forms::testing::Driver;

namespace {

// Every handler appends to log, so a test can compare the exact events and their order. The three
// items of cmb_movs are added in the constructor, so every test that gets this form sees indices 0
// to 2.
class frm_listas : public Form {
 public:
  ComboBox cmb_movs{this, "cmb_movs", vbComboDropdownList};
  ComboBox cmb_cliente{this, "cmb_cliente", vbComboDropdown};
  ListBox lst_estados{this, "lst_estados"};
  ListBox lst_varios{this, "lst_varios"};
  CheckBox chk_desglosa{this, "chk_desglosa", "Desglosa IVA"};
  std::vector<std::string> log;

  frm_listas() : Form("frm_listas") {
    cmb_movs.AddItem("P - Público").AddItem("D - Distribuidor").AddItem("F - Filiales");
    lst_estados.Sorted(true);
    lst_varios.MultiSelect(vbMultiSelectSimple);
    // ListIndex is read inside the handler, so the log holds the index after the change: clearing
    // the choice logs "cmb_movs.Click -1".
    cmb_movs.Click = [this] { log.push_back("cmb_movs.Click " + std::to_string(cmb_movs.ListIndex())); };
    cmb_cliente.Click = [this] { log.push_back("cmb_cliente.Click"); };
    cmb_cliente.Change = [this] { log.push_back("cmb_cliente.Change " + cmb_cliente.Text()); };
    lst_estados.Click = [this] { log.push_back("lst_estados.Click " + lst_estados.Text()); };
    lst_varios.Click = [this] { log.push_back("lst_varios.Click"); };
    chk_desglosa.Click = [this] { log.push_back("chk.Click " + std::to_string(chk_desglosa.Value())); };
  }
};

// Setting the same index twice raises one Click, and -1 raises one more and empties Text. Index 3
// is one past the last item (2), so it raises error 380.
TEST(Lists, SettingListIndexFromCodeRaisesClickWhenItChanges) {
  Driver d;
  auto& w = get<frm_listas>();
  w.cmb_movs.ListIndex(1);
  w.cmb_movs.ListIndex(1);
  w.cmb_movs.ListIndex(-1);
  EXPECT_EQ(w.log, (std::vector<std::string>{"cmb_movs.Click 1", "cmb_movs.Click -1"}));
  EXPECT_EQ(w.cmb_movs.Text(), "");
  EXPECT_VB_ERROR(w.cmb_movs.ListIndex(3), 380);
}

// The person's choice is logged once, as from code. With index 2 chosen, typing "p" searches
// onward from there and wraps around to "P - Público" at 0, and the Down key then moves on to 1.
TEST(Lists, APersonChoosingAnItemRaisesTheSameClick) {
  Driver d;
  auto& w = get<frm_listas>();
  w.Show();
  ASSERT_TRUE(d.choose(w.cmb_movs, "F - Filiales"));
  EXPECT_EQ(w.cmb_movs.ListIndex(), 2);
  EXPECT_EQ(w.cmb_movs.Text(), "F - Filiales");
  EXPECT_EQ(w.log, (std::vector<std::string>{"cmb_movs.Click 2"}));
  // Typing a letter in a drop-down list picks the next item that starts with it.
  d.type(w.cmb_movs, "p");
  EXPECT_EQ(w.cmb_movs.ListIndex(), 0);
  d.press(w, vbKeyDown);
  EXPECT_EQ(w.cmb_movs.ListIndex(), 1);
}

// A drop-down list accepts from code only the text of one of its items, matched regardless of
// case: "d - distribuidor" chooses index 1. A text that matches no item raises 383 and leaves that
// choice in place.
TEST(Lists, ADropDownListTakesOnlyTheTextOfAnItem) {
  Driver d;
  auto& w = get<frm_listas>();
  w.cmb_movs.Text("d - distribuidor");
  EXPECT_EQ(w.cmb_movs.ListIndex(), 1);
  EXPECT_VB_ERROR(w.cmb_movs.Text("X - Otro"), 383);
  EXPECT_EQ(w.cmb_movs.ListIndex(), 1);
}

// Each typed key raises Change with the text so far, and a partial text such as "AN" chooses no
// item. Choosing item 1 raises Click with no Change, while setting Text from code raises Change
// and leaves ListIndex at -1.
TEST(Lists, AnEditableComboKeepsTypedTextAndRaisesChange) {
  Driver d;
  auto& w = get<frm_listas>();
  w.Show();
  w.cmb_cliente.AddItem("JUAN PEREZ").AddItem("ANA LOPEZ");
  d.type(w.cmb_cliente, "AN");
  EXPECT_EQ(w.cmb_cliente.Text(), "AN");
  EXPECT_EQ(w.cmb_cliente.ListIndex(), -1);
  d.choose(w.cmb_cliente, 1);
  EXPECT_EQ(w.cmb_cliente.Text(), "ANA LOPEZ");
  EXPECT_EQ(w.log, (std::vector<std::string>{"cmb_cliente.Change A", "cmb_cliente.Change AN", "cmb_cliente.Click"}));
  w.log.clear();
  w.cmb_cliente.Text("OTRO");
  EXPECT_EQ(w.log, (std::vector<std::string>{"cmb_cliente.Change OTRO"}));
  EXPECT_EQ(w.cmb_cliente.ListIndex(), -1);
}

TEST(Lists, ItemsKeepTheirDataAndSortedListsInsertInOrder) {
  Driver d;
  auto& w = get<frm_listas>();
  for (const char* e : {"Jalisco", "Aguascalientes", "Ñuble", "Nayarit", "Zacatecas"}) {
    w.lst_estados.AddItem(e);
    // NewIndex gives the position the sorted list chose for the last AddItem, so each length lands
    // on its own item: "Jalisco" sorts into index 1, and ItemData(1) reads 7.
    w.lst_estados.ItemData(w.lst_estados.NewIndex(), static_cast<int>(std::string(e).size()));
  }
  std::vector<std::string> order;
  for (int i = 0; i < w.lst_estados.ListCount(); ++i) order.push_back(w.lst_estados.List(i));
  EXPECT_EQ(order, (std::vector<std::string>{"Aguascalientes", "Jalisco", "Nayarit", "Ñuble", "Zacatecas"}));
  EXPECT_EQ(w.lst_estados.ItemData(1), 7);
  EXPECT_EQ(w.lst_estados.List(w.lst_estados.ListCount()), "");  // past the end reads ""
  // Reading List past the end gives "", but ItemData on an index with no item raises 381.
  EXPECT_VB_ERROR(w.lst_estados.ItemData(9), 381);
  w.lst_estados.ListIndex(3);
  w.lst_estados.RemoveItem(3);  // the chosen item goes: nothing is chosen, no event
  EXPECT_EQ(w.lst_estados.ListIndex(), -1);
  // Only ListIndex(3) raised Click, naming "Ñuble", which sorted into index 3 after "Nayarit".
  // RemoveItem added nothing to the log.
  EXPECT_EQ(w.log, (std::vector<std::string>{"lst_estados.Click Ñuble"}));
  w.lst_estados.Clear();
  EXPECT_EQ(w.lst_estados.ListCount(), 0);
}

TEST(Lists, AMultiSelectListSelectsSeveralItems) {
  Driver d;
  auto& w = get<frm_listas>();
  w.Show();
  w.lst_varios.AddItem("uno").AddItem("dos").AddItem("tres");
  d.choose(w.lst_varios, 0);
  d.choose(w.lst_varios, 2);
  EXPECT_EQ(w.lst_varios.SelCount(), 2);
  EXPECT_TRUE(w.lst_varios.Selected(2));
  w.lst_varios.Selected(0, false);  // from code, with Click
  EXPECT_EQ(w.lst_varios.SelCount(), 1);
  // The two choices by the person and the deselection from code give three Clicks. SelCount went
  // from 2 to 1.
  EXPECT_EQ(w.log, (std::vector<std::string>{"lst_varios.Click", "lst_varios.Click", "lst_varios.Click"}));
}

TEST(CheckBoxes, ClickOnlyWhenTheValueChanges) {
  Driver d;
  auto& w = get<frm_listas>();
  w.Show();
  w.chk_desglosa.Value(vbUnchecked);
  w.chk_desglosa.Value(vbChecked);
  w.chk_desglosa.Value(vbChecked);
  d.click(w.chk_desglosa);
  d.check(w.chk_desglosa, false);  // already clear: no click
  w.chk_desglosa.Value(vbGrayed);
  // The first Value(vbUnchecked) matches the box's starting value and raises nothing. The repeated
  // vbChecked and the check(false) also raise nothing. The driver's click toggles 1 to 0, and
  // vbGrayed logs 2. Value 3 lies outside 0 to 2, so it raises 380.
  EXPECT_EQ(w.log, (std::vector<std::string>{"chk.Click 1", "chk.Click 0", "chk.Click 2"}));
  EXPECT_VB_ERROR(w.chk_desglosa.Value(3), 380);
}

// Option buttons form a group per container: opt_tipo sits in frame frm_tipo, opt_banco and
// opt_financiera sit in frm_credito, and one button sits on each page of tab.
class frm_opciones : public Form {
 public:
  Frame frm_tipo{this, "frm_tipo", "Tipo de Unidad"};
  ControlArray<OptionButton> opt_tipo{this, "opt_tipo"};
  Frame frm_credito{this, "frm_credito", "Tipo de Crédito"};
  OptionButton opt_banco{frm_credito, "opt_banco", "Banco"};
  OptionButton opt_financiera{frm_credito, "opt_financiera", "Financiera"};
  SSTab tab{this, "tab", {"Uno", "Dos"}};
  OptionButton opt_pagina0{tab.page(0), "opt_pagina0", "A"};
  OptionButton opt_pagina1{tab.page(1), "opt_pagina1", "B"};
  std::vector<std::string> log;
  frm_opciones() : Form("frm_opciones") {
    opt_tipo.add(0, frm_tipo, "Nueva");
    opt_tipo.add(1, frm_tipo, "Usada");
    // opt_financiera starts selected so that the test can see a click on opt_banco clear it.
    opt_financiera.Value(true);
    // The handler of a control array receives the index of the element that raised it.
    opt_tipo.Click = [this](int index) { log.push_back("opt_tipo.Click " + std::to_string(index)); };
    opt_banco.Click = [this] { log.push_back("opt_banco.Click"); };
  }
};

TEST(OptionButtons, SelectingOneClearsItsGroupWithinItsContainerAndRaisesClick) {
  Driver d;
  auto& w = get<frm_opciones>();
  w.opt_tipo[0].Value(true);
  w.opt_tipo[0].Value(true);  // already selected: no Click
  w.opt_tipo[1].Value(true);
  EXPECT_FALSE(w.opt_tipo[0].Value());
  EXPECT_TRUE(w.opt_financiera.Value());  // another frame, another group
  EXPECT_EQ(w.log, (std::vector<std::string>{"opt_tipo.Click 0", "opt_tipo.Click 1"}));
  w.Show();
  d.click(w.opt_banco);
  EXPECT_FALSE(w.opt_financiera.Value());
  EXPECT_TRUE(w.opt_tipo[1].Value());
  EXPECT_EQ(w.log.back(), "opt_banco.Click");
}

// Although the two buttons sit on different pages, selecting opt_pagina1 clears opt_pagina0,
// because all the pages of one SSTab count as one container.
TEST(OptionButtons, ThePagesOfATabControlShareOneGroup) {
  Driver d;
  auto& w = get<frm_opciones>();
  w.opt_pagina0.Value(true);
  w.opt_pagina1.Value(true);
  EXPECT_FALSE(w.opt_pagina0.Value());
}

class frm_tabs : public Form {
 public:
  SSTab SSTab1{this, "SSTab1", {"Cliente", "Unidad", "Importes", "Textos"}};
  TextBox txt_clave{SSTab1.page(0), "txt_clave"};
  Ribbon rib_ok{this, "rib_ok", "Preliminar"};
  ControlArray<Ribbon> SSRibbon1{this, "SSRibbon1"};
  std::vector<std::string> log;
  frm_tabs() : Form("frm_tabs") {
    // The constructor leaves the tab on 1 and Form_Load moves it to 0. That raises Click with
    // previous 1, which is the first entry the test finds right after get.
    SSTab1.Tab(1);  // design: left on page "Unidad"
    // The page guard of the plan editor: page "Cliente" cannot be left without a key.
    SSTab1.Click = [this](int previous) {
      log.push_back("Click from " + std::to_string(previous) + " to " + std::to_string(SSTab1.Tab()));
      // Setting Tab(0) inside Click raises Click again, now with previous 2. Because previous is
      // not 0 that time, the guard stops after one bounce.
      if (txt_clave.Text().empty() && previous == 0) SSTab1.Tab(0);
    };
    // Both ribbons share group 1 without all-up. Pressing one raises the other, and a pressed one
    // cannot be clicked up again.
    SSRibbon1.add(0, this, "Inicio").GroupNumber(1).GroupAllowAllUp(false);
    SSRibbon1.add(1, this, "Previo").GroupNumber(1).GroupAllowAllUp(false);
    SSRibbon1.Click = [this](int index, int value) {
      log.push_back("ribbon " + std::to_string(index) + " " + std::to_string(value));
    };
    // A push button: acts when it goes down and raises itself again.
    rib_ok.Click = [this](int value) {
      log.push_back("rib_ok " + std::to_string(value));
      // Setting Value(false) inside its own Click raises a second Click with 0. One click
      // therefore logs "rib_ok -1" and then "rib_ok 0", and the ribbon ends up.
      if (value) rib_ok.Value(false);
    };
  }
  // This runs while get<frm_tabs>() loads the form, before Show.
  void Form_Load() override { SSTab1.Tab(0); }
};

TEST(Tabs, SettingTheTabRaisesClickWithThePreviousTab) {
  Driver d;
  auto& w = get<frm_tabs>();
  EXPECT_EQ(w.SSTab1.Tab(), 0);
  EXPECT_EQ(w.log, (std::vector<std::string>{"Click from 1 to 0"}));
  w.log.clear();
  // Leaving page 0 without a key: the guard sends it back, passing through its own rule again.
  w.SSTab1.Tab(2);
  EXPECT_EQ(w.SSTab1.Tab(), 0);
  EXPECT_EQ(w.log, (std::vector<std::string>{"Click from 0 to 2", "Click from 2 to 0"}));
  w.log.clear();
  w.txt_clave.Text("000123");
  w.Show();
  // Once txt_clave holds a key the guard lets the tab go. The person's choice raises one Click,
  // and Caption reads the caption of the current tab. Tab 4 is beyond the four tabs (0 to 3) and
  // raises 380.
  ASSERT_TRUE(d.selectTab(w.SSTab1, 3));
  EXPECT_EQ(w.SSTab1.Caption(), "Textos");
  EXPECT_EQ(w.log, (std::vector<std::string>{"Click from 0 to 3"}));
  EXPECT_VB_ERROR(w.SSTab1.Tab(4), 380);
}

TEST(Ribbons, ValueRaisesClickWithTheValue) {
  Driver d;
  auto& w = get<frm_tabs>();
  w.Show();
  w.log.clear();
  d.click(w.rib_ok);
  EXPECT_FALSE(w.rib_ok.Value());
  EXPECT_EQ(w.log, (std::vector<std::string>{"rib_ok -1", "rib_ok 0"}));
  w.log.clear();
  d.click(w.SSRibbon1[0]);
  d.click(w.SSRibbon1[1]);
  d.click(w.SSRibbon1[1]);  // a group without all-up stays down
  // Clicking element 1 first raises element 0 ("ribbon 0 0") and then presses itself. The repeated
  // click on element 1 logs nothing.
  EXPECT_EQ(w.log, (std::vector<std::string>{"ribbon 0 -1", "ribbon 0 0", "ribbon 1 -1"}));
}

class frm_arreglos : public Form {
 public:
  ControlArray<TextBox> txt_catalogos{this, "txt_catalogos"};
  ControlArray<CommandButton> cmd_catalogos{this, "cmd_catalogos"};
  ControlArray<Image> Image1{this, "Image1"};
  std::vector<std::string> log;
  frm_arreglos() : Form("frm_arreglos") {
    // Indices need not be contiguous: the text boxes use 0, 1, 21 and 32, so UBound is 32 while
    // index 5 holds nothing.
    for (int i : {0, 1, 21, 32}) txt_catalogos.add(i, this);
    txt_catalogos[21].MultiLine(true).MaxLength(255);
    cmd_catalogos.add(0, this, "&Procesar");
    cmd_catalogos.add(2, this, "&Salir");
    Image1.add(0, this, "anima.gif");
    // The key code is passed by reference, and the value the handler leaves is what enters the
    // box. Element 32 lowercases every key, and the others turn ASCII letters upper by subtracting
    // 32: 'x' (120) becomes 'X' (88).
    txt_catalogos.KeyPress = [](int index, int& k) {
      if (index == 32) k = std::tolower(k);
      else if (k >= 'a' && k <= 'z') k -= 32;
    };
    txt_catalogos.Change = [this](int index) { log.push_back("change " + std::to_string(index)); };
    cmd_catalogos.Click = [this](int index) { log.push_back("click " + std::to_string(index)); };
  }
};

TEST(ControlArrays, HandlersReceiveTheIndex) {
  Driver d;
  auto& w = get<frm_arreglos>();
  w.Show();
  d.type(w.txt_catalogos[32], "A@B.MX");
  d.type(w.txt_catalogos[1], "x");
  d.click(w.cmd_catalogos[2]);
  EXPECT_EQ(w.txt_catalogos[32].Text(), "a@b.mx");
  EXPECT_EQ(w.txt_catalogos[1].Text(), "X");
  EXPECT_EQ(w.log.back(), "click 2");
  EXPECT_EQ(w.log[6], "change 1");
  EXPECT_EQ(w.txt_catalogos[21].Index(), 21);
  EXPECT_EQ(w.txt_catalogos.UBound(), 32);
  // Using an index that has no element raises 340.
  EXPECT_VB_ERROR(w.txt_catalogos[5].Text(), 340);
}

TEST(ControlArrays, ElementsLoadedAtRunTimeCopyTheFirstAndAreHidden) {
  Driver d;
  auto& w = get<frm_arreglos>();
  // An element loaded at run time copies element 0's Picture and starts hidden. Count counts the
  // elements present (0 and 3), not the highest index.
  Image& frame = w.Image1.load(3);
  EXPECT_EQ(frame.Picture(), "anima.gif");
  EXPECT_FALSE(frame.Visible());
  EXPECT_EQ(w.Image1.Count(), 2);
  w.Image1.unload(3);
  EXPECT_EQ(w.Image1.Count(), 1);
  // Element 0 was added in the constructor, and unloading it raises 362.
  EXPECT_VB_ERROR(w.Image1.unload(0), 362);
}

class frm_menu : public Form {
 public:
  Menu mnu_catalogos{this, "mnu_catalogos", "&Catálogos"};
  Menu DC01{mnu_catalogos, "DC01", "Catálogo de &Agentes"};
  Menu DC02{mnu_catalogos, "DC02", "Catálogo de &Colores"};
  Menu mnu_sep{mnu_catalogos, "mnu_sep", "-"};
  Menu mnu_reportes{mnu_catalogos, "mnu_reportes", "&Reportes"};
  Menu DR05{mnu_reportes, "DR05", "Unidades"};
  std::vector<std::string> log;
  frm_menu() : Form("frm_menu") {
    // DC01 starts disabled. The test proves it cannot be clicked and then re-enables it by name
    // through Controls().
    DC01.Enabled(false);
    DR05.Shortcut(vbKeyF4);
    DC02.Shortcut(vbKeyC, vbCtrlMask);
    mnu_catalogos.Click = [this] { log.push_back("mnu_catalogos"); };
    mnu_reportes.Click = [this] { log.push_back("mnu_reportes"); };
    DC01.Click = [this] { log.push_back("DC01"); };
    DC02.Click = [this] { log.push_back("DC02"); };
    DR05.Click = [this] { log.push_back("DR05"); };
  }
};

TEST(Menus, ItemsClickUnlessDisabledAndShortcutsWorkFromAnywhere) {
  Driver d;
  auto& w = get<frm_menu>();
  w.Show();
  d.cannotClickMenu(w.DC01);
  ASSERT_TRUE(d.clickMenu(w.DR05));
  // clickMenu opens each parent on the way, so the parents' Click handlers run first, outermost
  // first.
  EXPECT_EQ(w.log, (std::vector<std::string>{"mnu_catalogos", "mnu_reportes", "DR05"}));
  w.log.clear();
  d.press(w, vbKeyF4);
  d.press(w, vbKeyC, vbCtrlMask);
  // A shortcut opens the menus on its way as the mouse does (their Click runs first).
  EXPECT_EQ(w.log, (std::vector<std::string>{"mnu_catalogos", "mnu_reportes", "DR05", "mnu_catalogos", "DC02"}));
  w.mnu_reportes.Enabled(false);
  w.log.clear();
  // The F4 shortcut reaches DR05 only through mnu_reportes. With that menu disabled, neither menu
  // runs its Click handler.
  d.press(w, vbKeyF4);  // its menu is disabled: the shortcut does nothing
  EXPECT_TRUE(w.log.empty());
  // The permissions loop of the main window: every control whose name is a code.
  for (Control* c : w.Controls()) {
    if (c->Name() == "DC01") c->Enabled(true);
  }
  EXPECT_TRUE(d.clickMenu(w.DC01));
  // The four items under mnu_catalogos include the separator and the submenu.
  EXPECT_EQ(w.mnu_catalogos.items().size(), 4u);
}

class frm_splash : public Form {
 public:
  Timer Timer1{this, "Timer1", 3000};
  frm_splash() : Form("frm_splash") {
    // Unloading the splash from its own Tick ends its modal Show in frm_reloj's Form_Load.
    Timer1.Tick = [this] { Unload(); };
  }
};

class frm_reloj : public Form {
 public:
  Timer tmr_parpadeo{this, "tmr_parpadeo", 500};
  Label lbl_aviso{this, "lbl_aviso", "Aviso"};
  int ticks = 0;
  bool splashDone = false;
  frm_reloj() : Form("frm_reloj") {
    tmr_parpadeo.Tick = [this] {
      ++ticks;
      lbl_aviso.Visible(!lbl_aviso.Visible());
    };
  }
  void Form_Load() override {
    // A modal Show returns only once frm_splash unloads, so splashDone becomes true only after the
    // splash is gone.
    get<frm_splash>().Show(vbModal);
    splashDone = true;
  }
};

TEST(Timers, ATimerFiresWhenTheClockIsAdvanced) {
  Driver d;
  // The action registered for the modal splash runs while it is up. At 2999 ms it is still loaded,
  // and the next millisecond reaches its 3000 ms interval.
  d.onModal<frm_splash>([&](frm_splash&) {
    d.advance(2999);
    EXPECT_TRUE(isLoaded<frm_splash>());
    d.advance(1);
  });
  auto& w = get<frm_reloj>();
  EXPECT_TRUE(w.splashDone);
  EXPECT_FALSE(isLoaded<frm_splash>());
  const int before = w.ticks;  // it also ticked while the splash was up
  // frm_reloj's 500 ms timer ran through the splash's 3000 ms: 3000 / 500 gives 6 ticks.
  EXPECT_EQ(before, 6);
  d.advance(1000);
  EXPECT_EQ(w.ticks, before + 2);
  w.tmr_parpadeo.Enabled(false);
  d.advance(5000);
  EXPECT_EQ(w.ticks, before + 2);
  w.tmr_parpadeo.Enabled(true);
  d.advance(499);
  EXPECT_EQ(w.ticks, before + 2);  // enabling again starts the count afresh
  d.advance(1);
  EXPECT_EQ(w.ticks, before + 3);
  w.Unload();
  d.advance(5000);
  EXPECT_EQ(instance<frm_reloj>().ticks, before + 3);  // an unloaded window's timer stops
}

TEST(Timers, IntervalZeroDoesNotTickUntilOneIsSet) {
  class frm_descarga : public Form {
   public:
    // With no interval given the timer has interval 0 and never ticks.
    Timer Timer1{this, "Timer1"};
    int ticks = 0;
    frm_descarga() : Form("frm_descarga") {
      Timer1.Tick = [this] { ++ticks; };
    }
  };
  Driver d;
  auto& w = get<frm_descarga>();
  d.advance(10000);
  EXPECT_EQ(w.ticks, 0);
  w.Timer1.Interval(100);
  d.advance(250);
  // At 100 ms each, 250 ms gives ticks at 100 and 200. The remaining 50 ms is not enough for the
  // next one.
  EXPECT_EQ(w.ticks, 2);
  DoEvents();  // nothing is due
  EXPECT_EQ(w.ticks, 2);
}

// ---- What several kinds share: a person's clicks, the boxes' colours and selection.

class frm_clics : public Form {
 public:
  Label lbl{this, "lbl", "Etiqueta"};
  TextBox txt{this, "txt"};
  Frame fra{this, "fra", "Marco"};
  Panel pnl{this, "pnl", "Panel"};
  PictureBox pic{this, "pic"};
  Image img{this, "img"};
  MaskEdBox msk{this, "msk", "##/##"};
  NumberBox num{this, "num"};
  DateBox fec{this, "fec"};
  TimeBox hor{this, "hor"};
  ControlArray<Label> lbl_arr{this, "lbl_arr"};
  std::vector<std::string> log;

  frm_clics() : Form("frm_clics") {
    lbl_arr.add(3, this, "Tres");
    lbl_arr.Click = [this](int index) { log.push_back("lbl_arr.Click " + std::to_string(index)); };
    lbl_arr.DblClick = [this](int index) { log.push_back("lbl_arr.DblClick " + std::to_string(index)); };
    // Ten controls of different kinds get the same logging handlers, and lbl_arr gets its own,
    // which carry the index.
    heard(lbl, txt, fra, pnl, pic, img, msk, num, fec, hor);
  }

 private:
  template <class... C>
  void heard(C&... controls) {
    // Each handler captures the control by reference, so the logged name is that member's Name at
    // the moment the event fires.
    auto logs = [this](auto& c) {
      c.Click = [this, &c] { log.push_back(c.Name() + ".Click"); };
      c.DblClick = [this, &c] { log.push_back(c.Name() + ".DblClick"); };
    };
    (logs(controls), ...);
  }
};

TEST(Clicks, APersonsDoubleClickRaisesClickThenDblClickOnEveryKindThatHasThem) {
  Driver d;
  auto& w = get<frm_clics>();
  w.Show();
  for (Control* c : std::vector<Control*>{&w.lbl, &w.txt, &w.fra, &w.pnl, &w.pic, &w.img, &w.msk, &w.num,
                                          &w.fec, &w.hor}) {
    w.log.clear();
    d.dblClick(*c);
    // Each kind logs Click before DblClick for one double click.
    EXPECT_EQ(w.log, (std::vector<std::string>{c->Name() + ".Click", c->Name() + ".DblClick"})) << c->Name();
  }
  w.log.clear();
  d.dblClick(w.lbl_arr[3]);
  EXPECT_EQ(w.log, (std::vector<std::string>{"lbl_arr.Click 3", "lbl_arr.DblClick 3"}));
}

TEST(Boxes, ShowTheWindowsColoursWhereLabelsShowAButtonsFace) {
  Driver d;
  auto& w = get<frm_clics>();
  for (Control* c : std::vector<Control*>{&w.txt, &w.msk, &w.num, &w.fec, &w.hor}) {
    EXPECT_EQ(c->BackColor(), vbWindowBackground) << c->Name();
    EXPECT_EQ(c->ForeColor(), vbWindowText) << c->Name();
  }
  // The text, mask, number, date and time boxes take the window colours, while a label takes the
  // button face.
  EXPECT_EQ(w.lbl.BackColor(), vbButtonFace);
}

// The mask, number, date and time boxes keep their selection inside the text they show.
template <class B>
void expectSelectionInsideItsText(B& box) {
  const int length = static_cast<int>(box.Text().size());
  // At least three characters are needed so that a one-character selection at position 1 lies
  // wholly inside the text.
  ASSERT_GT(length, 2) << box.Name();
  box.SelStart(1).SelLength(1);
  // For a text of length 5, SelStart(10) puts the caret at 5 and drops the selection made just
  // before.
  box.SelStart(length + 5);  // the caret goes after the text, and nothing stays selected
  EXPECT_EQ(box.SelStart(), length) << box.Name();
  EXPECT_EQ(box.SelLength(), 0) << box.Name();
  // A negative start is held at 0.
  box.SelStart(-3);
  EXPECT_EQ(box.SelStart(), 0) << box.Name();
  box.SelStart(1).SelLength(length + 5);  // no further than the end
  // The length is cut to what remains after the start: for length 5 and start 1, SelLength(10)
  // becomes 4.
  EXPECT_EQ(box.SelLength(), length - 1) << box.Name();
}

// Each box gets a value that shows more than two characters. The unformatted number box shows
// 1234.5 as "1234.5".
TEST(Boxes, OfShapedValuesKeepTheirSelectionInsideTheTextTheyShow) {
  Driver d;
  auto& w = get<frm_clics>();
  w.msk.Text("1234");
  w.num.Value(vb::Variant(1234.5));
  w.fec.Text("05/03/2024");
  w.hor.Text("14:30");
  expectSelectionInsideItsText(w.msk);
  expectSelectionInsideItsText(w.num);
  expectSelectionInsideItsText(w.fec);
  expectSelectionInsideItsText(w.hor);
}

}  // namespace
