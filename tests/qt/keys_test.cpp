// Keys pressed in widgets reach the model's key pipeline, with the form's key
// preview first: navigation keys do what the widget does only when the model left
// them alone, and Tab, Enter and Esc typed into a grid cell's editor reach the grid.

#include "platform/ui/keys.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>
#include <functional>
#include <set>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/ui/user_input.h"
#include "qt_fixture.h"

namespace zavro::ui::qt::testing {
namespace {

class KeysTest : public EditorsTest {
 protected:
  std::vector<int> seen;
  std::set<int> consumed;

  void SetUp() override {
    form->setKeyPreview(true);
    form->onKeyDown = [this](Component&, int& key, unsigned) {
      seen.push_back(key);
      if (consumed.count(key)) key = 0;
    };
  }
  QTableView* itens() { return widget<QTableView>(form->itens); }
};

struct NavigationCase {
  const char* what;
  int qtKey;
  int vkKey;
  bool previewConsumes;
  int rowAfter;
};

TEST_F(KeysTest, ArrowsInAGridGoThroughThePreviewAndTheModelGrid) {
  const NavigationCase cases[] = {
      {"down moves a row", Qt::Key_Down, vk::Down, false, 1},
      {"down consumed by the preview", Qt::Key_Down, vk::Down, true, 1},
      {"up moves back", Qt::Key_Up, vk::Up, false, 0},
      {"page down", Qt::Key_PageDown, vk::PageDown, false, 2},
      {"page up consumed", Qt::Key_PageUp, vk::PageUp, true, 2},
  };
  showForm();
  ASSERT_TRUE(user::focus(form->itens));
  int row = 0;
  for (const NavigationCase& c : cases) {
    SCOPED_TRACE(c.what);
    seen.clear();
    consumed.clear();
    if (c.previewConsumes) consumed.insert(c.vkKey);
    ASSERT_EQ(form->itens.currentRow(), row);
    press(itens(), c.qtKey);
    EXPECT_EQ(seen, std::vector<int>{c.vkKey});
    EXPECT_EQ(form->itens.currentRow(), c.rowAfter);
    // The view follows the model, and did not move on its own.
    EXPECT_EQ(itens()->currentIndex().row(), c.rowAfter);
    row = c.rowAfter;
  }
}

TEST_F(KeysTest, DownOnTheLastRowIsTheModelGridsToAppendARow) {
  showForm();
  ASSERT_TRUE(user::selectRow(form->itens, 2));
  press(itens(), Qt::Key_Down);
  EXPECT_EQ(seen, std::vector<int>{vk::Down});
  EXPECT_EQ(data.items.state(), db::DatasetState::Insert);
  // The view shows the appended row as the model grid's current row.
  EXPECT_EQ(itens()->model()->rowCount(), 4);
  EXPECT_EQ(itens()->currentIndex().row(), 3);
  EXPECT_EQ(form->itens.currentRow(), 3);
}

TEST_F(KeysTest, ArrowsInAnEditMoveTheCaretOnlyWhenTheModelLeftThemAlone) {
  form->setKeyPreview(true);
  auto& edit = form->make<Edit>(form.get(), "edtNome");
  edit.setText("abc");
  showForm();
  QCoreApplication::processEvents();  // the window is rebuilt with the new edit
  ASSERT_TRUE(user::focus(edit));
  auto* line = widget<QLineEdit>(edit);
  ASSERT_NE(line, nullptr);
  line->setCursorPosition(3);
  press(line, Qt::Key_Left);
  EXPECT_EQ(line->cursorPosition(), 2);
  consumed.insert(vk::Left);
  press(line, Qt::Key_Left);
  EXPECT_EQ(line->cursorPosition(), 2);
  // Home is the model's: it puts the caret at the start.
  press(line, Qt::Key_Home);
  EXPECT_EQ(line->cursorPosition(), 0);
  EXPECT_EQ(edit.selStart(), 0);
  EXPECT_EQ(seen, (std::vector<int>{vk::Left, vk::Left, vk::Home}));
}

// What the clipboard holds after copy or cut in a plain and in a password edit.
TEST_F(KeysTest, APasswordEditKeepsItsTextOutOfTheClipboard) {
  auto& plain = form->make<Edit>(form.get(), "edtUsuario");
  plain.setText("usuario");
  auto& password = form->make<Edit>(form.get(), "edtSenha");
  password.setPasswordChar(U'*');
  password.setText("segredo");
  showForm();
  QCoreApplication::processEvents();  // the window is rebuilt with the new edits
  struct Case {
    Edit* edit;
    QKeySequence::StandardKey key;
    QString clipboard;  // afterwards
    std::string text;   // afterwards
  };
  const Case cases[] = {
      {&password, QKeySequence::Copy, "before", "segredo"},
      {&password, QKeySequence::Cut, "before", "segredo"},
      {&plain, QKeySequence::Copy, "usuario", "usuario"},
      {&plain, QKeySequence::Cut, "usuario", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit->name() + " " + std::to_string(static_cast<int>(c.key)));
    QApplication::clipboard()->setText("before");
    ASSERT_TRUE(user::focus(*c.edit));
    c.edit->selectAll();
    auto* line = widget<QLineEdit>(*c.edit);
    ASSERT_NE(line, nullptr);
    const QKeySequence sequence(c.key);
    press(line, sequence[0].key(), sequence[0].keyboardModifiers());
    EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
    EXPECT_EQ(c.edit->text(), c.text);
  }
}

struct CellKeyCase {
  const char* what;
  int qtKey;
  int vkKey;
  std::string cellAfter;
};

TEST_F(KeysTest, TabEnterAndEscInACellEditorReachTheGrid) {
  const CellKeyCase cases[] = {
      {"Esc drops what was typed", Qt::Key_Escape, vk::Escape, "10"},
      {"Enter keeps it", Qt::Key_Return, vk::Return, "77"},
      {"Tab keeps it", Qt::Key_Tab, vk::Tab, "77"},
  };
  showForm();
  for (const CellKeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(user::selectRow(form->itens, 0));
    QModelIndex codigo = itens()->model()->index(0, 0);
    itens()->setCurrentIndex(codigo);
    itens()->edit(codigo);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("77"));
    seen.clear();
    press(editor, c.qtKey);
    EXPECT_EQ(seen, std::vector<int>{c.vkKey});
    EXPECT_EQ(form->itens.cellText(0, "CODIGO"), c.cellAfter);
    EXPECT_EQ(itens()->model()->index(0, 0).data().toString(), QString::fromStdString(c.cellAfter));
  }
}

}  // namespace
}  // namespace zavro::ui::qt::testing
