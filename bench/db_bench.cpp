// The database layer and the SQL cursor layer against bare libpq on the same statements.
//
// Every way reads on one server session, the program's shared connection: the floors call libpq
// on the very session the layer reads on, so that the ratios measure the client alone (two
// sessions of one server can differ in how long the server takes to send the same rows).
//
// Two floors for every statement: floor A reads every value's bytes (PQgetvalue + PQgetlength)
// and converts nothing; floor B converts the same values by hand to the C++ types the layer
// gives (int, text, Currency, Date, a text or nothing for NULL). The ways measured: one row with
// a bound parameter; the same row as plain text through the cursor layer; 10,000 rows read by
// position, by name, through a record's column table (bound once per result set, then each row read
// by position into the members) and through the cursor layer; and
// the optimistic save of one record through a Keyset result set, against the same UPDATE sent
// bare.
//
// Run through bench/run, which provides the database (ZEN_BENCH_CONNINFO).
#include <libpq-fe.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "bench/measure.h"
#include "core/login_state.h"
#include "core/sql_utils.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/db/internal.h"

namespace {

using bench::keep;
using bench::Role;

// The layer's connection: the program's one shared connection, which records and the cursor layer
// alike read through. The floors call libpq on its session.
db::Connection& layer() { return *Publico::vg_Conexion; }
PGconn* bare = nullptr;

const char* const kOneRow = "SELECT id, nombre, importe, fecha, nota FROM bench_rows WHERE id = $1";
const char* const kOneRowText = "SELECT id, nombre, importe, fecha, nota FROM bench_rows WHERE id = 4242";
const char* const kManyRows = "SELECT id, nombre, importe, fecha, nota FROM bench_rows ORDER BY id";
// The statement the layer sends to save a changed amount of a row read whole (none of its values
// NULL): the key finds the row, every other value read proves it unchanged.
const char* const kSave =
    "UPDATE bench_rows SET importe = $1 WHERE id = $2 AND nombre IS NOT DISTINCT FROM $3 AND importe IS NOT "
    "DISTINCT FROM $4 AND fecha IS NOT DISTINCT FROM $5 AND nota IS NOT DISTINCT FROM $6 RETURNING id, nombre, "
    "importe, fecha, nota";
constexpr int kColumns = 5;
// As code names them: literals, their length known where they are written.
constexpr std::string_view kNames[kColumns] = {"id", "nombre", "importe", "fecha", "nota"};

void prepareData() {
  layer().execute(
      "DROP TABLE IF EXISTS bench_rows; CREATE TABLE bench_rows (id integer PRIMARY KEY, nombre citext NOT NULL, "
      "importe numeric(19,4) NOT NULL, fecha date NOT NULL, nota text);"
      "INSERT INTO bench_rows SELECT g, 'Cliente ' || g, g * 1.25, date '2024-01-01' + g % 365, "
      "CASE WHEN g % 3 = 0 THEN NULL ELSE repeat('x', g % 40) END FROM generate_series(1, 10000) g;"
      "ANALYZE bench_rows");
}

PGresult* checked(PGresult* r) {
  ExecStatusType status = PQresultStatus(r);
  if (status != PGRES_TUPLES_OK) {
    std::fprintf(stderr, "bench_db: %s", PQresultErrorMessage(r));
    std::exit(1);
  }
  return r;
}

// ---- Floors

// A: every value's bytes.
void bytesOf(const PGresult* r) {
  const int rows = PQntuples(r);
  for (int row = 0; row < rows; ++row) {
    for (int c = 0; c < kColumns; ++c) {
      keep(PQgetvalue(r, row, c));
      keep(PQgetlength(r, row, c));
    }
  }
}

// B: the values as C++ types, converted by hand.
struct Record {
  std::int32_t id = 0;
  std::string nombre;
  vb::Currency importe;
  vb::Date fecha;
  std::optional<std::string> nota;
};

std::int32_t intOf(const char* s, int length) {
  std::int32_t v = 0;
  std::from_chars(s, s + length, v);
  return v;
}

// "[-]digits[.digits]" with up to four decimals, as numeric(19,4) arrives.
vb::Currency currencyOf(const char* s, int length) {
  const char* end = s + length;
  bool negative = s != end && *s == '-';
  if (negative) ++s;
  std::int64_t raw = 0;
  for (; s != end && *s != '.'; ++s) raw = raw * 10 + (*s - '0');
  int decimals = 0;
  if (s != end)
    for (++s; s != end && decimals < 4; ++s, ++decimals) raw = raw * 10 + (*s - '0');
  for (; decimals < 4; ++decimals) raw *= 10;
  return vb::Currency::fromRaw(negative ? -raw : raw);
}

vb::Date dateOf(const char* s) {
  int y = 0, m = 0, d = 0;
  std::from_chars(s, s + 4, y);
  std::from_chars(s + 5, s + 7, m);
  std::from_chars(s + 8, s + 10, d);
  return vb::Date::fromParts(y, m, d).value_or(vb::Date());
}

void recordOf(const PGresult* r, int row, Record& out) {
  out.id = intOf(PQgetvalue(r, row, 0), PQgetlength(r, row, 0));
  out.nombre.assign(PQgetvalue(r, row, 1), static_cast<std::size_t>(PQgetlength(r, row, 1)));
  out.importe = currencyOf(PQgetvalue(r, row, 2), PQgetlength(r, row, 2));
  out.fecha = dateOf(PQgetvalue(r, row, 3));
  if (PQgetisnull(r, row, 4))
    out.nota.reset();
  else
    out.nota.emplace(PQgetvalue(r, row, 4), static_cast<std::size_t>(PQgetlength(r, row, 4)));
}

void recordsOf(const PGresult* r) {
  const int rows = PQntuples(r);
  for (int row = 0; row < rows; ++row) {
    Record rec;  // each row its own record, as the layer gives each value its own Variant
    recordOf(r, row, rec);
    keep(rec);
  }
}

void floorA(const char* sql) {
  PGresult* r = checked(PQexec(bare, sql));
  bytesOf(r);
  PQclear(r);
}

void floorB(const char* sql) {
  PGresult* r = checked(PQexec(bare, sql));
  recordsOf(r);
  PQclear(r);
}

void floorAWithParam(const char* value) {
  const char* values[] = {value};
  PGresult* r = checked(PQexecParams(bare, kOneRow, 1, nullptr, values, nullptr, nullptr, 0));
  bytesOf(r);
  PQclear(r);
}

void floorBWithParam(const char* value) {
  const char* values[] = {value};
  PGresult* r = checked(PQexecParams(bare, kOneRow, 1, nullptr, values, nullptr, nullptr, 0));
  recordsOf(r);
  PQclear(r);
}

// ---- The layer

void byPosition(db::Resultset& rs) {
  for (; !rs.eof(); rs.moveNext())
    for (int c = 0; c < kColumns; ++c) keep(rs.value(c));
}

void byName(db::Resultset& rs) {
  for (; !rs.eof(); rs.moveNext())
    for (std::string_view name : kNames) keep(rs.value(name));
}

// A record read through its column table, as every record class reads: the columns looked up
// once per result set (bind), then each row read by position into the members. The note's Null
// reads as empty text, the record's rule for it.
struct TableRecord {
  std::int32_t id = 0;
  std::string nombre;
  vb::Currency importe;
  vb::Date fecha;
  std::string nota;
};

const db::Columns<TableRecord> kTableColumns{
    {"id", &TableRecord::id},
    {"nombre", &TableRecord::nombre},
    {"importe", &TableRecord::importe},
    {"fecha", &TableRecord::fecha},
    {"nota", &TableRecord::nota, db::NullAsEmpty},
};

void throughColumnTable(db::Resultset& rs) {
  const auto table = kTableColumns.bind(rs);
  for (; !rs.eof(); rs.moveNext()) {
    TableRecord rec;
    table.read(rec);
    keep(rec);
  }
}

void throughCursor(const char* sql) {
  SQL_utils::EjecutaSQL(sql);
  while (SQL_utils::SiguienteRenglon())
    for (int c = 1; c <= kColumns; ++c) keep(SQL_utils::Campo(c));
}

// ---- Saves: a new amount on each save, so that every update writes.

long saves = 0;

std::string nextAmount() { return std::to_string(1000 + ++saves % 1000) + ".25"; }

void saveThroughLayer() {
  db::Resultset rs = layer().openResultset(kOneRow, {1}, db::CursorType::Keyset);
  rs.edit();
  rs.setValue("importe", vb::Currency::fromRaw(10'000'000 + (++saves % 1000) * 10'000 + 2'500));
  rs.update();
  keep(rs.value(2));
}

// The row read, its values bound back into the UPDATE, the returned row read.
template <class Read>
void saveBare(const char* id, Read read) {
  const char* key[] = {id};
  PGresult* row = checked(PQexecParams(bare, kOneRow, 1, nullptr, key, nullptr, nullptr, 0));
  read(row);
  const std::string amount = nextAmount();
  const char* values[] = {amount.c_str(),        PQgetvalue(row, 0, 0), PQgetvalue(row, 0, 1),
                          PQgetvalue(row, 0, 2), PQgetvalue(row, 0, 3), PQgetvalue(row, 0, 4)};
  PGresult* saved = checked(PQexecParams(bare, kSave, 6, nullptr, values, nullptr, nullptr, 0));
  if (PQntuples(saved) != 1) {
    std::fprintf(stderr, "bench_db: the bare save found no row\n");
    std::exit(1);
  }
  read(saved);
  PQclear(saved);
  PQclear(row);
}

}  // namespace

