// Result sets: batches, positions, value mapping, type categories and bound parameters.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/db/connection.h"
#include "tests/db/db_fixture.h"

namespace {

using dbtest::DbTest;
using dbtest::errorOf;

// Builds a vb::Date from calendar parts, with the time of day defaulting to midnight. The optional
// from fromParts is dereferenced directly, and every call in this file passes a real calendar
// date.
vb::Date dateOf(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) { return *vb::Date::fromParts(y, m, d, hh, mm, ss); }

// Four statements are sent, but the SET returns no rows, so only three result sets are expected.
// moreResults steps from one to the next and replaces the columns and rows each time.
TEST_F(DbTest, BatchKeepsEveryResultSetInOrder) {
  db::Resultset rs = cn.openResultset(
      "SELECT 1 AS a WHERE false;"
      "SELECT g AS b FROM generate_series(1, 2) g;"
      "SET search_path = public;"  // returns no rows: not a result set
      "SELECT 'x' AS c, NULL::integer AS d");
  // The first result set is empty but present, with its column.
  EXPECT_TRUE(rs.bof());
  EXPECT_TRUE(rs.eof());
  // An empty result set still reports its column, and its row count is 0.
  EXPECT_EQ(rs.rowCount(), 0);
  ASSERT_EQ(rs.columnCount(), 1);
  EXPECT_EQ(rs.columnName(0), "a");

  // Moving to the next result set positions it on its first row: value 1 is read without calling
  // moveFirst.
  ASSERT_TRUE(rs.moreResults());
  EXPECT_EQ(rs.columnName(0), "b");
  EXPECT_EQ(rs.rowCount(), 2);
  EXPECT_EQ(rs.value("b").toLong(), 1);
  rs.moveNext();
  EXPECT_EQ(rs.value("b").toLong(), 2);

  ASSERT_TRUE(rs.moreResults());
  EXPECT_EQ(rs.value("c").toString(), "x");
  EXPECT_TRUE(rs.value("d").isNull());

  // After the last result set, moreResults returns false and leaves no columns and eof set. A
  // second call stays false rather than failing.
  EXPECT_FALSE(rs.moreResults());
  EXPECT_EQ(rs.columnCount(), 0);
  EXPECT_TRUE(rs.eof());
  EXPECT_FALSE(rs.moreResults());
}

// A Static cursor moves both ways and knows its row count (3) up front. It opens on row 1, so bof
// is false even though the cursor has not moved yet.
TEST_F(DbTest, StaticResultSetMovesBothWays) {
  db::Resultset rs = cn.openResultset("SELECT g FROM generate_series(1, 3) g", {}, db::CursorType::Static);
  EXPECT_EQ(rs.rowCount(), 3);
  EXPECT_FALSE(rs.bof());
  EXPECT_EQ(rs.value(0).toLong(), 1);
  rs.moveLast();
  EXPECT_EQ(rs.value(0).toLong(), 3);
  rs.moveNext();
  EXPECT_TRUE(rs.eof());
  EXPECT_FALSE(rs.bof());
  // At eof, reading a value and moving further forward both fail with NoCurrentRow rather than
  // Usage. movePrevious from eof then returns to the last row.
  EXPECT_EQ(errorOf([&] { rs.value(0); }).kind(), db::ErrorKind::NoCurrentRow);
  EXPECT_EQ(errorOf([&] { rs.moveNext(); }).kind(), db::ErrorKind::NoCurrentRow);
  rs.movePrevious();
  EXPECT_EQ(rs.value(0).toLong(), 3);
  rs.moveFirst();
  EXPECT_EQ(rs.value(0).toLong(), 1);
  // movePrevious from the first row reaches bof, which is separate from eof. From bof, moveNext
  // comes back to row 1.
  rs.movePrevious();
  EXPECT_TRUE(rs.bof());
  EXPECT_FALSE(rs.eof());
  EXPECT_EQ(errorOf([&] { rs.movePrevious(); }).kind(), db::ErrorKind::NoCurrentRow);
  rs.moveNext();
  EXPECT_EQ(rs.value(0).toLong(), 1);
}

// For both cursor types an empty result set starts with bof and eof both true. moveFirst and
// moveLast are accepted there and leave eof set, while reading or moving next raises NoCurrentRow.
TEST_F(DbTest, EmptyResultSetIsAtBothEnds) {
  for (auto cursor : {db::CursorType::ForwardOnly, db::CursorType::Static}) {
    db::Resultset rs = cn.openResultset("SELECT 1 WHERE false", {}, cursor);
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    rs.moveFirst();
    rs.moveLast();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(errorOf([&] { rs.value(0); }).kind(), db::ErrorKind::NoCurrentRow);
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }).kind(), db::ErrorKind::NoCurrentRow);
  }
}

