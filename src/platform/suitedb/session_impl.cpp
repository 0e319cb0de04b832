/*
 * Runs a user's or a job's session on the embedded SQLite engine. `prepare` goes through
 * `entryFor`, which translates the text, or parses a PL/SQL block, into a shared `CacheEntry`.
 * Each entry keeps a few idle SQLite statements and a column description made on first use, and
 * every lookup first checks the schema version so that cached entries from an older schema are
 * thrown away. Sequences are rows of SUITEDB_SEQUENCES that `nextval` updates. Writes run inside
 * nested `WriteScope`s: the outermost scope opens and ends an implicit transaction, while an
 * explicit transaction spans many scopes. A rollback writes back the sequence positions handed out
 * so those numbers stay used.
 */
#include "platform/suitedb/session_impl.h"

#include <cmath>

#include "platform/suitedb/column_type.h"
#include "platform/suitedb/plsql/block.h"
#include "platform/suitedb/routine_registry.h"
#include "platform/suitedb/sql_functions.h"
#include "platform/suitedb/statement_impl.h"

namespace suitedb::detail {
namespace {

// When the cache reaches this size it is cleared entirely rather than losing a single entry.
constexpr size_t kCacheLimit = 2000;

// Numbers the binds of a translation by name.
void indexBinds(CacheEntry& entry) {
  // Positions are 1-based and every occurrence is recorded, while `parameterNames` gets each
  // distinct name once. Binds A, B, A give A:[1,3], B:[2] and names [A, B].
  for (size_t i = 0; i < entry.translation.bindNames.size(); ++i) {
    const std::string& name = entry.translation.bindNames[i];
    auto& indexes = entry.bindIndexes[name];
    if (indexes.empty()) entry.parameterNames.push_back(name);
    indexes.push_back(static_cast<int>(i + 1));
  }
}

bool startsBlock(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
    } else if (text.compare(i, 2, "/*") == 0) {
      const size_t end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 2;
    } else if (text.compare(i, 2, "--") == 0) {
      const size_t end = text.find('\n', i);
      i = end == std::string_view::npos ? text.size() : end + 1;
    } else {
      break;
    }
  }
  auto word = upperName(text.substr(i, 7));
  auto isWordEnd = [&](size_t n) {
    return i + n >= text.size() ||
           !(std::isalnum(static_cast<unsigned char>(text[i + n])) || text[i + n] == '_');
  };
  return (word.rfind("BEGIN", 0) == 0 && isWordEnd(5)) || (word.rfind("DECLARE", 0) == 0 && isWordEnd(7));
}

}  // namespace

SessionImpl::SessionImpl(std::shared_ptr<DatabaseImpl> db, ConnectionPtr conn, std::string user,
                         SessionKind kind)
    : db_(std::move(db)), conn_(std::move(conn)), user_(std::move(user)), kind_(kind) {
  // A job runs with its user's rights, the role included, as the user had it when
  // submitting the job.
  roleEnabled_ = kind_ != SessionKind::User;
  registerSessionFunctions(conn_.get(), *this);
  // Each table function gets a backing table built from its column names and types. IF NOT EXISTS
  // lets every session on the database repeat this without error.
  for (const std::string& name : db_->routines().tableFunctionNames()) {
    const auto tf = db_->routines().findTableFunction(name);
    std::string ddl = "CREATE TABLE IF NOT EXISTS " + sql::tableFunctionTable(name) + " (";
    for (size_t i = 0; i < tf->columns.size(); ++i)
      ddl += (i ? ", " : "") + tf->columns[i].first + " " + tf->columns[i].second;
    exec(conn_.get(), (ddl + ")").c_str());
  }
  // Non-admin sessions prepare their statements through the authorizer in `takeStatement`.
  if (!isAdmin()) authorizer_ = std::make_unique<UserStatementAuthorizer>(conn_.get());
}

SessionImpl::~SessionImpl() {
  *alive_ = false;
  // Work not committed when the session closes is undone.
  try {
    if (tx_ != TxState::None) rollbackWork();
  } catch (...) {
  }
  // The cache's hold on the entries and their idle statements is released here, before the
  // members, the connection among them, are destroyed.
  cache_.clear();
}

