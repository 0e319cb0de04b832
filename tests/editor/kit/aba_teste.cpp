/*
 * Builds a test tab entirely from constant tables and hands them to editor.kit: plain controls,
 * code lookups and an hour field on TabSheet10, the rules between them, a user list, a folder
 * picker, and a property grid with its dependencies on TabSheet24. Code and hour edits appear in
 * kControles only by name, and their details come from the kCodigos and kHoras rows with the same
 * edit name. The constructor feeds the controls first and then the rules, list, folders, grid and
 * dependencies, and registers one step that counts its runs in passosExecutados. kAbaTeste
 * registers cria with order 1000.
 */
#include "editor/kit/aba_teste.h"

#include "session/helpers.h"

namespace zavro::parametros::testing {

namespace {

using namespace kit;

// Check run on a carrier code; a null description accepts the code, leaving not-found cases to the
// lookup's own handling.
bool transportadoraAtiva(const Leitura& l) {
  if (l.descricao.isNull()) return true;
  // Reads the carrier's entity id by its code; the code is accepted only if that id exists and
  // EntidadeAtiva returns 1, otherwise recusaVerificacao is shown.
  const db::Variant entidade = session::RetornaCampo("ZAVRO_VEN.TRANSPORTADORA", "ID_ENTIDADE",
                                                     "SEQUENCIAL_TRANSPORTADORA", "", l.codigo);
  return !entidade.isNull() && session::EntidadeAtiva(entidade.asFloat()) == 1;
}

// One row per code edit, found by its edit name; coluna holds the code on the record,
// colunaDescricao the name, and tabela, valor and chave read the name for a typed code.
constexpr Codigo kCodigos[] = {
    {.edit = "TST_Transp",
     .botao = "TST_TranspBtn",
     .rotuloDescricao = "TST_TranspDesc",
     .coluna = "SEQUENCIAL_TRANSPORTADORA",
     .colunaDescricao = "RAZAO_SOCIAL_TRANSPORTADORA",
     .sql = "SELECT SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL FROM ZAVRO_VEN.TRANSPORTADORA",
     .tabela = "ZAVRO_VEN.TRANSPORTADORA",
     .valor = "RAZAO_SOCIAL",
     .chave = "SEQUENCIAL_TRANSPORTADORA",
     .verifica = transportadoraAtiva,
     .recusaVerificacao = {.texto = "Transportadora inativa!", .icone = Icone::Erro}},
    {.edit = "TST_Almox",
     .botao = "TST_AlmoxBtn",
     .rotuloDescricao = "TST_AlmoxDesc",
     .coluna = "ALMOXARIFADO_PADRAO",
     .colunaDescricao = "DESCRICAO_ALMOXARIFADO",
     .sql = "SELECT CODIGO_ALMOXARIFADO, NOME FROM ZAVRO_MAT.ALMOXARIFADO WHERE CODIGO_EMPRESA = "
            ":CODIGO_EMPRESA",
     .colunaResultado = 1,
     .colunaPesquisa = 2,
     .operador = Operador::Contendo,
     .tabela = "ZAVRO_MAT.ALMOXARIFADO",
     .valor = "NOME",
     .chave = "CODIGO_ALMOXARIFADO",
     .condicao = "CODIGO_EMPRESA = :CODIGO_EMPRESA",
     .desconhecido = {.texto = "Almoxarifado %s não pertence à empresa!", .limpa = Limpa::CodigoEDescricao}},
    {.edit = "TST_Vazio",
     .botao = "TST_VazioBtn",
     .rotuloDescricao = "TST_VazioDesc",
     .coluna = "TRANSPORTADORA_TRANSFERENCIA",
     .colunaDescricao = "DESC_TRANSPORTADORA_TRANSF",
     .sql = "SELECT SEQUENCIAL_TRANSPORTADORA FROM ZAVRO_VEN.TRANSPORTADORA",
     .tabela = "ZAVRO_VEN.TRANSPORTADORA",
     .valor = "RAZAO_SOCIAL",
     .chave = "SEQUENCIAL_TRANSPORTADORA",
     .vazio = Vazio::TextoFixo,
     .textoVazio = "A Empresa Local será a mesma do título"},
    {.edit = "TST_Aviso",
     .botao = "TST_AvisoBtn",
     .rotuloDescricao = "TST_AvisoDesc",
     .coluna = "CATEGORIA_ENTRADA",
     .colunaDescricao = "DESCRICAO_CATEGORIA_ENTRADA",
     .sql = "SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM ZAVRO_MAT.CATEGORIA_NOTA_ENTRADA",
     .tabela = "ZAVRO_MAT.CATEGORIA_NOTA_ENTRADA",
     .valor = "DESCRICAO",
     .chave = "SEQUENCIAL_CATEGORIA_ENTRADA",
     .desconhecido = {.texto = "Categoria não encontrada.", .abortaSaida = false}},
    {.edit = "TST_Livre",
     .botao = "TST_LivreBtn",
     .rotuloDescricao = "TST_LivreDesc",
     .coluna = "CATEGORIA_TRANSFERENCIA",
     .sql = "SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM ZAVRO_VEN.CATEGORIA_PEDIDO",
     .tabela = "ZAVRO_VEN.CATEGORIA_PEDIDO",
     .valor = "DESCRICAO",
     .chave = "SEQUENCIAL_CATEGORIA_PEDIDO"},
};

// One hour edit that keeps the typed text in one column and the time in another.
constexpr Hora kHoras[] = {
    {.edit = "TST_Hora",
     .colunaTexto = "DESC_HR_EXECUCAO_CANCEL_PED",
     .colunaHora = "HR_EXECUCAO_JOB_CANCEL_PEDIDO"},
};

// Controls are listed in screen order; pai places a control inside a group, and mesmaLinha keeps
// it on the row of the control before.
constexpr Controle kControles[] = {
    {.tipo = Tipo::Grupo, .nome = "TST_Grupo", .legenda = "Grupo de teste"},
    {.tipo = Tipo::Check,
     .nome = "TST_Ativa",
     .legenda = "Ativa",
     .coluna = "PEDIDO_TROCA_ROMANEIO",
     .pai = "TST_Grupo"},
    {.tipo = Tipo::Edit,
     .nome = "TST_Dias",
     .rotulo = "Dias até",
     .coluna = "DIAS_DATA_ROMANEIO",
     .pai = "TST_Grupo",
     .unidade = "dias",
     .mesmaLinha = true,
     .desabilitado = true},
    {.tipo = Tipo::Radio,
     .nome = "TST_Radio",
     .legenda = "Condição",
     .coluna = "CONDICAO_DESCONTO",
     .itens = "Detalhado|Por Cliente",
     .valores = "D|C",
     .colunas = 2},
    {.tipo = Tipo::Memo, .nome = "TST_Memo", .coluna = "OBSERVACAO_CTRC"},
    {.tipo = Tipo::Rotulo, .nome = "TST_Rotulo", .legenda = "Só por cliente"},
    {.tipo = Tipo::Codigo, .nome = "TST_Transp", .rotulo = "Transportadora"},
    {.tipo = Tipo::Codigo, .nome = "TST_Almox", .rotulo = "Almoxarifado"},
    {.tipo = Tipo::Codigo, .nome = "TST_Vazio", .rotulo = "Empresa Local"},
    {.tipo = Tipo::Codigo, .nome = "TST_Aviso", .rotulo = "Categoria"},
    {.tipo = Tipo::Codigo, .nome = "TST_Livre", .rotulo = "Categoria Saída"},
    {.tipo = Tipo::Hora, .nome = "TST_Hora", .rotulo = "Hora"},
    {.tipo = Tipo::Edit,
     .nome = "TST_Pasta",
     .rotulo = "Destino",
     .coluna = "PASTA_DESTINO_NFE",
     .somenteLeitura = true},
    {.tipo = Tipo::Botao, .nome = "TST_PastaBtn", .legenda = "…", .mesmaLinha = true},
};

// The button and the read-only edit of the same row both work on PASTA_DESTINO_NFE.
constexpr Pasta kPastas[] = {{.botao = "TST_PastaBtn", .edit = "TST_Pasta", .coluna = "PASTA_DESTINO_NFE"}};

// Grid rows name their category by nome; an Alterna row stores 1 or 0 from itens.
constexpr LinhaGrade kLinhas[] = {
    {.nome = "TST_Cat", .tipo = TipoLinha::Categoria, .legenda = "Controle"},
    {.nome = "TST_Controla",
     .categoria = "TST_Cat",
     .tipo = TipoLinha::Alterna,
     .legenda = "Controla",
     .coluna = "UTILIZA_PESO_MINIMO",
     .itens = "1|0"},
    {.nome = "TST_Dependente",
     .categoria = "TST_Cat",
     .tipo = TipoLinha::Numero,
     .legenda = "Limite",
     .coluna = "PERCENTUAL_LIMITE_TROCA"},
    {.nome = "TST_Oculto",
     .categoria = "TST_Cat",
     .tipo = TipoLinha::Alterna,
     .legenda = "Log",
     .coluna = "ATIVA_CONTROLE_LOG_ETIQUETA",
     .itens = "1|0"},
    {.nome = "TST_Tipo",
     .tipo = TipoLinha::Radio,
     .legenda = "Tipo",
     .coluna = "CONDICAO_DESCONTO",
     .itens = "Detalhado|Por Cliente",
     .valores = "D|C"},
    {.nome = "TST_Recolhida", .tipo = TipoLinha::Categoria, .legenda = "Outros", .recolhida = true},
};

// Both dependents follow TST_Controla: TST_Oculto is hidden and zeroed, while TST_Dependente uses
// the default action, and both name the step the constructor registers.
constexpr Dependencia kDependencias[] = {
    {.controlador = "TST_Controla", .dependentes = "TST_Dependente", .passo = Passo::HabilitaEstoqueNegativo},
    {.controlador = "TST_Controla",
     .dependentes = "TST_Oculto",
     .acao = AcaoDependencia::OcultaZera,
     .passo = Passo::HabilitaEstoqueNegativo},
};

// The first rule colours TST_Dias by TST_Ativa and empties DIAS_DATA_ROMANEIO; the second makes
// the memo read-only when the radio holds C and empties it on the click.
constexpr Regra kRegras[] = {
    {.gatilho = "TST_Ativa", .alvos = "TST_Dias", .cores = Cores::BrancoCinza, .limpa = "DIAS_DATA_ROMANEIO"},
    {.gatilho = "TST_Radio",
     .ligado = "C",
     .alvos = "TST_Memo",
     .efeito = Efeito::SomenteLeitura,
     .cores = Cores::JanelaCinza,
     .limpa = "OBSERVACAO_CTRC",
     .quando = Limpeza::NoClique},
    {.gatilho = "CONDICAO_DESCONTO",
     .porColuna = true,
     .ligado = "C",
     .alvos = "TST_Rotulo",
     .efeito = Efeito::Visivel,
     .passo = Passo::HabilitaEstoqueNegativo},
};

// Rows are read per company through :CODIGO_EMPRESA, and new rows take their key from the
// sequence.
constexpr Lista kLista{
    .consulta = {.nome = "Q_TstUsuarios",
                 .sql = "SELECT P.ID_PERMISSAO_CANCELAR_ROMANEIO, P.CODIGO_EMPRESA, P.USUARIO FROM "
                        "ZAVRO_VEN.PERMISSAO_CANCELAR_ROMANEIO P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                 .tabela = "ZAVRO_VEN.PERMISSAO_CANCELAR_ROMANEIO",
                 .chave = "ID_PERMISSAO_CANCELAR_ROMANEIO",
                 .parametroEmpresa = "CODIGO_EMPRESA"},
    .sequencia = "ZAVRO_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO",
    .grupo = "TST_GrupoLista",
    .legendaGrupo = "Usuários",
    .adiciona = "TST_Adiciona",
    .exclui = "TST_Exclui",
    .grade = "TST_Grade",
    .colunas = "USUARIO=Usuário",
    .pesquisa =
        "SELECT F.USERNAME FROM ZAVRO_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL AND :CODIGO_EMPRESA > 0",
    .colunaEscolha = "USUARIO",
    .duplicado = "Usuário já informado!",
    .pergunta = "Remover o usuário?",
    .iconePergunta = Icone::Informacao,
};

class AbaTeste : public Aba {
 public:
  explicit AbaTeste(TF_ParametrosVendaDetalhe& editor) {
    ui::TabSheet& folha = editor.sheet("TabSheet10");
    editor.kit.cria(folha, kControles, kCodigos, kHoras);
    editor.kit.regras(kRegras);
    editor.kit.lista(folha, kLista);
    editor.kit.pastas(kPastas);
    editor.kit.grade(editor.sheet("TabSheet24"), "TST_VGrid", kLinhas);
    editor.kit.dependencias(kDependencias);
    // Each run of this step adds one to passosExecutados, so a test can count how many times it
    // ran.
    editor.passos.registra(Passo::HabilitaEstoqueNegativo, [] { ++passosExecutados; });
  }
};

std::unique_ptr<Aba> cria(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaTeste>(editor);
}

}  // namespace

// Registers the tab's factory with order 1000.
const RegistroAba kAbaTeste{.ordem = 1000, .cria = &cria};

}  // namespace zavro::parametros::testing
