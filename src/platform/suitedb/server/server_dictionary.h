#pragma once
// The engine's own objects in a server database: the types that keep the original's type
// names, DUAL, the settings and role-password tables, the role users take on with the role
// password, and the SQL functions with the original's semantics the translator writes.

#include <string>

#include "platform/suitedb/server/pg_connection.h"

namespace suitedb::server {

// The role every suite object is granted to; users hold it only after SET ROLE … IDENTIFIED BY.
inline constexpr const char* kSuiteRole = "ZAVRO_USER";

void createDictionary(PGconn* conn);
bool hasDictionary(PGconn* conn);

}  // namespace suitedb::server
