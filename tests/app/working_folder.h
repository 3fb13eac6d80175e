#pragma once
// A fresh working folder for one test: the program looks for its installations (".CFG" files)
// in the current working folder, so the test moves there and back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/confi_velquor.h"

namespace zen::testing {

class WorkingFolder {
 public:
  WorkingFolder() : previous_(std::filesystem::current_path()) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("zen-work-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
  }
  ~WorkingFolder() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // An installation's configuration file, written as the configuration tool writes it.
  void addInstallation(const std::string& fileName, const std::string& dsn = "zentrolia_demo",
                       const std::string& reports = "") const {
    const std::string record = ConfiVelquor::ArmaRegistro("", dsn, "", "zentrolia", reports);
    std::ofstream(path_ / fileName, std::ios::binary) << record;
  }
  void addFile(const std::string& fileName) const { std::ofstream(path_ / fileName) << "x"; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace zen::testing
