#include "parametros/editor/abas/credito.h"

#include "parametros/editor/kit/kit.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/ui/check_box.h"
#include "platform/ui/interaction.h"

namespace zavro::parametros {

namespace {

using namespace kit;

constexpr const char* kFolha = "TabSheet9";

constexpr const char* kPesquisaSituacao =
    "SELECT codigo_situacao \"Código\", descricao \"Descrição\"  FROM zavro_fin.situacao_cliente";

// The four customer situations: an unknown code only leaves the description empty.
constexpr Codigo situacao(std::string_view edit, std::string_view botao, std::string_view rotulo,
                          std::string_view coluna, std::string_view descricao) {
  return {.edit = edit,
          .botao = botao,
          .rotuloDescricao = rotulo,
          .coluna = coluna,
          .colunaDescricao = descricao,
          .sql = kPesquisaSituacao,
          .tabela = "zavro_fin.situacao_cliente",
          .valor = "descricao",
          .chave = "codigo_situacao"};
}

constexpr Codigo kCodigos[] = {
    situacao("DBEdit3", "B_Situacao", "txtSituacaoInadimplencia", "CODIGO_SITUACAO", "DESCRICAO_SITUACAO"),
    situacao("DBEdit56", "btnSituacaoInativo", "txtSituacaoInativo", "CODIGO_SITUACAO_INATIVO",
             "DESCRICAO_SITUACAO_INATIVO"),
    situacao("DBEdit8", "SpeedButton2", "txtSituacaoDesbloqueio", "CODIGO_SITUACAO_DESBLOQUEIO",
             "DESCRICAO_SITUACAO_DESBLOQUEIO"),
    situacao("DBEdit83", "btn_sitcliprecad", "txtSituacaoPreCadastro", "COD_SIT_CLI_PRECAD",
             "DESC_SIT_CLI_PRECAD"),
    {.edit = "edtAutoTextoLembrete",
     .botao = "btnAutoTextoLembrete",
     .rotuloDescricao = "txtAutoTextoLembrete",
     .coluna = "ID_AUTO_TEXTO",
     .colunaDescricao = "DESC_AUTO_TEXTO_TITULO",
     .sql = "SELECT /*PRG #4087*/ ATXT.ID_AUTO_TEXTO \"Código\",        ATXT.NOME  \"Descrição\",            "
            "      "
            "         ATXT.ASSUNTO \"Assunto\"                       FROM ZAVRO.AUTO_TEXTO ATXT              "
            "      "
            "   WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 1            ORDER BY ATXT.ID_AUTO_TEXTO ASC            "
            "      ",
     .tabela = "ZAVRO.AUTO_TEXTO",
     .valor = "NOME",
     .chave = "ID_AUTO_TEXTO",
     .condicao = "ID_PROCESSO_NOTIFICACAO = 1",
     .desconhecido = {.texto = "ATENÇÃO! Auto Texto não localizado. Por favor verifique.",
                      .limpa = Limpa::Descricao}},
};

constexpr Hora kHoras[] = {
    {.edit = "edtHoraPontualidade",
     .colunaTexto = "DESC_HR_EXECUCAO_PONTUALIDADE",
     .colunaHora = "HR_EXECUCAO_JOB_PONTUALIDADE"},
    {.edit = "edtHoraInadimplencia",
     .colunaTexto = "DESC_HR_EXECUCAO_INADIMPLE",
     .colunaHora = "HORA_BLOQUEIO_INADIMPLENCIA"},
    {.edit = "edtHoraInatividade",
     .colunaTexto = "DESC_HR_EXECUCAO_INATIVIDADE",
     .colunaHora = "HORA_BLOQUEIO_INATIVIDADE"},
    {.edit = "edtHrExec", .colunaTexto = "DESC_HR_EXECUCAO_MAC", .colunaHora = "HR_EXECUCAO_MAIOR_ACUMULO"},
    {.edit = "edtHrExecMEC",
     .colunaTexto = "DESC_HR_EXECUCAO_MEC",
     .colunaHora = "HR_EXECUCAO_MAIOR_EXPOSICAO"},
    {.edit = "edtHoraLembreteTitulo",
     .colunaTexto = "DESC_HORA_NOTIF_LEMBRETE_TIT",
     .colunaHora = "HORA_NOTIFICACAO_LEMBRETE_TIT"},
};

// A job's read-only service box: its number, last and next execution.
#define SERVICO(GRUPO, PAI, JOB, ULTIMA, PROXIMA)                                                 \
  {.tipo = Tipo::Grupo, .nome = GRUPO, .legenda = " Serviço ", .pai = PAI},                       \
      {.tipo = Tipo::Edit,                                                                        \
       .nome = GRUPO "Job",                                                                       \
       .rotulo = "ID Job",                                                                        \
       .coluna = JOB,                                                                             \
       .pai = GRUPO,                                                                              \
       .somenteLeitura = true},                                                                   \
      {.tipo = Tipo::Edit,                                                                        \
       .nome = GRUPO "Ultima",                                                                    \
       .rotulo = "Última Execução",                                                               \
       .coluna = ULTIMA,                                                                          \
       .pai = GRUPO,                                                                              \
       .somenteLeitura = true},                                                                   \
  {                                                                                               \
    .tipo = Tipo::Edit, .nome = GRUPO "Proxima", .rotulo = "Próxima Execução", .coluna = PROXIMA, \
    .pai = GRUPO, .somenteLeitura = true                                                          \
  }

constexpr Controle kBloqueio[] = {
    {.tipo = Tipo::Grupo, .nome = "grpPontualidade"},
    {.tipo = Tipo::Check,
     .nome = "chkAtivarControlePontualidade",
     .legenda = "Ativar Controle de Política Pontualidade  ",
     .coluna = "ATIVA_POLITICA_PONTUALIDADE",
     .pai = "grpPontualidade"},
    SERVICO("grpServicoPontualidade", "grpPontualidade", "NUMERO_JOB_PONTUALIDADE",
            "DESC_ULTIMA_EXEC_PONTUALIDADE", "DESC_PROXIMA_EXEC_PONTUALIDADE"),
    {.tipo = Tipo::Hora,
     .nome = "edtHoraPontualidade",
     .rotulo = "Horário Execução",
     .pai = "grpPontualidade"},

    {.tipo = Tipo::Grupo, .nome = "grpInadimplencia"},
    {.tipo = Tipo::Check,
     .nome = "chkAtivarBloqueioPorInadimplencia",
     .legenda = "Ativar Bloqueio por Inadimplência",
     .coluna = "PROCESSA_BLOQUEIO_AUTOMATICO",
     .pai = "grpInadimplencia"},
    {.tipo = Tipo::Check,
     .nome = "dbChkBloqueioEmRede",
     .legenda = "Bloqueio em Rede de Lojas",
     .coluna = "BLOQUEIO_REDE",
     .pai = "grpInadimplencia",
     .desabilitado = true},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit103",
     .rotulo = "Motivo Bloqueio",
     .coluna = "MOTIVO_AUTO_BLOQUEIO",
     .pai = "grpInadimplencia",
     .desabilitado = true},
    {.tipo = Tipo::Edit,
     .nome = "edtRotinaInadimplencia",
     .rotulo = "Rotina",
     .coluna = "ROTINA_BLOQUEIO_INADIMPLENCIA",
     .pai = "grpInadimplencia",
     .desabilitado = true},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit101",
     .rotulo = "Dias Atraso ",
     .coluna = "LIMITE_ATRASO_BLOQUEIO",
     .pai = "grpInadimplencia",
     .largura = 60,
     .desabilitado = true},
    {.tipo = Tipo::Check,
     .nome = "chkAlterarSituacaoInadimplencia",
     .legenda = "Alterar para",
     .coluna = "ALTERAR_SITUACAO_BLOQUEIO_AUT",
     .pai = "grpInadimplencia",
     .desabilitado = true},
    {.tipo = Tipo::Codigo, .nome = "DBEdit3", .rotulo = "Situação do Cliente", .pai = "grpInadimplencia"},
    {.tipo = Tipo::Check,
     .nome = "chkExecutaBloqueioDiasUteis",
     .legenda = "Executa Bloqueio Somente em Dias Úteis",
     .coluna = "EXECUTA_BLOQUEIO_DIAS_UTEIS",
     .pai = "grpInadimplencia",
     .desabilitado = true},
    SERVICO("grpServicoInadimplencia", "grpInadimplencia", "NUMERO_JOB_INADIMPLENCIA",
            "DESC_ULTIMA_EXEC_INADIMPLE", "DESC_PROXIMA_EXEC_INADIMPLE"),
    {.tipo = Tipo::Hora,
     .nome = "edtHoraInadimplencia",
     .rotulo = "Horário Execução",
     .pai = "grpInadimplencia",
     .desabilitado = true},

