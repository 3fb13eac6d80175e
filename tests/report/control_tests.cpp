// The report control as the windows drive it: properties, destinations, failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/msgbox.h"
#include "platform/report/control.h"
#include "platform/report/environment.h"
#include "platform/report/error.h"
#include "tests/report/report_test_support.h"

using report::ErrorKind;
using report::ReportControl;
using reporttest::errorOf;
using reporttest::pdfText;

namespace {

// A small quotation template: one integer parameter NumFolio feeds the query, the formula Empresa
// prints "Sin empresa" unless a window overrides it, and each row prints three lines. For folio
// 1234 the row (1234, 'JUAN PÉREZ', 258900.5) prints "Cotización 1234: JUAN PÉREZ" and, through
// the #,##0.00 pattern, "Importe 258,900.50"; the footer counts pages.
const char* kFolio = R"(<?xml version="1.0" encoding="UTF-8"?>
<report title="Cotización">
  <page size="custom" width="120" height="80" margins="10"/>
  <parameter name="NumFolio" type="integer"/>
  <formula name="Empresa">Sin empresa</formula>
  <query>SELECT folio, cliente, importe FROM cotiza WHERE folio = ${NumFolio}</query>
  <detail height="20">
    <text x="0" y="0" w="100">{@Empresa}</text>
    <text x="0" y="6" w="100">Cotización {folio}: {cliente}</text>
    <text x="0" y="12" w="100">Importe {importe|#,##0.00}</text>
  </detail>
  <pageFooter height="6"><text x="0" y="0" w="100" align="right">Página {#page} de {#pages}</text></pageFooter>
</report>
)";

// Each test gets the cotiza table with two rows and the template written under a temporary folder.
// root holds that folder's path, so tests can build window-style backslash paths that the control
// has to resolve against the real files.
class Control : public reporttest::ReportDbTest {
 protected:
  void SetUp() override {
    ReportDbTest::SetUp();
    database.exec(R"(
      CREATE TABLE cotiza (folio integer, cliente text, importe numeric(19,4));
      INSERT INTO cotiza VALUES (1234, 'JUAN PÉREZ', 258900.5), (77, 'ANA', 10);
    )");
    // Written with slashes and this exact case; the tests address it with backslashes and other
    // cases.
    folder.write("Zentrolia/ESP/Cotizacion.rpt", kFolio);
    root = folder.path().string();
  }

  // A control set up as the quotation window sets its own.
  ReportControl quotation(int folio = 1234) {
    ReportControl rep;
    // The formula value keeps its inner apostrophe: the preview shows "Autos O'Higgins", so only
    // the outer quotes are stripped.
    rep.ReportFileName(root + "\\Zentrolia\\ESP\\Cotizacion.rpt")
        .WindowTitle("Cotización")
        .ParameterFields(0, "NumFolio;" + std::to_string(folio) + ";true")
        .Formulas(0, "Empresa='Autos O'Higgins'")
        .Destination(report::ToWindow);
    return rep;
  }

  std::string root;
};

TEST_F(Control, ReportPathsAreFoundWithoutRegardToCase) {
  folder.write("unidades/Pase de Salida.RPT", kFolio);
  // Each case pairs a path with whether a report should be found. Case and slash direction do not
  // matter, but a doubled space, a missing folder level, a bare folder or an empty path find
  // nothing.
  struct Case {
    std::string path;
    bool found;
  };
  const std::vector<Case> cases = {
      {root + "\\Zentrolia\\ESP\\Cotizacion.rpt", true},
      {root + "\\ZENTROLIA\\esp\\cotizacion.Rpt", true},
      {root + "/zentrolia/Esp/COTIZACION.RPT", true},
      {root + "\\unidades\\Pase de Salida.rpt", true},
      {root + "\\unidades\\Pase  de Salida.rpt", false},
      {root + "\\Zentrolia\\Cotizacion.rpt", false},
      {root + "\\Zentrolia\\ESP", false},  // a folder is not a report
      {"", false},
  };
  for (const Case& c : cases) {
    auto found = report::resolveReportPath(c.path);
    EXPECT_EQ(found.has_value(), c.found) << c.path;
  }
  // The resolved path is the file's spelling on disk, not the spelling that was asked for.
  EXPECT_EQ(*report::resolveReportPath(root + "\\ZENTROLIA\\esp\\cotizacion.Rpt"),
            folder.path() / "Zentrolia/ESP/Cotizacion.rpt");
}

// Action(1) with the default window destination records one preview that carries the control's
// title, window state and button settings.
TEST_F(Control, ActionOneShowsThePreviewWithTheWindowsSettings) {
  ReportControl rep = quotation();
  rep.WindowState(2).WindowShowPrintSetupBtn(true).WindowShowExportBtn(false);
  rep.Action(1);
  auto& shown = scope.output().previews;
  ASSERT_EQ(shown.size(), 1u);
  const auto& preview = *shown[0];
  EXPECT_EQ(preview.title(), "Cotización");
  EXPECT_EQ(preview.windowState(), 2);
  EXPECT_TRUE(preview.options().printSetupButton);
  EXPECT_FALSE(preview.options().exportButton);
  EXPECT_EQ(preview.pageCount(), 1);
  // Page text is the runs joined by newlines: the window's formula in place of "Sin empresa", the
  // folio row, the formatted amount and the footer.
  EXPECT_EQ(preview.page().text(), "Autos O'Higgins\nCotización 1234: JUAN PÉREZ\nImporte 258,900.50\nPágina 1 de 1");
  // The control keeps the same preview that the output scope recorded, reports no error, reads
  // back Action as 1 and shows no box on success.
  EXPECT_EQ(rep.preview(), shown[0]);
  EXPECT_EQ(rep.LastErrorNumber(), 0);
  EXPECT_EQ(rep.Action(), 1);
  EXPECT_TRUE(boxes.shown().empty());
}

// Properties persist between runs, so changing only the parameter reruns with the formula still
// set.
TEST_F(Control, SettingsStayForTheNextRunUntilReset) {
  ReportControl rep = quotation();
  rep.Action(1);
  rep.ParameterFields(0, "NumFolio;77;true").Action(1);
  ASSERT_EQ(scope.output().previews.size(), 2u);
  EXPECT_TRUE(scope.output().previews[1]->page().contains("Cotización 77: ANA"));
  EXPECT_TRUE(scope.output().previews[1]->page().contains("Autos O'Higgins")) << "the formula is kept";

  // Reset restores the defaults: empty strings, window destination and one copy. With no file
  // name, the next run fails with a Usage error.
  rep.Reset();
  EXPECT_EQ(rep.ReportFileName(), "");
  EXPECT_EQ(rep.WindowTitle(), "");
  EXPECT_EQ(rep.ParameterFields(0), "");
  EXPECT_EQ(rep.Formulas(0), "");
  EXPECT_EQ(rep.Destination(), report::ToWindow);
  EXPECT_EQ(rep.CopiesToPrinter(), 1);
  report::Error e = errorOf([&] { rep.Action(1); });
  EXPECT_EQ(e.kind(), ErrorKind::Usage);
  EXPECT_STREQ(e.what(), "No se indicó el archivo del reporte");
}

// Positions may skip slots. Entries the template does not declare, Localidad and Otra, are
// ignored, and the missing window title falls back to the template's own.
TEST_F(Control, EntriesAtAnyPositionAndEntriesTheTemplateLacksAreFine) {
  // A formula at position 1 only, and a parameter the template does not have, left over from
  // an earlier report of the same window.
  ReportControl rep;
  rep.ReportFileName(root + "\\Zentrolia\\ESP\\Cotizacion.rpt")
      .ParameterFields(1, "NumFolio;77;true")
      .ParameterFields(2, "Localidad;3;true")
      .Formulas(1, "Empresa='Grupo Brimtal'")
      .Formulas(3, "Otra='x'");
  rep.Action(1);
  ASSERT_EQ(scope.output().previews.size(), 1u);
  EXPECT_EQ(scope.output().previews[0]->title(), "Cotización") << "the template's title when the window gives none";
  EXPECT_TRUE(scope.output().previews[0]->page().contains("Grupo Brimtal\nCotización 77: ANA"));
}

TEST_F(Control, AValueGivenWithFalseIsOnlyProposed) {
  // A value given with true is the parameter's value whatever the order; one given with false
  // serves only when no other gives the parameter.
  struct Case {
    std::vector<std::string> fields;
    const char* shown;
  };
  // With true against false, the true value wins in either order. With two trues, the later
  // position wins, so 1234 is shown. A lone false value is still used.
  const std::vector<Case> cases = {
      {{"NumFolio;77;true", "NumFolio;1234;false"}, "Cotización 77: ANA"},
      {{"NumFolio;1234;false", "NumFolio;77;true"}, "Cotización 77: ANA"},
      {{"NumFolio;77;true", "NumFolio;1234;true"}, "Cotización 1234: JUAN PÉREZ"},
      {{"NumFolio;77;false"}, "Cotización 77: ANA"},
  };
  for (const Case& c : cases) {
    ReportControl rep;
    rep.ReportFileName(root + "\\Zentrolia\\ESP\\Cotizacion.rpt");
    // The entry's index in the case becomes its position on the control.
    for (std::size_t i = 0; i < c.fields.size(); ++i) rep.ParameterFields(static_cast<int>(i), c.fields[i]);
    rep.Action(1);
    ASSERT_FALSE(scope.output().previews.empty());
    EXPECT_TRUE(scope.output().previews.back()->page().contains(c.shown))
        << c.fields.front() << " / " << c.fields.back() << ": " << scope.output().previews.back()->page().text();
  }
}

TEST_F(Control, PrinterDestinationPrintsTheCopiesOnTheNamedOrCurrentPrinter) {
  ReportControl rep = quotation();
  // A printer job records the full name, driver and port triple and the copy count; no preview is
  // made.
  rep.Destination(report::ToPrinter).CopiesToPrinter(3).PrinterName("Matriz Caja").PrinterDriver("Epson FX").PrinterPort("LPT2:");
  rep.Action(1);
  auto& jobs = scope.output().jobs;
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].printer, (report::Printer{"Matriz Caja", "Epson FX", "LPT2:"}));
  EXPECT_EQ(jobs[0].copies, 3);
  EXPECT_TRUE(jobs[0].document.pages.at(0).contains("JUAN PÉREZ"));
  EXPECT_TRUE(scope.output().previews.empty());

