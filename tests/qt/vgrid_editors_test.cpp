// Rows of the vertical grid edit in editors of their kind: a lookup row in a
// drop-down list of its list source's captions, date and spin rows in date and
// spin boxes; what is chosen goes through the model grid into the record.

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/db/format.h"
#include "platform/ui/user_input.h"
#include "qt_fixture.h"

namespace zavro::ui::qt::testing {
namespace {

class VGridEditorsTest : public EditorsTest {
 protected:
  QTreeWidget* tree() { return widget<QTreeWidget>(form->vgrid); }
  QTreeWidgetItem* item(int child) { return tree()->topLevelItem(0)->child(child); }
  // Opens the editor of a row's value and returns it.
  template <class W>
  W* openEditor(int child) {
    tree()->setCurrentItem(item(child), 1);
    tree()->editItem(item(child), 1);
    return tree()->viewport()->findChild<W*>();
  }
};

TEST_F(VGridEditorsTest, ALookupRowIsChosenFromTheListSourcesRows) {
  showForm();
  EXPECT_EQ(item(0)->text(1), QStringLiteral("Comercial Norte Ltda"));
  auto* combo = openEditor<QComboBox>(0);
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(1), QStringLiteral("Distribuidora Sul S.A."));
  EXPECT_EQ(combo->currentText(), QStringLiteral("Comercial Norte Ltda"));
  combo->setCurrentIndex(2);
  emit combo->activated(2);
  // The key of the chosen row is written, and the row shows its caption.
  EXPECT_EQ(data.record.fieldByName("CODIGO_EMPRESA").asInteger(), 3);
  EXPECT_EQ(item(0)->text(1), QStringLiteral("Atacado Leste"));
  EXPECT_EQ(form->vgrid.focusedRow(), &form->empresaRow);
}

TEST_F(VGridEditorsTest, DateAndSpinRowsEditInTypedBoxes) {
  showForm();
  auto* date = openEditor<QDateEdit>(1);
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->text().trimmed(), QString());  // Null shows blank
  date->setDate(QDate(2026, 6, 30));
  press(date, Qt::Key_Return);
  EXPECT_EQ(data.record.fieldByName("PRAZO").asString(), "30/06/2026");
  EXPECT_EQ(item(1)->text(1), QStringLiteral("30/06/2026"));

  auto* dias = openEditor<QSpinBox>(2);
  ASSERT_NE(dias, nullptr);
  EXPECT_EQ(dias->value(), 5);
  dias->setValue(8);
  press(dias, Qt::Key_Tab);
  EXPECT_EQ(data.record.fieldByName("DIAS").asInteger(), 8);
}

TEST_F(VGridEditorsTest, TheRowHeadersTakeTheGridsWidthAndACaptionedButtonSitsBesideTheText) {
  VGridRow& estacoes =
      form->make<VGridRow>(form->vgrid, &form->category, "rowEstacoes", RowKind::ButtonText, "Estações");
  estacoes.onButtonClick = [](Component&) {};
  estacoes.setButtonCaption("Incluir Estações de Trabalho");
  form->vgrid.setRowHeaderWidth(460);
  estacoes.onGetDisplayText = [](VGridRow&, std::string& text) { text = "EST01;EST02"; };
  showForm();
  EXPECT_EQ(tree()->header()->sectionSize(0), 460);
  // The captioned button shares the value cell with the text; the button column stays narrow.
  QWidget* cell = tree()->itemWidget(item(3), 1);
  ASSERT_NE(cell, nullptr);
  auto* button = cell->findChild<QToolButton*>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Incluir Estações de Trabalho"));
  EXPECT_EQ(cell->findChild<QLabel*>()->text(), QStringLiteral("EST01;EST02"));
  EXPECT_LT(tree()->header()->sectionSize(2), button->sizeHint().width());
  int clicks = 0;
  estacoes.onButtonClick = [&](Component&) { ++clicks; };
  button->click();
  EXPECT_EQ(clicks, 1);

  form->vgrid.setRowHeaderWidth(300);
  EXPECT_EQ(tree()->header()->sectionSize(0), 300);
}

}  // namespace
}  // namespace zavro::ui::qt::testing
