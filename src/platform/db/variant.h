#pragma once
// The value of a field or a parameter: Null, integer, float, text, date-time or
// large binary. Conversions follow the client the screens were written against:
// a Null reads as 0, as empty text or as day 0; text is parsed when a number or a
// date is asked for.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

namespace zavro::db {

// Day count since 1899-12-30 with the time of day as the fraction.
struct DateTime {
  double days = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Large binary content (large text travels as Text in a Memo field).
struct Blob {
  std::string bytes;
  friend bool operator==(const Blob&, const Blob&) = default;
};

enum class VariantType { Null, Integer, Float, Text, DateTime, Blob };

// Raised when a value cannot be converted (the text "abc" read as a number).
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Variant {
 public:
  Variant() = default;
  Variant(std::nullptr_t) {}
  Variant(int v) : v_(int64_t{v}) {}
  Variant(int64_t v) : v_(v) {}
  Variant(double v) : v_(v) {}
  Variant(const char* v) : v_(std::string(v)) {}
  Variant(std::string v) : v_(std::move(v)) {}
  Variant(DateTime v) : v_(v) {}
  Variant(Blob v) : v_(std::move(v)) {}

  VariantType type() const { return static_cast<VariantType>(v_.index()); }
  bool isNull() const { return v_.index() == 0; }
  bool isNumeric() const { return type() == VariantType::Integer || type() == VariantType::Float; }

  // Null reads as 0; a float is rounded to the nearest integer (halves to even);
  // text is parsed ("12", " 12 "); ConversionError when it is not a number.
  int64_t asInteger() const;
  // Null reads as 0; text is parsed with "." or the decimal separator of the format settings.
  double asFloat() const;
  // Null reads as empty; numbers and dates use the format settings (format.h).
  std::string asText() const;
  // Null reads as day 0; numbers are day counts; text is parsed as a short date [+ time].
  DateTime asDateTime() const;
  // Null, 0 and "0" read as false.
  bool asBoolean() const;

  // Direct access without conversion (nullptr when the variant holds another type).
  const std::string* textIf() const { return std::get_if<std::string>(&v_); }
  const Blob* blobIf() const { return std::get_if<Blob>(&v_); }

  // Exact equality: same type and same value (Integer 1 differs from Float 1.0).
  friend bool operator==(const Variant&, const Variant&) = default;

 private:
  std::variant<std::monostate, int64_t, double, std::string, DateTime, Blob> v_;
};

// Value equality across numeric types and Null (1 equals 1.0, Null equals only Null);
// what "the value changed" means for cached updates and record comparisons.
bool sameValue(const Variant& a, const Variant& b);

}  // namespace zavro::db
