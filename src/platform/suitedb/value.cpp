#include "platform/suitedb/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/suitedb/calendar.h"
#include "platform/suitedb/error.h"

namespace suitedb {
namespace {

bool parseNumber(const std::string& text, double& out) {
  const char* begin = text.c_str();
  while (*begin == ' ') ++begin;
  if (!*begin) return false;
  char* end = nullptr;
  out = std::strtod(begin, &end);
  while (end && *end == ' ') ++end;
  return end && *end == '\0';
}

double textToNumber(const std::string& text) {
  double v = 0;
  if (!parseNumber(text, v)) throw Error(1722, "invalid number");
  return v;
}

std::string formatDateTime(double days) {
  const CivilDateTime c = fromDayCount(days);
  char buf[32];
  if (c.hour == 0 && c.minute == 0 && c.second == 0)
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", c.day, c.month, c.year);
  else
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.day, c.month, c.year, c.hour, c.minute,
                  c.second);
  return buf;
}

}  // namespace

std::string formatNumber(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "~" : "-~";
  if (v == std::trunc(v) && std::fabs(v) < 1e18) return std::to_string(static_cast<int64_t>(v));
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  std::string s(buf, res.ptr);
  // The original prints no zero before the decimal point: .5 and -.5.
  if (s.rfind("0.", 0) == 0)
    s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0)
    s.erase(1, 1);
  return s;
}

int64_t Value::asInteger() const {
  switch (type()) {
    case ValueType::Null:
      return 0;
    case ValueType::Integer:
      return std::get<int64_t>(v_);
    case ValueType::Float:
      return static_cast<int64_t>(std::get<double>(v_));
    case ValueType::Text:
      return static_cast<int64_t>(textToNumber(std::get<std::string>(v_)));
    case ValueType::DateTime:
      return static_cast<int64_t>(std::get<DateTime>(v_).days);
    case ValueType::Blob:
      break;
  }
  throw Error(932, "inconsistent datatypes: expected NUMBER got BLOB");
}

double Value::asFloat() const {
  switch (type()) {
    case ValueType::Null:
      return 0;
    case ValueType::Integer:
      return static_cast<double>(std::get<int64_t>(v_));
    case ValueType::Float:
      return std::get<double>(v_);
    case ValueType::Text:
      return textToNumber(std::get<std::string>(v_));
    case ValueType::DateTime:
      return std::get<DateTime>(v_).days;
    case ValueType::Blob:
      break;
  }
  throw Error(932, "inconsistent datatypes: expected NUMBER got BLOB");
}

std::string Value::asText() const {
  switch (type()) {
    case ValueType::Null:
      return {};
    case ValueType::Integer:
      return std::to_string(std::get<int64_t>(v_));
    case ValueType::Float:
      return formatNumber(std::get<double>(v_));
    case ValueType::Text:
      return std::get<std::string>(v_);
    case ValueType::DateTime:
      return formatDateTime(std::get<DateTime>(v_).days);
    case ValueType::Blob:
      return std::get<Blob>(v_).bytes;
  }
  return {};
}

std::string_view Value::bytes() const {
  if (const auto* text = std::get_if<std::string>(&v_)) return *text;
  if (const auto* blob = std::get_if<Blob>(&v_)) return blob->bytes;
  return {};
}

DateTime Value::asDateTime() const {
  switch (type()) {
    case ValueType::DateTime:
      return std::get<DateTime>(v_);
    case ValueType::Blob:
      throw Error(932, "inconsistent datatypes: expected DATE got BLOB");
    case ValueType::Text: {
      double v = 0;
      if (!parseNumber(std::get<std::string>(v_), v))
        throw Error(1858, "a non-numeric character was found where a numeric was expected");
      return DateTime{v};
    }
    default:
      return DateTime{asFloat()};
  }
}

}  // namespace suitedb
