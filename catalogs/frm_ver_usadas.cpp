/*
 * Builds the used-unit picker and runs its two steps: Busca fills a new shared array of text rows
 * from the database and binds it to the list, and Toma reads the selected row's hidden inventory
 * columns into iNuminv1 and iNuminv2, then unloads the window. Form_Load resets the hand-back to 0
 * and 0 and binds an empty array, so Toma finds no row to take until a search has found units.
 */
#include "catalogs/frm_ver_usadas.h"

#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/parametros.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// The list's columns: 0 to 4 shown, the inventory number (5 and 6) kept hidden. Every cell is
// text.
constexpr int kColumnas = 7;
// Toma reads the inventory number from these two indexes, so they must match the place of numinv1
// and numinv2 in the column list Busca hands LlenaLista (sixth and seventh, counted from 0 as 5
// and 6).
constexpr int kNumInv1 = 5;
constexpr int kNumInv2 = 6;

std::string comoTexto(std::string_view valor) { return std::string(valor); }
// Shows the total with thousands separators and two decimals; Busca reads a null total with
// db::NullAsZero before this, so such a unit shows zero rather than a blank.
std::string comoImporte(std::string_view valor) { return vb::Format(vb::Variant(std::string(valor)), "#,##0.00"); }

}  // namespace

frm_ver_usadas::frm_ver_usadas() : Form("frm_ver_usadas") {
  Caption("Búsqueda por No. de Serie (Usadas)");
  Width(9600);
  Height(5400);
  grid(2, 4);
  lbl_serie.place(0, 0);
  txt_catalogos.ToolTipText("Capture el Número de Serie a Buscar y presione ENTER").place(0, 1, 1, 3);
  lst_unidad.addColumn("No. de Serie")
      .addColumn("Descripción")
      .addColumn("Marca")
      .addColumn("Color")
      .addColumn("Importe")
      .addColumn("Numinv1")
      .addColumn("Numinv2")
      .ColumnHeaders(true);
  // The inventory number travels with each row but stays out of sight; only Toma uses it.
  lst_unidad.ColumnVisible(kNumInv1, false).ColumnVisible(kNumInv2, false);
  lst_unidad.place(1, 0, 1, 4);
  txt_catalogos.TabIndex(0);
  lst_unidad.TabIndex(1);

  txt_catalogos.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn) {
      keyAscii = 0;
      Busca();
      return;
    }
    // Printable keys from 32 up are turned to capitals as they are typed; control keys below 32
    // pass unchanged.
    if (keyAscii >= 32) keyAscii = vb::Asc(vb::UCase(vb::Chr(keyAscii)));
  });
  lst_unidad.DblClick = core::Protegido([this] { Toma(); });
  lst_unidad.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii != forms::vbKeyReturn) return;
    keyAscii = 0;
    Toma();
  });
}

void frm_ver_usadas::Form_Load() {
  // Reset at each load, so a picker opened again and closed without a pick reports iNuminv2 0
  // rather than the last unit taken.
  iNuminv1 = 0;
  iNuminv2 = 0;
  unidades_ = std::make_shared<forms::XArray>();
  // An upper bound of -1 in the first dimension gives no rows with seven columns, so Toma's row
  // count is 0 until a search succeeds.
  unidades_->ReDim(0, -1, 0, kColumnas - 1);
  core::Protegido([this] {
    Publico::CentraForma(*this);
    lst_unidad.SplitStyle("Caption");
    lst_unidad.Array(unidades_);
  })();
}

void frm_ver_usadas::Busca() {
  const std::string texto = vb::Trim(txt_catalogos.Text());
  if (texto.empty()) return;
  // Counted after trimming: "  ABC12  " is five characters and is refused.
  if (vb::Len(texto) < 6) {
    Publico::Aviso("Debe Indicar al menos 6 caracteres para la búsqueda", forms::vbCritical);
    txt_catalogos.SetFocus();
    return;
  }

  // The text is a pattern: "%" and "_" typed in it match as in LIKE. The units neither cancelled
  // nor invoiced, then those invoiced (an active invoice of a used unit) no more than the
  // configured days before the server date, once per such invoice; all by serial.
  const std::int16_t dias = Parametros::TraeDiasUsadas();
  // $1 is the same pattern in both halves; $2 is the server date and $3 the configured days, so an
  // invoice dated 10 days before the server date passes when the setting is 10 or more. UNION ALL
  // keeps one row per qualifying invoice, so a unit with two such invoices is listed twice; the
  // ORDER BY sorts the whole union.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT numserie, descrip1, marca, colext, totald, numinv1, numinv2 FROM v_usadas"
      " WHERE numserie LIKE '%' || $1 || '%' AND estado NOT IN ('C', 'F')"
      " UNION ALL"
      " SELECT U.numserie, U.descrip1, U.marca, U.colext, U.totald, U.numinv1, U.numinv2"
      " FROM v_usadas U INNER JOIN v_fact_f F"
      " ON U.numinv2 = F.numinv2 AND U.numinv1 = F.numinv1 AND F.tipovta = 'U'"
      " WHERE U.estado = 'F' AND $2::date - F.fecha <= $3 AND U.numserie LIKE '%' || $1 || '%'"
      " AND F.status = 'F'"
      " ORDER BY numserie",
      {texto, Publico::vg_FechaServidor, dias}, db::CursorType::Static);
  // No rows: the list keeps whatever the previous search bound to it.
  if (rs.bof() && rs.eof()) {
    Publico::Aviso("No se encontraron Números de Serie Similares a lo capturado", forms::vbInformation);
    txt_catalogos.SetFocus();
    return;
  }

  // The new rows go into a fresh array, which replaces the bound one only once it is full.
  auto unidades = std::make_shared<forms::XArray>();
  const auto columna = [](const char* nombre) { return core::ColumnaLista{nombre, db::NullAsEmpty, comoTexto}; };
  core::LlenaLista(*unidades, rs,
                   {columna("numserie"), columna("descrip1"), columna("marca"), columna("colext"),
                    {"totald", db::NullAsZero, comoImporte}, columna("numinv1"), columna("numinv2")});
  unidades_ = unidades;
  lst_unidad.Array(unidades_);
  lst_unidad.ReBind();
  lst_unidad.Refresh();
}

void frm_ver_usadas::Toma() {
  // No rows yet, as after Form_Load or a search that found nothing: nothing to hand back.
  if (unidades_->Count(1) == 0) return;
  const vb::Variant fila = lst_unidad.SelectedItem();
  if (fila.isNull()) return;
  // The selected item is used as the row index into the bound array.
  const int r = fila.toLong();
  // The cells are text; CInt and CLng turn them into the types of the hand-back.
  iNuminv1 = vb::CInt((*unidades_)(r, kNumInv1));
  iNuminv2 = vb::CLng((*unidades_)(r, kNumInv2));
  // The hand-back is set before the window unloads, so the opener finds it once the modal window
  // has closed.
  Unload();
}
