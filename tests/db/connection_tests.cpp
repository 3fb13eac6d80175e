// Opening and closing, session settings, statements, errors and transaction scopes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/db/connection.h"
#include "platform/db/internal.h"
#include "platform/db/testing.h"
#include "tests/db/db_fixture.h"
#include "tests/support/test_database.h"

namespace {

using dbtest::DbTest;
using dbtest::errorOf;
using zen::testing::TestDatabase;

// Runs the query and returns the first column of the current row as text. It serves the tests'
// one-value queries. The result set is released when the function returns.
std::string scalarText(db::Connection& cn, const std::string& sql) {
  db::Resultset rs = cn.openResultset(sql);
  return rs.value(0).toString();
}

// connInfo writes each non-empty argument as keyword='value', doubling backslashes and putting a
// backslash before apostrophes. Empty arguments are dropped, so four empty ones give an empty
// string. For example, p\w 'x becomes 'p\\w \'x'.
TEST(ConnInfo, QuotesEveryValueAndLeavesOutEmptyOnes) {
  EXPECT_EQ(db::Connection::connInfo("zentrolia", "ventas", "o'brien", R"(p\w 'x)"),
            R"(service='zentrolia' dbname='ventas' user='o\'brien' password='p\\w \'x')");
  EXPECT_EQ(db::Connection::connInfo("", "ventas", "", ""), "dbname='ventas'");
  EXPECT_EQ(db::Connection::connInfo("", "", "", ""), "");
}

TEST_F(DbTest, OpensByServiceNameWithTheSessionSettings) {
  // A user name with an apostrophe and a blank reaches the server intact. (Roles belong to the
  // whole cluster: the name is this database's own.)
  const std::string role = "o'brien " + database.name();
  database.exec("CREATE ROLE \"" + role + "\" LOGIN");
  db::Connection byService;
  // The password holds an apostrophe and a trailing backslash, the two characters connInfo
  // escapes.
  byService.open(TestDatabase::serviceName(), database.name(), role, R"(secret'\)");
  ASSERT_TRUE(byService.isOpen());
  EXPECT_EQ(scalarText(byService, "SELECT current_database()"), database.name());
  EXPECT_EQ(scalarText(byService, "SELECT current_user"), role);
  // These two settings are applied by open itself, not by the server's defaults, and the test
  // reads them back from the new session.
  EXPECT_EQ(scalarText(byService, "SHOW DateStyle"), "ISO, DMY");
  EXPECT_EQ(scalarText(byService, "SHOW client_encoding"), "UTF8");
  // Day first: the windows send dates as dd/mm/yyyy.
  db::Resultset rs = byService.openResultset("SELECT '05/01/2024'::date");
  // Under DMY, '05/01/2024' is read as 5 January 2024, not 1 May.
  EXPECT_EQ(rs.value(0).toDate(), *vb::Date::fromParts(2024, 1, 5));
  byService.close();
  database.exec("DROP ROLE \"" + role + "\"");
}

TEST_F(DbTest, OpenFailureIsAConnectionErrorWithTheServerMessage) {
  db::Connection other;
  // errorOf runs the lambda and hands back the db::Error it threw. Here open fails because the
  // named database does not exist.
  db::Error e = errorOf([&] { other.open(TestDatabase::serviceName(), "no_such_database", TestDatabase::user(), ""); });
  EXPECT_EQ(e.kind(), db::ErrorKind::Connection);
  // 08001 is the standard SQLSTATE for a client unable to establish a connection.
  EXPECT_EQ(e.sqlState(), "08001");
  EXPECT_NE(e.description().find("no_such_database"), std::string::npos) << e.description();
  EXPECT_FALSE(other.isOpen());
  // The failure is also kept on the connection, as one entry whose description matches the thrown
  // error.
  ASSERT_EQ(other.errors().size(), 1u);
  EXPECT_EQ(other.errors()[0].description, e.description());
}

// Both a connection never opened and the fixture's connection after close must refuse each call in
// the list with the same NotOpen error.
TEST_F(DbTest, ClosedOrNeverOpenedConnectionRefusesEveryCall) {
  db::Connection never;
  cn.close();
  for (db::Connection* c : {&never, &cn}) {
    EXPECT_FALSE(c->isOpen());
    const std::vector<std::function<void()>> calls = {
        [&] { c->execute("SELECT 1"); },
        [&] { c->openResultset("SELECT 1"); },
        [&] { c->beginTrans(); },
        [&] { c->commitTrans(); },
        [&] { c->rollbackTrans(); },
        [&] { db::detail::sessionOf(*c); },
    };
    for (const auto& call : calls) {
      db::Error e = errorOf(call);
      EXPECT_EQ(e.kind(), db::ErrorKind::NotOpen);
      EXPECT_EQ(e.description(), "La conexión no está abierta");
    }
    // Six refusals leave a single entry, so the list does not grow with each failure.
    ASSERT_EQ(c->errors().size(), 1u);
    EXPECT_EQ(c->errors()[0].description, "La conexión no está abierta");
    c->close();  // closing twice is harmless
  }
  // Reopening works after a close.
  cn.openConnInfo(database.conninfo());
  // execute returns the number of rows written. A SELECT writes none, hence 0.
  EXPECT_EQ(cn.execute("SELECT 1"), 0);
}

// Each case compares the growth of roundTrips() against the number of requests it is expected to
// cost.
TEST_F(DbTest, EachRequestTheServerAnswersIsOneRoundTrip) {
  cn.execute("CREATE TABLE t (a integer PRIMARY KEY)");
  // que labels the case in failure messages, haz performs it, and viajes is the expected number of
  // round trips.
  struct Caso {
    const char* que;
    std::function<void()> haz;
    std::int64_t viajes;
  };
  const Caso casos[] = {
      {"a statement with values", [&] { cn.execute("INSERT INTO t VALUES ($1)", {1}); }, 1},
      {"a batch of statements", [&] { cn.execute("INSERT INTO t VALUES (2); INSERT INTO t VALUES (3)"); }, 1},
      {"a forward-only read", [&] { cn.openResultset("SELECT a FROM t ORDER BY a").close(); }, 1},
      {"a transaction of two statements, inner scopes included",
       [&] {
         // Only this outer scope sends a begin and a commit. The inner one nests inside it without
         // requests of its own.
         db::Transaction fuera(cn);
         cn.execute("INSERT INTO t VALUES (4)");
         db::Transaction dentro(cn);
         cn.execute("INSERT INTO t VALUES (5)");
         dentro.commit();
         fuera.commit();
       },
       4},
      {"a transaction of statements with values: the begin and the later ones travel along",
       [&] {
         // Statements with values are queued by executeLater and leave with the next request. That
         // request also carries the begin.
         db::Transaction tx(cn);
         cn.executeLater("INSERT INTO t VALUES ($1)", {6});
         cn.executeLater("INSERT INTO t VALUES ($1)", {7});
         EXPECT_EQ(cn.execute("INSERT INTO t VALUES ($1)", {8}), 1);  // 1: begin, 6, 7, 8
         cn.executeLater("INSERT INTO t VALUES ($1)", {9});
         tx.commit();  // 2: 9 and the commit
       },
       2},
      {"a scope that sent nothing", [&] { db::Transaction(cn).commit(); }, 0},
      {"a later statement outside a transaction runs at once", [&] { cn.executeLater("DELETE FROM t WHERE a = $1", {9}); },
       1},
      {"a Keyset result set naming its table, read with the table's description",
       [&] { cn.openResultset("SELECT a FROM t WHERE a = $1", {6}, db::CursorType::Keyset, "t").close(); }, 1},
      {"a refused statement", [&] { EXPECT_THROW(cn.execute("INSERT INTO t VALUES (1)"), db::Error); }, 1},
  };
  // SCOPED_TRACE attaches the case's label to any failed expectation inside the loop.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const std::int64_t antes = cn.roundTrips();
    c.haz();
    EXPECT_EQ(cn.roundTrips() - antes, c.viajes);
  }
  cn.close();
  cn.openConnInfo(database.conninfo());
  // The baseline is taken after open, so whatever requests opening the session costs stay out of
  // the comparison.
  const std::int64_t alAbrir = cn.roundTrips();
  cn.execute("SELECT 1");
  EXPECT_EQ(cn.roundTrips(), alAbrir + 1) << "a new session counts afresh";
}

