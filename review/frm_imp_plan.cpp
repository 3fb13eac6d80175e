/*
 * Reprints a plan owned by the signed-in salesperson. Form_Load resolves the salesperson from
 * vg_Usuario and stores it in vg_Agente. Busca checks a typed plan number against that salesperson
 * and records a number that passes in revisado_. Imprime prints only when revisado_ matches the
 * box, and calls Busca first otherwise. Any typing in the plan box clears revisado_, so a changed
 * number has to pass again.
 */
#include "review/frm_imp_plan.h"

#include <exception>
#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/v_agente.h"
#include "platform/db/connection.h"
#include "platform/vb/currency.h"
#include "platform/vb/strings.h"

namespace {

// Indexes into txt_numeros, lbl_ligas and cmd_catalogo.
constexpr int kAgente = 0;
constexpr int kPlan = 1;
constexpr int kImprimir = 0;
constexpr int kCerrar = 1;

}  // namespace

frm_imp_plan::frm_imp_plan() : Form("frm_imp_plan") {
  Caption("Impresión del Zentrolia");
  Width(6600);
  Height(2600);
  grid(4, 3);
  Label1.add(0, this, "Agente").place(0, 0);
  txt_numeros.add(kAgente, this, "#####").MinValue(0).MaxValue(99999).Enabled(false).place(0, 1);
  lbl_ligas.add(0, this).BorderStyle(1).place(0, 2);
  Label1.add(1, this, "Zentrolia").place(1, 0);
  txt_numeros.add(kPlan, this, "########").MinValue(0).MaxValue(99999999).Value(0).place(1, 1);
  lbl_ligas.add(1, this).BorderStyle(1).place(1, 2);
  // After the plan's number in the tab order: the window opens in the number's box.
  Chk_SegFormato.TabIndex(lbl_ligas[1].TabIndex()).place(2, 1);
  cmd_catalogo.add(kImprimir, this, "&Imprimir").Default(true).place(3, 1);
  cmd_catalogo.add(kCerrar, this, "&Cancelar").Cancel(true).CausesValidation(false).place(3, 2);

  txt_numeros.Change = [this](int index) {
    // Only the plan box matters here. Each keystroke forgets the last look-up and the customer
    // shown.
    if (index != kPlan) return;
    revisado_ = 0;
    lbl_ligas[1].Caption("");
  };
  txt_numeros.LostFocus = core::Protegido([this](int index) {
    // Only a non-zero number that has not been checked yet is looked up, so leaving the box a
    // second time does not query again.
    if (index == kPlan && Numero(kPlan) != 0 && revisado_ != Numero(kPlan)) Busca();
  });
  cmd_catalogo.Click = core::Protegido([this](int index) {
    if (index == kImprimir) Imprime();
    if (index == kCerrar) Unload();
  });
}

void frm_imp_plan::Form_Load() {
  core::Protegido([this] {
    Publico::CentraForma(*this);
    v_agente agente;
    // When the user is not a salesperson, the boxes stay empty and vg_Agente keeps whatever value
    // it already held.
    if (agente.Trae_usuario(Publico::vg_Usuario)) {
      Publico::vg_Agente = agente.nume;
      txt_numeros[kAgente].Value(vb::Variant(static_cast<std::int32_t>(agente.nume)));
      lbl_ligas[0].Caption(agente.Nombre);
    }
  })();
  Chk_SegFormato.Value(forms::vbUnchecked);
}

std::int32_t frm_imp_plan::Numero(int index) const {
  const vb::Variant valor = txt_numeros[index].Value();
  // An empty box reads as 0, which means no plan.
  return valor.isNull() ? 0 : vb::CLng(valor);
}

// Looks the plan of the box up among the salesperson's own: a refusal sets the box back to 0 and
// gives it the focus (False); a plan that may be reprinted shows its customer (True).
bool frm_imp_plan::Busca() {
  const std::int32_t numope = Numero(kPlan);
  // Cleared first so that any refusal leaves no number marked as checked.
  revisado_ = 0;
  const auto rechaza = [this](const char* texto, int icono) {
    Publico::Aviso(texto, icono);
    txt_numeros[kPlan].Value(vb::Variant(0));
    txt_numeros[kPlan].SetFocus();
    return false;
  };
  // The sums as the money type: four decimals, compared exactly.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT status, nombre,"
      " (invini + seguro + gtiaext + apcred + imp_cred)::numeric(19,4) AS cargos,"
      " (totpagos + punicam + contado + mtofinan)::numeric(19,4) AS abonos"
      " FROM v_zentrolia WHERE numope = $1 AND agente = $2",
      {numope, Publico::vg_Agente}, db::CursorType::ForwardOnly);
  // No row means the plan is missing or belongs to another salesperson. Both cases get the same
  // message.
  if (rs.eof()) return rechaza("El Zentrolia no existe o no eres el Propietario", forms::vbInformation);
  if (rs.value("status").toString() == "K") return rechaza("El Zentrolia está Cancelado", forms::vbInformation);
  if (vb::CCur(rs.value("cargos")) != vb::CCur(rs.value("abonos")))
    return rechaza("Los Cargos y los Abonos del Zentrolia no cuadran. Imposible Reimprimirlo...",
                   forms::vbExclamation);
  lbl_ligas[1].Caption(rs.value("nombre").toString());
  revisado_ = numope;
  return true;
}

void frm_imp_plan::Imprime() {
  const std::int32_t numope = Numero(kPlan);
  // A number of 0 prints nothing.
  if (numope == 0) return;
  if (revisado_ != numope && !Busca()) return;
  rep.PrinterSelect();  // what the person chose in the dialog is not looked at
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes +
                     (Chk_SegFormato.Value() == forms::vbChecked ? "\\Zentrolia\\Zentrolia1.rpt"
                                                                 : "\\Zentrolia\\Zentrolia.rpt"));
  // The FOLIO parameter carries the plan number; for plan 1234 it reads FOLIO;1234;true.
  rep.ParameterFields(0, "FOLIO;" + std::to_string(numope) + ";true");
  rep.WindowTitle("Impresión de Zentrolia");
  rep.Destination(report::ToWindow);
  // Connection mode 2 hands the report a DSN connect string built from the configuration. Any
  // other mode passes an empty string.
  rep.Connect(Publico::vg_ModoConexion == 2 ? "DSN=" + ConfiVelquor::vg_DSN + ";UID=" + ConfiVelquor::vg_DSN +
                                                  ";PWD=" + ConfiVelquor::vg_PasswordBD +
                                                  ";DSQ=" + ConfiVelquor::vg_BaseDatos
                                            : std::string());
  // Action 1 runs the report to the preview window set above.
  rep.Action(1);
}
