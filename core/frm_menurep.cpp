/*
 * Two report lists that share one pattern: loading fills a fresh XArray from the database, binds
 * it to the first DataList and selects row 0 when there is one. A double-click reads the current
 * row's cells back from that array and either runs the report's template through CorreReporte or
 * hands its query to ExportaReporte. A query failure is reported, and the list is then bound to
 * whatever the array holds. frm_menurep takes its folder from the module letter once at load,
 * while frm_MisReportes takes path and module from each row.
 */
#include "core/frm_menurep.h"

#include "core/aviso.h"
#include "core/crea_planilla_excel.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/uso_reportes.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

namespace {

// The list array's text at (row, column); Null and Empty read as the empty text.
std::string celda(const forms::XArray& lista, int fila, int columna) {
  return Publico::ValidaNulo(lista(fila, columna));
}

// The array row of a list's current row; -1 when there is none.
int filaActual(const forms::DataList& lista) {
  const vb::Variant fila = lista.SelectedItem();
  return fila.isNull() ? -1 : fila.toLong();
}

}  // namespace

// ---- frm_menurep ------------------------------------------------------------------------------

frm_menurep::frm_menurep() : Form("frm_menurep") {
  Caption("Emisor de Reportes");
  // KeyPreview lets Form_KeyDown see Escape even while the list has the focus.
  KeyPreview(true);
  Width(6600);
  Height(6000);
  grid(2, 1);
  TDBList1.add(0, this).addColumn("Reporte").addColumn("Descripción", 1);
  TDBList1[0].place(0, 0);
  txt_descripcion.MultiLine(true).Locked(true).place(1, 0);

  // Click and RowChange both refresh the description, so mouse and arrow-key moves keep it in
  // step.
  TDBList1.Click = [this](int) { MuestraDescripcion(); };
  TDBList1.RowChange = [this](int) { MuestraDescripcion(); };
  TDBList1.DblClick = [this](int) { CorreEntrada(); };
}

void frm_menurep::Form_Load() {
  Publico::CentraForma(*this);
  CarpetaModulo();
}

void frm_menurep::Form_KeyDown(int& keyCode, int) {
  if (keyCode == forms::vbKeyEscape) Unload();
}

void frm_menurep::Form_Unload(int&) { Publico::vg_VentanaAbierta = false; }

std::string frm_menurep::CarpetaDe(const std::string& modulo) {
  // A linear search with exact matching: "R" gives "refacciones", while "r" or "R " fall through
  // to the empty folder.
  static const std::pair<const char*, const char*> kCarpetas[] = {
      {"V", "unidades"},       {"R", "refacciones"},   {"S", "servicios"}, {"F", "financieros"},
      {"C", "caja"},           {"A", "cuentasxcobrar"}, {"P", "cuentasxpagar"}, {"B", "bancos"},
      {"O", "contabilidad"},   {"D", "zentrolia"},
  };
  for (const auto& [letra, carpeta] : kCarpetas)
    if (modulo == letra) return carpeta;
  return {};
}

void frm_menurep::CarpetaModulo() {
  carpeta_ = CarpetaDe(Publico::vg_ModuloReportes);
  lista_ = std::make_shared<forms::XArray>();
  // Three empty columns (report, description, query) before the query, so an error still binds a
  // well-formed array; CorreEntrada reads columns 0 and 2, MuestraDescripcion column 1.
  lista_->ReDim(0, -1, 0, 2);
  try {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT reporte, descripcion, query FROM g_reportes"
        " WHERE modulo = $1 AND menu = $2 AND status = 'A' ORDER BY orden",
        {Publico::vg_ModuloReportes, Publico::vg_MenuReportes}, db::CursorType::Static);
    core::LlenaLista(*lista_, rs, {"Reporte", "Descripcion", "Query"});
  } catch (const std::exception& e) {
    core::MuestraErrorOcurrido(e, forms::vbInformation);
  }
  TDBList1[0].Array(lista_);
  TDBList1[0].ReBind();
  // Selecting row 0 is skipped on an empty list, which has no row to move to.
  if (lista_->Count(1) > 0) TDBList1[0].Row(0);
}

void frm_menurep::MuestraDescripcion() {
  const int fila = filaActual(TDBList1[0]);
  // A row with a blank report name shows no description, as does a list without a current row.
  if (fila >= 0 && !vb::Trim(celda(*lista_, fila, 0)).empty())
    txt_descripcion.Text(celda(*lista_, fila, 1));
  else
    txt_descripcion.Text("");
}

