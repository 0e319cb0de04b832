// The detail form's record operations against the substitute database: the save in
// one transaction, the question before discarding changes, the read-only showing,
// the refusals, the delete, the title-click order and the exit before saving.

#include <gtest/gtest.h>

#include <algorithm>

#include "forms_fixture.h"
#include "platform/db/errors.h"
#include "platform/db/provider_flags.h"
#include "platform/ui/interaction.h"
#include "test_forms.h"

namespace zavro::forms::testing {
namespace {

using ui::MessageAnswer;

// Fixture for the detail editor. It opens the list form's item query over the four fixture items
// and builds one TF_ItemDetalhe on the list's data source. Because of that, the editor and the
// test bodies act on the same dataset through items().
class DetailFormTest : public FormsTest {
 protected:
  // The base SetUp must run first: it creates the database and opens the connection that both
  // forms are built on. The list's query is opened before the editor is made over its data source.
  void SetUp() override {
    FormsTest::SetUp();
    list = ui::makeForm<TF_ItemLista>(connection);
    list->MainTable.open();
    editor = ui::makeForm<TF_ItemDetalhe>(list->dsMainTable, connection);
  }
  void TearDown() override {
    // The editor goes before the list because it was built over the list's data source.
    editor.reset();
    list.reset();
  }

  db::Query& items() { return list->MainTable; }
  // The step is registered under the form's name and runs with the editor while it is shown
  // modally. Everything in drive therefore happens inside AlteraRegistro, NovoRegistro or
  // ConsultaRegistro, and the checks placed after those calls see the form already closed.
  void onEditor(std::function<void(TF_ItemDetalhe&)> drive) {
    ui.setModalHandler("TF_ItemDetalhe", [this, drive](ui::Form&) { drive(*editor); });
  }
  // A click as the user makes it: errors reach the error box, Abort ends silently.
  static bool click(ui::Control& control) {
    // Returns dispatchEvent's result. The tests expect false when the handler ended in an error
    // box, as a failed save does, and true when it ran through.
    return ui::dispatchEvent([&] { control.userClick(); });
  }

