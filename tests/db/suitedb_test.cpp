// The layer over the substitute suite database: type mapping, parameters, cached
// updates applied by generated statements, and what a rejected apply leaves behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <type_traits>

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/mem_table.h"
#include "platform/db/provider_flags.h"
#include "platform/db/query.h"
#include "platform/db/row_written.h"
#include "platform/db/suitedb_driver.h"
#include "platform/suitedb/database.h"
#include "platform/suitedb/script.h"

namespace zavro::db {
namespace {

constexpr const char* kUser = "GERENTE";
constexpr const char* kPassword = "senha";
constexpr const char* kRolePassword = "ROLEPASSWORD0123456789ABCDEFG";

constexpr const char* kSchema = R"SQL(
CREATE TABLE ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(9) NOT NULL PRIMARY KEY, RAZAO_SOCIAL VARCHAR2(60) NOT NULL);
CREATE TABLE ZAVRO_VEN.PARAMETROS (
  CODIGO_EMPRESA NUMBER(9) NOT NULL PRIMARY KEY,
  OBSERVACAO VARCHAR2(100),
  ID_SETOR_INDUSTRIA NUMBER(9),
  VALOR_MINIMO_BOLETO NUMBER(15,2) CHECK (VALOR_MINIMO_BOLETO >= 0),
  ATIVO NUMBER(1),
  NIVEL NUMBER(2),
  HORA NUMBER(4),
  SEQ NUMBER(8),
  DATA_ALTERACAO DATE);
INSERT INTO ZAVRO_FIS.EMPRESA VALUES (1, 'Matriz');
INSERT INTO ZAVRO_FIS.EMPRESA VALUES (2, 'Filial');
INSERT INTO ZAVRO_FIS.EMPRESA VALUES (3, 'Nova');
INSERT INTO ZAVRO_VEN.PARAMETROS VALUES (1, 'primeira', 10, 12.5, 1, 99, 1230, 12345678, TO_DATE('05/03/2026 14:30', 'DD/MM/YYYY HH24:MI'));
INSERT INTO ZAVRO_VEN.PARAMETROS VALUES (2, NULL, 20, 0, 0, -99, 0, 0, NULL);
)SQL";

constexpr const char* kRecordSql =
    "SELECT P.CODIGO_EMPRESA, P.OBSERVACAO, P.VALOR_MINIMO_BOLETO, P.ATIVO, E.RAZAO_SOCIAL\n"
    "FROM ZAVRO_VEN.PARAMETROS P, ZAVRO_FIS.EMPRESA E\n"
    "WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "ORDER BY P.CODIGO_EMPRESA";

class SuitedbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "zavro-db-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    const std::string path = (dir / "suite.db").string();
    {
      auto db = suitedb::Database::create(path);
      // Cheap password hashes for test databases, where the engine offers them.
      auto cheapHashes = [](auto& d) {
        if constexpr (requires { d.useMinimalHashCostForTests(); }) d.useMinimalHashCostForTests();
      };
      cheapHashes(*db);
      db->createUser(kUser, kPassword);
      db->setRolePassword("ZAVRO_USER", kRolePassword);
      suitedb::executeScript(*db->adminSession(), kSchema);
    }
    registerSuitedbDriver();
    connection.setDriverId(kSuitedbDriverId);
    connection.setDatabase(path);
    connection.setUserName(kUser);
    connection.setPassword(kPassword);
    connection.afterConnect = [](Connection& c) {
      Query role(&c);
      role.setSql(std::string("SET ROLE ZAVRO_USER IDENTIFIED BY ") + kRolePassword);
      role.execSql();
    };
    connection.open();
  }
  void TearDown() override {
    connection.close();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  // The record query as the parameters list form declares it.
  void openRecord(Query& q) {
    q.setConnection(&connection);
    q.setSql(kRecordSql);
    q.setCachedUpdates(true);
    q.setUpdateTarget({"ZAVRO_VEN.PARAMETROS", {"CODIGO_EMPRESA"}, {"RAZAO_SOCIAL"}});
    q.open();
  }

  // Reads one value straight from the database, on a query of its own.
  Variant read(const std::string& sql) {
    Query q(&connection);
    q.setSql(sql);
    q.open();
    return q.isEmpty() ? Variant() : q.field(0).value();
  }

  // The save of the detail form: transaction, post, apply, commit, clear the log;
  // on an error roll back, put the row back into edit and re-raise.
  void save(Query& q) {
    if (!connection.inTransaction()) connection.startTransaction();
    try {
      q.post();
      q.applyUpdates(-1);
      if (connection.inTransaction()) connection.commit();
    } catch (...) {
      if (connection.inTransaction()) connection.rollback();
      q.edit();
      throw;
    }
    q.commitUpdates();
  }

  std::filesystem::path dir;
  Connection connection;
};