    {.tipo = Tipo::Grupo, .nome = "grpInatividade"},
    {.tipo = Tipo::Check,
     .nome = "chkAtivarBloqueioInatividade",
     .legenda = "Ativar Bloqueio por Inatividade",
     .coluna = "PROCESSA_BLOQUEIO_INATIVIDADE",
     .pai = "grpInatividade"},
    {.tipo = Tipo::Check,
     .nome = "chkAlterarSituacaoInatividade",
     .legenda = "Alterar para",
     .coluna = "ALTERAR_SITUACAO_BLOQUEIO_INA",
     .pai = "grpInatividade",
     .desabilitado = true},
    {.tipo = Tipo::Codigo,
     .nome = "DBEdit56",
     .rotulo = "Situação do Cliente",
     .pai = "grpInatividade",
     .desabilitado = true},
    {.tipo = Tipo::Edit,
     .nome = "edtUltimaCompraRealizada",
     .rotulo = "Ultima Compra realizada a mais de",
     .coluna = "ULTIMA_COMPRA_REALIZADA",
     .pai = "grpInatividade",
     .unidade = "Mêses",
     .largura = 60,
     .desabilitado = true},
    {.tipo = Tipo::Edit,
     .nome = "edtQtdDiasDesbloqueado",
     .rotulo = "Desbloqueado a mais de",
     .coluna = "QUANTIDADE_DIAS_DESBLOQUEADO",
     .pai = "grpInatividade",
     .unidade = "Dias",
     .largura = 60,
     .desabilitado = true},
    SERVICO("grpServicoInatividade", "grpInatividade", "NUMERO_JOB_INATIVIDADE",
            "DESC_ULTIMA_EXEC_INATIVIDADE", "DESC_PROXIMA_EXEC_INATIVIDADE"),
    {.tipo = Tipo::Hora,
     .nome = "edtHoraInatividade",
     .rotulo = "Horário Execução",
     .pai = "grpInatividade",
     .desabilitado = true},

