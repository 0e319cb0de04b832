// What only the server backend does: the choice of engine by the database setting, the
// server's own rules (foreign keys checked when a table is created, a failed statement in
// a transaction) and the Oracle semantics its SQL functions give. The engine's own tests
// run on the server too, through the same fixture.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdio>

#include "server/test_server_database.h"
#include "suitedb/engine_fixture.h"

namespace suitedb::testing {
namespace {

using ServerBackendTest = EngineTest;

// The two URL spellings must fail with the same code, and the plain path must fail with a
// different one. This shows the setting alone picks the engine that tries to open it.
TEST(ServerSetting, ChoosesTheEngineAndNamesWhatCannotBeReached) {
  const struct {
    const char* setting;
    int code;
  } cases[] = {
      {"postgresql://suitedb@/suite?host=/nonexistent/socket/folder", 12541},
      {"postgres://suitedb@/suite?host=/nonexistent/socket/folder", 12541},
      {"/nonexistent/folder/suite.db", 12154},
  };
  for (const auto& c : cases) EXPECT_EQ(oraCodeOf([&] { Database::open(c.setting); }), c.code) << c.setting;
}

// The owner's own setting names the cluster's maintenance database, which has none of the suite's
// objects, so opening it must fail. The failure message must also leave out the password taken
// from that setting.
TEST(ServerSetting, AServerDatabaseWithoutTheSuiteIsNotOpened) {
  const auto owner = server_test::testServerSetting();
  ASSERT_TRUE(owner) << "the server tests run with the test server";
  try {
    Database::open(*owner);  // the cluster's maintenance database
    FAIL() << "opened";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), 12154);
    const std::string password =
        owner->substr(owner->find(':', 13) + 1, owner->find('@') - owner->find(':', 13) - 1);
    EXPECT_EQ(std::string(e.what()).find(password), std::string::npos)
        << "the owner's password in: " << e.what();
  }
}

TEST_F(ServerBackendTest, ThePathShownNeverHoldsThePassword) {
  const std::string owner = *server_test::testServerSetting();
  const std::string password =
      owner.substr(owner.find(':', 13) + 1, owner.find('@') - owner.find(':', 13) - 1);
  ASSERT_FALSE(password.empty());
  EXPECT_EQ(db->path().find(password), std::string::npos);
  // rfind(prefix, 0) == 0 tests "starts with". The path must name the owner user with no password
  // part before '@'.
  EXPECT_EQ(db->path().rfind("postgresql://suitedb_owner@/", 0), 0u) << db->path();
}

// The first table refers to PEDIDO before PEDIDO exists, and this still succeeds inside the
// transaction. After the commit, both directions of the key are enforced: 2291 for a child whose
// parent is missing, and 2292 for deleting a parent that still has a child.
TEST_F(ServerBackendTest, ForeignKeysMayNameTablesCreatedLaterInTheSameScript) {
  admin->startTransaction();
  run(*admin,
      "CREATE TABLE ZAVRO_VEN.ITEM (ID NUMBER(9) PRIMARY KEY, PEDIDO NUMBER(9) REFERENCES ZAVRO_VEN.PEDIDO "
      "(ID))");
  run(*admin, "CREATE TABLE ZAVRO_VEN.PEDIDO (ID NUMBER(9) PRIMARY KEY)");
  admin->commit();
  run(*admin, "INSERT INTO ZAVRO_VEN.PEDIDO VALUES (1)");
  EXPECT_EQ(run(*admin, "INSERT INTO ZAVRO_VEN.ITEM VALUES (1, 1)"), 1);
  EXPECT_EQ(oraCodeOf([&] { run(*admin, "INSERT INTO ZAVRO_VEN.ITEM VALUES (2, 9)"); }), 2291);
  EXPECT_EQ(oraCodeOf([&] { run(*admin, "DELETE FROM ZAVRO_VEN.PEDIDO"); }), 2292);
}

// With the referenced table never created, the error surfaces at commit as 942, not at the CREATE
// statement.
TEST_F(ServerBackendTest, ATableNamedByAForeignKeyButNeverCreatedFailsTheCommit) {
  admin->startTransaction();
  run(*admin,
      "CREATE TABLE ZAVRO_VEN.ITEM (ID NUMBER(9) PRIMARY KEY, PEDIDO NUMBER(9) REFERENCES ZAVRO_VEN.PEDIDO "
      "(ID))");
  EXPECT_EQ(oraCodeOf([&] { admin->commit(); }), 942);
}