int main(int argc, char** argv) {
  const char* conninfo = std::getenv("ZEN_BENCH_CONNINFO");
  if (!conninfo || !*conninfo) {
    std::fprintf(stderr, "bench_db: run it through bench/run, which starts the database\n");
    return 2;
  }
  try {
    layer().openConnInfo(conninfo);
    prepareData();
  } catch (const db::Error& e) {
    std::fprintf(stderr, "bench_db: %s\n", e.what());
    return 1;
  }
  bare = db::detail::sessionOf(layer()).conn;

  bench::Suite suite;
  suite.group("one_row", "one row by a bound key");
  suite.add("one_row", "floor A: libpq bytes", Role::FloorA, [] { floorAWithParam("4242"); });
  suite.add("one_row", "floor B: libpq by hand", Role::FloorB, [] { floorBWithParam("4242"); });
  suite.add("one_row", "db, by position", Role::Way, [] {
    db::Resultset rs = layer().openResultset(kOneRow, {4242});
    byPosition(rs);
  }, {1.05, 0});

  suite.group("one_row_text", "the same row as plain SQL text");
  suite.add("one_row_text", "floor A: libpq bytes", Role::FloorA, [] { floorA(kOneRowText); });
  suite.add("one_row_text", "floor B: libpq by hand", Role::FloorB, [] { floorB(kOneRowText); });
  suite.add("one_row_text", "cursor layer (Campo)", Role::Way, [] { throughCursor(kOneRowText); });

  suite.group("rows_10000", "10,000 rows of five columns (integer, citext, numeric, date, text or NULL)");
  suite.add("rows_10000", "floor A: libpq bytes", Role::FloorA, [] { floorA(kManyRows); });
  suite.add("rows_10000", "floor B: libpq by hand", Role::FloorB, [] { floorB(kManyRows); });
  suite.add("rows_10000", "db, by position", Role::Way, [] {
    db::Resultset rs = layer().openResultset(kManyRows);
    byPosition(rs);
  }, {1.10, 1.05});
  suite.add("rows_10000", "db, by name", Role::Way, [] {
    db::Resultset rs = layer().openResultset(kManyRows);
    byName(rs);
  }, {1.10, 1.05});
  suite.add("rows_10000", "db, column table", Role::Way, [] {
    db::Resultset rs = layer().openResultset(kManyRows);
    throughColumnTable(rs);
  }, {1.15, 0});
  suite.add("rows_10000", "cursor layer (Campo)", Role::Way, [] { throughCursor(kManyRows); }, {1.15, 0});

  suite.group("keyset_save", "read one record, change its amount, save it optimistically");
  suite.add("keyset_save", "floor A: libpq bytes", Role::FloorA, [] { saveBare("2", bytesOf); });
  suite.add("keyset_save", "floor B: libpq by hand", Role::FloorB, [] {
    saveBare("4", [](const PGresult* r) {
      Record rec;
      recordOf(r, 0, rec);
      keep(rec);
    });
  });
  suite.add("keyset_save", "db, Keyset edit + update", Role::Way, saveThroughLayer);

  const int status = suite.run(argc, argv);
  bare = nullptr;
  layer().close();
  Publico::vg_Conexion.reset();
  return status;
}
