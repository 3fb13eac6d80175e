// The employee window's field rules as a person meets them while typing: the case of each box,
// the keys the RFC box drops, the address, date and expense-card checks on leaving a box, the
// status options, and the RFC rule that the save applies.
#include <gtest/gtest.h>

#include <string>

#include "tests/personnel/fixture.h"

namespace {

using zen::testing::Empleado;

class FieldRules : public zen::testing::Personal {
 protected:
  // A new record of the personnel mode, where every tab can be reached.
  void nuevo(std::function<void(frm_empleado&)> sesion) {
    abre(3, true, 0, [this, sesion](frm_empleado& w) {
      sesion(w);
      driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
      driver_.click(w.cmd_salir);
    });
  }
};

TEST_F(FieldRules, EachBoxTakesItsKeysInItsOwnCase) {
  struct Caso {
    int tab;
    forms::TextBox& (*caja)(frm_empleado&);
    const char* tecleado;
    const char* queda;
  };
  const Caso casos[] = {
      {0, [](frm_empleado& w) -> forms::TextBox& { return w.txt_generales[0]; }, "josé ñuñez", "JOSÉ ÑUÑEZ"},
      {0, [](frm_empleado& w) -> forms::TextBox& { return w.txt_generales[6]; }, "jefe de piso", "JEFE DE PISO"},
      // The RFC box: capitals and digits only; ñ, the ampersand, blanks and dashes give nothing.
      {0, [](frm_empleado& w) -> forms::TextBox& { return w.txt_generales[4]; }, "gañ&o-8 5x\b0312", "GAO850312"},
      // Addresses in lower case, accented capitals included.
      {0, [](frm_empleado& w) -> forms::TextBox& { return w.txt_generales[7]; }, "Luis.GÓMEZ@Velquor.MX",
       "luis.gómez@velquor.mx"},
      {0, [](frm_empleado& w) -> forms::TextBox& { return w.txt_generales[9]; }, "LGOMEZ@Chat", "lgomez@chat"},
      // The remarks and the four long boxes of the personal data take no line break.
      {0, [](frm_empleado& w) -> forms::TextBox& { return w.txt_generales[11]; }, "uno\ndos", "UNODOS"},
      {1, [](frm_empleado& w) -> forms::TextBox& { return w.txt_personales[0]; }, "calle ñandú", "CALLE ÑANDÚ"},
      {1, [](frm_empleado& w) -> forms::TextBox& { return w.txt_personales[10]; }, "ventas\ncredito", "VENTASCREDITO"},
      {2, [](frm_empleado& w) -> forms::TextBox& { return w.txt_Contrato[1]; }, "cambio de área", "CAMBIO DE ÁREA"},
      {3, [](frm_empleado& w) -> forms::TextBox& { return w.txt_Deudores[1]; }, "tj-88a", "TJ-88A"},
  };
  nuevo([&](frm_empleado& w) {
    for (const Caso& c : casos) {
      driver_.selectTab(w.tab_Personal, c.tab);
      forms::TextBox& caja = c.caja(w);
      driver_.type(caja, c.tecleado);
      EXPECT_EQ(caja.Text(), c.queda) << c.tecleado;
    }
    driver_.pressTab(w);  // leaving the card, the focus goes on to the save
  });
}

TEST_F(FieldRules, AnAddressNeedsAnAtAndTheMailBoxesADotToo) {
  struct Caso {
    int caja;
    const char* direccion;
    const char* rechazo;  // "" passes
  };
  const Caso casos[] = {
      {7, "luis@velquor", "Dirección de Correo Incorrecta..."},
      {8, "luis.velquor.mx", "Dirección de Correo Incorrecta..."},
      {9, "luis@velquor", ""},
      {9, "luis.gomez", "Dirección de Mensajero Incorrecta..."},
      {7, ".@", ""},
      {8, "@.", ""},
      {9, "@", ""},
      {7, "   ", ""},  // an empty box always passes
  };
  nuevo([&](frm_empleado& w) {
    for (const Caso& c : casos) {
      forms::TextBox& caja = w.txt_generales[c.caja];
      driver_.retype(caja, c.direccion);
      if (*c.rechazo) driver_.expectBox(c.rechazo, forms::vbCritical);
      driver_.pressTab(w);
      EXPECT_EQ(caja.hasFocus(), *c.rechazo != '\0') << c.direccion;
      EXPECT_EQ(caja.Text(), c.direccion);
      driver_.clear(caja);
    }
  });
}

TEST_F(FieldRules, ADateBoxLeftWithoutADateTakesItsDefault) {
  nuevo([this](frm_empleado& w) {
    driver_.retype(w.txt_fecha[0], "31/02/1990");
    driver_.pressTab(w);
    EXPECT_EQ(w.txt_fecha[0].Text(), "01/01/1980");
    driver_.retype(w.txt_fecha[0], "07/10/1988");
    driver_.pressTab(w);
    EXPECT_EQ(w.txt_fecha[0].Text(), "07/10/1988");
    driver_.selectTab(w.tab_Personal, 2);
    driver_.setNow(*vb::Date::fromParts(2024, 6, 17));  // the server's date, not the workstation's
    driver_.clear(w.txt_fecha[1]);
    driver_.pressTab(w);
    EXPECT_EQ(w.txt_fecha[1].Text(), "15/06/2024");
  });
}

TEST_F(FieldRules, ACardHeldByAnotherEmployeeIsRefusedAndTheOwnCardPasses) {
  const std::int32_t propio = empleado({.nombres = "ANA", .usuario = "AGOMEZ"});
  empleado({.nombres = "PEDRO", .usuario = "PGOMEZ"});
  exec("UPDATE g_personal SET tarjeta = 'TJ-1' WHERE nombres = 'ANA';"
       "UPDATE g_personal SET tarjeta = 'TJ-2' WHERE nombres = 'PEDRO'");
  abre(3, false, propio, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 3);
    driver_.retype(w.txt_Deudores[1], "tj-2");
    driver_.expectBox("El Número de Tarjeta ya está asignada a otro Empleado", forms::vbCritical);
    driver_.pressTab(w);
    EXPECT_TRUE(w.txt_Deudores[1].hasFocus());
    EXPECT_EQ(w.txt_Deudores[1].Text(), "TJ-2");
    // His own card passes, and the focus goes on to the save.
    driver_.retype(w.txt_Deudores[1], "tj-1");
    driver_.pressTab(w);
    EXPECT_TRUE(w.cmd_guardar.hasFocus());
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
  // A record not saved yet has no card of its own.
  nuevo([this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 3);
    driver_.type(w.txt_Deudores[1], "TJ-1");
    driver_.expectBox("El Número de Tarjeta ya está asignada a otro Empleado", forms::vbCritical);
    driver_.pressTab(w);
    driver_.clear(w.txt_Deudores[1]);
    driver_.pressTab(w);
  });
}

