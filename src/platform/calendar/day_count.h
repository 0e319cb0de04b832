#pragma once
// The day count of the suite's dates, shared by the database and the data layer: whole days
// since 1899-12-30 (day 0), the time of day as the fraction. Dates are those of <chrono>'s
// proleptic Gregorian calendar.

#include <chrono>
#include <cstdint>

namespace zavro::calendar {

inline constexpr std::chrono::sys_days kDayZero{std::chrono::year{1899} / std::chrono::December / 30};

// The day number of a date. A month or a day past its end runs on into the next ones
// (month 13 is January of the next year, 31 February is early March), as date arithmetic
// that adds months or days expects.
inline int64_t dayNumber(int year, int month, int day) {
  using namespace std::chrono;
  const year_month firstOfMonth = year_month{std::chrono::year{year}, January} + months{month - 1};
  const sys_days date = sys_days{firstOfMonth / 1} + days{day - 1};
  return (date - kDayZero).count();
}

struct CivilDate {
  int year = 1899, month = 12, day = 30;
};

inline CivilDate dateOf(int64_t dayNumber) {
  const std::chrono::year_month_day date{kDayZero + std::chrono::days{dayNumber}};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

// A real date of the years 1 to 9999 (no 31 April, 29 February only in leap years).
inline bool isValidDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  return std::chrono::year_month_day{std::chrono::year{year},
                                     std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}}
      .ok();
}

// 1 = Sunday … 7 = Saturday.
inline int weekdayNumber(int64_t dayNumber) {
  return static_cast<int>(std::chrono::weekday{kDayZero + std::chrono::days{dayNumber}}.c_encoding()) + 1;
}

}  // namespace zavro::calendar
