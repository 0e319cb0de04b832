#pragma once
// Vertical property grids: a tree of category rows and typed editor rows, each
// editor row showing one column of the current record. Rows are components of the
// form (found by name). Typing into a row keeps the value in the row's in-place
// editor, runs its edit-value-changed handler (which usually posts the editor value
// at once), and posts what is still pending afterwards.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/data_control.h"

namespace zavro::ui {

enum class RowKind {
  Category,
  Text,
  Toggle,
  Radio,
  Spin,
  Number,
  Date,
  Time,
  Currency,
  List,
  LookupList,
  ButtonText
};
enum class RowStyle { Plain, Grey };

// The named styles a form gives the content and the header of its rows of one
// RowStyle ("" : none named).
struct RowStyleNames {
  std::string content, header;
};

class VerticalGrid;

class VGridRow : public Component {
 public:
  // A row under `parentRow` (nullptr: top level).
  VGridRow(VerticalGrid& grid, VGridRow* parentRow, std::string name, RowKind kind, std::string caption,
           std::string fieldName = {}, std::string className = {});
  ~VGridRow() override;

  VerticalGrid& grid() const { return *grid_; }
  VGridRow* parentRow() const { return parentRow_; }
  RowKind kind() const { return kind_; }
  bool isCategory() const { return kind_ == RowKind::Category; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  const std::string& fieldName() const { return fieldName_; }
  bool visible() const { return visible_; }
  void setVisible(bool v);
  // Editing option of the row, read-only editor, and content style.
  bool editing() const { return editing_; }
  void setEditing(bool e);
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r);
  RowStyle style() const { return style_; }
  void setStyle(RowStyle s);
  bool buttonEnabled() const { return buttonEnabled_; }
  void setButtonEnabled(bool e);
  bool expanded() const { return expanded_; }
  void setExpanded(bool e);
  // The caption of the row's button ("" : the plain ellipsis button).
  const std::string& buttonCaption() const { return buttonCaption_; }
  void setButtonCaption(std::string c);
  // The names of the styles the row is painted with now (from its grid, by its style).
  const std::string& contentStyleName() const;
  const std::string& headerStyleName() const;

  // Radio and list rows: captions and stored values; toggles: checked/unchecked.
  std::vector<std::string> items;
  std::vector<std::string> values;
  std::string valueChecked = "1", valueUnchecked = "0";
  std::string displayFormat;
  db::DataSource* listSource = nullptr;
  std::string keyField, listField;
  // Spin rows: a typed value is brought within the limits (applied when
  // maxValue > minValue; both 0: none).
  double minValue = 0, maxValue = 0;

  // The row's value as text: the pending editor value, else the field's.
  std::string valueText() const;
  // The text shown (get-display-text handler, display format, radio caption).
  std::string displayText() const;
  bool hasPendingValue() const { return pending_.has_value(); }

  NotifyEvent onEditValueChanged;
  NotifyEvent onButtonClick;
  std::function<void(VGridRow& row, std::string& text)> onGetDisplayText;
  std::function<void(VGridRow& row, std::string& text)> onValidate;

  // The row shows a button: button-text rows and rows with a button handler.
  bool hasButton() const { return kind_ == RowKind::ButtonText || bool(onButtonClick); }
  // Why the user cannot click the row's button now ("" when they can): no button,
  // the row (or a category above it) hidden, the button disabled, the row
  // read-only, the grid disabled or not showing.
  std::string buttonUnavailable() const;
  // Clicks the button as the user does (nothing when it is unavailable).
  void userButtonClick();

 private:
  friend class VerticalGrid;
  void changed(Property what);
  VerticalGrid* grid_;
  VGridRow* parentRow_;
  RowKind kind_;
  std::string caption_;
  std::string fieldName_;
  bool visible_ = true;
  bool editing_ = true;
  bool readOnly_ = false;
  RowStyle style_ = RowStyle::Plain;
  bool buttonEnabled_ = true;
  bool expanded_ = true;
  std::string buttonCaption_;
  std::optional<std::string> pending_;
};

class VerticalGrid : public Control, public DataControl {
 public:
  VerticalGrid(Control* parent, std::string name, std::string className = "TcxDBVerticalGrid");
  ~VerticalGrid() override;

  const std::vector<VGridRow*>& rows() const { return rows_; }
  VGridRow* row(std::string_view nameOrCaption) const;
  std::vector<VGridRow*> childRows(const VGridRow* parentRow) const;

  VGridRow* focusedRow() const { return focused_; }
  // Makes a row the focused one (expanding the categories above it); it need not
  // be showing and the grid need not have the focus.
  void setFocusedRow(VGridRow* row);
  void expandAll();
  void collapseAll();

  // Width of the row headers (the captions) in pixels; 0: the renderer's default.
  int rowHeaderWidth() const { return rowHeaderWidth_; }
  void setRowHeaderWidth(int pixels);
  // The named styles of the rows of each RowStyle.
  const RowStyleNames& styleNames(RowStyle style) const;
  void setStyleNames(RowStyle style, RowStyleNames names);

  // Writes the focused row's pending editor value into the record now.
  void postEditValue();
  // Types a value into a row: focus the grid and the row, run validation, keep the
  // value in the editor, edit-value-changed, then post what is pending.
  void setRowValue(VGridRow& row, std::string_view text);

  void userSetCell(std::string_view row, std::string_view text) override;
  bool acceptsFocus() const override { return true; }
  std::optional<std::string> propertyText(std::string_view property) const override;

  // Set by rows when they change, for renderers.
  std::function<void(VGridRow& row, Property what)> onRowChanged;

 protected:
  void loadFromField() override;
  void doExit() override;
  void keyDownDefault(int& key, unsigned shift) override;
  bool wantsTab() const override { return true; }

 private:
  friend class VGridRow;
  void postRow(VGridRow& row);
  std::vector<VGridRow*> rows_;
  VGridRow* focused_ = nullptr;
  int rowHeaderWidth_ = 0;
  RowStyleNames plainStyleNames_, greyStyleNames_;
};

}  // namespace zavro::ui
