#include "platform/ui/vertical_grid.h"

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
namespace {

std::string defaultRowClass(RowKind kind) {
  return kind == RowKind::Category ? "TcxCategoryRow" : "TcxDBEditorRow";
}

}  // namespace

VGridRow::VGridRow(VerticalGrid& grid, VGridRow* parentRow, std::string name, RowKind kind,
                   std::string caption, std::string fieldName, std::string className)
    : Component(className.empty() ? defaultRowClass(kind) : std::move(className), std::move(name)),
      grid_(&grid),
      parentRow_(parentRow),
      kind_(kind),
      caption_(std::move(caption)),
      fieldName_(std::move(fieldName)) {
  grid.rows_.push_back(this);
  grid.changed(Property::Rows);
}

VGridRow::~VGridRow() {
  if (!grid_) return;
  auto& rows = grid_->rows_;
  rows.erase(std::remove(rows.begin(), rows.end(), this), rows.end());
  if (grid_->focused_ == this) grid_->focused_ = nullptr;
  for (VGridRow* r : rows)
    if (r->parentRow_ == this) r->parentRow_ = nullptr;
  grid_->changed(Property::Rows);
}

void VGridRow::changed(Property what) {
  if (grid_ && grid_->onRowChanged) grid_->onRowChanged(*this, what);
}

void VGridRow::setCaption(std::string c) {
  caption_ = std::move(c);
  changed(Property::Text);
}
void VGridRow::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed(Property::Visible);
}
void VGridRow::setEditing(bool e) {
  if (e == editing_) return;
  editing_ = e;
  changed(Property::ReadOnly);
}
void VGridRow::setReadOnly(bool r) {
  if (r == readOnly_) return;
  readOnly_ = r;
  changed(Property::ReadOnly);
}
void VGridRow::setStyle(RowStyle s) {
  if (s == style_) return;
  style_ = s;
  changed(Property::Color);
}
void VGridRow::setButtonEnabled(bool e) {
  if (e == buttonEnabled_) return;
  buttonEnabled_ = e;
  changed(Property::Enabled);
}
void VGridRow::setExpanded(bool e) {
  if (e == expanded_) return;
  expanded_ = e;
  changed(Property::Expanded);
}

void VGridRow::setButtonCaption(std::string c) {
  if (c == buttonCaption_) return;
  buttonCaption_ = std::move(c);
  changed(Property::Text);
}

const std::string& VGridRow::contentStyleName() const {
  static const std::string none;
  return grid_ ? grid_->styleNames(style_).content : none;
}

const std::string& VGridRow::headerStyleName() const {
  static const std::string none;
  return grid_ ? grid_->styleNames(style_).header : none;
}

std::string VGridRow::valueText() const {
  if (pending_) return *pending_;
  db::DataSource* source = grid_ ? grid_->dataSource() : nullptr;
  db::Dataset* ds = source ? source->dataSet() : nullptr;
  if (!ds || !ds->active() || fieldName_.empty()) return {};
  db::Field* f = ds->findField(fieldName_);
  return f ? editTextOf(*f) : std::string();
}

std::string VGridRow::displayText() const {
  std::string value = valueText();
  std::string text = value;
  switch (kind_) {
    case RowKind::Toggle:
      text = value == valueChecked ? "Sim" : value == valueUnchecked ? "Não" : "";
      break;
    case RowKind::Radio:
    case RowKind::List:
      for (std::size_t i = 0; i < values.size() && i < items.size(); ++i)
        if (values[i] == value) text = items[i];
      break;
    case RowKind::LookupList:
      text =
          listCaptionOf(listSource, keyField, listField, value.empty() ? db::Variant() : db::Variant(value));
      break;
    case RowKind::Number:
    case RowKind::Currency:
    case RowKind::Spin:
      if (!displayFormat.empty() && !value.empty())
        if (auto number = db::textToFloat(value)) text = db::formatFloat(displayFormat, *number);
      break;
    default:
      break;
  }
  if (onGetDisplayText) {
    VGridRow& self = const_cast<VGridRow&>(*this);
    onGetDisplayText(self, text);
  }
  return text;
}

std::string VGridRow::buttonUnavailable() const {
  if (!grid_) return "its grid is gone";
  if (!hasButton()) return "it has no button";
  for (const VGridRow* r = this; r; r = r->parentRow_)
    if (!r->visible_) return "it is hidden";
  if (!buttonEnabled_) return "its button is disabled";
  // A read-only row's text cannot be typed, but its button still works (the
  // display rows that open a dialog); without the editing option it has no editor.
  if (!editing_) return "it cannot be edited";
  if (!grid_->effectivelyEnabled()) return "its grid is disabled";
  if (!grid_->showing()) return "its grid is not showing";
  return {};
}

void VGridRow::userButtonClick() {
  if (!buttonUnavailable().empty() || !grid_->setFocus()) return;
  grid_->setFocusedRow(this);
  if (onButtonClick) onButtonClick(*this);
}

VerticalGrid::VerticalGrid(Control* parent, std::string name, std::string className)
    : Control(std::move(className), parent, std::move(name)) {}

VerticalGrid::~VerticalGrid() {
  for (VGridRow* r : rows_) r->grid_ = nullptr;
}

VGridRow* VerticalGrid::row(std::string_view nameOrCaption) const {
  for (VGridRow* r : rows_)
    if (sameName(r->name(), nameOrCaption)) return r;
  for (VGridRow* r : rows_)
    if (sameCaption(r->caption(), nameOrCaption) ||
        (!r->fieldName().empty() && r->fieldName() == nameOrCaption))
      return r;
  return nullptr;
}

