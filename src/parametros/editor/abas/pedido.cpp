#include "parametros/editor/abas/pedido.h"

#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"

namespace zavro::parametros {

namespace {

using namespace kit;

constexpr int kAlturaPaginas = 250;

constexpr std::string_view kApiSql =
    "SELECT I.ID_INTEGRACAO_API \"Código\"       ,I.NOME              \"Descrição\"   FROM "
    "ZAVRO_MAT.INTEGRACAO_API I   ORDER BY I.NOME ASC ";
constexpr std::string_view kAutoTextoSql =
    "SELECT AT.ID_AUTO_TEXTO \"Código\"        ,AT.NOME \"Nome\"    FROM ZAVRO.AUTO_TEXTO AT    WHERE "
    "AT.ID_PROCESSO_NOTIFICACAO = 7  ORDER BY AT.NOME ASC ";

constexpr Recusa apiDesconhecida(std::string_view texto) {
  return {.texto = texto, .icone = Icone::Aviso, .limpa = Limpa::Descricao};
}
constexpr Recusa kAutoTextoDesconhecido = apiDesconhecida("Auto Texto não localizado. Por favor verifique.");

constexpr Codigo api(std::string_view edit, std::string_view botao, std::string_view rotulo,
                     std::string_view coluna, std::string_view descricao, std::string_view recusa) {
  return {.edit = edit,
          .botao = botao,
          .rotuloDescricao = rotulo,
          .coluna = coluna,
          .colunaDescricao = descricao,
          .sql = kApiSql,
          .colunaPesquisa = 1,
          .operador = Operador::Finalizado,
          .tabela = "ZAVRO_MAT.INTEGRACAO_API",
          .valor = "NOME",
          .chave = "ID_INTEGRACAO_API",
          .desconhecido = apiDesconhecida(recusa)};
}

constexpr Codigo autoTexto(std::string_view edit, std::string_view botao, std::string_view rotulo,
                           std::string_view coluna, std::string_view descricao) {
  return {.edit = edit,
          .botao = botao,
          .rotuloDescricao = rotulo,
          .coluna = coluna,
          .colunaDescricao = descricao,
          .sql = kAutoTextoSql,
          .colunaPesquisa = 1,
          .operador = Operador::Finalizado,
          .tabela = "ZAVRO.AUTO_TEXTO",
          .valor = "NOME",
          .chave = "ID_AUTO_TEXTO",
          .condicao = "ID_PROCESSO_NOTIFICACAO = 7",
          .desconhecido = kAutoTextoDesconhecido};
}

constexpr Codigo kCodigos[] = {
    {.edit = "edt_EspecieCobranca",
     .botao = "B_EspecieCobranca",
     .rotuloDescricao = "DBText68",
     .coluna = "ID_ESPECIE_COBRANCA_PADRAO",
     .colunaDescricao = "DESC_ESPECIE_COBRANCA_PADRAO",
     .sql = "SELECT /*PRG#4512*/ ID_ESPECIE_COBRANCA \"Espécie Cobrança\", descricao \"Descrição\" FROM "
            "ZAVRO_FIN.ESPECIE_COBRANCA ",
     .colunaPesquisa = 1,
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_FIN.ESPECIE_COBRANCA",
     .valor = "DESCRICAO",
     .chave = "ID_ESPECIE_COBRANCA",
     .vazio = Vazio::Ignora},
    {.edit = "DBEdit20",
     .botao = "b_indice_taxa",
     .rotuloDescricao = "DBText13",
     .coluna = "CODIGO_INDICE_TAXA_CUSTO",
     .colunaDescricao = "DESCRICAO_INDICE_TAXA_CUSTO",
     .sql = "SELECT /*PRG#4512*/ codigo_indice \"Código\", descricao \"Descrição\" FROM zavro_fin.indice ",
     .colunaPesquisa = 1,
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_FIN.INDICE",
     .valor = "DESCRICAO",
     .chave = "CODIGO_INDICE",
     .vazio = Vazio::Ignora},
    api("edtAPIIntegracaoSMS", "btnAPIIntegracaoSMS", "txtAPIIntegracaoSMS", "ID_API_INTEGRACAO_SMS",
        "NOME_API_INTEGRACAO_SMS", "API SMS não localizada. Por favor verifique."),
    api("edtAPIIntegracaoLinkCurto", "btnAPIIntegracaoLinkCurto", "txtAPIIntegracaoLinkCurto",
        "ID_API_INTEGRACAO_LINK_CURTO", "NOME_API_INTEGRACAO_LINK_CURTO",
        "API Encurtador de Link não localizada. Por favor verifique."),
    autoTexto("edtAutoTextoSMS", "btnAutoTextoSMS", "txtAutoTextoSMS", "ID_AUTO_TEXTO_SMS",
              "NOME_AUTO_TEXTO_SMS"),
    autoTexto("edtAutoTextoEmailCampanhaVenda", "btnAutoTextoEmailCampanhaVenda",
              "txtAutoTextoEmailCampanhaVenda", "ID_AUTO_TEXTO_EMAIL_CAMPANHA",
              "NOME_AUTO_TEXTO_EMAIL_CAMPANHA"),
    autoTexto("edtAutoTextoLiberacaoPreco", "btnAutoTextoLiberacaoPreco", "txtAutoTextoLiberacaoPreco",
              "ID_AUTO_TEXTO_LIBERACAO_PRECO", "DESC_AUTO_TEXTO_LIB_PRECO"),
};

constexpr Hora kHoras[] = {
    {.edit = "edtHorarioCancelamentoPedido",
     .colunaTexto = "DESC_HR_EXECUCAO_CANCEL_PED",
     .colunaHora = "HR_EXECUCAO_JOB_CANCEL_PEDIDO"},
};

// The switches two to a line, so that the pages below stay in view.
constexpr Controle kPainel[] = {
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox14",
     .legenda = "Informar Percentual Frete no Pedido",
     .coluna = "PERCENTUAL_FRETE_PEDIDO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox27",
     .legenda = "Habilitar Critérios de Faturamento na Digitação do Pedido",
     .coluna = "HABILITA_CRITERIO_FATURAMENTO",
     .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox36",
     .legenda = "Validar Grupo de ICMS no pedido",
     .coluna = "VALIDAR_GRUPO_ICMS_PEDIDO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox50",
     .legenda = "Utilizar Limite de Crédito do Cliente Centralizado na Matriz (Utiliza Replicação de Dados)",
     .coluna = "UTILIZA_LIMITE_CREDITO_RPL",
     .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "DBTipoFrete",
     .legenda = "Validar Tipo Frete ao Gerar Romaneio",
     .coluna = "VALIDAR_TIPO_FRETE_ROMANEIO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox66",
     .legenda = "Validar Cliente Inadimplente na Montagem de Romaneio",
     .coluna = "VALIDA_CLIENTE_DEV_ROMANEIO",
     .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "ckUtilizaCorteAutomaticoPedido",
     .legenda = "Utiliza Corte Automático de Pedidos",
     .coluna = "CORTE_AUTOMATICO_PEDIDO"},
    {.tipo = Tipo::Check,
     .nome = "chkAlertaPedidosPendentes",
     .legenda = "Emitir Alerta de Pedidos \"Pendentes\" digitados nos dias Anteriores",
     .coluna = "EMITIR_ALERTA_PEDIDO_PENDENTE",
     .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "chkAlertaPedidosDataFutura",
     .legenda = "Emitir Alerta de Pedidos Digitados com Data de Entrega Futura",
     .coluna = "EMITIR_ALERT_PEDIDO_DT_FUTURA"},
    {.tipo = Tipo::Check,
     .nome = "ckbExibirObsCorpo",
     .legenda = "Exibir o Campo \"Observação do Corpo da Nota\"",
     .coluna = "PED_EXIBIR_OBS_CORPO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox8",
     .legenda = "Exibir o Campo \"Observação Faturamento\"",
     .coluna = "PED_EXIBIR_OBS_FATURAMENTO",
     .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "chkValidadeDuplicidadePedido",
     .legenda = "Pedido Desktop - Alertar duplicidade de pedido por Cliente e Data de Entrega",
     .coluna = "VALIDAR_DUPLICIDADE_PEDIDO"},
    {.tipo = Tipo::Radio,
     .nome = "rgOrigem",
     .rotulo = "Validação Estoque Comercial",
     .coluna = "MODO_ESTOQUE_COMERCIAL",
     .itens = "Desativado|Travar no Pedido|Submeter Aprovação|Utilizar Liberação",
     .valores = "0|1|2|3",
     .colunas = 5},
    {.tipo = Tipo::Radio,
     .nome = "cxRgFiltroPedido",
     .rotulo = "Filtrar Digitação de Pedidos por",
     .coluna = "FILTRO_DIGITACAO_PEDIDO",
     .itens = "Região de Venda|Equipe de Venda",
     .valores = "R|E",
     .colunas = 2},
    {.tipo = Tipo::Radio,
     .nome = "cxRgFiltroCategoriaPed",
     .rotulo = "Filtrar Categoria de Venda por",
     .coluna = "FILTRO_CATEGORIA_PEDIDO",
     .itens = "Agente|Cliente|Ambas|Prevalece a do Cliente",
     .valores = "0|1|2|3",
     .colunas = 4},
    {.tipo = Tipo::Radio,
     .nome = "cxDBRadioGroup3",
     .rotulo = "Nome do cliente por",
     .coluna = "TIPO_NOME_CLIENTE",
     .itens = "Razão Social|Nome Fantasia",
     .valores = "R|F",
     .colunas = 2},
    {.tipo = Tipo::Radio,
     .nome = "rdModeloImpressao",
     .rotulo = "Modelo Impressão (Desktop)",
     .coluna = "MODELO_IMPRESSAO_PEDIDO",
     .itens = "Modelo \"A\"|Modelo \" B \"",
     .valores = "A|B",
     .padrao = "A",
     .colunas = 2},
    // The default collection type under its switch, last: its description label ends the line.
    {.tipo = Tipo::Check,
     .nome = "chkEspecieCobranca",
     .legenda = "Buscar Espécie de Cobrança da Última Venda Faturada",
     .coluna = "BUSCA_ESPECIE_COBRANCA_VENDA"},
    {.tipo = Tipo::Codigo,
     .nome = "edt_EspecieCobranca",
     .rotulo = "Espécie Cobrança Padrão",
     .desabilitado = true},
};

constexpr Controle kPedidoWeb[] = {
    {.tipo = Tipo::Check,
     .nome = "dbcExibirClientesBloqPedWeb",
     .legenda = "Exibir Clientes Bloqueados no Pedido Web",
     .coluna = "CLIENTES_BLOQUEADOS_PEDIDOWEB"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox59",
     .legenda = "Ocultar Valor de Faturamento nos Relatórios",
     .coluna = "OCULTA_VALOR_FATURAMENTO_WEB"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox70",
     .legenda = "Visualizar tela popup na inclusão dos itens",
     .coluna = "VISUALIZA_POPUP_ITENS"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBoxBloqueAltTpUnd",
     .legenda = "Bloquear Alteração do Tipo de Unidade",
     .coluna = "BLOQ_ALTERACAO_UND_PEDIDOWEB"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBoxValidaLinha",
     .legenda = "Validar Linha de Produto das preferências do Agente",
     .coluna = "VALIDA_LINHA_PROD_PEDIDO_WEB"},
};

constexpr Controle kTabelaPrecoGeral[] = {
    {.tipo = Tipo::Check,
     .nome = "chkTabelaPrecoDescentralizada",
     .legenda = "Filtrar Tabelas de Preço por Empresa",
     .coluna = "TABELA_PRECO_DESCENTRALIZADA"},
    {.tipo = Tipo::Check,
     .nome = "chkConsideraPrecoLiberado",
     .legenda = "Considerar Preço Liberado como Valor de Tabela",
     .coluna = "GRAVA_PRECO_LIBERADO_TABELA"},
    {.tipo = Tipo::Check,
     .nome = "chkRelacionarColunaEstoqueComercial",
     .legenda = "Relacionar Coluna Estoque Comercial",
     .coluna = "RELACIONAR_ESTOQUE_TABELA"},
    {.tipo = Tipo::Check,
     .nome = "ckbLiberarPrecoAcordo",
     .legenda = "Liberar Preço de Acordo com a Quantidade Negociada (Não se Aplica a Redes)",
     .coluna = "LIBERAR_PRECO_ACORDO_QTDE_NEG"},
    {.tipo = Tipo::Check,
     .nome = "chkLiberarPreco",
     .legenda = "Utiliza Workflow para Aprovação de Tabela de Preços",
     .coluna = "UTILIZA_WORKFLOW_TABELA_PRECO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBoxItemPedidoAbaixoTabela",
     .legenda =
         "Permite incluir Item de Pedido com Preço menor que o Valor Mínimo (Para posterior Aprovação)",
     .coluna = "ITEM_PEDIDO_ABAIXO_TABELA"},
};

constexpr Controle kTabelaFilha[] = {
    {.tipo = Tipo::Grupo,
     .nome = "grbPropagarTabelaFilha",
     .legenda = "Propagar a atualização dos campos selecionados abaixo nas tabelas filhas:"},
    {.tipo = Tipo::Check,
     .nome = "chkPermiteDesconto",
     .legenda = "Permite Desconto",
     .coluna = "PERMITE_DESCONTO",
     .pai = "grbPropagarTabelaFilha"},
    {.tipo = Tipo::Check,
     .nome = "chkVendasLiberada",
     .legenda = "Venda Liberada",
     .coluna = "VENDA_LIBERADA",
     .pai = "grbPropagarTabelaFilha"},
    {.tipo = Tipo::Check,
     .nome = "chkPermiteAlterarPrecoVenda",
     .legenda = "Permite Alterar Preço na Venda",
     .coluna = "PERMITE_ALTERAR_PRECO_VENDA",
     .pai = "grbPropagarTabelaFilha"},
    {.tipo = Tipo::Check,
     .nome = "chkSobConsulta",
     .legenda = "Sob Consulta",
     .coluna = "SOBCONSULTA",
     .pai = "grbPropagarTabelaFilha"},
    {.tipo = Tipo::Check,
     .nome = "chkFormaApuracaoVolumeVendido",
     .legenda = "Forma Apuração Volume Vendido",
     .coluna = "FORMA_APURACAO_VOLUME_VENDIDO",
     .pai = "grbPropagarTabelaFilha"},
    {.tipo = Tipo::Check,
     .nome = "chkInserirProdutoExistenteTabelaBase",
     .legenda = "Inserir produtos que existem na tabela Base e que não existem nas tabelas atualizadas",
     .coluna = "INSERE_PRODUTO_BASE"},
    {.tipo = Tipo::Check,
     .nome = "chkExcluirProdutoTabelaAtualizada",
     .legenda = "Excluir produtos nas tabelas atualizadas que não existem na tabela Base",
     .coluna = "EXCLUI_PRODUTO_BASE"},
};

constexpr Controle kCustoProduto[] = {
    {.tipo = Tipo::Codigo, .nome = "DBEdit20", .rotulo = "Índice Taxa Financeira"},
};

constexpr Controle kSintegra[] = {
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox13",
     .legenda = "Realiza Consulta de Clientes Normais",
     .coluna = "CONSULTA_SINTEGRA"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox21",
     .legenda = "Realiza Consulta de Clientes Marchant",
     .coluna = "CONSULTA_SINTEGRA_MARCHANT"},
};

