// Loading a customer and the look-ups of the customer record.
#include <gtest/gtest.h>

#include "customers/a_client.h"
#include "tests/customers/fixture.h"
#include "tests/support/vb_error.h"

namespace {

using zen::testing::columnasCliente;
using zen::testing::leida;

// Fixture adding nothing to zen::testing::Clientes; the tests reach its helpers (clienteCompleto,
// cliente, permiteNulos, cuenta, fecha, diaDeLogin) and its database_ and driver_ members through
// it.
class CustomerLoad : public zen::testing::Clientes {};

// Every property but Clave as Trae leaves it after a miss.
void esperaValoresPorOmision(const a_client& c, const vb::Date& diaDeLogin, const std::string& usuario) {
  // Walks every column that columnasCliente maps and reads each property through leida, so a newly
  // mapped column is checked without touching this helper; the expected text is chosen first by
  // the member pointer's type, then by column name.
  for (const auto& col : columnasCliente()) {
    const std::string nombre = col.columna;
    if (nombre == "clave") continue;
    // A column matched by none of the branches below is expected as "", which is the reset value
    // of a text property.
    std::string esperado;
    // Date properties are expected to hold the login day, compared as yyyy-mm-dd text, and int16
    // properties to hold "0"; opcom_alf1 holds the user passed in, opcom_pre1 holds "P" and
    // seguimiento holds "S".
    if (std::holds_alternative<vb::Date a_client::*>(col.propiedad))
      esperado = vb::Format(vb::Variant(diaDeLogin), "yyyy-mm-dd");
    else if (std::holds_alternative<std::int16_t a_client::*>(col.propiedad))
      esperado = "0";
    else if (nombre == "opcom_alf1")
      esperado = usuario;
    else if (nombre == "opcom_pre1")
      esperado = "P";
    else if (nombre == "seguimiento")
      esperado = "S";
    // Streaming the column name makes a failure report which property differed.
    EXPECT_EQ(leida(c, col.propiedad), esperado) << nombre;
  }
}

}  // namespace

// clienteCompleto fills every column of row 71, so each property must come back equal to its
// column's col.valor after Trae.
TEST_F(CustomerLoad, LoadsEveryColumnIntoItsProperty) {
  clienteCompleto("71");
  a_client c;
  ASSERT_TRUE(c.Trae("71"));
  for (const auto& col : columnasCliente()) EXPECT_EQ(leida(c, col.propiedad), col.valor) << col.columna;
}

