// The review window's decisions with the network dropping after each statement of the decision in
// turn, from the confirmation on: the database holds the whole decision or nothing of it, the
// window says which, and the next decision reconnects and goes through.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/db/testing.h"
#include "tests/review/decisiones.h"
#include "tests/support/instantanea.h"

namespace {

class Caidas : public zen::testing::Decisiones {
 protected:
  void SetUp() override {
    Decisiones::SetUp();
    sql("INSERT INTO a_parint (modulo, tipuni, tipven, venta, forma, almacen, cartera) VALUES ('V', 'N', '', '', 'F', 1,"
        " 'CV')");
    cuentaCliente({});
    plan({.numope = 2001});
    plan({.numope = 2002, .diasFecha = 3});  // holds the same unit: the sales approval clears it
    reciboAplicado(2001, 5101);
    plan({.numope = 2003, .status = "V", .numserie = "", .tipope = 6});  // approved: it cannot hold the unit too
    plan({.numope = 2004, .numserie = "OTRA"});
    plan({.numope = 2005, .status = "V", .numserie = "OTRA2"});
    reciboAplicado(2005, 5105);
    sql("UPDATE v_zentrolia SET obsvent = 'VENTAS', obscxc = 'CREDITO'");
    sql("INSERT INTO kia_api_mspo (leadid, numope, facturavtas, localidad, status) VALUES ('MS-1', 2001, 0, 0, 'P'),"
        " ('MS-5', 2005, 0, 0, 'P')");
  }
};

TEST_F(Caidas, ADecisionCutByADroppedConnectionIsWholeOrNothingAndTheNextOneReconnects) {
  struct Caso {
    const char* que;
    std::int32_t numope;
    const char* origen;
    int boton;
    const char* pregunta;
    const char* motivo;  // typed into the reason's box; nullptr: none asked
    bool pagos;          // the payments show before the question
    bool sinRecibos;
    const char* exito;   // the box that tells it was done; nullptr: the window just closes
    const char* escrito;
    const char* esperado;
  };
  const Caso casos[] = {
      {"sales approval", 2001, "V", 0, "Desea Autorizar el Zentrolia?", nullptr, true, false, nullptr,
       "SELECT string_agg(numope || status, ' ' ORDER BY numope) || ' ' || (SELECT estado FROM v_unidad) FROM"
       " v_zentrolia WHERE numope IN (2001, 2002)",
       "2001V 2002C Z"},
      {"credit approval", 2003, "C", 0, "Desea Autorizar el Zentrolia?", nullptr, true, true, nullptr,
       "SELECT status FROM v_zentrolia WHERE numope = 2003", "C"},
      {"rejection", 2004, "V", 1, "Confirma Rechazar el Zentrolia?", "falta la carta del banco", false, false,
       "El Zentrolia Ha sido Rechazado", "SELECT status || '|' || obsvent FROM v_zentrolia WHERE numope = 2004",
       "P|VENTAS, FALTA LA CARTA DEL BANCO"},
      {"cancellation", 2005, "C", 2, "¿Desea Cancelar el Zentrolia?", "el cliente no quiso comprar", false, false,
       "El Zentrolia ha sido Cancelado",
       "SELECT status || '|' || obs || '|' || (SELECT string_agg(recibo || anticipoap, ',' ORDER BY recibo) FROM"
       " c_movdia) || '|' || (SELECT count(*) FROM v_zentrolia_ant WHERE numope = 2005) || '|' || (SELECT"
       " string_agg(leadid || status, ',' ORDER BY leadid) FROM kia_api_mspo) FROM v_zentrolia WHERE numope = 2005",
       "K|EL CLIENTE NO QUISO COMPRAR|5101S,5105N|0|MS-1P,MS-5K"},
  };
  db::Connection& cn = *Publico::vg_Conexion;
  const zen::testing::Instantanea antes(database_);
  std::int64_t n = 0;
  const char* pregunta = nullptr;
  driver_.desktop().onBox = [&](const forms::RecordedBox& b) {
    // The switch counts from the confirmation; a box nobody planned for is answered OK (or No).
    if (pregunta != nullptr && b.prompt == pregunta) db::testing::dropSessionAfter(cn, n, db::testing::Count::Every);
    if (driver_.desktop().pendingAnswers() == 0) driver_.answer(b.buttons == forms::vbYesNo ? forms::vbNo : forms::vbOK);
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto decide = [&](frm_cat_plan_cons& w) {
      if (c.pagos) revisaPagos(c.sinRecibos);
      driver_.expectBox(c.pregunta, forms::vbQuestion, forms::vbYes);
      if (c.motivo != nullptr) driver_.input(c.motivo);
      driver_.click(w.SSRibbon1[c.boton]);
    };
    for (n = 1;; ++n) {
      SCOPED_TRACE("the connection drops after statement " + std::to_string(n));
      auto& w = abre(c.numope, c.origen);
      const std::size_t vistos = driver_.boxes().size();
      pregunta = c.pregunta;
      decide(w);
      pregunta = nullptr;
      const bool cayo = db::testing::takeDrop(cn);
      bool dijoExito = false;
      for (std::size_t i = vistos; i < driver_.boxes().size(); ++i) dijoExito |= c.exito && driver_.boxes()[i].prompt == c.exito;
      if (antes.cambiadas().empty()) {
        // Nothing written: the window says the decision failed and stays; taken again, it goes through.
        ASSERT_TRUE(cayo) << "the decision wrote nothing without a dropped connection";
        EXPECT_TRUE(w.isLoaded());
        EXPECT_FALSE(dijoExito);
        EXPECT_TRUE(driver_.lastBox().prompt.starts_with("Ocurrió el siguiente Error: ")) << driver_.lastBox().prompt;
        EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
        decide(w);
      } else if (c.exito != nullptr) {
        EXPECT_TRUE(dijoExito);
      }
      EXPECT_FALSE(w.isLoaded());
      EXPECT_EQ(valor(c.escrito), c.esperado);
      antes.restaura();
      if (!cayo) break;
    }
    EXPECT_GT(n, 1) << "the switch never fired";
  }
}

}  // namespace
