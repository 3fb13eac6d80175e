#pragma once
// The prospect e-mail window ("E-Mail"): a salesperson writes one e-mail to a prospect and sends
// it through the company web service (Publico::EnviaCorreo, template "AP1"). The sender is the
// signed-in user's address and the recipient the prospect's, as loaded; the prospect entry window
// then puts the address of its own box in the recipient and sets the salesperson's text, which
// ends the data text. Nothing about the mail is written to the database.
//
// Opened modally by the prospect entry window: vm_folio set, the window loaded (forms::get), the
// recipient replaced, sAgente set, then shown. Addresses are lower-cased as typed and checked when
// a person leaves their box (an empty box may be left); an address the window filled itself goes
// unchecked unless entered and left. "Enviar" asks for each box in turn, confirms, reloads company
// 1 into vg_Empresa and sends; the window unloads once the service took the mail and stays open
// with everything typed otherwise. "Cancelar" (Escape) unloads it.
#include <cstdint>
#include <string>

#include "core/g_usuarios.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "prospects/v_prospecto.h"

class frm_email : public forms::Form {
 public:
  forms::Frame frm_movcar{this, "frm_movcar", "Correo"};
  // 0 "Prospecto:", 1 "Remitente:", 2 "Destinatario:", 3 "Asunto:", 4 "Mensaje:", 5 and 6 the
  // example addresses beside the sender and the recipient.
  forms::ControlArray<forms::Label> lblLabels{this, "lblLabels"};
  forms::Label lbl_prospecto{frm_movcar, "lbl_prospecto"};
  forms::TextBox txt_Remitente{frm_movcar, "txt_Remitente"};
  forms::TextBox txt_Destinatario{frm_movcar, "txt_Destinatario"};
  forms::TextBox txt_asunto{frm_movcar, "txt_asunto"};
  forms::TextBox txt_mensaje{frm_movcar, "txt_mensaje"};
  forms::CommandButton cmd_Envia{this, "cmd_Envia", "Enviar"};
  forms::CommandButton cmdCancel{this, "cmdCancel", "Cancelar"};

  // Set by the opener before the window loads.
  std::int32_t vm_folio = 0;  // the prospect
  std::string sAgente;        // the salesperson as the opener shows it

  frm_email();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // The data text of template "AP1": the message, ten "|", the user id, the company's nine
  // contact fields, eleven "|", the salesperson and a last "|"; "|" removed from every field
  // but the user id.
  static std::string DatosCorreo(const std::string& mensaje, const std::string& usuario, const std::string& agente);

 private:
  void Envia();

  v_prospecto oProspecto;
  g_usuarios oUsuario;
};
