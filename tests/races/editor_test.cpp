// Two desks on one plan while its editor is open. The salesperson at this desk loads his plan for
// change and types; meanwhile another desk, on its own session, saves the same plan from its own
// editor or decides on it (approval, rejection, cancellation). His "&Guardar" then finds the plan
// changed: the box says so, nothing of his is written, the other desk's work stands whole and the
// window keeps what he typed; the plan loaded again saves. A new plan has nothing to compare.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/login_state.h"
#include "plan/frm_cat_plan.h"
#include "plan/zentrolia.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "review/decisiones.h"
#include "tests/plan/fixture.h"
#include "tests/support/test_database.h"

namespace {

using zen::testing::TestDatabase;

constexpr const char* kModificado = "El Zentrolia fue modificado por otro usuario. No se realizó ningún cambio.";
// The editor's buttons and the remarks box, by their index.
constexpr int kProcesar = 0;
constexpr int kGuardar = 1;
constexpr int kLimpiar = 3;
constexpr int kObservaciones = 22;
constexpr std::size_t kValorObs = 22;  // value 23 of the plan's write, its remarks

class EditorDosMesas : public zen::testing::Planes {
 protected:
  void SetUp() override {
    Planes::SetUp();
    sql("INSERT INTO v_modelo (numero, clave, descrip, marca) VALUES (19, 'RIO', 'RIO SEDAN', 'KIA')");
    sql("INSERT INTO v_presen (clave_num, clave_alf, present, descrip, venta)"
        " VALUES (19, 'RIO', 'L', 'LX TM', 250000)");
    almacen({});
    acceso({});
    unidad({.numserie = "VIN0001", .modelo = 19, .estado = "R"});
    otra_ = std::make_unique<db::Connection>();
    otra_->open(TestDatabase::serviceName(), database_.name(), TestDatabase::user(), "");
  }

  // The salesperson's new cash plan: customer 000101 by name, unit VIN0001 by its serial.
  frm_cat_plan& contado() {
    auto& w = abre();
    procesa(w, "1 - CONTADO");
    driver_.type(w.cmb_cliente, "perez\n");
    driver_.pressTab(w);
    driver_.pressTab(w);
    driver_.selectTab(w.SSTab1, 1);
    EXPECT_TRUE(driver_.type(w.txt_catalogos[6], "vin0001"));
    driver_.focus(w.msk_catalogos);
    driver_.selectTab(w.SSTab1, 2);
    driver_.retype(w.num_catalogos[5], "250000");
    driver_.choose(w.cbo_metodopago, 0);
    driver_.choose(w.cbo_usocfdi, 0);
    return w;
  }

  // "&Guardar", confirmed, then `aviso`: a save's own box, after which the print is declined, or
  // the refusal of a changed plan.
  void guarda(frm_cat_plan& w, const std::string& aviso) {
    // A unit another plan holds is refused before the question.
    if (aviso.starts_with("La Unidad ya está asignada")) {
      driver_.expectBox(aviso, forms::vbCritical);
      ASSERT_TRUE(driver_.click(w.cmd_catalogos[kGuardar]));
      return;
    }
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    if (aviso == kModificado) {
      driver_.expectBox(aviso, forms::vbExclamation);
    } else {
      driver_.expectBox(aviso, forms::vbInformation);
      driver_.answer(forms::vbNo, "¿Desea imprimir el Zentrolia No. " + aviso.substr(aviso.rfind(' ') + 1) + " ?");
    }
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[kGuardar]));
  }

  // Loads saved plan `numope` for change, as the salesperson types its number, and opens it.
  void carga(frm_cat_plan& w, std::int32_t numope) {
    driver_.retype(w.num_catalogos[0], std::to_string(numope));
    driver_.pressTab(w);
    ASSERT_EQ(monto(w, 0), std::to_string(numope));
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[kProcesar]));
  }

  // Types `texto` as the plan's remarks (page "Textos").
  void escribe(frm_cat_plan& w, const std::string& texto) {
    driver_.selectTab(w.SSTab1, 3);
    driver_.retype(w.txt_catalogos[kObservaciones], texto);
  }

  std::int32_t revision(std::int32_t numope) const {
    return std::stoi(valor("SELECT revision FROM v_zentrolia WHERE numope = " + std::to_string(numope)));
  }
  std::string fila(std::int32_t numope) const {
    return valor("SELECT status || '|' || obs || '|' || obsvent || '|' || numserie FROM v_zentrolia WHERE numope = " +
                 std::to_string(numope));
  }

  std::unique_ptr<db::Connection> otra_;  // the other desk's session
};

