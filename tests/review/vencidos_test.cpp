// The salesperson's expired open plans ("Zentrolias Pendientes Con antigüedad mayor a"): which
// plans are listed and how, the plan opened in the review window, and "Cancelar Todos" for a Kia
// dealer against the loopback SOAP server (tests/services/fixture.h: branch 3 in warehouse 7,
// dealer code D1234), each plan's receipt freed with it, with a plan changed meanwhile by another
// desk (its status, or only its revision), a failed gateway call and a database fault (alone, and
// after another desk's change).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/login_state.h"
#include "core/ventanas_menu.h"
#include "plan/zentrolia.h"
#include "platform/db/connection.h"
#include "platform/db/testing.h"
#include "review/decisiones.h"
#include "review/frm_ver_zentrol.h"
#include "review/ventana_revision.h"
#include "review/ventanas.h"
#include "tests/services/fixture.h"
#include "tests/support/instantanea.h"
#include "tests/support/otra_mesa.h"
#include "tests/support/test_database.h"

namespace {

constexpr const char* kPregunta = "¿Desea Cancelar Todos los Zentrolias Pendientes de ésta Lista?";
constexpr const char* kHecho = "Los Planes han sido Cancelados correctamente";
constexpr const char* kObs = "CANCELADO AUTOMATICAMENTE POR VIGENCIA DEL PLAN";

// The box of the plans "Cancelar Todos" left, one "plan: why" line each; after a database error
// its heading names no cause, the error's box has said it.
std::string noCancelados(const std::string& lineas, bool trasError = false) {
  return std::string(trasError ? "Los siguientes Zentrolias no se cancelaron:\r\n"
                               : "Los siguientes Zentrolias no se cancelaron porque cambiaron después de mostrarse la lista:\r\n") +
         lineas + "La lista muestra los Zentrolias que siguen pendientes.";
}

class Vencidos : public zen::testing::Gateway {
 protected:
  void SetUp() override {
    Gateway::SetUp();
    VentanasMenu::Olvida();
    review::RegistraVentanas();
    review::VentanaRevision::Registra([this](const review::VentanaRevision::Plan& p) { abiertos_.push_back(p); });
    parametro({.modulo = "D", .numero = 9, .valornum = 30});
    agente({});
    unidad({});  // the new RIO N 1-1001
    unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .numserie = "KNAFK411AK5050501",
            .descripcion = "FORTE SEDAN 2019", .colorExterior = "AZUL"});
  }
  void TearDown() override {
    review::VentanaRevision::Registra(nullptr);
    VentanasMenu::Olvida();
    Gateway::TearDown();
  }

  // Plan `numope` of salesperson 12 at branch 3, `dias` days old, with its Kia log row and a
  // receipt of the cash desk applied to it.
  void vencido(std::int32_t numope, int dias, const std::string& status = "P", const std::string& tipovta = "N",
               std::int32_t numinv2 = 1001) {
    plan({.numope = numope, .status = status, .tipovta = tipovta, .numinv1 = static_cast<std::int16_t>(tipovta == "U" ? 2 : 1),
          .numinv2 = numinv2, .localida = 3});
    sql("UPDATE v_zentrolia SET fechaop = current_date - $2::integer, obs = 'NOTA' WHERE numope = $1",
        {numope, static_cast<std::int32_t>(dias)});
    sql("INSERT INTO v_kia_bitacora_envios (referencia, tipodocto, tipo, enviado) VALUES ($1, 'P', 'P', 1)", {numope});
    sql("INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe, anticipoap)"
        " VALUES (current_date, 1, $1, $1, '000101', 1000, 'S')",
        {numope});
    sql(std::string(kAplicaRecibos) + " WHERE recibo = $1", {numope});
  }
  // Every plan's receipt applied to it again, as vencido() left it.
  void reponRecibos() {
    sql("UPDATE c_movdia SET anticipoap = 'S'");
    sql("DELETE FROM v_zentrolia_ant");
    sql(kAplicaRecibos);
  }
  static constexpr const char* kAplicaRecibos =
      "INSERT INTO v_zentrolia_ant (numope, clacli, partida, numficha, importe, tipopago, cajero, fecha, anticipo)"
      " SELECT recibo, cliente, 1, recibo, importe, 'EF', cajero, fecha, 'S' FROM c_movdia";
  // The window as the start-up check opens it, shown modeless so the test goes on.
  frm_ver_zentrol& abre() {
    auto& w = forms::instance<frm_ver_zentrol>();
    w.iAgente = 12;
    w.Show();
    return w;
  }
  // The list as the person reads it, one row per line, with the hidden columns after "|".
  static std::string lista(const frm_ver_zentrol& w) {
    std::string texto;
    const forms::XArray& a = w.planes();
    for (int r = 0; r <= a.UpperBound(1); ++r) {
      for (int c = 0; c <= frm_ver_zentrol::kStatusPlan; ++c) {
        texto += a(r, c).toString();
        texto += c == frm_ver_zentrol::kStatusPlan ? "\n" : c == frm_ver_zentrol::kStatus ? " | " : ";";
      }
    }
    return texto;
  }
  // The send-log update of plan `numope` fails inside its transaction: "bitacora fuera de servicio".
  void rechazaBitacora(std::int32_t numope) {
    exec("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
         " IF NEW.referencia = " + std::to_string(numope) +
         " THEN RAISE EXCEPTION 'bitacora fuera de servicio'; END IF; RETURN NEW; END $$;"
         "CREATE TRIGGER falla BEFORE UPDATE ON v_kia_bitacora_envios FOR EACH ROW EXECUTE FUNCTION falla()");
  }
  // The plan numbers the list shows, in its order.
  static std::string numeros(const frm_ver_zentrol& w) {
    std::string texto;
    for (int r = 0; r <= w.planes().UpperBound(1); ++r)
      texto += (r ? "," : "") + w.planes()(r, frm_ver_zentrol::kNumope).toString();
    return texto;
  }
  std::string hoyMenos(int dias) const {
    return valor("SELECT to_char(current_date - " + std::to_string(dias) + ", 'DD/MM/YYYY')");
  }
  // Each plan as number, status, notes; its log row; its receipt's flag and how many receipts
  // are applied to it: "2001P:NOTA:P1:S1" as listed, "2001K:<kObs>:C0:N0" once cancelled.
  std::string planes(const std::string& donde = "true") const {
    return valor("SELECT string_agg(p.numope || p.status || ':' || p.obs || ':' || k.tipo || k.enviado || ':' ||"
                 " m.anticipoap || (SELECT count(*) FROM v_zentrolia_ant a WHERE a.numope = p.numope), ','"
                 " ORDER BY p.numope) FROM v_zentrolia p"
                 " JOIN v_kia_bitacora_envios k ON k.referencia = p.numope JOIN c_movdia m ON m.recibo = p.numope"
                 " WHERE " + donde);
  }
  static std::string cancelado(std::int32_t numope) { return std::to_string(numope) + "K:" + kObs + ":C0:N0"; }
  // The states of the new and the used unit.
  std::string estadoUnidades() const {
    return valor("SELECT (SELECT estado FROM v_unidad) || ',' || (SELECT estado FROM v_usadas)");
  }
  std::vector<review::VentanaRevision::Plan> abiertos_;
};

