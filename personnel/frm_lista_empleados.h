#pragma once
// "Empleados Registrados en el Catálogo": the employees whose surnames the user typed at his first
// login, shown by the employee window's "Continuar" before a new record opens. "Aceptar" takes
// the chosen employee over for the user (the employee row gets the user, the user row the
// employee's name, position, department and contact data); "Cancelar" goes on to a new record.
// The answer goes back through frm_empleado.Continua: False once an employee was taken over.
#include <memory>
#include <string>

#include "platform/forms/forms.h"

class frm_lista_empleados : public forms::Form {
 public:
  forms::Panel SSPanel1{this, "SSPanel1"};
  forms::DataList listEmpleados{this, "listEmpleados"};
  forms::CommandButton cmd_aceptar{this, "cmd_aceptar", "Aceptar"};
  forms::CommandButton cmd_cancelar{this, "cmd_cancelar", "Cancelar"};

  // Set by the caller before each showing: the rows (columns 0 FullName, 1 Usuario, empty for
  // an employee without a user, 2 Puesto, 3 Clave, all texts) and the user to relate.
  std::shared_ptr<forms::XArray> sArreglo;
  std::string sUser;

  frm_lista_empleados();
  void Form_Load() override;
  // Binds the list to sArreglo (an empty array when there is none) and shows its rows.
  void MuestraLista();

 private:
  void Aceptar();
};
