#pragma once
// The beneficial owner section: the person or group of persons, other than the customer, who will
// use or dispose of the vehicle. It is row "B" of the plan's identification record, on its own
// tab ("Beneficiario") of the natural person, visiting foreigner, company and embassy windows,
// with the person fields of seccion_persona.h. The declaration box chk_benefi of the principal
// section (the principal row's Beneficiario) enables the tab when ticked; unticked it disables
// the tab and empties the section on screen, and the next principal save with it unticked removes
// row "B".
//
// - Load: row "B" shown, or the section cleared; neither the tab nor the declaration changes.
// - Save: row "B" written and the principal row's flag set to "S", both or neither; the
//   declaration ticked. A beneficial owner may be saved before the customer's row exists.
// - Delete: row "B" deleted and the principal flag set to "N", both or neither; then, by window,
//   the section cleared with the tab disabled and the declaration unticked, or the section
//   prefilled from the customer with the declaration kept.
// Where the four windows differ comes from formatos.h (Beneficiario).
#include <string>

#include "identification/formatos.h"
#include "identification/marco_cedula.h"
#include "identification/seccion_persona.h"

namespace identification {

class SeccionBeneficiario : public SeccionCedula {
 public:
  // Builds the section on its tab of `ventana` (the window's format tells which) and takes over
  // the declaration box's Click.
  SeccionBeneficiario(MarcoCedula& ventana, forms::CheckBox& chk_benefi);

  forms::Frame frm_beneficiario;
  forms::ControlArray<forms::Label> lbl_beneficiario;
  forms::ControlArray<forms::TextBox> txt_beneficiario;
  forms::ControlArray<forms::DateBox> txt_fechabenef;
  forms::ControlArray<forms::CheckBox> chk_beneficiario;

  int pestana() const { return diferencias_.pestana; }
  // The declaration box of the principal section.
  forms::CheckBox& chk_benefi() { return chk_benefi_; }

  forms::Frame& marco() override { return frm_beneficiario; }
  forms::Control& primera_caja() override { return txt_beneficiario[kNombre]; }
  bool completa() override;
  void llena(V_CedulaClientes& cedula) override;
  void muestra(const V_CedulaClientes& cedula) override;
  void limpia() override;  // limpia_beneficiario

  // muestra_beneficiario: the load of row "B".
  void Carga();
  // Row "B" saved and the principal flag "S", as one unit, then the declaration ticked. False
  // (nothing changed, the error shown) when the save failed.
  bool Guarda(V_CedulaClientes& cedula);
  // Row "B" deleted and the principal flag "N", as one unit. False when there was nothing to
  // delete or it failed (already said).
  bool Elimina(V_CedulaClientes& cedula);
  // What the window does once row "B" is gone.
  void TrasEliminar();

 private:
  SeccionPersona persona();
  void Declara();

  MarcoCedula& ventana_;
  forms::CheckBox& chk_benefi_;
  const BeneficiarioVentana& diferencias_;
};

}  // namespace identification
