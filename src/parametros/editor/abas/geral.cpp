#include "parametros/editor/abas/geral.h"

#include "parametros/f_parametros_venda.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

using namespace kit;

constexpr int kAlturaPaginasInferiores = 260;

// A transporter is refused when its entity is inactive (an unknown code only leaves the name empty).
bool transportadoraAtiva(const Leitura& l) {
  if (l.descricao.isNull()) return true;
  const db::Variant entidade = session::RetornaCampo("ZAVRO_VEN.transportadora", "id_entidade",
                                                     "Sequencial_Transportadora", "", l.codigo);
  return !entidade.isNull() && session::EntidadeAtiva(entidade.asFloat()) == 1;
}

constexpr Codigo kCodigos[] = {
    {.edit = "DBEdit5",
     .botao = "SpeedButton1",
     .rotuloDescricao = "DBText3",
     .coluna = "SEQUENCIAL_TRANSPORTADORA",
     .colunaDescricao = "RAZAO_SOCIAL_TRANSPORTADORA",
     .sql = "SELECT t.sequencial_transportadora \"Código\", t.Razao_Social \"Descrição\"  FROM "
            "zavro_ven.Transportadora "
            "t, zavro_ven.v_entidade e where t.id_entidade = e.id_entidade order by razao_social",
     .tabela = "ZAVRO_VEN.transportadora",
     .valor = "Razao_social",
     .chave = "Sequencial_Transportadora",
     .verifica = transportadoraAtiva,
     .recusaVerificacao =
         {.texto = "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no "
                   "Sistema. Verificar o Cadastro de Entidades! ",
          .icone = Icone::Erro}},
    {.edit = "DBEdit9",
     .botao = "b_almoxarifado",
     .rotuloDescricao = "DBText5",
     .coluna = "ALMOXARIFADO_PADRAO",
     .colunaDescricao = "DESCRICAO_ALMOXARIFADO",
     .sql = "SELECT codigo_almoxarifado \"Código\", nome \"Descrição\"  FROM zavro_mat.v_almoxarifado  WHERE "
            "codigo_empresa = :CODIGO_EMPRESA",
     .tabela = "zavro_mat.v_almoxarifado",
     .valor = "Nome",
     .chave = "Codigo_Almoxarifado",
     .desconhecido = {.texto = "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ",
                      .icone = Icone::Erro,
                      .limpa = Limpa::CodigoEDescricao}},
    // The list holds the company's tables; the number is resolved against every company's.
    {.edit = "DBEdit46",
     .botao = "SpeedButton24",
     .rotuloDescricao = "DBText28",
     .coluna = "NUMERO_TABELA",
     .colunaDescricao = "DESC_TABELA_PRECO",
     .sql = "SELECT t.numero_tabela \"Tabela\", t.descricao \"Nome\"   FROM zavro_ven.tabela_preco t WHERE "
            "t.codigo_empresa = :CODIGO_EMPRESA",
     .tabela = "ZAVRO_VEN.tabela_preco",
     .valor = "descricao",
     .chave = "numero_tabela",
     .colunaChave = "TABELA_PRECO_ESTOQUE",
     .valorChave = "SEQUENCIAL_TABELA_PRECO",
     .vazio = Vazio::Ignora},
    {.edit = "DBEdit16",
     .botao = "SpeedButton11",
     .rotuloDescricao = "DBText1",
     .coluna = "TRANSPORTADORA_TRANSFERENCIA",
     .colunaDescricao = "DESC_TRANSPORTADORA_TRANSF",
     .sql = "SELECT t.sequencial_transportadora \"Código\", t.Razao_Social \"Descrição\"FROM "
            "zavro_ven.Transportadora "
            "t, zavro_ven.v_entidade e where t.id_entidade = e.id_entidade order by razao_social",
     .tabela = "ZAVRO_VEN.transportadora",
     .valor = "Razao_social",
     .chave = "Sequencial_Transportadora",
     .verifica = transportadoraAtiva,
     .recusaVerificacao = {.texto = "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) "
                                    "encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
                           .icone = Icone::Erro}},
    {.edit = "DBEdit10",
     .botao = "b_CategoriaEntrada",
     .rotuloDescricao = "DBText12",
     .coluna = "CATEGORIA_ENTRADA",
     .colunaDescricao = "DESCRICAO_CATEGORIA_ENTRADA",
     .sql = "SELECT Sequencial_Categoria_Entrada \"Código\", Descricao \"Descrição\"  FROM "
            "zavro_mat.Categoria_Nota_Entrada  WHERE ativa = 1  ORDER BY Descricao",
     .tabela = "ZAVRO_MAT.categoria_nota_entrada",
     .valor = "Descricao",
     .chave = "Sequencial_Categoria_Entrada"},
    {.edit = "DBEdit57",
     .botao = "SpeedButton27",
     .rotuloDescricao = "DBText32",
     .coluna = "CATEGORIA_TRANSFERENCIA",
     .colunaDescricao = "DESC_CATEGORIA_TRANSF",
     .sql = "SELECT /*PRG#4512*/ c.sequencial_categoria_pedido \"Código\", c.descricao \"Categoria\" FROM "
            "zavro_ven.categoria_pedido c where c.operacao = 'R' and c.ativa = 1",
     .operador = Operador::Finalizado,
     .tabela = "ZAVRO_VEN.CATEGORIA_PEDIDO",
     .valor = "DESCRICAO",
     .chave = "SEQUENCIAL_CATEGORIA_PEDIDO",
     .condicao = "ativa = 1",
     .vazio = Vazio::Ignora},
};

