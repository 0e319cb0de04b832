#pragma once
// The item model behind both grid kinds: rows and cells of the model grid (its
// dataset after its filter), one column per shown grid column. Cell edits and
// ticks go to the model grid through the user's entry points.

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/grids.h"

namespace zavro::ui::qt {

class Renderer;

// What the Qt side needs of one shown column, for both grid kinds.
struct GridCol {
  bool operator==(const GridCol&) const = default;
  std::string key;    // how the model grid names the column for a cell edit
  std::string field;  // the field shown
  QString title;
  QString band;
  ColumnKind kind = ColumnKind::Text;
  std::string checked = "1";
  std::string unchecked = "0";
  bool editable = true;
  int width = 0;
  TextAlignment titleAlignment = TextAlignment::Left;
  std::string displayFormat;     // numbers in data-grid columns
  GridColumn* column = nullptr;  // data-grid columns only
};

std::vector<GridCol> dbGridColumns(const DbGrid& grid);
std::vector<GridCol> dataGridColumns(const DataGrid& grid);

// Header data role of a column's band caption.
constexpr int kBandRole = Qt::UserRole + 1;

class GridModel : public QAbstractTableModel {
 public:
  using ColumnsOf = std::function<std::vector<GridCol>()>;
  GridModel(Renderer& r, GridBase& grid, ColumnsOf columnsOf, QObject* parent);

  bool alive() const;
  GridBase& grid() const { return grid_; }
  const std::vector<GridCol>& columns() const { return cols_; }
  const GridCol* column(int section) const;
  void reload();

  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // Makes `row` the model grid's current row (as the user would); false if refused.
  bool selectRow(int row);

 private:
  // The text of a cell as shown, and its value as text (what an editor starts
  // from and what a check box compares). Painting never moves the dataset's
  // cursor: rows are read as the dataset's display rows (a row being inserted
  // included) while the grid shows every row of its dataset.
  std::string shownText(int row, const std::string& field) const;
  std::string valueText(int row, const std::string& field) const;
  // The dataset's display row of a shown row; -1 when the rows are filtered.
  int displayRowOf(int row) const;

  Renderer& r_;
  GridBase& grid_;
  ColumnsOf columnsOf_;
  std::vector<GridCol> cols_;
  int rows_ = 0;
  bool everyRowShown_ = false;
  // Per shown column: list captions by key text (drop-down columns), read when
  // the grid reloads.
  std::vector<std::map<std::string, std::string>> captions_;
};

}  // namespace zavro::ui::qt
