/*
 * Three report windows, by customer or prospect, by date range, and for one quotation. Each
 * gathers keys from its boxes and sends them as "name;value;true" parameter fields to a report
 * file under vg_RutaReportes, which is shown in a window. They share the Imprimir/Cancelar button
 * pair, the lookup of the signed-in user's salesperson, and the number conversions. In the
 * customer window the key box and the name combo feed each other: leaving the key box looks the
 * name up, opening the combo searches names by the typed prefix, and picking a name puts its key
 * back into the box.
 */
#include "quotes/reportes_cotizacion.h"

#include <cstdint>
#include <string>

#include "core/aviso.h"
#include "core/confi_velquor.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "core/sql_utils.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// "&Imprimir" (element 0, the default button) and "&Cancelar" (element 1, the cancel button) on
// the window's last row.
template <class Imprime>
void Botones(forms::Form& ventana, forms::ControlArray<forms::CommandButton>& cmd, int fila, int columna,
             Imprime imprime) {
  // Default makes Enter press Imprimir, and Cancel makes Escape press Cancelar.
  cmd.add(0, &ventana, "&Imprimir").Default(true).place(fila, columna);
  cmd.add(1, &ventana, "&Cancelar").Cancel(true).place(fila, columna + 1);
  // One Click handler serves both buttons by index. The print action is wrapped in Protegido once,
  // here, and the window is held by reference.
  cmd.Click = [&ventana, imprime = core::Protegido(std::move(imprime))](int index) mutable {
    if (index == 0) {
      imprime();
    } else {
      ventana.Unload();
    }
  };
}

// The signed-in user's salesperson: his number into `numero` and his name into `nombre`; both
// keep what they hold when the user is no salesperson.
void BuscaAgente(forms::NumberBox& numero, forms::Label& nombre) {
  // The salesperson is found in v_agente by the signed-in user's name; only the first row is used.
  SQL_utils::AgregaSQL("SELECT nume, nombre FROM v_agente WHERE usuario = $1");
  SQL_utils::EjecutaSQL("", {Publico::vg_Usuario});
  if (SQL_utils::SiguienteRenglon()) {
    numero.Value(SQL_utils::Campo(1));
    nombre.Caption(SQL_utils::Campo(2));
  }
  // The rest of the result is read through before returning, as BuscaClave and BuscaCotizacion
  // also do.
  while (SQL_utils::SiguienteRenglon()) {
  }
}

// A number box's value as a whole number: 0 when it holds none.
std::int32_t Numero(const forms::NumberBox& caja) {
  const vb::Variant v = caja.Value();
  // Null or Empty gives 0, so an empty salesperson box sends "Vendedor;0;true".
  return v.isNull() || v.isEmpty() ? 0 : static_cast<std::int32_t>(v.toLong());
}

// A key as it is typed for a prospect, bound as a number: a key that is no whole number names no
// prospect (Null finds nothing).
vb::Variant FolioDe(const std::string& clave) {
  const std::string folio = vb::Trim(clave);
  // " 0123 " trims to "0123" and binds 123, while "12A" or a blank key binds Null. Allowing at
  // most nine digits keeps stol within a 32-bit value (999,999,999 at most).
  if (folio.empty() || folio.size() > 9 || folio.find_first_not_of("0123456789") != std::string::npos) return vb::Null;
  return static_cast<std::int32_t>(std::stol(folio));
}

std::string Parametro(const std::string& nombre, const std::string& valor) { return nombre + ";" + valor + ";true"; }

}  // namespace

// ---- Quotations by customer or prospect.

