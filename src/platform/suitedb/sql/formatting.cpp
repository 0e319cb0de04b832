#include "platform/suitedb/sql/formatting.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/suitedb/calendar.h"
#include "platform/suitedb/sql/lexer.h"

namespace suitedb::sql {
namespace {

// Date parts of a day count, with the weekday the masks need.
struct DateParts {
  CivilDateTime civil;
  int weekday;  // 1 = Sunday
};

DateParts split(double days) {
  DateParts p{fromDayCount(days), 0};
  // Whole days since 1899-12-30, which was a Saturday.
  const int64_t day = static_cast<int64_t>(std::floor(toDayCount({p.civil.year, p.civil.month, p.civil.day})));
  p.weekday = static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
  return p;
}

double join(int64_t y, int m, int d, int hh, int mi, int ss) {
  return toDayCount({static_cast<int>(y), m, d, hh, mi, ss});
}

std::string pad(int64_t v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(v));
  return buf;
}

bool startsWith(std::string_view s, size_t i, std::string_view p) {
  return upperAscii(s.substr(i, p.size())) == p;
}

}  // namespace

std::string formatOracleNumber(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "~" : "-~";
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    return buf;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  std::string s = buf;
  if (s.find('e') != std::string::npos) return s;  // very large or very small
  // No leading zero before the decimal point: 0.5 -> .5, -0.25 -> -.25
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return s;
}

std::optional<std::string> formatNumberMask(double v, std::string_view rawMask) {
  std::string mask = upperAscii(rawMask);
  bool fillMode = false;
  if (mask.rfind("FM", 0) == 0) {
    fillMode = true;
    mask.erase(0, 2);
  }
  if (mask.empty()) return std::nullopt;
  for (char c : mask) {
    if (c != '0' && c != '9' && c != '.' && c != ',' && c != 'D' && c != 'G') return std::nullopt;
  }
  const size_t point = mask.find_first_of(".D");
  const std::string intMask = mask.substr(0, point);
  const std::string fracMask = point == std::string::npos ? "" : mask.substr(point + 1);
  const int fracDigits = static_cast<int>(fracMask.size());
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", fracDigits, std::fabs(v));
  const std::string digits = buf;
  const size_t dot = digits.find('.');
  std::string intDigits = digits.substr(0, dot);
  const std::string fracPart = dot == std::string::npos ? "" : digits.substr(dot + 1);
  size_t intSlots = 0;
  for (char c : intMask) intSlots += (c == '0' || c == '9');
  if (intDigits == "0" && fracDigits > 0 && intMask.find('0') == std::string::npos) intDigits.clear();
  if (intDigits.size() > intSlots) return std::string(mask.size() + 1, '#');
  // Lay the integer digits right-aligned into the mask; a '0' forces zeros from there on.
  const size_t firstZero = intMask.find('0');
  std::string body;
  size_t digitIndex = intDigits.size();
  for (size_t k = intMask.size(); k-- > 0;) {
    const char m = intMask[k];
    if (m == ',' || m == 'G') {
      body.insert(body.begin(), ',');
      continue;
    }
    if (digitIndex > 0) {
      body.insert(body.begin(), intDigits[--digitIndex]);
    } else if (firstZero != std::string::npos && k >= firstZero) {
      body.insert(body.begin(), '0');
    } else {
      body.insert(body.begin(), ' ');
    }
  }
  // Separators before the first digit become blanks; the sign stands right before the first digit.
  size_t firstDigit = body.find_first_not_of(" ,");
  if (firstDigit == std::string::npos) firstDigit = body.size();
  for (size_t k = 0; k < firstDigit; ++k) body[k] = ' ';
  if (intSlots > 0 && firstDigit == body.size() && fracDigits == 0)
    body.back() = '0';  // zero with all-9 mask
  firstDigit = body.find_first_not_of(' ');
  if (firstDigit == std::string::npos) firstDigit = body.size();
  const bool negative = v < 0 && std::fabs(v) >= std::pow(10.0, -fracDigits) / 2;
  std::string out = body.substr(0, firstDigit) + (negative ? "-" : " ") + body.substr(firstDigit);
  if (point != std::string::npos) out += "." + fracPart;
  if (fillMode) {
    const size_t b = out.find_first_not_of(' ');
    out = b == std::string::npos ? "" : out.substr(b);
  }
  return out;
}

std::optional<double> parseOracleNumber(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  const std::string s(text.substr(b, e - b));
  if (s.empty()) return std::nullopt;
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    ++i;
    ++digits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      ++i;
      ++expDigits;
    }
    if (expDigits == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  return std::strtod(s.c_str(), nullptr);
}

