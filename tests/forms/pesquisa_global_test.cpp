// The lookup dialog against the substitute database: the one-row choice, the
// search value as a bound parameter, the case options, ROWID hidden, the title
// order, named parameters, and Null for every way of cancelling.

#include <gtest/gtest.h>

#include <algorithm>

#include "forms/f_pesquisa_global_xe.h"
#include "forms_fixture.h"
#include "platform/db/row_buffers.h"
#include "platform/ui/interaction.h"

namespace zavro::forms::testing {
namespace {

// The aliases "Código" and "Descrição" are the names the dialog shows in its column list and its
// grid.
constexpr const char* kItens = "SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" FROM ZAVRO_VEN.ITEM";

// Fixture with one lookup dialog on the shared connection; onDialog drives it while Open shows it
// modally.
class LookupTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    dialog = ui::makeForm<TF_PesquisaGlobalXE>(connection);
  }
  void TearDown() override { dialog.reset(); }

  void onDialog(std::function<void(TF_PesquisaGlobalXE&)> drive) {
    ui.setModalHandler("TF_PesquisaGlobalXE", [this, drive](ui::Form&) { drive(*dialog); });
  }
  // Types a search and presses Enter in the search edit, as the user does.
  static void search(TF_PesquisaGlobalXE& d, const std::string& text,
                     const char* caseOption = "RadioMaiuscula", const char* op = "Contendo") {
    d.get<ui::RadioButton>(caseOption).setChecked(true);
    d.ComboBox2.setItemIndex(static_cast<int>(
        std::find(d.ComboBox2.items().begin(), d.ComboBox2.items().end(), op) - d.ComboBox2.items().begin()));
    d.Word_Search.setText(text);
    ASSERT_TRUE(d.Word_Search.setFocus());
    EXPECT_TRUE(ui::dispatchEvent([&] { d.pressKey(ui::ShortCut{ui::vk::Return}); }));
  }
  // The "Descrição" cell of each grid row, in grid order.
  static std::vector<std::string> shownDescriptions(TF_PesquisaGlobalXE& d) {
    std::vector<std::string> rows;
    for (int r = 0; r < d.DBGrid1.rowCount(); ++r) rows.push_back(d.DBGrid1.cellText(r, "Descrição"));
    return rows;
  }

  ui::FormPtr<TF_PesquisaGlobalXE> dialog;
};

// With return column 1, search column 2 and default operator 3 (Contendo, counted from 1),
// "picanha" matches only row 10. The dialog closes with that row at once, and Open returns code 10
// as a number.
TEST_F(LookupTest, ASearchFindingOneRowChoosesItAtOnce) {
  bool closedBySearch = false;
  onDialog([&](TF_PesquisaGlobalXE& d) {
    EXPECT_TRUE(d.Word_Search.focused());
    EXPECT_EQ(d.ComboBox1.text(), "Descrição");
    EXPECT_EQ(d.ComboBox2.text(), "Contendo");
    search(d, "picanha");
    closedBySearch = !d.isShowing();
  });
  db::Variant chosen = dialog->Open(kItens, 1, 2, 3, pgWordSearch, "");
  EXPECT_TRUE(closedBySearch);
  // The code comes back as a number, not as text.
  ASSERT_TRUE(chosen.isNumeric());
  EXPECT_EQ(chosen.asInteger(), 10);
  // The dialog's dataset is closed once Open returns.
  EXPECT_FALSE(dialog->cdsMain.active());
}

struct CaseOption {
  const char* radio;
  const char* typed;
  bool found;
};

class ApostropheSearch : public LookupTest, public ::testing::WithParamInterface<CaseOption> {};