// The benchmark's switch: inside a transaction of its own, a save goes out in the requests it
// takes alone and its writes are seen; a failing save undoes only itself; the caller's ROLLBACK
// undoes everything.
TEST_F(DbTest, WithScopesAsSavepointsASaveTakesItsOwnRequestsInsideTheCallersTransaction) {
  // The table's primary key lets a repeated value make a save fail.
  cn.execute("CREATE TABLE t (a integer PRIMARY KEY)");
  // guarda saves three rows, desde through desde+2, in its own scope and returns the round trips
  // it took. The first request carries the begin, the first queued insert and the executed one;
  // the second carries the last queued insert and the commit, which makes 2.
  const auto guarda = [&](int desde) {
    const std::int64_t antes = cn.roundTrips();
    db::Transaction tx(cn);
    cn.executeLater("INSERT INTO t VALUES ($1)", {desde});
    cn.execute("INSERT INTO t VALUES ($1)", {desde + 1});
    cn.executeLater("INSERT INTO t VALUES ($1)", {desde + 2});
    tx.commit();
    return cn.roundTrips() - antes;
  };
  // coalesce turns the NULL that string_agg gives for no rows into an empty string.
  const std::string filas = "SELECT coalesce(string_agg(a::text, ',' ORDER BY a), '') FROM t";
  EXPECT_EQ(guarda(1), 2);
  cn.execute("DELETE FROM t");

  // With the switch on, each scope becomes a savepoint inside the BEGIN the caller sends by hand.
  // The save still costs two requests.
  db::testing::scopesAsSavepoints(cn, true);
  cn.execute("BEGIN");
  cn.execute("INSERT INTO t VALUES (100)");
  EXPECT_EQ(guarda(1), 2);
  // guarda(3) first inserts 3, which guarda(1) already wrote. The unique key refuses it, and only
  // this save's savepoint is undone, leaving 1,2,3 and 100.
  EXPECT_THROW(guarda(3), db::Error);  // its first write takes a key the first save holds
  EXPECT_EQ(scalarText(cn, filas), "1,2,3,100");
  // The caller's ROLLBACK ends the outer transaction, removing the first save's rows and 100 as
  // well.
  cn.execute("ROLLBACK");
  db::testing::scopesAsSavepoints(cn, false);
  EXPECT_EQ(scalarText(cn, filas), "");
  // With the switch off again, the save runs as its own transaction and commits.
  EXPECT_EQ(guarda(1), 2);
  EXPECT_EQ(scalarText(cn, filas), "1,2,3");
}