// With no cursor argument the result set is forward-only. Repositioning on the current first row
// is allowed, and moveLast (forward) is allowed. Any move backwards, or edit, fails with Usage.
TEST_F(DbTest, ForwardOnlyRefusesToMoveBack) {
  db::Resultset rs = cn.openResultset("SELECT g FROM generate_series(1, 3) g");
  rs.moveFirst();  // already there: allowed
  rs.moveNext();
  EXPECT_EQ(errorOf([&] { rs.movePrevious(); }).kind(), db::ErrorKind::Usage);
  EXPECT_EQ(errorOf([&] { rs.moveFirst(); }).kind(), db::ErrorKind::Usage);
  rs.moveLast();
  EXPECT_EQ(rs.value(0).toLong(), 3);
  EXPECT_EQ(errorOf([&] { rs.edit(); }).kind(), db::ErrorKind::Usage);
}

// Names are matched without regard to case, non-ASCII letters included ("año" finds "AÑO"), while
// columnName keeps the spelling the server returned. An unknown name gives columnIndex -1, and
// reading it fails with Usage. So does index 3, which is one past the three columns.
TEST_F(DbTest, ColumnsAreFoundByNameWithoutCase) {
  db::Resultset rs = cn.openResultset(R"(SELECT 1 AS "Nombre", 2 AS compañia, 3 AS "AÑO")");
  EXPECT_EQ(rs.columnName(0), "Nombre");
  EXPECT_EQ(rs.value("NOMBRE").toLong(), 1);
  EXPECT_EQ(rs.value("nombre").toLong(), 1);
  EXPECT_EQ(rs.value("COMPAÑIA").toLong(), 2);
  EXPECT_EQ(rs.value("año").toLong(), 3);
  EXPECT_EQ(rs.columnIndex("Año"), 2);
  EXPECT_EQ(rs.columnIndex("nada"), -1);
  EXPECT_EQ(errorOf([&] { rs.value("nada"); }).kind(), db::ErrorKind::Usage);
  EXPECT_EQ(errorOf([&] { rs.value(3); }).kind(), db::ErrorKind::Usage);
}

// One column to check: the SQL expression, the Variant type its value should map to, the category
// columnType should report, and the expected value.
struct MappingCase {
  const char* expression;
  vb::VarType type;
  db::TypeCategory category;
  vb::Variant expected;
};

