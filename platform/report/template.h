#pragma once
// A report template: the XML file format of reports/README.md, read into this model. Loading
// checks the whole file (unknown elements and attributes, names that texts refer to, numbers)
// so that a template fault shows when the report is opened, not halfway through a page.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/document.h"

namespace report {

// A piece of the content of a text or of a condition.
struct Segment {
  enum class Kind {
    Literal,      // `literal`
    Field,        // {column} of the current record
    Lookup,       // {query.column}: first row of a named query
    Formula,      // {@name}
    Parameter,    // {?name}
    Total,        // {$name}
    PageNumber,   // {#page}
    PageCount,    // {#pages}
    PrintDate,    // {#date}
    PrintTime,    // {#time}
    RecordNumber  // {#record}
  };
  Kind kind = Kind::Literal;
  std::string literal;  // Literal
  std::string name;     // the field, formula, parameter or total; the column of a Lookup
  std::string query;    // the named query of a Lookup
  std::string format;   // the vb::Format pattern after "|", or empty
};
using Content = std::vector<Segment>;

// "a = b and c <> d or e": comparisons joined by "and", alternatives by "or" ("and" binds
// tighter). A comparison without operator holds when its text is neither blank nor "0".
struct Condition {
  struct Comparison {
    Content left;
    std::string op;  // "", "=", "<>", "<", ">", "<=", ">="
    Content right;
  };
  std::vector<std::vector<Comparison>> anyOf;  // empty: always true
  bool always() const { return anyOf.empty(); }
};

struct TextObject {
  double x = 0, y = 0, width = 0, height = 0;
  Content content;
  Font font;
  Align align = Align::Left;
  std::uint32_t color = 0x000000;
  bool wrap = false;  // wraps at the width; the band grows to hold every line
  Condition condition;
};

struct LineObject {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 0.2;
  std::uint32_t color = 0x000000;
  Condition condition;
};

struct BoxObject {
  double x = 0, y = 0, width = 0, height = 0;
  double lineWidth = 0.2;
  std::uint32_t lineColor = 0x000000;
  std::optional<std::uint32_t> fill;
  Condition condition;
};

struct ImageObject {
  double x = 0, y = 0, width = 0, height = 0;
  std::string source;  // as written: "\logos\a.png" under the reports root, "a.png" beside the template
  Condition condition;
};

struct Band {
  bool present = false;
  double height = 0;
  bool newPageBefore = false;
  bool newPageAfter = false;
  Condition condition;
  std::vector<TextObject> texts;
  std::vector<LineObject> lines;
  std::vector<BoxObject> boxes;
  std::vector<ImageObject> images;
};

struct Group {
  std::string name;
  std::string field;          // a column of the main query
  bool newPage = false;       // every group after the first starts a page
  bool repeatHeader = false;  // the header is printed again at the top of a page the group continues on
  Band header, footer;
};

enum class ParameterType { Text, Integer, Number, Date, Boolean };

struct Parameter {
  std::string name;
  ParameterType type = ParameterType::Text;
  std::optional<std::string> defaultValue;  // as a window would pass it
};

struct Formula {
  std::string name;
  std::string defaultValue;
};

struct Query {
  std::string name;  // empty for the main query
  std::string sql;   // with ${parameter name} placeholders
};

enum class TotalFunction { Sum, Count, Average, Minimum, Maximum };

struct Total {
  std::string name;
  TotalFunction function = TotalFunction::Sum;
  std::string field;    // empty for a count of records
  std::string group;    // empty: over the whole report
  bool running = false; // up to the current record instead of the whole group or report
};

struct PageSetup {
  // Millimetres. A named size (letter, legal, a4, a5) is turned by the orientation; a custom
  // size is as wide and high as given.
  double width = 215.9, height = 279.4;
  double marginTop = 15, marginRight = 15, marginBottom = 15, marginLeft = 15;
  bool landscape = false;
};

struct Template {
  std::string title;
  std::string reportName;      // names the template in messages: its file name
  std::filesystem::path file;  // where it was read from; empty when parsed from text
  PageSetup page;
  Font font;
  std::vector<Parameter> parameters;
  std::vector<Formula> formulas;
  std::optional<Query> mainQuery;
  std::vector<Query> lookups;
  Condition selection;
  std::vector<Total> totals;
  Band reportHeader, pageHeader, detail, reportFooter, pageFooter;
  std::vector<Group> groups;  // outermost first

  // Reads a template file; TemplateMissing when there is none, TemplateInvalid when it is not
  // a valid template (the message names the file, the line and the fault).
  static Template load(const std::filesystem::path& file);
  // Reads a template from its text; `name` names it in messages.
  static Template parse(std::string_view xml, std::string_view name);

  const Parameter* parameter(std::string_view name) const;  // names without regard to case
  const Formula* formula(std::string_view name) const;
  const Total* total(std::string_view name) const;
  const Query* lookup(std::string_view name) const;
  int groupIndex(std::string_view name) const;  // -1 when absent
};

// Reads a content text ("Total {importe|#,##0.00}"); TemplateInvalid on a malformed placeholder.
Content parseContent(std::string_view text);
// Reads a condition ("{?Firma} = G", "{status} <> 'C' and {importe} > 0").
Condition parseCondition(std::string_view text);

}  // namespace report