void frm_menurep::CorreEntrada() {
  const int fila = filaActual(TDBList1[0]);
  if (fila < 0) return;
  const std::string reporte = celda(*lista_, fila, 0);
  if (vb::Trim(reporte).empty()) return;
  const std::string consulta = celda(*lista_, fila, 2);
  // A blank query means a template report, run from this module's folder carpeta_; any other text
  // is a query exported to a workbook under the report's name.
  if (vb::Trim(consulta).empty()) {
    try {
      // Errors from the report run are shown as a critical notice; the window stays open.
      Publico::CorreReporte(CrystalReport1, reporte, carpeta_, vb::Trim(reporte), Publico::vg_ModuloReportes);
    } catch (const std::exception& e) {
      Publico::Aviso(e.what(), forms::vbCritical);
    }
  } else {
    CREA_PLANILLA_EXCEL::ExportaReporte(consulta, reporte);
  }
}

// ---- frm_MisReportes --------------------------------------------------------------------------

frm_MisReportes::frm_MisReportes() : Form("frm_MisReportes") {
  Caption("Mis Reportes (Top 25)");
  KeyPreview(true);
  Width(6600);
  Height(6000);
  grid(2, 1);
  TDBList1.add(0, this).addColumn("Reporte").addColumn("Ruta", 1).addColumn("Módulo", 2);
  TDBList1[0].place(0, 0);
  chk_Todos.add(0, this, "Mostrar Todos Mis Reportes Usados").place(1, 0);

  chk_Todos.Click = [this](int) { MuestraReportes(); };
  TDBList1.DblClick = [this](int) { CorreEntrada(); };
}

void frm_MisReportes::Form_Load() {
  Publico::CentraForma(*this);
  MuestraReportes();
}

void frm_MisReportes::Form_KeyDown(int& keyCode, int) {
  if (keyCode == forms::vbKeyEscape) Unload();
}

void frm_MisReportes::Form_Unload(int&) { Publico::vg_VentanaAbierta = false; }

void frm_MisReportes::MuestraReportes() {
  // Ticked, up to 100 rows; otherwise 25, the limit bound as $2.
  const int tope = chk_Todos[0].Value() == forms::vbChecked ? 100 : 25;
  lista_ = std::make_shared<forms::XArray>();
  // Four columns, matched by order to the names given to LlenaLista: report, path, module, query.
  lista_->ReDim(0, -1, 0, 3);
  try {
    // The user's log rows used fewer than 30 calendar days before the server's date, of a
    // module the user holds; each once per report-menu entry of the same name.
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT r.ruta, r.reporte, r.modulo, COALESCE(p.query, '') AS query"
        "  FROM g_reportesusuario r"
        "  JOIN g_paswor u ON u.usuario = r.usuario"
        "  LEFT JOIN g_reportes p ON p.reporte = r.reporte"
        " WHERE r.usuario = rtrim($1)"
        "   AND current_date - CAST(r.ultimouso AS date) < 30"
        "   AND r.modulo <> '' AND strpos(u.modulos, r.modulo) > 0"
        " ORDER BY r.modulo, r.hits DESC, r.ultimouso DESC"
        " LIMIT $2",
        {Publico::vg_Usuario, tope}, db::CursorType::Static);
    // A report with no g_reportes row gets the empty query from COALESCE, so CorreEntrada runs it
    // as a template.
    core::LlenaLista(*lista_, rs, {"Reporte", "Ruta", "Modulo", "Query"});
  } catch (const std::exception& e) {
    core::MuestraErrorOcurrido(e);
  }
  TDBList1[0].Array(lista_);
  TDBList1[0].ReBind();
  if (lista_->Count(1) > 0) TDBList1[0].Row(0);
}

void frm_MisReportes::CorreEntrada() {
  const int fila = filaActual(TDBList1[0]);
  if (fila < 0) return;
  const std::string reporte = celda(*lista_, fila, 0);
  if (vb::Trim(reporte).empty()) return;
  // Column 3 is the query; unlike frm_menurep, the template's folder and module come from the
  // row's own path and module columns, trimmed, so one list runs reports of several modules.
  const std::string consulta = celda(*lista_, fila, 3);
  if (vb::Trim(consulta).empty()) {
    try {
      Publico::CorreReporte(CrystalReport1, reporte, vb::Trim(celda(*lista_, fila, 1)), vb::Trim(reporte),
                            vb::Trim(celda(*lista_, fila, 2)));
    } catch (const std::exception& e) {
      Publico::Aviso(e.what(), forms::vbCritical);
    }
  } else {
    CREA_PLANILLA_EXCEL::ExportaReporte(consulta, reporte);
  }
}