TEST_F(DbTest, ValuesMapToVariantsAndColumnsToCategories) {
  using C = db::TypeCategory;
  using T = vb::VarType;
  // The expected value of the timestamp with .250 seconds: the serial counts days, so a quarter
  // second is added as 0.25 / 86400 of a day.
  const vb::Date withMillis = vb::Date::fromSerial(dateOf(2024, 2, 29, 13, 45, 10).serial() + 0.25 / 86400);
  // int8 values within the Long range map to Long, and 9e9 becomes a Double. numeric values
  // fitting Currency map to it with the raw value scaled by 10^4, so 12.3456 gives raw 123456.
  // LLONG_MIN raw is the lowest Currency, and one unit above the top (…5808) falls back to Double,
  // as does a fifth decimal place. char(4) keeps its padding, and an infinite date stays text
  // while its column is still a Date.
  const MappingCase cases[] = {
      {"1::int2", T::Integer, C::Integer, vb::Variant(std::int16_t{1})},
      {"70000::int4", T::Long, C::Integer, 70000},
      {"5::int8", T::Long, C::Integer, 5},
      {"9000000000::int8", T::Double, C::Integer, 9e9},
      {"12.3456::numeric(19,4)", T::Currency, C::Decimal, vb::Currency::fromRaw(123456)},
      {"10.5000::numeric(19,4)", T::Currency, C::Decimal, vb::Currency::fromRaw(105000)},
      {"(-922337203685477.5808)::numeric", T::Currency, C::Decimal, vb::Currency::fromRaw(LLONG_MIN)},
      {"922337203685477.5808::numeric", T::Double, C::Decimal, 922337203685477.5808},
      {"1.23456::numeric", T::Double, C::Decimal, 1.23456},
      {"1.5::float4", T::Double, C::Float, 1.5},
      {"0.1::float8", T::Double, C::Float, 0.1},
      {"true", T::Boolean, C::Bit, true},
      {"false", T::Boolean, C::Bit, false},
      {"date '2024-02-29'", T::Date, C::Date, dateOf(2024, 2, 29)},
      {"timestamp '2024-02-29 13:45:10.250'", T::Date, C::Timestamp, withMillis},
      {"timestamptz '2024-02-29 13:45:10+00'", T::Date, C::Timestamp, dateOf(2024, 2, 29, 13, 45, 10)},
      {"time '08:30:15'", T::Date, C::Time, vb::Date::fromSerial((8 * 3600 + 30 * 60 + 15) / 86400.0)},
      {"'abc'::text", T::String, C::Text, "abc"},
      {"'ab'::char(4)", T::String, C::Text, "ab  "},
      {"'xy'::varchar(3)", T::String, C::Text, "xy"},
      {"'AbC'::citext", T::String, C::Text, "AbC"},
      {"'pg_class'::name", T::String, C::Text, "pg_class"},
      {"'\\x00ff41'::bytea", T::String, C::Binary, std::string("\0\xff" "A", 3)},
      {"'{\"a\": 1}'::json", T::String, C::Other, "{\"a\": 1}"},
      {"NULL::int4", T::Null, C::Integer, vb::Null},
      {"NULL::citext", T::Null, C::Text, vb::Null},
      {"'infinity'::date", T::String, C::Date, "infinity"},
  };
  // With the session in UTC, timestamptz '13:45:10+00' reads back as 13:45:10.
  cn.execute("SET TimeZone = 'UTC'");
  std::string sql = "SELECT ";
  // All cases go into one SELECT, so column i holds cases[i]. Only the first expression, where &c
  // is the array start, gets no leading comma.
  for (const auto& c : cases) sql += std::string(&c == cases ? "" : ", ") + c.expression;
  db::Resultset rs = cn.openResultset(sql);
  ASSERT_EQ(rs.columnCount(), static_cast<int>(std::size(cases)));
  for (int i = 0; i < rs.columnCount(); ++i) {
    const MappingCase& c = cases[i];
    SCOPED_TRACE(c.expression);
    vb::Variant v = rs.value(i);
    EXPECT_EQ(v.type(), c.type);
    EXPECT_EQ(rs.columnType(i), c.category);
    // For NULL cases only the type and category are checked.
    if (c.type == T::Null) continue;
    // Strings are compared as raw std::string so bytea bytes, NUL included, must match exactly.
    // Dates are compared by serial with EXPECT_DOUBLE_EQ, and other values go through Variant
    // equality.
    if (c.type == T::String)
      EXPECT_EQ(*v.ifString(), *c.expected.ifString());
    else if (c.type == T::Date)
      EXPECT_DOUBLE_EQ(v.toDate().serial(), c.expected.toDate().serial());
    else
      EXPECT_TRUE(v == c.expected) << v.toString() << " != " << c.expected.toString();
  }
}

