// The review window's decisions as the managers take them: the sales approval from the work list,
// the credit approval, the rejection, the cancellation and the print, what each writes and what
// each leaves alone when the plan changed meanwhile or a statement fails half-way.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/report_setup.h"
#include "platform/report/output.h"
#include "review/lista_autorizacion.h"
#include "tests/report/report_test_support.h"
#include "tests/review/decisiones.h"
#include "tests/support/test_database.h"
#include "tests/support/reportes_grabados.h"

namespace {

constexpr const char* kModificado = "El Zentrolia fue modificado por otro usuario. No se realizó ningún cambio.";

using zen::testing::PlanRevision;

class Decisions : public zen::testing::Decisiones {};

TEST_F(Decisions, ASalesApprovalFromTheWorkListTakesTheUnitAndTheOtherPlansLoseIt) {
  plan({.numope = 2001});
  plan({.numope = 2002, .diasFecha = 3});  // another salesperson's offer on the same unit
  plan({.numope = 2003, .status = "K", .diasFecha = 5});
  auto& lista = forms::get<frm_autoriza_ventas>();
  lista.Show();
  ASSERT_EQ(lista.TDBList1.rowCount(), 2);
  ASSERT_TRUE(driver_.choose(lista.TDBList1, 0));
  ASSERT_EQ(lista.PlanElegido(), "2001");

  driver_.onModal<frm_cat_plan_cons>([this](frm_cat_plan_cons& w) {
    EXPECT_EQ(w.Numope, 2001);
    EXPECT_EQ(w.NumSerie, "3KPA24AD5SE101001");
    EXPECT_EQ(w.vm_tipovta, "N");
    EXPECT_EQ(w.vm_origen, "V");
    EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
    revisaPagos();
    driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.SSRibbon1[0]);
  });
  driver_.dblClick(lista.TDBList1);

  EXPECT_FALSE(forms::instance<frm_cat_plan_cons>().isLoaded());
  EXPECT_EQ(planUnidad(2001), "V|3KPA24AD5SE101001|N1-1001|26RIO|RIO SEDAN LX TMBLANCO NIEVENUEVO");
  EXPECT_EQ(planUnidad(2002), "C||0-0|0|");
  EXPECT_EQ(planUnidad(2003), "K|3KPA24AD5SE101001|N1-1001|26RIO|RIO SEDAN LX TMBLANCO NIEVENUEVO");
  EXPECT_EQ(estadoUnidad(), "Z");
  // The list comes back on its pending plans: neither plan of the unit is pending any more.
  EXPECT_TRUE(lista.opt_catalogo[0].Value());
  EXPECT_EQ(lista.TDBList1.rowCount(), 0);
}

