// The driver as a person who can only do what the screen lets him: an action on a control out of
// his reach fails the test at the test's own line and does nothing; the cannot… forms pass only
// when the action is refused and nothing changes; the program's own refusals are no failure.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/testing/driver.h"

using namespace forms;
using forms::testing::Driver;

namespace {

// A window in which every control but txt_folio is put out of reach in its own way (hidden,
// locked, inside a disabled frame, on the back tab page, disabled, or a label). The tests expect
// the focus to rest on txt_folio after Show and to stay there after each refused action.
class frm_mostrador : public Form {
 public:
  Menu mnu_archivo{this, "mnu_archivo", "&Archivo"};
  Menu mnu_cerrar{mnu_archivo, "mnu_cerrar", "&Cerrar"};
  Label lbl_estado{this, "lbl_estado"};
  TextBox txt_folio{this, "txt_folio"};
  TextBox txt_total{this, "txt_total"};
  TextBox txt_oculto{this, "txt_oculto"};
  Frame fra_pago{this, "fra_pago", "Pago"};
  TextBox txt_pago{fra_pago, "txt_pago"};
  ComboBox cmb_forma{this, "cmb_forma", vbComboDropdownList};
  SSTab tab{this, "tab", {"Datos", "Notas"}};
  TextBox txt_nota{tab.page(1), "txt_nota"};
  CommandButton cmd_guardar{this, "cmd_guardar", "&Guardar"};
  // Every Change and Click handler appends here, so an empty log after a refused action shows that
  // no handler ran.
  std::vector<std::string> log;
  bool exigeFolio = false;
  // When set, a key reaching the locked total's KeyPress rewrites lbl_estado, which gives a
  // refused typing a visible side effect for the cannot… form to detect.
  bool avisaTeclas = false;

