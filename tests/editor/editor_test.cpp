// The parameters editor frame driven through the list form, on the demo group.

#include <gtest/gtest.h>

#include <algorithm>

#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "parametros/parametros_fixture.h"
#include "platform/ui/form.h"
#include "platform/ui/interaction.h"

namespace zavro::parametros {
namespace {

using ui::MessageAnswer;

constexpr const char* kEditor = "TF_ParametrosVendaDetalhe";
constexpr const char* kDadosAlterados = "Dados alterados. Deseja gravar o registro?";

// Every tab sheet of the editor by name, with the caption the user sees, outside in.
const std::pair<const char*, const char*> kAbas[] = {
    {"TabSheet2", "Parâmetros Gerais"},
    {"TBS_Transferencia", "Transferência"},
    {"TBS_PreCad", "Pré-Cadastro de Cliente"},
    {"TBS_Permissoes", "Permissões"},
    {"tabEstoqueCentralizado", "Estoque"},
    {"TabSheet7", "Pedido"},
    {"tabPedWeb", "Pedido WEB"},
    {"TabSheet33", "Tabela de Preço"},
    {"tsGeral", "Geral"},
    {"tsAtualizacaoTabelaFilha", "Atualização Tabela Filha"},
    {"TabSheet34", "Custo Produto"},
    {"TabSheet35", "Sintegra"},
    {"TabSheet36", "Cancelamento Pedido"},
    {"tabDataEntrega", "Data Entrega"},
    {"tabValidarDataEntrega", "Validar Data Entrega no Pedido"},
    {"tabExcecoes", "Exceções"},
    {"tabCampanhaVenda", "Campanha Venda"},
    {"tabHorarioDigitacao", "Horário Digitação"},
    {"tabFechamentoPedido", "Fechamento Pedido"},
    {"tabFormaExpedicao", "Forma Expedição"},
    {"TabSheet5", "Faturamento"},
    {"TabSheet18", "Espécie / Série Notas Fiscais"},
    {"TabSheet19", "Cancelamento Nota"},
    {"TabArquivoExpedicao", "Arquivo Expedição"},
    {"TabSheet20", "Nota Fiscal Eletrônica"},
    {"TabSheet21", "Geral"},
    {"TabSheet22", "Autorização Pedido Contingência"},
    {"TabSheet3", "Autorização Download XML"},
    {"tbsFundeinfra", " Fundeinfra "},
    {"TabSheet23", "Importação Nota Saída (Genérica)"},
    {"tsDadosAdicionaisDanfe", "Dados Adicionais Danfe"},
    {"tsVolumeProduto", "Volume por Produto"},
    {"tabObservacaoNota", "Observações Nota"},
    {"tbFrete", "Frete"},
    {"tbFreteGeral", "Geral"},
    {"tabFreteModalidade", "Modalidade"},
    {"TabSheet6", "Frete"},
    {"TabSheet11", "Entradas - CTRC"},
    {"TabSheet25", "Títulos a Pagar"},
    {"TabSheet26", "Notas de Entrada"},
    {"TabSheet12", "Saídas - CTRC"},
    {"TabSheet16", "Título a Receber"},
    {"TabSheet17", "Notas de Saída"},
    {"TabSheet13", "Observação"},
    {"TabSheet14", "CT-e"},
    {"tabNaturezaOperacaoCTRC", "Natureza Operação - CTRC"},
    {"tabNaturezaOperacaoNotaEntrada", "Natureza Operação - Nota de Entrada"},
    {"tabFechamentoFreteVenda", "Fechamento Frete de Venda"},
    {"TabSheetExp", "Expedição"},
    {"TabSheet15", "Recepção de Produtos"},
    {"tabRecProdutoGeral", "Geral"},
    {"tabRecProdutoDevEntradaFisica", "Devolução Entrada Física"},
    {"tabPermissoesRecepcao", "Permissões"},
    {"TabSheet8", "ICMS"},
    {"TabSheet9", "Crédito e Cobrança"},
    {"TabSheet29", "Bloqueio / Desbloqueio Cliente"},
    {"tbsMaiorAcumulo", "Maior Acúmulo (CISP) / Maior Exposição Cliente"},
    {"tbsAnaliseCredito", "Análise Crédito"},
    {"TabSheet30", "Acompanhamento de Cobrança"},
    {"TabSheet31", "Lembrete Vencimento"},
    {"TabSheet10", "Certificado Inspeção Sanitária"},
    {"TabSheet24", "Devolução Nota de Saída"},
    {"tabRoteirizacao", "Integração"},
    {"TabSheet1", "Sistema de Roteirização"},
    {"TabSheet4", "Sistema Monitoramento"},
    {"tbsRavex", "Ravex 1.0"},
    {"tbsPathFind", "PathFind"},
    {"tbsTrafegus", "Trafegus"},
    {"tbsRavex2", "Ravex 2.0"},
    {"tbsApisul", "Apisul"},
    {"TabSheet32", "Safe Trace - Garantia Procedência"},
    {"tbsJCOM", "JCOM"},
    {"TabSheetIntegracaoPreCadastro", "Integração Pré Cadastro Cliente"},
    {"tabMultiCTe", "Multi CTe"},
};

class EditorTest : public testing::ParametrosTest {
 protected:
  // The values of company 4's demo record (which passes the save's checks); the
  // record is then deleted so that a new record of company 4 can be made with them.
  std::vector<std::pair<std::string, db::Variant>> takeOverCompany4() {
    EXPECT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(4)));
    auto values = valuesOfCurrent();
    // The new record leaves the Multi CT-e integration off: switched on, "&Grava"
    // would ask for its categories first.
    for (auto& [name, value] : values)
      if (name == "ATIVAR_INTEGRACAO_MULTI_CTE") value = db::Variant(0);
    admin("DELETE FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 4");
    lista->btnLocalizaClick();
    return values;
  }
  // The values of the list's current record but its key and job numbers.
  std::vector<std::pair<std::string, db::Variant>> valuesOfCurrent() {
    std::vector<std::pair<std::string, db::Variant>> values;
    for (const std::string& name : lista->MainTable.fieldNames()) {
      if (name == "CODIGO_EMPRESA" || name == "RAZAO_SOCIAL" || name.starts_with("NUMERO_JOB")) continue;
      values.emplace_back(name, lista->MainTable.fieldByName(name).value());
    }
    return values;
  }
  static void assign(db::Query& record, const std::vector<std::pair<std::string, db::Variant>>& values) {
    for (const auto& [name, value] : values) record.fieldByName(name).setValue(value);
  }
  void open(const std::string& user = "GERENTE", const std::string& company = "1") {
    connect(user, company);
    lista = ui::makeForm<TF_ParametrosVenda>();
    lista->show();
  }
  // Runs the editor of the action through `drive` (the modal run).
  void onEditor(std::function<void(TF_ParametrosVendaDetalhe&)> drive) {
    screen.setModalHandler(
        kEditor, [drive](ui::Form& form) { drive(dynamic_cast<TF_ParametrosVendaDetalhe&>(form)); });
  }
  std::string stored(const std::string& sql) {
    auto s = database->adminSession();
    auto st = s->prepare(sql);
    return st->step() ? (st->value(0).isNull() ? "<null>" : st->value(0).asText()) : "<no row>";
  }
  std::vector<int64_t> listed() {
    std::vector<int64_t> codes;
    lista->cxGridParametros.forEachShownRow(
        [&](db::Dataset& d) { codes.push_back(d.fieldByName("CODIGO_EMPRESA").asInteger()); });
    return codes;
  }
  ui::FormPtr<TF_ParametrosVenda> lista;
};

