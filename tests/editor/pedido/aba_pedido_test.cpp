// The order tab ("Pedido") on the headless editor.

#include <cmath>

#include "editor_fixture.h"
#include "parametros/editor/abas/pedido.h"
#include "platform/ui/grids.h"

namespace zavro::parametros::testing {
namespace {

class AbaPedidoTest : public EditorTest {
 protected:
  AbaPedido& aba() { return *editor->aba<AbaPedido>(); }
  void comColunas(const std::string& atribuicoes) {
    admin("UPDATE ZAVRO_VEN.PARAMETROS SET " + atribuicoes + " WHERE CODIGO_EMPRESA = 1");
    releRegistro();
  }
  std::vector<std::string> agentes() {
    std::vector<std::string> linhas;
    db::Query& q = *aba().ExcecaoPorAgenteVendas.consulta;
    for (q.first(); !q.eof(); q.next())
      linhas.push_back(q.fieldByName("CODIGO_REPRESENTANTE").asString() + " " +
                       q.fieldByName("NOME_FANTASIA").asString() + " " +
                       q.fieldByName("DIAS_CANCELAMENTO").asString());
    return linhas;
  }
};

const Vinculo kChecks[] = {
    {"DBCheckBox14", "Informar Percentual Frete no Pedido", "PERCENTUAL_FRETE_PEDIDO", "TabSheet7"},
    {"DBCheckBox27", "Habilitar Critérios de Faturamento na Digitação do Pedido",
     "HABILITA_CRITERIO_FATURAMENTO", "TabSheet7"},
    {"DBCheckBox36", "Validar Grupo de ICMS no pedido", "VALIDAR_GRUPO_ICMS_PEDIDO", "TabSheet7"},
    {"DBCheckBox50",
     "Utilizar Limite de Crédito do Cliente Centralizado na Matriz (Utiliza Replicação de Dados)",
     "UTILIZA_LIMITE_CREDITO_RPL", "TabSheet7"},
    {"DBTipoFrete", "Validar Tipo Frete ao Gerar Romaneio", "VALIDAR_TIPO_FRETE_ROMANEIO", "TabSheet7"},
    {"DBCheckBox66", "Validar Cliente Inadimplente na Montagem de Romaneio", "VALIDA_CLIENTE_DEV_ROMANEIO",
     "TabSheet7"},
    {"ckUtilizaCorteAutomaticoPedido", "Utiliza Corte Automático de Pedidos", "CORTE_AUTOMATICO_PEDIDO",
     "TabSheet7"},
    {"chkAlertaPedidosPendentes", "Emitir Alerta de Pedidos \"Pendentes\" digitados nos dias Anteriores",
     "EMITIR_ALERTA_PEDIDO_PENDENTE", "TabSheet7"},
    {"chkAlertaPedidosDataFutura", "Emitir Alerta de Pedidos Digitados com Data de Entrega Futura",
     "EMITIR_ALERT_PEDIDO_DT_FUTURA", "TabSheet7"},
    {"ckbExibirObsCorpo", "Exibir o Campo \"Observação do Corpo da Nota\"", "PED_EXIBIR_OBS_CORPO",
     "TabSheet7"},
    {"DBCheckBox8", "Exibir o Campo \"Observação Faturamento\"", "PED_EXIBIR_OBS_FATURAMENTO", "TabSheet7"},
    {"chkValidadeDuplicidadePedido",
     "Pedido Desktop - Alertar duplicidade de pedido por Cliente e Data de Entrega",
     "VALIDAR_DUPLICIDADE_PEDIDO", "TabSheet7"},
    {"chkEspecieCobranca", "Buscar Espécie de Cobrança da Última Venda Faturada",
     "BUSCA_ESPECIE_COBRANCA_VENDA", "TabSheet7"},
    {"dbcExibirClientesBloqPedWeb", "Exibir Clientes Bloqueados no Pedido Web",
     "CLIENTES_BLOQUEADOS_PEDIDOWEB", "tabPedWeb"},
    {"DBCheckBox59", "Ocultar Valor de Faturamento nos Relatórios", "OCULTA_VALOR_FATURAMENTO_WEB",
     "tabPedWeb"},
    {"DBCheckBox70", "Visualizar tela popup na inclusão dos itens", "VISUALIZA_POPUP_ITENS", "tabPedWeb"},
    {"DBCheckBoxBloqueAltTpUnd", "Bloquear Alteração do Tipo de Unidade", "BLOQ_ALTERACAO_UND_PEDIDOWEB",
     "tabPedWeb"},
    {"DBCheckBoxValidaLinha", "Validar Linha de Produto das preferências do Agente",
     "VALIDA_LINHA_PROD_PEDIDO_WEB", "tabPedWeb"},
    {"chkTabelaPrecoDescentralizada", "Filtrar Tabelas de Preço por Empresa", "TABELA_PRECO_DESCENTRALIZADA",
     "tsGeral"},
    {"chkConsideraPrecoLiberado", "Considerar Preço Liberado como Valor de Tabela",
     "GRAVA_PRECO_LIBERADO_TABELA", "tsGeral"},
    {"chkRelacionarColunaEstoqueComercial", "Relacionar Coluna Estoque Comercial",
     "RELACIONAR_ESTOQUE_TABELA", "tsGeral"},
    {"ckbLiberarPrecoAcordo", "Liberar Preço de Acordo com a Quantidade Negociada (Não se Aplica a Redes)",
     "LIBERAR_PRECO_ACORDO_QTDE_NEG", "tsGeral"},
    {"chkLiberarPreco", "Utiliza Workflow para Aprovação de Tabela de Preços",
     "UTILIZA_WORKFLOW_TABELA_PRECO", "tsGeral"},
    {"DBCheckBoxItemPedidoAbaixoTabela",
     "Permite incluir Item de Pedido com Preço menor que o Valor Mínimo (Para posterior Aprovação)",
     "ITEM_PEDIDO_ABAIXO_TABELA", "tsGeral"},
    {"chkPermiteDesconto", "Permite Desconto", "PERMITE_DESCONTO", "grbPropagarTabelaFilha"},
    {"chkVendasLiberada", "Venda Liberada", "VENDA_LIBERADA", "grbPropagarTabelaFilha"},
    {"chkPermiteAlterarPrecoVenda", "Permite Alterar Preço na Venda", "PERMITE_ALTERAR_PRECO_VENDA",
     "grbPropagarTabelaFilha"},
    {"chkSobConsulta", "Sob Consulta", "SOBCONSULTA", "grbPropagarTabelaFilha"},
    {"chkFormaApuracaoVolumeVendido", "Forma Apuração Volume Vendido", "FORMA_APURACAO_VOLUME_VENDIDO",
     "grbPropagarTabelaFilha"},
    {"chkInserirProdutoExistenteTabelaBase",
     "Inserir produtos que existem na tabela Base e que não existem nas tabelas atualizadas",
     "INSERE_PRODUTO_BASE", "tsAtualizacaoTabelaFilha"},
    {"chkExcluirProdutoTabelaAtualizada",
     "Excluir produtos nas tabelas atualizadas que não existem na tabela Base", "EXCLUI_PRODUTO_BASE",
     "tsAtualizacaoTabelaFilha"},
    {"DBCheckBox13", "Realiza Consulta de Clientes Normais", "CONSULTA_SINTEGRA", "TabSheet35"},
    {"DBCheckBox21", "Realiza Consulta de Clientes Marchant", "CONSULTA_SINTEGRA_MARCHANT", "TabSheet35"},
    {"chkCancelarAutPedidos", "Cancelar Automaticamente Pedidos não Adicionados em Romaneio",
     "CANCELAR_AUT_PEDIDOS", "GroupBox6"},
    {"ckbUtilizaNotificacaoLiberacaoPreco",
     "Utiliza notificação de Agente de Vendas na Liberação de Preço Pedido", "UTILIZA_NOTIFICACAO_LIB_PRECO",
     "GroupBox5"},
    {"ckbContaCorrenteFlexUtiliza", "Utiliza Conta Corrente Flex", "CONTA_CORRENTE_FLEX_UTILIZA",
     "GroupBox3"},
};

// Edits (plain, code and hour): name, caption label, column, parent.
const Vinculo kEdits[] = {
    {"edt_EspecieCobranca", "Espécie Cobrança Padrão", "ID_ESPECIE_COBRANCA_PADRAO", "TabSheet7"},
    {"DBEdit20", "Índice Taxa Financeira", "CODIGO_INDICE_TAXA_CUSTO", "TabSheet34"},
    {"edtDiasCancelamento", "Após", "DIAS_CANCELAMENTO_PEDIDO", "GroupBox6"},
    {"edtHorarioCancelamentoPedido", "Horário da Execução", "DESC_HR_EXECUCAO_CANCEL_PED", "GroupBox6"},
    {"edtAPIIntegracaoSMS", "API SMS", "ID_API_INTEGRACAO_SMS", "tabCampanhaVenda"},
    {"edtAPIIntegracaoLinkCurto", "API Encurtador de Link", "ID_API_INTEGRACAO_LINK_CURTO",
     "tabCampanhaVenda"},
    {"edtLinkBaseCampanhaVenda", "Link Base Campanha Venda", "LINK_BASE_CAMPANHA_VENDA", "tabCampanhaVenda"},
    {"edtAutoTextoSMS", "Auto Texto SMS", "ID_AUTO_TEXTO_SMS", "tabCampanhaVenda"},
    {"edtAutoTextoEmailCampanhaVenda", "Auto Texto E-mail", "ID_AUTO_TEXTO_EMAIL_CAMPANHA",
     "tabCampanhaVenda"},
    {"edtAutoTextoLiberacaoPreco", "Auto Texto E-mail", "ID_AUTO_TEXTO_LIBERACAO_PRECO", "GroupBox5"},
    {"edtContaCorrenteFlexInicio", "Data Início", "CONTA_CORRENTE_FLEX_INICIO", "GroupBox3"},
};

struct Radio {
  const char* nome;
  const char* rotulo;
  const char* coluna;
  std::vector<std::string> itens;
  std::vector<std::string> valores;
  int colunas;
};

const Radio kRadios[] = {
    {"rgOrigem",
     "Validação Estoque Comercial",
     "MODO_ESTOQUE_COMERCIAL",
     {"Desativado", "Travar no Pedido", "Submeter Aprovação", "Utilizar Liberação"},
     {"0", "1", "2", "3"},
     5},
    {"cxRgFiltroPedido",
     "Filtrar Digitação de Pedidos por",
     "FILTRO_DIGITACAO_PEDIDO",
     {"Região de Venda", "Equipe de Venda"},
     {"R", "E"},
     2},
    {"cxRgFiltroCategoriaPed",
     "Filtrar Categoria de Venda por",
     "FILTRO_CATEGORIA_PEDIDO",
     {"Agente", "Cliente", "Ambas", "Prevalece a do Cliente"},
     {"0", "1", "2", "3"},
     4},
    {"cxDBRadioGroup3",
     "Nome do cliente por",
     "TIPO_NOME_CLIENTE",
     {"Razão Social", "Nome Fantasia"},
     {"R", "F"},
     2},
    {"rdModeloImpressao",
     "Modelo Impressão (Desktop)",
     "MODELO_IMPRESSAO_PEDIDO",
     {"Modelo \"A\"", "Modelo \" B \""},
     {"A", "B"},
     2},
};

TEST_F(AbaPedidoTest, ControlsCarryTheirCaptionsAndColumns) {
  for (const Vinculo& v : kChecks) {
    SCOPED_TRACE(v.nome);
    auto& box = control<ui::CheckBox>(v.nome);
    EXPECT_EQ(box.caption(), v.legenda);
    EXPECT_EQ(box.dataField(), v.coluna);
    EXPECT_EQ(box.parent(), &editor->get<ui::Control>(v.pai));
  }
  for (const Vinculo& v : kEdits) {
    SCOPED_TRACE(v.nome);
    auto& edit = control<ui::Edit>(v.nome);
    EXPECT_EQ(edit.dataField(), v.coluna);
    EXPECT_EQ(control<ui::Label>(std::string("LBL_") + v.nome).caption(), v.legenda);
    EXPECT_EQ(edit.parent(), &editor->get<ui::Control>(v.pai));
  }
  for (const Radio& r : kRadios) {
    SCOPED_TRACE(r.nome);
    auto& group = control<ui::RadioGroup>(r.nome);
    EXPECT_EQ(group.dataField(), r.coluna);
    EXPECT_EQ(group.items(), r.itens);
    EXPECT_EQ(group.values(), r.valores);
    EXPECT_EQ(group.columns(), r.colunas);
    EXPECT_EQ(control<ui::Label>(std::string("LBL_") + r.nome).caption(), r.rotulo);
  }
  ASSERT_NE(control<ui::Edit>("edtHorarioCancelamentoPedido").editMask(), nullptr);
  EXPECT_EQ(control<ui::Edit>("edtHorarioCancelamentoPedido").editMask()->source(), "!90:00;1;_");
  EXPECT_EQ(control<ui::Label>("LBL_edtDiasCancelamento_Unidade").caption(),
            "Dias da Data de Entrega/Emissão");
  EXPECT_EQ(control<ui::GroupBox>("grbPropagarTabelaFilha").caption(),
            "Propagar a atualização dos campos selecionados abaixo nas tabelas filhas:");
  const auto& grade = *aba().ExcecaoPorAgenteVendas.grade;
  EXPECT_EQ(grade.name(), "cxGrid4");
  std::vector<std::string> titulos;
  for (const ui::GridColumn* c : grade.columns()) titulos.push_back(c->caption + "=" + c->fieldName);
  EXPECT_EQ(titulos, (std::vector<std::string>{"Código=CODIGO_REPRESENTANTE", "Razão Social=NOME_FANTASIA",
                                               "Dias Cancelamento=DIAS_CANCELAMENTO"}));
  EXPECT_EQ(control<ui::GroupBox>("grbExcecaoAgentes").caption(), "Exceção por Agente de Venda");
}

// A code typed into a field and the field left.
struct Digitado {
  const char* edit;
  const char* pagina;
  const char* texto;
  const char* descricao;          // description column
  const char* descricaoEsperada;  // "<null>" for none
  const char* mensagem;           // "" for none (a warning that keeps the focus)
};

const Digitado kDigitados[] = {
    {"edt_EspecieCobranca", "tabPedWeb", "4", "DESC_ESPECIE_COBRANCA_PADRAO", "PIX", ""},
    {"edt_EspecieCobranca", "tabPedWeb", "77", "DESC_ESPECIE_COBRANCA_PADRAO", "<null>", ""},
    {"DBEdit20", "TabSheet34", "3", "DESCRICAO_INDICE_TAXA_CUSTO", "SELIC", ""},
    {"edtAPIIntegracaoSMS", "tabCampanhaVenda", "1", "NOME_API_INTEGRACAO_SMS", "ENVIO DE SMS", ""},
    {"edtAPIIntegracaoSMS", "tabCampanhaVenda", "99", "NOME_API_INTEGRACAO_SMS", "<null>",
     "API SMS não localizada. Por favor verifique."},
    {"edtAPIIntegracaoSMS", "tabCampanhaVenda", "", "NOME_API_INTEGRACAO_SMS", "<null>", ""},
    {"edtAPIIntegracaoLinkCurto", "tabCampanhaVenda", "2", "NOME_API_INTEGRACAO_LINK_CURTO",
     "ENCURTADOR DE LINKS", ""},
    {"edtAPIIntegracaoLinkCurto", "tabCampanhaVenda", "98", "NOME_API_INTEGRACAO_LINK_CURTO", "<null>",
     "API Encurtador de Link não localizada. Por favor verifique."},
    {"edtAutoTextoSMS", "tabCampanhaVenda", "22", "NOME_AUTO_TEXTO_SMS", "CONFIRMAÇÃO DE PEDIDO (SMS)", ""},
    // An auto text of another notification process is not this tab's.
    {"edtAutoTextoSMS", "tabCampanhaVenda", "2", "NOME_AUTO_TEXTO_SMS", "<null>",
     "Auto Texto não localizado. Por favor verifique."},
    {"edtAutoTextoEmailCampanhaVenda", "tabCampanhaVenda", "21", "NOME_AUTO_TEXTO_EMAIL_CAMPANHA",
     "CAMPANHA DE VENDAS (E-MAIL)", ""},
    {"edtAutoTextoEmailCampanhaVenda", "tabCampanhaVenda", "5", "NOME_AUTO_TEXTO_EMAIL_CAMPANHA", "<null>",
     "Auto Texto não localizado. Por favor verifique."},
    {"edtAutoTextoLiberacaoPreco", "tabFechamentoPedido", "20", "DESC_AUTO_TEXTO_LIB_PRECO",
     "LIBERAÇÃO DE PREÇO AO AGENTE", ""},
    {"edtAutoTextoLiberacaoPreco", "tabFechamentoPedido", "10", "DESC_AUTO_TEXTO_LIB_PRECO", "<null>",
     "Auto Texto não localizado. Por favor verifique."},
};

TEST_F(AbaPedidoTest, TypedCodesAreResolvedOrRefused) {
  // The price-release box follows a stored auto text.
  comColunas("BUSCA_ESPECIE_COBRANCA_VENDA = 1, ID_AUTO_TEXTO_LIBERACAO_PRECO = 20");
  for (const Digitado& d : kDigitados) {
    SCOPED_TRACE(std::string(d.edit) + " <- '" + d.texto + "'");
    screen.clearMessages();
    run([&] {
      mostra("TabSheet7");
      mostra(d.pagina);
      auto& edit = control<ui::Edit>(d.edit);
      ASSERT_TRUE(ui::user::typeText(edit, d.texto));
      const bool recusado = *d.mensagem != '\0';
      EXPECT_EQ(ui::user::leave(*editor), !recusado);
      EXPECT_EQ(edit.focused(), recusado) << "a refusal keeps the focus";
      EXPECT_EQ(shown(field(d.descricao)), d.descricaoEsperada);
      if (recusado) {
        ASSERT_TRUE(ui::user::typeText(edit, ""));
      }
    });
    const auto& mensagens = screen.messages();
    if (*d.mensagem) {
      ASSERT_GE(mensagens.size(), 1u);
      EXPECT_EQ(mensagens.front().message.text, d.mensagem);
      EXPECT_EQ(mensagens.front().message.icon, ui::MessageIcon::Warning);
    } else {
      for (const auto& m : mensagens) EXPECT_EQ(m.message.text, "Dados alterados. Deseja gravar o registro?");
    }
  }
}

// A trigger box given a state by the user, and the targets' enabled state after it.
struct Regra {
  const char* gatilho;
  const char* pagina;
  std::vector<std::string> alvos;
};

const Regra kRegras[] = {
    {"chkEspecieCobranca",
     "tabPedWeb",
     {"edt_EspecieCobranca", "B_EspecieCobranca", "LBL_edt_EspecieCobranca"}},
    {"chkCancelarAutPedidos",
     "TabSheet36",
     {"edtHorarioCancelamentoPedido", "edtDiasCancelamento", "grbExcecaoAgentes", "btnAdicionarExcecaoAgente",
      "btnExcluirExcecaoAgente"}},
    {"ckbUtilizaNotificacaoLiberacaoPreco", "tabFechamentoPedido", {"btnAutoTextoLiberacaoPreco"}},
    {"ckbContaCorrenteFlexUtiliza", "tabFechamentoPedido", {"edtContaCorrenteFlexInicio"}},
};

TEST_F(AbaPedidoTest, CheckBoxesEnableTheirControls) {
  run([&] {
    mostra("TabSheet7");
    for (const Regra& r : kRegras) {
      mostra(r.pagina);
      for (bool marcado : {true, false, true}) {
        SCOPED_TRACE(std::string(r.gatilho) + (marcado ? " checked" : " unchecked"));
        ASSERT_TRUE(ui::user::setChecked(control<ui::CheckBox>(r.gatilho), marcado));
        for (const std::string& alvo : r.alvos)
          EXPECT_EQ(control<ui::Control>(alvo).enabled(), marcado) << alvo;
      }
    }
    auto& auto_texto = control<ui::Edit>("edtAutoTextoLiberacaoPreco");
    ASSERT_TRUE(ui::user::setChecked(control<ui::CheckBox>("ckbUtilizaNotificacaoLiberacaoPreco"), false));
    EXPECT_TRUE(auto_texto.readOnly());
    EXPECT_EQ(auto_texto.color(), ui::Color::ButtonFace);
    EXPECT_EQ(control<ui::Edit>("edtDiasCancelamento").color(), ui::Color::Window);
  });
}

TEST_F(AbaPedidoTest, CollectionTypeStartsDisabledWithTheBoxUnchecked) {
  comColunas("BUSCA_ESPECIE_COBRANCA_VENDA = 0");
  run([&] {
    EXPECT_FALSE(control<ui::Edit>("edt_EspecieCobranca").enabled());
    EXPECT_FALSE(control<ui::SpeedButton>("B_EspecieCobranca").effectivelyEnabled());
    ui::user::click(control<ui::SpeedButton>("B_EspecieCobranca"));
  });
  EXPECT_TRUE(pesquisas.empty()) << "a disabled lookup button opens nothing";
}

TEST_F(AbaPedidoTest, PriceReleaseAutoTextIsClearedOnlyWhileEditing) {
  // The box is checked by a stored auto text.
  comColunas("ID_AUTO_TEXTO_LIBERACAO_PRECO = 20");
  for (bool desmarca : {false, true}) {
    SCOPED_TRACE(desmarca ? "unchecked" : "shown");
    struct {
      bool desmarca;
      const char* esperado;
    } c{desmarca, desmarca ? "<null>" : "20"};
    run([&] {
      mostra("TabSheet7");
      mostra("tabFechamentoPedido");
      if (c.desmarca) {
        ASSERT_TRUE(
            ui::user::setChecked(control<ui::CheckBox>("ckbUtilizaNotificacaoLiberacaoPreco"), false));
      }
      EXPECT_EQ(shown(field("ID_AUTO_TEXTO_LIBERACAO_PRECO")), c.esperado);
      EXPECT_EQ(control<ui::Edit>("edtAutoTextoLiberacaoPreco").readOnly(), c.desmarca);
    });
  }
}

struct HoraDigitada {
  const char* texto;
  const char* mensagem;  // "" accepted
  double fracao;         // stored when accepted
};

const HoraDigitada kHoras[] = {
    {"24:00", "Atenção! Hora Inválida. Por favor verifique.", 0},
    {"12:60", "Atenção! Hora Inválida. Por favor verifique.", 0},
    {"23:59", "", 23.0 / 24 + 59.0 / 1440},
    {"06:30", "", 6.0 / 24 + 30.0 / 1440},
    {"00:00", "", 0},
};

TEST_F(AbaPedidoTest, CancellationHourIsRefusedOrStoredAsAFractionOfADay) {
  comColunas("CANCELAR_AUT_PEDIDOS = 1, HR_EXECUCAO_JOB_CANCEL_PEDIDO = NULL");
  for (const HoraDigitada& h : kHoras) {
    SCOPED_TRACE(h.texto);
    screen.clearMessages();
    run([&] {
      mostra("TabSheet7");
      mostra("TabSheet36");
      auto& edit = control<ui::Edit>("edtHorarioCancelamentoPedido");
      ASSERT_TRUE(ui::user::typeText(edit, h.texto));
      const bool recusado = *h.mensagem != '\0';
      EXPECT_EQ(ui::user::leave(*editor), !recusado);
      EXPECT_EQ(edit.focused(), recusado);
      if (recusado) {
        EXPECT_TRUE(field("HR_EXECUCAO_JOB_CANCEL_PEDIDO").isNull());
        ASSERT_TRUE(ui::user::typeText(edit, "01:00"));
      } else {
        EXPECT_NEAR(field("HR_EXECUCAO_JOB_CANCEL_PEDIDO").asFloat(), h.fracao, 1e-9);
      }
    });
    if (*h.mensagem) {
      ASSERT_FALSE(screen.messages().empty());
      EXPECT_EQ(screen.messages().front().message.text, h.mensagem);
    }
  }
}

TEST_F(AbaPedidoTest, PriceTableFilterRunsTheDuplicateCheckOnlyOnTheUsersClick) {
  comColunas("TABELA_PRECO_DESCENTRALIZADA = 1");
  run([&] {
    EXPECT_TRUE(screen.messages().empty()) << "loading the value runs no check";
    mostra("TabSheet7");
    mostra("TabSheet33");
    auto& box = control<ui::CheckBox>("chkTabelaPrecoDescentralizada");
    ui::user::setChecked(box, false);
    ASSERT_EQ(screen.messages().size(), 1u);
    EXPECT_EQ(screen.messages()[0].message.text.rfind("As Tabelas à seguir estão com número idênticos:", 0),
              0u);
    EXPECT_TRUE(box.checked()) << "the refused click keeps the former state";
    EXPECT_EQ(field("TABELA_PRECO_DESCENTRALIZADA").asInteger(), 1);
  });
}

TEST_F(AbaPedidoTest, PrintingModelShowsAForAnEmptyColumnAndStoresOnlyAChoice) {
  comColunas("MODELO_IMPRESSAO_PEDIDO = NULL");
  run(
      [&] {
        auto& modelo = control<ui::RadioGroup>("rdModeloImpressao");
        EXPECT_EQ(modelo.value(), "A");
        EXPECT_TRUE(field("MODELO_IMPRESSAO_PEDIDO").isNull());
        mostra("TabSheet7");
        ASSERT_TRUE(ui::user::setChecked(control<ui::CheckBox>("DBCheckBox14"), true));
      },
      /*grava=*/true);
  EXPECT_EQ(stored("SELECT MODELO_IMPRESSAO_PEDIDO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
            "<null>");
  releRegistro();
  run(
      [&] {
        mostra("TabSheet7");
        ASSERT_TRUE(ui::user::choose(control<ui::RadioGroup>("rdModeloImpressao"), "Modelo \"A\""));
      },
      /*grava=*/true);
  EXPECT_EQ(stored("SELECT MODELO_IMPRESSAO_PEDIDO FROM ZAVRO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), "A");
}

TEST_F(AbaPedidoTest, AgentExceptionsAreAddedTypedAndDeletedAtOnce) {
  comColunas("CANCELAR_AUT_PEDIDOS = 1");
  respostaPesquisa = db::Variant(31);
  run([&] {
    mostra("TabSheet7");
    mostra("TabSheet36");
    kit::ListaFilha& l = aba().ExcecaoPorAgenteVendas;
    EXPECT_TRUE(agentes().empty());
    ASSERT_TRUE(ui::user::click(*l.adiciona));
    EXPECT_EQ(agentes(), (std::vector<std::string>{"31 JOÃO CARLOS 0"}));
    // Only the days are typed in place; the post reaches the database at once.
    EXPECT_TRUE(l.grade->editing);
    ASSERT_TRUE(ui::user::setCell(*l.grade, "Dias Cancelamento", "12"));
    ASSERT_TRUE(ui::user::leave(*editor));
    EXPECT_EQ(
        stored(
            "SELECT DIAS_CANCELAMENTO FROM ZAVRO_VEN.PARAMETROS_EXCECAO_AGENTE_CAN WHERE CODIGO_EMPRESA = 1 "
            "AND CODIGO_REPRESENTANTE = 31"),
        "12");
    EXPECT_FALSE(l.grade->column("Código")->editable);
    EXPECT_FALSE(l.grade->column("Razão Social")->editable);
    screen.queueAnswer(ui::MessageAnswer::Yes);
    ASSERT_TRUE(ui::user::click(*l.exclui));
    EXPECT_TRUE(agentes().empty());
  });
  ASSERT_EQ(pesquisas.size(), 1u);
  EXPECT_EQ(pesquisas[0].colunaPesquisa, 2);
  EXPECT_EQ(pesquisas[0].colunaResultado, 1);
  ASSERT_EQ(pesquisas[0].parametros.size(), 1u);
  EXPECT_EQ(pesquisas[0].parametros[0].second.asInteger(), 1);
  const auto perguntas = std::count_if(screen.messages().begin(), screen.messages().end(), [](const auto& m) {
    return m.message.text == "Deseja excluir registro?" && m.message.icon == ui::MessageIcon::Confirmation;
  });
  EXPECT_EQ(perguntas, 1);
  EXPECT_EQ(stored("SELECT COUNT(*) FROM ZAVRO_VEN.PARAMETROS_EXCECAO_AGENTE_CAN WHERE CODIGO_EMPRESA = 1"),
            "0");
}

TEST_F(AbaPedidoTest, AgentExceptedInAnotherCompanyIsStillOffered) {
  // Agent 32 is excepted in company 2 only.
  db::Query oferecidos(&library->DBXConnection);
  run([&] {
    mostra("TabSheet7");
    mostra("TabSheet36");
    ASSERT_TRUE(ui::user::setChecked(control<ui::CheckBox>("chkCancelarAutPedidos"), true));
    ASSERT_TRUE(ui::user::click(*aba().ExcecaoPorAgenteVendas.adiciona));
  });
  ASSERT_EQ(pesquisas.size(), 1u);
  auto codigos = [&](int empresa) {
    oferecidos.close();
    oferecidos.setSql(pesquisas[0].sql);
    oferecidos.paramByName("CODIGO_EMPRESA").setValue(db::Variant(empresa));
    oferecidos.open();
    std::vector<std::string> c;
    for (; !oferecidos.eof(); oferecidos.next()) c.push_back(oferecidos.field(0).asString());
    return c;
  };
  const auto empresa1 = codigos(1);
  const auto empresa2 = codigos(2);
  EXPECT_NE(std::find(empresa1.begin(), empresa1.end(), "32"), empresa1.end());
  EXPECT_EQ(std::find(empresa2.begin(), empresa2.end(), "32"), empresa2.end());
}

class AbaPedidoSemAlteracaoTest : public AbaPedidoTest {
 protected:
  void SetUp() override {
    usuario = "AUDITOR";
    AbaPedidoTest::SetUp();
  }
};

TEST_F(AbaPedidoSemAlteracaoTest, AgentExceptionsAreReadOnly) {
  admin(
      "INSERT INTO ZAVRO_VEN.PARAMETROS_EXCECAO_AGENTE_CAN (ID_PARAMETROS_EXCECAO_AGT_CAN, CODIGO_EMPRESA, "
      "CODIGO_REPRESENTANTE, DIAS_CANCELAMENTO) VALUES (900, 1, 33, 4)");
  respostaPesquisa = db::Variant(31);
  run([&] {
    kit::ListaFilha& l = aba().ExcecaoPorAgenteVendas;
    EXPECT_FALSE(l.grade->editing);
    aba().ExcecaoPorAgenteVendas.consulta->edit();
    aba().ExcecaoPorAgenteVendas.consulta->fieldByName("DIAS_CANCELAMENTO").setValue(db::Variant(9));
    EXPECT_FALSE(ui::dispatchEvent([&] { aba().ExcecaoPorAgenteVendas.consulta->post(); }));
    if (l.consulta->isEditing()) l.consulta->cancel();
    editor->kit.adicionaNaLista(l);
  });
  EXPECT_EQ(
      stored("SELECT COUNT(*) || '/' || MAX(DIAS_CANCELAMENTO) FROM ZAVRO_VEN.PARAMETROS_EXCECAO_AGENTE_CAN "
             "WHERE CODIGO_EMPRESA = 1"),
      "1/4");
  EXPECT_TRUE(pesquisas.empty());
}

}  // namespace
}  // namespace zavro::parametros::testing
