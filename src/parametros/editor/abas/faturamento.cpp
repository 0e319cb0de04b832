#include "parametros/editor/abas/faturamento.h"

#include <cmath>

#include "parametros/dialogs/f_detalhe_modalidade_frete.h"
#include "parametros/editor/dialogos.h"
#include "parametros/f_parametros_venda.h"
#include "parametros/save/save_context.h"
#include "platform/db/abort.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

using namespace kit;

constexpr std::string_view kGrade = "DBVerticalGrid_Faturamento";
constexpr int kAlturaGrade = 300;
constexpr const char* kSimNao = "1|0";
// Editable rows: cxStyle2 content, cxStyle34 header; read-only rows: cxStyle3 for both.
constexpr AparenciaGrade kAparencia{.larguraCabecalho = 450,
                                    .conteudoEditavel = "cxStyle2",
                                    .cabecalhoEditavel = "cxStyle34",
                                    .conteudoSomenteLeitura = "cxStyle3",
                                    .cabecalhoSomenteLeitura = "cxStyle3"};

// ---- the invoicing grid

constexpr LinhaGrade kLinhas[] = {
    {.nome = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Categoria,
     .legenda = "Parâmetros Faturamento"},
    {.nome = "DBVerticalGrid_FaturamentoDISTRIBUICAO_MARCHANT",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Radio,
     .legenda = "Distribuição de Marchant",
     .coluna = "DISTRIBUICAO_MARCHANT",
     .itens = "Antes da Expedição|Depois da Expedição|Manual",
     .valores = "A|D|M"},
    {.nome = "DBVerticalGrid_FaturamentoDEVOLUCAO_MERCADORIA",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Radio,
     .legenda = "Devolução Mercadoria",
     .coluna = "DEVOLUCAO_MERCADORIA",
     .itens = "Pedido|Nota Saída",
     .valores = "P|N"},
    // "Entrada" stores its own value: 3 is "Ambas".
    {.nome = "DBVerticalGrid_FaturamentoIMPRIME_TIPO_NOTA",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Radio,
     .legenda = "ImprimeTipo Nota",
     .coluna = "IMPRIME_TIPO_NOTA",
     .itens = "Branco|Saída|Entrada|Ambas",
     .valores = "0|1|2|3"},
#define ZAVRO_ALTERNA(COLUNA, LEGENDA)                                                                  \
  {                                                                                                     \
    .nome = "DBVerticalGrid_Faturamento" COLUNA, .categoria = "DBVerticalGrid_FaturamentoCategoryRow1", \
    .tipo = TipoLinha::Alterna, .legenda = LEGENDA, .coluna = COLUNA, .itens = kSimNao                  \
  }
    ZAVRO_ALTERNA("VENCIMENTO_TITULO_DATA_ENTREGA",
                  "Calcular Vencimento Titulo pela Data Entrega do Pedido Venda"),
    ZAVRO_ALTERNA("IMPORTA_PESOS_PEDIDO", "Importa Pesos do Pedido no Fechamento de Romaneios sem Leitor"),
    ZAVRO_ALTERNA("UTILIZA_PAUTA_TRANSFERENCIA",
                  "Faturar Pedido de Categ.  dos Tipos Transf. e  Outras Operações pela Pauta Fiscal"),
    ZAVRO_ALTERNA("ATUALIZA_CUSTO_PEDIDO_FATURADO", "Atualizar Custo do Pedido à partir do Custo Médio"),
    ZAVRO_ALTERNA("ATUALIZA_TOTAIS_NOTA_FISCAL", "Atualiza os Totais na Nota Fiscal de Saída"),
    ZAVRO_ALTERNA("TRAVAR_FAT_VALOR_DIVERGENTE", "Travar Faturamento com Valores Divergentes"),
    ZAVRO_ALTERNA("IMP_RASTREAB_COMPROV_ENTREGA", "Imprimir Inf. Rastreabilidade no Comprovante de Entrega"),
    ZAVRO_ALTERNA("IMPRIME_CANHOTO_PENDENTE_FAT", "Imprimir Relação de Canhotos Pendentes por Cliente"),
    {.nome = "DBVerticalGrid_FaturamentoCANHOTO_PENDENTE_DIAS",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Spin,
     .legenda = "Com quantos dias ",
     .coluna = "CANHOTO_PENDENTE_DIAS"},
    ZAVRO_ALTERNA("ATIVAR_CONTROLE_DT_FATURAMENTO", "Ativar Controle Data Faturamento e validar Notas"),
    {.nome = "DBVerticalGrid_FaturamentoDATA_INICIO_CONTROLE_FAT",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Data,
     .legenda = "A partir da data",
     .coluna = "DATA_INICIO_CONTROLE_FAT"},
    ZAVRO_ALTERNA("EXIBIR_PEDIDO_NOTA_AVULSA", "Informar Pedido na Nota Avulsa"),
    ZAVRO_ALTERNA("IMPRIME_IPI_NOTA", "Imprime IPI Nota"),
    ZAVRO_ALTERNA("UTILIZA_FATURAMENTO_COTA", "Utiliza Faturamento por Cota"),
    ZAVRO_ALTERNA("NAO_UTILIZA_CONTA_ESPECPADRAO",
                  "NÃO utilizar cota para Espécie Cobrança preferencial do cliente"),
    ZAVRO_ALTERNA("COTA_FATURAMENTO_ATE", "Limitar Cota de Faturamento até"),
    {.nome = "DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Spin,
     .legenda = "A partir de quantos dias:  ",
     .coluna = "COTA_QUANTIDADE_DIAS"},
    ZAVRO_ALTERNA("UTILIZA_PESO_BRUTO", "Imprime Peso Bruto"),
    ZAVRO_ALTERNA("INF_NUMERO_LOTE_PRODUTO", "Informar Número do Lote de Produto"),
    ZAVRO_ALTERNA("IMPRIME_RECIBO_PGTO_ENTREGA", "Imprime Recibo de Pgto no Comprovante de Entrega"),
    ZAVRO_ALTERNA("UTILIZA_SELO_FISCAL", "Utiliza Selo Fiscal"),
    ZAVRO_ALTERNA("PESQUISA_AUTOMATICA_ROMANEIO", "Pesquisa automática de Romaneio no Faturamento"),
    {.nome = "DBVerticalGrid_FaturamentoDESCRICAO_TERMO_COMPROMISSO",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Botao,
     .legenda = "Termo Compromisso",
     .coluna = "DESCRICAO_TERMO_COMPROMISSO"},
    {.nome = "DBVerticalGrid_FaturamentoCODIGO_ESPECIE_MEIA_NOTA",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Botao,
     .legenda = "Espécie Titulo",
     .coluna = "CODIGO_ESPECIE_MEIA_NOTA"},
    {.nome = "DBVerticalGrid_FaturamentoDESCRICAO_ESPECIE_COBRANCA",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Botao,
     .legenda = "Espécie Cobrança",
     .coluna = "DESCRICAO_ESPECIE_COBRANCA"},
    {.nome = "DBVerticalGrid_FaturamentoVALOR_PAUTA_FIS",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Numero,
     .legenda = "Valor Pauta FIS",
     .coluna = "VALOR_PAUTA_FIS",
     .formato = "0.00; ,0.00"},
    {.nome = "DBVerticalGrid_FaturamentoDATA_EMISSAO_IMPOSTOS",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Radio,
     .legenda = "Data Emissão dos Títulos a Pagar de Impostos por data de",
     .coluna = "DATA_EMISSAO_IMPOSTOS",
     .itens = "Faturamento do Romaneio|Emissão da Nota",
     .valores = "F|N"},
    {.nome = "DBVerticalGrid_FaturamentoHORA_INICIO_FATURAMENTO",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Hora,
     .legenda = "Hora Início Faturamento",
     .coluna = "HORA_INICIO_FATURAMENTO"},
    {.nome = "DBVerticalGrid_FaturamentoCASA_DECIMAL_PESO_NFE",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Lista,
     .legenda = "Casas Decimais Peso na Nota",
     .coluna = "CASA_DECIMAL_PESO_NFE",
     .itens = "0|1|2|3",
     .valores = "0|1|2|3"},
    {.nome = "DBVerticalGrid_FaturamentoCASA_DECIMAL_QUANTIDADE_NFE",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Lista,
     .legenda = "Casas Decimais Quantidade da Nota",
     .coluna = "CASA_DECIMAL_QUANTIDADE_NFE",
     .itens = "0|1|2|3|4|5",
     .valores = "0|1|2|3|4|5"},
    {.nome = "DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow1",
     .tipo = TipoLinha::Radio,
     .legenda = "Hora de Saída Romaneio",
     .coluna = "HORA_SAIDA_FATURAMENTO",
     .itens = "Gerar automaticamente|SEMPRE Informar manualmente",
     .valores = "0|1"},
    {.nome = "DBVerticalGrid_FaturamentoCategoryRow2",
     .tipo = TipoLinha::Categoria,
     .legenda = "Produto Predominante"},
    {.nome = "DBVerticalGrid_FaturamentoTIPO_CARGA",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow2",
     .tipo = TipoLinha::ListaConsulta,
     .legenda = "Tipo da Carga",
     .coluna = "TIPO_CARGA",
     .lista = "Qr_TipoCarga|Código|Descrição"},
    {.nome = "DBVerticalGrid_FaturamentoSEQ_PRODUTO_PREDOMINANTE",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow2",
     .tipo = TipoLinha::ListaConsulta,
     .legenda = "Produto Predominante",
     .coluna = "SEQ_PRODUTO_PREDOMINANTE",
     .lista = "Qr_ProdutoPredominante|SEQUENCIAL_PRODUTO|Descrição"},
    {.nome = "DBVerticalGrid_FaturamentoPREENCHER_CEP_AUTOMATICAMENTE",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow2",
     .tipo = TipoLinha::Alterna,
     .legenda = "Preencher CEP Inicial e Final automaticamente",
     .coluna = "PREENCHER_CEP_AUTOMATICAMENTE",
     .itens = kSimNao},
    {.nome = "DBVerticalGrid_FaturamentoCategoryRow3",
     .tipo = TipoLinha::Categoria,
     .legenda = "Fechamento Pedidos Expedição Manual"},
    {.nome = "DBVerticalGrid_FaturamentoCONSISTE_EXPED_PESO_LIQUIDO",
     .categoria = "DBVerticalGrid_FaturamentoCategoryRow3",
     .tipo = TipoLinha::Alterna,
     .legenda = "Ativar Consistência Peso Líquido x Quantidade e Peso Expedido",
     .coluna = "CONSISTE_EXPED_PESO_LIQUIDO",
     .itens = kSimNao},
#undef ZAVRO_ALTERNA
};