  // Without a printer name: the current printer, which is the first one until another is chosen.
  rep.PrinterName("").CopiesToPrinter(1).Action(1);
  // With an empty name, the run uses the current printer. setCurrentPrinter then redirects later
  // runs without touching the control.
  EXPECT_EQ(jobs.back().printer.DeviceName, "Laser Ventas");
  report::setCurrentPrinter(report::Printer{"Matriz Caja", "Epson FX", "LPT2:"});
  rep.Action(1);
  EXPECT_EQ(jobs.back().printer.DeviceName, "Matriz Caja");
}

// With no answer queued, the dialog counts as cancelled: PrinterSelect returns false and leaves
// the name alone. A queued answer fills all three printer properties. Both calls open the dialog,
// so dialogs reaches 2.
TEST_F(Control, PrinterSelectTakesTheChosenPrinterAndACancelLeavesThePrinterAlone) {
  ReportControl rep;
  rep.PrinterName("");
  scope.output().answer.reset();
  EXPECT_FALSE(rep.PrinterSelect());
  EXPECT_EQ(rep.PrinterName(), "");
  scope.output().answer = report::Printer{"Laser Ventas", "HP LaserJet", "LPT1:"};
  EXPECT_TRUE(rep.PrinterSelect());
  EXPECT_EQ(rep.PrinterName(), "Laser Ventas");
  EXPECT_EQ(rep.PrinterDriver(), "HP LaserJet");
  EXPECT_EQ(rep.PrinterPort(), "LPT1:");
  EXPECT_EQ(scope.output().dialogs, 2);
}

