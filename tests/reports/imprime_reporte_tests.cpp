// The report routine of the main window's preview, driven from a small window that carries the
// preview ribbon and the printer list the way the main window does.
#include "core/imprime_reporte.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/login_state.h"
#include "platform/report/print_engine.h"
#include "platform/report/windows.h"
#include "tests/reports/reports_fixture.h"

namespace {

using report::frm_VistaPrevia;

// The window the preview belongs to.
class frm_reportes_prueba : public forms::Form {
 public:
  // The caption "Reportes" is the one the preview window is expected to take.
  frm_reportes_prueba() : Form("frm_reportes_prueba") { Caption("Reportes"); }
};

// A window that asks for a preview.
class frm_llamador : public forms::Form {
 public:
  frm_llamador() : Form("frm_llamador") { Caption("Llamador"); }
};

// The preview ribbon and the printer list, as the main window carries them.
class frm_principal_prueba : public forms::Form, public Vizavaz_var::PanelReportes {
 public:
  // Holds the ribbon buttons and carries a pressed button's command word in its Tag. It stays
  // hidden until the routine shows it.
  forms::Panel ssimprime{this, "ssimprime"};
  forms::ControlArray<forms::Ribbon> SSRibbon1{this, "SSRibbon1"};
  forms::ComboBox cbo_impresoras{this, "cbo_impresoras", forms::vbComboDropdownList};

  // What the person does, one thing each time the routine lets events through.
  std::deque<std::function<void()>> persona;
  // Counts ProcesaEventos calls. A report that fails before the preview loop starts leaves it at
  // 0.
  int pasadas = 0;

  frm_principal_prueba() : Form("frm_principal_prueba") {
    ssimprime.Visible(false);
    const char* titulos[] = {"Inicio", "Previo", "Siguiente", "Final", "Zoom", "Salir"};
    // Six buttons with indices 0 to 5, matching ComandoRibbon's words: 0 Inicio, 1 Previo, 2
    // Siguiente, 3 Final, 4 Zoom, 5 Salir.
    for (int i = 0; i < 6; ++i) SSRibbon1.add(i, ssimprime, titulos[i]);
    // A click stores the button's word in the Tag, releases the button and clears
    // vg_VentanaAbierta. The routine then picks the word up through TomaComando.
    SSRibbon1.Click = [this](int index, int) {
      ssimprime.Tag(Vizavaz_var::ComandoRibbon(index));
      SSRibbon1[index].Value(false);
      Publico::vg_VentanaAbierta = false;
    };
    // Choosing an entry in the list passes the name it shows to EligeImpresora.
    cbo_impresoras.Click = [this] { Vizavaz_var::EligeImpresora(cbo_impresoras.Text()); };
  }

  forms::Form& VentanaReportes() override { return forms::get<frm_reportes_prueba>(); }
  forms::PrinterInfo Impresora() override { return Vizavaz_var::ImpresoraActual(); }
  void MuestraRibbon(bool visible) override { ssimprime.Visible(visible); }
  std::string TomaComando() override {
    // The Tag is read and then cleared, so each press is acted on once. An empty word means
    // nothing was pressed.
    std::string palabra = ssimprime.Tag();
    ssimprime.Tag("");
    return palabra;
  }
  void ProcesaEventos() override {
    ++pasadas;
    // Each call runs one queued step. Once the queue is empty, it waits past 100 passes, then
    // fails the test and unloads the preview so that a routine that never ends still returns.
    if (!persona.empty()) {
      auto accion = std::move(persona.front());
      persona.pop_front();
      accion();
    } else if (pasadas > 100) {
      ADD_FAILURE() << "the preview is still open with nothing left to do";
      forms::instance<frm_VistaPrevia>().Unload();
    }
  }
};

// Fifteen lines, five to a page, under the company's name.
const char* const kRenglones = R"(<report title="Renglones">
  <page size="custom" width="100" height="70" margins="10"/>
  <formula name="Empresa">Sin empresa</formula>
  <query>SELECT n FROM generate_series(1, 15) AS n</query>
  <pageHeader height="8"><text w="80">{@Empresa}</text></pageHeader>
  <detail height="8"><text w="80">Renglón {n}</text></detail></report>)";

