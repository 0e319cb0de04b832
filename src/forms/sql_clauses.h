#pragma once
// The marker lines with which list queries let the program replace their condition
// and their order, and the quoting of column names put into such statements.

#include <string>

#include "platform/db/sql_lines.h"

namespace zavro::forms {

inline constexpr const char* kWhereMarker = "/* Clausula WHERE */";
inline constexpr const char* kOrderByMarker = "/* Clausula ORDER BY */";

// A column name as a quoted identifier: between double quotes, inner double quotes doubled.
std::string quotedColumn(const std::string& name);

// "ORDER BY" + the quoted column, replacing the order the statement had: the last
// ORDER BY marker and everything after it go, then the marker and the new clause are
// appended. With `whereWhenMissing`, a statement without the marker (or with it on its
// first line, which is kept) first gets a WHERE marker line.
void replaceOrderBy(db::SqlLines& sql, const std::string& column, bool whereWhenMissing);

}  // namespace zavro::forms
