// The product reception tab, TabSheet15 "Recepção de Produtos": its pages "Geral",
// "Devolução Entrada Física" and "Permissões" on PageControl7.
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/f_parametros_venda.h"
#include "platform/ui/check_box.h"
#include "platform/ui/choices.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/pages.h"
#include "session/helpers.h"
#include "session/trim.h"

namespace zavro::parametros {

namespace {

using namespace kit;

bool layoutAtivo(const Leitura& l) {
  return session::LayoutExpedicaoAtivo(l.codigo.asFloat()) != 0;
}

bool ativo(std::string_view tabela, std::string_view chave, const db::Variant& codigo) {
  const db::Variant a = session::RetornaCampo(tabela, "NVL(ATIVO,0)", chave, "", codigo);
  return !a.isNull() && a.asFloat() != 0;
}

std::string_view setorRecusado(const Leitura& l) {
  return ativo("ZAVRO_PCP.SETOR_INDUSTRIA", "CODIGO_SETOR", l.codigo)
             ? ""
             : "Setor Responsável %d inativo no sistema.";
}

std::string_view motivoRecusado(const Leitura& l) {
  if (!ativo("ZAVRO_PCP.MOTIVO_BLOQUEIO", "CODIGO_MOTIVO_BLOQUEIO", l.codigo))
    return "Motivo Bloqueio %d inativo no sistema.";
  const db::Variant tipo =
      session::RetornaCampo("ZAVRO_PCP.MOTIVO_BLOQUEIO", "TIPO", "CODIGO_MOTIVO_BLOQUEIO", "", l.codigo);
  return !tipo.isNull() && tipo.asText() == "B" ? "" : "Motivo Bloqueio %d não é do tipo de Bloqueio.";
}

constexpr std::string_view kLayoutsSql =
    " SELECT id_layout_exp \"Código\", descricao \"Descrição\"    FROM zavro_ven.layout_exp   WHERE ativo = "
    "1";

constexpr Recusa kLayoutInexistente{.texto = "Layout (%s) inexistente! Por favor, verifique!",
                                    .icone = Icone::Erro,
                                    .limpa = Limpa::Descricao};
constexpr Recusa kLayoutInativo{.texto = "O Layout (%s) encontra-se inativo! Por favor, verifique! ",
                                .icone = Icone::Erro,
                                .limpa = Limpa::Descricao};
constexpr Recusa kAlmoxarifadoInexistente{
    .texto = "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ",
    .icone = Icone::Erro,
    .limpa = Limpa::CodigoEDescricao};

constexpr Codigo kCodigos[] = {
    {.edit = "dbPalletRecepcaoPrd",
     .botao = "btnPsqPallet",
     .coluna = "ID_PALLET_RECEPCAO_PRODUTO",
     .sql =
         "SELECT P.ID_PALLET \"N° Pallet\",        DECODE(P.TIPO,'M','Misto', 'Normal') \"Tipo Pallet\",     "
         "   "
         "DECODE(P.SITUACAO, 'I', 'IMCOMPLETO', 'E', 'ENCERRADO', 'C', 'COMPLETO') \"Situação\",        "
         "(TO_CHAR(OV.ID_ORDEM_VENDA,'00000000') || ' - ' || OV.DESCRICAO) \"Ordem Venda\",        (SELECT "
         "COUNT(1) FROM ZAVRO_PCP.LOTE_ENTRADA L          WHERE  L.ID_PALLET = P.ID_PALLET) \"Qtd Caixas "
         "Palletizadas\"   FROM ZAVRO_PCP.PALLET P,         ZAVRO_VEN.ORDEM_VENDA OV  WHERE P.ID_ORDEM_VENDA "
         "= "
         "OV.ID_ORDEM_VENDA(+)  ORDER BY P.SITUACAO",
     .tabela = "ZAVRO_PCP.PALLET",
     .valor = "ID_PALLET",
     .chave = "ID_PALLET",
     .vazio = Vazio::Ignora,
     .desconhecido = {.texto = "Pallet informado \"%s\" não encontrado!", .abortaSaida = false}},
    {.edit = "dbLayoutTesteira",
     .botao = "bPsqdbLayoutTesteira",
     .rotuloDescricao = "lblLayoutTesteira",
     .coluna = "ID_LAYOUT_TESTEIRA_RECEPCAO",
     .colunaDescricao = "DESCRICAO_LAYOUT_TST_RECEPCAO",
     .sql = " SELECT id_layout_exp \"Código\", descricao \"Descrição\"    FROM zavro_ven.layout_exp   WHERE "
            "ativo = 1 ",
     .tabela = "ZAVRO_VEN.LAYOUT_EXP",
     .valor = "DESCRICAO",
     .chave = "ID_LAYOUT_EXP",
     .desconhecido = kLayoutInexistente,
     .verifica = layoutAtivo,
     .recusaVerificacao = kLayoutInativo},
    {.edit = "dbLayoutTendal",
     .botao = "bPsqLayoutTendal",
     .rotuloDescricao = "lblLayoutTendal",
     .coluna = "ID_LAYOUT_TENDAL_RECEPCAO",
     .colunaDescricao = "DESCRICAO_LAYOUT_TND_RECEPCAO",
     .sql = " SELECT id_layout_exp \"Código\", descricao \"Descrição\"    FROM zavro_ven.layout_exp WHERE "
            "ativo = 1",
     .tabela = "ZAVRO_VEN.LAYOUT_EXP",
     .valor = "DESCRICAO",
     .chave = "ID_LAYOUT_EXP",
     .desconhecido = kLayoutInexistente,
     .verifica = layoutAtivo,
     .recusaVerificacao = kLayoutInativo},
    {.edit = "edtEtiquetaLote",
     .botao = "btnEtiquetaLote",
     .rotuloDescricao = "lblEtiquetaLote",
     .coluna = "ID_LAYOUT_ETIQUETA_LOTE_RECEP",
     .colunaDescricao = "DESC_LAYOUT_ETQ_LOTE_RECEP",
     .sql = kLayoutsSql,
     .tabela = "ZAVRO_VEN.LAYOUT_EXP",
     .valor = "DESCRICAO",
     .chave = "ID_LAYOUT_EXP",
     .desconhecido = kLayoutInexistente,
     .verifica = layoutAtivo,
     .recusaVerificacao = kLayoutInativo},
    // Only the company's own warehouses.
    {.edit = "edtAlmoxarifadoPadrao",
     .botao = "btnAlmoxarifadoPadrao",
     .rotuloDescricao = "lblDescAlmoxPadrao",
     .coluna = "ALMOXARIFADO_PADRAO_RECEPCAO",
     .colunaDescricao = "DESCRICAO_ALMOX_DEFAULT",
     .sql = " SELECT a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\" FROM zavro_mat.v_almoxarifado "
            "a   "
            "where codigo_empresa = :CODIGO_EMPRESA",
     .tabela = "zavro_mat.v_almoxarifado",
     .valor = "Nome",
     .chave = "Codigo_Almoxarifado",
     .condicao = "CODIGO_EMPRESA = :CODIGO_EMPRESA",
     .desconhecido = kAlmoxarifadoInexistente},
    {.edit = "DBEdit49",
     .botao = "SpeedButton37",
     .rotuloDescricao = "lblAlmoxarifadoDevolucao",
     .coluna = "ALMOXARIFADO_DEVOLUCAO",
     .colunaDescricao = "NOME_ALMOXARIFADO_DEVOLUCAO",
     .sql =
         " SELECT a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\" FROM zavro_mat.v_almoxarifado a ",
     .tabela = "zavro_mat.v_almoxarifado",
     .valor = "Nome",
     .chave = "Codigo_Almoxarifado",
     .desconhecido = kAlmoxarifadoInexistente},
    {.edit = "Edit_CodigoSetor",
     .botao = "SpB_SetorResponsavel",
     .rotuloDescricao = "lblDescricaoSetor",
     .coluna = "CODIGO_SETOR",
     .colunaDescricao = "DESCRICAO_SETOR",
     .sql = "SELECT S.CODIGO_SETOR \"Código\"       ,S.DESCRICAO    \"Descrição\"   FROM "
            "ZAVRO_PCP.SETOR_INDUSTRIA S  "
            "WHERE S.ATIVO = 1  ORDER BY S.CODIGO_SETOR ",
     .operador = Operador::Contendo,
     .tabela = "ZAVRO_PCP.SETOR_INDUSTRIA",
     .valor = "DESCRICAO",
     .chave = "CODIGO_SETOR",
     .colunaChave = "ID_SETOR_INDUSTRIA",
     .valorChave = "ID_SETOR_INDUSTRIA",
     .desconhecido = {.texto = "Setor Responsável inválido ou não cadastrado.",
                      .limpa = Limpa::DescricaoEChave},
     .recusaVerificacao = {.limpa = Limpa::DescricaoEChave},
     .motivoRecusa = setorRecusado,
     .soEmEdicao = true},
    {.edit = "Edt_CodigoMotivoBloqueio",
     .botao = "SpB_MotivoBloqueio",
     .rotuloDescricao = "lblDescricaoMotivo",
     .coluna = "CODIGO_MOTIVO_BLOQUEIO",
     .colunaDescricao = "DESCRICAO_MOTIVO",
     .sql = "SELECT M.CODIGO_MOTIVO_BLOQUEIO \"Código\"       ,M.DESCRICAO             \"Descrição\"   FROM "
            "ZAVRO_PCP.MOTIVO_BLOQUEIO M  WHERE M.ATIVO = 1    AND M.TIPO = 'B' ORDER BY "
            "M.CODIGO_MOTIVO_BLOQUEIO ",
     .operador = Operador::Contendo,
     .tabela = "ZAVRO_PCP.MOTIVO_BLOQUEIO",
     .valor = "DESCRICAO",
     .chave = "CODIGO_MOTIVO_BLOQUEIO",
     .colunaChave = "ID_MOTIVO_BLOQUEIO",
     .valorChave = "ID_MOTIVO_BLOQUEIO",
     .desconhecido = {.texto = "Motivo Bloqueio inválido ou não cadastrado.",
                      .limpa = Limpa::DescricaoEChave},
     .recusaVerificacao = {.limpa = Limpa::DescricaoEChave},
     .motivoRecusa = motivoRecusado,
     .soEmEdicao = true},
};

constexpr Controle kGeral[] = {
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox25",
     .legenda = "Utiliza Tara na Recepção",
     .coluna = "TARA_RECEPCAO",
     .valores = "P|B"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox29",
     .legenda = "Obrigatório informar Ordem de Compra nas Entradas",
     .coluna = "OBRIGATORIO_ORDEM_COMPRA"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox30",
     .legenda = "Obrigatório existir Documento Fiscal Cadastrado",
     .coluna = "OBRIGATORIO_DOCUMENTO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox31",
     .legenda = "Utiliza Scanner Serial",
     .coluna = "SCANNER_RECEPCAO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox32",
     .legenda = "Solicita Placa do Caminhão",
     .coluna = "SOLICITA_PLACA_RECEPCAO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox46",
     .legenda = "Arredonda Peso das Gancheiras",
     .coluna = "ARREDONDA_PESO_GANCHEIRA"},
    {.tipo = Tipo::Grupo, .nome = "gbPalletizaAutomatico"},
    {.tipo = Tipo::Check,
     .nome = "DbCbPalletizaAutomatico",
     .legenda = "Palletizar automaticamente produtos de Linhas que obrigam Palletização",
     .coluna = "PALLETIZA_AUTOMATICO_RECEPCAO",
     .pai = "gbPalletizaAutomatico"},
    {.tipo = Tipo::Rotulo, .nome = "lblPallet", .legenda = "Pallet", .pai = "gbPalletizaAutomatico"},
    {.tipo = Tipo::Codigo, .nome = "dbPalletRecepcaoPrd", .pai = "gbPalletizaAutomatico", .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "chkEtiquetaFornecedores",
     .legenda = "Utiliza Leitura de Etiqueta de Fornecedor",
     .coluna = "UTILIZA_LEITURA_ETQ_FORNECEDOR"},
    {.tipo = Tipo::Check,
     .nome = "chkConfirmacaoPesoTransferenciaTendal",
     .legenda = "Utilizar Confirmação de Peso na Transferência de Produtos Tendal",
     .coluna = "CONFIRMAR_PESO_TRANSFERENCIA"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox3",
     .legenda = "Solicita Pecuarista na Recepção de Compra de Produtos",
     .coluna = "SOLICITA_PECUARISTA_RECEPCAO"},
    {.tipo = Tipo::Check,
     .nome = "ckbObrigatorioInformarTransportadora",
     .legenda = "Obrigatório Informar Transportadora",
     .coluna = "OBRIG_INF_TRANSP_RECEPCAO"},
    {.tipo = Tipo::Check,
     .nome = "ckbValidaDocConsistEntradaProduto",
     .legenda = "Validar Documento de acordo com a Consistência Entrada Produto",
     .coluna = "VALIDA_DOC_REC_TRANSF_PRODUTO"},
    {.tipo = Tipo::Grupo, .nome = "GroupBox33"},
    {.tipo = Tipo::Check,
     .nome = "ckbUtilizaAlmoxarifadoPadrao",
     .legenda = "Utiliza Almoxarifado Padrão",
     .coluna = "UTILIZA_ALMOX_PADRAO_RECEPCAO",
     .pai = "GroupBox33"},
    {.tipo = Tipo::Rotulo, .nome = "lblAlmoxarifadoPadrao", .legenda = "Almoxarifado", .pai = "GroupBox33"},
    {.tipo = Tipo::Codigo, .nome = "edtAlmoxarifadoPadrao", .pai = "GroupBox33", .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "ckbUtilizaTransProdRastreado",
     .legenda = "Utiliza Transferência de Produtos Rastreados",
     .coluna = "UTILIZA_TRANSF_PROD_RASTREADO"},
    {.tipo = Tipo::Codigo, .nome = "dbLayoutTesteira", .rotulo = "Layout Testeira"},
    {.tipo = Tipo::Codigo, .nome = "dbLayoutTendal", .rotulo = "Layout Tendal"},
    {.tipo = Tipo::Codigo, .nome = "edtEtiquetaLote", .rotulo = "Layout Etiqueta Lote"},
    {.tipo = Tipo::Check,
     .nome = "chkUtilizarDataAtualBO",
     .legenda = "Utlilizar Data Atual no Boletim Ocorrência e não Permiitr Alterar",
     .coluna = "DATA_BOLETIM_OCORRENCIA_ATUAL"},
    {.tipo = Tipo::Check,
     .nome = "chkPermitirCriarLiberarRecebimento",
     .legenda = "Permitir criar e liberar Ordem de Recebimento sem chave de acesso informada",
     .coluna = "PERMIT_LIBERAR_OR_SEM_CHAVE_NF"},
    {.tipo = Tipo::Check,
     .nome = "chkPermitirReceberProdPesoPadrao",
     .legenda = "Permitir receber produto com \"Peso Padrão\" por peso livre",
     .coluna = "PERMITE_REC_PROD_PESO_PADRAO"},
    {.tipo = Tipo::Grupo, .nome = "grpCamposSolicitados", .legenda = "Campos Solicitados"},
    {.tipo = Tipo::Rotulo, .nome = "lblObrigatorio", .legenda = "Obrigatório", .pai = "grpCamposSolicitados"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox61",
     .legenda = "Data Abate",
     .coluna = "UTILIZA_DATA_ABATE_RECEPCAO",
     .pai = "grpCamposSolicitados"},
    {.tipo = Tipo::Radio,
     .nome = "rdgDataAbate",
     .coluna = "OBRIGA_DATA_ABATE_RECEPCAO",
     .pai = "grpCamposSolicitados",
     .itens = "Sim|Não",
     .valores = "1|0",
     .colunas = 2,
     .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "chkDataProducao",
     .legenda = "Data Produção",
     .coluna = "UTILIZA_DATA_PRODUCAO_RECEPCAO",
     .pai = "grpCamposSolicitados"},
    {.tipo = Tipo::Radio,
     .nome = "rdgObrigatorioDataProducao",
     .coluna = "OBRIGA_DATA_PRODUCAO_RECEPCAO",
     .pai = "grpCamposSolicitados",
     .itens = "Sim|Não",
     .valores = "1|0",
     .colunas = 2,
     .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBoxDataValidadeRecepcao",
     .legenda = "Data Validade",
     .coluna = "UTILIZA_DATA_VALIDADE_RECEPCAO",
     .pai = "grpCamposSolicitados"},
    {.tipo = Tipo::Radio,
     .nome = "cxDBRadioGroupObrigaDataValidade",
     .coluna = "OBRIGA_DATA_VALIDADE_RECEPCAO",
     .pai = "grpCamposSolicitados",
     .itens = "Sim|Não",
     .valores = "1|0",
     .colunas = 2,
     .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBoxNumeroLoteRecepcao",
     .legenda = "Número Lote",
     .coluna = "UTILIZA_NUMERO_LOTE_RECEPCAO",
     .pai = "grpCamposSolicitados"},
    {.tipo = Tipo::Radio,
     .nome = "cxDBRadioGroupObrigaNumeroLote",
     .coluna = "OBRIGA_NUMERO_LOTE_RECEPCAO",
     .pai = "grpCamposSolicitados",
     .itens = "Sim|Não",
     .valores = "1|0",
     .colunas = 2,
     .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "chkSolicitarSIFCompraProdutos",
     .legenda = "SIF",
     .coluna = "SOLICITA_SIF_COMPRA_PRODUTOS",
     .pai = "grpCamposSolicitados"},
    {.tipo = Tipo::Radio,
     .nome = "rdgObrigaSIFCompraProdutos",
     .coluna = "OBRIGA_SIF_COMPRA_PRODUTOS",
     .pai = "grpCamposSolicitados",
     .itens = "Sim|Não",
     .valores = "1|0",
     .colunas = 2,
     .mesmaLinha = true},
    {.tipo = Tipo::Check,
     .nome = "chkQtdePecas",
     .legenda = "Qtde Peças",
     .coluna = "UTILIZA_QTDE_PECAS_RECEPCAO",
     .pai = "grpCamposSolicitados"},
    {.tipo = Tipo::Radio,
     .nome = "rdgPecas",
     .coluna = "OBRIGA_QTDE_PECAS_RECEPCAO",
     .pai = "grpCamposSolicitados",
     .itens = "Sim|Não",
     .valores = "1|0",
     .colunas = 2,
     .mesmaLinha = true},
};

constexpr Controle kDevolucao[] = {
    {.tipo = Tipo::Codigo, .nome = "DBEdit49", .rotulo = "Almoxarifado"},
    {.tipo = Tipo::Check,
     .nome = "chbFormaDevolucao",
     .legenda = "Utiliza Forma Devolução Pallet",
     .coluna = "FORMA_DEVOLUCAO_PALLET"},
    {.tipo = Tipo::Grupo, .nome = "gpbFormaDevolucao"},
    {.tipo = Tipo::Radio,
     .nome = "rdgFormaDevolucao",
     .coluna = "MONTAR_PALLET_DEVOLUCAO",
     .pai = "gpbFormaDevolucao",
     .itens = "Reutiliza Pallet Expedido|Montar Novo Pallet",
     .valores = "0|1"},
    {.tipo = Tipo::Check,
     .nome = "CkB_AtivaBloqueioAutomaticoEtiquetas",
     .legenda = "Ativa Bloqueio Automático de Etiquetas Recepcionadas por Devolução",
     .coluna = "ATIVA_BLOQUEIO_DEVOLUCAO"},
    {.tipo = Tipo::Grupo, .nome = "GpB_AtivaBloqueioAutomatico"},
    {.tipo = Tipo::Codigo,
     .nome = "Edit_CodigoSetor",
     .rotulo = "Setor Responsável",
     .pai = "GpB_AtivaBloqueioAutomatico"},
    {.tipo = Tipo::Codigo,
     .nome = "Edt_CodigoMotivoBloqueio",
     .rotulo = "Motivo Bloqueio",
     .pai = "GpB_AtivaBloqueioAutomatico"},
};

constexpr Regra kRegras[] = {
    {.gatilho = "chbFormaDevolucao", .alvos = "rdgFormaDevolucao", .passo = Passo::FormaDevolucaoPalletClick},
    {.gatilho = "DbCbPalletizaAutomatico",
     .alvos = "lblPallet|dbPalletRecepcaoPrd|btnPsqPallet",
     .passo = Passo::HabilitaPalletRecepcao},
    {.gatilho = "ckbUtilizaAlmoxarifadoPadrao",
     .alvos = "lblAlmoxarifadoPadrao|edtAlmoxarifadoPadrao|btnAlmoxarifadoPadrao",
     .limpa = "ALMOXARIFADO_PADRAO_RECEPCAO|DESCRICAO_ALMOX_DEFAULT",
     .passo = Passo::HabilitaAlmoxarifadoPadraoRecepcao},
};

constexpr Controle kPermissoes[] = {
    {.tipo = Tipo::Check,
     .nome = "chkUtilizaControleVida",
     .legenda = "Utiliza Controle de Vida do Produto",
     .coluna = "UTILIZA_CONTROLE_VIDA_RECEP"},
};

constexpr Lista kPermissoesControleVida{
    .consulta = {.nome = "Q_PermissoesControleVida",
                 .sql =
                     "SELECT P.ID_PERMIS_CONTROLE_VIDA_RECEP,\n       P.CODIGO_EMPRESA,\n       P.USUARIO\n"
                     "FROM ZAVRO_VEN.PERMISSAO_CONTROLE_VIDA_RECEP P,\n     ZAVRO_VEN.PARAMETROS PP\n"
                     "WHERE P.CODIGO_EMPRESA = PP.CODIGO_EMPRESA\nAND   P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                 .tabela = "ZAVRO_VEN.PERMISSAO_CONTROLE_VIDA_RECEP",
                 .chave = "ID_PERMIS_CONTROLE_VIDA_RECEP",
                 .parametroEmpresa = "CODIGO_EMPRESA"},
    .sequencia = "ZAVRO_VEN.SQ_PERMIS_CONTROLE_VIDA_RECEP",
    .grupo = "grpPermissaoRecep",
    .adiciona = "btnUsuarioPermissaoPedido",
    .exclui = "btnExcluiUsuarioRecep",
    .grade = "grdUsuarioPermissaoRecep",
    .colunas = "USUARIO=Usuário com permissão para recepcionar produtos com mais de 1/3 vida decorrido",
    .pesquisa =
        "SELECT F.USERNAME \"Usuário\" FROM ZAVRO_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL AND NOT "
        "EXISTS "
        "(SELECT 1 FROM ZAVRO_VEN.PERMISSAO_CONTROLE_VIDA_RECEP P WHERE P.USUARIO = F.USERNAME AND "
        "P.CODIGO_EMPRESA = :CODIGO_EMPRESA)",
    .colunaEscolha = "USUARIO",
};

constexpr const char* kObservacaoPadrao = "Bloqueado automaticamente na Devolução para análise da Qualidade";

class AbaRecepcao : public Aba {
 public:
  explicit AbaRecepcao(TF_ParametrosVendaDetalhe& editor) : editor_(editor) {
    Kit& kit = editor.kit;
    kit.cria(editor.sheet("tabRecProdutoGeral"), kGeral, kCodigos);
    kit.cria(editor.sheet("tabRecProdutoDevEntradaFisica"), kDevolucao, kCodigos);
    // The observation is the list form's second read of the same row, written after the record.
    auto& memo = editor.make<ui::Memo>(&editor.get<ui::Control>("GpB_AtivaBloqueioAutomatico"),
                                       "Memo_ObservacaoBloqueioEtiquetas", "TDBMemo");
    memo.bind(&editor.lista().DS_ObservacaoBloqueioDevolucao, "OBSERVACAO");
    memo.setMaxLength(400);
    kit.cria(editor.sheet("tabPermissoesRecepcao"), kPermissoes);
    kit.lista(editor.sheet("tabPermissoesRecepcao"), kPermissoesControleVida);
    kit.regras(kRegras);
    editor.get<ui::CheckBox>("CkB_AtivaBloqueioAutomaticoEtiquetas").onClick = [this](ui::Component&) {
      CkB_AtivaBloqueioAutomaticoEtiquetasClick();
    };
    editor.passos.registra(Passo::HabilitaBloqueioDevolucao, [this] {
      const db::Field& ativa = editor_.kit.registro().fieldByName("ATIVA_BLOQUEIO_DEVOLUCAO");
      HabilitaBloqueioDevolucao(!ativa.isNull() && ativa.asString() == "1");
    });
  }

