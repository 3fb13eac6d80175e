// A salesperson's own plans by status ("Consulta de Zentrolia"): the window's own user prompt,
// the three status groups for new and used units with the unit's state, warehouse and invoice,
// the plan opened for consultation, the way back to the prompt and the closing question.
#include <gtest/gtest.h>

#include <string>

#include "core/login_state.h"
#include "review/frm_cons_zentrol.h"
#include "tests/review/decisiones.h"

namespace {

constexpr int kUsuario = 0;
constexpr int kPassword = 1;

class Consulta : public zen::testing::Decisiones {
 protected:
  void SetUp() override {
    Decisiones::SetUp();
    Publico::vg_Usuario = "VENTAS1";  // salesperson 12
    usuario({.id = "VENTAS2", .password = "ventas2", .nombre = "PEDRO SALAS RUIZ"});
    usuario({.id = "BLOQUEO", .password = "bloqueo", .nombre = "USUARIO BLOQUEADO", .status = "B"});
    agente({.nume = 14, .nombre = "PEDRO SALAS RUIZ", .usuario = "VENTAS2", .iniciale = "PSR", .promotor = "P014"});
    sql("UPDATE v_unidad SET estado = 'Z'");
    unidad({.numinv2 = 1002, .numserie = "3KPA24AD5SE101002", .cvemod = "K3", .estado = "F", .depcia = 2});
    unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .numserie = "KNAFK411AK5050501", .estado = "R"});
  }

  frm_cons_zentrol& abre() {
    auto& w = forms::instance<frm_cons_zentrol>();
    w.Show();
    return w;
  }
  // The person types a user id and a password, and presses Enter.
  void entra(frm_cons_zentrol& w, const std::string& id, const std::string& password) {
    for (auto [caja, texto] : {std::pair{kUsuario, id}, std::pair{kPassword, password}}) {
      if (texto.empty()) {
        driver_.clear(w.txt_Usuario[caja]);
      } else {
        driver_.retype(w.txt_Usuario[caja], texto);
      }
    }
    driver_.type(w.txt_Usuario[kPassword], "\n");
  }
  // The person chooses the unit type and the status group and presses "Buscar".
  void busca(frm_cons_zentrol& w, int tipo, int grupo) {
    ASSERT_TRUE(driver_.choose(w.cmb_Tipo, tipo));
    ASSERT_TRUE(driver_.click(w.opt_opcion[grupo]));
    ASSERT_TRUE(driver_.click(w.cmd_buscar));
  }
  // The list as the person reads it, one row per line, columns joined by ";".
  static std::string lista(const frm_cons_zentrol& w) {
    std::string texto;
    for (int r = 0; r < w.lst_plan.rowCount(); ++r) {
      for (int c = 0; c <= frm_cons_zentrol::kFechaFac; ++c)
        texto += w.lst_plan.cellText(r, c) + (c < frm_cons_zentrol::kFechaFac ? ";" : "\n");
    }
    return texto;
  }
  // The plan `numope` dated `dias` before the server's date, of the new RIO unless said.
  void planDe(std::int32_t numope, const std::string& status, int dias, std::int16_t agente = 12,
              std::int32_t numinv2 = 1001, const std::string& alfmod = "RIO") {
    plan({.numope = numope, .status = status, .numserie = "3KPA24AD5SE10" + std::to_string(numinv2),
          .numinv2 = numinv2, .alfmod = alfmod, .agente = agente, .diasFecha = dias});
  }
  std::string hoyMenos(int dias) const {
    return valor("SELECT to_char(current_date - " + std::to_string(dias) + ", 'DD/MM/YYYY')");
  }
};

