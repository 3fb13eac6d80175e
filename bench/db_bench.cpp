// The database layer and the SQL cursor layer against bare libpq on the same statements: a
// one-row query (with a bound parameter, and as plain text the way the cursor layer runs it)
// and a 10,000-row query, every value of every row read. The layer converts each value to a
// Variant and the cursor layer that Variant to text; libpq hands out text; the ratio is what
// that costs.
//
// Run through bench/run, which provides the database (ZEN_BENCH_CONNINFO).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "core/login_state.h"
#include "core/sql_utils.h"
#include "platform/db/connection.h"

namespace {

PGconn* bare = nullptr;
db::Connection layer;

const char* const kOneRow = "SELECT id, nombre, importe, fecha, nota FROM bench_rows WHERE id = $1";
const char* const kOneRowText = "SELECT id, nombre, importe, fecha, nota FROM bench_rows WHERE id = 4242";
const char* const kManyRows = "SELECT id, nombre, importe, fecha, nota FROM bench_rows ORDER BY id";
constexpr int kColumns = 5;

void prepareData() {
  layer.execute(
      "CREATE TABLE bench_rows (id integer PRIMARY KEY, nombre citext NOT NULL, "
      "importe numeric(19,4) NOT NULL, fecha date NOT NULL, nota text);"
      "INSERT INTO bench_rows SELECT g, 'Cliente ' || g, g * 1.25, date '2024-01-01' + g % 365, "
      "CASE WHEN g % 3 = 0 THEN NULL ELSE repeat('x', g % 40) END FROM generate_series(1, 10000) g;"
      "ANALYZE bench_rows");
}

void readAll(db::Resultset& rs, std::int64_t& rows) {
  for (; !rs.eof(); rs.moveNext()) {
    for (int c = 0; c < kColumns; ++c) benchmark::DoNotOptimize(rs.value(c));
    ++rows;
  }
}

void readAll(PGresult* r, std::int64_t& rows) {
  for (int row = 0; row < PQntuples(r); ++row) {
    for (int c = 0; c < kColumns; ++c) {
      benchmark::DoNotOptimize(PQgetisnull(r, row, c));
      benchmark::DoNotOptimize(PQgetvalue(r, row, c));
    }
    ++rows;
  }
}

void checked(PGresult* r) {
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    std::fprintf(stderr, "bench_db: %s", PQresultErrorMessage(r));
    std::exit(1);
  }
}

void oneRowLayer(benchmark::State& state) {
  std::int64_t rows = 0;
  for (auto _ : state) {
    db::Resultset rs = layer.openResultset(kOneRow, {4242});
    readAll(rs, rows);
  }
  state.SetItemsProcessed(rows);
}

void oneRowLibpq(benchmark::State& state) {
  std::int64_t rows = 0;
  const char* values[] = {"4242"};
  for (auto _ : state) {
    PGresult* r = PQexecParams(bare, kOneRow, 1, nullptr, values, nullptr, nullptr, 0);
    checked(r);
    readAll(r, rows);
    PQclear(r);
  }
  state.SetItemsProcessed(rows);
}

void readAllThroughCursor(std::int64_t& rows) {
  while (SQL_utils::SiguienteRenglon()) {
    for (int c = 1; c <= kColumns; ++c) benchmark::DoNotOptimize(SQL_utils::Campo(c));
    ++rows;
  }
}

void oneRowTextCursor(benchmark::State& state) {
  std::int64_t rows = 0;
  for (auto _ : state) {
    SQL_utils::EjecutaSQL(kOneRowText);
    readAllThroughCursor(rows);
  }
  state.SetItemsProcessed(rows);
}

void oneRowTextLibpq(benchmark::State& state) {
  std::int64_t rows = 0;
  for (auto _ : state) {
    PGresult* r = PQexec(bare, kOneRowText);
    checked(r);
    readAll(r, rows);
    PQclear(r);
  }
  state.SetItemsProcessed(rows);
}

void manyRowsCursor(benchmark::State& state) {
  std::int64_t rows = 0;
  for (auto _ : state) {
    SQL_utils::EjecutaSQL(kManyRows);
    readAllThroughCursor(rows);
  }
  state.SetItemsProcessed(rows);
}

void manyRowsLayer(benchmark::State& state) {
  std::int64_t rows = 0;
  for (auto _ : state) {
    db::Resultset rs = layer.openResultset(kManyRows);
    readAll(rs, rows);
  }
  state.SetItemsProcessed(rows);
}

void manyRowsLibpq(benchmark::State& state) {
  std::int64_t rows = 0;
  for (auto _ : state) {
    PGresult* r = PQexec(bare, kManyRows);
    checked(r);
    readAll(r, rows);
    PQclear(r);
  }
  state.SetItemsProcessed(rows);
}

// The console report, then each benchmark "<case>/<way>" against "<case>/libpq".
// With repetitions the median stands for the benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        times_[name] = run.GetAdjustedRealTime();
        medians_.insert(name);
      } else if (run.run_type == Run::RT_Iteration && !medians_.contains(name)) {
        times_[name] = run.GetAdjustedRealTime();
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nTime against bare libpq on the same statement:\n");
    for (const auto& [name, time] : times_) {
      auto slash = name.rfind('/');
      if (slash == std::string::npos || name.substr(slash + 1) == "libpq") continue;
      auto base = times_.find(name.substr(0, slash) + "/libpq");
      if (base == times_.end() || base->second <= 0) continue;
      std::printf("  %-28s %6.2fx\n", name.c_str(), time / base->second);
    }
  }

 private:
  std::map<std::string, double> times_;
  std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const char* conninfo = std::getenv("ZEN_BENCH_CONNINFO");
  if (!conninfo || !*conninfo) {
    std::fprintf(stderr, "bench_db: run it through bench/run, which starts the database\n");
    return 2;
  }
  try {
    layer.openConnInfo(conninfo);
    prepareData();
    Publico::vg_Conexion->openConnInfo(conninfo);
  } catch (const db::Error& e) {
    std::fprintf(stderr, "bench_db: %s\n", e.what());
    return 1;
  }
  bare = PQconnectdb(conninfo);
  if (PQstatus(bare) != CONNECTION_OK) {
    std::fprintf(stderr, "bench_db: %s", PQerrorMessage(bare));
    return 1;
  }

  benchmark::RegisterBenchmark("one_row/db", oneRowLayer);
  benchmark::RegisterBenchmark("one_row/libpq", oneRowLibpq);
  benchmark::RegisterBenchmark("one_row_text/cursor", oneRowTextCursor);
  benchmark::RegisterBenchmark("one_row_text/libpq", oneRowTextLibpq);
  benchmark::RegisterBenchmark("rows_10000/cursor", manyRowsCursor)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("rows_10000/db", manyRowsLayer)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("rows_10000/libpq", manyRowsLibpq)->Unit(benchmark::kMillisecond);

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PQfinish(bare);
  layer.close();
  Publico::vg_Conexion.reset();
  return 0;
}
