// Data-grid columns in the table view: button cells run the column's button
// click on their own row, bands make a second header row over their columns,
// widths and title alignment come from the columns, and date, time, spin and
// currency cells edit in typed editors that write through the model grid.

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTableView>
#include <QTimeEdit>
#include <functional>
#include <string>

#include "platform/ui/qt/band_header.h"
#include "platform/ui/qt/grid_cell_delegate.h"
#include "platform/ui/user_input.h"
#include "qt_fixture.h"

namespace zavro::ui::qt::testing {
namespace {

// Sends the press and then the release with sendEvent, which delivers each at once, so the click
// has been handled when this returns; the release reports no buttons held.
void clickAt(QWidget* target, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

class GridColumnsTest : public EditorsTest {
 protected:
  QTableView* itens() { return widget<QTableView>(form->itens); }
  // Finds the model column whose header text equals the column's caption and returns an invalid
  // index when none matches, so the tests assert isValid before using it.
  QModelIndex cell(int row, const GridColumn& column) {
    QAbstractItemModel* model = itens()->model();
    for (int c = 0; c < model->columnCount(); ++c)
      if (model->headerData(c, Qt::Horizontal).toString() == QString::fromStdString(column.caption))
        return model->index(row, c);
    return {};
  }
};

TEST_F(GridColumnsTest, AButtonCellRunsTheColumnsButtonClickOnItsRow) {
  std::vector<std::string> clickedOn;
  // The handler reads the items' current DESCRICAO at click time, so the recorded text shows which
  // row the dataset was on when the click fired.
  form->descricao.onButtonClick = [&](Component&) {
    clickedOn.push_back(data.items.fieldByName("DESCRICAO").asString());
  };
  showForm();
  // Model rows start at 0, so row 1 is the second item, "Feijão".
  QModelIndex feijao = cell(1, form->descricao);
  ASSERT_TRUE(feijao.isValid());
  EXPECT_EQ(feijao.data().toString(), QString::fromUtf8("Feijão"));
  QRect rect = itens()->visualRect(feijao);

  // A click on the text of the cell is no button click.
  clickAt(itens()->viewport(), rect.topLeft() + QPoint(4, rect.height() / 2));
  EXPECT_TRUE(clickedOn.empty());
  // buttonRect gives the button's area inside the cell rectangle, and its center is a point that
  // lands on the button.
  clickAt(itens()->viewport(), GridCellDelegate::buttonRect(rect).center());
  ASSERT_EQ(clickedOn.size(), 1u);
  EXPECT_EQ(clickedOn[0], "Feijão");
  // The click also makes the grid the form's active control.
  EXPECT_EQ(form->activeControl(), &form->itens);

  // The button acts on the row it is drawn in.
  clickAt(itens()->viewport(),
          GridCellDelegate::buttonRect(itens()->visualRect(cell(2, form->descricao))).center());
  ASSERT_EQ(clickedOn.size(), 2u);
  EXPECT_EQ(clickedOn[1], "Café");
  EXPECT_EQ(form->itens.currentRow(), 2);
}

TEST_F(GridColumnsTest, BandsFormASecondHeaderRowOverTheirColumns) {
  showForm();
  // dynamic_cast yields null if the view's header is not a BandHeader, and the assert stops there.
  auto* header = dynamic_cast<BandHeader*>(itens()->horizontalHeader());
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(header->hasBands());
  int entrega = cell(0, form->entregaCol).column(), hora = cell(0, form->horaCol).column();
  int codigo = cell(0, form->codigo).column();
  EXPECT_EQ(header->bandOf(entrega), QStringLiteral("Entrega"));
  // One band over both of its columns, in the upper half of a header twice as high.
  QRect band = header->bandRect(entrega);
  EXPECT_EQ(band, header->bandRect(hora));
  // The band covers exactly its two adjacent sections, entrega and hora, and starts where entrega
  // starts.
  EXPECT_EQ(band.width(), header->sectionSize(entrega) + header->sectionSize(hora));
  EXPECT_EQ(band.left(), header->sectionViewportPosition(entrega));
  // codigo belongs to no band, so it has no band rectangle.
  EXPECT_TRUE(header->bandRect(codigo).isEmpty());
  auto* classicHeader = dynamic_cast<BandHeader*>(widget<QTableView>(form->classic)->horizontalHeader());
  ASSERT_NE(classicHeader, nullptr);
  EXPECT_FALSE(classicHeader->hasBands());
  // The classic grid has no bands, so its header height is the unit: a banded header is twice
  // that, and a band fills the upper half.
  EXPECT_EQ(header->height(), 2 * classicHeader->height());
  EXPECT_EQ(band.height(), header->height() / 2);
}

// A width of 0 means the case checks only the title alignment.
struct WidthCase {
  const char* grid;
  int section;
  int width;
  Qt::Alignment alignment;
};

TEST_F(GridColumnsTest, ColumnsTakeTheirWidthAndTitleAlignment) {
  showForm();
  // In gridItens, section 5 is Preço, with right-aligned titles from precoCol, and section 2 is
  // Data, left at the default left alignment.
  const WidthCase cases[] = {
      {"gridItens", 0, 103, Qt::AlignHCenter}, {"gridItens", 1, 240, Qt::AlignHCenter},
      {"gridItens", 5, 0, Qt::AlignRight},     {"gridItens", 2, 0, Qt::AlignLeft},
      {"DBGrid1", 0, 103, Qt::AlignHCenter},   {"DBGrid1", 1, 747, Qt::AlignHCenter},
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(std::string(c.grid) + " " + std::to_string(c.section));
    auto* view = widget<QTableView>(form->get<Control>(c.grid));
    if (c.width > 0) {
      EXPECT_EQ(view->columnWidth(c.section), c.width);
    }
    auto alignment =
        view->model()->headerData(c.section, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
    // The mask drops the vertical bits, so only the horizontal alignment is compared.
    EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, c.alignment);
  }
  // A width set by code reaches the view.
  form->codigo.setWidth(150);
  EXPECT_EQ(itens()->columnWidth(0), 150);
}

TEST_F(GridColumnsTest, AGridThatFitsItsColumnsSharesItsWidthInProportion) {
  // Added after the form's construction but before showForm, so the shown window includes it.
  auto& fitting = form->make<DataGrid>(form.get(), "gridEmpresas");
  fitting.setDataSource(&data.companySource);
  fitting.fitColumns = true;
  form->make<GridColumn>(fitting, "colCodigoEmpresa", "Empresa", "CODIGO_EMPRESA").width = 103;
  form->make<GridColumn>(fitting, "colRazaoSocial", "Razão Social", "RAZAO_SOCIAL").width = 747;
  showForm();
  auto* view = widget<QTableView>(fitting);
  ASSERT_NE(view, nullptr);
  for (QSize size : {QSize(900, 640), QSize(1300, 800)}) {
    SCOPED_TRACE(size.width());
    // Two window sizes check that the split follows a resize, with events processed so the view
    // lays out again.
    window().dialog().resize(size);
    QCoreApplication::processEvents();
    int first = view->columnWidth(0), second = view->columnWidth(1);
    EXPECT_EQ(first + second, view->viewport()->width());
    // With a viewport 850 wide, the shares are 103/850 and 747/850, giving 103 and 747; the
    // 8-pixel tolerance absorbs rounding.
    EXPECT_NEAR(first * 747.0 / 103.0, second, 8.0);
  }
}

struct CellCase {
  const char* what;
  const char* column;
  // shown reads the editor's starting text, and change sets a new value through the editor's own
  // type.
  std::function<QString(QWidget*)> shown;
  std::function<void(QWidget*)> change;
  const char* field;
  std::string written;
};

TEST_F(GridColumnsTest, TypedCellsEditInTypedEditorsAndWriteThroughTheModel) {
  const CellCase cases[] = {
      {"date", "colEntrega", [](QWidget* w) { return qobject_cast<QDateEdit*>(w)->text(); },
       [](QWidget* w) { qobject_cast<QDateEdit*>(w)->setDate(QDate(2026, 5, 10)); }, "ENTREGA", "10/05/2026"},
      {"time", "colHora", [](QWidget* w) { return qobject_cast<QTimeEdit*>(w)->text(); },
       [](QWidget* w) { qobject_cast<QTimeEdit*>(w)->setTime(QTime(10, 30)); }, "HORA", "10:30"},
      {"spin", "colQtde", [](QWidget* w) { return QString::number(qobject_cast<QSpinBox*>(w)->value()); },
       [](QWidget* w) { qobject_cast<QSpinBox*>(w)->setValue(9); }, "QTDE", "9"},
      {"currency", "colPreco", [](QWidget* w) { return qobject_cast<QDoubleSpinBox*>(w)->text(); },
       [](QWidget* w) { qobject_cast<QDoubleSpinBox*>(w)->setValue(13.75); }, "PRECO", "13,75"},
  };
  // Editors start from the value, not from its display format.
  const char* shownBefore[] = {"01/04/2026", "08:00", "3", "12,50"};
  showForm();
  // i walks shownBefore in step with cases, so both arrays must stay in the same order.
  int i = 0;
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.what);
    QModelIndex index = cell(0, form->get<GridColumn>(c.column));
    ASSERT_TRUE(index.isValid());
    itens()->setCurrentIndex(index);
    itens()->edit(index);
    // The editor opened by edit() takes focus, which is how the test finds it.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(c.shown(editor), QString::fromUtf8(shownBefore[i++]));
    c.change(editor);
    // Tab commits the editor's value before focus leaves the cell.
    press(editor, Qt::Key_Tab);
    // Tab left the cell (past the last column it also leaves the row).
    EXPECT_EQ(form->itens.cellText(0, c.field), c.written);
    // The model's edit role must agree with the dataset text after the write.
    EXPECT_EQ(cell(0, form->get<GridColumn>(c.column)).data(Qt::EditRole).toString(),
              QString::fromStdString(c.written));
  }
}

TEST_F(GridColumnsTest, ADropDownCellShowsAndChoosesTheListCaption) {
  showForm();
  // The companies' cursor is put on record 3 so the test can show that the lookup neither uses it
  // nor moves it.
  data.companies.setRecNo(3);
  QModelIndex empresa = cell(0, form->empresaCol);
  EXPECT_EQ(empresa.data().toString(), QStringLiteral("Distribuidora Sul S.A."));
  EXPECT_EQ(cell(2, form->empresaCol).data().toString(), QString());  // Null key
  EXPECT_EQ(data.companies.recNo(), 3);                               // the list's cursor stays
  itens()->setCurrentIndex(empresa);
  itens()->edit(empresa);
  auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentText(), QStringLiteral("Distribuidora Sul S.A."));
  // QComboBox emits activated only on a user choice, not on setCurrentIndex, so the test emits it
  // by hand to stand for one.
  combo->setCurrentIndex(2);
  emit combo->activated(2);
  // Index 2 is the third company, whose code is 3.
  EXPECT_EQ(form->itens.cellText(0, "EMPRESA"), "3");
  EXPECT_EQ(cell(0, form->empresaCol).data().toString(), QStringLiteral("Atacado Leste"));
}

