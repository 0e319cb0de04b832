// The PostgreSQL text of the translator: the same front end, the server's own spelling where
// the engines differ (binds, sequences, limits, types, foreign keys added later).
#include <gtest/gtest.h>

#include "platform/suitedb/sql/translator.h"

namespace suitedb::sql::test {
namespace {

const EmptyCatalog kNothingKnown;

Translation onServer(const char* oracle) {
  return translate(oracle, kNothingKnown, Dialect::PostgreSQL);
}

TEST(ServerDialect, QueriesUseTheServersSpellings) {
  const struct {
    const char* oracle;
    const char* present;  // a part of the server's text
    const char* absent;   // the embedded engine's spelling, which the server does not know
  } cases[] = {
      {"SELECT :A FROM DUAL WHERE :b = :a", "$2 = $1", "?1"},
      {"SELECT ZAVRO_VEN.SQ_X.NEXTVAL FROM DUAL", "nextval('\"ZAVRO_VEN.SQ_X\"')", "suitedb_nextval"},
      {"SELECT ZAVRO_VEN.SQ_X.CURRVAL FROM DUAL", "currval('\"ZAVRO_VEN.SQ_X\"')", "suitedb_currval"},
      {"SELECT USER FROM DUAL", "CAST(SESSION_USER AS VARCHAR)", "suitedb_user"},
      {"SELECT GREATEST(1, 2), LEAST(3, 4) FROM DUAL", "GREATEST(1, 2) AS \"GREATEST(1,2)\", LEAST(3, 4)",
       "max("},
      {"SELECT 'a' || X FROM T", "NULLIF(concat('a', \"X\"), '')", "ora_concat"},
      {"SELECT X FROM T WHERE ROWNUM <= 5", " LIMIT GREATEST(0, ora_trunc((5)))", "max("},
      {"SELECT X FROM T WHERE ROWNUM < 5", "(CASE WHEN ora_trunc((5)) = (5) THEN 1 ELSE 0 END)", "max("},
      {"SELECT X FROM T WHERE ROWNUM = 1", " LIMIT (CASE WHEN (1) = 1 THEN 1 ELSE 0 END)", "max("},
      {"SELECT X FROM T OFFSET 2 ROWS", " LIMIT ALL OFFSET GREATEST(0, ora_trunc(2))", "-1"},
      {"SELECT (SELECT X FROM T) FROM DUAL", "(SELECT \"X\" AS \"X\" FROM \"T\" AS \"T\")", "ora_error"},
  };
  for (const auto& c : cases) {
    const std::string sql = onServer(c.oracle).sql;
    EXPECT_NE(sql.find(c.present), std::string::npos) << c.oracle << " gave " << sql;
    EXPECT_EQ(sql.find(c.absent), std::string::npos) << c.oracle << " gave " << sql;
  }
}

TEST(ServerDialect, TablesKeepTheOriginalsTypesThroughTheServersTypes) {
  const Translation t = onServer(
      "CREATE TABLE ZAVRO.T (A NUMBER(15,2) NOT NULL, B VARCHAR2(60 CHAR), C DATE, D CLOB, E FLOAT, F "
      "CHAR(1), "
      "G INTEGER, H BLOB)");
  EXPECT_EQ(t.sql,
            "CREATE TABLE \"ZAVRO.T\" (\"A\" numeric(15,2) NOT NULL, \"B\" varchar(60), \"C\" suitedb_date, "
            "\"D\" suitedb_clob, \"E\" suitedb_float, \"F\" char(1), \"G\" numeric(38), \"H\" bytea)");
  EXPECT_TRUE(t.foreignKeys.empty());
}

TEST(ServerDialect, ForeignKeysAreLeftForTheServerToAddOnceTheirTableExists) {
  const Translation t = onServer(
      "CREATE TABLE ZAVRO.F (ID NUMBER PRIMARY KEY, P NUMBER CONSTRAINT FK_P REFERENCES ZAVRO.P (ID) ON "
      "DELETE "
      "CASCADE, Q NUMBER, R NUMBER, FOREIGN KEY (Q, R) REFERENCES ZAVRO.QR (A, B), CONSTRAINT UK UNIQUE "
      "(Q))");
  EXPECT_EQ(t.sql,
            "CREATE TABLE \"ZAVRO.F\" (\"ID\" numeric PRIMARY KEY, \"P\" numeric, \"Q\" numeric, "
            "\"R\" numeric, CONSTRAINT \"UK\" UNIQUE (\"Q\"))");
  ASSERT_EQ(t.foreignKeys.size(), 2u);
  EXPECT_EQ(t.foreignKeys[0].table, "ZAVRO.P");
  EXPECT_EQ(t.foreignKeys[0].clause,
            "CONSTRAINT \"FK_P\" FOREIGN KEY (\"P\") REFERENCES \"ZAVRO.P\" (\"ID\") ON DELETE CASCADE");
  EXPECT_EQ(t.foreignKeys[1].table, "ZAVRO.QR");
  EXPECT_EQ(t.foreignKeys[1].clause, "FOREIGN KEY (\"Q\", \"R\") REFERENCES \"ZAVRO.QR\" (\"A\", \"B\")");
}

TEST(ServerDialect, SequencesAreTheServersOwn) {
  const struct {
    const char* oracle;
    const char* server;
  } cases[] = {
      {"CREATE SEQUENCE ZAVRO.SQ START WITH 5 INCREMENT BY 2 MAXVALUE 99 CYCLE",
       "CREATE SEQUENCE \"ZAVRO.SQ\" AS bigint START WITH 5 INCREMENT BY 2 MAXVALUE 99 CYCLE"},
      {"CREATE SEQUENCE ZAVRO.SQ MINVALUE 1 NOCACHE",
       "CREATE SEQUENCE \"ZAVRO.SQ\" AS bigint START WITH 1 INCREMENT BY 1 MINVALUE 1"},
      {"DROP SEQUENCE ZAVRO.SQ", "DROP SEQUENCE \"ZAVRO.SQ\""},
  };
  for (const auto& c : cases) EXPECT_EQ(onServer(c.oracle).sql, c.server) << c.oracle;
  // The embedded engine keeps its sequences itself.
  EXPECT_EQ(translate("CREATE SEQUENCE ZAVRO.SQ", kNothingKnown).sql, "");
}

}  // namespace
}  // namespace suitedb::sql::test
