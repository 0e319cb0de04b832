// Stored routines called from SQL.

#include "suitedb/engine_fixture.h"

namespace suitedb::testing {
namespace {

class RoutinesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    s = userSession();
  }
  Value call(const std::string& expression, const Value& arg) {
    auto st = s->prepare("SELECT " + expression + " R FROM DUAL");
    st->bind("A", arg);
    return st->step() ? st->value(0) : Value();
  }
  std::unique_ptr<Session> s;
};

TEST_F(RoutinesTest, FormattingRoutines) {
  const struct {
    const char* expression;
    Value arg;
    Value result;
  } cases[] = {
      {"ZAVRO.CONVERTE_NUMERO_EM_HORAS(:A)", 0.25, Value("06:00")},
      {"ZAVRO.CONVERTE_NUMERO_EM_HORAS(:A)", 0.2708333, Value("06:30")},
      {"SUBSTR(ZAVRO.CONVERTE_NUMERO_EM_HORAS(:A), 1, 10)", 17.0 / 24, Value("17:00")},
      {"ZAVRO.CONVERTE_NUMERO_EM_HORAS(:A)", Value(), Value()},
      {"ZAVRO.so_numero(:A)", " begin zavro.pkg_zavro.Set_Empresa(12 ) ; end;", Value("12")},
      {"ZAVRO.SO_NUMERO(:A)", "sem digitos", Value()},
      {"ZAVRO.FORMATA_CPF(:A)", "12345678909", Value("123.456.789-09")},
      {"ZAVRO.FORMATA_CPF(:A)", int64_t{2345678909}, Value("023.456.789-09")},
      {"ZAVRO.FORMATA_CNPJ(:A)", "11222333000181", Value("11.222.333/0001-81")},
      {"ZAVRO.FORMATA_CNPJ(:A)", "123456789012345", Value("123456789012345")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(call(c.expression, c.arg), c.result) << c.expression << " " << c.arg.asText();
}

TEST_F(RoutinesTest, PermissionsComeFromTheUsersRows) {
  EXPECT_EQ(scalar(*s, "SELECT NVL(zavro.pkg_zavro.get_NO_INSERT,0) NO_INSERT FROM DUAL"), Value(0));
  EXPECT_EQ(scalar(*s, "SELECT zavro.pkg_zavro.get_NO_UPDATE FROM DUAL"), Value(1));
  EXPECT_TRUE(scalar(*s, "SELECT zavro.pkg_zavro.get_NO_DELETE FROM DUAL").isNull());
  EXPECT_EQ(
      scalar(*s, "select count(*) from zavro_fis.empresa where zavro.permissao_empresa(codigo_empresa) = 1"),
      Value(1));
  run(*admin, "DELETE FROM ZAVRO.USUARIO_PERMISSAO");
  EXPECT_TRUE(scalar(*s, "SELECT zavro.pkg_zavro.get_NO_INSERT FROM DUAL").isNull());
}

TEST_F(RoutinesTest, GetEmpresaIsNullUntilACompanyIsSet) {
  EXPECT_TRUE(scalar(*s, "select ZAVRO.PKG_ZAVRO.Get_Empresa EMPRESA from dual").isNull());
  s->setCurrentCompany(3.0);
  EXPECT_EQ(s->currentCompany(), Value(3.0));
}

TEST_F(RoutinesTest, AccountsHaveChildrenThroughTheirParentColumn) {
  run(*admin,
      "CREATE TABLE ZAVRO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL NUMBER(9), CODIGO_CONTA_CONTABIL_PAI "
      "NUMBER(9))");
  run(*admin, "INSERT INTO ZAVRO_FIS.CONTA_CONTABIL VALUES (1, NULL)");
  run(*admin, "INSERT INTO ZAVRO_FIS.CONTA_CONTABIL VALUES (2, 1)");
  EXPECT_EQ(call("ZAVRO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(:A)", 1.0), Value(1));
  EXPECT_EQ(call("ZAVRO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(:A)", 2.0), Value(0));
}

TEST_F(RoutinesTest, TheTableFunctionListsTheSubstitutionFields) {
  auto st = s->prepare(
      "SELECT T.CAMPO \"Campo\",   T.SIGNIFICADO \"Significado\"   FROM "
      "TABLE(ZAVRO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL) T");
  ASSERT_EQ(st->columns().size(), 2u);
  EXPECT_EQ(st->columns()[0].name, "Campo");
  bool found = false;
  int rows = 0;
  while (st->step()) {
    ++rows;
    found = found || st->value(0) == Value("<trecho_observacoes_consumidor_final>");
  }
  EXPECT_TRUE(found);
  st->reset();  // a second run sees the same rows, not twice as many
  int again = 0;
  while (st->step()) ++again;
  EXPECT_EQ(again, rows);
}

TEST_F(RoutinesTest, RoutinesRegisteredByTheHostAreCallableCaseInsensitively) {
  db->registerRoutine("Zavro.Pkg_Teste.Dobro",
                      [](RoutineCall& c) { return Value(c.args.at(0).asInteger() * 2); });
  auto fresh = userSession();  // the translator sees routines registered before the statement is prepared
  auto st = fresh->prepare("SELECT ZAVRO.PKG_TESTE.DOBRO(:A) FROM DUAL");
  st->bind("A", 21);
  ASSERT_TRUE(st->step());
  EXPECT_EQ(st->value(0), Value(42));
}

}  // namespace
}  // namespace suitedb::testing