constexpr Controle kCancelamento[] = {
    {.tipo = Tipo::Grupo, .nome = "GroupBox6"},
    {.tipo = Tipo::Check,
     .nome = "chkCancelarAutPedidos",
     .legenda = "Cancelar Automaticamente Pedidos não Adicionados em Romaneio",
     .coluna = "CANCELAR_AUT_PEDIDOS",
     .pai = "GroupBox6"},
    {.tipo = Tipo::Edit,
     .nome = "edtDiasCancelamento",
     .rotulo = "Após",
     .coluna = "DIAS_CANCELAMENTO_PEDIDO",
     .pai = "GroupBox6",
     .unidade = "Dias da Data de Entrega/Emissão",
     .largura = 40},
    {.tipo = Tipo::Hora,
     .nome = "edtHorarioCancelamentoPedido",
     .rotulo = "Horário da Execução",
     .pai = "GroupBox6",
     .largura = 60},
};

constexpr Controle kCampanha[] = {
    {.tipo = Tipo::Codigo, .nome = "edtAPIIntegracaoSMS", .rotulo = "API SMS"},
    {.tipo = Tipo::Codigo, .nome = "edtAPIIntegracaoLinkCurto", .rotulo = "API Encurtador de Link"},
    {.tipo = Tipo::Edit,
     .nome = "edtLinkBaseCampanhaVenda",
     .rotulo = "Link Base Campanha Venda",
     .coluna = "LINK_BASE_CAMPANHA_VENDA",
     .largura = 400},
    {.tipo = Tipo::Codigo, .nome = "edtAutoTextoSMS", .rotulo = "Auto Texto SMS"},
    {.tipo = Tipo::Codigo, .nome = "edtAutoTextoEmailCampanhaVenda", .rotulo = "Auto Texto E-mail"},
};

