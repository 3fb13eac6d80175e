/*
 * Tests the SQL_utils layer: quoting text and nulls, a pending SQL buffer built line by line,
 * running it with an argument appended and with optional values bound to $ places, and reading
 * rows through SiguienteRenglon and Campo. The buffer and the cursor are shared state, so lines
 * added with AgregaSQL accumulate until the next EjecutaSQL, and a run replaces any open result.
 * Every run clears the pending text, whether it succeeds or fails. A refused statement shows one
 * OK-only box whose text starts with a line break, and it leaves no rows. The fixture fills an
 * agentes table in a fresh database and opens the shared connection on it.
 */
#include "core/sql_utils.h"

#include <gtest/gtest.h>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/forms/testing/driver.h"
#include "platform/vb/strings.h"
#include "tests/support/test_database.h"

using namespace SQL_utils;

namespace {

// The shared connection opened on a fresh database, as the login leaves it.
class CursorLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetLoginState();
    // Row 2 holds null date and balance, for Campo's empty text. Row 3 holds an apostrophe. nombre
    // is citext, so comparisons on it ignore case.
    database_.exec(
        "CREATE TABLE agentes (nume smallint PRIMARY KEY, nombre citext, alta date, saldo numeric(19,4));"
        "INSERT INTO agentes VALUES (1, 'Ana', '2024-06-14', 1234.5), (2, 'Luis', NULL, NULL), (3, 'O''Brien', '2023-01-02', 0)");
    Publico::vg_Conexion->open(zen::testing::TestDatabase::serviceName(), database_.name(),
                               zen::testing::TestDatabase::user(), "");
  }
  void TearDown() override { core::resetLoginState(); }

  // Reads every row of the current result set, one column joined by commas.
  static std::string readAll(int column) {
    std::string out;
    while (SiguienteRenglon()) out += (out.empty() ? "" : ",") + Campo(column);
    return out;
  }

  zen::testing::TestDatabase database_;
  forms::testing::Driver driver_;
};

}  // namespace

TEST(CadenaSQL, DoublesApostrophesOnly) {
  struct Case {
    std::string text, literal;
  } cases[] = {
      {"", "''"},
      {"O'Brien", "'O''Brien'"},
      {"''", "''''''"},
      {"say \"hi\"", "'say \"hi\"'"},
      {"año", "'año'"},
  };
  // Only apostrophes are doubled; double quotes and accented letters pass through unchanged, and
  // the empty text becomes two quotes.
  for (const auto& c : cases) EXPECT_EQ(CadenaSQL(c.text), c.literal) << c.text;
}

TEST(NuloSQL, WritesNullForTheEmptyText) {
  EXPECT_EQ(NuloSQL(""), "null");
  EXPECT_EQ(NuloSQL("0"), "0");
  // Only the empty text becomes null; a single blank is kept.
  EXPECT_EQ(NuloSQL(" "), " ");
}

TEST(AgregaSQL, JoinsLinesWithCrLf) {
  // The buffer is shared, so it is cleared before the test and again after it for the tests that
  // follow.
  Reinicia();
  AgregaSQL("");
  EXPECT_EQ(vg_SQL(), "");  // nothing pending stays nothing
  AgregaSQL("SELECT 1");
  AgregaSQL("");
  EXPECT_EQ(vg_SQL(), "SELECT 1\r\n");  // an empty line on pending text leaves a line break
  AgregaSQL("FROM x");
  // A line break goes in only when text is already pending. That is why the empty line after
  // "SELECT 1" leaves one break and "FROM x" adds a second.
  EXPECT_EQ(vg_SQL(), "SELECT 1\r\n\r\nFROM x");
  Reinicia();
}

