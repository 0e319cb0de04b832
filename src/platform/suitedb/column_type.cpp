#include "platform/suitedb/column_type.h"

#include <cstdlib>
#include <map>

#include "platform/suitedb/routine_registry.h"

namespace suitedb::detail {

TypeInfo parseType(const std::string& declared) {
  TypeInfo info{{}, ColumnKind::Other};
  if (declared.empty()) return info;
  const std::string up = upperName(declared);
  const size_t paren = up.find('(');
  std::string base = up.substr(0, paren);
  while (!base.empty() && base.back() == ' ') base.pop_back();
  if (paren != std::string::npos) {
    const size_t comma = up.find(',', paren);
    info.meta.precision = std::atoi(up.c_str() + paren + 1);
    if (comma != std::string::npos) info.meta.scale = std::atoi(up.c_str() + comma + 1);
    info.meta.hasPrecision = true;
  }
  static const std::map<std::string, std::pair<std::string, ColumnKind>> kTypes = {
      {"NUMBER", {"NUMBER", ColumnKind::Number}},  {"NUMERIC", {"NUMBER", ColumnKind::Number}},
      {"DECIMAL", {"NUMBER", ColumnKind::Number}}, {"INTEGER", {"NUMBER", ColumnKind::Number}},
      {"INT", {"NUMBER", ColumnKind::Number}},     {"SMALLINT", {"NUMBER", ColumnKind::Number}},
      {"FLOAT", {"FLOAT", ColumnKind::Number}},    {"REAL", {"FLOAT", ColumnKind::Number}},
      {"DOUBLE", {"FLOAT", ColumnKind::Number}},   {"VARCHAR2", {"VARCHAR2", ColumnKind::Text}},
      {"VARCHAR", {"VARCHAR2", ColumnKind::Text}}, {"NVARCHAR2", {"VARCHAR2", ColumnKind::Text}},
      {"TEXT", {"VARCHAR2", ColumnKind::Text}},    {"CHAR", {"CHAR", ColumnKind::Text}},
      {"NCHAR", {"CHAR", ColumnKind::Text}},       {"CLOB", {"CLOB", ColumnKind::Text}},
      {"NCLOB", {"CLOB", ColumnKind::Text}},       {"LONG", {"CLOB", ColumnKind::Text}},
      {"DATE", {"DATE", ColumnKind::Date}},        {"TIMESTAMP", {"DATE", ColumnKind::Date}},
      {"DATETIME", {"DATE", ColumnKind::Date}},    {"BLOB", {"BLOB", ColumnKind::Other}},
  };
  auto it = kTypes.find(base);
  if (it == kTypes.end()) {
    info.meta.typeName = base;
    return info;
  }
  info.meta.typeName = it->second.first;
  info.kind = it->second.second;
  return info;
}

}  // namespace suitedb::detail