// Two editors on one plan: the other desk saved first, so this desk's save is refused and leaves
// the other's plan whole; loaded again, it saves over what the other desk wrote.
TEST_F(EditorDosMesas, TheLaterOfTwoEditorsIsRefusedAndSavesOnceItLoadsThePlanAgain) {
  auto& w = contado();
  const std::int32_t numero = std::stoi(valor("SELECT coalesce(max(numope), 0) + 1 FROM v_zentrolia"));
  guarda(w, "Se Agregó el Zentrolia No. " + std::to_string(numero));  // a new plan: nothing to compare
  EXPECT_EQ(revision(numero), 0);

  carga(w, numero);
  // The other desk's editor holds the same plan as read, and saves it first with its remarks.
  std::vector<vb::Variant> suyo = w.Valores_Plan();
  suyo[kValorObs] = "ENTREGA EL LUNES";
  EXPECT_EQ(plan::v_ins_zentrol(*otra_, suyo, revision(numero)), numero);
  escribe(w, "LLAMAR ANTES DE ENTREGAR");

  guarda(w, kModificado);
  EXPECT_EQ(fila(numero), "P|ENTREGA EL LUNES||VIN0001");
  EXPECT_EQ(revision(numero), 1);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(w.txt_catalogos[kObservaciones].Text(), "LLAMAR ANTES DE ENTREGAR");
  EXPECT_EQ(monto(w, 0), std::to_string(numero));
  EXPECT_TRUE(w.cmd_catalogos[kGuardar].Enabled());
  guarda(w, kModificado);  // pressed again, the same: what the window read is still old
  EXPECT_EQ(fila(numero), "P|ENTREGA EL LUNES||VIN0001");

  // Cleared and loaded again, the window shows the other desk's remarks, and saves.
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[kLimpiar]));
  carga(w, numero);
  EXPECT_EQ(w.txt_catalogos[kObservaciones].Text(), "ENTREGA EL LUNES");
  escribe(w, "ENTREGA EL LUNES, LLAMAR ANTES");
  guarda(w, "Se Actualizó el Zentrolia No. " + std::to_string(numero));
  EXPECT_EQ(fila(numero), "P|ENTREGA EL LUNES, LLAMAR ANTES||VIN0001");
  EXPECT_EQ(revision(numero), 2);

  // A new plan beside it saves as before, whatever the plans loaded before it.
  auto& n = contado();
  guarda(n, "Se Agregó el Zentrolia No. " + std::to_string(numero + 1));
  EXPECT_EQ(fila(numero + 1), "P|||VIN0001");
  EXPECT_EQ(revision(numero + 1), 0);
}

// A manager decides on the plan, or on the other plan of its unit, while the salesperson edits
// it: the decision stands whole and the save is refused with the same box, also when the plan is
// back in "P" (a rejection) or lost its unit to the other plan's approval.
TEST_F(EditorDosMesas, ADecisionTakenWhileThePlanIsInTheEditorStandsAndTheSaveIsRefused) {
  auto& w = contado();
  const std::int32_t numero = std::stoi(valor("SELECT coalesce(max(numope), 0) + 1 FROM v_zentrolia"));
  guarda(w, "Se Agregó el Zentrolia No. " + std::to_string(numero));
  // A second plan of the same unit, by the same salesperson.
  sql("INSERT INTO v_zentrolia (nombre, clave, agente, status, tipauto, numserie, tipovta, numinv1, numinv2)"
      " SELECT nombre, clave, agente, status, tipauto, numserie, tipovta, numinv1, numinv2 FROM v_zentrolia"
      " WHERE numope = $1",
      {numero});
  const std::int32_t otro = std::stoi(valor("SELECT max(numope) FROM v_zentrolia"));
  struct Caso {
    const char* nombre;
    std::function<bool(db::Connection&, std::int32_t revision)> decide;  // on plan `numero`, as read
    const char* queda;  // the plan afterwards: status|obs|obsvent|serial
    bool unidadTomada = false;  // the save then finds the unit on the other plan, before its own check
  };
  const Caso casos[] = {
      {"an approval by sales",
       [&](db::Connection& cn, std::int32_t r) {
         return review::EscribeAutorizacion(
             cn, {.numope = numero, .leido = {"P", r}, .origen = "V", .serie = "VIN0001", .tipovta = "N"}).escrita;
       },
       "V|||VIN0001"},
      {"a rejection by sales, back in P",
       [&](db::Connection& cn, std::int32_t r) {
         return review::EscribeRechazo(cn, numero, {"P", r}, "V", "SIN CARTA");
       },
       "P||, SIN CARTA|VIN0001"},
      {"a cancellation by the review",
       [&](db::Connection& cn, std::int32_t r) {
         return review::EscribeCancelacion(cn, numero, {"P", r}, "EL CLIENTE SE DESISTIO");
       },
       "K|EL CLIENTE SE DESISTIO||VIN0001"},
      {"the salesperson's own cancellation",
       [&](db::Connection& cn, std::int32_t r) { return review::CancelaPlan(cn, numero, {"P", r}); }, "K|||VIN0001"},
      {"the approval of the other plan of its unit",
       [&](db::Connection& cn, std::int32_t) {
         return review::EscribeAutorizacion(
             cn, {.numope = otro, .leido = {"P", revision(otro)}, .origen = "V", .serie = "VIN0001", .tipovta = "N"}).escrita;
       },
       "C|||", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("UPDATE v_zentrolia SET status = 'P', obs = '', obsvent = '', numserie = 'VIN0001', tipovta = 'N',"
        " numinv1 = 1, numinv2 = 1001 WHERE numope IN ($1, $2)",
        {numero, otro});
    sql("UPDATE v_unidad SET estado = 'R'");
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[kLimpiar]));
    carga(w, numero);
    const std::int32_t leida = revision(numero);
    escribe(w, "LLAMAR ANTES DE ENTREGAR");

    ASSERT_TRUE(c.decide(*otra_, leida));
    const std::string decidido = fila(numero);
    EXPECT_EQ(decidido, c.queda);
    guarda(w, c.unidadTomada ? plan::UnidadAsignada(otro) : std::string(kModificado));
    EXPECT_EQ(fila(numero), decidido);
    EXPECT_EQ(w.txt_catalogos[kObservaciones].Text(), "LLAMAR ANTES DE ENTREGAR");
    EXPECT_TRUE(w.cmd_catalogos[kGuardar].Enabled());
  }
}

}  // namespace
