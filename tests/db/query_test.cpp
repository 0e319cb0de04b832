/*
 * Drives Query and Connection through the fake driver and checks the SQL text and binds they send.
 * The fixture registers the driver and opens the connection in SetUp. openRecord scripts a two-row
 * join, opens it with cached updates, and then empties the log, so that each assertion sees only
 * the statements the test itself caused. Apply tests make a statement fail by registering a
 * fragment of its text, and then check what stays pending after a rollback.
 */
#include "platform/db/query.h"

#include <gtest/gtest.h>

#include "db/fake_driver.h"
#include "platform/db/abort.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/provider_flags.h"
#include "platform/db/update_sql.h"

namespace zavro::db {
namespace {

using testing::FakeServer;

class QueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver shares this fixture's server. TearDown unregisters it so the next test can
    // register its own.
    registerDriver("fake", std::make_shared<testing::FakeDriver>(server));
    connection.setDriverId("fake");
    connection.setDatabase("db");
    connection.setUserName("GERENTE");
    connection.setPassword("secret");
    connection.open();
  }
  void TearDown() override { unregisterDriver("fake"); }

  // A query over a parameters-like table joined with a company table.
  void openRecord(Query& q) {
    // The key must match kRecordSql exactly. CODIGO_EMPRESA appears twice (P and E), and row 2 has
    // a null OBSERVACAO.
    server.results[kRecordSql] = {
        {testing::number("CODIGO_EMPRESA", 4), testing::text("OBSERVACAO"), testing::number("VALOR", 15, 2),
         testing::text("RAZAO_SOCIAL"), testing::number("CODIGO_EMPRESA", 4)},
        {{1, "obs 1", 10.5, "Empresa 1", 1}, {2, Variant(), 20.0, "Empresa 2", 2}}};
    q.setConnection(&connection);
    q.setSql(kRecordSql);
    q.setCachedUpdates(true);
    // The third list names RAZAO_SOCIAL, and the update and insert tests below expect that column
    // to stay out of every generated statement.
    q.setUpdateTarget({"ZAVRO_VEN.PARAMETROS", {"CODIGO_EMPRESA"}, {"RAZAO_SOCIAL"}});
    q.open();
    // Clears the SELECT that open just recorded.
    server.executed.clear();
  }
  std::vector<std::string> executedSql() const {
    std::vector<std::string> out;
    for (const auto& e : server.executed) out.push_back(e.sql);
    return out;
  }

  static constexpr const char* kRecordSql =
      "SELECT P.CODIGO_EMPRESA, P.OBSERVACAO, P.VALOR, E.RAZAO_SOCIAL, E.CODIGO_EMPRESA FROM "
      "ZAVRO_VEN.PARAMETROS P, "
      "ZAVRO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA";
  FakeServer server;
  Connection connection;
};

TEST_F(QueryTest, ConnectionKeepsThePasswordOnlyUntilConnected) {
  EXPECT_TRUE(connection.connected());
  connection.close();
  EXPECT_FALSE(connection.connected());
  // The password was wiped after the first connect: a reconnect needs it again.
  try {
    connection.open();
    FAIL() << "reconnected without a password";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(e.code(), 1017);
  }
  connection.setPassword("wrong secret");
  try {
    connection.open();
  } catch (const DatabaseError& e) {
    // Checks only the error text; the password must not be echoed in it.
    EXPECT_EQ(std::string(e.what()).find("wrong secret"), std::string::npos);
  }
}

TEST_F(QueryTest, ExtraParametersWithBlanksAndRemoval) {
  connection.setParam("DEFAULT COMPANY", "12");
  EXPECT_EQ(connection.param("DEFAULT COMPANY"), "12");
  // Setting a blank value removes the parameter, and param() then returns an empty string.
  connection.setParam("DEFAULT COMPANY", "");
  EXPECT_FALSE(connection.hasParam("DEFAULT COMPANY"));
  EXPECT_EQ(connection.param("DEFAULT COMPANY"), "");
}