TEST_F(Decisions, ASalesApprovalIsTakenWithTheKeysAlone) {
  plan({.numope = 2001});
  auto& lista = forms::get<frm_autoriza_ventas>();
  lista.Show();
  ASSERT_TRUE(driver_.pressTab(lista));  // from the unit type to the list
  ASSERT_TRUE(lista.TDBList1.hasFocus());
  // The payments, looked at with the keys: the review box ticked with Space, "Salir" pressed.
  const auto revisaPagosConTeclas = [this] {
    driver_.expectBox("No se encontraron Recibos de Pago", forms::vbInformation);
    driver_.onModal<frm_ver_pagos_plan>([this](frm_ver_pagos_plan& p) {
      ASSERT_TRUE(driver_.type(p.chk_advertencia, " "));
      ASSERT_TRUE(driver_.type(p.cmd_salir, " "));
    });
  };
  std::vector<std::string> paradas;
  driver_.onModal<frm_cat_plan_cons>([&](frm_cat_plan_cons& w) {
    // The Tab order, once round: the ribbon's buttons on show are stops in it.
    const forms::Control* primera = w.ActiveControl();
    ASSERT_NE(primera, nullptr);
    do {
      paradas.push_back(w.ActiveControl()->qualifiedName());
      ASSERT_TRUE(driver_.pressTab(w));
    } while (w.ActiveControl() != primera && paradas.size() < 20);
    // Its letter, T, with a No at the question: nothing is written.
    revisaPagosConTeclas();
    driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbNo);
    ASSERT_TRUE(driver_.accessKey(w, 't'));
    EXPECT_EQ(status(2001), "P");
    // Reached by Shift+Tab from "Salir" and pressed with Space.
    while (!w.SSRibbon1[0].hasFocus() && paradas.size() < 40) {
      paradas.push_back("<" + w.ActiveControl()->qualifiedName());
      ASSERT_TRUE(driver_.pressTab(w, true));
    }
    revisaPagosConTeclas();
    driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
    ASSERT_TRUE(driver_.press(w, forms::vbKeySpace));
  });
  ASSERT_TRUE(driver_.pressEnter(lista));
  EXPECT_FALSE(forms::instance<frm_cat_plan_cons>().isLoaded());
  EXPECT_EQ(status(2001), "V");
  // The tab bar, the four buttons on show ("Ver Pagos" and "MySales" are hidden), "&Salir"; and
  // back from the tab bar.
  EXPECT_EQ(paradas, (std::vector<std::string>{"SSTab1", "SSRibbon1(0)", "SSRibbon1(1)", "SSRibbon1(2)",
                                               "SSRibbon1(3)", "cmd_catalogos(2)", "<SSTab1", "<cmd_catalogos(2)",
                                               "<SSRibbon1(3)", "<SSRibbon1(2)", "<SSRibbon1(1)"}));
}

TEST_F(Decisions, AUsedUnitIsMarkedAmongTheUsedOnesAndAPlanWithoutUnitMarksNothing) {
  // A used unit whose serial a new unit of the stock also carries.
  unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .estado = "D", .costo = 150000});
  plan({.numope = 2001, .tipovta = "U", .numinv1 = 2, .numinv2 = 501});
  sql("UPDATE v_zentrolia SET plista = 150000, invini = 150000, contado = 150000 WHERE numope = 2001");  // at cost
  revisaPagos();
  driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.click(abre(2001, "V", "3KPA24AD5SE101001", "U").SSRibbon1[0]);
  EXPECT_EQ(status(2001), "V");
  EXPECT_EQ(estadoUnidad("v_usadas"), "Z");
  EXPECT_EQ(estadoUnidad("v_unidad"), "D");

  // A fleet plan without a unit: its approval leaves every other plan without a unit as it is.
  plan({.numope = 2002, .numserie = "", .numinv1 = 0, .numinv2 = 0});
  plan({.numope = 2003, .numserie = "", .numinv1 = 0, .numinv2 = 0});
  driver_.expectBox("La Unidad no tiene Previa registrada.", forms::vbInformation);
  revisaPagos();
  driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.click(abre(2002, "V", "").SSRibbon1[0]);
  EXPECT_EQ(status(2002), "V");
  EXPECT_EQ(status(2003), "P");
  EXPECT_EQ(estadoUnidad("v_usadas"), "Z");
  EXPECT_EQ(estadoUnidad("v_unidad"), "D");
}

