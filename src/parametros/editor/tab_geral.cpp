/*
 * Builds the general, pre-registration, permission and transfer pages of the sales-parameters
 * editor and handles their events. Check boxes, radio groups and edits come from the tables below
 * and are bound to the editor's record, while each code field joins the editor's code-field set
 * with an exit handler that resolves or validates its code into the main table. The two
 * user-permission lists use cached-update queries whose changes are applied and committed as soon
 * as a user is added or removed. Agent-type permissions go through a dialog installed later, and
 * most writes use registroEmEdicao, which puts the main row into edit first.
 */
#include "parametros/editor/tab_geral.h"

#include "forms/f_pesquisa_global_xe.h"
#include "parametros/f_parametros_venda.h"
#include "platform/db/abort.h"
#include "platform/ui/interaction.h"
#include "platform/ui/labels.h"
#include "session/helpers.h"

namespace zavro::parametros {

namespace {

// Search operators handed to the lookup dialog; every code field uses kIniciado except Categoria
// Saída, which uses kFinalizado.
constexpr int kIniciado = 1;
constexpr int kFinalizado = 2;
// Height of the lower page control; DimensionaPermissoes splits it between the two permission
// lists, 130 each at this value.
constexpr int kAlturaPaginasInferiores = 260;

// A bound check box of the tab (1 checked, 0 unchecked).
struct CheckSpec {
  const char* name;
  const char* caption;
  const char* column;
};

// Check boxes of the upper panel, created on TabSheet2 in this order; each name is the control
// name given to make.
constexpr CheckSpec kChecksSuperiores[] = {
    {"DBCheckBox5", "Disponibilizar Pedidos de Troca no Romaneio", "PEDIDO_TROCA_ROMANEIO"},
    {"DBCheckBox7", "Verifica Peso Mínimo na Expedição", "UTILIZA_PESO_MINIMO"},
    {"AdrockDBCheckBox1", "Utiliza Custo da Tabela de Preço", "UTILIZA_CUSTO_TABELA"},
    {"AdrockDBCheckBox4", "Exibir Observações do Cliente na Digitação do Pedido",
     "EXIBE_OBS_DO_CLIENTE_PEDIDO"},
    {"DBCheckBox33", "Imprime Desconto/Abatimento nos Boletos Bancários", "DESCONTO_ABATIMENTO_BOLETO"},
    {"DBCheckBox35", "Atualizar Preço da Tabela", "ATUALIZA_PRECO_MARGEM_COMISSAO"},
    {"DBCheckBox39", "Bloqueia Tabela de Preço na Alteração", "BLOQUEIO_TABELA_PRECO"},
    {"DBCHK_UtilizaContaCorrente", "Utiliza Conta Corrente de Acordo Comercial",
     "UTILIZA_CONTA_CORRENTE_ACORDO"},
    {"DBCheckBox1", "Obrigatório informar Horário Recebimento nas Preferências do Cliente",
     "OBRIGA_INF_HORARIO_RECEBIMENTO"},
    {"chkControleLogsEtiquetas", "Ativar Controle de Log de Leitura de Etiquetas",
     "ATIVA_CONTROLE_LOG_ETIQUETA"},
};

constexpr CheckSpec kChecksPreCadastro[] = {
    {"chkInformacoesObrigatoriasPrecadastro",
     "Informações Comerciais Obrigatórias no Pré Cadastro de Cliente", "OBRIG_INF_ADIC_PRE_CADASTRO"},
    {"CHK_EmailObrigatorio", "Cadastro do e-mail de Faturamento Obrigatório", "OBRIGA_EMAIL_PRECADASTRO"},
};

// items and values are parallel: choosing items[i] stores values[i], so "Por Cliente" stores "C"
// in CONDICAO_DESCONTO.
struct RadioSpec {
  const char* name;
  const char* label;
  const char* column;
  std::vector<std::string> items;
  std::vector<std::string> values;
};

// Not constexpr because its rows hold vectors.
const RadioSpec kRadios[] = {
    {"AdrockDBRadioGroup2",
     "Alteração da comissão no item do Pedido",
     "ALTERA_COMISSAO_ITEM_PEDIDO",
     {"Sim", "Não"},
     {"1", "0"}},
    {"DBRG_CondicaoDesconto",
     "Condição Desconto",
     "CONDICAO_DESCONTO",
     {"Detalhado", "Por Cliente"},
     {"D", "C"}},
};

// A code field of the tab: its caption, its page and its row of the code-field table.
struct CodigoSpec {
  // Shown by a label named LBL_ plus the edit name.
  const char* caption;
  bool transferencia;  // on the "Transferência" page
  const char* edit;
  const char* button;
  const char* label;
  const char* codeColumn;
  const char* descriptionColumn;
  const char* lookupSql;
  int searchOperator;
  const char* table;
  const char* valueColumn;
  const char* keyColumn;
  const char* condition;