// The good template has fifteen lines at five a page, so three pages. The other two are one whose
// query names a missing table and one with no valid body.
class ReportRoutine : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    report::installOutput(nullptr);  // the real preview window
    // The files go under the root's Zentrolia folder and are found from backslash paths such as
    // "\\Zentrolia\\Renglones.rpt".
    raiz.write("Zentrolia/Renglones.rpt", kRenglones);
    raiz.write("Zentrolia/Falla.rpt", reportstest::plantilla("Falla", "SELECT estado FROM no_existe"));
    raiz.write("Zentrolia/Rota.rpt", "<report><nada/></report>");
    // Both windows are shown first, so the tests can see whether the routine hid the caller and
    // showed it again.
    principal.Show();
    llamador.Show();
  }
  void TearDown() override {
    // The engine is closed after every test, including one that stopped in the middle of a
    // preview.
    report::PECloseEngine();
    ReportsTest::TearDown();
  }

  // The preview on screen, or null.
  static report::Preview* vista() {
    auto& w = forms::instance<frm_VistaPrevia>();
    return w.isLoaded() ? w.preview().get() : nullptr;
  }
  // A step of the person: checks what the preview shows, then presses a ribbon button.
  std::function<void()> paso(int pagina, int zoom, int boton) {
    // Captures its arguments by value. An ASSERT inside the lambda returns only from the lambda,
    // and the routine goes on calling ProcesaEventos.
    return [this, pagina, zoom, boton] {
      ASSERT_NE(vista(), nullptr);
      EXPECT_EQ(vista()->currentPage(), pagina);
      EXPECT_EQ(vista()->zoom(), zoom);
      EXPECT_TRUE(driver_.click(principal.SSRibbon1[boton]));
    };
  }

  // Both windows are the shared instances. ocultaLlamador at 0 asks the routine to hide the
  // caller, while another test passes -1 to keep it shown.
  frm_principal_prueba& principal = forms::get<frm_principal_prueba>();
  frm_llamador& llamador = forms::get<frm_llamador>();
  std::int16_t ocultaLlamador = 0;
};

