// The first login of a regular user without an employee record: he types his name, "Continuar"
// looks for the employees of that name, and he either registers himself or takes over an
// employee of his surnames who has no user yet (also with the session lost half-way).
#include <gtest/gtest.h>

#include <string>

#include "core/login_state.h"
#include "platform/db/testing.h"
#include "tests/personnel/fixture.h"

namespace {

using zen::testing::Empleado;

// The fixture opens frm_empleado as a first login. fila and renglon read the same-name list, and
// usuarioLgomez returns LGOMEZ's g_paswor row as one '|'-joined string.
class FirstLogin : public zen::testing::Personal {
 protected:
  // The row of the list that shows `nombre`.
  static int fila(const frm_lista_empleados& l, const std::string& nombre) {
    // This is a linear search of the first column. When there is no match the test is failed but
    // row 0 is returned, so the caller can go on.
    for (int r = 0; r < l.listEmpleados.rowCount(); ++r)
      if (l.listEmpleados.cellText(r, 0) == nombre) return r;
    ADD_FAILURE() << nombre << " is not listed";
    return 0;
  }
  static std::string renglon(const frm_lista_empleados& l, int r) {
    std::string out;
    // The four columns are joined as name|user|position|key, for example "LUIS GOMEZ
    // RUIZ|lgr2|GERENTE DE CREDITO|" followed by the key.
    for (int c = 0; c < 4; ++c) out += (c ? "|" : "") + l.listEmpleados.cellText(r, c);
    return out;
  }
  std::string usuarioLgomez() const {
    // The birthday is formatted DD/MM/YYYY. An untouched row reads "|||||01/01/1900|A", as the
    // later tests expect.
    return valor(
        "SELECT nombre || '|' || depcia || '|' || depto || '|' || telefono || '|' || email || '|' ||"
        " to_char(cumpleanos, 'DD/MM/YYYY') || '|' || status FROM g_paswor WHERE usuario = 'LGOMEZ'");
  }
};

TEST_F(FirstLogin, WithoutNamesakesHeRegistersHimselfAndHisUserRowIsCompleted) {
  // Mode 1 opens a new record with key 0. No employee shares the name, so Continuar opens no list.
  abre(1, true, 0, [this](frm_empleado& w) {
    nombre(w, "luis", "gomez", "ruiz");
    driver_.click(w.cmd_continuar);
    // After Continuar the name is locked, with cmd_Nombre shown and the first name refusing keys,
    // and the focus moves to the birth date.
    EXPECT_TRUE(w.txt_fecha[0].hasFocus());
    EXPECT_TRUE(w.cmd_Nombre.Visible());
    driver_.cannotType(w.txt_generales[0], "LUIS ALBERTO");
    completa(w);
    driver_.selectTab(w.tab_Personal, 0);
    driver_.retype(w.txt_generales[7], "luis_gomez@velquor.mx");  // stored cleaned, as every typed text

    // What the save refuses, each with its tab and its field.
    driver_.selectTab(w.tab_Personal, 1);
    // The save checks its fields in order. First it checks the branch on tab 0 (2 characters,
    // below 3), then the birth date, then the address on tab 1 (9 characters, below 10). Each
    // refusal selects its field's tab and focuses the field.
    driver_.retype(w.txt_personales[0], "calle 1 a");  // nine characters
    driver_.selectTab(w.tab_Personal, 0);
    driver_.retype(w.txt_generales[5], "mt");
    driver_.selectTab(w.tab_Personal, 1);
    driver_.expectBox("Se requieren mínimo 3 caracteres", forms::vbInformation);
    driver_.click(w.cmd_guardar);
    EXPECT_EQ(w.tab_Personal.Tab(), 0);
    EXPECT_TRUE(w.txt_generales[5].hasFocus());
    driver_.retype(w.txt_generales[5], "leon centro");
    driver_.retype(w.txt_fecha[0], "15/06/2024");  // the workstation's today
    // A birth date equal to the workstation's date is refused before the address is looked at.
    driver_.expectBox("La Fecha de Nacimiento no puede ser Igual a Hoy...", forms::vbCritical);
    driver_.click(w.cmd_guardar);
    EXPECT_TRUE(w.txt_fecha[0].hasFocus());
    driver_.retype(w.txt_fecha[0], "12/03/1990");
    driver_.expectBox("Se Requieren mínimo 10 caracteres", forms::vbInformation);
    driver_.click(w.cmd_guardar);
    EXPECT_EQ(w.tab_Personal.Tab(), 1);
    EXPECT_TRUE(w.txt_personales[0].hasFocus());
    driver_.retype(w.txt_personales[0], "calle 1 a 450");
    // Answering No to the confirmation writes nothing, as the count of 0 shows.
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbNo);
    driver_.click(w.cmd_guardar);
    EXPECT_EQ(valor("SELECT count(*) FROM g_personal"), "0");
    guarda(w);
  });
  EXPECT_FALSE(forms::isLoaded<frm_empleado>());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  // The stored row has the names in capitals, status A and user LGOMEZ. It has no contract, and
  // its leave date is 01/01/1900.
  EXPECT_EQ(valor("SELECT fullname || '|' || nombres || '|' || appaterno || '|' || status || '|' || usuario || '|'"
                  " || representado || '|' || sexo || '|' || empresa || '|' || depto || '|' || sucursal || '|'"
                  " || puesto || '|' || email1 || '|' || to_char(fecnac, 'DD/MM/YYYY') || '|' || direccion"
                  " || '|' || (contrato IS NULL) || '|' || to_char(fechabaja, 'DD/MM/YYYY') FROM g_personal"),
            "LUIS GOMEZ RUIZ|LUIS|GOMEZ|A|LGOMEZ|N|M|3|5|LEON CENTRO|ASESOR DE VENTAS|luisgomez@velquor.mx|12/03/1990|"
            "CALLE 1 A 450|true|01/01/1900");
  EXPECT_EQ(valor("SELECT categoria || cliente || cartera || tarjeta || ccostos || carterand FROM g_personal"), "");
  // iClave takes the key of the row the save inserted.
  EXPECT_EQ(std::to_string(forms::instance<frm_empleado>().iClave), valor("SELECT clave FROM g_personal"));
  // The save also completes the user's g_paswor row with the record's name, position, department
  // name and e-mail.
  EXPECT_EQ(usuarioLgomez(),
            "LUIS GOMEZ RUIZ|ASESOR DE VENTAS|VENTAS|4621234567|luisgomez@velquor.mx|12/03/1990|A");
  // The first registration writes one audit entry that carries the workstation's address.
  EXPECT_EQ(auditoria(), "911|LGOMEZ|10.0.0.7|AUDITORIA|LGOMEZ - Registro Inicial en el Catálogo de Personal");
}

