// Grids: a table view over an item model that reads the grid's rows and cells from
// the model grid (its dataset, after its filter). Choosing a row, editing a cell,
// ticking a check-box cell, a title click and a double-click go to the model grid.

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <functional>

#include "platform/ui/grids.h"
#include "platform/ui/interaction.h"
#include "platform/ui/qt/key_input.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/user_input.h"

namespace zavro::ui::qt {
namespace {

struct GridCol {
  std::string key;    // how the model grid names the column for a cell edit
  std::string field;  // the field shown
  QString title;
  QString band;
  ColumnKind kind = ColumnKind::Text;
  std::string checked = "1";
  std::string unchecked = "0";
  bool editable = true;
};

using ColumnsOf = std::function<std::vector<GridCol>()>;

class GridModel : public QAbstractTableModel {
 public:
  GridModel(Renderer& r, GridBase& grid, ColumnsOf columnsOf, QObject* parent)
      : QAbstractTableModel(parent), r_(r), grid_(grid), columnsOf_(std::move(columnsOf)) {
    cols_ = columnsOf_();
  }

  bool alive() const { return !r_.detached() && r_.widgetOf(grid_) != nullptr; }
  const std::vector<GridCol>& columns() const { return cols_; }

  void reload() {
    beginResetModel();
    cols_ = alive() ? columnsOf_() : std::vector<GridCol>{};
    endResetModel();
  }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() || !alive() ? 0 : grid_.rowCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(cols_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!alive() || !index.isValid() || index.column() >= columnCount({})) return {};
    const GridCol& col = cols_[static_cast<std::size_t>(index.column())];
    if (col.kind == ColumnKind::CheckBox) {
      // Null and values other than the checked one show unchecked.
      if (role == Qt::CheckStateRole)
        return grid_.cellText(index.row(), col.field) == col.checked ? Qt::Checked : Qt::Unchecked;
      return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) return qs(grid_.cellText(index.row(), col.field));
    if (role == Qt::TextAlignmentRole && (col.kind == ColumnKind::Currency || col.kind == ColumnKind::Spin))
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount({})) return {};
    const GridCol& col = cols_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return col.title;
    if (role == Qt::ToolTipRole && !col.band.isEmpty()) return col.band;
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!alive() || !index.isValid() || grid_.readOnly()) return f;
    const GridCol& col = cols_[static_cast<std::size_t>(index.column())];
    if (!col.editable) return f;
    return f | (col.kind == ColumnKind::CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!alive() || !index.isValid()) return false;
    GridCol col = cols_[static_cast<std::size_t>(index.column())];
    std::string text;
    if (role == Qt::CheckStateRole) {
      bool on = value.toInt() == Qt::Checked;
      text = on ? col.checked : col.unchecked;
    } else if (role == Qt::EditRole) {
      text = ss(value.toString());
    } else {
      return false;
    }
    GridBase* grid = &grid_;
    int row = index.row();
    if (row != grid_.currentRow() && !r_.run([grid, row] { return user::selectRow(*grid, row); })) return false;
    return r_.run([grid, col, text] { return user::setCell(*grid, col.key, text); });
  }

 private:
  Renderer& r_;
  GridBase& grid_;
  ColumnsOf columnsOf_;
  std::vector<GridCol> cols_;
};

std::vector<GridCol> dbGridColumns(const DbGrid& grid) {
  std::vector<GridCol> cols;
  for (const DbGridColumn& c : grid.shownColumns()) {
    if (!c.visible) continue;
    GridCol col;
    col.key = col.field = c.fieldName;
    col.title = qs(c.title.empty() ? c.fieldName : c.title);
    cols.push_back(col);
  }
  return cols;
}

std::vector<GridCol> dataGridColumns(const DataGrid& grid) {
  std::vector<GridCol> cols;
  for (const GridColumn* c : grid.columns()) {
    if (!c->visible) continue;
    GridCol col{c->name(), c->fieldName, qs(c->caption), qs(c->band), c->kind, c->valueChecked, c->valueUnchecked,
                c->editable && grid.editing};
    cols.push_back(col);
  }
  return cols;
}

