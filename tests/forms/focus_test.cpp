// The focus and the keyboard: Validate/LostFocus/GotFocus in order, Tab order, Enter and Escape,
// KeyPreview, key events with their out-parameters, disabled containers and tab pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/testing/driver.h"
#include "tests/support/menu_principal.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"
#include "tests/support/vb_error.h"

using namespace forms;
using forms::testing::Driver;

namespace {

std::vector<std::string> events;

class frm_campos : public Form {
 public:
  TextBox txt_a{this, "txt_a"};
  TextBox txt_b{this, "txt_b"};
  TextBox txt_c{this, "txt_c"};
  CommandButton cmd_ok{this, "cmd_ok", "&Aceptar"};
  CommandButton cmd_no_valida{this, "cmd_no_valida", "Ayuda"};
  bool refuseA = false;

  frm_campos() : Form("frm_campos") {
    cmd_no_valida.CausesValidation(false);
    for (TextBox* t : {&txt_a, &txt_b, &txt_c}) {
      const std::string n = t->Name();
      t->GotFocus = [n] { events.push_back(n + ".GotFocus"); };
      t->LostFocus = [n] { events.push_back(n + ".LostFocus"); };
    }
    txt_a.Validate = [this](bool& cancel) {
      events.push_back("txt_a.Validate");
      cancel = refuseA;
    };
    cmd_ok.Click = [] { events.push_back("cmd_ok.Click"); };
    cmd_no_valida.Click = [] { events.push_back("cmd_no_valida.Click"); };
  }
};

TEST(Focus, MovingRaisesValidateLostFocusGotFocusInOrder) {
  Driver d;
  auto& w = get<frm_campos>();
  w.Show();
  ASSERT_TRUE(w.txt_a.hasFocus());
  events.clear();
  ASSERT_TRUE(d.focus(w.txt_b));
  EXPECT_EQ(events, (std::vector<std::string>{"txt_a.Validate", "txt_a.LostFocus", "txt_b.GotFocus"}));
  // SetFocus from code raises the same events (txt_b has no Validate handler).
  events.clear();
  w.txt_c.SetFocus();
  EXPECT_EQ(events, (std::vector<std::string>{"txt_b.LostFocus", "txt_c.GotFocus"}));
  EXPECT_EQ(w.ActiveControl(), &w.txt_c);
}

TEST(Focus, ValidateWithCancelKeepsTheFocus) {
  struct Move {
    const char* how;
    std::function<bool(Driver&, frm_campos&)> move;
  };
  const std::vector<Move> moves = {
      {"click into another box", [](Driver& d, frm_campos& w) { return d.focus(w.txt_b); }},
      {"Tab", [](Driver& d, frm_campos& w) { return d.pressTab(w) && w.txt_b.hasFocus(); }},
      {"SetFocus from code", [](Driver&, frm_campos& w) {
         w.txt_c.SetFocus();
         return w.txt_c.hasFocus();
       }},
      {"click a button", [](Driver& d, frm_campos& w) { return d.click(w.cmd_ok); }},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.how);
    Driver d;
    auto& w = get<frm_campos>();
    w.Show();
    w.refuseA = true;
    events.clear();
    EXPECT_FALSE(m.move(d, w));
    EXPECT_TRUE(w.txt_a.hasFocus());
    EXPECT_EQ(events, (std::vector<std::string>{"txt_a.Validate"}));  // no LostFocus, no Click
  }
}

TEST(Focus, AClickRaisesMouseDownAndMouseUpBeforeClick) {
  Driver d;
  auto& w = get<frm_campos>();
  w.Show();
  w.cmd_ok.MouseDown = [](int button, int shift) {
    events.push_back("MouseDown " + std::to_string(button) + " " + std::to_string(shift));
  };
  w.cmd_ok.MouseUp = [](int, int) { events.push_back("MouseUp"); };
  events.clear();
  d.click(w.cmd_ok);
  EXPECT_EQ(events, (std::vector<std::string>{"txt_a.Validate", "txt_a.LostFocus", "MouseDown 1 0", "MouseUp", "cmd_ok.Click"}));
}

