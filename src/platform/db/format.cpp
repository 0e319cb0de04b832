/*
 * Converts numbers and date-times to text and back under the process-wide FormatSettings. A number
 * prints either plainly with 15 significant digits or through a display format, which is split
 * into positive, negative and zero sections; the chosen section is then parsed into a literal
 * prefix, a digit pattern and a literal suffix. A date-time is a count of days with the time of
 * day as the fraction, decoded through the calendar helpers and written one format token at a
 * time. Parsing reads day, month and year in the order the short date format gives them. Every
 * separator comes from formatSettings(), so one change there alters printing and parsing alike.
 */
#include "platform/db/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/calendar/day_count.h"

namespace zavro::db {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string pad2(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

// Puts the separator before each group of three digits counted from the right: for "1234567" (n =
// 7) it goes before index 1 and index 4, giving "1.234.567".
std::string groupThousands(const std::string& digits, char separator) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

// Splits on ';' only outside quotes, and keeps the quote characters in the section so that
// formatSection can find the literal text again; "0.00;(0.00)" gives two sections, and an empty
// format gives one empty section.
std::vector<std::string> splitSections(std::string_view format) {
  std::vector<std::string> sections(1);
  char quote = 0;
  for (char c : format) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      sections.emplace_back();
      continue;
    }
    sections.back() += c;
  }
  return sections;
}

bool isNumberChar(char c) {
  return c == '0' || c == '#' || c == '.' || c == ',';
}

// Formats the absolute value with one section of a display format.
std::string formatSection(const std::string& section, double value) {
  // Split into literal prefix, number pattern and literal suffix.
  std::string prefix, pattern, suffix;
  char quote = 0;
  bool inNumber = false, afterNumber = false;
  for (char c : section) {
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        (inNumber ? suffix : prefix) += c;
      // Quoted text after the pattern has started ends the pattern, so any digit character that
      // follows it becomes suffix.
      if (inNumber) afterNumber = true;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      continue;
    }
    // Only the first run of pattern characters forms the number; once afterNumber is set, a later
    // '0', '#', '.' or ',' is literal suffix text.
    if (isNumberChar(c) && !afterNumber) {
      inNumber = true;
      pattern += c;
      continue;
    }
    if (inNumber) afterNumber = true;
    (afterNumber ? suffix : prefix) += c;
  }
  const size_t point = pattern.find('.');
  const std::string intPart = pattern.substr(0, point);
  const std::string fracPart = point == std::string::npos ? "" : pattern.substr(point + 1);
  const bool thousands = intPart.find(',') != std::string::npos;
  // Integer places count from the first '0' onward: "#,##0" gives minInt 1, so zero prints as "0";
  // "#,###" gives 0, so a zero integer part prints empty.
  int minInt = 0;
  bool seenZero = false;
  for (char c : intPart) {
    if (c == '0') seenZero = true;
    if (seenZero && (c == '0' || c == '#')) ++minInt;
  }
  // minFrac runs up to the last '0' and maxFrac counts every place: ".0#" gives 1 and 2, and ".#0"
  // gives 2 and 2.
  int minFrac = 0, maxFrac = 0;
  for (char c : fracPart) {
    if (c == '0')
      minFrac = ++maxFrac;
    else if (c == '#')
      ++maxFrac;
  }

  // Halves round away from zero, as the client's formatting does.
  const double scale = std::pow(10.0, maxFrac);
  double magnitude = std::fabs(value);
  // Past 1e15 the scaled product can no longer hold every integer exactly, so rounding is left to
  // snprintf. Example: 0.125 with two places becomes 12.5, which rounds to 13 and then reads 0.13.
  if (magnitude * scale < 1e15) magnitude = std::round(magnitude * scale) / scale;
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", maxFrac, magnitude);
  std::string text = buf;
  std::string digits = text.substr(0, text.find('.'));
  std::string frac = maxFrac > 0 ? text.substr(text.find('.') + 1) : "";
  while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();
  // With no required integer place, a zero integer part disappears: 0.5 under "#.00" prints ",50".
  if (digits == "0" && minInt == 0) digits.clear();
  while (static_cast<int>(digits.size()) < minInt) digits.insert(digits.begin(), '0');
  // Grouping runs after the zero padding, so the padded zeros are grouped as well.
  if (thousands) digits = groupThousands(digits, formatSettings().thousandSeparator);

  std::string out = prefix + digits;
  // When every fraction digit has been dropped, no decimal separator is written either.
  if (!frac.empty()) out += formatSettings().decimalSeparator + frac;
  return out + suffix;
}

}  // namespace

// A function-local static, built on first call and shared by every caller; anything written
// through the reference changes every later format and parse.
FormatSettings& formatSettings() {
  static FormatSettings settings;
  return settings;
}