  ui::FormPtr<TF_ItemLista> list;
  ui::FormPtr<TF_ItemDetalhe> editor;
};

// Row 30's change is posted to the cache first and row 10 is then edited in the editor. The other
// session deletes row 10, so the save updates nothing and raises. After that the form stays open,
// the row stays in Edit with the typed value, no transaction is left, and row 30 still reads
// Alcatra in the database.
TEST_F(DetailFormTest, FailedSaveRollsBackAndKeepsTheRowInEditWithTheFormOpen) {
  // A change to another row waits in the cache; it is applied in the same transaction.
  ASSERT_TRUE(items().locate("CODIGO", 30));
  // Edit and post on the query only leave the change pending in the cache; nothing is written
  // until the editor saves.
  items().edit();
  items().fieldByName("DESCRICAO").setAsString("Alcatra maturada");
  items().post();
  ASSERT_TRUE(items().locate("CODIGO", 10));

  bool stayedOpen = false;
  onEditor([&](TF_ItemDetalhe& form) {
    items().fieldByName("DESCRICAO").setAsString("Picanha nobre");
    // The delete comes after the field change and before the click, so the update by key finds
    // zero rows.
    adminRun("DELETE FROM ZAVRO_VEN.ITEM WHERE CODIGO = 10");  // someone else removed the row meanwhile
    EXPECT_FALSE(click(form.B_Grava));
    stayedOpen = form.isShowing();
    EXPECT_EQ(items().state(), db::DatasetState::Edit);
    EXPECT_EQ(items().fieldByName("DESCRICAO").asString(), "Picanha nobre");
    EXPECT_FALSE(connection.inTransaction());
    // The row is still in Edit, so leaving asks whether to save; No discards the change and lets
    // B_Sair close the form.
    ui.queueAnswer(MessageAnswer::No);
    EXPECT_TRUE(click(form.B_Sair));
  });
  editor->AlteraRegistro(items());

  EXPECT_TRUE(stayedOpen);
  ASSERT_GE(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].message.icon, ui::MessageIcon::Error);
  EXPECT_NE(ui.messages()[0].message.text.find("found 0 times"), std::string::npos);
  // The change applied before the failure was rolled back with it.
  EXPECT_EQ(adminText("SELECT DESCRICAO FROM ZAVRO_VEN.ITEM WHERE CODIGO = 30"), "Alcatra");
}

// One answer to the save question and what each answer must leave behind.
struct CloseCase {
  MessageAnswer answer;
  bool closes;
  const char* stored;     // DESCRICAO of item 10 in the database afterwards
  const char* shownOpen;  // the row while the form is still open after the close
};

class CloseWithChanges : public DetailFormTest, public ::testing::WithParamInterface<CloseCase> {};

// The text typed into DBEdit1 is not yet in the field when B_Sair is clicked, yet it still counts
// as a change and the question is asked. Yes saves and closes, No discards and closes, and Cancel
// keeps the form open with the row in Edit showing the typed text. After AlteraRegistro returns,
// every case is in Browse with nothing pending.
TEST_P(CloseWithChanges, AsksAndFollowsTheAnswer) {
  const CloseCase& c = GetParam();
  ASSERT_TRUE(items().locate("CODIGO", 10));
  bool closed = false;
  db::DatasetState stateAfterClose{};
  std::string valueAfterClose;
  onEditor([&](TF_ItemDetalhe& form) {
    form.DBEdit1.setFocus();
    form.DBEdit1.setText("Picanha nobre");  // pending in the edit until it is left
    ui.queueAnswer(c.answer);
    // The click's result is not checked, since with Cancel the form simply stays open.
    click(form.B_Sair);
    closed = !form.isShowing();
    stateAfterClose = items().state();
    valueAfterClose = items().fieldByName("DESCRICAO").asString();
  });
  editor->AlteraRegistro(items());

  // Exactly one box, the question, for every answer.
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].message.text, "Dados alterados. Deseja gravar o registro?");
  EXPECT_EQ(ui.messages()[0].message.icon, ui::MessageIcon::Confirmation);
  EXPECT_EQ(ui.messages()[0].message.buttons, ui::MessageButtons::YesNoCancel);
  EXPECT_EQ(closed, c.closes);
  if (!c.closes) {
    EXPECT_EQ(stateAfterClose, db::DatasetState::Edit);
    EXPECT_EQ(valueAfterClose, c.shownOpen);
  }
  // Only Yes stores the typed text; No and Cancel leave "Picanha".
  EXPECT_EQ(adminText("SELECT DESCRICAO FROM ZAVRO_VEN.ITEM WHERE CODIGO = 10"), c.stored);
  EXPECT_EQ(items().state(), db::DatasetState::Browse);
  EXPECT_FALSE(items().updatesPending());
}

// Cancel differs only in keeping the form open: the row shows "Picanha nobre" while the database
// still holds "Picanha".
INSTANTIATE_TEST_SUITE_P(Answers, CloseWithChanges,
                         ::testing::Values(CloseCase{MessageAnswer::Yes, true, "Picanha nobre", ""},
                                           CloseCase{MessageAnswer::No, true, "Picanha", ""},
                                           CloseCase{MessageAnswer::Cancel, false, "Picanha",
                                                     "Picanha nobre"}));