TEST_F(SuitedbTest, TypeMappingEdgeCases) {
  Query q(&connection);
  q.setSql(
      "SELECT ATIVO, NIVEL, HORA, SEQ, CODIGO_EMPRESA, VALOR_MINIMO_BOLETO, DATA_ALTERACAO, OBSERVACAO, "
      "COUNT(*) OVER () TOTAL FROM ZAVRO_VEN.PARAMETROS ORDER BY CODIGO_EMPRESA");
  q.open();
  struct Case {
    const char* field;
    FieldType type;
    Variant value;
  } cases[] = {
      {"ATIVO", FieldType::Int8, Variant(int64_t{1})},             // NUMBER(1)
      {"NIVEL", FieldType::Int8, Variant(int64_t{99})},            // NUMBER(2)
      {"HORA", FieldType::Int16, Variant(int64_t{1230})},          // NUMBER(4)
      {"SEQ", FieldType::Int32, Variant(int64_t{12345678})},       // NUMBER(8)
      {"CODIGO_EMPRESA", FieldType::Number, Variant(int64_t{1})},  // NUMBER(9): default mapping
      {"VALOR_MINIMO_BOLETO", FieldType::Float, Variant(12.5)},    // NUMBER(15,2)
      {"DATA_ALTERACAO", FieldType::DateTime, Variant(DateTime{46086 + 14.5 / 24})},
      {"OBSERVACAO", FieldType::Text, Variant("primeira")},
  };
  for (const auto& c : cases) {
    const Field& f = q.fieldByName(c.field);
    EXPECT_EQ(f.dataType(), c.type) << c.field;
    EXPECT_TRUE(sameValue(f.value(), c.value)) << c.field << " = " << f.asString();
  }
  EXPECT_EQ(q.fieldByName("OBSERVACAO").size(), 100);
  q.next();
  EXPECT_EQ(q.fieldByName("VALOR_MINIMO_BOLETO").value(), Variant(0.0));  // a double even when integral
  EXPECT_TRUE(q.fieldByName("DATA_ALTERACAO").isNull());
  EXPECT_EQ(q.fieldByName("NIVEL").asInteger(), -99);
  EXPECT_EQ(q.fieldByName("TOTAL").asInteger(), 2);
}

// The data layer and the engine hold a date-time as the same day count: a bound moment
// comes back to the minute, written and read through a DATE column, and date
// arithmetic in SQL counts days.
TEST_F(SuitedbTest, DateTimesTravelToTheEngineAndBackUnchanged) {
  static_assert(std::is_same_v<DateTime, suitedb::DateTime>);
  const DateTime momento{46371 + (17 * 60 + 45) / 1440.0};  // 15/12/2026 17:45
  Query grava(&connection);
  grava.setSql("UPDATE ZAVRO_VEN.PARAMETROS SET DATA_ALTERACAO = :D WHERE CODIGO_EMPRESA = 2");
  grava.paramByName("D").setValue(Variant(momento));
  grava.execSql();
  Query q(&connection);
  q.setSql(
      "SELECT DATA_ALTERACAO, DATA_ALTERACAO - 1 ONTEM, TO_CHAR(DATA_ALTERACAO, 'DD/MM/YYYY HH24:MI') TEXTO "
      "FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2");
  q.open();
  EXPECT_EQ(q.fieldByName("DATA_ALTERACAO").asDateTime(), momento);
  EXPECT_DOUBLE_EQ(q.fieldByName("ONTEM").asDateTime().days, momento.days - 1);
  EXPECT_EQ(q.fieldByName("TEXTO").asString(), "15/12/2026 17:45");
}

