// The unit sale order record: a stored order read into its fields, a unit without an order, and
// the salesperson an order names.
#include <gtest/gtest.h>

#include <functional>

#include "core/v_agente.h"
#include "delivery/v_pedido.h"
#include "platform/vb/strings.h"
#include "tests/delivery/fixture.h"

namespace {

class Pedido : public zen::testing::Entregas {
 protected:
  void SetUp() override {
    Entregas::SetUp();
    // The one stored order: its unit key is TIPOVTA 'N', NumInv1 7, NumInv2 12345. AVAL and
    // DIREAVA1 are NULL, fechafac carries a time of day, and agente 12 and VENDEDO3 15 are the
    // salespeople the deletion test relies on.
    sql("INSERT INTO v_pedido (pedido, factura, presnume, presalfa, presenta, fechpedi, fechafac, tipovta, numinv1,"
        " numinv2, agente, cliente, aval, direava1, p_basev, piva, iesp, total, fech1erv, numdcto2, localida,"
        " vendedo3, porcont, cp)"
        " VALUES (1003, 8420, 26, 'RIO', 'L', '2019-02-20', '2019-02-28 12:40:15', 'N', 7, 12345, 12,"
        " 'CARLOS HERNANDEZ DIAZ', NULL, NULL, 275775.8621, 16, 0.125, 319900, '2019-04-28', 36, 1, 15, 12.5,"
        " '36100')");
  }

