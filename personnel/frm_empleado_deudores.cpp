// The employee window's debtor data on tab 3: the users who may represent the employee, kept in
// the window's list until a save in personnel mode writes them, and the employee's customer,
// looked up by key, found with the customer search, or added from the employee's own data.
#include <optional>

#include "core/aviso.h"
#include "core/g_usuarios.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "customers/frm_busca_cliente.h"
#include "personnel/frm_empleado.h"
#include "platform/db/connection.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

// ---- The representatives.

// The two buttons follow the check box.
void frm_empleado::CambiaRepresentado() {
  const bool puede = chk_Representado.Value() == forms::vbChecked;
  cmd_AddRep.Enabled(puede);
  cmd_DeleteRep.Enabled(puede);
}

// "Agregar": a user of the suite, neither the employee's own nor one already listed.
void frm_empleado::AgregaRepresentante() {
  const std::string usuario =
      vb::Trim(vb::UCase(forms::InputBox("Introduzca la Clave de Usuario", Publico::kTituloMensajes)));
  if (usuario.empty()) return;
  if (usuario == vb::UCase(sUsuario)) {
    Publico::Aviso("El Empleado No se puede representar a si mismo!", forms::vbCritical);
    return;
  }
  g_usuarios representante;
  if (!representante.Trae(usuario)) {
    Publico::Aviso("El Usuario No Existe", forms::vbCritical);
    return;
  }
  for (int i = 0; i < xRepresentados->Count(1); ++i) {
    if ((*xRepresentados)(i, 0).toString() == usuario) {
      Publico::Aviso("El usuario ya está en la lista", forms::vbExclamation);
      return;
    }
  }
  const int fila = xRepresentados->Count(1);
  xRepresentados->Insert(1, fila);
  (*xRepresentados)(fila, 0) = usuario;
  (*xRepresentados)(fila, 1) = representante.Nombre;
  MuestraRepresentados();
  chk_Representado.Enabled(false);  // a list with representatives cannot be switched off
}

// "Eliminar" and the Delete key: the current row, once confirmed; without a current row nothing.
void frm_empleado::EliminaRepresentante() {
  if (xRepresentados->Count(1) == 0) return;
  if (Publico::Aviso("Desea Eliminar el Representante de la Lista?", forms::vbYesNo | forms::vbQuestion) !=
      forms::vbYes)
    return;
  const vb::Variant marca = listRepresen.Bookmark();
  if (marca.isNull()) return;
  const int fila = marca.toLong();
  if (fila < 0 || fila >= xRepresentados->Count(1)) return;
  xRepresentados->Delete(1, fila);
  MuestraRepresentados();
  if (xRepresentados->Count(1) == 0) chk_Representado.Enabled(true);
}

void frm_empleado::MuestraRepresentados() {
  listRepresen.Array(xRepresentados);
  listRepresen.ReBind();
}

// The stored representatives of the employee iClave with their names; a user id that is no
// longer a user of the suite drops out.
void frm_empleado::Trae_Representados() {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT a.usuario, p.nombre FROM g_accesospersonal a INNER JOIN g_paswor p ON a.usuario = p.usuario"
      " WHERE a.clave = $1 ORDER BY a.usuario",
      {iClave}, db::CursorType::ForwardOnly);
  auto lista = std::make_shared<forms::XArray>();
  lista->ReDim(0, -1, 0, 1);
  core::LlenaLista(*lista, rs, {"usuario", {"nombre", db::NullAsEmpty}});
  xRepresentados = lista;
  if (xRepresentados->Count(1) > 0) chk_Representado.Enabled(false);
  MuestraRepresentados();
}

// The employee's rows become the list: part of the save's transaction. The key ignores case, so
// two entries differing only in case are stored once.
void frm_empleado::Guarda_Representados() {
  db::Connection& conexion = *Publico::vg_Conexion;
  conexion.execute("DELETE FROM g_accesospersonal WHERE clave = $1", {iClave});
  for (int i = 0; i < xRepresentados->Count(1); ++i)
    conexion.execute("INSERT INTO g_accesospersonal VALUES ($1, $2) ON CONFLICT DO NOTHING",
                     {iClave, (*xRepresentados)(i, 0).toString()});
}

