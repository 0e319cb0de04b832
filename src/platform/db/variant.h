#pragma once
// The value of a field or a parameter: Null, integer, float, text, date-time or
// large binary. Conversions follow the client the screens were written against:
// a Null reads as 0, as empty text or as day 0; text is parsed when a number or a
// date is asked for.

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/calendar/date_time.h"

namespace zavro::db {

using DateTime = calendar::DateTime;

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

// Sixteen bytes per value, so that a result of hundreds of thousands of values stays
// compact: numbers and dates inline, texts of up to 14 bytes inline, longer texts and
// binaries in a block of their own.
class Variant {
 public:
  Variant() noexcept { tag_ = kNull; }
  Variant(std::nullptr_t) noexcept : Variant() {}
  Variant(int v) noexcept : Variant(int64_t{v}) {}
  Variant(int64_t v) noexcept { setScalar(kInteger, v); }
  Variant(double v) noexcept { setScalar(kFloat, v); }
  Variant(const char* v) { setBytes(kText, v); }
  Variant(std::string_view v) { setBytes(kText, v); }
  Variant(const std::string& v) { setBytes(kText, v); }
  Variant(DateTime v) noexcept { setScalar(kDateTime, v.days); }
  Variant(const Blob& v) { setBytes(kBlob, v.bytes); }

  Variant(const Variant& other);
  Variant(Variant&& other) noexcept;
  Variant& operator=(const Variant& other);
  Variant& operator=(Variant&& other) noexcept;
  ~Variant() { release(); }

  VariantType type() const;
  bool isNull() const { return tag_ == kNull; }
  bool isNumeric() const { return tag_ == kInteger || tag_ == kFloat; }
  bool isText() const { return tag_ == kSmallText || tag_ == kText; }
  bool isBlob() const { return tag_ == kBlob; }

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

  // The bytes of a text or binary value without copying (empty for other types).
  std::string_view bytes() const;

  // Exact equality: same type and same value (Integer 1 differs from Float 1.0).
  friend bool operator==(const Variant& a, const Variant& b);

 private:
  enum Tag : uint8_t { kNull, kInteger, kFloat, kSmallText, kText, kDateTime, kBlob };
  static constexpr size_t kInline = 14;

  template <typename T>
  void setScalar(Tag tag, T v) noexcept {
    static_assert(sizeof(T) == 8);
    std::memcpy(raw_, &v, sizeof v);
    tag_ = tag;
  }
  template <typename T>
  T scalar() const noexcept {
    T v;
    std::memcpy(&v, raw_, sizeof v);
    return v;
  }
  void setBytes(Tag tag, std::string_view bytes);
  void release() noexcept;
  char* heap() const noexcept;

  alignas(8) char raw_[15];
  uint8_t tag_;
};

// Value equality across numeric types and Null (1 equals 1.0, Null equals only Null);
// what "the value changed" means for cached updates and record comparisons.
bool sameValue(const Variant& a, const Variant& b);

}  // namespace zavro::db
