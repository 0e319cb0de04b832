// The vertical property grid as a tree: category rows as branches, editor rows as
// leaves with the caption, the value and, for rows with a button, a small button.
// Typing a value, ticking a toggle, choosing from a list, date, time and number
// editors (see vgrid_delegate.h) and the row button go to the model grid; the
// tree then shows the model's rows again.

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <map>
#include <memory>

#include "platform/ui/interaction.h"
#include "platform/ui/qt/key_input.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/qt/vgrid_delegate.h"
#include "platform/ui/user_input.h"
#include "platform/ui/vertical_grid.h"

namespace zavro::ui::qt {
namespace {

// Tree columns: caption, value, and the narrow column for rows' uncaptioned buttons.
constexpr int kCaption = 0, kValue = 1, kButton = 2;
// The caption width used when the model gives no row header width of its own.
constexpr int kCaptionColumnWidth = 320, kButtonColumnWidth = 28;

// Keeps the tree in step with a VerticalGrid: items_ maps each model row to its tree item. The
// syncing_ flag marks changes made by this class, so the tree's own signals are not sent back to
// the model.
class VGridView {
 public:
  VGridView(Renderer& r, VerticalGrid& grid, QTreeWidget* tree) : r_(r), grid_(grid), tree_(tree) {}

  // Checked after every model call, because running model code can detach the renderer or give the
  // grid another widget.
  bool alive() const { return !r_.detached() && r_.widgetOf(grid_) == tree_; }

  void build() {
    // Clearing and adding items fires itemChanged and currentItemChanged; the flag makes the
    // handlers ignore them.
    syncing_ = true;
    tree_->clear();
    items_.clear();
    buttons_.clear();
    texts_.clear();
    addRows(nullptr, nullptr);
    syncing_ = false;
    // refresh sets and clears syncing_ itself, so it runs after the flag is reset.
    refresh();
  }

  void refresh() {
    applyHeaderWidth();
    syncing_ = true;
    for (auto& [row, item] : items_) show(*row, *item);
    showFocusedRow();
    syncing_ = false;
  }

  void showRow(VGridRow& row) {
    auto it = items_.find(&row);
    // Rows that were added after the last build have no item and are skipped.
    if (it == items_.end()) return;
    syncing_ = true;
    show(row, *it->second);
    showFocusedRow();
    syncing_ = false;
  }

  VGridRow* rowOf(QTreeWidgetItem* item) const {
    // Linear search; items_ is keyed by row, not by item.
    for (auto& [row, it] : items_)
      if (it == item) return row;
    return nullptr;
  }

  // A value typed or ticked in the tree.
  void edited(QTreeWidgetItem* item, int column) {
    // Only the value column carries a row's value; changes made during syncing come from this
    // class.
    if (syncing_ || !alive() || column != kValue) return;
    VGridRow* row = rowOf(item);
    if (!row || row->isCategory()) return;
    std::string text =
        row->kind() == RowKind::Toggle
            ? (item->checkState(kValue) == Qt::Checked ? row->valueChecked : row->valueUnchecked)
            : ss(item->text(kValue));
    setValue(*row, text);
  }

  void setValue(VGridRow& row, const std::string& text) {
    VerticalGrid* grid = &grid_;
    // The name and grid pointer are copied, so the call looks the row up again by name instead of
    // holding the reference across the model run.
    std::string name = row.name();
    r_.run([grid, name, text] { return user::setCell(*grid, name, text); });
    if (alive()) refresh();
  }

  // A click on the value of a row chosen from a list opens its list editor.
  void clicked(QTreeWidgetItem* item, int column) {
    VGridRow* row = rowOf(item);
    if (column != kValue || !row || !VGridDelegate::choosesFromList(*row)) return;
    // Rows that are read-only or not editing have no editable flag and open no list.
    if (item->flags() & Qt::ItemIsEditable) tree_->editItem(item, kValue);
  }

  void currentChanged(QTreeWidgetItem* item) {
    if (syncing_ || !alive()) return;
    VGridRow* row = rowOf(item);
    // A move to the row that is already focused dispatches nothing.
    if (!row || row == grid_.focusedRow()) return;
    VerticalGrid* grid = &grid_;
    r_.run([grid, row] { return dispatchEvent([grid, row] { grid->setFocusedRow(row); }); });
    if (alive()) refresh();
  }

  void expandedChanged(QTreeWidgetItem* item, bool expanded) {
    if (syncing_ || !alive()) return;
    // Expansion is written straight to the row without going through the renderer's run.
    if (VGridRow* row = rowOf(item)) row->setExpanded(expanded);
  }