// columnScale reports the scale from a numeric(p,s) declaration, whether from a table column or a
// cast: monto gives 4, tasa gives 0 and moldeado gives 2. Unconstrained numeric, float8, the
// computed monto * 2 and text give nullopt. The table is empty, so only column metadata is
// involved.
TEST_F(DbTest, ADecimalColumnTellsTheScaleItWasDeclaredWith) {
  cn.execute("CREATE TABLE importes (monto numeric(19,4), tasa numeric(5,0), libre numeric, real8 float8)");
  db::Resultset rs = cn.openResultset(
      "SELECT monto, tasa, libre, real8, monto * 2 AS doble, 1.5::numeric(10,2) AS moldeado, 'x'::text AS texto"
      " FROM importes");
  const std::optional<int> expected[] = {4, 0, std::nullopt, std::nullopt, std::nullopt, 2, std::nullopt};
  ASSERT_EQ(rs.columnCount(), static_cast<int>(std::size(expected)));
  for (int i = 0; i < rs.columnCount(); ++i) EXPECT_EQ(rs.columnScale(i), expected[i]) << rs.columnName(i);
}

// A value to bind, the SQL type $1 is cast to, and the text the server gives back for it.
struct ParamCase {
  db::Param param;
  const char* type;
  std::optional<std::string> text;  // nothing: SQL NULL
};

// Each parameter is cast to its type and then to text, so the server's own rendering is compared.
// Currency raw -12345678 comes back as -1234.5678, and serial 0.5 as the time 12:00:00. An empty
// Variant binds as NULL just like vb::Null.
TEST_F(DbTest, ParametersBindEveryKindOfValue) {
  const ParamCase cases[] = {
      {std::int16_t{-7}, "int2", "-7"},
      {123456, "int4", "123456"},
      {2.5, "float8", "2.5"},
      {0.1f, "float4", "0.1"},
      {vb::Currency::fromRaw(-12345678), "numeric", "-1234.5678"},
      {dateOf(2024, 1, 5), "date", "2024-01-05"},
      {dateOf(2024, 1, 5, 13, 45, 10), "timestamp", "2024-01-05 13:45:10"},
      {vb::Date::fromSerial(0.5), "time", "12:00:00"},
      {true, "boolean", "true"},
      {"O'Brien'); DROP TABLE x; --", "text", "O'Brien'); DROP TABLE x; --"},
      {"Ñandú ü", "citext", "Ñandú ü"},
      {vb::Null, "text", std::nullopt},
      {vb::Variant(), "integer", std::nullopt},
      {db::bytes(std::string("a\0'\\\xff", 5)), "bytea", "\\x6100275cff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // The quote-laden string must come back character for character, so it is carried as a value
    // and not spliced into the statement.
    db::Resultset rs = cn.openResultset(std::string("SELECT ($1::") + c.type + ")::text", {c.param});
    vb::Variant v = rs.value(0);
    if (!c.text)
      EXPECT_TRUE(v.isNull());
    else
      EXPECT_EQ(v.toString(), *c.text);
  }
  // A vector of Variants binds as $1..$n.
  std::vector<vb::Variant> values{vb::Variant(3), vb::Variant("a'b")};
  // A vector of Variants binds positionally. $1 is 3, so $1 + 1 gives 4, and the apostrophe in $2
  // survives the concatenation.
  db::Resultset rs = cn.openResultset("SELECT $1::int + 1, $2 || 'c'", values);
  EXPECT_EQ(rs.value(0).toLong(), 4);
  EXPECT_EQ(rs.value(1).toString(), "a'bc");
}

// The stored value is every byte from 0 to 255 plus two NULs and an apostrophe: 259 bytes, which
// the length check at the end relies on.
TEST_F(DbTest, BinaryValuesKeepEveryByteIncludingNul) {
  database.exec("CREATE TABLE clave (id integer PRIMARY KEY, password bytea NOT NULL)");
  std::string raw;
  for (int b = 0; b < 256; ++b) raw += static_cast<char>(b);
  raw += std::string("\0\0'", 3);
  cn.execute("INSERT INTO clave VALUES ($1, $2)", {1, db::bytes(raw)});
  db::Resultset rs = cn.openResultset("SELECT password FROM clave WHERE id = 1");
  EXPECT_EQ(*rs.value(0).ifString(), raw);
  // Compared byte for byte.
  EXPECT_EQ(cn.openResultset("SELECT count(*) FROM clave WHERE password = $1", {db::bytes(raw)}).value(0).toLong(), 1);
  EXPECT_EQ(cn.openResultset("SELECT count(*) FROM clave WHERE password = $1", {db::bytes(raw.substr(1))}).value(0).toLong(), 0);
  // A text parameter cannot carry NUL: refused, never cut short.
  db::Error e = errorOf([&] { cn.execute("UPDATE clave SET password = $1::text::bytea", {vb::Variant(raw)}); });
  EXPECT_EQ(e.kind(), db::ErrorKind::Usage);
  EXPECT_EQ(database.scalar("SELECT length(password) FROM clave"), "259");
}

// literal must produce SQL text that the server reads back as the original string, with
// apostrophes, doubled apostrophes, a backslash and ñ.
TEST_F(DbTest, LiteralDoublesApostrophes) {
  const std::string text = R"(it's \ 'quoted'' ñ)";
  db::Resultset rs = cn.openResultset("SELECT " + db::literal(text));
  EXPECT_EQ(rs.value(0).toString(), text);
}

// One column of every type the schema uses, and a few it may come to use.
const char* const kEveryType = R"(
  CREATE TABLE todos (
    c_citext citext, c_text text, c_varchar varchar(10), c_char char(4), c_smallint smallint,
    c_integer integer, c_bigint bigint, c_numeric numeric(19,4), c_libre numeric, c_real real,
    c_double double precision, c_date date, c_time time, c_timestamp timestamp, c_boolean boolean,
    c_bit bit(3), c_bytea bytea);
  INSERT INTO todos VALUES
    ('Ñandú', 'texto', 'corto', 'ab', -32768, 2147483647, 9000000000, -1234.5600, 1.23456, 1.5,
     0.1, '2024-02-29', '23:59:58', '2024-02-29 13:45:10', true, B'101', '\x00ff41'),
    (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('', '', '', '', 0, -1, -5, 0, -0.5, -0.25, 1e20, '1899-12-30', '00:00:00', '1899-12-30 06:00:00.5',
     false, B'000', ''),
    ('O''Brien', 'línea' || chr(10) || 'dos', 'x', 'abcd', 7, 0, 1234567890123456789, 922337203685477.5807,
     100, 3.25, -1e-5, '0100-01-01', '12:00:00', '2024-12-31 23:59:59.6', true, B'111', 'a''\\')
)";

// Only ASCII a–z are raised by 32 to upper case. Bytes of non-ASCII letters pass through
// unchanged.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return s;
}

