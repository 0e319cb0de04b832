#pragma once
// Day and month names of the session's date language (Brazilian Portuguese, the
// territory the suite runs in: Sunday is day 1 of the week).

#include <optional>
#include <string>
#include <string_view>

namespace suitedb::sql {

// Full names in upper case: weekday 1 = DOMINGO … 7 = SÁBADO; month 1 = JANEIRO …
std::string_view dayName(int weekday);
std::string_view dayAbbreviation(int weekday);  // DOM, SEG, TER, QUA, QUI, SEX, SÁB
std::string_view monthName(int month);
std::string_view monthAbbreviation(int month);  // JAN, FEV, MAR, ABR, MAI, JUN, JUL, AGO, SET, OUT, NOV, DEZ
// Widths the names are padded to (in characters) unless the mask says FM.
inline constexpr size_t kDayNameWidth = 13;   // SEGUNDA-FEIRA
inline constexpr size_t kMonthNameWidth = 9;  // FEVEREIRO

// A name in the case of its mask element: "DAY" upper, "Day" capitalised, "day" lower.
std::string inMaskCase(std::string_view upperName, std::string_view maskElement);

// Weekday of a name: the full name or its abbreviation, any case; only the letters of
// the abbreviation are read, as the original does (SEGUNDA, seg, Segunda-Feira: 2).
std::optional<int> weekdayOfName(std::string_view text);
// Month of a name at the start of the text (full name or abbreviation, any case) and its length in bytes.
std::optional<std::pair<int, size_t>> monthAt(std::string_view text);

}  // namespace suitedb::sql
