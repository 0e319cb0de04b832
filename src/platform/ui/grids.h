#pragma once
// Grids over a dataset: the classic data grid ("TDBGrid": columns, selected
// column, read-only, title click, double-click) and the data grid with bound
// columns (check-box, button, drop-down, memo, masked columns, bands, view
// options). The grid's rows are the dataset's rows and its current row the
// dataset's current row.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace zavro::db {
class DataSource;
class Dataset;
class Field;
}  // namespace zavro::db

namespace zavro::ui {

// What the two grid kinds share: the data source, rows, current row, cell edits.
class GridBase : public Control {
 public:
  GridBase(std::string className, Control* parent, std::string name);
  ~GridBase() override;

  db::DataSource* dataSource() const;
  void setDataSource(db::DataSource* source);
  db::Dataset* dataSet() const;

  // Rows shown (after the filter), and the current one (from 0; -1 when none).
  int rowCount() const;
  int currentRow() const;
  // Keeps only the rows for which the filter (run on the current row) is true.
  void setFilter(std::function<bool(db::Dataset&)> filter);
  // Runs `action` on every row shown, with the dataset positioned there.
  void forEachShownRow(const std::function<void(db::Dataset&)>& action);

  // The cell text of a shown row and column field (display text of the field).
  std::string cellText(int row, const std::string& fieldName) const;

  void userSelectRow(int row) override;
  void userSetCell(std::string_view column, std::string_view text) override;
  bool acceptsFocus() const override { return true; }
  std::optional<std::string> propertyText(std::string_view property) const override;

  // Leaving the grid posts a row being edited.
  bool postOnExit = false;

 protected:
  // The field name of a column given by name, caption or field name ("" if none).
  virtual std::string columnField(std::string_view column) const = 0;
  virtual bool columnReadOnly(std::string_view column) const = 0;
  // A cell value was typed: column events and the write itself.
  virtual void writeCell(std::string_view column, db::Field& field, std::string_view text);
  std::vector<int> shownRecNos() const;
  void doExit() override;

 private:
  struct Link;
  std::unique_ptr<Link> link_;
  std::function<bool(db::Dataset&)> filter_;
};

// Horizontal alignment of a column's title (header) text.
enum class TextAlignment { Left, Center, Right };

struct DbGridColumn {
  std::string fieldName;
  std::string title;
  bool visible = true;
  int width = 0;  // pixels; 0 lets the renderer choose
  TextAlignment titleAlignment = TextAlignment::Left;
};

class DbGrid : public GridBase {
 public:
  DbGrid(Control* parent, std::string name, std::string className = "TDBGrid")
      : GridBase(std::move(className), parent, std::move(name)) {}

  std::vector<DbGridColumn>& columns() { return columns_; }
  const std::vector<DbGridColumn>& columns() const { return columns_; }
  void setColumns(std::vector<DbGridColumn> columns);
  // Without explicit columns, the grid shows every field of its dataset.
  std::vector<DbGridColumn> shownColumns() const;
  // Number of fields shown (visible columns).
  int fieldsShown() const;
  // Shows or hides a column (by index in columns()), telling renderers.
  void setColumnVisible(int index, bool visible);
  int selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int index);
  bool rowSelect = false;

  std::function<void(DbGrid& grid, const DbGridColumn& column)> onTitleClick;
  void userTitleClick(std::string_view column);
  void userDoubleClick() override;

 protected:
  std::string columnField(std::string_view column) const override;
  bool columnReadOnly(std::string_view column) const override;

 private:
  std::vector<DbGridColumn> columns_;
  int selectedIndex_ = 0;
};

enum class ColumnKind { Text, CheckBox, Button, DropDown, Memo, Mask, Spin, Date, Time, Currency };

class DataGrid;

// A named column of a data grid (a component of the form).
class GridColumn : public Component {
 public:
  GridColumn(DataGrid& grid, std::string name, std::string caption, std::string fieldName,
             ColumnKind kind = ColumnKind::Text, std::string className = "TcxGridDBColumn");
  ~GridColumn() override;
  DataGrid& grid() const { return *grid_; }
  std::string caption;
  std::string fieldName;
  ColumnKind kind;
  std::string band;  // caption of the band above it ("" for none)
  int width = 0;     // pixels; 0 lets the renderer choose
  TextAlignment titleAlignment = TextAlignment::Left;
  bool visible = true;
  bool editable = true;  // editing option of the column
  bool upperCase = false;
  std::string displayFormat;
  std::string editMask;                                  // masked columns
  std::string valueChecked = "1", valueUnchecked = "0";  // check-box columns
  db::DataSource* listSource = nullptr;                  // drop-down columns
  std::string keyField, listField;

  NotifyEvent onEditValueChanged;
  NotifyEvent onButtonClick;
  NotifyEvent onCloseUp;
  // May throw (Abort keeps the editor open): runs with the typed text before it is written.
  std::function<void(GridColumn& column, std::string& text)> onValidate;

  void userButtonClick();
  // Setters that tell renderers; the fields may be set directly while building.
  void setVisible(bool v);
  void setEditable(bool e);
  void setCaption(std::string c);

 private:
  friend class DataGrid;
  DataGrid* grid_;
};

class DataGrid : public GridBase {
 public:
  DataGrid(Control* parent, std::string name, std::string className = "TcxGrid")
      : GridBase(std::move(className), parent, std::move(name)) {
    postOnExit = true;
  }
  ~DataGrid() override;

  const std::vector<GridColumn*>& columns() const { return columns_; }
  GridColumn* column(std::string_view nameOrCaption) const;
  std::vector<std::string> bands;

  // View options.
  bool editing = true;
  bool inserting = true;
  bool deleting = true;
  bool groupByBox = false;
  bool fitColumns = false;

 protected:
  std::string columnField(std::string_view column) const override;
  bool columnReadOnly(std::string_view column) const override;
  void writeCell(std::string_view column, db::Field& field, std::string_view text) override;
  // Ins inserts a row and Ctrl+Del deletes one, when the view options allow it.
  void keyDownDefault(int& key, unsigned shift) override;

 private:
  friend class GridColumn;
  std::vector<GridColumn*> columns_;
};

}  // namespace zavro::ui