// Columns as wide as their titles and contents, the last one filling the rest.
void fitColumns(QTableView* view) {
  if (view->model()->columnCount() == 0 || view->horizontalHeader()->sectionResizeMode(0) == QHeaderView::Stretch)
    return;
  view->resizeColumnsToContents();
  for (int i = 0; i < view->model()->columnCount(); ++i)
    view->setColumnWidth(i, std::clamp(view->columnWidth(i) + 16, 60, 360));
}

// The view, the model and the wiring both grid kinds share.
QTableView* makeGridView(Renderer& r, GridBase& grid, QWidget* parent, ColumnsOf columnsOf,
                         std::function<void(QTableView*)> afterSync) {
  auto* view = new QTableView(parent);
  auto* model = new GridModel(r, grid, std::move(columnsOf), view);
  view->setModel(model);
  view->setFocusPolicy(Qt::ClickFocus);
  view->verticalHeader()->setVisible(false);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
  view->setAlternatingRowColors(true);
  view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                        QAbstractItemView::SelectedClicked);
  view->horizontalHeader()->setStretchLastSection(true);
  view->setMinimumHeight(120);
  new KeyInput(r, grid, *view);
  auto syncing = std::make_shared<bool>(false);
  auto showCurrent = [view, &grid, syncing, afterSync] {
    *syncing = true;
    int column = std::max(0, view->currentIndex().column());
    QModelIndex current = view->model()->index(grid.currentRow(), column);
    view->setCurrentIndex(current);
    if (afterSync) afterSync(view);
    *syncing = false;
  };
  Binding& b = r.bind(grid, view, view);
  b.sync = [view, model, showCurrent, syncing](Property p) {
    switch (p) {
      case Property::Rows: case Property::Columns: case Property::Value: case Property::Text:
      case Property::ReadOnly:
        *syncing = true;
        model->reload();
        fitColumns(view);
        *syncing = false;
        showCurrent();
        break;
      case Property::CurrentRow: case Property::CurrentColumn:
        showCurrent();
        break;
      default:
        break;
    }
  };
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                   [&r, &grid, view, syncing, showCurrent](const QModelIndex& now) {
                     if (*syncing || r.widgetOf(grid) != view || !now.isValid()) return;
                     int row = now.row();
                     if (row != grid.currentRow()) r.run([&grid, row] { return user::selectRow(grid, row); });
                     if (r.widgetOf(grid) == view) showCurrent();
                   });
  QObject::connect(view, &QTableView::doubleClicked, view, [&r, &grid, view] {
    if (r.widgetOf(grid) == view) r.run([&grid] { return user::doubleClick(grid); });
  });
  return view;
}

}  // namespace

QWidget* makeDbGrid(Renderer& r, Control& c, QWidget* parent) {
  auto& grid = dynamic_cast<DbGrid&>(c);
  auto afterSync = [&grid](QTableView* view) {
    if (grid.selectedIndex() >= 0 && grid.selectedIndex() < view->model()->columnCount())
      view->setCurrentIndex(view->model()->index(grid.currentRow(), grid.selectedIndex()));
  };
  QTableView* view = makeGridView(r, grid, parent, [&grid] { return dbGridColumns(grid); }, afterSync);
  view->setSelectionBehavior(grid.rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->horizontalHeader()->setSectionsClickable(true);
  QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, view, [&r, &grid, view](int section) {
    if (r.widgetOf(grid) != view) return;
    auto cols = dbGridColumns(grid);
    if (section < 0 || section >= static_cast<int>(cols.size())) return;
    std::string field = cols[static_cast<std::size_t>(section)].field;
    r.run([&grid, field] { return dispatchEvent([&grid, field] { grid.userTitleClick(field); }); });
  });
  return view;
}

QWidget* makeDataGrid(Renderer& r, Control& c, QWidget* parent) {
  auto& grid = dynamic_cast<DataGrid&>(c);
  QTableView* view = makeGridView(r, grid, parent, [&grid] { return dataGridColumns(grid); }, {});
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  if (grid.fitColumns) view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  return view;
}

}  // namespace zavro::ui::qt