TEST_F(FieldRules, BajaOffersTheLeaveReasonsOnTheWorkstationsDateAndTheOtherStatusesTakeThemBack) {
  const std::int32_t clave = empleado({.usuario = "MGOMEZ"});
  driver_.setNow(*vb::Date::fromParts(2024, 6, 17, 8, 0));
  abre(3, false, clave, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 2);
    driver_.cannotChoose(w.cmb_motivos, 0);
    driver_.click(w.opt_status[2]);
    EXPECT_EQ(w.cmb_motivos.ListCount(), 2);  // the active reasons
    EXPECT_EQ(w.cmb_motivos.Text(), "01 - RENUNCIA");
    EXPECT_EQ(w.txt_fecha[4].Text(), "17/06/2024");
    driver_.choose(w.cmb_motivos, "02 - TERMINO DE CONTRATO");
    driver_.retype(w.txt_fecha[4], "20/06/2024");
    driver_.click(w.opt_status[1]);
    EXPECT_EQ(w.cmb_motivos.ListCount(), 0);
    EXPECT_EQ(w.txt_fecha[4].Text(), "01/01/1900");
    driver_.cannotChoose(w.cmb_motivos, 0);
    driver_.cannotType(w.txt_fecha[4], "01/07/2024");
    driver_.click(w.opt_status[2]);
    driver_.click(w.opt_status[0]);
    EXPECT_EQ(w.cmb_motivos.ListCount(), 0);
    EXPECT_EQ(w.txt_fecha[4].Text(), "01/01/1900");
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
}

// The RFC rule of the save, against the birth date 01/01/1980: a refused RFC is said and the
// focus goes to the RFC box; an accepted one lets the save go on to its confirmation.
TEST_F(FieldRules, TheRfcNeedsFourLettersAndTheBirthDateAsSixDigits) {
  struct Caso {
    const char* rfc;
    const char* rechazo;  // "" passes
  };
  const Caso casos[] = {
      {"ABCD800101", ""},
      {"ABCD800101XY9", ""},
      {"abcd800101", ""},  // as a loaded record may hold it
      {"", ""},            // not looked at
      {"ABCD8001", "El RFC debe tener al menos 4 letras y 6 números"},
      {"ABCD80010", "El RFC debe tener al menos 4 letras y 6 números"},
      {"ABC1800101", "RFC Incorrecto.."},
      {"ABCD80O101", "RFC Incorrecto.."},
      {"ÑBCD800101", "RFC Incorrecto.."},
      {"A&CD800101", "RFC Incorrecto.."},
      {"ABCD810101", "La Parte númerica del RFC no coincide con la Fecha de Nacimiento"},
  };
  nuevo([&](frm_empleado& w) {
    nombre(w, "LUIS", "GOMEZ", "RUIZ");
    completa(w);
    driver_.selectTab(w.tab_Personal, 3);
    driver_.choose(w.cmb_ccostos, 0);
    driver_.selectTab(w.tab_Personal, 0);
    driver_.retype(w.txt_fecha[0], "01/01/1980");
    for (const Caso& c : casos) {
      driver_.selectTab(w.tab_Personal, 0);
      driver_.clear(w.txt_generales[4]);
      if (*c.rfc) driver_.paste(w.txt_generales[4], c.rfc);  // pasted: the keys' filter is not the rule
      driver_.selectTab(w.tab_Personal, 1);
      if (*c.rechazo) {
        driver_.expectBox(c.rechazo, forms::vbCritical);
      } else {
        driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbNo);
      }
      driver_.click(w.cmd_guardar);
      if (*c.rechazo) {
        EXPECT_EQ(w.tab_Personal.Tab(), 0) << c.rfc;
        EXPECT_TRUE(w.txt_generales[4].hasFocus()) << c.rfc;
      }
    }
  });
  EXPECT_EQ(valor("SELECT count(*) FROM g_personal"), "0");
}

}  // namespace