 private:
  void addRows(VGridRow* parentRow, QTreeWidgetItem* parentItem) {
    // Depth first: a null parent row lists the top-level rows, and each row's children are added
    // under its item.
    for (VGridRow* row : grid_.childRows(parentRow)) {
      auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(tree_);
      items_[row] = item;
      if (row->isCategory()) {
        // A category shows only its caption across all three columns, with every cell shaded.
        item->setFirstColumnSpanned(true);
        QFont f = tree_->font();
        f.setBold(true);
        item->setFont(kCaption, f);
        for (int c = kCaption; c <= kButton; ++c) item->setBackground(c, QColor(232, 236, 242));
      } else if (row->hasButton()) {
        auto* button = new QToolButton(tree_);
        button->setText(buttonText(*row));
        button->setFocusPolicy(Qt::NoFocus);
        buttons_[row] = button;
        // An uncaptioned button takes the button column, while a captioned one shares the value
        // cell with a label kept in texts_.
        if (row->buttonCaption().empty()) {
          button->setAutoRaise(true);
          tree_->setItemWidget(item, kButton, button);
        } else {
          // A captioned button sits at the right of the row's text, in its value cell.
          auto* cell = new QWidget(tree_);
          auto* layout = new QHBoxLayout(cell);
          layout->setContentsMargins(4, 0, 2, 0);
          layout->setSpacing(4);
          auto* text = new QLabel(cell);
          // Ignored width lets a long value text be cut off instead of widening the cell.
          text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
          layout->addWidget(text, 1);
          texts_[row] = text;
          button->setParent(cell);
          layout->addWidget(button);
          tree_->setItemWidget(item, kValue, cell);
        }
        // The button is the connection context, so the handler ends with the button; it reaches
        // the view through `this`.
        QObject::connect(button, &QToolButton::clicked, button, [this, row] {
          if (!alive()) return;
          r_.run([row] { return dispatchEvent([row] { row->userButtonClick(); }); });
          if (alive()) refresh();
        });
      }
      addRows(row, item);
    }
  }

  // The model's row header width, applied when it changes (the user may drag it in between).
  void applyHeaderWidth() {
    // A model width of 0 or less falls back to 320.
    const int width = grid_.rowHeaderWidth() > 0 ? grid_.rowHeaderWidth() : kCaptionColumnWidth;
    // Resizing only on a new value keeps a width the user dragged when refreshes repeat the same
    // model width.
    if (width == headerWidth_) return;
    headerWidth_ = width;
    tree_->header()->resizeSection(kCaption, width);
  }

  static QString buttonText(const VGridRow& row) {
    return row.buttonCaption().empty() ? QStringLiteral("…") : qs(row.buttonCaption());
  }

  void show(VGridRow& row, QTreeWidgetItem& item) {
    item.setHidden(!row.visible());
    item.setText(kCaption, qs(row.caption()));
    // Categories take only visibility, caption and expansion.
    if (row.isCategory()) {
      item.setExpanded(row.expanded());
      return;
    }
    item.setExpanded(row.expanded());
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Editable only while the row is editing, the row is not read-only and the whole grid is
    // enabled.
    bool editable = row.editing() && !row.readOnly() && grid_.enabled();
    if (row.kind() == RowKind::Toggle) {
      item.setCheckState(kValue, row.valueText() == row.valueChecked ? Qt::Checked : Qt::Unchecked);
      if (editable) flags |= Qt::ItemIsUserCheckable;
    } else if (editable && row.kind() != RowKind::ButtonText) {
      flags |= Qt::ItemIsEditable;
    }
    item.setFlags(flags);
    // Grey style and read-only rows both show grey text.
    QColor text = row.style() == RowStyle::Grey || row.readOnly() ? QColor(110, 110, 110) : QColor(0, 0, 0);
    // Rows with a captioned button show their text in the label, since the item's value text would
    // sit under the cell widget.
    if (auto it = texts_.find(&row); it != texts_.end()) {
      it->second->setText(qs(row.displayText()));
      it->second->setStyleSheet(QStringLiteral("color: %1").arg(text.name()));
    } else {
      item.setText(kValue, qs(row.displayText()));
    }
    item.setForeground(kCaption, text);
    item.setForeground(kValue, text);
    item.setBackground(kValue, row.style() == RowStyle::Grey ? QColor(236, 236, 236) : QColor(255, 255, 255));
    if (auto it = buttons_.find(&row); it != buttons_.end()) {
      // Any text in buttonUnavailable disables the button.
      it->second->setEnabled(row.buttonUnavailable().empty());
      it->second->setText(buttonText(row));
    }
  }

