#pragma once
// The legal representative section: the natural person who acts for a company, an embassy or
// international organisation, a public-law entity (its official or public servant) or a trust
// (its delegate). It is row "A" of the plan's identification record, on tab 1 "Apoderado Legal"
// of the four legal-entity windows. The user types every field: the section is never prefilled
// and no box is locked.
//
// - Load: row "A" shown (boxes first, then the checklist, so a ticked "RFC" empties the no-RFC
//   statement even as it loads), or the section cleared.
// - Save: the names, the document type, number and authority, the birth date, every document
//   before "RFC" ticked, the statement when "RFC" is unticked, the other document's description
//   when "Otros" is ticked; then row "A" with the record date of the login and the columns a representative has
//   no use for empty.
// - Delete: row "A" deleted and the section cleared; Print stays as it was.
// Where the four windows differ (boxes, captions, the trust's phone, extension and e-mail and
// its checklist without proof of address) comes from formatos.h (Apoderado).
#include <string>
#include <vector>

#include "identification/formatos.h"
#include "identification/marco_cedula.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"

namespace identification {

class SeccionApoderado : public SeccionCedula {
 public:
  // The tab of every representative section.
  static constexpr int kPestana = 1;

  // Builds the section on tab 1 of `ventana` (the window's format tells which of the four).
  explicit SeccionApoderado(MarcoCedula& ventana);

  forms::Frame frm_apoderado;
  forms::ControlArray<forms::Label> lbl_apoderado;
  forms::ControlArray<forms::TextBox> txt_apoderado;
  forms::DateBox txt_fecapoderado;
  forms::ControlArray<forms::CheckBox> chk_apoderado;

  // The index of the box that holds `propiedad` in this window; -1 when it has none.
  int caja(std::string V_CedulaClientes::*propiedad) const;
  // The index of the checklist box that sets `propiedad`; -1 when it has none.
  int documento(std::string V_CedulaClientes::*propiedad) const;

  forms::Frame& marco() override { return frm_apoderado; }
  forms::Control& primera_caja() override { return txt_apoderado[0]; }
  bool completa() override;
  void llena(V_CedulaClientes& cedula) override;
  void muestra(const V_CedulaClientes& cedula) override;
  void limpia() override;  // limpia_apoderado

  // Puts the section's controls last in the window's tab order: the names, the birth date, the
  // boxes to the checklist, the checklist, the last three boxes, Save and Delete.
  void OrdenaTabulacion();

  // The load of row "A".
  void Carga();

 private:
  void dispone();
  void conecta();

  MarcoCedula& ventana_;
  const ApoderadoVentana& diferencias_;
  std::vector<std::string V_CedulaClientes::*> cajas_;       // the boxes' columns by index
  std::vector<std::string V_CedulaClientes::*> documentos_;  // the checklist's columns by index
};

}  // namespace identification
