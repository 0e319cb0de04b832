// Grids: a table view over the grid item model. Choosing a row, editing a cell,
// ticking a check-box cell, a column button, a title click and a double-click go
// to the model grid; column widths (shared in proportion when the grid fits its
// columns), title alignment and bands come from its columns.

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/grids.h"
#include "platform/ui/interaction.h"
#include "platform/ui/qt/band_header.h"
#include "platform/ui/qt/grid_cell_delegate.h"
#include "platform/ui/qt/grid_model.h"
#include "platform/ui/qt/key_input.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/user_input.h"

namespace zavro::ui::qt {
namespace {

// A column's own width, or the width of its title and contents when it has none.
int wantedWidth(QTableView* view, const GridModel& model, int section) {
  int given = model.column(section)->width;
  if (given > 0) return given;
  view->resizeColumnToContents(section);
  return std::clamp(view->columnWidth(section) + 16, 60, 360);
}

// Columns take the width their grid column gives (the others are as wide as their
// titles and contents; the last one fills the rest unless a width is given). A
// grid that fits its columns shares its whole width among them in proportion.
void sizeColumns(QTableView* view, const GridModel& model, bool fit) {
  int count = model.columnCount({});
  if (count == 0) return;
  std::vector<int> wanted;
  bool anyWidth = false;
  for (int i = 0; i < count; ++i) {
    wanted.push_back(wantedWidth(view, model, i));
    anyWidth = anyWidth || model.column(i)->width > 0;
  }
  if (fit) {
    int total = 0;
    for (int w : wanted) total += w;
    int available = view->viewport()->width(), used = 0;
    for (int i = 0; i + 1 < count; ++i) {
      int w =
          static_cast<int>(static_cast<long long>(available) * wanted[static_cast<std::size_t>(i)] / total);
      view->setColumnWidth(i, w);
      used += w;
    }
    view->setColumnWidth(count - 1, std::max(available - used, 20));
    view->horizontalHeader()->setStretchLastSection(false);
    return;
  }
  for (int i = 0; i < count; ++i) view->setColumnWidth(i, wanted[static_cast<std::size_t>(i)]);
  view->horizontalHeader()->setStretchLastSection(!anyWidth);
}

// Runs an action whenever the watched widget is resized.
class ResizeWatch : public QObject {
 public:
  ResizeWatch(QWidget* watched, std::function<void()> resized)
      : QObject(watched), resized_(std::move(resized)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) resized_();
    return false;
  }

 private:
  std::function<void()> resized_;
};

// The view, the model and the wiring both grid kinds share. The current cell is
// the model grid's current row and column.
QTableView* makeGridView(Renderer& r, GridBase& grid, QWidget* parent, GridModel::ColumnsOf columnsOf,
                         bool fit) {
  auto* view = new QTableView(parent);
  auto* model = new GridModel(r, grid, std::move(columnsOf), view);
  view->setHorizontalHeader(new BandHeader(view));
  view->setModel(model);
  view->setItemDelegate(new GridCellDelegate(r, *model, view));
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
  auto showCurrent = [view, &grid, syncing] {
    *syncing = true;
    view->setCurrentIndex(view->model()->index(grid.currentRow(), std::max(0, grid.currentColumn())));
    *syncing = false;
  };
  Binding& b = r.bind(grid, view, view);
  if (fit) new ResizeWatch(view->viewport(), [view, model] { sizeColumns(view, *model, true); });
  b.sync = [view, model, showCurrent, syncing, fit](Property p) {
    switch (p) {
      case Property::Rows:
      case Property::Columns:
      case Property::Value:
      case Property::Text:
      case Property::ReadOnly:
        *syncing = true;
        model->reload();
        sizeColumns(view, *model, fit);
        *syncing = false;
        showCurrent();
        break;
      case Property::CurrentRow:
      case Property::CurrentColumn:
        showCurrent();
        break;
      default:
        break;
    }
  };
  // A cell chosen in the view (a click) becomes the model's current row and column.
  QObject::connect(
      view->selectionModel(), &QItemSelectionModel::currentChanged, view,
      [&r, &grid, view, model, syncing, showCurrent](const QModelIndex& now) {
        if (*syncing || r.widgetOf(grid) != view || !now.isValid()) return;
        if (model->selectRow(now.row()) && now.column() != grid.currentColumn())
          if (const GridCol* col = model->column(now.column())) {
            std::string key = col->key;
            r.run([&grid, key] { return dispatchEvent([&grid, key] { grid.userSelectColumn(key); }); });
          }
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
  QTableView* view = makeGridView(
      r, grid, parent, [&grid] { return dbGridColumns(grid); }, false);
  view->setSelectionBehavior(grid.rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(
      view->horizontalHeader(), &QHeaderView::sectionClicked, view, [&r, &grid, view](int section) {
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
  QTableView* view = makeGridView(
      r, grid, parent, [&grid] { return dataGridColumns(grid); }, grid.fitColumns);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  if (grid.fitColumns) view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return view;
}

}  // namespace zavro::ui::qt
