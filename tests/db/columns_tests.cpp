// Column tables: a record's members read from a row and written into a keyset row.
#include "platform/db/columns.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/db/connection.h"
#include "tests/db/db_fixture.h"

namespace {

using dbtest::errorOf;

// One member of every kind a table maps.
struct Ficha {
  // Each member's name matches its column in table ficha, and each column type in SetUp maps to
  // one member kind.
  std::int32_t id = 0;
  std::string texto;
  std::string estado;
  std::int32_t entero = 0;
  std::int16_t corto = 0;
  double real = 0;
  // numeric(19,4) maps to Currency, which keeps four decimals; for example 12.3456 reads back
  // whole.
  vb::Currency importe;
  vb::Date fecha;
  vb::Date alta;
};

// Without rules: a Null raises.
const db::Columns<Ficha> kEstrictas{
    {"id", &Ficha::id},        {"texto", &Ficha::texto, db::NullFails},
    {"estado", &Ficha::estado}, {"entero", &Ficha::entero},
    {"corto", &Ficha::corto},  {"real", &Ficha::real},
    {"importe", &Ficha::importe}, {"fecha", &Ficha::fecha},
    {"alta", &Ficha::alta},
};

// Every kind of rule.
const db::Columns<Ficha> kConReglas{
    {"id", &Ficha::id},
    {"texto", &Ficha::texto, db::NullAsEmpty},
    {"estado", &Ficha::estado, db::NullAs{"A"}},
    {"entero", &Ficha::entero, db::NullAsZero},
    {"corto", &Ficha::corto, db::NullAs{-1}},
    {"real", &Ficha::real, db::NullAsZero},
    {"importe", &Ficha::importe, db::NullAs{vb::Currency::fromInt(5)}},
    {"fecha", &Ficha::fecha, db::NullAs{vb::Date::noDate1980()}},
    {"alta", &Ficha::alta, db::NullAs{vb::Date::noDate1900()}},
};

// Joins every member with '|'. Dates print day first, and a timestamp adds a 12-hour time, so row
// 1 ends in "06/05/2023 07:08:09 AM".
std::string resumen(const Ficha& f) {
  return std::to_string(f.id) + "|" + f.texto + "|" + f.estado + "|" + std::to_string(f.entero) + "|" +
         std::to_string(f.corto) + "|" + vb::Variant(f.real).toString() + "|" + f.importe.toString() + "|" +
         f.fecha.toString() + "|" + f.alta.toString();
}

// The date is a leap day, so a wrong day or month conversion would show up.
constexpr const char* kFila1 =
    "INSERT INTO ficha VALUES (1, 'abc', 'B', 7, 3, 2.5, 12.3456, '2024-02-29', '2023-05-06 07:08:09')";

// Each test gets a fresh ficha table that already holds row 1.
class ColumnTable : public dbtest::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    database.exec(
        "CREATE TABLE ficha (id integer PRIMARY KEY, texto text, estado citext, entero integer, corto smallint,"
        " real double precision, importe numeric(19,4), fecha date, alta timestamp)");
    database.exec(kFila1);
  }
  // Keyset is used because the tests edit and update the rows opened here.
  db::Resultset abre(const std::string& sql = "SELECT * FROM ficha WHERE id = 1") {
    return cn.openResultset(sql, {}, db::CursorType::Keyset);
  }
};