    {.tipo = Tipo::Grupo, .nome = "grpDesbloqueio"},
    {.tipo = Tipo::Check,
     .nome = "chkDesbloqueioPorInadimplencia",
     .legenda = "Ativar Desbloqueio por Inadimplência",
     .coluna = "PROCESSA_AUTO_DESBLOQUEIO",
     .pai = "grpDesbloqueio"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox10",
     .legenda = "Desbloqueio em Rede de Lojas",
     .coluna = "DESBLOQUEIO_REDE",
     .pai = "grpDesbloqueio",
     .desabilitado = true},
    {.tipo = Tipo::Check,
     .nome = "DBChkValidarExistenciaTitulosVencidos",
     .legenda = "Validar Existência Títulos Vencidos",
     .coluna = "VALIDAR_EXISTENCIA_TITULOS_VEN",
     .pai = "grpDesbloqueio",
     .mesmaLinha = true},
    {.tipo = Tipo::Edit,
     .nome = "DBEdit7",
     .rotulo = "Motivo Desbloqueio",
     .coluna = "MOTIVO_AUTO_DESBLOQUEIO",
     .pai = "grpDesbloqueio",
     .desabilitado = true},
    {.tipo = Tipo::Check,
     .nome = "chkAlterarSituacaoDesbloqueio",
     .legenda = "Alterar para",
     .coluna = "ALTERAR_SITUACAO_DESBLOQUEIO",
     .pai = "grpDesbloqueio",
     .desabilitado = true},
    {.tipo = Tipo::Codigo,
     .nome = "DBEdit8",
     .rotulo = "Situação Cliente",
     .pai = "grpDesbloqueio",
     .desabilitado = true},

