/*
 * Runs the detail editor of one sales-parameters record held in the list form's main table: every
 * field it reads or writes goes through `lista_`, and its company selector, fixed queries and
 * declared queries all use that table's connection. The constructor builds the header, the tree of
 * page controls and sheets, then the registered tabs in `ordem` order, then the dialogs helper,
 * whose constructor declares its own query. Tabs declare queries by name into `consultas_`, which
 * findQuery, query, fonte and namedQuery then reach. FormShow runs the ordered show steps and
 * reopens the declared queries; B_GravaClick validates, posts the child queries, saves the record
 * and then its blocking observation, and closes.
 */
#include "parametros/editor/f_parametros_venda_detalhe.h"

#include <algorithm>
#include <stdexcept>

#include "parametros/editor/dialogos.h"
#include "parametros/editor/tab_tree.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/ui/interaction.h"
#include "session/helpers.h"

namespace zavro::parametros {

// Cleared by the destructor only when it still points at the instance being destroyed, so a
// pointer to another editor is left in place.
TF_ParametrosVendaDetalhe* F_ParametrosVendaDetalhe = nullptr;

namespace {

// Asked by FormClose when a cached-updates record, or its blocking observation, has unsaved
// changes.
constexpr const char* kDadosAlterados = "Dados alterados. Deseja gravar o registro?";

// Companies the user is allowed to see, sorted by name; RAZAO_SOCIAL carries the code in
// parentheses for the selector's list, while NOME keeps the bare name that
// DBLookupComboBox1CloseUp copies into the record.
constexpr const char* kQEmpresaSql =
    "select /*PRG#4512*/ codigo_empresa, razao_social nome,\n"
    "'('||to_char(codigo_empresa,'09')||') '||razao_social razao_social\n"
    "from zavro_fis.empresa\n"
    "where ZAVRO.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1\n"
    "order by empresa.razao_social";

// The employee row whose USERNAME is the connected database user; FormShow reopens it before the
// credit-blocking step runs.
constexpr const char* kQPermissaoUsuarioSql = "SELECT * FROM ZAVRO_RH.FUNCIONARIO WHERE USERNAME = USER";

// The price tables sharing a number, of one company or of all of them.
constexpr const char* kNumeroTabelaSql =
    "SELECT /*PRG#4512*/ *  FROM(        SELECT tb.codigo_empresa,               (tb.numero_tabela||' - '||"
    "tb.descricao) tabela,               COUNT(tb.numero_tabela) over(PARTITION BY tb.numero_tabela) "
    "qtd_tabelas          FROM zavro_ven.tabela_preco tb         WHERE tb.codigo_empresa = "
    "decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa)       ) WHERE qtd_tabelas > 1";

// An active account visible to finance, of the record's company or of its head
// office, without child accounts. The company travels as a bound value.
constexpr const char* kContaContabilSql =
    "SELECT POSSUI_CENTRO_CUSTO, CODIGO_CONTA_CONTABIL\n"
    "FROM ZAVRO_FIS.CONTA_CONTABIL CC\n"
    "WHERE CC.ATIVA = 1\n"
    "AND CC.VISIVEL_FINANCEIRO = 1\n"
    "AND ((CC.CODIGO_EMPRESA = :EMPRESA) OR\n"
    "(CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA\n"
    "FROM ZAVRO_FIS.FILIAL E\n"
    "WHERE E.CODIGO_EMPRESA_FILIAL = :EMPRESA )))\n"
    "AND ZAVRO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
    "AND CC.CONTA = :CONTA";

// A query no tab declared (null) is skipped.
void postIfEditing(db::Query* q) {
  if (q && q->isEditing()) q->post();
}

// Posts a query still in edit and, when it keeps cached updates, applies them and commits the
// cache, so its rows reach the database before B_GravaClick saves the record; a null or idle query
// is left alone.
void postAndApply(db::Query* q) {
  if (!q || !q->isEditing()) return;
  q->post();
  if (q->cachedUpdates()) {
    q->applyUpdates(-1);
    q->commitUpdates();
  }
}

// Null reads as zero, so an unset flag and a cleared one compare alike: a null MULTICTE_CATEGORIA
// gives 0 and fails the "greater than zero" test in B_GravaClick.
double asNumber(const db::Field& f) {
  return f.isNull() ? 0.0 : f.asFloat();
}

}  // namespace

// The company selector and the two fixed queries share the list main table's connection, so they
// see the same session as the record being edited.
TF_ParametrosVendaDetalhe::TF_ParametrosVendaDetalhe(TF_ParametrosVenda& lista,
                                                     std::span<const RegistroAba* const> abas)
    : TCF_DetailGridXE("TF_ParametrosVendaDetalhe", "F_ParametrosVendaDetalhe"),
      Panel1(make<ui::Panel>(this, "Panel1")),
      Label1(make<ui::Label>(&Panel1, "Label1")),
      DBLookupComboBox1(make<ui::LookupComboBox>(&Panel1, "DBLookupComboBox1")),
      PageControl1(make<ui::PageControl>(this, "PageControl1")),
      Q_Empresa(lista.MainTable.connection()),
      DS_Empresa(&Q_Empresa),
      Q_PermissaoUsuario(lista.MainTable.connection()),
      kit(*this),
      lista_(lista) {
  setCaption("Detalhes Parâmetros Módulo de Vendas");
  setSize(825, 729);

  Panel1.setAlign(ui::Align::Top);
  Panel1.setSize(825, 41);
  Label1.setCaption("Empresa");
  Q_Empresa.setName("Q_Empresa");
  Q_Empresa.setSql(kQEmpresaSql);
  Q_PermissaoUsuario.setName("Q_PermissaoUsuario");
  Q_PermissaoUsuario.setSql(kQPermissaoUsuarioSql);
  // The selector shows the record's CODIGO_EMPRESA and offers Q_Empresa's rows, keyed by code and
  // labelled with RAZAO_SOCIAL.
  DBLookupComboBox1.bind(&lista.dsMainTable, "CODIGO_EMPRESA");
  DBLookupComboBox1.setList(&DS_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL");
  // Close-up and exit run the same handler, so a company picked by keyboard without the drop-down
  // also reaches the record.
  DBLookupComboBox1.onCloseUp = [this](ui::Component&) { DBLookupComboBox1CloseUp(); };
  DBLookupComboBox1.onExit = [this](ui::Component&) { DBLookupComboBox1CloseUp(); };

  PageControl1.setAlign(ui::Align::Client);
  PageControl1.setFontBold(true);
  PageControl1.setMultiLine(true);
  PageControl1.onChange = [this](ui::Component&) { PageControl1Change(); };
  // The sheets must exist before any tab is created, since tabs place their controls on sheets
  // looked up by name.
  buildTabTree();

  // A stable sort keeps tabs with equal `ordem` in the order they were registered; each tab's
  // object is kept in `abas_`.
  std::vector<const RegistroAba*> ordem(abas.begin(), abas.end());
  std::stable_sort(ordem.begin(), ordem.end(),
                   [](const RegistroAba* a, const RegistroAba* b) { return a->ordem < b->ordem; });
  for (const RegistroAba* registro : ordem) abas_.push_back(registro->cria(*this));
  // Made after the tabs because its constructor declares Q_Certificado_Inspecao, and
  // declaraConsulta throws if that name was already declared.
  dialogos_ = std::make_unique<DialogosEditor>(*this);

  BindFormEvents();
  onCloseQuery = [this](ui::Component&, bool& canClose) { FormCloseQuery(canClose); };
  onDestroy = [this](ui::Component&) { FormDestroy(); };
}

TF_ParametrosVendaDetalhe::~TF_ParametrosVendaDetalhe() {
  if (F_ParametrosVendaDetalhe == this) F_ParametrosVendaDetalhe = nullptr;
  // Controls bound to the editor's data sources go first.
  releaseComponents();
}

// PageControl1 is registered first; each declared sheet whose page control is not yet known gets
// that control made inside its parent sheet, so a parent sheet must already have been made by an
// earlier declaration. Afterwards every control with at least one page opens on its first page.
void TF_ParametrosVendaDetalhe::buildTabTree() {
  pageControls_.emplace("PageControl1", &PageControl1);
  for (const TabSheetSpec& decl : tabSheets()) {
    auto found = pageControls_.find(decl.pageControl);
    if (found == pageControls_.end()) {
      ui::TabSheet& holder = sheet(decl.parent);
      auto& pc = make<ui::PageControl>(&holder, std::string(decl.pageControl));
      pc.setAlign(ui::Align::Client);
      found = pageControls_.emplace(std::string(decl.pageControl), &pc).first;
    }
    make<ui::TabSheet>(*found->second, std::string(decl.name)).setCaption(std::string(decl.caption));
  }
  for (auto& [name, pc] : pageControls_)
    if (pc->pageCount() > 0) pc->setActivePageIndex(0);
}

// The list's data source over its main table, the same one the company selector is bound to.
db::DataSource& TF_ParametrosVendaDetalhe::record() const {
  return lista_.dsMainTable;
}

// Each name may be declared once; a second declaration throws logic_error. The query is owned by
// its map entry, so the returned reference lasts as long as the editor. An update target is set
// only when a table is given. With a company parameter, beforeOpen binds the record's current
// CODIGO_EMPRESA on every open, so a close and reopen picks up a changed company.
db::Query& TF_ParametrosVendaDetalhe::declaraConsulta(const kit::Consulta& decl) {
  auto [it, added] = consultas_.try_emplace(std::string(decl.nome));
  if (!added) throw std::logic_error("query declared twice: " + std::string(decl.nome));
  auto& q = it->second.query;
  q = std::make_unique<db::Query>(lista_.MainTable.connection());
  q->setName(std::string(decl.nome));
  q->setSql(std::string(decl.sql));
  q->setCachedUpdates(decl.cachedUpdates);
  if (!decl.tabela.empty())
    q->setUpdateTarget({std::string(decl.tabela), kit::itens(decl.chave), kit::itens(decl.naoGravadas)});
  if (!decl.parametroEmpresa.empty())
    q->beforeOpen = [this, param = std::string(decl.parametroEmpresa)](db::Dataset& d) {
      static_cast<db::Query&>(d).paramByName(param).setValue(campo("CODIGO_EMPRESA").value());
    };
  return *q;
}

// Null for a name no tab declared, which lets callers skip optional queries.
db::Query* TF_ParametrosVendaDetalhe::findQuery(std::string_view name) {
  auto found = consultas_.find(name);
  return found == consultas_.end() ? nullptr : found->second.query.get();
}

// Unlike findQuery, an undeclared name throws out_of_range.
db::Query& TF_ParametrosVendaDetalhe::query(std::string_view name) {
  if (db::Query* q = findQuery(name)) return *q;
  throw std::out_of_range("query not declared: " + std::string(name));
}

// `at` throws for an undeclared query; the data source is created on first request and the same
// one is returned afterwards.
db::DataSource& TF_ParametrosVendaDetalhe::fonte(std::string_view consulta) {
  auto& declarada = consultas_.at(std::string(consulta));
  if (!declarada.fonte) declarada.fonte = std::make_unique<db::DataSource>(declarada.query.get());
  return *declarada.fonte;
}

db::Dataset* TF_ParametrosVendaDetalhe::editedRecord() {
  return &lista_.MainTable;
}

// Lookup order: the two fixed queries, then the declared ones, then the list's own, so a declared
// name hides a list query of the same name.
db::Dataset* TF_ParametrosVendaDetalhe::namedQuery(std::string_view name) {
  if (ui::sameName(name, "Q_Empresa")) return &Q_Empresa;
  if (ui::sameName(name, "Q_PermissaoUsuario")) return &Q_PermissaoUsuario;
  if (db::Query* q = findQuery(name)) return q;
  return lista_.namedQuery(name);
}

ui::TabSheet& TF_ParametrosVendaDetalhe::sheet(std::string_view name) const {
  return get<ui::TabSheet>(name);
}

// Only PageControl1 and the controls made by buildTabTree are registered; any other name throws
// out_of_range.
ui::PageControl& TF_ParametrosVendaDetalhe::pageControl(std::string_view name) const {
  auto found = pageControls_.find(name);
  if (found == pageControls_.end()) throw std::out_of_range("page control not found: " + std::string(name));
  return *found->second;
}

// Both states are read from MainTable and both tests are false while it is null.
bool TF_ParametrosVendaDetalhe::novo() const {
  return MainTable && MainTable->state() == db::DatasetState::Insert;
}

bool TF_ParametrosVendaDetalhe::alteracao() const {
  return MainTable && MainTable->state() == db::DatasetState::Edit;
}

db::Field& TF_ParametrosVendaDetalhe::campo(const std::string& name) const {
  return lista_.MainTable.fieldByName(name);
}

// ---- queries opened by the show

// A query no tab declared is left alone; a declared one binds its company as it opens.
void TF_ParametrosVendaDetalhe::reabre(std::string_view name) {
  // Closing first forces the open even when the query is already active, so beforeOpen binds the
  // company again.
  db::Query* q = findQuery(name);
  if (!q) return;
  q->close();
  q->open();
}

// ---- form events

void TF_ParametrosVendaDetalhe::FormCreate() {
  // The base form's creation runs before the dialogs are made.
  TCF_DetailGridXE::FormCreate();
  dialogos_->CriaDialogos();
}

// Releasing the dialogs first unhooks the agent dialog from the general tab before the forms go.
void TF_ParametrosVendaDetalhe::FormDestroy() {
  dialogos_->LiberaDialogos();
}

void TF_ParametrosVendaDetalhe::FormShow() {
  // Stays false while the steps run and is set true only at the end, so a step that throws leaves
  // it false.
  Pronto = false;
  db::Query& observacao = lista_.Q_ObservacaoBloqueioDevolucao;
  // Reopened on every show, so edits left from an earlier show are not carried over.
  observacao.close();  // 1
  observacao.open();
  passo(Passo::HabilitaEstoqueNegativo);                                 // 2
  pageControl("pgCreditoCobranca").setActivePage(&sheet("TabSheet29"));  // 3
  Q_PermissaoUsuario.close();
  Q_PermissaoUsuario.open();
  passo(Passo::MarcaBloqueiosCredito);       // 4
  passo(Passo::AlinhaValidacaoDataEntrega);  // 5
  passo(Passo::AplicaTipoNFe);               // 6
  // A new record lets the user pick the company; the session's company is preselected only if the
  // user may see it.
  if (novo()) {                              // 7
    FirstTabField = &DBLookupComboBox1;
    DBLookupComboBox1.setEnabled(true);
    const db::Variant empresa = session::RetornaEmpresa();
    Q_Empresa.close();
    Q_Empresa.open();
    // Only a company the user may see is offered; otherwise the selector starts empty.
    if (!empresa.isNull() && Q_Empresa.locate("CODIGO_EMPRESA", empresa))
      DBLookupComboBox1.setKeyValue(db::Variant(empresa.asFloat()));
    passo(Passo::MarcaFiltroTabelaPreco);
    passo(Passo::LayoutRoteirizacaoPadrao);
  } else {
    FirstTabField = find<ui::Control>("DBEdit4");  // "Limite Troca"
    DBLookupComboBox1.setEnabled(false);
  }
  PageControl1.setActivePage(&sheet("TabSheet2"));
  pageControl("PageControl2").setActivePage(&sheet("TabSheet11"));  // 8
  passo(Passo::MostraEtiquetaRastreabilidade);
  ValidacaoGridFaturamento = "N";  // 9
  // The base show runs after the tab selections above and before the declared queries are
  // reopened.
  TCF_DetailGridXE::FormShow();    // 10
  Q_Empresa.close();               // 11
  Q_Empresa.open();
  // Each declared query is closed and reopened so it binds the record's company; names no tab
  // declared are skipped.
  reabre("Q_LayoutIntegracao");
  reabre("Q_AnaliseCredito");
  reabre("Q_PermissoesControleVida");
  reabre("Q_Permissao_Agente");
  reabre("Q_Certificado_Inspecao");
  reabre("Q_NFE_Contingencia");
  reabre("Q_Autorizacao_Download_XML");
  reabre("QParametroUsuarioCobranca");
  reabre("Q_ExcecaoPorAgenteVendas");
  reabre("Q_LayoutEtiqueta");
  reabre("Q_LayoutEtiquetaClienteOsso");
  passo(Passo::HabilitaUsuariosCobranca);      // 12
  passo(Passo::UtilizaAbatimentoTituloClick);  // 13
  passo(Passo::HabilitaFaturamentoCota);
  const db::Variant unificado = session::RetornaConfiguracao("plano_contas_unificado");  // 14
  // A missing setting counts as 0, so the ICMS account check below runs only for an existing
  // record with the setting equal to 1.
  PlanoContasUnificado = unificado.isNull() ? 0 : static_cast<int>(unificado.asInteger());
  if (alteracao() && PlanoContasUnificado == 1) passo(Passo::VerificaContasIcms);
  passo(Passo::RotulosEmpenho);
  const db::Variant icmsSt = session::RetornaConfiguracao("utiliza_icms_st_antecipado");  // 15
  UtilizaIcmsStAntecipado = icmsSt.isNull() ? 0 : static_cast<int>(icmsSt.asInteger());
  passo(Passo::MostraIcmsStAntecipado);
  passo(Passo::FechamentoFreteFaturamentoClick);  // 16
  passo(Passo::HabilitaPalletRecepcao);
  passo(Passo::HabilitaAlmoxarifadoPadraoRecepcao);
  passo(Passo::HabilitaAmbienteEmissor);                            // 17
  passo(Passo::MostraValidarTitulosVencidos);                       // 18
  pageControl("PageControl4").setActivePage(&sheet("TabSheet18"));  // 19
  pageControl("PageControl5").setActivePage(&sheet("TabSheet21"));
  passo(Passo::HabilitaSaidaEstoqueImportacao);  // 20
  passo(Passo::HabilitaCodigosCancelamento);     // 21
  passo(Passo::HabilitaDiasVencimentoIcms);
  passo(Passo::FormaDevolucaoPalletClick);
  // Runs only for an existing record, as does the delivery-quota step below.
  if (alteracao()) passo(Passo::HabilitaDiasCanhotoPendente);  // 22
  passo(Passo::LayoutRoteirizacaoCloseUp);                     // 23
  passo(Passo::RetencaoIcmsFreteClick);
  if (alteracao()) passo(Passo::HabilitaCotaFaturamentoDias);  // 24
  reabre("Q_TipoMonitoramento");                               // 25
  reabre("Q_LayoutIntegracaoMonitoramento");
  passo(Passo::NotificarTituloVencendoClick);
  reabre("Q_ModalidadePadrao");  // 26
  reabre("Q_ModalidadeFrete");
  reabre("Q_CancelamentoRomaneio");
  reabre("Q_RemocaoPedido");
  passo(Passo::CancelarPedidosClick);
  passo(Passo::HabilitaValidacaoDataEntrega);
  pageControl("pgPedidos").setActivePage(&sheet("tabPedWeb"));
  passo(Passo::HabilitaIntegracaoSafeTrace);  // 27
  passo(Passo::PoliticaPontualidadeClick);
  passo(Passo::HabilitaTaxaEntregaSetor);
  passo(Passo::HabilitaValidacaoFretePrevisto);
  pageControl("PGC_Bottom").setActivePageIndex(0);  // 28
  passo(Passo::DimensionaPermissoes);
  passo(Passo::HabilitaHorarioDigitacao);  // 29
  reabre("Q_ExcecoesUsuarioPedidos");
  reabre("Q_ExcecoesUsuarioDataEntrega");
  passo(Passo::HabilitaNotificacaoLiberacaoPreco);
  passo(Passo::HabilitaRetornoAutomaticoCancelamento);  // 30
  NomeEstacao = session::NomeEstacao();                 // 31
  // Reset before the step that reads it, so a value from an earlier show cannot remain.
  PermiteEnderecarCamara = 0;
  passo(Passo::LePermiteCamara);
  passo(Passo::MarcaRetornoAutomatico);            // 32
  passo(Passo::HabilitaTipoValidacaoDataEntrega);  // 33
  passo(Passo::HabilitaUsuariosFormaExpedicao);
  reabre("Q_UsuarioFormaExpedicao");
  passo(Passo::HabilitaControleDataFaturamento);  // 34
  passo(Passo::HabilitaDesabilitaSubNiveisExpedicao);
  passo(Passo::HabilitaBloqueioDevolucao);
  reabre("Q_AutoTexto");  // 35
  reabre("Q_TipoMovimentacao");
  reabre("Q_Camaras");
  reabre("Q_Layout");
  // Emptied so the step that reads the expedition exceptions starts from nothing on each show.
  ExcecoesExpedicao.clear();
  passo(Passo::LeExcecoesExpedicao);
  passo(Passo::HabilitaIntegracaoMultiCTe);  // 36
  passo(Passo::HabilitaBotoesExpedicao);     // 37
  passo(Passo::MarcaBloqueiosCredito);       // 38
  // A new record gets its FUNDEINFRA defaults after every step: prefix "FUNDEINFRA / ", 20 days,
  // next-month flag 1 and collection "A".
  if (novo()) {                              // 39
    campo("PREFIXO_DOCUMENTO_FUNDEINFRA").setValue(db::Variant("FUNDEINFRA / "));
    campo("DIAS_VENCIMENTO_FUNDEINFRA").setValue(db::Variant(20.0));
    campo("VENCIMENTO_PROX_MES_FUNDEINFRA").setValue(db::Variant(1.0));
    campo("RECOLHIMENTO_FUNDEINFRA").setValue(db::Variant("A"));
  }
  Pronto = true;  // 40
}

// Pending means an active query either editing with changes or holding cached updates not yet
// applied.
bool TF_ParametrosVendaDetalhe::observacaoPendente() const {
  const db::Query& q = lista_.Q_ObservacaoBloqueioDevolucao;
  return q.active() && ((q.isEditing() && q.modified()) || q.updatesPending());
}

// Writes the blocking observation into the record's row, after the record itself
// was saved. A new record's row exists only now, so the row is addressed by the
// record's company whatever the observation query was opened with.
void TF_ParametrosVendaDetalhe::gravaObservacao() {
  db::Query& obs = lista_.Q_ObservacaoBloqueioDevolucao;
  if (!observacaoPendente()) return;
  // Posting first means the values read below are the user's latest ones.
  if (obs.isEditing()) obs.post();
  db::Connection& connection = *lista_.MainTable.connection();
  db::Query update(&connection);
  update.setSql(
      "UPDATE ZAVRO_VEN.PARAMETROS SET ID_SETOR_INDUSTRIA = :ID_SETOR_INDUSTRIA, "
      "ID_MOTIVO_BLOQUEIO = :ID_MOTIVO_BLOQUEIO, OBSERVACAO = :OBSERVACAO WHERE CODIGO_EMPRESA = "
      ":CODIGO_EMPRESA");
  for (const char* column : {"ID_SETOR_INDUSTRIA", "ID_MOTIVO_BLOQUEIO", "OBSERVACAO"})
    update.paramByName(column).setValue(obs.fieldByName(column).value());
  update.paramByName("CODIGO_EMPRESA").setValue(campo("CODIGO_EMPRESA").value());
  // A transaction already open belongs to the caller and is neither committed nor rolled back
  // here.
  const bool own = !connection.inTransaction();
  if (own) connection.startTransaction();
  try {
    update.execSql();
    if (own) connection.commit();
  } catch (...) {
    // On failure the observation is put back into edit so the user's values stay pending, and the
    // error goes on to the caller.
    if (own && connection.inTransaction()) connection.rollback();
    obs.edit();
    throw;
  }
  // Reached only after the update succeeded, this clears the pending state so observacaoPendente
  // reports false.
  obs.commitUpdates();
}

// The question is asked only for a writable record with cached updates that has changes in itself
// or in its observation.
void TF_ParametrosVendaDetalhe::FormClose(ui::CloseAction& Action) {
  db::Query& obs = lista_.Q_ObservacaoBloqueioDevolucao;
  if (MainTable && !SomenteLeitura()) {
    if (MainTable->isEditing()) ExecutaOnExit();
    const bool alterado =
        MainTable->updatesPending() || session::RegistroAlterado(MainTable) || observacaoPendente();
    if (MainTable->cachedUpdates() && alterado) {
      switch (
          ui::messageBox(kDadosAlterados, ui::MessageIcon::Confirmation, ui::MessageButtons::YesNoCancel)) {
        case ui::MessageAnswer::Yes:
          // The record is saved before the observation, whose update needs the record's row to
          // exist.
          Grava();
          gravaObservacao();
          break;
        case ui::MessageAnswer::No:
          Cancela();
          obs.cancelUpdates();
          break;
        // Any other answer keeps the form open and returns before the queries below are closed.
        default:
          Action = ui::CloseAction::None;
          return;
      }
    }
  }
  // The credit-analysis query, when a tab declared it, has its edit posted and is closed whatever
  // was answered above.
  if (db::Query* analise = findQuery("Q_AnaliseCredito")) {
    postIfEditing(analise);
    analise->close();
  }
  if (obs.isEditing()) obs.cancel();  // whatever was to be kept was written above
  obs.close();
}

// True when the client-label print flag is anything but "N" while no label layout is chosen.
bool TF_ParametrosVendaDetalhe::etiquetaClienteSemLayout() const {
  return campo("IMPRIME_ETQ_CLIENTE_EXPEDICAO").asString() != "N" &&
         campo("LAYOUT_ETQ_CLIENTE_EXPEDICAO").isNull();
}

void TF_ParametrosVendaDetalhe::mostraEtiquetaClienteSemLayout() {
  ui::messageBox(kEtiquetaClienteSemLayout, ui::MessageIcon::Warning);
  PageControl1.setActivePage(&sheet("TabSheetExp"));
  passo(Passo::FocaLayoutEtiquetaCliente);
}

// Blocks closing only for an active, writable record missing its client-label layout; the user is
// taken to the field.
void TF_ParametrosVendaDetalhe::FormCloseQuery(bool& CanClose) {
  if (!MainTable || !MainTable->active() || SomenteLeitura() || !etiquetaClienteSemLayout()) return;
  mostraEtiquetaClienteSemLayout();
  CanClose = false;
}

// After the base creates the row, the same two steps as on show run again and the collection field
// starts at "A".
void TF_ParametrosVendaDetalhe::B_NovoClick() {
  TCF_DetailGridXE::B_NovoClick();
  passo(Passo::HabilitaCodigosCancelamento);
  passo(Passo::HabilitaDesabilitaSubNiveisExpedicao);
  campo("RECOLHIMENTO_FUNDEINFRA").setValue(db::Variant("A"));
}

// Both load queries are closed on every tab change and reopened only while TabSheet5 is active, so
// they read the record's company only then.
void TF_ParametrosVendaDetalhe::PageControl1Change() {
  for (const char* name : {"Qr_TipoCarga", "Qr_ProdutoPredominante"})
    if (db::Query* q = findQuery(name)) q->close();
  ui::TabSheet* page = PageControl1.activePage();
  if (page == &sheet("TabSheet5")) {
    reabre("Qr_TipoCarga");
    reabre("Qr_ProdutoPredominante");
    passo(Passo::ExpandeCategoriasGridFaturamento);
  } else if (page == &sheet("TabSheetExp")) {
    passo(Passo::ExpandeTudoExpedicao);
  }
}

// Does nothing when Q_Empresa is closed or empty, no company is chosen, or the chosen code is not
// among its rows.
void TF_ParametrosVendaDetalhe::DBLookupComboBox1CloseUp() {
  if (!Q_Empresa.active() || Q_Empresa.isEmpty()) return;
  const db::Variant chosen = DBLookupComboBox1.keyValue();
  if (chosen.isNull() || !Q_Empresa.locate("CODIGO_EMPRESA", chosen)) return;
  db::Dataset& row = lista_.MainTable;
  // The record is put into edit only when it is not already, so an insert stays an insert.
  if (!row.isEditing()) row.edit();
  row.fieldByName("CODIGO_EMPRESA").setValue(db::Variant(Q_Empresa.fieldByName("CODIGO_EMPRESA").asFloat()));
  // The record's company name comes from the selector's row of that company.
  row.fieldByName("RAZAO_SOCIAL").setValue(Q_Empresa.fieldByName("NOME").value());
}

// Checked only while the record is being edited. With Descentralizada the duplicates are counted
// within the given company; without it across all companies. Two tables numbered 5 in companies 1
// and 2 are reported when false, but pass when true for company 1. Any duplicate shows a warning
// listing each table and throws db::Abort, so the caller's operation does not go on.
void TF_ParametrosVendaDetalhe::ExisteInconsistenciaNumeroTabela(bool Descentralizada,
                                                                 double codigo_empresa) {
  if (!lista_.MainTable.isEditing()) return;
  db::Query q(lista_.MainTable.connection());
  q.setSql(kNumeroTabelaSql);
  q.paramByName("descentralizada").setAsInteger(Descentralizada ? 1 : 0);
  q.paramByName("codigo_empresa").setAsFloat(codigo_empresa);
  q.open();
  if (q.isEmpty()) return;
  std::string text = "As Tabelas à seguir estão com número idênticos:\r-> ";
  text += q.fieldByName("TABELA").asString();
  // The first row is appended before the loop, which moves on before reading, so every row appears
  // once.
  for (q.next(); !q.eof(); q.next()) text += "\r-> " + q.fieldByName("TABELA").asString();
  text += "\r\r";
  text +=
      Descentralizada
          ? "Você não pode ter \"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção "
            "\"Filtrar Tabela de Preço por Empresa\"."
          : "Você não pode ter \"Tabelas de Preço\" com mesmo número desmarcando a opção \"Filtrar Tabela de "
            "Preço por Empresa\".";
  ui::messageBox(text, ui::MessageIcon::Warning, ui::MessageButtons::Ok, kAdvertencia);
  throw db::Abort();
}

// ---- saving

bool TF_ParametrosVendaDetalhe::contaContabilIncompleta(const char* contaColumn, const char* objetoColumn,
                                                        const char* mensagemConta,
                                                        const char* mensagemObjeto) {
  // True means a warning was shown and saving must stop. A null or zero account fails at once.
  const db::Field& conta = campo(contaColumn);
  if (asNumber(conta) == 0) {
    ui::messageBox(mensagemConta, ui::MessageIcon::Warning);
    return true;
  }
  db::Query q(lista_.MainTable.connection());
  q.setSql(kContaContabilSql);
  q.paramByName("EMPRESA").setValue(campo("CODIGO_EMPRESA").value());
  q.paramByName("CONTA").setValue(conta.value());
  q.open();
  // A cost object is demanded only when the account is found and flagged with cost centre 1; an
  // account the query does not find passes.
  const bool centroCusto = !q.isEmpty() && asNumber(q.fieldByName("POSSUI_CENTRO_CUSTO")) == 1;
  if (centroCusto && asNumber(campo(objetoColumn)) == 0) {
    ui::messageBox(mensagemObjeto, ui::MessageIcon::Warning);
    return true;
  }
  return false;
}

void TF_ParametrosVendaDetalhe::B_GravaClick() {
  // Checks run in order and each failure shows its message and returns before anything is posted
  // or saved.
  const bool multiCte = asNumber(campo("ATIVAR_INTEGRACAO_MULTI_CTE")) == 1;
  if (multiCte &&
      (asNumber(campo("MULTICTE_CATEGORIA")) <= 0 || asNumber(campo("MULTICTE_COMP_CATEGORIA")) <= 0)) {
    ui::messageBox(
        "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos \"Categoria "
        "CTe\" e "
        "\"Categoria CTe Complementar\".",
        ui::MessageIcon::Warning);
    // Focus goes to the category when it is missing, and to the complementary category only when
    // the category itself is filled.
    passo(asNumber(campo("MULTICTE_CATEGORIA")) <= 0 ? Passo::FocaCategoriaCTe
                                                     : Passo::FocaCategoriaCTeComplementar);
    return;
  }
  if (asNumber(campo("GERAR_CONTRIBUICAO_FUNDEINFRA")) == 1 &&
      contaContabilIncompleta("CONTA_CONTABIL_FUNDEINFRA", "OBJETO_CUSTO_FUNDEINFRA",
                              "Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é "
                              "obrigatório informar o campo "
                              "\"Conta Contábil\".",
                              "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" "
                              "informada na aba \"Faturamento -> "
                              "Fundeinfra\"."))
    return;
  if (multiCte &&
      contaContabilIncompleta("MULTICTE_CONTA_CONTABIL", "MULTICTE_OBJETO_CUSTO",
                              "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório "
                              "informar o campo \"Conta Contábil\".",
                              "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" "
                              "informada na aba \"Integração -> Multi CTe\"."))
    return;
  passo(Passo::ValidaHoraMaiorAcumulo);  // 4: aborts when the hour is empty
  postIfEditing(findQuery("Q_GeraSaidaEstoque"));
  if (etiquetaClienteSemLayout()) {
    mostraEtiquetaClienteSemLayout();
    return;
  }
  if (asNumber(campo("UTILIZA_AREA_SEPARACAO")) == 1 && campo("ID_CAMARA_SEPARACAO").isNull()) {
    ui::messageBox(
        "Ao marcar o parâmetro \"Utiliza Área de Separação\" é obrigatório informar o campo \"Câmara\".",
        ui::MessageIcon::Warning);
    PageControl1.setActivePage(&sheet("TabSheetExp"));
    return;
  }
  db::Query* contingencia = findQuery("Q_NFE_Contingencia");
  // The contingency row is posted only while being inserted; an edit of an existing row is not
  // posted here.
  if (contingencia && contingencia->state() == db::DatasetState::Insert) contingencia->post();
  postIfEditing(findQuery("Q_ExcecaoPorAgenteVendas"));
  // These child queries are posted and, when cached, applied before the record is saved.
  for (const char* name :
       {"Q_AnaliseCredito", "Qr_Alcada_Limite_Credito", "Qr_Alcada_Limite_Credito_Usuario"})
    postAndApply(findQuery(name));
  ExecutaOnExit();
  // The record is saved before its observation, whose row must exist; if either throws, the form
  // stays open.
  Grava();
  gravaObservacao();
  close();
}

}  // namespace zavro::parametros
