#pragma once
// Result column types as the original database names them, read from a declared type text.

#include <string>

#include "platform/suitedb/database.h"

namespace suitedb::detail {

// How a column's values are read back from the storage engine.
enum class ColumnKind { Date, Number, Text, Other };

struct TypeInfo {
  ColumnMeta meta;
  ColumnKind kind;
};

// "NUMBER(15,2)" gives NUMBER, 15, 2; the storage engines' own type names map to the original's.
TypeInfo parseType(const std::string& declared);

}  // namespace suitedb::detail
