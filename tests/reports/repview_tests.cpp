// The report browser, used as a person uses it.
#include "core/frm_repview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/windows.h"
#include "tests/reports/reports_fixture.h"

namespace {

namespace fs = std::filesystem;
using reportstest::plantilla;

// Seeds the same reports root for every test. The extension appears as rpt, RPT and rPt;
// notas.txt, the Viejos sub-folder and Resumen.rpt one level up are there so the listing test can
// show they are left out.
class ReportBrowser : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    raiz.write("Zentrolia/ESP/Ventas del Mes.rpt", plantilla("Ventas del Mes"));
    raiz.write("Zentrolia/ESP/CARTERA.RPT", plantilla("Cartera"));
    raiz.write("Zentrolia/ESP/Saldos.rPt", plantilla("Saldos"));
    // Its query reads a table that does not exist, so running this template fails.
    raiz.write("Zentrolia/ESP/Falla.rpt", plantilla("Falla", "SELECT estado FROM no_existe"));
    raiz.write("Zentrolia/ESP/notas.txt", "no es un reporte");
    raiz.write("Zentrolia/ESP/Viejos/Anterior.rpt", plantilla("Anterior"));
    raiz.write("Zentrolia/Resumen.rpt", plantilla("Resumen"));
    raiz.write("crm/Prospectos.rpt", plantilla("Prospectos"));
  }

  // Opens the browser on entry `indice` as the menu does (shown here without a modal loop).
  frm_RepView& abre(std::uint8_t indice) {
    // The index picks the browser's folder and is set on the instance before it is shown: 8 is
    // Zentrolia\ESP, 9 is crm, and 0 is a folder that does not exist.
    forms::instance<frm_RepView>().indice = indice;
    auto& w = forms::get<frm_RepView>();
    w.Show();
    return w;
  }
  static std::vector<std::string> lista(const frm_RepView& w) {
    std::vector<std::string> nombres;
    // Names as the list shows them, without extension, in the list's own order.
    for (int r = 0; r < w.TDBList1.rowCount(); ++r) nombres.push_back(w.TDBList1.itemText(r));
    return nombres;
  }
  // Double-clicks the row named `nombre`.
  bool corre(frm_RepView& w, const std::string& nombre) {
    const auto nombres = lista(w);
    auto it = std::find(nombres.begin(), nombres.end(), nombre);
    if (it == nombres.end()) {
      ADD_FAILURE() << "no row " << nombre;
      return false;
    }
    // Selects the row by its position in the list, then runs it; a missing name fails the test
    // instead of clicking a wrong row.
    return driver_.choose(w.TDBList1, static_cast<int>(it - nombres.begin())) && driver_.dblClick(w.TDBList1);
  }
};

TEST_F(ReportBrowser, ListsTheRptFilesOfTheCallersFolderByName) {
  auto& w = abre(8);
  EXPECT_EQ(w.cmb_empresa.Text(), "ZENTROLIA");
  EXPECT_FALSE(w.cmb_empresa.Enabled()) << "the caller fixes the folder";
  EXPECT_EQ(w.SSPanel1.Caption(), "Visor de Reportes VELQUOR");
  EXPECT_EQ(w.Top(), 200);
  EXPECT_EQ(w.carpeta(), "Zentrolia\\ESP");
  // Sorted names with the extension dropped; Resumen is one folder up and Anterior is in Viejos,
  // so neither appears.
  EXPECT_EQ(lista(w), (std::vector<std::string>{"CARTERA", "Falla", "Saldos", "Ventas del Mes"}))
      << "any case of the extension, no other files, no sub-folders";
  w.Unload();

  auto& crm = abre(9);
  EXPECT_EQ(crm.cmb_empresa.Text(), "CRM");
  EXPECT_EQ(lista(crm), (std::vector<std::string>{"Prospectos"})) << "the folder found without regard to case";
  crm.Unload();

  // A missing folder gives an empty list and raises no message box.
  auto& vacia = abre(0);  // AUTOPARTES: no such folder
  EXPECT_EQ(vacia.cmb_empresa.Text(), "AUTOPARTES");
  EXPECT_TRUE(lista(vacia).empty());
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(ReportBrowser, RunsTheReportWithTheCompanyFormulaAndRecordsEachUse) {
  auto& w = abre(8);
  ASSERT_TRUE(corre(w, "Ventas del Mes"));
  ASSERT_EQ(vistas->previews.size(), 1u);
  const report::Preview& vista = *vistas->previews[0];
  EXPECT_EQ(vista.title(), "Ventas del Mes");
  EXPECT_TRUE(vista.page().hasRun(reportstest::kEmpresa)) << vista.page().text();
  EXPECT_TRUE(vista.page().hasRun("Estado: listo")) << vista.page().text();
  // One row per report: user, folder with backslashes, report name, module D and a hit count of 1.
  EXPECT_EQ(bitacora(), (std::vector<std::string>{"VENTAS1|Zentrolia\\ESP|Ventas del Mes|D|1"}));

  // A second run of the same report raises its count to 2 instead of adding a row; CARTERA sorts
  // first in the log.
  ASSERT_TRUE(corre(w, "Ventas del Mes"));
  ASSERT_TRUE(corre(w, "CARTERA"));
  EXPECT_EQ(bitacora(), (std::vector<std::string>{"VENTAS1|Zentrolia\\ESP|CARTERA|D|1",
                                                  "VENTAS1|Zentrolia\\ESP|Ventas del Mes|D|2"}));
  EXPECT_TRUE(driver_.boxes().empty());
  // The pointer ends at 0, but its history must contain 11, set while the report ran.
  EXPECT_EQ(driver_.mousePointer(), 0);
  const auto& punteros = driver_.pointerHistory();
  EXPECT_NE(std::find(punteros.begin(), punteros.end(), 11), punteros.end()) << "the hourglass showed";
}

TEST_F(ReportBrowser, AReportThatFailsIsNotRecorded) {
  auto& w = abre(8);
  // Queues the OK answer for the error box the failing run raises.
  driver_.answer(forms::vbOK);
  ASSERT_TRUE(corre(w, "Falla"));
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: No se pudieron leer los datos del reporte", 0),
            0u)
      << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");

  // Removed after the list was filled. The expected prompt joins the path with backslashes and
  // writes the extension as .Rpt, not as the name on disk.
  fs::remove(raiz.path() / "Zentrolia/ESP/Saldos.rPt");  // gone since it was listed
  driver_.answer(forms::vbOK, "Ocurrió el siguiente Error: No se encontró el reporte " + raiz.path().string() +
                                  "\\Zentrolia\\ESP\\Saldos.Rpt");
  ASSERT_TRUE(corre(w, "Saldos"));

  // With the logging function dropped, the report still previews but its record fails. The preview
  // count stays at 1 because Falla and Saldos never previewed.
  database_.exec("DROP FUNCTION ins_reporteusuario(text, text, text, text)");
  driver_.answer(forms::vbOK);
  ASSERT_TRUE(corre(w, "CARTERA"));
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u);
  EXPECT_EQ(vistas->previews.size(), 1u) << "the report showed; only its record failed";

  // None of the three runs left a log row.
  EXPECT_TRUE(bitacora().empty());
  EXPECT_EQ(driver_.mousePointer(), 0);
}

