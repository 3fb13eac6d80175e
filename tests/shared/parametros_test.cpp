/*
 * Tests the Parametros readers, each of which looks up one g_parame row by module letter and
 * variable number and turns valornum or valtext into a typed answer. A case table puts zero or one
 * row in place, reads the value through the reader under test, renders it as text and compares it
 * with the expected result. The cases cover status A against others, NULL columns, exact-case
 * flags and missing rows. Other tests check that every call rereads the table, that the SQL_utils
 * cursor state survives, that the expired-days subquery works inside other SQL, and that a
 * database failure propagates as db::Error with no message box.
 */
#include "core/parametros.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "core/publico.h"
#include "core/sql_utils.h"
#include "tests/shared/fixture.h"

namespace {

// What a row holds in a case; no row at all when the case has none.
struct Fila {
  std::string valornum;  // SQL text: a number or NULL
  std::string valtext;   // SQL text: a literal or NULL
  std::string status;
};

// One rendering per reader result type lets the case table compare them all as strings; strings
// are quoted so empty or padded results show, and an empty optional reads "(nada)".
std::string texto(bool b) { return b ? "sí" : "no"; }
std::string texto(std::int16_t n) { return std::to_string(n); }
std::string texto(const std::string& s) { return "'" + s + "'"; }
std::string texto(const std::optional<std::string>& s) { return s ? texto(*s) : "(nada)"; }
std::string texto(const std::optional<vb::Currency>& c) { return c ? c->toString() : "(nada)"; }

// Pairs a module and variable number with a call to the reader under test; ponFila keys the row
// with the first two.
struct Lector {
  std::string modulo;
  int numero;
  std::function<std::string()> lee;
};

class ParameterRows : public zen::testing::SharedDatabase {
 protected:
  // Clears the table so each case sees at most one row; the Fila texts are pasted unquoted, so
  // they must already be SQL literals or NULL.
  void ponFila(const Lector& l, const std::optional<Fila>& fila) {
    database_.exec("DELETE FROM g_parame");
    if (fila)
      database_.exec("INSERT INTO g_parame (modulo, numvariable, valornum, valtext, status) VALUES ('" + l.modulo +
                     "', " + std::to_string(l.numero) + ", " + fila->valornum + ", " + fila->valtext + ", '" +
                     fila->status + "')");
  }
};

}  // namespace