std::unique_ptr<Statement> SessionImpl::prepare(std::string_view sql) {
  try {
    auto entry = entryFor(sql);
    // Non-admins are refused DDL by statement kind before any statement is made.
    if (!isAdmin()) refuseDdl(entry->translation.kind);
    return makeStatement(*this, std::move(entry));
  } catch (const std::bad_alloc&) {
    throw outOfMemory();
  }
}

std::shared_ptr<CacheEntry> SessionImpl::entryFor(std::string_view text) {
  // The schema check comes before the cache lookup, so a translation made against an older schema
  // is never returned.
  refreshCatalogIfSchemaChanged();
  if (auto it = cache_.find(text); it != cache_.end()) return it->second;
  auto entry = std::make_shared<CacheEntry>();
  if (startsBlock(text)) {
    entry->translation.kind = sql::StatementKind::PlsqlBlock;
    entry->block = plsql::parseBlock(text);
    entry->parameterNames = entry->block->bindNames;
  } else {
    entry->translation = sql::translate(text, *this);
    indexBinds(*entry);
    // The text is kept so that the typed overload of `entryFor` can translate it again with bind
    // types.
    if (entry->translation.typedByBinds) entry->text = std::string(text);
  }
  // Any dotted object, routine or sequence name marks the entry, and `checkPrivileges` then
  // requires the role.
  for (const auto* names :
       {&entry->translation.objects, &entry->translation.routines, &entry->translation.sequences})
    for (const std::string& name : *names)
      if (name.find('.') != std::string::npos) entry->namesSuiteObjects = true;
  // SET ROLE carries a password: its text is not kept.
  if (entry->translation.kind == sql::StatementKind::SetRole) return entry;
  if (cache_.size() >= kCacheLimit) cache_.clear();
  cache_.emplace(std::string(text), entry);
  return entry;
}

// Some translations depend on the types of the bound values. The key is the text, then NUL, then
// one char per parameter: '-' when unbound, else '0' plus the value's type number. The NUL keeps
// these keys apart from plain text keys.
std::shared_ptr<CacheEntry> SessionImpl::entryFor(std::string_view text,
                                                  const std::map<std::string, Value, std::less<>>& values) {
  auto plain = entryFor(text);
  if (!plain->translation.typedByBinds) return plain;
  std::string key(text);
  key += '\0';
  for (const std::string& name : plain->parameterNames) {
    auto it = values.find(name);
    key += it == values.end() ? '-' : static_cast<char>('0' + static_cast<int>(it->second.type()));
  }
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto entry = std::make_shared<CacheEntry>();
  // `boundValues_` is set only while `translate` runs, so `bindType` sees the values. It is
  // cleared on both the throw path and the normal path.
  boundValues_ = &values;
  try {
    entry->translation = sql::translate(text, *this);
  } catch (...) {
    boundValues_ = nullptr;
    throw;
  }
  boundValues_ = nullptr;
  indexBinds(*entry);
  entry->namesSuiteObjects = plain->namesSuiteObjects;
  entry->text = std::string(text);
  if (cache_.size() >= kCacheLimit) cache_.clear();
  cache_.emplace(std::move(key), entry);
  return entry;
}

// Outside a typed translation, and for null or blob values, this gives "".
std::string SessionImpl::bindType(const std::string& nameUpper) const {
  if (!boundValues_) return "";
  auto it = boundValues_->find(nameUpper);
  if (it == boundValues_->end()) return "";
  switch (it->second.type()) {
    case ValueType::DateTime:
      return "DATE";
    case ValueType::Integer:
    case ValueType::Float:
      return "NUMBER";
    case ValueType::Text:
      return "VARCHAR2";
    default:
      return "";
  }
}

StmtPtr SessionImpl::takeStatement(CacheEntry& entry) {
  StmtPtr st;
  // An idle statement is reused when there is one; otherwise a new one is prepared, through the
  // authorizer for non-admins.
  if (!entry.idle.empty()) {
    st = std::move(entry.idle.back());
    entry.idle.pop_back();
  } else {
    st = authorizer_ ? authorizer_->prepare(entry.translation.sql)
                     : prepareRaw(conn_.get(), entry.translation.sql, true);
  }
  // Only the first statement taken for an entry describes its columns.
  if (!entry.described) describe(entry, st.get());
  return st;
}

