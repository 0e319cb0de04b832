#pragma once
// The one mechanism behind every data-aware control: a link to one field of a
// data source. The control reloads itself when the field, the row or the dataset
// changes, writes its pending input when the dataset posts or the control loses
// the focus, and puts the dataset into edit state when the user starts changing
// the value.

#include <string>

#include "platform/db/data_source.h"

namespace zavro::db {
class Field;
class Dataset;
}  // namespace zavro::db

namespace zavro::ui {

// The field's value as a user types it into an editor: numbers with the decimal
// separator of the format settings, also when the row holds a decimal as text
// (digits kept as they are); other values as their text. Empty for Null.
std::string editTextOf(const db::Field& field);

class DataControl {
 public:
  virtual ~DataControl() = default;

  db::DataSource* dataSource() const { return link_.dataSource(); }
  const std::string& dataField() const { return link_.fieldName(); }
  // Binds the control to a column of a data source (either may change later).
  void bind(db::DataSource* source, std::string field);
  void setDataSource(db::DataSource* source);
  void setDataField(std::string field);

  bool isDataBound() const { return dataSource() != nullptr && !dataField().empty(); }
  // The bound field, or nullptr while the dataset is closed or the name unknown.
  db::Field* field() const { return link_.field(); }
  // The dataset is inserting or editing.
  bool dataEditing() const { return link_.editing(); }
  // The user may change the value: bound, dataset open, field not read-only.
  bool dataCanModify() const;

 protected:
  DataControl();
  // The field's value or the row changed (also on open and scroll): show it.
  virtual void loadFromField() = 0;
  // Write pending input into the field (the dataset posts, the control is left).
  virtual void writeToField() {}
  virtual void dataEditingChanged() {}
  // Puts the dataset into edit state when it is browsing. False when the value
  // cannot be changed (unbound controls return true).
  bool startEditing();
  // A reload caused by the control's own write is ignored while this is set.
  bool writing_ = false;

 private:
  db::FieldDataLink link_;
};

}  // namespace zavro::ui