  // Copies the lookup columns into the CodeFieldSpec the editor's code-field set takes; caption
  // and page are used only by declaraCodigos.
  CodeFieldSpec decl() const {
    CodeFieldSpec s;
    s.edit = edit;
    s.button = button;
    s.label = label;
    s.codeColumn = codeColumn;
    s.descriptionColumn = descriptionColumn;
    s.lookupSql = lookupSql;
    s.searchOperator = searchOperator;
    s.table = table;
    s.valueColumn = valueColumn;
    s.keyColumn = keyColumn;
    s.condition = condition;
    return s;
  }
};

// The company of the record travels as the bound :CODIGO_EMPRESA.
const CodigoSpec kCodigos[] = {
    {"Transportadora", false, "DBEdit5", "SpeedButton1", "DBText3", "SEQUENCIAL_TRANSPORTADORA",
     "RAZAO_SOCIAL_TRANSPORTADORA",
     "SELECT t.sequencial_transportadora \"Código\", t.Razao_Social \"Descrição\"  FROM "
     "zavro_ven.Transportadora t, zavro_ven.v_entidade e where t.id_entidade = e.id_entidade order by "
     "razao_social",
     kIniciado, "ZAVRO_VEN.transportadora", "Razao_social", "Sequencial_Transportadora", ""},
    {"Almoxarifado Padrão Venda", false, "DBEdit9", "b_almoxarifado", "DBText5", "ALMOXARIFADO_PADRAO",
     "DESCRICAO_ALMOXARIFADO",
     "SELECT codigo_almoxarifado \"Código\", nome \"Descrição\"  FROM zavro_mat.v_almoxarifado  WHERE "
     "codigo_empresa = :CODIGO_EMPRESA",
     kIniciado, "zavro_mat.v_almoxarifado", "Nome", "Codigo_Almoxarifado", ""},
    {"Tabela de Preço do Estoque", false, "DBEdit46", "SpeedButton24", "DBText28", "NUMERO_TABELA",
     "DESC_TABELA_PRECO",
     "SELECT t.numero_tabela \"Tabela\", t.descricao \"Nome\"   FROM zavro_ven.tabela_preco t WHERE "
     "t.codigo_empresa = :CODIGO_EMPRESA",
     kIniciado, "ZAVRO_VEN.tabela_preco", "descricao", "numero_tabela", ""},
    {"Transportadora ", true, "DBEdit16", "SpeedButton11", "DBText1", "TRANSPORTADORA_TRANSFERENCIA",
     "DESC_TRANSPORTADORA_TRANSF",
     "SELECT t.sequencial_transportadora \"Código\", t.Razao_Social \"Descrição\"FROM "
     "zavro_ven.Transportadora t, zavro_ven.v_entidade e where t.id_entidade = e.id_entidade order by "
     "razao_social",
     kIniciado, "ZAVRO_VEN.transportadora", "Razao_social", "Sequencial_Transportadora", ""},
    {"Categoria Entrada", true, "DBEdit10", "b_CategoriaEntrada", "DBText12", "CATEGORIA_ENTRADA",
     "DESCRICAO_CATEGORIA_ENTRADA",
     "SELECT Sequencial_Categoria_Entrada \"Código\", Descricao \"Descrição\"  FROM "
     "zavro_mat.Categoria_Nota_Entrada  WHERE ativa = 1  ORDER BY Descricao",
     kIniciado, "ZAVRO_MAT.categoria_nota_entrada", "Descricao", "Sequencial_Categoria_Entrada", ""},
    {"Categoria Saída", true, "DBEdit57", "SpeedButton27", "DBText32", "CATEGORIA_TRANSFERENCIA",
     "DESC_CATEGORIA_TRANSF",
     "SELECT /*PRG#4512*/ c.sequencial_categoria_pedido \"Código\", c.descricao \"Categoria\" FROM "
     "zavro_ven.categoria_pedido c where c.operacao = 'R' and c.ativa = 1",
     kFinalizado, "ZAVRO_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "ativa = 1"},
};

// Builds the SQL of a user-permission list; key "ID_X" and table "T" give SELECT P.ID_X,
// P.CODIGO_EMPRESA, P.USUARIO FROM T P, ZAVRO_VEN.PARAMETROS PP with both company conditions. The
// join keeps rows only for a company that has a parameters row, and :CODIGO_EMPRESA is bound in
// beforeOpen.
std::string listaSql(const char* key, const char* table) {
  return std::string("SELECT P.") + key +
         ",\n"
         "P.CODIGO_EMPRESA,\n"
         "P.USUARIO\n"
         "FROM " +
         table +
         " P,\n"
         "ZAVRO_VEN.PARAMETROS PP\n"
         "WHERE P.CODIGO_EMPRESA = PP.CODIGO_EMPRESA\n"
         "AND   P.CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

// Reads the agent-type permissions of one :id_parametro, adding a Sim/Não text for each of the
// eight flags; beforePost recomputes the same texts locally.
constexpr const char* kPermissaoAgenteSql =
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
    "where p.id_parametro = :id_parametro";

// Eight flag columns; afterInsert zeroes each, beforePost writes its descricao_ partner, and
// preparaPermissaoAgente names those partners in the update target.
constexpr const char* kFlagsAgente[] = {"gerente", "supervisor", "vendedor", "representante",
                                        "revenda", "suplente",   "promotor", "demonstrador"};

// Default search: without the global search dialog it returns a null Variant, which every caller
// treats as nothing chosen.
db::Variant abreDialogoDaBiblioteca(const std::string& sql, int searchColumn, int searchOperator,
                                    const std::vector<forms::ParametroPesquisa>& params) {
  if (!forms::F_PesquisaGlobalXE) return {};
  return forms::F_PesquisaGlobalXE->Open(sql, 1, searchColumn, searchOperator, forms::pgWordSearch, "",
                                         params);
}

// Creates a check box named and captioned from decl, owned by owner, placed on parent and bound to
// decl.column of record.
void makeCheck(ui::Component& owner, ui::Control& parent, db::DataSource& record, const CheckSpec& decl) {
  auto& box = owner.make<ui::CheckBox>(&parent, decl.name, "TDBCheckBox");
  box.setCaption(decl.caption);
  box.bind(&record, decl.column);
}

ui::Label& makeLabel(ui::Component& owner, ui::Control& parent, const std::string& name,
                     const std::string& caption) {
  auto& label = owner.make<ui::Label>(&parent, name);
  label.setCaption(caption);
  return label;
}

}  // namespace

// Pages are built before preparaPermissaoAgente sets up Q_Permissao_Agente; criaPermissoes creates
// the agent buttons before disabling them. Lookups go through pesquisa, which starts as
// abreDialogoDaBiblioteca.
TabGeral::TabGeral(TF_ParametrosVendaDetalhe& editor)
    : Q_Permissao_Agente(editor.query("Q_Permissao_Agente")),
      pesquisa(abreDialogoDaBiblioteca),
      editor_(editor) {
  ui::TabSheet& geral = editor.sheet("TabSheet2");
  criaPainelSuperior(geral);
  criaPreCadastro(editor.sheet("TBS_PreCad"));
  criaPermissoes(editor.sheet("TBS_Permissoes"));
  declaraCodigos(geral, editor.sheet("TBS_Transferencia"));
  preparaPermissaoAgente();

  // The lower page control sits under the upper panel at a fixed height.
  ui::PageControl& inferior = editor.pageControl("PGC_Bottom");
  inferior.setAlign(ui::Align::Bottom);
  inferior.setSize(inferior.width(), kAlturaPaginasInferiores);
  // Registers DimensionaPermissoes in the editor's rotinas map under that exact name, capturing
  // this, so the tab must outlive the entry.
  editor.rotinas["DimensionaPermissoes"] = [this] { DimensionaPermissoes(); };
}

// The company of the main table's current row; it fills :CODIGO_EMPRESA in company lookups and the
// company column of new permission rows.
db::Variant TabGeral::empresa() const {
  return editor_.lista().MainTable.fieldByName("CODIGO_EMPRESA").value();
}

// Calls edit only when the row is not already editing, so repeated writes during one exit reuse
// the same edit.
db::Dataset& TabGeral::registroEmEdicao() {
  db::Dataset& row = editor_.lista().MainTable;
  if (!row.isEditing()) row.edit();
  return row;
}

// ---- controls

void TabGeral::criaPainelSuperior(ui::TabSheet& sheet) {
  db::DataSource& record = editor_.record();
  makeLabel(editor_, sheet, "LBL_LimiteTroca", "Limite Troca");
  auto& limite = editor_.make<ui::Edit>(&sheet, "DBEdit4", "TDBEdit");
  limite.bind(&record, "PERCENTUAL_LIMITE_TROCA");
  makeLabel(editor_, sheet, "LBL_PercentualLimiteTroca", "%");

  for (const CheckSpec& decl : kChecksSuperiores) makeCheck(editor_, sheet, record, decl);

  for (const RadioSpec& decl : kRadios) {
    makeLabel(editor_, sheet, std::string("LBL_") + decl.name, decl.label);
    auto& group = editor_.make<ui::RadioGroup>(&sheet, decl.name, "TDBRadioGroup");
    group.setItems(decl.items);
    group.setValues(decl.values);
    // Two columns put each group's two options side by side.
    group.setColumns(2);
    group.bind(&record, decl.column);
  }

  makeLabel(editor_, sheet, "LBL_LimitarDias", "Limitar Data do Romaneio até");
  auto& limitar = editor_.make<ui::CheckBox>(&sheet, "DBCHK_LimitarDias", "TDBCheckBox");
  limitar.bind(&record, "LIMITA_DATA_ROMANEIO");
  auto& dias = editor_.make<ui::Edit>(&sheet, "DBEDT_DiasLimiteRomaneio", "TDBEdit");
  dias.bind(&record, "DIAS_DATA_ROMANEIO");
  // The days edit starts disabled and grey; only a click on DBCHK_LimitarDias enables it.
  dias.setEnabled(false);
  dias.setColor(ui::Color::ButtonFace);
  makeLabel(editor_, sheet, "LBL_DiasLimiteRomaneio", "Dias");
  limitar.onClick = [this](ui::Component&) { DBCHK_LimitarDiasClick(); };
}

void TabGeral::criaPreCadastro(ui::TabSheet& sheet) {
  for (const CheckSpec& decl : kChecksPreCadastro) makeCheck(editor_, sheet, editor_.record(), decl);
}

// Builds a user-permission list in a group box: add and remove buttons and a read-only grid
// showing USUARIO. lista.query, table, keyColumn and sequence must be set before the call, as
// criaPermissoes does. With cached updates, posted rows stay local until AdicionaUsuario or
// ExcluiUsuario apply them.
void TabGeral::criaLista(ui::TabSheet& sheet, ListaPermissao& lista, const char* group, const char* caption,
                         const char* grid, const char* add, const char* remove) {
  lista.group = &editor_.make<ui::GroupBox>(&sheet, group);
  lista.group->setCaption(caption);
  lista.add = &editor_.make<ui::SpeedButton>(lista.group, add);
  lista.remove = &editor_.make<ui::SpeedButton>(lista.group, remove);
  lista.grid = &editor_.make<ui::DataGrid>(lista.group, grid);
  lista.grid->setAlign(ui::Align::Client);
  lista.grid->editing = false;
  lista.grid->inserting = false;
  lista.grid->deleting = false;
  editor_.make<ui::GridColumn>(*lista.grid, std::string(grid) + "USUARIO", "Usuário", "USUARIO");

  db::Query& q = *lista.query;
  q.setSql(listaSql(lista.keyColumn.c_str(), lista.table.c_str()));
  q.setUpdateTarget({lista.table, {lista.keyColumn}, {}});
  q.setCachedUpdates(true);
  // The company is bound at every open, so reabre after a company change fetches that company's
  // users.
  q.beforeOpen = [this](db::Dataset& d) {
    static_cast<db::Query&>(d).paramByName("CODIGO_EMPRESA").setValue(empresa());
  };
  // A new row takes its key from the list's sequence and the record's company; AdicionaUsuario
  // fills USUARIO.
  q.afterInsert = [this, &lista](db::Dataset& d) {
    d.fieldByName(lista.keyColumn).setValue(db::Variant(session::ProximoSequencial(lista.sequence)));
    d.fieldByName("CODIGO_EMPRESA").setValue(empresa());
  };
  lista.source.setDataSet(&q);
  lista.grid->setDataSource(&lista.source);
  // The lambdas capture the list by reference; both lists are members, so they live as long as the
  // tab.
  lista.add->onClick = [this, &lista](ui::Component&) { AdicionaUsuario(lista); };
  lista.remove->onClick = [this, &lista](ui::Component&) { ExcluiUsuario(lista); };
}

void TabGeral::criaPermissoes(ui::TabSheet& sheet) {
  RemocaoPedido.table = "ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM";
  RemocaoPedido.keyColumn = "ID_PERMISSAO_REMOV_PEDIDO_ROM";
  RemocaoPedido.sequence = "ZAVRO_VEN.SQ_PERMISSAO_REMOV_PEDIDO_ROM";
  // The lookup offers only named employees not yet in this list for the company, so it never
  // offers a user twice.
  RemocaoPedido.lookupSql =
      "SELECT F.USERNAME \"Usuário\" FROM ZAVRO_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL  AND NOT "
      "EXISTS "
      "(SELECT 1 FROM ZAVRO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM PR WHERE PR.USUARIO = F.USERNAME AND "
      "PR.CODIGO_EMPRESA "
      "= :CODIGO_EMPRESA)";
  RemocaoPedido.query = &editor_.query("Q_RemocaoPedido");
  criaLista(sheet, RemocaoPedido, "GBX_RemocaoPedidos", "Remoção Pedidos Romaneio", "CXG_RemocaoPedido",
            "B_AddUserRemovePedido", "B_ExcluiUserRemovePedido");

  CancelamentoRomaneio.table = "ZAVRO_VEN.PERMISSAO_CANCELAR_ROMANEIO";
  CancelamentoRomaneio.keyColumn = "ID_PERMISSAO_CANCELAR_ROMANEIO";
  CancelamentoRomaneio.sequence = "ZAVRO_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO";
  CancelamentoRomaneio.lookupSql =
      "SELECT F.USERNAME \"Usuário\" FROM ZAVRO_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL   AND NOT "
      "EXISTS(SELECT 1 FROM ZAVRO_VEN.PERMISSAO_CANCELAR_ROMANEIO PC WHERE PC.USUARIO = F.USERNAME AND "
      "PC.CODIGO_EMPRESA = :CODIGO_EMPRESA)";
  CancelamentoRomaneio.query = &editor_.query("Q_CancelamentoRomaneio");
  criaLista(sheet, CancelamentoRomaneio, "GBX_CancelRomaneio", "Cancelamento de Romaneio",
            "CXG_CancelamentoRomaneio", "B_AddUserCancelRomaneio", "B_ExcluiUserCancelRomaneio");
  // The first list stays at the top and the second fills the space under it; DimensionaPermissoes
  // sets the heights.
  RemocaoPedido.group->setAlign(ui::Align::Top);
  CancelamentoRomaneio.group->setAlign(ui::Align::Client);

  // The agent-type permission operations sit on the same page; they stay
  // disabled until the agent-permission dialog is installed.
  B_AddPermissaoAgente = &editor_.make<ui::SpeedButton>(&sheet, "B_AddPermissaoAgente");
  B_AlteraPermissaoAgente = &editor_.make<ui::SpeedButton>(&sheet, "B_AlteraPermissaoAgente");
  B_ExcluiPermissaoAgente = &editor_.make<ui::SpeedButton>(&sheet, "B_ExcluiPermissaoAgente");
  B_AddPermissaoAgente->onClick = [this](ui::Component&) { AdicionaPermissaoAgente(); };
  B_AlteraPermissaoAgente->onClick = [this](ui::Component&) { ModificaPermissaoAgente(); };
  B_ExcluiPermissaoAgente->onClick = [this](ui::Component&) { ExcluiPermissaoAgente(); };
  // An empty dialog disables all three agent buttons until setDialogoPermissaoAgente is given real
  // functions.
  setDialogoPermissaoAgente({});
}

// ---- code fields

void TabGeral::declaraCodigos(ui::TabSheet& geral, ui::TabSheet& transferencia) {
  // Each code field gets a label named LBL_ plus its edit name and goes on Transferência or the
  // general sheet by its flag.
  for (const CodigoSpec& codigo : kCodigos) {
    ui::TabSheet& sheet = codigo.transferencia ? transferencia : geral;
    makeLabel(editor_, sheet, std::string("LBL_") + codigo.edit, codigo.caption);
    editor_.codeFields.add(editor_, sheet, {codigo.decl()});
  }
  // Replaces a field's exit handler; the field is found by edit name and must exist, and the
  // handler receives it by reference.
  auto exitOf = [this](const char* edit, std::function<void(CodeField&)> handler) {
    CodeField* field = editor_.codeFields.find(edit);
    field->edit->onExit = [field, handler](ui::Component&) { handler(*field); };
  };
  // Both carrier fields share one check and differ only in the error text.
  exitOf("DBEdit5", [this](CodeField& f) { exitTransportadora(f, kTransportadoraInativaGeral); });
  exitOf("DBEdit16", [this](CodeField& f) { exitTransportadora(f, kTransportadoraInativaTransferencia); });
  exitOf("DBEdit9", [this](CodeField& f) { exitAlmoxarifado(f); });
  exitOf("DBEdit46", [this](CodeField& f) { exitTabelaPreco(f); });
  exitOf("DBEdit57", [this](CodeField& f) { exitSomenteComCodigo(f); });
  // The lists of these two hold only the record company's rows.
  for (const char* edit : {"DBEdit9", "DBEdit46"}) {
    // Their lookup SQL holds :CODIGO_EMPRESA, so the button runs pesquisaDaEmpresa, which binds
    // it.
    CodeField* field = editor_.codeFields.find(edit);
    field->button->onClick = [this, field](ui::Component&) { pesquisaDaEmpresa(*field); };
  }
}

// A button that is disabled, or inside a disabled parent, does nothing. The edit gets focus first;
// a chosen code is written to the record and the edit's own exit handler then runs by hand, so the
// description resolves just as when the user leaves the field.
void TabGeral::pesquisaDaEmpresa(CodeField& field) {
  if (!field.button->effectivelyEnabled()) return;
  field.edit->setFocus();
  const CodeFieldSpec& decl = field.decl;
  const db::Variant chosen =
      pesquisa(decl.lookupSql, decl.searchColumn, decl.searchOperator, {{"CODIGO_EMPRESA", empresa()}});
  if (chosen.isNull()) return;
  registroEmEdicao().fieldByName(decl.codeColumn).setValue(chosen);
  field.edit->onExit(*field.edit);
}

// resolve fills the description; an empty description leaves nothing to check. Otherwise the
// carrier's entity is looked up and must be active (EntidadeAtiva returns 1); a carrier with no
// entity or an inactive one shows the page's message and aborts.
void TabGeral::exitTransportadora(CodeField& field, const char* inativa) {
  editor_.codeFields.resolve(field);
  const db::Dataset& row = editor_.lista().MainTable;
  if (row.fieldByName(field.decl.descriptionColumn).isNull()) return;
  const db::Variant entidade =
      session::RetornaCampo("ZAVRO_VEN.transportadora", "id_entidade", "Sequencial_Transportadora", "",
                            row.fieldByName(field.decl.codeColumn).value());
  if (!entidade.isNull() && session::EntidadeAtiva(entidade.asFloat()) == 1) return;
  ui::messageBox(inativa, ui::MessageIcon::Error);
  throw db::Abort();
}

// A blank code leaves the description null, which clears it below. An unknown code clears both
// code and description, shows the error and aborts.
void TabGeral::exitAlmoxarifado(CodeField& field) {
  const CodeFieldSpec& decl = field.decl;
  const db::Variant code = editor_.lista().MainTable.fieldByName(decl.codeColumn).value();
  db::Variant description;
  if (!code.isNull()) {
    description = editor_.codeFields.descriptionLookup(decl, code);
    if (description.isNull()) {
      db::Dataset& row = registroEmEdicao();
      row.fieldByName(decl.codeColumn).clear();
      row.fieldByName(decl.descriptionColumn).clear();
      ui::messageBox(kAlmoxarifadoInvalido, ui::MessageIcon::Error);
      throw db::Abort();
    }
  }
  db::Field& target = editor_.lista().MainTable.fieldByName(decl.descriptionColumn);
  // The description is written only when it differs, so merely leaving the field does not put the
  // record into edit.
  if (target.value() != description)
    registroEmEdicao().fieldByName(decl.descriptionColumn).setValue(description);
}

// The number is resolved against every company's tables (the first one found).
void TabGeral::exitTabelaPreco(CodeField& field) {
  // A blank number changes nothing. The query runs on the main table's connection; with no match
  // DESC_TABELA_PRECO and TABELA_PRECO_ESTOQUE are both cleared, otherwise the description and
  // sequential number are copied.
  const db::Variant numero = editor_.lista().MainTable.fieldByName(field.decl.codeColumn).value();
  if (numero.isNull()) return;
  db::Query q(editor_.lista().MainTable.connection());
  q.setSql(
      "SELECT descricao, SEQUENCIAL_TABELA_PRECO FROM ZAVRO_VEN.tabela_preco WHERE numero_tabela = "
      ":numero_tabela");
  q.paramByName("numero_tabela").setValue(numero);
  q.open();
  db::Dataset& row = registroEmEdicao();
  if (q.isEmpty()) {
    row.fieldByName("DESC_TABELA_PRECO").clear();
    row.fieldByName("TABELA_PRECO_ESTOQUE").clear();
    return;
  }
  row.fieldByName("DESC_TABELA_PRECO").setValue(q.fieldByName("DESCRICAO").value());
  row.fieldByName("TABELA_PRECO_ESTOQUE").setValue(q.fieldByName("SEQUENCIAL_TABELA_PRECO").value());
}

// A blank code skips resolve, leaving the description column as it stands.
void TabGeral::exitSomenteComCodigo(CodeField& field) {
  if (editor_.lista().MainTable.fieldByName(field.decl.codeColumn).isNull()) return;
  editor_.codeFields.resolve(field);
}

// ---- romaneio date limit and layout

void TabGeral::DBCHK_LimitarDiasClick() {
  // The enabled days edit turns white; disabled, it goes back to button-face grey.
  const bool limita = editor_.get<ui::CheckBox>("DBCHK_LimitarDias").checked();
  auto& dias = editor_.get<ui::Edit>("DBEDT_DiasLimiteRomaneio");
  dias.setEnabled(limita);
  dias.setColor(limita ? ui::Color::White : ui::Color::ButtonFace);
}

void TabGeral::DimensionaPermissoes() {
  // Each list's group gets half the lower page control's height; at 260 that is 130.
  const int metade = editor_.pageControl("PGC_Bottom").height() / 2;
  for (ListaPermissao* lista : {&RemocaoPedido, &CancelamentoRomaneio})
    lista->group->setSize(lista->group->width(), metade);
}

// ---- permission lists: every change reaches the database at once

void TabGeral::reabre(ListaPermissao& lista) {
  lista.query->close();
  lista.query->open();
}

// A null choice means the search was cancelled. The row is posted to the cache and applyUpdates
// sends it; if that fails, cancelUpdates drops the cached change before the error goes on, and
// commitUpdates clears the cache only after success.
void TabGeral::AdicionaUsuario(ListaPermissao& lista) {
  const db::Variant usuario = pesquisa(lista.lookupSql, 1, kIniciado, {{"CODIGO_EMPRESA", empresa()}});
  if (usuario.isNull()) return;
  db::Query& q = *lista.query;
  if (!q.active()) q.open();
  q.append();
  q.fieldByName("USUARIO").setValue(usuario);
  q.post();
  try {
    q.applyUpdates(0);
  } catch (...) {
    q.cancelUpdates();
    throw;
  }
  q.commitUpdates();
  reabre(lista);
}

void TabGeral::ExcluiUsuario(ListaPermissao& lista) {
  db::Query& q = *lista.query;
  // Nothing happens without a current row that has a key; declining the question raises db::Abort.
  if (!q.active() || q.isEmpty() || q.fieldByName(lista.keyColumn).isNull()) return;
  if (ui::messageBox(kDesejaExcluir, ui::MessageIcon::Warning, ui::MessageButtons::YesNo) !=
      ui::MessageAnswer::Yes)
    throw db::Abort();
  q.deleteRecord();
  try {
    q.applyUpdates(0);
  } catch (...) {
    q.cancelUpdates();
    throw;
  }
  q.commitUpdates();
  reabre(lista);
}

// ---- agent-type permissions

void TabGeral::preparaPermissaoAgente() {
  // Names the eight descricao_ columns in the update target's third list beside the table and key.
  // New rows get an id from the sequence, id_parametro from empresa() and every flag at 0.
  db::Query& q = Q_Permissao_Agente;
  q.setSql(kPermissaoAgenteSql);
  std::vector<std::string> descricoes;
  for (const char* flag : kFlagsAgente) descricoes.push_back(std::string("descricao_") + flag);
  q.setUpdateTarget({"ZAVRO_VEN.PERMISSAO_TIPO_AGENTE", {"ID_PERMISSAO_TIPO_AGENTE"}, descricoes});
  q.setCachedUpdates(true);
  q.afterInsert = [this](db::Dataset& d) {
    d.fieldByName("id_permissao_tipo_agente")
        .setValue(db::Variant(session::ProximoSequencial("zavro_ven.sq_permissao_tipo_agente")));
    d.fieldByName("id_parametro").setValue(empresa());
    for (const char* flag : kFlagsAgente) d.fieldByName(flag).setValue(db::Variant(0.0));
  };
  // Recomputes the Sim/Não texts before each post so the grid shows them without reopening: a null
  // or zero flag gives "Não", and gerente 1 gives descricao_gerente "Sim".
  q.beforePost = [](db::Dataset& d) {
    for (const char* flag : kFlagsAgente) {
      const db::Field& valor = d.fieldByName(flag);
      const bool marcado = !valor.isNull() && valor.asFloat() != 0;
      d.fieldByName(std::string("descricao_") + flag).setValue(db::Variant(marcado ? "Sim" : "Não"));
    }
  };
}

// Add and alter are enabled only when abre is set, delete only when exclui is set; empty functions
// leave them disabled.
void TabGeral::setDialogoPermissaoAgente(DialogoPermissaoAgente dialogo) {
  dialogoAgente_ = std::move(dialogo);
  const bool abre = static_cast<bool>(dialogoAgente_.abre);
  B_AddPermissaoAgente->setEnabled(abre);
  B_AlteraPermissaoAgente->setEnabled(abre);
  B_ExcluiPermissaoAgente->setEnabled(static_cast<bool>(dialogoAgente_.exclui));
}

// VISUALIZAR_TIPO_AGENTE becomes 1 when the query is open with at least one row, else 0, and the
// record is put into edit to hold it.
void TabGeral::atualizaVisualizarTipoAgente() {
  const bool temLinhas = Q_Permissao_Agente.active() && !Q_Permissao_Agente.isEmpty();
  registroEmEdicao().fieldByName("VISUALIZAR_TIPO_AGENTE").setValue(db::Variant(temLinhas ? 1.0 : 0.0));
}

// A record still being inserted is saved with Grava and put back into edit before the dialog
// opens, so the dialog works on a stored record; the visibility flag is recomputed afterwards, as
// rows may have been added.
void TabGeral::AdicionaPermissaoAgente() {
  if (!dialogoAgente_.abre) return;
  db::Query& record = editor_.lista().MainTable;
  if (record.state() == db::DatasetState::Insert) {
    editor_.Grava();
    record.edit();
  }
  dialogoAgente_.abre(Q_Permissao_Agente, true);
  atualizaVisualizarTipoAgente();
}

void TabGeral::ModificaPermissaoAgente() {
  if (!dialogoAgente_.abre) return;
  dialogoAgente_.abre(Q_Permissao_Agente, false);
}

// The flag is recomputed after deletion, since the last row may be gone.
void TabGeral::ExcluiPermissaoAgente() {
  if (!dialogoAgente_.exclui) return;
  dialogoAgente_.exclui(Q_Permissao_Agente);
  atualizaVisualizarTipoAgente();
}

}  // namespace zavro::parametros
