/*
 * Formats and parses numbers and dates in Oracle style: number masks, plain number text, date
 * masks, and the TRUNC/ROUND period of a date. Dates are fractional day counts. split turns one
 * into civil fields plus weekday, day of year and ISO week, which formatDate and periodOf read.
 * formatDate and parseDate scan masks the same way, through elementAt. truncDate and roundDate
 * share periodOf, which maps a format to the bounds of the period that holds the date.
 */
#include "platform/suitedb/sql/formatting.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/calendar/day_count.h"
#include "platform/suitedb/calendar.h"
#include "platform/suitedb/sql/calendar_names.h"
#include "platform/suitedb/sql/lexer.h"

namespace suitedb::sql {
namespace {

// Date parts of a day count, with the week and day numbers the masks need.
struct DateParts {
  CivilDateTime civil;
  int64_t day = 0;    // whole days since 1899-12-30
  int weekday = 1;    // 1 = Sunday
  int dayOfYear = 1;  // 1 = 1 January
  int isoWeek = 1;    // weeks from the Monday of the week holding 4 January
  int secondsOfDay = 0;
};

using zavro::calendar::dayNumber;

// Builds every derived number from the whole day count, so the time of day never shifts the
// weekday or week numbers.
DateParts split(double days) {
  DateParts p;
  p.civil = fromDayCount(days);
  p.day = dayNumber(p.civil.year, p.civil.month, p.civil.day);
  p.weekday = zavro::calendar::weekdayNumber(p.day);
  p.dayOfYear = static_cast<int>(p.day - dayNumber(p.civil.year, 1, 1)) + 1;
  p.secondsOfDay = p.civil.hour * 3600 + p.civil.minute * 60 + p.civil.second;
  // Maps the Sunday-based weekday to Monday = 1 … Sunday = 7, e.g. Sunday 1 -> (6 % 7) + 1 = 7 and
  // Monday 2 -> 7 % 7 + 1 = 1.
  const int isoWeekday = (p.weekday + 5) % 7 + 1;  // Monday = 1
  // The Thursday of the same Monday-to-Sunday week decides which year the week belongs to, so a
  // Monday 29 December whose Thursday falls on 1 January gets week 1 of the next year.
  const int64_t thursday = p.day - isoWeekday + 4;
  const int thursdayYear = fromDayCount(static_cast<double>(thursday)).year;
  p.isoWeek = static_cast<int>((thursday - dayNumber(thursdayYear, 1, 1)) / 7) + 1;
  return p;
}

// The Julian day of 1899-12-30 (day 1 is 1 January 4712 BC), for the J mask.
constexpr int64_t kJulianOfDayZero = 2415019;

// Narrows the year to int before handing the fields to toDayCount.
double join(int64_t y, int m, int d, int hh, int mi, int ss) {
  return toDayCount({static_cast<int>(y), m, d, hh, mi, ss});
}

// Zero-pads to at least width digits and never truncates, e.g. pad(7, 2) is "07" and pad(123, 2)
// is "123".
std::string pad(int64_t v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(v));
  return buf;
}

// Compares case-insensitively, so p must already be upper case, as every entry of kDateElements
// is.
bool startsWith(std::string_view s, size_t i, std::string_view p) {
  return upperAscii(s.substr(i, p.size())) == p;
}

}  // namespace

