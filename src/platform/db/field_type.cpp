/*
 * Sorts field types into groups: the three integer types, the numeric types (those plus Number and
 * Float), and the large objects Memo and Blob.
 */
#include "platform/db/field_type.h"

namespace zavro::db {

bool isIntegerType(FieldType t) {
  return t == FieldType::Int8 || t == FieldType::Int16 || t == FieldType::Int32;
}

bool isNumericType(FieldType t) {
  return isIntegerType(t) || t == FieldType::Number || t == FieldType::Float;
}

bool isLargeObjectType(FieldType t) {
  return t == FieldType::Memo || t == FieldType::Blob;
}

}  // namespace zavro::db
