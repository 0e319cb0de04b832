#include "platform/suitedb/statement_impl.h"

#include "platform/suitedb/plsql/interpreter.h"
#include "platform/suitedb/routine_registry.h"

namespace suitedb::detail {
namespace {

bool isSqlKind(sql::StatementKind kind) {
  using K = sql::StatementKind;
  switch (kind) {
    case K::Select:
    case K::Insert:
    case K::Update:
    case K::Delete:
    case K::CreateTable:
    case K::CreateView:
    case K::CreateIndex:
    case K::DropTable:
    case K::DropView:
    case K::DropIndex:
      return true;
    default:
      return false;
  }
}

bool isDdl(sql::StatementKind kind) {
  using K = sql::StatementKind;
  return kind == K::CreateTable || kind == K::CreateView || kind == K::CreateIndex || kind == K::DropTable ||
         kind == K::DropView || kind == K::DropIndex;
}

// A value read from a column, typed by the column's declared type: numbers in DATE
// columns are date-times, numbers in text columns are printed as the original does.
Value typedValue(sqlite3_stmt* st, int column, ColumnKind kind) {
  switch (sqlite3_column_type(st, column)) {
    case SQLITE_INTEGER: {
      const int64_t v = sqlite3_column_int64(st, column);
      if (kind == ColumnKind::Date) return Value(DateTime{static_cast<double>(v)});
      if (kind == ColumnKind::Text) return Value(std::to_string(v));
      return Value(v);
    }
    case SQLITE_FLOAT: {
      const double v = sqlite3_column_double(st, column);
      if (kind == ColumnKind::Date) return Value(DateTime{v});
      if (kind == ColumnKind::Text) return Value(formatNumber(v));
      return Value(v);
    }
    case SQLITE_TEXT:
      return Value(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, column)),
                               static_cast<size_t>(sqlite3_column_bytes(st, column))));
    case SQLITE_NULL:
      return Value();
    default:
      return columnValue(st, column);
  }
}

}  // namespace

std::unique_ptr<Statement> makeStatement(SessionImpl& session, std::shared_ptr<CacheEntry> entry) {
  if (isSqlKind(entry->translation.kind)) return std::make_unique<SqlStatement>(session, std::move(entry));
  return std::make_unique<ActionStatement>(session, std::move(entry));
}

// --- SqlStatement ---

SqlStatement::SqlStatement(SessionImpl& session, std::shared_ptr<CacheEntry> entry)
    : session_(session),
      alive_(session.aliveFlag()),
      entry_(std::move(entry)),
      st_(session_.takeStatement(*entry_)) {}

SqlStatement::~SqlStatement() {
  if (!*alive_) return;  // the session closed: only the prepared statement is left to free
  try {
    reset();
  } catch (...) {
    // A failed commit of a finished read leaves nothing to undo.
  }
  sqlite3_clear_bindings(st_.get());
  session_.giveBack(*entry_, std::move(st_));
}

void SqlStatement::requireSession() const {
  if (!*alive_) throw Error(0, "not connected");
}

void SqlStatement::bind(std::string_view name, const Value& value) {
  requireSession();
  if (!name.empty() && name.front() == ':') name.remove_prefix(1);
  auto it = entry_->bindIndexes.find(upperName(name));
  if (it == entry_->bindIndexes.end()) return;  // the original ignores values of unused names
  for (int index : it->second) bindValue(st_.get(), index, value);
  if (entry_->translation.typedByBinds) bound_[it->first] = value;
}

void SqlStatement::clearBindings() {
  sqlite3_clear_bindings(st_.get());
  bound_.clear();
}

void SqlStatement::bindAll(const BindValues& values) {
  for (const auto& [name, indexes] : entry_->bindIndexes) {
    auto it = values.find(name);
    const Value v = it == values.end() ? Value() : it->second;
    for (int index : indexes) bindValue(st_.get(), index, v);
    if (entry_->translation.typedByBinds) bound_[name] = v;
  }
}

// A statement whose result types follow its bound values (a date bind minus a date is a
// number, plus a number a date) runs the translation made for the values' types.
void SqlStatement::retypeByBinds() {
  auto typed = session_.entryFor(entry_->text, bound_);
  if (typed == entry_) return;
  session_.giveBack(*entry_, std::move(st_));
  entry_ = std::move(typed);
  st_ = session_.takeStatement(*entry_);
  const BindValues values = bound_;
  bindAll(values);
}

bool SqlStatement::step() {
  try {
    return stepRows();
  } catch (const std::bad_alloc&) {
    throw outOfMemory();
  }
}

