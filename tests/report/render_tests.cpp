// Rendering templates against the database: pages, groups, totals, page numbers, the PDF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report/engine.h"
#include "platform/report/error.h"
#include "platform/report/pdf.h"
#include "platform/report/template.h"
#include "platform/vb/strings.h"
#include "tests/report/report_test_support.h"

using report::ErrorKind;
using report::RunInputs;
using report::Template;
using reporttest::errorOf;
using reporttest::pdfText;

namespace {

// A small sheet (150 x 100 mm, 10 mm margins) so that nine sales take two pages:
// page 1: title, page header, agent A (3 sales, footer), agent B's header and two sales;
// page 2: page header, B's header again, B's last two sales and footer, agent C, the totals.
const char* kSales = R"(<?xml version="1.0" encoding="UTF-8"?>
<report title="Ventas por agente">
  <page size="custom" width="150" height="100" margins="10"/>
  <font family="DejaVu Sans" size="8"/>
  <parameter name="Fecha Inicial" type="date"/>
  <formula name="Empresa">Sin empresa</formula>
  <query>
    SELECT agente, fecha, importe FROM ventas
     WHERE fecha >= ${Fecha Inicial}
     ORDER BY agente, fecha
  </query>
  <total name="PorAgente" function="sum" field="importe" group="agente"/>
  <total name="Acumulado" function="sum" field="importe" group="agente" running="true"/>
  <total name="General" function="sum" field="importe"/>
  <total name="Ventas" function="count"/>
  <total name="Mayor" function="max" field="importe"/>
  <reportHeader height="10">
    <text x="0" y="0" w="130" h="5" bold="true">Ventas por agente - {@Empresa}</text>
    <text x="0" y="5" w="130" h="5">Desde {?Fecha Inicial|dd/mm/yyyy}</text>
  </reportHeader>
  <pageHeader height="8">
    <text x="0" y="1" w="40" h="5">Fecha</text>
    <text x="90" y="1" w="40" h="5" align="right">Importe</text>
    <line x1="0" y1="7" x2="130" y2="7"/>
  </pageHeader>
  <group name="agente" field="agente" repeatHeader="true">
    <header height="7"><text x="0" y="1" w="100" h="5" bold="true">Agente {agente} ({$PorAgente|#,##0.00})</text></header>
    <footer height="7"><text x="0" y="1" w="130" h="5" align="right">Total {agente}: {$PorAgente|#,##0.00}</text></footer>
  </group>
  <detail height="6">
    <text x="0" y="0" w="40" h="5">{fecha|dd/mm/yyyy}</text>
    <text x="45" y="0" w="40" h="5" align="right">{$Acumulado|#,##0.00}</text>
    <text x="90" y="0" w="40" h="5" align="right">{importe|#,##0.00}</text>
  </detail>
  <reportFooter height="10">
    <text x="0" y="0" w="130" h="5" align="right">Total general: {$General|#,##0.00}</text>
    <text x="0" y="5" w="130" h="5" align="right">Ventas: {$Ventas}, la mayor {$Mayor|#,##0.00}</text>
  </reportFooter>
  <pageFooter height="8">
    <text x="0" y="2" w="130" h="5" align="center">Página {#page} de {#pages} - {#date|dd/mm/yyyy}</text>
  </pageFooter>
</report>
)";

// The fixture adds a sales table to the report database. agente is citext, so comparisons on it
// ignore case.
class Render : public reporttest::ReportDbTest {
 protected:
  void SetUp() override {
    ReportDbTest::SetUp();
    // Agent A has four sales, one of them before 1 June. B has four sales and C has two.
    database.exec(R"(
      CREATE TABLE ventas (agente citext, nombre text, fecha date, importe numeric(19,4));
      INSERT INTO ventas VALUES
        ('A', 'ANA',   '2024-06-03', 100),    ('A', 'ANA',   '2024-06-04', 250.5), ('A', 'ANA', '2024-06-05', 884),
        ('A', 'ANA',   '2024-05-31', 999),
        ('B', 'BETO',  '2024-06-03', 10),     ('B', 'BETO',  '2024-06-04', 20),
        ('B', 'BETO',  '2024-06-05', 30),     ('B', 'BETO',  '2024-06-06', 40.25),
        ('C', 'CARLA', '2024-06-10', 1000),   ('C', 'CARLA', '2024-06-11', 2000);
    )");
  }

  RunInputs salesInputs() const {
    RunInputs in;
    // The names differ in case from the template's ("Fecha Inicial", "Empresa"), so parameters and
    // formulas are matched regardless of case. The date is given as a Date(...) expression.
    in.parameters = {{"fecha inicial", "Date(2024,6,1)"}};
    in.formulas = {{"EMPRESA", "Grupo Demo S.A."}};
    return in;
  }

  report::RenderOptions options() const {
    report::RenderOptions o;
    // A fixed print date makes {#date} render as 15/06/2024.
    o.printDate = *vb::Date::fromParts(2024, 6, 15, 10, 30, 0);
    return o;
  }
};

TEST_F(Render, GroupsTotalsAndPageNumbersFallOnTheirPages) {
  // Worked totals from 1 June: A = 100 + 250.5 + 884 = 1,234.50, B = 10 + 20 + 30 + 40.25 = 100.25
  // and C = 3,000. That gives 4,334.75 overall, 9 sales and a largest sale of 2,000.
  report::Document doc = report::render(Template::parse(kSales, "ventas.rpt"), salesInputs(), &cn, options());
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_DOUBLE_EQ(doc.pageWidth, 150);
  const report::Page& one = doc.pages[0];
  const report::Page& two = doc.pages[1];

  EXPECT_TRUE(one.hasRun("Ventas por agente - Grupo Demo S.A.")) << one.text();
  EXPECT_TRUE(one.hasRun("Desde 01/06/2024"));
  // The header shows the group's total before its rows are printed, so group totals are computed
  // ahead of laying out the group.
  EXPECT_TRUE(one.hasRun("Agente A (1,234.50)"));  // a group total is known in its header
  EXPECT_TRUE(one.hasRun("Total A: 1,234.50"));
  EXPECT_TRUE(one.hasRun("Agente B (100.25)"));
  EXPECT_TRUE(one.hasRun("Página 1 de 2 - 15/06/2024"));
  EXPECT_FALSE(one.contains("999.00")) << "the sale before the start date is not selected";
  EXPECT_FALSE(one.contains("Total B"));

  EXPECT_TRUE(two.hasRun("Fecha"));  // the page header
  EXPECT_TRUE(two.hasRun("Agente B (100.25)")) << "B's header is repeated on the page it continues on";
  EXPECT_TRUE(two.hasRun("Total B: 100.25"));
  EXPECT_TRUE(two.hasRun("Total C: 3,000.00"));
  EXPECT_TRUE(two.hasRun("Total general: 4,334.75"));
  EXPECT_TRUE(two.hasRun("Ventas: 9, la mayor 2,000.00"));
  EXPECT_TRUE(two.hasRun("Página 2 de 2 - 15/06/2024"));
  EXPECT_FALSE(two.contains("Ventas por agente")) << "the report header is on the first page only";

  // The running total restarts with each agent: B's last sale shows B's whole total.
  std::vector<std::string> lines = two.textLines();
  // Acumulado restarts with each agent. B's last sale shows B's sum of 100.25 next to its own
  // 40.25, and C's first sale shows 1,000 twice.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "06/06/2024 100.25 40.25"), lines.end()) << two.text();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "10/06/2024 1,000.00 1,000.00"), lines.end()) << two.text();

  // Sales sit between the page header and the page footer.
  for (const report::Page* page : {&one, &two})
    for (const report::TextRun& run : page->texts) {
      // On a 100 mm page with 10 mm margins every text run, page header and footer included, lies
      // within 10 to 90 mm. The small tolerance absorbs floating-point error.
      EXPECT_GE(run.y, 10.0);
      EXPECT_LE(run.y + run.height, 90.0 + 1e-9) << run.text;
    }
}

TEST_F(Render, ThePdfReadsBackPageByPage) {
  report::Document doc = report::render(Template::parse(kSales, "ventas.rpt"), salesInputs(), &cn, options());
  const auto file = folder.path() / "ventas.pdf";
  report::writePdf(doc, file);
  std::string text = pdfText(file);
  // pdfText separates pages with form feeds, so splitting on "\f" yields the text page by page.
  std::vector<std::string> pages = vb::Split(text, "\f");
  ASSERT_GE(pages.size(), 2u) << text;
  EXPECT_NE(pages[0].find("Ventas por agente - Grupo Demo S.A."), std::string::npos) << text;
  EXPECT_NE(pages[0].find("Total A: 1,234.50"), std::string::npos) << text;
  EXPECT_NE(pages[0].find("Página 1 de 2"), std::string::npos) << text;
  EXPECT_NE(pages[1].find("Total general: 4,334.75"), std::string::npos) << text;
  EXPECT_NE(pages[1].find("Página 2 de 2"), std::string::npos) << text;
  // Nothing but the file is left in the folder.
  EXPECT_EQ(folder.files(), std::vector<std::filesystem::path>{file});
}

TEST_F(Render, AQueryTheDatabaseRefusesStopsTheRun) {
  const char* xml = R"(<report><query>SELECT nombre FROM no_existe</query>
    <detail height="5"><text w="50">{nombre}</text></detail></report>)";
  // errorOf runs the lambda and returns the report::Error it throws.
  report::Error e = errorOf([&] { report::render(Template::parse(xml, "malo.rpt"), {}, &cn, options()); });
  EXPECT_EQ(e.kind(), ErrorKind::QueryFailed);
  // The message starts with a fixed prefix naming the template file. The database's own text
  // follows, which names the missing table.
  EXPECT_EQ(std::string(e.what()).rfind("No se pudieron leer los datos del reporte malo.rpt: ", 0), 0u) << e.what();
  EXPECT_NE(std::string(e.what()).find("no_existe"), std::string::npos) << e.what();
}

// Values that contain quotes or an OR clause match no name and leave the table intact. This shows
// the value is bound as a query parameter rather than spliced into the SQL.
TEST_F(Render, ParametersReachTheQueryBoundNeverPasted) {
  const char* xml = R"(<report><parameter name="Nombre"/>
    <query>SELECT count(*) AS n FROM ventas WHERE nombre = ${Nombre}</query>
    <detail height="5"><text w="50">{n}</text></detail></report>)";
  Template t = Template::parse(xml, "p.rpt");
  auto count = [&](const char* name) {
    RunInputs in;
    in.parameters = {{"Nombre", name}};
    return report::render(t, in, &cn, options()).pages.at(0).text();
  };
  // ANA's count is 4 because this query has no date filter.
  EXPECT_EQ(count("ANA"), "4");
  EXPECT_EQ(count("x' OR '1'='1"), "0");
  EXPECT_EQ(count("O'Brien"), "0");
  EXPECT_EQ(database.scalar("SELECT count(*) FROM ventas"), "10");
}

// The count of generate_series(1, N) is N, so the output shows which value won. The template
// default 2 is beaten by a proposed 5, which is beaten by a given 7. Names match regardless of
// case.
TEST_F(Render, AProposedValueComesBeforeTheTemplatesDefaultAndAfterAGivenOne) {
  const char* xml = R"(<report><parameter name="Hasta" type="integer" default="2"/>
    <query>SELECT count(*) AS n FROM generate_series(1, ${Hasta})</query>
    <detail height="5"><text w="50">{n}</text></detail></report>)";
  Template t = Template::parse(xml, "p.rpt");
  RunInputs in;
  EXPECT_EQ(report::render(t, in, &cn, options()).pages.at(0).text(), "2");
  in.proposedParameters = {{"hasta", "5"}};
  EXPECT_EQ(report::render(t, in, &cn, options()).pages.at(0).text(), "5");
  in.parameters = {{"HASTA", "7"}};
  EXPECT_EQ(report::render(t, in, &cn, options()).pages.at(0).text(), "7");
}

TEST_F(Render, AMissingParameterWithoutDefaultIsNamed) {
  // Fecha Inicial has no default, so running without inputs fails with ParameterInvalid. The
  // message names both the parameter and the file.
  report::Error e = errorOf([&] { report::render(Template::parse(kSales, "ventas.rpt"), {}, &cn, options()); });
  EXPECT_EQ(e.kind(), ErrorKind::ParameterInvalid);
  EXPECT_STREQ(e.what(), "Falta el valor del parámetro Fecha Inicial del reporte ventas.rpt");
}

// The selection 'b' excludes agent B because agente is citext. The date parameter still applies,
// leaving A's 100, 250.5 and 884 plus C's 1,000, which makes four sales.
TEST_F(Render, ARecordSelectionFromTheWindowReplacesTheTemplates) {
  RunInputs in = salesInputs();
  in.selection = "{agente} <> 'b' and {importe} < 1500";
  report::Document doc = report::render(Template::parse(kSales, "ventas.rpt"), in, &cn, options());
  std::string all;
  for (const auto& p : doc.pages) all += p.text() + "\n";
  EXPECT_EQ(all.find("Total B"), std::string::npos) << all;
  EXPECT_NE(all.find("Total C: 1,000.00"), std::string::npos) << all;
  EXPECT_NE(all.find("Ventas: 4,"), std::string::npos) << all;

  // A selection that names an unknown column is a TemplateInvalid error, and the message quotes
  // the field.
  in.selection = "{no_es_columna} = 1";
  report::Error e = errorOf([&] { report::render(Template::parse(kSales, "ventas.rpt"), in, &cn, options()); });
  EXPECT_EQ(e.kind(), ErrorKind::TemplateInvalid);
  EXPECT_NE(std::string(e.what()).find("{no_es_columna}"), std::string::npos) << e.what();
}

// Since 1 January all ten rows qualify. With newPage each agent starts its own page, and the
// header takes nombre from the group's first row plus the group count. The report footer goes only
// on the last page.
TEST_F(Render, AGroupCanStartEveryPageAndNoRowsStillGiveAPage) {
  const char* xml = R"(<report><parameter name="Desde" type="date"/>
    <query>SELECT agente, nombre FROM ventas WHERE fecha >= ${Desde} ORDER BY agente, fecha</query>
    <total name="n" function="count" group="agente"/>
    <group field="agente" newPage="true"><header height="6"><text w="80">{nombre}: {$n} ventas</text></header></group>
    <reportFooter height="6"><text w="80">Fin</text></reportFooter>
    <pageFooter height="6"><text w="80">{#page}/{#pages}</text></pageFooter></report>)";
  Template t = Template::parse(xml, "g.rpt");
  RunInputs in;
  // A dd/mm/yyyy string is accepted as a date, just like the Date(...) form.
  in.parameters = {{"Desde", "01/01/2024"}};
  report::Document doc = report::render(t, in, &cn, options());
  ASSERT_EQ(doc.pageCount(), 3);
  EXPECT_EQ(doc.pages[0].text(), "ANA: 4 ventas\n1/3");
  EXPECT_EQ(doc.pages[1].text(), "BETO: 4 ventas\n2/3");
  EXPECT_EQ(doc.pages[2].text(), "CARLA: 2 ventas\nFin\n3/3");

  // With no rows the report still yields one page, holding the report footer and page footer.
  in.parameters = {{"Desde", "Date(2030,1,1)"}};
  doc = report::render(t, in, &cn, options());
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_EQ(doc.pages[0].text(), "Fin\n1/1");
}

TEST_F(Render, AWrappedTextGrowsItsBandAndPushesWhatIsBelow) {
  // The query is named, so its column is referenced as {empresa.razonsoc}.
  const char* xml = R"(<report><page size="custom" width="100" height="200" margins="10"/>
    <font family="DejaVu Sans" size="10"/>
    <query name="empresa">SELECT 'Grupo Demo' AS razonsoc</query>
    <reportHeader height="20">
      <text x="0" y="0" w="40" h="5" wrap="true">una frase bastante larga que no cabe en una sola línea del ancho dado</text>
      <line x1="0" y1="6" x2="80" y2="6"/>
      <text x="0" y="8" w="80" h="5">{empresa.razonsoc}</text>
    </reportHeader>
    <detail height="5"><text w="80">debajo</text></detail></report>)";
  report::Document doc = report::render(Template::parse(xml, "w.rpt"), {}, &cn, options());
  const report::Page& page = doc.pages.at(0);
  std::vector<const report::TextRun*> wrapped;
  for (const auto& run : page.texts)
    if (run.x == 10 && run.text != "Grupo Demo" && run.text != "debajo") wrapped.push_back(&run);
  ASSERT_GE(wrapped.size(), 3u) << page.text();
  std::string joined;
  for (const auto* run : wrapped) joined += (joined.empty() ? "" : " ") + run->text;
  EXPECT_EQ(joined, "una frase bastante larga que no cabe en una sola línea del ancho dado");
  const double grownBottom = wrapped.back()->y + wrapped.back()->height;
  ASSERT_EQ(page.lines.size(), 1u);
  // In the template the line sits 1 mm below the text's 5 mm bottom. After wrapping it keeps that
  // 1 mm gap below the grown bottom.
  EXPECT_NEAR(page.lines[0].y1, grownBottom + 1, 1e-6) << "the line moved down with the text above it";
  double companyY = 0, belowY = 0;
  for (const auto& run : page.texts) {
    if (run.text == "Grupo Demo") companyY = run.y;
    if (run.text == "debajo") belowY = run.y;
  }
  EXPECT_GT(companyY, page.lines[0].y1);
  // The detail row starts at or below the bottom of the 5 mm company text, so the whole band grew.
  EXPECT_GT(belowY, companyY + 5 - 1e-9) << "the band grew: the detail comes after it";
}

// A 1x1 PNG.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0x7f, 0x86, 0xe1, 0x3f, 0x00, 0x07, 0x64, 0x02, 0xcb,
    0x07, 0x44, 0xa8, 0xa7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST_F(Render, ImagesAreFoundUnderTheReportsRootWithoutRegardToCase) {
  // The file is stored as Logos/Marca.PNG while the template asks for "\logos\marca.png". Lookup
  // under reportsRoot ignores both case and separator.
  folder.write("Logos/Marca.PNG", std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
  const char* xml = R"(<report><reportHeader height="20">
      <image x="0" y="0" w="30" h="15" src="\logos\marca.png"/>
      <box x="0" y="0" w="30" h="15" fill="#ffcc00" if="{@Marco} = S"/>
    </reportHeader><formula name="Marco">N</formula></report>)";
  report::RenderOptions o = options();
  o.reportsRoot = folder.path();
  Template t = Template::parse(xml, "logo.rpt");
  report::Document doc = report::render(t, {}, &cn, o);
  ASSERT_EQ(doc.pages.at(0).images.size(), 1u);
  EXPECT_EQ(doc.pages[0].images[0].path, (folder.path() / "Logos/Marca.PNG").string());
  // Marco defaults to N, so the box's condition {@Marco} = S fails until the formula is given S.
  EXPECT_TRUE(doc.pages[0].boxes.empty()) << "the box shows only when its condition holds";
  RunInputs marked;
  marked.formulas = {{"Marco", "S"}};
  EXPECT_EQ(report::render(t, marked, &cn, o).pages.at(0).boxes.size(), 1u);
  // The PDF draws the image.
  report::writePdf(doc, folder.path() / "logo.pdf");
  // The written PDF is not empty, which shows the PDF writer accepts the page with the image.
  EXPECT_GT(std::filesystem::file_size(folder.path() / "logo.pdf"), 0u);

  o.reportsRoot = folder.path() / "otra";
  // With a root that lacks the image, rendering fails with ImageMissing. The message quotes src
  // exactly as written.
  report::Error e = errorOf([&] { report::render(t, {}, &cn, o); });
  EXPECT_EQ(e.kind(), ErrorKind::ImageMissing);
  EXPECT_STREQ(e.what(), "No se encontró la imagen \\logos\\marca.png del reporte logo.rpt");
}

TEST_F(Render, APdfThatCannotBeWrittenLeavesNoFile) {
  report::Document doc = report::render(Template::parse(kSales, "ventas.rpt"), salesInputs(), &cn, options());
  const auto target = folder.path() / "no-such-folder" / "ventas.pdf";
  // Writing into a folder that does not exist fails with OutputFailed and leaves no file behind.
  report::Error e = errorOf([&] { report::writePdf(doc, target); });
  EXPECT_EQ(e.kind(), ErrorKind::OutputFailed);
  EXPECT_TRUE(folder.files().empty());
}

}  // namespace