frm_cot_cliente::frm_cot_cliente() : Form("frm_cot_cliente") {
  Caption("Cotizaciones por Cliente o Prospecto");
  Width(6600);
  Height(2600);
  grid(4, 4);
  opt_cotiza.add(0, this, "Prospecto").place(0, 0);
  opt_cotiza.add(1, this, "Cliente").place(0, 1);
  lbl_clave.place(1, 0);
  txt_catalogos.MaxLength(10).place(1, 1);
  lbl_nombre.place(2, 0);
  cmb_cliente.place(2, 1, 1, 3);
  Botones(*this, cmd_catalogo, 3, 2, [this] { Imprime(); });

  txt_catalogos.KeyPress = [this](int& keyAscii) {
    // Typed letters become upper case. For a prospect only digits and Backspace get through; any
    // other key is set to 0 and dropped.
    if (keyAscii > 0 && keyAscii < 256) keyAscii = vb::Asc(vb::UCase(vb::Chr(keyAscii)));
    if (Prospecto() && keyAscii != forms::vbKeyBack && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
  };
  txt_catalogos.Change = [this] {
    // A new key drops the name and any names found for the old key.
    cmb_cliente.Text("");
    cmb_cliente.Clear();
  };
  txt_catalogos.LostFocus = core::Protegido([this] { BuscaClave(); });
  opt_cotiza.Click = [this](int) {
    // Switching between prospect and customer empties the key and the name, but only when either
    // one holds text.
    if (!txt_catalogos.Text().empty() || !cmb_cliente.Text().empty()) {
      txt_catalogos.Text("");
      cmb_cliente.Text("");
      cmb_cliente.Clear();
    }
  };
  cmb_cliente.DropDown = core::Protegido([this] { BuscaNombres(); });
  cmb_cliente.Click = core::Protegido([this] { SeparaClave(); });
}

void frm_cot_cliente::Form_Load() {
  Publico::CentraForma(*this);
  // The window opens in customer mode.
  opt_cotiza[1].Value(true);
}

void frm_cot_cliente::BuscaNombres() {
  if (cmb_cliente.Text().empty()) return;
  // Typing "GAR" searches "GAR%". Prospects are limited to those of the signed-in salesperson
  // (vg_Agente), and customer names match regardless of case through lower().
  const std::string busca = Publico::LimpiaCadena(vb::UCase(cmb_cliente.Text())) + "%";
  db::Resultset rs =
      Prospecto() ? Publico::vg_Conexion->openResultset(
                        "SELECT folio, razon FROM v_prosp_razon WHERE razon LIKE $1 AND c_promotor = $2 ORDER BY razon",
                        {busca, Publico::vg_Agente}, db::CursorType::Static)
                  : Publico::vg_Conexion->openResultset(
                        "SELECT clave, razon FROM a_client WHERE lower(razon::text) LIKE lower($1) ORDER BY razon",
                                                        {busca}, db::CursorType::Static);
  if (rs.eof()) return;  // nothing matches: the list keeps its items
  const std::string texto = cmb_cliente.Text();
  cmb_cliente.Clear();
  // Each item reads "key - name", the form that SeparaClave takes apart.
  for (; !rs.eof(); rs.moveNext()) cmb_cliente.AddItem(rs.text(0) + " - " + rs.text(1));
  // The typed text is put back after the items are replaced.
  cmb_cliente.Text(texto);
}

bool frm_cot_cliente::SeparaClave() {
  if (cmb_cliente.ListCount() == 0 || cmb_cliente.ListIndex() < 0) return false;
  // "1234 - PEREZ" puts "1234" in the key box.
  const std::string elegido = cmb_cliente.List(cmb_cliente.ListIndex());
  // The key is what comes before the first "-" (a key holding "-" is cut at it).
  txt_catalogos.Text(vb::Trim(elegido.substr(0, elegido.find('-'))));
  // Leaving the key box looks the key up, which puts its name back into the combo.
  txt_catalogos.SetFocus();
  cmb_cliente.SetFocus();
  return true;
}

void frm_cot_cliente::BuscaClave() {
  const std::string clave = txt_catalogos.Text();
  if (vb::Trim(clave).empty()) return;
  bool hallado = false;
  std::string nombre;
  // A prospect key is bound through FolioDe and must belong to vg_Agente; a customer key is bound
  // as typed. The name comes from column 1 of v_prosp_razon or from column 2 of a_client.
  if (Prospecto()) {
    SQL_utils::AgregaSQL("SELECT * FROM v_prosp_razon WHERE folio = $1");
    SQL_utils::AgregaSQL(" AND c_promotor = $2");
    SQL_utils::EjecutaSQL("", {FolioDe(clave), Publico::vg_Agente});
    if ((hallado = SQL_utils::SiguienteRenglon())) nombre = SQL_utils::Campo(1);
  } else {
    SQL_utils::AgregaSQL("SELECT * FROM a_client WHERE clave = $1");
    SQL_utils::EjecutaSQL("", {clave});
    if ((hallado = SQL_utils::SiguienteRenglon())) nombre = SQL_utils::Campo(2);
  }
  while (SQL_utils::SiguienteRenglon()) {
  }
  if (hallado) {
    cmb_cliente.Text(nombre);
    return;
  }
  // When nothing is found, the message names the cause and the key box is emptied.
  Publico::Aviso(Prospecto() ? "Clave No Existe en el Catálogo o No pertenece al Promotor..."
                             : "Clave No Existe en el Catálogo...",
                 forms::vbCritical);
  txt_catalogos.Text("");
}

void frm_cot_cliente::Imprime() {
  const std::string clave = txt_catalogos.Text();
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Reporte de Cotizaciones X Cliente.rpt");
  // For a prospect, CLIENTE gets "C" and PROSPECTO gets the key's number: "0045" gives "45" and an
  // empty key gives "0". For a customer, CLIENTE gets the key and PROSPECTO gets "0".
  if (Prospecto()) {
    rep.ParameterFields(0, Parametro("CLIENTE", "C"));
    rep.ParameterFields(1, Parametro("TIPO", "P"));
    rep.ParameterFields(2, Parametro("PROSPECTO", vb::CStr(vb::Variant(vb::Val(clave)))));
  } else {
    rep.ParameterFields(0, Parametro("CLIENTE", clave));
    rep.ParameterFields(1, Parametro("TIPO", "C"));
    rep.ParameterFields(2, Parametro("PROSPECTO", "0"));
  }
  rep.Destination(report::ToWindow);
  rep.Action(1);
}

// ---- Quotations by date range.

frm_cot_fecha::frm_cot_fecha() : Form("frm_cot_fecha") {
  Caption("Cotizaciones por rango de fecha");
  Width(6000);
  Height(2400);
  grid(4, 4);
  lbl_fecha.add(0, this, "Fecha Inicial").place(0, 0);
  Fecha.add(0, this).place(0, 1);
  lbl_fecha.add(1, this, "Fecha Final").place(1, 0);
  Fecha.add(1, this).place(1, 1);
  lbl_agente.place(2, 0);
  txt_numeros.add(0, this, "####0").Format("####0").MinValue(-99999).MaxValue(99999).place(2, 1);
  lbl_ligas.add(0, this).BorderStyle(1).place(2, 2, 1, 2);
  Botones(*this, cmd_catalogo, 3, 2, [this] { Imprime(); });
}

void frm_cot_fecha::Form_Load() {
  Publico::CentraForma(*this);
  // Both dates start at today, a one-day range.
  Fecha[0].Value(core::Hoy());
  Fecha[1].Value(core::Hoy());
  // Fills in the salesperson's number and name; for a user who is not a salesperson, both keep
  // whatever they already held.
  core::Protegido([this] { BuscaAgente(txt_numeros[0], lbl_ligas[0]); })();
}

void frm_cot_fecha::Imprime() {
  // Each date goes to the report as the text "Date(yyyy,mm,dd)", built from the box's value.
  const auto fecha = [this](int i) { return "Date(" + vb::Format(Fecha[i].Value(), "yyyy,mm,dd") + ")"; };
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Reporte de Cotizaciones X Rango de Fecha.rpt");
  rep.ParameterFields(0, Parametro("Fecha Inicial", fecha(0)));
  rep.ParameterFields(1, Parametro("Fecha Final", fecha(1)));
  rep.ParameterFields(2, Parametro("Vendedor", std::to_string(Numero(txt_numeros[0]))));
  rep.Destination(report::ToWindow);
  rep.Action(1);
}

// ---- One quotation.

frm_imp_cotiza::frm_imp_cotiza() : Form("frm_imp_cotiza") {
  Caption("Impresión de Cotizaciones");
  Width(6000);
  Height(2000);
  grid(3, 4);
  lbl_agente.place(0, 0);
  txt_numeros.add(0, this, "####0").Format("####0").MinValue(-99999).MaxValue(99999).place(0, 1);
  lbl_ligas.add(0, this).BorderStyle(1).place(0, 2, 1, 2);
  lbl_cotizacion.place(1, 0);
  // The quotation box starts at 0, which BuscaCotizacion treats as no quotation.
  txt_numeros.add(1, this, "########").Format("########").MinValue(-99999999).MaxValue(99999999).Value(0).place(1, 1);
  lbl_ligas.add(1, this).BorderStyle(1).place(1, 2, 1, 2);
  Botones(*this, cmd_catalogo, 2, 2, [this] { Imprime(); });

  txt_numeros.Change = [this](int index) {
    // Changing the quotation number clears the customer shown beside it, until the number is
    // looked up again on leaving the box.
    if (index == 1) lbl_ligas[1].Caption("");
  };
  // Only the quotation box (index 1) triggers a lookup; the salesperson box does not.
  txt_numeros.LostFocus = [this](int index) {
    if (index == 1) core::Protegido([this] { BuscaCotizacion(); })();
  };
}

void frm_imp_cotiza::Form_Load() {
  Publico::CentraForma(*this);
  core::Protegido([this] { BuscaAgente(txt_numeros[0], lbl_ligas[0]); })();
}

void frm_imp_cotiza::BuscaCotizacion() {
  const std::int32_t numero = Numero(txt_numeros[1]);
  if (numero == 0) return;
  SQL_utils::AgregaSQL("SELECT cliente FROM v_cotiza_e WHERE numcot = $1");
  SQL_utils::AgregaSQL(" AND vendedor = $2");
  // The quotation must match both the typed number and the salesperson number in the first box.
  SQL_utils::EjecutaSQL("", {numero, Numero(txt_numeros[0])});
  const bool hallada = SQL_utils::SiguienteRenglon();
  const std::string cliente = hallada ? SQL_utils::Campo(1) : std::string();
  while (SQL_utils::SiguienteRenglon()) {
  }
  if (hallada) {
    lbl_ligas[1].Caption(cliente);
    return;
  }
  // When nothing is found, the box goes back to 0 and keeps the focus.
  Publico::Aviso("No existe la cotización o no eres el propietario.", forms::vbInformation);
  txt_numeros[1].Value(0);
  txt_numeros[1].SetFocus();
}

void frm_imp_cotiza::Imprime() {
  rep.PrinterSelect();  // what the person chose in the dialog is not looked at
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Cotizacion de Unidades.rpt");
  rep.ParameterFields(0, Parametro("Cotizacion", std::to_string(Numero(txt_numeros[1]))));
  rep.ParameterFields(1, Parametro("AGENTE", lbl_ligas[1].Caption()));
  rep.Destination(report::ToWindow);
  rep.Action(1);
}