TEST_F(ColumnTable, ANullTakesTheColumnsRuleAndAPresentValueIsAlwaysRead) {
  const std::string kPresente = "1|abc|B|7|3|2.5|12.3456|29/02/2024|06/05/2023 07:08:09 AM";
  struct Case {
    const char* nulo;  // the column set to Null; nullptr: none
    const db::Columns<Ficha>* tabla;
    std::optional<std::string> leido;  // nothing: vb::Error 94
  };
  // Each column is nulled in turn and read through both tables. The strict table must raise, while
  // the table with rules gives that rule's value; for example a Null corto becomes -1 and every
  // other field keeps row 1's value.
  const Case cases[] = {
      {nullptr, &kEstrictas, kPresente},
      {nullptr, &kConReglas, kPresente},
      {"texto", &kEstrictas, std::nullopt},
      {"texto", &kConReglas, "1||B|7|3|2.5|12.3456|29/02/2024|06/05/2023 07:08:09 AM"},
      {"estado", &kEstrictas, std::nullopt},
      {"estado", &kConReglas, "1|abc|A|7|3|2.5|12.3456|29/02/2024|06/05/2023 07:08:09 AM"},
      {"entero", &kEstrictas, std::nullopt},
      {"entero", &kConReglas, "1|abc|B|0|3|2.5|12.3456|29/02/2024|06/05/2023 07:08:09 AM"},
      {"corto", &kEstrictas, std::nullopt},
      {"corto", &kConReglas, "1|abc|B|7|-1|2.5|12.3456|29/02/2024|06/05/2023 07:08:09 AM"},
      {"real", &kEstrictas, std::nullopt},
      {"real", &kConReglas, "1|abc|B|7|3|0|12.3456|29/02/2024|06/05/2023 07:08:09 AM"},
      {"importe", &kEstrictas, std::nullopt},
      {"importe", &kConReglas, "1|abc|B|7|3|2.5|5|29/02/2024|06/05/2023 07:08:09 AM"},
      {"fecha", &kEstrictas, std::nullopt},
      {"fecha", &kConReglas, "1|abc|B|7|3|2.5|12.3456|01/01/1980|06/05/2023 07:08:09 AM"},
      {"alta", &kEstrictas, std::nullopt},
      {"alta", &kConReglas, "1|abc|B|7|3|2.5|12.3456|29/02/2024|01/01/1900"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.nulo ? c.nulo : "(none)") + (c.tabla == &kEstrictas ? " strict" : " with rules"));
    // Row 1 is rebuilt on each pass, so the Null left by the previous case does not leak into this
    // one.
    database.exec(std::string("DELETE FROM ficha;") + kFila1);
    if (c.nulo) database.exec(std::string("UPDATE ficha SET ") + c.nulo + " = NULL");
    db::Resultset rs = abre();
    Ficha f;
    if (c.leido) {
      c.tabla->read(rs, f);
      EXPECT_EQ(resumen(f), *c.leido);
    } else {
      // InvalidUseOfNull is the only outcome accepted; a read that returns without raising counts
      // as a failure.
      try {
        c.tabla->read(rs, f);
        ADD_FAILURE() << "a Null was read without a rule";
      } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::ErrorNumber::InvalidUseOfNull);
      }
    }
  }
}

// The result set holds only id and texto, so the strict table's read must fail with a usage error
// whose text names 'estado'.
TEST_F(ColumnTable, AMissingColumnIsNamedUnlessItIsOptional) {
  Ficha f;
  db::Resultset rs = abre("SELECT id, texto FROM ficha");
  const db::Error e = errorOf([&] { kEstrictas.read(rs, f); });
  EXPECT_EQ(e.kind(), db::ErrorKind::Usage);
  EXPECT_NE(e.description().find("'estado'"), std::string::npos) << e.description();

  // A column marked Optional is skipped when the result set lacks it, even if it also has a NullAs
  // rule.
  const db::Columns<Ficha> conOpcional{
      {"id", &Ficha::id},
      {"texto", &Ficha::texto},
      {"estado", &Ficha::estado, db::NullAs{"A"}, db::Optional},
      {"fecha", &Ficha::fecha, db::Optional},
  };
  f.estado = "antes";
  f.fecha = vb::Date::noDate1900();
  conOpcional.read(rs, f);
  EXPECT_EQ(f.texto, "abc");
  EXPECT_EQ(f.estado, "antes");  // left as it was
  EXPECT_EQ(f.fecha, vb::Date::noDate1900());
  // Written without the columns the result set lacks.
  rs.edit();
  f.texto = "nuevo";
  conOpcional.write(f, rs);
  rs.update();
  EXPECT_EQ(database.scalar("SELECT texto || estado || fecha FROM ficha"), "nuevoB2024-02-29");
}