    {.tipo = Tipo::Grupo, .nome = "grpOutrosControles", .legenda = " Outros Controles "},
    {.tipo = Tipo::Codigo,
     .nome = "DBEdit83",
     .rotulo = "Situação Cliente Pré Cadastrado",
     .pai = "grpOutrosControles"},
    {.tipo = Tipo::Check,
     .nome = "DBCheckBox4",
     .legenda = "Bloquear Cliente na Alteração",
     .coluna = "BLOQUEIO_CLIENTE_ALTERA",
     .pai = "grpOutrosControles"},
};

constexpr Controle kMaiorAcumulo[] = {
    {.tipo = Tipo::Grupo, .nome = "grpMaiorAcumulo"},
    {.tipo = Tipo::Check,
     .nome = "chkAtivarAcumulo",
     .legenda = "Ativar Processamento do Maior Acúmulo (CISP)",
     .coluna = "PROCESSA_MAIOR_ACUMULO",
     .pai = "grpMaiorAcumulo"},
    {.tipo = Tipo::Botao,
     .nome = "btn_Empresas",
     .legenda = "Empresas",
     .pai = "grpMaiorAcumulo",
     .desabilitado = true},
    {.tipo = Tipo::Botao,
     .nome = "btn_Reprocessar",
     .legenda = "Reprocessar",
     .pai = "grpMaiorAcumulo",
     .mesmaLinha = true,
     .desabilitado = true},
    SERVICO("grpServicoMaiorAcumulo", "grpMaiorAcumulo", "NUMERO_JOB_MAIOR_ACUMULO", "DESC_ULTIMA_EXEC_MAC",
            "DESC_PROXIMA_EXEC_MAC"),
    {.tipo = Tipo::Hora,
     .nome = "edtHrExec",
     .rotulo = "Horário Execução",
     .pai = "grpMaiorAcumulo",
     .desabilitado = true},

    {.tipo = Tipo::Grupo, .nome = "grpMaiorExposicao"},
    {.tipo = Tipo::Check,
     .nome = "chkAtivarAcumuloMEC",
     .legenda = "Ativar Processamento do Maior Exposição Cliente",
     .coluna = "PROCESSA_MAIOR_EXPOSICAO",
     .pai = "grpMaiorExposicao"},
    {.tipo = Tipo::Botao,
     .nome = "btn_EmpresasMEC",
     .legenda = "Empresas",
     .pai = "grpMaiorExposicao",
     .desabilitado = true},
    {.tipo = Tipo::Botao,
     .nome = "btn_ReprocessarMEC",
     .legenda = "Reprocessar",
     .pai = "grpMaiorExposicao",
     .mesmaLinha = true,
     .desabilitado = true},
    SERVICO("grpServicoMaiorExposicao", "grpMaiorExposicao", "NUMERO_JOB_MAIOR_EXPOSICAO",
            "DESC_ULTIMA_EXEC_MEC", "DESC_PROXIMA_EXEC_MEC"),
    {.tipo = Tipo::Hora,
     .nome = "edtHrExecMEC",
     .rotulo = "Horário Execução",
     .pai = "grpMaiorExposicao",
     .desabilitado = true},
};

#undef SERVICO

constexpr Controle kAcompanhamento[] = {
    {.tipo = Tipo::Rotulo, .nome = "lblComentarios", .legenda = "Comentários"},
    {.tipo = Tipo::Check,
     .nome = "DBPermiteExcluir",
     .legenda = "Permitir exclusão pelo usuário que criou",
     .coluna = "BO_PERMITE_USUARIO_EXCLUIR"},
    {.tipo = Tipo::Check,
     .nome = "DBPermiteOutroExcluir",
     .legenda = "Permitir que outros usuários excluam comentários",
     .coluna = "BO_PERMITE_OUTROS_EXCLUIR"},
    {.tipo = Tipo::Botao, .nome = "btn_Add_Usuario", .legenda = "+", .desabilitado = true},
    {.tipo = Tipo::Botao,
     .nome = "btn_Del_Usuario",
     .legenda = "−",
     .mesmaLinha = true,
     .desabilitado = true},
};

