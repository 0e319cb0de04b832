#pragma once
// The statements that open and close a session's transactions, prepared once per
// connection: an autocommitted write then costs its own statement and two steps.

#include <array>

#include "platform/suitedb/sqlite_util.h"

namespace suitedb::detail {

class TransactionStatements {
 public:
  enum Kind { Begin, BeginImmediate, Savepoint, Commit, Rollback, RollbackToSavepoint, kKinds };

  explicit TransactionStatements(sqlite3* db) : db_(db) {}
  void run(Kind kind);

 private:
  sqlite3* db_;
  std::array<StmtPtr, kKinds> statements_;
};

}  // namespace suitedb::detail