TEST_F(DbTest, TheSessionBehindAConnectionIsTheOneItsStatementsRunOn) {
  // sessionOf exposes the libpq connection the layer uses. A raw query on it must report the same
  // backend process id as a query sent through cn.
  PGconn* bare = db::detail::sessionOf(cn).conn;
  PGresult* r = PQexec(bare, "SELECT pg_backend_pid()");
  ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
  const std::string pid = PQgetvalue(r, 0, 0);
  // The pid was copied into a std::string first, since PQclear frees the memory PQgetvalue points
  // into.
  PQclear(r);
  EXPECT_EQ(scalarText(cn, "SELECT pg_backend_pid()"), pid);
}

TEST_F(DbTest, ALostSessionFailsItsTransactionThenReconnectsOnTheNextRequest) {
  database.exec("CREATE TABLE t (a int)");
  const std::string firstPid = scalarText(cn, "SELECT pg_backend_pid()");
  cn.beginTrans();
  cn.execute("INSERT INTO t VALUES ($1)", {1});
  // pg_terminate_backend with a timeout in milliseconds waits for the backend to end before
  // returning, so the next request surely meets a dead session.
  database.exec("SELECT pg_terminate_backend(" + firstPid + ", 10000)");
  // The next request discovers the lost session. It fails as a Connection error and marks the
  // connection not open.
  db::Error e = errorOf([&] { cn.execute("INSERT INTO t VALUES ($1)", {2}); });
  EXPECT_EQ(e.kind(), db::ErrorKind::Connection);
  EXPECT_FALSE(cn.isOpen());
  // The scope stays open for its caller: nothing inside it runs, its commit fails, nothing is saved.
  EXPECT_EQ(cn.transactionLevel(), 1);
  // While a scope is open the connection does not reconnect. Both direct and queued statements
  // fail with Connection.
  EXPECT_EQ(errorOf([&] { cn.execute("INSERT INTO t VALUES ($1)", {3}); }).kind(), db::ErrorKind::Connection);
  EXPECT_EQ(errorOf([&] { cn.executeLater("INSERT INTO t VALUES ($1)", {4}); }).kind(), db::ErrorKind::Connection);
  cn.beginTrans();
  cn.rollbackTrans();  // an inner scope ends quietly
  // The outermost commit reports the loss and still brings the level down to 0.
  EXPECT_EQ(errorOf([&] { cn.commitTrans(); }).kind(), db::ErrorKind::Connection);
  EXPECT_EQ(cn.transactionLevel(), 0);
  // Outside the scopes the next request opens a new session with the same arguments.
  EXPECT_EQ(scalarText(cn, "SELECT count(*) FROM t"), "0");
  EXPECT_TRUE(cn.isOpen());
  EXPECT_NE(scalarText(cn, "SELECT pg_backend_pid()"), firstPid);
  // The new session gets the same session settings as the first one.
  EXPECT_EQ(scalarText(cn, "SHOW DateStyle"), "ISO, DMY");
  {
    // A scope whose caller ends it as db::Transaction does: its rollback is quiet.
    db::Transaction tx(cn);
    cn.execute("INSERT INTO t VALUES ($1)", {5});
    database.exec("SELECT pg_terminate_backend(" + scalarText(cn, "SELECT pg_backend_pid()") + ", 10000)");
    EXPECT_EQ(errorOf([&] { tx.commit(); }).kind(), db::ErrorKind::Connection);
  }
  // Only 6 is kept; 5 was lost with the session killed inside the scope.
  cn.beginTrans();
  cn.execute("INSERT INTO t VALUES ($1)", {6});
  cn.commitTrans();
  EXPECT_EQ(scalarText(cn, "SELECT string_agg(a::text, ',') FROM t"), "6");
  // A connection the program closed stays closed.
  cn.close();
  // After an explicit close, no reconnection is tried, so the error is NotOpen rather than
  // Connection.
  EXPECT_EQ(errorOf([&] { cn.execute("SELECT 1"); }).kind(), db::ErrorKind::NotOpen);
}

