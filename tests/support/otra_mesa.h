#pragma once
// Another desk's transaction that commits once this desk's statement waits for its lock: for the
// tests that show a write waiting for another desk and then seeing what that desk wrote.
//
//     db::Connection otra;
//     otra.openConnInfo(database_.conninfo());
//     otra.beginTrans();
//     otra.execute("UPDATE … WHERE clave = '71'");
//     std::thread confirma = zen::testing::confirmaAlEsperar(otra, database_.conninfo());
//     … this desk's write of the same row …
//     confirma.join();
#include <chrono>
#include <string>
#include <thread>

#include "platform/db/connection.h"

namespace zen::testing {

// Commits `otra` once a session of the database waits on a lock (or after 30 s, when none does).
inline std::thread confirmaAlEsperar(db::Connection& otra, std::string conninfo) {
  return std::thread([&otra, conninfo = std::move(conninfo)] {
    db::Connection vigia;
    vigia.openConnInfo(conninfo);
    for (int i = 0; i < 600; ++i) {
      db::Resultset rs = vigia.openResultset(
          "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND wait_event_type = 'Lock'");
      if (rs.value(0).toLong() > 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    otra.commitTrans();
  });
}

}  // namespace zen::testing
