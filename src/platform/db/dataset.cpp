/*
 * Holds the rows of a query in memory and edits them. open fills rows_ through loadRows; insert,
 * append and edit copy values into buffer_, and post moves the buffer into a row. Without cached
 * updates post and deleteRecord first write the change through resolve. With cached updates they
 * only mark the row with a status, its stored values and a change sequence; cached deletes move to
 * deleted_. applyUpdates later writes these marked changes in order, and commitUpdates or
 * cancelUpdates settles them. Each state change is told to the attached DataSources through
 * notify, unless controls are disabled.
 */
#include "platform/db/dataset.h"

#include <unicode/unistr.h>

#include <algorithm>

#include "platform/db/abort.h"
#include "platform/db/data_source.h"
#include "platform/db/errors.h"
#include "platform/db/row_buffers.h"

namespace zavro::db {

// One shared null, returned by reference when there is no current row.
const Variant Dataset::nullValue_;

namespace {

// Unicode case folding through ICU, so case-insensitive locate covers more than ASCII letters.
std::string foldCase(const std::string& s) {
  std::string out;
  icu::UnicodeString::fromUTF8(s).foldCase().toUTF8String(out);
  return out;
}

bool locateMatch(const Variant& fieldValue, const Variant& wanted, const LocateOptions& options) {
  // A null value matches only a null value.
  if (fieldValue.isNull() || wanted.isNull()) return fieldValue.isNull() && wanted.isNull();
  // If either side is text, both are compared as text. With partialKey the wanted text only has to
  // be a prefix: "ab" matches "abc", and an empty wanted text matches any non-null text.
  if (fieldValue.isText() || wanted.isText()) {
    std::string have = fieldValue.asText(), want = wanted.asText();
    if (options.caseInsensitive) {
      have = foldCase(have);
      want = foldCase(want);
    }
    return options.partialKey ? have.compare(0, want.size(), want) == 0 : have == want;
  }
  return sameValue(fieldValue, wanted);
}

}  // namespace

Dataset::Dataset() = default;

Dataset::~Dataset() {
  // Sources are left without a dataset instead of detaching, so none of them calls back into this
  // destroyed object.
  for (auto* s : sources_) s->dataset_ = nullptr;
  clearRows();
}

void Dataset::runEvent(const Event& e) {
  if (e) e(*this);
}

// ---- open and close -------------------------------------------------------

void Dataset::open() {
  // beforeOpen runs before anything is cleared; if it throws, the dataset stays closed.
  if (active()) return;
  runEvent(beforeOpen);
  clearRows();
  try {
    // A failing load leaves no partial rows behind, and state_ stays Inactive.
    loadRows();
  } catch (...) {
    clearRows();
    throw;
  }
  state_ = DatasetState::Browse;
  cur_ = 0;
  bof_ = true;
  // A freshly opened dataset is at its start; it is also at its end only when no rows came back.
  eof_ = rows_.empty();
  afterLoad();
  notify(DataEvent::ActiveChanged);
  runEvent(afterOpen);
  scrolled();
}

void Dataset::close() {
  if (!active()) return;
  clearRows();
  rows_.shrink_to_fit();  // a closed dataset holds no room for its former rows
  deleted_.shrink_to_fit();
  state_ = DatasetState::Inactive;
  notify(DataEvent::ActiveChanged);
  runEvent(afterClose);
}

void Dataset::clearRows() {
  for (auto* list : {&rows_, &deleted_})
    for (auto& r : *list) RowBuffers::give(std::move(r.values));
  rows_.clear();
  deleted_.clear();
  buffer_.clear();
  bufferModified_ = false;
  cur_ = 0;
  eof_ = bof_ = true;
}

// Returns, for each definition in order, the index of its field, or -1 for a repeated name. The
// first column with a name wins, and a later column with the same name gets no field.
std::vector<int> Dataset::define(const std::vector<FieldDef>& defs) {
  std::vector<std::unique_ptr<Field>> next;
  FieldIndex nextIndex;
  std::vector<int> map;
  map.reserve(defs.size());
  next.reserve(defs.size());
  nextIndex.reserve(defs.size());
  for (const auto& def : defs) {
    if (nextIndex.findExact(def.name) >= 0) {
      map.push_back(-1);
      continue;
    }
    // Keep the field object (and the settings made on it) across reopens when the
    // column keeps its name and type: controls hold on to it.
    std::unique_ptr<Field> f;
    if (const int old = fieldIndex_.findExact(def.name);
        old >= 0 && fields_[old] && fields_[old]->dataType() == def.type)
      f = std::move(fields_[old]);
    else
      f = std::make_unique<Field>(*this, def.name, def.type, def.size);
    // Even a kept field takes the new size and its position in the new order.
    f->size_ = def.size;
    f->index_ = nextIndex.add(f->fieldName());
    map.push_back(f->index_);
    next.push_back(std::move(f));
  }
  fields_ = std::move(next);
  fieldIndex_ = std::move(nextIndex);
  return map;
}

void Dataset::addRow(std::vector<Variant> values) {
  Row row;
  row.values = std::move(values);
  // Pads a short row with nulls or cuts a long one, so every row has exactly one value per field.
  row.values.resize(fields_.size());
  rows_.push_back(std::move(row));
}

void Dataset::takeRowsOf(Dataset& source) {
  // Only an empty dataset with the same number of fields can take over rows. The swap leaves the
  // source with this dataset's empty row list.
  if (!rows_.empty() || source.fields_.size() != fields_.size())
    throw DatasetError("Dataset '" + name_ + "' cannot take over the rows of '" + source.name_ + "'");
  rows_.swap(source.rows_);
}

std::vector<Variant> Dataset::nullRow() const {
  return std::vector<Variant>(fields_.size());
}

// ---- fields ---------------------------------------------------------------

Field* Dataset::findField(std::string_view name) const {
  const int i = fieldIndex_.find(name);
  return i < 0 ? nullptr : fields_[static_cast<size_t>(i)].get();
}

Field& Dataset::fieldByName(std::string_view name) const {
  if (Field* f = findField(name)) return *f;
  throw FieldNotFound(std::string(name));
}

std::vector<std::string> Dataset::fieldNames() const {
  std::vector<std::string> names;
  for (const auto& f : fields_) names.push_back(f->fieldName());
  return names;
}

const Variant& Dataset::currentValue(int i) const {
  if (!active()) throw DatasetError("Cannot perform this operation on a closed dataset");
  // While inserting or editing, the current values are those in the buffer, not those of the row.
  if (isEditing()) return buffer_.at(i);
  const Row* row = currentRow();
  // An open but empty dataset reads as null.
  return row ? row->values.at(i) : nullValue_;
}

Variant Dataset::storedValue(int i) const {
  if (!active()) throw DatasetError("Cannot perform this operation on a closed dataset");
  // Null while inserting, and for a cached insert not yet applied, since the database holds
  // nothing for it. Otherwise a pending change reads its original, and an unchanged row its own
  // values.
  if (state_ == DatasetState::Insert) return {};
  const Row* row = currentRow();
  if (!row || (row->status == RowStatus::Inserted && !row->applied)) return {};
  return row->original ? row->original->at(i) : row->values.at(i);
}

const Variant& Dataset::valueAt(int recNo, const Field& field) const {
  if (!active()) throw DatasetError("Cannot perform this operation on a closed dataset");
  if (recNo < 1 || recNo > recordCount())
    throw DatasetError("Record number " + std::to_string(recNo) + " is out of range");
  // The row under edit shows its buffered values.
  if (state_ == DatasetState::Edit && recNo - 1 == cur_) return buffer_.at(field.index());
  return rows_[recNo - 1].values.at(field.index());
}

// ---- display rows ---------------------------------------------------------

int Dataset::displayRowCount() const {
  if (!active()) return 0;
  // While inserting, the new row is shown as an extra display row at insertAt_.
  return recordCount() + (inserting() ? 1 : 0);
}

int Dataset::insertDisplayRow() const {
  return inserting() ? insertAt_ : -1;
}

int Dataset::displayCurrentRow() const {
  if (!active()) return -1;
  if (inserting()) return insertAt_;
  return rows_.empty() ? -1 : cur_;
}

int Dataset::recNoOfDisplayRow(int displayRow) const {
  if (displayRow < 0 || displayRow >= displayRowCount())
    throw DatasetError("Row " + std::to_string(displayRow) + " is out of range");
  // Example with 3 records and insertAt_ == 1: display row 0 is record 1, row 1 is the new row
  // (0), row 2 is record 2 and row 3 is record 3.
  if (!inserting() || displayRow < insertAt_) return displayRow + 1;
  return displayRow == insertAt_ ? 0 : displayRow;  // rows below the new one move down by one
}

int Dataset::displayRowOfRecNo(int recNo) const {
  if (!active() || recNo < 1 || recNo > recordCount()) return -1;
  // The inverse: with insertAt_ == 1, record 2 is display row 2 and record 1 is display row 0.
  return inserting() && recNo - 1 >= insertAt_ ? recNo : recNo - 1;
}

const Variant& Dataset::displayValueAt(int displayRow, const Field& field) const {
  if (!active()) throw DatasetError("Cannot perform this operation on a closed dataset");
  const int recNo = recNoOfDisplayRow(displayRow);
  // Record number 0 is the row being inserted, which exists only in the buffer.
  return recNo == 0 ? buffer_.at(field.index()) : valueAt(recNo, field);
}

Variant Dataset::displayValueAt(int displayRow, std::string_view fieldName) const {
  return displayValueAt(displayRow, fieldByName(fieldName));
}

std::string Dataset::displayTextAtRow(int displayRow, std::string_view fieldName) const {
  const Field& f = fieldByName(fieldName);
  return f.displayTextOf(displayValueAt(displayRow, f));
}

Variant Dataset::valueAt(int recNo, std::string_view fieldName) const {
  return valueAt(recNo, fieldByName(fieldName));
}

std::string Dataset::displayTextAt(int recNo, std::string_view fieldName) const {
  const Field& f = fieldByName(fieldName);
  return f.displayTextOf(valueAt(recNo, f));
}

void Dataset::setFieldValue(Field& field, const Variant& v) {
  if (!isEditing()) throw DatasetError("Dataset not in edit or insert mode");
  if (field.readOnly()) throw DatasetError("Field '" + field.fieldName() + "' cannot be modified");
  // The field converts the value for storage first; a read-only field throws before the buffer
  // changes.
  buffer_.at(field.index()) = field.convertForStore(v);
  bufferModified_ = true;
  if (field.isLargeObject()) bufferLobModified_.at(field.index()) = true;
  // The event names the field, so links bound to other fields ignore it.
  notify(DataEvent::RecordChanged, &field);
}

bool Dataset::largeObjectModified(int i) const {
  // While editing, the flags of the buffer apply; a row with no recorded flags has no modified
  // large objects.
  if (isEditing()) return bufferLobModified_.at(i);
  const Row* row = currentRow();
  return row && !row->lobModified.empty() && row->lobModified.at(i);
}

// ---- record operations ----------------------------------------------------

void Dataset::requireBrowse(const char* operation) {
  if (!active()) throw DatasetError(std::string("Cannot ") + operation + " a closed dataset");
  // Moving, inserting or searching first posts a pending insert or edit, so any error from post
  // stops the operation.
  checkBrowseMode();
}

void Dataset::checkBrowseMode() {
  if (isEditing()) post();
}

void Dataset::insert() {
  requireBrowse("insert into");
  runEvent(beforeInsert);
  beginInsert(false);
}

void Dataset::append() {
  requireBrowse("append to");
  runEvent(beforeInsert);
  beginInsert(true);
}

void Dataset::beginInsert(bool atEnd) {
  buffer_ = nullRow();
  bufferLobModified_.assign(fields_.size(), false);
  bufferModified_ = false;
  // insert puts the new row before the current one, for example at index 2 when cur_ is 2; append,
  // or an empty dataset, puts it at the end.
  insertAt_ = atEnd || rows_.empty() ? static_cast<int>(rows_.size()) : cur_;
  state_ = DatasetState::Insert;
  try {
    runEvent(onNewRecord);
  } catch (...) {
    // A throwing onNewRecord returns to Browse before any StateChanged has been sent, so controls
    // never see the insert.
    state_ = DatasetState::Browse;
    buffer_.clear();
    throw;
  }
  notify(DataEvent::StateChanged);
  notify(DataEvent::DataSetChanged);
  runEvent(afterInsert);
}

void Dataset::edit() {
  if (isEditing()) return;
  if (!active()) throw DatasetError("Cannot edit a closed dataset");
  // Editing an empty dataset starts an insert instead, with its beforeInsert event.
  if (rows_.empty()) {
    insert();
    return;
  }
  buffer_ = rows_[cur_].values;
  bufferLobModified_.assign(fields_.size(), false);
  bufferModified_ = false;
  state_ = DatasetState::Edit;
  notify(DataEvent::StateChanged);
}

void Dataset::checkRequired() const {
  for (const auto& f : fields_)
    if (f->required() && buffer_.at(f->index()).isNull())
      throw DatasetError("Field '" + f->fieldName() + "' must have a value");
}

void Dataset::post() {
  if (!isEditing()) return;
  // Controls write their pending input before beforePost sees the buffer.
  notify(DataEvent::UpdateData);
  runEvent(beforePost);  // an Abort leaves the row in insert or edit state with its values
  // Runs after beforePost, so the handler can still fill required fields.
  if (requiredCheck_) checkRequired();
  if (!cachedUpdates_) {
    // Written at once: the database must accept the row before it leaves the buffer.
    const bool inserting = state_ == DatasetState::Insert;
    // The database is given the old values with the new ones: an all-null row for an insert, the
    // current row for an edit. If resolve throws, the dataset stays in insert or edit with the
    // buffer intact.
    const std::vector<Variant> none = inserting ? nullRow() : std::vector<Variant>{};
    resolve(RowChange{inserting ? RowStatus::Inserted : RowStatus::Modified, buffer_,
                      inserting ? none : rows_[cur_].values});
  }
  writeBufferToRow();
  state_ = DatasetState::Browse;
  buffer_.clear();
  bufferModified_ = false;
  eof_ = bof_ = false;
  notify(DataEvent::StateChanged);
  notify(DataEvent::DataSetChanged);
  runEvent(afterPost);
}

void Dataset::writeBufferToRow() {
  if (state_ == DatasetState::Insert) {
    Row row;
    row.values = std::move(buffer_);  // post() empties the buffer next
    row.lobModified = bufferLobModified_;
    if (cachedUpdates_) {
      row.status = RowStatus::Inserted;
      // changeSeq numbers the cached changes in the order they were made, which applyUpdates
      // follows.
      row.changeSeq = nextChangeSeq_++;
    }
    rows_.insert(rows_.begin() + insertAt_, std::move(row));
    // The new row becomes the current one.
    cur_ = insertAt_;
    return;
  }
  Row& row = rows_[cur_];
  // The row counts as changed when any value differs or any large object was flagged. An edit that
  // changed nothing keeps the row's status and stored values as they were.
  const bool changed =
      !std::equal(buffer_.begin(), buffer_.end(), row.values.begin(), row.values.end(), sameValue) ||
      std::find(bufferLobModified_.begin(), bufferLobModified_.end(), true) != bufferLobModified_.end();
  if (!changed) return;
  // The row's values are replaced by the buffer (which post() empties next): when
  // they become the stored values they are moved there, not copied.
  if (cachedUpdates_ && (row.applied || row.status == RowStatus::Unchanged)) {
    // Never written, or already written: the change starts from what the database holds.
    row.original = std::make_shared<const std::vector<Variant>>(std::move(row.values));
    row.status = RowStatus::Modified;
    row.applied = false;
    row.changeSeq = nextChangeSeq_++;
  }
  // A row already pending and not applied keeps its first original and sequence, and a pending
  // insert stays Inserted; only the values are replaced.
  row.values = std::move(buffer_);
  row.lobModified = bufferLobModified_;
}

void Dataset::cancel() {
  if (!isEditing()) return;
  state_ = DatasetState::Browse;
  buffer_.clear();
  bufferModified_ = false;
  // Keeps cur_ inside rows_, or at 0 when the dataset is empty.
  if (cur_ >= static_cast<int>(rows_.size())) cur_ = std::max(0, static_cast<int>(rows_.size()) - 1);
  eof_ = bof_ = rows_.empty();
  notify(DataEvent::StateChanged);
  notify(DataEvent::DataSetChanged);
}

void Dataset::deleteRecord() {
  // Deleting the row being inserted just discards it.
  if (state_ == DatasetState::Insert) {
    cancel();
    return;
  }
  if (!active()) throw DatasetError("Cannot delete from a closed dataset");
  // A pending edit is dropped, not posted.
  if (state_ == DatasetState::Edit) cancel();
  if (rows_.empty()) throw DatasetError("Cannot perform this operation on an empty dataset");
  Row& row = rows_[cur_];
  if (!cachedUpdates_) {
    // The database deletes first; if that throws, the row stays.
    resolve(RowChange{RowStatus::Deleted, row.values, row.values});
  } else if (!(row.status == RowStatus::Inserted && !row.applied)) {
    Row gone = std::move(row);
    // A pending, unapplied modification keeps its original, so the delete targets what the
    // database holds. Otherwise the current values are what it holds.
    if (!gone.original || gone.applied)
      gone.original = std::make_shared<const std::vector<Variant>>(gone.values);
    gone.status = RowStatus::Deleted;
    gone.applied = false;
    gone.changeSeq = nextChangeSeq_++;
    // Remembers where the row stood, so cancelUpdates can put it back there.
    gone.loadIndex = static_cast<size_t>(cur_);
    deleted_.push_back(std::move(gone));
  }
  rows_.erase(rows_.begin() + cur_);
  // Deleting the last row makes the new last row current.
  if (cur_ >= static_cast<int>(rows_.size())) cur_ = std::max(0, static_cast<int>(rows_.size()) - 1);
  eof_ = rows_.empty();
  bof_ = cur_ == 0;
  notify(DataEvent::DataSetChanged);
  runEvent(afterDelete);
  scrolled();
}

// ---- navigation -----------------------------------------------------------

void Dataset::scrolled() {
  notify(DataEvent::Scrolled);
  runEvent(afterScroll);
}

void Dataset::first() {
  requireBrowse("move in");
  cur_ = 0;
  bof_ = true;
  eof_ = rows_.empty();
  scrolled();
}

void Dataset::last() {
  requireBrowse("move in");
  cur_ = std::max(0, static_cast<int>(rows_.size()) - 1);
  eof_ = true;
  bof_ = rows_.empty();
  scrolled();
}

void Dataset::next() {
  requireBrowse("move in");
  if (cur_ + 1 < static_cast<int>(rows_.size())) {
    ++cur_;
    bof_ = false;
    scrolled();
  } else {
    // At the last row, next only sets eof; no scroll event is sent.
    eof_ = true;
  }
}

void Dataset::prior() {
  requireBrowse("move in");
  if (cur_ > 0) {
    --cur_;
    eof_ = false;
    scrolled();
  } else {
    bof_ = true;
  }
}

void Dataset::setRecNo(int recNo) {
  requireBrowse("move in");
  // A record number out of range is ignored without an error.
  if (recNo < 1 || recNo > static_cast<int>(rows_.size())) return;
  cur_ = recNo - 1;
  eof_ = bof_ = false;
  scrolled();
}

bool Dataset::locate(const std::vector<std::string>& names, const std::vector<Variant>& values,
                     LocateOptions options) {
  if (names.size() != values.size()) throw DatasetError("Locate needs one value per field");
  requireBrowse("search in");
  std::vector<int> indexes;
  for (const auto& n : names) indexes.push_back(fieldByName(n).index());
  // Stops at the first row from the top where every field matches. With no match cur_ stays where
  // it was and no event is sent.
  for (size_t r = 0; r < rows_.size(); ++r) {
    bool all = true;
    for (size_t k = 0; k < indexes.size() && all; ++k)
      all = locateMatch(rows_[r].values[indexes[k]], values[k], options);
    if (all) {
      cur_ = static_cast<int>(r);
      eof_ = bof_ = false;
      scrolled();
      return true;
    }
  }
  return false;
}

bool Dataset::locate(const std::string& name, const Variant& value, LocateOptions options) {
  return locate(std::vector<std::string>{name}, std::vector<Variant>{value}, options);
}

// ---- cached updates -------------------------------------------------------

void Dataset::setCachedUpdates(bool on) {
  if (on == cachedUpdates_) return;
  if (!on && updatesPending()) throw DatasetError("Cannot turn cached updates off while changes are pending");
  cachedUpdates_ = on;
}

bool Dataset::updatesPending() const {
  // A row is pending when it has a status and has not yet been written.
  auto pending = [](const Row& r) { return r.status != RowStatus::Unchanged && !r.applied; };
  return std::any_of(rows_.begin(), rows_.end(), pending) ||
         std::any_of(deleted_.begin(), deleted_.end(), pending);
}

RowStatus Dataset::updateStatus() const {
  const Row* row = currentRow();
  // While editing, the row being inserted reports Inserted and a row under edit reports Unchanged.
  return row && !isEditing() ? row->status
                             : (state_ == DatasetState::Insert ? RowStatus::Inserted : RowStatus::Unchanged);
}

// Writes pending changes in the order they were made. A negative maxErrors means no limit, so
// every row is tried. Otherwise it stops after maxErrors + 1 failures: 0 stops at the first. When
// any row failed, the first error is rethrown after the loop, and the written count is not
// returned.
int Dataset::applyUpdates(int maxErrors) {
  if (!active()) return 0;
  checkBrowseMode();
  std::vector<Row*> pending;
  for (auto& r : rows_)
    if (r.status != RowStatus::Unchanged && !r.applied) pending.push_back(&r);
  // Deleted rows always carry the Deleted status, so only the applied flag matters.
  for (auto& r : deleted_)
    if (!r.applied) pending.push_back(&r);
  std::sort(pending.begin(), pending.end(),
            [](const Row* a, const Row* b) { return a->changeSeq < b->changeSeq; });

  // Each written row records this transaction, so revertAppliedIn can make it pending again if the
  // transaction is rolled back.
  const uint64_t transaction = currentTransactionId();
  std::vector<Variant> noOriginal;  // stored values of inserted rows, made when first needed
  int written = 0, failures = 0;
  std::exception_ptr firstFailure;
  for (Row* r : pending) {
    try {
      if (!r->original && noOriginal.empty()) noOriginal = nullRow();
      const auto& original = r->original ? *r->original : noOriginal;
      // A delete passes its stored values as both the new and the old row.
      resolve(RowChange{r->status, r->status == RowStatus::Deleted ? original : r->values, original});
      r->applied = true;
      r->appliedIn = transaction;
      ++written;
    } catch (const Abort&) {
      throw;
    } catch (...) {
      // The row stays pending with its values; the first error is what the caller sees.
      if (!firstFailure) firstFailure = std::current_exception();
      ++failures;
      if (maxErrors >= 0 && failures > maxErrors) break;
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
  return written;
}

void Dataset::revertAppliedIn(uint64_t transactionId) {
  // Id 0 means no explicit transaction, and each statement then committed on its own, so there is
  // nothing to revert.
  if (transactionId == 0) return;
  for (auto* list : {&rows_, &deleted_})
    for (auto& r : *list)
      if (r.applied && r.appliedIn == transactionId) r.applied = false;
}

void Dataset::commitUpdates() {
  // Forgets all change bookkeeping, applied or not, and drops the deleted rows.
  for (auto& r : rows_) {
    r.status = RowStatus::Unchanged;
    r.original.reset();
    r.applied = false;
    r.lobModified.clear();
  }
  deleted_.clear();
}

void Dataset::cancelUpdates() {
  if (!active()) return;
  cancel();
  // Changes already written stay (the database holds them); pending ones are undone.
  std::vector<Row> kept;
  kept.reserve(rows_.size());
  for (auto& r : rows_) {
    // Unwritten inserts are dropped.
    if (r.status == RowStatus::Inserted && !r.applied) continue;
    if (r.status == RowStatus::Modified && !r.applied && r.original) r.values = *r.original;
    r.status = RowStatus::Unchanged;
    r.original.reset();
    r.applied = false;
    r.lobModified.clear();
    kept.push_back(std::move(r));
  }
  rows_ = std::move(kept);
  // Deleted rows go back in the reverse order of deletion, each at its remembered index. Example:
  // from A,B,C, deleting B (index 1) then A (index 0) leaves C. A then goes back at 0, giving A,C,
  // and B at 1, giving A,B,C. Deletes already written stay deleted.
  for (auto it = deleted_.rbegin(); it != deleted_.rend(); ++it) {
    if (it->applied) continue;
    Row back = std::move(*it);
    back.values = *back.original;
    back.original.reset();
    back.status = RowStatus::Unchanged;
    // The index is clamped in case the dataset has fewer rows now, for example after unwritten
    // inserts were dropped.
    const size_t at = std::min(back.loadIndex, rows_.size());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(back));
  }
  deleted_.clear();
  cur_ = std::min(cur_, std::max(0, static_cast<int>(rows_.size()) - 1));
  eof_ = bof_ = rows_.empty();
  notify(DataEvent::DataSetChanged);
}

// ---- data sources ---------------------------------------------------------

void Dataset::enableControls() {
  if (controlsDisabled_ == 0) return;
  // Nested disables are counted; only the outermost enable sends one DataSetChanged so controls
  // redraw once.
  if (--controlsDisabled_ == 0) notify(DataEvent::DataSetChanged);
}

void Dataset::attachSource(DataSource* s) {
  sources_.push_back(s);
}

void Dataset::detachSource(DataSource* s) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

void Dataset::notify(DataEvent event, Field* field) {
  // While controls are disabled only UpdateData passes, so a post still collects pending input
  // from controls.
  if (controlsDisabled_ > 0 && event != DataEvent::UpdateData) return;
  // Iterates a copy, since a handler may detach a source.
  for (auto* s : std::vector<DataSource*>(sources_)) s->notify(event, field);
}

}  // namespace zavro::db
