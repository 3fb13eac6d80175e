/*
 * Exercises g_empresas against daempres rows: Trae loads a company by number, Guarda updates its
 * row, elimina deletes it, traeVERSION reads a module's version and lista returns every company in
 * a given order. CompanyRecord adds company 7 over a fresh database, and boxes() reports every
 * message box shown. A missing company loads defaults that differ from those of a new instance.
 * Database failures reach the caller as db::Error instead of being shown.
 */
#include "core/g_empresas.h"

#include <gtest/gtest.h>

#include "platform/forms/msgbox.h"
#include "tests/shared/fixture.h"

namespace {

// Dereferences fromParts's result, so only valid dates may be passed.
vb::Date fecha(int y, int m, int d) { return *vb::Date::fromParts(y, m, d); }

// Every text column of company 7 holds its own name, so that a column read into the wrong
// property shows.
constexpr const char* kEmpresa7 =
    "INSERT INTO daempres (no_dist, compania, razonsoc, direccio, ciudad, cp, telefono, fax, tipdis, codact, rfc,"
    " fecact, consclien, asigcvecli, fiscales, regimss, reinfon, mensaje, colonia, sitioweb, idcliente, correo,"
    " estado, numext, numint, urlcfd, urlftpext, usuariocfd, passcfd, sucursales, leyregimen) VALUES"
    " ('no_dist', 7, 'razonsoc', 'direccio', 'ciudad', 'cp', 'telefono', 'fax', 'K', 'codact', 'rfc',"
    "  '2024-02-29', 41.5, 'asigcvecli', 'fiscales', 'regimss', 'reinfon', 'mensaje', 'colonia', 'sitioweb',"
    "  'idcliente', 'correo', 'estado', 'numext', 'numint', 'urlcfd', 'urlftpext', 'usuariocfd', 'passcfd',"
    "  'sucursales', 'leyregimen')";

class CompanyRecord : public zen::testing::SharedDatabase {
 protected:
  void SetUp() override {
    SharedDatabase::SetUp();
    database_.exec(kEmpresa7);
  }
  // A NULL result compares as the text "(null)" instead of failing.
  std::string columna(const std::string& sql) { return database_.scalar(sql).value_or("(null)"); }
};

// After a missing company, the texts are empty, asigcvecli is "A", ConsClien is 1 and Fecact is
// the server's date.
void expectDefaults(const g_empresas& e) {
  for (const std::string* texto :
       {&e.LeyRegimen, &e.Sucursales, &e.PassCfd, &e.UsuarioCfd, &e.URLFtpExt, &e.URLcfd, &e.Estado, &e.NumExt,
        &e.NumInt, &e.correo, &e.Mensaje, &e.reinfon, &e.regimss, &e.fiscales, &e.IDCliente, &e.sitioweb,
        &e.Colonia, &e.No_dist, &e.RazonSoc, &e.Direccio, &e.Ciudad, &e.CP, &e.Telefono, &e.Fax, &e.Tipdis,
        &e.Codact, &e.RFC})
    EXPECT_EQ(*texto, "");
  EXPECT_EQ(e.asigcvecli, "A");
  EXPECT_EQ(e.ConsClien, 1.0);
  EXPECT_EQ(e.Fecact, Publico::vg_FechaServidor);
}

}  // namespace