TEST(Focus, AButtonThatCausesNoValidationIsClickedAnyway) {
  Driver d;
  auto& w = get<frm_campos>();
  w.Show();
  w.refuseA = true;
  events.clear();
  EXPECT_TRUE(d.click(w.cmd_no_valida));
  EXPECT_EQ(events, (std::vector<std::string>{"txt_a.LostFocus", "cmd_no_valida.Click"}));
}

TEST(Focus, SetFocusInsideLostFocusBringsTheFocusBack) {
  Driver d;
  auto& w = get<frm_campos>();
  w.Show();
  w.txt_a.LostFocus = [&] {
    events.push_back("txt_a.LostFocus");
    if (w.txt_a.Text().empty()) w.txt_a.SetFocus();
  };
  events.clear();
  d.focus(w.txt_b);
  EXPECT_TRUE(w.txt_a.hasFocus());
  EXPECT_EQ(events, (std::vector<std::string>{"txt_a.Validate", "txt_a.LostFocus", "txt_a.GotFocus"}));
}

class frm_orden_tab : public Form {
 public:
  Frame fra{this, "fra", "Datos"};
  Label lbl{this, "lbl", "&Nombre:"};
  TextBox t0{this, "t0"};
  TextBox t1{fra, "t1"};
  TextBox t2{this, "t2"};
  TextBox t3{this, "t3"};
  TextBox t4{this, "t4"};
  TextBox t5{this, "t5"};
  OptionButton o1{this, "o1", "Uno"};
  OptionButton o2{this, "o2", "Dos"};
  frm_orden_tab() : Form("frm_orden_tab") {
    t5.TabIndex(0);  // moves ahead of everything
    t2.Visible(false);
    t3.Enabled(false);
    t4.TabStop(false);
    o2.Value(true);
  }
};

TEST(Focus, TabFollowsTabIndexSkippingWhatCannotTakeTheFocus) {
  Driver d;
  auto& w = get<frm_orden_tab>();
  w.Show();
  EXPECT_TRUE(w.t5.hasFocus());  // TabIndex 0
  EXPECT_EQ(w.t5.TabIndex(), 0);
  std::vector<std::string> visited;
  for (int i = 0; i < 4; ++i) {
    d.pressTab(w);
    visited.push_back(w.ActiveControl()->Name());
  }
  // Labels, frames, hidden, disabled and TabStop=False controls are skipped; of an option group
  // only the selected option is a stop.
  EXPECT_EQ(visited, (std::vector<std::string>{"t0", "t1", "o2", "t5"}));
  d.pressTab(w, true);
  EXPECT_EQ(w.ActiveControl()->Name(), "o2");
  w.fra.Enabled(false);
  d.focus(w.t0);
  d.pressTab(w);
  EXPECT_EQ(w.ActiveControl()->Name(), "o2");  // t1 sits in a disabled frame
}

TEST(Focus, AnAccessKeyOfALabelMovesToTheNextControl) {
  Driver d;
  auto& w = get<frm_orden_tab>();
  w.Show();
  ASSERT_TRUE(d.accessKey(w, 'n'));
  EXPECT_TRUE(w.t0.hasFocus());
}

// ---- Keys.

class frm_teclas : public Form {
 public:
  TextBox txt_mayus{this, "txt_mayus"};
  TextBox txt_celular{this, "txt_celular"};
  TextBox txt_bloqueado{this, "txt_bloqueado"};
  TextBox txt_nota{this, "txt_nota"};
  CommandButton cmd_ok{this, "cmd_ok", "OK"};
  CommandButton cmd_cancelar{this, "cmd_cancelar", "Cancelar"};
  int changes = 0;
  std::vector<int> formKeys;
  std::vector<int> controlKeys;
  bool swallowF2InForm = false;