TEST_F(DbTest, AReconnectionThatFailsIsReportedAndTheNextRequestTriesAgain) {
  const std::string role = "cajero_" + database.name();
  database.exec("CREATE ROLE " + role + " LOGIN");
  cn.close();
  // The appended user= makes the connection's stored arguments name the role, which is what any
  // reconnection reuses.
  cn.openConnInfo(database.conninfo() + " user=" + role);
  // NOLOGIN does not end the open session. It only makes a later reconnection fail.
  database.exec("ALTER ROLE " + role + " NOLOGIN");
  database.exec("SELECT pg_terminate_backend(" + scalarText(cn, "SELECT pg_backend_pid()") + ", 10000)");
  // The first request after the termination reports the lost session. The second attempts a
  // reconnection, and the server refuses it with 08001.
  EXPECT_EQ(errorOf([&] { cn.execute("SELECT 1"); }).kind(), db::ErrorKind::Connection);
  db::Error refused = errorOf([&] { cn.execute("SELECT 1"); });
  EXPECT_EQ(refused.kind(), db::ErrorKind::Connection);
  EXPECT_EQ(refused.sqlState(), "08001");
  EXPECT_FALSE(cn.isOpen());
  database.exec("ALTER ROLE " + role + " LOGIN");
  // Once LOGIN is restored, the next request reconnects as the same role, showing the arguments
  // were kept.
  EXPECT_EQ(scalarText(cn, "SELECT current_user"), role);
  cn.close();
  database.exec("DROP ROLE " + role);
}