// Whole values below 1e15 print without a decimal point, NaN prints as "NaN", infinities as "~" or
// "-~", and everything else keeps 15 significant digits.
std::string formatOracleNumber(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "~" : "-~";
  // Inside this range the cast to long long is exact.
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

// Returns nullopt for an empty mask or any character other than 0, 9, '.', ',', D and G, after an
// optional leading FM. The result is one character longer than the mask, because of the sign slot,
// unless FM strips the leading blanks.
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
  // D marks the decimal point like '.', and every mask character after the first one counts as a
  // fractional slot.
  const size_t point = mask.find_first_of(".D");
  const std::string intMask = mask.substr(0, point);
  const std::string fracMask = point == std::string::npos ? "" : mask.substr(point + 1);
  const int fracDigits = static_cast<int>(fracMask.size());
  char buf[64];
  // snprintf does the rounding to the fractional slots, and the sign is handled apart from it.
  std::snprintf(buf, sizeof buf, "%.*f", fracDigits, std::fabs(v));
  const std::string digits = buf;
  const size_t dot = digits.find('.');
  std::string intDigits = digits.substr(0, dot);
  const std::string fracPart = dot == std::string::npos ? "" : digits.substr(dot + 1);
  size_t intSlots = 0;
  for (char c : intMask) intSlots += (c == '0' || c == '9');
  // A lone zero integer part is dropped when the mask has fractional slots and no '0', so 0.5 with
  // "9.99" gives " .50".
  if (intDigits == "0" && fracDigits > 0 && intMask.find('0') == std::string::npos) intDigits.clear();
  // Too many integer digits fill the whole width with '#', e.g. 1234 with "99" gives "###".
  if (intDigits.size() > intSlots) return std::string(mask.size() + 1, '#');
  // Lay the integer digits right-aligned into the mask; a '0' forces zeros from there on.
  const size_t firstZero = intMask.find('0');
  std::string body;
  size_t digitIndex = intDigits.size();
  // Walks the integer mask right to left, taking digits from the lowest up. For 5 with "9,999",
  // the blanks and separator come out as " ,  5" before the cleanup below.
  for (size_t k = intMask.size(); k-- > 0;) {
    const char m = intMask[k];
    // G prints as ',' just as ',' does.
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
  // The minus sign appears only if the value does not round to zero at the shown precision. For
  // -0.001 with "9.99" the threshold is 0.005, so no sign is printed.
  const bool negative = v < 0 && std::fabs(v) >= std::pow(10.0, -fracDigits) / 2;
  std::string out = body.substr(0, firstDigit) + (negative ? "-" : " ") + body.substr(firstDigit);
  // The point is always written as '.', even where the mask used D.
  if (point != std::string::npos) out += "." + fracPart;
  if (fillMode) {
    const size_t b = out.find_first_not_of(' ');
    out = b == std::string::npos ? "" : out.substr(b);
  }
  return out;
}

// Accepts only optional surrounding whitespace, an optional sign, digits with an optional
// fraction, and an optional exponent. At least one mantissa digit is required, so ".5" and "5."
// pass, while ".", "1e" and words that strtod would read, such as "inf", are rejected.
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
  // The full check runs before strtod, so strtod only ever sees text that it parses completely.
  if (i != s.size()) return std::nullopt;
  return std::strtod(s.c_str(), nullptr);
}