  frm_teclas() : Form("frm_teclas") {
    txt_celular.MaxLength(10);
    txt_bloqueado.Locked(true).Text("fijo");
    txt_nota.MultiLine(true);
    cmd_ok.Default(true);
    cmd_cancelar.Cancel(true);
    // Upper case as typed, the way the windows filter keys.
    txt_mayus.KeyPress = [](int& k) { k = vb::Asc(vb::UCase(vb::Chr(k))); };
    txt_mayus.Change = [this] { ++changes; };
    // Digits and backspace only.
    txt_celular.KeyPress = [](int& k) {
      if (k != vbKeyBack && (k < '0' || k > '9')) k = 0;
    };
    txt_bloqueado.KeyPress = [this](int& k) { controlKeys.push_back(k); };
    txt_mayus.KeyDown = [this](int& k, int) { controlKeys.push_back(-k); };
    cmd_ok.Click = [] { events.push_back("ok"); };
    cmd_cancelar.Click = [] { events.push_back("cancel"); };
  }
  void Form_KeyDown(int& keyCode, int) override {
    formKeys.push_back(-keyCode);
    if (swallowF2InForm && keyCode == vbKeyF2) keyCode = 0;
  }
  void Form_KeyPress(int& keyAscii) override { formKeys.push_back(keyAscii); }
};

TEST(Keys, KeyPressCanReplaceOrSwallowTypedCharacters) {
  Driver d;
  auto& w = get<frm_teclas>();
  w.Show();
  ASSERT_TRUE(d.type(w.txt_mayus, "señor"));
  EXPECT_EQ(w.txt_mayus.Text(), "SEÑOR");
  EXPECT_EQ(w.changes, 5);
  ASSERT_TRUE(d.type(w.txt_celular, "55-12ab34\b"));
  EXPECT_EQ(w.txt_celular.Text(), "55123");
}

TEST(Keys, CodeSetTextRaisesChangeOnlyOnARealChangeAndNoKeyPress) {
  Driver d;
  auto& w = get<frm_teclas>();
  w.Show();
  w.txt_mayus.Text("minúsculas");  // KeyPress does not apply to code-set text
  EXPECT_EQ(w.txt_mayus.Text(), "minúsculas");
  EXPECT_EQ(w.changes, 1);
  w.txt_mayus.Text("minúsculas");
  EXPECT_EQ(w.changes, 1);
  d.paste(w.txt_mayus, "pegado");  // pasting does not go through KeyPress either
  EXPECT_EQ(w.changes, 2);
}

TEST(Keys, TabbingIntoABoxSelectsItsTextAndAClickPutsTheCaretAtTheEnd) {
  Driver d;
  auto& w = get<frm_teclas>();
  w.Show();
  w.txt_celular.Text("5512");
  d.pressTab(w);  // from txt_mayus to txt_celular
  EXPECT_EQ(w.txt_celular.SelLength(), 4);
  d.type(w.txt_celular, "33");  // replaces the selection
  EXPECT_EQ(w.txt_celular.Text(), "33");
  d.focus(w.txt_mayus);
  d.type(w.txt_celular, "44");  // type() reaches the box as Tab does
  EXPECT_EQ(w.txt_celular.Text(), "44");
  d.type(w.txt_celular, "55");  // it has the focus: typing goes on at the caret
  EXPECT_EQ(w.txt_celular.Text(), "4455");
  d.focus(w.txt_mayus);
  d.click(w.txt_celular);
  EXPECT_EQ(w.txt_celular.SelStart(), 4);
  EXPECT_EQ(w.txt_celular.SelLength(), 0);
}

TEST(Keys, MaxLengthLimitsTypingButNotCode) {
  Driver d;
  auto& w = get<frm_teclas>();
  w.Show();
  d.type(w.txt_celular, "123456789012");
  EXPECT_EQ(w.txt_celular.Text(), "1234567890");
  w.txt_celular.Text("123456789012345");
  EXPECT_EQ(w.txt_celular.Text(), "123456789012345");
}

TEST(Keys, ALockedBoxSeesTheKeysButRefusesEdits) {
  Driver d;
  auto& w = get<frm_teclas>();
  w.Show();
  d.cannotType(w.txt_bloqueado, "xy\b");
  EXPECT_EQ(w.txt_bloqueado.Text(), "fijo");
  EXPECT_EQ(w.controlKeys, (std::vector<int>{'x', 'y', 8}));
  d.cannotPaste(w.txt_bloqueado, "z");
  EXPECT_EQ(w.txt_bloqueado.Text(), "fijo");
}

