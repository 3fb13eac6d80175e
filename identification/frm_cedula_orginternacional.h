#pragma once
// The identification record of an embassy, consulate or international organisation (format 2):
// the organisation on tab 0 (row "E"), its legal representative on tab 1 and the beneficial owner
// on tab 2. The format chooser opens it modally for customers of person type "M". The
// organisation's name, RFC and address but the municipality come from the customer record and
// are locked; "Actualizar" fills them again. Only the date of establishment in Mexico, the
// municipality, the phone, its extension and the e-mail are typed; there is no checklist.
#include "identification/ventana_entidad.h"

class frm_cedula_orginternacional : public identification::VentanaEntidad {
 public:
  // The organisation section's controls by their names.
  forms::Frame& frm_embajada = frm_entidad;
  forms::ControlArray<forms::TextBox>& txt_embajada = txt_entidad;
  forms::ControlArray<forms::DateBox>& txt_fechaembajada = txt_fechaentidad;

  frm_cedula_orginternacional();
};
