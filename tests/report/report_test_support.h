#pragma once
// Fixtures of the report engine's tests: a folder of templates, an output hook that records
// previews and print jobs instead of showing or printing them, and the PDF text extractor.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/report/environment.h"
#include "platform/report/error.h"
#include "platform/report/output.h"
#include "platform/report/preview.h"
#include "tests/support/recorded_boxes.h"
#include "tests/support/test_database.h"

namespace reporttest {

namespace fs = std::filesystem;

// A folder that disappears with the object.
class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("zen-report-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& path() const { return path_; }
  // Writes `text` to `relative` (folders made as needed) and returns the file.
  fs::path write(const fs::path& relative, const std::string& text) const {
    fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // Every regular file below the folder.
  std::vector<fs::path> files() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::recursive_directory_iterator(path_))
      if (e.is_regular_file()) found.push_back(e.path());
    return found;
  }

 private:
  fs::path path_;
};

struct PrintJob {
  report::Document document;
  report::Printer printer;
  int copies = 0;
};

// Records what reaches the screen or a printer. The printers are two made-up ones (`installed`,
// which a test may empty); the printer dialog answers with `answer`.
class RecordingOutput final : public report::Output {
 public:
  std::vector<std::shared_ptr<report::Preview>> previews;
  std::vector<PrintJob> jobs;
  std::optional<report::Printer> answer;
  std::vector<report::Printer> installed{{"Laser Ventas", "HP LaserJet", "LPT1:"}, {"Matriz Caja", "Epson FX", "LPT2:"}};
  int dialogs = 0;

  void showPreview(const std::shared_ptr<report::Preview>& preview) override { previews.push_back(preview); }
  std::vector<report::Printer> printers() override { return installed; }
  std::optional<report::Printer> choosePrinter() override {
    ++dialogs;
    return answer;
  }
  void print(const report::Document& doc, const report::Printer& printer, int copies) override {
    jobs.push_back({doc, printer, copies});
  }
};

// Records print jobs only, and counts the previews: they and the printer choice go to the report
// windows.
class PrintRecorder final : public report::Output {
 public:
  std::vector<PrintJob> jobs;
  int previews = 0;
  void showPreview(const std::shared_ptr<report::Preview>& preview) override {
    ++previews;
    report::Output::showPreview(preview);
  }
  void print(const report::Document& doc, const report::Printer& printer, int copies) override {
    jobs.push_back({doc, printer, copies});
  }
};

// Installs an environment reading through `connection` with a fixed clock (15/06/2024 10:30),
// the boxes titled "Velquor", and an output hook (a RecordingOutput unless another is given), and puts both back afterwards.
class ReportScope {
 public:
  explicit ReportScope(db::Connection* connection, std::unique_ptr<report::Output> hook = nullptr) {
    if (!hook) {
      auto recording = std::make_unique<RecordingOutput>();
      output_ = recording.get();
      hook = std::move(recording);
    }
    previous_ = report::installOutput(std::move(hook));
    report::Environment env;
    env.connection = [connection] { return connection; };
    env.reportsRoot = [this] { return root_; };
    env.now = [] { return *vb::Date::fromParts(2024, 6, 15, 10, 30, 0); };
    env.messageTitle = "Velquor";  // the program's title for its boxes
    report::setEnvironment(env);
    report::setCurrentPrinter(std::nullopt);
  }
  ~ReportScope() {
    report::installOutput(std::move(previous_));
    report::setEnvironment({});
    report::setCurrentPrinter(std::nullopt);
  }
  ReportScope(const ReportScope&) = delete;
  ReportScope& operator=(const ReportScope&) = delete;

  RecordingOutput& output() { return *output_; }  // when the scope made it
  void setReportsRoot(fs::path root) { root_ = std::move(root); }

 private:
  RecordingOutput* output_ = nullptr;
  std::unique_ptr<report::Output> previous_;
  fs::path root_;
};

// A fresh database, a connection on it, the recording output and a folder for templates.
class ReportDbTest : public ::testing::Test {
 protected:
  void SetUp() override { cn.openConnInfo(database.conninfo()); }

  zen::testing::TestDatabase database;
  db::Connection cn;
  ReportScope scope{&cn};
  TempFolder folder;
  zen::testing::RecordedBoxes boxes;
};

// The text poppler's pdftotext reads from a PDF file (layout kept).
inline std::string pdfText(const fs::path& file) {
  std::string command = "pdftotext -layout '" + file.string() + "' - 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return "(pdftotext did not start)";
  std::string out;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
  return out;
}

// Runs `f`, which must fail with a report::Error, and returns it.
inline report::Error errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const report::Error& e) {
    return e;
  }
  ADD_FAILURE() << "expected a report::Error";
  return report::Error(report::ErrorKind::Usage, "no error");
}

}  // namespace reporttest
