#include "platform/ui/grids.h"

#include <algorithm>
#include <stdexcept>

#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/db/format.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_lookup.h"
#include "platform/ui/spin_limits.h"

namespace zavro::ui {

// Follows the grid's dataset so that a renderer hears of new rows and moves.
struct GridBase::Link : db::DataLink {
  explicit Link(GridBase& g) : grid(g) {}
  GridBase& grid;
  void activeChanged() override { grid.changed(Property::Rows); }
  void dataSetChanged() override { grid.changed(Property::Rows); }
  void recordChanged(db::Field*) override { grid.changed(Property::Rows); }
  void dataSetScrolled() override {
    if (grid.filtering_) return;  // the positioned filter visits the rows and comes back
    grid.discardCellEdit();
    grid.changed(Property::CurrentRow);
  }
  void editingChanged() override {
    if (!editing()) grid.discardCellEdit();
  }
};

GridBase::GridBase(std::string className, Control* parent, std::string name)
    : Control(std::move(className), parent, std::move(name)), link_(std::make_unique<Link>(*this)) {}

GridBase::~GridBase() = default;

db::DataSource* GridBase::dataSource() const {
  return link_->dataSource();
}

void GridBase::setDataSource(db::DataSource* source) {
  link_->setDataSource(source);
  changed(Property::Rows);
}

db::Dataset* GridBase::dataSet() const {
  db::DataSource* s = dataSource();
  return s ? s->dataSet() : nullptr;
}

void GridBase::setFilter(std::function<bool(db::Dataset&)> filter) {
  filter_ = std::move(filter);
  rowFilter_ = nullptr;
  lastFiltered_.clear();
  changed(Property::Rows);
}

void GridBase::setRowFilter(RowFilter filter) {
  rowFilter_ = std::move(filter);
  filter_ = nullptr;
  changed(Property::Rows);
}

// The record numbers the filter keeps (every stored row without a filter).
std::vector<int> GridBase::filteredRecNos(db::Dataset& ds) const {
  std::vector<int> out;
  int count = ds.recordCount();
  if (rowFilter_) {
    for (int r = 1; r <= count; ++r)
      if (rowFilter_(ds, r)) out.push_back(r);
  } else if (!filter_) {
    for (int r = 1; r <= count; ++r) out.push_back(r);
  } else if (ds.isEditing() || filtering_) {
    for (int r : lastFiltered_)
      if (r <= count) out.push_back(r);
  } else {
    filtering_ = true;
    const int saved = ds.recNo();
    auto comeBack = [&] {
      struct Done {  // the move back is not reported either
        bool& flag;
        ~Done() { flag = false; }
      } done{filtering_};
      if (saved > 0 && !ds.isEditing()) ds.setRecNo(saved);
    };
    try {
      for (int r = 1; r <= count; ++r) {
        ds.setRecNo(r);
        if (filter_(ds)) out.push_back(r);
      }
    } catch (...) {
      comeBack();
      throw;
    }
    comeBack();
    lastFiltered_ = out;
  }
  return out;
}

std::vector<int> GridBase::shownRows() const {
  std::vector<int> out;
  db::Dataset* ds = dataSet();
  if (!ds || !ds->active()) return out;
  for (int recNo : filteredRecNos(*ds)) out.push_back(ds->displayRowOfRecNo(recNo));
  // The row being inserted is always shown: the user is typing it, and a filter
  // cannot read a row that has no record number yet.
  if (const int added = ds->insertDisplayRow(); added >= 0)
    out.insert(std::lower_bound(out.begin(), out.end(), added), added);
  return out;
}

int GridBase::rowCount() const {
  return static_cast<int>(shownRows().size());
}

int GridBase::currentRow() const {
  db::Dataset* ds = dataSet();
  if (!ds || !ds->active()) return -1;
  auto shown = shownRows();
  auto it = std::find(shown.begin(), shown.end(), ds->displayCurrentRow());
  return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
}

void GridBase::forEachShownRow(const std::function<void(db::Dataset&)>& action) {
  db::Dataset* ds = dataSet();
  if (!ds || !ds->active()) return;
  ds->checkBrowseMode();  // moving posts a row being edited: the rows are counted after it
  for (int r : filteredRecNos(*ds)) {
    ds->setRecNo(r);
    action(*ds);
  }
}

std::string GridBase::cellText(int row, const std::string& fieldName) const {
  db::Dataset* ds = dataSet();
  auto shown = shownRows();
  if (!ds || row < 0 || row >= static_cast<int>(shown.size()) || !ds->findField(fieldName)) return {};
  return ds->displayTextAtRow(shown[static_cast<std::size_t>(row)], fieldName);
}

std::optional<std::string> GridBase::shownCellText(int row, std::string_view column) const {
  const int index = shownColumnIndex(column);
  if (index < 0) return std::nullopt;
  if (cellEdit_ && row == currentRow() && index == currentColumn_) return *cellEdit_;
  return presentedCell(index, row, columnField(columnKey(index)));
}

std::string GridBase::presentedCell(int, int row, const std::string& fieldName) const {
  return cellText(row, fieldName);
}

void GridBase::writeCell(std::string_view, db::Field& field, std::string_view text) {
  if (field.readOnly()) return;
  if (!field.dataset().isEditing()) field.dataset().edit();
  field.setAsString(std::string(text));
}

void GridBase::setCurrentColumn(int index) {
  int count = columnCount();
  int next = count == 0 ? 0 : std::clamp(index, 0, count - 1);
  if (next == currentColumn_) return;
  discardCellEdit();
  currentColumn_ = next;
  changed(Property::CurrentColumn);
}

std::optional<std::string> GridBase::propertyText(std::string_view property) const {
  if (property == "rows") return std::to_string(rowCount());
  if (property == "item") return std::to_string(currentRow() + 1);
  if (property == "column") return columnCount() > 0 ? columnCaption(currentColumn_) : std::string();
  return Control::propertyText(property);
}

// ---- classic grid

void DbGrid::setColumns(std::vector<DbGridColumn> columns) {
  columns_ = std::move(columns);
  changed(Property::Columns);
}

DbGridColumn* DbGrid::columnAt(int index) {
  if (index < 0 || index >= static_cast<int>(columns_.size())) return nullptr;
  return &columns_[static_cast<std::size_t>(index)];
}

void DbGrid::setColumnVisible(int index, bool visible) {
  if (DbGridColumn* c = columnAt(index)) {
    c->visible = visible;
    changed(Property::Columns);
  }
}

void DbGrid::setColumnWidth(int index, int width) {
  if (DbGridColumn* c = columnAt(index)) {
    c->width = width;
    changed(Property::Columns);
  }
}

void DbGrid::setColumnTitleAlignment(int index, TextAlignment alignment) {
  if (DbGridColumn* c = columnAt(index)) {
    c->titleAlignment = alignment;
    changed(Property::Columns);
  }
}

std::vector<DbGridColumn> DbGrid::shownColumns() const {
  std::vector<DbGridColumn> out;
  if (columns_.empty()) {
    if (db::Dataset* ds = dataSet(); ds && ds->active())
      for (const std::string& n : ds->fieldNames()) out.push_back({n, n, true});
    return out;
  }
  for (const DbGridColumn& c : columns_)
    if (c.visible) out.push_back(c);
  return out;
}

int DbGrid::fieldsShown() const {
  return static_cast<int>(shownColumns().size());
}

std::string DbGrid::columnField(std::string_view column) const {
  for (const DbGridColumn& c : shownColumns())
    if (sameCaption(c.title, column) || c.fieldName == column) return c.fieldName;
  return {};
}

bool DbGrid::columnReadOnly(std::string_view) const {
  return !editing;
}

std::string DbGrid::columnKey(int index) const {
  auto shown = shownColumns();
  return index >= 0 && index < static_cast<int>(shown.size())
             ? shown[static_cast<std::size_t>(index)].fieldName
             : std::string();
}

std::string DbGrid::columnCaption(int index) const {
  auto shown = shownColumns();
  return index >= 0 && index < static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(index)].title
                                                              : std::string();
}

