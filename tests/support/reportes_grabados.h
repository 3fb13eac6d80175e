#pragma once
// The program's reports as a test meets them: the report engine set up as the program sets it up
// (core::setUpReports), its templates read from `raiz` (the source tree's reports/ unless given),
// and what reaches the screen or a printer recorded instead of shown or printed. The output and
// the report environment are put back when it ends.
#include <memory>
#include <string>
#include <utility>

#include "core/login_state.h"
#include "core/report_setup.h"
#include "platform/report/environment.h"
#include "platform/report/output.h"
#include "tests/report/report_test_support.h"

namespace zen::testing {

class ReportesGrabados {
 public:
  explicit ReportesGrabados(std::string raiz = std::string(ZEN_SOURCE_DIR) + "/reports") {
    ConfiVelquor::vg_RutaReportes = std::move(raiz);
    core::setUpReports();
    auto grabadora = std::make_unique<reporttest::RecordingOutput>();
    salida_ = grabadora.get();
    previa_ = report::installOutput(std::move(grabadora));
  }
  ~ReportesGrabados() {
    report::installOutput(std::move(previa_));
    report::setEnvironment({});
  }
  ReportesGrabados(const ReportesGrabados&) = delete;
  ReportesGrabados& operator=(const ReportesGrabados&) = delete;

  // What was previewed and printed.
  reporttest::RecordingOutput& salida() { return *salida_; }

 private:
  reporttest::RecordingOutput* salida_ = nullptr;
  std::unique_ptr<report::Output> previa_;
};

}  // namespace zen::testing