TEST_F(EditorTest, NewRecordStartsOnGeneralTabWithTheSelectorFocusedAndDefaults) {
  open("GERENTE", "4");
  const auto valid = takeOverCompany4();
  bool ran = false;
  onEditor([&](TF_ParametrosVendaDetalhe& e) {
    ran = true;
    EXPECT_EQ(e.caption(), "Detalhes Parâmetros Módulo de Vendas");
    EXPECT_EQ(e.PageControl1.activePage()->caption(), "Parâmetros Gerais");
    EXPECT_TRUE(e.DBLookupComboBox1.focused());
    EXPECT_TRUE(e.DBLookupComboBox1.enabled());
    EXPECT_EQ(e.DBLookupComboBox1.keyValue().asInteger(), 4);  // the session's company
    db::Query& t = e.lista().MainTable;
    EXPECT_EQ(t.state(), db::DatasetState::Insert);
    EXPECT_DOUBLE_EQ(t.fieldByName("IDENTIFICACAO_AMBIENTE_CTE").asFloat(), 2);
    EXPECT_EQ(t.fieldByName("PREFIXO_DOCUMENTO_FUNDEINFRA").asString(), "FUNDEINFRA / ");
    EXPECT_DOUBLE_EQ(t.fieldByName("DIAS_VENCIMENTO_FUNDEINFRA").asFloat(), 20);
    EXPECT_TRUE(e.Pronto);
    EXPECT_EQ(e.ValidacaoGridFaturamento, "N");
    assign(t, valid);
    ui::dispatchEvent([&] { e.B_Grava.userClick(); });
  });
  lista->btnNovo.click();
  ASSERT_TRUE(ran);
  EXPECT_EQ(shownTexts(), std::vector<std::string>{});
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 4"), "1");
  EXPECT_EQ(lista->MainTable.fieldByName("CODIGO_EMPRESA").asInteger(), 4);  // found again
  EXPECT_EQ(listed(), (std::vector<int64_t>{1, 2, 4}));
}