void DbGrid::userTitleClick(std::string_view column) {
  for (const DbGridColumn& c : shownColumns()) {
    if (!sameCaption(c.title, column) && c.fieldName != column) continue;
    if (!effectivelyEnabled() || !showing()) return;
    if (onTitleClick) onTitleClick(*this, c);
    return;
  }
  throw InteractionError(name() + " has no column \"" + std::string(column) + "\"");
}

void DbGrid::userDoubleClick() {
  Control::userDoubleClick();
}

// ---- data grid with bound columns

GridColumn::GridColumn(DataGrid& grid, std::string name, std::string caption_, std::string fieldName_,
                       ColumnKind kind_, std::string className)
    : Component(std::move(className), std::move(name)),
      caption(std::move(caption_)),
      fieldName(std::move(fieldName_)),
      kind(kind_),
      grid_(&grid) {
  grid.columns_.push_back(this);
  grid.changed(Property::Columns);
}

GridColumn::~GridColumn() {
  if (!grid_) return;
  auto& cols = grid_->columns_;
  cols.erase(std::remove(cols.begin(), cols.end(), this), cols.end());
  grid_->changed(Property::Columns);
}

void GridColumn::changed() {
  if (grid_) grid_->changed(Property::Columns);
}

void GridColumn::setVisible(bool v) {
  visible = v;
  changed();
}

void GridColumn::setEditable(bool e) {
  editable = e;
  changed();
}

void GridColumn::setCaption(std::string c) {
  caption = std::move(c);
  changed();
}

