// The report menu and the user's recent reports, used as a person uses them.
#include "core/frm_menurep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/reports/reports_fixture.h"

namespace {

namespace fs = std::filesystem;
using reportstest::plantilla;

// Reads column c of the first list's backing array as one string per row. A list with no array
// gives an empty vector. Both windows can use it because each has TDBList1.
template <class W>
std::vector<std::string> columna(const W& w, int c) {
  std::vector<std::string> valores;
  auto arreglo = w.TDBList1[0].Array();
  for (int r = 0; arreglo && r < w.TDBList1[0].rowCount(); ++r) valores.push_back((*arreglo)(r, c).toString());
  return valores;
}

// ---- The report menu.

class ReportMenu : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    raiz.write("Zentrolia/Ventas del Mes.rpt", plantilla("Ventas del Mes"));
    raiz.write("Zentrolia/Falla.rpt", plantilla("Falla", "SELECT estado FROM no_existe"));
    // Of the six rows, only three match module D, menu DR11 and status A, and their orden gives
    // Usuarios, Falla, Ventas del Mes. A NULL or blank query makes a template entry; any other
    // query makes an export entry.
    database_.exec(
        "INSERT INTO g_reportes (modulo, menu, status, orden, reporte, descripcion, query) VALUES"
        " ('D', 'DR11', 'A', 3, 'Ventas del Mes', 'Ventas por agente del mes', NULL),"
        " ('D', 'DR11', 'A', 1, 'Usuarios', 'Usuarios del sistema', 'SELECT usuario, nombre FROM g_paswor'),"
        " ('D', 'DR11', 'A', 2, 'Falla', 'Un reporte que no corre', '  '),"
        " ('D', 'DR11', 'B', 0, 'Baja', 'Dado de baja', NULL),"
        " ('D', 'DR12', 'A', 0, 'Otro Menu', 'De otro menú', NULL),"
        " ('V', 'DR11', 'A', 0, 'Otro Modulo', 'De otro módulo', NULL)");
    // These two globals choose which g_reportes rows the menu lists.
    Publico::vg_ModuloReportes = "D";
    Publico::vg_MenuReportes = "DR11";
  }
  frm_menurep& abre() {
    // forms::get returns the shared instance. Show loads it, which fills the list.
    auto& w = forms::get<frm_menurep>();
    w.Show();
    return w;
  }
};

TEST_F(ReportMenu, ListsTheActiveReportsOfTheMenuInOrderWithTheirDescription) {
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Emisor de Reportes");
  EXPECT_EQ(w.carpeta(), "zentrolia");
  EXPECT_EQ(columna(w, 0), (std::vector<std::string>{"Usuarios", "Falla", "Ventas del Mes"}));
  EXPECT_EQ(w.TDBList1[0].Row(), 0);
  EXPECT_EQ(w.txt_descripcion.Text(), "Usuarios del sistema");
  // Moving to row 2 updates the description to that row's entry.
  driver_.choose(w.TDBList1[0], 2);
  EXPECT_EQ(w.txt_descripcion.Text(), "Ventas por agente del mes");
}

TEST_F(ReportMenu, AMenuWithoutActiveReportsIsEmpty) {
  Publico::vg_MenuReportes = "DR99";
  auto& w = abre();
  EXPECT_TRUE(columna(w, 0).empty());
  EXPECT_EQ(w.txt_descripcion.Text(), "");
  // A double-click on an empty list is taken, but it runs no report and exports nothing.
  EXPECT_TRUE(driver_.dblClick(w.TDBList1[0]));
  EXPECT_TRUE(vistas->previews.empty());
  EXPECT_TRUE(driver_.openedDocuments().empty());
}

TEST_F(ReportMenu, FolderOfEachModuleLetter) {
  const std::pair<const char*, const char*> casos[] = {
      {"V", "unidades"}, {"R", "refacciones"}, {"S", "servicios"},      {"F", "financieros"},
      {"C", "caja"},     {"A", "cuentasxcobrar"}, {"P", "cuentasxpagar"}, {"B", "bancos"},
      {"O", "contabilidad"}, {"D", "zentrolia"}, {"X", ""}, {"d", ""},
  };
  // Only the listed upper-case letters have a folder. An unknown letter, or a lower-case one,
  // gives an empty name.
  for (const auto& [letra, carpeta] : casos) EXPECT_EQ(frm_menurep::CarpetaDe(letra), carpeta) << letra;
}

TEST_F(ReportMenu, ATemplateEntryRunsFromTheModulesFolderAndIsRecorded) {
  auto& w = abre();
  driver_.choose(w.TDBList1[0], 2);
  ASSERT_TRUE(driver_.dblClick(w.TDBList1[0]));
  ASSERT_EQ(vistas->previews.size(), 1u);
  EXPECT_EQ(vistas->previews[0]->title(), "Ventas del Mes");
  EXPECT_TRUE(vistas->previews[0]->page().hasRun(reportstest::kEmpresa));
  // Each log line reads usuario|ruta|reporte|modulo|hits. The first run of a report writes hits 1,
  // with the module's folder as ruta.
  EXPECT_EQ(bitacora(), (std::vector<std::string>{"VENTAS1|zentrolia|Ventas del Mes|D|1"}));
  EXPECT_TRUE(driver_.openedDocuments().empty());
}

