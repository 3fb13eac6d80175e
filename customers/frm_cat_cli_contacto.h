#pragma once
// "Contactos de Clientes": the contact persons of one customer, listed, added and edited.
//
// The caller sets sCliente and vm_nuevo and shows the window (AbreContactos below). It opens in
// list mode: the list of contacts with "Nuevo Contacto" and "Editar datos del Contacto". Either
// turns to edit mode, where the two tabs "Personales" and "Domicilio" hold the contact's fields;
// "Guardar" checks and saves them and returns to the list, "Salir" returns without saving.
//
// For a natural person (person type other than "M") the principal contact is the customer
// himself: editing it locks the names, the follow-up and the status, and saving it also saves
// the customer's address, phones, e-mail, sex and birth date, all in one transaction. A legal
// entity ("M") may make any contact its principal one; the window opened right after such a
// customer was registered (vm_nuevo) does not close until it has one.
//
// The data-capture policy of module "A" (g_politicas_datos) marks and requires phones and
// e-mails; the postal-code button opens frm_busca_sepomex.
#include <cstdint>
#include <string>
#include <string_view>

#include "customers/a_client.h"
#include "customers/a_contacto.h"
#include "platform/forms/forms.h"

class frm_cat_cli_contacto : public forms::Form {
 public:
  forms::PictureBox pic_encabezado{this, "pic_encabezado"};
  forms::Label lbl_titulo{this, "lbl_titulo", "Cliente"};
  forms::Label lbl_Cliente{this, "lbl_Cliente"};

  // List mode.
  forms::Frame frm_consulta{this, "frm_consulta"};
  forms::Grid listcontactos{frm_consulta, "listcontactos"};
  forms::CommandButton cmd_Agregar{frm_consulta, "cmd_Agregar"};
  forms::CommandButton cmd_Editar{frm_consulta, "cmd_Editar"};
  forms::CommandButton cmd_Eliminar{frm_consulta, "cmd_Eliminar"};

  // Edit mode.
  forms::SSTab tab_contacto{this, "tab_contacto", {"Personales", "Domicilio"}};
  forms::Frame frm_personales{tab_contacto.page(0), "frm_personales"};
  forms::Frame frm_direccion{tab_contacto.page(1), "frm_direccion"};
  forms::ControlArray<forms::Label> lbl_contacto{this, "lbl_contacto"};
  // 0 prefix, 1 father's and 2 mother's surname, 3 given names, 4 home and 5 office phone,
  // 6 e-mail, 7 second e-mail, 8 relation, 9 sex; on "Domicilio": 10 street, 11 exterior and
  // 12 interior number, 13 neighbourhood, 14 postal code, 15 city, 16 country.
  forms::ControlArray<forms::TextBox> txt_contacto{this, "txt_contacto"};
  // The mobile phones: whole numbers of up to ten digits (0 or empty: none).
  forms::ControlArray<forms::NumberBox> txt_telcel{this, "txt_telcel"};
  // "No Proporcionó" beside 0 home phone, 1 office phone, 2 and 3 the mobiles, 4 and 5 the e-mails.
  forms::ControlArray<forms::CheckBox> chk_notiene{this, "chk_notiene"};
  forms::CommandButton cmd_tels{frm_personales, "cmd_tels", "Copiar Principal"};
  forms::Label lbl_tarjeta{frm_personales, "lbl_tarjeta"};
  forms::DateBox txt_fechas{frm_personales, "txt_fechas"};
  forms::ComboBox cbo_status{frm_personales, "cbo_status", forms::vbComboDropdownList};
  forms::ComboBox cbo_telprincipal{frm_personales, "cbo_telprincipal", forms::vbComboDropdownList};
  forms::CheckBox chk_seguimiento{frm_personales, "chk_seguimiento", "Seguimiento"};
  forms::CommandButton cmd_sepomex{frm_direccion, "cmd_sepomex"};
  forms::ComboBox cmb_estado{frm_direccion, "cmb_estado", forms::vbComboDropdownList};
  forms::CommandButton cmd_direccion{frm_direccion, "cmd_direccion", "Copiar Principal"};

  forms::CommandButton cmd_guarda{this, "cmd_guarda", "Guardar"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "Salir"};

  // The customer (a_client.Clave) whose contacts are edited, set before the window loads.
  std::string sCliente;
  // True when the window opens right after the customer was registered.
  bool vm_nuevo = false;

  frm_cat_cli_contacto();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // Selects the first state named exactly as the trimmed `sEstado`; without one the selection
  // stays.
  void Selec_Estado(std::string_view sEstado);
  // Checks the postal code against the catalogue: False with nothing shown when it is empty;
  // "Código Postal Incorrecto" when no settlement has it; "El Código Postal No Corresponde al
  // Estado Seleccionado" when its first settlement lies in another state (both critical).
  bool valida_codigo_postal();

 private:
  void marca_obligatorios();
  void llena_estados();
  void MuestraLista();
  void Nuevo();
  void Editar();
  void muestra_contacto();
  void Salir();
  void AModoLista();
  void CopiaTelefonos();
  void CopiaDireccion();
  void BuscaCodigoPostal();
  void NoProporciono(int index);
  void Guarda();
  bool valida_politicas();
  bool valida_telefonos();
  // Brings tab `tab` to the front and gives `campo` the focus.
  void Enfoca(int tab, forms::Control& campo);
  // A mobile box's number (0 when empty) and its text ("" for 0).
  vb::Currency celular(int index) const;
  std::string textoCelular(int index) const;

  A_Contacto contacto_;
  a_client cliente_;
  std::int32_t iContacto_ = 0;  // the contact shown; 0 while a new one is entered
};

namespace customers {

// Opens the contacts editor on the customer `sCliente`, modally; `vm_nuevo` True when the
// customer was registered just before. Returns when the window has closed.
void AbreContactos(std::string_view sCliente, bool vm_nuevo);

}  // namespace customers
