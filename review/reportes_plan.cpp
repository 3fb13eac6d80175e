/*
 * Builds three report request forms over plans: by one customer, by branch with a date range and
 * status, and by the signed-in salesperson with a date range and status. Each gathers its inputs
 * and turns them into parameter strings of the form "name;value;true", with dates written as
 * Date(yyyy,mm,dd). It then opens a report file from the configured report folder in a window. The
 * customer form looks keys and names up in a_client, the branch form checks the branch against
 * v_locali, and the salesperson form reads the user's agent row once on load. Shared helpers lay
 * out the print and cancel buttons and fill the status groups.
 */
#include "review/reportes_plan.h"

#include <cstdint>
#include <string>

#include "catalogs/v_locali.h"
#include "core/aviso.h"
#include "core/formas.h"
#include "core/frm_views.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "core/sql_utils.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// Both sides are lowered and the caller appends "%", so the typed text matches the start of the
// business name in any case.
constexpr const char* kNombres =
    "SELECT clave, razon FROM a_client WHERE lower(razon::text) LIKE lower($1) ORDER BY razon";

// The status groups of the plan reports; the report takes the first letter.
constexpr const char* kStatus[] = {"T - Todos", "P - Pendientes", "V - Autorizados por Ventas",
                                   "C - Autorizados por Crédito", "F - Facturados"};

// For example, Parametro("Status", "P") gives "Status;P;true".
std::string Parametro(const std::string& nombre, const std::string& valor) { return nombre + ";" + valor + ";true"; }
// Writes the date as Date(year,month,day) with a four-digit year and two-digit month and day.
std::string FechaReporte(const vb::Variant& fecha) { return "Date(" + vb::Format(fecha, "yyyy,mm,dd") + ")"; }

// "&Imprimir" (element 0, the default button) and "&Cancelar" (element 1, the cancel button).
template <class Imprime>
void Botones(forms::Form& ventana, forms::ControlArray<forms::CommandButton>& cmd, int fila, int columna,
             Imprime imprime) {
  // Enter presses Imprimir.
  cmd.add(0, &ventana, "&Imprimir").Default(true).place(fila, columna);
  // Escape presses Cancelar, and since it skips validation a refused entry does not keep the form
  // from closing.
  cmd.add(1, &ventana, "&Cancelar").Cancel(true).CausesValidation(false).place(fila, columna + 1);
  // The print action is wrapped once here; the handler holds the form by reference, and the
  // buttons are members of that form; any index other than 0 unloads it.
  cmd.Click = [&ventana, imprime = core::Protegido(std::move(imprime))](int index) mutable {
    if (index == 0) {
      imprime();
    } else {
      ventana.Unload();
    }
  };
}

// The status combo with its five groups, the first chosen.
void LlenaStatus(forms::ComboBox& combo) {
  // Clearing first lets the combo be refilled without repeated items.
  combo.Clear();
  for (const char* s : kStatus) combo.AddItem(s);
  combo.ListIndex(0);
}

}  // namespace

// ---- Plans of one customer.

const char* frm_plan_cliente::ConsultaNombres() { return kNombres; }

frm_plan_cliente::frm_plan_cliente() : Form("frm_plan_cliente") {
  Caption("Zentrolias por Cliente");
  Width(6600);
  Height(2000);
  grid(3, 4);
  Label1.place(0, 0);
  // Keys are at most 10 characters.
  txt_catalogos.MaxLength(10).place(0, 1);
  lbl_nombre.place(1, 0);
  cmb_cliente.place(1, 1, 1, 3);
  Botones(*this, cmd_catalogo, 2, 2, [this] { Imprime(); });

  // Any edit to the key drops the shown customer and the name list, which no longer match it.
  txt_catalogos.Change = [this] {
    cmb_cliente.Text("");
    cmb_cliente.Clear();
  };
  // Leaving the key box checks the key against the catalogue.
  txt_catalogos.LostFocus = core::Protegido([this] { BuscaClave(); });
  // Opening the list searches by the name typed in the combo.
  cmb_cliente.DropDown = core::Protegido([this] { BuscaNombres(); });
  // Picking a name copies its key into the key box.
  cmb_cliente.Click = core::Protegido([this] { toma_clave_cliente(); });
}

