#pragma once
// The identification record of a trust (format 4): the trust on tab 0 (row "I") and its legal
// representative or fiduciary delegate on tab 1; no beneficial owner and no "Actualizar". The
// format chooser opens it modally for customers of person type "M". The trust's name comes from
// the customer record and is locked; the trust number is the only box typed; the RFC is locked
// and shows only what a stored row holds, and is never prefilled.
#include "identification/ventana_entidad.h"

class frm_cedula_fideicomiso : public identification::VentanaEntidad {
 public:
  // The trust section's controls by their names.
  forms::Frame& frm_fideicomiso = frm_entidad;
  forms::ControlArray<forms::TextBox>& txt_fideicomiso = txt_entidad;
  forms::ControlArray<forms::DateBox>& txt_fechafide = txt_fechaentidad;

  frm_cedula_fideicomiso();
};
