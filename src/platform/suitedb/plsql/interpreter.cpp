#include "platform/suitedb/plsql/interpreter.h"

#include "platform/suitedb/plsql/block.h"
#include "platform/suitedb/routine_registry.h"

namespace suitedb::plsql {
namespace {

using detail::BindValues;
using detail::SessionImpl;
using detail::SqlStatement;

std::string position(const Step& s) {
  return "line " + std::to_string(s.line) + ", column " + std::to_string(s.column) + ":\n";
}

class Interpreter {
 public:
  Interpreter(SessionImpl& session, const BindValues& binds) : session_(session), values_(binds) {}

  void run(const StepList& steps) {
    for (const Step& s : steps) runStep(s);
  }
  int64_t rows() const { return rows_; }

 private:
  void runStep(const Step& s) {
    switch (s.kind) {
      case Step::Null:
        return;
      case Step::Commit:
        session_.commitWork();
        return;
      case Step::Rollback:
        session_.rollbackWork();
        return;
      case Step::Sql: {
        auto st = sqlStatement(s, s.sql);
        while (st->step()) {
        }
        rows_ += st->rowsAffected();
        return;
      }
      case Step::ForLoop:
        return forLoop(s);
      case Step::Call:
        return call(s);
    }
  }

  std::unique_ptr<SqlStatement> sqlStatement(const Step& s, const std::string& text) {
    auto entry = session_.entryFor(text);
    if (entry->translation.kind != sql::StatementKind::Select &&
        entry->translation.kind != sql::StatementKind::Insert &&
        entry->translation.kind != sql::StatementKind::Update &&
        entry->translation.kind != sql::StatementKind::Delete)
      throw Error(6550, position(s) + "PLS-00103: Encountered a statement that is not allowed in a block");
    for (const std::string& name : entry->parameterNames)
      if (name.rfind("SUITEDB_REC_", 0) == 0 && !values_.count(name))
        throw Error(6550, position(s) + "PLS-00302: component '" + name.substr(12) + "' must be declared");
    auto st = std::make_unique<SqlStatement>(session_, entry);
    st->bindAll(values_);
    return st;
  }

  void forLoop(const Step& s) {
    // The cursor reads all its rows before the body runs, as the original's
    // read-consistent cursor sees the table as it was when the loop opened.
    std::vector<std::string> names;
    std::vector<std::vector<Value>> rows;
    {
      auto st = sqlStatement(s, s.sql);
      while (st->step()) {
        if (names.empty())
          for (const ColumnMeta& c : st->columns()) names.push_back(detail::upperName(c.name));
        std::vector<Value> row;
        for (size_t i = 0; i < names.size(); ++i) row.push_back(st->value(static_cast<int>(i)));
        rows.push_back(std::move(row));
      }
    }
    for (const auto& row : rows) {
      for (size_t i = 0; i < names.size(); ++i) values_[recordBindName(s.record, names[i])] = row[i];
      run(s.body);
    }
  }

  Value evaluate(const Step& s, const Argument& a) {
    switch (a.kind) {
      case Argument::Bind: {
        auto it = values_.find(a.bindName);
        return it == values_.end() ? Value() : it->second;
      }
      case Argument::Literal:
        return a.literal;
      case Argument::Expression: {
        auto st = sqlStatement(s, "SELECT " + a.expression + " FROM DUAL");
        return st->step() ? st->value(0) : Value();
      }
    }
    return Value();
  }

  void call(const Step& s) {
    const auto fn = session_.db().routines().find(s.name);
    if (!fn)
      throw Error(6550, position(s) + "PLS-00201: identifier '" + s.name +
                            "' must be declared\nORA-06550: " + position(s) + "PL/SQL: Statement ignored");
    session_.checkRoutinePrivilege(s.name);
    std::vector<Value> args;
    for (const Argument& a : s.args) args.push_back(evaluate(s, a));
    RoutineCall callInfo{session_, std::move(args)};
    (*fn)(callInfo);
  }

  SessionImpl& session_;
  BindValues values_;
  int64_t rows_ = 0;
};

}  // namespace

int64_t runBlock(const Block& block, const BindValues& binds, SessionImpl& session) {
  SessionImpl::WriteScope scope(session);
  const bool inExplicit = session.txState() == detail::TxState::Explicit;
  const uint64_t generation = session.txGeneration();
  if (inExplicit) detail::exec(session.handle(), "SAVEPOINT suitedb_block");
  auto sameTransaction = [&] { return inExplicit && session.txGeneration() == generation; };
  Interpreter interpreter(session, binds);
  try {
    interpreter.run(block.body);
  } catch (...) {
    if (sameTransaction()) {
      detail::exec(session.handle(), "ROLLBACK TO suitedb_block");
      detail::exec(session.handle(), "RELEASE suitedb_block");
      session.restoreSequences();
    }
    throw;
  }
  if (sameTransaction()) detail::exec(session.handle(), "RELEASE suitedb_block");
  scope.succeed();
  return interpreter.rows();
}

}  // namespace suitedb::plsql
