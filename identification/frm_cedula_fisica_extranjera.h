#pragma once
// The identification record of a foreign natural person on a visit, not resident in the country
// (format 6): the person on tab 0 "Pers. Física Extranjera Visitante" (row "V") and the
// beneficial owner on tab 1 "Beneficiario". The format chooser opens it modally for customers of
// person type "F" or "E". The person records no RFC, CURP, place of birth, migratory status,
// foreign tax id nor no-RFC statement: Save stores them empty. The names and the address come
// from the customer record and are locked; "Actualizar" fills them again, and the customer's
// country goes into both the country of birth and the country. The frame (marco_cedula.h) does
// the rest.
#include <string>

#include "identification/marco_cedula.h"
#include "identification/seccion_beneficiario.h"

class frm_cedula_fisica_extranjera : public identification::MarcoCedula, private identification::SeccionCedula {
 public:
  // The boxes by index.
  enum Caja : int {
    kNombre = 0, kApPat, kApMat, kPaisNacim, kNacionalidad, kActividad, kTipoDoc, kNumFolio, kAutEmisora, kCalle,
    kNumExt, kNumInt, kColonia, kDelegacion, kPais, kCiudad, kEstado, kCP, kTelPart, kExtension, kTelcel, kCorreo,
    kOtrosEspecifica, kObservaciones,
  };
  // The checklist by index.
  enum Documento : int { kPasaporte = 0, kMigracion, kComprobante, kOtros };

  forms::Frame frm_fisica{TabCedula.page(0), "frm_fisica"};
  forms::ControlArray<forms::Label> lbl_fisica{this, "lbl_fisica"};
  forms::ControlArray<forms::Label> lbl_catalogos{this, "lbl_catalogos"};
  forms::ControlArray<forms::TextBox> txt_fisica{this, "txt_fisica"};
  // 0 the record date (read-only), 1 the birth date.
  forms::ControlArray<forms::DateBox> txt_fechafisica{this, "txt_fechafisica"};
  forms::ControlArray<forms::CheckBox> chk_fisica{this, "chk_fisica"};
  forms::CommandButton cmd_actualizar{frm_fisica, "cmd_actualizar", "Actualizar"};
  forms::CheckBox chk_benefi{frm_fisica, "chk_benefi", identification::LeyendaBeneficiario(17)};
  identification::SeccionBeneficiario beneficiario{*this, chk_benefi};

  frm_cedula_fisica_extranjera();

 private:
  forms::Frame& marco() override { return frm_fisica; }
  forms::Control& primera_caja() override { return txt_fisica[kNombre]; }
  bool completa() override;
  void llena(V_CedulaClientes& cedula) override;
  void muestra(const V_CedulaClientes& cedula) override;
  void limpia() override;  // limpia_persona
  void trae_datos_cliente(const std::string& tipo) override;
};