TEST_F(CursorLayer, QueuedLinesRunAndStepThroughTheRows) {
  AgregaSQL("SELECT nume, nombre");
  // Luis is left out even though the literal is lowercase, because nombre is citext.
  AgregaSQL("FROM agentes WHERE nombre <> " + CadenaSQL("luis"));
  AgregaSQL("ORDER BY nume");
  EjecutaSQL("");
  EXPECT_EQ(vg_SQL(), "");
  EXPECT_EQ(readAll(2), "Ana,O'Brien");
  EXPECT_FALSE(vg_CursorAbierto());
  EXPECT_FALSE(SiguienteRenglon());  // and keeps saying so until the next run
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(CursorLayer, TheArgumentIsGluedToTheLastLine) {
  AgregaSQL("SELECT nombre FROM agentes WHERE nume =");
  // The argument is appended with no line break; the leading blank in " 3" is the only separator.
  EjecutaSQL(" 3");
  ASSERT_TRUE(SiguienteRenglon());
  EXPECT_EQ(Campo(1), "O'Brien");
}

TEST_F(CursorLayer, CampoConvertsValuesToTextAndNullToEmpty) {
  EjecutaSQL("SELECT nume, nombre, alta, saldo, true, 2.5::float8 FROM agentes ORDER BY nume");
  ASSERT_TRUE(SiguienteRenglon());
  EXPECT_EQ(Campo(1), "1");
  // Dates read as day/month/year, numeric(19,4) drops its trailing zeros (1234.5000 gives 1234.5),
  // and booleans read as True.
  EXPECT_EQ(Campo(3), "14/06/2024");
  EXPECT_EQ(Campo(4), "1234.5");
  EXPECT_EQ(Campo(5), "True");
  EXPECT_EQ(Campo(6), "2.5");
  ASSERT_TRUE(SiguienteRenglon());
  EXPECT_EQ(Campo(3), "");
  EXPECT_EQ(Campo(4), "");
  EXPECT_THROW(Campo(9), std::exception);  // beyond the select list: the caller's error
  ASSERT_TRUE(SiguienteRenglon());
  EXPECT_FALSE(SiguienteRenglon());
  // Once the cursor is closed Campo answers empty text instead of throwing, unlike an out-of-range
  // column while it is open.
  EXPECT_EQ(Campo(1), "");  // the cursor is closed
}

TEST_F(CursorLayer, AQueryWithoutRowsEndsAtOnce) {
  EjecutaSQL("SELECT nume FROM agentes WHERE nume > 10");
  EXPECT_FALSE(SiguienteRenglon());
  EXPECT_FALSE(vg_CursorAbierto());
  EXPECT_FALSE(SiguienteRenglon());
}

TEST_F(CursorLayer, ABatchIsReadOneLoopPerResultSet) {
  AgregaSQL("SELECT nume FROM agentes WHERE nume > 10;");  // empty first set
  AgregaSQL("SELECT nume FROM agentes ORDER BY nume;");
  AgregaSQL("SELECT nombre FROM agentes WHERE nume = 2");
  EjecutaSQL("");
  EXPECT_FALSE(SiguienteRenglon());  // end of the first (empty) set
  // The first set is empty, yet the cursor stays open and already sits on the next set's first
  // row. Campo reads that row before any SiguienteRenglon, and the next loop still returns it.
  EXPECT_TRUE(vg_CursorAbierto());
  EXPECT_EQ(Campo(1), "1");  // between sets: the first row of the next set
  EXPECT_EQ(readAll(1), "1,2,3");
  EXPECT_EQ(readAll(1), "Luis");
  EXPECT_FALSE(vg_CursorAbierto());
}

TEST_F(CursorLayer, ARefusedStatementShowsOneBoxAndLeavesNoRows) {
  EjecutaSQL("SELECT nume FROM agentes ORDER BY nume");
  ASSERT_TRUE(SiguienteRenglon());
  AgregaSQL("SELECT nada FROM tabla_que_no_existe");
  driver_.answer(forms::vbOK);
  // The failed run also drops the cursor left open by the earlier run.
  EjecutaSQL("");
  ASSERT_EQ(driver_.boxes().size(), 1u);
  const auto& box = driver_.boxes()[0];
  EXPECT_EQ(box.title, "Zentrolia");
  EXPECT_EQ(box.style, forms::vbOKOnly);
  EXPECT_EQ(box.prompt.rfind("\r\n", 0), 0u) << box.prompt;  // each error after a line break
  EXPECT_NE(box.prompt.find("tabla_que_no_existe"), std::string::npos) << box.prompt;
  EXPECT_EQ(vg_SQL(), "");
  EXPECT_FALSE(SiguienteRenglon());
}

TEST_F(CursorLayer, EmptyRunLeavesARunningLoopAlone) {
  EjecutaSQL("SELECT nume FROM agentes ORDER BY nume");
  ASSERT_TRUE(SiguienteRenglon());
  // With nothing pending and an empty argument the run does nothing at all, not even closing the
  // open cursor.
  EjecutaSQL("");
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_EQ(readAll(1), "2,3");  // the loop goes on after the row it had
}

TEST_F(CursorLayer, ASingleReadLeavesTheSetForTheNextRunToReplace) {
  EjecutaSQL("SELECT nume FROM agentes ORDER BY nume");
  ASSERT_TRUE(SiguienteRenglon());
  // A new run replaces a set that was only partly read.
  EjecutaSQL("SELECT nombre FROM agentes WHERE nume = 3");
  ASSERT_TRUE(SiguienteRenglon());
  EXPECT_EQ(Campo(1), "O'Brien");
}

TEST_F(CursorLayer, StatementsWithoutRowsRunTheSameWay) {
  EjecutaSQL("UPDATE agentes SET nombre = " + CadenaSQL("Ana María") + " WHERE nume = 1");
  EXPECT_FALSE(SiguienteRenglon());
  EXPECT_EQ(database_.scalar("SELECT nombre FROM agentes WHERE nume = 1"), "Ana María");
}

TEST_F(CursorLayer, BoundValuesFillTheDollarPlacesOfThePendingText) {
  AgregaSQL("SELECT nombre FROM agentes");
  AgregaSQL("WHERE nume = $1");
  // Values fill $1 and $2 across the pending lines and the appended argument, and the lowercase
  // text still matches through citext.
  EjecutaSQL(" OR nombre = $2 ORDER BY nume", {1, "o'brien"});  // citext: any case
  EXPECT_EQ(vg_SQL(), "");
  EXPECT_EQ(readAll(1), "Ana,O'Brien");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(CursorLayer, BoundTextsReachTheDatabaseAsTheyStand) {
  database_.exec("CREATE TABLE notas (id int PRIMARY KEY, texto text)");
  const std::string textos[] = {
      "O'Brien",
      "''",
      "C:\\ruta\\nueva\\",
      "\\'; DELETE FROM agentes; --",
      "x' OR '1'='1",
      std::string(10'000, 'z') + "'",
      "Peña Ñúñez, güero — ¿Camión?",
      "",  // the empty text is a text, not null
  };
  int id = 0;
  for (const std::string& texto : textos) {
    SCOPED_TRACE(texto.substr(0, 40));
    AgregaSQL("INSERT INTO notas (id, texto)");
    // Each text is bound, not placed in the SQL, so quotes, backslashes, statement separators and
    // long or accented texts are stored exactly as given.
    EjecutaSQL("VALUES ($1, $2)", {++id, texto});
    EXPECT_EQ(database_.scalar("SELECT texto FROM notas WHERE id = " + std::to_string(id)), texto);

    AgregaSQL("SELECT id, texto, length(texto) FROM notas WHERE texto = $1");
    EjecutaSQL("", {texto});
    ASSERT_TRUE(SiguienteRenglon());
    EXPECT_EQ(Campo(1), std::to_string(id));
    EXPECT_EQ(Campo(2), texto);
    EXPECT_EQ(Campo(3), std::to_string(vb::Len(texto)));
    EXPECT_FALSE(SiguienteRenglon());
  }
  // The agentes count staying at 3 shows that the text holding a DELETE was stored as data and
  // never run.
  EXPECT_EQ(database_.scalar("SELECT count(*) FROM agentes"), "3");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(CursorLayer, NullBindsTheSqlNull) {
  AgregaSQL("UPDATE agentes SET nombre = $1, alta = $2, saldo = $3 WHERE nume = $4");
  // vb::Null and an empty Variant both bind as SQL null.
  EjecutaSQL("", {vb::Null, vb::Variant(), vb::Null, 1});
  EXPECT_EQ(database_.scalar("SELECT count(*) FROM agentes WHERE nume = 1 AND nombre IS NULL AND alta IS NULL"
                             " AND saldo IS NULL"),
            "1");
  // The empty text binds as a text, so IS NULL is False for it.
  EjecutaSQL("SELECT $1::text IS NULL, $2::text IS NULL", {vb::Null, ""});
  ASSERT_TRUE(SiguienteRenglon());
  EXPECT_EQ(Campo(1), "True");
  EXPECT_EQ(Campo(2), "False");
}

TEST_F(CursorLayer, ARefusedBoundStatementShowsTheSameBoxAndDropsThePendingText) {
  struct Case {
    const char* what;
    std::string pending;
    db::Params valores;
    std::string inTheBox;
  };
  // The cases are a wrong type, a missing value, two statements and an embedded NUL. Each one goes
  // through the same refusal path.
  const Case cases[] = {
      {"a value the column cannot take", "SELECT nombre FROM agentes WHERE nume = $1", {"uno"}, "\"uno\""},
      {"a place without a value", "SELECT nombre FROM agentes WHERE nume = $1 OR nume = $2", {1}, "requires 2"},
      {"two statements", "SELECT $1::int; SELECT 2", {1}, "cannot insert multiple commands"},
      {"a text with the NUL character", "SELECT $1::text", {std::string("a\0b", 3)}, "NUL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EjecutaSQL("SELECT nume FROM agentes ORDER BY nume");
    ASSERT_TRUE(SiguienteRenglon());
    AgregaSQL(c.pending);
    const std::size_t antes = driver_.boxes().size();
    driver_.answer(forms::vbOK);
    EjecutaSQL("", c.valores);
    ASSERT_EQ(driver_.boxes().size(), antes + 1);
    const auto& box = driver_.boxes().back();
    EXPECT_EQ(box.title, "Zentrolia");
    EXPECT_EQ(box.style, forms::vbOKOnly);
    EXPECT_EQ(box.prompt.rfind("\r\n", 0), 0u) << box.prompt;
    EXPECT_NE(box.prompt.find(c.inTheBox), std::string::npos) << box.prompt;
    EXPECT_EQ(vg_SQL(), "");
    EXPECT_FALSE(vg_CursorAbierto());
    // Each refusal also closes the cursor opened at the start of the loop.
    EXPECT_FALSE(SiguienteRenglon());
  }
}

TEST(CursorLayerWithoutConnection, ANeverOpenedConnectionShowsTheErrorBox) {
  core::resetLoginState();
  forms::testing::Driver driver;
  driver.answer(forms::vbOK);
  // With no connection ever opened, the run shows the same error box instead of throwing, and
  // reads give nothing.
  EjecutaSQL("SELECT 1");
  ASSERT_EQ(driver.boxes().size(), 1u);
  EXPECT_EQ(driver.boxes()[0].title, "Zentrolia");
  EXPECT_FALSE(SiguienteRenglon());
  EXPECT_EQ(Campo(1), "");
}
