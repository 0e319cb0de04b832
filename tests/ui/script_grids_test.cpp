// Buttons in grids, cells read as the user reads them and column titles clicked:
// the model (when a row's or a column's button can be clicked, what a cell shows)
// and the script commands over it (click on rows and columns, expect-cell,
// title-click), with the failures a script reports for clicks that cannot happen.

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/abort.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"
#include "platform/ui/script/script_driver.h"
#include "platform/ui/user_input.h"
#include "platform/ui/vertical_grid.h"
#include "ui_fixture.h"

namespace zavro::ui {
namespace {

using testing::MemData;
using testing::UiTest;

class ButtonsForm : public Form {
 public:
  ButtonsForm() : Form("TF_Botoes", "F_Botoes") {}
  DbGrid& classic = make<DbGrid>(this, "DBGrid1");
  DataGrid& table = make<DataGrid>(this, "cxGrid1");
  GridColumn& name = make<GridColumn>(table, "colNome", "Nome", "NOME");
  GridColumn& include = make<GridColumn>(table, "colIncluir", "Incluir", "PARTICIPA", ColumnKind::CheckBox);
  GridColumn& operation =
      make<GridColumn>(table, "colOperacao", "Operação", "OPERACAO", ColumnKind::DropDown);
  GridColumn& amount = make<GridColumn>(table, "colValor", "Valor", "VALOR", ColumnKind::Currency);
  GridColumn& secret = make<GridColumn>(table, "colRowid", "ROWID", "ROWID");
  GridColumn& detail = make<GridColumn>(table, "colDetalhe", "Detalhe", "", ColumnKind::Button);
  VerticalGrid& vgrid = make<VerticalGrid>(this, "cxDBVerticalGrid1");
  VGridRow& category = make<VGridRow>(vgrid, nullptr, "catLogistica", RowKind::Category, "Logística");
  VGridRow& stations =
      make<VGridRow>(vgrid, &category, "VG_ESTACOES", RowKind::ButtonText, "Estações", "ESTACOES");
  VGridRow& days = make<VGridRow>(vgrid, nullptr, "VG_DIAS", RowKind::Number, "Dias", "DIAS");
  SpeedButton& remove = make<SpeedButton>(this, "btnExclui");
};

class GridButtons : public UiTest {
 protected:
  GridButtons() {
    form->classic.setDataSource(&rows.source);
    form->classic.setColumns({{"CODIGO", "Código", true}, {"NOME", "Nome", true}});
    form->table.setDataSource(&rows.source);
    form->operation.listSource = &operations.source;
    form->operation.keyField = "CODIGO";
    form->operation.listField = "DESCRICAO";
    form->amount.displayFormat = ",0.00";
    form->secret.setVisible(false);
    form->vgrid.setDataSource(&record.source);
    form->stations.onButtonClick = [this](Component&) { clicked.push_back("VG_ESTACOES"); };
    form->detail.onButtonClick = [this](Component&) {
      clicked.push_back("colDetalhe " + rows.table.fieldByName("NOME").asString());
    };
    form->remove.onClick = [this](Component&) { clicked.push_back("btnExclui"); };
    form->classic.onTitleClick = [this](DbGrid&, const DbGridColumn& c) {
      clicked.push_back("title " + c.fieldName);
    };
    form->show();
  }
  ScriptResult run(std::string_view script) {
    out.str({});
    ScriptDriver driver(headless, out);
    return driver.run(script);
  }
  MemData rows{{{"CODIGO", db::FieldType::Int32, 0},
                {"NOME", db::FieldType::Text, 20},
                {"PARTICIPA", db::FieldType::Int32, 0},
                {"OPERACAO", db::FieldType::Text, 1},
                {"VALOR", db::FieldType::Float, 0},
                {"ROWID", db::FieldType::Text, 18}},
               {{db::Variant(1), db::Variant("Ana"), db::Variant(0), db::Variant("E"), db::Variant(1500.0),
                 db::Variant("r1")},
                {db::Variant(2), db::Variant("Bia"), db::Variant(1), db::Variant("S"), db::Variant(2.5),
                 db::Variant("r2")}}};
  MemData operations{{{"CODIGO", db::FieldType::Text, 1}, {"DESCRICAO", db::FieldType::Text, 20}},
                     {{db::Variant("E"), db::Variant("Entrada")}, {db::Variant("S"), db::Variant("Saída")}}};
  MemData record{{{"ESTACOES", db::FieldType::Text, 40}, {"DIAS", db::FieldType::Int32, 0}},
                 {{db::Variant("EST01"), db::Variant(3)}}};
  FormPtr<ButtonsForm> form = makeForm<ButtonsForm>();
  std::vector<std::string> clicked;
  std::ostringstream out;
};

// What keeps a button from being clicked, each alone on a fresh form.
struct Blocked {
  const char* why;
  std::function<void(ButtonsForm&)> apply;
  const char* reason;
};

// The reason the button of `part` gives, and whether the user's click reached its handler.
template <typename Part>
void expectClickedOnlyWhenAvailable(const std::vector<Blocked>& cases, Part& (*part)(ButtonsForm&),
                                    db::DataSource& rows) {
  for (const Blocked& c : cases) {
    FormPtr<ButtonsForm> f = makeForm<ButtonsForm>();
    f->table.setDataSource(&rows);
    Part& button = part(*f);
    int clicks = 0;
    button.onButtonClick = [&](Component&) { ++clicks; };
    f->show();
    c.apply(*f);
    EXPECT_EQ(button.buttonUnavailable(), c.reason) << c.why;
    user::click(button);
    EXPECT_EQ(clicks, *c.reason ? 0 : 1) << c.why;
  }
}

TEST_F(GridButtons, ARowsButtonIsClickedOnlyWhenTheUserCouldClickIt) {
  expectClickedOnlyWhenAvailable<VGridRow>(
      {
          {"nothing", [](ButtonsForm&) {}, ""},
          {"button disabled", [](ButtonsForm& f) { f.stations.setButtonEnabled(false); },
           "its button is disabled"},
          {"row hidden", [](ButtonsForm& f) { f.stations.setVisible(false); }, "it is hidden"},
          {"category hidden", [](ButtonsForm& f) { f.category.setVisible(false); }, "it is hidden"},
          {"row read-only: the text only", [](ButtonsForm& f) { f.stations.setReadOnly(true); }, ""},
          {"editing off", [](ButtonsForm& f) { f.stations.setEditing(false); }, "it cannot be edited"},
          {"grid disabled", [](ButtonsForm& f) { f.vgrid.setEnabled(false); }, "its grid is disabled"},
          {"grid hidden", [](ButtonsForm& f) { f.vgrid.setVisible(false); }, "its grid is not showing"},
      },
      [](ButtonsForm& f) -> VGridRow& { return f.stations; }, rows.source);
  EXPECT_EQ(form->days.buttonUnavailable(), "it has no button");
  form->days.onButtonClick = [](Component&) {};  // a handler gives any row its button
  EXPECT_EQ(form->days.buttonUnavailable(), "");
}

TEST_F(GridButtons, AColumnsButtonActsOnTheCurrentRowOnlyWhenTheUserCouldClickIt) {
  expectClickedOnlyWhenAvailable<GridColumn>(
      {
          {"nothing", [](ButtonsForm&) {}, ""},
          {"column hidden", [](ButtonsForm& f) { f.detail.setVisible(false); }, "it is hidden"},
          {"grid disabled", [](ButtonsForm& f) { f.table.setEnabled(false); }, "its grid is disabled"},
          {"grid hidden", [](ButtonsForm& f) { f.table.setVisible(false); }, "its grid is not showing"},
      },
      [](ButtonsForm& f) -> GridColumn& { return f.detail; }, rows.source);
  EXPECT_EQ(form->name.buttonUnavailable(), "it is not a button column");
  MemData none{{{"NOME", db::FieldType::Text, 20}}, {}};
  form->table.setDataSource(&none.source);
  EXPECT_EQ(form->detail.buttonUnavailable(), "its grid has no row");
}

TEST_F(GridButtons, ACellReadsAsTheColumnShowsItWithoutMovingTheCursor) {
  struct Case {
    int row;
    const char* column;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {0, "colNome", "Ana"},       {1, "Nome", "Bia"},        {1, "NOME", "Bia"},
      {0, "Incluir", "Não"},       {1, "colIncluir", "Sim"},  {0, "Operação", "Entrada"},
      {1, "colOperacao", "Saída"}, {0, "Valor", "1.500,00"},  {1, "colValor", "2,50"},
      {0, "ROWID", std::nullopt},  {0, "Nada", std::nullopt},
  };
  user::selectRow(form->table, 1);
  for (const Case& c : cases)
    EXPECT_EQ(form->table.shownCellText(c.row, c.column), c.text) << c.row << " " << c.column;
  EXPECT_EQ(rows.table.recNo(), 2);
  EXPECT_EQ(form->classic.shownCellText(0, "Código"), "1");
  EXPECT_EQ(form->classic.shownCellText(1, "Nome"), "Bia");
}

TEST_F(GridButtons, TheCellBeingTypedIntoReadsWhatWasTyped) {
  user::selectColumn(form->table, "Nome");
  user::typeText(form->table, "Zé");
  EXPECT_EQ(form->table.shownCellText(0, "Nome"), "Zé");
  EXPECT_EQ(rows.table.fieldByName("NOME").asString(), "Ana");  // not written yet
  EXPECT_EQ(form->table.shownCellText(1, "Nome"), "Bia");
}

TEST_F(GridButtons, AScriptClicksButtonsReadsCellsAndClicksTitles) {
  ScriptResult result =
      run("click VG_ESTACOES\n"
          "expect VG_ESTACOES focused \"true\"\n"
          "click colDetalhe 2\n"
          "expect cxGrid1 item \"2\"\n"
          "click colDetalhe\n"
          "row cxGrid1 1\n"
          "click colDetalhe\n"
          "expect-cell cxGrid1 2 Operação \"Saída\"\n"
          "expect-cell cxGrid1 1 colIncluir \"Não\"\n"
          "expect-cell DBGrid1 2 \"Código\" \"2\"\n"
          "title-click DBGrid1 \"Nome\"\n"
          "click btnExclui\n");
  EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
  EXPECT_EQ(clicked, (std::vector<std::string>{"VG_ESTACOES", "colDetalhe Bia", "colDetalhe Bia",
                                               "colDetalhe Ana", "title NOME", "btnExclui"}));
}

TEST_F(GridButtons, AScriptFailsOnClicksThatCannotHappenAndCellsThatDoNotExist) {
  struct Case {
    const char* line;
    std::function<void(ButtonsForm&)> apply;
    const char* message;
  };
  auto none = [](ButtonsForm&) {};
  const Case cases[] = {
      {"click VG_DIAS", none, "cannot click VG_DIAS: it has no button"},
      {"click VG_ESTACOES", [](ButtonsForm& f) { f.stations.setButtonEnabled(false); },
       "cannot click VG_ESTACOES: its button is disabled"},
      {"click VG_ESTACOES", [](ButtonsForm& f) { f.category.setVisible(false); },
       "cannot click VG_ESTACOES: it is hidden"},
      {"click VG_ESTACOES", [](ButtonsForm& f) { f.stations.setEditing(false); },
       "cannot click VG_ESTACOES: it cannot be edited"},
      {"click colNome", none, "cannot click colNome: it is not a button column"},
      {"click colNome 2", none, "cannot click colNome: it is not a button column"},
      {"click colDetalhe", [](ButtonsForm& f) { f.detail.setVisible(false); },
       "cannot click colDetalhe: it is hidden"},
      {"click colDetalhe 3", none, "cxGrid1 has no row 3 (it shows 2)"},
      {"click colDetalhe 0", none, "cxGrid1 has no row 0 (it shows 2)"},
      {"click colDetalhe dois", none, "a row is a number, not dois"},
      {"click btnExclui 2", none,
       "only a grid column's button is clicked in a row; btnExclui is not a grid column"},
      {"click btnExclui", [](ButtonsForm& f) { f.remove.setEnabled(false); },
       "cannot click btnExclui: it is disabled"},
      {"click btnExclui", [](ButtonsForm& f) { f.remove.setVisible(false); },
       "cannot click btnExclui: it is not showing"},
      {"title-click cxGrid1 Nome", none, "cxGrid1 (TcxGrid) has no clickable column titles"},
      {"title-click DBGrid1 Nada", none, "DBGrid1 has no column \"Nada\""},
      {"title-click DBGrid1 Nome", [](ButtonsForm& f) { f.classic.setEnabled(false); },
       "cannot click a title of DBGrid1: it is disabled"},
      {"expect-cell cxGrid1 1 Nome \"Bia\"", none, "expected cxGrid1 row 1 \"Nome\" \"Bia\", found \"Ana\""},
      {"expect-cell cxGrid1 3 Nome \"x\"", none, "cxGrid1 has no row 3 (it shows 2)"},
      {"expect-cell cxGrid1 1 ROWID \"r1\"", [](ButtonsForm& f) { f.secret.setVisible(false); },
       "cxGrid1 shows no column \"ROWID\""},
      {"expect-cell cxDBVerticalGrid1 1 Dias \"3\"", none,
       "cxDBVerticalGrid1 (TcxDBVerticalGrid) is not a grid of rows and columns"},
      {"expect-cell cxGrid1 1 Nome", none, "usage: expect-cell GRID ROW \"COLUMN\" \"TEXT\""},
  };
  for (const Case& c : cases) {
    FormPtr<ButtonsForm> f = makeForm<ButtonsForm>();
    f->table.setDataSource(&rows.source);
    f->classic.setDataSource(&rows.source);
    f->vgrid.setDataSource(&record.source);
    int clicks = 0;
    f->stations.onButtonClick = f->detail.onButtonClick = f->remove.onClick = [&](Component&) { ++clicks; };
    f->show();
    c.apply(*f);
    ScriptResult result = run(c.line);
    EXPECT_FALSE(result.ok) << c.line;
    EXPECT_EQ(result.message, c.message) << c.line;
    EXPECT_EQ(clicks, 0) << c.line;
  }
}

TEST_F(GridButtons, AButtonInARowTheGridCannotMoveToIsNotClicked) {
  rows.table.beforePost = [](db::Dataset&) { throw db::Abort(); };
  user::setCell(form->table, "Nome", "Zé");  // row 1 is being edited and cannot be posted
  ScriptResult result = run("click colDetalhe 2");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "cannot click colDetalhe in row 2: cxGrid1 stayed on row 1");
  EXPECT_TRUE(clicked.empty());
}

}  // namespace
}  // namespace zavro::ui
