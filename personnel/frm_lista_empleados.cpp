/*
 * Shows the employees a caller passes in and lets the person take one over for a user or go on to
 * a new record. Aceptar reads the current row's key and, in one transaction, gives that employee
 * row the user only while its usuario is still empty, then copies the employee's name, position,
 * department and non-empty contact fields onto the user's row. Cancelar reports through
 * frm_empleado's Continua flag as true, a completed take-over as false, and both then unload the
 * window.
 */
#include "personnel/frm_lista_empleados.h"

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "personnel/frm_empleado.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"

namespace {

// Shown in two cases: the chosen row already lists a user, or the claim finds the row taken after
// the list was read.
constexpr const char* kConUsuario = "El Empleado seleccionado ya tiene un usuario referenciado...";

}  // namespace

frm_lista_empleados::frm_lista_empleados() : Form("frm_lista_empleados") {
  Caption("Empleados Registrados en el Catálogo");
  ControlBox(false);
  Width(8400);
  Height(3600);
  grid(6, 5);
  SSPanel1.place(0, 0, 6, 1);
  listEmpleados.addColumn("Nombre")
      .addColumn("Usuario")
      .addColumn("Puesto")
      .addColumn("Clave")
      .ColumnHeaders(true)
      .place(0, 1, 5, 4);
  cmd_aceptar.place(5, 3);
  cmd_cancelar.place(5, 4);

  cmd_aceptar.Click = core::Protegido([this] { Aceptar(); });
  cmd_cancelar.Click = [this] {
    // True tells Continuar to go on and open a new record.
    forms::instance<frm_empleado>().Continua = true;
    Unload();
  };
}

void frm_lista_empleados::Form_Load() {
  Publico::CentraForma(*this);
  listEmpleados.SplitStyle("Caption");
  MuestraLista();
}

void frm_lista_empleados::MuestraLista() {
  // With no array from the caller, an empty one (rows 0 to -1, four columns) is bound, so the list
  // shows nothing and Aceptar returns at once.
  if (!sArreglo) {
    sArreglo = std::make_shared<forms::XArray>();
    sArreglo->ReDim(0, -1, 0, 3);
  }
  listEmpleados.Array(sArreglo);
}

// Takes the employee of the current row (the first until the person moves) over for sUser: the
// employee row gets the user, only while it still has none, and the user row the employee's
// data, both or neither.
void frm_lista_empleados::Aceptar() {
  if (!sArreglo || sArreglo->Count(1) == 0) return;
  const vb::Variant marca = listEmpleados.Bookmark();
  // Before the person moves, the bookmark is Null and the first row is used; otherwise the
  // bookmark is the row index.
  const int fila = marca.isNull() ? sArreglo->LowerBound(1) : static_cast<int>(marca.toLong());
  if (!vb::Trim((*sArreglo)(fila, 1).toString()).empty()) {
    Publico::Aviso(kConUsuario, forms::vbCritical);
    listEmpleados.SetFocus();
    return;
  }
  if (Publico::Aviso("El Empleado Seleccionado será Relacionado al usuario " + sUser + ". Desea Continuar?",
                     forms::vbYesNo | forms::vbQuestion) != forms::vbYes)
    return;

  {
    forms::Hourglass reloj;
    db::Connection& conexion = *Publico::vg_Conexion;
    // The key column holds text, so "17" becomes 17 here.
    const std::int32_t clave = static_cast<std::int32_t>(vb::Val((*sArreglo)(fila, 3).toString()));
    db::Transaction transaccion(conexion);
    // A department without its row in the list of departments leaves the user's empty.
    db::Resultset rs = conexion.openResultset(
        "SELECT P.fullname, P.puesto, P.telefonopart, P.email1, P.fecnac, coalesce(A.nombre, '') AS departamento"
        " FROM g_personal P LEFT JOIN g_areas A ON P.depto = A.clave WHERE P.clave = $1",
        {clave}, db::CursorType::Static);
    // The claim counts only when the update changed exactly one row; a missing employee skips the
    // update.
    const bool tomado =
        !rs.eof() && conexion.execute("UPDATE g_personal SET usuario = $1 WHERE clave = $2 AND usuario = ''",
                                      {sUser, clave}) == 1;
    if (!tomado) {
      // Someone took him over since the list was read.
      transaccion.rollback();
      Publico::Aviso(kConUsuario, forms::vbCritical);
      listEmpleados.SetFocus();
      return;
    }
    std::string sql = "UPDATE g_paswor SET nombre = $1, depcia = $2";
    db::Params valores{Publico::ValidaNulo(rs.value("fullname")), Publico::ValidaNulo(rs.value("puesto"))};
    const auto agrega = [&](const char* columna, vb::Variant valor) {
      valores.add(std::move(valor));
      // Placeholders follow the parameters' order: with a phone and an email but no birth date,
      // telefono is $3, email $4, depto $5 and the WHERE usuario $6.
      sql += std::string(", ") + columna + " = $" + std::to_string(valores.size());
    };
    if (!Publico::ValidaNulo(rs.value("telefonopart")).empty()) agrega("telefono", rs.value("telefonopart"));
    if (!Publico::ValidaNulo(rs.value("email1")).empty()) agrega("email", rs.value("email1"));
    if (!rs.value("fecnac").isNull()) agrega("cumpleanos", rs.value("fecnac"));
    agrega("depto", rs.value("departamento"));
    valores.add(sUser);
    sql += " WHERE usuario = $" + std::to_string(valores.size());
    rs.close();
    conexion.execute(sql, valores);
    transaccion.commit();
  }
  // False makes Continuar unload the employee window.
  forms::instance<frm_empleado>().Continua = false;
  Unload();
}
