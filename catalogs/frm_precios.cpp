/*
 * Lets the person pick one of the price lists valid on Fecha and one kind of price from it.
 * Form_Load fills a read-only grid from v_preclist_e into listas_. A double click on a row loads
 * that list's eight prices for the window's Numero, Clave and PAQUETE. Only the box of the chosen
 * option is visible at a time. "&Seleccionar" publishes the chosen price and the list price
 * through Publico, sets Seleccionado and unloads.
 */
#include "catalogs/frm_precios.h"

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/sql_utils.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

constexpr const char* kTipos[] = {"P. Lista",     "P. Financiado", "P. Flotilla", "P. Mínimo",
                                  "P. Unico",     "P. Promoción",  "P. Especial", "Otro"};
// Fixes the column count of listas_ and the index of status, 5.
constexpr int kColumnasListas = 6;  // position, number, first day, last day, reference, status

}  // namespace

frm_Precios::frm_Precios() : Form("frm_Precios") {
  Caption("Lista de Precios");
  Width(8400);
  Height(6000);
  grid(3, 4);

  fra_listas.grid(1, 1).place(0, 0, 1, 4);
  TDBGrid1.AllowAddNew(false).AllowDelete(false).AllowUpdate(false).RecordSelectors(false).Enabled(false);
  TDBGrid1.addColumn("").Width(500);
  TDBGrid1.addColumn("No. de Lista").Width(1200);
  TDBGrid1.addColumn("Fecha Inicial").NumberFormat("dd/mm/yyyy").Width(1500);
  TDBGrid1.addColumn("Fecha Final").Width(1500);
  TDBGrid1.addColumn("Referencia").Width(1500);
  TDBGrid1.addColumn("status").Width(800);
  TDBGrid1.place(0, 0);

  // Two columns of four: each kind's option with its box beside it.
  fra_precios.grid(4, 4).place(1, 0, 1, 4);
  // Rows 0..3 in two columns; only the first price's box starts visible.
  for (int k = 0; k < 8; ++k) {
    const int fila = k % 4;
    const int columna = k < 4 ? 0 : 2;
    opt_precio.add(k, fra_precios, kTipos[k]).place(fila, columna);
    forms::NumberBox& caja = numeros.add(k + 1, fra_precios, "#,###,###,##0.00");
    // The fifth price, "P. Unico" (k=4), keeps thousand separators; the others show plain digits.
    caja.Format(k + 1 == 5 ? "#,###,###,##0.00" : "#########0.00")
        .MinValue(-9999999999.99)
        .MaxValue(9999999999.99)
        .Value(0)
        .Visible(k == 0)
        .place(fila, columna + 1);
  }
  opt_precio[0].Value(true);

  cmd_precios.add(0, this, "&Seleccionar").Default(true).place(2, 2);
  cmd_precios.add(1, this, "&Cancelar").Cancel(true).place(2, 3);

  TDBGrid1.DblClick = core::Protegido([this] { AbreLista(); });
  opt_precio.Click = core::Protegido([this](int index) { EligePrecio(index); });
  cmd_precios.Click = core::Protegido([this](int index) {
    if (index == 0) {
      Selecciona();
    } else {
      Unload();
    }
  });
}

void frm_Precios::Form_Load() {
  // Reset on every load, so Seleccionado is true only after Selecciona in this showing.
  Seleccionado = false;
  core::Protegido([this] {
    Publico::CentraForma(*this);
    CargaListas();
  })();
}

void frm_Precios::CargaListas() {
  // A fresh array with no rows (0..-1) and six columns, so an earlier load leaves nothing behind.
  listas_ = std::make_shared<forms::XArray>();
  listas_->ReDim(0, -1, 0, kColumnasListas - 1);
  // Fecha is read day first; both the first and the last day of a list are valid. The headers
  // come in the order the server returns them, numbered in that order.
  const vb::Date fecha = vb::CDate(Fecha).dateOnly();
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT row_number() OVER ()::smallint AS posicion, numlist, vigini, vigfin, referencia, status"
      " FROM v_preclist_e WHERE vigini <= $1::date AND vigfin >= $1::date",
      {fecha}, db::CursorType::Static);
  // With no list for the date, the grid gets the empty array and stays disabled, so no row can be
  // opened.
  if (rs.bof() && rs.eof()) {
    TDBGrid1.Array(listas_);
    Publico::Aviso("No Existe Lista de Precios para esta Fecha...", forms::vbInformation);
    return;
  }
  // The position, then the header's columns as text (dates "dd/mm/yyyy").
  const auto texto = [](const char* columna) {
    return core::ColumnaLista{columna, db::NullFails, [](std::string_view valor) { return std::string(valor); }};
  };
  core::LlenaLista(*listas_, rs,
                   {"posicion", texto("numlist"), texto("vigini"), texto("vigfin"), texto("referencia"),
                    texto("status")});
  TDBGrid1.Array(listas_);
  TDBGrid1.Enabled(true);
}

void frm_Precios::AbreLista() {
  // Zeroed first, so an inactive list or a missing model leaves 0s, not the previous list's
  // prices.
  for (int k = 1; k <= 8; ++k) numeros[k].Value(0);
  const vb::Variant fila = TDBGrid1.Bookmark();
  if (fila.isNull() || !listas_) return;
  const int renglon = fila.toLong();
  // Column 5 is the status; "I" lists are not opened.
  if ((*listas_)(renglon, 5).toString() == "I") {
    Publico::Aviso("La Lista de Precios se encuentra Inactiva", forms::vbInformation);
    return;
  }
  // Each opened list starts on the first price kind.
  opt_precio[0].Value(true);
  EligePrecio(0);

  const std::string lista = (*listas_)(renglon, 1).toString();
  SQL_utils::AgregaSQL("SELECT * FROM v_preclist_p WHERE numlist = $1");
  SQL_utils::AgregaSQL(" AND numero = $2");
  SQL_utils::AgregaSQL(" AND clave = $3");
  SQL_utils::AgregaSQL(" AND paquete = $4");
  SQL_utils::EjecutaSQL("", {lista.empty() ? vb::Variant(vb::Null) : vb::Variant(vb::CLng(lista)), Numero, Clave,
                             PAQUETE});
  if (!SQL_utils::SiguienteRenglon()) {
    Publico::Aviso("No se existen precios para este Modelo.", forms::vbInformation);
    return;
  }
  // Only the first row counts.
  for (int k = 1; k <= 8; ++k) {
    const std::string precio = SQL_utils::Campo(k + 4);
    // Fields 5..12 are the eight prices. An empty one shows as 0 here.
    numeros[k].Value(precio.empty() ? vb::Variant(0) : vb::Variant(vb::CCur(precio)));
  }
}

// index is the option's position 0..7; its box is numeros[index + 1].
void frm_Precios::EligePrecio(int index) {
  for (int k = 1; k <= 8; ++k) numeros[k].Visible(false);
  numeros[index + 1].Visible(true);
}

void frm_Precios::Selecciona() {
  std::int32_t venta = 0;
  for (int k = 0; k < 8; ++k)
    if (opt_precio[k].Value()) venta = vb::CLng(numeros[k + 1].Value());
  // The first price, "P. Lista", is always published as vg_PrecioOtro, whatever kind was chosen.
  const std::int32_t lista = vb::CLng(numeros[1].Value());
  Publico::vg_PrecioVenta = venta;
  Publico::vg_PrecioOtro = lista;
  Seleccionado = true;
  Unload();
}
