#pragma once
// Data sources and data links: how data-aware controls follow a dataset. A control
// owns a DataLink (or a FieldDataLink for one field) attached to a DataSource; the
// dataset tells every link of its sources what changed.

#include <functional>
#include <string>
#include <vector>

namespace zavro::db {

class Dataset;
class Field;
enum class DatasetState;

enum class DataEvent {
  ActiveChanged,   // opened or closed
  StateChanged,    // browse / insert / edit changed (also reported by EditingChanged)
  DataSetChanged,  // rows reloaded, inserted, deleted, cancelled: redraw everything
  RecordChanged,   // a field of the current row changed (field given) or the row was reloaded (none)
  Scrolled,        // the current row moved
  UpdateData,      // the dataset is about to post: write pending input into the fields
};

class DataLink;

class DataSource {
 public:
  explicit DataSource(Dataset* dataset = nullptr);
  ~DataSource();
  DataSource(const DataSource&) = delete;
  DataSource& operator=(const DataSource&) = delete;

  Dataset* dataSet() const { return dataset_; }
  void setDataSet(Dataset* dataset);
  DatasetState state() const;  // Inactive when there is no dataset
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);

  std::function<void(DataSource&)> onStateChange;
  std::function<void(DataSource&, Field*)> onDataChange;

 private:
  friend class Dataset;
  friend class DataLink;
  void notify(DataEvent event, Field* field);
  void attach(DataLink* link);
  void detach(DataLink* link);

  Dataset* dataset_ = nullptr;
  bool enabled_ = true;
  std::vector<DataLink*> links_;
};

// Observer of one data source. Override the hooks that matter to the control.
class DataLink {
 public:
  DataLink() = default;
  virtual ~DataLink();
  DataLink(const DataLink&) = delete;
  DataLink& operator=(const DataLink&) = delete;

  DataSource* dataSource() const { return source_; }
  void setDataSource(DataSource* source);
  Dataset* dataSet() const;
  bool active() const;   // the dataset is open
  bool editing() const;  // the dataset is inserting or editing

 protected:
  friend class DataSource;
  virtual void activeChanged() {}
  virtual void editingChanged() {}
  virtual void dataSetChanged() {}
  virtual void recordChanged(Field* /*field*/) {}
  virtual void dataSetScrolled() {}
  virtual void updateData() {}
  void dispatch(DataEvent event, Field* field);

 private:
  DataSource* source_ = nullptr;
};

// A link to one field by name; the field is looked up again whenever the dataset
// opens, so the control follows a reopened query.
class FieldDataLink : public DataLink {
 public:
  const std::string& fieldName() const { return fieldName_; }
  void setFieldName(std::string name);
  // The bound field, or nullptr when the dataset is closed or has no such field.
  Field* field() const;

  // Called by the link; a control sets those it needs.
  std::function<void()> onDataChange;     // the field's value (or the whole row) changed: reload
  std::function<void()> onEditingChange;  // the dataset entered or left insert/edit
  std::function<void()> onActiveChange;
  std::function<void()> onUpdateData;  // write pending input into the field now

 protected:
  void activeChanged() override;
  void editingChanged() override;
  void dataSetChanged() override;
  void recordChanged(Field* field) override;
  void dataSetScrolled() override;
  void updateData() override;

 private:
  std::string fieldName_;
};

}  // namespace zavro::db
