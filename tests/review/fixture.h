#pragma once
// The review's world: the signed-in desk (tests/support/desk.h) with VENTAS1 as salesperson 12,
// the work date Friday 15/03/2019, the operation types of every letter ("1 - CONTADO" C,
// "2 - CREDITO" P, "3 - FINANCIERA" B, "5 - FLOTILLA" O), the tax authority's payment methods and
// invoice uses, branch 1 (sales manager JORGE RAMIREZ SOTO, credit manager ELENA TORRES VEGA),
// customer 000101, the RIO model and version and the new unit 3KPA24AD5SE101001 of model 26.
// `plan` writes a saved plan of that customer and unit, `abre` opens it as a work list does.
#include <gtest/gtest.h>

#include <string>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/vb/date.h"
#include "platform/vb/strings.h"
#include "review/frm_cat_plan_cons.h"
#include "tests/support/desk.h"

namespace zen::testing {

class Revision : public Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    agente({.nume = 12, .usuario = "VENTAS1", .promotor = "P012"});
    Publico::vg_FechaServidor = *vb::Date::fromParts(2019, 3, 15);
    driver_.setNow(*vb::Date::fromParts(2019, 3, 15, 10, 0));
    sql("INSERT INTO v_zentrol (clave, descripcion, tipo) VALUES (1, 'CONTADO', 'C'), (2, 'CREDITO', 'P'),"
        " (3, 'FINANCIERA', 'B'), (5, 'FLOTILLA', 'O')");
    sql("INSERT INTO sat_c_metodopago (c_metodopago, descripcion, status) VALUES"
        " ('PUE', 'Pago en una sola exhibicion', 'A'), ('PPD', 'Pago en parcialidades', 'A')");
    sql("INSERT INTO sat_c_usocfdi (c_usocfdi, descripcion, fisica, moral, status) VALUES"
        " ('G03', 'Gastos en general', 'S', 'S', 'A')");
    sucursal({});
    cliente({});
    sql("INSERT INTO v_modelo (numero, clave, descrip, marca) VALUES (26, 'RIO', 'RIO SEDAN', 'KIA')");
    sql("INSERT INTO v_presen (clave_num, clave_alf, present, descrip) VALUES (26, 'RIO', 'L', 'RIO SEDAN LX TM')");
    unidad({});
  }

  // Saved plan `numope` of customer 000101 for the new RIO: a cash sale ("1 - CONTADO") of
  // 329,900.00 dated 15/03/2019 in "P"; `cambios` is the SET list of an UPDATE that follows.
  void plan(std::int32_t numope, const std::string& cambios = "") {
    sql("INSERT INTO v_zentrolia (numope, nombre, clave, direccion, ciudad, rfc, cp, tel, numserie, motor, color,"
        " modelo, paquete, marca, fgerencia, fvendedor, fcliente, plista, contado, invini, prec_list, tipope, tipauto,"
        " fechaop, tipref, tipcli, nummod, alfmod, status, vtaprov, localida, agente, obsvent, numext, numint, colonia,"
        " estado, c_metodopago, c_usocfdi, tipovta, numinv1, numinv2, referencia)"
        " VALUES ($1, 'JUAN PEREZ LOPEZ', '000101', 'BLVD. ADOLFO LOPEZ MATEOS', 'LEON', 'PELJ-850314-AB1', '37150',"
        " '4777001122', '3KPA24AD5SE101001', 'G4FG1001', 'BLANCO NIEVE', '2026', 'L', 'KIA', 'GERENTE DEL PLAN',"
        " 'LAURA MENDEZ ORTIZ', 'JUAN PEREZ L.', 329900, 329900, 329900, 329900, 1, 'NUEVO', DATE '2019-03-15', 'M', 'C',"
        " 26, 'RIO', 'P', 'P', 1, 12, 'ENTREGA EL VIERNES', '2105', '4', 'JARDINES DEL MORAL', 'GUANAJUATO', 'PUE',"
        " 'G03', 'N', 1, 1001, 'REF-77')",
        {numope});
    if (!cambios.empty()) sql("UPDATE v_zentrolia SET " + cambios + " WHERE numope = $1", {numope});
  }

  // A cash-desk receipt of cashier 1: number `recibo` (also its operation), of `cliente`, with its
  // line of movement "AN" and its payment of type `tipopago`; with its invoice when `factura` (the
  // receipts view lists older receipts without one only for 70 days from today).
  void recibo(int recibo, const std::string& fecha, double importe, const std::string& tipopago = "EF",
              const std::string& cliente = "000101", bool factura = true) {
    sql("INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe) VALUES ($1::date, 1, $2, $2, $3, $4)",
        {fecha, recibo, cliente, importe});
    sql("INSERT INTO c_movdip (fecha, cajero, operacio, movto, importe) VALUES ($1::date, 1, $2, 'AN', $3)",
        {fecha, recibo, importe});
    sql("INSERT INTO c_movdit (fecha, cajero, operacio, movto, importe) VALUES ($1::date, 1, $2, $3, $4)",
        {fecha, recibo, tipopago, importe});
    if (factura)
      sql("INSERT INTO c_antfac (fecha, cajero, operacio, factura, uuid) VALUES ($1::date, 1, $2, $3, 'UUID')",
          {fecha, recibo, "A-" + std::to_string(recibo)});
  }

  // Every cash-desk receipt, with its lines and invoices.
  void borraRecibos() {
    for (const char* tabla : {"c_movdia", "c_movdip", "c_movdit", "c_antfac"}) sql(std::string("DELETE FROM ") + tabla);
  }

  // Receipt `numficha` applied to plan `numope` as a down payment ("S") or other charge ("N").
  void aplicado(std::int32_t numope, int numficha, double importe, const std::string& tipopago,
                const std::string& anticipo = "S", const std::string& cliente = "000101") {
    sql("INSERT INTO v_zentrolia_ant (numope, clacli, partida, numficha, importe, tipopago, cajero, anticipo)"
        " VALUES ($1, $2, 1, $3, $4, $5, 1, $6)",
        {numope, cliente, numficha, importe, tipopago, anticipo});
    sql("UPDATE c_movdia SET anticipoap = 'S' WHERE cajero = 1 AND recibo = $1", {numficha});
  }

  // The review window opened as a work list opens it (shown modeless, so the test goes on).
  frm_cat_plan_cons& abre(std::int32_t numope, const std::string& origen = "") {
    auto& w = forms::instance<frm_cat_plan_cons>();
    w.Numope = numope;
    w.vm_origen = origen;
    w.Show();
    return w;
  }

  // The captions of the ribbon buttons on show, joined by ",".
  static std::string botones(frm_cat_plan_cons& w) {
    std::string lista;
    for (int i = 0; i <= 5; ++i)
      if (w.SSRibbon1[i].Visible()) lista += (lista.empty() ? "" : ",") + vb::Replace(w.SSRibbon1[i].Caption(), "&", "");
    return lista;
  }

  // The amount in field `i` as the person sees it.
  static std::string monto(frm_cat_plan_cons& w, int i) { return w.num_catalogos[i].Text(); }

  // The receipt numbers of a receipt list, each with "*" when ticked.
  static std::string recibos(const forms::XArray& lista) {
    std::string texto;
    for (int i = 0; i <= lista.UpperBound(1); ++i) {
      if (!texto.empty()) texto += ",";
      texto += lista(i, 2).toString();
      if (lista(i, 1).toLong() == -1) texto += "*";
    }
    return texto;
  }
};

}  // namespace zen::testing
