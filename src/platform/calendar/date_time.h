#pragma once
// A moment as the suite keeps it, in memory and in the database: the day count since
// 1899-12-30 (day_count.h) with the time of day as the fraction. The database and
// the data layer share this one type.

namespace zavro::calendar {

struct DateTime {
  double days = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace zavro::calendar
