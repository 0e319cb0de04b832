#pragma once
// Thin RAII layer over the SQLite C API for the engine's own statements.

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/suitedb/value.h"

namespace suitedb::detail {

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using ConnectionPtr = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Throws the error of a failed SQLite call as the original database reports it.
[[noreturn]] void throwSqliteError(sqlite3* db, int rc);

// Opens a connection configured the engine's way: WAL, busy timeout, foreign keys,
// no double-quoted string literals, case-sensitive LIKE, Oracle SQL functions.
ConnectionPtr openConnection(const std::string& path, bool create);

// ORA-12154, as a connect identifier the client cannot resolve, naming the file and why.
[[noreturn]] void throwUnresolvedDatabase(const std::string& path, const std::string& why);

void exec(sqlite3* db, const char* sql);
StmtPtr prepareRaw(sqlite3* db, std::string_view sql, bool persistent = false);

// Binds with the engine's rules: empty text is NULL, integral floats are integers,
// date-times are day counts.
void bindValue(sqlite3_stmt* st, int index, const Value& value);
// A column by its storage class.
Value columnValue(sqlite3_stmt* st, int column);

// One of the engine's own statements on its dictionary: prepare, bind, step.
class RawQuery {
 public:
  RawQuery(sqlite3* db, std::string_view sql);
  RawQuery& bind(int index, const Value& value);
  bool step();  // true while there is a row
  void run();   // steps to the end
  void reset() { sqlite3_reset(st_.get()); }
  Value value(int column) const { return columnValue(st_.get(), column); }
  int64_t changes() const { return sqlite3_changes64(db_); }

 private:
  sqlite3* db_;
  StmtPtr st_;
};

}  // namespace suitedb::detail
