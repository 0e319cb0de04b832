// Users, passwords, the role and its privileges.

#include <string>

#include "suitedb/engine_fixture.h"

namespace suitedb::testing {
namespace {

using SecurityTest = EngineTest;

// Reads every stored hash of users and roles as the admin. Each must be an Argon2id encoded string
// and contain neither test password in plain text.
TEST_F(SecurityTest, PasswordsAreStoredOnlyAsArgon2idHashes) {
  auto st = admin->prepare(
      "SELECT PASSWORD_HASH FROM SUITEDB_USERS UNION ALL SELECT PASSWORD_HASH FROM SUITEDB_ROLES");
  int rows = 0;
  while (st->step()) {
    const std::string hash = st->value(0).asText();
    EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u) << hash;
    EXPECT_EQ(hash.find(kPassword), std::string::npos);
    EXPECT_EQ(hash.find(kRolePassword), std::string::npos);
    ++rows;
  }
  // Two rows: the fixture's one user and one role, the user count being confirmed later when
  // adding OUTRO brings SUITEDB_USERS to 2.
  EXPECT_EQ(rows, 2);
}

TEST_F(SecurityTest, WrongUserOrPasswordFailsWithOra01017) {
  // A wrong password, an unknown user and empty credentials all give the same 1017, so the error
  // never tells which part was wrong.
  EXPECT_EQ(oraCodeOf([&] { db->connect(kUser, "wrong"); }), 1017);
  EXPECT_EQ(oraCodeOf([&] { db->connect("NOBODY", kPassword); }), 1017);
  EXPECT_EQ(oraCodeOf([&] { db->connect("", ""); }), 1017);
  auto s = db->connect("gerente", kPassword);  // user names are case-insensitive
  // The session reports the user name in its stored upper-case form.
  EXPECT_EQ(s->user(), "GERENTE");
}

TEST_F(SecurityTest, PasswordChangesAndDroppedUsers) {
  db->setPassword(kUser, "nova");
  EXPECT_EQ(oraCodeOf([&] { db->connect(kUser, kPassword); }), 1017);
  EXPECT_NO_THROW(db->connect(kUser, "nova"));
  db->dropUser(kUser);
  EXPECT_EQ(oraCodeOf([&] { db->connect(kUser, "nova"); }), 1017);
  // Dropping the user again gives 1918 because the user no longer exists.
  EXPECT_EQ(oraCodeOf([&] { db->dropUser(kUser); }), 1918);
  db->createUser("OUTRO", "x");
  // 1920 shows that names clash without regard to case, so "outro" collides with "OUTRO".
  EXPECT_EQ(oraCodeOf([&] { db->createUser("outro", "y"); }), 1920);
}

TEST_F(SecurityTest, WrongRolePasswordFailsWithOra01979AndKeepsThePasswordOutOfTheMessage) {
  auto s = db->connect(kUser, kPassword);
  const std::string wrong = "WRONGROLEPASSWORD";
  try {
    run(*s, "SET ROLE ZAVRO_USER IDENTIFIED BY " + wrong);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), 1979);
    EXPECT_EQ(std::string(e.what()).find(wrong), std::string::npos) << e.what();
  }
  // A refused SET ROLE leaves the role off.
  EXPECT_FALSE(s->roleEnabled());
  // A role name other than ZAVRO_USER gets 1924 instead of the wrong-password 1979.
  EXPECT_EQ(oraCodeOf([&] { run(*s, "SET ROLE OTHER_ROLE IDENTIFIED BY X"); }), 1924);
}

TEST_F(SecurityTest, SuiteObjectsAnswerOra01031UntilTheRoleIsEnabled) {
  auto s = db->connect(kUser, kPassword);
  const char* suiteStatements[] = {
      "SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA",
      "UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0",
      "SELECT ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL FROM DUAL",
      "SELECT ZAVRO.PKG_ZAVRO.Get_Empresa EMPRESA FROM DUAL",
      "BEGIN ZAVRO.SET_NLS_PARAMETERS; END;",
  };
  // Tables, an UPDATE, a sequence, a package function and a procedure call are all refused with
  // 1031 while the role is off.
  for (const char* sql : suiteStatements) EXPECT_EQ(oraCodeOf([&] { run(*s, sql); }), 1031) << sql;

  // The dictionary stays readable.
  EXPECT_EQ(scalar(*s, "SELECT DUMMY FROM DUAL"), Value("X"));
  EXPECT_EQ(scalar(*s, "SELECT COUNT(*) FROM DBA_JOBS"), Value(0));
  // ALL_USERS here lists just GERENTE, the fixture's single user.
  EXPECT_EQ(scalar(*s, "SELECT USERNAME FROM ALL_USERS"), Value("GERENTE"));
  EXPECT_EQ(scalar(*s, "SELECT ACCOUNT_STATUS FROM DBA_USERS U WHERE U.DEFAULT_TABLESPACE = 'USERS'"),
            Value("OPEN"));

  run(*s, std::string("SET ROLE ZAVRO_USER IDENTIFIED BY ") + kRolePassword);
  EXPECT_TRUE(s->roleEnabled());
  // The same statements run once the role is enabled.
  for (const char* sql : suiteStatements) EXPECT_NO_THROW(run(*s, sql)) << sql;
}

