#include "parametros/editor/abas/integracao.h"

#include <limits>

#include "parametros/f_parametros_venda.h"
#include "platform/db/format.h"
#include "platform/ui/choices.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/pages.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

using namespace kit;

// ---- the lists of the three combos (constant rows)

constexpr Consulta kLayoutIntegracao{
    .nome = "Q_LayoutIntegracao",
    .sql =
        "SELECT 1 CODIGO, 'Roteirizador' DESCRICAO FROM DUAL\n"
        "UNION ALL\nSELECT 2 CODIGO, 'Roteirizador Visilog' DESCRICAO FROM DUAL\n"
        "UNION ALL\nSELECT 3 CODIGO, 'Pathfind' DESCRICAO FROM DUAL\n"
        "UNION ALL\nSELECT 4 CODIGO, 'Ravex 2.0' DESCRICAO FROM DUAL\n"
        "UNION ALL\nSELECT 5 CODIGO, 'Roadnet' DESCRICAO FROM DUAL",
    .cachedUpdates = false};

constexpr Consulta kLayoutIntegracaoMonitoramento{
    .nome = "Q_LayoutIntegracaoMonitoramento",
    .sql =
        "SELECT 'R' CODIGO, 'RAVEX 1.0' DESCRICAO FROM DUAL\n"
        "Union\nSELECT 'P' CODIGO, 'PATHFIND' DESCRICAO FROM DUAL\n"
        "Union\nSELECT 'T' CODIGO, 'TRAFEGUS' DESCRICAO FROM DUAL\n"
        "Union\nSELECT 'X' CODIGO, 'Ravex 2.0' DESCRICAO FROM DUAL\n"
        "Union\nSELECT 'A' CODIGO, 'Apisul' DESCRICAO FROM DUAL",
    .cachedUpdates = false};

constexpr Consulta kTipoMonitoramento{
    .nome = "Q_TipoMonitoramento",
    .sql =
        "SELECT 'DIS' CODIGO, 'Distribuição' DESCRICAO FROM DUAL\n"
        "UNION ALL\nSELECT 'DRI' CODIGO, 'Distribuição com gerenciamento de risco' DESCRICAO FROM DUAL\n"
        "UNION ALL\nSELECT 'TRF' CODIGO, 'Transfência' DESCRICAO FROM DUAL\n"
        "UNION ALL\nSELECT 'TRI' CODIGO, 'Transferência com gerenciamento de risco' DESCRICAO FROM DUAL\n"
        "UNION ALL\nSELECT 'GRI' CODIGO, 'Apenas gerenciamento de risco' DESCRICAO FROM DUAL",
    .cachedUpdates = false};

// ---- code fields

constexpr std::string_view kApisSql =
    "SELECT ID_INTEGRACAO_API \"Código\", NOME \"Nome\" FROM ZAVRO_MAT.INTEGRACAO_API  ORDER BY NOME ";

// The API's name by its id; an unknown id leaves the label empty without a message.
constexpr Codigo api(std::string_view edit, std::string_view botao, std::string_view rotulo,
                     std::string_view coluna, std::string_view colunaDescricao) {
  return {.edit = edit,
          .botao = botao,
          .rotuloDescricao = rotulo,
          .coluna = coluna,
          .colunaDescricao = colunaDescricao,
          .sql = kApisSql,
          .tabela = "ZAVRO_MAT.INTEGRACAO_API",
          .valor = "NOME",
          .chave = "ID_INTEGRACAO_API",
          .vazio = Vazio::Ignora};
}

// Only a credit expense type is a toll expense.
bool despesaDeCredito(const Leitura& l) {
  const db::Variant tipo = session::RetornaCampo("ZAVRO_FRO.TIPO_DESPESA", "TIPO_DESPESA", "CODIGO_DESPESA",
                                                 "", db::Variant(l.codigo.asFloat()));
  return !tipo.isNull() && tipo.asText() == "C";
}