// With ToFile the document goes as PDF to PrintFileName; pdfText reads back its text.
TEST_F(Control, FileDestinationWritesAPdf) {
  ReportControl rep = quotation();
  const auto file = folder.path() / "cotizacion.pdf";
  rep.Destination(report::ToFile).PrintFileName(file.string()).Action(1);
  std::string text = pdfText(file);
  EXPECT_NE(text.find("Cotización 1234: JUAN PÉREZ"), std::string::npos) << text;
  EXPECT_NE(text.find("Importe 258,900.50"), std::string::npos) << text;
  EXPECT_NE(text.find("Página 1 de 1"), std::string::npos) << text;
}

TEST_F(Control, AMissingTemplateIsSaidAndNothingIsShownPrintedOrWritten) {
  const std::string missing = root + "\\Zentrolia\\ESP\\No Existe.rpt";
  // For every destination, the error's kind, its message (the path exactly as given) and
  // LastErrorNumber/LastErrorString all agree.
  for (int destination : {report::ToWindow, report::ToPrinter, report::ToFile}) {
    ReportControl rep = quotation();
    rep.ReportFileName(missing).Destination(destination).PrintFileName((folder.path() / "x.pdf").string());
    report::Error e = errorOf([&] { rep.Action(1); });
    EXPECT_EQ(e.kind(), ErrorKind::TemplateMissing);
    EXPECT_EQ(std::string(e.what()), "No se encontró el reporte " + missing);
    EXPECT_EQ(rep.LastErrorNumber(), static_cast<int>(ErrorKind::TemplateMissing));
    EXPECT_EQ(rep.LastErrorString(), e.what());
  }
  // The message box of PrintReport.
  ReportControl rep = quotation();
  rep.ReportFileName(missing);
  // PrintReport does not throw. It shows the message in a critical box titled "Velquor" and
  // returns the error number.
  EXPECT_EQ(rep.PrintReport(), static_cast<int>(ErrorKind::TemplateMissing));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].prompt, "No se encontró el reporte " + missing);
  EXPECT_EQ(boxes.shown()[0].style, forms::vbCritical);
  EXPECT_EQ(boxes.shown()[0].title, "Velquor");

  EXPECT_TRUE(scope.output().previews.empty());
  EXPECT_TRUE(scope.output().jobs.empty());
  // Only the template remains in the folder, so no x.pdf was created by the file runs.
  EXPECT_EQ(folder.files().size(), 1u) << "only the template itself";
}

