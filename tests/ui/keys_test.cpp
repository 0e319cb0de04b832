// The key pipeline (popup shortcuts, key-down with form preview, key-press with
// form preview, default handling), the Enter rule of the framework forms, and
// shortcut texts.

#include <string>
#include <vector>

#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"
#include "platform/ui/menus.h"
#include "platform/ui/user_input.h"
#include "ui_fixture.h"

namespace zavro::ui {
namespace {

using testing::UiTest;

// Key preview is on, and onKeyPress applies the Enter rule. memoKeepsEnter decides whether Enter
// in Memo1 becomes a new line ("\r\n") or moves the focus on. The controls are created in tab
// order: Edit1, Memo1, DBGrid1, Edit2.
class KeyForm : public Form {
 public:
  explicit KeyForm(bool memoKeepsEnter) : Form("TF_Keys", "F_Keys") {
    setKeyPreview(true);
    onKeyPress = [this, memoKeepsEnter](Component&, char32_t& key) { enterMovesFocus(key, memoKeepsEnter); };
  }
  PopupMenu& menu = make<PopupMenu>("PopupMenu1");
  MenuItem& save = make<MenuItem>(menu, "Grava1", "&Grava", *parseShortCut("Ctrl+S"));
  // Novo1 gets no onClick handler, yet its Ins shortcut still uses the key up.
  MenuItem& insert = make<MenuItem>(menu, "Novo1", "&Novo", *parseShortCut("Ins"));
  Edit& edit1 = make<Edit>(this, "Edit1");
  Memo& memo = make<Memo>(this, "Memo1");
  DbGrid& grid = make<DbGrid>(this, "DBGrid1");
  Edit& edit2 = make<Edit>(this, "Edit2");
};

class KeyPipeline : public UiTest {
 protected:
  // The handlers are replaced after show(), and every stage appends to log. The form's key-press
  // handler still applies the Enter rule with memos keeping Enter.
  KeyPipeline() {
    form->setPopupMenu(&form->menu);
    form->show();
    form->onKeyDown = [this](Component&, int& key, unsigned) {
      log.push_back("form down " + std::to_string(key));
      // Setting the key to 0 uses it up, so no later stage runs. The default of -1 matches no key.
      if (key == consumeAtFormDown) key = 0;
    };
    form->onKeyPress = [this](Component&, char32_t& key) {
      log.push_back("form press " + std::to_string(key));
      form->enterMovesFocus(key, true);
    };
    form->edit1.onKeyDown = [this](Component&, int& key, unsigned) {
      log.push_back("edit down " + std::to_string(key));
    };
    form->edit1.onKeyPress = [this](Component&, char32_t& key) {
      log.push_back("edit press " + std::to_string(key));
      // A digits-only filter, as code fields have.
      if (!(key >= U'0' && key <= U'9') && key != 8 && key != 3 && key != 22 && key != 24) key = 0;
    };
    form->save.onClick = [this](Component&) { log.push_back("menu Grava1"); };
  }
  FormPtr<KeyForm> form = makeForm<KeyForm>(true);
  std::vector<std::string> log;
  int consumeAtFormDown = -1;
};

struct KeyCase {
  const char* key;
  std::vector<std::string> log;
  // The text is empty whenever the filter or a shortcut stops the key.
  const char* text;  // text of Edit1 after the key
};

class KeyOrder : public KeyPipeline, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyOrder, RunsTheStagesInOrder) {
  user::pressKey(form->edit1, *parseShortCut(GetParam().key));
  EXPECT_EQ(log, GetParam().log);
  EXPECT_EQ(form->edit1.text(), GetParam().text);
}

// Ctrl+S is taken by the popup before any key-down runs. F3 has no key char, so it has no press
// stage. "A" goes down as 65 but is pressed as 97 ('a'), which the digit filter drops, leaving the
// text empty.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyOrder,
    ::testing::Values(KeyCase{"Ctrl+S", {"menu Grava1"}, ""},
                      KeyCase{"F3", {"form down 114", "edit down 114"}, ""},
                      KeyCase{"7", {"form down 55", "edit down 55", "form press 55", "edit press 55"}, "7"},
                      KeyCase{"A", {"form down 65", "edit down 65", "form press 97", "edit press 97"}, ""},
                      // Ins is a shortcut of a menu item without a handler: it is used up all the same.
                      KeyCase{"Ins", {}, ""}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "Ctrl+S" becomes "Ctrl_S".
      std::string n = info.param.key;
      for (char& c : n)
        if (c == '+') c = '_';
      return n;
    });

