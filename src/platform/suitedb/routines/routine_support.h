#pragma once
// Helpers shared by the native routines.

#include <string>

#include "platform/suitedb/session_impl.h"

namespace suitedb::detail {

inline SessionImpl& sessionOf(RoutineCall& call) {
  return static_cast<SessionImpl&>(call.session);
}

// PLS-00306 when the call does not pass `count` arguments.
void requireArguments(const RoutineCall& call, size_t count, const std::string& routine);

// The SQLite name of a suite table, for the routines' own (definer's rights) queries.
std::string suiteTable(const std::string& qualifiedName);

// Integral numbers as integers; other values unchanged.
Value normalisedNumber(const Value& v);

}  // namespace suitedb::detail