void GridColumn::setWidth(int w) {
  width = w;
  changed();
}

void GridColumn::setTitleAlignment(TextAlignment a) {
  titleAlignment = a;
  changed();
}

void GridColumn::setMinValue(double v) {
  minValue = v;
  changed();
}

void GridColumn::setMaxValue(double v) {
  maxValue = v;
  changed();
}

std::optional<std::string> GridColumn::propertyText(std::string_view property) const {
  auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  if (property == "caption" || property == "text") return caption;
  if (property == "visible") return flag(visible);
  if (property == "readonly") return flag(!editable);
  if (property == "width") return std::to_string(width);
  return std::nullopt;
}

std::string GridColumn::buttonUnavailable() const {
  if (!grid_) return "its grid is gone";
  if (kind != ColumnKind::Button) return "it is not a button column";
  if (!visible) return "it is hidden";
  if (!grid_->effectivelyEnabled()) return "its grid is disabled";
  if (!grid_->showing()) return "its grid is not showing";
  if (grid_->currentRow() < 0) return "its grid has no row";
  return {};
}

void GridColumn::userButtonClick() {
  if (!buttonUnavailable().empty() || !grid_->setFocus()) return;
  if (onButtonClick) onButtonClick(*this);
}

DataGrid::~DataGrid() {
  // Columns are components of the form and may outlive the grid.
  for (GridColumn* c : columns_) c->grid_ = nullptr;
}

GridColumn* DataGrid::column(std::string_view nameOrCaption) const {
  for (GridColumn* c : columns_)
    if (sameName(c->name(), nameOrCaption)) return c;
  for (GridColumn* c : columns_)
    if (sameCaption(c->caption, nameOrCaption) || c->fieldName == nameOrCaption) return c;
  return nullptr;
}

std::vector<GridColumn*> DataGrid::shownColumns() const {
  std::vector<GridColumn*> out;
  for (GridColumn* c : columns_)
    if (c->visible) out.push_back(c);
  return out;
}

std::string DataGrid::columnKey(int index) const {
  auto shown = shownColumns();
  return index >= 0 && index < static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(index)]->name()
                                                              : std::string();
}

std::string DataGrid::columnCaption(int index) const {
  auto shown = shownColumns();
  return index >= 0 && index < static_cast<int>(shown.size())
             ? shown[static_cast<std::size_t>(index)]->caption
             : std::string();
}

std::string DataGrid::columnField(std::string_view column) const {
  GridColumn* c = this->column(column);
  return c ? c->fieldName : std::string();
}

std::string DataGrid::presentedCell(int index, int row, const std::string& fieldName) const {
  const GridColumn& c = *shownColumns()[static_cast<std::size_t>(index)];
  const std::vector<int> shown = shownRows();
  db::Dataset* ds = dataSet();
  if (row < 0 || row >= static_cast<int>(shown.size()) || !ds->findField(fieldName)) return {};
  const db::Variant value = ds->displayValueAt(shown[static_cast<std::size_t>(row)], fieldName);
  if (c.kind == ColumnKind::CheckBox) return value.asText() == c.valueChecked ? "Sim" : "Não";
  if (c.kind == ColumnKind::DropDown && c.listSource)
    return listCaptionOf(c.listSource, c.keyField, c.listField, value);
  if (!c.displayFormat.empty())
    if (auto number = db::textToFloat(value.asText())) return db::formatFloat(c.displayFormat, *number);
  return GridBase::presentedCell(index, row, fieldName);
}

bool DataGrid::columnReadOnly(std::string_view column) const {
  GridColumn* c = this->column(column);
  return !editing || !c || !c->editable;
}

void DataGrid::writeCell(std::string_view columnName, db::Field& field, std::string_view typed) {
  GridColumn& col = *column(columnName);
  std::string text(typed);
  if (col.upperCase)
    for (char& ch : text)
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  if (col.kind == ColumnKind::Spin) text = clampSpinText(text, col.minValue, col.maxValue);
  if (col.kind == ColumnKind::CheckBox) {
    bool on = text == "1" || text == "on" || text == "true" || text == col.valueChecked;
    text = on ? col.valueChecked : col.valueUnchecked;
  }
  if (col.onValidate) col.onValidate(col, text);
  if (field.readOnly()) return;
  if (!field.dataset().isEditing()) field.dataset().edit();
  if (col.kind == ColumnKind::DropDown && col.listSource) {
    std::optional<db::Variant> key = listKeyOf(col.listSource, col.keyField, col.listField, text);
    if (!key) throw InteractionError(col.name() + " has no item \"" + text + "\"");
    field.setValue(*key);
  } else {
    field.setAsString(text);
  }
  if (col.onEditValueChanged) col.onEditValueChanged(col);
  if (col.kind == ColumnKind::DropDown && col.onCloseUp) col.onCloseUp(col);
}

}  // namespace zavro::ui