constexpr Controle kLembrete[] = {
    {.tipo = Tipo::Check,
     .nome = "chkJob",
     .legenda = "Notificar Automaticamente Clientes com Títulos Vencendo no Dia",
     .coluna = "NOTIFICAR_TITULO_VENCENDO"},
    {.tipo = Tipo::Grupo, .nome = "grbLembretes"},
    {.tipo = Tipo::Hora,
     .nome = "edtHoraLembreteTitulo",
     .rotulo = "Horário Notificaçao",
     .pai = "grbLembretes",
     .desabilitado = true},
    {.tipo = Tipo::Codigo,
     .nome = "edtAutoTextoLembrete",
     .rotulo = "Auto Texto",
     .pai = "grbLembretes",
     .desabilitado = true},
};

// Checking "Ativar ..." enables its block and disables the situation edit, which
// only its "Alterar para" enables; unchecking leaves that edit as it is for the
// late-payment block and disables it for the other two. The "Alterar para" rules
// come after the blocks' so that the show ends with their word.
constexpr Regra kRegras[] = {
    {.gatilho = "chkAtivarControlePontualidade",
     .alvos = "edtHoraPontualidade",
     .cores = Cores::JanelaCinza,
     .passo = Passo::PoliticaPontualidadeClick},
    {.gatilho = "chkAtivarBloqueioPorInadimplencia",
     .alvos = "dbChkBloqueioEmRede|DBEdit103|DBEdit101|edtHoraInadimplencia|chkAlterarSituacaoInadimplencia|"
              "chkExecutaBloqueioDiasUteis|edtRotinaInadimplencia",
     .passo = Passo::MarcaBloqueiosCredito},
    {.gatilho = "chkAtivarBloqueioPorInadimplencia",
     .inverso = true,
     .alvos = "DBEdit3|B_Situacao",
     .soDesliga = true,
     .passo = Passo::MarcaBloqueiosCredito},
    {.gatilho = "chkAtivarBloqueioInatividade",
     .alvos =
         "chkAlterarSituacaoInatividade|edtHoraInatividade|edtUltimaCompraRealizada|edtQtdDiasDesbloqueado|"
         "DBEdit56|btnSituacaoInativo",
     .passo = Passo::MarcaBloqueiosCredito},
    {.gatilho = "chkAtivarBloqueioInatividade",
     .inverso = true,
     .alvos = "DBEdit56|btnSituacaoInativo",
     .soDesliga = true,
     .passo = Passo::MarcaBloqueiosCredito},
    {.gatilho = "chkDesbloqueioPorInadimplencia",
     .alvos = "DBCheckBox10|DBEdit7|chkAlterarSituacaoDesbloqueio|DBEdit8|SpeedButton2",
     .passo = Passo::MarcaBloqueiosCredito},
    {.gatilho = "chkDesbloqueioPorInadimplencia",
     .inverso = true,
     .alvos = "DBEdit8|SpeedButton2",
     .soDesliga = true,
     .passo = Passo::MarcaBloqueiosCredito},
    {.gatilho = "chkAlterarSituacaoInadimplencia",
     .alvos = "DBEdit3|B_Situacao",
     .passo = Passo::MarcaBloqueiosCredito},
    {.gatilho = "chkAlterarSituacaoInatividade",
     .alvos = "DBEdit56|btnSituacaoInativo",
     .passo = Passo::MarcaBloqueiosCredito},
    {.gatilho = "chkAlterarSituacaoDesbloqueio",
     .alvos = "DBEdit8|SpeedButton2",
     .passo = Passo::MarcaBloqueiosCredito},
    {.gatilho = "DBCheckBox10",
     .alvos = "DBChkValidarExistenciaTitulosVencidos",
     .efeito = Efeito::Visivel,
     .passo = Passo::MostraValidarTitulosVencidos},
    {.gatilho = "chkAtivarAcumulo",
     .alvos = "btn_Empresas|btn_Reprocessar|edtHrExec",
     .passo = Passo::MarcaBloqueiosCredito},
    {.gatilho = "chkAtivarAcumuloMEC",
     .alvos = "btn_EmpresasMEC|btn_ReprocessarMEC|edtHrExecMEC",
     .passo = Passo::MarcaBloqueiosCredito},
    {.gatilho = "DBPermiteOutroExcluir",
     .alvos = "btn_Add_Usuario|btn_Del_Usuario",
     .passo = Passo::HabilitaUsuariosCobranca},
    {.gatilho = "chkJob",
     .alvos = "edtHoraLembreteTitulo|edtAutoTextoLembrete|btnAutoTextoLembrete",
     .cores = Cores::JanelaCinza,
     .passo = Passo::NotificarTituloVencendoClick},
};

