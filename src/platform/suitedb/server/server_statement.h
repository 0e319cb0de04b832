#pragma once
// A statement of a server session: queries and DML as the server's prepared statements,
// the kinds the engine runs itself (DDL, SET ROLE, COMMIT, ROLLBACK) on the first step.

#include "platform/suitedb/column_type.h"
#include "platform/suitedb/server/server_session.h"
#include "platform/suitedb/sql/translator.h"

namespace suitedb::server {

class ServerStatement : public Statement {
 public:
  ServerStatement(ServerSession& session, sql::Translation translation);
  ~ServerStatement() override;

  const std::vector<std::string>& parameterNames() const override { return translation_.bindNames; }
  void bind(std::string_view name, const Value& value) override;
  void clearBindings() override;
  const std::vector<ColumnMeta>& columns() const override { return columns_; }
  bool step() override;
  Value value(int column) const override;
  int64_t rowsAffected() const override { return rowsAffected_; }
  void reset() override;

 private:
  void describe(const PGresult* description);
  void run();
  void runDefinition();
  void requireSession() const;

  ServerSession& session_;
  std::shared_ptr<const bool> alive_;
  sql::Translation translation_;
  std::string preparedName_;  // empty for the kinds not prepared on the server
  std::vector<ColumnMeta> columns_;
  std::vector<detail::ColumnKind> kinds_;
  std::vector<Value> bound_;
  ResultPtr rows_;
  bool started_ = false;
  int row_ = -1;
  int64_t rowsAffected_ = 0;
};

}  // namespace suitedb::server