constexpr Consulta kTipoCarga{.nome = "Qr_TipoCarga", .sql = "select *\nfrom zavro_fis.v_tipo_carga"};
constexpr Consulta kProdutoPredominante{
    .nome = "Qr_ProdutoPredominante",
    .sql =
        "select codigo_produto \"Código\"\n,   descricao      \"Descrição\"\n,   sequencial_produto\n"
        "from zavro_ven.v_produto\nwhere ativo = 'D'"};

// A switch row and the row it governs.
enum class AoDesligar { Zera, Limpa };
struct RegraSwitch {
  std::string_view chave;
  std::string_view dependente;
  AoDesligar desligado;
  void (AbaFaturamento::*regra)(bool mostrando);
};

constexpr RegraSwitch kSwitches[] = {
    {"UTILIZA_FATURAMENTO_COTA", "NAO_UTILIZA_CONTA_ESPECPADRAO", AoDesligar::Zera,
     &AbaFaturamento::HabilitaFaturamentoCota},
    {"COTA_FATURAMENTO_ATE", "COTA_QUANTIDADE_DIAS", AoDesligar::Limpa,
     &AbaFaturamento::HabilitaCotaFaturamentoDias},
    {"ATIVAR_CONTROLE_DT_FATURAMENTO", "DATA_INICIO_CONTROLE_FAT", AoDesligar::Limpa,
     &AbaFaturamento::HabilitaControleDataFaturamento},
    {"IMPRIME_CANHOTO_PENDENTE_FAT", "CANHOTO_PENDENTE_DIAS", AoDesligar::Limpa,
     &AbaFaturamento::HabilitaDiasCanhotoPendente},
};

// The lookup rows: button lookup, typed-value check, and the columns written.
struct LinhaPesquisa {
  std::string_view coluna;        // the row's column (what is typed)
  std::string_view colunaCodigo;  // the code written
  std::string_view colunaDescricao;
  std::string_view pesquisa;  // the button's lookup
  int colunaPesquisa;
  std::string_view tabela;  // the description of a chosen code
  std::string_view valor;
  std::string_view chave;
  std::string_view consulta;  // the typed-value check (a declared query: code, description)
  std::string_view parametro;
  std::string_view naoCadastrado;
};

constexpr LinhaPesquisa kPesquisas[] = {
    {.coluna = "CODIGO_ESPECIE_MEIA_NOTA",
     .colunaCodigo = "CODIGO_ESPECIE_MEIA_NOTA",
     .colunaDescricao = "DESCRICAO_ESPECIE_MEIA_NOTA",
     .pesquisa = "SELECT /*PRG#4512*/ codigo_especie \"Espécie Titulo\", descricao \"Descrição\" FROM "
                 "zavro_fin.especie_titulo ",
     .colunaPesquisa = 1,
     .tabela = "ZAVRO_FIN.ESPECIE_TITULO",
     .valor = "DESCRICAO",
     .chave = "CODIGO_ESPECIE",
     .consulta = "Q_ValidaEspecieTitulo",
     .parametro = "codigo_especie",
     .naoCadastrado = "Espécie Titulo não cadastrado !"},
    {.coluna = "DESCRICAO_TERMO_COMPROMISSO",
     .colunaCodigo = "ID_DOCUMENTO_TERMO_COMPROMISSO",
     .colunaDescricao = "DESCRICAO_TERMO_COMPROMISSO",
     .pesquisa =
         "SELECT MD.ID_MODELO_DOCUMENTO \"Código\", MD.DESCRICAO \"Descrição\"   FROM ZAVRO.MODELO_DOCUMENTO "
         "MD  WHERE EXISTS (SELECT 1                  FROM ZAVRO.MODELO_DOCUMENTO_PARAMETRO MDP            "
         "     WHERE MDP.ID_MODELO_DOCUMENTO = MD.ID_MODELO_DOCUMENTO                   AND MDP.NOME = "
         "'SEQUENCIAL_ROMANEIO') ORDER BY MD.ID_MODELO_DOCUMENTO ASC",
     .colunaPesquisa = 1,
     .tabela = "ZAVRO.MODELO_DOCUMENTO",
     .valor = "DESCRICAO",
     .chave = "ID_MODELO_DOCUMENTO",
     .consulta = "Q_ValidaTermoCompromisso",
     .parametro = "descricao",
     .naoCadastrado = "Termo Compromisso não cadastrado !"},
    // The collection species of a half invoice, as the order tab's default species lists them.
    {.coluna = "DESCRICAO_ESPECIE_COBRANCA",
     .colunaCodigo = "ESPECIE_COBRANCA_MEIA_NOTA",
     .colunaDescricao = "DESCRICAO_ESPECIE_COBRANCA",
     .pesquisa = "SELECT /*PRG#4512*/ ID_ESPECIE_COBRANCA \"Espécie Cobrança\", descricao \"Descrição\" FROM "
                 "ZAVRO_FIN.ESPECIE_COBRANCA ",
     .colunaPesquisa = 1,
     .tabela = "ZAVRO_FIN.ESPECIE_COBRANCA",
     .valor = "DESCRICAO",
     .chave = "ID_ESPECIE_COBRANCA",
     .consulta = "Q_ValidaEspecieCobranca",
     .parametro = "descricao",
     .naoCadastrado = "Espécie Cobrança não cadastrado !"},
};

constexpr Consulta kValidacoes[] = {
    {.nome = "Q_ValidaEspecieTitulo",
     .sql = "select codigo_especie    ,    descricao             from zavro_fin.especie_titulo  where upper( "
            "codigo_especie)= upper(:codigo_especie)"},
    {.nome = "Q_ValidaTermoCompromisso",
     .sql = "select md.id_modelo_documento    ,    md.descricao             from zavro.modelo_documento md  "
            "where "
            "upper( md.descricao)= upper(:descricao)"},
    {.nome = "Q_ValidaEspecieCobranca",
     .sql = "select id_especie_cobranca    ,    descricao             from zavro_fin.especie_cobranca  where "
            "upper( "
            "descricao)= upper(:descricao)"},
};

const LinhaPesquisa& pesquisaDaLinha(std::string_view coluna) {
  for (const LinhaPesquisa& p : kPesquisas)
    if (p.coluna == coluna) return p;
  throw std::out_of_range("lookup row not declared: " + std::string(coluna));
}

