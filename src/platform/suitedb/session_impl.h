#pragma once
// The engine's Session: one SQLite connection, the statement cache, the session
// state (user, role, company) and the transaction state.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/suitedb/access_policy.h"
#include "platform/suitedb/column_type.h"
#include "platform/suitedb/database.h"
#include "platform/suitedb/database_impl.h"
#include "platform/suitedb/sql/translator.h"
#include "platform/suitedb/sqlite_util.h"
#include "platform/suitedb/transaction_statements.h"

namespace suitedb::plsql {
struct Block;
}

namespace suitedb::detail {

// A translated statement text and its idle prepared SQLite statements.
struct CacheEntry {
  sql::Translation translation;
  std::vector<std::string> parameterNames;
  std::unordered_map<std::string, std::vector<int>> bindIndexes;  // name -> 1-based "?n"
  bool namesSuiteObjects = false;
  std::shared_ptr<const plsql::Block> block;  // PL/SQL blocks only
  std::string text;  // kept when the translation depends on the types of bound values
  // Result description, filled at the first prepare.
  bool described = false;
  std::vector<ColumnMeta> columns;
  std::vector<ColumnKind> kinds;
  std::vector<StmtPtr> idle;
};

enum class TxState { None, Implicit, Explicit };

// Lets the statement cache be searched by string_view without a copy.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class SessionImpl : public Session, private sql::Catalog {
 public:
  SessionImpl(std::shared_ptr<DatabaseImpl> db, ConnectionPtr conn, std::string user, SessionKind kind);
  ~SessionImpl() override;

  std::unique_ptr<Statement> prepare(std::string_view sql) override;
  void startTransaction() override;
  void commit() override;
  void rollback() override;
  bool inTransaction() const override { return tx_ == TxState::Explicit; }
  const std::string& user() const override { return user_; }
  Database& database() override { return *db_; }
  bool roleEnabled() const override { return roleEnabled_; }
  bool nlsApplied() const override { return nlsApplied_; }
  Value currentCompany() const override { return company_; }
  void setCurrentCompany(const Value& company) override { company_ = company; }
  void markNlsApplied() override { nlsApplied_ = true; }

  // --- engine internals ---
  sqlite3* handle() const { return conn_.get(); }
  DatabaseImpl& db() { return *db_; }
  // The engine's owner: DDL, the engine's tables and the dictionary are open to it.
  bool isAdmin() const { return kind_ == SessionKind::Admin; }
  // False once the session is closed: statements that outlive it answer "not connected".
  std::shared_ptr<const bool> aliveFlag() const { return alive_; }

  std::shared_ptr<CacheEntry> entryFor(std::string_view text);
  // The entry for the text as translated with the types of these bound values, when its
  // translation depends on them (Translation::typedByBinds); the plain entry otherwise.
  std::shared_ptr<CacheEntry> entryFor(std::string_view text,
                                       const std::map<std::string, Value, std::less<>>& values);
  StmtPtr takeStatement(CacheEntry& entry);
  void giveBack(CacheEntry& entry, StmtPtr st);
  void checkPrivileges(const CacheEntry& entry) const;
  void checkRoutinePrivilege(const std::string& qualifiedName) const;
  void fillTableFunctions(const sql::Translation& t);
  void enableRole(const std::string& role, const std::string& password);
  void invalidateCaches();

  Value callRoutine(const std::string& qualifiedName, std::vector<Value> args);
  int64_t nextval(const std::string& sequence);
  int64_t currval(const std::string& sequence) const;
  void createSequence(const sql::SequenceDefinition& def);
  void dropSequence(const std::string& name);

  // Transactions. Writes outside an explicit transaction run in an implicit one
  // (BEGIN IMMEDIATE, so writers of several processes queue instead of failing),
  // committed when the outermost WriteScope ends well and rolled back otherwise.
  // A scope whose work hands out no sequence numbers (a plain DML statement) opens
  // its implicit transaction without the savepoint a rollback keeps them behind.
  enum class SequenceUse { Possible, None };
  class WriteScope {
   public:
    explicit WriteScope(SessionImpl& s, SequenceUse sequences = SequenceUse::Possible);
    ~WriteScope();
    void succeed();
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

   private:
    SessionImpl& s_;
    bool done_ = false;
  };
  void commitWork();    // COMMIT of a PL/SQL block or of the client
  void rollbackWork();  // ROLLBACK; sequence values handed out stay used
  // After a partial rollback (statement or block): writes back the positions of the
  // sequences used in the open transaction, so their numbers are not handed out again.
  void restoreSequences();
  TxState txState() const { return tx_; }
  uint64_t txGeneration() const { return txGeneration_; }

 private:
  bool isRoutine(const std::string& qualifiedUpper) const override;
  bool isSequence(const std::string& qualifiedUpper) const override;
  std::optional<std::vector<sql::CatalogColumn>> tableColumns(const std::string& nameUpper) const override;
  std::string bindType(const std::string& nameUpper) const override;
  std::vector<std::vector<std::string>> uniqueKeys(const std::string& nameUpper) const override;

  void beginTx(TxState state, SequenceUse sequences = SequenceUse::Possible);
  void reopenScopeTx();
  void writeSequencePositions(const std::map<std::string, int64_t>& positions);
  void describe(CacheEntry& entry, sqlite3_stmt* st);
  void refreshCatalogIfSchemaChanged();

  std::shared_ptr<DatabaseImpl> db_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  ConnectionPtr conn_;
  std::string user_;
  SessionKind kind_;
  std::unique_ptr<UserStatementAuthorizer> authorizer_;  // every session but the owner's
  bool roleEnabled_ = false;
  bool nlsApplied_ = false;
  Value company_;

  TransactionStatements txStatements_{conn_.get()};
  TxState tx_ = TxState::None;
  bool savepoint_ = false;  // the open transaction has the savepoint suitedb_tx
  int scopeDepth_ = 0;
  uint64_t txGeneration_ = 0;
  std::map<std::string, int64_t> sequenceHighWater_;  // LAST_NUMBER written in the open transaction
  std::map<std::string, int64_t> currvals_;

  std::unordered_map<std::string, std::shared_ptr<CacheEntry>, TextHash, std::equal_to<>> cache_;
  mutable std::map<std::string, std::optional<std::vector<sql::CatalogColumn>>> columnCache_;
  mutable std::map<std::string, std::vector<std::vector<std::string>>> uniqueKeyCache_;
  int64_t schemaVersion_ = -1;
  const std::map<std::string, Value, std::less<>>* boundValues_ = nullptr;  // while translating for them
  StmtPtr schemaVersionQuery_;
};

}  // namespace suitedb::detail
