#pragma once
// The employee record window ("Catálogo de Personal"): one row of G_PERSONAL, the employee tied
// to one user of the suite. It works in one of three modes, set by its caller in TipoSesion
// before each showing (the window is always shown modally):
//
//   1  self-registration: the login shows it to a regular user without an employee record; he
//      types his name, "Continuar" looks for employees of that name (frm_lista_empleados offers
//      those of his surnames, whom he may take over) and opens the rest of the record, which he
//      saves as a new employee. There is no way out but saving or taking over an employee.
//   2  user information ("Información del Usuario"): the user types his password again; the
//      record of the user id in the box is loaded and may be changed.
//   3  personnel administration: the full record with contract, leave and debtor data; a new
//      one (bNuevo) or the one of key iClave. Nothing in the program opens this mode yet.
//
// The save writes the employee row, copies the name and contact data to the user row (and, for
// a blocked or departed employee, blocks the user in the suite's module tables) and records the
// audit entry, all in one transaction. While the window is open vg_VentanaAbierta is True.
#include <cstdint>
#include <memory>
#include <string>

#include "core/g_usuarios.h"
#include "customers/a_client.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"

class frm_empleado : public forms::Form {
 public:
  // ---- Above the tabs: the heading of a new record, and the identity check of mode 2.
  forms::Label lbl_leyenda{this, "lbl_leyenda", "REGISTRO AL CATALOGO DE PERSONAL"};
  forms::Frame frm_Usuario{this, "frm_Usuario"};
  forms::ControlArray<forms::Label> lbl_Usuario{this, "lbl_Usuario"};
  forms::ControlArray<forms::TextBox> txt_Usuario{this, "txt_Usuario"};  // 0 user id, 1 password

  forms::SSTab tab_Personal{
      this, "tab_Personal", {"Datos Generales", "Datos Personales", "Datos del Contrato", "Datos Deudores"}};

  // ---- Tab 0 "Datos Generales": the name, then the general data.
  forms::Frame frm_Nombre{tab_Personal.page(0), "frm_Nombre"};
  forms::Frame frm_generales{tab_Personal.page(0), "frm_generales"};
  // Caption labels of the name and general data: 0 to 11 name the box of their index, 12 the
  // birth date, 13 the sex, 14 the status, 15 the company, 16 the department.
  forms::ControlArray<forms::Label> lbl_generales{this, "lbl_generales"};
  // 0 Nombres, 1 ApPaterno, 2 ApMaterno, 3 Prefijo, 4 RFC, 5 Sucursal, 6 Puesto, 7 EMail1,
  // 8 EMail2, 9 Mensajero, 10 Extension, 11 Observaciones.
  forms::ControlArray<forms::TextBox> txt_generales{this, "txt_generales"};
  forms::CommandButton cmd_continuar{frm_Nombre, "cmd_continuar", "Continuar"};
  // 0 FecNac (tab 0); on tab 2: 1 FechaIngreso, 2 FechaMovto, 3 FechaRegistro, 4 FechaBaja.
  forms::ControlArray<forms::DateBox> txt_fecha{this, "txt_fecha"};
  forms::ControlArray<forms::OptionButton> opt_sexo{this, "opt_sexo"};  // 0 "Masculino", 1 "Femenino"
  forms::Label lbl_Status{frm_generales, "lbl_Status", "Nuevo Registro"};
  forms::ComboBox cmb_empresa{frm_generales, "cmb_empresa", forms::vbComboDropdownList};
  forms::ComboBox cmb_areas{frm_generales, "cmb_areas", forms::vbComboDropdownList};

  // ---- Tab 1 "Datos Personales".
  forms::Frame frm_personales{tab_Personal.page(1), "frm_personales"};
  forms::ControlArray<forms::Label> lbl_personales{this, "lbl_personales"};
  // 0 Direccion, 1 Colonia, 2 Ciudad, 3 Estado, 4 CP, 5 TelefonoPart, 6 CelularPersonal, 7 CURP,
  // 8 IMSS, 9 Estudios, 10 ExperienciaInterna, 11 ExperienciaExterna, 12 Referencias,
  // 13 NomAvisos, 14 TelAvisos, 15 TipoSangre, 16 Padecimientos.
  forms::ControlArray<forms::TextBox> txt_personales{this, "txt_personales"};

  // ---- Tab 2 "Datos del Contrato" (personnel mode only).
  forms::Frame frm_contrato{tab_Personal.page(2), "frm_contrato"};
  forms::ControlArray<forms::Label> lbl_contrato{this, "lbl_contrato"};
  forms::ComboBox cmb_contrato{frm_contrato, "cmb_contrato", forms::vbComboDropdownList};
  forms::ComboBox cmb_nomina{frm_contrato, "cmb_nomina", forms::vbComboDropdownList};
  forms::ControlArray<forms::TextBox> txt_Contrato{this, "txt_Contrato"};  // 0 celular, 1 comentarios
  forms::Frame frm_referencias{frm_contrato, "frm_referencias", "Referencias VELQUOR:"};
  forms::ControlArray<forms::CheckBox> chk_refer{this, "chk_refer"};
  forms::ControlArray<forms::OptionButton> opt_status{this, "opt_status"};  // "Activo", "Bloqueado", "Baja"
  forms::CommandButton cmd_reactivar{frm_contrato, "cmd_reactivar", "&Reactivar Empleado"};
  forms::ComboBox cmb_motivos{frm_contrato, "cmb_motivos", forms::vbComboDropdownList};

