// The test switches: a session ended on the server after a count of statements; transaction
// scopes sent as savepoints.
#include "platform/db/testing.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/db/internal.h"

namespace db::testing {

namespace {

// Ends the session on the server from a side connection with the same arguments, and waits
// until its server process is gone. A failure here is the test's own: it stops the run.
void endOnServer(detail::Session& s) {
  const std::string pid = std::to_string(PQbackendPID(s.conn));
  const char* const keys[] = {"connect_timeout", "fallback_application_name", "dbname", nullptr};
  const char* const values[] = {"15", "zentrolia-fault", s.openedWith.c_str(), nullptr};
  PGconn* side = PQconnectdbParams(keys, values, 1);
  std::string failure;
  if (PQstatus(side) != CONNECTION_OK) {
    failure = PQerrorMessage(side);
  } else {
    const char* params[] = {pid.c_str()};
    PGresult* r = PQexecParams(side, "SELECT pg_terminate_backend($1::int, 10000)", 1, nullptr, params, nullptr,
                               nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
      failure = PQresultErrorMessage(r);
    else if (PQgetvalue(r, 0, 0)[0] != 't')
      failure = "the session " + pid + " was not ended";
    PQclear(r);
  }
  PQfinish(side);
  if (!failure.empty()) {
    std::fprintf(stderr, "db::testing: could not end the session: %s\n", failure.c_str());
    std::abort();
  }
}

}  // namespace

void dropSessionAfter(Connection& connection, std::int64_t n, Count count) {
  detail::Session& s = detail::stateOf(connection);
  s.drop = {};
  s.drop.after = n > 0 ? n : 1;
  s.drop.everyStatement = count == Count::Every;
  s.drop.end = endOnServer;
}

bool sessionDropped(const Connection& connection) { return detail::stateOf(connection).drop.fired; }

std::int64_t statementsCounted(const Connection& connection) { return detail::stateOf(connection).drop.counted; }

void clearDrop(Connection& connection) { detail::stateOf(connection).drop = {}; }

bool takeDrop(Connection& connection) {
  const bool fired = sessionDropped(connection);
  clearDrop(connection);
  return fired;
}

void scopesAsSavepoints(Connection& connection, bool on) {
  detail::Session& s = detail::stateOf(connection);
  s.beginWord = on ? "SAVEPOINT zen_alcance" : "BEGIN";
  s.commitWord = on ? "RELEASE SAVEPOINT zen_alcance" : "COMMIT";
  s.rollbackWord = on ? "ROLLBACK TO SAVEPOINT zen_alcance; RELEASE SAVEPOINT zen_alcance" : "ROLLBACK";
}

}  // namespace db::testing
