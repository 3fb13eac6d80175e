/*
 * Gives each test its own PostgreSQL database in the test cluster, created by cloning a template
 * over an admin connection to the "postgres" database and dropped with FORCE by the destructor.
 * Fixture SQL goes through a second connection to the new database, opened lazily the first time
 * it is needed. exec() and scalar() both rely on run(), which sends text that may hold several
 * statements and drains every result. The cluster's socket folder and port are fixed when the code
 * is built, and the constructor points PGSERVICEFILE at the cluster's service file so code under
 * test can reach the cluster as a service.
 */
#include "tests/support/test_database.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zen::testing {

namespace {

// The folder holding the cluster's Unix socket, passed to libpq as host= so connections use the
// socket rather than TCP.
constexpr const char* kClusterDir = ZEN_TEST_PG_DIR;
constexpr int kPort = ZEN_TEST_PG_PORT;
constexpr const char* kTemplate = "zen_template";
constexpr const char* kUser = "postgres";
constexpr const char* kService = "zentrolia_test";

// For example: "host=<cluster folder> port=<port> dbname=zt_... user=postgres connect_timeout=10".
std::string clusterConninfo(const std::string& database) {
  return "host=" + std::string(kClusterDir) + " port=" + std::to_string(kPort) +
         " dbname=" + database + " user=" + kUser + " connect_timeout=10";
}

std::string notRunningMessage(const std::string& why) {
  return "The test database cluster is not running (" + why +
         "). Run the database tests through ctest (which starts the cluster with the fixture "
         "test pg_start) or scripts/test; to run a test binary by hand, start the cluster "
         "first: tests/support/pg_cluster start " + kClusterDir;
}

// Installed on every connection to discard server notices, such as those from DROP DATABASE IF
// EXISTS, which would otherwise reach stderr.
void quietNotices(void*, const char*) {}

// The error message is copied before PQfinish because it belongs to the connection; a failed
// connection is closed and reported as std::runtime_error.
PGconn* connect(const std::string& database) {
  PGconn* conn = PQconnectdb(clusterConninfo(database).c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    std::string message = PQerrorMessage(conn);
    PQfinish(conn);
    throw std::runtime_error("Cannot connect to the test database " + database + ": " + message);
  }
  PQsetNoticeProcessor(conn, quietNotices, nullptr);
  return conn;
}

// Runs every statement of `sql`; returns the first error's message, empty when all succeeded.
// `firstValue` receives the first column of the first row of the first result with rows.
std::string run(PGconn* conn, std::string_view sql, std::optional<std::string>* firstValue) {
  std::string text(sql);
  // PQsendQuery is used because PQexec returns only the last statement's result. The loop below
  // must read results until PQgetResult returns null before the connection can take another query.
  if (!PQsendQuery(conn, text.c_str())) return PQerrorMessage(conn);
  std::string error;
  bool seenRows = false;
  while (PGresult* r = PQgetResult(conn)) {
    ExecStatusType status = PQresultStatus(r);
    if (status == PGRES_FATAL_ERROR || status == PGRES_BAD_RESPONSE) {
      // Only the first error is kept; the results that follow are still drained and cleared.
      if (error.empty()) error = PQresultErrorMessage(r);
    } else if (status == PGRES_TUPLES_OK && firstValue && !seenRows) {
      // The first result with rows is taken even when it holds zero rows, so later results never
      // fill the value: "SELECT 1 WHERE false; SELECT 2" gives nothing.
      seenRows = true;
      if (PQntuples(r) > 0 && PQnfields(r) > 0 && !PQgetisnull(r, 0, 0))
        *firstValue = std::string(PQgetvalue(r, 0, 0), static_cast<size_t>(PQgetlength(r, 0, 0)));
    }
    PQclear(r);
  }
  return error;
}

// The process id separates processes, the counter separates instances within one process, and the
// 24-bit random salt separates runs that get the same pid. The result, such as "zt_4242_0_00a1b2",
// holds only lowercase letters, digits and underscores, so it works unquoted in SQL.
std::string uniqueName() {
  static std::atomic<unsigned> counter{0};
  static const unsigned salt = std::random_device{}() & 0xffffffu;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "zt_%ld_%u_%06x", static_cast<long>(getpid()),
                counter.fetch_add(1), salt);
  return buffer;
}

}  // namespace

