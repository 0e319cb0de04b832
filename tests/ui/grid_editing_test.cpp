// Cell editing in the two grid kinds, driven by keys as a user would: typing puts
// the row in edit, leaving the cell writes it, leaving the row posts it, arrow-down
// past the last row appends, Esc cancels, Home/End and Ctrl+Home/End move, Ins and
// Ctrl+Del insert and delete; read-only grids and view options refuse; spin limits.

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/db/abort.h"
#include "platform/ui/edits.h"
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

// Two grid kinds share one dataset. DataGrid declares its three columns here, and Qtd is a spin
// column. Edit1 is a control outside the grids that focus can move to.
class EditingForm : public Form {
 public:
  EditingForm() : Form("TF_GridEditing", "F_GridEditing") {}
  DbGrid& classic = make<DbGrid>(this, "DBGrid1");
  DataGrid& table = make<DataGrid>(this, "cxGrid1");
  // Arguments after the grid are the column name, the caption reported by
  // `propertyText("column")`, and the bound field.
  GridColumn& code = make<GridColumn>(table, "colCodigo", "Código", "CODIGO");
  GridColumn& name = make<GridColumn>(table, "colNome", "Nome", "NOME");
  GridColumn& quantity = make<GridColumn>(table, "colQtd", "Qtd", "QTD", ColumnKind::Spin);
  Edit& after = make<Edit>(this, "Edit1");
};

// Three fields and two rows, (1, Ana, 1) and (2, Bia, 2). The expected texts such as "1 Ana|2 Bia"
// are built from these rows.
MemData twoRows() {
  return MemData({{"CODIGO", db::FieldType::Int32, 0},
                  {"NOME", db::FieldType::Text, 20},
                  {"QTD", db::FieldType::Int32, 0}},
                 {{db::Variant(1), db::Variant("Ana"), db::Variant(1)},
                  {db::Variant(2), db::Variant("Bia"), db::Variant(2)}});
}

// Both grids are bound to the same `rows.source`, so each key case can run unchanged on either
// grid. The form is shown in the constructor so user::focus can succeed.
class GridEditing : public UiTest {
 protected:
  GridEditing() {
    form->classic.setDataSource(&rows.source);
    form->classic.setColumns({{"CODIGO", "Código"}, {"NOME", "Nome"}, {"QTD", "Qtd"}});
    form->table.setDataSource(&rows.source);
    form->show();
  }
  GridBase& grid(bool classic) {
    if (classic) return form->classic;
    return form->table;
  }
  // Each step is a key ("Down", "Shift+Tab") or, after "=", text typed into the grid.
  void run(GridBase& g, const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
      if (step[0] == '=') {
        user::typeText(g, step.substr(1));
        continue;
      }
      std::optional<ShortCut> key = parseShortCut(step);
      ASSERT_TRUE(key) << step;
      user::pressKey(g, *key);
    }
  }
  // "CODIGO NOME" of every row, joined by "|" (the dataset must be browsing).
  std::string rowsText() {
    std::string out;
    int saved = rows.table.recNo();
    for (rows.table.first(); !rows.table.eof(); rows.table.next())
      out += (out.empty() ? "" : "|") + rows.table.fieldByName("CODIGO").asString() + " " +
             rows.table.fieldByName("NOME").asString();
    if (saved > 0) rows.table.setRecNo(saved);
    return out;
  }
  // Inactive breaks out of the switch to the final return, so every state yields a name that can
  // be compared with `KeyCase::state`.
  static const char* stateName(db::DatasetState s) {
    switch (s) {
      case db::DatasetState::Browse:
        return "browse";
      case db::DatasetState::Edit:
        return "edit";
      case db::DatasetState::Insert:
        return "insert";
      case db::DatasetState::Inactive:
        break;
    }
    return "inactive";
  }
  // `rows` is declared before `form`, so the dataset already exists when the constructor body
  // binds both grids to it.
  MemData rows = twoRows();
  FormPtr<EditingForm> form = makeForm<EditingForm>();
};

struct KeyCase {
  const char* name;
  std::vector<std::string> steps;
  const char* state;    // of the dataset afterwards
  int recNo;            // current row afterwards
  const char* column;   // caption of the current column afterwards
  const char* pending;  // text typed and not yet written ("-": none)
  const char* current;  // NOME of the current row (edit buffer while editing)
  const char* rows;     // every row, when the dataset is browsing ("" to skip)
  int records;          // rows stored
};