  frm_mostrador() : Form("frm_mostrador") {
    // Each of these five settings takes one control out of reach, and the matching entry in
    // imposibles() names the reason the failure message must give.
    txt_total.Locked(true);
    txt_oculto.Visible(false);
    fra_pago.Enabled(false);
    cmd_guardar.Enabled(false);
    mnu_cerrar.Enabled(false);
    // Cancels only when exigeFolio is on and the box is empty, so the folio blocks leaving it only
    // in the test that turns the flag on.
    txt_folio.Validate = [this](bool& cancel) { cancel = exigeFolio && txt_folio.Text().empty(); };
    txt_folio.Change = [this] { log.push_back("folio " + txt_folio.Text()); };
    txt_total.KeyPress = [this](int&) {
      if (avisaTeclas) lbl_estado.Caption("El total no se escribe");
    };
    cmb_forma.Click = [this] { log.push_back("forma " + cmb_forma.Text()); };
    cmd_guardar.Click = [this] { log.push_back("guardar"); };
    mnu_cerrar.Click = [this] { log.push_back("cerrar"); };
  }
  // The total's "1,500.00" is the value the tests compare against to prove locked typing or
  // pasting changed nothing; with only two items, indexes 0 and 1, choosing index 2 is out of
  // range.
  void Form_Load() override {
    txt_total.Text("1,500.00");
    cmb_forma.AddItem("Contado").AddItem("Crédito");
  }
};

// A modal notice whose only button unloads it, which ends the modal run in the modal-window test.
class frm_aviso : public Form {
 public:
  CommandButton cmd_aceptar{this, "cmd_aceptar", "&Aceptar"};
  frm_aviso() : Form("frm_aviso") {
    cmd_aceptar.Click = [this] { Unload(); };
  }
};

// One out-of-reach action: a label for SCOPED_TRACE, the plain call that must fail and return
// false, the cannot… call that must pass, and a fragment the failure message must contain.
struct Imposible {
  const char* accion;
  std::function<bool(Driver&, frm_mostrador&)> hace;
  std::function<bool(Driver&, frm_mostrador&)> noPuede;
  const char* porque;
};

// A function-local static, built once and shared by both table-driven tests; the lambdas take the
// driver and window as arguments, so each iteration can pass fresh ones.
const std::vector<Imposible>& imposibles() {
  static const std::vector<Imposible> casos = {
      {"typing into a hidden box", [](Driver& d, frm_mostrador& w) { return d.type(w.txt_oculto, "1"); },
       [](Driver& d, frm_mostrador& w) { return d.cannotType(w.txt_oculto, "1"); }, "it is hidden"},
      {"typing into a box of a disabled frame", [](Driver& d, frm_mostrador& w) { return d.type(w.txt_pago, "1"); },
       [](Driver& d, frm_mostrador& w) { return d.cannotType(w.txt_pago, "1"); },
       "its container fra_pago is disabled"},
      {"typing into a locked box", [](Driver& d, frm_mostrador& w) { return d.type(w.txt_total, "9"); },
       [](Driver& d, frm_mostrador& w) { return d.cannotType(w.txt_total, "9"); }, "it is locked"},
      {"pasting into a locked box", [](Driver& d, frm_mostrador& w) { return d.paste(w.txt_total, "9"); },
       [](Driver& d, frm_mostrador& w) { return d.cannotPaste(w.txt_total, "9"); }, "it is locked"},
      {"typing on a tab page behind", [](Driver& d, frm_mostrador& w) { return d.type(w.txt_nota, "x"); },
       [](Driver& d, frm_mostrador& w) { return d.cannotType(w.txt_nota, "x"); },
       "its tab page 1 of tab is not in front"},
      {"clicking a disabled button", [](Driver& d, frm_mostrador& w) { return d.click(w.cmd_guardar); },
       [](Driver& d, frm_mostrador& w) { return d.cannotClick(w.cmd_guardar); }, "it is disabled"},
      {"focusing a label", [](Driver& d, frm_mostrador& w) { return d.focus(w.lbl_estado); },
       [](Driver& d, frm_mostrador& w) { return d.cannotFocus(w.lbl_estado); }, "it takes no focus"},
      {"choosing an item that is not there", [](Driver& d, frm_mostrador& w) { return d.choose(w.cmb_forma, 2); },
       [](Driver& d, frm_mostrador& w) { return d.cannotChoose(w.cmb_forma, 2); }, "it has no item 2 (2 items)"},
      {"clicking a disabled menu", [](Driver& d, frm_mostrador& w) { return d.clickMenu(w.mnu_cerrar); },
       [](Driver& d, frm_mostrador& w) { return d.cannotClickMenu(w.mnu_cerrar); }, "it is disabled"},
  };
  return casos;
}

TEST(Refusals, AnActionAPersonCouldNotDoFailsTheTestAndDoesNothing) {
  for (const Imposible& c : imposibles()) {
    SCOPED_TRACE(c.accion);
    Driver d;
    auto& w = get<frm_mostrador>();
    w.Show();
    // Starts true, so the EXPECT_FALSE below passes only if the call inside the macro actually ran
    // and returned false.
    bool hecho = true;
    // EXPECT_NONFATAL_FAILURE absorbs the failure the call raises and requires exactly one,
    // containing porque; without it, each refusal would fail this test itself.
    EXPECT_NONFATAL_FAILURE(hecho = c.hace(d, w), c.porque);
    EXPECT_FALSE(hecho);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(w.txt_total.Text(), "1,500.00");
    EXPECT_EQ(w.ActiveControl(), &w.txt_folio) << "the focus did not move";
  }
}

TEST(Refusals, TheCannotFormPassesWhenTheActionIsRefusedAndNothingChanged) {
  for (const Imposible& c : imposibles()) {
    SCOPED_TRACE(c.accion);
    Driver d;
    auto& w = get<frm_mostrador>();
    w.Show();
    EXPECT_TRUE(c.noPuede(d, w));
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(w.txt_total.Text(), "1,500.00");
  }
}

TEST(Refusals, TheCannotFormFailsWhenThePersonCanOrWhenTryingChangesSomething) {
  Driver d;
  auto& w = get<frm_mostrador>();
  w.Show();
  // Passes only if cannotType itself fails because the person could type; the next line checks
  // that the typing it detected was not carried out.
  EXPECT_NONFATAL_FAILURE(d.cannotType(w.txt_folio, "7"), "expected that a person cannot type into frm_mostrador.txt_folio, but he can");
  EXPECT_EQ(w.txt_folio.Text(), "") << "what he could do was not done";
  EXPECT_NONFATAL_FAILURE(d.cannotChoose(w.cmb_forma, "Contado"), "but he can");
  EXPECT_EQ(w.cmb_forma.ListIndex(), -1);

  // The locked box's keys reach its KeyPress, which changes the window.
  w.avisaTeclas = true;
  // Here the action is refused, but KeyPress changed lbl_estado, and the failure message must name
  // that control.
  EXPECT_NONFATAL_FAILURE(d.cannotType(w.txt_total, "9"), "yet trying changed something: frm_mostrador.lbl_estado changed");
  EXPECT_EQ(w.txt_total.Text(), "1,500.00");
}

TEST(Refusals, AWindowHiddenUnderAModalOneOrAfterTheEndIsOutOfReach) {
  Driver d;
  auto& w = get<frm_mostrador>();
  w.Show();
  // The test expects this callback to run while frm_aviso is modal: frm_mostrador is then out of
  // reach, and clicking cmd_aceptar unloads the notice so run can return.
  d.onModal<frm_aviso>([&](frm_aviso& a) {
    EXPECT_NONFATAL_FAILURE(d.type(w.txt_folio, "1"), "a modal window is in front of frm_mostrador");
    d.cannotClick(w.cmb_forma);
    d.click(a.cmd_aceptar);
  });
  d.run([] { get<frm_aviso>().Show(vbModal); });
  // With the modal notice gone, the same typing succeeds; it logs "folio 1".
  EXPECT_TRUE(d.type(w.txt_folio, "1"));

  w.Hide();
  EXPECT_NONFATAL_FAILURE(d.click(w.txt_folio), "the window frm_mostrador is not shown");
  w.Show();
  d.run([] { End(); });
  // After End, every action is refused, including ones that would otherwise succeed.
  EXPECT_NONFATAL_FAILURE(d.type(w.txt_folio, "2"), "the program has ended");
  d.cannotClick(w.txt_folio);
  // Only the typing after the modal closed got through; the hidden-window click and everything
  // after End left no entry.
  EXPECT_EQ(w.log, std::vector<std::string>{"folio 1"});
}

TEST(Refusals, TheProgramsOwnRefusalIsNoFailure) {
  Driver d;
  auto& w = get<frm_mostrador>();
  w.Show();
  w.exigeFolio = true;
  // Validate cancelling the move makes choose return false without a test failure; the program's
  // refusal is not the person's fault.
  EXPECT_FALSE(d.choose(w.cmb_forma, "Contado")) << "the folio's Validate keeps the focus";
  EXPECT_EQ(w.ActiveControl(), &w.txt_folio);
  d.type(w.txt_folio, "7");
  // Once the folio holds "7", the same choice goes through, and the log shows the folio Change
  // before the combo Click.
  EXPECT_TRUE(d.choose(w.cmb_forma, "Contado"));
  EXPECT_EQ(w.log, (std::vector<std::string>{"folio 7", "forma Contado"}));
}

}  // namespace
