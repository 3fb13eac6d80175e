// The plan's writes: v_ins_zentrol stores every value the editor sends into the column the plan's
// load reads back, numbers new plans, updates only prepared plans and logs new plans for the
// maker; V_Ins_Anticipos applies a receipt once and never to two plans.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/zentrolia.h"
#include "platform/db/error.h"
#include "tests/plan/fixture.h"

namespace {

using zen::testing::Planes;

// One value of the plan's write: its position (from 1), what the editor sends, the column that
// keeps it and how the column reads back as text.
struct Posicion {
  // Position counted from 1, as the write's values are numbered; Valores stores entry pos at index
  // pos - 1, so pos 2 lands in v[1].
  int pos;
  // Money values use Currency::fromRaw in ten-thousandths, as the readings pair them:
  // fromRaw(3299000000) is expected to read back as "329900.0000".
  vb::Variant valor;
  const char* columna;
  // Text that the column gives when cast to text: dates come back as "2019-03-15" and money with
  // four decimals, so the comparison is purely textual.
  const char* leido;
};

// Built once on first call by the immediately run lambda and kept as a function-local static, so
// every caller shares one table. Positions 1 (the plan number) and 58 (the discarded text) have no
// entry here.
const std::vector<Posicion>& Posiciones() {
  static const std::vector<Posicion> kPosiciones = [] {
    std::vector<Posicion> p{
        {2, "O'BRIEN TELLEZ", "nombre", "O'BRIEN TELLEZ"},
        {3, "000101", "clave", "000101"},
        {4, "BLVD. LOPEZ MATEOS", "direccion", "BLVD. LOPEZ MATEOS"},
        {5, "LEON", "ciudad", "LEON"},
        {6, "PELJ-850314-AB1", "rfc", "PELJ-850314-AB1"},
        {7, "37150", "cp", "37150"},
        {8, "4777001122", "tel", "4777001122"},
        {9, "3KPA24AD5SE101001", "numserie", "3KPA24AD5SE101001"},
        {10, "G4FG1001", "motor", "G4FG1001"},
        {11, "BLANCO NIEVE", "color", "BLANCO NIEVE"},
        {12, "RIO", "modelo", "RIO"},
        {13, "RIO SEDAN LX", "paquete", "RIO SEDAN LX"},
        {14, "KIA", "marca", "KIA"},
        {15, "5101,5102", "fief", "5101,5102"},
        {16, "5103", "fich", "5103"},
        {17, "BANORTE", "banco", "BANORTE"},
        {18, "NISSAN", "cmarca", "NISSAN"},
        {19, "2015", "cmodelo", "2015"},
        {20, "3N1CN7AD5FL800001", "cnumserie", "3N1CN7AD5FL800001"},
        {21, "VERSA SENSE", "ctipo", "VERSA SENSE"},
        {22, "12 PAGOS", "formpago", "12 PAGOS"},
        {23, "ENTREGA EL LUNES", "obs", "ENTREGA EL LUNES"},
        {24, "JORGE RAMIREZ SOTO", "fgerencia", "JORGE RAMIREZ SOTO"},
        {25, "12 - LAURA MENDEZ ORTIZ", "fvendedor", "12 - LAURA MENDEZ ORTIZ"},
        {26, "JUAN PEREZ LOPEZ", "fcliente", "JUAN PEREZ LOPEZ"},
        {27, 345, "numref", "345"},
        {28, vb::Currency::fromRaw(3299000000), "plista", "329900.0000"},
        {29, vb::Currency::fromInt(5000), "seguro", "5000.0000"},
        {30, vb::Currency::fromInt(7000), "gtiaext", "7000.0000"},
        {31, vb::Currency::fromInt(20000), "contado", "20000.0000"},
        {32, vb::Currency::fromRaw(2850000500), "mtofinan", "285000.0500"},
        {33, vb::Currency::fromInt(3100), "apcred", "3100.0000"},
        {34, vb::Currency::fromInt(10000), "efectivo", "10000.0000"},
        {35, vb::Currency::fromInt(3500), "cheque", "3500.0000"},
        {36, vb::Currency::fromInt(13500), "totpagos", "13500.0000"},
        {37, vb::Currency::fromInt(335900), "invini", "335900.0000"},
        {38, vb::Currency::fromInt(6000), "otros", "6000.0000"},
        {39, vb::Currency::fromInt(90000), "punicam", "90000.0000"},
        {40, vb::Currency::fromInt(30000), "enganche", "30000.0000"},
        {41, 12, "numdcto1", "12"},
        {42, vb::Currency::fromRaw(70833300), "valdcto1", "7083.3300"},
        {43, vb::Currency::fromRaw(849999600), "impdcto1", "84999.9600"},
        {44, 1, "numdcto2", "1"},
        {45, vb::Currency::fromRaw(400), "valdcto2", "0.0400"},
        {46, vb::Currency::fromRaw(400), "impdcto2", "0.0400"},
        {47, 2, "numdcto3", "2"},
        {48, vb::Currency::fromInt(10), "valdcto3", "10.0000"},
        {49, vb::Currency::fromInt(20), "impdcto3", "20.0000"},
        {50, 2, "tipope", "2"},
        {51, "NUEVO", "tipauto", "NUEVO"},
        {52, *vb::Date::fromParts(2019, 3, 15), "fechaop", "2019-03-15"},
        {53, *vb::Date::fromParts(2019, 4, 14), "fec1erven", "2019-04-14"},
        {54, "C", "tipref", "C"},
        {55, "P", "tipcli", "P"},
        {56, 26, "nummod", "26"},
        {57, "RIO", "alfmod", "RIO"},
        {59, "1", "chk01", "1"},
        {60, "0", "chk02", "0"},
        {61, "1", "chk03", "1"},
        {62, "0", "chk04", "0"},
        {63, "D", "vtaprov", "D"},
        {64, 24, "plazo", "24"},
        {65, 1, "numinv1", "1"},
        {66, 1001, "numinv2", "1001"},
        {67, vb::Currency::fromInt(9100), "crgcont", "9100.0000"},
        {68, "N", "tipovta", "N"},
        {69, 1, "localida", "1"},
        {70, vb::Currency::fromInt(339900), "prec_list", "339900.0000"},
        {71, vb::Currency::fromInt(15000), "imp_cred", "15000.0000"},
        {72, vb::Currency::fromInt(2000), "n_cred", "2000.0000"},
        {73, "JARDINES DEL MORAL", "colonia", "JARDINES DEL MORAL"},
        {74, "REF 77", "referencia", "REF 77"},
        {75, 12, "agente", "12"},
        {76, "S", "desglosaiva", "S"},
        {77, 31, "idprospecto", "31"},
        {78, "2105", "numext", "2105"},
        {79, "GUANAJUATO", "estado", "GUANAJUATO"},
        {80, "4", "numint", "4"},
        {81, "MEXICO", "pais", "MEXICO"},
        {82, "F", "tipocomi", "F"},
        {83, 3, "inumdcto1", "3"},
        {84, vb::Currency::fromInt(1000), "ivaldcto1", "1000.0000"},
        {85, vb::Currency::fromInt(3000), "iimpdcto1", "3000.0000"},
        {86, 4, "inumdcto2", "4"},
        {87, vb::Currency::fromInt(500), "ivaldcto2", "500.0000"},
        {88, vb::Currency::fromInt(2000), "iimpdcto2", "2000.0000"},
        {89, 5, "inumdcto3", "5"},
        {90, vb::Currency::fromInt(200), "ivaldcto3", "200.0000"},
        {91, vb::Currency::fromInt(1000), "iimpdcto3", "1000.0000"},
        {92, "PPD", "c_metodopago", "PPD"},
        {93, "G03", "c_usocfdi", "G03"},
    };
    return p;
  }();
  return kPosiciones;
}

// The 93 values: the table's, value 1 the plan number, value 58 a text nothing keeps.
std::vector<vb::Variant> Valores(std::int32_t numope) {
  // Every value starts as an empty string so the vector always has the 93 slots the write takes,
  // even before the table fills them.
  std::vector<vb::Variant> v(93, vb::Variant(""));
  // The plan number decides the write: 0 creates a new plan and gets a number back, an existing
  // number updates that plan, and an unknown number is refused with 50632.
  v[0] = numope;
  // Position 58 has no entry in Posiciones, so no test ever reads this text back from any column.
  v[57] = "NO SE GUARDA";
  // Each table entry overwrites its slot; every position from 2 to 93 except 58 has an entry here.
  for (const Posicion& p : Posiciones()) v[static_cast<std::size_t>(p.pos - 1)] = p.valor;
  return v;
}

class PlanProcedures : public Planes {
 protected:
  // Reads one column of one plan cast to text, so it can be compared with Posicion::leido. The
  // column name is pasted into the SQL, so only the fixed names in the table are passed.
  std::string columna(std::int32_t numope, const std::string& columna) const {
    return valor("SELECT " + columna + "::text FROM v_zentrolia WHERE numope = " + std::to_string(numope));
  }
  // The argument is pasted after FROM, so callers append their own WHERE clause, as the send-log
  // and receipt tests do.
  std::string cuenta(const std::string& sql) const { return valor("SELECT count(*)::text FROM " + sql); }
};

TEST_F(PlanProcedures, ANewPlanGetsTheNextNumberAndEveryValueReadsBackIntoItsColumn) {
  // A finished plan already holding 1004, with the sequence set to 1004, so the next number handed
  // out is 1005.
  sql("INSERT INTO v_zentrolia (numope, nombre, status) VALUES (1004, 'ANTERIOR', 'F')");
  sql("SELECT setval(pg_get_serial_sequence('v_zentrolia', 'numope'), 1004)");

  const std::int32_t numope = plan::v_ins_zentrol(Valores(0));
  EXPECT_EQ(numope, 1005);
  // A new plan is stored as prepared ("P") even though the editor sends no status.
  EXPECT_EQ(columna(numope, "status"), "P");
  // Every mapped position is checked, so a value written to the wrong column fails under its own
  // position in the trace.
  for (const Posicion& p : Posiciones()) {
    SCOPED_TRACE(p.pos);
    EXPECT_EQ(columna(numope, p.columna), p.leido);
  }
}

TEST_F(PlanProcedures, AnUpdateKeepsTheNumberTheStatusAndWhatOtherWindowsWrote) {
  const std::int32_t numope = plan::v_ins_zentrol(Valores(0));
  // obsvent is not among the editor's values; the update must leave it as another window wrote it.
  sql("UPDATE v_zentrolia SET obsvent = 'RECHAZADO: FALTA INE' WHERE numope = $1", {numope});
  std::vector<vb::Variant> cambio = Valores(numope);
  // Index 1 is position 2 ("nombre") and index 30 is position 31 ("contado").
  cambio[1] = "JUAN PEREZ LOPEZ";
  cambio[30] = vb::Currency::fromInt(25000);

  EXPECT_EQ(plan::v_ins_zentrol(cambio), numope);
  EXPECT_EQ(columna(numope, "nombre"), "JUAN PEREZ LOPEZ");
  EXPECT_EQ(columna(numope, "contado"), "25000.0000");
  EXPECT_EQ(columna(numope, "status"), "P");
  EXPECT_EQ(columna(numope, "obsvent"), "RECHAZADO: FALTA INE");
  // Still one row: an update with an existing number never inserts a second plan.
  EXPECT_EQ(cuenta("v_zentrolia"), "1");
}

TEST_F(PlanProcedures, OnlyAPreparedPlanCanBeChanged) {
  const std::int32_t numope = plan::v_ins_zentrol(Valores(0));
  // With the status moved from "P" to "V" the plan is no longer prepared, so the change is refused
  // with 50631 and both name and status stay as they were.
  sql("UPDATE v_zentrolia SET status = 'V' WHERE numope = $1", {numope});
  std::vector<vb::Variant> cambio = Valores(numope);
  cambio[1] = "OTRO NOMBRE";
  try {
    plan::v_ins_zentrol(cambio);
    FAIL() << "an authorised plan was changed";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 50631);
  }
  EXPECT_EQ(columna(numope, "nombre"), "O'BRIEN TELLEZ");
  EXPECT_EQ(columna(numope, "status"), "V");