namespace {

// Date mask elements, longest first so that "MONTH" is not read as "MON" and "MM".
constexpr std::string_view kDateElements[] = {
    "SSSSS", "MONTH", "YYYY", "RRRR", "HH24", "HH12", "DAY", "DDD", "MON", "YY", "RR", "MM", "MI",
    "DD",    "DY",    "HH",   "SS",   "AM",   "PM",   "WW",  "IW",  "FM",  "D",  "J",  "Q",  "W"};

// Returns an empty view when no element starts at i, which both callers treat as a literal
// character.
std::string_view elementAt(std::string_view mask, size_t i) {
  for (std::string_view e : kDateElements) {
    if (startsWith(mask, i, e)) return e;
  }
  return {};
}

// Pads to the width in code points, not bytes: UTF-8 continuation bytes (10xxxxxx) are not
// counted, so names with accented letters line up.
std::string padded(std::string name, size_t width, bool fill) {
  if (!fill) return name;
  size_t length = 0;
  for (unsigned char c : name) length += (c & 0xC0) != 0x80;
  return name + std::string(width > length ? width - length : 0, ' ');
}

// written is the element exactly as spelled in the mask. It sets the letter case of the names and
// is output as it stands when no branch matches.
std::string formatElement(std::string_view e, std::string_view written, const DateParts& p, bool fm) {
  auto num = [fm](int64_t v, int width) { return fm ? std::to_string(v) : pad(v, width); };
  const CivilDateTime& c = p.civil;
  // Years are always four digits, even under FM.
  if (e == "YYYY" || e == "RRRR") return pad(c.year, 4);
  if (e == "YY" || e == "RR") return pad(c.year % 100, 2);
  if (e == "MM") return num(c.month, 2);
  if (e == "MI") return num(c.minute, 2);
  if (e == "DD") return num(c.day, 2);
  if (e == "DDD") return num(p.dayOfYear, 3);
  if (e == "HH24") return num(c.hour, 2);
  // Maps hour 0 to 12 and hour 13 to 1, e.g. (0 + 11) % 12 + 1 = 12.
  if (e == "HH12" || e == "HH") return num((c.hour + 11) % 12 + 1, 2);
  if (e == "SS") return num(c.second, 2);
  if (e == "SSSSS") return num(p.secondsOfDay, 5);
  // Either marker in the mask prints the marker for the actual hour, in upper case.
  if (e == "AM" || e == "PM") return c.hour < 12 ? "AM" : "PM";
  if (e == "D") return std::to_string(p.weekday);
  if (e == "J") return std::to_string(p.day + kJulianOfDayZero);
  if (e == "Q") return std::to_string((c.month - 1) / 3 + 1);
  // Week of the month counts from day 1, so days 1–7 are week 1 and day 8 starts week 2.
  if (e == "W") return std::to_string((c.day - 1) / 7 + 1);
  if (e == "WW") return num((p.dayOfYear - 1) / 7 + 1, 2);
  if (e == "IW") return num(p.isoWeek, 2);
  if (e == "DY") return inMaskCase(dayAbbreviation(p.weekday), written);
  // Without FM, names are padded with blanks to the widest name, so columns line up.
  if (e == "DAY") return padded(inMaskCase(dayName(p.weekday), written), kDayNameWidth, !fm);
  if (e == "MON") return inMaskCase(monthAbbreviation(c.month), written);
  if (e == "MONTH") return padded(inMaskCase(monthName(c.month), written), kMonthNameWidth, !fm);
  return std::string(written);
}

}  // namespace

// Text outside elements and quotes is copied unchanged, and each FM switches the padding off and
// back on for the elements that follow it.
std::string formatDate(double days, std::string_view mask) {
  const DateParts p = split(days);
  std::string out;
  bool fm = false;
  for (size_t i = 0; i < mask.size();) {
    if (mask[i] == '"') {  // quoted text is copied as it stands
      const size_t end = mask.find('"', i + 1);
      // An unclosed quote copies the rest of the mask.
      const size_t stop = end == std::string_view::npos ? mask.size() : end;
      out += mask.substr(i + 1, stop - i - 1);
      i = stop + 1;
      continue;
    }
    const std::string_view e = elementAt(mask, i);
    if (e.empty()) {
      out += mask[i++];
      continue;
    }
    if (e == "FM") {
      fm = !fm;
    } else {
      out += formatElement(e, mask.substr(i, e.size()), p, fm);
    }
    i += e.size();
  }
  return out;
}

