/*
 * Implements a sixteen-byte tagged value: integers, floats and date-times sit in the raw bytes,
 * short text is stored inline with its length at raw_[kInline], and longer text and every binary
 * live in one heap block that copies duplicate and moves hand over. Equality compares by exact
 * type, while sameValue and the conversions cross types, throwing ConversionError on unparsable
 * text and on binaries.
 */
#include "platform/db/variant.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/db/format.h"

namespace zavro::db {

static_assert(sizeof(Variant) == 16, "a variant is meant to take sixteen bytes");

// ---- storage --------------------------------------------------------------
// A long text or a binary lives in one block: its size, then its bytes.

char* Variant::heap() const noexcept {
  return scalar<char*>();
}

void Variant::setBytes(Tag tag, std::string_view bytes) {
  // Only text can be inline; a binary always takes a heap block, however short.
  if (tag == kText && bytes.size() <= kInline) {
    std::memcpy(raw_, bytes.data(), bytes.size());
    raw_[kInline] = static_cast<char>(bytes.size());
    tag_ = kSmallText;
    return;
  }
  const size_t n = bytes.size();
  // The block holds the size as a size_t followed by the bytes, and is allocated even for zero
  // bytes so bytes() can always read the size.
  char* block = static_cast<char*>(::operator new(sizeof(size_t) + n));
  std::memcpy(block, &n, sizeof n);
  if (n) std::memcpy(block + sizeof n, bytes.data(), n);
  setScalar(tag, block);
}

void Variant::release() noexcept {
  if (tag_ == kText || tag_ == kBlob) ::operator delete(heap());
  tag_ = kNull;
}

std::string_view Variant::bytes() const {
  switch (tag_) {
    case kSmallText:
      // The length byte is read as unsigned char so it is never sign-extended.
      return {raw_, static_cast<size_t>(static_cast<unsigned char>(raw_[kInline]))};
    case kText:
    case kBlob: {
      const char* block = heap();
      size_t n;
      std::memcpy(&n, block, sizeof n);
      return {block + sizeof n, n};
    }
    default:
      return {};
  }
}

Variant::Variant(const Variant& other) {
  if (other.tag_ == kText || other.tag_ == kBlob) {
    // A heap value gets its own block; other tags copy the raw bytes, which own no memory.
    setBytes(static_cast<Tag>(other.tag_), other.bytes());
  } else {
    std::memcpy(raw_, other.raw_, sizeof raw_);
    tag_ = other.tag_;
  }
}

Variant::Variant(Variant&& other) noexcept {
  std::memcpy(raw_, other.raw_, sizeof raw_);
  tag_ = other.tag_;
  // Marking the source null leaves it owning nothing, so a later release() on it frees nothing.
  other.tag_ = kNull;
}

Variant& Variant::operator=(const Variant& other) {
  if (this != &other) {
    // Copying first and then moving leaves this value untouched when the allocation throws.
    Variant copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
  if (this != &other) {
    release();
    std::memcpy(raw_, other.raw_, sizeof raw_);
    tag_ = other.tag_;
    other.tag_ = kNull;
  }
  return *this;
}

VariantType Variant::type() const {
  switch (tag_) {
    case kInteger:
      return VariantType::Integer;
    case kFloat:
      return VariantType::Float;
    case kSmallText:
    case kText:
      return VariantType::Text;
    case kDateTime:
      return VariantType::DateTime;
    case kBlob:
      return VariantType::Blob;
    default:
      return VariantType::Null;
  }
}

bool operator==(const Variant& a, const Variant& b) {
  // Types must match exactly: integer 3 and float 3.0 differ here, as do a float and a date-time
  // holding the same number; short and long text both report Text and compare by bytes.
  const VariantType t = a.type();
  if (t != b.type()) return false;
  switch (t) {
    case VariantType::Null:
      return true;
    case VariantType::Integer:
      return a.scalar<int64_t>() == b.scalar<int64_t>();
    case VariantType::Float:
    case VariantType::DateTime:
      return a.scalar<double>() == b.scalar<double>();
    case VariantType::Text:
    case VariantType::Blob:
      return a.bytes() == b.bytes();
  }
  return false;
}

// ---- conversions ----------------------------------------------------------

namespace {

double parseNumberOrThrow(std::string_view text) {
  if (auto v = textToFloat(text)) return *v;
  throw ConversionError("'" + std::string(text) + "' is not a valid number");
}

}  // namespace

int64_t Variant::asInteger() const {
  switch (type()) {
    case VariantType::Null:
      return 0;
    case VariantType::Integer:
      return scalar<int64_t>();
    case VariantType::Float:
    case VariantType::DateTime:
      // std::nearbyint rounds in the current rounding mode, by default to nearest with ties to
      // even, so 2.5 gives 2 and 3.5 gives 4.
      return static_cast<int64_t>(std::nearbyint(scalar<double>()));
    case VariantType::Text:
      return static_cast<int64_t>(std::nearbyint(parseNumberOrThrow(bytes())));
    case VariantType::Blob:
      break;
  }
  throw ConversionError("binary value is not a number");
}

double Variant::asFloat() const {
  switch (type()) {
    case VariantType::Null:
      return 0;
    case VariantType::Integer:
      return static_cast<double>(scalar<int64_t>());
    case VariantType::Float:
    case VariantType::DateTime:
      return scalar<double>();
    case VariantType::Text:
      return parseNumberOrThrow(bytes());
    case VariantType::Blob:
      break;
  }
  throw ConversionError("binary value is not a number");
}

std::string Variant::asText() const {
  switch (type()) {
    case VariantType::Null:
      return {};
    case VariantType::Integer:
      return std::to_string(scalar<int64_t>());
    case VariantType::Float:
      return floatToText(scalar<double>());
    case VariantType::DateTime:
      return dateTimeToText(DateTime{scalar<double>()});
    case VariantType::Text:
    case VariantType::Blob:
      return std::string(bytes());
  }
  return {};
}

DateTime Variant::asDateTime() const {
  switch (type()) {
    case VariantType::Null:
      return {};
    case VariantType::Integer:
    case VariantType::Float:
    case VariantType::DateTime:
      return DateTime{asFloat()};
    case VariantType::Text:
      if (auto d = textToDateTime(bytes())) return *d;
      throw ConversionError("'" + std::string(bytes()) + "' is not a valid date");
    case VariantType::Blob:
      break;
  }
  throw ConversionError("binary value is not a date");
}

bool Variant::asBoolean() const {
  if (isNull()) return false;
  if (isText()) {
    const std::string_view t = bytes();
    // Only these three spellings of each word are recognised; other text goes through asFloat, so
    // "1" is true, "0" false and "yes" throws.
    if (t == "True" || t == "true" || t == "TRUE") return true;
    if (t == "False" || t == "false" || t == "FALSE") return false;
  }
  return asFloat() != 0;
}

// Compares loosely, unlike operator==: null matches only null, two numerics compare as doubles, a
// date-time compares with text by text form and with anything else as doubles, and other mixed
// types compare as text, so text "12" and integer 12 count as the same.
bool sameValue(const Variant& a, const Variant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  if (a.isNumeric() && b.isNumeric()) return a.asFloat() == b.asFloat();
  if (a.type() == VariantType::DateTime || b.type() == VariantType::DateTime) {
    if (a.isText() || b.isText()) return a.asText() == b.asText();
    return a.asFloat() == b.asFloat();
  }
  if (a.type() == b.type()) return a == b;
  return a.asText() == b.asText();
}

}  // namespace zavro::db