// The query joins ITEM with GRUPO, and only ITEM is the update target. The row's group is changed
// to 2 by another session before the save. The expected "Picanha nobre/2" shows that the old group
// value 1 was neither written back nor used to find the row, since either would have reset the
// group or found no row.
TEST_F(DetailFormTest, SaveWritesOnlyByKeyAndNeverWritesJoinedColumns) {
  // The list reads a joined description; only the key locates the row.
  list->MainTable.close();
  list->MainTable.setSql(
      "SELECT I.CODIGO, I.DESCRICAO, I.GRUPO, G.NOME_GRUPO FROM ZAVRO_VEN.ITEM I, ZAVRO_VEN.GRUPO G "
      "WHERE G.GRUPO = I.GRUPO ORDER BY I.CODIGO");
  // Writes go only to ZAVRO_VEN.ITEM, never to the joined GRUPO table.
  list->MainTable.setUpdateTarget({"ZAVRO_VEN.ITEM", {}, {}});
  list->MainTable.open();
  // CODIGO alone is flagged as the key that locates the row on save.
  db::SetFlagKey(items(), {"CODIGO"});
  // Empty flags keep the joined NOME_GRUPO out of every write.
  db::SetFlagField(items(), {"NOME_GRUPO"}, db::ProviderFlags{});
  ASSERT_TRUE(items().locate("CODIGO", 10));
  adminRun("UPDATE ZAVRO_VEN.ITEM SET GRUPO = 2 WHERE CODIGO = 10");  // changed elsewhere meanwhile

  onEditor([&](TF_ItemDetalhe& form) {
    items().fieldByName("DESCRICAO").setAsString("Picanha nobre");
    // A change to the joined column in the editor; the check at the end shows group 1 still named
    // Carnes.
    items().fieldByName("NOME_GRUPO").setAsString("nunca gravado");
    EXPECT_TRUE(click(form.B_Grava));
    EXPECT_FALSE(form.isShowing());
  });
  editor->AlteraRegistro(items());

  // No box at all means the save ran without an error.
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(adminText("SELECT DESCRICAO || '/' || GRUPO FROM ZAVRO_VEN.ITEM WHERE CODIGO = 10"),
            "Picanha nobre/2");
  EXPECT_EQ(adminText("SELECT NOME_GRUPO FROM ZAVRO_VEN.GRUPO WHERE GRUPO = 1"), "Carnes");
}

// noUpdate is pasted as is into the UPDATE statement, so "NULL" stores an SQL null rather than
// text.
struct ReadOnlyCase {
  const char* noUpdate;
  bool readOnly;
};

class UpdateRights : public DetailFormTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

// With NO_UPDATE 1, only B_Sair and Sair1 stay enabled, the grid is read-only, and closing after a
// field change asks nothing. With 0 or NULL the question is asked and answered No. Either way the
// change is dropped: Browse, "Picanha" in the field and in the database.
TEST_P(UpdateRights, WithoutThemTheRecordIsShownReadOnly) {
  const ReadOnlyCase& c = GetParam();
  setPermissions("0", c.noUpdate, "0");
  ASSERT_TRUE(items().locate("CODIGO", 10));
  std::vector<std::string> enabledCommands;
  bool gridReadOnly = false;
  bool closedWithoutQuestion = false;
  onEditor([&](TF_ItemDetalhe& form) {
    // Collects the names of every enabled speed button and menu item on the form.
    for (ui::Component* component : form.components()) {
      if (auto* button = dynamic_cast<ui::SpeedButton*>(component); button && button->enabled())
        enabledCommands.push_back(button->name());
      if (auto* item = dynamic_cast<ui::MenuItem*>(component); item && item->enabled())
        enabledCommands.push_back(item->name());
    }
    gridReadOnly = form.DBGrid4.readOnly();
    items().fieldByName("DESCRICAO").setAsString("Picanha nobre");
    // The read-only showing asks no question, so an answer is queued only when the question is
    // expected.
    if (!c.readOnly) ui.queueAnswer(MessageAnswer::No);
    click(form.B_Sair);
    // True only if the form closed and no box of any kind was shown.
    closedWithoutQuestion = !form.isShowing() && ui.messages().empty();
  });
  editor->AlteraRegistro(items());

  EXPECT_EQ(gridReadOnly, c.readOnly);
  EXPECT_EQ(closedWithoutQuestion, c.readOnly);
  if (c.readOnly) {
    EXPECT_EQ(enabledCommands, (std::vector<std::string>{"B_Sair", "Sair1"}));
  } else {
    EXPECT_GT(enabledCommands.size(), 2u);
  }
  EXPECT_EQ(items().state(), db::DatasetState::Browse);
  EXPECT_EQ(items().fieldByName("DESCRICAO").asString(), "Picanha");
  EXPECT_EQ(adminText("SELECT DESCRICAO FROM ZAVRO_VEN.ITEM WHERE CODIGO = 10"), "Picanha");

  // The next new record on the same form gets every control back.
  setPermissions("0", "0", "0");
  bool commandsBack = false;
  onEditor([&](TF_ItemDetalhe& form) {
    commandsBack = form.B_Grava.enabled() && form.B_Novo.enabled() && !form.DBGrid4.readOnly() &&
                   form.get<ui::MenuItem>("Grava1").enabled();
  });
  editor->NovoRegistro(items());
  EXPECT_TRUE(commandsBack);
  // The count of saved controls is back to zero once the controls are given back.
  EXPECT_EQ(editor->SavedObjectsCount(), 0);
}

