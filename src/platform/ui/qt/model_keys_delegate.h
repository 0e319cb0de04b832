#pragma once
// The base of the item delegates of grids: while a cell editor is open, Tab,
// Enter and Esc (and, in plain text editors, Up, Down and the page keys) close it
// (keeping the value, except Esc) and then reach the grid itself, so they go
// through the model's key pipeline like keys pressed in the grid.

#include <QAbstractItemView>
#include <QPointer>
#include <QStyledItemDelegate>

namespace zavro::ui::qt {

class ModelKeysDelegate : public QStyledItemDelegate {
 public:
  explicit ModelKeysDelegate(QAbstractItemView* view);

  // Closes `editor` now, keeping its value, as leaving the cell does.
  void commitAndClose(QWidget* editor);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
  QAbstractItemView* view() const { return view_; }

 private:
  QPointer<QAbstractItemView> view_;
};

}  // namespace zavro::ui::qt
