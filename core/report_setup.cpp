/*
 * Builds the report engine's environment from program state and installs it in one call. Each
 * entry is a function, so the engine reads the connection, the root folder and the clock when it
 * runs, not when this is set up.
 */
#include "core/report_setup.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/aviso.h"
#include "core/login_state.h"
#include "platform/forms/desktop.h"
#include "platform/os/os.h"
#include "platform/report/environment.h"

namespace core {

namespace {

// The configured reports root on this file system (its folders matched without regard to case).
std::filesystem::path reportsRoot() {
  const std::string& root = ConfiVelquor::vg_RutaReportes;
  if (root.empty()) return {};
  // A root that begins with a slash or a backslash is resolved from the file system root. Any
  // other root is resolved below the current folder.
  const bool absolute = root.front() == '\\' || root.front() == '/';
  if (auto found = os::resolveNoCase(absolute ? std::filesystem::path("/") : os::currentFolder(), root)) return *found;
  // When no folder matches without regard to case, the configured text is returned unresolved,
  // with each backslash turned into a slash.
  std::string plain = root;
  std::replace(plain.begin(), plain.end(), '\\', '/');
  return plain;
}

}  // namespace

void setUpReports() {
  report::Environment env;
  env.connection = [] { return &*Publico::vg_Conexion; };
  env.reportsRoot = reportsRoot;
  env.now = [] { return forms::Now(); };
  env.messageTitle = std::string(Publico::kTituloMensajes);
  report::setEnvironment(std::move(env));
}

}  // namespace core
