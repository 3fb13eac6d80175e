// "Información del Usuario": the record opens only after the user's password, typed again,
// matches and his account is active; then he may update it, and only the general and personal
// data change.
#include <gtest/gtest.h>

#include <string>

#include "core/login_state.h"
#include "tests/personnel/fixture.h"

namespace {

using zen::testing::Empleado;

class UserInformation : public zen::testing::Personal {
 protected:
  std::string registro() const {
    return valor(
        "SELECT contrato || '|' || empnomina || '|' || to_char(fechaingreso, 'DD/MM/YYYY') || '|' || celular || '|'"
        " || comentarios || '|' || motivobaja || '|' || to_char(fechabaja, 'DD/MM/YYYY') || '|' || categoria || '|'"
        " || cliente || '|' || representado || '|' || cartera || '|' || tarjeta || '|' || ccostos || '|' || carterand"
        " FROM g_personal WHERE usuario = 'LGOMEZ'");
  }
};

TEST_F(UserInformation, HisPasswordOpensHisRecordAndTheSaveLeavesTheContractAndDebtorDataAlone) {
  empleado({.nombres = "LUIS", .usuario = "LGOMEZ", .puesto = "ASESOR DE VENTAS", .telefonopart = "4620001122"});
  exec("UPDATE g_personal SET contrato = 2, empnomina = 12, fechaingreso = '2019-02-11', celular = '4771110000',"
       " comentarios = 'PLANTA', categoria = 'V', cliente = '000101', cartera = 'DE', tarjeta = 'TJ-5',"
       " ccostos = '0310', carterand = 'DX', representado = 'S'");
  const std::string contrato = registro();
  abre(2, false, 0, [this](frm_empleado& w) {
    driver_.type(w.txt_Usuario[0], "\n");  // Enter in the user id box does nothing
    driver_.type(w.txt_Usuario[1], "\n");  // nor with an empty password
    EXPECT_TRUE(driver_.boxes().empty());
    driver_.type(w.txt_Usuario[1], "lgomez2");
    driver_.expectBox("Contraseña Incorrecta", forms::vbCritical);
    driver_.pressEnter(w);
    EXPECT_TRUE(w.txt_Usuario[1].hasFocus());
    EXPECT_EQ(w.txt_Usuario[1].Text(), "lgomez2");
    driver_.retype(w.txt_Usuario[1], "  lgomez1 \n");  // the blanks around it are not part of it

    EXPECT_TRUE(w.txt_fecha[0].hasFocus());
    EXPECT_TRUE(w.cmd_guardar.Enabled());
    EXPECT_EQ(w.txt_generales[0].Text(), "LUIS");
    EXPECT_EQ(w.txt_generales[6].Text(), "ASESOR DE VENTAS");
    driver_.cannotType(w.txt_Usuario[1], "x");       // the user frame is closed now
    driver_.cannotType(w.txt_generales[0], "LUISA");  // and the name stays as it is
    driver_.cannotSelectTab(w.tab_Personal, 2);
    driver_.cannotSelectTab(w.tab_Personal, 3);
    driver_.retype(w.txt_generales[6], "jefe de piso");
    driver_.selectTab(w.tab_Personal, 1);
    driver_.clear(w.txt_personales[5]);  // no home phone: the user row keeps his
    guarda(w);
  });
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  EXPECT_EQ(valor("SELECT puesto || '|' || telefonopart FROM g_personal WHERE usuario = 'LGOMEZ'"), "JEFE DE PISO|");
  EXPECT_EQ(registro(), contrato);
  EXPECT_EQ(valor("SELECT nombre || '|' || depcia || '|' || depto || '|' || to_char(cumpleanos, 'DD/MM/YYYY')"
                  " FROM g_paswor WHERE usuario = 'LGOMEZ'"),
            "LUIS GOMEZ RUIZ|JEFE DE PISO|VENTAS|01/03/1985");
  EXPECT_EQ(auditoria(),
            "911|LGOMEZ|10.0.0.7|AUDITORIA|LGOMEZ - Actualización de Registro en el Catálogo de Personal");
}

// The checks in their order, existence, password, status; the user id box can be changed.
TEST_F(UserInformation, TheUserIdIsCheckedBeforeThePasswordAndThePasswordBeforeTheStatus) {
  usuario({.id = "BLOQ", .password = "bloq1", .status = "B"});
  usuario({.id = "MGOMEZ", .password = "mgomez1"});
  empleado({.nombres = "MARIA", .usuario = "MGOMEZ"});
  struct Intento {
    const char* usuario;
    const char* password;
    const char* mensaje;
    int icono;
    bool enUsuario;  // the focus goes back to the user id box, else to the password box
  };
  const Intento intentos[] = {
      {"", "x", "Capture el Usuario", forms::vbInformation, true},
      {"nadie", "x", "El Usuario no Existe...", forms::vbCritical, true},
      {"bloq", "otra", "Contraseña Incorrecta", forms::vbCritical, false},
      {"bloq", "bloq1", "El Usuario esta Bloqueado, consulta a Soporte Técnico", forms::vbInformation, true},
  };
  abre(2, false, 0, [&](frm_empleado& w) {
    for (const Intento& i : intentos) {
      driver_.clear(w.txt_Usuario[0]);
      if (*i.usuario) driver_.type(w.txt_Usuario[0], i.usuario);
      driver_.retype(w.txt_Usuario[1], i.password);
      driver_.expectBox(i.mensaje, i.icono);
      driver_.pressEnter(w);
      EXPECT_EQ(w.txt_Usuario[0].hasFocus(), i.enUsuario) << i.mensaje;
      EXPECT_EQ(w.txt_Usuario[1].Text(), i.password);
      driver_.cannotClick(w.cmd_guardar);
    }
    EXPECT_EQ(w.txt_Usuario[0].Text(), "BLOQ");  // typed in lower case, key by key in capitals
    driver_.retype(w.txt_Usuario[0], "mgomez");
    driver_.retype(w.txt_Usuario[1], "mgomez1\n");
    EXPECT_EQ(w.txt_generales[0].Text(), "MARIA");  // another user's id and password: his record
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
}

TEST_F(UserInformation, AUserWithoutARecordGetsANewOne) {
  abre(2, false, 0, [this](frm_empleado& w) {
    driver_.type(w.txt_Usuario[1], "lgomez1\n");
    EXPECT_TRUE(w.bNuevo);
    EXPECT_EQ(w.txt_generales[0].Text(), "");
    EXPECT_TRUE(w.cmd_guardar.Enabled());
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
}

}  // namespace
