#pragma once
// A fresh database and a connection opened on it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/db/connection.h"
#include "tests/support/test_database.h"

namespace dbtest {

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override { cn.openConnInfo(database.conninfo()); }

  zen::testing::TestDatabase database;
  db::Connection cn;
};

// Runs `call`, which must fail with a db::Error, and returns that error.
inline db::Error errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const db::Error& e) {
    return e;
  }
  ADD_FAILURE() << "expected a db::Error";
  return db::Error(db::ErrorKind::Usage, "no error");
}

}  // namespace dbtest