// NULL in NO_UPDATE behaves like 0: the record stays writable.
INSTANTIATE_TEST_SUITE_P(Flags, UpdateRights,
                         ::testing::Values(ReadOnlyCase{"1", true}, ReadOnlyCase{"0", false},
                                           ReadOnlyCase{"NULL", false}));

// An editor with more command controls than the old fixed table could hold.
class TF_ItemDetalheGrande : public TF_ItemDetalhe {
 public:
  // Adds 600 tool buttons named SpeedButton0 to SpeedButton599 to ToolBar1, on top of the form's
  // own controls.
  TF_ItemDetalheGrande(db::DataSource& source, db::Connection& connection)
      : TF_ItemDetalhe(source, connection) {
    for (int i = 0; i < 600; ++i)
      addToolButton(*this, ToolBar1(), {("SpeedButton" + std::to_string(i)).c_str(), "", ""});
  }
};

// With NO_UPDATE 1, the read-only showing of the big form must disable every speed button except
// B_Sair and save more than 600 controls. With full rights, the next NovoRegistro must enable the
// last added button again.
TEST_F(DetailFormTest, TheSavedControlsTableHoldsAnyNumberOfControls) {
  setPermissions("0", "1", "0");
  auto big = ui::makeForm<TF_ItemDetalheGrande>(list->dsMainTable, connection);
  ASSERT_TRUE(items().locate("CODIGO", 10));
  // Starts at -1 so the final check of 0 also proves the handler ran.
  int stillEnabled = -1;
  // The handler is keyed TF_ItemDetalhe, and the expectation of 0 below requires it to run for the
  // derived form too.
  ui.setModalHandler("TF_ItemDetalhe", [&](ui::Form& form) {
    stillEnabled = 0;
    for (ui::Component* c : form.components())
      if (auto* b = dynamic_cast<ui::SpeedButton*>(c); b && b->enabled() && b->name() != "B_Sair")
        ++stillEnabled;
  });
  big->AlteraRegistro(items());
  EXPECT_EQ(stillEnabled, 0);
  EXPECT_GT(big->SavedObjectsCount(), 600);

  setPermissions("0", "0", "0");
  ui.setModalHandler("TF_ItemDetalhe", [](ui::Form&) {});
  big->NovoRegistro(items());
  EXPECT_TRUE(big->get<ui::SpeedButton>("SpeedButton599").enabled());
}

// B_Grava.click() is a click from program code, not from the user. While the showing is read-only
// it still fails, the form stays open and the database keeps "Picanha".
TEST_F(DetailFormTest, ReadOnlyShowingNeverSavesEvenWhenAskedDirectly) {
  setPermissions("0", "1", "0");
  ASSERT_TRUE(items().locate("CODIGO", 10));
  onEditor([&](TF_ItemDetalhe& form) {
    items().fieldByName("DESCRICAO").setAsString("Picanha nobre");
    EXPECT_FALSE(ui::dispatchEvent([&] { form.B_Grava.click(); }));  // a click from program code
    EXPECT_TRUE(form.isShowing());
  });
  editor->AlteraRegistro(items());
  EXPECT_EQ(adminText("SELECT DESCRICAO FROM ZAVRO_VEN.ITEM WHERE CODIGO = 10"), "Picanha");
}

