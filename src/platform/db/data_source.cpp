/*
 * Links datasets to data-aware controls. A DataSource registers with its Dataset, and the
 * Dataset's notify calls the source's notify. That forwards each event first to every attached
 * DataLink, through dispatch and its virtual hooks, and then to the source's own callbacks.
 * Sources, datasets and links hold raw pointers to each other and clear or unregister them on
 * destruction.
 */
#include "platform/db/data_source.h"

#include <algorithm>

#include "platform/db/dataset.h"

namespace zavro::db {

DataSource::DataSource(Dataset* dataset) {
  setDataSet(dataset);
}

DataSource::~DataSource() {
  setDataSet(nullptr);
  // Clears each link's pointer directly instead of detaching, so a link that outlives the source
  // will not call back into the destroyed object.
  for (auto* link : std::vector<DataLink*>(links_)) link->source_ = nullptr;
}

void DataSource::setDataSet(Dataset* dataset) {
  // Setting the same dataset again sends no event.
  if (dataset == dataset_) return;
  if (dataset_) dataset_->detachSource(this);
  dataset_ = dataset;
  if (dataset_) dataset_->attachSource(this);
  // Sent also when the dataset becomes null, so links redraw as inactive.
  notify(DataEvent::ActiveChanged, nullptr);
}

DatasetState DataSource::state() const {
  return dataset_ ? dataset_->state() : DatasetState::Inactive;
}

void DataSource::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  notify(DataEvent::ActiveChanged, nullptr);
}

void DataSource::notify(DataEvent event, Field* field) {
  // A disabled source drops every event except ActiveChanged. setEnabled sends that after changing
  // enabled_, so links hear both the disabling and the enabling.
  if (!enabled_ && event != DataEvent::ActiveChanged) return;
  // Iterates a copy and checks that each link is still attached, so a link detached by an earlier
  // link's handler is not called.
  for (auto* link : std::vector<DataLink*>(links_))
    if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->dispatch(event, field);
  // The source's own callbacks run after its links; UpdateData reaches the links only.
  switch (event) {
    case DataEvent::ActiveChanged:
    case DataEvent::StateChanged:
      if (onStateChange) onStateChange(*this);
      break;
    case DataEvent::DataSetChanged:
    case DataEvent::Scrolled:
    case DataEvent::RecordChanged:
      if (onDataChange) onDataChange(*this, field);
      break;
    case DataEvent::UpdateData:
      break;
  }
}

void DataSource::attach(DataLink* link) {
  links_.push_back(link);
}

void DataSource::detach(DataLink* link) {
  links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

DataLink::~DataLink() {
  setDataSource(nullptr);
}

void DataLink::setDataSource(DataSource* source) {
  if (source == source_) return;
  if (source_) source_->detach(this);
  source_ = source;
  if (source_) source_->attach(this);
  // Every change of source counts as an activity change for the link, so a control reloads when it
  // is moved to another source.
  activeChanged();
}

Dataset* DataLink::dataSet() const {
  return source_ ? source_->dataSet() : nullptr;
}

bool DataLink::active() const {
  // A disabled source makes its links inactive even when the dataset is open.
  return source_ && source_->enabled() && dataSet() && dataSet()->active();
}

bool DataLink::editing() const {
  return active() && dataSet()->isEditing();
}

void DataLink::dispatch(DataEvent event, Field* field) {
  switch (event) {
    case DataEvent::ActiveChanged:
      activeChanged();
      break;
    case DataEvent::StateChanged:
      editingChanged();
      break;
    case DataEvent::DataSetChanged:
      dataSetChanged();
      break;
    case DataEvent::RecordChanged:
      recordChanged(field);
      break;
    case DataEvent::Scrolled:
      dataSetScrolled();
      break;
    case DataEvent::UpdateData:
      updateData();
      break;
  }
}

void FieldDataLink::setFieldName(std::string name) {
  fieldName_ = std::move(name);
  if (onDataChange) onDataChange();
}

Field* FieldDataLink::field() const {
  // The field is looked up by name on every call rather than cached, so a reopened dataset with
  // new Field objects is followed.
  if (!active() || fieldName_.empty()) return nullptr;
  return dataSet()->findField(fieldName_);
}

void FieldDataLink::activeChanged() {
  if (onActiveChange) onActiveChange();
  if (onDataChange) onDataChange();
}

void FieldDataLink::editingChanged() {
  if (onEditingChange) onEditingChange();
}

void FieldDataLink::dataSetChanged() {
  if (onDataChange) onDataChange();
}

void FieldDataLink::recordChanged(Field* f) {
  // A null field means the whole row changed; a change to some other field is ignored.
  if ((f == nullptr || f == field()) && onDataChange) onDataChange();
}

void FieldDataLink::dataSetScrolled() {
  if (onDataChange) onDataChange();
}

void FieldDataLink::updateData() {
  if (onUpdateData) onUpdateData();
}

}  // namespace zavro::db
