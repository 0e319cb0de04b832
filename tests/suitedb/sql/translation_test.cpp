// What a translation reports besides its text: kinds, binds, objects, DDL, DML.
#include <gtest/gtest.h>

#include "dialect_fixture.h"
#include "platform/suitedb/error.h"
#include "platform/suitedb/sql/oracle_functions.h"
#include "sql_fixture.h"

namespace suitedb::sql::test {
namespace {

const EmptyCatalog kEmpty;

TEST(Translation, BindsAreNumberedByFirstAppearanceAndNeverFoundInsideLiteralsOrComments) {
  const Translation t = translate(
      "SELECT 'a:b' X, \"c:d\" /* :e */ FROM DUAL -- :f\r\n WHERE :Valor = 1 AND :1 = :valor AND :2 = 'x'",
      kEmpty);
  EXPECT_EQ(t.bindNames, (std::vector<std::string>{"VALOR", "1", "2"}));
  EXPECT_EQ(t.sql.find(":e"), std::string::npos);
  EXPECT_NE(t.sql.find("?1 = 1"), std::string::npos) << t.sql;
  EXPECT_NE(t.sql.find("?2 = ?1"), std::string::npos) << t.sql;
}

TEST(Translation, ReportsTheObjectsSequencesRoutinesAndTableFunctionsNamed) {
  const Translation t = translate(
      "SELECT T.CAMPO \"Campo\", ZAVRO.SO_NUMERO(J.WHAT), ZAVRO_VEN.SQ_X.NEXTVAL FROM "
      "TABLE(ZAVRO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL) T, DBA_JOBS J, zavro_ven.Parametros P "
      "WHERE EXISTS (SELECT 1 FROM ZAVRO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA)",
      kEmpty);
  EXPECT_EQ(t.kind, StatementKind::Select);
  EXPECT_EQ(t.objects, (std::vector<std::string>{"DBA_JOBS", "ZAVRO_VEN.PARAMETROS", "ZAVRO_FIS.EMPRESA"}));
  EXPECT_EQ(t.sequences, (std::vector<std::string>{"ZAVRO_VEN.SQ_X"}));
  EXPECT_EQ(t.tableFunctions,
            (std::vector<std::string>{"ZAVRO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL"}));
  EXPECT_NE(t.sql.find("temp.\"suitedb_tf_ZAVRO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL\" AS \"T\""),
            std::string::npos)
      << t.sql;
  EXPECT_NE(t.sql.find("suitedb_call('ZAVRO.SO_NUMERO', \"J\".\"WHAT\")"), std::string::npos) << t.sql;
}

TEST(Translation, ThreePartNamesAreRoutinesOnlyWhenTheCatalogSaysSo) {
  SqlFixture f;
  f.exec(dialectSchema());
  f.catalog().routines = {"ZAVRO.PKG_ZAVRO.GET_EMPRESA"};
  const Translation column =
      translate("SELECT ZAVRO_VEN.PARAMETROS.ATIVO FROM ZAVRO_VEN.PARAMETROS", f.catalog());
  EXPECT_TRUE(column.routines.empty());
  EXPECT_EQ(column.columns.at(0).name, "ATIVO");
  EXPECT_EQ(column.columns.at(0).declaredType, "NUMBER(1)");
  const Translation routine = translate("SELECT ZAVRO.PKG_ZAVRO.GET_EMPRESA FROM DUAL", f.catalog());
  EXPECT_EQ(routine.routines, (std::vector<std::string>{"ZAVRO.PKG_ZAVRO.GET_EMPRESA"}));
  EXPECT_EQ(routine.columns.at(0).name, "ZAVRO.PKG_ZAVRO.GET_EMPRESA");
}

struct KindCase {
  const char* sql;
  StatementKind kind;
};

TEST(Translation, RecognisesEveryStatementKind) {
  const KindCase cases[] = {
      {"select 1 from dual", StatementKind::Select},
      {"INSERT INTO ZAVRO.X (A) VALUES (1)", StatementKind::Insert},
      {"UPDATE ZAVRO.X SET A = 1", StatementKind::Update},
      {"Delete from zavro.x p where p.a = 1", StatementKind::Delete},
      {"CREATE TABLE ZAVRO.X (A NUMBER)", StatementKind::CreateTable},
      {"CREATE OR REPLACE VIEW ZAVRO.V AS SELECT 1 A FROM DUAL", StatementKind::CreateView},
      {"CREATE INDEX ZAVRO.I ON ZAVRO.X (A)", StatementKind::CreateIndex},
      {"CREATE SEQUENCE ZAVRO.S", StatementKind::CreateSequence},
      {"DROP TABLE ZAVRO.X CASCADE CONSTRAINTS", StatementKind::DropTable},
      {"DROP VIEW ZAVRO.V", StatementKind::DropView},
      {"DROP INDEX ZAVRO.I", StatementKind::DropIndex},
      {"DROP SEQUENCE ZAVRO.S", StatementKind::DropSequence},
      {"COMMENT ON COLUMN ZAVRO.X.A IS 'a'", StatementKind::Comment},
      {"SET ROLE ZAVRO_USER IDENTIFIED BY segredo", StatementKind::SetRole},
      {"BEGIN ZAVRO.SET_NLS_PARAMETERS; END;", StatementKind::PlsqlBlock},
      {"  begin zavro.x; end; ", StatementKind::PlsqlBlock},
      {"DECLARE X NUMBER; BEGIN NULL; END;", StatementKind::PlsqlBlock},
      {"COMMIT", StatementKind::Commit},
      {"rollback work", StatementKind::Rollback},
  };
  for (const KindCase& c : cases) EXPECT_EQ(translate(c.sql, kEmpty).kind, c.kind) << c.sql;
}

TEST(Translation, SetRoleKeepsThePasswordOutOfTheText) {
  const Translation t = translate("SET ROLE ZAVRO_USER IDENTIFIED BY \"Se:gr3do\"", kEmpty);
  EXPECT_EQ(t.roleName, "ZAVRO_USER");
  EXPECT_EQ(t.rolePassword, "Se:gr3do");
  EXPECT_TRUE(t.sql.empty());
  EXPECT_TRUE(t.bindNames.empty());
  try {
    translate("SET ROLE ZAVRO_USER IDENTIFIED segredo", kEmpty);
    FAIL() << "accepted a malformed SET ROLE";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()).find("segredo"), std::string::npos);
  }
}

