// A salesperson's cancellation of one of his plans by number ("Cancelación del Zentrolia"): the
// look-up and its refusals, the confirmation, what a cancellation writes, a plan another user
// changed meanwhile and a database error; and the main menu's DM03, which opens it.
#include <gtest/gtest.h>

#include <string>

#include "core/login_state.h"
#include "review/frm_cancela.h"
#include "tests/review/decisiones.h"

namespace {

// kAgente and kPlan index txt_numeros. Box 0 holds the salesperson number, which is filled in when
// the window opens, and box 1 holds the plan number the person types.
constexpr int kAgente = 0;
constexpr int kPlan = 1;
// A plan belonging to another salesperson gets this same refusal, as plan 2002 of salesperson 14
// shows below.
constexpr const char* kAjeno = "El Zentrolia no existe o no eres el propietario.";
// The cancel button asks this question before it writes anything, and the answer decides between
// writing and leaving everything as it was.
constexpr const char* kConfirma = "¿Deseas cancelar el Zentrolia?";

class Cancelacion : public zen::testing::Decisiones {
 protected:
  // Signing in as VENTAS1 and adding salesperson 14 under VENTAS2 gives the tests a second owner,
  // so a plan made with .agente = 14 belongs to someone other than the user.
  void SetUp() override {
    Decisiones::SetUp();
    Publico::vg_Usuario = "VENTAS1";  // salesperson 12, LAURA MENDEZ ORTIZ
    agente({.nume = 14, .nombre = "PEDRO SALAS RUIZ", .usuario = "VENTAS2", .iniciale = "PSR", .promotor = "P014"});
  }

