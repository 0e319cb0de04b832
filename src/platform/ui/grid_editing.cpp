// Cell editing and moving in the two grid kinds, as a user of such grids expects:
// typed text is kept for the current cell and written into its field when the cell
// is left; leaving the row posts the row being edited (a new row the user never
// touched is cancelled instead); arrow-down past the last row appends a row when
// the view options allow inserting.

#include <algorithm>

#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/edit_mask.h"
#include "platform/ui/grids.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"

namespace zavro::ui {
namespace {

// A new row that nothing was written into yet.
bool untouchedNewRow(const db::Dataset& ds) {
  return ds.state() == db::DatasetState::Insert && !ds.modified();
}

}  // namespace

// ---- the cell being typed into

bool GridBase::canTypeInCurrentCell() const {
  db::Dataset* ds = dataSet();
  if (!ds || !ds->active() || readOnly() || columnCount() == 0) return false;
  std::string key = columnKey(currentColumn_);
  if (columnReadOnly(key)) return false;
  db::Field* f = ds->findField(columnField(key));
  return f && !f->readOnly();
}

void GridBase::commitCellEdit() {
  if (!cellEdit_) return;
  db::Dataset* ds = dataSet();
  std::string key = columnKey(currentColumn_);
  db::Field* f = ds ? ds->findField(columnField(key)) : nullptr;
  if (!f || !ds->active()) {
    discardCellEdit();
    return;
  }
  // A refused value (validation, conversion) propagates and keeps the text typed.
  writeCell(key, *f, *cellEdit_);
  discardCellEdit();
}

void GridBase::discardCellEdit() {
  if (!cellEdit_) return;
  cellEdit_.reset();
  changed(Property::Value);
}

void GridBase::keyPressDefault(char32_t& key) {
  if (key != 8 && key < 32) return;  // Enter, Esc and control characters type nothing
  if (!canTypeInCurrentCell()) return;
  db::Dataset& ds = *dataSet();
  if (key == 8) {
    std::u32string text =
        toU32(cellEdit_ ? *cellEdit_ : cellText(currentRow(), columnField(columnKey(currentColumn_))));
    if (!text.empty()) text.pop_back();
    if (!ds.isEditing()) ds.edit();
    cellEdit_ = toUtf8(text);
  } else {
    if (!ds.isEditing()) ds.edit();
    cellEdit_ = (cellEdit_ ? *cellEdit_ : std::string()) + toUtf8(key);
  }
  changed(Property::Value);
}

// ---- rows

void GridBase::leaveRowEdit() {
  commitCellEdit();
  db::Dataset* ds = dataSet();
  if (!ds || !ds->isEditing()) return;
  if (untouchedNewRow(*ds))
    ds->cancel();
  else
    ds->post();  // a refused post propagates: the row stays in edit where it is
}

void GridBase::moveToRow(int row) {
  // Leaving an untouched new row cancels it: the rows shown below it move up by one.
  const int before = rowCount();
  const int newRow = dataSet() ? dataSet()->insertDisplayRow() : -1;
  const bool below =
      newRow >= 0 && row >= 0 && row < before && shownRows()[static_cast<std::size_t>(row)] > newRow;
  leaveRowEdit();
  if (below && rowCount() < before) --row;
  auto shown = shownRows();
  row = std::min(row, static_cast<int>(shown.size()) - 1);  // the new last row itself went away
  if (row < 0) return;
  db::Dataset& ds = *dataSet();
  ds.setRecNo(ds.recNoOfDisplayRow(shown[static_cast<std::size_t>(row)]));
}

void GridBase::moveRowBy(int delta) {
  commitCellEdit();
  db::Dataset& ds = *dataSet();
  if (untouchedNewRow(ds)) {
    // Up takes the untouched new row away again; down has nowhere to go from it.
    if (delta < 0) ds.cancel();
    return;
  }
  leaveRowEdit();  // a posted new row becomes the current row, where it stands
  int at = currentRow();
  int target = at + delta;
  if (target >= 0 && target < rowCount()) {
    moveToRow(target);
  } else if (delta > 0 && at == rowCount() - 1 && !readOnly() && editing && inserting) {
    ds.append();
  }
}

bool GridBase::tabToCell(bool forward) {
  commitCellEdit();
  int count = columnCount();
  if (count == 0) return false;
  if (postOnTabOrEnter) leaveRowEdit();
  int next = currentColumn_ + (forward ? 1 : -1);
  if (next >= 0 && next < count) {
    setCurrentColumn(next);
    return true;
  }
  // Past the row's last (or first) cell: the row is left.
  leaveRowEdit();
  int target = currentRow() + (forward ? 1 : -1);
  if (currentRow() < 0 || target < 0 || target >= rowCount()) return false;  // the focus leaves the grid
  moveToRow(target);
  setCurrentColumn(forward ? 0 : count - 1);
  return true;
}

void GridBase::nextColumnWrapping() {
  commitCellEdit();
  int count = columnCount();
  if (currentColumn_ < count - 1) {
    setCurrentColumn(currentColumn_ + 1);
    return;
  }
  leaveRowEdit();
  setCurrentColumn(0);
}

bool GridBase::cancelEdit() {
  if (cellEdit_) {
    discardCellEdit();
    return true;
  }
  db::Dataset* ds = dataSet();
  if (!ds->isEditing()) return false;
  ds->cancel();
  return true;
}

void GridBase::insertRow() {
  leaveRowEdit();
  if (editing && inserting) dataSet()->insert();
}

void GridBase::deleteRow() {
  commitCellEdit();
  db::Dataset& ds = *dataSet();
  if (!editing || !deleting || (ds.isEmpty() && !ds.isEditing())) return;
  ds.deleteRecord();
}

// ---- keys

void GridBase::keyDownDefault(int& key, unsigned shift) {
  db::Dataset* ds = dataSet();
  if (!ds || !ds->active()) return;
  bool plain = shift == ShiftNone;
  bool ctrl = shift == ShiftCtrl;
  switch (key) {
    case vk::Tab:
      // A grid that cannot be edited leaves Tab to move the focus.
      if (readOnly() || !editing || (shift & ~static_cast<unsigned>(ShiftShift)) != 0) return;
      if (tabToCell((shift & ShiftShift) == 0)) key = 0;
      return;
    case vk::Return:
      if (plain && postOnTabOrEnter && (cellEdit_ || ds->isEditing())) {
        leaveRowEdit();
        key = 0;
      }
      return;
    case vk::Escape:
      if (plain && cancelEdit()) key = 0;
      return;
    case vk::Left:
    case vk::Right:
      if (!plain) return;
      commitCellEdit();
      setCurrentColumn(currentColumn_ + (key == vk::Right ? 1 : -1));
      key = 0;
      return;
    case vk::Home:
    case vk::End:
      if (plain) {
        commitCellEdit();
        setCurrentColumn(key == vk::Home ? 0 : columnCount() - 1);
        key = 0;
      } else if (ctrl) {
        moveToRow(key == vk::Home ? 0 : rowCount() - 1);
        key = 0;
      }
      return;
    case vk::Up:
    case vk::Down:
      if (!plain) return;
      moveRowBy(key == vk::Down ? 1 : -1);
      key = 0;
      return;
    case vk::Insert:
      if (!plain || readOnly()) return;
      insertRow();
      key = 0;
      return;
    case vk::Delete:
      if (!ctrl || readOnly()) return;
      deleteRow();
      key = 0;
      return;
    default:
      return;
  }
}

// ---- the user's actions

void GridBase::userSelectRow(int row) {
  if (row < 0 || row >= rowCount()) throw InteractionError(name() + " has no row " + std::to_string(row + 1));
  if (!effectivelyEnabled() || !showing()) return;
  if (!setFocus()) return;
  moveToRow(row);
}

int GridBase::shownColumnIndex(std::string_view column) const {
  std::string fieldName = columnField(column);
  if (fieldName.empty()) return -1;
  for (int i = 0; i < columnCount(); ++i)
    if (columnField(columnKey(i)) == fieldName) return i;
  return -1;
}

void GridBase::userSelectColumn(std::string_view column) {
  int index = shownColumnIndex(column);
  if (index < 0) throw InteractionError(name() + " has no column \"" + std::string(column) + "\"");
  if (!effectivelyEnabled() || !showing()) return;
  if (!setFocus()) return;
  commitCellEdit();
  setCurrentColumn(index);
}

void GridBase::userSetCell(std::string_view column, std::string_view text) {
  std::string fieldName = columnField(column);
  db::Dataset* ds = dataSet();
  if (fieldName.empty() || !ds)
    throw InteractionError(name() + " has no column \"" + std::string(column) + "\"");
  if (!effectivelyEnabled() || !showing()) return;
  if (!setFocus()) return;
  commitCellEdit();
  if (int index = shownColumnIndex(column); index >= 0) setCurrentColumn(index);
  if (readOnly() || columnReadOnly(column) || !ds->active()) return;
  writeCell(column, ds->fieldByName(fieldName), text);
}

void GridBase::doExit() {
  commitCellEdit();
  if (postOnExit) leaveRowEdit();
  Control::doExit();
}

}  // namespace zavro::ui
