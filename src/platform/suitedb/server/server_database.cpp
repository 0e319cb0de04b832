#include "platform/suitedb/server/server_database.h"

#include <charconv>

#include "platform/suitedb/clock.h"
#include "platform/suitedb/password.h"
#include "platform/suitedb/routine_registry.h"
#include "platform/suitedb/server/server_dictionary.h"
#include "platform/suitedb/server/server_session.h"
#include "platform/suitedb/server/server_types.h"
#include "platform/suitedb/sql/translate_context.h"

namespace suitedb::server {
namespace {

std::string checkedUserName(const std::string& user) {
  const std::string name = detail::upperName(user);
  if (name.empty()) throw Error(1935, "missing user or role name");
  return name;
}

// The server keeps only its SCRAM verifier, made here, so the password itself never travels
// to the server nor appears in its statement log.
std::string verifierLiteral(PGconn* conn, const std::string& name, const std::string& password) {
  char* verifier = PQencryptPasswordConn(conn, password.c_str(), name.c_str(), "scram-sha-256");
  if (!verifier) throw serverError(conn, nullptr);
  const std::string literal = quoteLiteral(conn, verifier);
  PQfreemem(verifier);
  return literal;
}

}  // namespace

std::shared_ptr<Database> ServerDatabase::open(const std::string& setting) {
  ConnectionPtr control = connectTo(setting);
  if (!hasDictionary(control.get()))
    throw Error(12154, "TNS:could not resolve the connect identifier specified (" + redactedSetting(setting) +
                           ": the database is not a database of the suite)");
  return std::shared_ptr<Database>(new ServerDatabase(setting, std::move(control)));
}

std::shared_ptr<Database> ServerDatabase::create(const std::string& setting) {
  ConnectionPtr control = connectTo(setting);
  if (hasDictionary(control.get()))
    throw Error(1543, "database '" + redactedSetting(setting) + "' already exists");
  createDictionary(control.get());
  return std::shared_ptr<Database>(new ServerDatabase(setting, std::move(control)));
}

ServerDatabase::ServerDatabase(std::string setting, ConnectionPtr control)
    : setting_(std::move(setting)), shownSetting_(redactedSetting(setting_)), control_(std::move(control)) {}

std::unique_ptr<Session> ServerDatabase::connect(const std::string& user, const std::string& password) {
  const std::string name = detail::upperName(user);
  if (name.empty()) throw Error(1017, "invalid username/password; logon denied");
  return openSession(connectTo(setting_, &name, &password), name, false);
}

std::unique_ptr<Session> ServerDatabase::adminSession() {
  return openSession(connectTo(setting_), "SYSTEM", true);
}

std::unique_ptr<Session> ServerDatabase::openSession(ConnectionPtr conn, std::string user, bool admin) {
  prepareSession(conn.get());
  return std::make_unique<ServerSession>(shared_from_this(), std::move(conn), std::move(user), admin);
}

void ServerDatabase::prepareSession(PGconn* conn) const {
  if (const std::optional<double> fixed = clock_.fixed())
    run(conn, "SELECT set_config('suitedb.fixed_clock', $1, false)", {toParam(Value(*fixed))});
}

void ServerDatabase::registerRoutine(const std::string& qualifiedName, RoutineFn) {
  throw Error(3001, "unimplemented feature: stored routine " + detail::upperName(qualifiedName) +
                        " on a server database");
}

void ServerDatabase::createUser(const std::string& user, const std::string& password) {
  const std::string name = checkedUserName(user);
  std::lock_guard lock(controlMutex_);
  const std::string literal = verifierLiteral(control_.get(), name, password);
  try {
    run(control_.get(), "CREATE ROLE " + sql::quoteIdent(name) + " LOGIN NOINHERIT IN ROLE " +
                            sql::quoteIdent(kSuiteRole) + " PASSWORD " + literal);
  } catch (const Error& e) {
    if (e.code() == 1920)
      throw Error(1920, "user name '" + name + "' conflicts with another user or role name");
    throw;
  }
}

void ServerDatabase::setPassword(const std::string& user, const std::string& password) {
  const std::string name = checkedUserName(user);
  std::lock_guard lock(controlMutex_);
  const std::string literal = verifierLiteral(control_.get(), name, password);
  try {
    run(control_.get(), "ALTER ROLE " + sql::quoteIdent(name) + " PASSWORD " + literal);
  } catch (const Error& e) {
    if (e.code() == 1918) throw Error(1918, "user '" + name + "' does not exist");
    throw;
  }
}

void ServerDatabase::dropUser(const std::string& user) {
  const std::string name = checkedUserName(user);
  std::lock_guard lock(controlMutex_);
  try {
    run(control_.get(), "DROP ROLE " + sql::quoteIdent(name));
  } catch (const Error& e) {
    if (e.code() == 1918) throw Error(1918, "user '" + name + "' does not exist");
    throw;
  }
}

void ServerDatabase::setRolePassword(const std::string& role, const std::string& password) {
  const std::string name = checkedUserName(role);
  const std::string hash = detail::hashPassword(password, minimalHashCost_);
  std::lock_guard lock(controlMutex_);
  run(control_.get(),
      "INSERT INTO \"SUITEDB_ROLES\" (\"ROLE\", \"PASSWORD_HASH\") VALUES ($1, $2) "
      "ON CONFLICT (\"ROLE\") DO UPDATE SET \"PASSWORD_HASH\" = excluded.\"PASSWORD_HASH\"",
      {{name}, {hash}});
}

void ServerDatabase::verifyRolePassword(PGconn* conn, const std::string& role,
                                        const std::string& password) const {
  const std::string name = detail::upperName(role);
  const ResultPtr r = run(conn, "SELECT suitedb_role_hash($1)", {{name}});
  if (PQgetisnull(r.get(), 0, 0)) throw Error(1924, "role '" + name + "' not granted or does not exist");
  if (!detail::verifyPassword(PQgetvalue(r.get(), 0, 0), password))
    throw Error(1979, "missing or invalid password for role '" + name + "'");
}

void ServerDatabase::setClockOffsetSeconds(int64_t seconds) {
  std::lock_guard lock(controlMutex_);
  run(control_.get(),
      "INSERT INTO \"SUITEDB_SETTINGS\" (\"NAME\", \"VALUE\") VALUES ('CLOCK_OFFSET_SECONDS', $1) "
      "ON CONFLICT (\"NAME\") DO UPDATE SET \"VALUE\" = excluded.\"VALUE\"",
      {{std::to_string(seconds)}});
}

int64_t ServerDatabase::clockOffsetSeconds() const {
  std::lock_guard lock(controlMutex_);
  const ResultPtr r = run(
      control_.get(), "SELECT \"VALUE\" FROM \"SUITEDB_SETTINGS\" WHERE \"NAME\" = 'CLOCK_OFFSET_SECONDS'");
  if (PQntuples(r.get()) == 0) return 0;
  int64_t v = 0;
  const char* text = PQgetvalue(r.get(), 0, 0);
  std::from_chars(text, text + PQgetlength(r.get(), 0, 0), v);
  return v;
}

void ServerDatabase::setFixedClock(const DateTime* machineNow) {
  clock_.setFixed(machineNow);
}

DateTime ServerDatabase::sysdate() const {
  return clock_.sysdate(clockOffsetSeconds());
}

std::vector<JobRun> ServerDatabase::runDueJobs() {
  throw Error(3001, "unimplemented feature: the job queue of a server database");
}

}  // namespace suitedb::server
