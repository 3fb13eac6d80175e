// The employee's user beyond the employee row: the user row the save completes, the module
// tables where the user holds a row (shown, and blocked when the employee is blocked or leaves),
// and the reactivation of a departed employee.
#include <gtest/gtest.h>

#include <string>

#include "tests/personnel/fixture.h"

namespace {

using zen::testing::Empleado;

// Fixture over Personal whose helpers build a user present in every module table and read back the
// statuses and the reference boxes; each test creates its own employee.
class UserSync : public zen::testing::Personal {
 protected:
  // JPEREZ holds a row in each of the suite's module tables.
  void enCadaModulo() {
    // The e-mail set here, with the phone set just below, is what the block test expects the user
    // row to keep after the save, because the employee has neither.
    usuario({.id = "JPEREZ", .password = "jperez1", .nombre = "JUAN PEREZ", .email = "jp@velquor.mx"});
    // The r_agente and s_person rows start at status 'A'. The f_agente and c_numope rows carry no
    // status here, and the block test checks that they stay unchanged.
    exec("UPDATE g_paswor SET telefono = '4771234000' WHERE usuario = 'JPEREZ';"
         "INSERT INTO r_agente (almacen, status) VALUES ('JPEREZ', 'A');"
         "INSERT INTO s_person (clave, status) VALUES ('JPEREZ', 'A');"
         "INSERT INTO f_agente (usuario) VALUES ('JPEREZ');"
         "INSERT INTO c_numope (numope, desref, usuario) VALUES (3, 'CAJA 3', 'JPEREZ')");
    // estados reads this agent's status from v_agente by nume 40.
    agente({.nume = 40, .nombre = "JUAN PEREZ", .usuario = "JPEREZ"});
  }
  // Concatenates four statuses in a fixed order: the user row, r_agente, s_person and v_agente. So
  // "BAAA" means the user is blocked and the three module rows are active. The r_agente and
  // s_person subqueries have no filter, so each relies on holding the one row enCadaModulo
  // inserts.
  std::string estados() const {
    return valor("SELECT (SELECT status FROM g_paswor WHERE usuario = 'JPEREZ') || (SELECT status FROM r_agente)"
                 " || (SELECT status FROM s_person) || (SELECT status FROM v_agente WHERE nume = 40)");
  }
  // One mark per reference box 0 to 5, "X" when ticked and "." otherwise, so "XXXXXX" means all
  // six and ".....X" only the last.
  std::string referencias(const frm_empleado& w) const {
    std::string marcas;
    for (int i = 0; i < 6; ++i) marcas += w.chk_refer[i].Value() == forms::vbChecked ? "X" : ".";
    return marcas;
  }
};

// Clicking opt_status[1] and saving stores 'S' on the employee, a leave reason of 0 and the
// 01/01/1900 leave date, while the user and module rows turn 'B'.
TEST_F(UserSync, ABlockedEmployeesUserIsBlockedInTheUserTableAndTheModulesThatHaveAStatus) {
  enCadaModulo();
  const std::int32_t clave = empleado({.nombres = "JUAN", .appaterno = "PEREZ", .usuario = "JPEREZ"});
  exec("UPDATE g_personal SET ccostos = '0310' WHERE clave = " + std::to_string(clave));
  abre(3, false, clave, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 2);
    EXPECT_EQ(referencias(w), "XXXXXX");
    driver_.click(w.opt_status[1]);
    driver_.type(w.txt_Contrato[1], "en investigacion");
    guarda(w);
  });
  EXPECT_EQ(valor("SELECT status || '|' || motivobaja || '|' || to_char(fechabaja, 'DD/MM/YYYY') FROM g_personal"
                  " WHERE clave = " + std::to_string(clave)),
            "S|0|01/01/1900");
  // 'B' everywhere, the user's own 'S' included; finance and the cash desk keep their rows.
  EXPECT_EQ(estados(), "BBBB");
  EXPECT_EQ(valor("SELECT (SELECT count(*) FROM f_agente) || '|' || (SELECT desref || usuario FROM c_numope)"),
            "1|CAJA 3JPEREZ");
  // The employee has no home phone or e-mail: the user row keeps its own.
  EXPECT_EQ(valor("SELECT nombre || '|' || telefono || '|' || email FROM g_paswor WHERE usuario = 'JPEREZ'"),
            "JUAN PEREZ RUIZ|4771234000|jp@velquor.mx");
}