// bind looks up each mapped column by name in this result set. Its different order and the extra
// column sobra therefore do not affect what each member receives.
TEST_F(ColumnTable, ABoundTableReadsEveryRowByItsOwnResultSetsPositions) {
  database.exec("INSERT INTO ficha VALUES (2, 'def', 'C', 8, 4, 0.25, -1, '2024-03-01', '2024-03-01')");
  // The same columns in another order, and one more the table does not map.
  db::Resultset rs = cn.openResultset(
      "SELECT alta, fecha, importe, 'sobra' AS sobra, real, corto, entero, estado, texto, id FROM ficha ORDER BY id", {},
      db::CursorType::ForwardOnly);
  // The bound object is reused for every row while the cursor moves under it.
  const auto filas = kEstrictas.bind(rs);
  std::vector<std::string> leidas;
  for (; !rs.eof(); rs.moveNext()) {
    Ficha f;
    filas.read(f);
    leidas.push_back(resumen(f));
  }
  // Row 2 shows a negative Currency and a timestamp at midnight, which prints as a date alone.
  EXPECT_EQ(leidas, (std::vector<std::string>{"1|abc|B|7|3|2.5|12.3456|29/02/2024|06/05/2023 07:08:09 AM",
                                               "2|def|C|8|4|0.25|-1|01/03/2024|01/03/2024"}));
}

// Values sit at the edges of each kind, so a narrowing write would change them.
TEST_F(ColumnTable, WritesEveryMemberIntoANewRowAndIntoAnEditedOne) {
  Ficha f;
  f.id = 2;
  f.texto = "";  // an empty text stays an empty text, never Null
  f.estado = "Z";
  f.entero = -2147483647;
  f.corto = -32768;
  f.real = 0.1;
  // The raw value is in ten-thousandths: -12345678 / 10000 = -1234.5678.
  f.importe = vb::Currency::fromRaw(-12345678);
  f.fecha = *vb::Date::fromParts(1999, 12, 31);
  f.alta = *vb::Date::fromParts(2025, 1, 2, 3, 4, 5);
  // WHERE false opens an empty keyset, so addNew inserts instead of editing.
  db::Resultset rs = abre("SELECT * FROM ficha WHERE false");
  rs.addNew();
  kConReglas.write(f, rs);
  rs.update();
  // coalesce would print '(null)' for a stored Null; the expected text begins with '|', which
  // proves the empty text was stored as empty.
  const char* kFila2 =
      "SELECT coalesce(texto, '(null)') || '|' || estado || '|' || entero || '|' || corto || '|' || real || '|' ||"
      " importe || '|' || fecha || '|' || alta FROM ficha WHERE id = 2";
  EXPECT_EQ(database.scalar(kFila2), "|Z|-2147483647|-32768|0.1|-1234.5678|1999-12-31|2025-01-02 03:04:05");

  Ficha leida;
  // Reading the inserted row back must reproduce every member exactly as written.
  kConReglas.read(abre("SELECT * FROM ficha WHERE id = 2"), leida);
  EXPECT_EQ(resumen(leida), resumen(f));

  db::Resultset editada = abre("SELECT * FROM ficha WHERE id = 2");
  leida.texto = "otro";
  leida.importe = vb::Currency::fromInt(3);
  editada.edit();
  kConReglas.write(leida, editada);
  editada.update();
  // numeric(19,4) prints 3 as 3.0000, and the row count staying at 2 shows that edit plus update
  // changed row 2 in place.
  EXPECT_EQ(database.scalar(kFila2), "otro|Z|-2147483647|-32768|0.1|3.0000|1999-12-31|2025-01-02 03:04:05");
  EXPECT_EQ(database.scalar("SELECT count(*) FROM ficha"), "2");
}

// A second connection changes entero after the read. The update must then raise RowChangedError
// and leave the other connection's change, with texto untouched.
TEST_F(ColumnTable, ARowChangedSinceItWasReadIsNotOverwritten) {
  db::Resultset rs = abre();
  Ficha f;
  kEstrictas.read(rs, f);
  db::Connection otro;
  otro.openConnInfo(database.conninfo());
  otro.execute("UPDATE ficha SET entero = 99 WHERE id = 1");
  f.texto = "mío";
  rs.edit();
  kEstrictas.write(f, rs);
  EXPECT_THROW(rs.update(), db::RowChangedError);
  EXPECT_EQ(database.scalar("SELECT texto || ' ' || entero FROM ficha"), "abc 99");
}

// A single-precision member, and members that keep their value over a Null.
struct Medida {
  // The defaults act as markers: a member that still holds one after a read was not written by it.
  std::int32_t id = 0;
  float factor = 0;
  std::string nota = "previa";
  vb::Date fecha = vb::Date::noDate1900();
};