TEST_F(ParameterRows, EachRowFollowsItsOwnRule) {
  using namespace Parametros;
  const Lector A1{"A", 1, [] { return texto(RequiereEmail()); }};
  // A1p and G11p go through the Publico entry points, which must agree with Parametros for the
  // same row.
  const Lector A1p{"A", 1, [] { return texto(Publico::RequiereEmail()); }};
  const Lector D2{"D", 2, [] { return texto(TraeParametroD2()); }};
  const Lector D3{"D", 3, [] { return texto(TraeLigaVersion()); }};
  const Lector D4{"D", 4, [] { return texto(TraeImporteMinimoAnticipos()); }};
  const Lector D5{"D", 5, [] { return texto(UsadaACambioPorSelector()); }};
  // D 6 returns a 16-bit count: a stored 40000 comes back clamped to 32767 rather than wrapped.
  const Lector D6{"D", 6, [] { return texto(TraeDiasVigenciaProspecto()); }};
  const Lector D7{"D", 7, [] { return texto(MuestraActualizaCliente()); }};
  const Lector D8{"D", 8, [] { return texto(TraeDiasUsadas()); }};
  const Lector D9{"D", 9, [] { return texto(TraeDiasVencidos()); }};
  const Lector G1{"G", 1, [] { return texto(TraeRfcGenerico()); }};
  const Lector G4{"G", 4, [] { return texto(TraeCorreosAuditoria()); }};
  // G 5 and G 10 give no value when the row is missing or inactive, but an empty string when an
  // active row has NULL text.
  const Lector G5{"G", 5, [] { return texto(TraeUrlGateway()); }};
  const Lector G7{"G", 7, [] { return texto(EnviaHyundai()); }};
  const Lector G10{"G", 10, [] { return texto(TraeUrlOrdenesKia()); }};
  const Lector G11{"G", 11, [] { return texto(TraeLigaSAT()); }};
  const Lector G11p{"G", 11, [] { return texto(Publico::TraeLigaSAT()); }};
  const Lector G14{"G", 14, [] { return texto(ValidacionSATApagada()); }};
  const Lector S12{"S", 12, [] { return texto(EnviaOrdenesHyundai()); }};
  // The expected D 3 result when the row or its text is missing: the built-in default, quoted like
  // every string result.
  const std::string omision = texto(std::string(kLigaVersionOmision));

  // lector is a reference; the Lector objects above outlive the loop that uses it.
  struct Caso {
    const Lector& lector;
    std::optional<Fila> fila;
    std::string esperado;
  } casos[] = {
      // A 1, active only, "S" exactly.
      {A1, Fila{"0", "'S'", "A"}, "sí"},
      {A1, Fila{"0", "'s'", "A"}, "no"},
      {A1, Fila{"0", "'S '", "A"}, "no"},
      {A1, Fila{"0", "'S'", "B"}, "no"},
      {A1, Fila{"0", "NULL", "A"}, "no"},
      {A1, std::nullopt, "no"},
      {A1p, Fila{"0", "'S'", "A"}, "sí"},
      {A1p, Fila{"0", "'N'", "A"}, "no"},
      // D 2, any status, as stored.
      {D2, Fila{"0", "' libre '", "A"}, "' libre '"},
      {D2, Fila{"0", "'libre'", "B"}, "'libre'"},
      {D2, Fila{"0", "NULL", "A"}, "''"},
      {D2, std::nullopt, "''"},
      // D 3, any status, trimmed; a built-in address when missing.
      {D3, Fila{"0", "'  http://h/v/  '", "A"}, "'http://h/v/'"},
      {D3, Fila{"0", "'http://h/v/'", "B"}, "'http://h/v/'"},
      {D3, Fila{"0", "NULL", "A"}, omision},
      {D3, std::nullopt, omision},
      // D 4, any status, an amount; no minimum when missing.
      {D4, Fila{"2500.5", "NULL", "A"}, "2500.5"},
      {D4, Fila{"0", "NULL", "B"}, "0"},
      {D4, Fila{"NULL", "'S'", "A"}, "(nada)"},
      {D4, std::nullopt, "(nada)"},
      // D 5, active only, "S".
      {D5, Fila{"0", "'S'", "A"}, "sí"},
      {D5, Fila{"0", "'S'", "B"}, "no"},
      {D5, Fila{"0", "'s'", "A"}, "no"},
      {D5, std::nullopt, "no"},
      // D 6, active only, days; 0 when missing.
      {D6, Fila{"30", "NULL", "A"}, "30"},
      {D6, Fila{"30", "NULL", "B"}, "0"},
      {D6, Fila{"NULL", "NULL", "A"}, "0"},
      {D6, Fila{"40000", "NULL", "A"}, "32767"},
      {D6, std::nullopt, "0"},
      // D 7, active only, "S".
      {D7, Fila{"0", "'S'", "A"}, "sí"},
      {D7, Fila{"0", "'S'", "B"}, "no"},
      {D7, Fila{"0", "'s'", "A"}, "no"},
      {D7, std::nullopt, "no"},
      // D 8, active only, days.
      {D8, Fila{"5", "NULL", "A"}, "5"},
      {D8, Fila{"5", "NULL", "B"}, "0"},
      {D8, std::nullopt, "0"},
      // D 9, any status, days for the caption.
      {D9, Fila{"15", "NULL", "A"}, "15"},
      {D9, Fila{"15", "NULL", "B"}, "15"},
      {D9, Fila{"0", "NULL", "A"}, "0"},
      {D9, std::nullopt, "0"},
      // G 1, any status; the RFC field keeps its text when missing.
      {G1, Fila{"0", "'XAXX010101000'", "A"}, "'XAXX010101000'"},
      {G1, Fila{"0", "'XAXX010101000'", "B"}, "'XAXX010101000'"},
      {G1, Fila{"0", "NULL", "A"}, "(nada)"},
      {G1, std::nullopt, "(nada)"},
      // G 4, active only, lower case.
      {G4, Fila{"0", "'Auditoria@Velquor.MX;Direccion@Velquor.mx'", "A"}, "'auditoria@velquor.mx;direccion@velquor.mx'"},
      {G4, Fila{"0", "'auditoria@velquor.mx'", "B"}, "''"},
      {G4, std::nullopt, "''"},
      // G 5, active only; the client keeps its address when missing, not when the text is Null.
      {G5, Fila{"0", "'http://127.0.0.1:9/gw?wsdl'", "A"}, "'http://127.0.0.1:9/gw?wsdl'"},
      {G5, Fila{"0", "'http://127.0.0.1:9/gw?wsdl'", "B"}, "(nada)"},
      {G5, Fila{"0", "NULL", "A"}, "''"},  // an active row without text: no address
      {G5, std::nullopt, "(nada)"},
      // G 7, any status, "S".
      {G7, Fila{"0", "'S'", "A"}, "sí"},
      {G7, Fila{"0", "'S'", "B"}, "sí"},
      {G7, Fila{"0", "'s'", "A"}, "no"},
      {G7, std::nullopt, "no"},
      // G 10, active only.
      {G10, Fila{"0", "'http://127.0.0.1:9/os?wsdl'", "A"}, "'http://127.0.0.1:9/os?wsdl'"},
      {G10, Fila{"0", "'http://127.0.0.1:9/os?wsdl'", "B"}, "(nada)"},
      {G10, Fila{"0", "NULL", "A"}, "''"},
      {G10, std::nullopt, "(nada)"},
      // G 11, active only; "" when missing.
      {G11, Fila{"0", "'https://sat.example/rfc'", "A"}, "'https://sat.example/rfc'"},
      {G11, Fila{"0", "'https://sat.example/rfc'", "B"}, "''"},
      {G11, std::nullopt, "''"},
      {G11p, Fila{"0", "'https://sat.example/rfc'", "A"}, "'https://sat.example/rfc'"},
      {G11p, std::nullopt, "''"},
      // G 14, active only, "N" switches the SAT check off.
      {G14, Fila{"0", "'N'", "A"}, "sí"},
      {G14, Fila{"0", "'n'", "A"}, "no"},
      {G14, Fila{"0", "'N'", "B"}, "no"},
      {G14, Fila{"0", "'S'", "A"}, "no"},
      {G14, std::nullopt, "no"},
      // S 12, active only, "S".
      {S12, Fila{"0", "'S'", "A"}, "sí"},
      {S12, Fila{"0", "'S '", "A"}, "no"},
      {S12, Fila{"0", "'S'", "B"}, "no"},
      {S12, std::nullopt, "no"},
  };
  for (const auto& c : casos) {
    // Each case replaces the row before reading, so no result carries over from the case before.
    ponFila(c.lector, c.fila);
    // The failure message shows module, number and the row's SQL texts, or "sin renglón" when
    // there is none.
    const std::string fila = c.fila ? c.fila->valornum + ", " + c.fila->valtext + ", " + c.fila->status : "sin renglón";
    EXPECT_EQ(c.lector.lee(), c.esperado) << c.lector.modulo << " " << c.lector.numero << " (" << fila << ")";
  }
  // No case, not even a missing row, may raise a message box.
  EXPECT_TRUE(boxes().empty());
}