TEST(Keys, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
  Driver d;
  auto& w = get<frm_teclas>();
  w.Show();
  events.clear();
  d.type(w.txt_nota, "linea\n");
  EXPECT_EQ(w.txt_nota.Text(), "linea");  // a multi-line box gets no Enter while there is a default button
  d.pressEscape(w);
  EXPECT_EQ(events, (std::vector<std::string>{"ok", "cancel"}));
  // The focus on another button: Enter presses that button.
  d.focus(w.cmd_cancelar);
  events.clear();
  d.pressEnter(w);
  EXPECT_EQ(events, (std::vector<std::string>{"cancel"}));
  // A disabled default button takes no Enter; a multi-line box then gets the new line.
  w.cmd_ok.Enabled(false);
  d.focus(w.txt_nota);  // a click: the caret after the text
  d.type(w.txt_nota, "\nfin");
  EXPECT_EQ(w.txt_nota.Text(), "linea\r\nfin");
}

TEST(Keys, WithKeyPreviewTheWindowSeesKeysFirst) {
  Driver d;
  auto& w = get<frm_teclas>();
  w.KeyPreview(true);
  w.Show();
  d.type(w.txt_mayus, "a");
  EXPECT_EQ(w.formKeys, (std::vector<int>{-'A', 'a'}));
  EXPECT_EQ(w.controlKeys, (std::vector<int>{-'A'}));
  w.formKeys.clear();
  w.controlKeys.clear();
  w.swallowF2InForm = true;
  d.press(w, vbKeyF2);
  EXPECT_EQ(w.formKeys, (std::vector<int>{-vbKeyF2}));
  EXPECT_TRUE(w.controlKeys.empty());  // KeyCode = 0 kept it from the control
}

TEST(Keys, WithoutKeyPreviewTheWindowSeesNoKeysOfItsControls) {
  Driver d;
  auto& w = get<frm_teclas>();
  w.Show();
  d.type(w.txt_mayus, "a");
  EXPECT_TRUE(w.formKeys.empty());
}

class frm_login_like : public Form {
 public:
  TextBox txt_usuario{this, "txt_usuario"};
  bool after = false;
  frm_login_like() : Form("frm_login_like") { KeyPreview(true); }
  void Form_KeyDown(int& keyCode, int) override {
    if (keyCode == vbKeyEscape) {
      Unload();
      after = true;
    }
  }
};

TEST(Keys, EscapeSeenByTheWindowCanCloseItAndTheKeyGoesNoFurther) {
  Driver d;
  auto& w = get<frm_login_like>();
  w.Show();
  d.type(w.txt_usuario, "abc");
  EXPECT_TRUE(d.pressEscape(w));
  EXPECT_FALSE(w.isLoaded());
  EXPECT_TRUE(w.after);
  EXPECT_TRUE(d.ended());
}

// ---- Disabled containers and tab pages.

class frm_marco : public Form {
 public:
  Frame fra{this, "fra", "Datos"};
  Panel pnl{this, "pnl", "Panel"};
  SSTab tab{this, "tab", {"Uno", "Dos"}};
  TextBox txt{fra, "txt"};
  CheckBox chk{fra, "chk", "Activo"};
  CommandButton cmd{pnl, "cmd", "Botón"};
  TextBox txt_pagina{tab.page(1), "txt_pagina"};
  TextBox txt_fuera{this, "txt_fuera"};
  int clicks = 0;
  frm_marco() : Form("frm_marco") {
    cmd.Click = [this] { ++clicks; };
  }
};