// Gives the text expected for a value: empty for NULL, otherwise the Variant's own toString.
std::string shown(const vb::Variant& v) { return v.isNull() ? std::string() : v.toString(); }

// For ForwardOnly and Keyset cursors, every column of all four rows of kEveryType is read by
// position and by name, in its own and upper-case spelling. Type and text must agree each way, and
// text() must equal shown() of the value.
TEST_F(DbTest, ReadsByNameAndByPositionGiveTheSameValuesForEveryType) {
  database.exec(kEveryType);
  for (auto cursor : {db::CursorType::ForwardOnly, db::CursorType::Keyset}) {
    db::Resultset rs = cn.openResultset("SELECT * FROM todos", {}, cursor);
    ASSERT_EQ(rs.columnCount(), 17);
    int rows = 0;
    // rows counts the rows visited, so the second row, where every column is NULL, has rows == 1.
    for (; !rs.eof(); rs.moveNext(), ++rows) {
      for (int i = 0; i < rs.columnCount(); ++i) {
        const std::string name = rs.columnName(i);
        SCOPED_TRACE(name + " of row " + std::to_string(rows + 1));
        const vb::Variant byPosition = rs.value(i);
        for (const std::string& spelling : {name, upper(name)}) {
          EXPECT_EQ(rs.columnIndex(spelling), i);
          const vb::Variant byName = rs.value(spelling);
          EXPECT_EQ(byName.type(), byPosition.type());
          EXPECT_EQ(shown(byName), shown(byPosition));
          // The text of a value is the one the runtime writes for it, by name and by position.
          EXPECT_EQ(rs.text(spelling), shown(byPosition));
        }
        EXPECT_EQ(rs.text(i), shown(byPosition));
        if (rows == 1) {
          EXPECT_TRUE(byPosition.isNull());
        }
      }
    }
    EXPECT_EQ(rows, 4);
  }
}

