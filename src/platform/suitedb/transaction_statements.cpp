#include "platform/suitedb/transaction_statements.h"

namespace suitedb::detail {
namespace {

constexpr std::array<const char*, TransactionStatements::kKinds> kTexts = {
    "BEGIN", "BEGIN IMMEDIATE", "SAVEPOINT suitedb_tx", "COMMIT", "ROLLBACK", "ROLLBACK TO suitedb_tx",
};

}  // namespace

void TransactionStatements::run(Kind kind) {
  StmtPtr& st = statements_[kind];
  if (!st) st = prepareRaw(db_, kTexts[kind], true);
  const int rc = sqlite3_step(st.get());
  if (rc == SQLITE_DONE) {
    sqlite3_reset(st.get());
    return;
  }
  // Read the message before reset clears it.
  try {
    throwSqliteError(db_, rc);
  } catch (...) {
    sqlite3_reset(st.get());
    throw;
  }
}

}  // namespace suitedb::detail
