/*
 * Holds the case folding, trimming and placeholder rewriting used by the engine's sources. bindSql
 * walks the query once and copies its text unchanged. It steps over a quoted text, a comment or a
 * dollar-quoted body whole, so that a ${ inside one of them is never taken. Each ${name} outside
 * becomes $n, where n is the position of that name's first appearance.
 */
#include "platform/report/detail.h"

#include <cctype>

namespace report::detail {

namespace {
// Only ASCII A-Z is folded; every other byte, including UTF-8 sequences, must match exactly.
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
}  // namespace

bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

std::string trim(std::string_view s) {
  const char* blanks = " \t\r\n";
  auto first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  auto last = s.find_last_not_of(blanks);
  return std::string(s.substr(first, last - first + 1));
}

BoundSql bindSql(std::string_view sql, const std::function<void(const std::string&)>& fail) {
  BoundSql out;
  std::size_t i = 0;
  const std::size_t n = sql.size();
  auto copyUntil = [&](std::size_t end) {
    out.sql.append(sql.substr(i, end - i));
    i = end;
  };
  // Each branch moves i past what it handled; copyUntil appends sql from i up to end and sets i to
  // end.
  while (i < n) {
    char c = sql[i];
    if (c == '\'' || c == '"') {
      // A literal or a quoted name; a doubled quote stays inside.
      std::size_t j = i + 1;
      while (j < n) {
        if (sql[j] == c) {
          // A doubled quote stays inside: in 'it''s' the scan goes on past the pair.
          if (j + 1 < n && sql[j + 1] == c) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      // j is the closing quote when one was found, and it is copied too; an unclosed quote copies
      // to the end.
      copyUntil(j < n ? j + 1 : n);
    } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      std::size_t j = sql.find('\n', i);
      // The copy stops before the newline, which the last branch then copies.
      copyUntil(j == std::string_view::npos ? n : j);
    } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
      std::size_t j = sql.find("*/", i + 2);
      copyUntil(j == std::string_view::npos ? n : j + 2);
    } else if (c == '$' && i + 1 < n && sql[i + 1] == '{') {
      std::size_t close = sql.find('}', i + 2);
      // fail must throw, otherwise the missing close position would be used below.
      if (close == std::string_view::npos) fail("un ${ sin } de cierre en la consulta");
      std::string name = trim(sql.substr(i + 2, close - i - 2));
      if (name.empty()) fail("un ${} sin nombre de parámetro en la consulta");
      std::size_t number = 0;
      // The lookup ignores case: "SELECT ${Id}, ${id}, ${fecha}" gives "SELECT $1, $1, $2" with
      // names Id and fecha, keeping the first spelling.
      for (std::size_t k = 0; k < out.names.size(); ++k)
        if (equalNoCase(out.names[k], name)) number = k + 1;
      if (number == 0) {
        out.names.push_back(name);
        number = out.names.size();
      }
      out.sql += "$" + std::to_string(number);
      i = close + 1;
    } else if (c == '$' && (i == 0 || !isIdentChar(sql[i - 1]))) {
      // A dollar-quoted body: $$...$$ or $tag$...$tag$.
      std::size_t j = i + 1;
      while (j < n && isIdentChar(sql[j]) && !std::isdigit(static_cast<unsigned char>(sql[i + 1]))) ++j;
      // A $ followed by a digit, as in $1, does not move j, so only the $ is copied. Otherwise the
      // tag includes both dollars, and the body runs to the next copy of it, or to the end if
      // there is none.
      if (j < n && sql[j] == '$') {
        std::string tag(sql.substr(i, j - i + 1));
        std::size_t end = sql.find(tag, j + 1);
        copyUntil(end == std::string_view::npos ? n : end + tag.size());
      } else {
        copyUntil(i + 1);
      }
    } else {
      copyUntil(i + 1);
    }
  }
  return out;
}

}  // namespace report::detail