std::string nomeDaLinha(std::string_view coluna) {
  return std::string(kGrade) + std::string(coluna);
}

// ---- "Espécie / Série Notas Fiscais"

struct ParSerie {
  std::string_view legenda;
  std::string_view especie;
  std::string_view serie;
};

constexpr ParSerie kSeries[] = {
    {"Nota Saída", "ESPECIE", "SERIE"},
    {"Nota Entrada / Matéria-Prima", "ESPECIE_MATERIA_PRIMA", "SERIE_MATERIA_PRIMA"},
    {"Devolução  Entrada Suprimentos", "ESPECIE_DEVOLUCAO_ENTRADA", "SERIE_DEVOLUCAO_ENTRADA"},
    {"Devolução Entrada  Matéria-Prima", "ESPECIE_DEV_MATERIA_PRIMA", "SERIE_DEV_MATERIA_PRIMA"},
    {"Devolução Saída", "ESPECIE_DEVOLUCAO_SAIDA", "SERIE_DEVOLUCAO_SAIDA"},
    {"Nota  Serviço", "ESPECIE_NFSE", "SERIE_NFSE"},
    {"NF-e Entrada Produtor Rural", "ESPECIE_NFE_ENT_PRODUTOR_RURAL", "SERIE_NFE_ENT_PRODUTOR_RURAL"},
    {"NF-e Saída Produtor Rural", "ESPECIE_NFE_SAI_PRODUTOR_RURAL", "SERIE_NFE_SAI_PRODUTOR_RURAL"},
};

// The species and series edits are named after their columns.
std::string editDe(std::string_view coluna) {
  return "DBEdit_" + std::string(coluna);
}

// ---- "Cancelamento Nota"

// A reversal movement must be an entry whose species leaves the average cost alone.
bool tipoMovEstornoPermitido(const Leitura& l) {
  if (l.descricao.isNull()) return true;
  const db::Variant especie = session::RetornaCampo("ZAVRO_MAT.TIPO_MOVIMENTACAO", "CODIGO_ESPECIE",
                                                    "CODIGO_TIPO_MOVIMENTACAO", "OPERACAO = 'E'", l.codigo);
  if (especie.isNull()) return false;
  return !session::RetornaCampo("ZAVRO_MAT.ESPECIE", "CODIGO_ESPECIE", "CODIGO_ESPECIE",
                                "INCIDE_VALOR_CUSTO = 0 AND SOBREPOR_VALOR_CUSTO = 0", especie)
              .isNull();
}

constexpr Codigo kCodigos[] = {
    // The description follows the chosen type.
    {.edit = "DBEdit37",
     .botao = "SpeedButton22",
     .rotuloDescricao = "DBText26",
     .coluna = "CODIGO_BAIXA_CANCELAMENTO_NOTA",
     .colunaDescricao = "DESC_BAIXA_CANCELAMENTO_NOTA",
     .sql = "SELECT /*PRG#4512*/ Codigo_Tipo_Baixa \"Código\", Descricao \"Descrição\" FROM "
            "Zavro_Fin.Tipo_Baixa "
            "WHERE Tipo = 'N' ORDER BY Descricao",
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_FIN.TIPO_BAIXA",
     .valor = "DESCRICAO",
     .chave = "CODIGO_TIPO_BAIXA"},
    {.edit = "DBEdit48",
     .botao = "SpeedButton25",
     .rotuloDescricao = "DBText29",
     .coluna = "CODIGO_INSTRUCAO_CANCELAMENTO",
     .colunaDescricao = "DESC_INSTRUCAO_CANCELAMENTO",
     .sql = "SELECT /*PRG#4512*/ codigo_instrucao_cobranca \"Código\", descricao \"Descrição\" FROM "
            "zavro_fin.instrucao_cobranca where gera_remessa = 1 and tipo_complemento = 'C'",
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_FIN.INSTRUCAO_COBRANCA",
     .valor = "DESCRICAO",
     .chave = "CODIGO_INSTRUCAO_COBRANCA",
     .condicao = "tipo_complemento ='C' and gera_remessa = 1"},
    {.edit = "dbeTipoMovEstoqueEstorno",
     .botao = "btnPesquisaTipoMovEstoqueEstorno",
     .rotuloDescricao = "DbtTipoMovEstoqueEstorno",
     .coluna = "TIPO_MOV_ESTOQUE_CANCELAMENTO",
     .colunaDescricao = "Desc_Mov_Cancelamento_Estorno",
     .sql = "  SELECT T.CODIGO_TIPO_MOVIMENTACAO \"Código\"         ,T.DESCRICAO \"Descrição\"   FROM "
            "ZAVRO_MAT.TIPO_MOVIMENTACAO T       ,ZAVRO_MAT.ESPECIE E  WHERE T.CODIGO_ESPECIE = "
            "E.CODIGO_ESPECIE    AND "
            "T.OPERACAO = 'E'    AND E.INCIDE_VALOR_CUSTO = 0    AND E.SOBREPOR_VALOR_CUSTO = 0 ",
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_MAT.TIPO_MOVIMENTACAO",
     .valor = "DESCRICAO",
     .chave = "CODIGO_TIPO_MOVIMENTACAO",
     .vazio = Vazio::Ignora,
     .verifica = tipoMovEstornoPermitido,
     .recusaVerificacao = {.texto = "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de "
                                    "Movimentação de Entrada e que não incida no Custo Médio.",
                           .icone = Icone::Erro}},
    {.edit = "edtDestinoRecep",
     .botao = "btnDestino",
     .rotuloDescricao = "txtDestino",
     .coluna = "CODIGO_DESTINO",
     .colunaDescricao = "DESC_DESTINO_RECEP",
     .sql = "SELECT codigo_destino \"Código\", descricao \"Descrição\", ID_DESTINO_RECEPCAO_PRODUTO \"Id\"  "
            "FROM "
            "ZAVRO_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT where id_camara is null AND ATIVO = 1 order by "
            "codigo_destino",
     .operador = Operador::Contendo,
     .tabela = "ZAVRO_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT",
     .valor = "DESCRICAO",
     .chave = "CODIGO_DESTINO",
     .colunaChave = "ID_DESTINO_RECEPCAO",
     .valorChave = "ID_DESTINO_RECEPCAO_PRODUTO",
     .desconhecido = {.texto = "Destino de Recepção não encontrado. Por favor, verifique!",
                      .icone = Icone::Erro}},
    // ---- "Arquivo Expedição"
    {.edit = "dbedtAutoTexto",
     .botao = "spbPesquisarAutoTexto",
     .rotuloDescricao = "dbTxtDescricaoAutoTexto",
     .coluna = "ID_AUTO_TEXTO_EXPED_FAT_EMAIL",
     .colunaDescricao = "DESC_AUTO_TXT_EXPED_FAT_EMAIL",
     .sql = " SELECT AT.ID_AUTO_TEXTO AS \"Código\", AT.NOME AS \"Nome\", AT.ASSUNTO AS \"Assunto\", "
            "AT.MENSAGEM AS "
            "\"Mensagem\", AT.ID_PROCESSO_NOTIFICACAO AS \"Id Processo Notificação\", PN.DESCRICAO AS "
            "\"Descrição\" "
            "FROM ZAVRO.AUTO_TEXTO AT, ZAVRO.PROCESSO_NOTIFICACAO PN WHERE AT.ID_PROCESSO_NOTIFICACAO = "
            "PN.ID_PROCESSO_NOTIFICACAO(+) AND PN.ID_PROCESSO_NOTIFICACAO  = 7 ",
     .tabela = "ZAVRO.AUTO_TEXTO",
     .valor = "NOME",
     .chave = "ID_AUTO_TEXTO",
     .condicao = "ID_PROCESSO_NOTIFICACAO = 7",
     .desconhecido =
         {.texto = "Código Auto Texto informado não pertence ao Processo de Notificação 7 - Comercial!",
          .icone = Icone::Erro}},
    // ---- "Importação Nota Saída (Genérica)"
    {.edit = "DBEdit93",
     .botao = "SpeedButton42",
     .rotuloDescricao = "DBText53",
     .coluna = "ALMOXARIFADO_ESTOQUE_NOTA",
     .colunaDescricao = "NOME_ALMOXARIFADO_ESTOQUE_NOTA",
     .sql = " SELECT a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\"    FROM "
            "zavro_mat.v_almoxarifado a   "
            "WHERE a.codigo_empresa = :CODIGO_EMPRESA",
     .tabela = "zavro_mat.v_almoxarifado",
     .valor = "Nome",
     .chave = "Codigo_Almoxarifado",
     .desconhecido = {.texto = "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ",
                      .icone = Icone::Erro,
                      .limpa = Limpa::CodigoEDescricao}},
    {.edit = "DBEdit94",
     .botao = "SpeedButton43",
     .rotuloDescricao = "DBText54",
     .coluna = "TIPO_MOVIMENTACAO_IMPORTACAO",
     .colunaDescricao = "DESCRICAO_TIPO_MOV_IMPORTACAO",
     .sql = " SELECT m.codigo_tipo_movimentacao \"Código\", m.descricao \"Descrição\", m.operacao "
            "\"Operação\"    "
            "FROM ZAVRO_MAT.TIPO_MOVIMENTACAO M    WHERE M.OPERACAO = 'S'",
     .tabela = "zavro_mat.tipo_movimentacao",
     .valor = "descricao",
     .chave = "codigo_tipo_movimentacao"},
    // ---- "Frete" / "Geral"
    {.edit = "edtCFOPICMSFrete",
     .botao = "btnCFOPICMSFrete",
     .rotuloDescricao = "DBText45",
     .coluna = "RETENCAO_ICMS_FRETE_CFOP",
     .colunaDescricao = "RETENCAO_ICMS_FRETE_CFOP_DESC",
     .sql = "SELECT /*PRG# 4489*/ CODIGO_NATUREZA_OPERACAO \"Código\", UPPER(NOME) \"Descrição\"   FROM "
            "ZAVRO_MAT.NATUREZA_OPERACAO  WHERE OPERACAO = 'S'  ORDER BY NOME ",
     .tabela = "ZAVRO_MAT.NATUREZA_OPERACAO",
     .valor = "UPPER(NOME)",
     .chave = "CODIGO_NATUREZA_OPERACAO",
     .condicao = "OPERACAO = 'S'",
     .vazio = Vazio::Ignora,
     .desconhecido = {.texto = "Natureza de Operação de Saída informada não foi encontrada!",
                      .icone = Icone::Erro,
                      .limpa = Limpa::CodigoEDescricao}},
};

