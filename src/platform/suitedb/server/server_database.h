#pragma once
// The suite database on a PostgreSQL server: the same Database interface as the embedded
// engine, chosen by a "postgresql://" setting. Users are the server's login roles; the
// suite's objects are granted to the role ZAVRO_USER, which a user takes on with the
// role password (SET ROLE … IDENTIFIED BY).

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/suitedb/clock.h"
#include "platform/suitedb/database.h"
#include "platform/suitedb/server/pg_connection.h"

namespace suitedb::server {

class ServerDatabase : public Database, public std::enable_shared_from_this<ServerDatabase> {
 public:
  // ORA-12154 when the server database holds no suite database.
  static std::shared_ptr<Database> open(const std::string& setting);
  // Installs the engine's objects in an empty server database; ORA-01543 when it has them.
  static std::shared_ptr<Database> create(const std::string& setting);

  std::unique_ptr<Session> connect(const std::string& user, const std::string& password) override;
  void registerRoutine(const std::string& qualifiedName, RoutineFn fn) override;
  const std::string& path() const override { return shownSetting_; }

  std::unique_ptr<Session> adminSession() override;
  void createUser(const std::string& user, const std::string& password) override;
  void setPassword(const std::string& user, const std::string& password) override;
  void dropUser(const std::string& user) override;
  void setRolePassword(const std::string& role, const std::string& password) override;
  void useMinimalHashCostForTests() override { minimalHashCost_ = true; }

  void setClockOffsetSeconds(int64_t seconds) override;
  int64_t clockOffsetSeconds() const override;
  void setFixedClock(const DateTime* machineNow) override;
  DateTime sysdate() const override;

  std::vector<JobRun> runDueJobs() override;

  // The role password's check for a session's SET ROLE (ORA-01979 when wrong).
  void verifyRolePassword(PGconn* conn, const std::string& role, const std::string& password) const;
  // What a new session sets up: the fixed clock of tests.
  void prepareSession(PGconn* conn) const;

 private:
  ServerDatabase(std::string setting, ConnectionPtr control);
  std::unique_ptr<Session> openSession(ConnectionPtr conn, std::string user, bool admin);

  std::string setting_;       // with the owner's credentials: never shown
  std::string shownSetting_;  // without the password
  ConnectionPtr control_;     // the owner's connection for administration
  mutable std::mutex controlMutex_;
  detail::DatabaseClock clock_;
  bool minimalHashCost_ = false;
};

}  // namespace suitedb::server