TEST_F(ReportBrowser, TheCrmEntryRunsAndRecordsTheFolderItLists) {
  auto& w = abre(9);
  ASSERT_TRUE(corre(w, "Prospectos"));
  ASSERT_EQ(vistas->previews.size(), 1u);
  EXPECT_EQ(vistas->previews[0]->title(), "Prospectos");
  EXPECT_EQ(bitacora(), (std::vector<std::string>{"VENTAS1|CRM|Prospectos|D|1"}));
}

TEST_F(ReportBrowser, ANameWithTrailingBlanksIsTrimmedForTheFileAndTheLogButNotTheTitle) {
  // Both files exist, so the run finds a file whichever name it looks for. The test then checks
  // that the title keeps the blanks while the log drops them.
  raiz.write("Zentrolia/ESP/Cierre  .rpt", plantilla("Cierre"));
  raiz.write("Zentrolia/ESP/Cierre.rpt", plantilla("Cierre"));
  auto& w = abre(8);
  ASSERT_TRUE(corre(w, "Cierre  "));
  ASSERT_EQ(vistas->previews.size(), 1u);
  EXPECT_EQ(vistas->previews[0]->title(), "Cierre  ");
  EXPECT_EQ(bitacora(), (std::vector<std::string>{"VENTAS1|Zentrolia\\ESP|Cierre|D|1"}));
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(ReportBrowser, AnEmptyRowDoesNothingAndEscapeCloses) {
  fs::remove_all(raiz.path() / "crm");
  auto& w = abre(9);
  EXPECT_TRUE(lista(w).empty());
  EXPECT_TRUE(driver_.dblClick(w.TDBList1));
  EXPECT_TRUE(vistas->previews.empty());
  EXPECT_TRUE(bitacora().empty());

  // Set beforehand so the test can show that closing the browser leaves the flag as it was.
  Publico::vg_VentanaAbierta = true;  // held by another window
  EXPECT_TRUE(driver_.pressEscape(w));
  EXPECT_FALSE(w.isLoaded());
  EXPECT_TRUE(Publico::vg_VentanaAbierta) << "the browser does not touch the one-window flag";
}

TEST_F(ReportBrowser, OpenedModallyItsReportsPreviewOverIt) {
  // Uninstalls the recording output so the real preview window opens.
  report::installOutput(nullptr);  // the real preview window
  forms::instance<frm_RepView>().indice = 8;
  bool vista = false;
  // Handlers are registered before the modal Show. The inner one runs when the preview opens
  // modally over the browser, and it closes that preview with its button.
  driver_.onModal<frm_RepView>([&](frm_RepView& w) {
    driver_.onModal<report::frm_VistaPrevia>([&](report::frm_VistaPrevia& p) {
      vista = true;
      EXPECT_EQ(p.Caption(), "Ventas del Mes");
      EXPECT_TRUE(p.preview()->page().hasRun(reportstest::kEmpresa));
      EXPECT_TRUE(bitacora().empty()) << "recorded once the report has run";
      driver_.click(p.cmd_cerrar);
    });
    // Row 3 of CARTERA, Falla, Saldos, Ventas del Mes is Ventas del Mes.
    driver_.choose(w.TDBList1, 3);
    driver_.dblClick(w.TDBList1);
    EXPECT_EQ(bitacora(), (std::vector<std::string>{"VENTAS1|Zentrolia\\ESP|Ventas del Mes|D|1"}));
    driver_.pressEscape(w);
  });
  forms::get<frm_RepView>().Show(forms::vbModal);
  EXPECT_TRUE(vista);
  EXPECT_TRUE(driver_.boxes().empty());
}

}  // namespace
