#pragma once
// A value as it travels between the engine and its callers: bind parameters,
// row values and arguments of stored routines.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/calendar/date_time.h"

namespace suitedb {

using DateTime = zavro::calendar::DateTime;

struct Blob {
  std::string bytes;
  friend bool operator==(const Blob&, const Blob&) = default;
};

enum class ValueType { Null, Integer, Float, Text, DateTime, Blob };

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(int v) : v_(int64_t{v}) {}
  Value(int64_t v) : v_(v) {}
  Value(double v) : v_(v) {}
  Value(const char* v) : v_(std::string(v)) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(DateTime v) : v_(v) {}
  Value(Blob v) : v_(std::move(v)) {}

  ValueType type() const { return static_cast<ValueType>(v_.index()); }
  bool isNull() const { return type() == ValueType::Null; }

  int64_t asInteger() const;   // Null reads as 0; text is parsed; floats are truncated
  double asFloat() const;      // Null reads as 0
  std::string asText() const;  // Null reads as empty; numbers as the original prints them (5, .5)
  // The bytes of a text or binary value without copying (empty for other types).
  std::string_view bytes() const;
  DateTime asDateTime() const;

  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<std::monostate, int64_t, double, std::string, DateTime, Blob> v_;
};

// Number to text as the original database prints it: no ".0" for integral
// values, no leading zero before the decimal point, no exponent for ordinary values.
std::string formatNumber(double v);

}  // namespace suitedb