TEST_F(DbTest, RefusalsRaisedByTheDatabaseCarryTheirNativeNumber) {
  database.exec(R"(
    CREATE TABLE catalogo (clave citext PRIMARY KEY);
    CREATE FUNCTION refuse_delete() RETURNS trigger LANGUAGE plpgsql AS $$
    BEGIN
      RAISE EXCEPTION USING ERRCODE = 'P5001', MESSAGE = '50001';
    END $$;
    CREATE TRIGGER catalogo_refuse BEFORE DELETE ON catalogo FOR EACH ROW EXECUTE FUNCTION refuse_delete();
    CREATE FUNCTION refuse(n integer) RETURNS integer LANGUAGE plpgsql AS $$
    BEGIN
      RAISE EXCEPTION USING ERRCODE = 'P5' || lpad((n - 50000)::text, 3, '0'), MESSAGE = n::text;
    END $$;
    INSERT INTO catalogo VALUES ('A');
  )");
  // citext compares without case, so 'a' matches the stored 'A' and the trigger fires.
  db::Error e = errorOf([&] { cn.execute("DELETE FROM catalogo WHERE clave = 'a'"); });
  EXPECT_EQ(e.kind(), db::ErrorKind::Server);
  // The native number comes back as 50001, and it is also stored on the connection's error list.
  EXPECT_EQ(e.number(), 50001);
  EXPECT_EQ(e.sqlState(), "P5001");
  EXPECT_EQ(e.description(), "50001");
  ASSERT_EQ(cn.errors().size(), 1u);
  EXPECT_EQ(cn.errors()[0].nativeNumber, 50001);

  // refuse(50017) raises state 'P5' || lpad('17', 3, '0'), which is P5017, with the message
  // '50017'.
  db::Error viaFunction = errorOf([&] { cn.openResultset("SELECT refuse($1)", {50017}); });
  EXPECT_EQ(viaFunction.number(), 50017);
  EXPECT_EQ(viaFunction.sqlState(), "P5017");

  // A later success leaves the last failure's list in place (an error handler reads it after
  // rolling back); the next failure replaces it.
  cn.execute("SELECT 1");
  EXPECT_EQ(cn.errors()[0].nativeNumber, 50017);
  // Only clearErrors, or the next failure, changes the list.
  cn.clearErrors();
  EXPECT_TRUE(cn.errors().empty());
}

TEST_F(DbTest, ServerErrorsGiveTheirMessageStateAndDetail) {
  db::Error syntax = errorOf([&] { cn.execute("SELEC 1"); });
  EXPECT_EQ(syntax.kind(), db::ErrorKind::Server);
  EXPECT_EQ(syntax.sqlState(), "42601");
  // An ordinary server error carries no native number, so number() is 0.
  EXPECT_EQ(syntax.number(), 0);
  EXPECT_EQ(syntax.description(), "syntax error at or near \"SELEC\"");
  // what() returns the same text as description().
  EXPECT_STREQ(syntax.what(), "syntax error at or near \"SELEC\"");

  database.exec("CREATE TABLE llave (id integer PRIMARY KEY); INSERT INTO llave VALUES (7)");
  db::Error duplicate = errorOf([&] { cn.execute("INSERT INTO llave VALUES ($1)", {7}); });
  EXPECT_EQ(duplicate.sqlState(), "23505");
  // The description joins the primary message and the server's DETAIL with a newline.
  EXPECT_EQ(duplicate.description(),
            "duplicate key value violates unique constraint \"llave_pkey\"\nKey (id)=(7) already exists.");
  // The connection stays usable after a failure.
  EXPECT_EQ(cn.execute("INSERT INTO llave VALUES (8)"), 1);
}

