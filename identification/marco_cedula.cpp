/*
 * Implements the frame shared by the identification windows. The constructor lays out the ribbon,
 * the tab strip (one tab per caption of the window's data) and the close button, and wires the
 * shared Save, Delete and ribbon events through core::Protegido. The window's design registers its
 * sections by tab index in secciones_; every later command finds its section by the index of the
 * button pressed. A single record object and a single customer object are created lazily and
 * shared by all sections. Load, every Save and every Delete go through the record object, and it
 * is released on unload.
 */
#include "identification/marco_cedula.h"

#include <stdexcept>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "identification/seccion_apoderado.h"
#include "identification/seccion_beneficiario.h"
#include "platform/forms/desktop.h"

namespace identification {

namespace {

bool pregunta(const char* texto) {
  return Publico::Aviso(texto, forms::vbYesNo | forms::vbQuestion) == forms::vbYes;
}

}  // namespace

// datos_ is a reference to the window's data for this format; the body below reads its title and
// tab captions.
MarcoCedula::MarcoCedula(std::string nombre, int formato) : Form(std::move(nombre)), datos_(Ventana(formato)) {
  Caption(datos_.titulo);
  grid(3, 4);
  SSPanel1.grid(1, 2).place(0, 0, 1, 4);
  SSRibbon1.add(0, SSPanel1, "Limpiar").ToolTipText("Limpiar").place(0, 0);
  SSRibbon1.add(1, SSPanel1, "Imprimir").ToolTipText("Imprimir").Visible(false).place(0, 1);
  // The tab count follows the number of captions, so a window with no beneficial owner gets two
  // tabs.
  const int pestanas = static_cast<int>(datos_.pestanas.size());
  TabCedula.Tabs(pestanas);
  for (int i = 0; i < pestanas; ++i) TabCedula.TabCaption(i, datos_.pestanas[static_cast<std::size_t>(i)]);
  TabCedula.TabsPerRow(pestanas).grid(1, 1).place(1, 0, 1, 4);
  cmd_salir.place(2, 3);

  // The two-state buttons act only when they go down, and come up again at once.
  SSRibbon1.Click = core::Protegido([this](int indice, int valor) {
    if (valor == 0) return;
    SSRibbon1[indice].Value(false);
    if (indice == 0)
      Limpiar();
    else
      Imprimir();
  });
  // Save and Delete pass their control-array index, which the sections set to their tab index, so
  // index 1 always means the section on tab 1.
  cmd_guardar.Click = core::Protegido([this](int indice) { Guardar(indice); });
  cmd_eliminar.Click = core::Protegido([this](int indice) { Eliminar(indice); });
  // Close is not wrapped; Unload goes through Form_QueryUnload, which may cancel it.
  cmd_salir.Click = [this] { Unload(); };
}

void MarcoCedula::Seccion(int pestana, SeccionCedula& seccion) {
  // at() throws std::out_of_range for a tab beyond the three slots; registering a tab twice keeps
  // the last section.
  secciones_.at(static_cast<std::size_t>(pestana)) = &seccion;
}

void MarcoCedula::Beneficiario(SeccionBeneficiario& seccion) {
  beneficiario_ = &seccion;
  // The beneficial owner's tab is asked of the section itself, because it is tab 1 in some windows
  // and tab 2 in others.
  Seccion(seccion.pestana(), seccion);
}

void MarcoCedula::Apoderado(SeccionApoderado& seccion) {
  apoderado_ = &seccion;
  Seccion(SeccionApoderado::kPestana, seccion);
}

void MarcoCedula::TerminaDiseno() {
  // Read once, so the four controls below all receive the same index, given in turn: Close, Clear,
  // Print, then the tab strip.
  const int ultimo = static_cast<int>(tabOrder().size());
  for (forms::Control* c : {static_cast<forms::Control*>(&cmd_salir), static_cast<forms::Control*>(&SSRibbon1[0]),
                            static_cast<forms::Control*>(&SSRibbon1[1]), static_cast<forms::Control*>(&TabCedula)})
    c->TabIndex(ultimo);
}

SeccionCedula& MarcoCedula::seccion(int indice) {
  // Throws std::logic_error for a slot that was never registered and std::out_of_range past slot
  // 2.
  SeccionCedula* s = secciones_.at(static_cast<std::size_t>(indice));
  if (!s) throw std::logic_error(Name() + " no tiene sección " + std::to_string(indice));
  return *s;
}

V_CedulaClientes& MarcoCedula::cedula() {
  // Every section gets this same object, so it holds whatever the last Trae or Save put in it.
  if (!cedula_) cedula_ = std::make_unique<V_CedulaClientes>();
  return *cedula_;
}

a_client& MarcoCedula::cliente() {
  if (!cliente_) cliente_ = std::make_unique<a_client>();
  return *cliente_;
}

// ---- Opening and closing.

void MarcoCedula::Form_Load() {
  // A global flag set while an identification window is open; Form_Unload clears it.
  Publico::vg_VentanaAbierta = true;
  Publico::CentraForma(*this);
  // Kept as one byte; Save writes it as TipoFormato only on the principal row.
  formato_ = static_cast<std::uint8_t>(datos_.formato);
  // The tab is enabled again below only when the loaded principal row has Beneficiario "S".
  if (beneficiario_) TabCedula.TabEnabled(beneficiario_->pestana(), false);
  TabCedula.Tab(0);
  // The wrapper is called at once, so a load error is reported and the window still opens.
  core::Protegido([this] { carga_cedula(); })();
}

void MarcoCedula::carga_cedula() {
  V_CedulaClientes& c = cedula();
  SeccionCedula& principal = seccion(0);
  // Trae fills the shared object when a row exists for the plan and the principal kind.
  if (c.Trae(vm_numope, vm_TipoPers)) {
    principal.muestra(c);
    if (beneficiario_) beneficiario_->chk_benefi().Value(c.Beneficiario == "S" ? forms::vbChecked : forms::vbUnchecked);
    principal.marco().Caption("Existe");
    if (beneficiario_ && c.Beneficiario == "S") TabCedula.TabEnabled(beneficiario_->pestana(), true);
    SSRibbon1[1].Visible(true);
  } else {
    principal.limpia();
    // No row yet: the empty section is prefilled from the customer record.
    trae_datos_cliente(vm_TipoPers);
  }
  // Each of these loads its own row into the same object, overwriting the principal row's values
  // in it.
  if (apoderado_) apoderado_->Carga();
  if (beneficiario_) beneficiario_->Carga();
}

void MarcoCedula::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  // Answering No keeps the window open.
  if (!pregunta("Desea Cerrar de la Ventana?")) cancel = 1;
}

