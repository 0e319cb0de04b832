#include "platform/suitedb/builtin_routines.h"

#include <cmath>

#include "platform/suitedb/routines/routine_support.h"
#include "platform/suitedb/sql/translator.h"

namespace suitedb::detail {

void registerBuiltinRoutines(RoutineRegistry& registry) {
  registerSessionRoutines(registry);
  registerFormatRoutines(registry);
  registerJobRoutines(registry);
  registerStandInRoutines(registry);
  registerTableFunctions(registry);
}

void requireArguments(const RoutineCall& call, size_t count, const std::string& routine) {
  if (call.args.size() != count)
    throw Error(6550, "line 1, column 7:\nPLS-00306: wrong number or types of arguments in call to '" +
                          routine + "'");
}

std::string suiteTable(const std::string& qualifiedName) {
  return sql::sqliteTableName(qualifiedName);
}

Value normalisedNumber(const Value& v) {
  if (v.type() == ValueType::Float && v.asFloat() == std::trunc(v.asFloat()) &&
      std::fabs(v.asFloat()) < 9.2e18)
    return Value(static_cast<int64_t>(v.asFloat()));
  if (v.type() == ValueType::Text) {
    const std::string t = v.asText();
    if (t.empty()) return Value();
    return normalisedNumber(Value(Value(t).asFloat()));
  }
  return v;
}

}  // namespace suitedb::detail