TEST_F(ReportMenu, AQueryEntryIsExportedAndNotRecorded) {
  auto& w = abre();
  ASSERT_TRUE(driver_.dblClick(w.TDBList1[0]));  // "Usuarios", the current row
  EXPECT_TRUE(vistas->previews.empty());
  ASSERT_EQ(driver_.openedDocuments().size(), 1u);
  // A query entry is sent to the workbook export under the entry's name, which is why A2 holds the
  // report name.
  const auto libro = reportstest::leeLibro(driver_.openedDocuments()[0].target);
  EXPECT_EQ(libro.titulo, "Usuarios");
  EXPECT_EQ(libro["A2"].valor, "Usuarios");
  EXPECT_EQ(libro["A5"].valor, "USUARIO");
  EXPECT_EQ(libro["B5"].valor, "NOMBRE");
  EXPECT_EQ(libro["A6"].valor, "VENTAS1");
  EXPECT_EQ(libro["B6"].valor, "LAURA MENDEZ");
  EXPECT_TRUE(bitacora().empty());
}

TEST_F(ReportMenu, AFailingTemplateSaysWhyAndIsNotRecorded) {
  auto& w = abre();
  driver_.choose(w.TDBList1[0], 1);  // "Falla": a blank query is a template entry
  driver_.answer(forms::vbOK);
  ASSERT_TRUE(driver_.dblClick(w.TDBList1[0]));
  // A template that fails raises a critical box and writes no log row.
  EXPECT_EQ(driver_.lastBox().prompt.rfind("No se pudieron leer los datos del reporte", 0), 0u)
      << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");
  EXPECT_TRUE(bitacora().empty());
}

TEST_F(ReportMenu, AListThatCannotBeReadSaysSoAndStaysEmpty) {
  // Once the table is dropped, the menu cannot read its list. This error uses the information
  // icon, unlike a failed report.
  database_.exec("DROP TABLE g_reportes CASCADE");
  driver_.answer(forms::vbOK);
  auto& w = abre();
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
  EXPECT_TRUE(columna(w, 0).empty());
}

// ---- The user's recent reports.

class MyReports : public reportstest::ReportsTest {
 protected:
  // A log row used `dias` days before now.
  void uso(const std::string& usuario, const std::string& ruta, const std::string& reporte,
           const std::string& modulo, int hits, double dias) {
    // Because dias is a double, a fractional value such as 30.1 reaches the interval text;
    // std::to_string writes it with six decimals.
    database_.exec("INSERT INTO g_reportesusuario (usuario, ruta, reporte, modulo, hits, ultimouso) VALUES ('" +
                   usuario + "', '" + ruta + "', '" + reporte + "', '" + modulo + "', " + std::to_string(hits) +
                   ", localtimestamp - interval '" + std::to_string(dias) + " days')");
  }
  frm_MisReportes& abre() {
    auto& w = forms::get<frm_MisReportes>();
    w.Show();
    return w;
  }
};

TEST_F(MyReports, ListsTheUsersRecentReportsOfItsModulesMostUsedFirst) {
  usuario({.id = "OTRO", .modulos = "DV"});
  uso("VENTAS1", "zentrolia", "Poco Usado", "D", 2, 0);
  uso("VENTAS1", "zentrolia", "Muy Usado Antes", "D", 9, 3);
  uso("VENTAS1", "zentrolia", "Muy Usado Ayer", "D", 9, 1);
  uso("VENTAS1", "unidades", "Inventario", "V", 50, 0);
  uso("VENTAS1", "servicios", "Ordenes", "S", 80, 0);         // a module the user does not hold
  uso("VENTAS1", "zentrolia", "Hace 29 Dias", "D", 1, 29);
  uso("VENTAS1", "zentrolia", "Hace 30 Dias", "D", 100, 30.1);  // 30 calendar days or more: gone
  uso("OTRO", "zentrolia", "De Otro", "D", 100, 0);
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Mis Reportes (Top 25)");
  // Module D's rows come before the V row despite its 50 hits. Within D, more hits come first, and
  // a tie goes to the more recent use. Rows of module S, of another user, and from 30 days back or
  // more are left out.
  EXPECT_EQ(columna(w, 0), (std::vector<std::string>{"Muy Usado Ayer", "Muy Usado Antes", "Poco Usado",
                                                      "Hace 29 Dias", "Inventario"}));
  EXPECT_EQ(columna(w, 1)[4], "unidades");
  EXPECT_EQ(columna(w, 2)[4], "V");
  EXPECT_EQ(w.TDBList1[0].Row(), 0);
}