void frm_plan_cliente::Form_Load() { Publico::CentraForma(*this); }

void frm_plan_cliente::BuscaNombres() {
  // With no typed text there is no search and the list stays as it is.
  if (cmb_cliente.Text().empty()) return;
  // For example, typing "gar" searches "GAR%" after LimpiaCadena; the query lowers both sides, so
  // the upper-casing does not narrow the match.
  const std::string busca = Publico::LimpiaCadena(vb::UCase(cmb_cliente.Text())) + "%";
  db::Resultset rs = Publico::vg_Conexion->openResultset(kNombres, {busca}, db::CursorType::Static);
  if (rs.eof()) return;  // nothing matches: the list keeps its items
  // The typed text is saved before Clear and written back after the items are added, so the search
  // text survives the refill.
  const std::string texto = cmb_cliente.Text();
  cmb_cliente.Clear();
  // Each item reads "clave - razon", which toma_clave_cliente splits at the first '-'.
  for (; !rs.eof(); rs.moveNext()) cmb_cliente.AddItem(rs.text(0) + " - " + rs.text(1));
  cmb_cliente.Text(texto);
}

bool frm_plan_cliente::toma_clave_cliente() {
  // With no items or no selection nothing is taken.
  if (cmb_cliente.ListCount() == 0 || cmb_cliente.ListIndex() < 0) return false;
  const std::string elegido = cmb_cliente.List(cmb_cliente.ListIndex());
  // For example, "123 - NOMBRE" gives "123"; an item with no '-' is taken whole, since find
  // returns npos and substr then keeps everything.
  const std::string clave = vb::Trim(elegido.substr(0, elegido.find('-')));
  if (clave.empty()) return false;
  txt_catalogos.Text(clave);
  // Leaving the key box looks the key up, which puts the customer's name into the combo.
  txt_catalogos.SetFocus();
  // Focus comes back to the combo once the key box has been left.
  cmb_cliente.SetFocus();
  return true;
}

void frm_plan_cliente::BuscaClave() {
  const std::string clave = txt_catalogos.Text();
  // A blank or all-space key is not looked up.
  if (vb::Trim(clave).empty()) return;
  SQL_utils::AgregaSQL("Select * from a_client where clave = $1");
  SQL_utils::EjecutaSQL("", {clave});
  // Only the first row counts; its field 2 is shown as the customer's name.
  const bool hallado = SQL_utils::SiguienteRenglon();
  const std::string nombre = hallado ? SQL_utils::Campo(2) : std::string();
  // Any further rows are read through to the end before returning.
  while (SQL_utils::SiguienteRenglon()) {
  }
  if (hallado) {
    cmb_cliente.Text(nombre);
    return;
  }
  // An unknown key is reported and the key box is emptied.
  Publico::Aviso("Clave No Existe en el Catálogo...", forms::vbCritical);
  txt_catalogos.Text("");
}

void frm_plan_cliente::Imprime() {
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Reporte de Zentrolias X Cliente.rpt");
  // The only parameter is the key box's text as it stands.
  rep.ParameterFields(0, Parametro("Cliente", txt_catalogos.Text()));
  rep.Destination(report::ToWindow);
  rep.Action(1);
}

// ---- Plans by branch.