void MarcoCedula::Form_Unload(int& /*cancel*/) {
  Publico::vg_VentanaAbierta = false;
  vm_numope = 0;
  // Released so the next opening starts with fresh objects; vm_numope is zeroed with them.
  cedula_.reset();
  cliente_.reset();
}

// ---- The sections' commands.

void MarcoCedula::Guardar(int indice) {
  SeccionCedula& s = seccion(indice);
  // completa shows its own message and moves the focus, so nothing more is needed here.
  if (!s.completa()) return;
  if (!pregunta("Están Correctos los Datos?")) return;
  // Shared object: columns the section does not write keep values from an earlier Trae, which is
  // why the sections blank those they do not use.
  V_CedulaClientes& c = cedula();
  const bool beneficiario = beneficiario_ && indice == beneficiario_->pestana();
  c.Numope = vm_numope;
  // Tab 0 gets the window's kind, the beneficial owner's tab gets "B", and any other tab gets "A";
  // in the company window, tab 1 is saved as "A" and tab 2 as "B".
  c.TipoCli = indice == 0 ? vm_TipoPers : beneficiario ? "B" : "A";
  c.TipoFormato = indice == 0 ? formato_ : 0;
  c.CveCli = vm_Cliente;
  // Called after the keys are set, because llena writes every column except the key, the format
  // and the customer key.
  s.llena(c);
  // The beneficial owner saves through its section and the others through the record; a false
  // result returns before any message or caption change.
  if (beneficiario ? !beneficiario_->Guarda(c) : !c.Guarda()) return;
  Publico::Aviso("Datos Actualizados...", forms::vbInformation);
  s.marco().Caption("Existe");
  SSRibbon1[1].Visible(true);
  s.primera_caja().SetFocus();
}

