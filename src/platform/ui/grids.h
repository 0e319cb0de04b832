#pragma once
// Grids over a dataset: the classic data grid ("TDBGrid": columns, selected
// column, read-only, title click, double-click) and the data grid with bound
// columns (check-box, button, drop-down, memo, masked columns, bands, view
// options). The grid's rows are the dataset's rows and its current row the
// dataset's current row.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace zavro::db {
class DataSource;
class Dataset;
class Field;
}  // namespace zavro::db

namespace zavro::ui {

// What the two grid kinds share: the data source, rows, the current row and
// column, and cell editing as a user of such grids expects it (grid_editing.cpp):
// typing into a cell puts the dataset in edit; leaving the row (arrows, Tab past
// the last column, a row chosen) posts the row being edited, and cancels a new
// row the user never touched; arrow-down on the last row appends a row when the
// view options allow inserting; Esc cancels; Home/End go to the first/last column
// (with Ctrl: row); Ins inserts and Ctrl+Del deletes when the options allow.
class GridBase : public Control {
 public:
  GridBase(std::string className, Control* parent, std::string name);
  ~GridBase() override;

  db::DataSource* dataSource() const;
  void setDataSource(db::DataSource* source);
  db::Dataset* dataSet() const;

  // View options. A read-only grid allows none of them (moving still works).
  bool editing = true;    // cells may be typed into
  bool inserting = true;  // Ins and arrow-down past the last row add a row
  bool deleting = true;   // Ctrl+Del deletes the current row
  // Leaving the grid posts a row being edited (an untouched new row is cancelled).
  bool postOnExit = false;
  // Tab or Enter in a cell posts the row being edited at once, not only when the
  // row is left (grids whose rows are saved cell by cell).
  bool postOnTabOrEnter = false;

  // Rows shown (after the filter), and the current one (from 0; -1 when none). A row
  // being inserted is shown (and current) at the place it takes when posted.
  int rowCount() const;
  int currentRow() const;
  // Keeps only the rows for which the filter is true. The row filter reads a row by
  // its number (Dataset::valueAt) and never moves the cursor, so it also runs while
  // a row is being edited; prefer it.
  using RowFilter = std::function<bool(const db::Dataset& dataset, int recNo)>;
  void setRowFilter(RowFilter filter);
  // A filter that reads the current row through the fields: the cursor visits every
  // row to run it (after-scroll events run and bound controls follow each move) and
  // comes back. It cannot run while a row is being edited (the cursor cannot move
  // then); the rows it chose last are kept until the row is posted or cancelled.
  void setFilter(std::function<bool(db::Dataset&)> filter);
  // Runs `action` on every row shown, with the dataset positioned there (a row being
  // inserted or edited is posted first, as any move does).
  void forEachShownRow(const std::function<void(db::Dataset&)>& action);

  // The cell text of a shown row and column field (display text of the field), read
  // without moving the cursor (renderers paint any row at any time).
  std::string cellText(int row, const std::string& fieldName) const;
  // The text the user reads in the cell of a shown row (from 0) and a shown column
  // (name, caption or field), read without moving the cursor: the text being typed
  // into the current cell, else the column's presentation of its field. nullopt when
  // no shown column answers to the name.
  std::optional<std::string> shownCellText(int row, std::string_view column) const;

  // Columns shown, and the current one among them (from 0).
  virtual int columnCount() const = 0;
  int currentColumn() const { return currentColumn_; }
  void setCurrentColumn(int index);
  // Text typed into the current cell and not yet written into its field (written
  // when the cell or row is left, Enter in a cell of a grid that posts at once, or
  // the grid is left); nullopt when no cell is being typed into.
  const std::optional<std::string>& cellEditText() const { return cellEdit_; }
  // The next column, back to the first after the last, posting the row being
  // edited when it wraps (Enter in a classic grid on the framework forms).
  void nextColumnWrapping();

  void userSelectRow(int row) override;
  void userSetCell(std::string_view column, std::string_view text) override;
  // Makes a column (name, caption or field) the current column, as a click on a cell would.
  void userSelectColumn(std::string_view column);
  bool acceptsFocus() const override { return true; }
  // Adds "column" (caption of the current column) to the control's properties.
  std::optional<std::string> propertyText(std::string_view property) const override;