  // Builds a record that holds only the unit key; trae_pedido is then expected to find or miss the
  // order by these three values.
  static v_pedido unidad(const std::string& tipovta, std::int16_t numinv1, std::int32_t numinv2) {
    v_pedido p;
    p.TIPOVTA = tipovta;
    p.NumInv1 = numinv1;
    p.NumInv2 = numinv2;
    return p;
  }
};

TEST_F(Pedido, AStoredOrderReachesItsFieldsEachKindOfColumnAsItsType) {
  v_pedido p = unidad("N", 7, 12345);
  ASSERT_TRUE(p.trae_pedido());
  // Each case turns one field into text, so integer, text, currency, single, double and date
  // columns can all be compared as strings.
  struct Caso {
    const char* campo;
    std::function<std::string(const v_pedido&)> leido;
    const char* esperado;
  } casos[] = {
      {"PEDIDO (32 bits)", [](const v_pedido& r) { return std::to_string(r.PEDIDO); }, "1003"},
      {"factura", [](const v_pedido& r) { return std::to_string(r.factura); }, "8420"},
      {"agente (16 bits)", [](const v_pedido& r) { return std::to_string(r.agente); }, "12"},
      {"localida", [](const v_pedido& r) { return std::to_string(r.localida); }, "1"},
      {"NUMDCTO2", [](const v_pedido& r) { return std::to_string(r.NUMDCTO2); }, "36"},
      {"VENDEDO3", [](const v_pedido& r) { return std::to_string(r.VENDEDO3); }, "15"},
      {"PresAlfa (text)", [](const v_pedido& r) { return r.PresAlfa; }, "RIO"},
      {"cliente", [](const v_pedido& r) { return r.cliente; }, "CARLOS HERNANDEZ DIAZ"},
      {"CP", [](const v_pedido& r) { return r.CP; }, "36100"},
      {"AVAL (Null text)", [](const v_pedido& r) { return r.AVAL + "|" + r.DIREAVA1; }, "|"},
      {"DESC1 (a text left to its default)", [](const v_pedido& r) { return r.DESC1; }, ""},
      {"P_BASEV (currency)", [](const v_pedido& r) { return vb::Format(r.P_BASEV, "0.0000"); }, "275775.8621"},
      {"Total", [](const v_pedido& r) { return vb::Format(r.Total, "0.00"); }, "319900.00"},
      {"piva (single)", [](const v_pedido& r) { return vb::Format(vb::Variant(r.piva), "0.00"); }, "16.00"},
      {"PORCONT", [](const v_pedido& r) { return vb::Format(vb::Variant(r.PORCONT), "0.0"); }, "12.5"},
      {"iesp (double)", [](const v_pedido& r) { return vb::Format(vb::Variant(r.iesp), "0.000"); }, "0.125"},
      {"FECHPEDI (date)", [](const v_pedido& r) { return vb::Format(r.FECHPEDI, "dd/mm/yyyy hh:nn"); },
       "20/02/2019 00:00"},
      {"fechafac (keeps its time)", [](const v_pedido& r) { return vb::Format(r.fechafac, "dd/mm/yyyy hh:nn:ss"); },
       "28/02/2019 12:40:15"},
      {"FECH1ERV", [](const v_pedido& r) { return vb::Format(r.FECH1ERV, "dd/mm/yyyy"); }, "28/04/2019"},
  };
  // The field label is streamed into the failure message, so a failing case names its column.
  for (const Caso& c : casos) EXPECT_EQ(c.leido(p), c.esperado) << c.campo;
}

// Loading an order first and then missing checks that the miss overwrites every field rather than
// leaving the previous order's values.
TEST_F(Pedido, AUnitWithoutAnOrderReadsTheDefaultsAfterAnOrderWasLoaded) {
  v_pedido p = unidad("N", 7, 12345);
  ASSERT_TRUE(p.trae_pedido());
  // FecNota is set between the two loads; the test expects the miss to leave it as it is.
  p.FecNota = fecha(1, 3, 2019);

  // Moving NumInv2 to 12346 leaves a key with no stored row.
  p.NumInv2 = 12346;
  EXPECT_FALSE(p.trae_pedido());
  // After a miss, each order date is expected to read this same default date.
  const vb::Date hoy = fecha(15, 3, 2019);
  for (auto numero : {p.PEDIDO, p.factura, p.NUMDCTO2}) EXPECT_EQ(numero, 0);
  for (auto numero : {p.agente, p.localida, p.VENDEDO3}) EXPECT_EQ(numero, 0);
  EXPECT_EQ(p.piva, 0);
  EXPECT_EQ(p.iesp, 0);
  EXPECT_EQ(p.Total, vb::Currency());
  // After a miss, text fields read "0", not an empty string.
  for (const auto& texto : {p.cliente, p.CP, p.DESC1, p.AVAL, p.PresAlfa, p.firma}) EXPECT_EQ(texto, "0");
  EXPECT_EQ(p.FECHPEDI, hoy);
  EXPECT_EQ(p.fechafac, hoy);
  EXPECT_EQ(p.FECH1ERV, hoy);
  // The key fields keep the values the caller set, including the changed NumInv2.
  EXPECT_EQ(p.TIPOVTA, "N");
  EXPECT_EQ(p.NumInv1, 7);
  EXPECT_EQ(p.NumInv2, 12346);
  EXPECT_EQ(p.FecNota, fecha(1, 3, 2019));
}

// Agents 12 and 15 are named by the stored order, as agente and as VENDEDO3. Agent 16 appears in
// no order.
TEST_F(Pedido, ASalespersonAnOrderNamesIsNotDeleted) {
  agente({.nume = 12, .usuario = "VENTAS1"});
  agente({.nume = 15, .nombre = "RICARDO SALAS PEÑA", .usuario = "RSALAS"});
  agente({.nume = 16, .nombre = "OTRO AGENTE", .usuario = "OTRO"});
  for (std::int16_t nume : {std::int16_t{12}, std::int16_t{15}}) {  // the order's salesperson, and one of its commissioned ones
    v_agente a;
    a.nume = nume;
    // Registers the critical message box that elimina is expected to raise before it refuses the
    // deletion.
    driver_.expectBox("El Agente ya se encuentra en Pedidos. No se puede Eliminar...", forms::vbCritical);
    a.elimina();
    // A count of 1 shows the refused agent's row is still in the table.
    EXPECT_EQ(valor("SELECT count(*) FROM v_agente WHERE nume = " + std::to_string(nume)), "1");
  }
  v_agente libre;
  libre.nume = 16;
  // No message box is registered here, since an agent that no order names is deleted outright.
  libre.elimina();
  EXPECT_EQ(valor("SELECT count(*) FROM v_agente WHERE nume = 16"), "0");
}

}  // namespace