frm_plan_localidad::frm_plan_localidad() : Form("frm_plan_localidad") {
  Caption("Zentrolias por Localidad");
  Width(6600);
  Height(3000);
  grid(5, 4);
  Label1.add(0, this, "Localidad").place(0, 0);
  // Branch numbers 0 to 99999, where 0 stands for every branch.
  txt_locali.MinValue(0).MaxValue(99999).place(0, 1);
  lbl_ligas.BorderStyle(1).place(0, 2);
  lbl_titulos.add(1, this, "F2 - Consultas").place(0, 3);
  Label1.add(1, this, "Fecha Inicial").place(1, 0);
  txt_fecha.add(0, this).place(1, 1);
  Label1.add(2, this, "Fecha Final").place(2, 0);
  txt_fecha.add(1, this).place(2, 1);
  Label1.add(3, this, "Status").place(3, 0);
  cmb_catalogo.place(3, 1, 1, 2);
  cmd_imprimir.Default(true).place(4, 2);
  cmd_cancelar.Cancel(true).CausesValidation(false).place(4, 3);

  // A date box that does not hold a date is reset to the server's date and never keeps the focus.
  txt_fecha.Validate = [this](int index, bool&) {
    if (!vb::IsDate(txt_fecha[index].Value())) txt_fecha[index].Value(vb::Variant(Publico::vg_FechaServidor));
  };
  txt_locali.KeyPress = [](int& keyAscii) {
    // Typing '-' is swallowed, so no negative branch can be entered.
    if (keyAscii == '-') keyAscii = 0;
  };
  txt_locali.KeyDown = core::Protegido([](int& keyCode, int) {
    // Only F2 opens the branch lookup.
    if (keyCode != forms::vbKeyF2) return;
    v_locali sucursal;
    // What the person picks is not carried back: he types the branch's number.
    Publico::ConsultaRapida(sucursal.lista("Clave", false));
  });
  // A refused branch cancels leaving the box, so the focus stays there.
  txt_locali.Validate = core::Protegido([this](bool& cancel) { cancel = !ValidaLocalidad(); });
  cmd_imprimir.Click = core::Protegido([this] { Imprime(); });
  cmd_cancelar.Click = [this] { Unload(); };
}

void frm_plan_localidad::Form_Load() {
  Publico::CentraForma(*this);
  // Both dates start on the server's date, and the branch on 0, shown as every branch.
  txt_fecha[0].Value(vb::Variant(Publico::vg_FechaServidor));
  txt_fecha[1].Value(vb::Variant(Publico::vg_FechaServidor));
  LlenaStatus(cmb_catalogo);
  txt_locali.Value(vb::Variant(0));
  lbl_ligas.Caption("TODAS");
}

// A blocked or unknown branch is refused: the box falls back to 0 (every branch) and keeps the
// focus, so that the person sees it before anything is printed.
bool frm_plan_localidad::ValidaLocalidad() {
  const vb::Variant valor = txt_locali.Value();
  // An empty box counts as 0.
  const std::int32_t numero = valor.isNull() ? 0 : vb::CLng(valor);
  if (numero == 0) {
    lbl_ligas.Caption("TODAS");
    return true;
  }
  const auto rechaza = [this](const char* texto) {
    Publico::Aviso(texto, forms::vbCritical);
    txt_locali.Value(vb::Variant(0));
    lbl_ligas.Caption("");
    txt_locali.SetFocus();
    return false;
  };
  v_locali sucursal;
  // The limit keeps the number within 16 bits before the cast: 40000, which the box's 99999
  // maximum allows, would otherwise wrap to a negative key; instead it is refused as not existing.
  if (numero > 32767 || !sucursal.Trae(static_cast<std::int16_t>(numero)))
    return rechaza("La Localidad No Existe...");
  // Only status "A" is accepted.
  if (sucursal.Status != "A") return rechaza("La Localidad está Bloqueada");
  // The branch's description is shown beside its number.
  lbl_ligas.Caption(sucursal.Descrip);
  return true;
}