TEST(Containers, ADisabledFrameMakesItsControlsInertWhileTheyKeepTheirOwnEnabled) {
  Driver d;
  auto& w = get<frm_marco>();
  w.Show();
  w.fra.Enabled(false);
  w.pnl.Enabled(false);
  EXPECT_TRUE(w.txt.Enabled());
  EXPECT_TRUE(w.chk.Enabled());
  EXPECT_FALSE(w.txt.effectivelyEnabled());
  d.cannotType(w.txt, "x");
  d.cannotClick(w.chk);
  d.cannotClick(w.cmd);
  EXPECT_EQ(w.txt.Text(), "");
  EXPECT_EQ(w.chk.Value(), vbUnchecked);
  EXPECT_EQ(w.clicks, 0);
  EXPECT_VB_ERROR(w.txt.SetFocus(), 5);
  w.fra.Enabled(true);
  w.pnl.Enabled(true);
  EXPECT_TRUE(d.type(w.txt, "x"));
  EXPECT_TRUE(d.click(w.cmd));
  EXPECT_EQ(w.clicks, 1);
}

TEST(Containers, ControlsOfAnotherTabPageOrADisabledTabAreOutOfReach) {
  Driver d;
  auto& w = get<frm_marco>();
  w.Show();
  EXPECT_FALSE(w.txt_pagina.effectivelyVisible());
  EXPECT_TRUE(w.txt_pagina.Visible());
  d.cannotType(w.txt_pagina, "x");
  ASSERT_TRUE(d.selectTab(w.tab, 1));
  EXPECT_TRUE(d.type(w.txt_pagina, "x"));
  w.tab.TabEnabled(1, false);
  d.cannotType(w.txt_pagina, "y");
  d.selectTab(w.tab, 0);
  d.cannotSelectTab(w.tab, 1);  // a disabled tab cannot be chosen
  w.tab.Enabled(false);
  d.cannotSelectTab(w.tab, 0);
  EXPECT_EQ(w.txt_pagina.Text(), "x");
}

TEST(Containers, ADisabledWindowTakesNoInput) {
  Driver d;
  auto& w = get<frm_marco>();
  w.Show();
  w.Enabled(false);
  d.cannotClick(w.cmd);
  d.cannotType(w.txt_fuera, "x");
  EXPECT_EQ(w.clicks, 0);
}

// ---- A check that disables the next box, a box set back after a refusal, and the caret keys.

// The way the windows are written: leaving the list disables the e-mail box when the medium is not
// e-mail; the box's own check refuses an empty address; Aceptar refuses a number out of range,
// sets its box back to 0 and gives it the focus.
class frm_medio : public Form {
 public:
  ComboBox cbo_medio{this, "cbo_medio"};
  TextBox txt_correo{this, "txt_correo"};
  TextBox txt_descripcion{this, "txt_descripcion"};
  NumberBox txt_numero{this, "txt_numero", "#####"};
  CommandButton cmd_aceptar{this, "cmd_aceptar", "&Aceptar"};
  int refusals = 0;
  int accepted = 0;

  frm_medio() : Form("frm_medio") {
    cbo_medio.Style(2);
    cmd_aceptar.Default(true);
    cbo_medio.Validate = [this](bool&) { txt_correo.Enabled(cbo_medio.Text() == "E-MAIL"); };
    txt_correo.Validate = [this](bool& cancel) {
      cancel = vb::InStr(txt_correo.Text(), "@") == 0;
      if (cancel) ++refusals;
    };
    cmd_aceptar.Click = [this] {
      if (txt_numero.Value().toDouble() > 1000) {
        txt_numero.Value(vb::Variant(0));
        txt_numero.SetFocus();
        return;
      }
      ++accepted;
    };
  }
  void Form_Load() override {
    for (const char* m : {"E-MAIL", "LLAMADA TELEFONICA", "SMS"}) cbo_medio.AddItem(m);
    cbo_medio.ListIndex(0);
  }
};

TEST(Focus, TabGoesToTheStopThatCanTakeTheFocusOnceTheLeavingCheckHasRun) {
  for (bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
    Driver d;
    auto& w = get<frm_medio>();
    w.Show();
    if (backwards) {
      // The e-mail box lies before the list going backwards.
      w.cbo_medio.TabIndex(1);
      ASSERT_TRUE(d.focus(w.cbo_medio));
    }
    ASSERT_TRUE(w.cbo_medio.hasFocus());
    ASSERT_TRUE(d.press(w, vbKeyDown));
    ASSERT_EQ(w.cbo_medio.Text(), "LLAMADA TELEFONICA");
    ASSERT_TRUE(d.pressTab(w, backwards));
    EXPECT_FALSE(w.txt_correo.Enabled());
    EXPECT_EQ(w.ActiveControl(), backwards ? static_cast<Control*>(&w.cmd_aceptar) : &w.txt_descripcion);
    // The call is recorded without ever meeting the address check.
    ASSERT_TRUE(d.click(w.cmd_aceptar));
    EXPECT_EQ(w.accepted, 1);
    EXPECT_EQ(w.refusals, 0);
  }
}

