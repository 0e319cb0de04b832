#pragma once
// The demo company group: the rows of demo.sql and demo_parametros.sql, the demo users with
// their companies and employee rows, the role's password and the jobs the parameters rows
// name.
//
// Users: GERENTE (every company), AUDITOR (every company, may not change records) and
// VENDEDOR (companies 1 and 2). They share one password; the role ZAVRO_USER has its own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/suitedb/database.h"

namespace suitedb::schema {

struct DemoPasswords {
  std::string users;  // the demo users' password
  std::string role;   // the password of the role ZAVRO_USER
};

// The database users the demo creates.
const std::vector<std::string_view>& demoUserNames();

// A job of the demo's queue: the job a parameters row names, as the parameters screen
// would have created it (body, first run tomorrow at the hour, daily interval).
struct DemoJob {
  int64_t job = 0;
  std::string_view createProcedure;  // ZAVRO.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO or the exposure one
  double hour = 0;                   // fraction of a day
  std::string what;                  // the job body
};
const std::vector<DemoJob>& demoJobs();

// The interval text the parameters screen gives a daily job at this hour:
// "trunc(SYSDATE) + 1 +  0.25" for 06:00.
std::string dailyInterval(double hour);

// Loads the demo into a database holding the suite's schema (createSuiteSchema): rows,
// users, role password and jobs; the rows in one transaction of the owner's session, the
// jobs in one of GERENTE's, who submits them. Throws suitedb::Error when a statement fails.
void loadDemoData(Database& db, const DemoPasswords& passwords);

// The same without the jobs: rows, users and role password. For a server database, whose
// job queue is not there yet.
void loadDemoRows(Database& db, const DemoPasswords& passwords);

}  // namespace suitedb::schema
