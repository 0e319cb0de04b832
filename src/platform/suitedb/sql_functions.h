#pragma once
// The session-dependent SQL functions that translated statements call:
// suitedb_user(), suitedb_sysdate(), suitedb_call(name, …), suitedb_nextval(name),
// suitedb_currval(name).

#include <sqlite3.h>

#include "platform/suitedb/value.h"

namespace suitedb::detail {

class SessionImpl;

void registerSessionFunctions(sqlite3* db, SessionImpl& session);

Value fromSqliteValue(sqlite3_value* v);
void setResult(sqlite3_context* ctx, const Value& v);

}  // namespace suitedb::detail
