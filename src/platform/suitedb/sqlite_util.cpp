#include "platform/suitedb/sqlite_util.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "platform/suitedb/error.h"
#include "platform/suitedb/sql/oracle_functions.h"

namespace suitedb::detail {

namespace {

// How long a statement waits for another connection's write lock before it fails.
constexpr int kBusyWaitSeconds = 10;
// The longest text or blob a statement may make or bind (far above any stored value).
constexpr int kMaxValueBytes = 64 * 1024 * 1024;

[[noreturn]] void throwMapped(int rc, const std::string& message) {
  sql::OraError e = sql::mapSqliteError(rc, message);
  if (e.code == 54) e.text += " (waited " + std::to_string(kBusyWaitSeconds) + " seconds for another writer)";
  throw Error(e.code, e.text);
}

// A database nobody can be writing: its folder refuses new files and no write-ahead log
// lies beside it. SQLite cannot make the log's shared-memory file there, so such a
// file is only readable as immutable.
bool unwritableAndQuiet(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || fs::exists(path + "-wal", ec)) return false;
  const fs::path folder = fs::absolute(path, ec).parent_path();
  return access(folder.c_str(), W_OK) != 0;
}

// The file's URI: the characters a URI gives a meaning to are escaped.
std::string immutableUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(path).string()) {
    if (c == '?' || c == '#' || c == '%') {
      static const char* digits = "0123456789ABCDEF";
      uri += '%';
      uri += digits[(static_cast<unsigned char>(c) >> 4) & 0xF];
      uri += digits[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

void throwSqliteError(sqlite3* db, int rc) {
  throwMapped(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

void throwUnresolvedDatabase(const std::string& path, const std::string& why) {
  throw Error(12154, "TNS:could not resolve the connect identifier specified (" + path + ": " + why + ")");
}

ConnectionPtr openConnection(const std::string& path, bool create) {
  sqlite3* raw = nullptr;
  const bool immutable = !create && unwritableAndQuiet(path);
  const int flags = immutable
                        ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX
                        : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(immutable ? immutableUri(path).c_str() : path.c_str(), &raw, flags, nullptr);
  ConnectionPtr db(raw);
  if (rc != SQLITE_OK) {
    if (!create && (rc == SQLITE_CANTOPEN || rc == SQLITE_NOTADB))
      throwUnresolvedDatabase(path, "the file cannot be opened as a database");
    throwSqliteError(db.get(), rc);
  }
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyWaitSeconds * 1000);
  sqlite3_limit(db.get(), SQLITE_LIMIT_LENGTH, kMaxValueBytes);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  if (!immutable) exec(db.get(), "PRAGMA journal_mode=WAL");
  // NORMAL is durable against a crashed process in WAL mode; only a power loss can
  // lose the last commits.
  exec(db.get(), "PRAGMA synchronous=NORMAL");
  exec(db.get(), "PRAGMA foreign_keys=ON");
  exec(db.get(), "PRAGMA case_sensitive_like=ON");
  sql::registerOracleFunctions(db.get());
  return db;
}

void exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    const std::string text = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    throwMapped(rc, text);
  }
}

StmtPtr prepareRaw(sqlite3* db, std::string_view sql, bool persistent) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                    persistent ? SQLITE_PREPARE_PERSISTENT : 0, &raw, nullptr);
  StmtPtr st(raw);
  if (rc != SQLITE_OK) throwSqliteError(db, rc);
  return st;
}

void bindValue(sqlite3_stmt* st, int index, const Value& value) {
  switch (value.type()) {
    case ValueType::Null:
      sqlite3_bind_null(st, index);
      return;
    case ValueType::Integer:
      sqlite3_bind_int64(st, index, value.asInteger());
      return;
    case ValueType::Float: {
      const double v = value.asFloat();
      if (v == std::trunc(v) && std::fabs(v) < 9.2e18)
        sqlite3_bind_int64(st, index, static_cast<sqlite3_int64>(v));
      else
        sqlite3_bind_double(st, index, v);
      return;
    }
    case ValueType::Text: {
      const std::string text = value.asText();
      if (text.empty())
        sqlite3_bind_null(st, index);
      else
        sqlite3_bind_text64(st, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      return;
    }
    case ValueType::DateTime:
      sqlite3_bind_double(st, index, value.asDateTime().days);
      return;
    case ValueType::Blob: {
      const std::string bytes = value.asText();
      if (bytes.empty())
        sqlite3_bind_null(st, index);
      else
        sqlite3_bind_blob64(st, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
      return;
    }
  }
}

Value columnValue(sqlite3_stmt* st, int column) {
  switch (sqlite3_column_type(st, column)) {
    case SQLITE_INTEGER:
      return Value(static_cast<int64_t>(sqlite3_column_int64(st, column)));
    case SQLITE_FLOAT:
      return Value(sqlite3_column_double(st, column));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
      return Value(std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, column))));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, column));
      return Value(
          Blob{std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(st, column)))});
    }
    default:
      return Value();
  }
}

RawQuery::RawQuery(sqlite3* db, std::string_view sql) : db_(db), st_(prepareRaw(db, sql)) {}

RawQuery& RawQuery::bind(int index, const Value& value) {
  bindValue(st_.get(), index, value);
  return *this;
}

bool RawQuery::step() {
  const int rc = sqlite3_step(st_.get());
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throwSqliteError(db_, rc);
}

void RawQuery::run() {
  while (step()) {
  }
}

}  // namespace suitedb::detail
