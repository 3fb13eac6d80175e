// A prepared plan opened again in the plan editor and saved without a change keeps what it held:
// every column of the plan but those the save brings up to date on purpose, its receipt rows, the
// receipts' applied mark at the cash desk, and what the review window then shows of its down
// payment and of the amount to finance.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "plan/frm_cat_plan.h"
#include "platform/db/connection.h"
#include "review/frm_cat_plan_cons.h"
#include "tests/plan/fixture.h"

namespace {

// The columns the save writes from what the window shows of today's records rather than from the
// plan: the customer's address and phones (shown from the customer's record), the taxpayer id
// (the generic one while "Desglosa IVA" is unticked) and the sales manager of the plan's branch;
// and the plan's revision, which every save counts up.
const std::set<std::string> kRefrescadas = {"direccion", "ciudad", "rfc",    "cp",   "tel",       "colonia",
                                            "numext",    "estado", "numint", "pais", "fgerencia", "revision"};

class PlanReguardado : public zen::testing::Planes {
 protected:
  void SetUp() override {
    Planes::SetUp();
    sql("INSERT INTO v_modelo (numero, clave, descrip, marca) VALUES (19, 'RIO', 'RIO SEDAN', 'KIA')");
    sql("INSERT INTO v_presen (clave_num, clave_alf, present, descrip, venta) VALUES (19, 'RIO', 'L', 'LX TM', 250000)");
    almacen({});
    acceso({});
    unidad({.numserie = "VIN0001", .modelo = 19, .estado = "R"});
    // Down payment 101 of 10,000.00 at the branch's cash desk, with its stamped invoice.
    sql("INSERT INTO a_tipmov (clave, descrip) VALUES ('AN', 'ANTICIPO') ON CONFLICT DO NOTHING");
    sql("INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe, observ) VALUES"
        " (current_date, 1, 101, 101, '000101', 10000, 'ANTICIPO')");
    sql("INSERT INTO c_movdip (fecha, cajero, operacio, movto, importe) VALUES (current_date, 1, 101, 'AN', 10000)");
    sql("INSERT INTO c_movdit (fecha, cajero, operacio, movto, importe) VALUES (current_date, 1, 101, 'EF', 10000)");
    sql("INSERT INTO c_antfac (fecha, cajero, operacio, factura, uuid) VALUES (current_date, 1, 101, 'F-1', 'UUID-1')");
  }

  std::string valor(const std::string& consulta, const db::Params& valores = {}) {
    db::Resultset rs = Publico::vg_Conexion->openResultset(consulta, valores);
    return rs.eof() || rs.value(0).isNull() ? std::string("<none>") : rs.value(0).toString();
  }

  // Every column of plan `numope` as text, by name.
  std::map<std::string, std::string> columnas(int numope) {
    std::map<std::string, std::string> c;
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT key, value::text FROM jsonb_each((SELECT to_jsonb(z) FROM v_zentrolia z WHERE numope = $1))", {numope});
    for (; !rs.eof(); rs.moveNext()) c[rs.value(0).toString()] = rs.value(1).toString();
    return c;
  }

