// The employee's save with its session lost after each of its statements in turn: the employee,
// his user and the staff tables of the modules change together or not at all, the window says so
// and keeps what was typed, and "Guardar" again (on a new session) writes everything.
#include <gtest/gtest.h>

#include <string>

#include "core/login_state.h"
#include "platform/db/testing.h"
#include "tests/personnel/fixture.h"

namespace {

class EmpleadoSinConexion : public zen::testing::Personal {
 protected:
  // What the save may touch: the employee, his user and the module staff rows of that user.
  std::string estado(std::int32_t clave) const {
    const std::string c = std::to_string(clave);
    return valor("SELECT (SELECT g_personal::text FROM g_personal WHERE clave = " + c +
                 ") || (SELECT g_paswor::text FROM g_paswor WHERE usuario = 'MGOMEZ')"
                 " || (SELECT string_agg(status, ',' ORDER BY 1) FROM r_agente WHERE almacen = 'MGOMEZ')"
                 " || (SELECT string_agg(status, ',' ORDER BY 1) FROM v_agente WHERE usuario = 'MGOMEZ')");
  }
};

TEST_F(EmpleadoSinConexion, ALostSessionAnywhereInTheSaveWritesNothingAndTheNextSaveWritesAll) {
  usuario({.id = "MGOMEZ", .password = "mgomez1", .nombre = "MARIA GOMEZ"});
  exec("INSERT INTO r_agente (almacen, status) VALUES ('MGOMEZ', 'A');"
       "INSERT INTO v_agente (nume, nombre, usuario, status) VALUES (41, 'MARIA GOMEZ', 'MGOMEZ', 'A')");
  const std::int32_t clave = empleado({.usuario = "MGOMEZ"});
  exec("UPDATE g_personal SET ccostos = '0310', colonia = 'C', cp = '3', sucursal = 'LEO' WHERE clave = " +
       std::to_string(clave));
  const std::string original = estado(clave);
  const std::string copia = "CREATE TEMP TABLE antes AS SELECT * FROM g_personal WHERE clave = " +
                            std::to_string(clave);
  exec(copia);
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // Back to the stored employee, blocked nowhere.
    exec("DELETE FROM g_personal WHERE clave = " + std::to_string(clave) +
         "; INSERT INTO g_personal SELECT * FROM antes;"
         "UPDATE g_paswor SET status = 'A', nombre = 'MARIA GOMEZ', depcia = '', depto = '' WHERE usuario = 'MGOMEZ';"
         "UPDATE r_agente SET status = 'A'; UPDATE v_agente SET status = 'A'");
    const std::string antes = estado(clave);
    bool perdida = false;
    abre(3, false, clave, [&](frm_empleado& w) {
      driver_.retype(w.txt_generales[6], "gerente regional");
      driver_.selectTab(w.tab_Personal, 2);
      driver_.click(w.opt_status[1]);
      driver_.type(w.txt_Contrato[1], "suspendido");
      db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
      driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.answer(forms::vbOK);
      driver_.click(w.cmd_guardar);
      perdida = db::testing::takeDrop(*Publico::vg_Conexion);
      if (!perdida) {
        EXPECT_EQ(driver_.lastBox().prompt, "Los Datos han sido Actualizados");
        EXPECT_FALSE(w.isLoaded());
        return;
      }
      EXPECT_EQ(driver_.lastBox().prompt.rfind("Se Generó el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
      EXPECT_TRUE(w.isShown());
      EXPECT_EQ(estado(clave), antes) << "nothing of the save is stored";
      EXPECT_EQ(w.txt_generales[6].Text(), "GERENTE REGIONAL") << "what was typed stays";
      guarda(w);
    });
    EXPECT_EQ(valor("SELECT puesto || '|' || status || '|' || comentarios FROM g_personal WHERE clave = " +
                    std::to_string(clave)),
              "GERENTE REGIONAL|S|SUSPENDIDO");
    EXPECT_EQ(valor("SELECT status || '|' || depcia FROM g_paswor WHERE usuario = 'MGOMEZ'"), "B|GERENTE REGIONAL");
    EXPECT_EQ(valor("SELECT status FROM r_agente WHERE almacen = 'MGOMEZ'"), "B");
    EXPECT_EQ(valor("SELECT status FROM v_agente WHERE usuario = 'MGOMEZ'"), "B");
    if (!perdida) break;
    ASSERT_LT(n, 40) << "the save never went through";
  }
  EXPECT_NE(estado(clave), original);
}

}  // namespace