constexpr Controle kFechamento[] = {
    {.tipo = Tipo::Grupo, .nome = "GroupBox5"},
    {.tipo = Tipo::Check,
     .nome = "ckbUtilizaNotificacaoLiberacaoPreco",
     .legenda = "Utiliza notificação de Agente de Vendas na Liberação de Preço Pedido",
     .coluna = "UTILIZA_NOTIFICACAO_LIB_PRECO",
     .pai = "GroupBox5"},
    {.tipo = Tipo::Codigo,
     .nome = "edtAutoTextoLiberacaoPreco",
     .rotulo = "Auto Texto E-mail",
     .pai = "GroupBox5"},
    {.tipo = Tipo::Grupo, .nome = "GroupBox3"},
    {.tipo = Tipo::Check,
     .nome = "ckbContaCorrenteFlexUtiliza",
     .legenda = "Utiliza Conta Corrente Flex",
     .coluna = "CONTA_CORRENTE_FLEX_UTILIZA",
     .pai = "GroupBox3"},
    {.tipo = Tipo::Edit,
     .nome = "edtContaCorrenteFlexInicio",
     .rotulo = "Data Início",
     .coluna = "CONTA_CORRENTE_FLEX_INICIO",
     .pai = "GroupBox3",
     .largura = 90},
};

