// The record rules of the second half of section A that look other tables up: the
// accounts and entry categories of the unified chart of accounts, the reception and
// label layouts, the cancellation stock movement, the freight-closing expenses and
// the reception stock room. Company 1 of the demo passes all of them; each case
// breaks one thing.

#include "parametros/save/rule_case.h"

namespace zavro::parametros::save::test {
namespace {

constexpr const char* kObjetoNaoPermitido =
    "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";
constexpr const char* kContaIcms =
    "Conta Contábil ICMS inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro "
    "de "
    "Plano de Contas! ";
constexpr const char* kContaFrete =
    "Conta Contábil Frete inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
    "cadastro de "
    "Plano de Contas! ";
constexpr const char* kContaReceberFrete =
    "Conta Contábil para o Titulo a Receber de Frete inválida ou não visível no Módulo Financeiro! É "
    "necessário "
    "configurá-la no cadastro de Plano de Contas! ";
constexpr const char* kSemPlanoUnificado = "UPDATE ZAVRO.CONFIG_ZAVRO SET PLANO_CONTAS_UNIFICADO = 0";

constexpr const char* kTesteiraInativa =
    "O \"Layout Testeira\" (7) da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, verifique! ";
constexpr const char* kEtiquetaInativa =
    "O \"Layout Etiqueta\" (7) da aba \"Expedição\" encontra-se inativo! Por favor, verifique! ";
constexpr const char* kLinhaEtiqueta = "cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO";

constexpr const char* kMovimentoEstorno =
    "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não "
    "incida no Custo Médio. ";

constexpr const char* kFrete = "Frete";
constexpr const char* kFechamento = "Fechamento Frete de Venda";
constexpr const char* kDespesaInexistente = "Tipo Despesa inválido ou não cadastrado.";
constexpr const char* kDespesaNaoCredito =
    "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.";

constexpr const char* kAlmoxarifadoVazio =
    "É Necessário Informar o Almoxarifado Padrão para a Recepção, verifique a aba Recepção Produtos!";
constexpr const char* kAlmoxarifadoDeOutra =
    "Almoxarifado Informado na Recepção não Pertence a esta Empresa!";

// A reception layout typed into its edit (the edit shows the code, as the editor's
// bound edit does), with the reception page showing or not, the edit focused or not.
auto layoutRecepcao(const char* col, const char* edit, const char* code, bool mostrando,
                    bool focado = false) {
  return [=](db::Query& q, EditorStandIn& e) {
    set(q, col, db::Variant(code).asFloat());
    e.edit(edit).setText(code);
    if (mostrando) e.mostra("Recepção de Produtos", "Geral");
    if (focado) e.edit(edit).setFocus();
  };
}
auto layoutTesteira(const char* code, bool mostrando, bool focado = false) {
  return layoutRecepcao("ID_LAYOUT_TESTEIRA_RECEPCAO", "dbLayoutTesteira", code, mostrando, focado);
}

auto layoutEtiqueta(bool mostrando, bool linhaFocada) {
  return [=](db::Query& q, EditorStandIn& e) {
    set(q, "LAYOUT_ETQ_CLIENTE_EXPEDICAO", 7);
    if (mostrando) e.mostra("Expedição");
    if (linhaFocada) {
      auto& row = e.get<ui::VGridRow>(kLinhaEtiqueta);
      row.grid().setFocusedRow(&row);
    }
  };
}

void semEditor(SaveContext& c) {
  c.editor = nullptr;
}

// The ICMS-ST-in-advance payment complete but for its cost object: account 2103002
// needs a cost centre and allows the objects 10 and 40.
auto icmsStAntecipado(db::Variant objetoCusto) {
  return campos({{"EMPRESA_LOCAL_ICMSST_ANT", 1},
                 {"CONTA", 2103002},
                 {"CODIGO_ESPECIE_ANT", "GNR"},
                 {"OBJETO_CUSTO_ICMSST_ANT", objetoCusto}});
}

const RuleCase kCases[] = {
    // Step 21: the ICMS-ST-in-advance account's cost centre and cost objects.
    {.name = "StAccountWithCostCentreWithoutCostObject",
     .empresa = 1,
     .change = icmsStAntecipado(db::Variant{}),
     .message = "É necessário informar o Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de "
                "ICMS-ST Antecipado! ",
     .focused = kFocoParado,
     .activeTab = kAbaInicial},
    {.name = "StCostObjectNotOfTheAccount",
     .empresa = 1,
     .change = icmsStAntecipado(20),
     .message = "Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado não "
                "permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
     .focused = kFocoParado,
     .activeTab = kAbaInicial},
    {.name = "StCostObjectOfTheAccount",
     .empresa = 1,
     .change = icmsStAntecipado(40),
     .depois = {{"CONTA_CONTABIL_ICMSST_ANT", 23}, {"OBJETO_CUSTO_ICMSST_ANT", 40}}},

    // Step 23: the transfer category must be a transfer (operation R), not only active.
    {.name = "TransferCategoryOfASale",
     .empresa = 1,
     .change = campo("CATEGORIA_TRANSFERENCIA", 1),
     .message = "Categoria de Saída de Transferência inválida! ",
     .focused = kFocoParado,
     .activeTab = kAbaInicial},
    {.name = "TransferCategoryOfATransfer", .empresa = 2, .change = campo("CATEGORIA_TRANSFERENCIA", 3)},

    // Step 26: the storage shipment needs its stock movement.
    {.name = "StorageShipmentWithoutMovement",
     .empresa = 1,
     .change = campos({{"UTILIZA_REMESSA_ARMAZENAGEM", 1}, {"TIPO_MOV_ARMAZENAGEM", db::Variant{}}}),
     .message = "A opção Utiliza Remessa Armazenagem está preenchida! Informe o campo Tipo Mov. Estoque "
                "corretamente ! ",
     .focused = kFocoParado,
     .activeTab = kAbaInicial},
    {.name = "StorageShipmentWithMovement",
     .empresa = 1,
     .change = campos({{"UTILIZA_REMESSA_ARMAZENAGEM", 1}, {"TIPO_MOV_ARMAZENAGEM", 21}})},

    // Step 27: the generic invoice import's stock exit needs its stock room, then its movement.
    {.name = "InvoiceImportWithoutStockRoom",
     .empresa = 1,
     .change = campos({{"GERA_ESTOQUE_IMPORTACAO_NOTA", 1},
                       {"ALMOXARIFADO_ESTOQUE_NOTA", db::Variant{}},
                       {"TIPO_MOVIMENTACAO_IMPORTACAO", db::Variant{}}}),
     .message = "É necessário informar o Almoxarifado corretamente na \"Aba Importação Nota Saída\" ! ",
     .focused = kFocoParado,
     .activeTab = kAbaInicial},
    {.name = "InvoiceImportWithoutMovement",
     .empresa = 1,
     .change = campos({{"GERA_ESTOQUE_IMPORTACAO_NOTA", 1},
                       {"ALMOXARIFADO_ESTOQUE_NOTA", 102},
                       {"TIPO_MOVIMENTACAO_IMPORTACAO", db::Variant{}}}),
     .message =
         "É necessário informar o Tipo de Movimentação corretamente na \"Aba Importação Nota Saída\" ! ",
     .focused = kFocoParado,
     .activeTab = kAbaInicial},

    // Step 29: returns with a title to pay need the reversal kind of the agent's account.
    {.name = "ReturnsPayableWithoutReversalKind",
     .empresa = 1,
     .change = campo("CODIGO_ESPECIE_CREDITO", db::Variant{}),
     .message =
         "Não foi configurado a espécie de estorno do conta corrente agente para os casos de devolução "
         "com titulo a pagar! ",
     .focused = kFocoParado,
     .activeTab = kAbaInicial,
     .depois = {{"ESPECIE_COMISSAO_CANCELAMENTO", db::Variant{}}}},
    {.name = "ReversalKindCodeGivesItsKey",
     .empresa = 1,
     .change = campo("CODIGO_ESPECIE_CREDITO", "COM"),
     .depois = {{"ESPECIE_COMISSAO_CANCELAMENTO", 1}}},
    {.name = "NoPayableNeedsNoReversalKind",
     .empresa = 1,
     .change = campos(
         {{"OCORRENCIA_PAGAR_CANCELAMENTO", db::Variant{}}, {"CODIGO_ESPECIE_CREDITO", db::Variant{}}})},

    // Step 37: a discount by customer needs each customer once in the discount table.
    {.name = "DiscountByCustomerWithARepeatedCustomer",
     .empresa = 1,
     .change = campo("CONDICAO_DESCONTO", "C"),
     .message = "Não é possível definir a Condição de Desconto por Cliente pois no cadastro de Desconto por "
                "Condição existem clientes cadastrados mais de uma vez! Verifique!",
     .focused = kFocoParado,
     .activeTab = kAbaInicial},
    {.name = "DiscountByCustomerEachCustomerOnce", .empresa = 4, .change = campo("CONDICAO_DESCONTO", "C")},
    {.name = "DiscountDetailedIgnoresRepeats", .empresa = 1, .change = campo("CONDICAO_DESCONTO", "D")},

    // Step 24: accounts and entry categories with the unified chart of accounts (the demo's setting).
    {.name = "UnifiedIcmsCostObjectNotOfTheAccount",
     .empresa = 1,
     .change = campo("OBJETO_CUSTO_ICMS", 20),
     .message = kObjetoNaoPermitido},
    {.name = "UnifiedIcmsCostObjectMissing",
     .empresa = 1,
     .change = campo("OBJETO_CUSTO_ICMS", db::Variant{}),
     .message = kObjetoNaoPermitido},
    {.name = "UnifiedIcmsAccountWithoutCostObjectsNeedsNone",
     .empresa = 1,
     .change = campos({{"EMPENHO_ICMS", 3003}, {"OBJETO_CUSTO_ICMS", db::Variant{}}})},
    {.name = "UnifiedIcmsAccountNotFinancial",
     .empresa = 1,
     .change = campos({{"EMPENHO_ICMS", 3005}, {"OBJETO_CUSTO_ICMS", db::Variant{}}}),
     .message = kContaIcms},
    {.name = "UnifiedIcmsAccountInactive",
     .empresa = 1,
     .change = campos({{"EMPENHO_ICMS", 3004}, {"OBJETO_CUSTO_ICMS", db::Variant{}}}),
     .message = kContaIcms},
    {.name = "UnifiedIcmsAccountUnknown",
     .empresa = 1,
     .change = campo("EMPENHO_ICMS", 9999),
     .message = kContaIcms},
    {.name = "UnifiedIcmsAccountEmptyIsNotChecked",
     .empresa = 1,
     .change = campos({{"EMPENHO_ICMS", db::Variant{}}, {"OBJETO_CUSTO_ICMS", db::Variant{}}})},
    {.name = "UnifiedSalesEntryCategoryInactive",
     .empresa = 1,
     .change = campo("CATEGORIA_FRETE_VENDA", 5),
     .message = "Categoria de Entrada de venda não está ativa! "},
    {.name = "UnifiedTransferEntryCategoryUnknown",
     .empresa = 1,
     .change = campo("CATEGORIA_FRETE_TRANSFERENCIA", 99),
     .message = "Categoria de Entrada de transferência não está ativa! "},
    {.name = "UnifiedEntryCategoryInactive",
     .empresa = 1,
     .change = campo("CATEGORIA_ENTRADA", 5),
     .message = "Categoria de Entrada não está ativa! "},
    {.name = "UnifiedCategoriesBeforeFreightAccount",
     .empresa = 1,
     .change = campos({{"CATEGORIA_ENTRADA", 5}, {"EMPENHO_FRETE", 3005}}),
     .message = "Categoria de Entrada não está ativa! "},
    {.name = "UnifiedFreightAccountNotFinancial",
     .empresa = 1,
     .change = campo("EMPENHO_FRETE", 3005),
     .message = kContaFrete},
    {.name = "UnifiedFreightReceivableAccountInactive",
     .empresa = 1,
     .change = campo("EMPENHO_RECEBER_DE_FRETE", 3004),
     .message = kContaReceberFrete},
    {.name = "UnifiedFreightReceivableOutOfStateAccountUnknown",
     .empresa = 1,
     .change = campo("EMPENHO_RECEBER_FE_FRETE", 9999),
     .message = kContaReceberFrete},
    {.name = "UnifiedFreightReceivableAccountValid",
     .empresa = 1,
     .change = campos({{"EMPENHO_RECEBER_DE_FRETE", 3003}, {"EMPENHO_RECEBER_FE_FRETE", 3003}})},
    {.name = "WithoutUnifiedChartAccountsAreNotChecked",
     .empresa = 1,
     .change = campos({{"EMPENHO_ICMS", 3005},
                       {"OBJETO_CUSTO_ICMS", 20},
                       {"CATEGORIA_ENTRADA", 5},
                       {"EMPENHO_FRETE", 3005}}),
     .setupSql = kSemPlanoUnificado},

    // Step 31: reception layouts. The focus moves only onto a showing control, and no
    // tab is selected for it; a layout edit that has the focus already gets no message.
    {.name = "TesteiraLayoutInactive",
     .empresa = 1,
     .change = layoutTesteira("7", true),
     .message = kTesteiraInativa,
     .icon = MessageIcon::Warning,
     .focused = "dbLayoutTesteira",
     .activeTab = "Recepção de Produtos",
     .activePage = "Geral"},
    {.name = "TesteiraLayoutUnknown",
     .empresa = 1,
     .change = layoutTesteira("99", true),
     .message = "O \"Layout Testeira\" (99) da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, "
                "verifique! ",
     .icon = MessageIcon::Warning,
     .focused = "dbLayoutTesteira"},
    {.name = "TesteiraLayoutAlreadyFocusedAbortsSilently",
     .empresa = 1,
     .change = layoutTesteira("7", true, true),
     .message = kAbortaCalado,
     .focused = "dbLayoutTesteira"},
    {.name = "TesteiraLayoutOnHiddenTab",
     .empresa = 1,
     .change = layoutTesteira("7", false),
     .message = kTesteiraInativa,
     .icon = MessageIcon::Warning,
     .focused = "PageControl1",
     .activeTab = "Parâmetros Gerais"},
    {.name = "TesteiraLayoutWithoutEditorShowsTheColumn",
     .empresa = 1,
     .change = campo("ID_LAYOUT_TESTEIRA_RECEPCAO", 7),
     .message = kTesteiraInativa,
     .icon = MessageIcon::Warning,
     .contexto = semEditor},
    {.name = "TendalLayoutInactive",
     .empresa = 1,
     .change = layoutRecepcao("ID_LAYOUT_TENDAL_RECEPCAO", "dbLayoutTendal", "7", true),
     .message = "O \"Layout Tendal\" (7) da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, "
                "verifique! ",
     .icon = MessageIcon::Warning,
     .focused = "dbLayoutTendal"},
    {.name = "ReceptionLayoutsEmptyAreNotChecked",
     .empresa = 1,
     .change = campos(
         {{"ID_LAYOUT_TESTEIRA_RECEPCAO", db::Variant{}}, {"ID_LAYOUT_TENDAL_RECEPCAO", db::Variant{}}})},

    // Step 32: the customer label layout: the grid gets the focus on that row.
    {.name = "LabelLayoutInactive",
     .empresa = 1,
     .change = layoutEtiqueta(true, false),
     .message = kEtiquetaInativa,
     .icon = MessageIcon::Warning,
     .focused = "cxDBVerticalGrid1",
     .activeTab = "Expedição",
     .focusedRow = kLinhaEtiqueta},
    {.name = "LabelLayoutOnHiddenTabStillFocusesTheRow",
     .empresa = 1,
     .change = layoutEtiqueta(false, false),
     .message = kEtiquetaInativa,
     .icon = MessageIcon::Warning,
     .focused = "PageControl1",
     .activeTab = "Parâmetros Gerais",
     .focusedRow = kLinhaEtiqueta},
    {.name = "LabelLayoutRowAlreadyFocusedAbortsSilently",
     .empresa = 1,
     .change = layoutEtiqueta(false, true),
     .message = kAbortaCalado},
    {.name = "LabelLayoutUnknown",
     .empresa = 1,
     .change = campo("LAYOUT_ETQ_CLIENTE_EXPEDICAO", 99),
     .message = "O \"Layout Etiqueta\" (99) da aba \"Expedição\" encontra-se inativo! Por favor, verifique! ",
     .icon = MessageIcon::Warning},

    // Step 33: the cancellation stock movement: an entry that leaves the average cost alone.
    {.name = "CancellationMovementAffectsCost",
     .empresa = 1,
     .change = campo("TIPO_MOV_ESTOQUE_CANCELAMENTO", 10),
     .message = kMovimentoEstorno},
    {.name = "CancellationMovementOverridesCost",
     .empresa = 1,
     .change = campo("TIPO_MOV_ESTOQUE_CANCELAMENTO", 13),
     .message = kMovimentoEstorno},
    {.name = "CancellationMovementIsAnExit",
     .empresa = 1,
     .change = campo("TIPO_MOV_ESTOQUE_CANCELAMENTO", 20),
     .message = kMovimentoEstorno},
    {.name = "CancellationMovementUnknown",
     .empresa = 1,
     .change = campo("TIPO_MOV_ESTOQUE_CANCELAMENTO", 99),
     .message = kMovimentoEstorno},
    {.name = "CancellationMovementEntryWithoutCost",
     .empresa = 1,
     .change = campo("TIPO_MOV_ESTOQUE_CANCELAMENTO", 12)},
    {.name = "CancellationMovementEmpty",
     .empresa = 1,
     .change = campo("TIPO_MOV_ESTOQUE_CANCELAMENTO", db::Variant{})},

    // Step 35.1: the unloading expense; its key follows the code, a refused code empties it.
    {.name = "UnloadingExpenseNotCredit",
     .empresa = 1,
     .change = naPagina(kFrete, kFechamento, {{"CODIGO_DESPESA_DESCARGA", 200}}),
     .message = kDespesaNaoCredito,
     .icon = MessageIcon::Warning,
     .focused = "edtDespesaDescarga",
     .activeTab = kFrete,
     .activePage = kFechamento,
     .depois = {{"DESCRICAO_DESPESA_DESCARGA", db::Variant{}},
                {"SEQUENCIAL_TIPO_DESPESA_DESCAR", db::Variant{}}}},
    {.name = "UnloadingExpenseUnknownOnHiddenTab",
     .empresa = 1,
     .change = campo("CODIGO_DESPESA_DESCARGA", 999),
     .message = kDespesaInexistente,
     .icon = MessageIcon::Warning,
     .focused = "PageControl1",
     .activeTab = "Parâmetros Gerais",
     .depois = {{"DESCRICAO_DESPESA_DESCARGA", db::Variant{}},
                {"SEQUENCIAL_TIPO_DESPESA_DESCAR", db::Variant{}}}},
    {.name = "UnloadingExpenseCreditGivesItsKey",
     .empresa = 1,
     .change = campo("CODIGO_DESPESA_DESCARGA", 103),
     .depois = {{"SEQUENCIAL_TIPO_DESPESA_DESCAR", 4}, {"CODIGO_DESPESA_DESCARGA", 103}}},

    // Step 35.2: the delivery fee expense, only with the fee per sector.
    {.name = "DeliveryFeeOffEmptiesItsExpense",
     .empresa = 1,
     .change = campos({{"TAXA_ENTREGA_SETOR", 0}, {"DESPESA_TAXA_ENTREGA", 2}}),
     .depois = {{"DESPESA_TAXA_ENTREGA", db::Variant{}}}},
    {.name = "DeliveryFeeNullFlagEmptiesItsExpense",
     .empresa = 1,
     .change = campos({{"TAXA_ENTREGA_SETOR", db::Variant{}}, {"DESPESA_TAXA_ENTREGA", 2}}),
     .depois = {{"DESPESA_TAXA_ENTREGA", db::Variant{}}}},
    {.name = "DeliveryFeeWithoutExpense",
     .empresa = 1,
     .change = naPagina(kFrete, kFechamento,
                        {{"TAXA_ENTREGA_SETOR", 1}, {"CODIGO_DESPESA_TAXA_ENTREGA", db::Variant{}}}),
     .message = "ATENÇÃO! É obrigatório informar a Despesa Taxa Entrega. Por favor verifique.",
     .focused = "edtDespesaTaxaEntrega"},
    {.name = "DeliveryFeeExpenseUnknown",
     .empresa = 1,
     .change = naPagina(
         kFrete, kFechamento,
         {{"TAXA_ENTREGA_SETOR", 1}, {"DESPESA_TAXA_ENTREGA", 2}, {"CODIGO_DESPESA_TAXA_ENTREGA", 999}}),
     .message = "Tipo Despesa Taxa Entrega inválido ou não cadastrado.",
     .icon = MessageIcon::Warning,
     .focused = "edtDespesaTaxaEntrega",
     .depois = {{"DESPESA_TAXA_ENTREGA", db::Variant{}}, {"DESCRICAO_DESPESA_TAXA_ENTREGA", db::Variant{}}}},
    {.name = "DeliveryFeeExpenseNotCredit",
     .empresa = 1,
     .change = campos(
         {{"TAXA_ENTREGA_SETOR", 1}, {"DESPESA_TAXA_ENTREGA", 2}, {"CODIGO_DESPESA_TAXA_ENTREGA", 201}}),
     .message = kDespesaNaoCredito,
     .icon = MessageIcon::Warning,
     .depois = {{"DESPESA_TAXA_ENTREGA", db::Variant{}}, {"DESCRICAO_DESPESA_TAXA_ENTREGA", db::Variant{}}}},
    {.name = "DeliveryFeeExpenseCreditGivesItsKey",
     .empresa = 1,
     .change = campos({{"TAXA_ENTREGA_SETOR", 1}, {"CODIGO_DESPESA_TAXA_ENTREGA", 101}}),
     .depois = {{"DESPESA_TAXA_ENTREGA", 2}, {"CODIGO_DESPESA_TAXA_ENTREGA", 101}}},

    // Step 35.3: planned against actual freight selects the closing page itself.
    {.name = "PlannedFreightWithoutEntryCategory",
     .empresa = 1,
     .change = campos({{"VALIDAR_FRETE_PREV_REALIZADO", 1},
                       {"CATEGORIA_ENTRADA_FRETE", db::Variant{}},
                       {"TIPO_DESPESA_COMPLEMENTO", 4}}),
     .message = "ATENÇÃO! É obrigatório informar a Categoria de Entrada. Por favor verifique.",
     .focused = "Edt_CategoriaEntradaFrete",
     .activeTab = kFrete,
     .activePage = kFechamento},
    {.name = "PlannedFreightWithoutComplementExpense",
     .empresa = 1,
     .change = campos({{"VALIDAR_FRETE_PREV_REALIZADO", 1},
                       {"CATEGORIA_ENTRADA_FRETE", 3},
                       {"TIPO_DESPESA_COMPLEMENTO", db::Variant{}}}),
     .message = "ATENÇÃO! É obrigatório informar o Tipo Despesa Complemento. Por favor verifique.",
     .focused = "Edit_TipoDespesaComplemento",
     .activeTab = kFrete,
     .activePage = kFechamento},
    {.name = "PlannedFreightWithoutEditorNamesTheField",
     .empresa = 1,
     .change = campos({{"VALIDAR_FRETE_PREV_REALIZADO", 1}, {"CATEGORIA_ENTRADA_FRETE", db::Variant{}}}),
     .message = "ATENÇÃO! É obrigatório informar a Categoria de Entrada. Por favor verifique.",
     .contexto = semEditor},
    {.name = "PlannedFreightComplete",
     .empresa = 1,
     .change = campos({{"VALIDAR_FRETE_PREV_REALIZADO", 1},
                       {"CATEGORIA_ENTRADA_FRETE", 3},
                       {"TIPO_DESPESA_COMPLEMENTO", 4}})},
    {.name = "PlannedFreightOffIsNotChecked",
     .empresa = 1,
     .change = campos({{"VALIDAR_FRETE_PREV_REALIZADO", 0}, {"CATEGORIA_ENTRADA_FRETE", db::Variant{}}})},

    // Step 36: the default reception stock room, of this company.
    {.name = "ReceptionStockRoomEmpty",
     .empresa = 1,
     .change = campo("ALMOXARIFADO_PADRAO_RECEPCAO", db::Variant{}),
     .message = kAlmoxarifadoVazio,
     .icon = MessageIcon::Warning},
    {.name = "ReceptionStockRoomZero",
     .empresa = 1,
     .change = campo("ALMOXARIFADO_PADRAO_RECEPCAO", 0),
     .message = kAlmoxarifadoVazio,
     .icon = MessageIcon::Warning},
    {.name = "ReceptionStockRoomOfAnotherCompany",
     .empresa = 1,
     .change = campo("ALMOXARIFADO_PADRAO_RECEPCAO", 201),
     .message = kAlmoxarifadoDeOutra,
     .icon = MessageIcon::Warning},
    {.name = "ReceptionStockRoomUnknown",
     .empresa = 1,
     .change = campo("ALMOXARIFADO_PADRAO_RECEPCAO", 999),
     .message = kAlmoxarifadoDeOutra,
     .icon = MessageIcon::Warning},
    {.name = "ReceptionStockRoomOfThisCompany",
     .empresa = 1,
     .change = campo("ALMOXARIFADO_PADRAO_RECEPCAO", 104)},
    {.name = "ReceptionStockRoomOffIsNotChecked",
     .empresa = 1,
     .change = campos({{"UTILIZA_ALMOX_PADRAO_RECEPCAO", 0}, {"ALMOXARIFADO_PADRAO_RECEPCAO", 201}})},
};

INSTANTIATE_TEST_SUITE_P(SectionA, RuleTest, ::testing::ValuesIn(kCases), nomeDoCaso);

// With an editor, step 24 takes the ICMS account from the editor's Q_ContaContabil
// (the account its commitment check read), not from the record's commitment.
class EditorAccountTest : public SaveTest {
 protected:
  // The account rows of Q_ContaContabil for one chart-of-accounts key.
  std::unique_ptr<db::Query> contaContabil(int codigo) {
    auto q = std::make_unique<db::Query>(&library->DBXConnection);
    q->setSql(
        "SELECT c.possui_centro_custo, (SELECT COUNT(1) FROM zavro_fis.conta_contabil_objeto_custo co "
        "WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo, "
        "c.codigo_conta_contabil "
        "FROM zavro_fis.conta_contabil c WHERE c.codigo_conta_contabil = :codigo");
    q->paramByName("codigo").setAsInteger(codigo);
    q->open();
    return q;
  }
};

TEST_F(EditorAccountTest, CostObjectCheckedAgainstTheEditorsAccount) {
  auto conta =
      contaContabil(31);  // objects 40 and 50; the record's 10 belongs to the commitment's account 22
  ajusteContexto = [&](SaveContext& c) { c.contaContabil = conta.get(); };
  auto q = abre(1);
  EXPECT_FALSE(grava(*q));
  EXPECT_EQ(ultimaMensagem(), kObjetoNaoPermitido);
}

TEST_F(EditorAccountTest, ClosedEditorAccountChecksNoCostObject) {
  auto conta = contaContabil(22);
  conta->close();
  ajusteContexto = [&](SaveContext& c) { c.contaContabil = conta.get(); };
  auto q = abre(1);
  set(*q, "OBJETO_CUSTO_ICMS", 20);  // not one of account 22's objects
  EXPECT_TRUE(grava(*q)) << ultimaMensagem();
}

}  // namespace
}  // namespace zavro::parametros::save::test