TEST_F(QueryTest, AfterConnectRunsOnEveryConnectAndItsFailureClosesAgain) {
  connection.close();
  int runs = 0;
  connection.afterConnect = [&](Connection& c) {
    ++runs;
    Query q(&c);
    q.setSql("BEGIN ZAVRO.PKG_ZAVRO.SET_EMPRESA(:empresa); END;");
    // setAsFloat binds a double, which is why the expected bind below is 3.0.
    q.paramByName("EMPRESA").setAsFloat(3);
    q.execSql();
  };
  connection.setPassword("secret");
  connection.open();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(server.executed.back().binds.at("empresa"), Variant(3.0));
  connection.close();
  // This makes the afterConnect block throw, and open must then leave the connection closed.
  server.failures["SET_EMPRESA"] = "ORA-06550: falhou";
  connection.setPassword("secret");
  EXPECT_THROW(connection.open(), DatabaseError);
  EXPECT_FALSE(connection.connected());
}

TEST_F(QueryTest, ParametersAreBoundByNameAndTyped) {
  Query q(&connection);
  q.setSql("SELECT X FROM T WHERE A = :Codigo_Empresa AND B = :tipo AND C = :codigo_empresa AND D = :1");
  // :Codigo_Empresa and :codigo_empresa fold into one parameter, so the count is three. The bind
  // keeps the first spelling, as binds.at("Codigo_Empresa") below shows.
  ASSERT_EQ(q.params().count(), 3);
  q.paramByName("CODIGO_EMPRESA").setAsFloat(5);
  q.paramByName("TIPO").setAsString("N");
  q.paramByName("1").setValue(Variant(int64_t{7}));
  q.open();
  const auto& binds = server.executed.back().binds;
  EXPECT_EQ(binds.at("Codigo_Empresa"), Variant(5.0));
  EXPECT_EQ(binds.at("tipo"), Variant("N"));
  EXPECT_EQ(binds.at("1"), Variant(int64_t{7}));
  // No result is registered for this text, so the fake returns no columns and no rows.
  EXPECT_TRUE(q.isEmpty());
  EXPECT_TRUE(q.eof());
}

TEST_F(QueryTest, EditingTheSqlClosesTheQueryAndKeepsParameterValues) {
  Query q(&connection);
  q.setSql("SELECT X FROM T WHERE A = :A");
  q.paramByName("A").setAsInteger(1);
  q.open();
  q.sql().add("AND B = :B");
  EXPECT_FALSE(q.active());
  EXPECT_EQ(q.params().count(), 2);
  // The lookup ignores case, and the value survives the re-scan that followed the SQL edit.
  EXPECT_EQ(q.paramByName("a").value(), Variant(int64_t{1}));
}

TEST_F(QueryTest, FieldsAreTypedByTheMappingRulesAndDuplicatesKeptOnce) {
  Query q;
  openRecord(q);
  EXPECT_EQ(q.fieldNames(),
            (std::vector<std::string>{"CODIGO_EMPRESA", "OBSERVACAO", "VALOR", "RAZAO_SOCIAL"}));
  // NUMBER(4) maps to Int16 and NUMBER(15,2) maps to Float; the second CODIGO_EMPRESA column is
  // dropped.
  EXPECT_EQ(q.fieldByName("CODIGO_EMPRESA").dataType(), FieldType::Int16);
  EXPECT_EQ(q.fieldByName("VALOR").dataType(), FieldType::Float);
  EXPECT_EQ(q.fieldByName("RAZAO_SOCIAL").asString(), "Empresa 1");
  q.last();
  EXPECT_EQ(q.fieldByName("VALOR").value(), Variant(20.0));  // an integral value stays a double
}

TEST_F(QueryTest, SetFlagKeyAndSetFlagField) {
  Query q;
  openRecord(q);
  q.fieldByName("RAZAO_SOCIAL").setRequired(true);
  SetFlagKey(q, {"CODIGO_EMPRESA"});
  SetFlagField(q, {"RAZAO_SOCIAL"}, {});
  EXPECT_EQ(q.fieldByName("CODIGO_EMPRESA").providerFlags(), ProviderFlags::key());
  // Fields that are not named get InUpdate only. RAZAO_SOCIAL, which is excluded, loses all its
  // flags and also its required mark.
  EXPECT_EQ(q.fieldByName("OBSERVACAO").providerFlags(), ProviderFlags(ProviderFlag::InUpdate));
  EXPECT_TRUE(q.fieldByName("RAZAO_SOCIAL").providerFlags().empty());
  EXPECT_FALSE(q.fieldByName("RAZAO_SOCIAL").required());
  EXPECT_THROW(SetFlagField(q, {"OBSERVACAO", "NAO_EXISTE"}, {}), FieldNotFound);
  // The key comparison is exact: another spelling is not the key.
  SetFlagKey(q, {"codigo_empresa"});
  EXPECT_FALSE(q.fieldByName("CODIGO_EMPRESA").providerFlags().has(ProviderFlag::InWhere));
}