void SessionImpl::giveBack(CacheEntry& entry, StmtPtr st) {
  // At most four idle statements are kept per entry, and any others are destroyed here.
  if (st && entry.idle.size() < 4) entry.idle.push_back(std::move(st));
}

void SessionImpl::describe(CacheEntry& entry, sqlite3_stmt* st) {
  const int n = sqlite3_column_count(st);
  const auto& described = entry.translation.columns;
  for (int i = 0; i < n; ++i) {
    const bool known = i < static_cast<int>(described.size());
    std::string type = known ? described[i].declaredType : std::string();
    // SQLite's declared type is null for an expression column, which leaves `type` empty for
    // `parseType`.
    if (type.empty()) {
      const char* decl = sqlite3_column_decltype(st, i);
      if (decl) type = decl;
    }
    TypeInfo info = parseType(type);
    // Names not given by the translation come from SQLite, upper-cased.
    info.meta.name = known ? described[i].name : upperName(sqlite3_column_name(st, i));
    entry.columns.push_back(info.meta);
    entry.kinds.push_back(info.kind);
  }
  entry.described = true;
}

void SessionImpl::checkPrivileges(const CacheEntry& entry) const {
  if (entry.namesSuiteObjects && !roleEnabled_) throw Error(1031, "insufficient privileges");
}

void SessionImpl::checkRoutinePrivilege(const std::string& qualifiedName) const {
  // Only dotted names need the role, so undotted names pass without it.
  if (!roleEnabled_ && qualifiedName.find('.') != std::string::npos)
    throw Error(1031, "insufficient privileges");
}

void SessionImpl::fillTableFunctions(const sql::Translation& t) {
  for (const std::string& name : t.tableFunctions) {
    const auto tf = db_->routines().findTableFunction(name);
    if (!tf) throw Error(904, "\"" + name + "\": invalid identifier");
    const std::string table = sql::tableFunctionTable(name);
    // The backing table is emptied and refilled on every call, so each statement sees the
    // function's current rows.
    exec(conn_.get(), ("DELETE FROM " + table).c_str());
    std::string insert = "INSERT INTO " + table + " VALUES (";
    // One placeholder per column, e.g. three columns give "VALUES (?, ?, ?)". The single insert is
    // bound, run and reset once for each row.
    for (size_t i = 0; i < tf->columns.size(); ++i) insert += i ? ", ?" : "?";
    RawQuery q(conn_.get(), insert + ")");
    for (const auto& row : tf->rows(*this)) {
      for (size_t i = 0; i < row.size(); ++i) q.bind(static_cast<int>(i + 1), row[i]);
      q.run();
      q.reset();
    }
  }
}

void SessionImpl::enableRole(const std::string& role, const std::string& password) {
  // If the password check throws, `roleEnabled_` keeps its old value.
  db_->verifyRolePassword(role, password);
  roleEnabled_ = true;
}

void SessionImpl::refreshCatalogIfSchemaChanged() {
  // Tables created or dropped by other sessions (only the owner's now) change what the
  // translator must know and what cached translations say ("*" expanded).
  if (!schemaVersionQuery_) schemaVersionQuery_ = prepareRaw(conn_.get(), "PRAGMA schema_version", true);
  sqlite3_stmt* q = schemaVersionQuery_.get();
  const int64_t version = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int64(q, 0) : 0;
  sqlite3_reset(q);
  // Any change in the version, including a change back to an earlier number, clears the caches.
  if (version != schemaVersion_) {
    invalidateCaches();
    schemaVersion_ = version;
  }
}

void SessionImpl::invalidateCaches() {
  cache_.clear();
  columnCache_.clear();
  uniqueKeyCache_.clear();
}