constexpr Controle kCancelamento[] = {
    {.tipo = Tipo::Codigo, .nome = "DBEdit37", .rotulo = "Tipo Baixa"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit48", .rotulo = "Instrução"},
    {.tipo = Tipo::Codigo, .nome = "dbeTipoMovEstoqueEstorno", .rotulo = "Tipo Mov. Estoque Estorno"},
    {.tipo = Tipo::Check,
     .nome = "chkExigeRecpFisRetEstCancelamento",
     .legenda = "Exige Recepção Física de Retorno do Estoque no Cancelamento",
     .coluna = "EXIGE_RECEPCAO_CANCELAMENTO"},
    {.tipo = Tipo::Check,
     .nome = "cxRetornoAutomatico",
     .legenda = "Realiza retorno automático do Estoque",
     .coluna = "REALIZA_RECEPCAO_AUTO"},
    {.tipo = Tipo::Grupo, .nome = "grExigeRecepcao"},
    {.tipo = Tipo::Codigo, .nome = "edtDestinoRecep", .rotulo = "Destino Recepção", .pai = "grExigeRecepcao"},
};

constexpr Controle kArquivoExpedicao[] = {
    {.tipo = Tipo::Grupo,
     .nome = "GroupBoxArquivoExpedicao",
     .legenda = "Envia Arquivo da Expedição por E-mail no Faturamento"},
    {.tipo = Tipo::Codigo,
     .nome = "dbedtAutoTexto",
     .rotulo = "Auto Texto",
     .pai = "GroupBoxArquivoExpedicao"},
};

constexpr Controle kImportacao[] = {
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox63",
     .legenda = "Gerar Saída do Estoque",
     .coluna = "GERA_ESTOQUE_IMPORTACAO_NOTA"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit93", .rotulo = "Almoxarifado"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit94", .rotulo = "Tipo Movimentação"},
    {.tipo = Tipo::Painel, .nome = "pnlEtqOV"},
    {.tipo = Tipo::Botao, .nome = "btnMarcarTodos", .legenda = "Marcar Todos", .pai = "pnlEtqOV"},
    {.tipo = Tipo::Botao,
     .nome = "btnDesmarcarTodos",
     .legenda = "Desmarcar Todos",
     .pai = "pnlEtqOV",
     .mesmaLinha = true},
    {.tipo = Tipo::Botao,
     .nome = "btnInverterSelecao",
     .legenda = "Inverter Seleção",
     .pai = "pnlEtqOV",
     .mesmaLinha = true},
};

constexpr Controle kDanfe[] = {
    {.tipo = Tipo::Memo, .nome = "mmDados", .coluna = "DADOS_ADICIONAIS_DANFE"},
    {.tipo = Tipo::Botao, .nome = "bAdicionaVariavelDados", .legenda = "Adiciona Variável"},
    {.tipo = Tipo::Botao, .nome = "b_modificaDanfe", .legenda = "Histórico", .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox76",
     .legenda = "Incluir Linha Digitável do Boleto (Disponível para Boletos Velmora)",
     .coluna = "INCLUIR_LINHA_DIGITAVEL_DANFE"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox71",
     .legenda = "Não incluir resumo de impostos nas informações complementares (ICMS,PIS/COFINS)",
     .coluna = "NAO_IMPRIMIR_INF_COMP_IMPOSTOS"},
};

constexpr Controle kVolume[] = {
    {.tipo = Tipo::Rotulo,
     .nome = "lblVolumeProduto",
     .legenda = "Inclua aqui os produtos que devem assumir a quantidade de volume da Nota Fiscal"},
    {.tipo = Tipo::Botao, .nome = "btnAdicionaVolumeProduto", .legenda = "Ad&iciona"},
    {.tipo = Tipo::Botao, .nome = "btnExcluiVolumeProduto", .legenda = "Excl&ui", .mesmaLinha = true},
};

constexpr Controle kObservacoes[] = {
    {.tipo = Tipo::Edit,
     .nome = "DBEdit_OBSERVACAO_NOTA_PAUTA",
     .rotulo = "Observação para Notas na Pauta",
     .coluna = "OBSERVACAO_NOTA_PAUTA"},
    {.tipo = Tipo::Memo,
     .nome = "DBMemo_OBSERVACAO_CORPO_NOTA",
     .rotulo = "Observação Corpo Nota",
     .coluna = "OBSERVACAO_CORPO_NOTA"},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit_OBSERVACAO_LOCAL_ENTREGA",
     .rotulo = "Observação Local de Entrega",
     .coluna = "OBSERVACAO_LOCAL_ENTREGA"},
};

constexpr Controle kFreteGeral[] = {
    {.tipo = Tipo::Lookup,
     .nome = "dblkModalidadeFrete",
     .rotulo = "Modalidade de Frete Padrão",
     .coluna = "FRETE_PADRAO",
     .lista = "Q_ModalidadePadrao|CODIGO_MODALIDADE_FRETE|DESC_MODALIDADE"},
    {.tipo = Tipo::Radio,
     .nome = "cxDBRAtribuirModFrete",
     .legenda = "Atribuir Modalidade Frete",
     .coluna = "ATRIBUIR_MOD_FRETE",
     .itens = "Romaneio|Pedido",
     .valores = "0|1",
     .colunas = 2},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox37",
     .legenda = "Realizar Fechamento de Frete no Faturamento",
     .coluna = "FECHAMENTO_FRETE_FATURAMENTO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox52",
     .legenda = "Calcular valor Frete Automáticamente conforme Tabela de Preço Frete",
     .coluna = "CALCULA_FRETE_AUTOMATICO"},
    {.tipo = Tipo::Check,
     .nome = "chkRetencaoICMSFrete",
     .legenda = "Gerar Retenção ICMS Frete sobre operações Interestaduais",
     .coluna = "RETENCAO_ICMS_FRETE"},
    {.tipo = Tipo::Edit,
     .nome = "edtAliquotaICMSFrete",
     .rotulo = "Aliquota",
     .coluna = "RETENCAO_ICMS_FRETE_ALIQUOTA",
     .unidade = "%"},
    {.tipo = Tipo::Codigo, .nome = "edtCFOPICMSFrete", .rotulo = "CFOP"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox55",
     .legenda = "Imprime ICMS Frete nas Observações da Nota",
     .coluna = "IMPRIME_ICMS_FRETE_NOTA"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox17",
     .legenda = "Informar valor Frete no Pedido (Aplicável somente para Modalidade igual 0 e 3)",
     .coluna = "UTILIZA_FRETE_PEDIDO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox6",
     .legenda = "Imprimir Valor Frete nas Observações Adicionais da NFe",
     .coluna = "EXIBE_VALOR_FRETE_NFE"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox51",
     .legenda = "Validar Modalidade Frete ao montar Romaneio",
     .coluna = "VALIDAR_TIPO_FRETE_ROMANEIO"},
    {.tipo = Tipo::Check,
     .nome = "chkSomaFreteBaseIPI",
     .legenda = "Desconsiderar o Valor do Frete na Base de Cálculo do IPI",
     .coluna = "DESCONSIDERA_FRETE_BASE_IPI"},
};

