// The preview window and the printer window, used as a person uses them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/testing/driver.h"
#include "platform/report/control.h"
#include "platform/report/print_engine.h"
#include "platform/report/windows.h"
#include "tests/report/report_test_support.h"
#include "tests/report/servidor_impresion.h"

using forms::testing::Driver;
using report::frm_Impresoras;
using report::frm_VistaPrevia;

namespace {

namespace fs = std::filesystem;

// Fifteen lines, five to a page: three pages.
const char* kLines = R"(<report title="Renglones"><page size="custom" width="100" height="70" margins="10"/>
  <parameter name="Hasta" type="integer" default="15"/>
  <query>SELECT n FROM generate_series(1, ${Hasta}) AS n</query>
  <detail height="10"><text w="80">Renglón {n}</text></detail></report>)";

// Each test gets a fresh database, Renglones.rpt written under Zentrolia, and a PrintRecorder as
// the output hook. The recorder only counts previews and passes them on to the real windows, so
// the preview window still appears.
class Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    cn.openConnInfo(database.conninfo());
    folder.write("Zentrolia/Renglones.rpt", kLines);
    // Only the connection and the box title are given; the two empty members are left unset.
    report::setEnvironment({[this] { return &cn; }, {}, {}, "Velquor"});
  }
  void TearDown() override {
    // Runs after every test, including those that never opened the print engine, so no print job
    // outlives its test.
    report::PECloseEngine();
    report::setEnvironment({});
  }

  // Runs the report to the preview as a window's control does.
  std::shared_ptr<report::Preview> run(const std::string& title = "Renglones del día", int hasta = 15) {
    report::ReportControl rep;
    // The path uses backslashes and a different letter case ("zentrolia\renglones.RPT") from the
    // file written ("Zentrolia/Renglones.rpt"), so the control must resolve it regardless of
    // separator and case.
    rep.ReportFileName(folder.path().string() + "\\zentrolia\\renglones.RPT")
        .WindowTitle(title)
        .WindowState(forms::vbMaximized)
        .ParameterFields(0, "Hasta;" + std::to_string(hasta) + ";true")
        .Action(1);
    return rep.preview();
  }

  zen::testing::TestDatabase database;
  db::Connection cn;
  reporttest::TempFolder folder;
  Driver d;
  reporttest::PrintRecorder* printer = nullptr;
  // Runs at construction, before SetUp, and keeps the hook it replaces. `printer` is declared
  // earlier, so its nullptr initializer runs first and this assignment is not overwritten.
  std::unique_ptr<report::Output> previous = [this] {
    auto hook = std::make_unique<reporttest::PrintRecorder>();
    printer = hook.get();
    return report::installOutput(std::move(hook));
  }();
  // Puts the earlier output hook back once the test is over.
  ~Windows() override { report::installOutput(std::move(previous)); }
};

