#pragma once
// The statements that write one cached change: INSERT of the fields in update,
// UPDATE of the changed fields in update located by the fields in where, DELETE
// located by the fields in where. Values are bound parameters (:N1.. new, :O1.. old).

#include <string>
#include <vector>

#include "platform/db/dataset.h"

namespace zavro::db {

struct GeneratedStatement {
  std::string sql;  // empty when there is nothing to write (an UPDATE with no change)
  std::vector<std::pair<std::string, Variant>> binds;
};

GeneratedStatement generateStatement(const Dataset& dataset, const std::string& table,
                                     const RowChange& change);

// A field name as it appears in a statement: bare when it is a plain upper-case
// identifier, else double-quoted with inner quotes doubled.
std::string sqlIdentifier(const std::string& name);

}  // namespace zavro::db