constexpr Controle kPainelSuperior[] = {
    {.tipo = Tipo::Edit,
     .nome = "DBEdit4",
     .rotulo = "Limite Troca",
     .coluna = "PERCENTUAL_LIMITE_TROCA",
     .unidade = "%"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit5", .rotulo = "Transportadora"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit9", .rotulo = "Almoxarifado Padrão Venda"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit46", .rotulo = "Tabela de Preço do Estoque"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox5",
     .legenda = "Disponibilizar Pedidos de Troca no Romaneio",
     .coluna = "PEDIDO_TROCA_ROMANEIO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox7",
     .legenda = "Verifica Peso Mínimo na Expedição",
     .coluna = "UTILIZA_PESO_MINIMO"},
    {.tipo = Tipo::Check,
     .nome = "AdrockDBCheckBox1",
     .legenda = "Utiliza Custo da Tabela de Preço",
     .coluna = "UTILIZA_CUSTO_TABELA"},
    {.tipo = Tipo::Check,
     .nome = "AdrockDBCheckBox4",
     .legenda = "Exibir Observações do Cliente na Digitação do Pedido",
     .coluna = "EXIBE_OBS_DO_CLIENTE_PEDIDO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox33",
     .legenda = "Imprime Desconto/Abatimento nos Boletos Bancários",
     .coluna = "DESCONTO_ABATIMENTO_BOLETO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox35",
     .legenda = "Atualizar Preço da Tabela",
     .coluna = "ATUALIZA_PRECO_MARGEM_COMISSAO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox39",
     .legenda = "Bloqueia Tabela de Preço na Alteração",
     .coluna = "BLOQUEIO_TABELA_PRECO"},
    {.tipo = Tipo::Check,
     .nome = "DBCHK_UtilizaContaCorrente",
     .legenda = "Utiliza Conta Corrente de Acordo Comercial",
     .coluna = "UTILIZA_CONTA_CORRENTE_ACORDO"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox1",
     .legenda = "Obrigatório informar Horário Recebimento nas Preferências do Cliente",
     .coluna = "OBRIGA_INF_HORARIO_RECEBIMENTO"},
    {.tipo = Tipo::Check,
     .nome = "chkControleLogsEtiquetas",
     .legenda = "Ativar Controle de Log de Leitura de Etiquetas",
     .coluna = "ATIVA_CONTROLE_LOG_ETIQUETA"},
    {.tipo = Tipo::Radio,
     .nome = "AdrockDBRadioGroup2",
     .rotulo = "Alteração da comissão no item do Pedido",
     .coluna = "ALTERA_COMISSAO_ITEM_PEDIDO",
     .itens = "Sim|Não",
     .valores = "1|0",
     .colunas = 2},
    {.tipo = Tipo::Radio,
     .nome = "DBRG_CondicaoDesconto",
     .rotulo = "Condição Desconto",
     .coluna = "CONDICAO_DESCONTO",
     .itens = "Detalhado|Por Cliente",
     .valores = "D|C",
     .colunas = 2},
    {.tipo = Tipo::Check,
     .nome = "DBCHK_LimitarDias",
     .rotulo = "Limitar Data do Romaneio até",
     .coluna = "LIMITA_DATA_ROMANEIO",
     .mesmaLinha = true},
    {.tipo = Tipo::Edit,
     .nome = "DBEDT_DiasLimiteRomaneio",
     .coluna = "DIAS_DATA_ROMANEIO",
     .unidade = "Dias",
     .largura = 40,
     .mesmaLinha = true,
     .desabilitado = true},
};