TEST_F(CustomerLoad, AMissResetsEveryPropertyButTheKeyAndNullsLeaveTheirProperty) {
  // Lets these three columns hold NULL so that the row below can be stored.
  permiteNulos("a_client", {"razon", "fech_nac", "seguimiento"});
  database_.exec("INSERT INTO a_client (clave, razon, fech_nac, seguimiento) VALUES ('71', 'ACME SA', NULL, NULL)");

  a_client c;
  // "7-1" finds row 71 because Trae cleans the key, and Clave takes the stored key, not the typed
  // one.
  ASSERT_TRUE(c.Trae("7-1"));
  EXPECT_EQ(c.Clave, "71");
  EXPECT_EQ(c.Razon, "ACME SA");
  EXPECT_EQ(c.fech_nac, vb::Date());  // a Null date leaves the zero date of a fresh object
  EXPECT_EQ(c.Seguimiento, "");
  // fecalt, left out of the INSERT, reads as fecha(1980, 1, 1).
  EXPECT_EQ(c.fecalt, fecha(1980, 1, 1));

  // A miss returns false, keeps Clave as it was, and resets every other property, with dates
  // carrying no time part.
  EXPECT_FALSE(c.Trae("ZZZ"));
  EXPECT_EQ(c.Clave, "71");  // neither cleared nor the key asked for
  esperaValoresPorOmision(c, diaDeLogin(), "VENTAS1");
  EXPECT_FALSE(c.fech_nac.hasTime());

  // After the miss, the Null date and flag keep the defaults; a Null name reads as "".
  database_.exec("UPDATE a_client SET razon = NULL");
  // Razon is given a value first, so the check below shows that the NULL name overwrote it with ""
  // rather than leaving it alone.
  c.Razon = "ALGO";
  ASSERT_TRUE(c.Trae("71"));
  // The NULL date and flag columns do not touch their properties, so the values set by the miss,
  // the login day and "S", are still there after the reload.
  EXPECT_EQ(c.fech_nac, diaDeLogin());
  EXPECT_EQ(c.Seguimiento, "S");
  EXPECT_EQ(c.Razon, "");
  // None of these loads showed a message box.
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(CustomerLoad, ABrokenConnectionLoadsTheDefaultsWithoutAnError) {
  clienteCompleto("71");
  a_client c;
  ASSERT_TRUE(c.Trae("71"));
  // Closing the shared connection makes the next Trae fail inside; it must return false without
  // throwing or showing a box, and still reset to the defaults.
  Publico::vg_Conexion->close();
  bool hallado = true;
  EXPECT_NO_THROW(hallado = c.Trae("71"));
  EXPECT_FALSE(hallado);
  EXPECT_EQ(c.Clave, "71");
  esperaValoresPorOmision(c, diaDeLogin(), "VENTAS1");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(CustomerLoad, TheKeyIsLookedUpCleanedWithoutCaseOrTrailingBlanks) {
  clienteCompleto("71");
  clienteCompleto("AB");
  struct Caso {
    const char* tecleada;
    const char* hallada;  // "" when no customer is found
  };
  const Caso casos[] = {
      {"71", "71"},   {"7/1", "71"},  {"7<1", "71"},  {"7>1", "71"},  {"7?1", "71"},  {"7\\1", "71"},
      {"7|1", "71"},  {"7*1", "71"},  {"7:1", "71"},  {"7'1", "71"},  {"7-1", "71"},  {"7\"1", "71"},
      {"7_1", "71"},  {"71  ", "71"}, {"ab", "AB"},   {"a-b", "AB"},  {" 71", ""},    {"7 1", ""},
      {"' OR ''='", ""}, {"x'; DROP TABLE a_client; --", ""},
  };
  for (const Caso& caso : casos) {
    a_client c;
    // A non-empty hallada means Trae must return true; each case uses a fresh object, so on a miss
    // Clave stays "".
    EXPECT_EQ(c.Trae(caso.tecleada), *caso.hallada != '\0') << caso.tecleada;
    EXPECT_EQ(c.Clave, caso.hallada) << caso.tecleada;
  }
  // Two rows before and after, so no typed key changed the table.
  EXPECT_EQ(cuenta("a_client"), "2");
}

TEST_F(CustomerLoad, TraexdescripFindsTheKeyOfAnExactName) {
  clienteCompleto("71");
  // traexdescrip returns the key of the row whose razon equals the whole name, ignoring case and
  // trailing blanks; empty or blank text gives "", and so does a closed connection.
  database_.exec("INSERT INTO a_client (clave, razon) VALUES ('72', 'OHARA Y ASOCIADOS'), ('73', 'ACME'), ('74', 'ACME')");
  a_client c;
  EXPECT_EQ(c.traexdescrip("ACME SA"), "71");
  EXPECT_EQ(c.traexdescrip("acme sa  "), "71");
  EXPECT_EQ(c.traexdescrip("ACME S"), "");                 // the whole name, not a part
  // The apostrophe is stripped from the argument before the lookup, so this finds the row stored
  // as "OHARA Y ASOCIADOS".
  EXPECT_EQ(c.traexdescrip("O'HARA Y ASOCIADOS"), "72");   // looked up without the apostrophe
  EXPECT_EQ(c.traexdescrip("   "), "");
  EXPECT_EQ(c.traexdescrip(""), "");
  // Two rows share "ACME", and the test accepts either key because the lookup's choice between
  // them is not fixed.
  const std::string compartido = c.traexdescrip("ACME");
  EXPECT_TRUE(compartido == "73" || compartido == "74") << compartido;
  Publico::vg_Conexion->close();
  EXPECT_EQ(c.traexdescrip("ACME SA"), "");
}

TEST_F(CustomerLoad, TraexnombresComparesTheCleanedNames) {
  cliente({.clave = "71", .nombre = "PEDRO", .apepat = "SOLIS", .apemat = "RUIZ"});
  cliente({.clave = "72", .nombre = "ANA", .apepat = "O'BRIEN", .apemat = "DIAZ"});
  cliente({.clave = "73", .nombre = "LUIS", .apepat = "DEL RIO", .apemat = "PEÑA"});
  a_client c;
  // traexnombres cleans and uppercases the three names before comparing them, so "pedro" and
  // "PED-RO" both find 71; a Null first name or a closed connection gives "".
  EXPECT_EQ(c.traexnombres(vb::Variant("pedro"), vb::Variant("Solis"), "RUIZ "), "71");
  EXPECT_EQ(c.traexnombres(vb::Variant("LUIS"), vb::Variant("DEL RIO"), "PEÑA"), "73");
  EXPECT_EQ(c.traexnombres(vb::Variant("PEDRO"), vb::Variant("SOLIS"), "RUIZ X"), "");
  // The stored surname keeps its apostrophe; the one looked up has lost it.
  EXPECT_EQ(c.traexnombres(vb::Variant("ANA"), vb::Variant("O'BRIEN"), "DIAZ"), "");
  EXPECT_EQ(c.traexnombres(vb::Variant("PED-RO"), vb::Variant("SOLIS"), "RUIZ"), "71");
  EXPECT_EQ(c.traexnombres(vb::Variant(vb::Null), vb::Variant("SOLIS"), "RUIZ"), "");
  Publico::vg_Conexion->close();
  EXPECT_EQ(c.traexnombres(vb::Variant("PEDRO"), vb::Variant("SOLIS"), "RUIZ"), "");
}

// tiene_cartera checks whether the cleaned key has an account row; unlike Trae, it lets a
// connection failure through as db::Error.
TEST_F(CustomerLoad, TieneCarteraTellsWhetherTheCustomerHasAnAccount) {
  cliente({.clave = "71"});
  cliente({.clave = "72"});
  cuentaCliente({.clave = "71", .area = "CV"});
  a_client c;
  EXPECT_TRUE(c.tiene_cartera("71"));
  EXPECT_TRUE(c.tiene_cartera("7-1"));
  EXPECT_FALSE(c.tiene_cartera("72"));
  Publico::vg_Conexion->close();
  EXPECT_THROW(c.tiene_cartera("71"), db::Error);
}

TEST_F(CustomerLoad, FirstAndLastKeysCompareAsText) {
  a_client c;
  // With no rows, both lookups throw db::Error.
  EXPECT_THROW(c.Trae_Primero(), db::Error);
  EXPECT_THROW(c.Trae_Ultimo(), db::Error);
  database_.exec("INSERT INTO a_client (clave) VALUES ('10'), ('9'), ('100'), ('71')");
  // Keys compare as text, "10" < "100" < "71" < "9", so the first is "10" and the last is "9".
  EXPECT_EQ(c.Trae_Primero(), "10");
  EXPECT_EQ(c.Trae_Ultimo(), "9");
}

// Asigna_Clave returns daempres.asigcvecli, "A" in the fixture; a NULL value raises
// InvalidUseOfNull and a missing row raises db::Error.
TEST_F(CustomerLoad, AsignaClaveReadsTheCompanySetting) {
  a_client c;
  EXPECT_EQ(c.Asigna_Clave(), "A");
  database_.exec("UPDATE daempres SET asigcvecli = 'M'");
  EXPECT_EQ(c.Asigna_Clave(), "M");
  permiteNulos("daempres", {"asigcvecli"});
  database_.exec("UPDATE daempres SET asigcvecli = NULL");
  EXPECT_VB_ERROR(c.Asigna_Clave(), vb::ErrorNumber::InvalidUseOfNull);
  database_.exec("DELETE FROM daempres");
  EXPECT_THROW(c.Asigna_Clave(), db::Error);
}

TEST_F(CustomerLoad, ExisteRfcTellsOnlyOfAnotherCustomer) {
  cliente({.clave = "71", .rfc = "ACM-990101-AB1"});
  cliente({.clave = "75", .rfc = "DOB-800101-XY1"});
  cliente({.clave = "72", .rfc = "DOB-800101-XY1"});
  a_client c;
  ASSERT_TRUE(c.Trae("71"));
  // The current customer's own row is not counted, nor is a value nobody holds or a quote-bearing
  // text.
  EXPECT_FALSE(c.existe_rfc(vb::Variant("ACM-990101-AB1")));   // its own
  EXPECT_FALSE(c.existe_rfc(vb::Variant("ZZZ-990101-AB1")));   // nobody's
  EXPECT_FALSE(c.existe_rfc(vb::Variant("' OR ''='")));
  EXPECT_TRUE(driver_.boxes().empty());

  // Two others hold it: the lowest key is told.
  driver_.expectBox("El RFC Ya Existe en el Catalogo y Corresponde al Cliente: 72", forms::vbInformation);
  // The RFC matches ignoring case and trailing blanks; customers 72 and 75 both hold it, and the
  // box names 72, the lowest key as text.
  EXPECT_TRUE(c.existe_rfc(vb::Variant("dob-800101-xy1 ")));
  EXPECT_EQ(driver_.lastBox().buttons, forms::vbOKOnly);

  // With Clave "72" the call returns false even though 75 also holds the RFC: only the holder with
  // the lowest key is compared with the current key.
  c.Clave = "72";
  EXPECT_FALSE(c.existe_rfc(vb::Variant("DOB-800101-XY1")));
  Publico::vg_Conexion->close();
  EXPECT_THROW(c.existe_rfc(vb::Variant("ACM-990101-AB1")), db::Error);
}

TEST_F(CustomerLoad, ListaSearchesOneColumnOfTheTable) {
  database_.exec(
      "INSERT INTO a_client (clave, razon, ciudad) VALUES ('71', 'ACME SA', 'LEON'), ('72', 'BETA', 'SILAO'),"
      " ('73', 'ACERO DEL NORTE', 'LEONES'), ('74', 'ZACME_X', 'NUEVO LEON')");
  // Collects the clave of each row in the resultset's order, each followed by a blank.
  auto claves = [](db::Resultset rs) {
    std::string lista;
    for (; !rs.eof(); rs.moveNext()) lista += rs.value("clave").toString() + " ";
    return lista;
  };
  a_client c;
  {
    // An empty pattern returns every row ordered by the searched column (ACERO, ACME SA, BETA,
    // ZACME_X gives 73 71 72 74), and the field name's case is ignored.
    db::Resultset todos = c.lista("Razon", "");
    EXPECT_EQ(todos.rowCount(), 4);
    EXPECT_EQ(claves(std::move(todos)), "73 71 72 74 ");
  }
  // The pattern matches anywhere in the value, so "ac%e" also finds ZACME_X.
  EXPECT_EQ(claves(c.lista("razon", "ac%e")), "73 71 74 ");  // "%" is a wildcard
  EXPECT_EQ(claves(c.lista("RAZON", "me_x")), "");           // "_" is cleaned away: "mex"
  // "m-e_" cleans to "me", which is found in ACME SA and ZACME_X.
  EXPECT_EQ(claves(c.lista("razon", "m-e_")), "71 74 ");
  // Rows come ordered by Ciudad: LEON, LEONES, NUEVO LEON.
  EXPECT_EQ(claves(c.lista("Ciudad", "leo")), "71 73 74 ");
  EXPECT_EQ(c.lista("Usuario", "").rowCount(), 4);
  // fecalt is searched as text, and "1980" matches all four rows.
  EXPECT_EQ(c.lista("fecalt", "1980").rowCount(), 4);

  // Unknown names, names with extra text, an empty name and xmin all throw db::Error, and the row
  // count afterward shows that none of them changed the table.
  for (const char* campo : {"sUsuario", "razon; DROP TABLE a_client", "razon --", "", "xmin"})
    EXPECT_THROW(c.lista(campo, "A"), db::Error) << campo;
  EXPECT_EQ(cuenta("a_client"), "4");
  Publico::vg_Conexion->close();
  EXPECT_THROW(c.lista("razon", "A"), db::Error);
}