// The typed text reaches the query only through :PESQUISA_VALOR, so the apostrophe neither breaks
// the statement nor appears in it. Maiuscula and Minuscula compare ignoring case, and Identico
// compares exactly. The first three therefore find only row 20, which is chosen at once as its
// description (return column 2). Identico with "d'ávila" finds nothing, and Open returns Null.
TEST_P(ApostropheSearch, IsFoundLiterallyAndNeverEntersTheStatement) {
  const CaseOption& c = GetParam();
  std::vector<std::string> rowsAfter;
  std::string statement;
  onDialog([&](TF_PesquisaGlobalXE& d) {
    search(d, c.typed, c.radio);
    statement = d.query.sql().text();
    // Rows are read only while the dialog is still open, that is, when the search chose nothing.
    if (d.isShowing()) rowsAfter = shownDescriptions(d);
  });
  db::Variant chosen = dialog->Open(kItens, 2, 2, 3, pgWordSearch, "");
  EXPECT_TRUE(ui.messages().empty());
  if (c.found) {
    EXPECT_EQ(chosen.asText(), "Linguiça D'Ávila");
  } else {
    EXPECT_TRUE(chosen.isNull());
    EXPECT_TRUE(rowsAfter.empty());
  }
  // Neither case of the typed text is found in the statement, only the parameter name.
  EXPECT_EQ(statement.find("vila"), std::string::npos);
  EXPECT_EQ(statement.find("VILA"), std::string::npos);
  EXPECT_NE(statement.find(":PESQUISA_VALOR"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(CaseOptions, ApostropheSearch,
                         ::testing::Values(CaseOption{"RadioMaiuscula", "d'ávila", true},
                                           CaseOption{"RadioMinuscula", "D'ÁVILA", true},
                                           CaseOption{"RadioIdentico", "D'Ávila", true},
                                           CaseOption{"RadioIdentico", "d'ávila", false}));

// One search on the descriptions (Picanha, Linguiça D'Ávila, Alcatra, Salame) with an
// operator and a case option, and the rows it finds, in code order.
struct OperatorCase {
  const char* name;
  const char* op;
  const char* caseOption;
  const char* typed;
  // The expected descriptions in code order, 10 to 40, the order the "Código" order column gives
  // the grid.
  std::vector<std::string> found;
};

// Lets gtest print a case by its name.
void PrintTo(const OperatorCase& c, std::ostream* os) {
  *os << c.name;
}

class OperatorSearch : public LookupTest, public ::testing::WithParamInterface<OperatorCase> {};

// Return column 2 brings the chosen row back as its description. When exactly one row matches, the
// dialog closes with it and found is built from the result. Otherwise the rows are read and Cancel
// is pressed, and Open returns Null.
TEST_P(OperatorSearch, FindsTheRowsTheOperatorNames) {
  const OperatorCase& c = GetParam();
  std::vector<std::string> found;
  onDialog([&](TF_PesquisaGlobalXE& d) {
    search(d, c.typed, c.caseOption, c.op);
    if (d.isShowing()) {
      found = shownDescriptions(d);
      d.B_Cancela.userClick();
    }
  });
  const db::Variant chosen = dialog->Open(kItens, 2, 2, 1, pgWordSearch, "Código");
  if (!chosen.isNull()) found = {chosen.asText()};  // one row found is chosen at once
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(found, c.found);
}

// All four descriptions in code order.
const std::vector<std::string> kTodos = {"Picanha", "Linguiça D'Ávila", "Alcatra", "Salame"};

// With Identico, the comparison is case-sensitive. Every description begins with a capital, which
// sorts before lowercase, so "<" with "b" keeps all four while ">" or ">=" with "picanha" keeps
// none. With Maiuscula, "b" becomes "B" and only ALCATRA is less. "picanha" becomes PICANHA, so
// "<=" keeps Picanha, Linguiça D'Ávila and Alcatra, and ">" keeps Salame alone.
INSTANTIATE_TEST_SUITE_P(
    Operators, OperatorSearch,
    ::testing::Values(
        OperatorCase{"StartsWith", "Iniciado", "RadioMaiuscula", "sal", {"Salame"}},
        OperatorCase{"StartsWithMatchingCase", "Iniciado", "RadioIdentico", "sal", {}},
        OperatorCase{"EndsWith", "Finalizado", "RadioMaiuscula", "ME", {"Salame"}},
        OperatorCase{"EndsWithIsNotStartsWith", "Finalizado", "RadioMaiuscula", "sal", {}},
        OperatorCase{"EndsWithMatchingCase", "Finalizado", "RadioIdentico", "ME", {}},
        OperatorCase{"EndsWithInLowerCase", "Finalizado", "RadioMinuscula", "VILA", {"Linguiça D'Ávila"}},
        OperatorCase{"Contains", "Contendo", "RadioMaiuscula", "CA", {"Picanha", "Alcatra"}},
        OperatorCase{"ContainsMatchingCase", "Contendo", "RadioIdentico", "sal", {}},
        OperatorCase{"Equal", "=", "RadioMaiuscula", "salame", {"Salame"}},
        OperatorCase{"EqualMatchingCase", "=", "RadioIdentico", "salame", {}},
        OperatorCase{"Less", "<", "RadioMaiuscula", "b", {"Alcatra"}},
        OperatorCase{"LessMatchingCase", "<", "RadioIdentico", "b", kTodos},
        OperatorCase{
            "LessOrEqual", "<=", "RadioMaiuscula", "picanha", {"Picanha", "Linguiça D'Ávila", "Alcatra"}},
        OperatorCase{"LessOrEqualMatchingCase",
                     "<=",
                     "RadioIdentico",
                     "Picanha",
                     {"Picanha", "Linguiça D'Ávila", "Alcatra"}},
        OperatorCase{"Greater", ">", "RadioMaiuscula", "picanha", {"Salame"}},
        OperatorCase{"GreaterMatchingCase", ">", "RadioIdentico", "picanha", {}},
        OperatorCase{"GreaterOrEqual", ">=", "RadioMaiuscula", "picanha", {"Picanha", "Salame"}},
        OperatorCase{"GreaterOrEqualMatchingCase", ">=", "RadioIdentico", "picanha", {}},
        OperatorCase{
            "Different", "<>", "RadioMaiuscula", "alcatra", {"Picanha", "Linguiça D'Ávila", "Salame"}},
        OperatorCase{"DifferentMatchingCase", "<>", "RadioIdentico", "alcatra", kTodos}),
    [](const auto& info) { return std::string(info.param.name); });

// Default operator 2, counted from 1, preselects "Finalizado" in the nine-item list.
TEST_F(LookupTest, TheOperatorListIsTheNineOperatorsInOrder) {
  std::vector<std::string> operators;
  std::string preselected;
  onDialog([&](TF_PesquisaGlobalXE& d) {
    operators = d.ComboBox2.items();
    preselected = d.ComboBox2.text();
    d.B_Cancela.userClick();
  });
  dialog->Open(kItens, 1, 2, 2, pgWordSearch, "");
  EXPECT_EQ(operators, (std::vector<std::string>{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">",
                                                 ">=", "<>"}));
  EXPECT_EQ(preselected, "Finalizado");  // DefaultOperator 2
}

// A second search replaces the first condition instead of adding to it. "a" matches all four and
// "ca" matches Picanha and Alcatra, with the cursor on the first row. Clicking "Descrição", then
// "Código", then "Descrição" again gives Alcatra before Picanha both times. A third search, "i"
// with Iniciado, matches no description, yet the statement keeps one WHERE marker, one LIKE on the
// bound parameter and the ORDER BY from the title clicks.
TEST_F(LookupTest, SearchingTwiceReplacesTheConditionAndTitleClicksKeepIt) {
  std::vector<std::string> afterFirst, afterSecond, afterTitle, afterTitleTwice, afterThirdSearch;
  std::vector<std::string> lines;
  onDialog([&](TF_PesquisaGlobalXE& d) {
    search(d, "a");
    afterFirst = shownDescriptions(d);
    search(d, "ca");
    afterSecond = shownDescriptions(d);
    EXPECT_EQ(d.cdsMain.recNo(), 1);
    d.DBGrid1.userTitleClick("Descrição");
    afterTitle = shownDescriptions(d);
    d.DBGrid1.userTitleClick("Código");
    d.DBGrid1.userTitleClick("Descrição");
    afterTitleTwice = shownDescriptions(d);
    search(d, "i", "RadioMaiuscula", "Iniciado");
    lines = d.query.sql().lines();
    afterThirdSearch = shownDescriptions(d);
    EXPECT_TRUE(ui::dispatchEvent([&] { d.pressKey(*ui::parseShortCut("Esc")); }));
  });
  dialog->Open(kItens, 1, 2, 3, pgWordSearch, "Código");

  EXPECT_EQ(afterFirst.size(), 4u);
  EXPECT_EQ(afterSecond, (std::vector<std::string>{"Picanha", "Alcatra"}));
  EXPECT_EQ(afterTitle, (std::vector<std::string>{"Alcatra", "Picanha"}));
  EXPECT_EQ(afterTitleTwice, afterTitle);
  EXPECT_TRUE(afterThirdSearch.empty());
  auto count = [&](const std::string& text) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_EQ(count("/* Clausula WHERE */"), 1);
  EXPECT_EQ(count("WHERE UPPER(\"Descrição\") LIKE :PESQUISA_VALOR"), 1);
  EXPECT_EQ(count("ORDER BY"), 2);  // the marker and the one clause
  EXPECT_EQ(lines.back(), "ORDER BY \"Descrição\"");
  EXPECT_EQ(ui.busyDepth(), 0);
}

// ROWID is in the grid but hidden and kept out of the column list. Search column 3 counts the
// statement's columns, ROWID included, and so preselects "Descrição". OK on the first row returns
// column 2, code 10.
TEST_F(LookupTest, RowIdIsHiddenAndThePreselectedColumnStaysByName) {
  std::vector<std::string> columnList;
  std::string preselected;
  bool rowIdShown = true;
  onDialog([&](TF_PesquisaGlobalXE& d) {
    columnList = d.ComboBox1.items();
    preselected = d.ComboBox1.text();
    for (const auto& column : d.DBGrid1.columns())
      if (column.fieldName == "ROWID") rowIdShown = column.visible;
    d.B_OK.userClick();
  });
  db::Variant chosen =
      dialog->Open("SELECT ROWID, CODIGO \"Código\", DESCRICAO \"Descrição\" FROM ZAVRO_VEN.ITEM", 2, 3, 1,
                   pgWordSearch, "Código");
  EXPECT_EQ(columnList, (std::vector<std::string>{"Código", "Descrição"}));
  EXPECT_EQ(preselected, "Descrição");
  EXPECT_FALSE(rowIdShown);
  EXPECT_EQ(chosen.asInteger(), 10);  // OK on the first row in code order
}

// The pgSingle style hides the search panel and button and disables Pesquisar1, leaving focus on
// the grid. :GRUPO bound to 2 gives rows 20 and 40 ordered by description. Row index 1 is Salame,
// and a double-click chooses it. The dialog's tag records the style passed.
TEST_F(LookupTest, NamedParametersAreBoundAndSingleStyleShowsOnlyTheList) {
  bool searchBarShown = true, gridFocused = false;
  std::vector<std::string> rows;
  onDialog([&](TF_PesquisaGlobalXE& d) {
    searchBarShown =
        d.Panel1.visible() || d.B_Localiza.visible() || d.get<ui::MenuItem>("Pesquisar1").enabled();
    gridFocused = d.DBGrid1.focused();
    rows = shownDescriptions(d);
    d.DBGrid1.userSelectRow(1);
    d.DBGrid1.userDoubleClick();
  });
  db::Variant chosen = dialog->Open(
      "SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" FROM ZAVRO_VEN.ITEM WHERE GRUPO = :GRUPO", 2, 1, 1,
      pgSingle, "Descrição", {{"GRUPO", 2}});
  EXPECT_FALSE(searchBarShown);
  EXPECT_TRUE(gridFocused);
  EXPECT_EQ(rows, (std::vector<std::string>{"Linguiça D'Ávila", "Salame"}));
  EXPECT_EQ(chosen.asText(), "Salame");
  EXPECT_EQ(dialog->tag, pgSingle);
}

// The alias holds doubled quotes inside a quoted name. The column list shows it unescaped, and the
// search condition built on it must run without an error box. "sal" with Iniciado matches only
// Salame, whose code 40 is returned from column 2.
TEST_F(LookupTest, ColumnNamesWithDoubleQuotesAreQuotedSafely) {
  onDialog([&](TF_PesquisaGlobalXE& d) {
    EXPECT_EQ(d.ComboBox1.text(), "Nome \"curto\"");
    search(d, "sal", "RadioMaiuscula", "Iniciado");
  });
  db::Variant chosen = dialog->Open("SELECT DESCRICAO \"Nome \"\"curto\"\"\", CODIGO FROM ZAVRO_VEN.ITEM", 2,
                                    1, 1, pgWordSearch, "Nome \"curto\"");
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(chosen.asInteger(), 40);
}

// B_Localiza is enabled only while there is search text. The text and the case option survive to
// the next Open, where the whole text, 3 characters, is selected. Both showings are cancelled, so
// both return Null.
TEST_F(LookupTest, SearchButtonFollowsTheTextAndTheTextIsKeptBetweenCalls) {
  onDialog([&](TF_PesquisaGlobalXE& d) {
    EXPECT_FALSE(d.B_Localiza.enabled());
    d.Word_Search.setText("pic");
    EXPECT_TRUE(d.B_Localiza.enabled());
    d.RadioIdentico.setChecked(true);
    d.B_Cancela.userClick();
  });
  EXPECT_TRUE(dialog->Open(kItens, 1, 2, 1, pgWordSearch, "").isNull());
  onDialog([&](TF_PesquisaGlobalXE& d) {
    EXPECT_EQ(d.Word_Search.text(), "pic");
    EXPECT_EQ(d.Word_Search.selLength(), 3);  // the whole text selected on show
    EXPECT_TRUE(d.B_Localiza.enabled());
    EXPECT_TRUE(d.RadioIdentico.checked());
  });
  EXPECT_TRUE(dialog->Open(kItens, 1, 2, 1, pgWordSearch, "").isNull());
}

// Cancel, Esc with the focus on the grid, and closing the form must each make Open return Null;
// the index names the way that did not.
TEST_F(LookupTest, CancelEscAndTheCloseBoxReturnNull) {
  const std::vector<std::function<void(TF_PesquisaGlobalXE&)>> ways = {
      [](TF_PesquisaGlobalXE& d) { d.B_Cancela.userClick(); },
      [](TF_PesquisaGlobalXE& d) {
        ui::dispatchEvent([&] { d.pressKey(*ui::parseShortCut("Esc"), &d.DBGrid1); });
      },
      [](TF_PesquisaGlobalXE& d) { d.close(); },
  };
  for (size_t i = 0; i < ways.size(); ++i) {
    onDialog(ways[i]);
    EXPECT_TRUE(dialog->Open(kItens, 1, 2, 3, pgWordSearch, "").isNull()) << "way " << i;
  }
}

// Whether closed with OK or with Cancel, the dialog held more than one row while open. Afterwards
// its dataset is closed and no row buffer bytes are kept.
TEST_F(LookupTest, ClosingTheDialogKeepsNoneOfItsRows) {
  for (const bool choose : {true, false}) {
    onDialog([&](TF_PesquisaGlobalXE& d) {
      EXPECT_GT(d.cdsMain.recordCount(), 1);
      d.setModalResult(choose ? ui::ModalResult::Ok : ui::ModalResult::Cancel);
    });
    const db::Variant chosen = dialog->Open(kItens, 1, 2, 3, pgWordSearch, "");
    EXPECT_EQ(chosen.isNull(), !choose);
    EXPECT_FALSE(dialog->cdsMain.active());
    EXPECT_EQ(db::RowBuffers::keptBytes(), 0u) << (choose ? "after OK" : "after Cancel");
  }
}

// The search column is replaced with one that is not in the statement, so the search fails with an
// error box and the dialog stays open.
TEST_F(LookupTest, AFailedSearchLeavesTheDialogOpen) {
  bool open = false;
  onDialog([&](TF_PesquisaGlobalXE& d) {
    d.ComboBox1.setItems({"Código", "Descrição", "NAO_EXISTE"});
    d.ComboBox1.setItemIndex(2);
    d.Word_Search.setText("x");
    EXPECT_FALSE(ui::dispatchEvent([&] { d.B_Localiza.userClick(); }));
    open = d.isShowing();
  });
  dialog->Open(kItens, 1, 2, 3, pgWordSearch, "");
  EXPECT_TRUE(open);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].message.icon, ui::MessageIcon::Error);
}

// Open runs the statement before showing. An invalid one raises from Open, the handler is never
// reached, and the dataset is left closed.
TEST_F(LookupTest, AnInvalidStatementRaisesFromOpen) {
  onDialog([](TF_PesquisaGlobalXE&) { ADD_FAILURE() << "the dialog must not show"; });
  EXPECT_ANY_THROW(dialog->Open("SELECT NADA FROM ZAVRO_VEN.NAO_EXISTE", 1, 1, 1, pgSingle, ""));
  EXPECT_FALSE(dialog->cdsMain.active());
}

}  // namespace
}  // namespace zavro::forms::testing
