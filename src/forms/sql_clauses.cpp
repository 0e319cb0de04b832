/*
 * Builds the quoted identifiers and the ORDER BY lines that follow the marker lines of list
 * queries.
 */
#include "forms/sql_clauses.h"

namespace zavro::forms {

std::string quotedColumn(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) {
    quoted += c;
    // Each quote is doubled: a"b becomes "a""b".
    if (c == '"') quoted += '"';
  }
  quoted += '"';
  return quoted;
}

void replaceOrderBy(db::SqlLines& sql, const std::string& column, bool whereWhenMissing) {
  const int marker = sql.lastIndexContaining(kOrderByMarker);
  if (marker < 0) {
    if (whereWhenMissing) sql.add(kWhereMarker);
  } else if (marker > 0 || !whereWhenMissing) {
    sql.removeRange(marker, sql.count());
  }
  sql.add(kOrderByMarker);
  sql.add("ORDER BY " + quotedColumn(column));
}

}  // namespace zavro::forms
