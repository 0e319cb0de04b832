// The job queue: DBA_JOBS written by the job procedures, and the job runner.

#include <map>
#include <string>

#include "suitedb/engine_fixture.h"

namespace suitedb::testing {
namespace {

class JobsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    s = userSession();
    setClock(45300.5);
  }
  void setClock(double days) {
    now = DateTime{days};
    db->setFixedClock(&now);
  }
  void createJob(int64_t job, double nextDate, const std::string& what) {
    auto st = s->prepare(
        "BEGIN ZAVRO.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job, :p_nextDate, :p_interval, :p_what); END;");
    st->bind("job", static_cast<double>(job));
    st->bind("p_nextDate", DateTime{nextDate});
    st->bind("p_interval", "trunc(SYSDATE) + 1 +  0.25");
    st->bind("p_what", what);
    st->step();
  }
  Value jobColumn(int64_t job, const std::string& column) {
    auto st = admin->prepare("SELECT " + column + " FROM DBA_JOBS WHERE JOB = :J");
    st->bind("J", job);
    return st->step() ? st->value(0) : Value();
  }
  std::unique_ptr<Session> s;
  DateTime now;
};

TEST_F(JobsTest, JobsAreWrittenInsideTheCallersTransaction) {
  s->startTransaction();
  createJob(5, 45301, "begin null; end;");
  EXPECT_EQ(scalar(*s, "SELECT COUNT(*) FROM DBA_JOBS"), Value(1));
  s->rollback();
  EXPECT_EQ(scalar(*s, "SELECT COUNT(*) FROM DBA_JOBS"), Value(0));
}

TEST_F(JobsTest, DuplicateAndMissingJobNumbersFailAsTheOriginal) {
  createJob(5, 45301, "begin null; end;");
  EXPECT_EQ(oraCodeOf([&] { createJob(5, 45301, "begin null; end;"); }), 1);
  try {
    run(*s, "BEGIN\n  ZAVRO.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(77); \nEND;");
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "ORA-23421: job number 77 is not a job in the job queue");
  }
}

TEST_F(JobsTest, DueJobsRunAsTheirUserAndAreRescheduledFromTheirInterval) {
  createJob(5, 45300.4,
            " begin      zavro.pkg_zavro.Set_Empresa(7 ) ;      "
            "zavro_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente;     COMMIT;        end;   ");
  createJob(6, 45301, "begin null; end;");  // not due yet
  const auto runs = db->runDueJobs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].job, 5);
  EXPECT_TRUE(runs[0].succeeded) << runs[0].error;
  EXPECT_EQ(jobColumn(5, "LAST_DATE"), Value(DateTime{45300.5}));
  EXPECT_EQ(jobColumn(5, "NEXT_DATE"), Value(DateTime{45301.25}));
  EXPECT_EQ(jobColumn(5, "FAILURES"), Value(0));
  auto log = admin->prepare("SELECT ROUTINE, USERNAME, COMPANY FROM SUITEDB_ROUTINE_LOG");
  ASSERT_TRUE(log->step());
  EXPECT_EQ(log->value(0), Value("ZAVRO_FIN.PKG_HISTORICO_PONTUAL_CLIENTE.GERAR_PONTUALIDADE_CLIENTE"));
  EXPECT_EQ(log->value(1), Value("GERENTE"));
  EXPECT_EQ(log->value(2), Value(7));
  EXPECT_TRUE(db->runDueJobs().empty());
}

