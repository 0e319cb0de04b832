#include "platform/suitedb/server/server_session.h"

#include "platform/suitedb/server/server_database.h"
#include "platform/suitedb/server/server_statement.h"
#include "platform/suitedb/sql/translate_context.h"

namespace suitedb::server {

ServerSession::ServerSession(std::shared_ptr<ServerDatabase> db, ConnectionPtr conn, std::string user,
                             bool admin)
    : db_(std::move(db)),
      conn_(std::move(conn)),
      catalog_(conn_.get()),
      user_(std::move(user)),
      admin_(admin),
      roleEnabled_(admin) {}

ServerSession::~ServerSession() {
  *alive_ = false;
  // Work not committed when the session closes is undone (closing the connection does it too).
  if (inTransaction_) PQclear(PQexec(conn_.get(), "ROLLBACK"));
}

Database& ServerSession::database() {
  return *db_;
}

std::unique_ptr<Statement> ServerSession::prepare(std::string_view sql) {
  try {
    return std::make_unique<ServerStatement>(*this, sql::translate(sql, catalog_, sql::Dialect::PostgreSQL));
  } catch (const std::bad_alloc&) {
    throw outOfMemory();
  }
}

void ServerSession::startTransaction() {
  if (inTransaction_) throw Error(0, "a transaction is already open");
  run(conn_.get(), "BEGIN");
  inTransaction_ = true;
}

void ServerSession::commit() {
  if (!inTransaction_) return;
  // A foreign key still waiting names a table that was never created: the schema is not whole.
  if (!waitingKeys_.empty())
    throw Error(942,
                "table or view does not exist (" + waitingKeys_.front().first + ", named by a foreign key)");
  inTransaction_ = false;
  run(conn_.get(), "COMMIT");
}

void ServerSession::rollback() {
  if (!inTransaction_) return;
  inTransaction_ = false;
  run(conn_.get(), "ROLLBACK");
}

void ServerSession::enableRole(const std::string& role, const std::string& password) {
  db_->verifyRolePassword(conn_.get(), role, password);
  asOneStatement([&] { run(conn_.get(), "SET ROLE " + sql::quoteIdent(role)); });
  roleEnabled_ = true;
}

void ServerSession::addForeignKeys(const std::string& table, const std::vector<sql::ForeignKey>& keys) {
  for (const sql::ForeignKey& key : keys) {
    const std::string alter = "ALTER TABLE " + sql::quoteIdent(table) + " ADD " + key.clause;
    if (key.table == table || catalog_.tableColumns(key.table))
      run(conn_.get(), alter);
    else
      waitingKeys_.emplace_back(key.table, alter);
  }
  for (auto it = waitingKeys_.begin(); it != waitingKeys_.end();) {
    if (it->first != table) {
      ++it;
      continue;
    }
    run(conn_.get(), it->second);
    it = waitingKeys_.erase(it);
  }
}

void ServerSession::asOneStatement(const std::function<void()>& work) {
  if (!inTransaction_) return work();
  run(conn_.get(), "SAVEPOINT suitedb_statement");
  try {
    work();
  } catch (...) {
    PQclear(PQexec(conn_.get(), "ROLLBACK TO SAVEPOINT suitedb_statement"));
    throw;
  }
  run(conn_.get(), "RELEASE SAVEPOINT suitedb_statement");
}

}  // namespace suitedb::server