constexpr Controle kTransferencia[] = {
    {.tipo = Tipo::Codigo, .nome = "DBEdit16", .rotulo = "Transportadora "},
    {.tipo = Tipo::Codigo, .nome = "DBEdit10", .rotulo = "Categoria Entrada"},
    {.tipo = Tipo::Codigo, .nome = "DBEdit57", .rotulo = "Categoria Saída"},
};

constexpr Controle kPreCadastro[] = {
    {.tipo = Tipo::Check,
     .nome = "chkInformacoesObrigatoriasPrecadastro",
     .legenda = "Informações Comerciais Obrigatórias no Pré Cadastro de Cliente",
     .coluna = "OBRIG_INF_ADIC_PRE_CADASTRO"},
    {.tipo = Tipo::Check,
     .nome = "CHK_EmailObrigatorio",
     .legenda = "Cadastro do e-mail de Faturamento Obrigatório",
     .coluna = "OBRIGA_EMAIL_PRECADASTRO"},
};

constexpr Regra kRegras[] = {
    {.gatilho = "DBCHK_LimitarDias", .alvos = "DBEDT_DiasLimiteRomaneio", .cores = Cores::BrancoCinza},
};

// The join with the parameters table leaves the lists empty until the record is stored.
constexpr Lista kRemocaoPedido{
    .consulta = {.nome = "Q_RemocaoPedido",
                 .sql =
                     "SELECT P.ID_PERMISSAO_REMOV_PEDIDO_ROM,\nP.CODIGO_EMPRESA,\nP.USUARIO\n"
                     "FROM ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM P,\nZAVRO_VEN.PARAMETROS PP\n"
                     "WHERE P.CODIGO_EMPRESA = PP.CODIGO_EMPRESA\nAND   P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                 .tabela = "ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM",
                 .chave = "ID_PERMISSAO_REMOV_PEDIDO_ROM",
                 .parametroEmpresa = "CODIGO_EMPRESA"},
    .sequencia = "ZAVRO_VEN.SQ_PERMISSAO_REMOV_PEDIDO_ROM",
    .grupo = "GBX_RemocaoPedidos",
    .legendaGrupo = "Remoção Pedidos Romaneio",
    .adiciona = "B_AddUserRemovePedido",
    .exclui = "B_ExcluiUserRemovePedido",
    .grade = "CXG_RemocaoPedido",
    .colunas = "USUARIO=Usuário",
    .pesquisa =
        "SELECT F.USERNAME \"Usuário\" FROM ZAVRO_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL  AND NOT "
        "EXISTS (SELECT 1 FROM ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM PR WHERE PR.USUARIO = F.USERNAME AND "
        "PR.CODIGO_EMPRESA = :CODIGO_EMPRESA)",
    .colunaEscolha = "USUARIO",
};

constexpr Lista kCancelamentoRomaneio{
    .consulta = {.nome = "Q_CancelamentoRomaneio",
                 .sql =
                     "SELECT P.ID_PERMISSAO_CANCELAR_ROMANEIO,\nP.CODIGO_EMPRESA,\nP.USUARIO\n"
                     "FROM ZAVRO_VEN.PERMISSAO_CANCELAR_ROMANEIO P,\nZAVRO_VEN.PARAMETROS PP\n"
                     "WHERE P.CODIGO_EMPRESA = PP.CODIGO_EMPRESA\nAND   P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                 .tabela = "ZAVRO_VEN.PERMISSAO_CANCELAR_ROMANEIO",
                 .chave = "ID_PERMISSAO_CANCELAR_ROMANEIO",
                 .parametroEmpresa = "CODIGO_EMPRESA"},
    .sequencia = "ZAVRO_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO",
    .grupo = "GBX_CancelRomaneio",
    .legendaGrupo = "Cancelamento de Romaneio",
    .adiciona = "B_AddUserCancelRomaneio",
    .exclui = "B_ExcluiUserCancelRomaneio",
    .grade = "CXG_CancelamentoRomaneio",
    .colunas = "USUARIO=Usuário",
    .pesquisa =
        "SELECT F.USERNAME \"Usuário\" FROM ZAVRO_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL   AND NOT "
        "EXISTS(SELECT 1 FROM ZAVRO_VEN.PERMISSAO_CANCELAR_ROMANEIO PC WHERE PC.USUARIO = F.USERNAME AND "
        "PC.CODIGO_EMPRESA = :CODIGO_EMPRESA)",
    .colunaEscolha = "USUARIO",
};

