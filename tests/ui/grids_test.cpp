// Grids: the classic grid (rows, cells read without moving the cursor, filters,
// title click, read-only), the data grid
// with bound columns (check-box and drop-down columns, refused inserts, posting
// when left), and the vertical grid (typed rows, value posted at once, focused
// row, Enter to the next row, display texts).

#include "platform/ui/grids.h"

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/abort.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/script/script_driver.h"
#include "platform/ui/user_input.h"
#include "platform/ui/vertical_grid.h"
#include "ui_fixture.h"

namespace zavro::ui {
namespace {

using testing::MemData;
using testing::UiTest;

// Three grids share the form with an edit outside them. Members are built in declaration order, so
// each column and row is made after the grid it joins. Focusing the edit is how a test leaves the
// data grid.
class GridForm : public Form {
 public:
  GridForm() : Form("TF_Grids", "F_Grids") {}
  DbGrid& classic = make<DbGrid>(this, "DBGrid3");
  DataGrid& table = make<DataGrid>(this, "cxGrid1");
  // The third argument is the column title and the fourth the bound field. Tests type into the
  // column by its title, "Incluir", while scripts reach it by its name, colIncluir.
  GridColumn& include = make<GridColumn>(table, "colIncluir", "Incluir", "PARTICIPA", ColumnKind::CheckBox);
  GridColumn& operation =
      make<GridColumn>(table, "colOperacao", "Operação", "OPERACAO", ColumnKind::DropDown);
  VerticalGrid& vgrid = make<VerticalGrid>(this, "cxDBVerticalGrid1");
  // The categories nest: catLogistica is at the top, catEmail is under it, and VG_UTILIZA is under
  // catEmail. Focusing VG_UTILIZA therefore has to expand two ancestors.
  VGridRow& logistics =
      make<VGridRow>(vgrid, nullptr, "catLogistica", RowKind::Category, "Controle Logística");
  VGridRow& email = make<VGridRow>(vgrid, &logistics, "catEmail", RowKind::Category, "E-mail");
  VGridRow& toggle = make<VGridRow>(vgrid, &email, "VG_UTILIZA", RowKind::Toggle, "Utiliza", "UTILIZA");
  // VG_TIPO and VG_DIAS have no parent, so they are top-level rows shown after the category tree.
  VGridRow& kind = make<VGridRow>(vgrid, nullptr, "VG_TIPO", RowKind::Radio, "Tipo", "TIPO");
  VGridRow& days = make<VGridRow>(vgrid, nullptr, "VG_DIAS", RowKind::Number, "Dias", "DIAS");
  Edit& after = make<Edit>(this, "Edit1");
};

class Grids : public UiTest {
 protected:
  // This body runs after every member is built, the datasets and the form included. That is why it
  // can bind the grids to the datasets before show().
  Grids() {
    form->classic.setDataSource(&rows.source);
    // The third flag hides ROWID, so fieldsShown() counts 2 of the 3 columns.
    form->classic.setColumns({{"CODIGO", "Código", true}, {"NOME", "Nome", true}, {"ROWID", "ROWID", false}});
    form->table.setDataSource(&rows.source);
    // The drop-down shows DESCRICAO and stores CODIGO. Choosing "Saída" writes "S".
    form->operation.listSource = &operations.source;
    form->operation.keyField = "CODIGO";
    form->operation.listField = "DESCRICAO";
    form->vgrid.setDataSource(&record.source);
    // items and values are parallel lists. Picking "Depois" at index 1 stores "D", and a stored
    // "A" shows "Antes da Expedição".
    form->kind.items = {"Antes da Expedição", "Depois"};
    form->kind.values = {"A", "D"};
    // With this format the record's 1500.0 is shown as "1.500,00", as a later test checks.
    form->days.displayFormat = ",0.00";
    form->show();
  }
  // Ana has PARTICIPA 0 and Bia has 1, so every filter on PARTICIPA == 1 keeps only Bia.
  MemData rows{{{"CODIGO", db::FieldType::Int32, 0},
                {"NOME", db::FieldType::Text, 20},
                {"ROWID", db::FieldType::Text, 18},
                {"PARTICIPA", db::FieldType::Int32, 0},
                {"OPERACAO", db::FieldType::Text, 1}},
               {{db::Variant(1), db::Variant("Ana"), db::Variant("r1"), db::Variant(0), db::Variant("E")},
                {db::Variant(2), db::Variant("Bia"), db::Variant("r2"), db::Variant(1), db::Variant("S")}}};
  MemData operations{{{"CODIGO", db::FieldType::Text, 1}, {"DESCRICAO", db::FieldType::Text, 20}},
                     {{db::Variant("E"), db::Variant("Entrada")}, {db::Variant("S"), db::Variant("Saída")}}};
  // This one record starts with UTILIZA 0 (shown "Não" in the script test), TIPO "A" and DIAS
  // 1500.
  MemData record{{{"UTILIZA", db::FieldType::Int32, 0},
                  {"TIPO", db::FieldType::Text, 1},
                  {"DIAS", db::FieldType::Float, 0}},
                 {{db::Variant(0), db::Variant("A"), db::Variant(1500.0)}}};
  FormPtr<GridForm> form = makeForm<GridForm>();
};

// Grid rows are counted from 0 while recNo counts from 1. Selecting row 1 puts the dataset on
// record 2, and an index past the last row throws.
TEST_F(Grids, AClassicGridShowsItsVisibleColumnsAndTheDatasetsRows) {
  EXPECT_EQ(form->classic.fieldsShown(), 2);
  EXPECT_EQ(form->classic.rowCount(), 2);
  user::selectRow(form->classic, 1);
  EXPECT_EQ(rows.table.recNo(), 2);
  EXPECT_EQ(form->classic.currentRow(), 1);
  EXPECT_EQ(form->classic.cellText(0, "NOME"), "Ana");
  EXPECT_EQ(rows.table.recNo(), 2);  // reading a cell does not move the grid
  EXPECT_THROW(user::selectRow(form->classic, 5), InteractionError);
}

// setCell finds the column by its title "Nome" and writes the NOME field of the current row, Ana.
// A read-only grid leaves that field as it was.
TEST_F(Grids, AReadOnlyClassicGridIgnoresTypingAndAWritableOneWritesTheField) {
  form->classic.setReadOnly(true);
  user::setCell(form->classic, "Nome", "Carla");
  EXPECT_EQ(rows.table.fieldByName("NOME").asString(), "Ana");
  form->classic.setReadOnly(false);
  user::setCell(form->classic, "Nome", "Carla");
  EXPECT_EQ(rows.table.fieldByName("NOME").asString(), "Carla");
}

TEST_F(Grids, ATitleClickHandsTheColumnToItsHandler) {
  std::string clicked;
  form->classic.onTitleClick = [&](DbGrid&, const DbGridColumn& c) { clicked = c.fieldName; };
  // The click names the title, and the handler gets the column whose field is NOME.
  form->classic.userTitleClick("Nome");
  EXPECT_EQ(clicked, "NOME");
}

// The handler runs while the row is still in Edit state, and it already sees the new value 1 in
// the field.
TEST_F(Grids, ACheckBoxColumnStoresItsValuesAndRunsItsHandler) {
  int changes = 0;
  form->include.onEditValueChanged = [&](Component&) {
    ++changes;
    EXPECT_EQ(rows.table.fieldByName("PARTICIPA").asInteger(), 1);
  };
  user::setCell(form->table, "Incluir", "on");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(rows.table.state(), db::DatasetState::Edit);
  user::focus(form->after);  // leaving the grid posts the row
  EXPECT_EQ(rows.table.state(), db::DatasetState::Browse);
  EXPECT_EQ(rows.table.fieldByName("PARTICIPA").asInteger(), 1);
}

TEST_F(Grids, ADropDownColumnStoresTheKeyOfTheChosenCaption) {
  user::setCell(form->table, "Operação", "Saída");
  EXPECT_EQ(rows.table.fieldByName("OPERACAO").asString(), "S");
}

// Throwing Abort from onValidate means the row is never put into Edit. PARTICIPA stays 0 and the
// dataset stays in Browse.
TEST_F(Grids, AValidationThatAbortsWritesNothing) {
  form->include.onValidate = [](GridColumn&, std::string&) { throw db::Abort(); };
  user::setCell(form->table, "Incluir", "on");
  EXPECT_EQ(rows.table.fieldByName("PARTICIPA").asInteger(), 0);
  EXPECT_EQ(rows.table.state(), db::DatasetState::Browse);
}

// With inserting off, Ins is dropped without an exception. Turned back on, the same key puts the
// dataset in Insert.
TEST_F(Grids, InsertingIsRefusedSilentlyWhenTheViewDoesNotAllowIt) {
  form->table.inserting = false;
  user::pressKey(form->table, *parseShortCut("Ins"));
  EXPECT_EQ(rows.table.state(), db::DatasetState::Browse);
  form->table.inserting = true;
  user::pressKey(form->table, *parseShortCut("Ins"));
  EXPECT_EQ(rows.table.state(), db::DatasetState::Insert);
}

TEST_F(Grids, AFilterLimitsTheRowsShown) {
  // This filter takes the dataset itself and reads the current record's fields. forEachShownRow
  // hands over each kept row in turn, and here that is only Bia.
  form->table.setFilter([](db::Dataset& ds) { return ds.fieldByName("PARTICIPA").asInteger() == 1; });
  EXPECT_EQ(form->table.rowCount(), 1);
  std::vector<std::string> names;
  form->table.forEachShownRow([&](db::Dataset& ds) { names.push_back(ds.fieldByName("NOME").asString()); });
  EXPECT_EQ(names, (std::vector<std::string>{"Bia"}));
}

TEST_F(Grids, ReadingCellsAndFilteringRowsNeverMovesTheCursor) {
  // Counters shared with the handlers, which outlive the test body (the form reports its release).
  auto scrolls = std::make_shared<int>(0);
  rows.table.afterScroll = [scrolls](db::Dataset&) { ++*scrolls; };
  auto reports = std::make_shared<int>(0);
  form->table.addChangeHook([reports](Control&, Property p) { *reports += p == Property::CurrentRow; });
  // This filter reads record recNo through valueAt on a const dataset, so it can decide without
  // moving the cursor.
  form->table.setRowFilter(
      [](const db::Dataset& ds, int recNo) { return ds.valueAt(recNo, "PARTICIPA").asInteger() == 1; });
  EXPECT_EQ(form->table.rowCount(), 1);
  EXPECT_EQ(form->table.cellText(0, "NOME"), "Bia");
  // The classic grid has no filter, so its row 1 is Bia.
  EXPECT_EQ(form->classic.cellText(1, "NOME"), "Bia");
  // While a row is edited every row can still be read, the edited one from its buffer.
  user::setCell(form->classic, "Nome", "Carla");
  ASSERT_EQ(rows.table.state(), db::DatasetState::Edit);
  EXPECT_EQ(form->classic.cellText(0, "NOME"), "Carla");
  EXPECT_EQ(form->classic.cellText(1, "NOME"), "Bia");
  EXPECT_EQ(form->table.rowCount(), 1);
  // The edited row is Ana, and the data grid's filter hides Ana, so no shown row is current.
  EXPECT_EQ(form->table.currentRow(), -1);  // the edited row is not among those shown
  EXPECT_EQ(*scrolls, 0);
  EXPECT_EQ(*reports, 0);
  EXPECT_EQ(rows.table.recNo(), 1);
}

TEST_F(Grids, APositionedFilterKeepsItsRowsWhileARowIsEdited) {
  // Counters shared with the handlers, which outlive the test body (the form reports its release).
  auto scrolls = std::make_shared<int>(0);
  rows.table.afterScroll = [scrolls](db::Dataset&) { ++*scrolls; };
  auto reports = std::make_shared<int>(0);
  form->table.addChangeHook([reports](Control& c, Property p) {
    if (p != Property::CurrentRow) return;
    ++*reports;
    static_cast<GridBase&>(c).currentRow();  // a renderer asking back must not start the filter again
  });
  // Unlike setRowFilter, this filter moves the cursor to each record, which is what afterScroll
  // counts below.
  form->table.setFilter([](db::Dataset& ds) { return ds.fieldByName("PARTICIPA").asInteger() == 1; });
  EXPECT_EQ(form->table.rowCount(), 1);
  EXPECT_EQ(rows.table.recNo(), 1);  // back where it was
  EXPECT_EQ(*scrolls, 3);            // the positioned filter visits each row, then comes back
  EXPECT_EQ(*reports, 0);            // ...without telling renderers of moves
  // Editing Ana to "Carla" leaves the data grid's shown rows as they were: Bia alone.
  user::setCell(form->classic, "Nome", "Carla");
  EXPECT_EQ(form->table.rowCount(), 1);
  EXPECT_EQ(form->table.cellText(0, "NOME"), "Bia");
}

TEST_F(Grids, AVerticalGridRowPostsItsValueAndTheHandlerSeesItInTheRecord) {
  std::string seen;
  // The handler posts the edit value itself, so the record already holds "1" when it reads
  // UTILIZA.
  form->toggle.onEditValueChanged = [&](Component&) {
    form->vgrid.postEditValue();
    seen = record.table.fieldByName("UTILIZA").asString();
  };
  // A vertical grid row can be reached by its name, as here, or by its caption, as "Tipo" below.
  user::setCell(form->vgrid, "VG_UTILIZA", "Sim");
  EXPECT_EQ(seen, "1");
  EXPECT_EQ(form->toggle.displayText(), "Sim");
  user::setCell(form->vgrid, "Tipo", "Depois");
  EXPECT_EQ(record.table.fieldByName("TIPO").asString(), "D");
  EXPECT_EQ(form->kind.displayText(), "Depois");
  EXPECT_EQ(form->days.displayText(), "1.500,00");
}

// A read-only row and a row with editing off both drop the typed text, so TIPO stays "A" and DIAS
// stays 1500.
TEST_F(Grids, ReadOnlyAndHiddenRowsIgnoreTyping) {
  form->kind.setReadOnly(true);
  user::setCell(form->vgrid, "VG_TIPO", "Depois");
  form->days.setEditing(false);
  user::setCell(form->vgrid, "VG_DIAS", "3");
  EXPECT_EQ(record.table.fieldByName("TIPO").asString(), "A");
  EXPECT_DOUBLE_EQ(record.table.fieldByName("DIAS").asFloat(), 1500.0);
}

TEST_F(Grids, TheFocusedRowCanBeSetOnACollapsedCategoryAndExpandsIt) {
  form->vgrid.collapseAll();
  EXPECT_FALSE(form->logistics.expanded());
  // VG_UTILIZA sits two categories deep, so both catLogistica and catEmail come out expanded.
  form->vgrid.setFocusedRow(&form->toggle);
  EXPECT_EQ(form->vgrid.focusedRow(), &form->toggle);
  EXPECT_TRUE(form->logistics.expanded());
  EXPECT_TRUE(form->email.expanded());
  EXPECT_FALSE(form->vgrid.focused());  // the grid need not have the focus
}

// With VG_TIPO hidden, Enter from VG_UTILIZA skips it and lands on VG_DIAS. Shift+Tab from there
// skips it again on the way back.
TEST_F(Grids, EnterAndTabMoveToTheNextRowShown) {
  form->vgrid.setFocus();
  form->vgrid.setFocusedRow(&form->toggle);
  form->kind.setVisible(false);
  user::pressKey(form->vgrid, *parseShortCut("Enter"));
  EXPECT_EQ(form->vgrid.focusedRow(), &form->days);
  user::pressKey(form->vgrid, *parseShortCut("Shift+Tab"));
  EXPECT_EQ(form->vgrid.focusedRow(), &form->toggle);
  EXPECT_TRUE(form->vgrid.focused());
}

TEST_F(Grids, AGetDisplayTextHandlerDecidesTheTextShown) {
  // A row made after show, with no field, gets its text only from onGetDisplayText.
  VGridRow& stations =
      form->make<VGridRow>(form->vgrid, nullptr, "VG_ESTACOES", RowKind::ButtonText, "Estações");
  stations.onGetDisplayText = [](VGridRow&, std::string& text) { text = "EST01, EST02"; };
  EXPECT_EQ(stations.displayText(), "EST01, EST02");
  int clicks = 0;
  stations.onButtonClick = [&](Component&) { ++clicks; };
  // A click while the button is disabled is dropped, so only the second click counts.
  stations.setButtonEnabled(false);
  stations.userButtonClick();
  stations.setButtonEnabled(true);
  stations.userButtonClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Grids, ARowsStyleNamesFollowItsStyleAndItsButtonKeepsItsCaption) {
  // Each list gives the content style first and the header style second. Rows use the Plain pair
  // until setStyle changes it.
  form->vgrid.setStyleNames(RowStyle::Plain, {"cxStyle2", "cxStyle34"});
  form->vgrid.setStyleNames(RowStyle::Grey, {"cxStyle3", "cxStyle3"});
  EXPECT_EQ(form->days.contentStyleName(), "cxStyle2");
  EXPECT_EQ(form->days.headerStyleName(), "cxStyle34");
  form->days.setStyle(RowStyle::Grey);
  EXPECT_EQ(form->days.contentStyleName(), "cxStyle3");
  EXPECT_EQ(form->days.headerStyleName(), "cxStyle3");

  // The row header width starts at 0, and a negative width throws instead of being stored.
  EXPECT_EQ(form->vgrid.rowHeaderWidth(), 0);
  EXPECT_THROW(form->vgrid.setRowHeaderWidth(-1), std::invalid_argument);
  form->vgrid.setRowHeaderWidth(460);
  // Only VG_TIPO gets a button caption, so the script expects an empty one on VG_DIAS.
  form->kind.setButtonCaption("Incluir exeções");

  std::ostringstream out;
  // The driver runs against the headless session and writes to out. When a check fails, result
  // gives the line and the message.
  ScriptDriver driver(headless, out);
  ScriptResult result = driver.run(
      "expect cxDBVerticalGrid1 rowheaderwidth \"460\"\n"
      "expect VG_TIPO button \"Incluir exeções\"\n"
      "expect VG_DIAS button \"\"\n"
      "expect VG_DIAS contentstyle \"cxStyle3\"\n"
      "expect VG_DIAS headerstyle \"cxStyle3\"\n"
      "expect VG_TIPO contentstyle \"cxStyle2\"\n");
  EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
}

TEST_F(Grids, ScriptsReachColumnsAndRowsByName) {
  std::ostringstream out;
  ScriptDriver driver(headless, out);
  // After the cell command the row VG_UTILIZA reports both its new text and the focus.
  ScriptResult result = driver.run(
      "expect VG_UTILIZA text \"Não\"\n"
      "cell cxDBVerticalGrid1 VG_UTILIZA \"Sim\"\n"
      "expect VG_UTILIZA text \"Sim\"\n"
      "expect VG_UTILIZA focused \"true\"\n"
      "expect colIncluir visible \"true\"\n"
      "row cxGrid1 2\n"
      "expect cxGrid1 item \"2\"\n"
      "expect cxGrid1 rows \"2\"\n");
  EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
  // After the column is hidden, the same visible check now fails, so run reports not ok.
  form->include.setVisible(false);
  EXPECT_FALSE(driver.run("expect colIncluir visible \"true\"").ok);
}

}  // namespace
}  // namespace zavro::ui
