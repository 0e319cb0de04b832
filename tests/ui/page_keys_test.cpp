// The page keys: Ctrl+Tab and Ctrl+PgDn select the next page, Ctrl+Shift+Tab and
// Ctrl+PgUp the previous one, on the innermost page control holding the focus (else
// the form's first), going round at the ends and skipping hidden tabs; Left and
// Right on a focused page control move to the neighbouring tab without going round.
// Tab controls made at run time take the same keys.

#include <string>
#include <vector>

#include "platform/db/abort.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/pages.h"
#include "platform/ui/user_input.h"
#include "platform/ui/vertical_grid.h"
#include "ui_fixture.h"

namespace zavro::ui {
namespace {

using testing::UiTest;

class PagesForm : public Form {
 public:
  PagesForm() : Form("TF_Pages", "F_Pages") {}
  Edit& top = make<Edit>(this, "EditTop");
  PageControl& outer = make<PageControl>(this, "PageControl1");
  TabSheet& first = make<TabSheet>(outer, "TabSheet1");
  Edit& editFirst = make<Edit>(&first, "EditFirst");
  PageControl& inner = make<PageControl>(&first, "PageControlInner");
  TabSheet& innerA = make<TabSheet>(inner, "TabSheetA");
  Edit& editA = make<Edit>(&innerA, "EditA");
  TabSheet& innerB = make<TabSheet>(inner, "TabSheetB");
  Edit& editB = make<Edit>(&innerB, "EditB");
  TabSheet& second = make<TabSheet>(outer, "TabSheet2");
  Edit& editSecond = make<Edit>(&second, "EditSecond");
  TabControl& days = make<TabControl>(&second, "tabControlDataEntrega");
  Edit& editDays = make<Edit>(&days, "EditDays");
  TabSheet& third = make<TabSheet>(outer, "TabSheet3");
  Edit& editThird = make<Edit>(&third, "EditThird");
};

class PageKeys : public UiTest {
 protected:
  PageKeys() {
    form->outer.onChange = [this](Component&) { changes.push_back(form->outer.activePage()->name()); };
    form->show();
  }
  std::string press(Control& at, const char* key) {
    user::pressKey(at, *parseShortCut(key));
    return form->outer.activePage()->name() + "/" + form->inner.activePage()->name();
  }
  FormPtr<PagesForm> form = makeForm<PagesForm>();
  std::vector<std::string> changes;
};

struct PageKeyCase {
  const char* key;
  const char* from;   // name of the focused control
  const char* pages;  // outer page / inner page afterwards
};

class PageKeyTable : public PageKeys, public ::testing::WithParamInterface<PageKeyCase> {};

TEST_P(PageKeyTable, SwitchesTheInnermostPageControlHoldingTheFocus) {
  const PageKeyCase& c = GetParam();
  EXPECT_EQ(press(form->get<Control>(c.from), c.key), c.pages);
}

INSTANTIATE_TEST_SUITE_P(Keys, PageKeyTable,
                         ::testing::Values(
                             // Outside every page control: the form's first (the outer one).
                             PageKeyCase{"Ctrl+Tab", "EditTop", "TabSheet2/TabSheetA"},
                             PageKeyCase{"Ctrl+PgDn", "EditTop", "TabSheet2/TabSheetA"},
                             PageKeyCase{"Ctrl+Shift+Tab", "EditTop", "TabSheet3/TabSheetA"},
                             PageKeyCase{"Ctrl+PgUp", "EditTop", "TabSheet3/TabSheetA"},
                             // On the outer page but not inside the inner control.
                             PageKeyCase{"Ctrl+Tab", "EditFirst", "TabSheet2/TabSheetA"},
                             // Inside the inner control: it is the one switched, and goes round.
                             PageKeyCase{"Ctrl+Tab", "EditA", "TabSheet1/TabSheetB"},
                             PageKeyCase{"Ctrl+PgUp", "EditA", "TabSheet1/TabSheetB"},
                             // Keys that are not page keys leave the pages alone.
                             PageKeyCase{"Ctrl+Shift+PgDn", "EditTop", "TabSheet1/TabSheetA"},
                             PageKeyCase{"Ctrl+Alt+Tab", "EditTop", "TabSheet1/TabSheetA"},
                             PageKeyCase{"PgDn", "EditTop", "TabSheet1/TabSheetA"}));

TEST_F(PageKeys, CtrlTabGoesRoundTheVisibleTabsAndRunsTheChangeHandlerEachTime) {
  form->second.setTabVisible(false);
  EXPECT_EQ(press(form->top, "Ctrl+Tab"), "TabSheet3/TabSheetA");
  EXPECT_EQ(press(form->top, "Ctrl+Tab"), "TabSheet1/TabSheetA");
  EXPECT_EQ(changes, (std::vector<std::string>{"TabSheet3", "TabSheet1"}));
  EXPECT_TRUE(form->top.focused());
}

TEST_F(PageKeys, TheFocusedControlOnTheOldPageLeavesForThePageControl) {
  form->editFirst.setFocus();
  press(form->editFirst, "Ctrl+Tab");
  EXPECT_TRUE(form->outer.focused());
  // From the page control itself the keys go on switching its pages.
  EXPECT_EQ(press(form->outer, "Ctrl+Tab"), "TabSheet3/TabSheetA");
}

TEST_F(PageKeys, ARefusedExitKeepsThePageAndTheFocus) {
  form->editFirst.onExit = [](Component&) { throw db::Abort(); };
  form->editFirst.setFocus();
  EXPECT_EQ(press(form->editFirst, "Ctrl+Tab"), "TabSheet1/TabSheetA");
  EXPECT_TRUE(form->editFirst.focused());
  EXPECT_TRUE(changes.empty());
}

// A vertical grid keeps Tab and Enter for its rows, but not Ctrl+Tab.
TEST_F(PageKeys, CtrlTabLeavesAVerticalGridForTheNextPage) {
  auto& grid = form->make<VerticalGrid>(&form->innerA, "DBVerticalGrid1");
  EXPECT_EQ(press(grid, "Ctrl+Tab"), "TabSheet1/TabSheetB");
}

TEST_F(PageKeys, ADisabledPageControlKeepsItsPage) {
  form->outer.setEnabled(false);
  EXPECT_EQ(press(form->top, "Ctrl+Tab"), "TabSheet1/TabSheetA");
  EXPECT_TRUE(changes.empty());
}

TEST_F(PageKeys, LeftAndRightOnTheTabsStopAtTheEnds) {
  form->outer.setFocus();
  EXPECT_EQ(press(form->outer, "Left"), "TabSheet1/TabSheetA");
  EXPECT_EQ(press(form->outer, "Right"), "TabSheet2/TabSheetA");
  EXPECT_EQ(press(form->outer, "Right"), "TabSheet3/TabSheetA");
  EXPECT_EQ(press(form->outer, "Right"), "TabSheet3/TabSheetA");
  EXPECT_EQ(changes, (std::vector<std::string>{"TabSheet2", "TabSheet3"}));
}

// A tab control made at run time holding the focus is switched as a page control is;
// its tabs go round, and Left and Right on it stop at the ends.
TEST_F(PageKeys, TheKeysSwitchATabControlHoldingTheFocus) {
  for (const char* day : {"Segunda", "Terça", "Quarta"}) form->days.addTab(day);
  std::vector<std::string> days;
  form->days.onChange = [&](Component&) { days.push_back(form->days.selectedCaption()); };
  form->outer.setActivePage(&form->second);
  const struct {
    Control* at;
    const char* key;
  } presses[] = {{&form->editDays, "Ctrl+Tab"},  {&form->editDays, "Ctrl+PgDn"},
                 {&form->editDays, "Ctrl+Tab"},  {&form->editDays, "Ctrl+Shift+Tab"},
                 {&form->editDays, "Ctrl+PgUp"}, {&form->days, "Left"},
                 {&form->days, "Left"},          {&form->days, "Right"}};
  for (const auto& p : presses) press(*p.at, p.key);
  EXPECT_EQ(days,
            (std::vector<std::string>{"Terça", "Quarta", "Segunda", "Quarta", "Terça", "Segunda", "Terça"}));
  EXPECT_EQ(form->outer.activePage(), &form->second);
}

class PlainForm : public Form {
 public:
  PlainForm() : Form("TF_Plain", "F_Plain") {}
  Edit& edit1 = make<Edit>(this, "Edit1");
  Edit& edit2 = make<Edit>(this, "Edit2");
};

TEST_F(UiTest, WithoutPageControlsCtrlTabMovesOnAsTabDoes) {
  auto form = makeForm<PlainForm>();
  form->show();
  user::pressKey(form->edit1, *parseShortCut("Ctrl+Tab"));
  EXPECT_TRUE(form->edit2.focused());
  user::pressKey(form->edit2, *parseShortCut("Ctrl+Shift+Tab"));
  EXPECT_TRUE(form->edit1.focused());
}

}  // namespace
}  // namespace zavro::ui
