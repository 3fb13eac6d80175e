// Looking columns up by name or position, with an error that names the column missing; the
// check of an ordering a caller asks for.
#include "platform/db/columns.h"

#include "platform/db/error.h"
#include "platform/vb/strings.h"

namespace db {

int requireColumn(const Resultset& rs, std::string_view name) {
  int i = rs.columnIndex(name);
  if (i < 0) throw Error(ErrorKind::Usage, "No existe la columna '" + std::string(name) + "'");
  return i;
}

int requireColumn(const Resultset& rs, int position) {
  if (position < 0 || position >= rs.columnCount())
    throw Error(ErrorKind::Usage, "No existe la columna número " + std::to_string(position));
  return position;
}

namespace {

// The column among `names` that `name` names (any case), in lower case; empty when none.
std::string listed(std::string_view name, std::span<const std::string_view> names) {
  std::string wanted = vb::LCase(name);
  if (wanted.empty()) return {};
  for (std::string_view n : names)
    if (vb::LCase(n) == wanted) return wanted;
  return {};
}

// The ORDER BY text, or nothing with `refused` set to the part refused.
std::optional<std::string> ordering(std::string_view asked, OrderForm form, std::span<const std::string_view> names,
                                    std::string& refused) {
  if (form == OrderForm::Column || form == OrderForm::TrimmedColumn) {
    std::string column = listed(form == OrderForm::Column ? std::string(asked) : vb::Trim(asked), names);
    if (column.empty()) {
      refused = asked;
      return std::nullopt;
    }
    return column;
  }
  std::string text;
  for (std::string_view rest = asked;;) {
    const std::size_t comma = rest.find(',');
    const std::string item = vb::Trim(rest.substr(0, comma));
    std::string name = item, direction;
    if (const std::size_t blank = item.find(' ');
        form == OrderForm::ColumnsWithDirection && blank != std::string::npos) {
      name = item.substr(0, blank);
      direction = vb::UCase(vb::Trim(std::string_view(item).substr(blank)));
    }
    const std::string column = listed(name, names);
    if (column.empty() || !(direction.empty() || direction == "ASC" || direction == "DESC")) {
      refused = vb::LCase(item);
      return std::nullopt;
    }
    text += (text.empty() ? "" : ", ") + column + (direction.empty() ? "" : " " + direction);
    if (comma == std::string_view::npos) return text;
    rest = rest.substr(comma + 1);
  }
}

}  // namespace

std::optional<std::string> orderBy(std::string_view asked, OrderForm form, std::span<const std::string_view> names) {
  std::string refused;
  return ordering(asked, form, names, refused);
}

std::string requireOrderBy(std::string_view asked, OrderForm form, std::span<const std::string_view> names,
                           std::string_view table) {
  std::string refused;
  std::optional<std::string> text = ordering(asked, form, names, refused);
  if (!text)
    throw Error(ErrorKind::Usage, "La tabla " + std::string(table) + " no tiene la columna '" + refused + "'");
  return *std::move(text);
}

}  // namespace db