Value SessionImpl::callRoutine(const std::string& qualifiedName, std::vector<Value> args) {
  const auto fn = db_->routines().find(qualifiedName);
  // An unknown routine is reported with 904 before the privilege check.
  if (!fn) throw Error(904, "\"" + upperName(qualifiedName) + "\": invalid identifier");
  checkRoutinePrivilege(qualifiedName);
  RoutineCall call{*this, std::move(args)};
  return (*fn)(call);
}

// --- sequences ---

int64_t SessionImpl::nextval(const std::string& sequence) {
  const std::string name = upperName(sequence);
  // The read and the update run in one write transaction. LAST_NUMBER is the value handed out, and
  // the stored position moves on by the increment.
  WriteScope scope(*this);
  RawQuery q(conn_.get(),
             "SELECT LAST_NUMBER, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE_FLAG FROM SUITEDB_SEQUENCES "
             "WHERE NAME = ?1");
  q.bind(1, name);
  if (!q.step()) throw Error(2289, "sequence does not exist");
  int64_t value = q.value(0).asInteger();
  const int64_t increment = q.value(1).asInteger();
  const int64_t minValue = q.value(2).asInteger();
  const int64_t maxValue = q.value(3).asInteger();
  const bool cycle = q.value(4).asText() == "Y";
  // Out of range: with LAST 6, increment 1 and max 5, a cycling sequence hands out 1 and stores 2;
  // otherwise this raises 8004.
  if ((increment > 0 && value > maxValue) || (increment < 0 && value < minValue)) {
    if (!cycle)
      throw Error(8004, "sequence " + name + ".NEXTVAL exceeds MAXVALUE and cannot be instantiated");
    value = increment > 0 ? minValue : maxValue;
  }
  const int64_t next = value + increment;
  RawQuery(conn_.get(), "UPDATE SUITEDB_SEQUENCES SET LAST_NUMBER = ?1 WHERE NAME = ?2")
      .bind(1, next)
      .bind(2, name)
      .run();
  // The high-water mark lets a rollback write this position again, and `currval` reads the value
  // recorded here.
  sequenceHighWater_[name] = next;
  currvals_[name] = value;
  scope.succeed();
  return value;
}

int64_t SessionImpl::currval(const std::string& sequence) const {
  const std::string name = upperName(sequence);
  auto it = currvals_.find(name);
  // Only this session's `nextval` defines `currval`. A name with no record gives 2289 when the
  // sequence is missing, or 8002 when it exists but is unused here.
  if (it == currvals_.end()) {
    if (!isSequence(name)) throw Error(2289, "sequence does not exist");
    throw Error(8002, "sequence " + name + ".CURRVAL is not yet defined in this session");
  }
  return it->second;
}