constexpr Controle kFreteModalidade[] = {
    {.tipo = Tipo::Botao, .nome = "btnAdicionaModalidade", .legenda = "Ad&iciona"},
    {.tipo = Tipo::Botao, .nome = "btnExcluiModalidade", .legenda = "Excl&ui", .mesmaLinha = true},
};

constexpr Regra kRegras[] = {
    {.gatilho = "chkExigeRecpFisRetEstCancelamento",
     .inverso = true,
     .alvos = "cxRetornoAutomatico",
     .passo = Passo::HabilitaRetornoAutomaticoCancelamento},
    {.gatilho = "cxRetornoAutomatico",
     .inverso = true,
     .alvos = "chkExigeRecpFisRetEstCancelamento",
     .passo = Passo::MarcaRetornoAutomatico},
    {.gatilho = "cxRetornoAutomatico",
     .alvos = "edtDestinoRecep|btnDestino",
     .cores = Cores::BrancoCinza,
     .limpa = "CODIGO_DESTINO|DESC_DESTINO_RECEP|ID_DESTINO_RECEPCAO",
     .passo = Passo::MarcaRetornoAutomatico},
    {.gatilho = "DBCheckBox63",
     .alvos = "DBEdit93|SpeedButton42|DBEdit94|SpeedButton43|pnlEtqOV|cxGrid1",
     .cores = Cores::JanelaMenu,
     .passo = Passo::HabilitaSaidaEstoqueImportacao},
    {.gatilho = "DBCheckBox37",
     .alvos = "DBCheckBox52|chkRetencaoICMSFrete",
     .limpa =
         "CALCULA_FRETE_AUTOMATICO|RETENCAO_ICMS_FRETE|RETENCAO_ICMS_FRETE_ALIQUOTA|RETENCAO_ICMS_FRETE_CFOP|"
         "RETENCAO_ICMS_FRETE_CFOP_DESC",
     .passo = Passo::FechamentoFreteFaturamentoClick},
};

constexpr Consulta kGeraSaidaEstoque{
    .nome = "Q_GeraSaidaEstoque",
    .sql =
        "SELECT G.CODIGO_FAMILIA, G.CODIGO_GRUPO, G.NOME NOME_GRUPO, F.NOME NOME_FAMILIA, "
        "G.BAIXA_ESTOQUE_IMPORTACAO_NOTA\nFROM ZAVRO_MAT.GRUPO G,\nZAVRO_MAT.FAMILIA "
        "F,\nZAVRO_MAT.ALMOXARIFADO A\n"
        "WHERE G.CODIGO_FAMILIA = F.CODIGO_FAMILIA\nAND F.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO\n"
        "ORDER BY G.CODIGO_FAMILIA,\nG.CODIGO_GRUPO",
    .tabela = "ZAVRO_MAT.GRUPO",
    .chave = "CODIGO_FAMILIA|CODIGO_GRUPO",
    .naoGravadas = "NOME_GRUPO|NOME_FAMILIA"};

constexpr Consulta kVolumeProduto{
    .nome = "Q_VolumeProduto",
    .sql =
        "select /*PRG#4512*/ p.sequencial_produto,\np.codigo_produto,\np.descricao,\np.assume_volume_nota\n"
        "from zavro_ven.produto p\n"
        "where sequencial_produto = decode(:sequencial_produto,0,sequencial_produto,:sequencial_produto)\n"
        "and p.assume_volume_nota = :assume_volume_nota\norder by p.descricao",
    .tabela = "ZAVRO_VEN.PRODUTO",
    .chave = "SEQUENCIAL_PRODUTO"};

constexpr Consulta kModalidadePadrao{
    .nome = "Q_ModalidadePadrao",
    .sql =
        "SELECT TO_CHAR(CODIGO_MODALIDADE_FRETE) CODIGO_MODALIDADE_FRETE,\n"
        "SUBSTR(CODIGO_MODALIDADE_FRETE||' - '||DESCRICAO,1,120) DESC_MODALIDADE\n"
        "FROM ZAVRO_FIS.MODALIDADE_FRETE_NFE\nWHERE CODIGO_MODALIDADE_FRETE IN (0,1,2,3,4,9)"};

constexpr Consulta kModalidadeFrete{
    .nome = "Q_ModalidadeFrete",
    .sql =
        "SELECT M.*,\nDECODE(M.TIPO_TRANSPORTE, 'P', 'Próprio', 'T', 'Terceiro', 'X', '-') "
        "TIPO_TRANSPORTE_DESC\n"
        "FROM ZAVRO_FIS.MODALIDADE_FRETE_NFE M\nORDER BY TO_NUMBER(M.CODIGO_MODALIDADE_FRETE) ASC",
    .tabela = "ZAVRO_FIS.MODALIDADE_FRETE_NFE",
    .chave = "CODIGO_MODALIDADE_FRETE",
    .naoGravadas = "TIPO_TRANSPORTE_DESC"};

// The buttons that write shared tables at once.
constexpr std::string_view kEscrevemJa[] = {
    "btnMarcarTodos",         "btnDesmarcarTodos",     "btnInverterSelecao", "btnAdicionaVolumeProduto",
    "btnExcluiVolumeProduto", "btnAdicionaModalidade", "btnExcluiModalidade"};

constexpr std::string_view kTrechoConsumidorFinal = "<trecho_observacoes_consumidor_final>";
constexpr std::string_view kInicioTrecho = "<inicio_trecho_consumidor_final> ";
constexpr std::string_view kFinalTrecho = "<final_trecho_consumidor_final>";

bool ligado(const db::Field& f) {
  return !f.isNull() && f.asString() == "1";
}

void AbreVolumeProduto(db::Query& q, double produto, double assume) {
  q.close();
  q.paramByName("sequencial_produto").setValue(db::Variant(produto));
  q.paramByName("assume_volume_nota").setValue(db::Variant(assume));
  q.open();
}

std::unique_ptr<Aba> criaAbaFaturamento(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaFaturamento>(editor);
}

}  // namespace

extern const RegistroAba aba_faturamento;
const RegistroAba aba_faturamento{.ordem = 40, .folha = "TabSheet5", .cria = &criaAbaFaturamento};

