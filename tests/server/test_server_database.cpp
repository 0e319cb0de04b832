/*
 * Gives each test an empty database of its own on the test server, and drops it together with the
 * cluster roles that are members of ZAVRO_USER once the test is done. testServerSetting reads the
 * owner's connection string from the file named by SUITEDB_TEST_SERVER_FILE. EmptyServerDatabase
 * uses that string to connect through libpq, creates a database under a new name and builds its
 * own setting by putting that name in place of the maintenance database. createTestDatabase ties
 * that object's life to the Database it returns, and when the variable is unset it falls back to a
 * database file at the given path.
 */
#include "test_server_database.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace suitedb::server_test {
namespace {

void exec(PGconn* conn, const std::string& sql) {
  PGresult* r = PQexec(conn, sql.c_str());
  const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
  // The message is copied before PQclear, because the text belongs to the result that PQclear
  // frees.
  const std::string error = ok ? "" : PQresultErrorMessage(r);
  PQclear(r);
  if (!ok) throw std::runtime_error("test server: " + error);
}

// A connection of the owner to the cluster's maintenance database.
std::unique_ptr<PGconn, void (*)(PGconn*)> ownerConnection(const std::string& setting) {
  // PQfinish is the deleter, so the connection is closed even when the status check below throws.
  std::unique_ptr<PGconn, void (*)(PGconn*)> conn(PQconnectdb(setting.c_str()), PQfinish);
  if (PQstatus(conn.get()) != CONNECTION_OK)
    throw std::runtime_error(std::string("test server: ") + PQerrorMessage(conn.get()));
  return conn;
}

// The setting with another database name: test_server.sh writes ".../postgres?host=…".
std::string withDatabase(const std::string& setting, const std::string& name) {
  const size_t at = setting.find("/postgres?");
  if (at == std::string::npos) throw std::runtime_error("test server: unexpected setting format");
  // "/postgres" is 9 characters, so the query part is kept as it is. For example,
  // ".../postgres?host=/s" with name "t1" becomes ".../t1?host=/s".
  return setting.substr(0, at) + "/" + name + setting.substr(at + 9);
}

// The users of the suite are the cluster's roles: each test creates its own.
void dropSuiteUsers(PGconn* conn) {
  PGresult* r =
      PQexec(conn,
             "SELECT quote_ident(u.rolname) FROM pg_auth_members m JOIN pg_roles u ON u.oid = m.member "
             "JOIN pg_roles g ON g.oid = m.roleid WHERE g.rolname = 'ZAVRO_USER'");
  // quote_ident keeps each role name exactly as stored, so names with mixed case are dropped
  // correctly.
  for (int i = 0; i < PQntuples(r); ++i) exec(conn, std::string("DROP ROLE ") + PQgetvalue(r, i, 0));
  PQclear(r);
}

void dropDatabaseAndUsers(const std::string& owner, const std::string& name) {
  auto conn = ownerConnection(owner);
  // WITH (FORCE) drops the database even while sessions of the test are still connected.
  exec(conn.get(), "DROP DATABASE IF EXISTS \"" + name + "\" WITH (FORCE)");
  dropSuiteUsers(conn.get());
}

}  // namespace

std::optional<std::string> testServerSetting() {
  const char* file = std::getenv("SUITEDB_TEST_SERVER_FILE");
  if (!file) return std::nullopt;
  std::ifstream in(file);
  std::string setting;
  // An empty first line throws rather than returning an empty setting.
  if (!std::getline(in, setting) || setting.empty())
    throw std::runtime_error(std::string("test server: no setting in ") + file);
  return setting;
}

EmptyServerDatabase::EmptyServerDatabase() {
  const auto owner = testServerSetting();
  if (!owner) throw std::runtime_error("test server: SUITEDB_TEST_SERVER_FILE is not set");
  static std::atomic<int> count{0};
  owner_ = *owner;
  // The process id plus a counter shared by every instance gives each database a name distinct
  // both across test processes and within one.
  name_ = "suitedb_test_" + std::to_string(::getpid()) + "_" + std::to_string(++count);
  auto conn = ownerConnection(owner_);
  // A database left under the same name is dropped first, so the CREATE that follows cannot fail
  // on a duplicate name.
  exec(conn.get(), "DROP DATABASE IF EXISTS \"" + name_ + "\" WITH (FORCE)");
  exec(conn.get(), "CREATE DATABASE \"" + name_ + "\"");
  dropSuiteUsers(conn.get());  // left by a test that was killed
  setting_ = withDatabase(owner_, name_);
}

EmptyServerDatabase::~EmptyServerDatabase() {
  // A destructor must not throw, so a failed cleanup is only printed.
  try {
    dropDatabaseAndUsers(owner_, name_);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());  // the cluster goes away with the fixture anyway
  }
}

std::shared_ptr<Database> createTestDatabase(const std::string& path) {
  if (!testServerSetting()) return Database::create(path);
  auto server = std::make_shared<EmptyServerDatabase>();
  std::shared_ptr<Database> db = Database::create(server->setting());
  // The server database goes once the Database and its last session are gone.
  return std::shared_ptr<Database>(db.get(), [db, server](Database*) mutable {
    // The Database reference goes first, and only then is the server database it used dropped.
    db.reset();
    server.reset();
  });
}

}  // namespace suitedb::server_test