TEST(Translation, SequenceDefinition) {
  const Translation t = translate(
      "CREATE SEQUENCE zavro_ven.SQ_parametro_estacao_expedicao START WITH 10 INCREMENT BY -2 MINVALUE -100 "
      "MAXVALUE 999 CYCLE NOCACHE",
      kEmpty);
  ASSERT_TRUE(t.sequence);
  EXPECT_EQ(t.sequence->name, "ZAVRO_VEN.SQ_PARAMETRO_ESTACAO_EXPEDICAO");
  EXPECT_EQ(t.sequence->startWith, 10);
  EXPECT_EQ(t.sequence->incrementBy, -2);
  EXPECT_EQ(t.sequence->minValue, -100);
  EXPECT_EQ(t.sequence->maxValue, 999);
  EXPECT_TRUE(t.sequence->cycle);

  const Translation big = translate(
      "CREATE SEQUENCE ZAVRO_VEN.SQ_X MINVALUE 1 MAXVALUE 9999999999999999999999999999 START WITH 1 "
      "INCREMENT BY 1 CACHE 20",
      kEmpty);
  ASSERT_TRUE(big.sequence);
  EXPECT_EQ(big.sequence->maxValue, INT64_MAX);
}

TEST(Ddl, KeepsTheOracleDeclaredTypesAndConstraints) {
  SqlFixture f;
  f.exec(dialectSchema());
  const auto cols = f.catalog().tableColumns("ZAVRO_VEN.PARAMETROS");
  ASSERT_TRUE(cols);
  ASSERT_GE(cols->size(), 5u);
  EXPECT_EQ((*cols)[0].name, "CODIGO_EMPRESA");
  EXPECT_EQ((*cols)[0].declaredType, "NUMBER(9)");
  EXPECT_EQ((*cols)[2].declaredType, "NUMBER(15,2)");
  EXPECT_EQ((*cols)[4].declaredType, "DATE");
  EXPECT_EQ(f.catalog().tableColumns("ZAVRO_FIS.EMPRESA")->at(1).declaredType, "VARCHAR2(60)");

  // DEFAULT SYSDATE and DEFAULT 0 apply; '' default is NULL; integral numbers are stored as integers.
  f.exec({"INSERT INTO ZAVRO_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (3)"});
  const QueryOutput row =
      f.query("SELECT ATIVO, DATA_INICIO, OBSERVACAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 3");
  EXPECT_EQ(row.rows, (std::vector<std::vector<std::string>>{{"0", "46000.5", "NULL"}}));
  const QueryOutput types =
      f.query("SELECT TYPEOF(VALOR_MINIMO) T FROM ZAVRO_VEN.PARAMETROS ORDER BY CODIGO_EMPRESA");
  EXPECT_EQ(types.rows, (std::vector<std::vector<std::string>>{{"real"}, {"null"}, {"integer"}}));
}

