/*
 * Checks that setUpReports points the report environment at the configured reports folder and lets
 * report controls run their queries over the program's shared connection. SetUp clears the login
 * state, writes a one-query report into a fresh temporary folder and calls setUpReports. TearDown
 * clears the environment and the login state and removes the folder. One test logs in first and
 * expects a PDF whose first page shows the database name. The other runs without a login and
 * expects a query failure and no file.
 */
#include "core/report_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/login_state.h"
#include "platform/report/control.h"
#include "platform/report/environment.h"
#include "platform/report/error.h"
#include "tests/support/recorded_boxes.h"
#include "tests/support/test_database.h"

namespace {

namespace fs = std::filesystem;

class ReportSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetLoginState();
    std::random_device random;
    // A random folder name keeps parallel or repeated runs from sharing report files.
    root = fs::temp_directory_path() / ("zen-core-rep-" + std::to_string(random()));
    fs::create_directories(root / "Contabilidad");
    std::ofstream(root / "Contabilidad" / "Usuarios.rpt")
        << R"(<report><query>SELECT current_database() AS base</query>
                <detail height="6"><text w="100">Base {base}</text></detail></report>)";
    ConfiVelquor::vg_RutaReportes = root.string();
    core::setUpReports();
  }
  void TearDown() override {
    report::setEnvironment({});
    core::resetLoginState();
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  zen::testing::TestDatabase database;
  fs::path root;
};

TEST_F(ReportSetup, ReportControlsReadThroughTheSharedConnection) {
  Publico::vg_Conexion->openConnInfo(database.conninfo());
  report::ReportControl rep;
  // The path uses backslashes and differs in letter case from the file on disk, and the report
  // still opens from the reports root.
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\contabilidad\\usuarios.rpt")
      .Destination(report::ToFile)
      .PrintFileName((root / "u.pdf").string())
      .Action(1);
  ASSERT_TRUE(rep.document());
  EXPECT_EQ(rep.document()->pages.at(0).text(), "Base " + database.name());
  EXPECT_TRUE(fs::exists(root / "u.pdf"));
  EXPECT_EQ(report::environment().reportsRoot(), root);
}

TEST_F(ReportSetup, WithoutALoginTheQueryFailsAndNothingIsWritten) {
  report::ReportControl rep;
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Contabilidad\\Usuarios.rpt")
      .Destination(report::ToFile)
      .PrintFileName((root / "u.pdf").string());
  try {
    // Without a login the query cannot run, so Action throws a QueryFailed error before any file
    // is written.
    rep.Action(1);
    FAIL() << "the run should fail";
  } catch (const report::Error& e) {
    EXPECT_EQ(e.kind(), report::ErrorKind::QueryFailed);
  }
  EXPECT_FALSE(fs::exists(root / "u.pdf"));

  // The control's own box carries the title of the program's boxes.
  zen::testing::RecordedBoxes boxes;
  // PrintReport does not throw; it answers the number of the error kind and shows one box.
  EXPECT_EQ(rep.PrintReport(), static_cast<int>(report::ErrorKind::QueryFailed));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].title, "Velquor");
}

}  // namespace
