#pragma once
// Number and date formatting as the screens expect it: display formats such as
// "R$###,###,##0.00" or "0.00; ,0.00", the process-wide short date format
// "dd/mm/yyyy", and the machine's separators. The settings are process-wide and
// deliberately independent of the C locale, so results never depend on the machine.

#include <optional>
#include <string>
#include <string_view>

#include "platform/db/variant.h"

namespace zavro::db {

struct FormatSettings {
  char decimalSeparator = ',';
  char thousandSeparator = '.';
  char dateSeparator = '/';
  char timeSeparator = ':';
  std::string shortDateFormat = "dd/mm/yyyy";
  std::string longTimeFormat = "hh:nn:ss";
};

// The process-wide settings (read and written by the session set-up and the tests).
FormatSettings& formatSettings();

// A number as the client prints it without a format: up to 15 significant digits,
// no trailing zeros, the decimal separator of the settings ("0,5", "12", "1E20").
std::string floatToText(double v);
// Parses a number written with "." or the decimal separator, surrounding blanks allowed.
std::optional<double> textToFloat(std::string_view text);

// Display format of numbers: '0' digit, '#' optional digit, '.' decimal point,
// ',' anywhere = thousands grouping, "..." or '...' literal text, up to three
// sections "positive;negative;zero" (the negative section shows no sign of its own).
std::string formatFloat(std::string_view format, double v);

// Date-time format: d dd m mm yyyy yy h hh n nn s ss, "/" and ":" map to the
// separators of the settings, quoted text is literal. "mm" right after "h"/"hh"
// means minutes.
std::string formatDateTime(std::string_view format, DateTime v);
// Short date, plus " " and the long time when the time of day is not midnight.
std::string dateTimeToText(DateTime v);
// Parses the short date format with an optional time ("31/12/2026", "31/12/2026 14:30",
// "14:30"); nullopt when it is not a valid date.
std::optional<DateTime> textToDateTime(std::string_view text);

DateTime encodeDate(int year, int month, int day);
DateTime encodeDateTime(int year, int month, int day, int hour, int minute, int second);
struct DateParts {
  int year, month, day, hour, minute, second, millisecond;
};
DateParts decodeDateTime(DateTime v);

}  // namespace zavro::db
