// The windowed interaction's other services (busy cursor, folder chooser, the error
// box of the event dispatcher) and popup menus (shortcuts typed in a widget, the
// context menu with its items).

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "platform/ui/user_input.h"
#include "qt_fixture.h"

namespace zavro::ui::qt::testing {
namespace {

// The test first requires that no override cursor is set, so one left over by an earlier test
// would fail here. The outer guard must set the wait cursor, and the inner guard's end must not
// clear it. Only when the outer guard ends does the override go away.
TEST_F(QtTest, TheBusyCursorNestsAndIsRestored) {
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  {
    BusyCursor outer;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    { BusyCursor inner; }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The chooser is a modal dialog that blocks inside chooseFolder. Each pass queues a zero-delay
// timer that fires inside the dialog's own loop, finds the active modal widget and either accepts
// or rejects it.
TEST_F(QtTest, TheFolderChooserReturnsTheChosenFolderOrNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "chosen" : "cancelled");
    QTimer::singleShot(0, [&] {
      auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(chooser, nullptr);
      EXPECT_EQ(chooser->fileMode(), QFileDialog::Directory);
      chooser->setDirectory(dir.path());
      QDialog* dialog = chooser;
      accept ? dialog->accept() : dialog->reject();
    });
    std::optional<std::string> folder =
        interaction().chooseFolder(FolderRequest{dir.path().toStdString(), true});
    if (accept) {
      ASSERT_TRUE(folder.has_value());
      // Both paths are compared in canonical form, so links or separators in the temporary path
      // cannot make the same folder look different.
      EXPECT_EQ(QDir(QString::fromStdString(*folder)).canonicalPath(), QDir(dir.path()).canonicalPath());
    } else {
      EXPECT_FALSE(folder.has_value());
    }
  }
}

TEST_F(QtTest, AnErrorReachingTheDispatcherIsShownInAnErrorBox) {
  showForm();
  QString shown;
  QMessageBox::Icon icon{};
  // The hook gets each box the interaction shows. It records the text and icon, then queues a
  // click on Ok with the box as the timer's context, so the modal box closes itself once its loop
  // runs.
  windows.onMessageBox = [&](QMessageBox& box) {
    shown = box.text();
    icon = box.icon();
    QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
  };
  // The handler's exception must not escape the click. The dispatcher has to catch it, show its
  // exact text in a Critical box and leave the form showing.
  form->novo.onClick = [](Component&) { throw std::runtime_error("ORA-00001: restrição exclusiva violada"); };
  widget<QToolButton>(form->novo)->click();
  EXPECT_EQ(shown, QString::fromUtf8("ORA-00001: restrição exclusiva violada"));
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_TRUE(form->isShowing());
}

TEST_F(QtTest, PopupMenuShortcutsTypedInAWidgetRunTheirItems) {
  showForm();
  int sair = 0;
  int novo = 0;
  form->sairItem.onClick = [&](Component&) { ++sair; };
  form->novoItem.onClick = [&](Component&) { ++novo; };
  QLineEdit* nome = widget<QLineEdit>(form->nome);
  // The key presses go to the line edit and not to a menu, so the items' shortcuts must work while
  // a field has the focus. Each press counts exactly once.
  press(nome, Qt::Key_F4, Qt::ControlModifier);
  press(nome, Qt::Key_Insert);
  EXPECT_EQ(sair, 1);
  EXPECT_EQ(novo, 1);
  // A disabled item's shortcut does nothing.
  form->sairItem.setEnabled(false);
  // The same Ctrl+F4 press after disabling sairItem leaves the counter at 1.
  press(nome, Qt::Key_F4, Qt::ControlModifier);
  EXPECT_EQ(sair, 1);
}

TEST_F(QtTest, TheContextMenuShowsTheModelsItemsAndClicksThroughTheModel) {
  showForm();
  int sair = 0;
  form->sairItem.onClick = [&](Component&) { ++sair; };
  form->novoItem.setEnabled(false);
  QStringList texts;
  std::vector<bool> enabled;
  // The menu runs its own loop, so the checks sit in a queued timer. It reads each action, with a
  // separator written as "-", then activates the last action and presses Return.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
      enabled.push_back(action->isEnabled());
    }
    menu->setActiveAction(menu->actions().back());
    press(menu, Qt::Key_Return);
  });
  QLineEdit* nome = widget<QLineEdit>(form->nome);
  emit nome->customContextMenuRequested(QPoint(4, 4));
  // The tab splits caption from shortcut text and & marks the access key. The disabled novoItem
  // yields false, while the separator and sairItem are enabled.
  EXPECT_EQ(texts, (QStringList{QStringLiteral("&Novo\tIns"), QStringLiteral("-"),
                                QStringLiteral("&Sair\tCtrl+F4")}));
  EXPECT_EQ(enabled, (std::vector<bool>{false, true, true}));
  // One count here shows that Return on the last action ran the model's item.
  EXPECT_EQ(sair, 1);
}

}  // namespace
}  // namespace zavro::ui::qt::testing