// Ways around the access model tried by an ordinary user holding the role: each is
// refused with the original's error and changes nothing.
TEST_F(SecurityTest, EngineTablesDdlAndTheJobQueueAreClosedToOrdinaryUsers) {
  db->createUser("OUTRO", "senha-do-outro");
  auto s = userSession();
  struct Case {
    const char* sql;
    int code;
  };
  // The engine's own tables answer 942, as if missing, under any case or quoting and inside
  // subqueries and PL/SQL blocks. DDL and writes to the job queue or DUAL answer 1031.
  const Case cases[] = {
      // The engine's tables: not even visible.
      {"SELECT PASSWORD_HASH FROM SUITEDB_USERS", 942},
      {"select password_hash from suitedb_users", 942},
      {"SELECT \"PASSWORD_HASH\" FROM \"SUITEDB_USERS\"", 942},
      {"SELECT PASSWORD_HASH FROM SUITEDB_ROLES", 942},
      {"SELECT COUNT(*) FROM ALL_USERS U WHERE EXISTS (SELECT 1 FROM SUITEDB_USERS H WHERE H.USERNAME = "
       "U.USERNAME)",
       942},
      {"UPDATE SUITEDB_USERS SET PASSWORD_HASH = (SELECT PASSWORD_HASH FROM SUITEDB_USERS WHERE USERNAME = "
       "'GERENTE') WHERE USERNAME = 'OUTRO'",
       942},
      {"DELETE FROM SUITEDB_ROLES", 942},
      {"INSERT INTO SUITEDB_USERS (USERNAME, USER_ID, PASSWORD_HASH) VALUES ('INTRUSO', 999, 'x')", 942},
      {"UPDATE SUITEDB_SETTINGS SET VALUE = '86400' WHERE NAME = 'CLOCK_OFFSET_SECONDS'", 942},
      {"UPDATE SUITEDB_SEQUENCES SET LAST_NUMBER = 1", 942},
      {"DELETE FROM SUITEDB_ROUTINE_LOG", 942},
      {"SELECT SQL FROM SQLITE_MASTER", 942},
      {"BEGIN UPDATE SUITEDB_USERS SET ACCOUNT_STATUS = 'OPEN'; END;", 942},
      // DDL needs the engine's owner.
      {"DROP TABLE ZAVRO_VEN.PARAMETROS", 1031},
      {"CREATE TABLE ZAVRO_VEN.COPIA (A NUMBER)", 1031},
      {"CREATE VIEW ZAVRO_VEN.V_HASHES AS SELECT * FROM ZAVRO_FIS.EMPRESA", 1031},
      {"CREATE INDEX ZAVRO_VEN.IX_COPIA ON ZAVRO_VEN.PARAMETROS (INTEGRA_SAFE_TRACE)", 1031},
      {"CREATE SEQUENCE ZAVRO_VEN.SQ_COPIA", 1031},
      {"DROP SEQUENCE ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED", 1031},
      // The job queue changes only through the job routines.
      {"INSERT INTO DBA_JOBS (JOB, LOG_USER, PRIV_USER, SCHEMA_USER, NEXT_DATE, INTERVAL, WHAT) VALUES "
       "(900, 'SYSTEM', 'SYSTEM', 'SYSTEM', SYSDATE, 'SYSDATE + 1', 'begin null; end;')",
       1031},
      {"UPDATE DBA_JOBS SET LOG_USER = 'SYSTEM'", 1031},
      {"DELETE FROM DBA_JOBS", 1031},
      {"BEGIN DELETE FROM DBA_JOBS; END;", 1031},
      {"UPDATE DUAL SET DUMMY = 'Y'", 1031},
  };
  // Each statement must fail with exactly its listed code.
  for (const Case& c : cases) EXPECT_EQ(oraCodeOf([&] { run(*s, c.sql); }), c.code) << c.sql;

  // Nothing changed: the other user's password is still their own, the table is there.
  EXPECT_EQ(oraCodeOf([&] { db->connect("OUTRO", kPassword); }), 1017);
  EXPECT_NO_THROW(db->connect("OUTRO", "senha-do-outro"));
  // PARAMETROS still has its 3 rows after the DROP attempt.
  EXPECT_EQ(scalar(*s, "SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS"), Value(3));
  // The count of 2, GERENTE and OUTRO, shows the INSERT of INTRUSO did not happen.
  EXPECT_EQ(scalar(*admin, "SELECT COUNT(*) FROM SUITEDB_USERS"), Value(2));
  // What the suite reads of the dictionary stays readable, without the hashes.
  EXPECT_EQ(scalar(*s, "SELECT COUNT(*) FROM DBA_JOBS"), Value(0));
  // ALL_USERS now counts OUTRO as well, though the hashes stay out of reach.
  EXPECT_EQ(scalar(*s, "SELECT COUNT(*) FROM ALL_USERS"), Value(2));
  // The owner keeps DDL.
  EXPECT_NO_THROW(run(*admin, "CREATE TABLE ZAVRO_VEN.COPIA (A NUMBER)"));
}

TEST_F(SecurityTest, UserPseudoColumnIsTheSessionUser) {
  auto s = userSession();
  // USER quoted as a column alias still reads the pseudo-column, which is the session user.
  EXPECT_EQ(scalar(*s, "select user \"USER\" from dual"), Value("GERENTE"));
}

}  // namespace
}  // namespace suitedb::testing
