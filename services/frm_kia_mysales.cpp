/*
 * Lets the user attach one open Kia MySales lead to a plan. Form_Load sizes the leads array, and
 * Llena_Leads fills the header labels from the plan and the grid from the leads that no active
 * link holds. Guardar then inserts an active link for the selected lead and closes the window.
 * iNumOpe must be set before the window loads, since both queries and the insert are keyed on it.
 */
#include "services/frm_kia_mysales.h"

#include <string>
#include <string_view>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// Both helpers take the column's text and reformat it, after LlenaLista has applied its Null rule.
std::string Importe(std::string_view valor) { return vb::Format(vb::Variant(std::string(valor)), "#,##0.00"); }
std::string Fecha(std::string_view valor) { return vb::Format(vb::Variant(std::string(valor)), "dd/mm/yyyy"); }

}  // namespace

frm_kia_mysales::frm_kia_mysales() : Form("frm_kia_mysales") {
  Caption("My Sales");
  Width(15000);
  Height(5400);
  // The header frame takes rows 0–2, the list rows 4–7 and the buttons row 8 of this 9×6 grid.
  grid(9, 6);
  frm_encabezado.grid(4, 6).place(0, 0, 3, 6);
  lbl_titulo_zentrol.place(0, 0);
  lbl_zentrol.place(0, 1);
  lbl_titulo_clave.place(0, 2);
  lbl_clave.place(0, 3);
  lbl_titulo_cliente.place(1, 0);
  lbl_cliente.place(1, 1, 1, 5);
  lbl_titulo_direccion.place(2, 0);
  lbl_direccion.place(2, 1, 1, 5);
  lbl_colonia.place(3, 1, 1, 2);
  lbl_ciudad.place(3, 3, 1, 3);
  lbl_mysales.place(3, 0, 1, 6);
  lst_mysales.ColumnHeaders(true)
      .addColumn("Suc.", kSucursal)
      .addColumn("ID Lead", kLeadID)
      .addColumn("Fecha", kFecha)
      .addColumn("Tipo Cli", kTipoCliente)
      .addColumn("Cliente", kCliente)
      .addColumn("Vendedor", kVendedor)
      .addColumn("Modelo", kModelo)
      .addColumn("Precio Base", kPrecioBase)
      .addColumn("Seguro", kSeguro)
      .addColumn("Accesorios", kAccesorios)
      .addColumn("Enganche", kEnganche)
      .addColumn("Total", kTotal)
      .place(4, 0, 4, 6);
  cmd_guardar.place(8, 4);
  cmd_salir.place(8, 5);

  cmd_guardar.Click = core::Protegido([this] { Guardar(); });
  cmd_salir.Click = [this] { Unload(); };
}

void frm_kia_mysales::Form_Load() {
  Publico::CentraForma(*this);
  lst_mysales.SplitStyle("Caption");
  // An empty array (rows 0 to -1) with kColumnas columns, so Count(1) is 0 until leads are loaded.
  leads_->ReDim(0, -1, 0, kColumnas - 1);
  Llena_Leads();
}

void frm_kia_mysales::Llena_Leads() {
  {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT clave, nombre, direccion, numext, colonia, ciudad, estado FROM v_zentrolia WHERE numope = $1",
        {iNumOpe}, db::CursorType::ForwardOnly);
    // A plan without a row leaves every label, the plan number included, as it was.
    if (!rs.eof()) {
      const auto campo = [&rs](const char* nombre) { return Publico::ValidaNulo(rs.value(nombre)); };
      lbl_zentrol.Caption(std::to_string(iNumOpe));
      lbl_clave.Caption(campo("Clave"));
      lbl_cliente.Caption(campo("Nombre"));
      lbl_direccion.Caption(campo("Direccion") + " " + campo("NumExt"));
      lbl_colonia.Caption(campo("Colonia"));
      lbl_ciudad.Caption(campo("Ciudad") + ", " + campo("Estado"));
    }
  }

  // The open leads that no active link holds, oldest first.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT dealercode AS suc, leadid, leadopendate AS fechalead,"
      " CASE WHEN customertype = 'P' THEN 'PERS. FISICA' ELSE 'PERS. MORAL' END AS tipoclte,"
      " CASE WHEN customertype = 'P' THEN firstname || '  ' || lastname1 || ' ' || lastname2"
      " ELSE companyname END AS cliente,"
      " salesconsultantname, modelcode, version, modelyear,"
      " baseprice, gapinsurancecost, accessorycost, downpayment, tradeinvalue"
      " FROM kia_api_mslead"
      " WHERE status = 'N' AND leadid NOT IN (SELECT leadid FROM kia_api_mspo WHERE status = 'P')"
      " ORDER BY fechalead, leadid",
      {}, db::CursorType::Static);
  const auto texto = [](std::string_view valor) { return std::string(valor); };
  // The twelve mappings follow the grid's column order; text columns turn Null into empty and
  // amounts turn Null into zero before formatting.
  core::LlenaLista(*leads_, rs,
                   {{"suc", db::NullAsEmpty, texto},
                    {"leadid", db::NullAsEmpty, texto},
                    {"fechalead", db::NullAsEmpty, Fecha},
                    {"tipoclte", db::NullAsEmpty, texto},
                    {"cliente", db::NullAsEmpty, texto},
                    {"salesconsultantname", db::NullAsEmpty, texto},
                    {"modelcode", db::NullAsEmpty, texto},
                    {"baseprice", db::NullAsZero, Importe},
                    {"gapinsurancecost", db::NullAsZero, Importe},
                    {"accessorycost", db::NullAsZero, Importe},
                    {"downpayment", db::NullAsZero, Importe},
                    {"tradeinvalue", db::NullAsZero, Importe}});
  lst_mysales.Array(leads_);
  // The first row is preselected so that Guardar has a row even if the user clicks nothing.
  if (leads_->Count(1) > 0) lst_mysales.Row(0);
}

void frm_kia_mysales::Guardar() {
  // With no leads, Guardar returns without any message.
  if (leads_->Count(1) == 0) return;
  if (Publico::Aviso("¿Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) != forms::vbYes) return;
  {
    forms::Hourglass reloj;
    const vb::Variant fila = lst_mysales.SelectedItem();
    // With nothing selected the array's first row is used; otherwise the selection gives the row
    // index.
    const int renglon = fila.isNull() ? leads_->LowerBound(1) : fila.toLong();
    const std::string leadid = Publico::ValidaNulo((*leads_)(renglon, kLeadID));
    // The link is written with facturavtas and localidad 0 and status 'P', and that status keeps
    // the lead out of the list's query from then on.
    Publico::vg_Conexion->execute(
        "INSERT INTO kia_api_mspo (leadid, numope, facturavtas, localidad, status) VALUES ($1, $2, 0, 0, 'P')",
        {leadid, iNumOpe});
  }
  Publico::Aviso("Información Generada correctamente", forms::vbInformation);
  // The window closes once the insert has run, so one save attaches one lead.
  Unload();
}
