/*
 * Builds and fills the vertical grid's cell editors from the row behind each index. rowAt finds
 * the row, and every editor choice depends on the row's kind. setModelData calls write only when
 * the value differs from the row's present one, so closing an editor unchanged sends nothing to
 * the model. An index without a row falls back to the plain text editor of QStyledItemDelegate.
 */
#include "platform/ui/qt/vgrid_delegate.h"

#include <QComboBox>
#include <optional>

#include "platform/ui/list_lookup.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/qt/value_widgets.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::ui::qt {
namespace {

std::optional<ValueWidgetKind> valueKindOf(RowKind kind) {
  switch (kind) {
    case RowKind::Date:
      return ValueWidgetKind::Date;
    case RowKind::Time:
      return ValueWidgetKind::Time;
    case RowKind::Spin:
      return ValueWidgetKind::Integer;
    // Number and currency rows share the two-decimal editor.
    case RowKind::Number:
    case RowKind::Currency:
      return ValueWidgetKind::Decimal;
    default:
      return std::nullopt;
  }
}

std::vector<std::string> choicesOf(const VGridRow& row) {
  // Lookup rows list the captions taken from the list source's field; every other list row uses
  // its own items.
  if (row.kind() == RowKind::LookupList) return listCaptions(row.listSource, row.listField);
  return row.items;
}

}  // namespace

VGridDelegate::VGridDelegate(QAbstractItemView* view, RowAt rowAt, Write write)
    : ModelKeysDelegate(view), rowAt_(std::move(rowAt)), write_(std::move(write)) {}

bool VGridDelegate::choosesFromList(const VGridRow& row) {
  return row.kind() == RowKind::Radio || row.kind() == RowKind::List || row.kind() == RowKind::LookupList;
}

QWidget* VGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  VGridRow* row = rowAt_(index);
  if (!row) return QStyledItemDelegate::createEditor(parent, option, index);
  if (choosesFromList(*row)) {
    auto* combo = new QComboBox(parent);
    for (const std::string& caption : choicesOf(*row)) combo->addItem(qs(caption));
    // Choosing an item is the edit: it goes to the model at once.
    auto* self = const_cast<VGridDelegate*>(this);
    // activated fires only for a choice the user makes, not when setEditorData selects the current
    // item.
    QObject::connect(combo, &QComboBox::activated, combo, [self, combo] { self->commitAndClose(combo); });
    return combo;
  }
  if (std::optional<ValueWidgetKind> kind = valueKindOf(row->kind())) {
    // Spin limits come from the row when it has minValue and maxValue, and apply only when max is
    // greater than min.
    QWidget* editor = makeValueWidget(*kind, parent, limitsOfItem(row));
    // The editor paints its own background over the cell's text.
    editor->setAutoFillBackground(true);
    return editor;
  }
  return QStyledItemDelegate::createEditor(parent, option, index);
}

void VGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  VGridRow* row = rowAt_(index);
  if (auto* combo = qobject_cast<QComboBox*>(editor); combo && row) {
    // A display text that matches no item gives index −1, so nothing is selected.
    combo->setCurrentIndex(combo->findText(qs(row->displayText()), Qt::MatchExactly));
  } else if (row && valueKindOf(row->kind())) {
    showModelText(editor, row->valueText());
  } else {
    QStyledItemDelegate::setEditorData(editor, index);
  }
}

void VGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  VGridRow* row = rowAt_(index);
  if (auto* combo = qobject_cast<QComboBox*>(editor); combo && row) {
    std::string chosen = ss(combo->currentText());
    // Index −1 means no item is chosen, so nothing is written.
    if (combo->currentIndex() >= 0 && chosen != row->displayText()) write_(*row, chosen);
  } else if (row && valueKindOf(row->kind())) {
    // A blank editor gives "", which writes an empty value when the row had one.
    std::string text = modelText(editor);
    if (text != row->valueText()) write_(*row, text);
  } else {
    QStyledItemDelegate::setModelData(editor, model, index);
  }
}

}  // namespace zavro::ui::qt