std::string formatDate(double days, std::string_view mask) {
  const DateParts p = split(days);
  std::string out;
  for (size_t i = 0; i < mask.size();) {
    if (startsWith(mask, i, "YYYY")) {
      out += pad(p.civil.year, 4);
      i += 4;
    } else if (startsWith(mask, i, "YY")) {
      out += pad(p.civil.year % 100, 2);
      i += 2;
    } else if (startsWith(mask, i, "MM")) {
      out += pad(p.civil.month, 2);
      i += 2;
    } else if (startsWith(mask, i, "MI")) {
      out += pad(p.civil.minute, 2);
      i += 2;
    } else if (startsWith(mask, i, "DD")) {
      out += pad(p.civil.day, 2);
      i += 2;
    } else if (startsWith(mask, i, "HH24")) {
      out += pad(p.civil.hour, 2);
      i += 4;
    } else if (startsWith(mask, i, "HH12")) {
      out += pad((p.civil.hour + 11) % 12 + 1, 2);
      i += 4;
    } else if (startsWith(mask, i, "HH")) {
      out += pad((p.civil.hour + 11) % 12 + 1, 2);
      i += 2;
    } else if (startsWith(mask, i, "SS")) {
      out += pad(p.civil.second, 2);
      i += 2;
    } else if (startsWith(mask, i, "AM") || startsWith(mask, i, "PM")) {
      out += p.civil.hour < 12 ? "AM" : "PM";
      i += 2;
    } else if (startsWith(mask, i, "D")) {
      out += std::to_string(p.weekday);
      i += 1;
    } else {
      out += mask[i];
      ++i;
    }
  }
  return out;
}

std::optional<double> parseDate(std::string_view text, std::string_view mask) {
  int64_t y = 1900;
  int m = 1, d = 1, hh = 0, mi = 0, ss = 0;
  size_t t = 0;
  auto number = [&](size_t maxDigits, int64_t& out) {
    while (t < text.size() && text[t] == ' ') ++t;
    size_t n = 0;
    int64_t v = 0;
    while (t < text.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(text[t]))) {
      v = v * 10 + (text[t++] - '0');
      ++n;
    }
    out = v;
    return n > 0;
  };
  for (size_t i = 0; i < mask.size();) {
    int64_t v = 0;
    struct Element {
      std::string_view name;
      size_t digits;
    };
    static constexpr Element elements[] = {{"YYYY", 4}, {"HH24", 2}, {"YY", 2}, {"MM", 2},
                                           {"MI", 2},   {"DD", 2},   {"HH", 2}, {"SS", 2}};
    bool matched = false;
    for (const Element& el : elements) {
      if (!startsWith(mask, i, el.name)) continue;
      if (!number(el.digits, v)) return std::nullopt;
      if (el.name == "YYYY")
        y = v;
      else if (el.name == "YY")
        y = 2000 + v;
      else if (el.name == "MM")
        m = static_cast<int>(v);
      else if (el.name == "MI")
        mi = static_cast<int>(v);
      else if (el.name == "DD")
        d = static_cast<int>(v);
      else if (el.name == "SS")
        ss = static_cast<int>(v);
      else
        hh = static_cast<int>(v);
      i += el.name.size();
      matched = true;
      break;
    }
    if (matched) continue;
    if (t < text.size() && text[t] == mask[i]) ++t;
    ++i;
  }
  while (t < text.size() && text[t] == ' ') ++t;
  if (t != text.size() || m < 1 || m > 12 || d < 1 || hh > 23 || mi > 59 || ss > 59) return std::nullopt;
  const double days = join(y, m, d, hh, mi, ss);
  if (fromDayCount(days).day != d) return std::nullopt;  // 31/04 and the like
  return days;
}

std::optional<double> truncDate(double days, std::string_view rawFmt) {
  const std::string fmt = upperAscii(rawFmt);
  const DateParts p = split(days);
  if (fmt == "DD" || fmt == "DDD" || fmt == "J") return join(p.civil.year, p.civil.month, p.civil.day, 0, 0, 0);
  if (fmt == "MM" || fmt == "MON" || fmt == "MONTH") return join(p.civil.year, p.civil.month, 1, 0, 0, 0);
  if (fmt == "YYYY" || fmt == "YEAR" || fmt == "YY" || fmt == "Y") return join(p.civil.year, 1, 1, 0, 0, 0);
  if (fmt == "HH" || fmt == "HH24") return join(p.civil.year, p.civil.month, p.civil.day, p.civil.hour, 0, 0);
  if (fmt == "MI") return join(p.civil.year, p.civil.month, p.civil.day, p.civil.hour, p.civil.minute, 0);
  return std::nullopt;
}

}  // namespace suitedb::sql