// Key 10 already exists, so the second insert fails; the prepare also fails, on an unknown column.
// Neither failure aborts the transaction, so rows 20 and 21 both survive the commit and the count
// is 2.
TEST_F(ServerBackendTest, AFailedStatementInATransactionUndoesOnlyItsOwnWork) {
  auto s = userSession();
  s->startTransaction();
  run(*s, "INSERT INTO ZAVRO_FIN.CLIENTE VALUES (20, 1)");
  EXPECT_EQ(oraCodeOf([&] { run(*s, "INSERT INTO ZAVRO_FIN.CLIENTE VALUES (10, 1)"); }), 1);
  EXPECT_EQ(oraCodeOf([&] { s->prepare("SELECT NAO_EXISTE FROM ZAVRO_FIN.CLIENTE"); }), 904);
  run(*s, "INSERT INTO ZAVRO_FIN.CLIENTE VALUES (21, 0)");
  s->commit();
  EXPECT_EQ(
      scalar(*admin, "SELECT COUNT(*) FROM ZAVRO_FIN.CLIENTE WHERE CODIGO_CLIENTE IN (20, 21)").asInteger(),
      2);
}

// Each result is compared as text. For example, SUBSTR('abcdef', -3, 2) starts three characters
// from the end at 'd' and takes two, giving "de". 7 / 2 must give 3.5, not integer division, and
// the empty string must read as NULL, as must its LENGTH.
TEST_F(ServerBackendTest, TheOriginalsSemanticsHoldOnTheServer) {
  const struct {
    const char* sql;
    const char* expected;  // as text; nullptr for NULL
  } cases[] = {
      {"SELECT '' FROM DUAL", nullptr},
      {"SELECT 'a' || NULL || 'b' FROM DUAL", "ab"},
      {"SELECT NVL(NULL, 'x') FROM DUAL", "x"},
      {"SELECT DECODE(NULL, NULL, 'nulo', 'outro') FROM DUAL", "nulo"},
      {"SELECT DECODE(2, 1, 'um', 2, 'dois') FROM DUAL", "dois"},
      {"SELECT TO_CHAR(0.5) FROM DUAL", ".5"},
      {"SELECT SUBSTR('abcdef', -3, 2) FROM DUAL", "de"},
      {"SELECT LENGTH('') FROM DUAL", nullptr},
      {"SELECT GREATEST(1, 3, 2) FROM DUAL", "3"},
      {"SELECT 7 / 2 FROM DUAL", "3.5"},
      {"SELECT TO_CHAR(DATE '2024-03-05', 'DD/MM/YYYY') FROM DUAL", "05/03/2024"},
      {"SELECT TO_DATE('05/03/2024', 'DD/MM/YYYY') + 1 - DATE '2024-03-05' FROM DUAL", "1"},
      {"SELECT COUNT(*) FROM ZAVRO_FIS.EMPRESA WHERE ROWNUM <= 1", "1"},
      {"SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = '2'", "Filial"},
      {"SELECT CAPITAL FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1", "1500.25"},
      {"SELECT COUNT(P.CODIGO_EMPRESA) FROM ZAVRO_FIS.EMPRESA E, ZAVRO_VEN.PARAMETROS P "
       "WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA(+) AND P.INTEGRA_SAFE_TRACE(+) = 1",
       "1"},
      {"SELECT ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL FROM DUAL", "1"},
  };
  auto s = userSession();
  for (const auto& c : cases) {
    try {
      const Value v = scalar(*s, c.sql);
      if (c.expected)
        EXPECT_EQ(v.asText(), c.expected) << c.sql;
      else
        EXPECT_TRUE(v.isNull()) << c.sql << " gave " << v.asText();
    } catch (const Error& e) {
      // The exception is caught for each case, so one failing statement is reported and the
      // remaining cases still run.
      ADD_FAILURE() << c.sql << ": " << e.what();
    }
  }
}

// CURRVAL is read before any NEXTVAL in this new session, which is what gives 8002.
TEST_F(ServerBackendTest, ServerErrorsAnswerWithTheOriginalsCodes) {
  const struct {
    const char* sql;
    int code;
  } cases[] = {
      {"SELECT 1 / 0 FROM DUAL", 1476},
      {"SELECT TO_NUMBER('abc') FROM DUAL", 1722},
      {"SELECT (SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA) FROM DUAL", 1427},
      {"INSERT INTO ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (NULL)", 1400},
      {"INSERT INTO ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA, CODIGO_TEXTO) VALUES (9, 'texto longo demais')",
       12899},
      {"SELECT ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.CURRVAL FROM DUAL", 8002},
  };
  auto s = userSession();
  for (const auto& c : cases) EXPECT_EQ(oraCodeOf([&] { run(*s, c.sql); }), c.code) << c.sql;
}

