#include "parametros/editor/abas/analise_credito.h"

#include <exception>

#include "forms/toolbar_strip.h"
#include "parametros/editor/kit/kit.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/ui/choices.h"
#include "platform/ui/interaction.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

using namespace kit;

constexpr const char* kFormatoValor = "##,###,##0.00";
constexpr const char* kDesejaExcluir = "Deseja excluir registro?";

constexpr Controle kControles[] = {
    {.tipo = Tipo::Check,
     .nome = "chkAtivarControleAnaliseCredito",
     .legenda = "Ativar Controle de Análise de Crédito",
     .coluna = "ATIVAR_CONTROLE_ANALI_CREDITO"},
    {.tipo = Tipo::Grupo, .nome = "grpLimitesCredito", .legenda = "Limites de Crédito"},
    {.tipo = Tipo::Botao,
     .nome = "btnAdicionaAnaliseCredito",
     .legenda = "Adiciona",
     .pai = "grpLimitesCredito"},
    {.tipo = Tipo::Botao,
     .nome = "btnExcluiAnaliseCredito",
     .legenda = "Exclui",
     .pai = "grpLimitesCredito",
     .mesmaLinha = true},
    {.tipo = Tipo::Radio,
     .nome = "RG_AlcadaParaAprovacao",
     .legenda = "Alçadas para Aprovação",
     .coluna = "ALCADA_APROVAR_AVFINANCEIRA",
     .itens = "Utiliza|Não Utiliza",
     .valores = "1|0",
     .colunas = 2},
    {.tipo = Tipo::Radio,
     .nome = "RG_DesbloqueioManualInativos",
     .legenda = "Desbloqueio Manual Inativos",
     .coluna = "APROVAR_DESBLOQUEIO_INATIVOS",
     .itens = "Não Aprovar|Somente Vistar|Necessita Aprovação",
     .valores = "0|1|2",
     .colunas = 3},
    {.tipo = Tipo::Radio,
     .nome = "RG_DesbloqueioManualInadimplentes",
     .legenda = "Desbloqueio Manual Inadimplentes",
     .coluna = "APROVAR_DESBLOQ_INADIMPLENTE",
     .itens = "Não Aprovar|Somente Vistar|Necessita Aprovação",
     .valores = "0|1|2",
     .colunas = 3},
    {.tipo = Tipo::Botao, .nome = "SpB_CopiarRegrasAnaliseCredito", .legenda = "Copiar Regras"},
    {.tipo = Tipo::Painel, .nome = "Pn_AlcadaParaAprovacao"},
    {.tipo = Tipo::Grupo,
     .nome = "grpAlcadasParaAprovacao",
     .legenda = "Alçadas Para Aprovação",
     .pai = "Pn_AlcadaParaAprovacao"},
};

constexpr Regra kRegras[] = {
    {.gatilho = "chkAtivarControleAnaliseCredito",
     .alvos = "btnAdicionaAnaliseCredito|btnExcluiAnaliseCredito|gridAnaliseCredito|RG_AlcadaParaAprovacao|"
              "RG_DesbloqueioManualInativos|RG_DesbloqueioManualInadimplentes|Grid_Alcadas|Grid_"
              "UsuarioAutorizados|"
              "SpB_CopiarRegrasAnaliseCredito"},
};

constexpr Consulta kAnaliseCredito{
    .nome = "Q_AnaliseCredito",
    .sql =
        "SELECT ac.*\nFROM\n  zavro_ven.permissao_analise_credito AC\nWHERE\n  ac.codigo_empresa = "
        ":codigo_empresa",
    .tabela = "ZAVRO_VEN.PERMISSAO_ANALISE_CREDITO",
    .chave = "ID_PERMISSAO_CREDITO",
    .parametroEmpresa = "codigo_empresa",
};

// The ranges are the suite's, not a company's.
constexpr Consulta kAlcadas{
    .nome = "Qr_Alcada_Limite_Credito",
    .sql =
        "select id_alcada_limite_credito\n  ,    valor_inicial\n  ,    valor_final\n"
        "  from zavro_ven.alcada_limite_credito\n  order by valor_inicial asc",
    .tabela = "ZAVRO_VEN.ALCADA_LIMITE_CREDITO",
    .chave = "ID_ALCADA_LIMITE_CREDITO",
};

