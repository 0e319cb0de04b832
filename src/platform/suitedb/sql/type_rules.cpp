#include "platform/suitedb/sql/type_rules.h"

#include "platform/suitedb/error.h"
#include "platform/suitedb/sql/lexer.h"

namespace suitedb::sql {

bool isDateType(std::string_view declaredType) {
  const std::string t = upperAscii(declaredType);
  return t.rfind("DATE", 0) == 0 || t.rfind("TIMESTAMP", 0) == 0;
}

bool isNumberType(std::string_view declaredType) {
  const std::string t = upperAscii(declaredType);
  return t.rfind("NUMBER", 0) == 0 || t.rfind("INTEGER", 0) == 0 || t.rfind("FLOAT", 0) == 0;
}

std::string additiveType(const std::string& left, bool plus, const std::string& right) {
  const bool leftDate = isDateType(left);
  const bool rightDate = isDateType(right);
  if (leftDate && rightDate) {
    if (plus) throw Error(975, "date + date not allowed");
    return "NUMBER";
  }
  if (leftDate) return "DATE";
  if (rightDate) {
    if (plus) return "DATE";
    if (!left.empty()) throw Error(932, "inconsistent datatypes: expected NUMBER got DATE");
    return "NUMBER";
  }
  return "NUMBER";
}

}  // namespace suitedb::sql