constexpr const char* kFlagsAgente[] = {"gerente", "supervisor", "vendedor", "representante",
                                        "revenda", "suplente",   "promotor", "demonstrador"};

constexpr Consulta kPermissaoAgente{
    .nome = "Q_Permissao_Agente",
    .sql =
        "select /*PRG#4512*/ p.*,\n"
        "decode(p.gerente, 1, 'Sim', 'Não') descricao_gerente,\n"
        "decode(p.supervisor, 1, 'Sim', 'Não') descricao_supervisor,\n"
        "decode(p.vendedor, 1, 'Sim', 'Não') descricao_vendedor,\n"
        "decode(p.representante, 1, 'Sim', 'Não') descricao_representante,\n"
        "decode(p.revenda, 1, 'Sim', 'Não') descricao_revenda,\n"
        "decode(p.suplente, 1, 'Sim', 'Não') descricao_suplente,\n"
        "decode(p.promotor, 1, 'Sim', 'Não') descricao_promotor,\n"
        "decode(p.demonstrador, 1, 'Sim', 'Não') descricao_demonstrador\n"
        "from zavro_ven.permissao_tipo_agente p\n"
        "where p.id_parametro = :id_parametro",
    .tabela = "ZAVRO_VEN.PERMISSAO_TIPO_AGENTE",
    .chave = "ID_PERMISSAO_TIPO_AGENTE",
    .naoGravadas =
        "descricao_gerente|descricao_supervisor|descricao_vendedor|descricao_representante|"
        "descricao_revenda|descricao_suplente|descricao_promotor|descricao_demonstrador",
    .parametroEmpresa = "id_parametro",
};

ui::SpeedButton& botao(TF_ParametrosVendaDetalhe& editor, const char* nome, const char* legenda) {
  auto& b = editor.make<ui::SpeedButton>(&editor.sheet("TBS_Permissoes"), nome);
  b.setCaption(legenda);
  return b;
}

std::unique_ptr<Aba> criaAbaGeral(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaGeral>(editor);
}

}  // namespace

extern const RegistroAba aba_geral;
const RegistroAba aba_geral{.ordem = 10, .folha = "TabSheet2", .cria = &criaAbaGeral};