constexpr Consulta kUsuariosAlcada{
    .nome = "Qr_Alcada_Limite_Credito_Usuario",
    .sql =
        "select id_alcada_limite_credito_usuar\n  ,    id_alcada_limite_credito\n  ,    usuario\n"
        "  ,    operacao\n  from zavro_ven.alcada_limite_credito_usuario\n"
        " where id_alcada_limite_credito = :id_alcada_limite_credito\n  order by usuario asc",
    .tabela = "ZAVRO_VEN.ALCADA_LIMITE_CREDITO_USUARIO",
    .chave = "ID_ALCADA_LIMITE_CREDITO_USUAR",
};

// Employees' database accounts not yet in the company's list.
constexpr const char* kPesquisaPermissao =
    "SELECT U.USERNAME \"Usuário\" FROM ALL_USERS U , ZAVRO_RH.FUNCIONARIO F   WHERE  U.USERNAME = "
    "F.USERNAME   AND "
    "NOT EXISTS (SELECT 1 FROM ZAVRO_VEN.PERMISSAO_ANALISE_CREDITO AC                   WHERE AC.USUARIO = "
    "U.USERNAME                   AND   AC.CODIGO_EMPRESA = :CODIGO_EMPRESA) ";

// Employees' accounts not yet authorised for the current range.
constexpr const char* kPesquisaUsuarioAlcada =
    "select u.username \"Usuário\"     ,   f.nome \"Nome\"           from all_users u              ,  "
    "zavro_rh.funcionario f   where u.username = f.username     and f.username  is not null     and not "
    "exists "
    "(select 1                                   from zavro_ven.alcada_limite_credito_usuario                "
    "       "
    "where usuario= f.username                                             and id_alcada_limite_credito "
    "=:ID_ALCADA_LIMITE_CREDITO ) ";

constexpr const char* kFaixaSobreposta =
    "select id_alcada_limite_credito\n"
    "  ,    valor_inicial\n"
    "  ,    valor_final\n"
    " from zavro_ven.alcada_limite_credito\n"
    "where( ((:valor_inicial between valor_inicial and valor_final)or\n"
    "        (:valor_final   between valor_inicial and valor_final)\n"
    "       )or\n"
    "       ((valor_inicial between :valor_inicial and :valor_final)or\n"
    "        (valor_final   between :valor_inicial and :valor_final)\n"
    "       )\n"
    "     )\n"
    "  and id_alcada_limite_credito <> :id_alcada_limite_credito";

constexpr const char* kFuncionario =
    "select u.username\n   ,   f.nome\n  from all_users u\n   ,  zavro_rh.funcionario f\n"
    "  where u.username        = f.username\n    and f.username        is not null\n"
    "    and upper(f.username) = upper(:username)";

constexpr const char* kUsuarioNaFaixa =
    "select usuario\n  from zavro_ven.alcada_limite_credito_usuario\n"
    "  where upper(usuario)                = upper(:usuario)\n"
    "    and id_alcada_limite_credito      =:id_alcada_limite_credito\n"
    "    and id_alcada_limite_credito_usuar<>:id_alcada_limite_credito_usuar";

constexpr const char* kCopiaRegras =
    "BEGIN ZAVRO_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(:P_CODIGO_EMPRESA,"
    ":P_ALCADA_APROVAR_AVFINANCEIRA,:P_APROVAR_DESBLOQUEIO_INATIVOS,:P_APROVAR_DESBLOQ_INADIMPLENTE); "
    "COMMIT; END;";

[[noreturn]] void recusa(const std::string& texto) {
  ui::messageBox(texto, ui::MessageIcon::Warning);
  throw db::Abort();
}

bool vazio(const db::Field& f) {
  return f.isNull() || f.asString().empty();
}

bool temLinhas(const db::Query& q) {
  return q.active() && !q.isEmpty();
}