bool SqlStatement::stepRows() {
  requireSession();
  if (!started_) {
    begin();
  } else if (!hasRow_) {
    return false;
  }
  if (buffered_) {
    hasRow_ = ++bufferPos_ < buffer_.size();
    return hasRow_;
  }
  hasRow_ = advance();
  return hasRow_;
}

void SqlStatement::begin() {
  if (entry_->translation.typedByBinds) retypeByBinds();
  session_.checkPrivileges(*entry_);
  const sql::Translation& t = entry_->translation;
  const bool writes = !sqlite3_stmt_readonly(st_.get()) || !t.sequences.empty();
  if (writes) {
    // Sequence numbers come from the statement's sequences or from the routines it calls.
    const bool takesNumbers = !t.sequences.empty() || !t.routines.empty();
    scope_.emplace(session_,
                   takesNumbers ? SessionImpl::SequenceUse::Possible : SessionImpl::SequenceUse::None);
  }
  if (!t.tableFunctions.empty()) session_.fillTableFunctions(t);
  started_ = true;
  rowsAffected_ = 0;
  buffered_ = writes && t.kind == sql::StatementKind::Select;
  if (!buffered_) return;
  // A query that takes sequence numbers is read to its end at once, so that the write
  // it implies is committed now and not held while the caller keeps the rows open.
  buffer_.clear();
  const int n = sqlite3_column_count(st_.get());
  while (advance()) {
    std::vector<Value> row;
    for (int i = 0; i < n; ++i) row.push_back(rawValue(i));
    buffer_.push_back(std::move(row));
  }
  bufferPos_ = static_cast<size_t>(-1);
}

bool SqlStatement::advance() {
  const int rc = sqlite3_step(st_.get());
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) {
    rowsAffected_ =
        entry_->translation.kind == sql::StatementKind::Select ? 0 : sqlite3_changes64(session_.handle());
    finishRun(true);
    if (isDdl(entry_->translation.kind)) session_.invalidateCaches();
    return false;
  }
  // Read the message before reset clears it.
  try {
    throwSqliteError(session_.handle(), rc);
  } catch (...) {
    sqlite3_reset(st_.get());
    if (session_.txState() == TxState::Explicit && !entry_->translation.sequences.empty())
      session_.restoreSequences();
    finishRun(false);
    started_ = false;
    throw;
  }
}

Value SqlStatement::rawValue(int column) const {
  return typedValue(st_.get(), column, entry_->kinds[static_cast<size_t>(column)]);
}

void SqlStatement::finishRun(bool ok) {
  if (!scope_) return;
  if (ok) scope_->succeed();
  scope_.reset();
}

Value SqlStatement::value(int column) const {
  if (!hasRow_ || column < 0 || static_cast<size_t>(column) >= entry_->kinds.size() || !*alive_)
    return Value();
  if (buffered_) return buffer_[bufferPos_][static_cast<size_t>(column)];
  return rawValue(column);
}

void SqlStatement::reset() {
  requireSession();
  sqlite3_reset(st_.get());
  // A read that stopped early (or a write that finished) is complete: keep its effects.
  finishRun(true);
  started_ = false;
  hasRow_ = false;
  buffered_ = false;
  buffer_.clear();
}

// --- ActionStatement ---

ActionStatement::ActionStatement(SessionImpl& session, std::shared_ptr<CacheEntry> entry)
    : session_(session), alive_(session.aliveFlag()), entry_(std::move(entry)) {}

void ActionStatement::bind(std::string_view name, const Value& value) {
  if (!name.empty() && name.front() == ':') name.remove_prefix(1);
  Value v = value;
  if (v.type() == ValueType::Text && v.asText().empty()) v = Value();
  binds_[upperName(name)] = v;
}

bool ActionStatement::step() {
  if (!*alive_) throw Error(0, "not connected");
  if (ran_) return false;
  ran_ = true;
  try {
    rowsAffected_ = run();
  } catch (const std::bad_alloc&) {
    throw outOfMemory();
  }
  return false;
}

int64_t ActionStatement::run() {
  using K = sql::StatementKind;
  const sql::Translation& t = entry_->translation;
  switch (t.kind) {
    case K::SetRole:
      session_.enableRole(t.roleName, t.rolePassword);
      return 0;
    case K::Commit:
      session_.commitWork();
      return 0;
    case K::Rollback:
      session_.rollbackWork();
      return 0;
    case K::Comment:
      return 0;
    case K::CreateSequence:
      session_.createSequence(*t.sequence);
      return 0;
    case K::DropSequence:
      session_.dropSequence(t.objectName);
      return 0;
    case K::PlsqlBlock:
      return plsql::runBlock(*entry_->block, binds_, session_);
    default:
      return 0;
  }
}

}  // namespace suitedb::detail
