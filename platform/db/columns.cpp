// Looking columns up by name or position, with an error that names the column missing.
#include "platform/db/columns.h"

#include "platform/db/error.h"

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

}  // namespace db