// A statement with its binds by name, opened on the editor's connection.
bool encontra(db::Connection& connection, const char* sql,
              std::initializer_list<forms::ParametroPesquisa> valores) {
  db::Query q(&connection);
  q.setSql(sql);
  for (const auto& [nome, valor] : valores) q.paramByName(nome).setValue(valor);
  q.open();
  return !q.isEmpty();
}

std::unique_ptr<Aba> criaAbaAnaliseCredito(TF_ParametrosVendaDetalhe& editor) {
  return std::make_unique<AbaAnaliseCredito>(editor);
}

}  // namespace

extern const RegistroAba aba_analise_credito;
const RegistroAba aba_analise_credito{.ordem = 95, .cria = &criaAbaAnaliseCredito};

AbaAnaliseCredito::AbaAnaliseCredito(TF_ParametrosVendaDetalhe& editor)
    : Q_AnaliseCredito(editor.declaraConsulta(kAnaliseCredito)),
      Qr_Alcada_Limite_Credito(editor.declaraConsulta(kAlcadas)),
      Qr_Alcada_Limite_Credito_Usuario(editor.declaraConsulta(kUsuariosAlcada)),
      gridAnaliseCredito(editor.make<ui::DataGrid>(&editor.sheet("tbsAnaliseCredito"), "gridAnaliseCredito")),
      Grid_Alcadas(editor.make<ui::DataGrid>(&editor.sheet("tbsAnaliseCredito"), "Grid_Alcadas")),
      Grid_UsuarioAutorizados(
          editor.make<ui::DataGrid>(&editor.sheet("tbsAnaliseCredito"), "Grid_UsuarioAutorizados")),
      editor_(editor) {
  ui::TabSheet& folha = editor.sheet("tbsAnaliseCredito");
  editor.kit.cria(folha, kControles);
  gridAnaliseCredito.setParent(&editor.get<ui::Control>("grpLimitesCredito"));
  Grid_Alcadas.setParent(&editor.get<ui::Control>("grpAlcadasParaAprovacao"));
  Grid_UsuarioAutorizados.setParent(&editor.get<ui::Control>("grpAlcadasParaAprovacao"));
  Grid_UsuarioAutorizados.setBesidePrevious(true);
  editor.get<ui::Control>("Pn_AlcadaParaAprovacao").setVisible(false);
  editor.get<ui::Control>("SpB_CopiarRegrasAnaliseCredito")
      .setHint("Copia as configurações de Análise de Crédito para todas as Empresas do Grupo Matriz/Filial");
  QR_TipoOperacao.setName("QR_TipoOperacao");
  QR_TipoOperacao.setFieldDefs({{"CODIGO", db::FieldType::Text, 1}, {"DESCRICAO", db::FieldType::Text, 20}});
  QR_TipoOperacao.setRows(
      {{db::Variant("A"), db::Variant("Aprovação")}, {db::Variant("V"), db::Variant("Visto")}});

  preparaConsultas();
  preparaGrades();
  preparaMenus();
  editor.kit.regras(kRegras);

  editor.get<ui::Control>("RG_AlcadaParaAprovacao").onClick = [this](ui::Component&) {
    RG_AlcadaParaAprovacaoClick();
  };
  editor.pageControl("pgCreditoCobranca").onChange = [this](ui::Component&) {
    EvAtivaAnaliseCreditoChange();
  };
  editor.get<ui::Control>("btnAdicionaAnaliseCredito").onClick = [this](ui::Component&) {
    btnAdicionaAnaliseCreditoClick();
  };
  editor.get<ui::Control>("btnExcluiAnaliseCredito").onClick = [this](ui::Component&) {
    EvExcluirAnaliseCredityoClick();
  };
  editor.get<ui::Control>("SpB_CopiarRegrasAnaliseCredito").onClick = [this](ui::Component&) {
    SpB_CopiarRegrasAnaliseCreditoClick();
  };
}

