// The employee window as the running program reaches it through the area's own registration: the
// login's first sign-in of a regular user without a record, and "Información del Usuario" of the
// main menu.
#include <gtest/gtest.h>

#include <string>

#include "core/ventana_empleado.h"
#include "core/ventanas_menu.h"
#include "personnel/frm_empleado.h"
#include "personnel/frm_imparchivo.h"
#include "personnel/frm_lista_empleados.h"
#include "personnel/ventanas.h"
#include "tests/login/login_fixture.h"
#include "tests/mainwin/fixture.h"

namespace {

// Runs once for each ending: the parameter is true when the new user takes over an existing
// employee and false when he saves a record of his own.
class FirstSignIn : public zen::testing::LoginFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    // The personnel windows are registered after the login fixture is set up, so the login's first
    // sign-in opens the real frm_empleado.
    personnel::RegistraVentanas();
  }
  void TearDown() override {
    VentanasMenu::Olvida();
    LoginFixture::TearDown();
  }
  void Datos() override {
    LoginFixture::Datos();
    // The only employee has no user and is named ANA PRUEBA LOPEZ, so typing "pedro prueba lopez"
    // lists her among the same-surname employees. Department 5 is VENTAS, the name the g_paswor
    // check expects.
    filas_.execute(
        "INSERT INTO g_empresas (clave, nombre) VALUES (1, 'AUTOMOTRIZ DE PRUEBA');"
        "INSERT INTO g_areas (clave, nombre) VALUES (5, 'VENTAS');"
        "INSERT INTO g_personal (fullname, nombres, appaterno, apmaterno, puesto, depto, usuario)"
        " VALUES ('ANA PRUEBA LOPEZ', 'ANA', 'PRUEBA', 'LOPEZ', 'CAJERA', 5, '')");
  }
};

// However the registration ends (saved, or an employee taken over), the main window opens.
TEST_P(FirstSignIn, ARegularUserWithoutARecordRegistersBeforeTheMainWindowOpens) {
  const bool toma = GetParam();
  // With invitado "N", PRUEBA is a regular user who has no g_personal row, the case the login
  // sends to registration.
  Usuario({.invitado = "N"});
  Inicia();
  // The employee window is modal during the login. The main window is not loaded yet, and the
  // window is a new record in TipoSesion 1 with Continuar shown.
  driver_.onModal<frm_empleado>([this, toma](frm_empleado& w) {
    EXPECT_FALSE(forms::isLoaded<frm_Zentrolia>());
    EXPECT_EQ(w.TipoSesion, 1);
    EXPECT_TRUE(w.bNuevo);
    EXPECT_TRUE(w.cmd_continuar.Visible());
    // The person cannot close this window, so registering is the only way to reach the main
    // window.
    driver_.cannotClose(w);
    driver_.type(w.txt_generales[0], "pedro");
    driver_.type(w.txt_generales[1], "prueba");
    driver_.type(w.txt_generales[2], "lopez");
    // This handler is for the list that Continuar opens. Cancelar returns to the new record. A Yes
    // followed by Aceptar ties ANA to user PRUEBA and ends the registration.
    driver_.onModal<frm_lista_empleados>([this, toma](frm_lista_empleados& l) {
      if (!toma) {
        driver_.click(l.cmd_cancelar);
        return;
      }
      driver_.answer(forms::vbYes, "El Empleado Seleccionado será Relacionado al usuario PRUEBA. Desea Continuar?");
      driver_.click(l.cmd_aceptar);
    });
    driver_.click(w.cmd_continuar);
    // After a take-over the employee window is already gone, so the rest of the form is filled
    // only for a save.
    if (toma) return;
    driver_.type(w.txt_fecha[0], "12/03/1990");
    driver_.type(w.txt_generales[5], "matriz");
    driver_.type(w.txt_generales[6], "asesor");
    // The address boxes are on the second tab, which must be selected before they take keys.
    driver_.selectTab(w.tab_Personal, 1);
    driver_.type(w.txt_personales[0], "av. hidalgo 120");
    driver_.type(w.txt_personales[1], "centro");
    driver_.type(w.txt_personales[2], "salamanca");
    driver_.type(w.txt_personales[3], "guanajuato");
    driver_.type(w.txt_personales[4], "36700");
    // The Yes and the expected information box are queued before the save click, in the order the
    // save shows them.
    driver_.answer(forms::vbYes, "Están Correctos los Datos?");
    driver_.expectBox("Los Datos han sido Actualizados", forms::vbInformation);
    driver_.click(w.cmd_guardar);
  });
  Ingresa("PRUEBA", "clave1");
  // The main window opens after the modal window closes, and the one-at-a-time flag is left clear.
  EXPECT_TRUE(Principal());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  // On a take-over the full name comes from the chosen employee. On a save it comes from the typed
  // names in capitals.
  EXPECT_EQ(Valor("SELECT fullname FROM g_personal WHERE usuario = 'PRUEBA'"),
            toma ? "ANA PRUEBA LOPEZ" : "PEDRO PRUEBA LOPEZ");
  // Both endings also fill the user's g_paswor row, where department 5 is stored by its name
  // VENTAS.
  EXPECT_EQ(Valor("SELECT nombre || '|' || depto FROM g_paswor WHERE usuario = 'PRUEBA'"),
            toma ? "ANA PRUEBA LOPEZ|VENTAS" : "PEDRO PRUEBA LOPEZ|VENTAS");
}

