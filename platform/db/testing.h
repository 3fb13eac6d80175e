#pragma once
// For tests and the benchmark only (library zen_db_testing; the program neither links nor reads
// it): a switch that drops a connection's session in the middle of a save, as a lost network or
// a server that ends the session would, and one that makes a connection's transactions
// savepoints of a transaction of its caller's.
//
// Once set, the switch counts the statements the layer sends for the connection, in the order
// they reach the server: each statement or batch, those sent with executeLater() one by one
// (they go in the pipeline of the next request), cursor fetches; never the layer's own BEGIN,
// COMMIT or ROLLBACK. Right after the n-th statement has run, the server ends the session
// (pg_terminate_backend from a side connection, waiting until it is gone): the open
// transaction is rolled back there and the connection does not know it yet. The next request
// fails as a dropped connection does, with db::Error (ErrorKind::Connection), and leaves the
// connection closed. When the n-th statement is not the last of its request, the request goes
// out in two: up to it, then the rest. The switch fires once.
//
//     db::testing::dropSessionAfter(cn, n);   // n = 1, 2, ... until a save goes through
//     ... the save ...
//     if (!db::testing::takeDrop(cn)) break;
#include <cstdint>

#include "platform/db/connection.h"

namespace db::testing {

enum class Count {
  InTransaction,  // the statements sent inside a transaction scope
  Every,          // every statement, inside a transaction or not
};

// Sets the switch on `connection` (its session as it is now or as it is opened next): the
// session ends right after the n-th statement counted from now on (n >= 1). Replaces a switch
// set before.
void dropSessionAfter(Connection& connection, std::int64_t n, Count count = Count::InTransaction);
// Whether the switch set last on `connection` has fired (the session was ended).
bool sessionDropped(const Connection& connection);
// The statements the switch has counted since it was set (all of them when it did not fire).
std::int64_t statementsCounted(const Connection& connection);
// Turns the switch off, fired or not.
void clearDrop(Connection& connection);
// Whether the switch fired, turning it off: what a test asks once the save has run.
bool takeDrop(Connection& connection);

// With `on`, the outermost transaction scopes of `connection` (its session as it is now or as it
// is opened next) become savepoints: their BEGIN, COMMIT and ROLLBACK go out as SAVEPOINT,
// RELEASE SAVEPOINT and ROLLBACK TO SAVEPOINT, in the same requests, so that a save inside a
// transaction its caller began (connection.execute("BEGIN")) takes exactly the requests it
// takes alone, and its caller's ROLLBACK then undoes it whole. Without `on`, as the layer is.
void scopesAsSavepoints(Connection& connection, bool on);

}  // namespace db::testing
