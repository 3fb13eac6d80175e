#pragma once
// Helpers shared by the engine's source files; not part of the engine's interface.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace report::detail {

// ASCII letters compared without case (names of parameters, formulas, columns).
bool equalNoCase(std::string_view a, std::string_view b);
std::string trim(std::string_view s);  // blanks, tabs and line ends at both ends

// The ${name} placeholders of a query, in order of first appearance, and the query rewritten with
// $1, $2... (one number per distinct name, names without regard to case). Placeholders inside
// string literals, quoted names, comments and dollar-quoted bodies are left alone.
struct BoundSql {
  std::string sql;
  std::vector<std::string> names;
};
// `fail` receives a description of a malformed placeholder and must throw.
BoundSql bindSql(std::string_view sql, const std::function<void(const std::string&)>& fail);

}  // namespace report::detail
