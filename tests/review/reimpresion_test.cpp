// A salesperson's reprint of one of his plans ("Impresión del Zentrolia"): the look-up of his own
// plan and its refusals, what "&Imprimir" hands each template, and what the templates show.
#include <gtest/gtest.h>

#include <string>

#include "core/login_state.h"
#include "review/frm_imp_plan.h"
#include "tests/review/decisiones.h"
#include "tests/support/reportes_grabados.h"

namespace {

constexpr int kPlan = 1;
constexpr const char* kAjeno = "El Zentrolia no existe o no eres el Propietario";

class Reimpresion : public zen::testing::Decisiones {
 protected:
  void SetUp() override {
    Decisiones::SetUp();
    Publico::vg_Usuario = "VENTAS1";  // salesperson 12, LAURA MENDEZ ORTIZ
    agente({.nume = 14, .nombre = "PEDRO SALAS RUIZ", .usuario = "VENTAS2", .iniciale = "PSR", .promotor = "P014"});
    // A plan that balances: 329,900.00 charged, paid on delivery.
    plan({.numope = 2001});
    sql("UPDATE v_zentrolia SET invini = 329900, contado = 329900");
  }

  frm_imp_plan& abre() {
    auto& w = forms::instance<frm_imp_plan>();
    w.Show();
    return w;
  }
  // The person types the plan number and leaves the box with Tab.
  void escribe(frm_imp_plan& w, std::int32_t numope) {
    driver_.focus(w.txt_numeros[kPlan]);
    driver_.retype(w.txt_numeros[kPlan], std::to_string(numope));
    driver_.pressTab(w);
  }
  static std::string caja(frm_imp_plan& w) { return w.txt_numeros[kPlan].Text(); }
};

TEST_F(Reimpresion, TheLookUpTakesOnlyHisOwnPlansThatBalanceAndAreNotCancelled) {
  plan({.numope = 2002, .agente = 14});
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Impresión del Zentrolia");
  EXPECT_EQ(w.txt_numeros[0].Text(), "12");
  EXPECT_EQ(w.lbl_ligas[0].Caption(), "LAURA MENDEZ ORTIZ");
  EXPECT_EQ(Publico::vg_Agente, 12);

  driver_.expectBox(kAjeno, forms::vbInformation);
  escribe(w, 2002);
  EXPECT_EQ(caja(w), "0");
  EXPECT_TRUE(w.txt_numeros[kPlan].hasFocus());

  struct Caso {
    const char* cambio;  // the SET list applied to plan 2001
    const char* aviso;   // nullptr: it passes
    int icono;
  } casos[] = {
      {"status = 'F'", nullptr, 0},  // an invoiced plan that balances
      {"status = 'K'", "El Zentrolia está Cancelado", forms::vbInformation},
      {"status = 'P', seguro = 0.0001",
       "Los Cargos y los Abonos del Zentrolia no cuadran. Imposible Reimprimirlo...", forms::vbExclamation},
      // The charges and the credits in all their columns.
      {"seguro = 1000, gtiaext = 500, apcred = 250, imp_cred = 250, totpagos = 1000, punicam = 500,"
       " mtofinan = 500", nullptr, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cambio);
    sql(std::string("UPDATE v_zentrolia SET ") + c.cambio + " WHERE numope = 2001");
    escribe(w, 0);
    if (c.aviso) driver_.expectBox(c.aviso, c.icono);
    escribe(w, 2001);
    EXPECT_EQ(caja(w), c.aviso ? "0" : "2001");
    EXPECT_EQ(w.lbl_ligas[1].Caption(), c.aviso ? "" : "JUAN PEREZ LOPEZ");
  }
}

// The keyboard alone: the window opens in the plan's box, and after a refusal reached with Enter
// the 0 is typed over.
TEST_F(Reimpresion, ItOpensInThePlansBoxAndAfterARefusalTheNumberIsTypedOver) {
  plan({.numope = 2002, .agente = 14});
  auto& w = abre();
  ASSERT_TRUE(w.txt_numeros[kPlan].hasFocus());
  driver_.type(w.txt_numeros[kPlan], "2002");
  driver_.expectBox(kAjeno, forms::vbInformation);
  driver_.pressEnter(w);
  ASSERT_TRUE(w.txt_numeros[kPlan].hasFocus());
  driver_.type(w.txt_numeros[kPlan], "2001");
  EXPECT_EQ(caja(w), "2001");
  driver_.pressTab(w);
  EXPECT_EQ(w.lbl_ligas[1].Caption(), "JUAN PEREZ LOPEZ");
  EXPECT_TRUE(w.Chk_SegFormato.hasFocus());
}

TEST_F(Reimpresion, ImprimirPrintsOnlyANumberThatPassedTheLookUp) {
  zen::testing::ReportesGrabados reportes;
  auto& vistas = reportes.salida();
  plan({.numope = 2003});
  sql("UPDATE v_zentrolia SET invini = 100 WHERE numope = 2003");  // does not balance
  auto& w = abre();

  // 0 prints nothing.
  ASSERT_TRUE(driver_.click(w.cmd_catalogo[0]));
  EXPECT_EQ(vistas.dialogs, 0);

  // Enter at once on a number that does not balance: looked up, refused, nothing printed.
  driver_.focus(w.txt_numeros[kPlan]);
  driver_.retype(w.txt_numeros[kPlan], "2003");
  driver_.expectBox("Los Cargos y los Abonos del Zentrolia no cuadran. Imposible Reimprimirlo...",
                    forms::vbExclamation);
  driver_.pressEnter(w);
  EXPECT_EQ(caja(w), "0");
  EXPECT_EQ(vistas.dialogs, 0);
  EXPECT_TRUE(vistas.previews.empty());

  // Enter at once on his balanced plan: the printer dialog, then the first layout.
  driver_.retype(w.txt_numeros[kPlan], "2001");
  driver_.pressEnter(w);
  EXPECT_EQ(vistas.dialogs, 1);
  EXPECT_EQ(w.rep.ReportFileName(), ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Zentrolia.rpt");
  EXPECT_EQ(w.rep.ParameterFields(0), "FOLIO;2001;true");
  EXPECT_EQ(w.rep.WindowTitle(), "Impresión de Zentrolia");
  // The connection text of the configured account (the desk connects in mode 2).
  EXPECT_EQ(w.rep.Connect(), "DSN=" + ConfiVelquor::vg_DSN + ";UID=" + ConfiVelquor::vg_DSN +
                                 ";PWD=" + ConfiVelquor::vg_PasswordBD + ";DSQ=" + ConfiVelquor::vg_BaseDatos);
  ASSERT_EQ(vistas.previews.size(), 1u);
  EXPECT_TRUE(vistas.previews.back()->page().contains("AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V."))
      << vistas.previews.back()->page().text();

  // The second layout, one page with the plan.
  driver_.check(w.Chk_SegFormato);
  ASSERT_TRUE(driver_.click(w.cmd_catalogo[0]));
  EXPECT_EQ(w.rep.ReportFileName(), ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Zentrolia1.rpt");
  ASSERT_EQ(vistas.previews.size(), 2u);
  const std::string texto = vistas.previews.back()->page().text();
  EXPECT_NE(texto.find("PLAN DE VENTA No. 2001"), std::string::npos) << texto;
  EXPECT_NE(texto.find("AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V."), std::string::npos) << texto;
  EXPECT_NE(texto.find("JUAN PEREZ LOPEZ"), std::string::npos) << texto;
  EXPECT_NE(texto.find("329,900.00"), std::string::npos) << texto;
  EXPECT_EQ(vistas.previews.back()->pageCount(), 1);

  // "Segundo Formato" is unticked at each opening.
  ASSERT_TRUE(driver_.click(w.cmd_catalogo[1]));
  EXPECT_FALSE(w.isLoaded());
  auto& otra = abre();
  EXPECT_EQ(otra.Chk_SegFormato.Value(), forms::vbUnchecked);
}

}  // namespace