// The objects of a broken rule come as the server's fields, not out of its message: the same
// with the message in another language or in none.
TEST_F(DbTest, ARuleBrokenNamesItsTableColumnAndConstraintApartFromTheMessage) {
  // en_espanol re-raises any error with the same SQLSTATE and object fields but a different
  // message. This shows the fields are read from the error itself and not parsed out of its text.
  database.exec(R"(
    CREATE SCHEMA otro;
    CREATE TABLE otro.marca (clave integer PRIMARY KEY);
    CREATE TABLE "Unidad" (
      serie   text NOT NULL CONSTRAINT unidad_serie_unica UNIQUE,
      marca   integer CONSTRAINT unidad_de_marca REFERENCES otro.marca,
      precio  numeric CONSTRAINT unidad_precio_positivo CHECK (precio > 0));
    INSERT INTO otro.marca VALUES (1);
    INSERT INTO "Unidad" VALUES ('A1', 1, 10);
    CREATE FUNCTION en_espanol(sentencia text) RETURNS void LANGUAGE plpgsql AS $$
    DECLARE estado text; esquema text; tabla text; columna text; restriccion text;
    BEGIN
      EXECUTE sentencia;
    EXCEPTION WHEN OTHERS THEN
      GET STACKED DIAGNOSTICS estado = RETURNED_SQLSTATE, esquema = SCHEMA_NAME, tabla = TABLE_NAME,
                              columna = COLUMN_NAME, restriccion = CONSTRAINT_NAME;
      RAISE EXCEPTION USING ERRCODE = estado, MESSAGE = 'la fila viola una regla', SCHEMA = esquema,
                            TABLE = tabla, COLUMN = columna, CONSTRAINT = restriccion;
    END $$;
  )");
  struct Caso {
    const char* nombre;
    const char* sentencia;
    const char* sqlState;
    const char* schema;
    const char* table;
    const char* column;
    const char* constraint;
  };
  // Empty strings mean the server sent no such field. A not-null failure names a column but no
  // constraint. A delete from the referenced table reports the referencing table, Unidad, and its
  // constraint.
  const Caso casos[] = {
      {"not null", R"(INSERT INTO "Unidad" (serie) VALUES (NULL))", "23502", "public", "Unidad", "serie", ""},
      {"unique", R"(INSERT INTO "Unidad" (serie) VALUES ('A1'))", "23505", "public", "Unidad", "",
       "unidad_serie_unica"},
      {"foreign key", R"(INSERT INTO "Unidad" (serie, marca) VALUES ('B2', 9))", "23503", "public", "Unidad", "",
       "unidad_de_marca"},
      {"foreign key, from the referenced table", "DELETE FROM otro.marca", "23503", "public", "Unidad", "",
       "unidad_de_marca"},
      {"check", R"(UPDATE "Unidad" SET precio = -1)", "23514", "public", "Unidad", "", "unidad_precio_positivo"},
      {"no rule", "SELECT 1 / 0", "22012", "", "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const bool traducido : {false, true}) {
      SCOPED_TRACE(traducido ? "a message in other words" : "the server's own message");
      const db::Error e = errorOf([&] {
        if (traducido)
          cn.execute("SELECT en_espanol($1)", {std::string(c.sentencia)});
        else
          cn.execute(c.sentencia);
      });
      // Each failure yields exactly one ErrorItem.
      ASSERT_EQ(e.errors().size(), 1u);
      const db::ErrorItem& item = e.errors().front();
      EXPECT_EQ(item.sqlState, c.sqlState);
      EXPECT_EQ(item.schema, c.schema);
      EXPECT_EQ(item.table, c.table);
      EXPECT_EQ(item.column, c.column);
      EXPECT_EQ(item.constraint, c.constraint);
      if (traducido) {
        EXPECT_EQ(item.description, "la fila viola una regla");
      }
    }
  }
}

TEST_F(DbTest, ABatchIsOneUnitAndCountsTheRowsItWrote) {
  database.exec("CREATE TABLE t (id integer PRIMARY KEY, n integer NOT NULL DEFAULT 0)");
  // 5 = three inserted rows plus two updated (ids 2 and 3). The rows the SELECT returns are not
  // counted.
  EXPECT_EQ(cn.execute("INSERT INTO t (id) VALUES (1), (2), (3); UPDATE t SET n = 1 WHERE id > 1; SELECT * FROM t"), 5);
  // A DELETE with RETURNING counts its deleted row, 1, even though it also returns rows.
  EXPECT_EQ(cn.execute("DELETE FROM t WHERE id = $1 RETURNING id", {3}), 1);

  // The second statement fails: the first one does not stay half done.
  errorOf([&] { cn.execute("INSERT INTO t (id) VALUES (10); INSERT INTO t (id) VALUES (1)"); });
  // database.scalar reads through another session. Row 10 is absent there, so the failed batch
  // kept none of its statements.
  EXPECT_EQ(database.scalar("SELECT count(*) FROM t WHERE id = 10"), "0");
}

TEST_F(DbTest, NoticesAndWarningsStayQuiet) {
  ::testing::internal::CaptureStderr();
  cn.execute("DO $$ BEGIN RAISE NOTICE 'aviso'; RAISE WARNING 'advertencia'; END $$");
  cn.execute("CREATE TABLE IF NOT EXISTS t (id integer); CREATE TABLE IF NOT EXISTS t (id integer)");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(DbTest, SqlTextHoldingNulIsRefusedRatherThanCut) {
  // An API taking C strings would stop at the NUL and run only SELECT 1. The call is refused with
  // Usage instead.
  std::string sql = std::string("SELECT 1") + '\0' + "; DROP TABLE x";
  EXPECT_EQ(errorOf([&] { cn.execute(sql); }).kind(), db::ErrorKind::Usage);
}

// ---- Transactions

class TransactionTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // Each transaction test starts from an empty table t with a primary key.
    database.exec("CREATE TABLE t (id integer PRIMARY KEY)");
  }
  // Seen from another session: only committed rows.
  std::string committedIds() { return database.scalar("SELECT coalesce(string_agg(id::text, ',' ORDER BY id), '') FROM t").value(); }
};

