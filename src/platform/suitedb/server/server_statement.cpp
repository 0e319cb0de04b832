/*
 * Runs one translated statement on the server session. The constructor refuses the kinds the
 * server cannot run, unknown sequences and, for non-admins, the engine's own tables. For SELECT,
 * INSERT, UPDATE and DELETE it prepares a named server statement, and for SELECT it also describes
 * the result columns. Bound values wait by position in `bound_` until the first `step()` runs the
 * statement, and later steps walk the result rows that `value()` converts. The alive flag shared
 * with the session stops any use of the connection once the session is gone, and `reset()` makes
 * the next step run the statement again.
 */
#include "platform/suitedb/server/server_statement.h"

#include <algorithm>
#include <cstdlib>

#include "platform/suitedb/routine_registry.h"
#include "platform/suitedb/server/server_types.h"
#include "platform/suitedb/sql/translate_context.h"

namespace suitedb::server {
namespace {

using Kind = sql::StatementKind;

// Only these kinds get a server prepared statement and a `preparedName_`. Every other kind runs
// through `run()` on the first step.
bool isPrepared(Kind kind) {
  return kind == Kind::Select || kind == Kind::Insert || kind == Kind::Update || kind == Kind::Delete;
}

// These kinds go to `runDefinition()`. Any kind that is neither here, prepared, nor SET ROLE,
// COMMIT, ROLLBACK or a comment is refused with 900.
bool isDefinition(Kind kind) {
  return kind == Kind::CreateTable || kind == Kind::CreateView || kind == Kind::CreateIndex ||
         kind == Kind::CreateSequence || kind == Kind::DropTable || kind == Kind::DropView ||
         kind == Kind::DropIndex || kind == Kind::DropSequence;
}

// The original's type name of a result field whose expression has no declared type.
std::string oracleTypeOfField(unsigned typeOid) {
  // Used only when the translation gives no declared type. The listed server type numbers fall
  // into three names, and any other number gives "", which is handed to `parseType` as it is.
  switch (typeOid) {
    case 20:
    case 21:
    case 23:
    case 1700:
      return "NUMBER";
    case 25:
    case 1042:
    case 1043:
      return "VARCHAR2";
    case 17:
      return "BLOB";
    default:
      return "";
  }
}

}  // namespace

ServerStatement::ServerStatement(ServerSession& session, sql::Translation translation)
    : session_(session), alive_(session.aliveFlag()), translation_(std::move(translation)) {
  // These checks all come before any server work, so a refused statement leaves nothing prepared
  // on the connection.
  if (translation_.kind == Kind::PlsqlBlock)
    throw Error(3001, "unimplemented feature: PL/SQL blocks on a server database");
  if (!translation_.routines.empty() || !translation_.tableFunctions.empty())
    throw Error(3001, "unimplemented feature: stored routines on a server database");
  // Sequences are checked when the statement is prepared, not when it runs.
  for (const std::string& sequence : translation_.sequences) {
    if (!session_.catalog().isSequence(sequence)) throw Error(2289, "sequence does not exist");
  }
  // The engine's own tables are not there for ordinary users, as on the embedded engine.
  if (!session_.isAdmin()) {
    for (const std::string& object : translation_.objects) {
      // `rfind(..., 0) == 0` is a prefix test: "SUITEDB_SEQUENCES" is refused, while "MY_SUITEDB"
      // passes.
      if (object.rfind("SUITEDB_", 0) == 0) throw Error(942, "table or view does not exist");
    }
  }
  // There is one slot per bind name, each starting as a default `Value`, so a bind left unset is
  // sent as that default.
  bound_.resize(translation_.bindNames.size());
  if (!isPrepared(translation_.kind)) return;
  // The session's counter makes the names unique within the session, e.g. "suitedb_1", then
  // "suitedb_2".
  preparedName_ = session_.nextStatementName();
  PGconn* conn = session_.connection();
  // Preparing runs as one statement, so a failure here inside an open transaction does not end
  // that transaction.
  session_.asOneStatement([&] {
    prepareNamed(conn, preparedName_, translation_.sql);
    // DML is not described, so its `columns_` and `kinds_` stay empty.
    if (translation_.kind == Kind::Select) describe(describePrepared(conn, preparedName_).get());
  });
}

ServerStatement::~ServerStatement() {
  // Nothing was prepared for the other kinds. Once the shared flag reads false, the session's
  // connection is not touched.
  if (preparedName_.empty() || !*alive_) return;
  PQclear(PQexec(session_.connection(), ("DEALLOCATE " + preparedName_).c_str()));
}

// A declared type from the translation wins; otherwise the server's field type is mapped. A field
// past the translation's columns takes the server's field name.
void ServerStatement::describe(const PGresult* description) {
  const auto& described = translation_.columns;
  for (int i = 0; i < PQnfields(description); ++i) {
    const bool known = i < static_cast<int>(described.size());
    std::string type = known ? described[i].declaredType : std::string();
    if (type.empty()) type = oracleTypeOfField(PQftype(description, i));
    detail::TypeInfo info = detail::parseType(type);
    info.meta.name = known ? described[i].name : PQfname(description, i);
    columns_.push_back(info.meta);
    kinds_.push_back(info.kind);
  }
}

void ServerStatement::bind(std::string_view name, const Value& value) {
  // The name is upper-cased before the lookup, so bind("id", v) fills the slot for "ID".
  const std::string upper = detail::upperName(name);
  const auto& names = translation_.bindNames;
  auto it = std::find(names.begin(), names.end(), upper);
  if (it == names.end()) throw Error(1006, "bind variable does not exist");
  bound_[static_cast<size_t>(it - names.begin())] = value;
}

void ServerStatement::clearBindings() {
  // Every slot goes back to the default `Value`, and the count stays the same.
  std::fill(bound_.begin(), bound_.end(), Value());
}

void ServerStatement::requireSession() const {
  if (!*alive_) throw Error(0, "not connected");
}

bool ServerStatement::step() {
  requireSession();
  // Only the first step runs the statement, so a DML statement executes on one `step()` and then
  // reports false.
  if (!started_) {
    started_ = true;
    run();
  }
  if (!rows_ || translation_.kind != Kind::Select) return false;
  // `row_` starts at -1. With two result rows, the steps return true, true, then false.
  ++row_;
  return row_ < PQntuples(rows_.get());
}

void ServerStatement::run() {
  switch (translation_.kind) {
    case Kind::Select:
    case Kind::Insert:
    case Kind::Update:
    case Kind::Delete: {
      std::vector<Param> params;
      // Every bound value is sent as a text parameter in bind-name order, which matches the
      // placeholders of `translation_.sql`.
      for (const Value& v : bound_) params.push_back(toParam(v));
      session_.asOneStatement([&] { rows_ = runPrepared(session_.connection(), preparedName_, params); });
      // `atoll` gives 0 for an empty command-status count. `rows_` stays set for DML, but `step()`
      // then returns false because the kind is not Select.
      rowsAffected_ = std::atoll(PQcmdTuples(rows_.get()));
      return;
    }
    // These kinds are handled by the session itself, not sent to the server as statements.
    case Kind::SetRole:
      return session_.enableRole(translation_.roleName, translation_.rolePassword);
    case Kind::Commit:
      return session_.commit();
    case Kind::Rollback:
      return session_.rollback();
    case Kind::Comment:
      return;
    default:
      // Kinds that are not definitions end here with 900.
      if (isDefinition(translation_.kind)) return runDefinition();
      throw Error(900, "invalid SQL statement");
  }
}

void ServerStatement::runDefinition() {
  // The check happens at run time, so a DDL with binds prepares without error and fails on its
  // first step.
  if (!translation_.bindNames.empty())
    throw Error(1027, "bind variables not allowed for data definition operations");
  PGconn* conn = session_.connection();
  session_.asOneStatement([&] {
    if (translation_.orReplace)
      server::run(conn, "DROP VIEW IF EXISTS " + sql::quoteIdent(translation_.objectName));
    server::run(conn, translation_.sql);
    // The cached catalog is dropped so later translations see the new or removed object.
    session_.catalog().forget();
    if (translation_.kind == Kind::CreateTable)
      session_.addForeignKeys(translation_.objectName, translation_.foreignKeys);
  });
}

Value ServerStatement::value(int column) const {
  requireSession();
  // A value is readable only after a `step()` that returned true, and only for a column within the
  // result.
  if (!rows_ || row_ < 0 || row_ >= PQntuples(rows_.get()) || column < 0 || column >= PQnfields(rows_.get()))
    throw Error(1002, "fetch out of sequence");
  // Conversion uses the column kind from `describe()`, which holds one entry per result field for
  // a SELECT.
  return fromField(PQgetvalue(rows_.get(), row_, column), PQgetlength(rows_.get(), row_, column),
                   PQgetisnull(rows_.get(), row_, column), kinds_[static_cast<size_t>(column)],
                   PQftype(rows_.get(), column));
}

void ServerStatement::reset() {
  // The prepared statement and the bindings are kept, so the next `step()` runs the statement
  // again. `rowsAffected_` keeps its last count until then.
  started_ = false;
  rows_.reset();
  row_ = -1;
}

}  // namespace suitedb::server
