// The representatives on the "Datos Deudores" tab of the personnel mode: adding users of the
// suite through the input box with its three refusals, removing the current row, the check box
// that cannot be switched off while the list has rows, the load of the stored list, and its save
// inside the employee's own transaction (refused or with its session lost half-way).
#include <gtest/gtest.h>

#include <string>

#include "platform/db/testing.h"
#include "platform/forms/constants.h"
#include "tests/personnel/fixture.h"

namespace {

class Representatives : public zen::testing::Personal {
 protected:
  void SetUp() override {
    Personal::SetUp();
    usuario({.id = "JLOPEZ", .password = "jlopez1", .nombre = "JOSE LOPEZ"});
    usuario({.id = "JUAN", .password = "juan1", .nombre = "JUAN PEREZ"});
    usuario({.id = "ANA", .password = "ana1", .nombre = "ANA RUIZ"});
    clave_ = empleado({.nombres = "JOSE", .appaterno = "LOPEZ", .apmaterno = "DIAZ", .usuario = "JLOPEZ"});
    exec("UPDATE g_personal SET representado = 'S', ccostos = '0310' WHERE clave = " + std::to_string(clave_));
  }

  // The list as the person reads it: "user|name" a row, rows joined by ";".
  static std::string lista(const forms::DataList& l) {
    std::string texto;
    for (int i = 0; i < l.rowCount(); ++i) texto += (i ? ";" : "") + l.cellText(i, 0) + "|" + l.cellText(i, 1);
    return texto;
  }
  // The stored representatives of an employee, by user.
  std::string guardados(std::int32_t clave) {
    return valor("SELECT coalesce(string_agg(usuario::text, ',' ORDER BY usuario), '') FROM g_accesospersonal"
                 " WHERE clave = " + std::to_string(clave));
  }
  void representantes(std::int32_t clave, const std::string& usuarios) {
    exec("INSERT INTO g_accesospersonal SELECT " + std::to_string(clave) +
         ", u FROM unnest(string_to_array('" + usuarios + "', ',')) u");
  }
  void sal(frm_empleado& w) {
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  }

  std::int32_t clave_ = 0;
};

TEST_F(Representatives, AddingTakesAUserOfTheSuiteOnceAndNeverTheEmployeeHimself) {
  abre(3, false, clave_, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 3);
    EXPECT_TRUE(w.chk_Representado.Enabled());
    driver_.input(" juan ");
    driver_.click(w.cmd_AddRep);
    EXPECT_EQ(driver_.inputs().back().prompt, "Introduzca la Clave de Usuario");
    EXPECT_EQ(driver_.inputs().back().title, "Velquor");
    EXPECT_EQ(lista(w.listRepresen), "JUAN|JUAN PEREZ");
    EXPECT_FALSE(w.chk_Representado.Enabled());

    // The refusals, in their order; none adds a row.
    struct Rechazo {
      const char* tecleado;
      const char* mensaje;
      int icono;
    };
    for (const Rechazo& r : {Rechazo{"jlopez", "El Empleado No se puede representar a si mismo!", forms::vbCritical},
                             Rechazo{"XX", "El Usuario No Existe", forms::vbCritical},
                             Rechazo{"JUAN", "El usuario ya está en la lista", forms::vbExclamation}}) {
      driver_.input(r.tecleado);
      driver_.expectBox(r.mensaje, r.icono);
      driver_.click(w.cmd_AddRep);
      EXPECT_EQ(lista(w.listRepresen), "JUAN|JUAN PEREZ") << r.tecleado;
    }
    // Cancel, or an empty answer, adds nothing and says nothing.
    driver_.cancelInput();
    driver_.click(w.cmd_AddRep);
    driver_.input("   ");
    driver_.click(w.cmd_AddRep);
    driver_.input("ana");
    driver_.click(w.cmd_AddRep);
    EXPECT_EQ(lista(w.listRepresen), "JUAN|JUAN PEREZ;ANA|ANA RUIZ");
    sal(w);
  });
  EXPECT_EQ(guardados(clave_), "");  // nothing is stored before a save
}

TEST_F(Representatives, ANewRecordHasNoUserOfItsOwnToRefuse) {
  abre(3, true, 0, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 3);
    driver_.input("lgomez");  // the signed-in user is not the new employee
    driver_.click(w.cmd_AddRep);
    EXPECT_EQ(lista(w.listRepresen), "LGOMEZ|");
    sal(w);
  });
}

