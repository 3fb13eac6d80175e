// The preview's page and zoom commands, and the print-engine calls of the report routine.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/report/error.h"
#include "platform/report/preview.h"
#include "platform/report/print_engine.h"
#include "tests/report/report_test_support.h"

using report::Preview;

namespace {

// Builds a document of n pages in which page i holds one left-aligned text "Hoja i". Tests can
// then tell which page is showing from its text. With n = 0 the document has no pages.
report::Document pages(int n) {
  report::Document doc;
  doc.title = "Prueba";
  for (int i = 1; i <= n; ++i) {
    report::Page p;
    p.texts.push_back({10, 10, 50, 5, "Hoja " + std::to_string(i), {}, report::Align::Left, 0});
    doc.pages.push_back(p);
  }
  return doc;
}

// A table drives one preview through every navigation command. Each step checks both the command's
// result (whether the page moved) and the page it lands on. At an edge the command returns false
// and the page stays where it was.
TEST(PreviewModel, PageCommandsMoveWithinTheReport) {
  Preview p(pages(3), "Prueba");
  int changes = 0;
  p.onChange([&] { ++changes; });
  // The member-function pointer lets one loop call showPreviousPage, showNextPage, showFirstPage
  // and showLastPage from the table in order.
  struct Step {
    bool (Preview::*command)();
    bool moved;
    int page;
  };
  const std::vector<Step> steps = {
      {&Preview::showPreviousPage, false, 1}, {&Preview::showNextPage, true, 2}, {&Preview::showNextPage, true, 3},
      {&Preview::showNextPage, false, 3},     {&Preview::showFirstPage, true, 1}, {&Preview::showFirstPage, false, 1},
      {&Preview::showLastPage, true, 3},      {&Preview::showPreviousPage, true, 2},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The step index is streamed into each failure message so that a mismatch names the row that
    // broke.
    EXPECT_EQ((p.*steps[i].command)(), steps[i].moved) << "step " << i;
    EXPECT_EQ(p.currentPage(), steps[i].page) << "step " << i;
  }
  // The last step leaves the preview on page 2, so the page it shows carries the second page's
  // text.
  EXPECT_EQ(p.page().text(), "Hoja 2");
  // Only five of the eight steps moved (next, next, first, last, previous), so onChange fires only
  // when the page really changes.
  EXPECT_EQ(changes, 5);
  // showPage counts from 1 over the three pages, so 4 and 0 are rejected and 3 is accepted.
  EXPECT_FALSE(p.showPage(4));
  EXPECT_FALSE(p.showPage(0));
  EXPECT_TRUE(p.showPage(3));
}

// The expected values show the zoom levels 50, 75, 100, 125, 150 and 200, starting at 100.
// nextZoom wraps from 200 back to 50, so six calls return to 100.
TEST(PreviewModel, ZoomStepsThroughItsLevels) {
  Preview p(pages(1), "Prueba");
  EXPECT_EQ(p.zoom(), 100);
  std::vector<int> seen;
  for (int i = 0; i < 6; ++i) {
    p.nextZoom();
    seen.push_back(p.zoom());
  }
  EXPECT_EQ(seen, (std::vector<int>{125, 150, 200, 50, 75, 100}));
  // zoomIn does not wrap: it climbs to 200 and then returns false.
  while (p.zoomIn()) {
  }
  EXPECT_EQ(p.zoom(), 200);
  EXPECT_FALSE(p.zoomIn());
  EXPECT_TRUE(p.zoomOut());
  EXPECT_EQ(p.zoom(), 150);
  // zoomOut likewise stops at the lowest level, 50.
  while (p.zoomOut()) {
  }
  EXPECT_EQ(p.zoom(), 50);
}

TEST(PreviewModel, AClosedPreviewTakesNoMoreCommands) {
  Preview p(pages(2), "Prueba");
  long handle = p.handle();
  // Each preview gets a nonzero handle, and a second preview gets a different one.
  EXPECT_NE(handle, 0);
  EXPECT_NE(Preview(pages(1), "Otra").handle(), handle);
  // After close every command is refused: navigation returns false, the page stays at 1, the zoom
  // stays at 100 and print returns false.
  p.close();
  EXPECT_FALSE(p.isOpen());
  EXPECT_FALSE(p.showNextPage());
  EXPECT_EQ(p.currentPage(), 1);
  p.nextZoom();
  EXPECT_EQ(p.zoom(), 100);
  EXPECT_FALSE(p.print());
}

TEST(PreviewModel, AReportWithoutPagesCannotBeShown) {
  // A document with no pages makes the constructor throw report::Error.
  EXPECT_THROW(Preview(report::Document{}, "Nada"), report::Error);
}

class PreviewCommands : public reporttest::ReportDbTest {};

TEST_F(PreviewCommands, PrintAndExportFromThePreview) {
  Preview p(pages(2), "Prueba");
  // An empty answer stands for a printer dialog where no printer was chosen. print then returns
  // false, and the single job counted below shows it queued nothing.
  scope.output().answer.reset();
  EXPECT_FALSE(p.print()) << "no printer chosen in the dialog";
  scope.output().answer = report::Printer{"Laser Ventas", "HP LaserJet", "LPT1:"};
  // With a printer chosen, print(2) queues one job of two copies carrying the whole two-page
  // document.
  EXPECT_TRUE(p.print(2));
  ASSERT_EQ(scope.output().jobs.size(), 1u);
  EXPECT_EQ(scope.output().jobs[0].copies, 2);
  EXPECT_EQ(scope.output().jobs[0].document.pageCount(), 2);

  const auto file = folder.path() / "prueba.pdf";
  // exportPdf writes the preview's whole document; reading the text back checks that both pages
  // are in the file.
  p.exportPdf(file);
  std::string text = reporttest::pdfText(file);
  EXPECT_NE(text.find("Hoja 1"), std::string::npos) << text;
  EXPECT_NE(text.find("Hoja 2"), std::string::npos) << text;
}

// ---- The print-engine calls, in the order the main window's report routine makes them.

const char* kCompany = R"(<report title="Empresa"><page size="custom" width="100" height="40" margins="5"/>
  <formula name="empresa">Sin nombre</formula>
  <query>SELECT n FROM generate_series(1, 6) AS n</query>
  <detail height="10"><text w="80">{@empresa} renglón {n}</text></detail></report>)";