TEST_F(FirstLogin, ANameTiedToAnotherUserStopsContinuarAndTheNameStaysOpen) {
  empleado({.nombres = "LUIS", .usuario = "lgr2"});
  abre(1, true, 0, [this](frm_empleado& w) {
    // A blank maternal surname stops Continuar with "Falta Información" and focuses that box.
    nombre(w, "luis", "gomez", "  ");
    driver_.expectBox("Falta Información", forms::vbInformation);
    driver_.click(w.cmd_continuar);
    EXPECT_TRUE(w.txt_generales[2].hasFocus());
    // The surrounding blanks are trimmed, so the name matches the employee tied to lgr2. Continuar
    // refuses it, and the save and the birth date stay locked.
    driver_.retype(w.txt_generales[2], " ruiz ");
    driver_.expectBox("Ya existe un Empleado con el mismo nombre Relacionado al usuario: LGR2", forms::vbExclamation);
    driver_.click(w.cmd_continuar);
    driver_.cannotClick(w.cmd_guardar);
    driver_.cannotType(w.txt_fecha[0], "12/03/1990");

    // Another first name: the employee of the same surnames is offered; Cancelar opens the record.
    driver_.retype(w.txt_generales[0], "luisa");
    driver_.onModal<frm_lista_empleados>([this](frm_lista_empleados& l) {
      EXPECT_EQ(l.Caption(), "Empleados Registrados en el Catálogo");
      ASSERT_EQ(l.listEmpleados.rowCount(), 1);
      EXPECT_EQ(renglon(l, 0), "LUIS GOMEZ RUIZ|lgr2|GERENTE DE CREDITO|" + valor("SELECT clave FROM g_personal"));
      // The list can be left only through its buttons.
      driver_.cannotClose(l);
      driver_.click(l.cmd_cancelar);
    });
    driver_.click(w.cmd_continuar);
    EXPECT_TRUE(w.txt_fecha[0].hasFocus());
    EXPECT_TRUE(w.cmd_guardar.Enabled());

    // "Cambiar Nombre" goes back to the name; the save waits for Continuar again.
    driver_.click(w.cmd_Nombre);
    EXPECT_TRUE(w.txt_generales[0].hasFocus());
    EXPECT_FALSE(w.cmd_Nombre.Visible());
    driver_.cannotClick(w.cmd_guardar);
    driver_.cannotType(w.txt_fecha[0], "12/03/1990");
    // There is no way out before a save, so the window is unloaded directly.
    w.Unload();  // the person has no way out before a save; the test closes it
  });
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

TEST_F(FirstLogin, HeTakesOverAnEmployeeOfHisSurnamesWhoHasNoUser) {
  empleado({.nombres = "MARIA", .email1 = "maria.gomez@velquor.mx"});
  empleado({.nombres = "PEDRO", .usuario = "PGOMEZ", .puesto = "ASESOR"});
  // A different maternal surname keeps ANA off the list, which matches on both surnames.
  empleado({.nombres = "ANA", .apmaterno = "LARA"});
  // LGOMEZ's row is given a phone and an e-mail, to show which of them the take-over replaces.
  exec("UPDATE g_paswor SET telefono = '4770000000', email = 'anterior@velquor.mx' WHERE usuario = 'LGOMEZ'");
  abre(1, true, 0, [this](frm_empleado& w) {
    nombre(w, "luis", "gomez", "ruiz");
    driver_.onModal<frm_lista_empleados>([this](frm_lista_empleados& l) {
      ASSERT_EQ(l.listEmpleados.rowCount(), 2);  // not ANA GOMEZ LARA
      EXPECT_EQ(renglon(l, fila(l, "PEDRO GOMEZ RUIZ")).substr(0, 31), "PEDRO GOMEZ RUIZ|PGOMEZ|ASESOR|");
      driver_.choose(l.listEmpleados, fila(l, "PEDRO GOMEZ RUIZ"));
      // PEDRO already has user PGOMEZ, so Aceptar refuses him and the list keeps the focus.
      driver_.expectBox("El Empleado seleccionado ya tiene un usuario referenciado...", forms::vbCritical);
      driver_.click(l.cmd_aceptar);
      EXPECT_TRUE(l.isShown());
      EXPECT_TRUE(l.listEmpleados.hasFocus());

      driver_.choose(l.listEmpleados, fila(l, "MARIA GOMEZ RUIZ"));
      // Answering No to the confirmation writes nothing and leaves the list open.
      driver_.answer(forms::vbNo, "El Empleado Seleccionado será Relacionado al usuario LGOMEZ. Desea Continuar?");
      driver_.click(l.cmd_aceptar);
      EXPECT_TRUE(l.isShown());
      EXPECT_EQ(valor("SELECT count(*) FROM g_personal WHERE usuario = 'LGOMEZ'"), "0");
      driver_.expectBox("El Empleado Seleccionado será Relacionado al usuario LGOMEZ. Desea Continuar?",
                        forms::vbQuestion, forms::vbYes);
      driver_.click(l.cmd_aceptar);
    });
    driver_.click(w.cmd_continuar);
  });
  // Both windows closed: the login goes on to the main window.
  EXPECT_FALSE(forms::isLoaded<frm_lista_empleados>());
  EXPECT_FALSE(forms::isLoaded<frm_empleado>());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  EXPECT_EQ(valor("SELECT nombres FROM g_personal WHERE usuario = 'LGOMEZ'"), "MARIA");
  // Her home phone is empty, so his stays; her e-mail and birth date replace his.
  EXPECT_EQ(usuarioLgomez(),
            "MARIA GOMEZ RUIZ|GERENTE DE CREDITO|VENTAS|4770000000|maria.gomez@velquor.mx|01/03/1985|A");
  // Unlike a registration, a take-over writes no audit entry.
  EXPECT_EQ(auditoria(), "");
}

// The session lost after each statement of a take-over in turn (the employee's user, then the
// user's row): neither changes, the list says so and stays, and "Aceptar" again (on a new
// session) does both.
TEST_F(FirstLogin, ALostSessionAnywhereInATakeOverChangesNeitherRowAndAcceptingAgainDoesBoth) {
  empleado({.nombres = "MARIA", .email1 = "maria.gomez@velquor.mx"});
  // LGOMEZ's row is copied so that every round starts again from it.
  exec("CREATE TABLE copia_paswor AS SELECT * FROM g_paswor WHERE usuario = 'LGOMEZ'");
  const std::string antes = usuarioLgomez();
  // The failure's box is answered OK; a save that goes through shows none.
  driver_.desktop().onBox = [this](const forms::RecordedBox&) {
    if (driver_.desktop().pendingAnswers() == 0) driver_.answer(forms::vbOK);
  };
  // Round n ends the session after the n-th statement. The rounds go on until one where the
  // take-over finishes before the cut.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // Both rows are reset before each round: MARIA loses her user and LGOMEZ's row is restored
    // from the copy.
    exec("UPDATE g_personal SET usuario = '' WHERE nombres = 'MARIA';"
         "DELETE FROM g_paswor WHERE usuario = 'LGOMEZ'; INSERT INTO g_paswor SELECT * FROM copia_paswor");
    bool perdida = false;
    abre(1, true, 0, [&](frm_empleado& w) {
      nombre(w, "luis", "gomez", "ruiz");
      driver_.onModal<frm_lista_empleados>([&](frm_lista_empleados& l) {
        driver_.choose(l.listEmpleados, fila(l, "MARIA GOMEZ RUIZ"));
        // The cut is armed just before Aceptar. takeDrop then reports whether the session was
        // really lost.
        db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
        driver_.answer(forms::vbYes, "El Empleado Seleccionado será Relacionado al usuario LGOMEZ. Desea Continuar?");
        driver_.click(l.cmd_aceptar);
        perdida = db::testing::takeDrop(*Publico::vg_Conexion);
        if (!perdida) return;
        EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical) << driver_.lastBox().prompt;
        EXPECT_TRUE(l.isShown());
        EXPECT_EQ(valor("SELECT count(*) FROM g_personal WHERE usuario = 'LGOMEZ'"), "0");
        EXPECT_EQ(usuarioLgomez(), antes) << "nothing of the take-over is stored";
        // The second Aceptar runs on a new session and must write both rows.
        driver_.answer(forms::vbYes, "El Empleado Seleccionado será Relacionado al usuario LGOMEZ. Desea Continuar?");
        driver_.click(l.cmd_aceptar);
      });
      driver_.click(w.cmd_continuar);
    });
    EXPECT_FALSE(forms::isLoaded<frm_lista_empleados>());
    EXPECT_FALSE(forms::isLoaded<frm_empleado>());
    EXPECT_EQ(valor("SELECT nombres FROM g_personal WHERE usuario = 'LGOMEZ'"), "MARIA");
    EXPECT_EQ(usuarioLgomez().substr(0, 17), "MARIA GOMEZ RUIZ|");
    if (!perdida) {
      // A round with no loss comes only after each statement of the take-over has been cut in an
      // earlier round.
      EXPECT_GE(n, 3) << "two statements or more, each cut in turn";
      break;
    }
    // The rounds are capped so that a take-over that never succeeds cannot loop forever.
    ASSERT_LT(n, 40) << "the take-over never went through";
  }
}