TEST_F(Representatives, TheStoredListLoadsWithTheNamesOfTheUsersThatStillExist) {
  representantes(clave_, "JUAN,ANA,BAJA01");  // BAJA01 is no user of the suite any more
  abre(3, false, clave_, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 3);
    EXPECT_EQ(lista(w.listRepresen), "ANA|ANA RUIZ;JUAN|JUAN PEREZ");
    EXPECT_EQ(w.chk_Representado.Value(), forms::vbChecked);
    EXPECT_FALSE(w.chk_Representado.Enabled());
    driver_.cannotCheck(w.chk_Representado, false);
    sal(w);
  });
}

TEST_F(Representatives, RemovingAsksAndTakesTheCurrentRowOnly) {
  representantes(clave_, "JUAN,ANA");
  abre(3, false, clave_, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 3);
    // Rows but none current: the question, then nothing removed.
    driver_.answer(forms::vbYes, "Desea Eliminar el Representante de la Lista?");
    driver_.click(w.cmd_DeleteRep);
    EXPECT_EQ(lista(w.listRepresen), "ANA|ANA RUIZ;JUAN|JUAN PEREZ");

    driver_.choose(w.listRepresen, 0);
    driver_.expectBox("Desea Eliminar el Representante de la Lista?", forms::vbQuestion, forms::vbNo);
    driver_.click(w.cmd_DeleteRep);
    EXPECT_EQ(lista(w.listRepresen), "ANA|ANA RUIZ;JUAN|JUAN PEREZ");
    driver_.expectBox("Desea Eliminar el Representante de la Lista?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_DeleteRep);
    EXPECT_EQ(lista(w.listRepresen), "JUAN|JUAN PEREZ");
    EXPECT_FALSE(w.chk_Representado.Enabled());

    // The Delete key asks the same; removing the last row frees the check box.
    driver_.choose(w.listRepresen, 0);
    driver_.expectBox("Desea Eliminar el Representante de la Lista?", forms::vbQuestion, forms::vbYes);
    driver_.press(w.listRepresen, forms::vbKeyDelete);
    EXPECT_EQ(lista(w.listRepresen), "");
    EXPECT_TRUE(w.chk_Representado.Enabled());
    driver_.press(w.listRepresen, forms::vbKeyDelete);  // an empty list: no question

    // Unticking the box holds both buttons back; ticking it again gives them back.
    driver_.check(w.chk_Representado, false);
    EXPECT_FALSE(w.cmd_AddRep.Enabled());
    EXPECT_FALSE(w.cmd_DeleteRep.Enabled());
    driver_.check(w.chk_Representado, true);
    EXPECT_TRUE(w.cmd_AddRep.Enabled());
    EXPECT_TRUE(w.cmd_DeleteRep.Enabled());
    sal(w);
  });
}

TEST_F(Representatives, ThePersonnelSaveStoresExactlyTheListOfThatEmployee) {
  const std::int32_t otro = empleado({.nombres = "ROSA", .appaterno = "PAEZ", .apmaterno = "LUNA"});
  representantes(clave_, "juan");
  representantes(otro, "JUAN,ANA");
  abre(3, false, clave_, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 3);
    driver_.input("JUAN");  // the stored "juan" differs in case: a second entry of the same user
    driver_.click(w.cmd_AddRep);
    driver_.input("ANA");
    driver_.click(w.cmd_AddRep);
    EXPECT_EQ(lista(w.listRepresen), "juan|JUAN PEREZ;JUAN|JUAN PEREZ;ANA|ANA RUIZ");
    guarda(w);
  });
  EXPECT_EQ(guardados(clave_), "ANA,juan");
  EXPECT_EQ(guardados(otro), "ANA,JUAN");

  // An emptied list removes them all.
  abre(3, false, clave_, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 3);
    for (int i = 0; i < 2; ++i) {
      driver_.choose(w.listRepresen, 0);
      driver_.answer(forms::vbYes);
      driver_.click(w.cmd_DeleteRep);
    }
    guarda(w);
  });
  EXPECT_EQ(guardados(clave_), "");
  EXPECT_EQ(guardados(otro), "ANA,JUAN");
}

