// The plan reports as people use them: the customer chosen by name or key, the branch with its
// refusals, the dates and status of each window, what each window hands its template and what the
// templates show of a fixture's plans.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/login_state.h"
#include "review/reportes_plan.h"
#include "tests/review/decisiones.h"
#include "tests/support/reportes_grabados.h"

namespace {

class ReportesPlan : public zen::testing::Decisiones {
 protected:
  void SetUp() override {
    Decisiones::SetUp();
    Publico::vg_Usuario = "VENTAS1";  // salesperson 12, LAURA MENDEZ ORTIZ
    Publico::vg_FechaServidor = *vb::Date::fromParts(2019, 1, 9);
    driver_.setNow(*vb::Date::fromParts(2019, 1, 9, 10, 0));
    cliente({.clave = "000123", .razon = "MARIA LOPEZ", .rfc = "LOMA-800101-AA1"});
    cliente({.clave = "000124", .razon = "O'HARA-LOPEZ LUIS", .rfc = "OALL-800101-AA1"});
    sucursal({.clave = 2, .descrip = "AUTOMOTRIZ VELQUOR IRAPUATO"});
    sucursal({.clave = 3, .descrip = "SUCURSAL CERRADA"});
    sql("UPDATE v_locali SET status = 'B' WHERE clave = 3");
  }
  template <class W>
  W& abre() {
    auto& w = forms::instance<W>();
    w.Show();
    return w;
  }
  static std::vector<std::string> parametros(const report::ReportControl& rep, int n) {
    std::vector<std::string> r;
    for (int i = 0; i < n; ++i) r.push_back(rep.ParameterFields(i));
    return r;
  }
  // A plan of `agente` for customer `clave` at branch `localida`, dated `fecha` (yyyy-mm-dd).
  void planDe(std::int32_t numope, const std::string& clave, std::int16_t localida, const std::string& fecha,
              const std::string& status = "P", std::int16_t agente = 12) {
    plan({.numope = numope, .status = status, .agente = agente, .localida = localida, .clave = clave});
    sql("UPDATE v_zentrolia SET fechaop = $2::date WHERE numope = $1", {numope, fecha});
  }
};

TEST_F(ReportesPlan, TheCustomerIsChosenByNameOrByKey) {
  auto& w = abre<frm_plan_cliente>();
  EXPECT_EQ(w.Caption(), "Zentrolias por Cliente");

  // Opening the list with an empty name does nothing.
  ASSERT_TRUE(driver_.openList(w.cmb_cliente));
  EXPECT_EQ(w.cmb_cliente.ListCount(), 0);

  // A name with an apostrophe and a hyphen is searched without them.
  driver_.type(w.cmb_cliente, "o'hara-lo");
  ASSERT_TRUE(driver_.openList(w.cmb_cliente));
  ASSERT_EQ(w.cmb_cliente.ListCount(), 0) << "OHARALO matches nobody";
  sql("UPDATE a_client SET razon = 'OHARALOPEZ LUIS' WHERE clave = '000124'");
  ASSERT_TRUE(driver_.openList(w.cmb_cliente));
  ASSERT_EQ(w.cmb_cliente.ListCount(), 1);
  EXPECT_EQ(w.cmb_cliente.List(0), "000124 - OHARALOPEZ LUIS");

  // Choosing "000123 - MARIA LOPEZ" sets the key and looks it up.
  driver_.retype(w.cmb_cliente, "MARIA");
  ASSERT_TRUE(driver_.openList(w.cmb_cliente));
  ASSERT_EQ(w.cmb_cliente.List(0), "000123 - MARIA LOPEZ");
  ASSERT_TRUE(driver_.choose(w.cmb_cliente, 0));
  EXPECT_EQ(w.txt_catalogos.Text(), "000123");
  EXPECT_EQ(w.cmb_cliente.Text(), "MARIA LOPEZ");
  EXPECT_EQ(w.cmb_cliente.ListCount(), 0);

  // A key without a customer.
  driver_.expectBox("Clave No Existe en el Catálogo...", forms::vbCritical);
  driver_.retype(w.txt_catalogos, "999999\t");
  EXPECT_EQ(w.txt_catalogos.Text(), "");

  // An empty key prints with an empty customer.
  zen::testing::ReportesGrabados reportes;
  ASSERT_TRUE(driver_.click(w.cmd_catalogo[0]));
  EXPECT_EQ(w.rep.ParameterFields(0), "Cliente;;true");
  EXPECT_EQ(w.rep.ReportFileName(), ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Reporte de Zentrolias X Cliente.rpt");
  ASSERT_TRUE(driver_.click(w.cmd_catalogo[1]));
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(ReportesPlan, TheBranchReportTakesABranchTheDatesAndAStatus) {
  zen::testing::ReportesGrabados reportes;
  auto& w = abre<frm_plan_localidad>();
  EXPECT_EQ(w.txt_locali.Text(), "0");
  EXPECT_EQ(w.lbl_ligas.Caption(), "TODAS");
  EXPECT_EQ(w.txt_fecha[0].Text(), "09/01/2019");
  EXPECT_EQ(w.cmb_catalogo.Text(), "T - Todos");

  struct Caso {
    const char* numero;
    const char* aviso;  // nullptr: accepted
    const char* nombre;
  } casos[] = {{"2", nullptr, "AUTOMOTRIZ VELQUOR IRAPUATO"},
               {"3", "La Localidad está Bloqueada", ""},
               {"9", "La Localidad No Existe...", ""},
               {"0", nullptr, "TODAS"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero);
    if (c.aviso) driver_.expectBox(c.aviso, forms::vbCritical);
    driver_.retype(w.txt_locali, c.numero);
    driver_.pressTab(w);
    EXPECT_EQ(w.lbl_ligas.Caption(), c.nombre);
    EXPECT_EQ(w.txt_locali.Text(), c.aviso ? "0" : c.numero);
  }

  // "-" is no key of the branch box; an invalid date takes the server's date again.
  driver_.retype(w.txt_locali, "-2");
  driver_.pressTab(w);
  EXPECT_EQ(w.lbl_ligas.Caption(), "AUTOMOTRIZ VELQUOR IRAPUATO");
  driver_.retype(w.txt_fecha[1], "31/02/2019");
  driver_.pressTab(w);
  EXPECT_EQ(w.txt_fecha[1].Text(), "09/01/2019");
  driver_.retype(w.txt_fecha[0], "01/12/2018");
  driver_.pressTab(w);
  ASSERT_TRUE(driver_.choose(w.cmb_catalogo, 4));

  driver_.expectBox("Confirma Imprimir el Reporte?", forms::vbQuestion, forms::vbNo);
  ASSERT_TRUE(driver_.click(w.cmd_imprimir));
  EXPECT_TRUE(reportes.salida().previews.empty());
  driver_.expectBox("Confirma Imprimir el Reporte?", forms::vbQuestion, forms::vbYes);
  ASSERT_TRUE(driver_.click(w.cmd_imprimir));
  EXPECT_EQ(parametros(w.rep, 4),
            (std::vector<std::string>{"Fecha Inicial;Date(2018,12,01);true", "Fecha Final;Date(2019,01,09);true",
                                      "Status;F;true", "Localidad;2;true"}));
  EXPECT_EQ(w.rep.WindowTitle(), "Reporte de Zentrolia por Localidad");
  EXPECT_EQ(reportes.salida().previews.size(), 1u);
  EXPECT_TRUE(w.isLoaded());
}

// A blocked or unknown branch is refused before "Confirma Imprimir el Reporte?" whichever way the
// person goes to print: Enter in the box (the default button, the box not left), Tab out of it,
// a click on "&Imprimir". The box falls back to 0 and keeps the focus, nothing is asked or
// printed; printing then asks and prints every branch.
TEST_F(ReportesPlan, ABlockedOrUnknownBranchIsRefusedBeforeTheQuestionOnEveryPath) {
  zen::testing::ReportesGrabados reportes;
  auto& w = abre<frm_plan_localidad>();
  struct Sucursal {
    const char* numero;
    const char* aviso;
  } sucursales[] = {{"3", "La Localidad está Bloqueada"}, {"9", "La Localidad No Existe..."}};
  struct Camino {
    const char* nombre;
    std::function<void()> accion;
  } caminos[] = {
      {"Enter in the box", [&] { driver_.pressEnter(w); }},
      {"Tab out of the box", [&] { driver_.pressTab(w); }},
      {"a click on the button", [&] { driver_.click(w.cmd_imprimir); }},
  };
  std::size_t impresos = 0;
  for (const Sucursal& s : sucursales) {
    for (const Camino& c : caminos) {
      SCOPED_TRACE(std::string(s.numero) + ", " + c.nombre);
      driver_.retype(w.txt_locali, s.numero);
      driver_.expectBox(s.aviso, forms::vbCritical);
      c.accion();
      EXPECT_EQ(reportes.salida().previews.size(), impresos);
      EXPECT_EQ(w.txt_locali.Text(), "0");
      EXPECT_EQ(w.lbl_ligas.Caption(), "");
      EXPECT_TRUE(w.txt_locali.hasFocus());

      driver_.expectBox("Confirma Imprimir el Reporte?", forms::vbQuestion, forms::vbYes);
      driver_.pressEnter(w);
      ASSERT_EQ(reportes.salida().previews.size(), ++impresos);
      EXPECT_EQ(w.rep.ParameterFields(3), "Localidad;0;true");
      EXPECT_EQ(w.lbl_ligas.Caption(), "TODAS");
    }
  }
  // A branch blocked after it was shown is refused at the print too.
  driver_.retype(w.txt_locali, "2\t");
  EXPECT_EQ(w.lbl_ligas.Caption(), "AUTOMOTRIZ VELQUOR IRAPUATO");
  sql("UPDATE v_locali SET status = 'B' WHERE clave = 2");
  driver_.expectBox("La Localidad está Bloqueada", forms::vbCritical);
  driver_.pressEnter(w);
  EXPECT_EQ(reportes.salida().previews.size(), impresos);
  EXPECT_TRUE(w.txt_locali.hasFocus());
}

TEST_F(ReportesPlan, TheDateReportCarriesTheSalespersonReadAtLoad) {
  zen::testing::ReportesGrabados reportes;
  auto& w = abre<frm_plan_fecha>();
  EXPECT_EQ(w.Caption(), "Zentrolias por rango de fecha");
  EXPECT_EQ(w.txt_numeros[0].Text(), "12");
  EXPECT_EQ(w.lbl_ligas[0].Caption(), "LAURA MENDEZ ORTIZ");
  ASSERT_TRUE(driver_.click(w.cmd_catalogo[0]));
  EXPECT_EQ(parametros(w.rep, 4),
            (std::vector<std::string>{"Fecha Inicial;Date(2019,01,09);true", "Fecha Final;Date(2019,01,09);true",
                                      "Status;T;true", "Promotor;12;true"}));
  EXPECT_EQ(w.rep.WindowTitle(), "Reporte de Zentrolia por Fecha");

  // A number typed in the box does not change the salesperson.
  driver_.retype(w.txt_numeros[0], "99");
  ASSERT_TRUE(driver_.choose(w.cmb_catalogo, 2));
  ASSERT_TRUE(driver_.click(w.cmd_catalogo[0]));
  EXPECT_EQ(parametros(w.rep, 4)[2], "Status;V;true");
  EXPECT_EQ(parametros(w.rep, 4)[3], "Promotor;12;true");
  ASSERT_TRUE(driver_.click(w.cmd_catalogo[1]));

  // A user who is no salesperson: an empty Promotor.
  Publico::vg_Usuario = "GTEVTAS";
  auto& otra = abre<frm_plan_fecha>();
  EXPECT_EQ(otra.lbl_ligas[0].Caption(), "");
  ASSERT_TRUE(driver_.click(otra.cmd_catalogo[0]));
  EXPECT_EQ(otra.rep.ParameterFields(3), "Promotor;;true");
}

TEST_F(ReportesPlan, EachTemplateShowsThePlansItsParametersSelect) {
  planDe(3001, "000123", 1, "2019-01-05");
  planDe(3002, "000123", 2, "2019-01-08", "F");
  planDe(3003, "000124", 2, "2019-01-07", "V");
  planDe(3004, "000123", 1, "2018-11-30");
  planDe(3005, "000124", 1, "2019-01-06", "P", 14);  // another salesperson's
  zen::testing::ReportesGrabados reportes;
  auto& vistas = reportes.salida();
  const auto listados = [&](const std::string& texto) {
    std::string r;
    for (int n = 3001; n <= 3005; ++n)
      if (texto.find("\n" + std::to_string(n) + " ") != std::string::npos || texto.rfind(std::to_string(n) + " ", 0) == 0)
        r += std::to_string(n) + ",";
    return r;
  };
  const auto texto = [&] { return vistas.previews.empty() ? std::string() : vistas.previews.back()->page().text(); };

  auto& c = abre<frm_plan_cliente>();
  driver_.type(c.txt_catalogos, "000123\t");
  ASSERT_TRUE(driver_.click(c.cmd_catalogo[0]));
  EXPECT_EQ(listados(texto()), "3001,3002,3004,") << texto();
  EXPECT_NE(texto().find("MARIA LOPEZ"), std::string::npos) << texto();
  ASSERT_TRUE(driver_.click(c.cmd_catalogo[1]));

  auto& l = abre<frm_plan_localidad>();
  driver_.retype(l.txt_fecha[0], "01/01/2019");
  driver_.pressTab(l);
  driver_.expectBox("Confirma Imprimir el Reporte?", forms::vbQuestion, forms::vbYes);
  ASSERT_TRUE(driver_.click(l.cmd_imprimir));
  EXPECT_EQ(listados(texto()), "3001,3002,3003,3005,") << texto();
  driver_.retype(l.txt_locali, "2");
  driver_.pressTab(l);
  ASSERT_TRUE(driver_.choose(l.cmb_catalogo, 2));  // "V - Autorizados por Ventas"
  driver_.expectBox("Confirma Imprimir el Reporte?", forms::vbQuestion, forms::vbYes);
  ASSERT_TRUE(driver_.click(l.cmd_imprimir));
  EXPECT_EQ(listados(texto()), "3003,") << texto();
  ASSERT_TRUE(driver_.click(l.cmd_cancelar));

  auto& f = abre<frm_plan_fecha>();
  driver_.pickDate(f.Fecha[0], *vb::Date::fromParts(2019, 1, 1));
  ASSERT_TRUE(driver_.click(f.cmd_catalogo[0]));
  EXPECT_EQ(listados(texto()), "3001,3002,3003,") << texto();
  ASSERT_TRUE(driver_.click(f.cmd_catalogo[1]));

  // No salesperson: no plan.
  Publico::vg_Usuario = "GTEVTAS";
  auto& g = abre<frm_plan_fecha>();
  driver_.pickDate(g.Fecha[0], *vb::Date::fromParts(2018, 1, 1));
  ASSERT_TRUE(driver_.click(g.cmd_catalogo[0]));
  EXPECT_EQ(listados(texto()), "") << texto();
}

// Among a dealership's plans, the customer report's template reads one customer's plans through
// the plans' customer index, and the window's name search through the customers' name index.
TEST_F(ReportesPlan, TheCustomersPlansAndNamesAreReadThroughTheirIndexes) {
  exec("INSERT INTO v_zentrolia (numope, clave, agente, status, fechaop)"
       " SELECT g, lpad((g % 5000)::text, 6, '0'), 12, 'P', DATE '2018-01-01' + g % 700"
       " FROM generate_series(10000, 59999) g;"
       "INSERT INTO a_client (clave, razon) SELECT 'C' || g, md5(g::text) FROM generate_series(1, 20000) g;"
       "ANALYZE v_zentrolia; ANALYZE a_client");
  const auto plan = [&](const std::string& consulta, const db::Params& valores) {
    db::Resultset rs = Publico::vg_Conexion->openResultset("EXPLAIN " + consulta, valores);
    std::string texto;
    for (; !rs.eof(); rs.moveNext()) texto += rs.value(0).toString() + "\n";
    return texto;
  };
  // The template's selection, as it reaches the database.
  const std::string planes = plan(
      "SELECT P.numope, P.fechaop, P.nombre FROM v_zentrolia P WHERE P.clave = $1::text::citext"
      " ORDER BY P.fechaop, P.numope",
      {std::string("000123")});
  EXPECT_NE(planes.find("v_zentrolia_clave"), std::string::npos) << planes;
  const std::string nombres = plan(frm_plan_cliente::ConsultaNombres(), {std::string("MARIA%")});
  EXPECT_EQ(nombres.find("Seq Scan on a_client"), std::string::npos) << nombres;
}

}  // namespace