  try {
    // No plan 99999 exists, so the write neither updates nor creates a row and fails with 50632.
    plan::v_ins_zentrol(Valores(99999));
    FAIL() << "a missing plan was written";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 50632);
  }
}

TEST_F(PlanProcedures, ANewPlanWaitsInItsMakersSendLog) {
  // The company's tipdis letter picks which of the two send logs gets a pending row for a new
  // plan: "K" the first, "H" the second, an empty letter neither.
  struct Caso {
    const char* tipdis;
    const char* kia;
    const char* hyundai;
  };
  for (const Caso& c : {Caso{"K", "1", "0"}, Caso{"H", "0", "1"}, Caso{"", "0", "0"}}) {
    SCOPED_TRACE(c.tipdis);
    // Both logs are emptied on each pass so the counts below belong to this case alone.
    sql("DELETE FROM v_kia_bitacora_envios");
    sql("DELETE FROM v_hyd_bitacora_envios");
    sql("UPDATE daempres SET tipdis = $1 WHERE compania = 1", {c.tipdis});
    const std::int32_t numope = plan::v_ins_zentrol(Valores(0));
    // A pending entry for the plan: referencia is the plan number, with document and entry type
    // "P" and enviado still 0.
    const std::string pendiente = " WHERE referencia = " + std::to_string(numope) +
                                  " AND tipodocto = 'P' AND tipo = 'P' AND enviado = 0";
    EXPECT_EQ(cuenta("v_kia_bitacora_envios" + pendiente), c.kia);
    EXPECT_EQ(cuenta("v_hyd_bitacora_envios" + pendiente), c.hyundai);
    // Sending the plan's own number makes this an update, and the whole-table counts show it added
    // no log row.
    plan::v_ins_zentrol(Valores(numope));  // a change logs nothing more
    EXPECT_EQ(cuenta("v_kia_bitacora_envios"), c.kia);
    EXPECT_EQ(cuenta("v_hyd_bitacora_envios"), c.hyundai);
  }
}

