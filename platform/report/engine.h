#pragma once
// The engine: runs a template's queries with the values a window hands it and lays the records
// out on pages. The whole document is made before anything is shown, printed or written, so a
// failure (a query the database refuses, a parameter of the wrong type, a missing image)
// leaves nothing behind.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/report/document.h"
#include "platform/report/template.h"
#include "platform/vb/date.h"
#include "platform/vb/variant.h"

namespace db {
class Connection;
}

namespace report {

// What a window hands a report: parameter values as it writes them ("57", "Date(2024,6,14)"),
// formula values (already without their quotes), and a record selection that replaces the
// template's own. Names are matched without regard to case; names the template does not
// declare are ignored, as a window may leave entries of an earlier report in place.
struct RunInputs {
  std::vector<std::pair<std::string, std::string>> parameters;
  // Values only proposed for a parameter (a window's "name;value;false"): one serves when no
  // entry of `parameters` gives the parameter, before the template's default.
  std::vector<std::pair<std::string, std::string>> proposedParameters;
  std::vector<std::pair<std::string, std::string>> formulas;
  std::optional<std::string> selection;
};

struct RenderOptions {
  // Where "\..." image sources are found; empty: the template's folder.
  std::filesystem::path reportsRoot;
  // The print date and time of {#date} and {#time}; nothing: the workstation's clock now.
  std::optional<vb::Date> printDate;
};

// Runs and lays out the report. `connection` may be null for a template without queries.
// Throws report::Error.
Document render(const Template& t, const RunInputs& inputs, db::Connection* connection,
                const RenderOptions& options = {});

// A parameter field as windows write it: "name;value;true". The last part says whether the value
// is the parameter's value for the run (true, or no last part) or only proposed (false: see
// RunInputs::proposedParameters); the value may itself hold ";". Nothing when the text has no ";".
struct ParameterField {
  std::string name;
  std::string value;
  bool current = true;
};
std::optional<ParameterField> parseParameterField(std::string_view text);
// A formula as windows write it: "name='value'" or name="value" (the outer quotes removed, the
// inner text kept as it is, apostrophes included) or name=value. Nothing when there is no "=".
std::optional<std::pair<std::string, std::string>> parseFormulaField(std::string_view text);
// The value of a formula text given without a name ("'Grupo Brimtal'"): the outer quotes removed.
std::string formulaValue(std::string_view text);
// A parameter's value from a window's text, by the parameter's type: "Date(2024,6,14)",
// "14/06/2024" or "2024-06-14" for a date; whole numbers; numbers with a point; true/false, S/N,
// 1/0 for a boolean; any text for a text. Throws ParameterInvalid.
vb::Variant parameterValue(const Parameter& p, std::string_view text, std::string_view reportName);

}  // namespace report
