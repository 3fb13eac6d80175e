// The templates of the reports root and the demo report menus: every template loads, and on the
// demo database the report windows list and run what the demo installation offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/frm_menurep.h"
#include "core/frm_repview.h"
#include "platform/report/control.h"
#include "platform/report/template.h"
#include "tests/reports/reports_fixture.h"
#include "tests/shared/fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRaiz = fs::path(ZEN_SOURCE_DIR) / "reports";

TEST(ReportTemplates, EveryTemplateOfTheReportsRootLoads) {
  int plantillas = 0;
  for (const auto& e : fs::recursive_directory_iterator(kRaiz)) {
    std::string extension = e.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    if (!e.is_regular_file() || extension != ".rpt") continue;
    ++plantillas;
    EXPECT_NO_THROW(report::Template::load(e.path())) << e.path();
  }
  EXPECT_GE(plantillas, 7);
}

// The demo database: schema, procedures and the demo data, with the repository's reports root.
class DemoReports : public zen::testing::WindowDatabase {
 protected:
  void SetUp() override {
    WindowDatabase::SetUp();
    database_.loadDemo();
    ConfiVelquor::vg_RutaReportes = kRaiz.string();
    Publico::vg_Usuario = "ADMIN";
    Publico::vg_Empresa->Trae(1);
    core::setUpReports();
    auto grabadora = std::make_unique<reporttest::RecordingOutput>();
    vistas = grabadora.get();
    previo_ = report::installOutput(std::move(grabadora));
    setenv("TMPDIR", temporal.path().c_str(), 1);
  }
  void TearDown() override {
    unsetenv("TMPDIR");
    report::installOutput(std::move(previo_));
    report::setEnvironment({});
    WindowDatabase::TearDown();
  }

  // Runs every row of a list by double-clicking it.
  template <class L>
  void correTodos(L& lista) {
    for (int r = 0; r < lista.rowCount(); ++r) {
      SCOPED_TRACE(lista.itemText(r));
      ASSERT_TRUE(driver_.choose(lista, r));
      ASSERT_TRUE(driver_.dblClick(lista));
    }
  }
  // Checks that every preview shows the company's name on its first page.
  void vistasConEmpresa(std::size_t cuantas) {
    ASSERT_EQ(vistas->previews.size(), cuantas);
    for (const auto& v : vistas->previews) {
      SCOPED_TRACE(v->title());
      EXPECT_TRUE(v->document().pages.front().hasRun(Publico::vg_Empresa->RazonSoc));
    }
  }

  reporttest::TempFolder temporal;
  reporttest::RecordingOutput* vistas = nullptr;

 private:
  std::unique_ptr<report::Output> previo_;
};

