// The database's plan cancellation (cancela_plan): the same rows as the review window's
// "Cancela" for a Kia, a Hyundai and a company without a maker; nothing written when it fails
// half-way, when the plan left the status the caller read, or when it is cancelled or invoiced.
#include <gtest/gtest.h>

#include <string>

#include "core/login_state.h"
#include "tests/review/decisiones.h"
#include "tests/support/soap_peer.h"

namespace {

// Plans cancelled by the database function cancela_plan, compared with the rows the review
// window's own cancellation leaves, with the gateway on the loopback peer and parameter G 7 set to
// "S".
class CancelaPlan : public zen::testing::Decisiones {
 protected:
  void SetUp() override {
    Decisiones::SetUp();
    parametro({.modulo = "G", .numero = 5, .valtext = servicio_.gatewayUrl()});
    parametro({.modulo = "G", .numero = 7, .valtext = "S"});
  }

  // The company reports to maker `tipdis` ("K", "H" or "").
  void compania(const std::string& tipdis) {
    sql("UPDATE daempres SET tipdis = $1 WHERE compania = 1", {tipdis});
    // Both the table and the signed-in company change, so cancela_plan and the window see the same
    // maker.
    Publico::vg_Empresa->Tipdis = tipdis;
  }

  // Plan 2001 ("V") with two applied receipts, its MySales link and its rows in both send logs;
  // plan 2002 with its own receipt, link and log rows, which a cancellation of 2001 leaves alone.
  void escenario() {
    // Emptied first, so every pass of a case loop starts from the same rows.
    for (const char* tabla : {"v_zentrolia", "v_zentrolia_ant", "c_movdia", "kia_api_mspo", "v_kia_bitacora_envios",
                              "v_hyd_bitacora_envios"})
      sql(std::string("DELETE FROM ") + tabla);
    plan({.numope = 2001, .status = "V"});
    plan({.numope = 2002, .numserie = "OTRA", .diasFecha = 2});
    sql("UPDATE v_zentrolia SET obs = 'ENTREGA EL VIERNES' WHERE numope = 2001");
    reciboAplicado(2001, 5101);
    reciboAplicado(2001, 5102);
    reciboAplicado(2002, 5103);
    sql("INSERT INTO kia_api_mspo (leadid, numope, facturavtas, localidad, status) VALUES ('MS-1', 2001, 0, 0, 'P'),"
        " ('MS-2', 2002, 0, 0, 'P')");
    // Each log gets the same three rows; only 2001's 'P' row changes, and only in the log of the
    // company's maker.
    for (const char* tabla : {"v_kia_bitacora_envios", "v_hyd_bitacora_envios"})
      sql(std::string("INSERT INTO ") + tabla +
          " (referencia, tipodocto, tipo, enviado) VALUES (2001, 'P', 'P', 1), (2001, 'F', 'P', 1), (2002, 'P', 'P', 1)");
  }

  // Every row a cancellation may touch, the plan's remarks apart.
  std::string filas() const {
    // Sections joined by " / ": plans, receipts with their applied flag, plan–receipt links,
    // MySales links, the K log, the H log, then the unit's state.
    return valor("SELECT string_agg(numope || status, ' ' ORDER BY numope) FROM v_zentrolia") + " / " +
           valor("SELECT string_agg(recibo || anticipoap, ' ' ORDER BY recibo) FROM c_movdia") + " / " +
           valor("SELECT coalesce(string_agg(numope || ':' || numficha, ' ' ORDER BY numficha), '') FROM v_zentrolia_ant") +
           " / " + valor("SELECT string_agg(leadid || status, ' ' ORDER BY leadid) FROM kia_api_mspo") + " / K " +
           valor("SELECT string_agg(referencia || tipodocto || tipo || enviado, ' ' ORDER BY referencia, tipodocto)"
                 " FROM v_kia_bitacora_envios") +
           " / H " +
           valor("SELECT string_agg(referencia || tipodocto || tipo || enviado, ' ' ORDER BY referencia, tipodocto)"
                 " FROM v_hyd_bitacora_envios") +
           " / " + estadoUnidad();
  }

  bool cancela(std::int32_t numope, const std::string& status) {
    // Passes the status the caller read; "t" is how PostgreSQL prints a true boolean.
    return valor("SELECT cancela_plan(" + std::to_string(numope) + ", '" + status + "')") == "t";
  }