// GoogleTest prints a parameter with this function, so a failing case is reported by its name
// only.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class GridKeys : public GridEditing, public ::testing::WithParamInterface<std::tuple<KeyCase, bool>> {};

// Each case starts at row 1, column Código, with the dataset browsing. The tuple's bool picks the
// classic grid (true) or the data grid (false).
TEST_P(GridKeys, MoveEditPostAndCancelAsAUserExpects) {
  const auto& [c, classic] = GetParam();
  GridBase& g = grid(classic);
  ASSERT_TRUE(user::focus(g));
  run(g, c.steps);
  EXPECT_STREQ(stateName(rows.table.state()), c.state);
  EXPECT_EQ(rows.table.recNo(), c.recNo);
  EXPECT_EQ(g.propertyText("column"), c.column);
  // `cellEditText` is empty when no typed text is pending in the cell, and "-" stands for that.
  EXPECT_EQ(g.cellEditText().value_or("-"), c.pending);
  EXPECT_EQ(rows.table.fieldByName("NOME").asString(), c.current);
  EXPECT_EQ(rows.table.recordCount(), c.records);
  // An empty `rows` string skips the full-table check, which cases that end with the row still in
  // edit or insert use.
  if (*c.rows) {
    ASSERT_FALSE(rows.table.isEditing());
    EXPECT_EQ(rowsText(), c.rows);
  }
  EXPECT_TRUE(g.focused());
}

// A trace of TabPastTheLastColumn: Right moves to Nome, typing makes "Carla" pending in Edit, Tab
// writes it and moves to Qtd, and a second Tab past Qtd posts and lands on row 2, Código,
// browsing. That gives "1 Carla|2 Bia".
const KeyCase kKeyCases[] = {
    {"TypingPutsTheRowInEditAndKeepsTheText", {"Right", "=Carla"}, "edit", 1, "Nome", "Carla", "Ana", "", 2},
    {"BackspaceStartsFromTheCellText", {"Right", "Backspace"}, "edit", 1, "Nome", "An", "Ana", "", 2},
    {"TabWritesTheCellAndMovesRight", {"Right", "=Carla", "Tab"}, "edit", 1, "Qtd", "-", "Carla", "", 2},
    {"TabPastTheLastColumnPostsAndGoesToTheNextRow",
     {"Right", "=Carla", "Tab", "Tab"},
     "browse",
     2,
     "Código",
     "-",
     "Bia",
     "1 Carla|2 Bia",
     2},
    {"ShiftTabBeforeTheFirstColumnPostsAndGoesToThePreviousRow",
     {"Down", "=9", "Shift+Tab"},
     "browse",
     1,
     "Qtd",
     "-",
     "Ana",
     "1 Ana|9 Bia",
     2},
    {"DownPostsTheEditedRowAndMoves",
     {"Right", "=Carla", "Down"},
     "browse",
     2,
     "Nome",
     "-",
     "Bia",
     "1 Carla|2 Bia",
     2},
    {"UpOnTheFirstRowStays", {"Up"}, "browse", 1, "Código", "-", "Ana", "1 Ana|2 Bia", 2},
    {"EscDiscardsTheTypedTextFirst",
     {"Right", "=Carla", "Tab", "=5", "Esc"},
     "edit",
     1,
     "Qtd",
     "-",
     "Carla",
     "",
     2},
    {"ASecondEscCancelsTheRow",
     {"Right", "=Carla", "Tab", "Esc"},
     "browse",
     1,
     "Qtd",
     "-",
     "Ana",
     "1 Ana|2 Bia",
     2},
    {"DownOnTheLastRowAppends", {"Down", "Down"}, "insert", 2, "Código", "-", "", "", 2},
    {"UpFromAnUntouchedNewRowCancelsIt",
     {"Down", "Down", "Up"},
     "browse",
     2,
     "Código",
     "-",
     "Bia",
     "1 Ana|2 Bia",
     2},
    {"DownFromAnUntouchedNewRowStays", {"Down", "Down", "Down"}, "insert", 2, "Código", "-", "", "", 2},
    {"ATypedNewRowIsPostedWhenLeft",
     {"Down", "Down", "=3", "Tab", "=Carla", "Up"},
     "browse",
     2,
     "Nome",
     "-",
     "Bia",
     "1 Ana|2 Bia|3 Carla",
     3},
    {"DownFromATypedNewRowPostsItAndAppendsAnother",
     {"Down", "Down", "=3", "Down"},
     "insert",
     3,
     "Código",
     "-",
     "",
     "",
     3},
    {"InsInsertsBeforeTheCurrentRow",
     {"Down", "Ins", "=3", "Tab", "=Carla", "Down"},
     "browse",
     3,
     "Nome",
     "-",
     "Bia",
     "1 Ana|3 Carla|2 Bia",
     3},
    {"CtrlDelDeletesTheCurrentRow", {"Down", "Ctrl+Del"}, "browse", 1, "Código", "-", "Ana", "1 Ana", 1},
    {"EndAndHomeGoToTheLastAndFirstColumn", {"End"}, "browse", 1, "Qtd", "-", "Ana", "1 Ana|2 Bia", 2},
    {"HomeAfterEnd", {"End", "Home"}, "browse", 1, "Código", "-", "Ana", "1 Ana|2 Bia", 2},
    {"CtrlEndGoesToTheLastRowPostingFirst",
     {"Right", "=Carla", "Ctrl+End"},
     "browse",
     2,
     "Nome",
     "-",
     "Bia",
     "1 Carla|2 Bia",
     2},
    {"CtrlHomeGoesToTheFirstRow", {"Down", "Ctrl+Home"}, "browse", 1, "Código", "-", "Ana", "1 Ana|2 Bia", 2},
};