// The Ravex API has a name column of its own, shown by both of its labels.
constexpr Codigo kCodigos[] = {
    api("dbIdApiRav2", "btnIdApiRav2", "DBText71", "ID_API_RAVEX", "DSC_API_RAVEX"),
    api("dbAPI_IntegracaoPathFind", "btAPI_IntegracaoPathFind", "DBText51", "ID_API_CARGA_PATHFIND",
        "DSC_API_CARGA_PATHFIND"),
    api("dbAPI_IntegracaoTrafegus", "btAPI_IntegracaoTrafegus", "DBText52", "ID_API_CARGA_TRAFEGUS",
        "DSC_API_CARGA_TRAFEGUS"),
    api("dbApiIntegracaoRavex2", "btAPI_IntegracaoRavex2", "DBText70", "ID_API_RAVEX", "DSC_API_RAVEX"),
    api("dbApiIntegracaoApisul", "btAPI_IntegracaoApisul", "DBT_DescricaoApisul", "ID_API_APISUL",
        "DSC_API_APISUL"),
    {.edit = "edtDespesaPedagio",
     .botao = "btnDespesaPedagio",
     .rotuloDescricao = "DBText69",
     .coluna = "CODIGO_DESPESA_PEDAGIO",
     .colunaDescricao = "DESCRICAO_DESPESA_PEDAGIO",
     .sql = "SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM "
            "zavro_fro.tipo_despesa    "
            "WHERE tipo_despesa = 'C'     ORDER BY codigo_despesa         ",
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_FRO.TIPO_DESPESA",
     .valor = "DESCRICAO",
     .chave = "CODIGO_DESPESA",
     .colunaChave = "ID_TIPO_DESPESA_PEDAGIO",
     .valorChave = "SEQUENCIAL_TIPO_DESPESA",
     .desconhecido = {.texto = "Tipo Despesa inválido ou não cadastrado.", .limpa = Limpa::DescricaoEChave},
     .verifica = despesaDeCredito,
     .recusaVerificacao = {.texto =
                               "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.",
                           .limpa = Limpa::DescricaoEChave}},
};

// These API edits have no F3 of their own.
constexpr std::string_view kSemTeclaF3[] = {"dbIdApiRav2", "dbApiIntegracaoRavex2", "dbApiIntegracaoApisul"};

// ---- route-planning page: panels stacked at the top, in this order

