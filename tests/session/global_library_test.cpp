// The session set-up on connect, the role password and the type mapping, against
// the substitute database.

#include <gtest/gtest.h>

#include "platform/db/errors.h"
#include "platform/db/format.h"
#include "session/role_password.h"
#include "session/transient_query.h"
#include "session_fixture.h"

namespace zavro::testing {
namespace {

// Reads the company the session set-up stored, through the package function, as a float so that
// fractional companies can be checked.
double sessionCompany() {
  session::TransientQuery q{"select ZAVRO.PKG_ZAVRO.Get_Empresa EMPRESA from dual"};
  q.open();
  return q.field(0).asFloat();
}

TEST_F(SessionTest, ConnectEnablesRoleAppliesLanguageAndSetsCompany) {
  connect("2");
  ASSERT_TRUE(connection().connected());
  EXPECT_EQ(connection().connectionName(), "OracleConnection");
  EXPECT_EQ(sessionCompany(), 2);
  // The role is what gives access to the suite's tables.
  session::TransientQuery q{"SELECT COUNT(*) FROM ZAVRO_VEN.CATEGORIA_PEDIDO"};
  q.open();
  // The count of 3 can only be read through the role that the connect enabled.
  EXPECT_EQ(q.field(0).asInteger(), 3);
}

struct CompanyCase {
  const char* param;
  char separator;
  double company;
};

class DefaultCompany : public SessionTest, public ::testing::WithParamInterface<CompanyCase> {};

// The separator is set before connecting because the default company is converted from text during
// the connect.
TEST_P(DefaultCompany, IsConvertedWithTheMachineDecimalSeparator) {
  db::formatSettings().decimalSeparator = GetParam().separator;
  connect(GetParam().param);
  EXPECT_DOUBLE_EQ(sessionCompany(), GetParam().company);
}

// "2.5" with a ',' separator is not a number, so it yields 0, the same as a missing or non-numeric
// value.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultCompany,
                         ::testing::Values(CompanyCase{"", ',', 0},  // missing: company 0
                                           CompanyCase{"3", ',', 3},
                                           CompanyCase{"2,5", ',', 2.5},  // fraction kept
                                           CompanyCase{"2.5", '.', 2.5},
                                           CompanyCase{"2.5", ',', 0},  // not a number here
                                           CompanyCase{"abc", ',', 0}));

TEST_F(SessionTest, WrongRolePasswordFailsTheConnectAndIsNotShown) {
  // The password has the accepted shape, so it passes the local check and fails at the database
  // instead.
  rolePassword = "WRONG0PASSWORD0123456789ABCDE";
  ASSERT_TRUE(session::hasRolePasswordShape(rolePassword));
  try {
    connect();
    FAIL() << "the connect succeeded with a wrong role password";
  } catch (const db::DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()).find(rolePassword), std::string::npos) << e.what();
    EXPECT_EQ(std::string(e.what()).find(kPassword), std::string::npos) << e.what();
  }
  // A failed set-up leaves the connection closed, not half-open.
  EXPECT_FALSE(connection().connected());
}

TEST_F(SessionTest, MalformedRolePasswordNeverReachesTheStatement) {
  // This value lacks the shape, so it is rejected with DeploymentSettingError before any statement
  // is built.
  rolePassword = "ABC; DROP USER GERENTE";
  try {
    connect();
    FAIL() << "a malformed role password was accepted";
  } catch (const session::DeploymentSettingError& e) {
    EXPECT_EQ(std::string(e.what()).find("DROP"), std::string::npos);
  }
  EXPECT_FALSE(connection().connected());
}

TEST_F(SessionTest, OfflineModeSkipsTheSetUp) {
  library->FePDVOFFLine = true;
  // The offline flag skips the set-up, so this password is never checked.
  rolePassword = "not used";
  connect("5");
  EXPECT_TRUE(connection().connected());
}

TEST_F(SessionTest, ReconnectRunsTheSetUpAgainWithTheDefaultCompany) {
  connect("1");
  session::TransientQuery q{"BEGIN ZAVRO.PKG_ZAVRO.SET_EMPRESA(:empresa); END;"};
  q.paramByName("empresa").setAsFloat(9);
  q.execSql();
  EXPECT_EQ(sessionCompany(), 9);
  connection().close();
  connection().setPassword(kPassword);
  connection().open();
  // Reopening runs the set-up again, which replaces the 9 set by hand with the default company 1.
  EXPECT_EQ(sessionCompany(), 1);
}

TEST_F(SessionTest, ResultFieldsFollowTheSuiteTypeMapping) {
  connect();
  session::TransientQuery q{"SELECT N2, N4, N8, N9, VALOR, QUANDO, NOME FROM ZAVRO_VEN.TIPOS_COLUNA"};
  q.open();
  const std::vector<std::pair<const char*, db::FieldType>> expected = {
      {"N2", db::FieldType::Int8},   {"N4", db::FieldType::Int16},    {"N8", db::FieldType::Int32},
      {"N9", db::FieldType::Number}, {"VALOR", db::FieldType::Float}, {"QUANDO", db::FieldType::DateTime},
      {"NOME", db::FieldType::Text}};
  // Each column's declared type must map to the FieldType shown alongside it.
  for (const auto& [name, type] : expected) EXPECT_EQ(q.fieldByName(name).dataType(), type) << name;
  EXPECT_DOUBLE_EQ(q.fieldByName("VALOR").asFloat(), 1500.25);
}

TEST_F(SessionTest, StatementsNeedTheSessionObject) {
  session::Global_Library = nullptr;
  // With no session object, constructing a query throws NoSessionError immediately.
  EXPECT_THROW(session::TransientQuery{"SELECT 1 FROM DUAL"}, session::NoSessionError);
}

}  // namespace
}  // namespace zavro::testing
