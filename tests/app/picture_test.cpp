// The program itself, started with Qt's offscreen platform in a working folder with two
// installations, draws its login window; the picture is kept in the build tree
// (artifacts/login.png) and the window is checked against what the program says it shows.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/app/working_folder.h"

namespace {

struct ProgramRun {
  int status = -1;
  std::string output;
};

ProgramRun runProgram(const std::string& command) {
  ProgramRun r;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.output.append(buffer.data(), n);
  r.status = ::pclose(pipe);
  return r;
}

TEST(LoginPicture, TheProgramDrawsItsLoginWindowWithBothInstallations) {
  zen::testing::WorkingFolder folder;
  folder.addInstallation("NORTE.CFG");
  folder.addInstallation("SUR.CFG");
  const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
  std::filesystem::create_directories(artifacts);
  const std::filesystem::path picture = artifacts / "login.png";
  std::filesystem::remove(picture);

  const std::string command = std::string("env QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=") + ZEN_SOURCE_DIR +
                              "/tests/support/lsan.supp '" + ZEN_PROGRAM + "' --snapshot '" + picture.string() +
                              "' 2>/dev/null";
  const ProgramRun run = runProgram(command);
  ASSERT_EQ(run.status, 0) << run.output;

  // What the window shows: the login window, its list with both installations, the first chosen.
  EXPECT_NE(run.output.find("window frm_inicio_ventas "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("List1 QListWidget visible items=2: NORTE|SUR current=0"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Label2 QLabel visible text=\"ZENTROLIA\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Label3 QLabel visible text=\"Usuario:\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("txt_contraseña QLineEdit visible"), std::string::npos) << run.output;

  // The picture is a real drawing of a window of that size, not an empty canvas.
  const QImage image(QString::fromStdString(picture.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_GE(image.width(), 300);
  EXPECT_GE(image.height(), 180);
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 20);
}

}  // namespace