TEST_F(GridColumnsTest, PaintingAGridLeavesTheDatasetWhereItIs) {
  showForm();
  // recNo starts at 1 while model rows start at 0, so record 2, Feijão, is model row 1.
  data.items.setRecNo(2);
  data.items.edit();
  data.items.fieldByName("DESCRICAO").setAsString("Feijão preto");
  // grab paints the viewport into a pixmap, which runs the grid's painting without showing
  // anything.
  itens()->viewport()->grab();
  widget<QTableView>(form->classic)->viewport()->grab();
  // After painting, the cursor must stay on record 2 with the unposted edit still open.
  EXPECT_EQ(data.items.recNo(), 2);
  EXPECT_TRUE(data.items.isEditing());
  EXPECT_EQ(data.items.fieldByName("DESCRICAO").asString(), "Feijão preto");
  EXPECT_EQ(cell(1, form->descricao).data().toString(), QString::fromUtf8("Feijão preto"));
}

TEST_F(GridColumnsTest, ARowBeingInsertedIsARowOfTheModelShowingWhatIsTyped) {
  showForm();
  QTableView* classic = widget<QTableView>(form->classic);
  struct Case {
    bool append;
    int newRow;
  };
  // Insert at record 2 puts the new row before Feijão, at model row 1; append puts it after the
  // three rows, at row 3.
  for (const Case& c : {Case{false, 1}, Case{true, 3}}) {
    SCOPED_TRACE(c.append ? "append" : "insert");
    data.items.setRecNo(2);
    c.append ? data.items.append() : data.items.insert();
    data.items.fieldByName("DESCRICAO").setAsString("Milho");
    // Events are processed so both views take up the new row before they are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(itens()->model()->rowCount(), 4);
    EXPECT_EQ(classic->model()->rowCount(), 4);
    EXPECT_EQ(cell(c.newRow, form->descricao).data().toString(), QStringLiteral("Milho"));
    EXPECT_EQ(classic->model()->index(c.newRow, 1).data().toString(), QStringLiteral("Milho"));
    // After an append, row 2 is still Café; after an insert, Feijão has moved down to row 2.
    EXPECT_EQ(cell(2, form->descricao).data().toString(),
              c.append ? QStringLiteral("Café") : QString::fromUtf8("Feijão"));
    EXPECT_EQ(itens()->currentIndex().row(), c.newRow);
    // Cancel drops the new row and returns the cursor to record 2, which is model row 1.
    data.items.cancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(itens()->model()->rowCount(), 3);
    EXPECT_EQ(classic->model()->rowCount(), 3);
    EXPECT_EQ(cell(1, form->descricao).data().toString(), QString::fromUtf8("Feijão"));
    EXPECT_EQ(itens()->currentIndex().row(), 1);
  }
}

TEST_F(GridColumnsTest, NumbersShowInTheColumnsDisplayFormatAndEditAsNumbers) {
  showForm();
  QModelIndex preco = cell(1, form->precoCol);
  EXPECT_EQ(preco.data().toString(), QStringLiteral("R$ 8,75"));
  // The edit role drops the "R$" display format and keeps the comma decimal, so 8.75 reads "8,75".
  EXPECT_EQ(preco.data(Qt::EditRole).toString(), QStringLiteral("8,75"));
  // Qtde has no display format, so the integer 3 shows as plain "3".
  EXPECT_EQ(cell(0, form->qtdeCol).data().toString(), QStringLiteral("3"));
}

}  // namespace
}  // namespace zavro::ui::qt::testing
