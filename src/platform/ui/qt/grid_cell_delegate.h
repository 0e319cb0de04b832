#pragma once
// How the cells of a grid are drawn and edited by their column kind: button
// columns show the cell text with an ellipsis button that runs the column's
// button click; date, time, spin and currency columns edit with date, time and
// number editors; drop-down columns with a list of the list source's captions.
// Other columns use the plain text editor.

#include "platform/ui/qt/model_keys_delegate.h"

namespace zavro::ui::qt {

class GridModel;
class Renderer;

class GridCellDelegate : public ModelKeysDelegate {
 public:
  GridCellDelegate(Renderer& r, GridModel& model, QAbstractItemView* view);

  // The area of the ellipsis button inside a cell of a button column.
  static QRect buttonRect(const QRect& cell);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 protected:
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

 private:
  void clickButton(const QModelIndex& index);

  Renderer& r_;
  GridModel& model_;
};

}  // namespace zavro::ui::qt