  zen::testing::SoapPeer servicio_;
};

TEST_F(CancelaPlan, LeavesTheRowsTheReviewWindowsCancellationLeavesForEachMaker) {
  const std::string intacto = "2001V 2002P / 5101S 5102S 5103S / 2001:5101 2001:5102 2002:5103 / MS-1P MS-2P / K "
                              "2001FP1 2001PP1 2002PP1 / H 2001FP1 2001PP1 2002PP1 / D";
  struct Caso {
    const char* tipdis;
    const char* esperado;
  } casos[] = {
      {"K", "2001K 2002P / 5101N 5102N 5103S / 2002:5103 / MS-1K MS-2P / K 2001FP1 2001PC0 2002PP1 / H 2001FP1 "
            "2001PP1 2002PP1 / D"},
      {"H", "2001K 2002P / 5101N 5102N 5103S / 2002:5103 / MS-1K MS-2P / K 2001FP1 2001PP1 2002PP1 / H 2001FP1 "
            "2001PC0 2002PP1 / D"},
      {"", "2001K 2002P / 5101N 5102N 5103S / 2002:5103 / MS-1K MS-2P / K 2001FP1 2001PP1 2002PP1 / H 2001FP1 "
           "2001PP1 2002PP1 / D"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("company ") + c.tipdis);
    compania(c.tipdis);

    escenario();
    ASSERT_EQ(filas(), intacto);
    EXPECT_TRUE(cancela(2001, "V"));
    const std::string procedimiento = filas();
    EXPECT_EQ(procedimiento, c.esperado);
    // The function leaves the remarks alone; the window's cancellation writes the reason there,
    // which is why filas() skips them.
    EXPECT_EQ(valor("SELECT obs FROM v_zentrolia WHERE numope = 2001"), "ENTREGA EL VIERNES");

    escenario();
    auto& w = abre(2001, "C");
    driver_.expectBox("¿Desea Cancelar el Zentrolia?", forms::vbQuestion, forms::vbYes);
    driver_.input("EL CLIENTE SE DESISTIO");
    driver_.expectBox("El Zentrolia ha sido Cancelado", forms::vbInformation);
    driver_.click(w.SSRibbon1[2]);
    ASSERT_FALSE(w.isLoaded());
    // The window's cancellation of the same plan leaves the very rows the function left.
    EXPECT_EQ(filas(), procedimiento);
  }
}

TEST_F(CancelaPlan, CancelsOnlyWhileThePlanHasTheStatusReadAndNeverACancelledOrInvoicedOne) {
  compania("K");
  struct Caso {
    const char* actual;  // the plan's status
    const char* leido;   // the status the caller read
    bool cancela;
  } casos[] = {
      {"P", "P", true},  {"V", "V", true},  {"C", "C", true},  {"K", "K", false},
      {"F", "F", false}, {"V", "P", false}, {"C", "V", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.actual) + " read as " + c.leido);
    escenario();
    sql("UPDATE v_zentrolia SET status = $1 WHERE numope = 2001", {std::string(c.actual)});
    const std::string antes = filas();
    EXPECT_EQ(cancela(2001, c.leido), c.cancela);
    if (c.cancela)
      EXPECT_EQ(status(2001), "K");
    else
      EXPECT_EQ(filas(), antes);
  }
  // A plan that does not exist gives false.
  EXPECT_FALSE(cancela(9999, "P"));
}

TEST_F(CancelaPlan, AFaultHalfWayLeavesNothingWritten) {
  compania("K");
  escenario();
  const std::string antes = filas();
  exec("CREATE FUNCTION falla_forzada() RETURNS trigger LANGUAGE plpgsql AS $$"
       " BEGIN RAISE EXCEPTION 'falla forzada en %', TG_TABLE_NAME; END $$;"
       "CREATE TRIGGER falla BEFORE UPDATE ON v_kia_bitacora_envios FOR EACH ROW EXECUTE FUNCTION falla_forzada()");
  // The trigger's error reaches the caller, and none of the function's earlier writes remain.
  EXPECT_ANY_THROW(exec("SELECT cancela_plan(2001, 'V')"));
  EXPECT_EQ(filas(), antes);
}

}  // namespace
