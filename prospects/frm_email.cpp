/*
 * Fills an e-mail for one prospect and sends it through Publico::EnviaCorreo. Form_Load reads the
 * prospect of vm_folio into oProspecto and the signed-in user into oUsuario, taking the recipient
 * and the sender from them. Envia then uses the prospect's name, the boxes, sAgente and the
 * company in vg_Empresa, which it reloads just before DatosCorreo reads it. Form_Unload resets
 * both records.
 */
#include "prospects/frm_email.h"

#include <initializer_list>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"

namespace {

// Characters from 32 up are lower-cased; control keys below 32 pass through unchanged.
int Minuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::LCase(vb::Chr(keyAscii))) : keyAscii; }

}  // namespace

frm_email::frm_email() : Form("frm_email") {
  Caption("E-Mail");
  Width(7200);
  Height(4800);
  grid(2, 2);
  frm_movcar.grid(7, 3).place(0, 0, 1, 2);
  lblLabels.add(0, frm_movcar, "Prospecto:").place(0, 0);
  lbl_prospecto.place(0, 1, 1, 2);
  lblLabels.add(1, frm_movcar, "Remitente:").place(1, 0);
  txt_Remitente.MaxLength(50).place(1, 1);
  lblLabels.add(5, frm_movcar, "(ejemplo@correo.com)").place(1, 2);
  lblLabels.add(2, frm_movcar, "Destinatario:").place(2, 0);
  txt_Destinatario.MaxLength(50).place(2, 1);
  lblLabels.add(6, frm_movcar, "(ejemplo@correo.com)").place(2, 2);
  lblLabels.add(3, frm_movcar, "Asunto:").place(3, 0);
  txt_asunto.MaxLength(50).place(3, 1, 1, 2);
  lblLabels.add(4, frm_movcar, "Mensaje:").place(4, 0);
  txt_mensaje.MultiLine(true).MaxLength(200).place(4, 1, 3, 2);
  cmd_Envia.Default(true).place(1, 0);
  cmdCancel.Cancel(true).place(1, 1);
  // The person may always leave, even from an address still refused.
  cmdCancel.CausesValidation(false);

  int orden = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{&txt_Remitente, &txt_Destinatario, &txt_asunto,
                                                                  &txt_mensaje, &cmd_Envia, &cmdCancel})
    c->TabIndex(orden++);

  for (forms::TextBox* caja : {&txt_Remitente, &txt_Destinatario}) {
    caja->KeyPress = [](int& keyAscii) { keyAscii = Minuscula(keyAscii); };
    // Each handler captures its own box, so the message and the refusal apply to the box being
    // left.
    caja->Validate = core::Protegido([caja](bool& cancel) {
      const std::string correo = vb::Trim(caja->Text());
      // An empty box passes here; Envia is what refuses it.
      if (correo.empty() || Publico::ValidaCorreo(correo)) return;
      Publico::Aviso("La Dirección no es válida", forms::vbCritical);
      // Setting cancel keeps focus in the box until it holds a valid address or nothing.
      cancel = true;
    });
  }
  for (forms::TextBox* caja : {&txt_Remitente, &txt_Destinatario, &txt_asunto})
    caja->GotFocus = core::Protegido([caja] { Vizavaz_var::SeleccionaTexto(*caja); });
  cmd_Envia.Click = core::Protegido([this] { Envia(); });
  cmdCancel.Click = [this] { Unload(); };
}

void frm_email::Form_Load() {
  core::Protegido([this] {
    oProspecto = v_prospecto();
    oProspecto.Trae(vm_folio);
    // For example, folio 42 with the name JUAN shows "42 - JUAN".
    lbl_prospecto.Caption(std::to_string(vm_folio) + " - " + oProspecto.N_Nombre);
    txt_Destinatario.Text(oProspecto.E_Mail);
    oUsuario = g_usuarios();
    oUsuario.Trae(Publico::vg_Usuario);
    txt_Remitente.Text(oUsuario.Email);
  })();
}

void frm_email::Form_Unload(int& /*cancel*/) {
  oProspecto = v_prospecto();
  oUsuario = g_usuarios();
}

std::string frm_email::DatosCorreo(const std::string& mensaje, const std::string& usuario, const std::string& agente) {
  using Publico::QuitaSeparador;
  const g_empresas& e = *Publico::vg_Empresa;
  // Split on "|", the message is field 1, the user field 11, the company fields 12 to 20 and the
  // salesperson field 31. With every field empty, the text is 31 "|" characters.
  std::string datos = QuitaSeparador(mensaje) + std::string(10, '|') + usuario;
  for (const std::string* campo : {&e.RazonSoc, &e.Direccio, &e.Colonia, &e.Ciudad, &e.Estado, &e.CP, &e.Telefono,
                                   &e.Fax, &e.sitioweb})
    datos += "|" + QuitaSeparador(*campo);
  return datos + std::string(11, '|') + QuitaSeparador(agente) + "|";
}

void frm_email::Envia() {
  // The boxes are checked in screen order, and only the first blank one is reported and focused.
  for (forms::TextBox* caja : {&txt_Remitente, &txt_Destinatario, &txt_asunto, &txt_mensaje}) {
    if (vb::Trim(caja->Text()).empty()) {
      Publico::Aviso("Falta Información...", forms::vbInformation);
      caja->SetFocus();
      return;
    }
  }
  if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  bool enviado = false;
  {
    forms::Hourglass espera;
    g_empresas& e = *Publico::vg_Empresa;
    // e refers to the shared vg_Empresa, so reloading company 1 here changes it for every other
    // reader too.
    e.Trae(1);
    const std::string usuario = vb::UCase(Publico::vg_Usuario);
    const std::string destinatario = vb::Trim(txt_Destinatario.Text());
    // The recipient goes twice: once joined to the prospect's name as "name|address" and once on
    // its own.
    enviado = Publico::EnviaCorreo(e.RazonSoc, vb::Trim(txt_Remitente.Text()),
                                   oProspecto.N_Nombre + "|" + destinatario, destinatario, vb::Trim(txt_asunto.Text()),
                                   DatosCorreo(vb::Trim(txt_mensaje.Text()), usuario, sAgente), usuario, "AP1",
                                   vb::CInt(vb::Variant(e.Codact)), 0);
  }
  if (!enviado) return;  // the mail routine has told why; everything typed stays
  Publico::Aviso("Mensaje Enviado Con Éxito", forms::vbInformation);
  Unload();
}