void AbaAnaliseCredito::preparaConsultas() {
  Kit& kit = editor_.kit;
  auto somenteLeitura = [this] {
    if (editor_.SomenteLeitura()) throw db::Abort();
  };

  Q_AnaliseCredito.onNewRecord = [&kit](db::Dataset& d) {
    d.fieldByName("ID_PERMISSAO_CREDITO")
        .setValue(db::Variant(session::ProximoSequencial("ZAVRO_VEN.SQ_PERMISSAO_ANALISE_CREDITO")));
    d.fieldByName("CODIGO_EMPRESA").setValue(kit.empresa());
    d.fieldByName("SOLICITAR_CREDITO").setValue(db::Variant(0));
    d.fieldByName("APROVAR_CREDITO").setValue(db::Variant(0));
  };
  Q_AnaliseCredito.beforePost = [somenteLeitura](db::Dataset&) { somenteLeitura(); };
  Q_AnaliseCredito.afterPost = [this](db::Dataset&) { aplicaJa(Q_AnaliseCredito); };

  db::Query& alcadas = Qr_Alcada_Limite_Credito;
  alcadas.afterOpen = [this](db::Dataset& d) {
    d.fieldByName("VALOR_INICIAL").setDisplayFormat(kFormatoValor);
    d.fieldByName("VALOR_FINAL").setDisplayFormat(kFormatoValor);
    QR_TipoOperacao.open();
  };
  alcadas.afterClose = [this](db::Dataset&) {
    Qr_Alcada_Limite_Credito_Usuario.close();
    QR_TipoOperacao.close();
  };
  alcadas.afterScroll = [this](db::Dataset& d) {
    if (!d.controlsDisabled()) reabre(Qr_Alcada_Limite_Credito_Usuario);
  };
  alcadas.afterInsert = [](db::Dataset& d) {
    d.fieldByName("ID_ALCADA_LIMITE_CREDITO")
        .setValue(db::Variant(session::ProximoSequencial("ZAVRO_VEN.SQ_ALCADA_LIMITE_CREDITO")));
  };
  alcadas.beforePost = [this, somenteLeitura](db::Dataset& d) {
    somenteLeitura();
    const db::Field& inicial = d.fieldByName("VALOR_INICIAL");
    const db::Field& final = d.fieldByName("VALOR_FINAL");
    if (vazio(inicial)) recusa("Atenção! É obrigatório informar o Valor Inicial da Alçada.");
    if (vazio(final)) recusa("Atenção! É obrigatório informar o Valor Final da Alçada.");
    if (inicial.asFloat() > final.asFloat())
      recusa("Atenção! O Valor Final [ " + final.asString() + " ] não pode ser Menor que Valor Inicial [ " +
             inicial.asString() + " ].");
    ValidaFaixaAlcada();
  };
  // The range and the record it was edited with are written together.
  alcadas.afterPost = [&kit, &alcadas](db::Dataset&) { kit.gravaFilhaComRegistro(alcadas); };

  db::Query& usuarios = Qr_Alcada_Limite_Credito_Usuario;
  usuarios.beforeOpen = [this](db::Dataset& d) {
    const db::Query& faixa = Qr_Alcada_Limite_Credito;
    static_cast<db::Query&>(d)
        .paramByName("ID_ALCADA_LIMITE_CREDITO")
        .setValue(temLinhas(faixa) ? faixa.fieldByName("ID_ALCADA_LIMITE_CREDITO").value() : db::Variant());
  };
  usuarios.beforeInsert = [this](db::Dataset&) {
    if (Qr_Alcada_Limite_Credito.state() == db::DatasetState::Insert) Qr_Alcada_Limite_Credito.post();
  };
  usuarios.afterInsert = [this](db::Dataset& d) {
    d.fieldByName("ID_ALCADA_LIMITE_CREDITO_USUAR")
        .setValue(db::Variant(session::ProximoSequencial("ZAVRO_VEN.SQ_ALCADA_LIMITE_CREDITO_USUAR")));
    d.fieldByName("OPERACAO").setValue(db::Variant("A"));
    d.fieldByName("ID_ALCADA_LIMITE_CREDITO")
        .setValue(Qr_Alcada_Limite_Credito.fieldByName("ID_ALCADA_LIMITE_CREDITO").value());
    UsuarioVerificado = "N";
  };
  usuarios.beforePost = [this, somenteLeitura](db::Dataset& d) {
    somenteLeitura();
    if (vazio(d.fieldByName("USUARIO"))) recusa("Atenção! É obrigatório informar o Usuário.");
    if (vazio(d.fieldByName("OPERACAO"))) recusa("Atenção! É obrigatório informar a Operação.");
    ValidaUsuarioAlcada(d.fieldByName("USUARIO").asString());
  };
  usuarios.afterPost = [this, &kit, &usuarios](db::Dataset&) {
    kit.gravaFilhaComRegistro(usuarios);
    UsuarioVerificado = "N";
  };
}