struct TestDatabase::Impl {
  std::string name;
  std::string conninfo;
  PGconn* admin = nullptr;
  // Mutable so that the const exec() and scalar() can open the connection the first time they need
  // it.
  mutable PGconn* fixture = nullptr;  // opened by the first exec()

  PGconn* fixtureConnection() const {
    if (!fixture) fixture = connect(name);
    return fixture;
  }
};

TestDatabase::TestDatabase() : impl_(std::make_unique<Impl>()) {
  // Set first, with overwrite, so the variable points at this cluster even when the constructor
  // throws afterwards.
  setenv("PGSERVICEFILE", serviceFile().c_str(), 1);

  std::string socket = std::string(kClusterDir) + "/.s.PGSQL." + std::to_string(kPort);
  // Checking for the socket file first gives the "start the cluster" message at once instead of a
  // connection error.
  if (access(socket.c_str(), F_OK) != 0) throw std::runtime_error(notRunningMessage("no socket " + socket));

  try {
    // The admin session uses the "postgres" database because a database cannot be dropped from a
    // session connected to it.
    impl_->admin = connect("postgres");
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(notRunningMessage(e.what()));
  }
  impl_->name = uniqueName();
  impl_->conninfo = clusterConninfo(impl_->name);
  // Copying the template's files is several times faster than logging its blocks, and the
  // cluster does not sync anyway.
  std::string error = run(impl_->admin,
                          "CREATE DATABASE " + impl_->name + " TEMPLATE " + kTemplate + " STRATEGY = FILE_COPY",
                          nullptr);
  if (!error.empty()) {
    // Closed here because the destructor does not run for a constructor that throws; impl_ itself
    // is freed by its unique_ptr.
    PQfinish(impl_->admin);
    throw std::runtime_error("Cannot create the test database " + impl_->name + ": " + error);
  }
}

TestDatabase::~TestDatabase() {
  // The fixture session is closed first. WITH (FORCE) still ends any session that code under test
  // left connected.
  if (impl_->fixture) PQfinish(impl_->fixture);
  std::string error = run(impl_->admin, "DROP DATABASE IF EXISTS " + impl_->name + " WITH (FORCE)", nullptr);
  // A failed drop is only printed, because a destructor must not throw.
  if (!error.empty()) std::fprintf(stderr, "TestDatabase: cannot drop %s: %s\n", impl_->name.c_str(), error.c_str());
  PQfinish(impl_->admin);
}

const std::string& TestDatabase::name() const { return impl_->name; }
const std::string& TestDatabase::conninfo() const { return impl_->conninfo; }
std::string TestDatabase::user() { return kUser; }
std::string TestDatabase::serviceName() { return kService; }
std::string TestDatabase::serviceFile() { return std::string(kClusterDir) + "/pg_service.conf"; }
std::string TestDatabase::clusterDir() { return kClusterDir; }

void TestDatabase::exec(std::string_view sql) const {
  // Any rows the SQL returns are discarded.
  std::string error = run(impl_->fixtureConnection(), sql, nullptr);
  if (!error.empty()) throw std::runtime_error("Fixture SQL failed: " + error);
}

std::optional<std::string> TestDatabase::scalar(std::string_view sql) const {
  std::optional<std::string> value;
  // An error throws even when a value was already read from an earlier result.
  std::string error = run(impl_->fixtureConnection(), sql, &value);
  if (!error.empty()) throw std::runtime_error("Fixture SQL failed: " + error);
  return value;
}

std::vector<std::filesystem::path> TestDatabase::demoFiles() {
  std::vector<std::filesystem::path> files;
  // Only the folder's own entries are listed, not its subfolders. Sorting full paths within one
  // folder gives name order, for example "010_a.sql" before "020_b.sql".
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZEN_SOURCE_DIR) / "db" / "demo"))
    if (entry.path().extension() == ".sql") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

void TestDatabase::loadDemo() const {
  for (const auto& file : demoFiles()) {
    // Each file is sent as one multi-statement text; the first file that fails throws, and the
    // files after it are not loaded.
    std::ifstream in(file);
    std::stringstream sql;
    sql << in.rdbuf();
    exec(sql.str());
  }
}

}  // namespace zen::testing