AbaGeral::AbaGeral(TF_ParametrosVendaDetalhe& editor)
    : RemocaoPedido(editor.kit.lista(editor.sheet("TBS_Permissoes"), kRemocaoPedido)),
      CancelamentoRomaneio(editor.kit.lista(editor.sheet("TBS_Permissoes"), kCancelamentoRomaneio)),
      Q_Permissao_Agente(editor.declaraConsulta(kPermissaoAgente)),
      B_AddPermissaoAgente(botao(editor, "B_AddPermissaoAgente", "Nova Permissão Tipo Agente")),
      B_AlteraPermissaoAgente(botao(editor, "B_AlteraPermissaoAgente", "Alterar Permissão Tipo Agente")),
      B_ExcluiPermissaoAgente(botao(editor, "B_ExcluiPermissaoAgente", "Excluir Permissão Tipo Agente")),
      editor_(editor) {
  kit::Kit& kit = editor.kit;
  kit.cria(editor.sheet("TabSheet2"), kPainelSuperior, kCodigos);
  kit.cria(editor.sheet("TBS_Transferencia"), kTransferencia, kCodigos);
  kit.cria(editor.sheet("TBS_PreCad"), kPreCadastro);
  kit.regras(kRegras);
  RemocaoPedido.grupo->setAlign(ui::Align::Top);
  CancelamentoRomaneio.grupo->setAlign(ui::Align::Client);

  // The lower page control sits under the upper panel at a fixed height.
  ui::PageControl& inferior = editor.pageControl("PGC_Bottom");
  inferior.setAlign(ui::Align::Bottom);
  inferior.setSize(inferior.width(), kAlturaPaginasInferiores);
  editor.passos.registra(Passo::DimensionaPermissoes, [this] { DimensionaPermissoes(); });

  Q_Permissao_Agente.afterInsert = [this](db::Dataset& d) {
    d.fieldByName("id_permissao_tipo_agente")
        .setValue(db::Variant(session::ProximoSequencial("zavro_ven.sq_permissao_tipo_agente")));
    d.fieldByName("id_parametro").setValue(editor_.kit.empresa());
    for (const char* flag : kFlagsAgente) d.fieldByName(flag).setValue(db::Variant(0.0));
  };
  Q_Permissao_Agente.beforePost = [](db::Dataset& d) {
    for (const char* flag : kFlagsAgente) {
      const db::Field& valor = d.fieldByName(flag);
      const bool marcado = !valor.isNull() && valor.asFloat() != 0;
      d.fieldByName(std::string("descricao_") + flag).setValue(db::Variant(marcado ? "Sim" : "Não"));
    }
  };
  B_AddPermissaoAgente.onClick = [this](ui::Component&) { AdicionaPermissaoAgente(); };
  B_AlteraPermissaoAgente.onClick = [this](ui::Component&) { ModificaPermissaoAgente(); };
  B_ExcluiPermissaoAgente.onClick = [this](ui::Component&) { ExcluiPermissaoAgente(); };
  setDialogoPermissaoAgente({});
}

void AbaGeral::DBEdit5Exit() {
  editor_.kit.saidaCodigo(editor_.kit.codigo("DBEdit5"));
}
void AbaGeral::DBEdit9Exit() {
  editor_.kit.saidaCodigo(editor_.kit.codigo("DBEdit9"));
}
void AbaGeral::DBEdit16Exit() {
  editor_.kit.saidaCodigo(editor_.kit.codigo("DBEdit16"));
}
void AbaGeral::DBEdit46Exit() {
  editor_.kit.saidaCodigo(editor_.kit.codigo("DBEdit46"));
}
void AbaGeral::DBCHK_LimitarDiasClick() {
  editor_.kit.aplicaRegras("DBCHK_LimitarDias");
}

void AbaGeral::DimensionaPermissoes() {
  const int metade = editor_.pageControl("PGC_Bottom").height() / 2;
  for (kit::ListaFilha* lista : {&RemocaoPedido, &CancelamentoRomaneio})
    lista->grupo->setSize(lista->grupo->width(), metade);
}

// ---- agent-type permissions

void AbaGeral::setDialogoPermissaoAgente(DialogoPermissaoAgente dialogo) {
  dialogoAgente_ = std::move(dialogo);
  B_AddPermissaoAgente.setEnabled(static_cast<bool>(dialogoAgente_.abre));
  B_AlteraPermissaoAgente.setEnabled(static_cast<bool>(dialogoAgente_.abre));
  B_ExcluiPermissaoAgente.setEnabled(static_cast<bool>(dialogoAgente_.exclui));
}

void AbaGeral::atualizaVisualizarTipoAgente() {
  const bool temLinhas = Q_Permissao_Agente.active() && !Q_Permissao_Agente.isEmpty();
  editor_.kit.registroEmEdicao()
      .fieldByName("VISUALIZAR_TIPO_AGENTE")
      .setValue(db::Variant(temLinhas ? 1.0 : 0.0));
}

void AbaGeral::AdicionaPermissaoAgente() {
  if (!dialogoAgente_.abre) return;
  if (editor_.kit.registro().state() == db::DatasetState::Insert) editor_.kit.gravaEEdita();
  dialogoAgente_.abre(Q_Permissao_Agente, true);
  atualizaVisualizarTipoAgente();
}

void AbaGeral::ModificaPermissaoAgente() {
  if (dialogoAgente_.abre) dialogoAgente_.abre(Q_Permissao_Agente, false);
}

void AbaGeral::ExcluiPermissaoAgente() {
  if (!dialogoAgente_.exclui) return;
  dialogoAgente_.exclui(Q_Permissao_Agente);
  atualizaVisualizarTipoAgente();
}

}  // namespace zavro::parametros
