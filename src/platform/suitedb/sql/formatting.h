#pragma once
// Number and date formatting and parsing as the original database does them.

#include <optional>
#include <string>
#include <string_view>

namespace suitedb::sql {

// Default number to text (TM9): 5, .5, -.25; up to 15 significant digits.
std::string formatOracleNumber(double v);

// TO_CHAR(n, mask) for masks of 0, 9, '.', ',' and an optional FM prefix:
// '09' gives " 05" for 5 (a blank holds the sign); too many digits give '#'s.
// nullopt when the mask is not a number mask.
std::optional<std::string> formatNumberMask(double v, std::string_view mask);

// Strict text to number: blanks around, sign, digits, '.', exponent. nullopt otherwise.
std::optional<double> parseOracleNumber(std::string_view text);

// TO_CHAR(date, mask): YYYY, RRRR, YY, RR, MM, MON, MONTH, DD, DDD, D (1 = Sunday), DY, DAY,
// HH24, HH/HH12, MI, SS, SSSSS, AM/PM, J, Q, W, WW, IW, FM, "quoted text"; names in Brazilian
// Portuguese in the case of the element; any other character copied. `days` counts from
// 1899-12-30 with the time as fraction.
std::string formatDate(double days, std::string_view mask);

// TO_DATE(text, mask) for the elements that make a date (names of months read, of days
// skipped); nullopt when the text does not fit.
std::optional<double> parseDate(std::string_view text, std::string_view mask);

// TRUNC(date, fmt) and ROUND(date, fmt) for DD, MM/MON/MONTH, YYYY/YEAR/YY, Q, D/DY/DAY (weeks
// from Sunday), IW (from Monday), WW (from the weekday of 1 January), HH/HH24, MI.
std::optional<double> truncDate(double days, std::string_view fmt);
std::optional<double> roundDate(double days, std::string_view fmt);

}  // namespace suitedb::sql
