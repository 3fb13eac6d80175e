/*
 * Runs the cancellation window: Form_Load fills the salesperson's box and name from v_agente for
 * the logged-in user, and each look-up searches only that salesperson's plans. The plan box's
 * Change handler forgets the last look-up, its LostFocus handler runs Busca on a number not yet
 * looked up, and the accept button runs Cancela. Busca leaves revisado_, status_ and revision_
 * describing the plan it accepted. Cancela passes that status and revision to review::CancelaPlan
 * and treats a false result as a plan changed by someone else.
 */
#include "review/frm_cancela.h"

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/sql_utils.h"
#include "plan/zentrolia.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"
#include "review/decisiones.h"

namespace {

// The boxes of txt_numeros.
constexpr int kAgente = 0;
constexpr int kPlan = 1;
// The labels of lbl_ligas.
constexpr int kNombreAgente = 0;
constexpr int kCliente = 1;
constexpr int kSerie = 2;
constexpr int kPresentacion = 3;
// The buttons of cmd_catalogo.
constexpr int kAceptar = 0;
constexpr int kCerrar = 1;


}  // namespace

frm_cancela::frm_cancela() : Form("frm_cancela") {
  Caption("Cancelación del Zentrolia");
  Width(6600);
  Height(3400);
  grid(6, 3);
  const char* titulos[] = {"Agente", "Zentrolia", "Cliente", "Numero de Serie", "Presentacion"};
  for (int i = 0; i < 5; ++i) Label1.add(i, this, titulos[i]).place(i, 0);
  // The salesperson box is shut because Form_Load fills it, so the look-up's AGENTE filter can
  // only use the logged-in user's number.
  txt_numeros.add(kAgente, this, "#####").MinValue(0).MaxValue(99999).Enabled(false).place(0, 1);
  lbl_ligas.add(kNombreAgente, this).BorderStyle(1).place(0, 2);
  txt_numeros.add(kPlan, this, "########").MinValue(0).MaxValue(99999999).place(1, 1);
  lbl_ligas.add(kCliente, this).BorderStyle(1).place(2, 1, 1, 2);
  lbl_ligas.add(kSerie, this).BorderStyle(1).place(3, 1, 1, 2);
  lbl_ligas.add(kPresentacion, this).BorderStyle(1).place(4, 1, 1, 2);
  cmd_catalogo.add(kAceptar, this, "&Aceptar").Default(true).place(5, 1);
  cmd_catalogo.add(kCerrar, this, "&Cancelar").Cancel(true).CausesValidation(false).place(5, 2);

  // Clearing revisado_ means an edited number must pass Busca again before Cancela acts on it,
  // even when it is retyped to the number already checked.
  txt_numeros.Change = [this](int index) {
    if (index != kPlan) return;
    revisado_ = 0;
    for (int i : {kCliente, kSerie, kPresentacion}) lbl_ligas[i].Caption("");
  };
  txt_numeros.LostFocus = core::Protegido([this](int index) {
    // A box that reads 0 (empty, or just set to 0 by a refusal) and a number already looked up run
    // no query.
    if (index == kPlan && Numero(kPlan) != 0 && revisado_ != Numero(kPlan)) Busca();
  });
  cmd_catalogo.Click = core::Protegido([this](int index) {
    if (index == kAceptar) Cancela();
    if (index == kCerrar) Unload();
  });
}

void frm_cancela::Form_Load() {
  core::Protegido([this] {
    Publico::CentraForma(*this);
    // Only the first v_agente row is used; with none, both the box and the name stay empty.
    SQL_utils::EjecutaSQL("select nume,nombre from v_agente where usuario=$1", {Publico::vg_Usuario});
    if (SQL_utils::SiguienteRenglon()) {
      txt_numeros[kAgente].Text(SQL_utils::Campo(1));
      lbl_ligas[kNombreAgente].Caption(SQL_utils::Campo(2));
    }
  })();
}

std::int32_t frm_cancela::Numero(int index) const {
  const vb::Variant valor = txt_numeros[index].Value();
  // An empty box reads as 0, which every caller treats as "no plan".
  return valor.isNull() ? 0 : vb::CLng(valor);
}

// Looks the plan of the box up among the salesperson's own: a refusal sets the box back to 0 and
// gives it the focus (False); a plan that may be cancelled shows its customer and unit (True).
bool frm_cancela::Busca() {
  const std::int32_t numope = Numero(kPlan);
  // Cleared before the query, so a refusal or a thrown error leaves no number marked as checked.
  revisado_ = 0;
  const auto rechaza = [this](const char* texto) {
    Publico::Aviso(texto, forms::vbInformation);
    txt_numeros[kPlan].Value(vb::Variant(0));
    txt_numeros[kPlan].SetFocus();
    return false;
  };
  SQL_utils::EjecutaSQL("Select NOMBRE,STATUS,NUMSERIE,TIPOVTA,REVISION from v_ZENTROLIA where NUMOPE=$1 AND AGENTE = $2",
                        {numope, Numero(kAgente)});
  if (!SQL_utils::SiguienteRenglon()) return rechaza("El Zentrolia no existe o no eres el propietario.");
  const std::string status = SQL_utils::Campo(2);
  if (status == "K") return rechaza("El Zentrolia está cancelado");
  if (status == "F") return rechaza("El Zentrolia está Facturado");
  const std::string nombre = SQL_utils::Campo(1);
  const std::string serie = SQL_utils::Campo(3);
  // TIPOVTA "U" sends the unit's description to V_USADAS instead of V_UNIDAD.
  const bool usada = SQL_utils::Campo(4) == "U";
  const std::int32_t revision = static_cast<std::int32_t>(vb::Val(SQL_utils::Campo(5)));
  lbl_ligas[kCliente].Caption(nombre);
  lbl_ligas[kSerie].Caption(serie);
  SQL_utils::EjecutaSQL(usada ? "Select DESCRIP1 from V_USADAS where NUMSERIE = $1"
                              : "Select DESCPRES from V_UNIDAD where NUMSERIE = $1",
                        {serie});
  // A unit missing from the view still lets the plan pass; only the caption tells of it.
  lbl_ligas[kPresentacion].Caption(SQL_utils::SiguienteRenglon() ? SQL_utils::Campo(1)
                                                                 : std::string("ERROR, Unidad No Encontrada..."));
  // The look-up's results are stored only here, after every refusal has been passed.
  revisado_ = numope;
  status_ = status;
  revision_ = revision;
  return true;
}

// Cancels the plan that passed the look-up, while it keeps the status the look-up read.
void frm_cancela::Cancela() {
  const std::int32_t numope = Numero(kPlan);
  if (numope == 0) return;
  // Busca shows its own refusal message, so a failing number just stops here.
  if (revisado_ != numope && !Busca()) return;
  if (Publico::Aviso("¿Deseas cancelar el Zentrolia?", forms::vbYesNo | forms::vbQuestion) != forms::vbYes) return;
  bool cancelado = false;
  try {
    cancelado = review::CancelaPlan(*Publico::vg_Conexion, numope, {status_, revision_});
  } catch (const forms::EndOfProcess&) {
    // EndOfProcess is rethrown so it passes on past this window; any other error is shown and the
    // window stays open.
    throw;
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
    return;
  }
  if (!cancelado) {
    Publico::Aviso(plan::kZentroliaModificado, forms::vbExclamation);
    return;
  }
  Publico::Aviso("Se Canceló el Zentrolia.....", forms::vbInformation);
  Unload();
}