TEST_F(Consulta, ThePromptOpensTheListOnlyForAValidUser) {
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Consulta de Zentrolia");
  EXPECT_FALSE(w.frm_Lista.Enabled());
  EXPECT_EQ(w.cmb_Tipo.Text(), "NUEVO");
  EXPECT_TRUE(w.opt_opcion[0].Value());

  struct Caso {
    const char* id;
    const char* password;
    const char* aviso;  // nullptr: no box
    int icono;
    int foco;  // the box that has the focus after the refusal
  } casos[] = {
      {"", "ventas1", "Capture el Usuario", forms::vbInformation, kUsuario},
      {"ventas1", "", nullptr, 0, kPassword},
      {"NADIE", "x", "El Usuario no Existe...", forms::vbCritical, kUsuario},
      {"VENTAS1", "otra", "Contraseña Incorrecta", forms::vbCritical, kPassword},
      // The password is tested before the status.
      {"BLOQUEO", "otra", "Contraseña Incorrecta", forms::vbCritical, kPassword},
      {"BLOQUEO", "bloqueo", "El Usuario esta Bloqueado, consulta a Soporte Técnico", forms::vbInformation, kUsuario},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.id) + "/" + c.password);
    if (c.aviso) driver_.expectBox(c.aviso, c.icono);
    const std::size_t antes = driver_.boxes().size();
    entra(w, c.id, c.password);
    if (!c.aviso) {
      EXPECT_EQ(driver_.boxes().size(), antes);
    }
    EXPECT_FALSE(w.frm_Lista.Enabled());
    EXPECT_TRUE(w.frm_Usuario.Enabled());
    EXPECT_TRUE(w.txt_Usuario[c.foco].hasFocus());
  }

  // Typed in lower case, the user id shows in upper case; any valid user opens the list.
  entra(w, "ventas2", "ventas2");
  EXPECT_EQ(w.txt_Usuario[kUsuario].Text(), "VENTAS2");
  EXPECT_TRUE(w.frm_Lista.Enabled());
  EXPECT_FALSE(w.frm_Usuario.Enabled());
  EXPECT_TRUE(w.cmb_Tipo.hasFocus());
}

TEST_F(Consulta, EachGroupListsTheSignedInSalespersonsPlansOfItsStatuses) {
  planDe(2001, "P", 10);
  planDe(2002, "K", 20);
  planDe(2003, "V", 5);
  planDe(2004, "F", 30, 12, 1002, "K3");  // invoiced, with the unit's invoice
  planDe(2005, "F", 40, 12, 1003);        // invoiced, its unit without invoice row: not listed
  planDe(2006, "C", 15);
  planDe(2007, "P", 12, 14);              // another salesperson's
  plan({.numope = 2008, .numserie = "KNAFK411AK5050501", .tipovta = "U", .numinv1 = 2, .numinv2 = 501,
        .diasFecha = 3});
  unidad({.numinv2 = 1003, .numserie = "3KPA24AD5SE101003", .estado = "A"});
  factura({.factura = 5001, .numinv2 = 1002, .fecha = "2019-03-01", .numplan = 2004});
  sql("UPDATE v_fact_f SET serie = 'LEO', cfd = '5001'");

  auto& w = abre();
  // The typed user is VENTAS2, but the list is the signed-in VENTAS1's.
  entra(w, "VENTAS2", "ventas2");

  const std::string rio = ";RIO SEDAN LX TM;3KPA24AD5SE101001;JUAN PEREZ LOPEZ;1 - LEON;";
  busca(w, 0, 0);
  EXPECT_EQ(lista(w), "2002;" + hoyMenos(20) + rio + ";Z - APARTADA;;\n" +
                          "2001;" + hoyMenos(10) + rio + "P - CON PEDIDO;Z - APARTADA;;\n" +
                          "2003;" + hoyMenos(5) + rio + "V - AUTORIZADO POR VENTAS;Z - APARTADA;;\n");
  EXPECT_EQ(w.lst_plan.ColumnCaption(frm_cons_zentrol::kStatusPlan), "Estatus Plan");

  busca(w, 0, 1);
  EXPECT_EQ(lista(w), "2004;" + hoyMenos(30) +
                          ";K3 SEDAN EX TA;3KPA24AD5SE101002;JUAN PEREZ LOPEZ;2 - IRAPUATO;F - FACTURADA;"
                          "F - FACTURADA;LEO - 5001;01/03/2019\n");

  busca(w, 0, 2);
  EXPECT_EQ(lista(w), "2006;" + hoyMenos(15) + rio + "C - CANCELADA;Z - APARTADA;;\n");

  // Used units are matched in v_usadas; the model still comes from the plan.
  busca(w, 1, 0);
  EXPECT_EQ(lista(w), "2008;" + hoyMenos(3) +
                          ";RIO SEDAN LX TM;KNAFK411AK5050501;JUAN PEREZ LOPEZ;1 - LEON;P - CON PEDIDO;"
                          "R - RECEPCIONADA;;\n");

  // A group without plans says so and empties the list.
  driver_.expectBox("No se encontraron Zentrolias con el Status Seleccionado", forms::vbInformation);
  busca(w, 1, 1);
  EXPECT_EQ(lista(w), "");
  EXPECT_TRUE(w.cmd_buscar.hasFocus());

  // Choosing another group alone changes nothing until "Buscar".
  busca(w, 0, 2);
  ASSERT_TRUE(driver_.click(w.opt_opcion[0]));
  EXPECT_EQ(w.lst_plan.rowCount(), 1);
}

