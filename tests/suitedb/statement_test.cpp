// Binds, result metadata, typed values, the statement cache and error codes.

#include "suitedb/engine_fixture.h"

namespace suitedb::testing {
namespace {

class StatementTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    s = userSession();
  }
  std::unique_ptr<Session> s;
};

TEST_F(StatementTest, BindNamesAreCaseInsensitiveAndRepeatable) {
  auto st =
      s->prepare("SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :codigo AND :CODIGO = 2");
  EXPECT_EQ(st->parameterNames(), std::vector<std::string>{"CODIGO"});
  st->bind("Codigo", 2.0);
  ASSERT_TRUE(st->step());
  EXPECT_EQ(st->value(0), Value("Filial"));
  EXPECT_FALSE(st->step());

  auto positional = s->prepare("SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1");
  positional->bind("1", int64_t{1});
  ASSERT_TRUE(positional->step());
  EXPECT_EQ(positional->value(0), Value("Matriz"));
}

TEST_F(StatementTest, IntegralFloatBindsMatchTextHoldingTheInteger) {
  auto st = s->prepare("SELECT COUNT(*) FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_TEXTO = :V");
  st->bind("V", 5.0);
  ASSERT_TRUE(st->step());
  EXPECT_EQ(st->value(0), Value(1));
}

TEST_F(StatementTest, EmptyTextAndUnsetBindsAreNull) {
  auto update = s->prepare(
      "UPDATE ZAVRO_FIS.EMPRESA SET CODIGO_TEXTO = :T, RAZAO_SOCIAL = :R WHERE CODIGO_EMPRESA = 1");
  update->bind("T", "");
  EXPECT_FALSE(update->step());
  EXPECT_EQ(update->rowsAffected(), 1);
  EXPECT_EQ(
      scalar(*s,
             "SELECT COUNT(*) FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_TEXTO IS NULL AND RAZAO_SOCIAL IS NULL"),
      Value(1));
}

TEST_F(StatementTest, DateTimesBindAndReadAsDayCounts) {
  auto update = s->prepare("UPDATE ZAVRO_FIS.EMPRESA SET FUNDACAO = :D WHERE CODIGO_EMPRESA = :E");
  update->bind("D", DateTime{45000.75});
  update->bind("E", 1.0);
  update->step();
  auto st = s->prepare("SELECT FUNDACAO, FUNDACAO - 1 ONTEM FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  ASSERT_TRUE(st->step());
  EXPECT_EQ(st->value(0), Value(DateTime{45000.75}));
  EXPECT_DOUBLE_EQ(st->value(1).asFloat(), 44999.75);
}

TEST_F(StatementTest, ColumnMetadataCarriesNamesAndDeclaredTypes) {
  auto st = s->prepare(
      "SELECT e.CODIGO_EMPRESA, e.razao_social, e.PARTICIPA_CREDITO_COBRANCA, e.CAPITAL, e.FUNDACAO, "
      "e.RAZAO_SOCIAL \"Razão Social\" FROM ZAVRO_FIS.EMPRESA e ORDER BY 1");
  const struct {
    const char* name;
    const char* type;
    int precision;
    int scale;
  } expected[] = {{"CODIGO_EMPRESA", "NUMBER", 9, 0},
                  {"RAZAO_SOCIAL", "VARCHAR2", 60, 0},
                  {"PARTICIPA_CREDITO_COBRANCA", "NUMBER", 1, 0},
                  {"CAPITAL", "NUMBER", 15, 2},
                  {"FUNDACAO", "DATE", 0, 0},
                  {"Razão Social", "VARCHAR2", 60, 0}};
  ASSERT_EQ(st->columns().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const ColumnMeta& c = st->columns()[i];
    EXPECT_EQ(c.name, expected[i].name);
    EXPECT_EQ(c.typeName, expected[i].type) << c.name;
    EXPECT_EQ(c.precision, expected[i].precision) << c.name;
    EXPECT_EQ(c.scale, expected[i].scale) << c.name;
  }
  ASSERT_TRUE(st->step());
  EXPECT_EQ(st->value(0), Value(1));
  EXPECT_EQ(st->value(3), Value(1500.25));
  EXPECT_TRUE(st->value(4).isNull());
}

TEST_F(StatementTest, TheSameCachedTextRunsTwiceAtOnce) {
  const std::string sql = "SELECT CODIGO_EMPRESA FROM ZAVRO_VEN.PARAMETROS ORDER BY CODIGO_EMPRESA";
  auto a = s->prepare(sql);
  auto b = s->prepare(sql);
  ASSERT_TRUE(a->step());
  ASSERT_TRUE(b->step());
  ASSERT_TRUE(a->step());
  EXPECT_EQ(a->value(0), Value(2));
  EXPECT_EQ(b->value(0), Value(1));
  a.reset();
  auto c = s->prepare(sql);  // reuses a's prepared statement
  ASSERT_TRUE(c->step());
  EXPECT_EQ(c->value(0), Value(1));
}

TEST_F(StatementTest, ResetKeepsTheBindings) {
  auto st = s->prepare("SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E");
  st->bind("E", 2);
  ASSERT_TRUE(st->step());
  st->reset();
  ASSERT_TRUE(st->step());
  EXPECT_EQ(st->value(0), Value("Filial"));
  st->clearBindings();
  st->reset();
  EXPECT_FALSE(st->step());
}

TEST_F(StatementTest, StatementsOutlivingTheirSessionAnswerNotConnected) {
  auto st = s->prepare("SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA");
  auto block = s->prepare("BEGIN NULL; END;");
  s.reset();
  try {
    st->step();
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), 0);
    EXPECT_STREQ(e.what(), "not connected");
  }
  EXPECT_EQ(oraCodeOf([&] { block->step(); }), 0);
}

