/*
 * Keeps the one process-wide Environment in a function-local static, replaced whole by
 * setEnvironment, and finds report files whose paths mix separators and letter case.
 */
#include "platform/report/environment.h"

#include "platform/os/os.h"

namespace report {

namespace {
Environment& current() {
  static Environment e;
  return e;
}
}  // namespace

void setEnvironment(Environment e) { current() = std::move(e); }
const Environment& environment() { return current(); }

std::optional<std::filesystem::path> resolveReportPath(std::string_view path) {
  // Empty, blank or separator-only paths name no file; returning here also leaves front() a
  // character to read.
  if (path.find_first_not_of(" \\/") == std::string_view::npos) return std::nullopt;
  const bool absolute = path.front() == '\\' || path.front() == '/';
  auto found = os::resolveNoCase(absolute ? std::filesystem::path("/") : os::currentFolder(), path);
  std::error_code ec;
  if (!found || !std::filesystem::is_regular_file(*found, ec)) return std::nullopt;
  return found;
}

}  // namespace report
