#pragma once
// A row just written to a table, as the connection tells whoever listens
// (Connection::onRowWritten): the table, what was done and the columns with their
// values before and after. Queries announce the rows they apply from their cached
// changes; code that writes a row by a statement of its own may announce it too.

#include <string>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/db/variant.h"

namespace zavro::db {

struct WrittenColumn {
  std::string name;
  Variant before;    // Null for an inserted row
  Variant after;     // Null for a deleted row
  bool key = false;  // one of the columns locating the row
};

struct RowWritten {
  std::string table;
  RowStatus status;  // Inserted, Modified or Deleted
  // The key columns, then: every written column of an inserted or deleted row, the
  // columns whose value changed of an updated one.
  std::vector<WrittenColumn> columns;
};

// What a cached change of `dataset` writes to `table`, by the fields' provider flags.
RowWritten describeChange(const Dataset& dataset, const std::string& table, const RowChange& change);

}  // namespace zavro::db