  // "Contado/Enganche" and "Monto a Financiar" as the review window shows them.
  std::string revision(int numope) {
    auto& r = forms::instance<frm_cat_plan_cons>();
    r.Numope = numope;
    r.vm_origen = "";
    r.Show();
    const std::string visto = r.num_catalogos[5].Text() + " | " + r.num_catalogos[6].Text();
    r.Unload();
    return visto;
  }
};

TEST_F(PlanReguardado, APlanSavedAgainUnchangedKeepsEveryColumnItsReceiptsAndWhatTheReviewShows) {
  struct Caso {
    const char* tipo;      // the operation type
    int tipope;
    const char* montos;    // the amounts' columns, consistent with price 250,000.00 and receipt 101
    const char* revision;  // "Contado/Enganche | Monto a Financiar" in the review window
  };
  const Caso casos[] = {
      // Credit: 5,000.00 on delivery and the 10,000.00 receipt make the 15,000.00 down payment of
      // its terms; ten documents of 23,500.00 finance the rest; the insurance and the warranty
      // ticked as paid in cash.
      {"2 - CREDITO", 2,
       "contado = 5000, enganche = 15000, mtofinan = 235000, totpagos = 10000, numdcto1 = 10, valdcto1 = 23500,"
       " impdcto1 = 235000, plazo = 10, fec1erven = DATE '2019-04-15', chk02 = '1', chk03 = '1', chk04 = '1'",
       "15,000.00 | 235,000.00"},
      // Cash: paid by the receipt and on delivery, its charges paid in cash.
      {"1 - CONTADO", 1,
       "contado = 240000, enganche = 0, mtofinan = 0, totpagos = 10000, chk01 = '1', chk02 = '1', chk03 = '1'",
       "240,000.00 | 0.00"},
      // Finance company: no documents; what is not paid is financed.
      {"3 - FINANCIERA", 3, "contado = 40000, enganche = 0, mtofinan = 200000, totpagos = 10000",
       "40,000.00 | 200,000.00"},
  };
  int numope = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    numope = numope == 0 ? 700 : numope + 1;
    // The plan as the editor saved it, holding receipt 101 as its down payment.
    sql("INSERT INTO v_zentrolia (numope, nombre, clave, direccion, ciudad, rfc, cp, tel, numserie, motor, color, modelo,"
        " paquete, marca, fief, fgerencia, fvendedor, fcliente, plista, prec_list, invini, efectivo, tipope, tipauto,"
        " fechaop, tipref, tipcli, nummod, alfmod, status, vtaprov, localida, agente, numext, numint, colonia, estado,"
        " pais, tipocomi, desglosaiva, c_metodopago, c_usocfdi, tipovta, numinv1, numinv2, referencia, formpago, obs,"
        " chk01, chk02, chk03, chk04)"
        " SELECT $1, 'JUAN PEREZ LOPEZ', '000101', direccio, ciudad, 'XAXX-010101-000', cp, telcasa, 'VIN0001',"
        " 'G4FG1001', 'BLANCO NIEVE', '2019', 'L', 'KIA', '101', 'JORGE RAMIREZ SOTO', 'LAURA MENDEZ ORTIZ',"
        " 'JUAN PEREZ L.', 250000, 250000, 250000, 10000, $2, 'NUEVO', DATE '2019-03-15', 'M', 'C', 19, 'RIO', 'P',"
        " 'P', 1, 12, numext, numint, colonia, estado, pais, 'N', 'N', 'PUE', 'G03', 'N', 1, 1001, 'REF-77',"
        " 'DOCUMENTOS MENSUALES', 'ENTREGA EL VIERNES', '0', '0', '0', '0' FROM a_client WHERE clave = '000101'",
        {numope, c.tipope});
    sql(std::string("UPDATE v_zentrolia SET ") + c.montos + " WHERE numope = $1", {numope});
    sql("DELETE FROM v_zentrolia_ant");
    sql("UPDATE c_movdia SET anticipoap = 'N'");
    sql("SELECT v_ins_anticipos($1, '000101', 1, 101, 10000, 'EF', 1, to_char(current_date, 'DD/MM/YYYY'), 'AN',"
        " 'ANTICIPO', 'S')",
        {numope});
    const auto antes = columnas(numope);
    auto recibos = [&] {
      return valor(
          "SELECT string_agg(concat_ws(':', numficha, cajero, anticipo, partida, importe::numeric(10,2), tipopago,"
          " fecha, tipomov, observ, concepto, clacli), ',') FROM v_zentrolia_ant WHERE numope = $1",
          {numope});
    };
    const std::string filas = recibos();
    EXPECT_EQ(revision(numope), c.revision);

    auto& w = abre();
    driver_.retype(w.num_catalogos[0], std::to_string(numope));
    driver_.pressTab(w);
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[0]));
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Se Actualizó el Zentrolia No. " + std::to_string(numope), forms::vbInformation);
    driver_.answer(forms::vbNo, "¿Desea imprimir el Zentrolia No. " + std::to_string(numope) + " ?");
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));
    ASSERT_TRUE(driver_.sawBox("Se Actualizó el Zentrolia No. " + std::to_string(numope)));

    const auto despues = columnas(numope);
    ASSERT_EQ(antes.size(), despues.size());
    for (const auto& [columna, valorAntes] : antes)
      if (!kRefrescadas.contains(columna)) {
        EXPECT_EQ(despues.at(columna), valorAntes) << columna;
      }
    EXPECT_EQ(recibos(), filas);
    EXPECT_EQ(valor("SELECT anticipoap FROM c_movdia WHERE recibo = 101"), "S");
    EXPECT_EQ(revision(numope), c.revision);
    w.Unload();
  }
}

}  // namespace
