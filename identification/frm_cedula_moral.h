#pragma once
// The identification record of a company, Mexican or foreign (format 1): the company on tab 0
// "Persona Moral Mexicana o Extranjera" (row "M"), its legal representative on tab 1 and the
// beneficial owner on tab 2. The format chooser opens it modally for customers of person type
// "M". The company's name, RFC and address come from the customer record and are locked;
// "Actualizar" fills them again. The company row has no checklist: its document type is the
// public registry, its three dates are the record's, the incorporation's and the registry's.
#include "identification/ventana_entidad.h"

class frm_cedula_moral : public identification::VentanaEntidad {
 public:
  // The company section's controls by their names.
  forms::Frame& frm_moral = frm_entidad;
  forms::ControlArray<forms::TextBox>& txt_moral = txt_entidad;
  forms::ControlArray<forms::DateBox>& txt_fechamoral = txt_fechaentidad;

  frm_cedula_moral();
};
