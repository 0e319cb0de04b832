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

#include "platform/command_line/command_line.h"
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

TEST_F(SuitedbOnDemo, OptionsTakeTheirValueAfterAnEqualsSign) {
  const CliResult r = runCli({"sql", file_, "--user=gerente", std::string("--password=") + kTestUsersPassword,
                              std::string("--role-password=") + kTestRolePassword,
                              "-cSELECT COUNT(*) N FROM ZAVRO_FIS.EMPRESA"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "N\n4\n");
}

// A failing statement is named by its number and line; the others still run.
TEST_F(SuitedbOnDemo, SqlErrorsNameTheFailingStatement) {
  const CliResult command =
      sql({"-c", "SELECT 1 A FROM DUAL; SELECT 1 FROM ZAVRO_FIS.NAO_EXISTE; SELECT 2 B FROM DUAL"});
  EXPECT_EQ(command.status, 1);
  EXPECT_EQ(command.out, "A\n1\nB\n2\n");
  EXPECT_EQ(command.err, "statement 2 (line 1): ORA-00942: table or view does not exist\n");

  const CliResult input =
      sql({}, "SELECT 1 A FROM DUAL;\n\nSELECT NAO_EXISTE\n  FROM DUAL;\nSELECT 2 B FROM DUAL;\n");
  EXPECT_EQ(input.status, 1);
  EXPECT_EQ(input.out, "A\n1\nB\n2\n");
  EXPECT_EQ(input.err, "statement 2 (line 3): ORA-00904: \"NAO_EXISTE\": invalid identifier\n");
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
  EXPECT_EQ(refused.err, "statement 1 (line 1): ORA-00933: SQL command not properly ended\n");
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
    EXPECT_EQ(r.err.rfind(std::string("statement 1 (line 1): ") + c.message, 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // Without the role the suite's objects are refused; with a wrong password there is no logon.
  CliResult noRole = runCli({"sql", file_, "--user", "GERENTE", "-c", "SELECT 1 FROM ZAVRO_FIS.EMPRESA"},
                            {{"SUITEDB_PASSWORD", kTestUsersPassword}});
  EXPECT_EQ(noRole.status, 1);
  EXPECT_EQ(noRole.err.rfind("statement 1 (line 1): ORA-01031", 0), 0u) << noRole.err;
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

  ASSERT_EQ(runCli({"user", file_, "grant", "NOVO", "--company", "1", "--company=2", "--revoke-company=4",
                    "--no-update", "0"})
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
  const CliResult r = runCli({"clock", file_, "--offset=3"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Clock offset: 3 hours"), std::string::npos) << r.out;
  EXPECT_EQ(Database::open(file_)->clockOffsetSeconds(), 3 * 3600);
  const CliResult behind = runCli({"clock", file_, "--offset", "-1.5"});
  ASSERT_EQ(behind.status, 0) << behind.err;
  EXPECT_NE(behind.out.find("Clock offset: -1.5 hours"), std::string::npos) << behind.out;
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

TEST(SuitedbCommandLine, UsageErrorsExitWithTwoNamingTheCommandAndTheReason) {
  struct Case {
    std::vector<std::string> args;
    const char* err;
  };
  const Case cases[] = {
      {{}, "suitedb: give a command: init, sql, jobs, user or clock\nRun suitedb --help for the options.\n"},
      {{"desconhecido"},
       "suitedb: The following argument was not expected: desconhecido\nRun suitedb --help for the "
       "options.\n"},
      {{"sql"}, "suitedb sql: FILE is required\nRun suitedb sql --help for the options.\n"},
      {{"sql", "a.db"}, "suitedb sql: --user is required\nRun suitedb sql --help for the options.\n"},
      {{"jobs", "a.db", "--rodar"},
       "suitedb jobs: The following argument was not expected: --rodar\nRun suitedb jobs --help for the "
       "options.\n"},
      {{"init"}, "suitedb init: FILE is required\nRun suitedb init --help for the options.\n"},
      {{"init", "novo.db", "--password=x"},
       "suitedb init: --password sets the demo users' password: add --demo\nRun suitedb init --help for the "
       "options.\n"},
      {{"clock", "a.db", "--offset=tres"},
       "suitedb clock: Could not convert: --offset = tres\nRun suitedb clock --help for the options.\n"},
      {{"user", "a.db", "grant", "NOVO", "--no-delete=2"},
       "suitedb user grant: --no-delete: Value 2 not in range 0 to 1\nRun suitedb user grant --help for the "
       "options.\n"},
  };
  for (const Case& c : cases) {
    const CliResult r = runCli(c.args);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

TEST(SuitedbCommandLine, AnswersVersionAndHelpOfEachCommand) {
  const CliResult version = runCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "suitedb 1.0.0\n");

  struct Case {
    std::vector<std::string> args;
    std::vector<const char*> shown;
  };
  const Case cases[] = {
      {{"--help"},
       {"Usage: suitedb [OPTIONS] [SUBCOMMAND]", "init", "sql", "jobs", "user", "clock", "--version",
        "Passwords may be given in SUITEDB_PASSWORD and SUITEDB_ROLE_PASSWORD instead."}},
      {{"init", "--help"}, {"Usage: suitedb init [OPTIONS] FILE", "--demo", "--role-password"}},
      {{"sql", "-h"}, {"Usage: suitedb sql [OPTIONS] FILE", "--user", "-c", "(else SUITEDB_PASSWORD)"}},
      {{"jobs", "--help"}, {"Usage: suitedb jobs [OPTIONS] FILE", "--run"}},
      {{"user", "--help"}, {"Usage: suitedb user [OPTIONS] FILE SUBCOMMAND", "add", "passwd", "grant"}},
      {{"user", "a.db", "grant", "--help"}, {"Usage: suitedb user grant [OPTIONS] NAME", "--revoke-company"}},
      {{"clock", "--help"}, {"Usage: suitedb clock [OPTIONS] FILE", "--offset"}},
  };
  for (const Case& c : cases) {
    const CliResult r = runCli(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0] << ": " << r.err;
    for (const char* text : c.shown) EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
  }
}

// Passwords on the command line are overwritten once read, in both forms; nothing else is.
TEST(SuitedbCommandLine, PasswordValuesAreWipedFromTheArguments) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> wiped;
  };
  const Case cases[] = {
      {{"suitedb", "sql", "a.db", "--password", "abc", "-c", "abc"},
       {"suitedb", "sql", "a.db", "--password", "xxx", "-c", "abc"}},
      {{"suitedb", "sql", "a.db", "--password=abc", "--role-password=R1"},
       {"suitedb", "sql", "a.db", "--password=xxx", "--role-password=xx"}},
      {{"suitedb", "init", "a.db", "--passwords=abc", "--role-password"},
       {"suitedb", "init", "a.db", "--passwords=abc", "--role-password"}},
  };
  for (Case c : cases) {
    std::vector<char*> argv;
    for (std::string& a : c.args) argv.push_back(a.data());
    zavro::command_line::wipeOptionValues(static_cast<int>(argv.size()), argv.data(),
                                          {"--password", "--role-password"});
    EXPECT_EQ(c.args, c.wiped);
  }
}

TEST(SuitedbCommandLine, AMissingDatabaseFileIsNamed) {
  TempDir dir;
  const std::string missing = dir.file("nenhum.db");
  std::ofstream(dir.file("vazio.db")).flush();
  std::ofstream(dir.file("notas.txt")) << "Lista de compras\nleite, pão, café\n";
  struct Case {
    std::string file;
    std::string err;
  };
  const Case cases[] = {
      {missing, "ORA-12154: TNS:could not resolve the connect identifier specified (" + missing +
                    ": no such database file)\n"},
      {dir.file("vazio.db"), "ORA-12154: TNS:could not resolve the connect identifier specified (" +
                                 dir.file("vazio.db") + ": the file is not a database of the suite)\n"},
      {dir.file("notas.txt"), "ORA-12154: TNS:could not resolve the connect identifier specified (" +
                                  dir.file("notas.txt") + ": the file is not a database of the suite)\n"},
  };
  for (const Case& c : cases) {
    const CliResult r = runCli({"jobs", c.file});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace
}  // namespace suitedb::schema::test