void AbaAnaliseCredito::preparaGrades() {
  dsAnaliseCredito_.setDataSet(&Q_AnaliseCredito);
  dsAlcadas_.setDataSet(&Qr_Alcada_Limite_Credito);
  dsUsuarios_.setDataSet(&Qr_Alcada_Limite_Credito_Usuario);
  dsTipoOperacao_.setDataSet(&QR_TipoOperacao);

  gridAnaliseCredito.setDataSource(&dsAnaliseCredito_);
  gridAnaliseCredito.inserting = gridAnaliseCredito.deleting = false;
  gridAnaliseCredito.bands = {"", "Limite Crédito"};
  editor_.make<ui::GridColumn>(gridAnaliseCredito, "colUsuarioCredito", "Usuário", "USUARIO").editable =
      false;
  for (auto [nome, legenda, campo] : {std::tuple{"colSolicitarCredito", "Solicitar", "SOLICITAR_CREDITO"},
                                      std::tuple{"colAprovarCredito", "Aprovar", "APROVAR_CREDITO"}})
    editor_.make<ui::GridColumn>(gridAnaliseCredito, nome, legenda, campo, ui::ColumnKind::CheckBox).band =
        "Limite Crédito";

  Grid_Alcadas.setDataSource(&dsAlcadas_);
  Grid_Alcadas.deleting = false;
  Grid_Alcadas.bands = {"Alçada"};
  auto& id = editor_.make<ui::GridColumn>(Grid_Alcadas, "colIdAlcada", "ID", "ID_ALCADA_LIMITE_CREDITO");
  id.editable = false;
  for (auto [nome, legenda, campo] : {std::tuple{"colValorInicial", "Valor Inicial", "VALOR_INICIAL"},
                                      std::tuple{"colValorFinal", "Valor Final", "VALOR_FINAL"}})
    editor_.make<ui::GridColumn>(Grid_Alcadas, nome, legenda, campo).displayFormat = kFormatoValor;
  for (ui::GridColumn* c : Grid_Alcadas.columns()) c->band = "Alçada";

  Grid_UsuarioAutorizados.setDataSource(&dsUsuarios_);
  Grid_UsuarioAutorizados.deleting = false;
  Grid_UsuarioAutorizados.bands = {"Usuários Autorizados"};
  auto& usuario = editor_.make<ui::GridColumn>(Grid_UsuarioAutorizados, "View_UsuarioAutorizadosUSUARIO",
                                               "Usuário", "USUARIO", ui::ColumnKind::Button);
  usuario.upperCase = true;
  usuario.band = "Usuários Autorizados";
  usuario.onButtonClick = [this](ui::Component&) { SelecionaUsuarioAlcada(); };
  usuario.onEditValueChanged = [this](ui::Component&) { UsuarioVerificado = "N"; };
  usuario.onValidate = [this](ui::GridColumn&, std::string& texto) { validaUsuarioDigitado(texto); };
  auto& operacao = editor_.make<ui::GridColumn>(Grid_UsuarioAutorizados, "View_UsuarioAutorizadosOPERACAO",
                                                "Operação", "OPERACAO", ui::ColumnKind::DropDown);
  operacao.band = "Usuários Autorizados";
  operacao.listSource = &dsTipoOperacao_;
  operacao.keyField = "CODIGO";
  operacao.listField = "DESCRICAO";
  operacao.onCloseUp = [this](ui::Component&) {
    if (Qr_Alcada_Limite_Credito_Usuario.isEditing()) Qr_Alcada_Limite_Credito_Usuario.post();
  };
}

