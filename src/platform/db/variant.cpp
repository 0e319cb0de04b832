#include "platform/db/variant.h"

#include <cmath>

#include "platform/db/format.h"

namespace zavro::db {

namespace {

double parseNumberOrThrow(const std::string& text) {
  if (auto v = textToFloat(text)) return *v;
  throw ConversionError("'" + text + "' is not a valid number");
}

}  // namespace

int64_t Variant::asInteger() const {
  switch (type()) {
    case VariantType::Null: return 0;
    case VariantType::Integer: return std::get<int64_t>(v_);
    case VariantType::Float: return static_cast<int64_t>(std::nearbyint(std::get<double>(v_)));
    case VariantType::Text: return static_cast<int64_t>(std::nearbyint(parseNumberOrThrow(std::get<std::string>(v_))));
    case VariantType::DateTime: return static_cast<int64_t>(std::nearbyint(std::get<DateTime>(v_).days));
    case VariantType::Blob: break;
  }
  throw ConversionError("binary value is not a number");
}

double Variant::asFloat() const {
  switch (type()) {
    case VariantType::Null: return 0;
    case VariantType::Integer: return static_cast<double>(std::get<int64_t>(v_));
    case VariantType::Float: return std::get<double>(v_);
    case VariantType::Text: return parseNumberOrThrow(std::get<std::string>(v_));
    case VariantType::DateTime: return std::get<DateTime>(v_).days;
    case VariantType::Blob: break;
  }
  throw ConversionError("binary value is not a number");
}

std::string Variant::asText() const {
  switch (type()) {
    case VariantType::Null: return {};
    case VariantType::Integer: return std::to_string(std::get<int64_t>(v_));
    case VariantType::Float: return floatToText(std::get<double>(v_));
    case VariantType::Text: return std::get<std::string>(v_);
    case VariantType::DateTime: return dateTimeToText(std::get<DateTime>(v_));
    case VariantType::Blob: return std::get<Blob>(v_).bytes;
  }
  return {};
}

DateTime Variant::asDateTime() const {
  switch (type()) {
    case VariantType::Null: return {};
    case VariantType::Integer:
    case VariantType::Float: return DateTime{asFloat()};
    case VariantType::Text: {
      const auto& text = std::get<std::string>(v_);
      if (auto d = textToDateTime(text)) return *d;
      throw ConversionError("'" + text + "' is not a valid date");
    }
    case VariantType::DateTime: return std::get<DateTime>(v_);
    case VariantType::Blob: break;
  }
  throw ConversionError("binary value is not a date");
}

bool Variant::asBoolean() const {
  if (isNull()) return false;
  if (type() == VariantType::Text) {
    const auto& t = std::get<std::string>(v_);
    if (t == "True" || t == "true" || t == "TRUE") return true;
    if (t == "False" || t == "false" || t == "FALSE") return false;
  }
  return asFloat() != 0;
}

bool sameValue(const Variant& a, const Variant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  if (a.isNumeric() && b.isNumeric()) return a.asFloat() == b.asFloat();
  if (a.type() == VariantType::DateTime || b.type() == VariantType::DateTime) {
    if (a.type() == VariantType::Text || b.type() == VariantType::Text) return a.asText() == b.asText();
    return a.asFloat() == b.asFloat();
  }
  if (a.type() == b.type()) return a == b;
  return a.asText() == b.asText();
}

}  // namespace zavro::db
