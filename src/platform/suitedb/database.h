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
  std::string typeName;  // "NUMBER", "VARCHAR2", "CHAR", "DATE", "CLOB", "BLOB", "FLOAT";
                         // empty when the type of an expression is unknown (values then come
                         // back with the type they were stored with)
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

  // Session state kept by the engine and the stored routines.
  virtual bool roleEnabled() const = 0;      // SET ROLE ZAVRO_USER IDENTIFIED BY … succeeded
  virtual bool nlsApplied() const = 0;       // ZAVRO.SET_NLS_PARAMETERS ran
  virtual Value currentCompany() const = 0;  // ZAVRO.PKG_ZAVRO.SET_EMPRESA; Null before
  virtual void setCurrentCompany(const Value& company) = 0;
  virtual void markNlsApplied() = 0;
};

// One run of a scheduled job by Database::runDueJobs.
struct JobRun {
  int64_t job = 0;
  bool succeeded = false;
  std::string error;  // the error text when the run failed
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

  // Opens an existing database file; ORA-12154 naming the file when it is missing or no database.
  static std::shared_ptr<Database> open(const std::string& path);
  // Creates an empty database file holding only the engine's own dictionary.
  static std::shared_ptr<Database> create(const std::string& path);

  // Logs a user on; ORA-01017 on a wrong user or password.
  virtual std::unique_ptr<Session> connect(const std::string& user, const std::string& password) = 0;

  // Stored routines by qualified name ("ZAVRO.PKG_ZAVRO.GET_EMPRESA"), case-insensitive.
  virtual void registerRoutine(const std::string& qualifiedName, RoutineFn fn) = 0;

  virtual const std::string& path() const = 0;

  // --- administration (init tooling, the command line and tests) ---

  // A session of the engine's owner: no password, the role checks do not apply, DDL and
  // the engine's own tables are open to it. Other sessions cannot read or write the
  // engine's tables (ORA-00942), run DDL or write the dictionary (ORA-01031).
  virtual std::unique_ptr<Session> adminSession() = 0;

  // Users and the role password are stored only as Argon2id hashes. User names are
  // upper-cased as the original does for unquoted names.
  virtual void createUser(const std::string& user, const std::string& password) = 0;
  virtual void setPassword(const std::string& user, const std::string& password) = 0;
  virtual void dropUser(const std::string& user) = 0;
  virtual void setRolePassword(const std::string& role, const std::string& password) = 0;
  // Test databases only: hashes made from now on by this object use Argon2id's minimum
  // cost, so fixtures that create users are fast. Verification reads the cost from the hash.
  virtual void useMinimalHashCostForTests() = 0;

  // SYSDATE is the machine clock (local time) plus this offset, kept in the database.
  virtual void setClockOffsetSeconds(int64_t seconds) = 0;
  void setClockOffsetHours(double hours) { setClockOffsetSeconds(static_cast<int64_t>(hours * 3600)); }
  virtual int64_t clockOffsetSeconds() const = 0;
  // Tests: replace the machine clock by a fixed day count (the offset still applies);
  // nullptr goes back to the machine clock. Not stored in the database.
  virtual void setFixedClock(const DateTime* machineNow) = 0;
  // The current SYSDATE of this database.
  virtual DateTime sysdate() const = 0;

  // Runs every job of DBA_JOBS that is due and not broken, as its LOG_USER (the user
  // who submitted it through the job routines) with that user's rights, and reschedules
  // it from its INTERVAL. A job whose user no longer exists or is locked fails. Returns
  // what ran.
  virtual std::vector<JobRun> runDueJobs() = 0;
};

}  // namespace suitedb
