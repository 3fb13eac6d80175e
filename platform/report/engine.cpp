/*
 * Turns a report template and a window's inputs into a finished Document of pages. The free
 * functions parse the fields windows write and convert a parameter's text by its type. render
 * builds a Renderer whose run resolves parameters, formulas and the record selection, then runs
 * the lookups and the main query, keeps only the rows the selection accepts, and places bands page
 * by page. Accumulator computes totals on demand over row ranges kept per group, cached per total.
 * The page count is written as a marker and replaced once every page exists.
 */
#include "platform/report/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <unordered_map>

#include "platform/db/connection.h"
#include "platform/report/detail.h"
#include "platform/report/error.h"
#include "platform/report/qt_support.h"
#include "platform/os/os.h"
#include "platform/vb/strings.h"

namespace report {

using detail::equalNoCase;
using detail::trim;

// ---- What windows hand over ---------------------------------------------------------------------

std::optional<ParameterField> parseParameterField(std::string_view text) {
  // The name is everything before the first ';'. Text with no ';' gives nothing.
  auto first = text.find(';');
  if (first == std::string_view::npos) return std::nullopt;
  ParameterField field{trim(text.substr(0, first)), {}, true};
  std::string_view rest = text.substr(first + 1);
  // Only the part after the last ';' can be the flag, so a value may hold ';'. For example
  // "Cli;a;b;false" gives value "a;b" and current false, while "Cli;a;b" keeps "a;b" as the value
  // and current stays true.
  if (auto last = rest.rfind(';'); last != std::string_view::npos) {
    std::string flag = vb::LCase(trim(rest.substr(last + 1)));
    if (flag == "true" || flag == "false") {
      field.current = flag == "true";
      rest = rest.substr(0, last);
    }
  }
  // Unlike the name, the value is not trimmed.
  field.value = std::string(rest);
  return field;
}

std::string formulaValue(std::string_view text) {
  std::string v = trim(text);
  // Quotes are stripped only when the trimmed text has at least two characters and starts and ends
  // with the same quote. "'x\"" stays as it is, and "''" becomes empty.
  if (v.size() >= 2 && (v.front() == '\'' || v.front() == '"') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

std::optional<std::pair<std::string, std::string>> parseFormulaField(std::string_view text) {
  // Splits at the first '=', so the value itself may contain '='.
  auto eq = text.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return std::make_pair(trim(text.substr(0, eq)), formulaValue(text.substr(eq + 1)));
}

namespace {

std::optional<vb::Date> dateFromCall(std::string_view text) {
  // Date(yyyy,mm,dd)
  std::string t = trim(text);
  // The prefix "date(" is matched without regard to case, and the text must end in ')'.
  if (t.size() < 7 || !equalNoCase(std::string_view(t).substr(0, 5), "date(") || t.back() != ')') return std::nullopt;
  // Takes the text between "date(" and the closing ')' and requires exactly three comma-separated
  // parts.
  auto parts = vb::Split(t.substr(5, t.size() - 6), ",");
  if (parts.size() != 3) return std::nullopt;
  int values[3];
  for (int i = 0; i < 3; ++i) {
    std::string p = trim(parts[static_cast<std::size_t>(i)]);
    // Each part must be one to four plain digits with no sign, which keeps std::stoi from
    // throwing.
    if (p.empty() || p.size() > 4 || !std::all_of(p.begin(), p.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    values[i] = std::stoi(p);
  }
  // Whatever fromParts yields is returned as is, including no value.
  return vb::Date::fromParts(values[0], values[1], values[2]);
}

}  // namespace

namespace {

// Marked noreturn so the switch cases in parameterValue need no return after calling it.
[[noreturn]] void invalidValue(const Parameter& p, std::string_view text, std::string_view reportName) {
  throw Error(ErrorKind::ParameterInvalid, "El valor «" + std::string(text) + "» del parámetro " + p.name +
                                               " del reporte " + std::string(reportName) + " no es válido");
}

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// A Text parameter keeps the untrimmed text; every other type works on the trimmed copy.
vb::Variant parameterValue(const Parameter& p, std::string_view text, std::string_view reportName) {
  const std::string t = trim(text);
  switch (p.type) {
    case ParameterType::Text:
      return vb::Variant(std::string(text));
    case ParameterType::Integer: {
      std::string_view digits = t;
      const bool negative = !digits.empty() && digits[0] == '-';
      // The sign is removed before the digit check. For example "-057" checks "057", parses 57 and
      // returns -57, while a lone "+" leaves nothing and is rejected.
      if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
      // At most 18 digits always fits in a long long, so std::stoll cannot overflow.
      if (!allDigits(digits) || digits.size() > 18) invalidValue(p, text, reportName);
      const long long v = std::stoll(std::string(digits));
      return vb::Variant(negative ? -v : v);
    }
    case ParameterType::Number:
      // Currency parsing is tried first so an exact decimal value is kept. Only other numeric text
      // becomes a double.
      if (auto c = vb::Currency::parse(t)) return vb::Variant(*c);
      if (!t.empty() && vb::IsNumeric(vb::Variant(t))) return vb::Variant(vb::CDbl(vb::Variant(t)));
      invalidValue(p, text, reportName);
    case ParameterType::Date:
      // The Date(y,m,d) form is tried first, then any text vb::IsDate accepts.
      if (auto d = dateFromCall(t)) return vb::Variant(*d);
      if (!t.empty() && vb::IsDate(vb::Variant(t))) return vb::Variant(vb::CDate(vb::Variant(t)));
      invalidValue(p, text, reportName);
    case ParameterType::Boolean: {
      const std::string l = vb::LCase(t);
      // Matched after LCase. Both "1" and "-1" mean true; anything unlisted is rejected.
      if (l == "true" || l == "1" || l == "-1" || l == "s" || l == "si" || l == "sí" || l == "yes") return vb::Variant(true);
      if (l == "false" || l == "0" || l == "n" || l == "no") return vb::Variant(false);
      invalidValue(p, text, reportName);
    }
  }
  // Reached only for a type outside the enumerators handled above.
  invalidValue(p, text, reportName);
}

namespace {

// Placeholder written wherever the page count appears. It is framed by 0x1F bytes, and layout
// replaces it once the number of pages is known.
constexpr std::string_view kPagesMark = "\x1f#pages\x1f";

// Holds a query's full result in memory. column matches names without regard to case, returns the
// first match, and returns -1 when there is none.
struct Dataset {
  std::vector<std::string> columns;
  std::vector<std::vector<vb::Variant>> rows;

  int column(std::string_view name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (equalNoCase(columns[i], name)) return static_cast<int>(i);
    return -1;
  }
};

// ---- Totals -------------------------------------------------------------------------------------

int compareValues(const vb::Variant& a, const vb::Variant& b) {
  // Two numbers compare by value and two dates by serial. Any other pair, including a number
  // against a string, compares as strings byte by byte, so case matters.
  if (a.isNumeric() && b.isNumeric()) {
    double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : x > y ? 1 : 0;
  }
  if (a.type() == vb::VarType::Date && b.type() == vb::VarType::Date) {
    double x = a.toDate().serial(), y = b.toDate().serial();
    return x < y ? -1 : x > y ? 1 : 0;
  }
  std::string x = a.toString(), y = b.toString();
  return x < y ? -1 : x > y ? 1 : 0;
}

// Folds the values of one total function one value at a time; result reads the outcome without
// changing state.
class Accumulator {
 public:
  explicit Accumulator(TotalFunction f) : f_(f) {}

  void add(const vb::Variant& v, bool countRecord) {
    // Count-record mode (a total without a field) counts every row whatever its value.
    if (countRecord) {
      ++count_;
      return;
    }
    // Null and empty values are skipped entirely, so they do not count toward Count or Average.
    if (v.isNull() || v.isEmpty()) return;
    ++count_;
    if (f_ == TotalFunction::Minimum || f_ == TotalFunction::Maximum) {
      // Ties keep the earlier value, because only strictly smaller or larger values replace it.
      if (!best_ || (f_ == TotalFunction::Minimum ? compareValues(v, *best_) < 0 : compareValues(v, *best_) > 0))
        best_ = v;
      return;
    }
    if (f_ == TotalFunction::Count) return;
    vb::VarType type = v.type();
    // String values must be numeric or the total fails. A string value makes the Sum come out as a
    // double.
    if (type == vb::VarType::String) {
      if (!vb::IsNumeric(v)) throw Error(ErrorKind::TemplateInvalid, "«" + v.toString() + "» no es un número que se pueda sumar");
      double d = vb::CDbl(v);
      sumDouble_ += d;
      anyDouble_ = true;
      return;
    }
    // The double sum is kept for every value; Average uses it, and so does Sum whenever an exact
    // result is not possible.
    sumDouble_ += v.toDouble();
    if (type == vb::VarType::Double || type == vb::VarType::Single || type == vb::VarType::Date) {
      anyDouble_ = true;
    } else if (!exactOverflow_) {
      // Exact summing in Currency is used for currency and other non-floating types. When Currency
      // arithmetic throws, exactOverflow_ stops that path for good.
      try {
        if (type == vb::VarType::Currency) {
          anyCurrency_ = true;
          sumCurrency_ += v.toCurrency();
        } else {
          sumCurrency_ += vb::Currency::fromInt(static_cast<std::int64_t>(v.toDouble()));
        }
      } catch (const vb::Error&) {
        exactOverflow_ = true;
      }
    }
  }

  // Average is a double, and Null when nothing was counted. Sum is a double if any floating, date
  // or string value was added or the exact sum overflowed. Otherwise Sum is Currency if any value
  // was Currency, else a whole number. For example, adding 2 and 3 gives raw 5·kScale, which is
  // returned as 5.
  vb::Variant result() const {
    switch (f_) {
      case TotalFunction::Count: return vb::Variant(static_cast<long long>(count_));
      case TotalFunction::Minimum:
      case TotalFunction::Maximum: return best_ ? *best_ : vb::Variant(vb::Null);
      case TotalFunction::Average:
        if (count_ == 0) return vb::Variant(vb::Null);
        return vb::Variant(sumDouble_ / static_cast<double>(count_));
      case TotalFunction::Sum:
        if (anyDouble_ || exactOverflow_) return vb::Variant(sumDouble_);
        if (anyCurrency_) return vb::Variant(sumCurrency_);
        return vb::Variant(static_cast<long long>(sumCurrency_.raw() / vb::Currency::kScale));
    }
    return vb::Variant();
  }

 private:
  TotalFunction f_;
  std::int64_t count_ = 0;
  double sumDouble_ = 0;
  vb::Currency sumCurrency_;
  // anyDouble_ is set by Double, Single, Date and string values; exactOverflow_ is set once a
  // Currency addition throws.
  bool anyDouble_ = false, anyCurrency_ = false, exactOverflow_ = false;
  // Empty until the first non-null value reaches a Minimum or Maximum total.
  std::optional<vb::Variant> best_;
};

// ---- The renderer -------------------------------------------------------------------------------

class Renderer {
 public:
  // Keeps references to the template, inputs and options, so they must outlive run. The connection
  // may be null.
  Renderer(const Template& t, const RunInputs& inputs, db::Connection* connection, const RenderOptions& options)
      : t_(t), inputs_(inputs), connection_(connection), options_(options) {}

  // The order is required. Parameters come first because queries bind them. The selection must be
  // resolved before fetchData filters rows with it. fetchData sets the group columns and ranges
  // that layout uses. doc_ is moved out, so run serves one call.
  Document run() {
    qt::ensureApplication();
    name_ = t_.reportName.empty() ? t_.title : t_.reportName;
    now_ = options_.printDate ? *options_.printDate : clockNow();
    resolveParameters();
    resolveFormulas();
    resolveSelection();
    fetchData();
    layout();
    return std::move(doc_);
  }

 private:
  // Reads the workstation's local time. If fromParts gives nothing, a default Date is used.
  static vb::Date clockNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return vb::Date::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec)
        .value_or(vb::Date());
  }

  [[noreturn]] void templateFault(const std::string& what) const {
    throw Error(ErrorKind::TemplateInvalid, "El reporte " + name_ + " no es válido: " + what);
  }

  // ---- Inputs.
  void resolveParameters() {
    // parameters_ stays parallel to t_.parameters, so value and runQuery can index it by pointer
    // difference.
    for (const Parameter& p : t_.parameters) {
      const std::string* given = nullptr;
      for (const auto& [name, value] : inputs_.parameters)
        if (equalNoCase(name, p.name)) given = &value;  // a later entry of the same name wins
      // A proposed value is used only when no explicit entry names the parameter, and a default
      // only when neither does. With all three absent the run fails.
      if (!given)
        for (const auto& [name, value] : inputs_.proposedParameters)
          if (equalNoCase(name, p.name)) given = &value;
      if (given) parameters_.push_back(parameterValue(p, *given, name_));
      else if (p.defaultValue) parameters_.push_back(parameterValue(p, *p.defaultValue, name_));
      else throw Error(ErrorKind::ParameterInvalid, "Falta el valor del parámetro " + p.name + " del reporte " + name_);
    }
  }

  // formulas_ is parallel to t_.formulas. The last matching input wins over the default, and
  // values stay text.
  void resolveFormulas() {
    for (const Formula& f : t_.formulas) {
      std::string value = f.defaultValue;
      for (const auto& [name, v] : inputs_.formulas)
        if (equalNoCase(name, f.name)) value = v;
      formulas_.push_back(value);
    }
  }

  void resolveSelection() {
    // A missing or whitespace-only selection means the template's own selection.
    const bool own = !inputs_.selection || trim(*inputs_.selection).empty();
    const std::string shown = own ? std::string("del reporte ") + name_ : "«" + *inputs_.selection + "»";
    if (own) {
      selection_ = t_.selection;
    } else {
      try {
        selection_ = parseCondition(*inputs_.selection);
      } catch (const Error& e) {
        // Parse errors are rethrown with the selection text so the message shows which selection
        // failed.
        throw Error(ErrorKind::TemplateInvalid, "La selección de registros " + shown + " no es válida: " + e.what());
      }
    }
    // Every formula, parameter and lookup the selection names must exist. Totals are refused
    // because the selection decides which rows totals cover. Field names are checked later, in
    // checkColumns.
    for (const auto& all : selection_.anyOf)
      for (const auto& cmp : all)
        for (const Content* c : {&cmp.left, &cmp.right})
          for (const Segment& s : *c) {
            bool known = true;
            if (s.kind == Segment::Kind::Formula) known = t_.formula(s.name) != nullptr;
            if (s.kind == Segment::Kind::Parameter) known = t_.parameter(s.name) != nullptr;
            if (s.kind == Segment::Kind::Total) known = false;  // totals depend on the selection
            if (s.kind == Segment::Kind::Lookup) known = t_.lookup(s.query) != nullptr;
            if (!known)
              throw Error(ErrorKind::TemplateInvalid,
                          "La selección de registros " + shown + " usa un nombre que el reporte no tiene o un total");
          }
  }

  // ---- Data.
  Dataset runQuery(const Query& q) {
    // Throws only when a query actually runs, so a template without queries works with a null
    // connection.
    if (!connection_)
      throw Error(ErrorKind::NoConnection, "El reporte " + name_ + " no tiene conexión con la base de datos");
    // bindSql reports faults through this callback, which throws.
    auto bound = detail::bindSql(q.sql, [&](const std::string& what) { templateFault(what); });
    db::Params params;
    for (const std::string& n : bound.names) {
      const Parameter* p = t_.parameter(n);
      // Each bound name takes the value at its parameter's index in parameters_, in the order the
      // names occur in the SQL.
      params.add(parameters_[static_cast<std::size_t>(p - t_.parameters.data())]);
    }
    Dataset data;
    try {
      // Reads the forward-only cursor to its end, copying every row.
      db::Resultset rs = connection_->openResultset(bound.sql, params, db::CursorType::ForwardOnly);
      for (int i = 0; i < rs.columnCount(); ++i) data.columns.push_back(rs.columnName(i));
      while (!rs.eof()) {
        std::vector<vb::Variant> row;
        row.reserve(data.columns.size());
        for (int i = 0; i < rs.columnCount(); ++i) row.push_back(rs.value(i));
        data.rows.push_back(std::move(row));
        rs.moveNext();
      }
    } catch (const db::Error& e) {
      throw Error(ErrorKind::QueryFailed, "No se pudieron leer los datos del reporte " + name_ + ": " + e.description());
    }
    return data;
  }

  void fetchData() {
    // Lookups run first and in template order, so lookups_ matches t_.lookups by index.
    for (const Query& q : t_.lookups) {
      Dataset d = runQuery(q);
      lookups_.push_back(std::move(d));
    }
    if (t_.mainQuery) {
      Dataset all = runQuery(*t_.mainQuery);
      data_.columns = all.columns;
      // Columns are checked before filtering because holds reads fields of each row.
      checkColumns();
      for (std::size_t r = 0; r < all.rows.size(); ++r) {
        // The selection sees each record as the detail would.
        data_.rows.push_back(std::move(all.rows[r]));
        row_ = data_.rows.size() - 1;
        if (!holds(selection_)) data_.rows.pop_back();
      }
      // Reset so that code outside layout sees no current record.
      row_ = kNoRow;
    }
    // Without a main query data_.columns is empty, so any total or group that names a field fails
    // here.
    for (const Total& total : t_.totals)
      if (!total.field.empty() && data_.column(total.field) < 0)
        templateFault("el campo " + total.field + " del total " + total.name + " no está en la consulta");
    for (const Group& g : t_.groups) {
      int c = data_.column(g.field);
      if (c < 0) templateFault("el campo " + g.field + " del grupo " + g.name + " no está en la consulta");
      groupColumns_.push_back(c);
    }
    // Ranges start empty; layout fills them as each group begins.
    groupRange_.assign(t_.groups.size(), {kNoRow, kNoRow});
    groupOpen_.assign(t_.groups.size(), false);
  }

  // Every field a text names must be a column of the main query.
  void checkColumns() {
    // Only main-query fields are checked here; lookup fields are checked when value() reads them.
    auto checkContent = [&](const Content& c) {
      for (const Segment& s : c)
        if (s.kind == Segment::Kind::Field && data_.column(s.name) < 0)
          templateFault("el campo {" + s.name + "} no está en la consulta");
    };
    auto checkCondition = [&](const Condition& cond) {
      for (const auto& all : cond.anyOf)
        for (const auto& cmp : all) {
          checkContent(cmp.left);
          checkContent(cmp.right);
        }
    };
    auto checkBand = [&](const Band& b) {
      checkCondition(b.condition);
      for (const auto& x : b.texts) {
        checkContent(x.content);
        checkCondition(x.condition);
      }
      for (const auto& x : b.lines) checkCondition(x.condition);
      for (const auto& x : b.boxes) checkCondition(x.condition);
      for (const auto& x : b.images) checkCondition(x.condition);
    };
    // All five fixed bands are checked, whether or not they are present.
    for (const Band* b : {&t_.reportHeader, &t_.pageHeader, &t_.detail, &t_.reportFooter, &t_.pageFooter}) checkBand(*b);
    for (const Group& g : t_.groups) {
      checkBand(g.header);
      checkBand(g.footer);
    }
    checkCondition(selection_);
  }

  // ---- Values.
  static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

  vb::Variant value(const Segment& s) {
    switch (s.kind) {
      case Segment::Kind::Literal: return vb::Variant(s.literal);
      case Segment::Kind::Field: {
        // Outside a record, such as in the report header with no row yet, a field is empty.
        if (row_ == kNoRow) return vb::Variant();
        // The column index is never -1 here because checkColumns already verified every field
        // name.
        return data_.rows[row_][static_cast<std::size_t>(data_.column(s.name))];
      }
      case Segment::Kind::Lookup: {
        const Query* q = t_.lookup(s.query);
        const Dataset& d = lookups_[static_cast<std::size_t>(q - t_.lookups.data())];
        int c = d.column(s.name);
        if (c < 0) templateFault("el campo {" + s.query + "." + s.name + "} no está en la consulta " + s.query);
        // A lookup yields its first row only, and empty when it returned no rows.
        if (d.rows.empty()) return vb::Variant();
        return d.rows.front()[static_cast<std::size_t>(c)];
      }
      case Segment::Kind::Formula:
        return vb::Variant(formulas_[static_cast<std::size_t>(t_.formula(s.name) - t_.formulas.data())]);
      case Segment::Kind::Parameter:
        return parameters_[static_cast<std::size_t>(t_.parameter(s.name) - t_.parameters.data())];
      // Totals are computed when asked for, over the current group's range.
      case Segment::Kind::Total: return totalValue(*t_.total(s.name));
      case Segment::Kind::PageNumber: return vb::Variant(pageNumber_);
      // The page count is unknown until layout ends, so the marker stands in its place.
      case Segment::Kind::PageCount: return vb::Variant(std::string(kPagesMark));
      case Segment::Kind::PrintDate: return vb::Variant(now_.dateOnly());
      // The time is the date's serial minus its whole-day serial, leaving only the time of day.
      case Segment::Kind::PrintTime: return vb::Variant(vb::Date::fromSerial(now_.serial() - now_.dateOnly().serial()));
      case Segment::Kind::RecordNumber:
        // A 1-based position among the rows the selection kept.
        return row_ == kNoRow ? vb::Variant() : vb::Variant(static_cast<long long>(row_ + 1));
    }
    return vb::Variant();
  }

  // Literals and the page-count marker are appended as they are. Every other segment goes through
  // vb::Format, using its own format if it has one. A format that cannot show the value becomes a
  // template fault naming both.
  std::string text(const Content& content) {
    std::string out;
    for (const Segment& s : content) {
      if (s.kind == Segment::Kind::Literal) {
        out += s.literal;
        continue;
      }
      if (s.kind == Segment::Kind::PageCount) {
        out += kPagesMark;
        continue;
      }
      vb::Variant v = value(s);
      try {
        out += s.format.empty() ? vb::Format(v) : vb::Format(v, s.format);
      } catch (const vb::Error& e) {
        templateFault("el formato «" + s.format + "» no sirve para el valor " + v.toString() + ": " + e.what());
      }
    }
    return out;
  }

  // The condition is an OR of ANDs. Each side is rendered to text and trimmed. A comparison
  // without an operator is true when the text is not empty and not "0". Two numeric sides compare
  // as numbers, so "10" > "9". Two dates compare by serial, and anything else compares as
  // upper-cased strings.
  bool holds(const Condition& c) {
    if (c.always()) return true;
    for (const auto& all : c.anyOf) {
      bool ok = true;
      for (const auto& cmp : all) {
        if (!ok) break;
        std::string left = trim(text(cmp.left));
        if (cmp.op.empty()) {
          ok = !left.empty() && left != "0";
          continue;
        }
        std::string right = trim(text(cmp.right));
        int order;
        vb::Variant l(left), r(right);
        if (!left.empty() && !right.empty() && vb::IsNumeric(l) && vb::IsNumeric(r)) {
          double a = vb::CDbl(l), b = vb::CDbl(r);
          order = a < b ? -1 : a > b ? 1 : 0;
        } else if (!left.empty() && !right.empty() && vb::IsDate(l) && vb::IsDate(r)) {
          double a = vb::CDate(l).serial(), b = vb::CDate(r).serial();
          order = a < b ? -1 : a > b ? 1 : 0;
        } else {
          std::string a = vb::UCase(left), b = vb::UCase(right);
          order = a < b ? -1 : a > b ? 1 : 0;
        }
        const std::string& op = cmp.op;
        // Any operator other than the five listed is treated as ">=".
        ok = op == "=" ? order == 0 : op == "<>" ? order != 0 : op == "<" ? order < 0 : op == ">" ? order > 0
             : op == "<=" ? order <= 0 : order >= 0;
      }
      if (ok) return true;
    }
    return false;
  }

  vb::Variant totalValue(const Total& total) {
    // The whole data set by default, or the current range of the total's group.
    std::size_t first = 0, last = data_.rows.empty() ? kNoRow : data_.rows.size() - 1;
    if (!total.group.empty()) {
      auto range = groupRange_[static_cast<std::size_t>(t_.groupIndex(total.group))];
      first = range.first;
      last = range.second;
    }
    // A running total stops at the current row. For example, with a group spanning rows 4–9, row 6
    // sums 4–6, while row 2 gives no range and the empty result (Count 0, Sum 0, others Null).
    if (total.running) last = (row_ == kNoRow || first == kNoRow || row_ < first) ? kNoRow : std::min(last, row_);
    Accumulator acc(total.function);
    if (first != kNoRow && last != kNoRow) {
      int column = total.field.empty() ? -1 : data_.column(total.field);
      // The same range asked again (every record of a running total, a footer after its
      // header) extends or reuses the last sum instead of adding the records up again.
      auto& cache = totalCache_[&total];
      // The cache is reused only when the range starts at the same row and ends no earlier. For
      // example, a running total at row 5 and then row 6 adds only row 6. A different start or an
      // earlier end recomputes from the start.
      if (cache.first == first && cache.last != kNoRow && cache.last <= last && cache.acc) {
        acc = *cache.acc;
      } else {
        cache.last = kNoRow;
      }
      std::size_t from = cache.last == kNoRow ? first : cache.last + 1;
      try {
        // A column of -1 means the total has no field, so each row is counted as a record.
        for (std::size_t r = from; r <= last; ++r)
          acc.add(column < 0 ? vb::Variant() : data_.rows[r][static_cast<std::size_t>(column)], column < 0);
      } catch (const Error& e) {
        templateFault("el total " + total.name + ": " + e.what());
      }
      // Keyed by the Total's address, so each template total has one cache.
      cache.first = first;
      cache.last = last;
      cache.acc = acc;
    }
    return acc.result();
  }

  // ---- Layout.
  struct Placed {
    Page items;
    double height = 0;
  };

  // Lays a band out at its top. A text that needs more lines than its height holds grows, and
  // everything below it in the band moves down by as much; of texts side by side (the same
  // bottom) the one that grew most counts.
  Placed build(const Band& band) {
    Placed out;
    const double left = t_.page.marginLeft;
    // shiftFor adds the growth of every text whose original bottom is at or above the given top.
    // For example, a text at y=10 with height 5 that needs 12 records a growth of 7 at bottom 15.
    // An object at y=20 then moves down by 7, while one at y=12 does not.
    std::map<double, double> growths;  // original bottom -> growth
    auto shiftFor = [&](double top) {
      double shift = 0;
      for (const auto& [end, extra] : growths)
        if (end <= top + 1e-6) shift += extra;
      return shift;
    };
    std::vector<const TextObject*> texts;
    for (const TextObject& t : band.texts) texts.push_back(&t);
    // Sorted by top so that growth above a text is known before it is placed; texts with the same
    // top keep template order.
    std::stable_sort(texts.begin(), texts.end(), [](const TextObject* a, const TextObject* b) { return a->y < b->y; });
    double bottom = 0;
    for (const TextObject* tp : texts) {
      const TextObject& t = *tp;
      // A hidden text takes no space and causes no growth.
      if (!holds(t.condition)) continue;
      const double top = t.y + shiftFor(t.y);
      std::string s = text(t.content);
      std::vector<std::string> lines;
      if (t.wrap) {
        lines = qt::wrap(s, t.font, t.width);
      } else {
        lines = vb::Split(s, "\n");
        // Guarantees at least one line, so even an empty text keeps its height.
        if (lines.empty()) lines.emplace_back();
      }
      if (lines.size() == 1) {
        // An empty single line emits no run but still reserves its height.
        if (!lines[0].empty()) out.items.texts.push_back({left + t.x, top, t.width, t.height, lines[0], t.font, t.align, t.color});
        bottom = std::max(bottom, top + t.height);
        continue;
      }
      // Each of several lines becomes its own run one line height apart. Empty lines emit nothing
      // but keep their spacing.
      const double lh = qt::lineHeight(t.font);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        out.items.texts.push_back({left + t.x, top + static_cast<double>(i) * lh, t.width, lh, lines[i], t.font, t.align, t.color});
      }
      const double needed = static_cast<double>(lines.size()) * lh;
      // Growth is recorded only when the lines exceed the height; texts sharing a bottom keep the
      // largest growth.
      if (needed > t.height) {
        double& extra = growths[t.y + t.height];
        extra = std::max(extra, needed - t.height);
      }
      bottom = std::max(bottom, top + std::max(needed, t.height));
    }
    // Boxes, images and lines move down with the growth above them but never stretch.
    for (const BoxObject& b : band.boxes) {
      if (!holds(b.condition)) continue;
      out.items.boxes.push_back({left + b.x, b.y + shiftFor(b.y), b.width, b.height, b.lineWidth, b.lineColor, b.fill});
    }
    for (const ImageObject& i : band.images) {
      if (!holds(i.condition)) continue;
      out.items.images.push_back({left + i.x, i.y + shiftFor(i.y), i.width, i.height, imagePath(i.source)});
    }
    for (const LineObject& l : band.lines) {
      if (!holds(l.condition)) continue;
      // A line moves by the growth above its upper end.
      const double shift = shiftFor(std::min(l.y1, l.y2));
      out.items.lines.push_back({left + l.x1, l.y1 + shift, left + l.x2, l.y2 + shift, l.width, l.color});
    }
    // The band grows by the growth recorded at or above its own bottom, or to its lowest text,
    // whichever is larger.
    out.height = std::max(band.height + shiftFor(band.height), bottom);
    return out;
  }

  // Sources are resolved once and cached. Paths are relative to the template's folder, or the
  // current folder when the template has no file. A leading '/' or '\\' uses reportsRoot when one
  // is set. The match ignores case, and the file must be a readable regular image or the run fails
  // with ImageMissing.
  std::string imagePath(const std::string& source) {
    auto cached = images_.find(source);
    if (cached != images_.end()) return cached->second;
    std::filesystem::path base = t_.file.empty() ? os::currentFolder() : t_.file.parent_path();
    std::string_view rel = source;
    if (!rel.empty() && (rel[0] == '\\' || rel[0] == '/')) {
      if (!options_.reportsRoot.empty()) base = options_.reportsRoot;
    }
    auto found = os::resolveNoCase(base, rel);
    std::error_code ec;
    if (!found || !std::filesystem::is_regular_file(*found, ec) || !qt::imageReadable(found->string()))
      throw Error(ErrorKind::ImageMissing, "No se encontró la imagen " + source + " del reporte " + name_);
    images_[source] = found->string();
    return found->string();
  }

  // Copies band items onto the page, moved down by dy.
  static void append(Page& page, const Page& items, double dy) {
    for (BoxItem b : items.boxes) {
      b.y += dy;
      page.boxes.push_back(b);
    }
    for (ImageItem i : items.images) {
      i.y += dy;
      page.images.push_back(i);
    }
    for (LineItem l : items.lines) {
      l.y1 += dy;
      l.y2 += dy;
      page.lines.push_back(l);
    }
    for (TextRun t : items.texts) {
      t.y += dy;
      page.texts.push_back(std::move(t));
    }
  }

  double bodyBottom() const {
    // Space for the page footer is reserved only when that band is present.
    double footer = t_.pageFooter.present ? t_.pageFooter.height : 0;
    return t_.page.height - t_.page.marginBottom - footer;
  }

  // Numbers the page, puts the cursor at the top margin and marks the page as having no body yet.
  void startPage() {
    doc_.pages.emplace_back();
    ++pageNumber_;
    y_ = t_.page.marginTop;
    hasBody_ = false;
  }

  // A page header, or a group header repeated on a new page: placed where the cursor is,
  // without breaking the page.
  void placeFixed(const Band& band) {
    // Unlike place, this never checks the remaining space.
    if (!band.present || !holds(band.condition)) return;
    Placed p = build(band);
    append(doc_.pages.back(), p.items, y_);
    y_ += p.height;
  }

  // The footer is built when the page closes, so it shows this page's number. It sits at a fixed
  // spot above the bottom margin.
  void finishPage() {
    if (t_.pageFooter.present && holds(t_.pageFooter.condition)) {
      Placed p = build(t_.pageFooter);
      append(doc_.pages.back(), p.items, t_.page.height - t_.page.marginBottom - t_.pageFooter.height);
    }
  }

  void newPage() {
    finishPage();
    startPage();
    placeFixed(t_.pageHeader);
    // Repeats the headers of groups still open, outermost first.
    for (std::size_t g = 0; g < t_.groups.size(); ++g)
      if (groupOpen_[g] && t_.groups[g].repeatHeader) placeFixed(t_.groups[g].header);
    breakPending_ = false;
  }

  void place(const Band& band) {
    if (!band.present || !holds(band.condition)) return;
    // A requested break waits until the next band is placed, so a trailing newPageAfter adds no
    // empty page. newPageBefore is ignored on a page with no body.
    if (breakPending_ || (band.newPageBefore && hasBody_)) newPage();
    Placed p = build(band);
    // A band that does not fit moves to a new page only if the current page already has body;
    // otherwise it is placed even if it overflows.
    if (y_ + p.height > bodyBottom() + 1e-9 && hasBody_) {
      newPage();
      p = build(band);  // page numbers and the like on the new page
    }
    append(doc_.pages.back(), p.items, y_);
    y_ += p.height;
    hasBody_ = true;
    if (band.newPageAfter) breakPending_ = true;
  }

  // Compares every level from the outermost down to level, so a change in an outer group also ends
  // the inner ones. Null equals only null.
  bool sameGroup(std::size_t level, std::size_t a, std::size_t b) const {
    for (std::size_t g = 0; g <= level; ++g) {
      const auto& x = data_.rows[a][static_cast<std::size_t>(groupColumns_[g])];
      const auto& y = data_.rows[b][static_cast<std::size_t>(groupColumns_[g])];
      const bool equal = (x.isNull() || y.isNull()) ? (x.isNull() && y.isNull()) : compareValues(x, y) == 0;
      if (!equal) return false;
    }
    return true;
  }

  void layout() {
    doc_.title = t_.title;
    doc_.pageWidth = t_.page.width;
    doc_.pageHeight = t_.page.height;
    startPage();
    place(t_.reportHeader);
    placeFixed(t_.pageHeader);
    // With no main query the loop runs once with no current record, so fields are empty.
    const std::size_t n = t_.mainQuery ? data_.rows.size() : 1;  // without a query the detail prints once
    const std::size_t groups = t_.groups.size();
    for (std::size_t i = 0; i < n; ++i) {
      row_ = t_.mainQuery ? i : kNoRow;
      for (std::size_t g = 0; g < groups; ++g) {
        // A group starts at the first row or where this row differs from the previous one at this
        // level or any outer level.
        if (i > 0 && sameGroup(g, i - 1, i)) continue;
        std::size_t end = i;
        while (end + 1 < n && sameGroup(g, i, end + 1)) ++end;
        groupRange_[g] = {i, end};
        // A group's page break applies only after the first row and when the page already has
        // body.
        if (t_.groups[g].newPage && i > 0 && hasBody_) breakPending_ = true;
        place(t_.groups[g].header);
        groupOpen_[g] = true;
      }
      place(t_.detail);
      // Footers close innermost first, on the last row of their range. Each group is marked closed
      // before its footer, so a page break inside the footer does not repeat that group's header.
      for (std::size_t g = groups; g-- > 0;) {
        if (groupRange_[g].second != i) continue;
        groupOpen_[g] = false;
        place(t_.groups[g].footer);
      }
    }
    // The report footer sees the last record, so its fields and running totals reflect the end of
    // the data.
    row_ = (t_.mainQuery && n > 0) ? n - 1 : kNoRow;
    place(t_.reportFooter);
    finishPage();
    // Every text run gets the final page count in place of the marker.
    const std::string count = std::to_string(doc_.pages.size());
    for (Page& page : doc_.pages)
      for (TextRun& run : page.texts)
        run.text = vb::Replace(run.text, kPagesMark, count);
  }

  const Template& t_;
  const RunInputs& inputs_;
  db::Connection* connection_;
  const RenderOptions& options_;
  std::string name_;
  vb::Date now_;
  // Converted values, parallel to t_.parameters.
  std::vector<vb::Variant> parameters_;
  std::vector<std::string> formulas_;
  Condition selection_;
  std::vector<Dataset> lookups_;
  Dataset data_;
  std::vector<int> groupColumns_;
  // The first and last row of the current group at each level, or kNoRow before the group starts.
  std::vector<std::pair<std::size_t, std::size_t>> groupRange_;
  std::vector<bool> groupOpen_;
  struct CachedTotal {
    std::size_t first = kNoRow, last = kNoRow;
    std::optional<Accumulator> acc;
  };
  // The last range and accumulator for each total, used to extend running totals.
  std::map<const Total*, CachedTotal> totalCache_;
  std::unordered_map<std::string, std::string> images_;
  // The current record, or kNoRow when no record is current.
  std::size_t row_ = kNoRow;
  Document doc_;
  int pageNumber_ = 0;
  // The vertical cursor on the current page, where the next band goes.
  double y_ = 0;
  bool hasBody_ = false;
  // Set by a band's newPageAfter or a group's newPage; the next placed band starts a new page.
  bool breakPending_ = false;
};

}  // namespace

// A vb::Error escaping the run becomes TemplateInvalid; report::Error passes through unchanged.
Document render(const Template& t, const RunInputs& inputs, db::Connection* connection, const RenderOptions& options) {
  try {
    return Renderer(t, inputs, connection, options).run();
  } catch (const vb::Error& e) {
    // A value the template cannot show as it asks: a template fault, reported like the others.
    throw Error(ErrorKind::TemplateInvalid, "El reporte " + (t.reportName.empty() ? t.title : t.reportName) +
                                                " no se pudo preparar: " + e.what());
  }
}

}  // namespace report