void AbaAnaliseCredito::preparaMenus() {
  ui::PopupMenu& alcadas = forms::buildPopupMenu(editor_, "PopupMenu5",
                                                 {{"MenuItem4", "Ad&iciona", "Insert"},
                                                  {"MenuItem5", "Modi&fica", "Enter"},
                                                  {"MenuItem6", "Excl&ui", "Ctrl+Del"}});
  Grid_Alcadas.setPopupMenu(&alcadas);
  editor_.get<ui::MenuItem>("MenuItem4").onClick = [this](ui::Component&) { MenuItem4Click(); };
  editor_.get<ui::MenuItem>("MenuItem5").onClick = [this](ui::Component&) { MenuItem5Click(); };
  editor_.get<ui::MenuItem>("MenuItem6").onClick = [this](ui::Component&) { MenuItem6Click(); };

  ui::PopupMenu& usuarios = forms::buildPopupMenu(editor_, "PopupMenu6",
                                                  {{"MenuItem7", "Ad&iciona", "Insert"},
                                                   {"MenuItem8", "Modi&fica", ""},
                                                   {"MenuItem9", "Excl&ui", "Ctrl+Del"}});
  Grid_UsuarioAutorizados.setPopupMenu(&usuarios);
  editor_.get<ui::MenuItem>("MenuItem8").setVisible(false);
  editor_.get<ui::MenuItem>("MenuItem7").onClick = [this](ui::Component&) { MenuItem7Click(); };
  editor_.get<ui::MenuItem>("MenuItem9").onClick = [this](ui::Component&) { MenuItem9Click(); };
}

void AbaAnaliseCredito::reabre(db::Query& q) {
  q.close();
  q.open();
}

// ---- the page and the range panel

void AbaAnaliseCredito::RG_AlcadaParaAprovacaoClick() {
  ExibeAlcadasAprovacao(editor_.get<ui::RadioGroup>("RG_AlcadaParaAprovacao").value() == "1" ? 1 : 0);
}

void AbaAnaliseCredito::EvAtivaAnaliseCreditoChange() {
  if (editor_.pageControl("pgCreditoCobranca").activePage() != &editor_.sheet("tbsAnaliseCredito")) return;
  const db::Query& registro = editor_.kit.registro();
  if (!registro.active()) return;
  const db::Field& alcada = registro.fieldByName("ALCADA_APROVAR_AVFINANCEIRA");
  ExibeAlcadasAprovacao(alcada.isNull() ? 0 : alcada.asInteger());
  editor_.kit.aplicaRegras("chkAtivarControleAnaliseCredito");
}

void AbaAnaliseCredito::ExibeAlcadasAprovacao(int Exibe) {
  const bool visivel = Exibe == 1;
  editor_.get<ui::Control>("Pn_AlcadaParaAprovacao").setVisible(visivel);
  gridAnaliseCredito.column("colAprovarCredito")->setVisible(!visivel);
  Qr_Alcada_Limite_Credito.close();
  if (visivel) Qr_Alcada_Limite_Credito.open();
}

// ---- the company's permission list

void AbaAnaliseCredito::btnAdicionaAnaliseCreditoClick() {
  if (editor_.SomenteLeitura()) return;
  Kit& kit = editor_.kit;
  const db::Variant escolhido = kit.pesquisa({.sql = kPesquisaPermissao,
                                              .colunaPesquisa = 1,
                                              .operador = static_cast<int>(Operador::Iniciado),
                                              .parametros = kit.vinculos(kPesquisaPermissao)});
  if (!Q_AnaliseCredito.active()) Q_AnaliseCredito.open();
  if (!escolhido.isNull() && Q_AnaliseCredito.locate("USUARIO", escolhido, {.caseInsensitive = true})) {
    ui::messageBox("Usuário Já Selecionado, Selecione Outro!", ui::MessageIcon::None);
    return;
  }
  if (escolhido.isNull()) return;
  Q_AnaliseCredito.append();
  try {
    Q_AnaliseCredito.fieldByName("USUARIO").setValue(escolhido);
    Q_AnaliseCredito.post();
  } catch (...) {
    if (Q_AnaliseCredito.isEditing()) Q_AnaliseCredito.cancel();
    throw;
  }
}

