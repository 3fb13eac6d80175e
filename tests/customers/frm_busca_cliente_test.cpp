// The customer search: the names that begin with the typed text, by name; the pick handed back
// to the caller; a close without a pick; and the plan of the search on a large customer master.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "customers/frm_busca_cliente.h"
#include "tests/support/desk.h"

namespace {

// Each test starts from the base desk and six customers. The small-letter name of 000104 and the
// underscore in 000105 give the searches a case to fold and a wildcard character to take
// literally.
class CustomerSearch : public zen::testing::Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    cliente({.clave = "000101", .razon = "GARCIA LOPEZ JUAN"});
    cliente({.clave = "000102", .razon = "GARZA RUIZ ANA", .rfc = "GARA-900101-AA1"});
    cliente({.clave = "000103", .razon = "AGUILAR GARCIA PEDRO", .rfc = "AUGP-800101-AA1"});
    cliente({.clave = "000104", .razon = "garay soto luis", .rfc = "GASL-700101-AA1"});
    cliente({.clave = "000105", .razon = "LA_PAZ MOTORS", .rfc = "LPM-010101-AA1"});
    cliente({.clave = "000106", .razon = "LAURA MENDEZ ORTIZ", .rfc = "MEOL-920704-AA1"});
  }
  // The list's rows as "key name" lines.
  static std::string lista(const frm_busca_cliente& w) {
    std::string filas;
    // One line per row, key column then name column. An empty list gives an empty string, so one
    // comparison checks the rows, their order and their count.
    for (int r = 0; r < w.list_clientes.rowCount(); ++r)
      filas += w.list_clientes.cellText(r, 0) + " " + w.list_clientes.cellText(r, 1) + "\n";
    return filas;
  }
};

TEST_F(CustomerSearch, EnterListsTheNamesBeginningWithTheTextByNameAndANameThatMatchesNoneKeepsTheList) {
  driver_.onModal<frm_busca_cliente>([this](frm_busca_cliente& w) {
    EXPECT_EQ(w.Caption(), "Búsqueda de Clientes");
    EXPECT_EQ(w.Tag(), "Personal");
    // Typed in small letters, the text shows in capitals and the search ignores case. The rows
    // come back as GARAY, GARCIA, GARZA, and AGUILAR GARCIA PEDRO is left out because GARCIA is
    // not at the start of its name.
    driver_.type(w.txt_nombre, "gar\n");
    EXPECT_EQ(w.txt_nombre.Text(), "GAR");
    EXPECT_EQ(lista(w), "000104 garay soto luis\n000101 GARCIA LOPEZ JUAN\n000102 GARZA RUIZ ANA\n");
    // The wildcard characters match only themselves.
    driver_.retype(w.txt_nombre, "la_\n");
    EXPECT_EQ(lista(w), "000105 LA_PAZ MOTORS\n");
    // A name that begins no customer, a bare percent sign and blanks each leave the rows of the
    // previous search in place rather than emptying the list.
    for (const char* nada : {"garcilaso\n", "%\n", "   \n"}) {
      driver_.retype(w.txt_nombre, nada);
      EXPECT_EQ(lista(w), "000105 LA_PAZ MOTORS\n") << nada;
    }
    driver_.click(w.cmd_cancelar);
  });
  // BuscaCliente shows the window modally, so the handler above runs inside this call. The tag
  // checked above matches the text passed here, and a cancel returns no key.
  EXPECT_EQ(customers::BuscaCliente("Personal"), std::nullopt);
}

// How the person leaves the window, and the key the caller gets.
struct Salida {
  const char* nombre;
  void (*sale)(forms::testing::Driver&, frm_busca_cliente&);
  std::optional<std::string> clave;
};

class CustomerSearchExit : public CustomerSearch, public ::testing::WithParamInterface<Salida> {};

TEST_P(CustomerSearchExit, ThePickOrNothingReachesTheCaller) {
  const Salida& s = GetParam();
  driver_.onModal<frm_busca_cliente>([this, &s](frm_busca_cliente& w) {
    driver_.type(w.txt_nombre, "GAR\n");
    driver_.click(w.cmd_aceptar);  // no current customer yet: nothing picked, the window stays
    EXPECT_TRUE(w.isShown());
    s.sale(driver_, w);
  });
  EXPECT_EQ(customers::BuscaCliente("Otro"), s.clave);
  EXPECT_FALSE(forms::isLoaded<frm_busca_cliente>());
}

using D = forms::testing::Driver;

// After GAR the rows are 000104, 000101 and 000102 in that order, so choosing row 1 means 000101
// and row 2 means 000102.
const Salida kSalidas[] = {
    {"accept", [](D& d, frm_busca_cliente& w) { d.choose(w.list_clientes, 1); d.click(w.cmd_aceptar); }, "000101"},
    {"double_click", [](D& d, frm_busca_cliente& w) { d.choose(w.list_clientes, 2); d.dblClick(w.list_clientes); },
     "000102"},
    {"cancel", [](D& d, frm_busca_cliente& w) { d.choose(w.list_clientes, 2); d.click(w.cmd_cancelar); },
     std::nullopt},
    {"escape", [](D& d, frm_busca_cliente& w) { d.choose(w.list_clientes, 2); d.pressEscape(w); }, std::nullopt},
};

// Each test is named after the entry's nombre, which gtest accepts only as letters, digits and
// underscores; hence double_click.
INSTANTIATE_TEST_SUITE_P(Exits, CustomerSearchExit, ::testing::ValuesIn(kSalidas),
                         [](const ::testing::TestParamInfo<Salida>& caso) { return std::string(caso.param.nombre); });

TEST_F(CustomerSearch, TheSearchOfALargeCustomerMasterReadsTheNameIndex) {
  // Twenty thousand extra names, none beginning with GAR, and a fresh ANALYZE give the planner the
  // statistics to prefer the prefix index over reading the whole table.
  exec("INSERT INTO a_client (clave, razon) SELECT 'X' || lpad(i::text, 5, '0'), 'CLIENTE ' || md5(i::text)"
       " FROM generate_series(1, 20000) i; ANALYZE a_client");
  // Preparing the window's own query text with one text parameter lets EXPLAIN show the plan that
  // query gets for a prefix pattern such as GAR%.
  Publico::vg_Conexion->execute(std::string("PREPARE busca(text) AS ") + frm_busca_cliente::kConsulta, {});
  db::Resultset rs = Publico::vg_Conexion->openResultset("EXPLAIN EXECUTE busca('GAR%')", {});
  std::string plan;
  // Each row of the EXPLAIN result is one line of plan text.
  for (; !rs.eof(); rs.moveNext()) plan += rs.value(0).toString() + "\n";
  EXPECT_NE(plan.find("a_client_razon_prefijo"), std::string::npos) << plan;
  EXPECT_EQ(plan.find("Seq Scan"), std::string::npos) << plan;
}

}  // namespace