// The clock reads 45300.5: a job is due when its next date is not after it.
TEST_F(JobsTest, AJobIsDueFromTheInstantOfItsNextDate) {
  const struct {
    const char* name;
    double nextDate;
    bool runs;
  } cases[] = {
      {"a minute ago", 45300.5 - 1.0 / 1440, true},
      {"exactly now", 45300.5, true},
      {"in a second", 45300.5 + 1.0 / 86400, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run(*admin, "DELETE FROM DBA_JOBS");
    createJob(5, c.nextDate, "begin null; end;");
    const auto runs = db->runDueJobs();
    ASSERT_EQ(runs.size(), c.runs ? 1u : 0u);
    EXPECT_EQ(jobColumn(5, "NEXT_DATE"), Value(DateTime{c.runs ? 45301.25 : c.nextDate}));
    EXPECT_EQ(jobColumn(5, "LAST_DATE"), c.runs ? Value(DateTime{45300.5}) : Value());
  }
}

TEST_F(JobsTest, AJobRunsWithItsUsersRightsAndNeverAsTheOwner) {
  // A job runs with the role its user had, but gets no more than the user.
  createJob(5, 45300.4, "begin update suitedb_users set account_status = 'OPEN'; end;");
  createJob(6, 45300.4, "begin insert into dba_jobs (job) values (7); end;");
  // A queue row naming the owner (as an older database or a copied file may hold).
  run(*admin,
      "INSERT INTO DBA_JOBS (JOB, LOG_USER, PRIV_USER, SCHEMA_USER, NEXT_DATE, INTERVAL, WHAT) VALUES "
      "(9, 'SYSTEM', 'SYSTEM', 'SYSTEM', 45300.4, 'SYSDATE + 1', 'begin "
      "zavro_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente; end;')");
  db->createUser("SAIU", "x");
  run(*admin,
      "INSERT INTO DBA_JOBS (JOB, LOG_USER, PRIV_USER, SCHEMA_USER, NEXT_DATE, INTERVAL, WHAT) VALUES "
      "(10, 'SAIU', 'SAIU', 'SAIU', 45300.4, 'SYSDATE + 1', 'begin "
      "zavro_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente; end;')");
  db->dropUser("SAIU");
  const std::map<int64_t, std::string> expected = {
      {5, "ORA-00942: table or view does not exist"},
      {6, "ORA-01031: insufficient privileges"},
      {9, "ORA-01435: user does not exist"},
      {10, "ORA-01435: user does not exist"},
  };
  const auto runs = db->runDueJobs();
  ASSERT_EQ(runs.size(), expected.size());
  for (const JobRun& r : runs) {
    EXPECT_FALSE(r.succeeded) << r.job;
    EXPECT_EQ(r.error, expected.at(r.job)) << r.job;
  }
  EXPECT_EQ(scalar(*admin, "SELECT COUNT(*) FROM SUITEDB_ROUTINE_LOG"), Value(0));
  EXPECT_EQ(jobColumn(9, "FAILURES"), Value(1));
}

TEST_F(JobsTest, AJobAnotherRunnerIsRunningIsLeftToIt) {
  createJob(5, 45300.4, "begin null; end;");
  auto mark = admin->prepare("UPDATE DBA_JOBS SET THIS_DATE = :D WHERE JOB = 5");
  mark->bind("D", DateTime{45300.5});
  mark->step();
  EXPECT_TRUE(db->runDueJobs().empty());
  // A mark two hours old is from a runner that died.
  mark->reset();
  mark->bind("D", DateTime{45300.5 - 2.0 / 24});
  mark->step();
  ASSERT_EQ(db->runDueJobs().size(), 1u);
  EXPECT_TRUE(jobColumn(5, "THIS_DATE").isNull());
}

TEST_F(JobsTest, FailingJobsCountFailuresAndBreakAfterSixteen) {
  createJob(8, 45300.4, "begin zavro.nao_existe; end;");
  for (int day = 0; day < 16; ++day) {
    setClock(45300.5 + day);
    const auto runs = db->runDueJobs();
    ASSERT_EQ(runs.size(), 1u) << day;
    EXPECT_FALSE(runs[0].succeeded);
    EXPECT_NE(runs[0].error.find("PLS-00201"), std::string::npos) << runs[0].error;
  }
  EXPECT_EQ(jobColumn(8, "FAILURES"), Value(16));
  EXPECT_EQ(jobColumn(8, "BROKEN"), Value("Y"));
  setClock(45400);
  EXPECT_TRUE(db->runDueJobs().empty());
}

}  // namespace
}  // namespace suitedb::testing