TEST_F(StatementTest, LikeIsCaseSensitiveAndForeignKeysAreEnforced) {
  EXPECT_EQ(scalar(*s, "SELECT COUNT(*) FROM ZAVRO_FIS.EMPRESA WHERE RAZAO_SOCIAL LIKE 'mat%'"), Value(0));
  EXPECT_EQ(scalar(*s, "SELECT COUNT(*) FROM ZAVRO_FIS.EMPRESA WHERE RAZAO_SOCIAL LIKE 'Mat%'"), Value(1));
  run(*admin,
      "CREATE TABLE ZAVRO_GER.FILHA (CODIGO_EMPRESA NUMBER(9) REFERENCES ZAVRO_FIS.EMPRESA "
      "(CODIGO_EMPRESA))");
  EXPECT_NO_THROW(run(*s, "INSERT INTO ZAVRO_GER.FILHA VALUES (1)"));
  EXPECT_NE(oraCodeOf([&] { run(*s, "INSERT INTO ZAVRO_GER.FILHA VALUES (99)"); }), -1);
}

TEST_F(StatementTest, RowsAffectedCountsWrittenRows) {
  EXPECT_EQ(run(*s, "UPDATE ZAVRO_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 0 WHERE CANCELAR_AUT_PEDIDOS = 1"),
            2);
  EXPECT_EQ(run(*s, "DELETE FROM ZAVRO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = 3"), 1);
}

TEST_F(StatementTest, ErrorsCarryTheOriginalCodes) {
  const struct {
    const char* sql;
    int code;
  } cases[] = {
      {"SELECT X FROM ZAVRO_FIS.NAO_EXISTE", 942},
      {"SELECT NAO_EXISTE FROM ZAVRO_FIS.EMPRESA", 904},
      {"SELECT \"NAO_EXISTE\" FROM DUAL", 904},  // double quotes name identifiers only
      {"SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA A, ZAVRO_VEN.PARAMETROS P", 918},
      {"INSERT INTO ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (1)", 1},
      {"INSERT INTO ZAVRO_FIS.EMPRESA (RAZAO_SOCIAL) VALUES ('x')", 1400},
      {"SELECT ZAVRO_VEN.SQ_NAO_EXISTE.NEXTVAL FROM DUAL", 2289},
      {"SELECT TO_NUMBER('abc') FROM DUAL", 1722},
      {"SELECT (SELECT CODIGO_EMPRESA FROM ZAVRO_FIS.EMPRESA) FROM DUAL", 1427},
  };
  for (const auto& c : cases) {
    try {
      run(*s, c.sql);
      ADD_FAILURE() << "no error: " << c.sql;
    } catch (const Error& e) {
      EXPECT_EQ(e.code(), c.code) << c.sql << ": " << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("ORA-", 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace suitedb::testing
