// The responsibility letter of an access request, run the way the access-request window runs it.
#include <gtest/gtest.h>

#include <string>

#include "platform/report/control.h"
#include "tests/report/report_test_support.h"

namespace {

class CartaResponsiva : public reporttest::ReportDbTest {
 protected:
  // Stores a request as the access-request window does (the date written day first on the
  // program's connection) and returns its key.
  std::string store(const std::string& nombre, const std::string& jefe) {
    db::Resultset rs = cn.openResultset(
        "INSERT INTO G_solicitudPermiso (Modulo, Perfil, Nombre, Puesto, Correo, Mensajero, Jefe, CSA, Fecha, Rfc, sucursal)"
        " VALUES ('D', '12', '" + nombre + "', 'ASESOR DE VENTAS', 'jlopez@autosdemo.mx', 'jlopez', '" + jefe +
        "', 'MARTA RUIZ', '14/06/2024', 'LOPJ-800101-AB1', 'MATRIZ') RETURNING id");
    return rs.value(0).toString();
  }

  // The letter as the window runs it: report file, title, window, maximised, the key as ID.
  report::ReportControl letter(const std::string& id) {
    report::ReportControl rep;
    rep.ReportFileName(std::string(ZEN_SOURCE_DIR) + "/reports" + "\\contabilidad\\Carta Responsiva.rpt")
        .WindowTitle("Carta Responsiva")
        .Destination(report::ToWindow)
        .WindowState(2)
        .ParameterFields(0, "ID;" + id + ";true");
    return rep;
  }
};

TEST_F(CartaResponsiva, TheLetterOfTheNewRequestOpensMaximisedInItsPreview) {
  store("ANA TORRES", "LUIS GARZA");
  const std::string id = store("JOSE LOPEZ", "PEDRO SALAS");
  report::ReportControl rep = letter(id);
  rep.Action(1);
  rep.Reset();

  ASSERT_EQ(scope.output().previews.size(), 1u);
  const report::Preview& preview = *scope.output().previews[0];
  EXPECT_EQ(preview.title(), "Carta Responsiva");
  EXPECT_EQ(preview.windowState(), 2);
  ASSERT_EQ(preview.pageCount(), 1);
  const report::Page& page = preview.page();
  EXPECT_TRUE(page.hasRun("CARTA RESPONSIVA")) << page.text();
  EXPECT_TRUE(page.hasRun("Solicitud No. " + id));
  EXPECT_TRUE(page.hasRun("Fecha: 14/06/2024"));
  EXPECT_TRUE(page.hasRun("JOSE LOPEZ"));  // the name and its signature line
  EXPECT_TRUE(page.hasRun("LOPJ-800101-AB1"));
  EXPECT_TRUE(page.hasRun("jlopez@autosdemo.mx"));
  EXPECT_TRUE(page.hasRun("PEDRO SALAS"));
  EXPECT_TRUE(page.hasRun("MARTA RUIZ"));
  EXPECT_TRUE(page.hasRun("Página 1 de 1"));
  EXPECT_TRUE(page.contains("Por medio de la presente yo, JOSE LOPEZ, con el puesto de ASESOR DE VENTAS"));
  EXPECT_FALSE(page.contains("ANA TORRES")) << "only the request of the key passed";
}

TEST_F(CartaResponsiva, LongNamesWrapAndTheLetterStaysOnOnePage) {
  const std::string longName(100, 'M');
  const std::string id = store(longName, std::string(100, 'J'));
  report::ReportControl rep = letter(id);
  const auto file = folder.path() / "carta.pdf";
  rep.Destination(report::ToFile).PrintFileName(file.string()).Action(1);
  ASSERT_TRUE(rep.document());
  EXPECT_EQ(rep.document()->pageCount(), 1);
  std::string text = reporttest::pdfText(file);
  EXPECT_NE(text.find("CARTA RESPONSIVA"), std::string::npos) << text;
  EXPECT_NE(text.find("Solicitante"), std::string::npos) << text;
  EXPECT_NE(text.find("Página 1 de 1"), std::string::npos) << text;
  // The signature labels sit below the wrapped names, not on them.
  double nameBottom = 0, labelTop = 1e9;
  for (const auto& run : rep.document()->pages[0].texts) {
    if (run.text.find("MMMM") == 0) nameBottom = std::max(nameBottom, run.y + run.height);
    if (run.text == "Solicitante") labelTop = run.y;
  }
  EXPECT_GE(labelTop, nameBottom - 1e-9);
}

}  // namespace