TEST(Ddl, ConstraintsRaiseTheOriginalErrors) {
  SqlFixture f;
  f.exec(dialectSchema());
  auto codeOf = [&](const std::string& sql) {
    const Translation t = translate(sql, f.catalog());
    char* err = nullptr;
    const int rc = sqlite3_exec(f.db(), t.sql.c_str(), nullptr, nullptr, &err);
    const std::string m = err ? err : "";
    sqlite3_free(err);
    return rc == SQLITE_OK ? -1 : mapSqliteError(sqlite3_extended_errcode(f.db()), m).code;
  };
  EXPECT_EQ(codeOf("INSERT INTO ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (1)"), 1);
  EXPECT_EQ(codeOf("INSERT INTO ZAVRO_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE) VALUES ('9')"), 1);
  EXPECT_EQ(codeOf("INSERT INTO ZAVRO_FIS.EMPRESA (RAZAO_SOCIAL) VALUES ('x')"), 1400);
  EXPECT_EQ(codeOf("INSERT INTO ZAVRO_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE) VALUES ('')"), 1400);
  EXPECT_EQ(codeOf("INSERT INTO ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA, NADA) VALUES (9, 1)"), 904);
  EXPECT_EQ(codeOf("CREATE TABLE ZAVRO_FIS.EMPRESA (A NUMBER)"), 955);
  EXPECT_EQ(codeOf("DROP TABLE ZAVRO_FIS.NADA"), 942);
  EXPECT_EQ(codeOf("INSERT INTO ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA, UF) VALUES (9, 'SPX')"), 12899);
  EXPECT_EQ(codeOf("UPDATE ZAVRO_FIS.EMPRESA SET UF = 'ção' WHERE CODIGO_EMPRESA = 1"), 12899);
  EXPECT_EQ(codeOf("UPDATE ZAVRO_FIS.EMPRESA SET UF = 'çã' WHERE CODIGO_EMPRESA = 1"),
            -1);  // characters, not bytes
}

TEST(ErrorMapping, NamesAsTheOriginalQuotesThem) {
  const OraError notNull = mapSqliteError(1299, "NOT NULL constraint failed: ZAVRO_VEN.PARAMETROS.ATIVO");
  EXPECT_EQ(notNull.code, 1400);
  EXPECT_EQ(notNull.text, "cannot insert NULL into (\"ZAVRO_VEN\".\"PARAMETROS\".\"ATIVO\")");
  const OraError column = mapSqliteError(1, "no such column: p.nada");
  EXPECT_EQ(column.code, 904);
  EXPECT_EQ(column.text, "\"P\".\"NADA\": invalid identifier");
  const OraError own = mapSqliteError(1, "ORA-01427: single-row subquery returns more than one row");
  EXPECT_EQ(own.code, 1427);
  EXPECT_EQ(own.text, "single-row subquery returns more than one row");
  const OraError tooLong =
      mapSqliteError(275, "CHECK constraint failed: suitedb_length:ZAVRO_FIS.EMPRESA.UF:2");
  EXPECT_EQ(tooLong.code, 12899);
  EXPECT_EQ(tooLong.text, "value too large for column \"ZAVRO_FIS\".\"EMPRESA\".\"UF\" (maximum: 2)");
}

// Every failure SQLite reports gets an ORA code; what fits no kind is an internal error.
TEST(ErrorMapping, EveryFailureHasACode) {
  struct Case {
    int sqliteCode;
    const char* message;
    int code;
    const char* text;
  };
  const Case cases[] = {
      {1, "parser stack overflow", 3095, "expression level is too deep"},
      {1, "Expression tree is too large (maximum depth 1000)", 3095, "expression level is too deep"},
      {5, "database is locked", 54, "resource busy and acquire with NOWAIT specified or timeout expired"},
      {517, "database is locked", 54, "resource busy and acquire with NOWAIT specified or timeout expired"},
      {6, "database table is locked", 54,
       "resource busy and acquire with NOWAIT specified or timeout expired"},
      {26, "file is not a database", 1122, "database file failed verification check"},
      {7, "out of memory", 4030, "out of process memory"},
      {8, "attempt to write a readonly database", 16000, "database open for read-only access"},
      {10, "disk I/O error", 1114, "IO error writing block to file"},
      {11, "database disk image is malformed", 1578, "data block corrupted"},
      {13, "database or disk is full", 1653, "unable to extend table"},
      {18, "string or blob too big", 1489, "result of string concatenation is too long"},
      {23, "not authorized", 1031, "insufficient privileges"},
      {1, "something SQLite never said before", 600,
       "internal error code, arguments: [something SQLite never said before]"},
  };
  for (const Case& c : cases) {
    const OraError e = mapSqliteError(c.sqliteCode, c.message);
    EXPECT_EQ(e.code, c.code) << c.message;
    EXPECT_EQ(e.text, c.text) << c.message;
  }
}