TEST_F(ReportRoutine, TheRibbonPagesZoomsAndCloses) {
  // The first step checks the open preview. The others walk the three pages forward to the end and
  // back to the first, zoom from 100 to 125 to 150, then press Salir.
  principal.persona = {
      [this] {
        EXPECT_TRUE(principal.ssimprime.Visible()) << "the ribbon shows while the preview runs";
        EXPECT_FALSE(llamador.isShown()) << "the caller hides";
        EXPECT_TRUE(Publico::vg_VentanaAbierta);
        auto& w = forms::instance<frm_VistaPrevia>();
        EXPECT_EQ(w.Caption(), "Reportes");
        EXPECT_EQ(w.WindowState(), forms::vbMaximized);
        EXPECT_EQ(vista()->pageCount(), 3);
        EXPECT_TRUE(vista()->page().hasRun(reportstest::kEmpresa)) << vista()->page().text();
        EXPECT_TRUE(forms::isLoaded<frm_reportes_prueba>());
      },
      paso(1, 100, 2),  // Siguiente
      paso(2, 100, 3),  // Final
      paso(3, 100, 1),  // Previo
      paso(2, 100, 0),  // Inicio
      paso(1, 100, 4),  // Zoom
      paso(1, 125, 4),
      paso(1, 150, 5),  // Salir
  };
  Vizavaz_var::ImprimeReporte("\\Zentrolia\\Renglones.rpt", ocultaLlamador, &llamador, principal);
  EXPECT_TRUE(principal.persona.empty());
  EXPECT_EQ(vista(), nullptr) << "the preview is closed";
  EXPECT_FALSE(forms::isLoaded<frm_reportes_prueba>()) << "Salir unloads the preview's window";
  EXPECT_FALSE(principal.ssimprime.Visible());
  EXPECT_EQ(principal.ssimprime.Tag(), "");
  EXPECT_TRUE(llamador.isShown()) << "the caller shows again";
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  // A window handle of 0 for job 1 shows the engine has no open job left.
  EXPECT_EQ(report::PEGetWindowHandle(1), 0) << "the engine is closed";
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(ReportRoutine, ClosedByThePreviewItselfTheRoutineEndsAndClearsTheFlag) {
  // At -1 the caller stays shown. Closing through the preview's own button presses no ribbon
  // button, so the routine itself must clear the flag.
  std::int16_t dejaVisible = -1;
  principal.persona = {[this] {
    EXPECT_TRUE(llamador.isShown()) << "kept visible";
    EXPECT_TRUE(Publico::vg_VentanaAbierta);
    driver_.click(forms::instance<frm_VistaPrevia>().cmd_cerrar);
  }};
  Vizavaz_var::ImprimeReporte("\\Zentrolia\\Renglones.rpt", dejaVisible, &llamador, principal);
  EXPECT_EQ(vista(), nullptr);
  EXPECT_TRUE(forms::isLoaded<frm_reportes_prueba>()) << "only Salir unloads the preview's window";
  EXPECT_FALSE(principal.ssimprime.Visible());
  EXPECT_TRUE(llamador.isShown());
  EXPECT_FALSE(Publico::vg_VentanaAbierta) << "no ribbon button was pressed, the routine clears it";
}

TEST_F(ReportRoutine, WithoutACallingWindowNothingIsHidden) {
  principal.persona = {paso(1, 100, 5)};
  Vizavaz_var::ImprimeReporte("\\Zentrolia\\Renglones.rpt", ocultaLlamador, nullptr, principal);
  EXPECT_TRUE(llamador.isShown());
  EXPECT_EQ(vista(), nullptr);
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

TEST_F(ReportRoutine, EngineFailuresAreShownAndNothingIsHidden) {
  struct Caso {
    const char* reporte;
    std::string mensaje;  // its beginning
  };
  const Caso casos[] = {
      {"\\Zentrolia\\NoExiste.rpt", "No se encontró el reporte " + raiz.path().string() + "\\Zentrolia\\NoExiste.rpt"},
      {"\\Zentrolia\\Rota.rpt", "El reporte Rota.rpt no es válido"},
      {"\\Zentrolia\\Falla.rpt", "Error en reportes 0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.reporte);
    driver_.answer(forms::vbOK);
    Vizavaz_var::ImprimeReporte(c.reporte, ocultaLlamador, &llamador, principal);
    EXPECT_EQ(driver_.lastBox().prompt.rfind(c.mensaje, 0), 0u) << driver_.lastBox().prompt;
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_EQ(driver_.lastBox().title, "Velquor");
    EXPECT_TRUE(llamador.isShown());
    EXPECT_FALSE(principal.ssimprime.Visible());
    EXPECT_EQ(vista(), nullptr);
    EXPECT_FALSE(Publico::vg_VentanaAbierta);
    // Stays 0 for every case: each failure is shown before the routine starts letting events
    // through.
    EXPECT_EQ(principal.pasadas, 0);
  }
}

TEST_F(ReportRoutine, AnErrorInsideThePreviewPutsEverythingBack) {
  // The step throws from inside ProcesaEventos. The exception leaves ImprimeReporte, yet the
  // ribbon, the caller and the flag are all back as they were.
  principal.persona = {[] { throw std::runtime_error("falla del programa"); }};
  EXPECT_THROW(Vizavaz_var::ImprimeReporte("\\Zentrolia\\Renglones.rpt", ocultaLlamador, &llamador, principal),
               std::runtime_error);
  EXPECT_EQ(vista(), nullptr) << "the engine closed its preview";
  EXPECT_FALSE(principal.ssimprime.Visible());
  EXPECT_TRUE(llamador.isShown());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

TEST_F(ReportRoutine, ThePrinterListChoosesTheCurrentPrinter) {
  driver_.setPrinters({{"Laser Ventas", "HP LaserJet", "LPT1:"}, {"Matriz Caja", "Epson FX", "LPT2:"}});
  // The list is filled from the desktop's printers, in the order given to setPrinters.
  for (const auto& p : forms::Printers()) principal.cbo_impresoras.AddItem(p.DeviceName);
  principal.cbo_impresoras.ListIndex(0);
  EXPECT_EQ(Vizavaz_var::ImpresoraActual(), (forms::PrinterInfo{"Laser Ventas", "HP LaserJet", "LPT1:"}));
  driver_.choose(principal.cbo_impresoras, "Matriz Caja");
  EXPECT_EQ(forms::CurrentPrinter(), "Matriz Caja");
  EXPECT_EQ(Vizavaz_var::ImpresoraActual(), (forms::PrinterInfo{"Matriz Caja", "Epson FX", "LPT2:"}));
  Vizavaz_var::EligeImpresora("No Instalada");
  // A name the desktop does not list leaves the current printer as it was.
  EXPECT_EQ(forms::CurrentPrinter(), "Matriz Caja") << "a name the desktop does not list changes nothing";
}

TEST(RibbonCommands, EachButtonHasItsWord) {
  const char* palabras[] = {"inicial", "anterior", "siguiente", "ultima", "szoom", "salir"};
  // Indices 0 to 5 give the words the ribbon stores in the Tag. The out-of-range indices 6 and -1
  // give an empty word, the same as no press.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Vizavaz_var::ComandoRibbon(i), palabras[i]);
  EXPECT_EQ(Vizavaz_var::ComandoRibbon(6), "");
  EXPECT_EQ(Vizavaz_var::ComandoRibbon(-1), "");
}

}  // namespace
