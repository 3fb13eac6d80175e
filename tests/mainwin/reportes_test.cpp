// The main window's report items and its report preview, on the demo installation: the report
// browser, the report menu and the user's recent reports as the menu opens them, and the
// pending report previewed from the printer panel with the preview ribbon.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/frm_creportes.h"
#include "core/frm_menurep.h"
#include "core/frm_repview.h"
#include "core/g_empresas.h"
#include "core/reloj.h"
#include "core/report_setup.h"
#include "platform/report/environment.h"
#include "platform/report/output.h"
#include "platform/report/print_engine.h"
#include "platform/report/windows.h"
#include "tests/mainwin/fixture.h"
#include "tests/support/demo.h"

namespace {

namespace fs = std::filesystem;
using report::frm_VistaPrevia;

// The company name the tests expect to find as one text run on a report page.
constexpr const char* kEmpresaDemo = "AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V.";

// Fifteen numbered lines, five to a page: three pages to walk through.
constexpr const char* kFolios = R"(<report title="Folios">
  <page size="custom" width="100" height="70" margins="10"/>
  <formula name="Empresa">Sin empresa</formula>
  <query>SELECT n FROM generate_series(1, 15) AS n</query>
  <pageHeader height="8"><text w="80">{@Empresa}</text></pageHeader>
  <detail height="8"><text w="80">Folio {n}</text></detail></report>)";

