#pragma once
// The PDF file of a rendered report.
#include <filesystem>

#include "platform/report/document.h"

namespace report {

// Writes `doc` to `file`, replacing it. The file appears only when complete: a failure leaves
// no file (and an earlier file of that name untouched). Throws report::Error (OutputFailed).
void writePdf(const Document& doc, const std::filesystem::path& file);

}  // namespace report