  // ---- Tab 3 "Datos Deudores" (personnel mode only).
  forms::Frame frm_Deudores{tab_Personal.page(3), "frm_Deudores"};
  forms::ControlArray<forms::Label> lbl_Deudores{this, "lbl_Deudores"};
  forms::ComboBox cmb_Categoria{frm_Deudores, "cmb_Categoria", forms::vbComboDropdownList};
  forms::ControlArray<forms::TextBox> txt_Deudores{this, "txt_Deudores"};  // 0 Cliente, 1 Tarjeta
  forms::CommandButton cmd_BuscaCliente{frm_Deudores, "cmd_BuscaCliente", "..."};
  forms::Label lbl_cliente{frm_Deudores, "lbl_cliente"};
  forms::CommandButton cmd_AddCliente{frm_Deudores, "cmd_AddCliente", "Agrega Cliente"};
  forms::ComboBox cmb_Cartera{frm_Deudores, "cmb_Cartera", forms::vbComboDropdownList};
  forms::ComboBox cmb_ccostos{frm_Deudores, "cmb_ccostos", forms::vbComboDropdownList};
  forms::ComboBox cmb_carterand{frm_Deudores, "cmb_carterand", forms::vbComboDropdownList};
  forms::CheckBox chk_Representado{frm_Deudores, "chk_Representado", "Puede Ser Representado por otro Usuario"};
  forms::DataList listRepresen{frm_Deudores, "listRepresen"};
  forms::CommandButton cmd_AddRep{frm_Deudores, "cmd_AddRep", "Agregar"};
  forms::CommandButton cmd_DeleteRep{frm_Deudores, "cmd_DeleteRep", "Eliminar"};

  // ---- Below the tabs.
  forms::CommandButton cmd_Nombre{this, "cmd_Nombre", "Cambiar Nombre"};
  forms::CommandButton cmd_guardar{this, "cmd_guardar", "&Guardar"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "&Salir"};

  // ---- Public variables: they keep their values from one showing to the next.
  std::int32_t iClave = 0;     // key of the row on screen; mode 3 loads this one
  bool bNuevo = false;         // True: the save inserts; False: it updates row iClave
  std::uint8_t TipoSesion = 0;  // 1 self-registration, 2 user information, 3 personnel
  bool Continua = false;       // the same-name list's answer: False once an employee was taken over

  frm_empleado();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  // The load and its lists.
  void Llena_Combo(forms::ComboBox& combo, int codigo, const std::string& letra);
  void Trae_Empleado();
  void MuestraStatus(const std::string& status);
  void Muestra_Referencias();
  void Selecciona_Empresa();
  void Selecciona_Combo(forms::ComboBox& combo, const std::string& clave, int ancho);

  // The name, the identity check and the reactivation.
  void Continuar();
  void CambiaNombre();
  bool Existe_Empleado();
  void VerificaUsuario();
  bool Existe_Usuario_Empleado();
  void Reactiva();
  void Salir();

  // The field rules.
  static void Mayuscula(int& keyAscii);
  static void Minuscula(int& keyAscii);
  static void TeclaGenerales(int index, int& keyAscii);
  static void TeclaPersonales(int index, int& keyAscii);
  void ValidaCorreos(int index, bool& cancel);
  void ValidaFecha(int index);
  void ValidaTarjeta(int index, bool& cancel);
  void CambiaStatus(int index);
  bool valida_rfc();
  bool Existe_Tarjeta(const std::string& tarjeta);

  // The debtor data (frm_empleado_deudores.cpp): the representatives and the customer.
  void CambiaRepresentado();
  void AgregaRepresentante();
  void EliminaRepresentante();
  void MuestraRepresentados();
  void Trae_Representados();
  void Guarda_Representados();
  void ValidaCliente(bool& cancel);
  void BuscaCliente();
  void AgregaCliente();
  void Agrega_Cliente_Empleado();

  // The save.
  void Guardar();
  void Guarda_Empleado();
  bool RevisaDatos();
  void EscribeEmpleado(const std::string& nombreCompleto, const std::string& referencia);
  void Actualiza_Usuario(const std::string& nombreCompleto);

  std::string sUsuario;  // the user tied to the record on screen
  std::string sStatus;   // "A" active, "S" blocked, "B" on leave
  std::string sSexo;     // "M" or "F"
  std::unique_ptr<g_usuarios> oUsuario;  // the user of the identity check
  std::unique_ptr<a_client> oCliente;    // the employee's customer, as loaded or last validated
  std::shared_ptr<forms::XArray> xRepresentados;  // the representatives shown: 0 user id, 1 name
};