// name becomes the test name; noInsert and noDelete go to the permission row; warning is the exact
// box text expected.
struct RefusalCase {
  const char* name;
  const char* noInsert;
  const char* noDelete;
  const char* warning;
  std::function<void(TF_ItemDetalhe&, db::Query&)> operation;
};

class Refusals : public DetailFormTest, public ::testing::WithParamInterface<RefusalCase> {};

// Each operation is called directly, and the refusal comes before the editor is shown. The result
// is no modal showing, exactly one warning, the query in Browse, and four rows both in the query
// and in the database.
TEST_P(Refusals, WarnAndTouchNothing) {
  const RefusalCase& c = GetParam();
  setPermissions(c.noInsert, "0", c.noDelete);
  ASSERT_TRUE(items().locate("CODIGO", 10));
  bool shown = false;
  onEditor([&](TF_ItemDetalhe&) { shown = true; });

  // The refused operation ends as a failed event, so dispatchEvent returns false.
  EXPECT_FALSE(ui::dispatchEvent([&] { c.operation(*editor, items()); }));

  EXPECT_FALSE(shown);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].message.text, c.warning);
  EXPECT_EQ(ui.messages()[0].message.icon, ui::MessageIcon::Warning);
  EXPECT_EQ(items().state(), db::DatasetState::Browse);
  EXPECT_EQ(items().recordCount(), 4);
  EXPECT_EQ(adminText("SELECT COUNT(*) FROM ZAVRO_VEN.ITEM"), "4");
}

