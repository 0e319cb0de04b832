/*
 * Implements the lookup dialog. Open wraps the caller's SELECT in an outer query followed by two
 * marker lines, opens it through a client dataset, and shows the form modally. A search replaces
 * the text at the markers with one WHERE line that has a single bound value. A title click changes
 * the ORDER BY. The query's SQL lines are the state that Open, B_LocalizaClick and
 * DBGrid1TitleClick share, so each edit must leave both markers in place. Open reads the result
 * from the current row after an OK close, and it releases the rows on every way out.
 */
#include "forms/pesquisa_global.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "forms/sql_clauses.h"
#include "forms/text_case.h"
#include "platform/db/row_buffers.h"
#include "platform/ui/interaction.h"

namespace zavro::forms {

namespace {

// Constant data: the dialogs are built while the library loads, and a table that
// needed constructing could still be empty then.
constexpr std::array<std::string_view, 9> kOperadores = {"Iniciado", "Finalizado", "Contendo", "=", "<",
                                                         "<=",       ">",          ">=",       "<>"};

// Strips spaces, tabs and line breaks from both ends: "  ab \t" gives "ab", and text that is only
// whitespace gives an empty string.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Compares in upper case, so "rowid" and "RowId" count too.
bool isRowId(const std::string& name) {
  return upperText(name) == "ROWID";
}

ui::RadioButton& makeRadio(ui::Form& form, ui::Control& parent, const char* name, const char* caption) {
  auto& radio = form.make<ui::RadioButton>(&parent, name);
  radio.setCaption(caption);
  return radio;
}

}  // namespace

// The datasets chain in declaration order: query feeds cdsMain, which feeds DataSource1, which the
// grid shows.
TF_PesquisaGlobalBase::TF_PesquisaGlobalBase(db::Connection& connection, std::string className,
                                             std::string name)
    : ui::Form(std::move(className), std::move(name)),
      query(&connection),
      cdsMain(&query),
      DataSource1(&cdsMain),
      strip(buildToolbarStrip(*this, "ToolBar2", false)),
      B_OK(addToolButton(*this, *strip.toolbar, {"B_OK", "&OK", ""})),
      B_Cancela(addToolButton(*this, *strip.toolbar, {"B_Cancela", "&Cancela", ""})),
      B_Localiza(addToolButton(*this, *strip.toolbar, {"B_Localiza", "&Localizar", "Localiza um registro"})),
      B_Tabela(addToolButton(*this, *strip.toolbar, {"B_Tabela", "&Tabela", ""})),
      Panel1(make<ui::Panel>(this, "Panel1")),
      ComboBox1(make<ui::ComboBox>(&Panel1, "ComboBox1")),
      ComboBox2(make<ui::ComboBox>(&Panel1, "ComboBox2")),
      Word_Search(make<ui::Edit>(&Panel1, "Word_Search")),
      RadioMaiuscula(makeRadio(*this, Panel1, "RadioMaiuscula", "&Maiúsculas")),
      RadioMinuscula(makeRadio(*this, Panel1, "RadioMinuscula", "Mi&núsculas")),
      RadioIdentico(makeRadio(*this, Panel1, "RadioIdentico", "&Idêntico")),
      DBGrid1(make<ui::DbGrid>(this, "DBGrid1")),
      PopupMenu1(buildPopupMenu(*this, "PopupMenu1",
                                {{"Pesquisar1", "&Localizar", "F3"},
                                 {"N1", "-", ""},
                                 {"OK1", "OK", "Enter"},
                                 {"Cancela1", "Cancela", "Esc"}})),
      PopupMenu2(buildPopupMenu(*this, "PopupMenu2", {{"Localizar1", "Localizar", "Enter"}})) {
  setCaption("Pesquisa ");
  query.setName("query");
  cdsMain.setName("cdsMain");
  // Localiza stays disabled until Word_SearchChange sees typed text.
  B_Localiza.setEnabled(false);
  B_Tabela.setVisible(false);
  Panel1.setAlign(ui::Align::Top);
  // The list order fixes DefaultOperator's meaning: 1 is "Iniciado", 3 is "Contendo", 4 is "=".
  ComboBox2.setItems({kOperadores.begin(), kOperadores.end()});
  RadioMaiuscula.setChecked(true);
  DBGrid1.setAlign(ui::Align::Client);
  DBGrid1.setDataSource(&DataSource1);
  DBGrid1.setReadOnly(true);
  DBGrid1.setPopupMenu(&PopupMenu1);
  setPopupMenu(&PopupMenu1);
  Word_Search.setPopupMenu(&PopupMenu2);
  setActiveControl(&Word_Search);

  B_OK.onClick = [this](ui::Component&) { B_OKClick(); };
  B_Cancela.onClick = [this](ui::Component&) { B_CancelaClick(); };
  B_Localiza.onClick = [this](ui::Component&) { B_LocalizaClick(); };
  // These menu items click the buttons, so the same handlers run either way.
  get<ui::MenuItem>("Pesquisar1").onClick = [this](ui::Component&) { B_Localiza.click(); };
  get<ui::MenuItem>("OK1").onClick = [this](ui::Component&) { B_OK.click(); };
  get<ui::MenuItem>("Cancela1").onClick = [this](ui::Component&) { B_Cancela.click(); };
  // Enter in the search box runs the search and then puts focus on the grid.
  get<ui::MenuItem>("Localizar1").onClick = [this](ui::Component&) { Localizar1Click(); };
  Word_Search.onChange = [this](ui::Component&) { Word_SearchChange(); };
  DBGrid1.onDblClick = [this](ui::Component&) { B_OKClick(); };
  DBGrid1.onTitleClick = [this](ui::DbGrid&, const ui::DbGridColumn& column) { DBGrid1TitleClick(column); };
  onShow = [this](ui::Component&) { FormShow(); };
}

TF_PesquisaGlobalBase::~TF_PesquisaGlobalBase() {
  // The grid goes before the data source and the datasets it shows.
  releaseComponents();
}

db::Variant TF_PesquisaGlobalBase::Open(const std::string& SQL, int ResultField, int DefaultField,
                                        int DefaultOperator, pgStyle Style, const std::string& OrderField,
                                        const std::vector<ParametroPesquisa>& Params) {
  // The rows go back to the system when the dialog closes: a lookup over a large
  // table is not reopened soon, and its recycled rows would outlive it.
  struct CloseResult {
    // Its destructor runs on every exit from Open, including the exceptions below. The dataset is
    // therefore closed and the kept buffers released even when binding or reading fails.
    db::ClientDataset& dataset;
    ~CloseResult() {
      dataset.close();
      db::RowBuffers::releaseKept();
    }
  } closeResult{cdsMain};

  // The dataset is closed before its statement is rewritten.
  cdsMain.close();
  db::SqlLines& lines = query.sql();
  // For example, "SELECT A FROM T" becomes "SELECT * FROM (", the caller's text, ")", the two
  // marker lines, and an ORDER BY line when one is asked for.
  lines.clear();
  lines.add("SELECT * FROM (");
  lines.add(SQL);
  lines.add(")");
  lines.add(kWhereMarker);
  lines.add(kOrderByMarker);
  // A blank OrderField, or one that is only spaces, adds no ORDER BY line.
  if (!trimmed(OrderField).empty()) lines.add("ORDER BY " + quotedColumn(trimmed(OrderField)));
  // Parameters are bound after the SQL text is set and before the open that uses them.
  for (const auto& [name, value] : Params) query.paramByName(name).setValue(value);
  cdsMain.open();
  showColumns();

  const bool wordSearch = Style == pgWordSearch;
  B_Localiza.setVisible(wordSearch);
  Panel1.setVisible(wordSearch);
  get<ui::MenuItem>("Pesquisar1").setEnabled(wordSearch);
  if (wordSearch) {
    fillColumnList(DefaultField);
    // A value outside 1 to the number of operators, such as 0 or 10, leaves the selection from the
    // previous call.
    if (DefaultOperator >= 1 && DefaultOperator <= static_cast<int>(ComboBox2.items().size()))
      ComboBox2.setItemIndex(DefaultOperator - 1);
    // The search text is kept between calls, so this sets B_Localiza from the text left over from
    // the last call.
    Word_SearchChange();
  }
  // The tag tells FormShow, which runs inside showModal, which control to focus.
  tag = wordSearch ? pgWordSearch : pgSingle;

  // Returns an empty variant unless the user chose OK and the dataset is open with at least one
  // row. An empty result returns it even after OK.
  if (showModal() != ui::ModalResult::Ok || !cdsMain.active() || cdsMain.isEmpty()) return {};
  // ResultField is checked only at this point, so an invalid position is noticed only after an OK
  // with rows.
  if (ResultField < 1 || ResultField > cdsMain.fieldCount())
    throw std::out_of_range("lookup result column " + std::to_string(ResultField) + " does not exist");
  return cdsMain.field(ResultField - 1).value();
}

void TF_PesquisaGlobalBase::showColumns() {
  std::vector<ui::DbGridColumn> columns;
  // Each field becomes a column titled by its own name; the third value is false only for a ROWID
  // column.
  for (const std::string& name : cdsMain.fieldNames()) columns.push_back({name, name, !isRowId(name)});
  DBGrid1.setColumns(std::move(columns));
}

// With the fields ROWID, CODIGO and DESCRICAO and defaultField 3, "DESCRICAO" is kept and ends up
// at index 1 once ROWID is removed. A defaultField of 1 names ROWID, which is not found, so index
// 0 is selected. An empty list gives -1.
void TF_PesquisaGlobalBase::fillColumnList(int defaultField) {
  std::vector<std::string> names = cdsMain.fieldNames();
  // The preselected column is kept by name when the ROWID entry leaves the list.
  std::string preselected = defaultField >= 1 && defaultField <= static_cast<int>(names.size())
                                ? names[defaultField - 1]
                                : std::string();
  std::erase_if(names, isRowId);
  ComboBox1.setItems(names);
  auto it = std::find(names.begin(), names.end(), preselected);
  if (it != names.end())
    ComboBox1.setItemIndex(static_cast<int>(it - names.begin()));
  else
    ComboBox1.setItemIndex(names.empty() ? -1 : 0);
}

// Wildcards are added only for the three text operators: ("Contendo", " ab ") gives "LIKE
// :PESQUISA_VALOR" with "%ab%". Any other operator in the list is passed through: ("<=", "5")
// gives "<= :PESQUISA_VALOR" with "5".
Comparacao TF_PesquisaGlobalBase::Predicado(const std::string& operador, const std::string& valor) {
  const std::string bind = std::string(":") + kSearchParam;
  const std::string value = trimmed(valor);
  if (operador == "Iniciado") return {"LIKE " + bind, value + "%"};
  if (operador == "Finalizado") return {"LIKE " + bind, "%" + value};
  if (operador == "Contendo") return {"LIKE " + bind, "%" + value + "%"};
  // Because the operator text is copied into the SQL, only entries of kOperadores are accepted.
  if (std::find(kOperadores.begin(), kOperadores.end(), operador) == kOperadores.end())
    throw std::invalid_argument("unknown search operator \"" + operador + "\"");
  return {operador + " " + bind, value};
}

std::string TF_PesquisaGlobalBase::searchedColumn() const {
  const std::vector<std::string> names = cdsMain.fieldNames();
  const std::string& chosen = ComboBox1.text();
  // Only a column of the result itself ever reaches the statement.
  if (std::find(names.begin(), names.end(), chosen) == names.end())
    throw std::invalid_argument("the result has no column \"" + chosen + "\"");
  return quotedColumn(chosen);
}

// The inner scope restores the cursor before an automatic OK can close the dialog.
void TF_PesquisaGlobalBase::B_LocalizaClick() {
  {
    ui::BusyCursor hourglass;
    db::SqlLines& lines = query.sql();
    const std::string column = searchedColumn();
    Comparacao comparacao = Predicado(ComboBox2.text(), Word_Search.text());
    std::string expression = column;
    // With Maiúsculas, the column DESCRICAO, "Iniciado" and "ab", the line reads WHERE
    // UPPER(column) LIKE :PESQUISA_VALOR, bound to "AB%". With Idêntico, neither side is changed.
    if (RadioMaiuscula.checked()) {
      expression = "UPPER(" + column + ")";
      comparacao.valor = upperText(comparacao.valor);
    } else if (RadioMinuscula.checked()) {
      expression = "LOWER(" + column + ")";
      comparacao.valor = lowerText(comparacao.valor);
    }

    // Whatever stood between the markers is replaced, so a repeated search replaces the previous
    // WHERE instead of adding another. The WHERE marker is put back for the next search.
    const int where = lines.lastIndexContaining(kWhereMarker);
    const int orderBy = lines.lastIndexContaining(kOrderByMarker);
    if (where < 0 || orderBy < where) throw std::logic_error("lookup statement lost its clause markers");
    lines.removeRange(where, orderBy);
    lines.insert(where, kWhereMarker);
    lines.insert(where + 1, "WHERE " + expression + " " + comparacao.sql);
    // The typed value goes in only as a string parameter, never as SQL text.
    query.paramByName(kSearchParam).setAsString(comparacao.valor);
    reopen();
  }
  // A single row is taken at once as if OK were pressed. With several rows the first becomes
  // current. With none, the dialog stays open.
  if (cdsMain.recordCount() == 1)
    B_OKClick();
  else if (cdsMain.recordCount() > 1)
    cdsMain.first();
}

void TF_PesquisaGlobalBase::Localizar1Click() {
  B_Localiza.click();
  DBGrid1.setFocus();
}

// Closing and opening again makes the changed SQL text and parameter value take effect.
void TF_PesquisaGlobalBase::reopen() {
  cdsMain.close();
  cdsMain.open();
}

void TF_PesquisaGlobalBase::B_OKClick() {
  setModalResult(ui::ModalResult::Ok);
}

void TF_PesquisaGlobalBase::B_CancelaClick() {
  setModalResult(ui::ModalResult::Cancel);
}

// Text that is only spaces still enables the search: Predicado trims it to nothing, so "Iniciado"
// then binds "%".
void TF_PesquisaGlobalBase::Word_SearchChange() {
  B_Localiza.setEnabled(!Word_Search.text().empty());
}

// Sorts by the clicked column's field name and reopens the dataset with the edited statement.
void TF_PesquisaGlobalBase::DBGrid1TitleClick(const ui::DbGridColumn& Column) {
  ui::BusyCursor hourglass;
  replaceOrderBy(query.sql(), Column.fieldName, /*whereWhenMissing=*/false);
  reopen();
}

// Open sets tag before showModal, so a word-search call focuses the search box with its kept text
// selected; otherwise the grid gets focus.
void TF_PesquisaGlobalBase::FormShow() {
  if (tag == pgWordSearch) {
    Word_Search.setFocus();
    Word_Search.selectAll();
  } else {
    DBGrid1.setFocus();
  }
}

}  // namespace zavro::forms