// The detail form's delete works on its master dataset: pointed at the list for the
// operation and back at the record afterwards, whatever happens.
void AbaAnaliseCredito::EvExcluirAnaliseCredityoClick() {
  if (editor_.SomenteLeitura() || !temLinhas(Q_AnaliseCredito)) return;
  db::Query* mestre = editor_.MainTable;
  try {
    editor_.ExcluiRegistro(Q_AnaliseCredito, true);
  } catch (...) {
    editor_.MainTable = mestre;
    throw;
  }
  editor_.MainTable = mestre;
}

// ---- ranges

void AbaAnaliseCredito::ValidaFaixaAlcada() {
  const db::Query& faixa = Qr_Alcada_Limite_Credito;
  if (encontra(*faixa.connection(), kFaixaSobreposta,
               {{"valor_inicial", faixa.fieldByName("VALOR_INICIAL").value()},
                {"valor_final", faixa.fieldByName("VALOR_FINAL").value()},
                {"id_alcada_limite_credito", faixa.fieldByName("ID_ALCADA_LIMITE_CREDITO").value()}}))
    recusa("Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!");
}

void AbaAnaliseCredito::MenuItem4Click() {
  if (editor_.SomenteLeitura() || !Qr_Alcada_Limite_Credito.active()) return;
  Qr_Alcada_Limite_Credito.append();
}

void AbaAnaliseCredito::MenuItem5Click() {
  if (editor_.SomenteLeitura() || !temLinhas(Qr_Alcada_Limite_Credito)) return;
  Qr_Alcada_Limite_Credito.edit();
}

void AbaAnaliseCredito::excluiEReabre(db::Query& q) {
  if (ui::messageBox(kDesejaExcluir, ui::MessageIcon::Warning, ui::MessageButtons::YesNo) !=
      ui::MessageAnswer::Yes)
    throw db::Abort();
  q.deleteRecord();
  aplicaJa(q);
  reabre(q);
}

void AbaAnaliseCredito::MenuItem6Click() {
  if (editor_.SomenteLeitura()) return;
  if (temLinhas(Qr_Alcada_Limite_Credito_Usuario))
    recusa("Existe Usuários Autorizados Cadastrado para essa faixa.");
  if (!temLinhas(Qr_Alcada_Limite_Credito)) return;
  excluiEReabre(Qr_Alcada_Limite_Credito);
}

// ---- range users

void AbaAnaliseCredito::ValidaUsuarioAlcada(const std::string& usuario) {
  if (usuario.empty()) return;
  db::Connection& connection = *Qr_Alcada_Limite_Credito.connection();
  if (!encontra(connection, kFuncionario, {{"username", db::Variant(usuario)}})) {
    UsuarioVerificado = "S";
    recusa("Usuário não cadastrado!");
  }
  const db::Query& faixa = Qr_Alcada_Limite_Credito;
  if (encontra(connection, kUsuarioNaFaixa,
               {{"usuario", db::Variant(usuario)},
                {"id_alcada_limite_credito", faixa.fieldByName("ID_ALCADA_LIMITE_CREDITO").value()},
                {"id_alcada_limite_credito_usuar",
                 Qr_Alcada_Limite_Credito_Usuario.fieldByName("ID_ALCADA_LIMITE_CREDITO_USUAR").value()}})) {
    UsuarioVerificado = "S";
    recusa("Usuário " + usuario + " já cadastrado para a faixa " +
           faixa.fieldByName("VALOR_INICIAL").asString() + " a " +
           faixa.fieldByName("VALOR_FINAL").asString() + "!");
  }
}