TEST_F(FirstLogin, AnEmployeeTakenOverMeanwhileIsRefusedAndADepartmentWithoutItsRowLeavesNoName) {
  empleado({.nombres = "MARIA"});
  // Department 44 has no g_areas row, so no department name reaches g_paswor. Her private phone is
  // not empty, so it replaces his.
  empleado({.nombres = "ROSA", .depto = 44, .telefonopart = "4771112233"});
  abre(1, true, 0, [this](frm_empleado& w) {
    nombre(w, "luis", "gomez", "ruiz");
    driver_.onModal<frm_lista_empleados>([this](frm_lista_empleados& l) {
      // She is taken after the list was filled, so the check at Aceptar reads her row again.
      exec("UPDATE g_personal SET usuario = 'OTRO' WHERE nombres = 'MARIA'");  // another user's login
      driver_.choose(l.listEmpleados, fila(l, "MARIA GOMEZ RUIZ"));
      driver_.answer(forms::vbYes);
      driver_.expectBox("El Empleado seleccionado ya tiene un usuario referenciado...", forms::vbCritical);
      driver_.click(l.cmd_aceptar);
      EXPECT_TRUE(l.isShown());
      EXPECT_EQ(valor("SELECT usuario FROM g_personal WHERE nombres = 'MARIA'"), "OTRO");
      // The refused choice leaves LGOMEZ's row untouched.
      EXPECT_EQ(usuarioLgomez(), "|||||01/01/1900|A");

      driver_.choose(l.listEmpleados, fila(l, "ROSA GOMEZ RUIZ"));
      driver_.answer(forms::vbYes);
      driver_.click(l.cmd_aceptar);
    });
    driver_.click(w.cmd_continuar);
  });
  EXPECT_EQ(valor("SELECT nombres FROM g_personal WHERE usuario = 'LGOMEZ'"), "ROSA");
  // The department is blank, the phone is hers, and the e-mail is empty because she has none.
  EXPECT_EQ(usuarioLgomez(), "ROSA GOMEZ RUIZ|GERENTE DE CREDITO||4771112233||01/03/1985|A");
}