// The demo installation signed in: its database, the shared connection, the company, and the
// program's reports root (a copy of the reports folder, with one more template) handed to the
// report engine as the program does at start-up. No window of another area is registered.
class MainWindowReports : public ::testing::Test {
 protected:
  void SetUp() override {
    zen::testing::AbreDemo(database_);
    Publico::vg_Empresa->Trae(1);

    std::random_device random;
    // Two random numbers in the folder name keep separate runs from sharing one reports root.
    raiz_ = fs::temp_directory_path() / ("zen-mainwin-rep-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(raiz_);
    // The copy holds the extra templates, Folios.rpt and the failing test's Roto.rpt, so they
    // never touch the source tree.
    fs::copy(fs::path(ZEN_SOURCE_DIR) / "reports", raiz_, fs::copy_options::recursive);
    std::ofstream(raiz_ / "Zentrolia" / "Folios.rpt") << kFolios;
    // The root is set before core::setUpReports, which hands it to the report engine.
    ConfiVelquor::vg_RutaReportes = raiz_.string();
    core::setUpReports();
  }
  // Undoes SetUp: closes the engine, clears its environment, forgets registered windows and the
  // login, then removes the root. The error_code overload keeps a failed removal from throwing
  // during teardown.
  void TearDown() override {
    report::PECloseEngine();
    report::setEnvironment({});
    VentanasMenu::Olvida();
    core::resetLoginState();
    std::error_code ec;
    fs::remove_all(raiz_, ec);
  }

  // Signs in as the user and shows the main window. The splash appears modally during Show, and
  // the script advances the clock 3000 ms so the splash closes itself before Show returns.
  frm_Zentrolia& abre(const std::string& usuario) {
    Publico::vg_Usuario = usuario;
    driver_.onModal<frmSplash>([this](frmSplash&) { driver_.advance(3000); });
    auto& w = forms::get<frm_Zentrolia>();
    w.Show();
    return w;
  }

  // The list's row texts in display order, so whole lists compare with one EXPECT_EQ.
  static std::vector<std::string> nombres(const forms::DataList& lista) {
    std::vector<std::string> r;
    for (int i = 0; i < lista.rowCount(); ++i) r.push_back(lista.itemText(i));
    return r;
  }
  // A null or missing value reads as "(null)", which no expected value equals.
  std::string scalar(const std::string& sql) const { return database_.scalar(sql).value_or("(null)"); }

  // The preview on screen, or null.
  static report::Preview* vista() {
    // The loaded check comes first, so a preview that has closed reads as null.
    auto& w = forms::instance<frm_VistaPrevia>();
    return w.isLoaded() ? w.preview().get() : nullptr;
  }

  zen::testing::TestDatabase database_;
  forms::testing::Driver driver_;
  fs::path raiz_;
};

// ---- Permissions.

struct Permisos {
  const char* usuario;
  // The expected enabled state of each report item for that user.
  bool DR09, DR11, MisReportes, I006;
};

// Makes gtest name a failing case by its user id instead of dumping the struct's bytes.
void PrintTo(const Permisos& p, std::ostream* os) { *os << p.usuario; }

class ReportItemPermissions : public MainWindowReports, public ::testing::WithParamInterface<Permisos> {};

TEST_P(ReportItemPermissions, FollowTheUsersGrantsWithNoOtherAreaRegistered) {
  const Permisos& p = GetParam();
  auto& w = abre(p.usuario);
  EXPECT_EQ(w.DR09.Enabled(), p.DR09);
  EXPECT_EQ(w.DR11.Enabled(), p.DR11);
  EXPECT_EQ(w.MisReportes.Enabled(), p.MisReportes) << "granted to every user";
  EXPECT_EQ(w.I006.Enabled(), p.I006);
  EXPECT_TRUE(w.mnu_crm_rep.Enabled()) << "no permission code: its design state, reached through I006";
  // Even ADMIN sees DM02 disabled, because this fixture registers no window of another area.
  EXPECT_FALSE(w.DM02.Enabled()) << "another area's window, not registered";
}

// VENTAS1 lacks DR11 and GTECRED lacks I006. The lambda names each case by user, for example
// DemoUsers/ReportItemPermissions.FollowTheUsersGrantsWithNoOtherAreaRegistered/GTECRED.
INSTANTIATE_TEST_SUITE_P(DemoUsers, ReportItemPermissions,
                         ::testing::Values(Permisos{"VENTAS1", true, false, true, true},
                                           Permisos{"GTEVTAS", true, true, true, true},
                                           Permisos{"GTECRED", true, true, true, false},
                                           Permisos{"ADMIN", true, true, true, true}),
                         [](const auto& p) { return std::string(p.param.usuario); });

// ---- The four items.

struct Carpeta {
  const char* item;
  int indice;
  const char* entrada;
  const char* carpeta;
  // The item's object name, the browser's expected indice, the company combo text, the folder
  // under the root, and the reports listed in order.
  std::vector<std::string> reportes;
};

void PrintTo(const Carpeta& c, std::ostream* os) { *os << c.item; }

class ReportBrowserItem : public MainWindowReports, public ::testing::WithParamInterface<Carpeta> {};

// Neither item is guarded nor asks for re-identification (no frm_Usuario script: the driver would
// fail the test if it were shown); closing the browser leaves the one-window flag alone.
TEST_P(ReportBrowserItem, OpensTheBrowserModallyOnItsFolderEvenWithAGuardedWindowOpen) {
  const Carpeta& c = GetParam();
  auto& w = abre("ADMIN");
  // Sets the one-window flag as a guarded window would. This shows the item opens the browser
  // anyway and leaves the flag set.
  Publico::vg_VentanaAbierta = true;
  // The indice is reset to 0, so the later check proves the item itself sets it.
  forms::instance<frm_RepView>().indice = 0;
  bool visto = false;
  driver_.onModal<frm_RepView>([&](frm_RepView& r) {
    visto = true;
    EXPECT_TRUE(r.isModal());
    EXPECT_EQ(r.indice, c.indice);
    EXPECT_EQ(r.cmb_empresa.Text(), c.entrada);
    EXPECT_EQ(r.carpeta(), c.carpeta);
    EXPECT_EQ(nombres(r.TDBList1), c.reportes);
    driver_.pressEscape(r);
  });
  // The item is looked up by object name because the parameter only names it. The modal script
  // runs inside this call, so visto is already set when it returns.
  ASSERT_TRUE(driver_.clickMenu(*static_cast<forms::Menu*>(w.findControl(c.item))));
  EXPECT_TRUE(visto);
  EXPECT_FALSE(forms::isLoaded<frm_RepView>());
  EXPECT_TRUE(Publico::vg_VentanaAbierta) << "the browser does not touch the flag";
  EXPECT_TRUE(driver_.boxes().empty());
}

// DR09 opens index 8 on Zentrolia\ESP with three reports. mnu_crm_rep opens index 9 on CRM with
// one report.
INSTANTIATE_TEST_SUITE_P(
    Items, ReportBrowserItem,
    ::testing::Values(Carpeta{"DR09", 8, "ZENTROLIA", "Zentrolia\\ESP",
                              {"Parametros del Sistema", "Uso de Reportes", "Usuarios del Sistema"}},
                      Carpeta{"mnu_crm_rep", 9, "CRM", "CRM", {"Directorio de Usuarios"}}),
    [](const auto& p) { return std::string(p.param.item); });

TEST_F(MainWindowReports, ATemplateRunFromReportesAdicionalesReadsTheDemoAndIsLogged) {
  auto& w = abre("VENTAS1");
  driver_.onModal<frm_VistaPrevia>([&](frm_VistaPrevia& v) {
    ASSERT_TRUE(v.preview());
    const std::string texto = v.preview()->page().text();
    EXPECT_EQ(v.preview()->title(), "Usuarios del Sistema");
    EXPECT_TRUE(v.preview()->page().hasRun(kEmpresaDemo)) << texto;
    EXPECT_NE(texto.find("LAURA MENDEZ ORTIZ"), std::string::npos) << "read through the shared connection: " << texto;
    driver_.click(v.cmd_cerrar);
  });
  // The third row, pinned by the assert to Usuarios del Sistema, is chosen and double-clicked to
  // run it. The preview script above handles the preview, then Escape closes the browser.
  driver_.onModal<frm_RepView>([&](frm_RepView& r) {
    ASSERT_EQ(nombres(r.TDBList1).at(2), "Usuarios del Sistema");
    driver_.choose(r.TDBList1, 2);
    driver_.dblClick(r.TDBList1);
    driver_.pressEscape(r);
  });
  ASSERT_TRUE(driver_.clickMenu(w.DR09));
  EXPECT_TRUE(driver_.boxes().empty());
  // The usage row is keyed by user, report name and folder, and reads 5 once this run is logged.
  EXPECT_EQ(scalar("SELECT hits FROM g_reportesusuario WHERE usuario = 'VENTAS1' AND reporte = 'Usuarios del Sistema'"
                   " AND ruta = 'Zentrolia\\ESP'"),
            "5");
}

TEST_F(MainWindowReports, ReportesAuditoriaOpensTheAuditMenuModelessWithItsCaption) {
  auto& w = abre("GTEVTAS");
  // Stale values are planted so the test shows that DR11 overwrites both the module letter and the
  // menu code.
  Publico::vg_ModuloReportes = "V";
  Publico::vg_MenuReportes = "DR99";
  Publico::vg_VentanaAbierta = true;
  ASSERT_TRUE(driver_.clickMenu(w.DR11));
  ASSERT_TRUE(forms::isLoaded<frm_menurep>());
  auto& menu = forms::instance<frm_menurep>();
  EXPECT_TRUE(menu.isShown());
  EXPECT_FALSE(menu.isModal());
  EXPECT_EQ(menu.Caption(), "Emisor de Reportes : Reportes Auditoría");
  EXPECT_EQ(Publico::vg_ModuloReportes, "D");
  EXPECT_EQ(Publico::vg_MenuReportes, "DR11");
  // Set before the window loaded: it lists module D's audit menu from the module's folder.
  EXPECT_EQ(menu.carpeta(), "zentrolia");
  // Only the first list, TDBList1[0], is checked, for its four audit reports in order.
  EXPECT_EQ(nombres(menu.TDBList1[0]), (std::vector<std::string>{"Vigencia de Cuentas", "Modulos y Versiones",
                                                                  "Usuarios en Excel", "Parametros en Excel"}));

  // Again while it is open: the same window, in front.
  ASSERT_TRUE(driver_.activate(w));
  // A second click while the menu is open brings the same instance to the front. Its caption is
  // not rebuilt or doubled.
  ASSERT_TRUE(driver_.clickMenu(w.DR11));
  EXPECT_EQ(driver_.activeWindow(), &menu);
  EXPECT_EQ(menu.Caption(), "Emisor de Reportes : Reportes Auditoría");

  // Closing it clears the one-window flag, even though another guarded window set it.
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
  ASSERT_TRUE(driver_.pressEscape(menu));
  EXPECT_FALSE(forms::isLoaded<frm_menurep>());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(MainWindowReports, F4OpensTheUsersRecentReportsModally) {
  auto& w = abre("VENTAS1");
  // Stale values again: F4 replaces only the module letter with D and leaves vg_MenuReportes as
  // DR11.
  Publico::vg_ModuloReportes = "V";
  Publico::vg_MenuReportes = "DR11";
  Publico::vg_VentanaAbierta = true;
  bool visto = false;
  driver_.onModal<frm_MisReportes>([&](frm_MisReportes& m) {
    visto = true;
    EXPECT_TRUE(m.isModal());
    EXPECT_EQ(Publico::vg_ModuloReportes, "D");
    EXPECT_EQ(nombres(m.TDBList1[0]), (std::vector<std::string>{"Usuarios del Sistema", "Usuarios en Excel"}))
        << "the demo salesperson's recent reports, most used first";
    driver_.pressEscape(m);
  });
  // F4 is pressed on the main window itself, not on a menu item.
  ASSERT_TRUE(driver_.press(w, forms::vbKeyF4));
  EXPECT_TRUE(visto);
  EXPECT_FALSE(forms::isLoaded<frm_MisReportes>());
  EXPECT_EQ(Publico::vg_MenuReportes, "DR11") << "only the module letter is set";
  EXPECT_FALSE(Publico::vg_VentanaAbierta) << "closing it clears the flag";
  EXPECT_TRUE(driver_.boxes().empty());
}

// ---- "Preliminar" and the preview ribbon.

class PendingReport : public MainWindowReports {
 protected:
  // The printer panel as a person would find it if the program offered it.
  frm_Zentrolia& abreConPanel(const char* reporte, std::int16_t dejaVisible = 0) {
    // The pending report and vg_VentanaVisible are set before the window opens. The panel is then
    // made visible by hand, since the program itself never shows it.
    Publico::vg_ReportePendiente = reporte;
    Publico::vg_VentanaVisible = dejaVisible;
    auto& w = abre("VENTAS1");
    w.ss_impresoras.Visible(true);
    return w;
  }
  // A step of the person while the preview is open: checks the page and zoom, presses a button.
  std::function<void()> paso(frm_Zentrolia& w, int pagina, int zoom, int boton) {
    // w is captured by reference and the numbers by value. An ASSERT failure leaves only this
    // lambda, and the preview loop goes on.
    return [this, &w, pagina, zoom, boton] {
      ASSERT_NE(vista(), nullptr);
      EXPECT_EQ(vista()->currentPage(), pagina);
      EXPECT_EQ(vista()->zoom(), zoom);
      EXPECT_TRUE(driver_.click(w.SSRibbon1[boton]));
    };
  }
};

TEST_F(PendingReport, PreliminarPreviewsItAndTheRibbonPagesZoomsAndCloses) {
  auto& w = abreConPanel("\\Zentrolia\\Folios.rpt");
  driver_.onWait([&] {
    EXPECT_FALSE(w.ss_ok[0].Value()) << "the button is released";
    EXPECT_FALSE(w.ss_impresoras.Visible());
    EXPECT_EQ(w.ss_impresoras.Caption(), "Impresoras");
    EXPECT_TRUE(w.ssimprime.Visible()) << "the ribbon shows while the preview runs";
    EXPECT_TRUE(w.isShown()) << "no calling window: nothing is hidden";
    EXPECT_TRUE(Publico::vg_VentanaAbierta);
    EXPECT_TRUE(forms::isLoaded<frm_creportes>());
    ASSERT_NE(vista(), nullptr);
    EXPECT_EQ(forms::instance<frm_VistaPrevia>().Caption(), "Reportes");
    // Fifteen folios at five to a page make three pages.
    EXPECT_EQ(vista()->pageCount(), 3);
    // The page carries the company name, not the template's "Sin empresa" text.
    EXPECT_TRUE(vista()->page().hasRun(kEmpresaDemo)) << vista()->page().text();
    EXPECT_TRUE(driver_.click(w.SSRibbon1[2]));  // Siguiente
  });
  // Traced by page and zoom: Siguiente goes 1 to 2, Final goes to 3, Previo to 2, Inicio to 1.
  // Zoom then goes 100 to 125 to 150, each press adding 25, and Salir ends the preview.
  driver_.onWait(paso(w, 2, 100, 3))   // Final
      .onWait(paso(w, 3, 100, 1))      // Previo
      .onWait(paso(w, 2, 100, 0))      // Inicio
      .onWait(paso(w, 1, 100, 4))      // Zoom
      .onWait(paso(w, 1, 125, 4))
      .onWait(paso(w, 1, 150, 5));     // Salir
  // The whole preview loop runs inside this click, and each queued onWait handles one wait in
  // order.
  ASSERT_TRUE(driver_.click(w.ss_ok[0]));  // "Preliminar"

  EXPECT_EQ(vista(), nullptr) << "the preview is closed";
  EXPECT_FALSE(forms::isLoaded<frm_creportes>()) << "Salir unloads the report host";
  EXPECT_FALSE(w.ssimprime.Visible());
  EXPECT_EQ(w.ssimprime.Tag(), "");
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  EXPECT_TRUE(w.isShown());
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(PendingReport, ClosedFromThePreviewItselfTheRibbonGoesAndTheFlagIsCleared) {
  // The preview's own close button ends its loop after one wait, without any ribbon button being
  // pressed.
  auto& w = abreConPanel("\\Zentrolia\\Folios.rpt", -1);
  driver_.onWait([&] {
    ASSERT_NE(vista(), nullptr);
    EXPECT_TRUE(driver_.click(forms::instance<frm_VistaPrevia>().cmd_cerrar));
  });
  ASSERT_TRUE(driver_.click(w.ss_ok[0]));
  EXPECT_EQ(driver_.waits(), 1);
  EXPECT_EQ(vista(), nullptr);
  // Unlike Salir, closing from the preview leaves frm_creportes loaded.
  EXPECT_TRUE(forms::isLoaded<frm_creportes>()) << "only the ribbon's Salir unloads the report host";
  EXPECT_FALSE(w.ssimprime.Visible());
  EXPECT_FALSE(Publico::vg_VentanaAbierta) << "no ribbon button was pressed";
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(PendingReport, ClosingTheMainWindowDuringThePreviewEndsTheProgram) {
  auto& w = abreConPanel("\\Zentrolia\\Folios.rpt");
  driver_.onWait([&] {
    ASSERT_NE(vista(), nullptr);
    driver_.close(w);
  });
  driver_.click(w.ss_ok[0]);
  EXPECT_TRUE(driver_.endCalled());
  EXPECT_EQ(driver_.waits(), 1) << "the preview's loop ends with the program";
  // After the end, the shared connection is either absent or closed.
  EXPECT_FALSE(Publico::vg_Conexion.exists() && Publico::vg_Conexion->isOpen());
  EXPECT_TRUE(driver_.boxes().empty()) << "the end is no error";
}

TEST_F(PendingReport, NothingPendingIsAMissingReportAndTheWindowGoesOn) {
  // Nothing in the program names a pending report: "Preliminar" finds no template.
  auto& w = abreConPanel("");
  // The flag is set first to show that the not-found path clears it.
  Publico::vg_VentanaAbierta = true;
  driver_.answer(forms::vbOK);
  ASSERT_TRUE(driver_.click(w.ss_ok[0]));
  // rfind from position 0 is a starts-with test, because the rest of the prompt varies.
  EXPECT_EQ(driver_.lastBox().prompt.rfind("No se encontró el reporte", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");
  // No wait at all means no preview loop was entered.
  EXPECT_EQ(driver_.waits(), 0);
  EXPECT_FALSE(w.ssimprime.Visible());
  EXPECT_FALSE(w.ss_impresoras.Visible());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  EXPECT_TRUE(w.isShown());
}

TEST_F(PendingReport, AFailingReportIsToldAndNothingIsLeftOpen) {
  // The query names a missing table, so the report fails at the database, not when the template is
  // read.
  std::ofstream(raiz_ / "Zentrolia" / "Roto.rpt")
      << R"(<report title="Roto"><query>SELECT estado FROM no_existe</query>
           <detail height="6"><text w="80">{estado}</text></detail></report>)";
  auto& w = abreConPanel("\\Zentrolia\\Roto.rpt");
  driver_.answer(forms::vbOK);
  ASSERT_TRUE(driver_.click(w.ss_ok[0]));
  // A starts-with test again: the error text after the prefix comes from the failure.
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Error en reportes ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.waits(), 0);
  EXPECT_EQ(vista(), nullptr);
  EXPECT_FALSE(w.ssimprime.Visible());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

}  // namespace