void AbaAnaliseCredito::validaUsuarioDigitado(std::string& texto) {
  db::Query& usuarios = Qr_Alcada_Limite_Credito_Usuario;
  if (UsuarioVerificado != "N" || !usuarios.isEditing()) return;
  if (!texto.empty()) ValidaUsuarioAlcada(texto);
}

void AbaAnaliseCredito::SelecionaUsuarioAlcada() {
  if (editor_.SomenteLeitura()) return;
  db::Query& usuarios = Qr_Alcada_Limite_Credito_Usuario;
  if (!usuarios.active()) return;
  if (!usuarios.isEditing()) usuarios.append();
  const db::Variant escolhido = editor_.kit.pesquisa(
      {.sql = kPesquisaUsuarioAlcada,
       .colunaPesquisa = 1,
       .operador = static_cast<int>(Operador::Iniciado),
       .parametros = {{"ID_ALCADA_LIMITE_CREDITO",
                       Qr_Alcada_Limite_Credito.fieldByName("ID_ALCADA_LIMITE_CREDITO").value()}}});
  if (escolhido.isNull()) {
    usuarios.cancel();
    return;
  }
  usuarios.fieldByName("USUARIO").setValue(escolhido);
  usuarios.post();
}

void AbaAnaliseCredito::MenuItem7Click() {
  if (editor_.SomenteLeitura()) return;
  if (!temLinhas(Qr_Alcada_Limite_Credito)) recusa("Atenção! Não existe faixa de Alçada Cadastrado.");
  SelecionaUsuarioAlcada();
}

void AbaAnaliseCredito::MenuItem9Click() {
  if (editor_.SomenteLeitura() || !temLinhas(Qr_Alcada_Limite_Credito_Usuario)) return;
  excluiEReabre(Qr_Alcada_Limite_Credito_Usuario);
}

// ---- copying the rules to the branches

void AbaAnaliseCredito::SpB_CopiarRegrasAnaliseCreditoClick() {
  if (editor_.SomenteLeitura()) return;
  db::Query* consultas[] = {&Q_AnaliseCredito, &Qr_Alcada_Limite_Credito, &Qr_Alcada_Limite_Credito_Usuario};
  bool algum = false;
  for (db::Query* q : consultas) algum = algum || temLinhas(*q);
  if (!algum) {
    ui::messageBox("Não existe parametrização para ser copiada.", ui::MessageIcon::Warning);
    return;
  }
  if (editor_.kit.registro().isEditing()) editor_.kit.gravaEEdita();
  for (db::Query* q : consultas)
    if (q->isEditing()) q->post();
  if (ui::messageBox("Deseja copiar essas regras para todas as filiais relacionadas a essa empresa?",
                     ui::MessageIcon::Confirmation, ui::MessageButtons::YesNo) != ui::MessageAnswer::Yes)
    return;
  CopiaRegrasAnaliseCredito();
}

void AbaAnaliseCredito::CopiaRegrasAnaliseCredito() {
  const db::Query& registro = editor_.kit.registro();
  try {
    editor_.kit.executaForaDoRegistro(
        kCopiaRegras,
        {{"P_CODIGO_EMPRESA", registro.fieldByName("CODIGO_EMPRESA").value()},
         {"P_ALCADA_APROVAR_AVFINANCEIRA", registro.fieldByName("ALCADA_APROVAR_AVFINANCEIRA").value()},
         {"P_APROVAR_DESBLOQUEIO_INATIVOS", registro.fieldByName("APROVAR_DESBLOQUEIO_INATIVOS").value()},
         {"P_APROVAR_DESBLOQ_INADIMPLENTE", registro.fieldByName("APROVAR_DESBLOQ_INADIMPLENTE").value()}});
  } catch (const db::Abort&) {
    throw;
  } catch (const std::exception& e) {
    ui::messageBox(std::string("Erro ao realizar a copia.\r") + e.what(), ui::MessageIcon::Error);
    return;
  }
  ui::messageBox("Copia realizada com sucesso", ui::MessageIcon::Information);
}

}  // namespace zavro::parametros
