#pragma once
// A dataset: fields, rows held in memory, a current row, the states inactive /
// browse / insert / edit, the events the screens handle, navigation and locate,
// and (with cached updates on) the change log that applyUpdates writes back.
//
// Handlers may throw Abort: before-post and before-insert handlers cancel the
// operation that way, and every value assigned before the throw stays in the row.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/field.h"
#include "platform/db/field_index.h"
#include "platform/db/variant.h"

namespace zavro::db {

class DataSource;
enum class DataEvent;

enum class DatasetState { Inactive, Browse, Insert, Edit };

enum class RowStatus { Unchanged, Inserted, Modified, Deleted };

struct LocateOptions {
  bool caseInsensitive = false;
  bool partialKey = false;  // text values match when the field starts with them
};

// A column of a result being loaded: the dataset makes its fields from these.
struct FieldDef {
  std::string name;
  FieldType type;
  int size = 0;
};

// One pending change of the log, as the resolver sees it.
struct RowChange {
  RowStatus status;
  const std::vector<Variant>& values;    // current values (the deleted row's values for a delete)
  const std::vector<Variant>& original;  // stored values (all Null for an insert)
};

class Dataset {
 public:
  using Event = std::function<void(Dataset&)>;

  Dataset();
  virtual ~Dataset();
  Dataset(const Dataset&) = delete;
  Dataset& operator=(const Dataset&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // Events the screens use.
  Event beforeOpen, afterOpen, afterClose;
  Event beforeInsert, afterInsert, onNewRecord;
  Event beforePost, afterPost, afterDelete, afterScroll;

  void open();
  void close();
  bool active() const { return state_ != DatasetState::Inactive; }
  void setActive(bool a) { a ? open() : close(); }
  DatasetState state() const { return state_; }
  bool isEditing() const { return state_ == DatasetState::Insert || state_ == DatasetState::Edit; }

  // Record operations.
  void insert();  // a new row before the current one
  void append();  // a new row after the last one
  void edit();    // an empty dataset is inserted into instead
  void post();
  void cancel();
  void deleteRecord();
  // Posts a row being inserted or edited (the original's CheckBrowseMode).
  void checkBrowseMode();
  // The edit buffer differs from the row it was taken from.
  bool modified() const { return bufferModified_; }

  // Navigation.
  void first();
  void last();
  void next();
  void prior();
  bool eof() const { return eof_; }
  bool bof() const { return bof_; }
  bool isEmpty() const { return rows_.empty(); }
  int recordCount() const { return static_cast<int>(rows_.size()); }
  int recNo() const { return rows_.empty() ? 0 : cur_ + 1; }  // from 1; 0 when empty
  void setRecNo(int recNo);
  // Moves to the first row whose fields equal the values; false (and no move) when none.
  bool locate(const std::vector<std::string>& fieldNames, const std::vector<Variant>& values,
              LocateOptions options = {});
  bool locate(const std::string& fieldName, const Variant& value, LocateOptions options = {});

  // Fields in query order (a column selected twice under one name is one field).
  int fieldCount() const { return static_cast<int>(fields_.size()); }
  Field& field(int index) const { return *fields_.at(index); }
  Field* findField(std::string_view name) const;    // exact name first, then case-insensitive
  Field& fieldByName(std::string_view name) const;  // FieldNotFound when missing
  std::vector<std::string> fieldNames() const;

  // Reading a stored row without moving to it: no scroll, no event, the current row
  // and the state stay as they are. recNo counts from 1 like recNo(); the row being
  // edited reads the edit buffer, as its fields do. A row being inserted has no
  // record number yet: while inserting, every recNo reads its stored row (the new
  // row is read through the display rows below). A recNo outside 1..recordCount()
  // raises DatasetError, an unknown name FieldNotFound.
  Variant valueAt(int recNo, std::string_view fieldName) const;
  // The field's display text at that row (display format applied, as displayText()).
  std::string displayTextAt(int recNo, std::string_view fieldName) const;

  // Display rows, for readers that paint every row (grids): the stored rows and,
  // while inserting, the new row at the place it takes when posted (before the
  // current row after insert(), after the last after append()). They count from 0.
  int displayRowCount() const;
  // The current row among the display rows (the new row while inserting); -1 when none.
  int displayCurrentRow() const;
  // The display row of the row being inserted; -1 when not inserting.
  int insertDisplayRow() const;
  // The record number of a display row (0 for the row being inserted), and back
  // (-1 for a recNo out of range).
  int recNoOfDisplayRow(int displayRow) const;
  int displayRowOfRecNo(int recNo) const;
  // A display row's value and display text: the edit buffer for the row being
  // inserted or edited, the stored values elsewhere. A row outside
  // 0..displayRowCount()-1 raises DatasetError, an unknown name FieldNotFound.
  Variant displayValueAt(int displayRow, std::string_view fieldName) const;
  std::string displayTextAtRow(int displayRow, std::string_view fieldName) const;

  // Cached updates: posts and deletes go to the change log until applied.
  bool cachedUpdates() const { return cachedUpdates_; }
  void setCachedUpdates(bool on);
  // Changes not yet written to the database.
  bool updatesPending() const;
  // Writes every pending change, in the order made, through the resolver. A change
  // the database rejects stays pending; applying stops once more than maxErrors changes
  // failed (-1: no limit) and then raises the first failure's error. Applied changes
  // stay in the log (with their stored values) until commitUpdates().
  // Returns the number of changes written.
  int applyUpdates(int maxErrors = -1);
  // Clears the change log: the current values become the stored values.
  void commitUpdates();
  // Discards every cached change: inserted rows go, changed rows get their stored
  // values back, deleted rows come back. Also cancels a row being edited.
  void cancelUpdates();
  RowStatus updateStatus() const;  // of the current row

  // Whether post checks the required mark of the fields (on by default).
  bool requiredCheck() const { return requiredCheck_; }
  void setRequiredCheck(bool on) { requiredCheck_ = on; }

  // Controls bound through data sources are not told of changes while disabled.
  void disableControls() { ++controlsDisabled_; }
  void enableControls();
  bool controlsDisabled() const { return controlsDisabled_ > 0; }

  // For fields and data sources.
  const Variant& currentValue(int fieldIndex) const;
  Variant storedValue(int fieldIndex) const;
  void setFieldValue(Field& field, const Variant& v);
  bool largeObjectModified(int fieldIndex) const;
  void attachSource(DataSource* s);
  void detachSource(DataSource* s);

 protected:
  // Loads the rows: call define() once with the columns, then addRow() for each row
  // with one value per field. define() returns, for each column, the index of its
  // field, or -1 for a column whose name an earlier column already has (one field).
  virtual void loadRows() = 0;
  std::vector<int> define(const std::vector<FieldDef>& defs);
  void addRow(std::vector<Variant> values);
  // Takes over the rows of another dataset just loaded with the same fields, before any row
  // of this one was added and before any change to them; the other is left to be closed.
  void takeRowsOf(Dataset& source);
  // Runs after the rows are loaded, before the after-open event.
  virtual void afterLoad() {}
  // Writes one change to the database (cached apply or a post without cache).
  // The default accepts every change (an in-memory table).
  virtual void resolve(const RowChange& /*change*/) {}
  // Ids let the query revert changes applied inside a transaction that was rolled back.
  virtual uint64_t currentTransactionId() const { return 0; }
  void revertAppliedIn(uint64_t transactionId);
  void notify(DataEvent event, Field* field = nullptr);

 private:
  // The small members last, together: a large result holds many rows.
  struct Row {
    std::vector<Variant> values;
    std::shared_ptr<const std::vector<Variant>> original;  // stored values once changed
    uint64_t changeSeq = 0;                                // order of the change in the log
    uint64_t appliedIn = 0;  // transaction it was written in (0: committed at once)
    size_t loadIndex = 0;    // position when loaded, to put deleted rows back
    std::vector<bool> lobModified;
    RowStatus status = RowStatus::Unchanged;
    bool applied = false;  // written to the database, log not yet cleared
  };

  void runEvent(const Event& e);
  void beginInsert(bool atEnd);
  void requireBrowse(const char* operation);
  void checkRequired() const;
  void writeBufferToRow();
  void scrolled();
  void clearRows();
  void markApplied(Row& row);
  Row* currentRow() { return rows_.empty() ? nullptr : &rows_[cur_]; }
  const Row* currentRow() const { return rows_.empty() ? nullptr : &rows_[cur_]; }
  std::vector<Variant> nullRow() const;
  const Variant& valueAt(int recNo, const Field& field) const;
  const Variant& displayValueAt(int displayRow, const Field& field) const;
  bool inserting() const { return state_ == DatasetState::Insert; }

  std::string name_;
  DatasetState state_ = DatasetState::Inactive;
  std::vector<std::unique_ptr<Field>> fields_;
  FieldIndex fieldIndex_;  // views the names of fields_
  std::vector<Row> rows_;
  std::vector<Row> deleted_;
  int cur_ = 0;
  bool eof_ = true;
  bool bof_ = true;
  std::vector<Variant> buffer_;  // edit buffer while inserting or editing
  std::vector<bool> bufferLobModified_;
  bool bufferModified_ = false;
  int insertAt_ = 0;  // where the row being inserted goes when posted
  bool cachedUpdates_ = false;
  bool requiredCheck_ = true;
  int controlsDisabled_ = 0;
  uint64_t nextChangeSeq_ = 1;
  std::vector<DataSource*> sources_;
  static const Variant nullValue_;
};

}  // namespace zavro::db