std::vector<VGridRow*> VerticalGrid::childRows(const VGridRow* parentRow) const {
  std::vector<VGridRow*> out;
  for (VGridRow* r : rows_)
    if (r->parentRow() == parentRow) out.push_back(r);
  return out;
}

void VerticalGrid::setFocusedRow(VGridRow* target) {
  if (target == focused_) return;
  if (focused_) postRow(*focused_);
  for (VGridRow* p = target ? target->parentRow() : nullptr; p; p = p->parentRow()) p->setExpanded(true);
  focused_ = target;
  changed(Property::CurrentRow);
}

void VerticalGrid::expandAll() {
  for (VGridRow* r : rows_) r->setExpanded(true);
}

void VerticalGrid::collapseAll() {
  for (VGridRow* r : rows_)
    if (r->isCategory()) r->setExpanded(false);
}

void VerticalGrid::setRowHeaderWidth(int pixels) {
  if (pixels < 0) throw std::invalid_argument(name() + ": a row header width cannot be negative");
  if (pixels == rowHeaderWidth_) return;
  rowHeaderWidth_ = pixels;
  changed(Property::Rows);
}

const RowStyleNames& VerticalGrid::styleNames(RowStyle style) const {
  return style == RowStyle::Grey ? greyStyleNames_ : plainStyleNames_;
}

void VerticalGrid::setStyleNames(RowStyle style, RowStyleNames names) {
  (style == RowStyle::Grey ? greyStyleNames_ : plainStyleNames_) = std::move(names);
  changed(Property::Rows);
}

void VerticalGrid::postRow(VGridRow& row) {
  if (!row.pending_) return;
  std::string value = *row.pending_;
  row.pending_.reset();
  db::Dataset* ds = dataSource() ? dataSource()->dataSet() : nullptr;
  if (!ds || !ds->active() || row.fieldName().empty()) return;
  db::Field& f = ds->fieldByName(row.fieldName());
  if (!ds->isEditing()) ds->edit();
  writing_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{writing_};
  f.setAsString(value);
  changed(Property::Rows);
}

void VerticalGrid::postEditValue() {
  if (focused_) postRow(*focused_);
}

void VerticalGrid::setRowValue(VGridRow& row, std::string_view typed) {
  if (!effectivelyEnabled() || !showing()) return;
  if (!setFocus()) return;
  setFocusedRow(&row);
  if (row.isCategory() || !row.editing() || row.readOnly() || !row.visible()) return;
  std::string text(typed);
  switch (row.kind()) {
    case RowKind::Toggle: {
      bool on = text == "1" || text == "on" || text == "true" || text == "Sim" || text == row.valueChecked;
      text = on ? row.valueChecked : row.valueUnchecked;
      break;
    }
    case RowKind::Radio:
    case RowKind::List:
      for (std::size_t i = 0; i < row.items.size() && i < row.values.size(); ++i)
        if (sameCaption(row.items[i], text)) text = row.values[i];
      break;
    case RowKind::LookupList:
      if (auto key = listKeyOf(row.listSource, row.keyField, row.listField, text)) text = key->asText();
      break;
    case RowKind::Spin:
      text = clampSpinText(text, row.minValue, row.maxValue);
      break;
    default:
      break;
  }
  if (row.onValidate) row.onValidate(row, text);
  db::Dataset* ds = dataSource() ? dataSource()->dataSet() : nullptr;
  if (ds && ds->active() && !ds->isEditing()) ds->edit();
  row.pending_ = text;
  row.changed(Property::Value);
  if (row.onEditValueChanged) row.onEditValueChanged(row);
  postRow(row);
}

void VerticalGrid::userSetCell(std::string_view rowName, std::string_view text) {
  VGridRow* r = row(rowName);
  if (!r) throw InteractionError(name() + " has no row \"" + std::string(rowName) + "\"");
  setRowValue(*r, text);
}

void VerticalGrid::loadFromField() {
  if (!writing_) changed(Property::Rows);
}

void VerticalGrid::doExit() {
  postEditValue();
  Control::doExit();
}

void VerticalGrid::keyDownDefault(int& key, unsigned shift) {
  if (key != vk::Return && key != vk::Tab) return;
  if (shift & (ShiftCtrl | ShiftAlt)) return;  // Ctrl+Tab switches pages
  bool forward = (shift & ShiftShift) == 0;
  // Editor rows shown: visible, under expanded categories.
  std::vector<VGridRow*> shown;
  for (VGridRow* r : rows_) {
    bool ok = r->visible() && !r->isCategory();
    for (VGridRow* p = r->parentRow(); ok && p; p = p->parentRow()) ok = p->visible() && p->expanded();
    if (ok) shown.push_back(r);
  }
  auto it = std::find(shown.begin(), shown.end(), focused_);
  if (it == shown.end()) {
    if (!shown.empty()) setFocusedRow(forward ? shown.front() : shown.back());
    key = 0;
    return;
  }
  if (forward ? it + 1 == shown.end() : it == shown.begin()) {
    if (key == vk::Tab) return;  // Tab leaves the grid at its last row
    key = 0;
    return;
  }
  setFocusedRow(forward ? *(it + 1) : *(it - 1));
  key = 0;
}

std::optional<std::string> VerticalGrid::propertyText(std::string_view property) const {
  if (property == "item") return focused_ ? focused_->name() : std::string();
  if (property == "rows") return std::to_string(rows_.size());
  if (property == "rowheaderwidth") return std::to_string(rowHeaderWidth_);
  return Control::propertyText(property);
}

}  // namespace zavro::ui
