#include "platform/suitedb/job_queue.h"

#include <chrono>

#include "platform/suitedb/routine_registry.h"

namespace suitedb::detail {
namespace {

constexpr int kFailuresBeforeBroken = 16;

int64_t jobNumber(const Value& job) {
  if (job.isNull())
    throw Error(6550,
                "line 1, column 7:\nPLS-00306: wrong number or types of arguments in call to job procedure");
  return job.asInteger();
}

struct DueJob {
  int64_t job;
  std::string user;
  std::string what;
  std::string interval;
};

std::vector<DueJob> dueJobs(SessionImpl& admin, double now) {
  RawQuery q(admin.handle(),
             "SELECT JOB, LOG_USER, WHAT, INTERVAL FROM DBA_JOBS WHERE BROKEN = 'N' AND NEXT_DATE <= ?1 "
             "ORDER BY NEXT_DATE, JOB");
  q.bind(1, now);
  std::vector<DueJob> jobs;
  while (q.step())
    jobs.push_back({q.value(0).asInteger(), q.value(1).asText(), q.value(2).asText(), q.value(3).asText()});
  return jobs;
}

// The job's text as a block: the original wraps WHAT in BEGIN … END when it is a
// plain call.
std::string asBlock(const std::string& what) {
  size_t i = what.find_first_not_of(" \t\r\n");
  const std::string head = upperName(what.substr(i == std::string::npos ? 0 : i, 5));
  if (head == "BEGIN") return what;
  return "BEGIN " + what + " END;";
}

// NEXT_DATE from INTERVAL, an expression the original evaluates as
// SELECT <interval> FROM DUAL when the run ends.
Value nextDateOf(Session& session, const std::string& interval) {
  if (interval.empty()) return Value();
  auto st = session.prepare("SELECT " + interval + " FROM DUAL");
  if (!st->step()) return Value();
  const Value v = st->value(0);
  return v.isNull() ? Value() : Value(DateTime{v.asFloat()});
}

// Marks the job as running (THIS_DATE), unless another runner took it first. A mark
// older than an hour is from a runner that died and does not hold the job back.
bool claim(SessionImpl& admin, int64_t job, double now) {
  SessionImpl::WriteScope scope(admin);
  RawQuery q(admin.handle(),
             "UPDATE DBA_JOBS SET THIS_DATE = ?2 WHERE JOB = ?1 AND BROKEN = 'N' AND NEXT_DATE <= ?2 "
             "AND (THIS_DATE IS NULL OR THIS_DATE < ?2 - 1.0 / 24)");
  q.bind(1, job).bind(2, now).run();
  const bool claimed = q.changes() == 1;
  scope.succeed();
  return claimed;
}

// A job runs as the user who submitted it, who must still be able to log on; the
// engine's owner never runs one.
void requireJobUser(SessionImpl& admin, const std::string& user) {
  RawQuery q(admin.handle(), "SELECT ACCOUNT_STATUS FROM SUITEDB_USERS WHERE USERNAME = ?1");
  q.bind(1, user);
  if (!q.step()) throw Error(1435, "user does not exist");
  if (q.value(0).asText().rfind("LOCKED", 0) == 0) throw Error(28000, "the account is locked");
}

bool runOne(DatabaseImpl& db, SessionImpl& admin, const DueJob& job, JobRun& result) {
  const auto started = std::chrono::steady_clock::now();
  const double startDate = db.sysdate().days;
  if (!claim(admin, job.job, startDate)) return false;
  try {
    requireJobUser(admin, job.user);
    auto session = db.openSession(job.user, SessionKind::Job);
    auto st = session->prepare(asBlock(job.what));
    st->step();
    result.succeeded = true;
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  Value next;
  try {
    next = nextDateOf(admin, job.interval);
  } catch (const std::exception& e) {
    if (result.succeeded) result.error = e.what();
    result.succeeded = false;
  }
  SessionImpl::WriteScope scope(admin);
  if (result.succeeded && next.isNull()) {
    // A job without a next date has run for the last time.
    RawQuery(admin.handle(), "DELETE FROM DBA_JOBS WHERE JOB = ?1").bind(1, job.job).run();
  } else if (result.succeeded) {
    RawQuery(admin.handle(),
             "UPDATE DBA_JOBS SET LAST_DATE = ?2, THIS_DATE = NULL, NEXT_DATE = ?3, FAILURES = 0, "
             "TOTAL_TIME = TOTAL_TIME + ?4 WHERE JOB = ?1")
        .bind(1, job.job)
        .bind(2, startDate)
        .bind(3, next)
        .bind(4, seconds)
        .run();
  } else {
    // A failed run is retried at the next scheduled time; after 16 failures the job is broken.
    RawQuery(admin.handle(),
             "UPDATE DBA_JOBS SET THIS_DATE = NULL, FAILURES = FAILURES + 1, "
             "NEXT_DATE = COALESCE(?2, NEXT_DATE), TOTAL_TIME = TOTAL_TIME + ?3, "
             "BROKEN = CASE WHEN FAILURES + 1 >= ?4 THEN 'Y' ELSE 'N' END WHERE JOB = ?1")
        .bind(1, job.job)
        .bind(2, next)
        .bind(3, seconds)
        .bind(4, kFailuresBeforeBroken)
        .run();
  }
  scope.succeed();
  return true;
}

}  // namespace

void submitJob(SessionImpl& s, const Value& job, const Value& nextDate, const Value& interval,
               const Value& what) {
  const int64_t number = jobNumber(job);
  SessionImpl::WriteScope scope(s);
  RawQuery exists(s.handle(), "SELECT 1 FROM DBA_JOBS WHERE JOB = ?1");
  exists.bind(1, number);
  if (exists.step()) throw Error(1, "unique constraint (SYS.I_JOB_JOB) violated");
  const Value next = nextDate.isNull() ? Value(s.db().sysdate()) : Value(nextDate.asDateTime());
  RawQuery(s.handle(),
           "INSERT INTO DBA_JOBS (JOB, LOG_USER, PRIV_USER, SCHEMA_USER, NEXT_DATE, INTERVAL, WHAT) "
           "VALUES (?1, ?2, ?2, ?2, ?3, ?4, ?5)")
      .bind(1, number)
      .bind(2, s.user())
      .bind(3, next)
      .bind(4, interval.isNull() ? Value("null") : interval)
      .bind(5, what)
      .run();
  scope.succeed();
}

void removeJob(SessionImpl& s, const Value& job) {
  const int64_t number = jobNumber(job);
  SessionImpl::WriteScope scope(s);
  RawQuery q(s.handle(), "DELETE FROM DBA_JOBS WHERE JOB = ?1");
  q.bind(1, number).run();
  if (q.changes() == 0)
    throw Error(23421, "job number " + std::to_string(number) + " is not a job in the job queue");
  scope.succeed();
}

std::vector<JobRun> DatabaseImpl::runDueJobs() {
  auto admin = openSession("SYSTEM", SessionKind::Admin);
  std::vector<JobRun> runs;
  for (const DueJob& job : dueJobs(*admin, sysdate().days)) {
    JobRun run;
    run.job = job.job;
    if (runOne(*this, *admin, job, run)) runs.push_back(std::move(run));
  }
  return runs;
}

}  // namespace suitedb::detail
