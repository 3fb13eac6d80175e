#pragma once
// The identification record of a legal entity of public law (format 3): the entity on tab 0
// (row "P") and the official or public servant who acts for it on tab 1; no beneficial owner.
// The format chooser opens it modally for customers of person type "M". The entity's name, RFC
// and address but the municipality come from the customer record and are locked; "Actualizar"
// fills them again. There is no checklist.
#include "identification/ventana_entidad.h"

class frm_cedula_moral_publico : public identification::VentanaEntidad {
 public:
  // The entity section's controls by their names.
  forms::Frame& frm_publico = frm_entidad;
  forms::ControlArray<forms::TextBox>& txt_moral = txt_entidad;
  forms::ControlArray<forms::DateBox>& txt_fechamoral = txt_fechaentidad;

  frm_cedula_moral_publico();
};