TEST_F(Vencidos, ListsTheOpenPlansAtLeastTheConfiguredDaysOld) {
  vencido(2001, 30);                    // exactly 30 days: listed; its unit row is gone below
  vencido(2002, 45, "V", "U", 501);     // a used unit authorised by sales
  vencido(2003, 31, "C");
  vencido(2004, 29);                    // too young
  vencido(2005, 60, "F");               // invoiced
  vencido(2006, 60, "K");               // cancelled
  plan({.numope = 2007, .agente = 14, .localida = 3});  // another salesperson's
  sql("UPDATE v_zentrolia SET fechaop = current_date - 90 WHERE numope = 2007");
  sql("UPDATE v_zentrolia SET numinv2 = 9999 WHERE numope = 2001");

  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Zentrolias Pendientes Con antigüedad mayor a 30 Días");
  EXPECT_EQ(lista(w),
            "2001;" + hoyMenos(30) +
                ";JUAN PEREZ LOPEZ;UNIDAD FACTURADA EN OTRO PLAN;CANCELAR PLAN;PLAN SIN UNIDAD;NUEVO;30;ELABORADO | 3;P\n"
                "2002;" + hoyMenos(45) +
                ";JUAN PEREZ LOPEZ;FORTE SEDAN 2019;AZUL;KNAFK411AK5050501;USADO;45;AUTORIZADO POR VENTAS | 3;V\n"
                "2003;" + hoyMenos(31) +
                ";JUAN PEREZ LOPEZ;RIO SEDAN LX TM;BLANCO NIEVE;3KPA24AD5SE101001;NUEVO;31;AUTORIZADO POR CRÉDITO | 3;C\n");
  EXPECT_EQ(w.lst_zentrol.ColumnCaption(frm_ver_zentrol::kPresentacion), "Presentación");
  EXPECT_EQ(w.lst_zentrol.cellText(0, frm_ver_zentrol::kVin), "PLAN SIN UNIDAD");

  ASSERT_TRUE(driver_.click(w.cmd_salir));
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(planes(), valor("SELECT string_agg(numope || status || ':NOTA:P1:S1', ',' ORDER BY numope)"
                            " FROM v_zentrolia WHERE agente = 12"));
}