TEST_F(DbTest, AMisspeltNameFailsAsItAlwaysDid) {
  db::Resultset rs = cn.openResultset("SELECT 1 AS nombre, 2 AS Nombre, 3 AS nombres");
  // With two names differing only in case, lookups keep returning the first column. The read is
  // repeated so a lookup after the first gives the same column.
  for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(rs.value("NOMBRE").toLong(), 1);  // a repeated name: the first
  EXPECT_EQ(rs.value("nombres").toLong(), 3);
  // Near misses, a trailing space and the empty string all give columnIndex -1. value, text and
  // setValue all fail with Usage and the same Spanish message naming the column.
  for (const char* misspelt : {"nombr", "nombre ", "nombress", ""}) {
    SCOPED_TRACE(misspelt);
    EXPECT_EQ(rs.columnIndex(misspelt), -1);
    for (const auto& read : std::initializer_list<std::function<void()>>{
             [&] { rs.value(misspelt); }, [&] { rs.text(misspelt); }, [&] { rs.setValue(misspelt, 1); }}) {
      db::Error e = errorOf(read);
      EXPECT_EQ(e.kind(), db::ErrorKind::Usage);
      EXPECT_EQ(e.description(), "No existe la columna '" + std::string(misspelt) + "'");
    }
  }
  // A name is looked up in the result set that is current.
  db::Resultset batch = cn.openResultset("SELECT 1 AS a; SELECT 2 AS b");
  EXPECT_EQ(batch.columnIndex("b"), -1);
  ASSERT_TRUE(batch.moreResults());
  EXPECT_EQ(batch.value("B").toLong(), 2);
  EXPECT_EQ(errorOf([&] { batch.value("a"); }).kind(), db::ErrorKind::Usage);
  EXPECT_FALSE(batch.moreResults());
  EXPECT_EQ(errorOf([&] { batch.value("b"); }).kind(), db::ErrorKind::Usage);
}

TEST_F(DbTest, ANameIsFoundAlikeInAFreshResultSetAndInOneReadByNameAtLength) {
  // The first look-ups of a result set and those after many give the same column: without
  // regard to case, accents included, the first of a repeated name.
  const char* const sql = R"(SELECT 1 AS "Nombre", 2 AS nombre, 3 AS "AÑO", 4 AS "año2", 5 AS x)";
  // Each name is looked up in a new result set, then again after twelve reads of "x" by name; both
  // answers must match. "ANO" does not find "AÑO", so accents are not folded, and neither a prefix
  // nor a trailing space matches.
  const struct {
    const char* name;
    int column;
  } reads[] = {{"NOMBRE", 0}, {"nombre", 0}, {"año", 2}, {"AÑO", 2}, {"Año", 2}, {"AñO2", 3},
               {"X", 4},      {"y", -1},     {"añ", -1}, {"ANO", -1}, {"AÑO ", -1}};
  for (const auto& read : reads) {
    SCOPED_TRACE(read.name);
    db::Resultset rs = cn.openResultset(sql);
    EXPECT_EQ(rs.columnIndex(read.name), read.column);  // the first look-up of the result set
    for (int i = 0; i < 12; ++i) rs.value("x");           // a few rows read by name
    EXPECT_EQ(rs.columnIndex(read.name), read.column);
  }
}

TEST_F(DbTest, ANameIsFoundOnlyWhenEveryCharacterMatches) {
  db::Resultset rs = cn.openResultset("SELECT 1 AS ab, 2 AS abcdef, 3 AS abcdefghijk, 4 AS abcdefghijklmnopqrstu");
  // In this order each look-up meets first the column after the last one found, so every
  // misspelling below is compared with a column name of its own length, differing towards its end.
  const struct {
    const char* name;
    int column;
  } reads[] = {
      {"ab", 0},
      {"abcdXf", -1},
      {"ABCDEF", 1},
      {"abcdefghiXk", -1},
      {"abcdefghijK", 2},
      {"abcdefghijXlmnopqrstu", -1},
      {"abcdefghijklmnopqrstU", 3},
      {"Xb", -1},
      {"AB", 0},
  };
  // Column k holds the value k + 1, so a name that matches must read that value. One that doesn't
  // must fail with Usage.
  for (const auto& read : reads) {
    SCOPED_TRACE(read.name);
    EXPECT_EQ(rs.columnIndex(read.name), read.column);
    if (read.column >= 0) {
      EXPECT_EQ(rs.value(read.name).toLong(), read.column + 1);
    } else {
      EXPECT_EQ(errorOf([&] { rs.value(read.name); }).kind(), db::ErrorKind::Usage);
    }
  }
}