// With NullKeeps, a Null leaves the member as it was, whether that value is the default or one set
// in between.
TEST_F(ColumnTable, SinglesAndMembersThatKeepTheirValueOverANull) {
  database.exec("CREATE TABLE medida (id integer PRIMARY KEY, factor real, nota text, fecha date)");
  database.exec("INSERT INTO medida VALUES (1, 2.5, NULL, NULL), (2, NULL, 'n', '2024-02-29')");
  const db::Columns<Medida> kMedida{
      {"id", &Medida::id},
      {"factor", &Medida::factor, db::NullKeeps},
      {"nota", &Medida::nota, db::NullKeeps},
      {"fecha", &Medida::fecha, db::NullKeeps},
  };
  Medida m;
  kMedida.read(cn.openResultset("SELECT * FROM medida WHERE id = 1"), m);
  EXPECT_EQ(m.factor, 2.5f);
  EXPECT_EQ(m.nota, "previa");
  EXPECT_EQ(m.fecha, vb::Date::noDate1900());
  // Set before reading row 2, whose factor is Null, so keeping 7 proves the Null was skipped.
  m.factor = 7;
  kMedida.read(cn.openResultset("SELECT * FROM medida WHERE id = 2"), m);
  EXPECT_EQ(m.factor, 7.0f);
  EXPECT_EQ(m.nota, "n");
  EXPECT_EQ(m.fecha, *vb::Date::fromParts(2024, 2, 29));

  // The same member with NullAsZero turns row 2's Null factor into 0.
  const db::Columns<Medida> kCero{{"id", &Medida::id}, {"factor", &Medida::factor, db::NullAsZero}};
  kCero.read(cn.openResultset("SELECT * FROM medida WHERE id = 2"), m);
  EXPECT_EQ(m.factor, 0.0f);

  // Written as the single it is: 0.1f reads back as the same single.
  db::Resultset rs = cn.openResultset("SELECT * FROM medida WHERE id = 1", {}, db::CursorType::Keyset);
  m.id = 1;
  m.factor = 0.1f;
  rs.edit();
  kCero.write(m, rs);
  rs.update();
  // The column is real, so writing the member as a single stores 0.1 and the server prints it back
  // as 0.1.
  EXPECT_EQ(database.scalar("SELECT factor FROM medida WHERE id = 1"), "0.1");
  Medida leida;
  kCero.read(cn.openResultset("SELECT * FROM medida WHERE id = 1"), leida);
  EXPECT_EQ(leida.factor, 0.1f);
}

// One member of each kind, each holding a mark that shows whether a read wrote it.
struct Todo {
  // Every member starts at a marker (-7, "sin leer" or the 1900 date) so a read that fails part
  // way can be caught changing it.
  std::string texto = "sin leer";
  std::int16_t corto = -7;
  std::int32_t entero = -7;
  float simple = -7;
  double doble = -7;
  vb::Currency importe = vb::Currency::fromInt(-7);
  vb::Date fecha = vb::Date::noDate1900();
};

// A member's value as exactly as its kind holds it: the bits of a number, the serial of a date.
std::string exacto(const std::string& v) { return "'" + v + "'"; }
std::string exacto(std::int16_t v) { return std::to_string(v); }
std::string exacto(std::int32_t v) { return std::to_string(v); }
std::string exacto(float v) { return "float " + std::to_string(std::bit_cast<std::uint32_t>(v)); }
std::string exacto(double v) { return "double " + std::to_string(std::bit_cast<std::uint64_t>(v)); }
std::string exacto(vb::Currency v) { return "raw " + std::to_string(v.raw()); }
std::string exacto(vb::Date v) { return "serial " + std::to_string(std::bit_cast<std::uint64_t>(v.serial())); }

// What a read left: the value, or the runtime error it raised.
template <class Read>
std::string resultado(Read read) {
  try {
    // A successful read and a raised error both turn into strings, so the table path and the
    // Variant path can be compared with one EXPECT_EQ.
    return exacto(read());
  } catch (const vb::Error& e) {
    return "error " + std::to_string(static_cast<int>(e.number()));
  }
}