// Twenty cases times two grid kinds make forty tests, each named with a _classic or _data suffix.
INSTANTIATE_TEST_SUITE_P(Keys, GridKeys,
                         ::testing::Combine(::testing::ValuesIn(kKeyCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<KeyCase, bool>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_classic" : "_data");
                         });

// ---- the rows a grid shows while a row is being inserted

// "NOME" of every row the grid shows, joined by "|" (read as a renderer does).
std::string shownNames(const GridBase& g) {
  std::string out;
  for (int r = 0; r < g.rowCount(); ++r) out += (r ? "|" : "") + g.cellText(r, "NOME");
  return out;
}

struct ShownCase {
  const char* name;
  std::vector<std::string> steps;
  // 0-based, unlike the dataset's recNo and the 1-based "item" property.
  int currentRow;     // of the grid, from 0
  const char* names;  // what the grid shows
};

void PrintTo(const ShownCase& c, std::ostream* os) {
  *os << c.name;
}

class GridShowsNewRow : public GridEditing,
                        public ::testing::WithParamInterface<std::tuple<ShownCase, bool>> {};

TEST_P(GridShowsNewRow, AsARowOfItsOwnWhereItWillBePosted) {
  const auto& [c, classic] = GetParam();
  GridBase& g = grid(classic);
  ASSERT_TRUE(user::focus(g));
  run(g, c.steps);
  EXPECT_EQ(shownNames(g), c.names);
  EXPECT_EQ(g.currentRow(), c.currentRow);
  // The "rows" and "item" properties must agree with `rowCount` and a 1-based current row, new row
  // included.
  EXPECT_EQ(g.propertyText("rows"), std::to_string(g.rowCount()));
  EXPECT_EQ(g.propertyText("item"), std::to_string(c.currentRow + 1));
}

// With Ins on row 0, the new row is shown above Ana. In the last case, Down posts Carla; she stays
// at row 0 and the current row becomes 1, which is Ana.
const ShownCase kShownCases[] = {
    {"InsOnTheFirstRow", {"Ins"}, 0, "|Ana|Bia"},
    {"InsOnTheLastRowWithTypedText", {"Down", "Ins", "Right", "=Carla", "Tab"}, 1, "Ana|Carla|Bia"},
    {"ArrowDownAppends", {"Down", "Down"}, 2, "Ana|Bia|"},
    {"ArrowDownAppendsWithTypedText", {"Down", "Down", "Right", "=Carla", "Tab"}, 2, "Ana|Bia|Carla"},
    {"EscCancelsTheNewRow", {"Down", "Ins", "Right", "=Carla", "Tab", "Esc"}, 1, "Ana|Bia"},
    {"UpTakesTheUntouchedAppendedRowAway", {"Down", "Down", "Up"}, 1, "Ana|Bia"},
    {"APostedRowStaysWhereItWasShown", {"Ins", "Right", "=Carla", "Down"}, 1, "Carla|Ana|Bia"},
};

INSTANTIATE_TEST_SUITE_P(Rows, GridShowsNewRow,
                         ::testing::Combine(::testing::ValuesIn(kShownCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<ShownCase, bool>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_classic" : "_data");
                         });

// Ins on Ana shows three rows: new, Ana, Bia. Choosing row 2 drops the untouched new row, so the
// grid shrinks to two rows and Bia becomes row 1.
TEST_F(GridEditing, ChoosingARowBelowAnUntouchedNewRowChoosesThatRow) {
  ASSERT_TRUE(user::focus(form->classic));
  run(form->classic, {"Ins"});
  ASSERT_EQ(form->classic.rowCount(), 3);
  user::selectRow(form->classic, 2);  // "Bia", shown below the new row
  EXPECT_EQ(rows.table.state(), db::DatasetState::Browse);
  EXPECT_EQ(rows.table.fieldByName("NOME").asString(), "Bia");
  EXPECT_EQ(form->classic.currentRow(), 1);
  EXPECT_EQ(shownNames(form->classic), "Ana|Bia");
}

TEST_F(GridEditing, AFilteredGridShowsTheNewRowTheFilterCannotRead) {
  // The row filter reads a row through `valueAt` by recNo, while `setFilter` reads the current
  // record.
  const std::vector<std::function<void(GridBase&)>> filters = {
      [](GridBase& g) {
        g.setRowFilter(
            [](const db::Dataset& ds, int recNo) { return ds.valueAt(recNo, "QTD").asInteger() == 2; });
      },
      [](GridBase& g) {
        g.setFilter([](db::Dataset& ds) { return ds.fieldByName("QTD").asInteger() == 2; });
      },
  };
  for (std::size_t i = 0; i < filters.size(); ++i) {
    SCOPED_TRACE(i);
    GridBase& g = form->classic;
    filters[i](g);
    ASSERT_EQ(shownNames(g), "Bia");
    rows.table.last();
    rows.table.insert();
    rows.table.fieldByName("NOME").setAsString("Carla");
    // `insert()` after `last()` places Carla before Bia, at row 0. `append()` further down places
    // Dora after Bia, at row 1.
    EXPECT_EQ(shownNames(g), "Carla|Bia");
    EXPECT_EQ(g.currentRow(), 0);
    rows.table.cancel();
    EXPECT_EQ(shownNames(g), "Bia");
    rows.table.append();
    rows.table.fieldByName("NOME").setAsString("Dora");
    EXPECT_EQ(shownNames(g), "Bia|Dora");
    EXPECT_EQ(g.currentRow(), 1);
    rows.table.cancel();
  }
}

// Each refusal runs on a fresh two-row dataset for both grid kinds. After the steps, no row was
// edited, added or removed, yet Down still reached row 2.
TEST_F(GridEditing, ReadOnlyGridsAndViewOptionsRefuseChangesButStillMove) {
  struct Refusal {
    const char* name;
    std::function<void(GridBase&)> setUp;
    std::vector<std::string> steps;
  };
  const Refusal refusals[] = {
      {"read-only",
       [](GridBase& g) { g.setReadOnly(true); },
       {"Right", "=Carla", "Down", "Down", "Ins", "Ctrl+Del"}},
      {"no editing",
       [](GridBase& g) { g.editing = false; },
       {"Right", "=Carla", "Down", "Down", "Ins", "Ctrl+Del"}},
      {"no inserting", [](GridBase& g) { g.inserting = false; }, {"Down", "Down", "Ins"}},
      {"no deleting", [](GridBase& g) { g.deleting = false; }, {"Down", "Ctrl+Del"}},
  };
  for (bool classic : {true, false}) {
    for (const Refusal& r : refusals) {
      SCOPED_TRACE(std::string(r.name) + (classic ? " classic" : " data"));
      MemData fresh = twoRows();
      GridBase& g = grid(classic);
      g.setReadOnly(false);
      // The flags are reset before each refusal because the same two grids are reused for every
      // case.
      g.editing = g.inserting = g.deleting = true;
      g.setDataSource(&fresh.source);
      r.setUp(g);
      ASSERT_TRUE(user::focus(g));
      run(g, r.steps);
      EXPECT_EQ(fresh.table.state(), db::DatasetState::Browse);
      EXPECT_EQ(fresh.table.recordCount(), 2);
      EXPECT_EQ(fresh.table.recNo(), 2);  // moving still works
      fresh.table.first();
      EXPECT_EQ(fresh.table.fieldByName("NOME").asString(), "Ana");
      // The grid is bound back to the fixture's dataset before `fresh` goes out of scope at the
      // end of the iteration.
      g.setDataSource(&rows.source);
    }
  }
}

TEST_F(GridEditing, ARefusedPostKeepsTheRowInEditWhereItIs) {
  // Every post is refused, so the Down in this test has to stay on row 1.
  rows.table.beforePost = [](db::Dataset&) { throw db::Abort(); };
  ASSERT_TRUE(user::focus(form->table));
  run(form->table, {"Right", "=Carla", "Down"});
  EXPECT_EQ(rows.table.state(), db::DatasetState::Edit);
  EXPECT_EQ(rows.table.recNo(), 1);
  // The edit buffer still holds Carla because the refused post neither cancels the row nor moves
  // off it.
  EXPECT_EQ(rows.table.fieldByName("NOME").asString(), "Carla");
}

TEST_F(GridEditing, AColumnValidationThatAbortsKeepsTheTypedTextInTheCell) {
  // Abort from onValidate keeps focus in Nome with "X" still pending. Backspace removes it, and
  // "Y" then passes and is written.
  form->name.onValidate = [](GridColumn&, std::string& text) {
    if (text == "X") throw db::Abort();
  };
  ASSERT_TRUE(user::focus(form->table));
  run(form->table, {"Right", "=X", "Tab"});
  EXPECT_EQ(form->table.propertyText("column"), "Nome");
  EXPECT_EQ(form->table.cellEditText(), "X");
  run(form->table, {"Backspace", "=Y", "Tab"});
  EXPECT_EQ(form->table.propertyText("column"), "Qtd");
  EXPECT_EQ(rows.table.fieldByName("NOME").asString(), "Y");
}

TEST_F(GridEditing, EnterInAGridThatPostsAtOncePostsTheRow) {
  // With this option, Enter posts the row. The later Tab posts "Dora" and also moves from Nome to
  // Qtd.
  form->table.postOnTabOrEnter = true;
  ASSERT_TRUE(user::focus(form->table));
  run(form->table, {"Right", "=Carla", "Enter"});
  EXPECT_EQ(rows.table.state(), db::DatasetState::Browse);
  EXPECT_EQ(rows.table.fieldByName("NOME").asString(), "Carla");
  run(form->table, {"=Dora", "Tab"});  // Tab posts too, and moves on
  EXPECT_EQ(rows.table.state(), db::DatasetState::Browse);
  EXPECT_EQ(rows.table.fieldByName("NOME").asString(), "Dora");
  EXPECT_EQ(form->table.propertyText("column"), "Qtd");
}

TEST_F(GridEditing, EnterInAClassicGridWrapsToTheFirstColumnAndPostsTheRow) {
  // The framework forms' rule (Form::enterMovesFocus) runs in their key preview.
  form->setKeyPreview(true);
  // The false argument is passed as shown. The first Enter moves from Nome (index 1) to Qtd (index
  // 2) with the row still in edit; the second wraps to index 0 and posts.
  form->onKeyPress = [this](Component&, char32_t& key) { form->enterMovesFocus(key, false); };
  ASSERT_TRUE(user::focus(form->classic));
  run(form->classic, {"Right", "=Carla", "Enter"});
  EXPECT_EQ(form->classic.selectedIndex(), 2);
  EXPECT_EQ(rows.table.state(), db::DatasetState::Edit);
  run(form->classic, {"Enter"});
  EXPECT_EQ(form->classic.selectedIndex(), 0);
  EXPECT_EQ(rows.table.state(), db::DatasetState::Browse);
  EXPECT_EQ(rows.table.fieldByName("NOME").asString(), "Carla");
}

TEST_F(GridEditing, TabAtTheLastCellLeavesTheGridAndAnUntouchedNewRowGoesWithIt) {
  ASSERT_TRUE(user::focus(form->table));
  // Down goes to Bia, End goes to Qtd, and "7" is typed. Tab on the last cell leaves the grid for
  // Edit1 and posts QTD 7 on Bia.
  run(form->table, {"Down", "End", "=7", "Tab"});
  EXPECT_TRUE(form->after.focused());
  EXPECT_EQ(rows.table.state(), db::DatasetState::Browse);
  EXPECT_EQ(rows.table.fieldByName("QTD").asInteger(), 7);
  ASSERT_TRUE(user::focus(form->table));
  run(form->table, {"Down"});
  ASSERT_EQ(rows.table.state(), db::DatasetState::Insert);
  user::focus(form->after);  // leaving the data grid posts, but an untouched row is dropped
  EXPECT_EQ(rows.table.state(), db::DatasetState::Browse);
  EXPECT_EQ(rows.table.recordCount(), 2);
}

TEST_F(GridEditing, ChoosingARowPostsTheRowBeingEdited) {
  // `setCell` works without an explicit focus call and leaves Nome as the current column.
  user::setCell(form->classic, "Nome", "Carla");
  EXPECT_EQ(form->classic.propertyText("column"), "Nome");
  // Row index 1 is 0-based, so the dataset ends on recNo 2 after posting Carla on row 1.
  user::selectRow(form->classic, 1);
  EXPECT_EQ(rows.table.state(), db::DatasetState::Browse);
  EXPECT_EQ(rows.table.recNo(), 2);
  EXPECT_EQ(rowsText(), "1 Carla|2 Bia");
}

TEST_F(GridEditing, ChoosingAColumnWritesTheCellBeingLeftAndTypingGoesToTheNewOne) {
  ASSERT_TRUE(user::focus(form->table));
  run(form->table, {"Right", "=Carla"});
  EXPECT_TRUE(user::selectColumn(form->table, "Qtd"));
  run(form->table, {"=4", "Down"});
  EXPECT_EQ(rowsText(), "1 Carla|2 Bia");
  rows.table.first();
  EXPECT_EQ(rows.table.fieldByName("QTD").asInteger(), 4);
  // Columns can be chosen by caption or by field name. An unknown column, or a control that is not
  // a grid, raises InteractionError.
  EXPECT_TRUE(user::selectColumn(form->classic, "NOME"));  // a field name does as well
  EXPECT_EQ(form->classic.propertyText("column"), "Nome");
  EXPECT_THROW(user::selectColumn(form->table, "Preço"), InteractionError);
  EXPECT_THROW(user::selectColumn(form->after, "Nome"), InteractionError);
}

// With no rows, Down creates one. "4" goes into Código, and Up posts it, leaving one record.
TEST_F(GridEditing, AnEmptyDatasetGetsARowFromArrowDown) {
  MemData empty({{"CODIGO", db::FieldType::Int32, 0},
                 {"NOME", db::FieldType::Text, 20},
                 {"QTD", db::FieldType::Int32, 0}},
                {});
  form->table.setDataSource(&empty.source);
  ASSERT_TRUE(user::focus(form->table));
  run(form->table, {"Down", "=4", "Up"});
  EXPECT_EQ(empty.table.recordCount(), 1);
  EXPECT_EQ(empty.table.fieldByName("CODIGO").asInteger(), 4);
}

// ---- spin limits: clamped when the value is written

struct SpinCase {
  const char* typed;
  const char* stored;
};

void PrintTo(const SpinCase& c, std::ostream* os) {
  *os << '"' << c.typed << '"';
}

class SpinLimits : public GridEditing, public ::testing::WithParamInterface<SpinCase> {};

// The same clamping is checked on three editors in turn. Each `cancel()` discards the row edit, so
// the next editor starts from the stored value.
TEST_P(SpinLimits, ATypedValueIsBroughtWithinTheLimitsOfEveryKindOfSpinEditor) {
  const SpinCase& c = GetParam();
  // A grid column.
  form->quantity.setMinValue(1);
  form->quantity.setMaxValue(10);
  user::setCell(form->table, "Qtd", c.typed);
  EXPECT_EQ(rows.table.fieldByName("QTD").asString(), c.stored) << "grid column";
  rows.table.cancel();
  // A spin edit, bound, checked when it is left.
  ValueEdit& spin = form->make<ValueEdit>(form.get(), "dbsDiaVencimento", ValueKind::Spin, "TcxDBSpinEdit");
  spin.setMinValue(1);
  spin.setMaxValue(10);
  spin.bind(&rows.source, "QTD");
  user::typeText(spin, c.typed);
  // The bound spin edit clamps and writes only when focus leaves it, so nothing is stored before
  // this call.
  user::leave(*form);
  EXPECT_EQ(rows.table.fieldByName("QTD").asString(), c.stored) << "spin edit";
  EXPECT_EQ(spin.text(), c.stored);
  rows.table.cancel();
  // A vertical-grid spin row.
  VerticalGrid& vgrid = form->make<VerticalGrid>(form.get(), "cxDBVerticalGrid1");
  // A vertical-grid row's limits are plain fields rather than setters.
  VGridRow& row = form->make<VGridRow>(vgrid, nullptr, "VG_QTD", RowKind::Spin, "Quantidade", "QTD");
  row.minValue = 1;
  row.maxValue = 10;
  vgrid.setDataSource(&rows.source);
  user::setCell(vgrid, "VG_QTD", c.typed);
  EXPECT_EQ(rows.table.fieldByName("QTD").asString(), c.stored) << "vertical grid row";
}

// The cases cover a value inside the range, one above it, zero and a negative value below it, and
// a value equal to the limit.
INSTANTIATE_TEST_SUITE_P(Values, SpinLimits,
                         ::testing::Values(SpinCase{"5", "5"}, SpinCase{"50", "10"}, SpinCase{"0", "1"},
                                           SpinCase{"-3", "1"}, SpinCase{"10", "10"}));

TEST_F(GridEditing, ArrowKeysStepASpinEditWithinItsLimits) {
  ValueEdit& spin = form->make<ValueEdit>(form.get(), "dbsDiaVencimento", ValueKind::Spin, "TcxDBSpinEdit");
  spin.bind(&rows.source, "QTD");
  spin.setMinValue(1);
  spin.setMaxValue(3);
  ASSERT_TRUE(user::focus(spin));
  // Starting from QTD 1 with a maximum of 3, three Ups stop at 3. Three Downs then stop at the
  // minimum, 1.
  for (const char* key : {"Up", "Up", "Up"}) user::pressKey(spin, *parseShortCut(key));
  EXPECT_EQ(spin.text(), "3");
  for (const char* key : {"Down", "Down", "Down"}) user::pressKey(spin, *parseShortCut(key));
  EXPECT_EQ(spin.text(), "1");
  spin.setMaxValue(0);
  // With both limits at 0, Down steps from 1 to 0. Leaving the form writes that 0 to QTD.
  spin.setMinValue(0);  // no limits: the value goes where the keys take it
  user::pressKey(spin, *parseShortCut("Down"));
  EXPECT_EQ(spin.text(), "0");
  user::leave(*form);
  EXPECT_EQ(rows.table.fieldByName("QTD").asInteger(), 0);
}

// ---- column width and title alignment tell renderers

TEST_F(GridEditing, ColumnWidthAndTitleAlignmentAreReportedAndReadable) {
  // Shared with the hooks, which outlive the test body (the form reports its release).
  auto seen = std::make_shared<std::vector<std::string>>();
  // Both grids report `Property::Columns`. `seen` is captured by value, so each hook holds its own
  // reference to the vector.
  for (GridBase* g : {static_cast<GridBase*>(&form->table), static_cast<GridBase*>(&form->classic)})
    g->addChangeHook([seen](Control& c, Property p) {
      if (p == Property::Columns) seen->push_back(c.name());
    });
  form->name.setWidth(120);
  form->name.setTitleAlignment(TextAlignment::Center);
  form->classic.setColumnWidth(1, 80);
  form->classic.setColumnTitleAlignment(1, TextAlignment::Right);
  form->classic.setColumnWidth(7, 80);  // no such column: nothing happens
  // The data grid's two column changes come first, then the classic grid's two. Width on the
  // nonexistent column 7 adds nothing.
  EXPECT_EQ(*seen, (std::vector<std::string>{"cxGrid1", "cxGrid1", "DBGrid1", "DBGrid1"}));
  EXPECT_EQ(form->name.titleAlignment, TextAlignment::Center);
  EXPECT_EQ(form->classic.columns()[1].width, 80);
  EXPECT_EQ(form->classic.columns()[1].titleAlignment, TextAlignment::Right);

  std::ostringstream out;
  // The script runs against the same headless interaction. Width is read back as 120 for colNome
  // and "0" for colCodigo, whose width was never set. It then writes a Qtd cell and expects Qtd to
  // become the current column.
  ScriptDriver driver(headless, out);
  ScriptResult result = driver.run(
      "expect colNome width \"120\"\n"
      "expect colCodigo width \"0\"\n"
      "cell cxGrid1 colQtd \"3\"\n"
      "expect cxGrid1 column \"Qtd\"\n");
  EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
}

}  // namespace
}  // namespace zavro::ui