constexpr Regra kRegras[] = {
    {.gatilho = "chkEspecieCobranca",
     .alvos = "edt_EspecieCobranca|B_EspecieCobranca|LBL_edt_EspecieCobranca"},
    {.gatilho = "chkCancelarAutPedidos",
     .alvos = "edtHorarioCancelamentoPedido|edtDiasCancelamento",
     .cores = Cores::JanelaCinza,
     .passo = Passo::CancelarPedidosClick},
    {.gatilho = "chkCancelarAutPedidos",
     .alvos = "grbExcecaoAgentes|btnAdicionarExcecaoAgente|btnExcluirExcecaoAgente",
     .passo = Passo::CancelarPedidosClick},
    {.gatilho = "ckbUtilizaNotificacaoLiberacaoPreco",
     .alvos = "edtAutoTextoLiberacaoPreco",
     .efeito = Efeito::SomenteLeitura,
     .cores = Cores::JanelaCinza,
     .limpa = "ID_AUTO_TEXTO_LIBERACAO_PRECO|DESC_AUTO_TEXTO_LIB_PRECO",
     .quando = Limpeza::NaEdicao,
     .passo = Passo::HabilitaNotificacaoLiberacaoPreco},
    {.gatilho = "ckbUtilizaNotificacaoLiberacaoPreco",
     .alvos = "btnAutoTextoLiberacaoPreco",
     .passo = Passo::HabilitaNotificacaoLiberacaoPreco},
    {.gatilho = "ckbContaCorrenteFlexUtiliza", .alvos = "edtContaCorrenteFlexInicio"},
};