// Names are compared as the save stores them: an apostrophe typed in a name is no part of it.
TEST_F(FirstLogin, AnApostropheInTheNameFindsTheEmployeeStoredWithoutIt) {
  empleado({.nombres = "ROSA", .appaterno = "DANGELO", .apmaterno = "PAEZ"});
  empleado({.nombres = "LUIS", .appaterno = "DANGELO", .apmaterno = "PAEZ"});
  abre(1, true, 0, [this](frm_empleado& w) {
    // "d'angelo" is compared as DANGELO, so both employees named DANGELO PAEZ are listed.
    nombre(w, "luis", "d'angelo", "paez");
    driver_.onModal<frm_lista_empleados>([this](frm_lista_empleados& l) {
      EXPECT_EQ(l.listEmpleados.rowCount(), 2);
      driver_.click(l.cmd_cancelar);
    });
    driver_.click(w.cmd_continuar);
    completa(w);
    // LUIS DANGELO PAEZ exists, without a user: he is to be taken over, not registered again.
    driver_.expectBox("El Empleado que esta capturando ya esta Registrado", forms::vbInformation);
    driver_.click(w.cmd_guardar);
    EXPECT_EQ(w.tab_Personal.Tab(), 0);

    // "luis ángel" is a name no one has, so the save goes through with the surname stored without
    // its apostrophe.
    driver_.click(w.cmd_Nombre);
    driver_.retype(w.txt_generales[0], "luis ángel");
    driver_.onModal<frm_lista_empleados>([this](frm_lista_empleados& l) { driver_.click(l.cmd_cancelar); });
    driver_.click(w.cmd_continuar);
    guarda(w);
  });
  EXPECT_EQ(valor("SELECT appaterno || '|' || fullname FROM g_personal WHERE usuario = 'LGOMEZ'"),
            "DANGELO|LUIS ÁNGEL DANGELO PAEZ");
}

