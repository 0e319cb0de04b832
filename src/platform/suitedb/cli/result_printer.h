#pragma once
// Prints the rows of a statement: a header line of column names, then one line per row,
// values separated by tabs, NULL as an empty field. Tabs and line breaks inside a value are
// written as \t, \r and \n so that every row stays on one line.

#include <iosfwd>

#include "platform/suitedb/database.h"

namespace suitedb::cli {

// Runs the statement. When it returns rows, prints them and returns their count;
// otherwise returns the rows it wrote.
int64_t runAndPrint(Statement& statement, std::ostream& out);

}  // namespace suitedb::cli
