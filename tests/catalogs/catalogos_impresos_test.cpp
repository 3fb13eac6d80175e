// The catalogue reports as the catalogue user prints them in 2019: the models of a year, the
// colours of a model, and the available units of a model; what each window hands its template and
// what the template then shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/catalogos_impresos.h"
#include "catalogs/frm_cat_presen_vent.h"
#include "catalogs/frm_disponibles.h"
#include "core/frm_views.h"
#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/report/preview.h"
#include "tests/catalogs/fixture.h"
#include "tests/report/report_test_support.h"
#include "tests/support/reportes_grabados.h"

namespace {

using zen::testing::Catalogos;

// The fixture fixes the clock and seeds models of two years, colours of two models, two localities
// and three units. Each test opens a window through abre, drives its controls with the desktop
// driver, and reads back the window's state and the report it hands over. lineas flattens a list
// box, and parametros reads the first n report parameter strings. texto takes the page text of the
// last preview that a ReportesGrabados has recorded. Tests that print create a ReportesGrabados
// before the first click and read their pages from it.
class CatalogosImpresos : public Catalogos {
 protected:
  void SetUp() override {
    Catalogos::SetUp();
    // The clock is fixed so the windows open on the year whose models the seed holds under number
    // 19.
    driver_.setNow(*vb::Date::fromParts(2019, 6, 14, 10, 0));
    // Unit 11 of 19 ABC is in stock (estado R) at locality 2, unit 12 of the same model has estado
    // F, and unit 13 is of 19 XYZ, so exactly one unit of 19 ABC is available.
    exec("INSERT INTO v_modelo (numero, clave, descrip, marca) VALUES (19, 'ABC', 'SEDAN', 'KIA'),"
         " (19, 'XYZ', 'CAMIONETA', 'KIA'), (19, 'SDX', 'SEDAN DELUXE', 'KIA'), (20, 'NUE', 'SEDAN 2020', 'KIA');"
         "INSERT INTO v_colore (nummod, cvemod, tipo, clave, descrip, cve2) VALUES"
         " (19, 'ABC', 'I', 'NEG', 'NEGRO', 'WK'), (19, 'ABC', 'E', 'ROJ', 'ROJO', 'R4'),"
         " (19, 'ABC', 'E', 'BLA', 'BLANCO', 'UD'), (19, 'XYZ', 'E', 'VER', 'VERDE', 'V1');"
         "INSERT INTO v_locali (clave, descrip) VALUES (1, 'LEON'), (2, 'CELAYA');"
         "INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie, nummod, cvemod, presenta, descpres, desccext,"
         " desccint, estado, localida) VALUES"
         " ('N', 1, 11, 'SERIE0000000000011', 19, 'ABC', 'A', 'SEDAN BASE', 'ROJO', 'NEGRO', 'R', 2),"
         " ('N', 1, 12, 'SERIE0000000000012', 19, 'ABC', 'A', 'SEDAN BASE', 'BLANCO', 'NEGRO', 'F', 1),"
         " ('N', 1, 13, 'SERIE0000000000013', 19, 'XYZ', 'A', 'CAMIONETA BASE', 'VERDE', 'NEGRO', 'R', 1)");
  }
  template <class W>
  W& abre() {
    auto& w = forms::get<W>();
    w.Show();
    return w;
  }
  // Copies entries in index order, so comparisons see the list as it is displayed.
  static std::vector<std::string> lineas(const forms::ListBox& lista) {
    std::vector<std::string> r;
    for (int i = 0; i < lista.ListCount(); ++i) r.push_back(lista.List(i));
    return r;
  }
  // Each parameter reads as name;value;true, in the order the window set them.
  static std::vector<std::string> parametros(const report::ReportControl& rep, int n) {
    std::vector<std::string> r;
    for (int i = 0; i < n; ++i) r.push_back(rep.ParameterFields(i));
    return r;
  }
  // Gives an empty string when nothing was previewed, so a find on it yields npos and does not
  // crash.
  static std::string texto(const reporttest::RecordingOutput& salida) {
    return salida.previews.empty() ? "" : salida.previews.back()->page().text();
  }
};

TEST_F(CatalogosImpresos, ModelosListsTheYearsModelsAndPrintsThem) {
  zen::testing::ReportesGrabados reportes;
  auto& w = abre<Modelos>();
  EXPECT_EQ(w.Caption(), "Catálogo de Modelos");
  EXPECT_EQ(w.lbl_anio.Caption() + w.txt_numeros.Text(), "Año 2019");
  // Only number-19 models appear, sorted by key (ABC, SDX, XYZ), each as number-key - description;
  // NUE of number 20 is left out.
  EXPECT_EQ(lineas(w.models), (std::vector<std::string>{"19-ABC - SEDAN", "19-SDX - SEDAN DELUXE", "19-XYZ - CAMIONETA"}));
  EXPECT_FALSE(w.Command1.Enabled());
  EXPECT_FALSE(w.Command2.Enabled());

  driver_.click(w.Command3);
  EXPECT_EQ(w.Reporte.WindowTitle(), "Catálogo de Modelos");
  EXPECT_EQ(w.Reporte.ReportFileName(), ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\catmod.rpt");
  // The year goes as 19, matching v_modelo.numero, not as the year the window shows.
  EXPECT_EQ(parametros(w.Reporte, 1), (std::vector<std::string>{"Año;19;true"}));
  const std::string pagina = texto(reportes.salida());
  EXPECT_NE(pagina.find("SEDAN DELUXE"), std::string::npos) << pagina;
  EXPECT_NE(pagina.find("AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V."), std::string::npos) << pagina;
  // SEDAN 2020 is number 20, so its absence shows the report filters on the parameter.
  EXPECT_EQ(pagina.find("SEDAN 2020"), std::string::npos) << pagina;

  // Enter lists the typed year, first line chosen.
  driver_.retype(w.txt_numeros, "20\n");
  EXPECT_EQ(lineas(w.models), (std::vector<std::string>{"20-NUE - SEDAN 2020"}));
  EXPECT_EQ(w.models.ListIndex(), 0);
  // Year 5 has no models, and the list is emptied instead of keeping year 20's line.
  driver_.retype(w.txt_numeros, "5\n");
  EXPECT_TRUE(lineas(w.models).empty());

  driver_.pressEscape(w);
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(CatalogosImpresos, RellenarAppendsWithoutEmptyingTheList) {
  auto& w = abre<Modelos>();
  w.Rellenar();
  // Three lines already listed plus the same three appended make 6, so Rellenar adds without
  // clearing first.
  EXPECT_EQ(w.models.ListCount(), 6);
  w.Unload();
}

TEST_F(CatalogosImpresos, ColoresListsTheChosenModelsColoursByKindAndPrintsThem) {
  zen::testing::ReportesGrabados reportes;
  auto& w = abre<Colores>();
  EXPECT_EQ(w.Caption(), "Catálogo de Colores");
  EXPECT_TRUE(lineas(w.lst_colores).empty());
  driver_.choose(w.models, "19-ABC - SEDAN");
  EXPECT_EQ(w.Anio, "19");
  EXPECT_EQ(w.Modelo, "ABC");
  // ABC's colours appear exterior first (BLA, then ROJ by key) and interior NEG last, each as
  // key-tipo - description.
  EXPECT_EQ(lineas(w.lst_colores), (std::vector<std::string>{"BLA-E - BLANCO", "ROJ-E - ROJO", "NEG-I - NEGRO"}));

  driver_.click(w.Command3);
  EXPECT_EQ(w.Reporte.WindowTitle(), "Catálogo de Colores");
  EXPECT_EQ(w.Reporte.ReportFileName(), ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\catcol.rpt");
  // Both parameters come from the Modelo and Anio that the choice set, CMODELO first and NUMMOD
  // second.
  EXPECT_EQ(parametros(w.Reporte, 2), (std::vector<std::string>{"CMODELO;ABC;true", "NUMMOD;19;true"}));
  const std::string pagina = texto(reportes.salida());
  EXPECT_NE(pagina.find("EXTERIORES"), std::string::npos) << pagina;
  EXPECT_NE(pagina.find("AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V."), std::string::npos) << pagina;
  EXPECT_NE(pagina.find("NEGRO"), std::string::npos) << pagina;
  // VERDE is a colour of XYZ, so it must not reach ABC's report.
  EXPECT_EQ(pagina.find("VERDE"), std::string::npos) << pagina;

  // Enter lists the year again and shows the first model's colours.
  driver_.retype(w.txt_numeros, "19\n");
  // Retyping the year lists its models again and selects the first, ABC, whose 3 colours are
  // shown.
  EXPECT_EQ(w.models.ListIndex(), 0);
  EXPECT_EQ(lineas(w.lst_colores).size(), 3u);
  driver_.click(w.Command4);
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(CatalogosImpresos, ColoresPrintedBeforeAModelIsChosenPassesAnEmptyModelAndYearAndListsNothing) {
  zen::testing::ReportesGrabados reportes;
  Publico::vg_Parte = "ABC";  // what another window left in the shared text is not printed
  auto& w = abre<Colores>();
  driver_.click(w.Command3);
  // With no model chosen, both parameters go empty even though vg_Parte holds ABC, so the report
  // matches no colour row.
  EXPECT_EQ(parametros(w.Reporte, 2), (std::vector<std::string>{"CMODELO;;true", "NUMMOD;;true"}));
  ASSERT_EQ(reportes.salida().previews.size(), 1u);
  EXPECT_EQ(texto(reportes.salida()).find("ROJO"), std::string::npos);
  w.Unload();
}

// The equipment window, open beside the colour catalogue, takes another model from its own list:
// the catalogue still prints the model whose colours it shows.
TEST_F(CatalogosImpresos, ColoresPrintsTheModelItShowsWhateverTheEquipmentWindowTakes) {
  zen::testing::ReportesGrabados reportes;
  auto& colores = abre<Colores>();
  driver_.choose(colores.models, "19-ABC - SEDAN");
  ASSERT_EQ(lineas(colores.lst_colores).size(), 3u);

  auto& equipo = abre<frm_cat_presen_vent>();
  driver_.type(equipo.models, "cam");
  ASSERT_TRUE(driver_.openList(equipo.models));
  ASSERT_TRUE(driver_.choose(equipo.models, "19-XYZ - CAMIONETA"));
  // The equipment window writes XYZ into its own code box; the colour window's fields are not its
  // to change.
  ASSERT_EQ(equipo.txt_catalogos[0].Text(), "XYZ");

  driver_.click(colores.Command3);
  // Still ABC and 19: Colores prints from its own Modelo and Anio, not from what the other window
  // chose.
  EXPECT_EQ(parametros(colores.Reporte, 2), (std::vector<std::string>{"CMODELO;ABC;true", "NUMMOD;19;true"}));
  const std::string pagina = texto(reportes.salida());
  EXPECT_NE(pagina.find("ROJO"), std::string::npos) << pagina;
  EXPECT_EQ(pagina.find("VERDE"), std::string::npos) << pagina;
  // Only the equipment window asks before closing, so its answer is set up before its Unload.
  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
  equipo.Unload();
  colores.Unload();
}

TEST_F(CatalogosImpresos, DisponiblesPrintsTheModelsUnitsInStockFromTheYearAndCode) {
  zen::testing::ReportesGrabados reportes;
  auto& w = abre<frm_disponibles>();
  EXPECT_EQ(w.Caption(), "Unidades disponibles por modelo");
  driver_.type(w.txt_numeros[0], "-19");  // the minus key does nothing
  EXPECT_EQ(w.txt_numeros[0].Text(), "19");
  // Tab leaves the code field, which uppercases abc and fills the combo with that model's
  // description.
  driver_.type(w.txt_catalogos[0], "abc\t");
  EXPECT_EQ(w.txt_catalogos[0].Text(), "ABC");
  EXPECT_EQ(w.models.Text(), "SEDAN");

  driver_.pressEnter(w);
  EXPECT_EQ(w.rep.ReportFileName(),
            ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Reporte de Unidades Disponibles.rpt");
  EXPECT_EQ(w.rep.Destination(), 0);
  // The year goes first as NUMMOD and the code second as ALFMOD.
  EXPECT_EQ(parametros(w.rep, 2), (std::vector<std::string>{"NUMMOD;19;true", "ALFMOD;ABC;true"}));
  const std::string pagina = texto(reportes.salida());
  EXPECT_NE(pagina.find("SERIE0000000000011"), std::string::npos) << pagina;
  // The locality prints as its key and description, 2 - CELAYA, for unit 11.
  EXPECT_NE(pagina.find("2 - CELAYA"), std::string::npos) << pagina;
  EXPECT_EQ(pagina.find("SERIE0000000000012"), std::string::npos) << pagina;  // invoiced
  EXPECT_EQ(pagina.find("SERIE0000000000013"), std::string::npos) << pagina;  // another model

  // An empty code goes as it stands and lists no unit.
  driver_.clear(w.txt_catalogos[0]);
  driver_.click(w.cmd_catalogo[0]);
  EXPECT_EQ(parametros(w.rep, 2), (std::vector<std::string>{"NUMMOD;19;true", "ALFMOD;;true"}));
  // A second preview exists, so the print still ran with the empty code.
  ASSERT_EQ(reportes.salida().previews.size(), 2u);
  EXPECT_EQ(texto(reportes.salida()).find("SERIE"), std::string::npos);
  driver_.pressEscape(w);
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(CatalogosImpresos, DisponiblesFindsTheYearsModelsByTheStartOfTheirDescription) {
  auto& w = abre<frm_disponibles>();
  driver_.type(w.txt_numeros[0], "19");
  driver_.type(w.models, "sed");
  driver_.openList(w.models);
  // sed matches SEDAN and SEDAN DELUXE but not CAMIONETA, and only number-19 models are offered.
  ASSERT_EQ(w.models.ListCount(), 2);
  EXPECT_EQ(w.models.List(0), "19-ABC - SEDAN");
  EXPECT_EQ(w.models.List(1), "19-SDX - SEDAN DELUXE");
  driver_.choose(w.models, 1);
  // Choosing index 1 fills the code SDX and puts the description in the combo.
  EXPECT_EQ(w.txt_catalogos[0].Text(), "SDX");
  EXPECT_EQ(w.models.Text(), "SEDAN DELUXE");

  // A new year clears the list; a code not of that year is refused.
  driver_.retype(w.txt_numeros[0], "20");
  EXPECT_EQ(w.models.ListCount(), 0);
  // abc is a year-19 code, so under year 20 its look-up fails; the box is set before the Tab that
  // triggers it.
  driver_.expectBox("No encontré el registro", forms::vbInformation);
  driver_.retype(w.txt_catalogos[0], "abc\t");
  EXPECT_EQ(w.txt_catalogos[0].Text(), "");
  EXPECT_TRUE(w.txt_catalogos[0].hasFocus());

  // F2 (key code 113) on the year opens the reference list with all 4 seeded models of every year;
  // Escape closes it and the year stays 20.
  driver_.onModal<frm_views>([&](frm_views& v) {
    EXPECT_EQ(v.ListView1.ListItemsCount(), 4);
    driver_.pressEscape(v);
  });
  driver_.press(w.txt_numeros[0], 113);
  EXPECT_EQ(w.txt_numeros[0].Text(), "20");
  w.Unload();
}

TEST_F(CatalogosImpresos, TheAvailableUnitsOfAModelAreFoundThroughTheModelIndex) {
  // 20000 units spread over model numbers 18 to 25 and 300 codes, with statistics refreshed, give
  // the planner a reason to use an index.
  exec("INSERT INTO v_unidad (tipovta, numinv1, numinv2, nummod, cvemod, estado, localida)"
       " SELECT 'N', 2, n, (n % 8 + 18)::smallint, 'M' || (n % 300), CASE WHEN n % 3 = 0 THEN 'R' ELSE 'F' END, 1"
       " FROM generate_series(1, 20000) n; ANALYZE v_unidad");
  // The template's condition, as it reaches the server with its two values.
  db::Resultset plan = Publico::vg_Conexion->openResultset(
      "EXPLAIN SELECT u.numserie FROM v_unidad u WHERE u.nummod = (CASE WHEN $1::text ~ '^ *-?[0-9]{1,4} *$'"
      " THEN trim($1::text)::smallint END) AND u.cvemod = $2 AND u.estado = 'R'",
      {std::string("19"), std::string("M7")});
  std::string texto;
  for (; !plan.eof(); plan.moveNext()) texto += plan.value(0).toString() + "\n";
  // The plan text must name the v_unidad_modelo index, or the test fails and prints the plan.
  EXPECT_NE(texto.find("v_unidad_modelo"), std::string::npos) << texto;
}

}  // namespace