TEST_F(DbTest, TheTextOfAValueIsTheOneItsVariantWrites) {
  // Values whose text is easy to get wrong: trailing zeros, no-date days, rounded seconds, years
  // out of range, integers too wide for a Long.
  const char* const expressions[] = {
      "0.0000::numeric(19,4)", "(-0.0000)::numeric(19,4)", "10.0000::numeric(19,4)", "(-0.0001)::numeric(19,4)",
      "0.5::numeric", "12.34567::numeric", "1.230000::numeric(10,6)", "(-922337203685477.5808)::numeric",
      "922337203685477.5808::numeric", "'NaN'::numeric", "NULL::numeric", "99999999999999.9999::numeric(19,4)", "100000000000000::numeric",
      "12.500000::numeric", "0.00001::numeric", "(-5)::numeric", "2147483647::int8", "(-2147483648)::int8",
      "(-999999999)::int8", "1234567890::int8", "1234567890123456789::int8", "(-32768)::int2",
      "0.1::float4", "'-Infinity'::float8", "'NaN'::float8", "123456789012345678::float8",
      "date '1899-12-30'", "date '1899-12-29'", "date '0099-06-01'", "date '9999-12-31'", "date '10000-01-01'",
      "'infinity'::date", "'0044-03-15 BC'::date", "timestamp '2024-02-29 00:00:00'",
      "timestamp '2024-02-29 12:00:00'", "timestamp '2024-02-29 00:00:01'", "timestamp '2024-02-29 23:59:59.6'",
      "timestamp '1899-12-30 00:00:00'", "timestamp '1899-12-29 18:30:00'", "timestamp '0099-01-01 10:00:00'",
      "timestamptz '2024-02-29 13:45:10+00'", "time '00:00:00'", "time '13:05:09.25'", "true", "false",
      "'\\x00ff41'::bytea", "'{\"a\": 1}'::json", "'ab'::char(4)", "NULL::date",
  };
  // UTC keeps the timestamptz column from shifting with the session's zone.
  cn.execute("SET TimeZone = 'UTC'");
  std::string sql = "SELECT ";
  // One SELECT holds every expression in order, so column i is expressions[i].
  for (const char* e : expressions) sql += std::string(e == expressions[0] ? "" : ", ") + e;
  db::Resultset rs = cn.openResultset(sql);
  ASSERT_EQ(rs.columnCount(), static_cast<int>(std::size(expressions)));
  // For every column, text() must equal the Variant's text, or an empty string for the NULL
  // columns.
  for (int i = 0; i < rs.columnCount(); ++i) EXPECT_EQ(rs.text(i), shown(rs.value(i))) << expressions[i];
  // Column 0 is 0.0000::numeric(19,4), whose text drops the trailing zeros and shows just "0".
  EXPECT_EQ(rs.text(0), "0");
  EXPECT_EQ(rs.text(26), "12:00:00 AM");  // the zero day is shown as a time of day
  // The text is day/month/year, so the rounded value, 1 March 2024, reads 01/03/2024.
  EXPECT_EQ(rs.text(36), "01/03/2024");   // 23:59:59.6 rounds into the next day
  // An index equal to columnCount is one past the end and fails with Usage.
  EXPECT_EQ(errorOf([&] { rs.text(rs.columnCount()); }).kind(), db::ErrorKind::Usage);
  // The SELECT has one row, so moveNext reaches eof and text then fails with NoCurrentRow.
  rs.moveNext();
  EXPECT_EQ(errorOf([&] { rs.text(0); }).kind(), db::ErrorKind::NoCurrentRow);
}

}  // namespace