// The company's follow-up users. The table's key is the pair company and user, so a
// delete reaches exactly the chosen row.
constexpr Consulta kUsuariosCobranca{
    .nome = "QParametroUsuarioCobranca",
    .sql = "SELECT *\n  FROM ZAVRO_VEN.PARAMETROS_USUARIO_COBRANCA\nWHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
    .tabela = "ZAVRO_VEN.PARAMETROS_USUARIO_COBRANCA",
    .chave = "CODIGO_EMPRESA|USUARIO",
    .parametroEmpresa = "CODIGO_EMPRESA",
};

constexpr const char* kPesquisaUsuarios =
    "SELECT USERNAME \"Usuário\" FROM DBA_USERS U WHERE U.ACCOUNT_STATUS = 'OPEN' AND U.DEFAULT_TABLESPACE = "
    "'USERS' ";

std::unique_ptr<Aba> criaAbaCredito(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaCredito>(editor);
}

}  // namespace

extern const RegistroAba aba_credito;
const RegistroAba aba_credito{.ordem = 90, .folha = kFolha, .cria = &criaAbaCredito};

AbaCredito::AbaCredito(TF_ParametrosVendaDetalhe& editor)
    : QParametroUsuarioCobranca(editor.declaraConsulta(kUsuariosCobranca)), editor_(editor) {
  Kit& kit = editor.kit;
  kit.cria(editor.sheet("TabSheet29"), kBloqueio, kCodigos, kHoras);
  kit.cria(editor.sheet("tbsMaiorAcumulo"), kMaiorAcumulo, kCodigos, kHoras);
  kit.cria(editor.sheet("TabSheet30"), kAcompanhamento);
  kit.cria(editor.sheet("TabSheet31"), kLembrete, kCodigos, kHoras);

  editor.get<ui::Edit>("edtRotinaInadimplencia").setCharCase(ui::CharCase::Upper);
  for (const char* botao : {"btn_Empresas", "btn_EmpresasMEC"})
    editor.get<ui::Control>(botao).setHint("Incluir Empresas que participam do Crédito/Cobrança");
  editor.get<ui::Control>("btn_Reprocessar").setHint("Reprocessar Maior Acúmulo");
  editor.get<ui::Control>("btn_ReprocessarMEC").setHint("Reprocessar Maior Exposição Cliente");
  editor.get<ui::Control>("btn_Add_Usuario").setHint("Inclui Usuário");
  editor.get<ui::Control>("btn_Del_Usuario").setHint("Exclui Usuário");

  auto& grade = editor.make<ui::DataGrid>(&editor.sheet("TabSheet30"), "DBGrid1");
  grade.editing = grade.inserting = grade.deleting = false;
  editor.make<ui::GridColumn>(grade, "DBGrid1USUARIO", "Usuário", "USUARIO");
  fonteUsuarios_.setDataSet(&QParametroUsuarioCobranca);
  grade.setDataSource(&fonteUsuarios_);

  // The default routine is filled before the block's rule runs (the handler comes first).
  editor.get<ui::Control>("chkAtivarBloqueioPorInadimplencia").onClick = [this](ui::Component&) {
    chkAtivarBloqueioInadimplenciaClick();
  };
  editor.get<ui::Control>("edtRotinaInadimplencia").onEnter = [this](ui::Component&) {
    edtRotinaInadimplenciaEnter();
  };
  kit.regras(kRegras);
  // "Bloqueio em Rede de Lojas" runs the same handler as "Desbloqueio em Rede de Lojas".
  editor.get<ui::Control>("dbChkBloqueioEmRede").onClick = [&kit](ui::Component&) {
    kit.aplicaRegras("DBCheckBox10");
  };

  ui::Edit& autoTexto = editor.get<ui::Edit>("edtAutoTextoLembrete");
  autoTexto.onExit = [this](ui::Component&) { edtAutoTextoLembreteExit(); };

  editor.get<ui::Control>("btn_Add_Usuario").onClick = [this](ui::Component&) { btn_Add_UsuarioClick(); };
  editor.get<ui::Control>("btn_Del_Usuario").onClick = [this](ui::Component&) { btn_Del_UsuarioClick(); };
  const std::pair<const char*, std::function<void()> Dialogos::*> aberturas[] = {
      {"btn_Empresas", &Dialogos::participacao},
      {"btn_EmpresasMEC", &Dialogos::participacao},
      {"btn_Reprocessar", &Dialogos::reprocessaAcumulo},
      {"btn_ReprocessarMEC", &Dialogos::reprocessaExposicao},
  };
  for (const auto& [botao, dialogo] : aberturas)
    editor.get<ui::Control>(botao).onClick = [this, dialogo](ui::Component&) {
      if (const auto& abre = dialogos.*dialogo) abre();
    };
}

