/*
 * Tests the encoding of the configuration record and the reading of it into the connection values.
 * Each helper field shifts every byte up six and pads it with raw spaces, and record joins five
 * fields into one record. Decoding is checked one field at a time, then whole records through
 * LeeRegistro, then files through LeeConfiguracion inside WorkingFolder. That fixture moves into a
 * fresh temporary folder and resets the login state before each test, so files and vg_ values
 * never carry over.
 */
#include "core/confi_velquor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/login_state.h"
#include "platform/vb/strings.h"
#include "platform/forms/testing/driver.h"

namespace fs = std::filesystem;
using namespace ConfiVelquor;

namespace {

// Stores `value` as the configuration tool does: shifted six codes up, padded with spaces.
std::string field(std::string_view value, std::size_t width) {
  std::string stored;
  // Each byte is shifted as an unsigned value, so bytes above 127 move too; for example 'a' (97)
  // is stored as 'g' (103).
  for (unsigned char c : value) stored.push_back(static_cast<char>(c + 6));
  // Padding uses raw spaces (32), while a space inside the value is stored as 38, so the reader
  // can tell them apart; resize would also cut a value longer than width.
  stored.resize(width, ' ');
  return stored;
}

std::string record(std::string_view f1, std::string_view dsn, std::string_view pwd, std::string_view base,
                   std::string_view reports) {
  // The widths are 15 + 15 + 8 + 15 + 50 = 103 bytes, the size that AShortFileIsAClearError
  // expects in its message.
  return field(f1, 15) + field(dsn, 15) + field(pwd, 8) + field(base, 15) + field(reports, 50);
}

// Runs each test in an empty working folder of its own.
class WorkingFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    // The process id and the test name keep parallel runs and separate tests out of each other's
    // folders.
    folder_ = fs::temp_directory_path() / ("zen-cfg-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers from an interrupted earlier run are cleared before the folder is created again.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // LeeConfiguracion receives a bare file name, so the test folder must be the working directory
    // for the files written by write to be found.
    fs::current_path(folder_);
    // The vg_ values are cleared so that a value left by an earlier test cannot pass an EXPECT_EQ.
    core::resetLoginState();
  }
  void TearDown() override {
    // The working directory is moved back first, so the folder removed next is no longer the
    // current one.
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }

  // The driver records every message box and answers it, so boxes().empty() shows that no box
  // appeared.
  forms::testing::Driver driver_;
  fs::path previous_;
  fs::path folder_;
};

}  // namespace

TEST(Desencripta, ShiftsEveryCharacterSixDown) {
  struct Case {
    std::string stored, decoded;
  } cases[] = {
      {"ghi", "abc"},
      {"", ""},
      {"&", " "},                // a space of the value itself is stored as code 38
      {"\xe9", "\xc3\xa3"},      // Windows-1252 0xE9 - 6 = 0xE3, "ã"
      {"\xcd", "\xc3\x87"},      // 0xCD - 6 = 0xC7, "Ç"
  };
  for (const auto& c : cases) {
    // The stored bytes are read as Windows-1252 into UTF-8 before decoding, so each decoded value
    // is compared as UTF-8.
    EXPECT_EQ(Desencripta(vb::fromWindows1252(c.stored)), c.decoded) << c.stored;
  }
  // Code 5 minus 6 falls below zero, so the decoder throws instead of producing a value.
  EXPECT_THROW(Desencripta("\x05"), ConfigError);
}

TEST(Codifica, IsTheInverseOfDesencripta) {
  for (std::string value : {"abc", "C:\\Reportes", " lead and trail ", "Compañía"}) {
    EXPECT_EQ(Desencripta(Codifica(value)), value);
  }
  EXPECT_THROW(Codifica("\xe2\x82\xac\xe2\x82\xac\xc3\xbf"), ConfigError);  // ÿ + 6 passes 255
}

TEST(LeeRegistro, DecodesTheFourValues) {
  core::resetLoginState();
  // The first field is written but never checked, so any value will do.
  LeeRegistro(record("ignored", "ventas_dsn", "secreto", "velquor", "C:\\Reportes"));
  EXPECT_EQ(vg_DSN, "ventas_dsn");
  EXPECT_EQ(vg_PasswordBD, "secreto");
  EXPECT_EQ(vg_BaseDatos, "velquor");
  EXPECT_EQ(vg_RutaReportes, "C:\\Reportes");
}

