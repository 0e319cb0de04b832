#include "platform/suitedb/database_impl.h"

#include <sys/stat.h>

#include <cmath>

#include "platform/suitedb/builtin_routines.h"
#include "platform/suitedb/clock.h"
#include "platform/suitedb/dictionary.h"
#include "platform/suitedb/password.h"
#include "platform/suitedb/server/pg_connection.h"
#include "platform/suitedb/server/server_database.h"
#include "platform/suitedb/session_impl.h"

namespace suitedb {

namespace {

// ORA-01122, SQLite's "file is not a database".
constexpr int kNotADatabase = 1122;

bool fileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::shared_ptr<detail::DatabaseImpl> makeDatabase(const std::string& path, detail::ConnectionPtr control) {
  auto db = std::make_shared<detail::DatabaseImpl>(path, std::move(control));
  detail::registerBuiltinRoutines(db->routines());
  return db;
}

}  // namespace

// A "postgresql://" setting names a server database; anything else is a database file.
std::shared_ptr<Database> Database::open(const std::string& path) {
  if (server::isServerSetting(path)) return server::ServerDatabase::open(path);
  if (!fileExists(path)) detail::throwUnresolvedDatabase(path, "no such database file");
  detail::ConnectionPtr control;
  bool ofTheSuite = false;
  try {
    control = detail::openConnection(path, false);
    ofTheSuite = detail::hasDictionary(control.get());
  } catch (const Error& e) {
    // Any other file (a text, an image) fails SQLite's own check on its first read.
    if (e.code() != kNotADatabase) throw;
  }
  if (!ofTheSuite) detail::throwUnresolvedDatabase(path, "the file is not a database of the suite");
  return makeDatabase(path, std::move(control));
}

std::shared_ptr<Database> Database::create(const std::string& path) {
  if (server::isServerSetting(path)) return server::ServerDatabase::create(path);
  if (fileExists(path)) throw Error(1543, "database file '" + path + "' already exists");
  auto control = detail::openConnection(path, true);
  detail::createDictionary(control.get());
  return makeDatabase(path, std::move(control));
}

namespace detail {

DatabaseImpl::DatabaseImpl(std::string path, ConnectionPtr control)
    : path_(std::move(path)), control_(std::move(control)) {
  const auto offset = readSetting(control_.get(), "CLOCK_OFFSET_SECONDS");
  offsetSeconds_ = offset ? std::stoll(*offset) : 0;
}

std::unique_ptr<Session> DatabaseImpl::connect(const std::string& user, const std::string& password) {
  const std::string name = upperName(user);
  std::string hash;
  std::string status;
  {
    std::lock_guard lock(controlMutex_);
    RawQuery q(control_.get(), "SELECT PASSWORD_HASH, ACCOUNT_STATUS FROM SUITEDB_USERS WHERE USERNAME = ?1");
    q.bind(1, name);
    if (q.step()) {
      hash = q.value(0).asText();
      status = q.value(1).asText();
    }
  }
  // The same answer for an unknown user and a wrong password.
  if (name.empty() || !verifyPassword(hash, password))
    throw Error(1017, "invalid username/password; logon denied");
  if (status.rfind("LOCKED", 0) == 0) throw Error(28000, "the account is locked");
  return openSession(name, SessionKind::User);
}

std::unique_ptr<SessionImpl> DatabaseImpl::openSession(const std::string& user, SessionKind kind) {
  return std::make_unique<SessionImpl>(shared_from_this(), openConnection(path_, false), user, kind);
}

void DatabaseImpl::registerRoutine(const std::string& qualifiedName, RoutineFn fn) {
  routines_.add(qualifiedName, std::move(fn));
}

std::unique_ptr<Session> DatabaseImpl::adminSession() {
  return openSession("SYSTEM", SessionKind::Admin);
}

void DatabaseImpl::createUser(const std::string& user, const std::string& password) {
  const std::string name = upperName(user);
  if (name.empty()) throw Error(1935, "missing user or role name");
  const std::string hash = hashPassword(password, minimalHashCost_);
  std::lock_guard lock(controlMutex_);
  RawQuery exists(control_.get(),
                  "SELECT 1 FROM SUITEDB_USERS WHERE USERNAME = ?1 UNION ALL SELECT 1 FROM SUITEDB_ROLES "
                  "WHERE ROLE = ?1");
  exists.bind(1, name);
  if (exists.step()) throw Error(1920, "user name '" + name + "' conflicts with another user or role name");
  RawQuery(control_.get(),
           "INSERT INTO SUITEDB_USERS (USERNAME, USER_ID, PASSWORD_HASH, CREATED) "
           "VALUES (?1, (SELECT COALESCE(MAX(USER_ID), 100) + 1 FROM SUITEDB_USERS), ?2, ?3)")
      .bind(1, name)
      .bind(2, hash)
      .bind(3, sysdate())
      .run();
}

void DatabaseImpl::setPassword(const std::string& user, const std::string& password) {
  const std::string name = upperName(user);
  const std::string hash = hashPassword(password, minimalHashCost_);
  std::lock_guard lock(controlMutex_);
  RawQuery q(control_.get(), "UPDATE SUITEDB_USERS SET PASSWORD_HASH = ?2 WHERE USERNAME = ?1");
  q.bind(1, name).bind(2, hash).run();
  if (q.changes() == 0) throw Error(1918, "user '" + name + "' does not exist");
}

void DatabaseImpl::dropUser(const std::string& user) {
  const std::string name = upperName(user);
  std::lock_guard lock(controlMutex_);
  RawQuery q(control_.get(), "DELETE FROM SUITEDB_USERS WHERE USERNAME = ?1");
  q.bind(1, name).run();
  if (q.changes() == 0) throw Error(1918, "user '" + name + "' does not exist");
}

void DatabaseImpl::setRolePassword(const std::string& role, const std::string& password) {
  const std::string name = upperName(role);
  if (name.empty()) throw Error(1935, "missing user or role name");
  const std::string hash = hashPassword(password, minimalHashCost_);
  std::lock_guard lock(controlMutex_);
  RawQuery(control_.get(),
           "INSERT INTO SUITEDB_ROLES (ROLE, PASSWORD_HASH) VALUES (?1, ?2) "
           "ON CONFLICT (ROLE) DO UPDATE SET PASSWORD_HASH = excluded.PASSWORD_HASH")
      .bind(1, name)
      .bind(2, hash)
      .run();
}

void DatabaseImpl::verifyRolePassword(const std::string& role, const std::string& password) {
  const std::string name = upperName(role);
  std::string hash;
  {
    std::lock_guard lock(controlMutex_);
    RawQuery q(control_.get(), "SELECT PASSWORD_HASH FROM SUITEDB_ROLES WHERE ROLE = ?1");
    q.bind(1, name);
    if (!q.step()) throw Error(1924, "role '" + name + "' not granted or does not exist");
    hash = q.value(0).asText();
  }
  if (!verifyPassword(hash, password))
    throw Error(1979, "missing or invalid password for role '" + name + "'");
}

void DatabaseImpl::setClockOffsetSeconds(int64_t seconds) {
  std::lock_guard lock(controlMutex_);
  writeSetting(control_.get(), "CLOCK_OFFSET_SECONDS", std::to_string(seconds));
  offsetSeconds_ = seconds;
}

void DatabaseImpl::setFixedClock(const DateTime* machineNow) {
  clock_.setFixed(machineNow);
}

DateTime DatabaseImpl::sysdate() const {
  return clock_.sysdate(offsetSeconds_.load());
}

}  // namespace detail
}  // namespace suitedb