TEST_F(CompanyRecord, LoadsEveryColumnIntoItsProperty) {
  g_empresas e;
  e.Trae(7);
  EXPECT_EQ(e.No_dist, "no_dist");
  EXPECT_EQ(e.Compania, 7);
  EXPECT_EQ(e.RazonSoc, "razonsoc");
  EXPECT_EQ(e.Direccio, "direccio");
  EXPECT_EQ(e.Ciudad, "ciudad");
  EXPECT_EQ(e.CP, "cp");
  EXPECT_EQ(e.Telefono, "telefono");
  EXPECT_EQ(e.Fax, "fax");
  EXPECT_EQ(e.Tipdis, "K");
  EXPECT_EQ(e.Codact, "codact");
  EXPECT_EQ(e.RFC, "rfc");
  EXPECT_EQ(e.Fecact, fecha(2024, 2, 29));
  EXPECT_EQ(e.ConsClien, 41.5);
  EXPECT_EQ(e.asigcvecli, "asigcvecli");
  EXPECT_EQ(e.fiscales, "fiscales");
  EXPECT_EQ(e.regimss, "regimss");
  EXPECT_EQ(e.reinfon, "reinfon");
  EXPECT_EQ(e.Mensaje, "mensaje");
  EXPECT_EQ(e.Colonia, "colonia");
  EXPECT_EQ(e.sitioweb, "sitioweb");
  EXPECT_EQ(e.IDCliente, "idcliente");
  EXPECT_EQ(e.correo, "correo");
  EXPECT_EQ(e.Estado, "estado");
  EXPECT_EQ(e.NumExt, "numext");
  EXPECT_EQ(e.NumInt, "numint");
  EXPECT_EQ(e.URLcfd, "urlcfd");
  EXPECT_EQ(e.URLFtpExt, "urlftpext");
  EXPECT_EQ(e.UsuarioCfd, "usuariocfd");
  EXPECT_EQ(e.PassCfd, "passcfd");
  EXPECT_EQ(e.Sucursales, "sucursales");
  EXPECT_EQ(e.LeyRegimen, "leyregimen");
}

TEST_F(CompanyRecord, ANewInstanceHoldsEmptyTextsAndZeros) {
  g_empresas e;
  EXPECT_EQ(e.Compania, 0);
  EXPECT_EQ(e.ConsClien, 0.0);
  EXPECT_EQ(e.asigcvecli, "");
  EXPECT_EQ(e.Fecact, vb::Date());
}

TEST_F(CompanyRecord, AMissingCompanyGivesTheDefaultsAndKeepsTheNumber) {
  // The server's date is fixed so that the Fecact default can be compared.
  Publico::vg_FechaServidor = fecha(2024, 6, 14);
  g_empresas e;
  // Loading the missing company 3 keeps the number the instance already held, 9, instead of taking
  // 3.
  e.Compania = 9;
  e.Trae(3);
  EXPECT_EQ(e.Compania, 9);
  expectDefaults(e);

  // A company that was loaded and then removed.
  g_empresas cargada;
  cargada.Trae(7);
  database_.exec("DELETE FROM daempres");
  cargada.Trae(7);
  EXPECT_EQ(cargada.Compania, 7);
  expectDefaults(cargada);
}

TEST_F(CompanyRecord, TheSharedInstanceIsCreatedOnFirstUseAndReleasedWithTheLoginState) {
  Publico::vg_Empresa->Trae(7);
  EXPECT_EQ(Publico::vg_Empresa->RazonSoc, "razonsoc");
  core::resetLoginState();
  // resetLoginState releases the shared instance, and the next -> creates a new, empty one.
  EXPECT_FALSE(Publico::vg_Empresa.exists());
  EXPECT_EQ(Publico::vg_Empresa->RazonSoc, "");
}

TEST_F(CompanyRecord, TraeVersionAnswersZeroForAMissingModule) {
  database_.exec("INSERT INTO g_modulos (cve_modulo, descripcion, version) VALUES ('D', 'VENTAS', '2.4.17')");
  g_empresas e;
  e.Trae(7);
  EXPECT_EQ(e.traeVERSION("D"), "2.4.17");
  // The module key matches regardless of case, so "d" finds "D". The quote is matched as text and
  // finds nothing, which gives "0". RazonSoc is untouched, so traeVERSION does not reload the
  // company.
  EXPECT_EQ(e.traeVERSION("d"), "2.4.17");
  EXPECT_EQ(e.traeVERSION("X"), "0");
  EXPECT_EQ(e.traeVERSION("'"), "0");
  EXPECT_EQ(e.RazonSoc, "razonsoc");
}

