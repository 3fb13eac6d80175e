// The user record's save and delete, and the operations on the user's menu permissions,
// operation rights and warehouse rights.
#include "core/g_usuarios.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "core/valida_privilegio.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// User ids lose their trailing blanks, so "AB  " is looked up as "AB".
std::string id(std::string_view usuario) { return vb::RTrim(usuario); }

db::Connection& conexion() { return *Publico::vg_Conexion; }

// Fills `arreglo` with the three columns of `filas`; false, leaving it as it was, without rows.
bool llenaTres(db::Resultset filas, forms::XArray& arreglo) {
  // With no rows the caller gets false and the array keeps its previous contents.
  if (filas.bof() && filas.eof()) return false;
  core::LlenaLista(arreglo, filas, {0, 1, 2});
  return true;
}

}  // namespace

bool g_usuarios::Guarda() {
  // Right 990 is asked when fecalta equals today, as after a Trae that found no row; any other
  // fecalta needs 991. The check comes before the empty-Clave test, so it is made even when
  // nothing will be stored.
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
  // Every mapped property is written first. The lines below then overwrite the id, the password
  // and four texts, so they must stay after this call or the capitals and the scrambling would be
  // lost.
  kColumnas.write(*this, rs);
  // Stored in capitals, and the password scrambled.
  rs.setValue("Usuario", vb::UCase(id(Clave)));
  rs.setValue("password", vb::toWindows1252(Publico::EncriptaPassword(password)));
  rs.setValue("Nombre", vb::UCase(Nombre));
  rs.setValue("Depto", vb::UCase(Depto));
  rs.setValue("Depcia", vb::UCase(Depcia));
  rs.setValue("Telefono", vb::UCase(Telefono));
  rs.update();
  rs.close();
  return true;
}

void g_usuarios::elimina(std::string_view clave) {
  // An exception from either delete skips commit, so the permissions and the user row go together
  // or not at all.
  db::Transaction t(conexion());
  Elimina_Permisos(clave);
  conexion().execute("DELETE FROM g_paswor WHERE usuario = $1", {id(clave)});
  t.commit();
}

bool g_usuarios::Elimina_Permisos(std::string_view usuario) {
  conexion().execute("DELETE FROM g_permisos WHERE usuario = $1", {id(usuario)});
  // The result carries nothing; failures arrive as exceptions.
  return false;
}

bool g_usuarios::Trae_Permisos(std::string_view modulo) {
  // The grant test sits in the ON clause, not in WHERE, so the outer join keeps every menu of the
  // module, and a menu without a grant comes back with d.menu Null, which gives '0'. DISTINCT
  // merges the rows of a menu that is matched both by the user's grant and by a Null-user grant,
  // or that was granted twice.
  return llenaTres(conexion().openResultset(
                       "SELECT DISTINCT CASE WHEN d.menu IS NULL THEN '0' ELSE '1' END AS concedido, m.cve_menu,"
                       " m.descripcion"
                       " FROM g_permisos d RIGHT OUTER JOIN g_menus m"
                       " ON d.menu = m.cve_menu AND (d.usuario IS NULL OR d.usuario = $1)"
                       " WHERE m.modulo = $2 ORDER BY m.cve_menu",
                       {id(Clave), std::string(modulo)}, db::CursorType::Static),
                   *ArregloPermisos());
}

bool g_usuarios::Trae_Permisos1(std::string_view modulo) {
  // Unlike Trae_Permisos there is no DISTINCT or ORDER BY, so the rows and their order are
  // whatever the procedure returns.
  return llenaTres(conexion().openResultset("SELECT CASE WHEN menu IS NULL THEN '0' ELSE '1' END, cve_menu, descripcion"
                                            " FROM g_traepermisosusuario($1, $2)",
                                            {id(Clave), std::string(modulo)}, db::CursorType::Static),
                   *ArregloPermisos());
}

