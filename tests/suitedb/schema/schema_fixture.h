#pragma once
// Databases holding the suite's schema (and the demo) in a temporary folder, and small
// helpers to run statements on them.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/temp_folder.h"
#include "platform/suitedb/database.h"

namespace suitedb::schema::test {

// Credentials of the throwaway test databases only.
inline constexpr const char* kTestUsersPassword = "teste-demo-123";
inline constexpr const char* kTestRolePassword = "TESTROLE0123456789ABCDEFGHIJK";

using TempDir = ::zavro::test_support::TempFolder;

// A new database file with the schema, and with the demo when asked; cheap password hashes.
std::shared_ptr<Database> createDatabase(const std::string& path, bool demo);

// A session of a demo user with the role enabled, as the plug-in's session is.
std::unique_ptr<Session> connectWithRole(Database& db, const std::string& user);

using Binds = std::vector<std::pair<std::string, Value>>;
using Row = std::vector<Value>;

// Every row of a query.
std::vector<Row> rows(Session& session, const std::string& sql, const Binds& binds = {});
// The values of the first column of a query, as text.
std::vector<std::string> column(Session& session, const std::string& sql, const Binds& binds = {});
// Runs a statement without rows.
void execute(Session& session, const std::string& sql, const Binds& binds = {});

}  // namespace suitedb::schema::test