TEST(Focus, AFocusedBoxDisabledOrHiddenHandsTheFocusOnWithoutItsCheck) {
  const std::vector<std::pair<const char*, std::function<void(frm_medio&)>>> cases = {
      {"disabled", [](frm_medio& w) { w.txt_correo.Enabled(false); }},
      {"hidden", [](frm_medio& w) { w.txt_correo.Visible(false); }},
  };
  for (const auto& [how, hide] : cases) {
    SCOPED_TRACE(how);
    Driver d;
    auto& w = get<frm_medio>();
    w.Show();
    ASSERT_TRUE(d.focus(w.txt_correo));
    // The program takes the box away from under the person while it holds the focus, with an
    // address that would not pass its check.
    w.txt_correo.Change = [&w, &hide] {
      if (w.txt_correo.Text() == "x") hide(w);
    };
    ASSERT_TRUE(d.type(w.txt_correo, "x"));
    EXPECT_EQ(w.ActiveControl(), &w.txt_descripcion);
    ASSERT_TRUE(d.type(w.txt_descripcion, "llamada"));
    EXPECT_EQ(w.txt_descripcion.Text(), "llamada");
    ASSERT_TRUE(d.click(w.cmd_aceptar));
    EXPECT_EQ(w.accepted, 1);
    EXPECT_EQ(w.refusals, 0);
  }
}

// The hand-on runs the handlers of the boxes it leaves and reaches: what they raise ends the
// person's action the way an error of the action itself does, never the program on its own.
TEST(Focus, WhatTheBoxHandedTheFocusRaisesReachesThePersonsActionLikeAnyOtherError) {
  struct Arrival {
    const char* how;
    std::function<void()> gotFocus;
    bool ends;  // End ran: the action stops there, and the program with it
  };
  const std::vector<Arrival> arrivals = {
      {"an error no handler guards", [] { throw vb::Error(vb::ErrorNumber::InvalidUseOfNull, "Invalid use of Null"); },
       false},
      {"End", [] { End(); }, true},
  };
  for (const auto& a : arrivals) {
    SCOPED_TRACE(a.how);
    Driver d;
    auto& w = get<frm_medio>();
    w.Show();
    ASSERT_TRUE(d.focus(w.txt_correo));
    w.txt_correo.Change = [&w] {
      if (w.txt_correo.Text() == "x") w.txt_correo.Enabled(false);
    };
    w.txt_descripcion.GotFocus = a.gotFocus;
    if (a.ends) {
      EXPECT_TRUE(d.type(w.txt_correo, "x"));
      EXPECT_TRUE(d.ended());
      continue;
    }
    EXPECT_VB_ERROR(d.type(w.txt_correo, "x"), vb::ErrorNumber::InvalidUseOfNull);
    // The focus was handed on before the error: the window goes on from there.
    EXPECT_EQ(w.ActiveControl(), &w.txt_descripcion);
    w.txt_descripcion.GotFocus = nullptr;
    ASSERT_TRUE(d.type(w.txt_descripcion, "llamada"));
    EXPECT_EQ(w.txt_descripcion.Text(), "llamada");
  }
}