void g_usuarios::guarda_detallepermisos(std::string_view pm_usuario, std::string_view pm_menu) {
  // Inserting the same menu twice stores two rows. borra_detallepermisos removes both of them, and
  // Trae_Permisos shows one.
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
  // The delete comes first, so the user ends up with exactly the profile's menus. A profile with
  // no rows in g_detallesperf leaves the user with none.
  conexion().execute("DELETE FROM g_permisos WHERE usuario = $1", {id(pm_usuario)});
  conexion().execute("INSERT INTO g_permisos (usuario, menu) SELECT $1, menu FROM g_detallesperf WHERE perfil = $2",
                     {id(pm_usuario), std::string(pm_perfil)});
  t.commit();
}

void g_usuarios::actualiza_modulos() {
  // When Clave has no row, zero rows are updated and no error is raised.
  conexion().execute("UPDATE g_paswor SET modulos = $1 WHERE usuario = $2", {modulos, id(Clave)});
}

bool g_usuarios::comprueba_detallefirmas(std::string_view pm_usuario, std::int16_t pm_codigo) {
  db::Resultset rs = conexion().openResultset("SELECT 1 FROM g_autoriza WHERE usuario = $1 AND codigo = $2 LIMIT 1",
                                              {id(pm_usuario), pm_codigo}, db::CursorType::ForwardOnly);
  return !(rs.bof() && rs.eof());
}

void g_usuarios::guarda_detallefirmas(std::string_view pm_usuario, std::int32_t pm_codigo, std::string_view pm_modulo) {
  // referencia is stored as the empty text. No test for an existing row is made, so the caller
  // uses comprueba_detallefirmas first.
  conexion().execute("INSERT INTO g_autoriza (codigo, usuario, modulo, referencia) VALUES ($1, $2, $3, '')",
                     {static_cast<int>(pm_codigo), id(pm_usuario), std::string(pm_modulo)});
}

void g_usuarios::borra_detallefirmas(std::string_view pm_usuario, std::int16_t pm_codigo) {
  conexion().execute("DELETE FROM g_autoriza WHERE usuario = $1 AND codigo = $2", {id(pm_usuario), pm_codigo});
}

// This uses the same join pattern as Trae_Permisos. Code 45 gives "X45" and "45-" + description;
// code 1234 gives "X*" and "*-" + description. There is no DISTINCT, so a right matched both for
// the user and with a Null user yields two rows.
bool g_usuarios::Trae_Firmas(std::string_view modulo) {
  // A code is shown in at most three characters; a longer one reads "*", never as another code.
  return llenaTres(
      conexion().openResultset("SELECT CASE WHEN a.codigo IS NULL THEN '0' ELSE '1' END, 'X' || corto.codigo,"
                               " corto.codigo || '-' || c.descrip"
                               " FROM g_autoriza a RIGHT OUTER JOIN g_eventos c"
                               " ON a.codigo = c.codigo AND (a.usuario IS NULL OR a.usuario = $1)"
                               " CROSS JOIN LATERAL (SELECT CASE WHEN char_length(c.codigo::text) > 3 THEN '*'"
                               " ELSE c.codigo::text END AS codigo) corto"
                               " WHERE c.modulo = $2 ORDER BY c.codigo",
                               {id(Clave), std::string(modulo)}, db::CursorType::Static),
      *ArregloFirmas());
}

std::string g_usuarios::trae_permiso_almacen(std::string_view vmodulo, std::string_view vUsuario,
                                             std::int16_t vAlmacen) {
  // The module is only cleaned, while the user is cleaned and then loses its trailing blanks. With
  // several matching rows, the first one returned is used.
  db::Resultset rs = conexion().openResultset(
      "SELECT status FROM g_permisos_almacen WHERE modulo = $1 AND usuario = $2 AND almacen = $3 LIMIT 1",
      {Publico::LimpiaCadena(vmodulo), id(Publico::LimpiaCadena(vUsuario)), vAlmacen}, db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) return "";
  return rs.value("status").toString();
}