AbaFaturamento::AbaFaturamento(TF_ParametrosVendaDetalhe& editor) : editor_(editor) {
  Kit& kit = editor.kit;
  editor.declaraConsulta(kTipoCarga);
  editor.declaraConsulta(kProdutoPredominante);
  for (const Consulta& c : kValidacoes) editor.declaraConsulta(c);

  // The grid at the top of the tab, the pages below it.
  ui::VerticalGrid& vgrid = kit.grade(editor.sheet("TabSheet5"), kGrade, kLinhas, kAparencia);
  vgrid.setAlign(ui::Align::Top);
  vgrid.setSize(vgrid.width(), kAlturaGrade);
  editor.pageControl("PageControl4").setAlign(ui::Align::Client);

  for (const RegraSwitch& s : kSwitches) {
    editor.get<ui::VGridRow>(nomeDaLinha(s.chave)).onEditValueChanged = [this, &s](ui::Component&) {
      editor_.get<ui::VerticalGrid>(kGrade).postEditValue();
      (this->*s.regra)(false);
    };
  }
  editor.passos.registra(Passo::HabilitaFaturamentoCota, [this] { HabilitaFaturamentoCota(true); });
  editor.passos.registra(Passo::HabilitaCotaFaturamentoDias, [this] { HabilitaCotaFaturamentoDias(true); });
  editor.passos.registra(Passo::HabilitaControleDataFaturamento,
                         [this] { HabilitaControleDataFaturamento(true); });
  editor.passos.registra(Passo::HabilitaDiasCanhotoPendente, [this] { HabilitaDiasCanhotoPendente(true); });
  editor.passos.registra(Passo::ExpandeCategoriasGridFaturamento,
                         [this] { editor_.get<ui::VerticalGrid>(kGrade).expandAll(); });
  editor.get<ui::VGridRow>(nomeDaLinha("DBEditorHORA_SAIDA_FATURAMENTO")).onEditValueChanged =
      [this](ui::Component&) { HoraSaidaFaturamentoChange(); };
  editor.get<ui::VGridRow>(nomeDaLinha("DISTRIBUICAO_MARCHANT")).onEditValueChanged = [this](ui::Component&) {
    editor_.get<ui::VerticalGrid>(kGrade).postEditValue();
  };
  for (const LinhaPesquisa& p : kPesquisas) {
    ui::VGridRow& row = editor.get<ui::VGridRow>(nomeDaLinha(p.coluna));
    row.onButtonClick = [this, &p](ui::Component&) { PesquisaLinha(p.coluna); };
    row.onValidate = [this, &p](ui::VGridRow&, std::string& texto) { ValidaLinha(p.coluna, texto); };
  }

  // "Espécie / Série Notas Fiscais"
  ui::TabSheet& series = editor.sheet("TabSheet18");
  auto& cabecalho = editor.make<ui::Label>(&series, "LBL_EspecieSerie");
  cabecalho.setCaption("Espécie                Série");
  for (const ParSerie& s : kSeries) {
    auto& rotulo = editor.make<ui::Label>(&series, "LBL_" + std::string(s.serie));
    rotulo.setCaption(std::string(s.legenda));
    auto& especie = editor.make<ui::Edit>(&series, editDe(s.especie), "TDBEdit");
    especie.bind(&editor.record(), std::string(s.especie));
    especie.setBesidePrevious(true);
    auto& serie = editor.make<ui::Edit>(&series, editDe(s.serie), "TDBEdit");
    serie.bind(&editor.record(), std::string(s.serie));
    serie.setBesidePrevious(true);
    serie.onExit = [this](ui::Component&) { SerieExit(); };
  }
  static constexpr Controle kNumeracao[] = {
      {.tipo = Tipo::Check,
       .nome = "DBCheckBox22",
       .legenda = "Ativa controle de numeração de notas por espécie e série",
       .coluna = "CONTROLA_NUMERACAO_NOTA"}};
  kit.cria(series, kNumeracao);

  kit.cria(editor.sheet("TabSheet19"), kCancelamento, kCodigos);
  editor.get<ui::SpeedButton>("btnDestino").onClick = [this](ui::Component&) { btnDestinoClick(); };
  kit.cria(editor.sheet("TabArquivoExpedicao"), kArquivoExpedicao, kCodigos);

  // "Importação Nota Saída (Genérica)": the material groups, written as they change.
  ui::TabSheet& importacao = editor.sheet("TabSheet23");
  kit.cria(importacao, kImportacao, kCodigos);
  db::Query& grupos = editor.declaraConsulta(kGeraSaidaEstoque);
  ui::DataGrid& cxGrid1 = kit.gradeConsulta(importacao, "cxGrid1", "Q_GeraSaidaEstoque",
                                            "BAIXA_ESTOQUE_IMPORTACAO_NOTA=|CODIGO_FAMILIA=Famíla|"
                                            "NOME_FAMILIA=Descrição|CODIGO_GRUPO=Grupo|NOME_GRUPO=Descrição");
  cxGrid1.editing = true;
  for (ui::GridColumn* c : cxGrid1.columns()) c->editable = c->fieldName == "BAIXA_ESTOQUE_IMPORTACAO_NOTA";
  cxGrid1.columns().front()->kind = ui::ColumnKind::CheckBox;
  grupos.beforeInsert = [](db::Dataset&) { throw db::Abort(); };
  grupos.afterPost = [](db::Dataset& d) { static_cast<db::Query&>(d).applyUpdates(); };
  editor.get<ui::SpeedButton>("btnMarcarTodos").onClick = [this](ui::Component&) { MarcaGrupos(1); };
  editor.get<ui::SpeedButton>("btnDesmarcarTodos").onClick = [this](ui::Component&) { MarcaGrupos(0); };
  editor.get<ui::SpeedButton>("btnInverterSelecao").onClick = [this](ui::Component&) { MarcaGrupos(-1); };

  // "Dados Adicionais Danfe"
  kit.cria(editor.sheet("tsDadosAdicionaisDanfe"), kDanfe);
  auto& memo = editor.get<ui::Memo>("mmDados");
  memo.onKeyDown = [this](ui::Component&, int& key, unsigned) {
    if (key != ui::vk::F3) return;
    key = 0;
    bAdicionaVariavelDadosClick();
  };
  editor.get<ui::SpeedButton>("bAdicionaVariavelDados").onClick = [this](ui::Component&) {
    bAdicionaVariavelDadosClick();
  };
  editor.get<ui::SpeedButton>("b_modificaDanfe").onClick = [this](ui::Component&) { b_modificaDanfeClick(); };

  // "Volume por Produto": the product flag, written as it changes.
  ui::TabSheet& volume = editor.sheet("tsVolumeProduto");
  kit.cria(volume, kVolume);
  db::Query& produtos = editor.declaraConsulta(kVolumeProduto);
  produtos.afterPost = [](db::Dataset& d) { static_cast<db::Query&>(d).applyUpdates(); };
  kit.gradeConsulta(volume, "cxGridVolumeProduto", "Q_VolumeProduto",
                    "CODIGO_PRODUTO=Código|DESCRICAO=Descrição");
  editor.get<ui::SpeedButton>("btnAdicionaVolumeProduto").onClick = [this](ui::Component&) {
    AdicionaVolumeProduto();
  };
  editor.get<ui::SpeedButton>("btnExcluiVolumeProduto").onClick = [this](ui::Component&) {
    ExcluiVolumeProduto();
  };

  kit.cria(editor.sheet("tabObservacaoNota"), kObservacoes);

  // "Frete"
  editor.declaraConsulta(kModalidadePadrao);
  kit.cria(editor.sheet("tbFreteGeral"), kFreteGeral, kCodigos);
  editor.get<ui::LookupComboBox>("dblkModalidadeFrete").onCloseUp = [this](ui::Component&) {
    editor_.passo(Passo::LayoutRoteirizacaoCloseUp);
  };
  ui::TabSheet& modalidades = editor.sheet("tabFreteModalidade");
  kit.cria(modalidades, kFreteModalidade);
  db::Query& modalidade = editor.declaraConsulta(kModalidadeFrete);
  modalidade.beforePost = [](db::Dataset& d) { ValidaModalidadeFrete(d); };
  modalidade.afterPost = [this](db::Dataset& d) {
    static_cast<db::Query&>(d).applyUpdates();
    editor_.get<ui::DataGrid>("cxGridModalidade").editing = false;
  };
  modalidade.afterDelete = [](db::Dataset& d) { static_cast<db::Query&>(d).applyUpdates(); };
  kit.gradeConsulta(
      modalidades, "cxGridModalidade", "Q_ModalidadeFrete",
      "CODIGO_MODALIDADE_FRETE=Código|DESCRICAO=Descrição|TIPO_TRANSPORTE_DESC=Tipo Transporte");
  editor.get<ui::SpeedButton>("btnAdicionaModalidade").onClick = [this](ui::Component&) {
    AdicionaModalidade();
  };
  editor.get<ui::SpeedButton>("btnExcluiModalidade").onClick = [this](ui::Component&) { ExcluiModalidade(); };

  kit.regras(kRegras);
  editor.get<ui::CheckBox>("chkExigeRecpFisRetEstCancelamento").onClick = [this](ui::Component&) {
    chkExigeRecpFisRetEstCancelamentoClick();
  };
  // After the show, a change of the box is the user's.
  editor.get<ui::CheckBox>("chkRetencaoICMSFrete").onClick = [this](ui::Component&) {
    chkRetencaoICMSFreteClick(editor_.Pronto);
  };
  editor.passos.registra(Passo::RetencaoIcmsFreteClick, [this] { chkRetencaoICMSFreteClick(false); });
  editor.pageControl("PageControl4").onChange = [this](ui::Component&) { PageControl4Change(); };
  editor.passos.registra(Passo::HabilitaSaidaEstoqueImportacao, [this] {
    editor_.kit.desabilitaSemDireito(kEscrevemJa);
    if (editor_.kit.semDireito()) editor_.get<ui::DataGrid>("cxGrid1").editing = false;
  });
}

// ---- the grid's switches

