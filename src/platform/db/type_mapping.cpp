/*
 * Maps a column's reported type to a field type by trying a rule list in order and falling back to
 * a fixed table of type names.
 */
#include "platform/db/type_mapping.h"

#include <algorithm>

namespace zavro::db {

const std::vector<TypeMappingRule>& suiteMappingRules() {
  // Order matters: the Float rule takes any NUMBER with scale 1 to 38, so NUMBER(10,2) becomes
  // Float; scale 0 reaches the integer rules, NUMBER(5,0) giving Int32, while NUMBER(12,0) matches
  // none and falls back to Number.
  static const std::vector<TypeMappingRule> rules = {
      {"NUMBER", 0, 38, 1, 38, FieldType::Float},
      {"NUMBER", 0, 2, 0, 0, FieldType::Int8},
      {"NUMBER", 3, 4, 0, 0, FieldType::Int16},
      {"NUMBER", 5, 8, 0, 0, FieldType::Int32},
      {"DATE", 0, 1 << 30, 0, 1 << 30, FieldType::DateTime},
  };
  return rules;
}

FieldType defaultFieldType(const ColumnInfo& c) {
  const std::string& t = c.typeName;
  if (t == "NUMBER") return FieldType::Number;
  if (t == "FLOAT" || t == "BINARY_DOUBLE" || t == "BINARY_FLOAT") return FieldType::Float;
  if (t == "DATE" || t == "TIMESTAMP") return FieldType::DateTime;
  if (t == "CLOB" || t == "LONG" || t == "NCLOB") return FieldType::Memo;
  if (t == "BLOB" || t == "RAW" || t == "LONG RAW") return FieldType::Blob;
  // Every type name not listed above maps to Text.
  return FieldType::Text;
}

FieldType mapFieldType(const ColumnInfo& c, const std::vector<TypeMappingRule>& rules) {
  // A NUMBER without a declared precision (an expression, COUNT(*)) is not a packed
  // decimal of known size: no rule about integers applies to it.
  auto matches = [&](const TypeMappingRule& r) {
    if (r.sourceType != c.typeName) return false;
    if (c.typeName == "NUMBER" && !c.hasPrecision) return false;
    return c.precision >= r.minPrecision && c.precision <= r.maxPrecision && c.scale >= r.minScale &&
           c.scale <= r.maxScale;
  };
  auto it = std::find_if(rules.begin(), rules.end(), matches);
  return it != rules.end() ? it->target : defaultFieldType(c);
}

}  // namespace zavro::db