// A user found only in c_numope ticks only the last box; a user found in no table ticks none.
TEST_F(UserSync, TheReferencesTickOnlyTheTablesThatHoldTheUser) {
  exec("INSERT INTO c_numope (numope, desref, usuario) VALUES (4, 'CAJA CERRADA', 'CAJA1')");
  struct Caso {
    const char* usuario;
    const char* marcas;
  };
  for (const Caso& c : {Caso{"CAJA1", ".....X"}, Caso{"NADIE", "......"}}) {
    // The user string doubles as the employee's first name.
    const std::int32_t clave = empleado({.nombres = c.usuario, .usuario = c.usuario});
    abre(3, false, clave, [this, &c](frm_empleado& w) {
      EXPECT_EQ(referencias(w), c.marcas) << c.usuario;
      driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
      driver_.click(w.cmd_salir);
    });
  }
}

// The user row is blocked beforehand and the employee stored as departed with reason '01'. This
// shows that reactivation clears the leave data and leaves the user at 'B'.
TEST_F(UserSync, AReactivatedEmployeeIsActiveAgainButHisUserStaysBlocked) {
  enCadaModulo();
  exec("UPDATE g_paswor SET status = 'B' WHERE usuario = 'JPEREZ'");
  const std::int32_t clave =
      empleado({.nombres = "JUAN", .appaterno = "PEREZ", .usuario = "JPEREZ", .status = "B"});
  exec("UPDATE g_personal SET motivobaja = '01', fechabaja = '2024-05-31', ccostos = '0310', comentarios = 'RENUNCIA'"
       " WHERE clave = " + std::to_string(clave));
  abre(3, false, clave, [this](frm_empleado& w) {
    // A departed employee cannot be saved; the reactivation button is what changes him.
    driver_.cannotClick(w.cmd_guardar);
    driver_.selectTab(w.tab_Personal, 2);
    // Answering No leaves the stored status at 'B'.
    driver_.expectBox("Confirma Reactivar este empleado?", forms::vbQuestion, forms::vbNo);
    driver_.click(w.cmd_reactivar);
    EXPECT_EQ(valor("SELECT status FROM g_personal"), "B");

    driver_.expectBox("Confirma Reactivar este empleado?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("El Usuario ha sido Reactivado", forms::vbExclamation);
    // The Yes path shows a second box, then resets the status to 'A', the leave reason to 0 and
    // the leave date to 01/01/1900, returns to the first tab and hides the button.
    driver_.click(w.cmd_reactivar);
    EXPECT_EQ(valor("SELECT status || '|' || motivobaja || '|' || to_char(fechabaja, 'DD/MM/YYYY') FROM g_personal"),
              "A|0|01/01/1900");
    EXPECT_EQ(w.lbl_Status.Caption(), "ACTIVO");
    EXPECT_EQ(w.tab_Personal.Tab(), 0);
    EXPECT_FALSE(w.cmd_reactivar.Visible());
    EXPECT_TRUE(w.opt_status[0].Value());
    EXPECT_EQ(estados(), "BAAA");
    EXPECT_EQ(auditoria(), "");

    // Saving the active employee does not reactivate his user either.
    guarda(w);
  });
  EXPECT_EQ(estados(), "BAAA");
}

TEST_F(UserSync, AReactivationThatFailsIsSaidAndChangesNothing) {
  const std::int32_t clave = empleado({.usuario = "MGOMEZ", .status = "B"});
  // A trigger that raises on every update of g_personal makes the reactivation's update fail. The
  // error box carries the database message after its prefix, the button stays and the label still
  // reads BAJA.
  exec("CREATE FUNCTION niega() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'registro bloqueado';"
       " END $$; CREATE TRIGGER niega BEFORE UPDATE ON g_personal FOR EACH ROW EXECUTE FUNCTION niega()");
  abre(3, false, clave, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 2);
    driver_.answer(forms::vbYes, "Confirma Reactivar este empleado?");
    driver_.expectBox("Ocurrió el siguiente Error: registro bloqueado", forms::vbCritical);
    driver_.click(w.cmd_reactivar);
    EXPECT_TRUE(w.cmd_reactivar.Visible());
    EXPECT_EQ(w.lbl_Status.Caption(), "BAJA");
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
  EXPECT_EQ(valor("SELECT status FROM g_personal"), "B");
}

}  // namespace