TEST_F(Vencidos, EscapeOrTheLetterOfSalirClosesTheListAndCancelsNothing) {
  vencido(2001, 40);
  for (const std::string tecla : {"Escape", "Alt+S"}) {
    SCOPED_TRACE(tecla);
    auto& w = abre();
    ASSERT_TRUE(w.lst_zentrol.hasFocus());
    ASSERT_TRUE(tecla == "Escape" ? driver_.pressEscape(w) : driver_.accessKey(w, 's'));
    EXPECT_FALSE(w.isLoaded());
  }
  EXPECT_TRUE(abiertos_.empty());
  EXPECT_EQ(planes(), "2001P:NOTA:P1:S1");
}

TEST_F(Vencidos, ADoubleClickOpensThePlanForItsCancellationAndClosesTheList) {
  vencido(2001, 40);
  vencido(2002, 35, "V");
  auto& w = abre();
  ASSERT_TRUE(driver_.choose(w.lst_zentrol, 1));
  ASSERT_TRUE(driver_.dblClick(w.lst_zentrol));
  ASSERT_EQ(abiertos_.size(), 1u);
  EXPECT_EQ(abiertos_[0].Numope, 2002);
  EXPECT_EQ(abiertos_[0].vm_origen, "P");
  EXPECT_EQ(abiertos_[0].NumSerie, "");
  EXPECT_EQ(abiertos_[0].vm_tipovta, "");
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(Vencidos, CancelarTodosCancelsEachPlanAndTellsKiaAfterItsCommit) {
  vencido(2001, 40);
  vencido(2002, 35, "V", "U", 501);
  auto& w = abre();

  driver_.expectBox(kPregunta, forms::vbQuestion, forms::vbNo);
  ASSERT_TRUE(driver_.click(w.cmd_cancelar));
  EXPECT_EQ(planes(), "2001P:NOTA:P1:S1,2002V:NOTA:P1:S1");

  // The gateway refuses: the client's box after each plan, and the loop goes on.
  servicio_.reply("Consulta.KMM_PROCESS_CONTRACT", "001|Dealer inválido");
  driver_.expectBox(kPregunta, forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Ocurrió el siguiente Error: Dealer inválido", forms::vbCritical);
  driver_.expectBox("Ocurrió el siguiente Error: Dealer inválido", forms::vbCritical);
  driver_.expectBox(kHecho, forms::vbInformation);
  ASSERT_TRUE(driver_.click(w.cmd_cancelar));
  EXPECT_EQ(planes(), cancelado(2001) + "," + cancelado(2002));
  EXPECT_EQ(llamadas(), (std::vector<std::vector<std::string>>{{"KMM_PROCESS_CONTRACT", "D1234|2001|3"},
                                                              {"KMM_PROCESS_CONTRACT", "D1234|2002|3"}}));
  EXPECT_EQ(estadoUnidades(), "Z,Z");
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(driver_.mousePointer(), 0);
}

TEST_F(Vencidos, ACompanyOfAnotherMakerCancelsWithoutLogOrCall) {
  vencido(2001, 40);
  sql("UPDATE daempres SET tipdis = 'H' WHERE compania = 1");
  auto& w = abre();
  driver_.expectBox(kPregunta, forms::vbQuestion, forms::vbYes);
  driver_.expectBox(kHecho, forms::vbInformation);
  ASSERT_TRUE(driver_.click(w.cmd_cancelar));
  EXPECT_EQ(planes(), std::string("2001K:") + kObs + ":P1:N0");
  EXPECT_TRUE(llamadas().empty());
}

// Another desk authorises plan 2002 while the list cancels: the cancellation waits for that
// desk's commit and then leaves the plan as it wrote it, its receipt held. The box names it, the
// list shows it again with its new status, and "Cancelar Todos" once more cancels it.
TEST_F(Vencidos, APlanAnotherDeskChangesDuringTheCancellationIsNamedAndListedAgain) {
  vencido(2001, 40);
  vencido(2002, 35);
  vencido(2003, 33);
  auto& w = abre();
  db::Connection otra;
  otra.openConnInfo(database_.conninfo());
  otra.beginTrans();
  otra.execute("UPDATE v_zentrolia SET status = 'V', revision = revision + 1 WHERE numope = 2002");
  std::thread confirma = zen::testing::confirmaAlEsperar(otra, database_.conninfo());
  servicio_.reply("Consulta.KMM_PROCESS_CONTRACT", "000|1");
  driver_.expectBox(kPregunta, forms::vbQuestion, forms::vbYes);
  driver_.expectBox(noCancelados("2002: otro usuario lo modificó\r\n"), forms::vbExclamation);
  ASSERT_TRUE(driver_.click(w.cmd_cancelar));
  confirma.join();
  EXPECT_EQ(planes(), cancelado(2001) + ",2002V:NOTA:P1:S1," + cancelado(2003));
  EXPECT_EQ(llamadas().size(), 2u);
  ASSERT_TRUE(w.isLoaded());
  EXPECT_EQ(lista(w), "2002;" + hoyMenos(35) +
                          ";JUAN PEREZ LOPEZ;RIO SEDAN LX TM;BLANCO NIEVE;3KPA24AD5SE101001;NUEVO;35;"
                          "AUTORIZADO POR VENTAS | 3;V\n");

  driver_.expectBox(kPregunta, forms::vbQuestion, forms::vbYes);
  driver_.expectBox(kHecho, forms::vbInformation);
  ASSERT_TRUE(driver_.click(w.cmd_cancelar));
  EXPECT_EQ(planes(), cancelado(2001) + "," + cancelado(2002) + "," + cancelado(2003));
  EXPECT_FALSE(w.isLoaded());
}

// Another desk, on its own session, changes plan 2002 after the list was read: a rejection, a
// credit rejection and a new sales approval, the salesperson's save in the editor (each leaving
// it in the status the list shows), its cancellation, its invoice. The plan is left as that desk
// wrote it, the box names it with what became of it, the others are cancelled, and the list
// shows again what is still expired.
TEST_F(Vencidos, APlanChangedByAnotherDeskAfterTheListingIsLeftAsItWroteItAndNamed) {
  vencido(2001, 40);
  vencido(2002, 35);
  vencido(2003, 33);
  db::Connection otra;
  otra.open(zen::testing::TestDatabase::serviceName(), database_.name(), zen::testing::TestDatabase::user(), "");
  // The editor's save of the plan as it was, over the revision it read.
  auto guarda = [&](std::int32_t revision) {
    std::vector<vb::Variant> valores(93, vb::Variant(vb::Null));
    valores[0] = 2002;
    valores[1] = "JUAN PEREZ LOPEZ";
    valores[22] = "NOTA";  // its remarks
    valores[74] = 12;      // its salesperson
    return plan::v_ins_zentrol(otra, valores, revision) == 2002;
  };
  struct Caso {
    const char* nombre;
    const char* listado;  // the status of plan 2002 when listed
    std::function<bool()> cambia;
    const char* motivo;   // what the box says of it
    bool sigue;           // still expired: listed again
  };
  const char* modificado = "otro usuario lo modificó";
  const Caso casos[] = {
      {"a sales rejection", "P", [&] { return review::EscribeRechazo(otra, 2002, {"P", 0}, "V", "SIN CARTA"); },
       modificado, true},
      {"a credit rejection, then a sales approval again", "V",
       [&] {
         return review::EscribeRechazo(otra, 2002, {"V", 0}, "C", "SIN CARTA") &&
                review::EscribeAutorizacion(
                    otra, {.numope = 2002, .leido = {"P", 1}, .origen = "V", .serie = "", .tipovta = "N"}).escrita;
       },
       modificado, true},
      {"the salesperson's save in the editor", "P", [&] { return guarda(0); }, modificado, true},
      {"its cancellation", "C", [&] { return review::CancelaPlan(otra, 2002, {"C", 0}); }, "ya está Cancelado", false},
      {"its invoice", "V",
       [&] { return otra.execute("UPDATE v_zentrolia SET status = 'F', revision = 1 WHERE numope = 2002") == 1; },
       "ya está Facturado", false},
  };
  servicio_.reply("Consulta.KMM_PROCESS_CONTRACT", "000|1");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("UPDATE v_zentrolia SET status = CASE numope WHEN 2002 THEN $1 ELSE 'P' END, obs = 'NOTA', obsvent = '',"
        " obscxc = '', revision = 0",
        {std::string(c.listado)});
    sql("UPDATE v_kia_bitacora_envios SET tipo = 'P', enviado = 1");
    reponRecibos();
    const std::size_t llamadasAntes = llamadas().size();
    auto& w = abre();
    ASSERT_EQ(w.planes().Count(1), 3);
    ASSERT_TRUE(c.cambia());
    const std::string suya = planes("p.numope = 2002");
    const std::string revision = valor("SELECT revision FROM v_zentrolia WHERE numope = 2002");
    driver_.expectBox(kPregunta, forms::vbQuestion, forms::vbYes);
    driver_.expectBox(noCancelados("2002: " + std::string(c.motivo) + "\r\n"), forms::vbExclamation);
    ASSERT_TRUE(driver_.click(w.cmd_cancelar));
    EXPECT_EQ(planes(), cancelado(2001) + "," + suya + "," + cancelado(2003));
    EXPECT_EQ(valor("SELECT revision FROM v_zentrolia WHERE numope = 2002"), revision);
    EXPECT_EQ(llamadas().size(), llamadasAntes + 2);
    ASSERT_TRUE(w.isLoaded());
    EXPECT_EQ(w.planes().Count(1), c.sigue ? 1 : 0);
    if (c.sigue) {
      EXPECT_EQ(w.lst_zentrol.cellText(0, frm_ver_zentrol::kNumope), "2002");
    }
    ASSERT_TRUE(driver_.click(w.cmd_salir));
  }
  // Each cancelled plan counts its revision up, so that a desk that read it before sees it changed.
  EXPECT_EQ(valor("SELECT string_agg(numope || ':' || revision, ',' ORDER BY numope) FROM v_zentrolia"
                  " WHERE status = 'K'"),
            "2001:1,2003:1");
}

TEST_F(Vencidos, AFaultOnTheSecondPlanStopsTheLoopWithTheFirstCancelled) {
  vencido(2001, 40);
  vencido(2002, 35);
  vencido(2003, 33);
  rechazaBitacora(2002);
  servicio_.reply("Consulta.KMM_PROCESS_CONTRACT", "000|1");
  auto& w = abre();
  driver_.expectBox(kPregunta, forms::vbQuestion, forms::vbYes);
  driver_.answer(forms::vbOK);
  driver_.expectBox(noCancelados("2002: no se canceló por el error\r\n2003: no se canceló por el error\r\n", true),
                    forms::vbExclamation);
  ASSERT_TRUE(driver_.click(w.cmd_cancelar));
  const forms::RecordedBox& error = driver_.boxes()[driver_.boxes().size() - 2];
  EXPECT_NE(error.prompt.find("Ocurrió el siguiente Error: "), std::string::npos);
  EXPECT_NE(error.prompt.find("bitacora fuera de servicio"), std::string::npos) << error.prompt;
  EXPECT_EQ(planes(), cancelado(2001) + ",2002P:NOTA:P1:S1,2003P:NOTA:P1:S1");
  EXPECT_EQ(llamadas().size(), 1u);
  ASSERT_TRUE(w.isLoaded());
  EXPECT_EQ(numeros(w), "2002,2003") << "the list is read again";
  EXPECT_EQ(driver_.mousePointer(), 0);
}

// The session lost after each statement of the cancellations in turn: every plan is cancelled
// with its receipt and its log row or left as it was, Kia hears only of a cancellation that was
// committed, the list says so, stays and is read again (on a new session), and "Cancelar Todos"
// again cancels the rest.
TEST_F(Vencidos, ALostSessionLeavesEachPlanWholeAndCancellingAgainFinishesTheList) {
  vencido(2001, 40);
  vencido(2002, 35);
  servicio_.reply("Consulta.KMM_PROCESS_CONTRACT", "000|1");
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    exec("UPDATE v_zentrolia SET status = 'P', obs = 'NOTA'; UPDATE v_kia_bitacora_envios SET tipo = 'P', enviado = 1");
    reponRecibos();
    const std::size_t llamadasAntes = llamadas().size();
    auto& w = abre();
    db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
    // Four statements a plan (its status, its receipts freed, its applied receipts dropped, its
    // log row): the first plan is committed once its four have run and the drop comes later; the
    // ninth is never sent.
    const bool primera = n > 4;
    const bool seCorta = n <= 8;
    driver_.expectBox(kPregunta, forms::vbQuestion, forms::vbYes);
    driver_.answer(forms::vbOK);
    if (seCorta) {
      // After the error's box, the plans it stopped that are still not cancelled.
      driver_.expectBox(noCancelados(std::string(primera ? "" : "2001: no se canceló por el error\r\n") +
                                         "2002: no se canceló por el error\r\n",
                                     true),
                        forms::vbExclamation);
    }
    ASSERT_TRUE(driver_.click(w.cmd_cancelar));
    ASSERT_EQ(db::testing::takeDrop(*Publico::vg_Conexion), seCorta);
    if (!seCorta) {
      EXPECT_EQ(driver_.lastBox().prompt, kHecho);
      EXPECT_EQ(planes(), cancelado(2001) + "," + cancelado(2002));
      EXPECT_EQ(llamadas().size(), llamadasAntes + 2);
      break;
    }
    const forms::RecordedBox& error = driver_.boxes()[driver_.boxes().size() - 2];
    EXPECT_EQ(error.prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << error.prompt;
    EXPECT_EQ(error.icon, forms::vbCritical);
    ASSERT_TRUE(w.isLoaded());
    EXPECT_EQ(planes(), (primera ? cancelado(2001) : std::string("2001P:NOTA:P1:S1")) + ",2002P:NOTA:P1:S1");
    EXPECT_EQ(llamadas().size(), llamadasAntes + (primera ? 1 : 0));
    EXPECT_EQ(numeros(w), primera ? "2002" : "2001,2002");
    driver_.expectBox(kPregunta, forms::vbQuestion, forms::vbYes);
    driver_.expectBox(kHecho, forms::vbInformation);
    ASSERT_TRUE(driver_.click(w.cmd_cancelar));
    EXPECT_EQ(planes(), cancelado(2001) + "," + cancelado(2002));
    EXPECT_EQ(llamadas().size(), llamadasAntes + 2) << "one call a cancelled plan";
    EXPECT_FALSE(w.isLoaded());
    ASSERT_LT(n, 20) << "the cancellations never went through";
  }
}

// Another desk authorises plan 2001 after the list was read, plan 2002 is cancelled, and a
// database error stops the loop on plan 2003 (a statement the server refuses, or the session
// lost). After the error's box, one box names plan 2001 with what became of it and the list is
// read again: "Cancelar Todos" once more cancels 2001 and 2003 and names none of the plans it
// cancelled itself.
TEST_F(Vencidos, AfterADatabaseErrorThePlansLeftAreNamedAndTheListIsReadAgain) {
  vencido(2001, 40);
  vencido(2002, 35);
  vencido(2003, 33);
  servicio_.reply("Consulta.KMM_PROCESS_CONTRACT", "000|1");
  const zen::testing::Instantanea antes(database_);
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;  // the fault, set once the list is read
    std::function<void()> quita;
    const char* error;              // what the error's box says after its heading
  };
  const Caso casos[] = {
      {"the send-log row of plan 2003 refused",
       [&] { rechazaBitacora(2003); },
       [&] { exec("DROP TRIGGER falla ON v_kia_bitacora_envios; DROP FUNCTION falla()"); }, "bitacora fuera de servicio"},
      // One statement for plan 2001 (its status, refused), four for plan 2002, the first of 2003.
      {"the session lost in the middle of plan 2003", [&] { db::testing::dropSessionAfter(*Publico::vg_Conexion, 6); },
       [&] { EXPECT_TRUE(db::testing::takeDrop(*Publico::vg_Conexion)); }, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    antes.restaura();
    const std::size_t llamadasAntes = llamadas().size();
    auto& w = abre();
    ASSERT_EQ(numeros(w), "2001,2002,2003");
    exec("UPDATE v_zentrolia SET status = 'V', revision = revision + 1 WHERE numope = 2001");
    c.prepara();
    const std::size_t cajas = driver_.boxes().size();
    driver_.expectBox(kPregunta, forms::vbQuestion, forms::vbYes);
    driver_.answer(forms::vbOK);
    driver_.expectBox(noCancelados("2001: otro usuario lo modificó\r\n2003: no se canceló por el error\r\n", true),
                      forms::vbExclamation);
    ASSERT_TRUE(driver_.click(w.cmd_cancelar));
    c.quita();
    ASSERT_EQ(driver_.boxes().size(), cajas + 3);
    const forms::RecordedBox& error = driver_.boxes()[cajas + 1];
    EXPECT_EQ(error.prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << error.prompt;
    EXPECT_NE(error.prompt.find(c.error), std::string::npos) << error.prompt;
    EXPECT_EQ(error.icon, forms::vbCritical);
    EXPECT_EQ(planes(), "2001V:NOTA:P1:S1," + cancelado(2002) + ",2003P:NOTA:P1:S1");
    EXPECT_EQ(llamadas().size(), llamadasAntes + 1);
    ASSERT_TRUE(w.isLoaded());
    EXPECT_EQ(numeros(w), "2001,2003");
    EXPECT_EQ(w.lst_zentrol.cellText(0, frm_ver_zentrol::kStatus), "AUTORIZADO POR VENTAS");
    EXPECT_EQ(driver_.mousePointer(), 0);

    driver_.expectBox(kPregunta, forms::vbQuestion, forms::vbYes);
    driver_.expectBox(kHecho, forms::vbInformation);
    ASSERT_TRUE(driver_.click(w.cmd_cancelar));
    EXPECT_EQ(planes(), cancelado(2001) + "," + cancelado(2002) + "," + cancelado(2003));
    EXPECT_EQ(llamadas().size(), llamadasAntes + 3);
    EXPECT_FALSE(w.isLoaded());
  }
}

TEST_F(Vencidos, TheListReadsTheSalespersonsPlansThroughTheirIndex) {
  sql("INSERT INTO v_zentrolia (numope, agente, status, tipovta, numinv1, numinv2, fechaop)"
      " SELECT g, 100 + g % 50, 'P', 'N', 1, 1001, current_date - 60 FROM generate_series(10000, 59999) g");
  sql("ANALYZE v_zentrolia");
  db::Resultset rs = Publico::vg_Conexion->openResultset(std::string("EXPLAIN ") + frm_ver_zentrol::ConsultaPlanes(),
                                                         {std::int16_t{12}});
  std::string plan;
  for (; !rs.eof(); rs.moveNext()) plan += rs.value(0).toString() + "\n";
  EXPECT_NE(plan.find("v_zentrolia_agente"), std::string::npos) << plan;
}

}  // namespace