// The agents not yet excepted are offered; the company is a bind, not text.
constexpr Lista kExcecaoAgentes{
    .consulta = {.nome = "Q_ExcecaoPorAgenteVendas",
                 .sql = "select p.*  ,\nr.nome_fantasia nome_fantasia\nfrom "
                        "zavro_ven.parametros_excecao_agente_can p ,\n"
                        "zavro_fin.representante r\nwhere r.codigo_representante  = p.codigo_representante\n"
                        "and p.codigo_empresa = :codigo_empresa\norder by p.codigo_representante",
                 .tabela = "zavro_ven.parametros_excecao_agente_can",
                 .chave = "ID_PARAMETROS_EXCECAO_AGT_CAN",
                 .naoGravadas = "NOME_FANTASIA",
                 .parametroEmpresa = "codigo_empresa"},
    .sequencia = "ZAVRO_VEN.SQ_PARAMETROS_EXCECAO_AGT_CAN",
    .iniciais = "DIAS_CANCELAMENTO=0",
    .grupo = "grbExcecaoAgentes",
    .legendaGrupo = "Exceção por Agente de Venda",
    .adiciona = "btnAdicionarExcecaoAgente",
    .exclui = "btnExcluirExcecaoAgente",
    .grade = "cxGrid4",
    .colunas = "CODIGO_REPRESENTANTE=Código|NOME_FANTASIA=Razão Social|DIAS_CANCELAMENTO=Dias Cancelamento",
    .pesquisa =
        " select r.codigo_representante \"Código\" , r.nome_fantasia \"Nome\" from zavro_fin.representante "
        "r, "
        "zavro_ven.v_entidade e where not exists (select 1 from zavro_ven.parametros_excecao_agente_can p "
        "where r.codigo_representante  = p.codigo_representante and codigo_empresa = :CODIGO_EMPRESA )  "
        "and r.id_entidade = e.id_entidade order by r.codigo_representante  ",
    .colunaResultado = 1,
    .colunaPesquisa = 2,
    .colunaEscolha = "CODIGO_REPRESENTANTE",
    .editaveis = "DIAS_CANCELAMENTO",
    .iconePergunta = Icone::Confirmacao,
};