INSTANTIATE_TEST_SUITE_P(
    Rights, Refusals,
    ::testing::Values(RefusalCase{"NovoRegistro", "1", "0",
                                  "Atenção! Usuário sem permissão para incluir registros.",
                                  [](TF_ItemDetalhe& f, db::Query& q) { f.NovoRegistro(q); }},
                      RefusalCase{"ExcluiRegistro", "0", "1",
                                  "Atenção! Usuário sem permissão para excluir registros.",
                                  [](TF_ItemDetalhe& f, db::Query& q) { f.ExcluiRegistro(q, true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Inside an edit of row 10, B_Novo with NO_INSERT 1 is refused. The row keeps Edit and the typed
// value, the first box is the insert warning, and nothing reaches the database.
TEST_F(DetailFormTest, NovoWithoutInsertRightsRefusesInsideTheEditor) {
  setPermissions("1", "0", "0");
  ASSERT_TRUE(items().locate("CODIGO", 10));
  onEditor([&](TF_ItemDetalhe& form) {
    items().fieldByName("DESCRICAO").setAsString("Picanha nobre");
    EXPECT_FALSE(click(form.B_Novo));
    EXPECT_EQ(items().state(), db::DatasetState::Edit);
  });
  editor->AlteraRegistro(items());
  EXPECT_EQ(messageTexts().front(), "Atenção! Usuário sem permissão para incluir registros.");
  EXPECT_EQ(adminText("SELECT DESCRICAO FROM ZAVRO_VEN.ITEM WHERE CODIGO = 10"), "Picanha");
}

// NovoRegistro opens the editor in Insert with focus on the first field. B_Novo saves 50 and
// starts another insert, and B_Grava saves 60, so both rows are stored and nothing remains
// pending.
TEST_F(DetailFormTest, NovoRegistroSavesANewRowAndNovoStartsAnother) {
  onEditor([&](TF_ItemDetalhe& form) {
    EXPECT_EQ(items().state(), db::DatasetState::Insert);
    EXPECT_TRUE(form.DBEdit1.focused());  // the first field
    items().fieldByName("CODIGO").setAsInteger(50);
    items().fieldByName("DESCRICAO").setAsString("Cupim");
    EXPECT_TRUE(click(form.B_Novo));
    EXPECT_EQ(items().state(), db::DatasetState::Insert);
    items().fieldByName("CODIGO").setAsInteger(60);
    items().fieldByName("DESCRICAO").setAsString("Fraldinha");
    EXPECT_TRUE(click(form.B_Grava));
  });
  editor->NovoRegistro(items());
  EXPECT_EQ(adminText("SELECT COUNT(*) FROM ZAVRO_VEN.ITEM WHERE CODIGO IN (50, 60)"), "2");
  EXPECT_FALSE(items().updatesPending());
}

// Answering No to the close question drops the unsaved insert: still four rows, Browse.
TEST_F(DetailFormTest, ClosingANewRecordUnsavedCancelsIt) {
  onEditor([&](TF_ItemDetalhe& form) {
    items().fieldByName("CODIGO").setAsInteger(50);
    ui.queueAnswer(MessageAnswer::No);
    click(form.B_Sair);
  });
  editor->NovoRegistro(items());
  EXPECT_EQ(items().recordCount(), 4);
  EXPECT_EQ(items().state(), db::DatasetState::Browse);
  EXPECT_EQ(adminText("SELECT COUNT(*) FROM ZAVRO_VEN.ITEM"), "4");
}

// ask chooses between the question and the answer passed in; deletes is the expected outcome.
struct DeleteCase {
  const char* name;
  bool ask;
  MessageAnswer answer;  // queued when asking, else the one passed in
  bool deletes;
};

class Delete : public DetailFormTest, public ::testing::WithParamInterface<DeleteCase> {};

// With ask true, "Deseja excluir registro?" is shown with Yes and No and the queued answer
// decides. With ask false no box appears and the answer passed in decides. Only Yes removes row
// 20. Either way no transaction or pending change is left, and when the row is kept the cursor
// stays on code 20.
TEST_P(Delete, OnlyTheAnswerYesDeletes) {
  const DeleteCase& c = GetParam();
  ASSERT_TRUE(items().locate("CODIGO", 20));
  if (c.ask) ui.queueAnswer(c.answer);
  editor->ExcluiRegistro(items(), c.ask, c.answer);

  EXPECT_EQ(adminText("SELECT COUNT(*) FROM ZAVRO_VEN.ITEM WHERE CODIGO = 20"), c.deletes ? "0" : "1");
  EXPECT_EQ(items().recordCount(), c.deletes ? 3 : 4);
  EXPECT_FALSE(items().updatesPending());
  EXPECT_FALSE(connection.inTransaction());
  if (c.ask) {
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].message.text, "Deseja excluir registro?");
    EXPECT_EQ(ui.messages()[0].message.buttons, ui::MessageButtons::YesNo);
  } else {
    EXPECT_TRUE(ui.messages().empty());
  }
  if (!c.deletes) {
    EXPECT_EQ(items().fieldByName("CODIGO").asInteger(), 20);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, Delete,
                         ::testing::Values(DeleteCase{"AskedNo", true, MessageAnswer::No, false},
                                           DeleteCase{"AskedYes", true, MessageAnswer::Yes, true},
                                           DeleteCase{"GivenYes", false, MessageAnswer::Yes, true},
                                           DeleteCase{"GivenNo", false, MessageAnswer::No, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Row 30's change is cached and row 20 is removed by the other session before the delete without a
// question. The delete fails with an error box and is rolled back. Row 20 remains in the query,
// the cached change to row 30 is discarded too, and the database still reads Alcatra.
TEST_F(DetailFormTest, FailedDeleteRollsBackAndKeepsTheRow) {
  ASSERT_TRUE(items().locate("CODIGO", 30));
  items().edit();
  items().fieldByName("DESCRICAO").setAsString("Alcatra maturada");
  items().post();
  ASSERT_TRUE(items().locate("CODIGO", 20));
  adminRun("DELETE FROM ZAVRO_VEN.ITEM WHERE CODIGO = 20");

  EXPECT_FALSE(ui::dispatchEvent([&] { editor->ExcluiRegistro(items(), false, MessageAnswer::Yes); }));

  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].message.icon, ui::MessageIcon::Error);
  EXPECT_FALSE(connection.inTransaction());
  EXPECT_EQ(items().recordCount(), 4);
  EXPECT_TRUE(items().locate("CODIGO", 20));
  EXPECT_FALSE(items().updatesPending());  // every cached change was discarded
  EXPECT_EQ(adminText("SELECT DESCRICAO FROM ZAVRO_VEN.ITEM WHERE CODIGO = 30"), "Alcatra");
}

// ConsultaRegistro shows the row in Browse with save and new disabled on both buttons and menu
// items; after it returns, those commands are enabled again.
TEST_F(DetailFormTest, ConsultaRegistroShowsWithoutSaveOrNewAndGivesThemBack) {
  ASSERT_TRUE(items().locate("CODIGO", 10));
  bool commandsOff = false;
  onEditor([&](TF_ItemDetalhe& form) {
    commandsOff = !form.B_Grava.enabled() && !form.B_Novo.enabled() &&
                  !form.get<ui::MenuItem>("Grava1").enabled() && !form.get<ui::MenuItem>("Novo1").enabled();
    EXPECT_EQ(items().state(), db::DatasetState::Browse);
  });
  editor->ConsultaRegistro(items());
  EXPECT_TRUE(commandsOff);
  EXPECT_TRUE(editor->B_Grava.enabled());
  EXPECT_TRUE(editor->get<ui::MenuItem>("Novo1").enabled());
}

// Each title click on DBGrid4 rewrites the Grupos statement. After two clicks, each marker comment
// appears once, there is one ORDER BY clause, and the last line orders by the column clicked last.
// The query stays open and ordered by GRUPO, so its first row is group 1.
TEST_F(DetailFormTest, TwoTitleClicksLeaveOneWhereMarkerAndOneOrderBy) {
  editor->Grupos.open();
  editor->show();
  editor->DBGrid4.userTitleClick("NOME_GRUPO");
  editor->DBGrid4.userTitleClick("GRUPO");

  const auto& lines = editor->Grupos.sql().lines();
  auto count = [&](const std::string& text) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_EQ(count("/* Clausula WHERE */"), 1);
  EXPECT_EQ(count("/* Clausula ORDER BY */"), 1);
  // The quote tells the clause apart from the marker comment, which has "ORDER BY" followed by
  // "*".
  EXPECT_EQ(count("ORDER BY \""), 1);
  EXPECT_EQ(lines.back(), "ORDER BY \"GRUPO\"");
  ASSERT_TRUE(editor->Grupos.active());
  editor->Grupos.first();
  EXPECT_EQ(editor->Grupos.fieldByName("GRUPO").asInteger(), 1);

  editor->DBGrid4.userTitleClick("NOME_GRUPO");
  editor->Grupos.last();
  EXPECT_EQ(editor->Grupos.fieldByName("NOME_GRUPO").asString(), "Embutidos");
  // Zero means every busy state entered for the clicks was left again.
  EXPECT_EQ(ui.busyDepth(), 0);
  editor->hide();
}

// The edit holds typed text not yet in the field. ExecutaOnExit writes it before running DBEdit1's
// exit handler exactly once, so the handler sees "Picanha nobre". Focus stays on DBEdit1 and
// onExit stays assigned.
TEST_F(DetailFormTest, ExecutaOnExitWritesPendingInputRunsTheExitOnceAndKeepsTheFocus) {
  ASSERT_TRUE(items().locate("CODIGO", 10));
  // The row must be in Edit for the field to take the typed text.
  items().edit();
  int exits = 0;
  std::string seenInField;
  editor->DBEdit1.onExit = [&](ui::Component&) {
    ++exits;
    seenInField = items().fieldByName("DESCRICAO").asString();
  };
  editor->show();
  ASSERT_TRUE(editor->DBEdit1.setFocus());
  editor->DBEdit1.setText("Picanha nobre");

  editor->ExecutaOnExit();

  EXPECT_EQ(exits, 1);
  EXPECT_EQ(seenInField, "Picanha nobre");
  EXPECT_TRUE(editor->DBEdit1.focused());
  // The exit handler is still set after the call.
  EXPECT_TRUE(static_cast<bool>(editor->DBEdit1.onExit));
  editor->hide();
  // Drops the edit begun at the start, so row 10 keeps "Picanha".
  items().cancel();
}

}  // namespace
}  // namespace zavro::forms::testing
