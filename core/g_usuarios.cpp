#include "core/g_usuarios.h"

#include "core/login_state.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// The id as the table compares it: without trailing blanks (the case is left to the column).
std::string idBuscado(std::string_view id) { return vb::RTrim(id); }

}  // namespace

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
    Vigencia = vb::DateAdd("d", 30, fecalta);
    Status = "A";
    Cumpleanos = vb::Date::noDate1900();
    Alias.clear();
    Invitado = "N";
    return false;
  }
  Clave = rs.value("Usuario").toString();
  // The stored bytes, one character per byte, so that a scrambled typed password compares equal.
  password = vb::fromWindows1252(Publico::ValidaNulo(rs.value("password")));
  Nivel = rs.value("Nivel").toInteger();
  Nombre = Publico::ValidaNulo(rs.value("Nombre"));
  Depto = Publico::ValidaNulo(rs.value("Depto"));
  Depcia = Publico::ValidaNulo(rs.value("Depcia"));
  Telefono = Publico::ValidaNulo(rs.value("Telefono"));
  Email = Publico::ValidaNulo(rs.value("Email"));
  Cve_Perfil = Publico::ValidaNulo(rs.value("perfil"));
  modulos = Publico::ValidaNulo(rs.value("modulos"));
  fecalta = rs.value("fecalta").toDate();
  Vigencia = rs.value("Vigencia").toDate();
  Status = rs.value("Status").toString();
  Cumpleanos = rs.value("Cumpleanos").toDate();
  Alias = Publico::ValidaNulo(rs.value("Alias"));
  Invitado = Publico::ValidaNulo(rs.value("Invitado"));
  return true;
}

vb::Date g_usuarios::TraeFecha() {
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
    rs.setValue("fecalta", fecalta);
  } else {
    rs.edit();
  }
  rs.setValue("Usuario", vb::UCase(idBuscado(Clave)));
  rs.setValue("password", vb::toWindows1252(Publico::EncriptaPassword(password)));
  rs.update();
  rs.close();
  return true;
}

db::Resultset g_usuarios::lista(std::string_view order) {
  return Publico::vg_Conexion->openResultset("SELECT * FROM g_paswor ORDER BY " + std::string(order), {},
                                             db::CursorType::Static);
}

namespace {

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
  llenaArreglo(Publico::vg_Conexion->openResultset(
      "SELECT * FROM g_paswor WHERE nombre LIKE ('%' || $1 || '%')::citext ORDER BY usuario", {std::string(Str_Busqueda)},
      db::CursorType::Static));
}

void g_usuarios::llenaArreglo(db::Resultset filas) {
  if (filas.bof() && filas.eof()) return;
  forms::XArray& arreglo = *Arreglo();
  arreglo.ReDim(0, static_cast<int>(filas.rowCount()) - 1, 0, 7);
  filas.moveFirst();
  static constexpr const char* kColumnas[] = {"Usuario", "Nombre", "Depto", "perfil", "Depcia", "Telefono", "Email"};
  for (int r = 0; !filas.eof(); ++r, filas.moveNext()) {
    for (int c = 0; c < 7; ++c) arreglo(r, c) = vb::Variant(Publico::ValidaNulo(filas.value(kColumnas[c])));
    arreglo(r, 7) = vb::Variant(vb::fromWindows1252(Publico::ValidaNulo(filas.value("password"))));
  }
  filas.close();
}
