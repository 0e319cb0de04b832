// The "Multi CTe" page of the integration tab: the API, the branch code, the entry
// categories of ordinary and complementary CT-e, and the ledger account and cost
// object of the financial distribution.
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/check_box.h"

namespace zavro::parametros {

namespace {

using namespace kit;

// Active entry categories that need no user permission or are granted to the user.
constexpr std::string_view kCategoriasSql =
    " SELECT T.DESCRICAO \"Descrição\", T.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\" FROM "
    "ZAVRO_mat.Categoria_Nota_Entrada "
    "t WHERE t.ATIVA = 1 AND ((T.UTILIZA_PERMISSAO_USUARIO = 0) OR  (T.UTILIZA_PERMISSAO_USUARIO = 1 AND "
    "EXISTS(SELECT "
    "1 FROM ZAVRO_MAT.CATEGORIA_ENTRADA_USUARIO Z WHERE Z.SEQUENCIAL_CATEGORIA_ENTRADA = "
    "T.SEQUENCIAL_CATEGORIA_ENTRADA "
    "AND Z.USUARIO = USER   ))) ";

// The exit accepts any category of that number, active or granted or not.
constexpr Codigo categoria(std::string_view edit, std::string_view botao, std::string_view rotulo,
                           std::string_view coluna, std::string_view descricao, std::string_view recusa) {
  return {.edit = edit,
          .botao = botao,
          .rotuloDescricao = rotulo,
          .coluna = coluna,
          .colunaDescricao = descricao,
          .sql = kCategoriasSql,
          .colunaResultado = 2,
          .tabela = "ZAVRO_MAT.CATEGORIA_NOTA_ENTRADA",
          .valor = "DESCRICAO",
          .chave = "SEQUENCIAL_CATEGORIA_ENTRADA",
          .desconhecido = {.texto = recusa, .limpa = Limpa::Descricao},
          .soEmEdicao = true};
}

constexpr Codigo kCodigos[] = {
    {.edit = "edtAPIIntegracaoMultiCTe",
     .botao = "btnAPIIntegracaoMultiCTe",
     .rotuloDescricao = "txtAPIIntegracaoMultiCTe",
     .coluna = "ID_INTEGRACAO_API_MULTI_CTE",
     .colunaDescricao = "DESC_INTEGRACAO_API_MULTI_CTE",
     .sql = "SELECT IA.ID_INTEGRACAO_API \"Código\",        IA.NOME \"Descrição\"   FROM "
            "ZAVRO_MAT.INTEGRACAO_API IA ",
     .operador = Operador::Contendo,
     .tabela = "ZAVRO_MAT.INTEGRACAO_API",
     .valor = "NOME",
     .chave = "ID_INTEGRACAO_API",
     .zeroVazio = true,
     .desconhecido = {.texto = "ATENÇÃO! API Integração não localizad. Por favor verifique.",
                      .icone = Icone::Erro,
                      .limpa = Limpa::Descricao,
                      .abortaSaida = false,
                      .devolveFoco = false},
     .soEmEdicao = true,
     .editaAoPesquisar = true},
    categoria("dbeCategoriaCTe", "btnCategoriaCTe", "txtCategoriaCTe", "MULTICTE_CATEGORIA",
              "DESCR_CATEGORIA_CTE", "Categoria CTe não encontrada, por favor, verifique"),
    categoria("dbeCategoriaCTeComplementar", "btnCategoriaCTeComplementar", "txtCategoriaCTeComplementar",
              "MULTICTE_COMP_CATEGORIA", "DESCR_CATEGORIA_CTE_COMPL",
              "Categoria CTe Complementar não encontrada, por favor, verifique"),
    {.edit = "dbeContaContabilMultiCteDistribuicaoFinanceira",
     .botao = "sbContaContabilMultiCteDistribuicaoFinanceira",
     .rotuloDescricao = "txtContaContabilMultiCteDistribuicaoFinanceira",
     .coluna = "MULTICTE_CONTA_CONTABIL",
     .colunaDescricao = "DESCR_CONTA_CONTABIL_MC",
     .sql = kContasDaEmpresaSql,
     .colunaResultado = 2,
     .tabela = "ZAVRO_FIS.CONTA_CONTABIL",
     .valor = "Descricao",
     .chave = "CONTA",
     .condicao = kCondicaoContaDaEmpresa,
     .desconhecido = {.texto = "Conta Contábil não encontrada, por favor, verifique",
                      .limpa = Limpa::Descricao},
     .soEmEdicao = true},
    {.edit = "dbeObjetoCustoMultiCteDistribuicaoFinanceira",
     .botao = "sbObjetoCustoMultiCteDistribuicaoFinanceira",
     .rotuloDescricao = "txtObjetoCustoMultiCteDistribuicaoFinanceira",
     .coluna = "MULTICTE_OBJETO_CUSTO",
     .colunaDescricao = "DESCR_OBJETO_CUSTO_MC",
     .sql = "SELECT O.Descricao \"Descrição\", O.Codigo_Objeto_Custo \"Código\" FROM ZAVRO_GER.OBJETO_CUSTO "
            "O WHERE "
            "O.Ativo = 1 ",
     .colunaResultado = 2},
};

constexpr ObjetoCusto kObjetosCusto[] = {
    {.edit = "dbeObjetoCustoMultiCteDistribuicaoFinanceira",
     .colunaConta = "MULTICTE_CONTA_CONTABIL",
     .semConta = "Informe o campo \"Conta Contábil\"."},
};

constexpr Controle kControles[] = {
    {.tipo = Tipo::Check,
     .nome = "ckbAtivarIntegracaoMultiCTe",
     .legenda = "Ativar Integração Multi CTe",
     .coluna = "ATIVAR_INTEGRACAO_MULTI_CTE"},
    {.tipo = Tipo::Codigo, .nome = "edtAPIIntegracaoMultiCTe", .rotulo = "API"},
    {.tipo = Tipo::Edit,
     .nome = "edtCodigoFilialIntegracaoMultiCTe",
     .rotulo = "Código Filial",
     .coluna = "CODIGO_FILIAL_INTEG_MULTI_CTE",
     .largura = 80},
    {.tipo = Tipo::Codigo, .nome = "dbeCategoriaCTe", .rotulo = "Categoria CTe"},
    {.tipo = Tipo::Codigo, .nome = "dbeCategoriaCTeComplementar", .rotulo = "Categoria CTe Complementar"},
    {.tipo = Tipo::Grupo, .nome = "gbMultiCteDistribuicaoFinanceira", .legenda = "Distribuição Financeira "},
    {.tipo = Tipo::Codigo,
     .nome = "dbeContaContabilMultiCteDistribuicaoFinanceira",
     .rotulo = "Conta Contábil",
     .pai = "gbMultiCteDistribuicaoFinanceira"},
    {.tipo = Tipo::Codigo,
     .nome = "dbeObjetoCustoMultiCteDistribuicaoFinanceira",
     .rotulo = "Objeto Custo",
     .pai = "gbMultiCteDistribuicaoFinanceira"},
};

// The controls the integration enables, and the columns it clears when switched off.
constexpr std::string_view kControlesIntegracao[] = {
    "edtAPIIntegracaoMultiCTe",
    "btnAPIIntegracaoMultiCTe",
    "edtCodigoFilialIntegracaoMultiCTe",
    "dbeCategoriaCTe",
    "btnCategoriaCTe",
    "dbeCategoriaCTeComplementar",
    "btnCategoriaCTeComplementar",
    "dbeContaContabilMultiCteDistribuicaoFinanceira",
    "dbeObjetoCustoMultiCteDistribuicaoFinanceira",
    "sbContaContabilMultiCteDistribuicaoFinanceira",
    "sbObjetoCustoMultiCteDistribuicaoFinanceira",
};
constexpr std::string_view kColunasIntegracao[] = {
    "CODIGO_FILIAL_INTEG_MULTI_CTE", "ID_INTEGRACAO_API_MULTI_CTE", "DESC_INTEGRACAO_API_MULTI_CTE",
    "DESCR_CATEGORIA_CTE_COMPL",     "DESCR_CATEGORIA_CTE",         "MULTICTE_CATEGORIA",
    "MULTICTE_COMP_CATEGORIA",       "MULTICTE_CONTA_CONTABIL",     "MULTICTE_OBJETO_CUSTO",
    "DESCR_CONTA_CONTABIL_MC",       "DESCR_OBJETO_CUSTO_MC",
};

class AbaMultiCte : public Aba {
 public:
  explicit AbaMultiCte(TF_ParametrosVendaDetalhe& editor) : editor_(editor), kit_(editor.kit) {
    kit_.cria(editor.sheet("tabMultiCTe"), kControles, kCodigos);
    kit_.objetosCusto(kObjetosCusto);
    auto& ativar = editor.get<ui::CheckBox>("ckbAtivarIntegracaoMultiCTe");
    ativar.onClick = [this](ui::Component&) { ckbAtivarIntegracaoMultiCTeClick(); };
    ativar.onExit = [this](ui::Component&) { ckbAtivarIntegracaoMultiCTeClick(); };
    editor.passos.registra(Passo::HabilitaIntegracaoMultiCTe,
                           [this] { HabilitaIntegracaoMultiCTe(ativada()); });
    editor.passos.registra(Passo::FocaCategoriaCTe, [this] { focaNaPagina("dbeCategoriaCTe"); });
    editor.passos.registra(Passo::FocaCategoriaCTeComplementar,
                           [this] { focaNaPagina("dbeCategoriaCTeComplementar"); });
  }

