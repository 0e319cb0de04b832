#pragma once
// What an ordinary user's statements may touch, enforced where SQLite resolves the
// names (an authorizer), so no spelling of a name gets around it:
//   - the engine's own tables (users, roles, hashes, settings, sequences, the
//     routine log, SQLite's schema) are neither read nor written: ORA-00942;
//   - the dictionary (DBA_JOBS, DUAL) is read-only: jobs change only through the
//     job routines: ORA-01031;
//   - no DDL, attached files, pragmas or transaction statements: ORA-01031.
// Views of the dictionary (ALL_USERS, DBA_USERS) read the engine's tables for the
// user; a read of no column (a row count) is let through, as it shows no value.
// The engine's own statements on the same connection are not checked.

#include <string>
#include <string_view>

#include "platform/suitedb/sql/translator.h"
#include "platform/suitedb/sqlite_util.h"

namespace suitedb::detail {

// CREATE/DROP of tables, views, indexes and sequences: ORA-01031 for an ordinary user.
void refuseDdl(sql::StatementKind kind);

class UserStatementAuthorizer {
 public:
  // Installs itself on the connection, which must outlive it.
  explicit UserStatementAuthorizer(sqlite3* db);
  ~UserStatementAuthorizer();
  UserStatementAuthorizer(const UserStatementAuthorizer&) = delete;
  UserStatementAuthorizer& operator=(const UserStatementAuthorizer&) = delete;

  // Prepares a statement the user sent under the checks.
  StmtPtr prepare(std::string_view sql);

 private:
  static int authorize(void* self, int action, const char* a, const char* b, const char* database,
                       const char* view);
  int decide(int action, const char* a, const char* database, const char* view);

  sqlite3* db_;
  bool checking_ = false;
  int refusal_ = 0;  // the ORA code of the first refusal while preparing
};

}  // namespace suitedb::detail