void AbaCredito::chkAtivarBloqueioInadimplenciaClick() {
  // Only the user's change writes: the value loaded with the record leaves it untouched.
  if (editor_.get<ui::Control>("chkAtivarBloqueioPorInadimplencia").focused()) edtRotinaInadimplenciaEnter();
}

void AbaCredito::edtRotinaInadimplenciaEnter() {
  db::Query& registro = editor_.kit.registro();
  if (!registro.active() || editor_.SomenteLeitura()) return;
  if (!registro.fieldByName("ROTINA_BLOQUEIO_INADIMPLENCIA").asString().empty()) return;
  editor_.kit.registroEmEdicao()
      .fieldByName("ROTINA_BLOQUEIO_INADIMPLENCIA")
      .setValue(db::Variant(kRotinaInadimplenciaPadrao));
}

// Code 0 is "no text", like an empty one.
void AbaCredito::edtAutoTextoLembreteExit() {
  kit::CampoCodigo& campo = editor_.kit.codigo("edtAutoTextoLembrete");
  db::Query& registro = editor_.kit.registro();
  if (!registro.active()) return;
  const db::Field& codigo = registro.fieldByName("ID_AUTO_TEXTO");
  if (!codigo.isNull() && codigo.asFloat() == 0) {
    if (!registro.fieldByName("DESC_AUTO_TEXTO_TITULO").isNull())
      editor_.kit.registroEmEdicao().fieldByName("DESC_AUTO_TEXTO_TITULO").clear();
    return;
  }
  editor_.kit.saidaCodigo(campo);
}

void AbaCredito::btn_Add_UsuarioClick() {
  if (editor_.SomenteLeitura()) return;
  const db::Variant escolhido = editor_.kit.pesquisa(
      {.sql = kPesquisaUsuarios, .colunaPesquisa = 1, .operador = static_cast<int>(Operador::Finalizado)});
  if (escolhido.isNull()) return;
  db::Query& q = QParametroUsuarioCobranca;
  if (!q.active()) q.open();
  q.append();
  try {
    q.fieldByName("CODIGO_EMPRESA").setValue(editor_.kit.empresa());
    q.fieldByName("USUARIO").setValue(escolhido);
    q.post();
  } catch (...) {
    if (q.isEditing()) q.cancel();
    throw;
  }
  aplicaJa(q);
}

void AbaCredito::btn_Del_UsuarioClick() {
  if (editor_.SomenteLeitura()) return;
  db::Query& q = QParametroUsuarioCobranca;
  if (!q.active() || q.isEmpty()) return;
  if (ui::messageBox("Você tem certeza que deseja excluir o registro?", ui::MessageIcon::Confirmation,
                     ui::MessageButtons::YesNo) != ui::MessageAnswer::Yes)
    return;
  q.deleteRecord();
  aplicaJa(q);
  q.close();
  q.paramByName("codigo_empresa").setValue(editor_.kit.empresa());
  q.open();
}

}  // namespace zavro::parametros