// Without the role, the user reaches only DUAL and gets 1031 on every suite object. After SET
// ROLE, the suite's statements run, but the engine's own tables still answer 942 in either letter
// case, as if absent. DDL and writes to DUAL answer 1031.
TEST_F(ServerBackendTest, UsersReachTheSuitesObjectsOnlyThroughTheRoleAndNeverTheEnginesOwn) {
  auto s = db->connect(kUser, kPassword);
  const char* suiteStatements[] = {
      "SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA",
      "UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0",
      "SELECT ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL FROM DUAL",
  };
  for (const char* sql : suiteStatements) EXPECT_EQ(oraCodeOf([&] { run(*s, sql); }), 1031) << sql;
  EXPECT_EQ(scalar(*s, "SELECT DUMMY FROM DUAL"), Value("X"));

  run(*s, std::string("SET ROLE ZAVRO_USER IDENTIFIED BY ") + kRolePassword);
  for (const char* sql : suiteStatements) EXPECT_NO_THROW(run(*s, sql)) << sql;
  const struct {
    const char* sql;
    int code;
  } refused[] = {
      {"SELECT PASSWORD_HASH FROM SUITEDB_ROLES", 942},
      {"select password_hash from suitedb_roles", 942},
      {"UPDATE SUITEDB_SETTINGS SET VALUE = '86400' WHERE NAME = 'CLOCK_OFFSET_SECONDS'", 942},
      {"DROP TABLE ZAVRO_VEN.PARAMETROS", 1031},
      {"CREATE TABLE ZAVRO_VEN.COPIA (A NUMBER)", 1031},
      {"CREATE SEQUENCE ZAVRO_VEN.SQ_COPIA", 1031},
      {"UPDATE DUAL SET DUMMY = 'Y'", 1031},
  };
  for (const auto& c : refused) EXPECT_EQ(oraCodeOf([&] { run(*s, c.sql); }), c.code) << c.sql;
  // The count is still 3, so the refused DROP left the table in place.
  EXPECT_EQ(scalar(*admin, "SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS"), Value(3));
}

TEST_F(ServerBackendTest, WhatTheServerBackendDoesNotRunYetIsRefusedNotIgnored) {
  auto s = userSession();
  const char* refused[] = {
      "BEGIN NULL; END;",
      "SELECT ZAVRO.PKG_ZAVRO.GET_EMPRESA() FROM DUAL",
  };
  // The block, the package function and the job run all answer 3001 instead of silently doing
  // nothing.
  for (const char* sql : refused) EXPECT_EQ(oraCodeOf([&] { run(*s, sql); }), 3001) << sql;
  EXPECT_EQ(oraCodeOf([&] { db->runDueJobs(); }), 3001);
}

// Runs the suitedb program; returns its exit status and what it wrote (both streams).
std::pair<int, std::string> suitedbProgram(const std::string& arguments) {
  // The " 2>&1" redirection sends the program's error stream into the same pipe, so out holds both
  // streams in the order written. Callers quote any argument the shell would split or expand.
  FILE* p = ::popen((std::string(SUITEDB_BINARY) + " " + arguments + " 2>&1").c_str(), "r");
  std::string out;
  std::array<char, 4096> buf{};
  while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  const int status = ::pclose(p);
  // pclose returns a wait status, so WEXITSTATUS extracts the program's exit code from it.
  return {WEXITSTATUS(status), out};
}

// The environment variables are set in this process so that the child started by popen inherits
// them. Setting the role password wrongly for the last run must make the program exit with status
// 1 and print only the role error.
TEST(ServerProgram, InitCreatesTheDemoOnTheServerAndSqlReadsItAsAUserWithTheRole) {
  server_test::EmptyServerDatabase server;
  ::setenv("SUITEDB_PASSWORD", "senha-dos-usuarios", 1);
  ::setenv("SUITEDB_ROLE_PASSWORD", kRolePassword, 1);
  // Single quotes keep the shell from acting on the '?' and '&' a connection string can hold.
  const std::string setting = "'" + server.setting() + "'";
  auto [initStatus, initOut] = suitedbProgram("init " + setting + " --demo");
  EXPECT_EQ(initStatus, 0) << initOut;
  EXPECT_NE(
      initOut.find("The demo's scheduled jobs were not created: a server database has no job queue yet."),
      std::string::npos)
      << initOut;
  auto [sqlStatus, sqlOut] = suitedbProgram(
      "sql " + setting +
      " --user vendedor -c \"SELECT E.CODIGO_EMPRESA, NVL(P.CODIGO_EMPRESA, 0) PARAMETROS FROM "
      "ZAVRO_FIS.EMPRESA E, "
      "ZAVRO_VEN.PARAMETROS P WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA(+) AND E.CODIGO_EMPRESA <= 2 ORDER "
      "BY 1\"");
  EXPECT_EQ(sqlStatus, 0) << sqlOut;
  // Output is a tab-separated header followed by one line per row. Companies 1 and 2 each have a
  // PARAMETROS row, so the outer join never yields NVL's 0 here.
  EXPECT_EQ(sqlOut, "CODIGO_EMPRESA\tPARAMETROS\n1\t1\n2\t2\n");
  ::setenv("SUITEDB_ROLE_PASSWORD", "SENHAERRADA", 1);
  auto [deniedStatus, deniedOut] =
      suitedbProgram("sql " + setting + " --user VENDEDOR -c \"SELECT 1 FROM DUAL\"");
  EXPECT_EQ(deniedStatus, 1);
  EXPECT_EQ(deniedOut, "ORA-01979: missing or invalid password for role 'ZAVRO_USER'\n");
  ::unsetenv("SUITEDB_PASSWORD");
  ::unsetenv("SUITEDB_ROLE_PASSWORD");
}

}  // namespace
}  // namespace suitedb::testing
