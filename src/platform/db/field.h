#pragma once
// One column of a dataset. A field does not hold its value: it reads and writes
// the dataset's current row (or the edit buffer while inserting or editing).

#include <string>

#include "platform/db/field_type.h"
#include "platform/db/variant.h"

namespace zavro::db {

class Dataset;

class Field {
 public:
  Field(Dataset& owner, std::string name, FieldType type, int size);
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  Dataset& dataset() const { return *owner_; }
  const std::string& fieldName() const { return name_; }
  FieldType dataType() const { return type_; }
  int size() const { return size_; }    // declared length of text columns, 0 otherwise
  int index() const { return index_; }  // position among the dataset's fields, from 0

  // The current value, in the field's own type.
  Variant value() const;
  // Assigns a value, converted to the field's type (text "0" into a number field
  // becomes 0; an empty text becomes Null). The dataset must be inserting or editing.
  void setValue(const Variant& v);
  // The stored value: what the row holds in the database (Null for an inserted row).
  Variant oldValue() const;
  // The value being written: the current value of the row.
  Variant newValue() const { return value(); }

  bool isNull() const { return value().isNull(); }
  void clear() { setValue(Variant{}); }

  std::string asString() const;
  double asFloat() const { return value().asFloat(); }
  int64_t asInteger() const { return value().asInteger(); }
  DateTime asDateTime() const { return value().asDateTime(); }
  bool asBoolean() const { return value().asBoolean(); }
  void setAsString(const std::string& v) { setValue(Variant(v)); }
  void setAsFloat(double v) { setValue(Variant(v)); }
  void setAsInteger(int64_t v) { setValue(Variant(v)); }
  void setAsDateTime(DateTime v) { setValue(Variant(v)); }

  // The text a grid or a read-only control shows: the value formatted with the
  // display format when one is set (numbers and dates), else asString().
  std::string displayText() const;
  const std::string& displayFormat() const { return displayFormat_; }
  void setDisplayFormat(std::string f) { displayFormat_ = std::move(f); }
  // Edit mask used by data-aware edits ("99/99/9999"); the layer only keeps it.
  const std::string& editMask() const { return editMask_; }
  void setEditMask(std::string m) { editMask_ = std::move(m); }

  bool required() const { return required_; }
  void setRequired(bool r) { required_ = r; }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r) { readOnly_ = r; }

  ProviderFlags providerFlags() const { return flags_; }
  void setProviderFlags(ProviderFlags f) { flags_ = f; }

  // Large objects: set when the value was assigned since the row was loaded or posted.
  bool isLargeObject() const { return isLargeObjectType(type_); }
  bool modified() const;

 private:
  friend class Dataset;
  Variant convertForStore(const Variant& v) const;
  std::string displayTextOf(const Variant& v) const;

  Dataset* owner_;
  std::string name_;
  FieldType type_;
  int size_;
  int index_ = -1;
  std::string displayFormat_;
  std::string editMask_;
  bool required_ = false;
  bool readOnly_ = false;
  ProviderFlags flags_ = ProviderFlags::defaults();
};

}  // namespace zavro::db
