#include "platform/suitedb/access_policy.h"

#include <strings.h>

#include "platform/suitedb/error.h"

namespace suitedb::detail {
namespace {

constexpr int kNoSuchTable = 942;
constexpr int kInsufficientPrivileges = 1031;

bool startsWithNoCase(const char* name, std::string_view prefix) {
  return name && strncasecmp(name, prefix.data(), prefix.size()) == 0;
}

bool sameNoCase(const char* name, const char* other) {
  return name && strcasecmp(name, other) == 0;
}

// Tables only the engine itself reads and writes.
bool isEngineTable(const char* name) {
  return startsWithNoCase(name, "SUITEDB_") || startsWithNoCase(name, "sqlite_");
}

// Dictionary tables users read but change only through the engine's routines.
bool isReadOnlyDictionary(const char* name) {
  return sameNoCase(name, "DBA_JOBS") || sameNoCase(name, "DUAL");
}

[[noreturn]] void refuse(int code) {
  if (code == kNoSuchTable) throw Error(kNoSuchTable, "table or view does not exist");
  throw Error(kInsufficientPrivileges, "insufficient privileges");
}

}  // namespace

void refuseDdl(sql::StatementKind kind) {
  using K = sql::StatementKind;
  switch (kind) {
    case K::CreateTable:
    case K::CreateView:
    case K::CreateIndex:
    case K::CreateSequence:
    case K::DropTable:
    case K::DropView:
    case K::DropIndex:
    case K::DropSequence:
      refuse(kInsufficientPrivileges);
    default:
      return;
  }
}

UserStatementAuthorizer::UserStatementAuthorizer(sqlite3* db) : db_(db) {
  sqlite3_set_authorizer(db_, &UserStatementAuthorizer::authorize, this);
}

UserStatementAuthorizer::~UserStatementAuthorizer() {
  sqlite3_set_authorizer(db_, nullptr, nullptr);
}

StmtPtr UserStatementAuthorizer::prepare(std::string_view sql) {
  checking_ = true;
  refusal_ = 0;
  struct Stop {
    bool& checking;
    ~Stop() { checking = false; }
  } stop{checking_};
  try {
    return prepareRaw(db_, sql, true);
  } catch (const Error&) {
    if (refusal_) refuse(refusal_);
    throw;
  }
}

int UserStatementAuthorizer::authorize(void* self, int action, const char* a, const char* b,
                                       const char* database, const char* view) {
  // A read of no column (COUNT(*) through a view of the dictionary) reveals no value,
  // and SQLite reports it without the view it comes from.
  if (action == SQLITE_READ && b && !*b) return SQLITE_OK;
  return static_cast<UserStatementAuthorizer*>(self)->decide(action, a, database, view);
}

int UserStatementAuthorizer::decide(int action, const char* a, const char* database, const char* view) {
  if (!checking_) return SQLITE_OK;
  // The temporary tables are the engine's own per connection (table functions' rows);
  // users cannot make any.
  if (sameNoCase(database, "temp") && (action == SQLITE_READ || action == SQLITE_DELETE)) return SQLITE_OK;
  int code = 0;
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
      return SQLITE_OK;
    case SQLITE_READ:
      // Through a view of the dictionary, the view decides what is shown.
      if (isEngineTable(a) && !view) code = kNoSuchTable;
      break;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
      if (isEngineTable(a))
        code = kNoSuchTable;
      else if (isReadOnlyDictionary(a))
        code = kInsufficientPrivileges;
      break;
    default:
      // DDL, ATTACH/DETACH, PRAGMA, transactions and savepoints.
      code = kInsufficientPrivileges;
      break;
  }
  if (!code) return SQLITE_OK;
  if (!refusal_) refusal_ = code;
  return SQLITE_DENY;
}

}  // namespace suitedb::detail