// Fields missing from the mask default to 1900-01-01 00:00:00. Returns nullopt if any element
// fails to read or if text is left over after trailing blanks.
std::optional<double> parseDate(std::string_view text, std::string_view mask) {
  int64_t y = 1900;
  int m = 1, d = 1, hh = 0, mi = 0, ss = 0;
  bool pm = false, twelveHour = false;
  std::optional<int64_t> julian, secondsOfDay;
  size_t t = 0;
  // Skips leading blanks and reads at most maxDigits digits. It reports false only when no digit
  // was read at all.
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
    const std::string_view e = elementAt(mask, i);
    if (e.empty() || e == "FM") {
      // A literal in the mask consumes a matching character of the text. A mismatch is skipped
      // without failing and without advancing the text.
      if (e.empty() && t < text.size() && text[t] == mask[i]) ++t;
      i += e.empty() ? 1 : e.size();
      continue;
    }
    i += e.size();
    int64_t v = 0;
    if (e == "MON" || e == "MONTH") {
      while (t < text.size() && text[t] == ' ') ++t;
      // monthAt yields the month number and the number of characters it consumed.
      const auto month = monthAt(text.substr(t));
      if (!month) return std::nullopt;
      m = month->first;
      t += month->second;
      continue;
    }
    if (e == "DY" || e == "DAY") {  // read and ignored: the date is given by the other elements
      while (t < text.size() && text[t] != ' ' && !std::isdigit(static_cast<unsigned char>(text[t]))) ++t;
      continue;
    }
    if (e == "AM" || e == "PM") {
      while (t < text.size() && text[t] == ' ') ++t;
      // Either AM or PM in the mask accepts either marker in the text.
      const std::string marker = upperAscii(text.substr(t, 2));
      if (marker != "AM" && marker != "PM") return std::nullopt;
      pm = marker == "PM";
      twelveHour = true;
      t += 2;
      continue;
    }
    const size_t digits = e == "J"                     ? 7
                          : e == "SSSSS"               ? 5
                          : e == "YYYY" || e == "RRRR" ? 4
                          : e == "DDD"                 ? 3
                                                       : 2;
    if (!number(digits, v)) return std::nullopt;
    if (e == "YYYY" || e == "RRRR")
      y = v;
    else if (e == "YY")
      y = 2000 + v;
    else if (e == "RR")
      y = v < 50 ? 2000 + v : 1900 + v;
    else if (e == "MM")
      m = static_cast<int>(v);
    else if (e == "MI")
      mi = static_cast<int>(v);
    else if (e == "DD")
      d = static_cast<int>(v);
    else if (e == "SS")
      ss = static_cast<int>(v);
    else if (e == "HH24" || e == "HH" || e == "HH12")
      hh = static_cast<int>(v);
    else if (e == "J")
      julian = v;
    else if (e == "SSSSS")
      secondsOfDay = v;
    else
      return std::nullopt;  // D, Q, W, WW, IW, DDD do not make a date
    // HH with no AM/PM element is still read as a 12-hour clock.
    twelveHour = twelveHour || e == "HH" || e == "HH12";
  }
  while (t < text.size() && text[t] == ' ') ++t;
  if (twelveHour) {
    if (hh < 1 || hh > 12) return std::nullopt;
    // Converts a 12-hour clock to 24 hours: 12 AM -> 0, 12 PM -> 12, 1 PM -> 13.
    hh = hh % 12 + (pm ? 12 : 0);
  }
  // SSSSS replaces any hour, minute and second read from other elements.
  if (secondsOfDay) {
    if (*secondsOfDay >= 86400) return std::nullopt;
    hh = static_cast<int>(*secondsOfDay / 3600);
    mi = static_cast<int>(*secondsOfDay % 3600 / 60);
    ss = static_cast<int>(*secondsOfDay % 60);
  }
  // A Julian day skips the year, month and day fields and their range checks, and adds only the
  // time of day.
  if (julian) {
    if (*julian < 1 || t != text.size()) return std::nullopt;
    return static_cast<double>(*julian - kJulianOfDayZero) + (hh * 3600 + mi * 60 + ss) / 86400.0;
  }
  if (t != text.size() || m < 1 || m > 12 || d < 1 || hh > 23 || mi > 59 || ss > 59) return std::nullopt;
  const double days = join(y, m, d, hh, mi, ss);
  // A date that does not exist changes its day on the round trip, so comparing the day rejects it.
  if (fromDayCount(days).day != d) return std::nullopt;  // 31/04 and the like
  return days;
}