TEST(LeeRegistro, KeepsAValuesOwnSpacesAndEmptiesAnAllSpaceField) {
  core::resetLoginState();
  // The 13-character DSN gets two raw padding spaces; only those are dropped, and its own leading
  // and trailing spaces come back. An empty password is eight raw spaces and reads as "".
  LeeRegistro(record("", " dsn with sp ", "", "123456789012345", std::string(50, 'r')));
  EXPECT_EQ(vg_DSN, " dsn with sp ");
  EXPECT_EQ(vg_PasswordBD, "");
  EXPECT_EQ(vg_BaseDatos, "123456789012345");  // a value that fills its field is read whole
  EXPECT_EQ(vg_RutaReportes, std::string(50, 'r'));
}

TEST(LeeRegistro, RefusesAShortRecordAndKeepsTheValues) {
  core::resetLoginState();
  vg_DSN = "before";
  const std::string full = record("", "dsn", "pwd", "base", "reports");
  // 102 bytes is one short of the 103-byte record, so it throws before any assignment and vg_DSN
  // keeps "before".
  EXPECT_THROW(LeeRegistro(full.substr(0, 102)), ConfigError);
  EXPECT_EQ(vg_DSN, "before");
}

TEST(ArmaRegistro, WritesWhatLeeRegistroReads) {
  core::resetLoginState();
  const std::string r = ArmaRegistro("x", "zentrolia_demo", "demo", "zentrolia", "/srv/reportes");
  ASSERT_EQ(r.size(), kRecordLength);
  LeeRegistro(r);
  EXPECT_EQ(vg_DSN, "zentrolia_demo");
  EXPECT_EQ(vg_RutaReportes, "/srv/reportes");
  // Sixteen characters do not fit the 15-byte DSN field, so ArmaRegistro throws instead of cutting
  // the value.
  EXPECT_THROW(ArmaRegistro("", "sixteen chars!!!", "", "", ""), ConfigError);
}

TEST_F(WorkingFolder, ReadsTheChosenFileWithoutRegardToCase) {
  write("matriz.cfg", record("", "dsn_matriz", "pw", "base", "rep"));
  // The file on disk is named "matriz.cfg"; the surrounding spaces and the different case still
  // find it.
  Publico::vg_ArchivoConfig = " Matriz.CFG ";
  EXPECT_TRUE(LeeConfiguracion());
  EXPECT_EQ(vg_DSN, "dsn_matriz");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(WorkingFolder, AMissingFileSaysSistemaNoConfiguradoAndKeepsTheValues) {
  vg_DSN = "previous";
  Publico::vg_ArchivoConfig = "OTRA.CFG";
  // The expected box is answered with OK; its prompt must match for the answer to apply.
  driver_.answer(forms::vbOK, "Sistema no configurado");
  EXPECT_FALSE(LeeConfiguracion());
  ASSERT_EQ(driver_.boxes().size(), 1u);
  EXPECT_EQ(driver_.boxes()[0].prompt, "Sistema no configurado");
  EXPECT_EQ(driver_.boxes()[0].title, "Zentrolia");
  // Style 0 is a plain OK box with no icon.
  EXPECT_EQ(driver_.boxes()[0].style, 0);
  EXPECT_EQ(vg_DSN, "previous");
}

TEST_F(WorkingFolder, ALocalDatabaseFileSuppressesTheReading) {
  write("MATRIZ.CFG", record("", "dsn_matriz", "pw", "base", "rep"));
  // The file can be empty, since only its presence stops the reading: LeeConfiguracion returns
  // false without a box, and vg_DSN stays as the reset left it.
  write("velquor.mdb", "");
  Publico::vg_ArchivoConfig = "MATRIZ.CFG";
  EXPECT_FALSE(LeeConfiguracion());
  EXPECT_EQ(vg_DSN, "");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(WorkingFolder, AShortFileIsAClearError) {
  write("CORTO.CFG", "abc");
  Publico::vg_ArchivoConfig = "CORTO.CFG";
  try {
    LeeConfiguracion();
    FAIL() << "a short file must not read";
  } catch (const ConfigError& e) {
    // The message gives both the size found (3) and the size required (103).
    EXPECT_NE(std::string(e.what()).find("3 bytes de 103"), std::string::npos) << e.what();
  }
}
