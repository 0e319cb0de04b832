// Scalar subqueries: one that fixes a unique key of its table runs as it is, every
// other still fails with ORA-01427 on a second row. Each case reads one value for
// the outer row of ZAVRO_GER.REF with ID 1 (GRUPO_ID 1, GRUPO 10).
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace suitedb::testing {
namespace {

class ScalarSubqueryTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    executeScript(*admin, R"SQL(
CREATE TABLE ZAVRO_GER.GRUPO (ID NUMBER(9) NOT NULL PRIMARY KEY, CODIGO VARCHAR2(5), GRUPO NUMBER(9), NOME VARCHAR2(30));
CREATE UNIQUE INDEX ZAVRO_GER.UK_GRUPO_CODIGO ON ZAVRO_GER.GRUPO (CODIGO);
CREATE TABLE ZAVRO_GER.ITEM_GRUPO (GRUPO NUMBER(9) NOT NULL, SEQ NUMBER(9) NOT NULL, NOME VARCHAR2(30), PRIMARY KEY (GRUPO, SEQ));
CREATE TABLE ZAVRO_GER.REF (ID NUMBER(9) NOT NULL PRIMARY KEY, GRUPO_ID NUMBER(9), GRUPO NUMBER(9));
INSERT INTO ZAVRO_GER.GRUPO VALUES (1, 'A', 10, 'Um');
INSERT INTO ZAVRO_GER.GRUPO VALUES (2, 'B', 10, 'Dois');
INSERT INTO ZAVRO_GER.GRUPO VALUES (3, NULL, 20, 'Três');
INSERT INTO ZAVRO_GER.GRUPO VALUES (4, NULL, 30, 'Quatro');
INSERT INTO ZAVRO_GER.ITEM_GRUPO VALUES (10, 1, 'x');
INSERT INTO ZAVRO_GER.ITEM_GRUPO VALUES (10, 2, 'y');
INSERT INTO ZAVRO_GER.ITEM_GRUPO VALUES (20, 1, 'z');
INSERT INTO ZAVRO_GER.REF VALUES (1, 1, 10);
)SQL");
    s = userSession();
  }
  std::unique_ptr<Session> s;
};

TEST_F(ScalarSubqueryTest, KeyLookupsGiveTheirRowAndOthersStillRefuseASecondOne) {
  struct Case {
    const char* subquery;
    const char* value;  // "NULL" for no row; ignored when `code` is set
    int code = 0;
  };
  const Case cases[] = {
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.ID = R.GRUPO_ID", "Um"},
      {"SELECT NOME FROM ZAVRO_GER.GRUPO WHERE ID = R.GRUPO_ID", "Um"},
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE R.GRUPO_ID = G.ID", "Um"},
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.CODIGO = 'B'", "Dois"},
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.ID = :ID", "Três"},
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.ID = 99", "NULL"},
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.GRUPO = 20", "Três"},
      {"SELECT I.NOME FROM ZAVRO_GER.ITEM_GRUPO I WHERE I.GRUPO = R.GRUPO AND I.SEQ = 2", "y"},
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.ID = R.GRUPO_ID AND G.NOME LIKE 'U%' ORDER BY 1", "Um"},
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.CODIGO IS NULL", "", 1427},
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.GRUPO = R.GRUPO", "", 1427},
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.ID = R.GRUPO_ID OR G.ID = 2", "", 1427},
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.ID = G.ID", "", 1427},
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.ID BETWEEN 1 AND 2", "", 1427},
      {"SELECT I.NOME FROM ZAVRO_GER.ITEM_GRUPO I WHERE I.GRUPO = R.GRUPO", "", 1427},
      {"SELECT I.NOME FROM ZAVRO_GER.GRUPO G, ZAVRO_GER.ITEM_GRUPO I WHERE G.ID = 1 AND I.GRUPO = G.GRUPO",
       "", 1427},
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.ID = R.GRUPO_ID UNION ALL SELECT 'x' FROM DUAL", "",
       1427},
      {"SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.ID = R.GRUPO_ID OR 1 = 1", "", 1427},
  };
  for (const Case& c : cases) {
    const std::string sql = std::string("SELECT (") + c.subquery + ") V FROM ZAVRO_GER.REF R WHERE R.ID = 1";
    try {
      auto st = s->prepare(sql);
      st->bind("ID", 3);
      ASSERT_TRUE(st->step()) << sql;
      const Value v = st->value(0);
      EXPECT_EQ(c.code, 0) << sql << " gave a value";
      EXPECT_EQ(v.isNull() ? std::string("NULL") : v.asText(), c.value) << sql;
    } catch (const Error& e) {
      EXPECT_EQ(e.code(), c.code) << sql << ": " << e.what();
    }
  }
}

TEST_F(ScalarSubqueryTest, AKeyLookupIsRefusedOnceTheKeyIsDropped) {
  const std::string sql =
      "SELECT (SELECT G.NOME FROM ZAVRO_GER.GRUPO G WHERE G.CODIGO = 'A') V FROM ZAVRO_GER.REF R";
  EXPECT_EQ(scalar(*s, sql).asText(), "Um");
  run(*admin, "DROP INDEX ZAVRO_GER.UK_GRUPO_CODIGO");
  run(*admin, "INSERT INTO ZAVRO_GER.GRUPO VALUES (5, 'A', 40, 'Cinco')");
  EXPECT_EQ(oraCodeOf([&] { scalar(*s, sql); }), 1427);
}

}  // namespace
}  // namespace suitedb::testing