// The page is 70 mm high with 10 mm margins, leaving 50 mm, and each detail is 10 mm, so there are
// 5 lines to a page and 15 lines make 3 pages. On page 1 the first and previous buttons are
// disabled.
TEST_F(Windows, TheReportOpensInThePreviewWindowAndItsButtonsPageAndZoom) {
  auto preview = run();
  auto& w = forms::instance<frm_VistaPrevia>();
  ASSERT_TRUE(w.isShown());
  EXPECT_FALSE(w.isModal());
  EXPECT_EQ(w.Caption(), "Renglones del día");
  EXPECT_EQ(w.WindowState(), forms::vbMaximized);
  EXPECT_EQ(w.preview(), preview);
  EXPECT_EQ(w.lbl_pagina.Caption(), "Página 1 de 3");
  EXPECT_EQ(w.lbl_zoom.Caption(), "100%");
  EXPECT_FALSE(w.cmd_inicio.Enabled());
  EXPECT_FALSE(w.cmd_previo.Enabled());
  EXPECT_TRUE(fs::exists(w.img_pagina.Picture()));

  EXPECT_TRUE(d.click(w.cmd_siguiente));
  EXPECT_EQ(w.lbl_pagina.Caption(), "Página 2 de 3");
  EXPECT_EQ(preview->page().text(), "Renglón 6\nRenglón 7\nRenglón 8\nRenglón 9\nRenglón 10");
  EXPECT_TRUE(d.click(w.cmd_final));
  EXPECT_EQ(w.lbl_pagina.Caption(), "Página 3 de 3");
  EXPECT_FALSE(w.cmd_siguiente.Enabled());
  // On the last page the next button is disabled and refuses a click.
  d.cannotClick(w.cmd_siguiente);
  // PageUp and Home act like the previous and first buttons.
  EXPECT_TRUE(d.press(w, forms::vbKeyPageUp));
  EXPECT_EQ(w.lbl_pagina.Caption(), "Página 2 de 3");
  EXPECT_TRUE(d.press(w, forms::vbKeyHome));
  EXPECT_EQ(preview->currentPage(), 1);
  d.cannotClick(w.cmd_inicio);  // already on the first page

  const std::string atFull = w.img_pagina.Picture();
  // Two zoom clicks take 100% to 150%, so each step adds 25%. Each zoom renders a new, larger
  // image file.
  EXPECT_TRUE(d.click(w.cmd_zoom));
  EXPECT_TRUE(d.click(w.cmd_zoom));
  EXPECT_EQ(w.lbl_zoom.Caption(), "150%");
  EXPECT_NE(w.img_pagina.Picture(), atFull);
  EXPECT_GT(fs::file_size(w.img_pagina.Picture()), fs::file_size(atFull)) << "a larger page image";

  const std::string image = w.img_pagina.Picture();
  // Closing unloads the window, closes the preview and deletes the page images and their folder.
  EXPECT_TRUE(d.click(w.cmd_cerrar));
  EXPECT_FALSE(w.isLoaded());
  EXPECT_FALSE(preview->isOpen());
  EXPECT_FALSE(fs::exists(image)) << "the page images go with the window";
  EXPECT_FALSE(fs::exists(fs::path(image).parent_path())) << "and so does their folder";
  EXPECT_TRUE(report::openPreviews().empty());
}

TEST_F(Windows, EscapeClosesThePreview) {
  auto preview = run();
  auto& w = forms::instance<frm_VistaPrevia>();
  EXPECT_TRUE(d.pressEscape(w));
  EXPECT_FALSE(w.isLoaded());
  EXPECT_FALSE(preview->isOpen());
}

TEST_F(Windows, ASecondReportTakesThePlaceOfTheFirst) {
  auto first = run("Primero");
  // The second run shows 3 lines on one page and closes the first preview; afterwards, paging the
  // first one leaves the window untouched.
  auto second = run("Segundo", 3);
  auto& w = forms::instance<frm_VistaPrevia>();
  EXPECT_FALSE(first->isOpen());
  EXPECT_EQ(w.preview(), second);
  EXPECT_EQ(w.Caption(), "Segundo");
  EXPECT_EQ(w.lbl_pagina.Caption(), "Página 1 de 1");
  EXPECT_FALSE(w.cmd_siguiente.Enabled());
  first->showNextPage();  // the earlier report no longer drives the window
  EXPECT_EQ(w.lbl_pagina.Caption(), "Página 1 de 1");
}