void SessionImpl::createSequence(const sql::SequenceDefinition& def) {
  const std::string name = upperName(def.name);
  if (isSequence(name)) throw Error(955, "name is already used by an existing object");
  // Missing bounds follow the direction: increasing sequences get 1 to 999999999999999999, and
  // decreasing ones get -999999999999999999 to -1.
  const int64_t minValue = def.minValue.value_or(def.incrementBy > 0 ? 1 : -999999999999999999LL);
  const int64_t maxValue = def.maxValue.value_or(def.incrementBy > 0 ? 999999999999999999LL : -1);
  WriteScope scope(*this);
  RawQuery(
      conn_.get(),
      "INSERT INTO SUITEDB_SEQUENCES (NAME, LAST_NUMBER, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE_FLAG) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
      .bind(1, name)
      .bind(2, def.startWith)
      .bind(3, def.incrementBy)
      .bind(4, minValue)
      .bind(5, maxValue)
      .bind(6, def.cycle ? "Y" : "N")
      .run();
  scope.succeed();
  // Caches are cleared after the commit, so later translations know the new sequence.
  invalidateCaches();
}

void SessionImpl::dropSequence(const std::string& name) {
  WriteScope scope(*this);
  RawQuery q(conn_.get(), "DELETE FROM SUITEDB_SEQUENCES WHERE NAME = ?1");
  q.bind(1, upperName(name)).run();
  // Throwing before `succeed()` leaves the `WriteScope` destructor to roll back an implicit
  // transaction.
  if (q.changes() == 0) throw Error(2289, "sequence does not exist");
  scope.succeed();
  invalidateCaches();
}

// --- catalog for the translator ---

bool SessionImpl::isRoutine(const std::string& qualifiedUpper) const {
  return db_->routines().contains(qualifiedUpper);
}

bool SessionImpl::isSequence(const std::string& qualifiedUpper) const {
  RawQuery q(conn_.get(), "SELECT 1 FROM SUITEDB_SEQUENCES WHERE NAME = ?1");
  q.bind(1, upperName(qualifiedUpper));
  return q.step();
}

std::optional<std::vector<sql::CatalogColumn>> SessionImpl::tableColumns(const std::string& nameUpper) const {
  // A missing table is cached as an empty optional too, so it is looked up once until the caches
  // are cleared.
  if (auto it = columnCache_.find(nameUpper); it != columnCache_.end()) return it->second;
  RawQuery q(conn_.get(), "SELECT name, type FROM pragma_table_info(?1)");
  q.bind(1, nameUpper);
  std::vector<sql::CatalogColumn> columns;
  while (q.step()) columns.push_back({q.value(0).asText(), q.value(1).asText()});
  std::optional<std::vector<sql::CatalogColumn>> result;
  if (!columns.empty()) result = std::move(columns);
  columnCache_[nameUpper] = result;
  return result;
}

std::vector<std::vector<std::string>> SessionImpl::uniqueKeys(const std::string& nameUpper) const {
  if (auto it = uniqueKeyCache_.find(nameUpper); it != uniqueKeyCache_.end()) return it->second;
  std::vector<std::vector<std::string>> keys;
  RawQuery pk(conn_.get(), "SELECT name FROM pragma_table_info(?1) WHERE pk > 0 ORDER BY pk");
  pk.bind(1, nameUpper);
  std::vector<std::string> primary;
  while (pk.step()) primary.push_back(pk.value(0).asText());
  // The primary key comes first, with its columns in key order.
  if (!primary.empty()) keys.push_back(std::move(primary));
  // Unique indexes on plain columns only: an expression or a partial index fixes no column.
  RawQuery unique(conn_.get(),
                  "SELECT l.name, i.name FROM pragma_index_list(?1) l, pragma_index_info(l.name) i "
                  "WHERE l.\"unique\" = 1 AND l.partial = 0 ORDER BY l.seq, i.seqno");
  unique.bind(1, nameUpper);
  std::string index;
  bool plainColumns = true;
  // Rows come grouped by index. A null column name means an expression, and such an index is
  // popped when the next index starts, or after the loop for the last one. An index on (A,
  // expression) therefore adds no key.
  while (unique.step()) {
    if (unique.value(0).asText() != index) {
      if (!plainColumns) keys.pop_back();
      index = unique.value(0).asText();
      keys.emplace_back();
      plainColumns = true;
    }
    const Value column = unique.value(1);
    plainColumns = plainColumns && !column.isNull();
    keys.back().push_back(column.asText());
  }
  if (!plainColumns) keys.pop_back();
  return uniqueKeyCache_[nameUpper] = keys;
}

// --- transactions ---

void SessionImpl::beginTx(TxState state, SequenceUse sequences) {
  using T = TransactionStatements;
  // A database file opened read-only is still read: its transactions take no write
  // lock, and a write in them fails with ORA-16000.
  txStatements_.run(sqlite3_db_readonly(conn_.get(), "main") == 1 ? T::Begin : T::BeginImmediate);
  // A savepoint lets `rollbackWork` undo the work while keeping the write lock, then write the
  // sequence positions before committing.
  savepoint_ = state == TxState::Explicit || sequences == SequenceUse::Possible;
  if (savepoint_) {
    try {
      txStatements_.run(T::Savepoint);
    } catch (...) {
      // If the savepoint fails, the transaction just begun is ended, so `tx_` stays None.
      txStatements_.run(T::Rollback);
      throw;
    }
  }
  tx_ = state;
  sequenceHighWater_.clear();
}

void SessionImpl::startTransaction() {
  // Nesting is refused; a WriteScope joins an open transaction instead.
  if (tx_ != TxState::None) throw Error(0, "a transaction is already open");
  beginTx(TxState::Explicit);
}

void SessionImpl::commit() {
  // COMMIT and ROLLBACK act only on an explicit transaction. Implicit ones belong to their
  // WriteScope, so outside an explicit transaction these do nothing.
  if (tx_ == TxState::Explicit) commitWork();
}

void SessionImpl::rollback() {
  if (tx_ == TxState::Explicit) rollbackWork();
}

void SessionImpl::commitWork() {
  if (tx_ == TxState::None) return;
  txStatements_.run(TransactionStatements::Commit);
  tx_ = TxState::None;
  // Committing and rolling back both advance the generation.
  ++txGeneration_;
  sequenceHighWater_.clear();
  reopenScopeTx();
}

void SessionImpl::restoreSequences() {
  writeSequencePositions(sequenceHighWater_);
}

void SessionImpl::writeSequencePositions(const std::map<std::string, int64_t>& positions) {
  for (const auto& [name, last] : positions)
    RawQuery(conn_.get(), "UPDATE SUITEDB_SEQUENCES SET LAST_NUMBER = ?1 WHERE NAME = ?2")
        .bind(1, last)
        .bind(2, name)
        .run();
}

void SessionImpl::rollbackWork() {
  if (tx_ == TxState::None) return;
  // Sequence numbers handed out stay used, as on the original: undo the work but
  // write the sequences' positions again before the write lock is released.
  const auto highWater = std::move(sequenceHighWater_);
  sequenceHighWater_.clear();
  tx_ = TxState::None;
  ++txGeneration_;
  using T = TransactionStatements;
  // Autocommit here means SQLite has already ended the transaction. A new one is opened only when
  // there are sequence positions to write.
  if (sqlite3_get_autocommit(conn_.get())) {
    // SQLite already rolled back after an I/O failure.
    if (highWater.empty()) return reopenScopeTx();
    txStatements_.run(T::BeginImmediate);
  } else if (savepoint_) {
    // Rolling back to the savepoint keeps the transaction and its lock, so no other writer can
    // take the sequence numbers before the rewrite.
    txStatements_.run(T::RollbackToSavepoint);
  } else {
    txStatements_.run(T::Rollback);
    if (highWater.empty()) return reopenScopeTx();
    txStatements_.run(T::BeginImmediate);
  }
  try {
    // E.g. `nextval` handed out 5 and stored 6. After rollback, 6 is written again, so the next
    // call gives 6, not 5.
    writeSequencePositions(highWater);
    txStatements_.run(T::Commit);
  } catch (...) {
    txStatements_.run(T::Rollback);
    throw;
  }
  reopenScopeTx();
}

// Work rolled back or committed under an open WriteScope goes on in a new implicit transaction.
void SessionImpl::reopenScopeTx() {
  if (scopeDepth_ > 0) beginTx(TxState::Implicit);
}

SessionImpl::WriteScope::WriteScope(SessionImpl& s, SequenceUse sequences) : s_(s) {
  // Only a scope opened when no transaction exists starts one. Nested scopes and explicit
  // transactions join the running one.
  if (s_.tx_ == TxState::None) s_.beginTx(TxState::Implicit, sequences);
  ++s_.scopeDepth_;
}

void SessionImpl::WriteScope::succeed() {
  if (done_) return;
  done_ = true;
  // Only the outermost scope of an implicit transaction commits. With depth 2, the inner
  // `succeed()` just drops the depth to 1. A failed commit is rolled back and rethrown.
  if (--s_.scopeDepth_ == 0 && s_.tx_ == TxState::Implicit) {
    try {
      s_.commitWork();
    } catch (...) {
      s_.rollbackWork();
      throw;
    }
  }
}

SessionImpl::WriteScope::~WriteScope() {
  if (done_) return;
  // A scope ended without `succeed()` rolls back only when it is the outermost implicit one, and
  // errors are swallowed. Inside an explicit transaction nothing is undone here.
  if (--s_.scopeDepth_ == 0 && s_.tx_ == TxState::Implicit) {
    try {
      s_.rollbackWork();
    } catch (...) {
    }
  }
}

}  // namespace suitedb::detail
