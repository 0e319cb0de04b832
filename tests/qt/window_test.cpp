// The window as a desktop user expects it: the page keys and the arrows on the
// tabs, tabs in rows that wrap, caption labels as buddies with access keys, radio
// groups as wide as their items, the status bar, and the window's place kept in
// the settings file named by ZAVRO_SETTINGS_FILE.

#include <stdlib.h>

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "fixtures/temp_folder.h"
#include "platform/ui/qt/tab_rows.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/user_input.h"
#include "qt_fixture.h"

namespace zavro::ui::qt::testing {
namespace {

class WindowTest : public QtTest {
 protected:
  QWidget* focusOf(const Control& c) { return window().focusWidgetOf(c); }
  std::string page() const { return form->pages.activePage()->name(); }
};

TEST_F(WindowTest, PageKeysInAFieldSwitchThePagesAndArrowsMoveAlongTheFocusedTabs) {
  showForm();
  ASSERT_TRUE(user::focus(form->nome));
  press(focusOf(form->nome), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(page(), "TabSheet2");
  // The field's page went away: the focus is on the tabs, in the model and in Qt.
  EXPECT_TRUE(form->pages.focused());
  auto* bar = qobject_cast<QTabBar*>(focusOf(form->pages));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), bar);
  EXPECT_EQ(bar->currentIndex(), 1);
  press(bar, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(page(), "TabSheet3");
  press(bar, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(page(), "TabSheet1");
  press(bar, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(page(), "TabSheet3");
  press(bar, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(page(), "TabSheet2");
  press(bar, Qt::Key_Left);
  EXPECT_EQ(page(), "TabSheet1");
  press(bar, Qt::Key_Left);
  EXPECT_EQ(page(), "TabSheet1");
  EXPECT_EQ(bar->currentIndex(), 0);
}

// A tab control made at run time takes the focus on its bar like a page control's
// tabs: the page keys and the arrows switch its tabs, not the pages around it.
TEST_F(WindowTest, PageKeysAndArrowsSwitchAFocusedTabControl) {
  form->tabs.addTab("Quarta");
  showForm();
  ASSERT_TRUE(user::choose(form->pages, form->sheetGrades.caption()));
  ASSERT_TRUE(user::focus(form->tabs));
  auto* bar = qobject_cast<QTabBar*>(focusOf(form->tabs));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), bar);
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
    int tab;
  } steps[] = {
      {Qt::Key_Tab, Qt::ControlModifier, 1},    {Qt::Key_PageDown, Qt::ControlModifier, 2},
      {Qt::Key_Tab, Qt::ControlModifier, 0},    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
      {Qt::Key_PageUp, Qt::ControlModifier, 1}, {Qt::Key_Left, Qt::NoModifier, 0},
      {Qt::Key_Left, Qt::NoModifier, 0}};
  for (const auto& step : steps) {
    press(bar, step.key, step.mods);
    EXPECT_EQ(form->tabs.tabIndex(), step.tab) << step.key;
    EXPECT_EQ(bar->currentIndex(), step.tab) << step.key;
  }
  EXPECT_EQ(page(), "TabSheet2");
}

class MultiLineTabs : public WindowTest {
 protected:
  void SetUp() override {
    form->pages.setMultiLine(true);
    showForm();
  }
  TabRows* rows() { return dynamic_cast<TabRows*>(focusOf(form->pages)); }
};

TEST_F(MultiLineTabs, TabsWrapIntoRowsAsTheWidthShrinks) {
  ASSERT_NE(rows(), nullptr);
  const int wide = rows()->heightForWidth(2000);
  const int narrow = rows()->heightForWidth(rows()->minimumSizeHint().width());
  EXPECT_GT(wide, 0);
  EXPECT_EQ(narrow, 3 * wide);  // one tab a row
  // The window's own tab bar stays hidden.
  auto* tabs = rows()->parentWidget()->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_FALSE(tabs->tabBar()->isVisible());
}

TEST_F(MultiLineTabs, AClickOnATabInALowerRowChoosesItsPage) {
  TabRows* tabRows = rows();
  ASSERT_NE(tabRows, nullptr);
  tabRows->resize(tabRows->minimumSizeHint().width(),
                  tabRows->heightForWidth(tabRows->minimumSizeHint().width()));
  ASSERT_EQ(tabRows->rowCount(), 3);
  const QPoint lastRow(5, tabRows->height() - 5);
  ASSERT_EQ(tabRows->tabAt(lastRow), 2);
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(lastRow), tabRows->mapToGlobal(QPointF(lastRow)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(tabRows, &click);
  EXPECT_EQ(page(), "TabSheet3");
}

TEST_F(MultiLineTabs, PageKeysAndArrowsWorkOnTheRows) {
  ASSERT_TRUE(user::focus(form->pages));
  EXPECT_EQ(QApplication::focusWidget(), rows());
  press(rows(), Qt::Key_Right);
  EXPECT_EQ(page(), "TabSheet2");
  press(rows(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(page(), "TabSheet3");
}

TEST_F(WindowTest, CaptionLabelsAreBuddiesWithAccessKeysTheButtonsDoNotUse) {
  showForm();
  auto* nome = qobject_cast<QLabel*>(window().widgetOf(form->labelNome));
  ASSERT_NE(nome, nullptr);
  EXPECT_EQ(nome->buddy(), focusOf(form->nome));
  // "&Novo" and "Mi&núsculas" took n: the label gets the next free letter.
  EXPECT_EQ(nome->text(), "N&ome");
  EXPECT_EQ(focusOf(form->nome)->accessibleName(), "Nome");
  auto* hora = qobject_cast<QLabel*>(window().widgetOf(form->labelHora));
  ASSERT_NE(hora, nullptr);
  EXPECT_EQ(hora->text(), "&Hora Limite");
  // The caption still reads as the model has it, and follows its changes.
  form->labelHora.setCaption("Hora Final");
  EXPECT_EQ(hora->text(), "&Hora Final");
}

TEST_F(WindowTest, AltAndTheAccessKeyFocusTheLabelledField) {
  showForm();
  window().dialog().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window().dialog()));
  ASSERT_TRUE(user::focus(form->nome));
  QTest::keyClick(&window().dialog(), Qt::Key_H, Qt::AltModifier);
  QCoreApplication::processEvents();
  EXPECT_TRUE(form->hora.focused());
}

TEST_F(WindowTest, ARadioGroupIsAsWideAsItsItems) {
  showForm();
  window().dialog().resize(1200, 700);
  QCoreApplication::processEvents();
  QWidget* group = window().widgetOf(form->modo);
  QWidget* memo = window().widgetOf(form->bevel);
  ASSERT_NE(group, nullptr);
  ASSERT_NE(memo, nullptr);
  EXPECT_LT(group->width(), memo->width() / 2);
}

class StatusForm : public Form {
 public:
  explicit StatusForm(DemoData&) : Form("TF_Status", "F_Status") {}
  Edit& edit = make<Edit>(this, "Edit1");
  StatusBar& bar = make<StatusBar>(this, "StatusBar1", 2);
};

class StatusBarTest : public QtFormTest<DemoData, StatusForm> {};

TEST_F(StatusBarTest, ShowsThePanelsAndFollowsTheirChanges) {
  form->bar.setPanelText(0, "Empresa 1 - Comercial Norte");
  showForm();
  auto* bar = qobject_cast<QStatusBar*>(window().widgetOf(form->bar));
  ASSERT_NE(bar, nullptr);
  auto panels = bar->findChildren<QLabel*>();
  ASSERT_EQ(panels.size(), 2);
  EXPECT_EQ(panels[0]->text(), "Empresa 1 - Comercial Norte");
  EXPECT_EQ(panels[1]->text(), "");
  form->bar.setPanelText(1, "Alterando");
  EXPECT_EQ(panels[1]->text(), "Alterando");
  // Docked at the bottom of the window.
  EXPECT_GT(bar->mapTo(&window().dialog(), QPoint(0, 0)).y(), window().widgetOf(form->edit)->y());
}

class WindowPlace : public QtTest {
 protected:
  WindowPlace() { setenv("ZAVRO_SETTINGS_FILE", settingsFile.c_str(), 1); }
  ~WindowPlace() override { unsetenv("ZAVRO_SETTINGS_FILE"); }
  test_support::TempFolder folder;
  std::string settingsFile = folder.file("janelas.ini");
};

TEST_F(WindowPlace, TheWindowComesBackWithTheSizeItWasLeftWith) {
  showForm();
  window().dialog().resize(900, 640);
  QCoreApplication::processEvents();
  form->close();
  QCoreApplication::processEvents();
  QSettings kept(QString::fromStdString(settingsFile), QSettings::IniFormat);
  EXPECT_TRUE(kept.contains("windows/TF_Demo/geometry"));

  showForm();
  EXPECT_EQ(window().dialog().size(), QSize(900, 640));
}

TEST_F(QtTest, OffscreenWithoutASettingsFileNothingIsKept) {
  unsetenv("ZAVRO_SETTINGS_FILE");
  showForm();
  window().dialog().resize(901, 641);
  form->close();
  QCoreApplication::processEvents();
  showForm();
  EXPECT_NE(window().dialog().size(), QSize(901, 641));
}

}  // namespace
}  // namespace zavro::ui::qt::testing
