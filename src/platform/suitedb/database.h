#pragma once
// The substitute suite database: an embedded engine on SQLite that accepts the
// Oracle SQL and PL/SQL the plug-in sends.
//
//   auto db = suitedb::Database::open("demo.db");
//   auto s = db->connect("GERENTE", password);      // ORA-01017 when wrong
//   auto st = s->prepare("SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E");
//   st->bind("e", 1);                               // bind names are case-insensitive
//   while (st->step()) use(st->value(0));

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/suitedb/error.h"
#include "platform/suitedb/value.h"

namespace suitedb {

// A result column as the original database would describe it.
struct ColumnMeta {
  std::string name;      // unquoted names upper-case; quoted aliases exactly as written
  std::string typeName;  // "NUMBER", "VARCHAR2", "CHAR", "DATE", "CLOB", "BLOB", "FLOAT"
  int precision = 0;     // NUMBER(p,s): p (0 when not declared); VARCHAR2(n): n
  int scale = 0;         // NUMBER(p,s): s
  bool hasPrecision = false;
};

class Statement {
 public:
  virtual ~Statement() = default;

  // Distinct bind names in order of first appearance, upper-case (":1" gives "1").
  virtual const std::vector<std::string>& parameterNames() const = 0;
  // Binds by name, case-insensitively; an unset parameter is Null. An empty text is Null.
  virtual void bind(std::string_view name, const Value& value) = 0;
  virtual void clearBindings() = 0;

  // Result columns (empty for statements that return no rows).
  virtual const std::vector<ColumnMeta>& columns() const = 0;

  // Runs the statement, or moves to its next row. Returns false when there is no
  // (further) row. For statements without rows the first call does all the work.
  virtual bool step() = 0;
  virtual Value value(int column) const = 0;

  // Rows written by the last run (INSERT, UPDATE, DELETE).
  virtual int64_t rowsAffected() const = 0;

  // Back to before the first step, keeping the bindings.
  virtual void reset() = 0;
};

class Database;

// One connection of one user. Not thread-safe; one thread uses it at a time.
class Session {
 public:
  virtual ~Session() = default;

  virtual std::unique_ptr<Statement> prepare(std::string_view sql) = 0;

  // Explicit transactions; outside one, every statement commits on its own.
  virtual void startTransaction() = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
  virtual bool inTransaction() const = 0;

  virtual const std::string& user() const = 0;
  virtual Database& database() = 0;
};

// Arguments and result of a stored routine implemented in native code.
struct RoutineCall {
  Session& session;
  std::vector<Value> args;
};
using RoutineFn = std::function<Value(RoutineCall&)>;

class Database {
 public:
  virtual ~Database() = default;

  // Opens an existing database file; ORA-12154-like error when it is missing.
  static std::shared_ptr<Database> open(const std::string& path);
  // Creates an empty database file holding only the engine's own dictionary.
  static std::shared_ptr<Database> create(const std::string& path);

  // Logs a user on; ORA-01017 on a wrong user or password.
  virtual std::unique_ptr<Session> connect(const std::string& user, const std::string& password) = 0;

  // Stored routines by qualified name ("ZAVRO.PKG_ZAVRO.GET_EMPRESA"), case-insensitive.
  virtual void registerRoutine(const std::string& qualifiedName, RoutineFn fn) = 0;

  virtual const std::string& path() const = 0;
};

}  // namespace suitedb
