/*
 * Holds the whole tab tree of the parameters editor as one constant table and hands it out as a
 * read-only span. Each row names the page control a sheet belongs to, the sheet that holds that
 * page control, the sheet's own name and its caption. The rows of PageControl1 come first with an
 * empty parent. Each nested page control's rows come after the row that creates its parent sheet,
 * so a builder that walks the table in order has always made the parent before its children.
 * Adding a sheet means adding a row in the right place, not writing code.
 */
#include "parametros/editor/tab_tree.h"

// clang-format off
namespace zavro::parametros {

namespace {

// Each page control's rows stay together, and a parent always comes first. For example, PGC_Bottom
// names TabSheet2, which is the first row of PageControl1, and pgcLayoutIntegracao names
// TabSheet4, which is created by the PageControl8 rows above it. Moving a nested row above its
// parent's row would break that promise. Captions such as Geral and Frete appear under several
// page controls, so only the name tells those sheets apart. Captions are kept exactly as written,
// including the padded Fundeinfra one.
constexpr TabSheetSpec kSheets[] = {
    {"PageControl1", "", "TabSheet2", "Parâmetros Gerais"},
    {"PageControl1", "", "tabEstoqueCentralizado", "Estoque"},
    {"PageControl1", "", "TabSheet7", "Pedido"},
    {"PageControl1", "", "TabSheet5", "Faturamento"},
    {"PageControl1", "", "TabSheet6", "Frete"},
    {"PageControl1", "", "TabSheetExp", "Expedição"},
    {"PageControl1", "", "TabSheet15", "Recepção de Produtos"},
    {"PageControl1", "", "TabSheet8", "ICMS"},
    {"PageControl1", "", "TabSheet9", "Crédito e Cobrança"},
    {"PageControl1", "", "TabSheet10", "Certificado Inspeção Sanitária"},
    {"PageControl1", "", "TabSheet24", "Devolução Nota de Saída"},
    {"PageControl1", "", "tabRoteirizacao", "Integração"},

    {"PGC_Bottom", "TabSheet2", "TBS_Transferencia", "Transferência"},
    {"PGC_Bottom", "TabSheet2", "TBS_PreCad", "Pré-Cadastro de Cliente"},
    {"PGC_Bottom", "TabSheet2", "TBS_Permissoes", "Permissões"},

    {"pgPedidos", "TabSheet7", "tabPedWeb", "Pedido WEB"},
    {"pgPedidos", "TabSheet7", "TabSheet33", "Tabela de Preço"},
    {"pgPedidos", "TabSheet7", "TabSheet34", "Custo Produto"},
    {"pgPedidos", "TabSheet7", "TabSheet35", "Sintegra"},
    {"pgPedidos", "TabSheet7", "TabSheet36", "Cancelamento Pedido"},
    {"pgPedidos", "TabSheet7", "tabDataEntrega", "Data Entrega"},
    {"pgPedidos", "TabSheet7", "tabCampanhaVenda", "Campanha Venda"},
    {"pgPedidos", "TabSheet7", "tabHorarioDigitacao", "Horário Digitação"},
    {"pgPedidos", "TabSheet7", "tabFechamentoPedido", "Fechamento Pedido"},
    {"pgPedidos", "TabSheet7", "tabFormaExpedicao", "Forma Expedição"},
    {"pgTabelaPreco", "TabSheet33", "tsGeral", "Geral"},
    {"pgTabelaPreco", "TabSheet33", "tsAtualizacaoTabelaFilha", "Atualização Tabela Filha"},
    {"pgDataEntrega", "tabDataEntrega", "tabValidarDataEntrega", "Validar Data Entrega no Pedido"},
    {"pgDataEntrega", "tabDataEntrega", "tabExcecoes", "Exceções"},

    {"PageControl4", "TabSheet5", "TabSheet18", "Espécie / Série Notas Fiscais"},
    {"PageControl4", "TabSheet5", "TabSheet19", "Cancelamento Nota"},
    {"PageControl4", "TabSheet5", "TabArquivoExpedicao", "Arquivo Expedição"},
    {"PageControl4", "TabSheet5", "TabSheet20", "Nota Fiscal Eletrônica"},
    {"PageControl4", "TabSheet5", "tbsFundeinfra", " Fundeinfra "},
    {"PageControl4", "TabSheet5", "TabSheet23", "Importação Nota Saída (Genérica)"},
    {"PageControl4", "TabSheet5", "tsDadosAdicionaisDanfe", "Dados Adicionais Danfe"},
    {"PageControl4", "TabSheet5", "tsVolumeProduto", "Volume por Produto"},
    {"PageControl4", "TabSheet5", "tabObservacaoNota", "Observações Nota"},
    {"PageControl4", "TabSheet5", "tbFrete", "Frete"},
    {"PageControl5", "TabSheet20", "TabSheet21", "Geral"},
    {"PageControl5", "TabSheet20", "TabSheet22", "Autorização Pedido Contingência"},
    {"PageControl5", "TabSheet20", "TabSheet3", "Autorização Download XML"},
    {"pgFrete", "tbFrete", "tbFreteGeral", "Geral"},
    {"pgFrete", "tbFrete", "tabFreteModalidade", "Modalidade"},

    {"PageControl2", "TabSheet6", "TabSheet11", "Entradas - CTRC"},
    {"PageControl2", "TabSheet6", "TabSheet12", "Saídas - CTRC"},
    {"PageControl2", "TabSheet6", "TabSheet13", "Observação"},
    {"PageControl2", "TabSheet6", "TabSheet14", "CT-e"},
    {"PageControl3", "TabSheet11", "TabSheet25", "Títulos a Pagar"},
    {"PageControl3", "TabSheet11", "TabSheet26", "Notas de Entrada"},
    {"PageControl6", "TabSheet12", "TabSheet16", "Título a Receber"},
    {"PageControl6", "TabSheet12", "TabSheet17", "Notas de Saída"},
    {"PageControl10", "TabSheet6", "tabNaturezaOperacaoCTRC", "Natureza Operação - CTRC"},
    {"PageControl10", "TabSheet6", "tabNaturezaOperacaoNotaEntrada", "Natureza Operação - Nota de Entrada"},
    {"PageControl10", "TabSheet6", "tabFechamentoFreteVenda", "Fechamento Frete de Venda"},

    {"PageControl7", "TabSheet15", "tabRecProdutoGeral", "Geral"},
    {"PageControl7", "TabSheet15", "tabRecProdutoDevEntradaFisica", "Devolução Entrada Física"},
    {"PageControl7", "TabSheet15", "tabPermissoesRecepcao", "Permissões"},

    {"pgCreditoCobranca", "TabSheet9", "TabSheet29", "Bloqueio / Desbloqueio Cliente"},
    {"pgCreditoCobranca", "TabSheet9", "tbsMaiorAcumulo", "Maior Acúmulo (CISP) / Maior Exposição Cliente"},
    {"pgCreditoCobranca", "TabSheet9", "tbsAnaliseCredito", "Análise Crédito"},
    {"pgCreditoCobranca", "TabSheet9", "TabSheet30", "Acompanhamento de Cobrança"},
    {"pgCreditoCobranca", "TabSheet9", "TabSheet31", "Lembrete Vencimento"},

    {"PageControl8", "tabRoteirizacao", "TabSheet1", "Sistema de Roteirização"},
    {"PageControl8", "tabRoteirizacao", "TabSheet4", "Sistema Monitoramento"},
    {"PageControl8", "tabRoteirizacao", "TabSheet32", "Safe Trace - Garantia Procedência"},
    {"PageControl8", "tabRoteirizacao", "tbsJCOM", "JCOM"},
    {"PageControl8", "tabRoteirizacao", "TabSheetIntegracaoPreCadastro", "Integração Pré Cadastro Cliente"},
    {"PageControl8", "tabRoteirizacao", "tabMultiCTe", "Multi CTe"},
    {"pgcLayoutIntegracao", "TabSheet4", "tbsRavex", "Ravex 1.0"},
    {"pgcLayoutIntegracao", "TabSheet4", "tbsPathFind", "PathFind"},
    {"pgcLayoutIntegracao", "TabSheet4", "tbsTrafegus", "Trafegus"},
    {"pgcLayoutIntegracao", "TabSheet4", "tbsRavex2", "Ravex 2.0"},
    {"pgcLayoutIntegracao", "TabSheet4", "tbsApisul", "Apisul"},
};

}  // namespace

// The array and the string literals its views point to have static storage, so the returned span
// and every string_view in it stay valid for the whole program.
std::span<const TabSheetSpec> tabSheets() { return kSheets; }

}  // namespace zavro::parametros