TEST(Focus, ABoxTheProgramSetsBackAndFocusesHasItsTextSelected) {
  struct Arrival {
    const char* how;
    std::function<void(Driver&, frm_medio&)> submit;
  };
  const std::vector<Arrival> arrivals = {
      {"Enter on the box", [](Driver& d, frm_medio& w) { d.pressEnter(w); }},
      {"Tab to the button and Space", [](Driver& d, frm_medio& w) {
         d.pressTab(w);
         d.press(w, vbKeySpace);
       }},
      {"a click on the button", [](Driver& d, frm_medio& w) { d.click(w.cmd_aceptar); }},
  };
  for (const auto& a : arrivals) {
    SCOPED_TRACE(a.how);
    Driver d;
    auto& w = get<frm_medio>();
    w.Show();
    ASSERT_TRUE(d.type(w.txt_numero, "2001"));
    a.submit(d, w);
    ASSERT_TRUE(w.txt_numero.hasFocus());
    EXPECT_EQ(w.txt_numero.SelLength(), static_cast<int>(w.txt_numero.Text().size()));
    ASSERT_TRUE(d.type(w.txt_numero, "1006"));
    EXPECT_EQ(w.txt_numero.Text(), "1006");
  }
}

TEST(Keys, TheCaretKeysMoveInEveryEditBox) {
  Driver d;
  auto& w = get<frm_medio>();
  w.Show();
  // A number box set back to 0 by the program while it had the focus.
  ASSERT_TRUE(d.type(w.txt_numero, "55"));
  w.txt_numero.Value(vb::Variant(0));
  ASSERT_TRUE(d.press(w, vbKeyEnd));
  ASSERT_TRUE(d.type(w.txt_numero, "7"));
  EXPECT_EQ(w.txt_numero.Text(), "07");
  struct Move {
    int key;
    const char* typed;
    const char* result;
  };
  // From "07" with the caret at its end.
  const std::vector<Move> moves = {{vbKeyHome, "1", "107"}, {vbKeyRight, "2", "1027"}, {vbKeyLeft, "3", "10327"},
                                   {vbKeyEnd, "4", "103274"}};
  for (const auto& m : moves) {
    SCOPED_TRACE(m.result);
    ASSERT_TRUE(d.press(w, m.key));
    ASSERT_TRUE(d.type(w.txt_numero, m.typed));
    EXPECT_EQ(w.txt_numero.Text(), m.result);
  }
  // The text box, the same keys.
  ASSERT_TRUE(d.type(w.txt_descripcion, "abc"));
  ASSERT_TRUE(d.press(w, vbKeyHome));
  ASSERT_TRUE(d.type(w.txt_descripcion, "x"));
  ASSERT_TRUE(d.press(w, vbKeyEnd));
  ASSERT_TRUE(d.type(w.txt_descripcion, "y"));
  EXPECT_EQ(w.txt_descripcion.Text(), "xabcy");
}

// A window inside the main window: its own letters win over the main menu's; a letter it lacks
// opens the main menu's item.
using zen::testing::frm_menu_principal;

class frm_lista_hija : public Form {
 public:
  Label lbl_clave{this, "lbl_clave", "&Clave:"};
  TextBox txt_clave{this, "txt_clave"};
  CommandButton cmd_agregar{this, "cmd_agregar", "&Agregar"};
  int added = 0;
  frm_lista_hija() : Form("frm_lista_hija") {
    MDIChild(true);
    cmd_agregar.Click = [this] { ++added; };
  }
};

TEST(Keys, AWindowsOwnAccessKeysWinOverTheMainMenus) {
  Driver d;
  auto& main = get<frm_menu_principal>();
  main.Show();
  auto& w = get<frm_lista_hija>();
  w.Show();
  ASSERT_TRUE(d.accessKey(w, 'a'));
  EXPECT_EQ(w.added, 1);
  ASSERT_TRUE(d.accessKey(w, 'c'));
  EXPECT_TRUE(w.txt_clave.hasFocus());
  EXPECT_TRUE(main.opened.empty());
  // A letter the window has not got is the main menu's; one it has stops being its own once the
  // control cannot be reached.
  ASSERT_TRUE(d.accessKey(w, 'r'));
  w.cmd_agregar.Enabled(false);
  ASSERT_TRUE(d.accessKey(w, 'a'));
  EXPECT_EQ(main.opened, (std::vector<std::string>{"Reportes", "Autorización"}));
  EXPECT_EQ(w.added, 1);
}

}  // namespace