// %.15G gives at most 15 significant digits and no trailing zeros. The exponent is rewritten
// without '+' and without leading zeros while keeping at least one digit: 1e20 gives "1E+20",
// which becomes "1E20", and 1.5e-7 gives "1.5E-07", which becomes "1,5E-7".
std::string floatToText(double v) {
  // Also catches -0.0, which compares equal to zero and would otherwise print as "-0".
  if (v == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", v);
  std::string s = buf;
  std::string exponent;
  if (auto e = s.find('E'); e != std::string::npos) {
    exponent = s.substr(e + 1);
    s.erase(e);
    const bool negative = exponent[0] == '-';
    exponent.erase(0, 1);
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    exponent = std::string("E") + (negative ? "-" : "") + exponent;
  }
  if (auto p = s.find('.'); p != std::string::npos) s[p] = formatSettings().decimalSeparator;
  return s + exponent;
}

// from_chars takes neither a leading '+' nor any point but '.', so both are normalised first. The
// whole text must be read and the result must be finite, so "1,5x", "inf" and "nan" all give
// nullopt. With ',' as the separator, "1,5" and "1.5" both read as 1.5.
std::optional<double> textToFloat(std::string_view text) {
  text = trim(text);
  if (text.empty()) return std::nullopt;
  std::string s(text);
  if (s[0] == '+') s.erase(0, 1);
  for (char& c : s)
    if (c == formatSettings().decimalSeparator) c = '.';
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The negative section shows the magnitude with no sign. The first section adds "-" only when a
// nonzero digit shows, so -0.001 under "0.00" gives "0,00", not "-0,00".
std::string formatFloat(std::string_view format, double v) {
  const auto sections = splitSections(format);
  if (v < 0 && sections.size() >= 2 && !sections[1].empty()) return formatSection(sections[1], v);
  if (v == 0 && sections.size() >= 3 && !sections[2].empty()) return formatSection(sections[2], v);
  std::string out = formatSection(sections[0], v);
  if (v < 0 && out.find_first_of("123456789") != std::string::npos) out.insert(0, "-");
  return out;
}

DateTime encodeDate(int year, int month, int day) {
  return DateTime{static_cast<double>(calendar::dayNumber(year, month, day))};
}

DateTime encodeDateTime(int year, int month, int day, int hour, int minute, int second) {
  // The time of day is a fraction of a day: 12:00:00 adds 0.5.
  return DateTime{encodeDate(year, month, day).days + (hour * 3600 + minute * 60 + second) / 86400.0};
}

// The fraction is rounded to whole milliseconds. A value just below midnight rounds to 86400000
// and is carried into the next day, so 23:59:59.9996 reads as 00:00:00.000 of the following day.
DateParts decodeDateTime(DateTime v) {
  DateParts p{};
  double day = std::floor(v.days);
  int64_t ms = std::llround((v.days - day) * 86400000.0);
  if (ms >= 86400000) {
    day += 1;
    ms -= 86400000;
  }
  const calendar::CivilDate date = calendar::dateOf(static_cast<int64_t>(day));
  p.year = date.year;
  p.month = date.month;
  p.day = date.day;
  p.hour = static_cast<int>(ms / 3600000);
  p.minute = static_cast<int>(ms / 60000 % 60);
  p.second = static_cast<int>(ms / 1000 % 60);
  p.millisecond = static_cast<int>(ms % 1000);
  return p;
}

// The format is read in runs of one letter, ignoring case ("dd", "YYYY"), and the run length
// decides the padding. lastWasHour survives ' ' and ':', which makes "hh:mm" print minutes.
std::string formatDateTime(std::string_view format, DateTime v) {
  const DateParts p = decodeDateTime(v);
  const auto& fs = formatSettings();
  std::string out;
  bool lastWasHour = false;
  for (size_t i = 0; i < format.size();) {
    const char c = format[i];
    size_t run = 1;
    while (i + run < format.size() && (format[i + run] | 0x20) == (c | 0x20)) ++run;
    switch (c | 0x20) {
      case 'd':
        out += run >= 2 ? pad2(p.day) : std::to_string(p.day);
        break;
      case 'm':
        if (lastWasHour)
          out += run >= 2 ? pad2(p.minute) : std::to_string(p.minute);
        else
          out += run >= 2 ? pad2(p.month) : std::to_string(p.month);
        break;
      case 'y': {
        char buf[8];
        // A run of one or two y's prints the year modulo 100 in two digits; a run of three or more
        // prints four digits, so "yyy" behaves like "yyyy".
        std::snprintf(buf, sizeof buf, run <= 2 ? "%02d" : "%04d", run <= 2 ? p.year % 100 : p.year);
        out += buf;
        break;
      }
      case 'h':
        out += run >= 2 ? pad2(p.hour) : std::to_string(p.hour);
        break;
      case 'n':
        out += run >= 2 ? pad2(p.minute) : std::to_string(p.minute);
        break;
      case 's':
        out += run >= 2 ? pad2(p.second) : std::to_string(p.second);
        break;
      case 'z': {
        char buf[8];
        // Milliseconds are padded to three digits only for "zzz" or a longer run.
        std::snprintf(buf, sizeof buf, run >= 3 ? "%03d" : "%d", p.millisecond);
        out += buf;
        break;
      }
      // Copies the text up to the matching quote. With no closing quote the rest of the format is
      // copied, and i lands one past the end, which ends the loop.
      case '"':
      case '\'': {
        const size_t close = format.find(c, i + 1);
        const size_t end = close == std::string_view::npos ? format.size() : close;
        out += format.substr(i + 1, end - i - 1);
        i = end + 1;
        continue;
      }
      // Other characters are copied one at a time, with '/' and ':' mapped to the separators. Any
      // character but ' ' and ':' clears lastWasHour, so "hh/mm" prints the month.
      default:
        run = 1;
        out += c == '/' ? fs.dateSeparator : c == ':' ? fs.timeSeparator : c;
        if (c != ' ' && c != ':') lastWasHour = false;
        i += 1;
        continue;
    }
    // Each letter token sets or clears the flag, so in "hh dd mm" the "mm" is the month again.
    lastWasHour = (c | 0x20) == 'h';
    i += run;
  }
  return out;
}

std::string dateTimeToText(DateTime v) {
  const auto& fs = formatSettings();
  std::string out = formatDateTime(fs.shortDateFormat, v);
  const DateParts p = decodeDateTime(v);
  // At exactly midnight only the date is printed.
  if (p.hour || p.minute || p.second || p.millisecond) out += " " + formatDateTime(fs.longTimeFormat, v);
  return out;
}

namespace {

// Each piece must be a non-empty integer that from_chars reads whole, and the number of pieces
// must lie between minParts and maxParts; "12//2026" fails on its empty piece.
std::optional<std::vector<int>> splitNumbers(std::string_view s, char separator, size_t minParts,
                                             size_t maxParts) {
  std::vector<int> parts;
  while (true) {
    const size_t pos = s.find(separator);
    std::string_view piece = s.substr(0, pos);
    int value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    parts.push_back(value);
    if (pos == std::string_view::npos) break;
    s.remove_prefix(pos + 1);
  }
  if (parts.size() < minParts || parts.size() > maxParts) return std::nullopt;
  return parts;
}

std::optional<double> parseTime(std::string_view s) {
  // Takes two or three pieces; when there is no third, the seconds are 0.
  auto parts = splitNumbers(s, formatSettings().timeSeparator, 2, 3);
  if (!parts) return std::nullopt;
  const int h = (*parts)[0], m = (*parts)[1], sec = parts->size() > 2 ? (*parts)[2] : 0;
  if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59) return std::nullopt;
  return (h * 3600 + m * 60 + sec) / 86400.0;
}

// The three numbers go to day, month and year in the order their letter runs appear in
// shortDateFormat: "dd/mm/yyyy" reads 31/12/2026 as day 31, month 12, year 2026, while "mm/dd/yy"
// would read the first number as the month.
std::optional<double> parseDate(std::string_view s) {
  auto parts = splitNumbers(s, formatSettings().dateSeparator, 3, 3);
  if (!parts) return std::nullopt;
  // Order of day, month and year as the short date format gives them.
  int day = 0, month = 0, year = 0, slot = 0;
  char previous = 0;
  for (char c : formatSettings().shortDateFormat) {
    const char lc = static_cast<char>(c | 0x20);
    if ((lc == 'd' || lc == 'm' || lc == 'y') && lc != previous) {
      if (slot < 3) (lc == 'd' ? day : lc == 'm' ? month : year) = (*parts)[slot++];
    }
    // previous resets on every non-letter, so each run of one letter takes exactly one slot.
    previous = (lc == 'd' || lc == 'm' || lc == 'y') ? lc : 0;
  }
  // Years below 100 pivot at 50: 49 becomes 2049 and 50 becomes 1950. A written "0026" is read as
  // 26 first, so it also becomes 2026.
  if (year < 100) year += year < 50 ? 2000 : 1900;
  if (!calendar::isValidDate(year, month, day)) return std::nullopt;
  return encodeDate(year, month, day).days;
}

}  // namespace

// Without a blank, the text is a time only when it holds a time separator and no date separator;
// otherwise it is a date. With a blank, the part before it is the date and the trimmed rest is the
// time, and both must parse. A time alone gives a days value below 1.
std::optional<DateTime> textToDateTime(std::string_view text) {
  text = trim(text);
  if (text.empty()) return std::nullopt;
  const size_t blank = text.find(' ');
  if (blank == std::string_view::npos) {
    if (text.find(formatSettings().timeSeparator) != std::string_view::npos &&
        text.find(formatSettings().dateSeparator) == std::string_view::npos) {
      if (auto t = parseTime(text)) return DateTime{*t};
      return std::nullopt;
    }
    if (auto d = parseDate(text)) return DateTime{*d};
    return std::nullopt;
  }
  auto d = parseDate(text.substr(0, blank));
  auto t = parseTime(trim(text.substr(blank + 1)));
  if (!d || !t) return std::nullopt;
  return DateTime{*d + *t};
}

}  // namespace zavro::db
