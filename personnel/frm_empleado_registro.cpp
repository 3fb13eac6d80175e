// The employee window's first-login registration (the name search of "Continuar" and the list of
// the employees of the same surnames) and the identity check of the user information.
#include "core/aviso.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "personnel/frm_empleado.h"
#include "personnel/frm_lista_empleados.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// A name part as the save stores it: trimmed, without the characters the text cleaning drops.
// The searches compare it so, and a name with an apostrophe finds the employee saved without it.
std::string comoSeGuarda(const std::string& parte) { return Publico::LimpiaCadena(vb::Trim(parte)); }

}  // namespace

// "Continuar": the typed name must not belong to an employee tied to a user. The employees of the
// same two surnames are offered for taking over; otherwise the record opens for a new employee.
void frm_empleado::Continuar() {
  for (int i = 0; i < 3; ++i) {
    if (vb::Trim(txt_generales[i].Text()).empty()) {
      Publico::Aviso("Falta Información", forms::vbInformation);
      txt_generales[i].SetFocus();
      return;
    }
  }
  const std::string nombres = comoSeGuarda(txt_generales[0].Text());
  const std::string paterno = comoSeGuarda(txt_generales[1].Text());
  const std::string materno = comoSeGuarda(txt_generales[2].Text());

  {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT fullname, usuario, puesto, clave FROM g_personal"
        " WHERE appaterno = $1 AND apmaterno = $2 AND nombres = $3 AND usuario <> ''",
        {paterno, materno, nombres}, db::CursorType::Static);
    if (!rs.eof()) {
      Publico::Aviso("Ya existe un Empleado con el mismo nombre Relacionado al usuario: " +
                         vb::UCase(Publico::ValidaNulo(rs.value("usuario"))),
                     forms::vbExclamation);
      return;
    }
  }

  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT fullname, usuario, puesto, clave::text AS clave FROM g_personal WHERE appaterno = $1 AND apmaterno = $2",
      {paterno, materno}, db::CursorType::Static);
  auto empleados = std::make_shared<forms::XArray>();
  empleados->ReDim(0, -1, 0, 3);
  core::LlenaLista(*empleados, rs,
                   {{"fullname", db::NullAsEmpty}, {"usuario", db::NullAsEmpty}, {"puesto", db::NullAsEmpty}, "clave"});
  rs.close();
  if (empleados->Count(1) > 0) {
    Continua = true;
    auto& lista = forms::instance<frm_lista_empleados>();
    lista.sArreglo = empleados;
    lista.sUser = sUsuario;
    lista.Show(forms::vbModal);
    if (!Continua) {
      Unload();
      return;
    }
  }

  frm_Nombre.Enabled(false);
  frm_generales.Enabled(true);
  frm_personales.Enabled(true);
  cmd_guardar.Enabled(true);
  cmd_Nombre.Visible(true);
  txt_fecha[0].SetFocus();
}

// "Cambiar Nombre": back to the name; Continuar must be pressed again before saving.
void frm_empleado::CambiaNombre() {
  frm_Nombre.Enabled(true);
  frm_generales.Enabled(false);
  frm_personales.Enabled(false);
  cmd_guardar.Enabled(false);
  cmd_Nombre.Visible(false);
  txt_generales[0].SetFocus();
}

// True when another employee has the name on screen, with or without a user.
bool frm_empleado::Existe_Empleado() {
  std::string sql =
      "SELECT clave, usuario FROM g_personal WHERE nombres = $1 AND appaterno = $2 AND apmaterno = $3";
  db::Params valores{comoSeGuarda(txt_generales[0].Text()), comoSeGuarda(txt_generales[1].Text()),
                     comoSeGuarda(txt_generales[2].Text())};
  if (!bNuevo) {
    sql += " AND clave <> $4";
    valores.add(iClave);
  }
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::ForwardOnly);
  return !rs.eof();
}

// Enter in the password box of the user information: the user id in the box, his password and
// his status, in this order; then his employee record opens.
void frm_empleado::VerificaUsuario() {
  if (vb::Trim(txt_Usuario[0].Text()).empty()) {
    Publico::Aviso("Capture el Usuario", forms::vbInformation);
    txt_Usuario[0].SetFocus();
    return;
  }
  const std::string password = vb::Trim(txt_Usuario[1].Text());
  if (password.empty()) return;
  sUsuario = vb::Trim(txt_Usuario[0].Text());
  if (!oUsuario) oUsuario = std::make_unique<g_usuarios>();
  if (!oUsuario->Trae(sUsuario)) {
    Publico::Aviso("El Usuario no Existe...", forms::vbCritical);
    txt_Usuario[0].SetFocus();
    return;
  }
  if (Publico::EncriptaPassword(password) != oUsuario->password) {
    Publico::Aviso("Contraseña Incorrecta", forms::vbCritical);
    txt_Usuario[1].SetFocus();
    return;
  }
  if (oUsuario->Status != "A") {
    Publico::Aviso("El Usuario esta Bloqueado, consulta a Soporte Técnico", forms::vbInformation);
    txt_Usuario[0].SetFocus();
    return;
  }
  Trae_Empleado();
  tab_Personal.Enabled(true);
  frm_Usuario.Enabled(false);
  cmd_guardar.Enabled(true);
  txt_fecha[0].SetFocus();
}

// True when an employee row already names the user of the window.
bool frm_empleado::Existe_Usuario_Empleado() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT clave FROM g_personal WHERE usuario = $1",
                                                         {sUsuario}, db::CursorType::ForwardOnly);
  return !rs.eof();
}
