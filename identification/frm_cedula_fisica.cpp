/*
 * The format 5 window is built on MarcoCedula with the shared person helpers. The constructor lays
 * out and shades the person section, sets its tab order, then registers itself as section 0 and
 * the beneficial owner section before TerminaDiseno. The SeccionCedula overrides forward to the
 * shared helpers. They work on the same five control arrays, which persona() bundles together on
 * each call.
 */
#include "identification/frm_cedula_fisica.h"

#include <vector>

#include "core/mensaje_error.h"

using namespace identification;

frm_cedula_fisica::frm_cedula_fisica() : MarcoCedula("frm_cedula_fisica", 5) {
  Width(15600);
  Height(11400);
  frm_fisica.place(0, 0);
  const SeccionPersona p = persona();
  DisponePersona(p);
  // This window gives the extension label the caption "Ext." after the shared layout.
  lbl_fisica[kExtension].Caption("Ext.");
  // What only the customer record fills is locked; what a save requires besides is shaded.
  for (int i : {kNombre, kApPat, kApMat, kCalle, kNumExt, kNumInt, kColonia, kPais, kCiudad, kEstado, kCP})
    txt_fisica[i].Locked(true).BackColor(kColorBloqueado);
  for (int i : {kPaisNacim, kNacionalidad, kActividad, kTipoDoc, kNumFolio, kAutEmisora})
    txt_fisica[i].BackColor(kColorRequerido);
  cmd_actualizar.ToolTipText("Trae Datos del Cliente").place(12, 7);
  chk_benefi.place(17, 0, 1, 8);
  cmd_guardar.add(0, frm_fisica, "Guardar").ToolTipText("Guardar").place(18, 7);
  cmd_eliminar.add(0, frm_fisica, "Eliminar").ToolTipText("Eliminar").place(18, 0);

  // Tab order: the record date, the names, the birth date, the rest of the boxes to the e-mail,
  // "Actualizar", the documents, the last three boxes, the declaration, Save and Delete.
  std::vector<forms::Control*> orden = {&txt_fechafisica[kFechaRegistro]};
  for (int i = kNombre; i <= kApMat; ++i) orden.push_back(&txt_fisica[i]);
  orden.push_back(&txt_fechafisica[kFechaNacimiento]);
  for (int i = kPaisNacim; i <= kCorreo; ++i) orden.push_back(&txt_fisica[i]);
  orden.push_back(&cmd_actualizar);
  for (int d = kIdentificacion; d <= kOtros; ++d) orden.push_back(&chk_fisica[d]);
  for (int i = kOtrosEspecifica; i <= kObservaciones; ++i) orden.push_back(&txt_fisica[i]);
  for (forms::Control* c : {static_cast<forms::Control*>(&chk_benefi), static_cast<forms::Control*>(&cmd_guardar[0]),
                            static_cast<forms::Control*>(&cmd_eliminar[0])})
    orden.push_back(c);
  // Each control takes the current size of tabOrder() as its index, so the order of this list
  // becomes the tab order.
  for (forms::Control* c : orden) c->TabIndex(static_cast<int>(tabOrder().size()));

  // The phone and e-mail boxes come from the format 5 row: telefonos {20, 22} and correo 23.
  ConectaPersona(p, datos().telefonos, datos().correo, -1);
  cmd_actualizar.Click = core::Protegido([this] { Actualizar(); });

  Seccion(0, *this);
  Beneficiario(beneficiario);
  TerminaDiseno();
}

SeccionPersona frm_cedula_fisica::persona() { return {frm_fisica, lbl_fisica, txt_fisica, txt_fechafisica, chk_fisica}; }

bool frm_cedula_fisica::completa() { return PersonaCompleta(persona(), true); }

void frm_cedula_fisica::llena(V_CedulaClientes& cedula) {
  LlenaPersona(persona(), cedula);
  // The declaration check box is stored as "S" or "N".
  cedula.Beneficiario = chk_benefi.Value() == forms::vbChecked ? "S" : "N";
}

void frm_cedula_fisica::muestra(const V_CedulaClientes& cedula) { MuestraPersona(persona(), cedula); }

void frm_cedula_fisica::limpia() {
  // With the format 5 row, this empties boxes 3, 4, 6 to 10, 15 and 20 to 26, and unticks
  // documents 0 to 4. The locked name and address boxes keep their contents.
  LimpiaPersona(persona(), datos().cajasLimpias, datos().documentos);
  frm_fisica.Caption("");
}

// The row kind is ignored: the person section is always prefilled from the customer record, unlike
// in format 6.
void frm_cedula_fisica::trae_datos_cliente(const std::string& /*tipo*/) {
  a_client& c = cliente();
  c.Trae(vm_Cliente);
  PrellenaPersona(persona(), c);
}
