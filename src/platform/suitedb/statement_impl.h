#pragma once
// Statements of a session: SQL run on SQLite, and the kinds the engine runs itself
// (SET ROLE, COMMIT, ROLLBACK, sequences, comments, PL/SQL blocks).

#include <map>
#include <optional>

#include "platform/suitedb/session_impl.h"

namespace suitedb::detail {

using BindValues = std::map<std::string, Value, std::less<>>;

class SqlStatement : public Statement {
 public:
  SqlStatement(SessionImpl& session, std::shared_ptr<CacheEntry> entry);
  ~SqlStatement() override;

  const std::vector<std::string>& parameterNames() const override { return entry_->parameterNames; }
  void bind(std::string_view name, const Value& value) override;
  void clearBindings() override;
  const std::vector<ColumnMeta>& columns() const override { return entry_->columns; }
  bool step() override;
  Value value(int column) const override;
  int64_t rowsAffected() const override { return rowsAffected_; }
  void reset() override;

  // Binds every parameter from a map (PL/SQL blocks); missing names are Null.
  void bindAll(const BindValues& values);

 private:
  bool stepRows();
  void begin();
  void retypeByBinds();
  bool advance();
  Value rawValue(int column) const;
  void finishRun(bool ok);
  void requireSession() const;

  SessionImpl& session_;
  std::shared_ptr<const bool> alive_;
  std::shared_ptr<CacheEntry> entry_;
  StmtPtr st_;
  bool started_ = false;
  bool hasRow_ = false;
  bool buffered_ = false;  // rows read ahead (queries that write)
  std::vector<std::vector<Value>> buffer_;
  size_t bufferPos_ = 0;
  int64_t rowsAffected_ = 0;
  std::optional<SessionImpl::WriteScope> scope_;
  BindValues bound_;  // kept when the translation depends on the types of bound values
};

// A statement whose whole work is one action of the engine, run by the first step.
class ActionStatement : public Statement {
 public:
  ActionStatement(SessionImpl& session, std::shared_ptr<CacheEntry> entry);

  const std::vector<std::string>& parameterNames() const override { return entry_->parameterNames; }
  void bind(std::string_view name, const Value& value) override;
  void clearBindings() override { binds_.clear(); }
  const std::vector<ColumnMeta>& columns() const override { return entry_->columns; }
  bool step() override;
  Value value(int) const override { return Value(); }
  int64_t rowsAffected() const override { return rowsAffected_; }
  void reset() override { ran_ = false; }

 private:
  int64_t run();

  SessionImpl& session_;
  std::shared_ptr<const bool> alive_;
  std::shared_ptr<CacheEntry> entry_;
  BindValues binds_;
  bool ran_ = false;
  int64_t rowsAffected_ = 0;
};

std::unique_ptr<Statement> makeStatement(SessionImpl& session, std::shared_ptr<CacheEntry> entry);

}  // namespace suitedb::detail
