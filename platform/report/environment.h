#pragma once
// What the report control and the print-engine calls take from the program: the shared
// database connection, the reports root folder, the clock and the title of the boxes they show. The program installs these once
// at start-up; a control made with a connection of its own uses that one instead.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vb/date.h"

namespace db {
class Connection;
}

namespace report {

struct Environment {
  // The connection reports read from; null (or no function) when there is none.
  std::function<db::Connection*()> connection;
  // The reports root folder: where "\..." image sources of the templates are found.
  std::function<std::filesystem::path()> reportsRoot;
  // The print date and time; no function: the workstation's clock.
  std::function<vb::Date()> now;
  // The title of the message boxes of the report control and the preview; empty: the program's
  // own title (forms::kAppTitle).
  std::string messageTitle;
};

void setEnvironment(Environment e);
const Environment& environment();

// A report file as the windows write it, with backslashes or slashes ("/srv/rep\Zentrolia\x.Rpt",
// "\unidades\Pase de Salida.rpt", "reportes\x.rpt"), found on the file system with each
// component matched without regard to case: from the root when the path starts with a
// separator, else from the current folder. Nothing when no file matches.
std::optional<std::filesystem::path> resolveReportPath(std::string_view path);

}  // namespace report