TEST_F(MyReports, TheThirtyDaysAreCalendarDaysOfTheServersDate) {
  // The last use of each row, as an expression of the server's date.
  const struct {
    const char* reporte;
    const char* ultimoUso;
    bool listado;
  } casos[] = {
      {"Hace 30 Dias Al Final", "current_date - 30 + time '23:59:59'", false},  // under 30 days of time
      {"Hace 29 Dias Al Inicio", "current_date - 29 + time '00:00:00'", true},  // nearly 30 days of time
      {"Hoy", "current_date + time '00:00:00'", true},
  };
  for (const auto& c : casos)
    database_.exec(std::string("INSERT INTO g_reportesusuario (usuario, ruta, reporte, modulo, hits, ultimouso)"
                               " VALUES ('VENTAS1', 'zentrolia', '") +
                   c.reporte + "', 'D', 1, " + c.ultimoUso + ")");
  auto& w = abre();
  const auto listados = columna(w, 0);
  for (const auto& c : casos)
    EXPECT_EQ(std::find(listados.begin(), listados.end(), c.reporte) != listados.end(), c.listado) << c.reporte;
}

TEST_F(MyReports, ShowsTwentyFiveOrAHundredWhenAllAreAsked) {
  // Report 100 + i has i hits, so "Reporte 129" with 29 hits comes first. 25 rows show, all 30
  // when the box is checked, and 25 again when it is cleared.
  for (int i = 0; i < 30; ++i) uso("VENTAS1", "zentrolia", "Reporte " + std::to_string(100 + i), "D", i, 0);
  auto& w = abre();
  EXPECT_EQ(columna(w, 0).size(), 25u);
  EXPECT_EQ(columna(w, 0).front(), "Reporte 129");
  EXPECT_EQ(w.chk_Todos[0].Caption(), "Mostrar Todos Mis Reportes Usados");
  driver_.check(w.chk_Todos[0]);
  EXPECT_EQ(columna(w, 0).size(), 30u);
  // The caption keeps "Top 25" even while all the reports are shown.
  EXPECT_EQ(w.Caption(), "Mis Reportes (Top 25)");
  driver_.check(w.chk_Todos[0], false);
  EXPECT_EQ(columna(w, 0).size(), 25u);
}

TEST_F(MyReports, RunsATemplateFromItsFolderAndExportsAQuery) {
  // The backslash ruta names a subfolder under the root. The template is written there so that
  // running it from that ruta finds it.
  raiz.write("Zentrolia/ESP/Ventas del Mes.rpt", plantilla("Ventas del Mes"));
  database_.exec("INSERT INTO g_reportes (modulo, menu, orden, reporte, query) VALUES"
                 " ('D', 'DR11', 1, 'Usuarios', 'SELECT usuario FROM g_paswor')");
  uso("VENTAS1", "Zentrolia\\ESP", "Ventas del Mes", "D", 5, 0);
  uso("VENTAS1", "zentrolia", "Usuarios", "D", 1, 0);
  auto& w = abre();
  // Column 3 holds the query of the matching g_reportes row, and is empty for the template entry.
  ASSERT_EQ(columna(w, 3), (std::vector<std::string>{"", "SELECT usuario FROM g_paswor"}));

  ASSERT_TRUE(driver_.dblClick(w.TDBList1[0]));
  ASSERT_EQ(vistas->previews.size(), 1u);
  EXPECT_EQ(vistas->previews[0]->title(), "Ventas del Mes");
  EXPECT_TRUE(vistas->previews[0]->page().hasRun(reportstest::kEmpresa));
  // Running the template raises its hits from 5 to 6. The export entry's row keeps its hits of 1.
  EXPECT_EQ(bitacora(), (std::vector<std::string>{"VENTAS1|zentrolia|Usuarios|D|1",
                                                  "VENTAS1|Zentrolia\\ESP|Ventas del Mes|D|6"}));

  driver_.choose(w.TDBList1[0], 1);
  ASSERT_TRUE(driver_.dblClick(w.TDBList1[0]));
  ASSERT_EQ(driver_.openedDocuments().size(), 1u);
  EXPECT_EQ(reportstest::leeLibro(driver_.openedDocuments()[0].target)["A6"].valor, "VENTAS1");
  EXPECT_EQ(bitacora()[0], "VENTAS1|zentrolia|Usuarios|D|1") << "an export is not recorded";
}

TEST_F(MyReports, ClosingEitherWindowClearsTheOneWindowFlag) {
  {
    auto& w = abre();
    Publico::vg_VentanaAbierta = true;  // even when another guarded window set it
    // Escape closes My Reports and the window's own close closes the menu. Both must clear the
    // flag that was set by hand.
    EXPECT_TRUE(driver_.pressEscape(w));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(Publico::vg_VentanaAbierta);
  }
  {
    auto& w = forms::get<frm_menurep>();
    w.Show();
    Publico::vg_VentanaAbierta = true;
    EXPECT_TRUE(driver_.close(w));
    EXPECT_FALSE(Publico::vg_VentanaAbierta);
  }
}

}  // namespace