constexpr Controle kRoteirizacao[] = {
    {.tipo = Tipo::Painel, .nome = "pnlRotaPedido"},
    {.tipo = Tipo::Radio,
     .nome = "rgRoteirizarPedido",
     .legenda = "Roteirizar Pedidos",
     .coluna = "ROTEIRIZAR_PEDIDOS",
     .pai = "pnlRotaPedido",
     .itens = "Faturados|Aprovados",
     .valores = "F|A",
     .colunas = 2},
    {.tipo = Tipo::Radio,
     .nome = "rgRoteirizarPedidoFiltro",
     .legenda = "Filtro Pedido",
     .coluna = "ROTEIRIZAR_PEDIDOS_FILTRO",
     .pai = "pnlRotaPedido",
     .itens = "Data de Faturamento|Data de Emissão|Data de Entrega",
     .valores = "F|E|T",
     .colunas = 3},
    {.tipo = Tipo::Lookup,
     .nome = "cbxLayoutIntegracao",
     .rotulo = "Layout Integração",
     .coluna = "LAYOUT_EXPORTACAO_DADOS",
     .pai = "pnlRotaPedido",
     .lista = "Q_LayoutIntegracao|CODIGO|DESCRICAO"},

    {.tipo = Tipo::Painel, .nome = "pnlApiRavex"},
    {.tipo = Tipo::Codigo, .nome = "dbIdApiRav2", .rotulo = "ID API", .pai = "pnlApiRavex"},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit2",
     .rotulo = "ID Empresa Ravex",
     .coluna = "ID_EMPRESA_RAVEX",
     .pai = "pnlApiRavex",
     .tamanhoDaColuna = true},
    {.tipo = Tipo::Edit,
     .nome = "DBE_IdEmbacadorRavex",
     .rotulo = "ID Embarcador Ravex",
     .coluna = "ID_EMBARCADOR_RAVEX",
     .pai = "pnlApiRavex",
     .tamanhoDaColuna = true},

    {.tipo = Tipo::Painel, .nome = "pnlExportacao"},
    {.tipo = Tipo::Painel, .nome = "pnlCaminhoImportacao", .pai = "pnlExportacao"},
    {.tipo = Tipo::Rotulo,
     .nome = "lblCaminhoArqivoImportacao",
     .legenda = "Caminho Arquivo Importação",
     .pai = "pnlCaminhoImportacao"},
    {.tipo = Tipo::Edit,
     .nome = "edtCaminhoArquivoImportacao",
     .coluna = "CAMINHO_IMP_PED_ROTEIRIZADOR",
     .pai = "pnlCaminhoImportacao",
     .mesmaLinha = true,
     .somenteLeitura = true},
    {.tipo = Tipo::Botao,
     .nome = "btnCaminhoArquivoImportacao",
     .legenda = "…",
     .pai = "pnlCaminhoImportacao",
     .mesmaLinha = true},
    {.tipo = Tipo::Painel, .nome = "pnlCaminhoExportacao", .pai = "pnlExportacao"},
    {.tipo = Tipo::Edit,
     .nome = "edtCaminhoArquivoExportacao",
     .rotulo = "Caminho Arquivo Exportação",
     .coluna = "CAMINHO_GRAVACAO_ARQUIVO_EXP",
     .pai = "pnlCaminhoExportacao",
     .somenteLeitura = true},
    {.tipo = Tipo::Botao,
     .nome = "btnCaminhoArquivoExportacao",
     .legenda = "…",
     .pai = "pnlCaminhoExportacao",
     .mesmaLinha = true},

    {.tipo = Tipo::Painel, .nome = "pnlWebservice"},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit6",
     .rotulo = "Usuário WebService",
     .coluna = "USUARIO_WS_VISILOG",
     .pai = "pnlWebservice",
     .tamanhoDaColuna = true},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit34",
     .rotulo = "Senha WebService",
     .coluna = "SENHA_WS_VISILOG",
     .pai = "pnlWebservice",
     .senha = true,
     .tamanhoDaColuna = true},

    {.tipo = Tipo::Painel, .nome = "pnlDespesaPedagio"},
    {.tipo = Tipo::Codigo,
     .nome = "edtDespesaPedagio",
     .rotulo = "Despesa Pedágio",
     .pai = "pnlDespesaPedagio"},

    {.tipo = Tipo::Painel, .nome = "pnlAtualizaCoordenadasCliente"},
    {.tipo = Tipo::Check,
     .nome = "dbckbAtualizaCoordenadasCliente",
     .legenda = "Atualizar Latitude e Longitude no cadastro de Clientes ao Importar Rotas",
     .coluna = "ATUALIZAR_COORDENADAS_CLIENTE",
     .pai = "pnlAtualizaCoordenadasCliente"},

    {.tipo = Tipo::Painel, .nome = "pnlRoteirizacaoCrossdocking"},
    {.tipo = Tipo::Check,
     .nome = "cbRoteirizacaoCrossdocking",
     .legenda = "Utiliza Cross Docking",
     .coluna = "ROTEIRIZACAO_CROSSDOCKING",
     .pai = "pnlRoteirizacaoCrossdocking"},
};

constexpr std::string_view kPaineisRoteirizacao[] = {"pnlRotaPedido",
                                                     "pnlApiRavex",
                                                     "pnlExportacao",
                                                     "pnlWebservice",
                                                     "pnlDespesaPedagio",
                                                     "pnlAtualizaCoordenadasCliente",
                                                     "pnlRoteirizacaoCrossdocking"};

constexpr std::string_view kOcultosNoInicio[] = {"pnlAtualizaCoordenadasCliente",
                                                 "pnlRoteirizacaoCrossdocking"};

// ---- trip-monitoring page and its layout pages