void MarcoCedula::Eliminar(int indice) {
  SeccionCedula& s = seccion(indice);
  // Delete does not run completa; only the confirmation is asked.
  if (!pregunta("Confirma Eliminar el Registro?")) return;
  V_CedulaClientes& c = cedula();
  c.Numope = vm_numope;
  const bool beneficiario = beneficiario_ && indice == beneficiario_->pestana();
  if (indice == 0) {
    // Each character of dependientes is one row kind; the first kind that has a row refuses the
    // delete with the window's message.
    for (const char* d = datos_.dependientes; *d; ++d) {
      if (c.ExisteComplemento(std::string(1, *d))) {
        Publico::Aviso(datos_.rechazoEliminar, forms::vbCritical);
        return;
      }
    }
    // The principal row is deleted under the window's own kind from datos_, not vm_TipoPers.
    c.TipoCli = datos_.tipo;
  } else {
    c.TipoCli = beneficiario ? "B" : "A";
  }
  if (beneficiario ? !beneficiario_->Elimina(c) : !c.elimina()) return;
  Publico::Aviso("Registro Eliminado", forms::vbInformation);
  // For the other sections, Print stays visible and nothing is prefilled; the beneficial owner's
  // section decides itself what to show after the delete.
  if (indice != 0) {
    if (beneficiario)
      beneficiario_->TrasEliminar();
    else
      s.limpia();
    return;
  }
  s.limpia();
  // Print is hidden only for windows whose data asks for it.
  if (datos_.ocultaImprimirAlEliminar) SSRibbon1[1].Visible(false);
  trae_datos_cliente(vm_TipoPers);
}

void MarcoCedula::Actualizar() {
  if (!pregunta("Confirma Actualizar los Datos del Cliente?")) return;
  // Overwrites the prefilled boxes with the customer record's current values.
  trae_datos_cliente(vm_TipoPers);
}

void MarcoCedula::Limpiar() {
  if (!pregunta("Confirma Limpiar los Datos?")) return;
  // Clears the screen only; no row is deleted, and empty slots are skipped.
  for (SeccionCedula* s : secciones_)
    if (s) s->limpia();
  TabCedula.Tab(0);
  seccion(0).primera_caja().SetFocus();
}

void MarcoCedula::Imprimir() {
  // When the record object refuses to print, nothing else happens.
  if (!cedula().Valida_Impresion(vm_TipoPers)) return;
  // Shows the hourglass until the function returns.
  forms::Hourglass reloj;
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes + datos_.plantilla);
  // For plan 1234, the parameter is "Numope;1234;true".
  rep.ParameterFields(0, "Numope;" + std::to_string(vm_numope) + ";true");
  // The company name is placed between single quotes as a report formula.
  rep.Formulas(1, "Empresa='" + Publico::vg_Empresa->RazonSoc + "'");
  rep.WindowTitle(datos_.tituloReporte);
  // A connection string is built only in connection mode 2; in any other mode an empty string is
  // passed.
  rep.Connect(Publico::vg_ModoConexion == 2
                  ? "DSN=" + ConfiVelquor::vg_DSN + ";UID=" + ConfiVelquor::vg_DSN + ";PWD=" + ConfiVelquor::vg_PasswordBD +
                        ";DSQ=" + ConfiVelquor::vg_BaseDatos
                  : "");
  rep.Action(1);
}

}  // namespace identification