TEST_F(SuitedbTest, ParametersRepeatedInsidePlsqlAndBesideLiteralColons) {
  Query q(&connection);
  q.setSql(
      "SELECT TO_CHAR(DATA_ALTERACAO, 'HH24:MI') HORA_TEXTO, 'CODIGO_EMPRESA: '||:Empresa CHAVE\n"
      "FROM ZAVRO_VEN.PARAMETROS /* :nada */ WHERE CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA = :empresa + "
      "100");
  ASSERT_EQ(q.params().count(), 1);
  q.paramByName("EMPRESA").setAsString("1");
  q.open();
  EXPECT_EQ(q.fieldByName("HORA_TEXTO").asString(), "14:30");
  EXPECT_EQ(q.fieldByName("CHAVE").asString(), "CODIGO_EMPRESA: 1");

  Query block(&connection);
  block.setSql(
      "BEGIN\n  UPDATE ZAVRO_VEN.PARAMETROS SET OBSERVACAO = :texto WHERE CODIGO_EMPRESA = :empresa;\n"
      "  UPDATE ZAVRO_VEN.PARAMETROS SET ATIVO = 0 WHERE CODIGO_EMPRESA = :EMPRESA;\nEND;");
  block.paramByName("texto").setAsString("it's: bound");
  block.paramByName("empresa").setAsFloat(1);
  block.execSql();
  EXPECT_EQ(read("SELECT OBSERVACAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
            Variant("it's: bound"));
  EXPECT_TRUE(sameValue(read("SELECT ATIVO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), Variant(0)));
}

TEST_F(SuitedbTest, CachedUpdatesRoundTrip) {
  Query q;
  openRecord(q);
  // Change the first row, delete the second, insert a third with the joined column empty.
  q.fieldByName("RAZAO_SOCIAL").setRequired(true);
  SetFlagField(q, {"RAZAO_SOCIAL"}, {});
  q.edit();
  q.fieldByName("OBSERVACAO").setAsString("alterada");
  q.post();
  q.next();
  q.deleteRecord();
  q.append();
  q.fieldByName("CODIGO_EMPRESA").setAsInteger(3);
  q.fieldByName("VALOR_MINIMO_BOLETO").setAsString("7,25");
  q.post();
  EXPECT_TRUE(q.updatesPending());
  // Nothing reached the database yet.
  EXPECT_EQ(read("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS").asInteger(), 2);

  connection.startTransaction();
  EXPECT_EQ(q.applyUpdates(-1), 3);
  connection.commit();
  q.commitUpdates();
  EXPECT_FALSE(q.updatesPending());
  EXPECT_EQ(read("SELECT OBSERVACAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
            Variant("alterada"));
  EXPECT_TRUE(read("SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2").isNull());
  EXPECT_EQ(read("SELECT VALOR_MINIMO_BOLETO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 3").asFloat(),
            7.25);

  // Cancel: the pending change is undone in the cache and never written.
  q.first();
  q.edit();
  q.fieldByName("OBSERVACAO").setAsString("descartada");
  q.post();
  q.cancelUpdates();
  EXPECT_EQ(q.fieldByName("OBSERVACAO").asString(), "alterada");
  EXPECT_EQ(q.applyUpdates(-1), 0);
  q.close();
  q.open();
  EXPECT_EQ(q.recordCount(), 2);
  EXPECT_EQ(q.fieldByName("RAZAO_SOCIAL").asString(), "Matriz");
}

TEST_F(SuitedbTest, UpdateLeavesColumnsOthersChangedAlone) {
  // Two queries over the same row: the second one writes only the column it changed,
  // located by the key alone, so the first one's saved column survives.
  Query main(&connection), obs(&connection);
  main.setSql(
      "SELECT CODIGO_EMPRESA, ID_SETOR_INDUSTRIA, OBSERVACAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA "
      "= 1");
  obs.setSql(main.sql().text());
  for (Query* q : {&main, &obs}) {
    q->setCachedUpdates(true);
    q->setUpdateTarget({"ZAVRO_VEN.PARAMETROS", {"CODIGO_EMPRESA"}, {}});
    q->open();
  }
  obs.edit();
  obs.fieldByName("OBSERVACAO").setAsString("bloqueio");
  main.edit();
  main.fieldByName("ID_SETOR_INDUSTRIA").setAsInteger(99);
  save(main);
  save(obs);
  EXPECT_EQ(read("SELECT ID_SETOR_INDUSTRIA FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1").asInteger(),
            99);
  EXPECT_EQ(read("SELECT OBSERVACAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
            Variant("bloqueio"));
}

TEST_F(SuitedbTest, RejectedSaveRaisesAndLosesNothing) {
  Query q;
  openRecord(q);
  q.afterPost = [](Dataset& ds) { ds.applyUpdates(-1); };  // applied at once, as several child queries do
  q.edit();
  q.fieldByName("OBSERVACAO").setAsString("não pode sumir");
  q.fieldByName("VALOR_MINIMO_BOLETO").setAsFloat(-1);  // violates the check constraint
  EXPECT_THROW(save(q), DatabaseError);
  EXPECT_FALSE(connection.inTransaction());
  EXPECT_EQ(q.state(), DatasetState::Edit);
  EXPECT_EQ(q.fieldByName("OBSERVACAO").asString(), "não pode sumir");
  EXPECT_EQ(q.fieldByName("VALOR_MINIMO_BOLETO").asFloat(), -1);
  EXPECT_EQ(read("SELECT OBSERVACAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
            Variant("primeira"));

  // The user corrects the value and saves again: everything typed is written.
  q.fieldByName("VALOR_MINIMO_BOLETO").setAsFloat(3);
  save(q);
  EXPECT_EQ(read("SELECT OBSERVACAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
            Variant("não pode sumir"));
  EXPECT_EQ(read("SELECT VALOR_MINIMO_BOLETO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1").asFloat(),
            3);
}

TEST_F(SuitedbTest, RejectedInsertStaysInTheCacheAndRejectedDeleteComesBack) {
  Query q;
  openRecord(q);
  q.append();
  q.fieldByName("CODIGO_EMPRESA").setAsInteger(1);  // the key exists already
  q.fieldByName("OBSERVACAO").setAsString("duplicada");
  EXPECT_THROW(save(q), DatabaseError);
  EXPECT_TRUE(q.isEditing());
  EXPECT_EQ(q.fieldByName("OBSERVACAO").asString(), "duplicada");
  q.fieldByName("CODIGO_EMPRESA").setAsInteger(3);
  save(q);
  EXPECT_EQ(read("SELECT OBSERVACAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 3"),
            Variant("duplicada"));

  // A delete the database refuses (here: the row vanished meanwhile) raises; after
  // the rollback, cancelling the cache brings the row back.
  Query gone(&connection);
  gone.setSql("DELETE FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2");
  gone.execSql();
  ASSERT_TRUE(q.locate("CODIGO_EMPRESA", 2));
  connection.startTransaction();
  q.deleteRecord();
  EXPECT_THROW(q.applyUpdates(-1), DatabaseError);
  connection.rollback();
  q.cancelUpdates();
  EXPECT_TRUE(q.locate("CODIGO_EMPRESA", 2));
}

TEST_F(SuitedbTest, ClientDatasetHoldsTheWholeResultAndReopensAfterSqlChanges) {
  Query provider(&connection);
  ClientDataset result(&provider);
  provider.sql().add("SELECT * FROM (");
  provider.sql().add(
      "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão_Social\" FROM ZAVRO_FIS.EMPRESA");
  provider.sql().add(")");
  provider.sql().add("/* Clausula WHERE */");
  provider.sql().add("/* Clausula ORDER BY */");
  result.open();
  EXPECT_FALSE(provider.active());
  EXPECT_EQ(result.fieldNames(), (std::vector<std::string>{"Código", "Razão_Social"}));
  EXPECT_EQ(result.recordCount(), 3);

  const int where = provider.sql().lastIndexContaining("/* Clausula WHERE */");
  provider.sql().insert(where + 1, "WHERE UPPER(\"Razão_Social\") LIKE :valor");
  provider.paramByName("valor").setAsString("M%");
  result.close();
  result.open();
  EXPECT_EQ(result.recordCount(), 1);
  EXPECT_EQ(result.fieldByName("Código").asInteger(), 1);
}

// The client dataset takes the provider's rows over instead of copying them: every value
// (long texts, NULLs, numbers) must read as the query gave it, and the
// rows must stay intact after the provider closed and through a second open.
TEST_F(SuitedbTest, ClientDatasetTakesOverEveryValueOfTheResult) {
  Query provider(&connection);
  ClientDataset result(&provider);
  provider.sql().add(
      "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL || ' - nome completo da empresa' NOME, NULL VAZIO, "
      "CODIGO_EMPRESA * 10 DEZ FROM ZAVRO_FIS.EMPRESA ORDER BY CODIGO_EMPRESA DESC");
  for (int open = 0; open < 2; ++open) {
    result.open();
    EXPECT_FALSE(provider.active());
    ASSERT_EQ(result.fieldNames(), (std::vector<std::string>{"CODIGO_EMPRESA", "NOME", "VAZIO", "DEZ"}));
    std::vector<std::string> rows;
    for (int recNo = 1; recNo <= result.recordCount(); ++recNo)
      rows.push_back(result.valueAt(recNo, "CODIGO_EMPRESA").asText() + "|" +
                     result.valueAt(recNo, "NOME").asText() + "|" +
                     (result.valueAt(recNo, "VAZIO").isNull() ? "null" : "value") + "|" +
                     result.valueAt(recNo, "DEZ").asText());
    EXPECT_EQ(rows, (std::vector<std::string>{"3|Nova - nome completo da empresa|null|30",
                                              "2|Filial - nome completo da empresa|null|20",
                                              "1|Matriz - nome completo da empresa|null|10"}));
    result.close();
  }
}

TEST_F(SuitedbTest, SameTextOverARecreatedTableReadsTheNewColumns) {
  // Column descriptions are reused while the statement stays the same; a table made
  // again with other columns (by the engine's owner: users run no DDL) must be seen
  // as it now is.
  auto owner = suitedb::Database::open((dir / "suite.db").string())->adminSession();
  auto run = [&](const char* sql) { owner->prepare(sql)->step(); };
  auto describe = [&](Query& q) {
    std::vector<std::pair<std::string, FieldType>> seen;
    for (int i = 0; i < q.fieldCount(); ++i) seen.emplace_back(q.field(i).fieldName(), q.field(i).dataType());
    return seen;
  };
  constexpr const char* kSelectAll = "SELECT * FROM ZAVRO_VEN.TESTE_COLUNAS";
  run("CREATE TABLE ZAVRO_VEN.TESTE_COLUNAS (A NUMBER(9), B VARCHAR2(10))");
  run("INSERT INTO ZAVRO_VEN.TESTE_COLUNAS VALUES (1, 'um')");
  Query q(&connection);
  q.setSql(kSelectAll);
  q.open();
  EXPECT_EQ(describe(q), (std::vector<std::pair<std::string, FieldType>>{{"A", FieldType::Number},
                                                                         {"B", FieldType::Text}}));
  q.close();
  run("DROP TABLE ZAVRO_VEN.TESTE_COLUNAS");
  run("CREATE TABLE ZAVRO_VEN.TESTE_COLUNAS (C DATE, D NUMBER(15,2))");
  run("INSERT INTO ZAVRO_VEN.TESTE_COLUNAS VALUES (NULL, 2.5)");
  q.open();
  EXPECT_EQ(describe(q), (std::vector<std::pair<std::string, FieldType>>{{"C", FieldType::DateTime},
                                                                         {"D", FieldType::Float}}));
  EXPECT_EQ(q.fieldByName("D").asFloat(), 2.5);
}

// A row written outside a transaction stands or falls with what the connection's
// listener writes for it (a journal, say): a failing listener leaves the row unwritten.
TEST_F(SuitedbTest, ARowWrittenAtOnceIsUndoneWhenItsListenerFails) {
  Query q;
  openRecord(q);
  q.setCachedUpdates(false);
  bool falha = true;
  std::vector<std::string> ouvidos;
  connection.onRowWritten = [&](const RowWritten& row) {
    ouvidos.push_back(row.table);
    // What the listener writes takes part in the same transaction.
    Query anota(&connection);
    anota.setSql("UPDATE ZAVRO_FIS.EMPRESA SET RAZAO_SOCIAL = 'anotada' WHERE CODIGO_EMPRESA = 3");
    anota.execSql();
    if (falha) throw DatabaseError(942, "ORA-00942: table or view does not exist");
  };
  q.edit();
  q.fieldByName("OBSERVACAO").setAsString("sem diário não grava");
  EXPECT_THROW(q.post(), DatabaseError);
  EXPECT_FALSE(connection.inTransaction());
  EXPECT_EQ(read("SELECT OBSERVACAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
            Variant("primeira"));
  EXPECT_EQ(read("SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3"), Variant("Nova"));

  falha = false;
  q.post();
  EXPECT_FALSE(connection.inTransaction());
  EXPECT_EQ(read("SELECT OBSERVACAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
            Variant("sem diário não grava"));
  EXPECT_EQ(read("SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3"), Variant("anotada"));
  EXPECT_EQ(ouvidos, (std::vector<std::string>{"ZAVRO_VEN.PARAMETROS", "ZAVRO_VEN.PARAMETROS"}));

  // Inside the caller's transaction the caller decides: a rollback takes both back.
  connection.startTransaction();
  q.edit();
  q.fieldByName("OBSERVACAO").setAsString("desfeita");
  q.post();
  EXPECT_TRUE(connection.inTransaction());
  connection.rollback();
  EXPECT_EQ(read("SELECT OBSERVACAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
            Variant("sem diário não grava"));
  connection.onRowWritten = nullptr;
}

}  // namespace
}  // namespace zavro::db