TEST_F(KeyPipeline, KeyConsumedByThePreviewNeverReachesTheControl) {
  // The form's key-down sets F3 to 0, so neither the edit's key-down nor any press stage runs.
  consumeAtFormDown = vk::F3;
  user::pressKey(form->edit1, *parseShortCut("F3"));
  EXPECT_EQ(log, (std::vector<std::string>{"form down 114"}));
}

TEST_F(KeyPipeline, ADisabledOrHiddenMenuItemLetsItsShortcutPass) {
  form->save.setEnabled(false);
  user::pressKey(form->edit1, *parseShortCut("Ctrl+S"));
  form->save.setEnabled(true);
  form->save.setVisible(false);
  user::pressKey(form->edit1, *parseShortCut("Ctrl+S"));
  // Neither press reaches Grava1. Both go through the two key-down stages only.
  EXPECT_EQ(log, (std::vector<std::string>{"form down 83", "edit down 83", "form down 83", "edit down 83"}));
}

TEST_F(KeyPipeline, TheControlsOwnPopupComesBeforeTheFormsOne) {
  PopupMenu& own = form->make<PopupMenu>("PopupMenu2");
  MenuItem& search = form->make<MenuItem>(own, "Localizar1", "Localizar", *parseShortCut("Enter"));
  search.onClick = [this](Component&) { log.push_back("menu Localizar1"); };
  // The edit's own popup claims Enter before the form's menu or the Enter rule gets it, so the
  // focus does not move.
  form->edit1.setPopupMenu(&own);
  user::pressKey(form->edit1, *parseShortCut("Enter"));
  EXPECT_EQ(log, (std::vector<std::string>{"menu Localizar1"}));
  EXPECT_TRUE(form->edit1.focused());  // the shortcut came before the Enter rule
}

TEST_F(KeyPipeline, TypedTextGoesThroughTheKeyPressFilter) {
  // Each typed character goes through the edit's key-press filter, so "12a3" loses the 'a' and
  // becomes "123".
  user::typeText(form->edit1, "12a3");
  EXPECT_EQ(form->edit1.text(), "123");
}

struct EnterCase {
  const char* focused;
  bool memoKeepsEnter;
  const char* focusedAfter;
  int gridColumnAfter;  // selected column of DBGrid1 afterwards
  const char* memoText;
};

class EnterRule : public UiTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterRule, MovesToTheNextControlExceptInGridsAndMemos) {
  const EnterCase& c = GetParam();
  testing::MemData data(
      {{"A", db::FieldType::Text, 5}, {"B", db::FieldType::Text, 5}, {"C", db::FieldType::Text, 5}},
      {{db::Variant("a"), db::Variant("b"), db::Variant("c")}});
  auto form = makeForm<KeyForm>(c.memoKeepsEnter);
  form->grid.setDataSource(&data.source);
  form->show();
  // With three columns, index 2 is the last one, which makes the grid case start where Enter has
  // to wrap.
  form->grid.setSelectedIndex(c.focused == std::string("DBGrid1") ? 2 : 0);
  Control& start = form->get<Control>(c.focused);
  ASSERT_TRUE(start.setFocus());
  user::pressKey(start, *parseShortCut("Enter"));
  EXPECT_EQ(form->activeControl()->name(), c.focusedAfter);
  EXPECT_EQ(form->grid.selectedIndex(), c.gridColumnAfter);
  EXPECT_EQ(form->memo.text(), c.memoText);
}