TEST_F(QueryTest, UpdateWritesChangedFieldsLocatedByTheKeyAlone) {
  Query q;
  openRecord(q);
  q.edit();
  q.fieldByName("OBSERVACAO").setAsString("nova");
  q.fieldByName("RAZAO_SOCIAL").setAsString("written by a handler");
  q.post();
  EXPECT_TRUE(server.executed.empty());  // cached: nothing written on post
  q.applyUpdates(-1);
  ASSERT_EQ(server.executed.size(), 1u);
  // The numbering runs across the whole statement: the new value of OBSERVACAO is N1 and the old
  // key is O2. RAZAO_SOCIAL was changed but is absent because it is excluded.
  EXPECT_EQ(server.executed[0].sql,
            "UPDATE ZAVRO_VEN.PARAMETROS SET OBSERVACAO = :N1 WHERE CODIGO_EMPRESA = :O2");
  EXPECT_EQ(server.executed[0].binds.at("N1"), Variant("nova"));
  EXPECT_EQ(server.executed[0].binds.at("O2"), Variant(int64_t{1}));
}

TEST_F(QueryTest, InsertWritesFieldsInUpdateAndDeleteUsesTheKey) {
  Query q;
  openRecord(q);
  q.fieldByName("RAZAO_SOCIAL").setRequired(true);
  // Without this call, posting a required RAZAO_SOCIAL left empty would be refused.
  SetFlagField(q, {"RAZAO_SOCIAL"}, {});  // a required joined column can now be posted empty
  q.append();
  q.fieldByName("CODIGO_EMPRESA").setAsInteger(3);
  q.fieldByName("VALOR").setAsString("1,25");
  q.post();
  q.first();
  q.deleteRecord();
  q.applyUpdates(-1);
  // The numbering restarts for each statement: the INSERT uses N1 to N3 and the DELETE starts
  // again at O1.
  EXPECT_EQ(executedSql(),
            (std::vector<std::string>{"INSERT INTO ZAVRO_VEN.PARAMETROS (CODIGO_EMPRESA, OBSERVACAO, VALOR) "
                                      "VALUES (:N1, :N2, :N3)",
                                      "DELETE FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :O1"}));
  // The comma decimal "1,25" is parsed to 1.25. OBSERVACAO was never set, so N2 is bound as null.
  EXPECT_EQ(server.executed[0].binds.at("N3"), Variant(1.25));
  EXPECT_TRUE(server.executed[0].binds.at("N2").isNull());
  EXPECT_EQ(server.executed[1].binds.at("O1"), Variant(int64_t{1}));
}

TEST_F(QueryTest, FieldNamesThatAreNotPlainIdentifiersAreQuoted) {
  EXPECT_EQ(sqlIdentifier("CODIGO"), "CODIGO");
  EXPECT_EQ(sqlIdentifier("Razão_Social"), "\"Razão_Social\"");
  // The name contains a non-identifier byte, so it is quoted, and its inner quotes are doubled: N°
  // "x" becomes "N° ""x""".
  EXPECT_EQ(sqlIdentifier("N° \"x\""), "\"N° \"\"x\"\"\"");
}

TEST_F(QueryTest, RejectedApplyRaisesAndLosesNothingAfterRollback) {
  Query q;
  openRecord(q);
  // afterPost applies at once, so the scripted UPDATE failure surfaces from post().
  q.afterPost = [](Dataset& ds) { ds.applyUpdates(-1); };
  server.failures["UPDATE"] = "ORA-02290: check constraint violated";
  connection.startTransaction();
  q.edit();
  q.fieldByName("OBSERVACAO").setAsString("editada");
  try {
    q.post();
    FAIL() << "the rejected row was reported as saved";
  } catch (const DatabaseError& e) {
    EXPECT_STREQ(e.what(), "ORA-02290: check constraint violated");
  }
  connection.rollback();
  q.edit();  // the detail form puts the row back into edit state
  EXPECT_EQ(q.fieldByName("OBSERVACAO").asString(), "editada");
  // The rejected change is still logged after the rollback, so the later apply writes exactly one
  // row.
  EXPECT_TRUE(q.updatesPending());
  q.cancel();
  server.failures.clear();
  EXPECT_EQ(q.applyUpdates(-1), 1);
}