TEST_F(Control, AFailingQueryIsSaidAndNothingIsShownPrintedOrWritten) {
  // With the table dropped, the query fails whatever the destination.
  database.exec("DROP TABLE cotiza");
  for (int destination : {report::ToWindow, report::ToPrinter, report::ToFile}) {
    ReportControl rep = quotation();
    rep.Destination(destination).PrintFileName((folder.path() / "x.pdf").string());
    report::Error e = errorOf([&] { rep.Action(1); });
    EXPECT_EQ(e.kind(), ErrorKind::QueryFailed);
    // rfind at position 0 checks the prefix: the message names only the template's file name, and
    // the database's reason follows the colon.
    EXPECT_EQ(std::string(e.what()).rfind("No se pudieron leer los datos del reporte Cotizacion.rpt: ", 0), 0u) << e.what();
  }
  ReportControl rep = quotation();
  EXPECT_EQ(rep.PrintReport(), static_cast<int>(ErrorKind::QueryFailed));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].prompt.rfind("No se pudieron leer los datos del reporte Cotizacion.rpt: ", 0), 0u);
  EXPECT_EQ(boxes.shown()[0].title, "Velquor");
  EXPECT_TRUE(scope.output().previews.empty());
  EXPECT_TRUE(scope.output().jobs.empty());
  EXPECT_EQ(folder.files().size(), 1u);
}

TEST_F(Control, AGoodRunAfterAFailureClearsTheLastError) {
  ReportControl rep = quotation();
  // "mil" is not an integer, so NumFolio is rejected. A bare name with no value is rejected the
  // same way.
  rep.ParameterFields(0, "NumFolio;mil;true");
  report::Error e = errorOf([&] { rep.Action(1); });
  EXPECT_EQ(e.kind(), ErrorKind::ParameterInvalid);
  EXPECT_STREQ(e.what(), "El valor «mil» del parámetro NumFolio del reporte Cotizacion.rpt no es válido");
  rep.ParameterFields(0, "NumFolio");
  EXPECT_EQ(errorOf([&] { rep.Action(1); }).kind(), ErrorKind::ParameterInvalid);
  // A successful run resets both the error number and the error string.
  rep.ParameterFields(0, "NumFolio;77;true").Action(1);
  EXPECT_EQ(rep.LastErrorNumber(), 0);
  EXPECT_EQ(rep.LastErrorString(), "");
}

TEST_F(Control, AControlMadeWithAConnectionReadsThroughIt) {
  // With no shared connection in the environment, a default control fails with NoConnection, while
  // one built on cn still runs.
  report::setEnvironment({});  // no shared connection
  ReportControl shared = quotation();
  EXPECT_EQ(errorOf([&] { shared.Action(1); }).kind(), ErrorKind::NoConnection);
  ReportControl own(cn);
  own.ReportFileName(root + "\\Zentrolia\\ESP\\Cotizacion.rpt").ParameterFields(0, "NumFolio;77;true");
  own.Action(1);
  EXPECT_EQ(scope.output().previews.size(), 1u);
}

}  // namespace

namespace {

// Runs without the fixture, on the default Output rather than the test scope's recorder.
TEST(SystemPrinting, APrinterTheSystemDoesNotHaveIsRefusedAndNothingPrints) {
  report::Output system;  // the default hook: the system's print service
  report::Document doc;
  doc.pages.emplace_back();
  // A one-page document with a single text run, enough to reach the printer check.
  doc.pages[0].texts.push_back({10, 10, 50, 5, "Hoja", {}, report::Align::Left, 0});
  report::Error e = errorOf([&] { system.print(doc, report::Printer{"No Instalada", "", ""}, 1); });
  EXPECT_EQ(e.kind(), ErrorKind::OutputFailed);
  EXPECT_STREQ(e.what(), "No se pudo imprimir en la impresora No Instalada: no está instalada");
  // Every printer the system lists has a name; an empty list also passes.
  for (const report::Printer& p : system.printers()) EXPECT_FALSE(p.DeviceName.empty());
}

}  // namespace
