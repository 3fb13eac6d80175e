/*
 * Builds a page's reading-order text from its runs: they are sorted by top, grouped into rows and
 * joined left to right.
 */
#include "platform/report/document.h"

#include <algorithm>

namespace report {

std::vector<std::string> Page::textLines() const {
  std::vector<const TextRun*> runs;
  for (const TextRun& t : texts) runs.push_back(&t);
  // A stable sort keeps runs with equal tops in their drawing order.
  std::stable_sort(runs.begin(), runs.end(), [](const TextRun* a, const TextRun* b) { return a->y < b->y; });
  std::vector<std::vector<const TextRun*>> rows;
  for (const TextRun* r : runs) {
    // A row is measured from its first run's top, not from the run before it: tops 10.0, 10.8 and
    // 11.5 give the rows {10.0, 10.8} and {11.5}.
    if (rows.empty() || r->y - rows.back().front()->y > 1.0) rows.emplace_back();
    rows.back().push_back(r);
  }
  std::vector<std::string> result;
  for (auto& row : rows) {
    std::stable_sort(row.begin(), row.end(), [](const TextRun* a, const TextRun* b) { return a->x < b->x; });
    std::string line;
    for (const TextRun* r : row) {
      if (!line.empty()) line += ' ';
      line += r->text;
    }
    result.push_back(std::move(line));
  }
  return result;
}

std::string Page::text() const {
  std::string out;
  for (const std::string& line : textLines()) {
    if (!out.empty()) out += '\n';
    out += line;
  }
  return out;
}

bool Page::hasRun(std::string_view s) const {
  return std::any_of(texts.begin(), texts.end(), [&](const TextRun& t) { return t.text == s; });
}

}  // namespace report
