// The list form over the demo group: which records it lists, its column set, the
// flags that keep joined columns out of the writes, and the descriptive columns.

#include <gtest/gtest.h>

#include "parametros/column_dictionary.h"
#include "parametros/f_parametros_venda.h"
#include "parametros_fixture.h"
#include "platform/db/provider_flags.h"
#include "platform/ui/form.h"

namespace zavro::parametros {
namespace {

using testing::ParametrosTest;

std::vector<int64_t> listedCompanies(TF_ParametrosVenda& lista) {
  std::vector<int64_t> codes;
  lista.cxGridParametros.forEachShownRow(
      [&](db::Dataset& d) { codes.push_back(d.fieldByName("CODIGO_EMPRESA").asInteger()); });
  return codes;
}

class ListFormTest : public ParametrosTest {
 protected:
  ui::FormPtr<TF_ParametrosVenda> openList(const std::string& user) {
    connect(user);
    auto form = ui::makeForm<TF_ParametrosVenda>();
    form->show();
    return form;
  }
};

TEST_F(ListFormTest, ListsTheCompaniesEachUserMaySeeInOrder) {
  const struct {
    const char* user;
    std::vector<int64_t> companies;
  } cases[] = {{"GERENTE", {1, 2, 4}}, {"AUDITOR", {1, 2, 4}}, {"VENDEDOR", {1, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    auto lista = openList(c.user);
    EXPECT_EQ(listedCompanies(*lista), c.companies);
    lista.reset();
    library->DBXConnection.close();
  }
}

TEST_F(ListFormTest, GridShowsCompanyAndNameColumns) {
  auto lista = openList("GERENTE");
  const struct {
    const char* caption;
    const char* fieldName;
    int width;
  } expected[] = {{"Empresa", "CODIGO_EMPRESA", 103}, {"Razão Social", "RAZAO_SOCIAL", 747}};
  const auto& columns = lista->cxGridParametros.columns();
  ASSERT_EQ(columns.size(), std::size(expected));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    SCOPED_TRACE(expected[i].caption);
    EXPECT_EQ(columns[i]->caption, expected[i].caption);
    EXPECT_EQ(columns[i]->fieldName, expected[i].fieldName);
    EXPECT_EQ(columns[i]->width, expected[i].width);
    EXPECT_EQ(columns[i]->titleAlignment, ui::TextAlignment::Center);
    EXPECT_FALSE(columns[i]->editable);
  }
  EXPECT_FALSE(lista->cxGridParametros.editing);
  EXPECT_FALSE(lista->btnFiltro.visible());
  EXPECT_FALSE(lista->btnImprime.visible());
  EXPECT_EQ(lista->caption(), "Parâmetros Módulo de Vendas");
  const std::string name = lista->cxGridParametros.cellText(0, "RAZAO_SOCIAL");
  auto s = database->adminSession();
  auto st = s->prepare("SELECT RAZAO_SOCIAL FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  ASSERT_TRUE(st->step());
  EXPECT_EQ(name, st->value(0).asText());
}

TEST_F(ListFormTest, SelectsEveryColumnOfTheDictionaryInOrder) {
  auto lista = openList("GERENTE");
  const auto names = lista->MainTable.fieldNames();
  std::vector<std::string> expected;
  for (const auto& c : storedColumns()) expected.emplace_back(c.name);
  for (const auto& c : derivedColumns()) expected.emplace_back(c.name);
  EXPECT_EQ(storedColumns().size(), 531u);
  EXPECT_EQ(derivedColumns().size(), 194u);
  EXPECT_EQ(names, expected);
}

TEST_F(ListFormTest, AfterOpenMakesTheCompanyTheKeyAndSwitchesJoinedColumnsOff) {
  auto lista = openList("GERENTE");
  db::Query& t = lista->MainTable;
  EXPECT_EQ(t.fieldByName("CODIGO_EMPRESA").providerFlags(), db::ProviderFlags::key());
  for (const auto& c : storedColumns()) {
    if (c.name == "CODIGO_EMPRESA") continue;
    const db::ProviderFlags f = t.fieldByName(std::string(c.name)).providerFlags();
    EXPECT_TRUE(f.has(db::ProviderFlag::InUpdate)) << c.name;
    EXPECT_FALSE(f.has(db::ProviderFlag::InWhere)) << c.name;
  }
  for (const auto& c : derivedColumns()) {
    db::Field& f = t.fieldByName(std::string(c.name));
    EXPECT_TRUE(f.providerFlags().empty()) << c.name;
    EXPECT_FALSE(f.required()) << c.name;
  }
  const std::pair<const char*, const char*> formats[] = {
      {"PERCENTUAL_LIMITE_TROCA", "##0.00"},      {"VALOR_MINIMO_BOLETO", "R$###,###,##0.00"},
      {"TAXA_ADICIONAL", "R$###,###,##0.00"},     {"VALOR_PAUTA_FIS", ",0.00"},
      {"PESO_MINIMO_BALANCAO", "###,###,##0"},    {"TARA_MAXIMA_BALANCAO", "###,###,##0"},
      {"PESO_MEDIO_GANCHO", "###,###,##0.000"},   {"LIMITE_QUEBRA_PESO", "###,###,##0.000"},
      {"RETENCAO_ICMS_FRETE_ALIQUOTA", "##0.00"}, {"TEMPERATURA_MAXIMA", "##0.00"},
  };
  for (const auto& [field, format] : formats)
    EXPECT_EQ(t.fieldByName(field).displayFormat(), format) << field;
}

TEST_F(ListFormTest, JoinedColumnChangedInTheRecordIsNeverWritten) {
  auto lista = openList("GERENTE");
  db::Query& t = lista->MainTable;
  t.edit();
  t.fieldByName("RAZAO_SOCIAL").setValue(db::Variant("Outro nome"));
  t.fieldByName("DESCRICAO_ALMOXARIFADO").setValue(db::Variant("Outra sala"));
  t.fieldByName("PERCENTUAL_LIMITE_TROCA").setValue(db::Variant(7.5));
  t.post();
  library->DBXConnection.startTransaction();
  t.applyUpdates(-1);
  library->DBXConnection.commit();
  t.commitUpdates();
  lista->btnLocalizaClick();
  EXPECT_NE(t.fieldByName("RAZAO_SOCIAL").asString(), "Outro nome");
  EXPECT_DOUBLE_EQ(t.fieldByName("PERCENTUAL_LIMITE_TROCA").asFloat(), 7.5);
}

TEST_F(ListFormTest, DescriptiveColumnsFallBackToTheirTexts) {
  // A stock room of company 3, which has no database link.
  admin(
      "INSERT INTO ZAVRO_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (9301, 'Sala "
      "3', 3)");
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET ALMOXARIFADO_PRODUTO_2 = 9301, ALMOXARIFADO_PRODUTO_3 = NULL, "
      "CODIGO_EMPRESA_LOCAL = NULL, CODIGO_EMPRESA_LOCAL_RECEBER = NULL WHERE CODIGO_EMPRESA = 2");
  auto lista = openList("GERENTE");
  db::Query& t = lista->MainTable;
  ASSERT_TRUE(t.locate("CODIGO_EMPRESA", db::Variant(2)));
  EXPECT_EQ(t.fieldByName("DESCRICAO_DBLINK02").asString(), "DBLink não cadastrado!");
  EXPECT_TRUE(t.fieldByName("DESCRICAO_DBLINK03").isNull());
  EXPECT_EQ(t.fieldByName("EMPRESA_LOCAL").asString(), "A Empresa Local será a mesma do título");
  EXPECT_EQ(t.fieldByName("EMPRESA_LOCAL_RECEBER").asString(), "A Empresa Local será a mesma do título");
}

TEST_F(ListFormTest, MultiCteAccountNeitherHidesNorDoublesARecord) {
  // Account 777 exists for company 1 and for its branch 2; 888 for nobody.
  admin(
      "INSERT INTO ZAVRO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA) "
      "VALUES (97001, 777, 'Fretes matriz', 1)");
  admin(
      "INSERT INTO ZAVRO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA) "
      "VALUES (97002, 777, 'Fretes filial', 2)");
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 777 WHERE CODIGO_EMPRESA = 1");
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 888 WHERE CODIGO_EMPRESA = 2");
  auto lista = openList("GERENTE");
  EXPECT_EQ(listedCompanies(*lista), (std::vector<int64_t>{1, 2, 4}));
  db::Query& t = lista->MainTable;
  ASSERT_TRUE(t.locate("CODIGO_EMPRESA", db::Variant(1)));
  EXPECT_EQ(t.fieldByName("DESCR_CONTA_CONTABIL_MC").asString(), "Fretes matriz");
  ASSERT_TRUE(t.locate("CODIGO_EMPRESA", db::Variant(2)));
  EXPECT_TRUE(t.fieldByName("DESCR_CONTA_CONTABIL_MC").isNull());
}

TEST_F(ListFormTest, ARecordOfAMissingOrForbiddenCompanyIsNotListed) {
  admin("INSERT INTO ZAVRO_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (3)");
  auto lista = openList("VENDEDOR");
  EXPECT_EQ(listedCompanies(*lista), (std::vector<int64_t>{1, 2}));
}

}  // namespace
}  // namespace zavro::parametros
