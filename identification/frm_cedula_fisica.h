#pragma once
// The identification record of a natural person, Mexican or a resident foreigner (format 5): the
// principal row "F" on tab 0 "Persona Física" and the beneficial owner on tab 1 "Beneficiario".
// The format chooser opens it modally for customers of person type "F" or "E". The person section
// is prefilled from the customer record; the boxes that only the customer record fills (names
// and address) are locked, and "Actualizar" fills them again. The frame (marco_cedula.h) does the
// rest.
#include <string>

#include "identification/marco_cedula.h"
#include "identification/seccion_beneficiario.h"
#include "identification/seccion_persona.h"

class frm_cedula_fisica : public identification::MarcoCedula, private identification::SeccionCedula {
 public:
  forms::Frame frm_fisica{TabCedula.page(0), "frm_fisica"};
  forms::ControlArray<forms::Label> lbl_fisica{this, "lbl_fisica"};
  // Boxes 0 to 26, date 0 (record date, read-only) and 1 (birth date), the five documents: see
  // seccion_persona.h for what each holds.
  forms::ControlArray<forms::TextBox> txt_fisica{this, "txt_fisica"};
  forms::ControlArray<forms::DateBox> txt_fechafisica{this, "txt_fechafisica"};
  forms::ControlArray<forms::CheckBox> chk_fisica{this, "chk_fisica"};
  forms::CommandButton cmd_actualizar{frm_fisica, "cmd_actualizar", "Actualizar"};
  forms::CheckBox chk_benefi{frm_fisica, "chk_benefi", identification::LeyendaBeneficiario(17)};
  identification::SeccionBeneficiario beneficiario{*this, chk_benefi};

  frm_cedula_fisica();

 private:
  identification::SeccionPersona persona();

  // The person section.
  forms::Frame& marco() override { return frm_fisica; }
  forms::Control& primera_caja() override { return txt_fisica[identification::kNombre]; }
  bool completa() override;
  void llena(V_CedulaClientes& cedula) override;
  void muestra(const V_CedulaClientes& cedula) override;
  void limpia() override;  // limpia_persona
  void trae_datos_cliente(const std::string& tipo) override;
};
