// The user record's save and delete, and the operations on the user's menu permissions,
// operation rights and warehouse rights.
#include "core/g_usuarios.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "core/valida_privilegio.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

std::string id(std::string_view usuario) { return vb::RTrim(usuario); }

db::Connection& conexion() { return *Publico::vg_Conexion; }

// Fills `arreglo` from `filas`, three text columns a row; false, leaving it as it was, without
// rows.
template <class Renglon>
bool llenaTres(db::Resultset filas, forms::XArray& arreglo, Renglon renglon) {
  if (filas.bof() && filas.eof()) return false;
  arreglo.ReDim(0, static_cast<int>(filas.rowCount()) - 1, 0, 2);
  filas.moveFirst();
  for (int r = 0; !filas.eof(); ++r, filas.moveNext()) renglon(filas, arreglo, r);
  filas.close();
  return true;
}

void renglonPermiso(const db::Resultset& filas, forms::XArray& arreglo, int r) {
  arreglo(r, 0) = vb::Variant(filas.value("menu").isNull() ? "0" : "1");
  arreglo(r, 1) = vb::Variant(filas.value("cve_menu").toString());
  arreglo(r, 2) = vb::Variant(filas.value("descripcion").toString());
}

}  // namespace

bool g_usuarios::Guarda() {
  const std::int16_t derecho = fecalta == core::Hoy() ? 990 : 991;
  if (!Publico::ValidaPrivilegio(derecho, "USUARIO: " + vb::UCase(Clave) + " - " + vb::UCase(Nombre))) return false;
  if (Clave.empty()) return false;
  db::Resultset rs =
      conexion().openResultset("SELECT * FROM g_paswor WHERE usuario = $1", {id(Clave)}, db::CursorType::Keyset);
  if (rs.bof() && rs.eof()) {
    rs.addNew();
  } else {
    rs.edit();
  }
  rs.setValue("Usuario", vb::UCase(id(Clave)));
  rs.setValue("password", vb::toWindows1252(Publico::EncriptaPassword(password)));
  rs.setValue("Nivel", Nivel);
  rs.setValue("Nombre", vb::UCase(Nombre));
  rs.setValue("Depto", vb::UCase(Depto));
  rs.setValue("Depcia", vb::UCase(Depcia));
  rs.setValue("Email", Email);
  rs.setValue("Telefono", vb::UCase(Telefono));
  rs.setValue("perfil", Cve_Perfil);
  rs.setValue("modulos", modulos);
  rs.setValue("Vigencia", Vigencia);
  rs.setValue("Status", Status);
  rs.setValue("Cumpleanos", Cumpleanos);
  rs.setValue("fecalta", fecalta);
  rs.setValue("Alias", Alias);
  rs.setValue("Invitado", Invitado);
  rs.update();
  rs.close();
  return true;
}

void g_usuarios::elimina(std::string_view clave) {
  db::Transaction t(conexion());
  Elimina_Permisos(clave);
  conexion().execute("DELETE FROM g_paswor WHERE usuario = $1", {id(clave)});
  t.commit();
}

bool g_usuarios::Elimina_Permisos(std::string_view usuario) {
  conexion().execute("DELETE FROM g_permisos WHERE usuario = $1", {id(usuario)});
  return false;
}

bool g_usuarios::Trae_Permisos(std::string_view modulo) {
  return llenaTres(conexion().openResultset(
                       "SELECT DISTINCT m.cve_menu, d.menu, m.descripcion"
                       " FROM g_permisos d RIGHT OUTER JOIN g_menus m"
                       " ON d.menu = m.cve_menu AND (d.usuario IS NULL OR d.usuario = $1)"
                       " WHERE m.modulo = $2 ORDER BY m.cve_menu",
                       {id(Clave), std::string(modulo)}, db::CursorType::Static),
                   *ArregloPermisos(), renglonPermiso);
}

bool g_usuarios::Trae_Permisos1(std::string_view modulo) {
  return llenaTres(conexion().openResultset("SELECT menu, cve_menu, descripcion FROM g_traepermisosusuario($1, $2)",
                                            {id(Clave), std::string(modulo)}, db::CursorType::Static),
                   *ArregloPermisos(), renglonPermiso);
}

void g_usuarios::guarda_detallepermisos(std::string_view pm_usuario, std::string_view pm_menu) {
  conexion().execute("INSERT INTO g_permisos (usuario, menu) VALUES ($1, $2)", {id(pm_usuario), std::string(pm_menu)});
}