 private:
  bool ativada() const { return editor_.get<ui::CheckBox>("ckbAtivarIntegracaoMultiCTe").checked(); }

  // Enables the page's fields, or disables them and, while the record is being
  // edited, clears what they hold.
  void HabilitaIntegracaoMultiCTe(bool habilitado) {
    for (std::string_view nome : kControlesIntegracao) editor_.get<ui::Control>(nome).setEnabled(habilitado);
    db::Query& row = kit_.registro();
    if (habilitado || !row.active() || !row.isEditing()) return;
    for (std::string_view coluna : kColunasIntegracao)
      if (!row.fieldByName(coluna).isNull()) row.fieldByName(coluna).clear();
  }

  // Only with the editor on screen. A failing rule leaves the fields enabled, and
  // its error is still reported.
  void ckbAtivarIntegracaoMultiCTeClick() {
    if (!editor_.isShowing()) return;
    try {
      HabilitaIntegracaoMultiCTe(ativada());
    } catch (...) {
      HabilitaIntegracaoMultiCTe(true);
      throw;
    }
  }

  void focaNaPagina(std::string_view edit) {
    editor_.PageControl1.setActivePage(&editor_.sheet("tabRoteirizacao"));
    editor_.pageControl("PageControl8").setActivePage(&editor_.sheet("tabMultiCTe"));
    auto& alvo = editor_.get<ui::Control>(edit);
    if (alvo.canFocus()) alvo.setFocus();
  }

  TF_ParametrosVendaDetalhe& editor_;
  Kit& kit_;
};

std::unique_ptr<Aba> criaAbaMultiCte(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaMultiCte>(editor);
}

}  // namespace

extern const RegistroAba aba_multi_cte;
const RegistroAba aba_multi_cte{.ordem = 126, .folha = "tabRoteirizacao", .cria = &criaAbaMultiCte};

}  // namespace zavro::parametros