// Enter reaches the default button without leaving the branch box: the branch is checked here too.
void frm_plan_localidad::Imprime() {
  if (!ValidaLocalidad()) return;
  // Any answer but Yes stops here.
  if (Publico::Aviso("Confirma Imprimir el Reporte?", forms::vbYesNo | forms::vbQuestion) != forms::vbYes) return;
  const vb::Variant localidad = txt_locali.Value();
  rep.WindowTitle("Reporte de Zentrolia por Localidad");
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Reporte de Zentrolias X Localidad.rpt");
  rep.ParameterFields(0, Parametro("Fecha Inicial", FechaReporte(txt_fecha[0].Value())));
  rep.ParameterFields(1, Parametro("Fecha Final", FechaReporte(txt_fecha[1].Value())));
  rep.ParameterFields(2, Parametro("Status", cmb_catalogo.Text().substr(0, 1)));
  // An empty branch box goes as 0, which is every branch.
  rep.ParameterFields(3, Parametro("Localidad", std::to_string(localidad.isNull() ? 0 : vb::CLng(localidad))));
  rep.Destination(report::ToWindow);
  rep.Action(1);
}

// ---- The salesperson's plans by date range.

frm_plan_fecha::frm_plan_fecha() : Form("frm_plan_fecha") {
  Caption("Zentrolias por rango de fecha");
  Width(6600);
  Height(2800);
  grid(5, 4);
  Label1.add(0, this, "Fecha Inicial").place(0, 0);
  Fecha.add(0, this).place(0, 1);
  Label1.add(1, this, "Fecha Final").place(1, 0);
  Fecha.add(1, this).place(1, 1);
  Label1.add(2, this, "Status").place(2, 0);
  cmb_catalogo.place(2, 1, 1, 2);
  Label1.add(3, this, "Agente").place(3, 0);
  // Agent numbers 0 to 99999, shown with the mask "####0".
  txt_numeros.add(0, this, "####0").MinValue(0).MaxValue(99999).place(3, 1);
  lbl_ligas.add(0, this).BorderStyle(1).place(3, 2, 1, 2);
  Botones(*this, cmd_catalogo, 4, 2, [this] { Imprime(); });
}

void frm_plan_fecha::Form_Load() {
  Publico::CentraForma(*this);
  // Both dates start on core::Hoy(), not on the server's date that the branch form uses.
  Fecha[0].Value(vb::Variant(core::Hoy()));
  Fecha[1].Value(vb::Variant(core::Hoy()));
  // Cleared before the lookup, so a user with no agent row prints with an empty promoter.
  promotor_.clear();
  core::Protegido([this] {
    SQL_utils::AgregaSQL("select nume,nombre,promotor from v_agente where usuario = $1");
    SQL_utils::EjecutaSQL("", {Publico::vg_Usuario});
    if (SQL_utils::SiguienteRenglon()) {
      // Only the user's first agent row is used: its field 1 fills the number box and promotor_,
      // and its field 2 the label.
      txt_numeros[0].Value(vb::Variant(SQL_utils::Campo(1)));
      lbl_ligas[0].Caption(SQL_utils::Campo(2));
      promotor_ = SQL_utils::Campo(1);
    }
    // Any remaining rows are read through to the end.
    while (SQL_utils::SiguienteRenglon()) {
    }
  })();
  LlenaStatus(cmb_catalogo);
}

void frm_plan_fecha::Imprime() {
  rep.WindowTitle("Reporte de Zentrolia por Fecha");
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Reporte de Zentrolias X Rango de Fechas.rpt");
  rep.ParameterFields(0, Parametro("Fecha Inicial", FechaReporte(Fecha[0].Value())));
  rep.ParameterFields(1, Parametro("Fecha Final", FechaReporte(Fecha[1].Value())));
  rep.ParameterFields(2, Parametro("Status", cmb_catalogo.Text().substr(0, 1)));
  // promotor_ is the value read on load; the number box is not read here, so editing it does not
  // change the report's promoter.
  rep.ParameterFields(3, Parametro("Promotor", promotor_));
  rep.Destination(report::ToWindow);
  rep.Action(1);
}