void g_usuarios::borra_detallepermisos(std::string_view pm_usuario, std::string_view pm_menu) {
  conexion().execute("DELETE FROM g_permisos WHERE usuario = $1 AND menu = $2", {id(pm_usuario), std::string(pm_menu)});
}

bool g_usuarios::comprueba_detallepermisos(std::string_view pm_usuario, std::string_view pm_menu) {
  db::Resultset rs = conexion().openResultset("SELECT 1 FROM g_permisos WHERE usuario = $1 AND menu = $2 LIMIT 1",
                                              {id(pm_usuario), std::string(pm_menu)}, db::CursorType::ForwardOnly);
  return !(rs.bof() && rs.eof());
}

void g_usuarios::actualiza_permisos_perfil(std::string_view pm_usuario, std::string_view pm_perfil) {
  db::Transaction t(conexion());
  conexion().execute("DELETE FROM g_permisos WHERE usuario = $1", {id(pm_usuario)});
  conexion().execute("INSERT INTO g_permisos (usuario, menu) SELECT $1, menu FROM g_detallesperf WHERE perfil = $2",
                     {id(pm_usuario), std::string(pm_perfil)});
  t.commit();
}

void g_usuarios::actualiza_modulos() {
  conexion().execute("UPDATE g_paswor SET modulos = $1 WHERE usuario = $2", {modulos, id(Clave)});
}

bool g_usuarios::comprueba_detallefirmas(std::string_view pm_usuario, std::int16_t pm_codigo) {
  db::Resultset rs = conexion().openResultset("SELECT 1 FROM g_autoriza WHERE usuario = $1 AND codigo = $2 LIMIT 1",
                                              {id(pm_usuario), pm_codigo}, db::CursorType::ForwardOnly);
  return !(rs.bof() && rs.eof());
}

void g_usuarios::guarda_detallefirmas(std::string_view pm_usuario, std::int32_t pm_codigo, std::string_view pm_modulo) {
  conexion().execute("INSERT INTO g_autoriza (codigo, usuario, modulo, referencia) VALUES ($1, $2, $3, '')",
                     {static_cast<int>(pm_codigo), id(pm_usuario), std::string(pm_modulo)});
}

void g_usuarios::borra_detallefirmas(std::string_view pm_usuario, std::int16_t pm_codigo) {
  conexion().execute("DELETE FROM g_autoriza WHERE usuario = $1 AND codigo = $2", {id(pm_usuario), pm_codigo});
}

bool g_usuarios::Trae_Firmas(std::string_view modulo) {
  // A code is shown in at most three characters; a longer one reads "*", never as another code.
  static constexpr const char* kTresCaracteres =
      "CASE WHEN char_length(%1::text) > 3 THEN '*' ELSE %1::text END";
  auto corto = [](const std::string& columna) {
    std::string s = kTresCaracteres;
    for (std::size_t at; (at = s.find("%1")) != std::string::npos;) s.replace(at, 2, columna);
    return s;
  };
  return llenaTres(
      conexion().openResultset("SELECT " + corto("c.codigo") + " AS codigo, " + corto("a.codigo") +
                                   " AS codasig, c.descrip AS descripcion"
                                   " FROM g_autoriza a RIGHT OUTER JOIN g_eventos c"
                                   " ON a.codigo = c.codigo AND (a.usuario IS NULL OR a.usuario = $1)"
                                   " WHERE c.modulo = $2 ORDER BY c.codigo",
                               {id(Clave), std::string(modulo)}, db::CursorType::Static),
      *ArregloFirmas(), [](const db::Resultset& filas, forms::XArray& arreglo, int r) {
        const std::string codigo = filas.value("codigo").toString();
        arreglo(r, 0) = vb::Variant(filas.value("codasig").isNull() ? "0" : "1");
        arreglo(r, 1) = vb::Variant("X" + codigo);
        arreglo(r, 2) = vb::Variant(codigo + "-" + filas.value("descripcion").toString());
      });
}

std::string g_usuarios::trae_permiso_almacen(std::string_view vmodulo, std::string_view vUsuario,
                                             std::int16_t vAlmacen) {
  db::Resultset rs = conexion().openResultset(
      "SELECT status FROM g_permisos_almacen WHERE modulo = $1 AND usuario = $2 AND almacen = $3 LIMIT 1",
      {Publico::LimpiaCadena(vmodulo), id(Publico::LimpiaCadena(vUsuario)), vAlmacen}, db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) return "";
  return rs.value("status").toString();
}
