// The older quotation reports, as the salesperson uses them: the look-ups of a customer or of one
// of his prospects, of his own quotation, what each window hands its template and what the
// template then shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/login_state.h"
#include "platform/forms/forms.h"
#include "quotes/reportes_cotizacion.h"
#include "tests/report/report_test_support.h"
#include "tests/support/desk.h"
#include "tests/support/reportes_grabados.h"

namespace {

// Fixture with salespersons 5 and 6, signed in as 5. It seeds three customers and one prospect for
// each salesperson, and links salesperson 5's prospect to customer 123.
class ReportesCotizacion : public zen::testing::Desk {
 protected:
  // Set in the constructor, so the server date is in place before Desk::SetUp runs. The driver's
  // clock is set to 10:00 on the same day.
  ReportesCotizacion() { fechaServidor_ = *vb::Date::fromParts(2024, 3, 15); }
  void SetUp() override {
    Desk::SetUp();
    driver_.setNow(*vb::Date::fromParts(2024, 3, 15, 10, 0));
    agente({.nume = 5, .nombre = "LAURA MENDEZ ORTIZ", .usuario = "VENTAS1", .promotor = "P005"});
    agente({.nume = 6, .nombre = "PEDRO SOLIS RUIZ", .usuario = "VENTAS2", .promotor = "P006"});
    Publico::vg_Agente = 5;
    cliente({.clave = "123", .razon = "GARCIA LOPEZ ANA", .rfc = "GALA-800101-AA1"});
    cliente({.clave = "124", .razon = "GARZA SOTO LUIS", .rfc = "GASL-800101-AA1"});
    cliente({.clave = "200", .razon = "MARTINEZ GARCIA EVA", .rfc = "MAGE-800101-AA1"});
    // propio_ belongs to the signed-in salesperson 5 and ajeno_ to salesperson 6; the look-ups
    // must tell them apart.
    propio_ = prospecto("GARDUÑO", "ROSA", 5);
    ajeno_ = prospecto("GARCES", "HUGO", 6);
    sql("INSERT INTO v_prospec_cliente (folioprosp, ccliente) VALUES ($1, '123')", {propio_});
  }

  // Stores n_nombre as "paterno nombre" (e.g. "GARDUÑO ROSA"), the name the prospect look-ups
  // show, and returns the generated folio.
  std::int32_t prospecto(const std::string& paterno, const std::string& nombre, std::int16_t agente) {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "INSERT INTO v_prospecto (apellido_paterno, nombre_pila, n_nombre, c_promotor) VALUES ($1, $2, $3, $4)"
        " RETURNING folio",
        {paterno, nombre, paterno + " " + nombre, agente});
    return rs.value(0).toLong();
  }
  // A quotation of `agente` for prospect `prospecto` dated `fecha` (yyyy-mm-dd); its number.
  std::int32_t cotizacion(std::int32_t agente, std::int32_t prospecto, const std::string& nombre,
                          const std::string& fecha) {
    // The counter is static, so folios 9101, 9102 and so on never repeat across the tests run in
    // one process.
    static std::int32_t siguiente = 9100;
    const std::int32_t folio =
        Desk::cotizacion({.folio = ++siguiente, .idagente = agente, .idprospecto = prospecto, .nombre = nombre});
    // The validity date is set to fifteen days after the quotation date.
    sql("UPDATE v_cotiza_e SET fecha = $1::date, vigencia = $1::date + 15 WHERE folio = $2", {fecha, folio});
    return folio;
  }
  // Each parameter comes back as "name;value;true".
  static std::vector<std::string> parametros(const report::ReportControl& rep, int n) {
    std::vector<std::string> r;
    for (int i = 0; i < n; ++i) r.push_back(rep.ParameterFields(i));
    return r;
  }
  template <class W>
  W& abre() {
    auto& w = forms::get<W>();
    w.Show();
    return w;
  }

  std::int32_t propio_ = 0;
  std::int32_t ajeno_ = 0;
};