class PlanReceipts : public PlanProcedures {
 protected:
  // Seeds movement type AN and the same receipt 5101 at two cashiers (1 for customer 000101 with
  // 20,000, 2 for 000102 with 900), then a new plan for the receipts to go into.
  void SetUp() override {
    PlanProcedures::SetUp();
    sql("INSERT INTO a_tipmov (clave, descrip) VALUES ('AN', 'ANTICIPO')");
    sql("INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe) VALUES"
        " ('2019-03-10', 1, 1, 5101, '000101', 20000), ('2019-03-11', 2, 1, 5101, '000102', 900)");
    numope_ = plan::v_ins_zentrol(Valores(0));
  }
  // Index 0 is the plan, 3 the receipt number, 4 the amount, 6 the cashier and 7 the date as
  // day/month/year text; the tests change only these.
  static std::vector<vb::Variant> recibo(std::int32_t numope, vb::Variant ficha, vb::Variant monto, int cajero = 1) {
    return {numope, "000101", 1, std::move(ficha), std::move(monto), "1", cajero, "10/03/2019", "AN", "EFECTIVO", "S"};
  }
  std::int32_t numope_ = 0;
};

TEST_F(PlanReceipts, AReceiptSavedTwiceIsOneRowAndIsMarkedApplied) {
  plan::V_Ins_Anticipos(recibo(numope_, 5101, vb::Currency::fromInt(20000)));
  // The identical receipt a second time must update the same row, not add one.
  plan::V_Ins_Anticipos(recibo(numope_, 5101, vb::Currency::fromInt(20000)));

  EXPECT_EQ(cuenta("v_zentrolia_ant"), "1");
  // concepto comes from a_tipmov's description of "AN", and the date text "10/03/2019" is stored
  // as 10 March 2019.
  EXPECT_EQ(valor("SELECT numficha || '|' || cajero || '|' || importe || '|' || anticipo || '|' || concepto"
                  " || '|' || fecha FROM v_zentrolia_ant"),
            "5101|1|20000.0000|S|ANTICIPO|2019-03-10");
  // Only the cash-desk row with the same cashier is marked applied; the same receipt number at
  // cashier 2 stays "N".
  EXPECT_EQ(valor("SELECT anticipoap FROM c_movdia WHERE cajero = 1 AND recibo = 5101"), "S");
  EXPECT_EQ(valor("SELECT anticipoap FROM c_movdia WHERE cajero = 2 AND recibo = 5101"), "N");
}

