/*
 * Reads and writes rows of the user table g_paswor on the shared connection, and fills the user
 * list array. Trae maps one row onto the properties through kColumnas, or resets them to the
 * values a new user starts with. Trae_Todos and Trae_Algunos both hand their result set to
 * llenaArreglo, which fills the array that Arreglo creates on first use. Passwords pass through
 * the Windows-1252 helpers on reading and on writing, so the bytes read and the bytes written
 * match.
 */
#include "core/g_usuarios.h"

#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// The id as the table compares it: without trailing blanks (the case is left to the column).
std::string idBuscado(std::string_view id) { return vb::RTrim(id); }

}  // namespace

// Usuario, Nivel, fecalta, Vigencia, Status and Cumpleanos must not be Null; the other texts read a
// Null as empty.
const db::Columns<g_usuarios> g_usuarios::kColumnas{
    {"Usuario", &g_usuarios::Clave},
    {"password", &g_usuarios::password, db::NullAsEmpty},
    {"Nivel", &g_usuarios::Nivel},
    {"Nombre", &g_usuarios::Nombre, db::NullAsEmpty},
    {"Depto", &g_usuarios::Depto, db::NullAsEmpty},
    {"Depcia", &g_usuarios::Depcia, db::NullAsEmpty},
    {"Telefono", &g_usuarios::Telefono, db::NullAsEmpty},
    {"Email", &g_usuarios::Email, db::NullAsEmpty},
    {"perfil", &g_usuarios::Cve_Perfil, db::NullAsEmpty},
    {"modulos", &g_usuarios::modulos, db::NullAsEmpty},
    {"fecalta", &g_usuarios::fecalta},
    {"Vigencia", &g_usuarios::Vigencia},
    {"Status", &g_usuarios::Status},
    {"Cumpleanos", &g_usuarios::Cumpleanos},
    {"Alias", &g_usuarios::Alias, db::NullAsEmpty},
    {"Invitado", &g_usuarios::Invitado, db::NullAsEmpty},
};

bool g_usuarios::Trae(std::string_view strparametro) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM g_paswor WHERE usuario = $1", {idBuscado(strparametro)}, db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    password.clear();
    Nombre.clear();
    Depto.clear();
    Depcia.clear();
    Telefono.clear();
    Email.clear();
    Cve_Perfil.clear();
    modulos.clear();
    Nivel = 0;
    fecalta = core::Hoy();
    // A new user's account expires 30 days after today: a fecalta on the 1st of a 31-day month
    // gives a Vigencia on the 31st.
    Vigencia = vb::DateAdd("d", 30, fecalta);
    Status = "A";
    Cumpleanos = vb::Date::noDate1900();
    Alias.clear();
    Invitado = "N";
    return false;
  }
  kColumnas.read(rs, *this);
  // The stored bytes, one character per byte, so that a scrambled typed password compares equal.
  password = vb::fromWindows1252(password);
  return true;
}

vb::Date g_usuarios::TraeFecha() {
  // The date comes from the server, not from the workstation. dateOnly drops the time, so 23:50 on
  // a day gives that same day.
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT localtimestamp AS FechaSrv", {},
                                                         db::CursorType::ForwardOnly);
  return rs.value("FechaSrv").toDate().dateOnly();
}

bool g_usuarios::guardaPass() {
  if (Clave.empty()) return false;
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM g_paswor WHERE usuario = $1", {idBuscado(Clave)}, db::CursorType::Keyset);
  if (rs.bof() && rs.eof()) {
    rs.addNew();
    // fecalta is written only on insert, so an existing row keeps its password expiry when its
    // password changes.
    rs.setValue("fecalta", fecalta);
  } else {
    rs.edit();
  }
  rs.setValue("Usuario", vb::UCase(idBuscado(Clave)));
  // EncriptaPassword scrambles the clear text and toWindows1252 turns it into the stored bytes,
  // the reverse of what Trae does on reading.
  rs.setValue("password", vb::toWindows1252(Publico::EncriptaPassword(password)));
  rs.update();
  rs.close();
  return true;
}

db::Resultset g_usuarios::lista(std::string_view order) {
  // The clause is built by kColumnas.orderBy from `order` rather than pasting `order` in. The
  // Static cursor leaves the set scrollable for the caller.
  return Publico::vg_Conexion->openResultset(
      "SELECT * FROM g_paswor ORDER BY " + kColumnas.orderBy(order, "g_paswor", db::OrderForm::ColumnsWithDirection),
      {}, db::CursorType::Static);
}

namespace {

// Creates the array on first request and shares ownership of it. A later setter call replaces the
// member, but not the arrays that callers already hold.
std::shared_ptr<forms::XArray>& creada(std::shared_ptr<forms::XArray>& arreglo) {
  if (!arreglo) arreglo = std::make_shared<forms::XArray>();
  return arreglo;
}

}  // namespace

std::shared_ptr<forms::XArray> g_usuarios::Arreglo() { return creada(arreglo_); }
std::shared_ptr<forms::XArray> g_usuarios::ArregloPermisos() { return creada(permisos_); }
std::shared_ptr<forms::XArray> g_usuarios::ArregloFirmas() { return creada(firmas_); }

void g_usuarios::Trae_Todos() {
  llenaArreglo(Publico::vg_Conexion->openResultset("SELECT * FROM g_paswor ORDER BY usuario", {},
                                                   db::CursorType::Static));
}

void g_usuarios::Trae_Algunos(std::string_view Str_Busqueda) {
  // The name is bound as a parameter and cast to citext, so the match ignores case. A % or _
  // inside it still acts as a LIKE wildcard.
  llenaArreglo(Publico::vg_Conexion->openResultset(
      "SELECT * FROM g_paswor WHERE nombre LIKE ('%' || $1 || '%')::citext ORDER BY usuario", {std::string(Str_Busqueda)},
      db::CursorType::Static));
}

void g_usuarios::llenaArreglo(db::Resultset filas) {
  // An empty result returns before LlenaLista, so the array keeps its previous rows instead of
  // being resized to none.
  if (filas.bof() && filas.eof()) return;
  // Column 7 gets the same byte-to-text conversion that Trae applies to password, so an array row
  // compares with a loaded record.
  core::LlenaLista(*Arreglo(), filas,
                   {{"Usuario", db::NullAsEmpty}, {"Nombre", db::NullAsEmpty}, {"Depto", db::NullAsEmpty},
                    {"perfil", db::NullAsEmpty}, {"Depcia", db::NullAsEmpty}, {"Telefono", db::NullAsEmpty},
                    {"Email", db::NullAsEmpty}, {"password", db::NullAsEmpty, vb::fromWindows1252}});
}
