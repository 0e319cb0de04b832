#pragma once
// The SQL of the list form's MainTable: one line per selected column, built from
// the column dictionary, over the parameters rows of the companies the session
// user may see, ordered by company.

#include <string>
#include <vector>

namespace zavro::parametros {

std::vector<std::string> mainTableSqlLines();

// The names of the joined and derived columns (never written, never a key).
std::vector<std::string> nonBaseColumnNames();

}  // namespace zavro::parametros