TEST_F(Representatives, AnInsertRefusedHalfWayLeavesTheEmployeeAndHisListAsTheyWere) {
  representantes(clave_, "JUAN");
  exec("CREATE FUNCTION uno_solo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
       " IF EXISTS (SELECT 1 FROM g_accesospersonal WHERE clave = NEW.clave) THEN"
       " RAISE EXCEPTION 'solo un representante'; END IF; RETURN NEW; END $$;"
       "CREATE TRIGGER uno_solo BEFORE INSERT ON g_accesospersonal FOR EACH ROW EXECUTE FUNCTION uno_solo()");
  const std::string antes = valor("SELECT g_personal::text FROM g_personal WHERE clave = " + std::to_string(clave_));
  abre(3, false, clave_, [this](frm_empleado& w) {
    driver_.retype(w.txt_generales[6], "gerente regional");
    driver_.selectTab(w.tab_Personal, 3);
    driver_.input("ANA");
    driver_.click(w.cmd_AddRep);
    driver_.answer(forms::vbYes, "Están Correctos los Datos?");
    driver_.expectBox("Se Generó el siguiente Error: solo un representante", forms::vbCritical);
    driver_.click(w.cmd_guardar);
    EXPECT_TRUE(w.isShown());
    sal(w);
  });
  EXPECT_EQ(valor("SELECT g_personal::text FROM g_personal WHERE clave = " + std::to_string(clave_)), antes);
  EXPECT_EQ(guardados(clave_), "JUAN");
}

// The session lost after each statement of the save in turn: the employee, his user and his list
// stay as they were, the window says so and keeps the list on screen, and "Guardar" again (on a
// new session) stores the employee with the whole list.
TEST_F(Representatives, ALostSessionAnywhereInTheSaveKeepsTheOldListAndSavingAgainStoresTheNewOne) {
  representantes(clave_, "JUAN");
  const std::string c = std::to_string(clave_);
  exec("CREATE TABLE copia_personal AS SELECT * FROM g_personal WHERE clave = " + c +
       "; CREATE TABLE copia_paswor AS SELECT * FROM g_paswor WHERE usuario = 'JLOPEZ'");
  const auto estado = [&] {
    return valor("SELECT (SELECT g_personal::text FROM g_personal WHERE clave = " + c +
                 ") || (SELECT g_paswor::text FROM g_paswor WHERE usuario = 'JLOPEZ')");
  };
  const std::string antes = estado();
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    exec("DELETE FROM g_personal WHERE clave = " + c + "; INSERT INTO g_personal SELECT * FROM copia_personal;"
         "DELETE FROM g_paswor WHERE usuario = 'JLOPEZ'; INSERT INTO g_paswor SELECT * FROM copia_paswor;"
         "DELETE FROM g_accesospersonal WHERE clave = " + c + "; INSERT INTO g_accesospersonal VALUES (" + c +
         ", 'JUAN')");
    ASSERT_EQ(estado(), antes);
    bool perdida = false;
    abre(3, false, clave_, [&](frm_empleado& w) {
      driver_.retype(w.txt_generales[6], "gerente regional");
      driver_.selectTab(w.tab_Personal, 3);
      driver_.input("ANA");
      driver_.click(w.cmd_AddRep);
      db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
      driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.answer(forms::vbOK);  // the failure's box; unused by a save that goes through
      driver_.click(w.cmd_guardar);
      perdida = db::testing::takeDrop(*Publico::vg_Conexion);
      if (!perdida) {
        EXPECT_EQ(driver_.lastBox().prompt, "Los Datos han sido Actualizados");
        return;
      }
      EXPECT_EQ(driver_.lastBox().prompt.rfind("Se Generó el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
      EXPECT_TRUE(w.isShown());
      EXPECT_EQ(estado(), antes) << "nothing of the save is stored";
      EXPECT_EQ(guardados(clave_), "JUAN");
      EXPECT_EQ(lista(w.listRepresen), "JUAN|JUAN PEREZ;ANA|ANA RUIZ") << "the list on screen stays";
      guarda(w);
    });
    EXPECT_EQ(guardados(clave_), "ANA,JUAN");
    EXPECT_EQ(valor("SELECT puesto FROM g_personal WHERE clave = " + c), "GERENTE REGIONAL");
    if (!perdida) {
      EXPECT_GE(n, 3) << "two statements or more, each cut in turn";
      break;
    }
    ASSERT_LT(n, 40) << "the save never went through";
  }
}

TEST_F(Representatives, TheUserInformationSaveLeavesTheTableAlone) {
  representantes(clave_, "JUAN");
  Publico::vg_Usuario = "JLOPEZ";
  abre(2, false, 0, [this](frm_empleado& w) {
    driver_.type(w.txt_Usuario[1], "jlopez1\n");
    EXPECT_EQ(w.txt_generales[0].Text(), "JOSE");
    guarda(w);
  });
  EXPECT_EQ(guardados(clave_), "JUAN");
}

}  // namespace