TEST(Dml, DeleteWithAnAliasWithoutAs) {
  SqlFixture f;
  f.exec(dialectSchema());
  const Translation t =
      translate("Delete from zavro.auto_texto p where p.id_auto_texto = :id_auto_texto", f.catalog());
  EXPECT_EQ(t.bindNames, (std::vector<std::string>{"ID_AUTO_TEXTO"}));
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(f.db(), t.sql.c_str(), -1, &s, nullptr), SQLITE_OK) << t.sql;
  sqlite3_bind_double(s, 1, 2.0);
  EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
  sqlite3_finalize(s);
  EXPECT_EQ(sqlite3_changes(f.db()), 1);
  EXPECT_EQ(f.query("SELECT COUNT(1) FROM ZAVRO.AUTO_TEXTO").rows.at(0).at(0), "2");
}

TEST(Dml, UpdateAndInsertSelectWithNextvalPerRow) {
  SqlFixture f;
  f.exec(dialectSchema());
  f.exec({"UPDATE ZAVRO_FIS.EMPRESA E SET E.NOME_FANTASIA = 'Nova' || ' ' || E.UF WHERE E.CODIGO_EMPRESA = 1",
          "CREATE TABLE ZAVRO.COPIA (ID NUMBER(9), NOME VARCHAR2(60))",
          "INSERT INTO ZAVRO.COPIA (ID, NOME) SELECT ZAVRO_VEN.SQ_PARAMETROS.NEXTVAL, A.NOME FROM "
          "ZAVRO.AUTO_TEXTO A "
          "WHERE NOT EXISTS (SELECT 1 FROM ZAVRO.COPIA C WHERE C.NOME = A.NOME)"});
  EXPECT_EQ(f.query("SELECT NOME_FANTASIA FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").rows.at(0).at(0),
            "Nova SP");
  EXPECT_EQ(f.query("SELECT ID, NOME FROM ZAVRO.COPIA ORDER BY ID").rows,
            (std::vector<std::vector<std::string>>{{"101", "Aviso"}, {"102", "Lembrete"}, {"103", "Solto"}}));
}

TEST(Dml, TableFunctionReadsTheTempTableTheEngineFills) {
  SqlFixture f;
  f.exec(dialectSchema());
  const std::string table = tableFunctionTable("ZAVRO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL");
  ASSERT_EQ(sqlite3_exec(f.db(),
                         ("CREATE TABLE " + table +
                          " (CAMPO VARCHAR2(100), SIGNIFICADO VARCHAR2(200));"
                          "INSERT INTO " +
                          table + " VALUES ('<trecho_observacoes_consumidor_final>', 'Obs');")
                             .c_str(),
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const QueryOutput out = f.query(
      "SELECT T.CAMPO \"Campo\", T.SIGNIFICADO \"Significado\" FROM "
      "TABLE(ZAVRO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL) T");
  EXPECT_EQ(out.names, (std::vector<std::string>{"Campo", "Significado"}));
  EXPECT_EQ(out.rows,
            (std::vector<std::vector<std::string>>{{"<trecho_observacoes_consumidor_final>", "Obs"}}));
}

TEST(Ddl, ViewReportsItsColumnsWithTypes) {
  SqlFixture f;
  f.exec(dialectSchema());
  const Translation t = translate(
      "CREATE OR REPLACE VIEW ZAVRO_VEN.V_X AS SELECT E.CODIGO_EMPRESA \"Código\", NVL(E.RAZAO_SOCIAL, 'x') "
      "NOME "
      "FROM ZAVRO_FIS.EMPRESA E WITH READ ONLY",
      f.catalog());
  EXPECT_TRUE(t.orReplace);
  EXPECT_EQ(t.objectName, "ZAVRO_VEN.V_X");
  ASSERT_EQ(t.columns.size(), 2u);
  EXPECT_EQ(t.columns[0].name, "Código");
  EXPECT_EQ(t.columns[1].declaredType, "VARCHAR2(60)");
  ASSERT_EQ(sqlite3_exec(f.db(), t.sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << t.sql;
  EXPECT_EQ(f.query("SELECT * FROM ZAVRO_VEN.V_X WHERE \"Código\" = 1").names,
            (std::vector<std::string>{"Código", "NOME"}));
}

}  // namespace
}  // namespace suitedb::sql::test
