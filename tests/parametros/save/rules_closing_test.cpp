// The closing rules of the save: the toll expense, the billing-method gate and the
// rules behind it (price-release notification, automatic return to stock, billing
// date control, the freight-closing e-mail text, the blocking of returned labels,
// flexible current account, Multi CT-e). Company
// 1 of the demo passes all of them; each case breaks or switches off one thing.

#include <ctime>

#include "parametros/save/rule_case.h"

namespace zavro::parametros::save::test {
namespace {

constexpr const char* kDespesaInexistente = "Tipo Despesa inválido ou não cadastrado.";
constexpr const char* kDespesaNaoCredito =
    "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.";

constexpr const char* kSemMetodoM = "UPDATE ZAVRO.CONFIG_ZAVRO SET CALCULO_FATURAMENTO = 'NORMAL'";
constexpr const char* kGate =
    "Informar manualmente o horário de saída é permitido somente quando o método de faturamente for \"M\"";
constexpr const char* kLinhaHoraSaida = "DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO";

constexpr const char* kAutoTextoPrecoVazio =
    "Atenção! Não foi informado o auto texto da notificação de Agente de Vendas na Liberação de Preço "
    "Pedido, por "
    "favor verifique!";
constexpr const char* kAutoTextoPrecoInexistente =
    "Auto Texto Liberação Preço Pedido não localizado. Por favor verifique.";
constexpr const char* kDestinoRecepcao =
    "O parâmetro \"Realiza retorno automático do estoque\" na aba Faturamento - Cancelamento Nota, está "
    "marcado. "
    "Informe o destino recepção!";
constexpr const char* kAutoTextoNaoCadastrado =
    "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado.";
constexpr const char* kAutoTextoNaoLogistica =
    "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística.";

constexpr const char* kRecepcao = "Recepção de Produtos";
constexpr const char* kDevolucaoFisica = "Devolução Entrada Física";

constexpr const char* kFilialMultiCte =
    "Atenção! É necessário informar o Código Filial da Integração Multi CTe. Por favor verifique";
constexpr const char* kApiMultiCte =
    "Atenção! É necessário informar a API da Integração Multi CTe. Por favor verifique";

constexpr const char* kLinhaCotaDias = "DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS";
constexpr const char* kCotaSemDias =
    "ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor "
    "verifique.";
constexpr const char* kFundeinfraIncompleto =
    "Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos os campos para geração do Título a "
    "Pagar "
    "devem ser preenchidos!! ";
constexpr const char* kTipoCadastroInexistente = "Tipo Cadastro não encontrado!";

// A date column set to today (plus days) on this workstation, at 00:00.
auto dataDeHoje(const char* col, int dias) {
  return [=](db::Query& q, EditorStandIn&) {
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    set(q, "ATIVAR_CONTROLE_DT_FATURAMENTO", 1);
    set(q, col,
        db::DateTime{db::encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).days + dias});
  };
}

const RuleCase kCases[] = {
    // Step 44: the default collection kind, needed when the last sale's kind is looked for.
    {.name = "CollectionKindOfLastSaleWithoutDefault",
     .empresa = 1,
     .change = campos({{"BUSCA_ESPECIE_COBRANCA_VENDA", 1}, {"ID_ESPECIE_COBRANCA_PADRAO", db::Variant{}}}),
     .message =
         "Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda Faturada está marcado, portando é "
         "necessário preencher o campo Espécie Cobrança Padrão. ",
     .icon = MessageIcon::Warning,
     .focused = kFocoParado,
     .activeTab = kAbaInicial},
    {.name = "CollectionKindNotSearchedEmptiesTheDefault",
     .empresa = 1,
     .change = campos({{"BUSCA_ESPECIE_COBRANCA_VENDA", 0}, {"ID_ESPECIE_COBRANCA_PADRAO", 1}}),
     .depois = {{"ID_ESPECIE_COBRANCA_PADRAO", db::Variant{}}}},

    // Step 46: the billing quota needs a number of days above zero; the grid row shows it.
    {.name = "BillingQuotaWithoutDays",
     .empresa = 1,
     .change = campos({{"COTA_FATURAMENTO_ATE", 1}, {"COTA_QUANTIDADE_DIAS", db::Variant{}}}),
     .message = kCotaSemDias,
     .icon = MessageIcon::Warning,
     .focused = "DBVerticalGrid_Faturamento",
     .activeTab = "Faturamento",
     .focusedRow = kLinhaCotaDias},
    {.name = "BillingQuotaZeroDays",
     .empresa = 1,
     .change = campos({{"COTA_FATURAMENTO_ATE", 1}, {"COTA_QUANTIDADE_DIAS", 0}}),
     .message = kCotaSemDias,
     .icon = MessageIcon::Warning,
     .focused = "DBVerticalGrid_Faturamento",
     .activeTab = "Faturamento",
     .focusedRow = kLinhaCotaDias},
    {.name = "BillingQuotaOneDay",
     .empresa = 1,
     .change = campos({{"COTA_FATURAMENTO_ATE", 1}, {"COTA_QUANTIDADE_DIAS", 1}})},

    // Step 49: the Fundeinfra payable needs all its fields.
    {.name = "FundeinfraPayableWithoutSupplier",
     .empresa = 1,
     .change = campo("FORNECEDOR_FUNDEINFRA", db::Variant{}),
     .message = kFundeinfraIncompleto,
     .icon = MessageIcon::Warning,
     .focused = kFocoParado,
     .activeTab = kAbaInicial},
    {.name = "FundeinfraPayableWithoutAccount",
     .empresa = 1,
     .change = campo("CONTA_CONTABIL_FUNDEINFRA", db::Variant{}),
     .message = kFundeinfraIncompleto,
     .icon = MessageIcon::Warning},
    {.name = "FundeinfraOffNeedsNoFields",
     .empresa = 1,
     .change = campos({{"GERAR_CONTRIBUICAO_FUNDEINFRA", 0}, {"FORNECEDOR_FUNDEINFRA", db::Variant{}}})},

    // Step 50: the registration type typed by its code. An unknown code is an information
    // box that focuses the code's edit when it shows.
    {.name = "RegistrationTypeUnknown",
     .empresa = 1,
     .change = naPagina("Integração", nullptr, {{"CODIGO_TIPO_CADASTRO", "77"}}),
     .message = kTipoCadastroInexistente,
     .icon = MessageIcon::Information,
     .focused = "DBEdittipocadastro",
     .activeTab = "Integração"},
    {.name = "RegistrationTypeUnknownOnHiddenTab",
     .empresa = 1,
     .change = campo("CODIGO_TIPO_CADASTRO", "77"),
     .message = kTipoCadastroInexistente,
     .icon = MessageIcon::Information,
     .focused = kFocoParado,
     .activeTab = kAbaInicial},
    {.name = "RegistrationTypeClearedEmptiesItsKey",
     .empresa = 1,
     .change = campo("CODIGO_TIPO_CADASTRO", db::Variant{}),
     .depois = {{"ID_TIPO_CADASTRO", db::Variant{}}}},
    {.name = "RegistrationTypeTheUserMayUse",
     .empresa = 1,
     .change = campo("CODIGO_TIPO_CADASTRO", "2"),
     .depois = {{"ID_TIPO_CADASTRO", 2}}},

    // Step 51: order-typing hours need a start and an end.
    {.name = "OrderHoursWithoutStart",
     .empresa = 2,
     .change = campo("HORA_INICIAL", db::Variant{}),
     .message =
         "Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, "
         "por favor verifique!",
     .focused = kFocoParado,
     .activeTab = kAbaInicial},
    {.name = "OrderHoursWithoutEnd",
     .empresa = 2,
     .change = campo("HORA_FINAL", db::Variant{}),
     .message = "Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi "
                "configurado, por "
                "favor verifique!",
     .focused = kFocoParado,
     .activeTab = kAbaInicial},
    {.name = "OrderHoursOffNeedNoHours",
     .empresa = 2,
     .change = campos(
         {{"ATIVA_HORARIO_PEDIDOS", 0}, {"HORA_INICIAL", db::Variant{}}, {"HORA_FINAL", db::Variant{}}})},

    // Step 45: the toll expense belongs to the export layout 3 only.
    {.name = "TollExpenseOtherLayoutEmptiesIt",
     .empresa = 1,
     .change = campos({{"LAYOUT_EXPORTACAO_DADOS", 1}, {"ID_TIPO_DESPESA_PEDAGIO", 3}}),
     .depois = {{"ID_TIPO_DESPESA_PEDAGIO", db::Variant{}},
                {"CODIGO_DESPESA_PEDAGIO", db::Variant{}},
                {"DESCRICAO_DESPESA_PEDAGIO", db::Variant{}}}},
    {.name = "TollExpenseNullLayoutEmptiesIt",
     .empresa = 1,
     .change = campos({{"LAYOUT_EXPORTACAO_DADOS", db::Variant{}},
                       {"CODIGO_DESPESA_PEDAGIO", 102},
                       {"ID_TIPO_DESPESA_PEDAGIO", 3}}),
     .depois = {{"ID_TIPO_DESPESA_PEDAGIO", db::Variant{}}, {"CODIGO_DESPESA_PEDAGIO", db::Variant{}}}},
    {.name = "TollExpenseCreditGivesKeyAndDescription",
     .empresa = 1,
     .change = campos({{"LAYOUT_EXPORTACAO_DADOS", 3}, {"CODIGO_DESPESA_PEDAGIO", 102}}),
     .depois = {{"ID_TIPO_DESPESA_PEDAGIO", 3},
                {"DESCRICAO_DESPESA_PEDAGIO", "PEDÁGIO"},
                {"CODIGO_DESPESA_PEDAGIO", 102}}},
    {.name = "TollExpenseNotCredit",
     .empresa = 1,
     .change = naPagina("Frete", "Fechamento Frete de Venda",
                        {{"LAYOUT_EXPORTACAO_DADOS", 3},
                         {"CODIGO_DESPESA_PEDAGIO", 200},
                         {"ID_TIPO_DESPESA_PEDAGIO", 3},
                         {"DESCRICAO_DESPESA_PEDAGIO", "PEDÁGIO"}}),
     .message = kDespesaNaoCredito,
     .icon = MessageIcon::Warning,
     .focused = "PageControl1",
     .activeTab = "Frete",
     .depois = {{"ID_TIPO_DESPESA_PEDAGIO", db::Variant{}},
                {"DESCRICAO_DESPESA_PEDAGIO", db::Variant{}},
                {"CODIGO_DESPESA_PEDAGIO", 200}}},
    {.name = "TollExpenseUnknown",
     .empresa = 1,
     .change = campos(
         {{"LAYOUT_EXPORTACAO_DADOS", 3}, {"CODIGO_DESPESA_PEDAGIO", 999}, {"ID_TIPO_DESPESA_PEDAGIO", 3}}),
     .message = kDespesaInexistente,
     .icon = MessageIcon::Warning,
     .depois = {{"ID_TIPO_DESPESA_PEDAGIO", db::Variant{}}}},
    {.name = "TollExpenseWithoutCodeKeepsTheKey",
     .empresa = 1,
     .change = campos({{"LAYOUT_EXPORTACAO_DADOS", 3},
                       {"CODIGO_DESPESA_PEDAGIO", db::Variant{}},
                       {"ID_TIPO_DESPESA_PEDAGIO", 3}}),
     .depois = {{"ID_TIPO_DESPESA_PEDAGIO", 3}}},

    // Step 47: the billing-method gate. Step 45 runs before it; nothing after it runs,
    // neither a refusal nor a column it would empty.
    {.name = "GateBeforeReturnToStock",
     .empresa = 1,
     .change = campos(
         {{"HORA_SAIDA_FATURAMENTO", 1}, {"REALIZA_RECEPCAO_AUTO", 1}, {"CODIGO_DESTINO", db::Variant{}}}),
     .setupSql = kSemMetodoM,
     .message = kGate,
     .icon = MessageIcon::Warning,
     .focused = "DBVerticalGrid_Faturamento",
     .activeTab = "Faturamento",
     .focusedRow = kLinhaHoraSaida},
    {.name = "GateBeforeReturnedLabelBlocking",
     .empresa = 1,
     .change = campos({{"HORA_SAIDA_FATURAMENTO", 1}, {"ID_SETOR_INDUSTRIA", db::Variant{}}}),
     .setupSql = kSemMetodoM,
     .message = kGate,
     .icon = MessageIcon::Warning},
    {.name = "GateKeepsPriceReleaseAndMultiCteColumns",
     .empresa = 1,
     .change = campos({{"HORA_SAIDA_FATURAMENTO", 1},
                       {"UTILIZA_NOTIFICACAO_LIB_PRECO", 0},
                       {"ID_AUTO_TEXTO_LIBERACAO_PRECO", 20},
                       {"ATIVAR_INTEGRACAO_MULTI_CTE", 0},
                       {"CODIGO_FILIAL_INTEG_MULTI_CTE", 5},
                       {"ID_INTEGRACAO_API_MULTI_CTE", 6}}),
     .setupSql = kSemMetodoM,
     .message = kGate,
     .icon = MessageIcon::Warning,
     .depois = {{"ID_AUTO_TEXTO_LIBERACAO_PRECO", 20},
                {"CODIGO_FILIAL_INTEG_MULTI_CTE", 5},
                {"ID_INTEGRACAO_API_MULTI_CTE", 6}}},
    {.name = "GateAfterTollExpense",
     .empresa = 1,
     .change = campos(
         {{"HORA_SAIDA_FATURAMENTO", 1}, {"LAYOUT_EXPORTACAO_DADOS", 1}, {"ID_TIPO_DESPESA_PEDAGIO", 3}}),
     .setupSql = kSemMetodoM,
     .message = kGate,
     .icon = MessageIcon::Warning,
     .depois = {{"ID_TIPO_DESPESA_PEDAGIO", db::Variant{}}}},
    {.name = "GateOpenWithMethodM",
     .empresa = 1,
     .change = campos(
         {{"HORA_SAIDA_FATURAMENTO", 1}, {"REALIZA_RECEPCAO_AUTO", 1}, {"CODIGO_DESTINO", db::Variant{}}}),
     .message = kDestinoRecepcao,
     .icon = MessageIcon::Warning},
    {.name = "GateOpenForAutomaticExitHour",
     .empresa = 1,
     .change = campos(
         {{"HORA_SAIDA_FATURAMENTO", 0}, {"REALIZA_RECEPCAO_AUTO", 1}, {"CODIGO_DESTINO", db::Variant{}}}),
     .setupSql = kSemMetodoM,
     .message = kDestinoRecepcao,
     .icon = MessageIcon::Warning},

    // Step 52: the price-release notification's auto text, of process 7.
    {.name = "PriceReleaseOffEmptiesItsText",
     .empresa = 1,
     .change = campos({{"UTILIZA_NOTIFICACAO_LIB_PRECO", 0}, {"ID_AUTO_TEXTO_LIBERACAO_PRECO", 20}}),
     .depois = {{"ID_AUTO_TEXTO_LIBERACAO_PRECO", db::Variant{}},
                {"DESC_AUTO_TEXTO_LIB_PRECO", db::Variant{}}}},
    {.name = "PriceReleaseNullFlagEmptiesItsText",
     .empresa = 1,
     .change =
         campos({{"UTILIZA_NOTIFICACAO_LIB_PRECO", db::Variant{}}, {"ID_AUTO_TEXTO_LIBERACAO_PRECO", 20}}),
     .depois = {{"ID_AUTO_TEXTO_LIBERACAO_PRECO", db::Variant{}}}},
    {.name = "PriceReleaseWithoutText",
     .empresa = 1,
     .change =
         campos({{"UTILIZA_NOTIFICACAO_LIB_PRECO", 1}, {"ID_AUTO_TEXTO_LIBERACAO_PRECO", db::Variant{}}}),
     .message = kAutoTextoPrecoVazio},
    {.name = "PriceReleaseTextOfAnotherProcess",
     .empresa = 1,
     .change = campos({{"UTILIZA_NOTIFICACAO_LIB_PRECO", 1}, {"ID_AUTO_TEXTO_LIBERACAO_PRECO", 10}}),
     .message = kAutoTextoPrecoInexistente,
     .icon = MessageIcon::Warning},
    {.name = "PriceReleaseTextZero",
     .empresa = 1,
     .change = campos({{"UTILIZA_NOTIFICACAO_LIB_PRECO", 1}, {"ID_AUTO_TEXTO_LIBERACAO_PRECO", 0}}),
     .message = kAutoTextoPrecoInexistente,
     .icon = MessageIcon::Warning},
    {.name = "PriceReleaseTextOfProcess7",
     .empresa = 1,
     .change = campos({{"UTILIZA_NOTIFICACAO_LIB_PRECO", 1}, {"ID_AUTO_TEXTO_LIBERACAO_PRECO", 20}}),
     .depois = {{"ID_AUTO_TEXTO_LIBERACAO_PRECO", 20}}},

    // Step 53: the automatic return to stock needs a reception destination.
    {.name = "ReturnToStockWithoutDestination",
     .empresa = 1,
     .change = campos({{"REALIZA_RECEPCAO_AUTO", 1}, {"CODIGO_DESTINO", db::Variant{}}}),
     .message = kDestinoRecepcao,
     .icon = MessageIcon::Warning},
    {.name = "ReturnToStockWithDestination", .empresa = 1, .change = campo("REALIZA_RECEPCAO_AUTO", 1)},
    {.name = "ReturnToStockOffNeedsNoDestination",
     .empresa = 1,
     .change = campos({{"REALIZA_RECEPCAO_AUTO", 0}, {"CODIGO_DESTINO", db::Variant{}}})},

    // Step 54: the billing date control starts at the latest today.
    {.name = "BillingDateControlFromToday",
     .empresa = 1,
     .change = dataDeHoje("DATA_INICIO_CONTROLE_FAT", 0)},
    {.name = "BillingDateControlFromTomorrow",
     .empresa = 1,
     .change = dataDeHoje("DATA_INICIO_CONTROLE_FAT", 1),
     .message = "A Data informada para o Controle de Data de Faturamento é inválida, porque é maior que a "
                "data atual!"},
    {.name = "BillingDateControlWithoutDate",
     .empresa = 1,
     .change = campos({{"ATIVAR_CONTROLE_DT_FATURAMENTO", 1}, {"DATA_INICIO_CONTROLE_FAT", db::Variant{}}}),
     .message = "Precisa ser informado data \"Validar Notas A Partir de\" no botão Ativar Controle Data "
                "Faturamento, "
                "Verifique!"},

    // Step 55: the freight-closing e-mail text must be a logistics text (process 5).
    {.name = "FreightClosingTextOfProcess7",
     .empresa = 1,
     .change = campo("ID_AUTO_TEXTO_LOGISTICA", 20),
     .message = kAutoTextoNaoLogistica,
     .icon = MessageIcon::Warning,
     .focused = "edtAutoTextoEmail",
     .activeTab = "Frete",
     .activePage = "Fechamento Frete de Venda"},
    {.name = "FreightClosingTextUnknown",
     .empresa = 1,
     .change = campo("ID_AUTO_TEXTO_LOGISTICA", 99),
     .message = kAutoTextoNaoCadastrado,
     .icon = MessageIcon::Warning,
     .focused = "edtAutoTextoEmail",
     .activeTab = "Frete",
     .activePage = "Fechamento Frete de Venda"},
    {.name = "FreightClosingTextZeroIsNotBlank",
     .empresa = 1,
     .change = campo("ID_AUTO_TEXTO_LOGISTICA", 0),
     .message = kAutoTextoNaoCadastrado,
     .icon = MessageIcon::Warning},
    {.name = "FreightClosingTextEmpty",
     .empresa = 1,
     .change = campo("ID_AUTO_TEXTO_LOGISTICA", db::Variant{})},
    {.name = "FreightClosingTextOtherLogisticsText",
     .empresa = 1,
     .change = campo("ID_AUTO_TEXTO_LOGISTICA", 12)},

    // Step 56: the blocking of returned labels, in its order of checks.
    {.name = "ReturnedLabelsWithoutSector",
     .empresa = 1,
     .change = campos({{"ID_SETOR_INDUSTRIA", db::Variant{}}, {"ID_MOTIVO_BLOQUEIO", db::Variant{}}}),
     .message = "Atenção! Não foi informado o Setor Responsável para a aba Recepção de Produtos- > Devolução "
                "Entrada "
                "Física.",
     .focused = "Edit_CodigoSetor",
     .activeTab = kRecepcao,
     .activePage = kDevolucaoFisica},
    {.name = "ReturnedLabelsWithoutReason",
     .empresa = 1,
     .change = campo("ID_MOTIVO_BLOQUEIO", db::Variant{}),
     .message =
         "Atenção! Não foi informado o Motivo Bloqueio para a aba Recepção de Produtos- > Devolução Entrada "
         "Física.",
     .focused = "Edt_CodigoMotivoBloqueio",
     .activeTab = kRecepcao,
     .activePage = kDevolucaoFisica},
    {.name = "ReturnedLabelsWithoutNote",
     .empresa = 1,
     .change = campo("ATIVA_BLOQUEIO_DEVOLUCAO", 1),
     .message =
         "Atenção! Não foi informado a Observação do Bloqueio Automático de Etiquetas Recepcionadas por "
         "Devolução para a aba Recepção de Produtos- > Devolução Entrada Física.",
     .focused = "Memo_ObservacaoBloqueioEtiquetas",
     .activeTab = kRecepcao,
     .activePage = kDevolucaoFisica,
     .contexto = [](SaveContext& c) { c.returnBlockingNote = " \t\f\r\n "; }},
    {.name = "ReturnedLabelsNoteNotLoadedIsNotAsked",
     .empresa = 1,
     .change = campo("ATIVA_BLOQUEIO_DEVOLUCAO", 1),
     .contexto = [](SaveContext& c) { c.returnBlockingNote.reset(); }},
    {.name = "ReturnedLabelsWithNote",
     .empresa = 1,
     .change = campo("ATIVA_BLOQUEIO_DEVOLUCAO", 1),
     .contexto = [](SaveContext& c) { c.returnBlockingNote = "Bloqueadas até a liberação."; }},
    {.name = "ReturnedLabelsSectorInactive",
     .empresa = 1,
     .change = campo("CODIGO_SETOR", "CHQ"),
     .message = "Setor Responsável CHARQUEADA ANTIGA inativo no sistema.",
     .icon = MessageIcon::Warning,
     .focused = "Edit_CodigoSetor",
     .activeTab = kRecepcao,
     .activePage = kDevolucaoFisica},
    {.name = "ReturnedLabelsSectorUnknown",
     .empresa = 1,
     .change = campo("CODIGO_SETOR", "XYZ"),
     .message = "Setor Responsável inválido ou não cadastrado.",
     .icon = MessageIcon::Warning,
     .focused = "Edit_CodigoSetor",
     .activeTab = kRecepcao,
     .activePage = kDevolucaoFisica},
    {.name = "ReturnedLabelsReasonInactive",
     .empresa = 1,
     .change = campo("CODIGO_MOTIVO_BLOQUEIO", "ANT"),
     .message = "Motivo Bloqueio MOTIVO ANTIGO inativo no sistema.",
     .icon = MessageIcon::Warning,
     .focused = "Edt_CodigoMotivoBloqueio",
     .activeTab = kRecepcao,
     .activePage = kDevolucaoFisica},
    {.name = "ReturnedLabelsReasonNotABlocking",
     .empresa = 1,
     .change = campo("CODIGO_MOTIVO_BLOQUEIO", "LIB"),
     .message = "Motivo Bloqueio LIBERAÇÃO PELA QUALIDADE não é do tipo de Bloqueio.",
     .icon = MessageIcon::Warning,
     .focused = "Edt_CodigoMotivoBloqueio",
     .activeTab = kRecepcao,
     .activePage = kDevolucaoFisica},
    {.name = "ReturnedLabelsReasonUnknown",
     .empresa = 1,
     .change = campo("CODIGO_MOTIVO_BLOQUEIO", "XYZ"),
     .message = "Motivo Bloqueio inválido ou não cadastrado.",
     .icon = MessageIcon::Warning,
     .focused = "Edt_CodigoMotivoBloqueio"},
    {.name = "ReturnedLabelsOffIsNotChecked",
     .empresa = 1,
     .change = campos({{"ATIVA_BLOQUEIO_DEVOLUCAO", 0},
                       {"ID_SETOR_INDUSTRIA", db::Variant{}},
                       {"CODIGO_MOTIVO_BLOQUEIO", "XYZ"}})},

    // Step 57: the flexible current account needs its start date; off, it has none.
    {.name = "FlexAccountWithoutStart",
     .empresa = 1,
     .change = campos({{"CONTA_CORRENTE_FLEX_UTILIZA", 1}, {"CONTA_CORRENTE_FLEX_INICIO", db::Variant{}}}),
     .message = "Atenção! É necessário informar a Data Início da Conta Corrente Flex. Por favor verifique",
     .icon = MessageIcon::Warning},
    {.name = "FlexAccountOffEmptiesItsStart",
     .empresa = 1,
     .change =
         campos({{"CONTA_CORRENTE_FLEX_UTILIZA", 0}, {"CONTA_CORRENTE_FLEX_INICIO", db::DateTime{45000}}}),
     .depois = {{"CONTA_CORRENTE_FLEX_INICIO", db::Variant{}}}},

    // Step 58: Multi CT-e: branch code and API, both greater than 0, the API registered.
    {.name = "MultiCteOffEmptiesItsColumns",
     .empresa = 1,
     .change = campos({{"ATIVAR_INTEGRACAO_MULTI_CTE", 0},
                       {"CODIGO_FILIAL_INTEG_MULTI_CTE", 5},
                       {"ID_INTEGRACAO_API_MULTI_CTE", 6},
                       {"DESC_INTEGRACAO_API_MULTI_CTE", "MULTI CT-E"}}),
     .depois = {{"CODIGO_FILIAL_INTEG_MULTI_CTE", db::Variant{}},
                {"ID_INTEGRACAO_API_MULTI_CTE", db::Variant{}},
                {"DESC_INTEGRACAO_API_MULTI_CTE", db::Variant{}}}},
    {.name = "MultiCteWithoutBranch",
     .empresa = 1,
     .change = campos({{"ATIVAR_INTEGRACAO_MULTI_CTE", 1},
                       {"CODIGO_FILIAL_INTEG_MULTI_CTE", db::Variant{}},
                       {"ID_INTEGRACAO_API_MULTI_CTE", 6}}),
     .message = kFilialMultiCte,
     .icon = MessageIcon::Warning},
    {.name = "MultiCteBranchZero",
     .empresa = 1,
     .change = campos({{"ATIVAR_INTEGRACAO_MULTI_CTE", 1},
                       {"CODIGO_FILIAL_INTEG_MULTI_CTE", 0},
                       {"ID_INTEGRACAO_API_MULTI_CTE", 6}}),
     .message = kFilialMultiCte,
     .icon = MessageIcon::Warning},
    {.name = "MultiCteWithoutApi",
     .empresa = 1,
     .change = campos({{"ATIVAR_INTEGRACAO_MULTI_CTE", 1},
                       {"CODIGO_FILIAL_INTEG_MULTI_CTE", 5},
                       {"ID_INTEGRACAO_API_MULTI_CTE", db::Variant{}}}),
     .message = kApiMultiCte,
     .icon = MessageIcon::Warning},
    {.name = "MultiCteApiUnknown",
     .empresa = 1,
     .change = campos({{"ATIVAR_INTEGRACAO_MULTI_CTE", 1},
                       {"CODIGO_FILIAL_INTEG_MULTI_CTE", 5},
                       {"ID_INTEGRACAO_API_MULTI_CTE", 99}}),
     .message = "API Integração Multi CTe não localizada. Por favor verifique.",
     .icon = MessageIcon::Warning},
    {.name = "MultiCteComplete",
     .empresa = 1,
     .change = campos({{"ATIVAR_INTEGRACAO_MULTI_CTE", 1},
                       {"CODIGO_FILIAL_INTEG_MULTI_CTE", 1},
                       {"ID_INTEGRACAO_API_MULTI_CTE", 6}}),
     .depois = {{"CODIGO_FILIAL_INTEG_MULTI_CTE", 1}, {"ID_INTEGRACAO_API_MULTI_CTE", 6}}},
};

INSTANTIATE_TEST_SUITE_P(Closing, RuleTest, ::testing::ValuesIn(kCases), nomeDoCaso);

}  // namespace
}  // namespace zavro::parametros::save::test