  // Show is called without vbModal, so control comes back to the test, which keeps driving the
  // open window.
  frm_cancela& abre() {
    auto& w = forms::instance<frm_cancela>();
    w.Show();
    return w;
  }
  // The person types the plan number and leaves the box with Tab.
  void escribe(frm_cancela& w, std::int32_t numope) {
    // The focus must be in the box first, because the look-up runs when Tab leaves it.
    driver_.focus(w.txt_numeros[kPlan]);
    driver_.retype(w.txt_numeros[kPlan], std::to_string(numope));
    driver_.pressTab(w);
  }
  // After every refusal the form puts "0" back in this box.
  static std::string caja(frm_cancela& w) { return w.txt_numeros[kPlan].Text(); }
  // Captions 1 to 3 of lbl_ligas hold the customer, serial and model of the loaded plan, joined
  // here by "|". After a refusal all three are blank, so the result is "||".
  static std::string etiquetas(frm_cancela& w) {
    return w.lbl_ligas[1].Caption() + "|" + w.lbl_ligas[2].Caption() + "|" + w.lbl_ligas[3].Caption();
  }
};

TEST_F(Cancelacion, TheLookUpRefusesAnotherSalespersonsAndCancelledOrInvoicedPlans) {
  // Plan 2001 starts invoiced ("F"), and 2002 belongs to salesperson 14, so neither look-up may
  // load.
  plan({.numope = 2001, .status = "F"});
  plan({.numope = 2002, .agente = 14});
  auto& w = abre();
  EXPECT_EQ(w.txt_numeros[kAgente].Text(), "12");
  EXPECT_EQ(w.lbl_ligas[0].Caption(), "LAURA MENDEZ ORTIZ");

  // Each expected box is registered before the action that raises it.
  driver_.expectBox("El Zentrolia está Facturado", forms::vbInformation);
  escribe(w, 2001);
  EXPECT_EQ(caja(w), "0");
  EXPECT_EQ(etiquetas(w), "||");

  driver_.expectBox(kAjeno, forms::vbInformation);
  escribe(w, 2002);
  EXPECT_EQ(caja(w), "0");

  // Plan 2001 is tried under each status. With P, V or C it loads and fills the labels. With K or
  // F it is refused, each with its own message.
  struct Caso {
    const char* status;
    const char* aviso;  // nullptr: it passes
  } casos[] = {{"P", nullptr}, {"V", nullptr}, {"C", nullptr}, {"K", "El Zentrolia está cancelado"},
               {"F", "El Zentrolia está Facturado"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    // The status changes in the database between look-ups, so each pass reads it fresh.
    sql("UPDATE v_zentrolia SET status = $1 WHERE numope = 2001", {std::string(c.status)});
    // No box is expected before this entry, so looking up 0 must raise none. It also moves the box
    // off 2001 before the next look-up.
    escribe(w, 0);
    if (c.aviso) driver_.expectBox(c.aviso, forms::vbInformation);
    escribe(w, 2001);
    if (c.aviso) {
      EXPECT_EQ(caja(w), "0");
    } else {
      EXPECT_EQ(caja(w), "2001");
      EXPECT_EQ(etiquetas(w), "JUAN PEREZ LOPEZ|3KPA24AD5SE101001|RIO SEDAN LX TM");
    }
  }
  // The last pass set F, and the refused look-up left it in place: looking up a plan only reads.
  EXPECT_EQ(status(2001), "F");
}

TEST_F(Cancelacion, YesCancelsTheOwnPlanAndNoKeepsTheWindow) {
  plan({.numope = 2001});
  // Receipt 5101 applied to the plan and the kia_api_mspo row give the cancellation rows in three
  // more tables to change.
  reciboAplicado(2001, 5101);
  sql("INSERT INTO kia_api_mspo (leadid, numope, facturavtas, localidad, status) VALUES ('MS-1', 2001, 0, 0, 'P')");
  auto& w = abre();
  escribe(w, 2001);

  // With No, nothing is written, and both the window and the typed number stay.
  driver_.expectBox(kConfirma, forms::vbQuestion, forms::vbNo);
  driver_.click(w.cmd_catalogo[0]);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(status(2001), "P");
  EXPECT_EQ(caja(w), "2001");

  driver_.expectBox(kConfirma, forms::vbQuestion, forms::vbYes);
  // With Yes, the form reports success and unloads itself.
  driver_.expectBox("Se Canceló el Zentrolia.....", forms::vbInformation);
  driver_.click(w.cmd_catalogo[0]);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(status(2001), "K");
  // Cancelling releases the applied receipt (anticipoap goes to 'N') and removes the plan's rows
  // from v_zentrolia_ant. It also marks the kia_api_mspo row with the same K as the plan.
  EXPECT_EQ(valor("SELECT anticipoap FROM c_movdia WHERE recibo = 5101"), "N");
  EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia_ant"), "0");
  EXPECT_EQ(valor("SELECT status FROM kia_api_mspo"), "K");
}

// Enter with the focus still in the box: the number is looked up first, and refused.
TEST_F(Cancelacion, EnterAtOnceOnAnotherSalespersonsNumberIsRefused) {
  plan({.numope = 2002, .agente = 14});
  auto& w = abre();
  driver_.focus(w.txt_numeros[kPlan]);
  driver_.retype(w.txt_numeros[kPlan], "2002");
  driver_.expectBox(kAjeno, forms::vbInformation);
  // The look-up runs before Enter's action, so the refusal fires and the cancellation never
  // starts. That is why status stays P.
  driver_.pressEnter(w);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(status(2002), "P");
  EXPECT_EQ(caja(w), "0");
}

// The keyboard alone: the window opens in the plan's box; after a refusal, whichever key led to
// it, the 0 is selected and typed over, and the caret keys move in it.
TEST_F(Cancelacion, AfterARefusalTheNumberIsTypedOverWhicheverKeyLedThere) {
  plan({.numope = 2002, .agente = 14});
  for (const int tecla : {forms::vbKeyReturn, forms::vbKeyTab}) {
    SCOPED_TRACE(tecla == forms::vbKeyReturn ? "Enter" : "Tab");
    auto& w = abre();
    // Without the focus in this box, the typed keys would go to another control.
    ASSERT_TRUE(w.txt_numeros[kPlan].hasFocus());
    driver_.type(w.txt_numeros[kPlan], "2002");
    driver_.expectBox(kAjeno, forms::vbInformation);
    // The refusal leaves "0" selected, so typing 2001 replaces it instead of giving "02001".
    driver_.press(w, tecla);
    ASSERT_TRUE(w.txt_numeros[kPlan].hasFocus());
    driver_.type(w.txt_numeros[kPlan], "2001");
    EXPECT_EQ(caja(w), "2001");
    // Home then "1" gives 12001, and End then "7" gives 120017. This shows the selection is gone
    // and the caret moves normally.
    driver_.press(w, forms::vbKeyHome);
    driver_.type(w.txt_numeros[kPlan], "1");
    EXPECT_EQ(caja(w), "12001");
    driver_.press(w, forms::vbKeyEnd);
    driver_.type(w.txt_numeros[kPlan], "7");
    EXPECT_EQ(caja(w), "120017");
    w.Unload();
  }
}

TEST_F(Cancelacion, AUsedPlanMissingItsSerialIsShownAndCancelled) {
  // This is a used-unit plan (tipovta U) whose serial no unit carries. The look-up still loads it
  // and puts an error text in the model label.
  plan({.numope = 2001, .numserie = "USADA-NO-EXISTE", .tipovta = "U"});
  auto& w = abre();
  escribe(w, 2001);
  EXPECT_EQ(w.lbl_ligas[3].Caption(), "ERROR, Unidad No Encontrada...");
  // The missing unit does not block cancellation.
  driver_.expectBox(kConfirma, forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Se Canceló el Zentrolia.....", forms::vbInformation);
  driver_.click(w.cmd_catalogo[0]);
  EXPECT_EQ(status(2001), "K");
}

TEST_F(Cancelacion, APlanChangedFromAnotherConnectionOrADatabaseErrorLeavesItAsItWas) {
  plan({.numope = 2001});
  reciboAplicado(2001, 5101);
  auto& w = abre();
  escribe(w, 2001);

  // The status changes after the look-up read P. On Yes the form finds the plan no longer as it
  // was read, warns, and writes nothing, so the receipt stays 'S'.
  exec("UPDATE v_zentrolia SET status = 'V' WHERE numope = 2001");
  driver_.expectBox(kConfirma, forms::vbQuestion, forms::vbYes);
  driver_.expectBox("El Zentrolia fue modificado por otro usuario. No se realizó ningún cambio.",
                    forms::vbExclamation);
  driver_.click(w.cmd_catalogo[0]);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(status(2001), "V");
  EXPECT_EQ(valor("SELECT anticipoap FROM c_movdia WHERE recibo = 5101"), "S");

  // Putting the status back to P lets the form's check pass again. The trigger makes every update
  // of kia_api_mspo raise an error. Because the cancellation writes that table, the whole
  // cancellation is undone: status P, receipt 'S' and the v_zentrolia_ant row all remain.
  exec("UPDATE v_zentrolia SET status = 'P' WHERE numope = 2001;"
       "CREATE FUNCTION falla_forzada() RETURNS trigger LANGUAGE plpgsql AS $$"
       " BEGIN RAISE EXCEPTION 'falla forzada en %', TG_TABLE_NAME; END $$;"
       "CREATE TRIGGER falla BEFORE UPDATE ON kia_api_mspo FOR EACH ROW EXECUTE FUNCTION falla_forzada();"
       "INSERT INTO kia_api_mspo (leadid, numope, facturavtas, localidad, status) VALUES ('MS-1', 2001, 0, 0, 'P')");
  driver_.expectBox(kConfirma, forms::vbQuestion, forms::vbYes);
  // The database's own error text follows the fixed prefix.
  driver_.expectBox("Ocurrió el siguiente Error: falla forzada en kia_api_mspo", forms::vbCritical);
  driver_.click(w.cmd_catalogo[0]);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(status(2001), "P");
  EXPECT_EQ(valor("SELECT anticipoap FROM c_movdia WHERE recibo = 5101"), "S");
  EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia_ant"), "1");
}

}  // namespace
