// Bound check boxes: the state each stored value shows, the click handler on
// every change including the record's value being loaded, the veto that keeps
// the former state, and the value written on a user click.

#include "platform/ui/check_box.h"

#include <string>
#include <vector>

#include "platform/db/abort.h"
#include "platform/ui/form.h"
#include "platform/ui/user_input.h"
#include "ui_fixture.h"

namespace zavro::ui {
namespace {

using testing::MemData;
using testing::UiTest;

class CheckForm : public Form {
 public:
  CheckForm() : Form("TF_Check", "F_Check") {}
  CheckBox& box = make<CheckBox>(this, "DBCheckBox1", "TDBCheckBox");
  CheckBox& other = make<CheckBox>(this, "CheckBox2");
};

struct LoadCase {
  const char* name;
  db::Variant stored;
  const char* checkedValue;
  const char* uncheckedValue;
  CheckState expected;
};

class CheckLoad : public UiTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(CheckLoad, StoredValueGivesTheState) {
  const LoadCase& c = GetParam();
  MemData data({{"FLAG", db::FieldType::Text, 1}}, {{c.stored}});
  auto form = makeForm<CheckForm>();
  form->box.valueChecked = c.checkedValue;
  form->box.valueUnchecked = c.uncheckedValue;
  form->box.bind(&data.source, "FLAG");
  EXPECT_EQ(form->box.state(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    CheckBoxes, CheckLoad,
    ::testing::Values(LoadCase{"one", db::Variant("1"), "1", "0", CheckState::Checked},
                      LoadCase{"zero", db::Variant("0"), "1", "0", CheckState::Unchecked},
                      LoadCase{"null", db::Variant(), "1", "0", CheckState::Grayed},
                      LoadCase{"other_value", db::Variant("4"), "1", "0", CheckState::Grayed},
                      LoadCase{"letter_checked", db::Variant("P"), "P", "B", CheckState::Checked},
                      LoadCase{"letter_unchecked", db::Variant("B"), "P", "B", CheckState::Unchecked}),
    [](const auto& info) { return std::string(info.param.name); });

class CheckClicks : public UiTest {
 protected:
  CheckClicks() {
    form->box.onClick = [this](Component&) {
      clicks.push_back(form->box.checked()                       ? "checked"
                       : form->box.state() == CheckState::Grayed ? "grayed"
                                                                 : "unchecked");
      if (veto && form->box.checked()) throw db::Abort();
    };
    form->box.bind(&data.source, "FLAG");
    form->show();
  }
  MemData data{{{"FLAG", db::FieldType::Int32, 0}},
               {{db::Variant(0)}, {db::Variant(1)}, {db::Variant()}, {db::Variant(1)}}};
  FormPtr<CheckForm> form = makeForm<CheckForm>();
  std::vector<std::string> clicks;
  bool veto = false;
};

TEST_F(CheckClicks, TheClickHandlerRunsWhenTheRecordsValueIsLoadedAndOnlyOnAChange) {
  clicks.clear();
  data.table.next();   // 1
  data.table.next();   // Null
  data.table.next();   // 1
  data.table.first();  // 0
  EXPECT_EQ(clicks, (std::vector<std::string>{"checked", "grayed", "checked", "unchecked"}));
  clicks.clear();
  data.table.setRecNo(1);  // same row, same value: no change, no click
  EXPECT_TRUE(clicks.empty());
}

TEST_F(CheckClicks, AUserClickFocusesTheBoxRunsTheHandlerAndWritesTheField) {
  clicks.clear();
  bool focusedInHandler = false;
  form->box.onClick = [&](Component&) { focusedInHandler = form->box.focused(); };
  form->other.setFocus();
  user::click(form->box);
  EXPECT_TRUE(focusedInHandler);
  EXPECT_TRUE(form->box.checked());
  EXPECT_EQ(data.table.state(), db::DatasetState::Edit);
  EXPECT_EQ(data.table.fieldByName("FLAG").asInteger(), 1);
}

TEST_F(CheckClicks, AVetoKeepsTheFormerStateAndTheField) {
  veto = true;
  clicks.clear();
  EXPECT_TRUE(user::click(form->box) == false);
  EXPECT_FALSE(form->box.checked());
  EXPECT_EQ(data.table.fieldByName("FLAG").asInteger(), 0);
  EXPECT_EQ(clicks, (std::vector<std::string>{"checked"}));
  EXPECT_TRUE(headless.messages().empty());  // the abort is silent
}

TEST_F(CheckClicks, AVetoWhileLoadingKeepsTheFormerState) {
  veto = true;
  EXPECT_THROW(data.table.next(), db::Abort);
  EXPECT_FALSE(form->box.checked());
}

TEST_F(CheckClicks, CodeSettingTheStateRunsTheHandlerAndWritesAnEditedRecord) {
  data.table.edit();
  clicks.clear();
  form->box.setChecked(true);
  EXPECT_EQ(clicks, (std::vector<std::string>{"checked"}));
  EXPECT_EQ(data.table.fieldByName("FLAG").asInteger(), 1);
  form->box.setChecked(true);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(CheckClicks, AClickOnAGrayedBoxChecksIt) {
  data.table.setRecNo(3);
  ASSERT_EQ(form->box.state(), CheckState::Grayed);
  user::setChecked(form->box, false);
  EXPECT_EQ(form->box.state(), CheckState::Unchecked);
  EXPECT_EQ(data.table.fieldByName("FLAG").asInteger(), 0);
}

TEST_F(CheckClicks, ADisabledBoxIgnoresTheUser) {
  form->box.setEnabled(false);
  user::click(form->box);
  EXPECT_FALSE(form->box.checked());
}

}  // namespace
}  // namespace zavro::ui
