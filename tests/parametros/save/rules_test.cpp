// The record rules of the save as a table: a change to a demo company's row (and the
// database), the message the user sees, its box type, and where the focus ends.

#include <optional>

#include "parametros/save/hours.h"
#include "parametros/save/rule_case.h"

namespace zavro::parametros::save::test {
namespace {

// The two cases that expect this text set 919 and 970, one below and one above the accepted range.
// The cases that set 920 and 969 save, so both bounds are inclusive.
constexpr const char* kSerieEntrada =
    "Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!";
// The expected text is compared exactly, including its trailing space. It is shown when the end
// marker comes before the start marker, or when only the start marker is present. Only the end
// marker, or both markers in order, saves without a box.
constexpr const char* kDanfe =
    "Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor final.\n"
    "A variável <inicio_trecho_consumidor_final> deve estar posicionada ANTES da variável "
    "<final_trecho_consumidor_final> ";
// Both carrier cases expect this same text: sequence 2 and sequence 99. Each relies on whatever
// the demo data holds for that sequence.
constexpr const char* kTransportadora =
    "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o "
    "Cadastro de "
    "Entidades! ";
// Shared by every hour-text case that is refused (25:00, 24:00, 12:60) across several hour columns
// and companies. The 23:59 cases save and keep their text.
constexpr const char* kHorarioInvalido = "Horário inválido! Informe um horário entre 00:00 e 23:59.";
// Expected when HORA_SAIDA_FATURAMENTO is 1 and the setup SQL sets CALCULO_FATURAMENTO to
// 'NORMAL'. The same change without that SQL gets the pre-cadastro message instead, so this check
// must run before that one.
constexpr const char* kGate =
    "Informar manualmente o horário de saída é permitido somente quando o método de faturamente for \"M\"";

// Each row gives a name, a company, a change applied to the opened record and the editor, optional
// setup SQL and the expected message (nullptr means the save must succeed). Then come the icon,
// the focused control, the active tab and the active page, the focused grid row, and the column
// values expected afterwards. Positional rows follow the member order; later rows use designated
// initializers. Members a row leaves out take RuleCase's defaults, so an omitted icon is compared
// against that default.
const RuleCase kCases[] = {
    {"RomaneioWithoutDays", 1,
     [](db::Query& q, EditorStandIn&) { set(q, "LIMITA_DATA_ROMANEIO", 1); set(q, "DIAS_DATA_ROMANEIO", db::Variant{}); },
     nullptr, "Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0"},
    {"RomaneioWithDays", 1,
     [](db::Query& q, EditorStandIn&) { set(q, "LIMITA_DATA_ROMANEIO", 1); set(q, "DIAS_DATA_ROMANEIO", 5); }, nullptr,
     nullptr},
    {"SeriesEntry919", 1, campo("SERIE_NFE_ENT_PRODUTOR_RURAL", "919"), nullptr, kSerieEntrada},
    {"SeriesEntry920", 1, campo("SERIE_NFE_ENT_PRODUTOR_RURAL", "920"), nullptr, nullptr},
    {"SeriesEntry969", 1, campo("SERIE_NFE_ENT_PRODUTOR_RURAL", "969"), nullptr, nullptr},
    {"SeriesEntry970", 1, campo("SERIE_NFE_ENT_PRODUTOR_RURAL", "970"), nullptr, kSerieEntrada},
    {"SeriesEntryEmpty", 1, campo("SERIE_NFE_ENT_PRODUTOR_RURAL", db::Variant{}), nullptr, nullptr},
    {"SeriesExit970", 1, campo("SERIE_NFE_SAI_PRODUTOR_RURAL", "970"), nullptr,
     "Série de NF-e Saída Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"},
    {"DanfeEndBeforeStart", 1,
     danfe({"<final_trecho_consumidor_final> x", "<inicio_trecho_consumidor_final>"}), nullptr, kDanfe,
     MessageIcon::Warning},
    {"DanfeOnlyEnd", 1, danfe({"texto <final_trecho_consumidor_final>"}), nullptr, nullptr},
    {"DanfeOnlyStart", 1, danfe({"<inicio_trecho_consumidor_final> texto"}), nullptr, kDanfe, MessageIcon::Warning},
    {"DanfeInOrder", 1,
     danfe({"<inicio_trecho_consumidor_final>", "consumidor", "<final_trecho_consumidor_final>"}), nullptr, nullptr},
    {"IcmsStOnlyKind", 1,
     [](db::Query& q, EditorStandIn&) {
       set(q, "CODIGO_ESPECIE_ANT", "DP");
       set(q, "CONTA", db::Variant{});
       set(q, "EMPRESA_LOCAL_ICMSST_ANT", db::Variant{});
     },
     nullptr,
     "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado estiver preenchido, os "
     "demais também deverão conter valores! "},
    {"IcmsStNone", 1,
     [](db::Query& q, EditorStandIn&) {
       set(q, "CODIGO_ESPECIE_ANT", db::Variant{});
       set(q, "CONTA", db::Variant{});
       set(q, "EMPRESA_LOCAL_ICMSST_ANT", db::Variant{});
     },
     nullptr, nullptr},
    {"CarrierInactive", 1, campo("SEQUENCIAL_TRANSPORTADORA", 2), nullptr, kTransportadora},
    {"CarrierUnknown", 1, campo("SEQUENCIAL_TRANSPORTADORA", 99), nullptr, kTransportadora},
    {"BillingGateBeforeClosingChecks", 1,
     [](db::Query& q, EditorStandIn&) {
       set(q, "HORA_SAIDA_FATURAMENTO", 1);
       set(q, "OBRIG_INF_ADIC_PRE_CADASTRO", 1);
       set(q, "ID_CLIENTE_TAMANHO", db::Variant{});
     },
     "UPDATE ZAVRO.CONFIG_ZAVRO SET CALCULO_FATURAMENTO = 'NORMAL'", kGate, MessageIcon::Warning,
     "DBVerticalGrid_Faturamento", "Faturamento"},
    {"BillingGatePassesWithMethodM", 1,
     [](db::Query& q, EditorStandIn&) {
       set(q, "HORA_SAIDA_FATURAMENTO", 1);
       set(q, "OBRIG_INF_ADIC_PRE_CADASTRO", 1);
       set(q, "ID_CLIENTE_TAMANHO", db::Variant{});
     },
     nullptr,
     "Se Informações Comerciais Obrigatórias no Pré Cadastro de Cliente estiver marcado, todos os campos da aba "
     "integração pré cadastro devem ser preenchidos!! "},
    {"OrderHoursEqual", 1,
     [](db::Query& q, EditorStandIn&) {
       set(q, "ATIVA_HORARIO_PEDIDOS", 1);
       set(q, "HORA_INICIAL", db::DateTime{0.5});
       set(q, "HORA_FINAL", db::DateTime{0.5});
     },
     nullptr, "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"},
    {"OrderHoursInverted", 1,
     [](db::Query& q, EditorStandIn&) {
       set(q, "ATIVA_HORARIO_PEDIDOS", 1);
       set(q, "HORA_INICIAL", db::DateTime{0.75});
       set(q, "HORA_FINAL", db::DateTime{0.5});
     },
     nullptr, "Atenção! Hora inicial não pode ser maior que a hora final, por favor verifique."},
    {"ReturnsWriteOffKeepsFocusOnHiddenTab", 1,
     [](db::Query& q, EditorStandIn&) {
       set(q, "ABATIMENTO_TITULO_DEVOLUCAO", 1);
       set(q, "CODIGO_BAIXA_DEVOLUCAO", db::Variant{});
     },
     nullptr, "Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!",
     MessageIcon::Error, "PageControl1", "Parâmetros Gerais"},
    {"UnknownCommissionKind", 1, campo("CODIGO_ESPECIE_CREDITO", "ZZZ"), nullptr,
     "Espédie inválida ou não cadastrada como crédito!", MessageIcon::Error, "DBEdit97", "Devolução Nota de Saída"},
    {"BlockingRoutineNotAName", 4, campo("ROTINA_BLOQUEIO_INADIMPLENCIA", "X.Y; DELETE FROM ZAVRO_FIN.CLIENTE"),
     nullptr,
     "Rotina de bloqueio por inadimplência inválida! Informe somente o nome da rotina (ex.: "
     "ZAVRO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA).",
     MessageIcon::Error, "PageControl1", "Parâmetros Gerais"},
    {"BlockingRoutineFourParts", 4, campo("ROTINA_BLOQUEIO_INADIMPLENCIA", "A.B.C.D"), nullptr,
     "Rotina de bloqueio por inadimplência inválida! Informe somente o nome da rotina (ex.: "
     "ZAVRO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA)."},
    {"JobHourNotATimeOfDay", 2, campo("DESC_HR_EXECUCAO_PONTUALIDADE", "25:00"), nullptr, kHorarioInvalido,
     MessageIcon::Warning},
    {"CancellationWithoutHour", 2, campo("DESC_HR_EXECUCAO_CANCEL_PED", "  :  "), nullptr,
     "É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido.",
     MessageIcon::Warning},
    {.name = "SituationCodeClearedEmptiesItsKey", .empresa = 4, .change = campo("CODIGO_SITUACAO", db::Variant{}),
     .depois = {{"SITUACAO_CLIENTE_AUTO_BLOQUEIO", db::Variant{}}}},
    {.name = "IssuerUnknown", .empresa = 1, .change = naPagina("Frete", "CT-e", {{"CODIGO_EMITENTE", 99999}}),
     .message = "ATENÇÃO! Emitente não localizado, por favor verifique!", .icon = MessageIcon::Warning,
     .focused = "edtEmitente"},
    {.name = "IssuerUnknownWhileItsEditHasTheFocus", .empresa = 1,
     .change =
         [](db::Query& q, EditorStandIn& e) {
           set(q, "CODIGO_EMITENTE", 99999);
           // This differs from IssuerUnknown: the change itself shows Frete > CT-e and puts the
           // focus on edtEmitente before saving. The case then expects kAbortaCalado rather than
           // the warning, with the focus still on that edit.
           e.mostra("Frete", "CT-e");
           e.edit("edtEmitente").setFocus();
         },
     .message = kAbortaCalado, .focused = "edtEmitente"},
    // Step 6: inactivity blocking needs both day counts.
    {.name = "InactivityWithoutUnblockedDays", .empresa = 1,
     .change = campos({{"PROCESSA_BLOQUEIO_INATIVIDADE", 1},
                       {"QUANTIDADE_DIAS_DESBLOQUEADO", db::Variant{}},
                       {"ULTIMA_COMPRA_REALIZADA", 90}}),
     .message = "Por Favor preencha o campo \" Desbloqueado a mais de \" na aba Bloqueio / Desbloqueio Cliente",
     .focused = kFocoParado, .activeTab = kAbaInicial},
    {.name = "InactivityWithoutLastPurchaseDays", .empresa = 1,
     .change = campos({{"PROCESSA_BLOQUEIO_INATIVIDADE", 1},
                       {"QUANTIDADE_DIAS_DESBLOQUEADO", 30},
                       {"ULTIMA_COMPRA_REALIZADA", db::Variant{}}}),
     .message = "Por Favor preencha o campo \" Ultima Compra Realizada a mais de \" na aba Bloqueio / Desbloqueio "
                "Cliente",
     .focused = kFocoParado, .activeTab = kAbaInicial},
    {.name = "InactivityOffNeedsNoDays", .empresa = 1,
     .change = campos({{"PROCESSA_BLOQUEIO_INATIVIDADE", 0},
                       {"QUANTIDADE_DIAS_DESBLOQUEADO", db::Variant{}},
                       {"ULTIMA_COMPRA_REALIZADA", db::Variant{}}})},

    // Steps 7 and 8: the write-off type and the instruction of invoice cancellation, in this order.
    {.name = "CancellationWithoutWriteOffType", .empresa = 1,
     .change = campo("CODIGO_BAIXA_CANCELAMENTO_NOTA", db::Variant{}),
     .message = "É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!",
     .focused = kFocoParado, .activeTab = kAbaInicial},
    {.name = "CancellationWithoutInstruction", .empresa = 1,
     .change = campo("CODIGO_INSTRUCAO_CANCELAMENTO", db::Variant{}),
     .message = "É necessário informar a \"Instrução\", aba Faturamento / Cancelamento Nota. Verifique!",
     .focused = kFocoParado, .activeTab = kAbaInicial},
    {.name = "CancellationWithoutEitherAsksForTheWriteOffTypeFirst", .empresa = 1,
     .change = campos({{"CODIGO_BAIXA_CANCELAMENTO_NOTA", db::Variant{}},
                       {"CODIGO_INSTRUCAO_CANCELAMENTO", db::Variant{}}}),
     .message = "É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!"},

    // Step 40: the due-title reminder needs its auto text and its hour.
    {.name = "ReminderWithoutAutoText", .empresa = 1, .change = campo("ID_AUTO_TEXTO", db::Variant{}),
     .message = "É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento.",
     .icon = MessageIcon::Warning, .focused = kFocoParado, .activeTab = kAbaInicial},
    {.name = "ReminderAutoTextZero", .empresa = 1, .change = campo("ID_AUTO_TEXTO", 0),
     .message = "É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento.",
     .icon = MessageIcon::Warning},
    {.name = "ReminderWithoutHour", .empresa = 1, .change = campo("DESC_HORA_NOTIF_LEMBRETE_TIT", "  :  "),
     .message = "É necessário informar o horário da notificação! Verifique a Aba Lembrete Vencimento.",
     .icon = MessageIcon::Warning, .focused = kFocoParado, .activeTab = kAbaInicial},
    {.name = "ReminderOffNeedsNeither", .empresa = 1,
     .change = campos({{"NOTIFICAR_TITULO_VENCENDO", 0}, {"ID_AUTO_TEXTO", db::Variant{}},
                       {"DESC_HORA_NOTIF_LEMBRETE_TIT", "  :  "}})},

    // The jobs that refuse a missing hour. A blank hour text leaves an empty hour empty.
    {.name = "PunctualityWithoutHour", .empresa = 1,
     .change = campos({{"ATIVA_POLITICA_PONTUALIDADE", 1},
                       {"HR_EXECUCAO_JOB_PONTUALIDADE", db::Variant{}},
                       {"DESC_HR_EXECUCAO_PONTUALIDADE", "  :  "}}),
     .message = "É necessário informar o horário para o JOB de Pontualidade! Verifique a Bloqueio / Desbloqueio.",
     .icon = MessageIcon::Warning, .focused = kFocoParado, .activeTab = kAbaInicial},
    {.name = "PunctualityBlankHourOfAJobRunsAtMidnight", .empresa = 2,
     .change = campo("DESC_HR_EXECUCAO_PONTUALIDADE", "  :  "),
     .depois = {{"HR_EXECUCAO_JOB_PONTUALIDADE", 0}}},
    {.name = "DefaultBlockingWithoutHour", .empresa = 1,
     .change = campos({{"PROCESSA_BLOQUEIO_AUTOMATICO", 1},
                       {"HORA_BLOQUEIO_INADIMPLENCIA", db::Variant{}},
                       {"DESC_HR_EXECUCAO_INADIMPLE", db::Variant{}}}),
     .message = "É necessário informar o horário para o JOB de Inadimplência! Verifique a Bloqueio / Desbloqueio.",
     .icon = MessageIcon::Warning, .focused = kFocoParado, .activeTab = kAbaInicial},
    {.name = "ExposureWithoutHour", .empresa = 1,
     .change = campos({{"PROCESSA_MAIOR_EXPOSICAO", 1},
                       {"HR_EXECUCAO_MAIOR_EXPOSICAO", db::Variant{}},
                       {"DESC_HR_EXECUCAO_MEC", db::Variant{}}}),
     .message = "É necessário informar o horário para o JOB de Maior Exposição Cliente! Verifique na aba \"Maior "
                "Acúmulo (CISP) / Maior Exposição Cliente\".",
     .icon = MessageIcon::Warning, .focused = kFocoParado, .activeTab = kAbaInicial},

    // Hours are times of day: 23:59 is the last one.
    {.name = "JobHour2359IsTheLastOfTheDay", .empresa = 2, .change = campo("DESC_HR_EXECUCAO_PONTUALIDADE", "23:59"),
     .depois = {{"DESC_HR_EXECUCAO_PONTUALIDADE", "23:59"}}},
    {.name = "JobHour2400", .empresa = 2, .change = campo("DESC_HR_EXECUCAO_PONTUALIDADE", "24:00"),
     .message = kHorarioInvalido, .icon = MessageIcon::Warning},
    {.name = "JobHourMinute60", .empresa = 2, .change = campo("DESC_HR_EXECUCAO_PONTUALIDADE", "12:60"),
     .message = kHorarioInvalido, .icon = MessageIcon::Warning},
    {.name = "ExposureHour2400", .empresa = 4, .change = campo("DESC_HR_EXECUCAO_MEC", "24:00"),
     .message = kHorarioInvalido, .icon = MessageIcon::Warning},
    {.name = "ReminderHour2400", .empresa = 1, .change = campo("DESC_HORA_NOTIF_LEMBRETE_TIT", "24:00"),
     .message = kHorarioInvalido, .icon = MessageIcon::Warning},
    {.name = "ReminderHour2359", .empresa = 1, .change = campo("DESC_HORA_NOTIF_LEMBRETE_TIT", "23:59"),
     .depois = {{"DESC_HORA_NOTIF_LEMBRETE_TIT", "23:59"}}},
    {"PendingReceiptsZeroDays", 1,
     [](db::Query& q, EditorStandIn&) { set(q, "IMPRIME_CANHOTO_PENDENTE_FAT", 1); set(q, "CANHOTO_PENDENTE_DIAS", 0); },
     nullptr, nullptr},
    {"PendingReceiptsNegativeDays", 1,
     [](db::Query& q, EditorStandIn&) { set(q, "IMPRIME_CANHOTO_PENDENTE_FAT", 1); set(q, "CANHOTO_PENDENTE_DIAS", -1); },
     nullptr, "ATENÇÃO! A Quantidade de dias Pendentes deverá ser maior ou igual a zero. Por favor verifique."},
};

// Runs one kCases row: optional setup SQL, context adjustment, opening the company's row, the
// change, the save, then the checks on messages, focus, tabs and values.
TEST_P(RuleTest, MessageBoxFocusAndValues) {
  const RuleCase& c = GetParam();
  // The setup SQL runs through the admin session, not the library's connection, and before the
  // record is opened, so the opened row already reflects it.
  if (c.setupSql) exec(c.setupSql);
  // Copied into the fixture because contexto() applies ajusteContexto to each SaveContext that
  // grava builds. A row without one leaves it empty, and contexto skips it.
  ajusteContexto = c.contexto;
  auto q = abre(c.empresa);
  c.change(*q, *editor);
  // grava returns false only when it catches db::Abort. Any other exception propagates out of
  // grava and fails the test.
  const bool saved = grava(*q);
  // With no expected message, the save must succeed and show nothing. The last message text is
  // streamed so that a failure explains itself.
  if (!c.message) {
    EXPECT_TRUE(saved) << ultimaMensagem();
    EXPECT_TRUE(mensagens().empty()) << ultimaMensagem();
  } else {
    EXPECT_FALSE(saved);
    // After a refused save the query is still in edit. That is why the value checks below see what
    // the change left.
    EXPECT_TRUE(q->isEditing());  // the record stays in edit with its values
    // An empty expected text means the save must be refused without any message box.
    if (*c.message == '\0') {
      EXPECT_TRUE(mensagens().empty()) << ultimaMensagem();
    } else {
      // ASSERT stops the test before mensagens()[0] is read when the count is not exactly one.
      ASSERT_EQ(mensagens().size(), 1u) << ultimaMensagem();
      EXPECT_EQ(mensagens()[0].message.text, c.message);
      EXPECT_EQ(mensagens()[0].message.icon, c.icon);
      // Every rule message checked here must offer only the Ok button.
      EXPECT_EQ(mensagens()[0].message.buttons, ui::MessageButtons::Ok);
    }
  }
  // A null focused, activeTab, activePage or focusedRow skips that check. A null active control is
  // compared as an empty name.
  if (c.focused) {
    ui::Control* active = editor->activeControl();
    EXPECT_EQ(active ? active->name() : std::string(), c.focused);
  }
  if (c.activeTab) {
    // Compared with the caption of PageControl1's active sheet, for example "Faturamento" or
    // "Parâmetros Gerais".
    EXPECT_EQ(editor->pages().activePage()->text(), c.activeTab);
  }
  if (c.activePage) {
    // paginaInterna returns the caption of the inner page showing in the active sheet. It returns
    // "" when that sheet holds no inner PageControl.
    EXPECT_EQ(editor->paginaInterna(), c.activePage);
  }
  if (c.focusedRow) {
    // linhaFocada returns the name of the focused row in the grid that holds c.focusedRow.
    // Equality therefore means that exact row has the focus.
    EXPECT_EQ(editor->linhaFocada(c.focusedRow), c.focusedRow);
  }
  // The depois values are checked on the in-memory record whether or not the save succeeded. Nulls
  // are printed as <null> in the failure text.
  for (const Esperado& e : c.depois)
    EXPECT_TRUE(db::sameValue(q->fieldByName(e.col).value(), e.value))
        << e.col << " is " << (q->fieldByName(e.col).isNull() ? "<null>" : q->fieldByName(e.col).asString())
        << ", expected " << (e.value.isNull() ? "<null>" : e.value.asText());
  // Only after a successful save is the row opened again through a fresh query. The values then
  // come from the stored keys and the joined columns, not from the edited buffer. For example,
  // SituationCodeClearedEmptiesItsKey expects SITUACAO_CLIENTE_AUTO_BLOQUEIO to be null both ways.
  if (saved && !c.depois.empty()) {
    // What the save wrote: the row read again, its joined columns from the stored keys.
    auto lido = abre(c.empresa);
    for (const Esperado& e : c.depois)
      EXPECT_TRUE(db::sameValue(lido->fieldByName(e.col).value(), e.value)) << e.col << " as stored";
  }
}

// Each kCases entry becomes one instance of MessageBoxFocusAndValues under the Save prefix, named
// by nomeDoCaso.
INSTANTIATE_TEST_SUITE_P(Save, RuleTest, ::testing::ValuesIn(kCases), nomeDoCaso);

// The save still succeeds, with one warning. The stored ID_TIPO_CADASTRO must equal the value read
// before CODIGO_TIPO_CADASTRO was changed.
TEST_F(SaveTest, RegistrationTypeWithoutPermissionWarnsAndSavesThePreviousType) {
  auto q = abre(1);
  const std::string antes = q->fieldByName("ID_TIPO_CADASTRO").asString();
  set(*q, "CODIGO_TIPO_CADASTRO", "9");  // GERENTE may not use type 9
  // grava returns true despite the box. valor then reads the stored column from the database file
  // through the admin session.
  EXPECT_TRUE(grava(*q));
  ASSERT_EQ(mensagens().size(), 1u);
  EXPECT_EQ(mensagens()[0].message.text, "Você não possui Permissão para Alterar o Tipo Cadastro!");
  EXPECT_EQ(mensagens()[0].message.icon, MessageIcon::Warning);
  EXPECT_EQ(valor("SELECT ID_TIPO_CADASTRO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), antes);
}

// Company 2 still integrates. Switching company 1 off therefore clears its host, which reads back
// as "<null>", but leaves both customers flagged, so the count stays at 2.
TEST_F(SaveTest, SafeTraceSwitchOffLeavesCustomersWhileAnotherCompanyIntegrates) {
  // Flags customers 1 and 2 so that the count checked below starts at 2.
  exec("UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE IN (1, 2)");
  exec("UPDATE ZAVRO_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1 WHERE CODIGO_EMPRESA = 2");
  auto q = abre(1);
  set(*q, "INTEGRA_SAFE_TRACE", 0);
  set(*q, "HOST_SAFE_TRACE", "host");
  ASSERT_TRUE(grava(*q)) << ultimaMensagem();
  EXPECT_EQ(valor("SELECT HOST_SAFE_TRACE FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), "<null>");
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ZAVRO_FIN.CLIENTE WHERE ATIVO_SAFE_TRACE = 1"), "2");
}

// Every company's INTEGRA_SAFE_TRACE is 0 before company 1's row is opened. Saving the row
// unchanged then takes the flag off every customer, and the count goes from 2 to 0.
TEST_F(SaveTest, SafeTraceSwitchOffByTheLastCompanyTakesEveryCustomerOut) {
  exec("UPDATE ZAVRO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE IN (1, 2)");
  exec("UPDATE ZAVRO_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 0");
  auto q = abre(1);
  ASSERT_TRUE(grava(*q)) << ultimaMensagem();
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ZAVRO_FIN.CLIENTE WHERE ATIVO_SAFE_TRACE = 1"), "0");
}

TEST_F(SaveTest, SafeTraceOnWithoutCustomersIsRefused) {
  // contexto() copies this value into the SaveContext that grava builds. Here it is 0, even though
  // every integration field is filled and the switch is on.
  safeTraceCustomers = 0;
  auto q = abre(1);
  for (const char* col : {"HOST_SAFE_TRACE", "URL_SAFE_TRACE", "USUARIO_SAFE_TRACE", "SENHA_SAFE_TRACE",
                          "DESTINATARIO_SAFE_TRACE"})
    set(*q, col, "x");
  set(*q, "ID_AUTO_TEXTO_SAFE_TRACE", 1);
  set(*q, "INTEGRA_SAFE_TRACE", 1);
  // The save is refused. The text is read with ultimaMensagem, which is the last message shown.
  EXPECT_FALSE(grava(*q));
  EXPECT_EQ(ultimaMensagem(),
            "Atenção! O parâmetro Realiza Integração Safe Trace está marcado, portando é necessário "
            "preencher todos os "
            "campos referênte a Integração e adicionar os clientes que ativos na integração. ");
}

// For "06:30" the expected value is 6/24 + 30/1440 = 0.25 + 0.0208333 = 0.2708333. The blank mask
// "  :  " and the empty string both give 0.
TEST(HoraTextoParaFracao, ConvertsAndRefuses) {
  EXPECT_DOUBLE_EQ(HoraTextoParaFracao("06:30"), 6.0 / 24 + 30.0 / 1440);
  EXPECT_EQ(HoraTextoParaFracao("  :  "), 0);
  EXPECT_EQ(HoraTextoParaFracao(""), 0);
  // A comma separator is set so that the expected "0.25" shows intervaloDiario writes a dot
  // regardless of this setting.
  db::formatSettings().decimalSeparator = ',';
  EXPECT_EQ(intervaloDiario(0.25), "trunc(SYSDATE) + 1 +  0.25");
}

// The hours a job accepts: every minute from 00:00 to 23:59, nothing past them.
TEST(HoraDoDia, AcceptsTheMinutesOfOneDayOnly) {
  // Each case pairs a text with its expected day fraction. nullopt means horaDoDia must refuse the
  // text.
  const struct {
    const char* texto;
    std::optional<double> fracao;
  } casos[] = {
      {"00:00", 0.0},
      {"23:59", 23.0 / 24 + 59.0 / 1440},
      {"12:59", 0.5 + 59.0 / 1440},
      {"  :  ", 0.0},
      {"24:00", std::nullopt},
      {"25:00", std::nullopt},
      {"12:60", std::nullopt},
      {"10:75", std::nullopt},
  };
  // SCOPED_TRACE labels each failure with its text. The ASSERT on presence stops before an empty
  // optional is dereferenced.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const std::optional<double> hora = horaDoDia(c.texto);
    ASSERT_EQ(hora.has_value(), c.fracao.has_value());
    if (hora) {
      // A tolerance is used because values such as 23/24 + 59/1440 = 1439/1440 ≈ 0.999306 are not
      // exact in binary.
      EXPECT_NEAR(*hora, *c.fracao, 1e-12);
    }
  }
  // 1.0 is a whole day, which is 24:00, and is refused. 1439/1440, the fraction for 23:59, is the
  // largest value accepted here.
  EXPECT_FALSE(fracaoValida(1.0));  // 24:00 stored as a whole day
  EXPECT_TRUE(fracaoValida(23.0 / 24 + 59.0 / 1440));
}

}  // namespace
}  // namespace zavro::parametros::save::test
