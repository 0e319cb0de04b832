// Focus and exit rules: the four outcomes of an exit handler, a focus request made
// inside an exit handler, can-focus on hidden pages, sheets shown by page
// selection, and bound edits writing their text before their exit handler.

#include <functional>
#include <string>
#include <vector>

#include "platform/db/abort.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/pages.h"
#include "platform/ui/user_input.h"
#include "ui_fixture.h"

namespace zavro::ui {
namespace {

using testing::UiTest;

class FocusForm : public Form {
 public:
  FocusForm() : Form("TF_Focus", "F_Focus") {}
  Panel& panel = make<Panel>(this, "Panel1");
  Edit& edit1 = make<Edit>(&panel, "Edit1");
  Edit& edit2 = make<Edit>(&panel, "Edit2");
  Edit& edit3 = make<Edit>(&panel, "Edit3");
  PageControl& pages = make<PageControl>(this, "PageControl1");
  TabSheet& sheetA = make<TabSheet>(pages, "TabSheetA");
  PageControl& inner = make<PageControl>(&sheetA, "PageControlInner");
  TabSheet& sheetA1 = make<TabSheet>(inner, "TabSheetA1");
  Edit& editA1 = make<Edit>(&sheetA1, "EditA1");
  TabSheet& sheetA2 = make<TabSheet>(inner, "TabSheetA2");
  Edit& editA2 = make<Edit>(&sheetA2, "EditA2");
  TabSheet& sheetB = make<TabSheet>(pages, "TabSheetB");
  Edit& editB = make<Edit>(&sheetB, "EditB");
  Panel& hidden = make<Panel>(this, "PanelHidden");
  Edit& editHidden = make<Edit>(&hidden, "EditHidden");
  GroupBox& group = make<GroupBox>(this, "GroupBox1");
  Edit& editInGroup = make<Edit>(&group, "EditInGroup");
  Label& label = make<Label>(this, "Label1");
  SpeedButton& speed = make<SpeedButton>(this, "SpeedButton1");
};

struct ExitCase {
  const char* name;
  std::function<void(FocusForm&)> exitHandler;
  const char* focusedAfter;
  std::vector<std::string> entered;  // enter handlers run by the move
};

class ExitOutcomes : public UiTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitOutcomes, FocusEndsWhereTheExitHandlerLeavesIt) {
  const ExitCase& c = GetParam();
  auto form = makeForm<FocusForm>();
  form->show();
  ASSERT_TRUE(form->edit1.focused());
  std::vector<std::string> entered;
  for (Edit* e : {&form->edit1, &form->edit2, &form->edit3})
    e->onEnter = [&entered](Component& s) { entered.push_back(s.name()); };
  FocusForm& f = *form;
  form->edit1.onExit = [&f, &c](Component&) { c.exitHandler(f); };

  user::focus(form->edit2);