TEST_F(EditorTest, NewRecordLeavesTheSelectorEmptyForACompanyTheUserMayNotSee) {
  open("VENDEDOR", "4");
  bool ran = false;
  onEditor([&](TF_ParametrosVendaDetalhe& e) {
    ran = true;
    EXPECT_TRUE(e.DBLookupComboBox1.keyValue().isNull());
    EXPECT_EQ(e.DBLookupComboBox1.listItems().size(), 2u);  // the two companies of VENDEDOR
    e.DBLookupComboBox1.userChoose(e.DBLookupComboBox1.listItems().front());
    EXPECT_FALSE(e.lista().MainTable.fieldByName("CODIGO_EMPRESA").isNull());
    screen.queueAnswer(MessageAnswer::No);
    ui::dispatchEvent([&] { e.B_Sair.userClick(); });
  });
  lista->btnNovo.click();
  ASSERT_TRUE(ran);
  EXPECT_EQ(shownTexts(), std::vector<std::string>{kDadosAlterados});
  EXPECT_EQ(listed(), (std::vector<int64_t>{1, 2}));
}

TEST_F(EditorTest, ChangeStartsWithTheSelectorDisabledAndSavesThroughGrava) {
  open();
  ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(2)));
  onEditor([&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_FALSE(e.DBLookupComboBox1.enabled());
    EXPECT_EQ(e.PageControl1.activePage()->caption(), "Parâmetros Gerais");
    e.lista().MainTable.fieldByName("PERCENTUAL_LIMITE_TROCA").setValue(db::Variant(12.5));
    ui::dispatchEvent([&] { e.B_Grava.userClick(); });
    EXPECT_FALSE(e.isShowing());
  });
  lista->btnAltera.click();
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_EQ(stored("SELECT PERCENTUAL_LIMITE_TROCA FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2"),
            "12.5");
  EXPECT_EQ(lista->MainTable.fieldByName("CODIGO_EMPRESA").asInteger(), 2);
}

TEST_F(EditorTest, EveryTabSheetExistsWithItsCaptionAndCanBeChosen) {
  // Without a monitoring layout every monitoring page keeps its tab.
  admin("UPDATE ZAVRO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = NULL WHERE CODIGO_EMPRESA = 1");
  open();
  onEditor([&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_EQ(e.PageControl1.pageCount(), 12);
    for (const auto& [name, caption] : kAbas) {
      SCOPED_TRACE(name);
      ui::TabSheet& sheet = e.sheet(name);
      EXPECT_EQ(sheet.caption(), caption);
      // Choose the path down to the sheet, outside in.
      std::vector<ui::TabSheet*> path{&sheet};
      for (ui::Control* c = sheet.parent(); c && c != &e; c = c->parent())
        if (auto* s = dynamic_cast<ui::TabSheet*>(c)) path.insert(path.begin(), s);
      for (ui::TabSheet* s : path) ui::dispatchEvent([&] { s->pageControl().userChoose(s->caption()); });
      EXPECT_TRUE(sheet.showing());
    }
    ui::dispatchEvent([&] { e.B_Sair.userClick(); });
  });
  lista->btnAltera.click();
  EXPECT_TRUE(shownTexts().empty());
}

TEST_F(EditorTest, ClosingWithChangesAsksAndCancelKeepsTheWindowOpen) {
  open();
  onEditor([&](TF_ParametrosVendaDetalhe& e) {
    e.lista().MainTable.fieldByName("PERCENTUAL_LIMITE_TROCA").setValue(db::Variant(3.0));
    screen.queueAnswer(MessageAnswer::Cancel);
    ui::dispatchEvent([&] { e.B_Sair.userClick(); });
    EXPECT_TRUE(e.isShowing());
    screen.queueAnswer(MessageAnswer::No);
    ui::dispatchEvent([&] { e.B_Sair.userClick(); });
    EXPECT_FALSE(e.isShowing());
  });
  const std::string before =
      stored("SELECT PERCENTUAL_LIMITE_TROCA FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  lista->btnAltera.click();
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{kDadosAlterados, kDadosAlterados}));
  EXPECT_EQ(stored("SELECT PERCENTUAL_LIMITE_TROCA FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
            before);
}

