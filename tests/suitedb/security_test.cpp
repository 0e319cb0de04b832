// Users, passwords, the role and its privileges.

#include <string>

#include "suitedb/engine_fixture.h"

namespace suitedb::testing {
namespace {

using SecurityTest = EngineTest;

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
  EXPECT_EQ(rows, 2);
}

TEST_F(SecurityTest, WrongUserOrPasswordFailsWithOra01017) {
  EXPECT_EQ(oraCodeOf([&] { db->connect(kUser, "wrong"); }), 1017);
  EXPECT_EQ(oraCodeOf([&] { db->connect("NOBODY", kPassword); }), 1017);
  EXPECT_EQ(oraCodeOf([&] { db->connect("", ""); }), 1017);
  auto s = db->connect("gerente", kPassword);  // user names are case-insensitive
  EXPECT_EQ(s->user(), "GERENTE");
}

TEST_F(SecurityTest, PasswordChangesAndDroppedUsers) {
  db->setPassword(kUser, "nova");
  EXPECT_EQ(oraCodeOf([&] { db->connect(kUser, kPassword); }), 1017);
  EXPECT_NO_THROW(db->connect(kUser, "nova"));
  db->dropUser(kUser);
  EXPECT_EQ(oraCodeOf([&] { db->connect(kUser, "nova"); }), 1017);
  EXPECT_EQ(oraCodeOf([&] { db->dropUser(kUser); }), 1918);
  db->createUser("OUTRO", "x");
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
  EXPECT_FALSE(s->roleEnabled());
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
  for (const char* sql : suiteStatements) EXPECT_EQ(oraCodeOf([&] { run(*s, sql); }), 1031) << sql;

  // The dictionary stays readable.
  EXPECT_EQ(scalar(*s, "SELECT DUMMY FROM DUAL"), Value("X"));
  EXPECT_EQ(scalar(*s, "SELECT COUNT(*) FROM DBA_JOBS"), Value(0));
  EXPECT_EQ(scalar(*s, "SELECT USERNAME FROM ALL_USERS"), Value("GERENTE"));
  EXPECT_EQ(scalar(*s, "SELECT ACCOUNT_STATUS FROM DBA_USERS U WHERE U.DEFAULT_TABLESPACE = 'USERS'"),
            Value("OPEN"));

  run(*s, std::string("SET ROLE ZAVRO_USER IDENTIFIED BY ") + kRolePassword);
  EXPECT_TRUE(s->roleEnabled());
  for (const char* sql : suiteStatements) EXPECT_NO_THROW(run(*s, sql)) << sql;
}

TEST_F(SecurityTest, UserPseudoColumnIsTheSessionUser) {
  auto s = userSession();
  EXPECT_EQ(scalar(*s, "select user \"USER\" from dual"), Value("GERENTE"));
}

}  // namespace
}  // namespace suitedb::testing
