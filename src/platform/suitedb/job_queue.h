#pragma once
// The job queue behind DBA_JOBS: the create and drop procedures write it inside the
// caller's transaction; Database::runDueJobs runs what is due.

#include "platform/suitedb/session_impl.h"

namespace suitedb::detail {

// ORA-00001 when the number is taken.
void submitJob(SessionImpl& s, const Value& job, const Value& nextDate, const Value& interval,
               const Value& what);
// ORA-23421 when there is no such job.
void removeJob(SessionImpl& s, const Value& job);

}  // namespace suitedb::detail