TEST_F(Decisions, ACreditApprovalFromItsListWritesOnlyTheStatusAndANoAtTheConfirmationWritesNothing) {
  sql("INSERT INTO a_parint (modulo, tipuni, tipven, venta, forma, almacen, cartera) VALUES ('V', 'N', '', '', 'F', 1, 'CV')");
  cuentaCliente({});
  plan({.numope = 2001, .status = "V", .tipope = 6});
  plan({.numope = 2002, .diasFecha = 3});
  auto& lista = forms::get<frm_autoriza_credito>();
  lista.Show();
  ASSERT_EQ(lista.TDBList1.rowCount(), 1);
  ASSERT_TRUE(driver_.choose(lista.TDBList1, 0));

  driver_.onModal<frm_cat_plan_cons>([this](frm_cat_plan_cons& w) {
    EXPECT_EQ(w.Numope, 2001);
    EXPECT_EQ(w.vm_origen, "C");
    revisaPagos();
    driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbNo);
    driver_.click(w.SSRibbon1[0]);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(status(2001), "V");

    revisaPagos();
    driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.SSRibbon1[0]);
  });
  driver_.dblClick(lista.TDBList1);
  EXPECT_FALSE(forms::instance<frm_cat_plan_cons>().isLoaded());
  EXPECT_EQ(status(2001), "C");
  EXPECT_EQ(planUnidad(2002), "P|3KPA24AD5SE101001|N1-1001|26RIO|RIO SEDAN LX TMBLANCO NIEVENUEVO");
  EXPECT_EQ(estadoUnidad(), "D");
  EXPECT_EQ(lista.TDBList1.rowCount(), 0);
}

TEST_F(Decisions, ARejectionAppendsTheCleanedReasonToTheRemarksOfItsMode) {
  struct Caso {
    const char* modo;
    const char* status;
    const char* remarks;  // the column that takes the reason
  } casos[] = {{"V", "P", "obsvent"}, {"C", "V", "obscxc"}};
  std::int32_t numope = 2001;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    plan({.numope = numope, .status = c.status});
    sql("UPDATE v_zentrolia SET obsvent = 'VENTAS', obscxc = 'CREDITO' WHERE numope = $1", {numope});
    auto& w = abre(numope, c.modo);

    // No at the question, then an empty reason and a cancelled box: nothing is written.
    driver_.expectBox("Confirma Rechazar el Zentrolia?", forms::vbQuestion, forms::vbNo);
    driver_.click(w.SSRibbon1[1]);
    for (int vez = 0; vez < 2; ++vez) {
      driver_.expectBox("Confirma Rechazar el Zentrolia?", forms::vbQuestion, forms::vbYes);
      if (vez == 0) driver_.input("   ");
      else driver_.cancelInput();
      driver_.click(w.SSRibbon1[1]);
    }
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(valor("SELECT status || '|' || obsvent || '|' || obscxc FROM v_zentrolia WHERE numope = " +
                    std::to_string(numope)),
                std::string(c.status) + "|VENTAS|CREDITO");

    driver_.expectBox("Confirma Rechazar el Zentrolia?", forms::vbQuestion, forms::vbYes);
    driver_.input("  falta la carta d'el banco ");
    driver_.expectBox("El Zentrolia Ha sido Rechazado", forms::vbInformation);
    driver_.click(w.SSRibbon1[1]);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(driver_.inputs().back().prompt, "Introduce el Motivo del Rechazo.");
    const std::string esperado = std::string(c.remarks) == "obsvent" ? "P|VENTAS, FALTA LA CARTA DEL BANCO|CREDITO"
                                                                     : "P|VENTAS|CREDITO, FALTA LA CARTA DEL BANCO";
    EXPECT_EQ(valor("SELECT status || '|' || obsvent || '|' || obscxc FROM v_zentrolia WHERE numope = " +
                    std::to_string(numope)),
              esperado);
    ++numope;
  }
}