// Edit1 moves to Memo1. A memo that keeps Enter gains "\r\n" and keeps the focus, while one that
// does not passes the focus to DBGrid1. Edit2 is last, so it wraps round to Edit1.
INSTANTIATE_TEST_SUITE_P(
    Keys, EnterRule,
    ::testing::Values(EnterCase{"Edit1", true, "Memo1", 0, ""}, EnterCase{"Memo1", true, "Memo1", 0, "\r\n"},
                      EnterCase{"Memo1", false, "DBGrid1", 0, ""},
                      // last column: back to the first, focus stays
                      EnterCase{"DBGrid1", true, "DBGrid1", 0, ""}, EnterCase{"Edit2", true, "Edit1", 0, ""}),
    [](const auto& info) {
      // Memo1 appears twice, so the suffix from memoKeepsEnter keeps every test name unique.
      return std::string(info.param.focused) + (info.param.memoKeepsEnter ? "_detail" : "_root");
    });

TEST_F(EnterRule, AGridMovesItsSelectedColumnRightBeforeWrapping) {
  testing::MemData data({{"A", db::FieldType::Text, 5}, {"B", db::FieldType::Text, 5}},
                        {{db::Variant("a"), db::Variant("b")}});
  auto form = makeForm<KeyForm>(true);
  form->grid.setDataSource(&data.source);
  form->show();
  form->grid.setFocus();
  std::vector<int> seen;
  // With two columns, Enter steps through 0→1, then 1 wraps to 0, then 0→1 again. The focus stays
  // on the grid throughout.
  for (int i = 0; i < 3; ++i) {
    user::pressKey(form->grid, *parseShortCut("Enter"));
    seen.push_back(form->grid.selectedIndex());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
}

// With Memo1 disabled and DBGrid1 hidden, only the two edits can take the focus. Tab and Shift+Tab
// both wrap between them.
TEST_F(EnterRule, TabAndShiftTabMoveInTabOrderSkippingWhatCannotTakeTheFocus) {
  auto form = makeForm<KeyForm>(true);
  form->show();
  form->memo.setEnabled(false);
  form->grid.setVisible(false);
  user::pressKey(form->edit1, *parseShortCut("Tab"));
  EXPECT_TRUE(form->edit2.focused());
  user::pressKey(form->edit2, *parseShortCut("Tab"));
  EXPECT_TRUE(form->edit1.focused());
  user::pressKey(form->edit1, *parseShortCut("Shift+Tab"));
  EXPECT_TRUE(form->edit2.focused());
}

struct ShortCutText {
  const char* text;
  int key;
  unsigned shift;
  const char* canonical;
};

TEST(ShortCuts, ParseAndPrint) {
  // Parsing ignores case and accepts "Delete" and "Insert" as other names for the keys. Printing
  // always gives the short canonical form, such as "Ctrl+Del" or "Ins".
  const ShortCutText cases[] = {
      {"Ctrl+S", 'S', ShiftCtrl, "Ctrl+S"},
      {"Alt+Enter", vk::Return, ShiftAlt, "Alt+Enter"},
      {"ctrl+del", vk::Delete, ShiftCtrl, "Ctrl+Del"},
      {"Ctrl+Delete", vk::Delete, ShiftCtrl, "Ctrl+Del"},
      {"Insert", vk::Insert, ShiftNone, "Ins"},
      {"F9", vk::F9, ShiftNone, "F9"},
      {"Esc", vk::Escape, ShiftNone, "Esc"},
      {"Ctrl+F4", vk::F4, ShiftCtrl, "Ctrl+F4"},
      {"Ctrl+Enter", vk::Return, ShiftCtrl, "Ctrl+Enter"},
      {"F12", vk::F12, ShiftNone, "F12"},
  };
  for (const ShortCutText& c : cases) {
    auto parsed = parseShortCut(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->key, c.key) << c.text;
    EXPECT_EQ(parsed->shift, c.shift) << c.text;
    EXPECT_EQ(shortCutText(*parsed), c.canonical);
  }
  // An unknown modifier and a key past F12 both give an empty result.
  EXPECT_FALSE(parseShortCut("Hyper+S"));
  EXPECT_FALSE(parseShortCut("F13"));
  // Ctrl+V carries key char 22, while F3 has none, which is why F3 skips the key-press stage.
  EXPECT_EQ(keyCharOf(*parseShortCut("Ctrl+V")), 22u);
  EXPECT_EQ(keyCharOf(*parseShortCut("F3")), 0u);
}

}  // namespace
}  // namespace zavro::ui