class PrintEngine : public reporttest::ReportDbTest {
 protected:
  // Closing the engine after each test keeps an engine opened by one test out of the next.
  void TearDown() override { report::PECloseEngine(); }

  static report::PELogOnInfo logOnRecord() {
    report::PELogOnInfo info;
    // 514 is the only StructSize that PEGetNthTableLogOnInfo accepts, as a later test shows.
    info.StructSize = 514;
    return info;
  }
};

TEST_F(PrintEngine, TheRoutinesCallsPreviewAndPageThroughTheReport) {
  // The file is written as "Zentrolia/Empresa.rpt" but opened with backslashes and other letter
  // case. The lookup therefore tolerates both differences.
  folder.write("Zentrolia/Empresa.rpt", kCompany);
  // The engine calls return 1 on success and 0 on failure.
  ASSERT_EQ(report::PEOpenEngine(), 1);
  std::int16_t job = report::PEOpenPrintJob(folder.path().string() + "\\ZENTROLIA\\empresa.RPT");
  ASSERT_NE(job, 0);
  report::PELogOnInfo info = logOnRecord();
  ASSERT_EQ(report::PEGetNthTableLogOnInfo(job, 0, info), 1);
  // The password is copied with its terminator, and the rest of the fixed-size field is filled
  // with spaces.
  std::memcpy(info.Password, "63817", 6);
  std::memset(info.Password + 6, ' ', sizeof info.Password - 6);
  ASSERT_EQ(report::PESetNthTableLogOnInfo(job, 0, info, true), 1);
  // The value is passed in single quotes. The rendered text drops the outer quotes and keeps the
  // inner apostrophe.
  EXPECT_EQ(report::PESetFormula(job, "empresa", "'Grupo O'Brien'"), 1);
  ASSERT_EQ(report::PEOutputToWindow(job, "Reportes", 50, 50, 12288, 12288, 0x01080000, 0), 1);
  report::PEPrinterMode mode;
  mode.bytes[8] = 1;
  EXPECT_EQ(report::crPESelectPrinter(job, "HP LaserJet", "Laser Ventas", "LPT1:", &mode), 1);
  // Starting a job set to window output runs the report and opens a preview, which the test scope
  // records.
  ASSERT_EQ(report::PEStartPrintJob(job, true), 1);
  ASSERT_EQ(report::PEShowPrintControls(job, 1), 1);

  ASSERT_EQ(scope.output().previews.size(), 1u);
  Preview& preview = *scope.output().previews[0];
  EXPECT_EQ(preview.title(), "Reportes");
  EXPECT_EQ(preview.windowState(), 2);
  // The page is 40 mm tall with 5 mm margins, which leaves 30 mm. Three 10 mm detail rows fit on a
  // page, so six rows make two pages.
  EXPECT_EQ(preview.pageCount(), 2);
  EXPECT_EQ(preview.page().text(), "Grupo O'Brien renglón 1\nGrupo O'Brien renglón 2\nGrupo O'Brien renglón 3");
  // The engine reports the same window handle as the preview it opened.
  long handle = report::PEGetWindowHandle(job);
  EXPECT_EQ(handle, preview.handle());

  // Each page command returns 1 and moves the preview. Last goes to page 2, and previous then
  // returns to page 1.
  EXPECT_EQ(report::PEShowNextPage(job), 1);
  EXPECT_EQ(preview.currentPage(), 2);
  EXPECT_EQ(report::PEShowFirstPage(job), 1);
  EXPECT_EQ(preview.currentPage(), 1);
  EXPECT_EQ(report::PEShowLastPage(job), 1);
  EXPECT_EQ(report::PEShowPreviousPage(job), 1);
  EXPECT_EQ(preview.currentPage(), 1);
  EXPECT_EQ(report::PENextPrintWindowMagnification(job), 1);
  EXPECT_EQ(report::PENextPrintWindowMagnification(job), 1);
  // Two magnification steps from 100 go to 125 and then 150.
  EXPECT_EQ(preview.zoom(), 150);

  // After the window closes, the job reports handle 0 and page commands fail. This stays so after
  // the engine itself is closed.
  EXPECT_EQ(report::PECloseWindow(job), 1);
  EXPECT_EQ(report::PEGetWindowHandle(job), 0);
  EXPECT_EQ(report::PEShowNextPage(job), 0);
  report::PECloseEngine();
  EXPECT_EQ(report::PEGetWindowHandle(job), 0);
}

