/*
 * Lists the invoice letters of invoice Fact and previews one on double click. Form_Load fills the
 * list through llena_cartas. Click and RowChange keep the current row's letter number in folio_.
 * ImprimeCarta reloads that letter with Trae and sends its fields, Fact and Loc to the report
 * preview.
 */
#include "delivery/frm_ver_cartas.h"

#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/vb/strings.h"

namespace {

// The list array's columns and the positions of the letters' result set they come from.
constexpr int kFolio = 0;
// Positions in the v_carfac result set, passed in the order of the list's four columns: number,
// customer, recipient, invoice.
constexpr int kPosicionFolio = 0;
constexpr int kPosicionFactura = 2;
constexpr int kPosicionCliente = 6;
constexpr int kPosicionEntregara = 9;

}  // namespace

frm_ver_cartas::frm_ver_cartas() : Form("frm_ver_cartas") {
  Caption("Relación de Cartas Facturas");
  // KeyPreview lets Form_KeyDown see Escape before the list does.
  KeyPreview(true);
  Width(9000);
  Height(4200);
  grid(1, 1);
  TDBList1.addColumn("Carta Factura", 0).addColumn("Cliente", 1).addColumn("Entregada a:", 2).addColumn("Factura", 3);
  TDBList1.ColumnHeaders(true).place(0, 0);

  TDBList1.Click = [this] { TomaFolio(); };
  TDBList1.RowChange = [this] { TomaFolio(); };
  TDBList1.DblClick = core::Protegido([this] { ImprimeCarta(); });
}

void frm_ver_cartas::Form_Load() {
  core::Protegido([this] {
    Publico::CentraForma(*this);
    TDBList1.SplitStyle("Caption");
    llena_cartas();
  })();
}

void frm_ver_cartas::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != forms::vbKeyEscape) return;
  // Setting keyCode to 0 consumes the key, so no control acts on the Escape as well.
  keyCode = 0;
  Unload();
}

void frm_ver_cartas::llena_cartas() {
  // folio_ is cleared first, so a refill forgets the letter picked before.
  folio_.clear();
  db::Resultset cartas = carta_.lista(Fact);
  if (cartas.eof() || cartas.bof()) {
    Publico::Aviso("No se encontraron Cartas Facturas", forms::vbInformation);
    return;
  }
  core::LlenaLista(*cartas_, cartas,
                   {{kPosicionFolio, db::NullAsEmpty},
                    {kPosicionCliente, db::NullAsEmpty},
                    {kPosicionEntregara, db::NullAsEmpty},
                    {kPosicionFactura, db::NullAsEmpty}});
  TDBList1.Array(cartas_);
  TDBList1.Refresh();
}

// The current row's letter number, kept for the double click.
void frm_ver_cartas::TomaFolio() {
  const vb::Variant folio = TDBList1.ColumnValue(kFolio);
  if (!folio.isNull() && !folio.isEmpty()) folio_ = folio.toString();
}

void frm_ver_cartas::ImprimeCarta() {
  // Before any row is reached folio_ is empty and a double click does nothing; a number that Trae
  // no longer finds also prints nothing.
  if (folio_.empty()) return;
  carta_.Folio = vb::CLng(vb::Variant(folio_));
  if (!carta_.Trae()) return;
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\unidades\\Carta Factura.rpt");
  // The unit key is sent as TIPOVTA-NumInv1-NumInv2 with NumInv1 padded to two digits: "U", 5 and
  // 1234 give "U-05-1234".
  rep.ParameterFields(0, "Num. Inventario;" + carta_.TIPOVTA + "-" + vb::Format(vb::Variant(carta_.NumInv1), "00") +
                             "-" + std::to_string(carta_.NumInv2) + ";true");
  rep.ParameterFields(1, "A Ttravez de;" + carta_.ATRAVEZ + ";true");
  rep.ParameterFields(2, "Plazo (Meses);" + std::to_string(carta_.PLAZO) + ";true");
  rep.ParameterFields(3, "Entregar Factura A:;" + carta_.ENTREGARA + ";true");
  rep.ParameterFields(4, "Nombre del Gerente;" + carta_.GERENTE + ";true");
  rep.ParameterFields(5, "Puesto;" + carta_.PUESTO + ";true");
  rep.ParameterFields(6, "Factura;" + std::to_string(Fact) + ";true");
  rep.ParameterFields(7, "Localidad;" + std::to_string(Loc) + ";true");
  rep.Destination(report::ToWindow);
  rep.PrintReport();
}
