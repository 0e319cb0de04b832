// The defaults of a new parameters record.

#include "parametros/defaults.h"

#include <gtest/gtest.h>

#include "parametros/f_parametros_venda.h"
#include "parametros_fixture.h"
#include "platform/ui/form.h"

namespace zavro::parametros {
namespace {

class DefaultsTest : public testing::ParametrosTest {
 protected:
  void SetUp() override {
    ParametrosTest::SetUp();
    connect();
    lista = ui::makeForm<TF_ParametrosVenda>();
    lista->show();
    lista->MainTable.insert();
  }
  db::Field& field(const char* name) { return lista->MainTable.fieldByName(name); }
  ui::FormPtr<TF_ParametrosVenda> lista;
};

TEST_F(DefaultsTest, NewRecordHoldsTheDefaults) {
  const std::pair<const char*, double> numbers[] = {
      {"IDENTIFICACAO_AMBIENTE_NFE", 1},       {"IDENTIFICACAO_AMBIENTE_CTE", 2},
      {"HORA_NOTIFICACAO_LEMBRETE_TIT", 0.25}, {"HR_EXECUCAO_JOB_CANCEL_PEDIDO", 0.25},
      {"PESO_MINIMO_EXPEDICAO", 60},           {"PESO_MAXIMO_EXPEDICAO", 40},
      {"PESO_LIMITE_EXPEDICAO", 100},          {"TABELA_PRECO_DESCENTRALIZADA", 1},
      {"CASA_DECIMAL_QUANTIDADE_NFE", 4},      {"VALIDAR_DUPLICIDADE_PEDIDO", 0},
      {"FILTRO_CATEGORIA_PEDIDO", 2},          {"APROVAR_FRETE_DIVERGENTE", 0},
      {"UTILIZA_NOTIFICACAO_LIB_PRECO", 0},    {"EXIBIR_PEDIDO_NOTA_AVULSA", 0},
      {"SEPARACAO_PRODUTOS_POR_LOTE", 0},
  };
  for (const auto& [name, value] : numbers) {
    ASSERT_FALSE(field(name).isNull()) << name;
    EXPECT_DOUBLE_EQ(field(name).asFloat(), value) << name;
  }
  const std::pair<const char*, const char*> texts[] = {
      {"DISTRIBUICAO_MARCHANT", "D"},         {"ESPECIE_NOTA_FRETE", "CTRC"},
      {"TIPO_MONITORAMENTO", "DRI"},          {"SERIE", "1"},
      {"IMPRIME_ETQ_CLIENTE_EXPEDICAO", "N"}, {"RECOLHIMENTO_FUNDEINFRA", "A"},
  };
  for (const auto& [name, value] : texts) EXPECT_EQ(field(name).asString(), value) << name;
}

TEST_F(DefaultsTest, EverythingElseStartsEmpty) {
  for (const char* name : {"CODIGO_EMPRESA", "DESC_HORA_NOTIF_LEMBRETE_TIT", "DESC_HR_EXECUCAO_CANCEL_PED",
                           "RETENCAO_ICMS_FRETE_ALIQUOTA", "RETENCAO_ICMS_FRETE_CFOP",
                           "SEQUENCIAL_TRANSPORTADORA", "NUMERO_JOB_INADIMPLENCIA", "RAZAO_SOCIAL"})
    EXPECT_TRUE(field(name).isNull()) << name;
}

TEST_F(DefaultsTest, EveryDefaultNamesAColumnOfTheRecord) {
  for (const NewRecordDefault& d : newRecordDefaults())
    EXPECT_NE(lista->MainTable.findField(std::string(d.column)), nullptr) << d.column;
}

}  // namespace
}  // namespace zavro::parametros
