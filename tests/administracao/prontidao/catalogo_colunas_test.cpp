// The column catalogue read from the editor's tabs: every stored column a tab shows
// has its tab path and caption, and known columns map to what the user reads.
#include "parametros/administracao/catalogo_colunas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "parametros/column_dictionary.h"

namespace zavro::parametros::administracao {
namespace {

class CatalogoColunasTest : public testing::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    open();
    catalogo = CatalogoColunas::daLista(*lista);
  }
  CatalogoColunas catalogo;
};

TEST_F(CatalogoColunasTest, CadaColunaGravadaMostradaTemAbaELegenda) {
  std::vector<std::string> semAbaOuLegenda;
  int mostradas = 0;
  for (const StoredColumn& coluna : storedColumns()) {
    const ColunaCatalogada* c = catalogo.procura(coluna.name);
    if (!c) continue;
    ++mostradas;
    if (c->abas.empty() || c->legenda.empty()) semAbaOuLegenda.push_back(std::string(coluna.name));
  }
  EXPECT_EQ(semAbaOuLegenda, std::vector<std::string>{});
  // The record's columns are shown nearly all on the tabs (a few are keys or written by the save).
  EXPECT_GT(mostradas, 400);
}

struct Esperada {
  const char* coluna;
  std::vector<std::string> abas;
  const char* controle;
  const char* legenda;
};

TEST_F(CatalogoColunasTest, ColunasConhecidasTemAbaControleELegenda) {
  const Esperada esperadas[] = {
      {"PERCENTUAL_LIMITE_TROCA", {"Parâmetros Gerais"}, "DBEdit4", "Limite Troca"},
      {"CODIGO_BAIXA_CANCELAMENTO_NOTA", {"Faturamento", "Cancelamento Nota"}, "DBEdit37", "Tipo Baixa"},
      {"TABELA_PRECO_DESCENTRALIZADA",
       {"Pedido", "Tabela de Preço", "Geral"},
       "chkTabelaPrecoDescentralizada",
       "Filtrar Tabelas de Preço por Empresa"},
      // an edit laid beside the check box that captions it
      {"DIAS_DATA_ROMANEIO",
       {"Parâmetros Gerais"},
       "DBEDT_DiasLimiteRomaneio",
       "Limitar Data do Romaneio até"},
      // a row of a vertical grid
      {"DEVOLUCAO_MERCADORIA",
       {"Faturamento"},
       "DBVerticalGrid_FaturamentoDEVOLUCAO_MERCADORIA",
       "Devolução Mercadoria"},
      // a memo alone on its sheet takes the sheet's caption
      {"DADOS_ADICIONAIS_DANFE",
       {"Faturamento", "Dados Adicionais Danfe"},
       "mmDados",
       "Dados Adicionais Danfe"},
      // the code field, not the description label beside it
      {"SEQUENCIAL_TRANSPORTADORA", {"Parâmetros Gerais"}, "DBEdit5", "Transportadora"},
  };
  for (const Esperada& e : esperadas) {
    SCOPED_TRACE(e.coluna);
    const ColunaCatalogada* c = catalogo.procura(e.coluna);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->abas, e.abas);
    EXPECT_EQ(c->controle, e.controle);
    EXPECT_EQ(c->legenda, e.legenda);
  }
  EXPECT_EQ(catalogo.procura("percentual_limite_troca"), catalogo.procura("PERCENTUAL_LIMITE_TROCA"));
  EXPECT_EQ(catalogo.procura("COLUNA_QUE_NAO_EXISTE"), nullptr);
  EXPECT_EQ(catalogo.procuraControle("DBEdit37")->coluna, "CODIGO_BAIXA_CANCELAMENTO_NOTA");
  EXPECT_EQ(catalogo.procura("CODIGO_BAIXA_CANCELAMENTO_NOTA")->caminhoAbas(),
            "Faturamento › Cancelamento Nota");
}

TEST_F(CatalogoColunasTest, SenhasSaoSegredos) {
  for (const char* senha : {"WEB_SERVICE_SENHA", "SENHA_SAFE_TRACE", "SENHA_WS_VISILOG"}) {
    SCOPED_TRACE(senha);
    EXPECT_TRUE(catalogo.segredo(senha));
  }
  for (const char* aberta : {"PERCENTUAL_LIMITE_TROCA", "WEB_SERVICE_USUARIO", "COLUNA_QUE_NAO_EXISTE"}) {
    SCOPED_TRACE(aberta);
    EXPECT_FALSE(catalogo.segredo(aberta));
  }
}

}  // namespace
}  // namespace zavro::parametros::administracao
