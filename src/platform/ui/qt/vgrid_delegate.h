#pragma once
// Editors of the vertical grid's rows by their kind: list, radio and lookup rows
// choose from a drop-down list (the items, or the captions of the list source's
// rows); date, time, spin, number and currency rows use date, time and number
// editors; other rows edit their text. A value chosen or typed is given to
// `write`, which sends it to the model grid.

#include <functional>
#include <string>

#include "platform/ui/qt/model_keys_delegate.h"

namespace zavro::ui {
class VGridRow;
}

namespace zavro::ui::qt {

class VGridDelegate : public ModelKeysDelegate {
 public:
  using RowAt = std::function<VGridRow*(const QModelIndex&)>;
  using Write = std::function<void(VGridRow&, const std::string&)>;
  VGridDelegate(QAbstractItemView* view, RowAt rowAt, Write write);

  // Rows edited by choosing from a list.
  static bool choosesFromList(const VGridRow& row);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  RowAt rowAt_;
  Write write_;
};

}  // namespace zavro::ui::qt