TEST_F(EditorTest, DeleteAsksAndNoTouchesNothing) {
  open();
  screen.queueAnswer(MessageAnswer::No);
  lista->btnExclui.click();
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"Deseja excluir registro?"});
  EXPECT_FALSE(lista->MainTable.updatesPending());
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS"), "3");
  screen.queueAnswer(MessageAnswer::Yes);
  lista->btnExclui.click();
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), "0");
}

TEST_F(EditorTest, AuditorGetsTheReadOnlyEditor) {
  open("AUDITOR");
  onEditor([&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_FALSE(e.B_Grava.enabled());
    EXPECT_FALSE(e.B_Novo.enabled());
    EXPECT_TRUE(e.B_Sair.enabled());
    e.lista().MainTable.fieldByName("PERCENTUAL_LIMITE_TROCA").setValue(db::Variant(99.0));
    ui::dispatchEvent([&] { e.B_Sair.userClick(); });
    EXPECT_FALSE(e.isShowing());
  });
  lista->btnAltera.click();
  EXPECT_TRUE(shownTexts().empty());  // closing asks nothing
  EXPECT_NE(stored("SELECT PERCENTUAL_LIMITE_TROCA FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
            "99");
}

TEST_F(EditorTest, BlockingObservationIsWrittenWithTheRecord) {
  open();
  ASSERT_TRUE(lista->MainTable.locate("CODIGO_EMPRESA", db::Variant(4)));
  onEditor([&](TF_ParametrosVendaDetalhe& e) {
    db::Query& obs = e.lista().Q_ObservacaoBloqueioDevolucao;
    ASSERT_TRUE(obs.active());
    obs.edit();
    obs.fieldByName("OBSERVACAO").setValue(db::Variant("Bloqueio por devolução recorrente"));
    // Only the observation changed: closing still asks, and Yes writes it.
    screen.queueAnswer(MessageAnswer::Yes);
    ui::dispatchEvent([&] { e.B_Sair.userClick(); });
  });
  lista->btnAltera.click();
  EXPECT_EQ(shownTexts(), std::vector<std::string>{kDadosAlterados});
  EXPECT_EQ(stored("SELECT OBSERVACAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 4"),
            "Bloqueio por devolução recorrente");
}

TEST_F(EditorTest, BlockingObservationOfANewRecordGoesIntoTheNewRow) {
  open("GERENTE", "4");
  const auto valid = takeOverCompany4();
  onEditor([&](TF_ParametrosVendaDetalhe& e) {
    db::Query& obs = e.lista().Q_ObservacaoBloqueioDevolucao;
    obs.edit();
    obs.fieldByName("OBSERVACAO").setValue(db::Variant("Nova empresa"));
    assign(e.lista().MainTable, valid);
    ui::dispatchEvent([&] { e.B_Grava.userClick(); });
  });
  lista->btnNovo.click();
  EXPECT_EQ(stored("SELECT OBSERVACAO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 4"), "Nova empresa");
}

TEST_F(EditorTest, ExpeditionLabelWithoutLayoutRefusesClosingAndLandsOnExpedition) {
  admin(
      "UPDATE ZAVRO_VEN.PARAMETROS SET IMPRIME_ETQ_CLIENTE_EXPEDICAO = 'P', LAYOUT_ETQ_CLIENTE_EXPEDICAO = "
      "NULL "
      "WHERE CODIGO_EMPRESA = 1");
  open();
  onEditor([&](TF_ParametrosVendaDetalhe& e) {
    ui::dispatchEvent([&] { e.B_Sair.userClick(); });
    EXPECT_TRUE(e.isShowing());
    EXPECT_EQ(e.PageControl1.activePage()->caption(), "Expedição");
    e.PageControl1.setActivePage(&e.sheet("TabSheet2"));
    ui::dispatchEvent([&] { e.B_Grava.userClick(); });
    EXPECT_TRUE(e.isShowing());
    EXPECT_EQ(e.PageControl1.activePage()->caption(), "Expedição");
    e.lista().MainTable.fieldByName("IMPRIME_ETQ_CLIENTE_EXPEDICAO").setValue(db::Variant("N"));
    screen.queueAnswer(MessageAnswer::No);
    ui::dispatchEvent([&] { e.B_Sair.userClick(); });
  });
  lista->btnAltera.click();
  const std::string semLayout =
      "O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada caixa "
      "Expedida\" \rfoi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o layout da "
      "etiqueta. Por favor verifique!";
  ASSERT_GE(shownTexts().size(), 2u);
  EXPECT_EQ(shownTexts()[0], semLayout);
  EXPECT_EQ(shownTexts()[1], semLayout);
}

TEST_F(EditorTest, FormShowRunsTheTabRoutinesInTheFrameOrder) {
  open();
  auto editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
  std::vector<std::string> calls;
  for (Passo passo :
       {Passo::HabilitaEstoqueNegativo, Passo::MarcaBloqueiosCredito, Passo::HabilitaFaturamentoCota,
        Passo::HabilitaIntegracaoMultiCTe, Passo::HabilitaBotoesExpedicao, Passo::HabilitaDiasCanhotoPendente,
        Passo::MarcaFiltroTabelaPreco}) {
    editor->passos.limpa(passo);
    editor->passos.registra(passo, [&calls, passo, e = editor.get()] {
      calls.push_back(std::string(nomeDoPasso(passo)));
      EXPECT_FALSE(e->Pronto);
    });
  }
  onEditor([](TF_ParametrosVendaDetalhe& e) { ui::dispatchEvent([&] { e.B_Sair.userClick(); }); });
  editor->AlteraRegistro(lista->MainTable);
  EXPECT_EQ(calls, (std::vector<std::string>{"HabilitaEstoqueNegativo", "MarcaBloqueiosCredito",
                                             "HabilitaFaturamentoCota", "HabilitaDiasCanhotoPendente",
                                             "HabilitaIntegracaoMultiCTe", "HabilitaBotoesExpedicao",
                                             "MarcaBloqueiosCredito"}));
  EXPECT_TRUE(editor->Pronto);
  EXPECT_EQ(editor->PlanoContasUnificado,
            std::stoi(stored("SELECT NVL(PLANO_CONTAS_UNIFICADO, 0) FROM ZAVRO.CONFIG_ZAVRO")));
}

class NumeroTabelaTest : public EditorTest {};

TEST_F(NumeroTabelaTest, RepeatedNumbersAreReportedOnlyAcrossCompaniesWithoutTheFilter) {
  open();
  auto editor = ui::makeForm<TF_ParametrosVendaDetalhe>(*lista);
  lista->MainTable.edit();
  // Company 1's own tables have numbers 1 and 2: nothing to report with the filter.
  EXPECT_TRUE(ui::dispatchEvent([&] { editor->ExisteInconsistenciaNumeroTabela(true, 1); }));
  EXPECT_TRUE(screen.messages().empty());
  // Number 1 is used by companies 1, 2 and 4.
  EXPECT_FALSE(ui::dispatchEvent([&] { editor->ExisteInconsistenciaNumeroTabela(false, 1); }));
  ASSERT_EQ(screen.messages().size(), 1u);
  const ui::Message& m = screen.messages()[0].message;
  EXPECT_EQ(m.caption, ".:: Advertência ::.");
  EXPECT_EQ(m.icon, ui::MessageIcon::Warning);
  const std::string head = "As Tabelas à seguir estão com número idênticos:\r-> ";
  const std::string tail =
      "\r\rVocê não pode ter \"Tabelas de Preço\" com mesmo número desmarcando a opção \"Filtrar Tabela de "
      "Preço por "
      "Empresa\".";
  ASSERT_GT(m.text.size(), head.size() + tail.size());
  EXPECT_EQ(m.text.substr(0, head.size()), head);
  EXPECT_EQ(m.text.substr(m.text.size() - tail.size()), tail);
  std::string lines = m.text.substr(head.size() - 3, m.text.size() - tail.size() - head.size() + 3);
  for (const char* t : {"-> 1 - VAREJO GOIÁS", "-> 1 - VAREJO MATO GROSSO", "-> 1 - VAREJO PAMPA"})
    EXPECT_NE(lines.find(t), std::string::npos) << t;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\r'), 2);

  // Two tables with one number in company 1 are reported with the filter, with its own text.
  screen.clearMessages();
  admin(
      "INSERT INTO ZAVRO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, "
      "CODIGO_EMPRESA, "
      "CODIGO_TABELA_PRECO) VALUES (90, 2, 'ATACADO NOVO', 1, 'ANV')");
  EXPECT_FALSE(ui::dispatchEvent([&] { editor->ExisteInconsistenciaNumeroTabela(true, 1); }));
  ASSERT_EQ(screen.messages().size(), 1u);
  EXPECT_NE(screen.messages()[0].message.text.find("com mesmo número na mesma Empresa marcando a opção"),
            std::string::npos);
  lista->MainTable.cancel();
}

}  // namespace
}  // namespace zavro::parametros