// Each expression is read into each of the seven member kinds. The column table must give exactly
// what converting the Variant gives, including the same error number.
TEST_F(ColumnTable, AValueReachesEveryKindOfMemberAsItsVariantConvertsIt) {
  // Every type a column may have, with the values where a conversion is easy to get wrong:
  // Nulls, empty texts, numbers at and beyond each kind's range, halves to round, more decimals
  // than a Currency keeps, dates the runtime's calendar lacks, texts that read as numbers or dates.
  const char* const expressions[] = {
      "'abc'::text", "''::text", "' 12 '::text", "'12.5'::varchar(9)", "'29/02/2024'::text", "'Ñandú'::citext",
      "'ab'::char(4)", "NULL::text", "0::int2", "(-32768)::int2", "32767::int2", "NULL::int2", "2147483647::int4",
      "(-2147483648)::int4", "40000::int4", "(-40000)::int4", "NULL::int4", "1234567890123::int8", "(-5)::int8",
      "12.3456::numeric(19,4)", "(-0.0000)::numeric(19,4)", "2.5::numeric", "3.5::numeric", "(-2.5)::numeric",
      "32767.5::numeric", "12.34567::numeric", "922337203685477.5807::numeric", "922337203685477.5808::numeric",
      "'NaN'::numeric", "123456789012345678901234567890::numeric", "NULL::numeric", "1.5::float4", "0.1::float8",
      "'NaN'::float8", "'-Infinity'::float8", "1e300::float8", "date '2024-02-29'", "date '1899-12-30'",
      "date '0099-06-01'", "date '9999-12-31'", "'infinity'::date", "'0044-03-15 BC'::date", "NULL::date",
      "timestamp '2024-02-29 13:45:10.250'", "timestamp '2024-02-29 00:00:00'",
      "timestamptz '2024-02-29 13:45:10+00'", "time '08:30:15'", "true", "false", "'\\x4142'::bytea",
      "'{\"a\": 1}'::json",
  };
  // UTC fixes how the timestamptz value converts, so the result does not depend on the server's
  // zone.
  cn.execute("SET TimeZone = 'UTC'");
  // Builds one SELECT whose columns are named c0, c1 and so on, in the order of expressions, so
  // column i matches expressions[i].
  std::string sql = "SELECT ";
  for (std::size_t i = 0; i < std::size(expressions); ++i)
    sql += (i == 0 ? "" : ", ") + std::string(expressions[i]) + " AS c" + std::to_string(i);

  // Each member kind of each column, read through a column table and through the Variant.
  const auto compare = [&](db::Resultset& rs, int i, auto member, const char* kind) {
    using M = typename db::detail::MemberType<decltype(member)>::type;
    const std::string name = "c" + std::to_string(i);
    const db::Columns<Todo> table{{name, member}};
    const Todo before;
    Todo read;
    const std::string byTable = resultado([&] {
      try {
        table.read(rs, read);
      } catch (const vb::Error&) {
        EXPECT_EQ(exacto(read.*member), exacto(before.*member)) << "a failed read changed the member";
        throw;
      }
      return read.*member;
    });
    // The reference result converts the same column's Variant straight to the member type.
    const std::string byVariant = resultado([&] { return db::detail::as<M>(rs.value(i)); });
    EXPECT_EQ(byTable, byVariant) << expressions[i] << " into " << kind;
  };
  // The row as the server sent it (the straight way), and the same row after a save, kept by the
  // result set (the Variant way): both agree with the Variant.
  database.exec("CREATE TABLE uno (id integer PRIMARY KEY)");
  database.exec("INSERT INTO uno VALUES (1)");
  for (const bool kept : {false, true}) {
    SCOPED_TRACE(kept ? "a row kept after a save" : "a row the server sent");
    // The id column and the table name uno give the keyset a key, so the row can be edited and
    // saved.
    db::Resultset rs = cn.openResultset(sql + ", id FROM uno", {}, db::CursorType::Keyset, "uno");
    if (kept) {
      rs.edit();
      // Writing the same id forces a save without changing data, after which the reads come from
      // the row the result set kept.
      rs.setValue("id", 1);
      rs.update();
    }
    for (int i = 0; i < static_cast<int>(std::size(expressions)); ++i) {
      compare(rs, i, &Todo::texto, "a text");
      compare(rs, i, &Todo::corto, "an Integer");
      compare(rs, i, &Todo::entero, "a Long");
      compare(rs, i, &Todo::simple, "a Single");
      compare(rs, i, &Todo::doble, "a Double");
      compare(rs, i, &Todo::importe, "a Currency");
      compare(rs, i, &Todo::fecha, "a Date");
    }
  }
}