constexpr Controle kMonitoramento[] = {
    {.tipo = Tipo::Painel, .nome = "pnlMonitoramento"},
    {.tipo = Tipo::Check,
     .nome = "chkUtilizaMonitoramento",
     .legenda = "Utiliza Sistema de Monitoramento de Viagens",
     .coluna = "UTILIZA_MONITORAMENTO_VIAGEM",
     .pai = "pnlMonitoramento"},
    {.tipo = Tipo::Lookup,
     .nome = "cmbLayoutIntegracao",
     .rotulo = "Layout Integração",
     .coluna = "LAYOUT_INTEGRACAO",
     .pai = "pnlMonitoramento",
     .lista = "Q_LayoutIntegracaoMonitoramento|CODIGO|DESCRICAO"},
};

constexpr Controle kRavex[] = {
    {.tipo = Tipo::Grupo, .nome = "GroupBox35", .legenda = "Web Service"},
    {.tipo = Tipo::Edit,
     .nome = "edtHost",
     .rotulo = "Host",
     .coluna = "WEB_SERVICE_HOST",
     .pai = "GroupBox35",
     .tamanhoDaColuna = true},
    {.tipo = Tipo::Edit,
     .nome = "edtUrl",
     .rotulo = "URL",
     .coluna = "WEB_SERVICE_URL",
     .pai = "GroupBox35",
     .tamanhoDaColuna = true},
    {.tipo = Tipo::Edit,
     .nome = "edtUsuario",
     .rotulo = "Usuário",
     .coluna = "WEB_SERVICE_USUARIO",
     .pai = "GroupBox35",
     .tamanhoDaColuna = true},
    {.tipo = Tipo::Edit,
     .nome = "edtSenha",
     .rotulo = "Senha",
     .coluna = "WEB_SERVICE_SENHA",
     .pai = "GroupBox35",
     .senha = true,
     .tamanhoDaColuna = true},
    {.tipo = Tipo::Edit,
     .nome = "edtCaminhoExportacao",
     .rotulo = "Caminho Arquivo Exportação",
     .coluna = "CAMINHO_EXPORTACAO_XML",
     .somenteLeitura = true},
    {.tipo = Tipo::Botao, .nome = "SpeedButton5", .legenda = "…", .mesmaLinha = true},
    {.tipo = Tipo::Edit,
     .nome = "edtTempMinima",
     .rotulo = "Temperatura Mínima",
     .coluna = "TEMPERATURA_MINIMA"},
    {.tipo = Tipo::Edit,
     .nome = "edtTempMaxima",
     .rotulo = "Temperatura Máxima",
     .coluna = "TEMPERATURA_MAXIMA"},
    {.tipo = Tipo::Edit,
     .nome = "edtCodigoCancelamento",
     .rotulo = "Código Cancelamento",
     .coluna = "CODIGO_CANCELAMENTO",
     .tamanhoDaColuna = true},
    {.tipo = Tipo::Lookup,
     .nome = "cmbDistribuicao",
     .rotulo = "Tipo Monitoramento",
     .coluna = "TIPO_MONITORAMENTO",
     .lista = "Q_TipoMonitoramento|CODIGO|DESCRICAO"},
};

constexpr Controle kPathFind[] = {
    {.tipo = Tipo::Codigo, .nome = "dbAPI_IntegracaoPathFind", .rotulo = "API Integração"}};

constexpr Controle kTrafegus[] = {
    {.tipo = Tipo::Codigo, .nome = "dbAPI_IntegracaoTrafegus", .rotulo = "API Integração"},
    {.tipo = Tipo::Edit,
     .nome = "dbCodigoPGR_Padrao",
     .rotulo = "Código PGR Padrão",
     .coluna = "CODIGO_PGR_PADRAO",
     .tamanhoDaColuna = true},
};

constexpr Controle kRavex2[] = {
    {.tipo = Tipo::Codigo, .nome = "dbApiIntegracaoRavex2", .rotulo = "API Integração"}};

constexpr Controle kApisul[] = {
    {.tipo = Tipo::Codigo, .nome = "dbApiIntegracaoApisul", .rotulo = "API Integração"}};

