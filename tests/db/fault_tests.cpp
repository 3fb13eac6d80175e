// The tests' switch that drops a session in the middle of a save (platform/db/testing.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/connection.h"
#include "platform/db/testing.h"
#include "tests/db/db_fixture.h"

namespace {

using dbtest::DbTest;

class DropTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // The sequence is not rolled back: its value tells how many statements ran.
    database.exec("CREATE TABLE t (a int); CREATE SEQUENCE s");
  }

  // Starts again with an empty table, a fresh sequence and a fresh session.
  void afresh() {
    database.exec("TRUNCATE t; ALTER SEQUENCE s RESTART");
    if (cn.isOpen()) cn.close();
    cn.openConnInfo(database.conninfo());
  }

  std::int64_t statementsRun() const {
    return std::stoll(*database.scalar("SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM s"));
  }
  std::int64_t rows() const { return std::stoll(*database.scalar("SELECT count(*) FROM t")); }

  // A save of seven statements in one transaction, in every way the layer sends them: a batch
  // after the begin, three later statements that go with a read, two that go with the commit.
  void save() {
    db::Transaction tx(cn);
    cn.execute("INSERT INTO t VALUES (nextval('s'))");
    for (int i = 0; i < 3; ++i) cn.executeLater("INSERT INTO t SELECT nextval('s') WHERE $1", {true});
    cn.openResultset("SELECT nextval('s') WHERE $1", {true}).close();
    for (int i = 0; i < 2; ++i) cn.executeLater("INSERT INTO t SELECT nextval('s') WHERE $1", {true});
    tx.commit();
  }
};

TEST_F(DropTest, TheSessionEndsRightAfterTheNthStatementAndTheSaveLeavesNothing) {
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    afresh();
    db::testing::dropSessionAfter(cn, n);
    std::optional<db::Error> failure;
    try {
      save();
    } catch (const db::Error& e) {
      failure = e;
    }
    if (!db::testing::sessionDropped(cn)) {
      // Past the save's last statement: it went through whole.
      EXPECT_EQ(n, 8);
      EXPECT_FALSE(failure) << failure->description();
      EXPECT_EQ(rows(), 6);
      EXPECT_EQ(statementsRun(), 7);
      EXPECT_EQ(db::testing::statementsCounted(cn), 7);
      break;
    }
    ASSERT_TRUE(failure) << "the save went through with its session ended";
    EXPECT_EQ(failure->kind(), db::ErrorKind::Connection) << failure->description();
    EXPECT_FALSE(cn.isOpen());
    EXPECT_EQ(cn.transactionLevel(), 0);
    EXPECT_EQ(statementsRun(), n) << "exactly the statements up to the n-th ran";
    EXPECT_EQ(rows(), 0) << "the server rolled the save back";
    ASSERT_LT(n, 8);
  }
}

TEST_F(DropTest, CountsEveryStatementWhenAskedAndFiresOnce) {
  afresh();
  db::testing::dropSessionAfter(cn, 2, db::testing::Count::Every);
  cn.execute("INSERT INTO t VALUES (nextval('s'))");
  cn.execute("INSERT INTO t VALUES (nextval('s'))");
  EXPECT_TRUE(db::testing::sessionDropped(cn));
  try {
    cn.execute("INSERT INTO t VALUES (nextval('s'))");
    ADD_FAILURE() << "a statement ran on an ended session";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::Connection) << e.description();
  }
  EXPECT_EQ(rows(), 2);
  // Statements outside a transaction do not count unless asked; once fired, the switch rests.
  cn.openConnInfo(database.conninfo());
  db::testing::dropSessionAfter(cn, 1);
  cn.execute("INSERT INTO t VALUES (nextval('s'))");
  EXPECT_FALSE(db::testing::sessionDropped(cn));
  db::testing::clearDrop(cn);
  save();
  EXPECT_EQ(rows(), 9);
}

}  // namespace