// What a list may be ordered by: only columns of its table, in the forms each list takes.
TEST(Ordering, OnlyTheTablesColumnsInTheFormTheListTakesReachTheStatement) {
  using enum db::OrderForm;
  // The names mix case, and one uses a non-ASCII letter, to check that matching ignores case and
  // that output comes lowercased.
  const std::string_view nombres[] = {"Numero", "descrip", "compañia"};
  struct Case {
    const char* asked;
    db::OrderForm form;
    std::optional<std::string> sql;  // nothing: refused
  };
  // Column accepts one exact name and refuses surrounding spaces. TrimmedColumn trims first.
  // Columns accepts a comma list with spaces around items but no direction. ColumnsWithDirection
  // also accepts ASC or DESC and writes it uppercase. Quotes, numbers, extra tokens and trailing
  // commas are refused.
  const Case cases[] = {
      {"numero", Column, "numero"},
      {"NUMERO", Column, "numero"},
      {"COMPAÑIA", Column, "compañia"},
      {" numero", Column, std::nullopt},
      {" numero ", TrimmedColumn, "numero"},
      {"numero DESC", TrimmedColumn, std::nullopt},
      {"numero, descrip", TrimmedColumn, std::nullopt},
      {"Descrip ,numero", Columns, "descrip, numero"},
      {"numero", Columns, "numero"},
      {"numero desc", Columns, std::nullopt},
      {"numero,", Columns, std::nullopt},
      {"descrip, numero  desc", ColumnsWithDirection, "descrip, numero DESC"},
      {"numero Asc", ColumnsWithDirection, "numero ASC"},
      {"numero DESCENDING", ColumnsWithDirection, std::nullopt},
      {"numero DESC, ", ColumnsWithDirection, std::nullopt},
      {"nombre", Column, std::nullopt},
      {"1", ColumnsWithDirection, std::nullopt},
      {"numero; DROP TABLE x", TrimmedColumn, std::nullopt},
      {"numero; DROP TABLE x", ColumnsWithDirection, std::nullopt},
      {"numero --", ColumnsWithDirection, std::nullopt},
      {"numero, (SELECT 1)", Columns, std::nullopt},
      {"\"numero\"", Column, std::nullopt},
  };
  // An empty request gives nothing in every form, so no ORDER BY is built.
  for (db::OrderForm form : {Column, TrimmedColumn, Columns, ColumnsWithDirection})
    EXPECT_EQ(db::orderBy("", form, nombres), std::nullopt) << static_cast<int>(form);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.asked) + " as form " + std::to_string(static_cast<int>(c.form)));
    EXPECT_EQ(db::orderBy(c.asked, c.form, nombres), c.sql);
  }
}

// The table's own orderBy matches names given in mixed case such as "Texto" and lowercases them.
// Without a form it behaves as Column, and a refusal raises a usage error instead of returning
// nothing.
TEST(Ordering, ARefusalNamesTheTableAndWhatItLacks) {
  const db::Columns<Ficha> tabla{{"id", &Ficha::id}, {"Texto", &Ficha::texto}};
  EXPECT_EQ(tabla.orderBy("TEXTO", "ficha"), "texto");
  EXPECT_EQ(tabla.orderBy("texto, id desc", "ficha", db::OrderForm::ColumnsWithDirection), "texto, id DESC");
  struct Case {
    const char* asked;
    db::OrderForm form;
    const char* message;
  } cases[] = {
      {" Texto", db::OrderForm::Column, "La tabla ficha no tiene la columna ' Texto'"},
      {"Texto; DROP TABLE ficha", db::OrderForm::TrimmedColumn,
       "La tabla ficha no tiene la columna 'Texto; DROP TABLE ficha'"},
      // In a list, the item refused, as it was compared.
      {"id, Nombre , texto", db::OrderForm::Columns, "La tabla ficha no tiene la columna 'nombre'"},
  };
  // The message quotes the whole request for the single-column forms. For a list it quotes only
  // the refused item, trimmed and lowercased, as 'nombre' shows.
  for (const Case& c : cases) {
    // The returned text is discarded on purpose, because only the error matters here.
    const db::Error e = errorOf([&] { (void)tabla.orderBy(c.asked, "ficha", c.form); });
    EXPECT_EQ(e.kind(), db::ErrorKind::Usage) << c.asked;
    EXPECT_EQ(e.description(), c.message);
  }
}

}  // namespace