TEST_F(TransactionTest, RollbackUndoesAndCommitKeeps) {
  cn.beginTrans();
  cn.execute("INSERT INTO t VALUES (1)");
  // The uncommitted insert is invisible from the other session.
  EXPECT_EQ(committedIds(), "");
  cn.rollbackTrans();
  EXPECT_EQ(committedIds(), "");
  EXPECT_EQ(cn.transactionLevel(), 0);

  cn.beginTrans();
  cn.execute("INSERT INTO t VALUES (2)");
  cn.commitTrans();
  EXPECT_EQ(committedIds(), "2");
}

TEST_F(TransactionTest, InnerScopesJoinTheOutermost) {
  cn.beginTrans();
  cn.execute("INSERT INTO t VALUES (1)");
  cn.beginTrans();
  cn.execute("INSERT INTO t VALUES (2)");
  cn.commitTrans();  // inner: nothing reaches the server yet
  EXPECT_EQ(cn.transactionLevel(), 1);
  EXPECT_EQ(committedIds(), "");
  // Only the outermost commit ends the server's transaction, making both rows visible at once.
  cn.commitTrans();
  EXPECT_EQ(committedIds(), "1,2");

  cn.beginTrans();
  cn.execute("INSERT INTO t VALUES (3)");
  cn.beginTrans();
  cn.execute("INSERT INTO t VALUES (4)");
  cn.commitTrans();
  cn.rollbackTrans();  // the outermost rollback undoes the committed inner scope too
  EXPECT_EQ(committedIds(), "1,2");
}

TEST_F(TransactionTest, InnerRollbackDoomsTheWhole) {
  cn.beginTrans();
  cn.execute("INSERT INTO t VALUES (1)");
  cn.beginTrans();
  cn.execute("INSERT INTO t VALUES (2)");
  // Rolling back an inner scope marks the whole transaction as doomed. Nothing is sent until the
  // outer scope ends.
  cn.rollbackTrans();
  // The outer commit cannot go through. It reports TransactionRolledBack, rolls back, and leaves
  // level 0.
  db::Error e = errorOf([&] { cn.commitTrans(); });
  EXPECT_EQ(e.kind(), db::ErrorKind::TransactionRolledBack);
  EXPECT_EQ(cn.transactionLevel(), 0);
  EXPECT_EQ(committedIds(), "");
  // The connection goes on normally.
  cn.beginTrans();
  cn.execute("INSERT INTO t VALUES (5)");
  cn.commitTrans();
  EXPECT_EQ(committedIds(), "5");
}

TEST_F(TransactionTest, AFailedStatementInsideAScopeRollsTheWholeBack) {
  cn.beginTrans();
  cn.execute("INSERT INTO t VALUES (1)");
  cn.beginTrans();
  db::Error failed = errorOf([&] { cn.execute("INSERT INTO t VALUES (1)"); });
  EXPECT_EQ(failed.sqlState(), "23505");
  // The inner commit returns without error; only the outermost one reports the doomed transaction.
  cn.commitTrans();
  db::Error e = errorOf([&] { cn.commitTrans(); });
  EXPECT_EQ(e.kind(), db::ErrorKind::TransactionRolledBack);
  // The list says why: the rollback, then the failure that caused it.
  ASSERT_EQ(e.errors().size(), 2u);
  // The first entry is the rollback itself; the second is the unique-key failure that caused it.
  EXPECT_EQ(e.errors()[1].sqlState, "23505");
  EXPECT_EQ(committedIds(), "");
}

TEST_F(TransactionTest, CommitOrRollbackWithoutAScopeIsRefused) {
  // At level 0 there is no scope to end, so both calls are a Usage error.
  EXPECT_EQ(errorOf([&] { cn.commitTrans(); }).kind(), db::ErrorKind::Usage);
  EXPECT_EQ(errorOf([&] { cn.rollbackTrans(); }).kind(), db::ErrorKind::Usage);
}

