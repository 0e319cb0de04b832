#pragma once
// One user's connection to the server database: statements, transactions and the
// session state the suite's routines keep (role, NLS, company).

#include <functional>
#include <memory>

#include "platform/suitedb/database.h"
#include "platform/suitedb/server/pg_connection.h"
#include "platform/suitedb/server/server_catalog.h"

namespace suitedb::server {

class ServerDatabase;

class ServerSession : public Session {
 public:
  ServerSession(std::shared_ptr<ServerDatabase> db, ConnectionPtr conn, std::string user, bool admin);
  ~ServerSession() override;

  std::unique_ptr<Statement> prepare(std::string_view sql) override;
  void startTransaction() override;
  void commit() override;
  void rollback() override;
  bool inTransaction() const override { return inTransaction_; }
  const std::string& user() const override { return user_; }
  Database& database() override;

  bool roleEnabled() const override { return roleEnabled_; }
  bool nlsApplied() const override { return nlsApplied_; }
  Value currentCompany() const override { return company_; }
  void setCurrentCompany(const Value& company) override { company_ = company; }
  void markNlsApplied() override { nlsApplied_ = true; }

  // --- for the session's statements ---
  PGconn* connection() const { return conn_.get(); }
  bool isAdmin() const { return admin_; }
  ServerCatalog& catalog() { return catalog_; }
  std::shared_ptr<const bool> aliveFlag() const { return alive_; }
  std::string nextStatementName() { return "suitedb_" + std::to_string(++statementCount_); }
  // SET ROLE r IDENTIFIED BY p.
  void enableRole(const std::string& role, const std::string& password);
  // Runs one statement's work. As on the original, a failed statement inside a transaction
  // undoes only its own changes; the transaction goes on.
  void asOneStatement(const std::function<void()>& work);
  // After CREATE TABLE: its foreign keys, each added as soon as the table it refers to
  // exists, and the keys that were waiting for this table.
  void addForeignKeys(const std::string& table, const std::vector<sql::ForeignKey>& keys);

 private:
  std::shared_ptr<ServerDatabase> db_;
  ConnectionPtr conn_;
  ServerCatalog catalog_;
  std::string user_;
  bool admin_;
  bool inTransaction_ = false;
  bool roleEnabled_;
  bool nlsApplied_ = false;
  Value company_;
  int64_t statementCount_ = 0;
  std::vector<std::pair<std::string, std::string>> waitingKeys_;  // table referred to, ALTER TABLE
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace suitedb::server