TEST_F(PrintEngine, APreviewClosedByItsOwnWindowEndsTheLoopToo) {
  folder.write("Empresa.rpt", kCompany);
  report::PEOpenEngine();
  std::int16_t job = report::PEOpenPrintJob((folder.path() / "Empresa.rpt").string());
  report::PEOutputToWindow(job, "Reportes", 50, 50, 100, 100, 0, 0);
  ASSERT_EQ(report::PEStartPrintJob(job, true), 1);
  ASSERT_NE(report::PEGetWindowHandle(job), 0);
  scope.output().previews[0]->close();
  // A preview closed directly also clears the handle the engine reports, so a caller polling
  // PEGetWindowHandle sees 0.
  EXPECT_EQ(report::PEGetWindowHandle(job), 0);
  // A formula the template does not define is refused with 0.
  EXPECT_EQ(report::PESetFormula(job, "no_existe", "'x'"), 0) << "a formula the template lacks";
}

TEST_F(PrintEngine, AMissingTemplateFailsTheLogOnAsTheRoutineExpects) {
  report::PEOpenEngine();
  std::int16_t job = report::PEOpenPrintJob(folder.path().string() + "\\No Existe.rpt");
  // A missing template yields job 0. The error code and text are then read through job 0, and the
  // text repeats the path exactly as given.
  EXPECT_EQ(job, 0);
  EXPECT_EQ(report::PEGetErrorCode(0), static_cast<int>(report::ErrorKind::TemplateMissing));
  EXPECT_EQ(report::PEGetErrorText(0), "No se encontró el reporte " + folder.path().string() + "\\No Existe.rpt");
  report::PELogOnInfo info = logOnRecord();
  // Log-on calls on job 0 fail.
  EXPECT_EQ(report::PEGetNthTableLogOnInfo(job, 0, info), 0);
  info.StructSize = 100;
  folder.write("Empresa.rpt", kCompany);
  job = report::PEOpenPrintJob((folder.path() / "Empresa.rpt").string());
  // Even on a valid job, a record whose StructSize is not 514 is refused.
  EXPECT_EQ(report::PEGetNthTableLogOnInfo(job, 0, info), 0) << "the record's size must be 514";
  info.StructSize = 514;
  // Table indexes start at 0 and the template has one table, so index 1 is refused.
  EXPECT_EQ(report::PEGetNthTableLogOnInfo(job, 1, info), 0) << "the template has one table";
  report::PECloseEngine();
  // Once the engine is closed, opening a job fails.
  EXPECT_EQ(report::PEOpenPrintJob((folder.path() / "Empresa.rpt").string()), 0) << "the engine is closed";
}

TEST_F(PrintEngine, AFailingRunStartsNothing) {
  folder.write("Malo.rpt", R"(<report><query>SELECT x FROM no_existe</query><detail height="5"><text w="9">{x}</text></detail></report>)");
  report::PEOpenEngine();
  std::int16_t job = report::PEOpenPrintJob((folder.path() / "Malo.rpt").string());
  // Opening the job succeeds even though its query names a missing table; the failure only
  // surfaces when the job starts.
  ASSERT_NE(job, 0);
  report::PEOutputToWindow(job, "Reportes", 50, 50, 100, 100, 0, 0);
  // The failed start leaves its QueryFailed code on the job, reports no window handle and creates
  // no preview.
  EXPECT_EQ(report::PEStartPrintJob(job, true), 0);
  EXPECT_EQ(report::PEGetErrorCode(job), static_cast<int>(report::ErrorKind::QueryFailed));
  EXPECT_EQ(report::PEGetWindowHandle(job), 0);
  EXPECT_TRUE(scope.output().previews.empty());
}

}  // namespace
