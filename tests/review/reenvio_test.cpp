// The re-send of the notices to Kia that the gateway has not accepted yet: the list of pending
// plans and cancellations by dealer code and plan, a refusal that leaves the plan pending, an
// acceptance that marks it sent, and a company that is no Kia dealer. Against the loopback SOAP
// server (tests/services/fixture.h: branch 3 in warehouse 7, dealer code D1234).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "review/frm_reenvio_zentrol.h"
#include "tests/services/fixture.h"
#include "tests/support/puertos_mudos.h"

namespace {

class Reenvio : public zen::testing::Gateway {
 protected:
  void SetUp() override {
    Gateway::SetUp();
    unidad({});  // the new RIO N 1-1001; the used unit U 2-501 is gone
    plan({.numope = 100, .nombre = "JUAN PEREZ LOPEZ", .localida = 3});
    plan({.numope = 101, .nombre = "MARIA GONZALEZ RUIZ", .tipovta = "U", .numinv1 = 2, .numinv2 = 501, .localida = 3});
    sql("UPDATE v_zentrolia SET fechaop = DATE '2026-11-02' + (numope - 100)");
    pendiente(100, "P");
    pendiente(101, "C");
  }

  void pendiente(std::int32_t numope, const std::string& tipo, int enviado = 0) {
    sql("INSERT INTO v_kia_bitacora_envios (referencia, tipodocto, tipo, enviado) VALUES ($1, 'P', $2, $3)",
        {numope, tipo, static_cast<std::int32_t>(enviado)});
  }
  std::string bitacora() const {
    return valor("SELECT string_agg(referencia || tipo || enviado, ',' ORDER BY referencia) FROM v_kia_bitacora_envios");
  }
  // The list as the person reads it, with the hidden columns after "|", one row per line.
  static std::string lista(const frm_reenvio_zentrol& w) {
    std::string texto;
    const forms::XArray& a = w.planes();
    for (int r = 0; r <= a.UpperBound(1); ++r) {
      for (int c = 0; c <= frm_reenvio_zentrol::kDealerCode; ++c)
        texto += a(r, c).toString() + (c == frm_reenvio_zentrol::kColor ? " | " : c < 7 ? ";" : "\n");
    }
    return texto;
  }
  frm_reenvio_zentrol& abre() {
    auto& w = forms::instance<frm_reenvio_zentrol>();
    w.Show();
    return w;
  }
};

const std::string kAmbos =
    "100;02/11/2026;JUAN PEREZ LOPEZ;RIO SEDAN LX TM;BLANCO NIEVE | ZENTROLIA;3;D1234\n"
    "101;03/11/2026;MARIA GONZALEZ RUIZ;UNIDAD ELIMINADA;UNIDAD ELIMINADA | CANCELACION ZENTROLIA;3;D1234\n";

TEST_F(Reenvio, ThePendingNoticesAreListedByDealerCodeAndPlan) {
  // Not listed: a plan already sent, a plan whose branch has no warehouse, a log row of another
  // document type. Listed first: a plan of a warehouse whose dealer code comes first.
  plan({.numope = 102, .localida = 3});
  pendiente(102, "P", 1);
  sucursal({.clave = 9, .descrip = "SIN ALMACEN", .depcia = 99});
  plan({.numope = 103, .localida = 9});
  pendiente(103, "P");
  sql("INSERT INTO v_kia_bitacora_envios (referencia, tipodocto, tipo, enviado) VALUES (100, 'F', 'P', 0)");
  almacen({.clave = 8, .localizacion = "IRAPUATO", .dealercode = "A0001"});
  sucursal({.clave = 4, .descrip = "AUTOMOTRIZ VELQUOR IRAPUATO", .depcia = 8});
  plan({.numope = 104, .nombre = "ANA TORRES MEJIA", .localida = 4});
  pendiente(104, "P");
  sql("UPDATE v_zentrolia SET fechaop = DATE '2026-11-30' WHERE numope IN (102, 103, 104)");

  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Reenvío de Zentrolias Pendientes");
  EXPECT_EQ(lista(w), "104;30/11/2026;ANA TORRES MEJIA;RIO SEDAN LX TM;BLANCO NIEVE | ZENTROLIA;4;A0001\n" + kAmbos);
  EXPECT_EQ(w.lst_zentrol.cellText(1, 0), "100");
  EXPECT_EQ(w.lst_zentrol.ColumnCaption(3), "Presentación");
  EXPECT_TRUE(Publico::vg_VentanaAbierta);

  ASSERT_TRUE(driver_.click(w.cmd_salir));
  EXPECT_FALSE(w.isLoaded());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

TEST_F(Reenvio, ARefusedNoticeStaysAndAnAcceptedOneLeavesTheList) {
  auto& w = abre();
  ASSERT_EQ(lista(w), kAmbos);

  servicio_.reply("Consulta.KMM_PROCESS_CONTRACT", "001|Dealer inválido");
  driver_.expectBox("¿Desea Reenviar el Zentrolia Seleccionado?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Ocurrió el siguiente Error: Dealer inválido", forms::vbCritical);
  ASSERT_TRUE(driver_.click(w.cmd_reenvia));  // the first plan is the current one
  EXPECT_EQ(llamadas(), (std::vector<std::vector<std::string>>{{"KMM_PROCESS_CONTRACT", "D1234|100|3"}}));
  EXPECT_EQ(bitacora(), "100P0,101C0");
  EXPECT_EQ(lista(w), kAmbos);
  EXPECT_EQ(driver_.mousePointer(), 0);

  servicio_.reply("Consulta.KMM_PROCESS_CONTRACT", "000|4711");
  driver_.expectBox("¿Desea Reenviar el Zentrolia Seleccionado?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("El Plan ha sido Enviado", forms::vbInformation);
  ASSERT_TRUE(driver_.choose(w.lst_zentrol, 0));
  ASSERT_TRUE(driver_.click(w.cmd_reenvia));
  EXPECT_EQ(bitacora(), "100P1,101C0");
  EXPECT_EQ(lista(w), kAmbos.substr(kAmbos.find('\n') + 1));

  // The cancellation goes the same way: the log row tells the gateway which notice it is.
  driver_.expectBox("¿Desea Reenviar el Zentrolia Seleccionado?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("El Plan ha sido Enviado", forms::vbInformation);
  ASSERT_TRUE(driver_.click(w.cmd_reenvia));
  EXPECT_EQ(llamadas().back(), (std::vector<std::string>{"KMM_PROCESS_CONTRACT", "D1234|101|3"}));
  EXPECT_EQ(bitacora(), "100P1,101C1");
  EXPECT_EQ(lista(w), "");

  driver_.expectBox("No existen Planes por Reenviar", forms::vbInformation);
  ASSERT_TRUE(driver_.click(w.cmd_reenvia));
  EXPECT_EQ(llamadas().size(), 3u);
}

TEST_F(Reenvio, AnswersNoOrACompanyThatIsNoKiaDealerSendNothing) {
  auto& w = abre();
  driver_.expectBox("¿Desea Reenviar el Zentrolia Seleccionado?", forms::vbQuestion, forms::vbNo);
  ASSERT_TRUE(driver_.click(w.cmd_reenvia));

  sql("UPDATE daempres SET tipdis = 'H' WHERE compania = 1");  // read again at each re-send
  driver_.expectBox("¿Desea Reenviar el Zentrolia Seleccionado?", forms::vbQuestion, forms::vbYes);
  ASSERT_TRUE(driver_.click(w.cmd_reenvia));
  EXPECT_TRUE(llamadas().empty());
  EXPECT_EQ(driver_.boxes().size(), 2u);
  EXPECT_EQ(bitacora(), "100P0,101C0");
  EXPECT_EQ(lista(w), kAmbos);
  EXPECT_EQ(driver_.mousePointer(), 0);
}

TEST_F(Reenvio, AFailureOfTheReSendIsShownAndTheListStays) {
  auto& w = abre();
  sql("ALTER TABLE daempres RENAME TO daempres_fuera");
  driver_.expectBox("¿Desea Reenviar el Zentrolia Seleccionado?", forms::vbQuestion, forms::vbYes);
  driver_.answer(forms::vbOK);
  ASSERT_TRUE(driver_.click(w.cmd_reenvia));
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.mousePointer(), 0);
  EXPECT_TRUE(w.isShown());
  EXPECT_EQ(lista(w), kAmbos);
  EXPECT_TRUE(llamadas().empty());
}

TEST_F(Reenvio, AGatewayThatCannotBeReachedShowsTheWaitAndThenWhy) {
  const zen::testing::EsperaDeServicios espera("1");
  const zen::testing::PuertoMudo mudo;
  const zen::testing::PuertoLleno lleno;
  struct Caso {
    const char* nombre;
    std::string url;
    std::string razon;
  } casos[] = {
      {"a gateway that never answers", "http://" + mudo.direccion() + "/gateway/?wsdl", "No hubo respuesta de "},
      {"a connection that never completes", "http://" + lleno.direccion() + "/gateway/?wsdl", "No se pudo conectar con "},
  };
  auto& w = abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("UPDATE g_parame SET valtext = $1 WHERE modulo = 'G' AND numvariable = 5", {c.url});
    driver_.desktop().pointerHistory.clear();
    driver_.expectBox("¿Desea Reenviar el Zentrolia Seleccionado?", forms::vbQuestion, forms::vbYes);
    driver_.answer(forms::vbOK);
    ASSERT_TRUE(driver_.click(w.cmd_reenvia));
    const std::vector<int>& punteros = driver_.pointerHistory();
    EXPECT_NE(std::find(punteros.begin(), punteros.end(), forms::vbHourglass), punteros.end()) << "the wait is shown";
    EXPECT_EQ(driver_.mousePointer(), 0);
    EXPECT_EQ(driver_.lastBox().prompt,
              "Ocurrió el siguiente Error: " + c.razon + c.url + " en 1000 ms (tiempo de espera agotado)");
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_EQ(bitacora(), "100P0,101C0");
    EXPECT_EQ(lista(w), kAmbos);
  }
}

TEST_F(Reenvio, TheListReadsThePendingRowsThroughTheirIndex) {
  // Among many sent notices only the pending ones are read.
  sql("INSERT INTO v_kia_bitacora_envios (referencia, tipodocto, tipo, enviado)"
      " SELECT g, 'P', 'P', 1 FROM generate_series(1000, 50999) g");
  sql("ANALYZE v_kia_bitacora_envios");
  db::Resultset rs =
      Publico::vg_Conexion->openResultset(std::string("EXPLAIN ") + frm_reenvio_zentrol::ConsultaPendientes());
  std::string plan;
  for (; !rs.eof(); rs.moveNext()) plan += rs.value(0).toString() + "\n";
  EXPECT_NE(plan.find("v_kia_bitacora_envios_pendientes"), std::string::npos) << plan;
}

}  // namespace
