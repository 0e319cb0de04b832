/*
 * GridModel presents a grid control to Qt as a flat table. reload() fetches the shown columns
 * through the columnsOf callback and the row count from the grid, and builds each drop-down
 * column's caption map once. It then either signals new values (same shape) or resets the model.
 * data() reads cells through shownText and valueText. These read the dataset's display rows
 * directly when the grid shows every row, and ask the grid for the cell text otherwise. setData
 * and selectRow send edits through Renderer::run to the user entry points. Every query first
 * checks alive(), so a detached renderer gives empty cells.
 */
#include "platform/ui/qt/grid_model.h"

#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/db/format.h"
#include "platform/ui/qt/renderer.h"
#include "platform/ui/user_input.h"

namespace zavro::ui::qt {
namespace {

// Center and Right get their own flags; Left and any other value fall through to the left,
// vertically centred return.
Qt::Alignment qtAlignment(TextAlignment a) {
  switch (a) {
    case TextAlignment::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlignment::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// Used only for the cell text alignment in data(); title alignment comes from the column's own
// setting.
bool rightAligned(ColumnKind kind) {
  return kind == ColumnKind::Currency || kind == ColumnKind::Spin;
}

// The captions of a drop-down column's list by the text of their keys, read by
// record number so the list's cursor stays where it is.
std::map<std::string, std::string> listCaptionsByKey(const GridCol& col) {
  std::map<std::string, std::string> out;
  // An empty map means no captions: data() then falls through to the formatted or shown text.
  if (col.kind != ColumnKind::DropDown || !col.column || !col.column->listSource) return out;
  db::Dataset* list = col.column->listSource->dataSet();
  if (!list || !list->active()) return out;
  try {
    // Record numbers run from 1 to recordCount inclusive. emplace keeps the first caption when two
    // records share a key text.
    for (int r = 1; r <= list->recordCount(); ++r)
      out.emplace(list->valueAt(r, col.column->keyField).asText(),
                  list->displayTextAt(r, col.column->listField));
  } catch (const std::exception&) {
    out.clear();  // key or list field missing: cells show their own value
  }
  return out;
}

}  // namespace

// Hidden columns are skipped. Key and field are both the field name, and the title falls back to
// it. Every other GridCol member keeps its default: a Text kind, editable, with "1" and "0" as
// check values.
std::vector<GridCol> dbGridColumns(const DbGrid& grid) {
  std::vector<GridCol> cols;
  for (const DbGridColumn& c : grid.shownColumns()) {
    if (!c.visible) continue;
    GridCol col;
    col.key = col.field = c.fieldName;
    col.title = qs(c.title.empty() ? c.fieldName : c.title);
    col.width = c.width;
    col.titleAlignment = c.titleAlignment;
    cols.push_back(col);
  }
  return cols;
}

// The key is the column's name, not its field. A cell is editable only while both the column and
// the grid allow it. The column pointer is kept for listCaptionsByKey.
std::vector<GridCol> dataGridColumns(const DataGrid& grid) {
  std::vector<GridCol> cols;
  for (GridColumn* c : grid.columns()) {
    if (!c->visible) continue;
    GridCol col;
    col.key = c->name();
    col.field = c->fieldName;
    col.title = qs(c->caption);
    col.band = qs(c->band);
    col.kind = c->kind;
    col.checked = c->valueChecked;
    col.unchecked = c->valueUnchecked;
    col.editable = c->editable && grid.editing;
    col.width = c->width;
    col.titleAlignment = c->titleAlignment;
    col.displayFormat = c->displayFormat;
    col.column = c;
    cols.push_back(col);
  }
  return cols;
}

GridModel::GridModel(Renderer& r, GridBase& grid, ColumnsOf columnsOf, QObject* parent)
    : QAbstractTableModel(parent), r_(r), grid_(grid), columnsOf_(std::move(columnsOf)) {
  // Filling counts and columns here lets a view attached right after construction see the grid's
  // shape.
  reload();
}

bool GridModel::alive() const {
  // False once the renderer is detached or the grid has no widget. reload() then yields no columns
  // and zero rows.
  return !r_.detached() && r_.widgetOf(grid_) != nullptr;
}

const GridCol* GridModel::column(int section) const {
  // Out-of-range sections give nullptr, which every caller checks before use.
  if (section < 0 || section >= static_cast<int>(cols_.size())) return nullptr;
  return &cols_[static_cast<std::size_t>(section)];
}

void GridModel::reload() {
  bool live = alive();
  std::vector<GridCol> cols = live ? columnsOf_() : std::vector<GridCol>{};
  int rows = live ? grid_.rowCount() : 0;
  db::Dataset* ds = grid_.dataSet();
  // Example: 10 grid rows against 10 display rows sets the flag. A filter showing 7 of 10 clears
  // it, and cells then come from the grid's cellText.
  everyRowShown_ = live && ds && ds->active() && rows == ds->displayRowCount();
  std::vector<std::map<std::string, std::string>> captions;
  for (const GridCol& col : cols) captions.push_back(listCaptionsByKey(col));
  // The defaulted operator== compares every GridCol member, the column pointer included, so any
  // caption or width change forces a reset.
  if (cols == cols_ && rows == rows_) {
    // Same shape: new values only, so an open cell editor stays open.
    captions_ = std::move(captions);
    if (rows > 0 && !cols.empty())
      emit dataChanged(index(0, 0), index(rows - 1, static_cast<int>(cols.size()) - 1));
    return;
  }
  // The swap of cols_ and rows_ must sit between begin and end so views never read counts that
  // disagree with the data.
  beginResetModel();
  cols_ = std::move(cols);
  captions_ = std::move(captions);
  rows_ = rows;
  endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const {
  // Table model: only the invalid root index has rows.
  return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cols_.size());
}

int GridModel::displayRowOf(int row) const {
  db::Dataset* ds = grid_.dataSet();
  // When valid, the display row is the shown row itself; -1 also covers an inactive dataset or an
  // out-of-range row.
  if (!everyRowShown_ || !ds || !ds->active() || row < 0 || row >= ds->displayRowCount()) return -1;
  return row;
}

std::string GridModel::shownText(int row, const std::string& field) const {
  if (field.empty()) return {};
  int displayRow = displayRowOf(row);
  if (displayRow < 0) return grid_.cellText(row, field);
  try {
    return grid_.dataSet()->displayTextAtRow(displayRow, field);
  } catch (const std::exception&) {
    return {};  // no such field: an empty cell
  }
}

std::string GridModel::valueText(int row, const std::string& field) const {
  if (field.empty()) return {};
  int displayRow = displayRowOf(row);
  if (displayRow < 0) return grid_.cellText(row, field);
  try {
    return grid_.dataSet()->displayValueAt(displayRow, field).asText();
  } catch (const std::exception&) {
    return {};
  }
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  const GridCol* col = alive() && index.isValid() ? column(index.column()) : nullptr;
  if (!col) return {};
  // Check-box cells answer only the check state, so they show no text.
  if (col->kind == ColumnKind::CheckBox) {
    // Null and values other than the checked one show unchecked.
    if (role == Qt::CheckStateRole)
      return valueText(index.row(), col->field) == col->checked ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  if (role == Qt::DisplayRole) {
    // captions_ holds one map per entry of cols_, built from the same list in reload(), so the
    // column index is valid here.
    const auto& captions = captions_[static_cast<std::size_t>(index.column())];
    if (!captions.empty()) {
      // The lookup key is the cell's value text, matching the asText() keys built by
      // listCaptionsByKey.
      auto caption = captions.find(valueText(index.row(), col->field));
      if (caption != captions.end()) return qs(caption->second);
    }
    // A display format applies only when the value text parses as a number; other text drops
    // through to the shown text.
    if (!col->displayFormat.empty())
      if (auto number = db::textToFloat(valueText(index.row(), col->field)))
        return qs(db::formatFloat(col->displayFormat, *number));
    return qs(shownText(index.row(), col->field));
  }
  // Editors start from the raw value text, not from the caption or the formatted number.
  if (role == Qt::EditRole) return qs(valueText(index.row(), col->field));
  if (role == Qt::TextAlignmentRole && rightAligned(col->kind))
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const GridCol* col = orientation == Qt::Horizontal ? column(section) : nullptr;
  if (!col) return {};
  if (role == Qt::DisplayRole) return col->title;
  if (role == kBandRole) return col->band;
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(qtAlignment(col->titleAlignment));
  return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const GridCol* col = alive() && index.isValid() ? column(index.column()) : nullptr;
  // A read-only grid or a non-editable column leaves cells enabled and selectable only.
  if (!col || grid_.readOnly() || !col->editable) return f;
  if (col->kind == ColumnKind::CheckBox) return f | Qt::ItemIsUserCheckable;
  // A button column's editor is its button.
  if (col->kind == ColumnKind::Button) return f;
  return f | Qt::ItemIsEditable;
}

bool GridModel::selectRow(int row) {
  // Nothing runs when the row is already current.
  if (row == grid_.currentRow()) return true;
  GridBase* grid = &grid_;
  // Success needs both the run's result and the grid's current row actually being `row`
  // afterwards, since the model may refuse the move.
  return r_.run([grid, row] { return user::selectRow(*grid, row); }) && grid_.currentRow() == row;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const GridCol* found = alive() && index.isValid() ? column(index.column()) : nullptr;
  if (!found) return false;
  GridCol col = *found;  // the columns may be reloaded while the model runs
  std::string text;
  // A tick maps to the column's checked or unchecked text; roles other than check state and edit
  // are rejected.
  if (role == Qt::CheckStateRole)
    text = value.toInt() == Qt::Checked ? col.checked : col.unchecked;
  else if (role == Qt::EditRole)
    text = ss(value.toString());
  else
    return false;
  // The row is made current first so the edit lands on the row the view shows; a refused move
  // drops the edit.
  if (!selectRow(index.row())) return false;
  GridBase* grid = &grid_;
  // The column is named by its key, which for data-grid columns is the column name rather than the
  // field.
  return r_.run([grid, col, text] { return user::setCell(*grid, col.key, text); });
}

}  // namespace zavro::ui::qt