std::unique_ptr<Aba> cria(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaPedido>(editor);
}

}  // namespace

extern const RegistroAba aba_pedido;
const RegistroAba aba_pedido{.ordem = 30, .folha = "TabSheet7", .cria = &cria};

AbaPedido::AbaPedido(TF_ParametrosVendaDetalhe& editor)
    : ExcecaoPorAgenteVendas(editor.kit.lista(editor.sheet("TabSheet36"), kExcecaoAgentes)), editor_(editor) {
  Kit& kit = editor.kit;
  kit.cria(editor.sheet("TabSheet7"), kPainel, kCodigos);
  kit.cria(editor.sheet("tabPedWeb"), kPedidoWeb);
  kit.cria(editor.sheet("tsGeral"), kTabelaPrecoGeral);
  kit.cria(editor.sheet("tsAtualizacaoTabelaFilha"), kTabelaFilha);
  kit.cria(editor.sheet("TabSheet34"), kCustoProduto, kCodigos);
  kit.cria(editor.sheet("TabSheet35"), kSintegra);
  kit.cria(editor.sheet("TabSheet36"), kCancelamento, {}, kHoras);
  kit.cria(editor.sheet("tabCampanhaVenda"), kCampanha, kCodigos);
  kit.cria(editor.sheet("tabFechamentoPedido"), kFechamento, kCodigos);
  // The cancellation settings come before the agent exceptions on their page.
  ExcecaoPorAgenteVendas.grupo->setParent(&editor.get<ui::Control>("GroupBox6"));
  ExcecaoPorAgenteVendas.grupo->setAlign(ui::Align::Client);

  editor.get<ui::CheckBox>("chkTabelaPrecoDescentralizada").onClick = [this](ui::Component&) {
    chkTabelaPrecoDescentralizadaClick();
  };
  kit.regras(kRegras);
  editor.passos.registra(Passo::MarcaFiltroTabelaPreco, [this] { MarcaFiltroTabelaPreco(); });
  editor.sheet("TabSheet7").onShow = [this](ui::Component&) { TabSheet7Show(); };

  ui::PageControl& paginas = editor.pageControl("pgPedidos");
  paginas.setAlign(ui::Align::Bottom);
  paginas.setSize(paginas.width(), kAlturaPaginas);
}

void AbaPedido::chkTabelaPrecoDescentralizadaClick() {
  const auto& box = editor_.get<ui::CheckBox>("chkTabelaPrecoDescentralizada");
  if (!editor_.kit.cliqueDoUsuario(box)) return;
  editor_.ExisteInconsistenciaNumeroTabela(box.checked(), editor_.kit.empresa().asFloat());
}

void AbaPedido::MarcaFiltroTabelaPreco() {
  editor_.get<ui::CheckBox>("chkTabelaPrecoDescentralizada").setChecked(true);
}

void AbaPedido::TabSheet7Show() {
  for (const char* nome : {"cxRgFiltroPedido", "cxRgFiltroCategoriaPed"})
    editor_.get<ui::Control>(nome).setFontBold(false);
}

}  // namespace zavro::parametros
