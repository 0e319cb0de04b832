/*
 * Draws and edits grid cells according to the kind of their column, which GridModel looks up by
 * column number. paint and editorEvent serve button columns: the cell text is drawn to the left of
 * a button strip, and a left-button release on that strip selects the row and runs the column's
 * button click through the renderer. createEditor, setEditorData and setModelData must agree on
 * the editor kind for a column: a value editor for date, time, spin and currency columns, a combo
 * of list captions for drop-down columns with a list source, and the standard editor otherwise.
 * Values move through the item model's DisplayRole and EditRole.
 */
#include "platform/ui/qt/grid_cell_delegate.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <optional>

#include "platform/ui/interaction.h"
#include "platform/ui/list_lookup.h"
#include "platform/ui/qt/grid_model.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/qt/value_widgets.h"

namespace zavro::ui::qt {
namespace {

// A nullopt result means the column gets no value editor; createEditor, setEditorData and
// setModelData all ask this function, so they treat a column the same way.
std::optional<ValueWidgetKind> valueKindOf(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Date:
      return ValueWidgetKind::Date;
    case ColumnKind::Time:
      return ValueWidgetKind::Time;
    case ColumnKind::Spin:
      return ValueWidgetKind::Integer;
    case ColumnKind::Currency:
      return ValueWidgetKind::Decimal;
    default:
      return std::nullopt;
  }
}

// A drop-down column without a grid column or a list source falls through to the standard text
// editor.
bool isDropDown(const GridCol& col) {
  return col.kind == ColumnKind::DropDown && col.column && col.column->listSource;
}

}  // namespace

GridCellDelegate::GridCellDelegate(Renderer& r, GridModel& model, QAbstractItemView* view)
    : ModelKeysDelegate(view), r_(r), model_(model) {}

// The button is at most 22 pixels wide, flush with the cell's right edge and inset one pixel top
// and bottom. For a cell spanning x 100 to 199 it covers x 178 to 199; a cell narrower than 22
// pixels is covered entirely.
QRect GridCellDelegate::buttonRect(const QRect& cell) {
  int width = std::min(cell.width(), 22);
  return QRect(cell.right() - width + 1, cell.top() + 1, width, cell.height() - 2);
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const GridCol* col = model_.column(index.column());
  if (!col || col->kind != ColumnKind::Button) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem textOption = option;
  // The text area ends one pixel before the button, so the text is clipped instead of running
  // under it.
  textOption.rect.setRight(buttonRect(option.rect).left() - 1);
  QStyledItemDelegate::paint(painter, textOption, index);
  QStyleOptionButton button;
  button.rect = buttonRect(option.rect);
  button.text = QStringLiteral("…");
  button.state = QStyle::State_Raised;
  // The button is drawn enabled only when the view draws the cell enabled and the model marks it
  // selectable.
  if (option.state & QStyle::State_Enabled && model_.flags(index) & Qt::ItemIsSelectable)
    button.state |= QStyle::State_Enabled;
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

bool GridCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
  const GridCol* col = model_.column(index.column());
  bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
               event->type() == QEvent::MouseButtonDblClick;
  if (col && col->kind == ColumnKind::Button && mouse) {
    auto* me = static_cast<QMouseEvent*>(event);
    // Left-button presses, double clicks and releases on the button are all consumed, so the view
    // neither selects nor starts editing from them; only the release runs the click.
    if (me->button() == Qt::LeftButton && buttonRect(option.rect).contains(me->position().toPoint())) {
      if (event->type() == QEvent::MouseButtonRelease) clickButton(index);
      return true;
    }
  }
  return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void GridCellDelegate::clickButton(const QModelIndex& index) {
  const GridCol* col = model_.column(index.column());
  // Nothing runs when the column has no grid column behind it or the model is no longer alive.
  if (!col || !col->column || !model_.alive()) return;
  // The button acts on its own row: make it the current row first.
  if (!model_.selectRow(index.row())) return;
  GridColumn* column = col->column;
  r_.run([column] { return dispatchEvent([column] { column->userButtonClick(); }); });
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  const GridCol* col = model_.column(index.column());
  if (!col) return QStyledItemDelegate::createEditor(parent, option, index);
  if (std::optional<ValueWidgetKind> kind = valueKindOf(col->kind)) {
    QWidget* editor = makeValueWidget(*kind, parent, limitsOfItem(col->column));
    // Filling the background keeps the cell's painted text from showing through the editor.
    editor->setAutoFillBackground(true);
    return editor;
  }
  if (isDropDown(*col)) {
    auto* combo = new QComboBox(parent);
    for (const std::string& caption : listCaptions(col->column->listSource, col->column->listField))
      combo->addItem(qs(caption));
    // createEditor is const but commitAndClose is not; choosing an item commits it and closes the
    // editor at once, without waiting for focus to leave.
    auto* self = const_cast<GridCellDelegate*>(this);
    QObject::connect(combo, &QComboBox::activated, combo, [self, combo] { self->commitAndClose(combo); });
    return combo;
  }
  return QStyledItemDelegate::createEditor(parent, option, index);
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // The displayed text is matched exactly; when it is not in the list, no item is selected.
    combo->setCurrentIndex(combo->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchExactly));
    return;
  }
  const GridCol* col = model_.column(index.column());
  if (col && valueKindOf(col->kind)) {
    showModelText(editor, ss(index.data(Qt::EditRole).toString()));
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // When no item is chosen (index -1), nothing is written to the model.
    if (combo->currentIndex() >= 0) model->setData(index, combo->currentText(), Qt::EditRole);
    return;
  }
  const GridCol* col = model_.column(index.column());
  if (col && valueKindOf(col->kind)) {
    std::string text = modelText(editor);
    // An editor left as it was shown writes nothing (no edit state for a look).
    if (text != ss(index.data(Qt::EditRole).toString())) model->setData(index, qs(text), Qt::EditRole);
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace zavro::ui::qt