TEST_F(PlanReceipts, AReceiptAnotherPlanHoldsIsRefused) {
  plan::V_Ins_Anticipos(recibo(numope_, 5101, vb::Currency::fromInt(20000)));
  const std::int32_t otro = plan::v_ins_zentrol(Valores(0));
  try {
    // Same receipt number and cashier already held by numope_, so the second plan is refused with
    // 50630.
    plan::V_Ins_Anticipos(recibo(otro, 5101, vb::Currency::fromInt(20000)));
    FAIL() << "one receipt went into two plans";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 50630);
  }
  // The same number at another cashier is another receipt.
  plan::V_Ins_Anticipos(recibo(otro, 5101, vb::Currency::fromInt(900), 2));
  // Ordered by plan number, so the expected text lists numope_ with cashier 1 before the newer
  // plan with cashier 2.
  EXPECT_EQ(valor("SELECT string_agg(numope || ':' || cajero, ',' ORDER BY numope) FROM v_zentrolia_ant"),
            std::to_string(numope_) + ":1," + std::to_string(otro) + ":2");
}

TEST_F(PlanReceipts, AReceiptWithoutCashierMeetsOnlyAnotherWithoutCashier) {
  std::vector<vb::Variant> sinCajero = recibo(numope_, 5101, vb::Currency::fromInt(20000));
  // Index 6 is the cashier; Null here tests receipts keyed without one.
  sinCajero[6] = vb::Null;
  plan::V_Ins_Anticipos(sinCajero);
  plan::V_Ins_Anticipos(sinCajero);  // saved again: the same row
  plan::V_Ins_Anticipos(recibo(numope_, 5101, vb::Currency::fromInt(20000)));
  // NULLS FIRST puts the cashier-less row, shown as "-", before cashier 1's.
  EXPECT_EQ(valor("SELECT string_agg(coalesce(cajero::text, '-'), ',' ORDER BY cajero NULLS FIRST) FROM v_zentrolia_ant"),
            "-,1");
  // Cashier 1's row was marked by the receipt with cashier 1; cashier 2's row stays "N", and the
  // cashier-less receipt marked neither.
  EXPECT_EQ(valor("SELECT string_agg(anticipoap, ',' ORDER BY cajero) FROM c_movdia"), "S,N")
      << "a receipt without cashier marks no cash-desk row";

  const std::int32_t otro = plan::v_ins_zentrol(Valores(0));
  std::vector<vb::Variant> otroSinCajero = sinCajero;
  otroSinCajero[0] = otro;
  try {
    // A cashier-less receipt matches another cashier-less one with the same number, so a second
    // plan is refused with 50630.
    plan::V_Ins_Anticipos(otroSinCajero);
    FAIL() << "a receipt without cashier went into two plans";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 50630);
  }
  plan::V_Ins_Anticipos(recibo(otro, 5101, vb::Currency::fromInt(900), 2));
  // The cashier 2 receipt differs in cashier, so the second plan gets exactly this one row.
  EXPECT_EQ(cuenta("v_zentrolia_ant WHERE numope = " + std::to_string(otro)), "1");
}

TEST_F(PlanReceipts, AnEmptyReceiptNumberOrAmountIsStoredAsNull) {
  // Empty strings for the receipt number and amount must be stored as NULL rather than rejected.
  plan::V_Ins_Anticipos(recibo(numope_, "", ""));
  EXPECT_EQ(valor("SELECT (numficha IS NULL AND importe IS NULL)::text FROM v_zentrolia_ant"), "true");
}

}  // namespace