TEST_F(CompanyRecord, GuardaUpdatesOnlyAnExistingRow) {
  g_empresas e;
  e.Trae(7);
  e.RazonSoc = "NUEVA RAZON, S.A.";
  e.Tipdis = "H";
  e.ConsClien = 42;
  e.Fecact = fecha(2025, 1, 2);
  e.Guarda();
  g_empresas leida;
  leida.Trae(7);
  EXPECT_EQ(leida.RazonSoc, "NUEVA RAZON, S.A.");
  EXPECT_EQ(leida.Tipdis, "H");
  EXPECT_EQ(leida.ConsClien, 42.0);
  EXPECT_EQ(leida.Fecact, fecha(2025, 1, 2));
  // A field not changed before Guarda keeps its stored value.
  EXPECT_EQ(leida.Colonia, "colonia");

  // Without a row for company 5, Guarda adds nothing.
  g_empresas sinRenglon;
  sinRenglon.Compania = 5;
  sinRenglon.RazonSoc = "NO EXISTE";
  sinRenglon.Guarda();
  EXPECT_EQ(columna("SELECT count(*) FROM daempres"), "1");

  database_.exec("INSERT INTO daempres (compania, razonsoc) VALUES (0, 'CERO')");
  // A new instance has number 0, and its Guarda leaves the row for company 0 unchanged.
  g_empresas cero;
  cero.RazonSoc = "CAMBIADA";
  cero.Guarda();
  EXPECT_EQ(columna("SELECT razonsoc FROM daempres WHERE compania = 0"), "CERO");
  EXPECT_TRUE(boxes().empty());
}

TEST_F(CompanyRecord, EliminaDeletesOnceAndSaysWhenTheRowIsGone) {
  g_empresas e;
  e.Trae(7);
  e.elimina();
  EXPECT_EQ(columna("SELECT count(*) FROM daempres"), "0");
  EXPECT_TRUE(boxes().empty());
  // The second elimina finds no row and shows one information box with OK.
  e.elimina();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].prompt, "Este registro ya fue eliminado...");
  EXPECT_EQ(boxes()[0].style, forms::vbInformation | forms::vbOKOnly);
  EXPECT_EQ(boxes()[0].title, "Velquor");

  database_.exec("INSERT INTO daempres (compania) VALUES (0)");
  // A new instance's elimina removes nothing and shows no box, even though a row for company 0
  // exists.
  g_empresas cero;
  cero.elimina();
  EXPECT_EQ(columna("SELECT count(*) FROM daempres"), "1");
  EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(CompanyRecord, ADatabaseFailureReachesTheCaller) {
  g_empresas e;
  e.Trae(7);
  // With the connection closed, each method throws db::Error and no box is shown.
  Publico::vg_Conexion->close();
  EXPECT_THROW(e.Trae(7), db::Error);
  EXPECT_THROW(e.Guarda(), db::Error);
  EXPECT_THROW(e.elimina(), db::Error);
  EXPECT_THROW(e.traeVERSION("D"), db::Error);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(CompanyRecord, ListaOrdersEveryCompany) {
  database_.exec("INSERT INTO daempres (compania, razonsoc) VALUES (1, 'zeta')");
  g_empresas e;
  db::Resultset rs = e.lista("razonsoc");
  EXPECT_EQ(rs.rowCount(), 2);
  // Ordered by razonsoc, 'razonsoc' comes before 'zeta', so company 7 is the first row.
  EXPECT_EQ(rs.value("compania").toInteger(), 7);
}

TEST_F(CompanyRecord, ListaOrdersOnlyByColumnsOfTheTable) {
  g_empresas e;
  // The order may name columns in any case, with DESC and a comma-separated list.
  EXPECT_EQ(e.lista("RazonSoc DESC, compania").rowCount(), 1);
  // An order that is not a column list throws, including an empty one. The row count staying at 1
  // shows the DELETE in the first order never ran.
  for (const char* orden : {"razonsoc; DELETE FROM daempres", "razonsoc --", "empresa", ""})
    EXPECT_THROW(e.lista(orden), db::Error) << orden;
  EXPECT_EQ(columna("SELECT count(*) FROM daempres"), "1");
}
