// The suitedb command line: init, sql, user, clock and jobs, run in process, and the job
// queue run through the program itself.
#include "platform/suitedb/cli/cli.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "platform/suitedb/error.h"
#include "schema_fixture.h"

namespace suitedb::schema::test {
namespace {

struct CliResult {
  int status = 0;
  std::string out;
  std::string err;
};

CliResult runCli(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
                 const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  cli::Io io{in, out, err, [&env](std::string_view name) -> std::optional<std::string> {
               auto it = env.find(std::string(name));
               if (it == env.end()) return std::nullopt;
               return it->second;
             }};
  CliResult r;
  r.status = cli::run(args, io);
  r.out = out.str();
  r.err = err.str();
  return r;
}

std::string match(const std::string& text, const std::string& pattern) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(pattern))) return "";
  return m[1];
}

TEST(SuitedbInit, GeneratedPasswordsAreShownOnceAndOpenTheDatabase) {
  TempDir dir;
  const std::string file = dir.file("gerado.db");
  const CliResult r = runCli({"init", file, "--demo"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string users = match(r.out, "Password of the demo users GERENTE AUDITOR VENDEDOR: (\\S+)\n");
  const std::string role = match(r.out, "Password of the role ZAVRO_USER: (\\S+)\n");
  EXPECT_EQ(users.size(), 16u);
  EXPECT_TRUE(std::regex_match(role, std::regex("[A-Z][A-Z0-9]{28}"))) << role;

  auto db = Database::open(file);
  auto session = db->connect("AUDITOR", users);
  session->prepare("SET ROLE ZAVRO_USER IDENTIFIED BY " + role)->step();
  EXPECT_EQ(column(*session, "SELECT COUNT(1) FROM ZAVRO_VEN.PARAMETROS"), std::vector<std::string>{"3"});
}

TEST(SuitedbInit, GivenPasswordsAreNeverPrintedAndFilesAreNotOverwritten) {
  TempDir dir;
  const std::string file = dir.file("dado.db");
  const CliResult r =
      runCli({"init", file, "--demo", "--password", "Pw-dos-usuarios", "--role-password", "ROLEPW123"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("Pw-dos-usuarios"), std::string::npos);
  EXPECT_EQ(r.out.find("ROLEPW123"), std::string::npos);
  EXPECT_EQ(r.out.find("Password"), std::string::npos);

  const CliResult again = runCli({"init", file});
  EXPECT_EQ(again.status, 2);
  EXPECT_NE(again.err.find("already exists"), std::string::npos);
  // The database is intact and its users log on with the given password.
  EXPECT_NO_THROW(Database::open(file)->connect("VENDEDOR", "Pw-dos-usuarios"));
}

TEST(SuitedbInit, PasswordsMayComeFromTheEnvironment) {
  TempDir dir;
  const std::string file = dir.file("ambiente.db");
  const CliResult r = runCli({"init", file, "--demo"}, {{"SUITEDB_PASSWORD", "senha-ambiente"},
                                                        {"SUITEDB_ROLE_PASSWORD", "ROLEAMBIENTE"}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("Password"), std::string::npos);
  auto session = Database::open(file)->connect("GERENTE", "senha-ambiente");
  EXPECT_NO_THROW(session->prepare("SET ROLE ZAVRO_USER IDENTIFIED BY ROLEAMBIENTE")->step());
}

// One demo database for the commands that only read it.
class SuitedbOnDemo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    file_ = dir_->file("demo.db");
    createDatabase(file_, true);
  }
  static void TearDownTestSuite() { delete dir_; }
  CliResult sql(const std::vector<std::string>& extra, const std::string& input = "") {
    std::vector<std::string> args = {"sql", file_, "--user", "gerente", "--role-password", kTestRolePassword};
    args.insert(args.end(), extra.begin(), extra.end());
    return runCli(args, {{"SUITEDB_PASSWORD", kTestUsersPassword}}, input);
  }
  static inline TempDir* dir_ = nullptr;
  static inline std::string file_;
};

// A demo database of its own for each command that changes it.
class SuitedbChangingDemo : public ::testing::Test {
 protected:
  void SetUp() override { createDatabase(file_, true); }
  TempDir dir_;
  std::string file_ = dir_.file("demo.db");
};

TEST_F(SuitedbOnDemo, SqlPrintsAHeaderAndTabSeparatedRowsWithNullEmpty) {
  const CliResult r = sql({"-c",
                           "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL \"Razão Social\", PARTICIPA_CREDITO_COBRANCA "
                           "FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA IN (1, 3) ORDER BY 1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "CODIGO_EMPRESA\tRazão Social\tPARTICIPA_CREDITO_COBRANCA\n"
            "1\tFRIGORÍFICO BOI FORTE S.A.\t1\n"
            "3\tFRIGORÍFICO BOI FORTE S.A. - FILIAL CAMPINAS\t\n");
  EXPECT_EQ(r.out.find(kTestUsersPassword), std::string::npos);
  EXPECT_EQ(r.err.find(kTestRolePassword), std::string::npos);
}

TEST_F(SuitedbOnDemo, SqlReadsStatementsAndBlocksFromItsInput) {
  const CliResult r = sql({},
                          "SELECT 1 A FROM DUAL;\nBEGIN\n  ZAVRO.PKG_ZAVRO.SET_EMPRESA(4);\nEND;\n/\n"
                          "select ZAVRO.PKG_ZAVRO.Get_Empresa EMPRESA from dual;\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "A\n1\nEMPRESA\n4\n");
}

TEST_F(SuitedbOnDemo, SqlAnswersDatesFunctionsAndQueryFormsAsTheSuitesDatabase) {
  const std::pair<const char*, const char*> cases[] = {
      {"SELECT TO_DATE('16/12/2026','DD/MM/YYYY') - TO_DATE('15/12/2026','DD/MM/YYYY') DIAS FROM DUAL",
       "DIAS\n1\n"},
      {"SELECT TO_DATE('31/01/2026','DD/MM/YYYY') + 0.5 D, ADD_MONTHS(TO_DATE('31/01/2026','DD/MM/YYYY'), 1) "
       "M "
       "FROM DUAL",
       "D\tM\n31/01/2026 12:00:00\t28/02/2026\n"},
      {"SELECT TO_CHAR(TO_DATE('15/12/2026','DD/MM/YYYY'), 'D DY fmMonth') X FROM DUAL",
       "X\n3 TER Dezembro\n"},
      {"SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA ORDER BY 1 DESC FETCH FIRST 2 ROWS ONLY",
       "CODIGO_EMPRESA\n4\n3\n"},
      {"WITH E AS (SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA < 3) SELECT COUNT(*) N "
       "FROM "
       "E JOIN ZAVRO_FIS.EMPRESA F USING (CODIGO_EMPRESA)",
       "N\n2\n"},
  };
  for (const auto& [statement, expected] : cases) {
    const CliResult r = sql({"-c", statement});
    EXPECT_EQ(r.status, 0) << statement << ": " << r.err;
    EXPECT_EQ(r.out, expected) << statement;
  }
  const CliResult refused = sql({"-c", "SELECT LEVEL FROM DUAL CONNECT BY LEVEL < 3"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "ORA-00933: SQL command not properly ended\n");
}

TEST_F(SuitedbOnDemo, SqlErrorsPrintTheOracleMessageAndFail) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"-c", "SELECT NAO_EXISTE FROM ZAVRO_FIS.EMPRESA"}, "ORA-00904"},
      {{"-c", "SELECT 1 FROM ZAVRO_FIS.NAO_EXISTE"}, "ORA-00942"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CliResult r = sql(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // Without the role the suite's objects are refused; with a wrong password there is no logon.
  CliResult noRole = runCli({"sql", file_, "--user", "GERENTE", "-c", "SELECT 1 FROM ZAVRO_FIS.EMPRESA"},
                            {{"SUITEDB_PASSWORD", kTestUsersPassword}});
  EXPECT_EQ(noRole.status, 1);
  EXPECT_EQ(noRole.err.rfind("ORA-01031", 0), 0u) << noRole.err;
  CliResult wrong =
      runCli({"sql", file_, "--user", "GERENTE", "--password", "errada", "-c", "SELECT 1 FROM DUAL"});
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.err.rfind("ORA-01017", 0), 0u) << wrong.err;
}

TEST_F(SuitedbChangingDemo, UserCommandsManageUsersCompaniesAndRestrictions) {
  const std::map<std::string, std::string> first = {{"SUITEDB_PASSWORD", "primeira-senha"}};
  ASSERT_EQ(runCli({"user", file_, "add", "novo", "--company", "4", "--no-update", "1"}, first).status, 0);
  auto grants = [&](const std::string& password) {
    auto db = Database::open(file_);
    auto session = db->connect("NOVO", password);
    session->prepare(std::string("SET ROLE ZAVRO_USER IDENTIFIED BY ") + kTestRolePassword)->step();
    auto companies = column(*session, "SELECT CODIGO_EMPRESA FROM ZAVRO.EMPRESAS_PERMITIDAS ORDER BY 1");
    companies.push_back(column(*session, "SELECT NVL(zavro.pkg_zavro.get_NO_UPDATE,0) X FROM DUAL").at(0));
    return companies;
  };
  EXPECT_EQ(grants("primeira-senha"), (std::vector<std::string>{"4", "1"}));

  ASSERT_EQ(runCli({"user", file_, "grant", "NOVO", "--company", "1", "--company", "2", "--revoke-company",
                    "4", "--no-update", "0"})
                .status,
            0);
  EXPECT_EQ(grants("primeira-senha"), (std::vector<std::string>{"1", "2", "0"}));

  ASSERT_EQ(runCli({"user", file_, "passwd", "NOVO", "--password", "segunda-senha"}).status, 0);
  try {
    grants("primeira-senha");
    ADD_FAILURE() << "the old password still logs on";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), 1017);
  }
  EXPECT_EQ(grants("segunda-senha"), (std::vector<std::string>{"1", "2", "0"}));

  EXPECT_EQ(runCli({"user", file_, "grant", "NOVO", "--no-delete", "2"}).status, 2);
  EXPECT_EQ(runCli({"user", file_, "add", "SEMSENHA"}).status, 2);
}

TEST_F(SuitedbChangingDemo, ClockCommandStoresTheOffset) {
  const CliResult r = runCli({"clock", file_, "--offset", "3"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Clock offset: 3 hours"), std::string::npos) << r.out;
  EXPECT_EQ(Database::open(file_)->clockOffsetSeconds(), 3 * 3600);
  EXPECT_EQ(runCli({"clock", file_, "--offset", "tres"}).status, 2);
}

TEST_F(SuitedbOnDemo, JobsListsTheQueue) {
  const CliResult r = runCli({"jobs", file_});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("JOB\tLOG_USER\tNEXT_DATE\tINTERVAL\tLAST_DATE\tBROKEN\tFAILURES\tWHAT\n", 0), 0u);
  EXPECT_NE(r.out.find("\n200001\t"), std::string::npos);
  EXPECT_NE(r.out.find("\ttrunc(SYSDATE) + 1 +  0.25\t"), std::string::npos);
}

// A job created as the parameters screen creates the reminder, due an hour ago, runs under
// "suitedb jobs FILE --run" and moves to tomorrow at 06:00.
TEST(SuitedbJobs, DueJobRunsAndIsRescheduledToTomorrowAtItsHour) {
  TempDir dir;
  const std::string file = dir.file("jobs.db");
  double before = 0;
  {
    auto db = createDatabase(file, true);
    auto manager = connectWithRole(*db, "GERENTE");  // jobs run as the user who submits them
    before = db->sysdate().days;
    auto st = manager->prepare(
        "  BEGIN\r\n     ZAVRO.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job , :p_nextDate, :p_interval , "
        ":p_what); \r\n  END;");
    st->bind("job", Value(900.0));
    st->bind("p_nextDate", Value(DateTime{before - 1.0 / 24}));
    st->bind("p_interval", Value("trunc(SYSDATE) + 1 +  0.25"));
    st->bind("p_what", Value(" begin      ZAVRO.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;   "
                             "     end;             "));
    st->step();
  }
  const std::string output = dir.file("jobs.out");
  const std::string command =
      std::string("\"") + SUITEDB_BINARY + "\" jobs \"" + file + "\" --run > \"" + output + "\" 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(output);
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(printed.find("900\tOK"), std::string::npos) << printed;

  auto db = Database::open(file);
  const double after = db->sysdate().days;
  auto admin = db->adminSession();
  auto r = rows(*admin, "SELECT NEXT_DATE, LAST_DATE, FAILURES, BROKEN FROM DBA_JOBS WHERE JOB = 900");
  ASSERT_EQ(r.size(), 1u);
  const double next = r[0][0].asDateTime().days;
  // Tomorrow at 06:00 of the day the job ran (either side of a midnight during the test).
  EXPECT_TRUE(std::abs(next - (std::floor(before) + 1.25)) < 1e-6 ||
              std::abs(next - (std::floor(after) + 1.25)) < 1e-6)
      << next;
  EXPECT_FALSE(r[0][1].isNull());
  EXPECT_EQ(r[0][2].asText(), "0");
  EXPECT_EQ(r[0][3].asText(), "N");
  EXPECT_EQ(column(*admin,
                   "SELECT COUNT(1) FROM SUITEDB_ROUTINE_LOG WHERE ROUTINE = "
                   "'ZAVRO.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA'"),
            std::vector<std::string>{"1"});

  // Not due any more: a second run does nothing.
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream again(output);
  const std::string second((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
  EXPECT_EQ(second, "JOB\tRESULT\tERROR\n");
}

TEST(SuitedbCommandLine, UsageErrorsExitWithTwo) {
  EXPECT_EQ(runCli({}).status, 2);
  EXPECT_EQ(runCli({"desconhecido"}).status, 2);
  EXPECT_EQ(runCli({"sql"}).status, 2);
  EXPECT_EQ(runCli({"jobs", "a.db", "--rodar"}).status, 2);
  EXPECT_EQ(runCli({"init"}).status, 2);
}

}  // namespace
}  // namespace suitedb::schema::test
