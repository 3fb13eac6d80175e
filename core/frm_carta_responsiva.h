#pragma once
// The access request ("Carta Responsiva"): a person's request for access to this module of the
// suite, with the profile asked for, stored in G_solicitudPermiso; the responsibility letter of
// the request just saved then opens in its preview, and the window is cleared for the next one.
//
// The main window's "Carta Responsiva" opens it modeless, with vg_Modulo "D"; while it is open it
// holds vg_VentanaAbierta. Closing it asks "Desea Cerrar la Ventana?".
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"
#include "platform/report/control.h"

class frm_carta_responsiva : public forms::Form {
 public:
  forms::Label Label1{this, "Label1", "Módulo:"};
  forms::Label lbl_Modulo{this, "lbl_Modulo"};
  forms::Label Label2{this, "Label2", "Perfil:"};
  forms::ComboBox cmb_Perfil{this, "cmb_Perfil", forms::vbComboDropdownList};
  forms::Label Label3{this, "Label3", "Nombre:"};
  forms::TextBox txt_nombre{this, "txt_nombre"};
  forms::Label Label4{this, "Label4", "Puesto:"};
  forms::TextBox txt_puesto{this, "txt_puesto"};
  forms::Label Label5{this, "Label5", "Correo:"};
  forms::TextBox txt_correo{this, "txt_correo"};
  forms::Label Label6{this, "Label6", "Correo corporativo"};
  forms::Label Label7{this, "Label7", "Mensajero:"};
  forms::TextBox txt_mensajero{this, "txt_mensajero"};
  forms::Label Label8{this, "Label8", "@mensajero"};
  forms::Label Label9{this, "Label9", "Jefe Inmediato:"};
  forms::TextBox txt_jefe{this, "txt_jefe"};
  forms::Label Label10{this, "Label10", "C.S.A.:"};
  forms::Label lbl_csa{this, "lbl_csa"};
  forms::Label Label11{this, "Label11", "RFC:"};
  forms::TextBox txt_rfc{this, "txt_rfc"};
  forms::Label Label12{this, "Label12", "Sucursal:"};
  forms::TextBox txt_sucursal{this, "txt_sucursal"};
  forms::ControlArray<forms::Ribbon> SSRibbon1{this, "SSRibbon1"};
  report::ReportControl rep;

  frm_carta_responsiva();
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void trae_modulo();
  void llena_perfiles();
  void trae_responsable();
  static bool valida_email(const std::string& texto, bool necesitaPunto);
  void Limpiar();
  void Guardar();
  // Stores the request and shows its letter; False (after saying why) when it did not.
  bool GuardaSolicitud();
};