TEST_F(Decisions, ACancellationFreesTheReceiptsAndDropsTheLinkButKeepsTheUnitTaken) {
  sql("UPDATE v_unidad SET estado = 'Z'");
  plan({.numope = 2001, .status = "V"});
  plan({.numope = 2002, .numserie = "OTRA", .diasFecha = 2});
  sql("UPDATE v_zentrolia SET obs = 'ENTREGA EL VIERNES' WHERE numope = 2001");
  reciboAplicado(2001, 5101);
  reciboAplicado(2001, 5102);
  reciboAplicado(2002, 5103);  // another plan's receipt stays applied
  sql("INSERT INTO kia_api_mspo (leadid, numope, facturavtas, localidad, status) VALUES ('MS-1', 2001, 0, 0, 'P'),"
      " ('MS-2', 2002, 0, 0, 'P')");
  auto& w = abre(2001, "C");

  // An empty reason stops; a short one is asked again until it has 15 characters.
  driver_.expectBox("¿Desea Cancelar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.cancelInput();
  driver_.click(w.SSRibbon1[2]);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(status(2001), "V");

  driver_.expectBox("¿Desea Cancelar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.input("MUY CARO");
  driver_.expectBox("Debe Capturar al menos 15 caracteres", forms::vbCritical);
  driver_.input("  cliente no quiso  ");  // 15 once trimmed
  driver_.expectBox("El Zentrolia ha sido Cancelado", forms::vbInformation);
  driver_.click(w.SSRibbon1[2]);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(driver_.inputs().back().prompt, "Motivo de a Cancelación(Mínimo 15 Caracteres)");

  EXPECT_EQ(valor("SELECT status || '|' || obs FROM v_zentrolia WHERE numope = 2001"), "K|CLIENTE NO QUISO");
  EXPECT_EQ(valor("SELECT string_agg(recibo || anticipoap, ' ' ORDER BY recibo) FROM c_movdia"), "5101N 5102N 5103S");
  EXPECT_EQ(valor("SELECT string_agg(numope || ':' || numficha, ' ') FROM v_zentrolia_ant"), "2002:5103");
  EXPECT_EQ(valor("SELECT string_agg(leadid || status, ' ' ORDER BY leadid) FROM kia_api_mspo"), "MS-1K MS-2P");
  EXPECT_EQ(estadoUnidad(), "Z");
  EXPECT_EQ(status(2002), "P");
}

TEST_F(Decisions, AnApostropheInACancellationReasonIsRemoved) {
  plan({.numope = 2001});
  driver_.expectBox("¿Desea Cancelar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.input("el cliente ya compro en otra agencia'; DELETE FROM v_zentrolia; --");
  driver_.expectBox("El Zentrolia ha sido Cancelado", forms::vbInformation);
  driver_.click(abre(2001, "P", "").SSRibbon1[2]);
  EXPECT_EQ(valor("SELECT status || '|' || obs FROM v_zentrolia WHERE numope = 2001"),
            "K|EL CLIENTE YA COMPRO EN OTRA AGENCIA; DELETE FROM VZENTROLIA; ");
}

// Each decision on a plan that another user changed after the window loaded it.
TEST_F(Decisions, APlanChangedByAnotherUserAfterTheOpeningIsLeftAsItIs) {
  struct Caso {
    const char* nombre;
    const char* modo;
    int boton;
    const char* cargado;  // status when the window loads the plan
    const char* otro;     // status another user writes meanwhile
  } casos[] = {
      {"sales approval", "V", 0, "P", "C"},
      {"credit approval", "C", 0, "V", "P"},
      {"rejection", "V", 1, "V", "C"},
      {"cancellation", "P", 2, "P", "V"},
  };
  sql("INSERT INTO a_parint (modulo, tipuni, tipven, venta, forma, almacen, cartera) VALUES ('V', 'N', '', '', 'F', 1, 'CV')");
  cuentaCliente({});
  std::int32_t numope = 2001;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    plan({.numope = numope, .status = c.cargado, .tipope = 6});
    plan({.numope = numope + 100, .diasFecha = 3});  // would lose the unit to a sales approval
    reciboAplicado(numope, 5000 + numope);
    auto& w = abre(numope, c.modo);
    exec("UPDATE v_zentrolia SET status = '" + std::string(c.otro) + "' WHERE numope = " + std::to_string(numope));

    switch (c.boton) {
      case 0:
        revisaPagos(false);
        driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
        break;
      case 1:
        driver_.expectBox("Confirma Rechazar el Zentrolia?", forms::vbQuestion, forms::vbYes);
        driver_.input("SIN CARTA");
        break;
      default:
        driver_.expectBox("¿Desea Cancelar el Zentrolia?", forms::vbQuestion, forms::vbYes);
        driver_.input("EL CLIENTE SE DESISTIO");
        break;
    }
    driver_.expectBox(kModificado, forms::vbExclamation);
    driver_.click(w.SSRibbon1[c.boton]);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(valor("SELECT status || '|' || obs || obsvent || obscxc FROM v_zentrolia WHERE numope = " +
                    std::to_string(numope)),
              std::string(c.otro) + "|");
    EXPECT_EQ(status(numope + 100), "P");
    EXPECT_EQ(estadoUnidad(), "D");
    EXPECT_EQ(valor("SELECT anticipoap FROM c_movdia WHERE recibo = " + std::to_string(5000 + numope)), "S");
    driver_.click(w.cmd_catalogos[2]);
    ASSERT_FALSE(w.isLoaded());
    sql("DELETE FROM v_zentrolia");
    ++numope;
  }
}

// A plan saved on a unit that another plan already holds, authorised by sales or invoiced: the sales
// manager's approval is refused once, naming that plan, and nothing is written.
TEST_F(Decisions, AnApprovalOfAUnitAnotherPlanHoldsNamesThatPlan) {
  for (const char* otro : {"V", "F"}) {
    SCOPED_TRACE(std::string("the other plan in ") + otro);
    plan({.numope = 2001, .diasFecha = 3});
    plan({.numope = 2005, .status = otro, .diasFecha = 5});
    const std::string antes = planUnidad(2001);
    auto& w = abre(2001, "V");
    const std::size_t antesDeAutorizar = driver_.boxes().size();
    revisaPagos();
    driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("La Unidad ya está asignada al Zentrolia No. 2005", forms::vbExclamation);
    driver_.click(w.SSRibbon1[0]);
    EXPECT_EQ(driver_.boxes().size() - antesDeAutorizar, 3u) << "the payments, the question and one refusal";
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(planUnidad(2001), antes);
    EXPECT_EQ(status(2005), otro);
    EXPECT_EQ(estadoUnidad(), "D");
    driver_.click(w.cmd_catalogos[2]);
    ASSERT_FALSE(w.isLoaded());
    sql("DELETE FROM v_zentrolia");
  }
}

// Two managers approve two plans of one unit at the same moment: the one who reaches the unit
// first takes it, the other waits for him and then finds his plan changed.
TEST_F(Decisions, TwoApprovalsOfOneUnitRunOneAfterTheOther) {
  plan({.numope = 2001});
  plan({.numope = 2002, .diasFecha = 3});
  auto& w = abre(2001, "V");

  // The other manager's approval of 2002, on his own connection: it takes the unit, writes his
  // plan and goes on only once this desk waits for it.
  std::atomic<bool> tomada = false;
  std::string fallo;
  std::thread otro([&] {
    try {
      db::Connection cn;
      cn.open(zen::testing::TestDatabase::serviceName(), database_.name(), zen::testing::TestDatabase::user(), "");
      db::Connection observa;
      observa.open(zen::testing::TestDatabase::serviceName(), database_.name(), zen::testing::TestDatabase::user(), "");
      db::Transaction t(cn);
      cn.execute("SELECT 1 FROM v_unidad WHERE numserie = '3KPA24AD5SE101001' FOR UPDATE");
      cn.execute("UPDATE v_zentrolia SET status = 'V' WHERE numope = 2002");
      tomada = true;
      const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (observa.openResultset("SELECT count(*) FROM pg_locks WHERE NOT granted").value(0).toInteger() == 0) {
        if (std::chrono::steady_clock::now() > limite) throw std::runtime_error("the desk never waited for the unit");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      cn.execute("UPDATE v_zentrolia SET numserie = '', numinv1 = 0, numinv2 = 0, status = 'C'"
                 " WHERE numserie = '3KPA24AD5SE101001' AND status NOT IN ('V', 'K')");
      cn.execute("UPDATE v_unidad SET estado = 'Z' WHERE numserie = '3KPA24AD5SE101001'");
      t.commit();
    } catch (const std::exception& e) {
      fallo = e.what();
    }
  });
  while (!tomada && fallo.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));

  revisaPagos();
  driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox(kModificado, forms::vbExclamation);
  driver_.click(w.SSRibbon1[0]);
  otro.join();
  EXPECT_EQ(fallo, "");
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(valor("SELECT status || '|' || numserie FROM v_zentrolia WHERE numope = 2001"), "C|");
  EXPECT_EQ(status(2002), "V");
  EXPECT_EQ(estadoUnidad(), "Z");
}

// A statement that fails half-way through a decision leaves nothing of it written.
TEST_F(Decisions, AFailureBetweenTheStatementsOfADecisionLeavesNothingWritten) {
  exec("CREATE FUNCTION falla_forzada() RETURNS trigger LANGUAGE plpgsql AS $$"
       " BEGIN RAISE EXCEPTION 'falla forzada en %', TG_TABLE_NAME; END $$");
  plan({.numope = 2001});
  plan({.numope = 2002, .diasFecha = 3});
  reciboAplicado(2001, 5101);
  sql("INSERT INTO kia_api_mspo (leadid, numope, facturavtas, localidad, status) VALUES ('MS-1', 2001, 0, 0, 'P')");
  auto& w = abre(2001, "V");

  // The approval's plan is written, then marking the unit fails.
  exec("CREATE TRIGGER falla BEFORE UPDATE ON v_unidad FOR EACH ROW EXECUTE FUNCTION falla_forzada()");
  revisaPagos(false);
  driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Ocurrió el siguiente Error: falla forzada en v_unidad", forms::vbCritical);
  driver_.click(w.SSRibbon1[0]);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(status(2001), "P");
  EXPECT_EQ(status(2002), "P");
  EXPECT_EQ(estadoUnidad(), "D");
  exec("DROP TRIGGER falla ON v_unidad");

  // The cancellation's plan and receipts are written, then dropping the applied rows fails.
  exec("CREATE TRIGGER falla BEFORE DELETE ON v_zentrolia_ant FOR EACH ROW EXECUTE FUNCTION falla_forzada()");
  driver_.expectBox("¿Desea Cancelar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.input("EL CLIENTE SE DESISTIO");
  driver_.expectBox("Ocurrió el siguiente Error: falla forzada en v_zentrolia_ant", forms::vbCritical);
  driver_.click(w.SSRibbon1[2]);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(valor("SELECT status || '|' || obs FROM v_zentrolia WHERE numope = 2001"), "P|");
  EXPECT_EQ(valor("SELECT anticipoap FROM c_movdia WHERE recibo = 5101"), "S");
  EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia_ant"), "1");
  EXPECT_EQ(valor("SELECT status FROM kia_api_mspo"), "P");

  // With the fault gone the same window still takes the decision.
  exec("DROP TRIGGER falla ON v_zentrolia_ant");
  revisaPagos(false);
  driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.click(w.SSRibbon1[0]);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(status(2001), "V");
  EXPECT_EQ(status(2002), "C");
}

// Each approval's write goes to the server in two requests: the unit's lock with the plan's
// status, then the unit's writes with the commit (a credit approval: its status, then the
// commit). A failure forced at the last write shows its own error and leaves nothing written.
TEST_F(Decisions, EachApprovalWritesInTwoRequestsAndAFailureAtItsLastWriteLeavesNothing) {
  sql("INSERT INTO a_parint (modulo, tipuni, tipven, venta, forma, almacen, cartera) VALUES ('V', 'N', '', '', 'F', 1, 'CV')");
  cuentaCliente({});
  plan({.numope = 2001});
  plan({.numope = 2002, .diasFecha = 3});  // holds the same unit: the sales approval's last write clears it
  plan({.numope = 2003, .status = "V", .numserie = "", .tipope = 6});  // approved: it cannot hold the unit too
  db::Connection& cn = *Publico::vg_Conexion;
  std::int64_t alConfirmar = 0;
  driver_.desktop().onBox = [&](const forms::RecordedBox& b) {
    if (b.prompt == "Desea Autorizar el Zentrolia?") alConfirmar = cn.roundTrips();
  };
  // Both last writes leave a plan in "C".
  exec("CREATE FUNCTION falla_forzada() RETURNS trigger LANGUAGE plpgsql AS $$"
       " BEGIN IF NEW.status = 'C' THEN RAISE EXCEPTION 'falla forzada en %', TG_TABLE_NAME; END IF; RETURN NEW; END $$");
  struct Caso {
    const char* que;
    std::int32_t numope;
    const char* origen;
    const char* escrito;  // the plans' status afterwards
  };
  const Caso casos[] = {{"sales approval", 2001, "V", "V|C|V"}, {"credit approval", 2003, "C", "V|C|C"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto& w = abre(c.numope, c.origen);
    exec("CREATE TRIGGER falla BEFORE UPDATE ON v_zentrolia FOR EACH ROW EXECUTE FUNCTION falla_forzada()");
    const std::string antes = status(2001) + "|" + status(2002) + "|" + status(2003) + "|" + estadoUnidad();
    revisaPagos();
    driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Ocurrió el siguiente Error: falla forzada en v_zentrolia", forms::vbCritical);
    driver_.click(w.SSRibbon1[0]);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(status(2001) + "|" + status(2002) + "|" + status(2003) + "|" + estadoUnidad(), antes);
    exec("DROP TRIGGER falla ON v_zentrolia");

    revisaPagos();
    driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.SSRibbon1[0]);
    EXPECT_EQ(cn.roundTrips() - alConfirmar, 2);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(status(2001) + "|" + status(2002) + "|" + status(2003), c.escrito);
  }
  EXPECT_EQ(estadoUnidad(), "Z");
}

// ---- "Imprimir".

class PlanPrint : public zen::testing::Decisiones {
 protected:
  void SetUp() override {
    Decisiones::SetUp();
    vistas_ = &reportes_.emplace().salida();
  }
  void TearDown() override {
    reportes_.reset();
    Decisiones::TearDown();
  }
  reporttest::RecordingOutput* vistas_ = nullptr;
  std::optional<zen::testing::ReportesGrabados> reportes_;
};

TEST_F(PlanPrint, ThePlanTemplateInAPreviewWithThePlanAndTheWindowUnchanged) {
  plan({.numope = 2001});
  auto& w = abre(2001, "V");
  driver_.expectBox("Desea imprimir el Zentrolia?", forms::vbQuestion, forms::vbNo);
  driver_.click(w.SSRibbon1[3]);
  EXPECT_TRUE(vistas_->previews.empty());

  const std::string antes = valor("SELECT v_zentrolia::text FROM v_zentrolia WHERE numope = 2001");
  driver_.expectBox("Desea imprimir el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.click(w.SSRibbon1[3]);
  EXPECT_EQ(w.rep.ReportFileName(), ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Zentrolia.rpt");
  EXPECT_EQ(w.rep.ParameterFields(0), "FOLIO;2001;true");
  ASSERT_EQ(vistas_->previews.size(), 1u);
  const report::Preview& vista = *vistas_->previews[0];
  EXPECT_EQ(vista.title(), "Impresión de Zentrolia");
  EXPECT_TRUE(vista.page().contains("ZENTROLIA No. 2001")) << vista.page().text();
  EXPECT_TRUE(vista.page().contains("JUAN PEREZ LOPEZ")) << vista.page().text();
  EXPECT_EQ(driver_.mousePointer(), 0);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(w.SSRibbon1[0].Visible());
  EXPECT_EQ(valor("SELECT v_zentrolia::text FROM v_zentrolia WHERE numope = 2001"), antes);
}

}  // namespace
