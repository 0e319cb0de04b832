#pragma once
// Data-type mapping rules of a connection: a rule matches when the column's source
// type is the one named and its precision and scale lie within the bounds; the
// first matching rule gives the field type, other columns keep the default mapping.

#include <string>
#include <vector>

#include "platform/db/driver.h"
#include "platform/db/field_type.h"

namespace zavro::db {

struct TypeMappingRule {
  std::string sourceType;  // "NUMBER", "DATE", ...
  int minPrecision, maxPrecision;
  int minScale, maxScale;
  FieldType target;
};

// The rules every connection of the suite uses: NUMBER with decimals to double,
// NUMBER(0-2)/(3-4)/(5-8) to 8/16/32-bit integers, DATE to a date-time stamp.
const std::vector<TypeMappingRule>& suiteMappingRules();

// The client's own mapping when no rule matches.
FieldType defaultFieldType(const ColumnInfo& column);

FieldType mapFieldType(const ColumnInfo& column, const std::vector<TypeMappingRule>& rules);

}  // namespace zavro::db