TEST_F(QueryTest, ChangesAppliedInARolledBackTransactionBecomePendingAgain) {
  Query q;
  openRecord(q);
  q.edit();
  q.fieldByName("OBSERVACAO").setAsString("a");
  q.post();
  q.next();
  q.deleteRecord();
  server.failures["DELETE"] = "ORA-02292: child record found";
  connection.startTransaction();
  // The UPDATE is recorded and succeeds; the DELETE then throws. After the rollback both changes
  // must be pending again, which is why the apply below returns 2.
  EXPECT_THROW(q.applyUpdates(-1), DatabaseError);  // the UPDATE went through, the DELETE failed
  connection.rollback();
  server.failures.clear();
  server.executed.clear();
  EXPECT_TRUE(q.updatesPending());
  EXPECT_EQ(q.applyUpdates(-1), 2);
  EXPECT_EQ(server.executed.size(), 2u);
}

TEST_F(QueryTest, CancelAfterAFailedDeleteBringsTheRowBack) {
  Query q;
  openRecord(q);
  server.failures["DELETE"] = "ORA-02292: child record found";
  connection.startTransaction();
  q.deleteRecord();
  EXPECT_THROW(q.applyUpdates(-1), DatabaseError);
  connection.rollback();
  q.cancelUpdates();
  // The deleted first row is restored and becomes the current row again.
  EXPECT_EQ(q.recordCount(), 2);
  EXPECT_EQ(q.fieldByName("CODIGO_EMPRESA").asInteger(), 1);
}

TEST_F(QueryTest, AKeyThatDoesNotFindExactlyOneRowIsAnError) {
  Query q;
  openRecord(q);
  q.deleteRecord();
  // The fake now reports two rows for every statement, so the key-located DELETE is refused.
  server.rowsAffected = 2;
  EXPECT_THROW(q.applyUpdates(-1), DatabaseError);
  EXPECT_TRUE(q.updatesPending());
}

TEST_F(QueryTest, ApplyNeedsAnUpdateTable) {
  Query q;
  openRecord(q);
  q.setUpdateTarget({});
  q.deleteRecord();
  // An empty target has no table to write to, and the check raises a DatasetError rather than a
  // DatabaseError.
  EXPECT_THROW(q.applyUpdates(-1), DatasetError);
}

TEST_F(QueryTest, WithoutCachedUpdatesPostWritesAtOnceAndAFailureKeepsTheRow) {
  Query q;
  openRecord(q);
  q.setCachedUpdates(false);
  q.append();
  q.fieldByName("CODIGO_EMPRESA").setAsInteger(9);
  server.failures["INSERT"] = "ORA-00001: unique constraint violated";
  EXPECT_THROW(q.post(), DatabaseError);
  EXPECT_EQ(q.state(), DatasetState::Insert);
  EXPECT_EQ(q.fieldByName("CODIGO_EMPRESA").asInteger(), 9);
  server.failures.clear();
  q.post();
  // One statement, because the failed INSERT threw before the fake recorded it.
  EXPECT_EQ(executedSql().size(), 1u);
  EXPECT_FALSE(q.updatesPending());
  q.deleteRecord();
  // With cached updates off, deleteRecord writes at once, using the key of row 1.
  EXPECT_EQ(executedSql().back(), "DELETE FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :O1");
}

TEST_F(QueryTest, QueryOutlivingItsConnectionForgetsIt) {
  auto c = std::make_unique<Connection>();
  Query q(c.get());
  c.reset();
  // Destroying the Connection clears the query's pointer to it, and open then fails with a
  // DatasetError.
  EXPECT_EQ(q.connection(), nullptr);
  q.setSql("SELECT 1 FROM DUAL");
  EXPECT_THROW(q.open(), DatasetError);
}

}  // namespace
}  // namespace zavro::db