  void showFocusedRow() {
    auto it = items_.find(grid_.focusedRow());
    // Only a real change sets the current item, which avoids extra currentItemChanged signals.
    if (it != items_.end() && tree_->currentItem() != it->second) tree_->setCurrentItem(it->second, kValue);
  }

  Renderer& r_;
  VerticalGrid& grid_;
  QTreeWidget* tree_;
  std::map<VGridRow*, QTreeWidgetItem*> items_;
  std::map<VGridRow*, QToolButton*> buttons_;
  // The tree owns the items, buttons and labels; these maps only point to them.
  std::map<VGridRow*, QLabel*> texts_;  // of the rows whose captioned button shares the value cell
  // True while this class changes the tree.
  bool syncing_ = false;
  // Last width applied to the caption column; 0 before the first refresh.
  int headerWidth_ = 0;
};

}  // namespace

QWidget* makeVerticalGrid(Renderer& r, Control& c, QWidget* parent) {
  auto& grid = dynamic_cast<VerticalGrid&>(c);
  auto* tree = new QTreeWidget(parent);
  tree->setColumnCount(3);
  tree->setHeaderHidden(true);
  tree->setFocusPolicy(Qt::ClickFocus);
  // Any key or a click on the selected item starts editing, besides double-click and the edit key.
  tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  tree->setUniformRowHeights(true);
  tree->setAlternatingRowColors(false);
  tree->setIndentation(14);
  tree->setStyleSheet(QStringLiteral("QTreeView::item { padding: 3px 2px; }"));
  tree->setMinimumHeight(160);
  tree->header()->setStretchLastSection(false);
  tree->header()->setSectionResizeMode(kCaption, QHeaderView::Interactive);
  tree->header()->setSectionResizeMode(kValue, QHeaderView::Stretch);
  tree->header()->setSectionResizeMode(kButton, QHeaderView::Fixed);
  tree->header()->resizeSection(kButton, kButtonColumnWidth);
  // Keys go through the model's key pipeline.
  new KeyInput(r, c, *tree);

  // Shared by the delegate, the connections and the grid's row hook, so it lives as long as any of
  // them holds it.
  auto view = std::make_shared<VGridView>(r, grid, tree);
  tree->setItemDelegate(new VGridDelegate(
      tree, [view, tree](const QModelIndex& index) { return view->rowOf(tree->itemFromIndex(index)); },
      [view](VGridRow& row, const std::string& text) { view->setValue(row, text); }));
  view->build();
  Binding& b = r.bind(c, tree, tree);
  b.sync = [view](Property p) {
    // Only value, row, focus, read-only and enabled changes refresh the tree; a structure change
    // does not call build.
    if (p == Property::Value || p == Property::Rows || p == Property::CurrentRow || p == Property::ReadOnly ||
        p == Property::Enabled)
      view->refresh();
  };
  // Another window may show the same grid (a PNG rendering next to the live
  // window): keep its row hook running and give it back afterwards.
  auto previous = grid.onRowChanged;
  // Each row change re-shows that row while this tree is alive, then passes the row on to the hook
  // that was set before.
  grid.onRowChanged = [view, previous](VGridRow& row, Property what) {
    if (view->alive()) view->showRow(row);
    if (previous) previous(row, what);
  };
  VerticalGrid* g = &grid;
  // On release the grid gets its previous hook back, so the other window keeps getting row
  // changes.
  b.release = [g, previous] { g->onRowChanged = previous; };
  QObject::connect(tree, &QTreeWidget::itemChanged, tree,
                   [view](QTreeWidgetItem* item, int column) { view->edited(item, column); });
  QObject::connect(tree, &QTreeWidget::itemClicked, tree,
                   [view](QTreeWidgetItem* item, int column) { view->clicked(item, column); });
  QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                   [view](QTreeWidgetItem* now) { view->currentChanged(now); });
  QObject::connect(tree, &QTreeWidget::itemExpanded, tree,
                   [view](QTreeWidgetItem* i) { view->expandedChanged(i, true); });
  QObject::connect(tree, &QTreeWidget::itemCollapsed, tree,
                   [view](QTreeWidgetItem* i) { view->expandedChanged(i, false); });
  return tree;
}

}  // namespace zavro::ui::qt