TEST_F(TransactionTest, GuardRollsBackUnlessCommitted) {
  {
    // Leaving the block without commit makes the guard's destructor roll back.
    db::Transaction tx(cn);
    cn.execute("INSERT INTO t VALUES (1)");
  }
  EXPECT_EQ(cn.transactionLevel(), 0);
  EXPECT_EQ(committedIds(), "");
  {
    db::Transaction tx(cn);
    cn.execute("INSERT INTO t VALUES (2)");
    {
      db::Transaction inner(cn);
      cn.execute("INSERT INTO t VALUES (3)");
      inner.commit();
    }
    tx.commit();
  }
  EXPECT_EQ(committedIds(), "2,3");
  try {
    db::Transaction tx(cn);
    cn.execute("INSERT INTO t VALUES (4)");
    cn.execute("INSERT INTO t VALUES (2)");  // fails: the guard rolls back on the way out
    tx.commit();
  } catch (const db::Error&) {
  }
  // The exception unwound through tx, whose rollback removed the insert of 4 and ended the scope.
  EXPECT_EQ(cn.transactionLevel(), 0);
  EXPECT_EQ(committedIds(), "2,3");
}

// Statements sent later go out in order with the transaction's next request; a failure among
// them surfaces there as their own error and leaves nothing of the transaction, wherever it is
// seen: at the next statement, at the commit, or only at the commit when a caller swallowed it.
TEST_F(TransactionTest, StatementsSentLaterKeepTheirOrderAndTheirFailureUndoesTheWhole) {
  database.exec("CREATE TABLE orden (n serial PRIMARY KEY, id integer)");
  // The trigger copies each inserted id into orden, whose serial n records the order the inserts
  // ran in.
  database.exec("CREATE FUNCTION anota() RETURNS trigger LANGUAGE plpgsql AS $$"
                " BEGIN INSERT INTO orden (id) VALUES (NEW.id); RETURN NEW; END $$");
  database.exec("CREATE TRIGGER anota AFTER INSERT ON t FOR EACH ROW EXECUTE FUNCTION anota()");
  {
    db::Transaction tx(cn);
    cn.executeLater("INSERT INTO t VALUES ($1)", {3});
    cn.executeLater("INSERT INTO t VALUES ($1)", {1});
    db::Resultset rs = cn.openResultset("SELECT count(*) FROM t WHERE id < $1", {10});
    EXPECT_EQ(rs.value(0).toLong(), 2);  // the read sees the writes sent before it
    cn.executeLater("INSERT INTO t VALUES ($1)", {2});
    tx.commit();
  }
  EXPECT_EQ(committedIds(), "1,2,3");
  // 3,1,2 is the order the statements were queued, not key order.
  EXPECT_EQ(database.scalar("SELECT string_agg(id::text, ',' ORDER BY n) FROM orden").value(), "3,1,2");

  struct Caso {
    const char* donde;
    std::function<void()> sigue;  // what the caller does after the failing statement was queued
  };
  const Caso casos[] = {
      {"at the next statement",
       [&] {
         EXPECT_EQ(errorOf([&] { cn.execute("INSERT INTO t VALUES ($1)", {20}); }).sqlState(), "23505");
       }},
      {"at the commit", [&] { cn.executeLater("INSERT INTO t VALUES ($1)", {21}); }},
      {"at a read whose caller swallows the error",
       [&] {
         try {
           cn.openResultset("SELECT 1 FROM t WHERE id = $1", {1});
         } catch (const db::Error&) {
         }
       }},
  };
  // Each case queues 10 and then 1, which is already taken. The failure surfaces at whatever
  // request comes next, and the rollback keeps the committed ids unchanged.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.donde);
    db::Error e = errorOf([&] {
      db::Transaction tx(cn);
      cn.executeLater("INSERT INTO t VALUES ($1)", {10});
      cn.executeLater("INSERT INTO t VALUES ($1)", {1});  // taken: refused
      // In the commit case sigue only queues another insert, so the failure first shows at
      // tx.commit. In the swallowed case the commit still reports the same 23505.
      c.sigue();
      tx.commit();
    });
    EXPECT_EQ(e.kind(), db::ErrorKind::Server);
    EXPECT_EQ(e.sqlState(), "23505");
    EXPECT_EQ(cn.transactionLevel(), 0);
    EXPECT_EQ(committedIds(), "1,2,3");
  }
  // The connection goes on normally, and a scope left undone sends nothing of what waited.
  {
    db::Transaction tx(cn);
    // The queued duplicate is discarded with the scope. Had it been sent later, the next insert's
    // request would have failed.
    cn.executeLater("INSERT INTO t VALUES ($1)", {1});
  }
  cn.execute("INSERT INTO t VALUES ($1)", {4});
  EXPECT_EQ(committedIds(), "1,2,3,4");
}

}  // namespace