namespace {

// Makes a row editable or read-only (its style names follow, see kAparencia).
void editavel(ui::VGridRow& row, bool sim) {
  row.setReadOnly(!sim);
  row.setStyle(sim ? ui::RowStyle::Plain : ui::RowStyle::Grey);
}

}  // namespace

void AbaFaturamento::HabilitaFaturamentoCota(bool) {
  db::Query& r = editor_.kit.registro();
  if (!r.active()) return;
  const bool on = ligado(r.fieldByName("UTILIZA_FATURAMENTO_COTA"));
  editavel(editor_.get<ui::VGridRow>(nomeDaLinha("NAO_UTILIZA_CONTA_ESPECPADRAO")), on);
  db::Field& especie = r.fieldByName("NAO_UTILIZA_CONTA_ESPECPADRAO");
  if (!on && r.isEditing() && (especie.isNull() || especie.asFloat() != 0))
    especie.setValue(db::Variant(0.0));
}

void AbaFaturamento::HabilitaCotaFaturamentoDias(bool) {
  db::Query& r = editor_.kit.registro();
  if (!r.active()) return;
  const bool on = ligado(r.fieldByName("COTA_FATURAMENTO_ATE"));
  editavel(editor_.get<ui::VGridRow>(nomeDaLinha("COTA_QUANTIDADE_DIAS")), on);
  if (!on && r.isEditing() && !r.fieldByName("COTA_QUANTIDADE_DIAS").isNull())
    r.fieldByName("COTA_QUANTIDADE_DIAS").clear();
}

void AbaFaturamento::HabilitaControleDataFaturamento(bool) {
  db::Query& r = editor_.kit.registro();
  if (!r.active()) return;
  const bool on = ligado(r.fieldByName("ATIVAR_CONTROLE_DT_FATURAMENTO"));
  editavel(editor_.get<ui::VGridRow>(nomeDaLinha("DATA_INICIO_CONTROLE_FAT")), on);
  db::Field& data = r.fieldByName("DATA_INICIO_CONTROLE_FAT");
  if (!r.isEditing()) return;
  if (on && data.isNull())
    data.setValue(db::Variant(db::DateTime{std::floor(session::DataHoraServidor().days) - 10}));
  else if (!on && !data.isNull())
    data.clear();
}

// Reversed: turning the list on clears the days; shown off, the days are cleared too.
void AbaFaturamento::HabilitaDiasCanhotoPendente(bool mostrando) {
  db::Query& r = editor_.kit.registro();
  if (!r.active()) return;
  const bool on = ligado(r.fieldByName("IMPRIME_CANHOTO_PENDENTE_FAT"));
  editavel(editor_.get<ui::VGridRow>(nomeDaLinha("CANHOTO_PENDENTE_DIAS")), on);
  // At the show a 0 already means "no days": clearing it would only mark the record changed.
  db::Field& dias = r.fieldByName("CANHOTO_PENDENTE_DIAS");
  const bool limpa = mostrando ? !on && !dias.isNull() && dias.asFloat() != 0 : on && !dias.isNull();
  if (limpa && r.isEditing()) dias.clear();
}

void AbaFaturamento::HoraSaidaFaturamentoChange() {
  editor_.get<ui::VerticalGrid>(kGrade).postEditValue();
  db::Query& r = editor_.kit.registro();
  const db::Field& hora = r.fieldByName("HORA_SAIDA_FATURAMENTO");
  if (hora.isNull() || hora.asString() != "1" || save::Fn_CalculoFaturamentoMetodoM()) return;
  ui::messageBox(
      "Informar manualmente o horário de saída é permitido somente quando o método de faturamente for "
      "\"M\"",
      ui::MessageIcon::Warning);
  editor_.kit.registroEmEdicao().fieldByName("HORA_SAIDA_FATURAMENTO").setValue(db::Variant(0.0));
  throw db::Abort();
}

// ---- the lookup rows

void AbaFaturamento::PesquisaLinha(std::string_view linha) {
  const LinhaPesquisa& p = pesquisaDaLinha(linha);
  Kit& kit = editor_.kit;
  const db::Variant escolhido =
      kit.pesquisa(PedidoPesquisa{.sql = std::string(p.pesquisa),
                                  .colunaResultado = 1,
                                  .colunaPesquisa = p.colunaPesquisa,
                                  .operador = static_cast<int>(Operador::Finalizado)});
  if (escolhido.isNull()) return;
  db::Dataset& r = kit.registroEmEdicao();
  r.fieldByName(p.colunaCodigo).setValue(escolhido);
  r.fieldByName(p.colunaDescricao).setValue(session::RetornaCampo(p.tabela, p.valor, p.chave, "", escolhido));
}

void AbaFaturamento::ValidaLinha(std::string_view linha, std::string& texto) {
  db::Query& r = editor_.kit.registro();
  // A typed value resets the flag; a refused one leaves it at "S" until the next.
  editor_.ValidacaoGridFaturamento = "N";
  if (!r.isEditing()) return;
  const LinhaPesquisa& p = pesquisaDaLinha(linha);
  if (texto.empty()) {
    r.fieldByName(p.colunaCodigo).clear();
    r.fieldByName(p.colunaDescricao).clear();
    return;
  }
  db::Query& q = editor_.query(p.consulta);
  q.close();
  q.paramByName(p.parametro).setAsString(texto);
  q.open();
  if (q.isEmpty()) {
    ui::messageBox(std::string(p.naoCadastrado), ui::MessageIcon::Warning);
    editor_.ValidacaoGridFaturamento = "S";
    r.fieldByName(p.colunaCodigo).clear();
    throw db::Abort();
  }
  const db::Variant codigo = q.field(0).value();
  const db::Variant descricao = q.field(1).value();
  q.close();
  r.fieldByName(p.colunaCodigo).setValue(codigo);
  r.fieldByName(p.colunaDescricao).setValue(descricao);
  texto = (p.coluna == p.colunaCodigo ? codigo : descricao).asText();
}

// ---- series and cancellation

void AbaFaturamento::SerieExit() {
  db::Query& r = editor_.kit.registro();
  if (!r.active()) return;
  const db::Field& serie = r.fieldByName("SERIE");
  if (serie.isNull() || serie.asString().find_first_not_of(' ') == std::string::npos)
    editor_.kit.registroEmEdicao().fieldByName("SERIE").setValue(db::Variant("-"));
}

void AbaFaturamento::chkExigeRecpFisRetEstCancelamentoClick() {
  editor_.kit.aplicaRegras("chkExigeRecpFisRetEstCancelamento");
  if (!editor_.get<ui::CheckBox>("chkExigeRecpFisRetEstCancelamento").checked()) return;
  db::Dataset& r = editor_.kit.registroEmEdicao();
  if (ligado(r.fieldByName("REALIZA_RECEPCAO_AUTO")))
    r.fieldByName("REALIZA_RECEPCAO_AUTO").setValue(db::Variant(0.0));
  editor_.get<ui::Edit>("edtDestinoRecep").setText("");
}

// The destinations with or without a chamber, as the workstation may address chambers;
// the choice is the destination's id, its code follows.
void AbaFaturamento::btnDestinoClick() {
  kit::CampoCodigo& campo = editor_.kit.codigo("edtDestinoRecep");
  if (!campo.botao->effectivelyEnabled()) return;
  campo.edit->setFocus();
  const char* camara = editor_.PermiteEnderecarCamara == 1 ? "not null" : "null";
  const db::Variant id = editor_.kit.pesquisa(PedidoPesquisa{
      .sql = std::string(
                 "SELECT codigo_destino \"Código\", descricao \"Descrição\", ID_DESTINO_RECEPCAO_PRODUTO "
                 "\"Id\"  FROM ZAVRO_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT where id_camara is ") +
             camara + " AND ATIVO = 1 order by codigo_destino",
      .colunaResultado = 3,
      .colunaPesquisa = 2,
      .operador = static_cast<int>(Operador::Contendo)});
  if (id.isNull()) return;
  db::Dataset& r = editor_.kit.registroEmEdicao();
  r.fieldByName("ID_DESTINO_RECEPCAO").setValue(id);
  r.fieldByName("CODIGO_DESTINO")
      .setValue(session::RetornaCampo("ZAVRO_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT", "CODIGO_DESTINO",
                                      "ID_DESTINO_RECEPCAO_PRODUTO", "", id));
  editor_.kit.saidaCodigo(campo);
}

void AbaFaturamento::cxRetornoAutomaticoClick() {
  editor_.kit.aplicaRegras("cxRetornoAutomatico");
}

// ---- generic import: the groups the grid shows