INSTANTIATE_TEST_SUITE_P(Ends, FirstSignIn, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& caso) {
                           // Each instance is named after its ending, for example
                           // FirstSignIn/…/saving_a_new_record.
                           return std::string(caso.param ? "taking_over_an_employee" : "saving_a_new_record");
                         });

class UserInformationItem : public zen::testing::MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    personnel::RegistraVentanas();  // the real window in place of the stand-in
  }
  void TearDown() override {
    // The employee window registration that RegistraVentanas set is cleared before the main window
    // fixture tears down.
    VentanaEmpleado::Registra(nullptr);
    MainWindow::TearDown();
  }
};

TEST_F(UserInformationItem, OpensTheUsersRecordAfterHisPasswordEvenWhileAGuardedWindowIsOpen) {
  database_.exec(
      "INSERT INTO g_personal (fullname, nombres, appaterno, apmaterno, usuario)"
      " VALUES ('LAURA MENDEZ ORTIZ', 'LAURA', 'MENDEZ', 'ORTIZ', 'VENTAS1')");
  auto& principal = abre("VENTAS1");
  // This flag is normally set while a guarded window is open. The menu item must open the record
  // even so.
  Publico::vg_VentanaAbierta = true;  // one of the one-at-a-time windows is open
  driver_.onModal<frm_empleado>([this](frm_empleado& w) {
    // In TipoSesion 2 the user box comes filled. The newline typed into the password box submits
    // it, and only after that does the record load LAURA.
    EXPECT_EQ(w.TipoSesion, 2);
    EXPECT_EQ(w.txt_Usuario[0].Text(), "VENTAS1");
    driver_.type(w.txt_Usuario[1], "ventas1\n");
    EXPECT_EQ(w.txt_generales[0].Text(), "LAURA");
    // Closing asks for confirmation, and answering Yes unloads the window.
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
  driver_.clickMenu(principal.mnu_usuario);
  EXPECT_FALSE(forms::isLoaded<frm_empleado>());
  // No opening was recorded by the fixture, so the click reached the registered personnel window.
  EXPECT_TRUE(aperturas_.empty());  // not the stand-in
}

// "Importar Prospectos" closes the first menu: disabled unless the user holds its code, and then it
// shows the text import window modally.
class ImportItem : public zen::testing::MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    personnel::RegistraVentanas();
    // The menu row for mnu_importar exists in module D. Whether the item is enabled depends only
    // on a g_permisos row for the user.
    database_.exec("INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES ('mnu_importar', 'Importar Prospectos', 'D')");
  }
};

TEST_F(ImportItem, IsDisabledWithoutItsCode) {
  auto& principal = abre("VENTAS1");
  // Without a g_permisos row VENTAS1 gets a disabled item, and the driver confirms that it cannot
  // be clicked.
  EXPECT_FALSE(principal.mnu_importar.Enabled());
  driver_.cannotClickMenu(principal.mnu_importar);
}

TEST_F(ImportItem, OpensTheImportWindowForWhoeverHoldsIt) {
  // The permission is granted before the main window opens, because the menus are built as it
  // opens.
  database_.exec("INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'mnu_importar')");
  auto& principal = abre("VENTAS1");
  ASSERT_TRUE(principal.mnu_importar.Enabled());
  EXPECT_EQ(principal.mnu_conf_ini.items().back(), &principal.mnu_importar) << "the last item of its menu";
  driver_.onModal<frm_ImpArchivo>([this](frm_ImpArchivo& w) {
    EXPECT_EQ(w.Caption(), "Importar Prospectos");
    // The third import button closes the window, so the modal show returns and the window ends up
    // unloaded.
    driver_.click(w.cmd_import[2]);
  });
  driver_.clickMenu(principal.mnu_importar);
  EXPECT_FALSE(forms::isLoaded<frm_ImpArchivo>());
  EXPECT_TRUE(aperturas_.empty());  // not the stand-in
}

}  // namespace