namespace {

// The start of the period of a TRUNC/ROUND format, and the start of the next one.
struct Period {
  double start;
  double next;
};

// Format names must match exactly once in upper case. An unknown or empty format gives nullopt.
// Every period starts from the whole day, so the time is dropped for day and longer periods.
std::optional<Period> periodOf(double days, std::string_view rawFmt) {
  const std::string fmt = upperAscii(rawFmt);
  const DateParts p = split(days);
  const CivilDateTime& c = p.civil;
  const double today = static_cast<double>(p.day);
  auto is = [&fmt](std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
      if (fmt == n) return true;
    return false;
  };
  if (is({"DD", "DDD", "J"})) return Period{today, today + 1};
  if (is({"MM", "MON", "MONTH", "RM"})) {
    const int ny = c.month == 12 ? c.year + 1 : c.year, nm = c.month % 12 + 1;
    return Period{join(c.year, c.month, 1, 0, 0, 0), join(ny, nm, 1, 0, 0, 0)};
  }
  if (is({"YYYY", "SYYYY", "YEAR", "SYEAR", "YYY", "YY", "Y", "RRRR", "RR"}))
    return Period{join(c.year, 1, 1, 0, 0, 0), join(c.year + 1, 1, 1, 0, 0, 0)};
  if (is({"Q"})) {
    const int first = (c.month - 1) / 3 * 3 + 1;
    const int ny = first == 10 ? c.year + 1 : c.year, nm = first == 10 ? 1 : first + 3;
    return Period{join(c.year, first, 1, 0, 0, 0), join(ny, nm, 1, 0, 0, 0)};
  }
  // These weeks start on Sunday, since weekday 1 is Sunday.
  if (is({"D", "DY", "DAY"})) return Period{today - (p.weekday - 1), today - (p.weekday - 1) + 7};
  if (is({"IW"})) {
    // (weekday + 5) % 7 is the number of days since Monday: Monday -> 0, Sunday -> 6.
    const double monday = today - ((p.weekday + 5) % 7);
    return Period{monday, monday + 7};
  }
  if (is({"WW"})) {
    // WW weeks start on the weekday of 1 January, not on a fixed weekday.
    const double start = today - (p.dayOfYear - 1) % 7;
    return Period{start, start + 7};
  }
  if (is({"HH", "HH12", "HH24"})) {
    const double start = join(c.year, c.month, c.day, c.hour, 0, 0);
    return Period{start, start + 1.0 / 24};
  }
  if (is({"MI"})) {
    const double start = join(c.year, c.month, c.day, c.hour, c.minute, 0);
    return Period{start, start + 1.0 / 1440};
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> truncDate(double days, std::string_view fmt) {
  const auto period = periodOf(days, fmt);
  if (!period) return std::nullopt;
  return period->start;
}

// Returns the start of the period or the start of the next one, whichever the half-way point
// selects. The same formats as truncDate are accepted.
std::optional<double> roundDate(double days, std::string_view fmt) {
  const auto period = periodOf(days, fmt);
  if (!period) return std::nullopt;
  const std::string f = upperAscii(fmt);
  // The fields of the period start give the year, and the first month of the quarter, for the
  // fixed half-way points below.
  const DateParts p = split(period->start);
  // Months round up from the 16th, years from 1 July, quarters from the 16th of their second month.
  double half = (period->start + period->next) / 2;
  if (f == "MM" || f == "MON" || f == "MONTH" || f == "RM") half = period->start + 15;
  // The start month is the first month of a quarter, so month + 1 never passes 11.
  if (f == "Q") half = join(p.civil.year, p.civil.month + 1, 16, 0, 0, 0);
  if (f == "YYYY" || f == "SYYYY" || f == "YEAR" || f == "SYEAR" || f == "YYY" || f == "YY" || f == "Y" ||
      f == "RRRR" || f == "RR")
    half = join(p.civil.year, 7, 1, 0, 0, 0);
  // The small tolerance lets a value that sits exactly on the half-way point, up to floating
  // error, round up. For example, 2024-03-16 00:00 with MM gives 2024-04-01.
  return days >= half - 1e-9 ? period->next : period->start;
}

}  // namespace suitedb::sql