TEST_F(ParameterRows, EachUseReadsTheRowAgain) {
  // Without caching, an insert, an update and a delete between calls give 30, 31 and then the
  // default 0.
  database_.exec("INSERT INTO g_parame (modulo, numvariable, valornum, valtext) VALUES ('D', 6, 30, NULL)");
  EXPECT_EQ(Parametros::TraeDiasVigenciaProspecto(), 30);
  database_.exec("UPDATE g_parame SET valornum = 31");
  EXPECT_EQ(Parametros::TraeDiasVigenciaProspecto(), 31);
  database_.exec("DELETE FROM g_parame");
  EXPECT_EQ(Parametros::TraeDiasVigenciaProspecto(), 0);
}

TEST_F(ParameterRows, ReadsLeaveTheCursorLayerAsItWas) {
  database_.exec("INSERT INTO g_parame (modulo, numvariable, valornum, valtext) VALUES ('A', 1, 0, 'S')");
  // An open cursor over 1..3, with one row read and a pending SQL text, must be the same after two
  // parameter reads: the text stays, field 1 is still "1", and the next row is "2".
  SQL_utils::AgregaSQL("SELECT n FROM generate_series(1, 3) AS n ORDER BY n");
  SQL_utils::EjecutaSQL("");
  ASSERT_TRUE(SQL_utils::SiguienteRenglon());
  SQL_utils::AgregaSQL("SELECT 'pendiente'");
  EXPECT_TRUE(Parametros::RequiereEmail());
  EXPECT_EQ(Parametros::TraeLigaVersion(), std::string(Parametros::kLigaVersionOmision));
  EXPECT_EQ(SQL_utils::vg_SQL(), "SELECT 'pendiente'");
  EXPECT_EQ(SQL_utils::Campo(1), "1");
  ASSERT_TRUE(SQL_utils::SiguienteRenglon());
  EXPECT_EQ(SQL_utils::Campo(1), "2");
}

TEST_F(ParameterRows, TheExpiredPlansSubqueryComparesWithTheRowOrWithNothing) {
  // Comparing 15 with the subquery and turning NULL into 'null' shows its three outcomes: no row
  // gives NULL, so the comparison lists no plan; a row of 15, even with status B, gives true; 16
  // gives false.
  const std::string sql = "SELECT coalesce((15 >= " + std::string(Parametros::kSubconsultaDiasVencidos) + ")::text, 'null')";
  EXPECT_EQ(database_.scalar(sql), "null");  // missing row: no plan is listed
  database_.exec("INSERT INTO g_parame (modulo, numvariable, valornum, status) VALUES ('D', 9, 15, 'B')");
  EXPECT_EQ(database_.scalar(sql), "true");
  database_.exec("UPDATE g_parame SET valornum = 16");
  EXPECT_EQ(database_.scalar(sql), "false");
}

TEST_F(ParameterRows, ADatabaseFailureReachesTheCaller) {
  // Dropping the table makes the read fail; the error reaches the caller and no box is shown.
  database_.exec("DROP TABLE g_parame");
  EXPECT_THROW(Parametros::RequiereEmail(), db::Error);
  EXPECT_TRUE(boxes().empty());
}