struct PaginaDeControles {
  std::string_view folha;
  std::span<const Controle> controles;
};

const PaginaDeControles kPaginasDeControles[] = {
    {"TabSheet1", kRoteirizacao}, {"tbsRavex", kRavex},   {"tbsPathFind", kPathFind},
    {"tbsTrafegus", kTrafegus},   {"tbsRavex2", kRavex2}, {"tbsApisul", kApisul},
};

// ---- JCOM page

constexpr Controle kJcom[] = {
    {.tipo = Tipo::Check,
     .nome = "cbxAtualizaStatus",
     .legenda = "Atualiza Status no Faturamento, Cancelamento e Aprovação dos Pedidos",
     .coluna = "ATUALIZA_STATUS_PEDIDO_JCOM"},
    {.tipo = Tipo::Check,
     .nome = "cbxAgrupaPedido",
     .legenda = "Agrupa Pedido de Mesmo Cliente e Data de Entrega",
     .coluna = "AGRUPA_PEDIDOS"},
    {.tipo = Tipo::Radio,
     .nome = "rgIntegracaoClienteJCOM",
     .legenda = "Integração Cliente",
     .coluna = "INTEGRACAO_CLIENTE_JCOM",
     .itens = "Integrar direto na Entidade|Gerar Pré-Cadastro de Cliente",
     .valores = "E|P"},
};

// ---- folder choosers

constexpr Pasta kPastas[] = {
    {.botao = "btnCaminhoArquivoImportacao",
     .edit = "edtCaminhoArquivoImportacao",
     .coluna = "CAMINHO_IMP_PED_ROTEIRIZADOR"},
    {.botao = "btnCaminhoArquivoExportacao",
     .edit = "edtCaminhoArquivoExportacao",
     .coluna = "CAMINHO_GRAVACAO_ARQUIVO_EXP"},
    {.botao = "SpeedButton5", .edit = "edtCaminhoExportacao", .coluna = "CAMINHO_EXPORTACAO_XML"},
};

// ---- the visibility routine's tables

// The monitoring layout and the only page shown for it.
struct PaginaMonitoramento {
  std::string_view layout;
  std::string_view pagina;
};
constexpr PaginaMonitoramento kPaginasMonitoramento[] = {
    {"R", "tbsRavex"}, {"P", "tbsPathFind"}, {"T", "tbsTrafegus"}, {"X", "tbsRavex2"}, {"A", "tbsApisul"}};

// A route-planning panel shown when the routing key is `chave` (with `exceto`, when it is not).
struct PainelPorChave {
  std::string_view painel;
  int chave;
  bool exceto = false;
};
constexpr PainelPorChave kPaineisPorChave[] = {
    {"pnlApiRavex", 4},       {"pnlExportacao", 4, true},           {"pnlWebservice", 2},
    {"pnlDespesaPedagio", 3}, {"pnlAtualizaCoordenadasCliente", 3}, {"pnlRoteirizacaoCrossdocking", 5}};

// The import path's controls, shown for monitoring layout "R" only with routing key 1.
constexpr std::string_view kCaminhoImportacao[] = {
    "lblCaminhoArqivoImportacao", "edtCaminhoArquivoImportacao", "btnCaminhoArquivoImportacao"};

constexpr double kSemChave = std::numeric_limits<double>::quiet_NaN();

constexpr char32_t kCopia = 3, kApaga = 8, kCola = 22, kRecorta = 24;

std::unique_ptr<Aba> criaAbaIntegracao(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaIntegracao>(editor);
}

}  // namespace

extern const RegistroAba aba_integracao;
const RegistroAba aba_integracao{.ordem = 120, .folha = "tabRoteirizacao", .cria = &criaAbaIntegracao};

