/*
 * Builds and runs the beneficial owner section on the tab that the window's format picks, laying
 * out and wiring the shared person fields through seccion_persona and adding that tab's own Save
 * and Delete buttons. The constructor takes over the principal declaration box's Click, so that
 * ticking it enables the tab and unticking it disables the tab and empties the section. Carga
 * reads row "B" into the window's shared cedula. Guarda and Elimina each wrap the row change and
 * the principal flag update in one transaction on the shared connection. TrasEliminar then either
 * clears the section and unticks the declaration, or prefills the section from the customer, as
 * the window's format says.
 */
#include "identification/seccion_beneficiario.h"

#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/db/connection.h"

namespace identification {

// The frame goes on the page of the format's pestana, so one class serves the four windows.
SeccionBeneficiario::SeccionBeneficiario(MarcoCedula& ventana, forms::CheckBox& chk_benefi)
    : frm_beneficiario{ventana.TabCedula.page(identification::Beneficiario(ventana.datos().formato).pestana),
                       "frm_beneficiario"},
      lbl_beneficiario{&ventana, "lbl_beneficiario"},
      txt_beneficiario{&ventana, "txt_beneficiario"},
      txt_fechabenef{&ventana, "txt_fechabenef"},
      chk_beneficiario{&ventana, "chk_beneficiario"},
      ventana_(ventana),
      chk_benefi_(chk_benefi),
      diferencias_(identification::Beneficiario(ventana.datos().formato)) {
  frm_beneficiario.place(0, 0);
  // persona() bundles references to the five control arrays, so layout and handlers below act on
  // the same controls that the save and load code reads.
  const SeccionPersona p = persona();
  DisponePersona(p);
  // The boxes a save requires are shaded; none is locked.
  for (int i : CajasRequeridas()) txt_beneficiario[i].BackColor(kColorRequerido);
  // Save and Delete are entries of the window's button arrays indexed by tab, so this tab gets its
  // own pair.
  ventana.cmd_guardar.add(pestana(), frm_beneficiario, "Guardar").ToolTipText("Guardar").place(18, 7);
  ventana.cmd_eliminar.add(pestana(), frm_beneficiario, "Eliminar").ToolTipText("Eliminar").place(18, 0);
  // Where it comes last, the colonia box follows Delete.
  if (diferencias_.coloniaAlFinal) txt_beneficiario[kColonia].TabIndex(ventana.cmd_eliminar[pestana()].TabIndex());

  // The phone checks cover kTelPart and kTelcel; kCorreo gets lowercase typing and the mail check,
  // and kRfc the RFC check.
  ConectaPersona(p, {kTelPart, kTelcel}, kCorreo, kRfc);
  // The handler fires for every date box, but only the registration date brings its tab forward,
  // and unless the format always selects, only while the tab is enabled.
  txt_fechabenef.GotFocus = [this](int i) {
    if (i != kFechaRegistro) return;
    if (diferencias_.fechaSeleccionaSiempre || ventana_.TabCedula.TabEnabled(pestana())) ventana_.TabCedula.Tab(pestana());
  };
  chk_benefi_.Click = core::Protegido([this] { Declara(); });
}

SeccionPersona SeccionBeneficiario::persona() {
  return {frm_beneficiario, lbl_beneficiario, txt_beneficiario, txt_fechabenef, chk_beneficiario};
}

void SeccionBeneficiario::Declara() {
  // Ticking only enables the tab and keeps what was typed; unticking clears the screen, while row
  // "B" itself stays stored.
  if (chk_benefi_.Value() == forms::vbChecked) {
    ventana_.TabCedula.TabEnabled(pestana(), true);
    return;
  }
  ventana_.TabCedula.TabEnabled(pestana(), false);
  limpia();
}

bool SeccionBeneficiario::completa() { return PersonaCompleta(persona(), diferencias_.pideCurp); }

void SeccionBeneficiario::llena(V_CedulaClientes& cedula) {
  LlenaPersona(persona(), cedula);
  cedula.Beneficiario = "N";  // the declaration belongs to the principal row
}

void SeccionBeneficiario::muestra(const V_CedulaClientes& cedula) { MuestraPersona(persona(), cedula); }

void SeccionBeneficiario::limpia() {
  std::vector<int> todas;
  // Indices 0 to 26 cover every person box; kOtros + 1 is the count of checklist boxes to untick.
  for (int i = 0; i < static_cast<int>(CamposPersona().size()); ++i) todas.push_back(i);
  LimpiaPersona(persona(), todas, kOtros + 1);
  // Removes the "Existe" mark that Carga sets when a stored row is shown.
  frm_beneficiario.Caption("");
}

void SeccionBeneficiario::Carga() {
  V_CedulaClientes& cedula = ventana_.cedula();
  if (!cedula.Trae(ventana_.vm_numope, "B")) {
    limpia();
    return;
  }
  muestra(cedula);
  frm_beneficiario.Caption("Existe");
}

bool SeccionBeneficiario::Guarda(V_CedulaClientes& cedula) {
  {
    // The transaction lives in its own block so that it has ended before the declaration box is
    // ticked.
    db::Transaction transaccion(*Publico::vg_Conexion);
    if (!cedula.Guarda()) {
      transaccion.rollback();
      return false;
    }
    cedula.Actualiza_Beneficiario("S", ventana_.vm_TipoPers);
    transaccion.commit();
  }
  chk_benefi_.Value(forms::vbChecked);
  return true;
}

bool SeccionBeneficiario::Elimina(V_CedulaClientes& cedula) {
  db::Transaction transaccion(*Publico::vg_Conexion);
  if (!cedula.elimina()) {
    transaccion.rollback();
    return false;
  }
  cedula.Actualiza_Beneficiario("N", ventana_.vm_TipoPers);
  transaccion.commit();
  return true;
}

void SeccionBeneficiario::TrasEliminar() {
  limpia();
  // Prefilling reads the customer by vm_Cliente into the window's record; in that case the tab and
  // the declaration are left as they were.
  if (diferencias_.prellenaAlEliminar) {
    a_client& cliente = ventana_.cliente();
    cliente.Trae(ventana_.vm_Cliente);
    PrellenaPersona(persona(), cliente);
    return;
  }
  ventana_.TabCedula.TabEnabled(pestana(), false);
  chk_benefi_.Value(forms::vbUnchecked);
}

}  // namespace identification