TEST_F(ReportesCotizacion, TheCustomerOrProspectKeyAndItsNameLookUps) {
  auto& w = abre<frm_cot_cliente>();
  EXPECT_EQ(w.Caption(), "Cotizaciones por Cliente o Prospecto");
  EXPECT_TRUE(w.opt_cotiza[1].Value()) << "\"Cliente\" at opening";

  // A beginning of a name, opened: the customers whose name begins so, by name.
  driver_.type(w.cmb_cliente, "gar");
  driver_.openList(w.cmb_cliente);
  ASSERT_EQ(w.cmb_cliente.ListCount(), 2);
  EXPECT_EQ(w.cmb_cliente.List(0), "123 - GARCIA LOPEZ ANA");
  EXPECT_EQ(w.cmb_cliente.List(1), "124 - GARZA SOTO LUIS");
  // Choosing an entry puts its key into txt_catalogos and only the name into the combo, and the
  // focus stays on the combo.
  driver_.choose(w.cmb_cliente, 0);
  EXPECT_EQ(w.txt_catalogos.Text(), "123");
  EXPECT_EQ(w.cmb_cliente.Text(), "GARCIA LOPEZ ANA") << "the name found by key 123";
  EXPECT_EQ(w.ActiveControl(), &w.cmb_cliente);

  // Nothing matching keeps the list; a hostile text finds nothing and breaks nothing.
  for (const char* texto : {"ZZZ", "x'--", "%'; drop table a_client; --"}) {
    SCOPED_TRACE(texto);
    driver_.retype(w.cmb_cliente, "gar");
    driver_.openList(w.cmb_cliente);
    driver_.retype(w.cmb_cliente, texto);
    driver_.openList(w.cmb_cliente);
    EXPECT_EQ(w.cmb_cliente.ListCount(), 2);
  }
  EXPECT_EQ(valor("SELECT count(*) FROM a_client"), "3");

  // An unknown customer key is refused and emptied.
  driver_.expectBox("Clave No Existe en el Catálogo...", forms::vbCritical);
  driver_.type(w.txt_catalogos, "999\t");
  EXPECT_EQ(w.txt_catalogos.Text(), "");

  // Switching to "Prospecto" after a find empties key and name; there letters are dropped.
  driver_.type(w.txt_catalogos, "200\t");
  EXPECT_EQ(w.cmb_cliente.Text(), "MARTINEZ GARCIA EVA");
  driver_.click(w.opt_cotiza[0]);
  EXPECT_EQ(w.txt_catalogos.Text(), "");
  EXPECT_EQ(w.cmb_cliente.Text(), "");
  // In prospect mode non-digits are dropped. For example, with propio_ = 457 the typed "a1b57"
  // keeps "157".
  driver_.type(w.txt_catalogos, "a1b" + std::to_string(propio_).substr(1));
  EXPECT_EQ(w.txt_catalogos.Text(), "1" + std::to_string(propio_).substr(1));

  // Only his own prospects, by name and by key.
  driver_.retype(w.txt_catalogos, std::to_string(propio_) + "\t");
  EXPECT_EQ(w.cmb_cliente.Text(), "GARDUÑO ROSA");
  // Another salesperson's prospect gets a different message from an unknown customer key.
  driver_.expectBox("Clave No Existe en el Catálogo o No pertenece al Promotor...", forms::vbCritical);
  driver_.retype(w.txt_catalogos, std::to_string(ajeno_) + "\t");
  EXPECT_EQ(w.txt_catalogos.Text(), "");
  driver_.retype(w.cmb_cliente, "gar");
  driver_.openList(w.cmb_cliente);
  // The name search in prospect mode lists only salesperson 5's prospects; GARCES, salesperson
  // 6's, is left out.
  ASSERT_EQ(w.cmb_cliente.ListCount(), 1);
  EXPECT_EQ(w.cmb_cliente.List(0), std::to_string(propio_) + " - GARDUÑO ROSA");
  driver_.pressEscape(w);
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(ReportesCotizacion, WhatEachWindowHandsItsTemplate) {
  zen::testing::ReportesGrabados reportes;
  auto& vistas = reportes.salida();

  // By customer or prospect, printed with Enter.
  struct Caso {
    bool prospecto;
    std::string clave;
    std::vector<std::string> esperados;
  };
  // With no key, CLIENTE goes empty and PROSPECTO goes as 0. In prospect mode CLIENTE carries "C"
  // and PROSPECTO the key.
  const Caso casos[] = {
      {false, "", {"CLIENTE;;true", "TIPO;C;true", "PROSPECTO;0;true"}},
      {false, "123", {"CLIENTE;123;true", "TIPO;C;true", "PROSPECTO;0;true"}},
      {true, std::to_string(propio_), {"CLIENTE;C;true", "TIPO;P;true", "PROSPECTO;" + std::to_string(propio_) + ";true"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    // Each case shows the window again and starts from its opening state.
    auto& w = abre<frm_cot_cliente>();
    if (c.prospecto) driver_.click(w.opt_cotiza[0]);
    if (!c.clave.empty()) driver_.type(w.txt_catalogos, c.clave);
    driver_.pressEnter(w);
    EXPECT_EQ(w.rep.ReportFileName(), ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Reporte de Cotizaciones X Cliente.rpt");
    EXPECT_EQ(parametros(w.rep, 3), c.esperados);
    driver_.click(w.cmd_catalogo[1]);
  }

  // By date range: both dates today and the signed-in salesperson at opening; a first date after
  // the last goes as it is.
  auto& f = abre<frm_cot_fecha>();
  // At opening both dates are the driver's date, and the salesperson fields show the signed-in
  // number 5 and his name.
  EXPECT_EQ(f.Fecha[0].Value().toDate(), *vb::Date::fromParts(2024, 3, 15));
  EXPECT_EQ(f.Fecha[1].Value().toDate(), *vb::Date::fromParts(2024, 3, 15));
  EXPECT_EQ(f.txt_numeros[0].Value().toLong(), 5);
  EXPECT_EQ(f.lbl_ligas[0].Caption(), "LAURA MENDEZ ORTIZ");
  driver_.pickDate(f.Fecha[0], *vb::Date::fromParts(2024, 2, 1));
  driver_.pickDate(f.Fecha[1], *vb::Date::fromParts(2024, 2, 29));
  driver_.pressEnter(f);
  // Dates are handed as Date(yyyy,mm,dd).
  EXPECT_EQ(parametros(f.rep, 3), (std::vector<std::string>{"Fecha Inicial;Date(2024,02,01);true",
                                                             "Fecha Final;Date(2024,02,29);true", "Vendedor;5;true"}));
  // A first date of March 1 after a last date of February 29 is not refused; cmd_catalogo[0] hands
  // it as it is.
  driver_.pickDate(f.Fecha[0], *vb::Date::fromParts(2024, 3, 1));
  driver_.click(f.cmd_catalogo[0]);
  EXPECT_EQ(f.rep.ParameterFields(0), "Fecha Inicial;Date(2024,03,01);true");
  driver_.pressEscape(f);
  EXPECT_FALSE(f.isLoaded());

  // One quotation: after the printer dialog, its number and the customer shown beside it.
  const std::int32_t mia = cotizacion(5, propio_, "ROSA GARDUÑO", "2024-03-01");
  auto& q = abre<frm_imp_cotiza>();
  // The Tab looks up the number and shows the name stored on the quotation.
  driver_.type(q.txt_numeros[1], std::to_string(mia) + "\t");
  EXPECT_EQ(q.lbl_ligas[1].Caption(), "ROSA GARDUÑO");
  // Enter goes through exactly one printer dialog, counted by the recorder.
  const int dialogos = vistas.dialogs;
  driver_.pressEnter(q);
  EXPECT_EQ(vistas.dialogs, dialogos + 1);
  // AGENTE carries the name shown beside the quotation, which is the customer's name.
  EXPECT_EQ(parametros(q.rep, 2),
            (std::vector<std::string>{"Cotizacion;" + std::to_string(mia) + ";true", "AGENTE;ROSA GARDUÑO;true"}));
  driver_.pressEscape(q);
  EXPECT_FALSE(q.isLoaded());
}

TEST_F(ReportesCotizacion, OnlyHisOwnQuotationIsLookedUp) {
  const std::int32_t ajena = cotizacion(6, ajeno_, "HUGO GARCES", "2024-03-01");
  auto& q = abre<frm_imp_cotiza>();
  EXPECT_EQ(q.Caption(), "Impresión de Cotizaciones");
  EXPECT_EQ(q.txt_numeros[0].Value().toLong(), 5);
  EXPECT_EQ(q.lbl_ligas[0].Caption(), "LAURA MENDEZ ORTIZ");
  driver_.expectBox("No existe la cotización o no eres el propietario.", forms::vbInformation);
  driver_.type(q.txt_numeros[1], std::to_string(ajena) + "\t");
  // The number is reset to 0 and the focus is kept there for another try.
  EXPECT_EQ(q.txt_numeros[1].Value().toLong(), 0);
  EXPECT_EQ(q.ActiveControl(), &q.txt_numeros[1]);
  EXPECT_EQ(q.lbl_ligas[1].Caption(), "");
  driver_.click(q.cmd_catalogo[1]);
}

TEST_F(ReportesCotizacion, EachTemplateShowsTheQuotationsItsParametersSelect) {
  const std::int32_t febrero = cotizacion(5, propio_, "ROSA GARDUÑO", "2024-02-10");
  const std::int32_t marzo = cotizacion(5, propio_, "ROSA GARDUÑO", "2024-03-02");
  const std::int32_t ajena = cotizacion(6, ajeno_, "HUGO GARCES", "2024-02-12");
  zen::testing::ReportesGrabados reportes;
  auto& vistas = reportes.salida();
  // Previews with cmd_catalogo[0] and returns the text of the newest preview's page, or "" when
  // there is none so the checks that follow can still report. It then clicks cmd_catalogo[1].
  const auto muestra = [&](auto& w) {
    driver_.click(w.cmd_catalogo[0]);
    EXPECT_FALSE(vistas.previews.empty());
    const std::string texto = vistas.previews.empty() ? "" : vistas.previews.back()->page().text();
    driver_.click(w.cmd_catalogo[1]);
    return texto;
  };
  // A listed quotation's line begins with its number.
  const auto lista = [](const std::string& texto, std::int32_t folio) {
    // The leading "\n" anchors the match to the start of a line, so a number inside another line
    // is not taken for a listed quotation.
    return texto.find("\n" + std::to_string(folio) + " ") != std::string::npos;
  };

  auto& c = abre<frm_cot_cliente>();
  // Customer 123 lists both of prospect propio_'s quotations through the link made in SetUp, and
  // none of ajeno_'s.
  driver_.type(c.txt_catalogos, "123\t");  // the customer his prospect became
  std::string texto = muestra(c);
  EXPECT_TRUE(lista(texto, febrero) && lista(texto, marzo)) << texto;
  EXPECT_FALSE(lista(texto, ajena)) << texto;

  auto& f = abre<frm_cot_fecha>();
  // The February range excludes marzo (March 2) by date and ajena (February 12) by salesperson.
  driver_.pickDate(f.Fecha[0], *vb::Date::fromParts(2024, 2, 1));
  driver_.pickDate(f.Fecha[1], *vb::Date::fromParts(2024, 2, 29));
  texto = muestra(f);
  EXPECT_TRUE(lista(texto, febrero)) << texto;
  EXPECT_FALSE(lista(texto, marzo) || lista(texto, ajena)) << texto;

  auto& q = abre<frm_imp_cotiza>();
  driver_.type(q.txt_numeros[1], std::to_string(marzo) + "\t");
  texto = muestra(q);
  EXPECT_NE(texto.find("Cotización: " + std::to_string(marzo)), std::string::npos) << texto;
  EXPECT_NE(texto.find("ROSA GARDUÑO"), std::string::npos) << texto;
}

// On tables of a dealership's size the name search and the quotation look-up read through their
// indexes, not the whole table.
TEST_F(ReportesCotizacion, TheLookUpsUseTheirIndexes) {
  // Twenty thousand rows in each table, with 300 salesperson values and 1500 dates. ANALYZE gives
  // the planner statistics, so the chosen plans reflect a table of that size.
  exec("INSERT INTO a_client (clave, razon) SELECT 'C' || g, md5(g::text) FROM generate_series(1, 20000) g;"
       "INSERT INTO v_cotiza_e (idagente, fecha) SELECT g % 300, DATE '2020-01-01' + g % 1500"
       " FROM generate_series(1, 20000) g;"
       "ANALYZE a_client; ANALYZE v_cotiza_e");
  // Runs EXPLAIN with the same parameters and joins the plan lines with newlines.
  const auto plan = [&](const std::string& consulta, const db::Params& valores) {
    std::string texto;
    db::Resultset rs = Publico::vg_Conexion->openResultset("EXPLAIN " + consulta, valores);
    for (; !rs.eof(); rs.moveNext()) texto += rs.text(0) + "\n";
    return texto;
  };
  const std::string nombres = plan(
      "SELECT clave, razon FROM a_client WHERE lower(razon::text) LIKE lower($1) ORDER BY razon", {std::string("GAR%")});
  // The lowercase prefix LIKE must be planned through the index a_client_razon_prefijo.
  EXPECT_NE(nombres.find("a_client_razon_prefijo"), std::string::npos) << nombres;
  const std::string cotizacion =
      plan("SELECT cliente FROM v_cotiza_e WHERE numcot = $1 AND vendedor = $2", {std::int32_t{7}, std::int32_t{5}});
  // The look-up by number and salesperson must not scan the whole table.
  EXPECT_EQ(cotizacion.find("Seq Scan"), std::string::npos) << cotizacion;
  const std::string fechas = plan(
      "SELECT numcot FROM v_cotiza_e WHERE vendedor = $1 AND fecha BETWEEN $2::date AND $3::date",
      {std::int32_t{5}, std::string("2024-02-01"), std::string("2024-02-29")});
  // The range by salesperson and date must be planned through the index v_cotiza_e_vendedor_fecha.
  EXPECT_NE(fechas.find("v_cotiza_e_vendedor_fecha"), std::string::npos) << fechas;
}

}  // namespace