// ---- The customer.

// Leaving the key box: an empty key clears the name; a key of the customer master shows its
// name; any other is refused and emptied.
void frm_empleado::ValidaCliente(bool& cancel) {
  oCliente = std::make_unique<a_client>();
  const std::string clave = vb::Trim(txt_Deudores[0].Text());
  if (clave.empty()) {
    lbl_cliente.Caption("");
    return;
  }
  if (oCliente->Trae(clave)) {
    lbl_cliente.Caption(oCliente->Razon);
    if (cmd_AddCliente.Enabled()) cmd_AddCliente.Enabled(false);
    return;
  }
  Publico::Aviso("Clave de Cliente Incorrecta", forms::vbCritical);
  txt_Deudores[0].Text("");
  lbl_cliente.Caption("");
  cancel = true;
}

// "...": the customer search; a pick goes into the key box, which is validated on leaving it. A
// search that leaves no key offers to add the employee as a customer.
void frm_empleado::BuscaCliente() {
  if (const std::optional<std::string> clave = customers::BuscaCliente("Personal")) txt_Deudores[0].Text(*clave);
  if (vb::Trim(txt_Deudores[0].Text()).empty()) cmd_AddCliente.Enabled(true);
  txt_Deudores[0].SetFocus();
}

// "Agrega Cliente": the employee's data become a new customer, whose key the database assigns;
// from then on the link stays until the window closes. A refused insert is said (the guard of
// the handler) and changes nothing on the window.
void frm_empleado::AgregaCliente() {
  if (Publico::Aviso("Desea Agregar este Empleado al Catálogo de Clientes?", forms::vbYesNo | forms::vbQuestion) !=
      forms::vbYes)
    return;
  Agrega_Cliente_Empleado();
  txt_Deudores[0].Text(oCliente->Clave);
  lbl_cliente.Caption(oCliente->Razon);
  txt_Deudores[0].Enabled(false);
  cmd_BuscaCliente.Enabled(false);
  cmd_AddCliente.Enabled(false);
}

// The window's customer object takes the employee's data as the boxes hold them, then is
// registered; the properties not set here go as the object holds them.
void frm_empleado::Agrega_Cliente_Empleado() {
  if (!oCliente) oCliente = std::make_unique<a_client>();
  a_client& c = *oCliente;
  const auto general = [this](int i) { return vb::Trim(txt_generales[i].Text()); };
  const auto personal = [this](int i) { return vb::Trim(txt_personales[i].Text()); };
  const vb::Date sinFecha = *vb::Date::fromParts(1800, 1, 1);
  c.Razon = general(0) + " " + general(1) + " " + general(2);
  c.Direccio = personal(0);
  c.Ciudad = personal(2);
  c.CP = personal(4);
  c.represen = "";
  c.PUESTO = general(6);
  c.fecalt = Publico::vg_FechaServidor;
  c.RFC = general(4);
  c.telofic = personal(14);
  c.Fax = "";
  c.telcasa = personal(5);
  c.e_civil = "";
  c.fech_nac = txt_fecha[0].Value().toDate();
  c.fech_mat = sinFecha;
  c.sexo = sSexo;
  c.nomconyu = "";
  c.fnac_con = sinFecha;
  c.empre_cl = vb::Trim(vb::Mid(cmb_empresa.Text(), 6));
  c.dom_emp = "";
  c.giro_emp = "";
  c.profesio = "";
  c.stat = "A";
  c.tipopers = "F";
  c.AVAL = "";
  c.carapli = vb::Trim(vb::Left(cmb_Cartera.Text(), 3));
  c.opcom_num1 = 0;
  c.opcom_alf1 = vb::UCase(Publico::vg_Usuario);
  c.opcom_pre1 = "";
  c.TipoCliente = "P";
  c.agente = "";
  c.Prefijo = general(3);
  c.Estado = personal(3);
  c.Colonia = personal(1);
  c.apepat = general(1);
  c.apemat = general(2);
  c.Nombre = general(0);
  c.autcre = "";
  c.calexp = "";
  c.nivmoro = 0;
  c.numfirmas = 0;
  c.Agrega_Cliente();
}