  EXPECT_EQ(form->activeControl()->name(), c.focusedAfter);
  EXPECT_EQ(entered, c.entered);
  EXPECT_TRUE(headless.messages().empty() || headless.messages().back().message.text == "aviso");
}

INSTANTIATE_TEST_SUITE_P(
    Focus, ExitOutcomes,
    ::testing::Values(
        ExitCase{"returns", [](FocusForm&) {}, "Edit2", {"Edit2"}},
        ExitCase{"aborts", [](FocusForm&) { throw db::Abort(); }, "Edit1", {}},
        ExitCase{"refocuses_itself", [](FocusForm& f) { f.edit1.setFocus(); }, "Edit1", {}},
        ExitCase{"redirects_then_aborts",
                 [](FocusForm& f) {
                   f.edit3.setFocus();
                   throw db::Abort();
                 },
                 "Edit3",
                 {"Edit3"}},
        ExitCase{"redirects_and_returns", [](FocusForm& f) { f.edit3.setFocus(); }, "Edit3", {"Edit3"}},
        ExitCase{"shows_a_message_and_returns",
                 [](FocusForm&) { messageBox("aviso", MessageIcon::Warning); },
                 "Edit2",
                 {"Edit2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExitOutcomes, AnErrorInTheExitHandlerIsShownAndKeepsTheFocus) {
  auto form = makeForm<FocusForm>();
  form->show();
  form->edit1.onExit = [](Component&) { throw std::runtime_error("Código inválido"); };
  EXPECT_FALSE(user::focus(form->edit2));
  EXPECT_TRUE(form->edit1.focused());
  ASSERT_EQ(headless.messages().size(), 1u);
  EXPECT_EQ(headless.messages()[0].message.text, "Código inválido");
  EXPECT_EQ(headless.messages()[0].message.icon, MessageIcon::Error);
}

struct CanFocusCase {
  const char* control;
  bool canFocus;
};

class CanFocus : public UiTest, public ::testing::WithParamInterface<CanFocusCase> {};

TEST_P(CanFocus, FollowsVisibilityEnablingAndPages) {
  auto form = makeForm<FocusForm>();
  form->hidden.setVisible(false);
  form->group.setEnabled(false);
  form->show();
  Control& c = form->get<Control>(GetParam().control);
  EXPECT_EQ(c.canFocus(), GetParam().canFocus);
  // Focusing a control that cannot take the focus does nothing and never fails.
  Control* before = form->activeControl();
  EXPECT_EQ(c.setFocus(), GetParam().canFocus);
  EXPECT_EQ(form->activeControl(), GetParam().canFocus ? &c : before);
}

INSTANTIATE_TEST_SUITE_P(Focus, CanFocus,
                         ::testing::Values(CanFocusCase{"Edit2", true}, CanFocusCase{"EditA1", true},
                                           CanFocusCase{"EditA2", false}, CanFocusCase{"EditB", false},
                                           CanFocusCase{"EditHidden", false},
                                           CanFocusCase{"EditInGroup", false}, CanFocusCase{"Label1", false},
                                           CanFocusCase{"SpeedButton1", false}),
                         [](const auto& info) { return std::string(info.param.control); });

TEST_F(CanFocus, NothingCanTakeTheFocusBeforeTheFormShows) {
  auto form = makeForm<FocusForm>();
  EXPECT_FALSE(form->edit1.canFocus());
  form->onShow = [&](Component&) { EXPECT_TRUE(form->edit2.canFocus()); };
  form->show();
  EXPECT_TRUE(form->edit1.canFocus());
}

TEST_F(CanFocus, SelectingThePageFirstLetsItsControlTakeTheFocus) {
  auto form = makeForm<FocusForm>();
  form->show();
  EXPECT_FALSE(form->editB.setFocus());
  form->pages.setActivePage(&form->sheetB);
  EXPECT_TRUE(form->editB.setFocus());
  EXPECT_TRUE(form->editB.focused());
}

TEST_F(CanFocus, ShowFocusesTheDesignActiveControlOrTheFirstInTabOrder) {
  auto form = makeForm<FocusForm>();
  form->setActiveControl(&form->edit3);
  form->show();
  EXPECT_TRUE(form->edit3.focused());

  auto other = makeForm<FocusForm>();
  other->edit1.setTabOrder(5);
  other->show();
  EXPECT_TRUE(other->edit2.focused());
}

TEST_F(CanFocus, SheetShowHandlersRunWhenTheSheetBecomesShowingAlsoThroughAnOuterPage) {
  std::vector<std::string> log;
  auto form = makeForm<FocusForm>();
  for (TabSheet* s : {&form->sheetA, &form->sheetA1, &form->sheetA2, &form->sheetB}) {
    s->onShow = [&log](Component& c) { log.push_back("show " + c.name()); };
    s->onHide = [&log](Component& c) { log.push_back("hide " + c.name()); };
  }
  int changes = 0;
  form->pages.onChange = [&](Component&) { ++changes; };
  form->show();
  EXPECT_EQ(log, (std::vector<std::string>{"show TabSheetA", "show TabSheetA1"}));
  log.clear();
  form->pages.setActivePage(&form->sheetB);  // by code: no change handler
  EXPECT_EQ(log, (std::vector<std::string>{"hide TabSheetA", "hide TabSheetA1", "show TabSheetB"}));
  EXPECT_EQ(changes, 0);
  log.clear();
  form->inner.setActivePage(&form->sheetA2);  // inner page of a hidden sheet: nothing shows
  EXPECT_TRUE(log.empty());
  // Sheets are chosen by caption, never by name; an unknown tab is the caller's error.
  EXPECT_THROW(user::choose(form->pages, "TabSheetA"), InteractionError);
  EXPECT_EQ(changes, 0);
  form->sheetA.setCaption("Geral");
  user::choose(form->pages, "Geral");
  EXPECT_EQ(log, (std::vector<std::string>{"show TabSheetA", "show TabSheetA2", "hide TabSheetB"}));
  EXPECT_EQ(changes, 1);
}

TEST_F(CanFocus, ReleasingTheActiveSheetSelectsAnother) {
  auto form = makeForm<FocusForm>();
  form->release(form->editB);
  form->release(form->sheetB);
  form->pages.setActivePage(nullptr);
  EXPECT_EQ(form->pages.activePage(), nullptr);
  form->pages.setActivePage(&form->sheetA);
  TabSheet& extra = form->make<TabSheet>(form->pages, "TabSheetExtra");
  form->pages.setActivePage(&extra);
  form->release(extra);
  EXPECT_EQ(form->pages.activePage(), &form->sheetA);
  EXPECT_EQ(form->pages.pageCount(), 1);
}

TEST_F(CanFocus, ARefusedExitKeepsThePageWhenCodeSelectsAnother) {
  auto form = makeForm<FocusForm>();
  form->show();
  ASSERT_TRUE(form->editA1.setFocus());
  form->editA1.onExit = [](Component&) { throw db::Abort(); };
  EXPECT_THROW(form->pages.setActivePage(&form->sheetB), db::Abort);
  EXPECT_EQ(form->pages.activePage(), &form->sheetA);
  EXPECT_TRUE(form->editA1.focused());
}

TEST_F(CanFocus, SpeedButtonClickLeavesTheFocusWherePushButtonTakesIt) {
  auto form = makeForm<FocusForm>();
  Button& button = form->make<Button>(&form->panel, "Button1");
  int exits = 0, clicks = 0;
  form->edit1.onExit = [&](Component&) { ++exits; };
  form->speed.onClick = [&](Component&) { ++clicks; };
  button.onClick = [&](Component&) { ++clicks; };
  form->show();
  user::click(form->speed);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(form->edit1.focused());
  user::click(button);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(button.focused());
  // A disabled speed button ignores the user, but program code may still click it.
  form->speed.setEnabled(false);
  user::click(form->speed);
  EXPECT_EQ(clicks, 2);
  form->speed.click();
  EXPECT_EQ(clicks, 3);
}

class BoundEditExit : public UiTest {};

TEST_F(BoundEditExit, TheFieldHoldsTheTypedTextWhenTheExitHandlerRuns) {
  testing::MemData data({{"CODIGO", db::FieldType::Int32, 0}, {"NOME", db::FieldType::Text, 40}},
                        {{db::Variant(1), db::Variant("um")}});
  auto form = makeForm<FocusForm>();
  form->edit1.bind(&data.source, "CODIGO");
  form->show();
  EXPECT_EQ(form->edit1.text(), "1");
  std::string seen;
  form->edit1.onExit = [&](Component&) { seen = data.table.fieldByName("CODIGO").asString(); };
  user::typeText(form->edit1, "42");
  EXPECT_EQ(data.table.state(), db::DatasetState::Edit);
  EXPECT_EQ(data.table.fieldByName("CODIGO").asString(), "1");  // not yet: still typing
  user::leave(*form);
  EXPECT_EQ(seen, "42");
  EXPECT_TRUE(form->edit2.focused());
}

TEST_F(BoundEditExit, AValueTheFieldRefusesKeepsTheFocusAndIsShown) {
  testing::MemData data({{"CODIGO", db::FieldType::Int32, 0}}, {{db::Variant(1)}});
  auto form = makeForm<FocusForm>();
  form->edit1.bind(&data.source, "CODIGO");
  form->show();
  int exits = 0;
  form->edit1.onExit = [&](Component&) { ++exits; };
  user::typeText(form->edit1, "abc");
  user::leave(*form);
  EXPECT_TRUE(form->edit1.focused());
  EXPECT_EQ(exits, 0);
  ASSERT_EQ(headless.messages().size(), 1u);
  EXPECT_EQ(headless.messages()[0].message.icon, MessageIcon::Error);
}

TEST_F(BoundEditExit, DefocusCommitsAndRunsTheExitAndErrorsPropagate) {
  testing::MemData data({{"NOME", db::FieldType::Text, 40}}, {{db::Variant("a")}});
  auto form = makeForm<FocusForm>();
  form->edit2.bind(&data.source, "NOME");
  form->show();
  user::typeText(form->edit2, "novo");
  form->edit2.onExit = [](Component&) { throw db::Abort(); };
  EXPECT_THROW(form->defocus(), db::Abort);
  EXPECT_EQ(data.table.fieldByName("NOME").asString(), "novo");
  EXPECT_TRUE(form->edit2.focused());
  form->edit2.onExit = nullptr;
  form->defocus();
  EXPECT_EQ(form->activeControl(), nullptr);
}

}  // namespace
}  // namespace zavro::ui