TEST_F(DemoReports, TheBrowserRunsTheDemoTemplatesOfBothFolders) {
  forms::instance<frm_RepView>().indice = 8;
  auto& w = forms::get<frm_RepView>();
  w.Show();
  ASSERT_EQ(w.TDBList1.rowCount(), 3);
  correTodos(w.TDBList1);
  vistasConEmpresa(3);
  w.Unload();

  forms::instance<frm_RepView>().indice = 9;
  auto& crm = forms::get<frm_RepView>();
  crm.Show();
  ASSERT_EQ(crm.TDBList1.rowCount(), 1);
  EXPECT_EQ(crm.TDBList1.itemText(0), "Directorio de Usuarios");
  correTodos(crm.TDBList1);
  vistasConEmpresa(4);
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(DemoReports, TheAuditMenuRunsItsTemplatesAndExportsItsQueries) {
  Publico::vg_ModuloReportes = "D";
  Publico::vg_MenuReportes = "DR11";
  auto& w = forms::get<frm_menurep>();
  w.Show();
  ASSERT_EQ(w.TDBList1[0].rowCount(), 4);
  correTodos(w.TDBList1[0]);
  vistasConEmpresa(2);
  ASSERT_EQ(driver_.openedDocuments().size(), 2u);
  for (const auto& doc : driver_.openedDocuments()) {
    const auto libro = reportstest::leeLibro(doc.target);
    EXPECT_EQ(libro["A1"].valor, Publico::vg_Empresa->RazonSoc) << libro.salida;
    EXPECT_TRUE(libro.tiene("A6")) << doc.target;
  }
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(DemoReports, MyReportsListsTheDemoUsersRecentReports) {
  auto& w = forms::get<frm_MisReportes>();
  w.Show();
  ASSERT_EQ(w.TDBList1[0].rowCount(), 3);
  EXPECT_EQ(w.TDBList1[0].itemText(0), "Vigencia de Cuentas");
  correTodos(w.TDBList1[0]);
  vistasConEmpresa(2);
  EXPECT_EQ(driver_.openedDocuments().size(), 1u);
  EXPECT_TRUE(driver_.boxes().empty());
}

// The adhesion contract of a demo invoice is signed for the supplier by its branch's
// representative, as the delivery papers print it.
TEST_F(DemoReports, TheAdhesionContractOfADemoInvoiceNamesTheBranchsRepresentative) {
  report::ReportControl rep;
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\unidades\\Contrato de Adhesion.rpt")
      .Destination(report::ToWindow);
  rep.ParameterFields(0, "Factura;7001;true");
  rep.ParameterFields(1, "Localidad;1;true");
  ASSERT_NO_THROW(rep.Action(1));
  ASSERT_EQ(vistas->previews.size(), 1u);
  const auto& pagina = vistas->previews.back()->document().pages.front();
  EXPECT_TRUE(pagina.hasRun("MARIA JOSE HERNANDEZ RUIZ"));
  EXPECT_TRUE(pagina.hasRun("ROBERTO VELA CAMPOS")) << pagina.text();
  EXPECT_TRUE(pagina.hasRun("El Proveedor"));
}

// A template that shows the company reads its name itself: run as any window may run it, with no
// formula, every parameter given a value of its kind (the demo's plan, invoices and letters where
// a template prints them in its detail), it shows the company's name on its first page.
TEST_F(DemoReports, EveryTemplateThatShowsTheCompanyShowsItsNameWithoutTheFormula) {
  const std::map<std::string, std::vector<std::string>> propios = {
      {"Zentrolia1.rpt", {"FOLIO;1001;true"}},
      {"Carta Factura.rpt", {"Factura;7003;true", "Localidad;1;true"}},
      {"Impresion de Facturas Anteriores.rpt", {"Factura;7003;true", "Localidad;1;true"}},
      {"Impresion de Facturas Unidades Usadas.rpt", {"Factura;8650;true", "Localidad;1;true"}},
  };
  const std::regex parametro(R"re(<parameter name="([^"]+)"(?: type="([a-z]+)")?)re");
  int conEmpresa = 0;
  for (const auto& e : fs::recursive_directory_iterator(kRaiz)) {
    std::string extension = e.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    if (!e.is_regular_file() || extension != ".rpt") continue;
    std::ifstream entrada(e.path());
    std::stringstream leido;
    leido << entrada.rdbuf();
    const std::string texto = leido.str();
    if (texto.find("{@Empresa}") == std::string::npos && texto.find("daempres") == std::string::npos) continue;
    SCOPED_TRACE(e.path().string());
    ++conEmpresa;

    report::ReportControl rep;
    // As a window names it: below the reports root, with backslashes.
    std::string nombre = fs::relative(e.path(), kRaiz).string();
    std::replace(nombre.begin(), nombre.end(), '/', '\\');
    rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\" + nombre).Destination(report::ToWindow);
    int i = 0;
    const auto propio = propios.find(e.path().filename().string());
    if (propio != propios.end()) {
      for (const std::string& p : propio->second) rep.ParameterFields(i++, p);
    } else {
      for (std::sregex_iterator m(texto.begin(), texto.end(), parametro), fin; m != fin; ++m) {
        const std::string tipo = (*m)[2].matched ? (*m)[2].str() : "text";
        const std::string valor = tipo == "date" ? "01/01/2019" : tipo == "text" ? "" : tipo == "boolean" ? "N" : "0";
        rep.ParameterFields(i++, (*m)[1].str() + ";" + valor + ";true");
      }
    }
    const std::size_t antes = vistas->previews.size();
    ASSERT_NO_THROW(rep.Action(1));
    ASSERT_EQ(vistas->previews.size(), antes + 1);
    EXPECT_TRUE(vistas->previews.back()->document().pages.front().hasRun(Publico::vg_Empresa->RazonSoc));
  }
  EXPECT_GE(conEmpresa, 20);
}

}  // namespace
