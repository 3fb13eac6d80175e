// The keyboard's reach into every window: the arrows through a group of options, the ribbon
// buttons in the Tab order, Enter on a list that opens its row on a double click, F4 or Alt+Down
// in an edit box behind a clickable label, Escape out of a window with no button, Ctrl+Tab and
// Ctrl+Page Down through the pages of a tab control.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/testing/driver.h"

using namespace forms;
using forms::testing::Driver;

namespace {

// Shared by every window in this file. Each test clears it right before the step it checks, so the
// events from setting up are not compared.
std::vector<std::string> events;

// ---- Option groups.

class frm_grupos : public Form {
 public:
  TextBox txt_nombre{this, "txt_nombre"};
  Frame fra_tipo{this, "fra_tipo", "Tipo"};
  // Options added into fra_tipo form one group. opt_contado and opt_credito, in fra_pago, form a
  // separate group.
  ControlArray<OptionButton> opt_tipo{this, "opt_tipo"};
  Frame fra_pago{this, "fra_pago", "Pago"};
  OptionButton opt_contado{fra_pago, "opt_contado", "Contado"};
  OptionButton opt_credito{fra_pago, "opt_credito", "Crédito"};
  bool refuse = false;
  frm_grupos() : Form("frm_grupos") {
    const char* tipos[] = {"Nuevo", "Usado", "Demo", "Flotilla"};
    for (int i = 0; i < 4; ++i) opt_tipo.add(i, fra_tipo, tipos[i]);
    opt_tipo[0].Value(true);
    // The disabled option 2 is passed over by the arrows.
    opt_tipo[2].Enabled(false);
    opt_credito.Value(true);
    opt_tipo.Click = [](int i) { events.push_back("Click " + std::to_string(i)); };
    opt_tipo.GotFocus = [](int i) { events.push_back("GotFocus " + std::to_string(i)); };
    opt_tipo.LostFocus = [](int i) { events.push_back("LostFocus " + std::to_string(i)); };
    // Setting cancel from refuse lets a test keep the focus on the option being left.
    opt_tipo.Validate = [this](int i, bool& cancel) {
      events.push_back("Validate " + std::to_string(i));
      cancel = refuse;
    };
  }
};

TEST(OptionGroups, TheArrowsMoveToTheNextOptionOfTheGroupAndChooseIt) {
  struct Case {
    const char* why;
    std::vector<int> keys;
    int from;  // the option chosen and focused first
    int lands;
    std::vector<std::string> events;
  };
  // Each move runs Validate and LostFocus on the option left, then GotFocus and Click on the one
  // reached. The moves wrap at both ends. "Left as Up" from 3 reaches 1 first, skipping the
  // disabled 2, and then 0.
  const std::vector<Case> cases = {
      {"Down: the next option", {vbKeyDown}, 0, 1,
       {"Validate 0", "LostFocus 0", "GotFocus 1", "Click 1"}},
      {"Right as Down", {vbKeyRight}, 0, 1, {"Validate 0", "LostFocus 0", "GotFocus 1", "Click 1"}},
      {"a disabled option is passed over", {vbKeyDown}, 1, 3,
       {"Validate 1", "LostFocus 1", "GotFocus 3", "Click 3"}},
      {"Down round the end", {vbKeyDown}, 3, 0, {"Validate 3", "LostFocus 3", "GotFocus 0", "Click 0"}},
      {"Up round the start", {vbKeyUp}, 0, 3, {"Validate 0", "LostFocus 0", "GotFocus 3", "Click 3"}},
      {"Left as Up", {vbKeyLeft, vbKeyLeft}, 3, 0,
       {"Validate 3", "LostFocus 3", "GotFocus 1", "Click 1", "Validate 1", "LostFocus 1", "GotFocus 0",
        "Click 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case starts from a new driver and window, so the cases cannot affect one another.
    Driver d;
    auto& w = get<frm_grupos>();
    w.Show();
    // Choose and focus the starting option before clearing events, so its own Click and GotFocus
    // are not compared.
    w.opt_tipo[c.from].Value(true);
    ASSERT_TRUE(d.focus(w.opt_tipo[c.from]));
    events.clear();
    for (int k : c.keys) ASSERT_TRUE(d.press(w, k));
    EXPECT_TRUE(w.opt_tipo[c.lands].hasFocus());
    // Only the option reached is chosen, because choosing one clears the others of its group.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.opt_tipo[i].Value(), i == c.lands) << i;
    EXPECT_EQ(events, c.events);
    // The other group, in another frame, is left as it was.
    EXPECT_TRUE(w.opt_credito.Value());
  }
}

TEST(OptionGroups, AnOptionThatKeepsTheFocusOrAKeyTakenByTheWindowChoosesNothing) {
  Driver d;
  auto& w = get<frm_grupos>();
  w.Show();
  ASSERT_TRUE(d.focus(w.opt_tipo[0]));
  // A cancelled Validate stops the move after its own event. There is no LostFocus or Click, and
  // the first option stays chosen and focused.
  w.refuse = true;
  events.clear();
  ASSERT_TRUE(d.press(w, vbKeyDown));
  EXPECT_TRUE(w.opt_tipo[0].hasFocus());
  EXPECT_TRUE(w.opt_tipo[0].Value());
  EXPECT_EQ(events, (std::vector<std::string>{"Validate 0"}));
  // The option's own KeyDown takes the arrow: the group stays.
  w.refuse = false;
  // Zeroing keyCode in the option's KeyDown consumes the arrow before the group sees it, so not
  // even Validate runs.
  w.opt_tipo.KeyDown = [](int, int& keyCode, int) { keyCode = 0; };
  events.clear();
  ASSERT_TRUE(d.press(w, vbKeyDown));
  EXPECT_TRUE(w.opt_tipo[0].Value());
  EXPECT_TRUE(events.empty());
  // A group of one option has nowhere to go.
  w.opt_tipo.KeyDown = nullptr;
  ASSERT_TRUE(d.focus(w.opt_credito));
  // With opt_contado hidden, opt_credito is the only visible option in its group, so Up leaves
  // both focus and value as they were.
  w.opt_contado.Visible(false);
  ASSERT_TRUE(d.press(w, vbKeyUp));
  EXPECT_TRUE(w.opt_credito.hasFocus());
  EXPECT_TRUE(w.opt_credito.Value());
}

// ---- Ribbon buttons.

class frm_cinta : public Form {
 public:
  Panel SSPanel1{this, "SSPanel1"};
  ControlArray<Ribbon> SSRibbon1{this, "SSRibbon1"};
  TextBox txt_nota{this, "txt_nota"};
  CommandButton cmd_aceptar{this, "cmd_aceptar", "&Aceptar"};
  frm_cinta() : Form("frm_cinta") {
    const char* botones[] = {"&Guardar", "&Imprimir", "Confirmación"};
    // The ribbon buttons are added here, after the members exist, so the Tab order puts them after
    // txt_nota and cmd_aceptar.
    for (int i = 0; i < 3; ++i) SSRibbon1.add(i, SSPanel1, botones[i]);
    // The Default button still does not take Enter while a ribbon button has the focus, as the
    // test shows.
    cmd_aceptar.Default(true);
    SSRibbon1.Click = [this](int i, int value) {
      events.push_back("ribbon " + std::to_string(i) + " " + std::to_string(value));
      // The press arrives as Click with -1. Setting Value back to false raises Click again with 0,
      // so each press logs a pair.
      if (value) SSRibbon1[i].Value(false);  // a push button: it comes up again
    };
    cmd_aceptar.Click = [] { events.push_back("Aceptar"); };
    // Logged so a test can show that the focus never left txt_nota.
    txt_nota.Validate = [](bool&) { events.push_back("txt_nota.Validate"); };
  }
};

TEST(Ribbons, EachRibbonButtonIsATabStopInItsPlaceAndSpaceOrEnterPressesIt) {
  Driver d;
  auto& w = get<frm_cinta>();
  w.Show();
  // A disabled ribbon button is passed over by Tab and Shift+Tab.
  w.SSRibbon1[1].Enabled(false);
  // The first stop on Show is txt_nota, the first member that takes the focus. The four Tabs that
  // follow go round once and back to it.
  std::vector<std::string> visited{w.ActiveControl()->qualifiedName()};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(d.pressTab(w));
    visited.push_back(w.ActiveControl()->qualifiedName());
  }
  // The buttons the window adds in its constructor come after its members; a disabled one is
  // passed over; the other stops keep their order.
  EXPECT_EQ(visited, (std::vector<std::string>{"txt_nota", "cmd_aceptar", "SSRibbon1(0)", "SSRibbon1(2)",
                                               "txt_nota"}));
  // Shift+Tab goes back from txt_nota to SSRibbon1(2), then to SSRibbon1(0), skipping the disabled
  // 1.
  ASSERT_TRUE(d.pressTab(w, true));
  EXPECT_TRUE(w.SSRibbon1[2].hasFocus());
  ASSERT_TRUE(d.pressTab(w, true));
  ASSERT_TRUE(w.SSRibbon1[0].hasFocus());

  // Enter presses the focused ribbon button, not the window's Default button.
  for (int key : {vbKeySpace, vbKeyReturn}) {
    SCOPED_TRACE(key);
    events.clear();
    ASSERT_TRUE(d.press(w, key));
    // Each key gives the down and up pair for button 0, and the focus stays on it.
    EXPECT_EQ(events, (std::vector<std::string>{"ribbon 0 -1", "ribbon 0 0"}));
    EXPECT_TRUE(w.SSRibbon1[0].hasFocus());
  }
}

TEST(Ribbons, AClickOrItsLetterPressesARibbonButtonAndLeavesTheFocusWhereItWas) {
  Driver d;
  auto& w = get<frm_cinta>();
  w.Show();
  ASSERT_TRUE(d.focus(w.txt_nota));
  events.clear();
  // A mouse click presses the button without taking the focus.
  ASSERT_TRUE(d.click(w.SSRibbon1[2]));
  // 'g' matches the & letter of "&Guardar", which is element 0.
  ASSERT_TRUE(d.accessKey(w, 'g'));
  // No Validate: the focus never left the box.
  EXPECT_EQ(events, (std::vector<std::string>{"ribbon 2 -1", "ribbon 2 0", "ribbon 0 -1", "ribbon 0 0"}));
  EXPECT_TRUE(w.txt_nota.hasFocus());
  // A hidden ribbon button's letter reaches nothing.
  w.SSRibbon1[1].Visible(false);
  events.clear();
  // accessKey returns false because no visible control has that letter.
  EXPECT_FALSE(d.accessKey(w, 'i'));
  EXPECT_TRUE(events.empty());
}

// ---- Enter on a list.

class frm_listas : public Form {
 public:
  TextBox txt_buscar{this, "txt_buscar"};
  DataList TDBList1{this, "TDBList1"};
  ListBox lst_opciones{this, "lst_opciones"};
  ListView ListView1{this, "ListView1"};
  Grid TDBGrid1{this, "TDBGrid1"};
  // One array with two rows, indices 0 and 1, and one column 0, as the assignments below use it.
  // The bound list and the grid share it.
  std::shared_ptr<XArray> filas = std::make_shared<XArray>();
  bool swallowEnter = false;
  frm_listas() : Form("frm_listas") {
    // KeyPreview lets Form_KeyDown see each key before the focused control does.
    KeyPreview(true);
    filas->ReDim(0, 1, 0, 0);
    (*filas)(0, 0) = vb::Variant("uno");
    (*filas)(1, 0) = vb::Variant("dos");
    TDBList1.Array(filas);
    lst_opciones.AddItem("uno");
    lst_opciones.AddItem("dos");
    ListView1.addItem("uno");
    ListView1.addItem("dos");
    TDBGrid1.addColumn("Texto");
    // With AllowUpdate false, the grid edits nothing, so Enter opens its row.
    TDBGrid1.AllowUpdate(false).Array(filas);
    TDBList1.DblClick = [] { events.push_back("TDBList1.DblClick"); };
    lst_opciones.DblClick = [] { events.push_back("lst_opciones.DblClick"); };
    ListView1.DblClick = [] { events.push_back("ListView1.DblClick"); };
    TDBGrid1.DblClick = [] { events.push_back("TDBGrid1.DblClick"); };
  }
  void Form_KeyDown(int& keyCode, int) override {
    // Zeroing the key code keeps Enter from reaching the list, so no DblClick follows.
    if (swallowEnter && keyCode == vbKeyReturn) keyCode = 0;
  }
};

// The same lists with a Default button added, to test Enter against the button.
class frm_listas_aceptar : public frm_listas {
 public:
  CommandButton cmd_aceptar{this, "cmd_aceptar", "&Aceptar"};
  frm_listas_aceptar() {
    cmd_aceptar.Default(true);
    cmd_aceptar.Click = [] { events.push_back("Aceptar"); };
  }
};

TEST(ListsAndEnter, EnterOpensTheRowOfAListThatTakesNoEnterItselfAsADoubleClickDoes) {
  struct Case {
    const char* why;
    std::function<void(Driver&, frm_listas&)> arrange;  // the focus on a list, a row current
    std::vector<std::string> events;
  };
  // Enter acts as a double click only when the list has a current row and does not itself handle
  // Enter. A grid that edits its cells keeps Enter for them. A list focused with nothing chosen
  // has no row to open.
  const std::vector<Case> cases = {
      {"a bound list", [](Driver& d, frm_listas& w) { d.choose(w.TDBList1, 1); }, {"TDBList1.DblClick"}},
      {"a list box", [](Driver& d, frm_listas& w) { d.choose(w.lst_opciones, 0); }, {"lst_opciones.DblClick"}},
      {"a list view", [](Driver& d, frm_listas& w) { d.clickItem(w.ListView1, 2); }, {"ListView1.DblClick"}},
      {"a grid that edits nothing", [](Driver& d, frm_listas& w) { d.clickCell(w.TDBGrid1, 1, 0); },
       {"TDBGrid1.DblClick"}},
      {"a grid that edits its cells keeps Enter for them",
       [](Driver& d, frm_listas& w) {
         w.TDBGrid1.AllowUpdate(true);
         d.clickCell(w.TDBGrid1, 1, 0);
       },
       {}},
      {"no row to open", [](Driver& d, frm_listas& w) { d.focus(w.lst_opciones); }, {}},
      {"a list with a KeyPress of its own decides what Enter does",
       [](Driver& d, frm_listas& w) {
         // 13 is Enter's character code. With a KeyPress of its own, the list gets Enter there and
         // the DblClick is not raised.
         w.TDBList1.KeyPress = [](int& keyAscii) { events.push_back("KeyPress " + std::to_string(keyAscii)); };
         d.choose(w.TDBList1, 0);
       },
       {"KeyPress 13"}},
      {"the window's KeyDown swallows Enter",
       [](Driver& d, frm_listas& w) {
         w.swallowEnter = true;
         d.choose(w.TDBList1, 0);
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Driver d;
    // The base window, with no Default button, so Enter can fall to the lists.
    auto& w = get<frm_listas>();
    w.Show();
    c.arrange(d, w);
    events.clear();
    ASSERT_TRUE(d.pressEnter(w));
    EXPECT_EQ(events, c.events);
  }
}

TEST(ListsAndEnter, EnterOnAListOfAWindowWithADefaultButtonPressesTheButton) {
  Driver d;
  auto& w = get<frm_listas_aceptar>();
  w.Show();
  // With a Default button present, Enter on the bound list presses the button instead of opening
  // the row.
  d.choose(w.TDBList1, 1);
  events.clear();
  ASSERT_TRUE(d.pressEnter(w));
  EXPECT_EQ(events, (std::vector<std::string>{"Aceptar"}));
  // A grid keeps Enter from the Default button: one that edits nothing opens its row.
  d.clickCell(w.TDBGrid1, 0, 0);
  events.clear();
  ASSERT_TRUE(d.pressEnter(w));
  EXPECT_EQ(events, (std::vector<std::string>{"TDBGrid1.DblClick"}));
}

// ---- The key of a label that acts on a click.

class frm_etiquetas : public Form {
 public:
  Label lbl_precio{this, "lbl_precio", "Precio de Venta"};
  NumberBox num_precio{this, "num_precio"};
  Label lbl_lista{this, "lbl_lista", "Precio de Lista"};
  NumberBox num_lista{this, "num_lista"};
  Label lbl_tipo{this, "lbl_tipo", "Tipo"};
  ComboBox cmb_tipo{this, "cmb_tipo", vbComboDropdownList};
  Label lbl_liga{this, "lbl_liga", "Valide aquí"};
  TextBox txt_oculto{this, "txt_oculto"};
  TextBox txt_rfc{this, "txt_rfc"};
  Label lbl_serie{this, "lbl_serie", "Serie"};
  MaskEdBox msk_serie{this, "msk_serie", "&&&&&&"};
  Label lbl_correo{this, "lbl_correo", "Valide el correo"};
  CheckBox chk_correo{this, "chk_correo", "No tiene"};
  Label lbl_descarga{this, "lbl_descarga", "Documentos de Descarga"};
  CommandButton cmd_nuevo{this, "cmd_nuevo", "Nuevo"};
  Label lbl_anticipo{this, "lbl_anticipo", "Anticipo"};
  NumberBox num_anticipo{this, "num_anticipo"};
  Label lbl_cargos{this, "lbl_cargos", "Otros Cargos"};
  NumberBox num_cargos{this, "num_cargos"};
  Label lbl_enganche{this, "lbl_enganche", "Enganche"};
  NumberBox num_enganche{this, "num_enganche"};
  NumberBox num_saldo{this, "num_saldo"};
  frm_etiquetas() : Form("frm_etiquetas") {
    // The hidden txt_oculto lies between lbl_liga and txt_rfc, so the label is taken as txt_rfc's.
    txt_oculto.Visible(false);
    // Disabled boxes do not own the label in front of them, so the next box does not inherit it
    // either.
    num_anticipo.Enabled(false);
    num_enganche.Enabled(false);
    // Eight labels get a Click. lbl_lista and lbl_cargos get none, so F4 in their boxes runs
    // nothing.
    for (Label* l : {&lbl_precio, &lbl_tipo, &lbl_liga, &lbl_serie, &lbl_correo, &lbl_descarga, &lbl_anticipo,
                     &lbl_enganche}) {
      // The member's address is captured, and it stays valid as long as the window does.
      l->Click = [l] { events.push_back(l->Name() + ".Click"); };
    }
    cmb_tipo.AddItem("NUEVO");
    cmb_tipo.DropDown = [] { events.push_back("cmb_tipo.DropDown"); };
  }
};

TEST(LabelKeys, F4OrAltDownInAnEditBoxActsAsAClickOfTheLabelDirectlyInFrontOfIt) {
  struct Case {
    const char* why;
    std::function<Control&(frm_etiquetas&)> box;
    int keyCode;
    int shift;
    std::vector<std::string> events;
  };
  // A shared box getter for the four cases on the price.
  const auto precio = [](frm_etiquetas& w) -> Control& { return w.num_precio; };
  // Only F4 without Shift, or Down with Alt, counts. Down alone and Shift+F4 run nothing.
  const std::vector<Case> cases = {
      {"F4 in a number box", precio, vbKeyF4, 0, {"lbl_precio.Click"}},
      {"Alt+Down", precio, vbKeyDown, vbAltMask, {"lbl_precio.Click"}},
      {"Down alone", precio, vbKeyDown, 0, {}},
      {"Shift+F4", precio, vbKeyF4, vbShiftMask, {}},
      {"a masked box", [](frm_etiquetas& w) -> Control& { return w.msk_serie; }, vbKeyF4, 0, {"lbl_serie.Click"}},
      // The label's letter would lead to this box: the hidden one between is not on show.
      {"a text box past a hidden one", [](frm_etiquetas& w) -> Control& { return w.txt_rfc; }, vbKeyF4, 0,
       {"lbl_liga.Click"}},
      {"a label the window does not act on", [](frm_etiquetas& w) -> Control& { return w.num_lista; }, vbKeyF4, 0, {}},
      {"a box with a list of its own keeps the key for it", [](frm_etiquetas& w) -> Control& { return w.cmb_tipo; },
       vbKeyF4, 0, {}},
      {"a check box is no edit box", [](frm_etiquetas& w) -> Control& { return w.chk_correo; }, vbKeyF4, 0, {}},
      {"a button is no edit box", [](frm_etiquetas& w) -> Control& { return w.cmd_nuevo; }, vbKeyF4, 0, {}},
      // The labels of the disabled boxes before them are not theirs.
      {"a box whose label acts on nothing, after a disabled box",
       [](frm_etiquetas& w) -> Control& { return w.num_cargos; }, vbKeyF4, 0, {}},
      {"a box with no label, right after a disabled box", [](frm_etiquetas& w) -> Control& { return w.num_saldo; },
       vbKeyF4, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Driver d;
    auto& w = get<frm_etiquetas>();
    w.Show();
    // Focus the box first, so the key goes to it and the label found is the one in front of it.
    ASSERT_TRUE(d.focus(c.box(w)));
    events.clear();
    // shift carries the Alt or Shift mask that the case needs.
    ASSERT_TRUE(d.press(w, c.keyCode, c.shift));
    EXPECT_EQ(events, c.events);
  }
}

TEST(LabelKeys, AKeyTheBoxTakesOrAHiddenLabelRunsNoClick) {
  Driver d;
  auto& w = get<frm_etiquetas>();
  w.Show();
  ASSERT_TRUE(d.focus(w.num_precio));
  // The box's KeyDown consumes F4, so the label's Click is never reached.
  w.num_precio.KeyDown = [](int& keyCode, int) {
    if (keyCode == vbKeyF4) keyCode = 0;
  };
  events.clear();
  ASSERT_TRUE(d.press(w, vbKeyF4));
  EXPECT_TRUE(events.empty());
  w.num_precio.KeyDown = nullptr;
  // A hidden label runs no Click even though the box still follows it.
  w.lbl_precio.Visible(false);
  ASSERT_TRUE(d.press(w, vbKeyF4));
  EXPECT_TRUE(events.empty());
}

// ---- Escape out of a window with no button.

class frm_busqueda : public Form {
 public:
  TextBox txt_serie{this, "txt_serie"};
  Grid TDBGrid1{this, "TDBGrid1"};
  std::shared_ptr<XArray> filas = std::make_shared<XArray>();
  // An int, because Form_QueryUnload hands cancel over as an int.
  int refuse = 0;
  bool closeOnEscape = false;
  // The unloadMode of each QueryUnload, in order, so a test can see who asked to close.
  std::vector<int> modes;
  frm_busqueda() : Form("frm_busqueda") {
    KeyPreview(true);
    // One row with one cell, so the grid has a cell that can be clicked and typed into.
    filas->ReDim(0, 0, 0, 0);
    TDBGrid1.addColumn("Serie");
    TDBGrid1.Array(filas);
  }
  void Form_QueryUnload(int& cancel, int unloadMode) override {
    modes.push_back(unloadMode);
    cancel = refuse;
  }
  void Form_KeyDown(int& keyCode, int) override {
    // Unloading here asks QueryUnload with vbFormCode. The case in the test shows that Escape then
    // does not ask a second time as the close box would.
    if (closeOnEscape && keyCode == vbKeyEscape) Unload();
  }
};

// The only change is a command button, and with one present Escape no longer closes the window.
class frm_busqueda_boton : public frm_busqueda {
 public:
  CommandButton cmd_buscar{this, "cmd_buscar", "&Buscar"};
};

TEST(EscapeWithNoButton, EscapeClosesAWindowWithNoButtonAsItsCloseBoxDoes) {
  struct Case {
    const char* why;
    std::function<void(Driver&, frm_busqueda&)> arrange;
    bool closes;
    std::vector<int> modes;  // the QueryUnloads it saw
  };
  // Escape behaves like the close box, with vbFormControlMenu, and a refusal holds. A grid edit in
  // progress takes the Escape to drop itself. Without a close box Escape closes nothing and asks
  // nothing.
  const std::vector<Case> cases = {
      {"a box has the focus", [](Driver&, frm_busqueda&) {}, true, {vbFormControlMenu}},
      {"a window that refuses to close keeps refusing", [](Driver&, frm_busqueda& w) { w.refuse = 1; }, false,
       {vbFormControlMenu}},
      {"a window that closes itself on Escape is asked once",
       [](Driver&, frm_busqueda& w) {
         w.closeOnEscape = true;
         w.refuse = 1;
       },
       false, {vbFormCode}},
      {"a grid's edit to drop takes the Escape",
       [](Driver& d, frm_busqueda& w) {
         d.clickCell(w.TDBGrid1, 0, 0);
         d.type(w.TDBGrid1, "ABC");
       },
       false, {}},
      {"a window with no close box", [](Driver&, frm_busqueda& w) { w.ControlBox(false); }, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Driver d;
    auto& w = get<frm_busqueda>();
    w.Show();
    c.arrange(d, w);
    w.modes.clear();
    ASSERT_TRUE(d.pressEscape(w));
    EXPECT_EQ(w.isLoaded(), !c.closes);
    EXPECT_EQ(w.modes, c.modes);
    // Clear refuse and unload, so the next case starts by showing the window again.
    if (w.isLoaded()) {
      w.refuse = 0;
      w.Unload();
    }
  }
}

TEST(EscapeWithNoButton, AWindowWithAButtonKeepsEscapeForItsOwnRules) {
  Driver d;
  auto& w = get<frm_busqueda_boton>();
  w.Show();
  ASSERT_TRUE(d.pressEscape(w));
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(w.modes.empty());
}

// ---- The pages of a tab control.

class frm_paginas : public Form {
 public:
  TextBox txt_folio{this, "txt_folio"};
  // Four pages. Controls created on page(i) belong to that page.
  SSTab SSTab1{this, "SSTab1", {"Cliente", "Unidad", "Importes", "Textos"}};
  TextBox txt_nombre{SSTab1.page(0), "txt_nombre"};
  Frame fra_unidad{SSTab1.page(1), "fra_unidad", "Unidad"};
  // A label is not a tab stop, so the first stop on page 1 is txt_serie inside the frame.
  Label lbl_serie{fra_unidad, "lbl_serie", "&Serie"};
  TextBox txt_serie{fra_unidad, "txt_serie"};
  TextBox txt_descuento{SSTab1.page(2), "txt_descuento"};
  NumberBox num_precio{SSTab1.page(2), "num_precio"};
  // Page 3 holds only a label, so it has no stop and the focus stays on SSTab1.
  Label lbl_textos{SSTab1.page(3), "lbl_textos", "Sin textos"};
  SSTab SSTab2{this, "SSTab2", {"Pagos", "Documentos"}};
  TextBox txt_pago{SSTab2.page(0), "txt_pago"};
  CheckBox chk_factura{SSTab2.page(1), "chk_factura", "Factura"};
  CommandButton cmd_salir{this, "cmd_salir", "&Salir"};
  bool refuse = false;       // txt_nombre keeps the focus
  bool swallow = false;      // the window takes the page keys for itself
  bool toThePrice = false;   // the Click of "Importes" puts the focus on the price
  frm_paginas() : Form("frm_paginas") {
    KeyPreview(true);
    // Eleven characters. The selection check in the last test compares against this length.
    txt_serie.Text("3VW1K1AJ5EM");
    txt_nombre.Validate = [this](bool& cancel) {
      events.push_back("txt_nombre.Validate");
      cancel = refuse;
    };
    SSTab1.GotFocus = [] { events.push_back("SSTab1.GotFocus"); };
    // Click receives the page shown before the change.
    SSTab1.Click = [this](int previous) {
      events.push_back("SSTab1.Click " + std::to_string(previous));
      // Moving the focus inside Click overrides the page's first stop, so the focus ends on
      // num_precio instead of txt_descuento.
      if (toThePrice && SSTab1.Tab() == 2) num_precio.SetFocus();
    };
    SSTab2.Click = [](int previous) { events.push_back("SSTab2.Click " + std::to_string(previous)); };
  }
  void Form_KeyDown(int& keyCode, int shift) override {
    // Every key with Ctrl is zeroed, which turns off all the Ctrl page keys.
    if (swallow && (shift & vbCtrlMask)) keyCode = 0;
  }
};

TEST(TabPages, CtrlTabOrCtrlPageDownShowsTheNextPageAsAClickOnItsTabAndFocusesItsFirstStop) {
  struct Case {
    const char* why;
    std::function<void(Driver&, frm_paginas&)> arrange;  // the focus somewhere, the pages set
    int keyCode;
    int shift;
    int page1, page2;  // the pages then shown
    const char* focus;
    std::vector<std::string> events;
  };
  const auto enNombre = [](Driver& d, frm_paginas& w) { d.focus(w.txt_nombre); };
  // From txt_nombre, the box left runs Validate, then SSTab1 gets GotFocus and Click with the old
  // page. Going back from page 0 wraps to page 3, which has no stop, so the focus rests on SSTab1.
  // Starting on the tab bar, it already has the focus, so there is no GotFocus. Outside every tab
  // control, the first visible one turns, which is SSTab2 when SSTab1 is hidden.
  const std::vector<Case> cases = {
      {"Ctrl+Tab: the next page, its first stop inside a frame", enNombre, vbKeyTab, vbCtrlMask, 1, 0, "txt_serie",
       {"txt_nombre.Validate", "SSTab1.GotFocus", "SSTab1.Click 0"}},
      {"Ctrl+Page Down as Ctrl+Tab", enNombre, vbKeyPageDown, vbCtrlMask, 1, 0, "txt_serie",
       {"txt_nombre.Validate", "SSTab1.GotFocus", "SSTab1.Click 0"}},
      {"Ctrl+Shift+Tab: the previous page, round the start", enNombre, vbKeyTab, vbCtrlMask | vbShiftMask, 3, 0,
       "SSTab1", {"txt_nombre.Validate", "SSTab1.GotFocus", "SSTab1.Click 0"}},
      {"Ctrl+Page Up as Ctrl+Shift+Tab", enNombre, vbKeyPageUp, vbCtrlMask, 3, 0, "SSTab1",
       {"txt_nombre.Validate", "SSTab1.GotFocus", "SSTab1.Click 0"}},
      {"round the end",
       [](Driver& d, frm_paginas& w) {
         d.selectTab(w.SSTab1, 3);
         d.focus(w.txt_folio);
       },
       vbKeyTab, vbCtrlMask, 0, 0, "txt_nombre", {"SSTab1.GotFocus", "SSTab1.Click 3"}},
      {"a disabled page and a hidden one are passed over",
       [](Driver& d, frm_paginas& w) {
         w.SSTab1.TabEnabled(1, false);
         w.SSTab1.TabVisible(2, false);
         d.focus(w.txt_nombre);
       },
       vbKeyPageDown, vbCtrlMask, 3, 0, "SSTab1", {"txt_nombre.Validate", "SSTab1.GotFocus", "SSTab1.Click 0"}},
      {"from the tab bar itself", [](Driver& d, frm_paginas& w) { d.focus(w.SSTab1); }, vbKeyTab, vbCtrlMask, 1, 0,
       "txt_serie", {"SSTab1.Click 0"}},
      {"outside every tab control: the window's first on show",
       [](Driver& d, frm_paginas& w) { d.focus(w.cmd_salir); }, vbKeyTab, vbCtrlMask, 1, 0, "txt_serie",
       {"SSTab1.GotFocus", "SSTab1.Click 0"}},
      {"the first one hidden: the next on show",
       [](Driver& d, frm_paginas& w) {
         w.SSTab1.Visible(false);
         d.focus(w.cmd_salir);
       },
       vbKeyTab, vbCtrlMask, 0, 1, "chk_factura", {"SSTab2.Click 0"}},
      {"the tab control the focus is inside", [](Driver& d, frm_paginas& w) { d.focus(w.txt_pago); }, vbKeyTab,
       vbCtrlMask | vbShiftMask, 0, 1, "chk_factura", {"SSTab2.Click 0"}},
      {"the tab's Click puts the focus where it wants it",
       [](Driver& d, frm_paginas& w) {
         d.selectTab(w.SSTab1, 1);
         d.focus(w.txt_serie);
         w.toThePrice = true;
       },
       vbKeyPageDown, vbCtrlMask, 2, 0, "num_precio", {"SSTab1.GotFocus", "SSTab1.Click 1"}},
      {"the box left keeps the focus by its Validate",
       [](Driver& d, frm_paginas& w) {
         d.focus(w.txt_nombre);
         w.refuse = true;
       },
       vbKeyTab, vbCtrlMask, 0, 0, "txt_nombre", {"txt_nombre.Validate"}},
      {"a disabled tab control keeps its page",
       [](Driver& d, frm_paginas& w) {
         w.SSTab1.Enabled(false);
         d.focus(w.txt_folio);
       },
       vbKeyTab, vbCtrlMask, 0, 0, "txt_folio", {}},
      {"the window's KeyDown takes the key",
       [](Driver& d, frm_paginas& w) {
         d.focus(w.txt_nombre);
         w.swallow = true;
       },
       vbKeyTab, vbCtrlMask, 0, 0, "txt_nombre", {}},
      {"Page Down alone turns no page", enNombre, vbKeyPageDown, 0, 0, 0, "txt_nombre", {}},
      {"nor Ctrl+Alt+Tab", enNombre, vbKeyTab, vbCtrlMask | vbAltMask, 0, 0, "txt_nombre", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Driver d;
    auto& w = get<frm_paginas>();
    w.Show();
    c.arrange(d, w);
    events.clear();
    ASSERT_TRUE(d.press(w, c.keyCode, c.shift));
    // Both tab controls are checked, so a case that turns one proves the other kept its page.
    EXPECT_EQ(w.SSTab1.Tab(), c.page1);
    EXPECT_EQ(w.SSTab2.Tab(), c.page2);
    // Asserted first so that the name below is never read through a null pointer.
    ASSERT_NE(w.ActiveControl(), nullptr);
    EXPECT_EQ(w.ActiveControl()->qualifiedName(), c.focus);
    EXPECT_EQ(events, c.events);
  }
}

TEST(TabPages, ABoxReachedByAPageKeyHasItsWholeTextSelected) {
  Driver d;
  auto& w = get<frm_paginas>();
  w.Show();
  ASSERT_TRUE(d.focus(w.txt_nombre));
  ASSERT_TRUE(d.press(w, vbKeyTab, vbCtrlMask));
  ASSERT_TRUE(w.txt_serie.hasFocus());
  // The whole 11-character text set in the constructor is selected.
  EXPECT_EQ(w.txt_serie.SelLength(), 11);
  // Typing then replaces it, as after Tab.
  d.type(w.txt_serie, "X");
  EXPECT_EQ(w.txt_serie.Text(), "X");
}

}  // namespace
