#pragma once
// The user record: one row of the suite's user table G_Paswor, keyed by the user id (property
// Clave, column Usuario). The password is kept as stored: the typed password scrambled with the
// password key (Publico::EncriptaPassword); windows scramble what a person types and compare.
//
// Every window that needs a user keeps an instance of its own. The operations run on the shared
// connection, each on a result set of its own, never through the SQL cursor layer; user ids
// travel as bound parameters and are compared without case and without trailing blanks.
// Database errors reach the caller.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/columns.h"
#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"
#include "platform/vb/date.h"

class g_usuarios {
 public:
  // The columns of G_Paswor (Cve_Perfil is column perfil).
  std::string Invitado;    // "N": a regular user, who must have an employee record
  std::string Alias;
  std::string modulos;     // one letter per module of the suite the user may enter
  std::string Cve_Perfil;  // "01", ...
  std::string Email;
  std::string Telefono;
  std::string Depcia;
  std::string Depto;
  std::string Nombre;
  std::string Clave;       // the user id
  std::string password;    // scrambled, as stored (may hold NUL)
  std::int16_t Nivel = 0;  // level 1 passes every operation-right check
  vb::Date Vigencia;       // the account expires on this date
  vb::Date Cumpleanos;     // 01/01/1900: none on file
  vb::Date fecalta;        // the password expires on this date
  std::string Status;      // "A" active; anything else blocks the user

  // The lists the record fills, created empty on first read; assigning another array replaces it.
  // Arreglo: one row per user (Trae_Todos, Trae_Algunos), columns 0 Usuario, 1 Nombre, 2 Depto,
  // 3 perfil, 4 Depcia, 5 Telefono, 6 Email, 7 password (scrambled, as stored), all texts.
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }
  // The menu permissions and the operation rights of the user.
  std::shared_ptr<forms::XArray> ArregloPermisos();
  void ArregloPermisos(std::shared_ptr<forms::XArray> arreglo) { permisos_ = std::move(arreglo); }
  std::shared_ptr<forms::XArray> ArregloFirmas();
  void ArregloFirmas(std::shared_ptr<forms::XArray> arreglo) { firmas_ = std::move(arreglo); }

  // Loads the user `strparametro`. True when the row exists (Clave then holds the id as stored).
  // False otherwise: every column property but Clave goes back to its default (Status "A",
  // Invitado "N", Nivel 0, fecalta today, Vigencia today + 30, Cumpleanos 01/01/1900, texts
  // empty). A Null in Usuario, Nivel, fecalta, Vigencia, Status or Cumpleanos raises vb::Error.
  bool Trae(std::string_view strparametro);
  // The database server's current date, without time of day.
  vb::Date TraeFecha();
  // Stores `password` (given in clear; stored scrambled) under Clave in capitals: an existing
  // row gets only Usuario and password; a missing one is inserted with Usuario, password and
  // fecalta. Returns false, storing nothing, when Clave is empty. A refused save (the row changed
  // since it was read, a lost connection, a value the column does not take) raises db::Error.
  bool guardaPass();
  // Every user, ordered by `order` (an ORDER BY list written by the program, never typed text),
  // as a static result set the caller reads and closes.
  db::Resultset lista(std::string_view order);
  // Fills Arreglo with every user, ordered by id; with no user at all Arreglo stays as it was.
  void Trae_Todos();
  // The same for the users whose name contains `Str_Busqueda` (without regard to case).
  void Trae_Algunos(std::string_view Str_Busqueda);
  // Stores every column property under Clave (in capitals), after the operation-right check
  // Publico::ValidaPrivilegio: right 990 when fecalta is today (a new user, as after a Trae that
  // found no row), else 991, with the action "USUARIO: " + Clave + " - " + Nombre in capitals.
  // A missing row is inserted, a present one updated. False, storing nothing, when the check
  // refuses or Clave is empty; a refused save raises db::Error.
  bool Guarda();
  // Deletes the user `Clave` and the user's menu permissions, together or not at all. The
  // operation rights and warehouse rights stay.
  void elimina(std::string_view Clave);

  // ---- Menu permissions, operation rights and warehouse rights. User ids are bound parameters
  // compared without trailing blanks.

  // Deletes every menu permission of the user, in every module. Always False.
  bool Elimina_Permisos(std::string_view usuario);
  // ArregloPermisos := one row per menu of the module (g_menus), in code order: column 0 "1"
  // when a permission row of the user Clave or one without user names it, else "0"; column 1
  // the code; column 2 its description. False, the array left as it was, when the module has no
  // menu.
  bool Trae_Permisos(std::string_view modulo);
  // The same through the stored procedure G_TraePermisosUsuario.
  bool Trae_Permisos1(std::string_view modulo);
  // Grants one menu (no test for an existing row: see comprueba_detallepermisos).
  void guarda_detallepermisos(std::string_view pm_usuario, std::string_view pm_menu);
  // Revokes one menu (every row of it).
  void borra_detallepermisos(std::string_view pm_usuario, std::string_view pm_menu);
  bool comprueba_detallepermisos(std::string_view pm_usuario, std::string_view pm_menu);
  // Gives the user exactly the menus of the profile, in every module: the old permissions go and
  // the profile's come, in one transaction.
  void actualiza_permisos_perfil(std::string_view pm_usuario, std::string_view pm_perfil);
  // Stores `modulos` as the module letters of the user Clave.
  void actualiza_modulos();
  bool comprueba_detallefirmas(std::string_view pm_usuario, std::int16_t pm_codigo);
  void guarda_detallefirmas(std::string_view pm_usuario, std::int32_t pm_codigo, std::string_view pm_modulo);
  void borra_detallefirmas(std::string_view pm_usuario, std::int16_t pm_codigo);
  // ArregloFirmas := one row per operation right of the module (g_eventos): column 0 "1" when a
  // right row of the user Clave or one without user names it, else "0"; column 1 "X" + code;
  // column 2 code + "-" + description. A code of more than three characters reads "*". False,
  // the array left as it was, when the module has no right.
  bool Trae_Firmas(std::string_view modulo);
  // The status of the user's right to one warehouse of a module; "" without one. The module and
  // user are cleaned with Publico::LimpiaCadena first.
  std::string trae_permiso_almacen(std::string_view vmodulo, std::string_view vUsuario, std::int16_t vAlmacen);

 private:
  static const db::Columns<g_usuarios> kColumnas;
  void llenaArreglo(db::Resultset filas);

  std::shared_ptr<forms::XArray> arreglo_;
  std::shared_ptr<forms::XArray> permisos_;
  std::shared_ptr<forms::XArray> firmas_;
};
