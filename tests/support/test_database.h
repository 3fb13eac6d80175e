#pragma once
// A fresh database for one test, made from the template of the test run's private cluster
// (schema and procedures, no demo data) and dropped when the object goes.
//
// The cluster is started by ctest (fixture "pg") or scripts/test; a test binary run by hand
// needs it running: tests/support/pg_cluster start <cluster folder>.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zen::testing {

class TestDatabase {
 public:
  // Creates the database; throws std::runtime_error saying what to do when the cluster is not
  // running. Also points PGSERVICEFILE of this process at the cluster's service file.
  TestDatabase();
  ~TestDatabase();  // drops the database, closing every session still connected to it
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  const std::string& name() const;      // unique per process and per instance
  const std::string& conninfo() const;  // libpq connection arguments reaching this database
  static std::string user();            // the cluster's superuser
  static std::string serviceName();     // the cluster as a service of serviceFile()
  static std::string serviceFile();
  static std::string clusterDir();

  // Runs SQL (several statements allowed) in this database for a test's fixture; throws
  // std::runtime_error with the server's message when it fails.
  void exec(std::string_view sql) const;
  // Loads the demo installation: every file of db/demo, in name order, as the run command does.
  void loadDemo() const;
  // The files of db/demo in the order they are applied.
  static std::vector<std::filesystem::path> demoFiles();
  // The first column of the first row that `sql` returns, as text; nothing for NULL or no row.
  std::optional<std::string> scalar(std::string_view sql) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zen::testing