 protected:
  // The field name of a column given by name, caption or field name ("" if none).
  virtual std::string columnField(std::string_view column) const = 0;
  virtual bool columnReadOnly(std::string_view column) const = 0;
  // The name by which the shown column `index` is found, and its caption.
  virtual std::string columnKey(int index) const = 0;
  virtual std::string columnCaption(int index) const = 0;
  // A cell value was typed: column events and the write itself.
  virtual void writeCell(std::string_view column, db::Field& field, std::string_view text);
  // How the shown column `index` presents its field in a shown row (the field's
  // display text unless the column draws it otherwise).
  virtual std::string presentedCell(int index, int row, const std::string& fieldName) const;
  // The dataset's display rows shown, in order (Dataset::displayRowCount()).
  std::vector<int> shownRows() const;
  void doExit() override;
  void keyDownDefault(int& key, unsigned shift) override;
  void keyPressDefault(char32_t& key) override;

 private:
  struct Link;
  std::vector<int> filteredRecNos(db::Dataset& ds) const;
  // Cell editing (grid_editing.cpp).
  int shownColumnIndex(std::string_view column) const;
  bool canTypeInCurrentCell() const;
  void commitCellEdit();
  void discardCellEdit();
  void leaveRowEdit();
  void moveRowBy(int delta);
  void moveToRow(int row);
  bool tabToCell(bool forward);
  bool cancelEdit();
  void insertRow();
  void deleteRow();

  std::unique_ptr<Link> link_;
  std::function<bool(db::Dataset&)> filter_;
  RowFilter rowFilter_;
  mutable std::vector<int> lastFiltered_;  // rows the positioned filter chose last
  mutable bool filtering_ = false;         // the positioned filter is moving the cursor
  int currentColumn_ = 0;
  std::optional<std::string> cellEdit_;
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
  void setColumnVisible(int index, bool visible);
  // Shows or hides, resizes or aligns the title of a column (by index in columns()),
  // telling renderers.
  void setColumnWidth(int index, int width);
  void setColumnTitleAlignment(int index, TextAlignment alignment);
  // The selected column is the current column.
  int selectedIndex() const { return currentColumn(); }
  void setSelectedIndex(int index) { setCurrentColumn(index); }
  int columnCount() const override { return fieldsShown(); }
  bool rowSelect = false;

  std::function<void(DbGrid& grid, const DbGridColumn& column)> onTitleClick;
  void userTitleClick(std::string_view column);
  void userDoubleClick() override;

 protected:
  std::string columnField(std::string_view column) const override;
  bool columnReadOnly(std::string_view column) const override;
  std::string columnKey(int index) const override;
  std::string columnCaption(int index) const override;

 private:
  DbGridColumn* columnAt(int index);
  std::vector<DbGridColumn> columns_;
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
  double minValue = 0, maxValue = 0;  // spin columns: a typed value is clamped (both 0: no limits)

  NotifyEvent onEditValueChanged;
  NotifyEvent onButtonClick;
  NotifyEvent onCloseUp;
  // May throw (Abort keeps the editor open): runs with the typed text before it is written.
  std::function<void(GridColumn& column, std::string& text)> onValidate;

  // Why the user cannot click the column's button now ("" when they can): not a
  // button column, hidden, the grid disabled, not showing or without rows. The
  // button acts on the current row.
  std::string buttonUnavailable() const;
  // Clicks the button in the current row as the user does (nothing when unavailable).
  void userButtonClick();
  // Setters that tell renderers; the fields may be set directly while building.
  void setVisible(bool v);
  void setEditable(bool e);
  void setCaption(std::string c);
  void setWidth(int w);
  void setTitleAlignment(TextAlignment a);
  void setMinValue(double v);
  void setMaxValue(double v);

  // A property as text, for scripted expectations: "caption", "visible",
  // "readonly", "width"; nullopt for others.
  std::optional<std::string> propertyText(std::string_view property) const;

 private:
  friend class DataGrid;
  void changed();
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
  // The visible columns, in order.
  std::vector<GridColumn*> shownColumns() const;
  int columnCount() const override { return static_cast<int>(shownColumns().size()); }
  std::vector<std::string> bands;

  // View options (with editing, inserting and deleting of every grid).
  bool groupByBox = false;
  bool fitColumns = false;

 protected:
  std::string columnField(std::string_view column) const override;
  bool columnReadOnly(std::string_view column) const override;
  void writeCell(std::string_view column, db::Field& field, std::string_view text) override;
  // Check-box cells read "Sim" or "Não", drop-down cells the caption of their key,
  // formatted columns the formatted number.
  std::string presentedCell(int index, int row, const std::string& fieldName) const override;
  std::string columnKey(int index) const override;
  std::string columnCaption(int index) const override;

 private:
  friend class GridColumn;
  std::vector<GridColumn*> columns_;
};

}  // namespace zavro::ui
