/*
 * Field methods forward every read and write to the owning dataset by the field's index, so a
 * field holds no value of its own. convertForStore turns an assigned value into the field's type
 * before the dataset stores it. displayTextOf applies the display format to numbers and
 * date-times.
 */
#include "platform/db/field.h"

#include <limits>

#include "platform/db/dataset.h"
#include "platform/db/errors.h"
#include "platform/db/format.h"

namespace zavro::db {

namespace {

// This is the largest value of the integer type, and the lower bound is -limit-1, so Int8 accepts
// -128..127. Types other than Int8 and Int16 get the 32-bit limit.
int64_t integerLimit(FieldType t) {
  switch (t) {
    case FieldType::Int8:
      return std::numeric_limits<int8_t>::max();
    case FieldType::Int16:
      return std::numeric_limits<int16_t>::max();
    default:
      return std::numeric_limits<int32_t>::max();
  }
}

}  // namespace

Field::Field(Dataset& owner, std::string name, FieldType type, int size)
    : owner_(&owner), name_(std::move(name)), type_(type), size_(size) {}

Variant Field::value() const {
  return owner_->currentValue(index_);
}

void Field::setValue(const Variant& v) {
  owner_->setFieldValue(*this, v);
}

Variant Field::oldValue() const {
  return owner_->storedValue(index_);
}

std::string Field::asString() const {
  return value().asText();
}

bool Field::modified() const {
  return owner_->largeObjectModified(index_);
}

std::string Field::displayText() const {
  return displayTextOf(value());
}

std::string Field::displayTextOf(const Variant& v) const {
  if (v.isNull() || displayFormat_.empty()) return v.asText();
  if (isNumericType(type_)) return formatFloat(displayFormat_, v.asFloat());
  if (type_ == FieldType::DateTime) return formatDateTime(displayFormat_, v.asDateTime());
  return v.asText();
}

Variant Field::convertForStore(const Variant& v) const {
  if (v.isNull()) return v;
  // An empty text becomes Null whatever the field's type, before any conversion is tried.
  if (v.isText() && v.bytes().empty()) return Variant{};
  try {
    switch (type_) {
      case FieldType::Int8:
      case FieldType::Int16:
      case FieldType::Int32: {
        const int64_t n = v.asInteger();
        const int64_t limit = integerLimit(type_);
        // For example, 200 assigned to an Int8 field exceeds 127 and raises DatasetError instead
        // of wrapping.
        if (n > limit || n < -limit - 1)
          throw DatasetError(std::to_string(n) + " is not a valid value for field '" + name_ + "'");
        return n;
      }
      case FieldType::Number:
        // Numeric variants are kept as they are, and anything else goes through asFloat.
        if (v.isNumeric()) return v;
        return v.asFloat();
      case FieldType::Float:
        return v.asFloat();
      case FieldType::Text:
      case FieldType::Memo:
        return v.asText();
      case FieldType::Blob:
        if (v.isBlob()) return v;
        return Blob{v.asText()};
      case FieldType::DateTime:
        return v.asDateTime();
    }
  } catch (const ConversionError& e) {
    throw ConversionError(std::string(e.what()) + " for field '" + name_ + "'");
  }
  return v;
}

}  // namespace zavro::db
