#include "parametros/editor/f_parametros_venda_detalhe.h"

#include "parametros/editor/tab_geral.h"
#include "parametros/editor/dialogos.h"

#include "parametros/editor/contas_icms.h"
#include "parametros/editor/expedicao_frame.h"
#include "parametros/editor/hora_maior_acumulo.h"

#include <stdexcept>

#include "parametros/editor/tab_tree.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/ui/interaction.h"
#include "session/helpers.h"

namespace zavro::parametros {

TF_ParametrosVendaDetalhe* F_ParametrosVendaDetalhe = nullptr;

namespace {

constexpr const char* kDadosAlterados = "Dados alterados. Deseja gravar o registro?";

constexpr const char* kQEmpresaSql =
    "select /*PRG#4512*/ codigo_empresa, razao_social nome,\n"
    "'('||to_char(codigo_empresa,'09')||') '||razao_social razao_social\n"
    "from zavro_fis.empresa\n"
    "where ZAVRO.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1\n"
    "order by empresa.razao_social";

constexpr const char* kQPermissaoUsuarioSql = "SELECT * FROM ZAVRO_RH.FUNCIONARIO WHERE USERNAME = USER";

// The price tables sharing a number, of one company or of all of them.
constexpr const char* kNumeroTabelaSql =
    "SELECT /*PRG#4512*/ *  FROM(        SELECT tb.codigo_empresa,               (tb.numero_tabela||' - '||"
    "tb.descricao) tabela,               COUNT(tb.numero_tabela) over(PARTITION BY tb.numero_tabela) "
    "qtd_tabelas          FROM zavro_ven.tabela_preco tb         WHERE tb.codigo_empresa = "
    "decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa)       ) WHERE qtd_tabelas > 1";

// An active account visible to finance, of the session's company or of one of its
// branches, without child accounts. The company travels as a bound value.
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

// The queries the editor owns; the tabs give them their statements.
constexpr const char* kQueryNames[] = {
    "Q_Permissao_Agente", "Q_CancelamentoRomaneio", "Q_RemocaoPedido", "Q_ExcecaoPorAgenteVendas",
    "Q_TabelaHorariosDataEntrega", "Q_DescricaoAbaDataEntrega", "Q_ExcecoesUsuarioDataEntrega",
    "Q_ExcecoesUsuarioPedidos", "Q_UsuarioFormaExpedicao", "Q_NFE_Contingencia", "Q_Autorizacao_Download_XML",
    "Q_GeraSaidaEstoque", "Q_VolumeProduto", "Q_ModalidadePadrao", "Q_ModalidadeFrete", "Qr_TipoCarga",
    "Qr_ProdutoPredominante", "Q_Certificado_Inspecao", "Q_AnaliseCredito", "QParametroUsuarioCobranca",
    "Qr_Alcada_Limite_Credito", "Qr_Alcada_Limite_Credito_Usuario", "Q_PermissoesControleVida", "Q_LayoutEtiqueta",
    "Q_LayoutEtiquetaClienteOsso", "Q_AutoTexto", "Q_TipoMovimentacao", "Q_Camaras", "Q_Layout",
    "Q_ExcecoesExpedicao", "Q_PermiteCamara", "Q_LayoutIntegracao", "Q_TipoMonitoramento",
    "Q_LayoutIntegracaoMonitoramento", "Q_ClientesSafeTrace", "Q_ContaContabil", "Q_ContaContabilAnt",
};

bool hasStatement(const db::Query& q) { return q.sql().count() > 0; }

void postIfEditing(db::Query& q) {
  if (q.isEditing()) q.post();
}

void postAndApply(db::Query& q) {
  if (!q.isEditing()) return;
  q.post();
  if (q.cachedUpdates()) {
    q.applyUpdates(-1);
    q.commitUpdates();
  }
}

double asNumber(const db::Field& f) { return f.isNull() ? 0.0 : f.asFloat(); }

}  // namespace

TF_ParametrosVendaDetalhe::TF_ParametrosVendaDetalhe(TF_ParametrosVenda& lista)
    : TCF_DetailGridXE("TF_ParametrosVendaDetalhe", "F_ParametrosVendaDetalhe"),
      Panel1(make<ui::Panel>(this, "Panel1")),
      Label1(make<ui::Label>(&Panel1, "Label1")),
      DBLookupComboBox1(make<ui::LookupComboBox>(&Panel1, "DBLookupComboBox1")),
      PageControl1(make<ui::PageControl>(this, "PageControl1")),
      Q_Empresa(lista.MainTable.connection()),
      DS_Empresa(&Q_Empresa),
      Q_PermissaoUsuario(lista.MainTable.connection()),
      codeFields(lista.dsMainTable),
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
  DBLookupComboBox1.bind(&lista.dsMainTable, "CODIGO_EMPRESA");
  DBLookupComboBox1.setList(&DS_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL");
  DBLookupComboBox1.onCloseUp = [this](ui::Component&) { DBLookupComboBox1CloseUp(); };
  DBLookupComboBox1.onExit = [this](ui::Component&) { DBLookupComboBox1CloseUp(); };

  PageControl1.setAlign(ui::Align::Client);
  PageControl1.setFontBold(true);
  PageControl1.onChange = [this](ui::Component&) { PageControl1Change(); };
  buildTabTree();

  for (const char* name : kQueryNames) {
    auto q = std::make_unique<db::Query>(lista.MainTable.connection());
    q->setName(name);
    q->setCachedUpdates(true);
    queries_.emplace(name, std::move(q));
  }
  tabGeral_ = std::make_unique<TabGeral>(*this);
  dialogos_ = std::make_unique<DialogosEditor>(*this);
  registraContasIcms(*this);
  registraLeiturasExpedicao(*this);
  registraValidaHoraMaiorAcumulo(*this);

  BindFormEvents();
  onCloseQuery = [this](ui::Component&, bool& canClose) { FormCloseQuery(canClose); };
  onDestroy = [this](ui::Component&) { FormDestroy(); };
}

TF_ParametrosVendaDetalhe::~TF_ParametrosVendaDetalhe() {
  if (F_ParametrosVendaDetalhe == this) F_ParametrosVendaDetalhe = nullptr;
  // Controls bound to the editor's data sources go first.
  releaseComponents();
}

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

db::DataSource& TF_ParametrosVendaDetalhe::record() const { return lista_.dsMainTable; }

db::Query& TF_ParametrosVendaDetalhe::query(std::string_view name) {
  auto found = queries_.find(name);
  if (found == queries_.end()) throw std::out_of_range("query not found: " + std::string(name));
  return *found->second;
}

db::Dataset* TF_ParametrosVendaDetalhe::editedRecord() { return &lista_.MainTable; }

db::Dataset* TF_ParametrosVendaDetalhe::namedQuery(std::string_view name) {
  if (ui::sameName(name, "Q_Empresa")) return &Q_Empresa;
  if (ui::sameName(name, "Q_PermissaoUsuario")) return &Q_PermissaoUsuario;
  if (auto found = queries_.find(name); found != queries_.end()) return found->second.get();
  return lista_.namedQuery(name);
}

ui::TabSheet& TF_ParametrosVendaDetalhe::sheet(std::string_view name) const { return get<ui::TabSheet>(name); }

ui::PageControl& TF_ParametrosVendaDetalhe::pageControl(std::string_view name) const {
  auto found = pageControls_.find(name);
  if (found == pageControls_.end()) throw std::out_of_range("page control not found: " + std::string(name));
  return *found->second;
}

void TF_ParametrosVendaDetalhe::rotina(std::string_view name) {
  auto found = rotinas.find(name);
  if (found != rotinas.end() && found->second) found->second();
}

bool TF_ParametrosVendaDetalhe::novo() const {
  return MainTable && MainTable->state() == db::DatasetState::Insert;
}

bool TF_ParametrosVendaDetalhe::alteracao() const { return MainTable && MainTable->state() == db::DatasetState::Edit; }

db::Field& TF_ParametrosVendaDetalhe::campo(const std::string& name) const {
  return lista_.MainTable.fieldByName(name);
}

// ---- queries opened by the show

void TF_ParametrosVendaDetalhe::reabre(std::string_view name) {
  db::Query& q = query(name);
  if (!hasStatement(q)) return;  // its tab has not given it a statement
  q.close();
  q.open();
}

void TF_ParametrosVendaDetalhe::reabreComEmpresa(std::string_view name, std::string_view param) {
  db::Query& q = query(name);
  if (!hasStatement(q)) return;
  q.close();
  if (q.params().findParam(std::string(param))) q.paramByName(param).setValue(campo("CODIGO_EMPRESA").value());
  q.open();
}

// ---- form events

void TF_ParametrosVendaDetalhe::FormCreate() {
  TCF_DetailGridXE::FormCreate();
  // The tabs' dialogs are created by the tabs that own them.
  rotina("CriaDialogos");
}

void TF_ParametrosVendaDetalhe::FormDestroy() { rotina("LiberaDialogos"); }

void TF_ParametrosVendaDetalhe::FormShow() {
  Pronto = false;
  db::Query& observacao = lista_.Q_ObservacaoBloqueioDevolucao;
  observacao.close();  // 1
  observacao.open();
  rotina("HabilitaEstoqueNegativo");  // 2
  pageControl("pgCreditoCobranca").setActivePage(&sheet("TabSheet29"));  // 3
  Q_PermissaoUsuario.close();
  Q_PermissaoUsuario.open();
  rotina("MarcaBloqueiosCredito");         // 4
  rotina("AlinhaValidacaoDataEntrega");    // 5
  rotina("AplicaTipoNFe");                 // 6
  if (novo()) {                            // 7
    FirstTabField = &DBLookupComboBox1;
    DBLookupComboBox1.setEnabled(true);
    const db::Variant empresa = session::RetornaEmpresa();
    Q_Empresa.close();
    Q_Empresa.open();
    // Only a company the user may see is offered; otherwise the selector starts empty.
    if (!empresa.isNull() && Q_Empresa.locate("CODIGO_EMPRESA", empresa))
      DBLookupComboBox1.setKeyValue(db::Variant(empresa.asFloat()));
    rotina("MarcaFiltroTabelaPreco");
    rotina("LayoutRoteirizacaoPadrao");
  } else {
    FirstTabField = find<ui::Control>("DBEdit4");  // "Limite Troca"
    DBLookupComboBox1.setEnabled(false);
  }
  PageControl1.setActivePage(&sheet("TabSheet2"));
  pageControl("PageControl2").setActivePage(&sheet("TabSheet11"));  // 8
  rotina("MostraEtiquetaRastreabilidade");
  ValidacaoGridFaturamento = "N";  // 9
  TCF_DetailGridXE::FormShow();    // 10
  Q_Empresa.close();               // 11
  Q_Empresa.open();
  reabre("Q_LayoutIntegracao");
  reabreComEmpresa("Q_AnaliseCredito", "codigo_empresa");
  reabreComEmpresa("Q_PermissoesControleVida", "codigo_empresa");
  reabreComEmpresa("Q_Permissao_Agente", "id_parametro");
  reabreComEmpresa("Q_Certificado_Inspecao", "CODIGO_EMPRESA");
  reabreComEmpresa("Q_NFE_Contingencia", "codigo_empresa");
  reabreComEmpresa("Q_Autorizacao_Download_XML", "codigo_empresa");
  reabreComEmpresa("QParametroUsuarioCobranca", "codigo_empresa");
  reabreComEmpresa("Q_ExcecaoPorAgenteVendas", "codigo_empresa");
  reabre("Q_LayoutEtiqueta");
  reabre("Q_LayoutEtiquetaClienteOsso");
  rotina("HabilitaUsuariosCobranca");  // 12
  rotina("UtilizaAbatimentoTituloClick");  // 13
  rotina("HabilitaFaturamentoCota");
  const db::Variant unificado = session::RetornaConfiguracao("plano_contas_unificado");  // 14
  PlanoContasUnificado = unificado.isNull() ? 0 : static_cast<int>(unificado.asInteger());
  if (alteracao() && PlanoContasUnificado == 1) rotina("VerificaContasIcms");
  rotina("RotulosEmpenho");
  const db::Variant icmsSt = session::RetornaConfiguracao("utiliza_icms_st_antecipado");  // 15
  UtilizaIcmsStAntecipado = icmsSt.isNull() ? 0 : static_cast<int>(icmsSt.asInteger());
  rotina("MostraIcmsStAntecipado");
  rotina("FechamentoFreteFaturamentoClick");  // 16
  rotina("HabilitaPalletRecepcao");
  rotina("HabilitaAlmoxarifadoPadraoRecepcao");
  rotina("HabilitaAmbienteEmissor");  // 17
  rotina("MostraValidarTitulosVencidos");  // 18
  pageControl("PageControl4").setActivePage(&sheet("TabSheet18"));  // 19
  pageControl("PageControl5").setActivePage(&sheet("TabSheet21"));
  rotina("HabilitaSaidaEstoqueImportacao");  // 20
  rotina("HabilitaCodigosCancelamento");     // 21
  rotina("HabilitaDiasVencimentoIcms");
  rotina("FormaDevolucaoPalletClick");
  if (alteracao()) rotina("HabilitaDiasCanhotoPendente");  // 22
  rotina("LayoutRoteirizacaoCloseUp");                     // 23
  rotina("RetencaoIcmsFreteClick");
  if (alteracao()) rotina("HabilitaCotaFaturamentoDias");  // 24
  reabre("Q_TipoMonitoramento");                           // 25
  reabre("Q_LayoutIntegracaoMonitoramento");
  rotina("NotificarTituloVencendoClick");
  reabre("Q_ModalidadePadrao");  // 26
  reabre("Q_ModalidadeFrete");
  reabre("Q_CancelamentoRomaneio");
  reabre("Q_RemocaoPedido");
  rotina("CancelarPedidosClick");
  rotina("HabilitaValidacaoDataEntrega");
  pageControl("pgPedidos").setActivePage(&sheet("tabPedWeb"));
  rotina("HabilitaIntegracaoSafeTrace");  // 27
  rotina("PoliticaPontualidadeClick");
  rotina("HabilitaTaxaEntregaSetor");
  rotina("HabilitaValidacaoFretePrevisto");
  pageControl("PGC_Bottom").setActivePageIndex(0);  // 28
  rotina("DimensionaPermissoes");
  rotina("HabilitaHorarioDigitacao");  // 29
  reabre("Q_ExcecoesUsuarioPedidos");
  reabre("Q_ExcecoesUsuarioDataEntrega");
  rotina("HabilitaNotificacaoLiberacaoPreco");
  rotina("HabilitaRetornoAutomaticoCancelamento");  // 30
  NomeEstacao = session::NomeEstacao();             // 31
  PermiteEnderecarCamara = 0;
  rotina("LePermiteCamara");
  rotina("MarcaRetornoAutomatico");            // 32
  rotina("HabilitaTipoValidacaoDataEntrega");  // 33
  rotina("HabilitaUsuariosFormaExpedicao");
  reabre("Q_UsuarioFormaExpedicao");
  rotina("HabilitaControleDataFaturamento");  // 34
  rotina("HabilitaDesabilitaSubNiveisExpedicao");
  rotina("HabilitaBloqueioDevolucao");
  reabre("Q_AutoTexto");  // 35
  reabre("Q_TipoMovimentacao");
  reabre("Q_Camaras");
  reabre("Q_Layout");
  ExcecoesExpedicao.clear();
  rotina("LeExcecoesExpedicao");
  rotina("HabilitaIntegracaoMultiCTe");  // 36
  rotina("HabilitaBotoesExpedicao");     // 37
  rotina("MarcaBloqueiosCredito");       // 38
  if (novo()) {                          // 39
    campo("PREFIXO_DOCUMENTO_FUNDEINFRA").setValue(db::Variant("FUNDEINFRA / "));
    campo("DIAS_VENCIMENTO_FUNDEINFRA").setValue(db::Variant(20.0));
    campo("VENCIMENTO_PROX_MES_FUNDEINFRA").setValue(db::Variant(1.0));
    campo("RECOLHIMENTO_FUNDEINFRA").setValue(db::Variant("A"));
  }
  Pronto = true;  // 40
}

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
  if (obs.isEditing()) obs.post();
  db::Connection& connection = *lista_.MainTable.connection();
  db::Query update(&connection);
  update.setSql(
      "UPDATE ZAVRO_VEN.PARAMETROS SET ID_SETOR_INDUSTRIA = :ID_SETOR_INDUSTRIA, "
      "ID_MOTIVO_BLOQUEIO = :ID_MOTIVO_BLOQUEIO, OBSERVACAO = :OBSERVACAO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  for (const char* column : {"ID_SETOR_INDUSTRIA", "ID_MOTIVO_BLOQUEIO", "OBSERVACAO"})
    update.paramByName(column).setValue(obs.fieldByName(column).value());
  update.paramByName("CODIGO_EMPRESA").setValue(campo("CODIGO_EMPRESA").value());
  const bool own = !connection.inTransaction();
  if (own) connection.startTransaction();
  try {
    update.execSql();
    if (own) connection.commit();
  } catch (...) {
    if (own && connection.inTransaction()) connection.rollback();
    obs.edit();
    throw;
  }
  obs.commitUpdates();
}

void TF_ParametrosVendaDetalhe::FormClose(ui::CloseAction& Action) {
  db::Query& obs = lista_.Q_ObservacaoBloqueioDevolucao;
  if (MainTable && !SomenteLeitura()) {
    if (MainTable->isEditing()) ExecutaOnExit();
    const bool alterado = MainTable->updatesPending() || session::RegistroAlterado(MainTable) || observacaoPendente();
    if (MainTable->cachedUpdates() && alterado) {
      switch (ui::messageBox(kDadosAlterados, ui::MessageIcon::Confirmation, ui::MessageButtons::YesNoCancel)) {
        case ui::MessageAnswer::Yes:
          Grava();
          gravaObservacao();
          break;
        case ui::MessageAnswer::No:
          Cancela();
          obs.cancelUpdates();
          break;
        default:
          Action = ui::CloseAction::None;
          return;
      }
    }
  }
  db::Query& analise = query("Q_AnaliseCredito");
  postIfEditing(analise);
  analise.close();
  if (obs.isEditing()) obs.cancel();  // whatever was to be kept was written above
  obs.close();
}

bool TF_ParametrosVendaDetalhe::etiquetaClienteSemLayout() const {
  return campo("IMPRIME_ETQ_CLIENTE_EXPEDICAO").asString() != "N" && campo("LAYOUT_ETQ_CLIENTE_EXPEDICAO").isNull();
}

void TF_ParametrosVendaDetalhe::mostraEtiquetaClienteSemLayout() {
  ui::messageBox(kEtiquetaClienteSemLayout, ui::MessageIcon::Warning);
  PageControl1.setActivePage(&sheet("TabSheetExp"));
  rotina("FocaLayoutEtiquetaCliente");
}

void TF_ParametrosVendaDetalhe::FormCloseQuery(bool& CanClose) {
  if (!MainTable || !MainTable->active() || SomenteLeitura() || !etiquetaClienteSemLayout()) return;
  mostraEtiquetaClienteSemLayout();
  CanClose = false;
}

void TF_ParametrosVendaDetalhe::B_NovoClick() {
  TCF_DetailGridXE::B_NovoClick();
  rotina("HabilitaCodigosCancelamento");
  rotina("HabilitaDesabilitaSubNiveisExpedicao");
  campo("RECOLHIMENTO_FUNDEINFRA").setValue(db::Variant("A"));
}

void TF_ParametrosVendaDetalhe::PageControl1Change() {
  db::Query& tipoCarga = query("Qr_TipoCarga");
  db::Query& produto = query("Qr_ProdutoPredominante");
  tipoCarga.close();
  produto.close();
  ui::TabSheet* page = PageControl1.activePage();
  if (page == &sheet("TabSheet5")) {
    reabre("Qr_TipoCarga");
    reabre("Qr_ProdutoPredominante");
    rotina("ExpandeCategoriasGridFaturamento");
  } else if (page == &sheet("TabSheetExp")) {
    rotina("ExpandeTudoExpedicao");
  }
}

void TF_ParametrosVendaDetalhe::DBLookupComboBox1CloseUp() {
  if (!Q_Empresa.active() || Q_Empresa.isEmpty()) return;
  const db::Variant chosen = DBLookupComboBox1.keyValue();
  if (chosen.isNull() || !Q_Empresa.locate("CODIGO_EMPRESA", chosen)) return;
  db::Dataset& row = lista_.MainTable;
  if (!row.isEditing()) row.edit();
  row.fieldByName("CODIGO_EMPRESA").setValue(db::Variant(Q_Empresa.fieldByName("CODIGO_EMPRESA").asFloat()));
  // The record's company name comes from the selector's row of that company.
  row.fieldByName("RAZAO_SOCIAL").setValue(Q_Empresa.fieldByName("NOME").value());
}

void TF_ParametrosVendaDetalhe::ExisteInconsistenciaNumeroTabela(bool Descentralizada, double codigo_empresa) {
  if (!lista_.MainTable.isEditing()) return;
  db::Query q(lista_.MainTable.connection());
  q.setSql(kNumeroTabelaSql);
  q.paramByName("descentralizada").setAsInteger(Descentralizada ? 1 : 0);
  q.paramByName("codigo_empresa").setAsFloat(codigo_empresa);
  q.open();
  if (q.isEmpty()) return;
  std::string text = "As Tabelas à seguir estão com número idênticos:\r-> ";
  text += q.fieldByName("TABELA").asString();
  for (q.next(); !q.eof(); q.next()) text += "\r-> " + q.fieldByName("TABELA").asString();
  text += "\r\r";
  text += Descentralizada
              ? "Você não pode ter \"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção "
                "\"Filtrar Tabela de Preço por Empresa\"."
              : "Você não pode ter \"Tabelas de Preço\" com mesmo número desmarcando a opção \"Filtrar Tabela de "
                "Preço por Empresa\".";
  ui::messageBox(text, ui::MessageIcon::Warning, ui::MessageButtons::Ok, kAdvertencia);
  throw db::Abort();
}

// ---- saving

bool TF_ParametrosVendaDetalhe::contaContabilIncompleta(const char* contaColumn, const char* objetoColumn,
                                                       const char* mensagemConta, const char* mensagemObjeto) {
  const db::Field& conta = campo(contaColumn);
  if (asNumber(conta) == 0) {
    ui::messageBox(mensagemConta, ui::MessageIcon::Warning);
    return true;
  }
  db::Query q(lista_.MainTable.connection());
  q.setSql(kContaContabilSql);
  q.paramByName("EMPRESA").setValue(session::RetornaEmpresa());
  q.paramByName("CONTA").setValue(conta.value());
  q.open();
  const bool centroCusto = !q.isEmpty() && asNumber(q.fieldByName("POSSUI_CENTRO_CUSTO")) == 1;
  if (centroCusto && asNumber(campo(objetoColumn)) == 0) {
    ui::messageBox(mensagemObjeto, ui::MessageIcon::Warning);
    return true;
  }
  return false;
}

void TF_ParametrosVendaDetalhe::B_GravaClick() {
  const bool multiCte = asNumber(campo("ATIVAR_INTEGRACAO_MULTI_CTE")) == 1;
  if (multiCte && (asNumber(campo("MULTICTE_CATEGORIA")) <= 0 || asNumber(campo("MULTICTE_COMP_CATEGORIA")) <= 0)) {
    ui::messageBox(
        "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos \"Categoria CTe\" e "
        "\"Categoria CTe Complementar\".",
        ui::MessageIcon::Warning);
    rotina(asNumber(campo("MULTICTE_CATEGORIA")) <= 0 ? "FocaCategoriaCTe" : "FocaCategoriaCTeComplementar");
    return;
  }
  if (asNumber(campo("GERAR_CONTRIBUICAO_FUNDEINFRA")) == 1 &&
      contaContabilIncompleta(
          "CONTA_CONTABIL_FUNDEINFRA", "OBJETO_CUSTO_FUNDEINFRA",
          "Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é obrigatório informar o campo "
          "\"Conta Contábil\".",
          "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Faturamento -> "
          "Fundeinfra\"."))
    return;
  if (multiCte && contaContabilIncompleta("MULTICTE_CONTA_CONTABIL", "MULTICTE_OBJETO_CUSTO",
                                          "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório "
                                          "informar o campo \"Conta Contábil\".",
                                          "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" "
                                          "informada na aba \"Integração -> Multi CTe\"."))
    return;
  rotina("ValidaHoraMaiorAcumulo");  // 4: aborts when the hour is empty
  postIfEditing(query("Q_GeraSaidaEstoque"));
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
  db::Query& contingencia = query("Q_NFE_Contingencia");
  if (contingencia.state() == db::DatasetState::Insert) contingencia.post();
  postIfEditing(query("Q_ExcecaoPorAgenteVendas"));
  for (const char* name : {"Q_AnaliseCredito", "Qr_Alcada_Limite_Credito", "Qr_Alcada_Limite_Credito_Usuario"})
    postAndApply(query(name));
  ExecutaOnExit();
  Grava();
  gravaObservacao();
  close();
}

}  // namespace zavro::parametros