void AbaFaturamento::MarcaGrupos(int alvo) {
  if (editor_.kit.semDireito()) return;
  ui::DataGrid& g = editor_.get<ui::DataGrid>("cxGrid1");
  g.forEachShownRow([alvo](db::Dataset& d) {
    db::Field& f = d.fieldByName("BAIXA_ESTOQUE_IMPORTACAO_NOTA");
    const int atual = ligado(f) ? 1 : 0;
    const int novo = alvo < 0 ? 1 - atual : alvo;
    if (novo == atual && !f.isNull()) return;
    d.edit();
    f.setValue(db::Variant(static_cast<double>(novo)));
    d.post();
  });
}

// ---- DANFE additional data

void AbaFaturamento::InsereVariavelDados(const std::string& campo) {
  auto& memo = editor_.get<ui::Memo>("mmDados");
  std::string texto = memo.text();
  const auto inicio =
      static_cast<std::size_t>(std::min<int>(memo.selStart(), static_cast<int>(texto.size())));
  const auto tamanho = std::min<std::size_t>(memo.selLength(), texto.size() - inicio);
  std::string inserido = campo;
  std::size_t caret = inicio + campo.size();
  if (campo == kTrechoConsumidorFinal) {
    inserido = std::string(kInicioTrecho) + std::string(kFinalTrecho);
    caret = inicio + kInicioTrecho.size();
  }
  texto.replace(inicio, tamanho, inserido);
  editor_.kit.registroEmEdicao().fieldByName("DADOS_ADICIONAIS_DANFE").setValue(db::Variant(texto));
  memo.setSelection(static_cast<int>(caret), 0);
}

void AbaFaturamento::bAdicionaVariavelDadosClick() {
  editor_.get<ui::Memo>("mmDados").setFocus();
  const db::Variant campo = editor_.kit.pesquisa(PedidoPesquisa{
      .sql = "SELECT T.CAMPO \"Campo\",                                                    T.SIGNIFICADO "
             "\"Significado\"                                    FROM "
             "TABLE(ZAVRO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL) T",
      .colunaResultado = 1,
      .colunaPesquisa = 2,
      .operador = static_cast<int>(Operador::Iniciado)});
  if (!campo.isNull()) InsereVariavelDados(campo.asText());
}

void AbaFaturamento::b_modificaDanfeClick() {
  editor_.dialogos().MostraHistoricoDadosAdicionais();
}

// ---- freight

void AbaFaturamento::DBCheckBox37Click() {
  editor_.kit.aplicaRegras("DBCheckBox37");
}

// Only while the record is edited; the user's own check starts the rate at 0.
void AbaFaturamento::chkRetencaoICMSFreteClick(bool doUsuario) {
  db::Query& r = editor_.kit.registro();
  if (!r.active() || !r.isEditing()) return;
  const bool on = editor_.get<ui::CheckBox>("chkRetencaoICMSFrete").checked();
  for (const char* nome : {"edtAliquotaICMSFrete", "edtCFOPICMSFrete"}) {
    auto& e = editor_.get<ui::Edit>(nome);
    e.setReadOnly(!on);
    e.setColor(on ? ui::Color::White : ui::Color::ButtonFace);
  }
  if (on) {
    if (doUsuario) r.fieldByName("RETENCAO_ICMS_FRETE_ALIQUOTA").setValue(db::Variant(0.0));
    return;
  }
  for (const char* coluna :
       {"RETENCAO_ICMS_FRETE_ALIQUOTA", "RETENCAO_ICMS_FRETE_CFOP", "RETENCAO_ICMS_FRETE_CFOP_DESC"})
    if (!r.fieldByName(coluna).isNull()) r.fieldByName(coluna).clear();
}

void AbaFaturamento::PageControl4Change() {
  ui::TabSheet* pagina = editor_.pageControl("PageControl4").activePage();
  if (pagina == &editor_.sheet("TabSheet23")) {
    db::Query& q = editor_.query("Q_GeraSaidaEstoque");
    q.close();
    q.open();
  } else if (pagina == &editor_.sheet("tsVolumeProduto")) {
    AbreVolumeProduto(editor_.query("Q_VolumeProduto"), 0, 1);
  } else if (pagina == &editor_.sheet("tbsFundeinfra")) {
    if (editor_.kit.registro().state() == db::DatasetState::Insert)
      editor_.kit.registroEmEdicao().fieldByName("RECOLHIMENTO_FUNDEINFRA").setValue(db::Variant("A"));
  } else if (pagina == &editor_.sheet("tbFrete")) {
    editor_.pageControl("pgFrete").setActivePage(&editor_.sheet("tbFreteGeral"));
  }
}

void AbaFaturamento::AdicionaVolumeProduto() {
  if (editor_.kit.semDireito()) return;
  const db::Variant produto =
      editor_.kit.pesquisa(PedidoPesquisa{.sql = "SELECT /*PRG#4512*/ SEQUENCIAL_PRODUTO \"Produto\",        "
                                                 "CODIGO_PRODUTO \"Código\",                 "
                                                 "         DESCRICAO \"Descrição\"                        "
                                                 "FROM ZAVRO_VEN.PRODUTO                         "
                                                 "  WHERE ASSUME_VOLUME_NOTA = 0                     ",
                                          .colunaResultado = 1,
                                          .colunaPesquisa = 1,
                                          .operador = static_cast<int>(Operador::Finalizado)});
  if (produto.isNull()) return;
  db::Query& q = editor_.query("Q_VolumeProduto");
  AbreVolumeProduto(q, produto.asFloat(), 0);
  if (q.isEmpty()) return;
  q.edit();
  q.fieldByName("ASSUME_VOLUME_NOTA").setValue(db::Variant(1.0));
  q.post();
  AbreVolumeProduto(q, 0, 1);
}

void AbaFaturamento::ExcluiVolumeProduto() {
  if (editor_.kit.semDireito()) return;
  db::Query& q = editor_.query("Q_VolumeProduto");
  if (!q.active() || q.isEmpty()) return;
  if (ui::messageBox("Deseja excluir o registro?", ui::MessageIcon::Confirmation,
                     ui::MessageButtons::YesNo) != ui::MessageAnswer::Yes)
    return;
  q.edit();
  q.fieldByName("ASSUME_VOLUME_NOTA").setValue(db::Variant(0.0));
  q.post();
  AbreVolumeProduto(q, 0, 1);
}

// A modality is added and removed through its dialog; the query's post checks it
// and writes it at once.
void AbaFaturamento::AdicionaModalidade() {
  if (editor_.kit.semDireito()) return;
  db::Query& q = editor_.query("Q_ModalidadeFrete");
  auto dialogo = ui::makeForm<TF_ParametrosVendaDetalheModalidadeFrete>(editor_.fonte("Q_ModalidadeFrete"));
  dialogo->NovoRegistro(q);
  q.close();
  q.open();
}

void AbaFaturamento::ExcluiModalidade() {
  if (editor_.kit.semDireito()) return;
  db::Query& q = editor_.query("Q_ModalidadeFrete");
  if (!q.active() || q.isEmpty()) return;
  ui::makeForm<TF_ParametrosVendaDetalheModalidadeFrete>(editor_.fonte("Q_ModalidadeFrete"))
      ->ExcluiRegistro(q, true);
}

std::string RecusaModalidadeFrete(const db::Variant& codigo, const db::Variant& descricao,
                                  const db::Variant& tipoTransporte) {
  auto vazio = [](const db::Variant& v) { return v.isNull() || v.asText().empty(); };
  if (vazio(codigo)) return "Atenção! É necessário informar a Código da Modalidade do Frete.";
  if (vazio(descricao)) return "Atenção! É necessário informar a Descrição da Modalidade do Frete.";
  if (vazio(tipoTransporte))
    return "Atenção! É necessário informar a Tipo Transporte da Modalidade do Frete.";
  const std::string c = codigo.asText();
  if (c.size() != 1 || std::string_view("012349").find(c[0]) == std::string_view::npos)
    return "Atenção! Código da Modalidade de Frete Inválido! Informe 0, 1, 2, 3, 4 ou 9";
  return {};
}

void ValidaModalidadeFrete(db::Dataset& d) {
  const std::string recusa =
      RecusaModalidadeFrete(d.fieldByName("CODIGO_MODALIDADE_FRETE").value(),
                            d.fieldByName("DESCRICAO").value(), d.fieldByName("TIPO_TRANSPORTE").value());
  if (recusa.empty()) return;
  ui::messageBox(recusa, ui::MessageIcon::Error);
  throw db::Abort();
}

}  // namespace zavro::parametros
