// The demo installation of the run command, signed in through the login as a person would, with
// the personnel area registered as the program registers it: the new demo user registers at his
// first sign-in, the demo salesperson finds her record under "Información del Usuario", and every
// demo user with a record saves it there as it stands.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/frm_lista_notasver.h"
#include "core/ventanas_menu.h"
#include "personnel/frm_empleado.h"
#include "personnel/frm_lista_empleados.h"
#include "personnel/ventanas.h"
#include "tests/login/login_fixture.h"

namespace {

class DemoPersonnel : public zen::testing::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    personnel::RegistraVentanas();
    driver_.onEveryModal<frm_lista_notasver>([this](frm_lista_notasver& n) { driver_.click(n.cmd_aceptar); });
  }
  void TearDown() override {
    VentanasMenu::Olvida();
    LoginFixture::TearDown();
  }
  void Datos() override { database_.loadDemo(); }
};

TEST_F(DemoPersonnel, TheNewUserFindsHimselfInTheCatalogueAtHisFirstSignIn) {
  Inicia();
  driver_.onModal<frm_empleado>([this](frm_empleado& w) {
    EXPECT_EQ(w.cmb_empresa.Text(), "  1 - AUTOMOTRIZ VELQUOR DEL BAJIO");
    EXPECT_EQ(w.cmb_areas.ListCount(), 6);
    driver_.type(w.txt_generales[0], "ricardo");
    driver_.type(w.txt_generales[1], "salas");
    driver_.type(w.txt_generales[2], "mora");
    driver_.onModal<frm_lista_empleados>([this](frm_lista_empleados& l) {
      ASSERT_EQ(l.listEmpleados.rowCount(), 1);
      EXPECT_EQ(l.listEmpleados.cellText(0, 0), "RICARDO SALAS MORA");
      EXPECT_EQ(l.listEmpleados.cellText(0, 1), "");
      driver_.answer(forms::vbYes, "El Empleado Seleccionado será Relacionado al usuario ASESOR2. Desea Continuar?");
      driver_.click(l.cmd_aceptar);
    });
    driver_.click(w.cmd_continuar);
  });
  Ingresa("ASESOR2", "asesor2");
  EXPECT_TRUE(Principal());
  EXPECT_EQ(Valor("SELECT fullname FROM g_personal WHERE usuario = 'ASESOR2'"), "RICARDO SALAS MORA");
  EXPECT_EQ(Valor("SELECT depcia || '|' || depto || '|' || telefono FROM g_paswor WHERE usuario = 'ASESOR2'"),
            "ASESOR DE VENTAS|VENTAS|4777001188");
}

TEST_F(DemoPersonnel, TheSalespersonOpensHerRecordFromTheMainMenu) {
  Inicia();
  Ingresa("VENTAS1", "ventas1");
  ASSERT_TRUE(Principal());
  driver_.onModal<frm_empleado>([this](frm_empleado& w) {
    driver_.type(w.txt_Usuario[1], "ventas1\n");
    EXPECT_EQ(w.txt_generales[0].Text(), "LAURA");
    EXPECT_EQ(w.cmb_areas.Text(), "  5 - VENTAS");
    EXPECT_EQ(w.lbl_Status.Caption(), "ACTIVO");
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
  driver_.clickMenu(forms::instance<frm_Zentrolia>().mnu_usuario);
  EXPECT_FALSE(forms::isLoaded<frm_empleado>());
}

// Every demo user's record passes the window's checks: he saves his own data without a change.
// The demo users with a record and their passwords (db/demo lists them); a new demo record needs
// its user here.
class DemoRecords : public DemoPersonnel,
                    public ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(DemoRecords, TheUserSavesHisOwnRecordAsItStands) {
  const auto& [usuario, password] = GetParam();
  EXPECT_EQ(Valor("SELECT string_agg(usuario, ',' ORDER BY usuario) FROM g_personal WHERE usuario <> ''"),
            "GTEVTAS,VENTAS1")
      << "a demo record whose user this test does not sign in";
  Inicia();
  Ingresa(usuario, password);
  ASSERT_TRUE(Principal());
  driver_.onModal<frm_empleado>([&](frm_empleado& w) {
    driver_.type(w.txt_Usuario[1], password + "\n");
    ASSERT_TRUE(w.cmd_guardar.Enabled());
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Los Datos han sido Actualizados", forms::vbInformation);
    driver_.click(w.cmd_guardar);
  });
  driver_.clickMenu(forms::instance<frm_Zentrolia>().mnu_usuario);
  EXPECT_FALSE(forms::isLoaded<frm_empleado>());
}

INSTANTIATE_TEST_SUITE_P(EachDemoUser, DemoRecords,
                         ::testing::Values(std::pair<std::string, std::string>{"VENTAS1", "ventas1"},
                                           std::pair<std::string, std::string>{"GTEVTAS", "gerente1"}),
                         [](const auto& caso) { return caso.param.first; });

}  // namespace
