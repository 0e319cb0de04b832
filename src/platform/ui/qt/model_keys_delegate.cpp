/*
 * Delegates of grids filter their cell editors' key presses. Keys that leave the cell close the
 * editor, Esc reverting and the rest committing first. The delegate then sends a copy of each such
 * key to the view, so the view's own key handling still sees it.
 */
#include "platform/ui/qt/model_keys_delegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace zavro::ui::qt {
namespace {

// Tab, Backtab, Return, Enter and Esc always leave the cell. Up, Down and the page keys leave it
// only from a QLineEdit editor.
bool leavesTheCell(const QKeyEvent& ke, const QWidget* editor) {
  switch (ke.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // Spin, date and list editors use these keys themselves.
      return qobject_cast<const QLineEdit*>(editor) != nullptr;
    default:
      return false;
  }
}

}  // namespace

ModelKeysDelegate::ModelKeysDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}

void ModelKeysDelegate::commitAndClose(QWidget* editor) {
  emit commitData(editor);
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool ModelKeysDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(object);
  // Non-key events, non-widget objects and a destroyed view get the default handling.
  if (!editor || !view_ || event->type() != QEvent::KeyPress)
    return QStyledItemDelegate::eventFilter(object, event);
  auto& ke = static_cast<QKeyEvent&>(*event);
  if (!leavesTheCell(ke, editor)) return QStyledItemDelegate::eventFilter(object, event);
  if (ke.key() == Qt::Key_Escape)
    emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
  else
    commitAndClose(editor);
  // The copy keeps key, modifiers and text. The original is consumed by returning true, so the
  // editor never sees it.
  QKeyEvent again(QEvent::KeyPress, ke.key(), ke.modifiers(), ke.text());
  QApplication::sendEvent(view_, &again);
  return true;
}

}  // namespace zavro::ui::qt