AbaIntegracao::AbaIntegracao(TF_ParametrosVendaDetalhe& editor) : editor_(editor) {
  Kit& kit = editor.kit;
  for (const Consulta& c : {kLayoutIntegracao, kLayoutIntegracaoMonitoramento, kTipoMonitoramento})
    editor.declaraConsulta(c);

  ui::TabSheet& monitoramento = editor.sheet("TabSheet4");
  kit.cria(monitoramento, kMonitoramento);
  editor.get<ui::Panel>("pnlMonitoramento").setAlign(ui::Align::Top);
  for (const PaginaDeControles& p : kPaginasDeControles)
    kit.cria(editor.sheet(p.folha), p.controles, kCodigos);
  kit.cria(editor.sheet("tbsJCOM"), kJcom);
  kit.pastas(kPastas);

  for (std::string_view nome : kPaineisRoteirizacao) editor.get<ui::Panel>(nome).setAlign(ui::Align::Top);
  for (std::string_view nome : kOcultosNoInicio) editor.get<ui::Panel>(nome).setVisible(false);
  for (std::string_view nome : kSemTeclaF3) editor.get<ui::Edit>(nome).onKeyDown = nullptr;

  for (const char* combo : {"cbxLayoutIntegracao", "cmbLayoutIntegracao", "cmbDistribuicao"})
    editor.get<ui::LookupComboBox>(combo).onCloseUp = [this](ui::Component&) {
      cbxLayoutIntegracaoCloseUp();
    };
  monitoramento.onShow = [this](ui::Component&) { cbxLayoutIntegracaoCloseUp(); };
  editor.passos.registra(Passo::LayoutRoteirizacaoCloseUp, [this] { cbxLayoutIntegracaoCloseUp(); });
  editor.passos.registra(Passo::LayoutRoteirizacaoPadrao, [this] { LayoutRoteirizacaoPadrao(); });

  // Any key but the dialog's own navigation opens the folder chooser.
  editor.get<ui::Edit>("edtCaminhoExportacao").onKeyDown = [this](ui::Component&, int& key, unsigned) {
    if (key != ui::vk::Tab) editor_.get<ui::SpeedButton>("SpeedButton5").click();
  };
  editor.get<ui::Edit>("dbCodigoPGR_Padrao").onKeyPress = [](ui::Component&, char32_t& key) {
    const bool digito = key >= U'0' && key <= U'9';
    if (!digito && key != kCopia && key != kApaga && key != kCola && key != kRecorta) key = 0;
  };
}

void AbaIntegracao::LayoutRoteirizacaoPadrao() {
  editor_.get<ui::LookupComboBox>("cbxLayoutIntegracao").setKeyValue(db::Variant(1.0));
}

void AbaIntegracao::cbxLayoutIntegracaoCloseUp() {
  const db::Field& layout = editor_.kit.registro().fieldByName("LAYOUT_INTEGRACAO");
  const std::string monitoramento = layout.isNull() ? std::string() : layout.asString();
  const db::Variant& valor = editor_.get<ui::LookupComboBox>("cbxLayoutIntegracao").keyValue();
  // An empty key compares unequal to every number.
  const double chave = valor.isNull() ? kSemChave : db::textToFloat(valor.asText()).value_or(kSemChave);
  auto chaveE = [&](int n) { return chave == n; };

  for (const PaginaMonitoramento& escolhida : kPaginasMonitoramento) {
    if (escolhida.layout != monitoramento) continue;
    for (const PaginaMonitoramento& p : kPaginasMonitoramento)
      editor_.sheet(p.pagina).setTabVisible(p.pagina == escolhida.pagina);
  }
  if (monitoramento == "R")
    for (std::string_view nome : kCaminhoImportacao) editor_.get<ui::Control>(nome).setVisible(chaveE(1));

  for (const PainelPorChave& p : kPaineisPorChave)
    editor_.get<ui::Panel>(p.painel).setVisible(chaveE(p.chave) != p.exceto);
  auto& importacao = editor_.get<ui::Panel>("pnlCaminhoImportacao");
  auto& exportacao = editor_.get<ui::Panel>("pnlCaminhoExportacao");
  importacao.setVisible(true);
  auto& linhas = editor_.get<ui::Panel>("pnlExportacao");
  linhas.setSize(linhas.width(), importacao.height() + exportacao.height());
  ui::interaction().processMessages();
}

}  // namespace zavro::parametros
