#pragma once
// The prospect contact window ("Comunicación Prospecto"): a salesperson contacts the prospect of
// one sales process by SMS, e-mail or a phone call he has made, and the contact is recorded:
//
//   medium   contact log (g_bitacorapv)          agenda of the process     prospect record
//   SMS      one row, once the gateway took it    one done row ("R", "M")   unchanged
//   e-mail   none                                 one done row, once the    unchanged
//                                                 web service took the mail
//   call     one row (medium "S", as the suite    none                      both phones rewritten
//            writes it)
//
// The medium is settled when the focus leaves the medium list (the active activities named
// exactly "SMS", "EMAIL" or "LLAMADA TELEFONICA"), the SMS template when it leaves the template
// list; selecting from code applies neither. An entry that settled no medium records only the
// agenda row on "Aceptar" and the window stays open.
//
// Opened modally by the agenda's activity window after setting iFolio and iProceso. Closes on
// "Cancelar", Escape, a logged call, a sent SMS whose activity was recorded and an accepted
// e-mail. The SMS gateway client is made on first use and kept for later openings. Every value
// reaches the database bound; the log row's date is the server's.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "prospects/v_prospecto.h"

class mmx_sms;

class frm_prospec_comunica : public forms::Form {
 public:
  // 0 "Tipo Mensaje:", 1 "Teléfono1: ", 2 "Teléfono2: ", 3 "Descripción:", 4 "Prospecto:",
  // 5 "E-Mail:", 6 "Celular:", 7 "Asunto:" ("Título:" while SMS is the medium).
  forms::ControlArray<forms::Label> lbl_Comunica{this, "lbl_Comunica"};
  forms::Label lbl_prospecto{this, "lbl_prospecto"};
  forms::ComboBox cmb_Tipo{this, "cmb_Tipo", forms::vbComboDropdownList};
  forms::TextBox txt_email{this, "txt_email"};
  forms::Label lbl_ejemplo{this, "lbl_ejemplo"};
  forms::TextBox txt_asunto{this, "txt_asunto"};
  forms::ComboBox cmb_Tiposeg{this, "cmb_Tiposeg", forms::vbComboDropdownList};
  forms::Label lbl_Maximo{this, "lbl_Maximo"};
  forms::TextBox txt_descripcion{this, "txt_descripcion"};
  forms::TextBox txt_Telefono1{this, "txt_Telefono1"};
  forms::TextBox txt_Telefono2{this, "txt_Telefono2"};
  forms::TextBox txt_celular{this, "txt_celular"};
  forms::CommandButton cmdAceptar{this, "cmdAceptar", "Aceptar"};
  forms::CommandButton cmdCancelar{this, "cmdCancelar", "Cancelar"};

  // Set by the opener before the window is shown.
  std::int32_t iFolio = 0;    // the prospect (v_prospecto.Folio)
  std::int32_t iProceso = 0;  // the sales process whose agenda receives the contact

  frm_prospec_comunica();
  ~frm_prospec_comunica() override;
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

  // The contact log's key of a prospect: "P" and its folio as "00000" (a longer folio whole).
  static std::string ClaveBitacora(std::int32_t folio);

 private:
  void Llena_TipoMensaje();
  void Llena_TipoSeguimiento();
  void Medio();
  void Plantilla();
  void Aceptar();
  void EnviaCorreo();
  void EnviaMensaje();
  void RegistraLlamada();
  // The whole exchange with the SMS gateway and the SMS log row; True once the gateway took it.
  bool Envia_SMS(const std::string& mensaje, const std::string& celular);
  // One row of the contact log, bound; the date is the server's.
  void Bitacora(const std::string& mensaje, const std::string& resultado, const std::string& telefono);
  // The contact as a done activity of the process; False when the agenda refused it (told there).
  bool RegistraActividad();

  v_prospecto oProspecto;
  std::unique_ptr<mmx_sms> sms_;
  std::string medio_;  // "S", "E", "L"; "" until the medium list is left on one of the three
};
