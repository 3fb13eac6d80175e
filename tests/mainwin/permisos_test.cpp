// Menu permissions on the main window, and the user record's operations on menu permissions,
// operation rights and warehouse rights.
#include <gtest/gtest.h>

#include "core/frm_autoriza.h"
#include "core/g_usuarios.h"
#include "core/reloj.h"
#include "tests/mainwin/fixture.h"

namespace {

using zen::testing::MainWindow;

// The catalogue adds DM08 and MNU_ABOUT. The grants mix this user, another user, every user (NULL)
// and a menu of module A.
TEST_F(MainWindow, EnablesTheItemsTheUserHoldsAndDisablesTheOthersOfTheCatalogue) {
  database_.exec(
      "INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES ('DM08', 'Pase de Salida', 'D'),"
      " ('MNU_ABOUT', 'Acerca de', 'D');"
      "INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'DC01'), ('VENTAS1', 'DC05'),"
      " ('GTEVTAS', 'DM02'), ('GTEVTAS', 'DM04'), (NULL, 'DR05'), ('VENTAS1', 'DM08'), ('VENTAS1', 'AC01')");
  auto& w = abre("VENTAS1");

  // Each case pairs a menu with its expected state and the reason, which is printed on failure.
  struct Caso {
    forms::Menu& item;
    bool enabled;
    const char* why;
  } casos[] = {
      {w.DC01, true, "granted, starts disabled"},
      {w.DC05, true, "granted"},
      {w.DM02, false, "only another user holds it"},
      {w.DM04, false, "nobody holds it"},
      {w.DR05, true, "granted to every user (no user on the row)"},
      {w.I006, false, "a head named by the catalogue"},
      {w.MisReportes, false, "in the catalogue, not granted"},
      {w.DR07, false, "not in the catalogue: keeps its design state (disabled)"},
      {w.DC06, true, "not in the catalogue: keeps its design state (enabled)"},
      {w.mnu_about, true, "the catalogue's MNU_ABOUT is another name"},
      {w.DM08, true, "granted"},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.item.Enabled(), c.enabled) << c.item.Name() << ": " << c.why;
  // Permissions change only Enabled. DM08 keeps its design invisibility even when granted.
  EXPECT_FALSE(w.DM08.Visible()) << "visibility is never touched";
  // Without the CRM head its items are out of reach.
  driver_.cannotClickMenu(w.DM06);
  EXPECT_TRUE(aperturas_.empty());
}

TEST_F(MainWindow, TheLastRowOfACodeNamedTwiceDecides) {
  auto& w = abre("VENTAS1");
  // Rows 0..3 by columns 0..2: flag, code, description. AplicaPermisos reads them in row order.
  forms::XArray permisos(0, 3, 0, 2);
  auto renglon = [&](int r, const char* bandera, const char* codigo) {
    permisos(r, 0) = vb::Variant(bandera);
    permisos(r, 1) = vb::Variant(codigo);
    permisos(r, 2) = vb::Variant("x");
  };
  // DM04 is granted and then refused, so it ends disabled. DC05 is refused and then granted, so it
  // ends enabled.
  renglon(0, "1", "DM04");
  renglon(1, "0", "DM04");
  renglon(2, "0", "DC05");
  renglon(3, "1", "DC05");
  w.AplicaPermisos(permisos);
  EXPECT_FALSE(w.DM04.Enabled());
  EXPECT_TRUE(w.DC05.Enabled());
  // Any flag other than "1" refuses.
  renglon(3, "S", "DC05");
  w.AplicaPermisos(permisos);
  EXPECT_FALSE(w.DC05.Enabled());
}

TEST_F(MainWindow, ActualizarPermisosReloadsThemAndNamesTheUserInCapitals) {
  database_.exec("INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'DC01')");
  // The window is opened with the lowercase id, yet the grant stored for VENTAS1 applies.
  auto& w = abre("ventas1");
  EXPECT_TRUE(w.DC01.Enabled());
  EXPECT_FALSE(w.DM04.Enabled());

  database_.exec("DELETE FROM g_permisos; INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'DM04')");
  // The expected message carries the user id in capitals even though the sign-in used lowercase.
  driver_.answer(forms::vbOK, "Se actualizaron los Permisos del usuario: VENTAS1");
  ASSERT_TRUE(driver_.clickMenu(w.mnu_actualizapermisos));
  EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");
  // The reload replaces the earlier state: DC01 is no longer granted and DM04 now is.
  EXPECT_FALSE(w.DC01.Enabled());
  EXPECT_TRUE(w.DM04.Enabled());
}

TEST_F(MainWindow, AnItemWhoseWindowIsNotInTheProgramStaysDisabledWhateverTheGrant) {
  // Dropping every registration leaves no other-area windows. Even DC06, enabled by design, then
  // ends disabled.
  VentanasMenu::Olvida();
  database_.exec("INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'DC05'), ('VENTAS1', 'DM02')");
  auto& w = abre("VENTAS1");
  EXPECT_FALSE(w.DC05.Enabled());
  EXPECT_FALSE(w.DM02.Enabled());
  EXPECT_FALSE(w.DC06.Enabled());
  // The window's own commands stay.
  EXPECT_TRUE(w.mnu_about.Enabled());
  EXPECT_TRUE(w.mnu_actualizapermisos.Enabled());
  EXPECT_TRUE(w.mnu_salir.Enabled());
  driver_.answer(forms::vbOK);
  ASSERT_TRUE(driver_.clickMenu(w.mnu_actualizapermisos));
  // Reloading permissions does not revive an item without a window.
  EXPECT_FALSE(w.DC05.Enabled());
}

// ---- The user record's rights operations.

class UserRights : public MainWindow {
 protected:
  // A failed Trae marks the test failed but still returns the record.
  g_usuarios cargado(const char* id) {
    g_usuarios u;
    EXPECT_TRUE(u.Trae(id));
    return u;
  }
  // Each row of dimension 1, from its lower to its upper bound, is joined as
  // flag|code|description.
  static std::vector<std::string> renglones(const forms::XArray& a) {
    std::vector<std::string> r;
    for (int i = a.LowerBound(1); i <= a.UpperBound(1); ++i)
      r.push_back(a(i, 0).toString() + "|" + a(i, 1).toString() + "|" + a(i, 2).toString());
    return r;
  }
};

// Every module D menu appears once, in code order. The duplicate rows for DM02 collapse, the NULL
// grant marks I006, another user's DC05 stays 0, and AC01 of module A is not listed.
TEST_F(UserRights, TraePermisosListsEveryMenuOfTheModuleOnceWithTheUsersGrant) {
  database_.exec(
      "INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'DM02'), ('VENTAS1', 'DM02'), (NULL, 'DM02'),"
      " (NULL, 'I006'), ('GTEVTAS', 'DC05'), ('VENTAS1', 'AC01')");
  g_usuarios u = cargado("ventas1");
  ASSERT_TRUE(u.Trae_Permisos("D"));
  const std::vector<std::string> esperado = {
      "0|DC01|Catálogo de Agentes", "0|DC05|Lista de Precios", "1|DM02|Captura", "0|DM04|Gerencia Comercial",
      "0|DR05|Impresión",          "1|I006|CRM",               "0|MisReportes|Mis Reportes"};
  EXPECT_EQ(renglones(*u.ArregloPermisos()), esperado);
  // The procedure gives the same list.
  g_usuarios p = cargado("VENTAS1");
  ASSERT_TRUE(p.Trae_Permisos1("D"));
  EXPECT_EQ(renglones(*p.ArregloPermisos()), esperado);

  // A module without menus leaves the list as it was.
  EXPECT_FALSE(u.Trae_Permisos("Z"));
  EXPECT_EQ(renglones(*u.ArregloPermisos()), esperado);

  // A user without rows: every menu "0" but the ones granted to everybody.
  g_usuarios g = cargado("GTEVTAS");
  ASSERT_TRUE(g.Trae_Permisos("A"));
  // GTEVTAS has no rows, so module A lists AC01 with flag 0.
  EXPECT_EQ(renglones(*g.ArregloPermisos()), std::vector<std::string>{"0|AC01|Clientes"});
}

TEST_F(UserRights, TraePermisosAfterALookUpThatFoundNobodyUsesTheLastUserFound) {
  database_.exec("INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'DC01'), ('', 'DC05'), (NULL, 'DR05')");
  // Builds the codes flagged "1", each followed by a space.
  auto concedidos = [](const forms::XArray& a) {
    std::string s;
    for (int i = a.LowerBound(1); i <= a.UpperBound(1); ++i)
      if (a(i, 0).toString() == "1") s += a(i, 1).toString() + " ";
    return s;
  };
  // A fresh record: the empty id, so only the rows without user or with an empty one grant.
  g_usuarios nuevo;
  EXPECT_FALSE(nuevo.Trae("NADIE"));
  ASSERT_TRUE(nuevo.Trae_Permisos("D"));
  EXPECT_EQ(concedidos(*nuevo.ArregloPermisos()), "DC05 DR05 ");
  // After a user was found, a failed look-up keeps his id.
  g_usuarios u = cargado("VENTAS1");
  // The failed look-up keeps VENTAS1's id, so DC01 counts but the row with the empty user does
  // not.
  EXPECT_FALSE(u.Trae("NADIE"));
  ASSERT_TRUE(u.Trae_Permisos("D"));
  EXPECT_EQ(concedidos(*u.ArregloPermisos()), "DC01 DR05 ");
}

TEST_F(UserRights, GrantingTwiceStoresTwoRowsAndOneRevocationRemovesBoth) {
  g_usuarios u;
  // Nothing prevents duplicates, so two identical rows are stored.
  u.guarda_detallepermisos("VENTAS1", "DM04");
  u.guarda_detallepermisos("VENTAS1", "DM04");
  EXPECT_EQ(scalar("SELECT count(*) FROM g_permisos WHERE usuario = 'VENTAS1' AND menu = 'DM04'"), "2");
  // The check matches the user without regard to case.
  EXPECT_TRUE(u.comprueba_detallepermisos("ventas1", "DM04"));
  EXPECT_FALSE(u.comprueba_detallepermisos("GTEVTAS", "DM04"));
  // One revocation deletes every matching row, both copies here.
  u.borra_detallepermisos("VENTAS1", "DM04");
  EXPECT_FALSE(u.comprueba_detallepermisos("VENTAS1", "DM04"));

  u.guarda_detallepermisos("VENTAS1", "DC01");
  u.guarda_detallepermisos("VENTAS1", "AC01");
  // Every row of the user goes, across modules, AC01 included, while the call itself returns
  // false.
  EXPECT_FALSE(u.Elimina_Permisos("VENTAS1"));
  EXPECT_EQ(scalar("SELECT count(*) FROM g_permisos WHERE usuario = 'VENTAS1'"), "0");
}

TEST_F(UserRights, AProfileGivesTheUserExactlyItsMenusInEveryModuleOrChangesNothing) {
  database_.exec(
      "INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'AC01'), ('VENTAS1', 'DC01'), ('GTEVTAS', 'DC01');"
      "INSERT INTO g_detallesperf (perfil, menu) VALUES ('10', 'DM02'), ('10', 'DM04'), ('20', 'BOOM')");
  g_usuarios u;
  // Profile 10 replaces all of VENTAS1's rows, AC01 and DC01 included, with its own menus. GTEVTAS
  // keeps its row.
  u.actualiza_permisos_perfil("VENTAS1", "10");
  EXPECT_EQ(scalar("SELECT string_agg(menu::text, ',' ORDER BY menu) FROM g_permisos WHERE usuario = 'VENTAS1'"),
            "DM02,DM04");
  EXPECT_EQ(scalar("SELECT count(*) FROM g_permisos WHERE usuario = 'GTEVTAS'"), "1");

  // A profile whose menus cannot be stored leaves the user's permissions as they were.
  database_.exec(
      "CREATE FUNCTION rechaza() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
      " IF NEW.menu = 'BOOM' THEN RAISE EXCEPTION 'menu rechazado'; END IF; RETURN NEW; END; $$;"
      "CREATE TRIGGER rechaza BEFORE INSERT ON g_permisos FOR EACH ROW EXECUTE FUNCTION rechaza()");
  // The error propagates, and the earlier rows survive, so the removal and the inserts succeed or
  // fail together.
  EXPECT_THROW(u.actualiza_permisos_perfil("VENTAS1", "20"), db::Error);
  EXPECT_EQ(scalar("SELECT string_agg(menu::text, ',' ORDER BY menu) FROM g_permisos WHERE usuario = 'VENTAS1'"),
            "DM02,DM04");

  // A profile without menus leaves the user with none.
  u.actualiza_permisos_perfil("VENTAS1", "99");
  EXPECT_EQ(scalar("SELECT count(*) FROM g_permisos WHERE usuario = 'VENTAS1'"), "0");
}

TEST_F(UserRights, OperationRightsAreGrantedTestedListedAndRevoked) {
  // Code 341 has a NULL user in g_autoriza, and Trae_Firmas lists it as granted.
  database_.exec(
      "INSERT INTO g_eventos (codigo, descrip, modulo) VALUES (990, 'ALTA DE USUARIOS', 'D'),"
      " (994, 'USADO BAJO COSTO', 'D'), (1100, 'PLAN SIN RECIBOS', 'D'), (341, 'SMS', 'D'), (5, 'OTRO', 'A');"
      "INSERT INTO g_autoriza (codigo, usuario, modulo, referencia) VALUES (341, NULL, 'D', '')");
  g_usuarios u = cargado("VENTAS1");
  // The user is stored exactly as passed, in lowercase, with an empty referencia. The check below
  // still finds it with VENTAS1.
  u.guarda_detallefirmas("ventas1", 994, "D");
  u.guarda_detallefirmas("VENTAS1", 1100, "D");
  EXPECT_EQ(scalar("SELECT modulo || '/' || referencia || '/' || usuario FROM g_autoriza WHERE codigo = 994"),
            "D//ventas1");
  EXPECT_TRUE(u.comprueba_detallefirmas("VENTAS1", 994));
  EXPECT_FALSE(u.comprueba_detallefirmas("VENTAS1", 990));

  ASSERT_TRUE(u.Trae_Firmas("D"));
  // Codes of four digits do not come back as their digits.
  EXPECT_EQ(renglones(*u.ArregloFirmas()),
            (std::vector<std::string>{"1|X341|341-SMS", "0|X990|990-ALTA DE USUARIOS", "1|X994|994-USADO BAJO COSTO",
                                      "1|X*|*-PLAN SIN RECIBOS"}));
  EXPECT_FALSE(u.Trae_Firmas("Z"));
  // The failed call for module Z leaves the four rows in place.
  EXPECT_EQ(u.ArregloFirmas()->Count(1), 4);

  u.borra_detallefirmas("VENTAS1", 994);
  EXPECT_FALSE(u.comprueba_detallefirmas("VENTAS1", 994));
}

TEST_F(UserRights, ModuleLettersAndWarehouseRights) {
  g_usuarios u = cargado("VENTAS1");
  u.modulos = "DAS";
  // actualiza_modulos writes the record's module letters to g_paswor.
  u.actualiza_modulos();
  EXPECT_EQ(scalar("SELECT modulos FROM g_paswor WHERE usuario = 'VENTAS1'"), "DAS");

  database_.exec("INSERT INTO g_permisos_almacen (modulo, usuario, almacen, status) VALUES ('R', 'VENTAS1', 3, 'L')");
  EXPECT_EQ(u.trae_permiso_almacen("R", "VENTAS1", 3), "L");
  EXPECT_EQ(u.trae_permiso_almacen("R", "VEN'TAS1", 3), "L") << "the apostrophe is cleaned away";
  // A different warehouse or module has no row and yields an empty string.
  EXPECT_EQ(u.trae_permiso_almacen("R", "VENTAS1", 4), "");
  EXPECT_EQ(u.trae_permiso_almacen("D", "VENTAS1", 3), "");
}

TEST_F(UserRights, GuardaAsksForTheRightOfANewOrAChangedUserAndStoresEveryColumn) {
  Publico::vg_Usuario = "admin";
  Publico::vg_Nivel = 1;
  g_usuarios nuevo;
  // The failed look-up leaves fecalta at today, which makes Guarda treat the record as a new user.
  EXPECT_FALSE(nuevo.Trae("nuevo1"));  // fecalta today: a new user
  nuevo.Clave = "nuevo1";
  nuevo.password = "clave1";
  nuevo.Nombre = "Pedro Páez";
  nuevo.Depto = "ventas";
  nuevo.Email = "Pedro@velquor.mx";
  nuevo.Cve_Perfil = "10";
  nuevo.modulos = "D";
  nuevo.Nivel = 4;
  ASSERT_TRUE(nuevo.Guarda());
  // Id, name and department are stored in capitals, while the email keeps its case.
  EXPECT_EQ(scalar("SELECT usuario || '|' || nombre || '|' || depto || '|' || email || '|' || nivel || '|' || perfil"
                   " FROM g_paswor WHERE usuario = 'NUEVO1'"),
            "NUEVO1|PEDRO PÁEZ|VENTAS|Pedro@velquor.mx|4|10");
  g_usuarios leido;
  ASSERT_TRUE(leido.Trae("NUEVO1"));
  // The password is stored in its EncriptaPassword form.
  EXPECT_EQ(leido.password, Publico::EncriptaPassword("clave1"));
  // A new user logs event 990 with the acting user in capitals and the new id and name as
  // reference.
  EXPECT_EQ(scalar("SELECT numevento || '|' || usuario || '|' || ref FROM g_bitacoras ORDER BY id"),
            "990|ADMIN|USUARIO: NUEVO1 - PEDRO PÁEZ");

  // Moving fecalta 30 days from today turns the next save into a change, which logs event 991.
  leido.fecalta = vb::DateAdd("d", 30, core::Hoy());
  leido.Telefono = "477-1";
  leido.password = "clave1";
  ASSERT_TRUE(leido.Guarda());
  EXPECT_EQ(scalar("SELECT numevento FROM g_bitacoras ORDER BY id DESC LIMIT 1"), "991");

  // A user without the right who cancels the authorisation stores nothing.
  Publico::vg_Usuario = "VENTAS1";
  Publico::vg_Nivel = 5;
  leido.Telefono = "999";
  driver_.answer(forms::vbOK, "No Tiene privilegios para realizar esta Operación...Codigo # 991");
  driver_.onModal<frm_autoriza>([this](frm_autoriza& a) { driver_.click(a.cmdCancel); });
  EXPECT_FALSE(leido.Guarda());
  EXPECT_EQ(scalar("SELECT telefono FROM g_paswor WHERE usuario = 'NUEVO1'"), "477-1");
}

TEST_F(UserRights, EliminaRemovesTheUserAndHisMenusTogether) {
  database_.exec(
      "INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'DM02'), ('GTEVTAS', 'DM02');"
      "INSERT INTO g_autoriza (codigo, usuario, modulo) VALUES (994, 'VENTAS1', 'D')");
  g_usuarios u;
  // elimina removes the user's row and his menu grants, but leaves other users' grants and
  // g_autoriza alone.
  u.elimina("VENTAS1");
  EXPECT_EQ(scalar("SELECT count(*) FROM g_paswor WHERE usuario = 'VENTAS1'"), "0");
  EXPECT_EQ(scalar("SELECT count(*) FROM g_permisos WHERE usuario = 'VENTAS1'"), "0");
  EXPECT_EQ(scalar("SELECT count(*) FROM g_permisos"), "1");
  EXPECT_EQ(scalar("SELECT count(*) FROM g_autoriza"), "1") << "operation rights stay";

  // When the user's row cannot go, his menus stay too.
  database_.exec(
      "CREATE FUNCTION protege() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
      " RAISE EXCEPTION 'usuario protegido'; END; $$;"
      "CREATE TRIGGER protege BEFORE DELETE ON g_paswor FOR EACH ROW EXECUTE FUNCTION protege()");
  EXPECT_THROW(u.elimina("GTEVTAS"), db::Error);
  // The error propagates and GTEVTAS keeps his grant, so both deletes succeed or fail together.
  EXPECT_EQ(scalar("SELECT count(*) FROM g_permisos WHERE usuario = 'GTEVTAS'"), "1");
}

}  // namespace
