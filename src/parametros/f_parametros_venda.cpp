/*
 * Implements the list form of the sales parameters: a read-only grid of companies over MainTable,
 * plus the actions that open a detail editor for one record. New, change and delete each create
 * the editor through EditorScope, which keeps the library-wide editor reference pointing at it
 * only while it lives. After new and change, the list is reopened and put back on the company.
 * Before-post and after-post hand the row to the save pipeline through a SaveContext. That context
 * is built from this form and, when it shows this form's record, from the open editor. After each
 * open, key flags, provider flags and display formats are set again on the main query.
 */
#include "parametros/f_parametros_venda.h"

#include "parametros/administracao/diario.h"
#include "parametros/administracao/ferramentas_lista.h"
#include "parametros/editor/abas/contas_icms.h"
#include "parametros/editor/f_parametros_venda_detalhe.h"
#include "parametros/main_table_sql.h"
#include "parametros/save/save_context.h"
#include "platform/db/provider_flags.h"
#include "session/global_library.h"

namespace zavro::parametros {

// The destructor clears this reference only when it still points to the instance being destroyed.
TF_ParametrosVenda* F_ParametrosVenda = nullptr;

namespace {

// One display format shared by several numeric fields of the main query.
struct DisplayFormat {
  const char* format;
  std::vector<std::string> fields;
};

// Built once on first use and read on every MainTableAfterOpen. Each listed field is looked up
// with fieldByName, so each must be a column of the main query.
const std::vector<DisplayFormat>& displayFormats() {
  static const std::vector<DisplayFormat> formats = {
      {"##0.00",
       {"PERCENTUAL_LIMITE_TROCA", "RETENCAO_ICMS_FRETE_ALIQUOTA", "TEMPERATURA_MINIMA",
        "TEMPERATURA_MAXIMA"}},
      {"R$###,###,##0.00", {"VALOR_MINIMO_BOLETO", "TAXA_ADICIONAL"}},
      {",0.00", {"VALOR_PAUTA_FIS"}},
      {"###,###,##0",
       {"PESO_MINIMO_BALANCAO", "PESO_MAXIMO_BALANCAO", "TARA_MINIMA_BALANCAO", "TARA_MAXIMA_BALANCAO"}},
      {"###,###,##0.000", {"PESO_MEDIO_GANCHO", "PESO_MEDIO_PALLET", "LIMITE_QUEBRA_PESO"}},
  };
  return formats;
}

// Loads the return-blocking note for one company. Its parameter is filled in
// Q_ObservacaoBloqueioDevolucaoBeforeOpen from the main table's current row.
constexpr const char* kObservacaoSql =
    "SELECT CODIGO_EMPRESA, ID_SETOR_INDUSTRIA, ID_MOTIVO_BLOQUEIO, OBSERVACAO\n"
    "FROM ZAVRO_VEN.PARAMETROS P\n"
    "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The editor made for one action: named by the library-wide reference while it
// lives, released (and the reference cleared) on every path.
struct EditorScope {
  ui::FormPtr<TF_ParametrosVendaDetalhe> editor;
  explicit EditorScope(TF_ParametrosVenda& lista) : editor(ui::makeForm<TF_ParametrosVendaDetalhe>(lista)) {
    // From here until the scope ends, code that reaches the editor through the library reference
    // finds this one.
    F_ParametrosVendaDetalhe = editor.get();
  }
  ~EditorScope() {
    // The reference is cleared only if it still names this editor, so a reference set by a later
    // scope is left alone. The destructor body runs before the member is released, so the
    // reference is gone before the form is.
    if (F_ParametrosVendaDetalhe == editor.get()) F_ParametrosVendaDetalhe = nullptr;
  }
};

}  // namespace

TF_ParametrosVenda::TF_ParametrosVenda() : TF_ParametrosVenda(session::sessionConnection()) {}

TF_ParametrosVenda::TF_ParametrosVenda(db::Connection& connection)
    : TCF_EntryGridXE(connection, "TF_ParametrosVenda", "F_ParametrosVenda"),
      cxGridParametros(make<ui::DataGrid>(this, "cxGridParametros")),
      cxGridParametrosDBTVCODIGO_EMPRESA(make<ui::GridColumn>(
          cxGridParametros, "cxGridParametrosDBTVCODIGO_EMPRESA", "Empresa", "CODIGO_EMPRESA")),
      cxGridParametrosDBTVRAZAO_SOCIAL(make<ui::GridColumn>(
          cxGridParametros, "cxGridParametrosDBTVRAZAO_SOCIAL", "Razão Social", "RAZAO_SOCIAL")),
      Q_ObservacaoBloqueioDevolucao(&connection),
      DS_ObservacaoBloqueioDevolucao(&Q_ObservacaoBloqueioDevolucao),
      Q_ValidaJob(&connection),
      Q_AtualizaParametrosNotificacao(&connection),
      Q_AtualizaParametrosCancelamento(&connection),
      Q_AtualizaParametroPontualidade(&connection),
      Q_AtualizaParametroInatividade(&connection),
      Q_AtualizaParametroInadimplencia(&connection),
      Q_AtualizaParametroMaiorAcumulo(&connection) {
  setCaption("Parâmetros Módulo de Vendas");
  btnFiltro.setVisible(false);
  btnImprime.setVisible(false);

  cxGridParametros.setAlign(ui::Align::Client);
  cxGridParametros.setDataSource(&dsMainTable);
  // The grid only shows and selects rows. Every change goes through the editor opened by the
  // buttons or by a double click.
  cxGridParametros.editing = false;
  cxGridParametros.inserting = false;
  cxGridParametros.deleting = false;
  cxGridParametros.groupByBox = false;
  cxGridParametros.fitColumns = true;
  // Fixed widths: 103 for the company code and 747 for the name. Both columns are read-only with
  // centred titles.
  for (auto [column, width] : {std::pair{&cxGridParametrosDBTVCODIGO_EMPRESA, 103},
                               std::pair{&cxGridParametrosDBTVRAZAO_SOCIAL, 747}}) {
    column->editable = false;
    column->width = width;
    column->titleAlignment = ui::TextAlignment::Center;
  }

  MainTable.setName("MainTable");
  MainTable.sql().clear();
  for (std::string& line : mainTableSqlLines()) MainTable.sql().add(std::move(line));
  // Updates are cached and written to zavro_ven.parametros, keyed on CODIGO_EMPRESA. The columns
  // from nonBaseColumnNames are handled apart in the update target and in MainTableAfterOpen.
  MainTable.setCachedUpdates(true);
  MainTable.setRequiredCheck(false);
  MainTable.setUpdateTarget({"zavro_ven.parametros", {"CODIGO_EMPRESA"}, nonBaseColumnNames()});
  MainTable.afterInsert = [this](db::Dataset& d) { MainTableAfterInsert(d); };
  MainTable.beforePost = [this](db::Dataset& d) { MainTableBeforePost(d); };

  Q_ObservacaoBloqueioDevolucao.setName("Q_ObservacaoBloqueioDevolucao");
  Q_ObservacaoBloqueioDevolucao.setSql(kObservacaoSql);
  Q_ObservacaoBloqueioDevolucao.setCachedUpdates(true);
  // Shares the same table and key as MainTable, but with no extra column list.
  Q_ObservacaoBloqueioDevolucao.setUpdateTarget({"zavro_ven.parametros", {"CODIGO_EMPRESA"}, {}});
  Q_ObservacaoBloqueioDevolucao.beforeOpen = [this](db::Dataset&) {
    Q_ObservacaoBloqueioDevolucaoBeforeOpen();
  };

  const std::pair<db::Query*, const char*> named[] = {
      {&Q_ValidaJob, "Q_ValidaJob"},
      {&Q_AtualizaParametrosNotificacao, "Q_AtualizaParametrosNotificacao"},
      {&Q_AtualizaParametrosCancelamento, "Q_AtualizaParametrosCancelamento"},
      {&Q_AtualizaParametroPontualidade, "Q_AtualizaParametroPontualidade"},
      {&Q_AtualizaParametroInatividade, "Q_AtualizaParametroInatividade"},
      {&Q_AtualizaParametroInadimplencia, "Q_AtualizaParametroInadimplencia"},
      {&Q_AtualizaParametroMaiorAcumulo, "Q_AtualizaParametroMaiorAcumulo"},
  };
  // These names are what namedQuery matches against.
  for (const auto& [query, name] : named) query->setName(name);

  btnNovo.onClick = [this](ui::Component&) { btnNovoClick(); };
  btnAltera.onClick = [this](ui::Component&) { btnAlteraClick(); };
  btnExclui.onClick = [this](ui::Component&) { btnExcluiClick(); };
  btnLocaliza.onClick = [this](ui::Component&) { btnLocalizaClick(); };
  cxGridParametros.onDblClick = [this](ui::Component&) { cxGridParametrosDBTVDblClick(); };
  onShow = [this](ui::Component&) { FormShow(); };
  administracao::ligaDiario(connection);
  administracao::adicionaFerramentas(*this);
}

TF_ParametrosVenda::~TF_ParametrosVenda() {
  if (F_ParametrosVenda == this) F_ParametrosVenda = nullptr;
  releaseComponents();
}

// Linear search over the form's queries, compared with ui::sameName. Returns nullptr when no query
// matches.
db::Dataset* TF_ParametrosVenda::namedQuery(std::string_view name) {
  for (db::Query* q :
       {&MainTable, &Q_ObservacaoBloqueioDevolucao, &Q_ValidaJob, &Q_AtualizaParametrosNotificacao,
        &Q_AtualizaParametrosCancelamento, &Q_AtualizaParametroPontualidade, &Q_AtualizaParametroInatividade,
        &Q_AtualizaParametroInadimplencia, &Q_AtualizaParametroMaiorAcumulo})
    if (ui::sameName(q->name(), name)) return q;
  return nullptr;
}

void TF_ParametrosVenda::FormCreate() {
  TCF_EntryGridXE::FormCreate();
}

void TF_ParametrosVenda::FormShow() {
  btnLocalizaClick();
}

void TF_ParametrosVenda::btnLocalizaClick() {
  // Closing first makes open run the query again even when the table is already active.
  MainTable.close();
  MainTable.open();
}

void TF_ParametrosVenda::reopenAt(const db::Variant& company) {
  btnLocalizaClick();
  // With a null company the cursor stays where the fresh open leaves it.
  if (!company.isNull()) MainTable.locate("CODIGO_EMPRESA", company);
}

void TF_ParametrosVenda::btnNovoClick() {
  db::Variant company;
  try {
    EditorScope scope(*this);
    scope.editor->NovoRegistro(MainTable);
    // The company is read while the editor still exists, from whatever row the main table stands
    // on after NovoRegistro.
    if (MainTable.active() && !MainTable.isEmpty()) company = MainTable.fieldByName("CODIGO_EMPRESA").value();
  } catch (...) {
    // On failure the list is refreshed without locating anything, and the error is passed on. On
    // success the refresh happens only after the scope has released the editor.
    btnLocalizaClick();
    throw;
  }
  reopenAt(company);
}

void TF_ParametrosVenda::btnAlteraClick() {
  // The company is taken before editing, so the list can come back to it whether the edit succeeds
  // or throws. It is null when the table is closed or empty.
  const db::Variant company = MainTable.active() && !MainTable.isEmpty()
                                  ? MainTable.fieldByName("CODIGO_EMPRESA").value()
                                  : db::Variant{};
  try {
    EditorScope scope(*this);
    scope.editor->AlteraRegistro(MainTable);
  } catch (...) {
    reopenAt(company);
    throw;
  }
  reopenAt(company);
}

void TF_ParametrosVenda::btnExcluiClick() {
  EditorScope scope(*this);
  // No refresh follows the deletion here; the scope only releases the editor afterwards.
  scope.editor->ExcluiRegistro(MainTable, true);
}

void TF_ParametrosVenda::Q_ObservacaoBloqueioDevolucaoBeforeOpen() {
  db::Param& p = Q_ObservacaoBloqueioDevolucao.paramByName("CODIGO_EMPRESA");
  p.setDataType(db::ParamType::Float);
  const db::Field* company = MainTable.active() ? MainTable.findField("CODIGO_EMPRESA") : nullptr;
  // The code is passed as a float, so company 12 becomes 12.0. The value is null when the main
  // table is closed, has no such field, or the field is null.
  p.setValue(company && !company->isNull() ? db::Variant(company->asFloat()) : db::Variant{});
}

// What the save pipeline reads besides the row: the editor of this list form (when
// one shows the record) and the values it holds outside the record.
save::SaveContext TF_ParametrosVenda::saveContext() {
  save::SaveContext context{MainTable};
  // The open editor is used only when it belongs to this list form. Otherwise the context carries
  // just the row and the note.
  TF_ParametrosVendaDetalhe* editor = F_ParametrosVendaDetalhe && &F_ParametrosVendaDetalhe->lista() == this
                                          ? F_ParametrosVendaDetalhe
                                          : nullptr;
  // The note is read whether or not an editor is open.
  if (Q_ObservacaoBloqueioDevolucao.active() && !Q_ObservacaoBloqueioDevolucao.isEmpty())
    context.returnBlockingNote = Q_ObservacaoBloqueioDevolucao.fieldByName("OBSERVACAO").asString();
  if (!editor) return context;
  context.editor = editor;
  // True only when the value is exactly 1.
  context.unifiedChartOfAccounts = editor->PlanoContasUnificado == 1;
  // The name of the record's own company, not of wherever the selector's list stands.
  db::Query& empresas = editor->Q_Empresa;
  const db::Variant company = MainTable.fieldByName("CODIGO_EMPRESA").value();
  // If the company is not found in Q_Empresa, companyName keeps its default. The locate moves that
  // query's cursor.
  if (empresas.active() && !company.isNull() && empresas.locate("CODIGO_EMPRESA", company))
    context.companyName = empresas.fieldByName("NOME").asString();
  context.verificaContaContabil = [editor](const db::Variant& empenho) {
    verifica_conta_contabil(*editor, empenho);
  };
  context.contaContabil = &editor->query("Q_ContaContabil");
  // The customers the editor lists (none while the integration is off on screen).
  if (const db::Query* clientes = editor->findQuery("Q_ClientesSafeTrace"))
    context.safeTraceCustomers = clientes->active() ? clientes->recordCount() : 0;
  context.existeInconsistenciaNumeroTabela = [editor](bool descentralizada, const db::Variant& empresa) {
    // A null company is passed on as 0.0.
    editor->ExisteInconsistenciaNumeroTabela(descentralizada, empresa.isNull() ? 0.0 : empresa.asFloat());
  };
  return context;
}

void TF_ParametrosVenda::MainTableBeforePost(db::Dataset&) {
  // A new context is built on each post, so it reflects the editor as it is at that moment.
  save::SaveContext context = saveContext();
  save::MainTableBeforePost(context);
}

void TF_ParametrosVenda::MainTableAfterPost(db::Dataset& dataset) {
  save::SaveContext context = saveContext();
  // The base after-post is handed over as a callback, so the pipeline decides when it runs. It
  // captures the dataset by reference and is only valid during this call.
  context.baseAfterPost = [this, &dataset] { TCF_EntryGridXE::MainTableAfterPost(dataset); };
  save::MainTableAfterPost(context);
}

void TF_ParametrosVenda::MainTableAfterOpen(db::Dataset& dataset) {
  // The base handling runs first. Then CODIGO_EMPRESA is marked as the key, and the provider flags
  // on the non-base columns are cleared before the formats are applied.
  TCF_EntryGridXE::MainTableAfterOpen(dataset);
  db::SetFlagKey(dataset, {"CODIGO_EMPRESA"});
  db::SetFlagField(dataset, nonBaseColumnNames(), db::ProviderFlags{});
  for (const DisplayFormat& f : displayFormats())
    for (const std::string& name : f.fields) dataset.fieldByName(name).setDisplayFormat(f.format);
}

}  // namespace zavro::parametros
