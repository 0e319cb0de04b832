#pragma once
// The engine's Database: one SQLite file, its routine registry and its clock.

#include <atomic>
#include <mutex>
#include <optional>

#include "platform/suitedb/clock.h"
#include "platform/suitedb/database.h"
#include "platform/suitedb/routine_registry.h"
#include "platform/suitedb/sqlite_util.h"

namespace suitedb::detail {

class SessionImpl;

enum class SessionKind { User, Admin, Job };

class DatabaseImpl : public Database, public std::enable_shared_from_this<DatabaseImpl> {
 public:
  DatabaseImpl(std::string path, ConnectionPtr control);

  std::unique_ptr<Session> connect(const std::string& user, const std::string& password) override;
  void registerRoutine(const std::string& qualifiedName, RoutineFn fn) override;
  const std::string& path() const override { return path_; }

  std::unique_ptr<Session> adminSession() override;
  void createUser(const std::string& user, const std::string& password) override;
  void setPassword(const std::string& user, const std::string& password) override;
  void dropUser(const std::string& user) override;
  void setRolePassword(const std::string& role, const std::string& password) override;
  void useMinimalHashCostForTests() override { minimalHashCost_ = true; }

  void setClockOffsetSeconds(int64_t seconds) override;
  int64_t clockOffsetSeconds() const override { return offsetSeconds_.load(); }
  void setFixedClock(const DateTime* machineNow) override;
  DateTime sysdate() const override;

  std::vector<JobRun> runDueJobs() override;

  RoutineRegistry& routines() { return routines_; }
  std::unique_ptr<SessionImpl> openSession(const std::string& user, SessionKind kind);
  // Checks a role password against its stored hash (ORA-01979 when wrong).
  void verifyRolePassword(const std::string& role, const std::string& password);

 private:
  std::string path_;
  ConnectionPtr control_;  // dictionary work of the administration calls
  mutable std::mutex controlMutex_;
  RoutineRegistry routines_;
  std::atomic<int64_t> offsetSeconds_{0};
  DatabaseClock clock_;
  std::atomic<bool> minimalHashCost_{false};
};

}  // namespace suitedb::detail
