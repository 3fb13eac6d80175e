// The focus and the keyboard: Validate/LostFocus/GotFocus in order, Tab order, Enter and Escape,
// KeyPreview, key events with their out-parameters, disabled containers and tab pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/testing/driver.h"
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

}  // namespace