TEST_F(Windows, ExportWritesThePdfNamedInTheBox) {
  run();
  auto& w = forms::instance<frm_VistaPrevia>();
  const fs::path file = folder.path() / "renglones.pdf";
  // The answers are queued before the click. The typed name has no extension, so .pdf is added and
  // the confirmation box names the full path.
  d.input((folder.path() / "renglones").string());  // the extension is added
  d.answer(forms::vbOK, "El reporte se guardó en " + file.string());
  EXPECT_TRUE(d.click(w.cmd_exportar));
  // The input box proposes the window title plus .pdf.
  EXPECT_EQ(d.inputs().back().defaultText, "Renglones del día.pdf");
  std::string text = reporttest::pdfText(file);
  EXPECT_NE(text.find("Renglón 15"), std::string::npos) << text;

  // A cancelled box writes nothing and shows nothing. A file in a folder that does not exist then
  // gets a critical box with the environment's title, whose prompt must start with the given text.
  d.cancelInput();
  EXPECT_TRUE(d.click(w.cmd_exportar));  // cancelled: nothing written, nothing said
  d.input((folder.path() / "no-existe" / "x.pdf").string());
  d.answer(forms::vbOK);
  EXPECT_TRUE(d.click(w.cmd_exportar));
  EXPECT_EQ(d.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(d.lastBox().title, "Velquor");
  EXPECT_EQ(d.lastBox().prompt.rfind("No se pudo escribir el archivo ", 0), 0u) << d.lastBox().prompt;
}

TEST_F(Windows, PrintAsksForThePrinterAndPrintsOnTheOneChosen) {
  d.setPrinters({{"Laser Ventas", "HP LaserJet", "LPT1:"}, {"Matriz Caja", "Epson FX", "LPT2:"}});
  forms::CurrentPrinter("Matriz Caja");
  run();
  auto& w = forms::instance<frm_VistaPrevia>();
  // The dialog opens on the current printer, but the choice applies only to this job: one copy of
  // all three pages, and the current printer stays Matriz Caja.
  d.onModal<frm_Impresoras>([&](frm_Impresoras& p) {
    EXPECT_EQ(p.cbo_impresoras.ListCount(), 2);
    EXPECT_EQ(p.cbo_impresoras.Text(), "Matriz Caja") << "the current printer is offered first";
    d.choose(p.cbo_impresoras, "Laser Ventas");
    d.click(p.cmd_aceptar);
  });
  EXPECT_TRUE(d.click(w.cmd_imprimir));
  ASSERT_EQ(printer->jobs.size(), 1u);
  EXPECT_EQ(printer->jobs[0].printer.DeviceName, "Laser Ventas");
  EXPECT_EQ(printer->jobs[0].copies, 1);
  EXPECT_EQ(printer->jobs[0].document.pageCount(), 3);
  EXPECT_EQ(forms::CurrentPrinter(), "Matriz Caja") << "choosing for one print does not change the current printer";

  // Escape in the dialog cancels, so no second job is recorded.
  d.onModal<frm_Impresoras>([&](frm_Impresoras& p) { d.pressEscape(p); });
  EXPECT_TRUE(d.click(w.cmd_imprimir));
  EXPECT_EQ(printer->jobs.size(), 1u) << "cancelled";
}

TEST_F(Windows, WithoutPrintersThePrintSaysSo) {
  run();
  auto& w = forms::instance<frm_VistaPrevia>();
  // With no printers set for this test, printing shows this notice and records no job.
  d.answer(forms::vbOK, "No hay impresoras instaladas");
  EXPECT_TRUE(d.click(w.cmd_imprimir));
  EXPECT_TRUE(printer->jobs.empty());
}

// Whichever way a window prints, a desk without printers is told so once and shown the report.
TEST_F(Windows, WithoutPrintersEveryWayOfPrintingSaysSoOnceAndShowsTheReport) {
  d.setPrinters({});
  const std::string plantilla = folder.path().string() + "\\Zentrolia\\Renglones.rpt";
  report::ReportControl rep;
  rep.ReportFileName(plantilla).WindowTitle("Renglones del día");
  // `reportes` is how many previews the case must produce. `rep` is shared across cases, so every
  // case sets the destination it needs.
  struct Caso {
    const char* nombre;
    std::function<void()> imprime;
    int reportes;
  } casos[] = {
      {"a report sent to the printer", [&] { rep.Destination(report::ToPrinter).Action(1); }, 1},
      {"the printer dialog, then two reports sent to the printer",
       [&] {
         // With no printers, the dialog reports success instead of a cancel. The two Action(1)
         // calls that follow preview twice, yet the notice appears once.
         EXPECT_TRUE(rep.PrinterSelect()) << "nothing to choose is no cancel";
         rep.Destination(report::ToPrinter).CopiesToPrinter(3).Action(1);
         rep.Action(1);
       },
       2},
      {"the printer dialog of a window that then previews",
       [&] {
         rep.PrinterSelect();
         rep.Destination(report::ToWindow).Action(1);
       },
       1},
      {"the print-engine calls",
       [&] {
         // Each print-engine call is expected to return 1, and the job handle must be non-zero.
         ASSERT_EQ(report::PEOpenEngine(), 1);
         const std::int16_t job = report::PEOpenPrintJob(plantilla);
         ASSERT_NE(job, 0);
         ASSERT_EQ(report::PEOutputToPrinter(job, 2), 1);
         EXPECT_EQ(report::PEStartPrintJob(job, true), 1);
       },
       1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Before each case the preview count is reset and the box count noted. The notice must then
    // appear exactly once, the report must be on screen at page 1 of 3 with export available, and
    // no print job may be recorded.
    printer->previews = 0;
    const std::size_t cajas = d.boxes().size();
    d.expectBox(report::kNoPrintersNotice, forms::vbExclamation);
    c.imprime();
    EXPECT_EQ(d.boxes().size(), cajas + 1) << "said once";
    EXPECT_EQ(printer->previews, c.reportes);
    auto& w = forms::instance<frm_VistaPrevia>();
    ASSERT_TRUE(w.isShown());
    EXPECT_EQ(w.lbl_pagina.Caption(), "Página 1 de 3");
    EXPECT_TRUE(w.cmd_exportar.Visible()) << "where it is kept as a PDF";
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_TRUE(d.close(w));
  }
}

// With a printer, a report sent to the printer goes there and nothing is said.
TEST_F(Windows, WithAPrinterTheReportGoesToIt) {
  // With one printer and no dialog, the report goes straight to it: one job, no preview, no box.
  d.setPrinters({{"Laser Ventas", "HP LaserJet", "LPT1:"}});
  report::ReportControl rep;
  rep.ReportFileName(folder.path().string() + "\\Zentrolia\\Renglones.rpt").Destination(report::ToPrinter).Action(1);
  ASSERT_EQ(printer->jobs.size(), 1u);
  EXPECT_EQ(printer->jobs[0].printer.DeviceName, "Laser Ventas");
  EXPECT_EQ(printer->previews, 0);
  EXPECT_TRUE(d.boxes().empty());
}

// Through the workstation's print service the report reaches the printer: the server keeps it.
TEST_F(Windows, ThroughAPrintServerTheReportIsPrinted) {
  reporttest::ServidorImpresion servidor;
  // The program's own Output replaces the recorder so the job really goes through the CUPS server
  // named in CUPS_SERVER. The recorder is put back at the end.
  auto registrador = report::installOutput(std::make_unique<report::Output>());  // the program's own output
  d.setPrinters({{reporttest::ServidorImpresion::kImpresora, "", ""}});
  report::ReportControl rep;
  rep.ReportFileName(folder.path().string() + "\\Zentrolia\\Renglones.rpt").Destination(report::ToPrinter);
  // Enter accepts the dialog on its only printer, "PDF".
  d.onModal<frm_Impresoras>([&](frm_Impresoras& p) { d.pressEnter(p); });
  ASSERT_TRUE(rep.PrinterSelect());
  EXPECT_EQ(rep.PrinterName(), reporttest::ServidorImpresion::kImpresora);
  EXPECT_NO_THROW(rep.Action(1));
  // impreso waits up to a minute for the server to write the job's PDF whole.
  const std::string texto = reporttest::pdfText(servidor.impreso());
  EXPECT_NE(texto.find("Renglón 1"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Renglón 15"), std::string::npos) << texto;
  EXPECT_TRUE(d.boxes().empty());
  report::installOutput(std::move(registrador));
}

// The print server started again over the folder of its last run (the demo's next run): a
// report of the same title printed in each run is kept twice, the first file as it was.
TEST_F(Windows, APrintServerStartedAgainKeepsWhatItPrintedBefore) {
  // Both servers write into a folder of the test's own, which a server never clears. The second
  // run therefore finds the first run's file still there.
  auto registrador = report::installOutput(std::make_unique<report::Output>());  // the program's own output
  d.setPrinters({{reporttest::ServidorImpresion::kImpresora, "", ""}});
  const fs::path impresiones = folder.path() / "Impresiones";
  std::vector<fs::path> impresos;
  for (const int hasta : {15, 4}) {
    SCOPED_TRACE(hasta);
    reporttest::ServidorImpresion servidor(impresiones);
    report::ReportControl rep;
    rep.ReportFileName(folder.path().string() + "\\Zentrolia\\Renglones.rpt")
        .ParameterFields(0, "Hasta;" + std::to_string(hasta) + ";true")
        .Destination(report::ToPrinter);
    d.onModal<frm_Impresoras>([&](frm_Impresoras& p) { d.pressEnter(p); });
    ASSERT_TRUE(rep.PrinterSelect());
    EXPECT_NO_THROW(rep.Action(1));
    // One file is awaited after the 15-line run and two after the 4-line run, since the first file
    // is still there.
    impresos = servidor.impresos(hasta == 15 ? 1 : 2);
  }
  ASSERT_EQ(impresos.size(), 2u);
  EXPECT_EQ(impresos[0].filename(), "1-Renglones.pdf");
  EXPECT_EQ(impresos[1].filename(), "2-Renglones.pdf");
  const std::string primero = reporttest::pdfText(impresos[0]);
  const std::string segundo = reporttest::pdfText(impresos[1]);
  EXPECT_NE(primero.find("Renglón 15"), std::string::npos) << primero;
  EXPECT_NE(segundo.find("Renglón 4"), std::string::npos) << segundo;
  EXPECT_EQ(segundo.find("Renglón 5"), std::string::npos) << segundo;
  EXPECT_TRUE(d.boxes().empty());
  report::installOutput(std::move(registrador));
}

TEST_F(Windows, PrinterSelectOfTheControlUsesThePrinterWindow) {
  d.setPrinters({{"Laser Ventas", "HP LaserJet", "LPT1:"}, {"Matriz Caja", "Epson FX", "LPT2:"}});
  report::ReportControl rep;
  rep.PrinterName("");
  // Choosing Matriz Caja fills the control's name, driver and port from that printer's three
  // entries.
  d.onModal<frm_Impresoras>([&](frm_Impresoras& p) {
    d.choose(p.cbo_impresoras, "Matriz Caja");
    d.pressEnter(p);
  });
  EXPECT_TRUE(rep.PrinterSelect());
  EXPECT_EQ(rep.PrinterName(), "Matriz Caja");
  EXPECT_EQ(rep.PrinterDriver(), "Epson FX");
  EXPECT_EQ(rep.PrinterPort(), "LPT2:");
  // The control's name is cleared first, so after a cancel it stays empty and PrinterSelect
  // returns false.
  d.onModal<frm_Impresoras>([&](frm_Impresoras& p) { d.click(p.cmd_cancelar); });
  rep.PrinterName("");
  EXPECT_FALSE(rep.PrinterSelect());
  EXPECT_EQ(rep.PrinterName(), "");
}

TEST_F(Windows, ThePrintEngineCallsDriveTheSameWindow) {
  ASSERT_EQ(report::PEOpenEngine(), 1);
  std::int16_t job = report::PEOpenPrintJob(folder.path().string() + "\\Zentrolia\\Renglones.rpt");
  ASSERT_NE(job, 0);
  // Title "Reportes" is the window caption the test checks; each call returns 1 on success.
  ASSERT_EQ(report::PEOutputToWindow(job, "Reportes", 50, 50, 9000, 9000, 0x01080000, 0), 1);
  ASSERT_EQ(report::PEStartPrintJob(job, true), 1);
  auto& w = forms::instance<frm_VistaPrevia>();
  ASSERT_TRUE(w.isShown());
  EXPECT_EQ(w.Caption(), "Reportes");
  // Shows page 3. After the first-page button, one magnification step takes 100% to 125%.
  EXPECT_EQ(report::PEShowLastPage(job), 1);
  EXPECT_EQ(w.lbl_pagina.Caption(), "Página 3 de 3");
  EXPECT_TRUE(d.click(w.cmd_inicio));
  EXPECT_EQ(report::PENextPrintWindowMagnification(job), 1);
  EXPECT_EQ(w.lbl_zoom.Caption(), "125%");

  // Closed by the person: the handle the routine polls goes to 0.
  EXPECT_NE(report::PEGetWindowHandle(job), 0);
  EXPECT_TRUE(d.close(w));
  EXPECT_EQ(report::PEGetWindowHandle(job), 0);

  // Closed by the routine ("Salir"): the window goes.
  ASSERT_EQ(report::PEStartPrintJob(job, true), 1);
  ASSERT_TRUE(w.isShown());
  EXPECT_EQ(report::PECloseWindow(job), 1);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(report::PEGetWindowHandle(job), 0);
}

}  // namespace
