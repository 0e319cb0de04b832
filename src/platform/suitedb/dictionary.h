#pragma once
// The engine's own tables (SUITEDB_…) and the Oracle dictionary objects the suite
// reads unqualified (DUAL, DBA_JOBS, ALL_USERS, DBA_USERS).

#include <sqlite3.h>

#include <optional>
#include <string>

namespace suitedb::detail {

void createDictionary(sqlite3* db);
bool hasDictionary(sqlite3* db);

std::optional<std::string> readSetting(sqlite3* db, const std::string& name);
void writeSetting(sqlite3* db, const std::string& name, const std::string& value);

}  // namespace suitedb::detail