TEST_F(FirstLogin, ASaveThatFailsHalfWayLeavesNothingWrittenAndCanBeRepeated) {
  // The audit function is swapped for one that raises an error, so the save fails at its audit
  // step.
  exec("ALTER FUNCTION g_ins_bitacoras(citext, smallint, citext, citext, citext, citext) RENAME TO g_ins_bitacoras_ok;"
       "CREATE FUNCTION g_ins_bitacoras(citext, smallint, citext, citext, citext, citext) RETURNS void"
       " LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'la bitacora no responde'; END $$");
  abre(1, true, 0, [this](frm_empleado& w) {
    nombre(w, "luis", "gomez", "ruiz");
    driver_.click(w.cmd_continuar);
    completa(w);
    driver_.answer(forms::vbYes, "Están Correctos los Datos?");
    driver_.expectBox("Se Generó el siguiente Error: la bitacora no responde", forms::vbCritical);
    driver_.click(w.cmd_guardar);
    EXPECT_TRUE(w.isShown());
    // After the failure iClave stays 0 and neither table keeps anything, so the save can be run
    // again.
    EXPECT_EQ(w.iClave, 0);
    EXPECT_EQ(valor("SELECT count(*) FROM g_personal"), "0");
    EXPECT_EQ(usuarioLgomez(), "|||||01/01/1900|A");

    // The original function is restored, so the repeated save goes through.
    exec("DROP FUNCTION g_ins_bitacoras(citext, smallint, citext, citext, citext, citext);"
         "ALTER FUNCTION g_ins_bitacoras_ok(citext, smallint, citext, citext, citext, citext)"
         " RENAME TO g_ins_bitacoras");
    guarda(w);
  });
  EXPECT_EQ(valor("SELECT count(*) FROM g_personal WHERE usuario = 'LGOMEZ'"), "1");
  EXPECT_EQ(valor("SELECT nombre FROM g_paswor WHERE usuario = 'LGOMEZ'"), "LUIS GOMEZ RUIZ");
}

TEST_F(FirstLogin, AUserWhoMeanwhileGotARecordCannotSaveAnother) {
  abre(1, true, 0, [this](frm_empleado& w) {
    nombre(w, "luis", "gomez", "ruiz");
    driver_.click(w.cmd_continuar);
    // The record is inserted after Continuar and before the save, which must find it at save time.
    empleado({.nombres = "LUIS", .usuario = "LGOMEZ"});  // registered meanwhile by the personnel office
    driver_.expectBox("Ya existe un Empleado configurado con el Usuario LGOMEZ\r Verifique con Sistemas",
                      forms::vbCritical);
    driver_.click(w.cmd_guardar);  // before any check: the branch is still empty
    EXPECT_EQ(valor("SELECT count(*) FROM g_personal"), "1");
    w.Unload();
  });
}

}  // namespace