TEST_F(Consulta, EnterOrADoubleClickOpensThePlanForConsultation) {
  planDe(2001, "P", 10);
  planDe(2003, "V", 5);
  auto& w = abre();
  entra(w, "VENTAS1", "ventas1");
  busca(w, 0, 0);
  ASSERT_EQ(w.lst_plan.rowCount(), 2);

  std::vector<std::int32_t> abiertos;
  const auto revisa = [&](frm_cat_plan_cons& r) {
    abiertos.push_back(r.Numope);
    EXPECT_EQ(r.vm_origen, "");
    driver_.pressEscape(r);
  };
  driver_.onModal<frm_cat_plan_cons>(revisa);
  ASSERT_TRUE(driver_.choose(w.lst_plan, 1));
  ASSERT_TRUE(driver_.dblClick(w.lst_plan));
  driver_.onModal<frm_cat_plan_cons>(revisa);
  ASSERT_TRUE(driver_.choose(w.lst_plan, 0));
  ASSERT_TRUE(driver_.type(w.lst_plan, "\n"));
  EXPECT_EQ(abiertos, (std::vector<std::int32_t>{2003, 2001}));
  EXPECT_EQ(w.lst_plan.rowCount(), 2);
}

TEST_F(Consulta, LimpiarGoesBackToThePromptAndSalirAsksFirst) {
  planDe(2001, "P", 10);
  auto& w = abre();
  entra(w, "VENTAS1", "ventas1");
  driver_.expectBox("No se encontraron Zentrolias con el Status Seleccionado", forms::vbInformation);
  busca(w, 1, 1);
  driver_.expectBox("No se encontraron Zentrolias con el Status Seleccionado", forms::vbInformation);
  busca(w, 0, 2);
  ASSERT_TRUE(driver_.click(w.opt_opcion[0]));
  ASSERT_TRUE(driver_.click(w.cmd_buscar));
  ASSERT_EQ(w.lst_plan.rowCount(), 1);

  ASSERT_TRUE(driver_.click(w.SSRibbon1));
  EXPECT_FALSE(w.SSRibbon1.Value());
  EXPECT_EQ(w.lst_plan.rowCount(), 0);
  EXPECT_FALSE(w.frm_Lista.Enabled());
  EXPECT_TRUE(w.frm_Usuario.Enabled());
  EXPECT_EQ(w.txt_Usuario[kUsuario].Text(), "");
  EXPECT_EQ(w.txt_Usuario[kPassword].Text(), "");
  EXPECT_EQ(w.cmb_Tipo.Text(), "NUEVO");
  EXPECT_TRUE(w.txt_Usuario[kUsuario].hasFocus());
  EXPECT_TRUE(w.opt_opcion[0].Value());

  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
  ASSERT_TRUE(driver_.click(w.cmd_salir));
  EXPECT_TRUE(w.isLoaded());
  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
  ASSERT_TRUE(driver_.close(w));
  EXPECT_FALSE(w.isLoaded());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

TEST_F(Consulta, AFailedListQueryIsShownAndLeavesTheListEmpty) {
  planDe(2001, "P", 10);
  auto& w = abre();
  entra(w, "VENTAS1", "ventas1");
  busca(w, 0, 0);
  ASSERT_EQ(w.lst_plan.rowCount(), 1);
  sql("ALTER TABLE v_modelo RENAME TO v_modelo_fuera");
  driver_.answer(forms::vbOK);
  ASSERT_TRUE(driver_.click(w.cmd_buscar));
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_EQ(w.lst_plan.rowCount(), 0);
  EXPECT_EQ(driver_.mousePointer(), 0);
}

TEST_F(Consulta, TheListReadsTheSalespersonsPlansThroughTheirIndex) {
  // Among many plans of other salespeople only the signed-in one's are read.
  sql("INSERT INTO v_zentrolia (numope, agente, status, tipovta, numinv1, numinv2, nummod, alfmod, fechaop)"
      " SELECT g, 100 + g % 50, 'P', 'N', 1, 1001, 26, 'RIO', current_date FROM generate_series(10000, 59999) g");
  planDe(2001, "P", 10);
  sql("ANALYZE v_zentrolia");
  for (const char* status : {"P", "F"}) {
    SCOPED_TRACE(status);
    const db::Params valores = std::string(status) == "P" ? db::Params{std::string("VENTAS1")}
                                                          : db::Params{std::string("VENTAS1"), std::string(status)};
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "EXPLAIN " + frm_cons_zentrol::Consulta("NUEVO", status), valores);
    std::string plan;
    for (; !rs.eof(); rs.moveNext()) plan += rs.value(0).toString() + "\n";
    EXPECT_NE(plan.find("v_zentrolia_agente"), std::string::npos) << plan;
  }
}

}  // namespace