  // The blocking controls follow the flag; no value is cleared.
  void HabilitaBloqueioDevolucao(bool ativa) {
    for (const char* nome :
         {"Edit_CodigoSetor", "Edt_CodigoMotivoBloqueio", "SpB_SetorResponsavel", "SpB_MotivoBloqueio"})
      editor_.get<ui::Control>(nome).setEnabled(ativa);
    auto& memo = editor_.get<ui::Memo>("Memo_ObservacaoBloqueioEtiquetas");
    memo.setReadOnly(!ativa);
    const ui::Color cor = ativa ? ui::Color::Window : ui::Color::ButtonFace;
    for (const char* nome :
         {"Edit_CodigoSetor", "Edt_CodigoMotivoBloqueio", "Memo_ObservacaoBloqueioEtiquetas"})
      editor_.get<ui::Control>(nome).setColor(cor);
  }

  void CkB_AtivaBloqueioAutomaticoEtiquetasClick() {
    const bool marcada = editor_.get<ui::CheckBox>("CkB_AtivaBloqueioAutomaticoEtiquetas").checked();
    HabilitaBloqueioDevolucao(marcada);
    db::Query& obs = editor_.lista().Q_ObservacaoBloqueioDevolucao;
    if (!obs.active()) return;
    // Already in edit after an earlier click: the default is still filled in.
    if (!obs.isEditing()) obs.edit();
    db::Field& texto = obs.fieldByName("OBSERVACAO");
    if (marcada && session::trimControl(texto.isNull() ? std::string() : texto.asString()).empty())
      texto.setValue(db::Variant(kObservacaoPadrao));
  }

 private:
  TF_ParametrosVendaDetalhe& editor_;
};

std::unique_ptr<Aba> cria(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaRecepcao>(editor);
}

}  // namespace

extern const RegistroAba aba_recepcao;
const RegistroAba aba_recepcao{.ordem = 70, .folha = "TabSheet15", .cria = &cria};

}  // namespace zavro::parametros
